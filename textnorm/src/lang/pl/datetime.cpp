// Kinds 2 and 3: dates, years, decades and eras; clock times and their ranges.

#include "datetime.h"

#include "branches.h"
#include "number_names.h"
#include "quantities.h"
#include "strings.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::pl {

namespace {

constexpr std::array<std::string_view, 12> MONTHS = {
    "stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca", "sierpnia", "września", "października",
    "listopada", "grudnia",
};

// The months abbreviated with their point, in the order of MONTHS.
constexpr std::array<std::string_view, 12> MONTH_ABBREVIATIONS = {
    "sty.", "lut.", "mar.", "kwi.", "maj", "cze.", "lip.", "sie.", "wrz.", "paź.", "lis.", "gru.",
};

// Words that may follow a number in a date, besides the month names.
constexpr std::array<std::string_view, 22> DATE_WORDS = {
    "s",  "lata 90.", "lata 90-te", "lata 90", "lata 1990.", "lata 1990-te", "lata 1990", "p.n.e.",
    "p.n.e", "r", "r.", "roku", "BC", "BCE", "B.C.", "B.C.E.", "n.e.", "n.e", "AD", "A.D.", "CE", "C.E.",
};

struct Fixed {
    std::string_view text;
    std::string_view reading;
};

constexpr std::array<Fixed, 10> DECADES = {{
    {"lata 90.", "lata dziewięćdziesiąte"},
    {"lata 90-te", "lata dziewięćdziesiąte"},
    {"lata 90", "lata dziewięćdziesiąte"},
    {"lata 1990.", "lata tysiąc dziewięćset dziewięćdziesiąte"},
    {"lata 1990-te", "lata tysiąc dziewięćset dziewięćdziesiąte"},
    {"lata 1990", "lata tysiąc dziewięćset dziewięćdziesiąte"},
    {"2020s", "lata dwudzieste"},
    {"1990s", "lata dziewięćdziesiąte"},
    {"1980s", "lata osiemdziesiąte"},
    {"2010s", "lata dwutysięczne dziesiąte"},
}};

constexpr std::array<Fixed, 12> ERAS = {{
    {"p.n.e.", "przed naszą erą"},
    {"p.n.e", "przed naszą erą"},
    {"BC", "przed naszą erą"},
    {"BCE", "przed naszą erą"},
    {"B.C.", "przed naszą erą"},
    {"B.C.E.", "przed naszą erą"},
    {"n.e.", "naszej ery"},
    {"n.e", "naszej ery"},
    {"AD", "naszej ery"},
    {"CE", "naszej ery"},
    {"A.D.", "naszej ery"},
    {"C.E.", "naszej ery"},
}};

constexpr std::array<std::string_view, 3> DASHES = {"-", "\xE2\x80\x93", "\xE2\x80\x94"};

struct Meridiem {
    std::string_view marker;
    std::string_view words;
};

constexpr std::array<Meridiem, 8> MERIDIEMS = {{
    {" AM", " rano"},
    {" am", " rano"},
    {" A.M.", " rano"},
    {" a.m.", " rano"},
    {" PM", " po południu"},
    {" pm", " po południu"},
    {" P.M.", " po południu"},
    {" p.m.", " po południu"},
}};

constexpr std::array<std::string_view, 10> ZONES = {"UTC", "GMT", "CET", "CEST", "EET",
                                                    "EEST", "PST", "PDT", "EST", "EDT"};

// The longest date, "31. października 2025 roku", has 27 bytes; an era after a grouped
// number ("999 999 999 999 p.n.e." with U+00A0) has 25.
constexpr size_t MAX_DATE_BYTES = 27;
// A clock time "HH:MM:SS" has at most 8 bytes; after it at most " A.M." and a zone with
// its offset (" CEST\xE2\x88\x9212") follow: 23 bytes. A range puts at most 8 bytes, a
// blank, a dash of 3 bytes and a blank before one.
constexpr size_t MAX_CLOCK_BYTES = 8;
constexpr size_t MAX_TIME_BYTES = MAX_CLOCK_BYTES + 1 + 3 + 1 + 23;

// The genitive name of a month of one or two digits.
std::optional<std::string_view> month(std::string_view text) {
    if (text.size() > 2 || !common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    const unsigned m = digits_value(text);
    if (m < 1 || m > 12) {
        return std::nullopt;
    }
    return MONTHS[m - 1];
}

constexpr std::array<std::string_view, 12> MONTHS_NOMINATIVE = {
    "styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec", "lipiec", "sierpień", "wrzesień", "październik",
    "listopad", "grudzień",
};
constexpr std::array<std::string_view, 12> MONTHS_LOCATIVE = {
    "styczniu", "lutym", "marcu", "kwietniu", "maju", "czerwcu", "lipcu", "sierpniu", "wrześniu", "październiku",
    "listopadzie", "grudniu",
};
constexpr std::array<std::string_view, 12> MONTHS_INSTRUMENTAL = {
    "styczniem", "lutym", "marcem", "kwietniem", "majem", "czerwcem", "lipcem", "sierpniem", "wrześniem",
    "październikiem", "listopadem", "grudniem",
};

// The genitive month that `word` names, written out or abbreviated, or empty.
std::string_view month_named(std::string_view word) {
    for (size_t i = 0; i < MONTHS.size(); ++i) {
        if (word == MONTHS[i] || word == MONTH_ABBREVIATIONS[i]) {
            return MONTHS[i];
        }
    }
    return {};
}

// "lat 80.", "w latach 80-tych": the word for years and a decade in digits, read as the
// plural ordinal in the case of the word (lata osiemdziesiąte, lat osiemdziesiątych).
struct DecadeWord {
    std::string_view word, ending;
};

constexpr std::array<DecadeWord, 8> DECADE_WORDS = {{
    {"lata", "e"},
    {"lat", "ych"},
    {"latach", "ych"},
    {"latami", "ymi"},
    {"Lata", "e"},
    {"Lat", "ych"},
    {"Latach", "ych"},
    {"Latami", "ymi"},
}};

constexpr std::array<std::string_view, 8> DECADE_MARKS = {"", ".", "-te", "-tych", "-ych", "-tymi", "-ymi", "-e"};

// Whether `word` may still grow into a decade after its word for years.
bool decade_fits(std::string_view word) {
    for (const DecadeWord & d : DECADE_WORDS) {
        const std::string head = std::string(d.word) + " ";
        if (common::starts_with(head, word)) {
            return true;
        }
        if (!common::starts_with(word, head)) {
            continue;
        }
        const std::string_view rest = word.substr(head.size());
        size_t digits = 0;
        while (digits < rest.size() && common::is_ascii_digit(static_cast<unsigned char>(rest[digits]))) {
            ++digits;
        }
        if (digits > 4) {
            continue;
        }
        const std::string_view mark = rest.substr(digits);
        if (std::any_of(DECADE_MARKS.begin(), DECADE_MARKS.end(),
                        [&](std::string_view m) { return common::starts_with(m, mark); })) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> decade(std::string_view b) {
    for (const DecadeWord & d : DECADE_WORDS) {
        if (!common::starts_with(b, d.word) || b.substr(d.word.size(), 1) != " ") {
            continue;
        }
        const std::string_view rest = b.substr(d.word.size() + 1);
        size_t digits = 0;
        while (digits < rest.size() && common::is_ascii_digit(static_cast<unsigned char>(rest[digits]))) {
            ++digits;
        }
        const std::string_view number = rest.substr(0, digits), mark = rest.substr(digits);
        if (std::find(DECADE_MARKS.begin(), DECADE_MARKS.end(), mark) == DECADE_MARKS.end() ||
            !(digits == 2 || digits == 4) || number[0] == '0' || number.back() != '0') {
            return std::nullopt;
        }
        const unsigned value = digits_value(number);
        if (digits == 4 && (value < 1800 || value >= 2000 || value % 100 == 0)) {
            return std::nullopt;
        }
        std::optional<std::string> ordinal = number_names::ordinal(number, false, false);
        if (!ordinal || !common::ends_with(*ordinal, "y")) {
            return std::nullopt;
        }
        ordinal->pop_back();
        return std::string(d.word) + " " + *ordinal + std::string(d.ending);
    }
    return std::nullopt;
}

// Whether a word of a date can still grow into one of the date words, or holds a month
// name followed by a space.
bool date_word_fits(std::string_view word) {
    if (decade_fits(word)) {
        return true;
    }
    const bool fits_word = std::any_of(DATE_WORDS.begin(), DATE_WORDS.end(),
                                       [&](std::string_view entry) { return common::starts_with(entry, word); });
    const auto fits_month = [&](std::string_view m) {
        return common::starts_with(m, word) ||
               (word.size() > m.size() && common::starts_with(word, m) && word[m.size()] == ' ');
    };
    return fits_word || std::any_of(MONTHS.begin(), MONTHS.end(), fits_month) ||
           std::any_of(MONTH_ABBREVIATIONS.begin(), MONTH_ABBREVIATIONS.end(), fits_month);
}

std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.append(part);
    }
    return out;
}

// The marks after a year that its reading already says ("roku").
constexpr std::array<std::string_view, 3> YEAR_MARKS = {" r.", " r", " roku"};

// A year without the mark after it: "2025 r." reads "roku" once.
std::string_view without_year_mark(std::string_view text) {
    for (std::string_view mark : YEAR_MARKS) {
        if (common::ends_with(text, mark)) {
            return text.substr(0, text.size() - mark.size());
        }
    }
    return text;
}

// Whether only blanks follow `end`.
bool ends_text(std::u32string_view chars, size_t end) {
    while (end < chars.size() && text::is_py_space(chars[end])) {
        ++end;
    }
    return end == chars.size();
}

// Whether a span of two years of this or the last century at `pos`, the second the later, ends
// its clause after a word ("studia 2019–2023."), perhaps after a blank: a span of years, not a
// range of counts before their noun; alone it stays a range.
bool year_span_ends_clause(std::u32string_view chars, size_t pos) {
    const auto year_at = [&](size_t at) -> std::optional<unsigned> {
        if (at + 4 > chars.size() || !std::all_of(chars.begin() + at, chars.begin() + at + 4, common::is_ascii_digit)) {
            return std::nullopt;
        }
        const unsigned year = digits_value(text::encode_utf8(chars.substr(at, 4)));
        return year >= 1900 && year <= 2099 ? std::optional<unsigned>(year) : std::nullopt;
    };
    const std::optional<unsigned> first = year_at(pos);
    const std::optional<unsigned> second =
        first && text::among(U"-\u2013", common::char_at(chars, pos + 4)) ? year_at(pos + 5) : std::nullopt;
    // The marks stand apart from the words by now ("2019–2023 .").
    const size_t end = common::char_at(chars, pos + 9) == ' ' ? pos + 10 : pos + 9;
    return pos > 0 && second && *second > *first && !common::is_ascii_digit(common::char_at(chars, pos + 9)) &&
           common::clause_ends(chars, end);
}

// Prepositions before a year that take the locative: "w 1999 roku" reads "w ... dziewiątym roku".
constexpr std::array<std::u32string_view, 8> LOCATIVE_PREPOSITIONS = {
    U"w", U"W", U"we", U"We", U"po", U"Po", U"przy", U"Przy",
};

// `locative`: the year of a year with its mark follows a preposition of the locative.
// `day_month`: "14.06" may be a day and a month, not a clock time ("o 12.10"); `after_day_word`:
// "4.03" and "1.6" after a weekday or a dating word ("mija 1.6") are one too.
// `month_case`: the case of the month of a month and a year ("do 12.2027" 'g', "w 12.2027"
// 'l', "przed 12.2027" 'i', else 'n').
// `from`: a span of years reads from the genitive of one to that of the other, after this
// word ("od " after "w latach", none after "od" itself); without it they stay in the nominative.
std::vector<std::string> date_readings(std::string_view b, bool locative, bool day_month, bool after_day_word,
                                       char month_case, std::optional<std::string_view> from) {
    std::vector<std::string> out;
    // "12.2027": a month and a year of this or the last century, as on a label, "grudzień
    // dwa tysiące dwudziestego siódmego roku", "do grudnia ..."; with a slash only two digits
    // of a month in the genitive ("ważny do 08/2027").
    const size_t slash = month_case == 'g' ? b.find('/') : std::string_view::npos;
    if (const size_t dot = slash == 2 ? slash : b.find('.'); dot >= 1 && dot <= 2 && b.size() == dot + 5) {
        const std::optional<std::string_view> m = month(b.substr(0, dot));
        const std::string_view y = b.substr(dot + 1);
        const bool recent = common::starts_with(y, "19") || common::starts_with(y, "20");
        if (const std::optional<std::string> year = m && recent ? datetime::year(y) : std::nullopt) {
            const size_t i = digits_value(b.substr(0, dot)) - 1;
            const std::string_view name = month_case == 'g'   ? *m
                                          : month_case == 'l' ? MONTHS_LOCATIVE[i]
                                          : month_case == 'i' ? MONTHS_INSTRUMENTAL[i]
                                                              : MONTHS_NOMINATIVE[i];
            out.push_back(join({name, *year}));
        }
    }
    for (const Fixed & decade : DECADES) {
        if (b == decade.text) {
            out.emplace_back(decade.reading);
        }
    }
    if (out.empty()) {
        if (std::optional<std::string> words = decade(b)) {
            out.push_back(std::move(*words));
        }
    }
    // "14.06": two digits of a day and two of a month are a date (a decimal has a comma).
    if (day_month && ((b.size() == 5 && b[2] == '.') || (after_day_word && datetime::day_and_month(b)))) {
        const size_t point = b.find('.');
        const std::optional<std::string> d = datetime::day(b.substr(0, point));
        const std::optional<std::string_view> m = d ? month(b.substr(point + 1)) : std::nullopt;
        if (m) {
            out.push_back(join({*d, *m}));
        }
    }
    for (char separator : {'.', '/'}) {
        const size_t first = b.find(separator);
        if (first == std::string_view::npos) {
            continue;
        }
        const std::string_view rest = b.substr(first + 1);
        const size_t second = rest.find(separator);
        if (second == std::string_view::npos) {
            continue;
        }
        const std::optional<std::string> d = datetime::day(b.substr(0, first));
        const std::optional<std::string_view> m = month(rest.substr(0, second));
        const std::optional<std::string> y = datetime::year(without_year_mark(rest.substr(second + 1)));
        if (d && m && y) {
            out.push_back(join({*d, *m, *y}));
        }
        // "14.11." a day and a month with their points and no year.
        if (d && m && separator == '.' && rest.size() == second + 1) {
            out.push_back(join({*d, *m}));
        }
    }
    if (const size_t space = b.find(' '); space != std::string_view::npos) {
        std::string_view d_text = b.substr(0, space);
        if (common::ends_with(d_text, ".")) {
            d_text.remove_suffix(1);
        }
        const std::string_view after = b.substr(space + 1);
        const size_t next = after.find(' ');
        const std::string_view word = after.substr(0, next);
        std::optional<std::string> d = datetime::day(d_text);
        for (std::string_view dash : DASHES) {
            // "1-10 marca": a span of days, "od pierwszego do dziesiątego marca".
            const size_t at = d_text.find(dash);
            if (!d && at != std::string_view::npos) {
                const std::optional<std::string> from = datetime::day(d_text.substr(0, at));
                const std::optional<std::string> to = from ? datetime::day(d_text.substr(at + dash.size())) : std::nullopt;
                if (to && digits_value(d_text.substr(0, at)) < digits_value(d_text.substr(at + dash.size()))) {
                    d = "od " + *from + " do " + *to;
                }
            }
        }
        const std::string_view month_word = month_named(word);
        if (!month_word.empty() && d) {
            if (next == std::string_view::npos) {
                out.push_back(join({*d, month_word}));
            } else {
                std::string_view year_text = after.substr(next + 1);
                bool marked = true;
                if (const size_t inner = year_text.find(' '); inner != std::string_view::npos) {
                    const std::string_view mark = year_text.substr(inner + 1);
                    marked = mark == "r" || mark == "r." || mark == "roku";
                    year_text = year_text.substr(0, inner);
                }
                if (marked) {
                    if (const std::optional<std::string> y = datetime::year(year_text)) {
                        out.push_back(join({*d, month_word, *y}));
                    }
                }
            }
        }
    }
    for (std::string_view mark : YEAR_MARKS) {
        if (common::ends_with(b, mark)) {
            // Before its mark a year may be short: "w 44 r." w czterdziestym czwartym roku.
            const std::string_view number = b.substr(0, b.size() - mark.size());
            const std::optional<std::string> ordinal =
                number.size() < 4 && !number.empty() && number[0] != '0' && common::only_ascii_digits(number)
                    ? number_names::ordinal(number, false, true)
                    : std::nullopt;
            // "przed 1989 r." przed ... dziewiątym rokiem: the instrumental ends as the locative.
            const bool instrumental = month_case == 'i' && mark != " roku";
            if (const std::optional<std::string> y = ordinal ? *ordinal + " roku" : datetime::year(number)) {
                std::string words = locative || instrumental ? number_names::locative(*y) : *y;
                if (instrumental && common::ends_with(words, " roku")) {
                    words.replace(words.size() - 4, 4, "rokiem");
                }
                out.push_back(std::move(words));
            }
        }
    }
    for (std::string_view dash : DASHES) {
        const size_t at = b.find(dash);
        if (at == std::string_view::npos || at != 4 || b.size() != 8 + dash.size()) {
            continue;
        }
        const std::string_view first = b.substr(0, 4), second = b.substr(at + dash.size());
        const bool rising = first >= "1000" && second <= "2099" && first < second;
        if (from && rising && common::only_ascii_digits(first) && common::only_ascii_digits(second)) {
            const auto l = number_names::ordinal(first, number_names::OrdinalForm::GENITIVE);
            const auto r = number_names::ordinal(second, number_names::OrdinalForm::GENITIVE);
            if (l && r) {
                out.push_back(std::string(*from) + *l + " do " + *r);
                continue;
            }
        }
        const std::optional<std::string> l = numeric::grouped(first, false, false, true);
        const std::optional<std::string> r = numeric::grouped(second, false, false, true);
        if (l && r) {
            out.push_back(*l + " do " + *r);
        }
    }
    for (const Fixed & era : ERAS) {
        if (!common::ends_with(b, era.text)) {
            continue;
        }
        std::string_view number = b.substr(0, b.size() - era.text.size());
        if (common::ends_with(number, " ")) {
            number.remove_suffix(1);
        }
        if (const std::optional<std::string> n = numeric::grouped(number, false, false, true)) {
            out.push_back(*n + " " + std::string(era.reading));
        }
    }
    return out;
}

// The tag text of an ISO date, or nothing.
std::optional<std::string> iso_date(std::string_view b) {
    const size_t first = b.find('-');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = b.substr(first + 1);
    const size_t second = rest.find('-');
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> y = datetime::year(b.substr(0, first));
    const std::optional<std::string_view> m = month(rest.substr(0, second));
    const std::optional<std::string> d = datetime::day(rest.substr(second + 1));
    if (!y || !m || !d) {
        return std::nullopt;
    }
    std::string out = "date { ";
    common::field(out, "year", *y);
    out.push_back(' ');
    common::field(out, "month", *m);
    out.push_back(' ');
    common::field(out, "day", *d);
    out.append(" }");
    return out;
}

// Two digits of minutes or seconds.
std::optional<std::string> two_digits(std::string_view text) {
    if (text.size() != 2 || !common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    if (text[0] == '0') {
        return "zero " + *number_names::cardinal(text.substr(1), false, false);
    }
    return number_names::cardinal(text, false, false);
}

bool is_time_char(char32_t c) {
    return common::is_ascii_digit(c) || text::among(U" :.-+\u2212\u2013\u2014AMPamUTCGESD", c) || c == 'p';
}

bool is_range_dash(char32_t c) {
    return c == '-' || c == 0x2013 || c == 0x2014;
}

// `genitive`: the hour of the first time follows a word that governs the genitive.
std::vector<std::string> time_readings(std::string_view b, bool genitive) {
    std::vector<std::string> out = datetime::time_single(b, genitive);
    // The left side of a range is a clock time and at most one blank.
    for (size_t i = 0; i < b.size() && i <= MAX_CLOCK_BYTES + 1;) {
        const size_t at = i;
        const char32_t c = text::next_char(b, i);
        if (!is_range_dash(c)) {
            continue;
        }
        std::string_view left = b.substr(0, at);
        std::string_view right = b.substr(i);
        if (common::ends_with(left, " ")) {
            left.remove_suffix(1);
        }
        if (common::starts_with(right, " ")) {
            right.remove_prefix(1);
        }
        // Without a preposition before it the range opens with "od": "od ósmej do szesnastej".
        const std::optional<std::string> l = datetime::time_core(left, true);
        if (!l) {
            continue;
        }
        const std::string from = genitive ? "" : "od ";
        const std::vector<std::string> r = datetime::time_single(right, true);
        if (left == "00:00" && !genitive) {
            for (const std::string & words : r) {
                out.push_back("od północy do " + words);
            }
        }
        for (const std::string & words : r) {
            out.push_back(from + *l + " do " + words);
        }
    }
    return out;
}

// Words before a clock time that put its hour in the genitive; after "o" and "po" the
// locative has the same feminine form: "o siódmej", "od dziewiątej", "ok. 19:30" około
// dziewiętnastej trzydzieści, "(powt. z 14:30)" z czternastej trzydzieści.
constexpr std::array<std::u32string_view, 14> HOUR_PREPOSITIONS = {
    U"o", U"O", U"po", U"Po", U"od", U"Od", U"do", U"Do", U"około", U"Około", U"ok.", U"Ok.", U"z", U"Z",
};
constexpr std::array<std::u32string_view, 3> HOUR_WORDS = {U"godz.", U"godz", U"godzinach"};
constexpr std::array<std::u32string_view, 2> AT_WORDS = {U"o", U"O"};
// A verb of running before a time, with one of RACE_BOUNDS between them or none: the time is
// a race time, whose hours and minutes or minutes and seconds the figures alone do not tell
// apart ("przebiegł poniżej 1:50").
constexpr std::array<std::u32string_view, 8> RACE_VERBS = {
    U"przebiegł", U"Przebiegł", U"przebiegła", U"Przebiegła", U"pobiegł", U"Pobiegł", U"pobiegła", U"Pobiegła",
};
constexpr std::array<std::u32string_view, 4> RACE_BOUNDS = {U"poniżej", U"powyżej", U"w", U"około"};

struct TimeContext {
    bool genitive = false;
    bool dotted = false;  // "14.30" is a clock time here
    // "do 14.30" after a preposition of the hour, where "do 10.12" may be a day and a month
    bool dotted_past_twelve = false;
    bool at = false;  // after "o": "o 7 rano" is an hour
    bool hour_word = false;  // after "godz.": "do godz. 18" is an hour
    bool race = false;  // after a verb of running
    bool accusative = false;  // after "na": "na 10.30" is an hour
};

// The start of a clock time ("19:30", "19.30") that a comma or one of the words of a list joins
// to `pos` ("o 19:30 i 20.15", "o 18.00, 20.15"); npos when none does.
size_t joined_clock_start(std::u32string_view chars, size_t pos) {
    static constexpr std::array<std::u32string_view, 4> JOINTS = {U"i", U"lub", U"albo", U"oraz"};
    size_t end = std::u32string_view::npos;
    if (const size_t word = word_before(chars, pos, JOINTS);
        word != std::u32string_view::npos && word > 0 && is_space(chars[word - 1])) {
        end = word - 1;
    } else if (pos >= 2 && is_space(chars[pos - 1]) && chars[pos - 2] == ',') {
        // the comma, perhaps set apart from the time before it
        end = pos >= 3 && is_space(chars[pos - 3]) ? pos - 3 : pos - 2;
    }
    if (end == std::u32string_view::npos || end < 4 || !common::is_ascii_digit(chars[end - 1]) ||
        !common::is_ascii_digit(chars[end - 2]) || !text::among(U":.", chars[end - 3])) {
        return std::u32string_view::npos;
    }
    size_t start = end - 3;
    while (start > 0 && end - 3 - start < 2 && common::is_ascii_digit(chars[start - 1])) {
        --start;
    }
    const bool hour = start < end - 3 && (start == 0 || !is_alnum(chars[start - 1]));
    return hour ? start : std::u32string_view::npos;
}

// The words before the first of a few clock times that a list joins to the one at `pos`, as
// time_context reads them; `pos` when no such list stands before it.
size_t listed_clocks_start(std::u32string_view chars, size_t pos) {
    constexpr size_t MAX_LISTED = 4;
    size_t first = pos;
    for (size_t k = 0; k < MAX_LISTED; ++k) {
        const size_t before = joined_clock_start(chars, first);
        if (before == std::u32string_view::npos) {
            break;
        }
        first = before;
    }
    return first;
}

// What the words before a clock time at `pos` say: "o 7:45", "o godz. 14.30", "godz. 9.00"; a
// time in a list after such words, "o 19:30 i 20.15", takes them too.
TimeContext time_context(std::u32string_view chars, size_t pos) {
    pos = listed_clocks_start(chars, pos);
    TimeContext context;
    size_t before = pos;
    if (const size_t hour_word = word_before(chars, pos, HOUR_WORDS); hour_word != std::u32string_view::npos) {
        context.dotted = true;
        context.hour_word = true;
        before = hour_word;
    }
    // «w godzinach 8 do 16»: the hour after "do" that ends such a span.
    if (const size_t to = context.hour_word ? std::u32string_view::npos : word_before(chars, pos, std::array{U"do"});
        to != std::u32string_view::npos && to >= 2 && is_space(chars[to - 1]) &&
        common::is_ascii_digit(chars[to - 2])) {
        size_t from = to - 2;
        while (from > 0 && to - from < 3 && common::is_ascii_digit(chars[from - 1])) {
            --from;
        }
        if (word_before(chars, from, HOUR_WORDS) != std::u32string_view::npos) {
            context.dotted = true;
            context.hour_word = true;
        }
    }
    context.genitive = word_before(chars, before, HOUR_PREPOSITIONS) != std::u32string_view::npos;
    context.at = word_before(chars, before, AT_WORDS) != std::u32string_view::npos;
    context.dotted = context.dotted || context.at;
    context.dotted_past_twelve = context.genitive;
    // «przed 18:00» przed osiemnastą: the instrumental has the accusative's form.
    context.accusative = !context.hour_word && word_before(chars, pos, std::array{U"na", U"Na", U"przed", U"Przed"}) !=
                                                   std::u32string_view::npos;
    // «między 8:00 a 12:00» między ósmą a dwunastą: both hours in the instrumental, which
    // has the accusative's form.
    context.accusative = context.accusative || common::between_clocks(chars, pos, U"między", U"a");
    const size_t bound = word_before(chars, pos, RACE_BOUNDS);
    context.race =
        word_before(chars, bound == std::u32string_view::npos ? pos : bound, RACE_VERBS) != std::u32string_view::npos;
    return context;
}

// Whether a part of the day follows a bare number after "o", which is then an hour ("o 8
// rano"); "wzrosła o 5." is an amount.
bool hour_follows(std::u32string_view chars, size_t end) {
    for (std::u32string_view part : {std::u32string_view(U" rano"), std::u32string_view(U" wieczorem"),
                                     std::u32string_view(U" w nocy"), std::u32string_view(U" po południu")}) {
        if (chars.substr(end, part.size()) == part &&
            (end + part.size() == chars.size() || !is_alnum(chars[end + part.size()]))) {
            return true;
        }
    }
    return false;
}

// The words of the clock time "H:MM" in `context`; after "o" a full hour goes without its
// minutes: "o 10:00" o dziesiątej.
std::optional<std::string> clock_words(std::string_view clock, const TimeContext & context) {
    // «do 24:00» closes a day.
    std::optional<std::string> words = clock == "24:00"
                                           ? number_names::ordinal("24", true, context.genitive).value() + " zero zero"
                                           : datetime::time_core(clock, context.genitive);
    if (words && context.at && common::ends_with(clock, ":00") && digits_value(clock.substr(0, clock.size() - 3)) > 0) {
        words->resize(words->size() - std::string_view(" zero zero").size());
    }
    return words;
}

// Two full hours joined by a dash after "godz.": "8–16" od ósmej do szesnastej.
std::optional<std::string> hour_span(std::string_view b) {
    for (size_t at = 1; at <= 2 && at < b.size(); ++at) {
        const size_t dash = b[at] == '-' ? 1 : b.substr(at, 3) == "\xE2\x80\x93" ? 3 : 0;
        const std::string_view from = b.substr(0, at);
        const std::string_view to = dash == 0 ? std::string_view() : b.substr(at + dash);
        if (to.empty() || to.size() > 2 || !common::only_ascii_digits(from) || !common::only_ascii_digits(to) ||
            from[0] == '0' || to[0] == '0' || digits_value(from) >= digits_value(to) || digits_value(to) > 24) {
            continue;
        }
        const std::optional<std::string> first = number_names::ordinal(from, true, true);
        const std::optional<std::string> last = number_names::ordinal(to, true, true);
        if (first && last) {
            return "od " + *first + " do " + *last;
        }
    }
    return std::nullopt;
}

// The clock time "H:MM" in the accusative, after "na": "na 10:30" na dziesiątą trzydzieści, "na 8:00" na ósmą.
std::optional<std::string> accusative_clock(std::string_view clock) {
    const size_t colon = clock.find(':');
    const std::string_view hours = clock.substr(0, colon);
    if (colon == std::string_view::npos || hours.empty() || hours.size() > 2 || !common::only_ascii_digits(hours) ||
        digits_value(hours) == 0 || digits_value(hours) > 23) {
        return std::nullopt;
    }
    const std::string_view minutes = clock.substr(colon + 1);
    const std::optional<std::string> hour =
        number_names::ordinal(std::to_string(digits_value(hours)), number_names::OrdinalForm::FEMININE_ACCUSATIVE);
    const std::optional<std::string> m = minutes == "00" ? std::optional<std::string>("") : two_digits(minutes);
    if (!hour || !m) {
        return std::nullopt;
    }
    return m->empty() ? *hour : *hour + " " + *m;
}

// "H.MM" as a clock time "H:MM", or nothing.
std::optional<std::string> dotted_time(std::string_view b) {
    const size_t dot = b.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot > 2 || b.size() != dot + 3) {
        return std::nullopt;
    }
    const std::string_view hours = b.substr(0, dot);
    const std::string_view minutes = b.substr(dot + 1);
    if (!common::only_ascii_digits(hours) || !common::only_ascii_digits(minutes) || digits_value(minutes) > 59) {
        return std::nullopt;
    }
    return std::string(hours) + ":" + std::string(minutes);
}

// Whether a preposition opens the sentence right before `pos`: "W 2023", "Tak było. Od 2020".
bool opens_sentence(std::u32string_view chars, size_t pos) {
    static constexpr std::array<std::u32string_view, 6> OPENERS = {U"W", U"We", U"Od", U"Do", U"Po", U"Przed"};
    for (std::u32string_view word : OPENERS) {
        if (common::word_before(chars, pos, word)) {
            const size_t at = pos - word.size() - 1;
            return at == 0 || (at >= 2 && chars[at - 1] == ' ' && text::among(U".!?", chars[at - 2]));
        }
    }
    return false;
}

// Whether the date of the year at `year` opens its sentence after a preposition, perhaps with a
// month and a day before the year: "W 2023", "W maju 2023", "Od 1 stycznia 2024".
bool date_opens_sentence(std::u32string_view chars, size_t year) {
    if (opens_sentence(chars, year)) {
        return true;
    }
    if (year < 2 || chars[year - 1] != ' ') {
        return false;
    }
    size_t month = year - 1;
    while (month > 0 && year - month < 14 && common::is_alphabetic(chars[month - 1])) {
        --month;
    }
    const std::string word = text::encode_utf8(chars.substr(month, year - 1 - month));
    if (std::find(MONTHS.begin(), MONTHS.end(), word) == MONTHS.end() &&
        std::find(MONTHS_LOCATIVE.begin(), MONTHS_LOCATIVE.end(), word) == MONTHS_LOCATIVE.end()) {
        return false;
    }
    if (opens_sentence(chars, month)) {
        return true;
    }
    size_t day = month - 1;
    if (month < 2 || chars[day] != ' ') {
        return false;
    }
    while (day > 0 && month - 1 - day < 2 && common::is_ascii_digit(chars[day - 1])) {
        --day;
    }
    if (day == month - 1) {
        return false;
    }
    // "W pon. 21 czerwca 2023": a weekday may stand between the preposition and the day.
    static constexpr std::array<std::u32string_view, 16> WEEKDAYS = {
        U"poniedziałek", U"pon.",   U"pn.", U"wtorek", U"wt.",  U"środę",     U"śr.",    U"czwartek",
        U"czw.",         U"piątek", U"pt.", U"sobotę", U"sob.", U"niedzielę", U"niedz.", U"nd."};
    size_t weekday = word_before(chars, day, WEEKDAYS);
    // "W poniedziałek, 21 czerwca 2023": a comma may follow the weekday.
    if (weekday == std::u32string_view::npos && day >= 2 && chars[day - 2] == U',') {
        const size_t from = day - 2 > 16 ? day - 2 - 16 : 0;
        const std::u32string window = std::u32string(chars.substr(from, day - 2 - from)) + U' ';
        const size_t at = word_before(window, window.size(), WEEKDAYS);
        weekday = at == std::u32string_view::npos ? at : from + at;
    }
    return opens_sentence(chars, day) || (weekday != std::u32string_view::npos && opens_sentence(chars, weekday));
}

}  // namespace

namespace datetime {

std::optional<std::u32string> year_points_in_sentence(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i + 4 < chars.size(); ++i) {
        if (chars.substr(i, 4) != U" r. " || !common::is_ascii_digit(chars[i - 1]) ||
            !common::is_alphabetic(chars[i + 4]) || text::is_lowercase(chars[i + 4])) {
            continue;
        }
        size_t year = i - 1;
        while (year > 0 && i - year < 4 && common::is_ascii_digit(chars[year - 1])) {
            --year;
        }
        if (date_opens_sentence(chars, year)) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, i + 2 - copied));
            copied = i + 3;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

bool day_and_month(std::string_view text) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || point > 2 || text.size() <= point + 1 ||
        text.size() > point + 3) {
        return false;
    }
    const std::string_view day = text.substr(0, point);
    const std::string_view month = text.substr(point + 1);
    if (!common::only_ascii_digits(day) || !common::only_ascii_digits(month)) {
        return false;
    }
    const unsigned d = digits_value(day);
    const unsigned m = digits_value(month);
    return d >= 1 && d <= 31 && m >= 1 && m <= 12;
}

std::optional<std::string> day(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    const unsigned d = digits_value(text);
    if (d < 1 || d > 31) {
        return std::nullopt;
    }
    return number_names::ordinal(std::to_string(d), false, true);
}

std::optional<std::string> day_before_span(std::u32string_view chars, size_t end, std::string_view digits) {
    if (!common::day_and_month_follow(chars, end, U" do ", MONTHS)) {
        return std::nullopt;
    }
    return day(digits);
}

bool date_follows(std::u32string_view chars, size_t end) {
    const size_t i = end < chars.size() && chars[end] == ' ' ? common::digit_run_end(chars, end + 1) : end;
    if (i <= end + 1 || i - end - 1 > 2) {
        return false;
    }
    return (i + 1 < chars.size() && chars[i] == '.' && common::is_ascii_digit(chars[i + 1])) ||
           common::day_and_month_follow(chars, end, U" ", MONTHS);
}

std::optional<std::string> year(std::string_view text) {
    if (text.size() != 4) {
        return std::nullopt;
    }
    const std::optional<std::string> words = number_names::ordinal(text, false, true);
    if (!words) {
        return std::nullopt;
    }
    return *words + " roku";
}

std::optional<std::string> time_core(std::string_view text, bool genitive) {
    const size_t first = text.find(':');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view hours = text.substr(0, first);
    std::string_view minutes = text.substr(first + 1);
    std::optional<std::string_view> seconds;
    if (const size_t second = minutes.find(':'); second != std::string_view::npos) {
        seconds = minutes.substr(second + 1);
        minutes = minutes.substr(0, second);
        if (seconds->find(':') != std::string_view::npos) {
            return std::nullopt;
        }
    }
    if (hours.empty() || hours.size() > 2 || !common::only_ascii_digits(hours) || digits_value(hours) > 23) {
        return std::nullopt;
    }
    const unsigned h = digits_value(hours);
    const std::optional<std::string> hour =
        h == 0 ? std::optional<std::string>(genitive ? "zera" : "zero")
               : number_names::ordinal(std::to_string(h), true, genitive);
    const std::optional<std::string> m = two_digits(minutes);
    if (!hour || !m) {
        return std::nullopt;
    }
    std::string out = *hour + " " + *m;
    if (seconds) {
        const std::optional<std::string> s = two_digits(*seconds);
        if (!s) {
            return std::nullopt;
        }
        out += " " + *s;
    }
    return out;
}

// Each nonzero part counted; a clock writes two digits of the hour with seconds ("12:30:15").
std::optional<std::string> duration(std::string_view text) {
    const size_t first = text.find(':');
    const size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos || first != 1 || second != first + 3 || text.size() != second + 3 ||
        !common::only_ascii_digits(text.substr(0, first)) || !common::only_ascii_digits(text.substr(first + 1, 2)) ||
        !common::only_ascii_digits(text.substr(second + 1))) {
        return std::nullopt;
    }
    const std::array<std::string_view, 3> parts = {text.substr(0, first), text.substr(first + 1, 2),
                                                   text.substr(second + 1)};
    static constexpr std::array<std::array<std::string_view, 3>, 3> NOUNS = {{
        {"godzina", "godziny", "godzin"},
        {"minuta", "minuty", "minut"},
        {"sekunda", "sekundy", "sekund"},
    }};
    if (digits_value(parts[1]) > 59 || digits_value(parts[2]) > 59) {
        return std::nullopt;
    }
    std::string out;
    for (size_t k = 0; k < parts.size(); ++k) {
        const std::string digits = std::to_string(digits_value(parts[k]));
        if (digits == "0") {
            continue;
        }
        const quantities::CountForm form = quantities::count_form(digits);
        out += (out.empty() ? "" : " ") + *number_names::cardinal(digits, true, false) + " " +
               std::string(NOUNS[k][static_cast<size_t>(form) - 1]);
    }
    return out.empty() ? std::nullopt : std::optional<std::string>(out);
}

std::vector<std::string> time_single(std::string_view text, bool genitive) {
    std::vector<std::string> out;
    for (size_t v = 0; v < text.size() && v < MAX_CLOCK_BYTES;) {
        text::next_char(text, v);
        const std::optional<std::string> core = time_core(text.substr(0, v), genitive);
        if (!core) {
            continue;
        }
        std::string_view rest = text.substr(v);
        std::string suffix;
        if (rest.size() >= 3) {
            for (const Meridiem & m : MERIDIEMS) {
                if (m.marker.size() <= rest.size() && common::starts_with(rest, m.marker)) {
                    suffix += m.words;
                    rest.remove_prefix(m.marker.size());
                    break;
                }
            }
        }
        bool read = rest.empty();
        for (size_t z = 0; !read && z < ZONES.size(); ++z) {
            const std::string_view zone = ZONES[z];
            if (!common::starts_with(rest, " ") || !common::starts_with(rest.substr(1), zone)) {
                continue;
            }
            std::string spoken;
            for (char letter : zone) {
                spoken += ' ';
                spoken += static_cast<char>(letter - 'A' + 'a');
            }
            const std::string_view after = rest.substr(1 + zone.size());
            if (after.empty()) {
                suffix += spoken;
                read = true;
                break;
            }
            size_t sign = 0;
            std::string_view sign_words;
            if (common::starts_with(after, "+")) {
                sign = 1;
                sign_words = " plus ";
            } else if (common::starts_with(after, "-")) {
                sign = 1;
                sign_words = " minus ";
            } else if (common::starts_with(after, "\xE2\x88\x92")) {
                sign = 3;
                sign_words = " minus ";
            } else {
                continue;
            }
            const std::string_view offset = after.substr(sign);
            if (offset.empty() || offset.size() > 2) {
                continue;
            }
            const std::optional<std::string> n = number_names::cardinal(offset, false, false);
            if (!n) {
                continue;
            }
            suffix += spoken + std::string(sign_words) + *n;
            read = true;
        }
        if (!read) {
            continue;
        }
        if (!genitive && text.substr(0, v) == "00:00") {
            out.push_back("północ" + suffix);
        }
        out.push_back(*core + suffix);
    }
    return out;
}

}  // namespace datetime

namespace branches {

void dates(const Call & call) {
    std::string & b = call.buffer;
    std::optional<size_t> word_start;
    size_t non_digits = 0;
    const bool locative = word_before(call.chars, call.pos, LOCATIVE_PREPOSITIONS) != std::u32string_view::npos;
    static constexpr std::array<std::u32string_view, 2> BEFORE = {U"przed", U"Przed"};
    const char month_case = word_before(call.chars, call.pos, GENITIVE_PREPOSITIONS) != std::u32string_view::npos ? 'g'
                            : locative                                                                       ? 'l'
                            : word_before(call.chars, call.pos, BEFORE) != std::u32string_view::npos         ? 'i'
                                                                                                             : 'n';
    const bool day_month = !time_context(call.chars, call.pos).dotted;
    static constexpr std::array<std::u32string_view, 10> WEEKDAYS = {U"poniedziałek", U"wtorek",   U"środę",  U"środa",
                                                                     U"czwartek",     U"piątek",   U"sobotę", U"sobota",
                                                                     U"niedzielę",    U"niedziela"};
    const bool after_day_word = word_before(call.chars, call.pos, WEEKDAYS) != std::u32string_view::npos ||
                                word_before(call.chars, call.pos, DATING_WORDS) != std::u32string_view::npos;
    const bool numbered = word_before(call.chars, call.pos, std::array{U"nr", U"Nr"}) != std::u32string_view::npos;
    // "w latach 1990–2000", "od 1990–2000": from one year to the other.
    const size_t years = word_before(call.chars, call.pos, std::array{U"latach"});
    std::optional<std::string_view> from;
    if (word_before(call.chars, call.pos, std::array{U"od", U"Od"}) != std::u32string_view::npos) {
        from = "";
    } else if ((years != std::u32string_view::npos &&
                word_before(call.chars, years, std::array{U"w", U"W"}) != std::u32string_view::npos) ||
               year_span_ends_clause(call.chars, call.pos)) {
        from = "od ";
    }
    for (size_t i = call.pos; i < call.chars.size(); ++i) {
        const char32_t c = call.chars[i];
        // A blank in a date stands before a month, a year, a year mark, an era or the
        // next group of a number: a letter or a digit.
        if (c == ':' || (i > call.pos && call.chars[i - 1] == ' ' && !is_alnum(c))) {
            return;
        }
        const size_t offset = b.size();
        if (!call.take_counted(i, non_digits) || b.size() > MAX_DATE_BYTES) {
            return;
        }
        if (!word_start && common::is_alphabetic(c)) {
            word_start = offset;
        }
        if (word_start) {
            const std::string_view word = std::string_view(b).substr(*word_start);
            if (static_cast<unsigned char>(word[0]) >= 0x80 || !date_word_fits(word)) {
                return;
            }
        }
        const size_t e = i + 1;
        // «nr 12/3/2024»: numbers over slashes after "nr" are a case's number, no date.
        if (!call.boundary(e) || call.skipped(e) || common::only_ascii_digits(b) ||
            (numbered && b.find('/') != std::string::npos)) {
            continue;
        }
        // "r" before its period: the end after "r." reads the mark, and the period is no
        // full stop of its own.
        if (common::ends_with(b, " r") && e < call.chars.size() && call.chars[e] == '.') {
            continue;
        }
        const std::vector<std::string> readings =
            date_readings(b, locative, day_month, after_day_word, month_case, from);
        // The period of "r." also ends the sentence before a capital; that of an era or a
        // decade, where a name often follows, only at the end of the text.
        const bool full_stop =
            common::ends_with(b, " r.") ? sentence_ends(call.chars, e) : b.back() == '.' && ends_text(call.chars, e);
        for (size_t id = 0; id < readings.size(); ++id) {
            call.propose(readings[id], e, call.base, static_cast<int32_t>(id));
            if (full_stop) {
                call.out.back().text.append(common::TOKEN_BREAK).append("name: \".\"");
            }
        }
        if (std::optional<std::string> tag = iso_date(b)) {
            call.out.push_back({std::move(*tag), e, call.base, 0});
        }
    }
}

// «8.30 Kawa czy herbata, 20.00 Wiadomości»: a time with a point before a programme's title in a
// listing, at the start, after a comma, a colon or a channel's digit, and before a capital and a
// small letter.
bool listed_time(std::u32string_view chars, size_t pos, size_t end) {
    const bool opens = pos == 0 || (pos >= 2 && chars[pos - 1] == ' ' &&
                                    (text::among(U",:;", chars[pos - 2]) || common::is_ascii_digit(chars[pos - 2])));
    const char32_t first = common::char_at(chars, end + 1);
    return opens && common::char_at(chars, end) == ' ' && common::is_alphabetic(first) && !text::is_lowercase(first) &&
           text::is_lowercase(common::char_at(chars, end + 2));
}

void times(const Call & call) {
    // A ratio beside the word that names it is no clock time: rozcieńczenie 1:10, jeden do
    // dziesięciu.
    // So is a model railway's scale, H0, 1:87.
    if (common::named_ratio(call.chars, call.pos, {U"rozcieńcz", U"proporcj", U"stosun", U"skal", U"miesza"}) ||
        common::gauge_scale(call.chars, call.pos)) {
        return;
    }
    std::string & b = call.buffer;
    size_t non_digits = 0;
    const TimeContext context = time_context(call.chars, call.pos);
    for (size_t i = call.pos; i < call.chars.size() && is_time_char(call.chars[i]); ++i) {
        if (!call.take_counted(i, non_digits) || b.size() > MAX_TIME_BYTES) {
            return;
        }
        const size_t e = i + 1;
        if (!call.boundary(e) || call.skipped(e)) {
            continue;
        }
        const size_t colon = b.find(':');
        if (colon == std::string::npos) {
            if (const std::optional<std::string> range = common::dotted_clock_range(b)) {
                const std::vector<std::string> readings = time_readings(*range, context.genitive);
                for (size_t id = 0; id < readings.size(); ++id) {
                    call.propose(readings[id], e, call.base, static_cast<int32_t>(id));
                }
            }
            const bool listed = listed_time(call.chars, call.pos, e);
            if (context.dotted || context.dotted_past_twelve || listed) {
                const std::optional<std::string> clock = dotted_time(b);
                const unsigned minutes = clock ? digits_value(std::string_view(*clock).substr(clock->size() - 2)) : 0;
                if (clock && (context.dotted || listed || minutes == 0 || minutes > 12)) {
                    if (const std::optional<std::string> words = clock_words(*clock, context)) {
                        call.propose(*words, e, call.base, 0);
                    }
                }
            }
            // «na 10.30»: past the twelfth minute or on the hour no day and month.
            if (context.accusative) {
                const std::optional<std::string> clock = dotted_time(b);
                const unsigned minutes = clock ? digits_value(std::string_view(*clock).substr(clock->size() - 2)) : 0;
                if (const std::optional<std::string> words =
                        clock && (minutes == 0 || minutes > 12) ? accusative_clock(*clock) : std::nullopt) {
                    call.propose(*words, e, call.base, 0);
                }
            }
            if (context.hour_word) {
                if (const std::optional<std::string> span = hour_span(b)) {
                    call.propose(*span, e, call.base, 0);
                }
            }
            if ((context.hour_word || (context.at && hour_follows(call.chars, e))) && !b.empty() && b.size() <= 2 &&
                common::only_ascii_digits(b) && b[0] != '0' && digits_value(b) <= 24) {
                // «w godzinach 8 do 16» w godzinach ósmej do szesnastej, as after "od".
                const bool span_from = context.hour_word && call.chars.substr(e, 4) == U" do " &&
                                       common::is_ascii_digit(common::char_at(call.chars, e + 4));
                if (const std::optional<std::string> hour =
                        number_names::ordinal(b, true, context.genitive || span_from)) {
                    call.propose(*hour, e, call.base, 0);
                }
            }
            continue;
        }
        const std::string_view hours = std::string_view(b).substr(0, colon);
        const std::string_view minutes = std::string_view(b).substr(colon + 1);
        if (common::only_ascii_digits(hours) && common::only_ascii_digits(minutes)) {
            if (hours.size() <= 2 && minutes.size() == 2 &&
                (digits_value(hours) <= 23 || (b == "24:00" && context.genitive && !context.race))) {
                // «przebiegł poniżej 1:50» poniżej jeden pięćdziesiąt: the figures as a runner says them.
                const std::optional<std::string> first = number_names::cardinal(hours, false, false);
                const std::optional<std::string> accusative = context.accusative ? accusative_clock(b) : std::nullopt;
                if (context.race && first) {
                    call.propose(*first + " " + *two_digits(minutes), e, call.base, 0);
                } else if (accusative) {
                    call.propose(*accusative, e, call.base, 0);
                } else if (context.genitive) {
                    int32_t id = 0;
                    if (b == "00:00") {
                        call.propose("północy", e, call.base, id++);
                    }
                    call.propose(*clock_words(b, context), e, call.base, id);
                } else {
                    call.propose_empty(e, call.base);
                    if (b == "00:00") {
                        call.out.push_back({std::string(), e, call.base, 1});
                    }
                }
            }
            continue;
        }
        if (!context.genitive && !context.dotted) {
            if (std::optional<std::string> words = datetime::duration(b)) {
                // After "w" or "za" in the accusative: «w 1:45:30» w jedną godzinę czterdzieści pięć minut.
                static constexpr std::array<std::u32string_view, 4> BY = {U"w", U"W", U"za", U"Za"};
                if (word_before(call.chars, call.pos, BY) != std::u32string_view::npos) {
                    static constexpr std::pair<std::string_view, std::string_view> ONES[] = {
                        {"jedna godzina", "jedną godzinę"},
                        {"jedna minuta", "jedną minutę"},
                        {"jedna sekunda", "jedną sekundę"}};
                    for (const auto & [one, accusative] : ONES) {
                        const size_t at = words->find(one);
                        if (at != std::string::npos && (at == 0 || (*words)[at - 1] == ' ')) {
                            words->replace(at, one.size(), accusative);
                        }
                    }
                }
                call.propose(*words, e, call.base, 0);
                continue;
            }
        }
        const std::vector<std::string> readings = time_readings(b, context.genitive);
        for (size_t id = 0; id < readings.size(); ++id) {
            call.propose(readings[id], e, call.base, static_cast<int32_t>(id));
        }
    }
}

void materialize_time(std::u32string_view chars, size_t start, lattice::Candidate & candidate) {
    if (!candidate.text.empty()) {
        return;
    }
    const std::string span = text::encode_utf8(chars.substr(start, candidate.end - start));
    const std::optional<std::string> words =
        span == "00:00" && candidate.id == 0 ? std::optional<std::string>("północ") : datetime::time_core(span, false);
    if (words) {
        candidate.text = name_tag(*words);
    }
}

}  // namespace branches

}  // namespace talvex_textnorm::lang::pl
