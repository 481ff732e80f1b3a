#pragma once

// E-mail and web addresses in running text, found and read mark by mark.

#include <array>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::common {

// The end of an e-mail or web address that starts at `pos` ("abc@163.com", "www.qq.com",
// "https://a.jp/p"), or `pos` when none starts there. Only the first character of a run of
// address characters starts one, so a run is scanned once.
size_t address_end(std::u32string_view chars, size_t pos);
// The words of an address's digits and marks; a mark without a word is kept as written.
struct AddressWords {
    std::array<std::string_view, 10> digits;
    std::string_view at, point, slash, colon, dash, underscore;
};
// An address read mark by mark with its digits one by one, letters as written and no
// blanks between ("abc@163.com" abc艾特一六三点com).
std::string address_reading(std::u32string_view address, const AddressWords & words);

}  // namespace talvex_textnorm::lang::common
