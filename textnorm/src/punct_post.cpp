/*
 * Aligns the marks of the normalized output with those of the input and copies the input's blanks
 * around them. post_process_punct picks the marks that occur in both texts, splits the output into
 * one cell per code point and runs restore_mark once for each such mark. The runs share the cells,
 * so a later mark sees the blanks that earlier ones removed or added. Joining the cells and
 * squeezing the spaces gives the result.
 */
#include "punct_post.h"

#include "text.h"

#include <optional>
#include <vector>

namespace talvex_textnorm::punct_post {

namespace {

// The ASCII marks and the angle quotes.
constexpr std::u32string_view MARKS = U"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\u00AB\u00BB\u2039\u203A";

// One character of the output, or none when removed, with the blanks appended after it.
struct Cell {
    char32_t ch = 0;
    bool     has = true;
    uint32_t blanks = 0;

    // How the cell compares with a single character. A removed cell with one blank added reads as
    // a blank again; a character with blanks after it equals no single character, so nullopt keeps
    // it from matching.
    std::optional<char32_t> reads_as() const {
        if (has && blanks == 0) {
            return ch;
        }
        if (!has && blanks == 1) {
            return U' ';
        }
        return std::nullopt;
    }
    bool is_blank() const { return reads_as() == U' '; }
};

std::u32string replace_backquote_pairs(const std::u32string & input) {
    std::u32string out;
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '`' && i + 1 < input.size() && input[i + 1] == '`') {
            // Pairs are taken from the left, so three backquotes become one double quote and one
            // backquote.
            out.push_back('"');
            ++i;
        } else {
            out.push_back(input[i]);
        }
    }
    return out;
}

void restore_mark(char32_t p, const std::u32string & input, std::vector<Cell> & cells) {
    std::vector<size_t> ins, outs;
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] == p) {
            ins.push_back(i);
        }
    }
    for (size_t m = 0; m < cells.size(); ++m) {
        if (cells[m].reads_as() == p) {
            outs.push_back(m);
        }
    }
    // With equal counts the marks are paired in order, without looking at their surroundings.
    const bool counts_differ = ins.size() != outs.size();
    size_t in_cursor = 0, out_at = 0;  // out_at indexes `outs`
    for (size_t i : ins) {
        if (i < in_cursor) {
            continue;
        }
        while (out_at < outs.size() && cells[outs[out_at]].reads_as() != p) {
            ++out_at;
        }
        if (out_at == outs.size()) {
            return;
        }
        const size_t m = outs[out_at];
        const bool left = m > 0 && i > 0;
        const bool right = m + 1 < cells.size() && i + 1 < input.size();
        // Where the marks' counts differ, a mark is the input's only if two characters beside
        // them agree ("Oct., it was 4%. Then": the point of "Oct." is not the one after "percent").
        size_t agree_left = 0, agree_right = 0;
        while (agree_left < 2 && agree_left < m && agree_left < i &&
               cells[m - 1 - agree_left].reads_as() == input[i - 1 - agree_left]) {
            ++agree_left;
        }
        while (agree_right < 2 && m + 1 + agree_right < cells.size() && i + 1 + agree_right < input.size() &&
               cells[m + 1 + agree_right].reads_as() == input[i + 1 + agree_right]) {
            ++agree_right;
        }
        // For the example above with the output "october, it was four percent. Then", the point of
        // "Oct." agrees only in the "t" before it, which makes 1, and is passed over. The point
        // after "4%" agrees in the blank and the "T" after it, which makes 2, and is paired.
        const bool good = agree_left + agree_right >= 2;
        if (counts_differ && !good) {
            // Only the input mark is passed over; `out_at` stays, so the same output mark is tried
            // against the next input mark.
            in_cursor = i + 1;
            continue;
        }
        if (left) {
            Cell & before = cells[m - 1];
            if (before.is_blank() && input[i - 1] != ' ') {
                // Marks the cell as removed instead of erasing it, so the indices in `outs` stay
                // valid. For input "x (y)" and output "x ( y )", the blanks inside the brackets go
                // and the one before "(" stays.
                before = {0, false, 0};
            } else if (!before.is_blank() && input[i - 1] == ' ') {
                ++before.blanks;
            }
        }
        if (right) {
            Cell & after = cells[m + 1];
            if (after.is_blank() && input[i + 1] != ' ') {
                after = {0, false, 0};
            } else if (!after.is_blank() && input[i + 1] == ' ') {
                // The blank is counted on the mark's own cell, because blanks are written after
                // their character.
                ++cells[m].blanks;
            }
        }
        in_cursor = i + 1;
        ++out_at;
    }
}

}  // namespace

std::string post_process_punct(std::string_view input_text, std::string_view output_text) {
    std::u32string input = text::decode_utf8(input_text);
    const std::u32string output = text::decode_utf8(output_text);
    if (input_text.find("``") != std::string_view::npos && output_text.find("``") == std::string_view::npos) {
        // Lets an input pair of backquotes match a plain double quote in the output. It is done
        // only when the output has no such pair itself.
        input = replace_backquote_pairs(input);
    }
    std::u32string shared;
    for (char32_t p : MARKS) {
        if (input.find(p) != std::u32string::npos && output.find(p) != std::u32string::npos) {
            shared.push_back(p);
        }
    }
    if (shared.empty()) {
        return text::squeeze_spaces(output_text);
    }
    std::vector<Cell> cells(output.size());
    for (size_t m = 0; m < output.size(); ++m) {
        cells[m].ch = output[m];
    }
    for (char32_t p : shared) {
        restore_mark(p, input, cells);
    }
    std::u32string joined;
    joined.reserve(output.size());
    for (const Cell & cell : cells) {
        if (cell.has) {
            joined.push_back(cell.ch);
        }
        // Runs for removed cells too, since a later mark may have put a blank back there.
        joined.append(cell.blanks, U' ');
    }
    return text::squeeze_spaces(text::encode_utf8(joined));
}

}  // namespace talvex_textnorm::punct_post
