#pragma once

// Polish number words: cardinals and ordinals from ASCII digits, in the nominative or the
// genitive, masculine or feminine, ordinals in the forms before their nouns, and cardinals
// in the instrumental.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::pl::number_names {

// Up to 999 999 999 999 in the nominative, up to 1999 and from 10 000 to 999 999 in the genitive; nothing for a
// leading zero (other than "0" itself), more than 12 digits or a non-digit.
std::optional<std::string> cardinal(std::string_view digits, bool feminine, bool genitive);
// The nominative of `cardinal` up to eighteen digits, which only a number grouped in thousands
// has: 1 000 000 000 000 bilion, 1 000 000 000 000 000 biliard.
std::optional<std::string> grouped_cardinal(std::string_view digits, bool feminine);
// 0 to 2999 from 1 to 4 digits (leading zeros allowed below 1000 in 1 to 3 digits).
std::optional<std::string> ordinal(std::string_view digits, bool feminine, bool genitive);

// The forms an ordinal takes before a noun, each with the cases it serves.
enum class OrdinalForm {
    MASCULINE,            // pierwszy: also the inanimate accusative
    FEMININE,             // pierwsza
    NEUTER,               // pierwsze: also the accusative, and the plural of such nouns as "urodziny"
    GENITIVE,             // pierwszego: masculine and neuter, also the animate accusative
    DATIVE,               // pierwszemu: masculine and neuter
    LOCATIVE,             // pierwszym: masculine and neuter, also the instrumental and the dative plural
    FEMININE_GENITIVE,    // pierwszej: also the dative and the locative
    FEMININE_ACCUSATIVE,  // pierwszą: also the instrumental
    PLURAL_GENITIVE,      // pierwszych: also the locative
    PLURAL_INSTRUMENTAL,  // pierwszymi
};
// The ordinal of `digits` (as the other overload takes them) in `form`.
std::optional<std::string> ordinal(std::string_view digits, OrdinalForm form);
// 1 to 999 in the instrumental ("z pięcioma osobami", feminine "z dwiema osobami"); nothing
// for a leading zero, more than 3 digits or a non-digit.
std::optional<std::string> instrumental(std::string_view digits, bool feminine);
// The masculine locative of masculine genitive ordinal words ("w dwutysięcznym roku"):
// "-iego" becomes "-im", "-ego" "-ym"; other words (the cardinal part of a year) stay.
std::string locative(std::string_view genitive);
// One group of three digits, n at most 999; 0 gives the empty string.
std::optional<std::string> cardinal_group(uint16_t n, bool feminine, bool genitive);
std::optional<std::string> ordinal_group(uint16_t n, bool feminine, bool genitive);

}  // namespace talvex_textnorm::lang::pl::number_names
