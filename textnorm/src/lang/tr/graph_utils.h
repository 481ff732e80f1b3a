#pragma once

// Turkish number words: digit strings with optional group separators, numbers of up to
// fifteen digits as words, digit-by-digit readings and ordinal forms.

#include "../../text.h"
#include "../common.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::tr::graph_utils {

constexpr size_t MAX_DIGITS = 15;
constexpr size_t MAX_GROUPED_DIGITS = 18;

struct Positive {
    std::array<uint8_t, MAX_GROUPED_DIGITS> digits{};
    size_t count = 0;
};

// One to fifteen ASCII digits, no leading zero unless the number is "0", or up to eighteen
// grouped in threes from the right by a blank, '.' or U+202F.
std::optional<Positive> parse_positive(std::string_view text);
// Whether parse_positive accepts `text`; plain digit strings skip the parser.
bool is_positive(std::string_view text);
// Appends the words of `text` joined by `separator`; false (and `out` unchanged) when the
// text is no positive number.
bool append_positive(std::string & out, std::string_view text, std::string_view separator = " ");
// The words of `text`, or nothing.
std::optional<std::string> cardinal(std::string_view text);
// The digit words of an all-digit text joined by blanks.
std::optional<std::string> digit_sequence(std::string_view text);
// Whether a run of digits is too long for a count, a code or a tracking number read digit by digit;
// a round one ("1500000000000") stays a count.
inline bool code_digits(std::string_view text) {
    return text.size() > 12 && common::all_ascii_digits(text) && !common::ends_with(text, "000000");
}
// The cardinal words of `text` with the last word in its ordinal form.
std::optional<std::string> ordinal(std::string_view text);

// The digit word of 0 to 9.
std::string_view digit_word(unsigned digit);

// `text` without one `c` at its start, or at its end.
std::string_view drop_leading(std::string_view text, char c = ' ');
std::string_view drop_trailing(std::string_view text, char c = ' ');
// "eksi " when `text` starts with '-' or U+2212, else empty; `rest` gets the text after
// the sign.
std::string_view minus_word(std::string_view text, std::string_view & rest);

// Calls `emit(left, right)` at every '-', U+2013 and U+2014 of `text`, left to right, with
// one blank dropped before and after the dash.
template <class Emit>
void for_each_dash(std::string_view text, Emit && emit);

// Whether `text` starts with '-' or U+2212; `rest` gets the text after the sign.
bool strip_minus(std::string_view text, std::string_view & rest);
// Whether the character is in the lower-case Turkish alphabet (with â, î and û).
bool is_turkish_letter(char32_t c);
// Whether every character of `text` is a Turkish letter.
bool all_turkish_letters(std::string_view text);
// `suffix` joined to the last word of `words` in its harmony, as a case suffix written after
// a currency sign or a fraction is spoken: after a back vowel "TL'ye" is "liraya"; after a
// consonant its buffer letter drops and, after a voiceless one, its d hardens: "kuruşa",
// "kuruştan", "sentten"; after a vowel a suffix written after the amount gets one: "₺100'e"
// «yüz liraya», "₺100'ün" «yüz liranın».
std::string harmonized(const std::string & words, std::string_view suffix);

template <class Emit>
void for_each_dash(std::string_view text, Emit && emit) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (c == '-' || c == U'\u2013' || c == U'\u2014') {
            emit(drop_trailing(text.substr(0, at)), drop_leading(text.substr(i)));
        }
    }
}

}  // namespace talvex_textnorm::lang::tr::graph_utils
