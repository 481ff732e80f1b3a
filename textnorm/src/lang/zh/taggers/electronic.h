#pragma once

// E-mail and web addresses, read mark by mark with their digits one by one:
// "abc@163.com" abc艾特一六三点com, "www.qq.com" www点qq点com.

#include <string_view>

namespace talvex_textnorm::lang::zh::taggers {

struct Sink;

namespace electronic {

using Chars = std::u32string_view;

// The end of the address that starts at `pos`, or `pos` when none starts there. Only the
// first character of a run of address characters starts one, so a run is scanned once.
size_t address_end(Chars chars, size_t pos);

void spans(Chars chars, size_t pos, Sink & sink);

}  // namespace electronic
}  // namespace talvex_textnorm::lang::zh::taggers
