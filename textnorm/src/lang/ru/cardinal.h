#pragma once

// Written Russian cardinals: digit strings, grouped numbers, signs, governing words,
// quantity words, powers, ranges, lists, the genitive "5-х" and serial designations.

#include "../../lattice.h"
#include "units.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ru::cardinal {

struct Graph {
    uint64_t    value = 0;
    int64_t     weight = 0;  // how the digits were written
    units::Form form = units::Form::Many;  // the noun form the number governs
};

// A written integer: plain digits (at most twelve unless all zero), or groups of three
// after a first group of one to three, separated by dots, no-break spaces or blanks, up to
// fifteen digits in all.
std::optional<Graph> number_graph(std::string_view text, bool genitive);

// One to four digits, the first not "0", or thousands grouped by a blank ("45 000"), that
// read as a genitive number.
bool short_number(std::string_view text, uint64_t & value);

struct Counted {
    Graph               graph;
    const units::Noun * quantity = nullptr;  // a thousand, million or milliard word
};
// A number, or a number and a quantity word; `genitive` reads the number as after a
// governing word.
std::optional<Counted> counted_number(std::string_view text, bool genitive = false);

struct Variable {
    std::string spoken;
    int64_t     weight;
};
std::optional<Variable> math_variable(std::string_view text);

// The words governing words and signs stand for ("около" ...), tried in this order.
extern const std::vector<std::string_view> PREFIX_WORDS;
// The same words decoded, for the lookups on decoded text.
const std::vector<std::u32string> & prefix_word_chars();

// The signs read as a word before a number, the number after it in the nominative or the genitive.
struct SignWord {
    std::string_view sign;
    std::string_view word;
    bool             nominative;
};
inline constexpr std::array<SignWord, 8> SIGN_WORDS = {{
    {"~", "около", false},
    {"≈", "примерно", true},
    {"<", "меньше", false},
    {">", "больше", false},
    {"≥", "не меньше", false},
    {"≤", "не больше", false},
    {"≠", "отлично от", false},
    {"√", "корень из", false},
}};
// The words before a version number, which is read with "точка": "версия 3.12".
inline constexpr std::array<std::string_view, 20> VERSION_WORDS = {
    "версия", "Версия", "версии", "Версии", "версию", "Версию", "версией",  "Версией",  "патч",     "Патч",
    "патча",  "Патча",  "патче",  "Патче",  "патчем", "Патчем", "прошивка", "Прошивка", "прошивки", "прошивку"};
// The code points of a version word or a Latin name and its blank that open `text` before a
// digit (0: none).
size_t version_lead(std::string_view text);

// The words before a range that is then read "пять-семь": "на 5–7 %", "в 2–3 раза" (and
// in the genitive after a word of PREFIX_WORDS: "до 5–7 дней").
inline constexpr std::array<std::string_view, 10> RANGE_WORDS = {"на", "На", "в",  "В",     "во",
                                                                 "Во", "за", "За", "через", "Через"};
struct RangeLead {
    size_t           code_points = 0;  // of the word and its blank (0: no range after a word)
    std::string_view word;
    bool             genitive = false;
    std::string_view joint = "-";  // between the two numbers: " до " after "с"
};
// A word of RANGE_WORDS or PREFIX_WORDS, a blank and two numbers joined by a dash; or "с"
// and a span of hours ("с 9–17 ч" с девяти до семнадцати часов).
RangeLead range_lead(std::string_view text);

// Whether a blank and an hour word ("ч", "часов") open `tail`.
bool hour_word_follows(std::string_view tail);
// Whether a blank and "мес" open `tail`: «с 6 мес.» с шести месяцев.
bool months_word_follows(std::string_view tail);

// Whether a blank and "лет" open `tail`: after "с" an age, «с 18 лет» с восемнадцати лет.
bool years_word_follows(std::string_view tail);

// Whether `c` is the first code point of a sign of SIGN_WORDS.
bool is_sign_word(char32_t c);

// "1920x1080", "3х4": two numbers of one to five digits joined by a Latin or Cyrillic x,
// a size read "A на B".
using Size = std::pair<uint64_t, uint64_t>;
std::optional<Size> dimensions(std::string_view text);

// Number words in the accusative after "на": "одна тысяча" becomes "одну тысячу", "одна
// целая" "одну целую", "одна столовая ложка" "одну столовую ложку".
std::string accusative(std::string words);

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);

// Appends one serial segment: a short number as a number, otherwise character by character.
void append_serial_segment(std::string & out, std::string_view segment, bool as_number);

}  // namespace talvex_textnorm::lang::ru::cardinal
