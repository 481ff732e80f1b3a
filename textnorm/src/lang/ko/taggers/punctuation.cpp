#include "punctuation.h"

namespace talvex_textnorm::lang::ko::taggers::punctuation {

namespace {

// Whether the digits [a, b) are a smaller number than the digits [c, d).
bool less(Chars chars, size_t a, size_t b, size_t c, size_t d) {
    while (a + 1 < b && chars[a] == '0') {
        ++a;
    }
    while (c + 1 < d && chars[c] == '0') {
        ++c;
    }
    if (b - a != d - c) {
        return b - a < d - c;
    }
    return Chars(chars.data() + a, b - a) < Chars(chars.data() + c, d - c);
}

}  // namespace

void tag(Chars chars, size_t start, SpanCallback report) {
    const auto writer = graph_utils::cross("name: \"부터\"");
    if (char_at(chars, start) == U'\u301C') {
        report(start + 1, 0, false, writer);
    }
    // A dash between two numbers: a range when the second is larger ("10-20"), a score
    // when both have at most two digits ("3-1", "1-1").
    if (char_at(chars, start) == '-' && start > 0 && is_ascii_digit(chars[start - 1]) &&
        is_ascii_digit(char_at(chars, start + 1))) {
        size_t a = start - 1;
        while (a > 0 && is_ascii_digit(chars[a - 1])) {
            --a;
        }
        const size_t d = digit_run_end(chars, start + 1);
        if (less(chars, a, start, start + 1, d)) {
            report(start + 1, 0, false, writer);
        } else if (start - a <= 2 && d - start - 1 <= 2) {
            report(start + 1, 0, false, graph_utils::cross("name: \"대\""));
        }
    }
    if (starts_with(chars, start, U"부터")) {
        report(start + 2, 0, false, writer);
    }
}

}  // namespace talvex_textnorm::lang::ko::taggers::punctuation
