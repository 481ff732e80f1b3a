#pragma once

// E-mail and web addresses, read mark by mark with their digits one by one:
// "abc123@gmail.com" abc一二三アットマークgmailドットcom.

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::electronic {

// The address that starts at p, as a `name` token.
template <class S>
void run(std::u32string_view chars, size_t p, int64_t weight, S & sink);

}  // namespace talvex_textnorm::lang::ja::taggers::electronic
