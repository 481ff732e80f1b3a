#pragma once

// A Portuguese number, or a half («½»), before the noun it counts, read in the noun's
// gender: «2 canetas» duas canetas, «½ xícara» meia xícara, «½ copo» meio copo.

#include "../graph_utils.h"

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::pt::taggers::counted {

// Whether `noun` (without a final mark) looks feminine: «caneta», «maçã», «canção»,
// «cidade», «viagem», «vez»; not «dia» nor «problema».
bool is_feminine(std::u32string_view noun);

class Counted {
  public:
    bool starts(char32_t c) const;
    size_t word_limit(std::u32string_view chars, size_t start) const;
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const;
};

}  // namespace talvex_textnorm::lang::pt::taggers::counted
