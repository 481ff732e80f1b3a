#pragma once

// The Marathi grammar: one union classifier that runs every Marathi tagger at a start
// position, first without tag texts and again with them for the chosen candidates only;
// the per-thread build flag, the table readers and the character tests the taggers share.

#include "../../pipeline.h"
#include "../punctuation.h"
#include "../common.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::mr {

// Whether the taggers write tag texts: cleared while candidates are proposed, set while a
// chosen candidate is written, and set on a thread that never changed it.
namespace lazy {
// (Plain __thread: a thread_local read from other files goes through a wrapper
// that the undefined behaviour sanitizer reports as a load through a null pointer.)
extern __thread bool BUILD;

inline bool build() { return BUILD; }
inline void set_build(bool value) { BUILD = value; }
// Sets BUILD for a scope.
using Restore = common::ScopedFlag<build, set_build>;

// The text `make` writes while BUILD is set; an empty text, without running it, otherwise.
template <typename Make> std::string tag(Make && make) { return common::text_if(BUILD, std::forward<Make>(make)); }
}  // namespace lazy

// The bytes of the embedded data file `name`; a missing file is an internal failure.
std::string_view data(const char * name);
// A hash map from each key of a table text to its value; the later row of a key wins.
using RowMap = std::unordered_map<std::string_view, std::string_view>;
RowMap row_map(std::string_view text);
// The value of `key`, if any.
std::optional<std::string_view> find(const RowMap & map, std::string_view key);

// An ASCII or Devanagari digit and its value (-1 for any other character).
inline int digit_value(char32_t c) {
    return common::digit_value(c, 0x0966);
}
inline bool is_digit(char32_t c) {
    return digit_value(c) >= 0;
}
inline bool is_zero(char32_t c) {
    return c == '0' || c == 0x0966;
}
// The vulgar fraction characters: ¼, ½, ¾ and U+2150 to U+215E.
inline bool vulgar(char32_t c) {
    return c == U'¼' || c == U'½' || c == U'¾' || (c >= 0x2150 && c <= 0x215E);
}

// A text cut into code points, with the byte offset of each and one more for the end.
struct Chars {
    std::u32string cps;
    std::vector<size_t> offsets;

    explicit Chars(std::string_view text);
};
// Whether every character of `text` is a digit (false for the empty text).
bool all_digits(std::string_view text);
// The number of characters of `text`, without decoding it into a string.
size_t char_count(std::string_view text);
// `text` less white space at both ends.
std::string_view trim(std::string_view text);
// `text` less one space at its end, or at its start, when one stands there.
std::string_view drop_space_back(std::string_view text);
std::string_view drop_space_front(std::string_view text);

// Candidate identifiers: the tagger that writes the tag text again.
enum Category : int32_t {
    WHITELIST = 0,
    CARDINAL = 1,
    DECIMAL = 2,
    FRACTION = 3,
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
    // A reading that hangs on the characters around its span ("गीता 2:47", "2h 15m").
    CONTEXT = 14,
};

// Appends a candidate whose tag text `format()` writes while the build flag is set.
template <typename Format>
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, Category id, Format && format) {
    out.push_back({lazy::tag(format), end, weight, id});
}

// One field of a tag text; an empty name is skipped, so optional fields can stay in place.
struct TagField {
    std::string_view name;
    std::string_view value;
};
// The tag text `cls { name: "value" ... }` of the fields with a name.
std::string tag_text(std::string_view cls, std::initializer_list<TagField> fields);

// The span length the generator scans from one start, in characters: a longer token gets
// no Marathi reading and is left to the core as written, so every start costs bounded work.
constexpr size_t MAX_SPAN = 64;
// The most span ends of one start the taggers run at, and the most plain words one start
// proposes: a run of short marked pieces ("1,1,1,...") has an end after every mark.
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

class Mr : public pipeline::Grammar {
public:
    Mr();

    std::string_view code() const override { return "mr"; }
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
    common::SpacedSign slash_;
    common::SpacedSign times_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    common::Punctuation punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "mr", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::mr
