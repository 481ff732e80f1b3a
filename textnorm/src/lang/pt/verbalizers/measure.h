#pragma once

// The Portuguese measure verbalizer: the nested number spoken, then the unit name; the
// number is feminine before «hora» and «horas».

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::pt::verbalizers::measure {

// A `decimal`, `fraction` or `cardinal` dict, then `units`, then optionally `preserve_order`.
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::pt::verbalizers::measure
