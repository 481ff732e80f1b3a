#pragma once

// The fallback reading: every stretch without white space that ends before a boundary
// character, as a name token holding the text unchanged.

#include "../mod.h"

namespace talvex_textnorm::lang::es::taggers::word {

class Word : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::word
