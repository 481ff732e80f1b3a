#pragma once

// Fixed written forms read as words: abbreviations, symbols, the multi-letter unit keys,
// and runs of Latin letters spelled with their Russian letter names.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::whitelist {

struct Letter {
    std::string reading;
    char32_t    letter;
    int64_t     weight;
};

// The Latin letters' spoken names, several per letter, first one first.
const std::vector<Letter> & latin_to_cyrillic();
// The first name of an ASCII letter (either case); empty for any other character.
std::string_view letter_name(char32_t c);
// The largest reading index of a key.
int max_rank();

// The candidate id of a hashtag or a handle ("#тег", "@имя").
constexpr int32_t TAG_ID = -2;
// The ids of the words of a law citation: "п. 3 ч. 1 ст. 228" пункт, часть, статья or,
// after a part or a point, статьи.
constexpr int32_t POINT_ID = -3;
constexpr int32_t PART_ID = -4;
constexpr int32_t ARTICLE_ID = -5;
constexpr int32_t ARTICLE_OF_PART_ID = -6;
// The id of "x" or "×" between numbers and blanks ("120 x 60 см"), read "на".
constexpr int32_t BY_ID = -7;
// The ids of a chemical formula or ion ("H₂SO₄", "Fe³⁺") and of a power in superscript
// digits ("10²³", "mc²").
constexpr int32_t FORMULA_ID = -8;
constexpr int32_t POWER_ID = -9;
// The ids (the last of the whitelist's) of "ул." and "тел." after a preposition, in the case it governs ("на ул.
// Тверской" на улице, "по тел." по телефону).
constexpr int32_t STREET_ID = -10;
constexpr int32_t PHONE_ID = -11;
// The id of "с." before a page number, or of "стр." after a preposition, in the case it
// governs ("с. 12" страница, "на стр. 5" на странице).
constexpr int32_t PAGE_ID = -12;
// The id of "§" before a number after a preposition, in the case it governs ("по § 3" по параграфу).
constexpr int32_t PARAGRAPH_ID = -13;
// The id of the minus sign between numbers ("5 − 3"), read "минус".
constexpr int32_t MINUS_ID = -14;
// The id of the slash of a division in an equation ("10 / 2 = 5"), read "разделить на".
constexpr int32_t DIVIDED_ID = -15;
// The id of a number in e-notation ("6,02e23").
constexpr int32_t E_NOTATION_ID = -16;
// The id of a part of an address before its number ("д. 5" дом, "корп. 2" корпус).
constexpr int32_t BUILDING_ID = -17;
// The id of a number, a slash and a number or a letter after "№" or a part of an address ("№
// 12/345" номер двенадцать дробь триста сорок пять).
constexpr int32_t SLASHED_ID = -18;
// The id of "ср." before a noun whose gender is sure ("Ср. температура" средняя).
constexpr int32_t AVERAGE_ID = -19;
// The id of a floor after its number: "5 эт." пятый этаж, "5/9 эт." пятый этаж из девяти.
constexpr int32_t FLOOR_ID = -20;
// The id of a minute of added time before "минуте": "на 45+2 минуте" на
// сорок пятой плюс второй.
constexpr int32_t ADDED_TIME_ID = -21;
// The id of an equals sign beside a fraction ("3/4 = 0,75"), read "равно".
constexpr int32_t EQUALS_ID = -22;
// The id of "x" between a count of items and the price of one ("2 шт. x 45,90"), read "по".
constexpr int32_t EACH_ID = -23;
// The id of "кат." before a number, a catalogue's entry: "кат. 56" каталожный номер.
constexpr int32_t CATALOGUE_ID = -24;
// The id of a plus-minus sign between blanks and numbers ("12,3 ± 4,5"), the last of the
// whitelist's.
constexpr int32_t PLUS_MINUS_ID = -25;

// Whether "ч. " at `pos` opens the part of a law article: a number and " ст." follow
// ("ч. 2 ст. 105"), or it follows an article's number ("ст. 12 ч. 3").
bool law_part_at(std::u32string_view chars, size_t pos);

// The names of ASCII letters as a formula spells them ("mc" эм цэ).
std::string spelled(std::string_view letters);

class WhitelistClassifier {
public:
    static void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out);
    // The tag text of a candidate of `candidates` over chars[start, end) with its id.
    static std::string tag_text(std::u32string_view chars, size_t start, size_t end, int32_t id);
};

}  // namespace talvex_textnorm::lang::ru::whitelist
