#include "roman.h"

#include "mod.h"
#include "numeric.h"
#include "serial.h"

namespace talvex_textnorm::lang::gu::roman {

std::string_view cardinals_text() {
    static const std::string_view TEXT = data("gu-roman-cardinals.tsv");
    return TEXT;
}
std::string_view ordinals_text() {
    static const std::string_view TEXT = data("gu-roman-ordinals.tsv");
    return TEXT;
}

bool possible_char(char32_t c) {
    static const Alphabet CHARS_IN = [] {
        Alphabet a;
        a.add_all(" -");
        for (const std::string_view t :
             {cardinals_text(), ordinals_text(), numeric::ordinal_suffix_text(), serial::letters_text()}) {
            for (const Row & row : rows(t)) {
                a.add_all(row.key);
            }
        }
        return a;
    }();
    return CHARS_IN.has(c);
}

std::optional<std::string_view> spoken(std::string_view numeral) {
    static const RowIndex INDEX = row_index(cardinals_text());
    return find(INDEX, numeral);
}

void classify(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

}  // namespace talvex_textnorm::lang::gu::roman
