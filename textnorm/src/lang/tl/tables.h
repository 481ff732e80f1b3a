#pragma once

// The Tagalog lookup tables, read from the embedded data files once on first use and
// immutable afterwards.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::tl::taggers {

// 64-bit FNV-1a over the bytes and one final 0xff byte.
struct TableHasher {
    size_t operator()(std::string_view s) const;
};

using Index = std::unordered_map<std::string, std::string, TableHasher>;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Looks `key` up; nullptr when absent.
const std::string * find(const Index & index, std::string_view key);
// The length in bytes of the longest key of `index`.
size_t longest_key(const Index & index);

const Index & DENOM_INDEX();
const Index & ZONES_INDEX();
const Index & MEASURES_INDEX();
const Index & CURRENCY_INDEX();
const Index & MONTH_NUM_INDEX();
const Index & MONTH_ABBR_INDEX();
const Index & MONTHS_INDEX();
const Index & WHITELIST_INDEX();
// The currency rows in table order (the money reader tries them in turn).
const Rows & CURRENCY_ROWS();
const Rows & QUANTITY_ROWS();
const Rows & MONEY_QUANTITY_ROWS();
// Every character prefix of a time marker or a zone code.
const std::unordered_set<std::string, TableHasher> & TIME_CONTINUATIONS();
const std::unordered_set<std::string, TableHasher> & WHITELIST_PREFIXES();
// The domain endings and their spoken forms, longest first.
const Rows & DOMAIN_ENDINGS();
const std::vector<std::string> & REGNAL_NAMES();

// The unit symbols read only after a blank when glued to nothing ("5 A", not "2A").
bool spaced_unit_only(std::string_view unit);
bool is_quantity_end(char32_t c);
bool is_measure_end(char32_t c);
bool is_whitelist_start(char32_t c);
bool is_number_letter(char32_t c);
// The byte lengths of the unit symbols that end with `c`, in table order, without repeats.
const std::vector<size_t> & unit_suffix_lengths(char32_t c);

}  // namespace talvex_textnorm::lang::tl::taggers
