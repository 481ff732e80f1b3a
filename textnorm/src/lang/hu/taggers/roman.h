#pragma once

// Roman numerals, read only where the words around them say how: before a monarch's name
// or a noun such as 'század' as an ordinal ('XX. század'), after a foreign monarch's name as
// an ordinal, and after a noun that numbers parts ('fejezet IV') as a cardinal.

#include "../mod.h"

namespace talvex_textnorm::lang::hu::taggers::roman {

class Roman : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::roman
