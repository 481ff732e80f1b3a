#pragma once

// The readers of the Korean token classes. Each takes a class's nested fields, checks
// them strictly in order and appends the spoken words; false when a field is missing,
// misplaced, unreadable or unexpected (the caller then restores the output).

#include "../../../tag.h"

#include <string>

namespace talvex_textnorm::lang::ko::verbalizers {

bool cardinal(const tag::FieldList & fields, std::string & out);
bool ordinal(const tag::FieldList & fields, std::string & out);
bool decimal(const tag::FieldList & fields, std::string & out);
bool fraction(const tag::FieldList & fields, std::string & out);
bool date(const tag::FieldList & fields, std::string & out);
bool time(const tag::FieldList & fields, std::string & out);
bool money(const tag::FieldList & fields, std::string & out);
bool measure(const tag::FieldList & fields, std::string & out);
bool telephone(const tag::FieldList & fields, std::string & out);

}  // namespace talvex_textnorm::lang::ko::verbalizers
