#include "mod.h"

#include "../../text.h"
#include "../common.h"
#include "number.h"
#include "readings.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>

namespace talvex_textnorm::lang::th {

namespace {

using common::ends_with;
using common::starts_with;

constexpr int64_t NUMBER_WEIGHT = 2200000;
constexpr int64_t RANGE_WEIGHT = 2150000;
constexpr int64_t RATIO_WEIGHT = 3600000;
// A ratio with a grouped right side, a map's scale (1:50,000), or after its word, is no clock time.
constexpr int64_t SCALE_WEIGHT = 1030000;
// A ratio after its word holds up to six terms (2:1:1, 1:2:3:4:5).
constexpr size_t MAX_RATIO_COLONS = 5;
constexpr std::u32string_view RATIO_WORDS[] = {U"อัตราส่วน", U"สัดส่วน", U"อัตรา", U"เจือจาง", U"ผสม"};
constexpr int64_t CLOCK_BASE = 1040000;
constexpr int64_t MONEY_SIMPLE = 2130000;
constexpr int64_t MEASURE_SINGLE = 3220000;
// A decimal alone and an IPv4 address: no other reading of their kind has these weights, so
// `materialize` knows what to write for them.
constexpr int64_t DECIMAL_WEIGHT = 2180000;
constexpr int64_t IPV4_WEIGHT = 2060000;
constexpr int64_t SYMBOLS_WEIGHT = 1150000;
constexpr int64_t LETTERS_WEIGHT = 100000000;
// Plain runs get a candidate at each of their first ends only (and at their last).
constexpr size_t RUN_ENDS = 16;
// A span that starts with no digit must meet one this soon (currency codes, era words).
constexpr size_t DIGIT_REACH = 16;

// An ASCII or Thai digit (`number::digit_value` finds its value).
bool is_digit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0E50 && c <= 0x0E59);
}

bool is_thai_letter(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F && !is_digit(c);
}

bool is_ascii_mark(char32_t c) {
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
           (c >= 0x7B && c <= 0x7E);
}

bool is_thai_mark(char32_t c) {
    return c == 0x0E2F || c == 0x0E46 || c == 0x0E4F || c == 0x0E5A || c == 0x0E5B;
}

bool is_symbol(char32_t c) {
    return is_ascii_mark(c) || is_thai_mark(c);
}

bool is_plain(char32_t c) {
    return !is_digit(c) && !text::is_lattice_space(c) && !is_symbol(c) && c != 0x00A7 && c != 0x00A9 && c != 0x00AE &&
           c != 0x2122;
}

bool is_vulgar(char32_t c) {
    return (c >= 0x2150 && c <= 0x215E) || (c >= 0x00BC && c <= 0x00BE);
}

bool is_range_mark(char32_t c) {
    return c == U'-' || c == U'~' || c == 0x2013 || c == 0x2014 || c == 0x301C || c == 0xFF5E;
}

// Code points other than ASCII that may open a reading.
constexpr std::u32string_view OPENERS =
    U"\u00A7\u00A9\u00AE\u2122\u0E2F\u0E46\u0E4F\u0E5A\u0E5B\u00A3\u00A5\u00B1\u00BC\u00BD\u00BE\u058F\u09F3\u2248"
    U"\u2116\u2260\u2264\u2265"
    U"\u0E3F\u20A6\u20A9\u20AA\u20AB\u20AC\u20B1\u20B4\u20B9\u20BA\u20BD\u221A\u221E\u03C0";

constexpr std::u32string_view DATE_PREFIXES[] = {U"ค.ศ.", U"คริสต์ศักราช", U"พ.ศ.", U"พุทธศักราช", U"วันที่"};
// Other Thai words that open a reading: the doctor title, ordinals and numbered parts.
constexpr std::u32string_view WORD_PREFIXES[] = {U"ดร.", U"ที่", U"บทที่", U"ภาคที่", U"รัชกาลที่", U"ศตวรรษที่", U"เล่มที่"};

// Words that may follow a number, each with its code points: the scan reads Thai text
// after a number only as far as one of them reaches.
const std::vector<std::u32string> & suffix_words() {
    static const std::vector<std::u32string> WORDS = [] {
        std::vector<std::u32string> words;
        for (const auto & month : date::months()) {
            words.push_back(text::decode_utf8(month.first));
            words.push_back(text::decode_utf8(month.second));
        }
        words.push_back(U"ปีก่อนคริสตกาล");
        words.push_back(U"น.");  // the hour mark: "9 น."
        for (const std::string & key : measure::keys()) {
            words.push_back(text::decode_utf8(key));
        }
        for (const std::string & form : money::thai_suffixes()) {
            words.push_back(text::decode_utf8(form));
        }
        // A scale word before a unit: "2 ล้านกม.".
        for (const char32_t * scale : {U"ล้าน", U"แสน", U"หมื่น", U"พัน"}) {
            words.push_back(scale);
        }
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [](const std::u32string & w) { return w.empty() || !is_thai_letter(w[0]); }),
                    words.end());
        return words;
    }();
    return WORDS;
}

// Whether `word` is a scale word and a Thai unit key starts at `at` (2 ล้าน กม.).
bool scale_then_unit(std::u32string_view chars, std::u32string_view word, size_t at) {
    static const std::vector<std::u32string> UNITS = [] {
        std::vector<std::u32string> keys;
        for (const std::string & key : measure::keys()) {
            const std::u32string decoded = text::decode_utf8(key);
            if (!decoded.empty() && is_thai_letter(decoded[0])) {
                keys.push_back(decoded);
            }
        }
        return keys;
    }();
    if (word != U"ล้าน" && word != U"แสน" && word != U"หมื่น" && word != U"พัน") {
        return false;
    }
    return std::any_of(UNITS.begin(), UNITS.end(),
                       [&](const std::u32string & key) { return common::starts_with(chars, at, key); });
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, Id id, const std::string & words) {
    out.push_back({"name: \"" + common::nbsp_for_blanks(words) + "\"", end, weight, id});
}

void push_empty(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, Id id) {
    out.push_back({std::string(), end, weight, id});
}

// The running facts about the span grown so far.
struct Flags {
    bool digit_start = false;
    // The span opens with a sign said before an amount ("~", "±", "≥").
    bool approx = false;
    bool number_start = false;
    bool date_prefix = false;
    size_t digits = 0;
    bool colon = false;
    bool dot = false;
    bool slash = false;
    bool range = false;
    bool vulgar = false;
    bool month = false;
    bool marker = false;
    bool symbols = true;
    bool letters = true;
    bool plain_number = false;
    bool at = false;
    bool blank = false;
    bool latin_or_caret = false;
    // Every code point so far is a digit or one of " ()+-.".
    bool phone = true;
    // Every code point so far is printable ASCII: the span may still be an address.
    bool ascii = true;
    // The span may still be a decimal: a sign, digits and commas, a dot, then only digits.
    bool decimal_shape = true;
    bool after_dot = false;
    bool caret = false;
    // Every code point so far may stand in a clock time or a range of them.
    bool clock_like = true;
    // Range marks after the first code point, and where the side after the first of them
    // begins (one blank after the mark is not part of it).
    size_t range_marks = 0;
    size_t right_start = 0;
    // No measure can end here or later.
    bool measure_dead = false;
    // The byte where the first code point that no number part holds begins.
    size_t word_from = std::string::npos;
    // Runs of digits (joined by "," or "."), and whether a dash came between the first two:
    // an amount of money is one run, a range of two amounts two runs around a dash.
    size_t digit_groups = 0;
    bool dash_between = false;
    char32_t previous = 0;
    // The span may still be a fraction: after a minus, digits and commas with at most one
    // slash and one blank, or ending in a vulgar fraction.
    bool fraction_shape = true;
    size_t slashes = 0;
    size_t blanks = 0;
    // Every code point before the first that is no digit or comma is a blank, or none came.
    bool number_then_blank = true;
    bool past_number = false;
    // The code points before the first that is no digit or comma, and the digits before the
    // first that is no digit, comma or leading minus (the whole part of any number read).
    size_t number_end = 0;
    size_t lead_digits = 0;
    bool lead_done = false;
    // Every code point so far is a digit, a comma or the one dot (the side of a range before its
    // mark may still be read), and whether that held but for a blank as the last code point.
    bool number_like = true;
    size_t dots = 0;
    bool left_side = true;
    // A Thai letter came where a month name after a day may begin.
    bool thai_early = false;
    // The byte after the last code point that is no ASCII digit or dot.
    size_t version_from = 0;
    // The span may still be a ratio: digits and commas around one colon.
    bool ratio_shape = true;
    size_t colons = 0;
    // The full stops in the run of digits and full stops that opens the span, and whether
    // that run is still going.
    size_t lead_dots = 0;
    bool in_lead = true;
    // An ASCII letter that no era word or decade ("s") holds.
    bool dateless_letter = false;
    // "เลขที่" stands before the span: a slash joins the parts of a house or document number.
    bool numbered = false;
    // The span follows the word for a postal code.
    bool postal = false;
    // The span follows a word for calling: a short number is a hotline (โทร. 1669).
    bool dialled = false;
    // The span follows the name of a bar code (EAN 8901234567890).
    bool bar_code = false;
    // The span follows ห้อง as a word of its own: a room's number (ห้อง 301), no room rate.
    bool room = false;
    bool flight = false;
    // The number the span opens follows ข้อ or มาตรา: "ข้อ 5 ก." is an item, no grams.
    bool item = false;
    // The span follows the word of a discount (ลด, ส่วนลด).
    bool discount = false;
    // The span follows แพ้: a lower first number is the loser's score (แพ้ 0-2).
    bool lost = false;
    // The span follows a number and a range mark (the 0 of ยา 1-0-1).
    bool joined = false;
};

// Whether no date can end at or after the span: from a digit, three full stops in its
// opening run of digits and stops. A day, a month number, a four-digit year and the year
// before an era suffix or on a side of a range hold no stop, and each of them either starts
// the span (and so takes in that run: no blank, slash, range mark or Thai month name lies
// inside it) or sits in a fixed slot (yyyy-mm-dd) that a stop fills; only day.month.year,
// with its two stops, reads a stop. Nor can one once the span holds an ASCII letter other
// than those of the era words and the decade's "s": numbers, month names and the Thai era
// words hold none.
bool no_date_left(const Flags & f) {
    return f.digit_start && (f.lead_dots >= 3 || f.dateless_letter);
}

// An amount of money is one run of digits (joined by "," or "."), and a range of two amounts
// two runs around a dash: past these the span reads as no money, whatever follows.
bool money_dead(const Flags & flags) {
    return flags.digit_groups > 2 || (flags.digit_groups == 2 && !flags.dash_between);
}

// A valid plain number grown one code point at a time: an optional minus, then digits with
// commas after the first; 1 to 18 digits, or a zero-led digit string of any length.
class PlainNumber {
  public:
    // Takes the next code point of the span and says whether the span is such a number.
    bool add(char32_t c) {
        ++size_;
        if (size_ == 1 && (c == U'-' || c == 0x2212)) {
            minus_ = true;
            return false;
        }
        if (digits_ == 0) {
            broken_ = broken_ || !is_digit(c);
            zero_led_ = number::digit_value(c) == 0;
        } else if (c == U',') {
            comma_ = true;
        } else {
            broken_ = broken_ || !is_digit(c);
        }
        digits_ += is_digit(c) ? 1 : 0;
        if (broken_) {
            return false;
        }
        if (zero_led_ && digits_ > 1) {
            return !minus_ && !comma_;
        }
        return digits_ <= number::MAX_DIGITS;
    }

  private:
    size_t size_ = 0;
    size_t digits_ = 0;
    bool minus_ = false;
    bool comma_ = false;
    bool zero_led_ = false;
    bool broken_ = false;
};

// Calls `visit(left, right)` at the range marks of `span` after its first byte, each
// side with one blank next to the mark removed. Only the first two marks are tried: the
// sides of a range hold none but a leading minus, so a later mark splits nothing readable.
template <typename Visit>
void each_split(std::string_view span, bool dashes_only, Visit && visit) {
    constexpr size_t MOST_SPLITS = 2;
    size_t splits = 0;
    for (size_t next = 0; next < span.size();) {
        const size_t at = next;
        const char32_t c = text::next_char(span, next);
        const bool dash = c == U'-' || c == 0x2013 || c == 0x2014;
        if (at != 0 && (dashes_only ? dash : is_range_mark(c))) {
            visit(drop_trailing_blank(span.substr(0, at)), drop_leading_blank(span.substr(next)));
            if (++splits == MOST_SPLITS) {
                return;
            }
        }
    }
}


// A plain number led by a nonzero digit: digits and commas, at most 18 digits.
bool starts_nonzero_number(std::string_view side) {
    size_t digits = 0;
    for (size_t at = 0; at < side.size();) {
        const char32_t c = text::next_char(side, at);
        const int d = number::digit_value(c);
        if (digits == 0 ? d <= 0 : (d < 0 && c != U',')) {
            return false;
        }
        digits += d >= 0 ? 1 : 0;
    }
    return digits != 0 && digits <= 18;
}

// The number of bytes of `c` in UTF-8.
size_t utf8_bytes(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Whether a currency marker may end with `c`: every one ends in a capital letter, "$", ".",
// the price mark's "-" or a code point that is not ASCII.
bool may_end_marker(char32_t c) {
    return c >= 0x80 || (c >= U'A' && c <= U'Z') || c == U'$' || c == U'.' || c == U'-';
}

// `text::append_utf8`, with the ASCII code points of most spans written in place.
void append_point(std::string & out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else {
        text::append_utf8(out, c);
    }
}

// The number of code points of UTF-8 text.
size_t code_points(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char b) {
        return (static_cast<unsigned char>(b) & 0xC0) != 0x80;
    }));
}

std::string date_tag(const std::string & year, const std::string & month, const std::string & day) {
    return "date { year: \"" + common::nbsp_for_blanks(year) + "\" month: \"" + month + "\" day: \"วันที่" + day +
           "\" }";
}

// Three parts split at `sep`.
std::optional<std::array<std::string_view, 3>> three_parts(std::string_view span, char sep) {
    const size_t a = span.find(sep);
    if (a == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t b = span.find(sep, a + 1);
    if (b == std::string_view::npos || span.find(sep, b + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::array<std::string_view, 3>{span.substr(0, a), span.substr(a + 1, b - a - 1), span.substr(b + 1)};
}

// A day, or two days joined by a dash ("10-15"), before a month name.
std::optional<std::string> days(std::string_view text) {
    if (std::optional<std::string> day = date::day(text)) {
        return day;
    }
    std::optional<std::string> range;
    each_split(text, true, [&](std::string_view left, std::string_view right) {
        const std::optional<std::string> first = date::day(left);
        const std::optional<std::string> last = date::day(right);
        if (!range && first && last) {
            range = *first + "ถึง" + *last;
        }
    });
    return range;
}

// The day (or days) and a month form in `span`: the day's words, the blank before the
// month, the month's name and, when a year follows after one blank and no digit after the span,
// the year's words.
void day_and_month(std::string_view span, std::vector<lattice::Candidate> & out, size_t end, std::string_view lead,
                   bool digit_next) {
    std::string_view body = span;
    if (starts_with(body, "วันที่")) {
        body = drop_leading_blank(body.substr(std::string_view("วันที่").size()));
    }
    for (const auto & month : date::months()) {
        for (const bool abbreviation : {false, true}) {
            const std::string & form = abbreviation ? month.second : month.first;
            const size_t at = body.find(form);
            if (at == std::string_view::npos) {
                continue;
            }
            std::string_view before = body.substr(0, at);
            const bool blank = ends_with(before, " ");
            const std::optional<std::string> day = days(drop_trailing_blank(before));
            if (!day) {
                continue;
            }
            std::string words = std::string(lead) + *day + (blank ? " " : "") + month.first;
            std::string_view after = body.substr(at + form.size());
            // An abbreviation keeps its closing dot.
            if (abbreviation && starts_with(after, ".")) {
                after.remove_prefix(1);
            }
            if (after.empty()) {
                push(out, end, 2060000, DATE, words);
                continue;
            }
            if (!starts_with(after, " ")) {
                continue;
            }
            after.remove_prefix(1);
            std::optional<std::string> year = date::era(after);
            if (!year) {
                year = number::counted(after);
            }
            if (year && !digit_next) {
                push(out, end, 2050000, DATE, words + " " + *year);
            }
        }
    }
}

// The longest date without a month name: a range of two years with blanks around the dash.
constexpr size_t MAX_SHORT_DATE = 11;
// The latest code point where a month name after a day (two digits and a blank) begins.
constexpr size_t MONTH_FROM = 3;

// Years with an era word after them: the word, and whether it counts back.
constexpr std::pair<std::string_view, bool> ERA_SUFFIXES[] = {
    {" BC", true}, {" B.C.", true}, {" BCE", true}, {" B.C.E.", true}, {" ปีก่อนคริสตกาล", true},
    {" AD", false}, {" A.D.", false}, {" CE", false}, {" C.E.", false},
};

// `digit_next`: a digit follows the span, so the span's last number goes on. `after_thi`:
// the span follows "ที่" ("วันจันทร์ที่ 29 ธ.ค."), so its day is read without "วันที่".
// `coded`: the span follows เลขที่, ห้อง or a digit, so a year of two digits reads no date.
// `weekday`: a day of the week stands before that ที่, so such a year does.
void dates(std::string_view span, std::u32string_view chars, bool month, std::vector<lattice::Candidate> & out,
           size_t end, bool digit_next, bool after_thi, bool coded, bool weekday) {
    const std::string_view lead = after_thi ? "" : "วันที่";
    if (chars.size() == 10 && chars[4] == U'-' && chars[7] == U'-') {
        const std::optional<std::string> year = date::four(text::encode_utf8(chars.substr(0, 4)));
        const std::optional<std::string> month = date::month_num(text::encode_utf8(chars.substr(5, 2)));
        const std::optional<std::string> day = date::day(text::encode_utf8(chars.substr(8, 2)));
        if (year && month && day) {
            out.push_back({date_tag(*year, *month, *day), end, 1030000, DATE});
        }
    }
    // A day, a month number and a year with two separators: at most 10 code points, after the
    // date word and a blank when the span opens with it (its words begin with that word).
    std::string_view numeric = span;
    size_t numeric_points = chars.size();
    if (starts_with(span, "วันที่")) {
        numeric = drop_leading_blank(span.substr(std::string_view("วันที่").size()));
        numeric_points = code_points(numeric);
    }
    for (const char sep : {'/', '.'}) {
        if (numeric_points > 10) {
            break;
        }
        if (const auto parts = three_parts(numeric, sep)) {
            const std::optional<std::string> day = date::day((*parts)[0]);
            const std::optional<std::string> month = date::month_num((*parts)[1]);
            const std::optional<std::string> year = date::four((*parts)[2]);
            if (day && month && year) {
                push(out, end, 2040000, DATE, std::string(lead) + *day + " " + *month + " " + *year);
            }
            // A year of two digits, as forms write the Buddhist year: 5/3/67 ห้า มีนาคม หกสิบเจ็ด.
            const std::string_view short_year = (*parts)[2];
            if (day && month && sep == '/' && !digit_next && !coded &&
                (!after_thi || weekday || numeric.size() != span.size()) && short_year.size() == 2 &&
                short_year[0] != '0' && common::only_ascii_digits(short_year)) {
                push(out, end, 2045000, DATE,
                     std::string(lead) + *day + " " + *month + " " + *number::cardinal(short_year));
            }
        }
    }
    // A day and a month number after the date word: วันที่ 15/9 วันที่สิบห้า กันยายน.
    const size_t slash = numeric.find('/');
    if (numeric.size() != span.size() && slash != std::string_view::npos && !digit_next) {
        const std::optional<std::string> day = date::day(numeric.substr(0, slash));
        const std::optional<std::string> month = day ? date::month_num(numeric.substr(slash + 1)) : std::nullopt;
        if (month) {
            push(out, end, 2040000, DATE, std::string(lead) + *day + " " + *month);
        }
    }
    if (ends_with(span, "s")) {
        if (const std::optional<std::string> year = date::four(span.substr(0, span.size() - 1))) {
            push(out, end, 2060000, DATE, "ทศวรรษ " + *year);
        }
    }
    // The year after an era word is all of its digits.
    if (const std::optional<std::string> era = digit_next ? std::nullopt : date::era(span)) {
        push(out, end, 2070000, DATE, *era);
    }
    for (const auto & suffix : ERA_SUFFIXES) {
        if (ends_with(span, suffix.first)) {
            if (const std::optional<std::string> year = number::cardinal(span.substr(0, span.size() - suffix.first.size()))) {
                push(out, end, 2070000, DATE, suffix.second ? *year + "ปีก่อนคริสตกาล" : "คริสต์ศักราช" + *year);
            }
            break;
        }
    }
    if (chars.size() <= MAX_SHORT_DATE) {
        each_split(span, true, [&](std::string_view left, std::string_view right) {
            if (code_points(left) == 4 && code_points(right) == 4) {
                const std::optional<std::string> a = number::cardinal(left);
                const std::optional<std::string> b = number::cardinal(right);
                if (a && b) {
                    push(out, end, 2080000, DATE, *a + "ถึง" + *b);
                }
            }
        });
    }
    if (starts_with(span, "วันที่") && !digit_next) {
        if (const std::optional<std::string> day = date::day(drop_leading_blank(span.substr(std::string_view("วันที่").size())))) {
            push(out, end, 2060000, DATE, "วันที่" + *day);
        }
    }
    if (month || starts_with(span, "วันที่")) {
        day_and_month(span, out, end, lead, digit_next);
    }
}

// The longest era word after a year, in code points.
size_t era_reach() {
    static const size_t REACH = [] {
        size_t reach = 0;
        for (const auto & suffix : ERA_SUFFIXES) {
            reach = std::max(reach, code_points(suffix.first));
        }
        return reach;
    }();
    return REACH;
}

// Hours and minutes written short, 2h 15m: the m after the hours is minutes, no metres.
// Thai words may stand glued on either side. Where they end and their words.
std::optional<std::pair<size_t, std::string>> hours_minutes(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::hours_minutes_shape(chars, start);
    if (!shape || common::is_ascii_letter(common::char_at(chars, shape->end)) ||
        is_digit(common::char_at(chars, shape->end))) {
        return std::nullopt;
    }
    const std::optional<std::string> hours = number::cardinal(shape->first);
    const std::optional<std::string> minutes = hours ? number::cardinal(shape->second) : std::nullopt;
    if (!minutes) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, *hours + "ชั่วโมง" + *minutes + "นาที");
}

// A height in feet and inches, 5'11": ห้าฟุตสิบเอ็ดนิ้ว. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> feet_inches(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::feet_inches_shape(chars, start);
    const char32_t after = shape ? common::char_at(chars, shape->end) : 0;
    if (!shape || common::is_ascii_letter(after) || is_digit(after)) {
        return std::nullopt;
    }
    const std::optional<std::string> f = number::cardinal(shape->first);
    const std::optional<std::string> i = number::cardinal(shape->second);
    if (!f || !i) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, *f + "ฟุต" + (shape->second == "0" ? "" : *i + "นิ้ว"));
}

// Words that count people or things after a count in thousands: 5K ไลค์.
constexpr std::u32string_view COUNT_WORDS[] = {
    U"ไลค์", U"ผู้ติดตาม", U"ฟอลโลว", U"วิว", U"ยอดวิว", U"ยอดไลค์", U"ซับ", U"แชร์", U"คอมเมนต์", U"คน", U"ก้าว",
    U"like", U"follower", U"view", U"subscriber", U"share", U"comment", U"step",
};

// A count written short, 10k, 1.2M, or with a plus sign after it, 18+: its number and เค,
// ล้าน, พันล้าน or บวก, no raw letter or sign. 300K stays kelvins, but not before a word
// that counts (5K ไลค์). Thai words may stand glued on either side. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> short_count(std::u32string_view chars, size_t start) {
    // Its thousands may be grouped before a plus sign: 10,000+.
    if (const std::optional<common::CountAndOver> count = common::count_and_over(chars, start, U", ")) {
        const std::optional<std::string> words = number::cardinal(count->digits);
        return words ? std::optional(std::make_pair(count->end, *words + "บวก")) : std::nullopt;
    }
    constexpr std::pair<char32_t, std::string_view> MARKS[] = {{'k', "เค"}, {'M', "ล้าน"}, {'B', "พันล้าน"}};
    const size_t whole_end = common::digit_run_end(chars, start);
    const size_t end =
        common::char_at(chars, whole_end) == '.' ? common::digit_run_end(chars, whole_end + 1) : whole_end;
    const size_t word = end + (common::char_at(chars, end + 1) == ' ' ? 2 : 1);
    const bool counted = std::any_of(std::begin(COUNT_WORDS), std::end(COUNT_WORDS),
                                     [&](std::u32string_view w) { return common::starts_with(chars, word, w); });
    const char32_t mark = common::char_at(chars, end) == 'K' && counted ? U'k' : common::char_at(chars, end);
    const char32_t after = common::char_at(chars, end + 1);
    const auto found =
        std::find_if(std::begin(MARKS), std::end(MARKS), [&](const auto & m) { return m.first == mark; });
    if (whole_end == start || whole_end - start > 3 || end == whole_end + 1 || end - whole_end > 3 ||
        found == std::end(MARKS) || common::is_ascii_letter(after) || is_digit(after) || after == '+') {
        return std::nullopt;
    }
    const std::string number = text::encode_utf8(chars.substr(start, end - start));
    const std::optional<std::string> words = end == whole_end ? number::cardinal(number) : decimal::positive(number);
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(end + 1, *words + std::string(found->second));
}

// A power of ten and its unit, 10⁸ km: สิบยกกำลังแปดกิโลเมตร. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> power_unit(std::u32string_view chars, size_t start) {
    const size_t digits_end = common::digit_run_end(chars, start);
    size_t power_end = digits_end;
    while (power_end < chars.size() &&
           std::u32string_view(U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻").find(chars[power_end]) != std::u32string_view::npos) {
        ++power_end;
    }
    if (digits_end == start || power_end == digits_end) {
        return std::nullopt;
    }
    // A unit key is short: the scan for the blank after it stops at the longest.
    constexpr size_t MAX_UNIT_CHARS = 12;
    const size_t unit_start = power_end + (common::char_at(chars, power_end) == ' ' ? 1 : 0);
    size_t end = unit_start;
    while (end < chars.size() && chars[end] != ' ' && end - unit_start < MAX_UNIT_CHARS) {
        ++end;
    }
    const std::optional<std::string> power =
        measure::superscript_power(text::encode_utf8(chars.substr(start, power_end - start)));
    const std::string unit = text::encode_utf8(chars.substr(unit_start, end - unit_start));
    const auto found = power && !unit.empty() ? measure::unit(unit) : std::nullopt;
    if (!found || !found->first.empty()) {
        return std::nullopt;
    }
    return std::make_pair(end, *power + found->second);
}

// A unit written short after a number in words, ห้าหมื่นกม. ห้าหมื่นกิโลเมตร: a Thai key of
// three code points or more ending in a full stop. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> worded_unit(std::u32string_view chars, size_t start) {
    static const std::vector<std::pair<std::u32string, std::string>> UNITS = [] {
        std::vector<std::pair<std::u32string, std::string>> rows;
        for (const std::string & key : measure::keys()) {
            const std::u32string decoded = text::decode_utf8(key);
            const auto found = measure::unit(key);
            if (decoded.size() >= 3 && is_thai_letter(decoded[0]) && decoded.back() == U'.' && decoded != U"ลบ." &&
                found && found->first.empty()) {
                rows.emplace_back(decoded, found->second);
            }
        }
        return rows;
    }();
    static constexpr std::u32string_view NUMBER_WORDS[] = {U"หนึ่ง", U"สอง", U"สาม", U"สี่",  U"ห้า",  U"หก",
                                                           U"เจ็ด", U"แปด", U"เก้า", U"สิบ", U"เอ็ด", U"ร้อย",
                                                           U"พัน",  U"หมื่น", U"แสน", U"ล้าน"};
    const size_t word_end = start > 0 && chars[start - 1] == U' ' ? start - 1 : start;
    const bool counted = std::any_of(std::begin(NUMBER_WORDS), std::end(NUMBER_WORDS), [&](std::u32string_view w) {
        return word_end >= w.size() && chars.substr(word_end - w.size(), w.size()) == w;
    });
    if (!counted) {
        return std::nullopt;
    }
    const std::pair<std::u32string, std::string> * best = nullptr;
    for (const auto & row : UNITS) {
        if (common::starts_with(chars, start, row.first) && (!best || row.first.size() > best->first.size())) {
            best = &row;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return std::make_pair(start + best->first.size(), best->second);
}

// A code of capitals, perhaps a dash, and five digits or more, perhaps with capitals after,
// BKG-883421 or TH1234567890: its letters and each digit, BKG-แปดแปดสามสี่สองหนึ่ง. Where it
// ends and its words.
std::optional<std::pair<size_t, std::string>> lettered_code(std::u32string_view chars, size_t start) {
    const auto capital = [&](size_t i) { return i < chars.size() && chars[i] >= U'A' && chars[i] <= U'Z'; };
    size_t dash = start;
    while (dash - start < 5 && capital(dash)) {
        ++dash;
    }
    const size_t first = common::char_at(chars, dash) == U'-' ? dash + 1 : dash;
    size_t digits_end = first;
    while (digits_end < chars.size() && digits_end - first <= 20 && chars[digits_end] >= U'0' &&
           chars[digits_end] <= U'9') {
        ++digits_end;
    }
    // A year or a group of up to four digits and a second dash before them: POL-2024-001234
    // POL-สองพันยี่สิบสี่-ศูนย์ศูนย์หนึ่งสองสามสี่.
    if (dash > start && first == dash + 1 && digits_end > first && digits_end - first <= 4 &&
        common::char_at(chars, digits_end) == U'-') {
        const size_t second = digits_end + 1;
        size_t second_end = second;
        while (second_end < chars.size() && second_end - second <= 20 && chars[second_end] >= U'0' &&
               chars[second_end] <= U'9') {
            ++second_end;
        }
        const std::optional<std::string> group =
            second_end - second >= 5 && second_end - second <= 20 &&
                    !common::is_alphanumeric(common::char_at(chars, second_end))
                ? number::cardinal(text::encode_utf8(chars.substr(first, digits_end - first)))
                : std::nullopt;
        const std::optional<std::string> rest =
            group ? number::digit_words(text::encode_utf8(chars.substr(second, second_end - second))) : std::nullopt;
        if (rest) {
            return std::make_pair(second_end,
                                  text::encode_utf8(chars.substr(start, first - start)) + *group + "-" + *rest);
        }
    }
    size_t end = digits_end;
    while (end - digits_end <= 3 && capital(end)) {
        ++end;
    }
    if (dash == start || digits_end - first < 5 || digits_end - first > 20 || end - digits_end > 3 ||
        common::amount_or_standard_code(text::encode_utf8(chars.substr(start, first + 1 - start))) ||
        (first == dash + 1 && end > digits_end) || common::is_alphanumeric(common::char_at(chars, end))) {
        return std::nullopt;
    }
    const std::optional<std::string> digits =
        number::digit_words(text::encode_utf8(chars.substr(first, digits_end - first)));
    if (!digits) {
        return std::nullopt;
    }
    return std::make_pair(end, text::encode_utf8(chars.substr(start, first - start)) + *digits +
                                   text::encode_utf8(chars.substr(digits_end, end - digits_end)));
}

// A number of three to six parts joined by dashes, one of five digits or more, as a policy's
// 12-3456789-0: its long parts digit by digit and the others as numbers,
// สิบสอง-สามสี่ห้าหกเจ็ดแปดเก้า-ศูนย์; a citizen's 13 digits (1-1037-02071-81-1) all digit by
// digit. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> dashed_number(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() && chars[i] >= U'0' && chars[i] <= U'9'; };
    std::vector<std::string> parts;
    size_t digits = 0;
    bool long_part = false;
    size_t at = start;
    while (parts.size() < 6) {
        size_t end = at;
        while (end - at <= 20 && digit(end)) {
            ++end;
        }
        if (end == at || end - at > 20) {
            return std::nullopt;
        }
        parts.push_back(text::encode_utf8(chars.substr(at, end - at)));
        digits += end - at;
        long_part = long_part || end - at >= 5;
        if (common::char_at(chars, end) != U'-' || !digit(end + 1)) {
            at = end;
            break;
        }
        at = end + 1;
    }
    if (parts.size() < 3 || !long_part || common::is_alphanumeric(common::char_at(chars, at)) ||
        common::char_at(chars, at) == U'-') {
        return std::nullopt;
    }
    std::string words;
    for (const std::string & part : parts) {
        const std::optional<std::string> said =
            part.size() >= 5 || digits == 13 ? number::digit_words(part) : number::cardinal(part);
        if (!said) {
            return std::nullopt;
        }
        words += (words.empty() ? "" : "-") + *said;
    }
    return std::make_pair(at, words);
}

// The ASCII digits of `chars` from `from` to `to` as a string.
std::string ascii_digits(std::u32string_view chars, size_t from, size_t to) {
    std::string digits;
    for (size_t i = from; i < to; ++i) {
        digits += static_cast<char>(chars[i]);
    }
    return digits;
}

// A kilometre post with no number before it, กม. 123 or กม.ที่ 123: กิโลเมตรที่หนึ่งร้อยยี่สิบสาม.
// Where its number ends and its words.
std::optional<std::pair<size_t, std::string>> kilometre_post(std::u32string_view chars, size_t start) {
    const size_t before = start > 0 && chars[start - 1] == U' ' ? start - 1 : start;
    if (!common::starts_with(chars, start, U"กม.") || (before > 0 && is_digit(chars[before - 1]))) {
        return std::nullopt;
    }
    size_t at = start + 3;
    at += common::char_at(chars, at) == U' ' ? 1 : 0;
    if (common::starts_with(chars, at, U"ที่")) {
        at += 3;
        at += common::char_at(chars, at) == U' ' ? 1 : 0;
    }
    size_t end = at;
    while (end < chars.size() && end - at < 4 && common::is_ascii_digit(chars[end])) {
        ++end;
    }
    const char32_t after = common::char_at(chars, end);
    if (end == at || chars[at] == U'0' || is_digit(after) || common::is_ascii_letter(after) ||
        ((after == U'.' || after == U',') && is_digit(common::char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    return std::make_pair(end, "กิโลเมตรที่" + *number::cardinal(ascii_digits(chars, at, end)));
}

// A pace, 5:30/กม. or 5:30 นาที/กม.: ห้านาทีสามสิบวินาทีต่อกิโลเมตร; a race time past the
// hours of a day, 52:14 or 52:14 นาที: ห้าสิบสองนาทีสิบสี่วินาที. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> race_clock(std::u32string_view chars, size_t start) {
    const auto said = [](const std::string & minutes, const std::string & seconds) {
        return *number::cardinal(minutes) + "นาที" + (seconds == "0" ? "" : *number::cardinal(seconds) + "วินาที");
    };
    if (const std::optional<common::Pace> pace =
            common::pace(chars, start, {U"/กม.", U"/กม", U" นาที/กม.", U" นาที/กม", U"/km", U" min/km"})) {
        return std::make_pair(pace->end, said(pace->minutes, pace->seconds) + "ต่อกิโลเมตร");
    }
    // A clock's shape before the minutes' word is minutes and seconds too (4:32 นาที).
    size_t colon = start;
    while (colon < chars.size() && colon < start + 2 && common::is_ascii_digit(chars[colon])) {
        ++colon;
    }
    const bool minutes_word =
        colon > start && (start == 0 || (!is_digit(chars[start - 1]) && chars[start - 1] != ':')) &&
        common::char_at(chars, colon) == ':' && common::is_ascii_digit(common::char_at(chars, colon + 1)) &&
        common::char_at(chars, colon + 1) <= '5' && common::is_ascii_digit(common::char_at(chars, colon + 2)) &&
        !is_digit(common::char_at(chars, colon + 3)) && common::char_at(chars, colon + 3) != ':' &&
        (common::starts_with(chars, colon + 3, U" นาที") || common::starts_with(chars, colon + 3, U"นาที"));
    if (minutes_word) {
        const auto plain = [&](size_t from, size_t to) {
            return std::to_string(std::stoi(ascii_digits(chars, from, to)));
        };
        const size_t end = colon + 3 + (chars[colon + 3] == ' ' ? 5 : 4);
        return std::make_pair(end, said(plain(start, colon), plain(colon + 1, colon + 3)));
    }
    // So are they after the word of a length and a blank, glued to the word before (เพลงยาว 4:32).
    const std::u32string_view head = chars.substr(0, start > 0 && chars[start - 1] == U' ' ? start - 1 : 0);
    if (const std::optional<common::TimedRace> length = head.size() >= 3 && head.substr(head.size() - 3) == U"ยาว"
                                                            ? common::minutes_seconds_race(chars, start)
                                                            : std::nullopt;
        length && length->minutes != "0") {
        return std::make_pair(length->end, said(length->minutes, length->seconds));
    }
    const std::optional<common::RaceTime> race = common::race_time(chars, start);
    if (!race || race->pace) {
        return std::nullopt;
    }
    // The minutes' word after it is said once (52:14 นาที).
    size_t end = race->end;
    for (const std::u32string_view word : {U" นาที", U"นาที"}) {
        if (common::starts_with(chars, end, word)) {
            end += word.size();
            break;
        }
    }
    return std::make_pair(end, said(race->minutes, race->seconds));
}

// A season and an episode written short, S01E05: ซีซั่นหนึ่งตอนที่ห้า. Thai words may stand
// glued on either side. Where they end and their words.
std::optional<std::pair<size_t, std::string>> season_episode(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::season_episode_shape(chars, start);
    if ((start > 0 && (common::is_ascii_letter(chars[start - 1]) || is_digit(chars[start - 1]))) || !shape ||
        common::is_ascii_letter(common::char_at(chars, shape->end)) || is_digit(common::char_at(chars, shape->end))) {
        return std::nullopt;
    }
    const std::optional<std::string> season = number::cardinal(shape->first);
    const std::optional<std::string> episode = number::cardinal(shape->second);
    if (!season || !episode) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, "ซีซั่น" + *season + "ตอนที่" + *episode);
}

// A rating with a decimal below its scale of up to three digits, 4.5/5: สี่จุดห้าเต็มห้า.
// Where it ends and its words.
std::optional<std::pair<size_t, std::string>> rating(std::u32string_view chars, size_t start) {
    const std::optional<common::Rating> shape = common::rating_shape(chars, start);
    const char32_t after = shape ? common::char_at(chars, shape->end) : 0;
    if (!shape || common::is_ascii_letter(after) || is_digit(after) || after == '/' ||
        (after == '.' && is_digit(common::char_at(chars, shape->end + 1)))) {
        return std::nullopt;
    }
    const std::optional<std::string> numerator = decimal::positive(shape->whole + "." + shape->fraction);
    const std::optional<std::string> out_of = numerator ? number::cardinal(shape->scale) : std::nullopt;
    if (!out_of) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, *numerator + "เต็ม" + *out_of);
}

// Books of the Bible most cited by chapter and verse.
constexpr std::u32string_view BOOKS[] = {
    U"ปฐมกาล", U"อพยพ",  U"เลวีนิติ", U"กันดารวิถี", U"เฉลยธรรมบัญญัติ", U"โยชูวา",  U"สดุดี",   U"สุภาษิต",
    U"ปัญญาจารย์", U"อิสยาห์", U"เยเรมีย์", U"เอเสเคียล", U"ดาเนียล",         U"มัทธิว",  U"มาระโก", U"ลูกา",
    U"ยอห์น",  U"กิจการ", U"โรม",     U"โครินธ์",   U"กาลาเทีย",        U"เอเฟซัส", U"ฟีลิปปี", U"โคโลสี",
    U"เธสะโลนิกา", U"ทิโมธี", U"ฮีบรู",    U"ยากอบ",    U"เปโตร",           U"วิวรณ์"};

// Chapter and verse after a book's name, or verses joined by a dash: ยอห์น 3:16 is
// บทที่สามข้อสิบหก, no clock time, and 3:16-18 บทที่สามข้อสิบหกถึงสิบแปด.
std::optional<std::string> verse(std::string_view span) {
    const size_t colon = span.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view verses = span.substr(colon + 1);
    const size_t dash = verses.find('-');
    const std::optional<std::string> chapter = number::counted(span.substr(0, colon));
    std::optional<std::string> line = chapter ? number::counted(verses.substr(0, dash)) : std::nullopt;
    if (line && dash != std::string_view::npos) {
        const std::optional<std::string> last = number::counted(verses.substr(dash + 1));
        line = last ? std::optional<std::string>(*line + "ถึง" + *last) : std::nullopt;
    }
    return line ? std::optional<std::string>("บทที่" + *chapter + "ข้อ" + *line) : std::nullopt;
}

// The longest clock time, "12:30:45 A.M.", and a range of two with blanks around the dash.
constexpr size_t MAX_CLOCK = 13;
constexpr size_t MAX_CLOCK_RANGE = 2 * MAX_CLOCK + 3;

// Clock times and their ranges; true when one was proposed.
bool clocks(std::string_view span, std::vector<lattice::Candidate> & out, size_t end) {
    bool any = false;
    if (const std::optional<int64_t> cost = time::clock_cost(span)) {
        push_empty(out, end, CLOCK_BASE + *cost, TIME);
        any = true;
    }
    each_split(span, true, [&](std::string_view left, std::string_view right) {
        if (time::clock_cost(time::range_left(left, right)) && time::clock_cost(right)) {
            push_empty(out, end, CLOCK_BASE + time::RANGE_COST, TIME);
            any = true;
        }
    });
    return any;
}

void money_readings(std::string_view span, std::vector<lattice::Candidate> & out, size_t end) {
    if (money::simple_parts(span)) {
        push_empty(out, end, MONEY_SIMPLE, MONEY);
        return;
    }
    constexpr int64_t BASE = 1050000;
    for (const Reading & r : money::positive(span)) {
        push(out, end, r.weight + 1080000 + BASE, MONEY, r.words);
    }
    for (const std::string_view sign : {std::string_view("-"), std::string_view("\u2212")}) {
        if (starts_with(span, sign)) {
            for (const Reading & r : money::positive(span.substr(sign.size()))) {
                push(out, end, r.weight + 1070000 + BASE, MONEY, "ลบ" + r.words);
            }
        }
    }
    if (starts_with(span, "=")) {
        for (const Reading & r : money::positive(drop_leading_blank(span.substr(1)))) {
            push(out, end, r.weight + 1070000 + BASE, MONEY, "เท่ากับ" + r.words);
        }
    }
    const std::pair<std::string_view, std::string_view> per_unit[] = {
        {"/h", "ต่อชั่วโมง"},
        {"/hr", "ต่อชั่วโมง"},
        {"/kg", "ต่อกิโลกรัม"},
        {"/m", "ต่อเมตร"},
        {"/month", "ต่อเดือน"},
        {"/year", "ต่อปี"},
        {"/day", "ต่อวัน"},
        {"/night", "ต่อคืน"},
        {"/คืน", "ต่อคืน"},
        {"/เดือน", "ต่อเดือน"},
        {"/ปี", "ต่อปี"},
        {"/วัน", "ต่อวัน"},
        {"/คน", "ต่อคน"},
        {"/ชิ้น", "ต่อชิ้น"},
        {"/กก.", "ต่อกิโลกรัม"},
        {"/ตร.ม.", "ต่อตารางเมตร"},
        {"/ตร.ม./เดือน", "ต่อตารางเมตรต่อเดือน"},
        {"/ชม.", "ต่อชั่วโมง"},
        {"/min", "ต่อนาที"},
        {"/นาที", "ต่อนาที"},
        {"/ชั่วโมง", "ต่อชั่วโมง"},
        {"/km", "ต่อกิโลเมตร"},
        {"/กม.", "ต่อกิโลเมตร"},
        {"/ลิตร", "ต่อลิตร"},
        {"/ครั้ง", "ต่อครั้ง"},
        {"/ท่าน", "ต่อท่าน"},
        {"/เทอม", "ต่อเทอม"},
        {"/ภาคเรียน", "ต่อภาคเรียน"},
        {"/หน่วย", "ต่อหน่วย"},
        {"/สัปดาห์", "ต่อสัปดาห์"},
        {"/ห้อง", "ต่อห้อง"},
        {"/ชุด", "ต่อชุด"},
        {"/กล่อง", "ต่อกล่อง"},
        {"/ขวด", "ต่อขวด"},
        {"/แก้ว", "ต่อแก้ว"},
        {"/ใบ", "ต่อใบ"},
        {"/ตัว", "ต่อตัว"},
        {"/คัน", "ต่อคัน"},
        {"/เที่ยว", "ต่อเที่ยว"},
        {"/ไร่", "ต่อไร่"},
        {"/ตร.ว.", "ต่อตารางวา"},
        {"/กิโลกรัม", "ต่อกิโลกรัม"},
        {"/กิโล", "ต่อกิโล"},
        {"/ดอลลาร์", "ต่อดอลลาร์"},
        {"/USD", "ต่อดอลลาร์สหรัฐ"},
        {"/kWh", "ต่อกิโลวัตต์ชั่วโมง"},
        {"/m²", "ต่อตารางเมตร"},
        {"/หุ้น", "ต่อหุ้น"},
    };
    // The amounts of `text` before a unit they are paid for (1,500 บาท/คืน), with the unit's words;
    // a minus is said (-0.0600 บาท/หน่วย).
    const auto per_unit_amounts = [&](std::string_view text) {
        Readings readings;
        const bool minus =
            starts_with(text, "-") && text.size() > 1 && common::is_ascii_digit(static_cast<unsigned char>(text[1]));
        for (const auto & unit : per_unit) {
            if (ends_with(text, unit.first)) {
                const std::string_view amount =
                    text.substr(minus ? 1 : 0, text.size() - unit.first.size() - (minus ? 1 : 0));
                for (const Reading & r : money::positive(amount)) {
                    readings.push_back({(minus ? "ลบ" : "") + r.words + std::string(unit.second), r.weight});
                }
            }
        }
        return readings;
    };
    for (const Reading & r : per_unit_amounts(span)) {
        push(out, end, r.weight + 1060000 + BASE, MONEY, r.words);
    }
    each_split(span, true, [&](std::string_view left, std::string_view right) {
        for (const auto & symbol : {std::make_pair(std::string_view("$"), std::string_view("ดอลลาร์")),
                                    std::make_pair(std::string_view("฿"), std::string_view("บาท"))}) {
            if (starts_with(left, symbol.first) && starts_with(right, symbol.first)) {
                const std::optional<std::string> a = number::counted(left.substr(symbol.first.size()));
                const std::optional<std::string> b = number::counted(right.substr(symbol.first.size()));
                if (a && b) {
                    push(out, end, 1050000 + BASE, MONEY, *a + "ถึง" + *b + std::string(symbol.second));
                }
            }
        }
        // The currency written once, after the second amount or before the first: 10-20 บาท and
        // ฿1,000-2,000 read "to" between the numbers, and the currency at the end.
        size_t first_end = 0;
        if (!right.empty() && number::digit_value(text::next_char(right, first_end)) >= 0) {
            if (const std::optional<std::string> a = number::counted(left)) {
                for (const Readings & amounts : {money::positive(right), per_unit_amounts(right)}) {
                    for (const Reading & b : amounts) {
                        push(out, end, b.weight + 1050000 + BASE, MONEY, *a + "ถึง" + b.words);
                    }
                }
            }
        }
        const size_t digit = left.find_first_of("0123456789");
        if (digit != 0 && digit != std::string_view::npos) {
            const std::optional<std::string> a = number::counted(left.substr(digit));
            const std::optional<std::string> b = a ? number::counted(right) : std::nullopt;
            if (b) {
                for (const Reading & r : money::positive(std::string(left.substr(0, digit)) + std::string(right))) {
                    push(out, end, r.weight + 1050000 + BASE, MONEY, *a + "ถึง" + r.words);
                }
            }
        }
        const Readings lefts = money::positive(left);
        const Readings rights = lefts.empty() ? Readings() : money::positive(right);
        for (const Reading & a : lefts) {
            for (const Reading & b : rights) {
                push(out, end, a.weight + b.weight + 1050000 + BASE, MONEY, a.words + "ถึง" + b.words);
            }
        }
    });
}

// `chars` and `end`: the text and the span's end, for what follows a unit after a scale word.
void measures(std::string_view span, const Flags & flags, std::vector<lattice::Candidate> & out,
              std::u32string_view chars, size_t end) {
    // A plus sign before a measure is said (+2.5%).
    if (starts_with(span, "+") && span.size() > 1 && common::is_ascii_digit(static_cast<unsigned char>(span[1])) &&
        measure::unit(span.substr(1))) {
        for (const Reading & r : measure::parse(span.substr(1))) {
            push(out, end, r.weight + 1060000, MEASURE, "บวก" + r.words);
        }
        return;
    }
    // After the word of a discount its minus is not read: ลด -30% ลดสามสิบเปอร์เซ็นต์.
    std::string_view discounted = span;
    if (flags.discount && ends_with(span, "%") && common::strip_minus(discounted)) {
        for (const Reading & r : measure::parse(discounted)) {
            push(out, end, r.weight + 1060000, MEASURE, r.words);
        }
        return;
    }
    const bool approx = flags.approx;
    if (!(approx || flags.number_start || flags.vulgar) || (!approx && flags.measure_dead)) {
        return;
    }
    const auto found = measure::unit(span);
    // A unit of one letter that a digit follows starts a code ("ICD-10 J06.9", "A380"), no unit; an
    // hour's "h" keeps its minutes ("14h30").
    const auto letter = [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)); };
    if (found && letter(span.back()) && (span.size() < 2 || !letter(span[span.size() - 2])) && span.back() != 'h' &&
        is_digit(common::char_at(chars, end))) {
        return;
    }
    if (flags.item && found && found->second == "กรัม" && ends_with(span, "ก.")) {
        return;
    }
    // After a scale word a unit ends a word: a full stop or no Thai letter follows it, and no
    // short form goes on (2 ล้าน มากกว่า, 2 ล้าน ม.ค.).
    if (found && measure::scale_start(found->first)) {
        const char32_t next = common::char_at(chars, end);
        const char32_t then = common::char_at(chars, end + 1);
        if ((is_thai_letter(next) && (!ends_with(span, ".") || then == U'.')) ||
            (next == U'.' && is_thai_letter(then))) {
            return;
        }
    }
    // Without a range or a sign word the part before the unit is all number.
    if (!approx && flags.range_marks == 0 && found &&
        measure::scale_start(found->first).value_or(found->first.size()) > flags.word_from) {
        return;
    }
    if (found && number::number(found->first)) {
        push_empty(out, end, MEASURE_SINGLE, MEASURE);
        return;
    }
    if (found || approx) {
        for (const Reading & r : measure::parse(span)) {
            push(out, end, r.weight + 1060000, MEASURE, r.words);
        }
    }
}

// Counts a range mark at index `at` > 0 of the span (`span` ends with it) and finds when no
// measure can follow. A measure's number part holds no range mark after its first code point
// (numbers, decimals and fractions take only a leading minus, and no unit key holds one),
// so once the span has such a mark it reads only as a range split at its first mark: the
// side before it must read as an amount or a single measure, and the side after it may hold
// a further mark only as its first code point. Spans opened by a sign ("~", "≥") read otherwise.
void track_range_mark(std::u32string_view chars, size_t at_char, size_t at, std::string_view span, Flags & flags) {
    if (flags.range_marks == 0) {
        flags.right_start = at + 1 + (at_char + 1 < chars.size() && chars[at_char + 1] == U' ' ? 1 : 0);
        const std::string_view left = drop_trailing_blank(span.substr(0, span.size() - utf8_bytes(chars[at_char])));
        flags.measure_dead = flags.measure_dead ||
                             !(decimal::decimal(left) || number::number(left) || measure::single(left));
    } else if (at > flags.right_start) {
        flags.measure_dead = true;
    }
    ++flags.range_marks;
}

// Whether "เลขที่" ends right before `position`, or before a blank there.
bool after_word(std::u32string_view chars, size_t position, std::u32string_view word) {
    size_t at = position;
    if (at > 0 && chars[at - 1] == U' ') {
        --at;
    }
    return at >= word.size() && chars.substr(at - word.size(), word.size()) == word;
}

// Whether a flight's airline code, two capitals or a capital and a digit, ends at `position`
// or before a blank there, after เที่ยวบิน or เที่ยวบินที่ (เที่ยวบิน TG102): its number is read
// digit by digit.
bool after_flight_code(std::u32string_view chars, size_t position) {
    const size_t at = position - (position > 0 && chars[position - 1] == U' ' ? 1 : 0);
    const auto code_char = [&](size_t i) {
        return (chars[i] >= U'A' && chars[i] <= U'Z') || common::is_ascii_digit(chars[i]);
    };
    if (at < 2 || !code_char(at - 2) || !code_char(at - 1) ||
        (common::is_ascii_digit(chars[at - 2]) && common::is_ascii_digit(chars[at - 1]))) {
        return false;
    }
    return after_word(chars, at - 2, U"เที่ยวบิน") || after_word(chars, at - 2, U"เที่ยวบินที่");
}

// Whether the word before a blank at `position` holds แพ้ and the side it lost to
// ("แพ้ญี่ปุ่น 0-2"), at most 32 characters back.
bool lost_to_before(std::u32string_view chars, size_t position) {
    if (position < 2 || chars[position - 1] != U' ') {
        return false;
    }
    const size_t end = position - 1;
    size_t start = end;
    while (start > 0 && end - start < 32 && chars[start - 1] != U' ') {
        --start;
    }
    return chars.substr(start, end - start).find(U"แพ้") != std::u32string_view::npos;
}

// Whether a province's name and a blank end at `position`, where an address puts its postal
// code ("จ.นนทบุรี 11120", "จังหวัดเชียงใหม่ 50200", "กรุงเทพฯ 10110"), and no Thai word
// follows the five digits there, as a count's would ("จ.นนทบุรี 12000 ราย"), but a word for calling
// ("จ.นนทบุรี 11120 โทร. 02 123 4567").
bool after_province(std::u32string_view chars, size_t position) {
    const size_t after = position + 5 < chars.size() && chars[position + 5] == U' ' ? position + 6 : position + 5;
    if (position < 2 || chars[position - 1] != U' ' ||
        (after < chars.size() && is_thai_letter(chars[after]) && !common::starts_with(chars, after, U"โทร"))) {
        return false;
    }
    size_t word = position - 1;
    while (word > 0 && position - word < 32 && chars[word - 1] != U' ') {
        --word;
    }
    const std::u32string_view name = chars.substr(word, position - 1 - word);
    return name.substr(0, 2) == U"จ." || name.substr(0, 7) == U"จังหวัด" || name == U"กรุงเทพฯ" ||
           name == U"กรุงเทพมหานคร" || name == U"กทม.";
}

// The words for calling before a number.
constexpr std::u32string_view CALL_WORDS[] = {U"โทร", U"โทร.", U"โทรศัพท์", U"สายด่วน"};

// Whether what a call counts follows `end`, after one blank if any: โทร 1000 นาที counts minutes,
// no hotline.
bool call_count_after(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view COUNTED[] = {U"นาที", U"ครั้ง", U"ชั่วโมง", U"ชม.", U"บาท"};
    const size_t at = common::char_at(chars, end) == U' ' ? end + 1 : end;
    return std::any_of(std::begin(COUNTED), std::end(COUNTED),
                       [&](std::u32string_view word) { return common::starts_with(chars, at, word); });
}

// The words written onto ห้อง before a room's number.
constexpr std::u32string_view ROOM_WORDS[] = {U"ที่", U"ใน", U"เลข", U"เบอร์"};

// The names of a bar code, whose digits are read one by one.
constexpr std::u32string_view BAR_CODE_WORDS[] = {U"EAN", U"EAN:", U"GTIN", U"GTIN:", U"UPC", U"UPC:"};

// A house's or a document's number after เลขที่, or a floor over the floors after ชั้น (ชั้น 4/9).
bool after_number_word(std::u32string_view chars, size_t position) {
    return after_word(chars, position, U"เลขที่") || after_word(chars, position, U"ชั้น");
}

// A whole score over its scale beside คะแนน or ดาว, 8/10 คะแนน or คะแนน 92/100, or after an
// exam's คะแนนสอบ or ผลสอบ: แปดเต็มสิบ, no fraction. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> score(std::u32string_view chars, size_t start) {
    const size_t slash = common::digit_run_end(chars, start);
    const size_t end = common::char_at(chars, slash) == '/' ? common::digit_run_end(chars, slash + 1) : slash;
    if (slash == start || slash - start > 3 || end == slash || end - slash > 4 ||
        is_digit(common::char_at(chars, end)) || common::char_at(chars, end) == '/') {
        return std::nullopt;
    }
    const size_t word = end + (common::char_at(chars, end) == ' ' ? 1 : 0);
    const bool beside = after_word(chars, start, U"คะแนน") || after_word(chars, start, U"คะแนนสอบ") ||
                        after_word(chars, start, U"ผลสอบ") || common::starts_with(chars, word, U"คะแนน") ||
                        common::starts_with(chars, word, U"ดาว");
    const std::optional<std::string> points =
        beside ? number::cardinal(text::encode_utf8(chars.substr(start, slash - start))) : std::nullopt;
    const std::optional<std::string> out_of =
        points ? number::cardinal(text::encode_utf8(chars.substr(slash + 1, end - slash - 1))) : std::nullopt;
    if (!out_of) {
        return std::nullopt;
    }
    return std::make_pair(end, *points + "เต็ม" + *out_of);
}

// The days of the week, each also after วัน.
constexpr std::u32string_view WEEKDAYS[] = {U"จันทร์", U"อังคาร", U"พุธ", U"พฤหัสบดี", U"พฤหัส", U"ศุกร์", U"เสาร์", U"อาทิตย์"};

// Whether a day of the week and ที่ end at `position`, or before a blank there (วันจันทร์ที่ 5/3/67).
bool after_weekday_thi(std::u32string_view chars, size_t position) {
    if (!after_word(chars, position, U"ที่")) {
        return false;
    }
    const size_t at = position - (chars[position - 1] == U' ' ? 1 : 0) - 3;
    return std::any_of(std::begin(WEEKDAYS), std::end(WEEKDAYS),
                       [&](std::u32string_view day) { return after_word(chars, at, day); });
}

// A dash between two days of the week, จันทร์–ศุกร์ or วันจันทร์ - วันศุกร์: ถึง.
bool weekday_dash(std::u32string_view chars, size_t position) {
    const char32_t c = chars[position];
    if (c != U'-' && c != 0x2013) {
        return false;
    }
    size_t next = position + 1 + (common::char_at(chars, position + 1) == ' ' ? 1 : 0);
    if (common::starts_with(chars, next, U"วัน")) {
        next += std::u32string_view(U"วัน").size();
    }
    const auto is_day = [&](std::u32string_view day) {
        return after_word(chars, position, day) && std::any_of(std::begin(WEEKDAYS), std::end(WEEKDAYS), [&](auto d) {
                   return common::starts_with(chars, next, d);
               });
    };
    return std::any_of(std::begin(WEEKDAYS), std::end(WEEKDAYS), is_day);
}

// A dash between two dates, the first ending in its month's name or abbreviation and a year
// or none and the second opening with its day, 1 ม.ค. - 31 มี.ค. and 1 ม.ค. 2568 - 31 ธ.ค. 2568: ถึง.
bool date_dash(std::u32string_view chars, size_t position) {
    static const std::vector<std::u32string> names = [] {
        std::vector<std::u32string> all;
        for (const auto & [full, abbreviation] : date::months()) {
            all.push_back(text::decode_utf8(full));
            all.push_back(text::decode_utf8(abbreviation) + U".");
        }
        return all;
    }();
    const char32_t c = chars[position];
    const size_t next = position + 1 + (common::char_at(chars, position + 1) == ' ' ? 1 : 0);
    const size_t year_end = position > 0 && chars[position - 1] == ' ' ? position - 1 : position;
    size_t year = year_end;
    while (year > 0 && year_end - year < 4 && is_digit(chars[year - 1])) {
        --year;
    }
    const size_t month_end = (year_end - year == 2 || year_end - year == 4) && year > 0 && chars[year - 1] == ' ' &&
                                     (year == 1 || !is_digit(chars[year - 2]))
                                 ? year
                                 : position;
    return (c == U'-' || c == 0x2013) && is_digit(common::char_at(chars, next)) &&
           std::any_of(names.begin(), names.end(),
                       [&](const std::u32string & name) { return after_word(chars, month_end, name); });
}

// The month whose name, or abbreviation and its dot, start at `position`, and where they end.
std::optional<std::pair<size_t, std::string>> month_form(std::u32string_view chars, size_t position) {
    for (const auto & [full, abbreviation] : date::months()) {
        for (const std::u32string & form : {text::decode_utf8(full), text::decode_utf8(abbreviation) + U"."}) {
            if (common::starts_with(chars, position, form)) {
                return std::make_pair(position + form.size(), full);
            }
        }
    }
    return std::nullopt;
}

// A month's name or abbreviation, or two joined by a dash, before a year with no day before
// it, ต.ค. 2566: ตุลาคม and, past the blank written, the year (ม.ค.-มี.ค. 2567 มกราคมถึงมีนาคม).
// Where it ends and its words.
std::optional<std::pair<size_t, std::string>> month_year(std::u32string_view chars, size_t position) {
    if (position > 0 && (chars[position - 1] == U'.' || is_digit(chars[position - 1]) ||
                         (chars[position - 1] == ' ' && position > 1 && is_digit(chars[position - 2])))) {
        return std::nullopt;
    }
    std::optional<std::pair<size_t, std::string>> month = month_form(chars, position);
    if (!month) {
        return std::nullopt;
    }
    size_t dash = month->first + (common::char_at(chars, month->first) == ' ' ? 1 : 0);
    if (is_range_mark(common::char_at(chars, dash))) {
        const size_t next = dash + (common::char_at(chars, dash + 1) == ' ' ? 2 : 1);
        if (const std::optional<std::pair<size_t, std::string>> last = month_form(chars, next)) {
            month = std::make_pair(last->first, month->second + "ถึง" + last->second);
        }
    }
    const size_t blank = month->first;
    const size_t year = blank + (common::char_at(chars, blank) == ' ' ? 1 : 0);
    size_t end = year;
    while (end < chars.size() && is_digit(chars[end])) {
        ++end;
    }
    const char32_t after = common::char_at(chars, end);
    if ((end - year != 2 && end - year != 4) ||
        (std::u32string_view(U".,:/-").find(after) != std::u32string_view::npos &&
         is_digit(common::char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    const std::optional<std::string> words = number::counted(text::encode_utf8(chars.substr(year, end - year)));
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(end, month->second + (year > blank ? " " : "") + *words);
}

// A plus sign before a number after a blank or a word, +4 องศา: บวก. A number that goes on
// past a blank or a dash with digits (+66 81 234 5678) is a telephone number's.
bool plus_sign(std::u32string_view chars, size_t position) {
    if (chars[position] != U'+' ||
        (position > 0 && (is_digit(chars[position - 1]) || common::is_ascii_letter(chars[position - 1])))) {
        return false;
    }
    size_t end = position + 1;
    while (end < chars.size() && (is_digit(chars[end]) || chars[end] == '.' || chars[end] == ',')) {
        ++end;
    }
    const char32_t after = common::char_at(chars, end);
    return end > position + 1 && !((after == ' ' || after == '-') && is_digit(common::char_at(chars, end + 1)));
}

// After a seat's, a gate's, a room's, a hall's, a table's, a building's, a floor's, a house's, a bus line's,
// a size's or an exit's word a
// capital closes the number: ที่นั่ง 23A is ยี่สิบสามA, รถเมล์สาย 12A สิบสองA, no ampere, ทางออก 23B
// ยี่สิบสามB, no billion. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> numbered_letter(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view WORDS[] = {U"ที่นั่ง",    U"ประตู",  U"ทางวิ่ง",    U"ห้อง",   U"แถว",  U"ชั้น",
                                                    U"ซอย",    U"เลขที่",  U"สาย",      U"รถเมล์", U"ไซซ์",  U"ไซส์",
                                                    U"ทางออก", U"บอลรูม", U"ห้องประชุม", U"โต๊ะ",   U"อาคาร"};
    size_t end = start;
    while (end < chars.size() && end - start < 5 && chars[end] >= '0' && chars[end] <= '9') {
        ++end;
    }
    const char32_t letter = common::char_at(chars, end);
    const char32_t after = common::char_at(chars, end + 1);
    const bool named = std::any_of(std::begin(WORDS), std::end(WORDS),
                                   [&](std::u32string_view w) { return after_word(chars, start, w); });
    if (!named || end == start || end - start > 4 || letter < 'A' || letter > 'Z' || common::is_ascii_letter(after) ||
        is_digit(after)) {
        return std::nullopt;
    }
    return std::make_pair(end + 1, *number::cardinal(text::encode_utf8(chars.substr(start, end - start))) +
                                       std::string(1, static_cast<char>(letter)));
}

// A quarter or a half of a year after a slash, Q1/2026, H2/2025 or ไตรมาส 1/2026: ไตรมาสหนึ่งปี
// สองพันยี่สิบหก, ครึ่งปีหลังของปี..., no fraction; after ไตรมาส a year of the Buddhist era
// keeps its ทับ. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> quarter(std::u32string_view chars, size_t start) {
    const bool after_quarter = is_digit(common::char_at(chars, start)) && after_word(chars, start, U"ไตรมาส");
    const size_t end = start + (after_quarter ? 6 : 7);
    const char32_t after = common::char_at(chars, end);
    if (end > chars.size() || common::is_ascii_letter(after) || is_digit(after) || after == U'/') {
        return std::nullopt;
    }
    const std::string written = (after_quarter ? "Q" : "") + text::encode_utf8(chars.substr(start, end - start));
    const std::optional<common::Quarter> part = common::quarter(written);
    if (!part || (after_quarter && common::starts_with(part->year, "25"))) {
        return std::nullopt;
    }
    const std::string year = *number::cardinal(part->year);
    if (part->letter == "H") {
        return std::make_pair(end, (part->part == "1" ? "ครึ่งปีแรกของปี" : "ครึ่งปีหลังของปี") + year);
    }
    return std::make_pair(end, (after_quarter ? "" : "ไตรมาส") + *number::cardinal(part->part) + "ปี" + year);
}

// A part of a house's or a document's number: one of three digits or more led by zero digit by
// digit (0153 ศูนย์หนึ่งห้าสาม), another as a number.
std::optional<std::string> slash_part(std::string_view part) {
    return part.size() > 2 && part[0] == '0' ? number::digit_words(part) : number::cardinal(part);
}

// Two numbers joined by a slash read with "ทับ" when they are no fraction: the parts of a
// house or document number after "เลขที่" (123/45), a number over a year of the Buddhist era
// (3/2566), and a numerator above its denominator (99/1).
std::optional<std::string> slash_number(std::string_view span, bool numbered) {
    const size_t slash = span.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view left = span.substr(0, slash);
    const std::string_view right = span.substr(slash + 1);
    if (left.empty() || right.empty() || !common::all_ascii_digits(left) || !common::all_ascii_digits(right) ||
        left[0] == '0' || left.size() > 6 || right.size() > 6) {
        return std::nullopt;
    }
    const bool era_year = right.size() == 4 && common::starts_with(right, "25");
    const bool improper = std::stoi(std::string(left)) > std::stoi(std::string(right));
    // Two years of a season are no fraction either (2023/2024).
    if (!numbered && !era_year && !improper && !common::is_season(span)) {
        return std::nullopt;
    }
    const std::optional<std::string> a = number::cardinal(left);
    const std::optional<std::string> b = slash_part(right);
    if (!a || !b) {
        return std::nullopt;
    }
    return *a + "ทับ" + *b;
}

// A range from a vulgar fraction to a whole number, as a dose is given (½-1 เม็ด, ½ - 1 เม็ด):
// where it ends and its words, เศษหนึ่งส่วนสองถึงหนึ่ง.
std::optional<std::pair<size_t, std::string>> fraction_range(std::u32string_view chars, size_t start) {
    if (!is_vulgar(chars[start])) {
        return std::nullopt;
    }
    size_t at = start + 1 + (common::char_at(chars, start + 1) == U' ' ? 1 : 0);
    if (!is_range_mark(common::char_at(chars, at))) {
        return std::nullopt;
    }
    at += 1 + (common::char_at(chars, at + 1) == U' ' ? 1 : 0);
    const size_t end = common::digit_run_end(chars, at);
    const char32_t after = common::char_at(chars, end);
    if (end == at || end - at > 2 || chars[at] == U'0' || after == U'.' || after == U'/' || is_digit(after) ||
        is_vulgar(after)) {
        return std::nullopt;
    }
    std::string glyph;
    text::append_utf8(glyph, chars[start]);
    const std::optional<std::string> from = fraction::fraction(glyph);
    const std::optional<std::string> to = number::cardinal(text::encode_utf8(chars.substr(at, end - at)));
    if (!from || !to) {
        return std::nullopt;
    }
    return std::make_pair(end, *from + "ถึง" + *to);
}

// Whether a decimal's point or a unit written in Latin letters or signs stands at `end` or
// after a blank there (ที่ 2.5 ล้านบาท, ที่ 37 °C): the number is a quantity's, no rank.
bool quantity_at(std::u32string_view chars, size_t end) {
    const size_t at = common::char_at(chars, end) == U' ' ? end + 1 : end;
    const char32_t c = common::char_at(chars, at);
    if ((c == U'.' || c == U',') && is_digit(common::char_at(chars, at + 1))) {
        return true;
    }
    if (c == 0 || is_thai_letter(c)) {
        return false;
    }
    static const std::vector<std::u32string> UNITS = [] {
        std::vector<std::u32string> keys;
        for (const std::string & key : measure::keys()) {
            std::u32string decoded = text::decode_utf8(key);
            if (!decoded.empty() && !is_thai_letter(decoded[0])) {
                keys.push_back(std::move(decoded));
            }
        }
        return keys;
    }();
    return std::any_of(UNITS.begin(), UNITS.end(), [&](const std::u32string & key) {
        return key[0] == c && common::starts_with(chars, at, key) &&
               !common::is_ascii_letter(common::char_at(chars, at + key.size()));
    });
}

// `next`: the code point after the span (0 at the end). After a digit the span's number goes
// on ("ที่ 29" holds no "ที่ 2"), and after a range mark so do its parts (ยา 1-0-1).
// `quantity_next`: a decimal's point or a unit follows, so ที่ before the number is no rank's.
// `after_letter`: a Latin letter is glued before the span, so a dash in it is a code's (P3-117).
void numerals(std::string_view span, const Flags & flags, std::vector<lattice::Candidate> & out, size_t end,
              char32_t next, bool quantity_next, bool after_letter) {
    const bool digit_next = is_digit(next);
    if ((flags.number_start || flags.vulgar) && (flags.vulgar || flags.slash) && flags.fraction_shape) {
        if (const std::optional<std::string> words = fraction::fraction(span)) {
            push(out, end, 1080000, FRACTION, *words);
        }
        const std::optional<std::string> slashed =
            flags.digit_start ? slash_number(span, flags.numbered) : std::nullopt;
        if (slashed) {
            push(out, end, 1070000, FRACTION, *slashed);
        }
        // A month led by a zero and a year, 05/2564, is a date: its month's name and the year
        // (คำสั่งที่ 12/2564 is an order's number); so is 10 to 12 before a year of the common
        // era, 12/2027, which is no fraction.
        const size_t slash = span.find('/');
        const std::u32string month_digits = text::decode_utf8(span.substr(0, std::min(slash, span.size())));
        const bool late_month = month_digits.size() == 2 && month_digits[0] == U'1' && U'0' <= month_digits[1] &&
                                month_digits[1] <= U'2' && span.size() == slash + 5 && span.compare(slash + 1, 2, "25") != 0;
        if (flags.digit_start && !flags.numbered && slash != std::string_view::npos && month_digits.size() == 2 &&
            (month_digits[0] == U'0' || month_digits[0] == U'๐' || late_month)) {
            const std::optional<std::string> month = date::month_num(span.substr(0, slash));
            const std::optional<std::string> year = month ? date::four(span.substr(slash + 1)) : std::nullopt;
            if (year) {
                push(out, end, 1060000, DATE, *month + " " + *year);
            }
        }
    }
    // A house or document number of three parts or more after เลขที่ (12/3/45): each part, ทับ between.
    if (flags.digit_start && flags.numbered && std::count(span.begin(), span.end(), '/') >= 2 && !digit_next) {
        std::string words;
        bool whole = true;
        for (const std::string_view part : common::split(span, '/')) {
            const std::optional<std::string> n =
                !part.empty() && common::all_ascii_digits(part) && part.size() <= 6 ? slash_part(part) : std::nullopt;
            whole = whole && n;
            if (n) {
                words += (words.empty() ? "" : "ทับ") + *n;
            }
        }
        if (whole) {
            push(out, end, 1070000, FRACTION, words);
        }
    }
    if (flags.number_start && flags.dot && flags.decimal_shape) {
        if (decimal::decimal(span)) {
            push_empty(out, end, DECIMAL_WEIGHT, DECIMAL);
        }
    }
    // Both sides of a range are plain numbers or decimals: a second mark leaves no side readable.
    if (flags.digit_start && flags.range_marks == 1 && !after_letter) {
        each_split(span, false, [&](std::string_view left, std::string_view right) {
            if (left.empty() || right.empty()) {
                return;
            }
            const std::optional<std::string> a = decimal::positive(left);
            const std::optional<std::string> b = a ? decimal::positive(right) : std::nullopt;
            const bool scored = common::is_score(left, right) || (flags.lost && common::is_score(right, left));
            const std::string_view joiner = scored ? "ต่อ" : "ถึง";
            if (a && b) {
                push(out, end, 2130000, DECIMAL, *a + std::string(joiner) + *b);
            }
            // A side of a score or a range may be nil (3-0, 0-2 ปี).
            const auto side = [&](std::string_view n) {
                return starts_nonzero_number(n) || (n == "0" && !flags.joined && !is_range_mark(next));
            };
            if (side(left) && side(right)) {
                push(out, end, RANGE_WEIGHT, NUMBER,
                     *number::cardinal(left) + std::string(joiner) + *number::cardinal(right));
            }
        });
    }
    // A range from a fraction, as a dose is given (½-1 เม็ด, 1/2-1 เม็ด): เศษหนึ่งส่วนสองถึงหนึ่ง.
    if ((flags.digit_start || is_vulgar(common::first_char(span))) && (flags.vulgar || flags.slash) &&
        flags.range_marks == 1 && !digit_next) {
        each_split(span, false, [&](std::string_view left, std::string_view right) {
            const std::optional<std::string> a = left.empty() ? std::nullopt : fraction::fraction(left);
            const std::optional<std::string> b = !a || right.empty()            ? std::nullopt
                                                 : starts_nonzero_number(right) ? number::cardinal(right)
                                                                                : fraction::fraction(right);
            if (a && b) {
                push(out, end, RANGE_WEIGHT, NUMBER, *a + "ถึง" + *b);
            }
        });
    }
    if (starts_with(span, "ที่") && !digit_next && !quantity_next) {
        if (const std::optional<std::string> words = number::counted(drop_leading_blank(span.substr(std::string_view("ที่").size())))) {
            push(out, end, 1090000, ORDINAL, "ที่" + *words);
        }
    }
    if (flags.digit_start) {
        for (const std::string_view suffix : {"st", "nd", "rd", "th"}) {
            if (ends_with(span, suffix)) {
                if (const std::optional<std::string> words = number::counted(span.substr(0, span.size() - suffix.size()))) {
                    push(out, end, 1090000, ORDINAL, "ที่" + *words);
                }
            }
        }
    }
}

// Fixed words and abbreviations, with each reading's own weight.
struct Listed {
    std::string_view key;
    std::string_view words;
    int64_t weight;
};

constexpr Listed LISTED_WORDS[] = {
    {"Dr. ", "ดอกเตอร์ ", 50000},
    {"Dr.", "ดอกเตอร์", 50000},
    {"dr. ", "ดอกเตอร์ ", 50000},
    {"dr.", "ดอกเตอร์", 50000},
    {"ดร.", "ดอกเตอร์", 50000},
    {"Mr. ", "นาย ", 50000},
    {"Mr.", "นาย", 50000},
    {"Mrs. ", "นาง ", 50000},
    {"Mrs.", "นาง", 50000},
    {"Miss ", "นางสาว ", 50000},
    {"Prof. ", "ศาสตราจารย์ ", 50000},
    {"Prof.", "ศาสตราจารย์", 50000},
    {"ศ.", "ศาสตราจารย์", 50000},
    {"รศ.", "รองศาสตราจารย์", 50000},
    {"ผศ.", "ผู้ช่วยศาสตราจารย์", 50000},
    {"น.ส.", "นางสาว", 50000},
    {"ต.", "ตำบล", 50000},
    {"อ.", "อำเภอ", 50000},
    {"จ.", "จังหวัด", 50000},
    {"ถ.", "ถนน", 50000},
    {"ซ.", "ซอย", 50000},
    // An era without its year (500 ปีก่อน ค.ศ.).
    {"ค.ศ.", "คริสต์ศักราช", 50000},
    {"พ.ศ.", "พุทธศักราช", 50000},
    // Opening days, Monday to Friday, to Saturday or to Sunday, and the weekend.
    {"จ.-ศ.", "จันทร์ถึงศุกร์", 50000},
    {"จ.-ส.", "จันทร์ถึงเสาร์", 50000},
    {"จ.-อา.", "จันทร์ถึงอาทิตย์", 50000},
    {"ส.-อา.", "เสาร์ถึงอาทิตย์", 50000},
    {"&", "และ", 60000},
    {"∞", "อนันต์", 60000},
    {"≠", "ไม่เท่ากับ", 60000},
    {"π", "พาย", 60000},
    {"etc.", "เป็นต้น", 60000},
    {"ฯลฯ", "เป็นต้น", 60000},
    {"ฯพณฯ", "พะนะท่าน", 60000},
    {"5G", "ห้าจี", 30000},
    {"5g", "ห้าจี", 30000},
    {"4G", "สี่จี", 30000},
    {"4g", "สี่จี", 30000},
    {"3G", "สามจี", 30000},
    {"3g", "สามจี", 30000},
    {"4K", "สี่เค", 30000},
    {"4k", "สี่เค", 30000},
    {"8K", "แปดเค", 30000},
    {"8k", "แปดเค", 30000},
    {"CO2", "CO สอง", 30000},
    {"co2", "co สอง", 30000},
    {"H2O", "H สอง O", 30000},
    {"h2o", "h สอง o", 30000},
    {"CO₂", "CO สอง", 30000},
    {"H₂O", "H สอง O", 30000},
    {"NO₂", "NO สอง", 30000},
    {"SO₂", "SO สอง", 30000},
    {"O₃", "O สาม", 30000},
    {"SpO₂", "SpO สอง", 30000},
    {"O₂", "O สอง", 30000},
    {"H₂", "H สอง", 30000},
    {"VO₂max", "V O สอง max", 30000},
    {"VO2max", "V O สอง max", 30000},
    {"N₂", "N สอง", 30000},
    {"CH₄", "CH สี่", 30000},
    {"NH₃", "NH สาม", 30000},
    {"COVID-19", "COVID สิบเก้า", 30000},
    {"covid-19", "covid สิบเก้า", 30000},
    {"Covid-19", "Covid สิบเก้า", 30000},
    {"A4", "A สี่", 30000},
    {"a4", "a สี่", 30000},
    // Notes with a sharp or a flat.
    {"C#", "C ชาร์ป", 30000},
    {"C♯", "C ชาร์ป", 30000},
    {"D#", "D ชาร์ป", 30000},
    {"D♯", "D ชาร์ป", 30000},
    {"F#", "F ชาร์ป", 30000},
    {"F♯", "F ชาร์ป", 30000},
    {"G#", "G ชาร์ป", 30000},
    {"G♯", "G ชาร์ป", 30000},
    {"A#", "A ชาร์ป", 30000},
    {"A♯", "A ชาร์ป", 30000},
    {"B♭", "B แฟลต", 30000},
    {"E♭", "E แฟลต", 30000},
    {"A♭", "A แฟลต", 30000},
    {"D♭", "D แฟลต", 30000},
    {"G♭", "G แฟลต", 30000},
};

constexpr std::string_view NUMBER_SIGNS[] = {"No. ", "No.", "no. ", "no.", "Nr. ", "Nr.", "#", "№"};

constexpr std::pair<std::string_view, std::string_view> VERSION_PREFIXES[] = {
    {"iOS ", "iOS "}, {"ios ", "ios "}, {"v", "v "}, {"V", "V "}, {"ver ", "เวอร์ชัน "}, {"Ver ", "เวอร์ชัน "},
};

constexpr int64_t WHITELIST_BASE = 1010000;
constexpr int64_t VERSION_WEIGHT = 10000;
// The most digits of a version's part after its first, as a build's number (10.0.19045).
constexpr size_t MAX_VERSION_PART = 5;
// The longest span the whitelist family reads, in code points.
constexpr size_t WHITELIST_REACH = 32;
// The longest whitelist key and letter code, in bytes.
constexpr size_t MAX_KEY_BYTES = 12;
constexpr size_t MAX_CODE_BYTES = 11;

// A sign word followed by a number: the sign alone (or with one blank) is the word itself.
void sign_reading(std::string_view span, std::string_view sign, std::string_view word, Readings & out) {
    if (!starts_with(span, sign)) {
        return;
    }
    const std::string_view rest = span.substr(sign.size());
    if (rest.empty() || rest == " ") {
        out.push_back({std::string(word), 40000});
    } else if (const std::optional<std::string> words = number::counted(drop_leading_blank(rest))) {
        out.push_back({std::string(word) + " " + *words, 40000});
    }
}

// The number after a number sign: an order's or a ticket's of five digits or more digit by digit
// (#123456 หมายเลขหนึ่งสองสามสี่ห้าหก), a smaller one as a count (#3 หมายเลขสาม).
std::optional<std::string> signed_number(std::string_view rest) {
    constexpr size_t LEAST_CODE_DIGITS = 5;
    if (rest.size() >= LEAST_CODE_DIGITS && common::only_ascii_digits(rest)) {
        return number::digit_words(rest);
    }
    return number::counted(rest);
}

// A version: the major number, then one or more parts of "." and one to `longest_part` digits,
// each a number as programmers say it (2.14.1 สองจุดสิบสี่จุดหนึ่ง), but a zero, one led by a zero
// or one longer than three digits, a build's, said digit by digit (10.0.19045 สิบจุดศูนย์จุดหนึ่งเก้าศูนย์สี่ห้า).
std::optional<std::string> version_number(std::string_view rest, size_t longest_part) {
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos || !common::only_ascii_digits(rest.substr(0, dot))) {
        return std::nullopt;
    }
    std::optional<std::string> words = number::counted(rest.substr(0, dot));
    for (size_t at = dot; words && at < rest.size();) {
        const size_t next = std::min(rest.find('.', at + 1), rest.size());
        const std::string_view part = rest.substr(at + 1, next - at - 1);
        if (part.empty() || part.size() > longest_part || !common::only_ascii_digits(part)) {
            return std::nullopt;
        }
        const bool spelled = part.size() > 3 || part[0] == '0';
        const std::optional<std::string> said = spelled ? number::digit_words(part) : number::counted(part);
        if (!said) {
            return std::nullopt;
        }
        *words += "จุด" + *said;
        at = next;
    }
    return words;
}

// The signs that open a listed word or a number after a sign (&, ฯลฯ, § 3, № 5).
bool listed_sign(char32_t c) {
    return std::u32string_view(U"#&§№ฯ©").find(c) != std::u32string_view::npos;
}

// Whether `whitelist` may read `span` (holding a caret or not): past the longest key and
// letter code only a number sign, a version prefix or a power is read.
bool whitelist_reach(std::string_view span, bool caret) {
    constexpr std::string_view LEADS = "#NnVvi";
    return span.size() <= MAX_CODE_BYTES || caret || LEADS.find(span[0]) != std::string_view::npos ||
           starts_with(span, "©") || starts_with(span, "§") || starts_with(span, "№") || starts_with(span, "ฯ") ||
           span == "จ.-อา." || span == "ส.-อา.";
}

// The word at `position`: up to a blank, at most 32 characters.
std::u32string_view word_at(std::u32string_view chars, size_t position) {
    size_t end = position;
    while (end < chars.size() && end - position < 32 && chars[end] != U' ') {
        ++end;
    }
    return chars.substr(position, end - position);
}

// A place's abbreviation at the start of a word at `position`, before its name: ต., จ., ถ. and ซ. (ตำบล,
// จังหวัด, ถนน, ซอย), and อ. (อำเภอ) beside a ตำบล or a province or before เมือง, where it is no
// teacher's อาจารย์ ("อ.สมชาย"). Not a longer short form (ต.ค., จ.ส.ต.).
bool place_start(std::u32string_view chars, size_t position) {
    const auto at = [&](size_t offset) { return common::char_at(chars, position + offset); };
    if (at(1) != U'.' || !is_thai_letter(at(2)) || at(3) == U'.' ||
        std::u32string_view(U"ตจถซอ").find(at(0)) == std::u32string_view::npos) {
        return false;
    }
    if (at(0) != U'อ') {
        return true;
    }
    const auto named = [](std::u32string_view word, std::u32string_view abbreviation, std::u32string_view full) {
        return word.substr(0, abbreviation.size()) == abbreviation || word.substr(0, full.size()) == full;
    };
    size_t before = position == 0 ? 0 : position - 1;
    while (before > 0 && position - before < 32 && chars[before - 1] != U' ') {
        --before;
    }
    const size_t next = position + word_at(chars, position).size() + 1;
    return common::starts_with(chars, position + 2, U"เมือง") ||
           (position > 0 && named(chars.substr(before, position - 1 - before), U"ต.", U"ตำบล")) ||
           (next < chars.size() && named(word_at(chars, next), U"จ.", U"จังหวัด"));
}

// ม. or ป. glued to a number at `position`: a school grade (ม.3, ป.6) or, after a house's
// number, a village's หมู่ (99/1 ม.3).
bool grade_start(std::u32string_view chars, size_t position) {
    const char32_t letter = common::char_at(chars, position);
    return (letter == U'ม' || letter == U'ป') && common::char_at(chars, position + 1) == U'.' &&
           is_digit(common::char_at(chars, position + 2));
}

// The degrees after ป. (ปริญญา): bachelor's, master's and doctor's.
constexpr std::pair<std::string_view, std::string_view> DEGREES[] = {
    {"ป.ตรี", "ปริญญาตรี"}, {"ป.โท", "ปริญญาโท"}, {"ป.เอก", "ปริญญาเอก"}};

// The reading of a grade, a village's number or a degree that `span` from `position` is: ม.3
// มอสาม, ป.6 ปอหก (grades one to six), ม.5/2 มอห้าทับสอง, ม. after a house's number หมู่ (เลขที่ 5 ม.3 หมู่สาม),
// ป.ตรี ปริญญาตรี.
std::optional<std::string> grade_words(std::u32string_view chars, size_t position, std::string_view span) {
    constexpr std::string_view SCHOOL = "ม.";
    constexpr std::string_view PRIMARY = "ป.";
    for (const auto & degree : DEGREES) {
        if (span == degree.first) {
            return std::string(degree.second);
        }
    }
    const bool school = starts_with(span, SCHOOL);
    if (!grade_start(chars, position) || !(school || starts_with(span, PRIMARY))) {
        return std::nullopt;
    }
    std::string_view digits = span.substr(SCHOOL.size());
    // A class within the grade follows a slash: ม.5/2 มอห้าทับสอง.
    const size_t slash = digits.find('/');
    const std::optional<std::string> room =
        slash == std::string_view::npos ? std::nullopt : number::counted(digits.substr(slash + 1));
    if (slash != std::string_view::npos && (!room || digits.size() - slash > 3)) {
        return std::nullopt;
    }
    digits = digits.substr(0, slash);
    const std::optional<std::string> words = number::counted(digits);
    if (!words) {
        return std::nullopt;
    }
    const bool house = position >= 2 && chars[position - 1] == U' ' && is_digit(chars[position - 2]);
    if (school && house && !room) {
        return "หมู่" + *words;
    }
    const int grade = digits.size() == 1 ? number::digit_value(chars[position + 2]) : 0;
    if (grade < 1 || grade > 6) {
        return std::nullopt;
    }
    return std::string(school ? "มอ" : "ปอ") + *words + (room ? "ทับ" + *room : "");
}

// An era word stands alone at `position`, after a blank or none (500 ปีก่อน ค.ศ.).
bool era_start(std::u32string_view chars, size_t position) {
    return (position == 0 || chars[position - 1] == U' ') &&
           (common::starts_with(chars, position, U"ค.ศ.") || common::starts_with(chars, position, U"พ.ศ."));
}

// A title opens a word at `position`: ศ., รศ., ผศ. or น.ส. before a name (not the ศ. of พ.ศ.
// or มศ., nor the land deed น.ส. 3), ร. before a reign's number (ร.9), a place's abbreviation,
// or the short days of an opening week (จ.-ศ., ส.-อา.).
bool title_start(std::u32string_view chars, size_t position) {
    if (position > 0 && chars[position - 1] != U' ') {
        return false;
    }
    const auto digit_after = [&](size_t size) {
        return position + size < chars.size() && is_digit(chars[position + size]);
    };
    return common::starts_with(chars, position, U"ศ.") || common::starts_with(chars, position, U"รศ.") ||
           common::starts_with(chars, position, U"ผศ.") ||
           (common::starts_with(chars, position, U"น.ส.") && !digit_after(4) &&
            !(digit_after(5) && chars[position + 4] == U' ')) ||
           (common::starts_with(chars, position, U"ร.") && digit_after(2)) || grade_start(chars, position) ||
           common::starts_with(chars, position, U"ป.") || place_start(chars, position) ||
           common::starts_with(chars, position, U"จ.-ศ.") || common::starts_with(chars, position, U"จ.-ส.") ||
           common::starts_with(chars, position, U"จ.-อา.") || common::starts_with(chars, position, U"ส.-อา.");
}

// `version_from` is the byte after the last code point of `span` that no version number holds
// (an ASCII digit or dot): a version prefix must reach it.
Readings whitelist(std::string_view span, size_t version_from) {
    Readings out;
    const char first = span[0];
    if (span.size() <= MAX_KEY_BYTES) {
        // The rows by the first byte of their key, in table order: a key equal to the span
        // shares its first byte.
        static const std::array<std::vector<const Listed *>, 256> BY_FIRST = [] {
            std::array<std::vector<const Listed *>, 256> by_first;
            for (const Listed & row : LISTED_WORDS) {
                by_first[static_cast<unsigned char>(row.key[0])].push_back(&row);
            }
            return by_first;
        }();
        for (const Listed * row : BY_FIRST[static_cast<unsigned char>(first)]) {
            if (span == row->key) {
                out.push_back({std::string(row->words), row->weight});
            }
        }
    }
    // A reign: ร.9 is รัชกาลที่เก้า.
    if (starts_with(span, "ร.")) {
        if (const std::optional<std::string> words = number::counted(span.substr(std::string_view("ร.").size()))) {
            out.push_back({"รัชกาลที่" + *words, 40000});
        }
    }
    // The first bytes of the number signs, version prefixes, "©" and "§": a span opened by
    // no other byte reads as none of them.
    if (std::string_view("#NnViv\xC2\xE2").find(first) != std::string_view::npos) {
        for (const std::string_view sign : NUMBER_SIGNS) {
            if (sign[0] != first) {
                continue;
            }
            if (starts_with(span, sign)) {
                if (const std::optional<std::string> words =
                        signed_number(drop_leading_blank(span.substr(sign.size())))) {
                    out.push_back({"หมายเลข" + *words, 40000});
                }
            }
        }
        sign_reading(span, "©", "ลิขสิทธิ์", out);
        sign_reading(span, "§", "มาตรา", out);
        sign_reading(span, "§§", "มาตรา", out);
        for (const auto & prefix : VERSION_PREFIXES) {
            if (prefix.first[0] == first && prefix.first.size() >= version_from && starts_with(span, prefix.first)) {
                if (const std::optional<std::string> words =
                        version_number(span.substr(prefix.first.size()), MAX_VERSION_PART)) {
                    out.push_back({std::string(prefix.second) + *words, VERSION_WEIGHT});
                }
            }
        }
    }
    const auto parts = span.size() <= MAX_CODE_BYTES ? three_parts(span, '-') : std::nullopt;
    if (parts) {
        const std::string_view first = (*parts)[0];
        const std::string_view middle = (*parts)[1];
        const std::string_view last = (*parts)[2];
        if (common::only_ascii_letters(first) && first.size() <= 3 && common::only_ascii_letters(last) &&
            last.size() <= 3 && common::only_ascii_digits(middle) && middle.size() <= 4) {
            out.push_back({std::string(first) + " " + *number::digit_words(middle) + " " + std::string(last), 20000});
        }
    }
    const size_t caret = span.find('^');
    if (caret != std::string_view::npos) {
        const std::string_view base = span.substr(0, caret);
        std::optional<std::string> base_words =
            base.size() == 1 && common::only_ascii_letters(base) ? std::optional<std::string>(base) : number::counted(base);
        const std::optional<std::string> exponent = number::cardinal(span.substr(caret + 1));
        if (base_words && exponent) {
            out.push_back({*base_words + " ยกกำลัง " + *exponent, 20000});
        }
    }
    // A letter squared or cubed, as after a caret: x² "x ยกกำลัง สอง"; m² and m³ are units.
    if (span.size() == 3 && common::is_ascii_letter(static_cast<unsigned char>(span[0])) && span[0] != 'm' &&
        (span.substr(1) == "\u00B2" || span.substr(1) == "\u00B3")) {
        out.push_back(
            {std::string(span.substr(0, 1)) + " ยกกำลัง " + (span.substr(1) == "\u00B2" ? "สอง" : "สาม"), 20000});
    }
    return out;
}

constexpr std::string_view URL_SCHEMES[] = {"http://", "HTTP://", "https://", "HTTPS://"};

// A path segment of a web address.
std::optional<std::string> url_segment(std::string_view segment) {
    if (segment.size() == 2 && segment[0] == 'v' && common::only_ascii_digits(segment.substr(1))) {
        return "v " + *number::cardinal(segment.substr(1));
    }
    return electronic::body(segment, false);
}

std::optional<std::string> web_address(std::string_view span) {
    for (const std::string_view scheme : URL_SCHEMES) {
        if (!starts_with(span, scheme)) {
            continue;
        }
        std::string words = std::string(scheme.substr(0, scheme.size() - 3)) + std::string(electronic::COLON) +
                            "สแลช สแลช ";
        const std::string_view rest = span.substr(scheme.size());
        const size_t slash = std::min(rest.find('/'), rest.size());
        const std::string_view host = rest.substr(0, slash);
        const size_t colon = std::min(host.find(':'), host.size());
        const std::optional<std::string> name = electronic::host(host.substr(0, colon));
        if (!name) {
            return std::nullopt;
        }
        words += *name;
        if (colon < host.size()) {
            const std::string_view port = host.substr(colon + 1);
            if (!common::only_ascii_digits(port)) {
                return std::nullopt;
            }
            words += std::string(electronic::COLON) + *electronic::run(port);
        }
        for (size_t at = slash; at < rest.size();) {
            const size_t next = std::min(rest.find('/', at + 1), rest.size());
            const std::optional<std::string> segment = url_segment(rest.substr(at + 1, next - at - 1));
            if (!segment) {
                return std::nullopt;
            }
            words += std::string(electronic::SLASH) + *segment;
            at = next;
        }
        return words;
    }
    return std::nullopt;
}

// Whether `span` is four groups of one to three ASCII digits joined by ".".
bool ipv4_shape(std::string_view span) {
    size_t parts = 1;
    size_t digits = 0;
    for (const char b : span) {
        if (b == '.') {
            if (digits == 0 || ++parts > 4) {
                return false;
            }
            digits = 0;
        } else if (!common::is_ascii_digit(b) || ++digits > 3) {
            return false;
        }
    }
    return parts == 4 && digits != 0;
}

std::optional<std::string> ipv4(std::string_view span) {
    std::array<std::string_view, 4> parts;
    size_t count = 0;
    for (size_t at = 0; at <= span.size();) {
        const size_t dot = std::min(span.find('.', at), span.size());
        const std::string_view part = span.substr(at, dot - at);
        if (count == 4 || !common::only_ascii_digits(part) || part.size() > 3) {
            return std::nullopt;
        }
        parts[count++] = part;
        at = dot + 1;
    }
    if (count != 4) {
        return std::nullopt;
    }
    std::string words;
    for (const std::string_view part : parts) {
        words += (words.empty() ? "" : "จุด") + *number::digit_words(part);
    }
    return words;
}

void addresses(std::string_view span, std::vector<lattice::Candidate> & out, size_t end, bool after_version_word) {
    constexpr int64_t BASE = 1020000;
    // A handle or a hashtag, its letters kept and its digits read one by one: @user_01,
    // #Thailand2024.
    if (span[0] == '@' || span[0] == '#') {
        if (span.size() < 2 || !common::is_ascii_letter(span[1])) {
            return;
        }
        std::string words = span[0] == '@' ? "แอท " : "แฮชแท็ก ";
        for (size_t i = 1, j = 2; i < span.size(); i = j++) {
            const bool digits = common::is_ascii_digit(span[i]);
            while (span[i] != '_' && j < span.size() && span[j] != '_' && common::is_ascii_digit(span[j]) == digits) {
                ++j;
            }
            const std::optional<std::string> piece = span[i] == '_'
                                                         ? std::optional<std::string>(electronic::SEPARATORS[1])
                                                         : electronic::run(span.substr(i, j - i));
            if (!piece) {
                return;
            }
            words += words.back() == ' ' || span[i] == '_' ? *piece : " " + *piece;
        }
        push(out, end, 1020000 + BASE, ELECTRONIC, words);
        return;
    }
    // A web address opens with its scheme and a domain ends with its ending, both ASCII
    // letters, and an IPv4 address has at most 15 bytes: past that, a span without a letter at
    // either end reads as none of them.
    if (span.size() > 15 && !common::is_ascii_letter(span.front()) && !common::is_ascii_letter(span.back())) {
        return;
    }
    if (const std::optional<std::string> words = web_address(span)) {
        push(out, end, 1010000 + BASE, ELECTRONIC, *words);
    }
    const size_t at = span.find('@');
    const std::optional<std::string> local =
        at == std::string_view::npos ? std::nullopt : electronic::body(span.substr(0, at), true);
    if (local) {
        std::vector<std::string> domains = electronic::domain(span.substr(at + 1));
        // After the at sign any other ending reads label by label too: info@example.de.
        const std::optional<std::string> labels =
            domains.empty() && span.find('.', at) != std::string_view::npos && common::is_ascii_letter(span.back())
                ? electronic::host(span.substr(at + 1))
                : std::nullopt;
        if (labels) {
            domains.push_back(*labels);
        }
        for (const std::string & domain : domains) {
            push(out, end, 1020000 + BASE, ELECTRONIC, *local + " แอท " + domain);
        }
    } else {
        for (const std::string & domain : electronic::domain(span)) {
            push(out, end, 1030000 + BASE, ELECTRONIC, domain);
        }
    }
    if (span.size() <= 15) {
        if (ipv4_shape(span)) {
            push_empty(out, end, IPV4_WEIGHT, ELECTRONIC);
        }
        // A version without its prefix, of three parts: 2.4.1 สองจุดสี่จุดหนึ่ง; after the word
        // เวอร์ชัน a part may be a build's number.
        if (common::is_ascii_digit(span[0]) && std::count(span.begin(), span.end(), '.') == 2) {
            if (const std::optional<std::string> words =
                    version_number(span, after_version_word ? MAX_VERSION_PART : 1)) {
                push(out, end, IPV4_WEIGHT, ELECTRONIC, *words);
            }
        }
    }
}

// The Roman numerals read after a context word.
constexpr std::string_view NUMERALS[] = {"I",   "II",   "III",   "IV",  "V",   "VI",   "VII",   "VIII",
                                         "IX",  "X",    "XI",    "XII", "XIII", "XIV", "XV",    "XVI",
                                         "XVII", "XVIII", "XIX", "XX",  "XXI", "XXII"};

constexpr std::pair<std::string_view, std::string_view> ROMAN_CONTEXTS[] = {
    {"Chapter", "บทที่"},      {"chapter", "บทที่"},
    {"บทที่", "บทที่"},          {"Part", "ภาคที่"},
    {"part", "ภาคที่"},        {"ภาคที่", "ภาคที่"},
    {"Vol.", "เล่มที่"},        {"vol.", "เล่มที่"},
    {"เล่มที่", "เล่มที่"},        {"Louis ", "หลุยส์ที่"},
    {"Henry ", "เฮนรีที่"},     {"Rama ", "รัชกาลที่"},
    {"George ", "จอร์จที่"},    {"Edward ", "เอ็ดเวิร์ดที่"},
    {"Charles ", "ชาร์ลส์ที่"},  {"Elizabeth ", "เอลิซาเบธที่"},
    {"William ", "วิลเลียมที่"}, {"รัชกาลที่", "รัชกาลที่"},
    {"century ", "ศตวรรษที่"}, {"Century ", "ศตวรรษที่"},
    {"ศตวรรษที่", "ศตวรรษที่"},  {"ที่", "ที่"},
};

// Whether `roman` may read `span` or a longer span that starts with it: a context word opens it
// and a numeral of at most five letters follows within two blanks.
bool roman_reach(std::string_view span) {
    for (const auto & context : ROMAN_CONTEXTS) {
        if (span.size() < context.first.size() + 2 + 5 &&
            (starts_with(span, context.first) || starts_with(context.first, span))) {
            return true;
        }
    }
    return false;
}

bool roman_opener(char32_t c) {
    return common::is_ascii_letter(c) || c == 0x0E17 || c == 0x0E1A || c == 0x0E20 || c == 0x0E23 || c == 0x0E28 ||
           c == 0x0E40;
}

void roman(std::string_view span, std::vector<lattice::Candidate> & out, size_t end) {
    for (const auto & context : ROMAN_CONTEXTS) {
        if (!starts_with(span, context.first) || span.size() == context.first.size()) {
            continue;
        }
        std::string_view rest = span.substr(context.first.size());
        rest.remove_prefix(starts_with(rest, "  ") ? 2 : starts_with(rest, " ") ? 1 : 0);
        // After ที่ alone, "at", one letter is rather a name: "โพสต์ที่ X".
        if (context.first == "ที่" && rest.size() < 2) {
            continue;
        }
        for (size_t value = 1; value <= std::size(NUMERALS); ++value) {
            if (rest == NUMERALS[value - 1]) {
                push(out, end, 1070000, ROMAN, std::string(context.second) + *number::counted(std::to_string(value)));
                return;
            }
        }
    }
}

// The longest telephone numbers, in code points: international with separators, and the
// longest group pattern with its two separators.
constexpr size_t MAX_PHONE = 32;
constexpr size_t MAX_LOCAL_PHONE = 13;

// "0-2123-4567" is how a Bangkok line is also written.
constexpr std::array<std::array<size_t, 3>, 5> PHONE_GROUPS = {{{3, 8, 0}, {2, 3, 4}, {3, 3, 4}, {3, 4, 4}, {1, 4, 4}}};

std::optional<std::string> telephone(std::string_view span) {
    if (starts_with(span, "+")) {
        const std::vector<std::string> names = other::telephone_digits(text::decode_utf8(span.substr(1)));
        if (names.size() < 7 || names.size() > 15) {
            return std::nullopt;
        }
        std::string words = "บวก";
        for (const std::string & name : names) {
            words += " " + name;
        }
        return words;
    }
    // The groups between dashes and blanks; a fourth means no pattern fits.
    std::array<std::string_view, 4> groups;
    size_t count = 0;
    for (size_t at = 0; at <= span.size() && count < groups.size();) {
        const size_t next = std::min(span.find_first_of("- ", at), span.size());
        groups[count++] = span.substr(at, next - at);
        at = next + 1;
    }
    for (const auto & pattern : PHONE_GROUPS) {
        const size_t size = pattern[2] == 0 ? 2 : 3;
        // A lone first digit is the trunk's zero.
        bool fits = count == size && (pattern[0] != 1 || groups[0] == "0" || groups[0] == "\u0E50");
        for (size_t g = 0; fits && g < size; ++g) {
            fits = code_points(groups[g]) == pattern[g] && number::digit_words(groups[g]);
        }
        if (fits) {
            std::string words;
            for (size_t g = 0; g < count; ++g) {
                words += (words.empty() ? "" : " ") + *number::digit_words(groups[g]);
            }
            return words;
        }
    }
    return std::nullopt;
}

// Whether the word of a version ends right before `start` or one blank before it (เวอร์ชัน 10.0.19045).
bool version_word_before(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view WORDS[] = {U"เวอร์ชัน", U"เวอร์ชั่น"};
    const std::u32string_view before = chars.substr(0, start > 0 && chars[start - 1] == U' ' ? start - 1 : start);
    return std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
        return before.size() >= word.size() && before.substr(before.size() - word.size()) == word;
    });
}

// Whether the word of a ratio ends right before `start` or one blank before it (อัตราส่วน 30:20):
// its two numbers are no minutes and seconds nor a clock time.
bool ratio_word_before(std::u32string_view chars, size_t start) {
    const std::u32string_view before = chars.substr(0, start > 0 && chars[start - 1] == U' ' ? start - 1 : start);
    return std::any_of(std::begin(RATIO_WORDS), std::end(RATIO_WORDS), [&](std::u32string_view word) {
        return before.size() >= word.size() && before.substr(before.size() - word.size()) == word;
    });
}

// A score may end in nil (3:0); a ratio of more terms (2:1:1) holds none.
bool ratio(std::string_view span) {
    const std::vector<std::string_view> terms = common::split(span, ':');
    return terms.size() >= 2 && std::all_of(terms.begin(), terms.end(), [&](std::string_view term) {
               return starts_nonzero_number(term) || (terms.size() == 2 && term == terms.back() && term == "0");
           });
}

// Whether a plain run of `length` code points gets a candidate: every short one, and the
// whole run; every later start proposes its own, so a path still ends anywhere.
bool run_end(size_t length, bool whole) {
    return length <= RUN_ENDS || whole;
}

// Whether ที่, a blank or none and a Roman numeral's letter start at `at` ("เอลิซาเบธที่ II"):
// a long run of letters before them may end there.
bool roman_ordinal_at(std::u32string_view chars, size_t at) {
    const size_t blank = at + 3;
    const size_t letter = common::char_at(chars, blank) == U' ' ? blank + 1 : blank;
    return common::starts_with(chars, at, U"ที่") && text::among(U"IVX", common::char_at(chars, letter));
}

// The plain run from `position`, at most MAX_SPAN long; a dash between days of the week ends it.
void letters(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const size_t last = std::min(chars.size(), position + MAX_SPAN);
    const auto plain = [&](size_t at) { return is_plain(chars[at]) && !weekday_dash(chars, at); };
    for (size_t end = position + 1; end <= last && plain(end - 1); ++end) {
        if (run_end(end - position, end == last || !plain(end)) || roman_ordinal_at(chars, end)) {
            push_empty(out, end, LETTERS_WEIGHT, LETTERS);
        }
    }
}

bool opens_scan(std::u32string_view chars, size_t position) {
    const char32_t c = chars[position];
    if (is_digit(c) || c < 0x80 || OPENERS.find(c) != std::u32string_view::npos || is_vulgar(c)) {
        return true;
    }
    for (const std::u32string_view prefix : DATE_PREFIXES) {
        if (common::starts_with(chars, position, prefix)) {
            return true;
        }
    }
    for (const std::u32string_view prefix : WORD_PREFIXES) {
        if (common::starts_with(chars, position, prefix)) {
            return true;
        }
    }
    return title_start(chars, position);
}

// Updates the shape flags with the last code point of `points`, at `at_char` of `chars`.
void track_shapes(std::u32string_view chars, size_t at_char, std::u32string_view points, std::string_view span,
                  Flags & flags) {
    const char32_t cp = points.back();
    flags.decimal_shape = flags.decimal_shape &&
                          (flags.after_dot ? is_digit(cp)
                                           : is_digit(cp) || cp == U',' || cp == U'.' ||
                                                 (points.size() == 1 && (cp == U'-' || cp == 0x2212)));
    flags.after_dot = flags.after_dot || cp == U'.';
    // "น" is the letter of the Thai hour mark "น.".
    flags.clock_like = flags.clock_like && (common::is_ascii_letter(cp) || is_digit(cp) || cp == U' ' ||
                                            cp == U'-' || cp == U'.' || cp == U':' || cp == 0x2013 ||
                                            cp == 0x2014 || cp == 0x0E19);
    if (points.size() > 1 && is_range_mark(cp)) {
        track_range_mark(chars, at_char, points.size() - 1, span, flags);
    }
    if (flags.word_from == std::string::npos && !is_digit(cp) && !is_vulgar(cp) &&
        std::u32string_view(U",./ -\u2212").find(cp) == std::u32string_view::npos) {
        flags.word_from = span.size() - utf8_bytes(cp);
    }
    flags.slashes += cp == U'/' ? 1 : 0;
    flags.blanks += cp == U' ' ? 1 : 0;
    flags.fraction_shape = flags.fraction_shape && flags.slashes <= 1 && flags.blanks <= 1 &&
                           (points.size() < 2 || !is_vulgar(points[points.size() - 2])) &&
                           (is_digit(cp) || is_vulgar(cp) || cp == U',' || cp == U'/' || cp == U' ' ||
                            (points.size() == 1 && (cp == U'-' || cp == 0x2212)));
    flags.colons += cp == U':' ? 1 : 0;
    flags.ratio_shape =
        flags.ratio_shape && flags.colons <= MAX_RATIO_COLONS && (is_digit(cp) || cp == U',' || cp == U':');
    if (!flags.past_number && !is_digit(cp) && cp != U',') {
        flags.past_number = true;
        flags.number_then_blank = cp == U' ';
        flags.number_end = points.size() - 1;
    }
    flags.thai_early = flags.thai_early || (is_thai_letter(cp) && points.size() <= MONTH_FROM + 1);
    if (!flags.lead_done && is_digit(cp)) {
        ++flags.lead_digits;
    } else if (cp != U',' && !(points.size() == 1 && (cp == U'-' || cp == 0x2212))) {
        flags.lead_done = true;
    }
    const bool number_before = flags.number_like;
    flags.dots += cp == U'.' ? 1 : 0;
    flags.number_like = number_before && (is_digit(cp) || cp == U',' || (cp == U'.' && flags.dots == 1));
    flags.left_side = flags.number_like || (number_before && cp == U' ');
}

// What the code points from a start up to `last` hold for money and measures, found once and
// only when a scan asks: money is read only once the span has ended with a currency marker,
// and a measure without a sign before it only where the span ends with a unit key.
class Ahead {
  public:
    Ahead(std::u32string_view chars, size_t position, size_t last) : chars_(chars), position_(position), last_(last) {}

    // Whether the span ends with a marker at some end.
    bool marker() {
        if (!marker_known_) {
            std::string window;
            for (size_t at = position_; at < last_ && !marker_; ++at) {
                const char32_t c = chars_[at];
                append_point(window, c);
                marker_ = may_end_marker(c) && money::ends_with_marker(window);
            }
            marker_known_ = true;
        }
        return marker_;
    }

    // The ends from `from` on where the span ends with a unit key, with the bytes of the number
    // part before it. The first call sets `from`: a scan asks at growing ends, and only about
    // keys that end at most one code point before them.
    const std::vector<std::pair<size_t, size_t>> & units(size_t from) {
        if (!units_known_) {
            std::string window;
            for (size_t at = position_; at < last_; ++at) {
                append_point(window, chars_[at]);
                if (at + 1 < from) {
                    continue;
                }
                if (const std::optional<size_t> number = measure::number_bytes(window)) {
                    units_.emplace_back(at + 1, *number);
                }
            }
            units_known_ = true;
        }
        return units_;
    }

  private:
    std::u32string_view chars_;
    size_t position_;
    size_t last_;
    bool marker_known_ = false;
    bool marker_ = false;
    bool units_known_ = false;
    std::vector<std::pair<size_t, size_t>> units_;
};

// Whether a reading other than an address, money or a measure may still end after the span of
// `points` code points and `bytes` bytes opened by a digit or a minus sign. Each term is the
// gate of one reading and what that reading needs of the span: a colon leaves only clock times
// and ratios; the others need the code points of a number part up to a short tail (a whitelist
// key or power, an era word, a day and a month name, an ordinal suffix, one side of a range),
// or a shape that no further code point repairs.
bool number_readings_left(const Flags & f, bool number_alive, size_t points, size_t bytes) {
    const bool digit = f.digit_start;
    // Every cardinal, decimal, fraction, ratio side and year has at most this many digits.
    const bool whole = f.lead_digits <= number::MAX_DIGITS;
    // The hours of a clock time are one or two digits before its first colon (or full stop, with
    // the Thai hour mark), and only a range (its dash after the first time and a blank) is longer
    // than one.
    const bool clock = digit && f.clock_like && points < MAX_CLOCK_RANGE && (f.colon || f.dot || points < 3) &&
                       (f.range || points < MAX_CLOCK + 2);
    if (number_alive || f.symbols || clock || (digit && f.ratio_shape && (f.colon || whole))) {
        return true;
    }
    if (f.colon) {
        return false;
    }
    const bool number_only = !f.past_number && whole;
    const bool whitelist = digit && points < WHITELIST_REACH && (bytes < MAX_KEY_BYTES || number_only || f.caret);
    // A day and a month name need a month name's first letter after the day.
    const bool date = digit && !no_date_left(f) && (points < MAX_SHORT_DATE || f.month || f.thai_early || number_only ||
                                (f.number_then_blank && points < f.number_end + era_reach()));
    const bool numeral = (whole && (f.fraction_shape || f.decimal_shape)) ||
                         (digit && (f.range_marks == 1 || (f.range_marks == 0 && f.left_side && whole))) ||
                         (digit && whole && (!f.past_number || points < f.number_end + 2));
    // A telephone number from a digit is groups of digits between dashes or blanks: a full
    // stop in the span leaves none.
    const bool phone = digit && f.phone && !f.dot && points < MAX_LOCAL_PHONE;
    return whitelist || date || numeral || phone;
}

// Whether money may still end after the span: one or two runs of digits (two around a dash)
// after a marker has ended it or while one may.
bool money_left(const Flags & f, Ahead & ahead) {
    return !f.colon && !money_dead(f) && (f.marker || ahead.marker());
}

// Whether a measure may still end after the span ending at `end`, opened by a digit or a minus
// sign: at a unit key, and without a range mark only after a number part that holds no word
// (the side before a later first range mark is read so too).
bool measure_left(const Flags & f, Ahead & ahead, size_t end) {
    if (f.colon || f.measure_dead) {
        return false;
    }
    for (const auto & unit : ahead.units(end - 1)) {
        if (unit.first + 1 >= end &&
            (f.range_marks > 0 || f.word_from == std::string::npos || unit.second <= f.word_from)) {
            return true;
        }
    }
    return false;
}

// Whether money or a measure may still end after a span opened by a digit or a minus sign.
bool amount_readings_left(const Flags & f, Ahead & ahead, size_t end) {
    return money_left(f, ahead) || measure_left(f, ahead, end);
}

// Whether a reading other than money, an address or a run of letters may still end after the
// span opened by an ASCII letter: the whitelist up to its reach (past its keys and codes only
// after a sign, a version prefix or a caret), a Roman numeral after a context word that opens
// the span, and the fractions and measures of a vulgar fraction.
bool letter_readings_left(const Flags & f, std::string_view span, size_t points, bool vulgar_ahead) {
    const bool whitelist = !f.colon && points < WHITELIST_REACH && whitelist_reach(span, f.caret);
    // A time zone's offset may hold a colon (UTC+5:30).
    const bool zone = points < 9 && span.size() > 3 && (span[3] == '+' || span[3] == '-');
    return whitelist || zone || roman_reach(span) || (!f.colon && vulgar_ahead);
}

// The rest of a span from `position` once only an address or a run of letters may still be
// read there: an address stays printable ASCII from an ASCII letter or digit, and from a digit a
// colon outside a clock time ends the span as in the full scan.
void remaining_runs(std::u32string_view chars, size_t position, size_t end, size_t last, size_t cap_end,
                    std::string & span, Flags & flags, std::vector<lattice::Candidate> & out) {
    const char32_t c = chars[position];
    // An address holds a dot, an at sign or a slash.
    const bool address_start =
        (common::is_ascii_letter(c) || common::is_ascii_digit(c)) &&
        (flags.dot || flags.at || flags.slash ||
         std::any_of(chars.begin() + end, chars.begin() + last, [](char32_t x) { return x == U'.' || x == U'@' || x == U'/'; }));
    if (!address_start) {
        // Only the run of letters is left: its short ends and its whole.
        while (flags.letters && ++end <= last && (cap_end == 0 || end <= cap_end)) {
            flags.letters = is_plain(chars[end - 1]);
            if (flags.letters && run_end(end - position, end == last || !is_plain(chars[end]))) {
                push_empty(out, end, LETTERS_WEIGHT, LETTERS);
            }
        }
        return;
    }
    while (++end <= last) {
        const char32_t cp = chars[end - 1];
        flags.ascii = flags.ascii && cp > 0x20 && cp < 0x7F;
        flags.letters = flags.letters && is_plain(cp);
        if ((cap_end != 0 && end > cap_end) || (!(address_start && flags.ascii) && !flags.letters)) {
            return;
        }
        append_point(span, cp);
        if (flags.digit_start) {
            flags.clock_like = flags.clock_like && (common::is_ascii_letter(cp) || common::is_ascii_digit(cp) ||
                                                    cp == U'-' || cp == U'.' || cp == U':');
            flags.colon = flags.colon || cp == U':';
            if (flags.colon && !flags.clock_like) {
                return;
            }
        }
        flags.at = flags.at || cp == U'@';
        flags.dot = flags.dot || cp == U'.';
        flags.slash = flags.slash || cp == U'/';
        const bool word_end =
            end == chars.size() || (!common::is_ascii_letter(chars[end]) && !common::is_ascii_digit(chars[end]));
        if (address_start && flags.ascii && (flags.dot || flags.at || flags.slash) && word_end &&
            (common::is_ascii_letter(cp) || common::is_ascii_digit(cp))) {
            addresses(span, out, end, version_word_before(chars, position));
        }
        if (flags.letters && run_end(end - position, end == last || !is_plain(chars[end]))) {
            push_empty(out, end, LETTERS_WEIGHT, LETTERS);
        }
    }
}

[[noreturn]] void internal_error(const char * what) {
    std::fprintf(stderr, "textnorm: validated Thai %s failed\n", what);
    std::abort();
}

}  // namespace

void Union::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    if (position >= chars.size()) {
        internal_error("position");
    }
    const char32_t c = chars[position];
    if (text::is_lattice_space(c)) {
        return;
    }
    if (const std::optional<std::pair<size_t, std::string>> episode = season_episode(chars, position)) {
        push(out, episode->first, CLOCK_BASE, TIME, episode->second);
    }
    // An x between two numbers, of sizes and sets (120 x 60 ซม., 3x10), is said คูณ; 0x1F
    // is a hexadecimal number.
    const bool hexadecimal = position > 0 && chars[position - 1] == '0' && (position == 1 || !is_digit(chars[position - 2]));
    // A times sign between numbers, also before a baht sign or a power (12 × ฿250, 5 × 10⁶).
    const char32_t after_times =
        common::char_at(chars, position + (common::char_at(chars, position + 1) == ' ' ? 2 : 1));
    if (((c == 'x' && !hexadecimal) || c == U'×') && (is_digit(after_times) || (c == U'×' && after_times == U'฿')) &&
        position > 0 && is_digit(chars[position - (chars[position - 1] == ' ' && position > 1 ? 2 : 1)])) {
        push(out, position + 1, CLOCK_BASE, NUMBER, "คูณ");
    }
    // A minus sign between numbers or terms subtracts (10 − 3, 10−3, 3x − 4, x² − 1): ลบ.
    const char32_t before_sign =
        position > 0 ? chars[position - (chars[position - 1] == ' ' && position > 1 ? 2 : 1)] : 0;
    if (c == U'−' && (is_digit(after_times) || common::is_ascii_letter(after_times)) &&
        (is_digit(before_sign) || common::is_ascii_letter(before_sign) || before_sign == U'²' || before_sign == U'³' ||
         before_sign == U')')) {
        push(out, position + 1, CLOCK_BASE, NUMBER, "ลบ");
    }
    // A slash between blanks in an equation divides (10 / 2 = 5): หาร.
    if (c == U'/' && common::sign_in_equation(chars, position, U"/", U"เท่ากับ") && chars[position - 1] == ' ') {
        push(out, position + 1, CLOCK_BASE, NUMBER, "หาร");
    }
    if (weekday_dash(chars, position) || date_dash(chars, position)) {
        push(out, position + 1, CLOCK_BASE, NUMBER, "ถึง");
    }
    // A plus or an equals sign between blanks after a number and before one (1/2 + 1/4 = 3/4):
    // บวก, เท่ากับ.
    const bool spaced_sign =
        (c == U'+' || c == U'=') && position >= 2 && chars[position - 1] == U' ' && is_digit(chars[position - 2]) &&
        common::char_at(chars, position + 1) == U' ' &&
        (is_digit(common::char_at(chars, position + 2)) || is_vulgar(common::char_at(chars, position + 2)));
    if (plus_sign(chars, position) || (spaced_sign && c == U'+')) {
        push(out, position + 1, CLOCK_BASE, NUMBER, "บวก");
    }
    if (spaced_sign && c == U'=') {
        push(out, position + 1, CLOCK_BASE, NUMBER, "เท่ากับ");
    }
    if (const std::optional<std::pair<size_t, std::string>> month = month_year(chars, position)) {
        push(out, month->first, CLOCK_BASE, DATE, month->second);
    }
    if (const std::optional<std::pair<size_t, std::string>> unit = worded_unit(chars, position)) {
        push(out, unit->first, CLOCK_BASE, MEASURE, unit->second);
    }
    if (const std::optional<std::pair<size_t, std::string>> post = kilometre_post(chars, position)) {
        push(out, post->first, CLOCK_BASE, NUMBER, post->second);
    }
    if (!opens_scan(chars, position)) {
        letters(chars, position, out);
        return;
    }
    if (position == 0 || !(common::is_ascii_letter(chars[position - 1]) || is_digit(chars[position - 1]))) {
        if (const std::optional<std::pair<size_t, std::string>> duration = hours_minutes(chars, position)) {
            push(out, duration->first, CLOCK_BASE, TIME, duration->second);
        }
        if (const std::optional<std::pair<size_t, std::string>> code = lettered_code(chars, position)) {
            push(out, code->first, CLOCK_BASE, NUMBER, code->second);
        }
        if (const std::optional<std::pair<size_t, std::string>> code = dashed_number(chars, position)) {
            push(out, code->first, CLOCK_BASE, NUMBER, code->second);
        }
        // An engine oil's grade: 5W-30 ห้าWสามสิบ, no watts.
        if (const std::optional<common::OilGrade> oil = common::oil_grade_at(chars, position)) {
            const std::optional<std::string> cold = number::cardinal(oil->cold);
            const std::optional<std::string> hot = cold ? number::cardinal(oil->hot) : std::nullopt;
            if (hot) {
                push(out, oil->end, CLOCK_BASE, NUMBER, *cold + "W" + *hot);
            }
        }
        // After a book of the Bible 29:11 is a chapter and a verse.
        const bool verse_next = std::any_of(std::begin(BOOKS), std::end(BOOKS),
                                            [&](std::u32string_view b) { return after_word(chars, position, b); });
        const std::optional<std::pair<size_t, std::string>> race =
            verse_next || ratio_word_before(chars, position) ? std::nullopt : race_clock(chars, position);
        if (race) {
            push(out, race->first, CLOCK_BASE, TIME, race->second);
        }
        if (const std::optional<std::pair<size_t, std::string>> score = rating(chars, position)) {
            push(out, score->first, CLOCK_BASE, FRACTION, score->second);
        }
        if (const std::optional<std::pair<size_t, std::string>> points = score(chars, position)) {
            push(out, points->first, CLOCK_BASE, FRACTION, points->second);
        }
        if (const std::optional<std::pair<size_t, std::string>> count = short_count(chars, position)) {
            push(out, count->first, CLOCK_BASE, NUMBER, count->second);
        }
        if (const std::optional<std::pair<size_t, std::string>> dose = fraction_range(chars, position)) {
            push(out, dose->first, RANGE_WEIGHT, NUMBER, dose->second);
        }
        if (const std::optional<std::pair<size_t, std::string>> power = power_unit(chars, position)) {
            push(out, power->first, CLOCK_BASE, MEASURE, power->second);
        }
        if (const std::optional<std::pair<size_t, std::string>> height = feet_inches(chars, position)) {
            push(out, height->first, CLOCK_BASE, NUMBER, height->second);
        }
        if (const std::optional<std::pair<size_t, std::string>> part = quarter(chars, position)) {
            push(out, part->first, CLOCK_BASE, NUMBER, part->second);
        }
        if (const std::optional<std::pair<size_t, std::string>> code = numbered_letter(chars, position)) {
            // Below a count written short, 5B.
            push(out, code->first, CLOCK_BASE - 1000, NUMBER, code->second);
        }
        // Round the clock every day: 24/7 is no house number, but after เลขที่.
        const char32_t after_week = common::char_at(chars, position + 4);
        if (common::starts_with(chars, position, U"24/7") && !common::is_ascii_letter(after_week) &&
            !is_digit(after_week) && after_week != U'/' && !after_number_word(chars, position)) {
            push(out, position + 4, CLOCK_BASE, NUMBER, "ยี่สิบสี่ชั่วโมงเจ็ดวัน");
        }
    }
    Flags flags;
    flags.digit_start = is_digit(c);
    // A dash glued to a Latin word or a capital joins a name and its number (Windows-11,
    // F-16), and one glued to a digit joins numbers (1-0-1): no minus sign.
    const bool after_latin = position > 0 && common::is_ascii_letter(chars[position - 1]) &&
                             ((chars[position - 1] >= U'A' && chars[position - 1] <= U'Z') ||
                              (position > 1 && common::is_ascii_letter(chars[position - 2])));
    const bool after_digit = position > 0 && is_digit(chars[position - 1]);
    flags.number_start = flags.digit_start || ((c == U'-' || c == 0x2212) && !after_latin && !after_digit);
    flags.approx = measure::sign_opens(c);
    flags.numbered = after_number_word(chars, position);
    flags.postal = after_word(chars, position, U"รหัสไปรษณีย์") || after_province(chars, position);
    flags.discount = after_word(chars, position, U"ลด");
    flags.lost = after_word(chars, position, U"แพ้") || lost_to_before(chars, position);
    flags.joined = position > 1 && is_range_mark(chars[position - 1]) && is_digit(chars[position - 2]);
    flags.dialled = std::any_of(std::begin(CALL_WORDS), std::end(CALL_WORDS),
                                [&](std::u32string_view word) { return after_word(chars, position, word); });
    if (after_word(chars, position, U"ห้อง")) {
        const size_t word = position - (chars[position - 1] == U' ' ? 1 : 0) - 4;
        // ห้อง as a word of its own or after ที่, ใน, เลข or เบอร์ (พักที่ห้อง 1205), but not พื้นที่, an area.
        const bool numbered_room = std::any_of(std::begin(ROOM_WORDS), std::end(ROOM_WORDS),
                                               [&](auto w) { return after_word(chars, word, w); }) &&
                                   !after_word(chars, word, U"พื้นที่");
        flags.room = word == 0 || !is_thai_letter(chars[word - 1]) || numbered_room;
    }
    flags.flight = flags.digit_start && after_flight_code(chars, position);
    flags.bar_code = std::any_of(std::begin(BAR_CODE_WORDS), std::end(BAR_CODE_WORDS),
                                 [&](std::u32string_view word) { return after_word(chars, position, word); });
    size_t number_from = position;
    while (number_from > 0 && position - number_from < number::MAX_DIGITS && is_digit(chars[number_from - 1])) {
        --number_from;
    }
    flags.item = after_word(chars, number_from, U"ข้อ") || after_word(chars, number_from, U"มาตรา");
    const bool after_book =
        flags.digit_start &&
        std::any_of(std::begin(BOOKS), std::end(BOOKS), [&](std::u32string_view b) { return after_word(chars, position, b); });
    for (const std::u32string_view prefix : DATE_PREFIXES) {
        flags.date_prefix = flags.date_prefix || common::starts_with(chars, position, prefix);
    }
    const std::vector<std::u32string> & suffixes = suffix_words();
    const size_t last = std::min(chars.size(), position + (flags.digit_start ? MAX_DIGIT_SPAN : MAX_SPAN));
    std::string span;
    PlainNumber plain;
    size_t cap_end = 0;
    bool after_number = false;
    bool number_alive = flags.number_start;
    // An equals sign may open an amount that another equals ("1 USD = 35 บาท").
    const bool currency_less = !flags.number_start && !money::begins_prefix(c) && c != U'=';
    // A start that opens no number, word, address, date or currency reading reads only as a
    // run of symbols or of letters, or through a vulgar fraction (its measures and fractions):
    // once the span is neither run and no such fraction lies ahead, no later end reads.
    const bool plain_start = !flags.number_start && !flags.approx && currency_less && !flags.date_prefix &&
                             !common::is_ascii_letter(c) && !common::is_ascii_digit(c) && !roman_opener(c) &&
                             c != U'+' && c != U'@' && !listed_sign(c) &&
                             !common::starts_with(chars, position, U"ดร.") && !title_start(chars, position) &&
                             !common::starts_with(chars, position, U"ที่");
    const bool vulgar_ahead = (plain_start || common::is_ascii_letter(c)) &&
                              std::any_of(chars.begin() + position, chars.begin() + last, is_vulgar);
    Ahead ahead(chars, position, last);
    for (size_t end = position + 1; end <= last; ++end) {
        const char32_t cp = chars[end - 1];
        if (cap_end != 0 && end > cap_end) {
            break;
        }
        // After a number, Thai text is read only as far as a word that may follow one.
        if (after_number && is_thai_letter(cp)) {
            bool matched = false;
            bool open_ended = false;
            for (const std::u32string & word : suffixes) {
                if (word[0] != cp || !common::starts_with(chars, end - 1, word)) {
                    continue;
                }
                matched = true;
                cap_end = std::max(cap_end, end - 1 + word.size());
                const size_t after = end - 1 + word.size();
                const bool thai_next = after + 1 < chars.size() && chars[after] == U' ' &&
                                       is_thai_letter(chars[after + 1]) && chars[after + 1] != 0x0E04 &&
                                       chars[after + 1] != 0x0E1E && !scale_then_unit(chars, word, after + 1);
                open_ended = open_ended || !thai_next;
            }
            if (!matched) {
                break;
            }
            if (open_ended) {
                cap_end = 0;
            }
        }
        append_point(span, cp);
        const std::u32string_view points = chars.substr(position, end - position);
        // Once broken, a plain number never comes back.
        const bool number_now = number_alive && plain.add(cp);
        number_alive = number_now || (points.size() == 1 && flags.number_start);
        after_number = number_now || (cp == U' ' && flags.plain_number);
        flags.plain_number = number_now;
        flags.digits += is_digit(cp) ? 1 : 0;
        flags.in_lead = flags.in_lead && (is_digit(cp) || cp == U'.');
        flags.lead_dots += flags.in_lead && cp == U'.';
        // The era words' letters are "A" to "E".
        flags.dateless_letter = flags.dateless_letter ||
                                (common::is_ascii_letter(cp) && cp != U's' && (cp < U'A' || cp > U'E'));
        flags.symbols = flags.symbols && is_symbol(cp);
        flags.letters = flags.letters && is_plain(cp);
        // These shapes bound the readings of a number; from any other start their gates stay open.
        if (flags.number_start) {
            track_shapes(chars, end - 1, points, span, flags);
        }
        if (!common::is_ascii_digit(cp) && cp != U'.') {
            flags.version_from = span.size();
        }
        const bool dash = cp == U'-' || cp == 0x2013 || cp == 0x2014;
        if (is_digit(cp) && !is_digit(flags.previous) && flags.previous != U',' && flags.previous != U'.') {
            ++flags.digit_groups;
        } else if (dash && points.size() > 1 && flags.digit_groups == 1) {
            flags.dash_between = true;
        }
        flags.previous = cp;
        flags.caret = flags.caret || cp == U'^';
        if (number_now) {
            // A postal code, a hotline, a room and a bar code read digit by digit.
            const bool coded =
                (flags.postal && points.size() == 5) ||
                (flags.dialled && points.size() >= 3 && points.size() <= 5 && !call_count_after(chars, end)) ||
                (flags.room && points.size() >= 3 && points.size() <= 4) ||
                (flags.flight && points.size() >= 2 && points.size() <= 4) ||
                (flags.bar_code && points.size() >= 8 && points.size() <= 14);
            if (coded && flags.digit_start && points.size() == flags.digits &&
                !(end < chars.size() && is_digit(chars[end]))) {
                if (const std::optional<std::string> words = number::digit_words(span)) {
                    push(out, end, 1110000, TELEPHONE, *words);
                }
            }
            push_empty(out, end, NUMBER_WEIGHT, NUMBER);
            continue;
        }
        flags.at = flags.at || cp == U'@';
        flags.blank = flags.blank || cp == U' ';
        flags.latin_or_caret = flags.latin_or_caret || common::is_ascii_letter(cp) || cp == U'^';
        flags.phone = flags.phone && (is_digit(cp) || cp == U' ' || cp == U'(' || cp == U')' || cp == U'+' ||
                                      cp == U'-' || cp == U'.');
        flags.ascii = flags.ascii && cp > 0x20 && cp < 0x7F;
        flags.colon = flags.colon || cp == U':';
        flags.dot = flags.dot || cp == U'.';
        flags.slash = flags.slash || cp == U'/';
        flags.range = flags.range || is_range_mark(cp);
        flags.vulgar = flags.vulgar || is_vulgar(cp);
        if (!currency_less && !flags.marker && !is_digit(cp) && may_end_marker(cp)) {
            flags.marker = money::ends_with_marker(span);
        }
        if (flags.digits != 0 && is_thai_letter(cp)) {
            for (const auto & month : date::months()) {
                flags.month = flags.month || ends_with(span, month.first) || ends_with(span, month.second);
            }
        }
        if (flags.digit_start && flags.colon && !flags.clock_like && !flags.ratio_shape) {
            break;
        }
        if (common::is_ascii_letter(c) && flags.digits != 0 &&
            (end == chars.size() || (!is_digit(chars[end]) && chars[end] != U':'))) {
            if (const std::optional<std::string> zone = time::zone_offset(span)) {
                push(out, end, WHITELIST_BASE + 40000, WHITELIST, *zone);
            }
        }
        if (!is_digit(common::char_at(chars, end))) {
            if (const std::optional<std::string> grade = grade_words(chars, position, span)) {
                push(out, end, WHITELIST_BASE + 40000, WHITELIST, *grade);
            }
        }
        if (!flags.colon && points.size() <= WHITELIST_REACH &&
            (common::is_ascii_letter(c) || listed_sign(c) ||
             std::u32string_view(U"∞≠π").find(c) != std::u32string_view::npos ||
             (flags.digit_start && flags.latin_or_caret) || common::starts_with(chars, position, U"ดร.") ||
             era_start(chars, position) || title_start(chars, position)) &&
            // From a digit only the short keys and powers are read.
            (!flags.digit_start || span.size() <= MAX_KEY_BYTES || flags.caret) && whitelist_reach(span, flags.caret)) {
            bool version = false;
            for (const Reading & r : whitelist(span, flags.version_from)) {
                push(out, end, r.weight + WHITELIST_BASE, WHITELIST, r.words);
                version = version || r.weight < 20000;
            }
            if (version) {
                continue;
            }
        }
        // Addresses are read where a word ends.
        const bool word_end =
            end == chars.size() || (!common::is_ascii_letter(chars[end]) && !common::is_ascii_digit(chars[end]));
        if (flags.ascii && (flags.dot || flags.at || flags.slash || c == U'#') && word_end &&
            (common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == U'@' || c == U'#') &&
            (common::is_ascii_letter(cp) || common::is_ascii_digit(cp))) {
            addresses(span, out, end, version_word_before(chars, position));
        }
        if (roman_opener(c) && (cp == U'I' || cp == U'V' || cp == U'X') && word_end) {
            roman(span, out, end);
        }
        // A long digit run past the cardinal's reach reads as nothing more.
        const bool digits_only = flags.digits == points.size();
        if ((flags.digits != 0 || flags.vulgar) && !digits_only) {
            // Past 11 code points a date from a digit names a month or is a number and an era suffix.
            const bool date_reach =
                points.size() <= MAX_SHORT_DATE || flags.month || !flags.digit_start || flags.number_then_blank;
            // An era's letters end a word: "180 ADD" holds no "AD".
            const bool era = (ends_with(span, "BC") || ends_with(span, "AD") || ends_with(span, "CE")) &&
                             !common::is_ascii_letter(common::char_at(chars, end));
            if (!flags.colon && date_reach && !no_date_left(flags) &&
                ((flags.digit_start && (flags.dot || flags.slash || flags.range || ends_with(span, "s") ||
                                        flags.month || era || ends_with(span, "ล"))) ||
                 (!flags.digit_start && flags.date_prefix))) {
                dates(span, points, flags.month, out, end, end < chars.size() && is_digit(chars[end]),
                      flags.digit_start && !flags.numbered && after_word(chars, position, U"ที่"),
                      flags.numbered || flags.room || (position > 0 && is_digit(chars[position - 1])),
                      after_weekday_thi(chars, position));
            }
            if (after_book && flags.colon && !(end < chars.size() && is_digit(chars[end]))) {
                if (const std::optional<std::string> words = verse(span)) {
                    push(out, end, CLOCK_BASE, TIME, *words);
                    continue;
                }
            }
            // A clock time with the Thai hour mark may hold a full stop in place of the colon.
            // Not inside a number, nor where the mark is the start of another short form ("น.ส.").
            const bool thai_clock =
                flags.dot && flags.clock_like && ends_with(span, "น.") &&
                !(position > 0 && is_digit(chars[position - 1])) &&
                !(is_thai_letter(common::char_at(chars, end)) && common::char_at(chars, end + 1) == U'.');
            if (flags.digit_start && (flags.colon || thai_clock) && points.size() <= MAX_CLOCK_RANGE &&
                !ratio_word_before(chars, position) && clocks(span, out, end)) {
                continue;
            }
            if (!flags.colon && flags.marker && !money_dead(flags)) {
                money_readings(span, out, end);
            }
            if (flags.digit_start && (common::is_ascii_letter(cp) || cp == U'′' || cp == U'″')) {
                if (const std::optional<std::string> place = measure::coordinate(span)) {
                    push(out, end, 1050000, MEASURE, *place);
                }
            }
            if (flags.digit_start && (cp == U'²' || cp == U'³' || cp == U'¹' || (cp >= U'⁰' && cp <= U'⁹'))) {
                if (const std::optional<std::string> power = measure::superscript_power(span)) {
                    push(out, end, 1050000, MEASURE, *power);
                }
            }
            // A short unit's point glued to a number is no unit's: 5 ม.3 is a house in หมู่ 3.
            const bool point_before_number = ends_with(span, ".") && points.size() >= 2 &&
                                             is_thai_letter(points[points.size() - 2]) &&
                                             is_digit(common::char_at(chars, end));
            // A unit glued to a code's Latin letter or digit before and a digit after is the code's:
            // X42K9.
            const bool in_code = position > 0 &&
                                 (common::is_ascii_letter(chars[position - 1]) || is_digit(chars[position - 1])) &&
                                 is_digit(common::char_at(chars, end));
            if (!flags.colon && !point_before_number) {
                if (!in_code) {
                    measures(span, flags, out, chars, end);
                }
                numerals(span, flags, out, end, common::char_at(chars, end),
                         starts_with(span, "ที่") && quantity_at(chars, end),
                         position > 0 && common::is_ascii_letter(chars[position - 1]));
            }
            if (!flags.colon && flags.digits >= 7 && flags.phone && points.size() <= MAX_PHONE &&
                (c == U'+' || (flags.digit_start && (flags.range || flags.blank) && points.size() <= MAX_LOCAL_PHONE))) {
                if (const std::optional<std::string> words = telephone(span)) {
                    push(out, end, 1110000, TELEPHONE, *words);
                }
            }
            if (flags.digit_start && flags.colon && flags.ratio_shape && ratio(span) &&
                (flags.colons == 1 || ratio_word_before(chars, position))) {
                const bool scale =
                    common::grouped_digits(std::string_view(span).substr(span.find(':') + 1), U',').has_value();
                push_empty(out, end, scale || ratio_word_before(chars, position) ? SCALE_WEIGHT : RATIO_WEIGHT, NUMBER);
            }
        }
        // A percent sign after a number is its unit: it starts no longer run of marks
        // ("5%," reads ห้าเปอร์เซ็นต์,).
        const bool unit_mark = c == U'%' && position > 0 && is_digit(chars[position - 1]) && end > position + 1;
        if (flags.symbols && !unit_mark) {
            push_empty(out, end, SYMBOLS_WEIGHT, SYMBOLS);
        }
        if (flags.letters && run_end(points.size(), end == last || !is_plain(chars[end]))) {
            push_empty(out, end, LETTERS_WEIGHT, LETTERS);
        }
        if (flags.digits == 0 && !flags.symbols && !flags.letters && !flags.ascii && points.size() >= DIGIT_REACH) {
            break;
        }
        if (plain_start && !vulgar_ahead && !flags.symbols && !flags.letters) {
            break;
        }
        if (flags.number_start && !number_readings_left(flags, number_alive, points.size(), span.size())) {
            if (!amount_readings_left(flags, ahead, end)) {
                if (flags.ascii && common::is_ascii_digit(c)) {
                    remaining_runs(chars, position, end, last, cap_end, span, flags, out);
                }
                break;
            }
        }
        if (common::is_ascii_letter(c)) {
            if (!letter_readings_left(flags, span, points.size(), vulgar_ahead) &&
                (currency_less || !money_left(flags, ahead))) {
                remaining_runs(chars, position, end, last, cap_end, span, flags, out);
                break;
            }
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::string span = text::encode_utf8(chars.substr(start, candidate.end - start));
    std::optional<std::string> words;
    switch (candidate.id) {
    case SYMBOLS:
    case LETTERS:
        words = span;
        break;
    case NUMBER:
        if (candidate.weight == RATIO_WEIGHT || candidate.weight == SCALE_WEIGHT) {
            words.emplace();
            for (const std::string_view term : common::split(span, ':')) {
                const std::optional<std::string> n = term == "0" ? number::cardinal(term) : number::counted(term);
                if (!n) {
                    internal_error("ratio");
                }
                *words += (words->empty() ? "" : "ต่อ") + *n;
            }
        } else if (!(words = number::number(span))) {
            internal_error("cardinal");
        }
        break;
    case TIME:
        if (!(words = time::render(span, candidate.weight - CLOCK_BASE))) {
            internal_error("time");
        }
        break;
    case MONEY:
        if (!(words = money::render_simple(span))) {
            internal_error("money");
        }
        break;
    case DECIMAL:
        if (candidate.weight != DECIMAL_WEIGHT || !(words = decimal::decimal(span))) {
            internal_error("decimal");
        }
        break;
    case ELECTRONIC:
        if (candidate.weight != IPV4_WEIGHT || !(words = ipv4(span))) {
            internal_error("address");
        }
        break;
    case MEASURE: {
        std::optional<Reading> reading = measure::single(span);
        if (!reading) {
            internal_error("measure");
        }
        words = std::move(reading->words);
        break;
    }
    default:
        words = span;
    }
    candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
}

std::string said_gap(const common::RaceDuration & gap) {
    std::string words = "บวก";
    if (gap.minutes > 0) {
        words += *number::cardinal(std::to_string(gap.minutes)) + "นาที";
    }
    return gap.seconds == 0 ? words : words + *number::cardinal(std::to_string(gap.seconds)) + "วินาที";
}

namespace {

// The text with the slash between a currency's name after a number and a unit it is paid for said
// ต่อ ("200,000 ปอนด์/สัปดาห์" as "200,000 ปอนด์ต่อสัปดาห์"), and a "×" between blanks before a
// digit or a centrifuge's lone g said คูณ ("2.4 ม. × 1.2 ม.", "12,000 × g"). Nothing when the text
// holds neither.
std::optional<std::u32string> slashes_and_times_said(std::u32string_view chars) {
    static constexpr std::u32string_view NAMES[] = {U"ดอลลาร์", U"ปอนด์", U"ยูโร", U"เยน", U"หยวน", U"วอน", U"ริงกิต"};
    static constexpr std::u32string_view UNITS[] = {U"สัปดาห์", U"เดือน", U"ปี",   U"วัน", U"คืน",  U"คน",
                                                    U"ชั่วโมง", U"ชม.",  U"ครั้ง", U"ชิ้น", U"ลิตร", U"กิโลกรัม"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    const auto replace = [&](size_t at, std::u32string_view word) {
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied)).append(word);
        copied = at + 1;
    };
    for (size_t i = 1; i + 1 < chars.size(); ++i) {
        const bool lone_g =
            common::char_at(chars, i + 2) == U'g' && !common::is_alphanumeric(common::char_at(chars, i + 3));
        if (chars[i] == U'×' && chars[i - 1] == U' ' && chars[i + 1] == U' ' && i + 2 < chars.size() &&
            (is_digit(chars[i + 2]) || lone_g)) {
            replace(i, U"คูณ");
            continue;
        }
        if (chars[i] != U'/') {
            continue;
        }
        const std::u32string_view before = chars.substr(0, i);
        const auto name = std::find_if(std::begin(NAMES), std::end(NAMES), [&](std::u32string_view n) {
            if (before.size() < n.size() + 1 || before.substr(before.size() - n.size()) != n) {
                return false;
            }
            size_t k = before.size() - n.size();
            k -= chars[k - 1] == U' ' && k >= 2 ? 1 : 0;
            return is_digit(chars[k - 1]);
        });
        const bool unit = std::any_of(std::begin(UNITS), std::end(UNITS), [&](std::u32string_view u) {
            return common::starts_with(chars, i + 1, u) &&
                   (i + 1 + u.size() == chars.size() || u.back() == U'.' || !is_thai_letter(chars[i + 1 + u.size()]));
        });
        if (name != std::end(NAMES) && unit) {
            replace(i, U"ต่อ");
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each count of time with a plus after it ("3+ ปี", at least three years) written
// with its unit and ขึ้นไป after it ("3 ปีขึ้นไป"), so that no sum is heard: one to three ASCII digits
// after no letter, digit or mark of a number, "+", a blank or none, then ปี, เดือน, สัปดาห์ or วัน.
// Nothing when the text holds none.
std::optional<std::u32string> counts_and_over_said(std::u32string_view chars) {
    static constexpr std::u32string_view UNITS[] = {U"ปี", U"เดือน", U"สัปดาห์", U"วัน"};
    static constexpr std::u32string_view OVER = U"ขึ้นไป";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t plus = chars.find(U'+'); plus != std::u32string_view::npos; plus = chars.find(U'+', plus + 1)) {
        size_t start = plus;
        while (start > 0 && plus - start < 4 && is_digit(chars[start - 1])) {
            --start;
        }
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        const size_t unit_at = plus + (common::char_at(chars, plus + 1) == U' ' ? 2 : 1);
        const std::u32string_view * unit = std::find_if(std::begin(UNITS), std::end(UNITS), [&](std::u32string_view u) {
            return common::starts_with(chars, unit_at, u);
        });
        if (start == plus || plus - start > 3 || common::is_ascii_letter(before) || is_digit(before) ||
            before == U'.' || before == U',' || before == U'+' || before == U'-' || unit == std::end(UNITS)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        const size_t unit_end = unit_at + unit->size();
        out->append(chars.substr(copied, plus - copied)).append(U" ").append(*unit);
        if (!common::starts_with(chars, unit_end, OVER)) {
            out->append(OVER);
        }
        copied = unit_end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A time taken or a length at `start`: hours, minutes and seconds ("1:02:30"), or minutes and
// seconds with no word after them that makes them a clock time or a span's start ("3:45", not
// "3:45 น." nor "3:45-4:00").
std::optional<common::RaceDuration> duration_at(std::u32string_view chars, size_t start) {
    if (std::optional<common::RaceDuration> race = common::race_duration(chars, start, U'0', {}, U"")) {
        return race;
    }
    const std::optional<common::TimedRace> race = common::minutes_seconds_race(chars, start);
    if (!race || !race->fraction.empty()) {
        return std::nullopt;
    }
    const size_t next = common::char_at(chars, race->end) == U' ' ? race->end + 1 : race->end;
    const char32_t after = common::char_at(chars, next);
    if (after == U'-' || after == U'–' || after == U'/' || common::starts_with(chars, next, U"น.") ||
        common::starts_with(chars, next, U"นาฬิกา") || common::starts_with(chars, next, U"ถึง") ||
        common::starts_with(chars, next, U"นาที") || common::starts_with(chars, next, U"วินาที")) {
        return std::nullopt;
    }
    return common::RaceDuration{0, std::stoull(race->minutes), std::stoull(race->seconds), race->end};
}

// Where the next duration starts after one joined to the one that ends at `end` by และ or หรือ,
// a blank on each side or none ("3:45 และ 1:02:30"); npos when none follows.
size_t joined_duration_start(std::u32string_view chars, size_t end) {
    const size_t join = common::char_at(chars, end) == U' ' ? end + 1 : end;
    for (const std::u32string_view word : {std::u32string_view(U"และ"), std::u32string_view(U"หรือ")}) {
        if (common::starts_with(chars, join, word)) {
            const size_t start = join + word.size() + (common::char_at(chars, join + word.size()) == U' ' ? 1 : 0);
            return is_digit(common::char_at(chars, start)) ? start : std::u32string_view::npos;
        }
    }
    return std::u32string_view::npos;
}

// The text with each number plate after ทะเบียน ("ทะเบียน กข 1234", "ทะเบียนรถ 1กข 234") written as
// it is read aloud: each letter by its name (กอ ขอ), each digit apart. A plate is perhaps a digit,
// one to three consonants, perhaps a blank, then one to four digits, no letter or digit after.
std::optional<std::u32string> plates_said(std::u32string_view chars) {
    static constexpr std::u32string_view WORD = U"ทะเบียน";
    const auto consonant = [&](size_t i) { return i < chars.size() && chars[i] >= U'ก' && chars[i] <= U'ฮ'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(WORD); at != std::u32string_view::npos; at = chars.find(WORD, at + 1)) {
        size_t p = at + WORD.size();
        if (chars.substr(p, 2) == U"รถ") {
            p += 2;
        }
        p += common::char_at(chars, p) == U' ' ? 1 : 0;
        const size_t start = p;
        p += is_digit(common::char_at(chars, p)) ? 1 : 0;
        const size_t letters = p;
        while (p - letters < 3 && consonant(p)) {
            ++p;
        }
        const size_t letters_end = p;
        p += common::char_at(chars, p) == U' ' ? 1 : 0;
        const size_t digits = p;
        while (p - digits < 4 && is_digit(common::char_at(chars, p))) {
            ++p;
        }
        if (letters_end == letters || p == digits || common::is_alphanumeric(common::char_at(chars, p)) ||
            is_digit(common::char_at(chars, p))) {
            continue;
        }
        std::string said;
        if (letters > start) {
            said += *number::digit_words(text::encode_utf8(chars.substr(start, 1))) + " ";
        }
        for (size_t i = letters; i < letters_end; ++i) {
            said += text::encode_utf8(chars.substr(i, 1)) + "อ";
        }
        said += " " + *number::digit_words(text::encode_utf8(chars.substr(digits, p - digits)));
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied)).append(text::decode_utf8(said));
        copied = p;
        at = p - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with `said` for the slash of each pair of numbers after `word` and perhaps a blank
// whose two parts `fits` takes (one or two digits before the slash, up to four after, neither led
// by a zero, no letter, digit or slash after). Nothing when the text holds none.
template <class Fits>
std::optional<std::u32string> slash_after_word_as(std::u32string_view chars, std::u32string_view word,
                                                  std::u32string_view said, Fits fits) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(word); at != std::u32string_view::npos; at = chars.find(word, at + 1)) {
        size_t p = at + word.size() + (common::char_at(chars, at + word.size()) == U' ' ? 1 : 0);
        const size_t left = p;
        while (p < chars.size() && p - left < 2 && is_digit(chars[p])) {
            ++p;
        }
        const size_t slash = p;
        size_t end = slash + 1;
        while (end < chars.size() && end - slash <= 4 && is_digit(chars[end])) {
            ++end;
        }
        if (slash == left || end == slash + 1 || chars[left] == U'0' || common::char_at(chars, slash) != U'/' ||
            chars[slash + 1] == U'0' || common::is_alphanumeric(common::char_at(chars, end)) ||
            common::char_at(chars, end) == U'/' ||
            !fits(chars.substr(left, slash - left), chars.substr(slash + 1, end - slash - 1))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, slash - copied)).append(said);
        copied = slash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// "จังหวะ 3/4", "อัตราจังหวะ 6/8", "ในอัตรา 4/4": a time signature as musicians say it, สามสี่, no
// fraction; a beat's note is 2, 4, 8 or 16.
std::optional<std::u32string> meters_said(std::u32string_view chars) {
    const auto beat = [](std::u32string_view, std::u32string_view note) {
        return note == U"2" || note == U"4" || note == U"8" || note == U"16";
    };
    const std::optional<std::u32string> after_beat = slash_after_word_as(chars, U"จังหวะ", U" ", beat);
    std::optional<std::u32string> after_metre =
        slash_after_word_as(after_beat ? std::u32string_view(*after_beat) : chars, U"ในอัตรา", U" ", beat);
    return after_metre ? after_metre : after_beat;
}

// The text with each time taken or length after ด้วยเวลา, ทำเวลา, ความยาว, ระยะเวลา or มาราธอน and a blank
// ("เข้าเส้นชัยด้วยเวลา 2:08:35", "ความยาว 1:02:30", "ระยะเวลา 3:45"), and each one joined to it by และ
// or หรือ, written as its parts above zero before their units' words. Thai words run on, so the word
// needs no blank before it. Nothing when the text holds none.
std::optional<std::u32string> hours_taken_said(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"ด้วยเวลา", U"ทำเวลา", U"ความยาว", U"ระยะเวลา", U"มาราธอน"};
    static constexpr std::u32string_view UNITS[] = {U"ชั่วโมง", U"นาที", U"วินาที"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p < chars.size(); ++p) {
        if (chars[p - 1] != U' ' || !is_digit(chars[p]) ||
            std::none_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
                return p > w.size() && chars.substr(p - 1 - w.size(), w.size()) == w;
            })) {
            continue;
        }
        for (size_t start = p; start != std::u32string_view::npos;) {
            const std::optional<common::RaceDuration> race = duration_at(chars, start);
            if (!race) {
                break;
            }
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, start - copied));
            const uint64_t parts[] = {race->hours, race->minutes, race->seconds};
            for (size_t i = 0; i < 3; ++i) {
                if (parts[i] > 0 || (i == 2 && race->hours == 0 && race->minutes == 0)) {
                    const std::string n = std::to_string(parts[i]);
                    out->append(n.begin(), n.end()).append(UNITS[i]);
                }
            }
            copied = race->end;
            p = race->end;
            start = joined_duration_start(chars, race->end);
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The end of an amount written with points between its thousands, if any, and a comma before its
// two cents at `start` ("1.234,56", "12,50"): one to three digits, groups of a point and three, a
// comma and two, then no letter, digit, point or comma; `start` where none stands.
size_t continental_amount_end(std::u32string_view chars, size_t start) {
    size_t at = common::digit_run_end(chars, start);
    if (at == start || at - start > 3) {
        return start;
    }
    while (common::char_at(chars, at) == U'.' && common::digit_run_end(chars, at + 1) == at + 4) {
        at += 4;
    }
    const size_t end = at + 3;
    const char32_t after = common::char_at(chars, end);
    const bool cents = common::char_at(chars, at) == U',' && common::digit_run_end(chars, at + 1) == end;
    return cents && !common::is_alphanumeric(after) && after != U'.' && after != U',' ? end : start;
}

// The text with each euro amount after "EUR ", "€ " or "€" written with points between its thousands
// and a comma before its cents ("EUR 1.234,56") written as Thai writes it ("EUR 1,234.56").
std::optional<std::u32string> euro_amounts_regrouped(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        const size_t sign = common::starts_with(chars, at, U"EUR ") ? 4
                            : chars[at] == U'€'                     ? (common::char_at(chars, at + 1) == U' ' ? 2 : 1)
                                                                    : 0;
        const size_t start = at + sign;
        const size_t end = start > at ? continental_amount_end(chars, start) : start;
        if (end == start) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied));
        for (size_t k = start; k < end; ++k) {
            out->push_back(chars[k] == U'.' ? U',' : chars[k] == U',' ? U'.' : chars[k]);
        }
        copied = end;
        at = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A weekday written short before a date ("ศ. 12 มิ.ย.", "อา. 14/06") as its name, no title.
std::optional<std::u32string> short_weekdays_before_dates_named(std::u32string_view chars) {
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 7> DAYS = {{{U"จ.", U"วันจันทร์"},
                                                                                                 {U"อ.", U"วันอังคาร"},
                                                                                                 {U"พ.", U"วันพุธ"},
                                                                                                 {U"พฤ.", U"วันพฤหัสบดี"},
                                                                                                 {U"ศ.", U"วันศุกร์"},
                                                                                                 {U"ส.", U"วันเสาร์"},
                                                                                                 {U"อา.", U"วันอาทิตย์"}}};
    const auto date_at = [&](size_t at) {
        const size_t end = common::digit_run_end(chars, at);
        if (end == at || end - at > 2) {
            return false;
        }
        if (common::char_at(chars, end) == U'/') {
            return common::is_ascii_digit(common::char_at(chars, end + 1));
        }
        return common::char_at(chars, end) == U' ' &&
               std::any_of(date::months().begin(), date::months().end(), [&](const auto & month) {
                   return common::starts_with(chars, end + 1, text::decode_utf8(month.first)) ||
                          common::starts_with(chars, end + 1, text::decode_utf8(month.second + "."));
               });
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        if (at > 0 && common::is_alphanumeric(chars[at - 1])) {
            continue;
        }
        for (const auto & [written, name] : DAYS) {
            const size_t end = at + written.size();
            if (common::starts_with(chars, at, written) && common::char_at(chars, end) == U' ' && date_at(end + 1)) {
                if (!out) {
                    out.emplace();
                }
                out->append(chars.substr(copied, at - copied)).append(name);
                copied = end;
                at = end - 1;
                break;
            }
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A memory's speed after its kind ("DDR5-5600", "LPDDR4X-4266") is no range: its hyphen reads as a blank.
std::optional<std::u32string> memory_speeds_spaced(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"DDR"); at != std::u32string_view::npos; at = chars.find(U"DDR", at + 1)) {
        size_t hyphen = at + 3;
        if (common::is_ascii_digit(common::char_at(chars, hyphen))) {
            ++hyphen;
        }
        if (common::char_at(chars, hyphen) == U'X') {
            ++hyphen;
        }
        const size_t speed_end = common::digit_run_end(chars, hyphen + 1);
        if (hyphen == at + 3 || common::char_at(chars, hyphen) != U'-' || speed_end != hyphen + 5 ||
            common::is_alphanumeric(common::char_at(chars, speed_end))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, hyphen - copied)).append(U" ");
        copied = hyphen + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The start of a number ending at `end`: ASCII digits perhaps with a point and
// decimals, after no letter, digit or mark of a number; `end` when none stands there.
size_t plain_number_start(std::u32string_view chars, size_t end) {
    size_t start = end;
    while (start > 0 && end - start < 16 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == U'.')) {
        --start;
    }
    const char32_t before = start > 0 ? chars[start - 1] : 0;
    if (start == end || !common::is_ascii_digit(chars[start]) || !common::is_ascii_digit(chars[end - 1]) ||
        common::is_alphanumeric(before) || before == U',' || before == U'.') {
        return end;
    }
    return start;
}

// The text with the blank dropped before the "bn" of billions after an amount with a currency's
// sign ("$1.2 bn" as "$1.2bn"), so that it reads as the glued one does: "$", "€" or "£", a number,
// a blank, then "bn" with no letter or digit after it.
std::optional<std::u32string> spaced_billions_glued(std::u32string_view chars) {
    constexpr std::u32string_view MARK = U" bn";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(MARK); at != std::u32string_view::npos; at = chars.find(MARK, at + 1)) {
        const size_t start = plain_number_start(chars, at);
        if (start == at || start == 0 || !text::among(U"$€£", chars[start - 1]) ||
            common::is_alphanumeric(common::char_at(chars, at + MARK.size()))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied));
        copied = at + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether a sign of a sum or an equation stands at `pos`, perhaps after a blank.
bool equation_sign_at(std::u32string_view chars, size_t pos) {
    const size_t sign = common::char_at(chars, pos) == U' ' ? pos + 1 : pos;
    return text::among(U"+-\u2212=<>", common::char_at(chars, sign));
}

// Whether a Thai word ends at `end`, perhaps before a blank.
bool thai_word_before(std::u32string_view chars, size_t end) {
    const size_t letter = end > 0 && chars[end - 1] == U' ' ? end - 1 : end;
    return letter > 0 && is_thai_letter(chars[letter - 1]);
}

// The text with เท่า for each "x" of a multiple glued after a number after a Thai word ("หนี้สุทธิ
// 2.1x" as "หนี้สุทธิ 2.1 เท่า", "ซูม 3x"): a number, "x" with no letter or digit after it, nor a
// blank and a digit (a count of bottles, "2x 0.33 l"), nor a sign of an equation after the term
// ("3x − 4").
std::optional<std::u32string> multiples_said(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U'x'); at != std::u32string_view::npos; at = chars.find(U'x', at + 1)) {
        const char32_t after = common::char_at(chars, at + 1);
        const size_t start = plain_number_start(chars, at);
        if (start == at || !thai_word_before(chars, start) ||
            common::word_before_ends_in(chars, start, {U"เท่ากับ", U"บวก", U"ลบ", U"คูณ", U"หาร"}) ||
            common::is_alphanumeric(after) ||
            (after == U' ' && common::is_ascii_digit(common::char_at(chars, at + 2))) ||
            equation_sign_at(chars, at + 1)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied)).append(U" เท่า");
        copied = at + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with ครั้ง for the times sign of each count of takes a day or a week ("วันละ 3× หลังอาหาร"
// as "วันละ 3 ครั้ง หลังอาหาร"): วันละ or สัปดาห์ละ, perhaps a blank, one or two digits, perhaps a
// blank, then "×" or "x" with no letter or digit after it (a zoom's "3×" stays).
std::optional<std::u32string> daily_takes_said(std::u32string_view chars) {
    static constexpr std::u32string_view PERIODS[] = {U"วัน", U"สัปดาห์"};
    static constexpr std::u32string_view EACH = U"ละ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(EACH); at != std::u32string_view::npos; at = chars.find(EACH, at + 1)) {
        const bool period = std::any_of(std::begin(PERIODS), std::end(PERIODS), [&](std::u32string_view p) {
            return at >= p.size() && chars.substr(at - p.size(), p.size()) == p;
        });
        const size_t count = at + EACH.size() + (common::char_at(chars, at + EACH.size()) == U' ' ? 1 : 0);
        const size_t count_end = common::digit_run_end(chars, count);
        const size_t sign = count_end + (common::char_at(chars, count_end) == U' ' ? 1 : 0);
        const char32_t mark = common::char_at(chars, sign);
        if (!period || count_end == count || count_end - count > 2 || (mark != U'\u00D7' && mark != U'x') ||
            common::is_alphanumeric(common::char_at(chars, sign + 1))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, count_end - copied)).append(U" ครั้ง");
        copied = sign + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the "K" of each count in thousands after a word of likes, views or followers and a
// blank written small ("ถูกใจ 1.2K" as "ถูกใจ 1.2k"), so that it reads เค and no kelvin: one to three
// ASCII digits, a point and digits if any, then "K" and no ASCII letter or digit.
std::optional<std::u32string> count_thousands_small(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"ถูกใจ", U"ผู้ติดตาม", U"ยอดวิว", U"วิว", U"ไลก์", U"ไลค์"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 1; start < chars.size(); ++start) {
        const std::u32string_view before = chars.substr(0, start - 1);
        if (chars[start - 1] != ' ' || !common::is_ascii_digit(chars[start]) ||
            std::none_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
                return before.size() >= w.size() && before.substr(before.size() - w.size()) == w;
            })) {
            continue;
        }
        const size_t whole = common::digit_run_end(chars, start);
        const size_t end =
            common::char_at(chars, whole) == '.' && common::is_ascii_digit(common::char_at(chars, whole + 1))
                ? common::digit_run_end(chars, whole + 1)
                : whole;
        const char32_t after = common::char_at(chars, end + 1);
        if (whole - start <= 3 && common::char_at(chars, end) == 'K' &&
            !(after < 0x80 && common::is_alphanumeric(after))) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, end - copied)).push_back('k');
            copied = end + 1;
        }
        start = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the colon of each ratio written as "ต่อ" between blanks ("อัตราส่วนกาแฟต่อน้ำ 1:16"), so that no
// clock time reads: one to three ASCII digits, perhaps a point and one or two more, ":" and one to
// three digits, nothing of a number about them; either a ratio's name stands at most 40
// characters before it with no digit nor end of sentence between, or a decimal comes before "1"
// (a picture's "2.39:1").
std::optional<std::u32string> ratios_said(std::u32string_view chars) {
    return common::ratios_after_names_as(chars, {U"อัตราส่วน", U"สัดส่วน", U"สเกล", U"มาตราส่วน"}, {U"เวลา", U"เวลา "}, U'.',
                                         0, U" ต่อ ", U" ต่อ ");
}

}  // namespace

std::optional<std::u32string> Thai::pre_classify(std::u32string_view chars) const {
    // "CVE-2023-4863" is no range; "220 V~" is alternating current; "3.75/4.00" reads ทับ;
    // "ด้วยเวลา 2:08:35" and "1:02:03.4" are times taken; "ลดลง 25 bps" basis points; "45+2′" and
    // "นาทีที่ 90'" a match's minute; "01/01–31/03/2024" a range of dates; "12-3-4" and "DDR5-5600"
    // no ranges; the model of "i7-13700K" digit by digit; "5:32 /km" a pace as "5:32/km"; "EUR 1.234,56"
    // as "EUR 1,234.56".
    // "24/7 100%": the shared thousands step glued 100 onto the 7; "R16 91V" a tyre's load index;
    // "1:32.456" a lap time; "1/2\"" and "2\" x 4\"" inches; "Ø 6" a diameter; a VIN and a part's number one
    // by one; "ภาพยนตร์ความยาว 135'" a runtime; "NPK 10-10-10" no range; "16-bit/96 kHz" as "16 bit 96 kHz";
    // "4.7★" a rating's stars; "ไมโครชิป 985 112 003 456 789" a microchip's digits.
    // "a : b = 2 : 3": a proportion's colons, "12 : 4 = 3" one that divides; "ถูกใจ 1.2K" thousands, no kelvin.
    const std::optional<std::u32string> said = common::rewrite_in_turn(
        chars, std::nullopt,
        {// "1:16" after a ratio's name, a picture's "2.39:1": no clock time.
         ratios_said,
         // "SWR 1:1.5": a standing wave ratio, no clock.
         [](std::u32string_view c) { return common::ratio_colons_beside_words_as(c, {U"SWR"}, 1, U" ต่อ "); },
         // "50/60 Hz": either mains frequency, no fraction.
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"หรือ"); },
         // "−4/+6 s": a rate's bounds, no fraction.
         [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"ถึง"}); },
         // "UIAA VI+": a climbing grade as a number and its sign, no Roman ordinal.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {U"UIAA", U"(UIAA)"}, false, false, U"บวก", U"ลบ");
         },
         // "6,022 · 10²³": a product; "UN 1203" a dangerous good's number and "ICE 1234" a train's digit by digit.
         common::spaced_middle_dots_as_times,
         [](std::u32string_view c) {
             return common::code_digits_after_words_named(
                 c, {U"UN", U"ICE"}, {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า"},
                 U"จุด", 4);
         },
         // "t(58) = 2.1": a statistic's degrees of freedom, no function's value.
         [](std::u32string_view c) {
             return common::statistic_symbols_named(c, {{U"χ²", U"ไคสแควร์"}, {U"χ", U"ไค"}, {U"t", U"t"}, {U"F", U"F"}},
                                                    {}, common::StatisticFreedoms::apart, false);
         },
         // "ΔT = 15 K", "λ = 532 nm": Greek letters by their names.
         [](std::u32string_view c) { return common::formula_deltas_named(c, U"เดลตา"); },
         [](std::u32string_view c) {
             return common::lone_greek_letters_named(
                 c, {U"แอลฟา",  U"บีตา",   U"แกมมา",  U"เดลตา",   U"เอปซิลอน", U"ซีตา", U"อีตา",      U"ทีตา",
                     U"ไอโอตา", U"แคปปา", U"แลมบ์ดา", U"มิว",      U"นิว",      U"ไซ",  U"โอไมครอน", U"พาย",
                     U"โร",     U"ซิกมา",  U"เทา",    U"อิปไซลอน", U"ฟาย",     U"ไค",  U"ไซ",       U"โอเมกา"});
         },
         // f(x) = 2x + 1: a function's value, "f ของ x"; GMT−5 an offset whose minus is a hyphen.
         [](std::u32string_view c) { return common::function_values_as(c, U"ของ"); },
         // "เครื่องพิมพ์ 25 ppm": a printer's pages per minute; "8 °dH" water's hardness.
         [](std::u32string_view c) {
             return common::printer_speeds_as(c, {U"เครื่องพิมพ์", U"ปริ้นเตอร์", U"พรินเตอร์", U"printer", U"Printer"},
                                              U"หน้าต่อนาที");
         },
         [](std::u32string_view c) { return common::water_hardness_degrees_as(c, U"องศาเยอรมัน"); },
         // ".308 Win.": a cartridge's calibre; "37-622" and "700×25C" a tyre's size; "1:25 ชม." hours and minutes.
         [](std::u32string_view c) {
             return common::calibres_named(c, common::CALIBRE_MAKERS, {U"ขนาด", U"คาลิเบอร์"});
         },
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U" "); },
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
         [](std::u32string_view c) {
             return common::hour_spans_before_units_as(c, {U"ชม.", U"ชั่วโมง", U"h"}, {U" ชั่วโมง", U" ", U" นาที"},
                                                       U".,:/+\u00B0\u2032\u2033'\"", true, true);
         },
         // "5 ม./3 นาที": a diver's stop; "47 dB(A)" A-weighted decibels.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"ม.", U"m"}, {U"นาที", U"min"}, U"", U" ");
         },
         [](std::u32string_view c) { return common::a_weighted_decibels_as(c, U"เดซิเบลเอ"); },
         // "1400 รอบ/นาที": so many per a span of time.
         [](std::u32string_view c) {
             return common::word_slashes_per_spans_as(
                 c, {U"รอบ", U"ครั้ง"},
                 {{U"นาที", U"ต่อนาที"}, {U"ชม.", U"ต่อชั่วโมง"}, {U"ชั่วโมง", U"ต่อชั่วโมง"}, {U"วินาที", U"ต่อวินาที"}});
         },
         // "ทอง 18K": a gold's carats; "กันน้ำ 10 ATM" a watch's atmospheres; "รหัสสินค้า 4006501" a code.
         [](std::u32string_view c) {
             return common::gold_karats_as(c, {U"ทอง", U"gold", U"Gold"}, U"กะรัต");
         },
         [](std::u32string_view c) { return common::water_resistances_as(c, {U"กันน้ำ"}, 12, U"บรรยากาศ"); },
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"รหัสสินค้า", U"รหัส"}, {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า"});
         },
         // "พลังงาน A+++": an energy class's pluses.
         [](std::u32string_view c) {
             return common::grade_signs_as(c, {U"ระดับประสิทธิภาพพลังงาน", U"ฉลากพลังงาน", U"ระดับพลังงาน", U"energy class"},
                                           U"พลัส", U"ลบ");
         },
         // "doi:10.1000/182": a DOI is a code, its digits one by one.
         [](std::u32string_view c) { return common::doi_words(c, common::ASCII_DIGIT_NAMES, U"จุด", U"ทับ"); },
         common::zone_offset_minus_as_hyphen,
         [](std::u32string_view c) { return common::spaced_colons_as(c, U" ต่อ ", U" หาร ", U"เท่ากับ"); },
         count_thousands_small,
         [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, number::number); },
         // "*123#": a service code dialled, its signs said and its digits one by one.
         [](std::u32string_view c) {
             return common::service_codes_said(
                 c, U"ดอกจัน", U"สี่เหลี่ยม", {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า"});
         },
         // "W32/L34": a pair of jeans' waist and length; "RAM 7.8/16 GB" what is used of its size.
         common::waist_length_slashes_apart,
         [](std::u32string_view c) {
             return common::used_of_totals_as(c, {U"KB", U"MB", U"GB", U"TB", U"GiB", U"TiB"}, U"จาก");
         },
         // "HP 1,250/2,000": a game's points of their whole, "ตอนที่ 5/10" an episode of the episodes; "5v5" players
         // against players.
         [](std::u32string_view c) {
             return common::shares_after_labels_as(c, {U"HP", U"MP", U"ตอนที่", U"ภาค"}, U"จาก");
         },
         [](std::u32string_view c) { return common::versus_counts_as(c, U" ต่อ "); },
         // "เลขที่อ้างอิง 2026/0457": a reference digit by digit.
         [](std::u32string_view c) {
             return common::slashed_references_after_labels_said(
                 c, {U"อ้างอิง", U"Ref.", U"Ref"},
                 {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า"}, U"", U"ทับ");
         },
         // "PAO 12M": a cosmetic's months of use once opened.
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"เดือน"); }, false, true);
         },
         // "45/180 cm": two depths of snow, no fraction.
         [](std::u32string_view c) {
             return common::depth_pairs_as(c, {U"cm", U"ซม.", U"ซม"}, U" และ ");
         },
         // "1 ml/10 kg": a dose per a counted body weight.
         [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"ต่อ", U""); },
         // "ไซส์ 38/40 (40/42)": sizes of clothes, no fraction.
         [](std::u32string_view c) {
             return common::size_pairs_after_words_as(c, {U"ไซส์", U"ไซซ์", U"size"}, U" ทับ ", true);
         },
         // "21-18, 19-21": a lost game reads as a score, no range.
         [](std::u32string_view c) { return common::lost_games_in_rows_as(c, U" ต่อ "); },
         // "6-3, 4-6": a lost set reads as a score, no range.
         [](std::u32string_view c) { return common::lost_sets_in_rows_as(c, U" ต่อ "); },
         // "ควรบริโภคก่อน 12.2027": a best-before month and year.
         [](std::u32string_view c) {
             return common::month_year_points_after_words_slashed(c, {U"ควรบริโภคก่อน", U"EXP", U"Exp", U"หมดอายุ"});
         },
         // "2H₂ + O₂ → 2H₂O", "H2SO4", "Na⁺": formulas and a reaction's arrow.
         [](std::u32string_view c) { return common::chemical_formulas_said(c, number::number, U"บวก", U"ลบ", U"ได้"); },
         // "8K/30p", "4:2:2": a video's format, no fraction, clock time or ratio.
         common::video_frame_rates_spaced,
         [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
         // "USD/THB": one currency against the other.
         [](std::u32string_view c) {
             return common::currency_pair_slashes_as(c,
                                                     {{U"USD", U"ดอลลาร์สหรัฐ"},
                                                      {U"THB", U"บาท"},
                                                      {U"EUR", U"ยูโร"},
                                                      {U"JPY", U"เยน"},
                                                      {U"GBP", U"ปอนด์"},
                                                      {U"CNY", U"หยวน"}},
                                                     U"ต่อ");
         },
         // "89 dB/1 W/1 m": a speaker's sensitivity.
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" ต่อ ", U" ต่อ "); },
         // "1,040k จุด": a count in thousands; "12 °P" a beer's degrees of Plato; "13.5 % vol." by volume.
         [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U','); },
         [](std::u32string_view c) { return common::plato_degrees_as(c, U"องศาเพลโต"); },
         [](std::u32string_view c) {
             return common::alcohol_volume_marks_as(c, {U"โดยปริมาตร", U"แอลกอฮอล์", U"แอลกอฮอล์โดยปริมาตร"});
         },
         // "SN 4587-22": a serial number digit by digit, no range.
         [](std::u32string_view c) { return common::serial_number_digits_apart(c, {U"หมายเลขเครื่อง"}); },
         // "2πr": pi apart from the term's letters.
         common::pi_in_terms_spaced,
         // "tCO₂e": tonnes of carbon dioxide equivalent.
         [](std::u32string_view c) { return common::carbon_equivalents_as(c, U"ตัน", U"คาร์บอนไดออกไซด์เทียบเท่า"); },
         // "8/256 GB": a memory and a storage, no fraction.
         [](std::u32string_view c) { return common::memory_storage_slashes_as(c, U"ทับ"); },
         // "1,500 บาท + 35 บาท": a plus between amounts.
         [](std::u32string_view c) { return common::spaced_plus_after_words_as(c, U"บวก"); },
         // "4K@60 fps", "1920 × 1080 @ 144 Hz": a rate after an at sign.
         [](std::u32string_view c) { return common::rate_at_signs_as(c, U"ที่"); },
         // "126 mg/dL ↑": a value's flag; "↑ 850 ม.": a climb.
         [](std::u32string_view c) {
             return common::value_arrows_as(c, {U"สูง", U"ต่ำ", U"ขึ้น", U"ลง"});
         },
         // "mL/min/1.73 m²": a rate per a body's surface.
         [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"ต่อ"); },
         [](std::u32string_view c) {
             return common::units_per_count_as(c, {{U"µL", U"ต่อไมโครลิตร"}, {U"uL", U"ต่อไมโครลิตร"}});
         },
         // "× 10⁹/L": a blood count's unit per litre.
         [](std::u32string_view c) {
             return common::units_per_power_of_ten_as(
                 c, {{U"L", U"ต่อลิตร"}, {U"l", U"ต่อลิตร"}, {U"µL", U"ต่อไมโครลิตร"}, {U"mL", U"ต่อมิลลิลิตร"}});
         },
         [](std::u32string_view c) {
             return common::code_digits_after_words_said(
                 c, {U"ไมโครชิป", U"microchip", U"Microchip"},
                 {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า"}, U" ");
         },
         [](std::u32string_view c) {
             return common::part_numbers_said(
                 c, {U"no. part", U"part No.", U"part no.", U"รหัสอะไหล่"},
                 {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า"}, U" ");
         },
         [](std::u32string_view c) {
             return common::runtime_marks_as_minutes(c, {U"ภาพยนตร์", U"หนัง", U"ความยาว", U"runtime"}, U"นาที");
         },
         [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U" "); },
         // "45°30′ N": a coordinate's side as the glued one reads.
         [](std::u32string_view c) {
             return common::coordinate_sides_joined(c, {U"N", U"S", U"E", U"W"});
         },
         // "2 × VIP", "2×VIP": two tickets, no times.
         common::times_before_capital_words_dropped, common::counted_capitals_apart, daily_takes_said,
         // "8 เม็ด/24 ชั่วโมง": the slash reads ต่อ.
         [](std::u32string_view c) {
             return common::counted_word_slashes_as(c, {U"ชั่วโมง", U"ชม.", U"วัน", U"สัปดาห์", U"เดือน", U"ปี"}, false,
                                                    U"ต่อ");
         },
         // "T+00:02:30": a mission's time after its launch; "T−10" a countdown's seconds before it.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"ลบ", U"บวก",
                                                {{U"ชั่วโมง", U"นาที", U"วินาที"}, {U"ชั่วโมง", U"นาที", U"วินาที"}});
         },
         [](std::u32string_view c) {
             return common::countdown_signs_as(c, U"ลบ", U"บวก", {U"s", U"วินาที", U"นาที"});
         },
         // "RA 05h 35m 17s, Dec −05° 23′ 28″": a star's place in hours and in degrees.
         [](std::u32string_view c) {
             return common::hour_minute_second_marks_as(c, {U"1 ชั่วโมง", U"ชั่วโมง", U"1 นาที", U"นาที", U"1 วินาที", U"วินาที"},
                                                        common::CLOCK_MARKS_WITH_SECONDS);
         },
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"ลบ", U"บวก"});
         },
         // "5×1000 ม. @ 3:45": each interval's pace.
         [](std::u32string_view c) {
             common::PaceAtWords pace;
             pace.at = U"ที่";
             pace.minutes = U"นาที";
             pace.seconds = U"วินาที";
             pace.minutes_unled = true;
             return common::paces_after_at_as(c, pace, {U"m", U"km", U"ม.", U"กม."});
         },
         // "½–½": a drawn game.
         [](std::u32string_view c) { return common::half_point_draws_as(c, U"ครึ่งต่อครึ่ง"); },
         // "LOT A1234B": a batch's code letter by letter and digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"LOT", U"Lot", U"LOT:", U"Lot:", U"Batch", U"Batch:", U"batch", U"No. Batch", U"เลขที่ผลิต"},
                 {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า"});
         },
         [](std::u32string_view c) { return common::rating_stars_named(c, U"ดาว", U"ดาว"); },
         common::rate_bit_depth_slashes_apart, common::number_hyphen_words_apart, common::bit_depth_rate_slashes_apart,
         [](std::u32string_view c) { return common::lap_times_as(c, U".", false, U"นาที", U"วินาที", false, U"นาที"); },
         [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"\u2033", false); },
         [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"เส้นผ่านศูนย์กลาง"); },
         [](std::u32string_view c) { return common::times_between_inches(c, U"คูณ"); }, common::inch_marks_after_blank,
         [](std::u32string_view c) {
             return common::floors_of_building_as(c, {U"รอบที่", U"รอบ"}, U"จาก");
         },
         meters_said, plates_said,
         // "วิ่ง 10K": a race's distance, สิบเค.
         [](std::u32string_view c) {
             return common::race_distances_after_words_as(c, {U"วิ่ง", U"ระยะ"}, U"เค");
         },
         // "ไซซ์ 38/40": a garment's two sizes, no fraction.
         [](std::u32string_view c) {
             return common::floors_of_building_as(c, {U"ไซซ์", U"ไซส์"}, U"ทับ");
         },
         [](std::u32string_view c) {
             return common::vehicle_ids_apart(
                 c, {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า"});
         },
         [](std::u32string_view c) { return common::vulnerability_ids_as(c, number::number); }, slashes_and_times_said,
         [](std::u32string_view c) { return common::alternating_volts(c, U"กระแสสลับ"); },
         [](std::u32string_view c) { return common::decimal_slash_as(c, U'.', U"ทับ"); }, hours_taken_said,
         counts_and_over_said,
         [](std::u32string_view c) {
             return common::pace_unit_as_per_km(c, {U" /km", U" นาที/กม.", U" นาที/km", U" min/km"}, U'0');
         },
         [](std::u32string_view c) {
             return common::fractional_hours_taken(c, U'.', {U"ชั่วโมง", U"นาที", U"วินาที"});
         },
         [](std::u32string_view c) {
             return common::basis_points_after(c, {U"ขึ้น", U"ลง", U"ลด", U"ดอกเบี้ย", U"อีก"}, U"เบสิสพอยต์");
         },
         [](std::u32string_view c) {
             return common::match_minute_marks(c, U"บวก", {U"นาที", U"นาทีที่"});
         },
         [](std::u32string_view c) { return common::day_month_ranges_as(c, U"/", U"วันที่", U" ถึง "); },
         common::hyphened_number_rows_spaced, memory_speeds_spaced, euro_amounts_regrouped,
         // "$1.2 bn" billions; "2.1x" a multiple; "−0.3 pp" percentage points.
         spaced_billions_glued, multiples_said, short_weekdays_before_dates_named,
         // "จ.–ศ.": a range of weekdays written short.
         [](std::u32string_view c) {
             return common::weekday_dash_ranges(c,
                                                {{U"จ.", U"จันทร์"},
                                                 {U"อ.", U"อังคาร"},
                                                 {U"พ.", U"พุธ"},
                                                 {U"พฤ.", U"พฤหัสบดี"},
                                                 {U"ศ.", U"ศุกร์"},
                                                 {U"ส.", U"เสาร์"},
                                                 {U"อา.", U"อาทิตย์"}},
                                                U"ถึง", U"");
         },
         [](std::u32string_view c) { return common::percentage_points_as(c, U"จุดเปอร์เซ็นต์", U'\u0E50'); },
         [](std::u32string_view c) {
             return common::processor_models_said(
                 c, {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า"});
         }});
    if (said) {
        chars = *said;
    }
    // 0x80070005: a hex literal digit by digit.
    const std::optional<std::u32string> hex =
        common::hex_literal_words(chars, {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่", U"ห้า", U"หก", U"เจ็ด", U"แปด", U"เก้า"});
    const std::u32string_view text = hex ? std::u32string_view(*hex) : chars;
    // "f/2.8": an aperture's slash is unsaid.
    std::optional<std::u32string> apertures = common::apertures(text, U'.', U"");
    if (!apertures) {
        apertures = hex;
    }
    std::optional<std::u32string> out =
        common::minus_for_equation_dashes(apertures ? std::u32string_view(*apertures) : text, U"เท่ากับ", U"\u2212");
    return out ? out : apertures ? apertures : said;
}

std::optional<std::string> Thai::verbalize(const tag::FieldList & fields) const {
    return common::name_or_date_words(fields);
}

namespace {

bool is_ascii_alnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Thai words run on without blanks, but two Latin words or numbers written apart stay apart.
std::optional<std::string> Thai::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    return common::speak_unjoined(tokens, [this](const tag::FieldList & fields, std::string & out) {
        const std::optional<std::string> words = verbalize(fields);
        if (!words) {
            return false;
        }
        if (!out.empty() && !words->empty() && is_ascii_alnum(out.back()) && is_ascii_alnum(words->front())) {
            out.push_back(' ');
        }
        out += *words;
        return true;
    });
}

const pipeline::Grammar & grammar() {
    static const Thai GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::th
