#pragma once

// Spanish ordinals written with digits and a gender suffix ("1º", "2.ª", "3er") or as
// Roman numerals ("XIV"), and the digit-string to ordinal-words conversion that the
// fraction tagger shares.

#include "../mod.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::es::taggers::ordinal {

struct Words {
    std::string words;
    int64_t     cost = 0;
};

// The masculine ordinal words of a digit string, with the cost of its cardinal reading.
std::optional<Words> graph_digits(std::string_view digits);
std::optional<std::string> hundred_component(std::string_view w);
std::optional<std::string> tens_component(std::string_view w);
std::optional<std::string> thousands(std::string_view w);
// Whether `w` is the cardinal reading of a number from 1 to 999.
bool one_to_thousand(std::string_view w);
// Whether digits at `start` before a degree sign are an ordinal ("3°", "29°" as "º"); from 30 up,
// or after a weather word ("mínima de 2°"), they are an angle or a temperature ("90°", "35°").
bool degree_sign_ordinal(std::string_view digits, std::u32string_view chars, size_t start, size_t sign_end);

class Ordinal : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::ordinal
