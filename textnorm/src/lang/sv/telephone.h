#pragma once

// Swedish telephone numbers (national, international, after a prompt or an abbreviation,
// special short numbers), identity numbers ("123-45-6789") and IPv4 addresses.

#include "sink.h"

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::sv::telephone {

void classify(std::u32string_view chars, size_t pos, Sink & sink);

// The words of one digit group: digit by digit, as two pairs, or with its leading zeros.
std::string render_part(std::u32string_view digits, bool digitwise);

}  // namespace talvex_textnorm::lang::sv::telephone

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_telephone(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
