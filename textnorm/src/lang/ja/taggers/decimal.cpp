#include "decimal.h"

#include "cardinal.h"
#include "sink.h"

#include "../../common.h"

#include <array>

namespace talvex_textnorm::lang::ja::taggers::decimal {

void digit_words(std::u32string_view digits, std::string & out) {
    static constexpr std::array<std::string_view, 10> WORDS = {"零", "一", "二", "三", "四",
                                                               "五", "六", "七", "八", "九"};
    for (char32_t c : digits) {
        out += WORDS[c - '0'];
    }
}

template <class S>
void Decimal::unsigned_spans(std::u32string_view chars, size_t s, bool negative, S & sink) const {
    using cardinal::char_at;
    if (!cardinal::is_ascii_digit(char_at(chars, s))) {
        return;
    }
    const size_t w = chars[s] == '0' ? s + 1 : cardinal::digit_run_end(chars, s);
    if (w - s > cardinal::MAX_DIGITS || char_at(chars, w) != '.' || !cardinal::is_ascii_digit(char_at(chars, w + 1))) {
        return;
    }
    const size_t last = cardinal::digit_run_end(chars, w + 1);
    for (size_t end = w + 2; end <= last && !sink.done(); ++end) {
        sink.push(end, weight, negative ? 1 : 0, [&](std::string & out) {
            out += "decimal { ";
            if (negative) {
                common::field(out, "negative", "マイナス");
                out += ' ';
            }
            out += "integer_part: \"";
            cardinal::spell_into(chars.substr(s, w - s), out);
            out += "\" fractional_part: \"";
            digit_words(chars.substr(w + 1, end - w - 1), out);
            out += "\" }";
        });
    }
}

template void Decimal::unsigned_spans<Spans>(std::u32string_view, size_t, bool, Spans &) const;
template void Decimal::unsigned_spans<Nth>(std::u32string_view, size_t, bool, Nth &) const;

}  // namespace talvex_textnorm::lang::ja::taggers::decimal
