#pragma once

// Roman numerals made numerals by a context word: a key word before them (Chapter IV),
// after them (II جنگ عظیم), or an Urdu ordinal ending (XIIویں, IVواں) with an optional
// Urdu key word after it, or a monarch's name before it (لوئی XIV). A bare numeral is
// never read.

#include "rows.h"
#include "sink.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::ur::taggers::roman {

// The key rows whose key begins with a character.
const std::unordered_map<char32_t, std::vector<TableRow>> & KEYS_BY_FIRST();

// The names whose numeral after them is a regnal one.
const std::vector<std::string_view> & regnal_names();

// The Urdu cardinal word of the numeral of 1 to 100, or none.
std::optional<std::string> spoken(std::string_view numeral);

void classify(std::string_view text, size_t end, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::roman
