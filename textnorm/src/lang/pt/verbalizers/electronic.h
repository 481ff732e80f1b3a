#pragma once

// The Portuguese words of electronic addresses: protocols spelled character by character,
// user names and domains cut into known words and spelled characters.

#include "../../../text.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::pt::verbalizers::electronic {

// Domain endings («.com» «ponto com»), services and company names read as words.
const text::Table & domain();
const text::Table & server();
const text::Table & spoken();

using Spelling = std::vector<std::pair<char32_t, std::string>>;  // sorted by character

// Appends (character, words) for each row whose key is one character not yet in `out`.
void single_char_rows(const text::Table & rows, Spelling & out);

// Each character spelled (symbols by name), separated by spaces, appended to `out`.
void protocol(std::string_view text, std::string & out);
// The cheapest cut of `text` into words of `tables` and spelled characters, appended to `out`.
void segment(std::string_view text, const std::vector<const text::Table *> & tables, std::string & out);

}  // namespace talvex_textnorm::lang::pt::verbalizers::electronic
