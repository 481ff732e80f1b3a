#pragma once

// The Korean grammar: one classifier, the union of thirteen branches (one category
// tagger each), run at a position only when the position's start mask allows them;
// tag texts are written only for the candidates the core chooses.

#include "graph_utils.h"

#include "../../lattice.h"
#include "../../pipeline.h"

#include <array>
#include <cstdint>

namespace talvex_textnorm::lang::ko {

enum class BranchKind : uint64_t { Callback = 0, List = 1, Word = 2 };

struct Branch {
    BranchKind kind;
    void (*callback)(Chars, size_t, SpanCallback);  // Callback kind only
    Spans (*list)(Chars, size_t);                   // List kind only
    std::string_view name;                          // wrapped around the tagger's text unless empty
    uint64_t weight;                                // millionths, added to every span
    uint16_t bit;                                   // 1 << member
    uint8_t id_class;                               // 0 to 3: the identifier rule
};

constexpr size_t BRANCH_COUNT = 13;

// Member numbers, which are also the bit numbers of the start mask.
enum Member : size_t {
    CARDINAL,
    DATE,
    TIME,
    FRACTION,
    ORDINAL,
    DECIMAL,
    WORD,
    MONEY,
    MEASURE,
    PUNCTUATION,
    WHITELIST,
    TELEPHONE,
    ELECTRONIC,
};

extern const std::array<Branch, BRANCH_COUNT> BRANCHES;

// The identifier of a candidate of `member` over [start, end).
int32_t identifier(Chars chars, size_t start, size_t end, size_t member, bool penalized);

// Whether chars[start, end) holds only marks that end or part a sentence (",", ".", "!" ...)
// or close a quote or a bracket ("\"", ")", "」" ...).
bool marks_only(Chars chars, size_t start, size_t end);

// Opens the name of a word written onto the token before it, a particle after a number
// ("3으로", "9시부터"): its words follow that token's with no blank between.
constexpr std::string_view WRITTEN_ONTO = "\u2060";

// Whether the token at `start` is written right onto a token before it: no blank or mark
// stands before it.
bool written_onto(Chars chars, size_t start);

// The branches that may start at `start` (< length), one bit per member number. The
// masks of a text are computed once and kept for the calling thread.
uint16_t mask_at(Chars chars, size_t start);

class Union : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// The grammar of code "ko", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::ko
