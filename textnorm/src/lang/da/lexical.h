#pragma once

// Danish words and codes: the whitelist, heading, regnal-name and Roman-numeral tables
// with the word sets that let a span cross a blank, letter and digit readers, web, e-mail
// and IP addresses, telephone numbers, whitelist expressions and Roman numerals.

#include "graph_utils.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::da::lexical {

using Index = std::unordered_map<std::string_view, std::string_view>;
using WordSet = std::unordered_set<std::string_view>;

// Written form to spoken form (the first row of a key wins).
const Index & whitelist_index();
const Index & roman_ordinal_index();
const Index & roman_cardinal_index();
// Heading words that may precede a Roman numeral, with their spoken forms, in table order.
const std::vector<std::pair<std::string, std::string>> & headings();
const std::vector<std::string> &                         regnal_names();

// Words that may stand inside a span after a blank, every beginning of one, and the
// first words after which a span that starts with a letter may cross a blank.
const WordSet & internal_words();
const WordSet & internal_prefixes();
const WordSet & multiword_initials();

// Letters in lower case, digits as words, and the fixed words of addresses whole.
std::optional<std::string> spell(std::string_view text);
// Letters only (ASCII and æøåÆØÅ), in lower case.
std::optional<std::string> letters(std::string_view text);
// ASCII and subscript digits, one word each.
std::optional<std::string> identifier_digits(std::string_view text);
// Two ASCII digits as one number, "nul" first for a leading zero.
std::optional<std::string> pair(std::string_view text);
// Pieces between the characters of `separators`, and the separators by name.
std::optional<std::string> separated(std::string_view text, std::string_view separators);

// Two or more parts separated by full stops.
std::optional<std::string> domain(std::string_view text);
// An IP, e-mail or web address.
std::optional<Scored> electronic(std::string_view text);
// Every telephone reading of the text, the eight-digit form first.
std::vector<std::string> telephone(std::string_view text);
// Abbreviations, symbols and short written forms around them.
// A range of shortened weekdays, the first with or without its full stop: man.-fre is
// mandag til fredag.
std::optional<std::string> weekday_range(std::string_view text);
// Such a range or one shortened day, read before the hours: lør. 10-14 is lørdag ti til fjorten.
std::optional<std::string> days_before_hours(std::string_view text);
std::vector<std::string> whitelist(std::string_view text);
// Whether `word` names a book of the Bible before a chapter and verse (Joh 3,16).
bool is_bible_book(std::string_view word);
// A book, a chapter and a verse: "Joh 3,16" is "Johannes tre vers seksten".
std::optional<std::string> bible_reference(std::string_view text);
// A Roman numeral in a context that shows it is one.
std::vector<std::string> roman(std::string_view text);

}  // namespace talvex_textnorm::lang::da::lexical
