#pragma once

// Spanish number-word rules shared by taggers and verbalizers: the small word and Roman
// numeral tables, gender agreement and apocope of cardinal words, and the Roman reader.

#include "../../text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::es::graph_utils {

const text::Table & NUM_ZERO();
const text::Table & NUM_DIGIT();
const text::Table & NUM_TEEN();
const text::Table & NUM_TWENTIES();
const text::Table & NUM_TIES();
const text::Table & NUM_HUNDREDS();
const text::Table & ROMAN_DIGIT();
const text::Table & ROMAN_TIES();
const text::Table & ROMAN_HUNDREDS();
const text::Table & ROMAN_THOUSANDS();

// The key of the first row (in text order) whose value is `value`, or nothing.
std::optional<std::string_view> key_of(const text::Table & table, std::string_view value);
// Whether `name` is a key or a value of `table`.
bool in_table(const text::Table & table, std::string_view name);

inline bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

using Rests = std::vector<std::string_view>;
using Predicate = std::function<bool(std::string_view)>;

// The rests after one number word from one to ninety-nine at the start of `s`.
void one_to_one_hundred(std::string_view s, Rests & out);
// `rests`, then the rests after a space and a number from one to ninety-nine.
Rests opt_space_then(Rests rests);
// What may follow a hundreds word that agrees with a feminine noun before "mil".
bool before_mil(std::string_view s);
// What may follow a hundreds word at the end of a value.
bool before_double(std::string_view s);
// The byte length and feminine form of the hundreds word that begins `s`, when `p` holds
// on what follows it.
std::optional<std::pair<size_t, std::string>> hundreds_rule(std::string_view s, const Predicate & p);

std::string shift_number_gender(std::string_view s);
std::string shift_cardinal_gender(std::string_view s);
std::string strip_cardinal_apocope(std::string_view s);
// Whether number words end in a million or a billion, which takes "de" before a noun: "un
// millón de euros", "tres millones de habitantes".
bool ends_in_scale(std::string_view words);
// Whether the word after `end` (past spaces) looks like a feminine noun: "taza",
// "personas", "canción", "ciudades", "vez"; not "día" nor "problema".
bool feminine_noun_after(std::u32string_view chars, size_t end);

// A Roman numeral's value as a digit string, with 10000 per skipped place.
struct RomanReading {
    std::string digits;
    int64_t     cost = 0;
};
std::vector<RomanReading> roman_to_int(std::string_view letters);

}  // namespace talvex_textnorm::lang::es::graph_utils
