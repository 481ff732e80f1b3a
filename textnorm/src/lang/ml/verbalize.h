#pragma once

// Writes one parsed Malayalam token as words: the readers put the words into the fields,
// the verbalizers check the token's shape and join them.

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ml::verbalize {

// The written text of one token, or nothing when it has no Malayalam verbalization.
std::optional<std::string> one(const tag::FieldList & fields);

// `words` with a case ending joined to the last word: a final virama becomes the vowel
// sign i and a final anusvara "ത്തി" before it (പതിനഞ്ചിന്, ആയിരത്തിന്); after any other
// letter the ending follows a hyphen, as written.
std::string with_ending(std::string_view words, std::string_view ending);

}  // namespace talvex_textnorm::lang::ml::verbalize
