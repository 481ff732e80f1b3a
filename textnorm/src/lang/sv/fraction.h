#pragma once

// Swedish fractions: "3/4", "3 / 4", mixed numbers ("1 3/4", "2½", "2 ½") and the vulgar
// fraction characters, optionally signed; the fraction scan the measure tagger shares, its
// tag text and the fraction tagger.

#include "cardinal.h"
#include "sink.h"

#include "../../tag.h"
#include "../../text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::sv::fraction {

// How far `marker_possible` looks past digits and whitespace, and how many blanks may
// stand before a vulgar fraction of a mixed number: an integer part, a numerator and their
// blanks take far fewer characters, and the bound keeps the scans short at every start
// inside a long run of digits or blanks.
inline constexpr size_t MAX_MARKER_LOOKAHEAD = 80;

const text::Table & vulgar_fractions();

// A numerator or denominator: digits of the text (group blanks included) or of a table row.
struct FractionNumber {
    std::u32string_view written;
    std::string_view    table;

    std::string digits() const;
};

struct FractionRecipe {
    FractionNumber                     numerator;
    FractionNumber                     denominator;
    size_t                             end = 0;
    int64_t                            weight = 0;
    std::optional<std::u32string_view> integer;

    // The fields as tag text, without class name, braces or sign; `neuter` reads the whole
    // part and one half "ett" and "ett halvt", else "en" and "en halv".
    std::string render(bool neuter) const;
    // Whether it is a part of one with no whole part: ½, 3/4.
    bool below_one() const;
};

// The integer part of a mixed number.
struct IntegerPart {
    std::u32string_view characters;
    int64_t             weight_adjustment = 0;
};

using Callback = std::function<void(const FractionRecipe &)>;

// Whether, after digits and whitespace only, a slash or a vulgar fraction follows.
bool marker_possible(std::u32string_view chars, size_t pos);
// Every fraction reading at `pos`: slash forms over the numerator readings (or the digit
// runs there), then the vulgar fraction characters.
void fraction_body(std::u32string_view chars, size_t pos, const std::optional<IntegerPart> & integer, bool slash,
                   bool vulgar, const cardinal::DigitRuns * numerators, const Callback & callback);

void classify(std::u32string_view chars, size_t pos, Sink & sink);

}  // namespace talvex_textnorm::lang::sv::fraction

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_fraction(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
