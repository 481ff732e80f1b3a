/*
 * Turns Indonesian digit texts into words, as one number or digit by digit. A reader first checks
 * the shape of the text, then value_of computes the number without checks of its own, and
 * Integer::write spells it in groups of three digits from the largest down. Refused text gives
 * nullopt, while accepted text gives an engaged optional even when lazy::RECOGNIZING leaves its
 * string empty, so callers must test the optional and not the string.
 */
#include "number.h"

#include "../common.h"
#include "lazy.h"

#include <array>

namespace talvex_textnorm::lang::id {

namespace number {

const char * const DIGIT_WORDS[10] = {"nol",  "satu", "dua",   "tiga",    "empat",
                                      "lima", "enam", "tujuh", "delapan", "sembilan"};

}  // namespace number

namespace {

struct Group {
    uint64_t         divisor;
    std::string_view word;
};

// Ordered from the largest divisor down, since Integer::write walks the rows once and appends
// words as it goes. The last row has no word because units carry none.
constexpr std::array<Group, 6> GROUPS = {{
    {1000000000000000ULL, "kuadriliun"},
    {1000000000000ULL, "triliun"},
    {1000000000ULL, "miliar"},
    {1000000ULL, "juta"},
    {1000ULL, "ribu"},
    {1ULL, ""},
}};

constexpr size_t MAX_DIGITS = 15;
// Groups after the first: up to the quadrillions.
constexpr size_t MAX_FURTHER_GROUPS = 5;

// Joins words with single blanks behind whatever `out` already holds. base_ keeps the length at
// the start, which tells earlier text apart from words added here.
class Words {
public:
    Words(std::string & out) : out_(out), base_(out.size()) {}
    void add(std::string_view word) {
        if (out_.size() > base_) {
            out_ += ' ';
        }
        out_ += word;
    }

private:
    std::string & out_;
    size_t        base_;
};

void write_below_hundred(Words & words, unsigned r) {
    if (r == 0) {
        return;
    }
    if (r < 10) {
        words.add(number::DIGIT_WORDS[r]);
    } else if (r == 10) {
        words.add("sepuluh");
    } else if (r == 11) {
        words.add("sebelas");
    } else if (r < 20) {
        // Ten and eleven have their own words above, so this branch sees 12 to 19: 15 gives "lima
        // belas".
        words.add(number::DIGIT_WORDS[r - 10]);
        words.add("belas");
    } else {
        words.add(number::DIGIT_WORDS[r / 10]);
        words.add("puluh");
        if (r % 10 != 0) {
            words.add(number::DIGIT_WORDS[r % 10]);
        }
    }
}

bool plain_digits(std::string_view text) {
    return text == "0" ||
           (!text.empty() && text.size() <= MAX_DIGITS && text[0] != '0' && common::all_ascii_digits(text));
}

// Expects text whose shape has been checked: marks are skipped and any other byte counts as a
// digit. The accepted shapes hold 18 digits at most, so the sum stays within 64 bits.
uint64_t value_of(std::string_view digits) {
    uint64_t v = 0;
    for (char c : digits) {
        if (c != '.' && c != ',') {
            v = v * 10 + static_cast<uint64_t>(c - '0');
        }
    }
    return v;
}

std::optional<std::string> words_of(uint64_t value, size_t reserve) {
    std::string out;
    if (lazy::RECOGNIZING) {
        return out;
    }
    out.reserve(reserve);
    Integer::write(value, out);
    return out;
}

}  // namespace

void Integer::write(uint64_t value, std::string & out) {
    Words words(out);
    if (value == 0) {
        words.add("nol");
        return;
    }
    for (const Group & group : GROUPS) {
        const unsigned g = static_cast<unsigned>((value / group.divisor) % 1000);
        if (g == 0) {
            continue;
        }
        // One thousand is the single word "seribu", while a larger group keeps its "satu": 1001000
        // is "satu juta seribu". 21000 has g = 21 and goes on to "dua puluh satu ribu".
        if (group.divisor == 1000 && g == 1) {
            words.add("seribu");
            continue;
        }
        const unsigned h = g / 100;
        if (h == 1) {
            words.add("seratus");
        } else if (h > 1) {
            words.add(number::DIGIT_WORDS[h]);
            words.add("ratus");
        }
        write_below_hundred(words, g % 100);
        if (!group.word.empty()) {
            words.add(group.word);
        }
    }
}

std::optional<uint64_t> Integer::grouped(std::string_view text) {
    if (plain_digits(text)) {
        return value_of(text);
    }
    const size_t dot = text.find_first_of(".,");
    if (dot == std::string_view::npos || dot == 0 || dot > 3 || text[0] == '0' ||
        !common::all_ascii_digits(text.substr(0, dot))) {
        return std::nullopt;
    }
    const char mark = text[dot];
    size_t groups = 0;
    // Each step covers one mark and three digits, so "1.234.567" is checked at 1 and at 5. A
    // change of mark or a short last group refuses the text: in "1.23" the step from 1 would end
    // at 5, past the length of 4.
    for (size_t at = dot; at < text.size(); at += 4) {
        if (text[at] != mark || at + 4 > text.size() || !common::all_ascii_digits(text.substr(at + 1, 3)) ||
            ++groups > MAX_FURTHER_GROUPS) {
            return std::nullopt;
        }
    }
    // Commas group thousands as in English from two groups on ("1,234,567"); one is a
    // decimal comma.
    if (mark == ',' && groups < 2) {
        return std::nullopt;
    }
    return value_of(text);
}

namespace number {

std::optional<std::string> digits(std::string_view text) {
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    std::string out;
    if (lazy::RECOGNIZING) {
        return out;
    }
    out.reserve(7 * text.size());
    for (char c : text) {
        if (!out.empty()) {
            out += ' ';
        }
        out += DIGIT_WORDS[c - '0'];
    }
    return out;
}

std::optional<std::string> grouped(std::string_view text) {
    const std::optional<uint64_t> value = Integer::grouped(text);
    if (!value) {
        return std::nullopt;
    }
    return words_of(*value, 8 * text.size());
}

std::optional<std::string> cardinal(std::string_view text) {
    if (!plain_digits(text)) {
        return std::nullopt;
    }
    return words_of(value_of(text), 8 * text.size());
}

}  // namespace number

}  // namespace talvex_textnorm::lang::id
