#pragma once

// Decimal numbers (2.5, .75, 1,234.56), optionally followed by a quantity word (3.2
// million), and one to three digits followed by a quantity word (250 million). The span
// finder works without a sign; the classifier adds a leading hyphen-minus.

#include "../../../lattice.h"
#include "../graph_utils.h"
#include "../records.h"

#include <functional>
#include <string>

namespace talvex_textnorm::lang::en::taggers::decimal {

using EndTest = bool (*)(std::u32string_view chars, size_t end);

// Every decimal reading that starts at `start`, without a sign.
void wo_negative(std::u32string_view chars, size_t start, bool abbreviations, EndTest end_test,
                 graph_utils::Outs<DecR> & out);
// step(end after the word, quantity kind, row) for every quantity key spelled from `position`:
// the words shortest first, then the abbreviations when allowed; `whole` skips the keys
// "thousand", "K" and "k".
void quantities(std::u32string_view chars, size_t position, bool abbreviations, bool whole,
                const std::function<void(size_t end, uint8_t kind, uint16_t row)> & step);
// A quantity key is a prefix of the text at `position` (no boundary needed after it).
bool quantity_at(std::u32string_view chars, size_t position, bool abbreviations);

// Appends the fields of a decimal token.
void write_into(std::string & out, std::u32string_view chars, const DecR & record);
// The whole tag text; a hyphen-minus at `start` makes it negative.
std::string tag(std::u32string_view chars, size_t start, const DecR & record);
// Empty while LAZY is set, else the fields of write_into.
std::string text_of(std::u32string_view chars, const DecR & record);

class Decimal : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::decimal
