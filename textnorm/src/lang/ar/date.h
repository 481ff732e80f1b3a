#pragma once

// Dates written in digits (day/month/year, year-month-day), years with an era, and
// decades; the tag holds the spoken words, which the verbalizer joins.

#include "../../lattice.h"
#include "../../tag.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ar::date {

// The Gregorian name of month 1 to 12.
std::optional<std::string_view> get_month_name(uint32_t month);

std::optional<std::string> verbalize(const tag::FieldList & fields);

class DateClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::date
