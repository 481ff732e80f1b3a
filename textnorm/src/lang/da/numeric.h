#pragma once

// Danish numbers read from text: grouped integers, digit strings, every reading of a
// number span, ordinals and decimal fractions with their alternatives.

#include "graph_utils.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::da::numeric {

// The cardinal words of a plain integer or one grouped by "." or blanks.
std::optional<std::string> number(std::string_view text, bool common_gender);
// The length of the longest start of `text` made of the characters a number is written
// with (digits, full stops, blanks): `number`, and every year, reads only text within it.
size_t number_span(std::string_view text);
// Each ASCII digit as its neuter word, joined by blanks (empty text: empty words).
std::optional<std::string> digits(std::string_view text);
// Every reading of a number span, in a fixed order, with its extra cost.
std::vector<Scored> cardinal(std::string_view text);

// The ordinal words of 1 to 999999.
std::optional<std::string> ordinal(std::string_view text);
// One decimal reading: cost 0 after a comma, 0.5 after a point.
std::optional<Scored> decimal(std::string_view text);
// The fraction read digit by digit and, when short, as a number; no two equal words.
std::vector<Scored> decimal_alternatives(std::string_view text);
// How many decimal readings a comma decimal has (2 or 3), without building words.
std::optional<size_t> simple_decimal_count(std::string_view text);

// A number in e-notation: 6,02e23 is seks komma nul to gange ti i treogtyvende, 1e-3 en gange
// ti i minus tredje.
std::optional<std::string> scientific(std::string_view text);

// The leading sign of a number ("minus ", "cirka ", "plus-minus "): its words, and `text`
// left after it; nothing and `text` unchanged when there is none.
std::optional<std::string_view> strip_sign(std::string_view & text);
// `text` without its trailing or leading spaces.
std::string_view trim_end(std::string_view text);
std::string_view trim_start(std::string_view text);
// `text` without one space at its end or its start.
std::string_view drop_end_space(std::string_view text);
std::string_view drop_start_space(std::string_view text);
// An optional "+" and one or more ASCII digits below `limit`; nothing otherwise.
std::optional<uint64_t> unsigned_value(std::string_view text, uint64_t limit);

}  // namespace talvex_textnorm::lang::da::numeric
