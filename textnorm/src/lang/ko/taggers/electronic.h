#pragma once

// Electronic addresses: e-mail addresses, domain names with or without a web prefix and
// a path, file names with a picture or document ending, and payment-card numbers.

#include "../graph_utils.h"

#include "../../../text.h"

#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ko::taggers::electronic {

// Card cue words and the protocol words written for them.
const text::Table & cc_cues();

// The spoken forms of the symbols of s, each ending with a space; none when a symbol
// has no name.
std::vector<std::string> symbol_outputs(std::string_view s);
// The "www." prefix at p: (end, protocol words) pairs.
std::vector<std::pair<size_t, std::string>> protocol(Chars chars, size_t p);
// The ends of the domain names that start at a, ascending.
std::vector<size_t> domain_core(Chars chars, size_t a);
// The same, with every length of a path after each.
std::vector<size_t> domain_with_path(Chars chars, size_t a);

// The list tagger of the electronic branch.
Spans tag(Chars chars, size_t start);

}  // namespace talvex_textnorm::lang::ko::taggers::electronic
