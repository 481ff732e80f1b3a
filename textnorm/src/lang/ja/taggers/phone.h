#pragma once

// The Japanese telephone and postal code tagger: a number read digit by digit, its groups
// joined by の ("03-1234-5678" 零三の一二三四の五六七八, "〒100-0001" 郵便番号一零零の零零零一).

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::phone {

// A telephone number at p: "0" and two more groups of digits after hyphens, ten or eleven
// digits in all, the last group of three or four ("0120-123-456"); or 〒, at most one
// space and a postal code of three and four digits; or a tracking number of eight digits or
// more after 番号. No digit stands before p or after the number.
template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink);

}  // namespace talvex_textnorm::lang::ja::taggers::phone
