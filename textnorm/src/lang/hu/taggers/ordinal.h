#pragma once

// Hungarian ordinals: a number with a full stop ('3.') or an ordinal written in words
// ('harmadik'), and the rule that turns cardinal words into ordinal words.

#include "../mod.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::hu::taggers::ordinal {

// 'három' -> 'harmadik'; text it cannot convert comes back unchanged.
std::string cardinal_to_ordinal(std::string_view words);
// Whether `text` is a cardinal as the Hungarian number words spell it (with the listed
// variants), and then the weight adjustment of the number it spells.
std::optional<int64_t> projected_cardinal_cost(std::string_view text);

class Ordinal : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::ordinal
