/*
 * Checks a day or month field and says a day in Romanian; day() relies on small() for the range,
 * so it only has to word values from 1 to 31.
 */
#include "date.h"

#include "../common.h"
#include "graph_utils.h"

namespace talvex_textnorm::lang::ro::date {

std::optional<uint8_t> small(std::string_view text, uint8_t max) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    // Refuses "0" and "00"; two digits reach 99 at most, which fits uint8_t.
    if (value < 1 || value > max) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

std::optional<std::string> day(std::string_view text) {
    const std::optional<uint8_t> d = small(text, 31);
    if (!d) {
        return std::nullopt;
    }
    if (*d == 1) {
        return std::string("întâi");
    }
    return graph_utils::number_value(*d, graph_utils::MASCULINE);
}

}  // namespace talvex_textnorm::lang::ro::date
