#pragma once

// Table rows with their keys decoded, for matching keys against the text at a position.

#include "../../../text.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ja::taggers {

struct KeyedRow {
    std::u32string   key;
    std::string_view value;
};

// The rows with a non-empty key, sorted stably by the key's length in characters.
std::vector<KeyedRow> by_key_length(const text::Table & table);

// Whether chars[at..] begins with the row's key.
bool key_matches(std::u32string_view chars, size_t at, const KeyedRow & row);

// The first characters of the non-empty keys of the tables, ascending, without repeats.
std::u32string first_chars(const std::vector<const text::Table *> & tables);

}  // namespace talvex_textnorm::lang::ja::taggers
