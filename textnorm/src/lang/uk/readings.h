#pragma once

// The Ukrainian readings dispatcher: every way a span can be read aloud, with its words,
// cost and class, in a fixed order of families that depends on the span's text alone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::uk {

// Classes in the order the families append them; a reading after a leading "~" or "±"
// has its plain class plus PREFIXED.
enum ReadingClass : int32_t {
    ABBREVIATION = 0,
    LATIN_ROMAN = 1,
    ELECTRONIC = 2,
    TELEPHONE = 3,
    DATE = 4,
    CLOCK = 5,
    MONEY = 6,
    MEASURE = 7,
    FRACTION = 8,
    DECIMAL = 9,
    ORDINAL = 10,
    CARDINAL = 11,
    VERBATIM = 12,
    PREFIXED = 20,
};

struct Reading {
    std::string words;  // blanks between words; U+001F between a spoken sign and the rest
    int32_t     cost = 0;  // hundredths
    int32_t     cls = 0;
};

using Readings = std::vector<Reading>;

// The readings of `text`, then those of its rest after a leading "~" or "±". Without
// `written`, the telephone readings carry their cost and kind but no words (the spans
// whose readings are only weighed).
Readings outputs(std::string_view text, bool written = true);
// The readings of `text` family by family.
Readings choices(std::string_view text, bool written = true);

// The families, each appending its readings of `text` to `out`.
namespace families {
void abbreviations(std::string_view text, Readings & out);
void latin_roman(std::string_view text, Readings & out);
void electronic(std::string_view text, Readings & out);
void telephone(std::string_view text, Readings & out, bool written = true);
void date(std::string_view text, Readings & out);
// A date of digits with its day in the genitive, as after a verb: "приїду 14.06" приїду
// чотирнадцятого червня.
std::optional<std::string> date_in_genitive(std::string_view text);
// A month of 1 to 12 and a year of four digits: «03/2019» березень дві тисячі дев'ятнадцятого року.
std::string month_and_year(unsigned month, std::string_view year);
void clock(std::string_view text, Readings & out);
void money(std::string_view text, Readings & out);
void measure(std::string_view text, Readings & out);
void fraction(std::string_view text, Readings & out);
void decimal(std::string_view text, Readings & out);
// A whole or a decimal number with a scale abbreviation in the genitive, as after "близько": "2
// млн" *двох мільйонів*, "1,5 млн" *однієї цілої п'яти десятих мільйона*.
std::optional<std::string> scaled_genitive(std::string_view text);
void ordinal(std::string_view text, Readings & out);
// An amount with its currency after it in the genitive, as after "до": "5 млн грн" п'яти
// мільйонів гривень, "1 $" одного долара, "2,50 грн" двох гривень п'ятдесяти копійок.
std::optional<std::string> money_genitive(std::string_view text);

// A written key, its spoken word and the penalty of a reading that uses it.
struct Worded {
    std::string_view key;
    std::string_view word;
    int32_t          penalty;
};

// Appends each (words, penalty) with cost base + penalty and class `cls`.
struct Gathered {
    std::vector<std::pair<std::string, int32_t>> items;
    void add(std::string words, int32_t penalty) { items.emplace_back(std::move(words), penalty); }
    void append_to(Readings & out, int32_t base, int32_t cls) const {
        for (const auto & item : items) {
            out.push_back({item.first, base + item.second, cls});
        }
    }
};
}  // namespace families

}  // namespace talvex_textnorm::lang::uk
