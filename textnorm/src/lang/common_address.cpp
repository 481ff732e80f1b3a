#include "common_address.h"

#include "common.h"

namespace talvex_textnorm::lang::common {

namespace {

constexpr std::u32string_view ADDRESS_MARKS = U"._%+-@/:?=&#~";

bool is_ascii_alnum(char32_t c) {
    return is_ascii_digit(c) || is_ascii_letter(c);
}

bool in_address(char32_t c) {
    return is_ascii_alnum(c) || ADDRESS_MARKS.find(c) != std::u32string_view::npos;
}

}  // namespace

size_t address_end(std::u32string_view chars, size_t pos) {
    if (!is_ascii_alnum(char_at(chars, pos))) {
        return pos;
    }
    // A colon after a word starts no address of its own ("a:b"); after other text it may
    // ("网址:www.qq.com").
    if (pos > 0 && in_address(chars[pos - 1]) &&
        (chars[pos - 1] != U':' || (pos >= 2 && is_ascii_alnum(chars[pos - 2])))) {
        return pos;
    }
    size_t end = pos;
    size_t ats = 0;
    size_t at = pos;
    while (end < chars.size() && in_address(chars[end])) {
        if (chars[end] == U'@') {
            ++ats;
            at = end;
        }
        ++end;
    }
    // Marks that close the sentence are not the address's ("abc@qq.com.").
    while (end > pos && !is_ascii_alnum(chars[end - 1]) && chars[end - 1] != U'/') {
        --end;
    }
    const std::u32string_view text = chars.substr(pos, end - pos);
    const bool web =
        starts_with(text, 0, U"http://") || starts_with(text, 0, U"https://") || starts_with(text, 0, U"www.");
    // An e-mail: a name, one @ and a domain with a point before its last word of letters.
    const size_t point = text.rfind(U'.');
    const bool mail = ats == 1 && at > pos && at < end && point != std::u32string_view::npos && pos + point > at + 1 &&
                      point + 1 < text.size() && is_ascii_letter(text[point + 1]);
    return web || mail ? end : pos;
}

std::string address_reading(std::u32string_view address, const AddressWords & words) {
    std::string out;
    for (const char32_t c : address) {
        const std::string_view word = is_ascii_digit(c) ? words.digits[c - U'0']
                                      : c == U'@'       ? words.at
                                      : c == U'.'       ? words.point
                                      : c == U'/'       ? words.slash
                                      : c == U':'       ? words.colon
                                      : c == U'-'       ? words.dash
                                      : c == U'_'       ? words.underscore
                                                        : std::string_view();
        if (word.empty()) {
            text::append_utf8(out, c);
        } else {
            out += word;
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::common
