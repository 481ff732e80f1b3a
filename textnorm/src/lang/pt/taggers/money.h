#pragma once

// The Portuguese money tagger: amounts with a currency symbol before or after the number
// («R$ 10,50», «10,50 €», «US$ 5», «R$ 2 milhões») as number words and currency names.

#include "../graph_utils.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::money {

struct Currency {
    std::u32string symbol;
    std::string major;
    std::optional<std::string> major_plural;
    std::optional<std::string> minor;
    std::optional<std::string> minor_plural;
};

// In the order of the major-unit table, so «US$» comes before «$».
const std::vector<Currency> & currencies();

// The minor-unit fields of the digits after a comma, appended to `out`.
bool fractional_plus_min(std::u32string_view chars, const Currency & currency, std::string & out);
// An amount with a comma read as major and minor units.
std::optional<graph_utils::Tagged> with_minor(std::u32string_view chars, const Currency & currency);
// The amount fields: `integer_part`, or a decimal body.
std::optional<graph_utils::Tagged> amount(std::u32string_view chars, bool singular);

class Money {
  public:
    bool starts(char32_t c) const;
    size_t word_limit(std::u32string_view chars, size_t start) const;
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const;
};

}  // namespace talvex_textnorm::lang::pt::taggers::money
