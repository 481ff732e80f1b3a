#pragma once

// E-mail and web addresses, read mark by mark with their digits one by one:
// "abc@163.com" abc艾特一六三点com, "www.qq.com" www点qq点com.

#include <string_view>

namespace talvex_textnorm::lang::zh::taggers {

struct Sink;

namespace electronic {

void spans(std::u32string_view chars, size_t pos, Sink & sink);

}  // namespace electronic
}  // namespace talvex_textnorm::lang::zh::taggers
