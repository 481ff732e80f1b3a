#include "word.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::es::taggers::word {

namespace {

// Far above every other reading, so that any of them wins.
constexpr int64_t WEIGHT = 200000000;

}  // namespace

void Word::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    for (size_t i = pos; i < chars.size() && !text::is_lattice_space(chars[i]); ++i) {
        const size_t e = i + 1;
        if (e == chars.size() || is_boundary(chars[e])) {
            sink.push(e, WEIGHT, 0,
                      [&](std::string & out) { out += name_tag(text::encode_utf8(chars.substr(pos, e - pos))); });
        }
    }
}

}  // namespace talvex_textnorm::lang::es::taggers::word
