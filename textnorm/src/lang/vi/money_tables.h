#pragma once

// The money tables (currencies, minor units, quantity abbreviations, per-unit suffixes)
// with their first-character indexes, built once on first use, and the small tests the
// money scanner runs before its longer paths: the cents rule and the quick test for a
// currency after a number.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::vi::taggers::money {

// A row of a two-column table: the key as written in texts and its Vietnamese words.
struct KeyRow {
    std::u32string key;
    std::string    words;
};

// The rows of an embedded two-column table that have a key and its words.
std::vector<KeyRow> key_rows(const char * name);

// Rows filed under one character of their key, in table order: ASCII characters
// directly, all others through a hash map.
class CharIndex {
public:
    using Bucket = std::vector<const KeyRow *>;

    void           add(char32_t c, const KeyRow * row);
    const Bucket & at(char32_t c) const;
    // The bucket of the character at `position`; empty past the end.
    const Bucket & at(std::u32string_view chars, size_t position) const;

private:
    std::array<Bucket, 128>              ascii_;
    std::unordered_map<char32_t, Bucket> others_;
};

// Whether `key` stands in the text at `position`, a key ending in a letter not followed
// by one: 'đ' is no currency in '5 đi', '/g' no unit in '/gas'.
bool word_at(std::u32string_view chars, size_t position, std::u32string_view key);

// Currencies written after an amount, by first character.
const CharIndex & currency_index();
// The currencies that may also stand before an amount ('$', 'US$', 'VND', 'Rs').
const CharIndex & prefix_currency_index();
// Quantity abbreviations after digits ("tr" for triệu, "k" for nghìn).
const CharIndex & quantity_index();
// The minor unit of the currency written `key` ("xu" for '$'), if it has one.
std::optional<std::string_view> minor_label(std::u32string_view key);

const CharIndex & per_base_index();
const CharIndex & per_prefix_index();
// Keyed by the character after the leading '/'.
const CharIndex & per_non_metric_index();

// The rows of the embedded per-unit tables, for the verbalizer's own check of the words.
const char * const PER_UNIT_BASES_DATA = "vi-money-per-unit-bases.tsv";
const char * const PER_UNIT_PREFIXES_DATA = "vi-money-per-unit-prefixes.tsv";
const char * const PER_UNIT_NON_METRIC_DATA = "vi-money-per-unit-non-metric.tsv";

// A minor-unit amount of one or two digits.
struct Cents {
    size_t length = 0;
    char   digits[2] = {};
};
void append_cents(std::string & out, const Cents & cents);

// Fraction digits as cents: trailing zeros dropped, one significant digit d as d0, two as
// written ('05' as 5); none for no significant digit or more than two.
std::optional<Cents> spell_cents(std::u32string_view digits);

// The cents of fraction digits read one at a time, answered in constant time per digit.
class CentsRun {
public:
    void                 push(char32_t digit);
    std::optional<Cents> cents() const;

private:
    char32_t first_[2] = {};
    size_t   count_ = 0;
    bool     zero_tail_ = true;  // every digit after the second is '0'
};

// False when no currency can follow the number that starts at `start`.
bool may_have_numeric_currency(std::u32string_view chars, size_t start);

}  // namespace talvex_textnorm::lang::vi::taggers::money
