#pragma once

// Italian clock times (14:30, 09:15:20) and the small numbers 0 to 24 as an hour alone.

#include "tagger.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::it::taggers::time {

// The time tag of a reading ending at `end`, empty unless `end` is the TARGET.
std::string tag(size_t end, unsigned hours, bool has_minutes, unsigned minutes, bool has_seconds, unsigned seconds);

// Minutes or seconds from two digits at i: 10 to 59, or 01 to 09.
std::optional<unsigned> minute(std::u32string_view text, size_t i);

// Whether a book of the Bible stands before `p` and one space: "Giovanni 3:16".
bool after_bible_book(std::u32string_view chars, size_t p);

// Whether a ratio after or before the word that names it starts at `p`: "diluizione 1:10"
// uno a dieci, no clock time.
bool named_ratio(std::u32string_view chars, size_t p);

class Time : public Tagger {
  public:
    using Tagger::Tagger;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
};

}  // namespace talvex_textnorm::lang::it::taggers::time
