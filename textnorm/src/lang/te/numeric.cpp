/*
 * Recognises cardinals, decimals, fractions and ordinals in a text span and adds a weighted
 * candidate with its tag for each reading that fits. The dispatcher at the end looks at the last
 * character and calls the classifiers that could accept such a span; these check the whole text
 * themselves, so a span may yield no candidate or several. All but the ordinals first take off a
 * leading minus. Digit strings, with or without commas, go through shared validators before the
 * number speller sees them. Numbers the speller cannot take as cardinals may be read digit by
 * digit at a higher weight.
 */
#include "numeric.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"

#include <algorithm>
#include <array>
#include <functional>

namespace talvex_textnorm::lang::te::numeric {

namespace {

constexpr int64_t CARDINAL_WEIGHT = 1100000;
// Equals CARDINAL_WEIGHT plus LEADING_ZERO_EXTRA, 1100000 + 500000. Change the three together, or
// the direct classifier and the code that adds the extra to a base weight will drift apart.
constexpr int64_t LEADING_ZERO_WEIGHT = 1600000;
constexpr int64_t DECIMAL_WEIGHT = 1100000;
constexpr int64_t FRACTION_WORD_WEIGHT = 750000;
constexpr int64_t FRACTION_WEIGHT = 1050000;
constexpr int64_t ORDINAL_WEIGHT = 1100000;
// Added once for each part of a number that is read digit by digit.
constexpr int64_t LEADING_ZERO_EXTRA = 500000;

constexpr std::string_view NEGATIVE = "-";

struct Vulgar {
    std::string_view glyph;
    std::string_view numerator;
    std::string_view denominator;
};

// The entries for ½, ¼ and ¾ serve only after a whole number, as in "2¾"; standing alone these
// glyphs are read by fraction_word.
constexpr std::array<Vulgar, 18> VULGAR_FRACTIONS = {{
    {"½", "ఒకటి", "రెండు"},   {"¼", "ఒకటి", "నాలుగు"},   {"¾", "మూడు", "నాలుగు"},  {"⅓", "ఒకటి", "మూడు"},
    {"⅔", "రెండు", "మూడు"},  {"⅕", "ఒకటి", "ఐదు"},      {"⅖", "రెండు", "ఐదు"},     {"⅗", "మూడు", "ఐదు"},
    {"⅘", "నాలుగు", "ఐదు"},  {"⅙", "ఒకటి", "ఆరు"},      {"⅚", "ఐదు", "ఆరు"},       {"⅐", "ఒకటి", "ఏడు"},
    {"⅛", "ఒకటి", "ఎనిమిది"}, {"⅜", "మూడు", "ఎనిమిది"}, {"⅝", "ఐదు", "ఎనిమిది"}, {"⅞", "ఏడు", "ఎనిమిది"},
    {"⅑", "ఒకటి", "తొమ్మిది"}, {"⅒", "ఒకటి", "పది"},
}};

// The sign prefix of the tag and the text after a leading "-"; nothing for "-" alone.
std::optional<std::string_view> strip_sign(std::string_view & text) {
    // Just one minus is taken, so "--5" leaves "-5", which the digit checks of the callers refuse.
    if (common::starts_with(text, NEGATIVE)) {
        text.remove_prefix(1);
        if (text.empty()) {
            return std::nullopt;
        }
        return std::string_view("true");
    }
    // An empty view means there is no sign and the caller goes on; nothing at all means there is
    // no number and the caller stops.
    return std::string_view();
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, int32_t id, std::string tag) {
    out.push_back({std::move(tag), end, weight, id});
}

// One class with an optional sign and then the fields in order.
std::string signed_tag(std::string_view cls, std::string_view sign,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string out;
    common::TagWriter w(out, cls);
    // An unsigned number has no negative field at all, rather than one with a false value.
    if (!sign.empty()) {
        w.field("negative", sign);
    }
    for (const auto & [name, value] : fields) {
        w.field(name, value);
    }
    w.close();
    return out;
}

// The result of cardinal_into is dropped, so digits it refuses would give an empty text. Callers
// check them with valid_cardinal or quantity_count first.
std::string cardinal_words(std::string_view digits) {
    std::string words;
    numbers::cardinal_into(words, digits);
    return words;
}

// A decimal number part "I.F" with I a plain cardinal and F digits; the two parts.
// The integer digits (grouped with commas or not: 1,234.56) and the fraction digits.
std::optional<std::pair<std::string, std::string_view>> decimal_parts(std::string_view number) {
    // The first point splits the number, so a second one lands in the fraction and fails the digit
    // test. "1,234.56" gives "1234" and "56", while ".5" and "5." give nothing.
    const size_t dot = number.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> integer = quantity_count(number.substr(0, dot));
    const std::string_view fraction = number.substr(dot + 1);
    if (!integer || !numbers::all_digits(fraction)) {
        return std::nullopt;
    }
    return std::make_pair(*integer, fraction);
}

// Takes a callable rather than the finished word, so the word is built inside the lazy tag.
void push_fraction_word(std::vector<lattice::Candidate> & out, size_t end, std::string_view sign, int64_t weight,
                        const std::function<std::string()> & word) {
    push(out, end, weight, FRACTION_ID, lazy::tag([&] {
             return signed_tag("fraction", sign, {{"morphosyntactic_features", word()}});
         }));
}

// Whether `text` holds a character after its first, without decoding it.
bool two_or_more_chars(std::string_view text) {
    size_t second = 0;
    if (!text.empty()) {
        text::next_char(text, second);
    }
    // After the first character is passed, any byte left belongs to a second one. This counts
    // characters, so a single Telugu digit of three bytes is still one.
    return second < text.size();
}

// The quarter words of one-digit halves and quarters.
std::optional<std::string_view> fraction_word(std::string_view r) {
    if (r == "½") {
        return "సగం";
    }
    if (r == "¼") {
        return "పావు";
    }
    if (r == "¾") {
        return "ముప్పావు";
    }
    // Three characters take at most 12 bytes.
    if (r.size() > 12) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(r);
    if (chars.size() != 3 || chars[1] != '/') {
        return std::nullopt;
    }
    const std::optional<uint32_t> n = numbers::digit_val(chars[0]);
    const std::optional<uint32_t> d = numbers::digit_val(chars[2]);
    if (!n || !d) {
        return std::nullopt;
    }
    if (*n == 1 && *d == 2) {
        return "సగం";
    }
    if (*n == 1 && *d == 4) {
        return "పావు";
    }
    if (*n == 3 && *d == 4) {
        return "ముప్పావు";
    }
    return std::nullopt;
}

// The vowel signs after which classify_fraction may join the ending "న్నర".
bool ends_with_u_or_i(std::string_view words) {
    return common::ends_with(words, "ు") || common::ends_with(words, "ి");
}

// `text` without `suffix` and one blank directly before it.
std::string_view before_suffix(std::string_view text, size_t suffix_bytes) {
    // One blank at most is removed; a second one stays and makes the number's digit test fail.
    std::string_view head = text.substr(0, text.size() - suffix_bytes);
    if (!head.empty() && head.back() == ' ') {
        head.remove_suffix(1);
    }
    return head;
}

// Whether the English ending fits the number's last digits: 1st, 2nd, 3rd, 11th, 21st.
bool english_ordinal(std::string_view digits, std::string_view ending) {
    // Works on bytes and needs a non-empty text. The last byte of a Telugu digit is never '1' to
    // '3', so Telugu digits fit "th" alone.
    const char last = digits.back();
    const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
    // The teen test looks at the last two digits, so 11, 12 and 111 take "th" while 101 takes
    // "st".
    const std::string_view fits = teen || last < '1' || last > '3' ? "th" : last == '1' ? "st" : last == '2' ? "nd" : "rd";
    return ending == fits;
}

// No sign and no blank are accepted, since everything before the ending must be digits.
void classify_ordinal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const std::string_view * ending = std::find_if(std::begin(ORDINAL_ENDINGS), std::end(ORDINAL_ENDINGS),
                                                   [text](std::string_view e) { return common::ends_with(text, e); });
    if (ending == std::end(ORDINAL_ENDINGS)) {
        return;
    }
    const std::string_view head = text.substr(0, text.size() - ending->size());
    if (head.empty() || !numbers::all_digits(head) || (*ending != "వ" && !english_ordinal(head, *ending))) {
        return;
    }
    const std::u32string chars = text::decode_utf8(head);
    // Eight digits keep the sum below small; the real limit is in spell_ordinal, which refuses the
    // eight-digit numbers that get past here. Zero itself falls under the leading zero test.
    if (numbers::is_zero(chars[0]) || chars.size() > 8) {
        return;
    }
    uint64_t value = 0;
    for (const char32_t c : chars) {
        value = value * 10 + *numbers::digit_val(c);
    }
    // The words are made before the push, not inside the lazy tag, because a refusal here means
    // there is no candidate.
    const std::optional<std::string> words = numbers::spell_ordinal(value);
    if (!words) {
        return;
    }
    push(out, end, ORDINAL_WEIGHT, ORDINAL_ID, lazy::tag([&] { return signed_tag("ordinal", {}, {{"integer", *words}}); }));
}

// A grouped number past the largest scale word, its digits one by one group by group:
// 1,000,000,000,000,000,000 ఒకటి, సున్నా సున్నా సున్నా, ...
std::string groups_digitwise(std::string_view grouped) {
    std::string out;
    size_t from = 0;
    // The last group has no comma after it and ends at the text's size, which puts `from` one past
    // the size and stops the loop. In "1,000" `from` goes 0, 2, 6.
    for (size_t comma = grouped.find(','); from <= grouped.size(); comma = grouped.find(',', from)) {
        if (!out.empty()) {
            out += ", ";
        }
        const size_t to = comma == std::string_view::npos ? grouped.size() : comma;
        out += numbers::digitwise(grouped.substr(from, to - from)).value_or(std::string());
        from = to + 1;
    }
    return out;
}

// The whole part of a decimal grouped with commas past 18 digits ("1,000,000,000,000,000,000.5"),
// its fraction digits after the point.
std::optional<std::string_view> long_grouped_whole(std::string_view number) {
    const size_t dot = number.find('.');
    if (dot == std::string_view::npos || !numbers::all_digits(number.substr(dot + 1))) {
        return std::nullopt;
    }
    const std::string_view whole = number.substr(0, dot);
    const std::optional<std::string> digits = valid_grouping(whole);
    // With the grouping valid and no leading zero, valid_cardinal can fail only for more than 18
    // digits. Shorter numbers are left to decimal_parts.
    if (!digits || numbers::is_zero(common::first_char(whole)) || valid_cardinal(*digits)) {
        return std::nullopt;
    }
    return whole;
}

}  // namespace

// classify_decimal takes the first word that ends the text, so a longer entry must stand before a
// shorter one it ends with. Were "కోట్లు" ahead of "లక్షల కోట్లు", "5 లక్షల కోట్లు" would leave "5
// లక్షల" as its number and be lost.
const std::vector<std::string_view> QUANTITY_WORDS = {
    "లక్షల కోట్లు", "లక్షల కోట్ల", "మిలియన్లు", "బిలియన్లు", "ట్రిలియన్లు", "మిలియన్", "బిలియన్", "ట్రిలియన్", "లక్షలు",
    "కోట్లు",      "లక్షల",     "కోట్ల",    "వెయ్యి",    "వేలు",     "వేల",   "లక్ష",  "కోటి",
};

// The last code points of the entries in QUANTITY_WORDS. A new entry with another last character
// must be added here too, or classify will not try it.
bool quantity_end(char32_t c) {
    return c == 0x0C41 || c == 0x0C4D || c == 0x0C32 || c == 0x0C3F || c == 0x0C37;
}

bool is_quantity(std::string_view word) {
    return common::contains(QUANTITY_WORDS, word);
}

// Accepts the same digit strings as numbers::cardinal_into: a single digit, zero included, or up
// to 18 digits without a leading zero.
bool valid_cardinal(std::string_view digits) {
    if (!numbers::all_digits(digits)) {
        return false;
    }
    const std::u32string chars = text::decode_utf8(digits);
    return chars.size() == 1 || (chars.size() <= 18 && !numbers::is_zero(chars[0]));
}

// Returns the digits without their commas, or nothing when there is no comma or the groups are
// uneven. Neither a leading zero nor the total length is checked, so callers test both.
std::optional<std::string> valid_grouping(std::string_view text) {
    if (text.find(',') == std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::u32string> groups;
    const std::u32string chars = text::decode_utf8(text);
    groups.emplace_back();
    for (const char32_t c : chars) {
        if (c == ',') {
            groups.emplace_back();
        } else if (numbers::is_digit(c)) {
            groups.back() += c;
        } else {
            return std::nullopt;
        }
    }
    const size_t first = groups.front().size();
    // A leading comma leaves the first group empty. A trailing comma gives an empty last group,
    // which fails the size tests below.
    if (first == 0) {
        return std::nullopt;
    }
    // Both patterns are followed at once, since the early groups may fit either. "1,000" fits
    // both, "1,234,567" only the western one and "12,34,567" only the Indian one; "1,23" fits
    // neither.
    bool western = first <= 3;
    bool indian = first <= 2;
    for (size_t i = 1; i < groups.size(); ++i) {
        const size_t n = groups[i].size();
        western = western && n == 3;
        // Indian groups have two digits except the last, which has three.
        indian = indian && n == (i + 1 == groups.size() ? 3 : 2);
    }
    if (!western && !indian) {
        return std::nullopt;
    }
    std::string digits;
    for (const std::u32string & g : groups) {
        common::append_chars(digits, g);
    }
    return digits;
}

// Brings a plain or a grouped count to bare digits: "12,345" becomes "12345". More than 18 digits
// or a leading zero before other digits gives nothing.
std::optional<std::string> quantity_count(std::string_view number) {
    if (valid_cardinal(number)) {
        return std::string(number);
    }
    std::optional<std::string> digits = valid_grouping(number);
    return digits && valid_cardinal(*digits) ? digits : std::nullopt;
}

// Decides how a number will be read and keeps a copy of its text; the words are made later by
// render. No sign is taken off here, so "-5" gives nothing.
std::optional<CardinalRecipe> cardinal_recipe(std::string_view text) {
    if (text.find(',') != std::string_view::npos) {
        const std::optional<std::string> digits = valid_grouping(text);
        if (!digits || numbers::is_zero(common::first_char(text))) {
            return std::nullopt;
        }
        if (text::decode_utf8(*digits).size() > 18) {
            // The last flag asks for a digit by digit reading, so it is set here although the
            // number has no leading zero.
            return CardinalRecipe{std::string(text), LEADING_ZERO_EXTRA, true, true};
        }
        return CardinalRecipe{std::string(text), 0, true, false};
    }
    if (!numbers::all_digits(text)) {
        return std::nullopt;
    }
    const size_t length = text::decode_utf8(text).size();
    if (length >= 2 && numbers::is_zero(common::first_char(text))) {
        return CardinalRecipe{std::string(text), LEADING_ZERO_EXTRA, false, true};
    }
    // Without commas there are no groups to read by, so a plain number this long is refused,
    // unless a leading zero has already sent it to the digit by digit reading.
    if (length > 18) {
        return std::nullopt;
    }
    return CardinalRecipe{std::string(text), 0, false, false};
}

std::string CardinalRecipe::render() const {
    if (leading_zero) {
        return grouped ? groups_digitwise(text) : numbers::digitwise(text).value_or(std::string());
    }
    std::string digits = text;
    // The speller accepts digits only, so the commas of a grouped number must go first.
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return cardinal_words(digits);
}

// Returns the words of a whole number and the weight to add for them: nothing extra for a
// cardinal, LEADING_ZERO_EXTRA for a digit by digit reading. "12" gives "పన్నెండు" with 0, "05"
// gives "సున్నా ఐదు" with 500000.
std::optional<std::pair<std::string, int64_t>> fraction_cardinal(std::string_view text) {
    if (const std::optional<std::string> digits = valid_grouping(text)) {
        if (!valid_cardinal(*digits) && !numbers::is_zero(common::first_char(text))) {
            return std::make_pair(groups_digitwise(text), LEADING_ZERO_EXTRA);
        }
        std::string words;
        // A grouped number with a leading zero, such as "0,123", ends here, as cardinal_into
        // refuses it.
        if (!numbers::cardinal_into(words, *digits)) {
            return std::nullopt;
        }
        return std::make_pair(words, int64_t{0});
    }
    if (!numbers::all_digits(text)) {
        return std::nullopt;
    }
    if (two_or_more_chars(text) && numbers::is_zero(common::first_char(text))) {
        return std::make_pair(*numbers::digitwise(text), LEADING_ZERO_EXTRA);
    }
    std::string words;
    // Reached by a plain number without a leading zero, so the refusal means more than 18 digits.
    if (!numbers::cardinal_into(words, text)) {
        return std::nullopt;
    }
    return std::make_pair(words, int64_t{0});
}

// The numerator of a rating with a decimal below its scale of up to three digits, 4.5/5:
// నాలుగు దశాంశం ఐదు.
std::optional<std::pair<std::string, int64_t>> decimal_numerator(std::string_view text, std::string_view scale) {
    const std::optional<common::RatingNumerator> parts = common::rating_numerator(text, scale);
    // Each step runs only if the one before gave a value, so the single test below covers all
    // three.
    const auto whole = parts ? fraction_cardinal(parts->whole) : std::nullopt;
    const std::optional<std::string> digits = whole ? numbers::digitwise(parts->fraction) : std::nullopt;
    if (!digits) {
        return std::nullopt;
    }
    return std::make_pair(whole->first + " దశాంశం " + *digits, whole->second);
}

// "1,234" reads as a cardinal, "007" digit by digit, and a plain number of more than 18 digits
// without a leading zero gets no candidate.
void classify_cardinal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const std::optional<std::string_view> sign = strip_sign(text);
    if (!sign) {
        return;
    }
    if (const std::optional<std::string> digits = valid_grouping(text)) {
        if (valid_cardinal(*digits)) {
            // The grouping check has removed the commas, so the words come from `digits` and not
            // from the text.
            push(out, end, CARDINAL_WEIGHT, CARDINAL_ID,
                 lazy::tag([&] { return signed_tag("cardinal", *sign, {{"integer", cardinal_words(*digits)}}); }));
        } else if (!numbers::is_zero(common::first_char(text))) {
            push(out, end, LEADING_ZERO_WEIGHT, CARDINAL_ID, lazy::tag([&] {
                     return signed_tag("cardinal", *sign, {{"integer", groups_digitwise(text)}});
                 }));
        }
        return;
    }
    if (!numbers::all_digits(text)) {
        return;
    }
    if (two_or_more_chars(text) && numbers::is_zero(common::first_char(text))) {
        push(out, end, LEADING_ZERO_WEIGHT, CARDINAL_ID,
             lazy::tag([&] { return signed_tag("cardinal", *sign, {{"integer", *numbers::digitwise(text)}}); }));
    } else if (valid_cardinal(text)) {
        push(out, end, CARDINAL_WEIGHT, CARDINAL_ID,
             lazy::tag([&] { return signed_tag("cardinal", *sign, {{"integer", cardinal_words(text)}}); }));
    }
}

void classify_decimal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const std::optional<std::string_view> sign = strip_sign(text);
    if (!sign) {
        return;
    }
    for (const std::string_view q : QUANTITY_WORDS) {
        // A scale word alone is not a number; something must stand before it.
        if (!common::ends_with(text, q) || text.size() <= q.size()) {
            continue;
        }
        const std::string_view number = before_suffix(text, q.size());
        if (number.empty()) {
            continue;
        }
        // With a point the whole part keeps its plain form, because fraction digits and not the
        // scale word follow it: "2.5 కోట్లు" has the parts రెండు, ఐదు and the scale word.
        if (number.find('.') != std::string_view::npos) {
            if (const auto parts = decimal_parts(number)) {
                push(out, end, DECIMAL_WEIGHT, DECIMAL_ID, lazy::tag([&] {
                         return signed_tag("decimal", *sign,
                                           {{"integer_part", cardinal_words(parts->first)},
                                            {"fractional_part", *numbers::digitwise(parts->second)},
                                            {"quantity", q}});
                     }));
            }
        } else if (const std::optional<std::string> digits = quantity_count(number)) {
            // The count stands before the scale word as before a noun: "ఒక లక్ష", "రెండు వందల కోట్లు".
            push(out, end, DECIMAL_WEIGHT, DECIMAL_ID, lazy::tag([&] {
                     return signed_tag("decimal", *sign,
                                       {{"integer_part", numbers::to_attributive(cardinal_words(*digits))}, {"quantity", q}});
                 }));
        }
        // Once a scale word has matched, the decimals below cannot, as they must end in a digit.
        // The search therefore stops even when nothing was pushed.
        return;
    }
    if (const auto parts = decimal_parts(text)) {
        push(out, end, DECIMAL_WEIGHT, DECIMAL_ID, lazy::tag([&] {
                 return signed_tag("decimal", *sign,
                                   {{"integer_part", cardinal_words(parts->first)},
                                    {"fractional_part", *numbers::digitwise(parts->second)}});
             }));
    } else if (const auto whole = long_grouped_whole(text)) {
        // Past the cardinal's words the whole part reads group by group, as such a whole number does.
        push(out, end, LEADING_ZERO_WEIGHT, DECIMAL_ID, lazy::tag([&] {
                 return signed_tag("decimal", *sign,
                                   {{"integer_part", groups_digitwise(*whole)},
                                    {"fractional_part", *numbers::digitwise(text.substr(whole->size() + 1))}});
             }));
    }
}

// The readings are tried one after another and do not exclude each other. "1/2" yields both "సగం"
// and a numerator with a denominator; "2½" yields both "రెండున్నర" and a whole number with its
// fraction.
void classify_fraction(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    std::string_view r = text;
    const std::optional<std::string_view> sign = strip_sign(r);
    if (!sign) {
        return;
    }
    if (const std::optional<std::string_view> word = fraction_word(r)) {
        push_fraction_word(out, end, *sign, FRACTION_WORD_WEIGHT, [&] { return std::string(*word); });
    }
    // And a half: "2½", "1 1/2".
    for (const std::string_view half : {std::string_view("½"), std::string_view(" 1/2"), std::string_view(" ౧/౨")}) {
        if (!common::ends_with(r, half)) {
            continue;
        }
        const std::string_view number =
            half == "½" ? before_suffix(r, half.size()) : r.substr(0, r.size() - half.size());
        if (const auto words = fraction_cardinal(number)) {
            // The ending joins only words that close in one of two vowel signs: "రెండు" gives
            // "రెండున్నర". "ఇరవై" closes in another, so "20½" is left to the glyph loop below.
            if (ends_with_u_or_i(words->first)) {
                // A whole part read digit by digit raises the weight: "02½" gets 750000 + 500000 =
                // 1250000.
                push_fraction_word(out, end, *sign, FRACTION_WORD_WEIGHT + words->second,
                                   [&] { return words->first + "న్నర"; });
            }
        }
    }
    for (const Vulgar & v : VULGAR_FRACTIONS) {
        // The three glyphs left out here already got their candidate from fraction_word.
        if (r == v.glyph && v.glyph != "½" && v.glyph != "¼" && v.glyph != "¾") {
            push(out, end, FRACTION_WEIGHT, FRACTION_ID, lazy::tag([&] {
                     return signed_tag("fraction", *sign, {{"numerator", v.numerator}, {"denominator", v.denominator}});
                 }));
        } else if (common::ends_with(r, v.glyph) && r.size() > v.glyph.size()) {
            if (const auto whole = fraction_cardinal(before_suffix(r, v.glyph.size()))) {
                push(out, end, FRACTION_WEIGHT + whole->second, FRACTION_ID, lazy::tag([&] {
                         return signed_tag("fraction", *sign,
                                           {{"integer_part", whole->first},
                                            {"numerator", v.numerator},
                                            {"denominator", v.denominator}});
                     }));
            }
        }
    }
    const size_t slash = r.find('/');
    // A slash at the start would leave `head` empty, and its last character is read below. Only
    // the first slash splits, so "1/2/3" has the denominator "2/3" and is refused.
    if (slash == std::string_view::npos || slash == 0) {
        return;
    }
    std::string_view head = r.substr(0, slash);
    std::string_view denominator = r.substr(slash + 1);
    const bool blank_before = head.back() == ' ';
    const bool blank_after = !denominator.empty() && denominator.front() == ' ';
    // Blanks must stand on both sides of the slash or on neither: "1 / 2" passes, "1/ 2" does not.
    if (blank_before != blank_after) {
        return;
    }
    if (blank_before) {
        head.remove_suffix(1);
        denominator.remove_prefix(1);
    }
    const auto den = fraction_cardinal(denominator);
    if (!den) {
        return;
    }
    // A blank still left in the head parts a whole number from the numerator: "3 1/4" gives 3 and
    // 1.
    const size_t blank = head.find(' ');
    const std::string_view numerator = blank == std::string_view::npos ? head : head.substr(blank + 1);
    const auto num = fraction_cardinal(numerator);
    // A decimal numerator is tried only when the numerator is no whole number and no whole part
    // stands before it, as in "4.5/5".
    const auto rating =
        num || blank != std::string_view::npos ? std::nullopt : decimal_numerator(numerator, denominator);
    if (rating) {
        push(out, end, FRACTION_WEIGHT + rating->second + den->second, FRACTION_ID, lazy::tag([&] {
                 return signed_tag("fraction", *sign, {{"numerator", rating->first}, {"denominator", den->first}});
             }));
    }
    if (!num) {
        return;
    }
    if (blank == std::string_view::npos) {
        push(out, end, FRACTION_WEIGHT + num->second + den->second, FRACTION_ID, lazy::tag([&] {
                 return signed_tag("fraction", *sign, {{"numerator", num->first}, {"denominator", den->first}});
             }));
        return;
    }
    if (const auto whole = fraction_cardinal(head.substr(0, blank))) {
        // The extras add up over the three parts: "1 01/02" weighs 1050000 + 0 + 500000 + 500000 =
        // 2050000.
        push(out, end, FRACTION_WEIGHT + whole->second + num->second + den->second, FRACTION_ID, lazy::tag([&] {
                 return signed_tag("fraction", *sign,
                                   {{"integer_part", whole->first},
                                    {"numerator", num->first},
                                    {"denominator", den->first}});
             }));
    }
}

// The last character narrows the choice cheaply before any full check. The branches are not
// exclusive: "4.5/5" ends in a digit and holds a point and a slash, so cardinal and decimal both
// try and refuse it before the fraction takes it.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (text.empty()) {
        return;
    }
    const char32_t c = common::last_char(text);
    // The code range covers the vulgar fraction glyphs outside Latin-1; the three in Latin-1 are
    // tested by themselves.
    const bool glyph = (c >= 0x2150 && c <= 0x215E) || c == U'¼' || c == U'½' || c == U'¾';
    if (numbers::is_digit(c)) {
        classify_cardinal(text, end, out);
        if (text.find('.') != std::string_view::npos) {
            classify_decimal(text, end, out);
        }
    }
    if (quantity_end(c)) {
        classify_decimal(text, end, out);
    }
    if (glyph || (numbers::is_digit(c) && text.find('/') != std::string_view::npos)) {
        classify_fraction(text, end, out);
    }
    // The Latin letters are the last ones of "st", "nd", "rd" and "th".
    if (c == U'వ' || c == 't' || c == 'd' || c == 'h') {
        classify_ordinal(text, end, out);
    }
}

// Gives other code the bare quarter words. No sign is taken off, so "-½" gives nothing.
std::optional<std::string_view> quarter_word(std::string_view text) {
    return fraction_word(text);
}

}  // namespace talvex_textnorm::lang::te::numeric
