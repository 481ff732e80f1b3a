/*
 * Turns digit text into candidate Dutch readings, each a text with a cost; text that does not fit
 * gives an empty list. The grouped integer reader is the base: the decimal reader uses it for the
 * part before the separator, and the list and range code uses it for each piece or side. Ranges
 * with a decimal side and ranges of plain integers are produced by two different functions, which
 * share the splitting and joining helpers. E-notation differs in yielding one text without a cost.
 * No state is kept between calls.
 */
#include "numeric.h"

#include "../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::nl {

namespace {

constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";
constexpr std::string_view NBSP = common::NBSP;

// Returns the byte length of the blank, so that the two bytes of U+00A0 are removed together and
// no half character stays behind. `text` must not be empty, since back() is undefined there; the
// trim loops test for that first.
size_t blank_at_end(std::string_view text) {
    const char c = text.back();
    if (c == '\t' || c == '\n' || c == '\r' || c == ' ') {
        return 1;
    }
    return common::ends_with(text, NBSP) ? NBSP.size() : 0;
}

size_t blank_at_start(std::string_view text) {
    const char c = text.front();
    if (c == '\t' || c == '\n' || c == '\r' || c == ' ') {
        return 1;
    }
    return common::starts_with(text, NBSP) ? NBSP.size() : 0;
}

// The fraction words of a decimal tail of ASCII digits.
Readings fraction_digits(std::string_view tail) {
    // `tail` must hold digits only, because each byte minus '0' indexes DIGIT_WORDS. The order of
    // the readings matters too: scientific takes the first one, whatever the costs of the later
    // ones.
    Readings out;
    if (tail.size() == 1) {
        const std::string_view word = DIGIT_WORDS[static_cast<size_t>(tail[0] - '0')];
        out.push_back({std::string(word), 1.0});
        if (tail[0] != '0') {
            out.push_back({std::string(word), 0.98});
        }
        return out;
    }
    // Digit by digit comes first, at 1.05. A tail of two digits also gets a cheaper reading at
    // 0.98: "14" as the number veertien, "05" as nul vijf. Longer tails have the digit reading
    // alone.
    out.push_back({digit_words(tail), 1.05});
    if (tail.size() == 2) {
        if (tail[0] == '0') {
            out.push_back({"nul " + std::string(DIGIT_WORDS[static_cast<size_t>(tail[1] - '0')]), 0.98});
        } else if (std::optional<std::string> w = cardinal::raw(tail)) {
            out.push_back({std::move(*w), 0.98});
        }
    }
    return out;
}

}  // namespace

std::optional<std::string_view> after_sign(std::string_view text) {
    if (common::starts_with(text, "-")) {
        return text.substr(1);
    }
    if (common::starts_with(text, MINUS_SIGN)) {
        return text.substr(MINUS_SIGN.size());
    }
    return std::nullopt;
}

// `i` must lie inside `text`. The first byte cannot settle a long dash, as U+2212 and the per
// mille sign also start with 0xE2, so all three bytes are compared. U+2212 is thus a sign for
// after_sign but no range dash here.
size_t range_dash_at(std::string_view text, size_t i) {
    if (text[i] == '-') {
        return 1;
    }
    // Both long dashes begin with the byte 0xE2.
    if (text[i] != '\xE2') {
        return 0;
    }
    const std::string_view rest = text.substr(i);
    return common::starts_with(rest, "\xE2\x80\x93") || common::starts_with(rest, "\xE2\x80\x94") ? 3 : 0;
}

std::string_view trim_end_blanks(std::string_view text) {
    while (!text.empty()) {
        const size_t n = blank_at_end(text);
        if (n == 0) {
            break;
        }
        text.remove_suffix(n);
    }
    return text;
}

std::string_view trim_start_blanks(std::string_view text) {
    while (!text.empty()) {
        const size_t n = blank_at_start(text);
        if (n == 0) {
            break;
        }
        text.remove_prefix(n);
    }
    return text;
}

namespace numeric {

Readings integer(std::string_view text) {
    const size_t first = static_cast<size_t>(
        std::find_if(text.begin(), text.end(), [](char c) { return c == '.' || c == ' '; }) - text.begin());
    // Without a separator the limit is 12 digits, and a leading zero is refused unless the text is
    // "0". Strings such as "007" are left to the digit readings in cardinal.
    if (first == text.size()) {
        if (text.size() > 12 || !common::only_ascii_digits(text) || (text[0] == '0' && text.size() > 1)) {
            return {};
        }
        return cardinal::paths::number(text);
    }
    // The first group has one to three digits and no leading zero: "12 500" passes with head "12",
    // while "0.500" and "1234.567" do not.
    const std::string_view head = text.substr(0, first);
    if (head.size() > 3 || !common::only_ascii_digits(head) || head[0] == '0') {
        return {};
    }
    // Grouped, a number reads up to the biljards: six groups, 18 digits.
    char digits[18];
    size_t count = 0;
    for (const char c : head) {
        digits[count++] = c;
    }
    size_t groups = 0;
    // Each step takes one separator and three digits. For "12 500" it starts at 2, finds 2 + 4
    // equal to the size and leaves "12500" in the buffer. The test for five groups runs before any
    // digit is copied: 3 + 5 * 3 fills the 18 bytes exactly, so a sixth group would write past the
    // end.
    for (size_t i = first; i < text.size(); i += 4) {
        if (groups == 5 || i + 4 > text.size() || (text[i] != '.' && text[i] != ' ') ||
            !common::only_ascii_digits(text.substr(i + 1, 3))) {
            return {};
        }
        for (size_t k = 1; k <= 3; ++k) {
            digits[count++] = text[i + k];
        }
        ++groups;
    }
    if (count > 12) {
        return cardinal::paths::above_billions(std::string_view(digits, count));
    }
    return cardinal::paths::number(std::string_view(digits, count));
}

// Tries each comma or point as the decimal separator and keeps those with only digits behind them.
// In "1.250,50" the point fails because its tail is "250,50"; the comma leaves "1.250" for integer
// and "50" for the fraction. A sign is taken off first, read as "min " and lowers the base cost
// from 1.0 to 0.99.
Readings decimal(std::string_view text) {
    const std::optional<std::string_view> unsigned_part = after_sign(text);
    const std::string_view sign = unsigned_part ? "min " : "";
    const std::string_view number = unsigned_part ? *unsigned_part : text;
    const double s = unsigned_part ? 0.99 : 1.0;
    Readings out;
    for (size_t k = 0; k < number.size(); ++k) {
        if (number[k] != ',' && number[k] != '.') {
            continue;
        }
        const std::string_view tail = number.substr(k + 1);
        if (!common::only_ascii_digits(tail)) {
            continue;
        }
        // A point costs 0.1 more than a comma, which is the Dutch decimal sign. "2.5" is still
        // read, as twee komma vijf.
        const double point = number[k] == '.' ? 0.1 : 0.0;
        const Readings fractions = fraction_digits(tail);
        for (const Reading & i : integer(number.substr(0, k))) {
            for (const Reading & f : fractions) {
                // Floating-point addition depends on order, so regrouping these terms can change
                // the last bits of a cost and with them a comparison between near-equal readings.
                double cost = (f.cost + i.cost) + s;
                if (point != 0.0) {
                    cost += point;
                }
                out.push_back({std::string(sign) + i.text + " komma " + f.text, cost});
            }
        }
    }
    return out;
}

namespace {

// f(first, second) for the two sides of each range dash in text.
template <class F>
void range_sides(std::string_view text, F f) {
    // Starting at 1 keeps a leading "-" as a sign. Every later dash is tried, so "1,5--0,5" is
    // split at both: the first split gives "1,5" and "-0,5", the second leaves "1,5-", which has
    // no reading and adds nothing.
    for (size_t k = 1; k < text.size(); ++k) {
        if (const size_t dash = range_dash_at(text, k)) {
            f(trim_end_blanks(text.substr(0, k)), trim_start_blanks(text.substr(k + dash)));
        }
    }
}

// The readings of a range from the readings of its sides, joined by `joiner`.
void add_range(const Readings & left, const Readings & right, const std::string & joiner, Readings & out) {
    // Pairs every left reading with every right one, so a side without readings yields no range at
    // all.
    for (const Reading & l : left) {
        for (const Reading & r : right) {
            out.push_back({l.text + joiner + r.text, (l.cost + 0.98) + r.cost});
        }
    }
}

}  // namespace

Readings decimal_range(std::string_view text) {
    Readings out;
    if (text.find('.') != std::string_view::npos) {
        return out;  // a point between digits and a dash is a version's: versie 1.2-3
    }
    range_sides(text, [&](std::string_view first, std::string_view second) {
        Readings left = decimal(first);
        Readings right = decimal(second);
        if (left.empty() && right.empty()) {
            return;  // a range of integers is a cardinal's
        }
        // One side is a decimal here, and the other may be an integer: in "1-2,5" the left side
        // has only integer readings. They are added after the test above, which would otherwise
        // let pure integer ranges through.
        const Readings left_integers = integer(first);
        const Readings right_integers = integer(second);
        left.insert(left.end(), left_integers.begin(), left_integers.end());
        right.insert(right.end(), right_integers.begin(), right_integers.end());
        add_range(left, right, " tot ", out);
    });
    return out;
}

// Collects independent interpretations of the same span, so one text can receive several. Before
// "::" name lookup ignores functions, which is why cardinal::raw still means the namespace inside
// a function of the same name.
Readings cardinal(std::string_view text) {
    Readings out;
    for (const Reading & r : integer(text)) {
        out.push_back({r.text, r.cost + 1.0});
    }
    if (const std::optional<std::string_view> rest = after_sign(text)) {
        for (const Reading & r : integer(*rest)) {
            out.push_back({"min " + r.text, r.cost + 1.0});
        }
    }
    if (text.size() > 1 && common::only_ascii_digits(text)) {
        out.push_back({digit_words(text), 1.2});
        // "007" has zeros = 2 and tail = 1 and becomes "nul nul zeven" at 1.05, below the 1.2 of
        // the plain digit string. For all zeros the search gives npos, so the condition must test
        // that before `tail` counts.
        const size_t zeros = text.find_first_not_of('0');
        const size_t tail = text.size() - zeros;
        if (zeros != std::string_view::npos && zeros >= 1 && tail <= 2) {
            if (std::optional<std::string> w = cardinal::raw(text.substr(zeros))) {
                std::string words;
                for (size_t k = 0; k < zeros; ++k) {
                    words += "nul ";
                }
                out.push_back({words + *w, 1.05});
            }
        }
    }
    if (std::count(text.begin(), text.end(), ',') >= 2) {  // three pieces or more
        // The seed's empty text marks that no piece has been joined yet, and its 0.95 is the base
        // cost of the whole list. A single comma is left to decimal.
        Readings partial = {{"", 0.95}};
        // The bound is inclusive so that the empty piece after a final comma is examined too. A
        // piece without readings empties `partial`, which then stays empty, so one bad piece drops
        // the whole list.
        for (size_t from = 0; from <= text.size();) {
            const size_t comma = std::min(text.find(',', from), text.size());
            Readings next;
            const Readings readings = integer(text.substr(from, comma - from));
            for (const Reading & a : partial) {
                for (const Reading & p : readings) {
                    next.push_back({a.text.empty() ? p.text : a.text + ", " + p.text, p.cost + a.cost});
                }
            }
            partial = std::move(next);
            from = comma + 1;
        }
        out.insert(out.end(), partial.begin(), partial.end());
    }
    range_sides(text, [&](std::string_view first, std::string_view second) {
        // No range runs down: 3-0 is a score, drie nul, and 4711-2024 a code's two numbers; a
        // shortened second side is a span (2024/25).
        const bool falling =
            common::is_score(first, second) ||
            (common::only_ascii_digits(first) && common::only_ascii_digits(second) && first.size() == second.size() &&
             first.size() <= 18 && digits_value(first) > digits_value(second));
        // integer accepts no sign, so a side such as "-5" gives no range here.
        add_range(integer(first), integer(second), falling ? " " : " tot ", out);
    });
    return out;
}

std::optional<std::string> scientific(std::string_view text) {
    return common::e_notation_words(
        text, ',', "maal",
        [](std::string_view mantissa) {
            // A mantissa without a separator, as in 1e-3, has no decimal reading and falls back to
            // the plain cardinal. Otherwise the first decimal reading is used, with its fraction
            // digit by digit.
            const Readings decimals = decimal(mantissa);
            return decimals.empty() ? cardinal::raw(mantissa) : std::optional(decimals.front().text);
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::optional<std::string> n = cardinal::raw(exponent);
            return n ? std::optional("tien tot de macht " + std::string(minus ? "min " : "") + *n) : std::nullopt;
        });
}

}  // namespace numeric
}  // namespace talvex_textnorm::lang::nl
