/*
 * Recognises the written forms of Hebrew dates and returns each reading as ready tag text with a
 * weight. readings runs seven independent recognisers over the same span; each appends to one
 * shared list and adds nothing when its pattern fails, so a span may get several readings or none.
 * They share day, month and year for the words, with days in the masculine and years in the
 * feminine through cardinal::base_num. iso writes separate year, month and day fields, while the
 * others write one name field through add. matching_words is a separate lookup over an index built
 * on first use.
 */
#include "date.h"

#include "../common.h"
#include "cardinal.h"

#include <array>
#include <map>
#include <utility>

namespace talvex_textnorm::lang::he::date {

namespace {

constexpr int64_t NUMERIC_WEIGHT = 2700000;
constexpr int64_t DAY_MONTH_WEIGHT = 1600000;
constexpr int64_t SPACED_PAIR_WEIGHT = 2730000;
constexpr int64_t SPACED_WEIGHT = 2680000;
// Added to the weight of the ראשון reading, so the two readings of the first of a month never tie.
constexpr int64_t FIRST_EXTRA = 50000;
constexpr int64_t RANGE_WEIGHT = 1820000;
constexpr int64_t ERA_WEIGHT = 1770000;
constexpr int64_t DECADE_WEIGHT = 1760000;
constexpr int64_t ISO_WEIGHT = 880000;

constexpr std::string_view FIRST = "ראשון";

// spoken is the form with ב that follows a day. names holds the accepted spellings, and slots a
// month does not need stay empty, so code that walks them must skip those.
struct Month {
    std::array<std::string_view, 5> names;  // Hebrew, its "ב" form, English, short forms
    std::string_view spoken;
};

// Ordered by month number, since month and numeric index it with the number less one.
constexpr std::array<Month, 12> MONTHS = {{
    {{"ינואר", "בינואר", "January", "Jan", ""}, "בינואר"},
    {{"פברואר", "בפברואר", "February", "Feb", ""}, "בפברואר"},
    {{"מרץ", "במרץ", "March", "Mar", ""}, "במרץ"},
    {{"אפריל", "באפריל", "April", "Apr", ""}, "באפריל"},
    {{"מאי", "במאי", "May", "", ""}, "במאי"},
    {{"יוני", "ביוני", "June", "Jun", ""}, "ביוני"},
    {{"יולי", "ביולי", "July", "Jul", ""}, "ביולי"},
    {{"אוגוסט", "באוגוסט", "August", "Aug", ""}, "באוגוסט"},
    {{"ספטמבר", "בספטמבר", "September", "Sep", "Sept"}, "בספטמבר"},
    {{"אוקטובר", "באוקטובר", "October", "Oct", ""}, "באוקטובר"},
    {{"נובמבר", "בנובמבר", "November", "Nov", ""}, "בנובמבר"},
    {{"דצמבר", "בדצמבר", "December", "Dec", ""}, "בדצמבר"},
}};

constexpr std::string_view BC = "לפני הספירה";
constexpr std::string_view AD = "לספירה";

// Some suffixes end in others, as BCE does in CE. That does no harm in eras, where the text left
// before the shorter one is not a number.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> ERAS = {{
    {"לפנה\"ס", BC}, {"לפנה״ס", BC}, {"לפנהס", BC},        {"לפני הספירה", BC},
    {"BC", BC},      {"B.C.", BC},   {"BCE", BC},          {"B.C.E.", BC},
    {"לספירה", AD},  {"לסה\"נ", AD}, {"לסה״נ", AD},        {"לספירה הנוצרית", AD},
    {"AD", AD},      {"A.D.", AD},   {"CE", AD},           {"C.E.", AD},
}};
// Kept out of the index made by date_starts, though eras still accepts it.
constexpr std::string_view UNINDEXED_ERA = "לספירה הנוצרית";

struct Decade {
    std::string_view four;
    std::string_view two;  // empty when the decade has no two-digit form
    std::string_view spoken;
};

constexpr std::array<Decade, 12> DECADES = {{
    {"1920", "20", "שנות העשרים"},      {"1930", "30", "שנות השלושים"},  {"1940", "40", "שנות הארבעים"},
    {"1950", "50", "שנות החמישים"},     {"1960", "60", "שנות השישים"},   {"1970", "70", "שנות השבעים"},
    {"1980", "80", "שנות השמונים"},     {"1990", "90", "שנות התשעים"},   {"2000", "", "שנות האלפיים"},
    {"2010", "", "שנות האלפיים ועשר"}, {"2020", "", "שנות האלפיים עשרים"},
    {"2030", "", "שנות האלפיים שלושים"},
}};
constexpr std::string_view DECADE_PREFIX = "שנות ה-";
// Compared as text, which agrees with number order because the four-digit forms have equal length.
// Decades after it are matched only in the form with a final s.
constexpr std::string_view LAST_PREFIXED_DECADE = "2020";

using Index = std::map<char32_t, std::vector<std::string_view>>;

// Built once, on the first call, and not changed afterwards. The views point at constant tables,
// so they and the lists stay valid for the whole run.
const Index & date_starts() {
    static const Index INDEX = [] {
        Index index;
        const auto file = [&](std::string_view word) {
            size_t i = 0;
            // next_char needs a position to advance; only the code point it returns is used, as
            // the key.
            index[text::next_char(word, i)].push_back(word);
        };
        for (const Month & m : MONTHS) {
            for (const std::string_view name : m.names) {
                if (!name.empty()) {
                    file(name);
                }
            }
        }
        for (const auto & era : ERAS) {
            if (era.first != UNINDEXED_ERA) {
                file(era.first);
            }
        }
        return index;
    }();
    return INDEX;
}

// Accepts any number base_num can read, so the callers check the length. "2024" gives אלפיים עשרים
// וארבע, and "05" is read digit by digit as אפס חמש.
std::optional<std::string> year(std::string_view text) {
    return cardinal::base_num(text, false);
}

bool is_one(std::string_view text) {
    return text == "1" || text == "01";
}

// The words go between quotes as they are, so they must not contain a quote themselves.
void add(Readings & out, std::string words, int64_t weight) {
    out.push_back({"name: \"" + common::nbsp_for_blanks(words) + "\"", weight});
}

// Day, month and (when given) year, and the same with "ראשון" for the first of the month.
void add_dated(Readings & out, std::string_view day_text, bool first, std::string_view month_word,
               const std::optional<std::string> & year_words, int64_t weight) {
    // day enforces 1 to 31, which lets callers pass the raw text on; a bad day adds no reading.
    const std::optional<std::string> d = day(day_text);
    if (!d) {
        return;
    }
    const std::string tail = std::string(" ") + std::string(month_word) + (year_words ? " " + *year_words : "");
    add(out, *d + tail, weight);
    // "1.5.2024" first gives אחד במאי with weight 2700000 and then ראשון במאי with 2750000.
    if (first) {
        add(out, std::string(FIRST) + tail, weight + FIRST_EXTRA);
    }
}

void numeric(Readings & out, std::string_view text) {
    for (const std::string_view separator : {std::string_view("/"), std::string_view(".")}) {
        const std::vector<std::string_view> parts = split(text, separator);
        // A year is written with two or four digits: "1.2.3" is a version.
        if (parts.size() == 3 && (parts[2].size() == 2 || parts[2].size() == 4)) {
            // The middle part is the month, so the order is day, month, year; "5.13.2024" gives
            // nothing.
            const std::optional<std::string_view> m = month(parts[1]);
            const std::optional<std::string> y = year(parts[2]);
            if (m && y) {
                add_dated(out, parts[0], is_one(parts[0]), *m, y, NUMERIC_WEIGHT);
            }
        } else if (parts.size() == 2 && separator == "/" && common::only_ascii_digits(parts[0]) &&
                   parts[0].size() <= 2 && std::stoul(std::string(parts[0])) >= 13) {
            // Only a first part of 13 or more gets here: "15/3" is a day and month, while "5/3"
            // gets no reading from this function. Such a day cannot be the first, hence the false.
            if (const std::optional<std::string_view> m = month(parts[1])) {
                add_dated(out, parts[0], false, *m, std::nullopt, DAY_MONTH_WEIGHT);
            }
        } else if (parts.size() == 2 && separator == "/" && common::only_ascii_digits(parts[0]) && parts[1].size() == 4 &&
                   month(parts[0])) {
            // A month and a year, as a label's expiry: "08/2027" is אוגוסט אלפיים עשרים ושבע.
            if (const std::optional<std::string> y = year(parts[1])) {
                // month has accepted the digits, so the number is 1 to 12 and the index is in
                // bounds. The bare month name is used because no day stands before it.
                add(out, std::string(MONTHS[std::stoul(std::string(parts[0])) - 1].names[0]) + " " + *y, DAY_MONTH_WEIGHT);
            }
        }
    }
}

// Two full dates joined by a dash: "01.07.2024-15.07.2024" ... עד ...
void date_range(Readings & out, std::string_view text) {
    const auto words = [](std::string_view side) -> std::optional<std::string> {
        for (const std::string_view separator : {std::string_view("/"), std::string_view(".")}) {
            const std::vector<std::string_view> parts = split(side, separator);
            // Each side is tried with both separators on its own, so the two dates may be written
            // differently. Unlike in numeric, the year must have four characters.
            if (parts.size() == 3 && parts[2].size() == 4) {
                const std::optional<std::string_view> m = month(parts[1]);
                // Each step runs only if the one before gave a value, so testing d alone covers
                // all three.
                const std::optional<std::string> y = m ? year(parts[2]) : std::nullopt;
                const std::optional<std::string> d = y ? day(parts[0]) : std::nullopt;
                if (d) {
                    return *d + " " + std::string(*m) + " " + *y;
                }
            }
        }
        return std::nullopt;
    };
    for (const std::string_view dash : {"-", "–"}) {
        if (const auto sides = common::sides_of_dash(text, dash)) {
            const std::optional<std::string> from = words(sides->first);
            const std::optional<std::string> to = from ? words(sides->second) : std::nullopt;
            if (to) {
                add(out, *from + " עד " + *to, NUMERIC_WEIGHT);
            }
        }
    }
}

void spaced(Readings & out, std::string_view text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ') {
        return;
    }
    std::vector<std::string_view> parts;
    // Skipping empty pieces lets several blanks in a row count as one.
    for (const std::string_view part : split(text, " ")) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    if (parts.size() != 2 && parts.size() != 3) {
        return;
    }
    // Empty both for two parts and for a third part that is no number, so the tests below look at
    // the part count as well.
    const std::optional<std::string> y = parts.size() == 3 ? year(parts[2]) : std::nullopt;
    // month also takes digits, so without this test "5 3" would be read as a day and a month.
    if (!common::all_ascii_digits(parts[1])) {
        const std::optional<std::string_view> m = month(parts[1]);
        if (m && (parts.size() == 2 || y)) {
            add_dated(out, parts[0], is_one(parts[0]), *m, y, parts.size() == 2 ? SPACED_PAIR_WEIGHT : SPACED_WEIGHT);
        }
    }
    // The English order, as in "March 5, 2024". Only ASCII letters may make up the first part,
    // which keeps out numbers and Hebrew names.
    if (parts.size() == 3 && y && parts[0].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
                                      std::string_view::npos) {
        const std::optional<std::string_view> m = month(parts[0]);
        // The comma after the day is optional and must go before is_one and day see the text.
        const std::string_view day_text = common::ends_with(parts[1], ",") ? parts[1].substr(0, parts[1].size() - 1)
                                                                           : parts[1];
        if (m) {
            add_dated(out, day_text, is_one(day_text), *m, y, NUMERIC_WEIGHT);
        }
    }
}

// Two years with a dash, or the two years of a season with a slash ("2023/2024").
void year_ranges(Readings & out, std::string_view text) {
    size_t width = 0;
    // The length test comes first so that byte 4 exists. Requiring 8 + width bytes leaves four on
    // either side of the dash, whatever its width in UTF-8.
    const bool dash = text.size() > 4 && dash_at(text, 4, width) && text.size() == 8 + width;
    if (dash || common::is_season(text)) {
        const std::optional<std::string> a = year(text.substr(0, 4));
        // The second year starts after the dash, or at byte 5 after the one-byte slash of a
        // season.
        const std::optional<std::string> b = year(text.substr(dash ? 4 + width : 5));
        if (a && b) {
            add(out, *a + " עד " + *b, RANGE_WEIGHT);
        }
    }
}

// The loop does not stop at a match. "500 BCE" ends in both BCE and CE, but the second leaves "500
// B", for which year returns nothing, so one reading comes out.
void eras(Readings & out, std::string_view text) {
    for (const auto & era : ERAS) {
        if (!common::ends_with(text, era.first)) {
            continue;
        }
        const std::string_view number = drop_last_blank(text.substr(0, text.size() - era.first.size()));
        if (const std::optional<std::string> y = year(number)) {
            add(out, *y + " " + std::string(era.second), ERA_WEIGHT);
        }
    }
}

void decades(Readings & out, std::string_view text) {
    if (common::starts_with(text, DECADE_PREFIX)) {
        const std::string_view digits = text.substr(DECADE_PREFIX.size());
        for (const Decade & d : DECADES) {
            // The test for an empty two-digit form is needed because the prefix with nothing after
            // it would otherwise equal it. "שנות ה-80" matches by its two digits and gives שנות
            // השמונים.
            if ((digits == d.four && d.four <= LAST_PREFIXED_DECADE) || (!d.two.empty() && digits == d.two)) {
                add(out, std::string(d.spoken), DECADE_WEIGHT);
                return;
            }
        }
    } else if (common::ends_with(text, "s")) {
        // "1980s" and "80s" both lead to the same decade.
        const std::string_view digits = text.substr(0, text.size() - 1);
        for (const Decade & d : DECADES) {
            if (digits == d.four || (!d.two.empty() && digits == d.two)) {
                add(out, std::string(d.spoken), DECADE_WEIGHT);
                return;
            }
        }
    }
}

void iso(Readings & out, std::string_view text) {
    const std::vector<std::string_view> parts = split_dashes(text);
    // A year before 1800 is a case's running number ("ת"א 1234-05-19").
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() != 2 || parts[2].size() != 2 ||
        parts[0] < "1800") {
        return;
    }
    // The length checks above do not prove that the parts are digits or in range; that is settled
    // by these three calls.
    const std::optional<std::string> y = year(parts[0]);
    const std::optional<std::string_view> m = month(parts[1]);
    const std::optional<std::string> d = day(parts[2]);
    if (!y || !m || !d) {
        return;
    }
    const auto tag = [&](std::string_view day_words) {
        std::string t;
        common::TagWriter w(t, "date");
        w.field("year", *y);
        w.field("month", *m);
        w.field("day", day_words);
        w.close();
        return t;
    };
    out.push_back({tag(*d), ISO_WEIGHT});
    // The day has two characters here, so "01" is the only way to write the first. "2024-05-01"
    // gives אחד with weight 880000 and ראשון with 930000.
    if (parts[2] == "01") {
        out.push_back({tag(FIRST), ISO_WEIGHT + FIRST_EXTRA});
    }
}

}  // namespace

std::optional<std::string> day(std::string_view text) {
    // At most two digits reach stoul, so it can neither fail nor overflow.
    if (!common::only_ascii_digits(text) || text.size() > 2) {
        return std::nullopt;
    }
    const unsigned v = static_cast<unsigned>(std::stoul(std::string(text)));
    if (v < 1 || v > 31) {
        return std::nullopt;
    }
    // base_num would give the free form שניים here.
    if (v == 2) {
        return std::string("שני");
    }
    // Going through the number drops a leading zero: "05" becomes "5". The masculine base_num
    // returns nothing for "05".
    return cardinal::base_num(std::to_string(v), true);
}

std::optional<std::string_view> month(std::string_view text) {
    if (common::only_ascii_digits(text) && text.size() <= 2) {
        const unsigned v = static_cast<unsigned>(std::stoul(std::string(text)));
        // A number outside 1 to 12 ends the search here without trying the names. The view
        // returned points into the constant table, so it outlives the argument.
        return v >= 1 && v <= 12 ? std::optional<std::string_view>(MONTHS[v - 1].spoken) : std::nullopt;
    }
    for (const Month & m : MONTHS) {
        // Empty text has to be refused, since it would equal an unused name slot.
        if (!text.empty() && common::contains(m.names, text)) {
            return m.spoken;
        }
    }
    return std::nullopt;
}

// Narrows by the first code point only, so the caller still has to compare the words with the
// text. Returns null for empty text or when no word begins that way; the list belongs to the
// static index.
const std::vector<std::string_view> * matching_words(std::string_view text) {
    if (text.empty()) {
        return nullptr;
    }
    size_t i = 0;
    const Index & index = date_starts();
    const auto found = index.find(text::next_char(text, i));
    return found == index.end() ? nullptr : &found->second;
}

// The order of the calls sets the order of the readings in the result; the weights do not sort
// them.
Readings readings(std::string_view text) {
    Readings out;
    numeric(out, text);
    date_range(out, text);
    spaced(out, text);
    year_ranges(out, text);
    eras(out, text);
    decades(out, text);
    iso(out, text);
    return out;
}

}  // namespace talvex_textnorm::lang::he::date
