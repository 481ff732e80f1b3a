#pragma once

// The Malay word tables: the embedded tab-separated texts (key, tab, value; a line without
// a tab is ignored, the first row of a key wins), the one lookup over eight of them, and
// the set of words after which a scanned span runs on past a blank.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ms {

enum class Table : unsigned char {
    MONTHS_BY_NUMBER,
    MONTHS,
    MONTH_ABBREVIATIONS,
    ZONES,
    WHITELIST,
    UNITS,
    TIME_UNITS,
    SYMBOLS,
};

struct Row {
    std::string_view key;
    std::string_view value;
};

// The bytes of an embedded data file; a missing one is an internal failure.
std::string_view data(const char * name);
// The rows of a table text in text order, duplicates and empty keys included.
std::vector<Row> rows(std::string_view text);

// The rows with a key filed under the last byte of the key, each list in table order.
using ByLastByte = std::array<std::vector<Row>, 256>;
ByLastByte by_last_byte(std::string_view text);

// The value of `key` in `table` (a view into the table text).
std::optional<std::string_view> lookup(Table table, std::string_view key);

namespace can_span_space {

// The longest member of the start words, in bytes.
size_t max_length();
// Whether `word` (ASCII letters, any case) is a table key's word or a context word.
bool starts(std::string_view word);

}  // namespace can_span_space

}  // namespace talvex_textnorm::lang::ms
