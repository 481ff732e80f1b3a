#pragma once

// Dates with digits (05.12.2020, 2020-12-05), with a month name (5 декабря 2020 года), a
// year with an era (500 г. до н.э.) and a year with a year word (2020 год), also after a
// preposition (с 1 января, в 2020 г.).

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::date {

bool valid_year(std::string_view year, std::optional<std::string_view> word);
std::optional<std::string> render_year(std::string_view year, std::optional<std::string_view> word);

// The bytes of a preposition and its blank that open `text` ("с ", "в "), or 0: a date
// after it is read with it, in the case it governs.
size_t preposition_lead(std::string_view text);

// Whether `word` is a month name in the genitive ("марта").
bool month_genitive(std::u32string_view word);

// A month of 1 to 12 and a year of four digits: «03/2019» март две тысячи девятнадцатого года.
std::string month_and_year(unsigned month, std::string_view year);

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);
// The same with a day that stands alone in the genitive: after a verb, "приеду 14.06" is
// "приеду четырнадцатого июня".
void materialize_genitive(std::string_view text, lattice::Candidate & candidate);
// The same after "по сравнению": "с 2023 г." is "с две тысячи двадцать третьим годом".
void materialize_compared(std::string_view text, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::ru::date
