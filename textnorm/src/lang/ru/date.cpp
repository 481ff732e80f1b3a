#include "date.h"

#include "../common.h"
#include "chars.h"
#include "number.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ru::date {

namespace {

const std::pair<std::string_view, unsigned> MONTH_NAMES[] = {
    {"янв", 1},   {"янв.", 1},   {"января", 1},   {"фев", 2},   {"фев.", 2},   {"февраля", 2}, {"мар", 3},
    {"мар.", 3},  {"марта", 3},  {"апр", 4},      {"апр.", 4},  {"апреля", 4}, {"май", 5},     {"мая", 5},
    {"июнь", 6},  {"июня", 6},   {"июль", 7},     {"июля", 7},  {"авг", 8},    {"авг.", 8},    {"августа", 8},
    {"сент", 9},  {"сент.", 9},  {"сентября", 9}, {"окт", 10},  {"окт.", 10},  {"октября", 10}, {"нояб", 11},
    {"нояб.", 11}, {"ноября", 11}, {"дек", 12},    {"дек.", 12}, {"декабря", 12},
};

const std::string_view MONTHS_GENITIVE[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                            "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
const std::string_view MONTHS_NOMINATIVE[] = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                                              "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
const std::string_view MONTHS_PREPOSITIONAL[] = {"январе", "феврале", "марте",     "апреле",  "мае",    "июне",
                                                 "июле",   "августе", "сентябре", "октябре", "ноябре", "декабре"};

struct YearWord {
    std::string_view written;
    unsigned         form;
    std::string_view spoken;
};

const YearWord YEAR_WORDS[] = {
    {"год", 0, "год"},
    {"года", 4, "года"},
    {"году", 8, "году"},
    {"годом", 7, "годом"},
    {"г.", 4, "года"},
    {"г", 4, "года"},
    // "2015 г.в." a car's year, "1985 г.р." a person's.
    {"г.в.", 4, "года выпуска"},
    {"г. в.", 4, "года выпуска"},
    {"г.р.", 4, "года рождения"},
    {"г. р.", 4, "года рождения"},
};

const std::pair<std::string_view, std::string_view> ERAS[] = {
    {"до н.э.", "до нашей эры"}, {"до н. э.", "до нашей эры"}, {"н.э.", "нашей эры"},   {"н. э.", "нашей эры"},
    {"BC", "до нашей эры"},      {"B.C.", "до нашей эры"},     {"BCE", "до нашей эры"}, {"B.C.E.", "до нашей эры"},
    {"AD", "нашей эры"},         {"A.D.", "нашей эры"},        {"CE", "нашей эры"},     {"C.E.", "нашей эры"},
};

struct Parsed {
    std::string day, month, year;
    bool        iso = false;
};

// A preposition before a date: the ordinal form of the day it governs (none: no day may
// follow), the form and word of a year written with "г." alone, and the word of a span of
// years written with "гг.".
constexpr unsigned NO_DAY = 99;

struct Governing {
    std::string_view word;
    unsigned         day_form;
    unsigned         year_form;
    std::string_view year_word;
    std::string_view years_word;
};

const Governing GOVERNING[] = {
    {"с", 4, 4, "года", "годов"},      {"С", 4, 4, "года", "годов"},      {"со", 4, 4, "года", "годов"},
    {"Со", 4, 4, "года", "годов"},     {"до", 4, 4, "года", "годов"},     {"До", 4, 4, "года", "годов"},
    {"от", 4, 4, "года", "годов"},     {"От", 4, 4, "года", "годов"},     {"после", 4, 4, "года", "годов"},
    {"После", 4, 4, "года", "годов"},  {"около", 4, 4, "года", "годов"},  {"Около", 4, 4, "года", "годов"},
    {"из", 4, 4, "года", "годов"},     {"Из", 4, 4, "года", "годов"},     {"к", 6, 6, "году", "годам"},
    {"К", 6, 6, "году", "годам"},      {"ко", 6, 6, "году", "годам"},     {"Ко", 6, 6, "году", "годам"},
    {"на", 2, 0, "год", "годы"},       {"На", 2, 0, "год", "годы"},       {"по", 2, 0, "год", "годы"},
    {"в", NO_DAY, 8, "году", "годах"}, {"В", NO_DAY, 8, "году", "годах"},
};

// "по сравнению с 2023 г.": "с" there governs the instrumental, "с две тысячи двадцать третьим
// годом".
const Governing COMPARED_WITH = {"с", 7, 7, "годом", "годами"};

// The plural year words after a span of years and the ordinal form each year takes:
// "в 2010-2015 годах" is "в две тысячи десятом две тысячи пятнадцатом годах".
const std::pair<std::string_view, unsigned> YEARS_WORDS[] = {
    {"годы", 0}, {"годов", 4}, {"годам", 6}, {"годами", 7}, {"годах", 8},
};

const YearWord * year_word(std::string_view word) {
    for (const YearWord & w : YEAR_WORDS) {
        if (w.written == word) {
            return &w;
        }
    }
    return nullptr;
}

bool day_month(std::string_view day, std::string_view month, unsigned day_form, Parsed & parsed) {
    const std::optional<uint64_t> d = number_field(day), m = number_field(month);
    if (day_form == NO_DAY || !d || !m || *d < 1 || *d > 31 || *m < 1 || *m > 12) {
        return false;
    }
    parsed.day = number::ordinal(*d, day_form);
    parsed.month = MONTHS_GENITIVE[*m - 1];
    return true;
}

// The year of a date with its day and month is said with "года" when no year word follows:
// "05.12.2020" пятое декабря две тысячи двадцатого года.
constexpr std::string_view FULL_DATE_YEAR = "года";

// The year part of a digit date: a year and an optional year word.
bool year_part(std::string_view part, Parsed & parsed) {
    part = trim_white_space(part);
    std::string_view year = part;
    std::optional<std::string_view> word;
    const size_t space = part.find(' ');
    if (space != std::string_view::npos) {
        year = part.substr(0, space);
        word = part.substr(space + 1);
    } else {
        for (const YearWord & w : YEAR_WORDS) {
            if (common::ends_with(part, w.written)) {
                const std::string_view before = trim_white_space(part.substr(0, part.size() - w.written.size()));
                if (!before.empty()) {
                    year = before;
                    word = w.written;
                }
                break;
            }
        }
    }
    const std::optional<std::string> spoken = render_year(year, word ? word : FULL_DATE_YEAR);
    if (!spoken) {
        return false;
    }
    parsed.year = *spoken;
    return true;
}

// The date of `text`, after the preposition `governing` when there is one, else with its
// day in `plain_day_form`.
std::optional<Parsed> parse_date(std::string_view text, const Governing * governing, unsigned plain_day_form = 2) {
    const unsigned day_form = governing != nullptr ? governing->day_form : plain_day_form;
    Parsed parsed;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-' && common::all_ascii_digits(text.substr(0, 4)) &&
        common::all_ascii_digits(text.substr(5, 2)) && common::all_ascii_digits(text.substr(8, 2)) &&
        day_month(text.substr(8, 2), text.substr(5, 2), day_form, parsed)) {
        if (text[0] == '0') {
            return std::nullopt;
        }
        parsed.year = *render_year(text.substr(0, 4), FULL_DATE_YEAR);
        parsed.iso = true;
        return parsed;
    }
    for (char sep : {'.', '/', '-'}) {
        // The point of "г." after the year is no separator: "12.03.2025 г.".
        const std::string_view dated = common::ends_with(text, "г.") ? text.substr(0, text.size() - 1) : text;
        // Only three pieces, or two around a dot or a slash, are read: other texts are not split.
        const auto marks = std::count(dated.begin(), dated.end(), sep);
        if (marks != 2 && !((sep == '.' || sep == '/') && marks == 1)) {
            continue;
        }
        const std::vector<std::string_view> pieces = common::split(dated, sep);
        if (pieces.size() == 3) {
            Parsed p;
            if (day_month(pieces[0], pieces[1], day_form, p) && year_part(pieces[2], p)) {
                return p;
            }
        } else if (sep == '.' && pieces.size() == 2 && pieces[1].size() == 2) {
            Parsed p;
            if (day_month(pieces[0], pieces[1], day_form, p)) {
                return p;
            }
            // "24–26.12", a span of days, reads as "24–26 декабря".
            const std::optional<uint64_t> m = number_field(pieces[1]);
            if (m && *m >= 1 && *m <= 12 && pieces[0].find_first_of("-\xE2") != std::string_view::npos) {
                return parse_date(std::string(pieces[0]) + " " + std::string(MONTHS_GENITIVE[*m - 1]), governing,
                                  plain_day_form);
            }
        } else if (pieces.size() == 2 && (sep == '.' || (pieces[0].size() == 2 && day_form == 4)) &&
                   (common::starts_with(pieces[1], "19") || common::starts_with(pieces[1], "20"))) {
            // "12.2027", a month and a year as on a label (with a slash only after "до":
            // "годен до 08/2027"): "декабрь две тысячи двадцать
            // седьмого года", "до декабря ...", "в декабре ...". The month stands in the
            // year's words, which a preposition opens.
            const std::optional<uint64_t> m = number_field(pieces[0]);
            const std::optional<std::string> year = render_year(pieces[1], std::string_view("года"));
            const std::string_view * months = day_form == 2 ? MONTHS_NOMINATIVE
                                              : day_form == 4 ? MONTHS_GENITIVE
                                              : day_form == NO_DAY ? MONTHS_PREPOSITIONAL
                                                                   : nullptr;
            if (m && *m >= 1 && *m <= 12 && year && pieces[1].size() == 4 && months != nullptr) {
                Parsed p;
                p.year = std::string(months[*m - 1]) + " " + *year;
                return p;
            }
        }
    }
    {
        // The words between white space; only two to four are read, so a fifth ends the count.
        std::array<std::string_view, 4> pieces;
        size_t count = 0;
        size_t start = 0;
        for (size_t i = 0; i < text.size() && count <= 4;) {
            const size_t at = i;
            if (text::is_white_space(text::next_char(text, i))) {
                if (at > start) {
                    if (count < 4) {
                        pieces[count] = text.substr(start, at - start);
                    }
                    ++count;
                }
                start = i;
            }
        }
        if (start < text.size() && count <= 4) {
            if (count < 4) {
                pieces[count] = text.substr(start);
            }
            ++count;
        }
        if (count >= 2 && count <= 4) {
            // "1-10 марта" is a span of days, "с первого по десятое марта"; after "с" the
            // preposition is the span's own.
            const bool after_from = governing != nullptr && (governing->word == "с" || governing->word == "С" ||
                                                             governing->word == "со" || governing->word == "Со");
            const bool spans = governing == nullptr || after_from;
            std::optional<uint64_t> d = number_field(pieces[0]), from;
            for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
                const size_t at = pieces[0].find(dash);
                if (!d && spans && at != std::string_view::npos && at > 0 && at <= 2 &&
                    pieces[0].size() - at - dash.size() <= 2) {
                    from = number_field(pieces[0].substr(0, at));
                    d = from ? number_field(pieces[0].substr(at + dash.size())) : std::nullopt;
                }
            }
            unsigned month = 0;
            for (const auto & name : MONTH_NAMES) {
                if (name.first == pieces[1]) {
                    month = name.second;
                }
            }
            if (from && (!d || *from < 1 || *from >= *d)) {
                d.reset();
            }
            if (d && *d >= 1 && *d <= 31 && month != 0 && day_form != NO_DAY) {
                Parsed p;
                // "с первого по десятое": the last day of a span after "по" keeps its form.
                p.day = number::ordinal(*d, from && spans ? 2 : day_form);
                if (from) {
                    const std::string_view opening = after_from ? "" : *from == 2 ? "со " : "с ";
                    p.day = std::string(opening) + number::ordinal(*from, 4) + " по " + p.day;
                }
                p.month = MONTHS_GENITIVE[month - 1];
                if (count == 2) {
                    return p;
                }
                const std::string_view word = count == 4 ? pieces[3] : FULL_DATE_YEAR;
                if (const std::optional<std::string> year = render_year(pieces[2], word)) {
                    p.year = *year;
                    return p;
                }
            }
        }
    }
    for (const auto & era : ERAS) {
        if (!common::ends_with(text, era.first)) {
            continue;
        }
        std::string_view rest = trim_white_space(text.substr(0, text.size() - era.first.size()));
        bool year_word_removed = false;
        for (std::string_view g : {std::string_view("г."), std::string_view("г")}) {
            if (common::ends_with(rest, g)) {
                rest = trim_white_space(rest.substr(0, rest.size() - g.size()));
                year_word_removed = true;
                break;
            }
        }
        const std::optional<uint64_t> year = number_field(rest);
        // After a preposition only a year with "г." takes its case: "в 44 г. до н. э.".
        const bool ok = year && *year >= 1 && *year <= 9999 && (governing == nullptr || year_word_removed);
        if (!ok) {
            if (year_word_removed) {
                return std::nullopt;
            }
            continue;
        }
        parsed.year = governing != nullptr
                          ? number::ordinal(*year, governing->year_form) + " " + std::string(governing->year_word) +
                                " " + std::string(era.second)
                      : year_word_removed ? number::ordinal(*year, 4) + " года " + std::string(era.second)
                                          : number::cardinal(*year) + " " + std::string(era.second);
        return parsed;
    }
    // A span of years: "1941-1945 гг." reads "с тысяча девятьсот сорок первого по тысяча
    // девятьсот сорок пятый год", not as a range of two cardinals; after a preposition, or
    // before a plural year word, both years take the case it asks for.
    for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = text.find(dash);
        if (at != 4 || text.size() < at + dash.size() + 4) {
            continue;
        }
        const std::string_view first = text.substr(0, 4), second = text.substr(at + dash.size(), 4);
        const std::string_view word = trim_white_space(text.substr(at + dash.size() + 4));
        if (!valid_year(first, std::nullopt) || first.size() != 4 || !valid_year(second, std::nullopt) ||
            second.size() != 4) {
            continue;
        }
        const uint64_t from = std::stoull(std::string(first)), to = std::stoull(std::string(second));
        auto both = [&](unsigned form, std::string_view spoken) {
            return number::ordinal(from, form) + " — " + number::ordinal(to, form) + " " + std::string(spoken);
        };
        if (word == "гг." || word == "гг") {
            parsed.year = governing != nullptr ? both(governing->year_form, governing->years_word)
                                               : "с " + number::ordinal(from, 4) + " по " + number::ordinal(to, 0) +
                                                     " год";
            return parsed;
        }
        // "2010-2012 г.р." births over a span: both years in the genitive.
        if (word == "г.р." || word == "г. р." || word == "гг.р." || word == "гг. р.") {
            parsed.year = both(4, "годов рождения");
            return parsed;
        }
        for (const auto & [written, form] : YEARS_WORDS) {
            if (word == written) {
                parsed.year = both(form, written);
                return parsed;
            }
        }
    }
    const size_t space = text.find(' ');
    if (space != std::string_view::npos && space >= 1 && space <= 4 && text[0] != '0' &&
        common::all_ascii_digits(text.substr(0, space))) {
        const std::string_view word = text.substr(space + 1);
        const bool in_year = governing != nullptr && governing->year_word == "году";
        const bool told = space == 4 ? word == "г." || word == "г" || (word == "году" && in_year)
                                     : in_year && (word == "г." || word == "году");
        if (governing != nullptr && told) {
            // "в 2020 г." is "в две тысячи двадцатом году": the preposition, not the
            // abbreviation, tells the case, and "году" after "к" is a dative. A shorter
            // year needs "в" or "к" and "г." or "году": "до 100 г.", "в 100 г" are grams.
            parsed.year = number::ordinal(std::stoull(std::string(text.substr(0, space))), governing->year_form) +
                          " " + std::string(governing->year_word);
            return parsed;
        }
        if (const std::optional<std::string> year = space == 4 ? render_year(text.substr(0, 4), word) : std::nullopt) {
            parsed.year = *year;
            return parsed;
        }
    }
    return std::nullopt;
}

const Governing * governing(std::string_view text) {
    for (const Governing & g : GOVERNING) {
        if (text.size() > g.word.size() + 1 && common::starts_with(text, g.word) && text[g.word.size()] == ' ') {
            return &g;
        }
    }
    return nullptr;
}

// "с 1 по 10 января", "с 2001 по 2005 год": the first day or year of a span after "с"
// takes the genitive, the date after "по" or "до" the case that word governs.
std::optional<Parsed> parse_span(std::string_view text) {
    size_t digits = 0;
    while (digits < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[digits]))) {
        ++digits;
    }
    if (digits == 0 || digits >= text.size() || text[digits] != ' ') {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(digits + 1);
    const Governing * g = governing(rest);
    if (g == nullptr || (g->word != "по" && g->word != "до")) {
        return std::nullopt;
    }
    std::optional<Parsed> parsed = parse_date(rest.substr(g->word.size() + 1), g);
    if (!parsed || parsed->iso) {
        return std::nullopt;
    }
    const uint64_t first = std::stoull(std::string(text.substr(0, digits)));
    const std::string to = std::string(g->word) + " ";
    if (!parsed->day.empty() && first >= 1 && first <= 31 && digits <= 2) {
        parsed->day = number::ordinal(first, 4) + " " + to + parsed->day;
        return parsed;
    }
    if (parsed->day.empty() && parsed->month.empty() && valid_year(text.substr(0, digits), std::nullopt) &&
        digits == 4) {
        parsed->year = number::ordinal(first, 4) + " " + to + parsed->year;
        return parsed;
    }
    return std::nullopt;
}

// A date after a preposition is one span: its day (or a year with "г.") takes the case
// the preposition governs, "с первого января", "в две тысячи двадцатом году".
std::optional<Parsed> parse(std::string_view text, unsigned plain_day_form = 2, bool compared = false) {
    const Governing * g = governing(text);
    if (compared && g != nullptr && g->word == COMPARED_WITH.word) {
        g = &COMPARED_WITH;
    }
    if (g != nullptr) {
        std::optional<Parsed> parsed = parse_date(text.substr(g->word.size() + 1), g);
        if (!parsed && (g->word == "с" || g->word == "С" || g->word == "со" || g->word == "Со" || g->word == "от" ||
                        g->word == "От")) {
            parsed = parse_span(text.substr(g->word.size() + 1));
        }
        if (parsed) {
            std::string & first = parsed->day.empty() ? parsed->year : parsed->day;
            // "с 2 мая" со второго мая, "к 2 мая" ко второму мая.
            const bool voiced = (g->word == "с" || g->word == "С" || g->word == "к" || g->word == "К") &&
                                common::starts_with(first, "втор");
            first = std::string(g->word) + (voiced ? "о " : " ") + first;
        }
        return parsed;
    }
    return parse_date(text, nullptr, plain_day_form);
}

}  // namespace

size_t preposition_lead(std::string_view text) {
    const Governing * g = governing(text);
    return g != nullptr ? g->word.size() + 1 : 0;
}

bool valid_year(std::string_view year, std::optional<std::string_view> word) {
    const bool digits = common::all_ascii_digits(year) &&
                        ((year.size() == 4 && year[0] != '0') || year.size() == 2);
    return digits && (!word || year_word(*word) != nullptr);
}

std::optional<std::string> render_year(std::string_view year, std::optional<std::string_view> word) {
    if (!valid_year(year, word)) {
        return std::nullopt;
    }
    const YearWord * w = word ? year_word(*word) : nullptr;
    const unsigned form = w != nullptr ? w->form : 4;
    std::string out;
    if (year.size() == 2 && year[0] == '0') {
        out = "ноль " + number::ordinal(static_cast<uint64_t>(year[1] - '0'), form);
    } else {
        out = number::ordinal(std::stoull(std::string(year)), form);
    }
    if (w != nullptr) {
        out += " " + std::string(w->spoken);
    }
    return out;
}

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (const std::optional<Parsed> parsed = parse(text)) {
        out.push_back({"", end, parsed->iso ? 1080000 : 1090000, parsed->iso ? 1 : 0});
    }
}

namespace {

void materialize_day(std::string_view text, unsigned plain_day_form, lattice::Candidate & candidate,
                     bool compared = false) {
    const std::optional<Parsed> parsed = parse(text, plain_day_form, compared);
    if (!parsed) {
        return;
    }
    std::string tag = "date { ";
    auto field = [&tag](std::string_view name, const std::string & words) {
        if (!words.empty()) {
            tag.append(name).append(": \"").append(words).append("\" ");
        }
    };
    if (parsed->iso) {
        field("year", parsed->year);
        field("month", parsed->month);
        field("day", parsed->day);
    } else {
        field("day", parsed->day);
        field("month", parsed->month);
        field("year", parsed->year);
        tag.append("preserve_order: true");
    }
    tag.append(" }");
    candidate.text = std::move(tag);
}

}  // namespace

void materialize(std::string_view text, lattice::Candidate & candidate) {
    materialize_day(text, 2, candidate);
}

void materialize_genitive(std::string_view text, lattice::Candidate & candidate) {
    materialize_day(text, 4, candidate);
}

void materialize_compared(std::string_view text, lattice::Candidate & candidate) {
    materialize_day(text, 2, candidate, true);
}

bool month_genitive(std::u32string_view word) {
    const std::string bytes = text::encode_utf8(word);
    return std::find(std::begin(MONTHS_GENITIVE), std::end(MONTHS_GENITIVE), bytes) != std::end(MONTHS_GENITIVE);
}

std::string month_and_year(unsigned month, std::string_view year) {
    return std::string(MONTHS_NOMINATIVE[month - 1]) + " " + number::ordinal(std::stoull(std::string(year)), 4) +
           " года";
}

}  // namespace talvex_textnorm::lang::ru::date
