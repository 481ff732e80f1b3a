// Polish electronic addresses, telephone numbers and serial codes: the spelling helpers,
// the segment readers and the candidates of their branches.

#include "lang/pl/context.h"
#include "lang/pl/mod.h"
#include "lang/pl/serial.h"
#include "pl-proposals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace talvex_textnorm;
using pl_proposals::name;
using pl_proposals::Proposal;
using pl_proposals::proposals;
namespace ctx = lang::pl::context;
namespace serial = lang::pl::serial;

// The texts of the candidates of `kind` that end at the end of `chars`.
std::vector<std::string> at_end(const std::u32string & chars, size_t kind) {
    // Order and duplicates are kept, so the tests compare whole lists. Shorter candidates are
    // dropped: an empty result says only that none covers the full text, not that the branch
    // proposed nothing.
    std::vector<std::string> out;
    for (const Proposal & p : proposals(chars, kind)) {
        if (p.end == chars.size()) {
            out.push_back(p.text);
        }
    }
    return out;
}

using Texts = std::vector<std::string>;

TEST(PolishCodes, SpellingAndUrlRest) {
    // Letters keep their case, and each digit or mark becomes a word.
    EXPECT_EQ(ctx::spelled("a-1_B"), "a myślnik jeden podkreślenie B");
    // One letter outside ASCII fails the whole text, whereas the empty text succeeds with an empty
    // reading.
    EXPECT_FALSE(ctx::spelled("ą"));
    EXPECT_EQ(ctx::spelled(""), "");
    // A non-empty reading begins with a space, so it can be appended directly to the reading of a
    // host; port digits are read one by one.
    EXPECT_EQ(ctx::url_rest(":8080"), " dwukropek osiem zero osiem zero");
    EXPECT_EQ(ctx::url_rest(":8080/a"), " dwukropek osiem zero osiem zero ukośnik a");
    EXPECT_EQ(ctx::url_rest("/a/b"), " ukośnik a ukośnik b");
    EXPECT_EQ(ctx::url_rest(""), "");
    // A slash needs something after it, even behind a port. A port is made of digits, and six are
    // too many. A query cannot follow the host directly.
    for (const char * bad : {":80/", ":123456", ":x", "/", "?x"}) {
        EXPECT_FALSE(ctx::url_rest(bad)) << bad;
    }
}

TEST(PolishCodes, Addresses) {
    EXPECT_EQ(at_end(U"10.0.0.1", 10), Texts{name("dziesięć kropka zero kropka zero kropka jeden")});
    // In turn: an octet with a leading zero, a fifth octet, a four-digit octet, a mail domain with
    // two dots, a host with a digit, a plain word and a plain number.
    for (const char32_t * none : {U"10.0.0.01", U"1.2.3.4.5", U"1234.0.0.1", U"jan@a.b.pl", U"http://a1", U"abc",
                                  U"12345"}) {
        EXPECT_EQ(at_end(none, 10), Texts{});
    }
    EXPECT_EQ(at_end(U"jan.nowak@poczta.pl", 10),
              Texts{name("j a n kropka n o w a k małpa p o c z t a kropka p l")});
    // Only the host is kept as a word; scheme and path are spelled out character by character.
    EXPECT_EQ(at_end(U"http://abc:8080/a_b", 10),
              Texts{name("h t t p dwukropek ukośnik ukośnik abc dwukropek osiem zero osiem zero ukośnik a "
                         "podkreślenie b")});
    // Labels of one host differ: "www" is spelled out, "abc" and "xyz" stay whole. In the bare
    // domain below, "pl" is spelled out too.
    EXPECT_EQ(at_end(U"https://www.abc.xyz", 10),
              Texts{name("h t t p s dwukropek ukośnik ukośnik w w w kropka abc kropka xyz")});
    EXPECT_EQ(at_end(U"www.abc.xyz", 10), Texts{name("w w w kropka abc kropka xyz")});
    EXPECT_EQ(at_end(U"przyklad.pl/kontakt", 10), Texts{name("przyklad kropka p l ukośnik k o n t a k t")});
    // The text has 11 characters and the single candidate ends at 10: the final slash stays
    // outside because no path follows it. No candidate stops inside "abc" either.
    std::vector<size_t> ends;
    for (const Proposal & p : proposals(U"http://abc/", 10)) {
        ends.push_back(p.end);
        EXPECT_EQ(p.weight, 1110000);
    }
    EXPECT_EQ(ends, std::vector<size_t>{10});
}

TEST(PolishCodes, TelephoneNumbers) {
    const std::string plus48 = "plus cztery osiem jeden dwa trzy cztery pięć sześć siedem osiem dziewięć";
    EXPECT_EQ(at_end(U"+48 123 456 789", 11), Texts{name(plus48)});
    // Hyphens and spaces between groups are both silent, so the two spellings share one reading.
    // The parentheses below are silent too, and the space after them is optional.
    EXPECT_EQ(at_end(U"+48-123-456-789", 11), Texts{name(plus48)});
    const std::string warsaw = "dwa dwa jeden dwa trzy cztery pięć sześć siedem";
    EXPECT_EQ(at_end(U"(22) 123 45 67", 11), Texts{name(warsaw)});
    EXPECT_EQ(at_end(U"(22)123 45 67", 11), Texts{name(warsaw)});
    // Seven digits are enough, and the last group may be a single digit.
    EXPECT_EQ(at_end(U"12 34 56 7", 11), Texts{name("jeden dwa trzy cztery pięć sześć siedem")});
    EXPECT_EQ(at_end(U"123-456-789", 11).size(), 1u);
    // These include empty or unclosed parentheses, six digits in two groups, dates in three
    // layouts, a plus with no separators after it or with a space right behind it, a doubled
    // space, a dangling hyphen and a letter glued to the end.
    for (const char32_t * none : {U"() 123 45 67", U"(22 123 45 67", U"123 456", U"12-05-2020", U"12.05.2020",
                                  U"2020-05-12", U"+48123456789", U"+1234 567 890", U"+ 48 123 456 789",
                                  U"123  456 789", U"123 456 789-", U"123 456 789a"}) {
        EXPECT_EQ(at_end(none, 11), Texts{});
    }
    // The sentence period is left for another branch: the text has 12 characters and the candidate
    // ends at 11. A size of one also shows that no shorter cut such as "123-456" is offered.
    const std::vector<Proposal> dotted = proposals(U"123-456-789.", 11);
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_EQ(dotted[0].end, 11u);
    EXPECT_EQ(dotted[0].weight, 1110000);
}

TEST(PolishCodes, Segments) {
    // A segment may hold letters on both sides of one run of digits, but not a second run after
    // further letters: "A1B" passes, "A1B2" does not.
    EXPECT_TRUE(serial::segment_accepts("AB12"));
    EXPECT_TRUE(serial::segment_accepts("A1B"));
    EXPECT_TRUE(serial::segment_accepts("1.5"));
    // A dot must have a digit on each side, and a hyphen separates segments, so it cannot occur
    // inside one.
    for (const char * bad : {"", "A1B2", "12.", ".5", "a-b"}) {
        EXPECT_FALSE(serial::segment_accepts(bad)) << bad;
    }
    EXPECT_EQ(serial::segment("K2.5"), "K dwa kropka pięć");
    // Leading zeros force reading digit by digit, as does a length of 13 digits; a short number
    // such as the 12 in "AB12" is read as a cardinal.
    EXPECT_EQ(serial::segment("007"), "zero zero siedem");
    EXPECT_EQ(serial::segment("1234567890123"),
              "jeden dwa trzy cztery pięć sześć siedem osiem dziewięć zero jeden dwa trzy");
    EXPECT_EQ(serial::segment("0"), "zero");
    EXPECT_FALSE(serial::segment("A1B2"));
    // The callback runs once for each way to cut the text. Each dot is either spoken at no cost or
    // dropped for 0.1, so two dots give four cuts, and dropping both costs 0.2.
    std::vector<double> costs;
    size_t left = serial::MAX_CUTS;
    serial::recognize::walk("1.2.3", 0.0, [&](double penalty) { costs.push_back(penalty); }, left);
    EXPECT_EQ(costs, (std::vector<double>{0.0, 0.1, 0.2, 0.1}));
    // This walk must visit the cuts in the same order as the one above, so that the cost and the
    // reading at one index belong together: index 2 is 0.2 and "jeden dwa trzy".
    std::vector<std::string> prefix;
    std::vector<std::string> readings;
    left = serial::MAX_CUTS;
    serial::serial::walk("1.2.3", prefix, readings, left);
    EXPECT_EQ(readings, (Texts{"jeden kropka dwa kropka trzy", "jeden dwa kropka trzy", "jeden dwa trzy",
                               "jeden kropka dwa trzy"}));
}

TEST(PolishCodes, SerialCandidates) {
    // Weight and text are compared as pairs and in order, for candidates that cover the whole
    // text. An empty expectation therefore still allows a shorter candidate.
    auto check = [](const std::u32string & chars, const std::vector<std::pair<int64_t, std::string>> & expected) {
        std::vector<std::pair<int64_t, std::string>> found;
        for (const Proposal & p : proposals(chars, 12)) {
            if (p.end == chars.size()) {
                found.emplace_back(p.weight, p.text);
            }
        }
        EXPECT_EQ(found, expected);
    };
    check(U"AB12", {{2000000, name("AB dwanaście")}});
    check(U"AB-12", {{2000000, name("AB dwanaście")}});
    // A dropped dot adds 100000 to the weight, which is the walk's penalty of 0.1 on the scale
    // where the base is 2000000.
    check(U"A1.5", {{2000000, name("A jeden kropka pięć")}, {2100000, name("A jeden pięć")}});
    check(U"1.2.3", {{2000000, name("jeden kropka dwa kropka trzy")},
                     {2100000, name("jeden dwa kropka trzy")},
                     {2200000, name("jeden dwa trzy")},
                     {2100000, name("jeden kropka dwa trzy")}});
    // Some codes also have a cheaper reading at 1500000, listed first. The general one stays
    // beside it even when the texts are equal; for "CO2" they differ, since the cheaper one spells
    // out the letters.
    check(U"COVID-19", {{1500000, name("COVID dziewiętnaście")}, {2000000, name("COVID dziewiętnaście")}});
    check(U"5G", {{1500000, name("pięć G")}, {2000000, name("pięć G")}});
    check(U"CO2", {{1500000, name("C O dwa")}, {2000000, name("CO dwa")}});
    check(U"abc", {{2000000, name("abc")}});
    check(U"ab_cd", {{2000000, name("ab cd")}});
    check(U"A1B2", {});
    check(U"AB12.", {});
    check(U"ćma1", {});
    // Without its final dot the code is still read, up to end 4. In the same way the hyphen of
    // "X-" is left out, because no segment follows it.
    const std::vector<Proposal> twelve = proposals(U"AB12.", 12);
    ASSERT_EQ(twelve.size(), 1u);
    EXPECT_EQ(twelve[0].end, 4u);
    EXPECT_EQ(twelve[0].text, name("AB dwanaście"));
    const std::vector<Proposal> x = proposals(U"X-", 12);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0].end, 1u);
}

// Long inputs stay linear: the number of digits of a telephone number, the length of a
// serial code and the ways to cut one are bounded.
TEST(PolishCodes, Bounds) {
    // Fifteen digits are accepted and sixteen are not; separators and the plus do not count.
    EXPECT_EQ(at_end(U"+123 456 789 012 345", 11).size(), 1u);
    EXPECT_TRUE(at_end(U"+123 456 789 012 3456", 11).empty());

    // The length grows from 1 in steps of 2, so the loop ends at 65 characters. The prefix of 63
    // ends in a letter and is a well-formed code, so the two checks differ in length alone.
    std::u32string code = U"A";
    while (code.size() < 64) {
        code += U"-A";
    }
    EXPECT_TRUE(at_end(code, 12).empty());
    EXPECT_EQ(at_end(code.substr(0, 63), 12).size(), 1u);

    // Seven dots between digits cut in 128 ways.
    EXPECT_EQ(at_end(U"A1.1.1.1.1.1.1.1", 12).size(), serial::MAX_CUTS);
    std::vector<std::string> prefix;
    std::vector<std::string> readings;
    // The budget stops the walk early. The reading with every dot spoken comes first, so the cap
    // drops only later cuts and never the one without a penalty.
    size_t left = serial::MAX_CUTS;
    serial::serial::walk("1.1.1.1.1.1.1.1", prefix, readings, left);
    ASSERT_EQ(readings.size(), serial::MAX_CUTS);
    EXPECT_EQ(readings[0], "jeden kropka jeden kropka jeden kropka jeden kropka jeden kropka jeden kropka jeden kropka jeden");
}

}  // namespace
