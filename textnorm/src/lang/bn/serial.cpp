/*
 * Reads codes in which digits stand with letters, symbols, dots or powers, and adds at most one
 * spoken reading for a text. classify tries narrow forms first (powers, e-notation, versions,
 * dotted numbers, a number with a case ending) and leaves the rest to mixed, which reads it part
 * by part. The order matters, because mixed would also accept texts that number_with_unit and
 * dimension turn away. The reading helpers return nullopt when the text is not their form, and
 * classify then moves on.
 */
#include "serial.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "letters.h"
#include "measure.h"
#include "numbers.h"
#include "text_util.h"

namespace talvex_textnorm::lang::bn::serial {

namespace {

constexpr int32_t ID = 11;

// A text that ends in key is read as its base plus value. The leading blank in value separates the
// two, since classify joins them directly.
struct Power {
    std::string_view key;
    std::string_view value;
};

constexpr Power POWER_SPECIAL[] = {{"^2", " স্কয়ার"}, {"^২", " স্কয়ার"}, {"^3", " কিউব"}, {"^৩", " কিউব"}};

// mixed uses this both to admit a character and to read it, so a symbol added here is handled in
// both places.
std::optional<std::string_view> special_symbol(char32_t c) {
    switch (c) {
        case '#': return "হ্যাশ";
        case '%': return "শতাংশ";
        case '&': return "এবং";
        case '@': return "অ্যাট";
        default: return std::nullopt;
    }
}

// Takes the whole Bengali block except digits, so the currency sign ৳ and the vowel signs count as
// letters in mixed.
bool is_bengali_sign(char32_t c) {
    return c >= 0x980 && c <= 0x9FF && !numbers::is_digit(c);
}

bool is_letter(char32_t c) {
    return common::is_ascii_letter(c) || is_bengali_sign(c);
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, const std::string & reading) {
    out.push_back({lazy::tag([&reading] {
                       std::string tag;
                       common::field(tag, "name", common::nbsp_for_blanks(reading));
                       return tag;
                   }),
                   end, weight, ID});
}

// A number, or one Latin letter by its name.
std::optional<std::string> base_reading(std::string_view base) {
    if (std::optional<std::string> number = numbers::code_num(base)) {
        return number;
    }
    // The size is in bytes, so a Bengali letter, three bytes long, gets no name here. The cast
    // keeps a byte above 127 from becoming a negative value.
    if (base.size() == 1) {
        if (const std::optional<std::string_view> name = latin_letter_name(static_cast<unsigned char>(base[0]))) {
            return std::string(*name);
        }
    }
    return std::nullopt;
}

// Pieces of digits between dots, each read as a number, joined by ডট.
std::optional<std::string> dotted(std::string_view text) {
    // Every piece is digits, found before any piece is read.
    bool piece_digit = false;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        // A dot needs a digit before it and any other character must be a digit, so .5 and 1..2
        // fail here. The test after the loop catches an empty text and a final dot.
        if (c == '.' ? !piece_digit : !numbers::is_digit(c)) {
            return std::nullopt;
        }
        piece_digit = c != '.';
    }
    if (!piece_digit) {
        return std::nullopt;
    }
    std::string reading;
    // A missing dot counts as one at the end of the text. For 1.2.3 the pieces start at 0, 2 and
    // 4; the last sets from to 6, past the size of 5, and the loop ends.
    for (size_t from = 0; from <= text.size();) {
        const size_t dot = std::min(text.find('.', from), text.size());
        const std::string_view piece = text.substr(from, dot - from);
        const std::vector<numbers::Reading> readings = numbers::graph(piece);
        if (readings.empty()) {
            return std::nullopt;
        }
        if (from > 0) {
            reading += " ডট ";
        }
        reading += readings.front().text;
        from = dot + 1;
    }
    return reading;
}

bool number_with_unit(std::string_view text) {
    // A key that ends the text ends with its last character.
    const measure::Tables & mt = measure::tables();
    const auto keys = mt.by_last.find(common::last_char(text));
    if (keys == mt.by_last.end()) {
        return false;
    }
    for (const auto & [key, name] : keys->second) {
        // A key for which measure::resolution holds is passed over, and the search goes on with
        // the other keys.
        if (!common::ends_with(text, key) || measure::resolution(text, key)) {
            continue;
        }
        const std::u32string before = text::decode_utf8(trim_blanks_right(text.substr(0, text.size() - key.size())));
        if (std::any_of(before.begin(), before.end(), numbers::is_digit)) {
            return true;
        }
    }
    return false;
}

// 1920x1080 is a dimension. all_of holds for an empty range, so x4 counts as well, while a second
// x leaves a non-digit on the right and gives false.
bool dimension(std::string_view text) {
    size_t at = text.find('x');
    if (at == std::string_view::npos) {
        at = text.find('X');
    }
    if (at == std::string_view::npos) {
        return false;
    }
    const std::u32string left = text::decode_utf8(text.substr(0, at));
    const std::u32string right = text::decode_utf8(text.substr(at + 1));
    // With nothing after it, the x is a letter: 2x + 1.
    return !right.empty() && std::all_of(left.begin(), left.end(), numbers::is_digit) &&
           std::all_of(right.begin(), right.end(), numbers::is_digit);
}

// A number with a case ending after a hyphen (১৯৭১-এ, ১,০০০-এর) is read as a number, not as a code.
std::optional<std::string> number_with_ending(std::u32string_view chars) {
    // The first hyphen splits the text, and a second one fails because is_bengali_sign refuses it.
    // The test for a missing hyphen must come before the iterator arithmetic on its position.
    const size_t hyphen = chars.find(U'-');
    if (hyphen == 0 || hyphen == std::u32string_view::npos || hyphen + 1 == chars.size() ||
        !std::all_of(chars.begin(), chars.begin() + hyphen,
                     [](char32_t c) { return c == ',' || numbers::is_digit(c); }) ||
        !std::all_of(chars.begin() + hyphen + 1, chars.end(), is_bengali_sign)) {
        return std::nullopt;
    }
    std::string digits;
    common::append_chars(digits, chars.substr(0, hyphen));
    std::vector<numbers::Reading> readings = numbers::graph(digits);
    if (readings.empty()) {
        return std::nullopt;
    }
    std::string reading = std::move(readings.front().text);
    // The cut is at the hyphen, not after it, so the hyphen stays between the number and its
    // ending.
    common::append_chars(reading, chars.substr(hyphen));
    return reading;
}

std::optional<std::string> mixed(std::u32string_view chars) {
    // 50% stops here: digits and symbols alone are not a code.
    if (std::none_of(chars.begin(), chars.end(), is_letter)) {
        return std::nullopt;
    }
    // A character no part is read from fails the whole reading: it is found before any part is read.
    if (!std::all_of(chars.begin(), chars.end(), [](char32_t c) {
            // This list and the branches of the reading loop below must agree: a new kind of
            // character needs a place in both.
            return c == ' ' || c == '-' || c == '/' || numbers::is_digit(c) || common::is_ascii_letter(c) ||
                   special_symbol(c) || is_bengali_sign(c);
        })) {
        return std::nullopt;
    }
    std::u32string spaced;
    bool letter = false;
    bool digit = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        letter = letter || is_letter(c);
        digit = digit || numbers::is_digit(c);
        // A blank goes between a letter and a digit that touch, so IPL2024 becomes IPL 2024. Latin
        // next to Bengali gets none, which keeps a Bengali ending attached to the name of the last
        // Latin letter.
        if (i > 0 && ((is_letter(chars[i - 1]) && numbers::is_digit(c)) ||
                      (numbers::is_digit(chars[i - 1]) && is_letter(c)))) {
            spaced.push_back(' ');
        }
        spaced.push_back(c);
    }
    if (!letter || !digit) {
        return std::nullopt;
    }
    std::string reading;
    for (size_t i = 0; i < spaced.size();) {
        const char32_t c = spaced[i];
        size_t run = i + 1;
        if (c == ' ' || c == '-' || c == '/') {
            text::append_utf8(reading, c);
        } else if (numbers::is_digit(c)) {
            while (run < spaced.size() && numbers::is_digit(spaced[run])) {
                ++run;
            }
            std::string digits;
            common::append_chars(digits, spaced.substr(i, run - i));
            const std::optional<std::string> number = numbers::code_num(digits);
            if (!number) {
                return std::nullopt;
            }
            reading += *number;
        } else if (common::is_ascii_letter(c)) {
            while (run < spaced.size() && common::is_ascii_letter(spaced[run])) {
                ++run;
            }
            for (size_t j = i; j < run; ++j) {
                reading += j > i ? " " : "";
                // latin_letter_name must know each ASCII letter in both cases, as its result is
                // used without a test.
                reading += *latin_letter_name(spaced[j]);
            }
        } else if (const std::optional<std::string_view> word = special_symbol(c)) {
            // A symbol is a word of its own: "#IPL2024" is হ্যাশ আই পি এল ...
            reading += i > 0 && spaced[i - 1] != ' ' ? " " : "";
            reading += *word;
            reading += run < spaced.size() && spaced[run] != ' ' ? " " : "";
        } else if (is_bengali_sign(c)) {
            while (run < spaced.size() && is_bengali_sign(spaced[run])) {
                ++run;
            }
            common::append_chars(reading, spaced.substr(i, run - i));
        } else {
            return std::nullopt;
        }
        i = run;
    }
    if (reading.empty()) {
        return std::nullopt;
    }
    return reading;
}

}  // namespace

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (text.empty()) {
        return;
    }
    // A power written raised ("x²", "10⁶", "10⁻³") reads as one written with a caret.
    if (const std::optional<std::string> caret = common::raised_power(text::decode_utf8(text))) {
        // The caret form goes through all the steps below. raised_power must return nothing for
        // it, or the recursion would not end.
        classify(*caret, end, out);
        return;
    }
    // A number in e-notation: 1e-3 এক গুণ দশ টু দ্য পাওয়ার মাইনাস তিন.
    if (const std::optional<std::string> scientific = common::e_notation_reading(
            text, "দশমিক", "গুণ", "দশ টু দ্য পাওয়ার", "মাইনাস", [](std::string_view d) { return numbers::code_num(d); })) {
        push(out, end, 110000, *scientific);
        return;
    }
    // Tried before the general caret, which would read x^2 with টু দ্য পাওয়ার. x^22 does not end
    // in ^2 and goes on to that step.
    for (const Power & power : POWER_SPECIAL) {
        if (common::ends_with(text, power.key)) {
            if (const std::optional<std::string> base = base_reading(text.substr(0, text.size() - power.key.size()))) {
                push(out, end, 110000, *base + std::string(power.value));
                return;
            }
        }
    }
    if (const size_t caret = text.find('^'); caret != std::string_view::npos) {
        const std::optional<std::string> base = base_reading(text.substr(0, caret));
        // A negative exponent: "10^-3" is দশ টু দ্য পাওয়ার মাইনাস তিন.
        const bool negative = text.compare(caret + 1, 1, "-") == 0;
        // For 10^-3 the caret is at 2 and the exponent starts at 4; for 2^10 the caret is at 1 and
        // it starts at 2. With the caret last, substr gives an empty string instead of throwing.
        const std::optional<std::string> exponent = numbers::code_num(text.substr(caret + (negative ? 2 : 1)));
        if (base && exponent) {
            push(out, end, 2110000, *base + " টু দ্য পাওয়ার " + (negative ? "মাইনাস " : "") + *exponent);
            return;
        }
    }
    // One dot is enough after v, so v2.1 is a version; v8 has none and is left to the later steps.
    if (text.size() >= 2 && (text[0] == 'v' || text[0] == 'V') && text.find('.', 1) != std::string_view::npos) {
        if (const std::optional<std::string> pieces = dotted(text.substr(1))) {
            push(out, end, 1110000, "ভি " + *pieces);
            return;
        }
    }
    // Exactly two dots are needed: 1.5 gets no reading from this tagger, and neither does 1.2.3.4.
    if (std::count(text.begin(), text.end(), '.') == 2) {
        if (const std::optional<std::string> pieces = dotted(text)) {
            push(out, end, 1110000, *pieces);
            return;
        }
    }
    // Returns with no candidate, since mixed would spell a Latin unit letter by letter.
    if (number_with_unit(text)) {
        return;
    }
    const std::u32string chars = text::decode_utf8(text);
    if (std::all_of(chars.begin(), chars.end(),
                    [](char32_t c) { return common::is_ascii_letter(c) || c == '-' || c == '/'; })) {
        return;
    }
    if (dimension(text)) {
        return;
    }
    // Must come before mixed, which also accepts ১৯৭১-এ and would read its digits with code_num
    // instead of graph.
    if (const std::optional<std::string> reading = number_with_ending(chars)) {
        push(out, end, 1110000, *reading);
        return;
    }
    if (const std::optional<std::string> reading = mixed(chars)) {
        push(out, end, 1110000, *reading);
    }
}

}  // namespace talvex_textnorm::lang::bn::serial
