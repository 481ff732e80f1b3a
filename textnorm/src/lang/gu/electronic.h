#pragma once

// Gujarati electronic forms: the classes of the symbols they may hold, the electronic
// tagger and its verbalizer.

#include "../../lattice.h"
#include "../../tag.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::gu::electronic {

// Symbol classes.
enum : uint8_t { EMAIL = 1, URL = 2, UNIX = 4, WINDOWS = 8, CHEM = 16 };

// The class bits of a symbol, or nothing for a character of no class.
std::optional<uint8_t> symbol(char32_t c);

// The spoken reading of an electronic text: letter runs as written (each letter by name
// with `spell`), digits and symbols by their words; nothing for a character without one.
std::optional<std::string> render(std::string_view text, bool spell);

// The electronic candidates of a span.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// The words of an `electronic` token.
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::gu::electronic
