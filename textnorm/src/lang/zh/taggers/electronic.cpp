/*
 * Offers the whole address found at a position as a single name field, already spelled out in
 * Chinese words, or nothing when address_end does not move past that position.
 */
#include "electronic.h"

#include "mod.h"

#include "../../common_address.h"

namespace talvex_textnorm::lang::zh::taggers::electronic {

void spans(std::u32string_view chars, size_t pos, Sink & sink) {
    // Static, so the table is built once, on the first call.
    static const common::AddressWords WORDS = {
        {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"}, "艾特", "点", "斜杠", "冒号", "杠", "下划线",
    };
    const size_t end = common::address_end(chars, pos);
    if (end == pos) {
        return;
    }
    sink.offer(end, -200000, [&](std::string & t) {
        field(t, "name", common::address_reading(chars.substr(pos, end - pos), WORDS));
    });
}

}  // namespace talvex_textnorm::lang::zh::taggers::electronic
