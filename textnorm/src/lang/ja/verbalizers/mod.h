#pragma once

// The Japanese verbalizers: the taggers wrote the numbers as words already, so speaking a
// token is checking its shape and joining its values in order.

#include "../../../tag.h"

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ja::verbalizers {

// Appends the words of one token (a `name` field or one class), every U+00A0 in them
// turned into a space; on failure `out` is left as it was.
bool verbalize_into(const tag::FieldList & fields, std::string & out);

// The class verbalizers over a class's fields; they may leave partial words on failure.
bool date(const tag::FieldList & fields, std::string & out);
bool single(const tag::FieldList & fields, std::string & out);
bool decimal(const tag::FieldList & fields, std::string & out);
bool cardinal(const tag::FieldList & fields, std::string & out);
bool fraction(const tag::FieldList & fields, std::string & out);

// A denominator or numerator: a leading "√" is read "ルート".
bool root_part(std::string_view text, std::string & out);

}  // namespace talvex_textnorm::lang::ja::verbalizers
