#pragma once

// Telephone numbers (domestic with or without the trunk prefix '06', with a country code,
// after a context word such as 'tel.') and IPv4 addresses, each digit group of up to three
// digits spoken as one number, a longer one in pairs.

#include "../mod.h"

namespace talvex_textnorm::lang::hu::taggers::telephone {

class Telephone : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::telephone
