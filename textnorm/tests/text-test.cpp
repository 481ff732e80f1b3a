// Unicode character tables and UTF-8 helpers.

#include "embedded.h"
#include "text.h"

#include <gtest/gtest.h>

namespace text = talvex_textnorm::text;

namespace {

// Number of ranges and of code points of a range list, by a plain loop.
std::pair<size_t, uint64_t> size_of(const text::Ranges & ranges) {
    // Both ends of a range belong to it, hence the added one: 0x41 to 0x5A counts 26 code points.
    uint64_t points = 0;
    for (const text::Range & r : ranges) {
        points += r.high - r.low + 1;
    }
    return {ranges.size(), points};
}

// Passes only for ranges in ascending order with at least one code point free between neighbours,
// so 1-3 followed by 4-6 fails because 3 + 1 is not below 4. An empty list passes.
void expect_sorted_disjoint(const text::Ranges & ranges) {
    for (size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_LE(ranges[i].low, ranges[i].high) << i;
        if (i > 0) {
            EXPECT_LT(ranges[i - 1].high + 1, ranges[i].low) << "ranges " << i - 1 << " and " << i << " touch";
        }
    }
}

}  // namespace

TEST(UnicodeTables, HoldTheUnicode15Sets) {
    EXPECT_EQ(size_of(text::PUNCT_RANGES.ranges()), (std::pair<size_t, uint64_t>{191, 842}));
    EXPECT_EQ(size_of(text::ND_RANGES.ranges()), (std::pair<size_t, uint64_t>{64, 680}));
    // The point totals above add up range sizes, so an overlap would be counted twice. With the
    // ranges proved disjoint, the totals are numbers of distinct characters.
    expect_sorted_disjoint(text::PUNCT_RANGES.ranges());
    expect_sorted_disjoint(text::ND_RANGES.ranges());
    // The vectors are compared element by element, so the table must yield these 29 values in
    // ascending order. U+200B is not among them.
    const std::vector<uint32_t> py_space = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x1C,   0x1D,   0x1E,
                                            0x1F,   0x20,   0x85,   0xA0,   0x1680, 0x2000, 0x2001, 0x2002,
                                            0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A,
                                            0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    EXPECT_EQ(text::PY_SPACE.values(), py_space);
}

TEST(UnicodeTables, ClassifyCharacters) {
    struct Case {
        char32_t c;
        bool     punct, digit, py_space, lattice_space;
    };
    // Symbols such as $, + and ~ are not punctuation here, while the underscore is. Digits include
    // fullwidth, Devanagari and mathematical ones, but not superscript two (0x00B2). Lattice space
    // is narrower than py_space: of these cases only tab, line feed, carriage return, space and
    // U+00A0 have both.
    const Case cases[] = {
        {U'[', true, false, false, false},     {U']', true, false, false, false},
        {U'$', false, false, false, false},    {U'+', false, false, false, false},
        {U'<', false, false, false, false},    {U'=', false, false, false, false},
        {U'>', false, false, false, false},    {U'^', false, false, false, false},
        {U'`', false, false, false, false},    {U'|', false, false, false, false},
        {U'~', false, false, false, false},    {U'_', true, false, false, false},
        {U'5', false, true, false, false},     {0xFF10, false, true, false, false},
        {0x1D7CE, false, true, false, false},  {0x00B2, false, false, false, false},
        {0x0966, false, true, false, false},   {0x001C, false, false, true, false},
        {0x0085, false, false, true, false},   {0x200B, false, false, false, false},
        {0x000B, false, false, true, false},   {0x000C, false, false, true, false},
        {0x2003, false, false, true, false},   {U'\t', false, false, true, true},
        {U'\n', false, false, true, true},     {U'\r', false, false, true, true},
        {U' ', false, false, true, true},      {0x00A0, false, false, true, true},
        {0x3000, false, false, true, false},   {0x10FFFF, false, false, false, false},
        {0x00BF, true, false, false, false},   {0x3002, true, false, false, false},
    };
    for (const Case & c : cases) {
        // A failure names the character by its decimal code point, so 0x3002 shows up as 12290.
        SCOPED_TRACE(std::to_string(static_cast<uint32_t>(c.c)));
        EXPECT_EQ(text::is_punct(c.c), c.punct);
        EXPECT_EQ(text::is_digit(c.c), c.digit);
        EXPECT_EQ(text::is_py_space(c.c), c.py_space);
        EXPECT_EQ(text::is_lattice_space(c.c), c.lattice_space);
    }
}

TEST(UnicodeTables, LatticeSpaceTextOperations) {
    EXPECT_EQ(text::trim_lattice_space("\t a b\xC2\xA0\n"), "a b");
    // The literals are split because a hex escape takes every hex digit after it, and the letter a
    // would be read as part of \x0B. Vertical tab and form feed are not lattice spaces, so they
    // stay.
    EXPECT_EQ(text::trim_lattice_space("\x0B" "a\x0C"), "\x0B" "a\x0C");
    EXPECT_EQ(text::trim_lattice_space(" \r "), "");
    EXPECT_TRUE(text::has_lattice_space("a\xC2\xA0" "b"));
    // These bytes are U+2003, which is_py_space accepts but the lattice set does not.
    EXPECT_FALSE(text::has_lattice_space("a\xE2\x80\x83" "b"));
    EXPECT_EQ(text::last_lattice_piece("one two\tthree"), "three");
    EXPECT_EQ(text::last_lattice_piece("whole"), "whole");
    // A trailing space leaves an empty last piece, not the word before it.
    EXPECT_EQ(text::last_lattice_piece("ends with "), "");
    EXPECT_EQ(text::last_lattice_piece("a\xC2\xA0" "b"), "b");
    // Bytes around a no-break space that do not form characters of their own.
    EXPECT_EQ(text::last_lattice_piece("x\xC2\xC2\xA0y"), "y");
    // E0 A0 A0 is one three-byte character, so its A0 bytes must not be taken for the end of a
    // no-break space, which is C2 A0.
    EXPECT_EQ(text::last_lattice_piece("x\xE0\xA0\xA0y"), "x\xE0\xA0\xA0y");
    // F0 9F starts a four-byte character that C2 cannot continue, so the no-break space after it
    // still splits the text.
    EXPECT_EQ(text::last_lattice_piece("x\xF0\x9F\xC2\xA0y"), "y");
}

TEST(UnicodeTables, ParseHexTexts) {
    // Comments, blank lines, a carriage return before the line feed, lower-case digits and a
    // leading plus are all accepted. The last row starts with # and is skipped, which leaves two
    // ranges.
    const text::Ranges r = text::parse_hex_ranges("# comment\n\n0041\t005a\r\n+61\t7A\n#0\tF\n");
    // ASSERT stops the test here on a wrong size, since the lines below index both elements.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].low, 0x41u);
    EXPECT_EQ(r[0].high, 0x5Au);
    EXPECT_EQ(r[1].low, 0x61u);
    EXPECT_EQ(r[1].high, 0x7Au);
    EXPECT_EQ(text::parse_hex_list("# c\n 20 \n\n3000\n"), (std::vector<uint32_t>{0x20, 0x3000}));
}

TEST(UnicodeTablesDeathTest, MalformedTextEndsTheProcessWithItsReason) {
    // A space in place of the tab makes the row malformed.
    EXPECT_DEATH(text::parse_hex_ranges("# c\n0041 005A\n"), "talvex_textnorm: range row");
    EXPECT_DEATH(text::parse_hex_ranges("0041\tZZ\n"), "talvex_textnorm: .*hexadecimal");
    // Nine hex digits give 2 to the power 32, one more than a 32-bit value can hold.
    EXPECT_DEATH(text::parse_hex_ranges("0041\t100000000\n"), "talvex_textnorm: .*hexadecimal");
    EXPECT_DEATH(text::parse_hex_list("12 34\n"), "talvex_textnorm: hex code point");
}

TEST(Utf8, DecodesAndEncodesEveryLength) {
    const std::u32string chars = {U'a', 0xE9, 0x20AC, 0x1F600, 0x10FFFF};
    const std::string bytes = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF";
    EXPECT_EQ(text::encode_utf8(chars), bytes);
    EXPECT_EQ(text::decode_utf8(bytes), chars);
    EXPECT_EQ(text::repair_utf8(bytes), bytes);
    // C3 has no continuation byte, so it becomes one U+FFFD and the bracket after it survives. The
    // cut-off pair E2 82 gives a single U+FFFD, not two.
    EXPECT_EQ(text::decode_utf8("\xC3(\xE2\x82"), (std::u32string{0xFFFD, U'(', 0xFFFD}));
}
