/*
 * Pushes an ordinal token for each reading that starts at p. With 第 the number may end after any
 * of its digits, or after comma groups; without it, the digits must run right up to 番目.
 */
#include "ordinal.h"

#include "../../common.h"
#include "cardinal.h"
#include "sink.h"

#include <string>

namespace talvex_textnorm::lang::ja::taggers::ordinal {

template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    using cardinal::char_at;
    if (char_at(chars, p) == U'第' && cardinal::is_ascii_digit(char_at(chars, p + 1))) {
        const auto push = [&](size_t end, std::u32string_view digits) {
            sink.push(end, weight, 0, [&](std::string & out) {
                out += "ordinal { integer: \"第";
                cardinal::spell_into(digits, out);
                out += "\" }";
            });
        };
        const size_t plain_end = cardinal::number_end(chars, p + 1);
        // Each prefix is a candidate of its own: "第12" pushes 第一 and then 第十二, until the sink is
        // done.
        for (size_t end = p + 2; end <= plain_end && !sink.done(); ++end) {
            push(end, chars.substr(p + 1, end - p - 1));
        }
        // Thousands grouped by commas: "第3,500名" 第三千五百名.
        const size_t grouped_end = common::grouped_number_end(chars, p + 1, ',');
        // In "第3,500" the plain number ends after the 3, so the grouped end lies further and 3500
        // is pushed as well.
        if (grouped_end > plain_end && !sink.done()) {
            const std::u32string digits = *common::grouped_digits(chars.substr(p + 1, grouped_end - p - 1), ',');
            if (digits.size() <= cardinal::MAX_DIGITS) {
                push(grouped_end, digits);
            }
        }
        return;
    }
    if (!cardinal::is_ascii_digit(char_at(chars, p))) {
        return;
    }
    // At most one end matches, as 番目 must follow directly: "12番目" fails after the 1 and pushes p +
    // 4 after the 2.
    for (size_t e = p + 1; e <= cardinal::number_end(chars, p); ++e) {
        if (cardinal::starts_with(chars, e, U"番目")) {
            sink.push(e + 2, weight, 0, [&](std::string & out) {
                out += "ordinal { integer: \"";
                cardinal::spell_into(chars.substr(p, e - p), out);
                out += "番目\" }";
            });
        }
    }
}

// The template's body is visible only here, so another sink type needs its own line.
template void run<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void run<Nth>(std::u32string_view, size_t, int64_t, Nth &);

}  // namespace talvex_textnorm::lang::ja::taggers::ordinal
