/*
 * Turns the text of one token into weighted readings for clock times, dates and zone offsets, each
 * appended to the caller's `Readings` as tag text with a weight and an id. `time` strips a zone
 * and a day mark off the end before it splits hours, minutes and seconds; `dates` lets through
 * text that looks like a date and hands it to four readers that append independently, so one text
 * may get several readings. A lower weight is preferred. Part readers such as `day`, `year` and
 * `lookup` return nothing for text that does not fit, and the callers then drop that reading. The
 * tables are built once, on first use, and are also read from mod.cpp.
 */
#include "datetime.h"

#include "../common.h"
#include "lexical.h"
#include "verbalize.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::ml::datetime {

namespace {

constexpr int64_t TIME_WEIGHT = 1020000;
// Added to TIME_WEIGHT for a time with a day mark: 1020000 - 100000 = 920000, the same total as
// MARKED_WEIGHT.
constexpr int64_t MARKER_BASE = -100000;
// Added for hours and minutes without a mark: 1020000 + 300000 = 1320000, above WHOLE_HOUR_WEIGHT,
// so 10:00 is said as a bare hour first. mod.cpp repeats these totals as constants of its own for
// clocks of digits and colons; the two sets have to agree.
constexpr int64_t MINUTES_BASE = 300000;
constexpr int64_t WHOLE_HOUR_WEIGHT = 1220000;
constexpr int64_t MARKED_WEIGHT = 920000;
constexpr int64_t DATE_WEIGHT = 1080000;
// Negative, so the reading is preferred to a plain date: 1080000 - 50000 = 1030000. A two-digit
// month with a year gets it as well as a range of years.
constexpr int64_t YEAR_RANGE_BONUS = -50000;
constexpr int32_t TIME_ID = 6;
constexpr int32_t DATE_ID = 5;

// Codes match in capitals only. All have three letters and differ, so at most one can match a
// text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> ZONES = {{
    {"UTC", "യു ടി സി"},
    {"GMT", "ജി എം ടി"},
    {"IST", "ഐ എസ് ടി"},
    {"EST", "ഇ എസ് ടി"},
    {"EDT", "ഇ ഡി ടി"},
    {"CST", "സി എസ് ടി"},
    {"CDT", "സി ഡി ടി"},
    {"PST", "പി എസ് ടി"},
    {"PDT", "പി ഡി ടി"},
    {"CET", "സി ഇ ടി"},
    {"BST", "ബി എസ് ടി"},
}};

constexpr std::array<std::string_view, 10> MARKERS = {"a.m.", "A.M.", "p.m.", "P.M.", "am", "AM", "Am", "pm", "PM", "Pm"};

// Opens with the plural ending and is appended to the year's words with no blank between.
constexpr std::string_view DECADE = "കളിലെ ദശകം";
constexpr std::string_view KAL = "കൾ";

// Keys 0 to `last` and 00 to 09, each with its cardinal word.
text::Table clock_table(unsigned last) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (unsigned n = 0; n <= last; ++n) {
        pairs.emplace_back(std::to_string(n), number::cardinal_number(n));
    }
    // A second key for numbers below ten, so "7" and "07" give one word; `clock_table(24)` makes
    // 25 + 10 = 35 pairs.
    for (unsigned n = 0; n < 10; ++n) {
        pairs.emplace_back("0" + std::to_string(n), number::cardinal_number(n));
    }
    return text::Table::from_pairs(pairs);
}

std::string tag_of(std::string_view fields) {
    return "time { " + std::string(fields) + " }";
}

void add_field(std::string & fields, std::string_view name, std::string_view value) {
    if (!fields.empty()) {
        fields += ' ';
    }
    fields += fld(name, value);
}

// The month's word from the table, or an empty string when there is none, which callers test with
// `empty()`. One comma and then one point are dropped from the end, so "ഡിസം.," is looked up as
// "ഡിസം".
std::string month_word(std::string_view piece) {
    if (common::ends_with(piece, ",")) {
        piece.remove_suffix(1);
    }
    if (common::ends_with(piece, ".")) {
        piece.remove_suffix(1);
    }
    // Spares the table search for a piece whose first byte opens no month name, such as a number.
    static const std::array<bool, 256> LEADS = lexical::key_leads(month_names());
    if (!piece.empty() && !LEADS[static_cast<unsigned char>(piece[0])]) {
        return std::string();
    }
    return lookup(month_names(), piece).value_or(std::string());
}

void numeric_dates(std::string_view text, Readings & readings) {
    // A month of two digits and a year: 05/2021 is a date, no fraction.
    const size_t slash = text.find('/');
    // The month must be written with two digits: 05/2021 gets this reading, 5/2021 does not.
    if (slash != std::string_view::npos && std::count(text.begin(), text.end(), '/') == 1 &&
        number::ascii_digits(text.substr(0, slash)).value_or("").size() == 2) {
        const std::optional<std::string> m = digit_lookup(months(), text.substr(0, slash));
        const std::optional<std::string> y = m ? year(text.substr(slash + 1), true) : std::nullopt;
        if (y) {
            emit(readings, fld("month", *m) + " " + fld("year", *y), YEAR_RANGE_BONUS);
        }
    }
    for (const char sep : {'/', '-', '.'}) {
        // Three parts: counted before the text is split.
        if (std::count(text.begin(), text.end(), sep) != 2) {
            continue;
        }
        const std::vector<std::string_view> p = common::split(text, sep);
        const std::optional<std::string> m = digit_lookup(months(), p[1]);
        // The month is the middle part in both orders read below, so without one neither can hold.
        if (!m) {
            continue;
        }
        const std::optional<std::string> d = day(p[0]);
        // A year of two digits after hyphens, or after points, a day and a month of two (a
        // receipt's 14.03.26), may be of either century: read as a number (12-3-45), digit by digit
        // after a zero (5-6-07).
        const bool two = p[2].size() == 2 && (sep == '-' || (sep == '.' && p[0].size() == 2 && p[1].size() == 2));
        // Three cases: 14/03/2024 needs a full year, 12-3-45 reads 45 as a number, 5-6-07 reads 0
        // and 7. With slashes `two` is false, so 14/03/26 yields no year and no reading. p[2][0]
        // is reached only when p[2] has two bytes.
        const std::optional<std::string> y = !two              ? year(p[2], true)
                                             : p[2][0] == '0' ? number::digitwise(p[2])
                                                              : year(p[2], false);
        if (d && y) {
            emit(readings, fld("day", *d) + " " + fld("month", *m) + " " + fld("year", *y), 0);
        }
        // Hyphens also allow the year first, 2024-08-15. It never doubles the reading above: p[0]
        // cannot be both a day of at most two digits and a year of four.
        if (sep == '-') {
            const std::optional<std::string> y0 = year(p[0], true);
            const std::optional<std::string> d2 = day(p[2]);
            if (y0 && d2) {
                emit(readings, fld("year", *y0) + " " + fld("month", *m) + " " + fld("day", *d2), 0);
            }
        }
    }
}

void year_ranges(std::string_view text, Readings & readings) {
    for (const std::string_view sep : {" - ", " – ", "-", "–"}) {
        // Only the first place of each separator is tried, and both sides must be years of four
        // digits, so 2023-24 is no range here.
        const size_t at = text.find(sep);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<std::string> l = year(text.substr(0, at), true);
        const std::optional<std::string> r = year(text.substr(at + sep.size()), true);
        if (l && r) {
            emit(readings, fld("year", *l + " മുതൽ " + *r + " വരെ"), YEAR_RANGE_BONUS);
        }
    }
}

void decades(std::string_view text, Readings & readings) {
    const std::pair<std::string_view, bool> endings[] = {{"-കൾ", true}, {KAL, true}, {"s", false}};
    for (const auto & e : endings) {
        if (!common::ends_with(text, e.first)) {
            continue;
        }
        const std::string_view stem = text.substr(0, text.size() - e.first.size());
        const std::optional<std::string> digits = number::ascii_digits(stem);
        // A decade ends in zero: 1990s passes, 1995s does not. The year must also have four
        // digits, so 90s is not read here.
        if (!digits || digits->empty() || digits->back() != '0') {
            continue;
        }
        if (std::optional<std::string> y = year(stem, true)) {
            // The plural ending joins a final virama as the vowel sign u: തൊണ്ണൂറുകളിലെ.
            if (common::ends_with(*y, "\u0D4D")) {
                // The virama U+0D4D takes three bytes in UTF-8, so this cuts exactly that one
                // character.
                y->resize(y->size() - 3);
                *y += "\u0D41";
            }
            emit(readings, fld("year", *y + std::string(DECADE)), 0);
        }
    }
}

void spaced_dates(std::string_view text, Readings & readings) {
    // Every form has two to four words.
    const auto blanks = std::count(text.begin(), text.end(), ' ');
    if (blanks == 0 || blanks > 3) {
        return;
    }
    const std::vector<std::string_view> p = common::split(text, ' ');
    for (const std::string_view piece : p) {
        // Two blanks in a row, or one at either end, leave an empty piece, and no date is read.
        if (piece.empty()) {
            return;
        }
    }
    const size_t n = p.size();
    if (n >= 2 && n <= 4) {
        const std::string m = month_word(p[1]);
        const std::optional<std::string> d = m.empty() ? std::nullopt : day(p[0]);
        // A comma after the month promises a year, so "15 ഓഗസ്റ്റ്," alone is no date, while "15
        // ഓഗസ്റ്റ്, 2024" is read below.
        if (d && n == 2 && !common::ends_with(p[1], ",")) {
            emit(readings, fld("day", *d) + " " + fld("month", m), 0);
        }
        if (d && n >= 3) {
            // Beside a month's name a year may have one to four digits, so 15 ഓഗസ്റ്റ് 500 is a
            // date too.
            if (const std::optional<std::string> y = year(p[2], false)) {
                std::string fields = fld("day", *d) + " " + fld("month", m) + " " + fld("year", *y);
                if (n == 4) {
                    const std::optional<std::string> e = lookup(eras(), p[3]);
                    if (!e) {
                        // Nothing is lost by leaving here, as the forms below have two or three
                        // words.
                        return;
                    }
                    fields += " " + fld("era", *e);
                }
                emit(readings, fields, 0);
            }
        }
    }
    if (n == 2 || n == 3) {
        const std::string m = month_word(p[0]);
        const std::optional<std::string> y = m.empty() ? std::nullopt : year(p[1], false);
        if (y) {
            std::string fields = fld("month", m) + " " + fld("year", *y);
            if (n == 3) {
                const std::optional<std::string> e = lookup(eras(), p[2]);
                if (!e) {
                    return;
                }
                fields += " " + fld("era", *e);
            }
            emit(readings, fields, 0);
        }
    }
    if (n == 2) {
        const std::optional<std::string> e = lookup(eras(), p[1]);
        // The era is looked up first, since a bare number before any other word is no year.
        const std::optional<std::string> y = e ? year(p[0], false) : std::nullopt;
        if (y) {
            emit(readings, fld("year", *y) + " " + fld("era", *e), 0);
        }
        // "ഡിസം. 25ന്", "ജനു. 2024ൽ": the month, then the day or the year with its case ending
        // joined.
        const std::string m = month_word(p[0]);
        // Stays npos when there is no month or p[1] is digits to its end. `digits` is then empty
        // and `d` unset, so the `substr(cut)` below, which would throw on npos, is not reached.
        const size_t cut = m.empty() ? std::string_view::npos : p[1].find_first_not_of("0123456789");
        const std::u32string ending =
            cut == std::string_view::npos ? std::u32string() : text::decode_utf8(p[1].substr(cut));
        // The test for an empty ending is needed because `all_of` holds for an empty range.
        const bool malayalam = !ending.empty() && std::all_of(ending.begin(), ending.end(),
                                                              [](char32_t c) { return c >= 0x0D00 && c <= 0x0D7F; });
        const std::string_view digits = malayalam && cut > 0 ? p[1].substr(0, cut) : std::string_view();
        // Four digits are a year (2024ൽ), one or two a day (25ന്); three fail in `day`.
        const std::optional<std::string> d = digits.empty()       ? std::nullopt
                                             : digits.size() == 4 ? year(digits, true)
                                                                  : day(digits);
        if (d) {
            // Written as a `name` because the ending is already joined to the words, but with a
            // date's weight and id.
            readings.push_back(
                {lexical::name_tag(m + " " + verbalize::with_ending(*d, p[1].substr(cut))), DATE_WEIGHT, DATE_ID});
        }
    }
}

}  // namespace

std::string_view day_period(bool afternoon, unsigned hour) {
    // Before noon 6 to 11 is morning, and 12 and 1 to 5 are night, since 12 a.m. is midnight.
    // After noon 12 and 1 to 3 are midday, 4 to 7 evening, 8 to 11 night.
    if (!afternoon) {
        return hour >= 6 && hour <= 11 ? "രാവിലെ" : "രാത്രി";
    }
    if (hour == 12 || hour <= 3) {
        return "ഉച്ചയ്ക്ക്";
    }
    return hour <= 7 ? "വൈകുന്നേരം" : "രാത്രി";
}

const text::Table & months() {
    // A local static is filled on the first call and lives to the end of the program, so the
    // reference returned stays valid.
    static const text::Table TABLE = common::embedded_table("ml-months.tsv");
    return TABLE;
}

const text::Table & month_names() {
    static const text::Table TABLE = common::embedded_table("ml-month-names.tsv");
    return TABLE;
}

const text::Table & eras() {
    static const text::Table TABLE = common::embedded_table("ml-eras.tsv");
    return TABLE;
}

// Goes up to 24 for the end of a day. mod.cpp looks up the hours and minutes of accepted clock
// tokens in these tables and stops fatally on a missing key, so 0 to 24 and 0 to 59 must stay
// covered.
const text::Table & hours() {
    static const text::Table TABLE = clock_table(24);
    return TABLE;
}

const text::Table & minutes() {
    static const text::Table TABLE = clock_table(59);
    return TABLE;
}

const text::Table & seconds() {
    static const text::Table TABLE = clock_table(59);
    return TABLE;
}

std::optional<std::string> lookup(const text::Table & table, std::string_view text) {
    // Runs at most once: the first row either has the key or ends the search.
    for (const text::Row & row : table.exact(text)) {
        if (row.key == text) {
            return row.value;
        }
        break;
    }
    return std::nullopt;
}

std::optional<std::string> digit_lookup(const text::Table & table, std::string_view text) {
    // Leading zeros are kept, so "07" has to be a key of its own in the table.
    const std::optional<std::string> digits = number::ascii_digits(text);
    return digits ? lookup(table, *digits) : std::nullopt;
}

std::optional<std::string> day(std::string_view text) {
    const std::optional<std::string> digits = number::ascii_digits(text);
    // Two digits at most also keep `stoul` in range. 07 gives 7; 0, 00 and 32 are refused below.
    if (!digits || digits->empty() || digits->size() > 2) {
        return std::nullopt;
    }
    const unsigned v = static_cast<unsigned>(std::stoul(*digits));
    if (v < 1 || v > 31) {
        return std::nullopt;
    }
    return number::cardinal_number(v);
}

std::optional<std::string> year(std::string_view text, bool four_digits) {
    const std::optional<std::string> digits = number::ascii_digits(text);
    // A leading zero is refused in both modes, so `numeric_dates` reads the 07 of 5-6-07 itself.
    // More than four digits are no year.
    if (!digits || digits->empty() || digits->size() > 4 || (*digits)[0] == '0') {
        return std::nullopt;
    }
    // The strict mode, for text with no month's name beside it: 1998 and 2024 pass, 500 and 3000
    // do not.
    if (four_digits && (digits->size() != 4 || ((*digits)[0] != '1' && (*digits)[0] != '2'))) {
        return std::nullopt;
    }
    return number::cardinal(*digits);
}

std::string fld(std::string_view name, std::string_view value) {
    std::string out;
    common::field(out, name, value);
    return out;
}

// `weight` is an offset added to DATE_WEIGHT, not a full weight; 0 gives a plain date.
void emit(Readings & readings, std::string_view fields, int64_t weight) {
    readings.push_back({"date { " + std::string(fields) + " }", DATE_WEIGHT + weight, DATE_ID});
}

void time(std::string_view text, Readings & readings) {
    // The zone comes off first, as it stands last in "5:30 pm IST" and the marks are looked for at
    // the end of the text.
    std::optional<std::string_view> zone;
    const size_t blank = text.rfind(' ');
    if (blank != std::string_view::npos) {
        const std::string_view code = text.substr(blank + 1);
        for (const auto & z : ZONES) {
            if (z.first == code) {
                zone = z.second;
                text = text.substr(0, blank);
            }
        }
    }
    std::optional<std::string_view> period;
    for (const std::string_view m : MARKERS) {
        if (common::ends_with(text, m)) {
            const bool afternoon = m[0] == 'p' || m[0] == 'P';
            text.remove_suffix(m.size());
            if (common::ends_with(text, " ")) {
                text.remove_suffix(1);
            }
            // With neither a colon nor a point the whole text is the hour, as in "5 pm".
            const std::string_view hour = text.substr(0, text.find_first_of(":."));
            if (hour.empty() || hour.size() > 2 || !common::all_ascii_digits(hour)) {
                // A mark after anything but an hour from 1 to 12 ends the reading, so 13:00 pm
                // yields nothing.
                return;
            }
            const unsigned h = static_cast<unsigned>(std::stoul(std::string(hour)));
            if (h < 1 || h > 12) {
                return;
            }
            period = day_period(afternoon, h);
            break;
        }
    }
    // With a period mark a point may part the hours and minutes (5.30 pm).
    const char separator = period && text.find(':') == std::string_view::npos ? '.' : ':';
    const std::vector<std::string_view> parts = common::split(text, separator);
    // With a mark the hour may stand alone, but seconds may not follow; without one, minutes are
    // required.
    if (period ? parts.size() > 2 : (parts.size() < 2 || parts.size() > 3)) {
        return;
    }
    const std::optional<std::string> h = digit_lookup(hours(), parts[0]);
    // The hour 24 ends a day, a full hour only: 24:00 ഇരുപത്തിനാല് മണി.
    const bool day_end = h == number::cardinal_number(24);
    if (!h || (day_end && (parts.size() != 2 || number::ascii_digits(parts[1]) != std::optional<std::string>("00")))) {
        return;
    }
    std::string fields;
    if (period) {
        add_field(fields, "day_period", *period);
    }
    add_field(fields, "hours", *h);
    int64_t base = period ? MARKER_BASE : 0;
    if (parts.size() >= 2) {
        const std::optional<std::string> m =
            char_count(parts[1]) == 2 ? digit_lookup(minutes(), parts[1]) : std::nullopt;
        if (!m) {
            return;
        }
        if (parts.size() == 2 && number::ascii_digits(parts[1]) == std::optional<std::string>("00")) {
            // Copied before the minutes are added, so this reading says the hour alone.
            std::string whole = fields;
            if (zone) {
                add_field(whole, "zone", *zone);
            }
            // Pushed before the reading with minutes. With a day mark both weigh 920000, and
            // `after_day_part` in mod.cpp takes the first reading, so the order matters.
            readings.push_back({tag_of(whole), period ? MARKED_WEIGHT : WHOLE_HOUR_WEIGHT, TIME_ID});
        }
        add_field(fields, "minutes", *m);
        if (parts.size() == 2) {
            // Three parts keep a base of 0 and weigh 1020000: with seconds the text is more surely
            // a time.
            base = period ? MARKER_BASE : MINUTES_BASE;
        }
    }
    if (parts.size() == 3) {
        const std::optional<std::string> s = digit_lookup(seconds(), parts[2]);
        if (!s) {
            return;
        }
        add_field(fields, "seconds", *s);
    }
    if (zone) {
        add_field(fields, "zone", *zone);
    }
    readings.push_back({tag_of(fields), TIME_WEIGHT + base, TIME_ID});
}

void dates(std::string_view text, bool numeric_start, Readings & readings) {
    bool month_prefix = false;
    if (!numeric_start) {
        for (const text::Row & row : month_names().rows) {
            month_prefix = month_prefix || common::starts_with(text, row.key);
        }
    }
    // Text that opens with neither a number nor a month's name is turned away before the readers
    // split it.
    if (!numeric_start && !month_prefix) {
        return;
    }
    // Every form read below holds one of these marks or endings; 2024 alone has none and is left
    // to other readings. The en dash has several bytes, so it is searched as a string, not in the
    // set.
    const bool shaped = text.find_first_of("-/ .") != std::string_view::npos ||
                        text.find("–") != std::string_view::npos || common::ends_with(text, "s") ||
                        common::ends_with(text, KAL);
    if (!shaped) {
        return;
    }
    numeric_dates(text, readings);
    year_ranges(text, readings);
    decades(text, readings);
    spaced_dates(text, readings);
}

void zone_offset(std::string_view text, Readings & readings) {
    for (const auto & [zone, words] : ZONES) {
        if (!common::starts_with(text, zone)) {
            continue;
        }
        std::string_view offset = text.substr(zone.size());
        std::string_view sign;
        // The minus sign U+2212 is longer than one byte, hence the cut by `mark.size()`.
        for (const auto & [mark, word] : {std::pair<std::string_view, std::string_view>{"+", "പ്ലസ്"},
                                          {"-", "മൈനസ്"}, {"−", "മൈനസ്"}}) {
            if (common::starts_with(offset, mark)) {
                sign = word;
                offset.remove_prefix(mark.size());
            }
        }
        const size_t colon = offset.find(':');
        const std::string_view h = offset.substr(0, colon);
        // The length and digit tests come before `stoi`, so it sees one or two digits. Offsets end
        // at 14 hours, and a zone without a sign is no offset.
        if (sign.empty() || h.empty() || h.size() > 2 || !common::all_ascii_digits(h) ||
            std::stoi(std::string(h)) > 14) {
            return;
        }
        std::string spoken = std::string(words) + " " + std::string(sign) + " " +
                             number::cardinal_number(std::stoul(std::string(h)));
        if (colon != std::string_view::npos) {
            const std::string_view m = offset.substr(colon + 1);
            // Exactly two digits, the first at most 5, hold the minutes to 00 to 59.
            if (m.size() != 2 || !common::all_ascii_digits(m) || m[0] > '5') {
                return;
            }
            // UTC+5:00 says the hours alone; UTC+5:30 adds മുപ്പത്.
            if (m != "00") {
                spoken += " " + number::cardinal_number(std::stoul(std::string(m)));
            }
        }
        lexical::name(spoken, TIME_WEIGHT, TIME_ID, readings);
        return;
    }
}

}  // namespace talvex_textnorm::lang::ml::datetime
