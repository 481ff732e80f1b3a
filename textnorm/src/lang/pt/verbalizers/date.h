#pragma once

// The Portuguese date verbalizer: «⟨day⟩ de ⟨month⟩ de ⟨year⟩».

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::pt::verbalizers::date {

// Exactly `day`, `month`, `year`, optionally followed by `preserve_order`.
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::pt::verbalizers::date
