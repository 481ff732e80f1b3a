#pragma once

// Punjabi money, measure and telephone readings and the currency, scale-word and unit
// indexes they look words up in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::pa::commerce {

using Row = std::pair<std::string, std::string>;

// The rows of a key -> value table indexed by the first and last characters of the keys,
// with the set of every key and its proper prefixes.
class PrefixIndex {
public:
    explicit PrefixIndex(const char * data_name);

    const std::vector<Row> & rows() const { return rows_; }
    bool can_start(std::string_view text) const;
    bool has_prefix(std::string_view text) const { return prefixes_.count(std::string(text)) > 0; }
    // Row numbers, ascending, of the keys that begin (end) with the first (last) character of `text`.
    std::vector<size_t> initial_rows(std::string_view text) const;
    std::vector<size_t> final_rows(std::string_view text) const;
    // Both lists merged, each row once.
    std::vector<size_t> affix_rows(std::string_view text) const;

private:
    std::vector<Row>                                       rows_;
    std::unordered_map<char32_t, std::vector<size_t>>      initial_;
    std::unordered_map<char32_t, std::vector<size_t>>      final_;
    std::unordered_set<std::string>                        prefixes_;
};

const PrefixIndex & currency_index();
const PrefixIndex & quantity_index();
// Unit keys and their proper prefixes; the last characters of the unit keys.
bool is_unit_prefix(std::string_view text);
// The most dashes ("-", "–", "—") that a unit key holds.
size_t unit_key_dashes();
const std::u32string & unit_ends();
const std::u32string & currency_starts();

std::optional<int64_t> money_read(std::string_view text, std::string * tag);
std::optional<int64_t> measure_read(std::string_view text, std::string * tag);
std::optional<int64_t> telephone_read(std::string_view text, std::string * tag);
// Five, six or thirteen digits read one by one, as a train number, a PIN code or a bar code
// after its word (ਐਕਸਪ੍ਰੈਸ 12013, ਪਿੰਨ ਕੋਡ 141001, EAN 8901234567890).
std::optional<int64_t> pin_read(std::string_view text, std::string * tag);

std::optional<std::string> money_tag(std::string_view text);
std::optional<std::string> measure_tag(std::string_view text);
std::optional<std::string> telephone_tag(std::string_view text);
std::optional<int64_t>     money_cost(std::string_view text);
std::optional<int64_t>     measure_cost(std::string_view text);

// Digit groups split at " ", "-" and ".": their digit words when the groups hold
// `min_total` to `max_total` digits, the first at least `min_first`, every later one at least 2.
std::optional<std::string> grouped(std::string_view text, size_t min_total, size_t max_total, size_t min_first);
bool grouped_valid(std::string_view text, size_t min_total, size_t max_total, size_t min_first);

}  // namespace talvex_textnorm::lang::pa::commerce
