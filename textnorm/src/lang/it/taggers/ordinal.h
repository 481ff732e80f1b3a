#pragma once

// Italian ordinals written with digits and an ordinal indicator ("1º", "2ª", "3°", "10.º")
// as the ordinal word of the indicator's gender ("primo", "seconda"), and Roman numerals
// ("XXI secolo", "Giovanni XXIII").

#include "tagger.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::it::taggers::ordinal {

// The masculine ordinal of 1 to 3 digits ("ventitreesimo"), or nothing.
std::optional<std::string> masculine(std::string_view digits);
// The cardinal of 1 to 3 digits in one word, as a suffix in -esimo or -enne takes it
// ("ventitre", "ventisei", "venticinqu"), or nothing.
std::optional<std::string> cardinal_stem(std::string_view digits);
// Whether digits before a degree sign that ends at `after` are an ordinal ("3° posto"); from
// 30 up, or after a weather word ("minima 2°"), they are an angle or a temperature ("90°",
// "35°") unless a ranked noun follows ("50° anniversario").
bool degree_sign_ordinal(std::string_view digits, std::u32string_view chars, size_t after);

class Ordinal : public Tagger {
  public:
    using Tagger::Tagger;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
};

}  // namespace talvex_textnorm::lang::it::taggers::ordinal
