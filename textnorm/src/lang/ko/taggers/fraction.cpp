/*
 * Turns a fraction that begins at a given place into a list of possible readings, each a string of
 * quoted fields with the end of the text it covers and weight zero. The tagger's entry tests one
 * character and leaves the rest to the graph, which first looks ahead for a slash or 분의. The graph
 * then combines an optional sign, an optional whole number and the two sides of the fraction,
 * taking each number from the same numeral reader. Signs and case particles are added last, so
 * both notations share that step. Nothing is kept between calls.
 */
#include "fraction.h"

#include <algorithm>

#include "cardinal.h"
#include "decimal.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::ko::taggers::fraction {

namespace {

constexpr char32_t ROOT = U'\u221A';
constexpr std::string_view NEGATIVE_FIELD = "negative: \"마이너스\" ";
constexpr std::u32string_view BUNUI = U"분의";

// What may stand between the start of a fraction and its marker.
bool inside_fraction(char32_t c) {
    // The Hangul here are the syllables of 마이너스 and the joining 과 and 와. A comma is not in the
    // set, so a grouped number before the marker ("1,000/3") stops the scan and yields no
    // fraction.
    return is_ascii_digit(c) || text::is_lattice_space(c) || text::among(U"-\u2212.\u221A과너마스와이", c);
}

// Two forms of one particle share a feature, and which form suits the number's last sound is not
// checked. An empty result means that no particle follows.
std::string_view particle_feature(char32_t c) {
    switch (c) {
        case U'이':
        case U'가':
            return "분의_subject";
        case U'은':
        case U'는':
            return "분의_topic";
        case U'을':
        case U'를':
            return "분의_object";
        default:
            return {};
    }
}

// The value is written without escaping, so it must not contain a double quote.
std::string quoted(std::string_view name, std::string_view value) {
    return std::string(name) + ": \"" + std::string(value) + "\"";
}

}  // namespace

// Returns a reading for each end it finds, not just the longest, and leaves the choice to the
// caller. A leading root sign is copied into the text as a character, and the number is then read
// from the place after it.
Spans numeral(Chars chars, size_t p) {
    Spans list;
    std::string prefix;
    if (char_at(chars, p) == ROOT) {
        text::append_utf8(prefix, ROOT);
        ++p;
    }
    cardinal::each_number_end(chars, p, [&](size_t e) {
        std::string text = prefix + cardinal::read(chars, p, e);
        graph_utils::add(list, e, text, 0);
        if (char_at(chars, e) == '.') {
            // The text grows in place, so "2.5" adds a reading after "2", another after "2." and a
            // third after "2.5", its decimals read digit by digit.
            text += "점";
            graph_utils::add(list, e + 1, text, 0);
            for (size_t k = e + 1; is_ascii_digit(char_at(chars, k)); ++k) {
                decimal::push_digit_syllables(chars, k, k + 1, text);
                graph_utils::add(list, k + 1, text, 0);
            }
        }
    });
    // Grouped thousands ("1/8,145,060").
    if (const size_t grouped = common::grouped_number_end(chars, p, ','); grouped > p) {
        const std::string text = cardinal::read(chars, p, grouped);
        if (!text.empty()) {
            graph_utils::add(list, grouped, prefix + text, 0);
        }
    }
    return list;
}

// An empty list means no fraction here. The scan checks only which characters come before the
// first marker, not their order; the numeral readings below settle whether they form numbers.
Spans graph(Chars chars, size_t start) {
    Spans result;
    size_t q = start;
    while (q < chars.size() && inside_fraction(chars[q])) {
        ++q;
    }
    if (q >= chars.size() || !(chars[q] == '/' || starts_with(chars, q, BUNUI))) {
        return result;
    }
    // The unsigned reading is tried along with a signed one. Each entry holds the field to write
    // first and the place where the number begins, four characters on for 마이너스 and one for a minus
    // sign.
    std::vector<std::pair<std::string_view, size_t>> signs = {{"", start}};
    if (starts_with(chars, start, U"마이너스")) {
        signs.push_back({NEGATIVE_FIELD, start + 4});
    }
    if (minus_at(chars, start)) {
        signs.push_back({NEGATIVE_FIELD, start + 1});
    }
    for (const auto & [sign, s0] : signs) {
        std::vector<std::pair<std::string, size_t>> starts = {{"", s0}};
        for (const TaggedSpan & whole : numeral(chars, s0)) {
            const char32_t link = char_at(chars, whole.end);
            // A blank before the fraction of a mixed number says its 과 or 와 ("1 1/2컵" 일과 이분의 일 컵).
            const bool blank = common::blank_of_mixed_number(chars, s0, whole.end);
            if (link != U'과' && link != U'와' && !blank) {
                continue;
            }
            std::string piece = "integer_part: \"" + whole.text;
            // For "1 1/2" the whole number reads 일, which ends in a consonant, so the piece
            // becomes 일과; after 이 it would be 이와.
            if (blank) {
                piece += closed_syllable(whole.text) ? "과" : "와";
            } else {
                text::append_utf8(piece, link);
            }
            piece += "\" ";
            const size_t last = skip_space(chars, whole.end + 1);
            // Each place from just after the link to the end of the blanks is offered as a start
            // for the fraction.
            for (size_t s = whole.end + 1; s <= last; ++s) {
                starts.push_back({piece, s});
            }
        }
        std::vector<std::pair<std::string, size_t>> fractions;
        for (const auto & [piece, s] : starts) {
            for (const TaggedSpan & a : numeral(chars, s)) {
                // No denominator starts with a zero: "2024/0153" is an invoice's number.
                if (char_at(chars, a.end) != '/' ||
                    (char_at(chars, a.end + 1) == '0' && is_ascii_digit(char_at(chars, a.end + 2)))) {
                    // Only a zero with another digit after it is refused, so "1/0.5" passes this
                    // test.
                    continue;
                }
                for (const TaggedSpan & b : numeral(chars, a.end + 1)) {
                    // A blood pressure before mmHg or after 혈압 reads its numbers in order: "120/80mmHg"
                    // 백이십에 팔십; a tyre's width and profile before R and its rim, as a pair: "205/55R16"
                    // 이백오 오십오.
                    const size_t after = skip_space(chars, b.end);
                    // The index just past the R. In "205/55R16" the slash is at 3, R at 6 and the
                    // rim's first digit at 7; ZR moves it one further.
                    const size_t rim = after + (starts_with(chars, after, U"ZR") ? 2 : 1);
                    const bool tyre = a.end == s + 3 && b.end == a.end + 3 && char_at(chars, rim - 1) == 'R' &&
                                      is_ascii_digit(char_at(chars, rim));
                    // So do two mains frequencies: "50/60Hz" 오십 육십 헤르츠, and a size that spans two after
                    // its word: "사이즈 38/40" 삼십팔 사십.
                    const bool frequencies =
                        starts_with(chars, after, U"Hz") || common::word_shortly_before(chars, s, U"사이즈", 2);
                    const bool pressure = starts_with(chars, after, U"mmHg") ||
                                          (common::word_shortly_before(chars, s, U"혈압", 3) &&
                                           common::pressure_slash(text::encode_utf8(chars.substr(s, b.end - s))) > 0);
                    // So does a rent's deposit and monthly sum, the first the larger: "보증금 500/50"
                    // 오백에 오십.
                    const std::u32string_view top = chars.substr(s, a.end - s);
                    const std::u32string_view bottom = chars.substr(a.end + 1, b.end - a.end - 1);
                    // Digit strings of equal length compare as numbers do, and otherwise the
                    // longer one counts as larger. So "500/50" passes and "50/500" stays a
                    // fraction.
                    const bool rent = (common::word_shortly_before(chars, s, U"보증금", 1) ||
                                       common::word_shortly_before(chars, s, U"월세", 1)) &&
                                      std::all_of(top.begin(), top.end(), common::is_ascii_digit) &&
                                      std::all_of(bottom.begin(), bottom.end(), common::is_ascii_digit) &&
                                      (top.size() > bottom.size() || (top.size() == bottom.size() && top > bottom));
                    // A whole number in front rules these readings out, since a mixed number is a
                    // fraction.
                    if (piece.empty() && (tyre || frequencies || pressure || rent)) {
                        // The left number goes into the denominator field because a Korean
                        // fraction says its denominator first; "120/80mmHg" thus keeps its written
                        // order, with 에 in place of 분의. This replaces the fraction reading of the
                        // same two numbers.
                        fractions.push_back({quoted("denominator", a.text) + " morphosyntactic_features: \"" +
                                                 (tyre || frequencies ? "pair" : "에") + "\" " +
                                                 quoted("numerator", b.text),
                                             b.end});
                        continue;
                    }
                    fractions.push_back({piece + quoted("numerator", a.text) + " " + quoted("denominator", b.text) +
                                             " morphosyntactic_features: \"분의\"",
                                         b.end});
                }
            }
        }
        // In this notation the denominator is written first: "3분의2" gives 삼 as denominator and 이
        // as numerator, which starts two characters after the denominator's end.
        for (const auto & [piece, s] : starts) {
            for (const TaggedSpan & b : numeral(chars, s)) {
                if (!starts_with(chars, b.end, BUNUI)) {
                    continue;
                }
                for (const TaggedSpan & a : numeral(chars, b.end + 2)) {
                    fractions.push_back({piece + quoted("denominator", b.text) +
                                             " morphosyntactic_features: \"분의\" " + quoted("numerator", a.text),
                                         a.end});
                }
            }
        }
        for (const auto & [text, end] : fractions) {
            graph_utils::add(result, end, std::string(sign) + text, 0);
            const std::string_view feature = particle_feature(char_at(chars, end));
            if (!feature.empty()) {
                // The reading with the particle is added beside the plain one. "1/2이" gives one
                // ending at 3 and one ending at 4, whose extra feature field stands for the
                // particle.
                graph_utils::add(result, end + 1,
                                 std::string(sign) + text + " " + quoted("morphosyntactic_features", feature), 0);
            }
        }
    }
    return result;
}

Spans tag(Chars chars, size_t start) {
    const char32_t c = char_at(chars, start);
    // A cheap first test: 마 may open 마이너스, and the graph checks for the whole word.
    if (is_minus_sign(c) || is_ascii_digit(c) || c == ROOT || c == U'마') {
        return graph(chars, start);
    }
    return {};
}

}  // namespace talvex_textnorm::lang::ko::taggers::fraction
