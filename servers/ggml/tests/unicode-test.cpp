/*
 * Checks the generated Unicode tables and the lookups, case folding and NFC normalization behind
 * them, in two ways. Literal rows pin table sizes and chosen edge cases and need nothing from the
 * system, while sweeps over the code space compare the same functions with the Unicode data files
 * installed on the machine, and skip when those are absent. The helpers parse such files into
 * trimmed fields and code point strings, and turn strings back into hex for messages. The tests
 * share no mutable state, so they can run in any order. Each sweep stops after about ten failures,
 * so one bad table doesn't flood the log.
 */
#include "unicode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Keeps its trailing slash because the tests append the file name directly.
const char * UCD = "/usr/share/unicode/";

// Both ends of a row are inclusive, hence the + 1: a row 0x30..0x39 adds 10. Overlapping rows
// would be counted twice, so the total equals the number of distinct code points only for tables
// that also pass expect_sorted_disjoint.
template <typename Row> uint64_t code_points(const Row * rows, size_t n) {
    uint64_t total = 0;
    for (size_t i = 0; i < n; ++i) {
        total += rows[i].last - rows[i].first + 1;
    }
    return total;
}

// Binary search needs sorted, disjoint ranges; plain sets should also be merged
// (no two touching ranges), tables with a value per range need not be.
template <typename Row> void expect_sorted_disjoint(const char * name, const Row * rows, size_t n, bool merged) {
    for (size_t i = 0; i < n; ++i) {
        EXPECT_LE(rows[i].first, rows[i].last) << name << " row " << i;
        if (i > 0) {
            // With merged set, 0x41..0x5A followed by a row starting at 0x5B fails, since 0x5A + 1
            // is not below 0x5B; without it the same pair passes. An overlap fails either way.
            EXPECT_LT(rows[i - 1].last + (merged ? 1 : 0), rows[i].first) << name << " row " << i;
        }
    }
}

// Data lines of a UCD file split at ';' with comments removed and fields trimmed.
std::vector<std::vector<std::string>> ucd_lines(const std::string & path) {
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        // Empty fields in the middle are kept, so callers can index by column number. An empty
        // field after the last ';' is not produced by getline, so a row can be shorter than the
        // file format suggests.
        while (std::getline(ss, field, ';')) {
            size_t a = field.find_first_not_of(' ');
            size_t b = field.find_last_not_of(' ');
            // A field of spaces only must be caught here, as substr with a start of npos throws.
            fields.push_back(a == std::string::npos ? "" : field.substr(a, b - a + 1));
        }
        lines.push_back(fields);
    }
    return lines;
}

// Reads code points in hex separated by white space, as the data files write sequences: "0073
// 0073" becomes "ss". Blank text gives an empty string, and an item that doesn't start as a hex
// number makes stoul throw.
std::u32string hex_cps(const std::string & text) {
    std::u32string out;
    std::stringstream ss(text);
    std::string item;
    while (ss >> item) {
        out.push_back((char32_t) std::stoul(item, nullptr, 16));
    }
    return out;
}

// Strings are compared in this form so that a failure prints code points, such as "0065 0301"
// against "00E9", which may look identical on screen.
std::string show(const std::u32string & s) {
    std::string out;
    char buf[16];
    for (char32_t c : s) {
        std::snprintf(buf, sizeof buf, "%s%04X", out.empty() ? "" : " ", (unsigned) c);
        out += buf;
    }
    return out;
}

bool have_file(const std::string & path) {
    return std::ifstream(path).good();
}

}  // namespace

TEST(UnicodeTables, HaveTheStatedSizes) {
    struct ranges_case {
        const char *          name;
        const unicode_range * rows;
        size_t                n, rows_expected;
        uint64_t              cps_expected;  // 0: not stated
    };
    const ranges_case cases[] = {
        { "N", KAVEL3_UNI_N, KAVEL3_UNI_N_COUNT, 137, 1831 },
        { "L", KAVEL3_UNI_L, KAVEL3_UNI_L_COUNT, 659, 136104 },
        { "M", KAVEL3_UNI_M, KAVEL3_UNI_M_COUNT, 310, 0 },
        { "WHITE_SPACE", KAVEL3_UNI_WHITE_SPACE, KAVEL3_UNI_WHITE_SPACE_COUNT, 10, 25 },
        { "SPACE", KAVEL3_UNI_SPACE, KAVEL3_UNI_SPACE_COUNT, 10, 29 },
    };
    for (const auto & c : cases) {
        EXPECT_EQ(c.n, c.rows_expected) << c.name;
        // A zero skips only the sum; the row count and the ordering are still checked for that
        // table.
        if (c.cps_expected) {
            EXPECT_EQ(code_points(c.rows, c.n), c.cps_expected) << c.name;
        }
        expect_sorted_disjoint(c.name, c.rows, c.n, true);
    }
    // These counts are tied to one Unicode version, so tables regenerated from another one need
    // new numbers here and in the cases above.
    EXPECT_EQ(KAVEL3_UNI_CASEFOLD_COUNT, 1530u);
    EXPECT_EQ(KAVEL3_UNI_DECOMP_COUNT, 2061u);
    EXPECT_EQ(KAVEL3_UNI_COMPOSE_COUNT, 941u);
    EXPECT_EQ(KAVEL3_UNI_CCC_COUNT, 388u);
    EXPECT_EQ(KAVEL3_UNI_CJK_CLASS_COUNT, 30u);
    expect_sorted_disjoint("CJK_CLASS", KAVEL3_UNI_CJK_CLASS, KAVEL3_UNI_CJK_CLASS_COUNT, false);
    expect_sorted_disjoint("CCC", KAVEL3_UNI_CCC, KAVEL3_UNI_CCC_COUNT, false);
    for (size_t i = 1; i < KAVEL3_UNI_CASEFOLD_COUNT; ++i) {
        // Strictly less, so a duplicate key fails as well as a wrong order.
        EXPECT_LT(KAVEL3_UNI_CASEFOLD[i - 1].cp, KAVEL3_UNI_CASEFOLD[i].cp) << "CASEFOLD row " << i;
    }
    for (size_t i = 1; i < KAVEL3_UNI_DECOMP_COUNT; ++i) {
        EXPECT_LT(KAVEL3_UNI_DECOMP[i - 1].cp, KAVEL3_UNI_DECOMP[i].cp) << "DECOMP row " << i;
    }
    for (size_t i = 1; i < KAVEL3_UNI_COMPOSE_COUNT; ++i) {
        const auto & a = KAVEL3_UNI_COMPOSE[i - 1];
        const auto & b = KAVEL3_UNI_COMPOSE[i];
        // The key is the pair, ordered by first and then by second; the same first may repeat with
        // a growing second.
        EXPECT_TRUE(a.first < b.first || (a.first == b.first && a.second < b.second)) << "COMPOSE row " << i;
    }
}

TEST(UnicodeTables, SpaceSetsAreWhiteSpaceAndPythonIsspace) {
    // Python's str.isspace set, listed code point by code point.
    const std::set<char32_t> py = { 0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x1C,   0x1D,   0x1E,   0x1F,   0x20,
                                    0x85,   0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
                                    0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000 };
    // The bound covers the whole BMP and the first 0x1000 code points after it, well past the
    // highest member, 0x3000.
    for (char32_t c = 0; c < 0x11000; ++c) {
        bool in_py = py.count(c) != 0;
        EXPECT_EQ(unicode_is_py_space(c), in_py) << std::hex << c;
        // The four separators 0x1C to 0x1F count as space for Python but lack the White_Space
        // property, which is why the two tables hold 29 and 25 code points.
        EXPECT_EQ(unicode_is_white_space(c), in_py && !(c >= 0x1C && c <= 0x1F)) << std::hex << c;
    }
}

TEST(UnicodeProperties, ClassifySampleCodePoints) {
    struct cp_case {
        char32_t c;
        bool     letter, number, mark;
        int      ccc;
        // As the rows show, 1 is hiragana, 2 katakana, 3 Hangul, 4 Han and 0 none of these. The
        // last row lies just past the code space and must give false and 0 throughout.
        int      cjk;
    };
    const cp_case cases[] = {
        { U'A', true, false, false, 0, 0 },
        { U'5', false, true, false, 0, 0 },
        { 0x0660, false, true, false, 0, 0 },    // Arabic-Indic digit zero (Nd)
        { 0x2160, false, true, false, 0, 0 },    // Roman numeral one (Nl)
        { 0x00BD, false, true, false, 0, 0 },    // vulgar fraction one half (No)
        { 0x0301, false, false, true, 230, 0 },  // combining acute
        { 0x0316, false, false, true, 220, 0 },  // combining grave below
        { 0x0903, false, false, true, 0, 0 },    // Devanagari visarga (Mc)
        { 0x02B0, true, false, false, 0, 0 },    // modifier letter small h (Lm)
        { 0x1E030, true, false, false, 0, 0 },   // Cyrillic modifier letter, new in 15.0
        { 0x31350, true, false, false, 0, 4 },   // CJK extension H, new in 15.0
        { 0x2EBF0, false, false, false, 0, 0 },  // CJK extension I, only from 15.1
        { 0x3041, true, false, false, 0, 1 },
        { 0x309D, true, false, false, 0, 1 },    // hiragana iteration mark
        { 0x30FB, false, false, false, 0, 0 },   // katakana middle dot (punctuation)
        { 0x30FC, true, false, false, 0, 2 },    // prolonged sound mark
        { 0x1B132, true, false, false, 0, 1 },   // hiragana small ko, new in 15.0
        { 0xAC00, true, false, false, 0, 3 },
        { 0xD7A3, true, false, false, 0, 3 },
        { 0x4E00, true, false, false, 0, 4 },
        { 0x3005, true, false, false, 0, 4 },
        { 0x3007, false, true, false, 0, 0 },    // ideographic number zero (Nl)
        { 0xE000, false, false, false, 0, 0 },
        { 0xFFFD, false, false, false, 0, 0 },
        { 0x1F600, false, false, false, 0, 0 },
        { 0x110000, false, false, false, 0, 0 },
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << (unsigned) c.c);
        EXPECT_EQ(unicode_is_letter(c.c), c.letter);
        EXPECT_EQ(unicode_is_number(c.c), c.number);
        EXPECT_EQ(unicode_is_mark(c.c), c.mark);
        EXPECT_EQ(unicode_ccc(c.c), c.ccc);
        EXPECT_EQ(unicode_cjk_class(c.c), c.cjk);
    }
}

// Every code point against UnicodeData.txt, parsed here independently of the generator.
TEST(UnicodeProperties, MatchUnicodeDataForEveryCodePoint) {
    const std::string path = std::string(UCD) + "UnicodeData.txt";
    if (!have_file(path)) {
        GTEST_SKIP() << path << " not installed";
    }
    // The file leaves out unassigned code points, so they start as "Cn" with class 0 and must come
    // out as neither letter, number nor mark. The installed file has to match the Unicode version
    // of the tables, or the differences show up as mismatches.
    std::vector<std::string> category(0x110000, "Cn");
    std::vector<int>         ccc(0x110000, 0);
    uint32_t                 block_first = 0;
    for (const auto & f : ucd_lines(path)) {
        uint32_t cp = std::stoul(f[0], nullptr, 16);
        uint32_t first = cp;
        // Large blocks are given as two lines, First and Last. The first only records its start;
        // the second then fills everything from there to its own code point. An ordinary line
        // fills just itself, as first equals cp.
        if (f[1].find(", First>") != std::string::npos) {
            block_first = cp;
            continue;
        }
        if (f[1].find(", Last>") != std::string::npos) {
            first = block_first;
        }
        for (uint32_t c = first; c <= cp; ++c) {
            category[c] = f[2];
            ccc[c]      = std::stoi(f[3]);
        }
    }
    int mismatches = 0;
    for (char32_t c = 0; c < 0x110000 && mismatches < 10; ++c) {
        char g = category[c][0];
        // Only the major class, the first letter of the category, matters here. The CJK check goes
        // one way: a code point with a class must be a letter, but this file can't tell which
        // class is right.
        bool ok = unicode_is_letter(c) == (g == 'L') && unicode_is_number(c) == (g == 'N') &&
                  unicode_is_mark(c) == (g == 'M') && unicode_ccc(c) == ccc[c] &&
                  (unicode_cjk_class(c) == 0 || g == 'L');
        if (!ok) {
            ++mismatches;
            ADD_FAILURE() << "U+" << std::hex << (unsigned) c << " category " << category[c] << " ccc " << std::dec
                          << ccc[c];
        }
    }
}

TEST(UnicodeCaseFold, FoldsFully) {
    struct fold_case {
        std::u32string in, out;
    };
    // Folding looks at each code point without its context, so both sigmas of the second row
    // become the plain form, even the one at the end of the word.
    const fold_case cases[] = {
        { U"ß", U"ss" },
        { U"ΣΑΣ", U"σασ" },
        { U"ς", U"σ" },          // final sigma folds like sigma
        { U"STRASSE", U"strasse" },
        { U"Straße", U"strasse" },
        { U"\u1E9E", U"ss" },      // capital sharp s
        { U"\u0130", U"i\u0307" }, // dotted capital I: full fold, not the Turkic one
        { U"\uFB03", U"ffi" },     // one code point to three
        { U"ǅ", U"ǆ" },            // title case
        { U"\U00010400", U"\U00010428" },  // Deseret, outside the BMP
        { U"123 ½ ☃", U"123 ½ ☃" },
        { U"", U"" },
    };
    for (const auto & c : cases) {
        EXPECT_EQ(show(unicode_case_fold(c.in)), show(c.out)) << show(c.in);
    }
}

TEST(UnicodeCaseFold, MatchesCaseFoldingFileForEveryCodePoint) {
    const std::string path = std::string(UCD) + "CaseFolding.txt";
    if (!have_file(path)) {
        GTEST_SKIP() << path << " not installed";
    }
    std::map<char32_t, std::u32string> folds;
    for (const auto & f : ucd_lines(path)) {
        // C and F together make up the full folding. The S lines are shorter alternatives and the
        // T lines are Turkic: taking S too would overwrite U+1E9E, "ss" under F, with a single
        // sharp s.
        if (f[1] == "C" || f[1] == "F") {
            folds[(char32_t) std::stoul(f[0], nullptr, 16)] = hex_cps(f[2]);
        }
    }
    // Also guards the sweep below: with too few entries parsed, it would expect code points to
    // fold to themselves.
    EXPECT_EQ(folds.size(), 1530u);
    int mismatches = 0;
    for (char32_t c = 0; c < 0x110000 && mismatches < 10; ++c) {
        auto           it       = folds.find(c);
        // A code point with no entry folds to itself.
        std::u32string expected = it == folds.end() ? std::u32string(1, c) : it->second;
        // Three is the longest full folding, as for U+FB03; the return value says how many places
        // were filled.
        char32_t       out[3];
        int            n = unicode_case_fold(c, out);
        if (std::u32string(out, n) != expected) {
            ++mismatches;
            ADD_FAILURE() << "U+" << std::hex << (unsigned) c;
        }
    }
}

TEST(UnicodeNfc, ComposesDecomposesAndReorders) {
    struct nfc_case {
        const char *   what;
        std::u32string in, out;
    };
    // In the reordering row, U+0302 has class 230 and U+0323 has 220, so they swap; then a with
    // U+0323 gives U+1EA1, and that with U+0302 gives U+1EAD. For Hangul, U+AC00 takes the
    // trailing jamo U+11A8 as offset 1 and becomes U+AC01, which already has a trailing part and
    // takes no other.
    const nfc_case cases[] = {
        { "base and acute compose", U"e\u0301", U"\u00E9" },
        { "composed stays", U"\u00E9", U"\u00E9" },
        { "marks without a starter are reordered", U"\u0301\u0316", U"\u0316\u0301" },
        { "reordering lets the lower class compose first", U"a\u0302\u0323", U"\u1EAD" },
        { "same class blocks the second mark", U"a\u0301\u0301", U"\u00E1\u0301" },
        { "a starter between blocks composition", U"ab\u0301", U"ab\u0301" },
        { "jamo L V T compose", U"\u1100\u1161\u11A8", U"\uAC01" },
        { "jamo L V compose", U"\u1100\u1161", U"\uAC00" },
        { "syllable LV with trailing jamo", U"\uAC00\u11A8", U"\uAC01" },
        { "syllable LVT takes no second trailing jamo", U"\uAC01\u11A8", U"\uAC01\u11A8" },
        { "Hangul syllable stays", U"\uD7A3", U"\uD7A3" },
        { "singleton angstrom sign", U"\u212B", U"\u00C5" },
        { "singleton ohm sign", U"\u2126", U"\u03A9" },
        { "singleton Kelvin sign", U"\u212A", U"K" },
        { "excluded composite stays decomposed", U"\u0958", U"\u0915\u093C" },
        { "non-starter decomposition", U"\u0344", U"\u0308\u0301" },
        { "multi-level decomposition recomposes", U"\u1E69", U"\u1E69" },
        { "compatibility forms are kept", U"\uFB01\u2460", U"\uFB01\u2460" },
        { "supplementary composite", U"\U000110A5\U000110BA", U"\U000110AB" },
        { "empty", U"", U"" },
    };
    for (const auto & c : cases) {
        EXPECT_EQ(show(nfc(c.in)), show(c.out)) << c.what;
    }
}

TEST(UnicodeNfc, DecomposesFully) {
    struct decomp_case {
        char32_t       c;
        std::u32string out;
    };
    const decomp_case cases[] = {
        { 0xAC00, U"\u1100\u1161" },
        { 0xAC01, U"\u1100\u1161\u11A8" },
        { 0x1E69, U"s\u0323\u0307" },  // two levels
        { 0x212B, U"A\u030A" },        // singleton, then a pair
        { 0xFB01, U"\uFB01" },         // compatibility only
        { U'x', U"x" },
    };
    for (const auto & c : cases) {
        // The output starts non-empty to prove that decompose appends and leaves earlier content
        // alone.
        std::u32string out = U"<";
        decompose(c.c, out);
        EXPECT_EQ(show(out), show(U"<" + c.out)) << std::hex << (unsigned) c.c;
    }
}

// The conformance file of the standard: NFC(c1) = NFC(c2) = NFC(c3) = c2 and
// NFC(c4) = NFC(c5) = c4 for every line; code points not in part 1 are unchanged.
TEST(UnicodeNfc, PassesNormalizationTest) {
    const std::string path = std::string(UCD) + "NormalizationTest.txt.bz2";
    if (!have_file(path) || !have_file("/usr/bin/bzcat")) {
        GTEST_SKIP() << path << " or bzcat not installed";
    }
    FILE * pipe = popen(("/usr/bin/bzcat " + path).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char        buf[65536];
    size_t      n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) {
        text.append(buf, n);
    }
    // The pipe was read to its end first, so bzcat can finish normally. A non-zero status means
    // the text may be incomplete, and the test ends here instead of judging partial data.
    ASSERT_EQ(pclose(pipe), 0);

    std::stringstream  in(text);
    std::string        line, part;
    std::set<char32_t> part1;
    int                lines = 0, failures = 0;
    while (std::getline(in, line) && failures < 10) {
        if (line.rfind("@Part", 0) == 0) {
            // Cuts the heading at the first space, leaving "@Part1" without its trailing comment.
            part = line.substr(0, line.find(' '));
            continue;
        }
        line = line.substr(0, line.find('#'));
        std::vector<std::u32string> col;
        std::stringstream           ls(line);
        std::string                 field;
        while (std::getline(ls, field, ';') && col.size() < 5) {
            col.push_back(hex_cps(field));
        }
        // Drops blank and comment lines, which yield fewer than five columns.
        if (col.size() < 5) {
            continue;
        }
        ++lines;
        if (part == "@Part1") {
            // Lines of part 1 have a single code point in the first column, so its first element
            // identifies the line.
            part1.insert(col[0][0]);
        }
        // Columns count from zero here: c2 is col[1] and c4 is col[3].
        const std::u32string expected[5] = { col[1], col[1], col[1], col[3], col[3] };
        for (int i = 0; i < 5; ++i) {
            std::u32string got = nfc(col[i]);
            if (got != expected[i]) {
                ++failures;
                ADD_FAILURE() << "NFC(" << show(col[i]) << ") = " << show(got) << ", expected " << show(expected[i]);
                // One failure per line is enough, so that a single bad line doesn't use up the
                // limit of ten.
                break;
            }
        }
    }
    // The lower bounds keep the test from passing when little or nothing was parsed.
    EXPECT_GT(lines, 18000);
    EXPECT_GT(part1.size(), 10000u);
    for (char32_t c = 0; c < 0x110000 && failures < 10; ++c) {
        // Surrogates are not characters and are left out; part 1 code points were already checked
        // by their own lines.
        if ((c >= 0xD800 && c <= 0xDFFF) || part1.count(c)) {
            continue;
        }
        std::u32string one(1, c);
        if (nfc(one) != one) {
            ++failures;
            ADD_FAILURE() << "NFC changed U+" << std::hex << (unsigned) c;
        }
    }
}
