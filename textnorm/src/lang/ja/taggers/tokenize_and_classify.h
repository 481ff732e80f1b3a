#pragma once

// The one classifier of the Japanese grammar. Asked at position 0, it runs eleven taggers
// over the whole text, finds the cheapest sequence of matches that covers it, writes the
// tag text of each chosen match by running its tagger again, and proposes one candidate
// for the whole text that holds every token.

#include "date.h"
#include "decimal.h"
#include "fraction.h"
#include "time.h"

#include "../../../lattice.h"
#include "../../punctuation.h"

#include <bitset>
#include <cstdint>
#include <memory>

namespace talvex_textnorm::lang::ja::taggers::tokenize_and_classify {

// The taggers in the order they run at a position; the kind enters the candidate ids.
enum Kind : uint8_t {
    DATE, FRACTION, TIME, WHITELIST, UNIT, PHONE, CARDINAL, DECIMAL, ORDINAL, PUNCTUATION, WORD, KIND_COUNT
};

class Union : public lattice::Classifier {
public:
    Union();

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    // Runs the tagger of `kind` at p by its start rule.
    template <class S> void run(Kind kind, std::u32string_view chars, size_t p, S & sink) const;

    // Whether only the word tagger can match at c (below U+10000).
    bool word_only(char32_t c) const { return c < 0x10000 && word_only_->test(c); }

private:
    common::Punctuation                      marks_;
    std::unique_ptr<std::bitset<0x10000>>    word_only_;
    date::Date                               date_{1100000};
    fraction::Fraction                       fraction_{1000000};
    time::Time                               time_{1100000};
    decimal::Decimal                         decimal_{3050000};
    static constexpr int64_t WHITELIST_WEIGHT = 1100000;
    static constexpr int64_t UNIT_WEIGHT = 1100000;
    static constexpr int64_t PHONE_WEIGHT = 1100000;
    static constexpr int64_t CARDINAL_WEIGHT = 1100000;
    static constexpr int64_t VERSE_WEIGHT = 1000000;  // below a clock time's and a cardinal's
    static constexpr int64_t QUARTER_WEIGHT = 900000;  // below a fraction's
    static constexpr int64_t ORDINAL_WEIGHT = 1100000;
    static constexpr int64_t PUNCTUATION_WEIGHT = 1000000;
    static constexpr int64_t WORD_WEIGHT = 100000000;
};

}  // namespace talvex_textnorm::lang::ja::taggers::tokenize_and_classify
