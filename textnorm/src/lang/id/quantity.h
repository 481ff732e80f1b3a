#pragma once

// Indonesian quantities: money (currencies, amounts, per-unit suffixes, ranges) and
// measures (units, per-unit denominators and the splits of a measure text).

#include "../../lattice.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::id::quantity {

struct Currency {
    std::string key;
    std::string name;
    bool        rupiah = false;
    bool        alphabetic = false;
};

struct CurrencyIndex {
    std::vector<Currency>                     entries;
    std::array<std::vector<uint16_t>, 256>    starts;  // by the key's first byte
    std::array<std::vector<uint16_t>, 256>    ends;    // by the key's last byte
};
const CurrencyIndex & CURRENCIES();

// Keys read backwards: every key that ends at a position is found in one walk.
class SuffixIndex {
public:
    struct Entry {
        std::string key;
        std::string value;
    };
    explicit SuffixIndex(const std::vector<Entry> & rows);
    // Calls `found(entry, start)` for every key that ends at byte `end` of `text`,
    // shortest first.
    void lookup(std::string_view text, size_t end, const std::function<void(size_t, size_t)> & found) const;
    const Entry & entry(size_t i) const { return entries_[i]; }

private:
    struct UnitNode {
        bool                    terminal = false;
        uint32_t                entry = 0;
        std::array<int32_t, 256> children;
        UnitNode() { children.fill(-1); }
    };
    std::vector<UnitNode> nodes_;
    std::vector<Entry>    entries_;
};

const SuffixIndex & UNITS();

// Whether a money expression may begin here: an optional sign, then a digit or a
// currency key directly (or after one blank) before a digit.
bool money_start(std::string_view text);
bool money_start_at(std::u32string_view chars, size_t i);

struct MoneyParts {
    std::string_view                body;
    std::optional<std::string_view> sign;
    std::optional<std::string_view> per_unit;
};
MoneyParts money_parts(std::string_view text);

// Blanks as no-break spaces; empty while recognizing.
std::string nbsp(std::string_view text);

// One reading of an amount: its fields, its extra cost, and whether it holds cents only.
struct AmountReading {
    std::string fields;
    double      extra = 0;
    bool        cents_only = false;
};
std::vector<AmountReading> amount(std::string_view text, bool rupiah);
// The spoken form of one end of a range inside an amount.
std::optional<std::string> endpoint(std::string_view text);

using Emitter = std::function<void(std::string, double)>;
// Calls `emit(tag text, extra cost)` for every money reading of `text`.
void money(std::string_view text, const Emitter & emit);

// The `money` tag of a text whose amount is a plain or grouped integer, at a chosen weight;
// nothing when another reading of the text may carry that weight.
std::optional<std::string> money_integer(std::string_view text, int64_t weight);

struct UnitSplit {
    size_t                     number_end = 0;
    size_t                     unit = 0;
    std::optional<std::string> denominator;
    bool                       spaced = false;
};
void unit_splits(std::string_view text, size_t end, const std::optional<std::string> & denominator,
                 std::vector<UnitSplit> & splits);
std::optional<std::string> lookup_denominator(std::string_view word);
// Every split of a measure text, per-unit splits included, ordered by where the number
// ends (stable).
void measure_splits(std::string_view text, std::vector<UnitSplit> & splits);
// A unit that reads only after a blank or before a denominator ("5 s", not "5s").
bool passed_over(const UnitSplit & split);
bool possible_end(char32_t c);

// The measure readings of a text, appended to `out` with id 6000.
void measure(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::id::quantity
