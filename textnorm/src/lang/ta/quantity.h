#pragma once

// Money and measure tables and the amount numbers they go with: currencies indexed by the
// first and last character of their keys, the currencies with a minor unit, units indexed
// by the last character of their symbol, rate suffixes, shorthand amounts (5K, 1.5M),
// one-half forms, ranges and the price of a number.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ta::quantity {

struct CurrencyRow {
    std::string_view key;
    std::string_view name;
    bool             singular = false;
};

struct UnitRow {
    std::string_view                key;
    std::string_view                name;
    bool                            singular = false;
    std::optional<std::string_view> per;
};

// The plural rows first, then the rows for an amount of one, with the same keys.
const std::vector<CurrencyRow> & currencies();
// The major names that have a minor unit, and the minor unit's name of one.
bool                            has_minor(std::string_view major);
std::optional<std::string_view> minor_name(std::string_view major);
// The unit rows whose key ends in `c`, in table order.
const std::vector<UnitRow> & units_ending_in(char32_t c);

// The ascending union of the rows whose key begins with the first character of `word`
// and those whose key ends with its last character, each row once.
std::vector<size_t> currency_indices(std::string_view word);
// Of those, the rows whose key begins or ends `word`: the ones a reading can take, and for
// most words none (and no allocation).
std::vector<size_t> matching_currencies(std::string_view word);

// The text without a rate suffix ("/hr", "/kg", ...) and the suffix's phrase; a closing "/-"
// goes without a phrase.
std::pair<std::string_view, std::optional<std::string_view>> strip_rate(std::string_view text);

bool                       shorthand_valid(std::string_view text);
std::optional<std::string> shorthand(std::string_view text);
// True for a bare one-half or quarter glyph, false for a whole number with one half.
std::optional<bool> is_vulgar(std::string_view text);

// The fields of a money tag, the currency before or after the integer part.
std::string money_fields(bool currency_first, std::string_view currency, std::string_view integer,
                         std::string_view prefix, std::string_view extra, std::string_view suffix);

// The right side of a range whose currency key stood first, without a plural key of the
// same currency (and one blank after it) at its start: ₹10-₹20.
std::string_view strip_repeated_key(std::string_view right, std::string_view name);

// Whether the unit key ending `text` after `number` names no unit: "s" after a decade
// (1990s) is no time in seconds, and K glued to a lone digit names a screen resolution (4K),
// not kelvins.
bool names_no_unit(std::string_view text, std::string_view key, std::string_view number);
// Whether a unit row goes with the number before it: a number of one takes the rows for
// one, a bare ½ ¼ ¾ too, any other number the plural rows.
bool unit_row_fits(bool singular_row, std::string_view number);

double                     numeric_weight(std::string_view text);
bool                       range_part_valid(std::string_view text);
std::optional<std::string> range_part(std::string_view text, bool attributive);
bool                       money_range_valid(std::string_view text);
std::optional<std::string> money_range_part(std::string_view text);
// A unit of length a size is given in (2 x 3 m), not a distance (km) or a dose (mg).
bool size_unit(const UnitRow & row);
// With `length` the unit after is a size_unit.
bool measure_number_valid(std::string_view text, bool length);
// The numerator and the denominator of a fraction below one before a unit ("3/4", "1/250"):
// digits on both sides of one slash, neither led by a zero (120/80 mmHg is a pressure).
std::optional<std::pair<std::string_view, std::string_view>> unit_fraction(std::string_view text);
// A power written with superscript digits before a unit, 10⁸ km: பத்து அடுக்கு எட்டு.
std::optional<std::string> power_words(std::string_view text);
// A size before a unit of length, 2x3 m or 2 x 3 m: the first number in the dative, இரண்டுக்கு
// மூன்று; before another unit a count times it, 2x500 mg: இரண்டு பெருக்கல் ஐநூறு.
std::optional<std::string> size_words(std::string_view text, bool length);

// The first range separator of `text` in the order " - ", " – ", "-", "–": (left, right).
std::optional<std::pair<std::string_view, std::string_view>> range_split(std::string_view text);

}  // namespace talvex_textnorm::lang::ta::quantity
