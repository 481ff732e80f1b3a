#pragma once

// The word tagger: any run of non-blank characters as it stands, at a cost that lets
// every other reading win.

#include "../mod.h"

namespace talvex_textnorm::lang::hu::taggers::word {

class Word : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::word
