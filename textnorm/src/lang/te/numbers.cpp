/*
 * Builds Telugu number words from integers and digit strings. Cardinals peel off the largest place
 * value again and again; each count is spelled by the same code and put into its attributive form,
 * and the part below a thousand closes the number. Ordinals spell their leading part as a cardinal
 * and recurse on the rest, so just the last word carries the ordinal ending. The string entry
 * points check their digits before they append or return words. The tables are constant and the
 * one cache is filled on first use, so calls need no set order.
 */
#include "numbers.h"

#include "../../text.h"
#include "../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::te::numbers {

namespace {

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {
    "సున్నా", "ఒకటి", "రెండు", "మూడు", "నాలుగు", "ఐదు", "ఆరు", "ఏడు", "ఎనిమిది", "తొమ్మిది",
};

// Indexed by the number minus 10.
constexpr std::array<std::string_view, 10> TEENS = {
    "పది",      "పదకొండు", "పన్నెండు", "పదమూడు",    "పద్నాలుగు",
    "పదిహేను", "పదహారు",  "పదిహేడు", "పద్దెనిమిది", "పంతొమ్మిది",
};

// Indexed by the tens digit; 0 and 1 unused.
constexpr std::array<std::string_view, 10> TENS = {
    "", "", "ఇరవై", "ముప్పై", "నలభై", "యాభై", "అరవై", "డెబ్బై", "ఎనభై", "తొంభై",
};

// Stops at 18; append_ordinal_below_100 writes 19 itself.
constexpr std::array<std::string_view, 19> ORDINALS_BELOW_20 = {
    "",          "మొదటి",    "రెండవ",     "మూడవ",       "నాలుగవ",       "ఐదవ",      "ఆరవ",
    "ఏడవ",       "ఎనిమిదవ",  "తొమ్మిదవ",  "పదవ",       "పదకొండవ",     "పన్నెండవ", "పదమూడవ",
    "పద్నాలుగవ", "పదిహేనవ", "పదహారవ",   "పదిహేడవ",    "పద్దెనిమిదవ",
};

constexpr std::array<std::string_view, 10> TENS_ORDINALS = {
    "", "", "ఇరవయ్యవ", "ముప్పయ్యవ", "నలభయ్యవ", "యాభయ్యవ", "అరవయ్యవ", "డెబ్బయ్యవ", "ఎనభయ్యవ", "తొంభయ్యవ",
};

struct Group {
    uint64_t         size;
    // Holds the whole phrase, since append_positive writes no count before it: lakh and crore
    // carry their own "ఒక", the others do not.
    std::string_view one;    // a count of one
    std::string_view other;  // after another count
    std::string_view last;   // after another count, ending the number
};

// Largest first.
constexpr std::array<Group, 5> GROUPS = {{
    {100000000000ULL, "ఖరబ్", "ఖరబ్", "ఖరబ్"},
    {1000000000ULL, "అరబ్", "అరబ్", "అరబ్"},
    {10000000ULL, "ఒక కోటి", "కోట్ల", "కోట్లు"},
    {100000ULL, "ఒక లక్ష", "లక్షల", "లక్షలు"},
    {1000ULL, "వెయ్యి", "వేల", "వేలు"},
}};

// Plural endings and their attributive forms.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> ATTRIBUTIVE = {{
    {"మిలియన్లు", "మిలియన్"},
    {"బిలియన్లు", "బిలియన్"},
    {"ట్రిలియన్లు", "ట్రిలియన్"},
    {"వందలు", "వందల"},
    {"వేలు", "వేల"},
    {"లక్షలు", "లక్షల"},
    {"కోట్లు", "కోట్ల"},
}};

// `n` from 1 to 99; 0 would append nothing.
void append_ordinal_below_100(std::string & out, uint32_t n) {
    if (n < 19) {
        out += ORDINALS_BELOW_20[n];
    } else if (n == 19) {
        out += "పంతొమ్మిదవ";
    } else if (n % 10 == 0) {
        out += TENS_ORDINALS[n / 10];
    } else {
        out += TENS[n / 10];
        out += ' ';
        // A closing 1 takes "ఒకటవ" because the table's entry for 1 is the standalone "మొదటి": 21
        // gives "ఇరవై ఒకటవ".
        out += n % 10 == 1 ? std::string_view("ఒకటవ") : ORDINALS_BELOW_20[n % 10];
    }
}

}  // namespace

// `n` must be below 100, as the index is not checked. The words are joined once, on the first
// call, and the returned view points into that static table, so it stays valid after the call.
std::string_view below_100(uint32_t n) {
    static const std::array<std::string, 100> WORDS = [] {
        std::array<std::string, 100> w;
        for (uint32_t i = 0; i < 100; ++i) {
            if (i < 10) {
                w[i] = DIGIT_WORDS[i];
            } else if (i < 20) {
                w[i] = TEENS[i - 10];
            } else {
                w[i] = TENS[i / 10];
                if (i % 10 != 0) {
                    w[i] += ' ';
                    w[i] += DIGIT_WORDS[i % 10];
                }
            }
        }
        return w;
    }();
    return WORDS[n];
}

bool is_zero(char32_t c) {
    return c == '0' || c == 0x0C66;
}

bool all_digits(std::u32string_view chars) {
    // all_of holds for an empty range, hence the separate test for emptiness.
    return !chars.empty() && std::all_of(chars.begin(), chars.end(), is_digit);
}

bool all_digits(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (!is_digit(text::next_char(text, i))) {
            return false;
        }
    }
    return !text.empty();
}

std::optional<uint32_t> digit_val(char32_t c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 0x0C66 && c <= 0x0C6F) {
        return c - 0x0C66;
    }
    return std::nullopt;
}

// A round hundred and a hundred with a remainder take different words: 100 "వంద", 105 "నూట ఐదు",
// 300 "మూడు వందలు", 250 "రెండు వందల యాభై".
void append_up_to_999(std::string & out, uint32_t n) {
    const uint32_t r = n % 100;
    if (n >= 100) {
        if (n < 200) {
            out += r == 0 ? "వంద" : "నూట";
        } else {
            out += DIGIT_WORDS[n / 100];
            out += r == 0 ? " వందలు" : " వందల";
        }
        // Without this return a round hundred would be followed by the word for zero.
        if (r == 0) {
            return;
        }
        out += ' ';
    }
    out += below_100(r);
}

// Each pass writes one place value and keeps the remainder. 250000 first gives 2 lakhs with 50000
// left, "రెండు లక్షల", then 50 thousands with nothing left, "యాభై వేలు".
void append_positive(std::string & out, uint64_t n) {
    while (n >= 1000) {
        const Group * group = &GROUPS.back();
        for (const Group & g : GROUPS) {
            if (n >= g.size) {
                group = &g;
                break;
            }
        }
        // The count can itself be 1000 or more for the largest group, which is why it goes back
        // through spell_cardinal.
        const uint64_t count = n / group->size;
        n %= group->size;
        if (count == 1) {
            out += group->one;
        } else {
            // The count stands before the place word: "ఇరవై ఒక వేల", "మూడు వందల వేల".
            out += to_attributive(spell_cardinal(count));
            out += ' ';
            out += n == 0 ? group->last : group->other;
        }
        // A number that ends on a place word is complete; going on would add a blank and the word
        // for zero.
        if (n == 0) {
            return;
        }
        out += ' ';
    }
    append_up_to_999(out, static_cast<uint32_t>(n));
}

std::string spell_cardinal(uint64_t n) {
    std::string out;
    append_positive(out, n);
    return out;
}

bool cardinal_into(std::string & out, std::string_view digits) {
    const std::u32string chars = text::decode_utf8(digits);
    if (chars.empty() || chars.size() > 18) {
        return false;
    }
    if (chars.size() == 1 && is_zero(chars[0])) {
        out += DIGIT_WORDS[0];
        return true;
    }
    if (is_zero(chars[0])) {
        return false;
    }
    // Eighteen digits stay below 10^18, so the sum cannot overflow 64 bits. Words are appended
    // after the last digit has passed, which leaves `out` untouched on failure.
    uint64_t value = 0;
    for (const char32_t c : chars) {
        const std::optional<uint32_t> d = digit_val(c);
        if (!d) {
            return false;
        }
        value = value * 10 + *d;
    }
    append_positive(out, value);
    return true;
}

// The upper bound keeps the count of lakhs at 99 or less. 1234567 splits into 12 lakhs, 34
// thousands, 5 hundreds and 67: "పన్నెండు లక్షల ముప్పై నాలుగు వేల ఐదు వందల అరవై ఏడవ".
std::optional<std::string> spell_ordinal(uint64_t n) {
    if (n == 0 || n > 9999999) {
        return std::nullopt;
    }
    std::string out;
    if (n < 100) {
        append_ordinal_below_100(out, static_cast<uint32_t>(n));
        return out;
    }
    // The place word of the leading part and the ordinal of the rest by itself.
    uint64_t rest = 0;
    if (n < 1000) {
        rest = n % 100;
        if (n < 200) {
            out += rest == 0 ? "వందవ" : "నూట ";
        } else {
            out += DIGIT_WORDS[n / 100];
            out += rest == 0 ? " వందలవ" : " వందల ";
        }
    } else if (n < 100000) {
        rest = n % 1000;
        if (n < 2000) {
            out += rest == 0 ? "వెయ్యవ" : "వెయ్యి ";
        } else {
            out += to_attributive(spell_cardinal(n / 1000));
            out += rest == 0 ? " వేలవ" : " వేల ";
        }
    } else {
        rest = n % 100000;
        if (n < 200000) {
            out += rest == 0 ? "ఒక లక్షవ" : "ఒక లక్ష ";
        } else {
            out += to_attributive(spell_cardinal(n / 100000));
            out += rest == 0 ? " లక్షలవ" : " లక్షల ";
        }
    }
    // The rest lies between 1 and 99999 here, so the nested call returns a value. For a round
    // number the branch above has already written the ordinal ending.
    if (rest != 0) {
        out += *spell_ordinal(rest);
    }
    return out;
}

std::string bound_form(std::string_view words) {
    for (const std::string_view plural : {"వందలు", "వేలు", "లక్షలు", "కోట్లు"}) {
        if (common::ends_with(words, plural)) {
            // Dropping the final vowel sign turns "వేలు" into "వేల". Words with another ending,
            // the millions among them, come back unchanged.
            return std::string(words.substr(0, words.size() - std::string_view("ు").size()));
        }
    }
    return std::string(words);
}

std::string to_attributive(std::string_view words) {
    std::string out(words);
    for (const auto & [plural, attributive] : ATTRIBUTIVE) {
        if (common::ends_with(out, plural)) {
            out.replace(out.size() - plural.size(), plural.size(), attributive);
            return out;
        }
    }
    constexpr std::string_view ONE = "ఒకటి";
    // The blank before it makes sure a whole word is replaced: "ఇరవై ఒకటి" becomes "ఇరవై ఒక",
    // while a longer word with the same ending stays.
    if (out == ONE || common::ends_with(out, std::string(" ") + std::string(ONE))) {
        out.replace(out.size() - ONE.size(), ONE.size(), "ఒక");
    }
    return out;
}

std::optional<std::string> digitwise(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const char32_t c : text::decode_utf8(digits)) {
        const std::optional<uint32_t> d = digit_val(c);
        if (!d) {
            // One non-digit discards the words gathered so far, so a partial reading is not
            // returned.
            return std::nullopt;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += DIGIT_WORDS[*d];
    }
    return out;
}

// "7" and "2024" read digit by digit and "45" as a cardinal, but "05" and "007" give nothing
// because of their leading zero.
std::optional<std::string> code_num(std::string_view digits) {
    const std::u32string chars = text::decode_utf8(digits);
    if (chars.empty()) {
        return std::nullopt;
    }
    if (chars.size() == 1 || chars.size() > 3) {
        return digitwise(digits);
    }
    std::string out;
    if (is_zero(chars[0]) || !cardinal_into(out, digits)) {
        return std::nullopt;
    }
    return out;
}

// Walks back over Telugu characters that are not digits, then checks what stands on both sides of
// the cut. In "₹500కి" it passes the vowel sign and "క", stops at the last 0 and returns "కి".
std::string_view glued_ending(std::string_view text) {
    size_t cut = text.size();
    while (cut > 0) {
        size_t at = cut - 1;
        // Steps back over UTF-8 continuation bytes to the first byte of the character.
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            --at;
        }
        const std::u32string c = text::decode_utf8(text.substr(at, cut - at));
        if (c.size() != 1 || c[0] < 0x0C00 || c[0] > 0x0C7F || is_digit(c[0])) {
            break;
        }
        cut = at;
    }
    // Three bytes hold one Telugu character, enough to test how the ending begins.
    const std::u32string first = text::decode_utf8(text.substr(cut, 3));
    // The ending must begin with a consonant letter and follow a digit directly. The test for a
    // cut at 0 comes first so that last_char is not asked about an empty text.
    if (cut == 0 || cut == text.size() || first.empty() || first[0] < 0x0C15 || first[0] > 0x0C39 ||
        !is_digit(common::last_char(text.substr(0, cut))) || text.substr(cut) == "వ") {
        return {};
    }
    return text.substr(cut);
}

}  // namespace talvex_textnorm::lang::te::numbers
