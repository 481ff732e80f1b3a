// The embedded-table reader with its key trie, and the tab-separated reader with quoting.

#include "text.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace talvex_textnorm::text {

namespace {

// One table line with escapes resolved and any comment removed.
std::string strip_comment(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        // `\#` stands for a literal '#', so `C\#` reads as `C#`. Both input characters are
        // consumed, so the '#' cannot start a comment.
        if (ch == '\\' && i + 1 < line.size() && line[i + 1] == '#') {
            out.push_back('#');
            ++i;
        } else if (ch == '#') {
            // Blanks and tabs before a comment belong to it, so a value does not end in padding.
            // Without a comment, trailing blanks stay. A line holding only a comment becomes
            // empty, and Table::parse skips it.
            while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) {
                out.pop_back();
            }
            break;
        } else {
            out.push_back(ch);  // a backslash before anything else is kept as it is
        }
    }
    return out;
}

// Signed 64-bit decimal with an optional sign; anything else (or an overflow) reads as 0.
int64_t parse_i64_or_zero(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return 0;
    }
    // Accumulate as a negative number so that INT64_MIN is reachable.
    int64_t v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') {
            return 0;
        }
        const int d = ch - '0';
        // Division truncates toward zero, so this is the exact limit. With v = -922337203685477580
        // a next digit 8 still fits and gives INT64_MIN, while a 9 is refused.
        if (v < (std::numeric_limits<int64_t>::min() + d) / 10) {
            return 0;
        }
        v = v * 10 - d;
    }
    if (!negative) {
        // The magnitude 9223372036854775808 exists only as a negative number, so without a minus
        // sign it counts as an overflow.
        if (v == std::numeric_limits<int64_t>::min()) {
            return 0;
        }
        v = -v;
    }
    return v;
}

// A weight column in millionths: "1.5" -> 1500000, "-0.0001" -> -100.
int64_t parse_weight(std::string_view column) {
    const std::string trimmed = [&] {
        size_t first = column.size(), last = 0;
        for (size_t i = 0; i < column.size();) {
            const size_t at = i;
            // next_char moves `i` past the character, so `last` ends up just behind the final
            // visible one. A column of white space alone leaves `first` at the end and `last` at
            // 0, which gives an empty string and a weight of 0.
            if (!is_white_space(next_char(column, i))) {
                first = std::min(first, at);
                last  = i;
            }
        }
        return first >= last ? std::string() : std::string(column.substr(first, last - first));
    }();
    std::string_view s = trimmed;
    bool negative = false;
    // The sign is taken off before the split at the point; in "-0.0001" the whole part is 0 and
    // could not carry it.
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    const size_t dot = s.find('.');
    const int64_t whole = parse_i64_or_zero(s.substr(0, dot));
    int64_t value = 0;
    if (__builtin_mul_overflow(whole, int64_t{1000000}, &value)) {
        // An overflow drops only the whole part; the fraction is still added.
        value = 0;
    }
    if (dot != std::string_view::npos) {
        int64_t place = 100000;
        // Six places count and the rest is cut off without rounding: "0.1234567" gives 123456. A
        // character that is no digit adds nothing but uses up its place, so "1.x5" gives 1050000.
        for (size_t i = dot + 1; i < s.size() && place > 0; ++i, place /= 10) {
            if (s[i] >= '0' && s[i] <= '9') {
                value += (s[i] - '0') * place;
            }
        }
    }
    return negative ? -value : value;
}

}  // namespace

Table Table::parse(std::string_view text) {
    std::vector<Row> rows;
    size_t at = 0;
    // `<=` allows one last pass at the end of the text. After a final line feed that pass sees an
    // empty line, which is skipped.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string line = strip_comment(text.substr(at, end - at));
        at = end + 1;
        if (line.empty()) {
            continue;
        }
        const std::string_view l = line;
        const size_t t1 = l.find('\t');
        Row row;
        row.key = std::string(l.substr(0, t1));
        if (t1 == std::string_view::npos) {
            // A line without a tab maps the key to itself.
            row.value = row.key;
        } else {
            const size_t t2 = l.find('\t', t1 + 1);
            row.value = std::string(l.substr(t1 + 1, t2 == std::string_view::npos ? std::string_view::npos : t2 - t1 - 1));
            if (t2 != std::string_view::npos) {
                const size_t t3 = l.find('\t', t2 + 1);
                // Columns after the third are ignored: a, b, 1.5, z gives the key a, the value b
                // and the weight 1500000.
                row.weight = parse_weight(l.substr(t2 + 1, t3 == std::string_view::npos ? std::string_view::npos : t3 - t2 - 1));
            }
        }
        rows.push_back(std::move(row));
    }
    return from_rows(std::move(rows));
}

Table Table::from_rows(std::vector<Row> rows) {
    Table t;
    t.rows = std::move(rows);
    t.order.resize(t.rows.size());
    std::iota(t.order.begin(), t.order.end(), 0u);
    // The stable sort keeps rows of equal key in their given order, so exact returns duplicates in
    // that order.
    std::stable_sort(t.order.begin(), t.order.end(),
                     [&](uint32_t a, uint32_t b) { return t.rows[a].key < t.rows[b].key; });
    for (uint32_t r = 0; r < t.rows.size(); ++r) {
        if (t.trie.nodes.empty()) {
            t.trie.nodes.emplace_back();
        }
        uint32_t node = 0;
        for (char32_t c : decode_utf8(t.rows[r].key)) {
            auto & children = t.trie.nodes[node].children;
            // Children are kept sorted by code point, which this search and the one in
            // prefix_matches depend on. The keys "a" and "ab" share a node: the root is 0, "a"
            // ends at 1 and "ab" at 2.
            auto it = std::lower_bound(children.begin(), children.end(), c,
                                       [](const std::pair<char32_t, uint32_t> & e, char32_t v) { return e.first < v; });
            if (it != children.end() && it->first == c) {
                node = it->second;
                continue;
            }
            const auto child = static_cast<uint32_t>(t.trie.nodes.size());
            children.insert(it, {c, child});  // before emplace_back, which may move `children`
            t.trie.nodes.emplace_back();
            node = child;
        }
        // Rows are added in ascending order, so duplicates keep their given order here as well. A
        // row with an empty key lands on the root.
        t.trie.nodes[node].rows.push_back(r);
    }
    return t;
}

Table Table::from_pairs(const std::vector<std::pair<std::string, std::string>> & pairs) {
    std::vector<Row> rows;
    rows.reserve(pairs.size());
    for (const auto & [key, value] : pairs) {
        rows.push_back({key, value, 0});
    }
    return from_rows(std::move(rows));
}

RowRange Table::exact(std::string_view key) const {
    auto first = std::lower_bound(order.begin(), order.end(), key,
                                  [&](uint32_t r, std::string_view k) { return std::string_view(rows[r].key) < k; });
    auto last = first;
    while (last != order.end() && rows[*last].key == key) {
        ++last;
    }
    // The range is empty when the key is absent. It points into `rows` and `order`, so it must not
    // be used after the table is changed, moved or destroyed.
    return {&rows, order.data() + (first - order.begin()), order.data() + (last - order.begin())};
}

std::vector<PrefixMatch> Table::prefix_matches(std::u32string_view chars, size_t start) const {
    std::vector<PrefixMatch> out;
    if (trie.nodes.empty()) {
        return out;
    }
    // Rows with an empty key match at any position and come first, with `start` as their end.
    for (uint32_t r : trie.nodes[0].rows) {
        out.push_back({start, &rows[r]});
    }
    uint32_t node = 0;
    for (size_t i = start; i < chars.size(); ++i) {
        const auto & children = trie.nodes[node].children;
        auto it = std::lower_bound(children.begin(), children.end(), chars[i],
                                   [](const std::pair<char32_t, uint32_t> & e, char32_t v) { return e.first < v; });
        if (it == children.end() || it->first != chars[i]) {
            break;
        }
        node = it->second;
        for (uint32_t r : trie.nodes[node].rows) {
            // The stored position is one past the last matched character, and shorter keys come
            // before longer ones. For the keys "a" and "ab", the text "abc" from 0 gives the ends
            // 1 and 2.
            out.push_back({i + 1, &rows[r]});
        }
    }
    return out;
}

std::vector<std::vector<std::string>> csv_rows(std::string_view input) {
    std::string text;
    text.reserve(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '\r') {
            // CR LF and a lone CR both become one line feed before any quoting is considered, so
            // line ends inside quoted fields are changed too.
            text.push_back('\n');
            if (i + 1 < input.size() && input[i + 1] == '\n') {
                ++i;
            }
        } else {
            text.push_back(input[i]);
        }
    }
    std::vector<std::vector<std::string>> result;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, field_start = true, started = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            // A doubled quote has to be tested before the closing one; it stands for one literal
            // quote and keeps the field open.
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field.push_back('"');
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                // Tabs and line feeds inside quotes are field content and end nothing.
                field.push_back(ch);
            }
        } else if (ch == '\t') {
            row.push_back(std::move(field));
            field.clear();
            // After a tab another field exists even if nothing follows, so a line of "a" and a tab
            // gives "a" and an empty field.
            started = field_start = true;
        } else if (ch == '\n') {
            // A blank line adds a row without fields, while a line holding just `""` adds a row
            // with one empty field.
            if (started || !field.empty()) {
                row.push_back(std::move(field));
            }
            field.clear();
            result.push_back(std::move(row));
            row.clear();
            started = false;
            field_start = true;
        } else if (ch == '"') {
            started = true;
            if (field_start) {
                // Only a quote at the start of a field opens quoting; in `5"` it is kept as a
                // character.
                quoted = true;
            } else {
                field.push_back(ch);
            }
        } else {
            field.push_back(ch);
            started = true;
            field_start = false;
        }
    }
    // Emits a last line that lacks its line feed, including one whose quote was not closed. Text
    // that ends in a line feed adds no extra row.
    if (started || quoted || !field.empty()) {
        row.push_back(std::move(field));
        result.push_back(std::move(row));
    }
    return result;
}

}  // namespace talvex_textnorm::text
