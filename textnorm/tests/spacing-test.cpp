// Spacing and line-break steps and the word-character table.

#include "embedded.h"
#include "wrapper.h"

#include <gtest/gtest.h>

namespace wrapper = talvex_textnorm::wrapper;
using wrapper::Rewrite;

namespace {

struct StepCase {
    const char *               in;
    std::optional<std::string> out;  // nullopt: unchanged, no copy
};

void check(const char * step, Rewrite (*f)(std::string_view), const std::vector<StepCase> & cases) {
    for (const StepCase & c : cases) {
        EXPECT_EQ(f(c.in), c.out) << step << " of [" << c.in << "]";
    }
}

}  // namespace

TEST(SpacingRules, CollapseLineBreaks) {
    check("collapse_line_breaks", wrapper::collapse_line_breaks,
          {
              {"a\nb", "a b"},
              {"a \n  b", "a b"},
              {"a   b", std::nullopt},
              {"a\xC2\xA0" "b", "a b"},
              {"end\n", "end "},
              {"\r\n\tstart  a", " start  a"},
              {"a\xE2\x80\x83\xE2\x80\x83" "b\x1C" "c", "a b c"},
              {"a\xE2\x80\x8B" "b", std::nullopt},  // U+200B is no white space
              {"", std::nullopt},
              {"  x  ", std::nullopt},
              {" \n \n ", " "},
          });
}

TEST(SpacingRules, SpaceDigitPunct) {
    struct Case {
        const char *               in;
        const char *               marks;
        size_t                     count;
        std::optional<std::string> out;
    };
    const Case cases[] = {
        {"5.", ".!?,;:", 6, "5 ."},
        {"5. x", ".!?,;:", 6, "5 . x"},
        {"5.5", ".!?,;:", 6, std::nullopt},
        {"a.", ".!?,;:", 6, std::nullopt},
        {".5", ".!?,;:", 6, std::nullopt},
        {"5.", "!?,;:", 5, std::nullopt},
        {"5!", "!?,;:", 5, "5 !"},
        // A factorial keeps its sign.
        {"5! = 120, a\xC3\xA9 3! + 4!", "!?,;:", 5, "5! = 120 , a\xC3\xA9 3! + 4!"},
        {"1, 2; 3:", ".!?,;:", 6, "1 , 2 ; 3 :"},
        {"\xD9\xA5,\n", ".!?,;:", 6, "\xD9\xA5 ,\n"},       // an Arabic-Indic digit
        {"\xC2\xB2, x", ".!?,;:", 6, std::nullopt},         // superscript two is no decimal digit
        {"5,\xE3\x80\x80", ".!?,;:", 6, "5 ,\xE3\x80\x80"},  // ideographic space follows
        {"5.!", ".!?,;:", 6, std::nullopt},  // the mark after the digit is followed by a mark
    };
    for (const Case & c : cases) {
        EXPECT_EQ(wrapper::space_digit_punct(c.in, c.marks, c.count), c.out) << c.in << " with " << c.marks;
    }
}

TEST(SpacingRules, RemoveSpaceBefore) {
    struct Case {
        const char *               in;
        bool                       run;
        std::optional<std::string> out;
    };
    const Case cases[] = {
        {"word .", false, "word."},
        {"word , next", false, "word, next"},
        {"word .)", false, "word.)"},
        // Marks that close a quote go with the word too.
        {"«tres o cuatro ?»", false, "«tres o cuatro?»"},
        {"\"cuatro !\" y", false, "\"cuatro!\" y"},
        {"a .x", false, "a .x"},
        // An ellipsis, in points or in one character, goes as a point does.
        {"dix ... ou dix \u2026 et", false, "dix... ou dix\u2026 et"},
        {"dez \u2026", true, "dez\u2026"},
        {"word   ", false, std::nullopt},
        {"a  ;\tb", false, "a;\tb"},
        {"5 % )", true, "5 %)"},
        {"fim . )", true, "fim.)"},
        {"fim .)", true, "fim.)"},
        {"a .x", true, "a .x"},
        {"a .. b", true, "a.. b"},
        {"x ", true, std::nullopt},
    };
    for (const Case & c : cases) {
        const char * marks = c.run ? ".!?,;:)]" : ".!?,;:";
        EXPECT_EQ(wrapper::remove_space_before(c.in, marks, c.run ? 8 : 6, c.run), c.out) << c.in;
    }
    // With a single mark, ')' is no mark even when the string holds it beyond the count.
    EXPECT_EQ(wrapper::remove_space_before("a ) b .", ".!?,;:)]", 6, false), std::optional<std::string>("a ) b."));
}

TEST(SpacingRules, RemoveSpaceAfterOpen) {
    check("remove_space_after_open", wrapper::remove_space_after_open,
          {
              {"( 5 )", "(5 )"},
              {"[  x", "[x"},
              {"(x) [y]", std::nullopt},
              {"a (", std::nullopt},
              {"( ", "("},
          });
}

TEST(SpacingRules, ThenChainsSteps) {
    const std::string input = "a\nb .";
    // A copy followed by a step that changes nothing keeps the copy.
    Rewrite r = wrapper::then(wrapper::collapse_line_breaks(input), input, wrapper::remove_space_after_open);
    EXPECT_EQ(r, std::optional<std::string>("a b ."));
    r = wrapper::then(std::move(r), input, [](std::string_view t) {
        return wrapper::remove_space_before(t, ".!?,;:", 6, false);
    });
    EXPECT_EQ(r, std::optional<std::string>("a b."));
    // Two steps that change nothing make no copy at all.
    const std::string plain = "plain text";
    EXPECT_EQ(wrapper::then(wrapper::collapse_line_breaks(plain), plain, wrapper::remove_space_after_open),
              std::nullopt);
    // A step after an unchanged one sees the original text.
    EXPECT_EQ(wrapper::then(wrapper::remove_space_after_open("x\ny"), "x\ny", wrapper::collapse_line_breaks),
              std::optional<std::string>("x y"));
}

TEST(WordRanges, HoldPythonWordCharactersOfUnicode15) {
    uint64_t points = 0;
    for (const auto & r : wrapper::WORD_RANGES.ranges()) {
        points += r.high - r.low + 1;
    }
    EXPECT_EQ(wrapper::WORD_RANGES.ranges().size(), 748u);
    EXPECT_EQ(points, 137936u);
    EXPECT_EQ(talvex_textnorm_data("word_ranges.txt").size(), 8210u);
    const auto & first = wrapper::WORD_RANGES.ranges().front();
    const auto & last = wrapper::WORD_RANGES.ranges().back();
    EXPECT_EQ(first.low, 0x30u);
    EXPECT_EQ(first.high, 0x39u);
    EXPECT_EQ(last.low, 0x31350u);
    EXPECT_EQ(last.high, 0x323AFu);

    struct Case {
        char32_t c;
        bool     word;
    };
    const Case cases[] = {
        {U'a', true},   {U'Z', true},    {U'7', true},    {U'_', true},    {U'-', false},
        {U' ', false},  {0x00E9, true},  {0x00B2, true},  {0x00AA, true},  {0x00D7, false},
        {0x00F7, false}, {0x2212, false}, {0x1C89, false}, {0x4E00, true},  {0x0966, true},
        {0x2160, true},  {0x00BD, true},  {0x0301, false}, {0x323AF, true}, {0x323B0, false},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(wrapper::is_word_char(c.c), c.word) << std::hex << static_cast<uint32_t>(c.c);
    }
}
