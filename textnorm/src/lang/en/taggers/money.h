#pragma once

// Amounts of money with the currency first ($5, US$1,200, €1.01, £.99, $2.5 million,
// $1.125, $15/hr), and two such amounts joined by a hyphen ($5-$10), read as the first
// amount, "to" and the second amount.

#include "../../../lattice.h"
#include "../../../text.h"
#include "../graph_utils.h"
#include "../records.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::en::taggers::money {

const text::Table & MAJ();
const text::Table & MAJ_P();
const text::Table & MIN_PLURAL();
const text::Table & MIN_SINGULAR();
const text::Table & PER_UNITS();

// The minor amount of the digits after the point: "5" gives "50", "05" gives "5".
std::optional<std::string> two_digits(std::string_view digits);
// Every money reading at `start` without per-unit endings.
void spans(std::u32string_view chars, size_t start, graph_utils::Outs<MoneyR> & out);
// Every money reading at `start`, with the per-unit endings.
void money_spans(std::u32string_view chars, size_t start, graph_utils::Outs<MoneyR> & out);
// Appends the fields of a recorded amount.
void write_into(std::string & out, std::u32string_view chars, const MoneyR & reading);

class Money : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class MoneyRange : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::money
