#pragma once

// Kannada plain numbers: cardinals, decimals (also a number with a quantity word such as
// "ಲಕ್ಷ"), fractions, ordinals, en-dash ranges and numbers behind "©" or "§".

#include "graph_utils.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::kn::numeric {

// The quantity words, as (key, word) in table order.
const std::vector<std::pair<std::string, std::string>> & quantities();

// Takes one leading "-" or "−" off `text`; whether there was one.
bool take_sign(std::string_view & text);

// `negative: "true" integer: "…"` and the extra weight of its reading.
std::optional<std::pair<std::string, int64_t>> cardinal_tag(std::string_view text);
// The fields of a decimal token: integer_part, then fractional_part and/or quantity.
std::optional<std::string> decimal_tag(std::string_view text);

// The words of a number with a quantity word ("2.5 ಕೋಟಿ": the number, then the word).
std::optional<std::string> quantity_words(std::string_view text);

// The text of a decimal reading whose tag is written by `decimal_token` for the chosen path
// only, as a span offers one at each of its ends.
constexpr std::string_view DEFERRED_DECIMAL = "\x01" "decimal";

// The token of the decimal reading of `text`.
std::string decimal_token(std::string_view text);

// Appends the fraction readings of the whole of `text` ("3/4", "1/250").
void fraction_readings(std::string_view text, Analyses & out);

// Appends the readings of the whole of `text`; unless `written`, a decimal reading's text is
// `DEFERRED_DECIMAL`.
void analyze(std::string_view text, Analyses & out, bool written = true);

}  // namespace talvex_textnorm::lang::kn::numeric
