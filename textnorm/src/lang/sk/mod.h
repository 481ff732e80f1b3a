#pragma once

// The Slovak grammar: one union classifier that enumerates the readings of every span with
// the words left unbuilt and renders the chosen ones afterwards, the shared punctuation
// classifier, the verbalizer of name and date tokens, and the per-thread state that carries
// a text from the first phase to the second.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::sk {

// What the category modules return: the words, the empty text for "a reading exists"
// while the words are not being built, or nothing.
using Text = std::optional<std::string>;

// One enumerated reading: the span, its candidate's identifier and how many readings of
// the same kind the span gave just before it.
struct Reading {
    size_t  start = 0;
    size_t  end = 0;
    int32_t id = 0;
    size_t  index = 0;
};

// Whether the calling thread builds words (true) or only enumerates readings (false).
bool building();

// Clears the thread's building flag for its lifetime and writes the old value back.
class Restore {
public:
    Restore();
    ~Restore();
    Restore(const Restore &) = delete;
    Restore & operator=(const Restore &) = delete;

private:
    bool old_;
};

// Borrows the thread's reading list for its lifetime; a second borrow on one thread is an
// internal failure.
class ReadingsBorrow {
public:
    ReadingsBorrow();
    ~ReadingsBorrow();
    ReadingsBorrow(const ReadingsBorrow &) = delete;
    ReadingsBorrow & operator=(const ReadingsBorrow &) = delete;
    std::vector<Reading> & list() { return *list_; }

private:
    std::vector<Reading> * list_;
};

// Takes the thread's span buffer out for its lifetime and puts it back emptied, so its
// capacity serves every span; a second borrow on one thread is an internal failure.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch &) = delete;
    Scratch & operator=(const Scratch &) = delete;
    std::string & buffer() { return buffer_; }

private:
    std::string buffer_;
};

// The longest span one start grows, the most runs of white space it crosses and the most
// spans it hands to the category modules, so that a span that could run to the end of the
// text stays bounded. A longer run of characters without a boundary is still proposed
// once, whole, as written.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_BLANKS = 6;
constexpr size_t MAX_SPANS_PER_START = 16;

class Union : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Sk : public pipeline::Grammar {
public:
    Sk();

    std::string_view code() const override { return "sk"; }
    lattice::Shape shape() const override { return lattice::Shape::of(2); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // Ranges of short weekdays written out ("po – pi" od pondelka do piatka); an en dash, a hyphen
    // or a minus sign of an equation, glued or spaced, is its minus ("10–3=7", "10-3=7", "10 – 3 = 7");
    // an aperture's number apart from its "f/" ("f/2,8" f dve celé osem desatín); a school class
    // with its letter's name ("trieda 5.B" trieda päť bé).
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;
    std::string_view token_join() const override { return " "; }
    std::string post_process(std::string text) const override { return text; }

    const common::Punctuation & punctuation() const { return punct_; }

private:
    Union                   union_;
    common::MathSigns       math_signs_;
    common::RaceTimes       race_times_;
    common::Paces paces_;
    common::RaceGaps race_gaps_;
    common::SpacedSign equals_;
    common::SpacedSign plus_;
    common::BracketedPhones phones_;
    common::GluedFormula    formula_;
    common::Ibans ibans_;
    common::Punctuation     punct_;
    pipeline::Classifiers   classifiers_;
};

// The grammar of code "sk", built on first use.
const Sk & grammar_object();
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::sk
