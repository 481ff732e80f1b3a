#pragma once

// Hungarian decimals: a number with a decimal comma or point ('3,14', '12.75') and a small
// number before a quantity word ('2 millió', '3,5 mrd'); the reading record is shared with
// the money and measure readers.

#include "cardinal.h"

#include "../mod.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::hu::taggers::decimal {

struct RawDecimal {
    cardinal::Value                    integer = 0;
    std::optional<std::u32string_view> fraction_digits;
    unsigned                           fraction_count = 0;
    cardinal::Value                    fraction = 0;  // up to the last non-zero digit
    std::optional<std::string_view>    quantity;
    size_t                             end = 0;
    int64_t                            weight_offset = 0;
    unsigned                           place = 0;
    char32_t                           separator = 0;  // 0: no fraction
    bool                               negative = false;

    // The fields of the `decimal` class, without the class name and braces.
    std::string render() const;
    // The words of a decimal without sign and quantity: "egy egész öt tized".
    std::string words() const;
};

// Where an amount of money reads a decimal apart from the decimal tagger.
struct DecimalRules {
    bool clock_times = true;        // two digits below 60 after a point are minutes ('12.30')
    bool point_groups = true;       // three digits after a point are a thousands group
    bool point_quantities = false;  // a quantity word may follow a fraction after a point
};

// Every decimal reading that begins at `start`, in a fixed order.
void parse_decimal(std::u32string_view text, size_t start, const std::function<void(const RawDecimal &)> & callback,
                   const DecimalRules & rules = DecimalRules());

// The words of the decimal with a comma that is the whole of `written` ("23,45") before a noun:
// "huszonhárom egész negyvenöt század"; empty when no reading takes all of it.
std::string comma_decimal_words(std::u32string_view written);

class Decimal : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::decimal
