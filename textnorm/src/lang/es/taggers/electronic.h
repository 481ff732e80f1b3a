#pragma once

// Spanish e-mail addresses, web addresses, bare domains and "@" handles, written as they
// stand for the electronic verbalizer.

#include "../mod.h"

#include <vector>

namespace talvex_textnorm::lang::es::taggers::electronic {

// The ends of the domain names that start at `p`.
std::vector<size_t> domain(std::u32string_view chars, size_t p);
// A letter, digit or electronic symbol; "." only when `with_stop`.
bool unit(std::u32string_view chars, size_t i, bool with_stop);

// Forgets the runs kept from the text tagged before; called before each new text.
void reset_memo();

class Electronic : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::electronic
