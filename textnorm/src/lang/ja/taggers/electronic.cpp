/*
 * Finds where an address starting at p ends and pushes one `name` token over it, spelled with the
 * Japanese words below.
 */
#include "electronic.h"

#include "sink.h"

#include "../../common.h"
#include "../../common_address.h"

namespace talvex_textnorm::lang::ja::taggers::electronic {

template <class S>
void run(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    static const common::AddressWords WORDS = {
        {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"},
        "アットマーク",
        "ドット",
        "スラッシュ",
        "コロン",
        "ハイフン",
        "アンダーバー",
    };
    const size_t end = common::address_end(chars, p);
    if (end > p) {
        // The reading is built inside the callback, so its cost falls only when the sink calls it.
        // An end at p pushes nothing.
        sink.push(end, weight, 0, [&](std::string & out) {
            common::field(out, "name", common::address_reading(chars.substr(p, end - p), WORDS));
        });
    }
}

template void run<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void run<Nth>(std::u32string_view, size_t, int64_t, Nth &);

}  // namespace talvex_textnorm::lang::ja::taggers::electronic
