/*
 * Finds the date readings that begin at one position and pushes each as a finished tag, so a
 * single start can give several candidates with different ends. A short-lived object holds the
 * text, the start and a year found in front of the month; the year is settled first, because the
 * month and day steps copy it into their tags. Written month names and day forms are looked up in
 * two tries built on first use, while the purely numeric layouts are matched by counting digits
 * and separators. Pushed callables capture by value, so they don't depend on that object.
 */
#include "date.h"

#include "cardinal.h"

#include "../graph_utils.h"
#include "../trie.h"

#include "../../common.h"

#include "../../../text.h"

#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace talvex_textnorm::lang::hu::taggers::date {

namespace {

// Indexed by the day itself, with an empty entry for 0. Each word ends in a one-byte "e" or "a",
// which the code below cuts off by one byte before it adds an ending.
constexpr std::array<std::string_view, 32> DAY_WORDS = {
    "",                "elseje",          "másodika",        "harmadika",       "negyedike",
    "ötödike",         "hatodika",        "hetedike",        "nyolcadika",      "kilencedike",
    "tizedike",        "tizenegyedike",   "tizenkettedike",  "tizenharmadika",  "tizennegyedike",
    "tizenötödike",    "tizenhatodika",   "tizenhetedike",   "tizennyolcadika", "tizenkilencedike",
    "huszadika",       "huszonegyedike",  "huszonkettedike", "huszonharmadika", "huszonnegyedike",
    "huszonötödike",   "huszonhatodika",  "huszonhetedike",  "huszonnyolcadika", "huszonkilencedike",
    "harmincadika",    "harmincegyedike",
};
// Indexed from 1 like the days, whereas the two tables after it start at 0 and are read with m -
// 1.
constexpr std::array<std::string_view, 13> MONTH_NAMES = {
    "",       "január",     "február", "március",  "április",  "május",   "június",
    "július", "augusztus", "szeptember", "október", "november", "december",
};
constexpr std::array<std::string_view, 12> MONTH_ABBREVIATIONS = {
    "jan", "febr", "márc", "ápr", "máj", "jún", "júl", "aug", "szept", "okt", "nov", "dec"};
constexpr std::array<std::string_view, 12> ROMAN_MONTHS = {
    "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x", "xi", "xii"};
// These replace the final "e" of a day word and the next list replaces a final "a", so each item
// brings its own vowel: "tizedike" gives "tizedik" + "én".
constexpr std::string_view E_SUFFIXES =
    "ét ének ével éért évé éig eként éül ében én énél ébe ére éhez éből éről étől ei";
constexpr std::string_view A_SUFFIXES =
    "át ának ával áért ává áig aként ául ában án ánál ába ára ához ából áról ától ai";

// No day token longer than this is a key, so the day step looks no further.
constexpr size_t MAX_DAY_TOKEN = 40;

// Bytes outside a to z are left alone, which is enough for Roman numerals; month names with
// accents go through hu_capitalize.
std::string upper_ascii(std::string_view word) {
    std::string out(word);
    for (char & c : out) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return out;
}

// Full names are keys as they stand, but abbreviations and Roman numerals only with their point,
// so a bare "v" or "okt" is no month. All spellings of a month lead to its full lower-case name.
const Trie & month_trie() {
    static const Trie TRIE = [] {
        std::map<std::string, std::string_view> keys;
        for (size_t m = 1; m <= 12; ++m) {
            const std::string_view name = MONTH_NAMES[m];
            keys[std::string(name)] = name;
            keys[graph_utils::hu_capitalize(name)] = name;
            keys[std::string(MONTH_ABBREVIATIONS[m - 1]) + "."] = name;
            keys[graph_utils::hu_capitalize(MONTH_ABBREVIATIONS[m - 1]) + "."] = name;
            keys[std::string(ROMAN_MONTHS[m - 1]) + "."] = name;
            keys[upper_ascii(ROMAN_MONTHS[m - 1]) + "."] = name;
        }
        Trie t;
        for (const auto & k : keys) {
            t.insert(k.first, k.second);
        }
        return t;
    }();
    return TRIE;
}

std::vector<std::string> split_words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// Maps a day's written forms to the spoken one. For day 10 the stem is "tizedik" and the suffix
// "étől", so both '10-étől' and '10-től' give "tizedikétől".
const Trie & day_trie() {
    static const Trie TRIE = [] {
        std::map<std::string, std::string> days;
        for (unsigned d = 1; d <= 31; ++d) {
            const std::string_view w = DAY_WORDS[d];
            const bool             e = common::ends_with(w, "e");
            const std::string      stem(w.substr(0, w.size() - 1));
            const std::string      n = std::to_string(d);
            for (const std::string & s : split_words(e ? E_SUFFIXES : A_SUFFIXES)) {
                const std::string form = stem + s;
                // Only "elseje" ends this way, so just day 1 gets keys with a "j", as in '1-jétől'
                // for "elsejétől".
                if (common::ends_with(w, "eje")) {
                    days[n + "-j" + s] = form;
                }
                days[n + "-" + s] = form;
                // The suffix without its first (two-byte) vowel, as after the one of "1-től" too.
                days[n + "-" + s.substr(s[0] == 'e' || s[0] == 'a' ? 1 : 2)] = form;
            }
            // The uninflected day in digits: '1-je', '10-e' and '2-a' stand for "elseje",
            // "tizedike" and "másodika".
            days[n + (common::ends_with(w, "je") ? "-je" : e ? "-e" : "-a")] = std::string(w);
            days[std::string(w)] = std::string(w);
        }
        // The values are copied out first so that the map does not grow while it is being walked.
        std::vector<std::string> values;
        for (const auto & d : days) {
            values.push_back(d.second);
        }
        // Makes each spoken form a key to itself, so a day already written in words, such as
        // "tizedikén", is found too.
        for (const std::string & v : values) {
            days.emplace(v, v);
        }
        Trie t;
        for (const auto & d : days) {
            t.insert(d.first, d.second);
        }
        return t;
    }();
    return TRIE;
}

// `end` is the index just after the matched key. The value is a view, so it relies on the tries
// being static.
struct Found {
    std::string_view value;
    size_t           end;
};

// The value of the longest key that is a prefix of chars[from, limit), and its end.
std::optional<Found> lookup_prefix(std::u32string_view chars, size_t limit, size_t from, const Trie & trie) {
    std::optional<Found> found;
    // Node 0 is both the root where the search starts and the answer for a missing child, so
    // reaching it again means no key goes on this way.
    size_t               node = 0;
    for (size_t p = from; p < limit && p < chars.size(); ++p) {
        node = trie.child(node, chars[p]);
        if (node == 0) {
            break;
        }
        if (trie.nodes[node].value) {
            found = Found{*trie.nodes[node].value, p + 1};
        }
    }
    return found;
}

// A blank or an en dash ends a day token. A range such as '1–3' is therefore left to day_range.
bool is_day_token_char(char32_t c) {
    return is_hungarian_letter(c) || common::is_ascii_digit(c) || c == '-' || c == '.';
}

// The value of `count` digits at `at`, or nothing when they are not all digits.
std::optional<unsigned> digits_at(std::u32string_view chars, size_t at, size_t count) {
    unsigned v = 0;
    // Digits after the counted ones are ignored: two digits at the start of '2023' give 20.
    // Callers that need the number to stop there check the next character themselves.
    for (size_t i = at; i < at + count; ++i) {
        if (i >= chars.size() || !common::is_ascii_digit(chars[i])) {
            return std::nullopt;
        }
        v = v * 10 + (chars[i] - '0');
    }
    return v;
}

// The unordered form writes day, month and year and reads the year without a test, so its caller
// must supply one. The ordered form starts with the year if there is one, leaves out an empty day
// and marks the order as fixed before the tag is closed.
std::string date_tag(std::optional<unsigned> year, std::string_view month, std::string_view day, bool ordered) {
    std::string out;
    common::TagWriter tag(out, "date");
    if (!ordered) {
        tag.field("day", day);
        tag.field("month", month);
        tag.field("year", cardinal::spell_number(*year, false));
        tag.close();
        return out;
    }
    if (year) {
        tag.field("year", cardinal::spell_number(*year, false));
    }
    tag.field("month", month);
    if (!day.empty()) {
        tag.field("day", day);
    }
    tag.preserve_order();
    tag.close();
    return out;
}

// Serves one start position and is run once. The start must lie inside the text, because the first
// step reads that character without a check; Date::run sees to this.
class Run {
public:
    Run(std::u32string_view chars, size_t start, Sink & sink) : chars_(chars), start_(start), sink_(sink) {}

    void run() {
        size_t month_start = start_;
        // A year, a hyphenated date and a bare day are sought only from a nonzero digit. A start
        // such as '08/2027' is left to the month steps and the numeric layouts.
        if (common::is_ascii_digit(chars_[start_]) && chars_[start_] != '0') {
            const size_t run_end = common::digit_run_end(chars_, start_);
            const size_t length = run_end - start_;
            if (length >= 2 && length <= 4 && common::char_at(chars_, run_end) == '.' && run_end + 1 < chars_.size() &&
                text::is_lattice_space(chars_[run_end + 1])) {
                year_ = *digits_at(chars_, start_, length);
                // Skips the point and the blank: in '2023. május' the digits end at 4 and the
                // month starts at 6. That index can equal the text's length, which month() checks.
                month_start = run_end + 2;
            } else if (length == 4 && common::char_at(chars_, run_end) == '.' &&
                       common::is_ascii_digit(common::char_at(chars_, run_end + 1))) {
                // "2023.05.12.": year, month and day written without spaces.
                year_ = *digits_at(chars_, start_, length);
                month_start = run_end + 1;
                compact_ = true;
            }
            hyphenated();
            bare_day();
        }
        month(month_start);
        // A start that has moved means a year was set, so it can be read here. For '12. 29-én' the
        // first try takes 12 as the year and finds no month 29; the year must be cleared before
        // the second try, or the tag would carry it.
        if (month_start != start_ && *year_ <= 12) {
            // "12. 29-én" is a month and a day too.
            year_.reset();
            compact_ = false;
            month(start_);
        }
        day_month_year();
        month_year();
        year_month();
    }

private:
    // A month of two digits and a year, as a label's expiry: '08/2027' is "kettőezer-huszonhét
    // augusztus".
    void month_year() {
        const std::optional<unsigned> m = digits_at(chars_, start_, 2);
        const char32_t                sep = common::char_at(chars_, start_ + 2);
        const std::optional<unsigned> y = digits_at(chars_, start_ + 3, 4);
        // Both month digits are needed, so '8/2027' is no match here. The year must lie between
        // 1900 and 2099, and a digit right after it rules the reading out.
        if (m && *m >= 1 && *m <= 12 && (sep == '/' || sep == '.') && y && *y >= 1900 && *y < 2100 &&
            !common::is_ascii_digit(common::char_at(chars_, start_ + 7))) {
            const unsigned yv = *y, mv = *m;
            sink_.push(start_ + 7, 1100000, 2, [=] { return date_tag(yv, MONTH_NAMES[mv], {}, true); });
        }
    }

    // A year and a month of two digits, as on a car's papers: '2026.05.' and '2026/05' are "kettőezer-huszonhat
    // május", '2026.05-ig' "... májusig", '2026.05-i' "... májusi".
    void year_month() {
        const std::optional<unsigned> y = digits_at(chars_, start_, 4);
        const char32_t sep = common::char_at(chars_, start_ + 4);
        const std::optional<unsigned> m = digits_at(chars_, start_ + 5, 2);
        const size_t end = start_ + 7;
        const char32_t after = common::char_at(chars_, end);
        if (!y || *y < 1900 || *y >= 2100 || (sep != '/' && sep != '.') || !m || *m < 1 || *m > 12 ||
            common::is_ascii_digit(after)) {
            return;
        }
        const unsigned yv = *y;
        const std::string month(MONTH_NAMES[*m]);
        // A slash, hyphen, letter or digit after the month shows that the expression goes on, as
        // in '2026/05/12', so no month is pushed for it.
        if (sep == '/' && !common::is_alphanumeric(after) && after != '-' && after != '/') {
            sink_.push(end, 1100000, 2, [=] { return date_tag(yv, month, {}, true); });
        }
        // Takes the point into the date and moves the end to start + 8. In '2026.05.12' the digit
        // after that point prevents this, and the full date is left to the compact path.
        if (sep == '.' && after == '.' && !common::is_alphanumeric(common::char_at(chars_, end + 1))) {
            sink_.push(end + 1, 1100000, 2, [=] { return date_tag(yv, month, {}, true); });
        }
        // (The text's full stop stands apart from the month whose point it took: '2026.05 .'.)
        if (sep == '.' && chars_.substr(end) == U" .") {
            sink_.push(end, 1100000, 2, [=] { return date_tag(yv, month, {}, true); });
        }
        // The two endings exclude each other: in '2026.05-ig' the "i" is followed by the letter
        // "g", so only "ig" passes.
        for (const std::u32string_view ending : {std::u32string_view(U"ig"), std::u32string_view(U"i")}) {
            if (after == '-' && chars_.substr(end + 1, ending.size()) == ending &&
                !is_hungarian_letter(common::char_at(chars_, end + 1 + ending.size()))) {
                const std::string said = month + text::encode_utf8(ending);
                sink_.push(end + 1 + ending.size(), 1100000, 2, [=] { return date_tag(yv, said, {}, true); });
            }
        }
    }

    // Reads year, month and day joined by hyphens. The hyphen after the year and the month fixes
    // their lengths, but the day has no such mark, so one and two digits are separate candidates:
    // '2023-05-12' is pushed with ends 9 and 10.
    void hyphenated() {
        for (size_t y = 2; y <= 4; ++y) {
            const std::optional<unsigned> year = digits_at(chars_, start_, y);
            if (!year || common::char_at(chars_, start_ + y) != '-') {
                continue;
            }
            const size_t ms = start_ + y + 1;
            for (size_t ml = 1; ml <= 2; ++ml) {
                const std::optional<unsigned> m = digits_at(chars_, ms, ml);
                if (!m || *m < 1 || *m > 12 || common::char_at(chars_, ms + ml) != '-') {
                    continue;
                }
                const size_t ds = ms + ml + 1;
                for (size_t dl = 1; dl <= 2; ++dl) {
                    const std::optional<unsigned> d = digits_at(chars_, ds, dl);
                    if (d && *d >= 1 && *d <= 31) {
                        const unsigned yv = *year, mv = *m, dv = *d;
                        sink_.push(ds + dl, 1100000, 0,
                                   [=] { return date_tag(yv, MONTH_NAMES[mv], DAY_WORDS[dv], true); });
                    }
                }
            }
        }
    }

    // A day with a day ending and no month ("29-én", "1-jén", "15-éig", "ma 29-e van", "15-i") is a day of
    // the month, lighter than the number with its letters; endings without the long vowel
    // ("5-ben", "5-ig") stay cardinal.
    void bare_day() {
        const size_t c = common::digit_run_end(chars_, start_);
        if (c - start_ > 2 || common::char_at(chars_, c) != '-') {
            return;
        }
        size_t l = c + 1;
        // The "j" is stepped over whatever the number is. A form such as '2-jén' still fails
        // later, since the day trie has no such key.
        if (common::char_at(chars_, l) == 'j') {
            ++l;
        }
        const char32_t v = common::char_at(chars_, l);
        const bool bare = l + 1 >= chars_.size() || !is_hungarian_letter(chars_[l + 1]);
        // "a 15-i ülés", "a 15-ei": the adjective of the day, tizenötödikei.
        const bool adjective = (v == 'i' && bare) || ((v == 'e' || v == 'a') && common::char_at(chars_, l + 1) == 'i' &&
                                                      (l + 2 == chars_.size() || !is_hungarian_letter(chars_[l + 2])));
        // Lets through a long vowel, a lone "e" or "a", and the adjective endings. '5-ben' stops
        // at its "b", and '5-ig' because its "i" is followed by another letter.
        if (v != U'é' && v != U'á' && !((v == 'e' || v == 'a') && bare) && !adjective) {
            return;
        }
        while (l < chars_.size() && is_hungarian_letter(chars_[l])) {
            ++l;
        }
        // The trie has the last word: the token up to its last letter must be a day's key. '15-én'
        // gives "tizenötödikén", which is tagged as an ordinal and not as a date.
        if (const std::optional<std::string_view> form = day_form(start_, l)) {
            const std::string_view day = *form;
            sink_.push(l, 1079000, 3, [=] {
                std::string       out;
                common::TagWriter tag(out, "ordinal");
                tag.field("integer", day);
                tag.close();
                return out;
            });
        }
    }

    void month(size_t p) {
        if (p >= chars_.size()) {
            return;
        }
        if (!common::is_ascii_digit(chars_[p])) {
            const Trie & trie = month_trie();
            size_t       node = 0;
            for (size_t q = p; q < chars_.size(); ++q) {
                node = trie.child(node, chars_[q]);
                if (node == 0) {
                    break;
                }
                // "12. II. em.": a numeral before the floor's word is the floor, no month.
                if (trie.nodes[node].value && !common::starts_with(chars_, q + 1, U" em.") &&
                    !common::starts_with(chars_, q + 1, U" emelet")) {
                    after_month(*trie.nodes[node].value, q + 1);
                }
            }
            return;
        }
        // The point decides how many digits belong to the month: in '12.' the single digit 1 is
        // followed by '2' and fails, while 12 passes. '05.' is read as 5, because 0 is no month.
        for (size_t l = 1; l <= 2; ++l) {
            const std::optional<unsigned> m = digits_at(chars_, p, l);
            if (!m) {
                break;
            }
            if (*m >= 1 && *m <= 12 && common::char_at(chars_, p + l) == '.') {
                after_month(MONTH_NAMES[*m], p + l + 1);
            }
        }
    }

    // `n` is the index just after the month with its point, if it has one. A day may follow after
    // one blank, or directly when the year was written compactly, as in '2023.05.12.' where n and
    // the day are both at 8.
    void after_month(std::string_view month, size_t n) {
        const bool spaced = n < chars_.size() && text::is_lattice_space(chars_[n]) && n + 2 <= chars_.size();
        if (spaced || (compact_ && common::is_ascii_digit(common::char_at(chars_, n)))) {
            const size_t d = spaced ? n + 1 : n;
            // `j` is the end of the token tried and grows by one character, so one day can be
            // pushed at several ends: '12-én' gives '12' and then '12-én'. The lone '1' is refused
            // because it would split the digits.
            for (size_t j = d + 1; j <= chars_.size() && j - d <= MAX_DAY_TOKEN; ++j) {
                if (!is_day_token_char(chars_[j - 1])) {
                    break;
                }
                if (const std::optional<std::string_view> form = day_form(d, j)) {
                    // A local copy is needed: naming the member inside the callable would capture
                    // `this`, and that object is gone once Date::run returns.
                    const std::optional<unsigned> year = year_;
                    const std::string_view        day = *form;
                    sink_.push(j, 1100000, 0, [=] { return date_tag(year, month, day, true); });
                    until_day(year, month, day, j);
                }
            }
            day_range(month, d);
        }
        // A month without a day is a date only when a year stands before it, so '2023. május' is
        // pushed and "május" alone is not.
        if (year_) {
            const std::optional<unsigned> year = year_;
            sink_.push(n, 1100000, 1, [=] { return date_tag(year, month, {}, true); });
        }
    }

    // After a day "from" ("május 10-től"), a blank and a day "until" in digits ("15-ig"):
    // both are days of the month, "tizedikétől tizenötödikéig".
    void until_day(std::optional<unsigned> year, std::string_view month, std::string_view from, size_t j) {
        if (!(common::ends_with(from, "tól") || common::ends_with(from, "től")) || common::char_at(chars_, j) != ' ' ||
            !common::is_ascii_digit(common::char_at(chars_, j + 1))) {
            return;
        }
        // The second token can have at most five characters, just enough for '15-ig'. With "május
        // 10-től 15-ig" the day field becomes "tizedikétől tizenötödikéig".
        for (size_t k = j + 2; k <= chars_.size() && k - j <= 6; ++k) {
            if (!is_day_token_char(chars_[k - 1])) {
                break;
            }
            const std::optional<std::string_view> until = day_form(j + 1, k);
            if (until && common::ends_with(*until, "ig")) {
                const std::string day = std::string(from) + " " + std::string(*until);
                sink_.push(k, 1100000, 0, [=] { return date_tag(year, month, day, true); });
            }
        }
    }

    // Days from one to another after the month ("június 1–3.", "1-3-ig"): "elsejétől harmadikáig";
    // before "között" "elseje és harmadika".
    void day_range(std::string_view month, size_t d) {
        const size_t dash = common::digit_run_end(chars_, d);
        const size_t last = dash + 1 < chars_.size() && (chars_[dash] == '-' || chars_[dash] == U'–')
                                ? common::digit_run_end(chars_, dash + 1)
                                : dash + 1;
        // Both numbers may have two digits at most. Where there is no dash, or no digit after it,
        // `last` equals dash + 1 and the range is refused.
        if (dash - d > 2 || last == dash + 1 || last - dash > 3) {
            return;
        }
        const unsigned from = *digits_at(chars_, d, dash - d);
        const unsigned until = *digits_at(chars_, dash + 1, last - dash - 1);
        // «3. 1–6. 15.»: the side after the dash is a month before its day.
        const bool month_after = common::char_at(chars_, last) == '.' && common::char_at(chars_, last + 1) == ' ' &&
                                 common::is_ascii_digit(common::char_at(chars_, last + 2));
        // A dash with nothing before it reads as 0 and is dropped here as well. The days must
        // rise, so '3–1' and '3–3' are no ranges.
        if (from < 1 || until <= from || until > 31 || month_after) {
            return;
        }
        // Cuts the final vowel and adds the ending that suits it: "harmadika" becomes
        // "harmadikáig", "tizedike" becomes "tizedikéig".
        const auto form = [](unsigned day, std::string_view e_ending, std::string_view a_ending) {
            const std::string_view w = DAY_WORDS[day];
            return std::string(w.substr(0, w.size() - 1)).append(common::ends_with(w, "e") ? e_ending : a_ending);
        };
        const std::optional<unsigned> year = year_;
        const char32_t after = common::char_at(chars_, last);
        const bool between = after == '.' && common::starts_with(chars_, last + 1, U" között");
        const std::string day = between ? std::string(DAY_WORDS[from]) + " és " + std::string(DAY_WORDS[until])
                                        : form(from, "étől", "ától") + " " + form(until, "éig", "áig");
        // The "-ig" is taken into the range because "until" is already in the words. Any other
        // hyphenated ending, as in '1-3-as', leaves the hyphen at `ending` and is turned away by
        // the next test.
        const size_t ending = after == '-' && common::starts_with(chars_, last + 1, U"ig") ? last + 3 : last;
        if (ending < chars_.size() && (common::is_alphanumeric(chars_[ending]) || chars_[ending] == '-')) {
            return;
        }
        sink_.push(ending, 1100000, 0, [=] { return date_tag(year, month, day, true); });
        // The point after the second day may belong to the date or close the sentence, so the
        // range is offered both without and with it.
        if (ending == last && after == '.') {
            sink_.push(last + 1, 1100000, 0, [=] { return date_tag(year, month, day, true); });
        }
    }

    // Gives the spoken day only if the characters from d up to j, and no fewer, make up one day
    // token. Callers that lengthen j step by step rely on this to get no value for half-read
    // tokens.
    std::optional<std::string_view> day_form(size_t d, size_t j) const {
        if (!common::is_ascii_digit(chars_[d])) {
            const std::optional<Found> found = lookup_prefix(chars_, j, d, day_trie());
            return found && found->end == j ? std::optional<std::string_view>(found->value) : std::nullopt;
        }
        const size_t c = common::digit_run_end(chars_, d);
        const size_t length = c - d;
        // A digit run going past j would cut a number in two, and more than two digits are no day.
        if (length > 2 || c > j) {
            return std::nullopt;
        }
        const unsigned value = *digits_at(chars_, d, length);
        if (value < 1 || value > 31) {
            return std::nullopt;
        }
        // Plain digits, with or without a point, give the uninflected word: '15' and '15.' are
        // both "tizenötödike".
        if (c == j || (chars_[c] == '.' && j == c + 1)) {
            return DAY_WORDS[value];
        }
        if (chars_[c] != '-') {
            return std::nullopt;
        }
        size_t l = c + 1;
        while (l < j && is_hungarian_letter(chars_[l])) {
            ++l;
        }
        // The day's keys are written without a leading zero: '01-jétől' is the '1-jétől' of the day.
        const std::optional<Found> found = lookup_prefix(chars_, l, chars_[d] == '0' ? d + 1 : d, day_trie());
        // The key must reach the last letter and the letters must reach j, so neither a shorter
        // key nor trailing characters are accepted.
        if (found && found->end == l && l == j) {
            return found->value;
        }
        return std::nullopt;
    }

    // Reads day, month and year in that order with the same separator twice. It takes the year
    // from its own digits and does not use the one found by run(). The tag is written unordered.
    void day_month_year() {
        for (size_t dl = 1; dl <= 2; ++dl) {
            const std::optional<unsigned> d = digits_at(chars_, start_, dl);
            const char32_t                sep = common::char_at(chars_, start_ + dl);
            if (!d || *d < 1 || *d > 31 || (sep != '-' && sep != '.' && sep != '/')) {
                continue;
            }
            const size_t ms = start_ + dl + 1;
            for (size_t ml = 1; ml <= 2; ++ml) {
                const std::optional<unsigned> m = digits_at(chars_, ms, ml);
                const size_t                  ys = ms + ml + 1;
                // The first year digit must not be 0, so '5.6.07' is not read as a date. The digit
                // test comes before the direct index, which keeps that access inside the text.
                if (!m || *m < 1 || *m > 12 || common::char_at(chars_, ms + ml) != sep ||
                    !common::is_ascii_digit(common::char_at(chars_, ys)) || chars_[ys] == '0') {
                    continue;
                }
                // Each length is pushed by itself: '12.05.2023' gives the years 20, 202 and 2023
                // with ends 8, 9 and 10. The first missing digit ends the loop, since a longer
                // year would need it too.
                for (size_t yl = 2; yl <= 4; ++yl) {
                    const std::optional<unsigned> y = digits_at(chars_, ys, yl);
                    if (!y) {
                        break;
                    }
                    const unsigned yv = *y, mv = *m, dv = *d;
                    sink_.push(ys + yl, 1100000, 2,
                               [=] { return date_tag(yv, MONTH_NAMES[mv], DAY_WORDS[dv], false); });
                }
            }
        }
    }

    std::u32string_view     chars_;
    size_t                  start_;
    Sink &                  sink_;
    // The year in front of the month; empty when there is none or when its digits turned out to be
    // the month.
    std::optional<unsigned> year_;
    // Set when a digit follows the year's point directly; it lets after_month accept a day with no
    // blank before it.
    bool                    compact_ = false;
};

}  // namespace

void Date::run(std::u32string_view chars, size_t start, Sink & sink) const {
    if (start < chars.size()) {
        Run(chars, start, sink).run();
    }
}

}  // namespace talvex_textnorm::lang::hu::taggers::date
