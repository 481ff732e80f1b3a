#pragma once

// The Greek union classifier: from every start where a token may begin it grows a span
// character by character and, where a token may end, asks the taggers whose cheap
// preconditions the span meets. Every candidate is pushed without tag text; materialize
// runs the tagger of its id again with tags written.

#include "../../../lattice.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::el::taggers::tokenize_and_classify {

// Candidate ids; the mixed fractions add their split offset to MIXED and MIXED_RATIO.
enum Id : int32_t {
    WHITELIST = 0,  // also the score reading, told apart by SCORE_WEIGHT
    ROMAN = 1,
    MONEY = 2,
    TIME = 3,
    DATE = 4,
    ISO_DATE = 5,
    MEASURE = 6,
    FRACTION = 7,
    DECIMAL = 8,
    DECIMAL_CORE = 9,  // also the ordinal, told apart by DECIMAL_CORE_WEIGHT
    CARDINAL = 10,
    TELEPHONE = 11,
    ELECTRONIC = 12,
    VERBATIM = 13,
    ZERO = 14,
    MONEY_ALTERNATE = 15,
    TELEPHONE_GREEK_CODE = 16,
    TELEPHONE_ONE_DIGIT_CODE = 17,
    ROMAN_CHAPTER_ORDINAL = 18,
    FRACTION_FALLBACK = 19,
    SEAT = 20,
    COORDINATE = 21,
    VERSE = 22,
    NOTE = 23,
    NAMED_PAIR = 24,
    WHITELIST_STOP = 25,  // an abbreviation whose point is left to end the text
    AGE = 26,
    MINUTE_MARK = 27,
    PROTOCOL = 28,
    ORDER_NUMBER = 29,
    MIXED = 100,
    MIXED_RATIO = 1000,
};

constexpr int64_t SCORE_WEIGHT = 2510000;
constexpr int64_t DECIMAL_CORE_WEIGHT = 1080000;
constexpr int64_t VERBATIM_WEIGHT = 100000000;

// The longest span the search grows from one start, in characters and in white-space
// characters crossed: they keep the search linear in the length of the text.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_SPAN_BLANKS = 4;
// A span that starts with a sign, bracket or currency sign and holds no digit (or vulgar
// fraction) after this many characters can only be read as written; its scan stops.
constexpr size_t MAX_SIGN_LEAD = 8;

// A cost in units as a weight in millionths: halves away from zero, NaN as 0, saturated.
int64_t to_weight(double units);

// `name: "words"` with every blank written as U+00A0.
std::string name_tag(std::string_view words);

// Appends a candidate; its tag text is written only while tags are written.
void push(std::vector<lattice::Candidate> & out, size_t end, double weight, int32_t id, std::string_view text);

class Union : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::el::taggers::tokenize_and_classify
