#pragma once

// Gujarati dates: the day, month-number, month-name and era tables, their indexes, the
// characters a date may hold, and the date tagger.

#include "../../lattice.h"
#include "address.h"
#include "mod.h"
#include "numbers.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::gu::date {

std::string_view days_text();
std::string_view month_numbers_text();
std::string_view month_names_text();
std::string_view eras_text();

// The day, month-number and month-name tables by key.
const RowIndex & day_index();
const RowIndex & month_number_index();
const RowIndex & month_name_index();
// The full month name of an abbreviation or a month name.
std::optional<std::string_view> month_name(std::string_view text);
// Whether some month name or month number's value may begin as `text` does (by its first
// byte); true for the empty text.
bool month_may_begin(std::string_view text);
// The era rows in table order.
const std::vector<Row> & era_rows();

// The month names, abbreviations and era words.
const address::KeywordIndex & words();
// The readings of a year of the last millennium with a postposition a year takes written
// onto it (1947માં ઓગણીસો સુડતાલીસ); none for other digits or postpositions.
std::vector<numbers::Reading> joined_year(std::string_view digits, std::string_view postposition);
// Whether a date may hold `c`.
bool possible_char(char32_t c);
// Whether `text` ends with a postposition of time, before which a year reads as a year.
bool ends_with_time_postposition(std::string_view text);

// A fiscal or school year at `start` after or before its word, its second year by its last
// two digits after a hyphen or a solidus ("2023-24 નાણાકીય વર્ષ", "2023/24ના નાણાકીય વર્ષમાં",
// "નાણાકીય વર્ષ 2023-24માં"): the end and the words of the one year's name (બે હજાર
// તેવીસ-ચોવીસ), its ending apart.
std::optional<std::pair<size_t, std::string>> fiscal_year(std::u32string_view chars, size_t start);

// The date candidates of a span.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::gu::date
