#include "graph_utils.h"

#include "../../text.h"

namespace talvex_textnorm::lang::ko {

size_t skip_space(Chars chars, size_t p) {
    while (p < chars.size() && text::is_lattice_space(chars[p])) {
        ++p;
    }
    return p;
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
