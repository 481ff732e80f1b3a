#pragma once

// Arabic number words, the reader of digit spans that every category shares, and the
// cardinal classifier and verbalizer.

#include "../../lattice.h"
#include "../../tag.h"
#include "../common.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ar::cardinal {

// The words of n (below 10^12).
std::string spell_cardinal(uint64_t n);
// A count of one magnitude with the magnitude's three word forms.
std::string spell_magnitude(uint64_t count, std::string_view singular, std::string_view dual, std::string_view plural);
// The words of n (below 10^12) in the forms that count a feminine noun.
std::string spell_feminine(uint64_t n);
// A count of a feminine noun with the noun's three word forms: ساعة واحدة, ساعتان, ثلاث
// ساعات, خمس عشرة دقيقة.
std::string spell_feminine_count(uint64_t count, std::string_view singular, std::string_view dual,
                                 std::string_view plural);
// Whether the word after `end` is a noun counted in the feminine forms: خمس دقائق, ثلاث بيضات.
bool counts_feminine_after(std::u32string_view chars, size_t end);
// Counted nouns (words joined by blanks) and their plurals.
const text::Table & counted_nouns();
// The form of a counted noun after n: its plural after three to ten (خمسة كيلومترات), its
// accusative singular after 11 to 99 (خمسة عشر كيلومترا); nothing for other nouns and counts.
std::optional<std::string> counted_form(uint64_t n, std::string_view noun);
// The words of 1 to 999; empty for 0.
std::string spell_under_1000(uint64_t n);
// The number of full hundreds among the three-digit groups of n.
uint32_t full_hundred_groups(uint64_t n);
// 0.001 for each full hundred group of n.
double zero_suffix_cost(uint64_t n);

struct Number {
    uint64_t value = 0;
    double   cost = 0.0;
};
// chars[start, end) read as one cardinal, plain or with thousands groups.
std::optional<Number> parse_cardinal_span(std::u32string_view chars, size_t start, size_t end,
                                          bool allow_leading_zeros);

// Reads the leading `negative` field of a number's fields, if any: false when it holds
// anything but "true" or nothing follows it; otherwise `out` then starts with the
// negative word.
bool take_sign(const tag::FieldList & fields, common::Fields & cursor, std::string & out);

// Whether the number at `start` follows a preposition or another word that puts it in the
// genitive or accusative: "من 50", "بعد 30 يوما", "يساوي 20", "< 20", "بين 30 و40".
bool after_genitive_word(std::u32string_view chars, size_t start);
// Whether the definite noun before `start`, which an ordinal there follows, is in the genitive:
// after a preposition or a noun it belongs to ("في القرن", "منتصف القرن"), with ب, ل or ك
// joined to it ("بالقرن", "للدورة"), or after a construct's head that a preposition governs
// ("في ثمانينيات القرن", "في عيد ميلاده").
bool noun_in_genitive(std::u32string_view chars, size_t start);
// Number words in the genitive: خمسون is خمسين, اثنا عشر اثني عشر, ألفان ألفين.
std::string in_genitive(std::string_view words);
// Number words before the noun they count, a last two hundred or two thousand in its construct
// form: مئتان is مئتا (مئتا ريال), ألفين ألفي.
std::string before_noun(std::string words);

// The dual of a singular noun that a two at `start` counts, in the genitive after a
// preposition: "2 ساعة" is ساعتان, "قبل 2 ساعة" قبل ساعتين.
std::string dual(std::u32string_view chars, size_t start, std::u32string_view noun);
// One of a noun, said after it: كيلومتر واحد, ساعة واحدة.
std::string one_of(std::u32string_view noun);

std::optional<std::string> verbalize(const tag::FieldList & fields);

class CardinalClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::cardinal
