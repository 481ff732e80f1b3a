#pragma once

// The German word tagger: the fallback that covers a run of non-space characters as it
// stands, and shorter runs that stop where another tagger could start.

#include "../mod.h"

namespace talvex_textnorm::lang::de::taggers::word {

class Word : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::word
