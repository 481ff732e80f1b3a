#pragma once

// The cheap shapes the candidate search tests a span for before the costlier readers:
// simple decimals, cardinals, measures and amounts of money, whose readings materialize
// writes later, with the number of lazy candidates each gives.

#include <cstdint>
#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::nb::shapes {

// What the search knows of a span from its flags.
struct SpanFacts {
    bool starts_with_digit = false;
    bool numeric_start = false;
    bool money_chars_only = false;
    bool digit_seen = false;
    bool currency_seen = false;
};

struct Decimal {
    bool holds = false;
    int count = 0;
};

struct Money {
    bool simple = false;
    int count = 0;
};

Decimal decimal(std::string_view span, const SpanFacts & facts);
std::optional<uint64_t> cardinal(std::string_view span, const SpanFacts & facts);
// The number of unit rows a whole number and a plain unit match (0: no measure shape).
size_t measure(std::string_view span, const SpanFacts & facts);
bool money_test(std::string_view span, const SpanFacts & facts);
// For a span that passed money_test.
Money money(std::string_view span);

}  // namespace talvex_textnorm::lang::nb::shapes
