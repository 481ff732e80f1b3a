/*
 * Finds Swedish dates that start at a given position of a text, and turns a finished date tag into
 * spoken words. match_date tries one written form after another and appends an end position and a
 * tag text for each that fits, so several overlapping readings can come back and the choice is
 * left to the caller. Its helpers return the words of a part together with the end of what they
 * cover, and the next part is looked for from there. The word tables are built on first use and
 * then shared. verbalize_date joins the fields in spoken order, which need not be the written one.
 */
#include "date.h"

#include "cardinal.h"
#include "chars.h"
#include "number.h"
#include "ordinal.h"

#include "../common.h"
#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::sv::date {

namespace {

// Indexed by the tens digit of a decade such as 1920s, where index 2 gives tjugo. Index 0 holds
// hundra so that 1900s becomes nittonhundratalet.
constexpr std::array<std::string_view, 10> DECADES = {
    "hundra", "tio", "tjugo", "trettio", "fyrtio", "femtio", "sextio", "sjuttio", "åttio", "nittio",
};

const text::Table & months() {
    // Built on the first call and kept for the life of the program. The numeric forms look a month
    // up by its plain number, "8" and not "08", so they convert the written digits to a number and
    // back before asking.
    static const text::Table TABLE = common::embedded_table("sv-months.tsv");
    return TABLE;
}

// A table whose rows map each value of `source` to itself.
text::Table values_of(const text::Table & source) {
    std::vector<text::Row> rows;
    for (const text::Row & row : source.rows) {
        // With the word as its own key, a prefix search finds a word that the text already spells
        // out and hands the same word back.
        rows.push_back({row.value, row.value, 0});
    }
    return text::Table::from_rows(std::move(rows));
}

const text::Table & month_values() {
    static const text::Table TABLE = values_of(months());
    return TABLE;
}

const text::Table & month_abbreviations() {
    static const text::Table TABLE = common::embedded_table("sv-month-abbreviations.tsv");
    return TABLE;
}

const text::Table & era_words() {
    static const text::Table TABLE = common::embedded_table("sv-eras.tsv");
    return TABLE;
}

const text::Table & era_values() {
    static const text::Table TABLE = values_of(era_words());
    return TABLE;
}

const text::Table & era_suffixes() {
    static const text::Table TABLE = common::embedded_table("sv-era-suffixes.tsv");
    return TABLE;
}

const text::Table & days() {
    static const text::Table TABLE = [] {
        std::vector<text::Row> rows;
        for (unsigned d = 1; d <= 31; ++d) {
            // The ordinal words of 1 to 31 are their own keys, so that a day written in words is
            // matched as one in digits is. A number for which no ordinal comes back is left out of
            // the table.
            if (const std::optional<std::string> word = number::ordinal(std::to_string(d))) {
                rows.push_back({*word, *word, 0});
            }
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return TABLE;
}

bool is_digit_at(std::u32string_view chars, size_t pos) {
    // The bound is tested first, so a caller may ask about a position at or past the end and gets
    // false.
    return pos < chars.size() && common::is_ascii_digit(chars[pos]);
}

std::string ascii(std::u32string_view chars) {
    std::string out;
    common::append_chars(out, chars);
    return out;
}

// A matched word and the end of what it covers.
using Match = std::optional<std::pair<std::string, size_t>>;

void keep_longer(Match & best, std::string_view word, size_t end) {
    // Strictly longer wins, so on a tie the earlier candidate stays. The order in which the
    // callers search their tables therefore decides between matches of equal length.
    if (!best || end > best->second) {
        best = std::make_pair(std::string(word), end);
    }
}

Match month_name(std::u32string_view chars, size_t pos) {
    Match best;
    for (const text::PrefixMatch & match : month_values().prefix_matches(chars, pos)) {
        keep_longer(best, match.row->value, match.end);
    }
    // Searched after the full names, so an abbreviation replaces one only by reaching further, its
    // point counted: a three-letter short form with a point behind it ends four characters on.
    for (const text::PrefixMatch & match : month_abbreviations().prefix_matches(chars, pos)) {
        // A full name ("mars", "juni") takes no abbreviation point: a point after it ends the sentence.
        const bool shortened = match.row->key != match.row->value;
        keep_longer(best, match.row->value,
                    match.end + (shortened && common::char_at(chars, match.end) == '.' ? 1 : 0));
    }
    return best;
}

Match era(std::u32string_view chars, size_t pos) {
    Match best;
    for (const text::PrefixMatch & match : era_values().prefix_matches(chars, pos)) {
        keep_longer(best, match.row->value, match.end);
    }
    for (const text::PrefixMatch & match : era_suffixes().prefix_matches(chars, pos)) {
        // The value of a suffix row is no spoken word but a key into the era words. The first row
        // under that key supplies the words, and a key without a row adds no match.
        for (const text::Row & row : era_words().exact(match.row->value)) {
            keep_longer(best, row.value, match.end);
            break;
        }
    }
    return best;
}

Match spoken_day(std::u32string_view chars, size_t pos) {
    Match best;
    for (const text::PrefixMatch & match : days().prefix_matches(chars, pos)) {
        keep_longer(best, match.row->value, match.end);
    }
    return best;
}

// The words of a day at `pos` and the end of what it covers: a written ordinal ("3:e") or a
// day number of one or two digits, with a following full stop taken.
Match date_day(std::u32string_view chars, size_t pos, size_t limit) {
    // What lies at or after `limit` is invisible to this function. The year-first form uses that
    // to force the day into a width of one or two characters; the other callers pass the whole
    // text.
    if (!is_digit_at(chars.substr(0, limit), pos)) {
        return std::nullopt;
    }
    const std::u32string_view window = chars.substr(0, limit);
    // The run may grow one digit past MAX_DIGITS and no further. That keeps the scan short and
    // still lets the size test below tell a number that is too long from one that just fits.
    const size_t run = common::digit_run_end(window.substr(0, std::min(limit, pos + number::MAX_DIGITS + 1)), pos);
    const std::string digits = ascii(window.substr(pos, run - pos));
    if (digits.size() <= number::MAX_DIGITS && common::char_at(window, run) == ':' && run + 1 < window.size() &&
        ordinal::valid_suffix(digits, window[run + 1])) {
        // The range of 1 to 31 is not applied to a number with an ordinal ending; it has to have
        // ordinal groups instead. The end lies two past the digits, for the colon and one letter.
        if (!number::has_ordinal_groups(digits)) {
            return std::nullopt;
        }
        return std::make_pair(*number::ordinal(digits), run + 2);
    }
    // At most two digits are taken, even from a longer run: 123 gives day 12 and ends before the
    // 3. There is no second try with one digit, so 35 gives no day rather than day 3.
    const size_t length = run - pos >= 2 ? 2 : 1;
    const unsigned v = static_cast<unsigned>(std::stoul(digits.substr(0, length)));
    if (v < 1 || v > 31) {
        return std::nullopt;
    }
    const size_t end = pos + length;
    // Going through the number drops a leading zero: 05 is looked up as "5".
    return std::make_pair(*number::ordinal(std::to_string(v)), end + (common::char_at(window, end) == '.' ? 1 : 0));
}

struct Fields {
    std::optional<std::string> day, month, year, era;
};

// Writes the fields in the order given, as in date { month: "mars" year: "nittonhundra"
// preserve_order: true }. The field names have to be those that verbalize_date asks for, since a
// field it does not take makes it refuse the whole tag.
std::string tag(const std::vector<std::pair<std::string_view, std::string>> & fields, bool preserve) {
    std::string out = "date {";
    for (const auto & field : fields) {
        out += ' ';
        out += field.first;
        out += ": \"" + field.second + "\"";
    }
    if (preserve) {
        out += " preserve_order: true";
    }
    return out + " }";
}

// For n = 1 to 4 year digits at `k`: `visit(year words, end)`.
template <class Visit>
void years_at(std::u32string_view chars, size_t k, Visit && visit) {
    // A shorter prefix of the digits is offered as well: 1914 visits 1, 19, 191 and 1914, each
    // with its own end. Digits that start with 0 visit nothing, because format_year refuses them
    // at every length.
    for (size_t n = 1; n <= 4 && is_digit_at(chars, k + n - 1); ++n) {
        if (const std::optional<std::string> year = format_year(ascii(chars.substr(k, n)))) {
            visit(*year, k + n);
        }
    }
}

// Whether "och" or "eller" and a decade with its ending follow at `pos`: " och 30-talen".
bool shared_decade_ending(std::u32string_view chars, size_t pos) {
    // `p` becomes the start of the second decade, past the conjunction and both of its blanks: 5
    // characters for " och ", 7 for " eller ".
    size_t p = 0;
    if (common::starts_with(chars, pos, U" och ")) {
        p = pos + 5;
    } else if (common::starts_with(chars, pos, U" eller ")) {
        p = pos + 7;
    } else {
        return false;
    }
    // Five digits are enough to look at: a run of five shows that the number is longer than a
    // decade of two to four digits and fails the test below.
    const size_t run = common::digit_run_end(chars.substr(0, std::min(chars.size(), p + 5)), p);
    return run >= p + 2 && run <= p + 4 && chars[run - 1] == '0' && common::starts_with(chars, run, U"-tal");
}

}  // namespace

std::optional<std::string> format_year(std::string_view digits) {
    // The callers that dereference the result without a test rely on this rule: one to four ASCII
    // digits with no leading zero give words.
    if (digits.empty() || digits.size() > 4 || !common::only_ascii_digits(digits) || digits[0] == '0') {
        return std::nullopt;
    }
    std::string out;
    if (digits.size() <= 2) {
        number::cardinal_into(out, digits, false, false);
        return out;
    }
    const std::string_view last = digits.substr(digits.size() - 2);
    // 2000 to 2009 are said with "tusen": "tvåtusen", "tvåtusenfem".
    if (digits.size() == 4 && digits.substr(0, 3) == "200") {
        // Without this case the general path would read 2005 as tjugo, hundra, fem. The last digit
        // is added unless it is zero, so 2000 stays tvåtusen and 2005 becomes tvåtusenfem.
        out = "tvåtusen";
        if (last[1] != '0') {
            out += *number::cardinal(last.substr(1));
        }
        return out;
    }
    // The digits before the last two are read as a number of their own: 1914 is nitton and
    // fjorton, 1905 is nitton, hundra and fem, 1100 is elva and hundra, 905 is nio, hundra and
    // fem.
    number::cardinal_into(out, digits.substr(0, digits.size() - 2), false, false);
    if (last == "00") {
        out += "hundra";
    } else if (last[0] == '0') {
        out += "hundra";
        out += *number::cardinal(last.substr(1));
    } else {
        // Three digits keep their hundreds, and so do ten hundreds: 476 is
        // fyrahundrasjuttiosex, 1066 tiohundrasextiosex.
        out += digits.size() == 3 || digits.substr(0, 2) == "10" ? "hundra" : "";
        out += *number::cardinal(last);
    }
    return out;
}

// Returns pairs of an end position in `chars` and a tag text, in the order the forms are tried and
// not sorted by end. The list is empty when nothing fits. `pos` must not exceed the length of
// `chars`, or substr throws.
std::vector<std::pair<size_t, std::string>> match_date(std::u32string_view chars, size_t pos) {
    std::vector<std::pair<size_t, std::string>> readings;
    // Offsets into `r` count from `pos`, so they need `pos` added before they go into a reading or
    // into a helper that is given `chars`. The ends returned by helpers called on `chars` are
    // already absolute.
    const std::u32string_view r = chars.substr(pos);
    if (r.empty()) {
        return readings;
    }
    // Decades.
    const bool century = r.size() >= 5 && (common::starts_with(r, 0, U"18") || common::starts_with(r, 0, U"19") ||
                                           common::starts_with(r, 0, U"20"));
    // The size test in `century` is what makes indexes 2 to 4 valid here. The end is 5 characters
    // on for 1920s and 6 for 1920's.
    const bool english = century && common::is_ascii_digit(r[2]) && r[3] == '0' &&
                         (r[4] == 's' || (r[4] == '\'' && common::char_at(r, 5) == 's'));
    if (english) {
        std::string words = *number::cardinal(ascii(r.substr(0, 2)));
        words += DECADES[static_cast<size_t>(r[2] - '0')];
        words += "talet";
        readings.emplace_back(pos + (r[4] == 's' ? 5 : 6), tag({{"year", words}}, false));
    } else {
        // The view is cut after five digits, so a longer number shows up as a run of 5 and falls
        // outside the range of two to four.
        const size_t run = common::digit_run_end(r.substr(0, std::min<size_t>(r.size(), 5)), 0);
        const std::u32string_view digits = r.substr(0, run);
        if (run >= 2 && run <= 4 && digits.back() == '0' && common::char_at(r, run) == '-' &&
            (digits[0] != '0' || digits == U"00")) {
            // The whole word after the hyphen: 1900-talets, 1800-talsroman.
            size_t end = 0;
            // `end` stays 0 unless tal follows the hyphen, and the two readings below are told
            // apart by that. For 1900-talets it starts at 8, just past tal, and the loop carries
            // it over ets to 11.
            if (common::starts_with(r, run + 1, U"tal")) {
                end = run + 4;
                while (end < r.size() && is_swedish_letter(r[end])) {
                    ++end;
                }
            }
            // format_year turns away a leading zero, so 00 needs its own words.
            const std::optional<std::string> year = digits == U"00" ? std::optional<std::string>("hundra")
                                                                     : format_year(ascii(digits));
            if (end != 0 && year) {
                readings.emplace_back(pos + end, tag({{"year", *year + ascii(r.substr(run + 1, end - run - 1))}}, false));
            }
            // The first of two decades that share their ending: 1920- och 30-talen is
            // nittontjugo och trettiotalen.
            if (end == 0 && year && shared_decade_ending(r, run + 1)) {
                // This reading ends after the hyphen, so the conjunction and the second decade
                // remain to be read on their own.
                readings.emplace_back(pos + run + 1, tag({{"year", *year}}, false));
            }
        }
    }
    // A year after a word that names one: år 1985 is år nittonhundraåttiofem.
    // The full stop of an abbreviation stays with its word: f. 1920, d. 1990.
    static constexpr std::u32string_view YEAR_WORDS[] = {
        U"år",        U"året",     U"År",     U"sedan",    U"Sedan",  U"född",    U"Född",    U"föddes",
        U"Föddes",    U"död",      U"Död",    U"dog",      U"f.",     U"d.",      U"ca",      U"Ca",
        U"cirka",     U"Cirka",    U"byggår", U"Byggår",   U"byggt",  U"omkring", U"Omkring", U"byggdes",
        U"grundades", U"invigdes", U"utkom",  U"släpptes", U"skedde", U"hände",   U"gift"};
    // So is one after kom or ut (kom ut) with no word after it: upplagan kom 1999; and after a
    // verb of a life or a reign with no word or a preposition after it: Karl XII stupade 1718.
    static constexpr std::u32string_view CAME_WORDS[] = {U"kom", U"ut"};
    static constexpr std::u32string_view LIFE_WORDS[] = {U"stupade", U"avled",     U"kröntes",    U"mördades",
                                                         U"tronen",  U"erövrades", U"grundade",   U"stiftades",
                                                         U"föll",    U"landade",   U"lanserades", U"sköts"};
    static constexpr std::u32string_view AFTER_YEAR[] = {U"i",     U"vid", U"på",  U"och", U"efter",
                                                         U"under", U"som", U"med", U"av"};
    const size_t lone_run = common::digit_run_end(r.substr(0, std::min<size_t>(r.size(), 5)), 0);
    // The first two digits limit the year to 1000 to 1999 or 2000 to 2099. That and the run of
    // exactly four digits let format_year be dereferenced below; `pos` of at least 2 covers the
    // look back at chars[pos - 2].
    if (lone_run == 4 && (r[0] == '1' || (r[0] == '2' && r[1] == '0')) && pos >= 2 && chars[pos - 1] == ' ') {
        // The scan for letters starts before a point, yet `before` reaches up to the blank and
        // keeps the point. So f. matches its entry, while år with a full stop behind it does not
        // match år.
        const size_t end = chars[pos - 2] == '.' ? pos - 2 : pos - 1;
        size_t word = end;
        while (word > 0 && end - word < 9 && is_swedish_letter(chars[word - 1])) {
            --word;
        }
        const std::u32string_view before = chars.substr(word, pos - 1 - word);
        // A letter still standing before `word` means the scan stopped inside a longer word, whose
        // tail must not pass for a listed one.
        if ((word == 0 || !is_swedish_letter(chars[word - 1])) &&
            (std::find(std::begin(YEAR_WORDS), std::end(YEAR_WORDS), before) != std::end(YEAR_WORDS) ||
             (std::find(std::begin(CAME_WORDS), std::end(CAME_WORDS), before) != std::end(CAME_WORDS) &&
              common::word_after(chars, pos + 4).empty()) ||
             (std::find(std::begin(LIFE_WORDS), std::end(LIFE_WORDS), before) != std::end(LIFE_WORDS) &&
              (common::word_after(chars, pos + 4).empty() ||
               std::find(std::begin(AFTER_YEAR), std::end(AFTER_YEAR), common::word_after(chars, pos + 4)) !=
                   std::end(AFTER_YEAR))))) {
            readings.emplace_back(pos + 4, tag({{"year", *format_year(ascii(r.substr(0, 4)))}}, false));
        }
    }
    // A year shortened to two digits after a dash, after född: född -85 is född åttiofem, född -05
    // född noll fem.
    static constexpr std::u32string_view BORN_WORDS[] = {U"född", U"Född", U"föddes", U"Föddes"};
    // The reading starts on the dash itself. An end of 3 means exactly two digits after it, so a
    // longer number such as -850 is not taken.
    if (r[0] == '-' && common::digit_run_end(r, 1) == 3 && common::any_word_before(chars, pos, BORN_WORDS)) {
        const std::string digits = ascii(r.substr(1, 2));
        const std::string year =
            digits[0] == '0' ? "noll " + *number::cardinal(digits.substr(1)) : *number::cardinal(digits);
        readings.emplace_back(pos + 3, tag({{"year", year}}, false));
    }
    // Year and era.
    const size_t year_run = common::digit_run_end(r.substr(0, std::min<size_t>(r.size(), 5)), 0);
    // The same run of up to five digits serves the year-first form further down. A first digit
    // other than 0 and a length of one to four are what format_year needs to give words.
    if (year_run >= 1 && year_run <= 4 && r[0] != '0') {
        if (const Match spoken = era(chars, skip_blanks(chars, pos + year_run))) {
            readings.emplace_back(spoken->second,
                                  tag({{"year", *format_year(ascii(r.substr(0, year_run)))}, {"era", spoken->first}}, true));
        }
    }
    // Month first.
    if (const Match month = month_name(chars, pos)) {
        size_t k = month->second;
        if (common::char_at(chars, k) == ',') {
            ++k;
        }
        // The era is looked for after each prefix of the year, but it can only follow where the
        // digits stop or where a table entry begins. No blank is needed between the parts, since
        // skip_blanks may skip none.
        years_at(chars, skip_blanks(chars, k), [&](const std::string & year, size_t end) {
            readings.emplace_back(end, tag({{"month", month->first}, {"year", year}}, true));
            if (const Match spoken = era(chars, skip_blanks(chars, end))) {
                readings.emplace_back(spoken->second,
                                      tag({{"month", month->first}, {"year", year}, {"era", spoken->first}}, true));
            }
        });
    }
    // Day first.
    Match day = date_day(chars, pos, chars.size());
    // A day in words is tried only if the digits gave none.
    if (!day) {
        day = spoken_day(chars, pos);
    }
    if (day) {
        if (const Match month = month_name(chars, skip_blanks(chars, day->second))) {
            size_t e = month->second;
            readings.emplace_back(e, tag({{"day", day->first}, {"month", month->first}}, false));
            // The comma before a year goes with the date; before other words it stays.
            if (common::char_at(chars, e) == ',') {
                ++e;
            }
            years_at(chars, skip_blanks(chars, e), [&](const std::string & year, size_t end) {
                readings.emplace_back(end, tag({{"day", day->first}, {"month", month->first}, {"year", year}}, true));
                if (const Match spoken = era(chars, skip_blanks(chars, end))) {
                    readings.emplace_back(
                        spoken->second,
                        tag({{"day", day->first}, {"month", month->first}, {"year", year}, {"era", spoken->first}}, true));
                }
            });
        }
    }
    // A range of days before the month: 12–15 mars is tolfte till femtonde mars.
    const char32_t dash = day ? common::char_at(chars, day->second) : 0;
    // The digit at `pos` rules out a day in words. The test on the character before keeps a range
    // from starting inside a number: in 112-15 mars the 12 opens none.
    if (is_digit_at(chars, pos) && (dash == '-' || dash == 0x2013) && (pos == 0 || !is_digit_at(chars, pos - 1))) {
        // The first day may have taken a point or an ordinal ending, so the dash stands at its end
        // and the second day starts one further. Blanks around the dash are not accepted, while
        // those before the month are.
        const Match last = date_day(chars, day->second + 1, chars.size());
        const Match month = last ? month_name(chars, skip_blanks(chars, last->second)) : std::nullopt;
        if (month) {
            const std::string days = day->first + " till " + last->first;
            readings.emplace_back(month->second, tag({{"day", days}, {"month", month->first}}, false));
            years_at(chars, skip_blanks(chars, month->second), [&](const std::string & year, size_t end) {
                readings.emplace_back(end, tag({{"day", days}, {"month", month->first}, {"year", year}}, true));
            });
        }
    }
    // Numeric, year first.
    const char32_t separator = common::char_at(r, 4);
    if (r.size() >= 6 && year_run == 4 && r[0] != '0' && (separator == '-' || separator == '.' || separator == '/')) {
        const std::string year = *format_year(ascii(r.substr(0, 4)));
        // A month of one digit and one of two are both tried. In 2024-12 the first gives januari,
        // ending after the 1, and the second december; in 2024-03 the first is 0 and is dropped.
        for (size_t length = 1; length <= 2; ++length) {
            if (r.size() < 5 + length || !common::is_ascii_digit(r[5]) ||
                (length == 2 && !common::is_ascii_digit(r[6]))) {
                continue;
            }
            const unsigned m = static_cast<unsigned>(std::stoul(ascii(r.substr(5, length))));
            if (m < 1 || m > 12) {
                continue;
            }
            const std::string month = (*months().exact(std::to_string(m)).begin()).value;
            const size_t month_end = 5 + length;
            readings.emplace_back(pos + month_end, tag({{"year", year}, {"month", month}}, false));
            // A day must follow behind the same separator as the one after the year, so 2024-03/15
            // gets no further than the month.
            if (common::char_at(r, month_end) != separator || month_end + 1 >= r.size()) {
                continue;
            }
            for (size_t width = 1; width <= 2; ++width) {
                const size_t from = month_end + 1;
                if (from + width > r.size()) {
                    break;
                }
                const Match found = date_day(r, from, from + width);
                // Refuses a window wider than the day in it: with width 2 on "5 " the day ends
                // after one character, and the reading already made with width 1 is not repeated.
                if (found && found->second == from + width) {
                    const std::string text = tag({{"year", year}, {"month", month}, {"day", found->first}}, false);
                    readings.emplace_back(pos + from + width, text);
                    // The point may end the sentence or belong to the date, so 2024-03-15 with a
                    // point behind it gives the same words twice, once without the point and once
                    // with it.
                    if (separator == '-' && common::char_at(r, from + width) == '.') {
                        readings.emplace_back(pos + from + width + 1, text);
                    }
                }
            }
        }
    }
    // A two-digit month and a year after a slash, or a point after före, as packs date their
    // contents: 08/2027 and bäst före 08.2027 are augusti tvåtusen tjugosju.
    static constexpr std::u32string_view BEFORE_WORDS[] = {U"före", U"före:"};
    const bool dated_point = r.size() > 2 && r[2] == '.' && common::any_word_before(chars, pos, BEFORE_WORDS);
    // Here the month must have two digits and the year exactly four, starting with 19 or 20. So
    // 08/2027 is read, 8/2027 and 08/20271 are not, and a month of 13 fails the range test below.
    if (r.size() >= 7 && common::digit_run_end(r.substr(0, 2), 0) == 2 && (r[2] == '/' || dated_point) &&
        common::digit_run_end(r.substr(0, 7), 3) == 7 && (r.size() == 7 || !common::is_ascii_digit(r[7])) &&
        (r.substr(3, 2) == U"19" || r.substr(3, 2) == U"20")) {
        const unsigned m = static_cast<unsigned>(std::stoul(ascii(r.substr(0, 2))));
        if (m >= 1 && m <= 12) {
            const std::string month = (*months().exact(std::to_string(m)).begin()).value;
            const std::string year = *format_year(ascii(r.substr(3, 4)));
            readings.emplace_back(pos + 7, tag({{"month", month}, {"year", year}}, true));
        }
    }
    // Numeric, day first.
    for (const char32_t s : {U'.', U'/', U'-'}) {
        if (r.size() < 2 || r[0] == s) {
            continue;
        }
        // Reads one or two digits at `at` that are followed directly by the separator of this
        // round, and sets `next` past it; on failure `next` keeps its value. Both calls share `s`,
        // so 1.2/2024 is no date here.
        const auto number_then = [&](size_t at, size_t & next) -> std::optional<unsigned> {
            for (size_t length = 1; length <= 2; ++length) {
                if (common::digit_run_end(r.substr(0, std::min(r.size(), at + length)), at) == at + length &&
                    common::char_at(r, at + length) == s) {
                    next = at + length + 1;
                    return static_cast<unsigned>(std::stoul(ascii(r.substr(at, length))));
                }
            }
            return std::nullopt;
        };
        size_t after_day = 0, after_month = 0;
        const std::optional<unsigned> d = number_then(0, after_day);
        if (!d || *d < 1 || *d > 31) {
            continue;
        }
        const std::optional<unsigned> m = number_then(after_day, after_month);
        // In 24.12.2024 the day leaves `after_day` at 3 and the month leaves `after_month` at 6,
        // so the year fills 6 to 9 and the reading ends at 10. The size test comes first because
        // the view is cut at the fourth year digit.
        if (!m || *m < 1 || *m > 12 || after_month + 4 > r.size() ||
            common::digit_run_end(r.substr(0, after_month + 4), after_month) != after_month + 4) {
            continue;
        }
        const std::optional<std::string> year = format_year(ascii(r.substr(after_month, 4)));
        // A year with a leading zero, as in 01.02.0999, has no words and gives no reading.
        if (!year) {
            continue;
        }
        const std::string day_words = *number::ordinal(std::to_string(*d));
        const std::string month = (*months().exact(std::to_string(*m)).begin()).value;
        readings.emplace_back(pos + after_month + 4, tag({{"day", day_words}, {"month", month}, {"year", *year}}, false));
        if (const Match spoken = era(chars, skip_blanks(chars, pos + after_month + 4))) {
            readings.emplace_back(
                spoken->second,
                tag({{"day", day_words}, {"month", month}, {"year", *year}, {"era", spoken->first}}, false));
        }
    }
    // Day and month with a slash after den, a day of the week, senast or före, with no year: den
    // 29/12 is den tjugonionde december, lör 14/6 lör fjortonde juni, OSA senast 1/6 OSA senast
    // första juni.
    static constexpr std::u32string_view DAY_WORDS[] = {
        U"den",    U"Den",    U"mån",    U"Mån",    U"tis",    U"Tis",    U"ons",     U"Ons",     U"tor",
        U"Tor",    U"tors",   U"Tors",   U"fre",    U"Fre",    U"lör",    U"Lör",     U"sön",     U"Sön",
        U"måndag", U"Måndag", U"tisdag", U"Tisdag", U"onsdag", U"Onsdag", U"torsdag", U"Torsdag", U"fredag",
        U"Fredag", U"lördag", U"Lördag", U"söndag", U"Söndag", U"senast", U"Senast",  U"före",    U"Före"};
    bool after_den = false;
    if (pos >= 2 && chars[pos - 1] == ' ') {
        // Unlike the words before a year, the word compared here leaves its point out, so lör and
        // lör. both match. Seven letters are enough for the longest entry, torsdag, and a longer
        // word fails the letter test below.
        const size_t end = chars[pos - 2] == '.' ? pos - 2 : pos - 1;
        size_t word = end;
        while (word > 0 && end - word < 7 && is_swedish_letter(chars[word - 1])) {
            --word;
        }
        after_den = (word == 0 || !is_swedish_letter(chars[word - 1])) &&
                    std::find(std::begin(DAY_WORDS), std::end(DAY_WORDS), chars.substr(word, end - word)) !=
                        std::end(DAY_WORDS);
    }
    // fr.o.m. and t.o.m. open a date too: fr.o.m. 1/7 is från och med första juli.
    static constexpr std::u32string_view BOUND_WORDS[] = {U"fr.o.m.", U"Fr.o.m.", U"t.o.m.", U"T.o.m."};
    // The points inside these abbreviations stop the letter scan above, so they are compared
    // whole.
    after_den = after_den || common::any_word_before(chars, pos, BOUND_WORDS);
    // With a year after a blank it needs no den: tillträde 1/3 2027.
    const size_t day_end = common::digit_run_end(r.substr(0, std::min<size_t>(r.size(), 3)), 0);
    if (day_end >= 1 && day_end <= 2 && common::char_at(r, day_end) == '/') {
        // Up to three digits are read after the slash, so that a run of three shows a number too
        // long for a month. `m` then becomes 0 and fails the range test.
        const size_t month_end = common::digit_run_end(r.substr(0, std::min(r.size(), day_end + 4)), day_end + 1);
        const unsigned d = static_cast<unsigned>(std::stoul(ascii(r.substr(0, day_end))));
        const size_t month_run = month_end - day_end - 1;
        const unsigned m = month_run >= 1 && month_run <= 2
                               ? static_cast<unsigned>(std::stoul(ascii(r.substr(day_end + 1, month_run))))
                               : 0;
        const char32_t next = common::char_at(r, month_end);
        // A further slash or hyphen means a longer form, such as 12/3/2027, which is not to be cut
        // short after its month.
        const bool dated =
            d >= 1 && d <= 31 && m >= 1 && m <= 12 && next != '/' && next != '-' && !common::is_ascii_digit(next);
        // In 1/3 2027 the month ends at 3 and the year at 8, which is the month's end plus one
        // blank and four digits. One more digit is allowed into the view so that a longer number
        // misses that sum.
        const size_t year_end =
            next == ' ' ? common::digit_run_end(r.substr(0, std::min(r.size(), month_end + 6)), month_end + 1)
                        : month_end;
        const std::optional<std::string> year =
            year_end == month_end + 5 && !common::is_ascii_digit(common::char_at(r, year_end))
                ? format_year(ascii(r.substr(month_end + 1, 4)))
                : std::nullopt;
        // A day past 12 before a month is no fraction either: 24/12 is tjugofjärde december, while
        // 24/7 alone is round the clock.
        // So is a day past its month, whose fraction would be above one: 12/3 is tolfte mars; not
        // in a sum nor after a part's word or a sum's verb (Del 4/3, Räkna 12/3).
        static constexpr std::u32string_view NOT_DATED[] = {U"Del",     U"del",      U"Dag",     U"Avsnitt",
                                                            U"Episod",  U"Räkna",    U"räkna",   U"Beräkna",
                                                            U"beräkna", U"Förenkla", U"förenkla"};
        const bool in_sum = (pos >= 2 && chars[pos - 1] == ' ' && text::among(U"+-\u2212=", chars[pos - 2])) ||
                            next == '=' || common::starts_with(r, month_end, U" =") ||
                            common::starts_with(r, month_end, U" + ") || common::starts_with(r, month_end, U" \u2212 ");
        // The words and signs of a sum matter only to this ground for a date. They do not hold
        // back a day past 12, a listed word before the day or a year after the month.
        const bool past_month = d > m && !in_sum && !common::any_word_before(chars, pos, NOT_DATED);
        // 24/7 is barred here alone: den 24/7 is still a date through `after_den`, and so is 24/7
        // 2027 through its year.
        const bool late_day = (d > 12 || past_month) && !(d == 24 && m == 7);
        if (dated && (after_den || year || late_day)) {
            const std::string month = (*months().exact(std::to_string(m)).begin()).value;
            const std::string day = *number::ordinal(std::to_string(d));
            // Day and month stand as a reading of their own even when a year follows, so the
            // caller can choose the shorter span.
            readings.emplace_back(pos + month_end, tag({{"day", day}, {"month", month}}, false));
            if (year) {
                readings.emplace_back(pos + year_end, tag({{"day", day}, {"month", month}, {"year", *year}}, false));
            }
        }
    }
    return readings;
}

}  // namespace talvex_textnorm::lang::sv::date

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_date(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    bool error = false;
    const auto part = [&](std::string_view name) -> std::optional<std::string_view> {
        const common::Fields::Optional value = cursor.opt(name);
        // One flag gathers the failures of the four lookups. A field that is present but empty
        // counts as a failure, while one that is absent does not.
        error = error || value.error || (value.value && value.value->empty());
        return value.value;
    };
    const std::optional<std::string_view> day = part("day");
    const std::optional<std::string_view> month = part("month");
    const std::optional<std::string_view> year = part("year");
    const std::optional<std::string_view> era = part("era");
    const bool preserve = cursor.preserve_order();
    // Tested after the four fields and preserve_order have been asked for, so a tag with something
    // left over is refused as a whole.
    if (error || !cursor.at_end()) {
        return std::nullopt;
    }
    // Puts one blank between the parts that are present and skips the others, which lets the calls
    // below list an optional year or era without a test.
    const auto join = [](std::initializer_list<std::optional<std::string_view>> parts) {
        std::string out;
        for (const std::optional<std::string_view> & p : parts) {
            if (p) {
                out += out.empty() ? "" : " ";
                out += *p;
            }
        }
        return out;
    };
    // An era needs a year beside it, so day, month and era alone give nothing. A tag written year
    // first is spoken day first: 1914-03-15 is femtonde mars nittonfjorton.
    if (day && month && (!era || year)) {
        return join({day, month, year, era});
    }
    // A month-first date is written in its order: month and year, with an era as well.
    if (!day && month && year) {
        return join({month, year, era});
    }
    // A year alone is accepted unless the tag asks to keep its order; with an era it is accepted
    // either way. A day or a month alone falls through to no result.
    if (!day && !month && year && (era || !preserve)) {
        return join({year, era});
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::sv
