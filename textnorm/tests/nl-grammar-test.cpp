// The Dutch grammar: the union's scan, the classification dispatcher's candidates and
// weights, the writing of chosen deferred candidates, the verbalizer and the punctuation
// classifier.

#include "lang/nl/mod.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <cstdint>

#include <string>
#include <utility>
#include <vector>

namespace nl = talvex_textnorm::lang::nl;
namespace lattice = talvex_textnorm::lattice;
namespace tag = talvex_textnorm::tag;

namespace {

// U+00A0 in UTF-8. It stands for the spaces inside a name value, because the verbalizer turns it
// back into a plain space but answers nullopt for a name holding a plain space.
const std::string NBSP = "\xC2\xA0";
// Closes one token and opens the next. It works because a candidate's text sits inside "tokens {
// ... }", as fields() wraps it, so a single candidate can write two tokens, such as "ongeveer"
// followed by "dokter".
const std::string BREAK = " } tokens { ";

// A candidate without its end, which classify() checks separately. An empty text means the
// candidate is deferred: its words are written later by materialize from the span, id and weight.
struct Proposal {
    int32_t id;
    int64_t weight;
    std::string text;

    bool operator==(const Proposal & o) const {
        return id == o.id && weight == o.weight && text == o.text;
    }
};

// Lets GoogleTest print readable values when a comparison of proposals fails, instead of raw
// bytes.
std::ostream & operator<<(std::ostream & os, const Proposal & p) {
    return os << "{" << p.id << ", " << p.weight << ", \"" << p.text << "\"}";
}

using Proposals = std::vector<Proposal>;

// Runs the dispatcher on one whole span and keeps the proposals in the order they came, so
// comparing complete lists also checks order and duplicates. A null prefix becomes nullopt,
// meaning that no prefix word is given.
Proposals classify(const std::string & text, const char * prefix = nullptr) {
    std::vector<lattice::Candidate> out;
    nl::Union().classify(text, 7, prefix ? std::optional<std::string_view>(prefix) : std::nullopt, out);
    Proposals proposals;
    for (const lattice::Candidate & c : out) {
        // The end passed in is only a marker that has to come back unchanged on each candidate.
        // EXPECT is needed here, since ASSERT macros do not compile in a function that returns a
        // value.
        EXPECT_EQ(c.end, 7u) << text;
        proposals.push_back({c.id, c.weight, c.text});
    }
    return proposals;
}

// For spans where only one reading matters: other proposals may be present, but id, weight and
// text must all match exactly.
bool proposes(const Proposals & proposals, const Proposal & wanted) {
    for (const Proposal & p : proposals) {
        if (p == wanted) {
            return true;
        }
    }
    return false;
}

// Keeps order and repeats. "9:05" yields 2050000 twice for id 2000, and collapsing the two would
// hide that.
std::vector<int64_t> weights_of(const Proposals & proposals, int32_t id) {
    std::vector<int64_t> out;
    for (const Proposal & p : proposals) {
        if (p.id == id) {
            out.push_back(p.weight);
        }
    }
    return out;
}

// Builds the expected name field. Going byte by byte is fine for UTF-8 input, because the byte of
// a space does not occur inside a multi-byte character.
std::string name(const std::string & words) {
    std::string out = "name: \"";
    for (const char c : words) {
        out += c == ' ' ? NBSP : std::string(1, c);
    }
    return out + "\"";
}

// The candidates the union proposes at `start` of `text`.
std::vector<lattice::Candidate> scan(const std::string & text, size_t start) {
    std::vector<lattice::Candidate> out;
    nl::Union().candidates(talvex_textnorm::text::decode_utf8(text), start, out);
    return out;
}

// Drops only neighbouring repeats, so the expected lists also require candidates with the same end
// to come out together. An end that came back later would be listed twice.
std::vector<size_t> ends_of(const std::vector<lattice::Candidate> & candidates) {
    std::vector<size_t> ends;
    for (const lattice::Candidate & c : candidates) {
        if (ends.empty() || ends.back() != c.end) {
            ends.push_back(c.end);
        }
    }
    return ends;
}

// The text of a deferred candidate over all of `span` once it is chosen.
std::string materialize(const std::string & span, int32_t id, int64_t weight) {
    const std::u32string chars = talvex_textnorm::text::decode_utf8(span);
    // The end is counted in code points, not bytes, and the text starts empty as for a deferred
    // candidate. Id and weight together select the reading, so callers must pass a weight that
    // classification really gives to that span.
    lattice::Candidate c{"", chars.size(), weight, id};
    nl::Union().materialize(chars, 0, c);
    return c.text;
}

// Weights are in millionths. 105 weighs 10000 more than a single digit, both as id 11000 (2120000
// against 2110000) and as id 12000 (5010000 against 5000000). A leading zero changes the set: "05"
// gets 2160000 and loses the 5000000 reading, while "00" and the 13-digit string keep only 2310000
// under id 11000.
TEST(NlClassify, DigitStrings) {
    EXPECT_EQ(classify("5"),
              (Proposals{{11000, 2110000, ""}, {12000, 5000000, ""}, {12000, 5100000, ""}, {13000, 100000000, ""}}));
    EXPECT_EQ(classify("105"), (Proposals{{11000, 2120000, ""},
                                          {12000, 5010000, ""},
                                          {11000, 2310000, ""},
                                          {12000, 5100000, ""},
                                          {13000, 100000000, ""}}));
    EXPECT_EQ(classify("05"),
              (Proposals{{11000, 2160000, ""}, {11000, 2310000, ""}, {12000, 5100000, ""}, {13000, 100000000, ""}}));
    EXPECT_EQ(classify("00"), (Proposals{{11000, 2310000, ""}, {12000, 5100000, ""}, {13000, 100000000, ""}}));
    EXPECT_EQ(classify("1234567890123"),
              (Proposals{{11000, 2310000, ""}, {12000, 5100000, ""}, {13000, 100000000, ""}}));
    // A prefix lowers each weight by 2000000: 2110000 becomes 110000, 5000000 becomes 3000000 and
    // 100000000 becomes 98000000.
    EXPECT_EQ(classify("7", "ongeveer"),
              (Proposals{{11000, 110000, ""}, {12000, 3000000, ""}, {12000, 3100000, ""}, {13000, 98000000, ""}}));
    // Both the ASCII hyphen and U+2212 count as a minus. The second literal is split because a hex
    // escape takes in all hex digits that follow, so an unsplit "7" would become part of \x92.
    for (const char * negative : {"-7",
                                  "\xE2\x88\x92"
                                  "7"}) {
        EXPECT_EQ(classify(negative), (Proposals{{11000, 2110000, ""}, {13000, 100000000, ""}})) << negative;
    }
    // A minus before a leading zero gives no id 11000 reading, leaving just the fallback.
    EXPECT_EQ(classify("-07"), (Proposals{{13000, 100000000, ""}}));
    EXPECT_TRUE(weights_of(classify("-7a"), 11000).empty());
}

TEST(NlClassify, LettersAbbreviationsAndRomanNumerals) {
    EXPECT_EQ(classify("CD"), (Proposals{{1000, 1940000, name("C D")}, {13000, 100000000, ""}}));
    EXPECT_EQ(classify("XIV"), (Proposals{{13000, 100000000, ""}}));
    // The prefix is written as a token of its own, and its 2000000 comes off here too: 1010000 for
    // a bare "dr" becomes -990000, so weights can be negative.
    EXPECT_EQ(classify("dr", "ongeveer"),
              (Proposals{{0, -990000, name("ongeveer") + BREAK + name("dokter")}, {13000, 98000000, ""}}));
    // Two ids offer the same words at different weights, so both entries have to be checked by id.
    const Proposals regnal = classify("Paus XXI");
    EXPECT_TRUE(proposes(regnal, {1000, 1990000, name("Paus de eenentwintigste")}));
    EXPECT_TRUE(proposes(regnal, {10000, 2050000, name("Paus de eenentwintigste")}));
}

TEST(NlClassify, TimesDatesAndDecades) {
    EXPECT_EQ(classify("9:15"), (Proposals{{2000, 2050000, ""},
                                           {12000, 5000000, ""},
                                           {12000, 5100000, ""},
                                           {12000, 5100000, ""},
                                           {12000, 5200000, ""},
                                           {13000, 100000000, ""}}));
    EXPECT_EQ(weights_of(classify("9:05"), 2000), (std::vector<int64_t>{2050000, 2050000}));
    EXPECT_EQ(weights_of(classify("9:15 uur"), 2000), (std::vector<int64_t>{2000000}));
    // The complete list is compared to show that a span with a space gets no id 13000 fallback
    // here, while the unspaced "12maart" below does.
    EXPECT_EQ(classify("12 maart"), (Proposals{{3000, 2030000, name("twaalf maart")}}));
    EXPECT_TRUE(proposes(classify("12maart"), {13000, 100000000, ""}));
    // Dates in this notation keep separate fields, with year first and plain spaces in the values,
    // unlike the name texts of the other date forms. Day 32 is refused outright rather than read
    // as some other date.
    const Proposals iso = classify("2024-03-12");
    EXPECT_TRUE(proposes(
        iso, {3000, 1070000, "date { year: \"tweeduizend vierentwintig\" month: \"maart\" day: \"twaalf\" }"}));
    EXPECT_TRUE(weights_of(classify("2024-03-32"), 3000).empty());
    EXPECT_TRUE(proposes(classify("12-03-2024"), {3000, 2020000, name("twaalf maart tweeduizend vierentwintig")}));
    EXPECT_TRUE(proposes(classify("1980s"), {3000, 2040000, name("jaren tachtig")}));
    EXPECT_TRUE(proposes(classify("jaren '80"), {3000, 2040000, name("jaren tachtig")}));
    // Only the tens work as a decade here: "jaren '80" is read, 85 is not.
    EXPECT_TRUE(weights_of(classify("jaren 85"), 3000).empty());
    EXPECT_TRUE(proposes(classify("50 v.Chr."), {3000, 2050000, name("vijftig voor Christus")}));
    for (const char * range : {"1914-1918", "1914 - 1918"}) {
        EXPECT_TRUE(
            proposes(classify(range), {3000, 2050000, name("negentienhonderdveertien tot negentienhonderdachttien")}))
            << range;
    }
}

TEST(NlClassify, TelephoneMoneyAndMeasures) {
    EXPECT_TRUE(
        proposes(classify("(012) 345 678"), {5000, 2040000, name("nul een twee drie vier vijf zes zeven acht")}));
    const std::string mobile = name("plus drie een zes een twee drie vier vijf zes zeven acht");
    // The same words are proposed twice under one id, at 1980000 and 2030000, so looking for the
    // text alone would not tell the two apart.
    const Proposals plus = classify("+31 6 1234 5678");
    EXPECT_TRUE(proposes(plus, {5000, 1980000, mobile}));
    EXPECT_TRUE(proposes(plus, {5000, 2030000, mobile}));
    EXPECT_TRUE(proposes(classify("012 3456"), {5000, 2060000, name("nul een twee drie vier vijf zes")}));
    EXPECT_TRUE(weights_of(classify("12.34"), 5000).empty());
    // With the same spaced range, the code "EUR" is accepted as money and the word "euro" is not.
    EXPECT_TRUE(weights_of(classify("5 - 10 euro"), 6000).empty());
    EXPECT_TRUE(proposes(classify("5 - 10 EUR"), {6000, 2050000, name("vijf tot tien euro")}));
    // A leading minus takes 20000 off: 2070000 here against 2090000 without it. The fraction -3/4
    // shows the same step, 2080000 against 2100000.
    EXPECT_TRUE(proposes(classify("-\xE2\x82\xAC"
                                  "5"),
                         {6000, 2070000, name("min vijf euro")}));
    EXPECT_TRUE(proposes(classify("\xE2\x82\xAC"
                                  "5"),
                         {6000, 2090000, name("vijf euro")}));
    EXPECT_EQ(weights_of(classify("5%"), 7000), (std::vector<int64_t>{2080000}));
    EXPECT_EQ(weights_of(classify("105 km"), 7000), (std::vector<int64_t>{2110000}));
    EXPECT_TRUE(weights_of(classify("05 km"), 7000).empty());
    EXPECT_TRUE(proposes(classify("1234 km"), {7000, 2100000, name("twaalfhonderdvierendertig kilometer")}));
}

TEST(NlClassify, ElectronicFractionsOrdinalsAndSerials) {
    EXPECT_EQ(weights_of(classify("abc.nl"), 4000), (std::vector<int64_t>{2040000, 2060000}));
    EXPECT_TRUE(proposes(classify("abc.nl"), {4000, 2060000, name("abc punt n l")}));
    EXPECT_TRUE(weights_of(classify("abc .nl"), 4000).empty());
    EXPECT_TRUE(weights_of(classify("a+b@xyz.nl"), 4000).empty());
    EXPECT_TRUE(proposes(classify("jan@xyz.nl"), {4000, 2030000, name("jan apenstaartje xyz punt n l")}));
    EXPECT_TRUE(proposes(classify("3/4"), {8000, 2100000, name("drie kwart")}));
    EXPECT_TRUE(weights_of(classify("a/b"), 8000).empty());
    EXPECT_TRUE(proposes(classify("-3/4"), {8000, 2080000, name("min drie kwart")}));
    EXPECT_TRUE(proposes(classify("\xC2\xBD"), {8000, 2100000, name("een half")}));
    // front() also pins the position: the ordinal has to be the first candidate, not merely
    // present.
    EXPECT_EQ(classify("5e").front(), (Proposal{10000, 2100000, name("vijfde")}));
    EXPECT_TRUE(proposes(classify("21ste"), {10000, 2100000, name("eenentwintigste")}));
    // The bare full stop is accepted as an ordinal mark, but at 50000 more than the "e" form.
    EXPECT_TRUE(proposes(classify("5."), {10000, 2150000, name("vijfde")}));
    // Both forms carry equal weight, so the weight alone does not choose between them.
    const Proposals thousand = classify("1000e");
    EXPECT_TRUE(proposes(thousand, {10000, 2100000, name("duizendste")}));
    EXPECT_TRUE(proposes(thousand, {10000, 2100000, name("eenduizendste")}));
    EXPECT_TRUE(proposes(classify("2000000e"), {10000, 2100000, name("twee miljoenste")}));
    // Each side of the hyphen is read as a number or digit by digit, and digit by digit adds
    // 100000. For 105-7, number and number gives 5010000, of which 10000 comes from 105; spelling
    // the 7 gives 5110000, spelling 105 instead gives 5100000, and spelling both gives 5200000.
    // The right side varies fastest.
    EXPECT_EQ(weights_of(classify("12-34"), 12000), (std::vector<int64_t>{5000000, 5100000, 5100000, 5200000}));
    EXPECT_EQ(weights_of(classify("105-7"), 12000), (std::vector<int64_t>{5010000, 5110000, 5100000, 5200000}));
    EXPECT_TRUE(proposes(classify("A12-34"), {12000, 5000000, name("A twaalf vierendertig")}));
    EXPECT_TRUE(proposes(classify("m\xC2\xB2"), {13000, 100000000, ""}));
    EXPECT_TRUE(weights_of(classify("km"), 12000).empty());
}

TEST(NlUnion, Scan) {
    // No candidate may start in the middle of a run of letters and digits, whichever of the two
    // comes first.
    EXPECT_TRUE(scan("5km", 1).empty());
    EXPECT_TRUE(scan("a3", 1).empty());
    const std::vector<lattice::Candidate> plain = scan("Jansen 5", 0);
    // ASSERT stops the test here, because the lines below index into the vector.
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].end, 6u);
    EXPECT_EQ(plain[0].weight, 100000000);
    EXPECT_EQ(plain[0].id, 13000);
    EXPECT_TRUE(plain[0].text.empty());
    const std::vector<lattice::Candidate> doctor = scan("dr Jansen", 0);
    ASSERT_EQ(doctor.size(), 2u);
    EXPECT_EQ(doctor[0].text, name("dokter"));
    EXPECT_EQ(doctor[0].weight, 1010000);
    EXPECT_EQ(doctor[0].id, 0);
    EXPECT_EQ(scan("MIX maar", 0)[0].text, name("M I X"));
    // Ends are exclusive code point positions. "Deel" ends at 4 and "Deel II" at 7; in "12 maart
    // 2024" the scan stops after the day, the month and the year. "12 appels" stops at 2, since no
    // reading joins the number to that word.
    EXPECT_EQ(ends_of(scan("Deel II", 0)), (std::vector<size_t>{4, 7}));
    EXPECT_EQ(ends_of(scan("12 maart 2024", 0)), (std::vector<size_t>{2, 8, 13}));
    EXPECT_EQ(ends_of(scan("12 appels", 0)), (std::vector<size_t>{2}));
    bool approximate = false;
    // The scan recognises the tilde itself and applies the prefix reduction: 2110000 - 2000000 =
    // 110000.
    for (const lattice::Candidate & c : scan("~5", 0)) {
        approximate = approximate || (c.id == 11000 && c.weight == 110000);
    }
    EXPECT_TRUE(approximate);
}

// The weight carries the choice made during classification, including any prefix. For "~ abc",
// 98000000 is the fallback less 2000000, so the tilde becomes its own "ongeveer" token; at the
// full 100000000 the tilde stays in the name as written.
TEST(NlUnion, MaterializeDeferred) {
    EXPECT_EQ(materialize("-7", 11000, 2110000), name("min zeven"));
    EXPECT_EQ(materialize("105", 11000, 2120000), name("honderdvijf"));
    EXPECT_EQ(materialize("~7", 11000, 110000), name("ongeveer") + BREAK + name("zeven"));
    EXPECT_EQ(materialize("05", 11000, 2160000), name("nul vijf"));
    // The weight also picks between readings of the same digits: 2110010 stands for the form
    // starting with "duizend", whereas "1234 km" is read above with "twaalfhonderd".
    EXPECT_EQ(materialize("1234", 11000, 2110010), name("duizendtweehonderdvierendertig"));
    EXPECT_EQ(materialize("9:15", 2000, 2050000), name("negen uur vijftien"));
    EXPECT_EQ(materialize("9:05", 2000, 2050000), name("negen uur vijf"));
    EXPECT_EQ(materialize("5%", 7000, 2080000), name("vijf procent"));
    EXPECT_EQ(materialize("~5 km", 7000, 100000), name("ongeveer") + BREAK + name("vijf kilometer"));
    EXPECT_EQ(materialize("12-34", 12000, 5200000), name("een twee drie vier"));
    EXPECT_EQ(materialize("~ abc", 13000, 98000000), name("ongeveer") + BREAK + "name: \"abc\"");
    EXPECT_EQ(materialize("~ abc", 13000, 100000000), "name: \"~ abc\"");
    // When no reading of the span matches the id and weight, the text stays empty instead of
    // receiving a default. The test below relies on this to notice a deferred candidate that
    // cannot be written.
    EXPECT_EQ(materialize("5", 11000, 2990000), "");
    EXPECT_EQ(materialize("5", 3000, 2110000), "");
}

// The fields of the one token that a candidate text `body` writes.
// Every deferred candidate of the union finds its words again when it is chosen.
TEST(NlUnion, EveryDeferredCandidateIsWritten) {
    for (const char * text : {"7",
                              "105",
                              "0012",
                              "1234",
                              "1999",
                              "1000000",
                              "105000000000",
                              "1234567890123",
                              "-105",
                              "\xE2\x88\x92"
                              "1234",
                              "~7",
                              "\xC2\xB1 1100",
                              "~ 5 km",
                              "105 km",
                              "5%",
                              "3 \xE2\x80\xB0",
                              "9:15",
                              "23:5",
                              "9:05",
                              "12-34",
                              "105-7",
                              "3:15",
                              "A12-34",
                              "Jansen",
                              "~ abc"}) {
        const std::u32string chars = talvex_textnorm::text::decode_utf8(text);
        // Tries each start, not just the first, so that candidates beginning inside the text,
        // after a sign or a separator, are written as well. Many starts simply yield none.
        for (size_t start = 0; start < chars.size(); ++start) {
            std::vector<lattice::Candidate> candidates;
            nl::Union().candidates(chars, start, candidates);
            for (lattice::Candidate & c : candidates) {
                // A candidate that already has text was written during classification and has
                // nothing deferred.
                if (!c.text.empty()) {
                    continue;
                }
                // A fresh Union does the writing, so all it needs has to come from the characters,
                // the start and the candidate itself.
                nl::Union().materialize(chars, start, c);
                EXPECT_FALSE(c.text.empty()) << text << " from " << start << " to " << c.end << " id " << c.id;
            }
        }
    }
}

tag::FieldList fields(const std::string & body) {
    // A deque leaves existing elements in place when it grows at the end. A vector could move its
    // strings, and the views held by earlier results would then dangle. Entries stay until the
    // process ends.
    static std::deque<std::string> keep;  // the parsed values view into these
    keep.push_back("tokens { " + body + " }");
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(keep.back());
    EXPECT_TRUE(tokens && tokens->size() == 1 && tokens->at(0).size() == 1) << body;
    return tokens->at(0).at(0).value.dict;
}

TEST(NlGrammar, VerbalizeAndPunctuation) {
    const talvex_textnorm::pipeline::Grammar & dutch = nl::grammar();
    EXPECT_EQ(dutch.code(), "nl");
    EXPECT_EQ(dutch.verbalize(fields("name: \"vijf" + NBSP + "kilometer\"")),
              std::optional<std::string>("vijf kilometer"));
    EXPECT_EQ(dutch.verbalize(fields("name: \"vijf kilometer\"")), std::nullopt);
    EXPECT_EQ(dutch.verbalize(fields("name: \"\"")), std::nullopt);
    // Date values may contain plain spaces, unlike a name. The order of fields matters: day,
    // month, year is spoken, while the same fields with year first give nullopt, as does an
    // additional era field.
    const tag::FieldList day_first = fields("date { day: \"twaalf\" month: \"maart\" year: \"tweeduizend vier\" }");
    EXPECT_EQ(dutch.verbalize(day_first), std::optional<std::string>("twaalf maart tweeduizend vier"));
    EXPECT_EQ(dutch.verbalize(fields("date { year: \"tweeduizend vier\" month: \"maart\" day: \"twaalf\" }")),
              std::nullopt);
    EXPECT_EQ(dutch.verbalize(fields("date { day: \"a\" month: \"b\" year: \"c\" era: \"d\" }")), std::nullopt);

    const nl::Punct punct;
    // Three code points: a guillemet, a double quote and a backslash. The guillemet takes two
    // bytes in UTF-8 but ends at 1, since positions count code points.
    const std::u32string marks = U"\u00AB\"\\";
    std::vector<lattice::Candidate> out;
    punct.candidates(marks, 0, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].end, 1u);
    EXPECT_EQ(out[0].weight, 1100000);
    EXPECT_EQ(out[0].id, 0);
    punct.materialize(marks, 0, out[0]);
    EXPECT_EQ(out[0].text, "name: \"\xC2\xAB\"");
    // Cleared so that the size check counts only what the next call proposes.
    out.clear();
    punct.candidates(marks, 1, out);
    ASSERT_EQ(out.size(), 1u);
    punct.materialize(marks, 1, out[0]);
    // The quote is written into the value without an escape, so the text holds three quotes in a
    // row.
    EXPECT_EQ(out[0].text, "name: \"\"\"");
    out.clear();
    // A backslash gets no candidate at all.
    punct.candidates(marks, 2, out);
    EXPECT_TRUE(out.empty());
}

// One unit is a millionth. Half a unit rounds away from zero on both sides, NaN becomes 0, and
// values too large for int64_t stop at its limits; converting such a double directly would be
// undefined behaviour in C++.
TEST(NlGrammar, WeightConversion) {
    EXPECT_EQ(nl::to_weight(1.1), 1100000);
    EXPECT_EQ(nl::to_weight(-0.99), -990000);
    EXPECT_EQ(nl::to_weight(0.0000005), 1);
    EXPECT_EQ(nl::to_weight(-0.0000005), -1);
    EXPECT_EQ(nl::to_weight(std::nan("")), 0);
    EXPECT_EQ(nl::to_weight(1e300), INT64_MAX);
    EXPECT_EQ(nl::to_weight(-1e300), INT64_MIN);
}

}  // namespace
