/*
 * Turns a span of Punjabi text into a date, decade or clock time, returning a cost and, when the
 * caller passes a tag string, writing the spoken words as a tag. A date goes through the numeric
 * reader, then the word phrases, then decades; a `done` flag lets one of the first two settle the
 * text, with a failure too in the case of word phrases. A time first loses its clock word, then is
 * tried as a range, a map scale and a plain clock time. Readers write to the tag once the whole
 * span has passed, so a failed attempt leaves it untouched and the next can run. The prefix sets
 * and key sets tell callers what a growing text may still become.
 */
#include "date_time.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "numeric.h"

#include <algorithm>
#include <array>
#include <vector>

namespace talvex_textnorm::lang::pa::date_time {

namespace {

using common::split;
using graph_utils::Table;
using graph_utils::trim_white;

// The whole cost of a day and month without a year, where no year weight is at hand.
constexpr int64_t DAY_MONTH_COST = 10000;
// Added to the weight of the tens when a decade has two digits ("80s"); a decade of four digits
// doesn't pay it.
constexpr int64_t SHORT_DECADE_COST = 100000;
// The cost of a time of two parts, such as 7:30 or 7:00. An hour alone or a time with seconds
// costs 0.
constexpr int64_t MINUTES_COST = 300000;
// Below the fraction of the same digits: 12/2027 is a month, not twelve over 2027.
constexpr int64_t MONTH_YEAR_COST = -200000;

// The spaces on both sides belong to the constant, so callers join the two ends directly.
constexpr std::string_view TO = " ਤੋਂ ";
// The word after a time on the hour; its reading says it.
constexpr std::string_view CLOCK_WORD = " ਵਜੇ";
// Starts with a space, as it is appended straight after the number's words.
constexpr std::string_view DECADE = " ਦਾ ਦਹਾਕਾ";

struct Zone {
    std::string_view abbreviation;
    std::string_view spoken;
};
// Matched with a space in front, so " EST" can't match the end of " CEST" and the order of rows is
// free. The last letter of a new abbreviation must also be in the quick check of clock_suffixes.
constexpr Zone ZONES[] = {
    {"UTC", "ਯੂ ਟੀ ਸੀ"}, {"GMT", "ਜੀ ਐਮ ਟੀ"}, {"IST", "ਆਈ ਐਸ ਟੀ"}, {"EST", "ਈ ਐਸ ਟੀ"},
    {"EDT", "ਈ ਡੀ ਟੀ"}, {"CST", "ਸੀ ਐਸ ਟੀ"}, {"CDT", "ਸੀ ਡੀ ਟੀ"}, {"MST", "ਐਮ ਐਸ ਟੀ"},
    {"MDT", "ਐਮ ਡੀ ਟੀ"}, {"PST", "ਪੀ ਐਸ ਟੀ"}, {"PDT", "ਪੀ ਡੀ ਟੀ"}, {"CET", "ਸੀ ਈ ਟੀ"},
    {"CEST", "ਸੀ ਈ ਐਸ ਟੀ"}, {"JST", "ਜੇ ਐਸ ਟੀ"}, {"KST", "ਕੇ ਐਸ ਟੀ"},
};

struct Meridiem {
    std::string_view marker;
    Period           period;
};
// Matched exactly as spelled, so a mixed form such as "Pm" is no marker. A new marker's last
// character must be in the quick check of clock_suffixes too.
constexpr Meridiem MERIDIEMS[] = {
    {"a.m.", Period::AM}, {"p.m.", Period::PM}, {"A.M.", Period::AM}, {"P.M.", Period::PM},
    {"ਏਐਮ", Period::AM},  {"ਪੀਐਮ", Period::PM},  {"AM", Period::AM},   {"PM", Period::PM},
    {"am", Period::AM},   {"pm", Period::PM},
};

// A four-character year: its words (when `words`) and weight.
std::optional<int64_t> year_to(std::string_view text, std::string * words) {
    // Counts characters, not bytes, since a Gurmukhi digit takes three bytes in UTF-8. A leading
    // zero is refused, so "0947" is no year.
    const std::u32string c = text::decode_utf8(text);
    if (c.size() != 4 || graph_utils::digit(c[0]) <= 0) {
        return std::nullopt;
    }
    for (const char32_t d : c) {
        if (!graph_utils::is_digit(d)) {
            return std::nullopt;
        }
    }
    std::string buffer;
    // The words go to a buffer first, so the caller's string stays unchanged if the number can't
    // be read. The weight stays that of the cardinal even when the words are replaced below.
    const std::optional<int64_t> w = graph_utils::cardinal_into(c, words ? &buffer : nullptr);
    if (w && words) {
        *words = buffer;
        // A year from 1100 to 1999 is said in hundreds: 1947 is ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ.
        const int hundreds = graph_utils::digit(c[0]) * 10 + graph_utils::digit(c[1]);
        // 1905 gives hundreds 19 and rest 5, said as nineteen, ਸੌ, five; 1900 has rest 0 and stops
        // after ਸੌ. 1066 and 2010 give hundreds 10 and 20, outside the range, and keep their
        // cardinal words.
        const int rest = graph_utils::digit(c[2]) * 10 + graph_utils::digit(c[3]);
        if (hundreds >= 11 && hundreds <= 19) {
            *words = std::string(graph_utils::small_number_word(hundreds)) + " ਸੌ";
            if (rest > 0) {
                *words += " " + std::string(graph_utils::small_number_word(rest));
            }
        }
    }
    return w;
}

// Drops commas after the month, as in a month, a comma and a year, before the lookup. A final
// point is left for month() to judge.
std::optional<std::string_view> month_word(std::string_view word) {
    while (!word.empty() && word.back() == ',') {
        word.remove_suffix(1);
    }
    return month(word);
}

// The cardinal table is asked first, so its word wins if a key stands in both tables.
std::optional<std::string_view> day_word(std::string_view word) {
    if (std::optional<std::string_view> v = graph_utils::lookup(Table::DAY_CARDINALS, word)) {
        return v;
    }
    return graph_utils::lookup(Table::DAY_ORDINALS, word);
}

// Two day numbers with a dash, the second later ("5-10"): the words of the range of days.
std::optional<std::string> day_range(std::string_view word) {
    // 0x0A66 is the Gurmukhi digit zero, which tells the helper the script's digits. Without a
    // pair both lookups are skipped, and a side that is no day number refuses the whole range.
    const auto sides = common::rising_dash_pair(word, 0x0A66);
    const std::optional<std::string_view> a =
        sides ? graph_utils::lookup(Table::DAY_CARDINALS, sides->first) : std::nullopt;
    const std::optional<std::string_view> b =
        sides ? graph_utils::lookup(Table::DAY_CARDINALS, sides->second) : std::nullopt;
    if (!a || !b) {
        return std::nullopt;
    }
    return std::string(*a) + std::string(TO) + std::string(*b);
}

// Collects the tag's fields in the order they are to be written. Values are copied, but names are
// kept as views, so they must be string literals or otherwise outlive the object.
struct DateFields {
    std::vector<std::pair<std::string_view, std::string>> fields;
    void add(std::string_view name, std::string_view value) { fields.emplace_back(name, std::string(value)); }
};

// The common exit of the date readers: passes the cost through and writes the collected fields if
// there is both a cost and a tag. Callers may therefore add fields whose words are empty in a run
// for the cost alone.
std::optional<int64_t> finish(std::optional<int64_t> cost, const DateFields & d, std::string * tag) {
    if (cost && tag) {
        common::TagWriter t(*tag, "date");
        for (const auto & f : d.fields) {
            t.field(f.first, f.second);
        }
        t.close();
    }
    return cost;
}

// Sets `done` on success alone, so a text that fits no numeric layout still goes on to the word
// and decade readers. The layouts are day-month-year, year-month-day, month-year and a pair of
// years.
std::optional<int64_t> numeric_date(std::string_view text, std::string * tag, bool & done) {
    DateFields d;
    for (const char sep : {'-', '/', '.'}) {
        // Only two or three parts read as a date.
        const size_t marks = static_cast<size_t>(std::count(text.begin(), text.end(), sep));
        if (marks != 1 && marks != 2) {
            continue;
        }
        const std::vector<std::string_view> p = split(text, sep);
        if (p.size() == 3) {
            std::string year;
            // With three parts the day is tried first and the month second; year-month-day is
            // tried further down.
            const std::optional<std::string_view> day = graph_utils::lookup(Table::DAY_CARDINALS, p[0]);
            const std::optional<std::string_view> mon = graph_utils::lookup(Table::MONTH_NUMBERS, p[1]);
            if (day && mon) {
                // A receipt's slashed short year ("14/03/26") is said as its number.
                const std::u32string last = text::decode_utf8(p[2]);
                // Eight characters with two for the year leave four for day and month: "14/03/26"
                // passes, "4/3/26" has six and doesn't. The short year can't start with zero, so
                // "14/03/05" falls to year_to, which refuses two digits.
                const bool short_year = sep == '/' && text::decode_utf8(text).size() == 8 && last.size() == 2 &&
                                        graph_utils::digit(last[0]) > 0 && graph_utils::is_digit(last[1]);
                if (const std::optional<int64_t> w = short_year
                                                         ? graph_utils::cardinal_into(last, tag ? &year : nullptr)
                                                         : year_to(p[2], tag ? &year : nullptr)) {
                    d.add("day", *day);
                    d.add("month", *mon);
                    d.add("year", year);
                    done = true;
                    return finish(w, d, tag);
                }
            }
            // The year may come first with a hyphen or a slash, as in 2026-03-14, but not with
            // dots.
            if (sep != '.') {
                const std::optional<std::string_view> mon2 = graph_utils::lookup(Table::MONTH_NUMBERS, p[1]);
                const std::optional<std::string_view> day2 = graph_utils::lookup(Table::DAY_CARDINALS, p[2]);
                const std::optional<int64_t> w = mon2 && day2 ? year_to(p[0], tag ? &year : nullptr) : std::nullopt;
                if (w) {
                    d.add("year", year);
                    d.add("month", *mon2);
                    d.add("day", *day2);
                    done = true;
                    return finish(w, d, tag);
                }
            }
        } else if (p.size() == 2 && (sep == '/' || (sep == '.' && text::decode_utf8(p[0]).size() == 2))) {
            // A month and a year of this era or the last, a label's best-before date: 12/2027,
            // 03.2027. With a dot the month has two digits: 3.2027 is a decimal.
            const std::u32string y = text::decode_utf8(p[1]);
            // Takes 19xx and 20xx in either script's digits: 12/1850 fails here and isn't read as
            // a month and year.
            const bool recent = y.size() == 4 && ((graph_utils::digit(y[0]) == 1 && graph_utils::digit(y[1]) == 9) ||
                                                  (graph_utils::digit(y[0]) == 2 && graph_utils::digit(y[1]) == 0));
            const std::optional<std::string_view> mon = recent ? graph_utils::lookup(Table::MONTH_NUMBERS, p[0]) : std::nullopt;
            std::string year;
            if (const std::optional<int64_t> w = mon ? year_to(p[1], tag ? &year : nullptr) : std::nullopt) {
                d.add("month", *mon);
                d.add("year", year);
                done = true;
                return finish(*w + MONTH_YEAR_COST, d, tag);
            }
        }
        // Two full years joined by a hyphen or slash are a range, said with ਤੋਂ and costing the
        // sum of both weights. An en dash also arrives here as a hyphen, because date_read has
        // replaced it.
        if (p.size() == 2 && sep != '.') {
            std::string first, second;
            const std::optional<int64_t> a = year_to(p[0], tag ? &first : nullptr);
            const std::optional<int64_t> b = a ? year_to(p[1], tag ? &second : nullptr) : std::nullopt;
            if (b) {
                d.add("era", first + std::string(TO) + second);
                done = true;
                return finish(*a + *b, d, tag);
            }
        }
    }
    return std::nullopt;
}

// Words before which four digits are a year (ਜਨਮ 1920), and words after which they are one,
// kept after it: 1947 ਵਿੱਚ is ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਵਿੱਚ.
constexpr std::string_view YEAR_PREFIXES[] = {"ਸੰਨ", "ਸਨ", "ਸਾਲ", "ਈਸਵੀ", "ਜਨਮ", "ਮੌਤ"};
// era_prefixes takes its words from this list as well, so a word added here is also known to the
// check on growing text.
constexpr std::string_view YEAR_WORDS[] = {"ਵਿੱਚ", "ਵਿਚ", "ਤੱਕ", "ਤੋਂ", "ਦੇ ਦਹਾਕੇ", "ਦਾ ਦਹਾਕਾ", "ਦੀ"};
// The words that join two years before a year word: 1914 ਅਤੇ 1918 ਵਿੱਚ.
constexpr std::string_view YEAR_JOINERS[] = {"ਅਤੇ", "ਜਾਂ"};

// The words of four digits read as a year, and their cost.
std::optional<int64_t> four_digit_year(std::string_view text, std::string * words) {
    const std::u32string c = text::decode_utf8(text);
    if (c.size() != 4 || !std::all_of(c.begin(), c.end(), graph_utils::is_digit) || graph_utils::digit(c[0]) == 0) {
        return std::nullopt;
    }
    return year_to(text, words);
}

// A year, or a range of years (2010–2015), and a year word after it.
std::optional<int64_t> year_and_word(std::string_view text, std::string * tag) {
    // Finds the year word at the end, then tries what stands before it as two joined years, one
    // year or a range. Once a word matches, a failure of that part ends the search rather than
    // trying other words.
    for (const std::string_view word : YEAR_WORDS) {
        // The size test comes first because the index of the space before the word would wrap
        // below zero for a text no longer than the word.
        if (text.size() <= word.size() || !common::ends_with(text, word) || text[text.size() - word.size() - 1] != ' ') {
            continue;
        }
        const std::string_view years = text.substr(0, text.size() - word.size() - 1);
        const size_t hyphen = years.find('-');
        const size_t dash = hyphen != std::string_view::npos ? hyphen : years.find("\u2013");
        std::string first;
        std::string second;
        DateFields d;
        for (const std::string_view joiner : YEAR_JOINERS) {
            // A joiner counts with a space on both sides. The second space also guarantees that
            // the later substr, one past it, starts within the text.
            const size_t at = years.find(joiner);
            if (at == std::string_view::npos || at == 0 || years[at - 1] != ' ' ||
                years.substr(at + joiner.size(), 1) != " ") {
                continue;
            }
            const std::optional<int64_t> a = four_digit_year(years.substr(0, at - 1), tag ? &first : nullptr);
            const std::optional<int64_t> b =
                a ? four_digit_year(years.substr(at + joiner.size() + 1), tag ? &second : nullptr) : std::nullopt;
            // With a joiner in place both sides must be years; a text with one good side isn't
            // tried again as a single year or a range.
            if (!b) {
                return std::nullopt;
            }
            d.add("era", first + " " + std::string(joiner) + " " + second + " " + std::string(word));
            return finish(*a + *b, d, tag);
        }
        if (dash == std::string_view::npos) {
            // A single year costs its input weight, not the weight four_digit_year returns; that
            // call serves as the check and gives the words. The year and the word after it go into
            // separate fields, while pairs and ranges put everything into "era".
            if (!four_digit_year(years, tag ? &first : nullptr)) {
                return std::nullopt;
            }
            d.add("year", first);
            d.add("era", word);
            return finish(graph_utils::cardinal_input_weight(years), d, tag);
        }
        // Skips the dash by its length in bytes: one for a hyphen, three for an en dash in UTF-8.
        const size_t after = dash + (hyphen != std::string_view::npos ? 1 : std::string_view("\u2013").size());
        const std::optional<int64_t> a = four_digit_year(years.substr(0, dash), tag ? &first : nullptr);
        const std::optional<int64_t> b = a ? four_digit_year(years.substr(after), tag ? &second : nullptr) : std::nullopt;
        if (!b) {
            return std::nullopt;
        }
        d.add("era", first + std::string(TO) + second + " " + std::string(word));
        return finish(*a + *b, d, tag);
    }
    return std::nullopt;
}

// A word before a year or a range of years, and the years: ਜਨਮ 1920 is ਜਨਮ ਉੱਨੀ ਸੌ ਵੀਹ,
// ਸਾਲ 2010-2015 ਸਾਲ ਦੋ ਹਜ਼ਾਰ ਦਸ ਤੋਂ ਦੋ ਹਜ਼ਾਰ ਪੰਦਰਾਂ; an era's mark there is said: ਈ. 1600 ਈਸਵੀ ਸੋਲਾਂ ਸੌ.
std::optional<int64_t> word_and_year(std::string_view text, std::string * tag) {
    // Splits at the first space, so the word before the year has no space in it and the rest must
    // be all year or range.
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    if (!year_prefix(text.substr(0, space))) {
        return std::nullopt;
    }
    // An era mark is replaced by its spoken form from the table; a word without a row there, found
    // through YEAR_PREFIXES, stays as written.
    const std::optional<std::string_view> era = graph_utils::lookup(Table::ERA_WORDS, text.substr(0, space));
    std::string words;
    std::string second;
    const std::string_view year = text.substr(space + 1);
    const size_t dash = year.find('-');
    std::optional<int64_t> w;
    if (dash == std::string_view::npos) {
        w = four_digit_year(year, tag ? &words : nullptr) ? std::optional<int64_t>(graph_utils::cardinal_input_weight(year))
                                                          : std::nullopt;
    } else if (const std::optional<int64_t> a = four_digit_year(year.substr(0, dash), tag ? &words : nullptr)) {
        // The second year in full or by its last two digits.
        const std::string_view end = year.substr(dash + 1);
        // The length of the end chooses the reader: in 2010-15 the end is read as the number 15,
        // in 2010-2015 as a year. An end of three digits goes to year_to and is refused.
        const std::optional<int64_t> b = text::decode_utf8(end).size() == 2
                                             ? graph_utils::number_to(end, tag ? &second : nullptr)
                                             : year_to(end, tag ? &second : nullptr);
        w = b ? std::optional<int64_t>(*a + *b) : std::nullopt;
        // After ਸਾਲ the next year's last two digits name one fiscal year.
        const bool fiscal =
            text.substr(0, space) == "ਸਾਲ" && common::short_next_year(year.substr(0, dash), end, 0x0A66);
        // ਸਾਲ 2010-11 keeps a hyphen between the two numbers' words, while ਸਾਲ 2010-15 gets ਤੋਂ.
        // If the end couldn't be read, these words are dropped by the check on the cost below.
        words += (fiscal ? std::string("-") : std::string(TO)) + second;
    }
    if (!w) {
        return std::nullopt;
    }
    DateFields d;
    d.add("era", std::string(era ? *era : text.substr(0, space)) + " " + words);
    return finish(*w, d, tag);
}

// Day, month, year and era phrases; `done` when the text is settled either way.
std::optional<int64_t> word_date(std::string_view text, std::string * tag, bool & done) {
    // The years with a word beside them go first, before the text is cut into an era and up to
    // three words. A failed reader has written nothing, so the next one starts with the same tag.
    for (const auto read : {year_and_word, word_and_year}) {
        if (const std::optional<int64_t> w = read(text, tag)) {
            done = true;
            return w;
        }
    }
    std::string_view era;
    std::string_view rest = text;
    for (const char * key : {"ਈ.", "ਈ.ਪੂ.", "ਈ. ਪੂ.", "BC", "BCE", "AD", "CE"}) {
        // The first matching key wins, so BCE has to stand before CE in the list: otherwise "500
        // BCE" would leave "500 B" as its rest.
        if (common::ends_with(text, key)) {
            // The result is dereferenced at once, so a key added to the list needs a row in the
            // era table.
            era = *graph_utils::lookup(Table::ERA_WORDS, key);
            rest = text.substr(0, text.size() - std::string_view(key).size());
            if (!rest.empty() && rest.back() == ' ') {
                rest.remove_suffix(1);
            }
            break;
        }
    }
    // Every phrase below has at most three words, and one word reads only with an era.
    const auto spaces = std::count(rest.begin(), rest.end(), ' ');
    if (spaces > 2 || (spaces == 0 && era.empty())) {
        return std::nullopt;
    }
    const std::vector<std::string_view> w = split(rest, ' ');
    const size_t n = w.size();
    DateFields d;
    // The era is added after the other fields, so it comes last in the tag.
    const auto with_era = [&d, era] {
        if (!era.empty()) {
            d.add("era", era);
        }
    };
    bool month_first = n == 2;
    if (n == 2 || n == 3) {
        // "5-10 ਮਾਰਚ" is a range of days in one month.
        const std::optional<std::string> days = day_range(w[0]);
        // For a range, `day` is a view into the string held by `days`, which must live until the
        // field is added; add() then copies it.
        const std::optional<std::string_view> day = days ? std::optional<std::string_view>(*days) : day_word(w[0]);
        const std::optional<std::string_view> mon = day ? month_word(w[1]) : std::nullopt;
        if (day && mon) {
            if (n == 3) {
                // A day and a month at the front settle the text, so a third word that is no year
                // ends the date reading altogether.
                done = true;
                std::string year;
                const std::optional<int64_t> y = year_to(w[2], tag ? &year : nullptr);
                if (!y) {
                    return std::nullopt;
                }
                d.add("day", *day);
                d.add("month", *mon);
                d.add("year", year);
                with_era();
                return finish(y, d, tag);
            }
            // A day and month followed by an era but no year aren't accepted here.
            if (era.empty()) {
                done = true;
                d.add("day", *day);
                d.add("month", *mon);
                return finish(DAY_MONTH_COST, d, tag);
            }
        }
    }
    // Two words that weren't a day and a month may be a month and a year. A month in front settles
    // the text, and the second word must then be a year.
    if (month_first) {
        if (const std::optional<std::string_view> mon = month_word(w[0])) {
            done = true;
            std::string year;
            const std::optional<int64_t> y = year_to(w[1], tag ? &year : nullptr);
            if (!y) {
                return std::nullopt;
            }
            d.add("month", *mon);
            d.add("year", year);
            with_era();
            return finish(y, d, tag);
        }
    }
    if (n == 1 && !era.empty()) {
        const std::u32string c = text::decode_utf8(rest);
        // Takes the number before an era mark, up to four characters and without a leading zero. A
        // short word that doesn't start with a digit settles the text as no date.
        if (!c.empty() && c.size() <= 4 && graph_utils::digit(c[0]) != 0) {
            done = true;
            if (!graph_utils::is_digit(c[0])) {
                return std::nullopt;
            }
            std::string words;
            // Four digits are said as a year: 1947 ਈ. is ਉੱਨੀ ਸੌ ਸੰਤਾਲੀ ਈਸਵੀ.
            const std::optional<int64_t> y = c.size() == 4 ? year_to(rest, tag ? &words : nullptr)
                                                            : graph_utils::cardinal_into(c, tag ? &words : nullptr);
            // The reading is needed for its words and as a check; the cost returned is the input
            // weight of the digits instead. Fewer than four digits, as in 500 BC, are said as a
            // plain number.
            if (!y) {
                return std::nullopt;
            }
            d.add("year", words);
            with_era();
            return finish(graph_utils::cardinal_input_weight(rest), d, tag);
        }
    }
    return std::nullopt;
}

// Reads a decade with a final "s", with or without an apostrophe in front: 1980s, '80s. It runs
// last, so it needs no `done` flag.
std::optional<int64_t> decade(std::string_view text, std::string * tag) {
    if (!common::ends_with(text, "s")) {
        return std::nullopt;
    }
    std::string_view t = text.substr(0, text.size() - 1);
    if (common::starts_with(t, "'")) {
        t.remove_prefix(1);
    }
    const std::u32string c = text::decode_utf8(t);
    DateFields d;
    if (c.size() == 4) {
        // The year must end in zero: 1980s is a decade, 1985s is not.
        if (graph_utils::digit(c[3]) != 0) {
            return std::nullopt;
        }
        const std::string century_text = text::encode_utf8(std::u32string_view(c).substr(0, 2));
        std::string words;
        int64_t cost = 0;
        // The 2000s are said with the thousand, not as twenty hundreds, and add no cost: 2010s is
        // ਦੋ ਹਜ਼ਾਰ, then ten, then the decade words.
        if (century_text == "20" || century_text == "੨੦") {
            words = "ਦੋ ਹਜ਼ਾਰ";
        } else {
            // Other centuries must start with 1, so 10 to 19 can pass and 1850s is read but 2150s
            // is not.
            const std::optional<graph_utils::Reading> century =
                graph_utils::digit(c[0]) == 1 ? graph_utils::cardinal(century_text) : std::nullopt;
            if (!century) {
                return std::nullopt;
            }
            words = century->words + " ਸੌ";
            cost = century->weight;
        }
        // 1980s adds the words for 80 after ਸੌ; 1900s has zero here and goes straight to the
        // decade words. The weight of the tens isn't added to the cost.
        if (graph_utils::digit(c[2]) != 0) {
            const std::optional<graph_utils::Reading> tens = graph_utils::cardinal(text::encode_utf8(std::u32string_view(c).substr(2)));
            if (!tens) {
                return std::nullopt;
            }
            words += " " + tens->words;
        }
        d.add("era", words + std::string(DECADE));
        return finish(cost, d, tag);
    }
    if (c.size() == 2) {
        // The short form takes ASCII digits from 20 to 90 in tens, so "10s", "00s" and Gurmukhi
        // digits are refused.
        if (c[0] >= 0x80 || c[1] != '0' || c[0] < '2' || c[0] > '9') {
            return std::nullopt;
        }
        const std::optional<graph_utils::Reading> tens = graph_utils::cardinal(t);
        if (!tens) {
            return std::nullopt;
        }
        d.add("era", tens->words + std::string(DECADE));
        return finish(tens->weight + SHORT_DECADE_COST, d, tag);
    }
    return std::nullopt;
}

// The clock word tables: one slot per one- or two-digit numeral.
class ClockTable {
public:
    // Copies the words into slots at construction, so that get() needs no table lookup for a
    // numeral. Each number is tried in ASCII and Gurmukhi digits, plain and with a leading zero of
    // the same script; for 10 and up the zero makes three characters and clock_key refuses it.
    explicit ClockTable(Table table) : table_(table) {
        const int last = table == Table::HOUR_WORDS ? 24 : 59;
        for (int n = 0; n <= last; ++n) {
            const std::string a = std::to_string(n);
            std::string g;
            for (const char c : a) {
                text::append_utf8(g, U'\u0A66' + static_cast<char32_t>(c - '0'));
            }
            for (const std::string & key : {a, g, "0" + a, "੦" + g}) {
                const std::optional<size_t> slot = clock_key(key);
                const std::optional<std::string_view> word = graph_utils::lookup(table, key);
                if (slot && word && slots_[*slot].empty()) {
                    slots_[*slot] = std::string(*word);
                }
            }
        }
    }
    // The view returned points into the table's own slots, so it lasts as long as the table does.
    std::optional<std::string_view> get(std::string_view key) const {
        if (const std::optional<size_t> slot = clock_key(key)) {
            // An empty slot is a final no, without asking the source table. Mixed scripts such as
            // "1੨" have a slot that the constructor doesn't fill, so they aren't read.
            if (slots_[*slot].empty()) {
                return std::nullopt;
            }
            return std::string_view(slots_[*slot]);
        }
        // A key that clock_key can't number, such as a word or three digits, is still looked up in
        // the source table.
        return graph_utils::lookup(table_, key);
    }

private:
    Table                      table_;
    // clock_key gives at most 19 * 21 + 20 = 419, so 420 slots cover its whole range. The two must
    // change together.
    std::array<std::string, 420> slots_;
};

// Built on the first call and kept for the rest of the program, so the views handed out by
// hours_word remain valid.
const ClockTable & clock_hours() {
    static const ClockTable TABLE(Table::HOUR_WORDS);
    return TABLE;
}

const ClockTable & clock_minutes() {
    static const ClockTable TABLE(Table::MINUTE_WORDS);
    return TABLE;
}

}  // namespace

// Grows the prefix by whole characters, so no entry ends inside a UTF-8 sequence. The full key
// goes into both sets, which overlaps() relies on.
void PrefixSet::add(std::string_view key) {
    std::string prefix;
    for (const char32_t c : text::decode_utf8(key)) {
        text::append_utf8(prefix, c);
        prefixes_.insert(prefix);
    }
    words_.insert(std::string(key));
}

// True if the text can still grow into a key, or has already grown past one: the empty text, the
// start of a key, a whole key, or a key with more after it.
bool PrefixSet::overlaps(std::string_view text) const {
    if (text.empty() || prefixes_.count(std::string(text))) {
        return true;
    }
    const std::u32string c = text::decode_utf8(text);
    std::string prefix;
    // Stops before the last character, because a text equal to a key was already found among the
    // prefixes.
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        text::append_utf8(prefix, c[i]);
        if (words_.count(prefix)) {
            return true;
        }
    }
    return false;
}

// Joins the day numbers and the ordinals into one set, matching the two tables day_word consults.
const std::unordered_set<std::string> & day_keys() {
    static const std::unordered_set<std::string> KEYS = [] {
        std::unordered_set<std::string> keys;
        for (const Table table : {Table::DAY_CARDINALS, Table::DAY_ORDINALS}) {
            for (const std::string & key : graph_utils::keys(table)) {
                keys.insert(key);
            }
        }
        return keys;
    }();
    return KEYS;
}

// The key is the first column of a row; full names and abbreviations share one set.
const PrefixSet & month_prefixes() {
    static const PrefixSet SET = [] {
        PrefixSet s;
        for (const std::vector<std::string> & row : common::tab_rows("pa-month-words.tsv")) {
            s.add(row.at(0));
        }
        for (const std::vector<std::string> & row : common::tab_rows("pa-month-abbreviations.tsv")) {
            s.add(row.at(0));
        }
        return s;
    }();
    return SET;
}

// Tests a whole word, not a part of one: a word from the list above or a key of the era table may
// stand before a year.
bool year_prefix(std::string_view word) {
    return std::find(std::begin(YEAR_PREFIXES), std::end(YEAR_PREFIXES), word) != std::end(YEAR_PREFIXES) ||
           graph_utils::lookup(Table::ERA_WORDS, word);
}

// Holds the year words and joiners besides the era marks, since year_and_word reads them in the
// same place after a year.
const PrefixSet & era_prefixes() {
    static const PrefixSet SET = [] {
        PrefixSet s;
        for (const std::vector<std::string> & row : common::tab_rows("pa-era-words.tsv")) {
            s.add(row.at(0));
        }
        for (const std::string_view word : YEAR_WORDS) {
            s.add(word);
        }
        for (const std::string_view word : YEAR_JOINERS) {
            s.add(word);
        }
        return s;
    }();
    return SET;
}

// The text is looked up as written first, then once more without a single final point. An
// abbreviation therefore reads with or without its point.
std::optional<std::string_view> month(std::string_view text) {
    if (const std::optional<std::string_view> m = graph_utils::lookup(Table::MONTH_WORDS, text)) {
        return m;
    }
    if (!text.empty() && text.back() == '.') {
        text.remove_suffix(1);
    }
    // A point after a month's full name ends the sentence ("5 ਮਾਰਚ."): it is no abbreviation's.
    if (graph_utils::lookup(Table::MONTH_WORDS, text)) {
        return std::nullopt;
    }
    return graph_utils::lookup(Table::MONTH_ABBREVIATIONS, text);
}

std::optional<int64_t> date_read(std::string_view text, std::string * tag) {
    // An en dash joins a range as a hyphen does ("1939–1945", "5–10 ਮਾਰਚ").
    constexpr std::string_view EN_DASH = "–";
    // Declared outside the block because `text` becomes a view of it and is used to the end of the
    // function.
    std::string hyphened;
    if (text.find(EN_DASH) != std::string_view::npos) {
        // Copies the pieces between en dashes and puts a hyphen after each but the last. In
        // "1939–1945" the dash is found at byte 4, the next piece starts at 7, and the end of the
        // text at 11 closes the loop without a hyphen.
        for (size_t at = 0, dash; at < text.size(); at = dash + EN_DASH.size()) {
            dash = std::min(text.find(EN_DASH, at), text.size());
            hyphened.append(text.substr(at, dash - at)).append(dash < text.size() ? "-" : "");
        }
        text = hyphened;
    }
    // No date holds three dashes: a numeric date has two at most, and no day, month, year,
    // era or decade key holds one.
    if (std::count(text.begin(), text.end(), '-') >= 3) {
        return std::nullopt;
    }
    bool done = false;
    std::optional<int64_t> cost = numeric_date(text, tag, done);
    // `done` is tested rather than the cost, because word_date can settle the text without a
    // reading and decade() must then not be tried.
    if (done) {
        return cost;
    }
    cost = word_date(text, tag, done);
    if (done) {
        return cost;
    }
    return decade(text, tag);
}

std::optional<std::string> date_tag(std::string_view text) {
    return numeric::tag_of(date_read, text);
}

std::optional<int64_t> date_cost(std::string_view text) {
    return date_read(text, nullptr);
}

// Numbers a one- or two-digit numeral for the slots of ClockTable. ASCII digits count 0 to 9 and
// Gurmukhi 10 to 19 in first place; in second place they are shifted by one, leaving 0 for no
// second digit. So "7" is 7 * 21 = 147, "07" is 8, "12" is 21 + 3 = 24 and "੧੨" is 11 * 21 + 13 =
// 244.
std::optional<size_t> clock_key(std::string_view text) {
    const std::u32string c = text::decode_utf8(text);
    if (c.empty() || c.size() > 2) {
        return std::nullopt;
    }
    const auto cls = [](char32_t d, size_t ascii_base, size_t gurmukhi_base) -> std::optional<size_t> {
        if (d >= '0' && d <= '9') {
            return static_cast<size_t>(d - '0') + ascii_base;
        }
        if (d >= 0x0A66 && d <= 0x0A6F) {
            return static_cast<size_t>(d - 0x0A66) + gurmukhi_base;
        }
        return std::nullopt;
    };
    const std::optional<size_t> first = cls(c[0], 0, 10);
    if (!first) {
        return std::nullopt;
    }
    if (c.size() == 1) {
        return *first * 21;
    }
    const std::optional<size_t> second = cls(c[1], 1, 11);
    if (!second) {
        return std::nullopt;
    }
    return *first * 21 + *second;
}

std::optional<std::string_view> hours_word(std::string_view text) {
    // Midnight's hour 00 is said as twelve.
    const std::optional<std::string_view> word = clock_hours().get(text);
    return word == "ਸਿਫ਼ਰ" ? std::optional<std::string_view>("ਬਾਰਾਂ") : word;
}

// Minutes and seconds have two digits: "3:0" is a score, no clock time.
std::optional<std::string_view> minutes_word(std::string_view text) {
    // Counts characters, as two Gurmukhi digits take six bytes.
    if (text::decode_utf8(text).size() != 2) {
        return std::nullopt;
    }
    return clock_minutes().get(text);
}

// Peels the time zone off first and the half of the day after it, in the reverse of their written
// order: "7:30 pm IST" loses " IST", then "pm", then the space, leaving "7:30". The core is a view
// of the caller's text, which must outlive the result.
ClockParts clock_suffixes(std::string_view text) {
    ClockParts parts;
    parts.core = text;
    if (text.empty()) {
        return parts;
    }
    const char32_t last = common::last_char(text);
    // A quick way out for texts without a suffix: these are the last characters of the zones and
    // markers in the two tables. An entry ending in another character would never be reached.
    if (std::u32string_view(U"CT.ਮMm").find(last) == std::u32string_view::npos) {
        return parts;
    }
    for (const Zone & z : ZONES) {
        const std::string ending = " " + std::string(z.abbreviation);
        if (common::ends_with(text, ending)) {
            parts.zone = z.spoken;
            parts.core = text.substr(0, text.size() - ending.size());
            break;
        }
    }
    for (const Meridiem & m : MERIDIEMS) {
        // No space is required before the marker, so "7pm" works like "7 pm".
        if (common::ends_with(parts.core, m.marker)) {
            parts.period = m.period;
            parts.core.remove_suffix(m.marker.size());
            if (!parts.core.empty() && parts.core.back() == ' ') {
                parts.core.remove_suffix(1);
            }
            break;
        }
    }
    return parts;
}

// Reads one end of a time range, which must have a colon; a zone, a half of the day or seconds
// make it fail. For "9:30:15" the part after the first colon is "30:15", which is too long for
// minutes.
std::optional<std::string> endpoint(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string_view> hours = hours_word(text.substr(0, colon));
    if (!hours) {
        return std::nullopt;
    }
    const std::string_view minutes = text.substr(colon + 1);
    // On the hour the end is said with ਵਜੇ; other minutes take ਵੱਜ ਕੇ and ਮਿੰਟ around their word.
    if (minutes == "00" || minutes == "੦੦") {
        return std::string(*hours) + " ਵਜੇ";
    }
    const std::optional<std::string_view> m = minutes_word(minutes);
    if (!m) {
        return std::nullopt;
    }
    return std::string(*hours) + " ਵੱਜ ਕੇ " + std::string(*m) + " ਮਿੰਟ";
}

std::optional<int64_t> time_read(std::string_view text, std::string * tag) {
    // "10:00 ਵਜੇ" says the word once: a time that ends on the hour reads it; one with
    // minutes already says ਵੱਜ ਕੇ and drops it.
    const bool worded = text.size() > CLOCK_WORD.size() && common::ends_with(text, CLOCK_WORD);
    if (worded) {
        text.remove_suffix(CLOCK_WORD.size());
    }
    // Before the word a dot parts the hours and minutes too: "9.30 ਵਜੇ".
    std::string dotted;
    if (worded && text.find(':') == std::string_view::npos && text.find('.') != std::string_view::npos) {
        // The text is copied before the first dot becomes a colon, and `text` is then pointed at
        // the copy, which is why `dotted` lives at function level.
        dotted = text;
        dotted[dotted.find('.')] = ':';
        text = dotted;
    }
    const std::u32string chars = text::decode_utf8(text);
    for (size_t i = 0; i < chars.size(); ++i) {
        // The first dash of any of the three kinds decides: both sides must be complete ends, or
        // the text is no time at all. Spaces around the dash are trimmed, so "9:00 - 10:30" reads
        // like "9:00-10:30".
        if (chars[i] == '-' || chars[i] == U'\u2013' || chars[i] == U'\u2014') {
            const std::optional<std::string> left = endpoint(trim_white(text::encode_utf8(std::u32string_view(chars).substr(0, i))));
            const std::optional<std::string> right =
                endpoint(trim_white(text::encode_utf8(std::u32string_view(chars).substr(i + 1))));
            if (!left || !right) {
                return std::nullopt;
            }
            if (tag) {
                common::TagWriter t(*tag, "time");
                t.field("morphosyntactic_features", *left + std::string(TO) + *right);
                t.close();
            }
            return 0;
        }
    }
    // A map's scale, one to a grouped number or one of three digits or more, is no clock
    // time: 1:50,000 ਇੱਕ ਅਨੁਪਾਤ ਪੰਜਾਹ ਹਜ਼ਾਰ.
    const size_t colon = text.find(':');
    // Stays empty without a colon, so a bare "1" fails both tests below and isn't taken for a
    // scale.
    const std::string_view right = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    if (!worded && (text.substr(0, colon) == "1" || text.substr(0, colon) == "੧") &&
        (right.find(',') != std::string_view::npos || text::decode_utf8(right).size() >= 3)) {
        // "1:30 pm" also gets this far, having more than two characters after the colon. If the
        // right side can't be read as a number, the text goes on as a clock time.
        if (const std::optional<graph_utils::Reading> scale = graph_utils::number(right)) {
            if (tag) {
                common::TagWriter t(*tag, "time");
                t.field("morphosyntactic_features", "ਇੱਕ ਅਨੁਪਾਤ " + scale->words);
                t.close();
            }
            return scale->weight;
        }
    }
    const ClockParts parts = clock_suffixes(text);
    // The parts are hours, minutes and seconds, cut after the suffixes are gone. A bare hour needs
    // its half of the day, so "7 ਵਜੇ", which is "7" by now, isn't read here.
    const std::vector<std::string_view> p = split(parts.core, ':');
    // "7 pm": with the half of the day the hour may stand alone.
    if ((p.size() != 1 || parts.period == Period::NONE) && p.size() != 2 && p.size() != 3) {
        return std::nullopt;
    }
    const std::optional<std::string_view> hours = hours_word(p[0]);
    if (!hours) {
        return std::nullopt;
    }
    std::string_view suffix;
    if (parts.period != Period::NONE) {
        // The value is computed from digits below, so an hour that the table might know in another
        // form is refused here.
        if (!graph_utils::all_digits(p[0])) {
            return std::nullopt;
        }
        int v = 0;
        for (const char32_t c : text::decode_utf8(p[0])) {
            v = 10 * v + graph_utils::digit(c);
        }
        // A half of the day goes with the hours 1 to 12: "0 am" and "13 pm" are refused.
        if (v < 1 || v > 12) {
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the afternoon's 12 is added: 12 am is 0, 12 pm is
        // 12 and 7 pm is 19.
        const int h = v % 12 + (parts.period == Period::PM ? 12 : 0);
        // Hour 0 is midnight, 4 to 11 morning, 12 to 15 midday, 16 to 20 evening, and what is
        // left, 1 to 3 and 21 to 23, night. 7 pm is 19 and gets ਸ਼ਾਮੀਂ; 12:30 am is hour 0 and
        // gets ਅੱਧੀ ਰਾਤ.
        suffix = h == 0 ? "ਅੱਧੀ ਰਾਤ" : h >= 4 && h <= 11 ? "ਸਵੇਰੇ" : h >= 12 && h <= 15 ? "ਦੁਪਹਿਰੇ" : h >= 16 && h <= 20 ? "ਸ਼ਾਮੀਂ" : "ਰਾਤੀਂ";
    }
    // On the hour no minutes are said. With seconds present the zero minutes are kept, so that
    // 7:00:15 doesn't lose its middle part.
    const bool on_the_hour = p.size() == 1 || (p.size() == 2 && (p[1] == "00" || p[1] == "੦੦"));
    std::optional<std::string_view> minutes;
    if (!on_the_hour) {
        minutes = minutes_word(p[1]);
        if (!minutes) {
            return std::nullopt;
        }
    }
    std::optional<std::string_view> seconds;
    if (p.size() == 3) {
        seconds = minutes_word(p[2]);
        if (!seconds) {
            return std::nullopt;
        }
    }
    // Written after every part has passed, so a time refused above leaves the tag as it was.
    if (tag) {
        common::TagWriter t(*tag, "time");
        if (!suffix.empty()) {
            t.field("suffix", suffix);
        }
        t.field("hours", *hours);
        if (minutes) {
            t.field("minutes", *minutes);
        }
        if (seconds) {
            t.field("seconds", *seconds);
        }
        if (!parts.zone.empty()) {
            t.field("zone", parts.zone);
        }
        t.close();
    }
    // An hour alone is a time only before its half of the day ("7pm", no code).
    return p.size() == 2 ? MINUTES_COST : 0;
}

std::optional<std::string> time_tag(std::string_view text) {
    return numeric::tag_of(time_read, text);
}

// Reads a fiscal year found beside one of the two context words and returns where it ends, with
// its words. The first year must be four digits and the second a readable number, or there is no
// result.
std::optional<std::pair<size_t, std::string>> fiscal_year(std::u32string_view chars, size_t pos) {
    const std::optional<common::FiscalYear> fiscal =
        common::fiscal_year_beside(chars, pos, {U"ਵਿੱਤੀ ਸਾਲ", U"ਸੈਸ਼ਨ"}, 0x0A66);
    std::string first;
    std::string second;
    if (!fiscal || !four_digit_year(fiscal->first, &first) || !graph_utils::number_to(fiscal->second, &second)) {
        return std::nullopt;
    }
    // The hyphen between the two years matches what word_and_year writes after ਸਾਲ. An ending is
    // put back after a space, and without one no space is left over.
    return std::pair(fiscal->end, first + "-" + second + (fiscal->ending.empty() ? "" : " " + fiscal->ending));
}

}  // namespace talvex_textnorm::lang::pa::date_time
