/*
 * Reads dates, year ranges, decades and clock times in Kannada text and appends every reading it
 * finds, as tag text with a weight and an id, to the caller's list. The analyze function offers
 * the same text to one reader after another; a reader that does not recognize it appends nothing,
 * so one text can collect several competing readings. A numeric date may first be listed as a
 * short placeholder, and numeric_date_tag later builds its tag by running the same reader again. A
 * text with a case ending glued on is split, its head goes back through the clock, date, year or
 * decimal readers, and the ending is then joined to the result. Month and era names come from
 * tables loaded at first use and shared by all calls.
 */
#include "datetime.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "numeric.h"

#include <array>
#include <vector>

namespace talvex_textnorm::lang::kn::datetime {

namespace {


// The table is loaded once, on first use, and is not changed afterwards, so views into its rows
// that the readers hand out stay valid. month_of_number indexes it by position, so its first
// twelve rows must be the months in calendar order.
const std::vector<Row> & months() {
    static const std::vector<Row> ROWS = rows_of("kn-months.tsv");
    return ROWS;
}

const std::vector<Row> & eras() {
    static const std::vector<Row> ROWS = rows_of("kn-eras.tsv");
    return ROWS;
}


// The base weight of a date. Other readings are set against it: a two-digit month with a year
// takes 40000 less, 1040000, and a year with a leading zero takes 500000 more.
constexpr int64_t DATE_WEIGHT = 1080000;
// Below a fraction's: "2023/24" is the fiscal year.
constexpr int64_t FISCAL_YEAR_WEIGHT = 1040000;

struct Zone {
    std::string_view abbreviation;
    std::string_view words;
};

// No abbreviation here is the beginning of another, which lets zone_offset stop at the first one
// that matches. An entry that breaks this would need the longer one placed first.
constexpr std::array<Zone, 14> ZONES = {{
    {"UTC", "ಯು ಟಿ ಸಿ"},
    {"GMT", "ಜಿ ಎಮ್ ಟಿ"},
    {"IST", "ಐ ಎಸ್ ಟಿ"},
    {"PST", "ಪಿ ಎಸ್ ಟಿ"},
    {"EST", "ಇ ಎಸ್ ಟಿ"},
    {"EDT", "ಇ ಡಿ ಟಿ"},
    {"CST", "ಸಿ ಎಸ್ ಟಿ"},
    {"CDT", "ಸಿ ಡಿ ಟಿ"},
    {"PDT", "ಪಿ ಡಿ ಟಿ"},
    {"CET", "ಸಿ ಇ ಟಿ"},
    {"CEST", "ಸಿ ಇ ಎಸ್ ಟಿ"},
    {"BST", "ಬಿ ಎಸ್ ಟಿ"},
    {"JST", "ಜೆ ಎಸ್ ಟಿ"},
    {"AEST", "ಎ ಇ ಎಸ್ ಟಿ"},
}};

// The day-period markers, the dotted ones first.
constexpr std::array<std::string_view, 10> MARKERS = {"a.m.", "A.M.", "p.m.", "P.M.", "am", "AM", "Am", "pm", "PM", "Pm"};

// The month of a number of one or two digits.
std::optional<std::string_view> month_of_number(std::string_view text) {
    // Decoding first makes the length a count of characters: a Kannada digit takes three bytes in
    // UTF-8, so a byte count would refuse a two-digit month written with them.
    const std::u32string chars = text::decode_utf8(text);
    if (chars.empty() || chars.size() > 2) {
        return std::nullopt;
    }
    unsigned v = 0;
    for (const char32_t c : chars) {
        const int d = graph_utils::digit_value(c);
        if (d < 0) {
            return std::nullopt;
        }
        v = v * 10 + static_cast<unsigned>(d);
    }
    // Zero has to be refused before the table is indexed with v - 1, since the unsigned
    // subtraction would wrap. "05" gives 5 and so row 4.
    if (v < 1 || v > 12) {
        return std::nullopt;
    }
    return std::string_view(months()[v - 1].value);
}

// The words of a day number. One leading zero in either script is dropped first, so "05" is read
// as "5", while "0" alone leaves nothing and is refused by the length test.
std::optional<std::string> day(std::string_view text) {
    if (common::starts_with(text, "0")) {
        text.remove_prefix(1);
    } else if (common::starts_with(text, "೦")) {
        text.remove_prefix(std::string_view("೦").size());
    }
    const size_t n = graph_utils::char_count(text);
    if (n < 1 || n > 3) {
        return std::nullopt;
    }
    return graph_utils::cardinal(text);
}

// The words of a year, for text made of digits alone. No length is checked here: numeric_date and
// year_range count the digits themselves, while worded_date and decade take a year of any length.
std::optional<std::string> year(std::string_view text) {
    if (!graph_utils::all_digits(text)) {
        return std::nullopt;
    }
    if (const auto y = graph_utils::final_cardinal(text)) {
        return y->first;
    }
    return std::nullopt;
}

// The extra weight of a year that starts with zero: "05" adds 500000 and "2005" adds nothing. A
// lone "0" adds nothing either, because two characters are needed.
int64_t year_weight(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    return chars.size() >= 2 && graph_utils::digit_value(chars[0]) == 0 ? 500000 : 0;
}

using Fields = std::vector<std::pair<std::string_view, std::string>>;

// Fields are written in the order given, so the caller's order decides the order inside the tag.
// The writer must be closed before the tag is moved into the list, or the stored text would lack
// its end.
void emit(Analyses & out, std::string_view kind, const Fields & fields, int64_t weight, int32_t id = 0) {
    std::string tag;
    common::TagWriter w(tag, kind);
    for (const auto & f : fields) {
        w.field(f.first, f.second);
    }
    w.close();
    out.push_back({weight, id, std::move(tag)});
}

// All three marks are ASCII, and an ASCII byte never occurs inside a longer UTF-8 character, so
// the text can be scanned byte by byte.
bool is_separator(char c) {
    return c == '-' || c == '.' || c == '/';
}

// Reads digits parted by one mark used twice, or a month and a year parted by a solidus. With
// `written` false a full date is listed only as a placeholder that names its order; the month and
// year form is written out in both cases.
void numeric_date(std::string_view text, Analyses & out, bool written) {
    size_t a = 0;
    while (a < text.size() && !is_separator(text[a])) {
        ++a;
    }
    size_t b = a + 1;
    while (b < text.size() && !is_separator(text[b])) {
        ++b;
    }
    // This covers both one mark and none: without a mark a equals the text size and b lies past
    // it, which is why the lines below test a before they use it.
    if (b >= text.size()) {
        // A month of two digits and a year: 05/2021 is a date, no fraction.
        const std::string_view month = text.substr(0, a);
        const std::string_view last = a < text.size() ? text.substr(a + 1) : std::string_view();
        const std::optional<std::string_view> m =
            a < text.size() && text[a] == '/' && graph_utils::char_count(month) == 2 ? month_of_number(month) : std::nullopt;
        // The year is tried only once the month has been accepted, and it must have four
        // characters. "05/2021" gives a date of weight 1040000, while "5/2021" and "05/21" give
        // none here.
        const std::optional<std::string> y = m && graph_utils::char_count(last) == 4 ? year(last) : std::nullopt;
        if (y && year_weight(last) == 0) {
            emit(out, "date", {{"month", std::string(*m)}, {"year", *y}}, DATE_WEIGHT - 40000);
        }
        return;
    }
    size_t c = b + 1;
    while (c < text.size() && !is_separator(text[c])) {
        ++c;
    }
    // One mark parts all three: 2.5-3 is a range, no date.
    if (c < text.size() || text[a] != text[b]) {
        return;
    }
    const std::string_view first = text.substr(0, a);
    const std::string_view last = text.substr(b + 1);
    // The middle part is the month in both orders, so one failure here rules out the day-first and
    // the year-first reading together.
    const std::optional<std::string_view> m = month_of_number(text.substr(a + 1, b - a - 1));
    if (!m) {
        return;
    }
    const std::optional<std::string> d = day(first);
    // A year has two digits or four: 1-1-1 is a dose, no date.
    const size_t year_digits = graph_utils::char_count(last);
    const std::optional<std::string> y = year_digits == 2 || year_digits == 4 ? year(last) : std::nullopt;
    if (d && y) {
        // The placeholder carries the same weight as the written tag, so deferring a date does not
        // change how it ranks against other readings.
        if (written) {
            emit(out, "date", {{"day", *d}, {"month", std::string(*m)}, {"year", *y}}, DATE_WEIGHT + year_weight(last));
        } else {
            out.push_back({DATE_WEIGHT + year_weight(last), 0, std::string(DEFERRED_DAY_FIRST)});
        }
    }
    // Year first is read only with hyphens and a first part of four characters: "2024-05-12" is a
    // date, "2024/05/12" is not. Both orders arise together only when the first part starts with a
    // zero, as in "0123-05-12", where dropping the zero leaves three characters that also pass as
    // a day. The day-first reading is then listed before this one, and numeric_date_tag relies on
    // that order.
    if (std::count(text.begin(), text.end(), '-') == 2 && graph_utils::char_count(first) == 4) {
        const std::optional<std::string> iy = year(first);
        const std::optional<std::string> id = day(last);
        if (iy && id) {
            if (written) {
                emit(out, "date", {{"year", *iy}, {"month", std::string(*m)}, {"day", *id}},
                     DATE_WEIGHT + year_weight(first));
            } else {
                out.push_back({DATE_WEIGHT + year_weight(first), 0, std::string(DEFERRED_YEAR_FIRST)});
            }
        }
    }
}

// A day, or a range of days before one month ("12–15 ಮಾರ್ಚ್").
std::optional<std::string> days(std::string_view text) {
    // The first kind of dash found settles the result: if either side of it is no day, the whole
    // text is refused and the other dash is not tried.
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<std::string> from = day(text.substr(0, at));
        const std::optional<std::string> to = from ? day(text.substr(at + dash.size())) : std::nullopt;
        return to ? std::optional<std::string>(graph_utils::range(*from, *to)) : std::nullopt;
    }
    return day(text);
}

// Tries the orders day month, day month year, month year, month with a range of days, month with
// an inflected day, and year era. The attempts are not exclusive, so a text of two pieces can be
// listed more than once.
void worded_date(std::string_view text, Analyses & out) {
    // A date of words has two or three pieces between spaces.
    if (text.find(' ') == std::string_view::npos) {
        return;
    }
    std::vector<std::string_view> pieces;
    size_t at = 0;
    // Collecting stops at a fourth piece, which is already enough to refuse the text, so a long
    // sentence is not split to its end.
    while (at < text.size() && pieces.size() < 4) {
        const size_t space = text.find(' ', at);
        const size_t end = space == std::string_view::npos ? text.size() : space;
        // Skips the empty piece between two neighbouring blanks, so a doubled space does not count
        // as a piece.
        if (end > at) {
            pieces.push_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    if (pieces.size() < 2 || pieces.size() > 3) {
        return;
    }
    const std::optional<std::string_view> m2 = month(pieces[1]);
    const std::optional<std::string> d = days(pieces[0]);
    if (m2 && d) {
        if (pieces.size() == 3) {
            if (const std::optional<std::string> y = year(pieces[2])) {
                emit(out, "date", {{"day", *d}, {"month", std::string(*m2)}, {"year", *y}},
                     DATE_WEIGHT + year_weight(pieces[2]));
            }
        } else if (pieces[1] != "ಜನ") {
            // A count before the word ಜನ ("15 ಜನ", fifteen people) is no date without its year.
            emit(out, "date", {{"day", *d}, {"month", std::string(*m2)}}, DATE_WEIGHT);
        }
    }
    if (pieces.size() != 2) {
        return;
    }
    // A number right after the month is emitted in the year field whatever its length, since
    // year() sets no limit.
    if (const std::optional<std::string_view> m1 = month(pieces[0])) {
        if (const std::optional<std::string> y = year(pieces[1])) {
            emit(out, "date", {{"month", std::string(*m1)}, {"year", *y}}, DATE_WEIGHT + year_weight(pieces[1]));
        }
        // "ಮಾರ್ಚ್ 12–14": a range of days after the month, said after it.
        const bool dashed =
            pieces[1].find('-') != std::string_view::npos || pieces[1].find("–") != std::string_view::npos;
        // The range is put in the field named year, which is written after the month. It does not
        // compete with the reading above, because a piece with a dash is not all digits and so is
        // no year.
        if (const std::optional<std::string> range = dashed ? days(pieces[1]) : std::nullopt) {
            emit(out, "date", {{"month", std::string(*m1)}, {"year", *range}}, DATE_WEIGHT);
        }
        // "ಜನ. 15ರಂದು": a day with its case ending after the month, ಜನವರಿ ಹದಿನೈದರಂದು.
        const size_t cut = pieces[1].find_first_not_of("0123456789");
        // For "15ರಂದು" the cut is 2, giving the day "15" and the ending "ರಂದು". A piece of digits
        // alone has an empty ending, so neither prefix matches and nothing is added here.
        const std::string_view ending = pieces[1].substr(cut == std::string_view::npos ? pieces[1].size() : cut);
        const std::optional<std::string> d1 =
            cut > 0 && (common::starts_with(ending, "ರ") || common::starts_with(ending, "ಕ್ಕ"))
                ? day(pieces[1].substr(0, cut))
                : std::nullopt;
        if (d1) {
            out.push_back({DATE_WEIGHT, 0, name_tag(std::string(*m1) + " " + graph_utils::with_ending(*d1, ending))});
        }
    }
    if (const std::optional<std::string_view> era = lookup(eras(), pieces[1])) {
        if (const std::optional<std::string> y = year(pieces[0])) {
            emit(out, "date", {{"year", *y}, {"era", std::string(*era)}}, DATE_WEIGHT + year_weight(pieces[0]));
        }
    }
}

constexpr std::array<std::string_view, 3> DASHES = {"-", "–", "—"};

// The two sides of `text` at the first `dash`, one space trimmed on each side.
std::optional<std::pair<std::string_view, std::string_view>> split_at(std::string_view text, std::string_view dash) {
    // Only the first dash counts, so any later one stays in the right side and has to be refused
    // by whoever reads that side. One blank at most is taken off next to the dash; blanks at the
    // outer edges stay.
    const size_t at = text.find(dash);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view l = text.substr(0, at);
    std::string_view r = text.substr(at + dash.size());
    if (common::ends_with(l, " ")) {
        l.remove_suffix(1);
    }
    if (common::starts_with(r, " ")) {
        r.remove_prefix(1);
    }
    return std::make_pair(l, r);
}

// The value of two digits `later` when they end a year after four-digit `year` in the same
// century ("25" after "2024"); nothing otherwise.
std::optional<unsigned> short_year_after(std::string_view year, std::string_view later) {
    const std::u32string y = text::decode_utf8(year);
    const std::u32string l = text::decode_utf8(later);
    if (l.size() != 2 || y.size() != 4 || graph_utils::digit_value(l[0]) < 0 || graph_utils::digit_value(l[1]) < 0 ||
        !graph_utils::all_digits(year)) {
        return std::nullopt;
    }
    const int last = graph_utils::digit_value(y[2]) * 10 + graph_utils::digit_value(y[3]);
    const int value = graph_utils::digit_value(l[0]) * 10 + graph_utils::digit_value(l[1]);
    // The later value must be greater, which keeps the pair within one century: 2024 and "25" give
    // 25, but 1999 and "00" compare 0 with 99 and give nothing. The years need not follow each
    // other, so 2005 and "12" give 12.
    return value > last ? std::optional<unsigned>(static_cast<unsigned>(value)) : std::nullopt;
}

// A year range; before ನೇ (`ordinal`) a fiscal year of two years that follow each other is one
// year's name, 2024-25ನೇ ಸಾಲು.
void year_range(std::string_view text, Analyses & out, bool ordinal = false) {
    // Chooses how the two years are said. Before ನೇ, a pair such as 2024-25 is joined with a plain
    // hyphen as one name; without `ordinal`, or when the years do not follow each other, it is
    // worded as a range. The constant 0x0CE6 is the Kannada digit zero.
    const auto fiscal = [&](const std::string & first, const std::string & next, const auto & sides) {
        return ordinal && common::short_next_year(sides.first, sides.second, 0x0CE6) ? first + "-" + next
                                                                                     : graph_utils::range(first, next);
    };
    // Written with a solidus, "2023/24" is a fiscal year only when its years follow each other.
    if (const auto sides = text.size() <= 24 ? split_at(text, "/") : std::nullopt) {
        const std::optional<unsigned> later = short_year_after(sides->first, sides->second);
        const std::u32string y = text::decode_utf8(sides->first);
        // The test of `later` must stay first: it is set only when the year has exactly four
        // digits, which makes the reads of y[2] and y[3] valid. For "2023/24" the later value 24
        // equals 23 + 1 and is accepted; "2023/25" is not.
        if (later && year_weight(sides->first) == 0 &&
            *later == static_cast<unsigned>(graph_utils::digit_value(y[2]) * 10 + graph_utils::digit_value(y[3]) + 1)) {
            const std::optional<std::string> l = year(sides->first);
            const auto words = graph_utils::final_cardinal(std::to_string(*later));
            if (l && words) {
                emit(out, "date", {{"year", fiscal(*l, words->first, *sides)}}, FISCAL_YEAR_WEIGHT);
            }
        }
    }
    for (const std::string_view dash : DASHES) {
        // Four characters take 4 to 16 bytes and two 2 to 8, and the two sides are the text
        // less one dash and at most the two blanks beside it: a text outside 6 to 34 bytes
        // besides the dash has a side no year fits.
        if (text.size() < 6 + dash.size() || text.size() > 34 + dash.size()) {
            continue;
        }
        const auto sides = split_at(text, dash);
        // The count is read only for sides of 4 to 16 bytes.
        const auto four_chars = [](std::string_view side) {
            return side.size() >= 4 && side.size() <= 16 && graph_utils::char_count(side) == 4;
        };
        if (!sides || !four_chars(sides->first)) {
            continue;
        }
        // A fiscal year, "2024-25": the later year of the same century by its last two digits,
        // read as a number.
        if (const std::optional<unsigned> later = short_year_after(sides->first, sides->second)) {
            const std::optional<std::string> l = year(sides->first);
            const auto words = graph_utils::final_cardinal(std::to_string(*later));
            if (l && words) {
                emit(out, "date", {{"year", fiscal(*l, words->first, *sides)}},
                     DATE_WEIGHT + year_weight(sides->first));
            }
            continue;
        }
        if (!four_chars(sides->second)) {
            continue;
        }
        const std::optional<std::string> l = year(sides->first);
        const std::optional<std::string> r = year(sides->second);
        if (l && r) {
            // Both years add their own leading-zero weight, so a range such as "0123-0456" carries
            // 1000000 more than the base. The order of the two years is not compared.
            emit(out, "date", {{"year", graph_utils::range(*l, *r)}},
                 DATE_WEIGHT + year_weight(sides->first) + year_weight(sides->second));
        }
    }
}

// Reads a year followed by "s" or by ರ, bending the last word of the year to fit the suffix.
void decade(std::string_view text, Analyses & out) {
    for (const std::string_view suffix : {std::string_view("s"), std::string_view("ರ")}) {
        if (!common::ends_with(text, suffix)) {
            continue;
        }
        const std::string_view stem = text.substr(0, text.size() - suffix.size());
        std::optional<std::string> w = year(stem);
        if (!w) {
            continue;
        }
        // "1990ರ" is written before the word "ದಶಕ" itself, so it reads as the genitive alone;
        // so does any other year: "2008ರ" is ಎರಡು ಸಾವಿರದ ಎಂಟರ, "2000ರ" ಎರಡು ಸಾವಿರದ.
        constexpr std::string_view TENS = "ತ್ತು";
        constexpr std::string_view FINAL_U = "ು";
        // The ending ತ್ತು must be tested before the bare ು, because it also ends in that sign and
        // the general rule would give another form. "1990s" turns ತ್ತು into ತ್ತರ ದಶಕ, "1990ರ" into
        // ತ್ತರ alone.
        if (common::ends_with(*w, TENS)) {
            *w = w->substr(0, w->size() - TENS.size()) + (suffix == "s" ? "ತ್ತರ ದಶಕ" : "ತ್ತರ");
        } else if (suffix == "ರ" && common::ends_with(*w, FINAL_U)) {
            *w = w->substr(0, w->size() - FINAL_U.size()) + "ರ";
        } else if (suffix == "ರ" && common::ends_with(*w, "ಸಾವಿರ")) {
            *w += "ದ";
        }
        emit(out, "date", {{"year", *w}}, DATE_WEIGHT + year_weight(stem));
    }
}

// Returns at least one part, even for an empty text, and stops at four. Four parts therefore mean
// too many colons, with the rest of the text dropped, so callers must refuse a result longer than
// three.
std::vector<std::string_view> split_colons(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    for (;;) {
        const size_t colon = text.find(':', at);
        parts.push_back(text.substr(at, colon == std::string_view::npos ? colon : colon - at));
        if (colon == std::string_view::npos || parts.size() > 3) {
            return parts;
        }
        at = colon + 1;
    }
}

bool on_the_hour(std::string_view minutes) {
    return minutes == "00" || minutes == "೦೦";
}

std::optional<std::string> field_words(std::string_view text, unsigned max) {
    return clock_field(text::decode_utf8(text), max);
}

// Peels a zone and then a day marker off the end, in that order because the zone is written last,
// and reads what remains as hours, minutes and seconds. Every failure returns before anything
// wrong is listed, since the fields are checked as they are collected.
void clock(std::string_view text, Analyses & out) {
    std::optional<std::string_view> zone;
    for (const Zone & z : ZONES) {
        // The size test guards the index in the last condition, which looks at the character just
        // before the abbreviation and needs it to be a blank.
        if (text.size() > z.abbreviation.size() && common::ends_with(text, z.abbreviation) &&
            text[text.size() - z.abbreviation.size() - 1] == ' ') {
            zone = z.words;
            text.remove_suffix(4);
            break;
        }
    }
    // Three states: empty means no marker was written, true means before noon and false after
    // noon. Later tests of `before_noon` without a star ask only whether there was a marker.
    std::optional<bool> before_noon;
    for (const std::string_view m : MARKERS) {
        if (common::ends_with(text, m)) {
            before_noon = m[0] == 'a' || m[0] == 'A';
            text.remove_suffix(m.size());
            if (common::ends_with(text, " ")) {
                text.remove_suffix(1);
            }
            break;
        }
    }
    // With a marker a point may part the hours and two minute digits (10.30 a.m.).
    std::string colon_text;
    // The point must stand three places from the end: in "10.30" it is at 2, and 2 + 3 is the size
    // 5. The corrected copy lives in colon_text, declared outside the block, because `text` and
    // the parts split from it are views into it from here on.
    const size_t point = text.find('.');
    if (before_noon && text.find(':') == std::string_view::npos && point != std::string_view::npos &&
        point + 3 == text.size()) {
        colon_text = std::string(text);
        colon_text[point] = ':';
        text = colon_text;
    }
    // Without a marker a time needs minutes after a colon.
    if (!before_noon && text.find(':') == std::string_view::npos) {
        return;
    }
    const std::vector<std::string_view> parts = split_colons(text);
    if (parts.size() > 3) {
        return;
    }
    const std::optional<std::string> hours = field_words(parts[0], 24);
    if (!hours) {
        return;
    }
    Fields fields;
    // With a marker, seconds are refused and the hour must be 1 to 12 in ASCII digits. That digit
    // test comes before std::stoul, which would throw on anything it cannot convert.
    if (before_noon) {
        if (parts.size() > 2 || !common::all_ascii_digits(parts[0])) {
            return;
        }
        const unsigned hour = static_cast<unsigned>(std::stoul(std::string(parts[0])));
        if (hour < 1 || hour > 12) {
            return;
        }
        fields.emplace_back("day_period", std::string(day_period(*before_noon, hour)));
    }
    fields.emplace_back("hours", *hours);
    const int64_t weight = before_noon ? 1000000 : 1100000;
    if (parts.size() >= 2) {
        const std::optional<std::string> minutes = field_words(parts[1], 59);
        if (!minutes) {
            return;
        }
        // A full hour gets two readings. "10:00" is listed once with its minutes under id 1 and
        // once, at the end, with the hour alone under id 0. With seconds, as in "10:00:05", the
        // zero minutes stay in the single reading.
        if (parts.size() == 2 && on_the_hour(parts[1])) {
            Fields with = fields;
            with.emplace_back("minutes", *minutes);
            if (zone) {
                with.emplace_back("zone", std::string(*zone));
            }
            emit(out, "time", with, weight, 1);
        } else {
            fields.emplace_back("minutes", *minutes);
        }
    }
    if (parts.size() == 3) {
        const std::optional<std::string> seconds = field_words(parts[2], 59);
        if (!seconds) {
            return;
        }
        fields.emplace_back("seconds", *seconds);
    }
    if (zone) {
        fields.emplace_back("zone", std::string(*zone));
    }
    emit(out, "time", fields, weight);
}

// A time as running words with ಗಂಟೆ, ನಿಮಿಷ and ಸೆಕೆಂಡ್, used where the result is not a time tag:
// in ranges and before a case ending. It is stricter than clock() and wants exactly two characters
// for minutes and for seconds.
std::optional<std::string> spoken_clock(std::string_view text) {
    const std::vector<std::string_view> parts = split_colons(text);
    if (parts.size() < 2 || parts.size() > 3 || graph_utils::char_count(parts[1]) != 2 ||
        (parts.size() == 3 && graph_utils::char_count(parts[2]) != 2)) {
        return std::nullopt;
    }
    const std::optional<std::string> h = field_words(parts[0], 24);
    const std::optional<std::string> m = field_words(parts[1], 59);
    // Without seconds an empty but present string is used, so that the joint test below fails only
    // for a field that was written and could not be read.
    const std::optional<std::string> s = parts.size() == 3 ? field_words(parts[2], 59) : std::optional<std::string>("");
    if (!h || !m || !s) {
        return std::nullopt;
    }
    std::string words = *h + " ಗಂಟೆ";
    // Zero minutes are left out of "10:00" but said in "10:00:05", where the seconds need them
    // before.
    if (parts.size() == 3 || !on_the_hour(parts[1])) {
        words += " " + *m + " ನಿಮಿಷ";
    }
    if (parts.size() == 3) {
        words += " " + *s + " ಸೆಕೆಂಡ್";
    }
    return words;
}

void clock_range(std::string_view text, Analyses & out) {
    // Both readings need a colon on each side, or times written with points ("8.30–16.30").
    if (text.find(':') == std::string_view::npos && text.find('.') == std::string_view::npos) {
        return;
    }
    // Each kind of dash is tried on the whole text. A match can give two readings: the full
    // wording as a name of weight 1030000 and, for two full hours, a time tag of weight 1100000.
    for (const std::string_view dash : DASHES) {
        auto sides = split_at(text, dash);
        if (!sides) {
            continue;
        }
        const std::optional<std::pair<std::string, std::string>> dotted =
            common::dotted_clock_range(sides->first, sides->second);
        if (dotted) {
            // The sides become views into the strings held by `dotted`, so `dotted` has to live
            // until the end of this pass of the loop.
            sides->first = dotted->first;
            sides->second = dotted->second;
        }
        const std::optional<std::string> l = spoken_clock(sides->first);
        const std::optional<std::string> r = spoken_clock(sides->second);
        if (l && r) {
            out.push_back({1030000, 0, name_tag(graph_utils::range(*l, *r))});
        }
        if (dash == "—") {
            continue;
        }
        const size_t lc = sides->first.find(':');
        const size_t rc = sides->second.find(':');
        const auto hour_only = [](std::string_view side, size_t colon) {
            return colon != std::string_view::npos && on_the_hour(side.substr(colon + 1));
        };
        // Both sides must be full hours without seconds, as in "10:00-12:00"; "10:00-12:30" keeps
        // the worded reading alone. The word ಗಂಟೆ is attached to the first hour only before the
        // range is built.
        if (hour_only(sides->first, lc) && hour_only(sides->second, rc)) {
            const std::optional<std::string> hl = field_words(sides->first.substr(0, lc), 24);
            const std::optional<std::string> hr = field_words(sides->second.substr(0, rc), 24);
            if (hl && hr) {
                emit(out, "time", {{"hours", graph_utils::range(*hl + " ಗಂಟೆ", *hr)}}, 1100000);
            }
        }
    }
}

}  // namespace

// Expects an hour from 1 to 12. Before noon, 4 to 11 is morning and the rest night, so 12 a.m. is
// night; after noon, 12 and 1 to 3 are afternoon, 4 to 8 evening and 9 to 11 night.
std::string_view day_period(bool before_noon, unsigned hour) {
    if (before_noon) {
        return hour >= 4 && hour <= 11 ? "ಬೆಳಗ್ಗೆ" : "ರಾತ್ರಿ";
    }
    if (hour == 12 || hour <= 3) {
        return "ಮಧ್ಯಾಹ್ನ";
    }
    return hour <= 8 ? "ಸಂಜೆ" : "ರಾತ್ರಿ";
}

std::optional<std::string_view> month(std::string_view key) {
    return lookup(months(), key);
}

// The words of a one- or two-digit number no greater than `max`; zero is allowed. The length limit
// keeps the value at 99 or less, so the sum cannot overflow.
std::optional<std::string> clock_field(std::u32string_view digits, unsigned max) {
    if (digits.empty() || digits.size() > 2) {
        return std::nullopt;
    }
    unsigned v = 0;
    for (const char32_t c : digits) {
        const int d = graph_utils::digit_value(c);
        if (d < 0) {
            return std::nullopt;
        }
        v = v * 10 + static_cast<unsigned>(d);
    }
    if (v > max) {
        return std::nullopt;
    }
    std::string words;
    graph_utils::append_spell(words, v);
    return words;
}

// The text must be one that numeric_date has already accepted with the same rules, because finding
// no reading now is treated as fatal. With a single reading, front and back are the same entry and
// the placeholder makes no difference.
std::string numeric_date_tag(std::string_view text, std::string_view deferred) {
    Analyses readings;
    numeric_date(text, readings, true);
    if (readings.empty()) {
        fatal("recognized numeric date");
    }
    // The day-first reading comes before the year-first one.
    return std::move(deferred == DEFERRED_DAY_FIRST ? readings.front().text : readings.back().text);
}

namespace {

// A clock time, a numeric date, a year range or a decimal with a Kannada case ending glued
// to it ("10:30ಕ್ಕೆ", "10.30ಕ್ಕೆ", "29.12.2026ರಂದು", "1999-2004ರ", "2.5ರಷ್ಟು"): the reading,
// then the ending as a word of its own.
void reading_with_ending(std::string_view text, Analyses & out) {
    // Walks backwards one character at a time, stepping over UTF-8 continuation bytes, while the
    // characters are Kannada and not digits. The cut ends up where the ending starts: for
    // "10:30ಕ್ಕೆ" it is 5.
    size_t cut = text.size();
    while (cut > 0) {
        size_t at = cut - 1;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            --at;
        }
        const std::u32string c = text::decode_utf8(text.substr(at, cut - at));
        if (c.size() != 1 || c[0] < 0x0C80 || c[0] > 0x0CFF || graph_utils::digit_value(c[0]) >= 0) {
            break;
        }
        cut = at;
    }
    const std::u32string first = text::decode_utf8(text.substr(cut, 3));
    std::string head(text.substr(0, cut));
    // "10:30-ಕ್ಕೆ": a hyphen may part a time from its ending.
    if (head.size() > 1 && head.back() == '-' && head.find(':') != std::string::npos) {
        head.pop_back();
    }
    // "10.30ಕ್ಕೆ": at a time, the full stop parts the hours from the minutes; so before ಗೆ
    // when the hours are of a day (5.30ಗೆ).
    const size_t dot = head.find('.');
    // Two characters must follow the first point, so "2.5ಕ್ಕೆ" stays a decimal. Before ಕ್ಕೆ the
    // hours are not checked here; "45.30ಕ್ಕೆ" becomes "45:30", fails as a time further down and
    // gets its point back to be read as a decimal.
    const bool dotted_clock =
        dot != std::string::npos && graph_utils::char_count(std::string_view(head).substr(dot + 1)) == 2 &&
        (text.substr(cut) == "ಕ್ಕೆ" ||
         (text.substr(cut) == "ಗೆ" && clock_field(text::decode_utf8(std::string_view(head).substr(0, dot)), 23)));
    if (dotted_clock) {
        head[dot] = ':';
    }
    const bool timed = head.find(':') != std::string::npos;
    const bool decimal = !timed && head.find('.') != std::string::npos;
    // Refuses a text with no ending or nothing before it, an ending that does not start with a
    // Kannada consonant, a head that does not end in a digit, and a plain number without any mark.
    // The test of cut against zero comes first, so an empty head is never asked for its last
    // character.
    if (cut == 0 || cut == text.size() || first.empty() || first[0] < 0x0C95 || first[0] > 0x0CB9 ||
        graph_utils::digit_value(common::last_char(head)) < 0 ||
        (!timed && !decimal && head.find('-') == std::string::npos && head.find("–") == std::string::npos &&
         head.find('/') == std::string::npos)) {
        return;
    }
    const std::string_view ending = text.substr(cut);
    if (timed) {
        // "10:30ಕ್ಕೆ": the ending joins the last word said, ನಿಮಿಷಕ್ಕೆ or ಗಂಟೆಯಿಂದ; "6:30ಗೆ" is
        // the same dative.
        if (const std::optional<std::string> words = spoken_clock(head)) {
            out.push_back({1100000, 0, name_tag(graph_utils::with_ending(*words, ending == "ಗೆ" ? "ಕ್ಕೆ" : ending))});
            return;
        }
        if (!dotted_clock) {
            return;
        }
        head[dot] = '.';
    }
    Analyses times;
    // "29.12.2026ರಂದು": a date written in numbers.
    if (!dotted_clock) {
        // The date is asked for in written form because the ending has to be joined to real words;
        // a placeholder has no field to join it to.
        numeric_date(head, times, true);
    }
    const bool joins = common::starts_with(ending, "ರ") || common::starts_with(ending, "ಕ್ಕ") || ending == "ನೇ";
    // "1999-2004ರ", "2.5ರಷ್ಟು", "29.12.2026ರಂದು", "2024-25ನೇ": the ending joins the last word of
    // the last field, of a date only when that is the year said last.
    const auto push = [&](Analysis & a, bool year_last) {
        const size_t close = joins ? a.text.rfind('"') : std::string::npos;
        size_t open = close != std::string::npos && close > 0 ? a.text.rfind('"', close - 1) : std::string::npos;
        if (year_last && open != std::string::npos && !common::ends_with(std::string_view(a.text).substr(0, open), "year: ")) {
            open = std::string::npos;
        }
        if (open == std::string::npos) {
            out.push_back({a.weight, a.id, a.text + " } tokens { " + name_tag(ending)});
            return;
        }
        a.text.replace(open + 1, close - open - 1,
                       graph_utils::with_ending(std::string_view(a.text).substr(open + 1, close - open - 1), ending));
        out.push_back(std::move(a));
    };
    // A date found here ends the search, so "29-12-2026ರಂದು" is not also tried as a year range.
    if (!times.empty()) {
        for (Analysis & a : times) {
            push(a, true);
        }
        return;
    }
    if (decimal || dotted_clock) {
        // "2.5ರಷ್ಟು": a decimal.
        numeric::analyze(head, times);
    } else {
        year_range(head, times, ending == "ನೇ");
    }
    for (Analysis & a : times) {
        push(a, false);
    }
}

}  // namespace

// A text with a blank at either edge goes to clock_range alone. The empty test must come first,
// since front() and back() are undefined on an empty view.
void analyze(std::string_view text, Analyses & out, bool written) {
    if (text.empty() || (text.front() != ' ' && text.back() != ' ')) {
        numeric_date(text, out, written);
        worded_date(text, out);
        year_range(text, out);
        decade(text, out);
        clock(text, out);
        reading_with_ending(text, out);
    }
    clock_range(text, out);
}

// Reads a zone with an offset, such as "UTC+5:30", as the zone's letters, a word for plus or
// minus, the hours and any minutes. Once the zone matches, an offset that cannot be read ends the
// search with nothing added.
void zone_offset(std::string_view text, Analyses & out) {
    for (const Zone & z : ZONES) {
        if (!common::starts_with(text, z.abbreviation)) {
            continue;
        }
        const std::u32string offset = text::decode_utf8(text.substr(z.abbreviation.size()));
        if (offset.empty() || (offset[0] != '+' && offset[0] != '-' && offset[0] != U'−')) {
            return;
        }
        // The view is taken from `offset` itself; calling substr on the string instead would make
        // a temporary and leave `rest` pointing at freed memory.
        const std::u32string_view rest = std::u32string_view(offset).substr(1);
        const size_t colon = rest.find(':');
        // Without a colon the substr length is npos, so the whole rest is taken as hours. The
        // largest hour accepted is 14.
        const std::optional<std::string> hours = clock_field(rest.substr(0, colon), 14);
        if (!hours) {
            return;
        }
        std::string words = std::string(z.words) + (offset[0] == '+' ? " ಪ್ಲಸ್ " : " ಮೈನಸ್ ") + *hours;
        if (colon != std::u32string_view::npos) {
            const std::optional<std::string> minutes = clock_field(rest.substr(colon + 1), 59);
            // Minutes need exactly two digits after the colon. clock_field alone would also take
            // one, so "UTC+5:3" is refused by the size: 3 is not 1 + 3.
            if (!minutes || rest.size() != colon + 3) {
                return;
            }
            if (rest.substr(colon + 1) != U"00") {
                words += " " + *minutes;
            }
        }
        out.push_back({1030000, 0, name_tag(words)});
        return;
    }
}

}  // namespace talvex_textnorm::lang::kn::datetime
