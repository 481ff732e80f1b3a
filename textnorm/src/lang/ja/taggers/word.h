#pragma once

// The Japanese word tagger: any one character but white space, as a `name` token.

#include "../../../text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::word {

template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    if (p >= chars.size() || text::is_lattice_space(chars[p])) {
        return;
    }
    sink.push(p + 1, weight, 0, [&](std::string & out) {
        out += "name: \"";
        text::append_utf8(out, chars[p]);
        out += '"';
    });
}

}  // namespace talvex_textnorm::lang::ja::taggers::word
