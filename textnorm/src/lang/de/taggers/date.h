#pragma once

// The German date tagger: a day with a month name or number (3. Januar, 3.1.2020) and
// years with optional numeric month and day (2020, 2020-01-15).

#include "../mod.h"

#include "../../../text.h"

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::de::taggers::date {

// The twelve month names in lower case, January first.
const std::string & month_name(unsigned month);
// The month names as keys.
const text::Table & names();

class Date : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::date
