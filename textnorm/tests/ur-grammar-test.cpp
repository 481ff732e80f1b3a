// The Urdu grammar asked directly: the number reader's words and weights, the candidates
// of the union and of single taggers, materialization, and the verbalizers on tag texts.

#include "lang.h"
#include "lang/ur/lazy.h"
#include "lang/ur/mod.h"
#include "lang/ur/taggers/cardinal.h"
#include "lang/ur/taggers/fraction.h"
#include "lang/ur/taggers/money.h"
#include "lang/ur/verbalize.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

namespace ur = talvex_textnorm::lang::ur;
using talvex_textnorm::lattice::Candidate;

// The cast is not checked at run time, so the Union has to stay the first classifier of the "ur"
// grammar.
const ur::Union & union_classifier() {
    const auto * grammar = talvex_textnorm::lang::grammar("ur");
    return static_cast<const ur::Union &>(*grammar->classifiers()[0]);
}

std::vector<Candidate> candidates_at(const std::u32string & chars, size_t pos) {
    std::vector<Candidate> out;
    union_classifier().candidates(chars, pos, out);
    return out;
}

// The weights in the table add up by digit group. A leading group of two digits gives -100000, and
// each zero in the last group of three gives another -100000. So 10000 is 10 and 000, -100000 -
// 300000 = -400000; 1025 is 1 and 025, -100000; 1234567 is 12, 34 and 567, -200000.
TEST(UrNumberReader, WordsAndWeightsFollowTheGrouping) {
    const std::tuple<const char32_t *, const char *, int64_t> cases[] = {
        {U"5", "پانچ", 0},
        {U"25", "پچیس", -100000},
        {U"100", "ایک سو", -200000},
        {U"105", "ایک سو پانچ", -100000},
        {U"125", "ایک سو پچیس", 0},
        {U"1000", "ایک ہزار", -300000},
        {U"1025", "ایک ہزار پچیس", -100000},
        {U"1125", "ایک ہزار ایک سو پچیس", 0},
        {U"10000", "دس ہزار", -400000},
        {U"1234567", "بارہ لاکھ چونتیس ہزار پانچ سو سڑسٹھ", -200000},
        {U"9999999999999", "ننانوے کھرب ننانوے ارب ننانوے کروڑ ننانوے لاکھ ننانوے ہزار نو سو ننانوے", -500000},
    };
    // Named so that it lives until the test ends; a temporary would be destroyed before the first
    // call to the reader.
    ur::lazy::Restore build(true);
    for (const auto & [digits, words, weight] : cases) {
        const auto reading = ur::taggers::cardinal::without_leading_zeros(digits);
        // Stops the test before an empty result is dereferenced.
        ASSERT_TRUE(reading) << words;
        EXPECT_EQ(reading->words, words);
        EXPECT_EQ(reading->weight, weight) << words;
    }
    // A leading zero is refused, and so are 14 digits: the longest number in the table has 13, two
    // for each of five named groups and three for the last.
    EXPECT_FALSE(ur::taggers::cardinal::without_leading_zeros(U"05"));
    EXPECT_FALSE(ur::taggers::cardinal::without_leading_zeros(U"12345678901234"));
}

TEST(UrNumberReader, CodesSeparatorsAndLeadingZeros) {
    ur::lazy::Restore build(true);
    // A code takes no leading zero and is read digit by digit, so 1234 gives four separate words
    // and not a number in thousands.
    EXPECT_FALSE(ur::taggers::cardinal::code_num(U"05"));
    EXPECT_EQ(ur::taggers::cardinal::code_num(U"5")->words, "پانچ");
    EXPECT_EQ(ur::taggers::cardinal::code_num(U"1234")->words, "ایک دو تین چار");
    // Leading zeros are accepted here, but the digits are then spoken one at a time and the weight
    // is +500000, where the grouped readings above have zero or less.
    const auto zeros = ur::taggers::cardinal::cardinal_reading(U"0012");
    EXPECT_EQ(zeros->words, "صفر صفر ایک دو");
    EXPECT_EQ(zeros->weight, 500000);
    // Two groupings are valid: threes throughout, or a last group of three with twos before it.
    // "12,345" fits both.
    for (const char32_t * valid : {U"1,234,567", U"12,345", U"1,23,45,678", U"12,34,567"}) {
        EXPECT_TRUE(ur::taggers::cardinal::valid_separators(valid));
    }
    // Refused in turn: three digits ahead of a group of two, twos and threes mixed, a last group
    // of one digit, a first group of four, an empty first group, and no separator.
    for (const char32_t * invalid : {U"123,45,678", U"1,234,56,789", U"1,2", U"1234,567", U",123", U"123"}) {
        EXPECT_FALSE(ur::taggers::cardinal::valid_separators(invalid));
    }
}

// (end, weight) of the candidates a char tagger collects at 0.
template <class Tagger>
std::vector<std::pair<size_t, int64_t>> collected(Tagger tagger, std::u32string_view chars) {
    std::vector<Candidate> out;
    // The sink writes into out, so out is declared first and read only after the tagger has run.
    // The candidates arrive without text, as they do from the union.
    ur::taggers::Sink sink = ur::taggers::Sink::collect(out);
    tagger(chars, 0, sink);
    std::vector<std::pair<size_t, int64_t>> result;
    for (const Candidate & c : out) {
        EXPECT_TRUE(c.text.empty());
        result.emplace_back(c.end, c.weight);
    }
    return result;
}

TEST(UrTaggers, CandidateEndsAndWeights) {
    using Ends = std::vector<std::pair<size_t, int64_t>>;
    // Each prefix of the number is a candidate of its own. One digit weighs 1100000, two to four
    // digits 1000000.
    EXPECT_EQ(collected(ur::taggers::cardinal::classify, U"2024"),
              (Ends{{1, 1100000}, {2, 1000000}, {3, 1000000}, {4, 1000000}}));
    // With a separator, only the bare first digit and the complete number are proposed; ends 2 to
    // 4 would cut the group of three short. A zero cannot lead such a number, so "0,123" leaves
    // just the zero.
    EXPECT_EQ(collected(ur::taggers::cardinal::classify, U"1,234"), (Ends{{1, 1100000}, {5, 1100000}}));
    EXPECT_EQ(collected(ur::taggers::cardinal::classify, U"0,123"), (Ends{{1, 1100000}}));
    // One span may carry several candidates that differ only in weight, as both "1/2" and "$1" do
    // here.
    EXPECT_EQ(collected(ur::taggers::fraction::classify, U"1/2"), (Ends{{3, 750000}, {3, 1050000}}));
    EXPECT_EQ(collected(ur::taggers::money::classify, U"$1"), (Ends{{2, 1100000}, {2, 1099000}}));
    // The range is proposed at end 4 as 5-1 and at end 5 as 5-10; the longer one weighs 100000
    // less.
    EXPECT_EQ(collected(ur::taggers::money::classify, U"$5-10"), (Ends{{2, 1100000}, {4, 1090000}, {5, 990000}}));
}

TEST(UrUnion, PrefixedSpansWeighLessAndSpeakThePrefix) {
    const std::u32string chars = U"§§ 12";
    bool prefixed = false;
    for (Candidate & c : candidates_at(chars, 0)) {
        // Other candidates may end at 5 as well, so id and weight are matched too. The weight is
        // that of a two-digit cardinal, 1000000, less 500000 for the prefix.
        if (c.end == 5 && c.id == 1 && c.weight == 1000000 - 500000) {
            union_classifier().materialize(chars, 0, c);
            // One candidate yields two tokens: the text closes the name token and opens the
            // cardinal's. The braces at both outer ends are left to the caller.
            EXPECT_EQ(c.text, "name: \"دفعات\" } tokens { cardinal { integer: \"بارہ\" }");
            prefixed = true;
        }
    }
    EXPECT_TRUE(prefixed);
}

TEST(UrUnion, NameWeightsCountArabicLetters) {
    // A name starts at 100000000 and loses 100 for each Arabic letter, so four letters give 400
    // less and Latin letters change nothing. Brackets lengthen the span to 6 but leave the weight
    // alone.
    const std::tuple<const char32_t *, size_t, int64_t> named[] = {
        {U"کتاب", 4, 100000000 - 400},
        {U"book", 4, 100000000},
        {U"(کتاب)", 6, 100000000 - 400},
    };
    for (const auto & [text, end, weight] : named) {
        bool found = false;
        for (const Candidate & c : candidates_at(text, 0)) {
            found = found || (c.id == 13 && c.end == end && c.weight == weight);
        }
        EXPECT_TRUE(found) << end;
    }
    // Just the span that covers the whole text is ruled out as a name; shorter names from the same
    // start are not checked.
    for (const char32_t * unnamed : {U"کتاب%", U"a$b", U"a٪b،c"}) {
        const std::u32string chars = unnamed;
        for (const Candidate & c : candidates_at(chars, 0)) {
            EXPECT_FALSE(c.id == 13 && c.end == chars.size());
        }
    }
}

// Every candidate the union proposes over a varied text materializes to a tag text, the
// same one each time.
TEST(UrUnion, EveryCandidateMaterializes) {
    const std::u32string chars = talvex_textnorm::text::decode_utf8(
        "15-03-2021 کو $5.50 اور Rs 1 ملے، 3:30-4:30 بجے 2½ کلو؛ Chapter IV اور XIIویں صدی میں "
        "§§ 12 کے تحت ~100 لوگ 1,23,456 روپے، 3 pm، 5 مارچ 2020، سن 2020 میں، 1990s، 12⅓ اور 21ویں "
        "قرآن 2:255، 2h 15m، 1.2M، 1080p، 7.30 بجے");
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        // Position by position, the proposed candidate stays untouched and two copies are
        // materialized, so neither call sees text written by the other.
        for (const Candidate & proposed : candidates_at(chars, pos)) {
            Candidate first = proposed;
            Candidate second = proposed;
            union_classifier().materialize(chars, pos, first);
            union_classifier().materialize(chars, pos, second);
            EXPECT_FALSE(first.text.empty()) << pos << " " << proposed.end << " " << proposed.id;
            EXPECT_EQ(first.text, second.text);
            // The wrapper supplies the outer braces that materialized text lacks. It also suits a
            // candidate with two tokens, such as the prefixed number, which becomes two complete
            // `tokens` blocks.
            EXPECT_TRUE(talvex_textnorm::tag::parse("tokens { " + first.text + " }")) << first.text;
        }
    }
}

std::string spoken(const std::string & tag_text) {
    const auto tokens = talvex_textnorm::tag::parse(tag_text);
    if (!tokens || tokens->size() != 1) {
        return "<unparsed>";
    }
    const auto words = ur::verbalize::verbalize((*tokens)[0]);
    return words ? *words : "<none>";
}

TEST(UrVerbalizers, FieldsInOrderOrNoResult) {
    // Fields can be dropped as well as spoken: a zero major amount leaves only the minor one, and
    // the units "address" are not read. Missing partners cause a refusal: a decimal without its
    // fraction, seconds without minutes, a year alone, a minor amount without its currency. An era
    // alone is accepted. Words follow the field order, so a time suffix placed first is spoken
    // first. Strings are compared exactly, including the two spaces after the integer part of the
    // fraction.
    const std::pair<const char *, const char *> cases[] = {
        {R"(cardinal { integer: "پانچ" })", "پانچ"},
        {R"(cardinal { negative: "false" integer: "پانچ" })", "<none>"},
        {R"(decimal { integer_part: "پانچ" fractional_part: "دو" quantity: "لاکھ" })", "پانچ اعشاریہ دو لاکھ"},
        {R"(decimal { integer_part: "پانچ" fractional_part: "دو" quantity: "سو" })", "<none>"},
        {R"(decimal { integer_part: "پانچ" })", "<none>"},
        {R"(fraction { integer_part: "ایک" numerator: "ایک" denominator: "چار" })", "ایک  اور ایک بٹا چار"},
        {R"(money { currency_maj: "روپے" integer_part: "صفر" fractional_part: "پچاس" currency_min: "پیسے" })",
         "پچاس پیسے"},
        {R"(money { currency_maj: "کرونا" integer_part: "ایک" fractional_part: "دو" })", "<none>"},
        {R"(time { suffix: "صبح" hours: "سات" })", "صبح سات بجے"},
        {R"(time { hours: "سات" seconds: "پانچ" })", "<none>"},
        {R"(date { year: "دو ہزار" })", "<none>"},
        {R"(date { era: "عیسوی" })", "عیسوی"},
        {R"(telephone { number_part: "ایک دو " })", "ایک دو"},
        {R"(electronic { protocol: "ftp" domain: "a.b" })", "<none>"},
        {R"(electronic { username: "abc" domain: "a.b" })", "abc ایٹ a ڈاٹ b"},
        {R"(electronic { path: "user_1" })", "user انڈر اسکور ایک"},
        {R"(measure { units: "address" cardinal { integer: "بارہ" } })", "بارہ"},
        {R"(measure { cardinal { integer: "پانچ" } units: "کلو" })", "پانچ کلو"},
        {R"(ordinal { integer: "پانچواں" })", "پانچواں"},
        {R"(roman { preserve_order: true key_cardinal: "باب" integer: "IV" })", "باب چار"},
        {R"(roman { preserve_order: true integer: "CI" key_cardinal: "باب" })", "<none>"},
    };
    for (const auto & [tag_text, words] : cases) {
        EXPECT_EQ(spoken(tag_text), words) << tag_text;
    }
    // Built by hand to give the name a value of none; the verbalizer must return no result for it,
    // not an empty string.
    const talvex_textnorm::tag::FieldList empty_name = {{"name", talvex_textnorm::tag::Value::none()}};
    EXPECT_FALSE(ur::verbalize::verbalize(empty_name));
}

}  // namespace
