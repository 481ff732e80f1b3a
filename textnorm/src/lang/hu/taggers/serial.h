#pragma once

// Mixed letter-and-digit text: powers ('x^2'), version numbers ('v1.2', '1.2.3') and
// alphanumeric codes ('AB123', 'B-52', '3D'), each read as the words of its parts.

#include "../mod.h"

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::hu::taggers::serial {

// A run of digits as a code says it: up to three digits as one number, longer runs and
// runs with a leading zero digit by digit.
std::string spell_serial_digits(std::string_view digits);

class Serial : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::serial
