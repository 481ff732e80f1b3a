#include "ordinal.h"

#include "../common.h"
#include "cardinal.h"
#include "char_util.h"

#include <array>

namespace talvex_textnorm::lang::ar::ordinal {

namespace {

constexpr size_t MAX_DIGITS = 4;
constexpr int64_t WEIGHT = 1100000;

constexpr std::array<std::string_view, 11> FEMININE_UNITS = {
    "", "الأولى", "الثانية", "الثالثة", "الرابعة", "الخامسة", "السادسة", "السابعة", "الثامنة", "التاسعة", "العاشرة",
};
constexpr std::array<std::string_view, 10> TENS = {
    "", "", "العشرون", "الثلاثون", "الأربعون", "الخمسون", "الستون", "السبعون", "الثمانون", "التسعون",
};

// The row of the digits in chars[from, to), or none.
const text::Row * lookup(std::u32string_view chars, size_t from, size_t to) {
    std::string key;
    char_util::append_folded(key, chars, from, to);
    const text::RowRange rows = ordinals().exact(key);
    return rows.empty() ? nullptr : &*rows.begin();
}

// Where the digits start after the article at `pos`, past a tatweel and a blank after it
// ("الـ20", "الـ 20").
size_t digits_start(std::u32string_view chars, size_t pos) {
    if (char_util::char_at(chars, pos + 2) != 0x640) {
        return pos + 2;
    }
    return pos + 3 + (char_util::char_at(chars, pos + 3) == ' ' ? 1 : 0);
}

// The rounds of a knockout named by how many teams play them: "دور الـ16" دور الستة عشر.
constexpr std::pair<uint64_t, std::string_view> KNOCKOUT_ROUNDS[] = {
    {4, "الأربعة"}, {8, "الثمانية"}, {16, "الستة عشر"}, {32, "الاثنين والثلاثين"}, {64, "الأربعة والستين"},
};

// The round of the knockout named at `start` after دور (ودور), or nothing.
std::optional<std::string_view> knockout_round(std::u32string_view chars, size_t start, uint64_t n) {
    static constexpr std::u32string_view ROUND = U"دور ";
    if (start < ROUND.size() || chars.substr(start - ROUND.size(), ROUND.size()) != ROUND) {
        return std::nullopt;
    }
    size_t word = start - ROUND.size();
    word -= word > 0 && chars[word - 1] == U'و' ? 1 : 0;
    if (!char_util::left_edge(chars, word)) {
        return std::nullopt;
    }
    for (const auto & [teams, words] : KNOCKOUT_ROUNDS) {
        if (teams == n) {
            return words;
        }
    }
    return std::nullopt;
}

// Whether a word in ة stands before `start`, "الدورة", "القمة العربية", or a feminine noun in ى,
// "بالذكرى".
bool after_feminine_noun(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view IN_ALIF_MAQSURA[] = {U"ذكرى", U"دعوى"};
    const auto ends_in = [&](std::u32string_view noun) {
        return start > noun.size() && chars.substr(start - 1 - noun.size(), noun.size()) == noun;
    };
    return start >= 2 && chars[start - 1] == ' ' &&
           (chars[start - 2] == U'ة' || std::any_of(std::begin(IN_ALIF_MAQSURA), std::end(IN_ALIF_MAQSURA), ends_in));
}

}  // namespace

std::string feminine(uint32_t c) {
    const std::string_view g1 = "الحادية";
    const auto unit = [&](uint32_t u) { return u == 1 ? g1 : FEMININE_UNITS[u]; };
    if (c <= 10) {
        return std::string(FEMININE_UNITS[c]);
    }
    if (c < 20) {
        return std::string(unit(c - 10)) + " عشرة";
    }
    if (c % 10 == 0) {
        return std::string(TENS[c / 10]);
    }
    return std::string(unit(c % 10)) + " و" + std::string(TENS[c / 10]);
}

const text::Table & ordinals() {
    static const text::Table TABLE = common::embedded_table("ar-ordinals.tsv");
    return TABLE;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    return std::string(*integer);
}

void OrdinalClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!char_util::left_edge(chars, pos) || char_util::char_at(chars, pos) != 0x627 ||
        char_util::char_at(chars, pos + 1) != 0x644) {
        return;
    }
    const size_t from = digits_start(chars, pos);
    for (size_t i = from; i < chars.size() && i - from < MAX_DIGITS && char_util::is_digit(chars[i]); ++i) {
        if (char_util::right_edge(chars, i + 1) && lookup(chars, from, i + 1) != nullptr) {
            out.push_back({std::string(), i + 1, WEIGHT, 0});
        }
    }
}

void OrdinalClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const size_t from = digits_start(chars, start);
    const text::Row * row = lookup(chars, from, candidate.end);
    if (row == nullptr) {
        return;
    }
    // After a feminine noun up to 99 the ordinal is feminine ("الدورة الـ15" الدورة الخامسة
    // عشرة); it takes the noun's genitive ("في القرن الـ21" في القرن الحادي والعشرين).
    const uint64_t n = char_util::digits_value(chars, from, candidate.end);
    std::string words = n <= 99 && after_feminine_noun(chars, start) ? feminine(static_cast<uint32_t>(n)) : row->value;
    if (const std::optional<std::string_view> round = knockout_round(chars, start, n)) {
        words = *round;
    } else if (cardinal::noun_in_genitive(chars, start)) {
        words = cardinal::in_genitive(words);
    }
    candidate.text.clear();
    common::TagWriter tag(candidate.text, "ordinal");
    tag.field("integer", words);
    tag.close();
}

}  // namespace talvex_textnorm::lang::ar::ordinal
