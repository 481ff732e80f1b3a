#pragma once

// Text helpers shared by the whole normalizer: UTF-8 decoding and encoding, the Unicode
// character tables (punctuation, decimal digits, white space), the embedded-table reader
// with its key trie, the tab-separated reader with quoting, and small string functions.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::text {

// ---- UTF-8 ----

// Code points of `bytes`; each maximal ill-formed subsequence becomes one U+FFFD.
std::u32string decode_utf8(std::string_view bytes);
// `bytes` as well-formed UTF-8 (ill-formed subsequences replaced as in decode_utf8).
std::string repair_utf8(std::string_view bytes);
void append_utf8(std::string & out, char32_t c);
std::string encode_utf8(std::u32string_view chars);
// The code point starting at byte i of well-formed UTF-8; i moves past it.
char32_t next_char(std::string_view text, size_t & i);

// ---- Unicode character tables ----

// An inclusive range of code points.
struct Range {
    uint32_t low;
    uint32_t high;
};
using Ranges = std::vector<Range>;

// Lines "LOW<TAB>HIGH" in hexadecimal; '#' lines and empty lines are skipped.
Ranges parse_hex_ranges(std::string_view text);
// One hexadecimal value per line; '#' lines and empty lines are skipped.
std::vector<uint32_t> parse_hex_list(std::string_view text);
// Binary search over sorted, disjoint ranges.
bool in_ranges(const Ranges & ranges, uint32_t c);

// A range table read from an embedded data file on first use. Constant-initialized, and
// its ranges live until the process ends, so any static or thread may use it.
class RangeTable {
public:
    constexpr explicit RangeTable(const char * data_name) : data_name_(data_name) {}
    const Ranges & ranges() const;
    bool contains(uint32_t c) const { return in_ranges(ranges(), c); }

private:
    const char *           data_name_;
    mutable std::once_flag once_;
    mutable const Ranges * ranges_ = nullptr;
};

// A sorted list of code points read from an embedded data file on first use (built like
// RangeTable).
class HexList {
public:
    constexpr explicit HexList(const char * data_name) : data_name_(data_name) {}
    const std::vector<uint32_t> & values() const;
    bool                          contains(uint32_t c) const;

private:
    const char *                          data_name_;
    mutable std::once_flag                once_;
    mutable const std::vector<uint32_t> * values_ = nullptr;
};

// General category P of Unicode 15.0.0 (191 ranges).
extern const RangeTable PUNCT_RANGES;
// General category Nd of Unicode 15.0.0 (64 ranges).
extern const RangeTable ND_RANGES;
// The property Lowercase of Unicode 15.0.0.
extern const RangeTable LOWERCASE_RANGES;
// The white space of Python strings (29 code points).
extern const HexList PY_SPACE;

bool is_py_space(char32_t c);
// Tab, line feed, carriage return, space and no-break space.
inline bool is_lattice_space(char32_t c) {
    return c == 0x09 || c == 0x0A || c == 0x0D || c == 0x20 || c == 0xA0;
}
// The Unicode White_Space property (Python white space without U+001C..U+001F).
bool is_white_space(char32_t c);
// ASCII digit or general category Nd.
inline bool is_digit(char32_t c) {
    return c < 0x80 ? c >= '0' && c <= '9' : ND_RANGES.contains(c);
}
bool is_punct(char32_t c);

std::string_view trim_lattice_space(std::string_view text);
bool has_lattice_space(std::string_view text);
// The piece after the last lattice space (the whole text when it holds none).
std::string_view last_lattice_piece(std::string_view text);

// ---- Embedded tables ----

struct Row {
    std::string key;
    std::string value;
    int64_t     weight = 0;  // millionths
};

struct TrieNode {
    std::vector<std::pair<char32_t, uint32_t>> children;  // sorted by character
    std::vector<uint32_t>                      rows;      // rows whose key ends here, in row order
};

// Node 0 is the root; a table without rows has no nodes.
struct Trie {
    std::vector<TrieNode> nodes;
};

struct PrefixMatch {
    size_t      end;
    const Row * row;
};

// Rows of one key, in row order.
class RowRange {
public:
    class iterator {
    public:
        iterator(const std::vector<Row> * rows, const uint32_t * at) : rows_(rows), at_(at) {}
        const Row & operator*() const { return (*rows_)[*at_]; }
        iterator &  operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const iterator & o) const { return at_ != o.at_; }

    private:
        const std::vector<Row> * rows_;
        const uint32_t *         at_;
    };
    RowRange(const std::vector<Row> * rows, const uint32_t * first, const uint32_t * last)
        : rows_(rows), first_(first), last_(last) {}
    iterator begin() const { return {rows_, first_}; }
    iterator end() const { return {rows_, last_}; }
    size_t   size() const { return static_cast<size_t>(last_ - first_); }
    bool     empty() const { return first_ == last_; }

private:
    const std::vector<Row> * rows_;
    const uint32_t *         first_;
    const uint32_t *         last_;
};

// A lookup table read from tab-separated text: key, value, optional weight.
struct Table {
    std::vector<Row>      rows;   // in text order
    std::vector<uint32_t> order;  // row indices sorted by key (bytes), then by index
    Trie                  trie;

    static Table parse(std::string_view text);
    static Table from_rows(std::vector<Row> rows);
    static Table from_pairs(const std::vector<std::pair<std::string, std::string>> & pairs);

    RowRange exact(std::string_view key) const;
    // Every row whose key is spelled by chars[start..], shortest first.
    std::vector<PrefixMatch> prefix_matches(std::u32string_view chars, size_t start) const;
};

// Tab-separated rows with double-quote quoting, no comments.
std::vector<std::vector<std::string>> csv_rows(std::string_view text);

// ---- Small string functions ----

std::string_view py_strip(std::string_view text);
// First character to its full upper-case mapping, the others to their full lower-case mapping.
std::string py_capitalize(std::string_view text);
// py_capitalize of every piece of `text` cut at `sep`, rejoined with `sep`.
std::string py_capitalize_pieces(std::string_view text, char32_t sep);
// The full lower-case mapping of `c` (`c` itself when it has none).
std::u32string lower_mapping(char32_t c);
// The full upper-case mapping of `c` (`c` itself when it has none).
std::u32string upper_mapping(char32_t c);
// The property Lowercase ('a'..'z' in ASCII).
bool is_lowercase(char32_t c);
// Whether `c` is one of the code points of `set`.
inline bool among(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}
// The same for a literal set, whose length is then not counted at every call.
template <size_t N> inline bool among(const char32_t (&set)[N], char32_t c) {
    return among(std::u32string_view(set, N - 1), c);
}
// Every run of U+0020 as one U+0020.
std::string squeeze_spaces(std::string_view text);
// A backslash before every '[', ']' and backslash.
std::string bracket_escape(std::string_view text);

}  // namespace talvex_textnorm::text
