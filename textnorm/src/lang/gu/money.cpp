#include "money.h"

#include "../common.h"
#include "mod.h"
#include "numeric.h"

#include <algorithm>

namespace talvex_textnorm::lang::gu::money {

namespace {

constexpr RateEnding RATE_ENDINGS[] = {
    {"/કલાક", "પ્રતિ કલાક"},
    {"/h", "પ્રતિ કલાક"},
    {"/hr", "પ્રતિ કલાક"},
    {"/મિનિટ", "પ્રતિ મિનિટ"},
    {"/min", "પ્રતિ મિનિટ"},
    {"/સેકન્ડ", "પ્રતિ સેકન્ડ"},
    {"/s", "પ્રતિ સેકન્ડ"},
    {"/દિવસ", "પ્રતિ દિવસ"},
    {"/d", "પ્રતિ દિવસ"},
    {"/અઠવાડિયું", "પ્રતિ અઠવાડિયું"},
    {"/wk", "પ્રતિ અઠવાડિયું"},
    {"/મહિનો", "પ્રતિ મહિનો"},
    {"/mo", "પ્રતિ મહિનો"},
    {"/વર્ષ", "પ્રતિ વર્ષ"},
    {"/yr", "પ્રતિ વર્ષ"},
    {"/kg", "પ્રતિ કિલોગ્રામ"},
    {"/કિગ્રા", "પ્રતિ કિલોગ્રામ"},
    {"/g", "પ્રતિ ગ્રામ"},
    {"/t", "પ્રતિ ટન"},
    {"/l", "પ્રતિ લિટર"},
    {"/L", "પ્રતિ લિટર"},
    {"/ml", "પ્રતિ મિલિલિટર"},
    {"/mL", "પ્રતિ મિલિલિટર"},
    {"/m", "પ્રતિ મીટર"},
    {"/km", "પ્રતિ કિલોમીટર"},
    {"/m²", "પ્રતિ ચોરસ મીટર"},
    {"/m2", "પ્રતિ ચોરસ મીટર"},
    {"/m³", "પ્રતિ ઘન મીટર"},
    {"/m3", "પ્રતિ ઘન મીટર"},
    {"/ft²", "પ્રતિ ચોરસ ફૂટ"},
    {"/ac", "પ્રતિ એકર"},
    {"/kWh", "પ્રતિ કિલોવૉટ કલાક"},
};

const std::vector<uint32_t> NO_ROWS;
const std::vector<RateEnding> NO_ENDINGS;

const std::vector<uint32_t> & positions(const std::unordered_map<char32_t, std::vector<uint32_t>> & map, char32_t c) {
    const auto it = map.find(c);
    return it == map.end() ? NO_ROWS : it->second;
}

}  // namespace

std::string_view plural_text() {
    static const std::string_view TEXT = data("gu-currencies.tsv");
    return TEXT;
}
std::string_view singular_text() {
    static const std::string_view TEXT = data("gu-currencies-singular.tsv");
    return TEXT;
}

const std::vector<uint32_t> & CurrencyIndex::starting(char32_t c) const {
    return positions(by_first, c);
}

const std::vector<uint32_t> & CurrencyIndex::ending(char32_t c) const {
    return positions(by_last, c);
}

const CurrencyIndex & currencies() {
    static const CurrencyIndex CURRENCY_INDEX = [] {
        CurrencyIndex index;
        for (const bool singular : {false, true}) {
            for (const Row & row : rows(singular ? singular_text() : plural_text())) {
                if (row.key.empty()) {
                    continue;
                }
                const auto at = static_cast<uint32_t>(index.rows.size());
                index.rows.push_back({row.key, row.value, singular});
                index.by_first[common::first_char(row.key)].push_back(at);
                index.by_last[common::last_char(row.key)].push_back(at);
            }
        }
        return index;
    }();
    return CURRENCY_INDEX;
}

const std::vector<RateEnding> & rate_endings(char32_t last) {
    static const std::unordered_map<char32_t, std::vector<RateEnding>> BY_LAST = [] {
        std::unordered_map<char32_t, std::vector<RateEnding>> map;
        for (const RateEnding & r : RATE_ENDINGS) {
            if (!r.first.empty()) {
                map[common::last_char(r.first)].push_back(r);
            }
        }
        return map;
    }();
    const auto it = BY_LAST.find(last);
    return it == BY_LAST.end() ? NO_ENDINGS : it->second;
}

const std::vector<char32_t> & initials() {
    static const std::vector<char32_t> INITIALS = [] {
        std::vector<char32_t> list;
        for (const Currency & c : currencies().rows) {
            list.push_back(common::first_char(c.key));
        }
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }();
    return INITIALS;
}

bool possible_start(char32_t c) {
    return std::binary_search(initials().begin(), initials().end(), c);
}

bool possible_char(char32_t c) {
    static const Alphabet ALPHABET = [] {
        Alphabet a;
        a.add_all("kKMmBbnT");
        a.add_all("., -\u2212\u2013\u2014~±");
        for (const RateEnding & r : RATE_ENDINGS) {
            a.add_all(r.first);
        }
        for (const Currency & c : currencies().rows) {
            a.add_all(c.key);
        }
        for (const Row & row : rows(numeric::scale_text())) {
            a.add_all(row.key);
        }
        return a;
    }();
    return ALPHABET.has(c);
}

bool possible_end(char32_t c) {
    static const Alphabet ENDINGS = [] {
        Alphabet a;
        for (const Currency & cur : currencies().rows) {
            a.add(common::last_char(cur.key));
        }
        for (const RateEnding & r : RATE_ENDINGS) {
            a.add(common::last_char(r.first));
        }
        return a;
    }();
    return ENDINGS.has(c);
}

bool begins_with_currency(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const CurrencyIndex & index = currencies();
    for (const uint32_t at : index.starting(common::first_char(text))) {
        if (common::starts_with(text, index.rows[at].key)) {
            return true;
        }
    }
    return false;
}

bool ends_with_currency_or_rate(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const char32_t last = common::last_char(text);
    if (!possible_end(last)) {
        return false;
    }
    const CurrencyIndex & index = currencies();
    for (const uint32_t at : index.ending(last)) {
        if (common::ends_with(text, index.rows[at].key)) {
            return true;
        }
    }
    for (const RateEnding & r : rate_endings(last)) {
        if (common::ends_with(text, r.first)) {
            return true;
        }
    }
    return false;
}

void classify(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

}  // namespace talvex_textnorm::lang::gu::money
