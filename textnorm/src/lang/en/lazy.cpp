#include "lazy.h"

#include "taggers/word.h"

#include <array>

namespace talvex_textnorm::lang::en::lazy {

thread_local bool    LAZY = false;
thread_local size_t  TARGET = NO_TARGET;
thread_local uint8_t BRANCH = 0;

namespace {

thread_local std::vector<StashEntry> STASH;

constexpr std::array<bool, 128> ascii_boundaries() {
    std::array<bool, 128> table{};
    for (char c : std::string_view("\t\n\r !\"'(),-.:;<>?[\\]`{}")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}

constexpr std::array<bool, 128> ASCII_BOUNDARY = ascii_boundaries();

}  // namespace

void clear_stash() {
    STASH.clear();
}

void record(uint8_t kind, size_t start, size_t end, int64_t weight, uint8_t branch, const StashPayload & payload) {
    if (!LAZY) {
        return;
    }
    STASH.push_back({static_cast<uint64_t>(weight), static_cast<uint32_t>(start), static_cast<uint32_t>(end), kind,
                     branch, payload});
}

std::optional<Stashed> stashed(uint8_t kind, size_t start, size_t end, int64_t weight) {
    for (const StashEntry & e : STASH) {
        if (e.kind == kind && e.start == start && e.end == end && e.weight == static_cast<uint64_t>(weight)) {
            return Stashed{e.branch, e.payload};
        }
    }
    return std::nullopt;
}

void rerun(const lattice::Classifier & tagger, uint8_t branch, std::u32string_view chars, size_t start,
           lattice::Candidate & candidate) {
    std::vector<lattice::Candidate> found;
    {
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
    if (c < 128) {
        return ASCII_BOUNDARY[c];
    }
    return c == 0xA0 || taggers::word::MARKS().is_mark(c);
}

bool boundary_at(std::u32string_view chars, size_t p) {
    return p >= chars.size() || is_boundary(chars[p]);
}

bool keep_end(std::u32string_view chars, size_t end) {
    if (TARGET != NO_TARGET && TARGET != end) {
        return false;
    }
    return boundary_at(chars, end);
}

}  // namespace talvex_textnorm::lang::en::lazy
