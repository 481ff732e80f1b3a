/*
 * Recognises short clock times and measures by their shape and returns their parsed parts instead
 * of a finished text, with nothing when the shape does not fit.
 */
#include "quick.h"

#include "cardinal.h"
#include "measure.h"

#include "../common.h"

namespace talvex_textnorm::lang::nl::quick {

std::optional<Clock> clock(std::string_view text) {
    const size_t colon = text.find(':');
    // This also rejects a text without a colon, since npos is neither 1 nor 2. Minutes below ten
    // are refused later on, so 9:05 and 9:00 give nothing here.
    if (colon != 1 && colon != 2) {
        return std::nullopt;
    }
    const std::string_view hours = text.substr(0, colon);
    const std::string_view minutes = text.substr(colon + 1);
    // Minutes take two digits: 2:1 is a score.
    if (!common::only_ascii_digits(hours) || digits_value(hours) > 23 || minutes.size() != 2 ||
        !common::only_ascii_digits(minutes) || minutes[0] == '0') {
        return std::nullopt;
    }
    return Clock{static_cast<unsigned>(digits_value(hours)), static_cast<unsigned>(digits_value(minutes))};
}

size_t small_number(std::string_view text) {
    size_t n = 0;
    // Counts up to a fourth digit only to detect it: "1500 m" stops at 4 and returns 0 instead of
    // passing as 150.
    while (n < text.size() && n < 4 && text[n] >= '0' && text[n] <= '9') {
        ++n;
    }
    if (n == 0 || n == 4 || (n > 1 && text[0] == '0')) {
        return 0;
    }
    return n;
}

std::optional<Measure> measure(std::string_view text) {
    const size_t n = small_number(text);
    if (n == 0) {
        return std::nullopt;
    }
    std::string_view unit = text.substr(n);
    if (!unit.empty() && unit[0] == ' ') {
        unit.remove_prefix(1);
    }
    const std::optional<std::string_view> words = measure::unit_words(unit);
    if (!words) {
        return std::nullopt;
    }
    const uint64_t v = digits_value(text.substr(0, n));
    // Percent and per mille start at 0.98, other units at 1.0, and the weight of the number is
    // added.
    const double d = unit == "%" || unit == "\xE2\x80\xB0" ? 0.98 : 1.0;
    return Measure{static_cast<unsigned>(v), v == 1 ? measure::singular(*words) : *words, cardinal::weights::small(v) + d};
}

}  // namespace talvex_textnorm::lang::nl::quick
