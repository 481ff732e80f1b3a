#pragma once

// The Malay scanner: one fixed sequence of category steps over a whole span, each gated by
// a summary of the span's characters, pushing candidates that all end where the span ends.

#include "../../lattice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ms {

// Which kinds of character a span holds; pushing only ever sets flags.
struct Scan {
    bool digit = false;
    bool vulgar = false;
    bool superscript = false;
    bool space = false;
    bool letter_or_dollar = false;
    bool wordish = false;
    bool letter_colon_dot = false;
    bool unitish = false;
    bool comma_or_dot = false;
    bool beyond_hyphen_groups = false;  // a character other than an ASCII digit, '-' and ' '
    bool mantissa = false;              // "×" and a power of ten follow: a point is a decimal's
    bool after_ratio = false;           // a word of a ratio stands before: a colon is no clock's
    bool after_nisbah = false;          // that word is "nisbah"
    bool after_result = false;          // a verb of a match's result stands before: a rising pair is a score
    bool after_day_word = false;        // a day of the week or "pada" stands before: a slash may hold a date
    bool after_article = false;         // "Perkara" stands before: a bracket holds a clause ("8(1)")
    bool before_percent = false;        // "peratus" follows: a point is a decimal's, no clock's
    bool text_end = false;              // the span ends the text: a closing dot also ends the sentence
    size_t blanks = 0;  // U+0020 only

    void push(char32_t c);
};

// The step of a candidate: enters the core's tie-break and names the step to re-run when
// the candidate's text is written.
enum Id : int32_t {
    WHITELIST = 0,
    ROMAN = 1000,
    TIME = 2000,
    DATE = 3000,
    MONEY = 4000,
    MONEY_RANGE = 5000,
    MEASURE = 6000,
    CARDINAL = 7000,
    FRACTION = 8000,
    ORDINAL = 9000,
    DECIMAL = 10000,
    TELEPHONE = 11000,
    ELECTRONIC = 12000,
    SERIAL = 13000,
    NAME = 14000,
    MINUTE = 15000,
    LENGTH = 16000,
};

// Appends the readings of the whole `text` as candidates ending at `end`: every step in
// recognition (`only` absent, with early exits after strong readings), or the one step
// `only` when a chosen candidate's text is written.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, std::optional<int32_t> only,
              const Scan & scan);

// The clock-time and date tags of a span (every reading, in order).
std::vector<std::string> time_tags(std::string_view text);
std::vector<std::string> date_tags(std::string_view text, bool after_day_word);

}  // namespace talvex_textnorm::lang::ms
