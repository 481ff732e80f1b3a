// The Tagalog tagger union: which candidates each span offers, the tags the materializer
// rebuilds, and the verbalizers on the worked tags.

#include "lang.h"
#include "lang/tl/mod.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using talvex_textnorm::lattice::Candidate;
namespace tl = talvex_textnorm::lang::tl;
namespace text = talvex_textnorm::text;

// (end, weight, id) of the candidates from `position`.
using Offer = std::tuple<size_t, int64_t, int32_t>;

// The text is decoded first, so positions and ends count characters, not bytes. The offers keep
// the order in which the tagger gives them, and the tests that compare whole lists check that
// order too.
std::vector<Offer> offers(const std::string & s, size_t position = 0) {
    const std::u32string chars = text::decode_utf8(s);
    std::vector<Candidate> out;
    tl::taggers::Taggers().candidates(chars, position, out);
    std::vector<Offer> result;
    for (const Candidate & c : out) {
        result.emplace_back(c.end, c.weight, c.id);
    }
    return result;
}

// The tag text of the first candidate with `id` that ends at the end of `s`.
std::string rendered(const std::string & s, int32_t id) {
    const std::u32string chars = text::decode_utf8(s);
    std::vector<Candidate> out;
    const tl::taggers::Taggers taggers;
    taggers.candidates(chars, 0, out);
    // The reference is not const because materialize writes the tag into the candidate's text.
    // Position 0 must be the one the candidates were collected from.
    for (Candidate & c : out) {
        if (c.id == id && c.end == chars.size()) {
            taggers.materialize(chars, 0, c);
            return c.text;
        }
    }
    // No tag looks like this, so a missing candidate can be expected by name, as for "3.30" below.
    return "<none>";
}

TEST(TlGrammar, Registered) {
    const talvex_textnorm::pipeline::Grammar * g = talvex_textnorm::lang::grammar("tl");
    // An assertion, not an expectation, since the next line follows the pointer.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->code(), "tl");
}

TEST(TlGrammar, SpanStartsAndBlanks) {
    // Position 1 lies inside a word here, and no span starts there, whether a digit or a letter
    // follows.
    EXPECT_TRUE(offers("a5", 1).empty());
    EXPECT_TRUE(offers("ab", 1).empty());
    // "ang" is no continuation word: the span stops at the blank.
    EXPECT_EQ(offers("ang 5 km"), (std::vector<Offer>{{3, 100000000, 14}}));
    // The shorter span is offered beside the longer one: "5" ends at 1 with id 7, and "5 km" ends
    // at 4 as a measure, id 6.
    EXPECT_EQ(offers("5 km"), (std::vector<Offer>{{1, 1100000, 7}, {4, 1110000, 6}}));
    EXPECT_EQ(offers("5.5"), (std::vector<Offer>{{1, 1100000, 7}, {3, 1100000, 10}}));
    // A clock time keeps the number steps away from its end.
    EXPECT_EQ(offers("3:30"), (std::vector<Offer>{{1, 1100000, 7}, {4, 1090000, 2}}));
    // One digit after the colon makes no clock time, so the number readings do reach the end here:
    // two of them, with different weights.
    EXPECT_EQ(offers("3:2"), (std::vector<Offer>{{1, 1100000, 7}, {3, 1200000, 7}, {3, 1300000, 7}}));
    // A whitelist reading is the only one at its end.
    EXPECT_EQ(offers("atbp."), (std::vector<Offer>{{4, 1010000, 0}, {5, 1010000, 0}}));
    // These first words do carry on over the blank, unlike "ang" above: a month, a chapter in
    // either case, a name with a numeral and a currency code.
    for (const char * crosses : {"Hunyo 12", "Kabanata IV", "KABANATA IV", "Juan XXIII", "PHP 100"}) {
        bool beyond_blank = false;
        // find counts bytes and the offers count characters; the two can be compared because these
        // texts are plain ASCII.
        const size_t blank = std::string(crosses).find(' ');
        for (const Offer & o : offers(crosses)) {
            beyond_blank = beyond_blank || std::get<0>(o) > blank;
        }
        EXPECT_TRUE(beyond_blank) << crosses;
    }
    // "IKA-5" is five characters long, so an end of at most 5 means that no candidate crosses the
    // blank.
    for (const Offer & o : offers("IKA-5 ng")) {
        EXPECT_LE(std::get<0>(o), 5u);
    }
}

TEST(TlGrammar, NumberCandidates) {
    // Only a candidate over the whole text counts. The end is measured in characters: "½" ends at
    // 1 though it takes two bytes.
    const auto has = [](const std::string & s, int32_t id) {
        const size_t end = text::decode_utf8(s).size();
        for (const Offer & o : offers(s)) {
            if (std::get<0>(o) == end && std::get<2>(o) == id) {
                return true;
            }
        }
        return false;
    };
    for (const char * ordinal : {"1st", "22nd", "ika-5", "ika5", "Ika-5", "pang-5"}) {
        EXPECT_TRUE(has(ordinal, 9)) << ordinal;
    }
    EXPECT_FALSE(has("5xx", 9));
    for (const char * cardinal : {"5-10", "007", "1,2,3", "1,000,000"}) {
        EXPECT_TRUE(has(cardinal, 7)) << cardinal;
    }
    // Three single digits between commas read as a list, four do not.
    EXPECT_FALSE(has("1,2,3,4", 7));
    for (const char * fraction : {"1/2", "½", "1 ½"}) {
        EXPECT_TRUE(has(fraction, 8)) << fraction;
    }
    EXPECT_FALSE(has("3:5", 10));
    // A numeral needs a word or a prefix that announces it: "ika-IV" reads, "IV" alone does not.
    // It must also be well formed, which "IIII" is not.
    EXPECT_TRUE(has("ika-IV", 1));
    EXPECT_FALSE(has("IV", 1));
    EXPECT_FALSE(has("ika-IIII", 1));
    // roman_number reads "C" as 100, yet after "Kabanata" the lone C stays a letter.
    EXPECT_FALSE(has("Kabanata C", 1));
    // The sentence tests expect the same: "Ang papa II ay iba." comes back unchanged.
    EXPECT_FALSE(has("papa II", 1));
    EXPECT_TRUE(has("+63 123-4567", 11));
    EXPECT_TRUE(has("(02) 12345", 11));
    EXPECT_TRUE(has("(02) 8123-4567", 11));
    EXPECT_TRUE(has("0917-123-4567", 11));
    // One digit more than the mobile number above, and the whole is no telephone number.
    EXPECT_FALSE(has("0917-123-45678", 11));
    EXPECT_TRUE(has("x^2", 13));
    EXPECT_FALSE(has("A1B2C", 13));
    EXPECT_FALSE(has("A1--B2", 13));
    // Only the weight of the last candidate offered is checked here.
    EXPECT_EQ(std::get<1>(offers("a.b1").back()), 2100000);
}

TEST(TlGrammar, Materialized) {
    EXPECT_EQ(rendered("3:30 PM", 2),
              "time { hours: \"tatlo\" minutes: \"tatlumpu\" suffix: \"ng\u00A0hapon\" preserve_order: true }");
    // A zone is spelled letter by letter, joined in the same way.
    EXPECT_EQ(rendered("3:30 PHT", 2),
              "time { hours: \"tatlo\" minutes: \"tatlumpu\" zone: \"P\u00A0H\u00A0T\" preserve_order: true }");
    // A range of times is one field that already holds the spoken words, with "ika-" and the
    // linker in "tatlumpung". The second time has no minutes to say, so 5:00 ends at "ika-lima".
    EXPECT_EQ(rendered("3:30-5:00", 2),
              "time { range: \"ika-tatlo\u00A0at\u00A0tatlumpung\u00A0minuto\u00A0hanggang\u00A0ika-lima\" "
              "preserve_order: true }");
    // The point alone does not make this a clock time. With a mark after it, as in "3.30 n.h." of
    // the sentence tests, it is one.
    EXPECT_EQ(rendered("3.30", 2), "<none>");
    EXPECT_EQ(rendered("5 km", 6),
              "measure { cardinal { integer: \"lima\" } units: \"kilometro\" preserve_order: true }");
    EXPECT_EQ(rendered("ika-5", 9), "ordinal { integer: \"lima\" }");
    EXPECT_EQ(rendered("x^-3", 13), "cardinal { integer: \"x\u00A0sa\u00A0kapangyarihan\u00A0ng\u00A0minus\u00A0tatlo\" }");
    // The hyphen is not spoken, and 52 is read as a number, not digit by digit.
    EXPECT_EQ(rendered("B-52", 13), "cardinal { integer: \"B\u00A0limampu't\u00A0dalawa\" }");
}

// Every candidate over a varied text renders to a tag, and the same one each time.
TEST(TlGrammar, EveryCandidateMaterializes) {
    const std::u32string chars = text::decode_utf8(
        "Noong 12/06/2023, alas 3:30 PM, gumastos ng ₱1.5 milyon (25%) sa 5 km/h; ika-5 ng Hunyo, Kabanata IV, "
        "x^2 at A1-B2, juan@example.com, +63 123-4567, 1,000 at 1/2 atbp.");
    const tl::taggers::Taggers taggers;
    // Each position is tried, those inside words and on blanks included; many may offer nothing.
    for (size_t p = 0; p < chars.size(); ++p) {
        std::vector<Candidate> first;
        std::vector<Candidate> second;
        // Two lists from the same tagger object, materialized in turn, show that rendering one
        // candidate leaves no trace that would change the next.
        taggers.candidates(chars, p, first);
        taggers.candidates(chars, p, second);
        // The loop indexes both lists with k, so it may run only when they are equally long.
        ASSERT_EQ(first.size(), second.size());
        for (size_t k = 0; k < first.size(); ++k) {
            taggers.materialize(chars, p, first[k]);
            taggers.materialize(chars, p, second[k]);
            EXPECT_FALSE(first[k].text.empty()) << p << " id " << first[k].id;
            EXPECT_EQ(first[k].text, second[k].text);
        }
    }
}

// Wraps the tag in a token, parses it and hands its fields to the verbalizer. An empty result
// means that the verbalizer refused the tag.
std::optional<std::string> speak(const std::string & tag_text) {
    const std::string token = "tokens { " + tag_text + " }";
    const std::optional<std::vector<talvex_textnorm::tag::FieldList>> tokens = talvex_textnorm::tag::parse(token);
    if (!tokens || tokens->size() != 1) {
        // Kept apart from nullopt: a typing error in a tag would otherwise pass as a refusal in
        // the checks that expect one.
        return std::string("<unparsed>");
    }
    return tl::grammar().verbalize(tokens->front().front().value.dict);
}

TEST(TlGrammar, Verbalizers) {
    // The tags hold bare words, and the verbalizer adds what joins them: "lima" and "piso" become
    // "limang piso", "tatlo" becomes "ika-tatlo". In a decimal the linker appears only before a
    // quantity, so "dalawa punto lima" stays bare while "milyon" makes it "limang milyon".
    const std::pair<const char *, const char *> cases[] = {
        {"name: \"at\u00A0iba\u00A0pa\"", "at iba pa"},
        {"cardinal { negative: \"true\" integer: \"lima\" }", "minus lima"},
        {"time { hours: \"tatlo\" minutes: \"tatlumpu\" suffix: \"ng hapon\" }",
         "ika-tatlo at tatlumpung minuto ng hapon"},
        {"time { hours: \"tatlo\" }", "ika-tatlo"},
        {"time { spanish: \"alas tres y medya\" suffix: \"ng hapon\" }",
         "alas tres y medya ng hapon"},
        {"date { day: \"lima\" month: \"Hunyo\" year: \"dalawang libo\" }", "lima ng Hunyo dalawang libo"},
        {"date { month: \"Hunyo\" year: \"dalawang libo\" }", "Hunyo dalawang libo"},
        {"money { integer_part: \"lima\" currency_maj: \"piso\" }", "limang piso"},
        {"money { integer_part: \"lima\" currency_maj: \"piso\" fractional_part: \"limampu\" currency_min: "
         "\"sentimo\" }",
         "limang piso at limampung sentimo"},
        {"money { integer_part: \"lima\" quantity: \"milyon\" currency_maj: \"piso\" }", "limang milyong piso"},
        {"decimal { integer_part: \"dalawa\" fractional_part: \"lima\" }", "dalawa punto lima"},
        {"decimal { integer_part: \"dalawa\" fractional_part: \"lima\" quantity: \"milyon\" }",
         "dalawa punto limang milyon"},
        {"fraction { numerator: \"isa\" denominator: \"dalawa\" }", "kalahati"},
        {"fraction { integer_part: \"tatlo\" numerator: \"isa\" denominator: \"dalawa\" }", "tatlo at kalahati"},
        {"fraction { numerator: \"dalawa\" denominator: \"pito\" }", "dalawa sa pito"},
        {"measure { cardinal { integer: \"lima\" } units: \"kilometro\" }", "limang kilometro"},
        {"ordinal { integer: \"apat\" }", "ikaapat"},
        {"ordinal { integer: \"isa\" }", "una"},
        {"electronic { username: \"mesa.upuan_kahon\" domain: \"mesa23.com.ph\" }",
         "mesa tuldok upuan salungguhit kahon at mesa dalawa tatlo tuldok com tuldok p h"},
        {"electronic { protocol: \"https://\" domain: \"x.com\" }", "h t t p s tutuldok slash slash x tuldok com"},
        {"cardinal { integer: \"lima\" preserve_order: true }", "lima"},
    };
    for (const auto & [tag_text, words] : cases) {
        EXPECT_EQ(speak(tag_text), std::optional<std::string>(words)) << tag_text;
    }
    // Each tag parses but is refused: a name with a plain blank where the accepted one has
    // no-break spaces, a negative other than "true", a month alone, digits in place of number
    // words, and a field the class does not know.
    for (const char * none : {"name: \"at iba\"", "cardinal { negative: \"x\" integer: \"lima\" }",
                              "date { month: \"Hunyo\" }", "measure { cardinal { integer: \"5\" } units: \"km\" }",
                              "cardinal { integer: \"lima\" extra: \"x\" }"}) {
        EXPECT_EQ(speak(none), std::nullopt) << none;
    }
}

}  // namespace
