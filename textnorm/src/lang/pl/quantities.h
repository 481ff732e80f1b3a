#pragma once

// The vocabulary of Polish money and measures: currencies with the forms of their major
// and minor units, measurement units with the forms of their names, the character indexes
// the money and measure scans consult, and the readings of a money amount.

#include "numeric.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::pl::quantities {

// Fields: key, then the one, few and many forms (and for currencies the minor unit's).
using Row = std::vector<std::string>;

const std::vector<Row> & currencies();
const std::vector<Row> & units();
// The accusative singular of a unit written `symbol` («na km²» na kilometr kwadratowy, «za kWh» za
// kilowatogodzinę); a name of more than one word in -a has none here.
std::optional<std::string> unit_accusative(std::string_view symbol);
// The bytes of the longest key of `rows`.
size_t longest_key(const std::vector<Row> & rows);

// Row indices listed under a character, ascending.
class CharRows {
public:
    void                          insert(char32_t c, size_t row);
    const std::vector<size_t> &   rows(char32_t c) const;

private:
    std::array<std::vector<size_t>, 128>                ascii_;
    std::unordered_map<char32_t, std::vector<size_t>>   other_;
};

// Whether some currency key begins with `c`.
bool currency_start(char32_t c);
// The currency rows whose key begins with `c`, in table order.
const std::vector<size_t> & currencies_starting_with(char32_t c);
// The currency rows whose key ends with `c`, in table order.
const std::vector<size_t> & currencies_ending_with(char32_t c);
// Every currency row whose key begins with the first or ends with the last character of
// `text`, each once, in table order.
std::vector<size_t> currency_rows(std::string_view text);
// The unit rows whose key ends with `c`, in table order; none for no character.
const std::vector<size_t> & unit_rows(std::optional<char32_t> c);
// Whether `text` is a prefix, from one of its letters on, of a unit key.
bool unit_prefix(std::string_view text);

// The words of a whole count of the currency `row`, euro being neuter: "1 €" jedno euro.
std::optional<std::string> major_count(std::string_view number, const Row & row);

// A count of the currency `row` (of its minor unit with `minor`) in the genitive with its
// noun: "pięciu złotych"; one takes the genitive singular of columns 7 and 8, "jednego złotego".
std::optional<std::string> genitive_amount(std::string_view number, const Row & row, bool minor);

// A plain integer of 1 to 12 digits or one grouped by '.', ' ' or U+00A0.
bool integer(std::string_view text);

// The bytes of the longest scale word after an amount (" mln.").
constexpr size_t MAX_SCALE_BYTES = 5;
// An amount holds no more bytes besides its digits than a scale word after a decimal.
constexpr size_t MAX_AMOUNT_NON_DIGITS = MAX_SCALE_BYTES + numeric::MAX_DECIMAL_NON_DIGITS;

enum CountForm { ONE = 1, FEW = 2, MANY = 3 };
// The noun form a number written as `digits` takes.
CountForm count_form(std::string_view digits);

// The bytes of a scale word and the blank after it that start `letters` ("tys. km"), npos
// while `letters` may still grow into one, 0 where they start none.
size_t scale_before_unit(std::string_view letters);

// The readings of a number with a scale word after it ("15 tys.", "2,5 mln"): the number
// and the scale word's form after it, for a noun in its form of many to follow. With
// `genitive` a decimal takes it ("do 3,2 mld" do trzech przecinek dwóch miliarda).
Readings scaled(std::string_view text, bool genitive = false);

// Every reading of the number part `text` of an amount in the currency `row`, `genitive` as
// for scaled.
Readings amounts(std::string_view text, const Row & row, bool genitive = false);

}  // namespace talvex_textnorm::lang::pl::quantities
