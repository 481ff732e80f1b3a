/*
 * Reads a Gujarati text as a date, a year or a range of them and adds a candidate for each
 * reading. `classify` hands the whole text to one pattern function after another; these look up
 * days, months and eras in the tables, get the year's words from `year` or the plain number
 * reader, and add results through `push`. More than one pattern may match, and the weights rank
 * the results. The tables and their indexes are loaded on first use and then shared. While
 * lazy::BUILD is off, candidates carry ends and weights but no tag.
 */
#include "date.h"

#include "../../text.h"
#include "../common.h"
#include "numbers.h"

#include <algorithm>
#include <bitset>

namespace talvex_textnorm::lang::gu::date {

namespace {

// The pattern weights are added to the weight of the year's reading where there is one. This one
// also serves a day with a month name and no year.
constexpr int64_t NUMERIC_WEIGHT = 1099000;
constexpr int64_t RANGE_WEIGHT = 1095000;
// Below a fraction's: "2023/24" is the fiscal year; above the one year's name beside its word.
constexpr int64_t FISCAL_YEAR_WEIGHT = 1010000;
constexpr int64_t ERA_WEIGHT = 1095000;
constexpr int64_t DECADE_WEIGHT = 1090000;
constexpr int64_t DAY_MONTH_YEAR_WEIGHT = 1097000;
// The lowest of the pattern weights, so a month with its year costs less than the other date
// readings.
constexpr int64_t MONTH_YEAR_WEIGHT = 900000;

// The longest day key or range of two days ("૧૨–૧૫") and the longest month name or
// abbreviation, in bytes: longer texts are looked up no further.
constexpr size_t MAX_DAY_BYTES = 15;
constexpr size_t MAX_MONTH_BYTES = 27;

// With its blank this phrase is 22 bytes long and the next one 31, which the size tests in
// `decades` rely on.
constexpr std::string_view DECADE = "નો દાયકો";
constexpr std::string_view IN_DECADE = "ના દાયકામાં";
// The genitive and the postpositions of time, which a year takes written onto it.
constexpr std::string_view YEAR_POSTPOSITIONS[] = {"માં", "ના", "ની", "નો", "નું", "થી", "સુધી", "પછી", "પહેલાં", "પહેલા"};
// The postpositions of time, before which a year written apart reads as a year.
constexpr std::string_view TIME_POSTPOSITIONS[] = {"માં", "થી", "સુધી", "પછી", "પહેલાં", "પહેલા"};

using Readings = std::vector<numbers::Reading>;
using Field = std::pair<std::string_view, std::string>;

bool year_lead(char32_t c) {
    return c == '1' || c == '2' || c == U'૧' || c == U'૨';
}

bool is_zero_char(char32_t c) {
    return c == '0' || c == U'૦';
}

// Takes ASCII and Gujarati digits alike. It does not check that the characters are digits, and the
// callers keep the text short enough for an int.
int value(std::string_view digits) {
    int v = 0;
    for (const char32_t c : text::decode_utf8(digits)) {
        v = v * 10 + digit_value(c);
    }
    return v;
}

// The hundreds of the years from 1100 to 1999, said in one word: 1914 ઓગણીસો ચૌદ.
constexpr std::string_view YEAR_HUNDREDS[] = {"અગિયારસો", "બારસો",  "તેરસો",   "ચૌદસો", "પંદરસો",
                                              "સોળસો",    "સત્તરસો", "અઢારસો", "ઓગણીસો"};

// Reads four characters that begin with 1 or 2; other texts give no reading. From 1100 to 1999 the
// number's readings are replaced by one, with the hundreds in one word and the lowest weight among
// them. The years 1000 to 1099 and those from 2000 on keep the readings of the plain number.
Readings year(std::string_view text) {
    if (char_count(text) != 4 || !year_lead(common::first_char(text))) {
        return {};
    }
    const Readings readings = numbers::graph(text);
    const int v = value(text);
    if (readings.empty() || v < 1100 || v > 1999) {
        return readings;
    }
    const auto best = std::min_element(readings.begin(), readings.end(),
                                       [](const auto & a, const auto & b) { return a.weight < b.weight; });
    // 1914 gives 19 - 11 = 8, the last entry, and then the words for 14. 1900 has no remainder and
    // keeps the hundreds word alone.
    std::string words(YEAR_HUNDREDS[v / 100 - 11]);
    if (v % 100 != 0) {
        words += " " + numbers::graph(std::to_string(v % 100)).front().words;
    }
    return {{std::move(words), best->weight}};
}

// A year of the last millennium, 1100 to 1999, whose hundreds are said in one word.
bool hundreds_year(std::string_view digits) {
    // Two-digit and longer numbers fail on the count, before their value is computed.
    return char_count(digits) == 4 && value(digits) >= 1100 && value(digits) <= 1999;
}

// Beside an era a year may be shorter than four digits or begin with a digit above 2; such years
// are read as plain numbers. A leading zero is refused.
Readings era_year(std::string_view text) {
    if (text.empty() || char_count(text) > 4 || is_zero_char(common::first_char(text))) {
        return {};
    }
    const Readings four = year(text);
    return four.empty() ? numbers::graph(text) : four;
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, const std::vector<Field> & fields,
          bool preserve_order = false) {
    std::string tag;
    // Writing the tag is the costly part, so it is skipped unless asked for; the end and weight
    // are the same either way.
    if (lazy::BUILD) {
        common::TagWriter w(tag, "date");
        for (const Field & f : fields) {
            w.field(f.first, f.second);
        }
        if (preserve_order) {
            w.preserve_order();
        }
        w.close();
    }
    out.push_back({std::move(tag), end, weight, DATE});
}

// The year texts after a month: the rest itself, then the rest less each era word after it.
std::vector<std::pair<std::string_view, std::optional<std::string_view>>> years_after(std::string_view rest) {
    // The whole rest comes first, with no era, so a plain year is tried as well. An era counts
    // only after a blank, and the size test keeps the index of that blank from wrapping.
    std::vector<std::pair<std::string_view, std::optional<std::string_view>>> list{{rest, std::nullopt}};
    for (const Row & row : era_rows()) {
        if (rest.size() > row.key.size() && common::ends_with(rest, row.key) &&
            rest[rest.size() - row.key.size() - 1] == ' ') {
            list.emplace_back(rest.substr(0, rest.size() - row.key.size() - 1), row.value);
        }
    }
    return list;
}

std::string_view after_month(std::string_view rest) {
    // Month and year may be parted by a comma, by space, by both or by nothing.
    if (common::starts_with(rest, ",")) {
        rest.remove_prefix(1);
    }
    return drop_space_front(rest);
}

// Case endings written onto a year ("2019-20ના", "29.12.2026ના"); the reading says them after
// it.
constexpr std::string_view CASE_ENDINGS[] = {"ની", "નો", "ના", "નું", "ને", "માં", "થી"};

// The case ending written onto the last digit of `text`, or an empty view.
std::string_view case_ending(std::string_view text) {
    for (const std::string_view e : CASE_ENDINGS) {
        // The ending must stand directly on a digit: "2026ના" has one, "2026 ના" has none. The
        // size test comes first so that last_char gets a text that is not empty.
        if (text.size() > e.size() && common::ends_with(text, e) &&
            is_digit(common::last_char(text.substr(0, text.size() - e.size())))) {
            return e;
        }
    }
    return {};
}

// Tries each separator on the text less its case ending and reads two or three parts as a date.
// The ending is said after the year, so the patterns that do not end in a year require that there
// is none.
void numeric_dates(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const std::string_view ending = case_ending(text);
    text.remove_suffix(ending.size());
    const std::string said = ending.empty() ? std::string() : " " + std::string(ending);
    for (const char sep : {'-', '/', '.'}) {
        // Only two or three parts read as a date.
        const size_t marks = static_cast<size_t>(std::count(text.begin(), text.end(), sep));
        if (marks != 1 && marks != 2) {
            continue;
        }
        const std::vector<std::string_view> parts = common::split(text, sep);
        if (parts.size() == 3) {
            const std::optional<std::string_view> day = find(day_index(), parts[0]);
            const std::optional<std::string_view> month = find(month_number_index(), parts[1]);
            // A receipt's slashed short year ("14/03/26") is said as its number.
            const bool short_year =
                sep == '/' && char_count(parts[0]) == 2 && char_count(parts[1]) == 2 && char_count(parts[2]) == 2;
            if (day && month) {
                // "14/03/26" takes the plain number 26, because `year` accepts four characters
                // only. In other dates with the day first, a two-digit year therefore gives no
                // candidate.
                for (const numbers::Reading & r : short_year ? numbers::graph(parts[2]) : year(parts[2])) {
                    push(out, end, r.weight + NUMERIC_WEIGHT,
                         {{"day", std::string(*day)}, {"month", std::string(*month)}, {"year", r.words + said}});
                }
            }
            const std::optional<std::string_view> last_day = find(day_index(), parts[2]);
            // The order year, month, day is read with hyphens only, as in "2026-12-29".
            if (sep == '-' && month && last_day && ending.empty()) {
                for (const numbers::Reading & r : year(parts[0])) {
                    push(out, end, r.weight + NUMERIC_WEIGHT,
                         {{"year", r.words}, {"month", std::string(*month)}, {"day", std::string(*last_day)}});
                }
            }
        } else if (parts.size() == 2 && sep == '-' && ending.empty() && (char_count(parts[0]) > 1 || char_count(parts[1]) > 1)) {
            // Two single digits ("5-7 દિવસ") are a range, not a day and a month.
            const std::optional<std::string_view> day = find(day_index(), parts[0]);
            const std::optional<std::string_view> month = find(month_number_index(), parts[1]);
            if (day && month) {
                push(out, end, NUMERIC_WEIGHT, {{"day", std::string(*day)}, {"month", std::string(*month)}});
            }
        } else if (parts.size() == 2 && (sep == '/' || (sep == '.' && char_count(parts[0]) == 2))) {
            // A month and a year of this era or the last, a label's best-before date: 12/2027,
            // 03.2027. With a dot the month has two digits: 3.2027 is a decimal.
            const std::u32string y = text::decode_utf8(parts[1]);
            // Accepts years beginning with 19 or 20 in either set of digits. The size is tested
            // first, since the later tests index the first two characters.
            const bool recent = y.size() == 4 && ((digit_value(y[0]) == 1 && digit_value(y[1]) == 9) ||
                                                  (digit_value(y[0]) == 2 && is_zero_char(y[1])));
            const std::optional<std::string_view> month = recent ? find(month_number_index(), parts[0]) : std::nullopt;
            if (month) {
                for (const numbers::Reading & r : year(parts[1])) {
                    push(out, end, r.weight + MONTH_YEAR_WEIGHT, {{"month", std::string(*month)}, {"year", r.words + said}});
                }
            }
        }
    }
}

// Reads two years joined by a hyphen, an en dash or a solidus, with spaces allowed around the
// mark. The left side must be a full year; the right side may be full or shortened to two digits.
void year_ranges(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const std::string_view ending = case_ending(text);
    text.remove_suffix(ending.size());
    const std::string said = ending.empty() ? std::string() : " " + std::string(ending);
    for (const std::string_view sep : {std::string_view("-"), std::string_view("\u2013"), std::string_view("/")}) {
        const size_t at = text.find(sep);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view left = drop_space_back(text.substr(0, at));
        const std::string_view right = drop_space_front(text.substr(at + sep.size()));
        const Readings lefts = year(left);
        if (lefts.empty() || !all_digits(right)) {
            continue;
        }
        // The second year may keep only its last two digits, as in "2010-15" and "1990-95".
        const bool short_right = char_count(right) == 2 && !is_zero_char(common::first_char(right));
        // Written with a solidus, "2023/24" is a fiscal year when its years follow each other.
        const bool fiscal = sep == "/" && short_right && char_count(left) == 4 && all_digits(left) &&
                            (value(left) + 1) % 100 == value(right);
        if (sep == "/" && !fiscal) {
            continue;
        }
        // A right side that is neither a full year nor a short one, such as "05", gets no reading
        // from `year`, so the loops below add nothing.
        const Readings rights = short_right ? numbers::graph(right) : year(right);
        for (const numbers::Reading & l : lefts) {
            for (const numbers::Reading & r : rights) {
                // Each pair of readings is a candidate with the sum of both weights. The joined
                // words are built only when the tag will be written.
                push(out, end, l.weight + (fiscal ? FISCAL_YEAR_WEIGHT : RANGE_WEIGHT) + r.weight,
                     {{"year", lazy::BUILD ? l.words + " થી " + r.words + said : std::string()}});
            }
        }
    }
}

void eras(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const Row & row : era_rows()) {
        const std::string_view key = row.key;
        // Besides rejecting a text that is only the era, this makes the byte after or before the
        // key valid to read below.
        if (text.size() <= key.size()) {
            continue;
        }
        // A word said as written (જન્મ, મૃત્યુ) stands before a full year only.
        const bool word = key == row.value;
        if (!word && common::ends_with(text, key) && text[text.size() - key.size() - 1] == ' ') {
            for (const numbers::Reading & r : era_year(text.substr(0, text.size() - key.size() - 1))) {
                push(out, end, r.weight + ERA_WEIGHT, {{"year", r.words}, {"era", std::string(row.value)}});
            }
        }
        // The era stands first here, and the `true` passed to `push` marks the tag so that this
        // order is preserved.
        if (common::starts_with(text, key) && text[key.size()] == ' ' &&
            (!word || char_count(text.substr(key.size() + 1)) == 4)) {
            for (const numbers::Reading & r : era_year(text.substr(key.size() + 1))) {
                push(out, end, r.weight + ERA_WEIGHT, {{"era", std::string(row.value)}, {"year", r.words}}, true);
            }
        }
    }
}

// Collects pairs of a year text and the phrase to say after it, then reads those that end in zero.
// A stem of four characters goes through `year`, and one of two, as in "'90s", is read as a number
// unless it starts with zero.
void decades(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const auto unquoted = [](std::string_view s) { return common::starts_with(s, "'") ? s.substr(1) : s; };
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    if (common::ends_with(text, "'s")) {
        pairs.emplace_back(unquoted(text.substr(0, text.size() - 2)), DECADE);
    }
    // "1990's" also matches this test, but its stem "1990'" does not end in zero and is dropped
    // below.
    if (common::ends_with(text, "s")) {
        pairs.emplace_back(unquoted(text.substr(0, text.size() - 1)), DECADE);
    }
    // drop_space_back removes the space before the phrase, so the phrase may be written apart or
    // joined to the year.
    if (text.size() > 21 && common::ends_with(text, DECADE)) {
        pairs.emplace_back(drop_space_back(text.substr(0, text.size() - DECADE.size())), DECADE);
    }
    if (text.size() > 30 && common::ends_with(text, IN_DECADE)) {
        pairs.emplace_back(drop_space_back(text.substr(0, text.size() - IN_DECADE.size())), IN_DECADE);
    }
    for (const auto & [stem, phrase] : pairs) {
        if (stem.empty() || !is_zero_char(common::last_char(stem))) {
            continue;
        }
        const size_t n = char_count(stem);
        Readings readings;
        if (n == 4) {
            readings = year(stem);
        } else if (n == 2 && !is_zero_char(common::first_char(stem))) {
            readings = numbers::graph(stem);
        }
        for (const numbers::Reading & r : readings) {
            push(out, end, r.weight + DECADE_WEIGHT,
                 {{"year", lazy::BUILD ? r.words + " " + std::string(phrase) : std::string()}});
        }
    }
}

// The readings of a year of the last millennium, or of two such years with a dash between them
// (1914–1918 ઓગણીસો ચૌદ થી ઓગણીસો અઢાર).
Readings hundreds_years(std::string_view text) {
    if (hundreds_year(text)) {
        return year(text);
    }
    Readings out;
    for (const std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = text.find(dash);
        const std::string_view from = text.substr(0, at);
        const std::string_view to = at == std::string_view::npos ? "" : text.substr(at + dash.size());
        // A missing dash is tested here before `from` and `to` are used, as `from` is then the
        // whole text. The second year must be later than the first: "1918-1914" gives nothing.
        if (at == std::string_view::npos || !hundreds_year(from) || !hundreds_year(to) || value(from) >= value(to)) {
            continue;
        }
        for (const numbers::Reading & l : year(from)) {
            for (const numbers::Reading & r : year(to)) {
                out.push_back({l.words + " થી " + r.words, l.weight + r.weight});
            }
        }
    }
    return out;
}

// A year of the last millennium, or a range of them, before a postposition of time: 1914 માં
// ઓગણીસો ચૌદ માં, 1947 પછી ઓગણીસો સુડતાલીસ પછી. A later year reads as its number.
void year_in(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const std::string_view postposition : TIME_POSTPOSITIONS) {
        if (text.size() <= postposition.size() || !common::ends_with(text, postposition)) {
            continue;
        }
        // The postposition may be joined to the year or stand apart; the spoken words put a blank
        // between them in both cases.
        const std::string_view stem = drop_space_back(text.substr(0, text.size() - postposition.size()));
        for (const numbers::Reading & r : hundreds_years(stem)) {
            push(out, end, r.weight + ERA_WEIGHT,
                 {{"year", lazy::BUILD ? r.words + " " + std::string(postposition) : std::string()}});
        }
    }
}

// Two days with a dash, the second later ("12-15", "12–15"): the words of the range of days.
std::optional<std::string> day_range(std::string_view text) {
    for (const std::string_view sep : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = text.find(sep);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view from = text.substr(0, at);
        const std::string_view to = text.substr(at + sep.size());
        const std::optional<std::string_view> a = find(day_index(), from);
        const std::optional<std::string_view> b = find(day_index(), to);
        // The day table may know other keys than digits, so both sides must be digits before their
        // values are compared. "12-15" passes and "15-12" does not.
        if (a && b && all_digits(from) && all_digits(to) && value(from) < value(to)) {
            return std::string(*a) + " થી " + std::string(*b);
        }
    }
    return std::nullopt;
}

// Tries each blank near the front as the border between a day, or a range of days, and the month.
// What follows is read as a month name alone and also as a month name with a year and perhaps an
// era.
void day_and_month(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (size_t space = text.find(' '); space != std::string_view::npos && space <= MAX_DAY_BYTES;
         space = text.find(' ', space + 1)) {
        const std::optional<std::string_view> one = find(day_index(), text.substr(0, space));
        const std::optional<std::string> days = one ? std::nullopt : day_range(text.substr(0, space));
        if (!one && !days) {
            continue;
        }
        // For a range this view points into `days`, which lives until the end of this pass; the
        // fields below take copies.
        const std::string_view day = one ? *one : *days;
        const std::string_view right = text.substr(space + 1);
        // Every month name below is a prefix of `right`, so it begins as `right` does.
        if (!month_may_begin(right)) {
            continue;
        }
        if (const std::optional<std::string_view> month = month_name(right)) {
            push(out, end, NUMERIC_WEIGHT, {{"day", std::string(day)}, {"month", std::string(*month)}});
        }
        // Each prefix that ends on a whole character is tried as the month. The prefix that takes
        // all of `right` is left to the lookup above, as no year would remain.
        for (size_t i = 0; i < right.size() && i <= MAX_MONTH_BYTES;) {
            text::next_char(right, i);
            if (i == right.size()) {
                break;
            }
            const std::optional<std::string_view> month = month_name(right.substr(0, i));
            if (!month) {
                continue;
            }
            for (const auto & [written, era] : years_after(after_month(right.substr(i)))) {
                // A case ending is looked for only on a year without an era, since it has to stand
                // on the last digit.
                const std::string_view ending = era ? std::string_view() : case_ending(written);
                const std::string_view year_text = written.substr(0, written.size() - ending.size());
                if (char_count(year_text) != 4 || !year_lead(common::first_char(year_text)) || !all_digits(year_text)) {
                    continue;
                }
                const std::string said = ending.empty() ? std::string() : " " + std::string(ending);
                for (const numbers::Reading & r : year(year_text)) {
                    std::vector<Field> fields{
                        {"day", std::string(day)}, {"month", std::string(*month)}, {"year", r.words + said}};
                    if (era) {
                        fields.emplace_back("era", std::string(*era));
                    }
                    push(out, end, r.weight + DAY_MONTH_YEAR_WEIGHT, fields);
                }
            }
        }
    }
}

// Does for a month at the start of the text what the function above does after a day. It takes an
// era after the year but no case ending: the extra characters would fail the count of four.
void month_and_year(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // Every month name below is a prefix of `text`, so it begins as `text` does.
    if (text.empty() || !month_may_begin(text)) {
        return;
    }
    size_t i = 0;
    text::next_char(text, i);
    while (i < text.size() && i <= MAX_MONTH_BYTES) {
        const std::optional<std::string_view> month = month_name(text.substr(0, i));
        // Saved before `i` moves on, so that the rest begins directly behind the prefix just
        // tested.
        const size_t at = i;
        text::next_char(text, i);
        if (!month) {
            continue;
        }
        for (const auto & [year_text, era] : years_after(after_month(text.substr(at)))) {
            if (char_count(year_text) != 4 || !year_lead(common::first_char(year_text))) {
                continue;
            }
            for (const numbers::Reading & r : year(year_text)) {
                std::vector<Field> fields{{"month", std::string(*month)}, {"year", r.words}};
                if (era) {
                    fields.emplace_back("era", std::string(*era));
                }
                push(out, end, r.weight + MONTH_YEAR_WEIGHT, fields);
            }
        }
    }
}

}  // namespace

}  // namespace talvex_textnorm::lang::gu::date


namespace talvex_textnorm::lang::gu::date {

// The table texts are kept in static variables, which are set at the first call, so the indexes
// and rows derived from them can be built in any order.
std::string_view days_text() {
    static const std::string_view TEXT = data("gu-days.tsv");
    return TEXT;
}
std::string_view month_numbers_text() {
    static const std::string_view TEXT = data("gu-month-numbers.tsv");
    return TEXT;
}
std::string_view month_names_text() {
    static const std::string_view TEXT = data("gu-month-names.tsv");
    return TEXT;
}
std::string_view eras_text() {
    static const std::string_view TEXT = data("gu-eras.tsv");
    return TEXT;
}

// Finds the spoken day from its written key; the index of month numbers below does the same for
// months.
const RowIndex & day_index() {
    static const RowIndex INDEX = row_index(days_text());
    return INDEX;
}
const RowIndex & month_number_index() {
    static const RowIndex INDEX = row_index(month_numbers_text());
    return INDEX;
}
const RowIndex & month_name_index() {
    static const RowIndex INDEX = row_index(month_names_text());
    return INDEX;
}

namespace {

// Month names and month numbers' values, each its own key.
const RowIndex & month_value_index() {
    static const RowIndex NAMES = [] {
        RowIndex names;
        for (const Row & row : rows(month_numbers_text())) {
            // The number table gives the month names as values. Indexing each under itself lets a
            // month written in that form be recognised too; repeated values are harmless to
            // emplace.
            names.emplace(row.value, row.value);
        }
        return names;
    }();
    return NAMES;
}

}  // namespace

// A filter only. False rules a month name out, while true proves nothing: Gujarati letters and
// digits share the lead byte 0xE0 in UTF-8. An empty text also gets true, so callers that need
// text test for it themselves.
bool month_may_begin(std::string_view text) {
    // The first bytes of every name: most texts (digits, codes) begin with none of them.
    static const std::bitset<256> FIRST_BYTES = [] {
        std::bitset<256> bytes;
        for (const RowIndex * index : {&month_name_index(), &month_value_index()}) {
            for (const auto & entry : *index) {
                if (!entry.first.empty()) {
                    bytes.set(static_cast<unsigned char>(entry.first[0]));
                }
            }
        }
        return bytes;
    }();
    return text.empty() || FIRST_BYTES.test(static_cast<unsigned char>(text[0]));
}

std::optional<std::string_view> month_name(std::string_view text) {
    if (!month_may_begin(text)) {
        return std::nullopt;
    }
    // The table of names takes precedence, and the names from the number table serve as a
    // fallback. The text must match a key in full, so callers cut the prefix first.
    if (const std::optional<std::string_view> full = find(month_name_index(), text)) {
        return full;
    }
    return find(month_value_index(), text);
}

const std::vector<Row> & era_rows() {
    static const std::vector<Row> ERA_ROWS = rows(eras_text());
    return ERA_ROWS;
}

// Indexes the words a written date may contain: month names in both tables and the eras. They can
// be looked up by the start of a text, without trying the date patterns.
const address::KeywordIndex & words() {
    static const address::KeywordIndex WORDS = [] {
        address::KeywordIndex index;
        for (const Row & row : rows(month_names_text())) {
            index.insert(row.key);
        }
        for (const Row & row : rows(month_numbers_text())) {
            index.insert(row.value);
        }
        for (const Row & row : era_rows()) {
            index.insert(row.key);
        }
        return index;
    }();
    return WORDS;
}

// Reads the year of a form such as "1947ના", given as its digits and its postposition. The reading
// leaves the postposition out. Years from 2000 on give nothing here, because hundreds_year refuses
// them.
std::vector<numbers::Reading> joined_year(std::string_view digits, std::string_view postposition) {
    const bool takes = std::find(std::begin(YEAR_POSTPOSITIONS), std::end(YEAR_POSTPOSITIONS), postposition) !=
                       std::end(YEAR_POSTPOSITIONS);
    return takes && hundreds_year(digits) ? year(digits) : Readings();
}

// Looks at the ending alone, so it says nothing about whether a year stands before it.
bool ends_with_time_postposition(std::string_view text) {
    return std::any_of(std::begin(TIME_POSTPOSITIONS), std::end(TIME_POSTPOSITIONS),
                       [&](std::string_view postposition) { return common::ends_with(text, postposition); });
}

// The set joins the characters of the fixed phrases, endings, separators and tables that the
// patterns use. A pattern that takes a new character needs it added here too, or this answers
// false for text that `classify` can read.
bool possible_char(char32_t c) {
    static const Alphabet ALPHABET = [] {
        Alphabet a;
        a.add_all("'s");
        a.add_all("નો દાયકો");
        a.add_all("ના દાયકામાં");
        for (const std::string_view e : CASE_ENDINGS) {
            a.add_all(e);
        }
        for (const std::string_view p : TIME_POSTPOSITIONS) {
            a.add_all(p);
        }
        a.add_all("-/.\u2013 ,");
        for (const Row & row : rows(month_numbers_text())) {
            a.add_all(row.key);
            a.add_all(row.value);
        }
        for (const std::string_view t : {days_text(), month_names_text(), eras_text()}) {
            for (const Row & row : rows(t)) {
                a.add_all(row.key);
            }
        }
        return a;
    }();
    return ALPHABET.has(c);
}

std::optional<std::pair<size_t, std::string>> fiscal_year(std::u32string_view chars, size_t start) {
    // Keeps the first reading's words without comparing weights; no reading becomes an empty
    // result.
    const auto first_words = [](const Readings & readings) {
        return readings.empty() ? std::nullopt : std::optional<std::string>(readings.front().words);
    };
    // The shared reader finds the phrase and the digits. It gets U+0AE6, the Gujarati zero, and
    // two ways of reading digits: one as a full year through `year`, the other as a plain number.
    return common::read_fiscal_year(
        chars, start, {U"નાણાકીય વર્ષ", U"શૈક્ષણિક વર્ષ"}, 0x0AE6,
        [&](const std::string & digits) { return first_words(year(digits)); },
        [&](const std::string & digits) { return first_words(numbers::graph(digits)); }, {U"-/", true});
}

// Every pattern must account for the whole of `text`, and `end` is only passed on as the
// candidate's end.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // Blanks other than the plain space and texts with a colon are refused once here, so the
    // patterns need to deal with ' ' alone.
    if (text.find_first_of("\t\n\r:") != std::string_view::npos || text.find("\u00A0") != std::string_view::npos) {
        return;
    }
    numeric_dates(text, end, out);
    year_ranges(text, end, out);
    eras(text, end, out);
    decades(text, end, out);
    year_in(text, end, out);
    day_and_month(text, end, out);
    month_and_year(text, end, out);
}

}  // namespace talvex_textnorm::lang::gu::date
