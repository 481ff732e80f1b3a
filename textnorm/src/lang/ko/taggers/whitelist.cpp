#include "whitelist.h"

#include "../../common.h"

namespace talvex_textnorm::lang::ko::taggers::whitelist {

const text::Table & table() {
    static const text::Table t = common::embedded_table("ko-whitelist.tsv");
    return t;
}

Spans tag(Chars chars, size_t start) {
    Spans result;
    for (const text::PrefixMatch & m : table().prefix_matches(chars, start)) {
        std::string text;
        graph_utils::name_field(text, m.row->value);
        graph_utils::add(result, m.end, std::move(text), m.row->weight);
    }
    return result;
}

}  // namespace talvex_textnorm::lang::ko::taggers::whitelist
