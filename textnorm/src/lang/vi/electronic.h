#pragma once

// Web addresses, bare domains, e-mail addresses, dotted numbers ('192.168.1.1', 'v1.2')
// and codes joined to numbers ('A-5'); addresses keep their written characters for the
// verbalizer to spell.

#include "../../lattice.h"

#include <array>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::vi {

namespace verbalizers::electronic {

struct Label {
    std::string_view written;
    std::string_view spoken;
};
extern const std::array<Label, 17> DOMAINS_LABELS;
extern const std::array<Label, 13> SYMBOLS_LABELS;
extern const std::array<Label, 3>  PROTOCOL_LABELS;

// Digits one by one, listed symbols by name, everything else as written.
std::string spell_text(std::string_view text);
// Known domain endings by their phrases, then the rest as `spell_text`.
std::string spell_domain(std::string_view text);

}  // namespace verbalizers::electronic

namespace taggers::electronic {

class Electronic : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace taggers::electronic

}  // namespace talvex_textnorm::lang::vi
