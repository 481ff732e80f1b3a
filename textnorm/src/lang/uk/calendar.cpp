// Dates, years after a preposition, year ranges and years of an era (class 4), and clock
// times (class 5); a date or clock time after a governing word is read with it.

#include "../common.h"
#include "cardinal.h"
#include "date.h"
#include "keyed_table.h"
#include "ordinal.h"
#include "readings.h"
#include "time.h"

#include <array>

namespace talvex_textnorm::lang::uk::families {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> ERAS = {{
    {"до н. е.", "до нашої ери"},
    {"до н.е.", "до нашої ери"},
    {"до н.е", "до нашої ери"},
    {"B.C.", "до нашої ери"},
    {"BC", "до нашої ери"},
    {"н. е.", "нашої ери"},
    {"н.е.", "нашої ери"},
    {"A.D.", "нашої ери"},
    {"AD", "нашої ери"},
}};
constexpr std::array<std::string_view, 4> PREPOSITIONS = {"в", "у", "В", "У"};
constexpr std::array<std::string_view, 4> YEAR_WORDS = {"р", "р.", "році", "году"};
constexpr std::array<std::string_view, 6> GLUED_YEAR_WORDS = {"року", "года", "р.", "г.", "р", "г"};
constexpr std::array<std::string_view, 3> DASHES = {"-", "–", "—"};
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> ZONES = {{
    {"UTC", "ю ті сі"},
    {"GMT", "джі ем ті"},
    {"EST", "і ес ті"},
    {"PST", "пі ес ті"},
}};

// Words before a date or clock time that are read with it, and the forms they govern: the
// genitive after "до", "з", "від", ..., the accusative after "на", the locative after "о".
struct Governing {
    std::string_view word;
    bool             dates;     // whether a date may follow
    ordinal::Form    day;       // of a date
    ordinal::Form    hour;      // of a clock time
    bool             genitive;  // the minutes of a clock time
};

constexpr std::array<Governing, 20> GOVERNING = {{
    {"до", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"До", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"з", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"З", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"із", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"Із", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"зі", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"Зі", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"від", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"Від", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"після", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"Після", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"близько", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"Близько", true, ordinal::GENITIVE, ordinal::FEMININE_GENITIVE, true},
    {"на", true, ordinal::NEUTER, ordinal::FEMININE_ACCUSATIVE, false},
    {"На", true, ordinal::NEUTER, ordinal::FEMININE_ACCUSATIVE, false},
    {"о", false, ordinal::NEUTER, ordinal::FEMININE_LOCATIVE, false},
    {"О", false, ordinal::NEUTER, ordinal::FEMININE_LOCATIVE, false},
    {"об", false, ordinal::NEUTER, ordinal::FEMININE_LOCATIVE, false},
    {"Об", false, ordinal::NEUTER, ordinal::FEMININE_LOCATIVE, false},
}};

// The governing word that opens `text` before a blank, if any.
const Governing * governing(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos || blank + 1 == text.size()) {
        return nullptr;
    }
    for (const Governing & g : GOVERNING) {
        if (text.substr(0, blank) == g.word) {
            return &g;
        }
    }
    return nullptr;
}

// Exactly three parts split at `mark`.
std::optional<std::array<std::string_view, 3>> three_parts(std::string_view text, char mark) {
    const size_t a = text.find(mark);
    const size_t b = a == std::string_view::npos ? a : text.find(mark, a + 1);
    if (b == std::string_view::npos || text.find(mark, b + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::array<std::string_view, 3>{text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1)};
}

std::optional<std::array<std::string_view, 3>> date_parts(std::string_view text, char mark, char other) {
    std::optional<std::array<std::string_view, 3>> parts = three_parts(text, mark);
    return parts ? parts : three_parts(text, other);
}

std::optional<std::string> month(std::string_view text) {
    const std::optional<unsigned> m = date::component(text, 12);
    return m ? std::optional<std::string>(date::month_name(*m)) : std::nullopt;
}

// "у 2020 р.", "у 44 р.": a year of one to four digits after "в" or "у".
std::optional<std::string> year_phrase(std::string_view text) {
    const size_t blank = text.find(' ');
    const size_t second = blank == std::string_view::npos ? blank : text.find(' ', blank + 1);
    if (second == std::string_view::npos || !common::contains(PREPOSITIONS, text.substr(0, blank)) ||
        second - blank - 1 > 4 || text[blank + 1] == '0' ||
        !common::contains(YEAR_WORDS, text.substr(second + 1))) {
        return std::nullopt;
    }
    const std::optional<std::string> year =
        ordinal::ordinal(text.substr(blank + 1, second - blank - 1), ordinal::LOCATIVE);
    return year ? std::optional<std::string>(std::string(text.substr(0, blank)) + " " + *year + " році")
                : std::nullopt;
}

// A year before "року" (or "р." or "р"), "рік" or "році" is an ordinal in the case of the word:
// *дві тисячі двадцять четвертого року*, *дві тисячі двадцять четвертий рік*, never the
// cardinal.
std::optional<std::string> year_of(std::string_view text) {
    struct YearNoun {
        std::string_view written, spoken;
        ordinal::Form    form;
    };
    static constexpr std::array<YearNoun, 9> NOUNS = {{
        // "2015 р.в." a car's year, "1985 р.н." a person's.
        {" р.в.", " року випуску", ordinal::GENITIVE},
        {" р. в.", " року випуску", ordinal::GENITIVE},
        {" р.н.", " року народження", ordinal::GENITIVE},
        {" р. н.", " року народження", ordinal::GENITIVE},
        {" року", " року", ordinal::GENITIVE},
        {" р.", " року", ordinal::GENITIVE},
        {" р", " року", ordinal::GENITIVE},
        {" рік", " рік", ordinal::MASCULINE},
        {" році", " році", ordinal::LOCATIVE},
    }};
    for (const YearNoun & noun : NOUNS) {
        if (text.size() == 4 + noun.written.size() && common::ends_with(text, noun.written)) {
            const std::optional<std::string> year = ordinal::ordinal(text.substr(0, 4), noun.form);
            return year ? std::optional<std::string>(*year + std::string(noun.spoken)) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> era(std::string_view text) {
    for (const auto & [suffix, words] : ERAS) {
        if (common::ends_with(text, suffix)) {
            const std::string_view year = drop_trailing_blank(text.substr(0, text.size() - suffix.size()));
            // "44 до н. е.", "у 44 р. до н. е.", "1814 р. до н. е.".
            std::optional<std::string> n = cardinal::graph(year, false, false);
            if (!n) {
                n = year_phrase(year);
            }
            if (!n) {
                n = year_of(year);
            }
            // "300 р. до н. е." трьохсотого року: a year of fewer digits than four.
            const std::string_view short_year = year.substr(0, year.size() - std::string_view(" р.").size());
            if (!n && common::ends_with(year, " р.") && !short_year.empty() && short_year.size() < 4 &&
                common::all_ascii_digits(short_year) && short_year[0] != '0') {
                n = ordinal::ordinal(short_year, ordinal::GENITIVE);
                n = n ? std::optional<std::string>(*n + " року") : std::nullopt;
            }
            return n ? std::optional<std::string>(*n + " " + std::string(words)) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> year_range(std::string_view text) {
    for (const std::string_view dash : DASHES) {
        if (text.size() == 8 + dash.size() && text.substr(4, dash.size()) == dash) {
            const std::optional<std::string> a = cardinal::number(text.substr(0, 4), false, true);
            const std::optional<std::string> b = a ? cardinal::number(text.substr(4 + dash.size()), false, true)
                                                   : std::nullopt;
            return b ? std::optional<std::string>("від " + *a + " до " + *b) : std::nullopt;
        }
    }
    return std::nullopt;
}

// The day of the month in the form `form`: neuter, or genitive after "до", "з", ...
std::optional<std::string> day_in(std::string_view text, ordinal::Form form) {
    const std::optional<unsigned> v = date::component(text, 31);
    return v ? ordinal::ordinal(std::to_string(*v), form) : std::nullopt;
}

// Two days joined by a dash before a month: *з першого по десяте*.
std::optional<std::string> day_span(std::string_view text) {
    for (const std::string_view dash : DASHES) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<unsigned> a = date::component(text.substr(0, at), 31);
        const std::optional<unsigned> b = a ? date::component(text.substr(at + dash.size()), 31) : std::nullopt;
        if (!b || *a >= *b) {
            return std::nullopt;
        }
        return "з " + *ordinal::ordinal(std::to_string(*a), ordinal::GENITIVE) + " по " +
               *ordinal::ordinal(std::to_string(*b), ordinal::NEUTER);
    }
    return std::nullopt;
}

std::optional<std::string> year_first(std::string_view text, ordinal::Form form) {
    const std::optional<std::array<std::string_view, 3>> p = date_parts(text, '-', '/');
    if (!p || (*p)[1].size() != 2 || (*p)[2].size() != 2) {
        return std::nullopt;
    }
    const std::optional<std::string> year = ordinal::ordinal((*p)[0], ordinal::GENITIVE);
    const std::optional<std::string> m = year ? month((*p)[1]) : std::nullopt;
    const std::optional<std::string> d = m ? day_in((*p)[2], form) : std::nullopt;
    return d ? std::optional<std::string>(*d + " " + *m + " " + *year) : std::nullopt;
}

std::optional<std::string> day_first(std::string_view text, std::string_view year_word, ordinal::Form form) {
    const std::optional<std::array<std::string_view, 3>> p = date_parts(text, '.', '/');
    if (!p) {
        return std::nullopt;
    }
    const std::optional<std::string> d = day_in((*p)[0], form);
    const std::optional<std::string> m = d ? month((*p)[1]) : std::nullopt;
    const std::optional<std::string> year = m ? date::numeric_year((*p)[2]) : std::nullopt;
    return year ? std::optional<std::string>(*d + " " + *m + " " + *year + std::string(year_word)) : std::nullopt;
}

std::optional<std::string> month_named(std::string_view text, std::string_view year_word, ordinal::Form form) {
    // The day before the month is digits: no other text can give a reading.
    if (text.empty() || text[0] < '0' || text[0] > '9') {
        return std::nullopt;
    }
    for (unsigned m = 1; m <= 12; ++m) {
        const std::string_view name = date::month_name(m);
        size_t at = text.find(name), written = name.size();
        if (at == std::string_view::npos) {
            at = text.find(date::month_abbreviation(m));
            written = date::month_abbreviation(m).size();
        }
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view days = drop_trailing_blank(text.substr(0, at));
        std::optional<std::string> d = day_in(days, form);
        if (!d && form == ordinal::NEUTER) {
            d = day_span(days);
        }
        if (!d) {
            return std::nullopt;
        }
        std::string_view rest = text.substr(at + written);
        if (rest.empty()) {
            return *d + " " + std::string(name);
        }
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        const std::optional<std::string> year = date::numeric_year(rest);
        return year ? std::optional<std::string>(*d + " " + std::string(name) + " " + *year + std::string(year_word))
                    : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> zoned_clock(std::string_view text) {
    const size_t blank = text.find(' ');
    const size_t colon = text.find(':');
    if (blank == std::string_view::npos || colon == std::string_view::npos || colon > blank || colon == 0 ||
        colon > 2 || blank != colon + 3) {
        return std::nullopt;
    }
    const std::string_view h = text.substr(0, colon);
    const std::optional<unsigned> m = time::val(text.substr(colon + 1, 2));
    if (!common::only_ascii_digits(h) || std::stoul(std::string(h)) > 24 || !m || *m == 0) {
        return std::nullopt;
    }
    for (const auto & [zone, letters] : ZONES) {
        if (text.substr(blank + 1) == zone) {
            return *time::spoken(static_cast<unsigned>(std::stoul(std::string(h)))) + " " + *time::spoken(*m) + " " +
                   std::string(letters);
        }
    }
    return std::nullopt;
}

// "14.06": two digits of a day and two of a month, a date (a decimal is written with a comma).
std::optional<std::string> day_month(std::string_view text, ordinal::Form form) {
    if (text.size() != 5 || text[2] != '.') {
        return std::nullopt;
    }
    const std::optional<std::string> d = day_in(text.substr(0, 2), form);
    const std::optional<std::string> m = d ? month(text.substr(3)) : std::nullopt;
    return m ? std::optional<std::string>(*d + " " + *m) : std::nullopt;
}

constexpr std::array<std::string_view, 12> MONTHS_NOMINATIVE = {
    "січень", "лютий", "березень", "квітень", "травень", "червень",
    "липень", "серпень", "вересень", "жовтень", "листопад", "грудень"};

constexpr std::array<std::string_view, 12> MONTHS_LOCATIVE = {
    "січні", "лютому", "березні", "квітні", "травні", "червні",
    "липні", "серпні", "вересні", "жовтні", "листопаді", "грудні"};

// "12.2027": a month and a year of this or the last century, as on a label: *грудень дві
// тисячі двадцять сьомого року*, in the genitive *до грудня ...*, in the locative *у грудні
// ...*. A slash is left to numbers of a file or an order ("№ 12/2024"), but for two digits
// of a month in the genitive: *придатний до 08/2027* до серпня дві тисячі двадцять сьомого року.
std::optional<std::string> month_year(std::string_view text, ordinal::Form form) {
    const size_t slash = form == ordinal::GENITIVE ? text.find('/') : std::string_view::npos;
    const size_t mark = slash == 2 ? slash : text.find('.');
    if (mark == 0 || mark > 2 || text.size() != mark + 5) {
        return std::nullopt;
    }
    const std::optional<unsigned> m = date::component(text.substr(0, mark), 12);
    const std::string_view y = text.substr(mark + 1);
    const bool recent = common::starts_with(y, "19") || common::starts_with(y, "20");
    const std::optional<std::string> year = m && recent ? date::numeric_year(y) : std::nullopt;
    if (!year) {
        return std::nullopt;
    }
    const std::string_view name = form == ordinal::GENITIVE   ? date::month_name(*m)
                                  : form == ordinal::LOCATIVE ? MONTHS_LOCATIVE[*m - 1]
                                                              : MONTHS_NOMINATIVE[*m - 1];
    return std::string(name) + " " + *year + " року";
}

// A date of digits or with a month name, its day in `form`.
std::optional<Reading> numeric_date(std::string_view text, ordinal::Form form) {
    // The year of a full date is said with "року", written or not: *п'яте грудня дві тисячі
    // двадцятого року*.
    constexpr std::string_view YEAR_WORD = " року";
    if (const std::optional<std::string> words = year_first(text, form)) {
        return Reading{*words + std::string(YEAR_WORD), 94, DATE};
    }
    // The year word may also follow the date after a blank (01.09.2024 р.): left out of
    // the date it would be spelled as letters.
    std::string_view body = text;
    for (const std::string_view word : GLUED_YEAR_WORDS) {
        if (body.size() > word.size() && common::ends_with(body, word)) {
            body = drop_trailing_blank(body.substr(0, body.size() - word.size()));
            break;
        }
    }
    if (const std::optional<std::string> words = day_first(body, YEAR_WORD, form)) {
        return Reading{*words, 110, DATE};
    }
    if (const std::optional<std::string> words = month_named(body, YEAR_WORD, form)) {
        return Reading{*words, 109, DATE};
    }
    if (const std::optional<std::string> words = day_month(text, form)) {
        return Reading{*words, 106, DATE};
    }
    if (const std::optional<std::string> words = month_year(text, form)) {
        return Reading{*words, 106, DATE};
    }
    return std::nullopt;
}

// "з 10 по 15 травня", "від 1 до 5 травня": the first day of a span of days takes the
// genitive of the governing word, the date after "по" the accusative, after "до" the genitive.
std::optional<Reading> day_to_date(std::string_view text, const Governing & g) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos || g.day != ordinal::GENITIVE) {
        return std::nullopt;
    }
    const std::optional<std::string> first = day_in(text.substr(0, blank), ordinal::GENITIVE);
    const std::string_view rest = text.substr(blank + 1);
    const size_t next = rest.find(' ');
    if (!first || next == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view word = rest.substr(0, next);
    if (word != "по" && word != "до") {
        return std::nullopt;
    }
    std::optional<Reading> r =
        numeric_date(rest.substr(next + 1), word == "по" ? ordinal::NEUTER : ordinal::GENITIVE);
    if (!r) {
        return std::nullopt;
    }
    r->words = *first + " " + std::string(word) + " " + r->words;
    return r;
}

// A span of years with "рр." or, after "у", "роках" or "роки": *з дві тисячі десятого по дві тисячі
// п'ятнадцятий рік*.
std::optional<std::string> year_span(std::string_view text) {
    const size_t blank = text.find(' ');
    std::string_view from = "з ";
    bool after_preposition = false;
    if (blank != std::string_view::npos && common::contains(PREPOSITIONS, text.substr(0, blank))) {
        from = common::starts_with(text, "У") || common::starts_with(text, "В") ? "З " : "з ";
        text.remove_prefix(blank + 1);
        after_preposition = true;
    }
    for (const std::string_view word : {" рр.", " рр", " роках", " роки"}) {
        if (!common::ends_with(text, word) || (word == " роки" && !after_preposition)) {
            continue;
        }
        const std::string_view years = text.substr(0, text.size() - word.size());
        for (const std::string_view dash : DASHES) {
            if (years.size() == 8 + dash.size() && years.substr(4, dash.size()) == dash) {
                const std::optional<std::string> a = ordinal::ordinal(years.substr(0, 4), ordinal::GENITIVE);
                const std::optional<std::string> b =
                    a ? ordinal::ordinal(years.substr(4 + dash.size()), ordinal::MASCULINE) : std::nullopt;
                return b ? std::optional<std::string>(std::string(from) + *a + " по " + *b + " рік") : std::nullopt;
            }
        }
    }
    return std::nullopt;
}

// A span of years after "на" with "роки" or "рр.", both years in the accusative: «на 2024–2028
// роки» на дві тисячі двадцять четвертий — дві тисячі двадцять восьмий роки.
std::optional<std::string> years_for(std::string_view text) {
    for (const std::string_view word : {" рр.", " рр", " роки"}) {
        if (!common::ends_with(text, word)) {
            continue;
        }
        const std::string_view years = text.substr(0, text.size() - word.size());
        for (const std::string_view dash : DASHES) {
            if (years.size() == 8 + dash.size() && years.substr(4, dash.size()) == dash && years[0] != '0' &&
                common::all_ascii_digits(years.substr(0, 4)) &&
                common::all_ascii_digits(years.substr(4 + dash.size())) &&
                years.substr(0, 4) < years.substr(4 + dash.size())) {
                const std::optional<std::string> a = ordinal::ordinal(years.substr(0, 4), ordinal::MASCULINE);
                const std::optional<std::string> b =
                    a ? ordinal::ordinal(years.substr(4 + dash.size()), ordinal::MASCULINE) : std::nullopt;
                return b ? std::optional<std::string>(*a + " — " + *b + " роки") : std::nullopt;
            }
        }
    }
    return std::nullopt;
}

// A clock time after a governing word: the hour as a feminine ordinal in the case the word
// governs, the minutes as a count (*до сімнадцятої тридцяти*, *о дев'ятій нуль п'ять*).
std::optional<std::string> governed_clock(std::string_view text, const Governing & g) {
    const size_t colon = text.find(':');
    if (colon == 0 || colon > 2 || text.size() != colon + 3 || !common::all_ascii_digits(text.substr(0, colon))) {
        return std::nullopt;
    }
    const unsigned h = static_cast<unsigned>(std::stoul(std::string(text.substr(0, colon))));
    const std::optional<unsigned> m = time::val(text.substr(colon + 1));
    const std::optional<std::string> hour = m && h <= 24 ? ordinal::ordinal(std::to_string(h), g.hour) : std::nullopt;
    if (!hour) {
        return std::nullopt;
    }
    if (*m == 0) {
        return *hour;
    }
    const std::optional<std::string> minutes = cardinal::number(std::to_string(*m), true, g.genitive);
    return *hour + (*m < 10 ? " нуль " : " ") + *minutes;
}

// A governed clock time, also with a time zone or the hour noun after it: *о дванадцятій
// тридцять ю ті сі*, *з дев'ятої години*.
std::optional<std::string> governed_clock_phrase(std::string_view text, const Governing & g) {
    for (const auto & [zone, letters] : ZONES) {
        if (text.size() > zone.size() + 1 && common::ends_with(text, zone) &&
            text[text.size() - zone.size() - 1] == ' ') {
            const std::optional<std::string> words = governed_clock(text.substr(0, text.size() - zone.size() - 1), g);
            return words ? std::optional<std::string>(*words + " " + std::string(letters)) : std::nullopt;
        }
    }
    for (const std::string_view noun : {" год.", " год"}) {
        if (common::ends_with(text, noun)) {
            const std::string_view clock = text.substr(0, text.size() - noun.size());
            const std::optional<std::string> words = governed_clock(clock, g);
            if (!words || !common::ends_with(clock, "00")) {
                return words;
            }
            const std::string_view hour = g.hour == ordinal::FEMININE_GENITIVE
                                              ? "години"
                                              : (g.hour == ordinal::FEMININE_LOCATIVE ? "годині" : "годину");
            return *words + " " + std::string(hour);
        }
    }
    return governed_clock(text, g);
}

// A clock time after a governing word without a colon: a point before two minute digits
// (*до 18.30*, but *до 10.12* may be a day and a month, not after "о": *о 12.10*) or, after
// "о", a bare hour with or without its noun (*о 7*, *о 19 год.*).
std::optional<std::string> loose_clock(std::string_view text, const Governing & g) {
    const size_t point = text.find('.');
    if (point != std::string_view::npos && point <= 2 && point + 3 <= text.size() &&
        (point + 3 == text.size() || text[point + 3] == ' ')) {
        const std::optional<unsigned> m = time::val(text.substr(point + 1, 2));
        if (!m || (*m >= 1 && *m <= 12 && g.hour != ordinal::FEMININE_LOCATIVE)) {
            return std::nullopt;
        }
        std::string clock(text);
        clock[point] = ':';
        return governed_clock_phrase(clock, g);
    }
    if (g.hour != ordinal::FEMININE_LOCATIVE) {
        return std::nullopt;
    }
    size_t digits = 0;
    while (digits < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[digits]))) {
        ++digits;
    }
    if (digits == 0 || digits > 2 || text[0] == '0') {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(digits);
    if (!rest.empty() && rest != " год." && rest != " год") {
        return std::nullopt;
    }
    const unsigned h = static_cast<unsigned>(std::stoul(std::string(text.substr(0, digits))));
    const std::optional<std::string> hour = h <= 24 ? ordinal::ordinal(std::to_string(h), g.hour) : std::nullopt;
    return hour && !rest.empty() ? std::optional<std::string>(*hour + " годині") : hour;
}

}  // namespace

std::optional<std::string> date_in_genitive(std::string_view text) {
    const std::optional<Reading> r = numeric_date(text, ordinal::GENITIVE);
    return r ? std::optional<std::string>(r->words) : std::nullopt;
}

void date(std::string_view text, Readings & out) {
    const auto add = [&out](const std::optional<std::string> & words, int32_t cost) {
        if (words) {
            out.push_back({*words, cost, DATE});
        }
        return words.has_value();
    };
    if (const Governing * g = governing(text)) {
        if (g->dates) {
            std::optional<Reading> r = numeric_date(text.substr(g->word.size() + 1), g->day);
            if (!r) {
                r = day_to_date(text.substr(g->word.size() + 1), *g);
            }
            if (!r && (g->word == "на" || g->word == "На")) {
                if (const std::optional<std::string> years = years_for(text.substr(g->word.size() + 1))) {
                    r = Reading{*years, 111, DATE};
                }
            }
            if (r) {
                out.push_back({std::string(g->word) + " " + r->words, r->cost, DATE});
            }
        }
        return;
    }
    // "у 03.2026": the month after "у" or "в" in the locative.
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos && common::contains(PREPOSITIONS, text.substr(0, blank))) {
        if (const std::optional<std::string> month = month_year(text.substr(blank + 1), ordinal::LOCATIVE)) {
            out.push_back({std::string(text.substr(0, blank + 1)) + *month, 106, DATE});
            return;
        }
    }
    if (add(era(text), 112) || add(year_phrase(text), 111) || add(year_span(text), 111) || add(year_of(text), 111) ||
        add(year_range(text), 114)) {
        return;
    }
    if (std::optional<Reading> r = numeric_date(text, ordinal::NEUTER)) {
        out.push_back(std::move(*r));
    }
}

void clock(std::string_view text, Readings & out) {
    if (const std::optional<std::string> span = common::dotted_clock_range(text)) {
        clock(*span, out);
        return;
    }
    if (text.find(':') == std::string_view::npos) {
        if (const Governing * g = governing(text)) {
            if (const std::optional<std::string> words = loose_clock(text.substr(g->word.size() + 1), *g)) {
                // A bare hour costs more than a measure after it: "о 5 кг".
                const bool bare =
                    text.find('.') == std::string_view::npos && text.find(" год") == std::string_view::npos;
                out.push_back({std::string(g->word) + " " + *words, bare ? 150 : 105 + 5, CLOCK});
            }
        }
        return;
    }
    // Two clock times joined by a dash are a span of time: *від дев'ятої до сімнадцятої
    // тридцяти*.
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos || text.find(' ') != std::string_view::npos) {
            continue;
        }
        const Governing & genitive = GOVERNING[0];
        const std::optional<std::string> from = governed_clock(text.substr(0, at), genitive);
        const std::optional<std::string> to =
            from ? governed_clock(text.substr(at + dash.size()), genitive) : std::nullopt;
        if (to) {
            out.push_back({"від " + *from + " до " + *to, 105 + 5, CLOCK});
        }
        return;
    }
    if (const Governing * g = governing(text)) {
        if (const std::optional<std::string> words = governed_clock_phrase(text.substr(g->word.size() + 1), *g)) {
            out.push_back({std::string(g->word) + " " + *words, 105 + 5, CLOCK});
        }
        return;
    }
    if (text.find(' ') != std::string_view::npos) {
        if (const std::optional<std::string> words = zoned_clock(text)) {
            out.push_back({*words, 105 + 6, CLOCK});
        }
        // Hours and minutes before the hour noun are a duration, which names its units:
        // "1:30 год." одна година тридцять хвилин.
        for (const std::string_view noun : {" год.", " год"}) {
            const std::string_view clock = text.substr(0, text.size() - noun.size());
            if (common::ends_with(text, noun) && time::simple_weight(clock)) {
                if (const std::optional<std::string> words = time::clock_words(clock)) {
                    out.push_back({*words, 105 + 5, CLOCK});
                }
                break;
            }
        }
        return;
    }
    const std::optional<uint32_t> weight = time::simple_weight(text);
    const std::optional<std::string> words = weight ? time::clock_words(text) : std::nullopt;
    if (words) {
        out.push_back({*words, 105 + static_cast<int32_t>(*weight), CLOCK});
    }
}

std::string month_and_year(unsigned month, std::string_view year) {
    return std::string(MONTHS_NOMINATIVE[month - 1]) + " " + *ordinal::ordinal(year, ordinal::GENITIVE) + " року";
}

}  // namespace talvex_textnorm::lang::uk::families
