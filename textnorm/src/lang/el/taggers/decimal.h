#pragma once

// Decimal numbers (comma or point), integers written with thousands separators, and
// numbers before a scale word or letter (2,5 εκατ., 5k).

#include "../number.h"

namespace talvex_textnorm::lang::el::taggers::decimal {

// An integer part, one "," or "." and a fractional part.
number::Words decimal_core(std::string_view text);
// An integer written in groups of three after "." (then ",", then a blank).
number::Words grouped(std::string_view text);
// The cardinal of a plain digit string, else of a grouped one (a lone comma being the
// decimal mark, not a thousands separator).
number::Words whole_number(std::string_view text);
// Every decimal form without a leading "~" or "±".
number::Words decimal_unmodified(std::string_view text);
number::Words decimal(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::decimal
