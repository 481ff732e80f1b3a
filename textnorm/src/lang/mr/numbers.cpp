/*
 * Turns decoded ASCII or Devanagari digits into Marathi number words with a cost adjustment. The
 * work runs through whole(), which gives up to two digits to small(), three to hundreds(), and
 * splits longer strings into a head of one or two digits, a scale word and a tail that it may read
 * by calling itself. Words for pairs and hundreds come from data tables parsed once, on first use.
 * Words can be empty while the build flag is clear, so success is told by the bool or the
 * optional, not by the text.
 */
#include "numbers.h"

#include "../common.h"
#include "../gu/mod.h"
#include "mod.h"
#include "../../text.h"

#include <array>

namespace talvex_textnorm::lang::mr::numbers {

namespace {

constexpr std::array<std::string_view, 10> DIGITS = {"शून्य", "एक", "दोन", "तीन", "चार",
                                                     "पाच",   "सहा", "सात", "आठ",  "नऊ"};
// The unit of the cost adjustments: 5000 gets -300000, one step down for each zero of its tail,
// while 05 gets +500000.
constexpr int64_t STEP = 100000;

// `tail` counts the digits after the head. A number of n digits takes entry n - 4, which leaves a
// head of one or two: 6 digits split 1 + 5 around लाख, 7 digits 2 + 5. The last entry serves 19
// digits, so MAX_GROUPED_DIGITS cannot grow without new entries.
struct Scale {
    std::string_view word;
    size_t tail;
};

// By the number of digits of the whole number, from four.
constexpr Scale SCALES[] = {
    {"हजार", 3}, {"हजार", 3}, {"लाख", 5},    {"लाख", 5},    {"कोटी", 7}, {"कोटी", 7}, {"अब्ज", 9}, {"अब्ज", 9},
    {"खर्व", 11}, {"खर्व", 11}, {"निखर्व", 13}, {"निखर्व", 13}, {"पद्म", 15}, {"पद्म", 15}, {"शंकू", 17}, {"शंकू", 17},
};

using Words = std::array<std::optional<std::string_view>, 100>;

// Files the rows under their value, 0 to 99, and skips a key that is not two digits of the wanted
// script. A number without a row stays empty, and a repeated key keeps its last row. The entries
// are views, so the table text must outlive the static tables.
Words pair_table(const char * name, bool devanagari) {
    Words words;
    for (const gu::Row & row : gu::rows(data(name))) {
        const std::u32string key = text::decode_utf8(row.key);
        const auto same_script = [devanagari](char32_t c) { return is_digit(c) && (c >= 0x0966) == devanagari; };
        if (key.size() == 2 && same_script(key[0]) && same_script(key[1])) {
            words[static_cast<size_t>(10 * digit_value(key[0]) + digit_value(key[1]))] = row.value;
        }
    }
    return words;
}

const Words & pairs(bool devanagari) {
    static const Words ASCII = pair_table("mr-pairs.tsv", false);
    static const Words DEVANAGARI = pair_table("mr-pairs-devanagari.tsv", true);
    return devanagari ? DEVANAGARI : ASCII;
}

// Rows are filed by the first digit of their key in either script, so 200 and २०० share a slot and
// the later row wins. Slot 0 stays empty.
const std::array<std::optional<std::string_view>, 10> & hundreds_words() {
    static const std::array<std::optional<std::string_view>, 10> WORDS = [] {
        std::array<std::optional<std::string_view>, 10> words;
        for (const gu::Row & row : gu::rows(data("mr-hundreds.tsv"))) {
            const std::u32string key = text::decode_utf8(row.key);
            if (!key.empty() && is_digit(key[0]) && !is_zero(key[0])) {
                words[static_cast<size_t>(digit_value(key[0]))] = row.value;
            }
        }
        return words;
    }();
    return WORDS;
}

std::string joined(std::string_view a, std::string_view b) {
    return lazy::tag([&] { return std::string(a) + " " + std::string(b); });
}

// One or two digits.
bool small(const char32_t * d, size_t count, std::string & words, int64_t & weight) {
    if (count == 1 && is_digit(d[0])) {
        words = lazy::tag([&] { return std::string(DIGITS[static_cast<size_t>(digit_value(d[0]))]); });
        weight = 0;
        return true;
    }
    if (count != 2 || !is_digit(d[0]) || !is_digit(d[1])) {
        return false;
    }
    // A leading zero is spoken: 05 is शून्य पाच at +500000, against -100000 for an ordinary pair.
    // Only a bare two-digit text gets here, since whole() refuses a zero at the start of a head.
    if (is_zero(d[0])) {
        words = joined(DIGITS[0], DIGITS[static_cast<size_t>(digit_value(d[1]))]);
        weight = 5 * STEP;
        return true;
    }
    const std::optional<std::string_view> word = pair_word(d[0], d[1]);
    if (!word) {
        return false;
    }
    words = lazy::tag([&] { return std::string(*word); });
    weight = -STEP;
    return true;
}

bool hundreds(const char32_t * d, std::string & words, int64_t & weight) {
    if (!is_digit(d[0]) || is_zero(d[0])) {
        return false;
    }
    // One hundred has two forms: शंभर for exactly 100, and एकशे before a remainder, as in 105 एकशे
    // पाच.
    const bool one = digit_value(d[0]) == 1;
    const std::optional<std::string_view> head = one ? std::optional<std::string_view>("एकशे")
                                                     : hundreds_words()[static_cast<size_t>(digit_value(d[0]))];
    if (!head) {
        return false;
    }
    if (is_zero(d[1]) && is_zero(d[2])) {
        words = lazy::tag([&] { return std::string(one ? std::string_view("शंभर") : *head); });
        weight = one ? 0 : -2 * STEP;
        return true;
    }
    if (is_zero(d[1])) {
        const std::optional<std::string_view> last = digit(d[2]);
        if (!last) {
            return false;
        }
        words = joined(*head, *last);
        weight = -STEP;
        return true;
    }
    // A second or third character that is not a digit, or two digits of different scripts, fails
    // here.
    const std::optional<std::string_view> pair = pair_word(d[1], d[2]);
    if (!pair) {
        return false;
    }
    words = joined(*head, *pair);
    weight = 0;
    return true;
}

bool whole(const char32_t * d, size_t n, std::string & words, int64_t & weight) {
    // Refuses an empty number and keeps the index into SCALES within its bounds.
    if (n == 0 || n > MAX_GROUPED_DIGITS) {
        return false;
    }
    if (n <= 2) {
        return small(d, n, words, weight);
    }
    if (n == 3) {
        return hundreds(d, words, weight);
    }
    const Scale scale = SCALES[n - 4];
    const size_t head_count = n - scale.tail;
    std::string head;
    int64_t head_weight = 0;
    // A leading zero is refused here as in hundreds(), so 0500 and 012 have no reading as whole
    // numbers.
    if (is_zero(d[0]) || !small(d, head_count, head, head_weight)) {
        return false;
    }
    const char32_t * tail = d + head_count;
    size_t zeros = 0;
    while (zeros < scale.tail && is_zero(tail[zeros])) {
        ++zeros;
    }
    if (zeros == scale.tail) {
        words = joined(head, scale.word);
        weight = head_weight - static_cast<int64_t>(scale.tail) * STEP;
        return true;
    }
    // The zeros that open the tail are not said: 1005 has two, leaving "5", so एक हजार पाच at
    // -200000. The rest is shorter and starts with no zero, so the recursion ends and never fails
    // on a leading zero.
    const char32_t * rest = tail + zeros;
    const size_t rest_count = scale.tail - zeros;
    std::string rest_words;
    int64_t rest_weight = 0;
    if (rest_count == 1) {
        const std::optional<std::string_view> w = digit(rest[0]);
        if (!w) {
            return false;
        }
        rest_words = lazy::tag([&] { return std::string(*w); });
    } else if (rest_count == 2) {
        const std::optional<std::string_view> w = pair_word(rest[0], rest[1]);
        if (!w) {
            return false;
        }
        rest_words = lazy::tag([&] { return std::string(*w); });
    } else if (!whole(rest, rest_count, rest_words, rest_weight)) {
        return false;
    }
    words = lazy::tag([&] { return head + " " + std::string(scale.word) + " " + rest_words; });
    // For 125000 the rest 25000 brings -400000 (-100000 for its head, -300000 for its zeros), the
    // head 1 brings 0 and no zero was skipped: -400000 in all. A rest of one or two digits adds
    // nothing.
    weight = rest_weight + head_weight - static_cast<int64_t>(zeros) * STEP;
    return true;
}

}  // namespace

std::optional<std::string_view> digit(char32_t c) {
    const int v = digit_value(c);
    if (v < 0) {
        return std::nullopt;
    }
    return DIGITS[static_cast<size_t>(v)];
}

std::optional<std::string_view> pair_word(char32_t c1, char32_t c2) {
    // A pair in mixed scripts, such as 1 followed by २, has no word, and so neither has a number
    // that needs that pair.
    if (!is_digit(c1) || !is_digit(c2) || (c1 >= 0x0966) != (c2 >= 0x0966)) {
        return std::nullopt;
    }
    return pairs(c1 >= 0x0966)[static_cast<size_t>(10 * digit_value(c1) + digit_value(c2))];
}

void enumerate_grouped(const char32_t * digits, size_t count, const Sink & sink) {
    std::string words;
    int64_t weight = 0;
    if (whole(digits, count, words, weight)) {
        sink(std::move(words), weight);
    }
}

void enumerate(const char32_t * digits, size_t count, const Sink & sink) {
    // The lower limit applies to digits without commas; 14 to 19 digits are read only through
    // enumerate_grouped.
    if (count <= MAX_DIGITS) {
        enumerate_grouped(digits, count, sink);
    }
}

Readings graph(std::string_view text) {
    Readings readings;
    const std::u32string chars = text::decode_utf8(text);
    if (all_digits(text) && chars.size() <= MAX_DIGITS) {
        enumerate(chars.data(), chars.size(),
                  [&readings](std::string w, int64_t c) { readings.push_back({std::move(w), c}); });
    }
    return readings;
}

std::optional<std::string> digitwise(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    if (chars.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const char32_t c : chars) {
        const std::optional<std::string_view> w = digit(c);
        if (!w) {
            return std::nullopt;
        }
        // Each character is checked even when no words are built, so a non-digit gives none in
        // both modes.
        if (lazy::BUILD) {
            if (!out.empty()) {
                out.push_back(' ');
            }
            out += *w;
        }
    }
    return out;
}

std::string ordinal(std::string words, bool direct, std::string_view ending) {
    constexpr std::string_view LONG = "ीस";
    // The vowel shortens only when "ा" follows: वीस becomes विसावा, while a direct number keeps
    // its words unchanged.
    if (!direct && common::ends_with(words, LONG)) {
        words.replace(words.size() - LONG.size(), LONG.size(), "िस");
    }
    return words + (direct ? "" : "ा") + std::string(ending);
}

}  // namespace talvex_textnorm::lang::mr::numbers
