#pragma once

// The Marathi electronic tagger: e-mail and web addresses, paths, IPv4 addresses, domain
// names and file names, and their reading: letter runs as written, digits and marks in
// Marathi words.

#include "../../lattice.h"
#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::electronic {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::mr::electronic
