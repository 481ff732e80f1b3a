// The French taggers one position at a time: the union's dispatch and identifiers, the
// punctuation classifier, number readings, decimal costs, ordinal, fraction and date
// readings, the word plan and the whitelist.

#include "lang.h"
#include "lang/fr/taggers/cardinal.h"
#include "lang/fr/taggers/word.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <tuple>
#include <vector>

namespace fr = talvex_textnorm::lang::fr;
using talvex_textnorm::lattice::Candidate;
using talvex_textnorm::text::decode_utf8;

namespace {

// `grammar` returns a pointer that is dereferenced without a check, so "fr" must be registered or
// the helpers built on this have no grammar to work with.
const talvex_textnorm::pipeline::Grammar & french() {
    return *talvex_textnorm::lang::grammar("fr");
}

// The union is the classifier at index 0. `at` throws if the grammar has none, so a changed
// classifier list shows up as an exception or as wrong candidates.
const talvex_textnorm::lattice::Classifier & union_classifier() {
    return *french().classifiers().at(0);
}

// The union's candidates at `pos`, each materialized as the core would for a chosen one.
std::vector<Candidate> union_at(const std::u32string & chars, size_t pos) {
    // Two passes share this vector. The first, at position 0, is run for its effect on the
    // classifier, and its candidates are dropped by `clear` so that they do not mix with those at
    // `pos`.
    std::vector<Candidate> out;
    // The word tagger plans a text at position 0.
    union_classifier().candidates(chars, 0, out);
    out.clear();
    union_classifier().candidates(chars, pos, out);
    // `materialize` fills in the text of the candidate it is given, so the loop must take
    // references. The order of the candidates stays as the union gave it, and several tests
    // compare that order.
    for (Candidate & c : out) {
        union_classifier().materialize(chars, pos, c);
    }
    return out;
}

// The candidates with a weight other than the word tagger's, as (end, weight, id, text).
using Row = std::tuple<size_t, int64_t, int32_t, std::string>;
// The word tagger is told apart by its weight, not by its identifier. Its identifiers lie just
// below 6000, so 5999 / 1000 gives 5, the same as a decimal. Tests that group rows by `id / 1000`
// rely on the word candidates being gone: 0 is the whitelist, 1 date, 2 cardinal, 3 fraction, 4
// ordinal and 5 decimal.
std::vector<Row> readings(const std::string & text, size_t pos = 0) {
    std::vector<Row> rows;
    for (const Candidate & c : union_at(decode_utf8(text), pos)) {
        if (c.weight != 200000000) {
            rows.emplace_back(c.end, c.weight, c.id, c.text);
        }
    }
    return rows;
}

// The candidate of the union covering the whole text with `weight`, or an empty text.
std::string whole(const std::string & text, int64_t weight) {
    const std::u32string chars = decode_utf8(text);
    for (const Candidate & c : union_at(chars, 0)) {
        if (c.end == chars.size() && c.weight == weight) {
            return c.text;
        }
    }
    return std::string();
}

std::string cardinal_words(const std::string & digits) {
    std::string words;
    fr::lazy::Text out(words);
    const fr::taggers::cardinal::Reading r = fr::taggers::cardinal::reading_into(decode_utf8(digits), out);
    return r == fr::taggers::cardinal::NONE ? "<none>" : words;
}

}  // namespace

TEST(FrenchUnion, DigitsRunEveryMemberAndIdentifiersNameTheMember) {
    const std::vector<Candidate> at_seven = union_at(U"7", 0);
    // The count is asserted before the elements are indexed, so a missing candidate ends the test
    // instead of reading past the vector.
    ASSERT_EQ(at_seven.size(), 2u);
    EXPECT_EQ(at_seven[0].id, 2000);  // cardinal
    EXPECT_EQ(at_seven[0].text, "cardinal { integer: \"sept\" }");
    // A longer word gets a lower identifier: one character gives 5999, two give 5998.
    EXPECT_EQ(at_seven[1].id, 6000 - 1);  // word, minus its length
    EXPECT_EQ(at_seven[1].text, "name: \"7\"");
    // Thirteen digits have no exact reading; this one has an alternative reading.
    const std::u32string many = U"1000001000000";
    const std::vector<Candidate> at_many = union_at(many, 0);
    // Identifier 2100 marks the alternative reading, as opposed to 2000 for the cardinal of "7".
    // Both give 2 when divided by 1000, so grouping by tagger still counts it as a cardinal.
    const auto longest = std::find_if(at_many.begin(), at_many.end(),
                                      [&](const Candidate & c) { return c.end == many.size() && c.id == 2100; });
    ASSERT_NE(longest, at_many.end());
    EXPECT_EQ(longest->text, "cardinal { integer: \"un milliard un million\" }");
    // With 29 digits, number readings may cover at most the first 13. Only a word candidate may
    // reach further.
    for (const Candidate & c : union_at(U"10000000000000000000000000000", 0)) {
        EXPECT_TRUE(c.end <= 13 || c.weight == 200000000) << c.end;
    }
}

TEST(FrenchUnion, LetterLAndMinusRunTheirMembersOnly) {
    // At "l" the date tagger runs, at "L" it does not.
    EXPECT_EQ(readings("le 5 mars"),
              (std::vector<Row>{{9, 1100000, 1000,
                                 "date { day: \"le cinq\" month: \"mars\" preserve_order: true}"}}));
    // No reading at all is expected here: the article blocks a number at position 0, and the
    // capital keeps the date tagger out.
    EXPECT_TRUE(readings("Le 5 mars").empty());
    // A minus reaches cardinal, fraction and decimal, never the ordinal or date tagger.
    EXPECT_EQ(readings("-2e"), (std::vector<Row>{{2, 1100000, 2000, "cardinal { negative: \"true\" integer: \"deux\" }"}}));
    // The cardinal "-1" comes before the fraction that covers all four characters. The sign is a
    // field of its own in both, and the numerator stays "un".
    const std::vector<Row> half = readings("-1/2");
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(std::get<3>(half[0]), "cardinal { negative: \"true\" integer: \"un\" }");
    EXPECT_EQ(std::get<3>(half[1]),
              "fraction { negative: \"true\" numerator: \"un\" denominator: \"deux\" morphosyntactic_features: "
              "\"ième\" }");
    EXPECT_EQ(std::get<2>(half[1]), 3000);
}

TEST(FrenchUnion, MaterializeRoutesByIdentifierAndWordWeight) {
    const std::u32string chars = U"3,5";
    std::vector<Candidate> out;
    union_classifier().candidates(chars, 0, out);
    // No decimal reading has identifier 3: the text stays empty, the identifier is kept.
    Candidate unknown{std::string(), 3, 1099990, 5003};
    union_classifier().materialize(chars, 0, unknown);
    EXPECT_EQ(unknown.text, "");
    EXPECT_EQ(unknown.id, 5003);
    Candidate decimal{std::string(), 3, 1099990, 5000};
    union_classifier().materialize(chars, 0, decimal);
    EXPECT_EQ(decimal.text, "decimal { integer_part: \"trois\" fractional_part: \"cinq\" preserve_order: true }");
    EXPECT_EQ(decimal.id, 5000);
    // A candidate that already has a text is left alone, although its identifier names a decimal
    // reading that would give another one.
    Candidate written{"name: \"x\"", 3, 1099990, 5000};
    union_classifier().materialize(chars, 0, written);
    EXPECT_EQ(written.text, "name: \"x\"");
    // The weight is decisive here: identifier 2000 names the cardinal, yet the word weight yields
    // the verbatim span up to `end`. The identifier is not rewritten.
    Candidate word{std::string(), 3, 200000000, 2000};
    union_classifier().materialize(chars, 0, word);
    EXPECT_EQ(word.text, "name: \"3,5\"");
    EXPECT_EQ(word.id, 2000);
}

TEST(FrenchPunct, MarkRunsButNotLettersDigitsOrSpaces) {
    const talvex_textnorm::lattice::Classifier & punct = *french().punct();
    // Only the character at the position counts: " !" has a mark, but it starts with a space and
    // gives nothing.
    for (const char32_t * text : {U"a", U"Z", U"5", U" !"}) {
        std::vector<Candidate> out;
        punct.candidates(text, 0, out);
        EXPECT_TRUE(out.empty());
    }
    const std::tuple<std::u32string, std::vector<size_t>, std::string> cases[] = {
        {U"!", {1}, "name: \"!\""},
        {U"« a", {1}, "name: \"«\""},
        {U"...", {1, 2, 3}, "name: \"...\""},
    };
    // A run of marks offers each of its prefixes, shortest first, so "..." ends at 1, 2 and 3 and
    // the last candidate holds the full run. "« a" stops at 1 because a space ends the run.
    for (const auto & [text, ends, last] : cases) {
        std::vector<Candidate> out;
        punct.candidates(text, 0, out);
        std::vector<size_t> got;
        for (const Candidate & c : out) {
            got.push_back(c.end);
            EXPECT_EQ(c.weight, 2100000);
        }
        EXPECT_EQ(got, ends);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back().text, last);
    }
}

TEST(FrenchCardinal, Readings) {
    // The plural "s" depends on what follows: 80 is "quatre-vingts", but 81 and 80000 drop the
    // "s", while "cinq cents millions" keeps it. A final 1 takes "et" in 1001 and 1000001, but not
    // in 101 or 2001. Spaces are accepted only between groups of three digits, so "12 345" is read
    // and "1 2" is not. A leading zero is refused even when the rest is a valid number.
    const std::pair<const char *, const char *> cases[] = {
        {"0", "zéro"},
        {"1", "un"},
        {"10", "dix"},
        {"17", "dix-sept"},
        {"21", "vingt et un"},
        {"22", "vingt-deux"},
        {"70", "soixante-dix"},
        {"71", "soixante et onze"},
        {"77", "soixante-dix-sept"},
        {"80", "quatre-vingts"},
        {"81", "quatre-vingt-un"},
        {"90", "quatre-vingt-dix"},
        {"91", "quatre-vingt-onze"},
        {"100", "cent"},
        {"101", "cent un"},
        {"200", "deux cents"},
        {"201", "deux cent un"},
        {"1000", "mille"},
        {"1001", "mille et un"},
        {"2001", "deux mille un"},
        {"1 000", "mille"},
        {"80000", "quatre-vingt mille"},
        {"1000000", "un million"},
        {"1000001", "un million et un"},
        {"2 000 000", "deux millions"},
        {"1001000", "un million mille"},
        {"1000000000", "un milliard"},
        {"2 500 000 000", "deux milliards cinq cents millions"},
        {"3 500 000 000 001", "trois billions cinq cents milliards et un"},
        {"1 001 000 000 000", "un billion un milliard"},
        {"12 345", "douze mille trois cent quarante-cinq"},
        {"05", "<none>"},
        {"007", "<none>"},
        {"0123", "<none>"},
        {"00", "<none>"},
        {"1 2", "<none>"},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(cardinal_words(digits), words) << digits;
    }
}

TEST(FrenchCardinal, CandidateSpans) {
    // Collects the ends of the cardinal readings in the order given. Dividing by 1000 takes in the
    // exact and the alternative reading alike.
    auto ends = [](const std::string & text) {
        std::vector<size_t> out;
        for (const Row & r : readings(text)) {
            if (std::get<2>(r) / 1000 == 2) {
                out.push_back(std::get<0>(r));
            }
        }
        return out;
    };
    // The two digits after the space are not a full group, so the spans stay within "1234". In the
    // next case two spaces break the join even though "345" is a full group.
    EXPECT_EQ(ends("1234 56"), (std::vector<size_t>{1, 2, 3, 4}));
    EXPECT_EQ(ends("12  345"), (std::vector<size_t>{1, 2}));
    // Full stops between groups of three join them: 1.000 is one number.
    EXPECT_EQ(ends("1.000"), (std::vector<size_t>{1, 5}));
    // Neither two nor four digits after the full stop make a group of three. "1.0000" does not
    // fall back to "1.000" with a digit left over.
    EXPECT_EQ(ends("1.00"), (std::vector<size_t>{1}));
    EXPECT_EQ(ends("1.0000"), (std::vector<size_t>{1}));
    // "12 3" and "12 34" have no reading.
    EXPECT_EQ(ends("12 345"), (std::vector<size_t>{1, 2, 6}));
    // A leading zero has no reading; a lone zero has.
    EXPECT_EQ(ends("05"), (std::vector<size_t>{1}));
    EXPECT_EQ(ends("0123"), (std::vector<size_t>{1}));
    EXPECT_EQ(whole("-42", 1100000), "cardinal { negative: \"true\" integer: \"quarante-deux\" }");
}

TEST(FrenchDecimal, FractionShapesAndCosts) {
    // The second column is a cost added to the base weight 1100000. "3,5" costs -10 and "3,14"
    // -20; "3,1415" is split into the pairs 14 and 15, also at -20, and "3,14159" adds the odd 9
    // by itself. Three digits are read as one number at +10, so "3,500" is looked up at 1100010. A
    // zero in front, as in "3,05", is spoken and costs nothing.
    const std::tuple<const char *, int64_t, const char *> cases[] = {
        {"3,5", -10, "integer_part: \"trois\" fractional_part: \"cinq\""},
        {"3,14", -20, "integer_part: \"trois\" fractional_part: \"quatorze\""},
        {"3,50", -20, "integer_part: \"trois\" fractional_part: \"cinquante\""},
        {"3,500", 10, "integer_part: \"trois\" fractional_part: \"cinq cents\""},
        {"3,141", 10, "integer_part: \"trois\" fractional_part: \"cent quarante et un\""},
        {"3,1415", -20, "integer_part: \"trois\" fractional_part: \"quatorze quinze\""},
        {"3,14159", -20, "integer_part: \"trois\" fractional_part: \"quatorze quinze neuf\""},
        {"3,05", 0, "integer_part: \"trois\" fractional_part: \"zéro cinq\""},
        {"3,0", -10, "integer_part: \"trois\" fractional_part: \"zéro\""},
        {"2,5 milliards", -10, "integer_part: \"deux\" fractional_part: \"cinq\" quantity: \"milliards\""},
        {"2 millions", 0, "integer_part: \"deux\" quantity: \"millions\""},
        {"2  millions", 0, "integer_part: \"deux\" quantity: \"millions\""},
        {"123456 millions", 0,
         "integer_part: \"cent vingt-trois mille quatre cent cinquante-six\" quantity: \"millions\""},
        {"-1,5", -10, "negative: \"true\" integer_part: \"un\" fractional_part: \"cinq\""},
    };
    for (const auto & [text, cost, fields] : cases) {
        EXPECT_EQ(whole(text, 1100000 + cost), std::string("decimal { ") + fields + " preserve_order: true }") << text;
    }
}

TEST(FrenchDecimal, SpansWithoutAReading) {
    // The order of the ends is kept, not sorted, so these expectations also fix the order in which
    // the decimal tagger gives its readings.
    auto decimal_ends = [](const std::string & text) {
        std::vector<size_t> out;
        for (const Row & r : readings(text)) {
            if (std::get<2>(r) / 1000 == 5) {
                out.push_back(std::get<0>(r));
            }
        }
        return out;
    };
    // The readings with a quantity come first: 11 stops after "million", 12 takes in the "s", and
    // the bare "2,5" at 3 follows.
    EXPECT_EQ(decimal_ends("2,5 millions"), (std::vector<size_t>{11, 12, 3}));
    EXPECT_EQ(decimal_ends("2 millions"), (std::vector<size_t>{9, 10}));
    // The fractional parts "1", "12" and "120" are read. A longer one would continue with the pair
    // "03", and no such span has a reading.
    EXPECT_EQ(decimal_ends("3,120345"), (std::vector<size_t>{3, 4, 5}));
    // After a fractional part, two spaces cut off the quantity and leave only "2,5". After a plain
    // integer they do not: "2  millions" is read in full above.
    EXPECT_EQ(decimal_ends("2,5  millions"), (std::vector<size_t>{3}));
    // Seven digits before a quantity give nothing, while the six of "123456 millions" are read
    // above.
    EXPECT_TRUE(decimal_ends("1234567 millions").empty());
    EXPECT_TRUE(decimal_ends("3, 5").empty());
    EXPECT_TRUE(decimal_ends("3,x").empty());
}

TEST(FrenchOrdinal, SuffixesGiveTheirFeatures) {
    // Different spellings share one feature: "e", "ème" and "°" become "ième", and "re" and "ère"
    // become "ière". The plural is kept apart, as "es" becomes "ièmes". The integer goes through
    // the same grouping as a cardinal, so "1 000e" is "mille".
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"1er", "un", "ier"},        {"1ère", "un", "ière"}, {"2ème", "deux", "ième"},
        {"3°", "trois", "ième"},     {"2es", "deux", "ièmes"}, {"1 000e", "mille", "ième"},
        {"12e", "douze", "ième"},    {"1re", "un", "ière"},  {"1res", "un", "ières"},
        {"1ers", "un", "iers"},
    };
    for (const auto & [text, integer, features] : cases) {
        EXPECT_EQ(whole(text, 1100000), std::string("ordinal { integer: \"") + integer +
                                            "\" morphosyntactic_features: \"" + features + "\" }")
            << text;
    }
    // "e" is a prefix of "es" and "er".
    EXPECT_EQ(readings("2es").size(), 3u);  // cardinal 2, ordinals 2e and 2es
    // "nd" and "d" are not taken as suffixes. "1 2e" fails for another reason: "1 2" is not a
    // number, so there is nothing for the "e" to attach to.
    for (const char * text : {"2nd", "2d", "1 2e"}) {
        for (const Row & r : readings(text)) {
            EXPECT_NE(std::get<2>(r) / 1000, 4) << text;
        }
    }
}

TEST(FrenchFraction, BodiesAndMixedNumbers) {
    std::vector<size_t> ends;
    for (const Row & r : readings("1/25")) {
        if (std::get<2>(r) / 1000 == 3) {
            ends.push_back(std::get<0>(r));
        }
    }
    // A denominator may stop early: 3 is the end of "1/2" and 4 that of "1/25".
    EXPECT_EQ(ends, (std::vector<size_t>{3, 4}));
    const std::vector<Row> mixed = readings("1 1/2");
    // The mixed number must appear with exactly this end, weight, identifier and text. It is
    // searched for in the list because shorter readings, such as the cardinal "1", start at the
    // same position.
    const Row expected{5, 1090000, 3000,
                       "fraction { integer_part: \"un\" numerator: \"un\" denominator: \"deux\" "
                       "morphosyntactic_features: \"ième\" }"};
    EXPECT_NE(std::find(mixed.begin(), mixed.end(), expected), mixed.end());
    // A numerator of 10 makes the feature plural. If the fraction were missing, `whole` would
    // return an empty text, the search would find nothing and the check would fail too.
    EXPECT_NE(whole("10/3", 1090000).find("morphosyntactic_features: \"ièmes\""), std::string::npos);
    for (const char * text : {"1 /2", "1/ 2", "1/x"}) {
        for (const Row & r : readings(text)) {
            EXPECT_NE(std::get<2>(r) / 1000, 3) << text;
        }
    }
}

TEST(FrenchDate, ReadingsInOrderWithTheirIdentifiers) {
    using Span = std::pair<size_t, int32_t>;
    // Turns each date row into its end and its index among the date readings at that position,
    // taken from the identifier by subtracting 1000.
    auto dates = [](const std::string & text, size_t pos = 0) {
        std::vector<Span> out;
        for (const Row & r : readings(text, pos)) {
            if (std::get<2>(r) / 1000 == 1) {
                out.emplace_back(std::get<0>(r), std::get<2>(r) - 1000);
            }
        }
        return out;
    };
    // "12/03" is reading 0; the years 20, 202 and 2021 are readings 1 to 3. The index counts the
    // readings that exist, not their kind: with dashes the form without a year is gone, so
    // "12-03-20" gets index 0 instead of 1.
    EXPECT_EQ(dates("12/03/2021"), (std::vector<Span>{{5, 0}, {8, 1}, {9, 2}, {10, 3}}));
    EXPECT_EQ(dates("le 5 mars 1999"), (std::vector<Span>{{9, 0}, {12, 1}, {13, 2}, {14, 3}}));
    // A dashed day and month without a year is no date.
    EXPECT_EQ(dates("1-3 mars"), (std::vector<Span>{{8, 0}}));
    EXPECT_TRUE(dates("2-1").empty());
    EXPECT_EQ(dates("12-03-2021"), (std::vector<Span>{{8, 0}, {9, 1}, {10, 2}}));
    // A month ends its digits.
    EXPECT_TRUE(dates("12/13/2020").empty());
    // Only the full month is offered. There is no reading for "12/1" that leaves the "0" behind.
    EXPECT_EQ(dates("12/10"), (std::vector<Span>{{5, 0}}));
    EXPECT_TRUE(dates("12-15").empty());
    EXPECT_TRUE(dates("32/01").empty());
    // The year "07" has a leading zero and adds no reading, so only "05.06" is left.
    EXPECT_EQ(dates("05.06.07"), (std::vector<Span>{{5, 0}}));
    // A year takes at most four digits, so the fifth is left outside the last span.
    EXPECT_EQ(dates("12/03/20215"), (std::vector<Span>{{5, 0}, {8, 1}, {9, 2}, {10, 3}}));
    // The second separator must match the first. After a full stop, the dash does not introduce a
    // year.
    EXPECT_EQ(dates("12.03-2021"), (std::vector<Span>{{5, 0}}));
    EXPECT_EQ(dates("le 12 mai 2020"), (std::vector<Span>{{9, 0}, {12, 1}, {13, 2}, {14, 3}}));
    EXPECT_EQ(dates("le 12 mars 2020"), (std::vector<Span>{{10, 0}, {13, 1}, {14, 2}, {15, 3}}));
    EXPECT_EQ(dates("12 mai."), (std::vector<Span>{{6, 0}}));
    EXPECT_EQ(dates("12 mars."), (std::vector<Span>{{7, 0}}));
    EXPECT_EQ(dates("les 3-4 juin 2024"), (std::vector<Span>{{12, 0}, {15, 1}, {16, 2}, {17, 3}}));
    // The same digits give two readings: "1/2" as day and month, then the whole text, where "mars"
    // is the month.
    EXPECT_EQ(dates("1/2 mars"), (std::vector<Span>{{3, 0}, {8, 1}}));
    EXPECT_TRUE(dates("1er janvier").empty());
    // No day starts inside a number.
    EXPECT_TRUE(dates("49.3", 1).empty());
    EXPECT_TRUE(dates("112/03", 1).empty());
}

TEST(FrenchDate, TagTexts) {
    // A first day is "premier" at the start of a range, and "1-3" is joined by "au". With "les" in
    // front the two days simply follow each other. The day "07" is accepted with its zero,
    // although the cardinal reader refuses "007" and "05".
    const std::pair<const char *, const char *> cases[] = {
        {"12/03/2021", "date { day: \"douze\" month: \"mars\" year: \"deux mille vingt et un\" preserve_order: true }"},
        {"le 5 mars 1999",
         "date { day: \"le cinq\" month: \"mars\" year: \"mille neuf cent quatre-vingt-dix-neuf\" preserve_order: "
         "true}"},
        {"1-3 mars", "date { day: \"premier au trois\" month: \"mars\" preserve_order: true }"},
        {"les 3-4 juin 2024",
         "date { day: \"les trois quatre\" month: \"juin\" year: \"deux mille vingt-quatre\" preserve_order: true }"},
        {"07/2", "date { day: \"sept\" month: \"février\" preserve_order: true }"},
        {"20s", "date { year: \"twenties\" preserve_order: true }"},
        {"60s", "date { year: \"sixties \" preserve_order: true }"},
    };
    for (const auto & [text, tag] : cases) {
        EXPECT_EQ(whole(text, 1100000), tag) << text;
    }
}

namespace {

// The plan of `text` as two strings of the length of the text: "s" where a word may start
// inside a chunk (a chunk's first character is left out), "e" where one may end inside it.
std::pair<std::string, std::string> inner_plan(const std::u32string & chars) {
    // A new plan is built for each text, so no marks carry over from the case before.
    fr::taggers::word::Plan plan;
    plan.build(chars);
    std::string starts(chars.size(), '.');
    std::string ends(chars.size(), '.');
    for (size_t i = 0; i < chars.size(); ++i) {
        // A chunk is a run of characters between lattice spaces. Its first character is filtered
        // out of the starts, which leaves only the boundaries that the plan finds within a chunk.
        const bool chunk_start = !talvex_textnorm::text::is_lattice_space(chars[i]) &&
                                 (i == 0 || talvex_textnorm::text::is_lattice_space(chars[i - 1]));
        if (plan.starts[i] && !chunk_start) {
            starts[i] = 's';
        }
        if (plan.ends[i]) {
            ends[i] = 'e';
        }
    }
    return {starts, ends};
}

}  // namespace

TEST(FrenchWord, PlanOfInnerStartsAndEnds) {
    // A mark sits on the index where a span ends or the next one starts. In "3 millionsx" the
    // starts 9 and 10 follow "3 million" and "3 millions", the same ends the decimal tagger gives.
    // In "3 maison" the start at 5 follows "3 mai". In "le 12 mars" the end at 4 lets the word "1"
    // stop before "2 mars". Capitals, as in "3 Mars", open no such boundary.
    const std::tuple<std::u32string, std::string, std::string> cases[] = {
        {U"bonjour le monde", "................", "................"},
        {U"le 12 mars", "....s.....", "....e....."},
        {U"elle 2020", "......sss", "..e......"},
        {U"3 millionsx", ".........ss", "..........."},
        {U"3 maison", ".....s..", "........"},
        {U"a-5- 3", "......", ".ee..."},
        {U"xle hon.", "........", ".e......"},
        {U"a hon.x", "......s", "......."},
        {U"hon.x", ".....", "....."},
        {U"le 2a34", "....s..", "......."},
        {U"le 20.20", "....ss.s", "........"},
        {U"a1 2020", "....sss", ".e....."},
        {U"a1 x", "....", "...."},
        {U"a3 milli", "........", "........"},
        {U"a3 mai", "......", ".e...."},
        {U"xmars 20", ".......s", "........"},
        {U"MARS 2020", ".........", "........."},
        {U"3 Mars", "......", "......"},
        {U"a\v3 3", ".....", "..e.."},
        {U"a\t3 3", ".....", "....."},
    };
    for (const auto & [text, starts, ends] : cases) {
        const auto [got_starts, got_ends] = inner_plan(text);
        EXPECT_EQ(got_starts, starts) << talvex_textnorm::text::encode_utf8(text);
        EXPECT_EQ(got_ends, ends) << talvex_textnorm::text::encode_utf8(text);
    }
}

TEST(FrenchWord, CandidatesLongestFirstAndVerbatimText) {
    const std::u32string chars = U"le 12 mars";
    std::vector<std::pair<size_t, int32_t>> got;
    for (const Candidate & c : union_at(chars, 3)) {
        if (c.weight == 200000000) {
            got.emplace_back(c.end, c.id);
        }
    }
    // The word "12" ends at 5, the end of its chunk, and "1" at 4, the inner end from the plan.
    // The longer one comes first and has the lower identifier.
    EXPECT_EQ(got, (std::vector<std::pair<size_t, int32_t>>{{5, 6000 - 2}, {4, 6000 - 1}}));
    const std::vector<Candidate> quoted = union_at(U"a\"b", 0);
    ASSERT_EQ(quoted.size(), 1u);
    // The quotation mark inside the word is copied as it is, without an escape.
    EXPECT_EQ(quoted[0].text, "name: \"a\"b\"");
    // Position 1 is inside "ab" and nothing in the text opens a boundary there, so not even a word
    // candidate starts at it.
    EXPECT_TRUE(union_at(U"ab cd", 1).empty());
}

TEST(FrenchWhitelist, Matches) {
    // The sign is matched at its own position only. From the "5", no whitelist candidate may take
    // in "50%" as a whole.
    for (const Row & r : readings("50%", 0)) {
        EXPECT_NE(std::get<1>(r), 1010000);
    }
    EXPECT_EQ(readings("50%", 2), (std::vector<Row>{{3, 1010000, 0, "name: \"pour\u00A0cent\""}}));
    // Ends count code points, not bytes: each superscript letter adds one, so the three titles end
    // at 2, 3 and 4.
    EXPECT_EQ(readings("Dʳᵉˢ"), (std::vector<Row>{{2, 1010000, 0, "name: \"Docteur\""},
                                                 {3, 1010000, 0, "name: \"Docteure\""},
                                                 {4, 1010000, 0, "name: \"Docteures\""}}));
    // The article belongs to the match because it changes to "l’". The span of 7 takes in the full
    // stop of "hon.", whereas the one for "le très hon." ends at 11, before it.
    EXPECT_EQ(readings("le hon. député"), (std::vector<Row>{{7, 1010000, 0, "name: \"l’honorable\""}}));
    EXPECT_EQ(readings("le très hon."), (std::vector<Row>{{11, 1010000, 0, "name: \"le\u00A0très\u00A0honorable\""}}));
    EXPECT_TRUE(readings("le").empty());
    EXPECT_EQ(readings("Mme"), (std::vector<Row>{{3, 1010000, 0, "name: \"Madame\""}}));
    // A unit after a number only; "M." after an initial is one.
    EXPECT_EQ(readings("5 km", 2), (std::vector<Row>{{4, 1010000, 0, "name: \"kilomètres\""}}));
    EXPECT_TRUE(readings("km").empty());
    EXPECT_TRUE(readings("J. M. Dupont", 3).empty());
}
