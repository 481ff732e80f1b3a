#pragma once

// Fixed Spanish abbreviations and their expansions ("Sr." señor, "EE. UU." Estados Unidos).

#include "../mod.h"

namespace talvex_textnorm::lang::es::taggers::whitelist {

class Whitelist : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::whitelist
