#pragma once

// Numbers joined with something else: decades ('1990s'), numbered paragraphs ('5. §'),
// years with an era ('500 BC') and clock-time ranges ('8:00–9:30').

#include "../mod.h"

namespace talvex_textnorm::lang::hu::taggers::composite {

class Composite : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::composite
