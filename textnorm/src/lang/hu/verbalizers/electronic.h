#pragma once

// The spoken text of an `electronic` token (handle, e-mail, web address, bare domain):
// letters one by one, digits and symbols as words, '@' as 'kukac', and known domain
// endings and host names as words.

#include "../../../tag.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::hu::verbalizers::electronic {

// The domain endings read as words ('.hu', '.com', ...), in table order.
const std::vector<std::string> & domain_endings();

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::hu::verbalizers::electronic
