#pragma once

// The Bengali measure tagger: a number, a decimal or a range followed by a unit symbol,
// and dimensions of two numbers joined by x or *.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::bn::measure {

using Units = std::vector<std::pair<std::string, std::string>>;

struct Tables {
    Units units;  // longest key first
    std::unordered_map<char32_t, Units> by_last;
    std::unordered_map<char32_t, Units> by_first;
    // No key is empty or begins with a character that may stand inside a number, so a
    // number ends where a unit key begins.
    bool lexical_bound_safe = false;
};

const Tables & tables();

struct Sign {
    std::optional<std::string_view> sign;  // "true", "approx", "pm", "at_least", "at_most", "plus", "less_than"
                                           // or "more_than"
    std::string_view                rest;
};

// A leading minus ("true"), tilde or ≈ ("approx"), plus-minus ("pm"), ≥ ("at_least") or ≤
// ("at_most"); blanks after all but the minus are skipped.
Sign parse_sign(std::string_view text);
// Whether K, the unit `key` that ends `text`, stands written onto its number: so a screen's
// resolution is written (4K), and kelvin with a blank (300 K).
bool resolution(std::string_view text, std::string_view key);
// The sign value of a mark other than the minus ("approx" for "~"), or nothing.
std::string_view sign_word(char32_t mark);
// The words of one end of a range: a number, or a number with a decimal fraction.
std::optional<std::string> parse_range_num(std::string_view text);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::bn::measure
