#pragma once

// The German money tagger: a currency symbol or lower-case code directly followed by an
// amount (€5, $3,50, chf12, €2,5 millionen).

#include "../mod.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::de::taggers::money {

// Currency symbols and codes with their major names (the first row of each key).
const text::Table & majors();
// Whether `c` begins some currency key.
bool is_first(char32_t c);

class Money : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::money
