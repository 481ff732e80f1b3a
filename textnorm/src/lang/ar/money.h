#pragma once

// Amounts of money: a currency symbol, code or Arabic abbreviation before or after the
// amount, grouped thousands, cents, scale letters (5K, 1.5M), the cent sign and a per-unit
// suffix; the currency tables; the money verbalizer.

#include "../../lattice.h"
#include "../../tag.h"
#include "../../text.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ar::money {

const text::Table & currency_major();
const text::Table & local_currency();
const text::Table & currency_min_singular();
const text::Table & currency_min_plural();

// The name of a currency written as `key`: the first row of the major table, else of the
// local table.
std::optional<std::string_view> get_range_currency_name(std::string_view key);

// Appends ` name: "value"` to a tag text, spaces of the currency and quantity values
// written as U+00A0.
void append_field(std::string & out, std::string_view name, std::string_view value);

std::optional<std::string> verbalize(const tag::FieldList & fields);

class MoneyClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::money
