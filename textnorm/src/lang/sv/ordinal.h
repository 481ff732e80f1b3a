#pragma once

// Swedish ordinals written with digits: "3.", "21:a", "5:e" and chapter references
// ("5 kap", "5 kapitlet").

#include "sink.h"

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::sv::ordinal {

void classify(std::u32string_view chars, size_t pos, Sink & sink);
// Whether the ending letter after the colon fits the number ("1:a", "3:e", "11:e", "2:e").
bool valid_suffix(std::string_view digits, char32_t letter);

}  // namespace talvex_textnorm::lang::sv::ordinal

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_ordinal(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
