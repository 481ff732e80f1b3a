#include "punctuation.h"

namespace talvex_textnorm::lang::ko::taggers::punctuation {

void tag(Chars chars, size_t start, SpanCallback report) {
    const auto writer = graph_utils::cross("name: \"부터\"");
    if (char_at(chars, start) == U'\u301C') {
        report(start + 1, 0, false, writer);
    }
    if (starts_with(chars, start, U"부터")) {
        report(start + 2, 0, false, writer);
    }
}

}  // namespace talvex_textnorm::lang::ko::taggers::punctuation
