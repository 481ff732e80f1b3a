#include "whitelist.h"

#include "sink.h"

#include "../../common.h"

namespace talvex_textnorm::lang::ja::taggers::whitelist {

const text::Table & WHITELIST() {
    static const text::Table table = common::embedded_table("ja-whitelist.tsv");
    return table;
}

template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    // A black triangle before a number is a loss in accounts ("前年同期比▲5.2%" マイナス五点二).
    if (p < chars.size() && chars[p] == U'▲' && text::is_digit(p + 1 < chars.size() ? chars[p + 1] : 0)) {
        sink.push(p + 1, weight, 0, [&](std::string & out) { common::field(out, "name", "マイナス"); });
        return;
    }
    // Latin and Greek, the signs of infinity, comparison and root, the full-width equals and the
    // thirds too.
    if (p >= chars.size() || chars[p] < 33 || (chars[p] > 969 && !text::among(U"∞≈≠≤≥＝√⅓⅔", chars[p]))) {
        return;
    }
    // A vulgar fraction after a whole number is joined to it with と ("1½" 一と二分の一).
    const bool mixed = p > 0 && text::is_digit(chars[p - 1]) && text::among(U"½¼¾⅓⅔", chars[p]);
    for (const text::PrefixMatch & m : WHITELIST().prefix_matches(chars, p)) {
        if (m.end > p) {
            sink.push(m.end, weight + m.row->weight, 0, [&](std::string & out) {
                common::field(out, "name", (mixed ? "と" : "") + common::nbsp_for_blanks(m.row->value));
            });
        }
    }
}

template void run<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void run<Nth>(std::u32string_view, size_t, int64_t, Nth &);

}  // namespace talvex_textnorm::lang::ja::taggers::whitelist
