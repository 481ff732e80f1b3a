/*
 * Two passes over the same text and position share one tagger: the collecting pass yields ends and
 * weights with empty text, and each pair then drives a seeking pass that has to find that span
 * again and supply its words. Equality and printing let gtest compare the resulting spans.
 */
#pragma once

// Runs a German tagger the way the classifier does: collect its spans, then seek each
// one again for its tag text.

#include "lang/de/mod.h"
#include "text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace de_spans {

struct Span {
    size_t      end;
    int64_t     weight;
    std::string text;

    bool operator==(const Span & o) const { return end == o.end && weight == o.weight && text == o.text; }
};

inline std::ostream & operator<<(std::ostream & os, const Span & s) {
    return os << "(" << s.end << ", " << s.weight << ", " << s.text << ")";
}

inline std::vector<Span> spans_of(const talvex_textnorm::lang::de::Spans & tagger, std::string_view text,
                                  size_t pos = 0) {
    namespace de = talvex_textnorm::lang::de;
    const std::u32string chars = talvex_textnorm::text::decode_utf8(text);
    std::vector<talvex_textnorm::lattice::Candidate> found;
    de::Sink collect = de::Sink::collecting(found);
    tagger.spans(chars, pos, collect);
    std::vector<Span> out;
    for (const talvex_textnorm::lattice::Candidate & c : found) {
        EXPECT_TRUE(c.text.empty());
        // End and weight together are the lookup key, so spans that agree in both are sought with
        // identical arguments.
        de::Sink seek = de::Sink::seeking(c.end, c.weight);
        tagger.spans(chars, pos, seek);
        EXPECT_TRUE(seek.found());
        out.push_back({c.end, c.weight, seek.text()});
    }
    return out;
}

}  // namespace de_spans
