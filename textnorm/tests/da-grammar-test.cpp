// The Danish grammar frame: the union's spans, identifiers and weights, its fast words,
// the readings dispatcher's order and categories, the verbalizer and the tag it reads, and
// a varied text whose every candidate materializes the same way twice.

#include "lang/da/mod.h"
#include "lang/da/readings.h"

#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace da = talvex_textnorm::lang::da;
namespace lattice = talvex_textnorm::lattice;
namespace tag = talvex_textnorm::tag;
namespace text = talvex_textnorm::text;

namespace {

using Words = std::optional<std::string>;
// (end, weight, identifier) of each candidate.
using Proposal = std::tuple<size_t, int64_t, int32_t>;

// Decoding first makes pos and every end count code points, not bytes. The order of the candidates
// is kept, so the tests also fix the order of proposals. The candidate's text is left out of the
// comparison, because materialize is what writes it.
std::vector<Proposal> proposals(const std::string & input, size_t pos = 0) {
    const std::u32string chars = text::decode_utf8(input);
    std::vector<lattice::Candidate> out;
    da::Union().candidates(chars, pos, out);
    std::vector<Proposal> got;
    for (const lattice::Candidate & c : out) {
        got.emplace_back(c.end, c.weight, c.id);
    }
    return got;
}

// Rebuilds a candidate from its end, weight and identifier with an empty text, so the words can
// come only from materialize. The start must be the position the proposal was made from, since the
// tuple does not carry it.
std::string materialized(const std::string & input, size_t start, const Proposal & p) {
    const std::u32string chars = text::decode_utf8(input);
    lattice::Candidate candidate{std::string(), std::get<0>(p), std::get<1>(p), std::get<2>(p)};
    da::Union().materialize(chars, start, candidate);
    return candidate.text;
}

TEST(DaGrammar, UnionProposesByTheFastRules) {
    // An identifier is the kind times 1000 plus the reading's index within its span, and a weight
    // is the reading's weight in millionths. So 17 gives 10000, 10001 and 12002: two cardinals,
    // then the verbatim reading at index 2, whose weight 100.0 becomes 100000000. Shorter spans
    // come first, as with 14 before 14:30. The span 5 km has no verbatim candidate, because it
    // holds a blank.
    const std::pair<const char *, std::vector<Proposal>> cases[] = {
        {"hus", {{3, 100000000, 12000}}},
        {"osv", {{3, 1010000, 0}, {3, 100000000, 12001}}},
        {"7", {{1, 1100000, 10000}, {1, 100000000, 12001}}},
        {"17", {{2, 1100000, 10000}, {2, 2600000, 10001}, {2, 100000000, 12002}}},
        {"007", {{3, 2600000, 10000}, {3, 2600000, 10001}, {3, 100000000, 12002}}},
        {"1234567890123456", {{16, 2600000, 10000}, {16, 100000000, 12001}}},
        {"14:30",
         {{2, 1100000, 10000}, {2, 2600000, 10001}, {2, 100000000, 12002},
          {5, 1050000, 2000}, {5, 1150000, 10001}, {5, 100000000, 12002}}},
        {"14:00",
         {{2, 1100000, 10000}, {2, 2600000, 10001}, {2, 100000000, 12002},
          {5, 1050000, 2000}, {5, 1050000, 2001}, {5, 100000000, 12002}}},
        {"3,14",
         {{1, 1100000, 10000}, {1, 100000000, 12001},
          {4, 1100000, 7000}, {4, 1100000, 7001}, {4, 1100000, 7002}, {4, 100000000, 12003}}},
        {"5 km", {{1, 1100000, 10000}, {1, 100000000, 12001}, {4, 1050000, 4000}}},
        {"):", {{1, 100000000, 12000}, {2, 100000000, 12000}}},
    };
    for (const auto & [input, expected] : cases) {
        EXPECT_EQ(proposals(input), expected) << input;
    }
    // Position 3 lies inside a run of letters and digits, and no span may start there.
    EXPECT_TRUE(proposals("abc123", 3).empty());
}

TEST(DaGrammar, SpansCrossBlanksOnlyWhereTheFirstWordAllows) {
    // Collects one end per candidate, so a span with several readings repeats its end.
    const auto ends = [](const std::string & input) {
        std::vector<size_t> got;
        for (const Proposal & p : proposals(input)) {
            got.push_back(std::get<0>(p));
        }
        return got;
    };
    // An ordinary word does not open a span over the blank: the single end 3 means that hus has
    // one candidate and nothing reaches the 5.
    EXPECT_EQ(ends("hus 5"), std::vector<size_t>({3}));
    const std::vector<size_t> clock = ends("kl. 14.30");
    // The end 9 is the full length of the input, so the abbreviation, the blank and the time were
    // taken as one span. The 10 below does the same for the heading and its numeral.
    EXPECT_NE(std::find(clock.begin(), clock.end(), 9u), clock.end());
    const std::vector<size_t> heading = ends("Kapitel IV");
    EXPECT_NE(std::find(heading.begin(), heading.end(), 10u), heading.end());
    // A digit string that begins with 0045 is read by the dispatcher, the telephone
    // category among its readings.
    bool telephone = false;
    for (const Proposal & p : proposals("004512345678")) {
        // Integer division drops the index of the reading and leaves its kind.
        telephone = telephone || std::get<2>(p) / 1000 == da::TELEPHONE;
    }
    EXPECT_TRUE(telephone);
}

TEST(DaGrammar, MaterializeWritesTheWordsOfTheChosenReading) {
    // The identifier picks the reading: 14:30 under 10001 is a cardinal range with til, not a
    // time. Blanks between words become U+00A0 inside the tag value, which keeps the value free of
    // ordinary blanks.
    const std::pair<std::pair<const char *, Proposal>, const char *> cases[] = {
        {{"hus", {3, 100000000, 12000}}, "name: \"hus\""},
        {{"osv", {3, 1010000, 0}}, "name: \"og\u00A0så\u00A0videre\""},
        {{"17", {2, 2600000, 10001}}, "name: \"et\u00A0syv\""},
        {{"14:30", {5, 1150000, 10001}}, "name: \"fjorten\u00A0til\u00A0tredive\""},
        {{"kl. 14.30", {9, 1050000, 2000}}, "name: \"klokken\u00A0fjorten\u00A0tredive\""},
        {{"Kapitel IV", {10, 1040000, 1000}}, "name: \"kapitel\u00A0fire\""},
    };
    for (const auto & [input, tag_text] : cases) {
        EXPECT_EQ(materialized(input.first, 0, input.second), tag_text) << input.first;
    }
    // No reading of hus has this identifier and weight, so the text stays empty; a caller must
    // pass back a candidate that the union proposed for the same span.
    EXPECT_EQ(materialized("hus", 0, {3, 1234567, 5000}), "");
}

TEST(DaGrammar, FastWords) {
    // Each key is the span, the identifier and the integer weight, and the result is plain words
    // with ordinary blanks and no tag. The index in the identifier selects the variant: 14:00 has
    // a short form at 2001, while 14:30 has none and gives an empty result. For 3,25 the
    // identifier 7000 reads the decimals one by one and 7002 reads them as the number 25. One
    // takes the gender of its unit, en kilometer but et britisk pund.
    const std::pair<std::tuple<const char *, int32_t, int64_t>, Words> cases[] = {
        {{"14:30", 2000, 1050000}, "fjorten tredive"},
        {{"14:05", 2000, 1050000}, "fjorten nul fem"},
        {{"14:00", 2000, 1050000}, "fjorten nul nul"},
        {{"14:00", 2001, 1050000}, "fjorten"},
        {{"14:30", 2001, 1050000}, std::nullopt},
        {{"kl. 14:30", 2000, 1050000}, "klokken fjorten tredive"},
        {{"24:00", 2000, 1050000}, std::nullopt},
        {{"14.30", 2000, 1050000}, std::nullopt},
        {{"1 km", 4000, 1050000}, "en kilometer"},
        {{"5 kg", 4000, 1050000}, "fem kilogram"},
        {{"100 kr", 5000, 1040000}, "et hundrede kroner"},
        {{"1 GBP", 5000, 1050000}, "et britisk pund"},
        {{"3,14", 7000, 1100000}, "tre komma en fire"},
        {{"3,5", 7000, 1100000}, "tre komma fem"},
        {{"3,25", 7000, 1100000}, "tre komma to fem"},
        {{"3,25", 7002, 1100000}, "tre komma femogtyve"},
        {{"-2,5", 7000, 1100000}, "minus to komma fem"},
        {{"~2,5", 7000, 1100000}, "cirka to komma fem"},
        {{"17", 10000, 1100000}, "sytten"},
        {{"17", 10001, 2600000}, "et syv"},
    };
    for (const auto & [input, words] : cases) {
        EXPECT_EQ(da::fast_words(std::get<0>(input), std::get<1>(input), std::get<2>(input)), words)
            << std::get<0>(input) << " " << std::get<1>(input);
    }
}

TEST(DaGrammar, ReadingsComeInTheOrderOfTheirKinds) {
    // Keeps repeated kinds and their order, because a reading's position becomes part of its
    // identifier in the union.
    const auto kinds = [](const std::string & input) {
        std::vector<uint32_t> got;
        for (const da::Reading & r : da::readings(input)) {
            got.push_back(r.kind);
        }
        return got;
    };
    EXPECT_TRUE(da::readings("").empty());
    EXPECT_EQ(kinds("hus"), std::vector<uint32_t>({da::VERBATIM}));
    // A Roman numeral alone stays verbatim; it is read as a number after a heading word, as in
    // Kapitel IV.
    EXPECT_EQ(kinds("IV"), std::vector<uint32_t>({da::VERBATIM}));
    EXPECT_EQ(kinds("17"), std::vector<uint32_t>({da::CARDINAL, da::CARDINAL, da::VERBATIM}));
    EXPECT_EQ(kinds("14:30"), std::vector<uint32_t>({da::CLOCK, da::CARDINAL, da::VERBATIM}));
    // A span with a blank gets no verbatim reading, so the whitelist stands alone here.
    EXPECT_EQ(kinds("nr. 5"), std::vector<uint32_t>({da::WHITELIST}));
    EXPECT_EQ(kinds("a.b"), std::vector<uint32_t>({da::ELECTRONIC, da::VERBATIM}));
    const std::vector<da::Reading> range = da::readings("s. 10-12");
    // Stops the test before range[0] would index an empty list.
    ASSERT_FALSE(range.empty());
    EXPECT_EQ(range[0].text, "side ti til tolv");
    EXPECT_DOUBLE_EQ(range[0].weight, 1.11);
    const std::vector<da::Reading> seventeen = da::readings("17");
    // Weights are still floating point at this level; 2.6 is the 2600000 that the union proposes
    // for the digit-by-digit reading.
    EXPECT_DOUBLE_EQ(seventeen[1].weight, 2.6);
    EXPECT_DOUBLE_EQ(seventeen[2].weight, 100.0);
}

TEST(DaGrammar, ClockAndDateCategories) {
    // A full hour reads with and without its minutes, the longer form first; any other minute has
    // one reading.
    EXPECT_EQ(da::clock_category("14:00"), std::vector<std::string>({"fjorten nul nul", "fjorten"}));
    EXPECT_EQ(da::clock_category("14:30"), std::vector<std::string>({"fjorten tredive"}));
    EXPECT_EQ(da::clock_category("10-12"), std::vector<std::string>({"ti til tolv"}));
    // Both ends are full hours, so two forms on each side give four readings. The right side
    // varies fastest.
    EXPECT_EQ(da::clock_category("10:00-12:00"),
              std::vector<std::string>({"ti nul nul til tolv nul nul", "ti nul nul til tolv", "ti til tolv nul nul",
                                        "ti til tolv"}));
    // A range needs an hour on its left side, so a leading hyphen is not read as a minus here.
    EXPECT_TRUE(da::clock_category("-5").empty());
    EXPECT_EQ(da::clock_category("kl. 8-16"), std::vector<std::string>({"klokken otte til seksten"}));
}

TEST(DaGrammar, QuantityCategories) {
    // Drops the cost and keeps an empty result empty, so a refusal can be compared directly.
    const auto words = [](const std::optional<da::Scored> & s) { return s ? Words(s->words) : std::nullopt; };
    EXPECT_EQ(words(da::measure_category("-5 km")), Words("minus fem kilometer"));
    EXPECT_EQ(words(da::measure_category("~5 km")), Words("cirka fem kilometer"));
    EXPECT_EQ(words(da::measure_category("5-10 km")), Words("fem til ti kilometer"));
    // The unit is spoken as often as it is written: twice here, once for 5-10 km above.
    EXPECT_EQ(words(da::measure_category("5 km - 10 km")), Words("fem kilometer til ti kilometer"));
    // An hourly rate has its own phrase, i timen, whereas other units such as kg take per.
    EXPECT_EQ(words(da::money_category("100 kr/h")), Words("et hundrede kroner i timen"));
    EXPECT_EQ(words(da::money_category("50 kr/kg")), Words("halvtreds kroner per kilogram"));
    // The whole text must fit the pattern; the category does not skip the leading x to reach a
    // valid amount.
    EXPECT_EQ(words(da::money_category("x-5 kr/h")), std::nullopt);
    EXPECT_EQ(words(da::fraction_category("2 3/4")), Words("to og tre fjerdedele"));
    EXPECT_EQ(words(da::fraction_category("-1/2")), Words("minus en halv"));
    const std::optional<da::Scored> range = da::measure_category("5 km - 10 km");
    EXPECT_DOUBLE_EQ(range->cost, 0.0);
}

TEST(DaGrammar, DecimalAndOrdinalCategories) {
    const auto words = [](const std::vector<da::Scored> & list) {
        std::vector<std::string> got;
        for (const da::Scored & s : list) {
            got.push_back(s.words);
        }
        return got;
    };
    using List = std::vector<std::string>;
    // Checks only the first reading, since the decimals on each side can give further variants.
    EXPECT_EQ(words(da::decimal_category("1,5-2,5")).front(), "en komma fem til to komma fem");
    EXPECT_EQ(words(da::decimal_category("5 mio.")), List({"fem millioner"}));
    EXPECT_EQ(words(da::decimal_category("1 mio.")), List({"en million"}));
    EXPECT_EQ(words(da::decimal_category("2,5 mia")).front(), "to komma fem milliarder");
    // The number and the scale word must agree: 1 with the plural is refused, while 1 mio. above
    // becomes the singular million.
    EXPECT_TRUE(words(da::decimal_category("1 millioner")).empty());
    // With a single decimal, the digit reading and the number reading have the same words. Both
    // stay in the list, so duplicates still take up an index.
    EXPECT_EQ(words(da::decimal_category("3,5")), List({"tre komma fem", "tre komma fem"}));
    // Variants come in a fixed order, such as the common gender form before the neuter one for 21.
    // The year 1945 is read by thousands, then as nineteen hundreds. A letter suffix must suit the
    // whole number: 1ste is read, but 11ste is refused although it also ends in 1.
    const std::pair<const char *, List> ordinals[] = {
        {"21.", {"enogtyvende", "etogtyvende"}},
        {"50.", {"halvtredsindstyvende", "halvtredsende"}},
        {"1000.", {"tusinde", "et tusinde"}},
        {"1945.", {"tusind nihundrede og femogfyrrende", "nitten hundrede og femogfyrrende"}},
        {"1ste", {"første"}},
        {"2den", {"anden"}},
        {"2det", {"andet"}},
        {"3je", {"tredje"}},
        {"20de", {"tyvende"}},
        {"11ste", {}},
    };
    for (const auto & [input, expected] : ordinals) {
        EXPECT_EQ(words(da::ordinal_category(input)), expected) << input;
    }
    // The neuter variant in second place carries a small extra cost.
    EXPECT_DOUBLE_EQ(da::ordinal_category("21.")[1].cost, 0.05);
}

TEST(DaGrammar, VerbalizerUndoesTheBlankEncoding) {
    // The cast is unchecked and relies on grammar() returning a Danish object; it gives access to
    // the concrete class.
    const da::Danish & grammar = static_cast<const da::Danish &>(da::grammar());
    EXPECT_EQ(grammar.code(), "da");
    EXPECT_EQ(grammar.shape().kind, 5);
    EXPECT_EQ(da::spoken_tag("et to"), "name: \"et\u00A0to\"");
    const auto name = [](std::string_view value) { return tag::Field{"name", tag::Value::string(value)}; };
    EXPECT_EQ(grammar.verbalize({name("fjorten\u00A0tredive")}), Words("fjorten tredive"));
    // An ordinary blank in the value is refused, because spoken words reach the verbalizer with
    // U+00A0 between them.
    EXPECT_EQ(grammar.verbalize({name("fjorten tredive")}), std::nullopt);
    // Exactly one field is accepted, and it must be called name; two fields or a date field give
    // no words.
    EXPECT_EQ(grammar.verbalize({name("a"), name("b")}), std::nullopt);
    EXPECT_EQ(grammar.verbalize({tag::Field{"date", tag::Value::string("b")}}), std::nullopt);
}

// A verbatim span holding a double quote keeps it in its value; the value never holds a
// blank, so the quote is never followed by one and the tag text stays parseable.
TEST(DaGrammar, VerbatimQuotesStayParseable) {
    const std::string input = "\"hej\"";
    const std::vector<Proposal> got = proposals(input, 0);
    ASSERT_FALSE(got.empty());
    for (const Proposal & p : got) {
        const std::string tag_text = materialized(input, 0, p);
        // The parser expects a complete token, so the bare field is wrapped in a tokens block
        // first.
        const auto tokens = tag::parse("tokens { " + tag_text + " }");
        ASSERT_TRUE(tokens.has_value()) << tag_text;
    }
}

TEST(DaGrammar, EveryCandidateOfAVariedTextMaterializesTheSameWayTwice) {
    const std::string input =
        "Den 3. maj 2021 kl. 14:30 kostede 2,5 mio. kr. og 100 kr. (ca. 15%) for 5 km; se www.avis.dk, "
        "skriv til post@avis.dk, ring +45 12 34 56 78 eller (555) 123-4567. Kapitel IV, Kapitel XII, "
        "1980'erne, 3/4, ½, x^2, -5 °C, 1.000.000, 007, 24.12.2025, 10:00-12:00, AB-123-CD \"citat\" §§ 12-14.";
    const std::u32string chars = text::decode_utf8(input);
    const da::Union classifier;
    size_t seen = 0;
    // Tries each code point as a start, including blanks and the insides of words, where there may
    // be no candidates at all.
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        std::vector<lattice::Candidate> out;
        classifier.candidates(chars, pos, out);
        for (const lattice::Candidate & c : out) {
            // Materialize writes into the candidate it is given, so each call gets its own copy.
            // Both calls share one classifier, so state left behind by the first would show as a
            // difference in the second.
            lattice::Candidate first = c;
            lattice::Candidate second = c;
            classifier.materialize(chars, pos, first);
            classifier.materialize(chars, pos, second);
            // The end is an absolute index into the text, not a length, hence the subtraction of
            // pos.
            EXPECT_FALSE(first.text.empty()) << text::encode_utf8(chars.substr(pos, c.end - pos)) << " " << c.id;
            EXPECT_EQ(first.text, second.text);
            EXPECT_TRUE(tag::parse("tokens { " + first.text + " }").has_value()) << first.text;
            ++seen;
        }
    }
    // Without this check the test would pass even if the classifier proposed nothing.
    EXPECT_GT(seen, 0u);
}

}  // namespace
