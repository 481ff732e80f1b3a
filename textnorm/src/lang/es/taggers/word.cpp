#include "word.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::es::taggers::word {

namespace {

// Far above every other reading, so that any of them wins.
constexpr int64_t WEIGHT = 200000000;
// The length past which a word running to the end of the text leaves out the ends that
// cannot be chosen (shorter ones report every end, at little cost).
constexpr size_t LONG_WORD_CHARS = 32;

// The last run without white space found, and where its last "=" stands: every start
// inside it shares its end, so the run is walked once, not from every start.
struct Run {
    const char32_t * text = nullptr;
    size_t           size = 0;
    size_t           from = 0;
    size_t           to = 0;
    size_t           last_equals = 0;  // `to` when none
};

thread_local Run LAST_RUN;

const Run & run_at(std::u32string_view chars, size_t pos) {
    if (LAST_RUN.text == chars.data() && LAST_RUN.size == chars.size() && LAST_RUN.from <= pos &&
        pos < LAST_RUN.to) {
        return LAST_RUN;
    }
    size_t stop = pos;
    size_t last_equals = std::u32string_view::npos;
    while (stop < chars.size() && !text::is_lattice_space(chars[stop])) {
        if (chars[stop] == '=') {
            last_equals = stop;
        }
        ++stop;
    }
    LAST_RUN = {chars.data(), chars.size(), pos, stop, last_equals == std::u32string_view::npos ? stop : last_equals};
    return LAST_RUN;
}

}  // namespace

void reset_memo() {
    LAST_RUN = {};
}

void Word::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    // A word that runs to the end of the text is cheaper than one that ends before it
    // together with what must follow that end (a mark or another word after a mark): every
    // reading costs more than nothing but the equations, which need an "=". So such a run,
    // when long and without "=", is reported at its own end only.
    const Run & run = run_at(chars, pos);
    const size_t stop = run.to;
    const bool equals = run.last_equals < stop && run.last_equals >= pos;
    const bool to_text_end = stop == chars.size() && stop - pos > LONG_WORD_CHARS && !equals;
    for (size_t i = to_text_end ? stop - 1 : pos; i < stop; ++i) {
        const size_t e = i + 1;
        if (e == chars.size() || is_boundary(chars[e])) {
            sink.push(e, WEIGHT, 0,
                      [&](std::string & out) { out += name_tag(text::encode_utf8(chars.substr(pos, e - pos))); });
        }
    }
}

}  // namespace talvex_textnorm::lang::es::taggers::word
