#pragma once

// Telephone numbers (international with "+", national from 0, an area code in
// brackets), read digit by digit.

#include "../../lattice.h"
#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ar::telephone {

// The words of the ASCII digits of `text`, joined by blanks; other characters are skipped.
std::string spell_digits(std::string_view text);

std::optional<std::string> verbalize(const tag::FieldList & fields);

class TelephoneClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::telephone
