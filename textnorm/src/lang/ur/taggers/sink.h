#pragma once

// Where every Urdu tagger reports its candidates: collect mode appends them without tag
// text; find mode keeps the tag text of the first push equal to one wanted candidate.

#include "../../../lattice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::ur::taggers {

class Sink {
public:
    static Sink collect(std::vector<lattice::Candidate> & out) { return Sink(&out, ANY_END, 0, 0); }
    // Collect mode that keeps only the candidates ending at `end`.
    static Sink collect_at(std::vector<lattice::Candidate> & out, size_t end) { return Sink(&out, end, 0, 0); }
    static Sink find(size_t end, int64_t weight, int32_t id) { return Sink(nullptr, end, weight, id); }

    // Whether a push ending at `end` can still change anything.
    bool wants(size_t end) const { return out_ != nullptr ? end_ == ANY_END || end == end_ : !found_ && end == end_; }

    // The one end a push may have to count, when there is one.
    std::optional<size_t> target() const {
        return end_ == ANY_END ? std::nullopt : std::optional<size_t>(end_);
    }

    template <class Build>
    void push(size_t end, int64_t weight, int32_t id, Build && build) {
        if (out_ != nullptr) {
            if (end_ == ANY_END || end == end_) {
                out_->push_back({std::string(), end, weight, id});
            }
        } else if (!found_ && end == end_ && weight == weight_ && id == id_) {
            found_ = build();
        }
    }

    const std::optional<std::string> & found() const { return found_; }

private:
    static constexpr size_t ANY_END = SIZE_MAX;

    Sink(std::vector<lattice::Candidate> * out, size_t end, int64_t weight, int32_t id)
        : out_(out), end_(end), weight_(weight), id_(id) {}

    std::vector<lattice::Candidate> * out_;
    size_t                           end_;
    int64_t                          weight_;
    int32_t                          id_;
    std::optional<std::string>       found_;
};

}  // namespace talvex_textnorm::lang::ur::taggers
