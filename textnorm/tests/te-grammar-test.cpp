// The Telugu union classifier: word starts, plain-word weights, prefixed numbers, the two
// passes of tag building, the spans that are no reading, and the verbalizer's shapes.

#include "lang.h"
#include "lang/te/composite.h"
#include "lang/te/date.h"
#include "lang/te/electronic.h"
#include "lang/te/lazy.h"
#include "lang/te/mod.h"
#include "lang/te/measure.h"
#include "lang/te/money.h"
#include "lang/te/numeric.h"
#include "lang/te/roman.h"
#include "lang/te/serial.h"
#include "lang/te/telephone.h"
#include "lang/te/time.h"
#include "lang/te/verbalize.h"
#include "lang/te/whitelist.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

namespace te = talvex_textnorm::lang::te;
using talvex_textnorm::lattice::Candidate;

// static_cast checks nothing at run time: this holds as long as the first classifier of the "te"
// grammar is a te::Union.
const te::Union & union_classifier() {
    return *static_cast<const te::Union *>(talvex_textnorm::lang::grammar("te")->classifiers()[0]);
}

std::vector<Candidate> candidates_at(const std::u32string & chars, size_t start) {
    std::vector<Candidate> out;
    union_classifier().candidates(chars, start, out);
    return out;
}

bool has(const std::vector<Candidate> & cs, size_t end, int64_t weight, int32_t id) {
    for (const Candidate & c : cs) {
        if (c.end == end && c.weight == weight && c.id == id) {
            return true;
        }
    }
    return false;
}

TEST(TeGrammar, OnlyWordStartsPropose) {
    // The digits stand at 1, 4 and 7, counted in code points: behind a Latin letter, a Telugu
    // letter and an opening bracket. Of the three, just the last is a word start.
    const std::u32string chars = talvex_textnorm::text::decode_utf8("a5 అ5 (5");
    EXPECT_TRUE(candidates_at(chars, 1).empty());
    EXPECT_TRUE(candidates_at(chars, 4).empty());
    EXPECT_FALSE(candidates_at(chars, 7).empty());
    // A white-space start has no plain word.
    for (const Candidate & c : candidates_at(chars, 2)) {
        EXPECT_NE(c.id, te::PLAIN_WORD_ID);
    }
}

TEST(TeGrammar, PlainWordWeights) {
    // The Telugu word costs 99999900, which is 100 less than the 100000000 of abc, and the two
    // Telugu letters with a dot between them cost 200 less. The 200000000 is a second candidate
    // over the same span.
    const std::u32string amma = talvex_textnorm::text::decode_utf8("అమ్మ");
    const std::vector<Candidate> a = candidates_at(amma, 0);
    EXPECT_TRUE(has(a, amma.size(), 99999900, te::PLAIN_WORD_ID));
    EXPECT_TRUE(has(a, amma.size(), 200000000, te::PLAIN_WORD_ID));
    const std::vector<Candidate> b = candidates_at(U"abc", 0);
    EXPECT_TRUE(has(b, 3, 100000000, te::PLAIN_WORD_ID));
    EXPECT_TRUE(has(b, 3, 200000000, te::PLAIN_WORD_ID));
    const std::u32string two = talvex_textnorm::text::decode_utf8("అ.ఆ");
    EXPECT_TRUE(has(candidates_at(two, 0), 3, 99999800, te::PLAIN_WORD_ID));
    // A sign ends the first scan; the whole run is still offered.
    const std::u32string rupee = talvex_textnorm::text::decode_utf8("ab₹5");
    const std::vector<Candidate> r = candidates_at(rupee, 0);
    EXPECT_FALSE(has(r, 4, 100000000, te::PLAIN_WORD_ID));
    EXPECT_TRUE(has(r, 4, 200000000, te::PLAIN_WORD_ID));
}

TEST(TeGrammar, PrefixedNumbersCostLessThanTheirReading) {
    const std::vector<Candidate> plain = candidates_at(U"5", 0);
    const std::vector<Candidate> approx = candidates_at(U"~5", 0);
    ASSERT_TRUE(has(plain, 1, 1100000, te::numeric::CARDINAL_ID));
    // The sign takes 2000000 off, so 1100000 becomes -900000, and it shifts the id by
    // PREFIXED_OFFSET. With the shifted id materialize writes the word for the sign as a token of
    // its own ahead of the cardinal.
    EXPECT_TRUE(has(approx, 2, 1100000 - 2000000, te::numeric::CARDINAL_ID + te::PREFIXED_OFFSET));
    // A sign with no number behind it yields no shifted id.
    for (const Candidate & c : candidates_at(U"~ ", 0)) {
        EXPECT_LT(c.id, te::PREFIXED_OFFSET);
    }
    Candidate c{{}, 2, 1100000 - 2000000, te::numeric::CARDINAL_ID + te::PREFIXED_OFFSET};
    union_classifier().materialize(U"~5", 0, c);
    EXPECT_EQ(c.text, "name: \"సుమారు\" } tokens { cardinal { integer: \"ఐదు\" }");
    // The minus is part of the number's own reading: it keeps the plain id and the full 1100000,
    // and shows as a negative field, not as a second token.
    Candidate minus{{}, 2, 1100000, te::numeric::CARDINAL_ID};
    union_classifier().materialize(U"-5", 0, minus);
    EXPECT_EQ(minus.text, "cardinal { negative: \"true\" integer: \"ఐదు\" }");
}

TEST(TeGrammar, ColonSpansReachTimesOnly) {
    const std::vector<Candidate> cs = candidates_at(U"12:30", 0);
    EXPECT_TRUE(has(cs, 5, 1400000, te::time::TIME_ID));
    for (const Candidate & c : cs) {
        EXPECT_NE(c.id, te::date::DATE_ID);
    }
    // The span crosses the blank: a number and its scale word make one decimal candidate over the
    // whole text.
    const std::u32string lakhs = talvex_textnorm::text::decode_utf8("5 లక్షలు");
    EXPECT_TRUE(has(candidates_at(lakhs, 0), lakhs.size(), 1100000, te::numeric::DECIMAL_ID));
}

// Every candidate of a varied text materializes to a tag text, the same on a second run,
// and both passes leave the tag-building flag as they found it.
TEST(TeGrammar, EveryCandidateMaterializesTheSame) {
    const std::u32string chars = talvex_textnorm::text::decode_utf8(
        "15/08/2020 న 10:30 కి 1,00,000 మంది, 2½ గంటలు, ~5 వ 3/4 -7 0.5 లక్షలు 5వ 15 జనవరి 2020 "
        "1990s 7 pm IST ± 2.5 ⅓ 007 అమ్మ abc (12) డా. ₹500 $1.50 5 km 60 km/h 25% 10:30-11:45 ©2024 "
        "a.b@c.d www.x.com H₂O A4 x^2 అధ్యాయం IV XXIవ 9876543210 +91 98765 43210 ₹5 కోట్లు U.S.A.");
    // The scan must leave the texts empty, and materialize must fill them, whichever value the
    // flag has beforehand.
    for (const bool flag : {false, true}) {
        te::lazy::BUILD = flag;
        for (size_t start = 0; start < chars.size(); ++start) {
            for (const Candidate & c : candidates_at(chars, start)) {
                EXPECT_TRUE(c.text.empty());
                // materialize writes into the candidate, so each run gets its own copy.
                Candidate first = c;
                Candidate second = c;
                union_classifier().materialize(chars, start, first);
                union_classifier().materialize(chars, start, second);
                EXPECT_FALSE(first.text.empty()) << start << " " << c.end << " id " << c.id;
                EXPECT_EQ(first.text, second.text);
                // The texts come without the outer token braces, and a prefixed number closes one
                // token and opens another, so they are wrapped before parsing.
                EXPECT_TRUE(talvex_textnorm::tag::parse("tokens { " + first.text + " }").has_value()) << first.text;
            }
            EXPECT_EQ(te::lazy::BUILD, flag);
        }
    }
    // The flag outlives this test; left on, it would change the starting state of the tests that
    // run later.
    te::lazy::BUILD = false;
}

TEST(TeGrammar, SpansThatAreNoReading) {
    // 15/13/2020 has no such month, 32/01/2020 no such day, 15/08/20 a year of two digits and
    // 15/08/3020 a year out of range. A month name alone, or one in front of the day, gives no
    // date either.
    const char * dates[] = {"1/2/3/2020", "15/13/2020", "32/01/2020", "15/08/20", "15/08/3020", "1990-85",
                            "1995s",      "0990s",      "500BC",      "జనవరి",     "జనవరి 15, 2020", "15 జనవరి క్రీ.శ.",
                            "15 జనవరి 020"};
    for (const char * text : dates) {
        std::vector<Candidate> out;
        te::date::classify(text, 1, out);
        EXPECT_TRUE(out.empty()) << text;
    }
    // 0 am and 13 pm are no hours of a 12-hour clock, and "7  am" has two blanks. 10:30UTC lacks
    // the blank before the zone, and 10:30 utc has the zone in small letters.
    const char * times[] = {"25:00", "10:60", "10:5",  "100:10", "10:30:00", "10:00:15", "1:2:3:4", "7  am",
                            "0 am",  "13 pm", "13:30 pm", "12:౦౦ pm", "10:30:15 pm", "౭ am", "10:30UTC", "10:30 utc"};
    for (const char * text : times) {
        std::vector<Candidate> out;
        te::time::classify(text, 1, out);
        EXPECT_TRUE(out.empty()) << text;
    }
    // Leading zeros are allowed in a cardinal, as 007 in the weight test shows, but not in the
    // decimal 00.5 or the ordinal 05వ. The comma groups of 1,0000 and 1,2345.5 have four digits,
    // and a blank beside the slash rules out a fraction.
    const char * numbers[] = {"-",   "1,0000", "00.5", ".5", "5.", "1,2345.5", "1.2.3", "1.5  లక్షలు", "3 /4",
                              "3/ 4", "/4",    "05వ",  "0వ", "-5వ", "10000000వ", "1234567890123456789"};
    for (const char * text : numbers) {
        std::vector<Candidate> out;
        te::numeric::classify(text, 1, out);
        EXPECT_TRUE(out.empty()) << text;
    }
}

TEST(TeGrammar, NumericWeights) {
    // The whole list must match, in number and order. A half gets a cheap 750000, and 2½ and 1/2
    // have a second reading at 1050000. The leading zero in 01/2 removes the cheap reading and
    // adds 500000 to the other, which gives 1550000, just as 007 gets 1600000 where 0 has 1100000.
    const std::pair<const char *, std::vector<std::pair<int64_t, int32_t>>> cases[] = {
        {"0", {{1100000, 1}}},
        {"007", {{1600000, 1}}},
        {"½", {{750000, 3}}},
        {"2½", {{750000, 3}, {1050000, 3}}},
        {"1/2", {{750000, 3}, {1050000, 3}}},
        {"01/2", {{1550000, 3}}},
        {"5వ", {{1100000, 4}}},
    };
    for (const auto & [text, expected] : cases) {
        std::vector<Candidate> out;
        te::numeric::classify(text, 1, out);
        // This has to stop the test on a mismatch, since the loop below uses positions in `out` to
        // index `expected`.
        ASSERT_EQ(out.size(), expected.size()) << text;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].weight, expected[i].first) << text;
            EXPECT_EQ(out[i].id, expected[i].second) << text;
        }
    }
}

TEST(TeGrammar, VerbalizerShapes) {
    const auto speak = [](const std::string & tags) {
        const auto tokens = talvex_textnorm::tag::parse(tags);
        EXPECT_TRUE(tokens.has_value()) << tags;
        const auto words = talvex_textnorm::lang::grammar("te")->verbalize_split(*tokens);
        return words.value_or("<none>");
    };
    EXPECT_EQ(talvex_textnorm::lang::grammar("te")->verbalize_split({}).value_or("<none>"), "");
    EXPECT_EQ(speak("tokens { name: \"అమ్మ\" } tokens { name: \"abc\" }"), "అమ్మ abc");
    // A negative of "false" is refused, not read as a positive number.
    EXPECT_EQ(speak("tokens { cardinal { negative: \"false\" integer: \"ఐదు\" } }"), "<none>");
    // One has special forms here: ఒంటి before the hour and ఒక before the minute, in place of the
    // ఒకటి in both fields.
    EXPECT_EQ(speak("tokens { time { hours: \"ఒకటి\" minutes: \"ఒకటి\" } }"), "ఒంటి గంట ఒక నిమిషం");
    EXPECT_EQ(speak("tokens { serial { value: \"x\" } }"), "<none>");
    // The words come out as day, month, year, although the fields stand in the opposite order. The
    // next line shows that an era with just a day is refused.
    EXPECT_EQ(speak("tokens { date { year: \"x\" month: \"జనవరి\" day: \"ఐదు\" } }"), "ఐదు జనవరి x");
    EXPECT_EQ(speak("tokens { date { day: \"ఐదు\" era: \"క్రీస్తు శకం\" } }"), "<none>");
    EXPECT_EQ(speak("tokens { fraction { numerator: \"మూడు\" denominator: \"నాలుగు\" } }"), "నాలుగింటిలో మూడు");
    // వంద and ఇరవై take లో as they are, while పది, like నాలుగు above, gives up its last vowel sign
    // for ింటిలో.
    EXPECT_EQ(te::verbalize::locative_denominator("వంద"), "వందలో");
    EXPECT_EQ(te::verbalize::locative_denominator("పది"), "పదింటిలో");
    EXPECT_EQ(te::verbalize::locative_denominator("ఇరవై"), "ఇరవైలో");
}

// The composite tagger switches tag building on for its inner time reading and leaves the
// flag as it found it, with the same candidates either way.
TEST(TeGrammar, CompositeLeavesTheFlagAsItFoundIt) {
    std::vector<Candidate> off;
    std::vector<Candidate> on;
    te::lazy::BUILD = false;
    te::composite::classify("10:30-11:45", 5, off);
    EXPECT_FALSE(te::lazy::BUILD);
    te::lazy::BUILD = true;
    te::composite::classify("10:30-11:45", 5, on);
    EXPECT_TRUE(te::lazy::BUILD);
    te::lazy::BUILD = false;
    ASSERT_EQ(off.size(), 1u);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(off[0].weight, 1630000);
    EXPECT_EQ(on[0].weight, off[0].weight);
    // With the flag off the candidate's text stays empty, even though the inner time reading had
    // tags built for it. With the flag on, the name joins its words with no-break spaces.
    EXPECT_TRUE(off[0].text.empty());
    EXPECT_EQ(on[0].text, "name: \"పది\u00A0గంటల\u00A0ముప్పై\u00A0నిమిషాల\u00A0నుండి\u00A0పదకొండు\u00A0గంటల"
                          "\u00A0నలభై\u00A0ఐదు\u00A0నిమిషాలు\"");
}

// Spans each tagger must leave alone.
TEST(TeGrammar, TaggedSpansThatAreNoReading) {
    using Classify = void (*)(std::string_view, size_t, std::vector<Candidate> &);
    // Some texts are one step away from one the weight test accepts: డా lacks the final dot,
    // అధ్యాయం  IV has two blanks, and 10-12 has a hyphen where 05–10 has an en dash. The taggers
    // share one signature, so a single loop can run them all.
    const std::pair<Classify, std::vector<const char *>> cases[] = {
        {te::whitelist::classify, {"డా", "U.S.", "U..S.A.", "U.  S.A.", "u.s.a.", "అమ్మ"}},
        {te::roman::classify, {"IV", "iv అధ్యాయం", "C అధ్యాయం", "అధ్యాయం  IV", "IVవ పుస్తకం"}},
        {te::composite::classify, {"10:30:15–11:00:00", "1234567–2", "10-12", "© 2024", "7:00 am-9:00 am"}},
        {te::telephone::classify, {"98765-4321", "98765 432 10", "040-23456", "(40) 2345678", "+91 9876", "1234 పిన్"}},
        {te::money::classify, {"¥1.5x", "₹", "/kg", "₹  500", "-₹100-200x"}},
        {te::measure::classify, {"1990s", "abc", "123456-7 km"}},
        {te::serial::classify, {"1.2", "1.02.3", "ABC", "AB-CD", "km/h", "AB07", "ABక", "1#2", "-A1", "A1-",
                                 "1920x1080", "5వ", "2024CE", "Rs500", "500kg", "10-20km", "5.11.2024",
                                 "192.168.1.10", "a^bc", "A 1"}},
        {te::electronic::classify, {"www.", "https://a b", "@b", "a@", "a@b@c", ".com", "C:", "C:\\", "2H₂O",
                                     "CO₂)", "1.2.3.4.5"}},
    };
    for (const auto & [classify, texts] : cases) {
        for (const char * text : texts) {
            std::vector<Candidate> out;
            classify(text, 1, out);
            EXPECT_TRUE(out.empty()) << text;
        }
    }
}

TEST(TeGrammar, TaggerWeights) {
    using Classify = void (*)(std::string_view, size_t, std::vector<Candidate> &);
    // The weights must come in the tagger's own order, which is not sorted: ₹1 gives 1080000
    // before 1079000. Equal weights are listed as often as they occur, twice for +91 98765 43210.
    // A leading 0 gives the ten-digit number a fourth reading at 1900000.
    const std::tuple<Classify, const char *, std::vector<int64_t>> cases[] = {
        {te::whitelist::classify, "డా.", {1010000}},
        {te::roman::classify, "అధ్యాయం IV", {1100000}},
        {te::composite::classify, "05–10", {1530000}},
        {te::telephone::classify, "9876543210", {900000, 2000000, 2100000}},
        {te::telephone::classify, "09876543210", {900000, 1900000, 2000000, 2100000}},
        {te::telephone::classify, "+91 98765 43210", {1800000, 1800000}},
        {te::money::classify, "₹1", {1080000, 1079000}},
        {te::measure::classify, "01 kg", {1580000}},
        {te::serial::classify, "x^2", {1100000}},
        {te::serial::classify, "V2.10", {1060000}},
        {te::electronic::classify, "https://www.ab.cd", {3100000, 3110000}},
        {te::electronic::classify, "report.pdf", {2200000}},
    };
    for (const auto & [classify, text, weights] : cases) {
        std::vector<Candidate> out;
        classify(text, 1, out);
        std::vector<int64_t> got;
        for (const Candidate & c : out) {
            got.push_back(c.weight);
        }
        EXPECT_EQ(got, weights) << text;
    }
}

}  // namespace
