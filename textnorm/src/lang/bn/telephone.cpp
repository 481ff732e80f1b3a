/*
 * Turns number-like text into telephone candidates whose digits are read one by one.
 * classify_hinted picks the form from the first character: "+", a parenthesis, a mobile or
 * toll-free number, or a leading zero. It then checks the digit counts and has digit_seq make the
 * words that push wraps in a tag. pin_code is a separate entry for codes whose kind the caller
 * already knows. Text that fits no form leaves the candidate list as it was.
 */
#include "telephone.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"

#include <algorithm>

namespace talvex_textnorm::lang::bn::telephone {

namespace {

constexpr int32_t ID = 8;
constexpr int64_t WEIGHT = 1100000;
// Below every cardinal reading of ten digits that are not a round amount.
constexpr int64_t MOBILE_WEIGHT = 200000;

// Counts characters, not bytes: next_char moves i past a whole UTF-8 character, so a Bengali digit
// of three bytes counts once. Other characters are passed over, so the count alone does not show
// that the text is a number; digit_seq settles that.
size_t digit_count(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        count += numbers::is_digit(text::next_char(text, i)) ? 1 : 0;
    }
    return count;
}

void push(std::vector<lattice::Candidate> & out, size_t end, std::string_view country, std::string_view number,
          int64_t weight = WEIGHT) {
    // The lambda holds country and number by reference, so it has to run before push returns.
    out.push_back({lazy::tag([&] {
                       std::string tag;
                       common::TagWriter writer(tag, "telephone");
                       if (!country.empty()) {
                           writer.field("country_code", country);
                       }
                       writer.field("number_part", number);
                       writer.close();
                       return tag;
                   }),
                   end, weight, ID});
}

// A mobile number without its zero: ten digits from 6 to 9 on, in one run or in two groups
// of five ("98765 43210", "98765-43210"). A round amount ("7000000000") is none, nor are two
// groups of which one ends in hundreds after a hyphen ("65000-75000", a range), or both after a
// blank ("98300 12345" is a number).
bool mobile(std::string_view text) {
    std::u32string digits;
    size_t groups = 1;
    bool hyphened = false;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (numbers::is_digit(c)) {
            digits.push_back(c);
        } else if ((c == ' ' || c == '-') && digits.size() == 5 && groups == 1) {
            // A separator is accepted once, and only after exactly five digits: "987 6543210"
            // fails at its blank, and "98765  43210" with two blanks fails at the second.
            ++groups;
            hyphened = c == '-';
        } else {
            return false;
        }
    }
    const auto zeros = [&digits](size_t from, size_t to) {
        return std::all_of(digits.begin() + from, digits.begin() + to, numbers::is_zero);
    };
    // The size test must come first, since the tests after it index into digits. Positions 3-4 and
    // 8-9 are the last two digits of each group: "98300-12345" is refused for its first group,
    // while the run "9830012345" skips the group test.
    return digits.size() == 10 && numbers::digit_value(digits[0]) >= 6 && !zeros(5, 10) &&
           (groups == 1 || !(hyphened ? zeros(3, 5) || zeros(8, 10) : zeros(3, 5) && zeros(8, 10)));
}

void international(std::string_view body, size_t end, std::vector<lattice::Candidate> & out) {
    size_t at = 0;
    // The length of the country code is not known, so each split that leaves 6 to 12 digits
    // becomes a candidate of equal weight: "+919876543210" gives 9, 91 and 919. In "+91 98765
    // 43210" the blank stops the loop at length three, leaving 9 and 91.
    for (size_t length = 1; length <= 3 && at < body.size(); ++length) {
        if (!numbers::is_digit(text::next_char(body, at))) {
            return;
        }
        const std::string_view code = body.substr(0, at);
        std::string_view rest = body.substr(at);
        if (!rest.empty() && (rest.front() == ' ' || rest.front() == '-')) {
            rest.remove_prefix(1);
        }
        const size_t digits = digit_count(rest);
        if (rest.empty() || digits < 6 || digits > 12) {
            continue;
        }
        const std::optional<std::string> code_words = digit_seq(code);
        const std::optional<std::string> rest_words = digit_seq(rest);
        if (code_words && rest_words) {
            push(out, end, "প্লাস " + *code_words, *rest_words);
        }
    }
}

}  // namespace

std::optional<std::string> digit_seq(std::string_view text) {
    std::string words;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (c == ' ' || c == '-' || c == '.') {
            continue;
        }
        if (!numbers::is_digit(c)) {
            return std::nullopt;
        }
        // Without BUILD the characters are still checked but the words stay empty, so callers must
        // test the optional and not the string.
        if (lazy::BUILD) {
            if (!words.empty()) {
                words.push_back(' ');
            }
            words += numbers::DIGIT_WORDS[numbers::digit_value(c)];
        }
    }
    return words;
}

void pin_code(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const size_t count = digit_count(text);
    const std::optional<std::string> words = count == 5 || count == 6 || count == 13 ? digit_seq(text) : std::nullopt;
    // Equal counts mean that the text is digits only: "700 020" has six digits but seven
    // characters and is refused, though digit_seq would skip the blank.
    if (words && text::decode_utf8(text).size() == count) {
        push(out, end, {}, *words, PIN_WEIGHT);
    }
}

void classify_hinted(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (text.empty()) {
        return;
    }
    if (text.front() == '+') {
        international(text.substr(1), end, out);
        return;
    }
    if (text.front() == '(') {
        const size_t close = text.find(')');
        if (close == std::string_view::npos || close + 1 == text.size()) {
            return;
        }
        const std::string_view area = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        const size_t area_digits = digit_count(area);
        const size_t rest_digits = digit_count(rest);
        if (area_digits < 2 || area_digits > 5 || rest_digits < 5 || rest_digits > 8) {
            return;
        }
        // The first digit of the area code must be zero, as in "(033) 2345 6789"; characters
        // before it are skipped. The count above has made sure that there is a digit to find.
        size_t i = 0;
        while (i < area.size()) {
            size_t j = i;
            const char32_t c = text::next_char(area, j);
            if (numbers::is_digit(c)) {
                if (!numbers::is_zero(c)) {
                    return;
                }
                break;
            }
            i = j;
        }
        const std::optional<std::string> area_words = digit_seq(area);
        const std::optional<std::string> rest_words = digit_seq(rest);
        if (area_words && rest_words) {
            push(out, end, {}, *area_words + " " + *rest_words);
        }
        return;
    }
    // A toll-free number is read digit by digit as a mobile number is ("1800-180-1551").
    if (mobile(text) || common::is_toll_free(text)) {
        if (const std::optional<std::string> words = digit_seq(text)) {
            push(out, end, {}, *words, MOBILE_WEIGHT);
        }
        return;
    }
    // mobile needs a first digit from 6 up, so a number with its leading zero gets here: "033 2345
    // 6789" has 11 digits and passes.
    if (numbers::is_zero(common::first_char(text))) {
        const size_t digits = digit_count(text);
        const std::optional<std::string> words = digit_seq(text);
        if (digits >= 9 && digits <= 11 && words) {
            push(out, end, {}, *words);
        }
    }
}

}  // namespace talvex_textnorm::lang::bn::telephone
