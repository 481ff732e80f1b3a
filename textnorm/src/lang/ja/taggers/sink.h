#pragma once

// Where a Japanese tagger reports its matches. Every tagger is written once over a sink
// and reports the same matches in the same order with either: `Spans` records where each
// match ends and what it costs, `Nth` writes the tag text of one match picked by its place.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::ja::taggers {

struct SpanEntry {
    size_t  end = 0;
    int64_t weight = 0;
    int32_t variant = 0;
};

class Spans {
public:
    explicit Spans(std::vector<SpanEntry> & list) : list_(&list) {}

    // `write` would append the match's tag text; this sink never calls it.
    template <class Write> void push(size_t end, int64_t weight, int32_t variant, Write &&) {
        list_->push_back({end, weight, variant});
    }
    bool done() const { return false; }

private:
    std::vector<SpanEntry> * list_;
};

class Nth {
public:
    Nth(std::string & out, int64_t index) : out_(&out), remaining_(index) {}

    template <class Write> void push(size_t end, int64_t weight, int32_t, Write && write) {
        if (remaining_ == 0) {
            write(*out_);
            end_ = end;
            weight_ = weight;
            found_ = true;
        }
        --remaining_;
    }
    // Once the match is written, a tagger may stop enumerating.
    bool    done() const { return found_; }
    bool    found() const { return found_; }
    int64_t weight() const { return weight_; }

private:
    std::string * out_;
    int64_t       remaining_;
    size_t        end_ = 0;
    int64_t       weight_ = 0;
    bool          found_ = false;
};

}  // namespace talvex_textnorm::lang::ja::taggers
