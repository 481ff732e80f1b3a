#pragma once

// Malay cardinal, decimal and fraction tags of a span: every reading of the span as a tag
// text with its extra weight, in a fixed order. In recognition the texts are empty and the
// readings, their order and their weights are the same.

#include "lookup.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ms::numeric {

struct Reading {
    std::string text;
    double      cost = 0.0;
};
using Readings = std::vector<Reading>;

// A leading sign and the text after it.
struct Signed {
    std::optional<std::string_view> word;  // "true", "plus" or the word of the sign
    std::string_view                rest;
};

// '-' and U+2212 are "true", '+' "plus"; '~', U+00B1, U+2265 and U+2264 their words, and
// one blank after these is dropped.
Signed sign(std::string_view text);
// The field `negative` holding `word` and one blank, or the empty text.
std::string prefix(std::optional<std::string_view> word);

// The quantity words ("juta", "jt", ...) whose key ends in `last`, in table order.
const std::vector<Row> & quantities(unsigned char last);

Readings cardinal_tags(std::string_view text);
// The same, without the ratio read with "nisbah" when that word stands before it; after a verb
// of a match's result a rising pair over a dash is a score too ("tewas 0-3").
Readings cardinal_tags(std::string_view text, bool after_nisbah, bool after_result = false);
Readings decimal_tags(std::string_view text);
Readings fraction_tags(std::string_view text);

// Whether the character is one of the eighteen vulgar fractions.
bool is_vulgar(char32_t c);

}  // namespace talvex_textnorm::lang::ms::numeric
