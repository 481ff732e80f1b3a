// The span generator of the Urdu union: decides character by character which taggers can
// still match a span from one start, and runs each only at the ends that pass its gate.

#include "../common.h"
#include "lazy.h"
#include "mod.h"
#include "taggers/cardinal.h"
#include "taggers/date.h"
#include "taggers/electronic.h"
#include "taggers/fraction.h"
#include "taggers/measure.h"
#include "taggers/money.h"
#include "taggers/ordinal.h"
#include "taggers/roman.h"
#include "taggers/rows.h"
#include "taggers/serial.h"
#include "taggers/telephone.h"
#include "taggers/time.h"
#include "taggers/whitelist.h"
#include "taggers/word.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::ur {

namespace {

// No reading is longer than these (in characters), so a start looks at a bounded stretch
// of text: every span, and the spans of the kinds that scan their whole span.
constexpr size_t MAX_SPAN = 256;
constexpr size_t MAX_DATE_SPAN = 48;
constexpr size_t MAX_TIME_SPAN = 52;
constexpr size_t MAX_FRACTION_SPAN = 64;
constexpr size_t MAX_ROMAN_SPAN = 40;
constexpr size_t MAX_NAME_SPAN = 64;
constexpr size_t MAX_DECIMAL_SPAN = 96;
constexpr size_t MAX_MEASURE_SPAN = 64;
constexpr size_t MAX_WHITELIST_SPAN = 48;
constexpr size_t MAX_ELECTRONIC_SPAN = 96;
constexpr size_t MAX_TELEPHONE_SPAN = 32;
constexpr size_t MAX_ADDRESS_SPAN = 64;

constexpr int64_t PREFIX_BONUS = -500000;

enum Kind : int32_t { WHITELIST = 0, CARDINAL = 1, DECIMAL = 2, FRACTION = 3, DATE = 4, TIME = 5, MEASURE = 6, MONEY = 7,
                      ORDINAL = 9, ROMAN = 12 };

thread_local std::vector<lattice::Candidate> SPAN_CARDINAL;
thread_local std::vector<lattice::Candidate> SPAN_MONEY;
thread_local std::vector<lattice::Candidate> SPAN_BATCH;
thread_local std::string SPAN_INPUT;

// The marks of an amount beside its digits, of a code, and of a telephone number.
constexpr std::u32string_view AMOUNT_MARKS = U" ,-.BKMTbkm–";
constexpr std::u32string_view CODE_MARKS = U"#%&-./@^⁰¹²³⁴⁵⁶⁷⁸⁹⁻";
constexpr std::u32string_view PHONE_MARKS = U"()+-.";

bool is_digit(char32_t c) {
    return common::is_ascii_digit(c);
}

bool is_separator(char32_t c) {
    return c == ' ' || c == ',' || c == '-' || c == '.' || c == '/' || c == U'–' || c == U'،';
}

bool is_time_separator(char32_t c) {
    return c == '+' || c == '-' || c == ':' || c == U'–';
}

// Characters the money pre-check walks over on its way to a currency key.
bool is_amount_char(char32_t c) {
    return is_digit(c) || AMOUNT_MARKS.find(c) != std::u32string_view::npos;
}

bool key_at(std::u32string_view chars, size_t at, const text::Table & table) {
    for (const text::PrefixMatch & match : table.prefix_matches(chars, at)) {
        (void)match;
        return true;
    }
    return false;
}

// The longest currency key, in characters.
size_t longest_currency_key() {
    static const size_t LONGEST = [] {
        size_t longest = 0;
        for (const text::Table * table :
             {&taggers::money::CURRENCIES(), &taggers::money::SINGULAR(), &taggers::money::MINOR()}) {
            for (const text::Row & row : table->rows) {
                longest = std::max(longest, text::decode_utf8(row.key).size());
            }
        }
        return longest;
    }();
    return LONGEST;
}

// The last walk of money_ahead over a text, forgotten at the first start of each text.
struct MoneyWalk {
    const char32_t * text = nullptr;
    size_t           size = 0;
    size_t           from = 0;
    size_t           limit = 0;
    size_t           stop = 0;  // where the walk ended: a key, a character of no amount, or the limit
    bool             found = false;
};
thread_local MoneyWalk MONEY_WALK;

// Whether a currency key follows from `s` on over amount characters in chars[0, limit).
// Every start of a run of amount characters asks this, so the last walk is kept: a later
// start inside it, with a limit no lower, ends the same way unless a key could cross the
// limit the walk had (only keys starting within the longest key of it can), and there the
// walk resumes.
bool money_ahead(std::u32string_view chars, size_t s, size_t limit) {
    MoneyWalk & last = MONEY_WALK;
    const size_t near_limit = last.limit - std::min(last.limit, longest_currency_key());
    const bool same = last.text == chars.data() && last.size == chars.size() && last.from <= s && s <= last.stop &&
                      last.limit <= limit;
    if (same && (last.found || last.stop < near_limit)) {
        return last.found;
    }
    size_t i = same ? std::max(s, near_limit) : s;
    const std::u32string_view bounded = chars.substr(0, limit);
    bool found = false;
    for (; i < limit; ++i) {
        const char32_t c = bounded[i];
        if (taggers::money::currency_start(c) &&
            (key_at(bounded, i, taggers::money::CURRENCIES()) || key_at(bounded, i, taggers::money::SINGULAR()) ||
             key_at(bounded, i, taggers::money::MINOR()))) {
            found = true;
            break;
        }
        if (!is_amount_char(c)) {
            break;
        }
    }
    last = {chars.data(), chars.size(), s, limit, i, found};
    return found;
}

bool starts_with_any(std::u32string_view chars, size_t at, std::initializer_list<std::u32string_view> words) {
    for (std::u32string_view w : words) {
        if (common::starts_with(chars, at, w)) {
            return true;
        }
    }
    return false;
}

// Whether the date gate stays open across the space before `e`.
bool date_continues(std::u32string_view chars, size_t e) {
    for (std::u32string_view month : taggers::date::MONTHS) {
        if (common::starts_with(chars, e, month)) {
            return true;
        }
    }
    for (const taggers::date::Suffix & suffix : taggers::date::YEAR_SUFFIXES()) {
        if (common::starts_with(chars, e, suffix.key)) {
            return true;
        }
    }
    for (const std::u32string & suffix : taggers::date::SUFFIXES()) {
        if (common::starts_with(chars, e - 1, suffix)) {
            return true;
        }
    }
    return false;
}

// Whether the time gate stays open across the space before `e`.
bool time_continues(std::u32string_view chars, size_t e) {
    const char32_t c = common::char_at(chars, e);
    if ((c == '-' || c == U'–') && common::char_at(chars, e + 1) == ' ') {
        return true;
    }
    // The blank after the dash of a range ("10:00 - 11:00") goes on to the second time.
    if (e >= 2 && (chars[e - 2] == '-' || chars[e - 2] == U'–') && common::is_ascii_digit(c)) {
        return true;
    }
    if (starts_with_any(chars, e, {U"AM", U"PM", U"am", U"pm", U"A.M.", U"P.M.", U"a.m.", U"p.m."})) {
        return true;
    }
    if (e > 0 && common::starts_with(chars, e - 1, taggers::time::CLOCK_WORD)) {
        return true;
    }
    for (std::u32string_view zone : taggers::time::ZONE_KEYS) {
        if (common::starts_with(chars, e, zone)) {
            return true;
        }
    }
    return false;
}

// Whether a measure can go on across the white space before `e`: a dash, "yr", a unit
// or a quarter word follows it (or, after a leading percent sign, the number).
bool measure_continues(std::u32string_view chars, size_t e, bool percent_before_digits) {
    size_t p = e;
    while (p < chars.size() && text::is_lattice_space(chars[p])) {
        ++p;
    }
    if (p >= chars.size()) {
        return false;
    }
    const char32_t c = chars[p];
    return c == '-' || c == U'–' || common::starts_with(chars, p, U"yr") ||
           taggers::measure::unit_starts_at(chars, p) || (percent_before_digits && is_digit(c));
}

bool is_address_char(char32_t c) {
    return common::is_ascii_letter(c) || is_digit(c) || (c >= 0x2080 && c <= 0x2089) || c == '@' || c == '\\' ||
           taggers::electronic::is_input_symbol(c);
}

// Whether an address or a code may end before `e`: a mark there that it goes on past (a
// dot between two labels, a dash inside a code) ends none, so a run is read once, whole.
bool address_end(std::u32string_view chars, size_t e) {
    return e + 1 >= chars.size() || text::is_lattice_space(chars[e]) || !is_address_char(chars[e]) ||
           !(common::is_ascii_letter(chars[e + 1]) || is_digit(chars[e + 1]));
}

// Words by their first character, decoded once for the per-start gates.
using WordsByFirst = std::unordered_map<char32_t, std::vector<std::u32string>>;

bool word_at(const WordsByFirst & words, std::u32string_view chars, size_t pos) {
    const auto starting = words.find(chars[pos]);
    if (starting == words.end()) {
        return false;
    }
    for (const std::u32string & word : starting->second) {
        if (common::starts_with(chars, pos, word)) {
            return true;
        }
    }
    return false;
}

// Whether a telephone context word of one of the tables starts at `pos`.
bool phone_word_at(std::u32string_view chars, size_t pos) {
    static const WordsByFirst WORDS = [] {
        WordsByFirst words;
        for (const taggers::telephone::ContextData * data :
             {&taggers::telephone::MOBILE(), &taggers::telephone::LANDLINE(), &taggers::telephone::CREDIT(),
              &taggers::telephone::PIN(), &taggers::telephone::BARCODE(), &taggers::telephone::TRAIN()}) {
            for (const auto & entry : data->by_first) {
                for (std::string_view word : entry.second) {
                    words[entry.first].push_back(text::decode_utf8(word));
                }
            }
        }
        return words;
    }();
    return word_at(WORDS, chars, pos);
}

bool is_whitelist_start(char32_t c) {
    static const std::unordered_set<char32_t> STARTS = [] {
        std::unordered_set<char32_t> starts;
        for (const taggers::TableRow & row : taggers::whitelist::WHITELIST_ROWS()) {
            if (!row.first.empty()) {
                starts.insert(common::first_char(row.first));
            }
        }
        return starts;
    }();
    return STARTS.count(c) > 0;
}

bool date_start(std::u32string_view chars, size_t pos) {
    return word_at(taggers::date::START_KEYS(), chars, pos);
}

bool roman_start(std::u32string_view chars, size_t pos) {
    const char32_t c0 = chars[pos];
    if (c0 == 'C' || c0 == 'I' || c0 == 'L' || c0 == 'V' || c0 == 'X') {
        return true;
    }
    static const WordsByFirst KEYS = [] {
        WordsByFirst keys;
        for (const auto & entry : taggers::roman::KEYS_BY_FIRST()) {
            for (const taggers::TableRow & row : entry.second) {
                keys[entry.first].push_back(text::decode_utf8(row.first));
            }
        }
        for (std::string_view name : taggers::roman::regnal_names()) {
            keys[common::first_char(name)].push_back(text::decode_utf8(name));
        }
        return keys;
    }();
    const auto starting = KEYS.find(c0);
    if (starting == KEYS.end()) {
        return false;
    }
    for (const std::u32string & key : starting->second) {
        const size_t after = pos + key.size();
        if (after < chars.size() && common::starts_with(chars, pos, key) &&
            (chars[after] == ' ' || chars[after] == '-')) {
            return true;
        }
    }
    return false;
}

// A character set of a tagger asked of every character of a span: ASCII by one bit.
class CharSet {
public:
    explicit CharSet(const std::unordered_set<char32_t> & set) : set_(set) {
        for (const char32_t c : set) {
            if (c < 128) {
                ascii_.set(c);
            }
        }
    }
    bool has(char32_t c) const { return c < 128 ? ascii_.test(c) : set_.count(c) > 0; }

private:
    const std::unordered_set<char32_t> & set_;
    std::bitset<128>                     ascii_;
};

// The most dots a date holds: two in a numeric date, else those of an era key after a
// year (no month, number or other date word holds one).
size_t max_date_dots() {
    static const size_t MOST = [] {
        size_t most = 2;
        for (const taggers::date::Suffix & suffix : taggers::date::YEAR_SUFFIXES()) {
            most = std::max<size_t>(most, static_cast<size_t>(std::count(suffix.key.begin(), suffix.key.end(), U'.')));
        }
        return most;
    }();
    return MOST;
}

// The most of `marks` a unit key holds.
size_t most_in_unit_key(std::u32string_view marks) {
    size_t most = 0;
    for (const std::vector<taggers::measure::Unit> * units :
         {&taggers::measure::UNITS(), &taggers::measure::QUARTERLY_UNITS()}) {
        for (const taggers::measure::Unit & unit : *units) {
            size_t count = 0;
            for (const char32_t c : unit.key) {
                count += marks.find(c) != std::u32string_view::npos ? 1 : 0;
            }
            most = std::max(most, count);
        }
    }
    return most;
}

bool is_number_char(char32_t c) {
    return is_digit(c) || c == ',' || c == '.';
}

// The most runs of digits, commas and dots a measure holds: a number at each end of a
// range or of a dimension (a single number is one run), and those of its unit key.
size_t max_measure_runs() {
    static const size_t MOST = [] {
        size_t most = 0;
        for (const std::vector<taggers::measure::Unit> * units :
             {&taggers::measure::UNITS(), &taggers::measure::QUARTERLY_UNITS()}) {
            for (const taggers::measure::Unit & unit : *units) {
                size_t runs = 0;
                for (size_t i = 0; i < unit.key.size(); ++i) {
                    runs += is_number_char(unit.key[i]) && (i == 0 || !is_number_char(unit.key[i - 1])) ? 1 : 0;
                }
                most = std::max(most, runs);
            }
        }
        return 2 + most;
    }();
    return MOST;
}

// The most dashes a measure holds after its first character (a leading minus): one
// between the ends of a range, whose ends are numbers, and those of its unit key. A
// dimension's second sign and the sign after a leading percent sign are that one dash.
size_t max_measure_dashes() {
    static const size_t MOST = 1 + most_in_unit_key(U"-–");
    return MOST;
}

// The most dots a measure holds: a decimal point in each end of a range (a single number
// has one), and those of its unit key.
size_t max_measure_dots() {
    static const size_t MOST = 2 + most_in_unit_key(U".");
    return MOST;
}

// Appends the candidates of `from` that end at `e` with identifier `id`.
void take_ending(std::vector<lattice::Candidate> & from, size_t & next, size_t e, int32_t id, int64_t bonus,
                 std::vector<lattice::Candidate> & out) {
    while (next < from.size() && from[next].end < e) {
        ++next;
    }
    while (next < from.size() && from[next].end == e) {
        out.push_back({std::string(), e, from[next].weight + bonus, id});
        ++next;
    }
}

}  // namespace

void Union::generate_span(std::u32string_view chars, size_t pos, std::optional<std::string_view> prefix,
                          std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    if (pos == 0) {
        MONEY_WALK = MoneyWalk();
    }
    const int64_t bonus = prefix ? PREFIX_BONUS : 0;
    const size_t limit = std::min(n, pos + MAX_SPAN);
    const std::u32string_view bounded = chars.substr(0, limit);
    const bool address_ahead = ADDRESS_END != NO_CONTEXT && pos < ADDRESS_END;
    const char32_t c0 = chars[pos];
    const size_t s = c0 == '-' ? pos + 1 : pos;
    const char32_t c1 = common::char_at(chars, s);

    SPAN_CARDINAL.clear();
    SPAN_MONEY.clear();
    {
        taggers::Sink sink = taggers::Sink::collect(SPAN_CARDINAL);
        taggers::cardinal::classify(bounded, pos, sink);
    }
    if (s < n && (is_digit(c1) || taggers::money::currency_start(c1)) && money_ahead(chars, s, limit)) {
        taggers::Sink sink = taggers::Sink::collect(SPAN_MONEY);
        taggers::money::classify(bounded, pos, sink);
    }
    const auto by_end = [](const lattice::Candidate & a, const lattice::Candidate & b) { return a.end < b.end; };
    std::stable_sort(SPAN_MONEY.begin(), SPAN_MONEY.end(), by_end);
    const size_t last_cardinal = SPAN_CARDINAL.empty() ? 0 : SPAN_CARDINAL.back().end;
    const size_t last_money = SPAN_MONEY.empty() ? 0 : SPAN_MONEY.back().end;

    const taggers::fraction::Boundaries & fraction_ends = taggers::fraction::FRACTION_BOUNDARIES();
    static const CharSet date_chars(taggers::date::INPUT_CHARS());
    static const CharSet date_ends(taggers::date::DATE_ENDS());
    static const CharSet time_chars(taggers::time::TIME_CHARS());
    static const CharSet time_ends(taggers::time::TIME_ENDS());
    bool dec_ok = is_digit(c1);
    // An ordinal's ending may stand apart from its digits, after one blank (21 ویں).
    bool ord_ok = is_digit(c1);
    bool ord_blank = false;
    bool frac_ok = is_digit(c1) || fraction_ends.is_first(c1);
    // A number after a slash and digits ends a fraction or a code ("123/2023 کی"), no year.
    bool date_ok =
        (is_digit(c0) && !(pos >= 2 && chars[pos - 1] == '/' && is_digit(chars[pos - 2]))) || date_start(chars, pos);
    // Every time starts with an hour of one or two digits followed by ":", a blank, the
    // first letter of a marker or the dot before the clock word ("9.30 بجے").
    const size_t hour_end = common::digit_run_end(chars, pos);
    bool time_ok = is_digit(c0) && hour_end - pos <= 2 &&
                   std::u32string_view(U": aApP.").find(common::char_at(chars, hour_end)) != std::u32string_view::npos;
    const bool percent = c0 == '%' || c0 == U'٪';
    const bool measure_start = is_digit(c0) || percent || c0 == '-';
    bool measure_cont = true;
    // Without an address ahead a measure run reads units only, which bound its dashes,
    // dots and numbers.
    static const size_t most_dashes = max_measure_dashes();
    static const size_t most_dots = max_measure_dots();
    static const size_t most_runs = max_measure_runs();
    size_t measure_dashes = 0;
    size_t measure_dots = 0;
    size_t measure_runs = 0;
    bool measure_context = false;
    bool digit_seen = false;
    bool dimension_seen = false;
    bool dot_seen = false;
    // A decimal holds one dot at most (its quantity words hold none), so a span with two
    // ends none.
    bool second_dot = false;
    // No date holds three dashes: a numeric date has two separators, a range one dash, and
    // no month, era or number word holds one.
    size_t dashes = 0;
    size_t dots = 0;
    bool slash_seen = false;
    // Every fraction holds a slash or a vulgar fraction, which is no ASCII character.
    bool wide_seen = false;
    bool separator_seen = false;
    bool time_separator_seen = false;
    size_t next_cardinal = 0;
    size_t next_money = 0;

    const auto run_kind = [&](Kind kind, size_t e, bool with_address = true) {
        SPAN_BATCH.clear();
        taggers::Sink sink = taggers::Sink::collect_at(SPAN_BATCH, e);
        if (kind == MEASURE) {
            taggers::measure::classify_with_address(chars.substr(0, e), pos, sink, with_address);
        } else {
            run_tagger(kind, chars, pos, e, sink);
        }
        for (const lattice::Candidate & c : SPAN_BATCH) {
            out.push_back({std::string(), e, c.weight + bonus, kind});
        }
    };

    for (size_t e = pos + 1; e <= limit; ++e) {
        const char32_t c = chars[e - 1];
        const size_t length = e - pos;
        // A fraction holds one slash at most, and a dash only as its sign.
        const bool fraction_mark_off = (slash_seen && c == '/') || (c == '-' && e - 1 > pos);
        second_dot = second_dot || (dot_seen && c == '.');
        dot_seen = dot_seen || c == '.';
        slash_seen = slash_seen || c == '/';
        wide_seen = wide_seen || c >= 0x80;
        separator_seen = separator_seen || is_separator(c);
        time_separator_seen = time_separator_seen || is_time_separator(c);
        dimension_seen = dimension_seen || c == '*' || c == 'X' || c == 'x';
        const bool space = text::is_lattice_space(c);
        // Of ASCII a decimal holds digits, its sign, the commas of its integer part and one
        // dot (its quantity words are Urdu), and an ordinal digits and an English ending (21st).
        const bool decimal_ascii = c >= 0x80 || is_digit(c) || (c == '-' && e - 1 == pos) ||
                                   (c == ',' && !dot_seen) || (c == '.' && !second_dot);
        dec_ok = dec_ok && !space && length <= MAX_DECIMAL_SPAN && decimal_ascii;
        ord_ok = ord_ok && length <= MAX_DECIMAL_SPAN &&
                 (dec_ok || (c == ' ' && !ord_blank && is_digit(chars[e - 2])) || (ord_blank && c >= 0x80) ||
                  (!ord_blank && std::u32string_view(U"stndrh").find(c) != std::u32string_view::npos));
        ord_blank = ord_blank || c == ' ';
        frac_ok = frac_ok && length <= MAX_FRACTION_SPAN && !fraction_mark_off &&
                  (is_digit(c) || c == ' ' || c == ',' || c == '-' || c == '/' || c == '.' || fraction_ends.is_last(c));
        dashes += c == '-' ? 1 : 0;
        dots += c == '.' ? 1 : 0;
        date_ok = date_ok && length <= MAX_DATE_SPAN && dashes < 3 && dots <= max_date_dots() &&
                  (is_digit(c) || date_chars.has(c));
        time_ok = time_ok && length <= MAX_TIME_SPAN && (is_digit(c) || time_chars.has(c));
        if (c == ' ' && is_digit(c0)) {
            date_ok = date_ok && date_continues(chars, e);
            time_ok = time_ok && time_continues(chars, e);
        }
        if (space) {
            measure_cont = measure_continues(chars, e, percent && !digit_seen);
        }
        measure_cont = measure_cont && length <= MAX_MEASURE_SPAN;
        if (measure_start && !address_ahead) {
            measure_dashes += e - 1 > pos && (c == '-' || c == U'–') ? 1 : 0;
            measure_dots += c == '.' ? 1 : 0;
            measure_runs += is_number_char(c) && (e - 1 == pos || !is_number_char(chars[e - 2])) ? 1 : 0;
            measure_cont = measure_cont && measure_dashes <= most_dashes && measure_dots <= most_dots &&
                           measure_runs <= most_runs;
        }
        const bool address_here = address_ahead && length <= MAX_ADDRESS_SPAN;
        if (address_here && !measure_context) {
            measure_context = taggers::measure::context_ends_at(chars.substr(pos, length), length);
        }
        digit_seen = digit_seen || is_digit(c);
        if (!dec_ok && !ord_ok && !frac_ok && !date_ok && !time_ok && last_cardinal < e && last_money < e &&
            !(measure_start && measure_cont) && !address_here) {
            break;
        }
        if (!boundary_at(chars, e)) {
            continue;
        }
        take_ending(SPAN_CARDINAL, next_cardinal, e, CARDINAL, bonus, out);
        if (dec_ok && !second_dot && is_digit(c1) && s < e && (!is_digit(c) || dot_seen)) {
            run_kind(DECIMAL, e);
        }
        if (frac_ok && s < e && s < n && (slash_seen || wide_seen) &&
            (fraction_ends.is_last(c) || (is_digit(c) && slash_seen))) {
            run_kind(FRACTION, e);
        }
        if (date_ok && (is_digit(c) || date_ends.has(c)) &&
            !(is_digit(c0) && is_digit(c) && !separator_seen)) {
            run_kind(DATE, e);
        }
        if (is_digit(c0) && time_ok &&
            (time_ends.has(c) || (is_digit(c) && time_separator_seen))) {
            run_kind(TIME, e);
        }
        const std::u32string_view span = chars.substr(pos, length);
        const bool unit_measure =
            measure_start && measure_cont &&
            ((is_digit(c) && (percent || dimension_seen)) || taggers::measure::unit_ends_at(chars, e));
        const bool city = address_here &&
                          (taggers::measure::ends_in_city(span, length) ||
                           (length >= 8 && span[length - 7] == ' ' && common::digit_run_end(span, length - 6) == length &&
                            taggers::measure::ends_in_city(span, length - 7)));
        if ((measure_context && address_here) || unit_measure || city) {
            run_kind(MEASURE, e, address_ahead && !taggers::measure::area_follows(chars, e));
        }
        take_ending(SPAN_MONEY, next_money, e, MONEY, bonus, out);
        if (is_digit(c0) && (dec_ok || ord_ok) && taggers::ordinal::LAST_CHARS.find(c) != std::u32string_view::npos) {
            run_kind(ORDINAL, e);
        }
    }
    SPAN_CARDINAL.clear();
    SPAN_MONEY.clear();
    SPAN_BATCH.clear();

    // Text taggers and the name rule, over the span's text.
    const bool roman_ok = roman_start(chars, pos);
    const bool capital = c0 >= 'A' && c0 <= 'Z';
    bool wl_ok = capital || is_whitelist_start(c0);
    const bool number_start = is_digit(c0) || c0 == '(' || c0 == '+';
    bool tel_ok = number_start || text::is_lattice_space(c0) || phone_word_at(chars, pos);
    const bool phone_ahead = PHONE_CONTEXT_END != NO_CONTEXT && PHONE_CONTEXT_END > pos;
    bool passed_space = false;
    // Without a context word ahead a telephone text is its number alone, and a number not
    // after "+" holds one dash or dot at most (a mobile's separator, a landline's after the
    // area code; card numbers, PINs and extensions none).
    const bool bare_number = c0 != '+' && !phone_ahead;
    size_t phone_marks = 0;
    // Such a number holds blanks in two places at most (a mobile's separator and the blanks
    // before its extension, or a landline's after its area code), and in four when its area
    // code stands in parentheses (before, at both ends inside and after them, the first
    // place before them at most).
    size_t phone_blank_runs = 0;
    size_t blank_runs_before_paren = 0;
    bool paren_seen = false;
    // A blank refuses every address but a path from "\\" or a Windows path.
    const bool blank_address = c0 == '\\' || (common::is_ascii_letter(c0) && common::char_at(chars, pos + 1) == ':' &&
                                              common::char_at(chars, pos + 2) == '\\') ||
                               taggers::electronic::is_input_symbol(' ');
    size_t digits = 0;
    bool nondigit_seen = false;
    bool serial_mark_seen = false;
    bool code_char_seen = false;
    bool code_chars_only = true;
    bool no_ws = true;
    bool el_ok = true;
    bool el_mark_seen = false;
    // Every address but a path needs a dot, an "@", a subscript digit or a start of its own
    // (a URL's "h" or "w", "\\", a Windows drive, a hashtag's "#"); a path holds path characters only.
    const bool el_start = c0 == 'h' || c0 == 'w' || c0 == '\\' || c0 == '#' ||
                          (common::is_ascii_letter(c0) && common::char_at(chars, pos + 1) == ':' &&
                           common::char_at(chars, pos + 2) == '\\');
    bool address_mark_seen = false;  // a dot, an "@" or a subscript digit
    bool path_chars_only = true;
    taggers::word::Scan name(chars, pos, MARKS);
    SPAN_INPUT.clear();
    for (size_t e = pos + 1; e <= limit; ++e) {
        const char32_t c = chars[e - 1];
        text::append_utf8(SPAN_INPUT, c);
        const bool space = text::is_lattice_space(c);
        no_ws = no_ws && !space && e - pos <= MAX_NAME_SPAN;
        wl_ok = wl_ok && (capital || !space) && e - pos <= MAX_WHITELIST_SPAN;
        digits += is_digit(c) ? 1 : 0;
        nondigit_seen = nondigit_seen || !is_digit(c);
        const bool code_char = is_digit(c) || common::is_ascii_letter(c) || taggers::word::is_arabic_letter_or_mark(c);
        code_char_seen = code_char_seen || code_char;
        // Codes, versions and powers hold nothing but these.
        code_chars_only = code_chars_only && (code_char || CODE_MARKS.find(c) != std::u32string_view::npos);
        serial_mark_seen = serial_mark_seen || CODE_MARKS.find(c) != std::u32string_view::npos;
        if (number_start && !(passed_space && phone_ahead)) {
            tel_ok = tel_ok && (is_digit(c) || space || PHONE_MARKS.find(c) != std::u32string_view::npos);
        }
        passed_space = passed_space || space;
        tel_ok = tel_ok && e - pos <= MAX_TELEPHONE_SPAN;
        if (tel_ok && bare_number) {
            phone_marks += c == '-' || c == '.' ? 1 : 0;
            phone_blank_runs += space && (e - 1 == pos || !text::is_lattice_space(chars[e - 2])) ? 1 : 0;
            paren_seen = paren_seen || c == '(';
            blank_runs_before_paren = paren_seen ? blank_runs_before_paren : phone_blank_runs;
            tel_ok = phone_marks < 2 && phone_blank_runs <= 4 && !(phone_blank_runs > 2 && blank_runs_before_paren > 1);
        }
        const bool subscript = c >= 0x2080 && c <= 0x2089;
        el_mark_seen = el_mark_seen || c == '.' || c == '/' || c == '@' || c == '#' || c == '\\' || subscript;
        address_mark_seen = address_mark_seen || c == '.' || c == '@' || subscript;
        el_ok = el_ok && e - pos <= MAX_ELECTRONIC_SPAN && (c != ' ' || blank_address) &&
                (common::is_ascii_letter(c) || is_digit(c) || subscript || c == ' ' || c == '@' || c == '\\' ||
                 taggers::electronic::is_input_symbol(c));
        // Asked only while it decides: a start or a mark of its own lets every address be tried.
        if (!el_start && !address_mark_seen) {
            path_chars_only = path_chars_only && el_ok && (c == '/' || taggers::electronic::is_path_char(c));
        }
        const bool roman_here = roman_ok && e - pos <= MAX_ROMAN_SPAN;
        const std::optional<int64_t> name_weight = no_ws ? name.extend(e) : std::nullopt;
        if (!no_ws && !roman_here && !wl_ok && !el_ok && !tel_ok) {
            break;
        }
        if (!boundary_at(chars, e)) {
            continue;
        }
        const size_t first = out.size();
        taggers::Sink sink = taggers::Sink::collect(out);
        if (wl_ok) {
            taggers::whitelist::classify(SPAN_INPUT, e, sink);
        }
        if (tel_ok && digits >= 4 && (is_digit(c) || taggers::telephone::context_ends_at(chars, e))) {
            taggers::telephone::classify(SPAN_INPUT, e, sink);
        }
        if (el_ok && el_mark_seen && (el_start || address_mark_seen || path_chars_only) && address_end(chars, e)) {
            taggers::electronic::classify(SPAN_INPUT, e, sink);
        }
        // A code holds a letter or a digit; a run of marks alone is none.
        if (no_ws && code_char_seen && code_chars_only && ((digits > 0 && nondigit_seen) || serial_mark_seen) && address_end(chars, e)) {
            taggers::serial::classify(SPAN_INPUT, e, sink);
        }
        if (roman_here) {
            taggers::roman::classify(SPAN_INPUT, e, sink);
        }
        if (!prefix && name_weight) {
            out.push_back({std::string(), e, *name_weight, taggers::word::ID});
        }
        for (size_t i = first; i < out.size(); ++i) {
            out[i].weight += bonus;
        }
    }
    SPAN_INPUT.clear();
}

}  // namespace talvex_textnorm::lang::ur
