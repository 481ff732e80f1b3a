#pragma once

// Romanian amounts of money: a currency symbol, code or name before or after the amount,
// cents, signs, rates, ranges and the "k"/"M" abbreviations, with number agreement.

#include "cardinal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::ro {

// A written form that ends some entry of a table: the entry's index and the form.
struct WrittenForm {
    size_t index;
    std::string form;
};

// A token split into its digits and one written form of a currency or unit.
struct Simple {
    std::string number;
    size_t index = 0;
    bool symbol_glued = false;  // the form follows the digits and is not all letters
    bool spaced = false;        // a space stands between the number and the form
};

// A currency or unit noun with its agreement form.
struct Noun {
    std::string singular;
    std::string plural;
    uint8_t form = 0;
};

// Written forms by their last character, in table order.
using FormsByLast = std::unordered_map<char32_t, std::vector<WrittenForm>>;
// The rows of the embedded table of nouns `name` (singular, plural, agreement form,
// `extra` columns, then the written forms), comment lines left out; every row's forms go
// into `by_last` under the row's position.
std::vector<std::vector<std::string>> noun_rows(const char * name, size_t extra, FormsByLast & by_last);
Noun noun_of(const std::vector<std::string> & row);
// The forms of `forms` that may end `text` (none for the empty text).
const std::vector<WrittenForm> * forms_ending(const FormsByLast & forms, std::string_view text);
// The first form that ends `text` after all-digit number, as a Simple; `letters` are
// the characters besides ASCII letters that do not make a form a symbol.
std::optional<Simple> split_simple(const FormsByLast & forms, std::string_view text, std::u32string_view letters);

namespace money {

// The number spoken with its noun ("un leu", "două lire", "douăzeci de lei").
std::optional<std::string> counted(std::string_view number, std::string_view singular, std::string_view plural,
                                   uint8_t form);
// The noun of currency `index`.
const Noun & currency(size_t index);

std::vector<Weighted> base(std::string_view text);
std::vector<Weighted> money(std::string_view text);
bool may_match(std::string_view text);
std::optional<Simple> simple(std::string_view text);

}  // namespace money

}  // namespace talvex_textnorm::lang::ro
