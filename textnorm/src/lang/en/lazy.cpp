/*
 * Holds the per-thread state that lets taggers do little while candidates are collected and the
 * full work for chosen ones. While collecting, record() files a tagger's findings under kind, span
 * and weight; later stashed() hands them back, or rerun() calls the tagger again, narrowed to one
 * end and one branch. The boundary tests decide where a span may end. Entries last until
 * clear_stash(), so look-ups must come from the same thread before that call.
 */
#include "lazy.h"

#include "taggers/word.h"

#include <array>
#include <unordered_map>

namespace talvex_textnorm::lang::en::lazy {

__thread bool    LAZY = false;
__thread size_t  TARGET = NO_TARGET;
__thread uint8_t BRANCH = 0;

namespace {

// The entries in insertion order, and the first entry of each key, so that a long text
// does not make every look-up scan the whole list.
struct Stash {
    struct Key {
        uint64_t weight;
        uint32_t start, end;
        uint8_t  kind;
        bool     operator==(const Key & o) const {
            return weight == o.weight && start == o.start && end == o.end && kind == o.kind;
        }
    };
    struct Hash {
        size_t operator()(const Key & k) const {
            uint64_t h = k.weight * 0x9E3779B97F4A7C15ull;
            // Start and end fill the two halves of one 64-bit word, so that the spans (1, 2) and
            // (2, 1) enter the mixing as different values.
            h ^= (static_cast<uint64_t>(k.start) << 32 | k.end) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
            return static_cast<size_t>(h ^ (h >> 29) ^ k.kind);
        }
    };
    std::vector<StashEntry>                 entries;
    std::unordered_map<Key, size_t, Hash>   first;
};

thread_local Stash STASH;

constexpr std::array<bool, 128> ascii_boundaries() {
    std::array<bool, 128> table{};
    for (char c : std::string_view("\t\n\r !\"'(),-.:;<>?[\\]`{}")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}

constexpr std::array<bool, 128> ASCII_BOUNDARY = ascii_boundaries();

}  // namespace

Restore::Restore() : lazy_(LAZY), target_(TARGET), branch_(BRANCH) {}

// The delegated constructor runs first, so the old values are saved before the body overwrites
// them.
Restore::Restore(bool lazy, size_t target, uint8_t branch) : Restore() {
    LAZY = lazy;
    TARGET = target;
    BRANCH = branch;
}

Restore::~Restore() {
    LAZY = lazy_;
    TARGET = target_;
    BRANCH = branch_;
}

void clear_stash() {
    STASH.entries.clear();
    STASH.first.clear();
}

void record(uint8_t kind, size_t start, size_t end, int64_t weight, uint8_t branch, const StashPayload & payload) {
    if (!LAZY) {
        return;
    }
    const StashEntry entry{static_cast<uint64_t>(weight), static_cast<uint32_t>(start), static_cast<uint32_t>(end),
                           kind, branch, payload};
    // emplace leaves a key that is already there alone, which keeps the index on the first of
    // equal entries. The size is read before the push_back below and is therefore the new entry's
    // own position.
    STASH.first.emplace(Stash::Key{entry.weight, entry.start, entry.end, kind}, STASH.entries.size());
    STASH.entries.push_back(entry);
}

std::optional<Stashed> stashed(uint8_t kind, size_t start, size_t end, int64_t weight) {
    // The casts must stay the same as in record(), or a negative weight would no longer find its
    // entry.
    const auto it = STASH.first.find(
        Stash::Key{static_cast<uint64_t>(weight), static_cast<uint32_t>(start), static_cast<uint32_t>(end), kind});
    if (it == STASH.first.end()) {
        return std::nullopt;
    }
    const StashEntry & e = STASH.entries[it->second];
    return Stashed{e.branch, e.payload};
}

void rerun(const lattice::Classifier & tagger, uint8_t branch, std::u32string_view chars, size_t start,
           lattice::Candidate & candidate) {
    std::vector<lattice::Candidate> found;
    {
        // With LAZY off, record() appends nothing during the second run. TARGET makes keep_end()
        // refuse other ends: for a candidate ending at 7, a reading that ends at 5 is turned down.
        Restore guard(false, candidate.end, branch);
        tagger.candidates(chars, start, found);
    }
    for (lattice::Candidate & c : found) {
        if (c.end == candidate.end && c.weight == candidate.weight) {
            candidate.text = std::move(c.text);
            return;
        }
    }
}

bool is_boundary(char32_t c) {
    // ASCII is settled by the table alone, which has 128 entries; the word tagger's marks are
    // asked only above that.
    if (c < 128) {
        return ASCII_BOUNDARY[c];
    }
    return c == 0xA0 || taggers::word::MARKS().is_mark(c);
}

bool boundary_at(std::u32string_view chars, size_t p) {
    // The size test comes first because it guards the read: p may be the text's length, which
    // counts as a boundary.
    return p >= chars.size() || is_boundary(chars[p]);
}

bool keep_end(std::u32string_view chars, size_t end) {
    if (TARGET != NO_TARGET && TARGET != end) {
        return false;
    }
    return boundary_at(chars, end);
}

}  // namespace talvex_textnorm::lang::en::lazy
