/*
 * Turns bytes into code points and back, and answers questions about characters from tables
 * embedded in the program. Every loop over characters goes through decode_one, which consumes at
 * least one byte per call, so malformed input cannot stall a scan. The character tables are parsed
 * at the first lookup that needs them and shared from then on; a table that is empty or does not
 * parse ends in fatal(). Lookups are binary searches and nothing here sorts the rows, so the data
 * files must already be in ascending order. Trimming functions return views into the caller's
 * text, while functions that rewrite text build a new string.
 */
#include "text.h"

#include "embedded.h"
#include "fatal.h"

#include <algorithm>
#include <string>

namespace talvex_textnorm::text {

// ---- UTF-8 ----

namespace {

// Length of the longest well-formed prefix of a sequence starting at `lead` (0 when the
// lead byte itself is ill-formed), and whether the whole sequence is complete.
struct Utf8Step {
    char32_t c;
    size_t   length;  // bytes consumed (>= 1)
    bool     ok;
};

// Requires i < s.size(), since the lead byte is read unchecked. Example: E2 82 AC starts with c =
// 0x02, becomes 0x82 after the second byte and 0x20AC after the third. On failure the length
// covers just the bytes accepted so far, so the offending byte is decoded afresh: E2 82 41 gives
// U+FFFD with length 2, then 'A'.
Utf8Step decode_one(std::string_view s, size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        return {b0, 1, true};
    }
    size_t   need;
    char32_t c;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of ASCII. They fall to
    // the last branch with stray continuation bytes and F5..FF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1, c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2, c = b0 & 0x0F;
        // These limits on the second byte reject overlong forms (below U+0800 after E0, below
        // U+10000 after F0), surrogates (ED A0 and up) and values above U+10FFFF (F4 90 and up).
        // The later bytes have no such limits.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3, c = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return {0xFFFD, 1, false};
    }
    size_t n = 1;
    for (; n <= need; ++n) {
        if (i + n >= s.size()) {
            return {0xFFFD, n, false};
        }
        const auto b = static_cast<unsigned char>(s[i + n]);
        const unsigned char l = n == 1 ? lo : 0x80, h = n == 1 ? hi : 0xBF;
        if (b < l || b > h) {
            return {0xFFFD, n, false};
        }
        c = (c << 6) | (b & 0x3F);
    }
    return {c, n, true};
}

}  // namespace

std::u32string decode_utf8(std::string_view bytes) {
    std::u32string out;
    // Enough for any input, as each code point uses up at least one byte.
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const Utf8Step step = decode_one(bytes, i);
        out.push_back(step.c);
        i += step.length;
    }
    return out;
}

std::string repair_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const Utf8Step step = decode_one(bytes, i);
        if (step.ok) {
            out.append(bytes.substr(i, step.length));
        } else {
            // One bad byte can become the three bytes EF BF BD, so the result may outgrow the
            // reserved size.
            append_utf8(out, 0xFFFD);
        }
        i += step.length;
    }
    return out;
}

// Does not check c: the caller must pass a Unicode scalar value, because a surrogate would be
// written as three bytes that decode_one rejects. Example: U+00A0 gives C0 | 2 and 80 | 20, that
// is C2 A0.
void append_utf8(std::string & out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encode_utf8(std::u32string_view chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t c : chars) {
        append_utf8(out, c);
    }
    return out;
}

// The caller must keep i < text.size(). Ill-formed bytes yield U+FFFD and still move i forward.
char32_t next_char(std::string_view text, size_t & i) {
    const Utf8Step step = decode_one(text, i);
    i += step.length;
    return step.c;
}

// ---- Unicode character tables ----

namespace {

// Calls `row` for every line that is neither empty nor a '#' comment.
template <class F> void for_each_data_line(std::string_view text, F row) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        // Done before the emptiness test, so that a blank line ending in CR LF is skipped too.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty() && line[0] != '#') {
            row(line);
        }
        // For a last line without a line feed this is text.size() + 1, which ends the loop.
        at = end + 1;
    }
}

// Unsigned 32-bit hexadecimal, either case, optional leading '+'.
bool parse_hex(std::string_view s, uint32_t & out) {
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return false;
    }
    uint64_t v = 0;
    for (char ch : s) {
        int d;
        if (ch >= '0' && ch <= '9') {
            d = ch - '0';
        } else if (ch >= 'a' && ch <= 'f') {
            d = ch - 'a' + 10;
        } else if (ch >= 'A' && ch <= 'F') {
            d = ch - 'A' + 10;
        } else {
            return false;
        }
        v = v * 16 + static_cast<uint64_t>(d);
        // Checked after every digit, so v * 16 + d never comes near the 64-bit limit, and leading
        // zeros do no harm. `out` is left untouched on failure.
        if (v > 0xFFFFFFFFu) {
            return false;
        }
    }
    out = static_cast<uint32_t>(v);
    return true;
}

std::string_view embedded(const char * name) {
    std::string_view data = talvex_textnorm_data(name);
    if (data.empty()) {
        fatal(std::string("missing embedded data ") + name);
    }
    return data;
}

}  // namespace

Ranges parse_hex_ranges(std::string_view text) {
    Ranges ranges;
    for_each_data_line(text, [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            fatal("range row");
        }
        Range r;
        // Neither bound is trimmed, so a space or a second tab in the row makes it fail.
        if (!parse_hex(line.substr(0, tab), r.low) || !parse_hex(line.substr(tab + 1), r.high)) {
            fatal("range bound is not hexadecimal");
        }
        ranges.push_back(r);
    });
    return ranges;
}

std::vector<uint32_t> parse_hex_list(std::string_view text) {
    std::vector<uint32_t> values;
    for_each_data_line(text, [&](std::string_view line) {
        // ASCII trimming only: this text builds the table that non-ASCII white space needs.
        const size_t first = line.find_first_not_of(" \t\v\f\r");
        const size_t last = line.find_last_not_of(" \t\v\f\r");
        uint32_t v;
        // A line holding only blanks is not empty, so it reaches this test and is fatal, unlike an
        // empty line.
        if (first == std::string_view::npos || !parse_hex(line.substr(first, last + 1 - first), v)) {
            fatal("hex code point");
        }
        values.push_back(v);
    });
    return values;
}

bool in_ranges(const Ranges & ranges, uint32_t c) {
    // Finds the first range whose high end is not below c; only that one can hold c. With 21..23
    // and 25..2A, c = 24 lands on the second range, and its low end 25 rules it out.
    auto it = std::lower_bound(ranges.begin(), ranges.end(), c, [](const Range & r, uint32_t v) { return r.high < v; });
    return it != ranges.end() && it->low <= c;
}

const Ranges & RangeTable::ranges() const {
    // Threads that arrive during the first parse wait for it, and call_once makes the pointer
    // visible to them for the plain read below. The vector is never deleted, so references to it
    // stay valid during static destruction.
    std::call_once(once_, [this] { ranges_ = new Ranges(parse_hex_ranges(embedded(data_name_))); });
    return *ranges_;
}

const std::vector<uint32_t> & HexList::values() const {
    std::call_once(once_, [this] { values_ = new std::vector<uint32_t>(parse_hex_list(embedded(data_name_))); });
    return *values_;
}

bool HexList::contains(uint32_t c) const {
    const std::vector<uint32_t> & v = values();
    return std::binary_search(v.begin(), v.end(), c);
}

// Construction only stores the file name, so a missing or malformed table shows up at the first
// lookup, not at startup.
const RangeTable PUNCT_RANGES("punct_ranges.txt");
const RangeTable ND_RANGES("nd_ranges.txt");
const RangeTable LOWERCASE_RANGES("lowercase_ranges.txt");
const HexList    PY_SPACE("py_space.txt");

bool is_py_space(char32_t c) {
    // ASCII is settled without loading or searching the table.
    if (c < 0x80) {
        return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20);
    }
    return PY_SPACE.contains(c);
}

bool is_white_space(char32_t c) {
    return is_py_space(c) && !(c >= 0x1C && c <= 0x1F);
}

bool is_punct(char32_t c) {
    return PUNCT_RANGES.contains(c);
}

namespace {

// Byte bounds of `text` without leading and trailing characters matching `drop`.
template <class Drop> std::string_view trim_chars(std::string_view text, Drop drop) {
    // Starting values that describe an empty span: if every character is dropped, first stays >=
    // last and an empty view is returned. For " a b " they end as 1 and 4, giving "a b". The scan
    // runs forward over the whole text because next_char can only find character boundaries in
    // that direction.
    size_t first = text.size(), last = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (!drop(next_char(text, i))) {
            first = std::min(first, at);
            last  = i;
        }
    }
    return first >= last ? std::string_view() : text.substr(first, last - first);
}

}  // namespace

std::string_view trim_lattice_space(std::string_view text) {
    return trim_chars(text, is_lattice_space);
}

bool has_lattice_space(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (is_lattice_space(next_char(text, i))) {
            return true;
        }
    }
    return false;
}

std::string_view last_lattice_piece(std::string_view text) {
    // Read backwards: a lattice space is an ASCII byte or C2 A0, and no byte of
    // either is ever taken into another character (C2 only leads one).
    for (size_t i = text.size(); i > 0; --i) {
        const auto b = static_cast<unsigned char>(text[i - 1]);
        // A0 also ends other characters, such as C3 A0 (U+00E0), hence the check for C2 before it.
        // As i is already past the matched byte, text that ends in a lattice space gives an empty
        // piece.
        if (b == 0x09 || b == 0x0A || b == 0x0D || b == 0x20 ||
            (b == 0xA0 && i >= 2 && static_cast<unsigned char>(text[i - 2]) == 0xC2)) {
            return text.substr(i);
        }
    }
    return text;
}

std::string_view py_strip(std::string_view text) {
    return trim_chars(text, is_py_space);
}

// ---- Small string functions ----

namespace {

// Strings, because a full mapping can be longer than one code point: U+00DF has the upper case
// "SS".
struct CaseMap {
    std::u32string upper;
    std::u32string lower;
};

// Code point -> full mappings, for the code points that change.
const std::vector<std::pair<char32_t, CaseMap>> & case_maps() {
    // A function-local static, built once even when several threads call at the same time. The
    // vector does not change afterwards, so pointers into it stay valid until it is destroyed at
    // exit.
    static const std::vector<std::pair<char32_t, CaseMap>> maps = [] {
        std::vector<std::pair<char32_t, CaseMap>> rows;
        auto hex_seq = [](std::string_view s) {
            std::u32string out;
            size_t at = 0;
            // With <= an empty field still yields one empty piece, which parse_hex refuses; a
            // doubled or trailing space fails the same way. "53 53" is read at offsets 0 and 3,
            // and the loop ends at 6.
            while (at <= s.size()) {
                size_t end = s.find(' ', at);
                if (end == std::string_view::npos) {
                    end = s.size();
                }
                uint32_t v;
                if (!parse_hex(s.substr(at, end - at), v)) {
                    fatal("case mapping");
                }
                out.push_back(v);
                at = end + 1;
            }
            return out;
        };
        for_each_data_line(embedded("case_map.txt"), [&](std::string_view line) {
            // When there is no first tab, t1 + 1 wraps to 0 and the second search also finds
            // nothing; the test below catches both cases.
            const size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
            uint32_t cp;
            if (t1 == std::string_view::npos || t2 == std::string_view::npos || !parse_hex(line.substr(0, t1), cp)) {
                fatal("case mapping");
            }
            rows.push_back({cp, {hex_seq(line.substr(t1 + 1, t2 - t1 - 1)), hex_seq(line.substr(t2 + 1))}});
        });
        return rows;
    }();
    return maps;
}

// Returns null for a character that maps to itself, which callers must handle. The rows must be
// sorted by code point.
const CaseMap * case_map(char32_t c) {
    const auto & maps = case_maps();
    auto it = std::lower_bound(maps.begin(), maps.end(), c, [](const auto & row, char32_t v) { return row.first < v; });
    return it == maps.end() || it->first != c ? nullptr : &it->second;
}

void append_mapped(std::string & out, char32_t c, bool upper) {
    const CaseMap * map = case_map(c);
    if (map == nullptr) {
        append_utf8(out, c);
        return;
    }
    for (char32_t m : upper ? map->upper : map->lower) {
        append_utf8(out, m);
    }
}

}  // namespace

std::u32string lower_mapping(char32_t c) {
    const CaseMap * map = case_map(c);
    return map ? map->lower : std::u32string(1, c);
}

std::u32string upper_mapping(char32_t c) {
    const CaseMap * map = case_map(c);
    return map ? map->upper : std::u32string(1, c);
}

bool is_lowercase(char32_t c) {
    return c < 0x80 ? c >= 'a' && c <= 'z' : LOWERCASE_RANGES.contains(c);
}

std::string squeeze_spaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Looks at the previous input byte, not at the output, so the first space of a run is
        // kept, including at the start of the text. Working on bytes is fine because 0x20 never
        // occurs inside a multi-byte character.
        if (text[i] != ' ' || i == 0 || text[i - 1] != ' ') {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string py_capitalize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool first = true;
    for (size_t i = 0; i < text.size();) {
        // One character may append several, and ill-formed bytes come out as U+FFFD.
        append_mapped(out, next_char(text, i), first);
        first = false;
    }
    return out;
}

std::string py_capitalize_pieces(std::string_view text, char32_t sep) {
    std::string sep_text;
    append_utf8(sep_text, sep);
    std::string out;
    size_t      at = 0;
    while (true) {
        // Searching for the encoded separator as bytes matches only at character boundaries in
        // well-formed UTF-8. Adjacent or trailing separators give empty pieces, so all separators
        // survive: "foo--BAR" cut at '-' becomes "Foo--Bar".
        const size_t end = text.find(sep_text, at);
        out += py_capitalize(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) {
            return out;
        }
        out += sep_text;
        at = end + sep_text.size();
    }
}

std::string bracket_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Bytes suffice here, as the three escaped characters are ASCII. "a[b]" becomes "a\[b\]".
    for (char ch : text) {
        if (ch == '[' || ch == ']' || ch == '\\') {
            out.push_back('\\');
        }
        out.push_back(ch);
    }
    return out;
}

}  // namespace talvex_textnorm::text
