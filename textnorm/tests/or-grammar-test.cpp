// The Odia grammar object, its punctuation, its verbalizer, the union's candidates and
// the number words.

#include "../src/lang/or/electronic.h"
#include "../src/lang/or/graph_utils.h"
#include "../src/lang/or/lexical.h"
#include "../src/lang/or/mod.h"
#include "../src/lang/or/numbers.h"
#include "../src/tag.h"
#include "../src/text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace talvex_textnorm;
using lang::odia::graph_utils::cardinal;

const pipeline::Grammar & odia() {
    return lang::odia::grammar();
}

// Asks only the first classifier. An empty result means that it offers no reading at this
// position.
std::vector<lattice::Candidate> candidates_at(std::u32string_view chars, size_t start) {
    std::vector<lattice::Candidate> out;
    odia().classifiers()[0]->candidates(chars, start, out);
    return out;
}

TEST(OrGrammar, InterfaceValues) {
    EXPECT_EQ(odia().code(), "or");
    EXPECT_EQ(odia().token_join(), " ");
    // The plain space separates tokens. Spaces between the words inside one name are written as
    // U+00A0 until the verbalizer turns them back.
    EXPECT_EQ(odia().shape().kind, 2);
    EXPECT_EQ(odia().classifiers().size(), 10u);
}

TEST(OrGrammar, PunctuationGivesOneCandidatePerMark) {
    const std::u32string text = U"?!\\\u2212\u0964";
    std::vector<lattice::Candidate> out;
    // The results of all positions collect in one list. Five characters leave three entries
    // because the backslash and the minus sign U+2212 add none.
    for (size_t i = 0; i < text.size(); ++i) {
        odia().punct()->candidates(text, i, out);
    }
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].end, 1u);
    EXPECT_EQ(out[1].end, 2u);
    EXPECT_EQ(out[2].text, "name: \"\u0964\"");
    // The end is the index after the last character read: the mark at index 4 ends at 5.
    EXPECT_EQ(out[2].end, 5u);
    EXPECT_EQ(out[2].weight, 1100000);
    EXPECT_EQ(out[2].id, 0);
}

TEST(OrGrammar, VerbalizerReadsNamesAndDates) {
    const auto words = [](const std::string & tags) -> std::optional<std::string> {
        // The parsed fields are views into the text.
        const std::string text = "tokens { " + tags + " }";
        // A parse failure and a refusal by the verbalizer both come back as nullopt, so a row
        // expecting nullopt doesn't tell which of them happened.
        const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(text);
        if (!tokens || tokens->size() != 1) {
            return std::nullopt;
        }
        return odia().verbalize(tokens->at(0).at(0).value.dict);
    };
    EXPECT_EQ(words("name: \"ଏକ\u00A0ଶହ\""), "ଏକ ଶହ");
    // A plain space inside a name is refused; only U+00A0 may join its words.
    EXPECT_EQ(words("name: \"ଏକ ଶହ\""), std::nullopt);
    EXPECT_EQ(words("date { day: \"ପାଞ୍ଚ\" month: \"ମଇ\" year: \"ଦୁଇ\u00A0ହଜାର\" }"), "ପାଞ୍ଚ ମଇ ଦୁଇ ହଜାର");
    // The same date fields in another order are refused, and so is an empty month in the next row.
    EXPECT_EQ(words("date { year: \"ଦୁଇ\" month: \"ମଇ\" day: \"ପାଞ୍ଚ\" }"), std::nullopt);
    EXPECT_EQ(words("date { day: \"ପାଞ୍ଚ\" month: \"\" year: \"ଦୁଇ\" }"), std::nullopt);
    EXPECT_EQ(odia().verbalize_split({}), "");
}

TEST(OrGrammar, DigitRunCandidates) {
    const std::u32string hundred = U"100";
    const std::vector<lattice::Candidate> out = candidates_at(hundred, 0);
    ASSERT_EQ(out.size(), 3u);
    // The reading with "one" comes before the plain one and has the next higher id.
    EXPECT_EQ(out[0].id, 11001);
    EXPECT_EQ(out[1].id, 11000);
    EXPECT_EQ(out[2].id, 12000);
    EXPECT_EQ(out[2].weight, 100000000);
    // Materializing fills in the candidate's text, so it works on copies here. It needs the same
    // text and start that produced the candidate.
    lattice::Candidate with_one = out[0];
    lattice::Candidate plain = out[1];
    odia().classifiers()[0]->materialize(hundred, 0, with_one);
    odia().classifiers()[0]->materialize(hundred, 0, plain);
    EXPECT_EQ(with_one.text, "name: \"ଏକ\u00A0ଶହ\"");
    EXPECT_EQ(plain.text, "name: \"ଶହେ\"");
    EXPECT_EQ(candidates_at(U"00", 0)[0].weight, 1070000);
    // Fourteen digits are more than a cardinal can have, and a single reading is left.
    EXPECT_EQ(candidates_at(U"12345678901234", 0).size(), 1u);
    // A digit directly after a letter starts no reading.
    EXPECT_TRUE(candidates_at(U"a1", 1).empty());
}

TEST(OrGrammar, PushAddsTheOneHundredVariant) {
    std::vector<lattice::Candidate> out;
    // Each push adds two entries, the variant with "one" first. With the minus word in front, the
    // variant's id is one below the given 11000; for the bare hundred it is one above. Spaces
    // become U+00A0 in the name.
    lang::odia::push(out, 3, 1000000, 11000, "ଋଣ ଶହେ");
    lang::odia::push(out, 3, 1000000, 11000, "ଶହେ");
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].id, 10999);
    EXPECT_EQ(out[0].text, "name: \"ଋଣ\u00A0ଏକ\u00A0ଶହ\"");
    EXPECT_EQ(out[2].id, 11001);
}

// Every candidate of a varied text materializes to a tag, the same one each time.
TEST(OrGrammar, EveryCandidateMaterializesTheSameWay) {
    const std::u32string text = text::decode_utf8(
        "ସଭା 10:30 ରେ, 15/08/1947 ଓ 2024-01-05; ₹2.5 କୋଟି, 50%, -100, ~5ଟି, 1,00,000 ଓ 5 km; "
        "4th 2ୟ ½ 3/4 1990s 500 BC +919876543210 \"hi\" 10-20 kg 2x3 007");
    for (size_t start = 0; start < text.size(); ++start) {
        for (lattice::Candidate c : candidates_at(text, start)) {
            // Copied before the first call, so both start from the same state and a difference can
            // only come from materializing.
            lattice::Candidate again = c;
            odia().classifiers()[0]->materialize(text, start, c);
            odia().classifiers()[0]->materialize(text, start, again);
            EXPECT_FALSE(c.text.empty()) << start << " " << c.id;
            EXPECT_EQ(c.text, again.text);
        }
    }
}

TEST(OrNumberWords, CardinalsCrossEveryRule) {
    // Digits are grouped from the right as two, one for the hundreds, then pairs, which makes
    // thirteen at most. A remainder of exactly 100 has a word of its own: 5100 ends in it, while
    // 101 and 150 spell out "one hundred".
    const std::pair<const char *, const char *> cases[] = {
        {"0", "ଶୂନ୍ୟ"},
        {"୦", "ଶୂନ୍ୟ"},
        {"7", "ସାତ"},
        {"11", "ଏଗାର"},
        {"19", "ଊଣେଇଶ"},
        {"20", "କୋଡ଼ିଏ"},
        {"45", "ପଞ୍ଚଚାଳିଶ"},
        {"99", "ନିଆଁନବେ"},
        {"100", "ଶହେ"},
        {"101", "ଏକ ଶହ ଏକ"},
        {"150", "ଏକ ଶହ ପଚାଶ"},
        {"200", "ଦୁଇ ଶହ"},
        {"1000", "ଏକ ହଜାର"},
        {"5100", "ପାଞ୍ଚ ହଜାର ଶହେ"},
        {"21000", "ଏକୋଇଶ ହଜାର"},
        {"100000", "ଏକ ଲକ୍ଷ"},
        {"2500000", "ପଚିଶ ଲକ୍ଷ"},
        {"100000000", "ଦଶ କୋଟି"},
        {"3000000000", "ତିନି ଅରବ"},
        {"500000000000", "ପାଞ୍ଚ ଖରବ"},
        {"9999999999999", "ନିଆଁନବେ ଖରବ ନିଆଁନବେ ଅରବ ନିଆଁନବେ କୋଟି ନିଆଁନବେ ଲକ୍ଷ ନିଆଁନବେ ହଜାର ନଅ ଶହ ନିଆଁନବେ"},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(cardinal(digits), std::optional<std::string>(words)) << digits;
    }
    // Zero is read only as a single digit; other leading zeros are refused. The last entry is one
    // more than the largest cardinal.
    for (const char * none : {"", "00", "007", "12a", "-5", "1 2", "10000000000000"}) {
        EXPECT_EQ(cardinal(none), std::nullopt) << none;
    }
    std::string out;
    lang::odia::graph_utils::spell_into(out, 250, "\u00A0", false);
    EXPECT_EQ(out, "ଦୁଇ\u00A0ଶହ\u00A0ପଚାଶ");
    out.clear();
    // Goes past the limit of cardinal(): 10^13 is 100 times 10^11, so the top group is itself read
    // as a hundred. At 10^18 that group would be 10^7, and nothing is written, so a caller has to
    // expect empty output.
    lang::odia::graph_utils::spell_into(out, 10000000000000ULL, " ", false);
    EXPECT_EQ(out, "ଶହେ ଖରବ");
    out.clear();
    lang::odia::graph_utils::spell_into(out, 1000000000000000000ULL, " ", false);
    EXPECT_EQ(out, "");
}

TEST(OrNumberWords, GroupedAndDecimals) {
    using namespace lang::odia::numbers;
    // Groups of two before the last three digits and plain groups of three are both accepted, but
    // not mixed as in "123,45,678". A number without a separator isn't grouped.
    EXPECT_EQ(grouped("1,23,456"), "123456");
    EXPECT_EQ(grouped("123,456"), "123456");
    EXPECT_EQ(grouped("12 345"), "12345");
    for (const char * none : {"1,2345", "1234", "0,123", "1,,234", "1,234,", "123,45,678"}) {
        EXPECT_EQ(grouped(none), std::nullopt) << none;
    }
    EXPECT_EQ(decimal("1,500"), std::nullopt);
    EXPECT_EQ(decimal("~.5"), std::nullopt);
    EXPECT_EQ(decimal("5."), std::nullopt);
    EXPECT_EQ(decimal("12"), std::nullopt);
    // With a scale word, a comma that forms valid groups separates thousands, so this is 1500. In
    // "1,5" it can't, so it is read as the decimal point.
    EXPECT_EQ(decimal("1,500 କୋଟି"), "ଏକ ହଜାର ପାଞ୍ଚ ଶହ କୋଟି");
    EXPECT_EQ(decimal("1,5 କୋଟି"), "ଏକ ଦଶମିକ ପାଞ୍ଚ କୋଟି");
    EXPECT_EQ(digits("907"), "ନଅ ଶୂନ୍ୟ ସାତ");
}

TEST(OrLexical, RomanValuesAndWhitelist) {
    using lang::odia::lexical::roman_value;
    using lang::odia::lexical::whitelist;
    EXPECT_EQ(roman_value("XXX"), 30u);
    EXPECT_EQ(roman_value("XC"), 90u);
    // "XXXI" is well formed and smaller than "XC" but still refused, so a plain upper limit on the
    // value would not give these results.
    for (const char * none : {"XXXI", "xiv", "C", "IIII", "LXXXX", ""}) {
        EXPECT_EQ(roman_value(none), std::nullopt) << none;
    }
    EXPECT_EQ(whitelist("Dr."), std::optional<std::string_view>("ଡକ୍ଟର"));
    // The abbreviation is also found when it is written with U+2024 in place of a full stop.
    EXPECT_EQ(whitelist("ଡ\u2024"), std::optional<std::string_view>("ଡକ୍ଟର"));
    // An entry must match whole and with its case; "Dr.\tx" doesn't pass by starting with a known
    // key.
    for (const char * none : {"dr.", "etc..", "# key", "Dr.\tx"}) {
        EXPECT_EQ(whitelist(none), std::nullopt) << none;
    }
}

TEST(OrElectronic, DomainsAndEmailParts) {
    using lang::odia::electronic::domain;
    using lang::odia::electronic::electronic;
    EXPECT_EQ(domain("site.com"), std::optional<std::string>("site ଡଟ୍ com"));
    EXPECT_EQ(domain("a.net.com"), std::optional<std::string>("a ଡଟ୍ net ଡଟ୍ com"));
    // Capitals, digits in the name and empty labels are each enough to refuse a domain.
    for (const char * none : {"site.COM", "site2.com", ".com", "a..com"}) {
        EXPECT_EQ(domain(none), std::nullopt) << none;
    }
    // The digit's word gets a space before it and none after it.
    EXPECT_EQ(lang::odia::electronic::email_part("a1b"), std::optional<std::string>("a ଏକb"));
    // An empty list means no reading. The superscript three doesn't count as a digit.
    EXPECT_EQ(electronic("x\u00B3"), std::vector<std::string>{});
    EXPECT_EQ(electronic("http://site.io/"), std::vector<std::string>{});
    EXPECT_EQ(electronic("http://x.y.io/p"),
              std::vector<std::string>{"http କୋଲନ୍ ସ୍ଲାସ୍ ସ୍ଲାସ୍ x ଡଟ୍ y ଡଟ୍ io ସ୍ଲାସ୍ p"});
    // A letter followed by three numbers is read; a fourth number, or two numbers without the
    // letter, gives nothing.
    EXPECT_EQ(electronic("v1.2.3"), std::vector<std::string>{"v ଏକ ଡଟ୍ ଦୁଇ ଡଟ୍ ତିନି"});
    EXPECT_EQ(electronic("v1.2.3.4"), std::vector<std::string>{});
    EXPECT_EQ(electronic("1.2"), std::vector<std::string>{});
}

}  // namespace
