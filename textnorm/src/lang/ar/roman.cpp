/*
 * Finds a known word followed by one blank and a run of Roman letters, and turns the pair into
 * spoken words in two steps. The first step matches the word against a table grouped by first
 * character, checks the numeral's value, and proposes a span that has no text yet. The word's kind
 * travels as the candidate's id, and the second step uses it to choose the form of the number.
 * That step reads the numeral again from the characters, so it needs a span laid out as the first
 * step proposes it.
 */
#include "roman.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "char_util.h"
#include "ordinal.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::ar::roman {

namespace {

constexpr int32_t MASCULINE = 0;
constexpr int32_t FEMININE = 1;
constexpr int64_t WEIGHT = 1050000;

struct Keyword {
    std::u32string word;
    int32_t        kind;
};

// Built on the first call and only read afterwards; grouping by first character lets a position
// with no matching word stop after one lookup.
const std::map<char32_t, std::vector<Keyword>> & keywords() {
    static const std::map<char32_t, std::vector<Keyword>> KEYWORDS = [] {
        std::map<char32_t, std::vector<Keyword>> out;
        for (const text::Row & row : common::embedded_table("ar-roman-keywords.tsv").rows) {
            std::u32string word = text::decode_utf8(row.key);
            // Read before the push below, which moves the word away.
            const char32_t first = word[0];
            out[first].push_back({std::move(word), static_cast<int32_t>(row.value[0] - '0')});
        }
        return out;
    }();
    return KEYWORDS;
}

// Zero means "not a numeral letter" and ends the scan in candidates; lower-case letters give zero
// too.
uint32_t letter_value(char32_t c) {
    switch (c) {
    case 'I':
        return 1;
    case 'V':
        return 5;
    case 'X':
        return 10;
    case 'L':
        return 50;
    case 'C':
        return 100;
    case 'D':
        return 500;
    case 'M':
        return 1000;
    default:
        return 0;
    }
}

// The letters a numeral reads at most: longer runs are worth more than 999 anyway.
constexpr size_t MAX_LETTERS = 16;

}  // namespace

// The smaller letter was already added once, so taking it off twice leaves it subtracted: XIV runs
// 10, 11, then 16 - 2 = 14. Spelling is not checked, so IIX gives 10.
uint32_t numeral_value(std::u32string_view letters) {
    uint32_t sum = 0;
    uint32_t previous = 0;
    for (const char32_t c : letters) {
        const uint32_t v = letter_value(c);
        sum += v;
        if (previous < v) {
            sum -= 2 * previous;
        }
        previous = v;
    }
    return sum;
}

void RomanClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos >= chars.size() || !char_util::left_edge(chars, pos)) {
        return;
    }
    const auto found = keywords().find(chars[pos]);
    if (found == keywords().end()) {
        return;
    }
    for (const Keyword & k : found->second) {
        const size_t after = pos + k.word.size();
        // The length test comes first, as it keeps chars[after] in range.
        if (after >= chars.size() || !common::starts_with(chars, pos, k.word) || chars[after] != ' ') {
            continue;
        }
        const size_t i = after + 1;
        size_t j = i;
        while (j < chars.size() && j - i < MAX_LETTERS && letter_value(chars[j]) != 0) {
            ++j;
        }
        if (j == i || !char_util::right_edge(chars, j)) {
            continue;
        }
        const uint32_t value = numeral_value(chars.substr(i, j - i));
        // XXI (21) passes for any kind, CXX (120) for all but feminine words.
        if (value >= 1 && value <= (k.kind == FEMININE ? 99u : 999u)) {
            out.push_back({std::string(), j, WEIGHT, k.kind});
        }
    }
}

void RomanClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    // The numeral holds no blank, so the last one separates it from the word even if the word has
    // blanks itself.
    const size_t space = span.rfind(U' ');
    const uint32_t c = numeral_value(span.substr(space + 1));
    std::string number;
    if (candidate.id == MASCULINE) {
        const text::RowRange rows = ordinal::ordinals().exact(std::to_string(c));
        number = rows.empty() ? "الأول" : (*rows.begin()).value;
    } else if (candidate.id == FEMININE) {
        number = ordinal::feminine(c);
    } else {
        number = cardinal::spell_cardinal(c);
    }
    // An ordinal takes the genitive of its noun: "في القرن XXI" في القرن الحادي والعشرين.
    if ((candidate.id == MASCULINE || candidate.id == FEMININE) &&
        cardinal::noun_in_genitive(chars, start + space + 1)) {
        number = cardinal::in_genitive(number);
    }
    std::string words;
    common::append_chars(words, span.substr(0, space));
    words += " " + number;
    candidate.text = char_util::name_field(words);
}

}  // namespace talvex_textnorm::lang::ar::roman
