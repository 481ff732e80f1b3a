/*
 * Spells phone numbers digit by digit and returns each reading as a span with its end position.
 * Control enters through tag, which takes one of three routes: after a plus it tries country codes
 * and hands the rest to number_part, otherwise it looks for three or four hyphenated groups of
 * four digits, and failing that it calls number_part on the start itself. An empty result means
 * that no number was recognised there. The lookups keep no state between calls.
 */
#include "telephone.h"

#include "decimal.h"

namespace talvex_textnorm::lang::ko::taggers::telephone {

namespace {

// Each gap is tested by itself, so a number may mix the two marks, as in "031-123.4567".
bool is_separator(char32_t c) {
    return c == '-' || c == '.';
}

// The length of the area code at i: three digits, or Seoul's two, "02".
size_t area_length(Chars chars, size_t i) {
    return char_at(chars, i) == '0' && char_at(chars, i + 1) == '2' && !is_ascii_digit(char_at(chars, i + 2)) ? 2 : 3;
}

}  // namespace

std::optional<std::string> digits_ko(Chars chars, size_t i, size_t n) {
    // The loop below indexes chars directly, so the range has to fit first.
    if (i + n > chars.size()) {
        return std::nullopt;
    }
    for (size_t k = i; k < i + n; ++k) {
        if (!is_ascii_digit(chars[k])) {
            return std::nullopt;
        }
    }
    std::string out;
    decimal::push_digit_syllables(chars, i, i + n, out);
    return out;
}

bool nationwide_at(Chars chars, size_t i) {
    // Both digit runs must be exactly four long; with equal lengths, the text comparison at the
    // end orders the groups as numbers.
    if ((i > 0 && is_ascii_digit(chars[i - 1])) || char_at(chars, i) != '1' ||
        !text::among(U"568", char_at(chars, i + 1)) || digit_run_end(chars, i) != i + 4 ||
        !is_separator(char_at(chars, i + 4)) || digit_run_end(chars, i + 5) != i + 9) {
        return false;
    }
    // A rising pair is a span of years ("1588-1600").
    return chars.substr(i + 5, 4) <= chars.substr(i, 4);
}

Spans number_part(Chars chars, size_t i, bool international) {
    Spans result;
    if (nationwide_at(chars, i)) {
        graph_utils::add(result, i + 9,
                         "number_part: \"" + *digits_ko(chars, i, 4) + " " + *digits_ko(chars, i + 5, 4) + "\"", 0);
        return result;
    }
    // Each entry pairs the position where the middle group would start with the area's spelling.
    std::vector<std::pair<size_t, std::string>> prefixes;
    // After a country's code the area drops its 0 ("+82 10-1234-5678", "+82 2-123-4567").
    std::vector<size_t> lengths = {area_length(chars, i)};
    if (international && char_at(chars, i) != '0') {
        // Both lengths are tried and the separator decides: in "10-1234-5678" one digit is
        // followed by "0" and fails, two are followed by "-" and pass.
        lengths = {1, 2};
    }
    for (const size_t length : lengths) {
        if (std::optional<std::string> area = digits_ko(chars, i, length);
            area && is_separator(char_at(chars, i + length))) {
            prefixes.push_back({i + length + 1, *area});
        }
    }
    if (prefixes.empty() && char_at(chars, i) == '(') {
        const size_t m = area_length(chars, i + 1);
        const std::optional<std::string> area = digits_ko(chars, i + 1, m);
        if (area && char_at(chars, i + m + 1) == ')') {
            // The middle group may follow the bracket directly, after one space, or after a
            // separator. In "(031) 123.4567" with i = 0, m is 3, so s takes 5 and 6, and 6 is
            // where "123" begins.
            for (size_t s = i + m + 2; s <= i + m + 3; ++s) {
                if (s == i + m + 3 && char_at(chars, i + m + 2) != ' ') {
                    break;
                }
                prefixes.push_back({s, *area});
                if (is_separator(char_at(chars, s))) {
                    prefixes.push_back({s + 1, *area});
                }
            }
        }
    }
    for (const auto & [p, area] : prefixes) {
        // At most one size fits, since the character after the group must be a separator.
        for (const size_t k : {3, 4}) {
            const size_t g = p + k;
            const std::optional<std::string> middle = digits_ko(chars, p, k);
            if (!middle || !is_separator(char_at(chars, g))) {
                continue;
            }
            const std::optional<std::string> last = digits_ko(chars, g + 1, 4);
            if (last) {
                graph_utils::add(result, g + 5, "number_part: \"" + area + " " + *middle + " " + *last + "\"", 0);
            }
        }
    }
    return result;
}

Spans tag(Chars chars, size_t start) {
    Spans result;
    const char32_t c = char_at(chars, start);
    if (c == '+') {
        const size_t r = digit_run_end(chars, start + 1);
        // Codes of one to three digits are tried. With no digit after the plus, r is start + 1 and
        // the loop never runs, so the dereference below always has a value.
        for (size_t w = start + 2; w <= std::min(r, start + 4); ++w) {
            const std::string code = *digits_ko(chars, start + 1, w - start - 1);
            const char32_t after = char_at(chars, w);
            for (size_t s = w; s <= w + 1; ++s) {
                if (s == w + 1 && after != '-' && after != ' ') {
                    break;
                }
                const size_t b = skip_space(chars, s);
                // Only an area apart from the code may drop its 0.
                for (size_t e = s; e <= b; ++e) {
                    for (const TaggedSpan & t : number_part(chars, e, e > w)) {
                        graph_utils::add(result, t.end, "country_code: \"" + code + "\" " + t.text, t.weight);
                    }
                }
            }
        }
        return result;
    }
    if ((!is_ascii_digit(c) && c != '(') || (start > 0 && is_ascii_digit(chars[start - 1]))) {
        return result;
    }
    // Three or four groups of four digits parted by hyphens, a tracking or a card number, digit
    // by digit ("1234-5678-9012").
    size_t groups = 0;
    std::string words;
    for (size_t p = start; groups < 4 && digit_run_end(chars, p) == p + 4 && (p == start || chars[p - 1] == '-');
         p += 5) {
        words += (groups++ == 0 ? "" : " ") + *digits_ko(chars, p, 4);
        const size_t end = p + 4;
        // The count already includes this group. A further hyphen and digit postpone the result,
        // so "1234-5678-9012-3456" is read whole, not cut after three groups.
        if (groups >= 3 && !(char_at(chars, end) == '-' && is_ascii_digit(char_at(chars, end + 1)))) {
            graph_utils::add(result, end, "number_part: \"" + words + "\"", 0);
            return result;
        }
        if (char_at(chars, end) != '-') {
            break;
        }
    }
    for (TaggedSpan & t : number_part(chars, start, false)) {
        graph_utils::add(result, t.end, std::move(t.text), t.weight);
    }
    return result;
}

}  // namespace talvex_textnorm::lang::ko::taggers::telephone
