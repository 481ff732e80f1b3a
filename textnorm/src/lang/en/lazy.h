#pragma once

// The English tagger frame: while the union collects candidates the taggers leave tag
// texts empty and stash what they need per thread; only the candidates of the chosen path
// are materialized, from the stash or by running their tagger again for that one end.

#include "../../lattice.h"
#include "records.h"
#include "taggers/electronic.h"
#include "taggers/measure.h"
#include "taggers/whitelist.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace talvex_textnorm::lang::en::lazy {

constexpr size_t NO_TARGET = SIZE_MAX;

// (Plain __thread: these need no per-thread constructor, and a thread_local that
// other files read goes through a wrapper that tests for one, which the undefined
// behaviour sanitizer reports as a load through a null pointer.)
// Per thread: taggers leave tag texts empty and record stash entries.
extern __thread bool LAZY;
// Per thread: during a re-run the only end a candidate may have.
extern __thread size_t TARGET;
// Per thread: 0 runs every branch of a tagger; n runs only branch n.
extern __thread uint8_t BRANCH;

// Stash kinds, one per tagger.
enum Kind : uint8_t {
    MEASURE = 1,
    DATE = 2,
    MONEY = 3,
    ELECTRONIC = 4,
    DECIMAL = 5,
    FRACTION = 6,
    TIME = 7,
    ORDINAL = 8,
    WHITELIST = 9,
    TELEPHONE = 10,
};

using StashPayload = std::variant<std::monostate, taggers::decimal::DecR, taggers::fraction::FracR,
                                  taggers::ordinal::OrdR, taggers::telephone::TelR, taggers::date::DateR,
                                  taggers::time::TimeR, taggers::money::MoneyR, taggers::measure::MeasureR,
                                  taggers::electronic::ElR, taggers::whitelist::WhitelistR>;

struct StashEntry {
    uint64_t     weight;
    uint32_t     start;
    uint32_t     end;
    uint8_t      kind;
    uint8_t      branch;
    StashPayload payload;
};

struct Stashed {
    uint8_t      branch;
    StashPayload payload;
};

// Saves LAZY, TARGET and BRANCH and writes them back when it goes.
class Restore {
public:
    Restore();
    // Saves the three values, then sets them.
    Restore(bool lazy, size_t target, uint8_t branch);
    ~Restore();
    Restore(const Restore &) = delete;
    Restore & operator=(const Restore &) = delete;

private:
    bool    lazy_;
    size_t  target_;
    uint8_t branch_;
};

// Empties the calling thread's stash (a new text begins).
void clear_stash();
// Appends an entry while LAZY is set; does nothing otherwise.
void record(uint8_t kind, size_t start, size_t end, int64_t weight, uint8_t branch, const StashPayload & payload);
// The first entry with exactly these four values.
std::optional<Stashed> stashed(uint8_t kind, size_t start, size_t end, int64_t weight);
// Runs `tagger` again at `start` with TARGET at the candidate's end and BRANCH at
// `branch`, and moves the text of the first result of the same end and weight into the
// candidate; the candidate keeps its text when none matches.
void rerun(const lattice::Classifier & tagger, uint8_t branch, std::u32string_view chars, size_t start,
           lattice::Candidate & candidate);

// A span may end at p: the text's end, a blank, or an English mark.
bool boundary_at(std::u32string_view chars, size_t p);
bool is_boundary(char32_t c);
// The end test of every English reading: a boundary, and the target when one is set.
bool keep_end(std::u32string_view chars, size_t end);

}  // namespace talvex_textnorm::lang::en::lazy
