#pragma once

// Punjabi cardinal, decimal, ordinal and fraction readings: each reader gives the weight of
// a span and, when asked, writes its tag text, so that the costing and the tag agree.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::pa::numeric {

// A leading sign: the `negative` value ("true", "approx", "pm" or empty) and the rest.
struct Sign {
    std::string_view negative;
    std::string_view rest;
};
Sign split_sign(std::string_view text);

// Each reader gives the span's cost, or nothing; with `tag` it also writes the tag text.
std::optional<int64_t> cardinal_read(std::string_view text, std::string * tag);
std::optional<int64_t> decimal_read(std::string_view text, std::string * tag);
std::optional<int64_t> ordinal_read(std::string_view text, std::string * tag);
std::optional<int64_t> fraction_read(std::string_view text, std::string * tag);

std::optional<std::string> cardinal_tag(std::string_view text);
std::optional<std::string> decimal_tag(std::string_view text);
std::optional<std::string> ordinal_tag(std::string_view text);
std::optional<std::string> fraction_tag(std::string_view text);
std::optional<int64_t>     ordinal_cost(std::string_view text);

// The scale-word rows (suffix, word) whose suffix ends with the last character of `text`.
const std::vector<std::pair<std::string, std::string>> & quantities_ending(std::string_view text);

// Characters that may follow the digits of an ordinal; last characters of scale words.
const std::u32string & ordinal_chars();
const std::u32string & quantity_ends();

// The reader of a tag function: text in, tag text or nothing out.
using Reader = std::optional<int64_t> (*)(std::string_view, std::string *);
std::optional<std::string> tag_of(Reader read, std::string_view text);

}  // namespace talvex_textnorm::lang::pa::numeric
