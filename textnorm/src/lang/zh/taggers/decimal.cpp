/*
 * Scans a signed decimal once and offers the sink one candidate per length of its fraction, each
 * with and without a magnitude word. The scan stores only positions in a Dec, and Dec::write turns
 * them into tag fields when a candidate's text is needed.
 */
#include "decimal.h"

#include "cardinal.h"
#include "mod.h"

#include "../../common.h"

#include <optional>

namespace talvex_textnorm::lang::zh::taggers::decimal {

void Dec::write(Chars chars, std::string & out) const {
    // A run of minus characters gives one negative field each, so "--1.5" gets two; 负 or 負 gives
    // one.
    const size_t signs = sign == Sign::None ? 0 : sign == Sign::Fu ? 1 : minus_count;
    for (size_t i = 0; i < signs; ++i) {
        field(out, "negative", "负");
        out.push_back(' ');
    }
    out.append("integer_part: \"");
    const Chars integer = chars.substr(integer_start, dot - integer_start);
    // just_cardinal takes digits only, so the commas of "1,234" are removed first.
    const std::optional<std::u32string> grouped = common::grouped_digits(integer, ',');
    cardinal::just_cardinal(grouped ? Chars(*grouped) : integer, out);
    out.append("\" fractional_part: \"");
    digit_names(chars.substr(dot + 1, fraction_end - dot - 1), out);
    out.push_back('"');
    if (!quantity.empty()) {
        out.push_back(' ');
        field(out, "quantity", quantity);
    }
}

void spans(Chars chars, size_t p, Sink & sink) {
    Dec dec;
    size_t s = p;
    if (chars[p] == U'负' || chars[p] == U'負') {
        dec.sign = Dec::Sign::Fu;
        s = p + 1;
    } else if (is_minus(chars[p])) {
        while (s < chars.size() && is_minus(chars[s])) {
            ++s;
        }
        dec.sign = Dec::Sign::Minus;
        dec.minus_count = s - p;
    } else if (!is_ascii_digit(chars[p])) {
        return;
    }
    // The integer part may be grouped thousands ("1,234.56").
    const size_t grouped = cardinal::grouped_end(chars, s);
    const size_t t = grouped > s ? grouped : digit_run_end(chars, s);
    if (t >= chars.size() || chars[t] != U'.' || (grouped == s && !is_integer_part(chars.substr(s, t - s)))) {
        return;
    }
    const size_t f = digit_run_end(chars, t + 1);
    dec.integer_start = s;
    dec.dot = t;
    // Starting at t + 2 demands at least one fraction digit: "3." offers nothing, while "3.14" (t
    // = 1, f = 4) offers "3.1" and "3.14".
    for (size_t j = t + 2; j <= f; ++j) {
        dec.fraction_end = j;
        // The text callback reads the shared dec, so quantity and end must be set before the
        // offer.
        auto offer = [&](std::u32string_view quantity, size_t end) {
            dec.quantity = quantity;
            dec.end = end;
            sink.offer(end, 0, [&](std::string & text) {
                text.append("decimal { ");
                dec.write(chars, text);
                text.append(" }");
            });
        };
        magnitudes(chars, j, MAGNITUDES, offer);
        offer(std::u32string_view(), j);
    }
}

}  // namespace talvex_textnorm::lang::zh::taggers::decimal
