// The embedded-table reader, its trie, the quoted tab-separated reader and small string functions.

#include "text.h"

#include <gtest/gtest.h>

#include <random>

namespace text = talvex_textnorm::text;

namespace {

struct RowCase {
    std::string key, value;
    int64_t     weight;
};

// `rows` keeps the order of the text, while the order by key is a separate list of row numbers,
// `order`.
std::vector<RowCase> rows_of(const text::Table & t) {
    std::vector<RowCase> out;
    for (const text::Row & r : t.rows) {
        out.push_back({r.key, r.value, r.weight});
    }
    return out;
}

bool operator==(const RowCase & a, const RowCase & b) {
    return a.key == b.key && a.value == b.value && a.weight == b.weight;
}

// gtest prints a mismatch through this operator; the bars make empty fields and trailing blanks
// visible.
std::ostream & operator<<(std::ostream & os, const RowCase & r) {
    return os << "{" << r.key << "|" << r.value << "|" << r.weight << "}";
}

}  // namespace

TEST(TableParse, ReadsLinesCommentsAndEscapes) {
    struct Case {
        const char *         name;
        std::string          text;
        std::vector<RowCase> rows;
    };
    // A line without a tab takes its key as value too. In the value \\#c the first backslash
    // stands before another backslash and stays, and the second escapes the hash, which leaves
    // \#c. A carriage return does not end a line here, so it ends up in the value.
    const Case cases[] = {
        {"comment line with a tab and a word", "#\tword\n", {}},
        {"escaped hash is a key", "\\#\tword\n", {{"#", "word", 0}}},
        {"blanks before a comment go", "key  \t # note\n", {{"key", "key", 0}}},
        {"blanks without a comment stay", "key  \n", {{"key  ", "key  ", 0}}},
        {"a lone tab", "\t\n", {{"", "", 0}}},
        {"empty lines skipped", "\n\na\tb\n\n", {{"a", "b", 0}}},
        {"a line of blanks is a row", "   \n", {{"   ", "   ", 0}}},
        {"carriage return stays", "a\tb\r\n", {{"a", "b\r", 0}}},
        {"no final line feed", "a\tb", {{"a", "b", 0}}},
        {"further columns ignored", "a\tb\t2\tx\ty\n", {{"a", "b", 2000000}}},
        {"backslash before another character is kept", "a\\b\t\\\\#c\n", {{"a\\b", "\\#c", 0}}},
        {"backslash at the end of a line", "a\\\n", {{"a\\", "a\\", 0}}},
        {"comment inside the value", "a\tb # c\n", {{"a", "b", 0}}},
        {"comment after a tab drops the tab", "a\t#c\n", {{"a", "a", 0}}},
        {"nothing but a comment after blanks", "   # c\n", {}},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(rows_of(text::Table::parse(c.text)), c.rows) << c.name;
    }
}

TEST(TableParse, ReadsWeightsInMillionths) {
    struct Case {
        const char * column;
        int64_t      weight;
    };
    // The column is stripped, of U+00A0 and U+3000 too, and scaled by a million. Digits past the
    // sixth decimal are cut off, not rounded: 1.1234567 gives 1123456. What is no number gives 0,
    // and so does an overflow: 9223372036854 times a million still fits into int64_t,
    // 9223372036855 times a million does not.
    const Case cases[] = {
        {" 1.5 ", 1500000},    {"2", 2000000},      {".25", 250000},       {"-0.0001", -100},
        {"abc", 0},            {"", 0},             {"-", 0},              {"1.1234567", 1123456},
        {"-3", -3000000},      {"+4", 4000000},     {"\xC2\xA0" "7\xE3\x80\x80", 7000000},
        {"99999999999999999999", 0},                {"9223372036854", 9223372036854000000},
        {"9223372036855", 0},  {"1.", 1000000},     {"0.000001", 1},
    };
    for (const Case & c : cases) {
        const text::Table t = text::Table::parse(std::string("k\tv\t") + c.column + "\n");
        ASSERT_EQ(t.rows.size(), 1u) << c.column;
        EXPECT_EQ(t.rows[0].weight, c.weight) << "weight column \"" << c.column << "\"";
    }
}

TEST(TableLookup, ExactFindsEveryRowOfAKeyInTextOrder) {
    const text::Table t = text::Table::parse("b\t1\na\t2\nc\t3\nb\t4\nab\t5\nb\t6\n\xC3\xA9\t7\n");
    auto values = [&](std::string_view key) {
        std::vector<std::string> out;
        for (const text::Row & r : t.exact(key)) {
            out.push_back(r.value);
        }
        return out;
    };
    EXPECT_EQ(values("b"), (std::vector<std::string>{"1", "4", "6"}));
    EXPECT_EQ(values("a"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(values("aa"), (std::vector<std::string>{}));  // sorts between a and ab
    EXPECT_EQ(values("bb"), (std::vector<std::string>{}));
    EXPECT_EQ(values("\xC3\xA9"), (std::vector<std::string>{"7"}));  // after ASCII: bytes compare unsigned
    EXPECT_EQ(values(""), (std::vector<std::string>{}));
    // Row numbers sorted by key: a is row 1, ab row 4, then b with rows 0, 3 and 5 in text order,
    // c and é.
    EXPECT_EQ(t.order, (std::vector<uint32_t>{1, 4, 0, 3, 5, 2, 6}));
}

TEST(TableLookup, PrefixMatchesComeShortestFirst) {
    const text::Table t = text::Table::parse("abc\tx\nab\ty\na\tz\nab\tw\n\xC3\xA9t\xC3\xA9\tsummer\n");
    auto matches = [&](std::u32string_view chars, size_t start) {
        std::vector<std::pair<size_t, std::string>> out;
        for (const text::PrefixMatch & m : t.prefix_matches(chars, start)) {
            out.push_back({m.end, m.row->value});
        }
        return out;
    };
    using M = std::vector<std::pair<size_t, std::string>>;
    EXPECT_EQ(matches(U"abd", 0), (M{{1, "z"}, {2, "y"}, {2, "w"}}));
    // Ends are positions in the whole text, not lengths: from start 1 the one-letter key ends at
    // 2. Starting at the very end is allowed and finds nothing.
    EXPECT_EQ(matches(U"xabc", 1), (M{{2, "z"}, {3, "y"}, {3, "w"}, {4, "x"}}));
    EXPECT_EQ(matches(U"ab", 2), M{});
    // The key takes five bytes in the table but ends at 3, since ends count code points.
    EXPECT_EQ(matches(U"\u00e9t\u00e9!", 0), (M{{3, "summer"}}));
    EXPECT_EQ(matches(U"b", 0), M{});

    // The first line is a row with an empty key. It matches with its end equal to the start, even
    // at 2, behind the last character, and as the shortest match it comes first.
    const text::Table with_empty = text::Table::parse("\t\nq\tQ\n");
    for (size_t start : {0, 1, 2}) {
        const auto m = with_empty.prefix_matches(U"qq", start);
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m[0].end, static_cast<size_t>(start));
        EXPECT_EQ(m[0].row->key, "");
    }
    EXPECT_TRUE(text::Table::parse("# only a comment\n").prefix_matches(U"a", 0).empty());
    // An empty table has no trie nodes, not even a root, so a lookup must cope with that before it
    // descends.
    EXPECT_TRUE(text::Table::parse("").trie.nodes.empty());
}

TEST(TableBuild, FromPairsAndTrieChildrenAreSorted) {
    // Pairs carry no weight, so it becomes 0. The keys are given out of order on purpose for the
    // checks below: under the root, c is added before a.
    const text::Table t = text::Table::from_pairs({{"ca", "1"}, {"cb", "2"}, {"c", "3"}, {"a", "4"}});
    EXPECT_EQ(t.rows[2].weight, 0);
    ASSERT_FALSE(t.trie.nodes.empty());
    for (const text::TrieNode & node : t.trie.nodes) {
        for (size_t i = 1; i < node.children.size(); ++i) {
            EXPECT_LT(node.children[i - 1].first, node.children[i].first);
        }
    }
    EXPECT_EQ(t.order, (std::vector<uint32_t>{3, 2, 0, 1}));
}

// Unlike Table::parse, csv_rows gives an empty line a row without fields, also ends a line at a
// lone carriage return, and takes # as plain text. Inside a field that a quote opens, tabs and
// line feeds are data and a doubled quote stands for one.
TEST(CsvRows, ReadsQuotedFieldsAndLineEnds) {
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(text::csv_rows("\"a\tb\"\"c\"\td\n"), (Rows{{"a\tb\"c", "d"}}));
    EXPECT_EQ(text::csv_rows("a\tb\r\nc\rd\n"), text::csv_rows("a\tb\nc\nd\n"));
    EXPECT_EQ(text::csv_rows("a\tb\nc\nd\n"), (Rows{{"a", "b"}, {"c"}, {"d"}}));
    EXPECT_EQ(text::csv_rows("a\n\nb"), (Rows{{"a"}, {}, {"b"}}));
    EXPECT_EQ(text::csv_rows("a\t\n"), (Rows{{"a", ""}}));
    EXPECT_EQ(text::csv_rows("x\"y\t#z\n"), (Rows{{"x\"y", "#z"}}));
    EXPECT_EQ(text::csv_rows("\"open\nline"), (Rows{{"open\nline"}}));
    EXPECT_EQ(text::csv_rows("\"\""), (Rows{{""}}));
    EXPECT_EQ(text::csv_rows(""), Rows{});
}

TEST(TextFunctions, StripCapitalizeEscape) {
    EXPECT_EQ(text::py_strip("\x1C \xE3\x80\x80 a b\xC2\x85\n"), "a b");
    EXPECT_EQ(text::py_strip("\xE2\x80\x8B" "a"), "\xE2\x80\x8B" "a");  // U+200B is no space
    // The first letter is upper-cased in full, so ß becomes SS and not Ss; the result can have
    // more characters than the input.
    EXPECT_EQ(text::py_capitalize("\xC3\x9F" "TRASSE"), "SStrasse");
    EXPECT_EQ(text::py_capitalize("hELLO wORLD"), "Hello world");
    EXPECT_EQ(text::py_capitalize("\xC3\xA9T\xC3\x89"), "\xC3\x89t\xC3\xA9");
    EXPECT_EQ(text::py_capitalize("\xEF\xAC\x80" "X"), "FFx");  // the ff ligature
    EXPECT_EQ(text::py_capitalize("a\xC4\xB0"), "Ai\xCC\x87");   // İ lowers to i + dot
    EXPECT_EQ(text::py_capitalize(""), "");
    // The empty piece between two hyphens is kept, so "--" comes out unchanged.
    EXPECT_EQ(text::py_capitalize_pieces("aNG-mGA--x", U'-'), "Ang-Mga--X");
    EXPECT_EQ(text::bracket_escape("[word]"), "\\[word\\]");
    EXPECT_EQ(text::bracket_escape("a\\b"), "a\\\\b");
    EXPECT_EQ(text::bracket_escape(""), "");
}

// Short texts over the reader's syntax characters: nothing reads out of bounds (the
// sanitizer build checks) and every row comes from a non-empty line.
TEST(TableParse, SurvivesArbitraryText) {
    // The draw is by byte, so C3, A9 and 80 also turn up alone and the texts include broken UTF-8.
    const std::string alphabet = "ab\t\\# .-1\n\r\xC3\xA9\x80\"";
    std::mt19937 rng(7);
    for (int round = 0; round < 20000; ++round) {
        std::string s(rng() % 12, ' ');
        for (char & ch : s) {
            ch = alphabet[rng() % alphabet.size()];
        }
        const text::Table t = text::Table::parse(s);
        // A text of n bytes has at most n line feeds and so at most n + 1 lines.
        EXPECT_LE(t.rows.size(), s.size() + 1);
        for (const text::Row & r : t.rows) {
            // The matches are thrown away; the call is there for its memory reads, on a key that
            // may not be valid UTF-8.
            t.prefix_matches(text::decode_utf8(r.key), 0);
            EXPECT_FALSE(t.exact(r.key).empty());
        }
        text::csv_rows(s);
    }
}
