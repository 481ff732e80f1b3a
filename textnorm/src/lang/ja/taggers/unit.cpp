#include "unit.h"

#include "cardinal.h"
#include "sink.h"

#include "../../common.h"

namespace talvex_textnorm::lang::ja::taggers::unit {

const text::Table & UNITS() {
    static const text::Table table = common::embedded_table("ja-units.tsv");
    return table;
}

template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    using cardinal::is_ascii_digit;
    if (p == 0 || !is_ascii_digit(chars[p - 1])) {
        return;
    }
    const size_t at = cardinal::char_at(chars, p) == ' ' ? p + 1 : p;
    for (const text::PrefixMatch & m : UNITS().prefix_matches(chars, at)) {
        const char32_t next = cardinal::char_at(chars, m.end);
        const bool letter_runs_on = common::is_ascii_letter(chars[m.end - 1]) &&
                                    (common::is_ascii_letter(next) || is_ascii_digit(next));
        if (m.end > at && !letter_runs_on && !cardinal::starts_with(chars, m.end, U"サイズ")) {
            sink.push(m.end, weight + m.row->weight, 0,
                      [&](std::string & out) { common::field(out, "name", m.row->value); });
        }
    }
}

template void run<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void run<Nth>(std::u32string_view, size_t, int64_t, Nth &);

}  // namespace talvex_textnorm::lang::ja::taggers::unit
