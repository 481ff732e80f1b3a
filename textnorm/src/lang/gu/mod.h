#pragma once

// The Gujarati grammar: one union classifier whose dispatcher runs every Gujarati tagger
// at a start position, first without tag texts (lazy mode) and again with them for the
// chosen candidates only; the per-thread build flag; the table row reader, the character
// sets the taggers share, the listed words and the plain-word reading.

#include "../../pipeline.h"
#include "../punctuation.h"
#include "../common.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::gu {

// The flag that tells the taggers and the number words whether to write texts: false
// while candidates are proposed, true while a chosen candidate's tag text is written.
// It is true on a thread that never changed it, so the readers answer in words when
// called directly.
namespace lazy {
// (Plain __thread: a thread_local read from other files goes through a wrapper
// that the undefined behaviour sanitizer reports as a load through a null pointer.)
extern __thread bool BUILD;

inline bool build() { return BUILD; }
inline void set_build(bool value) { BUILD = value; }
// Sets BUILD for a scope.
using Restore = common::ScopedFlag<build, set_build>;
}  // namespace lazy

// One key-value row of an embedded table; views into the table text.
struct Row {
    std::string_view key;
    std::string_view value;
};

// The rows of a table text: each line (split at LF, trailing CRs removed) that holds a
// TAB, split at its first TAB; lines without a TAB are skipped.
std::vector<Row> rows(std::string_view text);
// A hash map from each key of a table to its value; the first row of a key wins.
using RowIndex = std::unordered_map<std::string_view, std::string_view>;
RowIndex row_index(std::string_view text);
// The value of `key` in the index, if any.
std::optional<std::string_view> find(const RowIndex & index, std::string_view key);
// The value of the first row of `text` whose key is `key`, by a walk over the rows.
std::optional<std::string_view> row_value(std::string_view text, std::string_view key);
// Every line of a list text (one entry a line, trailing CRs removed), empty lines skipped.
std::vector<std::string_view> lines(std::string_view text);
// The bytes of the embedded data file `name`; a missing file is an internal failure.
std::string_view data(const char * name);

// A character set: flags for U+0000..U+007F and the Gujarati block U+0A80..U+0AFF, a hash
// set for the rest.
class Alphabet {
public:
    void add(char32_t c);
    void add_all(std::string_view text);
    bool has(char32_t c) const;

private:
    std::bitset<256>             flags_;
    std::unordered_set<char32_t> others_;
};

// An ASCII or Gujarati digit, and its value (-1 for any other character).
inline int digit_value(char32_t c) {
    return common::digit_value(c, 0x0AE6);
}
inline bool is_digit(char32_t c) {
    return digit_value(c) >= 0;
}
// One or more ASCII or Gujarati digits and nothing else.
bool all_digits(std::string_view text);
// The number of code points of UTF-8 text.
size_t char_count(std::string_view text);
// `text` less one space (U+0020) at its start, or at its end, when one stands there.
std::string_view drop_space_front(std::string_view text);
std::string_view drop_space_back(std::string_view text);
// `text` less its trailing blanks.
std::string_view trim_blanks_end(std::string_view text);

// The bits of the facts that hold, each given with its bit.
inline uint32_t fact_bits(std::initializer_list<std::pair<bool, uint32_t>> facts) {
    uint32_t bits = 0;
    for (const auto & fact : facts) {
        bits |= fact.first ? fact.second : 0u;
    }
    return bits;
}

// A character's facts as bits: found once for ASCII and the 128 characters of one script
// block, where nearly every character of a text stands, and asked again for any other.
class CharFacts {
public:
    CharFacts(uint32_t (*facts_of)(char32_t), char32_t block) : facts_of_(facts_of), block_(block) {
        for (char32_t k = 0; k < 128; ++k) {
            table_[k] = facts_of(k);
            table_[128 + k] = facts_of(block + k);
        }
    }
    uint32_t operator()(char32_t c) const {
        if (c < 0x80) {
            return table_[c];
        }
        if (c >= block_ && c - block_ < 128) {
            return table_[128 + (c - block_)];
        }
        return facts_of_(c);
    }

private:
    uint32_t (*facts_of_)(char32_t);
    char32_t block_;
    std::array<uint32_t, 256> table_{};
};

// The marks of a span of digits and marks, which tell whether a date may read it. Alone with
// digits, one kind of mark reads as a date only twice (year, month and day, or day, month
// and year) or once (day and month or a year range with a dash, month and year with a slash
// or a dot); with white space, digits and marks read only as a year range, with one dash.
// The numeric dates hold no white space, and every other date reading holds a letter.
class DateMarks {
public:
    // Takes in the span's next character that is no digit; `white` if it is white space.
    void add(char32_t c, bool white) {
        one_kind_ = one_kind_ && (c == '.' || c == '-' || c == '/') && (mark_ == 0 || c == mark_);
        mark_ = c;
        ++marks_;
        spaced_ = spaced_ || white;
        letterless_ = letterless_ && (white || c == '.' || c == '-' || c == '/' || c == 0x2013);
        dashes_ += c == '-' || c == 0x2013 ? 1 : 0;
        dots_and_slashes_ += c == '.' || c == '/' ? 1 : 0;
    }
    bool may_be_date() const {
        if (spaced_) {
            return !letterless_ || (dashes_ == 1 && dots_and_slashes_ == 0);
        }
        return !one_kind_ || marks_ <= 2;
    }

private:
    char32_t mark_ = 0;
    size_t marks_ = 0;
    bool one_kind_ = true;
    bool spaced_ = false;
    bool letterless_ = true;
    size_t dashes_ = 0;
    size_t dots_and_slashes_ = 0;
};

// Candidate identifiers: the tagger that writes the tag text again.
enum Category : int32_t {
    LISTED = 0,
    DECIMAL = 1,
    FRACTION = 2,
    UNUSED = 3,
    DATE = 4,
    TIME = 5,
    MEASURE = 6,
    MONEY = 7,
    TELEPHONE = 8,
    ORDINAL = 9,
    ELECTRONIC = 10,
    SERIAL = 11,
    ROMAN = 12,
    WORD = 13,
    // A reading that hangs on the characters around its span ("ગીતા 2:47", "2h 15m").
    CONTEXT = 14,
};

// The weight of a listed word, a symbol and the initials.
constexpr int64_t NAMED_WEIGHT = 1010000;

// A `name` candidate holding `value` (blanks as U+00A0), identifier 0.
void named(std::vector<lattice::Candidate> & out, size_t end, std::string_view value);
// The listed words, symbols, number signs and initials of a span.
void whitelist(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// The span lengths the dispatcher scans from one start, in characters: a token longer than
// this gets no Gujarati reading and is left to the core as written, so that every start
// costs a bounded amount of work.
constexpr size_t MAX_SPAN = 64;
// The most span ends of one start that the taggers are run at, and the most plain-word
// spans one start proposes: a run of short marked pieces ("1,1,1,...") has an end after
// every mark.
constexpr size_t MAX_TAGGED_ENDS = 12;

class Union : public lattice::Classifier {
public:
    Union();
    // Whether `c` may stand before a start or after an end.
    bool boundary(char32_t c) const;
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
    // Every tagger over the spans that begin at `start` (the build flag as the caller set it).
    void generate(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const;

private:
    common::Punctuation marks_;
};

class Gu : public pipeline::Grammar {
public:
    Gu();

    std::string_view code() const override { return "gu"; }
    lattice::Shape shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // "10-3=7" is read as "10 − 3=7", "5×10³" as "5 × 10³", "x-3=7" with the letter's name.
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;

private:
    Union union_;
    common::NotEqual not_equal_;
    common::MinusBetween minus_;
    common::SpacedSign times_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    common::Punctuation punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "gu", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::gu
