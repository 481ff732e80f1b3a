#include "article.h"

#include "cardinal.h"

#include "../../common.h"

#include <array>

namespace talvex_textnorm::lang::pt::taggers::article {

namespace {

constexpr std::array<std::u32string_view, 10> LAW_WORDS = {U"art.",    U"Art.", U"arts.", U"artigo",    U"Artigo",
                                                           U"artigos", U"§",    U"§§",    U"parágrafo", U"parágrafos"};

// The end of the digits and the indicator «.º» or «º» at `pos`, or `pos`.
size_t numbered_end(std::u32string_view chars, size_t pos) {
    size_t e = pos;
    while (e < chars.size() && e - pos < 4 && graph_utils::is_ascii_digit(chars[e])) {
        ++e;
    }
    if (e == pos) {
        return pos;
    }
    if (e < chars.size() && chars[e] == '.') {
        ++e;
    }
    return e < chars.size() && chars[e] == 0xBA ? e + 1 : pos;
}

// Whether a law word stands before `pos`, or before an earlier number of the list
// («arts. 12.º a 15.º», «arts. 5.º, 12.º e 15.º»).
bool after_law_word(std::u32string_view chars, size_t pos) {
    for (size_t step = 0; step < 4; ++step) {
        if (common::any_word_before(chars, pos, LAW_WORDS)) {
            return true;
        }
        // Step back over «12.º a », «12.º e » or «12.º, ».
        size_t b = pos;
        if ((common::word_before(chars, pos, U"a") || common::word_before(chars, pos, U"e")) && pos >= 3 &&
            chars[pos - 3] == ' ') {
            b = pos - 3;
        } else if (pos >= 2 && chars[pos - 1] == ' ' && chars[pos - 2] == ',') {
            // The comma may stand apart: «5.º , 12.º».
            b = pos >= 3 && chars[pos - 3] == ' ' ? pos - 3 : pos - 2;
        } else {
            return false;
        }
        if (b < 2 || chars[b - 1] != 0xBA) {
            return false;
        }
        size_t start = b - 1;
        if (start > 0 && chars[start - 1] == '.') {
            --start;
        }
        while (start > 0 && graph_utils::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        if (numbered_end(chars, start) != b) {
            return false;
        }
        pos = start;
    }
    return false;
}

}  // namespace

void Article::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const size_t end = numbered_end(chars, pos);
    if (end == pos || (pos > 0 && common::is_alphanumeric(chars[pos - 1])) ||
        (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    size_t digits = pos;
    while (graph_utils::is_ascii_digit(chars[digits])) {
        ++digits;
    }
    // One to nine stay ordinals: artigo quinto.
    if (digits == pos + 1 || !after_law_word(chars, pos)) {
        return;
    }
    if (std::optional<graph_utils::Tagged> tagged = cardinal::tag(chars.substr(pos, digits - pos))) {
        out.push_back({std::move(tagged->text), end, weight_ + tagged->adjust, 0});
    }
}

}  // namespace talvex_textnorm::lang::pt::taggers::article
