#include "mod.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "fraction.h"
#include "measure.h"
#include "money.h"
#include "ordinal.h"
#include "roman.h"
#include "serial.h"
#include "telephone.h"
#include "time.h"
#include "whitelist.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

namespace talvex_textnorm::lang::he {

namespace {

constexpr int64_t APPROXIMATE_BONUS = 2000000;
constexpr int64_t WORD_WEIGHT = 100000000;
constexpr int64_t APPROXIMATE_WORD_WEIGHT = 98000000;
constexpr int64_t MARK_WEIGHT = 1100000;

// An area code and at most four groups: a number without "+" that holds more blanks and
// dashes than this has no reading, however far it grows.
constexpr size_t MAX_PHONE_SEPARATORS = 4;

// Whether a telephone number without "+" may still be read once `c` is appended: it has
// at most one pair of brackets, no dot, and a bounded number of groups.
bool phone_may_grow(char32_t c, size_t & separators, size_t & brackets) {
    if (c == ' ' || c == '-') {
        ++separators;
    } else if (c == '(' || c == ')') {
        ++brackets;
    }
    return c != '.' && separators <= MAX_PHONE_SEPARATORS && brackets <= 2;
}

constexpr std::string_view ABOUT = "בערך";
constexpr std::string_view PLUS_MINUS = "פלוס\u00A0מינוס";

// Whether one to four digits start at chars[p] and no group of a telephone number follows
// them ('+5 °C', not '+972 3').
bool short_number_at(std::u32string_view chars, size_t p) {
    size_t e = p;
    while (e < chars.size() && e - p <= 4 && common::is_ascii_digit(chars[e])) {
        ++e;
    }
    if (e == p || e - p > 4) {
        return false;
    }
    return e + 1 >= chars.size() || !(chars[e] == ' ' || chars[e] == '-') || !common::is_ascii_digit(chars[e + 1]);
}

// A sign read as a word before a number, with the letter the number's reading takes
// after it (0 for none): "< 10" is פחות מעשר.
struct Sign {
    char32_t         sign;
    std::string_view word;
    char32_t         glue;
};

// Whether a '+' at chars[pos] is a number's sign: one before a short number, glued or, after a
// word and a blank, apart ("פריים + 0.5%"; "3 + 4" adds).
bool plus_sign_at(std::u32string_view chars, size_t pos) {
    if (short_number_at(chars, pos + 1)) {
        return true;
    }
    return common::char_at(chars, pos + 1) == ' ' && short_number_at(chars, pos + 2) &&
           (pos == 0 || (pos >= 2 && chars[pos - 1] == ' ' && common::is_alphabetic(chars[pos - 2])));
}

// The sign before a number at chars[pos], or none: a '+' is a sign only before a short
// number, '<' and '>' only before a digit.
const Sign * sign_at(std::u32string_view chars, size_t pos) {
    static constexpr Sign SIGNS[] = {
        {'~', ABOUT, 0},  {U'±', PLUS_MINUS, 0}, {U'≈', ABOUT, 0},    {U'≥', "לפחות", 0},   {U'≤', "לכל\u00A0היותר", 0},
        {'+', "פלוס", 0}, {'<', "פחות", U'מ'},   {'>', "יותר", U'מ'}, {U'≠', "שונה", U'מ'},
        {U'−', "מינוס", 0},
    };
    if (pos >= chars.size() || (chars[pos] == '+' && !plus_sign_at(chars, pos))) {
        return nullptr;
    }
    for (const Sign & sign : SIGNS) {
        if (chars[pos] != sign.sign) {
            continue;
        }
        const size_t q = pos + 1 + (pos + 1 < chars.size() && chars[pos + 1] == ' ' ? 1 : 0);
        return sign.glue == 0 || (q < chars.size() && common::is_ascii_digit(chars[q])) ? &sign : nullptr;
    }
    return nullptr;
}

constexpr std::u32string_view DATE_CONTEXT = U"שנות ה-";

constexpr std::array<std::u32string_view, 13> REFERENCE_ABBREVIATIONS = {
    U"מס'", U"מס׳", U"מס.", U"מס", U"מספר", U"עמ'", U"עמ׳", U"עמ.", U"עמוד", U"סע'", U"סע׳", U"סע.", U"סעיף",
};

// Words filed under their first code point.
using Prefixes = std::map<char32_t, std::vector<std::u32string>>;

Prefixes file_words(const std::vector<std::string> & words) {
    Prefixes prefixes;
    for (const std::string & w : words) {
        std::u32string chars = text::decode_utf8(w);
        prefixes[chars[0]].push_back(std::move(chars));
    }
    return prefixes;
}

const Prefixes & abbrev_prefixes() {
    static const Prefixes PREFIXES = file_words(whitelist::abbreviations());
    return PREFIXES;
}

const Prefixes & roman_context() {
    static const Prefixes PREFIXES = file_words(roman::context_words());
    return PREFIXES;
}

// Whether the text at q begins with a word filed under its code point.
bool starts_any(std::u32string_view chars, size_t q, const Prefixes & prefixes) {
    const auto found = prefixes.find(chars[q]);
    if (found == prefixes.end()) {
        return false;
    }
    for (const std::u32string & w : found->second) {
        if (common::starts_with(chars, q, w)) {
            return true;
        }
    }
    return false;
}

// Where the body of a span starts: after one sign and one blank after it.
size_t body_start(std::u32string_view chars, size_t pos) {
    size_t q = pos;
    if (sign_at(chars, q) != nullptr) {
        ++q;
        if (q < chars.size() && chars[q] == ' ') {
            ++q;
        }
    }
    return q;
}

// The sign of a span (none without one) and the span's body.
const Sign * approximate(const Sign * sign, std::string_view span, std::string_view & body) {
    body = span;
    if (sign == nullptr) {
        return sign;
    }
    size_t sign_end = 0;
    text::next_char(span, sign_end);
    body = drop_first_blank(span.substr(sign_end));
    return sign;
}

bool is_digit_or(char32_t c, std::u32string_view more) {
    return common::is_ascii_digit(c) || more.find(c) != std::u32string_view::npos;
}

// A literal set: its length is known here instead of counted on every call.
template <size_t N>
bool is_digit_or(char32_t c, const char32_t (&more)[N]) {
    return is_digit_or(c, std::u32string_view(more, N - 1));
}

bool is_vulgar_fraction(char32_t c) {
    return (c >= 0x2150 && c <= 0x215E) || c == U'¼' || c == U'½' || c == U'¾';
}

// The code points a number is written with before its unit or currency (a blood pressure
// holds a slash: "120/80 mmHg").
bool is_number_mark(char32_t c) {
    return is_digit_or(c, U" ,-./\u2013\u2014\u05BE\u2212");
}

// Whether the word before chars[pos] ends in "מאה" and two digits follow "ה-": "במאה ה-21"
// counts the feminine century, which the cardinal reads (העשרים ואחת), not the masculine
// ordinal.
bool after_century(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view CENTURY = U"מאה ";
    return pos >= CENTURY.size() && chars.substr(pos - CENTURY.size(), CENTURY.size()) == CENTURY &&
           common::is_ascii_digit(common::char_at(chars, pos + 3));
}

bool starts_date_context(std::u32string_view chars, size_t q) {
    if (common::starts_with(chars, q, DATE_CONTEXT)) {
        return true;
    }
    if (!common::is_ascii_letter(chars[q])) {
        return false;
    }
    const std::string word = text::encode_utf8(chars.substr(q, 9));
    const std::vector<std::string_view> * words = date::matching_words(word);
    if (words == nullptr) {
        return false;
    }
    for (const std::string_view w : *words) {
        if (common::is_ascii_letter(static_cast<unsigned char>(w[0])) && common::starts_with(word, w)) {
            return true;
        }
    }
    return false;
}

// A superscript digit or minus, of a raised power ("10⁻³").
bool is_raised(char32_t c) {
    return std::u32string_view(U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻").find(c) != std::u32string_view::npos;
}

bool admits(Kind kind, bool digit_body, char32_t c) {
    switch (kind) {
    case WHITELIST:
        return digit_body ? is_digit_or(c, U" %+,-.=^Ee\u2013\u2014\u2030\u00A2\u05BE") || is_raised(c) : c != ':';
    case DATE:
    case ROMAN:
    case MONEY:
    case MEASURE:
        return c != ':';
    case TIME:
        return (c >= 'A' && c <= 'Z') || is_digit_or(c, U" -:\u2013\u2014\u05BE");
    case ELECTRONIC:
        return common::is_ascii_letter(c) || is_digit_or(c, digit_body ? U"-.@_" : U"&-./:=?@_");
    case TELEPHONE:
        return is_digit_or(c, U" ()+-.");
    case SERIAL:
        return common::is_ascii_letter(c) || is_digit_or(c, U" -.^\u2013\u2014\u05BE") || is_raised(c);
    case FRACTION:
        return is_vulgar_fraction(c) || is_digit_or(c, U" ,-./\u2212");
    case DECIMAL:
        return is_digit_or(c, U" ,-.BMk\u2013\u2014\u05BE\u2212");
    case ORDINAL:
        return is_digit_or(c, U"-.ה");
    case CARDINAL:
        return is_digit_or(c, U",-:\u2013\u2014\u05BE\u2212");
    }
    return false;
}

// Whether no currency sign and no unit symbol begins with a number mark: then the number
// marks a money or measure span begins with all stand before its sign or unit.
bool signs_begin_unmarked() {
    static const bool UNMARKED = [] {
        const auto marked = [](std::string_view key) { return !key.empty() && is_number_mark(common::first_char(key)); };
        return std::none_of(money::currency_parts().begin(), money::currency_parts().end(), marked) &&
               std::none_of(measure::unit_prefixes().begin(), measure::unit_prefixes().end(),
                            [&marked](const auto & entry) { return marked(entry.first); });
    }();
    return UNMARKED;
}

// The most blanks a span of the kind holds when it has a reading (no bound for the
// others); `unmarked` while no character but number marks has come after the body start.
// A fraction or a decimal is numbers without blanks joined by marks, with one blank before
// a fraction's name or a scale letter at most, and one more after a "~" or "±" before it
// (which a whitelist reading may also follow).
// Before the sign or unit of money or a measure stand at most a blank, a number, a blank,
// a dash and a blank (a range), after "~" or "±" and a blank.
size_t max_blanks(Kind kind, bool unmarked) {
    if (kind == FRACTION || kind == DECIMAL) {
        return 2;
    }
    if (kind == WHITELIST) {
        return whitelist::max_blanks() + 1;
    }
    if ((kind == MONEY || kind == MEASURE) && unmarked && signs_begin_unmarked()) {
        return 4;
    }
    return std::numeric_limits<size_t>::max();
}

uint16_t flag_of(Kind kind, char32_t c) {
    switch (kind) {
    case WHITELIST:
        return std::u32string_view(U"%+=^Ee\u00A2\u2030").find(c) != std::u32string_view::npos || is_raised(c);
    case TIME:
        return c == ':';
    case ELECTRONIC:
        return c == '.' || c == ':' || c == '@';
    case TELEPHONE:
        return std::u32string_view(U" ()+-").find(c) != std::u32string_view::npos;
    case SERIAL:
        return common::is_ascii_letter(c) ? 2 : common::is_ascii_digit(c) ? 1 : (c == '^' || c == '.' || is_raised(c)) ? 4 : 0;
    case FRACTION:
        return is_vulgar_fraction(c) || c == '/';
    case DECIMAL:
        return c == '.' || c == 'B' || c == 'M' || c == 'T' || c == 'k';
    case ORDINAL:
        return c == '.';
    default:
        return 0;
    }
}

// The length of the leading ASCII digits of `text`.
size_t leading_digits(std::string_view text) {
    size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        ++n;
    }
    return n;
}

bool is_date_mark(std::string_view text, size_t at) {
    static constexpr std::string_view MARKS = ",-./s";
    size_t width = 0;
    return MARKS.find(text[at]) != std::string_view::npos || dash_at(text, at, width);
}

// The text after a date's leading number and its blanks, or false when no date word
// needs to follow (no leading number, or a numeric date mark after it).
bool date_rest(std::string_view text, std::string_view & rest) {
    const size_t digits = leading_digits(text);
    if (digits == 0 || digits == text.size() || is_date_mark(text, digits)) {
        return false;
    }
    rest = text.substr(digits);
    while (common::starts_with(rest, " ")) {
        rest.remove_prefix(1);
    }
    return true;
}

// Whether the letters of a date span can still become, or already begin with, a date word.
bool date_may_grow(const Sign * sign, std::string_view span) {
    std::string_view text;
    approximate(sign, span, text);
    std::string_view rest;
    if (!date_rest(text, rest) || rest.empty()) {
        return true;
    }
    const std::vector<std::string_view> * words = date::matching_words(rest);
    if (words == nullptr) {
        return false;
    }
    for (const std::string_view w : *words) {
        if (common::starts_with(w, rest) || common::starts_with(rest, w)) {
            return true;
        }
    }
    return false;
}

bool may_match(Kind kind, std::string_view text, uint16_t flags) {
    switch (kind) {
    case WHITELIST:
        return text.empty() || flags != 0 || leading_digits(text) == 0;
    case DATE: {
        if (text.find_first_of("0123456789") == std::string_view::npos) {
            return false;
        }
        if (leading_digits(text) == 0) {
            return true;
        }
        if (leading_digits(text) == text.size()) {
            return false;
        }
        std::string_view rest;
        if (!date_rest(text, rest)) {
            return true;
        }
        const std::vector<std::string_view> * words = date::matching_words(rest);
        if (words != nullptr) {
            for (const std::string_view w : *words) {
                if (common::starts_with(rest, w)) {
                    return true;
                }
            }
        }
        return false;
    }
    case ELECTRONIC:
    case TELEPHONE:
    case FRACTION:
    case DECIMAL:
        return flags != 0;
    case SERIAL:
        return flags >= 3;
    case ORDINAL:
        return flags != 0 || common::starts_with(text, "ה");
    default:
        return true;
    }
}

// Whether the currency of a money span is complete once `c` is appended.
bool ends_currency(const std::string & span, char32_t c) {
    const auto & endings = money::currency_endings();
    const auto found = endings.find(c);
    if (found == endings.end()) {
        return false;
    }
    for (const std::string & token : found->second) {
        if (common::ends_with(span, token)) {
            return true;
        }
    }
    return false;
}

// A prefix letter and a dash before a number ("ב-5 במאי"): the letter is spoken glued to the
// reading's first word. Readings of the number after the prefix carry this identifier offset.
constexpr std::u32string_view PREFIX_LETTERS = U"בהוכלמש";
constexpr int32_t PREFIXED = 500;
// The identifier of one after the singular noun it counts.
constexpr int32_t ONE_BEFORE_NOUN = 450;
// One or two prefix letters joined to an abbreviation ("בביה״ס", "ובחו״ל"): the offset of the
// abbreviation's readings for each letter.
constexpr int32_t GLUED = 1000;

// Whether "24/7" stands alone at q with no prefix letter before it: round the clock, while
// "ב-24/7" is the 24th of July.
bool round_the_clock(std::u32string_view chars, size_t q) {
    const size_t end = q + 4;
    const bool alone = chars.substr(q, 4) == U"24/7" &&
                       (end == chars.size() || (is_boundary(chars[end]) && chars[end] != '/' && chars[end] != '.'));
    const bool prefixed = q >= 2 && (chars[q - 1] == '-' || chars[q - 1] == 0x05BE) &&
                          PREFIX_LETTERS.find(chars[q - 2]) != std::u32string_view::npos;
    return alone && !prefixed;
}

// Whether a feminine noun, with any prefix letters, stands before the "ה-" at pos: "המאה ה-3"
// is השלישית and "מלחמת העולם ה-2" השנייה.
bool after_feminine_noun(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view NOUNS[] = {U"מאה",    U"שנה",     U"פעם",   U"קומה",  U"עונה",
                                                    U"שורה",   U"מהדורה",  U"כנסת",  U"חטיבה", U"אוגדה",
                                                    U"פלוגה",  U"סימפוניה", U"כיתה", U"תחנה",  U"מלחמת העולם"};
    if (pos < 2 || chars[pos - 1] != ' ') {
        return false;
    }
    for (const std::u32string_view noun : NOUNS) {
        if (pos - 1 < noun.size() || chars.substr(pos - 1 - noun.size(), noun.size()) != noun) {
            continue;
        }
        size_t k = pos - 1 - noun.size();
        while (k > 0 && PREFIX_LETTERS.find(chars[k - 1]) != std::u32string_view::npos) {
            --k;
        }
        if (k == 0 || is_boundary(chars[k - 1])) {
            return true;
        }
    }
    return false;
}

// The feminine ordinal for the number after the "ה-" at pos after a feminine noun, or none.
std::optional<std::string> feminine_ordinal(std::u32string_view chars, size_t pos) {
    size_t end = pos + 2;
    while (end < chars.size() && end - pos <= 4 && common::is_ascii_digit(chars[end])) {
        ++end;
    }
    if (!after_feminine_noun(chars, pos) || chars.substr(pos, 2) != U"ה-") {
        return std::nullopt;
    }
    return ordinal::feminine(text::encode_utf8(chars.substr(pos + 2, end - pos - 2)));
}

// Whether a seat, gate, row or runway word stands before pos and a number with one capital
// glued stands there ("מושב 23A", "מסלול 27L"): the letter is no unit nor a billion.
bool seat_at(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view WORDS[] = {U"מושב ", U"כיסא ", U"שער ", U"שורה ", U"מסלול "};
    size_t end = pos;
    while (end < chars.size() && common::is_ascii_digit(chars[end])) {
        ++end;
    }
    if (end == pos || end == chars.size() || chars[end] < 'A' || chars[end] > 'Z' ||
        (end + 1 < chars.size() && !is_boundary(chars[end + 1]))) {
        return false;
    }
    return std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
        return pos >= w.size() && chars.substr(pos - w.size(), w.size()) == w;
    });
}

// The tag text of a reading with the prefix letter glued to its first word (the day of a
// date tag).
std::string glued(char32_t letter, const std::string & tag) {
    const size_t value = common::starts_with(tag, "date") ? tag.find("day: \"") : tag.find('"');
    if (tag.empty() || value == std::string::npos) {
        return std::string();
    }
    const size_t at = tag.find('"', value) + 1;
    std::string out = tag.substr(0, at);
    text::append_utf8(out, letter);
    out += tag.substr(at);
    return out;
}

// The per-thread text of the span being scanned or materialized.
struct SpanBuffer {
    std::string text;
    bool        busy = false;
};

class BorrowedSpan {
public:
    BorrowedSpan() : buffer_(span_buffer()) {
        if (buffer_.busy) {
            fatal("he: the span buffer is already in use");
        }
        buffer_.busy = true;
        buffer_.text.clear();
    }
    ~BorrowedSpan() { buffer_.busy = false; }
    BorrowedSpan(const BorrowedSpan &) = delete;
    BorrowedSpan & operator=(const BorrowedSpan &) = delete;

    std::string & text() { return buffer_.text; }

private:
    static SpanBuffer & span_buffer() {
        thread_local SpanBuffer SPAN;
        return SPAN;
    }
    SpanBuffer & buffer_;
};

// A whole number from two on and a half written as a decimal, as the mixed number it counts
// before a plural noun ("4.5 חדרים" ארבעה וחצי חדרים): "4½"; the empty text otherwise.
std::string half_as_fraction(std::string_view text) {
    const std::string_view whole = text.size() > 2 ? text.substr(0, text.size() - 2) : std::string_view();
    if (!common::ends_with(text, ".5") || whole.empty() || whole[0] == '0' || whole == "1" ||
        !common::all_ascii_digits(whole)) {
        return std::string();
    }
    return std::string(whole) + "½";
}

// The Hebrew word after the blank at chars[end], or nothing.
std::u32string_view noun_after(std::u32string_view chars, size_t end) {
    if (end >= chars.size() || chars[end] != ' ') {
        return {};
    }
    size_t e = end + 1;
    while (e < chars.size() && chars[e] >= U'א' && chars[e] <= U'ת') {
        ++e;
    }
    return chars.substr(end + 1, e - end - 1);
}

// The plural noun a share counts after the blank at chars[end]: "1 מתוך 3 ישראלים" and
// "1 מכל 3 אנשים" count ישראלים and אנשים; nothing for another text.
std::u32string_view shared_noun(std::u32string_view chars, size_t end) {
    for (const std::u32string_view out_of : {std::u32string_view(U" מתוך "), std::u32string_view(U" מכל ")}) {
        if (chars.substr(end, out_of.size()) == out_of) {
            const size_t digits = common::digit_run_end(chars, end + out_of.size());
            return digits > end + out_of.size() ? noun_after(chars, digits) : std::u32string_view();
        }
    }
    return {};
}

// The noun after a range's second number when the text at chars[end] runs on to it: "1 עד 5
// באפריל" counts באפריל at its first number too; nothing for another text.
std::u32string_view range_noun(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view UNTIL = U" עד ";
    if (chars.substr(end, UNTIL.size()) != UNTIL) {
        return {};
    }
    const size_t digits = common::digit_run_end(chars, end + UNTIL.size());
    return digits > end + UNTIL.size() ? noun_after(chars, digits) : std::u32string_view();
}

std::string plain_form(std::string_view words) {
    std::string out = "name: \"";
    out += common::nbsp_for_blanks(words);
    out.push_back('"');
    return out;
}

// The sign's word as one token and the reading's tag text as the next, with the sign's
// letter before its words.
std::string approximate_form(const Sign & sign, const std::string & reading) {
    std::string out = "name: \"";
    out += sign.word;
    out += "\"";
    out += common::TOKEN_BREAK;
    out += sign.glue == 0 ? reading : glued(sign.glue, reading);
    return out;
}

// A coordinate at `start` ("31°46′N", "35°13′E"): its end and its words, feminine counts of
// degrees, minutes and seconds and the side: שלושים ואחת מעלות ארבעים ושש דקות רוחב צפוני.
std::optional<std::pair<size_t, std::string>> coordinate(std::u32string_view chars, size_t start) {
    static constexpr std::string_view SIDES[] = {"רוחב צפוני", "רוחב דרומי", "אורך מזרחי", "אורך מערבי"};
    const std::optional<common::Coordinate> written = common::coordinate_at(chars, start);
    if (!written) {
        // Decimal degrees: "31.77° N" שלושים ואחת נקודה שבע שבע מעלות רוחב צפוני.
        const std::optional<common::DecimalSidedAngle> angle = common::decimal_sided_angle_at(chars, start);
        const Readings number =
            angle ? decimal::decimal_num(text::encode_utf8(angle->whole) + "." + text::encode_utf8(angle->fraction))
                  : Readings();
        if (!number.empty()) {
            return std::make_pair(angle->end, number[0].words + " מעלות " + std::string(SIDES[angle->side]));
        }
        // Whole degrees: "31° N" שלושים ואחת מעלות רוחב צפוני.
        const std::optional<common::SidedAngle> whole = common::sided_angle_at(chars, start);
        if (!whole || !whole->parts[0] || whole->parts[1]) {
            return std::nullopt;
        }
        const std::string degrees =
            *whole->parts[0] == "1" ? std::string("מעלה אחת") : *cardinal::base_num(*whole->parts[0], false) + " מעלות";
        return std::make_pair(whole->end, degrees + " " + std::string(SIDES[whole->side]));
    }
    const auto counted = [](std::string_view digits, std::string_view one, std::string_view many) {
        return digits == "1" ? std::string(one) + " אחת" : *cardinal::base_num(digits, false) + " " + std::string(many);
    };
    const auto & sec = written->seconds;
    std::string words = counted(written->degrees, "מעלה", "מעלות") + " " + counted(written->minutes, "דקה", "דקות") +
                        (sec ? " " + counted(*sec, "שנייה", "שניות") : "");
    if (written->side) {
        words += " " + std::string(SIDES[*written->side]);
    }
    return std::make_pair(written->end, words);
}

// A count of hours, minutes or seconds: one and two by the noun alone or in its dual or construct form.
std::string counted_time(std::string_view digits, std::string_view one, std::string_view two, std::string_view many) {
    return digits == "1"   ? std::string(one)
           : digits == "2" ? std::string(two)
                           : *cardinal::base_num(digits, false) + " " + std::string(many);
}

// A time taken with no clock word before it, by a race's word, verb or distance when it takes no fraction,
// perhaps after a letter and a dash: "2:08:35" שעתיים שמונה
// דקות ושלושים וחמש שניות, "ב-1:02:03.4" בשעה שתי דקות ושלוש נקודה ארבע שניות.
std::optional<std::pair<size_t, std::string>> time_taken(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view CLOCK_WORDS[] = {U"שעה", U"בשעה", U"השעה", U"משעה", U"לשעה", U"עד"};
    const bool prefixed = text::among(U"ובלמש", chars[start]) && common::char_at(chars, start + 1) == '-' &&
                          (start == 0 || !common::is_alphanumeric(chars[start - 1]));
    const std::optional<common::TimeTaken> taken = common::time_taken(chars, prefixed ? start + 2 : start);
    if (!taken || common::any_word_before(chars, start, CLOCK_WORDS) ||
        (taken->fraction.empty() &&
         !common::race_stem_near(chars, start, taken->end,
                                 {U"סיים", U"סיימ", U"מרתון", U"במרתון", U"המרתון", U"ריצ", U"בריצ", U"הריצ", U"רץ",
                                  U"זמן", U"בזמן", U"ק\"מ", U"ק״מ", U"קילומטר", U"שיא", U"ניצח", U"תוצא", U"מקצ"}))) {
        return std::nullopt;
    }
    const common::RaceDuration & race = taken->race;
    std::vector<std::string> parts;
    if (race.hours > 0) {
        parts.push_back(counted_time(std::to_string(race.hours), "שעה", "שעתיים", "שעות"));
    }
    if (race.minutes > 0) {
        parts.push_back(counted_time(std::to_string(race.minutes), "דקה", "שתי דקות", "דקות"));
    }
    if (!taken->fraction.empty()) {
        parts.push_back(*cardinal::base_num(std::to_string(race.seconds), false) + " נקודה " +
                        cardinal::digit_by_digit(text::encode_utf8(taken->fraction)) + " שניות");
    } else if (race.seconds > 0) {
        parts.push_back(counted_time(std::to_string(race.seconds), "שנייה", "שתי שניות", "שניות"));
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    std::string words = prefixed ? text::encode_utf8(chars.substr(start, 1)) + parts[0] : parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        words += (i + 1 == parts.size() ? " ו" : " ") + parts[i];
    }
    return std::make_pair(taken->end, words);
}

// A note with its sharp or flat at `start` ("C♯", "B♭", "F# מינור"; "#" only before a key):
// its end and its name, דו דיאז, סי במול.
std::optional<std::pair<size_t, std::string>> note(std::u32string_view chars, size_t start) {
    static constexpr std::string_view NAMES[] = {"דו", "רה", "מי", "פה", "סול", "לה", "סי"};
    const std::optional<common::Note> n = common::note_at(chars, start, {U" מז'ור", U" מז׳ור", U" מינור"});
    if (!n) {
        return std::nullopt;
    }
    return std::make_pair(n->end, std::string(NAMES[n->letter]) + (n->flat ? " במול" : " דיאז"));
}

// The days of the week by their letters and their names, as they stand after יום, then with ב.
constexpr std::initializer_list<std::u32string_view> WEEKDAYS = {
    U"א'",  U"ב'",     U"ג'",   U"ד'",     U"ה'",     U"ו'",     U"ש'",    U"א׳",    U"ב׳",    U"ג׳",
    U"ד׳",  U"ה׳",     U"ו׳",   U"ש׳",     U"ראשון",  U"שני",    U"שלישי", U"רביעי", U"חמישי", U"שישי",
    U"שבת", U"בראשון", U"בשני", U"בשלישי", U"ברביעי", U"בחמישי", U"בשישי", U"בשבת",
};

// A day and a month after a weekday and יום before it, its prefix letters joined ("ביום ו' 15.3"):
// their end and their words, חמישה עשר במרץ.
std::optional<std::pair<size_t, std::string>> weekday_date(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view DAY = U"יום";
    const std::optional<common::DayMonth> date = common::day_month_after(chars, start, U'0', WEEKDAYS, U",", U"./");
    if (!date) {
        return std::nullopt;
    }
    // The blank before the weekday, at most its longest name and a comma before the date.
    size_t blank = start - 2;
    while (blank > 0 && start - blank <= 7 && chars[blank] != ' ') {
        --blank;
    }
    // A weekday's full name needs no יום before it ("שבת 8.3", "בשבת 8.3").
    const size_t name = chars[blank] == ' ' ? blank + 1 : blank;
    const bool full_name = (name == 0 || chars[name - 1] == ' ') &&
                           std::any_of(WEEKDAYS.begin() + 14, WEEKDAYS.end(), [&](std::u32string_view w) {
                               return common::starts_with(chars, name, w) && name + w.size() + 2 >= start;
                           });
    if (!full_name &&
        (chars[blank] != ' ' || blank < DAY.size() || chars.substr(blank - DAY.size(), DAY.size()) != DAY)) {
        return std::nullopt;
    }
    const std::optional<std::string> day = date::day(std::to_string(date->day_number));
    const std::optional<std::string_view> month = date::month(std::to_string(date->month_number));
    return std::make_pair(date->end, *day + " " + std::string(*month));
}

// A day and a month before a clock time ("ב-3.4 בשעה 20:00", "3.4 ב-20:00"): their end and their
// words, שלושה באפריל.
std::optional<std::pair<size_t, std::string>> clock_date(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view CLOCKS[] = {U" בשעה ", U" ב-", U" ב"};
    static constexpr std::u32string_view PREFIXES = U"ובלמה";
    // Its prefix letters, a hyphen perhaps after them, are joined to the day ("ב-3.4" בשלושה באפריל).
    size_t digits = start;
    while (digits < chars.size() && digits - start < 2 && PREFIXES.find(chars[digits]) != std::u32string_view::npos) {
        ++digits;
    }
    const std::u32string_view prefix = chars.substr(start, digits - start);
    if (digits > start && common::char_at(chars, digits) == '-') {
        ++digits;
    }
    const auto ascii_end = [&](size_t at) {
        while (common::is_ascii_digit(common::char_at(chars, at))) {
            ++at;
        }
        return at;
    };
    const size_t mark = ascii_end(digits);
    const size_t end = common::char_at(chars, mark) == '.' ? ascii_end(mark + 1) : mark;
    if (mark == digits || mark - digits > 2 || end <= mark + 1 || end - mark > 3 || chars[digits] == '0' ||
        (start > 0 && (common::is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.'))) {
        return std::nullopt;
    }
    const int day = std::stoi(text::encode_utf8(chars.substr(digits, mark - digits)));
    const int month = std::stoi(text::encode_utf8(chars.substr(mark + 1, end - mark - 1)));
    const auto clock_after = [&](std::u32string_view word) {
        const size_t at = end + word.size();
        const size_t colon = common::digit_run_end(chars, at);
        return common::starts_with(chars, end, word) && colon > at && colon - at <= 2 &&
               common::char_at(chars, colon) == ':' && common::is_ascii_digit(common::char_at(chars, colon + 1));
    };
    if (day < 1 || day > 31 || month < 1 || month > 12 ||
        std::none_of(std::begin(CLOCKS), std::end(CLOCKS), clock_after)) {
        return std::nullopt;
    }
    const std::optional<std::string> words = date::day(std::to_string(day));
    const std::optional<std::string_view> name = date::month(std::to_string(month));
    if (!words || !name) {
        return std::nullopt;
    }
    return std::make_pair(end, text::encode_utf8(prefix) + *words + " " + std::string(*name));
}

// A weekday's letter at `start` after יום or ימים and their prefix letters ("ביום ו'"), or two
// with a dash between ("בימים ב'-ד'"): its end and the weekday's name, שישי, שני עד רביעי.
std::optional<std::pair<size_t, std::string>> weekday_letter(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view LETTERS = U"אבגדהוש";
    static constexpr std::string_view NAMES[] = {"ראשון", "שני", "שלישי", "רביעי", "חמישי", "שישי", "שבת"};
    static constexpr std::u32string_view WORDS[] = {U"יום ", U"ימים "};
    static constexpr std::u32string_view PREFIXES = U"ובמל";
    // The name of the letter at `at` and its geresh, or none.
    const auto name = [&](size_t at) -> std::optional<std::string_view> {
        const size_t letter = at + 1 < chars.size() ? LETTERS.find(chars[at]) : std::u32string_view::npos;
        if (letter == std::u32string_view::npos || (chars[at + 1] != '\'' && chars[at + 1] != U'׳')) {
            return std::nullopt;
        }
        return NAMES[letter];
    };
    const std::optional<std::string_view> first = name(start);
    size_t word = std::u32string_view::npos;
    for (const std::u32string_view w : WORDS) {
        if (start >= w.size() && chars.substr(start - w.size(), w.size()) == w) {
            word = start - w.size();
        }
    }
    if (!first || word == std::u32string_view::npos) {
        return std::nullopt;
    }
    const size_t stem = word;
    while (word > 0 && stem - word < 2 && PREFIXES.find(chars[word - 1]) != std::u32string_view::npos) {
        --word;
    }
    if (word > 0 && common::is_alphanumeric(chars[word - 1])) {
        return std::nullopt;
    }
    size_t end = start + 2;
    std::string words(*first);
    if (end < chars.size() && (chars[end] == '-' || chars[end] == U'–')) {
        if (const std::optional<std::string_view> last = name(end + 1)) {
            words += " עד " + std::string(*last);
            end += 3;
        }
    }
    if (end < chars.size() && common::is_alphanumeric(chars[end])) {
        return std::nullopt;
    }
    return std::make_pair(end, words);
}

// Two weekdays' names with a dash between, "ראשון-חמישי": its end and ראשון עד חמישי.
std::optional<std::pair<size_t, std::string>> weekday_range(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view NAMES[] = {U"ראשון", U"שני", U"שלישי", U"רביעי", U"חמישי", U"שישי", U"שבת"};
    // The end of the name at `at`, or none.
    const auto name_end = [&](size_t at) -> std::optional<size_t> {
        for (const std::u32string_view n : NAMES) {
            if (common::starts_with(chars, at, n)) {
                return at + n.size();
            }
        }
        return std::nullopt;
    };
    if (start > 0 && common::is_alphanumeric(chars[start - 1])) {
        return std::nullopt;
    }
    const std::optional<size_t> dash = name_end(start);
    if (!dash || *dash >= chars.size() || (chars[*dash] != '-' && chars[*dash] != U'–')) {
        return std::nullopt;
    }
    const std::optional<size_t> end = name_end(*dash + 1);
    if (!end || (*end < chars.size() && common::is_alphanumeric(chars[*end])) ||
        chars.substr(start, *dash - start) == chars.substr(*dash + 1, *end - *dash - 1)) {
        return std::nullopt;
    }
    return std::make_pair(*end, text::encode_utf8(chars.substr(start, *dash - start)) + " עד " +
                                    text::encode_utf8(chars.substr(*dash + 1, *end - *dash - 1)));
}

// The id and the weight (a whitelist entry's) of a word read by short_marks.
constexpr int32_t SHORT_MARKS_ID = 2;
constexpr int64_t SHORT_MARKS_WEIGHT = 1010000;

// Hours and minutes written short, "2h 15m" or "1 h 30 min" שתי שעות וחמש עשרה דקות, fuel use,
// a tyre size, a pace, a ratio, a coordinate, a note, minutes led by a zero, an identity or a file's number, or a
// rating in stars, "★★★★☆" ארבעה כוכבים מתוך חמישה, at `start`: its end and its words.
std::optional<std::pair<size_t, std::string>> short_marks(std::u32string_view chars, size_t start) {
    if (std::optional<std::pair<size_t, std::string>> date = weekday_date(chars, start)) {
        return date;
    }
    // A house's, a flat's or a platform's number with its letter: "הרצל 4ב" ארבע בית.
    static constexpr std::pair<char32_t, std::string_view> LETTERS[] = {
        {U'א', "אלף"}, {U'ב', "בית"}, {U'ג', "גימל"}, {U'ד', "דלת"}, {U'ה', "הא"}};
    if (const size_t end = common::digit_run_end(chars, start);
        end > start && end - start <= 4 && chars[start] != '0' &&
        (start == 0 || !(common::is_alphanumeric(chars[start - 1]) || text::among(U".,/:-", chars[start - 1])))) {
        const char32_t next = common::char_at(chars, end + 1);
        for (const auto & [letter, name] : LETTERS) {
            if (common::char_at(chars, end) == letter && !common::is_alphanumeric(next) &&
                !text::among(U"'\"׳״", next)) {
                if (const std::optional<std::string> n =
                        cardinal::cardinal(text::encode_utf8(chars.substr(start, end - start)), false)) {
                    return std::make_pair(end + 1, *n + " " + std::string(name));
                }
            }
        }
    }
    if (std::optional<std::pair<size_t, std::string>> day = weekday_letter(chars, start)) {
        return day;
    }
    // A gap to another racer: "+0:42" פלוס ארבעים ושתיים שניות, "+1:05" פלוס דקה וחמש שניות.
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, start); gap && gap->hours == 0) {
        const std::string minutes = std::to_string(gap->minutes), seconds = std::to_string(gap->seconds);
        const auto counted = [](std::string_view digits, std::string_view one, std::string_view many) {
            return digits == "1"   ? std::string(one)
                   : digits == "2" ? "שתי " + std::string(many)
                                   : *cardinal::base_num(digits, false) + " " + std::string(many);
        };
        std::string words = "פלוס";
        if (minutes != "0") {
            words += " " + counted(minutes, "דקה", "דקות");
        }
        if (seconds != "0" || minutes == "0") {
            words += (minutes != "0" ? " ו" : " ") + counted(seconds, "שנייה אחת", "שניות");
        }
        return std::make_pair(gap->end, words);
    }
    if (std::optional<std::pair<size_t, std::string>> taken = time_taken(chars, start)) {
        return taken;
    }
    if (std::optional<std::pair<size_t, std::string>> days = weekday_range(chars, start)) {
        return days;
    }
    if (std::optional<std::pair<size_t, std::string>> date = clock_date(chars, start)) {
        return date;
    }
    const auto number = [](std::string_view digits) { return std::to_string(std::stoul(std::string(digits))); };
    const auto best = [](const Readings & readings) {
        return std::min_element(readings.begin(), readings.end(),
                                [](const Reading & a, const Reading & b) { return a.weight < b.weight; })
            ->words;
    };
    // A count of thousands is read as their number: "10 אלף" עשרת אלפים, "15 אלף" חמישה עשר אלף.
    static constexpr std::u32string_view THOUSAND = U" אלף";
    const size_t count_end = common::digit_run_end(chars, start);
    if (count_end > start && count_end - start <= 3 && chars[start] != '0' &&
        (start == 0 || !common::is_alphanumeric(chars[start - 1])) && common::starts_with(chars, count_end, THOUSAND) &&
        (count_end + THOUSAND.size() == chars.size() || !common::is_alphanumeric(chars[count_end + THOUSAND.size()]))) {
        return std::make_pair(
            count_end + THOUSAND.size(),
            *cardinal::base_num(text::encode_utf8(chars.substr(start, count_end - start)) + "000", false));
    }
    // A ratio beside the word that names it, no clock time: "דילול 1:10" אחת לעשר.
    if (const std::optional<common::ColonRatio> ratio = common::named_ratio(
            chars, start,
            {U"יחס", U"ביחס", U"דילול", U"בדילול", U"מיהול", U"תערובת", U"בתערובת", U"פרופורצי", U"בפרופורצי", U"מידה"},
            {U"של"})) {
        const std::optional<std::string> left = cardinal::base_num(text::encode_utf8(ratio->left), false);
        const std::optional<std::string> right =
            left ? cardinal::base_num(text::encode_utf8(ratio->right), false) : std::nullopt;
        if (right) {
            return std::make_pair(ratio->end, *left + " ל" + *right);
        }
    }
    // An order's or a parcel's number after its word and a colon, six digits or more, digit by
    // digit: "מספר הזמנה: 123456789" אחת שתיים שלוש...
    static constexpr std::array<std::string_view, 10> DIGITS = {"אפס", "אחת", "שתיים", "שלוש",  "ארבע",
                                                                "חמש", "שש",  "שבע",   "שמונה", "תשע"};
    if (const std::optional<common::DigitWords> id =
            common::identifier_digits(chars, start, {U"הזמנה:", U"מעקב:", U"משלוח:", U"אסמכתא:", U"לקוח:"}, DIGITS);
        id && id->end - start >= 6) {
        return std::make_pair(id->end, id->words);
    }
    // So is an account's, a reference's or a ticket's number in groups joined by hyphens after its
    // word with no colon: "מספר חשבון 12-345-678901", "מספר אסמכתא 20240115-001", "מספר כרטיס 114-2123456789",
    // "מס' פוליסה 12-3456789-0".
    if (const std::optional<common::DigitWords> id = common::identifier_digits(
            chars, start, {U"חשבון", U"אסמכתא", U"הזמנה", U"לקוח", U"חשבון:", U"כרטיס", U"פוליסה", U"פוליסה:"}, DIGITS);
        id && id->end - start >= 7 && chars.substr(start, id->end - start).find('-') != std::u32string_view::npos) {
        return std::make_pair(id->end, id->words);
    }
    // So is a chemical's CAS number: "CAS 7647-14-5" שבע שש ארבע שבע, אחת ארבע, חמש.
    if (const std::optional<common::DigitWords> cas = common::cas_number(chars, start, DIGITS)) {
        return std::make_pair(cas->end, cas->words);
    }

    // A shutter speed: "1/250 s" or "1/250 שנ'" אחת חלקי מאתיים וחמישים של שנייה.
    if (const std::optional<common::SlashNumbers> speed = common::slash_numbers(chars, start);
        speed && speed->first == "1" && (start == 0 || !common::is_alphanumeric(chars[start - 1]))) {
        const size_t s = speed->end + (common::char_at(chars, speed->end) == ' ' ? 1 : 0);
        const std::optional<std::string> part = cardinal::base_num(speed->second, false);
        const size_t unit_end = common::char_at(chars, s) == 's'                                                 ? s + 1
                                : common::starts_with(chars, s, U"שנ'") || common::starts_with(chars, s, U"שנ׳") ? s + 3
                                                                                                                 : s;
        if (part && unit_end > s && !common::is_alphanumeric(common::char_at(chars, unit_end))) {
            return std::make_pair(unit_end, "אחת חלקי " + *part + " של שנייה");
        }
    }
    // A blood pressure after its words, no fraction: "לחץ דם 120/80" מאה ועשרים על שמונים.
    static constexpr std::u32string_view PRESSURE[] = {U"לחץ דם", U"לחץ הדם"};
    if (const std::optional<common::SlashNumbers> pressure = common::odds_after(chars, start, PRESSURE)) {
        const std::optional<std::string> high = cardinal::base_num(pressure->first, false);
        const std::optional<std::string> low = high ? cardinal::base_num(pressure->second, false) : std::nullopt;
        if (low) {
            return std::make_pair(pressure->end, *high + " על " + *low);
        }
    }
    // A mark out of its scale, a lap of the laps or a floor of the floors after the word for it, no fraction:
    // "ציון 87/100" שמונים ושבע מתוך מאה, "הקפה 52/57", "קומה 3/5".
    static constexpr std::u32string_view OUT_OF_WORDS[] = {U"ציון",   U"הציון",  U"בציון",  U"ציון:",
                                                           U"הציון:", U"ציונים", U"נקודות", U"הקפה",
                                                           U"בהקפה",  U"הקפה:",  U"קומה",   U"בקומה"};
    if (const std::optional<common::SlashNumbers> mark = common::odds_after(chars, start, OUT_OF_WORDS)) {
        const std::optional<std::string> score = cardinal::base_num(mark->first, false);
        const std::optional<std::string> scale = score ? cardinal::base_num(mark->second, false) : std::nullopt;
        if (scale) {
            return std::make_pair(mark->end, *score + " מתוך " + *scale);
        }
    }
    if (std::optional<std::pair<size_t, std::string>> place = coordinate(chars, start)) {
        return place;
    }
    if (std::optional<std::pair<size_t, std::string>> key = note(chars, start)) {
        return key;
    }
    // Fuel use: "5.5 l/100 km" חמש נקודה חמש ליטר למאה קילומטר, "16.5 kWh/100 km" in קילוואט שעה.
    size_t number_end = common::digit_run_end(chars, start);
    if (number_end > start && common::char_at(chars, number_end) == '.' &&
        common::digit_run_end(chars, number_end + 1) > number_end + 1) {
        number_end = common::digit_run_end(chars, number_end + 1);
    }
    size_t fuel = number_end + (common::char_at(chars, number_end) == ' ' ? 1 : 0);
    const bool energy = common::starts_with(chars, fuel, U"kWh/100");
    if (number_end > start &&
        (energy || common::starts_with(chars, fuel, U"l/100") || common::starts_with(chars, fuel, U"L/100"))) {
        fuel += (energy ? 7 : 5) + (common::char_at(chars, fuel + (energy ? 7 : 5)) == ' ' ? 1 : 0);
        const Readings litres =
            measure::readings(text::encode_utf8(chars.substr(start, number_end - start)) + (energy ? " kWh" : " l"));
        if (common::starts_with(chars, fuel, U"km") && (fuel + 2 == chars.size() || !common::is_alphanumeric(chars[fuel + 2])) &&
            !litres.empty()) {
            return std::make_pair(fuel + 2, best(litres) + " למאה קילומטר");
        }
    }
    // A tyre size: "205/55 R16" מאתיים וחמש חמישים וחמש אר שש עשרה.
    const size_t width_end = common::digit_run_end(chars, start);
    const size_t ratio_end = common::char_at(chars, width_end) == '/' ? common::digit_run_end(chars, width_end + 1) : 0;
    const size_t letters = ratio_end + (common::char_at(chars, ratio_end) == ' ' ? 1 : 0);
    const bool   zr = common::starts_with(chars, letters, U"ZR");
    const size_t rim = letters + (zr ? 2 : common::char_at(chars, letters) == 'R' ? 1 : 0);
    if (width_end == start + 3 && ratio_end == width_end + 3 && rim > letters && common::digit_run_end(chars, rim) == rim + 2 &&
        (rim + 2 == chars.size() || !common::is_alphanumeric(chars[rim + 2]))) {
        const auto digits = [&](size_t from, size_t to) {
            return *cardinal::base_num(text::encode_utf8(chars.substr(from, to - from)), false);
        };
        return std::make_pair(rim + 2, digits(start, width_end) + " " + digits(width_end + 1, ratio_end) +
                                           (zr ? " זד אר " : " אר ") + digits(rim, rim + 2));
    }
    // A lap time with its fraction of a second, no ".000" of a map's scale: "1:32.456" דקה אחת ושלושים ושתיים
    // נקודה ארבע חמש שש שניות.
    if (const std::optional<common::TimedRace> lap = common::fractional_race_time(chars, start, U'.');
        lap && lap->fraction != "000") {
        const std::string seconds =
            *cardinal::cardinal(lap->seconds, false) + " נקודה " + cardinal::digit_by_digit(lap->fraction) + " שניות";
        const std::string minutes = lap->minutes == "0"   ? std::string()
                                    : lap->minutes == "1" ? std::string("דקה אחת ו")
                                                          : *cardinal::counting(lap->minutes, U"דקות") + " דקות ו";
        return std::make_pair(lap->end, minutes + seconds);
    }
    // A tyre's load index and speed letter after its size: "R16 91V" ... תשעים ואחת וי, no volts.
    if (const size_t end = common::tyre_load_index_end(chars, start); end != start) {
        return std::make_pair(end, *cardinal::base_num(text::encode_utf8(chars.substr(start, end - 1 - start)), false) +
                                       " " + *serial::letters(text::encode_utf8(chars.substr(end - 1, 1))));
    }
    // A metric screw: "M8×40" אם שמונה על ארבעים.
    if (const size_t end = common::metric_screw_end(chars, start, U'.'); end != start) {
        if (const std::optional<std::string> words = common::metric_screw_words(
                text::encode_utf8(chars.substr(start, end - start)), '.', "על", [](std::string_view n) {
                    const Readings decimals = decimal::decimal_num(n);
                    return n.find('.') == std::string_view::npos ? cardinal::base_num(n, false)
                           : decimals.empty()                    ? std::nullopt
                                                                 : std::optional(decimals.front().words);
                })) {
            return std::make_pair(end, "אם" + words->substr(1));
        }
    }
    // A motor oil's grade: "5W-30" חמש דבליו שלושים.
    if (const std::optional<common::OilGrade> grade = common::oil_grade_at(chars, start)) {
        return std::make_pair(grade->end, *cardinal::base_num(grade->cold, false) + " דבליו " +
                                              *cardinal::base_num(grade->hot, false));
    }
    // A size that spans two after its word, and the pair in brackets after it: "מידה 38/40 (42/44)"
    // שלושים ושמונה ארבעים, no fraction.
    if (ratio_end > width_end + 1 && !common::is_alphanumeric(common::char_at(chars, ratio_end)) &&
        common::char_at(chars, ratio_end) != '/') {
        const std::string span = text::encode_utf8(chars.substr(start, ratio_end - start));
        if (const auto sizes = common::size_pair_after_words(chars, start, span, {U"מידה"})) {
            return std::make_pair(
                ratio_end, *cardinal::base_num(sizes->first, false) + " " + *cardinal::base_num(sizes->second, false));
        }
    }
    // An episode or a part of so many after its word: "פרק 5/10" חמש מתוך עשר, no fraction.
    static constexpr std::u32string_view PARTS[] = {U"פרק", U"חלק"};
    if (const std::optional<common::SlashNumbers> part = common::odds_after(chars, start, PARTS)) {
        return std::make_pair(
            part->end, *cardinal::base_num(part->first, false) + " מתוך " + *cardinal::base_num(part->second, false));
    }
    // A pace: "5:20/km" or "5:20/ק"מ" חמש דקות ועשרים שניות לקילומטר.
    const size_t colon = common::digit_run_end(chars, start);
    const size_t seconds = colon + 1;
    const size_t unit = seconds + 2;
    const size_t unit_end = common::starts_with(chars, unit, U"/km") ? unit + 3
                            : common::starts_with(chars, unit, U"/ק\"מ") || common::starts_with(chars, unit, U"/ק״מ")
                                ? unit + 4
                                : unit;
    if (colon > start && colon - start <= 2 && common::char_at(chars, colon) == ':' &&
        common::digit_run_end(chars, seconds) == unit && chars[seconds] < '6' && unit_end > unit &&
        !common::is_alphanumeric(common::char_at(chars, unit_end))) {
        const std::string s = number(text::encode_utf8(chars.substr(seconds, 2)));
        const Readings minutes = measure::readings(number(text::encode_utf8(chars.substr(start, colon - start))) + " min");
        const Readings rest = measure::readings(s + " s");
        if (!minutes.empty() && !rest.empty()) {
            return std::make_pair(unit_end,
                                  best(minutes) + (s == "0" ? std::string() : " ו" + best(rest)) + " לקילומטר");
        }
    }
    if (std::optional<common::NumberPair> hm = common::hours_minutes_shape(chars, start)) {
        hm->end += common::starts_with(chars, hm->end, U"in") ? 2 : 0;
        const Readings hours = measure::readings(number(hm->first) + " h");
        const Readings minutes = measure::readings(number(hm->second) + " min");
        if ((hm->end == chars.size() || !common::is_alphanumeric(chars[hm->end])) && !hours.empty() &&
            !minutes.empty()) {
            return std::make_pair(hm->end, best(hours) + " ו" + best(minutes));
        }
    }
    // Hours and minutes before the word for hours, in a pace's shape: "1:30 שעות" שעה אחת ושלושים דקות.
    if (const std::optional<common::Pace> hm = common::pace(chars, start, {U" שעות", U" שעה", U" h"});
        hm && (hm->end == chars.size() || !common::is_alphanumeric(chars[hm->end]))) {
        const std::string h = number(hm->minutes);
        const Readings hours = measure::readings(h + " h");
        const Readings minutes = measure::readings(hm->seconds + " min");
        if (!hours.empty() && !minutes.empty() && (h != "0" || hm->seconds != "0")) {
            return std::make_pair(hm->end, h == "0"             ? best(minutes)
                                           : hm->seconds == "0" ? best(hours)
                                                                : best(hours) + " ו" + best(minutes));
        }
    }
    // Minutes or seconds led by a zero, with a letter and a dash before them if any: "ו-05 דקות"
    // וחמש דקות.
    const size_t lead =
        text::among(U"ובלמש", chars[start]) && common::char_at(chars, start + 1) == '-' ? start + 2 : start;
    const std::u32string_view part = noun_after(chars, lead + 2);
    if (common::char_at(chars, lead) == '0' && common::is_ascii_digit(common::char_at(chars, lead + 1)) &&
        common::char_at(chars, lead + 1) > '1' && common::char_at(chars, lead + 2) == ' ' &&
        (part == U"דקות" || part == U"שניות")) {
        if (const std::optional<std::string> count =
                cardinal::counting(std::string(1, static_cast<char>(chars[lead + 1])), part)) {
            return std::make_pair(
                lead + 3 + part.size(),
                text::encode_utf8(chars.substr(start, lead == start ? 0 : 1)) + *count + " " + text::encode_utf8(part));
        }
    }
    // An identity number after its abbreviation, digit by digit: "ת.ז. 123456789" תעודת זהות אחת שתיים שלוש ….
    for (const std::u32string_view written : {U"ת.ז.", U"ת\"ז", U"ת״ז"}) {
        const size_t digits = start + written.size() + 1;
        const size_t end = common::digit_run_end(chars, digits);
        if (common::starts_with(chars, start, written) && common::char_at(chars, digits - 1) == ' ' &&
            end >= digits + 5 && end <= digits + 10 && !common::is_alphanumeric(common::char_at(chars, end))) {
            return std::make_pair(
                end, "תעודת זהות " + cardinal::digit_by_digit(text::encode_utf8(chars.substr(digits, end - digits))));
        }
    }
    // A file's or an invoice's number and its year over a slash with the word before it, "מס׳ 1234/24" מספר אלף
    // מאתיים ושלושים וארבע לוכסן עשרים וארבע: no fraction.
    static constexpr std::pair<std::u32string_view, std::string_view> FILE_WORDS[] = {
        {U"מס'", "מספר"},       {U"מס׳", "מספר"}, {U"מס.", "מספר"},
        {U"מספר", "מספר"},      {U"תיק", "תיק"},  {U"חשבונית מס", "חשבונית מס"},
        {U"חשבונית", "חשבונית"}};
    // A letter may be glued before the word: "ותיק 5678/2022".
    for (size_t word = start; word <= start + (text::among(U"ובלמשכ", chars[start]) ? 1 : 0); ++word) {
        for (const auto & [written, spoken] : FILE_WORDS) {
            const size_t digits = word + written.size() + 1;
            const std::optional<common::SlashNumbers> file =
                common::starts_with(chars, word, written) && common::char_at(chars, digits - 1) == ' '
                    ? common::slash_numbers(chars, digits)
                    : std::nullopt;
            const std::optional<std::string> first = file ? cardinal::cardinal(file->first, false) : std::nullopt;
            // A running number led by zeros is said digit by digit: "2024/0153" ... לוכסן אפס אחת חמש שלוש.
            const bool zero_led = first && file->second.size() > 1 && file->second[0] == '0';
            const std::optional<std::string> second =
                !first     ? std::nullopt
                : zero_led ? std::optional<std::string>(cardinal::digit_by_digit(file->second))
                           : cardinal::cardinal(file->second, false);
            if (second) {
                return std::make_pair(file->end, text::encode_utf8(chars.substr(start, word - start)) +
                                                     std::string(spoken) + " " + *first + " לוכסן " + *second);
            }
        }
    }
    if (const std::optional<common::Stars> stars = common::stars(chars, start)) {
        const std::string filled = stars->filled == 1 ? std::string("כוכב אחד")
                                                      : *cardinal::counting(std::to_string(stars->filled), U"כוכבים") +
                                                            " כוכבים";
        return std::make_pair(stars->end, stars->filled == stars->total
                                              ? filled
                                              : filled + " מתוך " + *cardinal::cardinal(std::to_string(stars->total), true));
    }
    return std::nullopt;
}

std::optional<std::string> number_words(std::string_view digits) {
    return cardinal::cardinal(digits, false);
}

// The words of `digits` after `sign`: "√2" is שורש שתיים, "/ 2" חלקי שתיים.
std::optional<std::string> after_sign(std::string_view sign, std::string_view digits) {
    const std::optional<std::string> words = number_words(digits);
    return words ? std::optional(std::string(sign) + " " + *words) : std::nullopt;
}

std::optional<std::string> root_words(std::string_view digits) {
    return after_sign("שורש", digits);
}

std::optional<std::string> divided_words(std::string_view digits) {
    return after_sign("חלקי", digits);
}

}  // namespace

bool is_boundary(char32_t c) {
    if (c < 0x80) {
        return c == '\t' || c == '\n' || c == '\r' || c == ' ' ||
               (c > ' ' && c < 0x7F && c != '\\' && !common::is_ascii_letter(c) && !common::is_ascii_digit(c));
    }
    static constexpr std::u32string_view MORE = U"\u00A0\u00AB\u00BB\u05BE\u05C0\u05C3\u05F3\u05F4\u2013\u2014"
                                                U"\u2018\u2019\u201C\u201D\u201E\u2026";
    return MORE.find(c) != std::u32string_view::npos;
}

// A boundary that is no white space: a mark that reads as a token of its own.
bool is_mark(char32_t c) {
    return is_boundary(c) && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != 0xA0;
}

bool Rules::starts(std::u32string_view chars, size_t pos, size_t q) const {
    const char32_t c = chars[q];
    const bool digit = common::is_ascii_digit(c);
    const bool minus = c == '-' || c == 0x2212;
    switch (kind_) {
    case WHITELIST:
        return common::is_ascii_letter(c) || digit ||
               std::u32string_view(U"#&~§©®±™@₪№").find(c) != std::u32string_view::npos ||
               starts_any(chars, q, abbrev_prefixes()) ||
               std::any_of(REFERENCE_ABBREVIATIONS.begin(), REFERENCE_ABBREVIATIONS.end(),
                           [&](std::u32string_view w) { return common::starts_with(chars, q, w); }) ||
               sign_at(chars, pos) != nullptr ||
               (minus && q + 1 < chars.size() && common::is_ascii_digit(chars[q + 1]));
    case DATE:
        return (digit && !round_the_clock(chars, q)) || starts_date_context(chars, q);
    case ROMAN:
        return starts_any(chars, q, roman_context());
    case ELECTRONIC:
    case SERIAL:
        return common::is_ascii_letter(c) || digit;
    case TELEPHONE:
        return digit || c == '(' || c == '+';
    case TIME:
        return digit;
    case MONEY:
        return digit || minus || common::is_ascii_letter(c) ||
               std::u32string_view(U"$£¥\u058F\u20A6\u20A9\u20AA\u20AB\u20AC\u20B1\u20B4\u20B9\u20BA\u20BD\u09F3\u0E3F")
                       .find(c) != std::u32string_view::npos;
    case MEASURE:
    case DECIMAL:
    case CARDINAL:
        return digit || minus;
    case FRACTION:
        return digit || minus || is_vulgar_fraction(c);
    case ORDINAL:
        return digit || (c == U'ה' && !after_century(chars, pos));
    }
    return false;
}

// One before a singular noun at `pos`, the noun's end: "1 טבליה". Not after a word the
// number labels ("פרק 1 מתוך 5").
std::optional<size_t> one_noun_end(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view LABELS[] = {
        U"פרק",  U"עמוד",  U"סעיף", U"שלב",   U"חדר",  U"קו",   U"כביש", U"רציף",  U"שער",  U"מספר",
        U"גרסה", U"קומה",  U"שאלה", U"ערוץ",  U"רחוב", U"טור",  U"שורה", U"תרגיל", U"משחק", U"אולם",
        U"דירה", U"שיעור", U"חלק",  U"יחידה", U"עונה", U"טבלה", U"איור", U"נספח",  U"תחנה", U"רמה"};
    if (chars.substr(pos, 2) != U"1 ") {
        return std::nullopt;
    }
    const std::u32string_view noun = noun_after(chars, pos + 1);
    const size_t end = pos + 2 + noun.size();
    if (noun.empty() || (end < chars.size() && !is_boundary(chars[end])) ||
        common::any_word_before(chars, pos, LABELS)) {
        return std::nullopt;
    }
    return cardinal::one_before(noun) ? std::optional<size_t>(end) : std::nullopt;
}

// The weight of "1 טבליה" ending at `end`: dearer than a word, cheaper than the number and
// the word apart, also where a mark follows that a word would take with it ("1 כלב.").
int64_t one_noun_weight(std::u32string_view chars, size_t end) {
    return WORD_WEIGHT + 1000000 - (end < chars.size() && is_mark(chars[end]) ? MARK_WEIGHT : 0);
}

// Whether the abbreviation of a court's file stands before `pos` ("בג"ץ 1234/22", "ת"פ 1234-05-23").
// A file's chamber and register letters after its word, before its number: "תיק 3 K 123/24".
bool after_file_register(std::u32string_view chars, size_t pos) {
    size_t letters = pos > 0 && chars[pos - 1] == ' ' ? pos - 1 : 0;
    while (letters > 0 && pos - letters <= 4 && chars[letters - 1] >= 'A' && chars[letters - 1] <= 'Z') {
        --letters;
    }
    if (letters == 0 || letters + 1 == pos || pos - letters > 4 || chars[letters - 1] != ' ') {
        return false;
    }
    const size_t chamber = common::digit_run_start(chars, letters - 1, 3);
    static constexpr std::u32string_view FILES[] = {U"תיק", U"בתיק", U"ותיק"};
    return chamber < letters - 1 && common::any_word_before(chars, chamber, FILES);
}

bool after_court_file(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view FILES[] = {U"ת\"פ",  U"ת״פ",  U"ע\"א",  U"ע״א",  U"רע\"א", U"רע״א",
                                                    U"בג\"ץ", U"בג״ץ", U"עת\"מ", U"עת״מ", U"ת\"ק",  U"ת״ק"};
    return common::any_word_before(chars, pos, FILES) || after_file_register(chars, pos);
}

void Rules::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos > 0 && !is_boundary(chars[pos - 1])) {
        return;
    }
    if (kind_ == CARDINAL && (pos == 0 || chars[pos - 1] == ' ' || chars[pos - 1] == '(')) {
        if (const std::optional<size_t> end = one_noun_end(chars, pos)) {
            out.push_back({std::string(), *end, one_noun_weight(chars, *end), ONE_BEFORE_NOUN});
        }
    }
    if ((kind_ == MEASURE || kind_ == DECIMAL) && seat_at(chars, pos)) {
        return;
    }
    // A court file's number, its serial, month and year, is no date: "ת"פ 1234-05-23".
    if (kind_ == DATE && after_court_file(chars, pos)) {
        return;
    }
    const size_t q = body_start(chars, pos);
    if (q == chars.size() ? kind_ != WHITELIST : !starts(chars, pos, q)) {
        prefixed_candidates(chars, pos, out);
        return;
    }
    scan(chars, pos, q, out);
}

void Rules::prefixed_candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // "בביה״ס" is בבית הספר, "ובחו״ל" ובחוץ לארץ; not after the article ה, as "המנכ״ל" is no
    // המנהל כללי.
    static constexpr std::u32string_view GLUED_LETTERS = U"בוכלמש";
    for (size_t letters = 1; kind_ == WHITELIST && letters <= 2; ++letters) {
        const size_t body = pos + letters;
        if (body >= chars.size() || GLUED_LETTERS.find(chars[body - 1]) == std::u32string_view::npos) {
            break;
        }
        if (starts_any(chars, body, abbrev_prefixes())) {
            const size_t first = out.size();
            scan(chars, body, body, out);
            for (size_t k = first; k < out.size(); ++k) {
                out[k].id += static_cast<int32_t>(letters) * GLUED;
            }
            return;
        }
    }
    // The conjunction before a prefix letter and a dash, "וב-2021": both letters are glued.
    if (chars[pos] == U'ו' && pos + 2 < chars.size() &&
        PREFIX_LETTERS.find(chars[pos + 1]) != std::u32string_view::npos &&
        (chars[pos + 2] == '-' || chars[pos + 2] == 0x05BE)) {
        const size_t first = out.size();
        prefixed_candidates(chars, pos + 1, out);
        for (size_t k = first; k < out.size(); ++k) {
            out[k].id += GLUED;
        }
        return;
    }
    const size_t q = pos + 2;
    // Money may begin with its sign: "מ-₪50"; an address with a letter: "ל-info@example.co.il";
    // a number with its minus: "ל-−5".
    const bool signed_number =
        q + 1 < chars.size() && (chars[q] == '-' || chars[q] == 0x2212) && common::is_ascii_digit(chars[q + 1]);
    const bool prefixed = q < chars.size() && PREFIX_LETTERS.find(chars[pos]) != std::u32string_view::npos &&
                          (chars[pos + 1] == '-' || chars[pos + 1] == 0x05BE) &&
                          (common::is_ascii_digit(chars[q]) || signed_number || kind_ == MONEY || kind_ == ELECTRONIC);
    if (!prefixed || !starts(chars, q, q)) {
        return;
    }
    const size_t first = out.size();
    scan(chars, q, q, out);
    if (kind_ == CARDINAL && chars[pos] != U'ה') {
        if (const std::optional<size_t> end = one_noun_end(chars, q)) {
            out.push_back({std::string(), *end, one_noun_weight(chars, *end), ONE_BEFORE_NOUN});
        }
    }
    for (size_t k = first; k < out.size(); ++k) {
        out[k].id += PREFIXED;
    }
}

void Rules::offer(std::string_view span, uint16_t flags, bool complete, const WeightSink & report) const {
    switch (kind_) {
    case CARDINAL:
        cardinal::weights(span, report);
        return;
    case TIME:
        if (flags != 0) {
            time::weights(span, report);
        }
        return;
    case MONEY:
    case MEASURE:
        if (!complete) {
            return;
        }
        break;
    default:
        if (!may_match(kind_, span, flags)) {
            return;
        }
    }
    for (const Reading & r : readings_(span)) {
        report(r.weight);
    }
}

void Rules::scan(std::u32string_view chars, size_t pos, size_t q, std::vector<lattice::Candidate> & out) const {
    BorrowedSpan borrowed;
    std::string & span = borrowed.text();
    const Sign * sign = sign_at(chars, pos);
    const bool digit_body = q < chars.size() && common::is_ascii_digit(chars[q]);
    const size_t limit = std::min(chars.size(), pos + (kind_ == ELECTRONIC ? MAX_ADDRESS_SPAN : MAX_SPAN));
    uint16_t flags = 0;
    size_t unit_start = std::string::npos;
    bool complete = false;
    size_t separators = 0;
    size_t brackets = 0;
    size_t blanks = 0;
    // A money reading holds at most two currency signs (a range), so a span with more
    // symbols than two signs hold has none, nor has any longer one.
    size_t symbols = 0;
    // A date holding a slash is day/month[/year], of digits and a month word: no third slash
    // and no blank after one. No date holds more than three words (day, month and year, or a
    // year and a two-word era), four with a sign word before it.
    // Two dates joined by a dash hold four ("1/7/2024-15/7/2024").
    size_t slashes = 0;
    size_t most_slashes = 2;
    size_t words = 0;
    for (size_t i = pos; i < limit; ++i) {
        const char32_t c = chars[i];
        if (kind_ == MONEY && money::is_symbol(c) && ++symbols > 2 * money::symbols_per_sign()) {
            return;
        }
        if (kind_ == DATE && slashes == 2 && (c == '-' || c == U'–')) {
            most_slashes = 4;
        }
        if (kind_ == DATE && ((c == '/' && ++slashes > most_slashes) || (c == ' ' && slashes > 0))) {
            return;
        }
        if (kind_ == DATE && c != ' ' && (i == pos || chars[i - 1] == ' ') && ++words > 4) {
            return;
        }
        if (i >= q && !admits(kind_, digit_body, c)) {
            return;
        }
        if (c == ' ' && ++blanks > max_blanks(kind_, unit_start == std::string::npos)) {
            return;
        }
        if (kind_ == MEASURE && c == '"' && common::is_ascii_digit(chars[i - 1]) &&
            common::quote_open(chars, pos, {}, true)) {
            return;
        }
        // A range with its unit after both ends ("18°-24°") starts its second number.
        if (kind_ == MEASURE && complete && (c == '-' || c == U'–') && i + 1 < chars.size() &&
            common::is_ascii_digit(chars[i + 1])) {
            unit_start = std::string::npos;
            complete = false;
        }
        text::append_utf8(span, c);
        flags = static_cast<uint16_t>(flags | flag_of(kind_, c));
        if (kind_ == DATE && !common::is_ascii_digit(c) && !date_may_grow(sign, span)) {
            return;
        }
        if (i >= q && unit_start == std::string::npos && !complete && !is_number_mark(c) &&
            (kind_ == MEASURE || kind_ == MONEY)) {
            unit_start = span.size() - text::encode_utf8(std::u32string_view(&c, 1)).size();
        }
        if (kind_ == MEASURE && unit_start != std::string::npos) {
            const auto & prefixes = measure::unit_prefixes();
            const auto found = prefixes.find(std::string_view(span).substr(unit_start));
            if (found == prefixes.end()) {
                return;
            }
            complete = found->second;
        }
        if (kind_ == MONEY && !complete) {
            if (c != ' ' && !common::is_ascii_digit(c) && ends_currency(span, c)) {
                complete = true;
            } else if (unit_start != std::string::npos &&
                       money::currency_parts().count(std::string_view(span).substr(unit_start)) == 0) {
                return;
            }
        }
        if (kind_ == TELEPHONE && chars[q] != '+' && !phone_may_grow(c, separators, brackets)) {
            return;
        }
        if (i + 1 < chars.size() && !is_boundary(chars[i + 1])) {
            continue;
        }
        // The number of a code's letters and a blank before a percent sign is the percentage's
        // ("CPU 80%" סי פי יו שמונים אחוזים).
        if (kind_ == SERIAL && blanks > 0 && common::char_at(chars, i + 1) == '%') {
            continue;
        }
        int32_t id = 0;
        const auto push = [&](int64_t weight) { out.push_back({std::string(), i + 1, weight, id++}); };
        // By reference: the sink would otherwise copy the lambda to the heap at every end.
        offer(span, flags, complete, std::cref(push));
        std::string_view body;
        if (approximate(sign, span, body) != nullptr) {
            offer(body, flags, complete, [&](int64_t weight) { push(weight - APPROXIMATE_BONUS); });
        }
    }
}

// A range after בין runs from its first number to ל and its second: "בין 1-15 במאי" is בין אחד
// לחמישה עשר במאי.
void Rules::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    reading(chars, start, candidate);
    static constexpr std::u32string_view BETWEEN = U"בין ";
    if (start < BETWEEN.size() || chars.substr(start - BETWEEN.size(), BETWEEN.size()) != BETWEEN) {
        return;
    }
    for (const std::string_view blank : {"\u00A0", " "}) {
        const std::string until = std::string(blank) + "עד" + std::string(blank);
        const size_t at = candidate.text.find(until);
        if (at != std::string::npos) {
            candidate.text.replace(at, until.size(), std::string(blank) + "ל");
            return;
        }
    }
}

void Rules::reading(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (candidate.id == ONE_BEFORE_NOUN) {
        candidate.text = plain_form(*cardinal::one_before(noun_after(chars, start + 1)));
        return;
    }
    if (candidate.id >= GLUED) {
        const size_t letters = static_cast<size_t>(candidate.id / GLUED);
        lattice::Candidate body{std::string(), candidate.end, candidate.weight, candidate.id % GLUED};
        materialize(chars, start + letters, body);
        for (size_t k = letters; k > 0; --k) {
            body.text = glued(chars[start + k - 1], body.text);
        }
        candidate.text = std::move(body.text);
        return;
    }
    if (candidate.id >= PREFIXED) {
        lattice::Candidate body{std::string(), candidate.end, candidate.weight, candidate.id - PREFIXED};
        materialize(chars, start + 2, body);
        // The count that begins the reading is the feminine ordinal: "המאה ה-3 לפנה״ס".
        const std::optional<std::string> feminine = feminine_ordinal(chars, start);
        const size_t first = body.text.find('"') + 1;
        if (feminine && common::starts_with(body.text, "name")) {
            body.text.replace(first, std::min(body.text.find("\u00A0", first), body.text.find('"', first)) - first,
                              *feminine);
        }
        candidate.text = glued(chars[start], body.text);
        return;
    }
    BorrowedSpan borrowed;
    std::string & span = borrowed.text();
    common::append_chars(span, chars.substr(start, candidate.end - start));
    const size_t id = static_cast<size_t>(candidate.id);
    std::string_view body;
    const Sign * sign = approximate(sign_at(chars, start), span, body);
    if (kind_ == CARDINAL || kind_ == TIME) {
        std::optional<std::string> words = kind_ == CARDINAL ? cardinal::name_at(body, id) : time::words_at(body, id);
        // An age after its word counts no noun after it: "מתחת לגיל 12 נכנסים" שתים עשרה.
        static constexpr std::u32string_view AGE[] = {U"גיל", U"לגיל", U"בגיל", U"מגיל", U"וגיל", U"הגיל"};
        if (kind_ == CARDINAL && id == 0 && !common::any_word_before(chars, start, AGE)) {
            if (std::optional<std::string> counted = cardinal::counting(body, noun_after(chars, candidate.end))) {
                words = std::move(counted);
            } else if (const std::optional<bool> ranged =
                           cardinal::plural_is_masculine(range_noun(chars, candidate.end));
                       ranged && cardinal::accepts_base(body)) {
                // A range's first number takes the gender of the noun after its second.
                words = cardinal::base_num(body, *ranged);
            } else if (const std::optional<bool> masculine =
                           cardinal::plural_is_masculine(shared_noun(chars, candidate.end));
                       masculine && cardinal::accepts_base(body)) {
                // A share takes the gender of the noun it counts: אחד מתוך שלושה ישראלים.
                words = cardinal::base_num(body, *masculine);
            }
            // A postal code is read digit by digit: "מיקוד 6100000"; so is an account's or a passport's
            // number, a tax file's or a policy's of five digits or more ("חשבון: 123456", "מספר לקוח 98765",
            // "מספר תיק 123456789").
            static constexpr std::u32string_view POSTAL = U"מיקוד ";
            static constexpr std::u32string_view ACCOUNTS[] = {U"חשבון ",  U"חשבון: ",  U"לקוח ",   U"לקוח: ",
                                                               U"אסמכתא ", U"אסמכתא: ", U"דרכון ",  U"דרכון: ",
                                                               U"תיק ",    U"תיק: ",    U"פוליסה ", U"פוליסה: "};
            const auto after = [&](std::u32string_view w) {
                return start >= w.size() && chars.substr(start - w.size(), w.size()) == w;
            };
            if (sign == nullptr && common::all_ascii_digits(body) &&
                (after(POSTAL) || (body.size() >= 5 && std::any_of(std::begin(ACCOUNTS), std::end(ACCOUNTS), after)))) {
                words = cardinal::digit_by_digit(body);
            }
        }
        if (words) {
            candidate.text = sign == nullptr ? plain_form(*words) : approximate_form(*sign, plain_form(*words));
        }
        return;
    }
    if (kind_ == ORDINAL) {
        if (const std::optional<std::string> feminine = feminine_ordinal(chars, start)) {
            candidate.text = plain_form("ה" + *feminine);
            return;
        }
    }
    // A court file's number and year are no fraction: "בג"ץ 1234/22" ... סלאש עשרים ושתיים.
    if (kind_ == FRACTION && sign == nullptr && after_court_file(chars, start)) {
        const size_t slash = body.find('/');
        const std::optional<std::string> number =
            slash == std::string_view::npos ? std::nullopt : cardinal::base_num(body.substr(0, slash), false);
        const std::optional<std::string> year =
            number && common::only_ascii_digits(body.substr(slash + 1)) && body.size() - slash <= 5
                ? cardinal::base_num(body.substr(slash + 1), false)
                : std::nullopt;
        if (year) {
            candidate.text = plain_form(*number + " סלאש " + *year);
            return;
        }
    }
    if (kind_ == FRACTION || kind_ == DECIMAL) {
        const std::string mixed = kind_ == FRACTION ? std::string(body) : half_as_fraction(body);
        const std::optional<std::string> counted =
            mixed.empty() ? std::nullopt : fraction::counting(mixed, noun_after(chars, candidate.end));
        if (counted) {
            candidate.text = sign == nullptr ? plain_form(*counted) : approximate_form(*sign, plain_form(*counted));
            return;
        }
    }
    const bool raw = kind_ == DATE;
    size_t k = 0;
    for (const Reading & r : readings_(span)) {
        if (k++ == id) {
            candidate.text = raw ? r.words : plain_form(r.words);
            return;
        }
    }
    if (sign == nullptr) {
        return;
    }
    for (const Reading & r : readings_(body)) {
        if (k++ == id) {
            candidate.text = approximate_form(*sign, raw ? r.words : plain_form(r.words));
            return;
        }
    }
}

void Word::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if ((pos > 0 && !is_boundary(chars[pos - 1])) || pos == chars.size()) {
        return;
    }
    // A word offers every end up to MAX_SPAN and, past it, only the first: a run without
    // blanks then takes a number of candidates linear in its length.
    const auto propose = [&](size_t from, int64_t weight, int32_t id) {
        for (size_t j = from + 1; j <= chars.size(); ++j) {
            const char32_t last = chars[j - 1];
            if (last == ' ' || last == '\t' || last == '\n' || last == '\r' || last == 0xA0) {
                return;
            }
            if (j == chars.size() || is_boundary(chars[j])) {
                out.push_back({std::string(), j, weight, id});
                if (j - pos >= MAX_SPAN) {
                    return;
                }
            }
        }
    };
    propose(pos, WORD_WEIGHT, 0);
    if (const std::optional<std::pair<size_t, std::string>> marks = short_marks(chars, pos)) {
        // A racer's gap wins over its plus and a clock time.
        const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, pos);
        const int64_t weight = gap && gap->hours == 0 ? SHORT_MARKS_WEIGHT / 2 : SHORT_MARKS_WEIGHT;
        out.push_back({std::string(), marks->first, weight, SHORT_MARKS_ID});
    }
    if (sign_at(chars, pos) != nullptr) {
        const size_t r = body_start(chars, pos);
        if (r < chars.size()) {
            propose(r, APPROXIMATE_WORD_WEIGHT, 1);
        }
    }
}

void Word::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (candidate.id == SHORT_MARKS_ID) {
        candidate.text = plain_form(short_marks(chars, start)->second);
        return;
    }
    const Sign * sign = nullptr;
    size_t from = start;
    if (candidate.id == 1) {
        sign = sign_at(chars, start);
        from = body_start(chars, start);
    }
    std::string text = "name: \"";
    common::append_chars(text, chars.substr(from, candidate.end - from));
    text.push_back('"');
    candidate.text = sign == nullptr ? text : approximate_form(*sign, text);
}

namespace {

// Whether the mark at `pos` marks the minute of a game after its ordinal or its word, "בדקה ה-57'",
// "בדקה ה-90+2'", "בדקה 90'": it is not read.
bool minute_mark_at(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view MINUTE[] = {U"בדקה", U"הדקה", U"דקה", U"ובדקה", U"מהדקה", U"עד הדקה"};
    if (!text::among(U"'\u2019\u2032", chars[pos])) {
        return false;
    }
    size_t digits = pos;
    while (digits > 0 && pos - digits < 6 && (common::is_ascii_digit(chars[digits - 1]) || chars[digits - 1] == '+')) {
        --digits;
    }
    if (digits == pos || digits < 2 || !common::is_ascii_digit(chars[digits])) {
        return false;
    }
    // (Or the minute's number right after its word: "בדקה 90'".)
    return (chars[digits - 2] == U'ה' && (chars[digits - 1] == '-' || chars[digits - 1] == 0x05BE) &&
            common::any_word_before(chars, digits - 2, MINUTE)) ||
           common::any_word_before(chars, digits, MINUTE);
}

}  // namespace

void Marks::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (is_mark(chars[pos])) {
        out.push_back({std::string(), pos + 1, MARK_WEIGHT, 0});
    }
}

void Marks::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text = "name: \"";
    text::append_utf8(candidate.text, chars[start]);
    candidate.text.push_back('"');
}

namespace {

constexpr int64_t DIMENSIONS_WEIGHT = 1850000;
// The longest unit word after a size that is looked up.
constexpr size_t LONGEST_UNIT = 10;

// The end of a whole number of one to five digits not led by 0 at `pos`; `pos` when none.
size_t size_number_end(std::u32string_view chars, size_t pos) {
    size_t end = pos;
    while (end < chars.size() && end - pos <= 5 && common::is_ascii_digit(chars[end])) {
        ++end;
    }
    return end == pos || end - pos > 5 || chars[pos] == '0' ? pos : end;
}

std::optional<std::pair<size_t, std::string>> dimensions(std::u32string_view chars, size_t pos) {
    if (pos > 0 && !is_boundary(chars[pos - 1])) {
        return std::nullopt;
    }
    const size_t first = size_number_end(chars, pos);
    const bool spaced = common::starts_with(chars, first, U" x ");
    const size_t second_start = first + (spaced ? 3 : 1);
    if (first == pos || !(spaced || common::char_at(chars, first) == 'x')) {
        return std::nullopt;
    }
    size_t second = size_number_end(chars, second_start);
    // A box's third side: "30x20x15 ס"מ" שלושים על עשרים על חמישה עשר סנטימטר.
    std::string third;
    const size_t third_start = second + (spaced ? 3 : 1);
    const size_t third_end = second > second_start && (spaced ? common::starts_with(chars, second, U" x ")
                                                              : common::char_at(chars, second) == 'x')
                                 ? size_number_end(chars, third_start)
                                 : third_start;
    if (third_end > third_start) {
        third = text::encode_utf8(chars.substr(third_start, third_end - third_start));
    }
    const size_t middle_end = second;
    if (!third.empty()) {
        second = third_end;
    }
    const char32_t after = common::char_at(chars, second);
    // A product before an equals sign or its word, or a count times a price, is no size: "2 x 3
    // = 6", "2 x 150 ₪".
    if (second == second_start || common::is_alphanumeric(after) ||
        ((after == '.' || after == ',') && common::is_ascii_digit(common::char_at(chars, second + 1))) ||
        common::char_at(chars, after == ' ' ? second + 1 : second) == '=' ||
        common::starts_with(chars, second, U" שווה") || common::starts_with(chars, second, U" ₪")) {
        return std::nullopt;
    }
    const std::string a = text::encode_utf8(chars.substr(pos, first - pos));
    const std::string b =
        text::encode_utf8(chars.substr(second_start, (third.empty() ? second : middle_end) - second_start));
    // The sides before the last, said with על: the last may take the unit.
    const std::string lead = third.empty()
                                 ? *cardinal::base_num(a, false) + " על "
                                 : *cardinal::base_num(a, false) + " על " + *cardinal::base_num(b, false) + " על ";
    const std::string & last = third.empty() ? b : third;
    if (after == ' ') {
        size_t unit = second + 1;
        while (unit < chars.size() && unit - second <= LONGEST_UNIT && chars[unit] != ' ') {
            ++unit;
        }
        while (unit > second + 1 && text::among(U".,;:!?)", chars[unit - 1])) {
            --unit;
        }
        const Readings measures =
            unit - second <= LONGEST_UNIT
                ? measure::readings(last + " " + text::encode_utf8(chars.substr(second + 1, unit - second - 1)))
                : Readings();
        const auto best = std::min_element(measures.begin(), measures.end(),
                                           [](const Reading & x, const Reading & y) { return x.weight < y.weight; });
        if (best != measures.end()) {
            const std::string sides =
                *cardinal::base_num(a, true) + " על " + (third.empty() ? "" : *cardinal::base_num(b, true) + " על ");
            return std::make_pair(unit, sides + best->words);
        }
    }
    return std::make_pair(second, lead + *cardinal::base_num(last, false));
}

// The letters of a formula's term by their names: mc is אם סי.
std::string spelled_term(std::string_view letters) {
    return serial::letters(letters).value_or(std::string(letters));
}

}  // namespace

void Dimensions::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (const std::optional<std::pair<size_t, std::string>> size = dimensions(chars, pos)) {
        out.push_back({std::string(), size->first, DIMENSIONS_WEIGHT, 0});
    }
}

void Dimensions::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text.clear();
    common::field(candidate.text, "name", common::nbsp_for_blanks(dimensions(chars, start)->second));
}

Hebrew::Hebrew()
    : rules_{
          Rules(WHITELIST, whitelist::readings), Rules(DATE, date::readings),
          Rules(TIME, time::readings),           Rules(ROMAN, roman::readings),
          Rules(MONEY, money::readings),         Rules(MEASURE, measure::readings),
          Rules(ELECTRONIC, electronic::readings), Rules(TELEPHONE, telephone::readings),
          Rules(SERIAL, serial::readings),       Rules(FRACTION, fraction::readings),
          Rules(DECIMAL, decimal::readings),     Rules(ORDINAL, ordinal::readings),
          Rules(CARDINAL, cardinal::readings),
      },
      math_signs_({number_words, root_words, divided_words, "פאי", "לא שווה", U"שווה"}, 1850000),
      formula_({"שווה", "בריבוע", "בשלישית", spelled_term}, 1850000),
      times_('x', "כפול", 1000000, U"שווה"),
      price_times_('x', "כפול", 1000000, U"₪") {
    for (const Rules & r : rules_) {
        classifiers_.push_back(&r);
    }
    classifiers_.push_back(&word_);
    classifiers_.push_back(&dimensions_);
    classifiers_.push_back(&math_signs_);
    classifiers_.push_back(&formula_);
    classifiers_.push_back(&times_);
    classifiers_.push_back(&price_times_);
}

namespace {

// The text with "×" for each spaced x of a product of three numbers or more before an equals
// sign or its word ("2 x 3 x 4 = 24"), whose first x the sign of an equation does not reach;
// nothing when there is none.
std::optional<std::u32string> product_times(std::u32string_view chars) {
    const auto number_end = [&](size_t at) {
        const size_t whole = common::digit_run_end(chars, at);
        return whole > at && common::char_at(chars, whole) == '.' &&
                       common::is_ascii_digit(common::char_at(chars, whole + 1))
                   ? common::digit_run_end(chars, whole + 1)
                   : whole;
    };
    std::optional<std::u32string> out;
    for (size_t start = 0; start < chars.size(); ++start) {
        if (!common::is_ascii_digit(chars[start]) ||
            (start > 0 && (common::is_alphanumeric(chars[start - 1]) || text::among(U".,", chars[start - 1])))) {
            continue;
        }
        size_t end = number_end(start);
        std::vector<size_t> signs;
        while (chars.substr(end, 3) == U" x " && common::is_ascii_digit(common::char_at(chars, end + 3))) {
            signs.push_back(end + 1);
            end = number_end(end + 3);
        }
        const size_t equals = common::char_at(chars, end) == ' ' ? end + 1 : end;
        if (signs.size() >= 2 &&
            (common::char_at(chars, equals) == '=' || common::starts_with(chars, equals, U"שווה"))) {
            if (!out) {
                out.emplace(chars);
            }
            for (const size_t sign : signs) {
                (*out)[sign] = U'×';
            }
        }
        start = end > start ? end - 1 : start;
    }
    return out;
}

// A range of signed temperatures said with עד ("−3…+5°").
std::optional<std::u32string> signed_degree_ranges(std::u32string_view chars) {
    return common::signed_degree_ranges_as(chars, U"עד");
}

// A film's running time with a minute's mark as minutes ("משך: 135'" מאה שלושים וחמש דקות).
std::optional<std::u32string> runtimes(std::u32string_view chars) {
    return common::runtime_marks_in_clause_as(chars, {U"משך", U"סרט"}, U" דקות");
}

// The text without the mark of a minute of added time before no letter ("בדקה 45+2′"); a point
// after it stays a sentence's, not an ordinal's.
std::optional<std::u32string> added_minutes(std::u32string_view chars) {
    return common::marked_minutes_as(
        chars, U"פלוס",
        [](std::u32string_view c, const common::MarkedMinute & minute) -> std::optional<std::u32string_view> {
            const char32_t after = common::char_at(c, minute.mark + 1);
            if (!minute.added || common::is_alphanumeric(after)) {
                return std::nullopt;
            }
            return after == '.' ? U" " : U"";
        });
}

// The text with a Greek letter of a formula written as its name ("ΔH" דלתא H, "λ = 500 nm" למדא).
std::optional<std::u32string> greek_letters(std::u32string_view chars) {
    return common::lone_greek_letters_named(
        chars, {U"אלפא", U"בטא",   U"גמא",  U"דלתא",     U"אפסילון", U"זטא", U"אטא",      U"תטא",
                U"יוטא", U"קאפא",  U"למדא", U"מיו",      U"ניו",     U"קסי", U"אומיקרון", U"פאי",
                U"רו",   U"סיגמא", U"טאו",  U"אופסילון", U"פי",      U"חי",  U"פסי",      U"אומגה"},
        true);
}

// The text with the point of a month and a year after a word of expiry, perhaps with עד, written as a slash
// ("בתוקף עד 12.2027" as "12/2027"), which reads as the month and the year, no decimal: a month
// of two ASCII digits from 01 to 12, a point and a year from 1900 to 2099, no letter, digit or
// mark of a number before them nor after, but a sentence's point or comma.
std::optional<std::u32string> expiry_month_points(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"תפוגה", U"תוקף", U"בתוקף"};
    static constexpr std::u32string_view UNTIL_WORDS[] = {U"בתוקף", U"תוקף", U"לשימוש", U"לצריכה"};
    const auto apart = [](char32_t c) { return !common::is_alphanumeric(c) && !text::among(U".,/-", c); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t point = chars.find(U'.'); point != std::u32string_view::npos; point = chars.find(U'.', point + 1)) {
        const size_t month = common::digit_run_start(chars, point, 3);
        const size_t year_end = common::digit_run_end(chars, point + 1);
        if (point - month != 2 || year_end != point + 5 || (month > 0 && !apart(chars[month - 1])) ||
            common::is_alphanumeric(common::char_at(chars, year_end)) ||
            text::among(U"/-", common::char_at(chars, year_end)) ||
            (text::among(U".,", common::char_at(chars, year_end)) &&
             common::is_ascii_digit(common::char_at(chars, year_end + 1)))) {
            continue;
        }
        const unsigned number = (chars[month] - '0') * 10 + (chars[month + 1] - '0');
        const std::u32string_view century = chars.substr(point + 1, 2);
        if (number < 1 || number > 12 || (century != U"19" && century != U"20") ||
            (!common::any_word_before(chars, month, WORDS) &&
             !(common::word_before(chars, month, U"עד") && common::any_word_before(chars, month - 3, UNTIL_WORDS)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, point - copied)).append(U"/");
        copied = point + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the capital after the number of a room or an exit said apart ("יציאה 23B" עשרים
// ושלוש בי), no billions.
std::optional<std::u32string> room_letters(std::u32string_view chars) {
    return common::room_letters_named(
        chars, {U"יציאה", U"חדר", U"שער", U"כיתה", U"דירה", U"רציף", U"אולם"},
        {U"איי", U"בי", U"סי", U"די",  U"אי", U"אף", U"ג'י", U"אייץ'", U"איי", U"ג'יי",  U"קיי",  U"אל",   U"אם",
         U"אן",  U"או", U"פי", U"קיו", U"אר", U"אס", U"טי",  U"יו",    U"וי",  U"דבליו", U"איקס", U"וואי", U"זד"});
}

// The text with the "x" that a count of times takes by now ("3× ביום" as "3x ביום") written as
// פעמים before a Hebrew word ("3 פעמים ביום", שלוש פעמים); a product's factor stays ("3x4").
std::optional<std::u32string> spaced_times_before_words(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t x = chars.find(U'x'); x != std::u32string_view::npos; x = chars.find(U'x', x + 1)) {
        const size_t digits_end = x > 0 && chars[x - 1] == ' ' ? x - 1 : x;
        size_t count = digits_end;
        while (count > 0 && digits_end - count < 2 && common::is_ascii_digit(chars[count - 1])) {
            --count;
        }
        const char32_t word = common::char_at(chars, x + 2);
        // A sign's word after it makes the x an unknown ("2x פלוס 3", שתיים איקס).
        const bool sign_after = common::number_x_term(chars, count, x + 1, {U"פלוס", U"מינוס", U"שווה"});
        if (count == digits_end || chars[count] == '0' || common::char_at(chars, x + 1) != ' ' || word < U'א' ||
            word > U'ת' || sign_after ||
            (count > 0 && (common::is_alphanumeric(chars[count - 1]) || text::among(U".,:/", chars[count - 1])))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, digits_end - copied)).append(U" פעמים");
        copied = x + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

constexpr std::array<std::u32string_view, 12> MONTHS = {U"בינואר",  U"בפברואר",  U"במרץ",    U"באפריל",
                                                        U"במאי",    U"ביוני",    U"ביולי",   U"באוגוסט",
                                                        U"בספטמבר", U"באוקטובר", U"בנובמבר", U"בדצמבר"};

// The text with a day led by a zero and its month parted by a point ("מ-01.02." מאחד בפברואר)
// written with the month's name, no decimal: "0", a digit of 1 to 9, ".", two digits of a month
// of 01 to 12, after no letter, digit or mark of a number (a hyphen only after a prefix letter),
// then no digit, nor a point, colon or hyphen before a digit, nor a dash after a closing point.
std::optional<std::u32string> zero_led_day_months(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 5 <= chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        const bool prefix_hyphen = before == '-' && i > 1 && chars[i - 2] >= U'א' && chars[i - 2] <= U'ת';
        const bool shape = chars[i] == '0' && common::is_ascii_digit(chars[i + 1]) && chars[i + 1] != '0' &&
                           chars[i + 2] == '.' && (chars[i + 3] == '0' || chars[i + 3] == '1') &&
                           common::is_ascii_digit(chars[i + 4]);
        const int month = shape ? (chars[i + 3] - '0') * 10 + (chars[i + 4] - '0') : 0;
        const char32_t next = common::char_at(chars, i + 5);
        // A range's dash after the closing point ("01.01.–31.03.2024") leaves it to the range.
        const char32_t after_point = common::char_at(chars, next == '.' ? i + 6 : i + 5);
        if (month < 1 || month > 12 || common::is_alphanumeric(before) || text::among(U"-\u2013\u2014", after_point) ||
            text::among(U".,:/+\u00B0'\"", before) || (before == '-' && !prefix_hyphen) ||
            common::is_ascii_digit(next) ||
            (text::among(U".:-", next) && common::is_ascii_digit(common::char_at(chars, i + 6)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied)).append(1, chars[i + 1]).append(U" ").append(MONTHS[month - 1]);
        copied = i + 5;
        i += 4;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the decimal comma of an amount written short with a scale's letter after a
// currency's sign written as a point ("$1,3T" as "$1.3T"), as the amount is read: one to three
// digits, a comma, one or two digits, "k", "K", "M", "B" or "T" and no letter or digit.
std::optional<std::u32string> scaled_amount_commas_as_points(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 4 < chars.size(); ++i) {
        if (!text::among(U"$€£₪", chars[i])) {
            continue;
        }
        const size_t comma = common::digit_run_end(chars, i + 1);
        const size_t scale = common::digit_run_end(chars, comma + 1);
        const bool scaled = comma > i + 1 && comma - i <= 4 && common::char_at(chars, comma) == ',' &&
                            scale > comma + 1 && scale - comma <= 3 &&
                            text::among(U"kKMBT", common::char_at(chars, scale)) &&
                            !common::is_alphanumeric(common::char_at(chars, scale + 1));
        if (scaled) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, comma - copied)).append(U".");
            copied = comma + 1;
        }
        i = comma;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a quarter and its year over a slash after רבעון ("רבעון 3/2025" as "רבעון שלישי
// 2025"), no month: a digit of 1 to 4, "/", four ASCII digits and no digit after them.
std::optional<std::u32string> quarters_of_years(std::u32string_view chars) {
    static constexpr std::u32string_view ORDINALS[] = {U"ראשון", U"שני", U"שלישי", U"רביעי"};
    constexpr std::u32string_view QUARTER = U"רבעון ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t word = chars.find(QUARTER); word != std::u32string_view::npos; word = chars.find(QUARTER, word + 1)) {
        const size_t digit = word + QUARTER.size();
        const char32_t quarter = common::char_at(chars, digit);
        const bool dated = quarter >= '1' && quarter <= '4' && common::char_at(chars, digit + 1) == '/' &&
                           common::digit_run_end(chars, digit + 2) == digit + 6;
        if (!dated) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, digit - copied)).append(ORDINALS[quarter - '1']).append(U" ");
        copied = digit + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether a dating word stands right before `digit`: "עד" and a blank, or "מ-" ("החל מ-"), each
// perhaps after "ו" and no other letter.
bool after_dating_word(std::u32string_view chars, size_t digit) {
    const auto word_start = [&](size_t at) {
        const size_t lead = at > 0 && chars[at - 1] == U'ו' ? at - 1 : at;
        return lead == 0 || !common::is_alphanumeric(chars[lead - 1]);
    };
    const bool until = digit >= 3 && chars.substr(digit - 3, 3) == U"עד " && word_start(digit - 3);
    const bool from = digit >= 2 && chars.substr(digit - 2, 2) == U"מ-" && word_start(digit - 2);
    return until || from;
}

// The text with a day and a month closed by points after a dating word ("עד 1.6." עד אחד ביוני)
// written with the month's name, no decimal: one or two digits each, then the text's end, a comma,
// a semicolon, or a blank and no digit or dash. The closing point, perhaps set apart, stays only
// at the text's end.
std::optional<std::u32string> closed_day_months_after_dating_words(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 3 < chars.size(); ++i) {
        if (!common::is_ascii_digit(chars[i]) || (i > 0 && common::is_ascii_digit(chars[i - 1]))) {
            continue;
        }
        const size_t point = common::digit_run_end(chars, i);
        const size_t closing = common::digit_run_end(chars, point + 1);
        const int day = point - i <= 2 ? std::stoi(text::encode_utf8(chars.substr(i, point - i))) : 0;
        const int month = common::char_at(chars, point) == '.' && closing > point + 1 && closing - point <= 3
                              ? std::stoi(text::encode_utf8(chars.substr(point + 1, closing - point - 1)))
                              : 0;
        // The closing point, perhaps set apart by a blank.
        const size_t closing_point = common::starts_with(chars, closing, U" .") ? closing + 1 : closing;
        const char32_t next = common::char_at(chars, closing_point + 1);
        const bool closed = common::char_at(chars, closing_point) == '.' &&
                            (closing_point + 1 == chars.size() || text::among(U",;", next) ||
                             (next == ' ' && !common::is_ascii_digit(common::char_at(chars, closing_point + 2)) &&
                              !text::among(U"-\u2013", common::char_at(chars, closing_point + 2))));
        if (day < 1 || day > 31 || month < 1 || month > 12 || !closed || !after_dating_word(chars, i)) {
            i = point;
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied))
            .append(text::decode_utf8(std::to_string(day)))
            .append(U" ")
            .append(MONTHS[month - 1]);
        copied = closing_point + 1 == chars.size() ? closing_point : closing_point + 1;
        i = closing_point;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a range of days and months closed by points written with its months' names
// ("24.12.–06.01." עשרים וארבעה בדצמבר עד שישה בינואר).
std::optional<std::u32string> day_month_ranges(std::u32string_view chars) {
    return common::pointed_day_month_ranges_as(chars, [](const common::PointedDayMonthRange & r) {
        const auto day = [](int d, int m) {
            return text::decode_utf8(std::to_string(d)) + U" " + std::u32string(MONTHS[m - 1]);
        };
        return day(r.from_day, r.from_month) + U" עד " + day(r.to_day, r.to_month);
    });
}

// The text with a clock time written with a point after one written with a colon in a list
// written with a colon too ("ב-19:30 וב-20.15" ובעשרים ורבע): a showtime, no decimal.
std::optional<std::u32string> showtimes(std::u32string_view chars) {
    return common::dotted_clocks_after_colon_clock(chars, {U", ", U" ו-", U" וב-", U", ב-", U" / "});
}

std::optional<std::u32string> kelvins(std::u32string_view chars) {
    return common::kelvins_written(chars, U"קלווין", U"קלווין", {U'0', true, true});
}

std::optional<std::u32string> formula_number_apart(std::u32string_view chars) {
    return common::formula_number_apart(chars, U",", false);
}

}  // namespace

namespace {

// The "K" of a count of thousands before a word of likes, followers or views reads אלף ("1.2K
// לייקים").
std::optional<std::u32string> thousands_before_count_word(std::u32string_view chars) {
    return common::short_counts_scaled(chars, U'.', {U"אלף", U"אלף", U"מיליון", U"מיליון", U"K"},
                                       {U"לייקים", U"צפיות", U"עוקבים", U"תגובות", U"שיתופים", U"מנויים"});
}

}  // namespace

std::optional<std::u32string> Hebrew::pre_classify(std::u32string_view input) const {
    // A voltage drops its tilde ("230V~"); a bracket glued to a number stands apart from it
    // ("סעיף 12(3)"), the first of two dates takes the year of the second ("01.01.–31.03.2024");
    // an aperture's number from
    // its "f/" ("f/2.8" f שתיים נקודה שמונה), a shutter speed from its "s", a statistic's sign
    // from its letter and number ("n=250"); a minute of added time loses its mark ("45+2′"), a "K"
    // after a number is kelvin ("300 K"), a comma parts a formula's count from a number ("CO₂ 125").
    const std::optional<std::u32string> volts = common::alternating_volts(input);
    const std::optional<std::u32string> brackets = common::rewrite_in_turn(
        input, volts,
        {// ∠ABC: an angle by its name (זווית ABC).
         [](std::u32string_view c) { return common::angle_signs_as(c, U"זווית", U"שווה"); },
         // "T+00:02:30": a mission's time after its launch.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"מינוס", U"פלוס",
                                                {{U"שעה", U"דקה", U"שנייה"}, {U"שעות", U"דקות", U"שניות"}});
         },
         // "Dec −05° 23′ 28″": a star's declination, its sign said.
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"מינוס", U"פלוס"});
         },
         // "090°": a heading's degrees, no digits apart.
         common::degree_zeros_dropped,
         // "20 °P": a wort's degrees of Plato.
         [](std::u32string_view c) { return common::plato_degrees_as(c, U"מעלות פלאטו"); },
         // "UIAA VI+": a climbing grade by its number and sign.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"פלוס", U"מינוס");
         },
         // "−4/+6 s": a watch's rate a day, from its slowest to its fastest.
         [](std::u32string_view c) {
             return common::signed_slash_pairs_as(c, {U"עד", U"מינוס", U"פלוס"});
         },
         // UN 1203, סקווק 7700: a dangerous good's number or a transponder's code digit by digit (אחת
         // שתיים אפס שלוש).
         [](std::u32string_view c) {
             return common::code_digits_after_words_named(
                 c, {U"UN", U"סקווק", U"squawk", U"Squawk"},
                 {U"אפס", U"אחת", U"שתיים", U"שלוש", U"ארבע", U"חמש", U"שש", U"שבע", U"שמונה", U"תשע"}, U"נקודה", 4);
         },
         // דופק 72/min: beats or breaths per minute (שבעים ושתיים לדקה).
         [](std::u32string_view c) { return common::counts_per_minute_as(c, U"לדקה", U'0', false); },
         // יחס תמונה 2.39:1: a picture's format (שתיים נקודה שלוש תשע לאחת).
         [](std::u32string_view c) {
             return common::ratio_colons_beside_words_as(c, {U"יחס", U"SWR"}, 8, U" ל-");
         },
         // χ²(2) = 8.34, t(58) = 2.1: a test statistic by its name, its degrees of freedom apart.
         [](std::u32string_view c) {
             return common::statistic_symbols_named(
                 c, {{U"χ²", U"חי בריבוע"}, {U"R²", U"אר בריבוע"}, {U"t", U"טי"}, {U"F", U"אף"}}, U"שווה",
                 common::StatisticFreedoms::apart, false);
         },
         // זמן נותר 1:25 שע': a span of an hour and minutes (שעה אחת ועשרים וחמש דקות), no clock.
         [](std::u32string_view c) {
             return common::hour_spans_before_units_as(c, {U"שע'"}, {U" שעות", U" ו-", U" דקות", U"שעה אחת", U"דקה"},
                                                       U".,:/", false, false);
         },
         // ".308 Win.": a cartridge's calibre, no decimal.
         [](std::u32string_view c) {
             return common::calibres_named(c,
                                           {{U" Win.", U" וינצ'סטר"},
                                            {U" Win", U" וינצ'סטר"},
                                            {U" Rem.", U" רמינגטון"},
                                            {U" Rem", U" רמינגטון"},
                                            {U" Mag.", U" מגנום"},
                                            {U" Mag", U" מגנום"}},
                                           {}, common::MakerPointKept::at_text_end);
         },
         // 2 אירו 2002 A: a coin's mint mark by its letter's name (איי), no ampere.
         [](std::u32string_view c) {
             return common::mint_marks_named(c, {U"אירו", U"יורו", U"Euro", U"DM", U"מארק"}, false, 1800, 2099,
                                             U"ADEFGJ", [](std::string_view mark) -> std::optional<std::string> {
                                                 static constexpr std::string_view NAMES[] = {"איי", "די",  "אי",
                                                                                              "אף",  "ג'י", "ג'יי"};
                                                 return std::string(NAMES[std::string_view("ADEFGJ").find(mark)]);
                                             });
         },
         // PAO 12M: months after opening (שנים עשר חודשים), no million; the label is spelled first, so
         // that its count is no code's number but counts the masculine months.
         [](std::u32string_view c) -> std::optional<std::u32string> {
             const std::optional<std::u32string> months = common::opened_months_as(
                 c, {U"PAO"}, [](unsigned count) { return std::u32string_view(count == 1 ? U"חודש" : U"חודשים"); },
                 true, false);
             if (!months) {
                 return months;
             }
             std::u32string out;
             size_t copied = 0;
             for (size_t at = months->find(U"PAO "); at != std::u32string::npos; at = months->find(U"PAO ", at + 1)) {
                 if (common::is_ascii_digit(common::char_at(*months, at + 4))) {
                     out.append(*months, copied, at - copied).append(U"פי איי או");
                     copied = at + 3;
                 }
             }
             return out.append(*months, copied);
         },
         // גופן 12 pt: a type's size in points (נקודות), no pint.
         [](std::u32string_view c) {
             return common::type_points_after_words_as(c, {U"גופן", U"פונט", U"בגופן", U"גודל", U"font", U"Font"},
                                                       U"נקודות");
         },
         // f(x) = 2x − 1: a function's value, "f של x".
         [](std::u32string_view c) { return common::function_values_as(c, U"של"); },
         // 700×25C: a road tyre's rim and width, no unit in its letter.
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
         // מתי 5:3-12: a chapter and its verses (חמש, שלוש עד שתים עשרה), no clock.
         [](std::u32string_view c) {
             return common::chapter_verse_colons_as(
                 c,
                 {U"בראשית", U"שמות", U"ויקרא", U"במדבר", U"דברים", U"ישעיהו", U"ירמיהו", U"יחזקאל", U"תהלים",
                  U"תהילים", U"משלי", U"איוב", U"מתי", U"מרקוס", U"לוקס", U"יוחנן"},
                 U", ");
         },
         [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); }, expiry_month_points,
         [](std::u32string_view c) {
             return common::build_numbers_after_words_pointed(c, {U"Build", U"build", U"בילד"}, U"נקודה", 1);
         },
         [](std::u32string_view c) {
             return common::codes_after_words_spelled(
                 c, {U"שלדה", U"VIN"}, serial::letters,
                 {U"אפס", U"אחת", U"שתיים", U"שלוש", U"ארבע", U"חמש", U"שש", U"שבע", U"שמונה", U"תשע"});
         },
         [](std::u32string_view c) {
             return common::durations_after_words(c, {U"אורך", U"באורך", U"משך"}, {U"שעות", U"דקות", U"שניות"},
                                                  {U"עד"});
         },
         [](std::u32string_view c) { return common::countdown_signs_as(c, U"מינוס", U"פלוס"); },
         spaced_times_before_words,
         [](std::u32string_view c) {
             return common::processor_models_said(
                 c, {U"אפס", U"אחת", U"שתיים", U"שלוש", U"ארבע", U"חמש", U"שש", U"שבע", U"שמונה", U"תשע"});
         },
         [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
         // "BR 218 467-3": a locomotive's class, serial and check digit.
         [](std::u32string_view c) {
             return common::locomotive_numbers_as(c, {U"BR", U"קטר"}, {U" ,", U"", U"", true},
                                                  common::locomotive_groups_apart(false));
         },
         // "*100#": a service code dialled, its signs said and its digits one by one.
         [](std::u32string_view c) {
             return common::service_codes_said(
                 c, U"כוכבית", U"סולמית",
                 {U"אפס", U"אחת", U"שתיים", U"שלוש", U"ארבע", U"חמש", U"שש", U"שבע", U"שמונה", U"תשע"});
         },
         [](std::u32string_view c) {
             // A transponder's squawk code, digit by digit ("סקוואק 7700").
             return common::batch_codes_after_words_said(
                 c, {U"Squawk", U"squawk", U"סקוואק"},
                 {U"אפס", U"אחת", U"שתיים", U"שלוש", U"ארבע", U"חמש", U"שש", U"שבע", U"שמונה", U"תשע"}, 4);
         },
         [](std::u32string_view c) { return common::equated_kelvins_as(c, U" שווה ", U"קלווין"); },
         [](std::u32string_view c) { return common::seconds_after_powers_of_ten_as(c, U"שניות"); },
         [](std::u32string_view c) { return common::memory_size_pairs_as(c, U", "); },
         [](std::u32string_view c) {
             return common::numbers_paired_after_words_as(c, {U"ראייה", U"Visus"}, U" ");
         },
         [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"עד", U""); },
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U", ", U", "); },
         [](std::u32string_view c) { return common::bit_depths_as(c, U"ביט", U", "); },
         [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
         [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
         [](std::u32string_view c) { return common::video_mode_slashes_as(c, U" "); },
         common::slashes_between_glued_measures_spaced,
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"או"); },
         [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"לליטר"); },
         [](std::u32string_view c) {
             return common::powers_of_ten_per_units_as(c, {{U"/µL", U"למיקרוליטר"}, {U"/μL", U"למיקרוליטר"}});
         },
         [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"לוכסן"); },
         [](std::u32string_view c) {
             return common::carbon_dioxide_equivalents_as(c, U"", U" שווה ערך",
                                                          {{U"km", U" לקילומטר"}, {U"kWh", U" לקילוואט שעה"}});
         },
         [](std::u32string_view c) { return common::formula_deltas_named(c, U"דלתא"); }, greek_letters,
         [](std::u32string_view c) { return common::marked_heights_as(c, U" רגל ו-", U"\""); }, day_month_ranges,
         zero_led_day_months, closed_day_months_after_dating_words, quarters_of_years,
         [](std::u32string_view c) {
             // A quarter over its year ("Q3/2026" הרבעון השלישי של 2026).
             static constexpr std::u32string_view ORDINALS[] = {U"הראשון", U"השני", U"השלישי", U"הרביעי"};
             return common::quarters_over_years_said(c, [](std::u32string_view year, int quarter, std::u32string_view) {
                 return U"הרבעון " + std::u32string(ORDINALS[quarter - 1]) + U" של " + std::u32string(year);
             });
         },
         [](std::u32string_view c) {
             return common::inverse_units_as(c, {{U"mol", U"למול"}, {U"s", U"לשנייה"}, {U"K", U"לקלווין"}});
         },
         [](std::u32string_view c) { return common::molar_signs_as(c, U"mol/l"); },
         [](std::u32string_view c) {
             return common::pace_unit_as_per_km(c, {U" לק\"מ", U" לק״מ"}, '0');
         },
         scaled_amount_commas_as_points, room_letters,
         [](std::u32string_view c) { return common::labelled_number_rows_listed(c, U", "); },
         [](std::u32string_view c) { return common::decimal_star_ratings_as(c, '.', U" כוכבים", false); },
         common::euro_decimal_commas_as_points, common::bracketed_count_apart, showtimes, common::year_for_open_dates,
         signed_degree_ranges, runtimes, added_minutes, kelvins, formula_number_apart, common::masked_digits_apart,
         thousands_before_count_word});
    const std::u32string_view text = brackets ? std::u32string_view(*brackets) : input;
    std::optional<std::u32string> speeds = common::shutter_speed_blanks(text);
    speeds = speeds ? speeds : brackets;
    if (std::optional<std::u32string> signs =
            common::statistic_sign_blanks(speeds ? std::u32string_view(*speeds) : text, U"שווה")) {
        speeds = std::move(signs);
    }
    const std::u32string_view spaced = speeds ? std::u32string_view(*speeds) : text;
    std::optional<std::u32string> apertures = common::apertures(spaced, U'.', U"");
    apertures = apertures ? apertures : speeds;
    const std::u32string_view original = apertures ? std::u32string_view(*apertures) : spaced;
    std::optional<std::u32string> products = product_times(original);
    products = products ? products : apertures;
    const std::u32string_view chars = products ? std::u32string_view(*products) : original;
    std::u32string out;
    bool dropped = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (minute_mark_at(chars, i)) {
            dropped = true;
        } else {
            out.push_back(chars[i]);
        }
    }
    return dropped ? std::optional(std::move(out)) : products;
}

std::optional<std::string> Hebrew::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        return common::name_words(field.value);
    }
    if (field.key != "date" || field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    common::Fields date(field.value.dict);
    const std::optional<std::string_view> day = date.take("day");
    const std::optional<std::string_view> month = day ? date.take("month") : std::nullopt;
    const std::optional<std::string_view> year = month ? date.take("year") : std::nullopt;
    if (!year || !date.at_end() || day->empty() || month->empty() || year->empty()) {
        return std::nullopt;
    }
    return common::nbsp_as_space(std::string(*day) + " " + std::string(*month) + " " + std::string(*year));
}

const pipeline::Grammar & grammar() {
    static const Hebrew GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::he
