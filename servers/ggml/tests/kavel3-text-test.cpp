/*
 * Checks UTF-8 decoding, encoding and the whitespace test against hand-worked tables and against
 * what Python computes for the same input. The decode tables give code points with byte ranges,
 * and one set of expected spans drives four decoding functions, so these must agree on where a
 * broken sequence ends. The Python comparisons pass data through files in a per-test directory: a
 * short script writes its result there and the test reads it back. They are skipped when no
 * interpreter is configured, which leaves the tables as the sole check.
 */
#include "kavel3-text.h"

#include "program-runner.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Takes ints because a braced list of signed char would reject values above 0x7F as narrowing. The
// result is built by appending, so zero bytes are kept as data.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) {
        s += (char)v;
    }
    return s;
}

// Joins four bytes into one unit, lowest first: AC 20 00 00 gives 0x20AC. One to three bytes left
// over at the end are dropped.
std::u32string utf32le(const std::string & raw) {
    std::u32string out;
    for (size_t i = 0; i + 4 <= raw.size(); i += 4) {
        // The uint8_t casts stop bytes from 0x80 up being sign-extended where char is signed. The
        // top byte is widened to uint32_t first, since shifting it by 24 as an int could overflow.
        out += (char32_t)((uint8_t)raw[i] | (uint8_t)raw[i + 1] << 8 | (uint8_t)raw[i + 2] << 16 |
                          (uint32_t)(uint8_t)raw[i + 3] << 24);
    }
    return out;
}

struct decode_case {
    const char * name;
    std::string text;
    // Expected code points with half-open byte ranges; in a row they cover the text without gaps.
    std::vector<utf8_span> spans;
};

TEST(Utf8Decode, ReplacesEachMaximalIllFormedSubpart) {
    const uint32_t R = 0xFFFD;
    // A prefix that could still have become a valid character yields one U+FFFD for all its bytes:
    // F0 9F 98 before 0x41 covers 0 to 3, and the 0x41 is then read normally. A byte that cannot
    // continue the sequence starts afresh, so ED A0 80 gives three replacements, because after ED
    // the second byte may be at most 9F.
    const std::vector<decode_case> cases = {
        {"euro sign", bytes({0xE2, 0x82, 0xAC}), {{0x20AC, 0, 3}}},
        {"cut three-byte form", bytes({0xE2, 0x82}), {{R, 0, 2}}},
        {"overlong slash", bytes({0xC0, 0xAF}), {{R, 0, 1}, {R, 1, 2}}},
        {"overlong three-byte", bytes({0xE0, 0x80, 0x80}), {{R, 0, 1}, {R, 1, 2}, {R, 2, 3}}},
        {"surrogate", bytes({0xED, 0xA0, 0x80}), {{R, 0, 1}, {R, 1, 2}, {R, 2, 3}}},
        {"above U+10FFFF", bytes({0xF4, 0x90, 0x80, 0x80}), {{R, 0, 1}, {R, 1, 2}, {R, 2, 3}, {R, 3, 4}}},
        {"cut four-byte form", bytes({0xF0, 0x9F, 0x98, 0x41}), {{R, 0, 3}, {0x41, 3, 4}}},
        {"largest scalar", bytes({0xF4, 0x8F, 0xBF, 0xBF}), {{0x10FFFF, 0, 4}}},
        {"last before surrogates", bytes({0xED, 0x9F, 0xBF}), {{0xD7FF, 0, 3}}},
        {"lone continuation and F5", bytes({0x80, 0xF5, 0x41}), {{R, 0, 1}, {R, 1, 2}, {0x41, 2, 3}}},
        // The Unicode standard's own example of maximal subparts.
        {"standard's example",
         bytes({0x61, 0xF1, 0x80, 0x80, 0xE1, 0x80, 0xC2, 0x62, 0x80, 0x63, 0x80, 0xBF, 0x64}),
         {{0x61, 0, 1},
          {R, 1, 4},
          {R, 4, 6},
          {R, 6, 7},
          {0x62, 7, 8},
          {R, 8, 9},
          {0x63, 9, 10},
          {R, 10, 11},
          {R, 11, 12},
          {0x64, 12, 13}}},
    };
    for (const decode_case & c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<utf8_span> spans = utf8_spans(c.text, 0, c.text.size());
        // Fatal on purpose of the loop below, which indexes c.spans with positions taken from
        // spans.
        ASSERT_EQ(spans.size(), c.spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].cp, c.spans[i].cp) << "span " << i;
            EXPECT_EQ(spans[i].begin, c.spans[i].begin) << "span " << i;
            EXPECT_EQ(spans[i].end, c.spans[i].end) << "span " << i;
        }

        // The whole-string conversion and the count must follow the same replacement rule as the
        // spans.
        std::u32string expected;
        for (const utf8_span & s : c.spans) {
            expected += (char32_t)s.cp;
        }
        EXPECT_EQ(utf8_to_u32(c.text), expected);
        EXPECT_EQ(utf8_length(c.text), c.spans.size());

        // pos carries over between calls: utf8_next moves it to the end of the unit just read,
        // also after an ill-formed one.
        uint64_t pos = 0;
        for (const utf8_span & s : c.spans) {
            EXPECT_EQ((uint32_t)utf8_next(c.text, pos), s.cp);
            EXPECT_EQ(pos, s.end);
        }
    }
}

TEST(Utf8Decode, SpansStopAtTheRangeEnd) {
    const std::string euro = bytes({0xE2, 0x82, 0xAC});

    // The third byte exists in the string but lies outside the range, so the decoder must treat
    // the sequence as cut at 2 and not read on.
    const std::vector<utf8_span> cut = utf8_spans(euro, 0, 2);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].cp, 0xFFFDu);
    EXPECT_EQ(cut[0].begin, 0u);
    EXPECT_EQ(cut[0].end, 2u);

    // An empty range gives no spans, even when it begins at the string's size.
    EXPECT_TRUE(utf8_spans(euro, 0, 0).empty());
    EXPECT_TRUE(utf8_spans(euro, 3, 3).empty());

    // Starting inside the sequence leaves two lone continuation bytes.
    const std::vector<utf8_span> inner = utf8_spans(euro, 1, 3);
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(inner[0].begin, 1u);
    EXPECT_EQ(inner[1].end, 3u);
    EXPECT_EQ(inner[1].cp, 0xFFFDu);

    EXPECT_EQ(utf8_length(""), 0u);
}

// Python's decoder replaces maximal ill-formed subparts too: random bytes
// biased towards lead and continuation bytes must decode the same way.
TEST(Utf8Decode, MatchesPythonOnRandomBytes) {
    if (!*fixture::numpy_python()) {
        GTEST_SKIP() << "no python interpreter";
    }
    const std::string dir = fixture::test_dir();
    // The fixed seed repeats the same bytes on each run of a build.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 15);
    std::uniform_int_distribution<int> any(0, 255);
    std::string text;
    const int interesting[] = {0x41, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                               0xC1, 0xC2, 0xDF, 0xE0, 0xED, 0xF0, 0xF4, 0xF5};
    for (int i = 0; i < 200000; ++i) {
        // Values 0 to 11 of 16 choose the table, so about three quarters of the bytes sit at the
        // edges of UTF-8 ranges and the rest are uniform.
        text += (char)(pick(rng) < 12 ? interesting[pick(rng)] : any(rng));
    }
    // The temporary stream is closed at the end of this statement, so the data is on disk before
    // Python opens the file.
    std::ofstream(dir + "/in.bin", std::ios::binary) << text;
    ASSERT_TRUE(fixture::run_python(dir,
                           "import sys\n"
                           "d = sys.argv[1]\n"
                           "s = open(d + '/in.bin', 'rb').read().decode('utf-8', 'replace')\n"
                           "open(d + '/out.bin', 'wb').write(s.encode('utf-32-le'))\n"));
    // Python's utf-32-le codec writes no byte order mark, so the first four bytes are already the
    // first character.
    const std::u32string expected = utf32le(fixture::read_file(dir + "/out.bin"));
    EXPECT_EQ(utf8_to_u32(text), expected);
    EXPECT_EQ(utf8_length(text), expected.size());
}

TEST(Utf8Encode, EncodedLengthFollowsTheRanges) {
    // Both sides of each length boundary. Surrogates and values above 0x10FFFF count as three
    // bytes, the size of the U+FFFD that is written in their place.
    const struct {
        uint32_t cp;
        int length;
    } cases[] = {
        {0x00, 1},    {0x7F, 1},     {0x80, 2},   {0x7FF, 2},  {0x800, 3},    {0xFFFF, 3},
        {0x10000, 4}, {0x10FFFF, 4}, {0xD800, 3}, {0xDFFF, 3}, {0x110000, 3}, {0xFFFFFFFF, 3},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(utf8_encoded_length(c.cp), c.length) << std::hex << c.cp;
    }
}

TEST(Utf8Encode, InvalidCodePointsBecomeReplacementCharacter) {
    // The leading "x" shows that the bytes are appended and earlier content stays.
    for (uint32_t cp : {0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu}) {
        std::string out = "x";
        utf8_append(out, cp);
        EXPECT_EQ(out, "x" + bytes({0xEF, 0xBF, 0xBD})) << std::hex << cp;
    }
    EXPECT_EQ(utf8_from_u32(U""), "");
    // One character of each encoded length, 1 + 2 + 3 + 4 = 10 bytes.
    EXPECT_EQ(utf8_from_u32(U"a\u00E9\u20AC\U0001F600"),
              bytes({0x61, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}));
}

// Every scalar value, encoded by Python and by us, then decoded back.
TEST(Utf8Encode, EveryScalarValueMatchesPythonAndRoundTrips) {
    if (!*fixture::numpy_python()) {
        GTEST_SKIP() << "no python interpreter";
    }
    const std::string dir = fixture::test_dir();
    ASSERT_TRUE(fixture::run_python(dir,
                           "import sys\n"
                           "s = ''.join(chr(c) for c in range(0x110000) if not 0xD800 <= c <= 0xDFFF)\n"
                           "open(sys.argv[1] + '/out.bin', 'wb').write(s.encode('utf-8'))\n"));
    // Ascending with the surrogate gap left out, exactly as the script builds its string, so the
    // two encodings can be compared byte for byte.
    std::u32string scalars;
    for (uint32_t cp = 0; cp < 0x110000; ++cp) {
        if (cp < 0xD800 || cp > 0xDFFF) {
            scalars += (char32_t)cp;
        }
    }
    const std::string encoded = utf8_from_u32(scalars);
    // Compared inside EXPECT_TRUE, so a mismatch does not print strings of over four megabytes.
    EXPECT_TRUE(encoded == fixture::read_file(dir + "/out.bin"));
    EXPECT_TRUE(utf8_to_u32(encoded) == scalars);
}

TEST(PySpace, HoldsExactlyTheListedCodePoints) {
    const uint32_t listed[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x1C,   0x1D,   0x1E,   0x1F,   0x20,
                               0x85,   0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
                               0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    // A flag for each code point makes an extra space character fail as well as a missing one.
    std::vector<bool> expected(0x110000, false);
    for (uint32_t cp : listed) {
        expected[cp] = true;
    }
    for (uint32_t cp = 0; cp < 0x110000; ++cp) {
        ASSERT_EQ(is_py_space(cp), expected[cp]) << std::hex << cp;
    }
    EXPECT_FALSE(is_py_space(0x200B));
    EXPECT_FALSE(is_py_space(0x180E));
    EXPECT_FALSE(is_py_space(0xFEFF));
}

TEST(PySpace, MatchesPythonIsspace) {
    if (!*fixture::numpy_python()) {
        GTEST_SKIP() << "no python interpreter";
    }
    const std::string dir = fixture::test_dir();
    ASSERT_TRUE(fixture::run_python(dir,
                           "import sys\n"
                           "cps = [c for c in range(0x110000) if chr(c).isspace()]\n"
                           "open(sys.argv[1] + '/out.txt', 'w').write(' '.join(map(str, cps)))\n"));
    std::istringstream in(fixture::read_file(dir + "/out.txt"));
    std::vector<uint32_t> python;
    // Reads decimal numbers until extraction fails at the end of the text.
    for (uint32_t cp; in >> cp;) {
        python.push_back(cp);
    }
    // Collected in ascending order like the script's list, so the vectors compare directly.
    std::vector<uint32_t> ours;
    for (uint32_t cp = 0; cp < 0x110000; ++cp) {
        if (is_py_space(cp)) {
            ours.push_back(cp);
        }
    }
    EXPECT_EQ(ours, python);
}

}  // namespace
