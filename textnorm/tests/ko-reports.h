#pragma once

// What the Korean taggers report at a position, as (end, weight, text) records that
// compare as a whole: callback taggers through their writers, list taggers as returned.

#include "lang/ko/graph_utils.h"
#include "text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ko_test {

namespace ko = talvex_textnorm::lang::ko;

struct Report {
    size_t end;
    int64_t weight;
    std::string text;
    bool penalized = false;
    bool operator==(const Report & o) const {
        return end == o.end && weight == o.weight && text == o.text && penalized == o.penalized;
    }
};

inline std::ostream & operator<<(std::ostream & os, const Report & r) {
    return os << "{" << r.end << ", " << r.weight << ", " << r.text << (r.penalized ? ", penalized}" : "}");
}

inline std::u32string chars(const std::string & utf8) {
    return talvex_textnorm::text::decode_utf8(utf8);
}

// The reports of a callback tagger at `start`, in its order.
template <class Tagger>
std::vector<Report> reports(Tagger tagger, const std::string & utf8, size_t start = 0) {
    const std::u32string text = chars(utf8);
    std::vector<Report> out;
    tagger(text, start, [&](size_t end, int64_t weight, bool penalized, ko::TagWriter writer) {
        std::string s;
        writer(s);
        out.push_back({end, weight, s, penalized});
    });
    return out;
}

// The spans of a list tagger at `start`, in its order.
template <class Tagger>
std::vector<Report> spans(Tagger tagger, const std::string & utf8, size_t start = 0) {
    const std::u32string text = chars(utf8);
    std::vector<Report> out;
    for (const ko::TaggedSpan & s : tagger(text, start)) {
        out.push_back({s.end, s.weight, s.text});
    }
    return out;
}

}  // namespace ko_test
