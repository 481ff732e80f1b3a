#include "measure.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "numeric.h"

namespace talvex_textnorm::lang::gu::measure {

namespace {

constexpr size_t POSTAL_DIGITS = 6;

const std::vector<UnitIndex::Unit> NO_UNITS;

std::string_view units_text() {
    static const std::string_view TEXT = data("gu-units.tsv");
    return TEXT;
}
std::string_view quarter_units_text() {
    static const std::string_view TEXT = data("gu-quarter-units.tsv");
    return TEXT;
}
std::string_view quarter_words_text() {
    static const std::string_view TEXT = data("gu-quarter-words.txt");
    return TEXT;
}

// The end of the postal code after `name` at the start of `text`, if it stands there.
std::optional<size_t> place_end(std::string_view text, std::string_view name) {
    if (text.size() <= name.size() || !common::starts_with(text, name)) {
        return std::nullopt;
    }
    size_t at = name.size();
    if (text[at] == ',') {
        if (++at == text.size()) {
            return std::nullopt;
        }
    }
    size_t next = at;
    while (at < text.size() && is_blank(text::next_char(text, next))) {
        at = next;
    }
    for (size_t k = 0; k < POSTAL_DIGITS; ++k) {
        if (at == text.size() || !is_digit(text::next_char(text, at))) {
            return std::nullopt;
        }
    }
    return at;
}

}  // namespace

void UnitIndex::add(std::string_view unit, std::string_view words) {
    if (unit.empty()) {
        return;
    }
    const char32_t c = common::last_char(unit);
    if (c < 0x80) {
        ascii_[c].emplace_back(unit, words);
    } else if (c >= 0x0A80 && c <= 0x0AFF) {
        gujarati_[c - 0x0A80].emplace_back(unit, words);
    } else {
        others_[c].emplace_back(unit, words);
    }
}

const std::vector<UnitIndex::Unit> & UnitIndex::ending_with(char32_t c) const {
    if (c < 0x80) {
        return ascii_[c];
    }
    if (c >= 0x0A80 && c <= 0x0AFF) {
        return gujarati_[c - 0x0A80];
    }
    const auto it = others_.find(c);
    return it == others_.end() ? NO_UNITS : it->second;
}

const UnitIndex & units() {
    static const UnitIndex UNITS = [] {
        UnitIndex index;
        for (const Row & row : rows(units_text())) {
            index.add(row.key, row.value);
        }
        return index;
    }();
    return UNITS;
}

const UnitIndex & quarters() {
    static const UnitIndex QUARTERS = [] {
        UnitIndex index;
        for (const Row & row : rows(quarter_units_text())) {
            index.add(row.key, row.value);
        }
        for (const std::string_view word : lines(quarter_words_text())) {
            index.add(word, word);
        }
        return index;
    }();
    return QUARTERS;
}

bool number_char(char32_t c) {
    static const Alphabet ALPHABET = [] {
        Alphabet a;
        for (const std::string_view t : {units_text(), quarter_units_text(), numeric::scale_text()}) {
            for (const Row & row : rows(t)) {
                a.add_all(row.key);
            }
        }
        for (const std::string_view word : lines(quarter_words_text())) {
            a.add_all(word);
        }
        return a;
    }();
    return ALPHABET.has(c);
}

std::string_view cities_text() {
    static const std::string_view TEXT = data("gu-cities.txt");
    return TEXT;
}
std::string_view states_text() {
    static const std::string_view TEXT = data("gu-states.txt");
    return TEXT;
}

std::optional<size_t> city_prefix_end(std::string_view text) {
    static const std::unordered_map<char32_t, std::vector<std::string_view>> NAMES = [] {
        std::unordered_map<char32_t, std::vector<std::string_view>> map;
        for (const std::string_view t : {cities_text(), states_text()}) {
            for (const std::string_view line : lines(t)) {
                const std::string_view name = line.substr(0, line.find('\t'));
                if (!name.empty()) {
                    map[common::first_char(name)].push_back(name);
                }
            }
        }
        return map;
    }();
    if (text.empty()) {
        return std::nullopt;
    }
    const auto it = NAMES.find(common::first_char(text));
    if (it == NAMES.end()) {
        return std::nullopt;
    }
    std::optional<size_t> best;
    for (const std::string_view name : it->second) {
        const std::optional<size_t> e = place_end(text, name);
        if (e && (!best || *e > *best)) {
            best = e;
        }
    }
    return best;
}

void classify_hinted(std::string_view, size_t, std::vector<lattice::Candidate> &, bool, bool, bool) {}

}  // namespace talvex_textnorm::lang::gu::measure
