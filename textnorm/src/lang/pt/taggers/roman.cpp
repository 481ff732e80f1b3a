#include "roman.h"

#include "cardinal.h"
#include "ordinal.h"

#include "../../common.h"

#include <algorithm>
#include <array>
#include <string>

namespace talvex_textnorm::lang::pt::taggers::roman {

namespace {

bool is_roman_letter(char32_t c) {
    return c == 'I' || c == 'V' || c == 'X';
}

// The word before `pos` and one blank, or empty.
std::u32string_view word_before(std::u32string_view chars, size_t pos) {
    if (pos < 2 || chars[pos - 1] != ' ') {
        return {};
    }
    // An abbreviation keeps its point: «séc. XX».
    const size_t e = chars[pos - 2] == '.' ? pos - 2 : pos - 1;
    size_t b = e;
    while (b > 0 && common::is_alphabetic(chars[b - 1])) {
        --b;
    }
    return b < e ? chars.substr(b, pos - 1 - b) : std::u32string_view();
}

const text::Table & REGNAL() {
    static const text::Table TABLE = common::embedded_table("pt-roman-regnal.tsv");
    return TABLE;
}

// A capitalised word in small letters, or empty.
std::string lowered(std::u32string_view word) {
    if (word.empty() || word[0] < 'A' || word[0] > 'Z') {
        return {};
    }
    std::string lower = text::encode_utf8(word);
    lower[0] += 'a' - 'A';
    return lower;
}

bool ruler_name(std::u32string_view word) {
    const std::string lower = lowered(word);
    return !lower.empty() && !REGNAL().exact(lower).empty();
}

// A capitalised word other than a ruler's name or an article: the numeral after it numbers a
// work (Rocky IV), as it does not in «No II Congresso».
bool title_word(std::u32string_view word) {
    static constexpr std::array<std::string_view, 12> ARTICLES = {"no", "na", "do", "da", "ao", "pelo",
                                                                  "pela", "num", "numa", "um", "uma", "os"};
    const std::string lower = lowered(word);
    return !lower.empty() && std::find(ARTICLES.begin(), ARTICLES.end(), lower) == ARTICLES.end() && !ruler_name(word);
}

}  // namespace

void Roman::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!is_roman_letter(chars[pos]) || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    size_t end = pos;
    while (end < chars.size() && end - pos < 8 && is_roman_letter(chars[end])) {
        ++end;
    }
    const std::u32string_view before = word_before(chars, pos);
    // A lone X is the letter («rede X», «raio X») but after a ruler's name (Pio X).
    if ((end < chars.size() && common::is_alphanumeric(chars[end])) ||
        (end == pos + 1 && chars[pos] == 'X' && !ruler_name(before))) {
        return;
    }
    const unsigned value = common::roman_ivx_value(chars.substr(pos, end - pos));
    if (value == 0) {
        return;
    }
    // Feminine after the article and a queen's name, and before a war: a II Guerra, Elizabeth II,
    // D. Maria I, II Guerra Mundial.
    static constexpr std::array<std::u32string_view, 8> QUEENS = {
        U"Elizabeth", U"Isabel", U"Maria", U"Vitória", U"Catarina", U"Leonor", U"Joana", U"Ana"};
    const bool queen = std::find(QUEENS.begin(), QUEENS.end(), before) != QUEENS.end();
    const std::u32string_view after = chars.substr(end, 7);
    const bool war = after == U" Guerra" || after == U" guerra";
    const bool feminine = before == U"a" || before == U"A" || queen || war;
    const bool article = feminine || before == U"o" || before == U"O";
    // After a code of capitals or the part of a work the numeral is a cardinal: GTA V,
    // Episódio IV, capítulo III.
    static constexpr std::array<std::u32string_view, 10> PARTS = {
        U"Episódio", U"episódio", U"Capítulo", U"capítulo", U"Parte", U"parte", U"Volume", U"volume", U"Ato", U"ato"};
    const bool code = before.size() >= 2 && std::all_of(before.begin(), before.end(), [](char32_t c) {
                          return c >= 'A' && c <= 'Z';
                      });
    const bool part = code || std::find(PARTS.begin(), PARTS.end(), before) != PARTS.end() ||
                      (!article && title_word(before));
    std::u32string written = text::decode_utf8(std::to_string(value));
    std::optional<graph_utils::Tagged> tagged;
    if (part || (value > 10 && !before.empty() && !article)) {
        tagged = cardinal::tag(written);
    } else {
        written.push_back(feminine ? 0xAA : 0xBA);
        tagged = ordinal::Ordinal().tag(written);
    }
    if (tagged) {
        out.push_back({std::move(tagged->text), end, weight_ + tagged->adjust, 0});
    }
}

}  // namespace talvex_textnorm::lang::pt::taggers::roman
