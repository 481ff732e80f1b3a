// The tagging lattice: candidate edges gathered at every reachable position, relaxed
// into a table of cells per position and state, and the best path read back.

#include "lattice.h"

#include "text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace talvex_textnorm::lattice {

namespace {

constexpr int8_t X = -1;  // refused

// State 0 is the start. In kind 2, a token leads from 0 to 2, where another token is refused;
// white space leads on to 3, where a token is allowed again. States past `states` are filled with
// zeros, which look like valid moves, so a state must be checked against `states` before the
// lookup.
struct ShapeTable {
    int                                        states;
    std::array<std::array<int8_t, 5>, 3>       next;  // [edge kind][state]
    std::array<bool, 5>                        end;
};

// Indexed by Shape::kind.
constexpr std::array<ShapeTable, 11> SHAPES = {{
    {2, {{{1, X}, {0, 0}, {0, 0}}}, {true, true}},
    {4, {{{2, 2, 2, 2}, {1, 1, 2, 1}, {0, X, 3, 3}}}, {false, false, true, true}},
    {4, {{{2, 2, X, 2}, {1, 1, 2, 1}, {0, X, 3, 3}}}, {false, false, true, true}},
    {4, {{{2, 2, X, 2}, {1, 1, 2, 1}, {0, X, 3, 3}}}, {false, false, true, true}},
    {5, {{{2, 2, X, 2, 2}, {1, 4, 2, 1, 4}, {0, 3, 3, 3, X}}}, {false, true, true, true}},
    {4, {{{2, 2, X, 2}, {1, 1, 2, 1}, {0, 3, 3, 3}}}, {false, true, true, true}},
    {1, {{{0}, {0}, {0}}}, {true}},
    {3, {{{1, 1, 1}, {X, X, X}, {0, 2, 2}}}, {false, true, true}},
    {3, {{{1, 1, 1}, {X, X, X}, {0, 2, 2}}}, {false, true, true}},
    {5, {{{1, X, 1, X, X}, {3, X, X, X, X}, {0, 2, X, 4, 4}}}, {false, true, true, true, true}},
    {1, {{{0}, {X}, {X}}}, {true}},
}};

// Marks a cell that was not reached; it must differ from every EdgeKind value.
constexpr uint8_t EMPTY = 0xFF;
constexpr uint32_t NO_CAND = std::numeric_limits<uint32_t>::max();
// Other owners are classifier indexes, which therefore have to stay below this value.
constexpr uint16_t PUNCT_OWNER = 0xFFFF;

// The best known way to reach one position in one state. prev_pos and prev_state link back to the
// cell it came from.
struct Cell {
    int64_t  cost = 0;
    int64_t  id_sum = 0;
    uint32_t digit_edges = 0;
    uint32_t prev_pos = 0;
    uint32_t cand = NO_CAND;  // the cell's store slot; holds its candidate unless kind is white space
    uint8_t  prev_state = 0;
    uint8_t  kind = EMPTY;
};

// An edge's candidate stays in its owner's buffer: `cand` indexes it (NO_CAND for
// white space).
struct Edge {
    size_t   end;
    uint64_t weight;
    int64_t  id;
    uint8_t  kind;
    uint16_t owner;
    uint32_t cand;
};

// The search scratch of one thread. A cell keeps the store slot it was first given and
// reuses it for every better offer, so the store holds at most one candidate per
// reached cell.
struct Work {
    // `owners` runs parallel to `stored`, and `digits` holds running counts of digits up to each
    // position.
    std::vector<Cell>      cells;
    std::vector<uint32_t>  digits;
    std::vector<Candidate> stored;
    std::vector<uint16_t>  owners;
    std::vector<std::vector<Candidate>> buffers;  // by owner; the last is punctuation's
    std::vector<Edge>      edges;

    std::vector<Candidate> & buffer_of(uint16_t owner) {
        return buffers[owner == PUNCT_OWNER ? buffers.size() - 1 : owner];
    }
};

thread_local Work WORK;

// Kind 8 accepts only the plain space as white space between tokens.
bool is_edge_space(const Shape & shape, char32_t c) {
    return shape.kind == 8 ? c == ' ' : text::is_lattice_space(c);
}

// Whether `offer` beats the cell: lower cost, then fewer digit edges, then lower id sum.
bool better(const Cell & offer, const Cell & cell) {
    if (offer.cost != cell.cost) {
        return offer.cost < cell.cost;
    }
    if (offer.digit_edges != cell.digit_edges) {
        return offer.digit_edges < cell.digit_edges;
    }
    // A full tie is not better, so the offer that came first keeps the cell.
    return offer.id_sum < cell.id_sum;
}

// Collects the edges that leave position `i`. Candidates stay in their buffers until the next call
// clears them, so best_path must copy what it keeps before moving on.
void gather(Work & w, std::u32string_view chars, size_t i, const Shape & shape,
            const std::vector<const Classifier *> & classifiers, const Classifier * punct, const bool allowed[3]) {
    const size_t n = chars.size();
    w.edges.clear();
    // A white-space edge starts only at the first character of a run and spans all of it, so a run
    // cannot be divided into several such edges.
    if (allowed[SPACE_EDGE] && shape.kind != 10 && is_edge_space(shape, chars[i]) &&
        (i == 0 || !is_edge_space(shape, chars[i - 1]))) {
        size_t end = i;
        while (end < n && is_edge_space(shape, chars[end])) {
            ++end;
        }
        // The weight applies only to runs with text on both sides; leading and trailing white
        // space costs nothing.
        const uint64_t weight = shape.kind == 3 && i > 0 && end < n ? shape.space_weight : 0;
        w.edges.push_back({end, weight, 0, SPACE_EDGE, 0, NO_CAND});
    }
    w.buffers.resize(classifiers.size() + 1);
    auto take = [&](const Classifier & classifier, uint8_t kind, uint16_t owner, int64_t id_base) {
        std::vector<Candidate> & buffer = w.buffer_of(owner);
        buffer.clear();
        classifier.candidates(chars, i, buffer);
        for (size_t k = 0; k < buffer.size(); ++k) {
            const Candidate & c = buffer[k];
            // Each kept edge must lead forward and stay within the text. The left-to-right sweep
            // and the walk back in best_path both depend on this.
            if (c.end <= i || c.end > n) {
                continue;
            }
            const int64_t id = id_base + c.id;
            w.edges.push_back({c.end, static_cast<uint64_t>(c.weight), id, kind, owner, static_cast<uint32_t>(k)});
        }
    };
    if (allowed[PUNCT_EDGE] && punct != nullptr) {
        take(*punct, PUNCT_EDGE, PUNCT_OWNER, 0);
    }
    if (allowed[TOKEN_EDGE]) {
        for (size_t k = 0; k < classifiers.size(); ++k) {
            // The base makes earlier classifiers win ties as long as ids stay below 1000: id 5
            // from classifier 2 counts as 2005.
            take(*classifiers[k], TOKEN_EDGE, static_cast<uint16_t>(k), static_cast<int64_t>(k) * 1000);
        }
    }
}

}  // namespace

int Shape::step(const Shape & shape, int state, uint8_t edge_kind) {
    // `at` throws for a kind beyond the table, whereas a bad state or edge kind is answered with
    // -1.
    const ShapeTable & t = SHAPES.at(shape.kind);
    if (state < 0 || state >= t.states || edge_kind > SPACE_EDGE) {
        return -1;
    }
    return t.next[edge_kind][state];
}

int Shape::state_count(const Shape & shape) {
    return SHAPES.at(shape.kind).states;
}

bool Shape::is_end_state(const Shape & shape, int state) {
    const ShapeTable & t = SHAPES.at(shape.kind);
    return state >= 0 && state < t.states && t.end[state];
}

bool best_path(std::u32string_view chars, const Shape & shape, const std::vector<const Classifier *> & classifiers,
               const Classifier * punct, std::vector<Item> & items) {
    // The scratch stays in use until the return, so a classifier must not call best_path from its
    // own methods on the same thread.
    Work & w = WORK;
    const size_t n = chars.size();
    const int N = Shape::state_count(shape);
    const size_t cell_count = (n + 1) * static_cast<size_t>(N);
    w.cells.assign(cell_count, Cell());
    w.stored.clear();
    w.owners.clear();
    // Any kind other than EMPTY would do; it only marks the start cell as reached, at cost 0.
    w.cells[0].kind = SPACE_EDGE;
    w.digits.assign(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        // For "a12" the counts are 0, 0, 1, 2. A span holds a digit exactly when the count at its
        // end exceeds the one at its start.
        w.digits[i + 1] = w.digits[i] + (text::is_digit(chars[i]) ? 1 : 0);
    }
    auto cell = [&](size_t pos, int state) -> Cell & { return w.cells[pos * N + state]; };
    const ShapeTable & table = SHAPES.at(shape.kind);

    size_t furthest = 0;  // the furthest position any cell was reached at
    // Once `i` passes the furthest reached position, no path can cross the gap and the sweep stops
    // early.
    for (size_t i = 0; i < n && i <= furthest; ++i) {
        bool allowed[3] = {false, false, false};
        bool reached = false;
        for (int s = 0; s < N; ++s) {
            if (cell(i, s).kind != EMPTY) {
                reached = true;
                for (uint8_t k = 0; k < 3; ++k) {
                    // Joins what all reached states accept, so classifiers are not run for edges
                    // that none of them could take.
                    allowed[k] = allowed[k] || table.next[k][s] >= 0;
                }
            }
        }
        if (!reached) {
            continue;
        }
        gather(w, chars, i, shape, classifiers, punct, allowed);
        for (int s = 0; s < N; ++s) {
            // Edges only lead forward, so every cell at `i` already has its final value here.
            const Cell from = cell(i, s);
            if (from.kind == EMPTY) {
                continue;
            }
            for (const Edge & e : w.edges) {
                const int t = table.next[e.kind][s];
                if (t < 0) {
                    continue;
                }
                Cell offer;
                // Adding as unsigned avoids signed overflow and still handles negative weights: a
                // cost of 12 plus a weight of -5 wraps round to 7.
                offer.cost = static_cast<int64_t>(static_cast<uint64_t>(from.cost) + e.weight);
                // An edge counts once however many digits it spans, so at equal cost one edge over
                // "12" beats two edges of one digit each.
                offer.digit_edges = from.digit_edges + (w.digits[e.end] > w.digits[i] ? 1 : 0);
                offer.id_sum = static_cast<int64_t>(static_cast<uint64_t>(from.id_sum) + static_cast<uint64_t>(e.id));
                Cell & target = cell(e.end, t);
                if (target.kind != EMPTY && !better(offer, target)) {
                    continue;
                }
                offer.prev_pos = static_cast<uint32_t>(i);
                offer.prev_state = static_cast<uint8_t>(s);
                offer.kind = e.kind;
                offer.cand = target.cand;  // a white-space offer keeps the slot for later offers
                if (e.kind != SPACE_EDGE) {
                    if (offer.cand == NO_CAND) {
                        offer.cand = static_cast<uint32_t>(w.stored.size());
                        w.stored.emplace_back();
                        w.owners.push_back(0);
                    }
                    // Copied rather than moved, because the same edge may also be taken from
                    // another state.
                    w.stored[offer.cand] = w.buffer_of(e.owner)[e.cand];
                    w.owners[offer.cand] = e.owner;
                }
                target = offer;
                furthest = std::max(furthest, e.end);
            }
        }
    }

    int best = -1;
    for (int s = 0; s < N; ++s) {
        // Only end states at the end of the text qualify. For an empty text that leaves the start
        // cell, so the result depends on whether state 0 is an end state.
        if (Shape::is_end_state(shape, s) && cell(n, s).kind != EMPTY && (best < 0 || better(cell(n, s), cell(n, best)))) {
            best = s;
        }
    }
    items.clear();
    if (best < 0) {
        w.edges.clear();
        return false;
    }
    size_t pos = n;
    int state = best;
    while (pos > 0) {
        const Cell & c = cell(pos, state);
        Item item;
        item.start = c.prev_pos;
        item.end = pos;
        item.kind = c.kind;
        if (c.kind != SPACE_EDGE) {
            // Moving is fine here, since each cell has its own slot and the walk back visits a
            // cell only once.
            item.candidate = std::move(w.stored[c.cand]);
            const uint16_t owner = w.owners[c.cand];
            const Classifier & classifier = owner == PUNCT_OWNER ? *punct : *classifiers.at(owner);
            classifier.materialize(chars, item.start, item.candidate);
        } else {
            item.candidate.end = pos;
        }
        items.push_back(std::move(item));
        pos = c.prev_pos;
        state = c.prev_state;
    }
    // The walk ran from the end of the text to its start.
    std::reverse(items.begin(), items.end());
    w.edges.clear();
    return true;
}

}  // namespace talvex_textnorm::lattice
