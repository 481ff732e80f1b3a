// The Japanese union and verbalizers: the one whole-text candidate, its path choice, the
// agreement of the two passes over a varied text, and the token shapes the verbalizers take.

#include "lang/ja/taggers/sink.h"
#include "lang/ja/taggers/tokenize_and_classify.h"
#include "lang/ja/verbalizers/mod.h"
#include "permute.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace ja = talvex_textnorm::lang::ja;
using ja::taggers::tokenize_and_classify::Kind;
using ja::taggers::tokenize_and_classify::Union;
using talvex_textnorm::lattice::Candidate;
using talvex_textnorm::text::decode_utf8;

// The function-local static builds the Union on the first call and hands the same const object to
// each later one, so the tests in this file share it.
const Union & the_union() {
    static const Union u;
    return u;
}

// `pos` counts decoded code points, not bytes: in "第3回" position 1 is the "3", although that digit
// sits at byte 3 of the UTF-8 string.
std::vector<Candidate> propose(const std::string & utf8, size_t pos = 0) {
    std::vector<Candidate> out;
    the_union().candidates(decode_utf8(utf8), pos, out);
    return out;
}

TEST(JapaneseUnion, ProposesOneWholeTextCandidateAtTheStart) {
    const std::vector<Candidate> words = propose("本回");
    ASSERT_EQ(words.size(), 1u);
    // The text is made to be wrapped in "tokens { " and " }", so it leaves its first token
    // unopened and its last unclosed. The " } tokens { " in the middle is the boundary between the
    // two tokens.
    EXPECT_EQ(words[0].text, "name: \"本\" } tokens { name: \"回\"");
    // Token weights add up. Two words cost 200000000 here, 100000000 each; the ordinal case below
    // costs 101100000, which is one such word plus 1100000 for the ordinal.
    EXPECT_EQ(words[0].weight, 200000000);
    EXPECT_EQ(words[0].end, 2u);
    EXPECT_EQ(words[0].id, 0);

    // The ordinal beats the word "第", and "3" read as a year cannot beat it at node 2.
    const std::vector<Candidate> ordinal = propose("第3回");
    ASSERT_EQ(ordinal.size(), 1u);
    EXPECT_EQ(ordinal[0].text, "ordinal { integer: \"第三\" } } tokens { name: \"回\"");
    EXPECT_EQ(ordinal[0].weight, 101100000);

    // One negative-cardinal token is cheaper than any two tokens.
    const std::vector<Candidate> negative = propose("-5");
    ASSERT_EQ(negative.size(), 1u);
    EXPECT_EQ(negative[0].text, "cardinal { negative: \"マイナス\" integer: \"五\" }");

    // The single candidate spans the whole text, so it exists only at position 0. An empty text
    // gives no candidate at all rather than an empty one.
    EXPECT_TRUE(propose("第3回", 1).empty());
    EXPECT_TRUE(propose("").empty());
    // White space between tokens is a blank of its own.
    const std::vector<Candidate> blank = propose("は 12 V");
    ASSERT_EQ(blank.size(), 1u);
    EXPECT_EQ(blank[0].text, "name: \"は\" } tokens { name: \"\u00A0\" } tokens { date { year: \"十二\" } } tokens { name: \"ボルト\"");
}

TEST(JapaneseUnion, BothPassesAgreeOnEveryMatch) {
    const std::u32string chars = decode_utf8(
        "令和5年5月6日（月曜日）午後3時15分、第3回の会議で-12.5と3分の1、1/2、√2/3を<b>確認</b>。"
        "Dr.山田は12:30:45に3番目の〜2024/5/16まで1990年代の21世紀を話した!!");
    // The matches are counted because the inner checks run only when something matched; without
    // the final comparison, a run that found nothing would pass.
    size_t matches = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        for (int k = 0; k < Kind::KIND_COUNT; ++k) {
            std::vector<ja::taggers::SpanEntry> spans;
            // The first pass records the span and weight of each match and builds no text. Its
            // list supplies the indexes and weights the second pass is held to.
            ja::taggers::Spans collect(spans);
            the_union().run(static_cast<Kind>(k), chars, p, collect);
            matches += spans.size();
            for (size_t i = 0; i < spans.size(); ++i) {
                std::string text;
                // The second pass reruns the same kind at the same position and writes out only
                // match `i`. This works only if `run` visits matches in the same order for both
                // sinks, since the index is all that links them. Text and sink are fresh for each
                // index.
                ja::taggers::Nth nth(text, static_cast<int64_t>(i));
                the_union().run(static_cast<Kind>(k), chars, p, nth);
                ASSERT_TRUE(nth.found()) << "kind " << k << " at " << p;
                EXPECT_EQ(nth.weight(), spans[i].weight);
                // Each match's tag text parses as one token the verbalizers speak.
                const std::string group = "tokens { " + text + " }";
                const auto tokens = talvex_textnorm::tag::parse(group);
                ASSERT_TRUE(tokens.has_value()) << text;
                ASSERT_EQ(tokens->size(), 1u) << text;
                std::string spoken;
                // The verbalizers are strict about field order (the table in the last test refuses
                // month before year), so the fields go through `first_accepted`, and one accepted
                // field list is enough.
                const bool any = talvex_textnorm::permute::first_accepted(
                    (*tokens)[0][0].value.dict,
                    [&](const talvex_textnorm::tag::FieldList & f) { return ja::verbalizers::verbalize_into(f, spoken); });
                EXPECT_TRUE(any && !spoken.empty()) << text;
            }
        }
    }
    EXPECT_GT(matches, chars.size());  // every character has its word match, many have more
}

// Fields reach the verbalizer in the order written, with no reordering, so the table can test
// order itself. Text that does not parse to one token and a refused token both come back as
// nullopt.
std::optional<std::string> speak(const std::string & tag) {
    const std::string tag_text = tag + " ";  // a closing quote is followed by a blank
    const auto tokens = talvex_textnorm::tag::parse(tag_text);
    if (!tokens || tokens->size() != 1) {
        return std::nullopt;
    }
    // The preset "kept" shows two rules at once: `verbalize_into` appends to its output, and on
    // refusal it leaves the output untouched. After success `substr(4)` drops the four preset
    // letters, so "kept第三" becomes "第三".
    std::string out = "kept";
    if (!ja::verbalizers::verbalize_into((*tokens)[0], out)) {
        EXPECT_EQ(out, "kept") << tag_text;
        return std::nullopt;
    }
    return out.substr(4);
}

TEST(JapaneseVerbalizers, SpeakTheShapesTheyTake) {
    // Rows come in near pairs that mark a boundary. An integer part "一" gains "と", "一と" is left as
    // it is, and "一とと" is refused. One "√" in a denominator is read as ルート, two are refused. Hours
    // with seconds need minutes between them. A name may hold no-break spaces, spoken as plain
    // ones, but not plain spaces.
    const struct {
        const char *               tag;
        std::optional<std::string> spoken;
    } cases[] = {
        {"cardinal { negative: \"-\" integer: \"十二\" }", "-十二"},
        {"cardinal { integer: \"十二\" }", "十二"},
        {"decimal { negative: \"マイナス\" integer_part: \"三\" fractional_part: \"一四\" }", "マイナス三点一四"},
        {"fraction { denominator: \"三\" numerator: \"二\" }", "三分の二"},
        {"fraction { denominator: \"三\" morphosyntactic_features: \"分の\" numerator: \"二\" }", "三分の二"},
        {"fraction { integer_part: \"一\" denominator: \"三\" numerator: \"二\" }", "一と三分の二"},
        {"fraction { integer_part: \"一と\" denominator: \"三\" numerator: \"二\" }", "一と三分の二"},
        {"fraction { integer_part: \"一とと\" denominator: \"三\" numerator: \"二\" }", std::nullopt},
        {"fraction { denominator: \"√二\" numerator: \"一\" }", "ルート二分の一"},
        {"fraction { denominator: \"√二√三\" numerator: \"一\" }", std::nullopt},
        {"fraction { numerator: \"二\" denominator: \"三\" }", std::nullopt},
        {"time { suffix: \"午後\" hours: \"三時\" minutes: \"十五分\" }", "午後三時十五分"},
        {"time { hours: \"三時\" seconds: \"五秒\" }", std::nullopt},
        {"time { minutes: \"三分\" seconds: \"五秒\" }", std::nullopt},
        {"time { suffix: \"午後\" }", std::nullopt},
        {"date { year: \"二千年\" month: \"五月\" }", "二千年五月"},
        {"date { month: \"五月\" year: \"二千年\" }", std::nullopt},
        {"ordinal { integer: \"第三\" }", "第三"},
        {"name: \"p\u00A0h\u00A0d\"", "p h d"},
        {"name: \"p h d\"", std::nullopt},
        {"money { integer: \"三\" }", std::nullopt},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(speak(c.tag), c.spoken) << c.tag;
    }
}

}  // namespace
