#include "whitelist.h"

#include "../../common.h"

namespace talvex_textnorm::lang::ko::taggers::whitelist {

const text::Table & table() {
    static const text::Table t = common::embedded_table("ko-whitelist.tsv");
    return t;
}

Spans tag(Chars chars, size_t start) {
    Spans result;
    // A plus sign before a number, with no number before it, is 플러스 ("+2.5%"), not 더하기;
    // so is one after a number with none after it ("18+").
    const bool before = start > 0 && is_ascii_digit(chars[start - 1]);
    const bool after = is_ascii_digit(char_at(chars, start + 1));
    const bool sign = chars[start] == '+' &&
                      ((after && (start == 0 || text::is_lattice_space(chars[start - 1]))) || (before && !after));
    for (const text::PrefixMatch & m : table().prefix_matches(chars, start)) {
        std::string text;
        graph_utils::name_field(text, sign && m.end == start + 1 ? std::string_view("플러스") : m.row->value);
        graph_utils::add(result, m.end, std::move(text), m.row->weight);
    }
    return result;
}

}  // namespace talvex_textnorm::lang::ko::taggers::whitelist
