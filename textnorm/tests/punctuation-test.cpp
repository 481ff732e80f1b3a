// The shared punctuation classifier, punctuation restoration and the Moses detokenizer.

#include "lang/punctuation.h"
#include "moses.h"
#include "punct_post.h"

#include <gtest/gtest.h>

namespace common = talvex_textnorm::lang::common;
namespace lattice = talvex_textnorm::lattice;
namespace moses = talvex_textnorm::moses;
using talvex_textnorm::punct_post::post_process_punct;

namespace {

// (end, text) of each candidate.
std::vector<std::pair<size_t, std::string>> spans(const std::vector<lattice::Candidate> & cands) {
    std::vector<std::pair<size_t, std::string>> out;
    for (const lattice::Candidate & c : cands) {
        out.emplace_back(c.end, c.text);
    }
    return out;
}

// Runs the classifier at one position and reduces its candidates to pairs. The ends are positions
// in the whole text, not lengths counted from start. Leaving singletons empty means no mark is
// held apart from its neighbours.
std::vector<std::pair<size_t, std::string>> spans_of(const common::Punctuation & p, std::u32string_view chars,
                                                     size_t start, std::u32string_view singletons = {}) {
    std::vector<lattice::Candidate> out;
    p.spans_with_singletons(chars, start, singletons, out);
    return spans(out);
}

}  // namespace

// The two totals pin the size of each set, so adding or dropping a single mark anywhere shows up
// here even when no sample below touches it.
TEST(Punctuation, MarkSets) {
    const common::Punctuation en = common::Punctuation::en(2100000);
    const common::Punctuation all(common::DEFAULT_MARKS, {}, 1100000);
    EXPECT_EQ(en.mark_count(), 837u);
    EXPECT_EQ(all.mark_count(), 850u);
    std::string ascii;
    // Walks the code points in ascending order, so the expected string must list its marks in that
    // order too.
    for (char32_t c = 0; c < 0x80; ++c) {
        if (en.is_mark(c)) {
            ascii.push_back(static_cast<char>(c));
        }
    }
    EXPECT_EQ(ascii, "!\"'(),-.:;<>?[\\]`{}");
    // The section sign is the one sample expected to be refused; the comparison turns the
    // expectation round for it alone.
    for (char32_t c : {U'§', U'\u2014', U'\u00BF', U'\u3002', U'\uFF01'}) {
        EXPECT_EQ(en.is_mark(c), c != U'§') << static_cast<uint32_t>(c);
    }
    // A lone surrogate is not a valid character and must simply be answered with false.
    EXPECT_FALSE(en.is_mark(0xD800));
    EXPECT_FALSE(en.is_mark(U'a'));
    // The second argument takes marks out of the set one character at a time: the em dash goes,
    // while the en dash next to it stays a mark.
    const common::Punctuation no_dash(common::DEFAULT_MARKS, {"-", "\u2014"}, 0);
    EXPECT_FALSE(no_dash.is_mark('-'));
    EXPECT_FALSE(no_dash.is_mark(0x2014));
    EXPECT_TRUE(no_dash.is_mark(0x2013));
}

TEST(Punctuation, SpansAndMarkup) {
    const common::Punctuation en = common::Punctuation::en(2100000);
    using Spans = std::vector<std::pair<size_t, std::string>>;
    // Every prefix of a run is a candidate of its own, shortest first, and the first character
    // that is no mark ends the run.
    EXPECT_EQ(spans_of(en, U"...x", 0), (Spans{{1, "name: \".\""}, {2, "name: \"..\""}, {3, "name: \"...\""}}));
    EXPECT_EQ(spans_of(en, U".x", 0), (Spans{{1, "name: \".\""}}));
    // A run has to begin exactly at start; a mark further on is not searched for.
    EXPECT_EQ(spans_of(en, U"a.", 0), Spans{});
    // A start beyond the end of the text yields nothing.
    EXPECT_EQ(spans_of(en, U"a.", 5), Spans{});
    // A singleton at start is offered alone and does not take in the full stop after it. In the
    // next case it ends a run begun by another mark.
    EXPECT_EQ(spans_of(en, U",.", 0, U","), (Spans{{1, "name: \",\""}}));
    EXPECT_EQ(spans_of(en, U".,", 0, U","), (Spans{{1, "name: \".\""}}));
    // Only the first six singletons count.
    EXPECT_EQ(spans_of(en, U".,", 0, U"!?;:-_,"), (Spans{{1, "name: \".\""}, {2, "name: \".,\""}}));
    // A tag is offered whole beside its opening bracket. No candidate ends at 2, because the
    // letter inside is no mark.
    EXPECT_EQ(spans_of(en, U"<b>x", 0), (Spans{{1, "name: \"<\""}, {3, "name: \"<b>\""}}));
    EXPECT_EQ(spans_of(en, U"</b>", 0),
              (Spans{{1, "name: \"<\""}, {4, "name: \"</b>\""}}));  // '/' is no English mark
    EXPECT_EQ(spans_of(en, U"<>", 0), (Spans{{1, "name: \"<\""}, {2, "name: \"<>\""}}));
    // A blank after the bracket keeps this from being a tag.
    EXPECT_EQ(spans_of(en, U"< b>", 0), (Spans{{1, "name: \"<\""}}));
    // Here the tag is also a run of marks, yet the span ending at 3 must appear only once.
    EXPECT_EQ(spans_of(en, U"<->", 0), (Spans{{1, "name: \"<\""}, {2, "name: \"<-\""}, {3, "name: \"<->\""}}));
    EXPECT_EQ(spans_of(en, U"\"", 0), (Spans{{1, "name: \"\"\""}}));
    EXPECT_EQ(spans_of(en, U"\u00AB\u2026", 0), (Spans{{1, "name: \"\u00AB\""}, {2, "name: \"\u00AB\u2026\""}}));
    // The range is half open: 1 to 3 covers the two marks and leaves out the letter at 3.
    const lattice::Candidate c = common::Punctuation::candidate(7, U"a!?b", 1, 3);
    EXPECT_EQ(c.text, "name: \"!?\"");
    EXPECT_EQ(c.end, 3u);
    EXPECT_EQ(c.weight, 7);
    EXPECT_EQ(c.id, 0);
}

TEST(Punctuation, LongRunsAreCutIntoBoundedCandidates) {
    const common::Punctuation en = common::Punctuation::en(2100000);
    const std::u32string run(100, U'!');
    const auto got = spans_of(en, run, 10);
    // Must stop the test on a mismatch, since back() on an empty vector is undefined. Starting at
    // 10 leaves 90 marks, so the limit has to be no more than that.
    ASSERT_EQ(got.size(), common::MAX_MARK_RUN);
    EXPECT_EQ(got.back().first, 10 + common::MAX_MARK_RUN);
}

TEST(Punctuation, ClassifierOperationsWriteTextOnMaterialize) {
    const common::Punctuation en = common::Punctuation::en(2100000);
    std::vector<lattice::Candidate> out;
    en.candidates(U"x?!", 1, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].end, 3u);
    EXPECT_EQ(out[1].weight, 2100000);
    // Gets the same text and start as the candidates call, because the candidate itself holds only
    // its end.
    en.materialize(U"x?!", 1, out[1]);
    EXPECT_EQ(out[1].text, "name: \"?!\"");
}

// Words come from the output and spacing from the input. Blanks are added as well as removed: "a
// ." against "a." gives "a .". Repeated blanks shrink to one, and one at the end survives.
TEST(PunctuationRestoration, Cases) {
    struct Case {
        const char * input;
        const char * output;
        const char * want;
    } cases[] = {
        {"hello world", "hello   world  ", "hello world "},
        {"it's fine", "it 's fine", "it's fine"},
        {"the dogs' toy", "the dogs 'toy", "the dogs' toy"},
        {"Stop.", "stop .", "stop."},
        {"say ``hi''", "say \" hi ''", "say \"hi''"},
        {"a, b, c", "a , b", "a, b"},
        {"x,y and z, w", "x , y and z , w", "x,y and z, w"},
        {"(a)", "( a )", "(a)"},
        {".a", ". a", ".a"},
        {"a .", "a.", "a ."},
        {"", "", ""},
    };
    for (const Case & c : cases) {
        // The brackets make blanks at either end visible in a failure message.
        EXPECT_EQ(post_process_punct(c.input, c.output), c.want) << "[" << c.input << "] [" << c.output << "]";
    }
}

// Joining depends on the language code: "it 's" closes up in English but not in French, and blanks
// between Japanese characters vanish while Korean keeps its own. Plain double quotes alternate
// between opening and closing.
TEST(MosesDetokenizer, Cases) {
    struct Case {
        const char * code;
        const char * in;
        const char * want;
    } cases[] = {
        {"en", "Hello , world !", "Hello, world!"},
        {"en", "( a ) [ b ] { c }", "(a) [b] {c}"},
        {"en", "it costs $ 5 , or 5 %", "it costs $5, or 5%"},
        {"en", "\" word \" .", "\"word\"."},
        {"en", "\" a \" and \" b \"", "\"a\" and \"b\""},
        {"en", "it 's the Jones ' house", "it's the Jones' house"},
        {"en", "the dog ' s", "the dog 's"},
        {"fr", "it 's", "it 's"},
        {"fr", "the Jones ' house", "the Jones 'house"},
        {"ja", "日本 語 です", "日本語です"},
        {"zh", "中文 abc 中文", "中文 abc 中文"},
        {"ko", "한국 어", "한국 어"},
        {"ja", "ひらがな カタカナ", "ひらがなカタカナ"},
        {"ja", "\u1100x \u1100y", "\u1100x \u1100y"},
        {"en", "well @-@ known", "well-known"},
        {"en", "  a   b  ", "a b"},
        {"en", "\u201E quoted \u201C", "\u201Equoted\u201C"},
        // A “ after an open “ opens anew: its ” went with the word before it.
        {"en", "\u201C a\u201D and \u201C b\u201D", "\u201Ca\u201D and \u201Cb\u201D"},
        {"en", "\u201D x", "\u201D x"},
        {"en", "\u00BF que ?", "\u00BFque?"},
        {"en", "`` a ''", "``a ''"},  // each quote text keeps its own count
        {"en", "", ""},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(moses::detokenize(c.in, c.code), c.want) << c.code << " [" << c.in << "]";
    }
}

TEST(MosesDetokenizer, CharacterSets) {
    EXPECT_EQ(moses::IS_SC.chars().size(), 52u);
    for (char32_t c : {U'$', U'\u00A2', U'\u20AC', U'\u20BD', U'\uFFE6'}) {
        EXPECT_TRUE(moses::IS_SC.contains(c)) << static_cast<uint32_t>(c);
    }
    // This sign directly follows the accepted U+20BD and is a currency symbol in current Unicode,
    // so regenerating the set from newer tables would break this check.
    EXPECT_FALSE(moses::IS_SC.contains(U'\u20BE'));
    for (char32_t c : {U'a', U'Z', U'\u00E9', U'\u00AA', U'\u00B5', U'\u0905', U'\u093E', U'\u3042', U'\u30AB'}) {
        EXPECT_TRUE(moses::IS_ALPHA.contains(c)) << static_cast<uint32_t>(c);
    }
    // Han, Hangul and the letter beyond the 16-bit range are letters in Unicode, but this set
    // leaves them out.
    for (char32_t c : {U'1', U'\'', U'\u4E00', U'\uAC00', U'\U00010400'}) {
        EXPECT_FALSE(moses::IS_ALPHA.contains(c)) << static_cast<uint32_t>(c);
    }
    // Duplicates are dropped as well as sorted.
    EXPECT_EQ(moses::sorted_chars("cabca"), (std::vector<char32_t>{U'a', U'b', U'c'}));
}
