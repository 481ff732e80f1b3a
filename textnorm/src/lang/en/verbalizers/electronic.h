#pragma once

// The verbalizer of `electronic` tokens: symbols and digits spelled, letter runs kept as
// words, known endings read (dot com), and the split of the domain that reads best.

#include "../../../tag.h"
#include "../../../text.h"
#include "../taggers/electronic.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::en::verbalizers::electronic {

// The tagger's tables.
using taggers::electronic::DOMAIN;
using taggers::electronic::SYMBOL;
using taggers::electronic::WORDS;
// The output forms of WORDS, each its own key.
const text::Table & DICT_OUT();

std::optional<std::string> chars_symbols(std::u32string_view chars);
// The segmented text and the number of dictionary words in it.
std::optional<std::pair<std::string, size_t>> domain_all(std::u32string_view chars);
// Every run of blanks as one blank.
std::string collapse(std::string_view text);
std::optional<std::string> electronic(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::en::verbalizers::electronic
