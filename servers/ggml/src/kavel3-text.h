#pragma once

// UTF-8 decoding and encoding shared by every part of the system, so that
// ill-formed bytes are counted and replaced the same way everywhere.
// Nothing here fails or throws: ill-formed input decodes as U+FFFD (one per
// maximal ill-formed subpart), invalid code points encode as U+FFFD.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One decoded unit of a byte range: [begin, end) are byte offsets in the text.
struct utf8_span {
    uint32_t cp;
    uint64_t begin;
    uint64_t end;
};

// Decodes one unit at `pos` and advances `pos` past it. Requires pos < text.size().
char32_t utf8_next(std::string_view text, uint64_t & pos);

// Decodes [begin, end) unit by unit; a sequence cut by `end` yields U+FFFD spans
// inside the range. Requires begin <= end <= text.size().
std::vector<utf8_span> utf8_spans(std::string_view text, uint64_t begin, uint64_t end);

// The number of units utf8_next returns over the whole text.
uint64_t utf8_length(std::string_view text);

// Bytes of the UTF-8 form of `cp`; 3 (the length of U+FFFD) for a surrogate or
// a value above U+10FFFF.
int utf8_encoded_length(uint32_t cp);

// Appends the UTF-8 form of `cp`, or U+FFFD for a surrogate or a value above U+10FFFF.
void utf8_append(std::string & out, uint32_t cp);

std::string utf8_from_u32(std::u32string_view text);
std::u32string utf8_to_u32(std::string_view text);

// True exactly for the code points Python's str.isspace() accepts.
bool is_py_space(uint32_t cp);
