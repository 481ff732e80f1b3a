/*
 * Finds the spans of a text that read as dates, from "June 5, 2020" and "12/25/2020" to lone years
 * and "1Q22", and writes their tags. date_spans tries six numbered branches, built from the
 * readers for months, days and years, and adds each accepted span with its text and a DateR
 * record. The readers take an EndTest that says which ends are wanted. While lazy::LAZY is set the
 * texts stay empty; Date::candidates stores the records, and Date::materialize has tag write the
 * text from a stored one or else runs the search again.
 */
#include "date.h"

#include "../labels.h"
#include "../lazy.h"
#include "../scan.h"
#include "../tables.h"
#include "cardinal.h"

#include <initializer_list>

namespace talvex_textnorm::lang::en::taggers::date {

namespace {

constexpr int64_t WEIGHT = 1090000;
// Ends the text of kinds 0 to 3. It opens with a blank because it is appended straight after a
// field.
constexpr std::string_view P = " preserve_order: true";
constexpr std::u32string_view SEPARATORS = U"-/.";
// days_if compares two characters of the text with each entry, so an entry of another length would
// not match. Mixed case such as "Th" is not listed.
constexpr std::u32string_view ORDINAL_SUFFIXES[] = {U"rd", U"th", U"st", U"nd", U"RD", U"TH", U"ST", U"ND"};
// The first letters of the month names, and t for "the" before a day. Words with other first
// letters are turned away before any table is searched.
constexpr std::u32string_view FIRST_CHARS = U"jfmasondtJFMASONDT";
constexpr std::string_view PART_WORDS[] = {"first", "second", "third", "fourth"};

// Guards the arithmetic in MONTHS that upper-cases a key: a point, a capital or a byte outside a
// to z would be turned into some other character.
bool lower_ascii(std::string_view s) {
    for (char c : s) {
        if (c < 'a' || c > 'z') {
            return false;
        }
    }
    return true;
}

// The pieces joined, or nothing while LAZY is set.
std::string join(std::initializer_list<std::string_view> pieces) {
    std::string out;
    if (!lazy::LAZY) {
        for (std::string_view p : pieces) {
            out.append(p);
        }
    }
    return out;
}

// The words of one digit, or of two when b is not 0; empty while LAZY is set.
std::string digit_words(char32_t a, char32_t b) {
    // b is a character, so U'0' counts as a second digit: digit_words(U'6', U'0') gives "sixty". A
    // leading zero gives an empty string, since hundred_component refuses it.
    std::string s;
    s.push_back(static_cast<char>(a));
    if (b != 0) {
        s.push_back(static_cast<char>(b));
    }
    const std::optional<std::string> w = cardinal::hundred_component(s);
    return w ? *w : std::string();
}

bool month_key_at(std::u32string_view chars, size_t p) {
    return p < chars.size() && !MONTHS().prefix_matches(chars, p).empty();
}

// name points into a row of a table that lives until the process ends, so a DateR may keep it
// after the search is over.
struct MonthMatch {
    size_t           end;
    std::string_view name;
};

// Keeps a month number only when sep comes right after it, so in "12/25" a match on the 1 alone is
// dropped. The end reported is the position of that separator, and callers go on from end + 1.
std::vector<MonthMatch> month_numbers(std::u32string_view chars, size_t pos, char32_t sep) {
    std::vector<MonthMatch> out;
    if (pos >= chars.size()) {
        return out;
    }
    for (const text::PrefixMatch & m : MONTH_NUMBER().prefix_matches(chars, pos)) {
        if (char_at(chars, m.end, sep)) {
            out.push_back({m.end, m.row->value});
        }
    }
    return out;
}

// Whether three numbers at points [start, end) stand as a version: after "version", or bumped
// from one to another ("from 4.17.20 to 4.17.21").
bool version_around(std::u32string_view chars, size_t start, size_t end) {
    const auto ends_before = [&](std::u32string_view word) {
        // In "version 3.10.12" start is 8: the blank is at 7 and the word fills 0 to 6.
        return start > word.size() && chars[start - 1] == U' ' &&
               chars.substr(start - word.size() - 1, word.size()) == word;
    };
    const auto dotted_at = [&](size_t k) {
        // A point counts only before a digit, so a full stop that ends the sentence is not taken
        // into the number: "4.17.21." has two points and passes.
        size_t points = 0;
        for (; digit_at(chars, k) || (char_at(chars, k, U'.') && digit_at(chars, k + 1)); ++k) {
            points += chars[k] == U'.' ? 1 : 0;
        }
        return points >= 2;
    };
    // (The version bumped to: three numbers at points end before " to ".)
    size_t before = start >= 4 && chars.substr(start - 4, 4) == U" to " ? start - 4 : 0;
    // Walks back over the number before " to ". Where " to " does not precede the span, before is
    // 0 and the loop does not run.
    size_t points = 0;
    for (; before > 0 && (digit_at(chars, before - 1) || char_at(chars, before - 1, U'.')); --before) {
        points += chars[before - 1] == U'.' ? 1 : 0;
    }
    return ends_before(U"version") || ends_before(U"Version") || points >= 2 ||
           (ends_before(U"from") && common::starts_with(chars, end, U" to ") && dotted_at(end + 4));
}

// Whether two digits at `p` and a point after them make a day past the twelfth, "25.".
bool day_past_twelve(std::u32string_view chars, size_t p) {
    if (!digit_at(chars, p) || !digit_at(chars, p + 1) || !char_at(chars, p + 2, U'.')) {
        return false;
    }
    const int day = 10 * static_cast<int>(chars[p] - U'0') + static_cast<int>(chars[p + 1] - U'0');
    // A number up to 12 could be a month as well, so it does not settle which of the two comes
    // first.
    return day > 12 && day <= 31;
}

// At least one blank must part the month from what precedes it. skip_blanks returns end itself
// when there is none, so "5June" fails on p > end.
bool month_name_follows(std::u32string_view chars, size_t end) {
    if (end >= chars.size()) {
        return false;
    }
    const size_t p = skip_blanks(chars, end);
    return p > end && month_key_at(chars, p);
}

// The same separator must stand on both sides of the month number: at the end of 2020,
// "2020-03-05" passes and "2020-03/05" does not.
bool month_number_follows(std::u32string_view chars, size_t end) {
    if (end >= chars.size() || SEPARATORS.find(chars[end]) == std::u32string_view::npos) {
        return false;
    }
    return !month_numbers(chars, end + 1, chars[end]).empty();
}

// Reads a year after a blank, a comma, or a comma and a blank. The lead stays inside the value, as
// in ", twenty twenty", and the separator code 0, 1 or 2 lets tag put the same lead back. The text
// handed to sink begins with a blank, so callers join it straight after the field before it.
void year_tail(std::u32string_view chars, size_t pos, const EndTest & keep,
               const std::function<void(size_t, const std::string &, const YearR &)> & sink) {
    if (pos >= chars.size()) {
        return;
    }
    const auto read = [&](size_t from, uint8_t separator, std::string_view lead) {
        for (const YearReading & r : year(chars, from, keep)) {
            const std::string value = join({lead, r.words});
            sink(r.end, join({" ", q("year", value)}),
                 YearR{static_cast<uint32_t>(from), static_cast<uint32_t>(r.end), separator, false});
        }
    };
    if (chars[pos] == U' ') {
        read(pos + 1, 0, "");
    } else if (chars[pos] == U',') {
        read(pos + 1, 1, ",");
        if (char_at(chars, pos + 1, U' ')) {
            read(pos + 2, 2, ", ");
        }
    }
}

// A day the month has (29 February is kept: a bare date may fall in a leap year).
bool day_fits(const DateR & r) {
    // Days below 29 fit every month, and day 0 means that the date has none. Kinds without a month
    // pass as well.
    if (r.day < 29 || r.month.empty()) {
        return true;
    }
    if (r.month == "february") {
        return r.day == 29;
    }
    const bool short_month = r.month == "april" || r.month == "june" || r.month == "september" || r.month == "november";
    return r.day <= (short_month ? 30 : 31);
}

const EndTest ANY_END = [](size_t) { return true; };

// "first quarter", "second half", ...
std::string part_text(const DateR & r) {
    return std::string(PART_WORDS[r.part]) + (r.quarter ? " quarter" : " half");
}

}  // namespace

// Adds to a lower-case key a form with a capital first letter and, if the key is made of a to z
// alone, one in capitals: "june", "June", "JUNE". The row weight marks the source, 0 for full
// names and 1 for abbreviations; months reads it to allow a point after an abbreviation.
const text::Table & MONTHS() {
    static const text::Table t = [] {
        std::vector<text::Row> rows;
        const auto add = [&](const text::Table & source, int64_t tag) {
            for (const text::Row & row : source.rows) {
                std::string variants[3] = {row.key, row.key, row.key};
                size_t n = 1;
                if (!row.key.empty() && row.key[0] >= 'a' && row.key[0] <= 'z') {
                    variants[n] = row.key;
                    variants[n][0] = static_cast<char>(row.key[0] - 'a' + 'A');
                    ++n;
                }
                if (row.key.size() > 1 && lower_ascii(row.key)) {
                    variants[n] = row.key;
                    for (char & c : variants[n]) {
                        c = static_cast<char>(c - 'a' + 'A');
                    }
                    ++n;
                }
                for (size_t i = 0; i < n; ++i) {
                    if (i == 0 || variants[i] != variants[i - 1]) {
                        rows.push_back({variants[i], row.value, tag});
                    }
                }
            }
        };
        add(table("en-month-name.tsv"), 0);
        add(table("en-month-abbr.tsv"), 1);
        return text::Table::from_rows(std::move(rows));
    }();
    return t;
}

const text::Table & MONTH_NUMBER() {
    return table("en-month-number.tsv");
}

const text::Table & YEAR_SUFFIX() {
    static const text::Table t = dotted_labels("en-year-suffix-labels.tsv");
    return t;
}

// Reads two digits as one half of a year: 19 is "nineteen" and 05 is "oh five". 00 has no reading
// here, so four_digit_year puts in "hundred" or "thousand" itself.
std::optional<std::string> ties2(int tens, int ones) {
    if (tens == 0 && ones == 0) {
        return std::nullopt;
    }
    if (tens == 0) {
        return join({"oh ", digit_words(U'0' + ones, 0)});
    }
    return digit_words(U'0' + tens, U'0' + ones);
}

// The last letter alone decides: "nineteen sixty" becomes "nineteen sixties" and "nineteen
// hundred" becomes "nineteen hundreds".
std::string pluralize_s(std::string_view text) {
    if (lazy::LAZY) {
        return {};
    }
    if (!text.empty() && text.back() == 'y') {
        return std::string(text.substr(0, text.size() - 1)) + "ies";
    }
    return std::string(text) + "s";
}

// chars begins at the year, so ends are relative to it and the caller adds its own position. 2005
// is "two thousand five", 1905 "nineteen oh five", 1900 "nineteen hundred", 2010 "twenty ten" and
// 1960s "nineteen sixties". With an s the last digit must be 0, so 1965s gives no reading for the
// longer end.
std::vector<YearReading> four_digit_year(std::u32string_view chars, const EndTest & keep) {
    std::vector<YearReading> out;
    if (chars.size() < 4 || !is_ascii_digit(chars[0]) || !is_ascii_digit(chars[1]) || !is_ascii_digit(chars[2]) ||
        !is_ascii_digit(chars[3])) {
        return out;
    }
    const int d0 = static_cast<int>(chars[0] - U'0'), d1 = static_cast<int>(chars[1] - U'0');
    const int d2 = static_cast<int>(chars[2] - U'0'), d3 = static_cast<int>(chars[3] - U'0');
    const bool x00y = d1 == 0 && d2 == 0 && d0 != 0;
    const std::string ones0 = digit_words(chars[0], 0);
    // The bare year stays a possible end even when an s follows; keep decides which of the two is
    // wanted.
    std::vector<size_t> ends = {4};
    if (chars.size() > 4 && chars[4] == U's') {
        ends.push_back(5);
    } else if (chars.size() >= 6 && chars[4] == U' ' && chars[5] == U's') {
        ends.push_back(6);
    } else if (chars.size() >= 6 && d0 == 1 && text::among(U"'\u2019", chars[4]) && chars[5] == U's') {
        ends.push_back(6);  // "the 1960's"; "2020's" may be the year's own
    }
    for (size_t end : ends) {
        if (!keep(end)) {
            continue;
        }
        // Whether this is set must not depend on LAZY. While LAZY is set join gives an empty
        // string, and that still counts as a reading.
        std::optional<std::string> words;
        if (end == 4) {
            if (x00y) {
                words = d3 == 0 ? join({ones0, " thousand"}) : join({ones0, " thousand ", digit_words(chars[3], 0)});
            } else {
                const std::optional<std::string> a = ties2(d0, d1), b = ties2(d2, d3);
                if (a && b) {
                    words = join({*a, " ", *b});
                } else if (d2 == 0 && d3 == 0 && d0 != 0 && a) {
                    words = join({*a, " hundred"});
                }
            }
        } else if (x00y && d3 == 0) {
            words = join({ones0, " thousands"});
        } else if (d3 == 0) {
            if (const std::optional<std::string> a = ties2(d0, d1)) {
                words = pluralize_s(join({*a, " ", d2 == 0 ? "hundred" : digit_words(chars[2], U'0')}));
            }
        }
        if (words) {
            out.push_back({end, std::move(*words)});
        }
    }
    return out;
}

std::optional<std::string> two_digit_year(std::u32string_view chars, size_t pos) {
    if (pos + 2 > chars.size() || !is_ascii_digit(chars[pos]) || !is_ascii_digit(chars[pos + 1])) {
        return std::nullopt;
    }
    const std::string digits = slice(chars, pos, pos + 2);
    // 22 is "twenty two". hundred_component refuses a leading zero, so 05 falls back to "zero
    // five" and 00 to "zero zero".
    if (std::optional<std::string> w = cardinal::hundred_component(digits)) {
        return w;
    }
    return cardinal::single_digits(digits);
}

bool era_at(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view ERAS[] = {U"BC", U"AD", U"BCE", U"CE"};
    // The letter check keeps AD from matching in "ADD". It also refuses BC in "BCE", which then
    // matches through its own entry.
    return std::any_of(std::begin(ERAS), std::end(ERAS), [&](std::u32string_view e) {
        return common::starts_with(chars, pos, e) &&
               !(pos + e.size() < chars.size() && common::is_ascii_letter(chars[pos + e.size()]));
    });
}

std::optional<std::string> three_digit_year(std::u32string_view chars, size_t pos) {
    if (pos + 3 > chars.size() || chars[pos] == U'0' ||
        !std::all_of(chars.begin() + pos, chars.begin() + pos + 3,
                     [](char32_t x) { return common::is_ascii_digit(x); })) {
        return std::nullopt;
    }
    // 753 is "seven fifty three", 705 "seven oh five" and 700 "seven hundred". For 700 the head
    // takes the three digits together and the tail is empty but present.
    const bool hundred = chars[pos + 1] == U'0' && chars[pos + 2] == U'0';
    const std::optional<std::string> head = cardinal::hundred_component(slice(chars, pos, hundred ? pos + 3 : pos + 1));
    const std::optional<std::string> tail = hundred ? std::optional<std::string>("")
                                            : chars[pos + 1] == U'0'
                                                ? cardinal::single_digits(slice(chars, pos + 2, pos + 3))
                                                : cardinal::hundred_component(slice(chars, pos + 1, pos + 3));
    if (!head || !tail) {
        return std::nullopt;
    }
    return hundred ? *head : join({*head, chars[pos + 1] == U'0' ? " oh " : " ", *tail});
}

// Collects year readings that start at pos, with ends counted in chars. Several readings may come
// back for different ends, and year_words takes the first one for the end it wants, so the order
// of the blocks below matters.
std::vector<YearReading> year(std::u32string_view chars, size_t pos, const EndTest & keep) {
    std::vector<YearReading> out;
    const size_t len = chars.size();
    if (pos >= len || (chars[pos] != U'\'' && !is_ascii_digit(chars[pos]))) {
        return out;
    }
    if (chars[pos] == U'1' || chars[pos] == U'2') {
        for (YearReading & r : four_digit_year(chars.substr(pos), [&](size_t e) { return keep(pos + e); })) {
            out.push_back({pos + r.end, std::move(r.words)});
        }
    }
    const size_t p = chars[pos] == U'\'' ? pos + 1 : pos;
    // "'90s", "70's".
    const size_t s_at = p + 2 < len && text::among(U"'\u2019", chars[p + 2]) ? p + 3 : p + 2;
    // s_at is where the s must stand: right after the zero in "'90s", after the inner apostrophe
    // in "70's". The tens digit runs from 2 to 9, so "10s" gives nothing.
    if (s_at < len && chars[p] >= U'2' && chars[p] <= U'9' && chars[p + 1] == U'0' && chars[s_at] == U's' &&
        keep(s_at + 1)) {
        out.push_back({s_at + 1, pluralize_s(digit_words(chars[p], U'0'))});
    }
    // "June '22", "Jan '05" (oh five), "May '00" (two thousand): the year's last two digits.
    if (p > pos && digit_at(chars, p) && digit_at(chars, p + 1) &&
        !(p + 2 < len && (is_ascii_digit(chars[p + 2]) || text::among(U"s'\u2019", chars[p + 2]))) && keep(p + 2)) {
        // two_digit_year would say "zero five" for '05, so a leading zero is worded again here.
        // single_digits can be dereferenced because both characters were found to be digits above.
        std::optional<std::string> words = two_digit_year(chars, p);
        if (chars[p] == U'0') {
            words =
                chars[p + 1] == U'0' ? "two thousand" : "oh " + *cardinal::single_digits(slice(chars, p + 1, p + 2));
        }
        out.push_back({p + 2, std::move(*words)});
    }
    // "10 August 30 BC": a year of one or two digits only before its era.
    size_t short_end = pos;
    // Three digits are looked at, not more. In "1066 AD" this stops before the last 6, where no
    // era begins, so neither of the two short-year blocks takes it.
    while (short_end < pos + 3 && digit_at(chars, short_end)) {
        ++short_end;
    }
    const size_t era = skip_blanks(chars, short_end);
    static constexpr std::u32string_view ERAS[] = {U"BC", U"AD", U"BCE", U"CE", U"B.C.", U"A.D."};
    // A blank must part one or two digits from the era. The era is looked at but left outside the
    // span, since the reading ends with the digits.
    const bool era_after = era > short_end && std::any_of(std::begin(ERAS), std::end(ERAS), [&](std::u32string_view e) {
                               return common::starts_with(chars, era, e) &&
                                      !(era + e.size() < len && common::is_ascii_letter(chars[era + e.size()]));
                           });
    if (short_end <= pos + 2 && chars[pos] != U'0' && era_after && keep(short_end)) {
        if (const std::optional<std::string> words = cardinal::hundred_component(slice(chars, pos, short_end))) {
            out.push_back({short_end, *words});
        }
    }
    // "753 BC", "700 BC": a year of three digits before its era (a dotted era's year is the table's).
    if (short_end == pos + 3 && era_at(chars, era)) {
        if (std::optional<std::string> words = three_digit_year(chars, pos); words && keep(short_end)) {
            out.push_back({short_end, std::move(*words)});
        }
    }
    // Here the suffix is part of the span and its words follow those of the year. For three
    // digits, 753 gives "seven fifty three" before the suffix; 700 and 705 are passed over because
    // hundred_component refuses their last two digits.
    for (size_t g : {size_t{4}, size_t{3}}) {
        if (pos + g > len) {
            continue;
        }
        const size_t suffix_at = skip_blanks(chars, pos + g);
        if (suffix_at >= len) {
            continue;
        }
        const std::vector<text::PrefixMatch> matches = YEAR_SUFFIX().prefix_matches(chars, suffix_at);
        if (matches.empty()) {
            continue;
        }
        std::string words;
        if (g == 4) {
            std::optional<std::string> first;
            // Ends past the fourth digit are refused, so the words are those of the bare year
            // without a plural s.
            for (YearReading & r : four_digit_year(chars.substr(pos), [](size_t e) { return e == 4; })) {
                first = std::move(r.words);
                break;
            }
            if (!first) {
                continue;
            }
            words = std::move(*first);
        } else {
            if (!is_ascii_digit(chars[pos]) || !digit_at(chars, pos + 1) || !digit_at(chars, pos + 2)) {
                continue;
            }
            const std::optional<std::string> a = cardinal::hundred_component(slice(chars, pos, pos + 1));
            const std::optional<std::string> b = cardinal::hundred_component(slice(chars, pos + 1, pos + 3));
            if (!a || !b) {
                continue;
            }
            words = join({*a, " ", *b});
        }
        for (const text::PrefixMatch & m : matches) {
            if (keep(m.end)) {
                out.push_back({m.end, join({words, " ", m.row->value})});
            }
        }
    }
    return out;
}

// Reads the recorded span again, so chars must be the text the record was made from. two_digit
// needs its own way because year takes two digits only with an apostrophe, as a decade with s, or
// before an era.
std::string year_words(const YearR & y, std::u32string_view chars) {
    if (y.two_digit) {
        const std::optional<std::string> w = two_digit_year(chars, y.start);
        return w ? *w : std::string();
    }
    const size_t end = y.end;
    std::vector<YearReading> readings = year(chars, y.start, [end](size_t e) { return e == end; });
    return readings.empty() ? std::string() : std::move(readings.front().words);
}

void months(std::u32string_view chars, size_t pos, const std::function<void(size_t, std::string_view)> & sink) {
    if (pos >= chars.size()) {
        return;
    }
    std::vector<MonthMatch> seen;
    const auto report = [&](size_t end, std::string_view name) {
        // MONTHS joins two tables, so one spelling can match twice; the same end and name are
        // passed on once.
        for (const MonthMatch & m : seen) {
            if (m.end == end && m.name == name) {
                return;
            }
        }
        seen.push_back({end, name});
        sink(end, name);
    };
    for (const text::PrefixMatch & m : MONTHS().prefix_matches(chars, pos)) {
        report(m.end, m.row->value);
        // An abbreviation is reported both without and with its point, and the caller's end test
        // chooses between them.
        if (m.row->weight == 1 && char_at(chars, m.end, U'.')) {
            report(m.end + 1, m.row->value);
        }
    }
}

// Passes on the readings of a day at start, or after "the ", whose end satisfies pred. In "12th"
// these are 1, ending after one digit, and 12, ending after two digits or after the suffix. A
// leading zero gives nothing, so a caller that accepts "05" has to start one character later.
void days_if(std::u32string_view chars, size_t start, const EndTest & pred,
             const std::function<void(size_t, const std::string &, uint8_t)> & sink) {
    std::vector<size_t> starts = {start};
    if (start + 4 < chars.size() && chars.substr(start, 4) == U"the ") {
        starts.push_back(start + 4);
    }
    for (size_t s : starts) {
        if (!digit_at(chars, s)) {
            continue;
        }
        const int d = static_cast<int>(chars[s] - U'0');
        std::vector<std::pair<size_t, int>> values;
        if (d != 0) {
            values.push_back({s + 1, d});
        }
        if (digit_at(chars, s + 1)) {
            const int e = static_cast<int>(chars[s + 1] - U'0');
            // Two digits are taken from 10 to 31. Whether the month has that day is left to
            // day_fits, as the month may not be known yet.
            if (d == 1 || d == 2 || (d == 3 && e <= 1)) {
                values.push_back({s + 2, 10 * d + e});
            }
        }
        for (const auto & [x, v] : values) {
            std::vector<size_t> ends;
            if (pred(x)) {
                ends.push_back(x);
            }
            for (std::u32string_view suffix : ORDINAL_SUFFIXES) {
                if (chars.substr(x, 2) == suffix && pred(x + 2)) {
                    ends.push_back(x + 2);
                }
            }
            if (ends.empty()) {
                continue;
            }
            const std::string words = lazy::LAZY ? std::string() : day_name(static_cast<uint8_t>(v));
            for (size_t e : ends) {
                sink(e, words, static_cast<uint8_t>(v));
            }
        }
    }
}

// Gives an empty string for 0, the value in records without a day. hundred_component also leaves
// the words empty while LAZY is set.
std::string day_name(uint8_t value) {
    const std::optional<std::string> w = cardinal::hundred_component(std::to_string(value));
    return w ? *w : std::string();
}

std::string q(std::string_view name, std::string_view value) {
    std::string out;
    if (!lazy::LAZY) {
        out.append(name).append(": \"").append(value).append("\"");
    }
    return out;
}

// pos must lie inside chars. The checks before the first branch turn starts away early, and a
// start they refuse reaches no branch, so a new form of date has to pass them first. Each record's
// kind tells tag which fields to write and in what order.
void date_spans(std::u32string_view chars, size_t pos, const EndTest & keep, graph_utils::Outs<DateR> & outs) {
    const size_t len = chars.size();
    std::vector<MonthMatch> ml;
    months(chars, pos, [&](size_t e, std::string_view name) { ml.push_back({e, name}); });
    const char32_t c0 = chars[pos];
    if (ml.empty() && c0 != U'\'' && !is_ascii_digit(c0) &&
        !(chars.substr(pos, 4) == U"the " && digit_at(chars, pos + 4))) {
        return;
    }
    if (is_ascii_digit(c0)) {
        size_t run = pos;
        while (digit_at(chars, run)) {
            ++run;
        }
        const size_t n = run - pos;
        // No branch starts with a run of five digits or more; four are enough for a year.
        if (n >= 5) {
            return;
        }
        if (n <= 2) {
            if (run >= len) {
                return;
            }
            // One or two digits go on only before one of these characters or before a month name:
            // "12 apples" stops here, while "12 May" and "12th May" go on.
            if (std::u32string_view(U"-./HQs").find(chars[run]) == std::u32string_view::npos) {
                size_t r = run;
                for (std::u32string_view suffix : ORDINAL_SUFFIXES) {
                    if (chars.substr(run, 2) == suffix) {
                        r = run + 2;
                        break;
                    }
                }
                if (!month_name_follows(chars, r)) {
                    return;
                }
            }
        }
    }
    const auto runs = [&](uint8_t branch) {
        // The number travels with each find through the stored record to lazy::rerun, so that a
        // single branch can be repeated. With lazy::BRANCH at 0 every branch runs.
        outs.branch = branch;
        return lazy::BRANCH == 0 || lazy::BRANCH == branch;
    };
    const auto add = [&](size_t end, std::string text, const DateR & record) {
        // Drops dates such as 31 April in one place for all branches, so the branches themselves
        // need not compare day and month.
        if (day_fits(record)) {
            outs.add_r(end, 0, std::move(text), record);
        }
    };
    const auto sep_follows = [&](char32_t sep) { return [&chars, sep](size_t e) { return char_at(chars, e, sep); }; };
    const auto y32 = [](size_t s, size_t e, bool two) {
        return YearR{static_cast<uint32_t>(s), static_cast<uint32_t>(e), 0, two};
    };

    // Month name first, kind 0: "June 5", "June 2020", "June 5, 2020" and "June-5-2020".
    if (runs(1)) {
        for (const MonthMatch & mm : ml) {
            const std::string month = q("month", mm.name);
            struct Day {
                std::string words;
                size_t      end;
                uint8_t     value;
            };
            std::vector<Day> a;
            if (mm.end < len) {
                const size_t p = skip_blanks(chars, mm.end);
                // ("APR 24.99%": a decimal is no day.)
                const EndTest no_decimal = [&](size_t e) {
                    return !(char_at(chars, e, U'.') && digit_at(chars, e + 1));
                };
                if (p > mm.end && p < len) {
                    // Days are gathered without asking keep, because a day that is no good end by
                    // itself may still be followed by a year.
                    days_if(chars, p, no_decimal, [&](size_t e, const std::string & w, uint8_t v) {
                        a.push_back({w, e, v});
                    });
                }
            }
            for (const Day & d : a) {
                if (keep(d.end)) {
                    add(d.end, join({month, " ", q("day", d.words), P}), DateR{mm.name, std::nullopt, 0, 0, false, d.value});
                }
            }
            year_tail(chars, mm.end, keep, [&](size_t e, const std::string & t, const YearR & y) {
                add(e, join({month, t, P}), DateR{mm.name, y, 0, 0, false, 0});
            });
            for (const Day & d : a) {
                year_tail(chars, d.end, keep, [&](size_t e, const std::string & t, const YearR & y) {
                    add(e, join({month, " ", q("day", d.words), t, P}), DateR{mm.name, y, 0, 0, false, d.value});
                });
            }
            if (char_at(chars, mm.end, U'-')) {
                // Any end is let in here for the same reason: keep is asked inside, for the day
                // alone and again for the year after a second hyphen.
                days_if(chars, mm.end + 1, ANY_END, [&](size_t e, const std::string & w, uint8_t v) {
                    const std::string day = q("day", w);
                    if (keep(e)) {
                        add(e, join({month, " ", day, P}), DateR{mm.name, std::nullopt, 0, 0, false, v});
                    }
                    if (char_at(chars, e, U'-')) {
                        for (const YearReading & r : year(chars, e + 1, keep)) {
                            add(r.end, join({month, " ", day, " ", q("year", r.words), P}),
                                DateR{mm.name, y32(e + 1, r.end, false), 0, 0, false, v});
                        }
                    }
                });
            }
        }
    }

    // Three numbers with the same separator twice, kind 2 with the month first and kind 3 with the
    // day first. "12/03/1985" has the month first; "25/12/1985" has the day first, because 25 is
    // no month.
    if (runs(2)) {
        for (char32_t c : SEPARATORS) {
            // Two digits that are no month start a day, and after them points always do: 12.03.1985,
            // 4.5.2016. A month comes first at points only where the second number cannot be one:
            // 12.25.2020.
            const bool two_digits = digit_at(chars, pos) && digit_at(chars, pos + 1) && char_at(chars, pos + 2, c);
            const bool one_digit = c == U'.' && digit_at(chars, pos) && char_at(chars, pos + 1, c);
            const size_t day_len = two_digits ? 2 : 1;
            const bool month_number = !MONTH_NUMBER().exact(slice(chars, pos, pos + 2)).empty();
            // "4.5.2016" has the day first. In "4.17.2016" the 17 cannot be a month, so day_first
            // is false and 4 is read as the month.
            const bool day_first =
                (two_digits && ((c == U'.' && !(month_number && day_past_twelve(chars, pos + 3))) || !month_number)) ||
                (one_digit && !day_past_twelve(chars, pos + 2));
            const std::vector<MonthMatch> month_first =
                day_first ? std::vector<MonthMatch>() : month_numbers(chars, pos, c);
            for (const MonthMatch & mm : month_first) {
                const std::string month = q("month", mm.name);
                std::vector<size_t> day_starts = {mm.end + 1};
                // days_if refuses a leading zero, so in "03/05/2020" the first start yields
                // nothing and the second, at the 5, yields the day.
                if (char_at(chars, mm.end + 1, U'0')) {
                    day_starts.push_back(mm.end + 2);
                }
                for (size_t s : day_starts) {
                    days_if(chars, s, sep_follows(c), [&](size_t e, const std::string & w, uint8_t v) {
                        const std::string x = join({month, " ", q("day", w), " "});
                        for (const YearReading & r : year(chars, e + 1, keep)) {
                            add(r.end, join({x, q("year", r.words), P}),
                                DateR{mm.name, y32(e + 1, r.end, false), 2, 0, false, v});
                        }
                        // e is the separator after the day, so the year's two digits fill e + 1
                        // and e + 2. With points such a date has the shape of a version number,
                        // hence the look at the words around it: "4.17.20" after "version" is no
                        // date.
                        if (const std::optional<std::string> w2 = two_digit_year(chars, e + 1);
                            w2 && keep(e + 3) && !(c == U'.' && version_around(chars, pos, e + 3))) {
                            add(e + 3, join({x, q("year", *w2), P}), DateR{mm.name, y32(e + 1, e + 3, true), 2, 0, false, v});
                        }
                    });
                }
            }
            // For "05.03.1985" the day is read from the 5, while the end asked for below stays pos
            // + 2, right after both digits.
            const size_t day_start = char_at(chars, pos, U'0') && two_digits ? pos + 1 : pos;
            if (day_first) {
                // Asking for exactly this end refuses the reading of 12 as a day 1.
                days_if(
                    chars, day_start, [&](size_t e) { return e == pos + day_len; },
                    [&](size_t, const std::string & w, uint8_t v) {
                        for (const MonthMatch & mm : month_numbers(chars, pos + day_len + 1, c)) {
                            const std::string x = join({q("day", w), " ", q("month", mm.name), " "});
                            // (A day of one digit takes a year of four: "version 3.10.12" is none.)
                            for (const YearReading & r : year(chars, mm.end + 1, keep)) {
                                // In "4.5.2016" the second point is at 3 and the year ends at 8,
                                // which is 3 + 5. A reading with any other end, such as one with a
                                // plural s or a suffix, is passed over.
                                if (one_digit && r.end != mm.end + 5) {
                                    continue;
                                }
                                add(r.end, join({x, q("year", r.words), P}),
                                    DateR{mm.name, y32(mm.end + 1, r.end, false), 3, 0, false, v});
                            }
                            if (const std::optional<std::string> w2 = two_digit_year(chars, mm.end + 1);
                                w2 && keep(mm.end + 3) && !one_digit) {
                                add(mm.end + 3, join({x, q("year", *w2), P}),
                                    DateR{mm.name, y32(mm.end + 1, mm.end + 3, true), 3, 0, false, v});
                            }
                        }
                    });
            }
        }
    }

    // Day before a month name, kind 1: "5 June", "5th June 2020" and "the 5 June".
    if (runs(3)) {
        // A statement's padded day, "02 Jan 2027", reads as the day.
        const size_t day_start = char_at(chars, pos, U'0') ? pos + 1 : pos;
        days_if(
            chars, day_start, [&](size_t e) { return month_name_follows(chars, e); },
            [&](size_t e, const std::string & w, uint8_t v) {
                if (e >= len) {
                    return;
                }
                const size_t p = skip_blanks(chars, e);
                if (p == e) {
                    return;
                }
                months(
                    chars, p, [&](size_t m, std::string_view name) {
                        const std::string x = join({q("day", w), " ", q("month", name)});
                        if (keep(m)) {
                            add(m, join({x, P}), DateR{name, std::nullopt, 1, 0, false, v});
                        }
                        year_tail(chars, m, keep, [&](size_t e2, const std::string & t, const YearR & y) {
                            add(e2, join({x, t, P}), DateR{name, y, 1, 0, false, v});
                        });
                    });
            });
    }

    // Year first, kind 4, as in "2020-03-05". Its text carries no preserve_order field, unlike the
    // kinds before it.
    if (runs(4)) {
        struct Item {
            std::string words;
            size_t      end;
            YearR       year;
            bool two_digits;
        };
        std::vector<Item> items;
        // The end test looks ahead for a separator, a month number and the same separator again,
        // so a year without them is dropped before anything is built.
        for (YearReading & r : year(chars, pos, [&](size_t e) { return month_number_follows(chars, e); })) {
            items.push_back({std::move(r.words), r.end, y32(pos, r.end, false), false});
        }
        if (month_number_follows(chars, pos + 2)) {
            if (std::optional<std::string> w2 = two_digit_year(chars, pos)) {
                items.push_back({std::move(*w2), pos + 2, y32(pos, pos + 2, true), true});
            }
        }
        for (char32_t c : SEPARATORS) {
            for (const Item & item : items) {
                if (!char_at(chars, item.end, c)) {
                    continue;
                }
                for (const MonthMatch & mm : month_numbers(chars, item.end + 1, c)) {
                    // A two-digit year comes first only with a month and a day of two digits ("24.03.15");
                    // "17.2.1" is a version.
                    const bool padded = mm.end == item.end + 3;
                    // In "24.03.15" the year ends at 2 and the month at 5, which is 2 + 3. The day
                    // must then end at 8, so that it too has two digits.
                    if (item.two_digits && !padded) {
                        continue;
                    }
                    std::vector<size_t> day_starts = {mm.end + 1};
                    if (char_at(chars, mm.end + 1, U'0')) {
                        day_starts.push_back(mm.end + 2);
                    }
                    for (size_t s : day_starts) {
                        days_if(chars, s, ANY_END, [&](size_t e, const std::string & w, uint8_t v) {
                            if (keep(e) && (!item.two_digits || e == mm.end + 3)) {
                                add(e, join({q("year", item.words), " ", q("month", mm.name), " ", q("day", w)}),
                                    DateR{mm.name, item.year, 4, 0, false, v});
                            }
                        });
                    }
                }
            }
        }
    }

    // A year by itself, kind 5. Its month is empty and its day 0, so day_fits lets it through.
    if (runs(5)) {
        for (const YearReading & r : year(chars, pos, keep)) {
            add(r.end, q("year", r.words), DateR{{}, y32(pos, r.end, false), 5, 0, false, 0});
        }
    }

    // Quarters and halves of a two-digit year, kind 6: "1Q22" is "first quarter" and "twenty two",
    // "2H21" is "second half" and "twenty one". H is taken after 1 or 2 only. The record is filled
    // in before the two digits are checked, and is used only when they are there.
    if (runs(6) && pos + 1 < len && c0 >= U'1' && c0 <= U'4' &&
        (chars[pos + 1] == U'Q' || (chars[pos + 1] == U'H' && c0 <= U'2'))) {
        DateR r{{}, y32(pos + 2, pos + 4, true), 6, static_cast<uint8_t>(c0 - U'1'), chars[pos + 1] == U'Q', 0};
        if (const std::optional<std::string> w2 = two_digit_year(chars, pos + 2); w2 && keep(pos + 4)) {
            add(pos + 4, join({q("text", part_text(r)), " ", q("year", *w2)}), r);
        }
    }
}

// Writes from a record the text that date_spans builds with LAZY clear, so a change to the fields
// or their order has to be made in both places. LAZY must be clear here too: day_name and
// year_words would otherwise come back empty, while f writes its field regardless.
void tag(const DateR & r, std::u32string_view chars, std::string & out) {
    const std::string y = r.year ? year_words(*r.year, chars) : std::string();
    const std::string d = day_name(r.day);
    const auto f = [&out](std::string_view name, std::string_view value) {
        out.append(name).append(": \"").append(value).append("\"");
    };
    const auto year_part = [&] {
        if (r.year) {
            // Indexed by the separator code that year_tail stores: 0 for a blank, 1 for a comma, 2
            // for a comma and a blank. A new code there needs an entry here.
            static constexpr std::string_view LEADS[] = {"", ",", ", "};
            out.push_back(' ');
            f("year", std::string(LEADS[r.year->separator]) + y);
        }
    };
    const auto month_day = [&] {
        f("month", r.month);
        out.push_back(' ');
        f("day", d);
    };
    const auto day_month = [&] {
        f("day", d);
        out.push_back(' ');
        f("month", r.month);
    };
    switch (r.kind) {
    case 0:
        f("month", r.month);
        if (r.day != 0) {
            out.push_back(' ');
            f("day", d);
        }
        year_part();
        out.append(P);
        break;
    case 1:
        day_month();
        year_part();
        out.append(P);
        break;
    case 2:
    case 3:
        // Numeric dates keep no separator in their record, so the year is written without a lead.
        if (r.kind == 2) {
            month_day();
        } else {
            day_month();
        }
        out.push_back(' ');
        f("year", y);
        out.append(P);
        break;
    case 4:
        f("year", y);
        out.push_back(' ');
        month_day();
        break;
    case 5:
        f("year", y);
        break;
    default: {
        f("text", part_text(r));
        out.push_back(' ');
        f("year", y);
    }
    }
}

// start must lie inside chars, since its character is read at once. The ends that date_spans
// collects are tested once more before anything is stored or offered.
void Date::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const char32_t c = chars[start];
    if (!is_ascii_digit(c) && c != U'\'' && FIRST_CHARS.find(c) == std::u32string_view::npos) {
        return;
    }
    graph_utils::Outs<DateR> outs;
    date_spans(chars, start, [chars](size_t e) { return lazy::keep_end(chars, e); }, outs);
    for (const auto & entry : outs.entries) {
        if (entry.end <= start || !lazy::keep_end(chars, entry.end)) {
            continue;
        }
        const int64_t weight = WEIGHT + entry.weight;
        // The record is stored under start, end and weight, the same three values that materialize
        // looks up. The candidate must therefore carry this very weight, or its record will not be
        // found.
        lazy::record(lazy::DATE, start, entry.end, weight, entry.branch, entry.record);
        out.push_back({lazy::LAZY ? std::string() : "date { " + entry.text + " }", entry.end, weight, 0});
    }
}

void Date::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::optional<lazy::Stashed> entry = lazy::stashed(lazy::DATE, start, candidate.end, candidate.weight);
    if (entry && std::holds_alternative<DateR>(entry->payload)) {
        // The guard has to stand before tag is called, because the number words are left out while
        // LAZY is set.
        const lazy::Restore guard(false, lazy::NO_TARGET, 0);
        std::string text = "date { ";
        tag(std::get<DateR>(entry->payload), chars, text);
        candidate.text = text + " }";
        return;
    }
    // Without a usable record the search is run again, in the entry's branch if there is an entry,
    // else with 0, which lets every branch run.
    lazy::rerun(*this, entry ? entry->branch : 0, chars, start, candidate);
}

}  // namespace talvex_textnorm::lang::en::taggers::date
