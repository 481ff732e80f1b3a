#pragma once

// Web addresses, e-mail addresses, bare domains and dotted IPv4 addresses, read with
// Arabic names for their protocols, endings, digits and symbols.

#include "../../lattice.h"
#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ar::electronic {

// The spoken form of a domain, path or user name.
std::string spell(std::string_view text);
// Appends one spoken word, a blank on each side of it at most once.
void append_word(std::string & buffer, std::string_view word);

std::optional<std::string> verbalize(const tag::FieldList & fields);

class ElectronicClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::electronic
