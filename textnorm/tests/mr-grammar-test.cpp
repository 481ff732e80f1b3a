// The Marathi number words, the union's two passes and the verbalizers of whole tokens.

#include "lang/mr/mod.h"
#include "lang/mr/numbers.h"
#include "lang/mr/numeric.h"
#include "lang/mr/verbalize.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace talvex_textnorm;
namespace mr = lang::mr;

// The flag tells a string with no reading from a real reading of weight 0, such as 9.
struct Reading {
    bool found = false;
    std::string words;
    int64_t weight = 0;
};

Reading read(const std::string & digits) {
    const std::u32string chars = text::decode_utf8(digits);
    Reading r;
    // The callback runs once per reading and overwrites the last one; if it never runs, found
    // stays false.
    mr::numbers::enumerate(chars.data(), chars.size(), [&r](std::string words, int64_t weight) {
        r = {true, std::move(words), weight};
    });
    return r;
}

// In the longer cases the weight is a sum over the digit groups: a pair such as 12 or 50 adds
// -100000, an empty pair -200000, an empty final group of three -300000, and a single leading
// digit nothing. So 2500000000 splits into 2, 50, 00, 00 and 000, and 0 - 100000 - 200000 - 200000
// - 300000 gives -800000.
TEST(MrNumbers, WordsAndWeightsCrossEveryRule) {
    struct Case {
        const char * digits;
        const char * words;
        int64_t weight;
    };
    const Case cases[] = {
        {"0", "शून्य", 0},
        {"9", "नऊ", 0},
        {"11", "अकरा", -100000},
        {"१९", "एकोणीस", -100000},
        {"74", "चौर्\u200dयाहत्तर", -100000},
        {"05", "शून्य पाच", 500000},
        {"0५", "शून्य पाच", 500000},
        {"100", "शंभर", 0},
        {"101", "एकशे एक", -100000},
        {"110", "एकशे दहा", 0},
        {"200", "दोनशे", -200000},
        {"205", "दोनशे पाच", -100000},
        {"225", "दोनशे पंचवीस", 0},
        {"999", "नऊशे नव्व्याण्णव", 0},
        {"1000", "एक हजार", -300000},
        {"1005", "एक हजार पाच", -200000},
        {"12345", "बारा हजार तीनशे पंचेचाळीस", -100000},
        {"150000", "एक लाख पन्नास हजार", -400000},
        {"10000000", "एक कोटी", -700000},
        {"2500000000", "दोन अब्ज पन्नास कोटी", -800000},
        {"1000000000000", "दहा खर्व", -1200000},
        {"१२३४५६७८९०१२३", "बारा खर्व चौतीस अब्ज छप्पन्न कोटी अठ्ठ्याहत्तर लाख नव्वद हजार एकशे तेवीस", -500000},
    };
    for (const Case & c : cases) {
        const Reading r = read(c.digits);
        EXPECT_TRUE(r.found) << c.digits;
        EXPECT_EQ(r.words, c.words) << c.digits;
        EXPECT_EQ(r.weight, c.weight) << c.digits;
    }
}

TEST(MrNumbers, UnreadableDigitStrings) {
    // A leading zero is read only in a two-digit string, so 05 passes above and 007 does not.
    // Mixed scripts fail here, though 0५ is accepted after its zero. Thirteen digits are the
    // longest case read above; fourteen give nothing, and commas are left to the numeric reader
    // tested below.
    for (const char * digits : {"", "007", "0123", "1२", "२1", "12345678901234", "1,000", "2a"}) {
        EXPECT_FALSE(read(digits).found) << digits;
    }
    EXPECT_EQ(mr::numbers::digitwise("२०५"), "दोन शून्य पाच");
    // One unreadable character, or no digit at all, refuses the whole string; there is no partial
    // reading.
    EXPECT_FALSE(mr::numbers::digitwise(""));
    EXPECT_FALSE(mr::numbers::digitwise("2a"));
}

TEST(MrNumbers, CommaGroupings) {
    const auto readings = [](const char * text) {
        std::vector<std::string> out;
        mr::numeric::for_each_cardinal(text, false, [&out](std::string w, int64_t) { out.push_back(w); });
        return out;
    };
    // Both groupings hold the digits 1234567, that is 12 lakh, 34 thousand and 567. Comparing with
    // a one-element list also fails a grouping that is read twice.
    const std::vector<std::string> million = {"बारा लाख चौतीस हजार पाचशे सदुसष्ट"};
    EXPECT_EQ(readings("12,34,567"), million);
    EXPECT_EQ(readings("1,234,567"), million);
    // The refused forms have a first group too long for grouping in pairs, a last group of four
    // digits, an empty group, a missing first group, and a decimal point.
    for (const char * bad : {"123,45,678", "1,23,4567", "1,,000", ",123", "1.5"}) {
        EXPECT_TRUE(readings(bad).empty()) << bad;
    }
}

// Every candidate proposed over the text, in its lazy form and materialized.
std::vector<lattice::Candidate> proposed(const mr::Union & u, const std::u32string & chars,
                                         std::vector<size_t> & starts) {
    // The candidates of all positions are appended to one list, and starts runs parallel to it. It
    // must come in empty, since resize keeps entries already there.
    std::vector<lattice::Candidate> all;
    for (size_t p = 0; p < chars.size(); ++p) {
        const size_t before = all.size();
        u.candidates(chars, p, all);
        // Only the new entries are filled with p. If position 0 adds three candidates, position 1
        // none and position 2 one, starts becomes 0, 0, 0, 2.
        starts.resize(all.size(), p);
        (void)before;
    }
    return all;
}

TEST(MrUnion, EveryProposedCandidateMaterializesTheSameTwice) {
    const std::u32string chars = text::decode_utf8(
        "दि. 15/08/1990 रोजी 10:30 वाजता 7:05 PM 2.5 लाख लोक, ½ किलो आणि 5 1/4 मीटर; 11वा क्रमांक १ला "
        "10:00 वाजता 6:30 वाजता 2023-24 5-6 फोन 2345678901 ₹ 5 लाख कोटी 21वे XIXवे 20व्या 1ल्या XXIव्या "
        "मोबाईल नंबर 9876543210 (022) 26543210 ~ 5 -5–10 1990s इ.स. 1990 10:30-11:30 007 १२,३४,५६७ "
        "डॉ. No. 5 © 2024 प्रकरण IV Vवा भाग XXIवा A.B.C. info@example.com https://www.example.com/a?b=1 "
        "C:\\docs\\notes 192.168.1.1 report.pdf ₹500 ₹1 ₹12.50 "
        "₹12.345 $2.5M ₹100 - ₹200 ~ ₹5 ₹50/kg 10 USD 5 km 10-20 cm 2.5 hr 3.75 तास 15% 10 x 20 -5 °C AB-12 AB12 x² "
        "x^2 V2.0 1.200.3 कल12 2^10 x^-2 "
        "12 शिवाजी रस्ता पुणे 411001 फ्लॅट 4, B-12 सोसायटी मुंबई गीता 2:47 2h 15m 1.2M 1080p 2:00 पासून");
    const mr::Union u;
    std::vector<size_t> starts;
    const std::vector<lattice::Candidate> lazy = proposed(u, chars, starts);
    // With no candidates the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(lazy.empty());
    for (size_t i = 0; i < lazy.size(); ++i) {
        // A candidate is proposed with its end, weight and id only; its text is written when it is
        // materialized.
        EXPECT_TRUE(lazy[i].text.empty());
        // Materializing writes into the candidate, so each call gets its own untouched copy. A
        // difference between the two would show that the first call left something behind in the
        // union.
        lattice::Candidate first = lazy[i];
        lattice::Candidate second = lazy[i];
        u.materialize(chars, starts[i], first);
        u.materialize(chars, starts[i], second);
        EXPECT_FALSE(first.text.empty()) << "id " << lazy[i].id << " at " << starts[i] << " to " << lazy[i].end;
        EXPECT_EQ(first.text, second.text);
    }
}

TEST(MrUnion, WordStartsOnly) {
    const mr::Union u;
    const auto count = [&u](const char * text, size_t pos) {
        std::vector<lattice::Candidate> out;
        u.candidates(text::decode_utf8(text), pos, out);
        return out.size();
    };
    EXPECT_GT(count("5", 0), 0u);
    // A letter directly before the digit, Latin here and Devanagari in the next check, means the
    // position is inside a word, so nothing is proposed.
    EXPECT_EQ(count("a5", 1), 0u);
    EXPECT_EQ(count("क5", 1), 0u);
    EXPECT_GT(count("(5", 1), 0u);
    // The escape takes exactly four hex digits, so the text is a no-break space followed by 5, and
    // the digit stands at index 1.
    EXPECT_GT(count("\u00A05", 1), 0u);
    // No plain word begins with a mark or a currency sign.
    std::vector<lattice::Candidate> out;
    u.candidates(text::decode_utf8("राम,"), 0, out);
    ASSERT_EQ(out.size(), 1u);
    // Positions count code points, not bytes: राम is र, ा and म, so the word ends at 3 and leaves
    // the comma out.
    EXPECT_EQ(out[0].end, 3u);
    EXPECT_EQ(out[0].weight, 100000000 - 300);
    EXPECT_EQ(out[0].id, mr::WORD);
}

// The parsed token of `text`, which must outlive it (the fields are views into it).
tag::FieldList token(std::string_view text) {
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(text);
    // An ASSERT cannot be used in a function that returns a value. The recorded failure still
    // matters in the refusal cases, where the empty list returned below could otherwise pass as
    // silence.
    EXPECT_TRUE(tokens && tokens->size() == 1) << text;
    return tokens && !tokens->empty() ? (*tokens)[0] : tag::FieldList();
}

// A negative field of "true" is said as उणे and another word such as सुमारे as itself, but an
// empty one refuses the token. With वाजता as its feature, a time puts the ending on the minutes,
// मिनिटांनी. A telephone number loses just one trailing blank.
TEST(MrVerbalize, Tokens) {
    const std::pair<const char *, const char *> spoken[] = {
        {"cardinal { negative: \"true\" integer: \"पाच\" }", "उणे पाच"},
        {"cardinal { negative: \"सुमारे\" integer: \"पाच\" }", "सुमारे पाच"},
        {"ordinal { integer: \"पाचवा\" }", "पाचवा"},
        {"decimal { integer_part: \"दोन\" fractional_part: \"पाच\" quantity: \"लाख\" }", "दोन दशांश पाच लाख"},
        {"fraction { integer_part: \"एक\" numerator: \"एक\" denominator: \"दोन\" }", "एक पूर्णांक एक बटे दोन"},
        {"time { hours: \"तीन\" minutes: \"एक\" }", "तीन वाजून एक मिनिट"},
        {"time { hours: \"सात\" minutes: \"पाच\" morphosyntactic_features: \"वाजता\" }", "सात वाजून पाच मिनिटांनी"},
        {"time { hours: \"तीन\" }", "तीन वाजता"},
        {"money { currency_maj: \"रुपये\" integer_part: \"शून्य\" fractional_part: \"पन्नास\" currency_min: \"पैसे\" }",
         "पन्नास पैसे"},
        {"measure { units: \"address\" cardinal { integer: \"बारा\" } }", "बारा"},
        {"telephone { number_part: \"एक दोन  \" }", "एक दोन "},
    };
    for (const auto & c : spoken) {
        EXPECT_EQ(mr::verbalize::token(token(c.first)), std::optional<std::string>(c.second)) << c.first;
    }
    // Order counts for an address: units before the cardinal is spoken above, and the reverse is
    // refused here. A currency_min without a fractional_part is refused too.
    for (const char * silent : {"cardinal { negative: \"\" integer: \"पाच\" }", "decimal { integer_part: \"दोन\" }",
                                "time { hours: \"तीन\" seconds: \"दहा\" }", "ordinal { integer: \"पाचवा\" x: \"y\" }",
                                "money { currency_maj: \"रुपये\" integer_part: \"दोन\" currency_min: \"पैसे\" }",
                                "measure { cardinal { integer: \"बारा\" } units: \"address\" }"}) {
        EXPECT_FALSE(mr::verbalize::token(token(silent))) << silent;
    }
    const auto name = [](std::string_view value) {
        // The field is built directly, without the parser, so the value reaches the verbalizer
        // exactly as given.
        return mr::verbalize::token({tag::Field{"name", tag::Value::string(value)}});
    };
    EXPECT_EQ(name("राम"), std::optional<std::string>("राम"));
    // A name holds a single word, so a blank inside it refuses the token.
    EXPECT_FALSE(name("दोन शब्द"));
}

}  // namespace
