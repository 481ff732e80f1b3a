#pragma once

// The road of one text: the text driver (protected groups, the whole text, then
// sentence by sentence) and normalize_once, the pipeline of one piece of text.

#include "pipeline.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::wrapper {

enum class NormalizeFailure : uint8_t {
    NoPath = 0,            // no grammar, or no path covers the text
    TagParse = 1,          // the tag text of the path does not parse
    TooManyOrderings = 2,  // a token with more than 729 field orderings
    Empty = 3,             // the prepared text or the result is empty
    Internal = 4,          // an internal failure inside the guarded steps
};

// A normalized string or the failure that stopped it.
struct Normalized {
    std::optional<std::string> text;
    NormalizeFailure           failure = NormalizeFailure::NoPath;
};

// The pipeline of one piece of text for `code`, with the grammar of the registry or the
// grammar given. A token its grammar cannot verbalize keeps its written form and every
// other token is read, so a grammar only has to refuse what it cannot read.
Normalized normalize_once(std::string_view text, std::string_view code);
Normalized normalize_once(std::string_view text, std::string_view code, const pipeline::Grammar & grammar);

// The text normalized as a whole, or sentence by sentence when the whole fails; never fails.
std::string normalize_text(std::string_view text, std::string_view code);
std::string normalize_text(std::string_view text, std::string_view code, const pipeline::Grammar * grammar);

// normalize_text with the groups between U+E000 and U+E001 kept as written.
std::string normalize_groups(std::string_view text, std::string_view code);
std::string normalize_groups(std::string_view text, std::string_view code, const pipeline::Grammar * grammar);

}  // namespace talvex_textnorm::wrapper
