#pragma once

// Hebrew measures: a number (or a range of two) and a unit symbol, read as the number and
// the unit's name.

#include "reading.h"

#include <map>
#include <string>

namespace talvex_textnorm::lang::he::measure {

Readings readings(std::string_view text);
// The readings of the number part of a measure.
Readings numbers(std::string_view text);
// Two before a noun takes its construct form: "שני קילומטר", "שתי שעות".
std::string before_noun(const std::string & words);

// Every beginning of a unit symbol, true when it is a whole symbol (the scan grows a unit
// with it).
const std::map<std::string, bool, std::less<>> & unit_prefixes();

}  // namespace talvex_textnorm::lang::he::measure
