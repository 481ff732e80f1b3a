/*
 * Scans UTF-32 text for word bounds and numeric words, and rewrites UTF-8 text by word ending or
 * by key table. The scanners take a position and return a new one, so calling the blank skipper
 * and the word scanner in turn walks a string word by word. Both rewriters make one pass from left
 * to right into a new string and do not scan a replacement again. Lookups take the first matching
 * row and give nullopt when there is none.
 */
#include "graph_utils.h"

#include <algorithm>

namespace talvex_textnorm::lang::pt::graph_utils {

// Returns `pos` unchanged when it is on a blank or at or past the end, so an empty word is
// possible.
size_t word_end(std::u32string_view chars, size_t pos) {
    while (pos < chars.size() && !is_blank(chars[pos])) {
        ++pos;
    }
    return pos;
}

size_t skip_blanks(std::u32string_view chars, size_t pos) {
    while (pos < chars.size() && is_blank(chars[pos])) {
        ++pos;
    }
    return pos;
}

std::optional<std::u32string_view> vulgar_fraction(char32_t c) {
    switch (c) {
    case U'½':
        return U"1/2";
    case U'⅓':
        return U"1/3";
    case U'⅔':
        return U"2/3";
    case U'¼':
        return U"1/4";
    case U'¾':
        return U"3/4";
    case U'⅕':
        return U"1/5";
    case U'⅛':
        return U"1/8";
    default:
        return std::nullopt;
    }
}

// Tests characters, not form: "1,5" and "½" pass, but so does "," alone.
bool is_numeric_word(std::u32string_view word) {
    if (word.empty()) {
        return false;
    }
    for (char32_t c : word) {
        if (!is_ascii_digit(c) && c != ',' && !is_minus(c) && c != 0x2013 && c != '.' && c != '/' && c != 0x2044 &&
            c != 0x2215 && !vulgar_fraction(c)) {
            return false;
        }
    }
    return true;
}

// The pattern must end at a space, a quote or the end of the text; what precedes it matters only
// if stems are given. With pattern "um", replacement "uma" and stem "vinte ", "vinte um" matches
// at byte 6 and becomes "vinte uma"; without stems "algum" becomes "alguma" too.
std::string rewrite_word_end(std::string_view text, std::string_view pattern, std::string_view replacement,
                             const std::vector<std::string_view> & stems) {
    std::string out;
    out.reserve(text.size() + 8);
    size_t i = 0;
    while (i < text.size()) {
        // An empty pattern would match without advancing `i`, and the loop would not end.
        if (!pattern.empty() && text.compare(i, pattern.size(), pattern) == 0) {
            const size_t after = i + pattern.size();
            const bool final = after == text.size() || text[after] == ' ' || text[after] == '"';
            bool replace = final && stems.empty();
            for (std::string_view stem : stems) {
                if (stem.size() <= i && text.compare(i - stem.size(), stem.size(), stem) == 0) {
                    replace = final;
                    break;
                }
            }
            if (replace) {
                out.append(replacement);
                i = after;
                continue;
            }
        }
        // One UTF-8 character.
        size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
            ++next;
        }
        out.append(text, i, next - i);
        i = next;
    }
    return out;
}

// The view points into `rows`, which must outlive it.
std::optional<std::string_view> row_value(const Rows & rows, std::string_view key) {
    for (const std::vector<std::string> & row : rows) {
        if (row.size() >= 2 && row[0] == key) {
            return row[1];
        }
    }
    return std::nullopt;
}

text::Table pairs_table(const Rows & rows) {
    std::vector<text::Row> pairs;
    for (const std::vector<std::string> & row : rows) {
        if (row.size() >= 2) {
            pairs.push_back({row[0], row[1], 0});
        }
    }
    return text::Table::from_rows(std::move(pairs));
}

// Table order decides, not key length: with "a" before "ab", "ab" matches "a" first unless
// `whole_words` rejects it for the "b" that follows. Only the right edge of a word is checked.
std::string replace_keys(std::string_view s, const text::Table & table, bool whole_words) {
    const auto matches_at = [&](size_t i, const text::Row & row) {
        const size_t after = i + row.key.size();
        return !row.key.empty() && s.compare(i, row.key.size(), row.key) == 0 &&
               (!whole_words || after == s.size() || s[after] == ' ');
    };
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto hit = std::find_if(table.rows.begin(), table.rows.end(),
                                      [&](const text::Row & row) { return matches_at(i, row); });
        if (hit != table.rows.end()) {
            out.append(hit->value);
            i += hit->key.size();
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

std::optional<std::string> first_value(const text::Table & table, std::string_view key) {
    const text::RowRange rows = table.exact(key);
    if (rows.empty()) {
        return std::nullopt;
    }
    return (*rows.begin()).value;
}

std::string utf8(std::u32string_view chars) {
    return text::encode_utf8(chars);
}

}  // namespace talvex_textnorm::lang::pt::graph_utils
