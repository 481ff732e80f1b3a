/*
 * Reads dates by trying one written form after another; date_words holds the order and settles
 * which form wins. The function date first looks for two full dates around a dash and sends each
 * side through date_words, while day_month and iso_date are entries of their own that share day,
 * month_number and MONTHS. Days are put in the feminine and years stay neuter. Acceptance is told
 * by the optional and not by its text, which may be empty while tags are not being written.
 */
#include "date.h"

#include "../../common.h"
#include "../signs.h"
#include "../write_tags.h"

#include <algorithm>

namespace talvex_textnorm::lang::el::taggers::date {

// Indexed by month_number minus one. A caller must rule out 0 first, since the unsigned m - 1
// would wrap around.
const std::array<std::string_view, 12> MONTHS = {"Ιανουαρίου",  "Φεβρουαρίου", "Μαρτίου",   "Απριλίου",
                                                 "Μαΐου",       "Ιουνίου",     "Ιουλίου",   "Αυγούστου",
                                                 "Σεπτεμβρίου", "Οκτωβρίου",   "Νοεμβρίου", "Δεκεμβρίου"};

// Matched whole, point and accent included, so each spelling needs its own row.
const std::array<Abbreviation, 16> MONTH_ABBREVIATIONS = {{{"Ιαν.", "Ιανουαρίου"},
                                                          {"Φεβ.", "Φεβρουαρίου"},
                                                          {"Φεβρ.", "Φεβρουαρίου"},
                                                          {"Μαρ.", "Μαρτίου"},
                                                          {"Μάρ.", "Μαρτίου"},
                                                          {"Απρ.", "Απριλίου"},
                                                          {"Ιουν.", "Ιουνίου"},
                                                          {"Ιουλ.", "Ιουλίου"},
                                                          {"Αυγ.", "Αυγούστου"},
                                                          {"Σεπ.", "Σεπτεμβρίου"},
                                                          {"Σεπτ.", "Σεπτεμβρίου"},
                                                          {"Οκτ.", "Οκτωβρίου"},
                                                          {"Νοε.", "Νοεμβρίου"},
                                                          {"Νοέ.", "Νοεμβρίου"},
                                                          {"Νοεμ.", "Νοεμβρίου"},
                                                          {"Δεκ.", "Δεκεμβρίου"}}};

namespace {

// The genitive month name of a month word or abbreviation, or nothing.
std::optional<std::string_view> month_name(std::string_view word) {
    // The view returned here points into the caller's text, the one below into the constant table,
    // so the result must not outlive the text.
    if (common::contains(MONTHS, word)) {
        return word;
    }
    for (const Abbreviation & a : MONTH_ABBREVIATIONS) {
        if (a.written == word) {
            return a.month;
        }
    }
    return std::nullopt;
}

// For range_reading, which goes on to the next separator when a side does not read. "2010 - 2012"
// needs the spaced entry, since year refuses the five bytes of "2010 ".
constexpr std::array<std::string_view, 5> RANGE_SEPARATORS = {" - ", " – ", "-", "–", "—"};

struct Era {
    std::string_view suffix;
    std::string_view words;
};
// The first suffix that matches decides, so a longer one must stand before any that ends it:
// "π.Κ.Χ." before "Κ.Χ.", "B.C.E." before "C.E.", "BCE" before "CE". Otherwise "500 BCE" would
// match "CE" and leave "500 B", which is not a number.
constexpr std::array<Era, 16> ERAS = {{{"π.Κ.Χ.", "προ Χριστού"},
                                       {"π.Χ.", "προ Χριστού"},
                                       {"π.Χ", "προ Χριστού"},
                                       {"πΧ", "προ Χριστού"},
                                       {"B.C.E.", "προ Χριστού"},
                                       {"B.C.", "προ Χριστού"},
                                       {"BCE", "προ Χριστού"},
                                       {"BC", "προ Χριστού"},
                                       {"μ.Χ.", "μετά Χριστόν"},
                                       {"μ.Χ", "μετά Χριστόν"},
                                       {"μΧ", "μετά Χριστόν"},
                                       {"Κ.Χ.", "μετά Χριστόν"},
                                       {"A.D.", "μετά Χριστόν"},
                                       {"C.E.", "μετά Χριστόν"},
                                       {"AD", "μετά Χριστόν"},
                                       {"CE", "μετά Χριστόν"}}};

// Serves both as the words put before a decade's number and as the head that date_words looks for
// in the text; the blank at its end is needed for both.
constexpr std::string_view DECADE = "δεκαετία του ";

// The month (1 to 12) of one or two ASCII digits, or 0.
unsigned month_number(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return 0;
    }
    const unsigned value =
        text.size() == 1 ? unsigned(text[0] - '0') : unsigned((text[0] - '0') * 10 + (text[1] - '0'));
    // "0" and "00" also give 0, so a caller needs just one test for a text that is no month.
    return value <= 12 ? value : 0;
}

number::Words year(std::string_view text) {
    // With the rules of number::cardinal this means 1000 to 9999: "0987" is refused for its
    // leading zero.
    if (text.size() != 4) {
        return std::nullopt;
    }
    return number::cardinal(text);
}

std::string three(const std::string & a, std::string_view b, const std::string & c) {
    return a + " " + std::string(b) + " " + c;
}

// The first '-', '.' or '/' from `from` (a plain loop: find_first_of searches the set anew
// for every byte).
size_t find_date_mark(std::string_view text, size_t from) {
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '-' || text[i] == '.' || text[i] == '/') {
            return i;
        }
    }
    return std::string_view::npos;
}

number::Words numeric_date(std::string_view text) {
    const size_t first = find_date_mark(text, 0);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = find_date_mark(text, first + 1);
    // Exactly two marks, which need not be alike. A third one refuses the text here.
    if (second == std::string_view::npos || find_date_mark(text, second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const number::Words d = day(text.substr(0, first));
    const unsigned m = month_number(text.substr(first + 1, second - first - 1));
    const number::Words y = year(text.substr(second + 1));
    if (!d || m == 0 || !y) {
        return std::nullopt;
    }
    // "5/3/2024" takes MONTHS[2], Μαρτίου, between the feminine day and the neuter year.
    return three(*d, MONTHS[m - 1], *y);
}

// A day or a range of days: "3–5" is τρεις έως πέντε.
number::Words day_or_range(std::string_view text) {
    // The first kind of dash found decides, and a side that is no day refuses the text. The days
    // are not compared here; day_month does that before its call.
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        const size_t at = text.find(dash);
        if (at != std::string_view::npos) {
            const number::Words from = day(text.substr(0, at));
            const number::Words to = from ? day(text.substr(at + dash.size())) : std::nullopt;
            return to ? number::Words(*from + " έως " + *to) : std::nullopt;
        }
    }
    return day(text);
}

// Nothing when the form does not apply; an empty optional inside when it applies and fails.
std::optional<number::Words> month_word_date(std::string_view text) {
    const size_t first = text.find(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = text.find(' ', first + 1);
    // Only a text with a single blank, not at its start, can be a day and a month alone. "500
    // π.Χ." also has one blank, but its second word is no month, so it stays open for the eras.
    const std::optional<std::string_view> alone =
        second == std::string_view::npos && first > 0 ? month_name(text.substr(first + 1)) : std::nullopt;
    if (alone) {
        // A day and a month without a year: "στις 3 Μαΐου" is τρεις Μαΐου, not a neuter cardinal.
        const number::Words d = day_or_range(text.substr(0, first));
        // The empty Words inside the outer optional makes date_words stop: "40 Μαΐου" is refused
        // without a try at the later forms.
        return d ? number::Words(*d + " " + std::string(*alone)) : number::Words();
    }
    // Three non-empty parts with single blanks between them are wanted; any other spacing leaves
    // the text to the later forms.
    if (second == std::string_view::npos || text.find(' ', second + 1) != std::string_view::npos || first == 0 ||
        second == first + 1 || second + 1 == text.size()) {
        return std::nullopt;
    }
    const std::optional<std::string_view> month = month_name(text.substr(first + 1, second - first - 1));
    // A middle word that is no month is no failure: "2010 - 2012" and "δεκαετία του 1990" also
    // have three parts and must reach their own forms.
    if (!month) {
        return std::nullopt;
    }
    const number::Words d = day(text.substr(0, first));
    const number::Words y = year(text.substr(second + 1));
    // The month word has settled the form, so a bad day or year is final.
    if (!d || !y) {
        return number::Words();
    }
    return number::Words(three(*d, *month, *y));
}

number::Words year_range(std::string_view text) {
    return range_reading(text, RANGE_SEPARATORS, year);
}

// The two years of a season with a slash: "2023/2024" is δύο χιλιάδες είκοσι τρία έως δύο
// χιλιάδες είκοσι τέσσερα.
number::Words season(std::string_view text) {
    // The slices below rely on this check: four bytes, one byte for the slash, then the rest,
    // which year again holds to four.
    if (!common::is_season(text)) {
        return std::nullopt;
    }
    const number::Words a = year(text.substr(0, 4));
    const number::Words b = year(text.substr(5));
    return a && b ? number::Words(*a + " έως " + *b) : std::nullopt;
}

number::Words decade(const number::Words & words) {
    if (!words) {
        return std::nullopt;
    }
    return std::string(DECADE) + *words;
}

// A month of two digits and a year, as a label's expiry: "08/2027" is Αύγουστος δύο χιλιάδες
// είκοσι επτά.
number::Words month_year(std::string_view text) {
    // Nominative, unlike MONTHS, because no day stands before the month here.
    static constexpr std::array<std::string_view, 12> NAMES = {
        "Ιανουάριος", "Φεβρουάριος", "Μάρτιος",   "Απρίλιος", "Μάιος",     "Ιούνιος",
        "Ιούλιος",    "Αύγουστος",   "Σεπτέμβριος", "Οκτώβριος", "Νοέμβριος", "Δεκέμβριος"};
    // The first digit of the year narrows the form: "08/2027" passes, while "12.3456", just as
    // long, is refused for its 3.
    if (text.size() != 7 || (text[2] != '/' && text[2] != '.') || (text[3] != '1' && text[3] != '2')) {
        return std::nullopt;
    }
    const unsigned m = month_number(text.substr(0, 2));
    // A month of 0 leaves y empty, so NAMES[m - 1] is not reached with it.
    const number::Words y = m == 0 ? std::nullopt : year(text.substr(3));
    return y ? std::optional<std::string>(std::string(NAMES[m - 1]) + " " + *y) : std::nullopt;
}

// The first three forms differ in how they fail: numeric_date and month_year pass a text on, while
// month_word_date can also end the search with a refusal.
number::Words date_words(std::string_view text) {
    if (number::Words words = numeric_date(text)) {
        return words;
    }
    if (number::Words words = month_year(text)) {
        return words;
    }
    if (std::optional<number::Words> words = month_word_date(text)) {
        return *words;
    }
    if (number::Words words = year_range(text)) {
        return words;
    }
    if (number::Words words = season(text)) {
        return words;
    }
    // Must come before the plain "s": "1990's" ends in that too, but its six bytes would fail the
    // length of five asked there.
    if (common::ends_with(text, "'s")) {
        return text.size() == 6 ? decade(number::cardinal(text.substr(0, 4))) : std::nullopt;
    }
    if (common::ends_with(text, "s") || common::ends_with(text, "S")) {
        return text.size() == 5 ? decade(number::cardinal(text.substr(0, 4))) : std::nullopt;
    }
    // Built once: a string of its own at every call is allocated again and again.
    static const std::string DECADE_QUOTE = std::string(DECADE) + "'";
    for (const std::string_view head : {std::string_view(DECADE_QUOTE), DECADE}) {
        if (common::starts_with(text, head)) {
            const std::string_view rest = text.substr(head.size());
            // The quoted head leaves "80" of "δεκαετία του '80"; the plain one would leave three
            // bytes, which fits neither length. A rest of another length goes on to the eras.
            if (rest.size() == 2 || rest.size() == 4) {
                return decade(number::cardinal(rest));
            }
        }
    }
    for (const Era & era : ERAS) {
        if (!common::ends_with(text, era.suffix)) {
            continue;
        }
        // The blank is optional: "500 π.Χ." and "500π.Χ." both leave "500".
        const std::string_view n = less_trailing_blank(text.substr(0, text.size() - era.suffix.size()));
        const number::Words words = number::cardinal(n);
        if (!words) {
            return std::nullopt;
        }
        return *words + " " + std::string(era.words);
    }
    return std::nullopt;
}

}  // namespace

number::Words day(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    const unsigned value =
        text.size() == 1 ? unsigned(text[0] - '0') : unsigned((text[0] - '0') * 10 + (text[1] - '0'));
    if (value < 1 || value > 31) {
        return std::nullopt;
    }
    // The first of the month is an ordinal, the other days are cardinals. The value is compared,
    // so "01" gets here as well.
    if (value == 1) {
        return in_phase(std::string("πρώτη"));
    }
    // The day agrees with the feminine "ημέρα": τρεις Μαΐου, τριάντα μία Δεκεμβρίου.
    number::Words words = number::cardinal(text[0] == '0' ? text.substr(1) : text);
    // The words are empty while tags are not being written, and then there is nothing to bring
    // into agreement.
    if (words && !words->empty()) {
        *words = number::agree(*words, false);
    }
    return words;
}

number::Words date(std::string_view text) {
    // Two full dates joined by a dash: "01.07.2024-15.07.2024" ... έως ...
    for (const std::string_view dash : {"-", "–"}) {
        const auto sides = common::sides_of_dash(text, dash);
        const auto full = [](std::string_view side) {
            return side.size() >= 8 && side.find_first_of("./") != std::string_view::npos;
        };
        // Eight bytes are just enough for "1.7.2024". The length keeps "2010-2012" out, which is
        // left to year_range.
        if (sides && full(sides->first) && full(sides->second)) {
            const number::Words from = date_words(sides->first);
            const number::Words to = from ? date_words(sides->second) : std::nullopt;
            // When a side does not read, the loop goes on, and in the end the text is tried as a
            // whole.
            if (to) {
                return in_phase(*from + " έως " + *to);
            }
        }
    }
    return in_phase(date_words(text));
}

number::Words day_month(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    // All that follows the first slash must be the month, so "1/2/2024" gives 0 for "2/2024" and
    // is refused below.
    const unsigned m = month_number(text.substr(slash + 1));
    // "24–26/12": a range of days, the lower first, before the month.
    const std::string_view days = text.substr(0, slash);
    // npos is the largest size_t, so the minimum is the earlier dash of either kind, or npos
    // without one.
    const size_t dash = std::min(days.find('-'), days.find("–"));
    const std::string_view from = days.substr(0, dash);
    // The hyphen is one byte and the en dash three in UTF-8. The test for npos must come first, as
    // it guards days[dash].
    const size_t dash_size = dash != std::string_view::npos && days[dash] == '-' ? 1 : std::string_view("–").size();
    const std::string_view to = dash == std::string_view::npos ? days : days.substr(dash + dash_size);
    // Days of one or two digits: the shorter or, as long, the smaller is the lower.
    const bool rising =
        dash == std::string_view::npos || from.size() < to.size() || (from.size() == to.size() && from < to);
    // "24–26" and "9-12" rise and are read; "26-24" leaves d empty, which refuses the text below.
    const number::Words d = rising ? day_or_range(days) : std::nullopt;
    if (m == 0 || !d) {
        return std::nullopt;
    }
    return in_phase(*d + " " + std::string(MONTHS[m - 1]));
}

std::optional<IsoDate> iso_date(std::string_view text) {
    // The fixed places make the slices below valid, and the count keeps a further hyphen out of
    // the fields.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || std::count(text.begin(), text.end(), '-') != 2) {
        return std::nullopt;
    }
    const number::Words y = number::cardinal(text.substr(0, 4));
    const std::string_view month = text.substr(5, 2);
    const unsigned m = common::all_ascii_digits(month) ? month_number(month) : 0;
    const number::Words d = day(text.substr(8, 2));
    if (!y || m == 0 || !d) {
        return std::nullopt;
    }
    // Stands after the checks, so both phases accept the same texts; the blank IsoDate only says
    // that the text was accepted.
    if (!writing_tags()) {
        return IsoDate{};
    }
    return IsoDate{*y, std::string(MONTHS[m - 1]), *d};
}

}  // namespace talvex_textnorm::lang::el::taggers::date
