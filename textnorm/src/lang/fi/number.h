#pragma once

// Finnish number words: the value of a grouped digit string, cardinals up to
// 999 999 999 999, nominative ordinals, digit-by-digit readings, fractions and the special
// cardinal forms (case endings, fixed ranges, powers, fixed tokens, decades, comma lists).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::fi {

// Spoken words (joined by single blanks) and the penalty, in weight units, that the
// candidate using them adds to its weight.
struct Spoken {
    std::string text;
    double      penalty = 0.0;
};

extern const std::array<std::string_view, 10> DIGIT_WORDS;

// The value of digits grouped by blanks, commas, full stops or no-break spaces, with the
// penalty 0.01 when a separator was used.
std::optional<std::pair<uint64_t, double>> number_value(std::string_view text);
// Appends the words of n (0 to 999) written together; nothing for 0.
void append_small(std::string & out, uint32_t n);
std::string small(uint32_t n);
// Cardinal words of a digit string that number_value accepts.
std::optional<Spoken> number(std::string_view text);
// The words of `number` without their penalty.
std::optional<std::string> number_words(std::string_view text);
// The words of `number` in the genitive (viiden, kahdenkymmenenviiden), or nothing.
std::optional<std::string> genitive_words(std::string_view text);
// The words of `number` in the adessive (neljällä, kahdellakymmenellä) or in the elative
// (neljästä, kahdestakymmenestä), or nothing; a decimal takes the case in each of its numbers
// (kahdesta pilkku viidestä).
std::optional<std::string> adessive_words(std::string_view text);
std::optional<std::string> elative_words(std::string_view text);
// The words of `number` in the inessive (neljässä, sadassakahdeksassakymmenessä), or nothing.
std::optional<std::string> inessive_words(std::string_view text);
// The words of `number` in the translative (neljäksi, kahdeksikymmeneksi), or nothing.
std::optional<std::string> translative_words(std::string_view text);
// The words of `number` or of a decimal in the illative (neljään, kymmeneen, kahteen pilkku
// viiteen), or nothing.
std::optional<std::string> illative_words(std::string_view text);
// `words` with each numeral in the elative or the illative, words that are no numeral as
// written: kaksi pilkku viisi is kahteen pilkku viiteen.
std::optional<std::string> inflected(std::string_view words, bool elative);
// How a number agrees with the noun after it: 5 minuutin kuluttua takes the genitive (and so
// does a time unit's symbol before välein, kuluttua and the like: 10 min välein), and
// in a law 2 momentti is an ordinal, 21 luvun an ordinal in the genitive; a date's day before
// alkaen takes the elative, before asti or mennessä the illative; before yöksi a count takes the
// translative.
enum class Agreement {
    NONE,
    GENITIVE,
    ORDINAL,
    ORDINAL_GENITIVE,
    ELATIVE,
    ILLATIVE,
    TRANSLATIVE,
    ILLATIVE_COUNT,
    INESSIVE_COUNT,
    ELATIVE_COUNT,
    ADESSIVE_COUNT,
    POSTPOSITION
};
Agreement agreement_before(std::string_view word);
// The words of a number in the local case a noun after it asks for (the *_COUNT kinds):
// 25 asteeseen is kahteenkymmeneenviiteen; nothing for other kinds.
std::optional<std::string> counted_case_words(Agreement next, std::string_view text);
// Nominative ordinal words of a digit string without leading zero.
std::optional<std::string> ordinal(std::string_view text);
// The ordinal words in the genitive (kahdennentoista), or nothing.
std::optional<std::string> ordinal_genitive(std::string_view text);
// The ordinal words with a case ending, "A" for the vowel of harmony: "ssA" gives
// kolmannessa, neljännessä.
std::optional<std::string> ordinal_case(std::string_view text, std::string_view ending);
// One digit word per character; the empty text for the empty text.
std::optional<std::string> digit_seq(std::string_view text);
// A fraction, with an optional whole part, sign and kilogram unit.
std::optional<Spoken> fraction(std::string_view text);
// Case endings, fixed ranges, powers, fixed tokens, decades and comma lists.
std::optional<Spoken> cardinal_extra(std::string_view text);

// A leading '-' or U+2212 cut from `text`: whether it was there.
bool cut_sign(std::string_view & text);
// A leading minus or plus cut from the end of a range, as read: "miinus ", "plus " or "".
std::string_view cut_range_sign(std::string_view & end);

// A range read from its first number to its last (viidestä kymmeneen): the first words in
// the elative, the last in the illative, words that are no numeral as written; "x viiva y"
// when a number has no such forms.
// Each end may follow its sign's words (miinus kolmesta plus neljään).
std::string range_words(std::string_view first, std::string_view last, std::string_view from_sign = "",
                        std::string_view to_sign = "");
// The words of two numbers about a colon: a pair running down is a score (2:1 is kaksi yksi),
// a map's scale reads its second number in the illative (1:25 000 is yksi
// kahteenkymmeneenviiteentuhanteen), any other pair has kaksoispiste between.
std::string ratio_words(std::string_view left, std::string_view right, const std::string & left_words,
                        const std::string & right_words);

}  // namespace talvex_textnorm::lang::fi
