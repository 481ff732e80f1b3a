#pragma once

// Codes and serials (COVID-19, F16, PK-305), version numbers (v1.2, 2.0.1) and powers
// (10^6, x^2), spoken as a `name`; the forms other taggers read are turned away first.

#include "cardinal.h"
#include "sink.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ur::taggers::serial {

// The spoken words and weight of a code of two or more segments.
std::optional<cardinal::Reading> serial_core(std::string_view text);
bool serial_number(std::string_view text);

void classify(std::string_view text, size_t end, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::serial
