#pragma once

// Dutch words that are no digit numbers: Roman numerals in their contexts (after a regnal
// or papal name, after the words for part, book, chapter and class, before "eeuw"), and the
// abbreviations and symbols with their spoken expansions.

#include "cardinal.h"

#include <array>
#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::nl::lexical {

// "I" to "XXI".
extern const std::array<std::string_view, 21> ROMAN_NUMERALS;

// The value of one of ROMAN_NUMERALS (1 to 21), or nothing.
std::optional<unsigned> roman_value(std::string_view text);
// Whether `word` is one of the names after which a Roman numeral may follow; `keep_case`
// leaves out the two names that are common plain given names.
bool is_context_name(std::string_view word, bool keep_case);
// Whether the word names a street: Kerkstraat, Dorpsweg, Prinsengracht.
bool is_street_word(std::string_view word);
// "M I X", "C D" and "X L" for the texts "MIX", "CD" and "XL".
std::optional<std::string_view> letter_reading(std::string_view text);
// The readings of Roman numerals in context; `keep_case` keeps the case of the numbered-part
// word and drops the letter-by-letter readings and the class words.
Readings roman(std::string_view text, bool keep_case);
// The expansion of an exact abbreviation or symbol key.
std::optional<std::string_view> whitelist(std::string_view text);
// Whether `word` names a book of the Bible before a chapter and verse (Joh. 3:16).
bool is_bible_book(std::string_view word);
// A book, a chapter and a verse: "Joh. 3:16" is "Johannes drie vers zestien".
std::optional<std::string> bible_reference(std::string_view text);
// An article of a code in its book: "art. 6:162" is "artikel zes honderdtweeënzestig".
std::optional<std::string> article_reference(std::string_view text);
// A version of two or more numbers joined by points: "versie 2.1" is "versie twee punt een".
std::optional<std::string> version_number(std::string_view text);

}  // namespace talvex_textnorm::lang::nl::lexical
