// The Norwegian grammar object: verbalizing its two tag shapes, the candidates of the
// union's search at one start position (members, weights, ids, lazy candidates), and
// materialize writing the lazy ones the same way each time.

#include "lang.h"
#include "lang/nb/mod.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tn = talvex_textnorm;
namespace nb = talvex_textnorm::lang::nb;

namespace {

using Candidates = std::vector<tn::lattice::Candidate>;

// The lookup result is dereferenced straight away, so "nb" has to be registered before any helper
// below can work; RegisteredUnderItsCode asserts that the pointer is not null.
const tn::pipeline::Grammar & grammar() {
    return *tn::lang::grammar("nb");
}

// The search under test is the classifier at index 0 of the grammar's list. Reordering that list
// would point every candidate test here at another classifier; at() throws if the list is empty.
const tn::lattice::Classifier & union_classifier() {
    return *grammar().classifiers().at(0);
}

// The list starts empty on each call, so what comes back belongs to this one start position, in
// the order the classifier added it. Several tests compare by that order.
Candidates candidates_at(const std::u32string & chars, size_t start) {
    Candidates out;
    union_classifier().candidates(chars, start, out);
    return out;
}

// The candidates at `start` ending at `end`.
Candidates ending_at(const Candidates & all, size_t end) {
    Candidates out;
    for (const tn::lattice::Candidate & c : all) {
        if (c.end == end) {
            out.push_back(c);
        }
    }
    return out;
}

// The candidate is taken by value because materialize writes the tag into its text; the caller's
// candidate keeps its own text.
std::string materialized(const std::u32string & chars, size_t start, tn::lattice::Candidate c) {
    union_classifier().materialize(chars, start, c);
    return c.text;
}

// A tag string that does not parse and a token list the grammar refuses both come back as nullopt.
std::optional<std::string> split(const std::string & tags) {
    const std::optional<std::vector<tn::tag::FieldList>> tokens = tn::tag::parse(tags);
    if (!tokens) {
        return std::nullopt;
    }
    return grammar().verbalize_split(*tokens);
}

TEST(NbGrammar, RegisteredUnderItsCode) {
    ASSERT_NE(tn::lang::grammar("nb"), nullptr);
    EXPECT_EQ(&grammar(), &nb::grammar());
    EXPECT_EQ(grammar().code(), "nb");
    EXPECT_EQ(grammar().shape().kind, 2);
    EXPECT_EQ(grammar().classifiers().size(), 4u);
    EXPECT_NE(grammar().punct(), nullptr);
}

TEST(NbGrammar, VerbalizesNameAndDateTokens) {
    // The bytes C2 A0 are the UTF-8 form of the no-break space U+00A0. It joins words inside a
    // name value and becomes an ordinary blank in the spoken text; the same name with an ordinary
    // blank gives nullopt.
    EXPECT_EQ(split("tokens { name: \"fem\xC2\xA0kroner\" }"), std::optional<std::string>("fem kroner"));
    EXPECT_EQ(split("tokens { name: \"fem kroner\" }"), std::nullopt);
    // The fields stand as year, month, day, yet the result reads day, month, year. verbalize
    // refuses the year-first order, as the end of this test shows, so verbalize_split has to deal
    // with the order itself.
    EXPECT_EQ(split("tokens { date { year: \"to tusen\" month: \"mai\" day: \"femte\" } }"),
              std::optional<std::string>("femte mai to tusen"));
    EXPECT_EQ(split("tokens { name: \"i\" } tokens { name: \"dag\" }"), std::optional<std::string>("i dag"));
    EXPECT_EQ(split("tokens { date { year: \"a\" month: \"b\" day: \"c\" era: \"d\" } }"), std::nullopt);
    EXPECT_EQ(split("tokens { money { name: \"x\" } }"), std::nullopt);
    // An empty token list is a valid sentence with empty text, not a failure.
    EXPECT_EQ(grammar().verbalize_split({}), std::optional<std::string>(""));
    const std::optional<std::vector<tn::tag::FieldList>> other = tn::tag::parse("tokens { name: \"x\" }");
    ASSERT_TRUE(other);
    std::vector<tn::tag::FieldList> renamed = *other;
    // The parsed list is const, so a copy is altered: the key of the first token's first field no
    // longer reads "tokens", and that alone makes the grammar refuse it.
    renamed[0][0].key = "token";
    EXPECT_EQ(grammar().verbalize_split(renamed), std::nullopt);
    // verbalize itself takes the date fields only as day, month, year.
    const std::optional<std::vector<tn::tag::FieldList>> date =
        tn::tag::parse("tokens { date { day: \"femte\" month: \"mai\" year: \"to\xC2\xA0tusen\" } }");
    ASSERT_TRUE(date);
    EXPECT_EQ(grammar().verbalize((*date)[0][0].value.dict), std::optional<std::string>("femte mai to tusen"));
    const std::optional<std::vector<tn::tag::FieldList>> ymd =
        tn::tag::parse("tokens { date { year: \"to\" month: \"mai\" day: \"femte\" } }");
    ASSERT_TRUE(ymd);
    EXPECT_EQ(grammar().verbalize((*ymd)[0][0].value.dict), std::nullopt);
}

TEST(NbGrammar, DigitStringsGiveOneLazyCandidatePerVariant) {
    // Weights are listed in the order the search returns them. Each step away from the cheapest
    // reading adds 100000: "150" has one such variant, while "1100" has two places to vary and
    // gives +0, +100000, +100000 and +200000. The sixteen-digit string gets a single literal at
    // 100000000 instead of a cardinal.
    const struct {
        const char * digits;
        std::vector<int64_t> weights;
        int32_t id;
    } cases[] = {
        {"150", {1070000, 1170000}, nb::CARDINAL}, {"1100", {1070000, 1170000, 1170000, 1270000}, nb::CARDINAL},
        {"2000", {1070000}, nb::CARDINAL},         {"0", {1070000}, nb::CARDINAL},
        {"007", {1070000}, nb::CARDINAL},          {"1234567890123456", {100000000}, nb::LITERAL},
    };
    for (const auto & c : cases) {
        const std::u32string chars = tn::text::decode_utf8(c.digits);
        const Candidates all = candidates_at(chars, 0);
        std::vector<int64_t> weights;
        for (const tn::lattice::Candidate & cand : all) {
            // Empty text is what marks a candidate as lazy; its reading is written later by
            // materialize.
            EXPECT_TRUE(cand.text.empty()) << c.digits;
            EXPECT_EQ(cand.id, c.id) << c.digits;
            weights.push_back(cand.weight);
        }
        EXPECT_EQ(weights, c.weights) << c.digits;
    }
    const std::u32string chars = U"1100";
    const Candidates all = candidates_at(chars, 0);
    // One reading per candidate, in search order. The second and third candidates share weight
    // 1170000 and the same id, and both materialize to the same text.
    const char * readings[] = {"tusen\xC2\xA0hundre",
                               "tusen\xC2\xA0"
                               "ett\xC2\xA0hundre",
                               "tusen\xC2\xA0"
                               "ett\xC2\xA0hundre",
                               "ett\xC2\xA0tusen\xC2\xA0"
                               "ett\xC2\xA0hundre"};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(materialized(chars, 0, all[i]), std::string("name: \"") + readings[i] + "\"");
    }
}

TEST(NbGrammar, SpansStartAtWordsAndStopAtOrdinaryBlanks) {
    // Offsets are 0 for the digit, 1 for the blank, 2 for "k" and 3 for "r". Ends are exclusive,
    // so end 1 is the digit alone and end 4 is the whole amount, reached across the blank.
    const std::u32string amount = U"5 kr";
    const Candidates at_digit = candidates_at(amount, 0);
    EXPECT_FALSE(ending_at(at_digit, 1).empty());
    const Candidates money = ending_at(at_digit, 4);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0].id, nb::MONEY);
    EXPECT_EQ(money[0].weight, 1090000);
    EXPECT_EQ(materialized(amount, 0, money[0]), "name: \"fem\xC2\xA0kroner\"");
    // A search begins at the first letter of a word. Offset 3 lies inside "kr" and offset 1 is the
    // blank, so both give nothing.
    EXPECT_FALSE(candidates_at(amount, 2).empty());
    EXPECT_TRUE(candidates_at(amount, 3).empty());
    EXPECT_TRUE(candidates_at(amount, 1).empty());

    const std::u32string title = U"Kong V";
    const Candidates king = ending_at(candidates_at(title, 0), 6);
    ASSERT_EQ(king.size(), 1u);
    EXPECT_EQ(king[0].id, nb::TITLE);
    EXPECT_EQ(king[0].weight, 1030000);
    // The title's text is compared without materialize because the search has already written it,
    // unlike the money candidate above.
    EXPECT_EQ(king[0].text,
              "name: \"Kong\xC2\xA0"
              "den\xC2\xA0"
              "femte\"");
    // The numeral is read as an ordinal after "Kong" but not after "Hus", so no candidate covers
    // this whole text.
    EXPECT_TRUE(ending_at(candidates_at(U"Hus V", 0), 5).empty());
    EXPECT_FALSE(ending_at(candidates_at(U"NOK 50", 0), 6).empty());
    // A zero amount in the simple money shape gives no money candidate at all.
    for (const tn::lattice::Candidate & c : candidates_at(U"0 kr", 0)) {
        EXPECT_NE(c.id, nb::MONEY);
    }
    // A whitelist key leaves nothing for the costlier members.
    const Candidates key = ending_at(candidates_at(U"f.eks.", 0), 6);
    ASSERT_EQ(key.size(), 1u);
    EXPECT_EQ(key[0].weight, 1010000);
    EXPECT_EQ(key[0].id, nb::WHITELIST);
}

// The scan reads a bounded span, so the work at one start position stays constant: a
// word longer than any reading is one literal candidate, marks alone end soon, and a
// span takes a bounded number of blanks.
TEST(NbGrammar, SpansAreBounded) {
    for (const char32_t c : {U'x', U'7'}) {
        const std::u32string word(1000, c);
        const Candidates all = candidates_at(word, 0);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].end, word.size());
        EXPECT_EQ(all[0].id, nb::LITERAL);
    }
    size_t longest = 0;
    for (const tn::lattice::Candidate & c : candidates_at(std::u32string(1000, U'!'), 0)) {
        longest = std::max(longest, c.end);
    }
    EXPECT_LE(longest, 3u);
    // The text is 200 characters of "1 " pairs. A limit of 18 means that a span starting at 0
    // covers at most nine pairs, however many follow.
    std::u32string ones;
    for (int i = 0; i < 100; ++i) {
        ones += U"1 ";
    }
    longest = 0;
    for (const tn::lattice::Candidate & c : candidates_at(ones, 0)) {
        longest = std::max(longest, c.end);
    }
    EXPECT_LE(longest, 18u);
}

TEST(NbGrammar, SignPrefixWrapsTheCandidatesAfterIt) {
    // The sign is at offset 0, the blank at 1 and the digit at 2, so the candidates at 2 are the
    // ones the sign should wrap.
    const std::u32string chars = U"\u00B1 5";
    const Candidates inner = candidates_at(chars, 2);
    const Candidates all = candidates_at(chars, 0);
    size_t wrapped = 0;
    for (const tn::lattice::Candidate & c : all) {
        // rfind with position 0 is a prefix test. The text closes the sign's token and opens a
        // second one; the outermost "tokens {" and "}" are left to the caller.
        if (c.text.rfind("name: \"pluss\xC2\xA0minus\" } tokens { ", 0) == 0) {
            ASSERT_LT(wrapped, inner.size());
            // Wrapped candidates keep the order of the inner ones, so a running index pairs them.
            // The sign adds 1050000: an inner weight of 1070000 becomes 2120000. The end is
            // unchanged because it counts from the start of the whole text.
            EXPECT_EQ(c.weight, inner[wrapped].weight + 1050000);
            EXPECT_EQ(c.end, inner[wrapped].end);
            ++wrapped;
        }
    }
    // Equal counts show that no inner candidate was dropped.
    EXPECT_EQ(wrapped, inner.size());
    // With two signs in a row no candidate holds a second token, so the prefix does not wrap here.
    for (const tn::lattice::Candidate & c : candidates_at(U"\u00B1\u00B15", 0)) {
        EXPECT_EQ(c.text.find("} tokens {"), std::string::npos);
    }
}

TEST(NbGrammar, MaterializeWritesLazyCandidatesOnly) {
    const std::u32string chars = U"12 kr";
    // The text is already filled in and does not fit "12 kr", which shows that materialize leaves
    // it alone instead of computing a new reading.
    tn::lattice::Candidate written{"name: \"x\"", 5, 1090000, nb::MONEY};
    EXPECT_EQ(materialized(chars, 0, written), "name: \"x\"");
    EXPECT_EQ(materialized(U"a b", 0, {"", 3, 100000000, nb::LITERAL}),
              "name: \"a\xC2\xA0"
              "b\"");
    // With a leading zero the digits are read one by one, not as the number seven.
    EXPECT_EQ(materialized(U"007", 0, {"", 3, 1070000, nb::CARDINAL}), "name: \"null\xC2\xA0null\xC2\xA0sju\"");
    EXPECT_EQ(materialized(U"-12", 0, {"", 3, 1070000, nb::CARDINAL}), "name: \"minus\xC2\xA0tolv\"");
    // The id decides the kind of reading and the span supplies the amount and unit. A bare "12"
    // marked as money is therefore read in kroner too.
    for (const char32_t * text : {U"12 kr", U"12 NOK", U"12 kroner", U"12"}) {
        const std::u32string money = text;
        EXPECT_EQ(materialized(money, 0, {"", money.size(), 1090000, nb::MONEY}), "name: \"tolv\xC2\xA0kroner\"");
    }
    EXPECT_EQ(materialized(U"5 SEK", 0, {"", 5, 1090000, nb::MONEY}), "name: \"fem\xC2\xA0svenske\xC2\xA0kroner\"");
    EXPECT_EQ(materialized(U"1 stk", 0, {"", 5, 1100000, nb::MEASURE}), "name: \"ett\xC2\xA0stykk\"");
    EXPECT_EQ(materialized(U"3,5", 0, {"", 3, 1080000, nb::DECIMAL}),
              "name: \"tre\xC2\xA0komma\xC2\xA0"
              "fem\"");
}

// A lazy candidate that no reading matches is an internal fault: the process ends with
// a line naming the kind of candidate.
TEST(NbGrammarDeathTest, UnreadableLazyCandidateEndsTheProcess) {
    // The "12" row is a readable number, but none of its readings costs 1170000, so the weight is
    // part of the match. "0a" is reported as a leading-zero candidate and "abc" as a cardinal one,
    // although both carry the same id and weight.
    const struct {
        const char32_t * text;
        int64_t weight;
        int32_t id;
        const char * message;
    } cases[] = {
        {U"0a", 1070000, nb::CARDINAL, "leading-zero candidate"},
        {U"abc", 1070000, nb::CARDINAL, "cardinal candidate"},
        {U"12", 1170000, nb::CARDINAL, "cardinal candidate"},
        {U"abc", 1080000, nb::DECIMAL, "decimal candidate"},
        {U"abc", 1090000, nb::MONEY, "currency candidate"},
        {U"5 x", 1100000, nb::MEASURE, "measurement candidate"},
    };
    for (const auto & c : cases) {
        const std::u32string chars = c.text;
        // The statement runs in a child process, so the loop goes on after each death; the message
        // is matched as a pattern against the child's error output.
        EXPECT_DEATH(materialized(chars, 0, {"", chars.size(), c.weight, c.id}), c.message) << c.message;
    }
}

// Every candidate of a varied text materializes to a tag, and a second search gives the
// same candidates and the same tags.
TEST(NbGrammar, EveryCandidateMaterializesAlike) {
    const std::u32string chars = tn::text::decode_utf8(
        "Den 17.05.2024 kl. 14:30 kostet 1 200 kr, ca. 5 km og 2,5 % av 12 345; "
        "ring +47 22 33 44 55 eller skriv til ola@nrk.no (se https://nrk.no). "
        "Kong V, Kapittel III, 3. plass, 007, 1/2, ±2 %, ~5 kg, 20 °C, $5k, 100,-, 2024-05-17, [ˈnuːr], "
        "f.eks. nr. 5, § 12, det XXI. århundre, 1990–2000, 4G, COVID-19, v2.1, 10^3.");
    for (int run = 0; run < 2; ++run) {
        // Being static, this list outlives the loop body: run 0 fills it and run 1 compares
        // against it, while seen starts empty in each run.
        static std::vector<std::string> first;
        std::vector<std::string> seen;
        for (size_t start = 0; start < chars.size(); ++start) {
            for (tn::lattice::Candidate c : candidates_at(chars, start)) {
                union_classifier().materialize(chars, start, c);
                EXPECT_FALSE(c.text.empty()) << start;
                // The text is the inside of a token, so it needs the outer "tokens { }" before it
                // can be parsed.
                EXPECT_TRUE(tn::tag::parse("tokens { " + c.text + " }").has_value()) << c.text;
                // Each entry records start, end, weight, id and text, so a change in the order of
                // candidates fails the comparison as well as a change in their content.
                seen.push_back(std::to_string(start) + " " + std::to_string(c.end) + " " + std::to_string(c.weight) +
                               " " + std::to_string(c.id) + " " + c.text);
            }
        }
        if (run == 0) {
            first = seen;
        } else {
            EXPECT_EQ(seen, first);
        }
    }
}

}  // namespace
