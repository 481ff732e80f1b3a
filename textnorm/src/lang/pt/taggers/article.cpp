#include "article.h"

#include "cardinal.h"
#include "ordinal.h"

#include "../../common.h"

#include <array>

namespace talvex_textnorm::lang::pt::taggers::article {

namespace {

constexpr std::array<std::u32string_view, 10> LAW_WORDS = {U"art.",    U"Art.", U"arts.", U"artigo",    U"Artigo",
                                                           U"artigos", U"§",    U"§§",    U"parágrafo", U"parágrafos"};

// An article's number: its digits, the indicator «.º» or «º», and a capital letter after a
// dash («12.º-A», «12-A»); each field is where that part ends.
struct Number {
    size_t digits;
    size_t indicator;
    size_t end;
};

// The number at `pos`, with the indicator or the letter or both; `end` is `pos` when there
// is none.
Number number_at(std::u32string_view chars, size_t pos) {
    size_t digits = pos;
    while (digits < chars.size() && digits - pos < 4 && graph_utils::is_ascii_digit(chars[digits])) {
        ++digits;
    }
    const size_t point = digits < chars.size() && chars[digits] == '.' ? digits + 1 : digits;
    const size_t indicator = point < chars.size() && chars[point] == 0xBA ? point + 1 : digits;
    const size_t letter = indicator + 1;
    const bool lettered = letter < chars.size() && chars[indicator] == '-' && chars[letter] >= 'A' &&
                          chars[letter] <= 'Z' &&
                          (letter + 1 == chars.size() || !common::is_alphanumeric(chars[letter + 1]));
    const size_t end = lettered ? letter + 1 : indicator;
    return digits > pos && end > digits ? Number{digits, indicator, end} : Number{pos, pos, pos};
}

// Whether a law word stands before `pos`, or before an earlier number of the list
// («arts. 12.º a 15.º», «arts. 5.º, 12.º-A e 15.º»).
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
        size_t start = b >= 2 && chars[b - 2] == '-' ? b - 2 : b;
        if (start > 0 && chars[start - 1] == 0xBA) {
            --start;
        }
        if (start > 0 && chars[start - 1] == '.') {
            --start;
        }
        const size_t last_digit = start;
        while (start > 0 && last_digit - start < 4 && graph_utils::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        if (start == last_digit || number_at(chars, start).end != b) {
            return false;
        }
        pos = start;
    }
    return false;
}

// The words of the number, its letter apart: «12.º-A» doze A, «3.º-A» terceiro A.
std::optional<std::string> lettered_words(std::u32string_view chars, size_t pos, const Number & n) {
    std::optional<cardinal::Words> number = cardinal::graph_digits(chars.substr(pos, n.digits - pos));
    std::optional<std::string> words = number ? std::optional(number->words) : std::nullopt;
    if (words && n.digits == pos + 1 && n.indicator > n.digits) {
        words = ordinal::tens_or_digit(*words);
    }
    return words ? std::optional(*words + " " + graph_utils::utf8(chars.substr(n.end - 1, 1))) : std::nullopt;
}

}  // namespace

void Article::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const Number n = number_at(chars, pos);
    if (n.end == pos || (pos > 0 && common::is_alphanumeric(chars[pos - 1])) ||
        (n.end < chars.size() && common::is_alphanumeric(chars[n.end]))) {
        return;
    }
    const bool lettered = n.end > n.indicator;
    // One to nine stay ordinals: artigo quinto.
    if ((!lettered && n.digits == pos + 1) || !after_law_word(chars, pos)) {
        return;
    }
    if (lettered) {
        if (const std::optional<std::string> words = lettered_words(chars, pos, n)) {
            lattice::Candidate c{std::string(), n.end, weight_, 0};
            common::field(c.text, "name", common::nbsp_for_blanks(*words));
            out.push_back(std::move(c));
        }
    } else if (std::optional<graph_utils::Tagged> tagged = cardinal::tag(chars.substr(pos, n.digits - pos))) {
        out.push_back({std::move(tagged->text), n.end, weight_ + tagged->adjust, 0});
    }
}

}  // namespace talvex_textnorm::lang::pt::taggers::article
