#pragma once

// The Portuguese ordinal verbalizer: the masculine ordinal words of the tag, made feminine
// for the feminine indicator.

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::pt::verbalizers::ordinal {

// `integer` then `morphosyntactic_features` ("gender_masc" or "gender_fem").
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::pt::verbalizers::ordinal
