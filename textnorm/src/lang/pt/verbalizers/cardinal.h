#pragma once

// The Portuguese cardinal verbalizer: the number words of the tag, «menos » for a negative
// number, and the feminine forms where a feminine noun follows.

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::pt::verbalizers::cardinal {

// Number words made feminine: «um», «dois» and the hundreds become «uma», «duas», «-entas».
std::string feminine_of(std::string text);
// `[negative] integer` at the cursor, spoken; feminine turns «um», «dois» and the hundreds
// into «uma», «duas», «-entas».
std::optional<std::string> number(common::Fields & fields, bool feminine);
// A cardinal token: exactly `integer`, or `negative` and `integer`.
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::pt::verbalizers::cardinal
