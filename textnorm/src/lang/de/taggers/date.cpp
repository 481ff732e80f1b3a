#include "date.h"

#include "cardinal.h"
#include "ending.h"
#include "measure.h"
#include "money.h"

#include "../../common.h"

#include "../../../embedded.h"
#include "../../../fatal.h"

#include <algorithm>
#include <array>
#include <optional>

namespace talvex_textnorm::lang::de::taggers::date {

namespace {

using cardinal::is_digit;

std::array<std::string, 12> build_month_names() {
    const text::Table numbers = common::embedded_table("de_number_to_month.tsv");
    std::array<std::string, 12> out;
    for (unsigned m = 1; m <= 12; ++m) {
        const text::RowRange rows = numbers.exact(std::to_string(m));
        if (rows.empty()) {
            fatal("month");
        }
        out[m - 1] = (*rows.begin()).value;
    }
    return out;
}

// Rows of the abbreviation text with two fields or more, keyed by `key_column`.
text::Table abbreviation_table(size_t key_column) {
    std::vector<text::Row> rows;
    for (const std::vector<std::string> & fields : text::csv_rows(talvex_textnorm_data("de_month_abbr.tsv"))) {
        if (fields.size() >= 2) {
            rows.push_back({fields[key_column], fields[1], 0});
        }
    }
    return text::Table::from_rows(std::move(rows));
}

const text::Table & abbreviations() {
    static const text::Table ABBR = abbreviation_table(0);
    return ABBR;
}

enum class Year { Whole, Halves, Hundreds };

// The longest word of the year-word table, in characters.
constexpr size_t LONGEST_YEAR_WORD = 13;

struct YearReading {
    Year    kind;
    int64_t cost;
};

std::optional<YearReading> year_reading(std::u32string_view chars, size_t a) {
    if (a + 4 > chars.size()) {
        return std::nullopt;
    }
    for (size_t i = a; i < a + 4; ++i) {
        if (!is_digit(chars[i])) {
            return std::nullopt;
        }
    }
    if (chars[a] == '1') {
        const bool hundreds = chars[a + 2] == '0' && chars[a + 3] == '0';
        return YearReading{hundreds ? Year::Hundreds : Year::Halves, 1000};
    }
    if (chars[a] == '2' && (chars[a + 1] == '0' || chars[a + 1] == '1')) {
        if (const std::optional<int64_t> c = cardinal::graph_cost(chars.substr(a, 4))) {
            return YearReading{Year::Whole, 1000 + *c};
        }
    }
    return std::nullopt;
}

std::string year_words(std::u32string_view chars, size_t a, Year kind) {
    std::string out;
    if (kind == Year::Whole) {
        if (!cardinal::write_graph(chars.substr(a, 4), out)) {
            fatal("year");
        }
        return out;
    }
    if (!cardinal::write_h3(chars.substr(a, 2), out)) {
        fatal("year");
    }
    out += " hundert";
    if (kind == Year::Hundreds) {
        return out;
    }
    // 1984 is neunzehn hundert vier und achtzig: German years keep the hundert.
    out.push_back(' ');
    const std::u32string_view last = chars[a + 2] == '0' ? chars.substr(a + 3, 1) : chars.substr(a + 2, 2);
    if (!cardinal::write_h3(last, out)) {
        fatal("year half");
    }
    return out;
}

// The cardinal words of a day number.
std::string words(unsigned v) {
    std::string out;
    const std::string digits = std::to_string(v);
    cardinal::write_h3(std::u32string(digits.begin(), digits.end()), out);
    return out;
}

// A number of one digit from 1 to 9 or of two digits from 1 to `max` at `at`: its value
// and end, in that order.
struct Alternative {
    unsigned value;
    size_t   end;
};

std::vector<Alternative> alternatives(std::u32string_view chars, size_t at, unsigned max) {
    std::vector<Alternative> out;
    if (at >= chars.size() || !is_digit(chars[at])) {
        return out;
    }
    const unsigned one = static_cast<unsigned>(chars[at] - '0');
    if (one >= 1) {
        out.push_back({one, at + 1});
    }
    if (at + 1 < chars.size() && is_digit(chars[at + 1])) {
        const unsigned two = one * 10 + static_cast<unsigned>(chars[at + 1] - '0');
        if (two >= 1 && two <= max) {
            out.push_back({two, at + 2});
        }
    }
    return out;
}

struct Month {
    std::string_view name;
    size_t           end;
    int64_t          bonus;
};

// At most one candidate per end, the lowest bonus kept.
void add_month(std::vector<Month> & list, std::string_view name, size_t end, int64_t bonus) {
    for (Month & m : list) {
        if (m.end == end) {
            if (bonus < m.bonus) {
                m.name = name;
                m.bonus = bonus;
            }
            return;
        }
    }
    list.push_back({name, end, bonus});
}

// Month names and abbreviations matched in `word` (the text or its lowered copy) at
// `base` of the text.
void match_months(std::u32string_view word, std::u32string_view chars, size_t p, int64_t abbr_bonus,
                  int64_t dotted_bonus, std::vector<Month> & list) {
    for (const text::PrefixMatch & m : names().prefix_matches(word, 0)) {
        if (m.end > 0) {
            add_month(list, m.row->value, p + m.end, 0);
        }
    }
    for (const text::PrefixMatch & m : abbreviations().prefix_matches(word, 0)) {
        if (m.end == 0) {
            continue;
        }
        const size_t end = p + m.end;
        add_month(list, m.row->value, end, abbr_bonus);
        if (end < chars.size() && chars[end] == '.') {
            add_month(list, m.row->value, end + 1, dotted_bonus);
        }
    }
}

void write_tag(std::string & out, const std::string * day, std::string_view month, const std::string * year,
               bool year_first, std::string_view ending, unsigned from = 0) {
    common::TagWriter tag(out, "date");
    if (year_first) {
        tag.field("year", *year);
        if (!month.empty()) {
            tag.field("month", month);
        }
        if (day != nullptr) {
            tag.field("day", *day);
            if (!ending.empty()) {
                tag.field("ending", ending);
            }
        }
    } else {
        if (from != 0) {
            tag.field("from", words(from));
        }
        tag.field("day", *day);
        tag.field("month", month);
        if (year != nullptr) {
            tag.field("year", *year);
        }
        if (!ending.empty()) {
            tag.field("ending", ending);
        }
        tag.preserve_order();
    }
    tag.close();
}

// Day and month, and with a four-digit year after `year_at` also day, month and year; a
// range of days (12.–15. März) has its first day in `from`.
void push_day_month(std::u32string_view chars, unsigned day, std::string_view month, size_t end, int64_t bonus,
                    size_t year_at, std::string_view ending, unsigned from, Sink & sink) {
    sink.push(end, 1100000 + bonus, [&](std::string & out) {
        const std::string d = words(day);
        write_tag(out, &d, month, nullptr, false, ending, from);
    });
    if (const std::optional<YearReading> y = year_reading(chars, year_at)) {
        sink.push(year_at + 4, 1100000 + bonus + y->cost, [&](std::string & out) {
            const std::string d = words(day);
            const std::string year = year_words(chars, year_at, y->kind);
            write_tag(out, &d, month, &year, false, ending, from);
        });
    }
}

void month_word(std::u32string_view chars, size_t p, unsigned day, std::string_view ending, unsigned from,
                Sink & sink) {
    const char32_t c = chars[p];
    const bool ascii_letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!ascii_letter && !(c >= 170 && common::is_alphabetic(c))) {
        return;
    }
    std::vector<Month> list;
    match_months(chars.substr(p), chars, p, 100, 0, list);
    if (c >= 'A' && c <= 'Z') {
        std::u32string lowered(chars.substr(p, 12));
        lowered[0] = c - 'A' + 'a';
        match_months(lowered, chars, p, 0, -100, list);
    }
    for (const Month & m : list) {
        const bool spaced = m.end < chars.size() && chars[m.end] == ' ';
        push_day_month(chars, day, m.name, m.end, m.bonus, spaced ? m.end + 1 : chars.size(), ending, from, sink);
    }
}

// Whether the sentence goes on after the dot at `dot`: a comma, a semicolon, or a space
// and a word in lower case (vom 1.10. an).
bool goes_on(std::u32string_view chars, size_t dot) {
    const char32_t next = dot + 1 < chars.size() ? chars[dot + 1] : 0;
    if (next == ',' || next == ';') {
        return true;
    }
    const char32_t c = next == ' ' && dot + 2 < chars.size() ? chars[dot + 2] : 0;
    // So does an amount or a time after it: Kartenzahlung 12.03. 45,99 €.
    return (c >= 'a' && c <= 'z') || c == U'ä' || c == U'ö' || c == U'ü' || c == U'ß' || is_digit(c);
}

// Numeric months from `at` after a day; a year may follow after a dot. Where the sentence
// goes on the dot after the month belongs to the date, which then beats the date and a
// full stop. Without that dot a date needs a word such as am before it, and after der a
// month of two digits: Python 3.12 is a version, der 1.6 TDI an engine. A range of days
// (24.–26.12.) has its first day in `from`.
void numeric_month(std::u32string_view chars, size_t at, unsigned day, std::string_view ending, unsigned from,
                   Sink & sink) {
    for (const Alternative & m : alternatives(chars, at, 12)) {
        const bool dotted = m.end < chars.size() && chars[m.end] == '.';
        if (!dotted && (ending.empty() || (ending == "te" && m.end - at < 2))) {
            continue;
        }
        push_day_month(chars, day, month_name(m.value), m.end, 0, dotted ? m.end + 1 : chars.size(), ending, from,
                       sink);
        // A year of two digits after a day and a month of two digits each: 14.03.24 is vierzehnter
        // märz vier und zwanzig; 3.10.12 stays a version, and so does Version 10.12.15.
        static constexpr std::u32string_view VERSION_WORDS[] = {U"Version",  U"version", U"Update", U"Build",
                                                                U"Firmware", U"Release", U"v"};
        const size_t y = m.end + 1;
        const bool two_digit_day = at >= 3 && is_digit(chars[at - 2]) && is_digit(chars[at - 3]) &&
                                   (at == 3 || !common::is_alphanumeric(chars[at - 4])) &&
                                   !common::any_word_before(chars, at - 3, VERSION_WORDS);
        if (dotted && m.end - at == 2 && two_digit_day && y + 2 <= chars.size() && is_digit(chars[y]) &&
            is_digit(chars[y + 1]) &&
            (y + 2 == chars.size() ||
             !(common::is_alphanumeric(chars[y + 2]) ||
               (text::among(U".,:", chars[y + 2]) && is_digit(common::char_at(chars, y + 3)))))) {
            const unsigned yy = static_cast<unsigned>((chars[y] - '0') * 10 + (chars[y + 1] - '0'));
            const std::string year = (yy < 10 ? "null " : "") + words(yy);
            sink.push(y + 2, 1100000, [&](std::string & out) {
                const std::string d = words(day);
                write_tag(out, &d, month_name(m.value), &year, false, ending, from);
            });
        }
        if (dotted && goes_on(chars, m.end)) {
            sink.push(m.end + 1, 1099900, [&](std::string & out) {
                const std::string d = words(day);
                write_tag(out, &d, month_name(m.value), nullptr, false, ending, from);
            });
        }
    }
}

// Whether a weekday, whole or short, or a word that names a day, perhaps with its full stop,
// a comma or a colon, and a blank stand before `pos`: Do 9.1., Donnerstag, 9.1., Vollmond 3.2.
bool after_day_word(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view DAY_WORDS[] = {
        U"Montag",  U"Dienstag", U"Mittwoch",   U"Donnerstag", U"Freitag",  U"Samstag", U"Sonnabend", U"Sonntag",
        U"Mo",      U"Di",       U"Mi",         U"Do",         U"Fr",       U"Sa",      U"So",        U"Vollmond",
        U"Neumond", U"Termin",   U"Frist",      U"Stichtag",   U"Feiertag", U"Stand",   U"Heute",     U"heute",
        U"Anreise", U"Abreise",  U"Geburtstag", U"Lieferung",  U"Abgabe"};
    if (pos < 3 || chars[pos - 1] != ' ') {
        return false;
    }
    const size_t end = text::among(U".,:", chars[pos - 2]) ? pos - 2 : pos - 1;
    return std::any_of(std::begin(DAY_WORDS), std::end(DAY_WORDS), [&](std::u32string_view day) {
        return end >= day.size() && chars.substr(end - day.size(), day.size()) == day &&
               (end == day.size() || !common::is_alphanumeric(chars[end - day.size() - 1]));
    });
}

// A day and a month in digits after a weekday or a day's word, each with its point, the
// month's the sentence's full stop: Termin Do 9.1. is Termin Do neunter januar., am Do 9.1.
// am Do neunten januar.
void day_month_after_day_word(std::u32string_view chars, size_t pos, size_t at, unsigned day, std::string_view ending,
                              Sink & sink) {
    if (!after_day_word(chars, pos)) {
        return;
    }
    for (const Alternative & m : alternatives(chars, at, 12)) {
        // The text's last point stands apart after a month of one digit: Do 9.1 .
        const bool last_point = m.end + 2 == chars.size() && chars.substr(m.end) == U" .";
        if (last_point ||
            (common::char_at(chars, m.end) == '.' && !common::is_alphanumeric(common::char_at(chars, m.end + 1)))) {
            sink.push(m.end, 1099900, [&](std::string & out) {
                const std::string d = words(day);
                write_tag(out, &d, month_name(m.value), nullptr, false, ending, 0);
            });
        }
    }
}

// Whether the word before `pos` (one space between, an abbreviation's full stop kept) is one
// after which four digits are a year.
bool after_year_word(std::u32string_view chars, size_t pos) {
    static const std::vector<std::u32string> WORDS = [] {
        std::vector<std::u32string> words;
        for (const std::vector<std::string> & fields : common::tab_rows("de_year_words.tsv")) {
            words.push_back(text::decode_utf8(fields[0]));
        }
        return words;
    }();
    if (pos < 2 || chars[pos - 1] != ' ') {
        return false;
    }
    // A life's signs: * 1950, † 2001.
    const bool opens = pos == 2 || chars[pos - 3] == '(' || (chars[pos - 3] == ' ' && (pos == 3 || !is_digit(chars[pos - 4])));
    if ((chars[pos - 2] == '*' || chars[pos - 2] == U'†') && opens) {
        return true;
    }
    const size_t end = chars[pos - 2] == '.' ? pos - 2 : pos - 1;
    size_t start = end;
    while (start > 0 && end - start <= LONGEST_YEAR_WORD && common::is_alphabetic(chars[start - 1])) {
        --start;
    }
    if (start > 0 && common::is_alphabetic(chars[start - 1])) {
        return false;
    }
    const std::u32string_view word = chars.substr(start, pos - 1 - start);
    return std::find(WORDS.begin(), WORDS.end(), word) != WORDS.end();
}

unsigned year_value(std::u32string_view chars, size_t a) {
    unsigned v = 0;
    for (size_t i = a; i < a + 4; ++i) {
        v = v * 10 + static_cast<unsigned>(chars[i] - '0');
    }
    return v;
}

// Whether a unit, a currency or a noun follows at `k`, after at most one blank: 1990-2050
// Euro and 1990-1995 Leute are amounts.
bool amount_follows(std::u32string_view chars, size_t k) {
    static const std::u32string_view WORDS[] = {U"EUR", U"USD", U"CHF"};
    if (k < chars.size() && cardinal::is_blank(chars[k])) {
        ++k;
    }
    if (k < chars.size() && common::is_alphabetic(chars[k]) && !text::is_lowercase(chars[k])) {
        return true;
    }
    const auto word_end = [&](size_t e) { return e >= chars.size() || !common::is_alphabetic(chars[e]); };
    for (const text::Table * table : {&measure::units(), &money::majors()}) {
        for (const text::PrefixMatch & m : table->prefix_matches(chars, k)) {
            if (m.end > k && word_end(m.end)) {
                return true;
            }
        }
    }
    return std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
        return chars.substr(k, w.size()) == w && word_end(k + w.size());
    });
}

// The word at `w` when it starts with a small letter, or none.
std::u32string_view small_word_at(std::u32string_view chars, size_t w) {
    size_t e = w;
    while (e < chars.size() && common::is_alphabetic(chars[e])) {
        ++e;
    }
    return w < chars.size() && text::is_lowercase(chars[w]) ? chars.substr(w, e - w) : std::u32string_view();
}

// Whether the four digits at `pos` tell when before a verb: they open a sentence before a verb
// and its subject (1989 fiel die Mauer, 2015 kam er), or a participle of a life, a founding or a
// building follows (Er wurde 1975 geboren, Der Turm wurde 1969 gebaut).
bool year_before_verb(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view PARTICIPLES[] = {U"geboren",    U"gestorben",     U"gegründet",  U"gebaut",
                                                          U"erbaut",     U"eröffnet",      U"eingeweiht", U"errichtet",
                                                          U"erschienen", U"veröffentlicht"};
    static constexpr std::u32string_view SUBJECTS[] = {U"der", U"die", U"das", U"ein", U"eine",
                                                       U"er",  U"sie", U"ich", U"wir", U"man"};
    if (pos + 4 >= chars.size() || chars[pos + 4] != ' ' || amount_follows(chars, pos + 4)) {
        return false;
    }
    const std::u32string_view word = small_word_at(chars, pos + 5);
    if (word.empty()) {
        return false;
    }
    if (std::find(std::begin(PARTICIPLES), std::end(PARTICIPLES), word) != std::end(PARTICIPLES)) {
        return true;
    }
    const size_t next = pos + 5 + word.size();
    const bool opens = pos == 0 || (pos >= 2 && chars[pos - 1] == ' ' && text::among(U".!?", chars[pos - 2]));
    const std::u32string_view subject =
        next < chars.size() && chars[next] == ' ' ? small_word_at(chars, next + 1) : std::u32string_view();
    return opens && std::find(std::begin(SUBJECTS), std::end(SUBJECTS), subject) != std::end(SUBJECTS);
}

// Whether the years at `a` and `b` make a range within a century (1914-1918, 1990 bis
// 2005), which no count of things is; each year is a whole run of digits.
bool year_range(std::u32string_view chars, size_t a, size_t b) {
    if ((a > 0 && is_digit(chars[a - 1])) || !year_reading(chars, a) || !year_reading(chars, b) ||
        (b + 4 < chars.size() && is_digit(chars[b + 4])) || amount_follows(chars, b + 4)) {
        return false;
    }
    const unsigned first = year_value(chars, a), second = year_value(chars, b);
    return second > first && second - first < 100;
}

// The length of the dash at `e` that joins a range's years: a hyphen, or a dash between
// blanks (1990 – 2000); 0 for none.
size_t year_dash(std::u32string_view chars, size_t e) {
    if (e < chars.size() && chars[e] == '-') {
        return 1;
    }
    const std::u32string_view spaced = chars.substr(e, 3);
    return spaced == U" \u2013 " || spaced == U" - " ? 3 : 0;
}

// Whether the year at `a` opens or closes such a range, its years joined by a dash or by
// bis.
bool in_year_range(std::u32string_view chars, size_t a) {
    const size_t e = a + 4;
    if (const size_t dash = year_dash(chars, e)) {
        return year_range(chars, a, e + dash);
    }
    if (chars.substr(e, 5) == U" bis ") {
        return year_range(chars, a, e + 5);
    }
    return (a >= 9 && chars.substr(a - 5, 5) == U" bis " && year_range(chars, a - 9, a)) ||
           (a >= 7 && year_dash(chars, a - 3) == 3 && year_range(chars, a - 7, a));
}

// The second year of a range whose first year stands after a word such as Jahre, or
// which rises within a century: in Jahre 1990-1995 the hyphen at `pos` opens neunzehn
// hundert fünf und neunzig; a dash between blanks (1990 – 1995) opens it too.
void range_year(std::u32string_view chars, size_t pos, Sink & sink) {
    const bool spaced = pos >= 5 && year_dash(chars, pos - 1) == 3;
    const size_t first = pos - (spaced ? 5 : 4);
    const size_t second = pos + (spaced ? 2 : 1);
    if (pos < 4 || (!spaced && chars[pos] != '-') || !year_reading(chars, first) ||
        (!after_year_word(chars, first) && !in_year_range(chars, first))) {
        return;
    }
    const std::optional<YearReading> y = year_reading(chars, second);
    if (!y || (second + 4 < chars.size() && is_digit(chars[second + 4]))) {
        return;
    }
    sink.push(second + 4, 1100000 + y->cost - 2000, [&](std::string & out) {
        common::TagWriter tag(out, "date");
        tag.field("range", "true");
        tag.field("year", year_words(chars, second, y->kind));
        tag.close();
    });
}

// A year and the next one after a slash, a fiscal year or a season: 2023/24 is zwei
// tausend drei und zwanzig vier und zwanzig, 1999/2000 neunzehn hundert neun und neunzig
// zwei tausend.
void year_pair(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<YearReading> y = year_reading(chars, pos);
    if (!y || pos + 7 > chars.size() || chars[pos + 4] != '/') {
        return;
    }
    const size_t b = pos + 5;
    const size_t e = cardinal::digit_end(chars, b);
    if (e != b + 2 && e != b + 4) {
        return;
    }
    unsigned first = 0, second = 0;
    for (size_t i = pos; i < pos + 4; ++i) {
        first = first * 10 + static_cast<unsigned>(chars[i] - '0');
    }
    for (size_t i = b; i < e; ++i) {
        second = second * 10 + static_cast<unsigned>(chars[i] - '0');
    }
    const std::optional<YearReading> next = e == b + 4 ? year_reading(chars, b) : std::nullopt;
    if (e == b + 4 ? !next || second != first + 1 : second != (first + 1) % 100 || second == 0) {
        return;
    }
    sink.push(e, 1100000 + y->cost - 2000, [&](std::string & out) {
        std::string words = year_words(chars, pos, y->kind) + " ";
        if (next) {
            words += year_words(chars, b, next->kind);
        } else if (!cardinal::write_h3(chars.substr(chars[b] == '0' ? b + 1 : b, chars[b] == '0' ? 1 : 2), words)) {
            fatal("year pair");
        }
        common::TagWriter tag(out, "date");
        tag.field("year", words);
        tag.close();
    });
}

void year_first(std::u32string_view chars, size_t pos, std::string_view ending, Sink & sink) {
    const std::optional<YearReading> y = year_reading(chars, pos);
    if (!y) {
        return;
    }
    const int64_t weight = 1100000 + y->cost;
    // After such a word a lone year beats the cardinal of its digits (ein tausend ...).
    const bool lone = pos + 4 == chars.size() || !is_digit(chars[pos + 4]);
    // So do the years of a range (1914-1918, 1914 bis 1918) and a year before its verb.
    const bool year_first_wins =
        lone && (after_year_word(chars, pos) || in_year_range(chars, pos) || year_before_verb(chars, pos));
    const int64_t year_weight = year_first_wins ? weight - 2000 : weight;
    sink.push(pos + 4, year_weight, [&](std::string & out) {
        const std::string year = year_words(chars, pos, y->kind);
        write_tag(out, nullptr, {}, &year, true, {});
    });
    if (pos + 4 >= chars.size() || chars[pos + 4] != '-') {
        return;
    }
    for (const Alternative & m : alternatives(chars, pos + 5, 12)) {
        // A month ends its digits: 1200-1250 holds no month.
        if (m.end < chars.size() && is_digit(chars[m.end])) {
            continue;
        }
        sink.push(m.end, weight, [&](std::string & out) {
            const std::string year = year_words(chars, pos, y->kind);
            write_tag(out, nullptr, month_name(m.value), &year, true, {});
        });
        if (m.end >= chars.size() || chars[m.end] != '-') {
            continue;
        }
        for (const Alternative & d : alternatives(chars, m.end + 1, 31)) {
            sink.push(d.end, weight, [&](std::string & out) {
                const std::string year = year_words(chars, pos, y->kind);
                const std::string day = words(d.value);
                write_tag(out, &day, month_name(m.value), &year, true, ending);
            });
        }
    }
}

// A decade of two or four digits and its er: 1990er is neunzehn hundert neunziger, 90ern
// neunzigern, 60er-Jahre sechziger Jahre; a year's er is its vintage, 2019er zwei tausend
// neunzehner; so too a count of up to three digits and its er,
// 68er acht und sechziger, 3er-Gruppe dreier Gruppe.
void decade(std::u32string_view chars, size_t pos, Sink & sink) {
    const size_t e = cardinal::digit_end(chars, pos);
    const bool count = e - pos <= 3 && !(e == pos + 2 && chars[e - 1] == '0');
    if ((!count && e != pos + 4 && (e != pos + 2 || chars[e - 1] != '0')) || chars.substr(e, 2) != U"er" ||
        chars[pos] == '0') {
        return;
    }
    size_t end = e + 2 < chars.size() && chars[e + 2] == 'n' ? e + 3 : e + 2;
    // A hyphen joins the word after it: 60er-Jahre is sechziger Jahre.
    const size_t er_end = end;
    if (end == e + 2 && end + 1 < chars.size() && chars[end] == '-' && chars[end + 1] >= 'A' && chars[end + 1] <= 'Z') {
        for (end += 2; end < chars.size() && common::is_alphabetic(chars[end]);) {
            ++end;
        }
    }
    if ((end < chars.size() && common::is_alphabetic(chars[end])) || (pos > 0 && is_digit(chars[pos - 1]))) {
        return;
    }
    std::string words;
    if (e == pos + 4) {
        const std::optional<YearReading> y = year_reading(chars, pos);
        if (!y) {
            return;
        }
        words = year_words(chars, pos, y->kind);
    } else if (!cardinal::write_h3(chars.substr(pos, e - pos), words)) {
        return;
    }
    words += text::encode_utf8(chars.substr(e, er_end - e));
    if (end > er_end) {
        words += " " + text::encode_utf8(chars.substr(er_end + 1, end - er_end - 1));
    }
    sink.push(end, 1098000, [&](std::string & out) { write_tag(out, nullptr, {}, &words, true, {}); });
}

// A month and a year after a slash or a dot, as a pack dates its contents: 12/2027 and
// 03.2027 are dezember zwei tausend sieben und zwanzig. A lone 1 before a slash is left to a
// shutter's 1/2000, and a month before a dot has two digits.
void month_year(std::u32string_view chars, size_t pos, Sink & sink) {
    if (pos > 0 && (is_digit(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == '/')) {
        return;
    }
    for (const Alternative & m : alternatives(chars, pos, 12)) {
        const size_t k = m.end;
        if (k + 3 > chars.size() || (chars[k] != '/' && chars[k] != '.') ||
            (m.end - pos < 2 && (chars[k] == '.' || m.value == 1))) {
            continue;
        }
        // A month led by its zero and a year of two digits past twelve, as a card's expiry: 03/25 is
        // märz fünf und zwanzig.
        const size_t short_end = k + 3;
        if (chars[k] == '/' && chars[pos] == '0' && m.end - pos == 2 && short_end <= chars.size() &&
            is_digit(chars[k + 1]) && is_digit(chars[k + 2]) &&
            (chars[k + 1] > '1' || (chars[k + 1] == '1' && chars[k + 2] > '2')) &&
            (short_end == chars.size() || !(common::is_alphanumeric(chars[short_end]) || chars[short_end] == '/' ||
                                            ((chars[short_end] == '.' || chars[short_end] == ',') &&
                                             is_digit(common::char_at(chars, short_end + 1)))))) {
            const unsigned yy = static_cast<unsigned>((chars[k + 1] - '0') * 10 + (chars[k + 2] - '0'));
            sink.push(short_end, 1090000, [&](std::string & out) {
                const std::string year = words(yy);
                write_tag(out, nullptr, month_name(m.value), &year, true, "");
            });
        }
        const std::optional<YearReading> y = year_reading(chars, k + 1);
        const size_t end = k + 5;
        if (!y || (end < chars.size() && (is_digit(chars[end]) || ((chars[end] == '.' || chars[end] == '/') &&
                                                                   is_digit(common::char_at(chars, end + 1)))))) {
            continue;
        }
        sink.push(end, 1090000 + y->cost, [&](std::string & out) {
            const std::string year = year_words(chars, k + 1, y->kind);
            write_tag(out, nullptr, month_name(m.value), &year, true, "");
        });
    }
}

// A month shortened with its full stop before a year: Okt. 2023 is oktober zwei tausend drei
// und zwanzig.
void short_month_year(std::u32string_view chars, size_t pos, Sink & sink) {
    const char32_t c = chars[pos];
    if (pos > 0 && common::is_alphanumeric(chars[pos - 1])) {
        return;
    }
    std::u32string lowered(chars.substr(pos, 5));
    if (c >= 'A' && c <= 'Z') {
        lowered[0] = c - 'A' + 'a';
    }
    for (const text::PrefixMatch & m : abbreviations().prefix_matches(lowered, 0)) {
        const size_t dot = pos + m.end;
        if (m.end == 0 || common::char_at(chars, dot) != '.' || common::char_at(chars, dot + 1) != ' ') {
            continue;
        }
        const std::optional<YearReading> y = year_reading(chars, dot + 2);
        const size_t end = dot + 6;
        if (!y || (end < chars.size() && (is_digit(chars[end]) || common::is_alphabetic(chars[end])))) {
            continue;
        }
        const std::string_view month = m.row->value;
        sink.push(end, 1090000 + y->cost, [&](std::string & out) {
            const std::string year = year_words(chars, dot + 2, y->kind);
            write_tag(out, nullptr, month, &year, true, "");
        });
    }
}

}  // namespace

const std::string & month_name(unsigned month) {
    static const std::array<std::string, 12> NAMES = build_month_names();
    return NAMES.at(month - 1);
}

const text::Table & names() {
    static const text::Table NAMES = abbreviation_table(1);
    return NAMES;
}

bool Date::may_start(char32_t c) const {
    return is_digit(c) || c == '-' || c == U'\u2013' || text::among(U"JFMASONDjfmasond", c);
}

void Date::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (chars[pos] == '-' || chars[pos] == U'\u2013') {
        range_year(chars, pos, sink);
        return;
    }
    if (common::is_alphabetic(chars[pos])) {
        short_month_year(chars, pos, sink);
        return;
    }
    if (!is_digit(chars[pos])) {
        return;
    }
    const std::string_view ending = ending::before(chars, pos, ending::Of::Day);
    for (const Alternative & day : alternatives(chars, pos, 31)) {
        const size_t d = day.end;
        if (d >= chars.size() || chars[d] != '.') {
            continue;
        }
        if (d + 1 < chars.size()) {
            month_word(chars, d + 1, day.value, ending, 0, sink);
        }
        if (d + 2 < chars.size() && chars[d + 1] == ' ') {
            month_word(chars, d + 2, day.value, ending, 0, sink);
        }
        const bool whole = pos == 0 || !is_digit(chars[pos - 1]);
        if (whole && d + 1 < chars.size() && (chars[d + 1] == U'–' || chars[d + 1] == '-')) {
            for (const Alternative & last : alternatives(chars, d + 2, 31)) {
                const size_t l = last.end;
                if (l + 1 >= chars.size() || chars[l] != '.' || last.value <= day.value) {
                    continue;
                }
                if (chars[l + 1] == ' ' && l + 2 < chars.size()) {
                    month_word(chars, l + 2, last.value, ending, day.value, sink);
                }
                if (chars[l + 1] != ' ') {
                    numeric_month(chars, l + 1, last.value, ending, day.value, sink);
                }
            }
        }
        numeric_month(chars, d + 1, day.value, ending, 0, sink);
        day_month_after_day_word(chars, pos, d + 1, day.value, ending, sink);
    }
    year_first(chars, pos, ending, sink);
    month_year(chars, pos, sink);
    year_pair(chars, pos, sink);
    decade(chars, pos, sink);
}

}  // namespace talvex_textnorm::lang::de::taggers::date
