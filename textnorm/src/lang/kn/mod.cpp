#include "mod.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "amount.h"
#include "datetime.h"
#include "graph_utils.h"
#include "numeric.h"
#include "other.h"
#include "verbalize.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::kn {

namespace {

constexpr int64_t PUNCT_WEIGHT = 2100000;
constexpr int64_t NUMBER_WEIGHT = 1100000;
// Below the abbreviation's own reading.
constexpr int64_t MOBILE_WEIGHT = 1000000;
// Below any decimal reading of the same digits.
constexpr int64_t DAY_PART_TIME_WEIGHT = 900000;
constexpr int64_t ZERO_LED_WEIGHT = 1600000;
constexpr int64_t KANNADA_WORD_WEIGHT = 99999900;
constexpr int64_t VERBATIM_WEIGHT = 100000000;
constexpr int64_t SYMBOL_WEIGHT = 200000000;
// An approximate or plus-minus reading costs this much less than the reading inside it.
constexpr int64_t PREFIX_BONUS = 2000000;

constexpr int32_t NUMBER_ID = 0;
constexpr int32_t ON_THE_HOUR_ID = 1;
constexpr int32_t VERBATIM_ID = 100;

constexpr std::u32string_view SYMBOLS = U"₹$€£¥%‰°&~±@#§¶©®™^²³½¼¾⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞";
constexpr std::u32string_view SIGNS_AND_FRACTIONS = U"-−©§½¼¾⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞⅒";
constexpr std::u32string_view AMOUNT_SIGNS = U"-−½¼¾";
// Characters that may follow a number and a space besides the first characters of the
// words of the tables.
constexpr std::string_view SECOND_EXTRA = "aApPUGIE-–—/½¼¾⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞⅒";
// What may follow a number, a space and a month: a month, an era, a time zone, a marker.
constexpr std::u32string_view DATE_SECOND = U"ಕಸCABaApPUGIE-–—";
// Signs that run the removal of the punctuation classifier.
constexpr std::u32string_view WORD_SIGNS = U"%&~‰§¶";

// A sign before a number and its words; "than" signs follow the number in its than form, a
// root's follow it in the genitive. A plus sign is said only before a decimal, a quantity or a
// short count standing alone, never as a telephone number's.
struct PrefixSign {
    char32_t written;
    std::string_view words;
    bool than = false;
    bool quantity_only = false;
    bool root = false;
};

constexpr PrefixSign PREFIX_SIGNS[] = {
    {U'~', "ಸುಮಾರು"}, {U'≈', "ಸುಮಾರು"}, {U'±', "ಪ್ಲಸ್ ಮೈನಸ್"}, {U'≥', "ಕನಿಷ್ಠ"},
    {U'≤', "ಗರಿಷ್ಠ"},  {U'<', "ಕಡಿಮೆ", true}, {U'>', "ಹೆಚ್ಚು", true}, {U'+', "ಪ್ಲಸ್", false, true},
    {U'√', "ವರ್ಗಮೂಲ", false, false, true},
};

const PrefixSign * prefix_sign(char32_t c) {
    for (const PrefixSign & sign : PREFIX_SIGNS) {
        if (sign.written == c) {
            return &sign;
        }
    }
    return nullptr;
}

size_t utf8_size(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// A number's words before ಕ್ಕಿಂತ or ಗಿಂತ ("than"): ಹತ್ತು -> ಹತ್ತಕ್ಕಿಂತ, ಸಾವಿರ -> ಸಾವಿರಕ್ಕಿಂತ, ಕೋಟಿ -> ಕೋಟಿಗಿಂತ.
std::string than_form(std::string words) {
    if (common::ends_with(words, "ು")) {
        words.resize(words.size() - std::string_view("ು").size());
        return words + "ಕ್ಕಿಂತ";
    }
    if (common::ends_with(words, "ಿ") || common::ends_with(words, "ೆ")) {
        return words + "ಗಿಂತ";
    }
    return words + "ಕ್ಕಿಂತ";
}

bool contains(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

bool is_digit(char32_t c) {
    return graph_utils::digit_value(c) >= 0;
}

bool is_kannada_letter(char32_t c) {
    return c >= 0x0C80 && c <= 0x0CFF && !(c >= 0x0CE6 && c <= 0x0CEF) && c != 0x0C84;
}

bool is_joiner(char32_t c) {
    return c == 0x200C || c == 0x200D;
}

void first_chars(std::vector<char32_t> & set, const char * file, bool per_word) {
    for (const std::vector<std::string> & row : common::tab_rows(file)) {
        if (row.empty()) {
            continue;
        }
        const std::u32string key = text::decode_utf8(row[0]);
        for (size_t i = 0; i < key.size(); ++i) {
            if (key[i] != ' ' && (i == 0 || (per_word && key[i - 1] == ' '))) {
                set.push_back(key[i]);
            }
        }
    }
}

// A character of `SYMBOLS`, the ASCII ones answered from a table: asked for every
// character of every verbatim span.
bool is_symbol(char32_t c) {
    static const std::array<bool, 128> ASCII = [] {
        std::array<bool, 128> table{};
        for (char32_t a = 0; a < 128; ++a) {
            table[a] = contains(SYMBOLS, a);
        }
        return table;
    }();
    return c < 128 ? ASCII[c] : contains(SYMBOLS, c);
}

struct Initials {
    std::vector<char32_t> months;
    std::vector<char32_t> currencies;
    std::vector<char32_t> numeric_second;  // sorted
};

const Initials & initials() {
    static const Initials SETS = [] {
        Initials s;
        first_chars(s.months, "kn-months.tsv", false);
        first_chars(s.currencies, "kn-currencies.tsv", false);
        for (const char * file : {"kn-months.tsv", "kn-eras.tsv", "kn-quantities.tsv", "kn-currencies.tsv",
                                  "kn-units.tsv", "kn-rate-units.tsv"}) {
            first_chars(s.numeric_second, file, true);
        }
        for (const char32_t c : text::decode_utf8(SECOND_EXTRA)) {
            s.numeric_second.push_back(c);
        }
        std::sort(s.numeric_second.begin(), s.numeric_second.end());
        s.numeric_second.erase(std::unique(s.numeric_second.begin(), s.numeric_second.end()), s.numeric_second.end());
        return s;
    }();
    return SETS;
}

bool in(const std::vector<char32_t> & set, char32_t c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

// The weight of a verbatim span, kept as the span grows by a character so that the spans
// of one start are weighed in one pass.
class VerbatimWeight {
public:
    void add(char32_t c) {
        symbol_ = symbol_ || is_symbol(c);
        kannada_ = kannada_ && ((c >= 0x0C80 && c <= 0x0CFF && !is_digit(c)) || is_joiner(c));
    }
    int64_t weight() const { return symbol_ ? SYMBOL_WEIGHT : kannada_ ? KANNADA_WORD_WEIGHT : VERBATIM_WEIGHT; }

private:
    bool symbol_ = false;
    bool kannada_ = true;
};

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, int32_t id, std::string text = {}) {
    out.push_back({std::move(text), end, weight, id});
}

// A clock time H:MM or H:MM:SS, and whether it is on the hour without seconds.
struct Clock {
    bool valid = false;
    bool on_the_hour = false;
};

Clock clock_of(std::u32string_view span) {
    std::vector<std::u32string_view> parts;
    size_t at = 0;
    for (;;) {
        const size_t colon = span.find(':', at);
        parts.push_back(span.substr(at, colon == std::u32string_view::npos ? colon : colon - at));
        if (colon == std::u32string_view::npos || parts.size() > 3) {
            break;
        }
        at = colon + 1;
    }
    if (parts.size() < 2 || parts.size() > 3) {
        return {};
    }
    const unsigned limits[] = {24, 59, 59};
    for (size_t k = 0; k < parts.size(); ++k) {
        // Minutes and seconds are written with two digits: "2:1" is a score.
        if ((k > 0 && parts[k].size() != 2) || !datetime::clock_field(parts[k], limits[k])) {
            return {};
        }
    }
    return {true, parts.size() == 2 && (parts[1] == U"00" || parts[1] == U"\u0CE6\u0CE6")};
}

// The running facts of a growing span.
struct Growth {
    size_t digits = 0;
    int first_digit = -1;
    bool plain_number = true;
    bool colon_only = true;
    bool colon = false;
    // Of chars[start, end): each character is added as the span grows over it.
    other::Facts facts;
    // The byte offset of the first blank in the span's text: the blank the span crossed.
    size_t space = std::string::npos;
};

// Moves the readings of `records` to `out` and leaves `records` empty for the next span.
void add_analyses(Analyses & records, size_t end, std::vector<lattice::Candidate> & out) {
    for (Analysis & a : records) {
        push(out, end, a.weight, a.id, std::move(a.text));
    }
    records.clear();
}

struct Flags {
    bool digit_first;
    bool number_like;
    bool date_like;
    bool amount_like;
};

void analyse_span(std::u32string_view chars, size_t start, size_t end, const std::string & t, const Growth & g,
                  const Flags & f, Analyses & records, std::vector<lattice::Candidate> & out) {
    const std::u32string_view span = chars.substr(start, end - start);
    if (g.colon && g.colon_only) {
        const Clock c = clock_of(span);
        if (c.valid) {
            if (c.on_the_hour) {
                push(out, end, NUMBER_WEIGHT, ON_THE_HOUR_ID);
            }
            push(out, end, NUMBER_WEIGHT, NUMBER_ID);
        }
        return;
    }
    if (g.digits > 0 && g.plain_number) {
        if (g.digits < 19 || g.first_digit == 0) {
            push(out, end, g.first_digit == 0 && g.digits >= 2 ? ZERO_LED_WEIGHT : NUMBER_WEIGHT, NUMBER_ID);
        }
        if (g.digits >= 10 && f.digit_first) {
            other::analyze(t, span, g.facts, records);
            add_analyses(records, end, out);
        }
        return;
    }
    if (f.number_like && !g.colon) {
        numeric::analyze(t, records, false);
    }
    const size_t space = g.space;
    bool date_ok = g.digits > 0 && f.date_like && (space != std::string::npos || f.digit_first);
    if (date_ok && space != std::string::npos) {
        if (f.digit_first) {
            const size_t next = t.find_first_not_of(' ', space);
            date_ok = next != std::string::npos &&
                      (in(initials().months, common::first_char(t.substr(next))) ||
                       contains(DATE_SECOND, common::first_char(t.substr(next))));
        } else {
            date_ok = datetime::month(std::string_view(t).substr(0, space)).has_value();
        }
    }
    if (date_ok) {
        datetime::analyze(t, records, false);
    }
    if (f.amount_like && !g.colon && (g.digits > 0 || span[0] == U'½' || span[0] == U'¼' || span[0] == U'¾')) {
        amount::analyze(t, records);
    }
    other::analyze(t, span, g.facts, records);
    add_analyses(records, end, out);
    const PrefixSign * sign = prefix_sign(span[0]);
    if (sign == nullptr) {
        return;
    }
    std::string_view rest = std::string_view(t).substr(utf8_size(span[0]));
    if (common::starts_with(rest, " ")) {
        rest.remove_prefix(1);
    }
    if (sign->than || sign->root) {
        // A plain decimal reads its digits after the point: 0.05 -> ಸೊನ್ನೆ ದಶಮಾಂಶ ಸೊನ್ನೆ ಐದಕ್ಕಿಂತ;
        // √16 -> ಹದಿನಾರರ ವರ್ಗಮೂಲ; a percentage's word goes first: < 5 % -> ಶೇಕಡಾ ಐದಕ್ಕಿಂತ.
        const bool percent = sign->than && common::ends_with(rest, "%");
        if (percent) {
            rest.remove_suffix(1);
            if (common::ends_with(rest, " ")) {
                rest.remove_suffix(1);
            }
        }
        const size_t point = rest.find('.');
        const auto   fraction = point == std::string_view::npos ? std::optional<std::string>("")
                                                                : graph_utils::digitwise(rest.substr(point + 1));
        const auto   words = graph_utils::final_cardinal(rest.substr(0, point));
        if (words && fraction) {
            const std::string number = fraction->empty() ? words->first : words->first + " ದಶಮಾಂಶ " + *fraction;
            push(out, end, 1100000 + words->second - PREFIX_BONUS, NUMBER_ID,
                 name_tag(std::string(percent ? "ಶೇಕಡಾ " : "") +
                          (sign->root ? graph_utils::with_ending(number, "ರ") : than_form(number)) + " " +
                          std::string(sign->words)));
        }
        return;
    }
    Analyses inner;
    numeric::analyze(rest, inner);
    amount::analyze(rest, inner);
    const std::string word = name_tag(sign->words);
    for (const Analysis & a : inner) {
        const size_t rest_start = end - text::decode_utf8(rest).size();
        if (sign->quantity_only && common::starts_with(a.text, "cardinal") &&
            !common::short_count(chars, rest_start, end) && !common::comma_grouped_count(chars, rest_start, end)) {
            continue;
        }
        if (!common::starts_with(a.text, "name:") && !common::starts_with(a.text, "ordinal")) {
            push(out, end, a.weight - PREFIX_BONUS, a.id, word + std::string(common::TOKEN_BREAK) + a.text);
        }
    }
}

// Grows spans from `start` and analyses each that ends before a boundary.
void grow(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const char32_t c0 = chars[start];
    const Initials & sets = initials();
    Flags f{};
    f.digit_first = is_digit(c0);
    f.number_like = f.digit_first || contains(SIGNS_AND_FRACTIONS, c0);
    f.date_like = f.digit_first || in(sets.months, c0);
    f.amount_like = f.digit_first || contains(AMOUNT_SIGNS, c0) || in(sets.currencies, c0);
    const bool ascii_letter_first = common::is_ascii_letter(c0);
    // The span's text, written only when a test or an analyser reads it: a run of marks
    // then costs no encoding at the ends it is not analysed at.
    std::string buffer;
    size_t encoded = start;
    const auto text_to = [&](size_t end) -> const std::string & {
        for (; encoded < end; ++encoded) {
            text::append_utf8(buffer, chars[encoded]);
        }
        return buffer;
    };
    Growth g;
    Analyses records;
    bool crossed = false;
    bool cross_ok = false;
    bool after_space = false;
    // A span of marks alone has no reading beyond its first mark's.
    bool unmarked = false;
    size_t analysed = 0;
    for (size_t i = start; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == '\t' || c == '\n' || c == '\r' || c == 0xA0) {
            return;
        }
        if (c == ' ' && !crossed) {
            text_to(i);
            cross_ok = ascii_letter_first && other::can_cross_space(buffer);
            const bool take = f.number_like || f.amount_like || prefix_sign(c0) != nullptr ||
                              (f.date_like && !f.digit_first && datetime::month(buffer)) ||
                              other::can_cross_space(buffer);
            if (!take) {
                return;
            }
            crossed = true;
            g.space = buffer.size();
            after_space = true;
        } else if (after_space && c != ' ') {
            after_space = false;
            if ((f.number_like || f.amount_like) && !cross_ok && !is_digit(c) &&
                !std::binary_search(sets.numeric_second.begin(), sets.numeric_second.end(), c)) {
                return;
            }
        }
        unmarked = unmarked || !boundary(c);
        g.facts.add(c);
        if (is_digit(c)) {
            if (g.digits++ == 0) {
                g.first_digit = graph_utils::digit_value(c);
            }
        } else if (!(i == start && (c == '-' || c == U'−'))) {
            g.plain_number = false;
        }
        if (c == ':') {
            g.colon = true;
        } else if (!is_digit(c)) {
            g.colon_only = false;
        }
        const size_t end = i + 1;
        if (end == chars.size() || boundary(chars[end])) {
            if (end - start > MAX_SPAN || analysed == MAX_ANALYSED_SPANS) {
                return;
            }
            // §§ is a word, though made of two marks.
            const bool sections = end == start + 2 && chars[start] == U'§' && chars[start + 1] == U'§';
            if (unmarked || end == start + 1 || sections) {
                analyse_span(chars, start, end, text_to(end), g, f, records, out);
                ++analysed;
            }
        }
    }
}

// The word-key test: whether chars[start, e) may begin a reading.
bool word_key(std::u32string_view chars, size_t start, size_t e) {
    const bool space_follows = e < chars.size() && chars[e] == ' ';
    return other::is_word_key(chars.substr(start, e - start), space_follows);
}

void verbatim_spans(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // A mark alone is read by the punctuation, and a run of marks needs no longer spans.
    const size_t limit = boundary(chars[start]) ? start + 1 : start + MAX_SPAN;
    size_t proposed = 0;
    VerbatimWeight weight;
    for (size_t p = start; p < chars.size() && p < limit && !text::is_lattice_space(chars[p]) && proposed < MAX_ANALYSED_SPANS;) {
        // A span ends before an opening bracket, so that the numbers of gcd(12, 18) and of a
        // footnote's mark, ಸಂಶೋಧನೆ[12], are read.
        if (chars[p] == '"' || ((chars[p] == '(' || chars[p] == '[') && p > start)) {
            return;
        }
        weight.add(chars[p]);
        ++p;
        if (p == chars.size() || boundary(chars[p]) || p == limit) {
            push(out, p, weight.weight(), VERBATIM_ID);
            ++proposed;
        }
    }
}

// A Kannada word: its verbatim spans, or false when it needs the analysers.
bool kannada_word(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    size_t k = start + 1;
    while (k < chars.size() && (is_kannada_letter(chars[k]) || is_joiner(chars[k]))) {
        ++k;
    }
    size_t w = k;
    while (w < chars.size() && !text::is_lattice_space(chars[w]) && w - k < MAX_SPAN) {
        if (!boundary(chars[w])) {
            return false;
        }
        ++w;
    }
    for (size_t e = k; e <= w; ++e) {
        if (word_key(chars, start, e)) {
            return false;
        }
    }
    push(out, k, KANNADA_WORD_WEIGHT, VERBATIM_ID);
    VerbatimWeight weight;
    for (size_t p = start; p < w; ++p) {
        if (p >= k && chars[p] == '"') {
            return true;
        }
        weight.add(chars[p]);
        if (p >= k) {
            push(out, p + 1, weight.weight(), VERBATIM_ID);
        }
    }
    return true;
}

// The end of a case ending of a number at `start` that ends a word (ರವರೆಗೆ, ಕ್ಕೆ).
std::optional<size_t> case_ending(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view ENDINGS[] = {U"ರ",    U"ರಲ್ಲಿ",  U"ರಲ್ಲೂ", U"ರಂದು", U"ರಿಂದ", U"ರವರೆಗೆ",
                                                      U"ರಷ್ಟು", U"ರೊಳಗೆ", U"ಕ್ಕೆ",   U"ಕ್ಕಿಂತ", U"ಕ್ಕೂ"};
    for (const std::u32string_view ending : ENDINGS) {
        const size_t end = start + ending.size();
        if (chars.substr(start, ending.size()) == ending && (end == chars.size() || boundary(chars[end]))) {
            return end;
        }
    }
    return std::nullopt;
}

// A case ending written apart after a number and a blank ("2020 ರಲ್ಲಿ", "10:30 ಕ್ಕೆ"): its end;
// the ending joins the number's last word as when glued (ಇಪ್ಪತ್ತರಲ್ಲಿ, ನಿಮಿಷಕ್ಕೆ).
std::optional<size_t> detached_ending(std::u32string_view chars, size_t start) {
    if (start < 2 || chars[start - 1] != ' ' || !is_digit(chars[start - 2])) {
        return std::nullopt;
    }
    return case_ending(chars, start);
}

// Whether the hour word follows chars[0, end) after one space ("9:30 ಗಂಟೆಗೆ"): the clock
// then leaves the word to the text and says its numbers alone.
bool hour_word_follows(std::u32string_view chars, size_t end) {
    constexpr std::u32string_view HOUR_WORD = U" \u0C97\u0C82\u0C9F\u0CC6";
    return chars.substr(end, HOUR_WORD.size()) == HOUR_WORD;
}

// "10.30 ಗಂಟೆಗೆ": before the hour word with its ending "at", a point parts hours and minutes.
// Its end and tag, said without the hour word, which the text keeps.
std::optional<std::pair<size_t, std::string>> dotted_clock(std::u32string_view chars, size_t start) {
    constexpr std::u32string_view AT_HOUR = U" \u0C97\u0C82\u0C9F\u0CC6\u0C97\u0CC6";
    size_t point = start;
    while (point < chars.size() && point - start < 3 && is_digit(chars[point])) {
        ++point;
    }
    const size_t end = point + 3;
    if (point == start || point - start > 2 || end > chars.size() || chars[point] != '.' ||
        !is_digit(chars[point + 1]) || !is_digit(chars[point + 2]) || chars.substr(end, AT_HOUR.size()) != AT_HOUR) {
        return std::nullopt;
    }
    const std::optional<std::string> h = datetime::clock_field(chars.substr(start, point - start), 24);
    const std::u32string_view m = chars.substr(point + 1, 2);
    const std::optional<std::string> minutes = datetime::clock_field(m, 59);
    if (!h || !minutes) {
        return std::nullopt;
    }
    const bool on_the_hour = m == U"00" || m == U"\u0CE6\u0CE6";
    return std::make_pair(end, other::name(on_the_hour ? *h : *h + " " + *minutes));
}

// "ಬೆಳಿಗ್ಗೆ 10.30": after a word for a part of the day a point parts the hours and minutes of
// a time on the twelve-hour clock; its end and its tag, written at once since the digits
// alone do not show the word before. A case ending glued to it joins its last word
// (ಸಂಜೆ 5.30ರವರೆಗೆ: ಐದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷದವರೆಗೆ), ಗೆ as ಕ್ಕೆ; with such an ending a word
// for an event before it does as well (ಸಭೆ 5.30ಗೆ: ಐದು ಗಂಟೆ ಮೂವತ್ತು ನಿಮಿಷಕ್ಕೆ).
std::optional<std::pair<size_t, std::string>> after_day_part(std::u32string_view chars, size_t start) {
    constexpr std::u32string_view DATIVE = U"ಗೆ";
    size_t cut = chars.size();
    std::optional<size_t> ending;
    for (size_t p = start + 1; p <= start + 2 && p + 3 < chars.size() && !ending; ++p) {
        if (chars[p] != '.') {
            continue;
        }
        const size_t dative = p + 3 + DATIVE.size();
        ending = chars.substr(p + 3, DATIVE.size()) == DATIVE && (dative == chars.size() || boundary(chars[dative]))
                     ? std::optional<size_t>(dative)
                     : case_ending(chars, p + 3);
        cut = ending ? p + 3 : cut;
    }
    std::optional<common::DayPartClock> shape =
        common::day_part_clock(chars.substr(0, cut), start, {U"ಬೆಳಿಗ್ಗೆ", U"ಬೆಳಗ್ಗೆ", U"ಮಧ್ಯಾಹ್ನ", U"ಸಂಜೆ", U"ರಾತ್ರಿ"}, U'\u0CE6');
    // After an event the clock may run to 23 (ಸಭೆ 17.30ಗೆ).
    const bool event = !shape && ending;
    if (event) {
        shape =
            common::day_part_clock(chars.substr(0, cut), start,
                                   {U"ಸಭೆ", U"ಸಭೆಯು", U"ಕಾರ್ಯಕ್ರಮ", U"ಸಮಾರಂಭ", U"ಪಂದ್ಯ", U"ಉದ್ಘಾಟನೆ", U"ಪ್ರದರ್ಶನ"}, U'\u0CE6');
    }
    if (!shape) {
        return std::nullopt;
    }
    const size_t point = shape->point;
    const size_t end = shape->end;
    const std::optional<std::string> h = datetime::clock_field(chars.substr(start, point - start), event ? 23 : 12);
    const std::u32string_view m = chars.substr(point + 1, 2);
    const std::optional<std::string> minutes = datetime::clock_field(m, 59);
    if (!h || !minutes || (start + 1 == point && (chars[start] == '0' || chars[start] == U'\u0CE6'))) {
        return std::nullopt;
    }
    std::string tag;
    common::TagWriter w(tag, "time");
    w.field("hours", *h);
    if (m != U"00" && m != U"\u0CE6\u0CE6") {
        w.field("minutes", *minutes);
    }
    w.close();
    if (ending) {
        const std::u32string_view glued = chars.substr(cut, *ending - cut);
        tag += " } tokens { " +
               name_tag(std::string(common::ENDING_MARK) + (glued == DATIVE ? "ಕ್ಕೆ" : text::encode_utf8(glued)));
        return std::make_pair(*ending, tag);
    }
    return std::make_pair(end, tag);
}

// Hours and minutes written short in Kannada, "3 ಗಂ 30 ನಿ": one or two digits, ಗಂ (or ಗಂ.),
// a blank, minutes below 60 and ನಿ (or ನಿ.), no letter after it; or the minutes' whole word
// after them ("2 ಗಂ 15 ನಿಮಿಷ"), which stays. Whether that word follows, in `worded`.
std::optional<common::NumberPair> kannada_hours_minutes(std::u32string_view chars, size_t start, bool & worded) {
    if (start > 0 && common::is_alphanumeric(chars[start - 1])) {
        return std::nullopt;
    }
    const auto hours = common::number_at(chars, start, 2);
    size_t p = hours ? hours->second : start;
    p += common::char_at(chars, p) == ' ' ? 1 : 0;
    if (!hours || chars.substr(p, 2) != U"ಗಂ") {
        return std::nullopt;
    }
    p += common::char_at(chars, p + 2) == '.' ? 3 : 2;
    const auto minutes = common::char_at(chars, p) == ' ' ? common::number_at(chars, p + 1, 2) : std::nullopt;
    if (!minutes || minutes->first >= 60) {
        return std::nullopt;
    }
    worded = common::char_at(chars, minutes->second) == ' ' && common::starts_with(chars, minutes->second + 1, U"ನಿಮಿಷ");
    if (worded) {
        return common::NumberPair{std::to_string(hours->first), std::to_string(minutes->first), minutes->second};
    }
    p = minutes->second;
    p += common::char_at(chars, p) == ' ' ? 1 : 0;
    const char32_t after = common::char_at(chars, p + 2);
    if (chars.substr(p, 2) != U"ನಿ" || common::is_alphanumeric(after) || (after >= 0x0C80 && after <= 0x0CFF)) {
        return std::nullopt;
    }
    return common::NumberPair{std::to_string(hours->first), std::to_string(minutes->first), p + (after == '.' ? 3 : 2)};
}

// Hours and minutes written short, 2h 15m: the m after the hours is minutes, no metres.
// Where they end and their tag.
std::optional<std::pair<size_t, std::string>> hours_minutes(std::u32string_view chars, size_t start) {
    bool worded = false;
    std::optional<common::NumberPair> shape = common::hours_minutes(chars, start);
    if (!shape) {
        shape = kannada_hours_minutes(chars, start, worded);
    }
    const std::optional<std::string> hours = shape ? graph_utils::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> minutes = hours ? graph_utils::cardinal(shape->second) : std::nullopt;
    if (!minutes) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, other::name(*hours + " ಗಂಟೆ " + *minutes + (worded ? "" : " ನಿಮಿಷ")));
}

// A count with a decimal in millions or billions, 1.2M: ಒಂದು ದಶಮಾಂಶ ಎರಡು ಮಿಲಿಯನ್, no
// letter code parted at its point. Where it ends and its tag.
std::optional<std::pair<size_t, std::string>> decimal_millions(std::u32string_view chars, size_t start) {
    const std::optional<common::DecimalMillions> shape = common::decimal_millions(chars, start);
    const std::optional<std::string> whole = shape ? graph_utils::cardinal(shape->whole) : std::nullopt;
    const std::optional<std::string> digits = whole ? graph_utils::digitwise(shape->fraction) : std::nullopt;
    if (!digits) {
        return std::nullopt;
    }
    return std::make_pair(shape->end,
                          other::name(*whole + " ದಶಮಾಂಶ " + *digits + (shape->billions ? " ಬಿಲಿಯನ್" : " ಮಿಲಿಯನ್")));
}

// A fiscal year or a quarter of a year, FY2024, FY2024-25, Q1/2026: the letters, then the
// year read as a year, no digits one by one, two years as one year's name; and a fiscal or
// school year before its word as one year's name, 2024-25 ಆರ್ಥಿಕ ವರ್ಷದಲ್ಲಿ ಎರಡು ಸಾವಿರದ
// ಇಪ್ಪತ್ತನಾಲ್ಕು-ಇಪ್ಪತ್ತೈದು ಆರ್ಥಿಕ ವರ್ಷದಲ್ಲಿ. An ending joins the last number, FY2024ರಲ್ಲಿ.
std::optional<std::pair<size_t, std::string>> fiscal_year(std::u32string_view chars, size_t start) {
    if (const std::optional<common::NumberPair> years =
            common::fiscal_year_before(chars, start, {U"ಆರ್ಥಿಕ ವರ್ಷ", U"ಶೈಕ್ಷಣಿಕ ವರ್ಷ"}, 0x0CE6)) {
        const std::optional<std::string> first = graph_utils::cardinal(years->first);
        const std::optional<std::string> next = graph_utils::cardinal(years->second);
        if (first && next) {
            return std::make_pair(years->end, other::name(*first + "-" + *next));
        }
    }
    const std::optional<common::FiscalPeriod> period = common::fiscal_period(chars, start, true);
    if (!period) {
        return std::nullopt;
    }
    size_t end = period->end;
    while (end < chars.size() && is_kannada_letter(chars[end])) {
        ++end;
    }
    const std::string ending = text::encode_utf8(chars.substr(period->end, end - period->end));
    const bool second = !period->next.empty();
    const std::optional<std::string> letters = other::letters(period->letters);
    const std::optional<std::string> first = graph_utils::cardinal(period->year);
    const std::optional<std::string> to = second ? graph_utils::cardinal(period->next) : first;
    if (!letters || !first || !to) {
        return std::nullopt;
    }
    const std::string part = period->quarter.empty() ? "" : " " + *graph_utils::cardinal(period->quarter);
    const std::string years = *first + (second ? "-" + *to : "");
    return std::make_pair(
        end, other::name(*letters + part + " " + (ending.empty() ? years : graph_utils::with_ending(years, ending))));
}

// A tyre size, 205/55 R16: ಇನ್ನೂರ ಐದು ಬೈ ಐವತ್ತೈದು ಆರ್ ಹದಿನಾರು, no fraction.
std::optional<std::pair<size_t, std::string>> tyre_size(std::u32string_view chars, size_t start) {
    for (const size_t length : {size_t{9}, size_t{10}, size_t{11}}) {
        const size_t end = start + length;
        if (end > chars.size() || (end < chars.size() && !boundary(chars[end]))) {
            continue;
        }
        const std::string text = text::encode_utf8(chars.substr(start, length));  // the size's parts point into it
        if (const std::optional<common::TyreSize> size = common::tyre_size(text)) {
            return std::make_pair(
                end, other::name(*graph_utils::cardinal(size->width) + " ಬೈ " + *graph_utils::cardinal(size->ratio) +
                                 " " + *other::letters(size->letters) + " " + *graph_utils::cardinal(size->rim)));
        }
    }
    return std::nullopt;
}

// A tyre's load index and speed letter after its size, 205/55 R16 91V: ತೊಂಬತ್ತೊಂದು ವಿ, no volts.
std::optional<std::pair<size_t, std::string>> tyre_load_index(std::u32string_view chars, size_t start) {
    const size_t end = common::tyre_load_index_end(chars, start);
    const std::optional<std::string> index =
        end == start ? std::nullopt : graph_utils::cardinal(text::encode_utf8(chars.substr(start, end - 1 - start)));
    if (!index) {
        return std::nullopt;
    }
    return std::make_pair(end,
                          other::name(*index + " " + *other::letters(text::encode_utf8(chars.substr(end - 1, 1)))));
}

// After a seat's, a gate's, a house's, a section's or a bus line's word a capital closes the
// number: ಆಸನ 11A is ಹನ್ನೊಂದು ಎ, ಬಸ್ ಸಂಖ್ಯೆ 12A ಹನ್ನೆರಡು ಎ, no ampere.
std::optional<std::pair<size_t, std::string>> numbered_letter(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberedCapital> seat = common::numbered_capital(
        chars, start, {U"ಆಸನ",     U"ಸೀಟು",   U"ಸೀಟ್",   U"ರನ್‌ವೇ",
                       U"RWY",     U"runway", U"ಗೇಟ್",   U"ಕೊಠಡಿ",
                       U"ನಂ.",     U"ನಂಬರ್",   U"ಸಾಲು",  U"ಪ್ಲಾಟ್‌ಫಾರ್ಮ್",
                       U"ಸೆಕ್ಷನ್",    U"ಕಲಂ",    U"ಪ್ರಕರಣ", U"ವಿಭಾಗ",
                       U"ಅನುಚ್ಛೇದ", U"Gate",   U"Seat",  U"Platform",
                       U"gate",    U"seat",   U"ಸಂಖ್ಯೆ",  U"ಬಸ್",
                       U"ಮಾರ್ಗ"});
    if (!seat) {
        return std::nullopt;
    }
    // A zero before the number reads digit by digit (ಆಸನ 06A ಸೊನ್ನೆ ಆರು ಎ).
    return std::make_pair(seat->end, other::name(graph_utils::final_cardinal(seat->digits)->first + " " +
                                                 *other::letters(std::string(1, seat->capital))));
}

// After a number's or a law's word, or the address's word and a colon, a slash parts a house's
// or a case's numbers: ನಂ. 12/3 is ಹನ್ನೆರಡು ಸ್ಲ್ಯಾಶ್ ಮೂರು, no fraction; after a blood pressure's word it parts two readings,
// ನೂರ ಇಪ್ಪತ್ತು ಬೈ ಎಂಬತ್ತು, and so do they before mmHg.
std::optional<std::pair<size_t, std::string>> numbered_slash(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view WORDS[] = {U"ನಂ.",    U"No.",   U"ನಂಬರ್", U"ಸಂಖ್ಯೆ", U"ಸಂ.",   U"ಕಾಯ್ದೆ",
                                                    U"ಕಾನೂನು", U"ಅಧಿನಿಯಮ", U"ಆದೇಶ", U"ನಿಯಮ",  U"ಪ್ರಕರಣ", U"ಕೇಸ್"};
    static constexpr std::u32string_view PRESSURE_WORDS[] = {U"ರಕ್ತದೊತ್ತಡ", U"ಬಿಪಿ", U"BP"};
    // Before mmHg the two readings take the unit along: ... ಬೈ ಎಂಬತ್ತು ಮಿಲಿಮೀಟರ್ ಪಾದರಸ.
    constexpr std::u32string_view UNIT = U" mmHg";
    const std::optional<common::SlashNumbers> slashed = common::slash_numbers(chars, start);
    const bool unit = slashed && chars.substr(slashed->end, UNIT.size()) == UNIT &&
                      !common::is_alphanumeric(common::char_at(chars, slashed->end + UNIT.size())) &&
                      std::stoull(slashed->first) > std::stoull(slashed->second);
    const bool pressure = unit || common::any_word_before(chars, start, PRESSURE_WORDS);
    const std::optional<common::SlashNumbers> numbers =
        pressure ? slashed : common::labelled_slash(chars, start, WORDS, {U"ವಿಳಾಸ"});
    const std::optional<std::string> a = numbers ? graph_utils::cardinal(numbers->first) : std::nullopt;
    const std::optional<std::string> b = numbers ? graph_utils::cardinal(numbers->second) : std::nullopt;
    if (!a || !b) {
        return std::nullopt;
    }
    if (unit) {
        return std::make_pair(numbers->end + UNIT.size(), other::name(*a + " ಬೈ " + *b + " ಮಿಲಿಮೀಟರ್ ಪಾದರಸ"));
    }
    return std::make_pair(numbers->end, other::name(*a + (pressure ? " ಬೈ " : " ಸ್ಲ್ಯಾಶ್ ") + *b));
}

// Two sizes parted by an x, 1920x1080 or 30 x 40: the first times the second, no letter;
// a unit after them is read as after a number (2 x 500 mg ಎರಡು ಗುಣಿಸು ಐನೂರು ಮಿಲಿಗ್ರಾಂ), and
// before a unit of length they are a size (2 x 3 m ಎರಡು ಬೈ ಮೂರು ಮೀಟರ್).
std::optional<std::pair<size_t, std::string>> dimensions(std::u32string_view chars, size_t start) {
    constexpr size_t MOST_DIGITS = 5;
    const size_t first_end = common::digit_run_end(chars, start);
    const size_t x = first_end + (common::char_at(chars, first_end) == ' ' ? 1 : 0);
    // The fraction of a decimal starts no size: 3.0 x 10^8.
    const bool fraction =
        start >= 2 && (chars[start - 1] == '.' || chars[start - 1] == ',') && common::is_ascii_digit(chars[start - 2]);
    if (first_end == start || first_end - start > MOST_DIGITS || fraction ||
        (common::char_at(chars, x) != 'x' && common::char_at(chars, x) != U'×')) {
        return std::nullopt;
    }
    const size_t second = x + 1 + (x > first_end && common::char_at(chars, x + 1) == ' ' ? 1 : 0);
    const size_t end = common::digit_run_end(chars, second);
    const char32_t after = common::char_at(chars, end);
    if (end == second || end - second > MOST_DIGITS || common::is_alphanumeric(after) ||
        ((after == '.' || after == ',') && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    const std::optional<std::string> a =
        graph_utils::cardinal(text::encode_utf8(chars.substr(start, first_end - start)));
    const std::optional<std::string> b = graph_utils::cardinal(text::encode_utf8(chars.substr(second, end - second)));
    if (!a || !b) {
        return std::nullopt;
    }
    // A unit's letters after a blank; none at the text's end.
    const bool blank = after == ' ';
    size_t unit_end = blank ? end + 1 : end;
    while (blank && common::is_ascii_letter(common::char_at(chars, unit_end))) {
        ++unit_end;
    }
    const std::string key = blank ? text::encode_utf8(chars.substr(end + 1, unit_end - end - 1)) : std::string();
    const std::optional<std::string_view> unit =
        blank && !common::is_alphanumeric(common::char_at(chars, unit_end)) ? amount::unit_name(key) : std::nullopt;
    if (unit) {
        const bool length =
            common::contains(std::initializer_list<std::string_view>{"mm", "cm", "m", "km", "ft", "in"}, key);
        return std::make_pair(unit_end,
                              other::name(*a + (length ? " ಬೈ " : " ಗುಣಿಸು ") + *b + " " + std::string(*unit)));
    }
    // Before a Kannada unit of length or after or before a plot or a screen it is a size too
    // (30x40 ಸೈಟ್ ಮೂವತ್ತು ಬೈ ನಲವತ್ತು), and so are a bicycle's gears and a cartridge (2x11 ಸ್ಪೀಡ್).
    const bool sized = common::sized_pair(
        chars, start, end, {U"ಸೈಟ್", U"ನಿವೇಶನ", U"ಅಳತೆ", U"ಪರದೆ", U"ಸ್ಕ್ರೀನ್", U"ಕ್ಯಾಲಿಬರ್"},
        {U"ಅಡಿ", U"ಮೀಟರ್", U"ಸೆಂ.ಮೀ", U"ಮೀ.", U"ಸೈಟ್", U"ನಿವೇಶನ", U"ಪರದೆ", U"ಸ್ಕ್ರೀನ್", U"ಸ್ಪೀಡ್", U"ಬಂದೂಕು", U"ರೈಫಲ್"});
    return std::make_pair(end, other::name(*a + (sized ? " ಬೈ " : " ಗುಣಿಸು ") + *b));
}

// A count with an x glued to it before a Kannada word, 5x ವೇಗ: ಐದು ಪಟ್ಟು, so many times; a
// formula's term (2x + 1, its signs said as words) keeps its x.
std::optional<std::pair<size_t, std::string>> times_count(std::u32string_view chars, size_t start) {
    const std::optional<size_t> x =
        common::times_count_end(chars, start, 0x0C85, 0x0CB9, {U"ಕೂಡು", U"ಕಳೆ", U"ಸಮ", U"-"});
    if (!x) {
        return std::nullopt;
    }
    return std::make_pair(
        *x + 1, other::name(*graph_utils::cardinal(text::encode_utf8(chars.substr(start, *x - start))) + " ಪಟ್ಟು"));
}

// One person before a man's or a woman's noun is ಒಬ್ಬ or ಒಬ್ಬಳು: 1 ಹುಡುಗ ಒಬ್ಬ ಹುಡುಗ, 1 ಹುಡುಗಿ
// ಒಬ್ಬಳು ಹುಡುಗಿ; a thing or a child keeps ಒಂದು (1 ಮಗು).
std::optional<std::pair<size_t, std::string>> one_person(std::u32string_view chars, size_t start) {
    static constexpr std::pair<std::u32string_view, std::string_view> PERSONS[] = {
        {U"ಹುಡುಗ", "ಒಬ್ಬ"},   {U"ವ್ಯಕ್ತಿ", "ಒಬ್ಬ"},      {U"ಮನುಷ್ಯ", "ಒಬ್ಬ"},   {U"ವಿದ್ಯಾರ್ಥಿ", "ಒಬ್ಬ"},
        {U"ಶಿಕ್ಷಕ", "ಒಬ್ಬ"},    {U"ಗಂಡಸು", "ಒಬ್ಬ"},     {U"ಹುಡುಗಿ", "ಒಬ್ಬಳು"}, {U"ಮಹಿಳೆ", "ಒಬ್ಬಳು"},
        {U"ಹೆಂಗಸು", "ಒಬ್ಬಳು"}, {U"ವಿದ್ಯಾರ್ಥಿನಿ", "ಒಬ್ಬಳು"}, {U"ಶಿಕ್ಷಕಿ", "ಒಬ್ಬಳು"}};
    if (chars[start] != '1' || common::char_at(chars, start + 1) != ' ' ||
        (start > 0 && common::is_alphanumeric(chars[start - 1]))) {
        return std::nullopt;
    }
    size_t stop = start + 2;
    while (stop < chars.size() && chars[stop] >= 0x0C80 && chars[stop] <= 0x0CFF) {
        ++stop;
    }
    const std::u32string_view word = chars.substr(start + 2, stop - start - 2);
    for (const auto & [noun, one] : PERSONS) {
        if (word == noun) {
            return std::make_pair(start + 1, other::name(std::string(one)));
        }
    }
    return std::nullopt;
}

// A height in feet and inches, 5'11": ಐದು ಅಡಿ ಹನ್ನೊಂದು ಇಂಚು.
std::optional<std::pair<size_t, std::string>> feet_inches(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::feet_inches(chars, start);
    const std::optional<std::string> f = shape ? graph_utils::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> i = f ? graph_utils::cardinal(shape->second) : std::nullopt;
    if (!i) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, other::name(*f + " ಅಡಿ" + (shape->second == "0" ? "" : " " + *i + " ಇಂಚು")));
}

// A race time past the hours of a day, 25:30, or a pace before /km, 5:20/km: minutes and
// seconds, ಇಪ್ಪತ್ತೈದು ನಿಮಿಷ ಮೂವತ್ತು ಸೆಕೆಂಡ್, no clock time.
std::optional<std::pair<size_t, std::string>> race_time(std::u32string_view chars, size_t start) {
    std::optional<common::RaceTime> shape = common::race_or_pace(chars, start, U"ಕಿ.ಮೀ");
    // An ending glued to a race time joins its last word: 52:14ರಲ್ಲಿ ... ಸೆಕೆಂಡುಗಳಲ್ಲಿ.
    static constexpr std::array<std::array<std::u32string_view, 3>, 3> ENDINGS{{
        {U"ರಲ್ಲಿ", U"ನಿಮಿಷಗಳಲ್ಲಿ", U"ಸೆಕೆಂಡುಗಳಲ್ಲಿ"},
        {U"ರೊಳಗೆ", U"ನಿಮಿಷಗಳೊಳಗೆ", U"ಸೆಕೆಂಡುಗಳೊಳಗೆ"},
        {U"ಕ್ಕೆ", U"ನಿಮಿಷಕ್ಕೆ", U"ಸೆಕೆಂಡಿಗೆ"},
    }};
    const std::array<std::u32string_view, 3> * ending = nullptr;
    if (!shape) {
        // Two digits at most, a colon and two digits: the rest race_time checks.
        const size_t colon = start + (common::is_ascii_digit(common::char_at(chars, start + 1)) ? 2 : 1);
        const size_t glued = common::char_at(chars, colon) == ':' ? colon + 3 : start;
        const auto kannada = [](char32_t c) { return c >= 0x0C80 && c <= 0x0CFF; };
        for (const auto & e : ENDINGS) {
            if (common::starts_with(chars, glued, e[0]) && !kannada(common::char_at(chars, glued + e[0].size()))) {
                ending = &e;
            }
        }
        shape = ending ? common::race_time(chars.substr(0, glued), start) : std::nullopt;
        if (shape) {
            shape->end += (*ending)[0].size();
        }
    }
    const std::optional<std::string> m = shape ? graph_utils::cardinal(shape->minutes) : std::nullopt;
    const std::optional<std::string> s = m ? graph_utils::cardinal(shape->seconds) : std::nullopt;
    if (!s) {
        return std::nullopt;
    }
    std::string words = shape->pace ? "ಕಿಲೋಮೀಟರ್‌ಗೆ " : "";
    const bool seconds = shape->seconds != "0";
    words += *m + " " + (ending && !seconds ? text::encode_utf8((*ending)[1]) : "ನಿಮಿಷ");
    if (seconds) {
        words += " " + *s + " " + (ending ? text::encode_utf8((*ending)[2]) : "ಸೆಕೆಂಡ್");
    }
    return std::make_pair(shape->end, other::name(words));
}

// A cricket score, runs for wickets, before ರನ್ or after the overs (20 ಓವರ್‌ಗಳಲ್ಲಿ 180/5):
// ನೂರ ಎಂಬತ್ತಕ್ಕೆ ಐದು, no fraction.
std::optional<std::pair<size_t, std::string>> cricket_score(std::u32string_view chars, size_t start) {
    std::optional<common::NumberPair> shape = common::cricket_score(chars, start, {{U"ರನ್"}, U"ಓವರ್"});
    // Or after the score's word (ಸ್ಕೋರ್ 245/6).
    if (!shape) {
        shape = common::cricket_score(chars, start, {{}, U"ಸ್ಕೋರ"});
    }
    const std::optional<std::string> r = shape ? graph_utils::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> w = r ? graph_utils::cardinal(shape->second) : std::nullopt;
    if (!w) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, other::name(graph_utils::with_ending(*r, "ಕ್ಕೆ") + " " + *w));
}

// A map's scale, 1:50,000: ಒಂದಕ್ಕೆ ಐವತ್ತು ಸಾವಿರ, no colon between two numbers.
std::optional<std::pair<size_t, std::string>> map_scale(std::u32string_view chars, size_t start) {
    const std::optional<common::MapScale> scale = common::map_scale(chars, start);
    const std::optional<std::string> words = scale ? graph_utils::cardinal(scale->denominator) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(scale->end, other::name("ಒಂದಕ್ಕೆ " + *words));
}

// A hex literal digit by digit, 0x80070005: ಸೊನ್ನೆ ಎಕ್ಸ್ ಎಂಟು ಸೊನ್ನೆ ಸೊನ್ನೆ ಏಳು ...
std::optional<std::pair<size_t, std::string>> hex_literal(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"ಸೊನ್ನೆ ", "ಒಂದು ", "ಎರಡು ", "ಮೂರು ", "ನಾಲ್ಕು ",
                                                                "ಐದು ",  "ಆರು ",  "ಏಳು ",  "ಎಂಟು ", "ಒಂಬತ್ತು "};
    static constexpr std::array<std::string_view, 6> LETTERS = {"ಎ ", "ಬಿ ", "ಸಿ ", "ಡಿ ", "ಇ ", "ಎಫ್ "};
    std::optional<common::DigitWords> hex = common::hex_number(chars, start, "ಸೊನ್ನೆ ಎಕ್ಸ್ ", DIGITS, LETTERS);
    if (!hex || hex->end - start < 4) {
        return std::nullopt;
    }
    hex->words.pop_back();
    return std::make_pair(hex->end, other::name(hex->words));
}

// A set lost in a tiebreak, 6–7(3): a score, ಆರು-ಏಳು, no range.
std::optional<std::pair<size_t, std::string>> tiebreak_set(std::u32string_view chars, size_t start) {
    if (!common::tiebreak_set_at(chars, start)) {
        return std::nullopt;
    }
    const char32_t first = chars[start];
    const char32_t second = chars[start + 2];
    return std::make_pair(start + 3,
                          other::name(*graph_utils::cardinal(std::string(1, static_cast<char>(first))) + "-" +
                                      *graph_utils::cardinal(std::string(1, static_cast<char>(second)))));
}

// PHP before a version and its word is the language, no pesos: PHP 8.2 ಆವೃತ್ತಿ is ಪಿ ಹೆಚ್ ಪಿ
// ಎಂಟು ಡಾಟ್ ಎರಡು ಆವೃತ್ತಿ.
std::optional<std::pair<size_t, std::string>> php_version(std::u32string_view chars, size_t start) {
    const std::optional<common::TwoPartVersion> version =
        common::php_version_at(chars, start, {U"ಆವೃತ್ತಿ", U"ವರ್ಷನ್", U"ಆವೃತ್ತಿಯ"});
    if (!version) {
        return std::nullopt;
    }
    const std::optional<std::string> first = graph_utils::cardinal(std::to_string(version->major));
    const std::optional<std::string> second = graph_utils::cardinal(std::to_string(version->minor));
    if (!first || !second) {
        return std::nullopt;
    }
    return std::make_pair(version->end, other::name(*other::letters("PHP") + " " + *first + " ಡಾಟ್ " + *second));
}

// A score written with a colon, 2:1, or with a hyphen before its margin, 3-1 ಅಂತರದಿಂದ: the two
// numbers one after the other, ಎರಡು ಒಂದು.
std::optional<std::pair<size_t, std::string>> colon_score(std::u32string_view chars, size_t start) {
    std::optional<common::ColonScore> score = common::colon_score(chars, start);
    if (!score) {
        score = common::listed_set_score(chars, start);
    }
    if (!score) {
        score = common::hyphen_score(chars, start, {U"ಅಂತರದಿಂದ", U"ಅಂತರದಲ್ಲಿ", U"ಅಂತರ"});
    }
    // A ratio beside its word, 1:10 ಅನುಪಾತದಲ್ಲಿ, reads as a score does, no clock time.
    if (!score) {
        if (const auto r = common::named_ratio(chars, start, {U"ಅನುಪಾತ", U"ರೇಶಿಯೋ", U"ಮಿಶ್ರಣ"})) {
            score = common::ColonScore{std::stoull(text::encode_utf8(r->left)),
                                       std::stoull(text::encode_utf8(r->right)), r->end};
        }
    }
    const std::optional<std::string> first = score ? graph_utils::cardinal(std::to_string(score->first)) : std::nullopt;
    const std::optional<std::string> second =
        first ? graph_utils::cardinal(std::to_string(score->second)) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    return std::make_pair(score->end, other::name(*first + " " + *second));
}

// A count in thousands written short before a word that counts, 10K ಫಾಲೋವರ್ಸ್: ಹತ್ತು
// ಸಾವಿರ, no kelvins.
std::optional<std::pair<size_t, std::string>> thousands_count(std::u32string_view chars, size_t start) {
    const std::optional<common::ThousandsCount> count =
        common::thousands_count(chars, start,
                                {U"ಲೈಕ", U"ಫಾಲೋವರ", U"ಫಾಲೋಯರ", U"ವ್ಯೂ", U"ವೀಕ್ಷಣೆ", U"ಸಬ್‌ಸ್ಕ್ರೈಬ",
                                 U"ಸಬ್ಸ್ಕ್ರೈಬ", U"ಅಭಿಮಾನಿ", U"ಕಾಮೆಂಟ", U"ಶೇರ", U"ಡೌನ್‌ಲೋಡ", U"ಡೌನ್ಲೋಡ",
                                 U"ಬಳಕೆದಾರ", U"ಹೆಜ್ಜೆ", U"ಸದಸ್ಯ", U"ಮತ", U"ಜನ", U"ಅನುಯಾಯಿ", U"ಚಂದಾದಾರ"});
    const std::optional<std::string> words = count ? graph_utils::cardinal(count->digits) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(count->end, other::name(*words));
}

// A count, whole or decimal, with a unit's abbreviation glued to it, 5ಕಿ.ಮೀ: ಐದು ಕಿಲೋಮೀಟರ್.
// A full stop after the unit is left to the punctuation, as after the unit standing apart.
std::optional<std::pair<size_t, std::string>> glued_unit(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view UNITS[] = {U"ಕಿ.ಮೀ", U"ಕಿಮೀ", U"ಚ.ಕಿ.ಮೀ", U"ಸೆಂ.ಮೀ", U"ಮಿ.ಮೀ",
                                                    U"ಮೀ",    U"ಕಿ.ಗ್ರಾಂ", U"ಮಿ.ಲೀ"};
    const auto digits_from = [chars](size_t at) {
        while (at < chars.size() && is_digit(chars[at])) {
            ++at;
        }
        return at;
    };
    const size_t point = digits_from(start);
    const bool decimal = point + 1 < chars.size() && chars[point] == '.' && is_digit(chars[point + 1]);
    const size_t digits = decimal ? digits_from(point + 1) : point;
    for (const std::u32string_view unit : UNITS) {
        const size_t end = digits + unit.size();
        if (chars.substr(digits, unit.size()) != unit || (end < chars.size() && !boundary(chars[end]))) {
            continue;
        }
        std::optional<std::string> count = graph_utils::cardinal(text::encode_utf8(chars.substr(start, point - start)));
        const std::optional<std::string> fraction =
            decimal ? graph_utils::digitwise(text::encode_utf8(chars.substr(point + 1, digits - point - 1))) : "";
        const std::optional<std::string_view> reading = other::abbreviation_reading(text::encode_utf8(unit));
        if (!count || !fraction || !reading) {
            return std::nullopt;
        }
        if (decimal) {
            *count += " ದಶಮಾಂಶ " + *fraction;
        }
        return std::make_pair(end, other::name(*count + " " + std::string(*reading)));
    }
    return std::nullopt;
}

// A postal code after a place name and a dash or after ಪಿನ್ ಕೋಡ್, ಬೆಂಗಳೂರು - 560 001, or after
// a blank in an address: digit by digit, ಐದು ಆರು ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ ಒಂದು.
std::optional<std::pair<size_t, std::string>> pin_code(std::u32string_view chars, size_t start) {
    const auto pin =
        common::pin_code(chars, start, {U"ಪಿನ್ ಕೋಡ್", U"ಪಿನ್‌ಕೋಡ್", U"ಪಿನ್ಕೋಡ್", U"PIN"}, {U"ವಿಳಾಸ"});
    const std::optional<std::string> words = pin ? graph_utils::digitwise(pin->second) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(pin->first, other::name(*words));
}

// A roll, a registration, an application, a policy, an account, a customer, a reference or an invoice number, five
// digits or more after its word: its digits one by one.
std::optional<std::pair<size_t, std::string>> id_number(std::u32string_view chars, size_t start) {
    const auto n = common::id_digits_after_sign(
        chars, start, {U"ರೋಲ್ ನಂಬರ್",    U"ರೋಲ್ ನಂ.",       U"ನೋಂದಣಿ ಸಂಖ್ಯೆ",
                       U"ನೋಂದಣಿ ನಂ.",   U"ರಿಜಿಸ್ಟ್ರೇಷನ್ ನಂಬರ್", U"ಅರ್ಜಿ ಸಂಖ್ಯೆ",
                       U"ಅರ್ಜಿ ನಂಬರ್",    U"ಪಾಲಿಸಿ ಸಂಖ್ಯೆ",     U"ಪಾಲಿಸಿ ಸಂಖ್ಯೆ:",
                       U"ಪಾಲಿಸಿ ನಂಬರ್",   U"ಪಾಲಿಸಿ ನಂ.",      U"ಖಾತೆ ಸಂಖ್ಯೆ",
                       U"ಖಾತೆ ಸಂಖ್ಯೆ:",   U"ಖಾತೆ ನಂ.",       U"ಗ್ರಾಹಕ ಸಂಖ್ಯೆ",
                       U"ಗ್ರಾಹಕ ಸಂಖ್ಯೆ:", U"ಗ್ರಾಹಕ ನಂ.",     U"ಉಲ್ಲೇಖ ಸಂಖ್ಯೆ",
                       U"ರೆಫರೆನ್ಸ್ ಸಂಖ್ಯೆ",  U"ರೆಫರೆನ್ಸ್ ನಂಬರ್",    U"ಇನ್‌ವಾಯ್ಸ್ ಸಂಖ್ಯೆ",
                       U"ಬಿಲ್ ಸಂಖ್ಯೆ",     U"ಟ್ರ್ಯಾಕಿಂಗ್ ಸಂಖ್ಯೆ",  U"ವಹಿವಾಟು ಸಂಖ್ಯೆ"},
        {U""}, 0x0CE6);
    if (!n) {
        return std::nullopt;
    }
    return std::make_pair(n->end,
                          other::name(*graph_utils::digitwise(text::encode_utf8(chars.substr(start, n->end - start)))));
}

// A train's number after its word, ರೈಲು ಸಂಖ್ಯೆ 12727: its digits one by one.
std::optional<std::pair<size_t, std::string>> train_number(std::u32string_view chars, size_t start) {
    const size_t end = common::train_number_end(
        chars, start, {U"ರೈಲು", U"ರೈಲು ನಂ.", U"ರೈಲು ಸಂಖ್ಯೆ", U"ಎಕ್ಸ್‌ಪ್ರೆಸ್", U"ಎಕ್ಸ್ಪ್ರೆಸ್"}, 0x0CE6);
    if (end == start) {
        return std::nullopt;
    }
    return std::make_pair(end,
                          other::name(*graph_utils::digitwise(text::encode_utf8(chars.substr(start, end - start)))));
}

// A bar code, a booking's PNR or an air waybill after its name, EAN 8901234567890 or GTIN:
// 04012345: its digits one by one.
std::optional<std::pair<size_t, std::string>> bar_code(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view NAMES[] = {U"EAN", U"GTIN", U"UPC", U"PNR", U"AWB"};
    size_t e = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    e = e > 0 && chars[e - 1] == ':' ? e - 1 : e;
    const bool named = std::any_of(std::begin(NAMES), std::end(NAMES), [&](std::u32string_view name) {
        return e >= name.size() && chars.substr(e - name.size(), name.size()) == name &&
               (e == name.size() || !common::is_ascii_letter(chars[e - name.size() - 1]));
    });
    size_t end = start;
    while (end < chars.size() && common::is_ascii_digit(chars[end])) {
        ++end;
    }
    const std::optional<std::string> digits =
        named && end - start >= 8 && end - start <= 14 && (end == chars.size() || boundary(chars[end]))
            ? graph_utils::digitwise(text::encode_utf8(chars.substr(start, end - start)))
            : std::nullopt;
    if (!digits) {
        return std::nullopt;
    }
    return std::make_pair(end, other::name(*digits));
}

// A season and an episode written short, S01E05: ಸೀಸನ್ ಒಂದು ಎಪಿಸೋಡ್ ಐದು. Where they end and
// their tag.
std::optional<std::pair<size_t, std::string>> season_episode(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::season_episode(chars, start);
    const std::optional<std::string> season = shape ? graph_utils::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> episode = season ? graph_utils::cardinal(shape->second) : std::nullopt;
    if (!episode) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, other::name("ಸೀಸನ್ " + *season + " ಎಪಿಸೋಡ್ " + *episode));
}

// Chapter and verse after a book of the Bible, ಯೋಹಾನ 3:16, are no clock time: ಮೂರನೇ ಅಧ್ಯಾಯ
// ಹದಿನಾರನೇ ವಚನ. Where they end and their tag.
std::optional<std::pair<size_t, std::string>> after_book(std::u32string_view chars, size_t start) {
    const std::optional<common::ChapterVerse> found =
        common::chapter_verse(chars, start,
                              {U"ಆದಿಕಾಂಡ", U"ವಿಮೋಚನಕಾಂಡ", U"ಯಾಜಕಕಾಂಡ", U"ಅರಣ್ಯಕಾಂಡ", U"ಧರ್ಮೋಪದೇಶಕಾಂಡ", U"ಯೆಹೋಶುವ",
                               U"ಕೀರ್ತನೆ", U"ಕೀರ್ತನೆಗಳು", U"ಜ್ಞಾನೋಕ್ತಿ", U"ಪ್ರಸಂಗಿ", U"ಯೆಶಾಯ", U"ಯೆರೆಮೀಯ", U"ಯೆಹೆಜ್ಕೇಲ",
                               U"ದಾನಿಯೇಲ", U"ಮತ್ತಾಯ", U"ಮಾರ್ಕ", U"ಲೂಕ", U"ಯೋಹಾನ", U"ಅಪೊಸ್ತಲರ ಕೃತ್ಯಗಳು", U"ರೋಮಾ",
                               U"ಕೊರಿಂಥದವರಿಗೆ", U"ಗಲಾತ್ಯದವರಿಗೆ", U"ಎಫೆಸದವರಿಗೆ", U"ಫಿಲಿಪ್ಪಿಯವರಿಗೆ", U"ಫಿಲಿಪ್ಪಿಯರಿಗೆ",
                               U"ಕೊಲೊಸ್ಸೆಯವರಿಗೆ", U"ಥೆಸಲೋನಿಕದವರಿಗೆ", U"ತಿಮೊಥೆಯನಿಗೆ", U"ಇಬ್ರಿಯರಿಗೆ", U"ಯಾಕೋಬ", U"ಪೇತ್ರ",
                               U"ಪ್ರಕಟನೆ"},
                              U'\u0CE6');
    const std::optional<std::string> chapter = found ? graph_utils::ordinal_num(found->chapter) : std::nullopt;
    const std::optional<std::string> verse = chapter ? graph_utils::ordinal_num(found->verse) : std::nullopt;
    if (!verse) {
        return std::nullopt;
    }
    // A range of verses, 1:1-3: from the first verse to the last.
    const std::optional<std::pair<uint64_t, size_t>> last =
        common::last_verse(chars, found->end, found->verse, U'\u0CE6');
    const std::optional<std::string> to = last ? graph_utils::ordinal_num(last->first) : std::nullopt;
    if (to) {
        return std::make_pair(last->second, other::name(*chapter + " ಅಧ್ಯಾಯ " + *verse + " ವಚನದಿಂದ " + *to + " ವಚನದವರೆಗೆ"));
    }
    return std::make_pair(found->end, other::name(*chapter + " ಅಧ್ಯಾಯ " + *verse + " ವಚನ"));
}

std::string clock_tag(std::u32string_view span, int32_t id, bool hour_word) {
    const size_t a = span.find(':');
    const size_t b = span.find(':', a + 1);
    const std::u32string_view h = span.substr(0, a);
    const std::u32string_view m = span.substr(a + 1, b == std::u32string_view::npos ? b : b - a - 1);
    const auto field = [](std::u32string_view part, unsigned max) {
        const std::optional<std::string> words = datetime::clock_field(part, max);
        if (!words) {
            fatal("recognized clock");
        }
        return *words;
    };
    const bool on_the_hour = b == std::u32string_view::npos && (m == U"00" || m == U"\u0CE6\u0CE6");
    if (hour_word && b == std::u32string_view::npos) {
        return other::name(on_the_hour ? field(h, 24) : field(h, 24) + " " + field(m, 59));
    }
    std::string tag;
    common::TagWriter w(tag, "time");
    w.field("hours", field(h, 24));
    if (!on_the_hour || id == ON_THE_HOUR_ID) {
        w.field("minutes", field(m, 59));
    }
    if (b != std::u32string_view::npos) {
        w.field("seconds", field(span.substr(b + 1), 59));
    }
    w.close();
    return tag;
}

std::string number_tag(std::u32string_view span) {
    std::string tag;
    common::TagWriter w(tag, "cardinal");
    if (span[0] == '-' || span[0] == U'−') {
        w.field("negative", "true");
        span.remove_prefix(1);
    }
    const std::string digits = text::encode_utf8(span);
    const bool zero_led = span.size() >= 2 && graph_utils::digit_value(span[0]) == 0;
    w.field("integer", zero_led ? *graph_utils::digitwise(digits) : *graph_utils::cardinal(digits));
    w.close();
    return tag;
}

}  // namespace

bool boundary(char32_t c) {
    if (c < 128) {
        return c == '\t' || c == '\n' || c == '\r' || c == ' ' ||
               (c > ' ' && c < 127 && c != '$' && !common::is_ascii_letter(c) && !common::is_ascii_digit(c));
    }
    if (c >= 0x0C80 && c <= 0x0CFF) {
        return c == 0x0C84;
    }
    if (c == 0xA0) {
        return true;
    }
    return static_cast<const Kn &>(grammar()).punctuation().is_mark(c);
}

void Classify::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start > 0 && !boundary(chars[start - 1])) {
        return;
    }
    const char32_t c0 = chars[start];
    // "ಮೊ." before a number is the mobile's, not "and so on" (ಮೊ. 9876543210, ಮೊ. ನಂ. 98...).
    constexpr std::u32string_view MOBILE = U"ಮೊ.";
    constexpr std::u32string_view NUMBER_MARK = U"ನಂ.";
    const size_t after = start + MOBILE.size() + 1;
    if (chars.substr(start, MOBILE.size()) == MOBILE && after < chars.size() && chars[after - 1] == ' ' &&
        (is_digit(chars[after]) || chars.substr(after, NUMBER_MARK.size()) == NUMBER_MARK)) {
        push(out, start + MOBILE.size(), MOBILE_WEIGHT, NUMBER_ID, other::name("ಮೊಬೈಲ್"));
    }
    if (const std::optional<size_t> ending = detached_ending(chars, start)) {
        push(out, *ending, NUMBER_WEIGHT, NUMBER_ID,
             name_tag(std::string(common::ENDING_MARK) + text::encode_utf8(chars.substr(start, *ending - start))));
    }
    if ((is_kannada_letter(c0) || is_joiner(c0)) && kannada_word(chars, start, out)) {
        return;
    }
    if (is_digit(c0)) {
        if (std::optional<std::pair<size_t, std::string>> c = dotted_clock(chars, start)) {
            push(out, c->first, NUMBER_WEIGHT - 1, NUMBER_ID, std::move(c->second));
        } else if (std::optional<std::pair<size_t, std::string>> d = after_day_part(chars, start)) {
            push(out, d->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(d->second));
        } else if (std::optional<std::pair<size_t, std::string>> v = after_book(chars, start)) {
            push(out, v->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(v->second));
        } else if (std::optional<std::pair<size_t, std::string>> t = hours_minutes(chars, start)) {
            push(out, t->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(t->second));
        } else if (std::optional<std::pair<size_t, std::string>> m = decimal_millions(chars, start)) {
            push(out, m->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(m->second));
        } else if (std::optional<std::pair<size_t, std::string>> k = thousands_count(chars, start)) {
            push(out, k->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(k->second));
        } else if (std::optional<std::pair<size_t, std::string>> c = cricket_score(chars, start)) {
            push(out, c->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(c->second));
        } else if (std::optional<std::pair<size_t, std::string>> m = map_scale(chars, start)) {
            push(out, m->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(m->second));
        } else if (std::optional<std::pair<size_t, std::string>> s = colon_score(chars, start)) {
            push(out, s->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(s->second));
        } else if (std::optional<std::pair<size_t, std::string>> r = race_time(chars, start)) {
            push(out, r->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(r->second));
        } else if (std::optional<std::pair<size_t, std::string>> h = feet_inches(chars, start)) {
            push(out, h->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(h->second));
        } else if (std::optional<std::pair<size_t, std::string>> x = dimensions(chars, start)) {
            push(out, x->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(x->second));
        } else if (std::optional<std::pair<size_t, std::string>> p = times_count(chars, start)) {
            push(out, p->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(p->second));
        } else if (std::optional<std::pair<size_t, std::string>> o = one_person(chars, start)) {
            push(out, o->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(o->second));
        } else if (std::optional<std::pair<size_t, std::string>> y = tyre_size(chars, start)) {
            push(out, y->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(y->second));
        } else if (std::optional<std::pair<size_t, std::string>> i = tyre_load_index(chars, start)) {
            push(out, i->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(i->second));
        } else if (std::optional<std::pair<size_t, std::string>> l = numbered_letter(chars, start)) {
            push(out, l->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(l->second));
        } else if (std::optional<std::pair<size_t, std::string>> n = numbered_slash(chars, start)) {
            push(out, n->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(n->second));
        } else if (std::optional<std::pair<size_t, std::string>> u = glued_unit(chars, start)) {
            push(out, u->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(u->second));
        } else if (std::optional<std::pair<size_t, std::string>> b = bar_code(chars, start)) {
            push(out, b->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(b->second));
        } else if (std::optional<std::pair<size_t, std::string>> p = pin_code(chars, start)) {
            push(out, p->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(p->second));
        } else if (std::optional<std::pair<size_t, std::string>> t = train_number(chars, start)) {
            push(out, t->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(t->second));
        } else if (std::optional<std::pair<size_t, std::string>> d = id_number(chars, start)) {
            push(out, d->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(d->second));
        }
    }
    if (std::optional<std::pair<size_t, std::string>> e = season_episode(chars, start)) {
        push(out, e->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(e->second));
    }
    if (std::optional<std::pair<size_t, std::string>> f = fiscal_year(chars, start)) {
        push(out, f->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(f->second));
    }
    // A minus sign between numbers, 5 − 3: ಐದು ಕಳೆ ಮೂರು.
    if (common::minus_between_numbers(chars, start, 0x0CE6)) {
        push(out, start + 1, DAY_PART_TIME_WEIGHT, NUMBER_ID, other::name("ಕಳೆ"));
    }
    if (c0 == 'P') {
        if (std::optional<std::pair<size_t, std::string>> p = php_version(chars, start)) {
            push(out, p->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(p->second));
        }
    }
    if (c0 == '0') {
        if (std::optional<std::pair<size_t, std::string>> h = hex_literal(chars, start)) {
            push(out, h->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(h->second));
        }
    }
    if (std::optional<std::pair<size_t, std::string>> t =
            c0 == '6' || c0 == '7' ? tiebreak_set(chars, start) : std::nullopt) {
        push(out, t->first, DAY_PART_TIME_WEIGHT, NUMBER_ID, std::move(t->second));
    }
    if (c0 == 'I' || c0 == 'V' || c0 == 'X') {
        if (std::optional<other::Regnal> r = other::regnal(chars, start)) {
            push(out, r->end, NUMBER_WEIGHT, NUMBER_ID, std::move(r->tag));
        }
    }
    grow(chars, start, out);
    verbatim_spans(chars, start, out);
}

void Classify::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    if (candidate.text == other::DEFERRED_RUNS) {
        candidate.text = other::runs_tag(text::encode_utf8(span));
        return;
    }
    if (candidate.text == datetime::DEFERRED_DAY_FIRST || candidate.text == datetime::DEFERRED_YEAR_FIRST) {
        candidate.text = datetime::numeric_date_tag(text::encode_utf8(span), candidate.text);
        return;
    }
    if (candidate.text == numeric::DEFERRED_DECIMAL) {
        candidate.text = numeric::decimal_token(text::encode_utf8(span));
        return;
    }
    if (candidate.text == other::DEFERRED_VERSION) {
        candidate.text = other::version_tag(text::encode_utf8(span));
        return;
    }
    if (!candidate.text.empty()) {
        return;
    }
    if (candidate.id == VERBATIM_ID) {
        candidate.text = "name: \"";
        common::append_chars(candidate.text, span);
        candidate.text.push_back('"');
    } else if (span.find(':') != std::u32string_view::npos) {
        candidate.text = clock_tag(span, candidate.id, hour_word_follows(chars, candidate.end));
    } else {
        candidate.text = number_tag(span);
    }
}

KnPunctuation::KnPunctuation() : marks_(common::DEFAULT_MARKS, {}, PUNCT_WEIGHT) {}

void KnPunctuation::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    // A plus sign after a number that ends there is said: 18+, 50+ ಜನ.
    if (chars[start] == '+' && start > 0 && is_digit(chars[start - 1]) &&
        (start + 1 == chars.size() || !common::is_alphanumeric(chars[start + 1]))) {
        out.push_back({name_tag("ಪ್ಲಸ್"), start + 1, PUNCT_WEIGHT, 0});
        return;
    }
    const size_t first = out.size();
    marks_.candidates(chars, start, out);
    // chars[start, clean) holds no word sign; the runs come shortest first, so the scan
    // for the sign goes once over the longest run.
    size_t clean = start;
    const auto drop = [&](const lattice::Candidate & c) {
        if (c.end - start <= 1 || (chars[start] == '<' && chars[c.end - 1] == '>')) {
            return false;
        }
        while (clean < c.end && !contains(WORD_SIGNS, chars[clean])) {
            ++clean;
        }
        return clean < c.end;
    };
    out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), drop), out.end());
}

void KnPunctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    marks_.materialize(chars, start, candidate);
}

namespace {

constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;
constexpr int64_t SLASH_WEIGHT = 1000000;

// "5 ≠ 3": ಐದು ಮೂರಕ್ಕೆ ಸಮವಲ್ಲ. The dative takes the place of a final u (ಮೂರಕ್ಕೆ), follows a
// final a (ಸಾವಿರಕ್ಕೆ) and is ಗೆ after any other ending (ಕೋಟಿಗೆ, ಸೊನ್ನೆಗೆ) and after a letter's
// name (ಯುಗೆ, ಎಕ್ಸ್ಗೆ).
std::string not_equal_words(std::string_view first, std::string_view second) {
    const char32_t last = common::last_char(second);
    const bool a = last >= U'ಕ' && last <= U'ಹ';
    std::string dative(second);
    if (common::ends_with(dative, "ು") && !common::ends_with(dative, "ಯು")) {
        dative.replace(dative.size() - std::string_view("ು").size(), std::string_view::npos, "ಕ್ಕೆ");
    } else if (a) {
        dative += "ಕ್ಕೆ";
    } else {
        dative += "ಗೆ";
    }
    return std::string(first) + " " + dative + " ಸಮವಲ್ಲ";
}

// The letters of a formula's term by their names ("mc" ಎಮ್ ಸಿ).
std::string formula_letters(std::string_view term) {
    return other::letters(term).value_or(std::string(term));
}

// A race time with its fraction of a second, 1:23,45: ಒಂದು ನಿಮಿಷ ಇಪ್ಪತ್ತಮೂರು ದಶಮಾಂಶ ನಾಲ್ಕು ಐದು
// ಸೆಕೆಂಡ್.
std::string race_words(const common::TimedRace & race) {
    const std::string minutes = race.minutes == "0" ? "" : *graph_utils::cardinal(race.minutes) + " ನಿಮಿಷ ";
    return minutes + *graph_utils::cardinal(race.seconds) + " ದಶಮಾಂಶ " + *graph_utils::digitwise(race.fraction) +
           " ಸೆಕೆಂಡ್";
}

// A race time of hours with its fraction of a second, 1:02:03.4: ಒಂದು ಗಂಟೆ ಎರಡು ನಿಮಿಷ ಮೂರು
// ದಶಮಾಂಶ ನಾಲ್ಕು ಸೆಕೆಂಡ್.
std::string hours_race_words(const common::HoursRace & race) {
    return *graph_utils::cardinal(race.hours) + " ಗಂಟೆ " + race_words(race.rest);
}

// "ಶೇ.10" as "ಶೇ. 10"; nothing when the text holds no such mark.
std::optional<std::u32string> percent_marks_apart(std::u32string_view chars) {
    constexpr std::u32string_view PERCENT_MARK = U"ಶೇ.";
    std::u32string out;
    size_t copied = 0;
    for (size_t at = chars.find(PERCENT_MARK); at != std::u32string_view::npos; at = chars.find(PERCENT_MARK, at + 1)) {
        const size_t after = at + PERCENT_MARK.size();
        if ((at == 0 || !is_kannada_letter(chars[at - 1])) && is_digit(common::char_at(chars, after))) {
            out.append(chars.substr(copied, after - copied));
            out.push_back(' ');
            copied = after;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// "24°C ರಿಂದ" as "24°Cರಿಂದ", "5% ಕ್ಕೆ" as "5%ಕ್ಕೆ": a temperature's or a percentage's case ending
// written apart joins it; nothing when the text holds none.
std::optional<std::u32string> temperature_endings_glued(std::u32string_view chars) {
    std::u32string out;
    size_t copied = 0;
    for (size_t at = chars.find_first_of(U"°%"); at != std::u32string_view::npos;
         at = chars.find_first_of(U"°%", at + 1)) {
        if (chars[at] == '%') {
            if (at > 0 && is_digit(chars[at - 1]) && common::char_at(chars, at + 1) == ' ' &&
                case_ending(chars, at + 2)) {
                out.append(chars.substr(copied, at + 1 - copied));
                copied = at + 2;
            }
            continue;
        }
        const size_t word = at + 3;
        size_t end = word;
        while (end < chars.size() && is_kannada_letter(chars[end])) {
            ++end;
        }
        if (at > 0 && is_digit(chars[at - 1]) &&
            (common::char_at(chars, at + 1) == 'C' || common::char_at(chars, at + 1) == 'F') &&
            common::char_at(chars, at + 2) == ' ' && end > word &&
            !common::is_alphanumeric(common::char_at(chars, end)) &&
            amount::temperature_ending(text::encode_utf8(chars.substr(word, end - word)))) {
            out.append(chars.substr(copied, at + 2 - copied));
            copied = word;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// A rate's unit after a power of ten ("3.0 × 10⁸ m/s", "10^8 ಮೀ/ಸೆ"): its per word goes before
// the product and its unit's name after it (ಸೆಕೆಂಡಿಗೆ 3.0 × 10⁸ ಮೀಟರ್), and a spaced "x" before
// the ten is a times sign.
std::optional<std::u32string> rates_after_powers(std::u32string_view chars) {
    static const auto RATES = [] {
        std::vector<std::pair<std::u32string, std::pair<std::u32string, std::u32string>>> rows;
        for (const std::vector<std::string> & row : common::tab_rows("kn-rate-units.tsv")) {
            if (row.size() >= 3) {
                rows.push_back({text::decode_utf8(row[0]), {text::decode_utf8(row[1]), text::decode_utf8(row[2])}});
            }
        }
        return rows;
    }();
    constexpr size_t MOST = 12;
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 3 < chars.size(); ++pos) {
        if (chars[pos] != '1' || chars[pos + 1] != '0' || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
            continue;
        }
        // The power raised, or said as the text's words for a caret write it ("10 ಘಾತ 8").
        const std::optional<common::RaisedExponent> raised = common::raised_exponent(chars, pos + 2);
        size_t power_end = raised ? raised->end : pos;
        if (!raised && common::starts_with(chars, pos + 2, U" ಘಾತ ")) {
            const size_t digits = pos + 7 + (common::char_at(chars, pos + 7) == '-' ? 1 : 0);
            const size_t digits_end = common::digit_run_end(chars, digits);
            power_end = digits_end > digits && digits_end - digits <= 3 ? digits_end : pos;
        }
        if (power_end == pos || common::char_at(chars, power_end) != ' ') {
            continue;
        }
        const size_t unit = power_end + 1;
        size_t end = unit;
        while (end < chars.size() && end - unit < MOST && chars[end] != ' ') {
            ++end;
        }
        const auto rate_of = [&](size_t stop) {
            const std::u32string_view key = chars.substr(unit, stop - unit);
            return std::find_if(RATES.begin(), RATES.end(), [&](const auto & r) { return r.first == key; });
        };
        auto rate = rate_of(end);
        // A full stop or a comma after a unit ends the sentence or the clause (m/s.).
        if (rate == RATES.end() && end > unit + 1 && (chars[end - 1] == '.' || chars[end - 1] == ',')) {
            rate = rate_of(--end);
        }
        if (rate == RATES.end()) {
            continue;
        }
        size_t start = pos;
        size_t sign = pos;
        if (pos >= 4 && chars[pos - 1] == ' ' && (chars[pos - 2] == 'x' || chars[pos - 2] == U'×') &&
            chars[pos - 3] == ' ') {
            sign = pos - 2;
        } else if (pos >= 2 && chars[pos - 1] == U'×') {
            sign = pos - 1;
        }
        if (sign < pos) {
            size_t n = chars[sign - 1] == ' ' ? sign - 1 : sign;
            const size_t number_end = n;
            while (n > 0 && number_end - n < MOST &&
                   (common::is_ascii_digit(chars[n - 1]) ||
                    (chars[n - 1] == '.' && n >= 2 && common::is_ascii_digit(chars[n - 2])))) {
                --n;
            }
            if (n < number_end && (n == 0 || !common::is_alphanumeric(chars[n - 1])) && n >= copied) {
                start = n;
            } else {
                sign = pos;
            }
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied)).append(rate->second.second).append(U" ");
        if (sign < pos) {
            out->append(chars.substr(start, sign - start)).append(U"×");
            out->append(chars.substr(sign + 1, unit - sign - 1));
        } else {
            out->append(chars.substr(pos, unit - pos));
        }
        out->append(rate->second.first);
        copied = end;
        pos = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The months as a date reads them, and with the ending of where a span starts.
constexpr std::array<std::u32string_view, 12> KN_MONTHS = {
    U"ಜನವರಿ", U"ಫೆಬ್ರವರಿ", U"ಮಾರ್ಚ್", U"ಏಪ್ರಿಲ್", U"ಮೇ", U"ಜೂನ್", U"ಜುಲೈ", U"ಆಗಸ್ಟ್", U"ಸೆಪ್ಟೆಂಬರ್", U"ಅಕ್ಟೋಬರ್", U"ನವೆಂಬರ್", U"ಡಿಸೆಂಬರ್",
};
constexpr std::array<std::u32string_view, 12> KN_FROM_MONTHS = {
    U"ಜನವರಿಯಿಂದ",
    U"ಫೆಬ್ರವರಿಯಿಂದ",
    U"ಮಾರ್ಚ್‌ನಿಂದ",
    U"ಏಪ್ರಿಲ್‌ನಿಂದ",
    U"ಮೇಯಿಂದ",
    U"ಜೂನ್‌ನಿಂದ",
    U"ಜುಲೈನಿಂದ",
    U"ಆಗಸ್ಟ್‌ನಿಂದ",
    U"ಸೆಪ್ಟೆಂಬರ್‌ನಿಂದ",
    U"ಅಕ್ಟೋಬರ್‌ನಿಂದ",
    U"ನವೆಂಬರ್‌ನಿಂದ",
    U"ಡಿಸೆಂಬರ್‌ನಿಂದ",
};

constexpr std::array<std::string_view, 10> IBAN_DIGITS = {"ಸೊನ್ನೆ", "ಒಂದು", "ಎರಡು", "ಮೂರು", "ನಾಲ್ಕು",
                                                          "ಐದು",  "ಆರು",  "ಏಳು",  "ಎಂಟು", "ಒಂಬತ್ತು"};

// The name of an IBAN's capital.
std::string_view iban_letter(char32_t capital) {
    static const std::array<std::string, 26> NAMES = [] {
        std::array<std::string, 26> names;
        for (char c = 'A'; c <= 'Z'; ++c) {
            names[c - 'A'] = other::letters(std::string(1, c)).value_or(std::string(1, c));
        }
        return names;
    }();
    return NAMES[capital - 'A'];
}

}  // namespace

Kn::Kn()
    : not_equal_(graph_utils::cardinal, not_equal_words, NOT_EQUAL_WEIGHT, other::letters),
      slash_(U'/', "ಭಾಗಿಸು", SLASH_WEIGHT, U"ಸಮ"),
      equals_(U'=', "ಸಮ", SLASH_WEIGHT, {}, true),
      formula_({"ಸಮ", "ವರ್ಗ", "ಘನ", formula_letters}, SLASH_WEIGHT),
      race_comma_(race_words, SLASH_WEIGHT),
      race_point_(race_words, SLASH_WEIGHT, false, nullptr, std::u32string_view(), U'.'),
      race_hours_(hours_race_words, SLASH_WEIGHT, U'.'),
      race_thousandths_(race_words, SLASH_WEIGHT),
      ibans_(IBAN_DIGITS, graph_utils::cardinal, U"", 0, SLASH_WEIGHT, iban_letter),
      classifiers_{&classify_,   &not_equal_,  &slash_,      &equals_,           &formula_,
                   &race_comma_, &race_point_, &race_hours_, &race_thousandths_, &ibans_} {}

std::optional<std::string> Kn::verbalize(const tag::FieldList & fields) const {
    return verbalize::token(fields);
}

// A postal code in an address stands apart from its place, ವಿಳಾಸ: ಬೆಂಗಳೂರು-560001; a part of the
// day is said once, ಸಂಜೆ 5 PM as ಸಂಜೆ 5:00; ₹5 crore is read as ₹5 ಕೋಟಿ and 500/- as ₹500; a size
// of three numbers is read with ಬೈ (120 x 60 x 75 ಸೆಂ.ಮೀ.); a dash between two months is a pause
// (ಫೆಬ್ರವರಿ–ಮಾರ್ಚ್‌ನಲ್ಲಿ); a spaced times sign between two measures is ಬೈ (2.4 m × 1.2
// m).
namespace {

// The Greek letters alpha to omega by their names, for a formula's symbols.
constexpr std::array<std::u32string_view, 24> GREEK_NAMES = {
    U"ಆಲ್ಫಾ",  U"ಬೀಟಾ", U"ಗಾಮಾ",    U"ಡೆಲ್ಟಾ",   U"ಎಪ್ಸಿಲಾನ್", U"ಜೀಟಾ", U"ಈಟಾ",    U"ಥೀಟಾ",
    U"ಅಯೋಟಾ", U"ಕಪ್ಪಾ", U"ಲ್ಯಾಂಬ್ಡಾ", U"ಮ್ಯೂ",    U"ನ್ಯೂ",    U"ಕ್ಸೈ",  U"ಓಮಿಕ್ರಾನ್", U"ಪೈ",
    U"ರೋ",    U"ಸಿಗ್ಮಾ", U"ಟಾವ್",     U"ಅಪ್ಸಿಲಾನ್", U"ಫೈ",     U"ಕೈ",   U"ಸೈ",     U"ಒಮೆಗಾ"};

// The digits' names, for a code read digit by digit.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"ಸೊನ್ನೆ", U"ಒಂದು", U"ಎರಡು", U"ಮೂರು", U"ನಾಲ್ಕು",
                                                             U"ಐದು",  U"ಆರು",  U"ಏಳು",  U"ಎಂಟು", U"ಒಂಬತ್ತು"};

// The text with each chord's symbol said as musicians say it ("Am/G", "F♯m").
std::optional<std::u32string> kn_chord_symbols(std::u32string_view chars) {
    static const common::ChordWords said = {{U"ಎ", U"ಬಿ", U"ಸಿ", U"ಡಿ", U"ಇ", U"ಎಫ್", U"ಜಿ"},
                                            U"ಶಾರ್ಪ್",
                                            U"ಫ್ಲ್ಯಾಟ್",
                                            U"ಮೇಜರ್",
                                            U"ಮೈನರ್",
                                            U"ಸೆವೆನ್ತ್",
                                            U"ಡಿಮಿನಿಶ್ಡ್",
                                            U"ಆಗ್ಮೆಂಟೆಡ್",
                                            U"ಸಸ್",
                                            U"ಟೂ",
                                            U"ಫೋರ್",
                                            U"ಫೈವ್",
                                            U"ಓವರ್"};
    return common::chord_symbols_named(chars, {U"ಕಾರ್ಡ್", U"chord", U"Chord"}, said);
}

}  // namespace

// Hours, minutes and seconds after one and after more, for a clock's parts said with their units.
constexpr common::ClockUnitWords CLOCK_UNITS{{U"ಗಂಟೆ", U"ನಿಮಿಷ", U"ಸೆಕೆಂಡ್"}, {U"ಗಂಟೆ", U"ನಿಮಿಷ", U"ಸೆಕೆಂಡ್"}};
constexpr common::ClockSpanWords CLOCK_SPAN{U"1 ಗಂಟೆ", U"ಗಂಟೆ", U"1 ನಿಮಿಷ", U"ನಿಮಿಷ", U"1 ಸೆಕೆಂಡ್", U"ಸೆಕೆಂಡ್"};

std::optional<std::u32string> Kn::pre_classify(std::u32string_view original) const {
    const std::optional<std::u32string> glued = common::endings_after_day_marks_glued(original, {U"ಕ್ಕೆ", U"ಗೆ", U"ರಿಂದ"});
    const std::u32string_view chars = glued ? std::u32string_view(*glued) : original;
    std::optional<std::u32string> out = common::day_part_for_marker(
        chars, {U"ಬೆಳಿಗ್ಗೆ", U"ಬೆಳಗ್ಗೆ", U"ಮಧ್ಯಾಹ್ನ", U"ಸಂಜೆ", U"ರಾತ್ರಿ"},
        [](unsigned hour, bool before_noon) { return datetime::day_period(before_noon, hour); });
    out = common::lakhs_per_annum(chars, std::move(out), U"ವರ್ಷಕ್ಕೆ", U"ಲಕ್ಷ");
    std::optional<std::u32string> rewritten = common::rewrite_in_turn(
        chars, std::move(out),
        {
            // "59+10 dB", "RST 599": a signal this much over S9 and a signal report.
            [](std::u32string_view c) {
                return common::signal_reports_as(c, {U"RST", U"RS"}, U"ಪ್ಲಸ್");
            },
            // "5.10a", "7a+": a climbing grade, its parts and its plus read.
            [](std::u32string_view c) {
                return common::sport_climbing_grades_as(c, {U"ಪ್ಲಸ್", nullptr, true});
            },
            [](std::u32string_view c) { return kn_chord_symbols(c); },
            [](std::u32string_view c) {
                return common::metronome_marks_as(c, {{U"♩", U"ಕ್ವಾರ್ಟರ್ ನೋಟ್"}, {U"♪", U"ಎಯ್ತ್ ನೋಟ್"}}, U"ಸಮ",
                                                  {false, false});
            },
            [](std::u32string_view c) {
                return common::locomotive_numbers_as(c, {U"BR", U"ಎಂಜಿನ್", U"ಲೋಕೋ"}, {U" ,", U"", U"", true},
                                                     common::locomotive_groups_apart(false));
            },
            [](std::u32string_view c) {
                return common::short_labels_before_numbers_named(c, {{U"Op.", U"ಓಪಸ್"}});
            },
            [](std::u32string_view c) { return common::lone_greek_letters_named(c, GREEK_NAMES); },
            [](std::u32string_view c) {
                return common::code_digits_after_words_named(c, {U"UN"}, DIGIT_NAMES, U"ಪಾಯಿಂಟ್", 4);
            },
            [](std::u32string_view c) {
                return common::time_signatures_said(c, {U"ತಾಳ", U"ಟೈಮ್", U"time"}, {U" ತಾಳ", U" ಟೈಮ್", U" time"},
                                                    common::time_signature_as(U" ಬೈ "));
            },
            [](std::u32string_view c) {
                return common::letter_size_pairs_apart(c,
                                                       {U"ಸೈಜ್", U"ಸೈಜು", U"ಅಳತೆ", U"ಗಾತ್ರ", U"ಗಾತ್ರದ", U"Size", U"size"},
                                                       common::SizeWordAt::either_side, U", ");
            },
            [](std::u32string_view c) {
                static const text::Table NO_UNITS = text::Table::from_pairs({});
                return common::units_after_powers(c, std::nullopt, NO_UNITS, U"ಕೂಲಂಬ್");
            },
            [](std::u32string_view c) {
                return common::calibres_named(c, {{U" Win.", U" ವಿಂಚೆಸ್ಟರ್"}, {U" Win", U" ವಿಂಚೆಸ್ಟರ್"}}, {},
                                              common::MakerPointKept::at_text_end);
            },
            [](std::u32string_view c) {
                return common::statistic_symbols_named(c, {}, U"ಸಮ", common::StatisticFreedoms::bracketed, true);
            },
            [](std::u32string_view c) {
                return common::hour_spans_before_units_as(c, {U"ಗಂಟೆ", U"ಗಂ", U"h"}, {U" ಗಂಟೆ", U" ", U" ನಿಮಿಷ"}, U".,:/",
                                                          false, false);
            },
            // Odds before a large count's word, ahead of the steps that join the count to its word.
            [](std::u32string_view c) {
                return common::odds_colons_before_scales_as(c, {U"ಮಿಲಿಯನ್", U"ಬಿಲಿಯನ್", U"ಕೋಟಿ", U"ಲಕ್ಷ"}, U"ಅನುಪಾತ");
            },
            // "1920 × 1080" is a screen, "80 kg × 5" a lift done five times, "USB-C 3.2" a version.
            [](std::u32string_view c) { return common::spaced_screen_sizes_by(c, U"ಬೈ"); },
            [](std::u32string_view c) { return common::lifted_weights_times_as(c, U"ಬಾರಿ"); },
            // "230 V / 16 A": two measures, each with its unit.
            [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
            // "RTX 4070 Ti": a graphics card's model in two pairs.
            [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
            // "1234 5678 9012": an Aadhaar number, digit by digit.
            [](std::u32string_view c) {
                return common::digit_groups_said(
                    c, {U"ಸೊನ್ನೆ", U"ಒಂದು", U"ಎರಡು", U"ಮೂರು", U"ನಾಲ್ಕು", U"ಐದು", U"ಆರು", U"ಏಳು", U"ಎಂಟು", U"ಒಂಬತ್ತು"},
                    true);
            },
            // "0044 20 7946 0958": an international number dialled with 00, digit by digit.
            [](std::u32string_view c) {
                return common::dialled_international_numbers_said(
                    c, {U"ಸೊನ್ನೆ", U"ಒಂದು", U"ಎರಡು", U"ಮೂರು", U"ನಾಲ್ಕು", U"ಐದು", U"ಆರು", U"ಏಳು", U"ಎಂಟು", U"ಒಂಬತ್ತು"}, U" ",
                    U"", U"", false, false);
            },
            [](std::u32string_view c) { return common::port_versions_pointed(c, U"ಪಾಯಿಂಟ್"); },
            // A build, a transponder's squawk and a dialled service code ("*121#") are codes.
            [](std::u32string_view c) {
                return common::build_numbers_after_words_pointed(
                    c, {U"Build", U"build", U"ಬ್ಲೂಟೂತ್", U"Bluetooth", U"ಬಿಲ್ಡ್", U"Patch", U"patch", U"ಪ್ಯಾಚ್"}, U"ಪಾಯಿಂಟ್");
            },
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(c, {U"squawk", U"ಸ್ಕ್ವಾಕ್"});
            },
            [](std::u32string_view c) { return common::service_codes_said(c, U"ಸ್ಟಾರ್", U"ಹ್ಯಾಶ್"); },
            // "8/256 GB": a phone's memory and its storage, no fraction.
            common::memory_size_pairs_apart,
            // "RAM 7.8/16 GB": so much of sixteen.
            [](std::u32string_view c) { return common::decimal_shares_of_totals_as(c, U"ರಲ್ಲಿ"); },
            [](std::u32string_view c) {
                return common::point_day_month_ranges_as(c, KN_FROM_MONTHS, U" ", KN_MONTHS, U"");
            },
            [](std::u32string_view c) {
                return common::short_pointed_day_months_near_words_named(
                    c, {U"ಭಾನುವಾರ", U"ಸೋಮವಾರ", U"ಮಂಗಳವಾರ", U"ಬುಧವಾರ", U"ಗುರುವಾರ", U"ಶುಕ್ರವಾರ", U"ಶನಿವಾರ", U"RSVP"},
                    {U"ರೊಳಗೆ", U"ಒಳಗೆ", U"ರಿಂದ", U"ರವರೆಗೆ", U"ರಂದು"}, KN_MONTHS);
            },
            [](std::u32string_view c) { return common::lone_pointed_day_months_named(c, KN_MONTHS); },
            [](std::u32string_view c) {
                return common::rupee_ranges_before_scales(c, {U"ಲಕ್ಷ", U"ಕೋಟಿ"}, U"ರಿಂದ ");
            },
            [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"ಸ್ಲ್ಯಾಶ್"); },
            [](std::u32string_view c) { return common::percentage_points_as(c, U"ಶೇಕಡಾ ಅಂಶ", U'\u0CE6'); },
            [](std::u32string_view c) {
                return common::or_more_counts_as(c, {U"ವರ್ಷ", U"ತಿಂಗಳ", U"ವಾರ", U"ದಿನ", U"ಗಂಟೆ"}, U"", U"ಕ್ಕಿಂತ ಹೆಚ್ಚು");
            },
            [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"ಸಮಾನ"); },
            [](std::u32string_view c) {
                return common::powers_of_ten_per_litre_as(c, U"ಪ್ರತಿ ಲೀಟರ್‌ಗೆ");
            },
            [](std::u32string_view c) { return common::rate_at_signs_as(c, U"ಅಟ್"); },
            common::date_spans_with_years,
            [](std::u32string_view c) { return common::screw_sizes(c, U"ಬೈ"); },
            common::inch_marks,
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"Ø"); },
            [](std::u32string_view c) {
                return common::added_minutes_before_words_as(c, U"ಕೂಡು", U"ಪ್ಲಸ್", {U"ನೇ"}, {U"ನಿಮಿಷ"});
            },
            [](std::u32string_view c) { return common::added_minutes_said(c, U"ಕೂಡು", U"ಪ್ಲಸ್"); },
            [](std::u32string_view c) { return common::minute_marks_before_ordinal_endings_dropped(c, {U"ನೇ"}); },
            [](std::u32string_view c) {
                return common::ordinal_match_minutes(c, U"ನೇ", U"ನಿಮಿಷದಲ್ಲಿ", {U"ನಿಮಿಷ"},
                                                     {U"ಗೋಲ", U"ಪೆನಾಲ್ಟಿ", U"ಕಾರ್ಡ್", U"ಪಂದ್ಯ"});
            },
            [](std::u32string_view c) {
                return common::runtime_minute_marks_as(
                    c, {U"ಸಿನಿಮಾ", U"ಚಿತ್ರ", U"ಅವಧಿ", U"ರನ್‌ಟೈಮ್", U"ರನ್ ಟೈಮ್", U"ಫಿಲ್ಮ್", U"film", U"runtime"},
                    U"min");
            },
            [](std::u32string_view c) {
                return common::part_numbers_spelled(
                    c, {U"ಪಾರ್ಟ್ ನಂ.", U"ಪಾರ್ಟ್ ನಂಬರ್", U"ಪಾರ್ಟ್ ಸಂಖ್ಯೆ", U"Part No.", U"part no."}, other::letters, U", ");
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"min", U"ನಿಮಿಷ"}, U"min", U"s", U'0');
            },
            common::decimal_thousands_whole,
            common::zone_offset_minus_as_hyphen,
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(
                    c, {U"ಪಾಲಿಸಿ ಸಂಖ್ಯೆ", U"ಪಾಲಿಸಿ ನಂ.", U"ಪಾಲಿಸಿ ನಂಬರ್", U"policy no.", U"Policy No."});
            },
            [](std::u32string_view c) { return common::rating_stars_named(c, U"ಸ್ಟಾರ್", U"ಸ್ಟಾರ್"); },
            [](std::u32string_view c) { return common::order_code_signs_as(c, U"ನಂಬರ್"); },
            [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U", "); },
            [](std::u32string_view c) { return common::per_annum_after_percent(c, U"ವರ್ಷಕ್ಕೆ"); },
            [](std::u32string_view c) {
                return common::counts_per_square_km(c, U"ಚದರ ಕಿಲೋಮೀಟರ್‌ಗೆ");
            },
            [](std::u32string_view c) {
                return common::number_word_said_once(c, {U"ಸಂಖ್ಯೆ", U"ನಂಬರ್", U"ನಂ."});
            },
            common::thousands_points_as_commas,
            [](std::u32string_view c) { return common::grouping_commas_before_ending(c, U'\u0C80', U'\u0CFF'); },
            rates_after_powers,
            common::currency_scale_letters_glued,
            [](std::u32string_view c) { return common::grouped_thousands_before_k_as(c, U"ಕೆ"); },
            [](std::u32string_view c) { return common::counted_unit_amounts_each_as(c, U"ಗುಣಿಸು", U"", U"ತಲಾ"); },
            [](std::u32string_view c) { return common::sign_between_measures(c, U"ಬೈ"); },
            [](std::u32string_view c) { return common::angle_signs_as(c, U"ಕೋನ", U"ಸಮ"); },
            common::alternating_volts,
            [](std::u32string_view c) {
                return common::clause_letters_apart(
                    c, [](char l) { return other::letters(std::string(1, l)).value_or(""); });
            },
            // "1 ಕೊರಿಂಥದವರಿಗೆ 13:4": a book's number, an ordinal ("ಒಂದನೇ").
            [](std::u32string_view c) {
                return common::book_numbers_as(c,
                                               {{U"ಕೊರಿಂಥದವರಿಗೆ", U"ಥೆಸಲೋನಿಕದವರಿಗೆ", U"ತಿಮೊಥೆಯನಿಗೆ", U"ಪೇತ್ರ", U"ಯೋಹಾನ", U"ಸಮುವೇಲ",
                                                 U"ಅರಸುಗಳು", U"ಪೂರ್ವಕಾಲವೃತ್ತಾಂತ"}},
                                               {{U"ಒಂದನೇ", U"ಎರಡನೇ", U"ಮೂರನೇ"}});
            },
            // "Puls 72/min": a count per minute.
            [](std::u32string_view c) { return common::counts_per_minute_as(c, U"ನಿಮಿಷಕ್ಕೆ", U'0', true); },
            // "f(x)": a function's value, its letters by name ("ಎಫ್ ಎಕ್ಸ್").
            [](std::u32string_view c) {
                return common::function_values_as(
                    c, U"", true, [](char l) { return other::letters(std::string(1, l)).value_or(""); });
            },
            common::spaced_x_as_times,
            [](std::u32string_view c) { return common::ip_ports_apart(c, U"ಕೋಲನ್"); },
            common::zone_offsets_glued,
            [](std::u32string_view c) { return common::three_sizes(c, U" ಬೈ ", U"ಸಮ"); },
            [](std::u32string_view c) {
                return common::rupee_forms(c, U'\u0CE6', {U"ಲಕ್ಷ", U"ಲಕ್ಷ", U"ಕೋಟಿ", U"ಕೋಟಿ"}, {U"ರೂ.", U"ರೂ"});
            },
            [](std::u32string_view c) {
                return common::sign_for_word_after_decimals(c, U"₹", {U"ರೂಪಾಯಿಗಳು", U"ರೂಪಾಯಿ", U"ರೂ.", U"Rs.", U"Rs"},
                                                            U'\u0CE6');
            },
            percent_marks_apart,
            temperature_endings_glued,
            [](std::u32string_view c) { return common::address_pin_hyphens_apart(c, {U"ವಿಳಾಸ"}); },
            [](std::u32string_view c) { return common::equation_minus_and_spaced_powers(c, U"ಸಮ ", U"\u2212"); },
            common::degree_side_glued,
            common::version_release_apart,
            common::masked_digits_apart,
            common::round_the_clock_as_slash,
            common::euro_decimal_commas_as_points,
            [](std::u32string_view c) {
                return common::native_pace_per_km(c, {U"ನಿಮಿಷ", U"ನಿಮಿ.", U"ನಿಮಿ"}, {U"ಕಿ.ಮೀ", U"ಕಿಮೀ"});
            },
            [](std::u32string_view c) {
                return common::code_digits_after_labels_apart(
                    c, {U"ಒಟಿಪಿ", U"ಐಟಂ ಸಂಖ್ಯೆ", U"PNR ಸಂಖ್ಯೆ", U"ಖಾತೆ ಸಂಖ್ಯೆ", U"ಆರ್ಟಿಕಲ್ ನಂ.", U"ಆರ್ಟಿಕಲ್ ನಂಬರ್", U"ಸೀರಿಯಲ್ ನಂ.",
                        U"ಸೀರಿಯಲ್ ನಂಬರ್"});
            },
            // "ಪಾಲಿಸಿ ಸಂ. 12-3456789-0": a policy's number, digit by digit in its groups.
            [](std::u32string_view c) {
                return common::hyphened_references_after_labels_apart(c, {U"ಸಂ.", U"ಸಂಖ್ಯೆ"}, U", ");
            },
            [](std::u32string_view c) {
                return common::grouped_code_digits_after_words_apart(c, {U"ಮೈಕ್ರೋಚಿಪ್", U"microchip", U"Microchip"});
            },
            common::zero_decimal_scales_trimmed,
            [](std::u32string_view c) { return common::rep_maximums_as(c, U"ಆರ್ ಎಂ"); },
            common::counted_capitals_apart,
            common::times_before_capital_words_dropped,
            [](std::u32string_view c) {
                return common::coordinate_sides_joined(c, {U"N", U"S", U"E", U"W"});
            },
            [](std::u32string_view c) { return common::per_person_marks_as(c, U"ಪ್ರತಿ ವ್ಯಕ್ತಿಗೆ"); },
            [](std::u32string_view c) { return common::dose_times_as(c, U"ಬಾರಿ", U'\u0CE6'); },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"ದಿನಕ್ಕೆ", U"ಪ್ರತಿದಿನ", U"ದಿನಾ", U"ದಿನವೂ"},
                                                          {U"ಊಟ", U"ತೆಗೆದುಕೊಳ್ಳಿ", U"ಸೇವಿಸಿ"}, U"ಪಟ್ಟು", U"ಬಾರಿ");
            },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"ಮಾತ್ರೆ", U"ಮಾತ್ರೆಗಳು", U"ಟ್ಯಾಬ್ಲೆಟ್"},
                                                          {U"ದಿನಕ್ಕೆ", U"ಪ್ರತಿದಿನ", U"ದಿನಾ", U"ದಿನವೂ"}, U"ಪಟ್ಟು", U"ಬಾರಿ");
            },
            [](std::u32string_view c) {
                return common::unit_slashes_before_words_as(c, {U"ದಿನ", U"ದಿನಕ್ಕೆ"}, U"ಪ್ರತಿ");
            },
            [](std::u32string_view c) {
                return common::type_points_after_words_as(c, {U"ಫಾಂಟ್", U"ಗಾತ್ರ", U"ಸೈಜ್", U"font", U"Font", U"size"},
                                                          U"ಪಾಯಿಂಟ್");
            },
            [](std::u32string_view c) {
                return common::comparisons_after_measures_as(c, U"ಗಿಂತ ಕಡಿಮೆ", U"ಗಿಂತ ಹೆಚ್ಚು", true);
            },
            [](std::u32string_view c) {
                return common::opened_months_as(
                    c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"ತಿಂಗಳು"); }, false, true);
            },
            [](std::u32string_view c) { return common::counts_in_one_as(c, U"in", U" ಇನ್ ", U""); },
            [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"ಪ್ರತಿ", U""); },
            [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U", "); },
            [](std::u32string_view c) {
                static constexpr std::array<std::u32string_view, 10> DIGITS = {
                    U"ಸೊನ್ನೆ", U"ಒಂದು", U"ಎರಡು", U"ಮೂರು", U"ನಾಲ್ಕು", U"ಐದು", U"ಆರು", U"ಏಳು", U"ಎಂಟು", U"ಒಂಬತ್ತು"};
                common::ChannelLayouts layouts;
                layouts.marks_before = U".,";
                layouts.words_before = {U"Atmos"};
                layouts.words_after = {U"ಹೋಮ್",   U"ಸರೌಂಡ್",     U"ಚಾನೆಲ್",     U"ಚಾನಲ್",    U"ಸೌಂಡ್",
                                       U"ಸ್ಪೀಕರ್", U"surround", U"Surround", U"channel", U"Channel"};
                layouts.gaps = U" -";
                layouts.digits = DIGITS;
                layouts.point = U"ಪಾಯಿಂಟ್";
                return common::channel_layouts_as(c, layouts);
            },
            [](std::u32string_view c) { return common::measure_range_dashes_as(c, U"ನಿಂದ"); },
            [](std::u32string_view c) { return common::mass_per_counted_volume_as(c, U"ಪ್ರತಿ"); },
            [](std::u32string_view c) {
                return common::durations_after_words(c, {U"ಅವಧಿ"}, {U"ಗಂಟೆ", U"ನಿಮಿಷ", U"ಸೆಕೆಂಡ್"}, {U"ರಿಂದ", U"ವರೆಗೆ", U"ನಿಮಿಷ"});
            },
            common::spaced_number_plates_joined,
            [](std::u32string_view c) {
                return common::chemical_formulas_said(c, graph_utils::cardinal, U"ಪ್ಲಸ್", U"ಮೈನಸ್", U"", true);
            },
            [](std::u32string_view c) {
                return common::inverse_units_as(c, {{U"mol", U"ಪ್ರತಿ ಮೋಲ್"}, {U"s", U"ಪ್ರತಿ ಸೆಕೆಂಡ್"}, {U"K", U"ಪ್ರತಿ ಕೆಲ್ವಿನ್"}});
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"ಸೈಜ್", U"ಸೈಜು", U"ಅಳತೆ", U"Size", U"size"}, U" ", false,
                                                         common::SizePairs::Bracketed);
            },
            [](std::u32string_view c) {
                return common::numbers_paired_after_words_as(c, {U"ಸೈಜ್", U"ಸೈಜು", U"ಅಳತೆ", U"Size", U"size"}, U" ");
            },
            [](std::u32string_view c) {
                return common::grade_signs_as(c, {U"ಗ್ರೇಡ್", U"ದರ್ಜೆ", U"ಕ್ಲಾಸ್", U"Grade", U"grade", U"class", U"Class"},
                                              U"ಪ್ಲಸ್", U"ಮೈನಸ್");
            },
            [](std::u32string_view c) {
                return common::flight_numbers_apart(c, {U"ಫ್ಲೈಟ್", U"ವಿಮಾನ", U"Flight", U"flight"});
            },
            [](std::u32string_view c) {
                return common::dashed_flight_numbers_apart(c, {U"ಫ್ಲೈಟ್", U"ವಿಮಾನ", U"Flight", U"flight"});
            },
            [](std::u32string_view c) { return common::prices_per_words_as(c, {U"ಯೂನಿಟ್"}, U"ಪ್ರತಿ", U""); },
            [](std::u32string_view c) { return common::equals_after_currency_codes_as(c, U"ಸಮ"); },
            [](std::u32string_view c) { return common::hours_after_word_slashes_as(c, U"ಪ್ರತಿ", U"ಗಂಟೆಗೆ"); },
            [](std::u32string_view c) { return common::launch_countdown_signs_as(c, U"ಮೈನಸ್", U"ಪ್ಲಸ್"); },
            // T+00:02:30: a launch's clock, its parts that are not zero said with their units.
            [](std::u32string_view c) { return common::countdown_clocks_as(c, U"ಮೈನಸ್", U"ಪ್ಲಸ್", CLOCK_UNITS); },
            [](std::u32string_view c) { return common::hour_minute_second_marks_as(c, CLOCK_SPAN); },
            [](std::u32string_view c) {
                return common::signed_angles_as(c, {U"ಋಣ", U"ಪ್ಲಸ್", /*zeros_kept=*/true, /*primes_only=*/true});
            },
            [](std::u32string_view c) {
                return common::life_marks_as(c, {U"ಜನನ", U"ಮರಣ", U"ವಿವಾಹ"}, {{U"ಜ.", U"ಜನನ"}, {U"ಮ.", U"ಮರಣ"}});
            },
            [](std::u32string_view c) { return common::paces_after_at_as(c, common::unit_paces(CLOCK_UNITS)); },
            [](std::u32string_view c) { return common::plato_degrees_as(c, U"ಡಿಗ್ರಿ ಪ್ಲೇಟೋ"); },
            // "↑ 850 m ↓ 850 m": a climb and a descent.
            [](std::u32string_view c) {
                return common::value_arrows_as(c, {U"ಹೆಚ್ಚು", U"ಕಡಿಮೆ", U"ಆರೋಹಣ", U"ಅವರೋಹಣ"});
            },
            [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"ಅಥವಾ"); },
            // "316L": a steel's grade, no litres.
            [](std::u32string_view c) { return common::steel_grades_as(c, U"ಎಲ್"); },
            // "30°–35°": a range of degrees, one unit said.
            [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"", U".,+-\u2212", 3); },
            [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
            // "70% ethanol (v/v)": a solution's share by volume or by weight.
            [](std::u32string_view c) {
                return common::solution_shares_as(
                    c, {{U"v/v", U"ವಾಲ್ಯೂಮ್ ಪರ್ ವಾಲ್ಯೂಮ್"}, {U"w/v", U"ವೇಟ್ ಪರ್ ವಾಲ್ಯೂಮ್"}, {U"w/w", U"ವೇಟ್ ಪರ್ ವೇಟ್"}});
            },
            // "10⁶ ಕೋಶಗಳು/ml": a count per millilitre.
            [](std::u32string_view c) {
                return common::counted_nouns_per_unit_as(c, {{U"ml", U"ಮಿಲಿಲೀಟರ್‌ಗೆ"},
                                                             {U"mL", U"ಮಿಲಿಲೀಟರ್‌ಗೆ"},
                                                             {U"µl", U"ಮೈಕ್ರೋಲೀಟರ್‌ಗೆ"},
                                                             {U"µL", U"ಮೈಕ್ರೋಲೀಟರ್‌ಗೆ"}});
            },
            [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); },
            [](std::u32string_view c) { return common::ground_floors_as(c, U"ಜಿ", U"ಪ್ಲಸ್"); },
            [](std::u32string_view c) {
                return common::win_draw_loss_letters_as(c, {U"ಒಂದು ಗೆಲುವು", U"ಒಂದು ಡ್ರಾ", U"ಒಂದು ಸೋಲು"},
                                                        {U"ಗೆಲುವು", U"ಡ್ರಾ", U"ಸೋಲು"});
            },

            [](std::u32string_view c) { return common::delta_and_pi_said(c, U"ಡೆಲ್ಟಾ", U"ಪೈ"); },
            [](std::u32string_view c) { return common::volume_after_percent(c, U"ವಾಲ್ಯೂಮ್"); },
            [](std::u32string_view c) { return common::apertures(c, U'.', U""); },
            [](std::u32string_view c) { return common::race_gaps(c, U"ಪ್ಲಸ್", U"ನಿಮಿಷ", U"ನಿಮಿಷ", U"ಸೆಕೆಂಡ್", U"ಸೆಕೆಂಡ್"); },
            [](std::u32string_view c) {
                return common::short_day_ranges_before_hours(c,
                                                             {{U"ಸೋಮ", U"ಸೋಮವಾರ"},
                                                              {U"ಮಂಗಳ", U"ಮಂಗಳವಾರ"},
                                                              {U"ಬುಧ", U"ಬುಧವಾರ"},
                                                              {U"ಗುರು", U"ಗುರುವಾರ"},
                                                              {U"ಶುಕ್ರ", U"ಶುಕ್ರವಾರ"},
                                                              {U"ಶನಿ", U"ಶನಿವಾರ"},
                                                              {U"ಭಾನು", U"ಭಾನುವಾರ"},
                                                              {U"ರವಿ", U"ರವಿವಾರ"}},
                                                             U"ದಿಂದ ", U"ದವರೆಗೆ");
            },
            [](std::u32string_view c) {
                return common::weekday_dash_ranges(c,
                                                   {{U"ಸೋಮವಾರ", U"ಸೋಮವಾರ"},
                                                    {U"ಮಂಗಳವಾರ", U"ಮಂಗಳವಾರ"},
                                                    {U"ಬುಧವಾರ", U"ಬುಧವಾರ"},
                                                    {U"ಗುರುವಾರ", U"ಗುರುವಾರ"},
                                                    {U"ಶುಕ್ರವಾರ", U"ಶುಕ್ರವಾರ"},
                                                    {U"ಶನಿವಾರ", U"ಶನಿವಾರ"},
                                                    {U"ಭಾನುವಾರ", U"ಭಾನುವಾರ"},
                                                    {U"ರವಿವಾರ", U"ರವಿವಾರ"}},
                                                   U"ದಿಂದ ", U"ದವರೆಗೆ");
            },
            [](std::u32string_view c) {
                return common::dash_between_names_apart(c, {U"ಜನವರಿ", U"ಫೆಬ್ರವರಿ", U"ಮಾರ್ಚ್", U"ಏಪ್ರಿಲ್", U"ಮೇ", U"ಜೂನ್", U"ಜುಲೈ",
                                                            U"ಆಗಸ್ಟ್", U"ಸೆಪ್ಟೆಂಬರ್", U"ಅಕ್ಟೋಬರ್", U"ನವೆಂಬರ್", U"ಡಿಸೆಂಬರ್"});
            },
            [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"ಕಳೆ"); },
            [](std::u32string_view c) {
                return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"ಪ್ಲಸ್", U"ಮೈನಸ್");
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"ಚೈನ್‌ರಿಂಗ್", U"ಕ್ರ್ಯಾಂಕ್"}, U" ");
            },
            // 700×25C: a road tyre's rim and width, no unit in its letter.
            [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
            [](std::u32string_view c) {
                return common::gold_karats_as(c, {U"ಚಿನ್ನ", U"ಗೋಲ್ಡ್", U"gold", U"Gold"}, U"ಕ್ಯಾರಟ್");
            },
        });
    return rewritten ? rewritten : glued;
}

std::optional<std::string> Kn::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (const tag::FieldList & token : tokens) {
        if (const std::optional<std::string_view> ending = common::apart_ending(token); ending && !out.empty()) {
            out = graph_utils::with_ending(out, *ending);
            continue;
        }
        const std::optional<std::string> words = Grammar::verbalize_split({token});
        if (!words) {
            return std::nullopt;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += *words;
    }
    return out;
}

const pipeline::Grammar & grammar() {
    static const Kn GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::kn
