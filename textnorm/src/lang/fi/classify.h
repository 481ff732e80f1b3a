#pragma once

// The Finnish classification step: every reading of one span text, each with its weight,
// id and tag text.

#include "readings.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::fi {

// `top` is true when the classifier asks; the one nested call (after a prefix word such
// as "~") passes false and gets complete tag texts back.
std::vector<Reading> classify_inner(std::string_view text, bool top);

// The given names after which a Roman numeral reads as an ordinal.
bool is_regnal_name(std::string_view word);
// Whether a title may number itself with the Roman numeral `word`, read as a cardinal
// (Rocky IV, GTA V): I, V and X from 2 on, no lone X.
bool is_title_numeral(std::string_view word);

// The words of the text forms (no ASCII digit) and of the numeric forms.
void text_forms(std::string_view text, bool top, std::vector<Reading> & out);
void numeric_forms(std::string_view text, bool top, std::vector<Reading> & out);
// The readings of the text after a leading "~" or "±", each after the prefix's word.
void prefixed(std::string_view text, std::vector<Reading> & out);

}  // namespace talvex_textnorm::lang::fi
