#pragma once

// The scan step of each Polish branch (after the word-start and start tests, with the
// generation joined) and the materialize steps of the branches that have their own.

#include "frame.h"

namespace talvex_textnorm::lang::pl::branches {

void abbreviations(const Call & call);  // kind 0
void roman(const Call & call);          // kind 1
void dates(const Call & call);          // kind 2
void times(const Call & call);          // kind 3
void money(const Call & call);          // kind 4
void measures(const Call & call);       // kind 5
void fractions(const Call & call);      // kind 6
void decimals(const Call & call);       // kind 7
void ordinals(const Call & call);       // kind 8
void cardinals(const Call & call);      // kind 9
void addresses(const Call & call);      // kind 10
void telephones(const Call & call);     // kind 11
void serials(const Call & call);        // kind 12
void words(const Call & call);          // kind 13

void materialize_time(std::u32string_view chars, size_t start, lattice::Candidate & candidate);
void materialize_money(std::u32string_view chars, size_t start, lattice::Candidate & candidate);
void materialize_measure(std::u32string_view chars, size_t start, lattice::Candidate & candidate);
void materialize_telephone(std::u32string_view chars, size_t start, lattice::Candidate & candidate);
void materialize_serial(std::u32string_view chars, size_t start, lattice::Candidate & candidate);
void materialize_cardinal(std::u32string_view chars, size_t start, lattice::Candidate & candidate);
// A `name` token of chars[start, end) as written, for a candidate without text.
void materialize_as_written(std::u32string_view chars, size_t start, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::pl::branches
