#pragma once

// Czech money: the currency table and its key index, major and minor amounts, the
// single reading of a written amount and every reading of a span with its cost.

#include "numbers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::cs::money {

struct Currency {
    std::vector<std::string> keys;
    std::string              one;
    std::string              few;
    std::string              many;
    char                     gender = 'm';  // 'm', 'f' or 'n'
    bool                     has_minor = false;
};

struct CurrencyEntry {
    std::string_view key;
    const Currency * currency;
    uint32_t         order;
};

struct CurrencyIndex {
    std::vector<Currency>                          rows;
    std::array<std::vector<CurrencyEntry>, 256> by_first;
    std::array<std::vector<CurrencyEntry>, 256> by_last;
};

// Built on first use from cs-currencies.tsv.
const CurrencyIndex & currency_index();
// The entries that may stand at the first or the last byte of `text`, in key order, each once.
std::vector<CurrencyEntry> walk(std::string_view text);

std::optional<std::string> amount(std::string_view digits, const Currency & currency);
std::optional<std::string> minor(std::string_view digits, bool haler);
// Whether a span starting with `word` may cross a blank: it begins with a currency key.
bool may_cross_space(std::string_view word);

// A number with a scale word in the form it asks: «3 tis.» tři tisíce, «1,2 mil.» jedna celá dva
// milionu; «2 miliardy» keeps the written word.
std::optional<std::string> scaled_count(std::string_view number, std::string_view scale);
// An amount with a scale word before the currency: «2,5 miliardy Kč», «3 mil. €».
std::optional<std::string> scaled_amount(std::string_view text);
// The price before a rate and the rate's words: "25 Kč/kg" is "25 Kč" za kilogram.
std::optional<std::pair<std::string_view, std::string_view>> per_unit(std::string_view text);
std::optional<std::string> base(std::string_view text);
Readings                   paths(std::string_view text);

}  // namespace talvex_textnorm::lang::cs::money
