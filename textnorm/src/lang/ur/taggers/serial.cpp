/*
 * Turns one unbroken text into at most one `name` candidate: e-notation, a power, a version or a
 * mixed code. classify tries e-notation first, then lets excluded turn away dates, ordinals,
 * decades, phone numbers, amounts and plain words, then rewrites raised powers, and last tries
 * power when a caret stands inside, otherwise version and after it serial_core. The readers return
 * words together with a weight. The weight must not depend on lazy::BUILD, because a sink in find
 * mode matches a push by end, weight and id.
 */
#include "serial.h"

#include "../../common.h"
#include "../lazy.h"
#include "../verbalize.h"
#include "cardinal.h"
#include "measure.h"
#include "money.h"
#include "ordinal.h"

#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::ur::taggers::serial {

namespace {

constexpr int32_t ID = 11;

using cardinal::Reading;

struct Symbol {
    char32_t         c;
    std::string_view word;
};
const Symbol SYMBOLS[] = {{'#', "ہیش ٹیگ"}, {'%', "فیصد"}, {'&', "اینڈ"}, {'@', "ایٹ"}};

const std::u32string_view SCALE_LETTERS = U"BKMTbkm";

// The ranges leave out the tatweel (0x640) and the Arabic-Indic digits (0x660 to 0x669), so a text
// holding one of these is refused by serial_core.
bool is_serial_char(char32_t c) {
    return (c >= 0x621 && c <= 0x63A) || (c >= 0x641 && c <= 0x655) || c == 0x670 || c == 0x679 || c == 0x67E ||
           c == 0x686 || c == 0x688 || c == 0x691 || c == 0x698 || c == 0x6A9 || c == 0x6AF || c == 0x6BA ||
           c == 0x6BE || (c >= 0x6C0 && c <= 0x6C3) || c == 0x6CC || c == 0x6D2 || c == 0x6D3;
}

using KeysByChar = std::unordered_map<char32_t, std::vector<std::u32string>>;

// Keys are grouped by first or last character, so excluded compares a text only with keys that can
// match at that end.
struct Exclusions {
    KeysByChar units_by_last;
    KeysByChar currencies_by_first;
    KeysByChar currencies_by_last;
    KeysByChar endings_by_last;
};

// The table is built on the first call and then shared. front() and back() are taken from the
// keys, so the source tables must not hold an empty one.
const Exclusions & exclusions() {
    static const Exclusions TABLE = [] {
        Exclusions table;
        for (const measure::Unit & unit : measure::UNITS()) {
            table.units_by_last[unit.key.back()].push_back(unit.key);
        }
        table.units_by_last[U'r'].push_back(U"yr");
        for (const text::Row & row : money::CURRENCIES().rows) {
            const std::u32string key = text::decode_utf8(row.key);
            table.currencies_by_first[key.front()].push_back(key);
            table.currencies_by_last[key.back()].push_back(key);
        }
        for (std::u32string_view ending : ordinal::ENDINGS) {
            table.endings_by_last[ending.back()].emplace_back(ending);
        }
        return table;
    }();
    return TABLE;
}

const std::vector<std::u32string> & keys_of(const KeysByChar & map, char32_t c) {
    static const std::vector<std::u32string> NONE;
    const auto it = map.find(c);
    return it == map.end() ? NONE : it->second;
}

// The parts are views into chars, and empty parts are kept: 1..2 gives "1", "" and "2". At least
// one part comes back even for an empty text, and version counts on this when it subtracts one
// from the size.
std::vector<std::u32string_view> split(std::u32string_view chars, char32_t separator) {
    std::vector<std::u32string_view> parts;
    size_t at = 0;
    while (true) {
        const size_t next = std::min(chars.find(separator, at), chars.size());
        parts.push_back(chars.substr(at, next - at));
        if (next == chars.size()) {
            return parts;
        }
        at = next + 1;
    }
}

bool number(std::u32string_view chars) {
    std::string text;
    common::append_chars(text, chars);
    return serial_number(text);
}

bool ends_with(std::u32string_view chars, std::u32string_view key) {
    return chars.size() >= key.size() && chars.substr(chars.size() - key.size()) == key;
}

// Whether `rest` is a plain number, or one with a scale letter after it.
bool amount(std::u32string_view rest) {
    // "5k" fails as a whole, then k is cut off and "5" passes. A lone "k" leaves an empty text,
    // which number refuses.
    return number(rest) || (!rest.empty() && SCALE_LETTERS.find(rest.back()) != std::u32string_view::npos &&
                            number(rest.substr(0, rest.size() - 1)));
}

// Whether t has a form this tagger leaves alone; the first check that fits decides. t must not be
// empty, since its last character is read, and classify makes sure of that.
bool excluded(std::u32string_view t) {
    // 12/05/2024 splits into sizes 2, 2 and 4 and is a date. 2.0.1 has sizes 1, 1 and 1, matches
    // neither order and stays open to version.
    for (char32_t separator : {U'/', U'.', U'-'}) {
        const std::vector<std::u32string_view> parts = split(t, separator);
        if (parts.size() != 3 || !cardinal::only_digits(parts[0]) || !cardinal::only_digits(parts[1]) ||
            parts[1].size() > 2 || !cardinal::only_digits(parts[2])) {
            continue;
        }
        // A date with the year last, or first as in 2026-12-29.
        if ((parts[0].size() <= 2 && parts[2].size() == 4) ||
            (separator != U'.' && parts[0].size() == 4 && parts[2].size() <= 2)) {
            return true;
        }
    }
    for (const std::u32string & ending : keys_of(exclusions().endings_by_last, t.back())) {
        if (ends_with(t, ending) && cardinal::only_digits(t.substr(0, t.size() - ending.size()))) {
            return true;
        }
    }
    // 1990, 1990s and 1990's all come down to the same four characters: a first 1 or 2, two digits
    // and a closing 0. 1995s does not fit.
    std::u32string_view decade = t;
    if (ends_with(decade, U"'s") || ends_with(decade, U"’s")) {
        decade.remove_suffix(2);
    } else if (ends_with(decade, U"s")) {
        decade.remove_suffix(1);
    }
    if (decade.size() == 4 && (decade[0] == '1' || decade[0] == '2') && cardinal::only_digits(decade.substr(1, 2)) &&
        decade[3] == '0') {
        return true;
    }
    // Mobile numbers, also without their leading 0 (300-1234567).
    const size_t dash = t.find(U'-');
    // For 0300-1234567 the dash is at 4 and 12 - 5 = 7 characters follow. find gives the first
    // dash, so a second one fails the digit test on the rest.
    if (dash == 4 && t[0] == '0' && cardinal::only_digits(t.substr(1, 3)) && cardinal::only_digits(t.substr(5)) &&
        (t.size() - 5 == 7 || t.size() - 5 == 8)) {
        return true;
    }
    if (dash == 3 && t[0] == '3' && cardinal::only_digits(t.substr(0, 3)) && cardinal::only_digits(t.substr(4)) &&
        (t.size() - 4 == 7 || t.size() - 4 == 8)) {
        return true;
    }
    const std::vector<std::u32string_view> dotted = split(t, U'.');
    bool ip = dotted.size() == 4;
    for (std::u32string_view part : dotted) {
        ip = ip && cardinal::only_digits(part) && part.size() <= 3;
    }
    if (ip) {
        return true;
    }
    // A number or a range before a unit. For 5-10yr the key yr leaves "5-10", which is no number,
    // and the cut at the first dash then gives 5 and 10, which both are.
    for (const std::u32string & key : keys_of(exclusions().units_by_last, t.back())) {
        // A lone x after the digits is a letter (2x), no unit.
        if (!ends_with(t, key) || t.size() == key.size() || key == U"x") {
            continue;
        }
        const std::u32string_view p = t.substr(0, t.size() - key.size());
        if (number(p)) {
            return true;
        }
        const size_t d = p.find_first_of(U"-–");
        if (d != std::u32string_view::npos && number(p.substr(0, d)) && number(p.substr(d + 1))) {
            return true;
        }
    }
    // Money is looked for without a leading minus and without a rate after a slash. What follows
    // the first slash has to be letters, ² or ³, or the money step is skipped.
    std::u32string_view b = t;
    if (!b.empty() && b[0] == '-') {
        b.remove_prefix(1);
    }
    bool money_step = true;
    const size_t slash = b.find(U'/');
    if (slash != std::u32string_view::npos) {
        const std::u32string_view unit = b.substr(slash + 1);
        bool letters = !unit.empty();
        for (char32_t c : unit) {
            letters = letters && (common::is_ascii_letter(c) || c == U'²' || c == U'³');
        }
        money_step = letters;
        b = b.substr(0, slash);
    }
    // A text that starts with a slash leaves b empty, and front() and back() must not be called on
    // it.
    if (money_step && !b.empty()) {
        for (const std::u32string & key : keys_of(exclusions().currencies_by_first, b.front())) {
            if (common::starts_with(b, 0, key) && b.size() > key.size() && amount(b.substr(key.size()))) {
                return true;
            }
        }
        for (const std::u32string & key : keys_of(exclusions().currencies_by_last, b.back())) {
            if (ends_with(b, key) && b.size() > key.size() && amount(b.substr(0, b.size() - key.size()))) {
                return true;
            }
        }
    }
    // ASCII letters, dashes and slashes alone make ordinary words, as in and/or; a code needs some
    // other character beside them.
    bool words = true;
    for (char32_t c : t) {
        words = words && (common::is_ascii_letter(c) || c == '-' || c == '/');
    }
    if (words) {
        return true;
    }
    // 1920x1080 has digits everywhere except at the first x. Digits before the x are not required,
    // so x5 is turned away too.
    size_t x = t.find(U'x');
    if (x == std::u32string_view::npos) {
        x = t.find(U'X');
    }
    // With nothing after it, the x is a letter: 2x + 1.
    if (x != std::u32string_view::npos && x + 1 < t.size()) {
        bool dims = true;
        for (size_t i = 0; i < t.size(); ++i) {
            dims = dims && (i == x || common::is_ascii_digit(t[i]));
        }
        if (dims) {
            return true;
        }
    }
    return false;
}

std::optional<Reading> format_code_num(std::u32string_view digits) {
    if (!cardinal::only_digits(digits)) {
        return std::nullopt;
    }
    return cardinal::code_num(digits);
}

// A base that is a letter, or digits without a code reading, adds nothing to the weight.
int64_t code_weight(std::u32string_view digits) {
    const std::optional<Reading> r = cardinal::only_digits(digits) ? cardinal::code_num(digits) : std::nullopt;
    return r ? r->weight : 0;
}

std::string name_tag(const std::string & words) {
    std::string out;
    common::field(out, "name", common::nbsp_for_blanks(words));
    return out;
}

// Splits at the first caret, which needs text on both sides; the base is digits or one ASCII
// letter. x^2 weighs 0 + 110000, while x^6 weighs 2110000 plus the code weight of 6, so squares
// and cubes lie two million below other powers before the exponent's digits count.
std::optional<std::pair<std::string, int64_t>> power(std::u32string_view t) {
    const size_t k = t.find(U'^');
    if (k == std::u32string_view::npos || k == 0 || k + 1 == t.size()) {
        return std::nullopt;
    }
    const std::u32string_view base = t.substr(0, k);
    const std::u32string_view exponent = t.substr(k + 1);
    std::string base_words;
    if (const std::optional<Reading> r = format_code_num(base)) {
        base_words = r->words;
    } else if (base.size() == 1 && common::is_ascii_letter(base[0])) {
        base_words = lazy::tag([&] { return verbalize::letter_name(static_cast<char>(base[0])); });
    } else {
        return std::nullopt;
    }
    std::string exponent_words;
    int64_t weight = code_weight(base);
    if (exponent == U"2" || exponent == U"3") {
        exponent_words = exponent == U"2" ? "کا مربع" : "کا مکعب";
        weight += 110000;
    } else {
        const bool negative = exponent[0] == '-';
        const std::u32string_view digits = negative ? exponent.substr(1) : exponent;
        const std::optional<Reading> r = format_code_num(digits);
        if (!r) {
            return std::nullopt;
        }
        exponent_words = lazy::tag([&] { return std::string("کی طاقت ") + (negative ? "منفی " : "") + r->words; });
        weight += 2110000 + code_weight(digits);
    }
    return std::make_pair(lazy::tag([&] { return base_words + " " + exponent_words; }), weight);
}

// With a v one dot is enough (v1.2). Without it two are needed, so 1.2 gets no version reading and
// 2.0.1 does. More than four dots are refused.
std::optional<std::pair<std::string, int64_t>> version(std::u32string_view t) {
    const bool v = !t.empty() && (t[0] == 'v' || t[0] == 'V');
    const std::u32string_view body = v ? t.substr(1) : t;
    const std::vector<std::u32string_view> parts = split(body, U'.');
    const size_t dots = parts.size() - 1;
    if (dots < (v ? 1u : 2u) || dots > 4) {
        return std::nullopt;
    }
    for (std::u32string_view part : parts) {
        if (!cardinal::only_digits(part)) {
            return std::nullopt;
        }
    }
    int64_t weight = 1110000;
    std::string words = v ? "وی" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<Reading> r = format_code_num(parts[i]);
        weight += r ? r->weight : 0;
        // Digits that code_num does not read are said one by one and add no weight. The unchecked
        // dereference of digitwise relies on the loop above, which let only digits through.
        const std::string part = r ? r->words : lazy::tag([&] { return *cardinal::digitwise(parts[i]); });
        if (lazy::BUILD) {
            if (!words.empty()) {
                words += ' ';
            }
            if (i > 0) {
                words += "ڈاٹ ";
            }
            words += part;
        }
    }
    return std::make_pair(words, weight);
}

}  // namespace

// The first comma group may have any length and later ones two or three digits, so 123,456 and
// 1,23,456 pass and 1,2345 does not. After a dot only digits may follow, so a second dot fails,
// and so does a sign.
bool serial_number(std::string_view text) {
    const size_t dot = text.find('.');
    std::string_view integer = text.substr(0, dot);
    if (dot != std::string_view::npos && !common::only_ascii_digits(text.substr(dot + 1))) {
        return false;
    }
    if (integer.empty()) {
        return false;
    }
    bool first = true;
    size_t at = 0;
    while (true) {
        const size_t comma = std::min(integer.find(',', at), integer.size());
        const std::string_view group = integer.substr(at, comma - at);
        if (!common::only_ascii_digits(group) || (!first && group.size() != 2 && group.size() != 3)) {
            return false;
        }
        first = false;
        if (comma == integer.size()) {
            return true;
        }
        at = comma + 1;
    }
}

// Walks over runs and separators. previous is the kind of the last segment, or NONE at the start
// and after a separator. Digits may follow letters or script, letters and script may follow
// digits, and a symbol stands alone between separators. F16 gives LETTERS then DIGITS; in PK-305
// the dash resets previous.
std::optional<Reading> serial_core(std::string_view text) {
    enum Kind { NONE, DIGITS, LETTERS, SCRIPT, SYMBOL };
    const std::u32string chars = text::decode_utf8(text);
    const size_t n = chars.size();
    Kind previous = NONE;
    size_t segments = 0;
    int64_t weight = 0;
    std::string words;
    // Words are gathered only under lazy::BUILD, but refusals and weights are worked out either
    // way, so both settings accept the same texts with the same weight.
    const auto add = [&](std::string_view piece) {
        if (lazy::BUILD) {
            words += piece;
        }
    };
    size_t i = 0;
    while (i < n) {
        const char32_t ch = chars[i];
        // A separator needs a segment before it and a character other than a separator after it,
        // so -5, 5- and 5--6 are refused. It is kept as written, and resetting previous keeps the
        // blank below from following it.
        if (ch == '-' || ch == '/') {
            if (previous == NONE || i + 1 == n || chars[i + 1] == '-' || chars[i + 1] == '/') {
                return std::nullopt;
            }
            std::string sep;
            text::append_utf8(sep, ch);
            add(sep);
            previous = NONE;
            ++i;
            continue;
        }
        Kind kind;
        if (common::is_ascii_digit(ch)) {
            kind = DIGITS;
            if (previous == DIGITS || previous == SYMBOL) {
                return std::nullopt;
            }
        } else if (common::is_ascii_letter(ch) || is_serial_char(ch)) {
            kind = common::is_ascii_letter(ch) ? LETTERS : SCRIPT;
            if (previous != NONE && previous != DIGITS) {
                return std::nullopt;
            }
        } else {
            const Symbol * symbol = nullptr;
            for (const Symbol & s : SYMBOLS) {
                if (s.c == ch) {
                    symbol = &s;
                }
            }
            if (previous != NONE || symbol == nullptr) {
                return std::nullopt;
            }
            add(symbol->word);
            previous = SYMBOL;
            ++segments;
            ++i;
            continue;
        }
        if (previous != NONE) {
            add(" ");
        }
        size_t j = i;
        while (j < n && (kind == DIGITS    ? common::is_ascii_digit(chars[j])
                         : kind == LETTERS ? common::is_ascii_letter(chars[j])
                                           : is_serial_char(chars[j]))) {
            ++j;
        }
        const std::u32string_view run = std::u32string_view(chars).substr(i, j - i);
        if (kind == DIGITS) {
            // One digit run without a code reading refuses the whole text. Digit runs are the only
            // segments that add weight.
            const std::optional<Reading> r = cardinal::code_num(run);
            if (!r) {
                return std::nullopt;
            }
            add(r->words);
            weight += r->weight;
        } else if (kind == LETTERS) {
            for (size_t k = 0; k < run.size(); ++k) {
                if (k > 0) {
                    add(" ");
                }
                add(verbalize::letter_name(static_cast<char>(run[k])));
            }
        } else {
            if (run.size() < 2) {
                return std::nullopt;
            }
            std::string script;
            common::append_chars(script, run);
            add(script);
        }
        previous = kind;
        ++segments;
        i = j;
    }
    // A lone number, word or symbol is no code.
    if (segments < 2) {
        return std::nullopt;
    }
    return Reading{words, weight};
}

void classify(std::string_view text, size_t end, Sink & sink) {
    if (text.empty()) {
        return;
    }
    const std::u32string chars = text::decode_utf8(text);
    for (char32_t c : chars) {
        if (c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == 0xA0) {
            return;
        }
    }
    // A number in e-notation: 1e-3 ایک ضرب دس کی طاقت منفی تین.
    const std::optional<std::string> scientific =
        common::e_notation_reading(text, "اعشاریہ", "ضرب", "دس کی طاقت", "منفی", [](std::string_view digits) {
            const std::optional<Reading> r = cardinal::without_leading_zeros(text::decode_utf8(digits));
            return r ? std::optional(r->words) : std::nullopt;
        });
    // This stands before excluded, which therefore cannot turn e-notation away. It returns because
    // serial_core would also accept 1e5, as digits, letters, digits.
    if (scientific) {
        sink.push(end, 1100000, ID, [&] { return name_tag(*scientific); });
        return;
    }
    if (excluded(chars)) {
        return;
    }
    // A power written raised ("x²", "10⁶", "10⁻³") reads as one written with a caret.
    if (const std::optional<std::string> caret = common::raised_power(chars)) {
        // end still refers to the raised text in the input, so the candidate covers what was
        // written although the caret form is read.
        classify(*caret, end, sink);
        return;
    }
    // A "^" inside the text makes it a power or nothing.
    const size_t caret = chars.find(U'^');
    const bool is_power = caret != std::u32string::npos && caret > 0 && caret + 1 < chars.size();
    // A caret at either edge leaves is_power false, but version and serial_core both refuse the
    // character, so nothing is pushed.
    std::optional<std::pair<std::string, int64_t>> reading = is_power ? power(chars) : version(chars);
    if (!reading && !is_power) {
        if (const std::optional<Reading> core = serial_core(text)) {
            reading = std::make_pair(core->words, 1110000 + core->weight);
        }
    }
    if (reading) {
        sink.push(end, reading->second, ID, [&] { return name_tag(reading->first); });
    }
}

}  // namespace talvex_textnorm::lang::ur::taggers::serial
