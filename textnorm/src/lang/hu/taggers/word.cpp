#include "word.h"

#include "../../common.h"
#include "../../../text.h"

namespace talvex_textnorm::lang::hu::taggers::word {

namespace {

struct Run {
    const char32_t * text = nullptr;
    size_t size = 0;
    size_t from = 0;
    size_t end = 0;
};

thread_local Run LAST_RUN;

// The end of the blank-free run holding `start`. Marks are separators, so a run of marks
// starts a word at every mark; the run's end is remembered per thread so that the text is
// scanned once, not once per mark.
size_t run_end(std::u32string_view chars, size_t start) {
    if (LAST_RUN.text == chars.data() && LAST_RUN.size == chars.size() && start >= LAST_RUN.from &&
        start < LAST_RUN.end) {
        return LAST_RUN.end;
    }
    size_t end = start + 1;
    while (end < chars.size() && !text::is_lattice_space(chars[end])) {
        ++end;
    }
    LAST_RUN = {chars.data(), chars.size(), start, end};
    return end;
}

}  // namespace

void forget_run() {
    LAST_RUN = {};
}

void Word::run(std::u32string_view chars, size_t start, Sink & sink) const {
    if (start >= chars.size() || text::is_lattice_space(chars[start])) {
        return;
    }
    const size_t end = run_end(chars, start);
    sink.push(end, 200000000, 0, [&] {
        std::string word;
        common::append_chars(word, chars.substr(start, end - start));
        std::string text;
        common::field(text, "name", word);
        return text;
    });
}

}  // namespace talvex_textnorm::lang::hu::taggers::word
