#pragma once

// Quantities with measure units ("5 км", "-3 °C", "60 км/ч", "около 5 км", "5-10 кг")
// and number-word compounds written with digits ("10-летие", "Ту-154").

#include "../../lattice.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::measure {

// The weight of a range with a decimal side read "от ... до ..." ("1,5–2 м"), which a word that
// governs a case before it does not take.
inline constexpr int64_t DECIMAL_RANGE_WEIGHT = 999000;

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);
// The measure with its number in the accusative ("на 1,2 %" на одну целую две десятых процента).
void materialize_accusative(std::string_view text, lattice::Candidate & candidate);
// The measure after "к": hours in the dative, a time of day ("к 8 ч" к восьми часам).
void materialize_dative(std::string_view text, lattice::Candidate & candidate);
// A distance after "в" before "от" or "к", or a `volume` of a liquid, in the prepositional: «в 35 км
// к северу» в тридцати пяти километрах, «в 100 мл воды» в ста миллилитрах; false, leaving
// `candidate`, when the span is no such measure.
bool materialize_locative(std::string_view text, bool volume, lattice::Candidate & candidate);
// The measure with its number in the genitive, after a word before the span that governs it
// ("ок. 5 км" около пяти километров).
void materialize_genitive(std::string_view text, lattice::Candidate & candidate);
// The same for a count with a quantity word ("без 5 млн" без пяти миллионов); false where it has
// no such reading.
bool genitive_words(std::string_view text, lattice::Candidate & candidate);

// What follows the span of a number and a letter unit; Number is a blank and a digit, as a
// price after a portion ("300 г 1 200 руб.").
enum class After { Other, LowerWord, Mark, Number };

// "г" and "с" after a number, which the unit table leaves out (they are also a year and a
// preposition): grams after fewer than four digits or a decimal before a lower-case word or
// a punctuation mark ("250 г муки", "500 г.", "3,5 г,"), seconds after a decimal number not
// before a lower-case word ("9,58 с") or after fewer than four digits before a mark
// ("удерживайте 5 с.").
void letter_span(std::string_view text, size_t end, After after, std::vector<lattice::Candidate> & out);
void letter_materialize(std::string_view text, After after, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::ru::measure
