#pragma once

// Slovak letter words and the abbreviation whitelist.

#include <array>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::sk::whitelist {

// ASCII letters and the 34 letters of the Slovak alphabet beyond them.
bool is_letter(char32_t c);
// A non-empty text of letters only.
bool letters(std::string_view text);
// The byte length of the run of letters that ends the text.
size_t trailing_letters(std::string_view text);

// Written forms and their words, compared whole and in this order.
extern const std::array<std::pair<std::string_view, std::string_view>, 106> ABBREVIATIONS;

}  // namespace talvex_textnorm::lang::sk::whitelist
