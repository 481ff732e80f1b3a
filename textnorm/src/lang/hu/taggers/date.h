#pragma once

// Hungarian dates: numeric dates ('2023-05-12', '12.05.2023'), a month word or number
// with a day ('május 12-én', '2023. V. 12.') and a year before a month ('2023. május').

#include "../mod.h"

namespace talvex_textnorm::lang::hu::taggers::date {

class Date : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::date
