/*
 * Reads dates and writes them as tagged text with day, month and year already in words. The tagger
 * tries the spelled form first, then three numbers around each separator of the table, and last a
 * day and month around a slash; the first match wins. The three paths check their numbers through
 * the same small helpers and build their result in one place. They share a table of month names
 * and day words, filled on first use and only read afterwards. The word limit must leave room for
 * the longest form that the tagger can match from the same start.
 */
#include "date.h"

#include "cardinal.h"

#include "../../common.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::date {

namespace {

// A month as written, "janeiro", "Janeiro" or "jan.", and its name.
struct MonthForm {
    std::u32string written;
    std::string name;
    bool abbreviated;
};

struct Data {
    // Indexed by the month number itself, so slot 0 stays empty and 12 is the last valid index;
    // the day words likewise run to index 31.
    std::array<std::string, 13> months_by_number;
    std::array<std::string, 32> day_words;
    std::vector<MonthForm> month_forms;
    std::u32string separator_chars;
};

// An unsigned decimal with an optional leading '+'.
std::optional<size_t> parse_number(std::string_view s) {
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
    }
    // Nine digits at most keep the sum below within even a 32-bit size_t: 999999999 is under
    // 4294967295. An empty text, or a lone plus sign, is no number.
    if (s.empty() || s.size() > 9) {
        return std::nullopt;
    }
    size_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = n * 10 + static_cast<size_t>(c - '0');
    }
    return n;
}

std::string number_words(size_t n) {
    const std::optional<cardinal::Words> w = cardinal::graph_digits(text::decode_utf8(std::to_string(n)));
    return w ? w->words : std::string();
}

const Data & data() {
    // A function-local static is built once, on the first call, even when threads race for it, so
    // the returned reference stays good for later calls.
    static const Data DATA = [] {
        Data d;
        const graph_utils::Rows months = common::embedded_rows("pt-date-months.tsv");
        std::vector<std::string> names;
        for (const std::vector<std::string> & row : months) {
            if (row.size() < 2) {
                continue;
            }
            const std::optional<size_t> n = parse_number(row[0]);
            // The first row for a month number gives the name used for numeric dates. Further rows
            // with that number only add written forms, through the list of names below.
            if (n && *n >= 1 && *n <= 12 && d.months_by_number[*n].empty()) {
                d.months_by_number[*n] = row[1];
            }
            if (std::find(names.begin(), names.end(), row[1]) == names.end()) {
                names.push_back(row[1]);
            }
        }
        const auto add = [&d](const std::u32string & chars, const std::string & name, bool abbreviated) {
            d.month_forms.push_back({chars, name, abbreviated});
            // Only the first letter goes through the capitalising call, so the rest of the name
            // keeps its spelling. A name that already starts with a capital gets one form, not
            // two.
            if (!chars.empty() && text::is_lowercase(chars[0])) {
                const std::u32string first =
                    text::decode_utf8(text::py_capitalize(text::encode_utf8(chars.substr(0, 1))));
                d.month_forms.push_back({first + chars.substr(1), name, abbreviated});
            }
        };
        // A month is abbreviated to its first three letters and a point: "jan.", "mar.".
        for (const std::string & name : names) {
            const std::u32string chars = text::decode_utf8(name);
            add(chars, name, false);
            // The cut is made on decoded characters, not on UTF-8 bytes, so an accented letter
            // counts as one and is never split.
            add(chars.substr(0, 3) + U".", name, true);
        }
        for (size_t n = 0; n < d.day_words.size(); ++n) {
            d.day_words[n] = number_words(n);
        }
        for (const std::vector<std::string> & row : common::embedded_rows("pt-date-separators.tsv")) {
            const std::u32string sep = row.empty() ? std::u32string() : text::decode_utf8(text::py_strip(row[0]));
            // The numeric reader searches for a single character, so empty and longer separators
            // are left out.
            if (sep.size() == 1) {
                d.separator_chars.push_back(sep[0]);
            }
        }
        return d;
    }();
    return DATA;
}

bool all_digits(std::u32string_view s) {
    return std::all_of(s.begin(), s.end(), graph_utils::is_ascii_digit);
}

// Takes one or two digits, so «05» gives 5 and «00» gives 0; callers check the range themselves.
std::optional<size_t> small_number(std::u32string_view s) {
    if (s.empty() || s.size() > 2 || !all_digits(s)) {
        return std::nullopt;
    }
    size_t n = 0;
    for (char32_t c : s) {
        n = n * 10 + static_cast<size_t>(c - '0');
    }
    return n;
}

std::optional<std::string> month(std::u32string_view s) {
    const std::optional<size_t> n = small_number(s);
    if (!n || *n < 1 || *n > 12) {
        return std::nullopt;
    }
    return data().months_by_number[*n];
}

std::optional<std::string> year(std::u32string_view s) {
    if (s.size() != 4 || !all_digits(s) || s[0] == '0') {
        return std::nullopt;
    }
    const std::optional<cardinal::Words> w = cardinal::graph_digits(s);
    return w ? std::optional<std::string>(w->words) : std::nullopt;
}

// An empty year writes no year field.
graph_utils::Tagged date_tag(const std::string & d, const std::string & m, const std::string & y, bool preserve,
                             int64_t extra) {
    // Fields go out as day, month, year whatever order the text had; the caller's flag alone tells
    // whether that order is marked to be kept.
    graph_utils::Tagged out;
    common::TagWriter t(out.text, "date");
    t.field("day", d);
    t.field("month", m);
    if (!y.empty()) {
        t.field("year", y);
    }
    if (preserve) {
        t.preserve_order();
    }
    t.close();
    out.adjust = extra;
    return out;
}

// «D de M de YYYY»: `pos` moves past what matched.
bool literal(std::u32string_view s, size_t & pos, std::u32string_view word) {
    // Comparing past the end just compares a shorter piece, so a text that ends early fails to
    // match. On failure the position is left alone.
    if (s.compare(pos, word.size(), word) != 0) {
        return false;
    }
    pos += word.size();
    return true;
}

// Before a number and a counted noun: «3 jan.» is no «três jan.».
constexpr int64_t ABBREVIATED_MONTH_WEIGHT = -1;

// An abbreviated month may stand without «de» after the day («3 jan.») and without a
// year («3 de jan.»); the first day may be written «1º».
std::optional<graph_utils::Tagged> spelled(std::u32string_view w) {
    size_t pos = 0;
    while (pos < w.size() && graph_utils::is_ascii_digit(w[pos])) {
        ++pos;
    }
    const std::optional<std::string> d = day(w.substr(0, pos));
    // The day must be read first, since the position stands just behind its digits. «1º» passes
    // and the sign is stepped over; «2º» matches the sign too but its day is not «primeiro», so it
    // is refused.
    if (!d || (literal(w, pos, U"º") && *d != "primeiro")) {
        return std::nullopt;
    }
    pos = graph_utils::skip_blanks(w, pos);
    // «de» is a word of its own: «3 dez.» has none.
    const bool de = w.compare(pos, 2, U"de") == 0 && pos + 2 < w.size() && graph_utils::is_blank(w[pos + 2]);
    pos = graph_utils::skip_blanks(w, de ? pos + 2 : pos);
    for (const MonthForm & form : data().month_forms) {
        // Each form starts again from the same place, because a match moves its own copy of the
        // position.
        size_t p = pos;
        if ((!de && !form.abbreviated) || !literal(w, p, form.written)) {
            continue;
        }
        // Only an abbreviated month may end the text here. «3 de maio» finds its month but then
        // lacks the second «de», so it gives nothing.
        if (p == w.size() && form.abbreviated) {
            return date_tag(*d, form.name, std::string(), true, ABBREVIATED_MONTH_WEIGHT);
        }
        p = graph_utils::skip_blanks(w, p);
        if (!literal(w, p, U"de")) {
            continue;
        }
        p = graph_utils::skip_blanks(w, p);
        // The year must be the whole rest of the text: four digits, the first not zero.
        if (const std::optional<std::string> y = year(w.substr(p))) {
            return date_tag(*d, form.name, *y, true, 0);
        }
    }
    return std::nullopt;
}

constexpr int64_t MONTH_FIRST_WEIGHT = 50000;

std::optional<graph_utils::Tagged> numeric(std::u32string_view w, char32_t sep) {
    const size_t first = w.find(sep);
    // Without this test a missing first separator would wrap to 0 when one is added, and the
    // search would start over from the beginning.
    const size_t second = first == std::u32string_view::npos ? first : w.find(sep, first + 1);
    if (second == std::u32string_view::npos || w.find(sep, second + 1) != std::u32string_view::npos) {
        return std::nullopt;
    }
    const std::u32string_view a = w.substr(0, first);
    const std::u32string_view b = w.substr(first + 1, second - first - 1);
    const std::u32string_view c = w.substr(second + 1);
    if (small_number(a) && small_number(b) && c.size() == 4 && all_digits(c) && c[0] != '0') {
        const std::optional<std::string> y = year(c);
        if (!y) {
            return std::nullopt;
        }
        // Day first is tried before month first, so «05/06/2024» is the fifth of June.
        // «12/25/2024» has no month 25, so it falls to the second reading, with the extra weight.
        if (const std::optional<std::string> m = month(b); m && day(a)) {
            return date_tag(*day(a), *m, *y, true, 0);
        }
        if (const std::optional<std::string> m = month(a); m && day(b)) {
            return date_tag(*day(b), *m, *y, true, MONTH_FIRST_WEIGHT);
        }
        return std::nullopt;
    }
    const std::optional<std::string> y = year(a);
    // Year first, as in «2024-12-25»: the middle is always the month and the last part the day,
    // with no swapped reading.
    const std::optional<std::string> m = small_number(c) ? month(b) : std::nullopt;
    const std::optional<std::string> d = m ? day(c) : std::nullopt;
    if (!y || !d) {
        return std::nullopt;
    }
    return date_tag(*d, *m, *y, false, 0);
}

// A day and a month without a year, «29/12» or «05/11»: only where no fraction is meant,
// so after «dia», a leading zero, or a day above the month with two digits on one side («3/4»
// stays three quarters).
std::optional<graph_utils::Tagged> day_month(std::u32string_view w, bool after_day_word) {
    const size_t slash = w.find('/');
    if (slash == std::u32string_view::npos) {
        return std::nullopt;
    }
    const std::u32string_view a = w.substr(0, slash);
    const std::u32string_view b = w.substr(slash + 1);
    const std::optional<size_t> d = small_number(a);
    const std::optional<size_t> mo = small_number(b);
    const std::optional<std::string> m = month(b);
    if (!d || !mo || !m || !day(a)) {
        return std::nullopt;
    }
    // Both sides are known to hold a digit by now, so looking at their first character is valid.
    const bool zero = a[0] == '0' || b[0] == '0';
    // Round the clock, «aberto 24/7», is no date unless after «dia».
    const bool round_the_clock = a == U"24" && b == U"7";
    // Without «dia», «29/12» passes because 29 is above 12 and has two digits, and «05/11» by its
    // zero. «5/11» fails, as 5 is not above 11, and so does «12/12».
    if (!after_day_word && (round_the_clock || (!zero && !(*d > *mo && (a.size() == 2 || b.size() == 2))))) {
        return std::nullopt;
    }
    return date_tag(*day(a), *m, std::string(), true, 0);
}

// «dia» and «Dia», after which a day and a month are a date: «no dia 6/10».
bool day_word_at(std::u32string_view chars, size_t start) {
    // The blank is part of the comparison, so a longer word such as «diabetes» does not count.
    const std::u32string_view word = chars.substr(start, 4);
    return word == U"dia " || word == U"Dia ";
}

}  // namespace

std::optional<std::string> day(std::u32string_view digits) {
    const std::optional<size_t> n = small_number(digits);
    if (!n || *n < 1 || *n > 31) {
        return std::nullopt;
    }
    // «1» and «01» both give the ordinal; other days take the plain number word. The range check
    // above keeps the index inside the table.
    return *n == 1 ? std::string("primeiro") : data().day_words[*n];
}

size_t limit_after_first_word(std::u32string_view chars, size_t start, std::u32string_view lead, size_t limit) {
    const size_t next = graph_utils::skip_blanks(chars, graph_utils::word_end(chars, start));
    // Only the start of the second word is compared, so «dezembro» also meets the lead «de».
    return chars.compare(next, lead.size(), lead) == 0 ? limit : 1;
}

size_t Date::word_limit(std::u32string_view chars, size_t start) const {
    if (day_word_at(chars, start)) {
        return 2;
    }
    const size_t next = graph_utils::skip_blanks(chars, graph_utils::word_end(chars, start));
    const std::u32string_view word = chars.substr(next, graph_utils::word_end(chars, next) - next);
    const bool abbreviation = std::any_of(data().month_forms.begin(), data().month_forms.end(),
                                          [word](const MonthForm & m) { return m.abbreviated && m.written == word; });
    // Four words cover «3 jan. de 2024» and five cover «3 de janeiro de 2024»; a numeric date is a
    // single word.
    return abbreviation ? 4 : limit_after_first_word(chars, start, U"de", 5);
}

std::optional<graph_utils::Tagged> Date::tag(std::u32string_view span) const {
    if (std::optional<graph_utils::Tagged> t = spelled(span)) {
        return t;
    }
    for (char32_t sep : data().separator_chars) {
        if (std::optional<graph_utils::Tagged> t = numeric(span, sep)) {
            return t;
        }
    }
    if (day_word_at(span, 0)) {
        std::optional<graph_utils::Tagged> t = day_month(span.substr(4), true);
        if (t) {
            // The word «dia» keeps its written case in a token of its own ahead of the date; its
            // blank is dropped.
            t->text =
                "name: \"" + text::encode_utf8(span.substr(0, 3)) + "\"" + std::string(common::TOKEN_BREAK) + t->text;
        }
        return t;
    }
    return day_month(span, false);
}

}  // namespace talvex_textnorm::lang::pt::taggers::date
