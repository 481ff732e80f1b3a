#pragma once

// Web addresses ("https://www.example.se/a"), e-mail addresses and bare domain names
// ("posten.se"), read with known domains and names as words and other characters one by one.

#include "sink.h"

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::sv::electronic {

// Finds the character runs of `chars` once; the collecting pass over a text calls it at
// position 0, before any other start.
void reset_run_ends(std::u32string_view chars);

void classify(std::u32string_view chars, size_t pos, Sink & sink);

// A domain read aloud: table words where they save the most spelled characters.
std::string verbalize_text(std::string_view text);

}  // namespace talvex_textnorm::lang::sv::electronic

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_electronic(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
