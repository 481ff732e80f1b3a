#include "electronic.h"

#include "mod.h"

#include "../../common.h"

namespace talvex_textnorm::lang::zh::taggers::electronic {

namespace {

constexpr std::u32string_view MARKS = U"._%+-@/:?=&#~";

bool is_ascii_alnum(char32_t c) {
    return is_ascii_digit(c) || common::is_ascii_letter(c);
}

bool in_address(char32_t c) {
    return is_ascii_alnum(c) || text::among(MARKS, c);
}

// The word of each mark; a mark not listed is kept as written.
std::string_view mark_word(char32_t c) {
    switch (c) {
        case U'.':
            return "点";
        case U'@':
            return "艾特";
        case U'/':
            return "斜杠";
        case U':':
            return "冒号";
        case U'-':
            return "杠";
        case U'_':
            return "下划线";
        default:
            return {};
    }
}

}  // namespace

size_t address_end(Chars chars, size_t pos) {
    if (!is_ascii_alnum(common::char_at(chars, pos))) {
        return pos;
    }
    // A colon after a word starts no address of its own ("a:b"); after other text it may
    // ("网址:www.qq.com").
    if (pos > 0 && in_address(chars[pos - 1]) &&
        (chars[pos - 1] != U':' || (pos >= 2 && is_ascii_alnum(chars[pos - 2])))) {
        return pos;
    }
    size_t end = pos;
    size_t at = Chars::npos;
    while (end < chars.size() && in_address(chars[end])) {
        if (chars[end] == U'@') {
            at = at == Chars::npos ? end : pos;  // a second @ makes no e-mail
        }
        ++end;
    }
    // Marks that close the sentence belong to it ("请发至abc@qq.com.").
    while (end > pos && !is_ascii_alnum(chars[end - 1]) && chars[end - 1] != U'/') {
        --end;
    }
    const Chars text = chars.substr(pos, end - pos);
    const bool web =
        starts_with(text, 0, U"http://") || starts_with(text, 0, U"https://") || starts_with(text, 0, U"www.");
    // An e-mail: a name, @ and a domain with a point before its last word of letters.
    const size_t point = text.rfind(U'.');
    const bool mail = at != Chars::npos && at > pos && at < end && point != Chars::npos && pos + point > at + 1 &&
                      point + 1 < text.size() && common::is_ascii_letter(text[point + 1]);
    return web || mail ? end : pos;
}

void spans(Chars chars, size_t pos, Sink & sink) {
    const size_t end = address_end(chars, pos);
    if (end == pos) {
        return;
    }
    sink.offer(end, -200000, [&](std::string & t) {
        std::string reading;
        for (size_t i = pos; i < end; ++i) {
            const char32_t c = chars[i];
            if (is_ascii_digit(c)) {
                digit_names(chars.substr(i, 1), reading);
            } else if (const std::string_view word = mark_word(c); !word.empty()) {
                reading += word;
            } else {
                text::append_utf8(reading, c);
            }
        }
        field(t, "name", reading);
    });
}

}  // namespace talvex_textnorm::lang::zh::taggers::electronic
