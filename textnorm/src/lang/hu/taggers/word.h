#pragma once

// The word tagger: any run of non-blank characters as it stands, at a cost that lets
// every other reading win.

#include "../mod.h"

namespace talvex_textnorm::lang::hu::taggers::word {

// Forgets the run kept from the last text (a new text may reuse its storage and size).
void forget_run();

class Word : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::word
