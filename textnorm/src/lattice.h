#pragma once

// What classifiers exchange with the tagging lattice: candidate spans written in tag
// text, the classifier interface, and the shape that picks the best-path state machine.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lattice {

// One proposal of a classifier for the span [start, end) of the classified text.
struct Candidate {
    std::string text;        // tag text; may stay empty until materialize
    size_t      end = 0;     // exclusive
    int64_t     weight = 0;  // cost in millionths, lower wins
    int32_t     id = 0;      // the classifier's own number, handed back to materialize
};

class Classifier {
public:
    virtual ~Classifier() = default;
    // Appends every candidate starting at `pos` to `out` (which the caller emptied).
    // Called from several threads at once.
    virtual void candidates(std::u32string_view chars, size_t pos, std::vector<Candidate> & out) const = 0;
    // Completes the text of a candidate on the chosen path (last to first).
    virtual void materialize(std::u32string_view chars, size_t start, Candidate & candidate) const = 0;
};

// The state machine of the best-path search: kinds 0 to 10; kind 3 carries the weight of
// a white-space edge.
struct Shape {
    uint8_t  kind = 0;
    uint64_t space_weight = 0;  // millionths, kind 3 only

    static constexpr Shape of(uint8_t kind) { return {kind, 0}; }
    static constexpr Shape weighted_space(uint64_t weight) { return {3, weight}; }

    // The next state after an edge of `edge_kind` (EdgeKind) from `state`, or -1 when refused.
    static int step(const Shape & shape, int state, uint8_t edge_kind);
    static int  state_count(const Shape & shape);
    static bool is_end_state(const Shape & shape, int state);
};

enum EdgeKind : uint8_t { TOKEN_EDGE = 0, PUNCT_EDGE = 1, SPACE_EDGE = 2 };

// One element of the chosen path; a white-space item has no candidate text.
struct Item {
    Candidate candidate;
    size_t    start = 0;
    size_t    end = 0;
    uint8_t   kind = SPACE_EDGE;
};

// The cheapest path over `chars` under `shape`, its candidates materialized, in text
// order, in `items`; false when no path covers the text. The search scratch is the
// calling thread's.
bool best_path(std::u32string_view chars, const Shape & shape, const std::vector<const Classifier *> & classifiers,
               const Classifier * punct, std::vector<Item> & items);

}  // namespace talvex_textnorm::lattice
