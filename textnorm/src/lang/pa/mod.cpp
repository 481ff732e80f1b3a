#include "mod.h"

#include "../../text.h"
#include "../common.h"
#include "commerce.h"
#include "context.h"
#include "date_time.h"
#include "graph_utils.h"
#include "numeric.h"
#include "verbalize.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>

namespace talvex_textnorm::lang::pa {

namespace {

constexpr int64_t PUNCT_WEIGHT = 2100000;
constexpr int64_t GURMUKHI_WORD_WEIGHT = 99999900;
constexpr int64_t WORD_WEIGHT = 100000000;
constexpr int32_t MEMBER_COUNT = 13;
constexpr int32_t WORD_BIT = 13;

// The marks of every grammar and the two dandas.
constexpr std::string_view MARKS = "!#%&'()*+,-./:;<=>?@^_`{|}~\"\u0964\u0965";

enum Member : int32_t {
    WHITELIST = 0,
    CARDINAL = 1,
    DECIMAL = 2,
    FRACTION = 3,
    DATE = 4,
    TIME = 5,
    MEASURE = 6,
    MONEY = 7,
    TELEPHONE = 8,
    ORDINAL = 9,
    ELECTRONIC = 10,
    SERIAL = 11,
    ROMAN = 12,
};

// An electronic reading is not tried where another reading this much cheaper ends.
constexpr int64_t ELECTRONIC_MARGIN = 1000000;
// A PIN code after its word, below every cardinal reading of its six digits.
constexpr int32_t PIN_ID = TELEPHONE * 1001 + 1;
// A reading that hangs on the characters around its span ("ਗੀਤਾ 2:47", "2h 15m").
constexpr int32_t CONTEXT_ID = WHITELIST * 1001 + 1;
constexpr int64_t PIN_WEIGHT = 100000;

struct MemberReading {
    numeric::Reader read;
    int64_t         weight;
};

// Indexed by member.
const std::array<MemberReading, MEMBER_COUNT> MEMBERS = {{
    {context::whitelist_read, 1010000},
    {numeric::cardinal_read, 1100000},
    {numeric::decimal_read, 1100000},
    {numeric::fraction_read, 1050000},
    {date_time::date_read, 1100000},
    {date_time::time_read, 1100000},
    {commerce::measure_read, 1100000},
    {commerce::money_read, 1100000},
    {commerce::telephone_read, 1100000},
    {numeric::ordinal_read, 1100000},
    {context::electronic_cost, 1100000},
    {context::serial_read, 1110000},
    {context::roman_read, 1100000},
}};

constexpr std::u32string_view VULGAR = U"½¼¾⅐⅑⅒⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞";
constexpr std::u32string_view SIGNS = U"-~±−≈≥≤√∛";
constexpr std::u32string_view PERCENT_SIGNS = U"%‰";
// The raised digits and minus of a power ("10⁶", "10⁻³").
constexpr std::u32string_view RAISED = U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻";
// The operators of an expression and the signs that may take a blank after them.
constexpr std::u32string_view CARDINAL_JOINS = U"+-–=×÷~±≈≥≤";
constexpr std::u32string_view WORD_STOPS =
    U"\t\n\r \u00A0\"$€₩£¥₹₨₦৳֏₽₫₺₪₴₱฿¢#%‰°℃℉\u03A9\u2126²³±©§®™½¼¾⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞⅐⅑⅒";

bool in(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// A set of characters asked of every character of a span: an ASCII character is answered
// by one bit, others by a search.
class CharSet {
public:
    explicit CharSet(std::u32string_view chars) : chars_(chars) {
        for (const char32_t c : chars) {
            if (c < 128) {
                ascii_.set(c);
            }
        }
    }
    bool has(char32_t c) const { return c < 128 ? ascii_.test(c) : in(chars_, c); }

private:
    std::u32string   chars_;
    std::bitset<128> ascii_;
};

const CharSet & word_stops() {
    static const CharSet SET(WORD_STOPS);
    return SET;
}

// The set of the characters that a table's `list` gives, built on first use.
template <const std::u32string & (*list)()> const CharSet & set_of() {
    static const CharSet SET(list());
    return SET;
}

using graph_utils::is_digit;
using graph_utils::is_gurmukhi;

// The facts of a growing span that the members' tests read.
struct Scan {
    std::string_view text;
    bool        digit = false;
    bool        non_digit = false;
    bool        dot = false;
    bool        colon = false;
    bool        by = false;        // "*", "x" or "X"
    bool        fraction = false;  // "/" or a vulgar fraction
    bool        vulgar = false;
    bool        currency = false;  // a character that begins a currency
    bool        free = true;       // decimal and money: only a sign, digits and points so far
    bool        currency_led = false;  // money: a currency key begins the text after its sign
    bool        code_mark = false;  // "%", "&" or "@"
    bool        ascii_first = false;
    bool        alnum = false;  // an ASCII letter or any digit
    size_t      tail = std::string::npos;  // cardinal ending or measure unit: where it starts
    size_t      dashes = 0;  // cardinal: "-" and "–" after a leading sign; date: "-"; measure: any dash
    char32_t    last = 0;    // cardinal: the character before the newest one
    bool        loose_blank = false;  // cardinal: a blank after neither an operator nor a sign
    size_t      dots = 0;
    size_t      slashes = 0;  // fraction
    bool        digits_and_dots = true;  // and nothing else so far
    bool        ascii_digits_and_dots = true;
};

// What one character adds to a scan, found once per start rather than once per member.
enum CharFact : uint16_t {
    IS_DIGIT = 1u << 0,
    IS_DOT = 1u << 1,
    IS_COLON = 1u << 2,
    IS_BY = 1u << 3,
    IS_VULGAR = 1u << 4,
    IS_SLASH = 1u << 5,
    IS_CURRENCY = 1u << 6,
    IS_CODE_MARK = 1u << 7,
    IS_ALNUM = 1u << 8,
    IS_ASCII_DIGIT = 1u << 9,
};

uint16_t char_facts(char32_t c) {
    const bool digit = is_digit(c);
    uint16_t f = 0;
    f |= digit ? IS_DIGIT : 0;
    f |= common::is_ascii_digit(c) ? IS_ASCII_DIGIT : 0;
    f |= c == '.' ? IS_DOT : 0;
    f |= c == ':' ? IS_COLON : 0;
    f |= c == '*' || c == 'x' || c == 'X' ? IS_BY : 0;
    f |= c >= 0x80 && in(VULGAR, c) ? IS_VULGAR : 0;
    f |= c == '/' ? IS_SLASH : 0;
    f |= set_of<commerce::currency_starts>().has(c) ? IS_CURRENCY : 0;
    f |= c == '%' || c == '&' || c == '@' || in(RAISED, c) ? IS_CODE_MARK : 0;
    f |= common::is_ascii_letter(c) || digit || (c >= 0x2080 && c <= 0x2089) ? IS_ALNUM : 0;
    return f;
}

bool is_prefix_of_any(std::string_view text, std::initializer_list<std::string_view> words) {
    for (const std::string_view w : words) {
        if (common::starts_with(w, text)) {
            return true;
        }
    }
    return false;
}

// Whether an index admits `t`: a key begins with it, or it begins with a key.
bool admits(const commerce::PrefixIndex & index, std::string_view t) {
    if (!index.can_start(t)) {
        return false;
    }
    if (index.has_prefix(t)) {
        return true;
    }
    for (const size_t r : index.initial_rows(t)) {
        if (common::starts_with(t, index.rows()[r].first)) {
            return true;
        }
    }
    return false;
}

size_t digit_run(std::string_view t, std::u32string_view also) {
    size_t at = 0;
    while (at < t.size()) {
        size_t next = at;
        const char32_t c = text::next_char(t, next);
        if (!is_digit(c) && !in(also, c)) {
            break;
        }
        at = next;  // a digit or a mark of `also`: well-formed, so its bytes are its encoding
    }
    return at;
}

// `led`: set when a currency key begins the text after its sign. A longer text then
// begins with it too (its sign splits off the same way), so it is a money prefix as well.
bool money_prefix(std::string_view text, bool & led) {
    const std::string_view t = numeric::split_sign(text).rest;
    if (t.empty()) {
        return false;
    }
    const commerce::PrefixIndex & currencies = commerce::currency_index();
    if (currencies.can_start(t)) {
        if (currencies.has_prefix(t)) {
            return true;
        }
        for (const size_t r : currencies.initial_rows(t)) {
            if (common::starts_with(t, currencies.rows()[r].first)) {
                led = true;
                return true;
            }
        }
    }
    const size_t run = digit_run(t, U",.");
    if (run == 0) {
        return false;
    }
    std::string_view w = t.substr(run);
    while (!w.empty() && w.front() == ' ') {
        w.remove_prefix(1);
    }
    if (w.empty() || admits(commerce::quantity_index(), w)) {
        return true;
    }
    if (!currencies.can_start(w)) {
        return false;
    }
    if (currencies.has_prefix(w)) {
        return true;
    }
    for (const size_t r : currencies.initial_rows(w)) {
        const std::string & key = currencies.rows()[r].first;
        if (common::starts_with(w, key)) {
            const std::string_view after = w.substr(key.size());
            if (after.empty() || after[0] == ' ' || after[0] == '-' || after[0] == '/' ||
                common::starts_with(after, "–") || common::starts_with(after, "—")) {
                return true;
            }
        }
    }
    return false;
}

bool decimal_prefix(std::string_view text) {
    const std::string_view t = numeric::split_sign(text).rest;
    // A sign and its blank lead a decimal: ≈ 3.14.
    if (t.empty()) {
        return true;
    }
    const size_t run = digit_run(t, U".,");
    if (run == 0 || !is_digit(common::first_char(t))) {
        return false;
    }
    const std::string_view number = t.substr(0, run);
    const bool point = number.find('.') != std::string_view::npos;
    if (number.find('.') != number.rfind('.')) {
        return false;
    }
    std::string_view rest = t.substr(run);
    if (point && common::starts_with(rest, " ")) {
        rest.remove_prefix(1);
    }
    return rest.empty() || commerce::quantity_index().has_prefix(rest);
}

bool date_alive(std::string_view text) {
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return true;
    }
    const std::string_view first = text.substr(0, space);
    const std::string_view rest = text.substr(space + 1);
    // A year or a range of years (ਸਾਲ 2025-26) after its word.
    if (date_time::year_prefix(first)) {
        const std::u32string digits = text::decode_utf8(rest);
        const size_t dash = digits.find('-');
        return digits.size() <= 9 && (dash == 4 || (dash == std::u32string::npos && digits.size() <= 4)) &&
               std::all_of(digits.begin(), digits.end(), [](char32_t c) { return is_digit(c) || c == '-'; });
    }
    if (!first.empty() && !is_digit(common::first_char(first)) && date_time::month(
            first.substr(0, first.find_last_not_of(',') == std::string_view::npos ? 0 : first.find_last_not_of(',') + 1))) {
        return true;
    }
    const size_t hyphen = first.find('-');
    const size_t dash = hyphen != std::string_view::npos ? hyphen : first.find("–");
    const size_t dash_end = dash + (hyphen != std::string_view::npos ? 1 : std::string_view("–").size());
    const bool days = dash != std::string_view::npos && date_time::day_keys().count(std::string(first.substr(0, dash))) > 0 &&
                      date_time::day_keys().count(std::string(first.substr(dash_end))) > 0;
    const bool day = days || date_time::day_keys().count(std::string(first)) > 0;
    // A year, or two joined by a dash (1947-1950 ਤੱਕ).
    const auto year_shaped = [](std::string_view text) {
        const std::u32string chars = text::decode_utf8(text);
        return !chars.empty() && chars.size() <= 4 && !graph_utils::is_zero_digit(chars[0]) &&
               std::all_of(chars.begin(), chars.end(), is_digit);
    };
    const bool year_like = year_shaped(first) || (dash != std::string_view::npos && !day &&
                                                  year_shaped(first.substr(0, dash)) && year_shaped(first.substr(dash_end)));
    if (year_like) {
        return day ? date_time::month_prefixes().overlaps(rest) || date_time::era_prefixes().overlaps(rest)
                   : date_time::era_prefixes().overlaps(rest);
    }
    return day && date_time::month_prefixes().overlaps(rest);
}

// The most slashes a fraction holds: one between its numerator and denominator (its whole
// part and both terms are numbers, which hold none, as do the numbers before the endings
// of mixed numbers), or those of a key of the fraction words.
size_t fraction_slashes() {
    static const size_t MOST = [] {
        size_t most = 1;
        for (const std::vector<std::string> & row : common::tab_rows("pa-fraction-words.tsv")) {
            if (!row.empty()) {
                most = std::max(most, static_cast<size_t>(std::count(row[0].begin(), row[0].end(), '/')));
            }
        }
        return most;
    }();
    return MOST;
}

// Whether member `m` may still read the span after `c` was appended.
bool viable(int32_t m, Scan & s, char32_t c, bool first) {
    switch (m) {
    case CARDINAL:
        // A cardinal holds at most one dash: no number, expression or ending reads two.
        if ((c == '-' && !first) || c == U'–') {
            if (++s.dashes == 2) {
                return false;
            }
        }
        // Every blank of a cardinal follows an operator or a leading "~" or "±", or is one of
        // the blanks before an operator (a number holds none, an expression's operands are
        // trimmed): after a loose blank only blanks and operators go on.
        if (c == ' ') {
            s.loose_blank = s.loose_blank || !in(CARDINAL_JOINS, s.last);
        } else if (s.loose_blank) {
            if (!in(CARDINAL_JOINS, c)) {
                return false;
            }
            s.loose_blank = false;
        }
        s.last = c;
        if (s.tail == std::string::npos && (is_digit(c) || in(U" +,-=~±×÷–−≈≥≤", c) || (first && in(U"√∛", c)))) {
            return true;
        }
        if (s.tail == std::string::npos) {
            std::string b;
            text::append_utf8(b, c);
            s.tail = s.text.size() - b.size();
        }
        return is_prefix_of_any(std::string_view(s.text).substr(s.tail), {"ਵਾਂ", "ਵੇਂ", "ਵੀਂ"});
    case DECIMAL:
    case MONEY: {
        const bool plain = is_digit(c) || (first && in(SIGNS, c)) || (m == MONEY ? c == ',' || c == '.' : c == '.');
        if (m == DECIMAL && c == '.' && s.text.find('.') != s.text.rfind('.')) {
            return false;
        }
        s.free = s.free && plain;
        return s.free || s.currency_led || (m == DECIMAL ? decimal_prefix(s.text) : money_prefix(s.text, s.currency_led));
    }
    case FRACTION:
        if (c == '/' && ++s.slashes > fraction_slashes()) {
            return false;
        }
        // A dot only in a decimal numerator (4.5/5).
        return is_digit(c) || in(U" ,-−/.", c) || text::is_white_space(c) || in(VULGAR, c);
    case DATE:
        // No date holds three dashes (date_read).
        if (c == '-' && ++s.dashes == 3) {
            return false;
        }
        return c != ':' && date_alive(s.text);
    case TIME:
        return !is_gurmukhi(c) || is_digit(c) || in(U"ਏਐਮਪੀਵਜੇ", c);
    case MEASURE:
        // A measure holds a dash as its sign, one between the ends of a range (whose ends are
        // numbers) and those of its unit key: no longer span with more reads as one. A slash
        // stands between a pair ("120/80 mmHg").
        if ((c == '-' || c == U'–' || c == U'—') && !first && ++s.dashes > 1 + commerce::unit_key_dashes()) {
            return false;
        }
        if (s.tail == std::string::npos &&
            (is_digit(c) || text::is_white_space(c) || in(U"*,-./Xx–—", c) || (first && in(U"+<>~±−≈≥≤", c)))) {
            return true;
        }
        if (s.tail == std::string::npos) {
            std::string b;
            text::append_utf8(b, c);
            s.tail = s.text.size() - b.size();
        }
        return commerce::is_unit_prefix(std::string_view(s.text).substr(s.tail));
    case TELEPHONE:
        return is_digit(c) || in(U" ()+-.", c);
    case ORDINAL:
        // One blank may stand between the digits and the ending (19 ਵੀਂ ਸਦੀ).
        if (c == ' ') {
            const bool apart = !s.loose_blank && is_digit(s.last);
            s.loose_blank = true;
            s.last = c;
            return apart;
        }
        s.last = c;
        return is_digit(c) || in(numeric::ordinal_chars(), c);
    case WHITELIST:
        return context::whitelist_viable(s.text);
    case ELECTRONIC:
        return !is_gurmukhi(c) || is_digit(c);
    case SERIAL:
        return common::is_ascii_letter(c) || common::is_ascii_digit(c) || is_gurmukhi(c) || in(U"%&-./@^", c) ||
               in(RAISED, c);
    case ROMAN:
        return s.ascii_first || context::roman_viable(s.text);
    default:
        return false;
    }
}

bool quantity_end(const Scan & s, char32_t last) {
    if (!set_of<numeric::quantity_ends>().has(last)) {
        return false;
    }
    const commerce::PrefixIndex & q = commerce::quantity_index();
    for (const size_t r : q.final_rows(s.text)) {
        if (common::ends_with(s.text, q.rows()[r].first)) {
            return true;
        }
    }
    return false;
}

bool end_ok(int32_t m, const Scan & s, char32_t last) {
    switch (m) {
    case DECIMAL: return s.digit && (s.dot || quantity_end(s, last));
    case FRACTION: return s.fraction && (s.digit || s.vulgar);
    case DATE: return s.digit && s.non_digit;
    case TIME:
        return s.digit && (s.colon || (s.dot && common::ends_with(s.text, " ਵਜੇ")) ||
                           date_time::clock_suffixes(s.text).period != date_time::Period::NONE);
    case MEASURE: return s.digit && (set_of<commerce::unit_ends>().has(last) || s.by);
    case MONEY: return s.digit && s.currency;
    case ORDINAL: return s.digit && !is_digit(last);
    case SERIAL: return s.digit || s.code_mark;
    case ELECTRONIC: return s.alnum;  // marks alone are no address, and the reader is the dearest
    case WHITELIST:
    case ROMAN: return true;
    default: return s.digit;
    }
}

// Grows the scan by one character: its facts and the span text up to its last byte.
void note(Scan & s, uint16_t f, std::string_view text) {
    s.text = text;
    s.digit = s.digit || (f & IS_DIGIT);
    s.non_digit = s.non_digit || !(f & IS_DIGIT);
    s.dot = s.dot || (f & IS_DOT);
    s.colon = s.colon || (f & IS_COLON);
    s.by = s.by || (f & IS_BY);
    s.vulgar = s.vulgar || (f & IS_VULGAR);
    s.fraction = s.fraction || (f & IS_SLASH) || s.vulgar;
    s.currency = s.currency || (f & IS_CURRENCY);
    s.code_mark = s.code_mark || (f & IS_CODE_MARK);
    s.alnum = s.alnum || (f & IS_ALNUM);
    s.ascii_first = s.ascii_first || s.text.size() == 1;  // one byte: an ASCII first character
    s.dots += (f & IS_DOT) ? 1 : 0;
    s.digits_and_dots = s.digits_and_dots && (f & (IS_DIGIT | IS_DOT));
    s.ascii_digits_and_dots = s.ascii_digits_and_dots && (f & (IS_ASCII_DIGIT | IS_DOT));
}

// Whether member `m` can read a span of digits and dots alone ("1.2.3"): a date only as
// day.month.year or month.year, a code only as three dotted numbers (the code walk refuses
// a dot, and the general code needs a dash, a slash or a letter), an address only as an
// IPv4 address or a host whose last label is a listed ending.
bool reads_dotted_digits(int32_t m, const Scan & s) {
    switch (m) {
    case DATE: return s.dots == 1 || s.dots == 2;
    case SERIAL: return s.dots == 2;
    case ELECTRONIC: return s.ascii_digits_and_dots && (s.dots == 3 || context::digit_ending());
    default: return true;
    }
}

// The least weight of the candidates proposed at one start, by end (relative to the start).
using Least = std::array<int64_t, MAX_SPAN + 1>;

uint16_t start_mask(std::u32string_view chars, size_t pos) {
    const char32_t c = chars[pos];
    const bool digit = is_digit(c);
    // A minus written right after a word or a unit ("10%-20%") joins two readings; it is
    // a sign only at the start, after white space or after an opening mark.
    const bool sign = in(SIGNS, c) && (pos == 0 || text::is_white_space(chars[pos - 1]) || in(U"([{\"'", chars[pos - 1]));
    const bool sign_or_digit = digit || sign;
    uint16_t mask = 1u << WORD_BIT;
    const auto set = [&mask](int32_t bit, bool on) {
        if (on) {
            mask |= static_cast<uint16_t>(1u << bit);
        }
    };
    // A comparison may stand before zero or a fraction of one ("p < 0.05"), which takes no
    // scale word.
    const size_t compared = pos + (pos + 1 < chars.size() && chars[pos + 1] == ' ' ? 2 : 1);
    const bool before_zero = in(U"<>", c) && compared < chars.size() && graph_utils::is_zero_digit(chars[compared]);
    set(CARDINAL, sign_or_digit || before_zero);
    set(DECIMAL, sign_or_digit || before_zero);
    // A plus, "<" or ">" only before a measure ("+5 °C", "< 10 kg"): before a bare number a
    // plus is a telephone's.
    set(MEASURE, sign_or_digit || (in(U"+<>", c) && (pos == 0 || text::is_white_space(chars[pos - 1]))));
    set(FRACTION, sign_or_digit || in(VULGAR, c));
    // Digits right after a digit and a joining mark end a longer number or date ("29.12.2026",
    // "500-1000"), which reads from its own start: they begin no date of their own.
    const bool joined = pos >= 2 && in(U".-/–", chars[pos - 1]) && is_digit(chars[pos - 2]);
    set(DATE, (digit && !joined) || c == '\'' || in(U"ਜਫਮਅਸਨਦਈ", c));
    set(TIME, digit);
    set(ORDINAL, digit);
    set(MONEY, sign_or_digit || in(commerce::currency_starts(), c));
    set(TELEPHONE, c == '(' || c == '+' || c == '0' || c == '1' || c == 0x0A66 || (digit && graph_utils::digit(c) >= 6));
    set(WHITELIST, in(context::whitelist_starts(), c) || (c >= 'A' && c <= 'Z') || in(U"#§©№", c));
    set(ELECTRONIC, common::is_ascii_letter(c) || common::is_ascii_digit(c) || digit || (c >= 0x2080 && c <= 0x2089) ||
                        in(U"#@\\/.-_$()+\u2013", c));
    set(SERIAL, common::is_ascii_letter(c) || digit || is_gurmukhi(c));
    set(ROMAN, in(U"IVXLCDM", c) || in(U"ਅਭਕਜਸ਼ਸਦਧਪਹਲਐਚਵਬਰ", c));
    if (!digit) {
        return mask;
    }
    // What follows the digits decides the readings that need a mark or an ending.
    const size_t limit = std::min(chars.size(), pos + MAX_SPAN);
    bool token_open = true, token_mark = false, token_colon = false, token_dot = false;
    size_t token_end = limit;
    bool run_open = true, fraction_marked = false;
    char32_t f = 0;
    bool f_found = false;
    char32_t after_f = 0;  // the character after the first non-digit
    for (size_t i = pos; i < limit && (token_open || run_open || !f_found); ++i) {
        const char32_t d = chars[i];
        if (!f_found && !is_digit(d)) {
            f = d;
            f_found = true;
            after_f = i + 1 < chars.size() ? chars[i + 1] : 0;
        }
        if (token_open) {
            if (text::is_white_space(d)) {
                token_open = false;
                token_end = i;
            } else {
                token_mark = token_mark || d == '.' || d == '/' || d == '@';
                token_colon = token_colon || d == ':';
                token_dot = token_dot || d == '.';
            }
        }
        if (run_open &&
            !(is_digit(d) || d == ' ' || d == ',' || d == '-' || d == U'−' || d == '.' || text::is_white_space(d))) {
            run_open = false;
            fraction_marked = d == '/' || in(VULGAR, d);
        }
    }
    const auto clear = [&mask](int32_t bit, bool off) {
        if (off) {
            mask &= static_cast<uint16_t>(~(1u << bit));
        }
    };
    clear(ELECTRONIC, !token_mark);
    clear(SERIAL, !f_found || !(is_gurmukhi(f) || common::is_ascii_letter(f) || in(U"%&-./@^", f) || in(RAISED, f)));
    // A dot parts hours and minutes only before the clock word ("9.30 ਵਜੇ").
    const bool dotted_clock = token_dot && chars.substr(token_end, 4) == U" ਵਜੇ";
    // The hour alone reads as a time before its half of the day ("7 pm").
    size_t half = pos;
    while (half < limit && is_digit(chars[half])) {
        ++half;
    }
    half += half < chars.size() && chars[half] == ' ';
    const bool meridiem = half + 1 < chars.size() && in(U"aApP", chars[half]) && in(U"mM.", chars[half + 1]);
    clear(TIME, !token_colon && !dotted_clock && !meridiem);
    clear(FRACTION, !fraction_marked);
    clear(ORDINAL, !f_found || !(in(numeric::ordinal_chars(), f) || (f == ' ' && after_f == U'ਵ')));
    clear(DECIMAL, !f_found || f == ' ');
    return mask;
}

void word_candidates(std::u32string_view chars, size_t pos, const Least & least, std::vector<lattice::Candidate> & out) {
    bool gurmukhi = true;
    const size_t limit = std::min(chars.size(), pos + MAX_SPAN);
    // A word ends before an opening parenthesis too, so that the numbers of A(2, 3) are read,
    // and before a dash and a digit (ਉਹ—25).
    const auto dash_digit = [&](size_t j) {
        return (chars[j] == 0x2013 || chars[j] == 0x2014) && j + 1 < chars.size() && is_digit(chars[j + 1]);
    };
    for (size_t j = pos; j < limit && !word_stops().has(chars[j]) && ((chars[j] != '(' && !dash_digit(j)) || j == pos);
         ++j) {
        gurmukhi = gurmukhi && is_gurmukhi(chars[j]);
        const size_t end = j + 1;
        if (end != chars.size() && !is_separator(chars[end])) {
            continue;
        }
        const int64_t weight = gurmukhi ? GURMUKHI_WORD_WEIGHT : WORD_WEIGHT;
        if (least[end - pos] >= weight) {
            out.push_back({std::string(), end, weight, WORD_BIT * 1000});
        }
    }
}

// Below every member's reading of the same characters.
constexpr int64_t CONTEXT_WEIGHT = 800000;

// The context readings' candidates, and with `build` their tag texts.
struct Context {
    std::vector<lattice::Candidate> & out;
    bool build;
    template <typename Make>
    void push(size_t end, Make && make, int64_t weight = CONTEXT_WEIGHT) const {
        std::string tag = build ? "name: \"" + common::nbsp_for_blanks(make()) + "\"" : std::string();
        out.push_back({std::move(tag), end, weight, CONTEXT_ID});
    }
};

// The words of a number of one to three digits.
std::string cardinal_words(uint64_t n) {
    std::string words;
    graph_utils::cardinal_into(text::decode_utf8(std::to_string(n)), &words);
    return words;
}

// The books of the scriptures whose chapter and verse are read.
const common::Scripture SCRIPTURES[] = {
    {{U"ਗੀਤਾ", U"ਭਗਵਦਗੀਤਾ"}, "ਅਧਿਆਇ {} ਸ਼ਲੋਕ {}"},
    {{U"ਕੁਰਾਨ", U"ਕੁਰਆਨ"}, "ਸੂਰਾ {} ਆਇਤ {}"},
    {{U"ਉਤਪਤ", U"ਜ਼ਬੂਰ", U"ਕਹਾਉਤਾਂ", U"ਯਸਾਯਾਹ", U"ਮੱਤੀ", U"ਮਰਕੁਸ", U"ਲੂਕਾ", U"ਯੂਹੰਨਾ", U"ਰੋਮੀਆਂ", U"ਕੁਰਿੰਥੀਆਂ", U"ਥੱਸਲੁਨੀਕੀਆਂ",
      U"ਤਿਮੋਥਿਉਸ", U"ਪਤਰਸ", U"ਸਮੂਏਲ", U"ਰਾਜਿਆਂ", U"ਇਤਹਾਸ"},
     "ਅਧਿਆਇ {} ਆਇਤ {}"},
};
// The weekdays written short, and their whole names.
constexpr common::Weekday DAYS[] = {
    {U"ਸੋਮ", "ਸੋਮਵਾਰ"},   {U"ਮੰਗਲ", "ਮੰਗਲਵਾਰ"}, {U"ਬੁੱਧ", "ਬੁੱਧਵਾਰ"}, {U"ਵੀਰ", "ਵੀਰਵਾਰ"},
    {U"ਸ਼ੁੱਕਰ", "ਸ਼ੁੱਕਰਵਾਰ"}, {U"ਸ਼ਨੀ", "ਸ਼ਨੀਵਾਰ"}, {U"ਐਤ", "ਐਤਵਾਰ"},
};
// The words of the readings around a number.
const common::AroundWords AROUND = {
    0x0A66,   U"\u0964",          SCRIPTURES, "{} ਮਿੰਟ", "{} ਮਿੰਟ",  "",        "{} ਪੀ",
    "ਪਲੱਸ {}", "ਸੀਜ਼ਨ {} ਐਪੀਸੋਡ {}", DAYS,       U"ਵਾਰ",   "{} ਤੋਂ {}", "{} ਸਟਾਰ", "{} ਵਿੱਚੋਂ {} ਸਟਾਰ",
};

// The words that tell a cricket score.
constexpr std::initializer_list<std::u32string_view> CRICKET_WORDS = {U"ਓਵਰ",  U"ਓਵਰਾਂ",  U"ਦੌੜਾਂ", U"ਰਨ",
                                                                      U"ਵਿਕਟ", U"ਵਿਕਟਾਂ", U"ov",  U"overs"};
// The words after which a number may take a letter: a section of a law, a seat, a gate, a
// runway or a platform ("23A", "27L").
constexpr std::initializer_list<std::u32string_view> SECTION_WORDS = {U"ਧਾਰਾ", U"ਆਰਟੀਕਲ", U"ਅਨੁਛੇਦ",    U"ਸੀਟ", U"ਬਰਥ",
                                                                      U"ਗੇਟ",   U"ਰਨਵੇ",    U"ਪਲੇਟਫਾਰਮ", U"ਨੰਬਰ"};
// The words after which a day and a month number are a date ("ਸ਼ਨੀਵਾਰ 14/6", "ਮਿਤੀ 14/6").
constexpr std::initializer_list<std::u32string_view> DATE_WORDS = {
    U"ਮਿਤੀ", U"ਤਾਰੀਖ", U"ਤਰੀਕ", U"ਸੋਮਵਾਰ", U"ਮੰਗਲਵਾਰ", U"ਬੁੱਧਵਾਰ", U"ਵੀਰਵਾਰ", U"ਸ਼ੁੱਕਰਵਾਰ", U"ਸ਼ਨੀਵਾਰ", U"ਸ਼ਨਿੱਚਰਵਾਰ", U"ਐਤਵਾਰ"};
// The words after a coordinate's degrees, minutes and seconds, and of its sides.
constexpr std::array<std::string_view, 3> COORDINATE_MARKS = {"ਡਿਗਰੀ", "ਮਿੰਟ", "ਸਕਿੰਟ"};
constexpr std::array<std::string_view, 4> SIDES = {"ਉੱਤਰ", "ਦੱਖਣ", "ਪੂਰਬ", "ਪੱਛਮ"};
// The words of the readings of figures.
const common::FigureWords FIGURES = {
    0x0A66,
    U"\u0964",
    CRICKET_WORDS,
    "{} ਵਿਕਟ ਉੱਤੇ {}",
    "{} ਵਿਕਟਾਂ ਉੱਤੇ {}",
    "ਫੁੱਟ",
    "ਇੰਚ",
    "ਦਸ਼ਮਲਵ",
    "ਐੱਫ ਵਾਈ",
    "ਲੱਖ",
    "ਕਰੋੜ",
    "ਰੁਪਏ",
    SECTION_WORDS,
    "ਮਿੰਟ",
    "ਸਕਿੰਟ",
    "ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ",
    {},
    DATE_WORDS,
    U",",
    COORDINATE_MARKS,
    SIDES,
    "ਬਾਈ",
    "ਘੰਟਾ",
    "ਘੰਟੇ",
    "ਬਟਾ",
};

// A day and a month number after a weekday or a date word ("ਸ਼ਨੀਵਾਰ, 14/6"): ਚੌਦਾਂ ਜੂਨ, no
// fraction.
void push_day_month(std::u32string_view chars, size_t pos, const Context & out) {
    const std::optional<common::DayMonth> written = common::day_month(chars, pos, FIGURES);
    const auto day = written ? graph_utils::lookup(graph_utils::Table::DAY_CARDINALS, text::encode_utf8(written->day))
                             : std::nullopt;
    const auto month =
        day ? graph_utils::lookup(graph_utils::Table::MONTH_NUMBERS, text::encode_utf8(written->month)) : std::nullopt;
    if (month) {
        out.push(written->end, [&] { return std::string(*day) + " " + std::string(*month); });
    }
}

// The words of a sura of the Quran, after which its number and a verse's are read ("ਸੂਰਾ 2:255").
constexpr std::initializer_list<std::u32string_view> SURA_WORDS = {U"ਸੂਰਾ", U"ਸੂਰਤ"};

// The scale words after which a plus means "and more" ("10 ਲੱਖ+").
constexpr std::initializer_list<std::u32string_view> SCALE_WORDS = {U"ਹਜ਼ਾਰ", U"ਲੱਖ", U"ਕਰੋੜ", U"ਅਰਬ"};

// A number below zero before the word for degrees is a temperature, said with ਮਾਈਨਸ: -2 ਡਿਗਰੀ
// ਮਾਈਨਸ ਦੋ ਡਿਗਰੀ, -1.5 ਡਿਗਰੀ ਮਾਈਨਸ ਇੱਕ ਦਸ਼ਮਲਵ ਪੰਜ ਡਿਗਰੀ.
void push_cold_degrees(std::u32string_view chars, size_t pos, const Context & out) {
    const std::optional<std::pair<std::string, size_t>> cold = common::minus_before_word(chars, pos, {U"ਡਿਗਰੀ"}, '0');
    const size_t point = cold ? std::min(cold->first.find('.'), cold->first.size()) : 0;
    if (!cold || point > 3) {
        return;
    }
    out.push(cold->second, [&] {
        const std::string fraction = point < cold->first.size() ? cold->first.substr(point + 1) : "";
        return "ਮਾਈਨਸ " + cardinal_words(std::stoull(cold->first.substr(0, point))) +
               (fraction.empty() ? "" : " ਦਸ਼ਮਲਵ " + graph_utils::digitwise(fraction).value_or(""));
    });
}

// The readings that hang on the characters around their span, proposed at `pos`.
// A part of a letter's number: digit by digit when led by 0 ("0153" ਸਿਫ਼ਰ ਇੱਕ ਪੰਜ ਤਿੰਨ), else a cardinal.
std::string letter_number_part_words(const std::string & part) {
    return part[0] == '0' ? graph_utils::digitwise(part).value_or("") : cardinal_words(std::stoull(part));
}

// A letter's number after its label, a number over a year ("ਪੱਤਰ ਨੰ. 12/2024"): ਬਾਰਾਂ ਬਟਾ ਦੋ
// ਹਜ਼ਾਰ ਚੌਵੀ, below the month and year the date reader makes of it.
void push_letter_number(std::u32string_view chars, size_t pos, const Context & out) {
    constexpr std::u32string_view LABELS[] = {U"ਨੰ.", U"ਨੰਬਰ", U"ਕ੍ਰਮਾਂਕ"};
    constexpr int64_t LABEL_WEIGHT = 400000;
    if (const std::optional<common::SlashNumbers> n = common::labelled_slash(chars, pos, LABELS, {})) {
        out.push(
            n->end,
            [&] { return cardinal_words(std::stoull(n->first)) + " ਬਟਾ " + letter_number_part_words(n->second); },
            LABEL_WEIGHT);
    }
}

// Eight digits or more after ਨੰਬਰ, PNR, ID or UTR are an account's, an order's, a booking's or a
// payment's, read digit by digit ("ਖਾਤਾ ਨੰਬਰ 1234567890"); ਨੰ. is read so with its marker.
void push_long_number(std::u32string_view chars, size_t pos, const Context & out) {
    constexpr std::string_view WORDS[] = {"ਨੰਬਰ", "PNR", "PNR:", "ID", "ID:", "UTR", "UTR:"};
    if (const auto n = common::long_digits_after_sign(
            chars, pos, {U"ਨੰਬਰ ", U"PNR ", U"PNR: ", U"ID ", U"ID: ", U"UTR ", U"UTR: "}, 0x0A66)) {
        out.push(n->end, [&] {
            return std::string(WORDS[n->sign]) + " " +
                   graph_utils::digitwise(text::encode_utf8(chars.substr(n->first, n->end - n->first))).value_or("");
        });
    }
}

// Five digits or more after a roll, a registration or an application word and its sign are
// the number's, read digit by digit ("ਰੋਲ ਨੰਬਰ 240517").
void push_id_number(std::u32string_view chars, size_t pos, const Context & out) {
    if (const auto n = common::id_digits_after_sign(chars, pos, {U"ਰੋਲ", U"ਰਜਿਸਟ੍ਰੇਸ਼ਨ", U"ਰਜਿਸਟਰੇਸ਼ਨ", U"ਅਰਜ਼ੀ"},
                                                    {U"ਨੰਬਰ ", U"ਨੰ. "}, 0x0A66)) {
        out.push(n->end, [&] {
            return "ਨੰਬਰ " +
                   graph_utils::digitwise(text::encode_utf8(chars.substr(n->first, n->end - n->first))).value_or("");
        });
    }
}

// The stems of the words of a rate's change, after which "bps" is basis points.
constexpr std::initializer_list<std::u32string_view> RATE_CHANGE_STEMS = {U"ਕਟੌਤੀ",   U"ਵਾਧ", U"ਵਧ", U"ਘਟ",  U"ਕਮੀ",
                                                                          U"ਗਿਰਾਵਟ", U"ਰੇਪੋ",  U"ਰੈਪੋ", U"ਵਿਆਜ"};

// A number of basis points in a rate's change ("25 bps ਦਾ ਵਾਧਾ"): its number and ਬੇਸਿਸ ਪੁਆਇੰਟ.
void push_basis_points(std::u32string_view chars, size_t pos, const Context & out) {
    if (const std::optional<common::BasisPoints> bps = common::basis_points_at(chars, pos, 0x0A66, RATE_CHANGE_STEMS)) {
        out.push(bps->end, [&] { return cardinal_words(bps->number) + " ਬੇਸਿਸ ਪੁਆਇੰਟ"; });
    }
}

void push_context(std::u32string_view chars, size_t pos, const Context & out) {
    // A hashtag in the script: ਹੈਸ਼ and its word.
    if (const size_t tag = common::indic_hashtag_end(chars, pos); tag > pos) {
        out.push(tag, [&] { return "ਹੈਸ਼ " + text::encode_utf8(chars.substr(pos + 1, tag - pos - 1)); });
    }
    const std::optional<common::AroundReading> around = common::around_reading(chars, pos, AROUND);
    if (around) {
        out.push(around->end, [&] {
            return common::around_text(*around, cardinal_words(around->numbers[0]), cardinal_words(around->numbers[1]));
        });
    }
    push_day_month(chars, pos, out);
    push_letter_number(chars, pos, out);
    push_long_number(chars, pos, out);
    push_id_number(chars, pos, out);
    // Digits in groups of four ("1234 5678 9012") are an identity's or a card's, read digit by digit.
    if (const size_t end = common::four_digit_groups_end(chars, pos, 0x0A66)) {
        out.push(end, [&] {
            return graph_utils::digitwise(text::encode_utf8(common::without_blanks(chars.substr(pos, end - pos)))).value_or("");
        });
    }
    push_cold_degrees(chars, pos, out);
    if (const std::optional<std::pair<size_t, std::string>> fiscal = date_time::fiscal_year(chars, pos)) {
        out.push(fiscal->first, [&] { return fiscal->second; });
    }
    // A postal code after a place name and a dash or after its word, digit by digit, the dash
    // not said: ਚੰਡੀਗੜ੍ਹ - 160017। ਚੰਡੀਗੜ੍ਹ ਇੱਕ ਛੇ ਸਿਫ਼ਰ ਸਿਫ਼ਰ ਇੱਕ ਸੱਤ।
    const auto pin = common::pin_code_from_dash(chars, pos, {U"ਪਿੰਨ ਕੋਡ", U"ਪਿਨ ਕੋਡ", U"PIN"}, {U"ਪਤਾ"}, true);
    if (const std::optional<std::string> digits = pin ? graph_utils::digitwise(pin->second) : std::nullopt) {
        out.push(pin->first, [&] { return *digits; });
    }
    // A scale word and a plus: ਲੱਖ ਪਲੱਸ.
    if (const std::optional<common::WordPlus> more = common::word_and_plus(chars, pos, SCALE_WORDS)) {
        out.push(more->end, [&] { return text::encode_utf8(more->word) + " ਪਲੱਸ"; });
    }
    const std::optional<common::ChapterVerse> sura = common::chapter_verse(chars, pos, SURA_WORDS, 0x0A66);
    if (sura) {
        out.push(sura->end, [&] { return cardinal_words(sura->chapter) + " ਆਇਤ " + cardinal_words(sura->verse); });
    }
    // "8.30–16.30": a timetable's hours, read as the same times with colons.
    if (const std::optional<std::pair<size_t, std::string>> range = common::dotted_clock_range(chars, pos)) {
        std::string tag;
        if (date_time::time_read(range->second, out.build ? &tag : nullptr)) {
            out.out.push_back({std::move(tag), range->first, CONTEXT_WEIGHT, CONTEXT_ID});
        }
    }
    // A set in a list of sets, or before its tie-break, rising as well ("6–4, 3–6", "6–7(3)"): ਤਿੰਨ-ਛੇ.
    if (const std::optional<common::ColonScore> set = common::set_score_at(chars, pos, 0x0A66)) {
        out.push(set->end, [&] { return cardinal_words(set->first) + "-" + cardinal_words(set->second); });
    }
    // A score, not a verse: ਦੋ-ਇੱਕ, as a score with a dash.
    const std::optional<common::ColonScore> score = around || sura ? std::nullopt : common::colon_score(chars, pos);
    if (score) {
        out.push(score->end, [&] { return cardinal_words(score->first) + "-" + cardinal_words(score->second); });
    }
    // Hours, minutes and seconds before ਵਿੱਚ are a race's time, no clock time.
    if (const std::optional<common::RaceDuration> race =
            common::race_duration(chars, pos, 0x0A66, {U"ਵਿੱਚ"}, U"\u0964")) {
        out.push(race->end, [&] { return common::race_duration_text(*race, cardinal_words, {"ਘੰਟੇ", "ਮਿੰਟ", "ਸਕਿੰਟ"}); });
    }
    // A lens's aperture, f/2.8: ਐਫ and its number.
    if (const std::optional<common::Aperture> stop = common::aperture(chars, pos, 0x0A66)) {
        out.push(stop->end, [&] {
            return "ਐਫ " + cardinal_words(std::stoull(stop->whole)) +
                   (stop->fraction.empty() ? "" : " ਦਸ਼ਮਲਵ " + cardinal_words(std::stoull(stop->fraction)));
        });
    }
    // A time behind the leader, +0:42: ਪਲੱਸ and its parts.
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, pos, 0x0A66)) {
        out.push(gap->end, [&] {
            return "ਪਲੱਸ " +
                   common::race_duration_text(*gap, cardinal_words, {gap->hours == 1 ? "ਘੰਟਾ" : "ਘੰਟੇ", "ਮਿੰਟ", "ਸਕਿੰਟ"});
        });
    }
    if (const std::optional<common::FigureReading> figure = common::figure_or_angle_reading(chars, pos, FIGURES)) {
        out.push(figure->end, [&] {
            return common::figure_text(*figure, cardinal_words, [](char32_t c) -> std::string_view {
                return graph_utils::lookup(graph_utils::Table::LETTER_NAMES, std::string(1, static_cast<char>(c + 32)))
                    .value_or(std::string_view());
            });
        });
    }
    // A comparison before a number, said after it and its scale word: > 100 ਇੱਕ ਸੌ ਤੋਂ ਵੱਧ.
    if (const std::optional<common::Comparison> c = common::comparison_at(chars, pos, SCALE_WORDS)) {
        out.push(c->end, [&] { return common::comparison_text(*c, cardinal_words(c->number), " ਤੋਂ ਘੱਟ", " ਤੋਂ ਵੱਧ"); });
    }
    push_basis_points(chars, pos, out);
}

}  // namespace

bool boundary(char32_t c) {
    if (c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == 0xA0) {
        return true;
    }
    if (c < 0x80) {
        return c != '$' && ((c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
                            (c >= 0x7B && c <= 0x7E));
    }
    return text::PUNCT_RANGES.contains(c);
}

// How many digits after a word ending just before `pos` are a code read digit by digit: six
// after a PIN word ("ਪਿੰਨ ਕੋਡ 141001", "ਪਿਨ: 141001"), five after a word for a train ("ਸ਼ਤਾਬਦੀ
// ਐਕਸਪ੍ਰੈਸ 12013", "ਗੱਡੀ ਨੰਬਰ 12013"), thirteen after a bar code's name ("EAN 8901234567890");
// zero after any other.
size_t code_digits_after_word(std::u32string_view chars, size_t pos) {
    struct Word {
        std::u32string_view text;
        size_t              digits;
    };
    static constexpr Word WORDS[] = {{U"ਪਿੰਨ", 6},    {U"ਪਿਨ", 6},   {U"ਕੋਡ", 6},      {U"ਪਿੰਨਕੋਡ", 6},     {U"ਐਕਸਪ੍ਰੈਸ", 5},
                                     {U"ਐਕਸਪ੍ਰੈੱਸ", 5}, {U"ਮੇਲ", 5},    {U"ਗੱਡੀ ਨੰਬਰ", 5}, {U"ਰੇਲਗੱਡੀ ਨੰਬਰ", 5}, {U"ਟ੍ਰੇਨ ਨੰਬਰ", 5},
                                     {U"ਟ੍ਰੇਨ", 5},    {U"ਰੇਲਗੱਡੀ", 5}, {U"EAN", 13},    {U"GTIN", 13}};
    size_t at = pos;
    while (at > 0 && (chars[at - 1] == ' ' || chars[at - 1] == ':') && pos - at < 3) {
        --at;
    }
    for (const Word & word : WORDS) {
        const size_t n = word.text.size();
        if (at < pos && at >= n && chars.substr(at - n, n) == word.text &&
            (at == n || !(is_gurmukhi(chars[at - n - 1]) || common::is_ascii_letter(chars[at - n - 1])))) {
            return word.digits;
        }
    }
    return 0;
}

bool is_separator(char32_t c) {
    return boundary(c) && !common::is_alphanumeric(c);
}

void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos > 0 && !is_separator(chars[pos - 1])) {
        return;
    }
    const uint16_t mask = start_mask(chars, pos);
    push_context(chars, pos, {out, false});
    Least least;
    least.fill(std::numeric_limits<int64_t>::max());
    std::array<int8_t, MAX_SPAN + 1> ends;
    ends.fill(-1);
    const auto is_end = [&](size_t e) {
        int8_t & v = ends[e - pos];
        if (v < 0) {
            v = e == chars.size() || is_separator(chars[e]) ? 1 : 0;
        }
        return v == 1;
    };
    const size_t limit = std::min(chars.size(), pos + MAX_SPAN);
    // The span's text and each character's facts, shared by the members' scans.
    // Found as far as the furthest member scan reaches.
    thread_local std::string span;
    span.clear();
    std::array<uint16_t, MAX_SPAN> facts;
    std::array<size_t, MAX_SPAN> ends_at;
    size_t known = pos;
    const auto learn = [&](size_t e) {
        for (; known <= e; ++known) {
            text::append_utf8(span, chars[known]);
            facts[known - pos] = char_facts(chars[known]);
            ends_at[known - pos] = span.size();
        }
    };
    for (int32_t m = 0; m < MEMBER_COUNT; ++m) {
        if (!(mask & (1u << m)) || !MEMBERS[static_cast<size_t>(m)].read) {
            continue;
        }
        Scan scan;
        for (size_t e = pos; e < limit; ++e) {
            learn(e);
            note(scan, facts[e - pos], std::string_view(span).substr(0, ends_at[e - pos]));
            if (!viable(m, scan, chars[e], e == pos)) {
                break;
            }
            // An electronic reading is not tried where a reading well below its least weight ends.
            const bool beaten = m == ELECTRONIC && least[e + 1 - pos] < MEMBERS[ELECTRONIC].weight + ELECTRONIC_MARGIN;
            if (is_end(e + 1) && end_ok(m, scan, chars[e]) && !beaten &&
                (!scan.digits_and_dots || reads_dotted_digits(m, scan))) {
                const MemberReading & member = MEMBERS[static_cast<size_t>(m)];
                if (const std::optional<int64_t> cost = member.read(scan.text, nullptr)) {
                    const int64_t weight = member.weight + *cost;
                    out.push_back({std::string(), e + 1, weight, m * 1001});
                    least[e + 1 - pos] = std::min(least[e + 1 - pos], weight);
                }
            }
        }
    }
    if (mask & (1u << WORD_BIT)) {
        word_candidates(chars, pos, least, out);
    }
    const size_t digits = code_digits_after_word(chars, pos);
    const size_t end = pos + digits;
    if (digits > 0 && end <= chars.size() && is_end(end)) {
        span.clear();
        common::append_chars(span, chars.substr(pos, digits));
        if (commerce::pin_read(span, nullptr)) {
            out.push_back({std::string(), end, PIN_WEIGHT, PIN_ID});
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const int32_t m = candidate.id / 1000;
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    if (candidate.id == PIN_ID) {
        commerce::pin_read(text::encode_utf8(span), &candidate.text);
        return;
    }
    if (candidate.id == CONTEXT_ID) {
        std::vector<lattice::Candidate> again;
        push_context(chars, start, {again, true});
        for (lattice::Candidate & c : again) {
            if (c.end == candidate.end) {
                candidate.text = std::move(c.text);
                return;
            }
        }
    }
    if (m == WORD_BIT) {
        candidate.text = "name: \"";
        common::append_chars(candidate.text, span);
        candidate.text.push_back('"');
        return;
    }
    if (!candidate.text.empty() || m < 0 || m >= MEMBER_COUNT || !MEMBERS[static_cast<size_t>(m)].read) {
        return;
    }
    std::string tag;
    if (MEMBERS[static_cast<size_t>(m)].read(text::encode_utf8(span), &tag)) {
        candidate.text = std::move(tag);
    }
}

PaPunctuation::PaPunctuation() : marks_(MARKS, {}, PUNCT_WEIGHT) {}

void PaPunctuation::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const size_t first = out.size();
    marks_.candidates(chars, pos, out);
    // The first percent sign from `pos`, found once for every run that starts there.
    size_t furthest = pos;
    for (size_t k = first; k < out.size(); ++k) {
        furthest = std::max(furthest, out[k].end);
    }
    const size_t found = chars.substr(pos, furthest - pos).find_first_of(PERCENT_SIGNS);
    const size_t percent = found == std::u32string_view::npos ? furthest : pos + found;
    size_t kept = first;
    for (size_t k = first; k < out.size(); ++k) {
        const std::u32string_view span = chars.substr(pos, out[k].end - pos);
        const bool markup = span.front() == '<' && span.back() == '>';
        if (span.size() == 1 || markup || percent >= out[k].end) {
            out[kept++] = std::move(out[k]);
        }
    }
    out.resize(kept);
}

void PaPunctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    marks_.materialize(chars, start, candidate);
}

namespace {

constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;
// Below the punctuation's reading of the minus sign.
constexpr int64_t MINUS_WEIGHT = 1000000;
constexpr int64_t SIGN_WEIGHT = 1000000;
constexpr int64_t FORMULA_WEIGHT = 1010000;

// The words of a whole number.
std::optional<std::string> number_words(std::string_view digits) {
    const std::optional<graph_utils::Reading> reading = graph_utils::cardinal(digits);
    return reading ? std::optional<std::string>(reading->words) : std::nullopt;
}

// The digits' words, for codes read one by one.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"ਸਿਫ਼ਰ", U"ਇੱਕ", U"ਦੋ",  U"ਤਿੰਨ", U"ਚਾਰ",
                                                             U"ਪੰਜ",   U"ਛੇ",  U"ਸੱਤ", U"ਅੱਠ",  U"ਨੌਂ"};

// The name of a letter beside "≠" ("a ≠ b" ਏ ਬੀ ਦੇ ਬਰਾਬਰ ਨਹੀਂ ਹੈ).
std::optional<std::string> letter_words(std::string_view letter) {
    const std::optional<std::string_view> name = context::letter(static_cast<unsigned char>(letter[0]));
    return name ? std::optional<std::string>(*name) : std::nullopt;
}

// "5 ≠ 3": ਪੰਜ ਤਿੰਨ ਦੇ ਬਰਾਬਰ ਨਹੀਂ ਹੈ.
std::string not_equal_words(std::string_view first, std::string_view second) {
    return std::string(first) + " " + std::string(second) + " ਦੇ ਬਰਾਬਰ ਨਹੀਂ ਹੈ";
}

// The feminine ordinal suffix of a floor in digits ("4ਥੀ", "5ਵੀਂ").
std::u32string_view floor_ordinal_suffix(unsigned floor) {
    return floor == 1 ? U"ਲੀ" : floor <= 3 ? U"ਜੀ" : floor == 4 ? U"ਥੀ" : U"ਵੀਂ";
}

// "4/9 ਮੰਜ਼ਿਲ 'ਤੇ" as "9 ਮੰਜ਼ਿਲਾਂ ਵਿੱਚੋਂ 4ਥੀ ਮੰਜ਼ਿਲ 'ਤੇ", which reads ਚੌਥੀ ਮੰਜ਼ਿਲ.
std::optional<std::u32string> floor_of_floors_before_manzil(std::u32string_view chars) {
    return common::floors_of_building_before_word(
        chars, {U"ਮੰਜ਼ਿਲ", U"ਮੰ\u0A5Bਿਲ", U"ਮੰਜਿਲ"}, [](unsigned floor, unsigned floors, std::u32string_view) {
            return text::decode_utf8(std::to_string(floors)) + U" ਮੰਜ਼ਿਲਾਂ ਵਿੱਚੋਂ " +
                   text::decode_utf8(std::to_string(floor)) + std::u32string(floor_ordinal_suffix(floor)) + U" ";
        });
}

// The text with a blank between a house's number and the letter glued after it ("12ਏ" as "12 ਏ"):
// an ASCII digit, then ਏ, ਬੀ, ਸੀ or ਡੀ with no letter after it.
std::optional<std::u32string> house_letters_apart(std::u32string_view chars) {
    static constexpr std::u32string_view LETTERS[] = {U"ਏ", U"ਬੀ", U"ਸੀ", U"ਡੀ"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i < chars.size(); ++i) {
        const bool lettered = common::is_ascii_digit(chars[i - 1]) &&
                              std::any_of(std::begin(LETTERS), std::end(LETTERS), [&](std::u32string_view letter) {
                                  return common::starts_with(chars, i, letter) &&
                                         !common::is_alphabetic(common::char_at(chars, i + letter.size()));
                              });
        if (!lettered) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied)).push_back(' ');
        copied = i;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

// The months' names, from January.
constexpr std::array<std::u32string_view, 12> MONTH_NAMES = {U"ਜਨਵਰੀ", U"ਫ਼ਰਵਰੀ", U"ਮਾਰਚ", U"ਅਪ੍ਰੈਲ",  U"ਮਈ",   U"ਜੂਨ",
                                                             U"ਜੁਲਾਈ",  U"ਅਗਸਤ",  U"ਸਤੰਬਰ", U"ਅਕਤੂਬਰ", U"ਨਵੰਬਰ", U"ਦਸੰਬਰ"};

// A dose's or a portion's feminine nouns, which a half before them agrees with ("ਅੱਧੀ ਗੋਲੀ").
constexpr std::initializer_list<std::u32string_view> FEMININE_PORTIONS = {U"ਗੋਲੀ", U"ਟਿੱਕੀ", U"ਕਟੋਰੀ",
                                                                          U"ਰੋਟੀ", U"ਬੋਤਲ",  U"ਖੁਰਾਕ"};

// Greek letters a teacher reads by name in a formula.
constexpr common::TextPairs GREEK_NAMES = {
    {U"Δ", U"ਡੈਲਟਾ"}, {U"δ", U"ਡੈਲਟਾ"}, {U"α", U"ਅਲਫ਼ਾ"},  {U"β", U"ਬੀਟਾ"},   {U"γ", U"ਗਾਮਾ"},
    {U"θ", U"ਥੀਟਾ"}, {U"λ", U"ਲੈਂਬਡਾ"}, {U"σ", U"ਸਿਗਮਾ"}, {U"φ", U"ਫਾਈ"},    {U"ω", U"ਓਮੇਗਾ"},
    {U"η", U"ਈਟਾ"},  {U"ρ", U"ਰੋ"},    {U"τ", U"ਟਾਊ"},   {U"ε", U"ਐਪਸੀਲੋਨ"},
};

std::optional<std::u32string> Pa::pre_classify(std::u32string_view written) const {
    // A ratio's colons in an equation are said before its signs are ("a : b = 2 : 3").
    const std::optional<std::u32string> ratios = common::spaced_colons_as(written, U" ਅਨੁਪਾਤ ", {}, U"ਬਰਾਬਰ");
    const std::u32string_view chars = ratios ? std::u32string_view(*ratios) : written;
    static const text::Table UNITS = common::embedded_table("pa-units.tsv");
    // A part of the day is said once: the marker goes after one ("ਸਵੇਰੇ 10:30 AM" is "ਸਵੇਰੇ 10:30").
    // A currency is said once, a price times a count and the signs beside a fraction are said; a pace's unit after
    // minutes and seconds is read as "/km"; an amount with decimals before the word of its currency ("2,340.50 X") is
    // read as after the sign.
    std::optional<std::u32string> out = common::rewrite_in_turn(
        chars,
        common::indian_pre_classify(
            chars, {U"ਸਵੇਰੇ", U"ਸਵੇਰ", U"ਤੜਕੇ", U"ਦੁਪਹਿਰ", U"ਸ਼ਾਮ", U"ਸ਼ਾਮੀਂ", U"ਰਾਤ"},
            [](unsigned hour, bool before_noon) -> std::string_view {
                const unsigned h = hour % 12;
                return before_noon ? (h < 4 ? "ਰਾਤ" : "ਸਵੇਰੇ") : h < 4 ? "ਦੁਪਹਿਰ" : h < 7 ? "ਸ਼ਾਮ" : "ਰਾਤ";
            },
            {U"ਬਰਾਬਰ", U"ਘਟਾਓ", letter_words, false, UNITS, U"ਕੂਲੰਬ", U"ਸਾਲਾਨਾ", U"ਲੱਖ", U"ਤੋਂ", U'੦'}),
        {
            // ".308 Win.": a cartridge's calibre, no decimal.
            [](std::u32string_view c) {
                return common::calibres_named(c,
                                              {{U" Win.", U" ਵਿਨਚੈਸਟਰ"},
                                               {U" Win", U" ਵਿਨਚੈਸਟਰ"},
                                               {U" Rem.", U" ਰੈਮਿੰਗਟਨ"},
                                               {U" Rem", U" ਰੈਮਿੰਗਟਨ"},
                                               {U" Mag.", U" ਮੈਗਨਮ"},
                                               {U" Mag", U" ਮੈਗਨਮ"}},
                                              {}, common::MakerPointKept::at_text_end);
            },
            common::scaled_amount_decimals_glued,
            // "0044 20 7946 0958": a number dialled abroad, digit by digit.
            common::abroad_number_blanks_joined,
            // "72/min": a pulse's beats per minute.
            [](std::u32string_view c) { return common::counts_per_minute_as(c, U"ਪ੍ਰਤੀ ਮਿੰਟ", U'\u0a66', false); },
            // "1:23.456 min": a lap time read whole, its minutes said once.
            [](std::u32string_view c) { return common::lap_time_minutes_dropped(c, U'.', 1, false); },
            // "UTC+5:30": a zone's letters, its sign's word and its hours.
            [](std::u32string_view c) {
                return common::zone_offsets_said(
                    c, {U" ਪਲੱਸ ", U" ਮਾਈਨਸ ", U"", U" ", U"", {{U"UTC", U"ਯੂ ਟੀ ਸੀ"}, {U"GMT", U"ਜੀ ਐੱਮ ਟੀ"}}},
                    common::ZONE_MINUTES_OPTIONAL | common::ZONE_AT_MOST_14_HOURS | common::ZONE_MINUTES_AS_WRITTEN);
            },
            // "f(x)": a function's value, "ਐੱਫ ਆਫ਼ ਐਕਸ".
            [](std::u32string_view c) {
                return common::function_values_as(c, U"ਆਫ਼", true, [](char l) {
                    return std::string(l == 'f' ? "ਐੱਫ" : l == 'g' ? "ਜੀ" : l == 'h' ? "ਐੱਚ" : "");
                });
            },
            // "1 ਕੁਰਿੰਥੀਆਂ 13:4-7": the book's number an ordinal, the verses a range.
            [](std::u32string_view c) {
                return common::book_numbers_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                               {{U"ਪਹਿਲਾ", U"ਦੂਜਾ", U"ਤੀਜਾ"}, U'\u0a66', U" \t\n\r\u00a0", true});
            },
            [](std::u32string_view c) {
                return common::verse_ranges_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                               {U"ਤੋਂ", U':', U'\u0a66'});
            },
            // "1098 'ਤੇ ਕਾਲ ਕਰੋ", "ਡਾਇਲ 112": a helpline is said as it is dialled.
            [](std::u32string_view c) {
                return common::helplines_apart(c, {"112", "1098", "1091", "1930"}, {U"ਡਾਇਲ", U"ਹੈਲਪਲਾਈਨ"},
                                               {U" 'ਤੇ", U" ’ਤੇ", U" ਤੇ", U" ਉੱਤੇ", U" ਨੂੰ"}, {U"ਕਾਲ", U"ਫ਼ੋਨ", U"ਫੋਨ", U"ਡਾਇਲ"},
                                               U'\u0A66');
            },
            // "ਰੇਟਿੰਗ 4.6/5": a score said out of its top.
            [](std::u32string_view c) {
                return common::marks_out_of_after_words_said(
                    c, {U"ਰੇਟਿੰਗ", U"Rating", U"rating"}, {}, U"", [](std::u32string_view mark, std::u32string_view top) {
                        return std::u32string(top) + U" ਵਿੱਚੋਂ " + std::u32string(mark);
                    });
            },
            // "RTX 4070": a graphics card's model in its two halves.
            [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
            // A patch's or a version's parts apart ("14.3"), no decimal.
            [](std::u32string_view c) {
                return common::build_numbers_after_words_pointed(
                    c, {U"ਪੈਚ", U"Patch", U"patch", U"ਵਰਜ਼ਨ", U"ਵਰਜਨ", U"ਬਲੂਟੁੱਥ", U"Bluetooth"}, U"ਪੁਆਇੰਟ");
            },
            [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
            common::colon_set_scores_dashed,
            // ("2H₂ + O₂ → 2H₂O": an equation's signs, then its coefficients apart.)
            [](std::u32string_view c) { return common::reaction_signs_as(c, U"ਪਲੱਸ", U"ਦਿੰਦਾ ਹੈ"); },
            // "Na⁺", "SO₄²⁻": an ion's letters, charge and sign.
            [](std::u32string_view c) { return common::ions_said(c, letter_words, U"ਪਲੱਸ", U"ਮਾਈਨਸ"); },
            [](std::u32string_view c) {
                return common::inverse_units_as(c, {{U"mol", U"ਪ੍ਰਤੀ ਮੋਲ"}, {U"s", U"ਪ੍ਰਤੀ ਸਕਿੰਟ"}, {U"K", U"ਪ੍ਰਤੀ ਕੈਲਵਿਨ"}});
            },
            // "ISIN INE002A01018", "BIC COBADEFFXXX": a security's or a bank's code, its letters and digits one by one.
            [](std::u32string_view c) {
                return common::codes_after_words_spelled(c, {U"ISIN", U"BIC", U"SWIFT"}, letter_words, DIGIT_NAMES);
            },
            [](std::u32string_view c) { return common::ibans_spelled(c, letter_words, DIGIT_NAMES); },
            // "10K ਦੌੜ": a race of ten kilometres, no ten thousand.
            [](std::u32string_view c) {
                return common::race_distances_before_words_in_km(c, {U"ਦੌੜ", U"ਰਨ", U"ਰੇਸ", U"ਮੈਰਾਥਨ"});
            },
            [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
            // "कोच A1–A4", "सीट 1A–4A": a range of codes.
            [](std::u32string_view c) { return common::lettered_code_ranges_as(c, letter_words, U"ਤੋਂ"); },
            common::scale_words_after_amounts_glued,
            common::formula_coefficients_apart,
            common::indian_plate_digits_apart,
            [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
            [](std::u32string_view c) { return common::counted_doses_and_amounts_times_as(c, U"ਵਾਰ", U"ਗੁਣਾ"); },
            [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U','); },
            [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
            [](std::u32string_view c) { return common::bit_depths_as(c, U"ਬਿੱਟ", U", "); },
            [](std::u32string_view c) {
                return common::period_change_marks_as(c, U"ਸਾਲਾਨਾ ਆਧਾਰ ਉੱਤੇ", U"ਤਿਮਾਹੀ ਆਧਾਰ ਉੱਤੇ");
            },
            [](std::u32string_view c) { return common::measure_range_dashes_as(c, U"ਤੋਂ"); },
            house_letters_apart,
            common::count_hyphen_words_apart,
            common::landline_blanks_joined,
            [](std::u32string_view c) { return common::dashes_after_clock_times_as(c, U"ਤੋਂ"); },
            [](std::u32string_view c) { return common::aperture_ranges_as(c, U"ਤੋਂ"); },
            [](std::u32string_view c) { return common::plato_degrees_as(c, U"ਡਿਗਰੀ ਪਲੇਟੋ"); },
            [](std::u32string_view c) { return common::video_mode_slashes_as(c, U", "); },
            [](std::u32string_view c) { return common::equals_after_script_words_as(c, U"ਬਰਾਬਰ"); },
            [](std::u32string_view c) { return common::decimal_commas_before_units(c, UNITS); },
            [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"ਸੀ ਓ ਟੂ ਇਕੁਇਵੈਲੈਂਟ"); },
            [](std::u32string_view c) {
                return common::plus_before_counted_words_as(c, {U"ਸਾਲ", U"ਵਰ੍ਹ", U"ਮਹੀਨ", U"ਦਿਨ", U"ਘੰਟ", U"ਹਫ਼ਤ", U"ਹਫਤ"},
                                                            U"ਜਾਂ ਵੱਧ", U'\u0A66');
            },
            [](std::u32string_view c) {
                return common::pointed_day_months_before_words_as(c, {U"ਤੋਂ", U"ਤੱਕ", U"ਨੂੰ"}, MONTH_NAMES, U'\u0A66');
            },
            common::frame_rate_at_signs_apart,
            [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"ਪ੍ਰਤੀ", U"ਸਾਲ"); },
            common::slashed_ordinals_listed,
            common::memory_size_pairs_apart,
            common::times_before_capital_words_dropped,
            [](std::u32string_view c) { return common::equals_before_prices_as(c, U"ਬਰਾਬਰ"); },
            [](std::u32string_view c) { return common::price_slashes_before_counts_as(c, U"ਪ੍ਰਤੀ"); },
            [](std::u32string_view c) { return common::per_weight_per_time_units_as(c, UNITS, U"ਪ੍ਰਤੀ", {U"ਦਿਨ"}); },
            [](std::u32string_view c) {
                return common::win_draw_loss_records_as(c, {U"ਜਿੱਤ", U"ਡਰਾਅ", U"ਹਾਰ"}, {U"ਜਿੱਤਾਂ", U"ਡਰਾਅ", U"ਹਾਰਾਂ"});
            },
            [](std::u32string_view c) {
                return common::one_digit_pointed_day_months_before_words_as(c, {U"ਤੋਂ", U"ਤੱਕ", U"ਨੂੰ"}, MONTH_NAMES,
                                                                            U'\u0A66');
            },
            [](std::u32string_view c) {
                return common::counted_words_per_periods_as(c, {U"ਘੰਟੇ", U"ਘੰਟਾ", U"h", U"ਦਿਨ"}, U"ਪ੍ਰਤੀ", U'\u0A66');
            },
            [](std::u32string_view c) { return common::per_person_marks_as(c, U"ਪ੍ਰਤੀ ਵਿਅਕਤੀ", U'\u0A66'); },
            // "T+00:02:30", "RA 05h 35m 17s, Dec −05° 23′": a launch's clock and a star's place.
            [](std::u32string_view c) {
                return common::countdown_clocks_as(c, U"ਮਾਈਨਸ", U"ਪਲੱਸ",
                                                   {{U"ਘੰਟੇ", U"ਮਿੰਟ", U"ਸਕਿੰਟ"}, {U"ਘੰਟੇ", U"ਮਿੰਟ", U"ਸਕਿੰਟ"}}, U"ਟੀ");
            },
            [](std::u32string_view c) {
                return common::hour_minute_second_marks_as(
                    c, {U"1 ਘੰਟੇ", U"ਘੰਟੇ", U"1 ਮਿੰਟ", U"ਮਿੰਟ", U"1 ਸਕਿੰਟ", U"ਸਕਿੰਟ"},
                    common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_WITH_SECONDS);
            },
            [](std::u32string_view c) {
                return common::signed_angles_as(c, {U"ਮਾਈਨਸ", U"ਪਲੱਸ"});
            },
            // "RWY 27L", "ETA 14:35Z", "RST 599", "5.10a", "7a+": a runway's side, a time in UTC, a signal
            // report and climbing grades.
            [](std::u32string_view c) {
                return common::runway_sides_as(c, {U"RWY", U"runway", U"Runway"}, {U"ਲੈਫ਼ਟ", U"ਰਾਈਟ", U"ਸੈਂਟਰ"});
            },
            // "316L": a steel's grade, no litres.
            [](std::u32string_view c) { return common::steel_grades_as(c, U"ਐਲ"); },
            [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
            [](std::u32string_view c) {
                return common::signal_reports_as(c, {U"RST", U"RS"}, U"ਪਲੱਸ");
            },
            [](std::u32string_view c) {
                return common::sport_climbing_grades_as(c, {U"ਪਲੱਸ", nullptr, true});
            },
            // "−4/+6 s": a watch's rate, from its loss to its gain.
            [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"ਤੋਂ"}); },
            // "30°–35°": a range of angles, its unit said once.
            [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"", U".,+-\u2212", 3); },
            // "* 12.3.1845, † 1901", "⚭ 1870": birth, death and marriage.
            [](std::u32string_view c) { return common::life_signs_as(c, U"ਜਨਮ", U"ਮੌਤ"); },
            [](std::u32string_view c) { return common::marriage_signs_as(c, U"ਵਿਆਹ"); },
            // "12,000 × g", "5×1000 m @ 3:45": a centrifuge's force and a pace.
            [](std::u32string_view c) { return common::centrifuge_forces_as(c, U"ਗੁਣਾ", U"ਜੀ"); },
            [](std::u32string_view c) {
                common::PaceAtWords pace;
                pace.at = U"ਪੇਸ";
                pace.minutes = U"ਮਿੰਟ";
                pace.seconds = U"ਸਕਿੰਟ";
                pace.letter_after = true;
                return common::paces_after_at_as(c, pace);
            },
            [](std::u32string_view c) { return common::countdown_marks_as(c, U"ਟੀ", U"ਮਾਈਨਸ", U"ਪਲੱਸ"); },
            [](std::u32string_view c) { return common::comparisons_after_measures_as(c, U"ਤੋਂ ਘੱਟ", U"ਤੋਂ ਵੱਧ"); },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"ਦਿਨ ਵਿੱਚ", U"ਰੋਜ਼", U"ਰੋਜ਼ਾਨਾ"}, {U"ਖਾਣ", U"ਲਓ", U"ਲਵੋ"},
                                                          U"ਗੁਣਾ", U"ਵਾਰ");
            },
            [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"ਪ੍ਰਤੀ"); },
            [](std::u32string_view c) {
                return common::fold_counts_before_words_as(c, {U"daily", U"ਰੋਜ਼ਾਨਾ", U"ਰੋਜ਼"}, U"ਗੁਣਾ", U"ਵਾਰ");
            },
            [](std::u32string_view c) {
                return common::court_file_numbers_as(c, {U"ਕੇਸ ਨੰਬਰ", U"ਕੇਸ ਨੰ.", U"ਮੁਕੱਦਮਾ ਨੰਬਰ", U"ਕੇਸ"}, U"ਸਲੈਸ਼");
            },
            [](std::u32string_view c) {
                return common::unit_slashes_before_counts_as(c, {U"ml", U"mg", U"µg", U"mcg", U"g", U"IU"}, U" ਪ੍ਰਤੀ ");
            },
            [](std::u32string_view c) {
                return common::unit_slashes_before_counts_as(c, {U"kHz", U"Hz", U"m"}, U", ");
            },
            // 37-622: a tyre's ETRTO size, no range.
            [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
            // 700×25C: a road tyre's rim and width, no unit in its letter.
            [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
            [](std::u32string_view c) {
                common::ChannelLayouts layouts;
                layouts.words_after = {U"ਹੋਮ ਥੀਏਟਰ", U"ਚੈਨਲ", U"ਸਰਾਊਂਡ", U"ਸਾਊਂਡ", U"ਸਪੀਕਰ", U"ਸਿਸਟਮ"};
                layouts.point = U"ਪੁਆਇੰਟ";
                return common::channel_layouts_as(c, layouts);
            },
            [](std::u32string_view c) {
                return common::counts_of_totals_as(c, {U"ਐਪੀਸੋਡ", U"ਭਾਗ", U"ਕਿਸ਼ਤ"}, {U"ਲਿਫ਼ਟ", U"ਲਿਫਟ", U"ਪਿਸਟ", U"ਢਲਾਣ"},
                                                   U" ਵਿੱਚੋਂ ");
            },
            [](std::u32string_view c) {
                return common::depth_pairs_as(c, {U"cm", U"mm", U"m", U"km"}, U" ਅਤੇ ");
            },
            [](std::u32string_view c) {
                return common::opened_months_as(
                    c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"ਮਹੀਨੇ"); }, false, true);
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"ਸਾਈਜ਼", U"ਸਾਈਜ", U"ਸਾਈਜ਼:", U"ਸਾਈਜ:"}, U" ");
            },
            [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
            [](std::u32string_view c) {
                return common::letter_size_pairs_apart(c, {U"ਸਾਈਜ਼", U"ਸਾਈਜ", U"ਸਾਇਜ਼", U"ਆਕਾਰ"},
                                                       common::SizeWordAt::before_or_colon, U", ");
            },
            [](std::u32string_view c) {
                return common::chords_named(
                    c, {letter_words, U"ਸ਼ਾਰਪ", U"ਫਲੈਟ", U"ਮੇਜਰ", U"ਮਾਈਨਰ", U"ਡਿਮਿਨਿਸ਼ਡ", U"ਔਗਮੈਂਟਿਡ", U"ਸਸ", U"ਐਡ", U"ਓਵਰ"});
            },
            [](std::u32string_view c) { return common::picture_formats_as(c, U"ਅਨੁਪਾਤ 1", 3, U".,:/-", false); },
            [](std::u32string_view c) {
                return common::time_signatures_said(c, {}, {U" ਤਾਲ", U" ਟਾਈਮ"}, common::time_signature_as(U" ਬਟਾ "));
            },
            [](std::u32string_view c) {
                return common::metronome_marks_as(c, {{U"♩", U"ਕੁਆਰਟਰ ਨੋਟ"}}, U"ਬਰਾਬਰ", {true, true});
            },
            // "BR 218 467-3": a locomotive's class, serial and check digit.
            [](std::u32string_view c) {
                return common::locomotive_numbers_as(c, {U"BR", U"ਇੰਜਣ"}, {U" ,", U"", U"", true},
                                                     common::locomotive_groups_apart(false));
            },
            common::blood_gas_subscripts_ascii,
            common::container_numbers_apart,
            [](std::u32string_view c) { return common::name_plus_signs_as(c, U"ਪਲੱਸ"); },
            [](std::u32string_view c) {
                return common::numbers_paired_after_words_as(c, {U"ਸਾਈਜ਼", U"ਸਾਈਜ", U"ਚੇਨਰਿੰਗ", U"ਕਰੈਂਕ"}, U" ");
            },
            [](std::u32string_view c) {
                return common::flight_numbers_apart(c, {U"ਫਲਾਈਟ", U"ਫ਼ਲਾਈਟ", U"ਉਡਾਣ"});
            },
            [](std::u32string_view c) {
                return common::value_arrows_as(c, {U"ਵੱਧ", U"ਘੱਟ", U"ਚੜ੍ਹਾਈ", U"ਉਤਰਾਈ"});
            },
            [](std::u32string_view c) {
                return common::padded_readings_before_units_unpadded(
                    c, {U"kWh", U"KWh", U"kwh", U"MWh", U"kVAh", U"m³", U"m3", U"SCM"});
            },
            [](std::u32string_view c) {
                return common::grade_signs_as(c, {U"ਗ੍ਰੇਡ", U"ਗਰੇਡ", U"ਸ਼੍ਰੇਣੀ", U"ਕਲਾਸ", U"Grade"}, U"ਪਲੱਸ", U"ਮਾਈਨਸ");
            },
            [](std::u32string_view c) {
                return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"ਪਲੱਸ", U"ਮਾਈਨਸ");
            },
            [](std::u32string_view c) {
                return common::code_digits_after_words_named(c, {U"ਆਈਟਮ ਨੰਬਰ", U"ਮਾਡਲ ਨੰਬਰ", U"UN"}, DIGIT_NAMES, U"ਪੁਆਇੰਟ",
                                                             4);
            },
            [](std::u32string_view c) {
                return common::blood_group_signs_as(c, {U"ਬਲੱਡ ਗਰੁੱਪ", U"ਖੂਨ ਦਾ ਗਰੁੱਪ", U"Blood Group"}, U"ਪਾਜ਼ੇਟਿਵ", U"ਨੈਗੇਟਿਵ");
            },
            [](std::u32string_view c) {
                return common::reference_code_slashes_as(c, {U"ਰੈਫ਼.", U"ਰੈਫ.", U"Ref.", U"ਹਵਾਲਾ"}, U"ਸਲੈਸ਼");
            },
            [](std::u32string_view c) {
                return common::minute_marks_before_minute_words_as(c, {U"ਮਿੰਟ"}, U"ਵੇਂ", U'\u0A66');
            },
            [](std::u32string_view c) {
                return common::plus_before_currency_signs_as(c, {U"₹", U"Rs", U"$", U"€", U"£"}, U"ਜੋੜ");
            },
            [](std::u32string_view c) { return common::powers_of_ten_per_unit_as(c, U"ਪ੍ਰਤੀ"); },
            common::counted_capitals_apart,
            [](std::u32string_view c) { return common::rating_stars_named(c, U"ਸਟਾਰ", U"ਸਟਾਰ"); },
            [](std::u32string_view c) {
                return common::listed_durations_after_words(c, {U"ਅਵਧੀ", U"ਲੰਬਾਈ", U"ਮਿਆਦ", U"ਰਨਟਾਈਮ"}, {U"ਅਤੇ"},
                                                            {U"ਘੰਟੇ", U"ਮਿੰਟ", U"ਸਕਿੰਟ"}, {U"ਵਜੇ", U"ਤੋਂ", U"ਤੱਕ", U"ਮਿੰਟ"});
            },
            [](std::u32string_view c) {
                return common::durations_after_words(c, {U"ਅਵਧੀ", U"ਲੰਬਾਈ", U"ਮਿਆਦ", U"ਰਨਟਾਈਮ"},
                                                     {U"ਘੰਟੇ", U"ਮਿੰਟ", U"ਸਕਿੰਟ"}, {U"ਵਜੇ", U"ਤੋਂ", U"ਤੱਕ", U"ਮਿੰਟ"});
            },
            [](std::u32string_view c) {
                return common::runtime_minute_marks_as(
                    c, {U"ਫ਼ਿਲਮ", U"\u0A5E\u0A3F\u0A32\u0A2E", U"ਫਿਲਮ", U"ਸਿਨੇਮਾ", U"ਅਵਧੀ", U"ਰਨਟਾਈਮ"}, U"ਮਿੰਟ");
            },
            [](std::u32string_view c) {
                return common::debits_after_currency(c, {U"EUR", U"USD"});
            },
            common::euro_decimal_commas_as_points,
            [](std::u32string_view c) { return common::units_after_word(c, UNITS, U"ਪ੍ਰਤੀ"); },
            [](std::u32string_view c) { return common::units_after_vulgar_fraction(c, UNITS); },
            [](std::u32string_view c) { return common::plus_before_grouped_number_as(c, U"ਪਲੱਸ", U'\u0A66'); },
            [](std::u32string_view c) { return common::plus_before_decimal_as(c, U"ਪਲੱਸ", U'\u0A66'); },
            [](std::u32string_view c) { return common::percentage_points_as(c, U"ਪ੍ਰਤੀਸ਼ਤ ਅੰਕ", U'\u0A66'); },
            [](std::u32string_view c) { return common::number_sign_after_word_dropped(c, U"ਨੰਬਰ", {U"ਨੰਬਰ"}); },
            [](std::u32string_view c) { return common::kelvins_written(c, U"ਕੈਲਵਿਨ", U"ਕੈਲਵਿਨ", {U'\u0A66'}); },
            [](std::u32string_view c) { return common::dose_times_as(c, U"ਵਾਰ", U'\u0A66'); },
            [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"ਤੋਂ", U'\u0A66'); },
            [](std::u32string_view c) {
                return common::added_time_minutes_as(c, U"ਜੋੜ", U"ਪਲੱਸ", U"ਮਿੰਟ", {U"ਵਿੱਚ"}, U'\u0A66');
            },
            [](std::u32string_view c) { return common::match_minutes_as(c, U"ਵੇਂ ਮਿੰਟ", {U"ਵਿੱਚ"}, U'\u0A66'); },
            common::thousands_written_out,
            // "USB-C 3.2", "120.0.6099.109", "*123#", "Build 22631.4602", "0x80070005": versions, a dialled code, a
            // build, a hex code.
            [](std::u32string_view c) { return common::port_versions_pointed(c, U"ਪੁਆਇੰਟ"); },
            [](std::u32string_view c) { return common::long_dotted_versions_as(c, U"ਡਾਟ"); },
            [](std::u32string_view c) { return common::service_codes_said(c, U"ਸਟਾਰ", U"ਹੈਸ਼"); },
            // "Squawk 7700", "Ref. 2026-000123", "ਟਰੇਨ 12013": codes, their digits one by one.
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(
                    c, {U"squawk", U"ਸਕੁਆਕ", U"ref.", U"ਹਵਾਲਾ ਨੰਬਰ", U"ਰੈਫਰੈਂਸ ਨੰਬਰ", U"ਟਰੇਨ", U"ਟ੍ਰੇਨ", U"ਰੇਲਗੱਡੀ"});
            },
            [](std::u32string_view c) {
                return common::build_numbers_apart(c, {U"Build", U"build", U"ਬਿਲਡ"}, U"ਪੁਆਇੰਟ");
            },
            [](std::u32string_view c) {
                return common::named_hex_literal_words(c, DIGIT_NAMES, U"ਐਕਸ",
                                                       {U"ਏ", U"ਬੀ", U"ਸੀ", U"ਡੀ", U"ਈ", U"ਐੱਫ"});
            },
            [](std::u32string_view c) { return common::sign_between_measures(c, U"ਬਾਈ"); },
            common::alternating_volts,
            common::masked_digits_apart,
            [](std::u32string_view c) { return common::clause_letters_apart(c, letter_words); },
            [](std::u32string_view c) {
                return common::clock_minute_words_as(c, {U"ਮਿੰਟ"}, {U"ਸਵੇਰੇ", U"ਦੁਪਹਿਰ", U"ਸ਼ਾਮ", U"ਸ਼ਾਮੀਂ", U"ਰਾਤ", U"ਤੜਕੇ"},
                                                     U"ਵਜੇ", U'\u0A66');
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"h", U"ਘੰਟੇ"}, U"ਘੰਟੇ", U"ਮਿੰਟ", U'\u0A66');
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"ਮਿੰਟ"}, U"ਮਿੰਟ", U"ਸਕਿੰਟ", U'\u0A66');
            },
            [](std::u32string_view c) { return common::decimal_slash_as(c, U'.', U" ਬਟਾ "); },
            common::caret_power_minus,
            [](std::u32string_view c) {
                return common::mint_marks_named(c, {U"ਯੂਰੋ", U"DM", U"ਮਾਰਕ", U"ਡਾਲਰ", U"ਸੈਂਟ", U"ਰੁਪਏ", U"ਰੁਪਇਆ", U"ਪੈਸੇ"},
                                                false, 1700, 2099, U"ABCDEFGHIJ", letter_words);
            },
            [](std::u32string_view c) { return common::letter_before_decimal_apart(c, letter_words, U"ਪੁਆਇੰਟ"); },
            [](std::u32string_view c) { return common::volume_after_percent(c, U"ਵਾਲੀਅਮ"); },
            [](std::u32string_view c) {
                return common::ratio_colons_as(c, {U"ਅਨੁਪਾਤ", U"ਸਕੇਲ", U"ਮਿਕਸ", U"ਲੀਵਰੇਜ", U"swr"}, {U"ਦੇ", U"ਦਾ"},
                                               U"ਅਨੁਪਾਤ");
            },
            [](std::u32string_view c) { return common::ip_ports_apart(c, U"ਕੋਲਨ"); },
            [](std::u32string_view c) { return common::latin_months_after_day(c, MONTH_NAMES, U'\u0A66'); },
            [](std::u32string_view c) { return common::day_month_point_rejoined(c, U'\u0A66'); },
            [](std::u32string_view c) {
                return common::day_month_slash_before_word(c, MONTH_NAMES, {U"ਨੂੰ"}, U'\u0A66');
            },
            common::box_sides_apart,
            [](std::u32string_view c) { return common::dotted_date_ranges_as(c, U"ਤੋਂ", MONTH_NAMES, U'\u0A66'); },
            [](std::u32string_view c) { return common::yearless_day_month_ranges_as(c, U"ਤੋਂ", MONTH_NAMES, U'\u0A66'); },
            [](std::u32string_view c) { return common::greek_symbols_named(c, GREEK_NAMES, letter_words); },
            [](std::u32string_view c) { return common::minus_after_formula_terms_as(c, U"ਘਟਾਓ", U"ਬਰਾਬਰ"); },
            [](std::u32string_view c) { return common::formula_letters_named(c, U"ਬਰਾਬਰ", letter_words); },
            common::pi_glued_terms_apart,
            [](std::u32string_view c) { return common::halves_before_nouns_as(c, U"ਅੱਧੀ", FEMININE_PORTIONS); },
            common::three_digit_group_codes_apart,
            [](std::u32string_view c) { return common::slashed_units_per(c, UNITS, U"ਪ੍ਰਤੀ"); },
            [](std::u32string_view c) {
                return common::sign_dropped_before_word(c, {U"₹", U"ਰੁ.", U"Rs."}, {U"ਹਜ਼ਾਰ", U"ਹਜਾਰ", U"ਲੱਖ", U"ਕਰੋੜ"},
                                                        {U"ਰੁਪਏ", U"ਰੁਪਇਆ"}, U'\u0A66');
            },
            [](std::u32string_view c) { return common::times_after_amount(c, {U"ਰੁ."}); },
            [](std::u32string_view c) {
                return common::times_before_amount(c, {U"ਰੁ."}, {U"ਰੁਪਏ", U"ਰੁਪਇਆ"}, U"ਗੁਣਾ");
            },
            [](std::u32string_view c) { return common::times_after_counted_word(c, U"ਗੁਣਾ", U'\u0A66'); },
            [](std::u32string_view c) { return common::minus_before_currency_sign(c, U'\u0A66'); },
            [](std::u32string_view c) { return common::percent_range_one_sign(c, U'\u0A66'); },
            [](std::u32string_view c) { return common::decimal_hyphen_word_apart(c, U'\u0A66'); },
            [](std::u32string_view c) {
                return common::signs_beside_fractions(c, U"ਜੋੜ", U"ਬਰਾਬਰ", U"ਘਟਾਓ", U'\u0A66');
            },
            [](std::u32string_view c) {
                return common::pace_unit_as_per_km(c, {U" ਮਿੰਟ/ਕਿਮੀ", U" ਮਿੰਟ/ਕਿ.ਮੀ.", U" min/km", U"/ਕਿਮੀ", U" /km"},
                                                   U'\u0A66');
            },
            [](std::u32string_view c) {
                return common::sign_for_word_after_decimals(c, U"₹", {U"ਰੁਪਏ", U"ਰੁਪਇਆ", U"ਰੁ.", U"Rs.", U"Rs"},
                                                            U'\u0A66');
            },
            [](std::u32string_view c) { return common::blank_after_glued_decimal(c, 0x0A00, 0x0A7F, U'\u0A66'); },
            [](std::u32string_view c) { return common::to_between_dates(c, U"ਤੋਂ", U'\u0A66'); },
            [](std::u32string_view c) {
                return common::until_after_clock_range(c, U"", U"ਤੱਕ", {U"ਤਕ", U"ਵਜੇ", U"ਦੇ ਵਿਚਕਾਰ"}, U'\u0A66');
            },
            floor_of_floors_before_manzil,
            [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U", "); },
            [](std::u32string_view c) {
                return common::route_letters_named(c, {U"ਬੱਸ ਨੰ.", U"ਬੱਸ ਨੰਬਰ", U"ਰੂਟ"}, {U"ਅਤੇ", U"ਤੇ", U"ਜਾਂ"}, letter_words);
            },
            [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, nullptr, letter_words); },
            [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
            [](std::u32string_view c) { return common::waist_length_slashes_apart(c); },
            [](std::u32string_view c) {
                return common::part_numbers_spelled(c, {U"ਪਾਰਟ ਨੰ.", U"ਪਾਰਟ ਨੰਬਰ", U"Part No.", U"part no."},
                                                    letter_words, U", ");
            },
            [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"ਇੰਚ"); },
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"ਵਿਆਸ"); },
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"§", U"ਧਾਰਾ"); },
            [](std::u32string_view c) { return common::number_word_said_once(c, {U"ਧਾਰਾ"}); },
            // "12 GB + 256 GB": a sum of sizes or amounts.
            [](std::u32string_view c) { return common::plus_after_words_as(c, U"ਪਲੱਸ"); },
            [](std::u32string_view c) {
                return common::bare_bus_letters_named(
                    c, U"ਬੱਸ", {U"ਦਾ", U"ਦੀ", U"ਦੇ"},
                    {U"ਫਿਊਜ਼", U"ਸਾਕਟ", U"ਪਲੱਗ", U"ਚਾਰਜਰ", U"ਕਰੰਟ", U"MCB", U"ਬੈਟਰੀ", U"ਤਾਰ", U"ਵਾਇਰ", U"ਸਵਿੱਚ"},
                    letter_words);
            },
            [](std::u32string_view c) { return common::oil_grades(c, U"ਡਬਲਯੂ"); },
        });
    return out ? out : ratios;
}

Pa::Pa()
    : not_equal_(number_words, not_equal_words, NOT_EQUAL_WEIGHT, letter_words),
      minus_("ਘਟਾਓ", MINUS_WEIGHT),
      times_(U'×', "ਗੁਣਾ", SIGN_WEIGHT),
      equals_(U'=', "ਬਰਾਬਰ", SIGN_WEIGHT),
      formula_({"ਬਰਾਬਰ", "ਸਕੇਅਰ", "ਕਿਊਬ", nullptr, true, false, letter_words}, FORMULA_WEIGHT),
      classifiers_{&union_, &not_equal_, &minus_, &times_, &equals_, &formula_} {}

std::optional<std::string> Pa::verbalize(const tag::FieldList & fields) const {
    return verbalize::token(fields);
}

std::optional<std::string> Pa::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    return verbalize::split(tokens);
}

const pipeline::Grammar & grammar() {
    static const Pa GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::pa
