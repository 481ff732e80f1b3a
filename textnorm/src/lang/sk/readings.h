#pragma once

// The reading lists of the kinds that give several readings of one span, in the order the
// enumerator emits them and the renderer picks them by position: words (abbreviations,
// letter designations, powers), dates written with words or separators, clock times and
// measures. Each reading carries its cost; texts are empty while readings are only
// enumerated.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::sk {

// The Slovak names of the Latin letters, A to Z, as a formula or a code is spelled.
inline constexpr std::array<std::string_view, 26> LETTER_NAMES = {
    "á",  "bé", "cé", "dé",  "é",  "ef", "gé", "há", "í",  "jé",         "ká",  "el",      "em",
    "en", "ó",  "pé", "kvé", "er", "es", "té", "ú",  "vé", "dvojité vé", "iks", "ypsilon", "zet"};

struct Costed {
    double      cost = 0;
    std::string text;
};

std::vector<Costed> word_readings(std::string_view text);
std::vector<Costed> date_readings(std::string_view text);
// "5.3." or "1.10": a day and a month glued, perhaps closed by a point, not both in two digits.
std::optional<std::string> glued_short_day_month(std::string_view text);
// With `short_day_month`, also a glued "5.3." that a place's name or "k" stands before, last.
std::vector<Costed> date_readings(std::string_view text, bool short_day_month);
// "14. 6", "31.12": a day and a month whose point the text's full stop took ("Stretneme sa 14. 6.").
bool unpointed_day_month(std::string_view text);
std::vector<Costed> time_readings(std::string_view text);
std::vector<Costed> measure_readings(std::string_view text);

}  // namespace talvex_textnorm::lang::sk
