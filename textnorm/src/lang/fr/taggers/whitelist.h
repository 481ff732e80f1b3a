#pragma once

// Fixed written forms spoken as words (Mᵐᵉ, av. J.-C., %), and the tables of the entries
// that hold a space, which the word tagger keeps whole.

#include "../../../lattice.h"
#include "../../../text.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::fr::taggers::whitelist {

// The name of the unit written at `pos`, led by a letter, before no letter or digit ("kg"
// kilogrammes, "c. à soupe" cuillères à soupe), in the singular where `one`, and its end; nothing
// for none.
std::optional<std::pair<std::string, size_t>> unit_name_at(std::u32string_view chars, size_t pos, bool one);
// The keys that hold a space (values empty).
const text::Table & spaced();
// The first characters of the spaced keys, sorted, without repeats.
const std::u32string & spaced_first();
// The text after the last space of each spaced key, in row order.
const std::vector<std::u32string> & spaced_tails();

class WhiteList final : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

}  // namespace talvex_textnorm::lang::fr::taggers::whitelist
