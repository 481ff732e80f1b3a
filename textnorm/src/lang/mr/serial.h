#pragma once

// The Marathi serial tagger: codes of letters, digits and symbols ("AB-12", "AB12"),
// versions ("V2.0") and powers ("x²", "10^-3"), read as `name` tokens; and its letter
// tables: which Devanagari characters count as Marathi letters, and the names of the
// Latin letters.

#include "../../lattice.h"
#include "numbers.h"

#include <array>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::serial {

// The readings of the pieces of the spans that grow from one start: the spans share their
// pieces, so each is read once. A piece is known by where it stands in the start's text.
// While tag texts are not written, the readings are also kept from start to start.
class PieceMemo {
public:
    PieceMemo();
    ~PieceMemo();
    PieceMemo(const PieceMemo &) = delete;
    PieceMemo & operator=(const PieceMemo &) = delete;
    // The readings of `piece`, a view into the text every span is a prefix of.
    const numbers::Readings & readings(std::string_view piece);

    // For one separator: the bytes up to the last one in the longest span read so far, the
    // summed cheapest weights of the pieces before it, and whether each of those had one.
    struct Split {
        size_t scanned = 0;
        int64_t weight = 0;
        bool readable = true;
    };
    Split & split(size_t separator) { return splits_[separator]; }

    // The counts of the marks that exclude a span, over its first `scanned` bytes: the spans
    // only grow, so each byte is counted once.
    struct Marks {
        size_t scanned = 0;
        size_t date_marks = 0;
        size_t dots = 0;
        size_t xs = 0;
        bool letters_and_dashes = true;
        bool letter = false;
    };
    Marks & marks() { return marks_; }

private:
    struct Entry {
        const char * data;
        size_t size;
        const numbers::Readings * readings;
    };
    std::deque<Entry> entries_;
    std::deque<numbers::Readings> owned_;  // stays in place as it grows
    std::array<Split, 3> splits_;
    Marks marks_;
};

// `memo`, when given, holds the pieces of the spans of `text`'s start.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, PieceMemo * memo = nullptr);

// Whether `c` is a Devanagari letter, vowel sign or sign that stands in Marathi words
// (the nukta and the Devanagari digits are not).
bool marathi_letter(char32_t c);
// The spoken name of an ASCII letter of either case.
std::optional<std::string_view> letter(char32_t c);

}  // namespace talvex_textnorm::lang::mr::serial
