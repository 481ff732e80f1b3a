#include "datetime.h"

#include "numeric.h"

#include "../../text.h"
#include "../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::da::datetime {

namespace {

struct Month {
    std::string_view                name;
    std::array<std::string_view, 5> forms;
};

constexpr std::array<Month, 12> MONTHS = {{
    {"januar", {"januar", "jan.", "jan"}},
    {"februar", {"februar", "feb.", "feb"}},
    {"marts", {"marts", "mar.", "mar"}},
    {"april", {"april", "apr.", "apr"}},
    {"maj", {"maj"}},
    {"juni", {"juni", "jun.", "jun"}},
    {"juli", {"juli", "jul.", "jul"}},
    {"august", {"august", "aug.", "aug"}},
    {"september", {"september", "sep.", "sep", "sept.", "sept"}},
    {"oktober", {"oktober", "okt.", "okt"}},
    {"november", {"november", "nov.", "nov"}},
    {"december", {"december", "dec.", "dec"}},
}};

struct Pair {
    std::string_view key;
    std::string_view words;
};

constexpr std::array<Pair, 12> ERAS = {{
    {"f.Kr.", "før Kristus"},
    {"f. Kr.", "før Kristus"},
    {"f.v.t.", "før Kristus"},
    {"BC", "før Kristus"},
    {"B.C.", "før Kristus"},
    {"BCE", "før Kristus"},
    {"e.Kr.", "efter Kristus"},
    {"e. Kr.", "efter Kristus"},
    {"v.t.", "efter Kristus"},
    {"AD", "efter Kristus"},
    {"A.D.", "efter Kristus"},
    {"CE", "efter Kristus"},
}};

constexpr std::array<Pair, 11> DECADES = {{
    {"1920", "nittentyverne"},
    {"1930", "nittentrediverne"},
    {"1940", "nittenfyrrerne"},
    {"1950", "nittenhalvtredserne"},
    {"1960", "nittentresserne"},
    {"1970", "nittenhalvfjerdserne"},
    {"1980", "nittenfirserne"},
    {"1990", "nittenhalvfemserne"},
    {"2000", "totusinderne"},
    {"2010", "totusindtierne"},
    {"2020", "totusindtyverne"},
}};

constexpr std::array<std::string_view, 8> DECADE_SUFFIXES = {
    "s", "'s", "erne", "\u2019s", "\u2018s", "'erne", "\u2019erne", "\u2018erne"};

constexpr std::array<Pair, 8> ZONES = {{
    {"UTC", " u t c"},
    {"GMT", " g m t"},
    {"CET", " c e t"},
    {"CEST", " c e s t"},
    {"EST", " e s t"},
    {"EDT", " e d t"},
    {"PST", " p s t"},
    {"PDT", " p d t"},
}};

constexpr std::array<std::string_view, 6> CLOCK_PREFIXES = {"klokken", "Klokken", "kl.", "Kl.", "kl", "Kl"};

const std::string_view * decade_word(std::string_view head) {
    for (const Pair & row : DECADES) {
        if (row.key == head) {
            return &row.words;
        }
    }
    return nullptr;
}

void push_unique(std::vector<std::string> & list, std::string words) {
    if (!common::contains(list, words)) {
        list.push_back(std::move(words));
    }
}

// The clock prefix at the start of `text` by the length rules of the readers.
std::optional<std::string_view> clock_prefix(std::string_view text) {
    if (text.size() >= 7 && (common::starts_with(text, "klokken") || common::starts_with(text, "Klokken"))) {
        return text.substr(0, 7);
    }
    if (text.size() >= 3 && (common::starts_with(text, "kl.") || common::starts_with(text, "Kl."))) {
        return text.substr(0, 3);
    }
    if (common::starts_with(text, "kl") || common::starts_with(text, "Kl")) {
        return text.substr(0, 2);
    }
    return std::nullopt;
}

std::string_view after_prefix(std::string_view text, std::string_view prefix) {
    return numeric::drop_start_space(text.substr(prefix.size()));
}

// Hour 0 to 23 as one or two digits, minutes as exactly two digits up to 59, or the end of the
// day, 24:00.
bool clock_digits(std::string_view hours, std::string_view minutes) {
    if (hours == "24" && minutes == "00") {
        return true;
    }
    const std::optional<uint64_t> h = hours.size() <= 2 && common::only_ascii_digits(hours)
                                          ? numeric::unsigned_value(hours, 24)
                                          : std::nullopt;
    const std::optional<uint64_t> m = minutes.size() == 2 && common::only_ascii_digits(minutes)
                                          ? numeric::unsigned_value(minutes, 60)
                                          : std::nullopt;
    return h && m;
}

// Day and month after a slash ("24/12"), where the day is larger than the month: read as
// a fraction it would be an improper one, which running Danish text never means there.
void append_day_slash_month(std::string_view text, std::vector<Scored> & out) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return;
    }
    const std::optional<uint64_t> d = numeric::unsigned_value(text.substr(0, slash), 100);
    const std::optional<uint64_t> m = numeric::unsigned_value(text.substr(slash + 1), 100);
    const std::optional<std::string> words = d && m && *d > *m ? day_slash_month(text) : std::nullopt;
    if (words) {
        out.push_back({*words, -0.05});
    }
}

// A month and a year, as a pack dates its contents: bedst før 12/2027 is bedst før december
// to tusind og syvogtyve. A lone 1 before a slash is left to a shutter's 1/2000.
void append_month_year(std::string_view text, std::vector<Scored> & out) {
    // A month led by its zero and a year of two digits past twelve, as a card's expiry: 03/25 is
    // marts femogtyve.
    if (text.size() == 5 && text[0] == '0' && text[1] >= '1' && text[1] <= '9' && text[2] == '/' &&
        common::only_ascii_digits(text.substr(3)) && text.substr(3) > "12") {
        out.push_back({std::string(MONTHS[text[1] - '1'].name) + " " + *numeric::number(text.substr(3), false), 0.0});
        return;
    }
    const size_t mark = text.find_first_of("/.-");
    if (mark == std::string_view::npos || mark == 0 || mark > 2 || text.size() != mark + 5 ||
        (mark == 1 && (text[mark] != '/' || text[0] == '1'))) {
        return;
    }
    const std::string_view m = text.substr(0, mark);
    const std::optional<uint64_t> month = common::only_ascii_digits(m) ? numeric::unsigned_value(m, 13) : std::nullopt;
    if (!month || *month < 1 || !common::only_ascii_digits(text.substr(mark + 1)) || text[mark + 1] == '0') {
        return;
    }
    for (const std::string & y : years(text.substr(mark + 1))) {
        out.push_back({std::string(MONTHS[*month - 1].name) + " " + y, 0.0});
    }
}

void append_numeric_dates(std::string_view text, std::vector<Scored> & out) {
    if (std::count_if(text.begin(), text.end(), [](char c) { return c == '-' || c == '.' || c == '/'; }) != 2) {
        return;
    }
    const std::vector<std::string_view> parts = split_at(text, "-./");
    const auto month_of = [](std::string_view part) -> std::optional<uint64_t> {
        const std::optional<uint64_t> m = part.size() == 1 || part.size() == 2 ? numeric::unsigned_value(part, 13)
                                                                                : std::nullopt;
        return m && *m >= 1 ? m : std::nullopt;
    };
    const std::optional<std::string> first_day = day(parts[0]);
    const std::optional<uint64_t> month = first_day ? month_of(parts[1]) : std::nullopt;
    if (month) {
        // A year takes two or four digits: 4.2.1 is a version.
        for (const std::string & y :
             parts[2].size() == 2 || parts[2].size() == 4 ? years(parts[2]) : std::vector<std::string>()) {
            out.push_back({*first_day + " " + std::string(MONTHS[*month - 1].name) + " " + y, 0.0});
        }
        // A year of two digits led by a zero: 05.01.07 is femte januar nul syv.
        if (text[parts[0].size()] == '.' && parts[2].size() == 2 && parts[2][0] == '0' && parts[2][1] != '0' &&
            common::all_ascii_digits(parts[2])) {
            out.push_back({*first_day + " " + std::string(MONTHS[*month - 1].name) + " nul " +
                               *numeric::number(parts[2].substr(1), false),
                           0.0});
        }
        // A day and a month with their points and no year: den 14.6. om morgenen.
        if (parts[2].empty() && text[parts[0].size()] == '.' && text.back() == '.') {
            out.push_back({*first_day + " " + std::string(MONTHS[*month - 1].name), 0.0});
        }
    }
    // A year first takes no points; with points the day comes first (15.01.07 is femtende januar).
    if (parts[1].size() == 2 && parts[2].size() == 2 && common::only_ascii_digits(parts[1]) &&
        text[parts[0].size()] != '.') {
        const std::optional<std::string> last_day = day(parts[2]);
        const std::optional<uint64_t> m = last_day ? month_of(parts[1]) : std::nullopt;
        if (m) {
            for (const std::string & y : years(parts[0])) {
                out.push_back({*last_day + " " + std::string(MONTHS[*m - 1].name) + " " + y, 0.0});
            }
        }
    }
}

// A range of days before a numeric month: 24.–26.12. is fireogtyvende til seksogtyvende
// december.
void append_day_range_dates(std::string_view text, std::vector<Scored> & out) {
    for (const std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos || at < 2 || text[at - 1] != '.') {
            continue;
        }
        const std::string_view first = text.substr(0, at - 1);
        const std::string_view rest = text.substr(at + dash.size());
        const std::optional<std::string> first_day = day(first);
        const std::optional<uint64_t> from = numeric::unsigned_value(first, 32);
        const std::optional<uint64_t> to = numeric::unsigned_value(rest.substr(0, rest.find('.')), 32);
        if (!first_day || !from || !to || *to <= *from) {
            continue;
        }
        std::vector<Scored> dates;
        append_numeric_dates(rest, dates);
        for (const Scored & date : dates) {
            out.push_back({*first_day + " til " + date.words, date.cost});
        }
    }
}

// The day part before a month name without its written ordinal ending.
std::string_view without_day_ending(std::string_view part) {
    for (const std::string_view ending : {".ste", ".den", ".det"}) {
        if (part.size() >= 4 && common::ends_with(part, ending)) {
            return part.substr(0, part.size() - ending.size());
        }
    }
    for (const std::string_view ending : {".de", ".te"}) {
        if (part.size() >= 3 && common::ends_with(part, ending)) {
            return part.substr(0, part.size() - ending.size());
        }
    }
    if (part.size() >= 5 && common::ends_with(part, ".ende")) {
        return part.substr(0, part.size() - 5);
    }
    if (part.size() >= 2 && common::ends_with(part, ":a")) {
        return part.substr(0, part.size() - 2);
    }
    return common::ends_with(part, ".") ? part.substr(0, part.size() - 1) : part;
}

// The day part before a month name, or a range of two (12.–15. is tolvte til femtende).
std::optional<std::string> days(std::string_view part) {
    if (std::optional<std::string> one = day(without_day_ending(part))) {
        return one;
    }
    for (const std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = part.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<std::string> first = day(without_day_ending(part.substr(0, at)));
        const std::optional<std::string> last = day(without_day_ending(part.substr(at + dash.size())));
        if (first && last) {
            return *first + " til " + *last;
        }
    }
    return std::nullopt;
}

void append_month_dates(std::string_view text, std::vector<Scored> & out) {
    // A month name has letters and follows a blank.
    if (text.find(' ') == std::string_view::npos || !has_letter(text)) {
        return;
    }
    for (const Month & month : MONTHS) {
        for (const std::string_view form : month.forms) {
            if (form.empty()) {
                break;
            }
            size_t p = text.find(form, 1);
            while (p != std::string_view::npos && text[p - 1] != ' ') {
                p = text.find(form, p + 1);
            }
            if (p == std::string_view::npos) {
                continue;
            }
            --p;
            const std::string_view needle = text.substr(p, form.size() + 1);
            const std::optional<std::string> day_words = days(text.substr(0, p));
            if (!day_words) {
                continue;
            }
            const std::string head = *day_words + " " + std::string(month.name);
            size_t at = p + needle.size();
            if (at == text.size()) {
                out.push_back({head, 0.0});
                continue;
            }
            if (text[at] == ',' && at + 1 < text.size()) {
                ++at;
            }
            if (text[at] != ' ') {
                continue;
            }
            for (const std::string & y : years(text.substr(at + 1))) {
                out.push_back({head + " " + y, 0.0});
            }
        }
    }
}

void append_eras(std::string_view text, std::vector<Scored> & out) {
    for (const Pair & era : ERAS) {
        if (!common::ends_with(text, era.key)) {
            continue;
        }
        const std::string_view before = numeric::drop_end_space(text.substr(0, text.size() - era.key.size()));
        for (const std::string & y : years(before)) {
            out.push_back({y + " " + std::string(era.words), 0.0});
        }
        const size_t blank = before.rfind(' ');
        if (blank == std::string_view::npos || !year(before.substr(blank + 1))) {
            continue;
        }
        const std::string_view front = before.substr(0, blank);
        const auto month_before = [front] {
            for (const Month & month : MONTHS) {
                for (const std::string_view form : month.forms) {
                    if (!form.empty() && (common::ends_with(front, form) ||
                                          common::ends_with(front, std::string(form) + ","))) {
                        return true;
                    }
                }
            }
            return false;
        };
        if (month_before()) {
            for (Scored & reading : date(before)) {
                out.push_back({reading.words + " " + std::string(era.words), reading.cost});
            }
        }
    }
}

void append_year_ranges(std::string_view text, std::vector<Scored> & out) {
    // A year reads only text within a number's span, so the dash can only stand right
    // after it (no dash is a character a number is written with).
    const size_t at = numeric::number_span(text);
    if (at == 0 || at == text.size()) {
        return;
    }
    const size_t length = dash_length(text, at);
    if (length == 0) {
        return;
    }
    // Two small numbers running down are a score (3-0), no span of years.
    if (common::is_score(numeric::trim_end(text.substr(0, at)), numeric::trim_start(text.substr(at + length)))) {
        return;
    }
    const std::vector<std::string> left = years(numeric::trim_end(text.substr(0, at)));
    if (left.empty()) {
        return;
    }
    const std::vector<std::string> right = years(numeric::trim_start(text.substr(at + length)));
    for (const std::string & l : left) {
        for (const std::string & r : right) {
            out.push_back({l + " til " + r, 0.0});
        }
    }
}

// A year after a word that names one, said by its hundreds: i 1985 is i nitten hundrede og
// femogfirs.
void append_year_after_word(std::string_view text, std::vector<Scored> & out) {
    static constexpr std::string_view WORDS[] = {"i",       "I",       "år",  "året",   "siden", "Siden", "født",
                                                 "Født",    "død",     "Død", "indtil", "f.",    "d.",    "opført",
                                                 "byggeår", "Byggeår", "ca.", "Ca.",    "gift"};
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos || text.size() != blank + 5 ||
        std::find(std::begin(WORDS), std::end(WORDS), text.substr(0, blank)) == std::end(WORDS)) {
        return;
    }
    const std::string_view digits = text.substr(blank + 1);
    if (common::only_ascii_digits(digits) && digits[0] == '1' && digits[1] != '0') {
        if (const std::optional<std::string> words = year(digits)) {
            const std::string_view word = text.substr(0, blank);
            // f. 1823, d. 1901: a life's years.
            const std::string spoken = word == "ca." || word == "Ca." ? "cirka"
                                       : word == "f."                 ? "født"
                                       : word == "d."                 ? "død"
                                                                      : std::string(word);
            out.push_back({spoken + " " + *words, 0.0});
        }
    }
}

// A month shortened with its full stop before a year: jan. 2024 is januar to tusind og
// fireogtyve.
void append_short_month_year(std::string_view text, std::vector<Scored> & out) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos || blank < 2 || text[blank - 1] != '.' || text.size() != blank + 5 ||
        !common::only_ascii_digits(text.substr(blank + 1))) {
        return;
    }
    for (const Month & month : MONTHS) {
        if (std::find(month.forms.begin() + 1, month.forms.end(), text.substr(0, blank)) == month.forms.end()) {
            continue;
        }
        for (const std::string & y : years(text.substr(blank + 1))) {
            out.push_back({std::string(month.name) + " " + y, 0.0});
        }
    }
}

void append_decades(std::string_view text, std::vector<Scored> & out) {
    // Two digits with the plural ending name the decade of the 1900s: 60'erne is tresserne.
    if (text.size() > 2 && text[0] >= '2' && text[0] <= '9' && text[1] == '0' &&
        common::contains(DECADE_SUFFIXES, text.substr(2)) && common::ends_with(text, "erne")) {
        const std::string_view nineteen = "nitten";
        out.push_back({std::string(decade_word("19" + std::string(text.substr(0, 2)))->substr(nineteen.size())), -0.2});
        return;
    }
    if (text.size() <= 3 || !common::only_ascii_digits(text.substr(0, 3)) || text.size() < 4 || text[3] != '0' ||
        text[0] == '0') {
        return;
    }
    const std::string_view head = text.substr(0, 4);
    const std::string_view suffix = text.substr(4);
    const bool hundreds = head.substr(2) == "00";
    const std::string_view * word = decade_word(head);
    if (common::contains(DECADE_SUFFIXES, suffix) || ((suffix == "tallet" || suffix == "-tallet") && !hundreds)) {
        if (word != nullptr) {
            out.push_back({std::string(*word), -0.2});
        }
        for (const std::string & y : years(head)) {
            out.push_back({"årtiet fra " + y, -0.15});
        }
    }
    if (suffix == "-tallet" && hundreds) {
        for (const std::string & y : years(head)) {
            out.push_back({y + "tallet", 0.0});
        }
    }
    if (suffix == "-talsbygninger" && word != nullptr) {
        out.push_back({std::string(word->substr(0, word->size() - 2)) + "talsbygninger", 0.0});
    }
}

// 2:01:09 as to timer et minut og ni sekunder; none unless the hours are one digit and minutes
// and seconds two digits below 60 (14:30:15 is a clock).
std::optional<std::string> time_taken(std::string_view hours, std::string_view minutes, std::string_view seconds) {
    const auto part = [](std::string_view digits, uint64_t limit) {
        return digits.size() == 2 && common::only_ascii_digits(digits) ? numeric::unsigned_value(digits, limit)
                                                                       : std::nullopt;
    };
    const std::optional<uint64_t> h = hours.size() == 1 ? numeric::unsigned_value(hours, 10) : std::nullopt;
    const std::optional<uint64_t> m = part(minutes, 60);
    const std::optional<uint64_t> s = part(seconds, 60);
    if (!h || !m || !s) {
        return std::nullopt;
    }
    const auto counted = [](uint64_t v, bool common_gender, const char * one, const char * many) {
        return v == 1 ? std::string(one) : *numeric::number(std::to_string(v), common_gender) + " " + many;
    };
    return counted(*h, true, "en time", "timer") + " " + counted(*m, false, "et minut", "minutter") + " og " +
           counted(*s, false, "et sekund", "sekunder");
}

}  // namespace

std::optional<std::string> day(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    const std::optional<uint64_t> v = numeric::unsigned_value(text, 32);
    if (!v || *v == 0) {
        return std::nullopt;
    }
    return numeric::ordinal(std::to_string(*v));
}

std::optional<std::string> day_slash_month(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || text.find_first_of("-./", slash + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view m = text.substr(slash + 1);
    const std::optional<std::string> day_words = day(text.substr(0, slash));
    const std::optional<uint64_t> month =
        m.size() <= 2 && common::only_ascii_digits(m) ? numeric::unsigned_value(m, 13) : std::nullopt;
    if (!day_words || !month || *month < 1) {
        return std::nullopt;
    }
    return *day_words + " " + std::string(MONTHS[*month - 1].name);
}

std::optional<std::string> year(std::string_view text) {
    if (text == "1900") {
        return std::string("nitten hundrede");
    }
    if (text == "2000") {
        return std::string("to tusind");
    }
    const bool short_year = text.size() >= 3 && text.size() <= 5;
    if (short_year && common::starts_with(text, "19") && text[2] != '0') {
        if (const std::optional<std::string> rest = numeric::number(text.substr(2), false)) {
            return "nitten hundrede og " + *rest;
        }
        return numeric::number(text, false);
    }
    if (text.size() == 4 && common::starts_with(text, "190")) {
        if (const std::optional<std::string> rest = numeric::number(text.substr(3), false)) {
            return "nitten hundrede og " + *rest;
        }
    }
    if (text.size() == 4 && common::starts_with(text, "200")) {
        if (const std::optional<std::string> rest = numeric::number(text.substr(3), false)) {
            return "to tusind og " + *rest;
        }
        return std::nullopt;
    }
    // The years 1100 to 1899 are said by their hundreds too: "atten hundrede og niogfyrre".
    if (text.size() == 4 && text[0] == '1' && text[1] >= '1' && text[1] <= '8' && common::only_ascii_digits(text)) {
        const std::string hundreds = *numeric::number(text.substr(0, 2), false) + " hundrede";
        if (text.substr(2) == "00") {
            return hundreds;
        }
        if (const std::optional<std::string> rest = numeric::number(text.substr(text[2] == '0' ? 3 : 2), false)) {
            return hundreds + " og " + *rest;
        }
    }
    if (short_year && common::starts_with(text, "20") && text[2] != '0') {
        if (const std::optional<std::string> rest = numeric::number(text.substr(2), false)) {
            return "to tusind og " + *rest;
        }
    }
    return numeric::number(text, false);
}

std::vector<std::string> years(std::string_view text) {
    std::vector<std::string> list;
    // A year of 1100 to 1999 is said "nitten hundrede og ...", before its plain number.
    if (std::optional<std::string> words = year(text)) {
        push_unique(list, std::move(*words));
    }
    if (text == "1000") {
        list.emplace_back("et tusind");
    } else if (text == "2000") {
        list.emplace_back("to tusind og nul");
    }
    if (std::optional<std::string> words = numeric::number(text, false)) {
        push_unique(list, std::move(*words));
    }
    return list;
}

std::vector<Scored> date(std::string_view text) {
    std::vector<Scored> out;
    append_eras(text, out);
    append_numeric_dates(text, out);
    append_day_range_dates(text, out);
    append_day_slash_month(text, out);
    append_month_year(text, out);
    append_short_month_year(text, out);
    append_month_dates(text, out);
    append_year_ranges(text, out);
    append_decades(text, out);
    append_year_after_word(text, out);
    return out;
}

std::optional<std::string> hour(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    const std::optional<uint64_t> v = numeric::unsigned_value(text, 24);
    if (!v) {
        return std::nullopt;
    }
    return numeric::number(std::to_string(*v), false);
}

std::optional<std::string> clock(std::string_view text, bool read_zero_minutes) {
    std::string words;
    std::string_view rest = text;
    if (const std::optional<std::string_view> prefix = clock_prefix(text)) {
        words = "klokken ";
        rest = after_prefix(text, *prefix);
        if (!rest.empty() && rest.find(':') == std::string_view::npos) {
            if (const std::optional<std::string_view> second = clock_prefix(rest)) {
                words += "klokken ";
                rest = after_prefix(rest, *second);
            }
        }
    }
    // After a clock prefix a full stop between hours and minutes is the usual Danish way
    // of writing a time ("kl. 14.30"), never a decimal.
    std::string dotted;
    if (!words.empty() && rest.find(':') == std::string_view::npos) {
        const size_t dot = rest.find('.');
        if ((dot == 1 || dot == 2) && rest.size() == dot + 3 && rest.find('.', dot + 1) == std::string_view::npos) {
            dotted = std::string(rest);
            dotted[dot] = ':';
            rest = dotted;
        } else if (rest.size() == 4 && common::only_ascii_digits(rest)) {
            // Four digits of hours and minutes, as the military writes them: kl. 0600.
            dotted = std::string(rest.substr(0, 2)) + ":" + std::string(rest.substr(2));
            rest = dotted;
        }
    }
    std::string_view zone;
    for (const Pair & row : ZONES) {
        if (rest.size() > row.key.size() && common::ends_with(rest, row.key) &&
            rest[rest.size() - row.key.size() - 1] == ' ') {
            rest.remove_suffix(row.key.size() + 1);
            zone = row.words;
            break;
        }
    }
    const std::string_view hour_digits = rest.substr(0, rest.find(':'));
    const std::optional<std::string> hours =
        hour_digits == "24" && rest.substr(2) == ":00" ? numeric::number("24", false) : hour(hour_digits);
    if (!hours) {
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = split_at(rest, ":");
    if (parts.size() > 3 || (parts.size() == 1 && words.empty())) {
        return std::nullopt;
    }
    // Without a clock word or a zone, hours of one digit, minutes and seconds are a time taken.
    if (words.empty() && zone.empty() && parts.size() == 3) {
        if (std::optional<std::string> taken = time_taken(parts[0], parts[1], parts[2])) {
            return taken;
        }
    }
    words += *hours;
    if (parts.size() > 1) {
        const std::string_view minutes = parts[1];
        const std::optional<uint64_t> m = minutes.size() == 2 && common::only_ascii_digits(minutes)
                                              ? numeric::unsigned_value(minutes, 60)
                                              : std::nullopt;
        if (!m) {
            return std::nullopt;
        }
        if (*m == 0) {
            if (parts.size() == 3 || read_zero_minutes) {
                // Midnight is nul nul, the hour's word the first of them.
                words += *hours == "nul" && parts.size() == 2 ? " nul" : " nul nul";
            }
        } else {
            words += *m < 10 ? " nul " : " ";
            words += *numeric::number(std::to_string(*m), false);
        }
    }
    if (parts.size() == 3) {
        std::string_view seconds = parts[2];
        // Two digits of seconds may take tenths or hundredths after a comma: 12:30:15,5.
        const std::string_view fraction = common::seconds_fraction(seconds);
        seconds.remove_suffix(fraction.empty() ? 0 : fraction.size() + 1);
        if (!common::only_ascii_digits(seconds) || (!fraction.empty() && seconds.size() != 2)) {
            return std::nullopt;
        }
        if (seconds.size() == 2) {
            seconds = seconds == "00" ? seconds.substr(1) : seconds.substr(seconds[0] == '0' ? 1 : 0);
        } else if (seconds.size() > 3 || seconds[0] == '0') {
            return std::nullopt;
        }
        words += " og " +
                 (fraction.empty() ? *numeric::number(seconds, false)
                                   : numeric::decimal(std::string(seconds) + "," + std::string(fraction))->words) +
                 " sekunder";
    }
    words += zone;
    return words;
}

std::optional<ClockCount> simple_clock(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view hours = text.substr(0, colon);
    const std::string_view minutes = text.substr(colon + 1);
    if (!clock_digits(hours, minutes)) {
        return std::nullopt;
    }
    const bool padded = hours.size() == 2 && hours[0] == '0';
    return ClockCount{minutes == "00" ? 2u : 1u, !padded && minutes[0] != '0'};
}

std::optional<size_t> simple_prefixed_clock(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos || !common::contains(CLOCK_PREFIXES, text.substr(0, blank))) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(blank + 1);
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos) {
        if (rest.empty() || rest.size() > 2 || !common::only_ascii_digits(rest) || !numeric::unsigned_value(rest, 24)) {
            return std::nullopt;
        }
        return 1;
    }
    const std::string_view minutes = rest.substr(colon + 1);
    if (!clock_digits(rest.substr(0, colon), minutes)) {
        return std::nullopt;
    }
    return minutes == "00" ? 2 : 1;
}

std::optional<std::u32string> one_digit_clock_points_as_colons(std::u32string_view chars) {
    static constexpr std::initializer_list<std::u32string_view> WORDS = {
        U"fra", U"til", U"ankomst", U"Ankomst", U"afgang", U"Afgang", U"åbner", U"lukker", U"starter"};
    std::optional<std::u32string> out;
    for (size_t pos = 0; pos + 4 <= chars.size(); ++pos) {
        if (!common::is_ascii_digit(chars[pos]) || !common::any_word_before(chars, pos, WORDS)) {
            continue;
        }
        const bool minutes = chars[pos + 1] == '.' && chars[pos + 2] >= '0' && chars[pos + 2] <= '5' &&
                             common::is_ascii_digit(chars[pos + 3]);
        const char32_t after = common::char_at(chars, pos + 4);
        const char32_t next = common::char_at(chars, pos + 5);
        const bool ends = pos + 4 == chars.size() ||
                          (after != ' ' && !common::is_alphanumeric(after) && !common::is_ascii_digit(next)) ||
                          (after == ' ' && next != 0 && !common::is_alphanumeric(next)) ||
                          common::starts_with(chars, pos + 4, U" til ") || common::starts_with(chars, pos + 4, U" og ");
        if (minutes && ends) {
            if (!out) {
                out.emplace(chars);
            }
            (*out)[pos + 1] = ':';
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::da::datetime
