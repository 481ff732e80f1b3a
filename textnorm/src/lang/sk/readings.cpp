/*
 * Collects the Slovak readings a piece of text can have as a word form, a date, a clock time or a
 * measure, each paired with a cost fixed by its kind. The public collectors try one shape after
 * another and append what matches, so one text can yield several readings, and the order of the
 * blocks fixes their order in the result; a few shapes return at once instead. Helpers signal
 * failure with an empty optional or a zero. While building() is false the words carry no meaning,
 * and an entry in the result only says that its shape matched.
 */
#include "readings.h"

#include "../../text.h"
#include "../common.h"
#include "blanks.h"
#include "date.h"
#include "measure.h"
#include "mod.h"
#include "number.h"
#include "numeric.h"
#include "ordfrac.h"
#include "time.h"
#include "whitelist.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::sk {

namespace {

// Each constant ranks one kind of reading against the others. A date with its year (1.08) costs
// less than one without (1.1), and a time range (1.1) less than a single time (1.13).
constexpr double WORD_COST = 1.01;
constexpr double DAY_MONTH_COST = 1.1;
constexpr double DAY_MONTH_YEAR_COST = 1.08;
constexpr double NUMERIC_DATE_COST = 1.09;
// Below a decimal's, which "5.3" alone would be.
constexpr double SHORT_DAY_MONTH_COST = 1.085;
constexpr double YEAR_COST = 1.11;
constexpr double ERA_COST = 1.07;
constexpr double TIME_COST = 1.13;
constexpr double TIME_RANGE_COST = 1.1;
constexpr double MEASURE_COST = 1.07;

using Pair = std::pair<std::string_view, std::string_view>;

constexpr std::array<Pair, 6> SYMBOL_PREFIXES = {{
    {"©", "autorské práva"},
    {"§", "paragraf"},
    {"№", "číslo"},
    {"č.", "číslo"},
    {"Č.", "Číslo"},
    {"str.", "strana"},
}};
constexpr std::array<Pair, 4> POWERS = {{{"^2", "druhú"}, {"²", "druhú"}, {"^3", "tretiu"}, {"³", "tretiu"}}};
constexpr std::array<std::string_view, 12> MONTH_NOMINATIVES = {"január",    "február", "marec",    "apríl",
                                                                "máj",       "jún",     "júl",      "august",
                                                                "september", "október", "november", "december"};
// Every suffix starts with its blank, which leaves bare digits in front and keeps " CE" from
// matching the end of "50 BCE".
constexpr std::array<Pair, 8> ERAS = {{
    {" pred n. l.", "pred naším letopočtom"},
    {" pred n.l.", "pred naším letopočtom"},
    {" BC", "pred naším letopočtom"},
    {" BCE", "pred naším letopočtom"},
    {" n. l.", "nášho letopočtu"},
    {" n.l.", "nášho letopočtu"},
    {" AD", "nášho letopočtu"},
    {" CE", "nášho letopočtu"},
}};
constexpr std::array<Pair, 10> DECADES = {{
    {"0", "nulté"},
    {"10", "desiate"},
    {"20", "dvadsiate"},
    {"30", "tridsiate"},
    {"40", "štyridsiate"},
    {"50", "päťdesiate"},
    {"60", "šesťdesiate"},
    {"70", "sedemdesiate"},
    {"80", "osemdesiate"},
    {"90", "deväťdesiate"},
}};
// "80-te roky" holds the word the reading ends with.
constexpr std::array<std::string_view, 4> DECADE_WORD_SUFFIXES = {"-te", "s", ". roky", "-te roky"};
// These follow a full year ending in 0, such as "1990-te", where DECADE_WORD_SUFFIXES follow the
// short form "90-te".
constexpr std::array<std::string_view, 4> DECADE_YEAR_SUFFIXES = {"-te", "s", " roky", "-roky"};
constexpr size_t TIME_DASHES = 2;

// Words joined by single blanks, while building; the empty text otherwise.
std::string joined(std::initializer_list<std::string_view> parts) {
    // Arguments are evaluated before this test, so a caller must have checked every optional it
    // dereferences in the list even when nothing is built.
    if (!building()) {
        return std::string();
    }
    std::string out;
    for (std::string_view part : parts) {
        // Skipping empty parts lets callers pass an optional word, such as a missing sign, seconds
        // or tail, without leaving a double blank.
        if (part.empty()) {
            continue;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += part;
    }
    return out;
}

// One or two digits with a value within [1, high], or 0.
unsigned day_or_month(std::string_view text, unsigned high) {
    // The digit and length tests keep std::stoi from throwing. "05" gives 5; since 0 is never a
    // valid day or month, it serves as the failure value.
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return 0;
    }
    const unsigned v = static_cast<unsigned>(std::stoi(std::string(text)));
    return v >= 1 && v <= high ? v : 0;
}

// The words of a gain of points after its "+": up to four digits ("+50") or two groups of
// thousands parted by a blank ("+2 500"); a longer run is a telephone number.
Text gain_of_points(std::string_view text) {
    if (text.size() < 2 || text[0] != '+') {
        return std::nullopt;
    }
    const std::string_view count = text.substr(1);
    if (count.size() <= 4 && common::all_ascii_digits(count)) {
        return number::positive(count);
    }
    const size_t blank = count.find(' ');
    // The blank must have exactly three characters after it: "2 500" has its blank at 1 and length
    // 5, while "421 905 123" has its blank at 3 but length 11, not 7, and is refused.
    if (blank == std::string_view::npos || blank > 3 || count.size() != blank + 4) {
        return std::nullopt;
    }
    return number::grouped(count, U" ");
}

// The base of a power: its number words, or the letters as written.
Text power_base(std::string_view base) {
    if (Text n = number::positive(base)) {
        return n;
    }
    if (whitelist::letters(base)) {
        return std::string(base);
    }
    return std::nullopt;
}

// The base to the power of `exponent`, its digits: desať na dvadsiatu tretiu, with `minus`
// desať na mínus devätnástu.
Text power_words(std::string_view base, std::string_view exponent, bool minus) {
    // The ordinal comes in the masculine nominative, so its words are turned into the feminine
    // accusative below. An exponent that ordinal() can't read, such as "05" or one above 1000,
    // gives no reading.
    const Text ordinal = ordfrac::ordinal(std::string(exponent) + ".");
    if (!ordinal) {
        return std::nullopt;
    }
    // The accusative after "na": dvadsiaty tretí is dvadsiatu tretiu.
    std::string accusative;
    // Copies the ordinal and changes each word's ending once the word is complete; the loop runs
    // one step past the end so that the last word gets it too. "ý" and "í" take two bytes in
    // UTF-8, hence the cuts by 2, while plain "y" is a single byte.
    for (size_t i = 0; i <= ordinal->size(); ++i) {
        const bool word_end = i == ordinal->size() || (*ordinal)[i] == ' ';
        if (word_end && common::ends_with(accusative, "ý")) {
            accusative.replace(accusative.size() - 2, 2, "ú");
        } else if (word_end && common::ends_with(accusative, "í")) {
            accusative.replace(accusative.size() - 2, 2, "iu");
        } else if (word_end && common::ends_with(accusative, "y")) {
            accusative.back() = 'u';
        }
        if (i < ordinal->size()) {
            accusative.push_back((*ordinal)[i]);
        }
    }
    return joined({base, minus ? "na mínus" : "na", accusative});
}

// Splits the text at blanks into a day or a span of days, a month name and an optional year. The
// month name must stand in one of two lists and is spoken as written.
void day_month(std::string_view text, std::vector<Costed> & out) {
    size_t space = text.find(' ');
    if (space == std::string_view::npos || space == 0) {
        return;
    }
    // "1. – 3. júla": a spaced dash between the two days; the first day's point may stand
    // apart from its digits before it ("1 . – 3. júla").
    if (text.compare(space, 3, " . ") == 0 && dash_at(text, space + 3, 2) != 0) {
        // Drops the blank before the point and starts over: "1 . – 3. júla" becomes "1. – 3.
        // júla", which the branch below handles.
        day_month(std::string(text.substr(0, space)) + std::string(text.substr(space + 1)), out);
        return;
    }
    if (const size_t dash = dash_at(text, space + 1, 2); dash != 0 && text.compare(space + 1 + dash, 1, " ") == 0) {
        // Moves the split from the blank before the dash to the one after the second day. In "1. –
        // 3. júla" it goes from byte 2 to byte 9, as the en dash takes three bytes, so the day
        // part becomes "1. – 3.".
        space = text.find(' ', space + dash + 2);
        if (space == std::string_view::npos) {
            return;
        }
    }
    std::string_view day = text.substr(0, space);
    if (common::ends_with(day, ".")) {
        day.remove_suffix(1);
    }
    const unsigned d = day_or_month(day, 31);
    const size_t month_end = text.find(' ', space + 1);
    const std::string_view month =
        text.substr(space + 1, month_end == std::string_view::npos ? month_end : month_end - space - 1);
    if (!common::contains(MONTH_NOMINATIVES, month) && !common::contains(date::MONTH_GENITIVES, month)) {
        return;
    }
    // Zero also comes back when the day part is more than one number, so it is tried as a span;
    // the closing point is already gone, but the first day must still have its own. A span that
    // doesn't rise, or that has anything after the month, gives nothing.
    if (d == 0) {
        // "12.–15. marca": the first day's point stays before the dash.
        for_each_dash(day, 2, [&](size_t at, size_t length) {
            const std::string_view first = trim_end(day.substr(0, at));
            const unsigned from =
                common::ends_with(first, ".") ? day_or_month(first.substr(0, first.size() - 1), 31) : 0;
            const unsigned to = day_or_month(trim_start(day.substr(at + length)), 31);
            if (from != 0 && to > from && month_end == std::string_view::npos) {
                out.push_back({DAY_MONTH_COST,
                               joined({date::DAY_GENITIVES[from - 1], "až", date::DAY_GENITIVES[to - 1], month})});
            }
        });
        return;
    }
    if (month_end == std::string_view::npos) {
        out.push_back({DAY_MONTH_COST, joined({date::DAY_GENITIVES[d - 1], month})});
        return;
    }
    std::string_view year = text.substr(month_end + 1);
    // What follows the month must be a year as a whole once " roku" or a suffix known to
    // date::suffix is cut; if number::positive can't read the remainder, the date is dropped, not
    // shortened to day and month.
    if (common::ends_with(year, " roku")) {
        year.remove_suffix(5);
    } else {
        year = date::suffix(year).first;
    }
    if (const Text y = number::positive(year)) {
        out.push_back({DAY_MONTH_YEAR_COST, joined({date::DAY_GENITIVES[d - 1], month, *y})});
    }
}

// Reads dates with the month in digits, the day before the month throughout: a span of days, a day
// and month without a closing point, then three-part dates with points or slashes.
void numeric_dates(std::string_view text, std::vector<Costed> & out) {
    // "24.–26.12.": a span of days before a month in digits; a full stop may take the month's point.
    for_each_dash(text, 2, [&](size_t at, size_t length) {
        const std::string_view first = text.substr(0, at);
        std::string_view second = text.substr(at + length);
        if (common::ends_with(second, ".")) {
            second.remove_suffix(1);
        }
        const size_t point = second.find('.');
        if (!common::ends_with(first, ".") || point == std::string_view::npos) {
            return;
        }
        const unsigned from = day_or_month(first.substr(0, at - 1), 31);
        const unsigned to = day_or_month(second.substr(0, point), 31);
        const unsigned m = day_or_month(without_one_blank(second.substr(point + 1), false), 12);
        if (from != 0 && to > from && m != 0) {
            out.push_back({NUMERIC_DATE_COST, joined({date::DAY_GENITIVES[from - 1], "až", date::DAY_GENITIVES[to - 1],
                                                      date::MONTH_GENITIVES[m - 1]})});
        }
    });
    // Such a text has only digits, perhaps after a blank, behind its first point, so no three-part
    // date can follow and returning loses nothing. unpointed_day_month checks the shape alone; the
    // ranges are checked here, and "45.13" yields no date.
    if (unpointed_day_month(text)) {
        const size_t point = text.find('.');
        const size_t month = point + (text[point + 1] == ' ' ? 2 : 1);
        const unsigned d = day_or_month(text.substr(0, point), 31), m = day_or_month(text.substr(month), 12);
        if (d != 0 && m != 0) {
            out.push_back({NUMERIC_DATE_COST, joined({date::DAY_GENITIVES[d - 1], date::MONTH_GENITIVES[m - 1]})});
        }
        return;
    }
    for (char separator : {'.', '/'}) {
        const size_t first = text.find(separator);
        const size_t second = first == std::string_view::npos ? first : text.find(separator, first + 1);
        if (second == std::string_view::npos) {
            continue;
        }
        const std::string_view day = text.substr(0, first);
        std::string_view month = text.substr(first + 1, second - first - 1);
        std::string_view year = text.substr(second + 1);
        if (common::starts_with(month, " ")) {
            month.remove_prefix(1);
        }
        if (common::starts_with(year, " ")) {
            year.remove_prefix(1);
        }
        const auto [year_text, marked] = date::suffix(year);
        const unsigned d = day_or_month(day, 31);
        const unsigned m = day_or_month(month, 12);
        // "14. 6.": a day and a month without a year, written with a blank between them, or
        // glued with each in two digits, "15.03.".
        const bool day_month_glued = text[first + 1] != ' ' && first == 2 && month.size() == 2;
        // A glued pair counts here only with two digits on both sides; "5.3." is left to
        // glued_short_day_month and its own cost.
        if (separator == '.' && year.empty() && d != 0 && m != 0 && (text[first + 1] == ' ' || day_month_glued)) {
            out.push_back({NUMERIC_DATE_COST, joined({date::DAY_GENITIVES[d - 1], date::MONTH_GENITIVES[m - 1]})});
        }
        const Text y = number::positive(year_text);
        // An unmarked year needs two or four digits, so a three-part number such as "1.2.345"
        // isn't taken for a date.
        if (y && d != 0 && m != 0 && (year_text.size() == 4 || year_text.size() == 2 || marked)) {
            out.push_back({NUMERIC_DATE_COST, joined({date::DAY_GENITIVES[d - 1], date::MONTH_GENITIVES[m - 1], *y})});
        }
    }
}

// Used after "v", which takes the locative here; "do" and "od" take the genitive, and a bare month
// stays nominative.
constexpr std::array<std::string_view, 12> MONTH_LOCATIVES = {"januári", "februári", "marci",     "apríli",
                                                              "máji",    "júni",     "júli",      "auguste",
                                                              "septembri", "októbri", "novembri", "decembri"};

// "12.2027" or "03/2019": a month and a year of this or the last century, as on a label, "december
// dvetisícdvadsaťsedem", after "do" or "od" "do decembra ...", after "v" "v decembri ...".
void month_year(std::string_view text, std::vector<Costed> & out) {
    std::string_view lead;
    for (std::string_view word : {"do ", "Do ", "od ", "Od ", "v ", "V "}) {
        if (common::starts_with(text, word)) {
            lead = word;
        }
    }
    const std::string_view body = text.substr(lead.size());
    const size_t dot = body.find_first_of("./");
    // One or two characters, a separator and four more: "12.2027" has its dot at 2 and length 7.
    // Without a separator, npos is above 2 and is refused here.
    if (dot == 0 || dot > 2 || body.size() != dot + 5) {
        return;
    }
    // «03/2019» as on a car's papers: a slash takes a month led by a zero or a word before it, as
    // «č. 11/2019» is a law's number.
    if (body[dot] == '/' && (dot != 2 || (body[0] != '0' && lead.empty()))) {
        // "11/2019" ends here, whereas "do 11/2019" and "03/2019" go on; "3/2019" is refused with
        // or without a lead.
        return;
    }
    const unsigned m = day_or_month(body.substr(0, dot), 12);
    const std::string_view year = body.substr(dot + 1);
    const bool recent = common::starts_with(year, "19") || common::starts_with(year, "20");
    if (const Text y = m != 0 && recent ? number::positive(year) : std::nullopt) {
        const std::string_view month = lead.empty()                       ? MONTH_NOMINATIVES[m - 1]
                                       : lead == "v " || lead == "V " ? MONTH_LOCATIVES[m - 1]
                                                                      : date::MONTH_GENITIVES[m - 1];
        out.push_back({NUMERIC_DATE_COST, std::string(lead) + joined({month, *y})});
    }
}

// "v roku 1990", "v 1990", with an optional trailing " roku" or " r.". `year_shaped`: only
// four digits from 1000 to 2999 are a year, so "v 5 prípadoch" stays a count.
void year_after(std::string_view text, std::string_view lead, std::vector<Costed> & out, bool year_shaped = false) {
    if (!common::starts_with(text, lead)) {
        return;
    }
    std::string_view year = text.substr(lead.size());
    if (year.size() >= 5 && common::ends_with(year, " roku")) {
        year.remove_suffix(5);
    } else if (year.size() >= 3 && common::ends_with(year, " r.")) {
        year.remove_suffix(3);
    }
    // For "v roku 1990" the lead "v " leaves "roku 1990", which is not four bytes long, so the
    // call for "v " doesn't repeat the reading of the call for "v roku ".
    if (year_shaped && (year.size() != 4 || (year[0] != '1' && year[0] != '2'))) {
        return;
    }
    if (const Text y = number::positive(year)) {
        out.push_back({YEAR_COST, joined({"v roku", *y})});
    }
}

// Covers a number before an era, a short decade and a decade written as a full year. "80-te" gives
// "osemdesiate roky"; "1980-te" misses the short table but passes the head[3] test and gives
// "desaťročie od roku" with the year.
void eras_and_decades(std::string_view text, std::vector<Costed> & out) {
    for (const auto & [suffix, words] : ERAS) {
        if (common::ends_with(text, suffix)) {
            if (const Text y = number::positive(text.substr(0, text.size() - suffix.size()))) {
                out.push_back({ERA_COST, joined({*y, words})});
            }
        }
    }
    for (std::string_view suffix : DECADE_WORD_SUFFIXES) {
        if (!common::ends_with(text, suffix)) {
            continue;
        }
        const std::string_view head = text.substr(0, text.size() - suffix.size());
        for (const auto & [digits, word] : DECADES) {
            if (head == digits) {
                out.push_back({ERA_COST, joined({word, "roky"})});
            }
        }
    }
    for (std::string_view suffix : DECADE_YEAR_SUFFIXES) {
        if (!common::ends_with(text, suffix)) {
            continue;
        }
        const std::string_view head = text.substr(0, text.size() - suffix.size());
        if (head.size() == 4 && head[3] == '0') {
            if (const Text y = number::positive(head)) {
                out.push_back({ERA_COST, joined({"desaťročie od roku", *y})});
            }
        }
    }
}

}  // namespace

// The formula, time zone, episode and tag shapes return as soon as they are read, so the looser
// blocks can't add a rival: "GMT-5" would also fit the hyphen block as letters and a number,
// without its sign. The blocks after them accumulate.
std::vector<Costed> word_readings(std::string_view text) {
    std::vector<Costed> out;
    auto add = [&out](std::string words) { out.push_back({WORD_COST, std::move(words)}); };
    // A chemical formula or an ion, its symbols spelled: «H₂O» há dva ó, «Fe³⁺» ef é tri plus.
    if (Text words = common::marked_formula_words(
            text, [](const std::string & count) { return number::positive(count).value_or(count); },
            [](const std::string & symbol) { return *common::spelled_letters(symbol, LETTER_NAMES); }, "plus",
            "mínus")) {
        add(std::move(*words));
        return out;
    }
    // "UTC+2", "GMT-5", "UTC−5" (a minus sign): the sign of a time zone's offset is read.
    const size_t zone_hours = text.size() > 6 && text.substr(3, 3) == "\u2212" ? 6 : 4;
    // U+2212 takes three bytes, so after the three-letter zone name the hours start at byte 6, or
    // at byte 4 after a one-byte sign. The length test ensures that something follows the sign
    // before text[3] is read.
    if (text.size() > zone_hours && (common::starts_with(text, "UTC") || common::starts_with(text, "GMT")) &&
        (zone_hours == 6 || text[3] == '+' || text[3] == '-')) {
        if (const Text n = number::positive(text.substr(zone_hours))) {
            add(joined({text.substr(0, 3), text[3] == '+' ? "plus" : "mínus", *n}));
            return out;
        }
    }
    // A season and an episode: "S01E05" séria jeden, diel päť.
    const size_t e = text.find_first_of("Ee", 1);
    // `e` at 2 or 3 leaves one or two digits for the season, and one to three may follow as the
    // episode. The npos test comes first, so text[0] isn't touched when the text is empty.
    if (e != std::string_view::npos && (text[0] == 'S' || text[0] == 's') && e >= 2 && e <= 3 && e + 1 < text.size() &&
        text.size() - e - 1 <= 3 && common::all_ascii_digits(text.substr(1, e - 1)) &&
        common::all_ascii_digits(text.substr(e + 1))) {
        const std::string_view season = text.substr(1, e - 1), episode = text.substr(e + 1);
        // Strips leading zeros but keeps the last digit: "05" becomes "5", and for "00"
        // find_first_not_of gives npos, which min turns into the last index, leaving "0".
        const Text a = number::positive(season.substr(std::min(season.find_first_not_of('0'), season.size() - 1)));
        const Text b = a ? number::positive(episode.substr(std::min(episode.find_first_not_of('0'), episode.size() - 1)))
                         : std::nullopt;
        if (b) {
            add(joined({"séria", *a + ",", "diel", *b}));
            return out;
        }
    }
    // "#ahoj" and "@jan_novak": a hashtag or a handle, its word as written.
    if (common::tag_shape(text)) {
        // Its runs of digits as numbers: «#leto2024» hashtag leto dvetisíc dvadsaťštyri.
        const common::TagWords tag = {"hashtag", "zavináč", "podčiarkovník"};
        std::optional<std::string> words = common::tag_words(text, tag, number::positive);
        if (words || (words = common::split_tag_words(text, tag))) {
            add(building() ? std::move(*words) : std::string());
        }
        // Returns even without words, so a text of this shape never falls through to the blocks
        // below.
        return out;
    }
    for (const auto & [written, words] : whitelist::ABBREVIATIONS) {
        if (text == written) {
            add(joined({words}));
        }
    }
    // A lower bound of ages or sizes, "80+", "10 000+": osemdesiat plus, desaťtisíc plus.
    if (const std::optional<std::string> count = common::count_before_plus(text)) {
        if (const Text n = number::positive(*count)) {
            add(joined({*n, "plus"}));
        }
    }
    // Players against players, "5v5": päť na päť, "1v1" jeden na jedného.
    if (const std::optional<std::pair<std::string_view, std::string_view>> sides = common::versus(text)) {
        const Text left = number::positive(sides->first);
        const Text right = number::positive(sides->second);
        // One player needs the accusative "jedného" after "na", which the general pattern below
        // can't supply, as it uses the same kind of number words on both sides.
        if (text == "1v1") {
            add(joined({"jeden na jedného"}));
        } else if (left && right) {
            add(joined({*left, "na", *right}));
        }
    }
    // A gain of points, "+50", "+2 500": plus päťdesiat (a longer run is a telephone number).
    if (const Text n = gain_of_points(text)) {
        add(joined({"plus", *n}));
    }
    // A rating in stars, "★★★★☆": štyri hviezdičky z piatich; a lone star is a sign ("4,9 ★").
    if (const std::optional<common::Stars> stars = common::stars(text); stars && stars->total > 1) {
        static constexpr std::string_view COUNTS[] = {"",     "jedna", "dve", "tri",    "štyri", "päť",
                                                      "šesť", "sedem", "osem", "deväť", "desať"};
        static constexpr std::string_view OF[] = {"",       "",        "dvoch",  "troch",   "štyroch", "piatich",
                                                  "šiestich", "siedmich", "ôsmich", "deviatich", "desiatich"};
        // The noun follows the number of filled stars: one, two to four, then five and up. A full
        // rating such as ★★★ is just counted, "tri hviezdičky"; otherwise the total follows "z" in
        // the genitive. COUNTS and OF end at ten and are indexed directly.
        const size_t n = stars->filled;
        const std::string_view noun = n == 1 ? "hviezdička" : n <= 4 ? "hviezdičky" : "hviezdičiek";
        add(stars->total == n ? joined({COUNTS[n], noun}) : joined({COUNTS[n], noun, "z", OF[stars->total]}));
    }
    for (const auto & [prefix, words] : SYMBOL_PREFIXES) {
        if (common::starts_with(text, prefix)) {
            if (const Text n = number::positive(trim_start(text.substr(prefix.size())))) {
                add(joined({words, *n}));
            }
        }
    }
    if (!text.empty() && whitelist::is_letter(common::first_char(text))) {
        size_t split = std::string_view::npos;
        // Looks for the first digit with only letters before it. The index counts bytes, but a cut
        // at an ASCII digit can't split a UTF-8 letter.
        for (size_t i = 1; i < text.size(); ++i) {
            if (common::is_ascii_digit(static_cast<unsigned char>(text[i])) && whitelist::letters(text.substr(0, i))) {
                split = i;
                break;
            }
        }
        if (split != std::string_view::npos) {
            size_t run_end = split;
            while (run_end < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[run_end]))) {
                ++run_end;
            }
            const std::string_view tail = text.substr(run_end);
            // One or two digits read as a number ("B12" B dvanásť), longer runs digit by digit.
            const std::string_view run = text.substr(split, run_end - split);
            // A run with a leading zero also goes digit by digit, as "B05" does, whatever its
            // length.
            const Text d = run.size() <= 2 && run[0] != '0' ? number::positive(run) : numeric::digits(run);
            if (d && (tail.empty() || whitelist::letters(tail))) {
                add(joined({text.substr(0, split), *d, tail}));
            }
            // «M4,5» M štyri celé päť: an earthquake's magnitude.
            if (text.substr(0, split) == "M" && run.size() == 1 && tail.size() >= 2 && tail.size() <= 3 &&
                tail[0] == ',' && common::all_ascii_digits(tail.substr(1))) {
                // The tail ",5" isn't letters, so the block above added nothing; the decimal is
                // read again from the split, "4,5".
                if (const Text m = numeric::decimal(text.substr(split))) {
                    add(joined({"M", *m}));
                }
            }
        }
    }
    if (!text.empty() && (text.back() == 'G' || text.back() == 'K')) {
        if (const Text n = number::positive(text.substr(0, text.size() - 1))) {
            add(joined({*n, text.substr(text.size() - 1)}));
        }
    }
    if (text.find('-') != std::string_view::npos) {
        const size_t h1 = text.find('-');
        const size_t h2 = text.find('-', h1 + 1);
        const size_t h3 = h2 == std::string_view::npos ? h2 : text.find('-', h2 + 1);
        // At most two hyphens: letters, a number and perhaps letters again, as in "COVID-19" or
        // "A-4-B". With one hyphen `c` is empty and joined drops it.
        if (h3 == std::string_view::npos) {
            const std::string_view a = text.substr(0, h1);
            const std::string_view b =
                text.substr(h1 + 1, h2 == std::string_view::npos ? h2 : h2 - h1 - 1);
            const std::string_view c = h2 == std::string_view::npos ? std::string_view() : text.substr(h2 + 1);
            if (whitelist::letters(a) && (h2 == std::string_view::npos || whitelist::letters(c))) {
                if (const Text n = number::positive(b)) {
                    add(joined({a, *n, c}));
                }
            }
        }
    }
    // Both a number and letters can be the base: "5²" gives "päť na druhú" and "m^3" gives "m na
    // tretiu".
    for (const auto & [suffix, word] : POWERS) {
        if (common::ends_with(text, suffix)) {
            if (const Text base = power_base(text.substr(0, text.size() - suffix.size()))) {
                add(joined({*base, "na", word}));
            }
        }
    }
    // 10²³ desať na dvadsiatu tretiu, 10⁻¹⁹ desať na mínus devätnástu.
    const std::optional<common::SuperscriptPower> raised = common::superscript_power(text::decode_utf8(text));
    // Plain ² and ³ belong to the loop over POWERS, so they are skipped here to avoid the same
    // reading twice. With a minus they are taken, since that loop knows only the bare exponents
    // and would leave the raised minus in the base.
    if (raised && (raised->minus || (raised->exponent != "2" && raised->exponent != "3"))) {
        const Text base = power_base(raised->base);
        if (const Text words = base ? power_words(*base, raised->exponent, raised->minus) : std::nullopt) {
            add(*words);
        }
    }
    // 6,02e23 šesť celých nula dva krát desať na dvadsiatu tretiu, 1e-3 jeden krát desať na mínus tretiu.
    if (Text words = common::e_notation_words(
            text, ',', "krát",
            [](std::string_view mantissa) {
                const Text whole = number::positive(mantissa);
                return whole ? whole : numeric::decimal(mantissa);
            },
            [](bool minus, std::string_view exponent) { return power_words("desať", exponent, minus); })) {
        add(std::move(*words));
    }
    // M6x40 M šesť krát štyridsať: a screw's thread and length.
    if (Text words = common::metric_screw_words(text, ',', "krát", [](std::string_view n) {
            const Text whole = number::positive(n);
            return whole ? whole : numeric::decimal(n);
        })) {
        add(std::move(*words));
    }
    const size_t caret = text.find('^');
    if (caret != std::string_view::npos) {
        const std::string_view exponent = text.substr(caret + 1);
        // Squares and cubes are done above. Other caret exponents are read as cardinals, so "2^10"
        // is "dva na desať", while 2¹⁰ takes the ordinal, "dva na desiatu".
        if (exponent != "2" && exponent != "3") {
            const Text base = power_base(text.substr(0, caret));
            const Text e = base ? number::positive(exponent) : std::nullopt;
            if (base && e) {
                add(joined({*base, "na", *e}));
            }
        }
    }
    return out;
}

// Checks the shape only: one or two digits of month after the first point, with the day's digits
// and both ranges left to the caller. "5. 3" and "15.03" pass; "5.3" and "1.10" don't, as they
// have neither the blank nor two digits on both sides.
bool unpointed_day_month(std::string_view text) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos || point + 2 >= text.size()) {
        return false;
    }
    const bool blank = text[point + 1] == ' ';
    const std::string_view month = text.substr(point + (blank ? 2 : 1));
    return month.size() <= 2 && (blank || (point == 2 && month.size() == 2)) && common::all_ascii_digits(month);
}

// "5.3." or "1.10": a day and a month glued, perhaps closed by a point, as "30.11." is read already.
std::optional<std::string> glued_short_day_month(std::string_view text) {
    if (common::ends_with(text, ".")) {
        text.remove_suffix(1);
    }
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view month = text.substr(point + 1);
    const unsigned d = day_or_month(text.substr(0, point), 31), m = day_or_month(month, 12);
    // Two digits on both sides are refused because numeric_dates already reads "15.03" and
    // "15.03."; the ranges filter the rest, so "5.30" is no date.
    if (d == 0 || m == 0 || (point == 2 && month.size() == 2)) {
        return std::nullopt;
    }
    return joined({date::DAY_GENITIVES[d - 1], date::MONTH_GENITIVES[m - 1]});
}

// Runs the date shapes in a fixed order. Without `short_day_month` the result is the same list
// minus its possible last entry.
std::vector<Costed> date_readings(std::string_view text, bool short_day_month) {
    std::vector<Costed> out;
    day_month(text, out);
    numeric_dates(text, out);
    month_year(text, out);
    if (text.size() >= 7) {
        year_after(text, "v roku ", out);
    }
    year_after(text, "v ", out, true);
    for_each_dash(text, DASHES.size(), [&](size_t at, size_t length) {
        // Exactly four bytes on each side of the dash make a span of years: "1990–1995" has its
        // dash at 4.
        if (at == 4 && text.size() - at - length == 4) {
            const Text first = number::positive(text.substr(0, 4));
            const Text second = first ? number::positive(text.substr(at + length)) : std::nullopt;
            if (first && second) {
                out.push_back({YEAR_COST, joined({*first, "až", *second})});
            }
        }
    });
    eras_and_decades(text, out);
    // Last, so that the other readings keep their index where it is left out.
    if (const Text date = short_day_month ? glued_short_day_month(text) : std::nullopt) {
        out.push_back({SHORT_DAY_MONTH_COST, *date});
    }
    return out;
}

std::vector<Costed> date_readings(std::string_view text) {
    return date_readings(text, true);
}

// A clock time with an hour mark after it ("14.30 hod.", "7:45 h"): the hour noun of the
// reading says the mark, and a period may stand for the colon.
Text marked_clock(std::string_view text) {
    // `clock` stays empty when no hour mark is found, and the steps below then all fall through to
    // an empty result.
    std::string_view clock;
    for (std::string_view mark : {" hod.", " hod", " h"}) {
        if (text.size() > mark.size() && common::ends_with(text, mark)) {
            clock = text.substr(0, text.size() - mark.size());
            break;
        }
    }
    const size_t dot = clock.find('.');
    // Whole hours, also a span of them: "o 19 h", "9-18 h".
    const auto hour = [](std::string_view digits) -> std::optional<unsigned> {
        if (digits.empty() || digits.size() > 2 || !common::all_ascii_digits(digits)) {
            return std::nullopt;
        }
        const unsigned h = static_cast<unsigned>(std::stoul(std::string(digits)));
        // The limit of 24 matters for spans, where "20-40 h" isn't read as hours of the day; a
        // lone larger number is caught by the next block.
        return h <= 24 ? std::optional<unsigned>(h) : std::nullopt;
    };
    if (const std::optional<unsigned> h = hour(clock)) {
        return time::unit(*h, "hodina", "hodiny", "hodín");
    }
    // A count of hours past a day's: «40 hod. týždenne» štyridsať hodín.
    if (clock.size() >= 2 && clock.size() <= 3 && clock[0] != '0' && common::all_ascii_digits(clock)) {
        return time::unit(static_cast<unsigned>(std::stoul(std::string(clock))), "hodina", "hodiny", "hodín");
    }
    // A hyphen or an en dash between the hours.
    const size_t hyphen = clock.find('-');
    const size_t dash = hyphen != std::string_view::npos ? hyphen : clock.find("–");
    if (dash != std::string_view::npos) {
        const size_t after = dash + (dash == hyphen ? 1 : std::string_view("–").size());
        const std::optional<unsigned> from = hour(clock.substr(0, dash)), to = hour(clock.substr(after));
        // The span must rise, so "22-6 h" is not read here. Only the second number carries the
        // noun: "deväť až osemnásť hodín".
        if (from && to && *from < *to) {
            if (!building()) {
                return std::string();
            }
            return *number::positive(std::to_string(*from)) + " až " + *time::unit(*to, "hodina", "hodiny", "hodín");
        }
    }
    if (clock.empty() || clock.find(':') != std::string_view::npos || dot == std::string_view::npos) {
        return clock.empty() ? std::nullopt : time::base(clock);
    }
    std::string colon(clock);
    // "14.30" becomes "14:30", so both spellings go through time::base; only the first point is
    // replaced.
    colon[dot] = ':';
    return time::base(colon);
}

std::vector<Costed> time_readings(std::string_view text) {
    std::vector<Costed> out;
    // These three are alternatives, so at most one is added: a plain time, then one with an hour
    // mark, then a race time. The range search below runs in any case.
    if (Text words = time::base(text)) {
        out.push_back({TIME_COST, std::move(*words)});
    } else if (Text marked = marked_clock(text)) {
        out.push_back({TIME_COST, std::move(*marked)});
    } else if (Text race = time::race_with_fraction(text)) {
        out.push_back({TIME_COST, std::move(*race)});
    }
    for_each_dash(text, TIME_DASHES, [&](size_t at, size_t length) {
        const std::string_view left = without_one_blank(text.substr(0, at), true);
        std::string_view right = without_one_blank(text.substr(at + length), false);
        // "8.00 – 17.00 hod.": the hour mark after the second time is in the words of both.
        for (std::string_view mark : {" hod.", " hod", " h"}) {
            if (common::ends_with(right, mark)) {
                right.remove_suffix(mark.size());
                break;
            }
        }
        // "8:30-16:30", or "8.30–16.30" with the stops of both times: od ôsmej tridsať do šestnástej tridsať.
        const bool colon = left.find(':') != std::string_view::npos;
        // Both sides must use the same separator; "8:30-16.30" gives no range.
        const bool clocks =
            colon ? right.find(':') != std::string_view::npos : time::dotted(left) && time::dotted(right);
        // "od" and "do" take the genitive, whose form for the hour is the same as the one after
        // "o", so after_o serves both sides.
        const Text l = clocks ? time::after_o(left) : std::nullopt;
        const Text r = l ? time::after_o(right) : std::nullopt;
        if (l && r) {
            out.push_back({TIME_RANGE_COST, joined({"od", *l, "do", *r})});
        }
    });
    return out;
}

namespace {

// An angle or a coordinate: degrees, minutes, optional seconds and the side of the world
// ("30°15′", "48°09′N", "48°51′24″N").
Text coordinate(std::string_view text) {
    // Indexed by the side number from common::coordinate_parts, so the order north, south, east,
    // west has to match the numbering there.
    static constexpr std::string_view SIDES[] = {"severnej šírky", "južnej šírky", "východnej dĺžky", "západnej dĺžky"};
    const std::optional<common::CoordinateParts> written = common::coordinate_parts(text);
    // Degrees without minutes are not a coordinate here and go on to the ordinary measure reading.
    if (!written || !written->parts[1]) {
        return std::nullopt;
    }
    const auto & [d, m, s] = written->parts;
    const Text degrees = measure::agree(*d, "stupeň", "stupne", "stupňov", "m");
    const Text minutes = measure::agree(*m, "minúta", "minúty", "minút", "f");
    const Text seconds = s ? measure::agree(*s, "sekunda", "sekundy", "sekúnd", "f") : std::nullopt;
    if (!degrees || !minutes) {
        return std::nullopt;
    }
    return joined({*degrees, *minutes, seconds ? *seconds : std::string(),
                   written->side ? SIDES[*written->side] : std::string_view()});
}

}  // namespace

// A coordinate or a blood pressure ends the search; the other shapes add up. The sign is cut off
// before the quantity and the span are tried, so a leading minus is never mistaken for the dash of
// a span.
std::vector<Costed> measure_readings(std::string_view text) {
    std::vector<Costed> out;
    auto add = [&out](std::string words) { out.push_back({MEASURE_COST, std::move(words)}); };
    if (Text words = coordinate(text)) {
        add(std::move(*words));
        return out;
    }
    for (const Pair & symbol : std::array<Pair, 3>{{{"%", "percento"}, {"°", "stupeň"}, {"‰", "promile"}}}) {
        if (text == symbol.first) {
            add(joined({symbol.second}));
        }
    }
    // "120/80 mmHg": the two values of a blood pressure are joined by "na".
    if (const size_t slash = text.find('/'); slash != std::string_view::npos && common::ends_with(text, " mmHg")) {
        const Text high = number::positive(text.substr(0, slash));
        // The unit goes with the second value: measure::core gets "80 mmHg", and the first number
        // is read bare.
        const Text low = high ? measure::core(text.substr(slash + 1), false) : std::nullopt;
        if (low) {
            add(joined({*high, "na", *low}));
            return out;
        }
    }
    for (std::string_view lead : {"okolo", "Okolo"}) {
        if (text.size() >= 5 && common::starts_with(text, lead)) {
            std::string_view quantity = text.substr(5);
            if (common::starts_with(quantity, " ")) {
                quantity.remove_prefix(1);
            }
            // This is the one call here that passes true. "okolo" governs the genitive, so its
            // quantity needs other forms than one standing alone.
            if (const Text words = measure::core(quantity, true)) {
                add(joined({"okolo", *words}));
            }
        }
    }
    std::string_view prefix;
    std::string_view rest = text;
    // The hyphen is one byte and U+2212 three, hence the two branches; SIGN_WORDS holds neither of
    // them, nor "+".
    if (common::starts_with(text, "-")) {
        prefix = "mínus";
        rest = trim_start(text.substr(1));
    } else if (common::starts_with(text, "−")) {
        prefix = "mínus";
        rest = trim_start(text.substr(3));
    } else if (common::starts_with(text, "+")) {
        prefix = "plus";
        rest = text.substr(1);
    } else {
        for (const auto & [sign, spoken] : numeric::SIGN_WORDS) {
            if (common::starts_with(text, sign)) {
                prefix = spoken;
                rest = trim_start(text.substr(sign.size()));
                break;
            }
        }
    }
    if (const Text words = measure::core(rest, false)) {
        add(joined({prefix, *words}));
    }
    for_each_dash(rest, DASHES.size(), [&](size_t at, size_t length) {
        const std::string_view count = trim_end(rest.substr(0, at));
        // Only the second number has to carry the unit: in "2,5–3 kg" the count "2,5" falls to
        // numeric::decimal, and "3 kg" goes to measure::core.
        Text n = number::positive(count);
        if (!n) {
            n = numeric::decimal(count);
        }
        const Text quantity = n ? measure::core(trim_start(rest.substr(at + length)), false) : std::nullopt;
        if (n && quantity) {
            add(joined({prefix, *n, "až", *quantity}));
        }
    });
    return out;
}

}  // namespace talvex_textnorm::lang::sk
