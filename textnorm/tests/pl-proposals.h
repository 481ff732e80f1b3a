#pragma once

// The candidates of one Polish branch at the start of a text, and the name tag of words.

#include "lang/pl/mod.h"

#include <string>
#include <vector>

namespace pl_proposals {

const std::string NBSP = "\xC2\xA0";

struct Proposal {
    size_t end;
    int64_t weight;
    int32_t id;
    std::string text;
};

// The candidates of branch `kind` from position 0, after the branches before it, with
// their text materialized.
inline std::vector<Proposal> proposals(const std::u32string & chars, size_t kind) {
    const talvex_textnorm::pipeline::Grammar & grammar = talvex_textnorm::lang::pl::grammar();
    std::vector<Proposal> out;
    for (size_t k = 0; k <= kind; ++k) {
        std::vector<talvex_textnorm::lattice::Candidate> found;
        grammar.classifiers()[k]->candidates(chars, 0, found);
        if (k != kind) {
            continue;
        }
        for (talvex_textnorm::lattice::Candidate & c : found) {
            grammar.classifiers()[k]->materialize(chars, 0, c);
            out.push_back({c.end, c.weight, c.id, c.text});
        }
    }
    return out;
}

// `name: "words"` with every blank written as U+00A0.
inline std::string name(const std::string & words) {
    std::string out = "name: \"";
    for (char c : words) {
        out += c == ' ' ? NBSP : std::string(1, c);
    }
    return out + "\"";
}

}  // namespace pl_proposals
