#pragma once

// The Gujarati telephone tagger: mobile and landline numbers with their keyword phrases,
// numbers written with "+" and a country code, card numbers and PIN codes.

#include "../../lattice.h"
#include "address.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::gu::telephone {

// The keyword lists, one keyword a line.
std::string_view mobile_text();
std::string_view landline_text();
std::string_view card_text();
std::string_view pin_text();
std::string_view barcode_text();
std::string_view train_text();

// The index of the keywords of all five lists.
const address::KeywordIndex & keywords();

// The byte offset at which the earliest-ending keyword of `text` ends.
std::optional<size_t> first_keyword_end(std::string_view text);

// Whether `text` is one to five words without digits or blanks, single spaces between.
bool context_words(std::string_view text);
// Whether the text before and the text after a number are keyword phrases of `words`.
bool context(std::string_view before, std::string_view after, std::string_view words);
// The (context, rest) readings of the text after a number: first no context, then each
// keyword phrase that begins it.
std::vector<std::pair<std::string_view, std::string_view>> after_context(std::string_view after,
                                                                         std::string_view words);
// The digit words of the digits of `text`, joined by single spaces.
std::string spell_separated(std::string_view text);

// The telephone candidates of a span; `plain` says it holds only digits, blanks and
// "(", ")", "+", "-", ".".
void classify_hinted(std::string_view span, size_t end, std::vector<lattice::Candidate> & out, bool plain);

}  // namespace talvex_textnorm::lang::gu::telephone
