#pragma once

// The German whitelist tagger: fixed abbreviations and compounds (z.B., Dr., 3D-Drucker)
// replaced by their spoken form.

#include "../mod.h"

namespace talvex_textnorm::lang::de::taggers::whitelist {

class WhiteList : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::whitelist
