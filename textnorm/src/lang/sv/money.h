#pragma once

// Swedish money: amounts with a currency symbol, abbreviation or code before or after them
// ("kr 100", "100 kr", "$5"), spelled plural names ("100 kronor"), the ",-" ending, minor
// amounts ("5,50 kr"), cents, shorthand scales ("5k", "2M") and ranges of amounts.

#include "cardinal.h"
#include "decimal.h"
#include "sink.h"

#include "../../tag.h"
#include "../../text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::sv::money {

const text::Table & currency_major();
const text::Table & currency_major_neuter();
const text::Table & currency_plurals();
const text::Table & plural_common();
const text::Table & plural_neuter();
const text::Table & spelled_common();
const text::Table & spelled_neuter();
const text::Table & per_unit();

// The first characters of a pair of tables' keys.
struct Initials {
    std::array<bool, 128> ascii{};
    std::vector<char32_t> others;
};
const Initials & currency_initials();
const Initials & spelled_initials();
bool initial_matches(const Initials & index, char32_t c);

// Whether a currency key of either gender starts at `pos`.
bool currency_starts(std::u32string_view chars, size_t pos);

struct CurrencyMatch {
    std::string_view key;
    std::string_view name;
    bool             common = true;
};

// The minor unit for `count` minor units; none when the currency has none.
std::optional<std::string_view> minor_unit(const CurrencyMatch & currency, unsigned count);

struct MoneyAmount {
    enum class Kind { Cardinal, Decimal, Thousands, ScaledCardinal, ScaledDecimal, Range };

    Kind                    kind = Kind::Cardinal;
    cardinal::CardinalRecipe first;   // Cardinal, ScaledCardinal, Range
    cardinal::CardinalRecipe second;  // Range
    decimal::DecimalRecipe  decimal;  // Decimal, ScaledDecimal
    std::u32string_view     digits;   // Thousands
    bool                    common = true;
    std::string_view        scale;            // ScaledCardinal, ScaledDecimal
    bool                    singular_scale = false;
};

struct MoneyPath {
    std::optional<MoneyAmount>      amount;
    std::optional<std::string_view> currency_maj;
    unsigned                        minor_amount = 0;
    std::optional<std::string_view> currency_min;
    bool                            currency_first = false;
    bool                            preserve_order = false;
    bool                            negative = false;

    std::string render(std::optional<std::string_view> per_unit_text) const;
};

void emit_money(std::u32string_view chars, size_t end, int64_t weight, const MoneyPath & path, Sink & sink);
void emit_cent(std::u32string_view chars, size_t end, const cardinal::CardinalRecipe & cents, bool negative, Sink & sink);

void classify(std::u32string_view chars, size_t pos, Sink & sink);

}  // namespace talvex_textnorm::lang::sv::money

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_money(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
