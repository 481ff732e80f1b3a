#pragma once

// The German verbalizer of web and e-mail addresses and handles.

#include "../mod.h"

namespace talvex_textnorm::lang::de::verbalizers::electronic {

// Every character spelled, separated by spaces; none for an empty text or one with a space.
std::optional<std::string> spaced(std::string_view text);
// The cheapest reading of an address as known words and spelled characters.
std::optional<std::string> domain(std::string_view text);

std::optional<Reading> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de::verbalizers::electronic
