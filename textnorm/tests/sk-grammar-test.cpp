// The Slovak grammar object: its verbalizer, the candidates, weights and identifiers the
// union proposes, and the tag text the renderer writes for them.

#include "lang/sk/branches.h"
#include "lang/sk/mod.h"
#include "lang/sk/render.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

namespace sk = talvex_textnorm::lang::sk;
namespace lattice = talvex_textnorm::lattice;
namespace tag = talvex_textnorm::tag;
namespace text = talvex_textnorm::text;

// Takes the object from sk::grammar() through its stages: the first classifier, the union,
// proposes candidates, materialize or render_branch turns a candidate into tag text, and
// verbalize_split turns parsed tags into words. Candidates are compared as tuples of start, end,
// weight and identifier, with positions counted in decoded characters. Words inside a name value
// are held together by the no-break space defined here, which the verbalizer turns back into a
// blank. Building is a state of each thread that enumeration must leave switched on.
const std::string NBSP = "\u00A0";

// Parses the tags and verbalizes the tokens. An empty string skips the parser and goes in as an
// empty token list, whose reading is the empty text.
std::optional<std::string> split(const std::string & tags) {
    if (tags.empty()) {
        return sk::grammar().verbalize_split({});
    }
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tags);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile in a
    // function that returns one. After a failed parse the value_or below supplies an empty list,
    // so the optional is not dereferenced.
    EXPECT_TRUE(tokens.has_value()) << tags;
    return sk::grammar().verbalize_split(tokens.value_or(std::vector<tag::FieldList>()));
}

// (start, end, weight, id) of every candidate the union proposes, the positions taken in
// ascending order as the core does.
using Proposal = std::tuple<size_t, size_t, int64_t, int32_t>;
// Enumerates the candidates at every position. If all is not null it gets one list per position,
// empty ones included, so that its index is the start position.
std::vector<Proposal> proposals(const std::u32string & chars, std::vector<std::vector<lattice::Candidate>> * all) {
    const lattice::Classifier & u = *sk::grammar().classifiers()[0];
    std::vector<Proposal> out;
    for (size_t p = 0; p < chars.size(); ++p) {
        std::vector<lattice::Candidate> found;
        u.candidates(chars, p, found);
        for (const lattice::Candidate & c : found) {
            out.emplace_back(p, c.end, c.weight, c.id);
        }
        if (all != nullptr) {
            // Moved only after the loop above has read the list.
            all->push_back(std::move(found));
        }
    }
    return out;
}

// Enumerates the whole text and then keeps one start, so that the earlier positions have been
// visited first. The start counts characters, not bytes of the UTF-8 input.
std::vector<Proposal> proposals_from(const std::string & utf8, size_t start) {
    std::vector<Proposal> out;
    for (const Proposal & p : proposals(text::decode_utf8(utf8), nullptr)) {
        if (std::get<0>(p) == start) {
            out.push_back(p);
        }
    }
    return out;
}

TEST(SkGrammar, InterfaceOperations) {
    const talvex_textnorm::pipeline::Grammar & g = sk::grammar();
    EXPECT_EQ(g.code(), "sk");
    EXPECT_EQ(g.shape().kind, 2);
    EXPECT_EQ(g.token_join(), " ");
    EXPECT_EQ(g.post_process("a  b"), "a  b");
    EXPECT_FALSE(g.pre_classify(U"x").has_value());
    EXPECT_EQ(g.classifiers().size(), 10u);
    EXPECT_NE(g.punct(), nullptr);
}

TEST(SkGrammar, VerbalizerReadsNamesAndDates) {
    // A name value with an ordinary blank is refused, and one refused token refuses the whole
    // text. A date needs day, month and year with nothing further; its fields may come in any
    // order but are spoken day first.
    const std::vector<std::pair<std::string, const char *>> rows = {
        {"tokens { name: \"dve" + NBSP + "eurá\" }", "dve eurá"},
        {"tokens { name: \"dve eurá\" }", "<none>"},
        {"tokens { name: \"a\" } tokens { name: \"b c\" }", "<none>"},
        {"tokens { date { day: \"prvého\" month: \"mája\" year: \"dvetisíc\" } }", "prvého mája dvetisíc"},
        {"tokens { date { year: \"dvetisíc\" month: \"mája\" day: \"prvého\" } }", "prvého mája dvetisíc"},
        {"tokens { date { day: \"prvého\" month: \"mája\" } }", "<none>"},
        {"tokens { date { day: \"a\" month: \"b\" year: \"c\" era: \"d\" } }", "<none>"},
        {"tokens { name: \"a\" } other { name: \"b\" }", "<none>"},
        {"tokens { name: \"a\" } tokens { name: \"b" + NBSP + "c\" }", "a b c"},
        {"", ""},
    };
    for (const auto & [tags, spoken] : rows) {
        const std::optional<std::string> words = split(tags);
        // The placeholder keeps a refusal apart from the empty reading that the last row expects.
        EXPECT_EQ(words.value_or("<none>"), spoken) << tags;
    }
}

TEST(SkUnion, CandidatesWeightsAndIdentifiers) {
    const std::vector<std::tuple<std::string, size_t, std::vector<Proposal>>> rows = {
        {"pes", 0, {{0, 3, 100000000, 13000}}},
        {"1234567890", 0, {{0, 10, 1040000, 5000}}},
        {"12", 0, {{0, 2, 2210000, 12000}}},
        {"ab12", 2, {}},
        // A number reaches across a unit word, never across an ordinary noun.
        {"5 km", 0, {{0, 1, 2210000, 12000}, {0, 4, 1070000, 8000}}},
        {"5 psov", 0, {{0, 1, 2210000, 12000}}},
        {"Kapitola IV", 0, {{0, 8, 100000000, 13000}, {0, 11, 1030000, 4000}}},
        {"IV", 0, {{0, 2, 100000000, 13000}}},
        {"XL", 0, {{0, 2, 1030000, 4000}, {0, 2, 100000000, 13001}}},
        {"www.ab.cd", 0,
         {{0, 3, 100000000, 13000},
          {0, 6, 1025000, 3000},
          {0, 6, 1025000, 3001},
          {0, 9, 1025000, 3000},
          {0, 9, 1025000, 3001}}},
        {"12:30", 0, {{0, 2, 2210000, 12000}, {0, 5, 1130000, 6000}, {0, 5, 100000000, 13001}}},
        {"2:1", 0, {{0, 1, 2210000, 12000}, {0, 3, 1110000, 12000}}},
        {"5 €", 0, {{0, 1, 2210000, 12000}, {0, 3, 1060000, 7000}}},
        {"0,50 €", 0,
         {{0, 1, 2210000, 12000}, {0, 4, 1090000, 10000}, {0, 6, 1060000, 7000}, {0, 6, 1050000, 7001}}},
    };
    for (const auto & [utf8, start, expected] : rows) {
        EXPECT_EQ(proposals_from(utf8, start), expected) << utf8;
    }
    EXPECT_TRUE(sk::building());
}

TEST(SkUnion, BuildingIsOnForAFreshThreadAndAfterEnumerating) {
    bool fresh = false;
    // Joining before the check makes the write to fresh visible and keeps the captured reference
    // valid.
    std::thread([&fresh] { fresh = sk::building(); }).join();
    EXPECT_TRUE(fresh);
    {
        sk::Restore off;
        EXPECT_FALSE(sk::building());
        {
            sk::Restore inner;
            EXPECT_FALSE(sk::building());
        }
        // The inner guard puts back the state it found, which was off, so leaving a nested scope
        // does not switch building on early.
        EXPECT_FALSE(sk::building());
    }
    proposals_from("5 €", 0);
    EXPECT_TRUE(sk::building());
}

TEST(SkUnion, WholeTextOfMarksGetsPunctuationAtTheStart) {
    const std::vector<Proposal> marks = proposals_from("?!", 0);
    // front() on an empty list is undefined, so the test has to stop here if nothing was proposed.
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(std::get<1>(marks.front()), 2u);
    EXPECT_EQ(std::get<2>(marks.front()), 1100000);
    // With a letter in the text, the weight given to a text made wholly of marks must not appear
    // at the start.
    for (const Proposal & p : proposals_from("?! a", 0)) {
        EXPECT_NE(std::get<2>(p), 1100000);
    }
}

TEST(SkRender, ListsSingleReadingsAndNameTags) {
    EXPECT_EQ(sk::name_tag("dve eurá"), "name: \"dve" + NBSP + "eurá\"");
    EXPECT_EQ(sk::render_branch("www.ab.cd", sk::ELECTRONIC, 1).value_or("<none>"),
              "name: \"www" + NBSP + "bodka" + NBSP + "ab" + NBSP + "bodka" + NBSP + "cd\"");
    // This address has two readings, at 0 and 1, so index 2 is past the end and gives no value.
    EXPECT_FALSE(sk::render_branch("www.ab.cd", sk::ELECTRONIC, 2).has_value());
    EXPECT_FALSE(sk::render_branch("5", 14, 0).has_value());
    EXPECT_FALSE(sk::render_branch("pes", sk::DATE, 0).has_value());
    // A numeral has a single reading, and the index does not select among others: 5 still gives
    // it.
    EXPECT_EQ(sk::render_branch("Kapitola IV", sk::ROMAN, 5).value_or("<none>"),
              "name: \"Kapitola" + NBSP + "štvrtá\"");
    // A plain word keeps its ordinary blank, unlike the text that name_tag builds.
    EXPECT_EQ(sk::render_branch("a b", sk::PLAIN_WORD, 0).value_or("<none>"), "name: \"a b\"");
    // Index 0 of money reads the one currency's amount with its agreeing form; later
    // indexes are the positions of the money readings.
    EXPECT_EQ(sk::render_branch("-5 €", sk::MONEY, 0).value_or("<none>"),
              "name: \"mínus" + NBSP + "päť" + NBSP + "eur\"");
    // The later reading leaves out the zero euros and speaks only the cents.
    EXPECT_EQ(sk::render_branch("0,50 €", sk::MONEY, 1).value_or("<none>"),
              "name: \"päťdesiat" + NBSP + "centov\"");
    EXPECT_EQ(sk::render_branch("5 CA$", sk::MONEY, 0).value_or("<none>"),
              "name: \"päť" + NBSP + "kanadských" + NBSP + "dolárov\"");
}

TEST(SkUnion, MaterializeLeavesWrittenTextAndRendersPlainWords) {
    const lattice::Classifier & u = *sk::grammar().classifiers()[0];
    const std::u32string chars = U"pes a mačka";
    // The fields are text, end, weight and identifier. Text that is already there must survive
    // materialize; the empty one below is filled from characters 0 up to its end at 5, giving "pes
    // a".
    lattice::Candidate written{"name: \"x\"", 3, 0, 12000};
    u.materialize(chars, 0, written);
    EXPECT_EQ(written.text, "name: \"x\"");
    lattice::Candidate plain{"", 5, 0, 13000};
    u.materialize(chars, 0, plain);
    EXPECT_EQ(plain.text, "name: \"pes a\"");
}

// Every candidate of a varied text materializes to a tag text, and a second run of the same
// text gives the same candidates and texts.
TEST(SkUnion, EveryCandidateMaterializesTheSameTwice) {
    const std::u32string chars = text::decode_utf8(
        "Dňa 5. mája 2024 o 14:30 stálo 1,50 € a 3 mil. € (t. j. 15 %), MUDr. Novák, +421 905 123 456, "
        "www.ab.cd, jan@ab.cd, Kapitola IV, XX. storočie, 2024-03-05, 1/2, 2 ½, 21., 5-10, A4, 5 km, "
        "okolo 1 m, ~5 kg, v roku 1990, 80-te, 1980 BC, 10-20 €, 12.10.2020, 1 000 000, COVID-19, 5^6, m².");
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        std::vector<std::vector<lattice::Candidate>> all;
        proposals(chars, &all);
        std::vector<std::string> texts;
        for (size_t p = 0; p < all.size(); ++p) {
            // Taken by value because materialize writes into the candidate.
            for (lattice::Candidate c : all[p]) {
                sk::grammar().classifiers()[0]->materialize(chars, p, c);
                EXPECT_FALSE(c.text.empty()) << p << " " << c.end << " " << c.id;
                texts.push_back(c.text);
            }
        }
        // Enumeration is repeated as well as rendering, so state left behind by the first run
        // would show up as a difference in the second.
        if (run == 0) {
            first = texts;
        } else {
            EXPECT_EQ(texts, first);
        }
    }
    // Two empty lists would compare equal, so the comparison means something only if there were
    // candidates.
    EXPECT_FALSE(first.empty());
}

}  // namespace
