/*
 * Finds decimal numbers in the text and writes tags for them, along with three related shapes:
 * ranges, scores out of a scale, and whole numbers whose last three zeros group thousands.
 * candidates pushes only an end, a weight and an id and leaves the text empty; materialize later
 * reads the same characters again from the start and fills the text in. The two must therefore use
 * the same helpers and agree on what the id means. verbalize turns the fields of a decimal tag
 * into one spoken string.
 */
#include "decimal.h"

#include "../common.h"
#include "cardinal.h"
#include "char_util.h"
#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ar::decimal {

namespace {

// SIGNED, QUANTITY and ZERO_INTEGER are bits that are added together, so a signed number with a
// scale word has id 3. RANGE, RATING and ZERO_THOUSANDTHS stand alone and are compared as whole
// values in materialize, so no bit may be added to them.
constexpr int32_t SIGNED = 1;
constexpr int32_t QUANTITY = 2;
constexpr int32_t ZERO_INTEGER = 4;
constexpr int32_t RANGE = 8;
constexpr int32_t RATING = 16;
constexpr int32_t ZERO_THOUSANDTHS = 32;
constexpr size_t MAX_RATING_DIGITS = 3;

constexpr size_t MAX_FRACTION_DIGITS = 4;
// The integer part a reading may hold (twelve digits, three group marks and leading
// zeros); the scan stops there, so that a long digit run is read a bounded number of times.
constexpr size_t MAX_INTEGER_SPAN = 24;

constexpr std::array<std::string_view, 4> QUANTITIES = {"مليون", "مليار", "تريليون", "بليار"};
// The index is the number of fraction digits, so two digits give من مئة. The array needs
// MAX_FRACTION_DIGITS + 1 entries; raising that limit means adding a denominator here.
constexpr std::array<std::string_view, 5> DENOMINATORS = {"", "من عشرة", "من مئة", "من ألف", "من عشرة آلاف"};

// A dot or comma counts wherever it stands, which lets ".5" begin with its separator. The Arabic
// marks U+066B and U+066C count only between two digits, and i > 0 is tested before chars[i - 1]
// is read.
bool is_separator(std::u32string_view chars, size_t i) {
    const char32_t c = chars[i];
    if (c == '.' || c == ',') {
        return true;
    }
    return (c == 0x66B || c == 0x66C) && i > 0 && char_util::is_digit(chars[i - 1]) &&
           char_util::is_digit(char_util::char_at(chars, i + 1));
}

void propose(std::vector<lattice::Candidate> & out, size_t end, double cost, int32_t id, bool no_integer) {
    out.push_back({std::string(), end, common::to_weight(cost), id});
    if (no_integer) {
        out.push_back({std::string(), end, common::to_weight(cost + 0.001), id + ZERO_INTEGER});
    }
}

// The quantity of a letter written onto a count on social media: "1.2M" is 1.2 مليون.
std::string_view short_scale(char32_t c) {
    return c == 'M' ? "مليون" : c == 'k' || c == 'K' ? "ألف" : std::string_view();
}

// The quantity word that ends at `end`, or none.
std::string_view quantity_before(std::u32string_view chars, size_t start, size_t end) {
    for (const std::string_view word : QUANTITIES) {
        // The length is compared before it is subtracted, because end - n would wrap around when
        // the word is longer than the text before `end`.
        const size_t n = char_util::char_count(word);
        if (end >= start + n && char_util::spells(chars, end - n, word)) {
            return word;
        }
    }
    return {};
}

// The end of a number from `i`, whole or with a separator and one, two or four fraction
// digits after it (three are a thousands group: "1,200"); `decimal` tells which. `i` when
// there is none.
size_t number_end(std::u32string_view chars, size_t i, bool & decimal) {
    size_t e = i;
    while (e < chars.size() && e - i < MAX_INTEGER_SPAN && char_util::is_digit(chars[e])) {
        ++e;
    }
    // A separator counts only with a digit on each side, so the full stop in "12." stays outside
    // and the end is 2.
    decimal = e > i && e < chars.size() && is_separator(chars, e) && char_util::digit_at(chars, e + 1);
    if (!decimal) {
        return e;
    }
    size_t f = e + 1;
    while (f < chars.size() && f - e <= MAX_FRACTION_DIGITS && char_util::is_digit(chars[f])) {
        ++f;
    }
    // For "1,200" e is 1 and f is 5, so three digits were read and the result is `i`, although
    // `decimal` is already true: callers have to test the end too. A fifth fraction digit is not
    // read, and the end then falls inside the digit run.
    return f - e - 1 == 3 ? i : f;
}

// The words of the number from `a` to `end`: its integer and, after a separator, its
// fraction as a count of tenths, hundredths and so on.
std::pair<std::string, std::string> number_words(std::u32string_view chars, size_t a, size_t end) {
    // Walks back from the end, since earlier separators may group thousands. For "6.02" s stops at
    // 2, the step back puts it on the separator at 1, and the two digits after it have the value
    // 2, which gives واثنان من مئة.
    size_t s = end;
    while (s > a && char_util::is_digit(chars[s - 1])) {
        --s;
    }
    if (s == a) {
        return {cardinal::spell_cardinal(char_util::digits_value(chars, a, end)), std::string()};
    }
    --s;  // the separator
    // A missing integer is spoken as zero in both variants: an empty one would leave the
    // token unspeakable, and the digit 0 is no word.
    const std::string integer = cardinal::spell_cardinal(s > a ? char_util::digits_value(chars, a, s) : 0);
    const size_t digits = end - s - 1;
    // ("12.0", "2.00": no tenths are said.)
    if (char_util::digits_value(chars, s + 1, end) == 0) {
        return {integer, std::string()};
    }
    std::string fraction = "و";
    fraction += cardinal::spell_cardinal(char_util::digits_value(chars, s + 1, end));
    fraction += " ";
    fraction += DENOMINATORS[digits <= MAX_FRACTION_DIGITS ? digits : MAX_FRACTION_DIGITS];
    return {integer, fraction};
}

// A range of two numbers, a decimal among them, joined by a dash ("1.2–3.4"); its end and the
// start of its second number, or 0.
std::pair<size_t, size_t> range_at(std::u32string_view chars, size_t a) {
    bool first_decimal = false;
    const size_t e1 = number_end(chars, a, first_decimal);
    // Spaces must stand on both sides of the dash or on neither: "1.2 - 3.4" and "1.2-3.4" pass,
    // "1.2 -3.4" does not.
    const bool spaced = char_util::char_at(chars, e1) == ' ';
    const size_t d = spaced ? e1 + 1 : e1;
    const char32_t dash = char_util::char_at(chars, d);
    if (e1 == a || (dash != '-' && dash != 0x2013) || (char_util::char_at(chars, d + 1) == ' ') != spaced) {
        return {0, 0};
    }
    const size_t s = spaced ? d + 2 : d + 1;
    bool second_decimal = false;
    const size_t e2 = number_end(chars, s, second_decimal);
    // Two whole numbers such as "3-4" are turned down here. A real end is greater than 0, which
    // leaves 0 free to mean none.
    if (e2 == s || !(first_decimal || second_decimal) || !char_util::right_edge(chars, e2)) {
        return {0, 0};
    }
    return {e2, s};
}

// A decimal score out of a whole number ("4.5/5", "3.7/4.0"); its end, or 0.
size_t rating_at(std::u32string_view chars, size_t a) {
    bool decimal = false;
    const size_t e = number_end(chars, a, decimal);
    // The score itself must be a decimal and the scale may not begin with 0, so "4/5" and "4.5/05"
    // are both refused.
    if (!decimal || char_util::char_at(chars, e) != '/' || !char_util::digit_at(chars, e + 1) ||
        char_util::digit_value(chars[e + 1]) == 0) {
        return 0;
    }
    size_t f = e + 1;
    while (f < chars.size() && f - e <= MAX_RATING_DIGITS && char_util::is_digit(chars[f])) {
        ++f;
    }
    // A scale with ".0" is taken whole: in "3.7/4.0" f stops at 5 and the end is 7.
    if (f < chars.size() && is_separator(chars, f) && char_util::char_at(chars, f + 1) == '0' &&
        char_util::right_edge(chars, f + 2)) {
        return f + 2;
    }
    return char_util::right_edge(chars, f) ? f : 0;
}

}  // namespace

std::string number_text(std::u32string_view chars, size_t a, size_t end) {
    const auto [integer, fraction] = number_words(chars, a, end);
    return fraction.empty() ? integer : integer + " " + fraction;
}

void DecimalClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!char_util::left_edge(chars, pos)) {
        return;
    }
    bool negative = false;
    const size_t a = char_util::after_sign(chars, pos, negative);
    const int32_t sign = negative ? SIGNED : 0;
    // materialize writes no sign for a range or a score, so neither is looked for after one.
    if (!negative) {
        if (const size_t end = range_at(chars, a).first; end != 0) {
            out.push_back({std::string(), end, common::to_weight(2.3), RANGE});
        }
        if (const size_t end = rating_at(chars, a); end != 0) {
            out.push_back({std::string(), end, common::to_weight(2.3), RATING});
        }
    }
    // The loop goes on past a separator because that one may only group thousands: in "1,234.5"
    // the comma is tried at 1 and the dot at 5. A character that is neither digit nor separator
    // ends the search.
    for (size_t i = a; i < chars.size() && i - a <= MAX_INTEGER_SPAN; ++i) {
        if (char_util::is_digit(chars[i])) {
            continue;
        }
        if (!is_separator(chars, i)) {
            return;
        }
        const size_t s = i;
        // (A mark that groups the integer's thousands marks no fraction: "1,234,567,890,123".)
        if (std::find(chars.begin() + a, chars.begin() + s, chars[s]) != chars.begin() + s) {
            continue;
        }
        double c_int = 0.0;
        if (s > a) {
            const std::optional<cardinal::Number> integer = cardinal::parse_cardinal_span(chars, a, s, false);
            // An integer that does not parse rules out this separator only; a later one may still
            // fit.
            if (!integer) {
                continue;
            }
            c_int = integer->cost;
        }
        const bool no_integer = s == a;
        uint64_t fraction = 0;
        for (size_t k = 1; k <= MAX_FRACTION_DIGITS && s + k < chars.size(); ++k) {
            const int d = char_util::digit_value(chars[s + k]);
            if (d < 0) {
                break;
            }
            fraction = fraction * 10 + static_cast<uint64_t>(d);
            // `fraction` grows by one digit a round, so the cost is worked out anew for each
            // length: "3.14" has 1 in the first round and 14 in the second.
            const double l = 1.1 + c_int + cardinal::zero_suffix_cost(fraction);
            const size_t e = s + 1 + k;
            if (char_util::right_edge(chars, e)) {
                propose(out, e, l, sign, no_integer);
            }
            // Three zeros after an integer, as in "25.000", get a second reading over the same
            // span, 0.2 cheaper than the decimal one. Signed numbers are left out, and materialize
            // relies on that: its branch for this id writes no negative field.
            if (k == 3 && fraction == 0 && !negative && !no_integer && char_util::right_edge(chars, e)) {
                out.push_back({std::string(), e, common::to_weight(l - 0.2), ZERO_THOUSANDTHS});
            }
            // The letter must follow the last digit directly, and the right edge is tested after
            // it: "1.2M" ends at 4.
            if (!short_scale(char_util::char_at(chars, e)).empty() && char_util::right_edge(chars, e + 1)) {
                propose(out, e + 1, l, sign + QUANTITY, no_integer);
            }
            // Round 0 looks for the word right after the digits, round 1 after one space, which
            // costs 0.1 less.
            for (int spaced = 0; spaced < 2; ++spaced) {
                const size_t w = e + static_cast<size_t>(spaced);
                if (spaced == 1 && (e >= chars.size() || !text::is_lattice_space(chars[e]))) {
                    continue;
                }
                for (const std::string_view word : QUANTITIES) {
                    const size_t end = w + char_util::char_count(word);
                    if (char_util::spells(chars, w, word) && char_util::right_edge(chars, end)) {
                        propose(out, end, l + (spaced == 1 ? -0.1 : 0.0), sign + QUANTITY, no_integer);
                    }
                }
            }
        }
    }
}

void DecimalClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // The sign is read again from the text, not from the id, so `start` must be the position that
    // candidates was given.
    bool negative = false;
    const size_t a = char_util::after_sign(chars, start, negative);
    if (candidate.id == RATING) {
        bool decimal = false;
        const size_t slash = number_end(chars, a, decimal);
        const auto [integer, fraction] = number_words(chars, a, slash);
        // The scale after على is in the genitive: على عشرين ("4.0" is four).
        size_t scale_end = slash + 1;
        while (scale_end < candidate.end && char_util::is_digit(chars[scale_end])) {
            ++scale_end;
        }
        candidate.text = char_util::name_field(
            integer + (fraction.empty() ? "" : " " + fraction) + " على " +
            cardinal::in_genitive(cardinal::spell_cardinal(char_util::digits_value(chars, slash + 1, scale_end))));
        return;
    }
    if (candidate.id == ZERO_THOUSANDTHS) {
        // "25.000 ريال", "1.000 شخص": the point groups thousands. A dinar's thousandths are written, so
        // there the zeros are none ("25.000 دينار" twenty-five dinars).
        const size_t point = candidate.end - 4;
        // The span ends in a separator and three zeros, so `point` is four back, 2 for "25.000".
        // The currency word lies outside the candidate and is only looked at, right after the span
        // or one space later.
        const size_t word = char_util::char_at(chars, candidate.end) == ' ' ? candidate.end + 1 : candidate.end;
        const bool dinars = char_util::spells(chars, word, "دينار") || char_util::spells(chars, word, "د.");
        const uint64_t whole = char_util::digits_value(chars, a, point);
        const std::string words = cardinal::spell_cardinal(dinars ? whole : whole * 1000);
        candidate.text.clear();
        common::TagWriter tag(candidate.text, "cardinal");
        tag.field("integer", cardinal::after_genitive_word(chars, start) ? cardinal::in_genitive(words) : words);
        tag.close();
        return;
    }
    if (candidate.id == RANGE) {
        // range_at is asked again for the second number's start, since it depends on whether the
        // dash has spaces around it.
        const size_t second = range_at(chars, a).second;
        bool decimal = false;
        const std::string from = number_text(chars, a, number_end(chars, a, decimal));
        candidate.text =
            char_util::name_field((cardinal::after_genitive_word(chars, start) ? cardinal::in_genitive(from) : from) +
                                  " إلى " + cardinal::in_genitive(number_text(chars, second, candidate.end)));
        return;
    }
    size_t end = candidate.end;
    std::string_view quantity;
    // The scale is cut off so that number_words finds digits at the end. "1.2M" goes from 4 to 3;
    // "1.2 مليون" goes from 9 to 4 and then, without its space, to 3.
    if ((candidate.id & QUANTITY) != 0 && !short_scale(chars[end - 1]).empty()) {
        quantity = short_scale(chars[end - 1]);
        --end;
    } else if ((candidate.id & QUANTITY) != 0) {
        quantity = quantity_before(chars, a, end);
        if (!quantity.empty()) {
            end -= char_util::char_count(quantity);
            if (end > a && text::is_lattice_space(chars[end - 1])) {
                --end;
            }
        }
    }
    const auto [integer, fraction] = number_words(chars, a, end);
    const bool genitive = !negative && cardinal::after_genitive_word(chars, start);
    candidate.text.clear();
    // verbalize refuses a tag without fractional_part, so a number whose fraction is all zeros
    // becomes a cardinal. In "2.0 مليون" the scale word then goes into the integer field.
    if (fraction.empty()) {
        common::TagWriter tag(candidate.text, "cardinal");
        if (negative) {
            tag.field("negative", "true");
        }
        tag.field("integer", (genitive ? cardinal::in_genitive(integer) : integer) +
                                 (quantity.empty() ? "" : " " + std::string(quantity)));
        tag.close();
        return;
    }
    common::TagWriter tag(candidate.text, "decimal");
    if (negative) {
        tag.field("negative", "true");
    }
    // Integer and fraction take the genitive together, while the quantity word stays as it is
    // listed.
    tag.field("integer_part", genitive ? cardinal::in_genitive(integer) : integer);
    tag.field("fractional_part", genitive ? cardinal::in_genitive(fraction) : fraction);
    if (!quantity.empty()) {
        tag.field("quantity", quantity);
    }
    tag.close();
}

// Integer, fraction and quantity are joined in that order, after the sign has been dealt with. A
// missing integer_part or fractional_part, or a field left over after the optional quantity, gives
// no result.
std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::string out;
    if (!cardinal::take_sign(fields, f, out)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = f.take("integer_part");
    const std::optional<std::string_view> fraction = integer ? f.take("fractional_part") : std::nullopt;
    if (!fraction) {
        return std::nullopt;
    }
    const common::Fields::Optional quantity = f.opt("quantity");
    if (quantity.error || !f.at_end()) {
        return std::nullopt;
    }
    out.append(*integer).append(" ").append(*fraction);
    if (quantity.value) {
        out.append(" ").append(*quantity.value);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::ar::decimal
