// The text driver: protected groups stay as written, and a text that fails as a whole is
// normalized sentence by sentence, a failing sentence in halves down to its unreadable words.

#include "lang.h"
#include "wrapper-pipeline.h"
#include "wrapper-rules.h"

namespace talvex_textnorm::wrapper {

namespace {

constexpr char32_t GROUP_OPEN = 0xE000;
constexpr char32_t GROUP_CLOSE = 0xE001;

bool only_space(std::u32string_view chars) {
    for (char32_t c : chars) {
        if (!text::is_py_space(c)) {
            return false;
        }
    }
    return true;
}

bool is_ascii_sentence_mark(char32_t c) {
    return c == '.' || c == '!' || c == '?' || c == ';' || c == ':';
}

bool is_symbol_sentence_mark(char32_t c) {
    return c == 0x964 || c == 0x6D4 || c == 0x61F || c == 0x61B || c == 0x589 || c == 0x965;
}

bool is_cjk_sentence_mark(char32_t c) {
    return c == 0x3002 || c == 0xFF01 || c == 0xFF1F;
}

// The sentences of `chars` as [start, end) spans.
std::vector<std::pair<size_t, size_t>> sentences(std::u32string_view chars, bool symbol_marks) {
    std::vector<std::pair<size_t, size_t>> out;
    const size_t n = chars.size();
    size_t s = 0;
    size_t last_cjk_split = SIZE_MAX;
    size_t j = 1;
    while (j <= n) {
        const char32_t p = chars[j - 1];
        const bool mark = is_ascii_sentence_mark(p) || (symbol_marks && is_symbol_sentence_mark(p));
        if (mark && j < n && text::is_py_space(chars[j])) {
            out.emplace_back(s, j);
            size_t k = j;
            while (k < n && text::is_py_space(chars[k])) {
                ++k;
            }
            s = k;
            j = k + 1;
        } else if (is_cjk_sentence_mark(p) && j != last_cjk_split) {
            out.emplace_back(s, j);
            s = j;
            last_cjk_split = j;
            ++j;
        } else {
            ++j;
        }
    }
    if (s < n) {
        out.emplace_back(s, n);
    }
    return out;
}

// A sentence that fails as a whole: its two halves, cut at the white space nearest its
// middle, each normalized on its own and halved again when it fails, so that only the
// word that cannot be read keeps its written form. Every level halves the failing text,
// so a single unreadable word costs about two passes over the sentence.
template <class Once>
std::string normalize_halves(std::u32string_view chars, Once & once) {
    const size_t n = chars.size();
    size_t cut = n;
    for (size_t d = 0; d <= n / 2 && cut == n; ++d) {
        if (text::is_py_space(chars[n / 2 - d])) {
            cut = n / 2 - d;
        } else if (n / 2 + d < n && text::is_py_space(chars[n / 2 + d])) {
            cut = n / 2 + d;
        }
    }
    if (cut == n) {
        return text::encode_utf8(chars);
    }
    size_t a = cut, b = cut;
    while (a > 0 && text::is_py_space(chars[a - 1])) {
        --a;
    }
    while (b < n && text::is_py_space(chars[b])) {
        ++b;
    }
    std::string out;
    for (const std::u32string_view half : {chars.substr(0, a), chars.substr(b)}) {
        if (half.empty()) {
            continue;
        }
        const std::string piece = text::encode_utf8(half);
        Normalized result = once(piece);
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += result.text ? *result.text : normalize_halves(half, once);
    }
    return out;
}

}  // namespace

std::string normalize_text(std::string_view input, std::string_view code, const pipeline::Grammar * grammar) {
    const Rewrite collapsed_rewrite = collapse_line_breaks(input);
    const std::string_view collapsed = result_of(collapsed_rewrite, input);
    const std::u32string chars = text::decode_utf8(collapsed);
    if (only_space(chars)) {
        return std::string(collapsed);
    }
    auto once = [&](std::string_view piece) {
        return grammar ? normalize_once(piece, code, *grammar) : Normalized{};
    };
    if (Normalized whole = once(collapsed); whole.text) {
        return std::move(*whole.text);
    }
    const std::string_view join = code == "ja" || code == "zh" ? "" : " ";
    std::string out;
    bool first = true;
    for (const auto & [start, end] : sentences(chars, symbol_words(code).has_value())) {
        const std::u32string_view sentence(chars.data() + start, end - start);
        if (only_space(sentence)) {
            continue;
        }
        const std::string piece = text::encode_utf8(sentence);
        Normalized result = once(piece);
        if (!first) {
            out += join;
        }
        first = false;
        out += result.text ? *result.text : normalize_halves(sentence, once);
    }
    return out;
}

std::string normalize_text(std::string_view text, std::string_view code) {
    return normalize_text(text, code, lang::grammar(code));
}

std::string normalize_groups(std::string_view input, std::string_view code, const pipeline::Grammar * grammar) {
    if (input.find("\xEE\x80\x80") == std::string_view::npos) {  // U+E000
        return normalize_text(input, code, grammar);
    }
    const std::u32string chars = text::decode_utf8(input);
    const size_t n = chars.size();
    std::string out;
    auto text_piece = [&](size_t from, size_t to) {
        const std::u32string_view piece(chars.data() + from, to - from);
        if (only_space(piece)) {
            out += text::encode_utf8(piece);
            return;
        }
        size_t b = 0, e = piece.size();
        while (text::is_py_space(piece[b])) {
            ++b;
        }
        while (text::is_py_space(piece[e - 1])) {
            --e;
        }
        out += text::encode_utf8(piece.substr(0, b));
        out += normalize_text(text::encode_utf8(piece.substr(b, e - b)), code, grammar);
        out += text::encode_utf8(piece.substr(e));
    };
    // The next U+E000 or U+E001 after each position, found in one backward pass.
    std::vector<size_t> next_marker(n + 1, n);
    for (size_t k = n; k-- > 0;) {
        next_marker[k] = chars[k] == GROUP_OPEN || chars[k] == GROUP_CLOSE ? k : next_marker[k + 1];
    }
    size_t piece_start = 0;
    size_t j = 0;
    while (j < n) {
        const size_t close = j + 1 < n ? next_marker[j + 1] : n;
        if (chars[j] == GROUP_OPEN && close < n && chars[close] == GROUP_CLOSE) {
            text_piece(piece_start, j);
            out += text::encode_utf8(std::u32string_view(chars.data() + j, close + 1 - j));
            piece_start = j = close + 1;
        } else {
            ++j;
        }
    }
    text_piece(piece_start, n);
    return out;
}

std::string normalize_groups(std::string_view text, std::string_view code) {
    return normalize_groups(text, code, lang::grammar(code));
}

}  // namespace talvex_textnorm::wrapper
