#pragma once

// The Georgian word lists, built once into hash maps, and the two tests the top
// classifier makes on a span: the first word of a multi-word abbreviation and a plain
// clock time.

#include "../common.h"

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::ka {

enum class Table {
    WHITELIST,
    GEORGIAN_UNITS,
    LATIN_UNITS,
    PERIODS,
    MINOR_CURRENCIES,
    MONTH_NUMBERS,
    MONTH_NAMES,
    HOURS,
    MINUTES,
    SYMBOLS,
    SMALL_NUMBERS,
};

// The value under `key` (exact bytes) in `table`.
std::optional<std::string_view> lookup(Table table, std::string_view key);

// Whether some key of `table` begins with the byte `lead`.
bool key_lead(Table table, char lead);

// Whether `word` begins a whitelist key of several words.
bool whitelist_first(std::string_view word);

// H:MM or HH:MM with hours 0 to 23 and minutes 0 to 59, or 24:00.
bool simple_clock(std::string_view text);

// Calls `row(key, value)` for the rows of an embedded table text, in order; comment lines
// and lines without a tab are passed over.
template <class Row>
void for_each_row(std::string_view source, Row && row) {
    common::for_each_line(source, [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (!line.empty() && line[0] != '#' && tab != std::string_view::npos) {
            row(line.substr(0, tab), line.substr(tab + 1));
        }
    });
}

}  // namespace talvex_textnorm::lang::ka
