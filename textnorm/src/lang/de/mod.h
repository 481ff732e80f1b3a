#pragma once

// The German grammar: one classifier over the German taggers, which report spans through
// a sink, and the German verbalization of tokens and of splits with fractions.

#include "../../pipeline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::de {

// Receives the spans of one tagger run: collects them as candidates with empty text, or
// seeks one (end, weight) and writes only its tag text.
class Sink {
public:
    static Sink collecting(std::vector<lattice::Candidate> & out) { return Sink(&out, 0, 0); }
    static Sink seeking(size_t end, int64_t weight) { return Sink(nullptr, end, weight); }

    // `write` appends the span's tag text to a string; it runs only for the sought span.
    template <class Write> void push(size_t end, int64_t weight, Write && write) {
        if (out_ != nullptr) {
            out_->push_back({std::string(), end, weight, 0});
        } else if (!found_ && end == end_ && weight == weight_) {
            write(text_);
            found_ = true;
        }
    }

    bool          found() const { return found_; }
    std::string & text() { return text_; }

private:
    Sink(std::vector<lattice::Candidate> * out, size_t end, int64_t weight) : out_(out), end_(end), weight_(weight) {}

    std::vector<lattice::Candidate> * out_;
    size_t                            end_;
    int64_t                           weight_;
    bool                              found_ = false;
    std::string                       text_;
};

// A German tagger. Taggers are stateless and report the same spans in the same order
// every time they run on the same text and position.
class Spans {
public:
    virtual ~Spans() = default;
    virtual bool may_start(char32_t c) const = 0;
    virtual void spans(std::u32string_view chars, size_t pos, Sink & sink) const = 0;
};

// A spoken text and its cost; lower costs win the best-reading search.
struct Reading {
    std::string text;
    int64_t     cost = 0;
};

// The grammar of code "de", built on first use.
const pipeline::Grammar & grammar();

// Whether an item may start at chars[n] (0 < n < size): not between two letters or
// digits of which neither is an ASCII digit.
bool item_may_start(std::u32string_view chars, size_t n);

// The reading of one token's field list (a `name` string or one class dict).
std::optional<Reading> verbalize_body(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de
