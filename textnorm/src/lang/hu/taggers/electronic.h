#pragma once

// Written addresses: handles ('@name'), e-mail addresses, web addresses with a protocol or
// 'www.', and bare domains whose top-level domain is known.

#include "../mod.h"

namespace talvex_textnorm::lang::hu::taggers::electronic {

class Electronic : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::electronic
