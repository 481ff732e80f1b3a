#include "electronic.h"

#include "cardinal.h"

#include "../../common.h"

#include <array>
#include <vector>
#include <bitset>

namespace talvex_textnorm::lang::it::taggers::electronic {

namespace {

std::bitset<128> build_allowed() {
    std::bitset<128> all;
    for (char c = '0'; c <= '9'; ++c) {
        all.set(static_cast<size_t>(c));
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        all.set(static_cast<size_t>(c));
        all.set(static_cast<size_t>(c - 'a' + 'A'));
    }
    for (const text::Row & row : symbols().rows) {
        const std::u32string key = text::decode_utf8(row.key);
        if (!key.empty() && key[0] < 128) {
            all.set(key[0]);
        }
    }
    return all;
}

// A comma, colon or other sentence mark that no allowed character follows is the text's,
// not the address's: "www.esempio.it, e".
bool closes_clause(std::u32string_view chars, size_t i) {
    return text::among(U",;:!?", chars[i]) && (i + 1 == chars.size() || !allowed(chars[i + 1]));
}

// Calls `offer(end)` after every allowed character other than "." that follows at
// least one dot, walking from `from` until a character is not allowed or a dot starts
// the walk or follows another dot. No domain holds an apostrophe: "l'1.500" is an elided
// article and a number.
template <class F>
void walk_domain(std::u32string_view chars, size_t from, F && offer) {
    bool dot = false;
    for (size_t i = from; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == '\'') {
            return;
        }
        if (c == '.') {
            // A label begins with a letter or digit: "Sig.," is a word and a comma.
            const char32_t next = i + 1 < chars.size() ? chars[i + 1] : U' ';
            if (i == from || chars[i - 1] == '.' || (!common::is_ascii_letter(next) && !common::is_ascii_digit(next))) {
                return;
            }
            dot = true;
        } else if (!allowed(c) || closes_clause(chars, i)) {
            return;
        } else if (dot) {
            offer(i + 1);
        }
    }
}

bool ends_scan(char32_t c) {
    return c == '@' || c == '.' || !allowed(c);
}

// Where the scan for "@" or "." from each position of the current text stops, found once
// per text: every start inside a run of allowed characters stops at the same place.
thread_local std::vector<uint32_t> STOPS;
thread_local const char32_t *      STOPS_TEXT = nullptr;

size_t scan_stop(std::u32string_view chars, size_t p) {
    const size_t n = chars.size();
    if (STOPS_TEXT == chars.data() && STOPS.size() == n + 1) {
        return STOPS[p];
    }
    while (p < n && !ends_scan(chars[p])) {
        ++p;
    }
    return p;
}

bool starts_with(std::u32string_view chars, size_t at, std::u32string_view prefix) {
    return chars.substr(at, prefix.size()) == prefix;
}

std::optional<std::string> number_words(std::string_view digits) {
    std::string words;
    if (!cardinal::words_into(digits, words)) {
        return std::nullopt;
    }
    return words;
}

// A hashtag, "#TTS", "#viaggio2024": hashtag TTS, hashtag viaggio duemila ventiquattro.
void hashtag(std::u32string_view chars, size_t p, int64_t weight, std::vector<lattice::Candidate> & out) {
    if (chars[p] != '#' || (p > 0 && common::is_alphanumeric(chars[p - 1]))) {
        return;
    }
    size_t e = p + 1;
    while (e < chars.size() && (common::is_alphanumeric(chars[e]) || chars[e] == '_')) {
        ++e;
    }
    const std::optional<std::string> words = common::tag_words(
        text::encode_utf8(chars.substr(p, e - p)), {"hashtag", "chiocciola", "trattino basso"}, number_words);
    if (words) {
        lattice::Candidate c{std::string(), e, weight, 3};
        common::field(c.text, "name", common::nbsp_for_blanks(*words));
        out.push_back(std::move(c));
    }
}

}  // namespace

const text::Table & symbols() {
    static const text::Table SYMBOLS = common::embedded_table("it-electronic-symbols.tsv");
    return SYMBOLS;
}

bool allowed(char32_t c) {
    static const std::bitset<128> ALL = build_allowed();
    return c < 128 && ALL.test(c);
}

void reset_stops(std::u32string_view chars) {
    const size_t n = chars.size();
    STOPS.assign(n + 1, static_cast<uint32_t>(n));
    for (size_t i = n; i-- > 0;) {
        STOPS[i] = ends_scan(chars[i]) ? static_cast<uint32_t>(i) : STOPS[i + 1];
    }
    STOPS_TEXT = chars.data();
}

void Electronic::push(std::u32string_view chars, std::vector<lattice::Candidate> & out, size_t end, int32_t id,
                      std::initializer_list<Field> fields) const {
    lattice::Candidate c{std::string(), end, base_, id};
    if (targeted(end)) {
        c.text = "electronic { ";
        for (const Field & f : fields) {
            common::field(c.text, f.name, text::encode_utf8(chars.substr(f.from, f.to - f.from)));
            c.text += ' ';
        }
        c.text += "preserve_order: true }";
    }
    out.push_back(std::move(c));
}

void Electronic::candidates(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) const {
    hashtag(chars, p, base_, out);
    const size_t n = chars.size();
    const size_t g = scan_stop(chars, p);
    if (g >= n || (chars[g] != '@' && chars[g] != '.')) {
        return;
    }
    // Numbers joined by a dash without a letter are a range (8.30-12.30), no domain.
    size_t seen = p;
    bool letter = false;
    bool dash = false;
    walk_domain(chars, p, [&](size_t e) {
        for (; seen < e; ++seen) {
            letter = letter || common::is_ascii_letter(chars[seen]);
            dash = dash || chars[seen] == '-';
        }
        if (letter || !dash) {
            push(chars, out, e, 1, {{"domain", p, e}});
        }
    });

    constexpr std::array<std::u32string_view, 5> PREFIXES = {U"https://", U"http://", U"www.", U"https://www.",
                                                             U"http://www."};
    for (const std::u32string_view prefix : PREFIXES) {
        if (!starts_with(chars, p, prefix)) {
            continue;
        }
        const size_t e = p + prefix.size();
        int32_t id = 0;
        if (prefix.substr(prefix.size() - 4) == U"www.") {
            id = e + 1 < n && chars[e + 1] == '.' ? -1 : 2;
        }
        walk_domain(chars, e, [&](size_t end) { push(chars, out, end, id, {{"protocol", p, e}, {"domain", e, end}}); });
    }

    size_t k = p;
    while (k < n && allowed(chars[k])) {
        ++k;
    }
    if (k > p && k < n && chars[k] == '@' && k + 1 < n) {
        walk_domain(chars, k + 1, [&](size_t end) {
            push(chars, out, end, 0, {{"username", p, k}, {"domain", k + 1, end}});
        });
    }

    if (chars[p] == '@' && p + 1 < n && allowed(chars[p + 1]) && chars[p + 1] != '.') {
        push(chars, out, p + 2, 0, {{"username", p + 1, p + 2}});
        for (size_t i = p + 2; i < n; ++i) {
            const char32_t c = chars[i];
            if (c == '.') {
                if (chars[i - 1] == '.') {
                    return;
                }
            } else if (!allowed(c)) {
                return;
            } else {
                push(chars, out, i + 1, 0, {{"username", p + 1, i + 1}});
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::it::taggers::electronic
