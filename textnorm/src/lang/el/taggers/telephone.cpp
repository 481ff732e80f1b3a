/*
 * Turns a written telephone number into Greek digit words and gives nothing for text of another
 * shape. telephone tries the national, bracketed, "+" and hyphenated shapes in that order and
 * returns words with a weight addend, while telephone_local_country is a separate entry that
 * speaks the country code apart from the rest. Both lean on phone_segment, which checks separators
 * and digit counts and collects the digits into a fixed buffer of 15.
 */
#include "telephone.h"

#include "../../common.h"
#include "../write_tags.h"

namespace talvex_textnorm::lang::el::taggers::telephone {

namespace {

// The tokenizer adds this to its base of 1.11, so a "+" number weighs 1.01, less than the 1.11 of
// the bracketed and hyphenated shapes.
constexpr double INTERNATIONAL_EXTRA = -0.1;
// Below the cardinal of the same digits.
constexpr double NATIONAL_EXTRA = -0.1;

bool is_separator(char c) {
    return c == ' ' || c == '(' || c == ')' || c == '-' || c == '.';
}

// Drops one separator at most: ") 1234567" cut after the bracket leaves " 1234567", which becomes
// "1234567". A second separator stays and makes phone_segment refuse the text.
std::string_view less_separator(std::string_view text) {
    if (!text.empty() && is_separator(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

// Dereferences the result unchecked, so it must be given collected digits; the callers here pass
// at least two.
std::string spoken(const PhoneDigits & digits) {
    return *number::digits(digits.as_str());
}

// A Greek number written at home: ten digits, a landline's starting with 2, a mobile's with
// 69 and a free or shared-cost one's with 80, whole or in two or three blank-separated groups
// led by the area code or mobile prefix (2 to 5 digits). A first group of one digit is a
// number grouped in thousands.
std::optional<PhoneDigits> national(std::string_view text) {
    if (!(common::starts_with(text, "2") || common::starts_with(text, "69") || common::starts_with(text, "80"))) {
        return std::nullopt;
    }
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos && (blank < 2 || blank > 5)) {
        return std::nullopt;
    }
    // Blanks are the only separators let through, although phone_segment would take more.
    // "210-1234567" is therefore refused here and reaches the hyphen branch of telephone_reading.
    size_t groups = 1;
    for (const char c : text) {
        if (c == ' ') {
            ++groups;
        } else if (!common::is_ascii_digit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
    }
    if (groups > 3) {
        return std::nullopt;
    }
    // Least and most are both 10, so "210 1234567" passes with 3 + 7 digits. A doubled or trailing
    // blank, which the loop above only counts, is refused here.
    return phone_segment(text, 10, 10);
}

std::optional<Reading> telephone_reading(std::string_view text) {
    if (const std::optional<PhoneDigits> digits = national(text)) {
        return Reading{spoken(*digits), NATIONAL_EXTRA};
    }
    // Once the text opens with a bracket, this branch decides alone. "(210) 1234567" gives the
    // area 210 and the rest 1234567, spoken one after the other.
    if (common::starts_with(text, "(")) {
        const size_t close = text.find(')');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<PhoneDigits> area = phone_segment(text.substr(1, close - 1), 2, 5);
        const std::optional<PhoneDigits> rest = phone_segment(less_separator(text.substr(close + 1)), 7, 13);
        if (!area || !rest) {
            return std::nullopt;
        }
        return Reading{spoken(*area) + " " + spoken(*rest), 0};
    }
    if (common::starts_with(text, "+") && text.size() > 1) {
        // Collects the digits itself because separators may stand side by side here, as ") " does
        // in "+30 (210) 1234567"; phone_segment would refuse that.
        PhoneDigits digits;
        for (const char c : text.substr(1)) {
            if (c >= '0' && c <= '9') {
                // Tested before the write, since a sixteenth digit would land outside the array.
                if (digits.count == 15) {
                    return std::nullopt;
                }
                digits.digits[digits.count++] = c;
            } else if (!is_separator(c)) {
                return std::nullopt;
            }
        }
        if (digits.count < 7) {
            return std::nullopt;
        }
        return Reading{"συν " + spoken(digits), INTERNATIONAL_EXTRA};
    }
    const size_t hyphen = text.find('-');
    // The prefix is 2 to 4 plain digits: "210-1234567" has its hyphen at 3 and leaves seven
    // digits, within the 6 to 9 allowed.
    if (hyphen == std::string_view::npos || hyphen < 2 || hyphen > 4 ||
        !common::all_ascii_digits(text.substr(0, hyphen))) {
        return std::nullopt;
    }
    const std::optional<PhoneDigits> number = phone_segment(text.substr(hyphen + 1), 6, 9);
    if (!number) {
        return std::nullopt;
    }
    return Reading{*number::digits(text.substr(0, hyphen)) + " " + spoken(*number), 0};
}

}  // namespace

std::optional<PhoneDigits> phone_segment(std::string_view text, size_t least, size_t most) {
    if (text.empty()) {
        return std::nullopt;
    }
    PhoneDigits digits;
    // Starting as if a separator had just been read makes a leading one fail like a doubled one.
    // The same flag, still set after the loop, refuses a trailing one: "12-34" gives four digits,
    // "12--34" and "12-" give nothing.
    bool after_separator = true;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (digits.count == 15) {
                return std::nullopt;
            }
            digits.digits[digits.count++] = c;
            after_separator = false;
        } else if (is_separator(c) && !after_separator) {
            after_separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (after_separator || digits.count < least || digits.count > most) {
        return std::nullopt;
    }
    return digits;
}

std::optional<Reading> telephone(std::string_view text) {
    std::optional<Reading> reading = telephone_reading(text);
    // Outside the writing phase only the match and its weight addend are kept; an empty text still
    // means that the number was recognised.
    if (reading && !writing_tags()) {
        reading->text.clear();
    }
    return reading;
}

// With greek_code the text must go on with 30, spoken as the number τριάντα; otherwise exactly one
// digit is taken as the country code.
number::Words telephone_local_country(std::string_view text, bool greek_code) {
    if (!common::starts_with(text, "+")) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(1);
    std::string country;
    if (greek_code) {
        if (!common::starts_with(rest, "30")) {
            return std::nullopt;
        }
        country = "τριάντα";
        rest.remove_prefix(2);
    } else {
        if (rest.empty() || !common::is_ascii_digit(static_cast<unsigned char>(rest[0]))) {
            return std::nullopt;
        }
        country = *number::digits(rest.substr(0, 1));
        rest.remove_prefix(1);
    }
    // "+30 210 1234567" leaves " 210 1234567" after the code, and dropping the blank gives ten
    // digits, within 7 to 13.
    const std::optional<PhoneDigits> digits = phone_segment(less_separator(rest), 7, 13);
    if (!digits) {
        return std::nullopt;
    }
    return in_phase("συν " + country + " " + spoken(*digits));
}

}  // namespace talvex_textnorm::lang::el::taggers::telephone
