/*
 * Turns a run of digits into Portuguese words and wraps them in a token. The words come from
 * embedded tables, read once into one Num that all callers share through num(). A number goes from
 * graph or graph_digits to value, which tries short_scale first and falls back to grouped. Their
 * helpers append to the caller's string and, where they return bool, answer false when the digits
 * have no reading there. tag tries the forms with a plus, «entre», «v» or an apostrophe before the
 * plain number and the range, while starts and word_limit judge the text at a position. Article
 * uses graph_digits and tag too.
 */
#include "cardinal.h"

#include "whitelist.h"

#include "../../common.h"

#include <algorithm>
#include "../../../fatal.h"

namespace talvex_textnorm::lang::pt::taggers::cardinal {

namespace {

// The value of the first row whose key is `key`, empty when there is none.
std::string lookup(const text::Table & table, std::string_view key) {
    for (const text::Row & row : table.rows) {
        if (row.key == key) {
            return row.value;
        }
    }
    return std::string();
}

// A name that is not in the table gives an empty string and no error, so a word lost from the
// specials leaves a gap in the speech, not a failure in build.
std::string special(const graph_utils::Rows & rows, std::string_view name) {
    return std::string(graph_utils::row_value(rows, name).value_or(std::string_view()));
}

// Whether a scale's third field, trimmed, is a run of ASCII digits.
std::optional<size_t> magnitude(std::string_view field) {
    // Anything but digits gives no value, and build then leaves the whole row out of the scales.
    field = text::py_strip(field);
    if (field.empty() || !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    size_t m = 0;
    for (char c : field) {
        m = m * 10 + static_cast<size_t>(c - '0');
    }
    return m;
}

Num build() {
    const text::Table zero = common::embedded_table("pt-cardinal-zero.tsv");
    const text::Table digit = common::embedded_table("pt-cardinal-digit.tsv");
    const text::Table teens = common::embedded_table("pt-cardinal-teens.tsv");
    const text::Table tens = common::embedded_table("pt-cardinal-tens.tsv");
    const text::Table hundreds = common::embedded_table("pt-cardinal-hundreds.tsv");
    const graph_utils::Rows specials = common::embedded_rows("pt-cardinal-specials.tsv");
    const graph_utils::Rows scales = common::embedded_rows("pt-cardinal-scales.tsv");
    Num n;
    for (char d = '0'; d <= '9'; ++d) {
        const std::string key(1, d);
        const size_t i = static_cast<size_t>(d - '0');
        n.ones[i] = lookup(digit, key);
        // The keys run from "10" to "19", so teens[0] is the word for ten; tens2 with t == 1 and
        // u6_pure rely on that.
        n.teens[i] = lookup(teens, "1" + key);
        n.tens[i] = lookup(tens, key);
        n.hundreds[i] = lookup(hundreds, key);
    }
    n.zero = lookup(zero, "0");
    // The connector carries its own blanks, so code that appends it adds none. The plural suffixes
    // are also put straight after a word, so their leading blank has to come from the table.
    n.connector = " " + special(specials, "connector") + " ";
    n.thousand = special(specials, "thousand");
    n.hundred_100 = special(specials, "hundred_100");
    n.hundred_1 = special(specials, "hundred_1");
    // The rows keep their order, and it matters: graph9 and grouped pick a scale by its position,
    // while short_scale and below_scale look for its magnitude.
    for (const std::vector<std::string> & row : scales) {
        if (row.size() >= 3) {
            if (const std::optional<size_t> m = magnitude(row[2])) {
                n.scales.push_back({row[0], row[1], *m});
            }
        }
    }
    // grouped indexes scales[0] to scales[2] and graph9 scales[0] with no check of their own, so a
    // shorter table must not get past this point.
    if (n.scales.size() < 3) {
        fatal("pt-cardinal-scales.tsv holds fewer than three scales");
    }
    return n;
}

// Up to hundreds of quintilhões.
constexpr size_t LONGEST_SHORT_SCALE = 21;

bool all_zero(const uint8_t * g, size_t n) {
    return std::all_of(g, g + n, [](uint8_t d) { return d == 0; });
}

// Exactly one digit is not 0, and it is 1.
bool single_one(const uint8_t * g, size_t n) {
    // `one` tells about the last nonzero digit seen, so it means something only together with
    // nonzero == 1: 000100 passes, 000200 and 000110 do not.
    size_t nonzero = 0;
    bool one = false;
    for (size_t i = 0; i < n; ++i) {
        if (g[i] != 0) {
            ++nonzero;
            one = g[i] == 1;
        }
    }
    return nonzero == 1 && one;
}

// The rest after a scale word takes "e" when one group of three is not 0 and it is below a hundred
// or round hundreds: um milhão e duzentos mil, dois milhões e cinquenta.
bool joined_by_e(const uint8_t * g, size_t n) {
    // The loop reads three digits a step, so n has to be a multiple of three. 200 000 and 000 050
    // give true; 250 000 has one group but not a round one, and 001 001 has two groups, so both
    // give false.
    size_t nonzero = 0;
    bool round = false;
    for (size_t i = 0; i < n; i += 3) {
        if (!all_zero(g + i, 3)) {
            ++nonzero;
            round = g[i] == 0 || (g[i + 1] == 0 && g[i + 2] == 0);
        }
    }
    return nonzero == 1 && round;
}

// Single spaces between the words.
std::string squeeze(const std::string & words) {
    // Words that are already single-spaced come back unchanged. The copy below also drops blanks
    // at both ends, such as the one grouped leaves behind when the last six digits are zeros.
    if (words.empty() || (words.front() != ' ' && words.back() != ' ' && words.find("  ") == std::string::npos)) {
        return words;
    }
    std::string out;
    size_t i = 0;
    while (i < words.size()) {
        while (i < words.size() && words[i] == ' ') {
            ++i;
        }
        size_t j = i;
        while (j < words.size() && words[j] != ' ') {
            ++j;
        }
        if (j > i) {
            if (!out.empty()) {
                out.push_back(' ');
            }
            out.append(words, i, j - i);
        }
        i = j;
    }
    return out;
}

// An empty span gives an empty vector, not nullopt, so callers that need at least one digit test
// the length themselves.
std::optional<std::vector<uint8_t>> ascii_digits(std::u32string_view chars) {
    std::vector<uint8_t> digits;
    for (char32_t c : chars) {
        if (!graph_utils::is_ascii_digit(c)) {
            return std::nullopt;
        }
        digits.push_back(static_cast<uint8_t>(c - '0'));
    }
    return digits;
}

}  // namespace

// The tables are read on the first call, and only once even if several threads make it together;
// the reference stays good until the program ends.
const Num & num() {
    static const Num NUM = build();
    return NUM;
}

const std::array<std::string, 10> & digit_words() {
    static const std::array<std::string, 10> WORDS = [] {
        // ones[0] gives way to the word for zero, which build reads from a table of its own, so
        // the result can be indexed by any digit from 0 to 9.
        std::array<std::string, 10> w = num().ones;
        w[0] = num().zero;
        return w;
    }();
    return WORDS;
}

void Num::digit1(std::string & out) const {
    out.append(ones[1]);
}

// With t == 0 nothing is written and the result is false even when u is not 0, so h_comp and
// suffix_after_mil speak a lone unit themselves. 42 gives tens[4], the connector and ones[2]; 13
// gives teens[3] alone.
bool Num::tens2(uint8_t t, uint8_t u, std::string & out) const {
    if (t == 0) {
        return false;
    }
    if (t == 1) {
        out.append(teens[u]);
        return true;
    }
    out.append(tens[t]);
    if (u != 0) {
        out.append(connector).append(ones[u]);
    }
    return true;
}

// Exactly 100 has its own word, and 101 to 199 use another one before the connector: cem, but
// cento e cinco. From 200 on the word of the hundred is the same with or without a rest.
bool Num::hundreds3(uint8_t h, uint8_t t, uint8_t u, std::string & out) const {
    if (h == 0) {
        return false;
    }
    if (h == 1) {
        if (t == 0 && u == 0) {
            out.append(hundred_100);
            return true;
        }
        out.append(hundred_1).append(connector);
        // tens2 would refuse a zero ten, so 105 adds its unit here; u cannot be 0 in that case,
        // since 100 has already returned.
        return t != 0 ? tens2(t, u, out) : (out.append(ones[u]), true);
    }
    out.append(hundreds[h]);
    if (t != 0) {
        out.append(connector);
        return tens2(t, u, out);
    }
    if (u != 0) {
        out.append(connector).append(ones[u]);
    }
    return true;
}

// Reads any value from 1 to 999; for 000 it writes nothing and returns false.
bool Num::h_comp(uint8_t h, uint8_t t, uint8_t u, std::string & out) const {
    if (h != 0) {
        return hundreds3(h, t, u, out);
    }
    if (t != 0) {
        return tens2(t, u, out);
    }
    if (u == 0) {
        return false;
    }
    out.append(ones[u]);
    return true;
}

// Refuses 1 as well as 0, because a one before mil or a scale word has another form: mil stands
// alone, and a scale has its one_label. Callers deal with 001 before they come here.
bool Num::h_comp_no_one(uint8_t h, uint8_t t, uint8_t u, std::string & out) const {
    if (h == 0 && t == 0 && u <= 1) {
        return false;
    }
    return h_comp(h, t, u, out);
}

// Places the "e" after mil. Round hundreds take it at once, «mil e duzentos»; other hundreds
// follow a blank and keep it for the tens or the unit, «mil duzentos e cinquenta»; below a hundred
// it comes right after mil, «mil e cinco». 000 adds nothing.
void Num::suffix_after_mil(uint8_t h, uint8_t t, uint8_t u, std::string & out) const {
    if (h == 0 && t == 0 && u == 0) {
        return;
    }
    if (h != 0 && t == 0 && u == 0) {
        out.append(connector).append(h == 1 ? hundred_100 : hundreds[h]);
        return;
    }
    if (h != 0) {
        out.append(" ").append(h == 1 ? hundred_1 : hundreds[h]);
    }
    out.append(connector);
    if (t != 0) {
        tens2(t, u, out);
    } else {
        out.append(ones[u]);
    }
}

// Splits six digits into thousands and the rest: 001250 begins with mil alone, 000250 has no mil,
// and 012250 reads 12 first. 000000 gives false, so callers rule out zero beforehand.
bool Num::t_comp6(const uint8_t * g, std::string & out) const {
    if (g[0] == 0 && g[1] == 0 && g[2] == 1) {
        out.append(thousand);
        suffix_after_mil(g[3], g[4], g[5], out);
        return true;
    }
    if (g[0] == 0 && g[1] == 0 && g[2] == 0) {
        return h_comp(g[3], g[4], g[5], out);
    }
    if (!h_comp_no_one(g[0], g[1], g[2], out)) {
        return false;
    }
    out.append(" ").append(thousand);
    suffix_after_mil(g[3], g[4], g[5], out);
    return true;
}

// Holds only for digits that single_one has accepted: the first 1 found decides the words and the
// other digits are not looked at. 010000 gives dez mil, 000100 gives cem.
void Num::u6_pure(const uint8_t * g, std::string & out) const {
    if (g[0] == 1) {
        out.append(hundred_100).append(" ").append(thousand);
    } else if (g[1] == 1) {
        tens2(1, 0, out);
        out.append(" ").append(thousand);
    } else if (g[2] == 1) {
        out.append(thousand);
    } else if (g[3] == 1) {
        out.append(hundred_100);
    } else if (g[4] == 1) {
        tens2(1, 0, out);
    } else if (g[5] == 1) {
        digit1(out);
    }
}

// Three zeros count as success with nothing written, unlike in h_comp, so a caller that adds a
// blank afterwards has to test for zeros itself.
bool Num::scale3(const uint8_t * g, const Scale & scale, std::string & out) const {
    if (all_zero(g, 3)) {
        return true;
    }
    if (g[0] == 0 && g[1] == 0 && g[2] == 1) {
        out.append(scale.one_label);
        return true;
    }
    if (!h_comp_no_one(g[0], g[1], g[2], out)) {
        return false;
    }
    out.append(scale.plural_suffix);
    return true;
}

// The first three digits go with scales[0] and the other six to t_comp6. The blank is added only
// when both parts have words, since short_scale returns its text without squeezing it. Nine zeros
// write nothing and still succeed.
bool Num::graph9(const uint8_t * g, std::string & out) const {
    const bool x_zero = all_zero(g, 3);
    const bool y_zero = all_zero(g + 3, 6);
    if (!x_zero) {
        if (!scale3(g, scales[0], out)) {
            return false;
        }
        if (y_zero) {
            return true;
        }
        out.append(" ");
    } else if (y_zero) {
        return true;
    }
    return t_comp6(g + 3, out);
}

// Takes three digits at a time: with m = 12 the first three get the scale of magnitude 9 and the
// remaining nine go to graph9. It fails for m below 9 or when no scale has magnitude m - 3. So
// 1200000, whose rest has m = 6, gets no reading from short_scale and is left to grouped.
bool Num::below_scale(const uint8_t * g, size_t m, std::string & out) const {
    if (m == 9) {
        return graph9(g, out);
    }
    const auto next = std::find_if(scales.begin(), scales.end(), [&](const Scale & s) { return s.magnitude == m - 3; });
    if (m < 9 || next == scales.end()) {
        return false;
    }
    if (!all_zero(g, 3)) {
        if (!scale3(g, *next, out)) {
            return false;
        }
        if (all_zero(g + 3, m - 3)) {
            return true;
        }
        out.append(" ");
    }
    return below_scale(g + 3, m - 3, out);
}

std::optional<Words> Num::short_scale(const std::vector<uint8_t> & digits) const {
    const size_t n = digits.size();
    for (const Scale & scale : scales) {
        const size_t m = scale.magnitude;
        // n <= m is tested before n - m, which is unsigned and would wrap. What passes has one to
        // three digits in front of the scale word.
        if (m == 0 || n <= m || n - m > 3) {
            continue;
        }
        const size_t lead = n - m;
        const uint8_t * d = digits.data();
        // The string is new for each scale, so words left by an attempt that failed do not reach
        // the next one.
        std::string out;
        bool ok = true;
        if (lead == 1 && d[0] == 1) {
            out.append(scale.one_label);
        } else {
            ok = lead == 1   ? (out.append(ones[d[0]]), true)
                 : lead == 2 ? tens2(d[0], d[1], out)
                             : hundreds3(d[0], d[1], d[2], out);
            out.append(scale.plural_suffix);
        }
        if (!ok) {
            continue;
        }
        const uint8_t * rest = d + lead;
        if (all_zero(rest, m)) {
            return Words{out, -1000000};
        }
        // The whole rest is judged, not only its first group: for 2000000050 with m = 9 the rest
        // is 000000050, a single group below a hundred, so "e" goes before cinquenta.
        out.append(joined_by_e(rest, m) ? connector : " ");
        if (below_scale(rest, m, out)) {
            // The adjustment is the same with and without a rest. Callers such as Article add it
            // to the weight of their candidate.
            return Words{out, -1000000};
        }
    }
    return std::nullopt;
}

// The digits are set against the right end of 24 places, zeros in front, so each group of six has
// a fixed position. The length test keeps the copy inside the array.
std::optional<Words> Num::grouped(const std::vector<uint8_t> & digits) const {
    if (digits.size() > 24) {
        return std::nullopt;
    }
    uint8_t g[24] = {};
    std::copy(digits.begin(), digits.end(), g + (24 - digits.size()));
    const uint8_t * g3 = g + 18;
    std::string out;
    if (all_zero(g, 18)) {
        if (single_one(g3, 6)) {
            u6_pure(g3, out);
        } else if (!t_comp6(g3, out)) {
            return std::nullopt;
        }
        return Words{out, 0};
    }
    int64_t adjust = 0;
    // k = 0 is the highest group of six and takes scales[2]; the group right above the last six
    // digits takes scales[0].
    for (size_t k = 0; k < 3; ++k) {
        const uint8_t * a = g + 6 * k;
        const Scale & scale = scales[2 - k];
        // Exactly one of a scale has to be caught before the case of three leading zeros, where
        // h_comp_no_one would refuse it. Each such group lowers the adjustment by 1000.
        if (a[0] == 0 && a[1] == 0 && a[2] == 0 && a[3] == 0 && a[4] == 0 && a[5] == 1) {
            out.append(scale.one_label);
            adjust -= 1000;
        } else if (all_zero(a, 6)) {
        } else if (a[0] == 0 && a[1] == 0 && a[2] == 1) {
            // One thousand of a scale is mil with no number before it, as in t_comp6.
            out.append(thousand);
            if (!all_zero(a + 3, 3)) {
                out.append(" ");
                if (!h_comp(a[3], a[4], a[5], out)) {
                    return std::nullopt;
                }
            }
            out.append(scale.plural_suffix);
        } else if (all_zero(a, 3)) {
            if (!h_comp_no_one(a[3], a[4], a[5], out)) {
                return std::nullopt;
            }
            out.append(scale.plural_suffix);
        } else {
            if (!h_comp_no_one(a[0], a[1], a[2], out)) {
                return std::nullopt;
            }
            out.append(" ").append(thousand);
            if (!all_zero(a + 3, 3)) {
                out.append(" ");
                if (!h_comp(a[3], a[4], a[5], out)) {
                    return std::nullopt;
                }
            }
            out.append(scale.plural_suffix);
        }
        // The blank is added even when the group was zero and wrote nothing; squeeze removes the
        // surplus at the end.
        out.append(" ");
    }
    // For 1200000 the last six digits are 200000, one round group, so the result is um milhão e
    // duzentos mil. 1250000 gets no "e" at this place.
    if (joined_by_e(g3, 6)) {
        out.append(connector);
    }
    // The last six digits may all be zero here, and then neither branch may run, as t_comp6 would
    // return false and the whole number would be lost.
    if (single_one(g3, 6)) {
        u6_pure(g3, out);
    } else if (!all_zero(g3, 6) && !t_comp6(g3, out)) {
        return std::nullopt;
    }
    return Words{squeeze(out), adjust};
}

std::optional<Words> Num::value(const std::vector<uint8_t> & digits) const {
    if (digits.empty()) {
        return std::nullopt;
    }
    // A lone zero has to be taken before the next test, which refuses any leading zero: «007» and
    // «00» have no reading as a number.
    if (digits.size() == 1 && digits[0] == 0) {
        return Words{zero, 0};
    }
    // Past the quintilhões the short scale has no word, and groups of six would misname them.
    if (digits[0] == 0 || digits.size() > LONGEST_SHORT_SCALE) {
        return std::nullopt;
    }
    if (std::optional<Words> w = short_scale(digits)) {
        return w;
    }
    return grouped(digits);
}

bool ends_in_scale(std::string_view words) {
    for (const Scale & scale : num().scales) {
        // Only the last word of the label counts, milhão in «um milhão». In a label with no blank,
        // rfind gives npos, adding 1 wraps it to 0, and the whole label is compared.
        const std::string_view one = std::string_view(scale.one_label).substr(scale.one_label.rfind(' ') + 1);
        if (common::ends_with(words, one) || common::ends_with(words, scale.plural_suffix)) {
            return true;
        }
    }
    return false;
}

std::optional<Words> graph_digits(std::u32string_view chars) {
    if (chars.empty() || chars.size() > MAX_DIGITS) {
        return std::nullopt;
    }
    const std::optional<std::vector<uint8_t>> digits = ascii_digits(chars);
    return digits ? num().value(*digits) : std::nullopt;
}

std::optional<Words> graph(std::u32string_view chars) {
    if (chars.empty()) {
        return std::nullopt;
    }
    size_t b = 0;
    while (b < chars.size() && graph_utils::is_ascii_digit(chars[b])) {
        ++b;
    }
    if (b == chars.size()) {
        return graph_digits(chars);
    }
    // One to three digits, then blocks of a separator and three characters: «1.234.567» has b = 1
    // and eight characters left. «12.34» and «1234.567» are refused.
    if (b < 1 || b > 3 || (chars.size() - b) % 4 != 0) {
        return std::nullopt;
    }
    std::u32string digits(chars.substr(0, b));
    for (size_t i = b; i < chars.size(); i += 4) {
        // Each separator is tested by itself, so a point and a blank may occur in the same number.
        if (chars[i] != '.' && chars[i] != ' ') {
            return std::nullopt;
        }
        // The three characters are copied unchecked; graph_digits refuses the number if one of
        // them is not a digit.
        digits.append(chars.substr(i + 1, 3));
    }
    return graph_digits(digits);
}

namespace {

// Whether `side` is one to four plain digits.
bool range_side(std::u32string_view side) {
    return !side.empty() && side.size() <= 4 && ascii_digits(side);
}

}  // namespace

// Two numbers joined by a hyphen or an en dash, a range or a score: «15-20» «quinze a vinte», «3-1» «três a
// um». A longer side makes a range only when the numbers rise («100-200»), and four digits
// after the dash are a telephone number («3456-7890») unless both sides are years
// («1990-2000»). A year and the last two digits of a later one are a span or a season
// («2023–24»).
std::optional<Words> range(std::u32string_view chars, std::string_view join) {
    size_t dash = 0;
    while (dash < chars.size() && chars[dash] != '-' && chars[dash] != U'\u2013' && chars[dash] != ':') {
        ++dash;
    }
    if (dash == chars.size()) {
        return std::nullopt;
    }
    // The split is at the first mark found; a second one stays in the right side, which then fails
    // range_side.
    const std::u32string_view left = chars.substr(0, dash);
    const std::u32string_view right = chars.substr(dash + 1);
    // A colon joins a score before one digit, «3:1»; no clock has one.
    if (!range_side(left) || !range_side(right) || (chars[dash] == ':' && (left.size() > 2 || right.size() != 1))) {
        return std::nullopt;
    }
    auto value = [](std::u32string_view side) {
        unsigned v = 0;
        for (const char32_t c : side) {
            v = v * 10 + static_cast<unsigned>(c - '0');
        }
        return v;
    };
    auto year = [](std::u32string_view side) { return side.size() == 4 && (side[0] == '1' || side[0] == '2'); };
    // For «2023–24» the plain comparison fails, 2023 against 24, but 24 is above 2023 % 100 = 23,
    // so it rises. «2023-05» does not.
    const bool rises =
        value(left) < value(right) || (year(left) && right.size() == 2 && value(right) > value(left) % 100);
    // Sides of one or two digits need not rise, which lets the score «3-1» through. «200-100» is
    // refused, as is «500-1000», whose left side is no year.
    if (((left.size() > 2 || right.size() > 2) && !rises) || (right.size() == 4 && !(year(left) && year(right)))) {
        return std::nullopt;
    }
    std::optional<Words> from = graph_digits(left);
    const std::optional<Words> to = graph_digits(right);
    // A side with a leading zero may pass the tests above and still have no words: «2003-05» ends
    // here.
    if (!from || !to) {
        return std::nullopt;
    }
    from->words += join;
    from->words += to->words;
    from->adjust += to->adjust;
    return from;
}

// The forms are tried in order, and once the shape of one fits, its result is final: when its
// number has no words, the span is not tried again as a plain number. The special forms become a
// name token with finished words; only the last step writes a cardinal token.
std::optional<graph_utils::Tagged> tag(std::u32string_view chars) {
    // A plus sign before a number of up to three digits: +18, +50 XP, mais dezoito (a
    // telephone number is longer).
    if (!chars.empty() && chars[0] == '+') {
        const std::optional<Words> w = chars.size() >= 2 && chars.size() <= 4 && ascii_digits(chars.substr(1))
                                           ? graph_digits(chars.substr(1))
                                           : std::nullopt;
        return w ? std::optional(graph_utils::Tagged{whitelist::name_tag("mais " + w->words), w->adjust})
                 : std::nullopt;
    }
    // A count and a plus sign after it, an age rating or a count and more: 18+, dezoito mais;
    // 10 000+, dez mil mais.
    if (const std::optional<std::string> count = common::count_before_plus(text::encode_utf8(chars))) {
        const std::optional<Words> w = graph_digits(text::decode_utf8(*count));
        return w ? std::optional(graph_utils::Tagged{whitelist::name_tag(w->words + " mais"), w->adjust})
                 : std::nullopt;
    }
    // A range after "entre" joins its ends by "e": «entre 10-20 pessoas» entre dez e vinte pessoas.
    for (const std::u32string_view between : {std::u32string_view(U"entre "), std::u32string_view(U"Entre ")}) {
        // The prefix is kept in the words as it was written, capital included, and only what
        // follows it goes to range.
        if (chars.substr(0, between.size()) == between) {
            const std::optional<Words> w = range(chars.substr(between.size()), " e ");
            return w ? std::optional(
                           graph_utils::Tagged{whitelist::name_tag(text::encode_utf8(between) + w->words), w->adjust})
                     : std::nullopt;
        }
    }
    // Players against players, "1v1", "5v5": um contra um.
    const size_t v = chars.find(U'v');
    // The length from v on counts the v itself, so 2 or 3 means one or two digits after it: «5v5»
    // and «10v10» fit, «100v5» does not.
    if (v != std::u32string_view::npos && v >= 1 && v <= 2 && chars.size() - v >= 2 && chars.size() - v <= 3 &&
        ascii_digits(chars.substr(0, v)) && ascii_digits(chars.substr(v + 1))) {
        const std::optional<Words> left = graph_digits(chars.substr(0, v));
        const std::optional<Words> right = graph_digits(chars.substr(v + 1));
        return left && right ? std::optional(graph_utils::Tagged{
                                   whitelist::name_tag(left->words + " contra " + right->words), left->adjust})
                             : std::nullopt;
    }
    // A number and an apostrophe that is no minute, «'Top 40'», «6'»: quarenta' (the mark kept).
    if (chars.size() >= 2 && chars.size() <= 5 && chars.back() == '\'' &&
        ascii_digits(chars.substr(0, chars.size() - 1))) {
        // The apostrophe is put back after the words, and the candidate gets 1000 more in its
        // adjustment than the bare number would.
        const std::optional<Words> w = graph_digits(chars.substr(0, chars.size() - 1));
        return w ? std::optional(graph_utils::Tagged{whitelist::name_tag(w->words + "'"), w->adjust + 1000})
                 : std::nullopt;
    }
    const bool negative = !chars.empty() && graph_utils::is_minus(chars[0]);
    std::optional<Words> w = graph(negative ? chars.substr(1) : chars);
    // A range is tried only without a leading minus, so «-15-20» has no reading here. The sign
    // itself goes in a field of its own, apart from the words of the number.
    if (!w && !negative) {
        w = range(chars, " a ");
    }
    if (!w) {
        return std::nullopt;
    }
    graph_utils::Tagged out;
    common::TagWriter t(out.text, "cardinal");
    if (negative) {
        t.field("negative", "true");
    }
    t.field("integer", w->words);
    t.close();
    out.adjust = w->adjust;
    return out;
}

// The letters are there for «entre» and «Entre»; word_limit turns away other words that begin with
// them unless they hold one of the signs it looks for or count as numeric.
bool Cardinal::starts(char32_t c) const {
    return graph_utils::is_ascii_digit(c) || graph_utils::is_minus(c) || c == '+' || c == 'e' || c == 'E';
}

size_t Cardinal::word_limit(std::u32string_view chars, size_t start) const {
    const std::u32string_view word = chars.substr(start, graph_utils::word_end(chars, start) - start);
    // «entre» and a range before a word or a mark, not before a sign it counts: entre 10–20 €.
    if (word == U"entre" || word == U"Entre") {
        const size_t range = graph_utils::skip_blanks(chars, start + word.size());
        if (range >= chars.size()) {
            return 0;
        }
        // Looks at what follows the range: the end of the text, a letter or one of the listed
        // marks allows the two words, entre and its range. Before «€» the answer is 0.
        const size_t next = graph_utils::skip_blanks(chars, graph_utils::word_end(chars, range));
        return next == chars.size() || common::is_alphabetic(chars[next]) ||
                       std::u32string_view(U".,;:!?)\u2014").find(chars[next]) != std::u32string_view::npos
                   ? 2
                   : 0;
    }
    if (word.find(U'+') != std::u32string_view::npos || word.find(U'v') != std::u32string_view::npos ||
        word.find(U':') != std::u32string_view::npos || word.find(U'\'') != std::u32string_view::npos) {
        return 1;
    }
    if (graph_utils::numeric_words(chars, start, 1) != 1) {
        return 0;
    }
    size_t groups = 0;
    // Steps over the one character after the first word. If the word ends the text, pos lies past
    // the end and the loop does not run.
    size_t pos = graph_utils::word_end(chars, start) + 1;
    while (groups < 7 && pos < chars.size()) {
        const size_t end = graph_utils::word_end(chars, pos);
        const std::u32string_view word = chars.substr(pos, end - pos);
        // The last group may carry the plus of a count and more: «10 000+».
        if (word.size() == 4 && word[3] == '+' && ascii_digits(word.substr(0, 3))) {
            return 2 + groups;
        }
        if (word.size() != 3 || !ascii_digits(word)) {
            break;
        }
        ++groups;
        pos = graph_utils::skip_blanks(chars, end);
    }
    // The first word and the groups of three after it: «1 000 000» gives 3. The length of the
    // first word is not tested here, but graph allows at most three digits before a separator, so
    // «2023 100» does not become one number.
    return 1 + groups;
}

}  // namespace talvex_textnorm::lang::pt::taggers::cardinal
