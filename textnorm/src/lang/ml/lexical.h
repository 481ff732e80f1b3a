#pragma once

// Malayalam telephone readings, the name reading writer, the domain and Roman-context
// tests, and the whitelist and Roman numeral tables.

#include "../../text.h"
#include "number.h"

#include <array>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ml::lexical {

const text::Table & romans();
const text::Table & whitelist();
// Whether a key of `table` begins with each byte: a text with another first byte is no key.
std::array<bool, 256> key_leads(const text::Table & table);
// Whether a whitelist key begins with the first byte of `text` (not empty).
bool listed_lead(std::string_view text);

void telephone(std::string_view text, Readings & readings);
// The digit words of the digits of `text`, every other character dropped.
std::optional<std::string> read_phone(std::string_view text);
// Digit groups separated by single blanks, "-" or ".".
bool grouped(std::string_view text);
bool landline(std::string_view text);
// Appends a `name` reading of `text`, its blanks written as U+00A0.
void name(std::string_view text, int64_t weight, int32_t id, Readings & readings);
// The `name` tag text of `text`.
std::string name_tag(std::string_view text);
bool domain(std::string_view text);
// Whether `word` is a word after or before which a Roman numeral is read.
bool roman_key(std::string_view word);
// A key after a numeral, bare or inflected ("നൂറ്റാണ്ടിൽ").
bool counted_key(std::string_view word);
// Whether every character may stand in a web address.
bool urlchars(std::string_view text);

}  // namespace talvex_textnorm::lang::ml::lexical
