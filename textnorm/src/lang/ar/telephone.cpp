/*
 * Finds telephone numbers in text, writes each as a tag of fields, and turns such fields back into
 * a spoken phrase. candidates only settles where a number ends and leaves the text empty.
 * materialize then walks the same characters from start to candidate.end and fills in the tag, so
 * the two have to agree on how a number is laid out. The digits become words at that point, and
 * verbalize just joins the fields. Nothing is kept between calls.
 */
#include "telephone.h"

#include "../common.h"
#include "char_util.h"

#include <array>

namespace talvex_textnorm::lang::ar::telephone {

namespace {

// Goes into the candidate's id. materialize does not read it but looks for the "+" at start, so
// the service numbers can share NATIONAL.
enum Form : int32_t { INTERNATIONAL = 0, NATIONAL = 1, AREA_CODE = 2 };

constexpr int64_t WEIGHT = 1100000;
// A unified or free call number, lighter than the count its digits also make.
constexpr int64_t SERVICE_WEIGHT = 1000000;
// A run stops counting past the most digits any form takes, so that a long run of
// spaced digits is walked a bounded number of times.
constexpr size_t MAX_RUN_DIGITS = 15;

constexpr std::array<std::string_view, 10> DIGITS = {
    "صفر", "واحد", "اثنان", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة",
};

// Digits and single separators (blank, '-', '.') each before a digit, from p: the end
// and the number of digits.
size_t digit_run(std::u32string_view chars, size_t p, size_t & digits) {
    digits = 0;
    size_t i = p;
    // Goes on until 16 digits are counted, one past the limit. The callers accept 14 at most, so a
    // run cut off here is refused by its count and not taken for a shorter number.
    while (i < chars.size() && digits <= MAX_RUN_DIGITS) {
        if (char_util::is_digit(chars[i])) {
            ++digits;
            ++i;
        } else if ((chars[i] == ' ' || chars[i] == '-' || chars[i] == '.') && char_util::digit_at(chars, i + 1)) {
            // Two separators in a row end the run, and a closing full stop stays outside it: "050
            // 123 4567." ends after the 7.
            ++i;
        } else {
            break;
        }
    }
    return i;
}

void append_digits(std::string & out, std::u32string_view chars, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        // Separators and brackets drop out here. Digits are written as ASCII, the only kind that
        // spell_digits reads.
        const int d = char_util::digit_value(chars[i]);
        if (d >= 0) {
            out.push_back(static_cast<char>('0' + d));
        }
    }
}

}  // namespace

std::string spell_digits(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (!out.empty()) {
                out.push_back(' ');
            }
            out += DIGITS[static_cast<size_t>(c - '0')];
        }
    }
    return out;
}

void TelephoneClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos >= chars.size() || !char_util::left_edge(chars, pos)) {
        return;
    }
    const size_t n = chars.size();
    size_t digits = 0;
    if (chars[pos] == '+') {
        size_t c = pos + 1;
        // Looks at up to four digits although a code has three at most, so that a fourth shows in
        // the count and the number is refused, not split after the third.
        while (c < n && c - pos <= 4 && char_util::is_digit(chars[c])) {
            ++c;
        }
        const size_t code = c - pos - 1;
        if (code < 1 || code > 3 || c >= n || (chars[c] != '-' && chars[c] != ' ') || c + 1 >= n) {
            return;
        }
        const size_t end = digit_run(chars, c + 1, digits);
        // The country code is not in this count: "+966 50 123 4567" has 9 digits here.
        if (digits >= 4 && digits <= 14 && char_util::right_edge(chars, end)) {
            out.push_back({std::string(), end, WEIGHT, INTERNATIONAL});
        }
    } else if (char_util::digit_value(chars[pos]) == 0) {
        const size_t end = digit_run(chars, pos, digits);
        if (digits >= 9 && digits <= 12 && char_util::right_edge(chars, end)) {
            out.push_back({std::string(), end, WEIGHT, NATIONAL});
        }
    } else if (common::starts_with(chars, pos, U"9200") || common::starts_with(chars, pos, U"800")) {
        // A unified number (920012345) or a free call (8001234567), of a fixed length.
        const size_t end = digit_run(chars, pos, digits);
        if (digits == (chars[pos] == '9' ? 9u : 10u) && char_util::right_edge(chars, end)) {
            out.push_back({std::string(), end, SERVICE_WEIGHT, NATIONAL});
        }
    } else if (chars[pos] == '(') {
        size_t c = pos + 1;
        while (c < n && c - pos <= 6 && char_util::is_digit(chars[c])) {
            ++c;
        }
        // The bracketed digits are limited to five and stay out of the 4 to 8 required after them:
        // "(011) 456 7890" counts 7.
        if (c - pos - 1 > 5 || c >= n || chars[c] != ')') {
            return;
        }
        size_t s = c + 1;
        if (s < n && (chars[s] == '-' || chars[s] == ' ')) {
            ++s;
        }
        if (s >= n) {
            return;
        }
        const size_t end = digit_run(chars, s, digits);
        if (digits >= 4 && digits <= 8 && char_util::right_edge(chars, end)) {
            out.push_back({std::string(), end, WEIGHT, AREA_CODE});
        }
    }
}

void TelephoneClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    std::string tag;
    common::TagWriter writer(tag, "telephone");
    std::string digits;
    size_t from = start;
    if (chars[start] == '+') {
        size_t c = start + 1;
        // Three digits are enough, as candidates has refused longer codes.
        while (c < candidate.end && c - start <= 3 && char_util::is_digit(chars[c])) {
            ++c;
        }
        append_digits(digits, chars, start + 1, c);
        writer.field("country_code", "زائد " + spell_digits(digits));
        digits.clear();
        from = c;
    }
    // Without a "+" this begins at the first character, so an area code runs straight into its
    // number: "(011) 456 7890" is spelled as ten digits in one field.
    append_digits(digits, chars, from, candidate.end);
    writer.field("number_part", spell_digits(digits));
    writer.preserve_order();
    writer.close();
    candidate.text = std::move(tag);
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const common::Fields::Optional country = f.opt("country_code");
    // A country code in error leaves number empty too, so both failures take the return below.
    const std::optional<std::string_view> number = country.error ? std::nullopt : f.take("number_part");
    if (!number) {
        return std::nullopt;
    }
    f.preserve_order();
    if (!f.at_end()) {
        return std::nullopt;
    }
    if (country.value) {
        return std::string(*country.value) + " " + std::string(*number);
    }
    return std::string(*number);
}

}  // namespace talvex_textnorm::lang::ar::telephone
