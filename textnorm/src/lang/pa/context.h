#pragma once

// Punjabi readings that depend on the written context: whitelisted abbreviations and
// number markers, Roman numerals beside a context word or with an ordinal ending, serial
// codes, and electronic addresses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace talvex_textnorm::lang::pa::context {

// Each reader gives the span's cost, or nothing; with `tag` it also writes the tag text.
std::optional<int64_t> whitelist_read(std::string_view text, std::string * tag);
std::optional<int64_t> roman_read(std::string_view text, std::string * tag);
std::optional<int64_t> serial_read(std::string_view text, std::string * tag);
std::optional<int64_t> electronic_cost(std::string_view text, std::string * tag);

std::optional<std::string> whitelist_tag(std::string_view text);
std::optional<std::string> roman_tag(std::string_view text);
std::optional<std::string> serial_tag(std::string_view text);
std::optional<std::string> electronic_tag(std::string_view text);

enum class Electronic { EMAIL, URL, PATH, DOMAIN, FORMULA };
struct ElectronicReading {
    Electronic       kind;
    std::string_view first;   // user name, protocol key, or the whole span
    std::string_view second;  // domain or the rest after the protocol
    int64_t          weight;
};
std::optional<ElectronicReading> electronic_read(std::string_view text);

// The first characters of the whitelist keys; the proper prefixes of the keys.
const std::u32string & whitelist_starts();
bool is_abbreviation_prefix(std::string_view text);
// Whether `text` may still grow into a whitelist reading.
bool whitelist_viable(std::string_view text);
// Whether `text` may still grow into a context word and a numeral after it.
bool roman_viable(std::string_view text);

// Whether a domain ending or file extension is all digits, so that a host of digit labels
// may read as a domain.
bool digit_ending();

// The words of a digit run inside a code; its weight.
std::optional<std::string> code_number(std::string_view run);
std::optional<int64_t> code_weight(std::string_view run);
// The name of an ASCII letter.
std::optional<std::string_view> letter(char32_t c);

}  // namespace talvex_textnorm::lang::pa::context
