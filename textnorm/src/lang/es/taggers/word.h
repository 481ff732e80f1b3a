#pragma once

// The fallback reading: every stretch without white space that ends before a boundary
// character, as a name token holding the text unchanged.

#include "../mod.h"

namespace talvex_textnorm::lang::es::taggers::word {

// Forgets the run kept from the text tagged before; called before each new text.
void reset_memo();

class Word : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::word
