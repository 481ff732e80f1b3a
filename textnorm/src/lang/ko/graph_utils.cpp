/*
 * Skips blanks, tests how a word ends and gathers spans without duplicates for the Korean taggers.
 */
#include "graph_utils.h"

#include "../../text.h"

namespace talvex_textnorm::lang::ko {

size_t skip_space(Chars chars, size_t p) {
    while (p < chars.size() && text::is_lattice_space(chars[p])) {
        ++p;
    }
    return p;
}

bool closed_syllable(std::string_view words) {
    const std::u32string chars = text::decode_utf8(words);
    const char32_t last = chars.empty() ? 0 : chars.back();
    // Syllables come in blocks of 28, the first without a final consonant: 가 (U+AC00) gives 0, 각
    // (U+AC01) gives 1. Empty words give false.
    return is_hangul_syllable(last) && (last - 0xAC00) % 28 != 0;
}

namespace graph_utils {

void add(Spans & list, size_t end, std::string text, int64_t weight) {
    for (TaggedSpan & span : list) {
        if (span.end == end && span.text == text) {
            span.weight = std::min(span.weight, weight);
            return;
        }
    }
    list.push_back({std::move(text), end, weight});
}

}  // namespace graph_utils

}  // namespace talvex_textnorm::lang::ko
