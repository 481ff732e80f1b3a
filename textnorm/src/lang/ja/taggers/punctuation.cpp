#include "punctuation.h"

#include "cardinal.h"
#include "sink.h"

#include "../../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::ja::taggers::punctuation {

namespace {

constexpr std::string_view EXTRA_MARKS =
    "!#$%&'()*+,-./:;<=>?@^_`{|}。，；：《》“”·~【】！？、‘’.<>-——_、。.「」『』‘`／・；’”“”‷･〔〕々〃ゝゞヽ〲〱〳〴〵ヾ〆，~";

bool ends_markup_scan(char32_t c) {
    return text::is_lattice_space(c) || c == '<' || c == '>';
}

void write_name(std::u32string_view chars, size_t from, size_t to, std::string & out) {
    out += "name: \"";
    for (size_t k = from; k < to; ++k) {
        text::append_utf8(out, chars[k]);
    }
    out += '"';
}

}  // namespace

common::Punctuation build_marks(int64_t weight) {
    std::vector<std::string> excluded = {"[", "]"};
    for (const std::vector<std::string> & row : common::EN_WHITELIST_SYMBOLS.rows()) {
        excluded.push_back(row.at(0));
    }
    return common::Punctuation(EXTRA_MARKS, excluded, weight);
}

template <class S>
void run(const common::Punctuation & marks, std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const char32_t c = cardinal::char_at(chars, p);
    if (!marks.is_mark(c) && c != '<' && c != U'〜' && c != U'か') {
        return;
    }
    size_t run_end = p;
    while (run_end < chars.size() && marks.is_mark(chars[run_end])) {
        ++run_end;
    }
    // A long run of marks is covered by several tokens; with nothing between the spoken
    // tokens the reading is the same, and the matches stay linear in the text.
    for (size_t q = p + 1; q <= std::min(run_end, p + common::MAX_MARK_RUN); ++q) {
        sink.push(q, weight, 0, [&](std::string & out) { write_name(chars, p, q, out); });
    }
    if (c == '<') {
        size_t j = p + 1;
        while (j < chars.size() && !ends_markup_scan(chars[j])) {
            ++j;
        }
        if (j < chars.size() && chars[j] == '>' && j > p + 1 && j + 1 > run_end) {
            sink.push(j + 1, weight, 0, [&](std::string & out) { write_name(chars, p, j + 1, out); });
        }
    }
    if (c == U'〜' || cardinal::starts_with(chars, p, U"から")) {
        sink.push(c == U'〜' ? p + 1 : p + 2, 0, 0, [](std::string & out) { common::field(out, "name", "から"); });
    }
}

template void run<Spans>(const common::Punctuation &, std::u32string_view, size_t, int64_t, Spans &);
template void run<Nth>(const common::Punctuation &, std::u32string_view, size_t, int64_t, Nth &);

}  // namespace talvex_textnorm::lang::ja::taggers::punctuation
