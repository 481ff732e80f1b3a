#pragma once

// The German electronic tagger: web addresses with or without a protocol, e-mail
// addresses, handles that begin with the at sign and hashtags.

#include "../mod.h"

#include <vector>

namespace talvex_textnorm::lang::de::taggers::electronic {

// Rows of the symbols that may stand in an address: the character, its spoken name.
const std::vector<std::vector<std::string>> & symbol_rows();

// The possible ends of a domain that begins at `start`, increasing.
std::vector<size_t> domain_ends(std::u32string_view chars, size_t start, size_t min_dots);

class Electronic : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::electronic
