// The text driver: protected groups stay as written, and a text that fails as a whole is
// normalized sentence by sentence.

#include "lang.h"
#include "wrapper-pipeline.h"
#include "wrapper-rules.h"

#include "lang/common.h"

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
        // "5! = 120": a factorial ends no sentence.
        const bool factorial = p == '!' && lang::common::factorial_at(chars, j - 1);
        const bool mark = (is_ascii_sentence_mark(p) && !factorial) || (symbol_marks && is_symbol_sentence_mark(p));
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

// The longest piece of text that one pipeline run takes, the longest run without white
// space, and the longest run of marks (neither word character nor white space): the
// classifiers' scans and the lattice grow with these, so they bound the time and memory of a
// text of any length. Texts within all three are normalized as a whole.
constexpr size_t SEGMENT_CHARS = 1024;
constexpr size_t RUN_CHARS = 256;
constexpr size_t MARK_RUN_CHARS = 32;

// Where a piece of text from `pos` ends: at `end`, or at its last white space before `limit`,
// or (hard) where a run passes RUN_CHARS code points or MARK_RUN_CHARS marks; `run` and `marks`
// are the counts the piece starts with and, for a piece that reaches `end`, ends with.
struct PieceEnd {
    size_t end;
    bool   hard;
    size_t run;
    size_t marks;
};

PieceEnd piece_end(std::u32string_view chars, size_t pos, size_t end, size_t limit, size_t run, size_t marks) {
    size_t last_space = 0;
    for (size_t k = pos; k < end; ++k) {
        if (k >= limit) {
            return last_space > pos ? PieceEnd{last_space, false, 0, 0} : PieceEnd{k, true, 0, 0};
        }
        if (text::is_py_space(chars[k])) {
            run = 0;
            marks = 0;
            if (k == pos || !text::is_py_space(chars[k - 1])) {
                last_space = k;
            }
            continue;
        }
        marks = is_word_char(chars[k]) ? 0 : marks + 1;
        if (++run > RUN_CHARS || marks > MARK_RUN_CHARS) {
            return {k, true, 0, 0};
        }
    }
    return {end, false, run, marks};
}

// `chars` cut into segments of at most SEGMENT_CHARS code points, each without a run of more
// than RUN_CHARS code points that are not white space or of more than MARK_RUN_CHARS marks:
// whole sentences where they fit (a sentence that follows the last without white space, after
// 。！？, goes on with the run it ends), an over-long sentence cut at its last white space that
// fits, an over-long run cut where it reaches its bound. White space between segments is left
// out.
std::vector<std::pair<size_t, size_t>> segments(std::u32string_view chars, bool symbol_marks) {
    std::vector<std::pair<size_t, size_t>> out;
    size_t run = 0;    // the counts of the run the last segment ends with
    size_t marks = 0;
    for (const auto & sentence : sentences(chars, symbol_marks)) {
        size_t pos = sentence.first;
        const size_t end = sentence.second;
        if (!out.empty()) {
            const bool touching = pos == out.back().second;
            const PieceEnd whole =
                piece_end(chars, pos, end, out.back().first + SEGMENT_CHARS, touching ? run : 0, touching ? marks : 0);
            if (whole.end == end) {
                out.back().second = end;
                run = whole.run;
                marks = whole.marks;
                continue;
            }
        }
        while (pos < end) {
            const PieceEnd piece = piece_end(chars, pos, end, pos + SEGMENT_CHARS, 0, 0);
            out.emplace_back(pos, piece.end);
            run = piece.run;
            marks = piece.marks;
            pos = piece.end;
            while (pos < end && text::is_py_space(chars[pos])) {
                ++pos;
            }
        }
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

std::string_view join(std::string_view code) {
    return code == "ja" || code == "zh" ? "" : " ";
}

// One segment normalized as a whole, or sentence by sentence when the whole fails.
std::string normalize_piece(std::string_view piece_text, std::u32string_view chars, std::string_view code,
                            const pipeline::Grammar * grammar, bool symbol_marks) {
    auto once = [&](std::string_view piece) {
        return grammar ? normalize_once(piece, code, *grammar) : Normalized{};
    };
    if (Normalized whole = once(piece_text); whole.text) {
        return std::move(*whole.text);
    }
    std::string out;
    bool first = true;
    for (const auto & span : sentences(chars, symbol_marks)) {
        const std::u32string_view sentence(chars.data() + span.first, span.second - span.first);
        if (only_space(sentence)) {
            continue;
        }
        const std::string piece = text::encode_utf8(sentence);
        Normalized result = once(piece);
        if (!first) {
            out += join(code);
        }
        first = false;
        out += result.text ? *result.text : normalize_halves(sentence, once);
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
    const bool symbol_marks = symbol_words(code).has_value();
    const std::vector<std::pair<size_t, size_t>> pieces = segments(chars, symbol_marks);
    if (pieces.size() == 1 && pieces[0].first == 0 && pieces[0].second == chars.size()) {
        return normalize_piece(collapsed, chars, code, grammar, symbol_marks);
    }
    std::string out;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const std::u32string_view piece(chars.data() + pieces[k].first, pieces[k].second - pieces[k].first);
        if (k > 0) {
            out += join(code);
        }
        out += normalize_piece(text::encode_utf8(piece), piece, code, grammar, symbol_marks);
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
