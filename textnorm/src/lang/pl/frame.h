#pragma once

// The candidate protocol every Polish branch follows: the word-start and start tests,
// the per-thread table of the cheapest cost proposed per end position, the per-thread
// scan buffer, and the `name` tag text of a reading.

#include "numeric.h"

#include "../common.h"

#include "../../lattice.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::pl {

// ASCII letters and digits, and from U+00AA on the Unicode letters and numbers.
bool is_alnum(char32_t c);
// An ASCII digit, or from U+00B2 on a Unicode number that is no letter.
bool is_number(char32_t c);
// ' ', tab, line feed, carriage return and U+00A0.
bool is_space(char32_t c);
bool is_sign(char32_t c);  // '-', U+2212 or a sign read as words

// The words after which a day and a month joined by a point are a date, not a decimal: "Termin
// płatności mija 1.6.", "Dostawa 5.03".
constexpr std::array<std::u32string_view, 15> DATING_WORDS = {
    U"mija",   U"upływa",  U"upłynie", U"dnia",       U"dniu",       U"dn.",    U"termin", U"terminie",
    U"Termin", U"Dostawa", U"dostawa", U"Doręczenie", U"doręczenie", U"Odbiór", U"odbiór"};

// Words before a number that take the genitive: "do pięciu lat", "około trzystu osób",
// "w wieku czterdziestu lat", "w ciągu dwóch lat", "w wysokości pięciuset złotych", "w terminie
// czternastu dni".
constexpr std::array<std::u32string_view, 36> GENITIVE_PREPOSITIONS = {
    U"od",
    U"Od",
    U"do",
    U"Do",
    U"około",
    U"Około",
    U"ok.",
    U"Ok.",
    U"dla",
    U"Dla",
    U"bez",
    U"Bez",
    U"blisko",
    U"Blisko",
    U"wśród",
    U"Wśród",
    U"niespełna",
    U"Niespełna",
    U"wieku",
    U"poniżej",
    U"Poniżej",
    U"powyżej",
    U"Powyżej",
    U"ciągu",
    U"trakcie",
    U"wysokości",
    U"terminie",
    U"okresie",
    U"przeciągu",
    // «na głębokości 10 km» na głębokości dziesięciu kilometrów.
    U"głębokości",
    U"odległości",
    U"długości",
    U"szerokości",
    U"grubości",
    U"średnicy",
    U"pojemności",
};

// The start of the word of `words` that stands, with one blank after it, right before
// `pos` and begins the text or follows no letter or digit; npos when none does.
template <typename Words>
size_t word_before(std::u32string_view chars, size_t pos, const Words & words) {
    if (pos == 0 || !is_space(chars[pos - 1])) {
        return std::u32string_view::npos;
    }
    for (std::u32string_view word : words) {
        if (word.size() + 1 > pos) {
            continue;
        }
        const size_t start = pos - 1 - word.size();
        if (chars.substr(start, word.size()) == word && (start == 0 || !is_alnum(chars[start - 1]))) {
            return start;
        }
    }
    return std::u32string_view::npos;
}

using common::sentence_ends;

// Whether chars[pos] may begin a candidate of branch `kind`.
bool branch_starts(int kind, std::u32string_view chars, size_t pos);

enum SimpleCardinal { NOT_SIMPLE = 0, SIMPLE = 1, NOT_A_NUMBER = 2 };
// Whether `text` is a run of digits after at most one sign prefix that reads as one number.
SimpleCardinal simple_cardinal(std::string_view text);

// The cheapest cost proposed so far for every end position, from one start position of
// one text; one per thread.
class TokenCosts {
public:
    // A new generation for (text, pos); entries of earlier generations become stale.
    void open(std::u32string_view chars, size_t pos);
    // Joins the current generation when it is that of (text, pos), else opens one.
    void join(std::u32string_view chars, size_t pos);
    // Whether the current generation recorded a cost below `threshold` for `end`.
    bool below(size_t end, int64_t threshold) const;
    // Records the weights of `candidates` where they are cheaper than the entries.
    void record(const std::vector<lattice::Candidate> & candidates, size_t first);

private:
    struct Entry {
        uint64_t generation = 0;
        int64_t  cost = 0;
    };
    std::vector<Entry> entries_;
    const char32_t *   text_ = nullptr;
    size_t             length_ = 0;
    size_t             pos_ = 0;
    uint64_t           generation_ = 0;
};

TokenCosts & token_costs();

// The calling thread's scan buffer for the length of one branch call; it keeps the
// largest capacity it reached.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch &) = delete;
    Scratch & operator=(const Scratch &) = delete;

    std::string & text() { return text_; }

private:
    std::string text_;
};

// No reading of the branches that read numbers, dates, times, money and measures holds
// more bytes than this besides its digits; their scans end once the buffer does.
constexpr size_t MAX_NON_DIGIT_BYTES = 64;

// The base weight plus the reading weight in millionths, rounded half away from zero.
int64_t candidate_weight(int64_t base, double reading_weight);

// The tag text `name: "words"` with every space of `words` as U+00A0.
std::string name_tag(std::string_view words);

// One branch call in its scan step.
struct Call {
    std::u32string_view               chars;
    size_t                            pos;
    std::vector<lattice::Candidate> & out;
    const TokenCosts &                costs;
    std::string &                     buffer;  // empty for the word fallback
    int64_t                           base;
    int64_t                           threshold;

    // Whether an earlier branch of this start reached `end` below the threshold.
    bool skipped(size_t end) const { return costs.below(end, threshold); }
    // Whether a token may end at `end`: the end of the text or no letter or digit there.
    bool boundary(size_t end) const { return end >= chars.size() || !is_alnum(chars[end]); }
    // Appends chars[i] to the buffer.
    void take(size_t i) const;
    // Appends chars[i] and counts its bytes in `non_digits` unless it is an ASCII digit;
    // false once they exceed `limit`.
    bool take_counted(size_t i, size_t & non_digits, size_t limit = MAX_NON_DIGIT_BYTES) const;
    // The readings as candidates ending at `end`, numbered from 0.
    void propose(const Readings & readings, size_t end) const;
    void propose(std::string_view words, size_t end, int64_t weight, int32_t id) const;
    // A candidate whose text materialize writes.
    void propose_empty(size_t end, int64_t weight) const;
};

}  // namespace talvex_textnorm::lang::pl
