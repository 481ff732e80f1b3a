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
    size_t b = pos - 1;
    while (b > 0 && common::is_alphabetic(chars[b - 1])) {
        --b;
    }
    return chars.substr(b, pos - 1 - b);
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
    // A lone X is the letter («rede X», «raio X»).
    if ((end < chars.size() && common::is_alphanumeric(chars[end])) || (end == pos + 1 && chars[pos] == 'X')) {
        return;
    }
    const unsigned value = common::roman_ivx_value(chars.substr(pos, end - pos));
    if (value == 0) {
        return;
    }
    const std::u32string_view before = word_before(chars, pos);
    // Feminine after the article and a queen's name: a II Guerra, Elizabeth II, D. Maria I.
    static constexpr std::array<std::u32string_view, 8> QUEENS = {
        U"Elizabeth", U"Isabel", U"Maria", U"Vitória", U"Catarina", U"Leonor", U"Joana", U"Ana"};
    const bool queen = std::find(QUEENS.begin(), QUEENS.end(), before) != QUEENS.end();
    const bool feminine = before == U"a" || before == U"A" || queen;
    const bool article = feminine || before == U"o" || before == U"O";
    // After a code of capitals or the part of a work the numeral is a cardinal: GTA V,
    // Episódio IV, capítulo III.
    static constexpr std::array<std::u32string_view, 10> PARTS = {
        U"Episódio", U"episódio", U"Capítulo", U"capítulo", U"Parte", U"parte", U"Volume", U"volume", U"Ato", U"ato"};
    const bool code = before.size() >= 2 && std::all_of(before.begin(), before.end(), [](char32_t c) {
                          return c >= 'A' && c <= 'Z';
                      });
    const bool part = code || std::find(PARTS.begin(), PARTS.end(), before) != PARTS.end();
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
