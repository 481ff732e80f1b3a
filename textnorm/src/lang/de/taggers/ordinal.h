#pragma once

// The German ordinal tagger: digits followed by a full stop or an ordinal ending, and a
// Roman numeral with a full stop after a ruler's name or before Jahrhundert.

#include "../mod.h"

namespace talvex_textnorm::lang::de::taggers::ordinal {

class Ordinal : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::ordinal
