#pragma once

// The French taggers' late writing of tag text: reading routines write through an `Out`,
// which is a string while a chosen candidate is materialized and `Skip` (which keeps
// nothing) while candidates are proposed; the per-thread scratch list collects the
// written readings of one materialize call.

#include "../../lattice.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::fr::lazy {

class Out {
public:
    virtual ~Out() = default;
    virtual void   push(char c) = 0;
    virtual void   push_str(std::string_view s) = 0;
    // Cuts the text back to `n` bytes; nothing happens when `n` is not below the length.
    virtual void   truncate(size_t n) = 0;
    virtual size_t size() const = 0;
};

// Discards everything: a routine run over it only tells whether its reading exists.
class Skip final : public Out {
public:
    void   push(char) override {}
    void   push_str(std::string_view) override {}
    void   truncate(size_t) override {}
    size_t size() const override { return 0; }
};

// Appends to a string it does not own.
class Text final : public Out {
public:
    explicit Text(std::string & text) : text_(&text) {}
    void   push(char c) override { text_->push_back(c); }
    void   push_str(std::string_view s) override { text_->append(s); }
    void   truncate(size_t n) override;
    size_t size() const override { return text_->size(); }

private:
    std::string * text_;
};

// Where a generating tagger reports its readings, in a fixed order; each reading takes
// the next identifier, and its text is written through `out` only when `wants` its end.
class Target {
public:
    virtual ~Target() = default;
    virtual bool  wants(size_t end) const = 0;
    virtual Out & out() = 0;
    // Ends one reading; its text, when wanted, has been written through `out`.
    virtual void reading(size_t end, int64_t weight, int32_t id) = 0;
};

// A tagger that finds its readings by one walk, run once to propose and once to write.
class Lazy {
public:
    virtual ~Lazy() = default;
    virtual void generate(std::u32string_view chars, size_t pos, Target & target) const = 0;
};

// Runs `generate` proposing: one candidate with empty text per reading.
void propose(const Lazy & tagger, std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out);

// The calling thread's scratch list, borrowed for one materialize call; a second
// borrow while one is held is an internal failure.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch &) = delete;
    Scratch & operator=(const Scratch &) = delete;

    std::vector<lattice::Candidate> & list() { return *list_; }
    // Moves the text of the first entry equal in end, weight and identifier into
    // `candidate`; a candidate without one keeps its text.
    void fill(lattice::Candidate & candidate);

private:
    std::vector<lattice::Candidate> * list_;
};

// Runs `generate` writing only the readings that end where `candidate` does, and gives
// the candidate the text of its own reading.
void materialize(const Lazy & tagger, std::u32string_view chars, size_t pos, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::fr::lazy
