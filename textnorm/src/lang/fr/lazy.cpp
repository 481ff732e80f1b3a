/*
 * Runs one tagger walk in two modes: propose records end, weight and identifier with empty text,
 * while materialize repeats the walk, writes text only for readings that end where the chosen
 * candidate does, and moves the matching text out of a per-thread list. Both runs must report the
 * same readings with the same identifiers, or fill finds no match and the candidate keeps the text
 * it had.
 */
#include "lazy.h"

#include "../../fatal.h"

namespace talvex_textnorm::lang::fr::lazy {

namespace {

// Reused between calls so that its capacity is kept; the flag catches a nested borrow on the same
// thread.
thread_local std::vector<lattice::Candidate> SCRATCH;
thread_local bool                            SCRATCH_BORROWED = false;

class Proposing final : public Target {
public:
    explicit Proposing(std::vector<lattice::Candidate> & out) : out_(&out) {}
    bool  wants(size_t) const override { return false; }
    Out & out() override { return skip_; }
    void  reading(size_t end, int64_t weight, int32_t id) override { out_->push_back({std::string(), end, weight, id}); }

private:
    std::vector<lattice::Candidate> * out_;
    Skip                              skip_;
};

class Writing final : public Target {
public:
    Writing(size_t end, std::vector<lattice::Candidate> & scratch) : end_(end), scratch_(&scratch), out_(text_) {}
    bool  wants(size_t end) const override { return end == end_; }
    Out & out() override { return out_; }
    void  reading(size_t end, int64_t weight, int32_t id) override {
        if (end == end_) {
            scratch_->push_back({std::move(text_), end, weight, id});
        }
        // Runs for unwanted readings too, so that no leftover or moved-from text leads into the
        // next reading.
        text_.clear();
    }

private:
    size_t                            end_;
    std::vector<lattice::Candidate> * scratch_;
    std::string                       text_;
    Text                              out_;
};

}  // namespace

void Text::truncate(size_t n) {
    if (n >= text_->size()) {
        return;
    }
    // A byte of the form 10xxxxxx continues a UTF-8 character, so a cut before it would split that
    // character.
    if ((static_cast<unsigned char>((*text_)[n]) & 0xC0) == 0x80) {
        fatal("truncate inside a character");
    }
    text_->resize(n);
}

void propose(const Lazy & tagger, std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    Proposing target(out);
    tagger.generate(chars, pos, target);
}

Scratch::Scratch() : list_(&SCRATCH) {
    if (SCRATCH_BORROWED) {
        fatal("scratch list borrowed twice");
    }
    SCRATCH_BORROWED = true;
    list_->clear();
}

Scratch::~Scratch() {
    list_->clear();
    SCRATCH_BORROWED = false;
}

void Scratch::fill(lattice::Candidate & candidate) {
    for (lattice::Candidate & c : *list_) {
        if (c.end == candidate.end && c.weight == candidate.weight && c.id == candidate.id) {
            candidate.text = std::move(c.text);
            return;
        }
    }
}

void materialize(const Lazy & tagger, std::u32string_view chars, size_t pos, lattice::Candidate & candidate) {
    Scratch scratch;
    Writing target(candidate.end, scratch.list());
    tagger.generate(chars, pos, target);
    scratch.fill(candidate);
}

}  // namespace talvex_textnorm::lang::fr::lazy
