#pragma once

// The Japanese unit tagger: a unit symbol right after a number ("3km", "500 mg", "38.5℃"),
// read as its word.

#include "../../../text.h"

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::unit {

const text::Table & UNITS();

// Whether a unit symbol stands at p that no ASCII letter or digit goes on ("cm", "min", "℃").
bool symbol_at(std::u32string_view chars, size_t p);

// Every unit symbol the text at p, or after one space at p, begins with, shortest first, as
// a `name` token, when a digit stands just before p, no ASCII letter or digit goes on a
// symbol that ends in a letter ("5W1H", "4th" are no units) and no サイズ follows (a
// clothing size "3Lサイズ").
template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink);

// A currency symbol before an amount, whole, grouped or with a decimal point ("¥12,000",
// "$9.99"): the amount and the currency's word after it (一万二千円, 九点九九ドル).
template <class S> void currency(std::u32string_view chars, size_t p, int64_t weight, S & sink);

// A temperature in degrees Fahrenheit, said with 華氏 before it ("72 °F" 華氏七十二度).
template <class S>
void fahrenheit(std::u32string_view chars, size_t p, int64_t weight, S & sink);

// A basement floor, "B" and one or two digits before "F" ("B1F" 地下一階).
template <class S>
void basement(std::u32string_view chars, size_t p, int64_t weight, S & sink);

// A rating in stars, the filled ones first, counted with the native numbers ("★★★★☆" 星四つ).
template <class S> void stars(std::u32string_view chars, size_t p, int64_t weight, S & sink);

// A pace, minutes and seconds per kilometre ("5:20/km"), read as runners say it (キロ五分二十秒).
template <class S> void pace(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A speed in kilometres an hour ("120km/h"), read as it is said (時速百二十キロ).
template <class S>
void speed(std::u32string_view chars, size_t p, int64_t weight, S & sink);

}  // namespace talvex_textnorm::lang::ja::taggers::unit
