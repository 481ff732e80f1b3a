#include "kavel3-span-follow.h"

#include "kavel3-text.h"
#include "program-runner.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

using namespace kavel3_follow;

namespace {

// Whitespace-led words: "ab cd" is "ab", " cd".
std::vector<TokenRange> words(const std::u32string & s) {
    std::vector<TokenRange> out;
    int32_t begin = 0;
    for (int32_t i = 1; i <= (int32_t) s.size(); ++i) {
        if (i == (int32_t) s.size() || (s[i] == U' ' && s[i - 1] != U' ')) {
            out.emplace_back(begin, i);
            begin = i;
        }
    }
    return out;
}

std::string opcodes_text(const std::vector<Opcode> & ops) {
    std::string out;
    for (const Opcode & op : ops) {
        out += op.tag + "(" + std::to_string(op.i1) + "," + std::to_string(op.i2) + "," + std::to_string(op.j1) + "," +
               std::to_string(op.j2) + ") ";
    }
    return out;
}

}  // namespace

TEST(SpanTokens, CharRangesFollowTheTokenizerAndMarkers) {
    TextMarkers all;
    all.group_markers = std::make_pair(std::u32string(U"\uE000"), std::u32string(U"\uE001"));
    all.start = true;
    all.pauses = true;
    const struct {
        const char * name;
        std::u32string text;
        bool tokenizer;
        std::vector<TokenRange> expected;
    } cases[] = {
        // One entry per UTF-8 byte without a tokenizer: "é" takes two.
        {"bytes", U"a\u00E9", false, {{0, 0}, {0, 1}, {1, 2}, {1, 2}, {2, 2}}},
        {"words", U"ab cd", true, {{0, 0}, {0, 2}, {2, 5}, {5, 5}}},
        {"start and pause", U"\uE002ab cd\uE004ef", true, {{0, 0}, {0, 1}, {1, 3}, {3, 6}, {6, 7}, {7, 9}, {9, 9}}},
        {"group", U"ab\uE000xy\uE001 cd", true, {{0, 0}, {0, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 9}, {9, 9}}},
        {"pause inside run with group",
         U"a\uE003\uE000x\uE001",
         true,
         {{0, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 5}}},
        {"empty", U"", true, {{0, 0}, {0, 0}}},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(token_char_ranges(c.text, c.tokenizer ? Tokenize(words) : Tokenize(), all), c.expected);
    }
    // Markers off: the marks are ordinary text for the tokenizer.
    EXPECT_EQ(token_char_ranges(U"\uE002ab", words, TextMarkers()), (std::vector<TokenRange>{{0, 0}, {0, 3}, {3, 3}}));
}

TEST(SpanDiff, OpcodesOfTheWorkedCases) {
    const struct {
        std::u32string a, b;
        const char * expected;
    } cases[] = {
        {U"abc", U"abc", "equal(0,3,0,3) "},
        {U"", U"abc", "insert(0,0,0,3) "},
        {U"abc", U"", "delete(0,3,0,0) "},
        {U"abxcd", U"abcd", "equal(0,2,0,2) delete(2,3,2,2) equal(3,5,2,4) "},
        {U"", U"", ""},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(opcodes_text(diff_opcodes(c.a, c.b)), c.expected);
    }
}

// Python's difflib without junk or the popularity heuristic is the reference.
TEST(SpanDiff, OpcodesMatchDifflib) {
    if (!*fixture::numpy_python()) {
        GTEST_SKIP() << "no python interpreter";
    }
    std::vector<std::pair<std::u32string, std::u32string>> pairs = {
        {U"I have 5 cats and 12 dogs.", U"I have five cats and twelve dogs."},
        {U"Dr. Smith paid $3.50", U"Doctor Smith paid three dollars fifty"},
        {U"h\u00E9llo w\u00F6rld \u4E16\u754C", U"hello world \u4E16\u754C!"},
        {std::u32string(300, U'a') + U"b" + std::u32string(200, U'a'), std::u32string(250, U'a') + U"c"},
    };
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> letter(0, 3);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 40; ++i) {
        std::u32string a, b;
        for (int n = length(rng); n > 0; --n) {
            a += (char32_t) (U'a' + letter(rng));
        }
        for (int n = length(rng); n > 0; --n) {
            b += (char32_t) (U'a' + letter(rng));
        }
        pairs.emplace_back(a, b);
    }
    nlohmann::json in = nlohmann::json::array();
    for (const auto & [a, b] : pairs) {
        in.push_back({utf8_from_u32(a), utf8_from_u32(b)});
    }
    const std::string dir = fixture::test_dir();
    std::ofstream(dir + "/in.json") << in.dump();
    ASSERT_TRUE(fixture::run_python(dir,
                                    "import difflib, json, sys\n"
                                    "d = sys.argv[1]\n"
                                    "out = []\n"
                                    "for a, b in json.load(open(d + '/in.json', encoding='utf-8')):\n"
                                    "    m = difflib.SequenceMatcher(None, a, b, autojunk=False)\n"
                                    "    out.append(''.join('%s(%d,%d,%d,%d) ' % op for op in m.get_opcodes()))\n"
                                    "json.dump(out, open(d + '/out.json', 'w'))\n"));
    const nlohmann::json expected = nlohmann::json::parse(fixture::read_file(dir + "/out.json"));
    ASSERT_EQ(expected.size(), pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        const std::string got = opcodes_text(diff_opcodes(pairs[i].first, pairs[i].second));
        EXPECT_EQ(got, expected[i].get<std::string>()) << i;
    }
}

TEST(SpanDiff, OffsetsCarryOverEqualAndChangedRuns) {
    // A replaced run of 4 code points that became 6.
    const std::u32string a = U"xx abcd yy";
    const std::u32string b = U"xx UVWXYZ yy";
    ASSERT_EQ(opcodes_text(diff_opcodes(a, b)), "equal(0,3,0,3) replace(3,7,3,9) equal(7,10,9,12) ");
    EXPECT_EQ(map_offsets(a, b, {0, 2, 3, 4, 5, 7, 9, 10, 15}, false),
              (std::vector<int32_t>{0, 2, 3, 4, 6, 9, 11, 12, 12}));
    EXPECT_EQ(map_offsets(a, b, {4, 5}, true), (std::vector<int32_t>{5, 6}));  // 1.5 rounds up, 3 stays
    // Equal texts: the offsets as given.
    EXPECT_EQ(map_offsets(a, a, {1, 99}, true), (std::vector<int32_t>{1, 99}));
    // A deleted run maps to where it was.
    EXPECT_EQ(map_offsets(U"abxcd", U"abcd", {2, 3, 4}, false), (std::vector<int32_t>{2, 2, 3}));
}

TEST(SpanDiff, SpansBecomeTokenRangesOfTheNormalizedText) {
    const std::u32string request = U"I have 5 cats";
    const std::u32string normalized = U"I have five cats";
    const std::vector<TokenRange> tokens = token_char_ranges(normalized, words, TextMarkers());
    // (0,0) "I" " have" " five" " cats" (16,16)
    ASSERT_EQ(tokens.size(), 6u);
    const std::vector<TokenRange> spans = {
        {7, 8},    // "5" -> " five"
        {6, 13},   // " 5 cats" trimmed -> " five", " cats"
        {0, 1},    // "I"
        {13, 13},  // empty at the end
    };
    EXPECT_EQ(span_token_ranges(request, normalized, spans, tokens),
              (std::vector<TokenRange>{{3, 4}, {3, 5}, {1, 2}, {5, 5}}));

    // Only the space between two words of an unchanged text: the empty range at the next word.
    const std::u32string text = U"ab cd ef";
    EXPECT_EQ(span_token_ranges(text, text, {{5, 6}}, token_char_ranges(text, words, TextMarkers())),
              (std::vector<TokenRange>{{3, 3}}));
    EXPECT_EQ(span_token_ranges(text, text, {{0, 2}}, {}), (std::vector<TokenRange>{{-1, -1}}));
    // A token of white space alone trims to an empty range, which an empty span passes over.
    const std::u32string spaced = U"ab  cd";
    EXPECT_EQ(span_token_ranges(spaced, spaced, {{2, 2}}, {{0, 0}, {0, 2}, {2, 3}, {3, 6}, {6, 6}}),
              (std::vector<TokenRange>{{3, 3}}));
}

TEST(SpanFollowerConfig, RefusesMismatchedDeltasAndZeroSmoothing) {
    const struct {
        std::vector<TokenRange> ranges;
        std::vector<std::vector<float>> deltas;
        FollowConfig config;
        const char * message;
    } cases[] = {
        {{{1, 2}}, {{1, 2}, {3}}, {}, "span follower: 1 token ranges for deltas of shape (2, 2)"},
        {{{1, 2}, {2, 3}}, {{1, 2}}, {}, "span follower: 2 token ranges for deltas of shape (1, 2)"},
        {{{1, 2}}, {}, {}, "span follower: 1 token ranges for deltas of shape (0, 0)"},
        {{{1, 2}}, {{1}}, {1, 0, 0, 3}, "span follower: smooth and ramp must be >= 1"},
        {{{1, 2}}, {{1}}, {1, 0, 3, 0}, "span follower: smooth and ramp must be >= 1"},
    };
    for (const auto & c : cases) {
        try {
            SpanFollower(c.ranges, c.deltas, c.config, 0);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::invalid_argument & e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    SpanFollower f({{1, 2}}, {{1}}, {}, 0);
    f.observe(5, 0);
    try {
        f.observe(5, 1);
        ADD_FAILURE() << "accepted a repeated frame";
    } catch (const std::invalid_argument & e) {
        EXPECT_STREQ(e.what(), "span follower: frames must increase, got 5 after 5");
    }
}

TEST(SpanFollowerPosition, FollowsTheMedianAtMostOneTokenPerObservation) {
    const struct {
        std::vector<int32_t> last_two;
        double position;
    } cases[] = {
        {{9, 5}, 5.0},    // last three 4, 9, 5: median 5
        {{20, 30}, 5.0},  // median 20, but one token per observation
        {{0, 2}, 4.0},    // median 2: never back
    };
    for (const auto & c : cases) {
        SpanFollower f({{0, 1}}, {{1}}, {1, 0, 3, 3}, 0);
        int32_t frame = 0;
        for (int32_t token : {1, 2, 3, 4, 4}) {
            f.observe(frame++, token);
        }
        ASSERT_DOUBLE_EQ(f.position(), 4.0);  // 1, 1.5, 2, 3, 4
        f.observe(frame++, c.last_two[0]);
        ASSERT_DOUBLE_EQ(f.position(), 4.0);
        f.observe(frame++, c.last_two[1]);
        EXPECT_DOUBLE_EQ(f.position(), c.position);
    }
}

TEST(SpanFollowerWeights, SpansFadeInAndOutAndTruncateForgets) {
    // Span 0 covers tokens [2, 4), span 1 [6, 7); lead 1, lag 0, ramp 3.
    const std::vector<std::vector<float>> deltas = {{1.0f, -2.0f}, {0.5f, 0.25f}};
    SpanFollower f({{2, 4}, {6, 7}}, deltas, {1, 0, 1, 3}, 0);
    // Token at frame f: reading one token per frame from token 0.
    std::vector<std::vector<double>> seen;
    for (int32_t frame = 0; frame < 12; ++frame) {
        f.observe(frame, frame);
        seen.push_back(f.weights(frame));
    }
    // Span 0 enters at frame 1 (position 1 >= 2 - 1), leaves at frame 4; span 1 enters at 5, leaves at 7.
    const std::vector<std::vector<double>> expected = {
        {0, 0},       {1.0 / 3, 0}, {2.0 / 3, 0}, {1, 0}, {2.0 / 3, 0}, {1.0 / 3, 1.0 / 3},
        {0, 2.0 / 3}, {0, 2.0 / 3}, {0, 1.0 / 3}, {0, 0}, {0, 0},       {0, 0},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        for (size_t s = 0; s < 2; ++s) {
            EXPECT_NEAR(seen[i][s], expected[i][s], 1e-12) << "frame " << i << " span " << s;
        }
    }
    // The summed delta: float products added in span order.
    std::vector<float> out = {99.0f};
    ASSERT_TRUE(f.delta(5, out));
    const float w0 = (float) (1.0 / 3), w1 = (float) (1.0 / 3);
    EXPECT_EQ(out, (std::vector<float>{0.0f + w0 * 1.0f + w1 * 0.5f, 0.0f + w0 * -2.0f + w1 * 0.25f}));
    std::vector<float> untouched = {7.0f};
    EXPECT_FALSE(f.delta(10, untouched));
    EXPECT_EQ(untouched, std::vector<float>{7.0f});

    // Back before span 1's entry: it is no longer entered and weighs 0 until entered again.
    f.truncate(4);
    EXPECT_DOUBLE_EQ(f.position(), 3.0);
    EXPECT_EQ(f.weights(4)[1], 0.0);
    EXPECT_NEAR(f.weights(3)[0], 1.0, 1e-12);  // kept in the cache
    f.observe(4, 9);
    f.observe(5, 9);
    EXPECT_NEAR(f.weights(5)[1], 1.0 / 3, 1e-12);  // entered afresh at frame 5

    // A span entered before the first observation is at full weight at once.
    SpanFollower early({{0, 3}}, {{1.0f}}, {1, 0, 3, 3}, 0);
    EXPECT_EQ(early.weights(0)[0], 1.0);
    // An empty token range never weighs anything.
    SpanFollower empty({{2, 2}}, {{1.0f}}, {5, 0, 3, 3}, 0);
    EXPECT_EQ(empty.weights(0)[0], 0.0);
}
