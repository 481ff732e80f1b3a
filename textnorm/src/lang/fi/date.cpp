/*
 * Reads Finnish dates, years and ranges of days or years into words. date() offers the text to one
 * shape after another and returns the first reading found. The parsers share day() for the day's
 * number, the month tables, which are indexed by the month minus one, and number_words() for
 * years. day_range() finds the words of its month by building a date of the first day and calling
 * date() again, so a change to the numeric or named forms also changes the ranges. An empty
 * optional means that the text gave no reading.
 */
#include "date.h"

#include "number.h"

#include "readings.h"

#include "../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::fi {

// The order must match MONTH_STEMS: month_word() finds an index in that table and uses it in this
// one.
const std::array<std::string_view, 12> MONTHS = {"tammikuuta", "helmikuuta", "maaliskuuta", "huhtikuuta",
                                                 "toukokuuta", "kesäkuuta",  "heinäkuuta",  "elokuuta",
                                                 "syyskuuta",  "lokakuuta",  "marraskuuta", "joulukuuta"};

namespace {

// The stems of the month names; stem + "kuu" is the nominative, stem + "kuuta" the partitive.
constexpr std::array<std::string_view, 12> MONTH_STEMS = {"tammi", "helmi", "maalis", "huhti", "touko", "kesä",
                                                          "heinä", "elo",   "syys",   "loka",  "marras", "joulu"};

// The last words of days 25 to 29, indexed by the day minus 25.
constexpr std::array<std::string_view, 5> LATE_DAYS = {"viides", "kuudes", "seitsemäs", "kahdeksas", "yhdeksäs"};

struct Era {
    std::string_view suffix;
    std::string_view words;
};

constexpr std::string_view BEFORE = "ennen ajanlaskun alkua";
constexpr std::string_view AFTER = "jälkeen ajanlaskun alun";

// Every spelling has its own row, since era_year() compares the text as written. BCE stands before
// CE, which also ends it.
constexpr std::array<Era, 16> ERAS = {{
    {"eaa.", BEFORE},
    {"eaa", BEFORE},
    {"e.a.a.", BEFORE},
    {"eKr.", BEFORE},
    {"e.Kr.", BEFORE},
    {"BC", BEFORE},
    {"B.C.", BEFORE},
    {"BCE", BEFORE},
    {"jaa.", AFTER},
    {"jaa", AFTER},
    {"j.a.a.", AFTER},
    {"jKr.", AFTER},
    {"j.Kr.", AFTER},
    {"AD", AFTER},
    {"A.D.", AFTER},
    {"CE", AFTER},
}};

// The value of one or two ASCII digits, or 0.
unsigned small_value(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        // Zero serves as the refusal because days and months start at 1; a written 0 or 00 is
        // refused the same way.
        return 0;
    }
    unsigned v = 0;
    for (const char c : text) {
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    return v;
}

// The month word after a day: the partitive for a stem, a partitive or an abbreviation (tammik.),
// a nominative as written.
std::optional<std::string_view> month_word(std::string_view word) {
    for (size_t m = 0; m < MONTH_STEMS.size(); ++m) {
        const std::string_view stem = MONTH_STEMS[m];
        if (!common::starts_with(word, stem)) {
            continue;
        }
        const std::string_view ending = word.substr(stem.size());
        if (ending.empty() || ending == "kuuta" || ending == "k.") {
            return MONTHS[m];
        }
        // A nominative comes back as a view of the caller's text, valid only as long as that text.
        if (ending == "kuu") {
            return word;
        }
    }
    return std::nullopt;
}

// Matches a decade shape; nothing when none matches, an empty optional inside when one
// matches without a reading.
std::optional<std::optional<std::string>> decade(std::string_view text) {
    // The size covers the four digits and the suffix in bytes: 4 + 8 is 12 for -luvulla. It is
    // checked before the year is looked into, so year.back() has a character to read.
    struct Shape {
        size_t           size;
        std::string_view suffix;
    };
    for (const Shape shape : {Shape{9, "-luku"}, Shape{12, "-luvulla"}, Shape{12, "-luvulta"}, Shape{12, "-luvulle"},
                              Shape{10, "-luvun"}}) {
        const std::string_view year = text.substr(0, 4);
        if (text.size() != shape.size || !common::ends_with(text, shape.suffix)) {
            continue;
        }
        // A decade or a century: 1980-luvulla, 1900-luvun.
        if (year.back() != '0' || (year[0] != '1' && year[0] != '2')) {
            // 1985-luku ends here with no match, and date() goes on to its other shapes.
            continue;
        }
        // The suffix is joined on without its hyphen, giving one word. If number_words() refuses,
        // the empty result still counts as a match and stops date().
        std::optional<std::string> words = number_words(year);
        if (words) {
            *words += shape.suffix.substr(1);
        }
        return words;
    }
    return std::nullopt;
}

// Takes a day, month and year with exactly two separators: 6.12.2024 has both, 6.12 has one too
// few, and a range such as 1.6.–31.8. has too many.
std::optional<std::string> numeric_date(std::string_view text, char separator) {
    const size_t first = text.find(separator);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = text.find(separator, first + 1);
    if (second == std::string_view::npos || text.find(separator, second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const unsigned month = small_value(text.substr(first + 1, second - first - 1));
    const std::optional<std::string> day_words = day(text.substr(0, first));
    if (month < 1 || month > 12 || !day_words) {
        return std::nullopt;
    }
    const std::string_view year = text.substr(second + 1);
    std::string out = *day_words + " " + std::string(MONTHS[month - 1]);
    // Only the form with points may lack its year: 6.12. is a date, 6/12/ is not.
    if (separator == '.' && year.empty()) {
        return out;
    }
    if (year.size() != 4) {
        return std::nullopt;
    }
    const std::optional<std::string> year_words = number_words(year);
    if (!year_words) {
        return std::nullopt;
    }
    return out + " " + *year_words;
}

// A month led by its zero and a year of two digits past twelve, as a card's expiry: 03/25 is
// maaliskuu kaksikymmentäviisi.
std::optional<std::string> expiry(std::string_view text) {
    // Both sides have two digits, so comparing them as text orders them as numbers: 03/13 passes,
    // 03/12 does not.
    if (text.size() != 5 || text[0] != '0' || text[2] != '/' || !common::all_ascii_digits(text.substr(3)) ||
        text.substr(3) <= "12") {
        return std::nullopt;
    }
    const unsigned month = small_value(text.substr(0, 2));
    if (month < 1 || month > 12) {
        return std::nullopt;
    }
    // The dereference relies on the first test: the year here is two digits from 13 to 99.
    return std::string(MONTH_STEMS[month - 1]) + "kuu " + *number_words(text.substr(3));
}

// A month and a year after its point, as on a package: 12.2025 is joulukuu
// kaksituhattakaksikymmentäviisi.
std::optional<std::string> month_and_year(std::string_view text) {
    const size_t point = text.find('.');
    // The size test comes before the indexing and ensures four characters after the point. Only
    // years that begin with 19 or 20 pass: 12.1850 fails at the 8.
    if (point == std::string_view::npos || text.size() != point + 5 ||
        (text[point + 1] != '1' && text[point + 1] != '2') || (text[point + 1] == '1' && text[point + 2] != '9') ||
        (text[point + 1] == '2' && text[point + 2] != '0')) {
        return std::nullopt;
    }
    const unsigned month = small_value(text.substr(0, point));
    // The digits are tested before the reading because the checks above have looked at only two of
    // the four.
    const std::optional<std::string> year =
        common::all_ascii_digits(text.substr(point + 1)) ? number_words(text.substr(point + 1)) : std::nullopt;
    if (month < 1 || month > 12 || !year) {
        return std::nullopt;
    }
    return std::string(MONTH_STEMS[month - 1]) + "kuu " + *year;
}

std::optional<std::string> day_and_month(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos || common::ends_with(text, " ")) {
        return std::nullopt;
    }
    std::string_view day_text = text.substr(0, blank);
    // Up to two stops may follow the day: "26." and "26.." both leave 26.
    for (int i = 0; i < 2 && common::ends_with(day_text, "."); ++i) {
        day_text.remove_suffix(1);
    }
    const std::optional<std::string> day_words = day(day_text);
    if (!day_words) {
        return std::nullopt;
    }
    std::vector<std::string_view> pieces;
    // Repeated blanks give empty stretches, which are passed over; a third word refuses the text.
    for (size_t from = blank + 1; from <= text.size();) {
        size_t end = text.find(' ', from);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > from) {
            if (pieces.size() == 2) {
                return std::nullopt;
            }
            pieces.push_back(text.substr(from, end - from));
        }
        from = end + 1;
    }
    if (pieces.empty()) {
        return std::nullopt;
    }
    const std::optional<std::string_view> month = month_word(pieces[0]);
    if (!month) {
        return std::nullopt;
    }
    std::string out = *day_words + " " + std::string(*month);
    if (pieces.size() == 1) {
        return out;
    }
    const std::optional<std::string> year_words = pieces[1].size() == 4 ? number_words(pieces[1]) : std::nullopt;
    if (!year_words) {
        return std::nullopt;
    }
    return out + " " + *year_words;
}

// At most one blank is dropped between the number and its mark, so "44 eaa." and "44eaa." both
// give the amount 44.
std::optional<std::string> era_year(std::string_view text) {
    for (const Era & era : ERAS) {
        if (!common::ends_with(text, era.suffix)) {
            continue;
        }
        std::string_view amount = text.substr(0, text.size() - era.suffix.size());
        if (common::ends_with(amount, " ")) {
            amount.remove_suffix(1);
        }
        if (const std::optional<std::string> words = number_words(amount)) {
            return *words + " " + std::string(era.words);
        }
    }
    return std::nullopt;
}

std::optional<std::string> year_range(std::string_view text) {
    for (const std::string_view dash : DASHES) {
        // The dash must follow four bytes and leave four more; its own length is counted in, as an
        // en dash takes three bytes in UTF-8.
        const size_t at = text.find(dash);
        if (at != 4 || text.size() != 8 + dash.size()) {
            continue;
        }
        // 3500-4000 is a range of counts.
        const auto year = [](std::string_view side) { return side[0] == '1' || common::starts_with(side, "20"); };
        if (!year(text) || !year(text.substr(4 + dash.size()))) {
            return std::nullopt;
        }
        const std::optional<std::string> first = number_words(text.substr(0, 4));
        const std::optional<std::string> second = number_words(text.substr(4 + dash.size()));
        if (!first || !second) {
            return std::nullopt;
        }
        // The dash between two years is a pause, no word: 1611–1632.
        return *first + " " + *second;
    }
    return std::nullopt;
}

// The words after the day of a date of the first day with the month (and the year) of
// `rest`, a day's number and its point cut: ".6." is " kesäkuuta".
std::optional<std::string> month_words(std::string_view rest) {
    // The first day stands in for the real one: ".6." becomes "1.6.", and its words are kept from
    // the first blank on, which needs the ordinal of 1 to be a single word. The text handed to
    // date() has lost at least the dash and a day of the range, so the calls between the two come
    // to an end.
    const std::optional<std::string> words = date("1" + std::string(rest));
    if (!words || words->find(' ') == std::string::npos) {
        return std::nullopt;
    }
    return words->substr(words->find(' '));
}

// A range of days before their month: 1.–3.6. and 1.–3. kesäkuuta are ensimmäisestä
// kolmanteen kesäkuuta; the first day may have a month of its own: 1.6.–31.8. is
// ensimmäisestä kesäkuuta kolmanteenkymmenenteenensimmäiseen elokuuta.
std::optional<std::string> day_range(std::string_view text) {
    for (const std::string_view dash : DASHES) {
        const size_t at = text.find(dash);
        // The first day may have a year too: 1.1.2025–31.12.2026.
        const bool first_year = at != std::string_view::npos && at >= 5 && common::is_ascii_digit(text[at - 1]) &&
                                std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '.') == 2;
        if (at == std::string_view::npos || at < 2 || (text[at - 1] != '.' && !first_year)) {
            continue;
        }
        // The test above leaves a full stop somewhere before the dash, so first_dot is below `at`
        // and the lengths taken from it cannot wrap round.
        const size_t first_dot = text.find('.');
        const std::string_view first = text.substr(0, first_dot);
        const std::string_view rest = text.substr(at + dash.size());
        const size_t dot = rest.find('.');
        const std::string_view last = rest.substr(0, dot);
        if (dot == std::string_view::npos || !day(first) || !day(last)) {
            return std::nullopt;
        }
        // Nothing between the first day's point and the dash means that both days share the month
        // at the end: in 1.–3.6. first_dot is 1 and the dash is at 2.
        const std::optional<std::string> first_month =
            first_dot + 1 == at ? std::optional<std::string>("") : month_words(text.substr(first_dot, at - first_dot));
        const std::optional<std::string> month = month_words(rest.substr(dot));
        // A day may be written with a zero before it: 01.01.–31.03.2024.
        const std::optional<std::string> from = ordinal_case(std::to_string(small_value(first)), "stA");
        const std::optional<std::string> to = ordinal_case(std::to_string(small_value(last)), "en");
        if (!first_month || !month || !from || !to) {
            return std::nullopt;
        }
        return *from + *first_month + " " + *to + *month;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> day(std::string_view text) {
    const unsigned v = small_value(text);
    if (v < 1 || v > 31) {
        return std::nullopt;
    }
    // Day 26 takes LATE_DAYS[1] and gives kaksikymmentäkuudes.
    if (v >= 25 && v <= 29) {
        return "kaksikymmentä" + std::string(LATE_DAYS[v - 25]);
    }
    // The value is written out afresh, so 05 reaches ordinal() as 5.
    return ordinal(std::to_string(v));
}

std::optional<std::string> date(std::string_view text) {
    if (const std::optional<std::optional<std::string>> d = decade(text)) {
        return *d;
    }
    for (const char separator : {'.', '/'}) {
        if (std::optional<std::string> words = numeric_date(text, separator)) {
            return words;
        }
    }
    if (std::optional<std::string> words = day_and_month(text)) {
        return words;
    }
    if (std::optional<std::string> words = expiry(text)) {
        return words;
    }
    if (std::optional<std::string> words = month_and_year(text)) {
        return words;
    }
    if (std::optional<std::string> words = era_year(text)) {
        return words;
    }
    if (std::optional<std::string> words = day_range(text)) {
        return words;
    }
    // Five bytes are too few for year_range(), so the answer can be returned as it stands, words
    // or not.
    if (text.size() == 5 && text.back() == '.') {
        return number_words(text.substr(0, 4));
    }
    return year_range(text);
}

}  // namespace talvex_textnorm::lang::fi
