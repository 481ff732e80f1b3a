#pragma once

// The Portuguese time verbalizer: the hours with «hora» or «horas» (feminine «uma», «duas»),
// then minutes, seconds and the period of the day.

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::pt::verbalizers::time {

// `hours`, then optionally `minutes` (and `seconds`), `suffix` and `preserve_order`.
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::pt::verbalizers::time
