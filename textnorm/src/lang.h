#pragma once

// The registry of the 43 language codes and their grammars.

#include "pipeline.h"

#include <array>
#include <optional>
#include <string_view>

namespace talvex_textnorm::lang {

constexpr size_t LANGUAGE_COUNT = 43;

// In this order; the index of a code is also the index of its memo map.
extern const std::array<std::string_view, LANGUAGE_COUNT> CODES;

// The index of an exact (case-sensitive, two-byte) code of the table.
std::optional<size_t> code_index(std::string_view code);

// The grammar of a code, built on first use and the same object ever after; null for a
// code outside the table or without a grammar.
const pipeline::Grammar * grammar(std::string_view code);

}  // namespace talvex_textnorm::lang
