#pragma once

// The Slovak branch enumerator: where spans start and end, the summary of a span's
// characters, and the fixed order in which the category modules are asked for readings.

#include "mod.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace talvex_textnorm::lang::sk {

// Candidate identifiers are kind * KIND_SPAN + the span's sequence number.
constexpr int32_t KIND_SPAN = 1000;
enum Kind : int32_t {
    WORDS = 0,
    DATE = 1,
    ISO_DATE = 2,
    ELECTRONIC = 3,
    ROMAN = 4,
    TELEPHONE = 5,
    TIME = 6,
    MONEY = 7,
    MEASURE = 8,
    FRACTION = 9,
    DECIMAL = 10,
    ORDINAL = 11,
    CARDINAL = 12,
    PLAIN_WORD = 13,
    TIMES = 14,
};

struct SpanFlags {
    uint64_t currencies = 0;
    bool     digit = false;
    bool     non_digit = false;
    bool     letter_or_currency = false;
    bool     non_letter = false;
    bool     white = false;
    bool     date_mark = false;
    bool     dot = false;
    bool     comma = false;
    bool     at = false;
    bool     slash = false;
    bool     colon = false;
    bool     hyphen = false;
    bool     vulgar_fraction = false;
    // A word such as "o" or "do" and a blank stand before the span: "18.30" is a clock time.
    bool     after_time_word = false;
    // A capitalised word or "k" and a blank stand before the span: "5.3." is a date («Bratislava 5.3.»).
    bool after_date_word = false;
    // A point follows the span.
    bool point_after = false;
    // A blank and an hour's mark, "h" or "hod", follow the span.
    bool hour_mark_after = false;
    // A number and a blank stand before the span: "min." and "s." are its unit («6,5 min.»).
    bool after_number = false;
    // The span's final full stop closes the sentence («Vládol Karol IV. Potom»).
    bool sentence_stop = false;
    // A blank and a word that is no operator follow the span: "2x" before it is dvakrát.
    bool word_after = false;
    // A word that is no operator stands before the span and a clause ends after it: «Urob to 3x.»
    bool clause_end_after_word = false;
    // A full stop set apart by a blank ends the text or a sentence after the span: "14. 6 .".
    bool stop_after = false;

    void add(char32_t c);
};

// Whether a capitalised word or "k" and one blank stand before `p`.
bool after_date_word(std::u32string_view chars, size_t p);

// Whether a word before a clock time and one blank stand before `p` ("o 18.30").
bool after_time_word(std::u32string_view chars, size_t p);

// Emits the readings of one span: kind * KIND_SPAN and a cost.
class Emit {
public:
    virtual ~Emit() = default;
    virtual void operator()(int32_t kind, double cost) = 0;
};

// ASCII letters, and from U+00AA up the Unicode Alphabetic property.
bool alphabetic(char32_t c);
// The seven letter words that are enumerated rather than taken as plain words.
bool enumerated_word(std::string_view text);

// The words after a number that a span starting at the number reaches across.
const std::unordered_set<std::u32string> & numeric_words();

void branches(std::string_view text, const SpanFlags & flags, Emit & emit);

}  // namespace talvex_textnorm::lang::sk
