#include "ending.h"

#include "../../common.h"

#include <vector>

namespace talvex_textnorm::lang::de::taggers::ending {

namespace {

struct Row {
    std::u32string word;
    std::string    day;
    std::string    ordinal;
};

std::vector<Row> build_rows() {
    std::vector<Row> rows;
    for (const std::vector<std::string> & fields : common::tab_rows("de_ordinal_endings.tsv")) {
        if (fields.size() >= 2) {
            rows.push_back({std::u32string(fields[0].begin(), fields[0].end()), fields[1],
                            fields.size() >= 3 ? fields[2] : std::string()});
        }
    }
    return rows;
}

bool is_ascii_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The longest word of the table.
constexpr size_t LONGEST = 7;

}  // namespace

std::string_view before(std::u32string_view chars, size_t pos, Of of) {
    static const std::vector<Row> ROWS = build_rows();
    if (pos < 2 || chars[pos - 1] != ' ') {
        return {};
    }
    size_t start = pos - 1;
    while (start > 0 && is_ascii_letter(chars[start - 1]) && pos - 1 - start <= LONGEST) {
        --start;
    }
    const size_t length = pos - 1 - start;
    if (length == 0 || length > LONGEST || (start > 0 && (common::is_alphabetic(chars[start - 1]) || (chars[start - 1] >= '0' && chars[start - 1] <= '9')))) {
        return {};
    }
    std::u32string word(chars.substr(start, length));
    if (word[0] >= 'A' && word[0] <= 'Z') {
        word[0] = word[0] - 'A' + 'a';
    }
    for (const Row & row : ROWS) {
        if (row.word == word) {
            return of == Of::Day ? row.day : row.ordinal;
        }
    }
    return {};
}

}  // namespace talvex_textnorm::lang::de::taggers::ending
