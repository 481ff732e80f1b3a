#pragma once

// The German measure tagger: a number and a unit (5 km, 2,5 kg, 3/4 h, 100 km/h, 5%),
// and the compact forms 3x, 3-fach and A-5.

#include "../mod.h"

#include "../../../text.h"

#include <optional>
#include <string>
#include <utility>

namespace talvex_textnorm::lang::de::taggers::measure {

// Units as written, with their German names and weights.
const text::Table & units();

enum class Case { Nominative, Accusative, Dative };

// The gender of a noun: eine Stunde, einen Meter, ein Gramm.
enum class Gender { Feminine, Masculine, Neuter };

// `text` with every "eins" read as the article the gender and the case ask for: ein
// Kilometer, für einen Kilometer, nach einer Minute, mit einem Kilogramm.
std::string shortened(std::string text, Gender gender, Case grammatical_case);
// The ending of "halb" before a noun of the gender in the case: eine halbe Stunde, einen
// halben Liter, ein halbes Kilogramm.
std::string_view half_ending(Gender gender, Case grammatical_case);
// The case that the preposition before `pos` (one space between) asks for, or before the first
// item of a list that `pos` continues.
Case case_after(std::u32string_view chars, size_t pos);
// A blank and a unit after a number that ends at `pos`, no letter or digit after the unit:
// where the unit ends and its name in the plural (5e-3 m is meter).
std::optional<std::pair<size_t, std::string>> unit_after(std::u32string_view chars, size_t pos);
// The gender of such a unit: the 1 of zwischen 1 und 2 Std. is einer.
std::optional<Gender> unit_gender_after(std::u32string_view chars, size_t pos);

class Measure : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::measure
