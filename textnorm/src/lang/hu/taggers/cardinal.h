#pragma once

// Hungarian number words (the digit reader, the speller, the stem repair after a joined
// ending, the from/until endings, the weight of large numbers) and the cardinal tagger.

#include "../mod.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::hu::taggers::cardinal {

__extension__ typedef unsigned __int128 Value;

struct NumberReading {
    size_t end = 0;  // exclusive
    Value  value = 0;
};

// The readings of a whole number at `start`, one by one: every prefix of the digit run
// (up to 24 digits), then, after a run of at most three digits, groups of three behind
// '.' or ' '. A leading '0' is read alone.
class Numbers {
public:
    Numbers(std::u32string_view chars, size_t start);
    bool next(NumberReading & reading);

private:
    std::u32string_view chars_;
    size_t              at_;
    Value               value_ = 0;
    unsigned            digits_ = 0;
    bool                grouping_ = false;
    bool                done_ = false;
};

// The words of `value` (below 10^24); `egy_before_scale` writes "egy" before "millió"
// and the larger scale words.
void spell_number_impl(Value value, std::string & out, bool egy_before_scale);
std::string spell_number(Value value, bool egy_before_scale);
// The words of an amount, or of a number grouped in thousands ("2 500"): a leading two thousand is
// "kétezer" there, not the year's "kettőezer".
std::string amount_words(Value value, bool egy_before_scale);
// The words of a count before its noun: two is "két" there ("tizenkét perc").
std::string count_words(Value value);
// A range of two counts before their noun: "két-három tojás", '5-10 km' "öt-tíz kilométer".
std::string count_range(Value from, Value to);
// The words of 0 <= n <= 999.
void spell_up_to_999(unsigned n, std::string & out);
// The word of one digit ("nulla" to "kilenc").
std::string_view unit_word(unsigned digit);
// `text` with the stem before a joined ending repaired ("háromas" -> "hármas").
std::string apply_stem_fixes(std::string_view text);
// `words` with a joined `ending` and its stem repaired ("nulla" + "val" -> "nullával").
std::string with_ending(std::string_view words, std::string_view ending);
// Whether a book of the Bible stands before `start`, whose chapter and verse follow ('Jn 3:16').
bool after_bible_book(std::u32string_view chars, size_t start);
// `words` whose every number stands before its noun, each "kettő" as "két": "két egész két század".
std::string twos_before_nouns(std::string words);
// `words` with the ending "-szor", "-szer" or "-ször" ("kétszer", "ötször", "hatszor").
std::string times_word(std::string_view words);
// `words` in the instrumental, -val or -vel with its "v" assimilated ("hárommal", "eggyel",
// "kettővel", "nullával").
std::string instrumental(std::string_view words);
// `word` with the ending "from" (-tól/-től) and "until" (-ig).
std::string from_suffix(std::string_view word);
std::string to_suffix(std::string_view word);
// One of the 72 case and derivational endings written after a hyphen ('5-ben', '3-as'), or a
// case ending after '-as', '-es', '-os' or '-ös' ('7-esen').
bool is_case_ending(std::string_view ending);
// The weight adjustment (0 or negative) for a reading holding the number `value`.
int64_t large_number_bonus(Value value);

class Cardinal : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::cardinal
