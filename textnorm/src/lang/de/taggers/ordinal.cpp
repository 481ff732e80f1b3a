#include "ordinal.h"

#include "cardinal.h"
#include "ending.h"

#include "../../../fatal.h"

namespace talvex_textnorm::lang::de::taggers::ordinal {

namespace {

constexpr std::u32string_view ENDINGS[] = {U"ter", U"tes", U"tem", U"te", U"ten"};

}  // namespace

bool Ordinal::may_start(char32_t c) const {
    return cardinal::is_digit(c);
}

void Ordinal::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!may_start(chars[pos])) {
        return;
    }
    const size_t a = cardinal::digit_end(chars, pos);
    if (a >= chars.size() || (chars[a] != '.' && chars[a] != 't')) {
        return;
    }
    const std::u32string_view digits = chars.substr(pos, a - pos);
    const std::optional<int64_t> c = cardinal::graph_cost(digits);
    if (!c) {
        return;
    }
    const std::string_view ending = ending::before(chars, pos, ending::Of::Ordinal);
    auto write = [digits, ending](std::string & out) {
        common::TagWriter tag(out, "ordinal");
        std::string words;
        if (!cardinal::write_graph(digits, words)) {
            fatal("ordinal");
        }
        tag.field("integer", words);
        if (!ending.empty()) {
            tag.field("ending", ending);
        }
        tag.close();
    };
    if (chars[a] == '.') {
        sink.push(a + 1, 1100000 + *c, write);
    }
    for (std::u32string_view ending : ENDINGS) {
        if (chars.substr(a, ending.size()) == ending) {
            sink.push(a + ending.size(), 1100100 + *c, write);
        }
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::ordinal
