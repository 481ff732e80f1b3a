// Spacing and line-break steps shared by the languages, and the word-character table.

#include "wrapper.h"

#include "lang/common.h"

namespace talvex_textnorm::wrapper {

// The extern declaration in the header gives this const object external linkage; without it, a
// const at namespace scope would be private to this file.
const text::RangeTable WORD_RANGES("word_ranges.txt");

bool is_word_char(char32_t c) {
    // ASCII is settled by comparisons alone and the table is asked from U+0080 up, so ASCII
    // entries in the table would have no effect.
    if (c < 0x80) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    }
    return WORD_RANGES.contains(c);
}

Rewrite collapse_line_breaks(std::string_view text) {
    bool other_space = false;
    // This first pass stops at the first white space other than U+0020, so a text without any
    // returns before a buffer is allocated. next_char moves i past the code point it reads, which
    // is why neither loop header has an increment.
    for (size_t i = 0; i < text.size() && !other_space;) {
        const char32_t c = text::next_char(text, i);
        other_space = c != ' ' && text::is_py_space(c);
    }
    if (!other_space) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t c = text::next_char(text, i);
        if (!text::is_py_space(c)) {
            out.append(text.substr(start, i - start));
            continue;
        }
        bool only_blanks = c == ' ';
        size_t end = i;
        while (end < text.size()) {
            size_t next = end;
            const char32_t d = text::next_char(text, next);
            if (!text::is_py_space(d)) {
                break;
            }
            only_blanks = only_blanks && d == ' ';
            end = next;
        }
        // A run of plain spaces keeps its length, while one tab or line break anywhere in it
        // reduces the whole run to one space: "a  b \n c" becomes "a  b c".
        if (only_blanks) {
            out.append(text.substr(start, end - start));
        } else {
            out.push_back(' ');
        }
        i = end;
    }
    return out;
}

namespace {

// The code point that ends right before byte `p` of well-formed UTF-8.
char32_t char_before(std::string_view text, size_t p) {
    // p must be at least 1, because p - 1 would wrap around at 0; the caller tests p > 0 first.
    // Stepping back over continuation bytes (10xxxxxx) lets a digit of several bytes be decoded
    // whole.
    size_t start = p - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return text::next_char(text, start);
}

}  // namespace

Rewrite space_digit_punct(std::string_view text, std::string_view marks, size_t count) {
    marks = marks.substr(0, count);
    std::string out;
    bool changed = false;
    std::u32string chars;  // decoded at the first "!" after a digit: a factorial keeps its sign
    size_t at = 0;         // the index of the code point at p
    for (size_t p = 0; p < text.size(); ++p) {
        const char b = text[p];
        if (p > 0 && marks.find(b) != std::string_view::npos && text::is_digit(char_before(text, p))) {
            size_t after = p + 1;
            if (b == '!' && chars.empty()) {
                chars = text::decode_utf8(text);
            }
            const bool factorial = b == '!' && lang::common::factorial_at(chars, at);
            // ("Step 1: 3 bolts": a label's colon before a number stays on it, so that no ratio
            // "1 : 3" is made of them.)
            const bool label = b == ':' && after + 1 < text.size() && text[after + 1] >= '0' && text[after + 1] <= '9';
            // next_char moves `after` past the white space, so `label`, which reads from `after`,
            // has to be computed before this test. With "?" and "!" among the marks, "5? " gives
            // "5 ? ", but "5?!" stays: no white space follows "?", and "!" does not follow a
            // digit.
            if ((after >= text.size() || text::is_py_space(text::next_char(text, after))) && !factorial && !label) {
                if (!changed) {
                    out.reserve(text.size() + 8);
                    out.assign(text.substr(0, p));
                    changed = true;
                }
                out.push_back(' ');
            }
        }
        if (changed) {
            out.push_back(b);
        }
        // Counting lead bytes after the byte is handled keeps `at` equal to the code point index
        // whenever p stands on a lead byte, which is what factorial_at is given for "!".
        if ((static_cast<unsigned char>(b) & 0xC0) != 0x80) {
            ++at;
        }
    }
    if (!changed) {
        return std::nullopt;
    }
    return out;
}

Rewrite remove_space_before(std::string_view text, std::string_view marks, size_t count, bool run) {
    marks = marks.substr(0, count);
    // An ellipsis in one character goes as the point does.
    constexpr std::string_view ELLIPSIS = "\u2026";
    const bool point = marks.find('.') != std::string_view::npos;
    auto is_mark = [&](char32_t c) {
        // The bound comes before the cast because narrowing could produce a false match: U+012E
        // cut to one byte is 0x2E, the point.
        return (c < 0x80 && marks.find(static_cast<char>(c)) != std::string_view::npos) || (point && c == U'\u2026');
    };
    bool candidate = false;
    // A cheap byte scan avoids decoding most inputs that cannot change. A hit is no promise of a
    // change: "a .b" passes it and is then rebuilt as it was.
    for (size_t i = 0; i + 1 < text.size() && !candidate; ++i) {
        candidate = text[i] == ' ' && (marks.find(text[i + 1]) != std::string_view::npos ||
                                       (point && text.substr(i + 1, ELLIPSIS.size()) == ELLIPSIS));
    }
    if (!candidate) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    const size_t n = chars.size();
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < n) {
        if (chars[i] != ' ') {
            text::append_utf8(out, chars[i++]);
            continue;
        }
        size_t h = i;
        while (h < n && chars[h] == ' ') {
            ++h;
        }
        const std::u32string_view spaces(chars.data() + i, h - i);
        if (h == n) {
            out += text::encode_utf8(spaces);
            break;
        }
        size_t d = h;
        if (run) {
            while (d < n && is_mark(chars[d])) {
                ++d;
            }
        } else if (is_mark(chars[h])) {
            d = h + 1;
            // A run of exclamation and question marks goes as one mark ("2024!!!", "5?!"), and so
            // does one of points ("10...").
            while (d < n && ((text::among(U"!?", chars[d - 1]) && text::among(U"!?", chars[d])) ||
                             (chars[d - 1] == '.' && chars[d] == '.'))) {
                ++d;
            }
        }
        // The marks may close a quote or a bracket too: «tres o cuatro?».
        if (d > h && (d == n || text::is_py_space(chars[d]) || text::among(U"\"'\u00BB\u201D\u2019)]", chars[d]))) {
            out += text::encode_utf8(std::u32string_view(chars.data() + h, d - h));
            i = d;
        } else {
            out += text::encode_utf8(spaces);
            i = h;
        }
    }
    return out;
}

Rewrite remove_space_after_open(std::string_view text) {
    bool candidate = false;
    for (size_t i = 0; i + 1 < text.size() && !candidate; ++i) {
        candidate = (text[i] == '(' || text[i] == '[') && text[i + 1] == ' ';
    }
    if (!candidate) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == '(' || text[i] == '[') {
            // Skipping stops before the next character that is not U+0020, so a second bracket is
            // handled by the outer loop in turn: "( ( a" becomes "((a".
            while (i + 1 < text.size() && text[i + 1] == ' ') {
                ++i;
            }
        }
    }
    return out;
}

}  // namespace talvex_textnorm::wrapper
