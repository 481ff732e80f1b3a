#pragma once

// Ukrainian cardinal numbers: the number words of plain and grouped digits in the two
// cases and genders that counted nouns ask for, and every reading of a span as a number
// or as a mixture of letters and numbers.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::uk::cardinal {

// The signs of an approximate or bounded number and their words.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 7> APPROXIMATIONS = {{
    {"~", "приблизно"},
    {"≈", "приблизно"},
    {"±", "плюс-мінус"},
    {"<", "менше ніж"},
    {">", "більше ніж"},
    {"≥", "щонайменше"},
    {"≤", "щонайбільше"},
}};

// Spoken words with a cost in hundredths (lower is better).
struct Reading {
    std::string words;
    int32_t     cost = 0;
};

// The count form of a noun after a number: one (1, 21, ...), few (2 to 4, 22, ...) or
// many (0, 5 to 20, ...), chosen by the number's last two digits.
enum Count { ONE = 0, FEW = 1, MANY = 2 };
Count count_form(std::string_view digits);
// The form of a noun with `one`, `few` and `many` members after the number `digits`.
template <class Noun>
const auto & counted(const Noun & noun, std::string_view digits) {
    const Count form = count_form(digits);
    return form == ONE ? noun.one : (form == FEW ? noun.few : noun.many);
}

// The cardinal of 1 to 18 ASCII digits without a leading zero ("0" alone allowed); the
// feminine flag applies to the last group below a thousand, the genitive to every word.
std::optional<std::string> number(std::string_view digits, bool feminine, bool genitive);
// number() in the instrumental: "5" *п'ятьма*, "21" feminine *двадцятьма однією*.
std::optional<std::string> instrumental(std::string_view digits, bool feminine);
// number() in the masculine dative: "3" *трьом*, "0" *нулю*, "300" *трьомстам*.
std::optional<std::string> dative(std::string_view digits);
// number() in the locative, masculine or `feminine`: "180" *ста вісімдесяти*, "1" *одному* or
// *одній*, "200" *двохстах*.
std::optional<std::string> locative(std::string_view digits, bool feminine = false);
// Plain digits (at most 15) as they stand, or the digits of a first group of one to three (not
// starting with 0) and one to five groups of three, separated by blanks, no-break spaces or full stops.
std::optional<std::string> ungrouped(std::string_view text);
// number() of the digits ungrouped() gives.
std::optional<std::string> graph(std::string_view text, bool feminine, bool genitive);
// The nominative word of one digit 0 to 9.
std::string_view digit_word(char digit);
// The digits of `digits` spoken one by one, joined by blanks.
std::string digit_by_digit(std::string_view digits);

// The spelling name of an ASCII letter of either case ("ей", "бі", ...); empty otherwise.
std::string_view latin_name(char32_t c);
// One of the 33 letters of the Ukrainian alphabet in either case, or an apostrophe.
bool is_ukrainian_letter(char32_t c);

// The ASCII letters of a term as a formula names them, joined by blanks: "mc" *ем це*.
std::string variable_names(std::string_view letters);
// A chemical formula with subscript counts or an ion: «H₂O» *аш два о*, «Fe³⁺» *ферум три
// плюс*, «Cl⁻» *хлор мінус*.
std::optional<std::string> formula(std::string_view text);
// A power in superscript digits after a number or two letters: «10²³» *десять в степені
// двадцять три*, «10²» *десять у квадраті*.
std::optional<std::string> superscript_power(std::string_view text);
// A whole number with a scale abbreviation ("5 млн", "21 тис."): *п'ять мільйонів*, in the
// genitive *п'яти мільйонів*.
std::optional<std::string> scaled(std::string_view text, bool genitive = false);
// A plain number with an optional "~" or "±" and an optional minus sign.
std::optional<Reading> basic(std::string_view text);
// Every reading of `text` as a number or a mixture of letters and numbers, in the order
// the families give them.
std::vector<Reading> classify(std::string_view text);

}  // namespace talvex_textnorm::lang::uk::cardinal
