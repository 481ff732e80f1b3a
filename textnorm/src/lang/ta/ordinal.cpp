/*
 * Reads a number written with an ordinal suffix and writes ordinals as Tamil words. value strips
 * the suffix and checks the digits; number builds the words from the largest unit down, using
 * cardinal forms for the leading parts and putting the ordinal ending on the last part only. The
 * first 99 ordinals come from embedded data loaded once.
 */
#include "ordinal.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "number.h"

namespace talvex_textnorm::lang::ta::ordinal {

namespace {

// "ஆவது" before "வது", which it ends with; the hyphenated forms first.
constexpr std::string_view SUFFIXES[] = {"-ஆவது", "-வது", "ஆவது", "வது", "st", "nd", "rd", "th"};

constexpr std::string_view HUNDREDS_ORDINAL[10] = {
    "",           "நூறாவது",    "இருநூறாவது", "முந்நூறாவது", "நானூறாவது",
    "ஐநூறாவது", "அறுநூறாவது", "எழுநூறாவது", "எண்நூறாவது", "தொள்ளாயிரத்தாவது",
};

// Nine digits keep a parsed value below 100 crore, so its crore count is at most 99.
constexpr size_t MAX_DIGITS = 9;

// The dereference relies on to_string giving no leading zero and on the callers staying within the
// eighteen digits cardinal accepts.
std::string cardinal_words(uint64_t n) {
    return number::cardinal(std::to_string(n))->words;
}

}  // namespace

const std::vector<std::string> & ordinals() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> words;
        common::for_each_line(talvex_textnorm_data("ta-ordinals.tsv"), [&](std::string_view line) {
            if (words.size() < 99) {
                const size_t tab = line.find('\t');
                words.emplace_back(tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
            }
        });
        // Entry n - 1 holds the ordinal of n, and padding keeps all 99 entries addressable.
        words.resize(99);
        return words;
    }();
    return table;
}

// Gives nothing for a bare number, a lone suffix, grouping commas or a leading zero, so 0th and
// 05th both fail while 21st gives 21.
std::optional<uint64_t> value(std::string_view text) {
    std::string_view digits;
    bool             found = false;
    for (std::string_view suffix : SUFFIXES) {
        if (common::ends_with(text, suffix)) {
            digits = text.substr(0, text.size() - suffix.size());
            found = true;
            break;
        }
    }
    if (!found || digits.empty() || number::char_count(digits) > MAX_DIGITS || !number::all_digits(digits)) {
        return std::nullopt;
    }
    uint64_t n = 0;
    size_t   i = 0;
    bool     first = true;
    while (i < digits.size()) {
        const int d = number::digit_value(text::next_char(digits, i));
        if (first && d == 0) {
            return std::nullopt;
        }
        first = false;
        n = n * 10 + static_cast<uint64_t>(d);
    }
    return n;
}

// `combining` marks a remainder after a larger part and matters only for 1: 101 ends in ஒன்றாவது,
// not in the table's first entry.
std::string number(uint64_t n, bool combining) {
    if (n < 100) {
        if (n == 1 && combining) {
            return "ஒன்றாவது";
        }
        return n == 0 ? std::string(number::DIGIT_WORDS[0]) : ordinals()[n - 1];
    }
    if (n < 1000) {
        const uint64_t h = n / 100;
        const uint64_t r = n % 100;
        if (r == 0) {
            return std::string(HUNDREDS_ORDINAL[h]);
        }
        return std::string(number::HUNDREDS_COMBINING[h]) + " " + number(r, true);
    }
    if (n < 100000) {
        if (n == 1000) {
            return "ஆயிரமாவது";
        }
        const uint64_t   t = n - n % 1000;
        const uint64_t   r = n - t;
        const std::string thousands = cardinal_words(t);
        // A round thousand's cardinal ends in ம், which is cut to join the oblique: 2000 gives
        // இரண்டாயிரத்தாவது, and 1001 gives ஆயிரத்து ஒன்றாவது.
        const std::string stem = thousands.substr(0, thousands.size() - std::string_view("ம்").size());
        return r == 0 ? stem + "த்தாவது" : stem + "த்து " + number(r, true);
    }
    const bool     lakh = n < 10000000;
    const uint64_t unit = lakh ? 100000 : 10000000;
    const uint64_t count = n / unit;
    const uint64_t r = n % unit;
    std::string    out = count == 1 ? std::string("ஒரு") : cardinal_words(count);
    // An empty remainder must end here, since number(0, true) would add the word for zero.
    if (r == 0) {
        return out + (lakh ? " லட்சத்தாவது" : " கோடியாவது");
    }
    return out + (lakh ? " லட்சத்து " : " கோடியே ") + number(r, true);
}

}  // namespace talvex_textnorm::lang::ta::ordinal
