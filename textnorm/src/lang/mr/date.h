#pragma once

// The Marathi date tagger: numeric dates, dates with a month name or abbreviation, years
// with an era marker, decades and year ranges, written as `date` tokens in words.

#include "../../lattice.h"
#include "../gu/address.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::date {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// The month abbreviations, month names and era markers, by first character.
const gu::address::KeywordIndex & words();
// Whether `c` may stand in a date with a month word, an era or a decade.
bool possible_char(char32_t c);
// Whether `text` is four digits with a year word written on them (1857च्या, 1947मध्ये).
bool glued_year_word(std::string_view text);
// The words of a day number ("1" to "31") and the name of a month number ("1" to "12"), in
// either script, with or without a leading zero; none for any other text.
std::optional<std::string_view> day_words(std::string_view text);
std::optional<std::string_view> month_of_number(std::string_view text);
// A fiscal or school year at `start` beside its word, its second year by its last two digits
// ("2023-24 आर्थिक वर्षात"): the end and the words of the one year's name (दोन हजार
// तेवीस-चोवीस).
std::optional<std::pair<size_t, std::string>> fiscal_year(std::u32string_view chars, size_t start);

}  // namespace talvex_textnorm::lang::mr::date
