#pragma once

// Fixed written forms (abbreviations, unit and place abbreviations with their inflected
// forms, signs) replaced by their spoken expansion.

#include "../mod.h"

namespace talvex_textnorm::lang::hu::taggers::whitelist {

class WhiteList : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::whitelist
