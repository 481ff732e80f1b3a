#pragma once

// Turkish decimal numbers (3,14, -0.5, 1.234,5) and decimals before a quantity word
// (2,5 milyon); the decimal reader of money, measures and the whitelist.

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::decimal {

// The readings of a bare decimal text, in order.
std::vector<std::string> bare(std::string_view text);
size_t bare_count(std::string_view text);
// The readings with a quantity word first, then those of bare(text).
std::vector<std::string> readings(std::string_view text);
size_t count(std::string_view text);
// readings(text) where a number stands on its own (a span, an amount, a measure): none for
// grouped thousands ("1.200"), which read as the cardinal of their value.
std::vector<std::string> number_readings(std::string_view text);
size_t number_count(std::string_view text);
// number_readings(text), then the readings of a range of two decimals ("1,2–3,4").
std::vector<std::string> span_readings(std::string_view text);
size_t span_count(std::string_view text);

// The quantity words read after a number.
bool is_quantity_word(std::string_view word);

}  // namespace talvex_textnorm::lang::tr::decimal
