#pragma once

// The Japanese word tagger: any one character but white space, as a `name` token.

#include "../../../text.h"
#include "../../common.h"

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
    // A term squared or cubed, of a formula: "x²" xの二乗, "mc²" mcの二乗; "m²" and a letter
    // after a letter or a slash are units'.
    const size_t term_end = common::squared_term_end(chars, p);
    if (term_end > p) {
        sink.push(term_end + 1, weight, 0, [&](std::string & out) {
            out += "name: \"";
            for (size_t k = p; k < term_end; ++k) {
                text::append_utf8(out, chars[k]);
            }
            out += chars[term_end] == U'²' ? "の二乗\"" : "の三乗\"";
        });
    }
}

}  // namespace talvex_textnorm::lang::ja::taggers::word
