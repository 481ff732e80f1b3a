#pragma once

// Telephone numbers of a three-digit area code and a seven-character local number
// (555-123-4567, (555) 123-4567, 1-800-555-0100, +1 (555) 123-4567), optionally after a
// phrase ("call me at") and with an extension, and two shapes read digit by digit: IPv4
// addresses and social security numbers, each optionally after its own phrase.

#include "../../../lattice.h"
#include "../records.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::en::taggers::telephone {

// A number part: its end, the local number's separator, and where the area code and the
// local number start.
struct NpR {
    size_t   end;
    char32_t separator;
    size_t   area_start;
    size_t   number_start;
};

// The number parts at p, sorted by end, one per end.
std::vector<NpR> number_parts(std::u32string_view chars, size_t p);
// step(end, record) for every reading that starts at `start`.
void telephone_spans(std::u32string_view chars, size_t start, const std::function<void(size_t, const TelR &)> & step);
// The digit words of up to `count` digits from `start`, joined by blanks; stops at the
// first character that is not a digit.
void spell(std::string & out, std::u32string_view chars, size_t start, size_t count);
std::string tag(std::u32string_view chars, size_t end, const TelR & record);

class Telephone : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::telephone
