#pragma once

// Finnish electronic forms (domain words, version numbers, web and e-mail addresses read
// character by character) and the whitelist (abbreviations, signs before a number,
// approximate quantities, cent amounts).

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::fi {

std::optional<std::string> electronic(std::string_view text);
std::optional<std::string> whitelist(std::string_view text);
// The words of an abbreviation or sign of the word table.
std::optional<std::string_view> whitelist_word(std::string_view word);
// Whether a phrase of the whitelist begins with the word and a blank: sis. of sis. alv.
bool begins_whitelist_phrase(std::string_view word);

}  // namespace talvex_textnorm::lang::fi
