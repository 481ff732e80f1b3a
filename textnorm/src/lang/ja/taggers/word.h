#pragma once

// The Japanese word tagger: any one character but white space, as a `name` token.

#include "../../../text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::word {

template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    if (p >= chars.size()) {
        return;
    }
    // A run of white space between two tokens stays one blank.
    if (text::is_lattice_space(chars[p])) {
        size_t end = p + 1;
        while (end < chars.size() && text::is_lattice_space(chars[end])) {
            ++end;
        }
        sink.push(end, weight, 0, [&](std::string & out) { out += "name: \"\u00A0\""; });
        return;
    }
    sink.push(p + 1, weight, 0, [&](std::string & out) {
        out += "name: \"";
        text::append_utf8(out, chars[p]);
        out += '"';
    });
    // A letter squared or cubed, a term of a formula: "x²" xの二乗; "m²" and a letter after a
    // letter or a slash are units'.
    const char32_t c = chars[p];
    const char32_t power = p + 1 < chars.size() ? chars[p + 1] : 0;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool after_letter = p > 0 && ((chars[p - 1] >= 'a' && chars[p - 1] <= 'z') ||
                                        (chars[p - 1] >= 'A' && chars[p - 1] <= 'Z') || chars[p - 1] == '/');
    if (letter && c != 'm' && !after_letter && (power == U'²' || power == U'³')) {
        sink.push(p + 2, weight, 0, [&](std::string & out) {
            out += "name: \"";
            text::append_utf8(out, c);
            out += power == U'²' ? "の二乗\"" : "の三乗\"";
        });
    }
}

}  // namespace talvex_textnorm::lang::ja::taggers::word
