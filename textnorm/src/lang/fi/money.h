#pragma once

// Finnish money and measures: the currency and unit tables with their character indexes,
// the readings of amounts of money and the parser of a number followed by a unit.

#include "number.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::fi {

struct Currency {
    std::string key;
    std::string singular;
    std::string partitive;
    std::string cent_singular;
    std::string cent_partitive;
};

struct Unit {
    std::string abbreviation;
    std::string singular;
    std::string partitive;
};

const std::vector<Currency> & currencies();
const std::vector<Unit> &     units();

// Ascending rows of a table by a character of their keys.
using CharRows = std::unordered_map<char32_t, std::vector<size_t>>;

struct CurrencyEdges {
    CharRows by_first;
    CharRows by_last;
};

// Whether some currency key begins with `c`.
bool currency_initial(char32_t c);
const CurrencyEdges & currency_edge_indexes();
// Unit rows by the last character of their abbreviation.
const CharRows & unit_final_index();

// The rows a map lists for `c` (none when it lists nothing).
const std::vector<size_t> & rows_of(const CharRows & rows, char32_t c);

// Every reading of an amount of money; `wrapped` also tries the parenthesized and
// per-unit forms.
std::vector<Spoken> money_variants(std::string_view text, bool wrapped);

// The partitive names of currencies that may follow an amount in words, with their keys.
struct CurrencyName {
    std::string_view name;
    std::string_view key;
};
inline constexpr std::array<CurrencyName, 2> CURRENCY_NAMES = {{{"euroa", "€"}, {"dollaria", "$"}}};

// An amount with two decimals before a currency name reads its cents: 12,50 euroa is
// kaksitoista euroa viisikymmentä senttiä.
std::vector<Spoken> named_amount(std::string_view text);

// A price tag's whole amount with ",-" and no currency is in euros: 19,- is yhdeksäntoista
// euroa.
std::vector<Spoken> price_tag(std::string_view text);

struct Measure {
    std::string_view sign;    // "miinus " or empty
    std::string_view number;  // the digits of the input
    size_t           unit = 0;
};

// A number followed by a unit abbreviation, with at most one blank between.
std::optional<Measure> simple_measure(std::string_view text);
// Whether a unit may stand after its amount so, with a blank or glued to it: glued to its
// digits s is a decade's (1990s), so seconds take a blank.
bool unit_fits(std::string_view abbreviation, bool blank);

// The text with each euro sign between two numbers glued to the amount before it ("1 500 € 30
// päivän kuluessa" as "1 500€ 30 päivän kuluessa"), so that it stays that amount's: a digit, a
// blank, "€", a blank and a digit. Nothing when the text holds none.
std::optional<std::u32string> euro_signs_glued(std::u32string_view chars);

}  // namespace talvex_textnorm::lang::fi
