#pragma once

// Swedish decimal numbers ("2,5", "-0,5", ",5") and scaled numbers ("2,5 miljoner",
// "1,5 tusen", "3 md"): the number-reading scan the decimal, money and measure taggers share,
// its reading types and their tag text, and the decimal tagger.

#include "cardinal.h"
#include "sink.h"

#include "../../tag.h"
#include "../../text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::sv::decimal {

const text::Table & millions();
const text::Table & millions_abbr();

// The digits after the decimal mark: one to four, as written.
struct FractionalRecipe {
    std::u32string_view digits;
    size_t              end = 0;

    // The words of a fractional part: a number up to three digits, digit by digit with
    // four digits or a leading zero.
    static std::string render(std::u32string_view digits);
};

struct Quantity {
    std::string_view word;
    bool             plural = false;  // "er" follows the word
};

struct DecimalRecipe {
    std::optional<FractionalRecipe>         fractional;
    size_t                                  end = 0;
    int64_t                                 weight = 0;
    std::optional<Quantity>                 quantity;
    std::optional<cardinal::CardinalRecipe> cardinal;

    // The fields as tag text, without class name, braces or sign.
    std::string render() const;
};

using Callback = std::function<void(const DecimalRecipe &)>;

// Every reading of the number whose fractional part starts at `frac` (just after the mark).
void fractional_recipes(std::u32string_view chars, size_t frac, const std::optional<cardinal::CardinalRecipe> & integer,
                        const Callback & callback);
// Every decimal reading of the number at `pos`: its fractional readings, then the scaled
// readings of its integers alone.
void recipes_with_cardinals(std::u32string_view chars, size_t pos, const cardinal::DigitRuns & runs, char32_t mark,
                            const Callback & callback);

void classify(std::u32string_view chars, size_t pos, Sink & sink);

}  // namespace talvex_textnorm::lang::sv::decimal

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_decimal(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
