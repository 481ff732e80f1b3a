#pragma once

// English number names of digit strings, and the cardinal tagger. Names are lower-case
// words joined by single blanks, without hyphens; "and" comes from a separate rule that
// also adjusts the reading's weight.

#include "../../../lattice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::en::taggers::cardinal {

constexpr size_t MAX_DIGITS = 24;
constexpr int64_t AND_INSERTED = -100;
constexpr int64_t NO_AND = 10;

// Digit values, most significant first.
struct Digits {
    std::array<uint8_t, MAX_DIGITS> d{};
    size_t                          count = 0;
};

// 1 to 24 ASCII digits.
bool digits_of(std::string_view text, Digits & out);
// Up to 15 digits, plain or grouped by commas in threes, no leading zero but in "0".
std::optional<Digits> graph_digits(std::string_view text);
void name_into(std::string & name, const Digits & digits);

// While LAZY is set these four give an empty name with the same acceptance and weight.
std::optional<std::string> graph(std::string_view text);
// 1 to 3 digits, the first not 0.
std::optional<std::string> hundred_component(std::string_view text);
std::optional<std::string> single_digits(std::string_view text);
std::optional<std::pair<std::string, int64_t>> graph_with_and_best(std::string_view text);

struct AndRule {
    bool insert = false;
    std::vector<size_t> positions;  // byte offsets in the name where " and" goes
};
AndRule and_rule(std::string_view name);
// The name with the and-rule applied, and `base` plus its adjustment.
std::pair<std::string, int64_t> with_and_best(std::string name, int64_t base);
// Comma-grouped digits of up to 24 digits: the name and 800000 - 100000 per counted group.
std::optional<std::pair<std::string, int64_t>> number_name_au_weighted(std::string_view text);

// Whole numbers, optionally after a hyphen-minus and grouped by commas.
class Cardinal : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::cardinal
