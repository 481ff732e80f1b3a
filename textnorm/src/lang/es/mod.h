#pragma once

// The Spanish grammar: one union over twelve lazy taggers that announce their readings
// first and write the tag text of a chosen reading on a second run, and the Spanish
// verbalization of tokens.

#include "../../pipeline.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::es {

// Where a tagger reports its readings: as candidates with empty tag text, or, when a
// chosen candidate is materialized, as the one explored reading whose text is captured.
class Sink {
public:
    static Sink collecting(std::vector<lattice::Candidate> & out) { return Sink(&out, 0, 0, 0); }
    static Sink targeting(size_t end, int64_t weight, int32_t local_id) {
        return Sink(nullptr, end, weight, local_id);
    }

    // `build` appends the reading's tag text to a string; it runs for the explored reading only.
    template <class Build> void push(size_t end, int64_t weight, int32_t local_id, Build && build) {
        if (out_ != nullptr) {
            out_->push_back({std::string(), end, weight, local_id});
        } else if (!captured_ && end == end_ && weight == weight_ && local_id == local_id_) {
            std::string text;
            build(text);
            captured_ = std::move(text);
        }
    }

    bool                               collects() const { return out_ != nullptr; }
    std::optional<std::string> &       captured() { return captured_; }

private:
    Sink(std::vector<lattice::Candidate> * out, size_t end, int64_t weight, int32_t local_id)
        : out_(out), end_(end), weight_(weight), local_id_(local_id) {}

    std::vector<lattice::Candidate> * out_;
    size_t                            end_;
    int64_t                           weight_;
    int32_t                           local_id_;
    std::optional<std::string>        captured_;
};

// A Spanish tagger. Taggers hold no state and report the same readings in the same order
// (ends, weights, local identifiers 0 to 999) every time they run at one position.
class Lazy {
public:
    virtual ~Lazy() = default;
    virtual void run(std::u32string_view chars, size_t pos, Sink & sink) const = 0;
    // The tag text stored for the candidate in the collecting pass, or nothing.
    virtual std::optional<std::string> recall(std::u32string_view chars, size_t start, size_t end, int64_t weight,
                                              int32_t local_id) const;
};

// A recalling tagger's per-thread record of the readings it reported in the collecting
// pass, keyed by start, end, weight and local identifier.
template <class Reading> class Stash {
public:
    void clear() { entries_.clear(); }
    void add(size_t start, size_t end, int64_t weight, int32_t local_id, const Reading & reading) {
        entries_.push_back({start, end, weight, local_id, reading});
    }
    // The first entry with these keys, or null.
    const Reading * find(size_t start, size_t end, int64_t weight, int32_t local_id) const {
        for (const Entry & e : entries_) {
            if (e.start == start && e.end == end && e.weight == weight && e.local_id == local_id) {
                return &e.reading;
            }
        }
        return nullptr;
    }

private:
    struct Entry {
        size_t  start;
        size_t  end;
        int64_t weight;
        int32_t local_id;
        Reading reading;
    };
    std::vector<Entry> entries_;
};

// The ASCII boundaries, looked up in place: the union and the readers ask for every
// candidate end and for every character of a domain.
constexpr std::string_view ASCII_BOUNDARIES = "\t\n\r !\"'(),-.:;<>?[\\]`{}";

// Outside ASCII: the no-break space and the punctuation marks.
bool is_boundary_outside_ascii(char32_t c);

constexpr std::array<bool, 128> ascii_boundary_table() {
    std::array<bool, 128> table{};
    for (char c : ASCII_BOUNDARIES) {
        table[static_cast<size_t>(c)] = true;
    }
    return table;
}

constexpr std::array<bool, 128> ASCII_BOUNDARY = ascii_boundary_table();

// Whether `c` may precede a token start or follow a token end.
inline bool is_boundary(char32_t c) {
    return c < 0x80 ? ASCII_BOUNDARY[c] : is_boundary_outside_ascii(c);
}

// A name token's tag text: `name: "value"`, the value copied as it stands.
std::string name_tag(std::string_view value);

// The grammar of code "es", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::es
