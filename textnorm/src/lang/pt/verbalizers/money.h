#pragma once

// The Portuguese money verbalizer: «dez reais e cinquenta centavos», «cinco centavos»,
// «dois milhões de reais».

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::pt::verbalizers::money {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::pt::verbalizers::money
