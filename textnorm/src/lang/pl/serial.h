#pragma once

// Polish readings of serial codes: letters as written, digit runs as numbers, a dot
// between digits as "kropka", and the ways a code can be cut into segments.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::pl::serial {

// Whether a segment has a reading: one to three alternating runs of letters and numbers.
bool segment_accepts(std::string_view text);
// The reading of one segment.
std::optional<std::string> segment(std::string_view text);

// The most ways to cut one code that are read: their number doubles with every separator.
constexpr size_t MAX_CUTS = 64;

namespace recognize {
// Hands the cost of every way to cut `text` into accepted segments to `sink`, while
// `left` ways remain (each way takes one).
void walk(std::string_view text, double penalty, const std::function<void(double)> & sink, size_t & left);
}  // namespace recognize

namespace serial {
// Appends the reading of every way to cut `text`, in the order of recognize::walk, while
// `left` ways remain.
void walk(std::string_view text, std::vector<std::string> & prefix, std::vector<std::string> & out, size_t & left);
}  // namespace serial

// The special words with fixed readings and time zones ("UTC+2"); nothing for any other text.
std::optional<std::string> special(std::string_view text);

}  // namespace talvex_textnorm::lang::pl::serial
