#pragma once

// Gujarati serial codes: the Gujarati characters a code may hold, the power and separator
// words, the Latin letter names, the ordinals that are never codes, and the serial tagger.

#include "../../lattice.h"
#include "mod.h"
#include "numbers.h"

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::gu::serial {

std::string_view letters_text();
std::string_view power_text();
std::string_view symbol_text();

// A version or dotted code has a few parts; a longer run of dotted numbers (each end of
// which is tried) is not read as one.
constexpr size_t MAX_VERSION_PARTS = 8;

// Whether `c` is a Gujarati letter, sign or digit of a code.
bool gu(char32_t c);
// The power and symbol tables by key.
const RowIndex & power_index();
const RowIndex & symbol_index();
// The Gujarati name of a capital Latin letter.
std::optional<std::string_view> letter(char32_t c);
// Whether the whole `text` is an abbreviated ordinal, which is never a code.
bool excluded(std::string_view text);

// What a span holds that decides whether it may be a code: the marks and letter-digit
// contacts a code needs, and the characters the refusals and the power reading look for.
// Gathered one character at a time, so that the spans that grow from one start share it.
struct Facts {
    bool white_space = false;
    bool ascii_digit = false;
    bool non_ascii = false;
    bool contacts = false;
    bool cut = false;
    bool times = false;
    bool power = false;
    size_t dots = 0;
    size_t date_marks = 0;

    // Takes in the span's next character `c`, which follows `prev` (0 at the start).
    void add(char32_t prev, char32_t c);
    bool marked() const;
};
Facts facts_of(std::u32string_view chars);

// The readings of a text read as pieces (digits, capital letters, Gujarati letters,
// symbols) between separators and at letter-digit contacts.
std::vector<numbers::Reading> core_readings(std::string_view text);
std::vector<numbers::Reading> core_readings(std::u32string_view chars);

// The serial-code candidates of a span.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// The readings of the pieces of the spans that grow from one start: the spans share their
// pieces, so each is read once. A piece is known by its place among the span's pieces, where
// it begins and its length. While tag texts are not written, the readings are also kept from
// start to start.
class PieceMemo {
public:
    PieceMemo();
    ~PieceMemo();
    PieceMemo(const PieceMemo &) = delete;
    PieceMemo & operator=(const PieceMemo &) = delete;
    const std::vector<numbers::Reading> & readings(std::u32string_view chars, size_t index, size_t start,
                                                   size_t size);
    // The memo of the same spans with a blank at each letter-digit contact: each such span
    // begins as the longer ones do, so their pieces are shared too.
    PieceMemo & spaced();

    // The pieces closed by a separator in the text read before: the spans of one start
    // grow by their end, and a piece closed in a text is the same in each text it begins.
    struct Split {
        std::u32string text;  // the text up to `open`, to know a text that begins with it
        size_t open = 0;      // where the piece after the last separator begins
        std::vector<const std::vector<numbers::Reading> *> pieces;
        std::u32string separators;
        int64_t weight = 0;   // the closed pieces' first readings, summed
        bool single = true;   // whether each closed piece has one reading
        bool dead = false;    // whether a closed piece has none
    };
    Split & split() { return split_; }

private:
    struct Entry {
        size_t start = 0;
        size_t size = 0;
        const std::vector<numbers::Reading> * readings = nullptr;
        std::vector<numbers::Reading> owned;  // while tag texts are written
    };
    std::deque<Entry> entries_;  // stays in place as it grows
    std::unique_ptr<PieceMemo> spaced_;
    Split split_;
};

// The same with the characters of `text` already decoded, their facts gathered and the
// pieces of the spans of its start in `memo`.
void classify(std::string_view text, std::u32string_view chars, const Facts & facts, PieceMemo & memo, size_t end,
              std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::gu::serial
