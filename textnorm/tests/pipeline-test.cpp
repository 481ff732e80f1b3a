// The lattice and best path, rendering and the text driver, driven by the test grammar.

#include "test-grammar.h"
#include "wrapper-pipeline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace tn = talvex_textnorm;
namespace wrapper = tn::wrapper;
using tn::lattice::Shape;
using textnorm_test::TestGrammar;
using wrapper::NormalizeFailure;

namespace {

// The path as "T0-2 S2-3 P3-4", or "none".
std::string path_of(const TestGrammar & g, std::u32string_view chars) {
    std::vector<tn::lattice::Item> items;
    if (!tn::lattice::best_path(chars, g.shape(), g.classifiers(), g.punct(), items)) {
        return "none";
    }
    std::string out;
    for (const tn::lattice::Item & item : items) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += "TPS"[item.kind] + std::to_string(item.start) + "-" + std::to_string(item.end);
    }
    return out;
}

// The texts of the path's items that have one, joined with '|'.
std::string texts_of(const TestGrammar & g, std::u32string_view chars) {
    std::vector<tn::lattice::Item> items;
    tn::lattice::best_path(chars, g.shape(), g.classifiers(), g.punct(), items);
    std::string out;
    for (const tn::lattice::Item & item : items) {
        if (item.kind != tn::lattice::SPACE_EDGE) {
            out += (out.empty() ? "" : "|") + item.candidate.text;
        }
    }
    return out;
}

std::string text_of(const TestGrammar & g, std::string_view text) {
    return wrapper::normalize_groups(text, g.code(), &g);
}

}  // namespace

TEST(Lattice, ShapeTable) {
    // Per shape: next state by edge kind and state ('-' refused), then the end states.
    struct Row {
        const char * token;
        const char * punct;
        const char * space;
        const char * ends;
    } rows[] = {
        {"1-", "00", "00", "01"},          {"2222", "1121", "0-33", "23"},   {"22-2", "1121", "0-33", "23"},
        {"22-2", "1121", "0-33", "23"},    {"22-22", "14214", "0333-", "123"}, {"22-2", "1121", "0333", "123"},
        {"0", "0", "0", "0"},              {"111", "---", "022", "12"},      {"111", "---", "022", "12"},
        {"1-1--", "3----", "02-44", "1234"}, {"0", "-", "-", "0"},
    };
    for (uint8_t kind = 0; kind <= 10; ++kind) {
        const Row & row = rows[kind];
        const Shape shape = Shape::of(kind);
        const int states = static_cast<int>(std::string_view(row.token).size());
        ASSERT_EQ(Shape::state_count(shape), states) << int(kind);
        const char * by_kind[] = {row.token, row.punct, row.space};
        for (int s = 0; s < states; ++s) {
            for (uint8_t e = 0; e < 3; ++e) {
                const char want = by_kind[e][s];
                EXPECT_EQ(Shape::step(shape, s, e), want == '-' ? -1 : want - '0')
                    << "shape " << int(kind) << " state " << s << " edge " << int(e);
            }
            EXPECT_EQ(Shape::is_end_state(shape, s), std::string_view(row.ends).find('0' + s) != std::string_view::npos)
                << "shape " << int(kind) << " state " << s;
        }
    }
}

TEST(Lattice, PathsUnderEachShape) {
    struct Case {
        uint8_t        shape;
        std::u32string text;
        const char *   path;
    } cases[] = {
        {0, U"12 3,4", "T0-2 S2-3 T3-4 P4-5 T5-6"},
        {0, U"12", "T0-2"},
        {0, U"ab", "none"},
        {1, U",", "none"},  // punctuation alone ends in state 1
        {5, U",", "P0-1"},
        {1, U"1,", "T0-1 P1-2"},
        {2, U"1 \u00A0\t2", "T0-1 S1-4 T4-5"},
        {6, U"1, 2", "T0-1 P1-2 S2-3 T3-4"},
        {7, U"1\t2", "T0-1 S1-2 T2-3"},
        {7, U"1,2", "none"},
        {8, U"1 2", "T0-1 S1-2 T2-3"},
        {8, U"1\t2", "none"},
        {8, U"1\u00A02", "none"},
        {9, U"1 2", "T0-1 S1-2 T2-3"},
        {9, U"1,", "none"},
        {9, U", 1", "none"},
        {10, U"12", "T0-2"},
        {10, U"1 2", "none"},
        {10, U"1,2", "none"},
        {4, U", 2", "P0-1 S1-2 T2-3"},
        {0, U"", ""},
        {1, U"", "none"},
    };
    for (const Case & c : cases) {
        const TestGrammar g("de", Shape::of(c.shape));
        EXPECT_EQ(path_of(g, c.text), c.path) << "shape " << int(c.shape) << " [" << tn::text::encode_utf8(c.text) << "]";
    }
}

TEST(Lattice, TokensTouchOnlyWhereTheShapeAllows) {
    for (uint8_t shape : {0, 1}) {
        TestGrammar g("de", Shape::of(shape));
        g.scripted.offer(0, 1, 100, 0, "name: \"a\"");
        g.scripted.offer(1, 2, 100, 0, "name: \"b\"");
        EXPECT_EQ(path_of(g, U"12"), shape == 0 ? "T0-2" : "T0-1 T1-2") << int(shape);
    }
}

TEST(Lattice, WeightedWhiteSpace) {
    // Inner white space costs 1100000 under shape 3, so the whole-span candidate (3000000)
    // beats token, space, token (3300000); under shape 2 the three edges cost 2200000.
    for (uint8_t shape : {2, 3}) {
        TestGrammar g("ru", shape == 3 ? Shape::weighted_space(1100000) : Shape::of(2));
        g.scripted.offer(0, 3, 3000000, 0, "name: \"whole\"");
        EXPECT_EQ(path_of(g, U"1 2"), shape == 3 ? "T0-3" : "T0-1 S1-2 T2-3") << int(shape);
    }
    // White space at the start and at the end costs nothing.
    TestGrammar g("ru", Shape::weighted_space(1100000));
    g.scripted.offer(0, 3, 1200000, 0, "name: \"whole\"");
    EXPECT_EQ(path_of(g, U" 1 "), "S0-1 T1-2 S2-3");
}

TEST(Lattice, TieBreaks) {
    {  // lower cost
        TestGrammar g("de", Shape::of(6));
        g.scripted.offer(0, 2, 1000000, 0, "name: \"cheap\"");
        EXPECT_EQ(texts_of(g, U"12"), "name: \"cheap\"");
    }
    {  // equal cost: fewer digit-holding edges, even against a lower id sum
        TestGrammar g("de", Shape::of(6));
        g.scripted.offer(0, 1, 550000, -1001, "name: \"a\"");
        g.scripted.offer(1, 2, 550000, -1001, "name: \"b\"");
        EXPECT_EQ(texts_of(g, U"12"), "cardinal { integer: \"12\" }");
        // Without digits the two edges tie on digit edges and win on their id sum.
        EXPECT_EQ(texts_of(g, U"xy"), "name: \"a\"|name: \"b\"");
    }
    {  // equal cost and digit edges: the lower id sum, classifier index times 1000 included
        TestGrammar g("de", Shape::of(6));
        g.scripted.offer(0, 2, 1100000, -1001, "name: \"low\"");
        EXPECT_EQ(texts_of(g, U"12"), "name: \"low\"");
        TestGrammar h("de", Shape::of(6));
        h.scripted.offer(0, 2, 1100000, -999, "name: \"high\"");
        EXPECT_EQ(texts_of(h, U"12"), "cardinal { integer: \"12\" }");
        TestGrammar k("de", Shape::of(6));
        k.scripted.offer(0, 2, 1000000, 7, "name: \"seven\"");
        k.scripted.offer(0, 2, 1000000, 3, "name: \"three\"");
        EXPECT_EQ(texts_of(k, U"12"), "name: \"three\"");
    }
    {  // a full tie: the first offer stays
        TestGrammar g("de", Shape::of(6));
        g.scripted.offer(0, 2, 1000000, 4, "name: \"first\"");
        g.scripted.offer(0, 2, 1000000, 4, "name: \"second\"");
        g.scripted_second.offer(0, 2, 1000000, -996, "name: \"third\"");
        EXPECT_EQ(texts_of(g, U"12"), "name: \"first\"");
    }
}

TEST(Lattice, CandidatesOutsideTheTextAreDropped) {
    TestGrammar g("de", Shape::of(6));
    g.scripted.offer(0, 0, 1, 0, "name: \"empty\"");
    g.scripted.offer(0, 9, 1, 0, "name: \"beyond\"");
    EXPECT_EQ(texts_of(g, U"12"), "cardinal { integer: \"12\" }");
}

TEST(NormalizeOnce, FailureKinds) {
    struct Case {
        const char *     text;
        size_t           end;  // of the scripted candidate
        const char *     tag;
        NormalizeFailure failure;
    } cases[] = {
        {"ab", 0, nullptr, NormalizeFailure::NoPath},
        {"1", 1, "cardinal { integer: \"1 }", NormalizeFailure::TagParse},
        {"1", 1, "seven { a: \"1\" b: \"2\" c: \"3\" d: \"4\" e: \"5\" f: \"6\" g: \"7\" }",
         NormalizeFailure::TooManyOrderings},
        {" \t ", 0, nullptr, NormalizeFailure::Empty},
        {"1", 1, "name: \" \"", NormalizeFailure::Empty},
    };
    for (const Case & c : cases) {
        TestGrammar g("de", Shape::of(0));
        if (c.tag != nullptr) {
            g.scripted.offer(0, c.end, 1, 0, c.tag);
        } else if (c.failure == NormalizeFailure::Empty) {
            g.scripted.throw_at = 0;  // an empty text asks no classifier
        }
        const wrapper::Normalized r = wrapper::normalize_once(c.text, "de", g);
        EXPECT_FALSE(r.text.has_value()) << c.text;
        EXPECT_EQ(r.failure, c.failure) << c.text;
    }
    // A classifier that fails at position 2 is asked there, but never at position 1,
    // where after a token shape 0 allows no token.
    TestGrammar g("de", Shape::of(0));
    g.scripted.throw_at = 1;
    EXPECT_EQ(wrapper::normalize_once("1,2", "de", g).text, std::optional<std::string>("one, two"));
    g.scripted.throw_at = 2;
    EXPECT_EQ(wrapper::normalize_once("1,2", "de", g).failure, NormalizeFailure::Internal);
    // The thread's scratch is usable again after the failure.
    g.scripted.throw_at = SIZE_MAX;
    EXPECT_EQ(wrapper::normalize_once("1,2", "de", g).text, std::optional<std::string>("one, two"));
    EXPECT_EQ(wrapper::normalize_once("12", "xx").failure, NormalizeFailure::NoPath);
}

TEST(NormalizeOnce, UnverbalizableTokensGiveTheEscapedText) {
    struct Case {
        const char * text;
        const char * tag;
        const char * want;
    } cases[] = {
        // six plain fields: 720 orderings fit one group, and none is verbalized
        {"[1]", "six { a: \"1\" b: \"2\" c: \"3\" d: \"4\" e: \"5\" f: \"6\" }", "\\[1\\]"},
        {"[1]", "word { a: \"\" b: \"y\" }", "\\[1\\]"},  // a none value
        {"a\\b", "other: \"x\"", "a\\\\b"},  // no verbalizer for the class
        {"[1]", "word { b: \"y\" a: \"x\" }", "x-y"},  // the other ordering is verbalized
    };
    for (const Case & c : cases) {
        TestGrammar g("de", Shape::of(0));
        g.scripted.offer(0, tn::text::decode_utf8(c.text).size(), 1, 0, c.tag);
        EXPECT_EQ(wrapper::normalize_once(c.text, "de", g).text, std::optional<std::string>(c.want)) << c.text;
    }
}

TEST(NormalizeOnce, OnlyTheUnverbalizableTokenKeepsItsWrittenForm) {
    struct Case {
        const char * text;
        size_t       start, end;
        const char * tag;
        const char * want;
    } cases[] = {
        {"1 [x] 2.", 2, 5, "other: \"x\"", "one \\[x\\] two."},  // no verbalizer for the class
        {"1 [x] 2.", 2, 5, "word { a: \"\" b: \"y\" }", "one \\[x\\] two."},  // a none value
        {"1 ab 2", 2, 4, "word { b: \"y\" a: \"x\" }", "one x-y two"},  // readable: as usual
        // A candidate of two tokens stands or falls as a whole.
        {"1 ab 2", 2, 4, "name: \"n\" } tokens { other: \"x\"", "one ab two"},
    };
    for (const Case & c : cases) {
        TestGrammar g("de", Shape::of(0));
        g.scripted.offer(c.start, c.end, 1, 0, c.tag);
        EXPECT_EQ(wrapper::normalize_once(c.text, "de", g).text, std::optional<std::string>(c.want)) << c.tag;
    }
}

TEST(NormalizeOnce, GroupsOfAffordableOrderings) {
    // Twelve tokens of two orderings each: 2^9 = 512 fits a group, a tenth would make 1024.
    TestGrammar g("de", Shape::of(0));
    g.mark_groups = true;
    std::string text;
    for (size_t k = 0; k < 12; ++k) {
        g.scripted.offer(2 * k, 2 * k + 1, 1, 0, "word { b: \"y\" a: \"x\" }");
        text += k == 0 ? "1" : " 1";
    }
    EXPECT_EQ(wrapper::normalize_once(text, "de", g).text,
              std::optional<std::string>("{x-y x-y x-y x-y x-y x-y x-y x-y x-y} {x-y x-y x-y}"));
}

TEST(NormalizeOnce, LanguageSteps) {
    struct Case {
        const char * code;
        uint8_t      shape;
        const char * text;
        const char * want;
    } cases[] = {
        // en: marks spaced off the numbers, detokenized, restored, then spaced by the final rule
        {"en", 0, "12, 34!", "one two, three four!"},
        {"en", 0, "24/7", "two four seven"},
        {"de", 1, "12,3", "one two, three"},
        {"de", 1, "12 3.", nullptr},  // the final period split off: shape 1 cannot end on it
        {"fr", 6, "5 ,", "five,"},
        // a symbol-word language: brackets spaced as in the input, no space before a final mark
        {"nl", 0, "(5)", "(five)"},
        {"nl", 0, "5 .", "five."},
        {"nl", 0, "5. 6", "five. six"},
        {"pt", 6, "[5]", "[five]"},
        {"pt", 9, "[5]", nullptr},  // "[ 5 ]": shape 9 takes no token after a mark and a space
        {"ja", 10, "12", "one two"},
        // detokenization and restoration for en, zh, ja and ko only
        {"en", 0, "(5)", "(five)"},
        {"en", 0, "<b>12", "<b>one two"},  // a markup span of the punctuation classifier
        {"de", 0, "(5)", "(five)"},
        {"ko", 0, "5 '", "five '"},
        {"fr", 0, "5 '", "five '"},
    };
    for (const Case & c : cases) {
        const TestGrammar g(c.code, Shape::of(c.shape));
        const std::optional<std::string> want = c.want ? std::optional<std::string>(c.want) : std::nullopt;
        EXPECT_EQ(wrapper::normalize_once(c.text, c.code, g).text, want) << c.code << " [" << c.text << "]";
    }
    TestGrammar nbsp("nl", Shape::of(0));
    nbsp.scripted.offer(0, 1, 1, 0, "name: \"a\u00A0\u00A0b .\"");
    EXPECT_EQ(wrapper::normalize_once("7", "nl", nbsp).text, std::optional<std::string>("a  b."));
}

TEST(NormalizeOnce, LongRunsOfMarksAreCoveredInPieces) {
    // 70 marks take three punctuation tokens of at most 32 marks; the cells reached first
    // keep their offers, so the pieces are 6, 32 and 32 marks. The detokenizer of en joins
    // them again; in de the final spacing does, a run of marks going with the word before it.
    const std::string run(70, '!');
    const TestGrammar en("en", Shape::of(0));
    EXPECT_EQ(wrapper::normalize_once("5 " + run, "en", en).text, std::optional<std::string>("five" + run));
    const TestGrammar de("de", Shape::of(6));
    EXPECT_EQ(wrapper::normalize_once("5 " + run, "de", de).text, std::optional<std::string>("five" + run));
}

TEST(NormalizeOnce, PostProcessingOnlyForEnHiVi) {
    for (const char * code : {"en", "hi", "vi", "de", "nl", "zh"}) {
        TestGrammar g(code, Shape::of(0));
        g.mark_post = true;
        const bool post = std::string_view(code) == "en" || std::string_view(code) == "hi" || std::string_view(code) == "vi";
        EXPECT_EQ(wrapper::normalize_once(" 12 ", code, g).text, std::optional<std::string>(post ? "one two post" : "one two"))
            << code;
    }
}

TEST(NormalizeOnce, CjkWhiteSpaceRule) {
    // The scripted span covers the whole text only when it has the expected length.
    struct Case {
        const char * text;
        size_t       prepared_length;
    } cases[] = {{"日本 語", 3}, {"日本 abc", 6}, {"日本\u3000\u3000語", 3}, {"日\u3000 a", 4}};
    for (const Case & c : cases) {
        TestGrammar g("ja", Shape::of(10));
        g.scripted.offer(0, c.prepared_length, 1, 0, "name: \"ok\"");
        EXPECT_EQ(wrapper::normalize_once(c.text, "ja", g).text, std::optional<std::string>("ok")) << c.text;
    }
}

TEST(TextDriver, SentencesAndGroups) {
    struct Case {
        const char * code;
        const char * text;
        const char * want;
    } cases[] = {
        {"de", "12 34", "one two three four"},
        // A sentence without a path is read in halves: only the word no path covers stays.
        {"en", "12. ab 3", "one two. ab three"},
        {"en", "12, ab", "one two, ab"},
        {"de", "1 ab 2 cd 3 4", "one ab two cd three four"},
        {"hi", "१२। ab", "one two। ab"},
        {"en", "१२। ab", "one two । ab"},  // no sentence mark in en: the halves are read
        {"zh", "12。ab", "one two 。ab"},
        {"de", " \n  ", " "},
        {"de", "12 \xEE\x80\x80" "ab\xEE\x80\x81 34", "one two \xEE\x80\x80" "ab\xEE\x80\x81 three four"},
        {"de", " 12 \xEE\x80\x80x\xEE\x80\x81", " one two \xEE\x80\x80x\xEE\x80\x81"},
        {"de", "\xEE\x80\x80\xEE\x80\x80x\xEE\x80\x81", "\xEE\x80\x80\xEE\x80\x80x\xEE\x80\x81"},
        {"de", "\xEE\x80\x80 12", "\xEE\x80\x80 one two"},  // a lone U+E000 is ordinary text
        {"de", "\xEE\x80\x80x\xEE\x80\x81\xEE\x80\x80" "y\xEE\x80\x81", "\xEE\x80\x80x\xEE\x80\x81\xEE\x80\x80" "y\xEE\x80\x81"},
        {"de", "\n12\n", "one two"},
    };
    for (const Case & c : cases) {
        const TestGrammar g(c.code, Shape::of(0));
        EXPECT_EQ(text_of(g, c.text), c.want) << c.code << " [" << c.text << "]";
    }
}

TEST(TextDriver, LongTextsGoInBoundedSegments) {
    auto times = [](std::string_view unit, size_t n, std::string_view join) {
        std::string out;
        for (size_t k = 0; k < n; ++k) {
            out += k > 0 ? std::string(join) : std::string();
            out += unit;
        }
        return out;
    };
    const std::string ones(600, '1');
    const std::string cut_ones = std::string(256, '1') + " " + std::string(256, '1') + " " + std::string(88, '1');
    struct Case {
        const char * code;
        std::string  text;
        std::string  want;
    } cases[] = {
        // 2100 code points of sentences: segments of whole sentences, nothing lost at their joins.
        {"de", times("12, 3.", 300, " "), times("one two, three.", 300, " ")},
        // One sentence of 1200 code points is cut at white space.
        {"de", times("ab", 400, " "), times("ab", 400, " ")},
        // A run without white space is cut every 256 code points; the pieces that have no
        // path come back as written, joined as sentences are.
        {"en", ones, cut_ones},
        {"zh", ones, ones},
        // A run of marks is cut every 32 marks.
        {"de", std::string(70, '!'), std::string(32, '!') + " " + std::string(32, '!') + " " + std::string(6, '!')},
    };
    for (const Case & c : cases) {
        const TestGrammar g(c.code, Shape::of(0));
        EXPECT_EQ(text_of(g, c.text), c.want) << c.code << " [" << c.text.substr(0, 20) << "...]";
    }
}

TEST(TextDriver, MarkupTagsAroundPieces) {
    const TestGrammar g("de", Shape::of(0));
    const std::optional<std::string> out = wrapper::normalize_markup(
        "<b>12</b> 3 <br/>", {U"b", U"br"}, [&](std::string_view piece) { return text_of(g, piece); });
    EXPECT_EQ(out, std::optional<std::string>("<b>one two</b> three <br/>"));
}

TEST(TextDriver, NoTagsPrintedWithoutDebugTags) {
    if (std::getenv("DEBUG_TAGS") != nullptr) {
        GTEST_SKIP() << "DEBUG_TAGS is set";
    }
    const TestGrammar g("de", Shape::of(0));
    testing::internal::CaptureStderr();
    EXPECT_EQ(text_of(g, "12"), "one two");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(TextDriver, ThreadsShareOneGrammar) {
    const TestGrammar g("en", Shape::of(0));
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (size_t t = 0; t < wrong.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int k = 0; k < 200; ++k) {
                wrong[t] += text_of(g, k % 2 ? "12, 34!" : "12. ab 3") != (k % 2 ? "one two, three four!" : "one two. ab three");
            }
        });
    }
    for (std::thread & th : threads) {
        th.join();
    }
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}
