// English number names, and the cardinal, ordinal, decimal and fraction taggers.

#include "en-candidates.h"
#include "lang/en/lazy.h"
#include "lang/en/taggers/cardinal.h"
#include "lang/en/taggers/decimal.h"
#include "lang/en/taggers/fraction.h"
#include "lang/en/taggers/ordinal.h"

#include <gtest/gtest.h>

namespace cardinal = talvex_textnorm::lang::en::taggers::cardinal;
namespace decimal = talvex_textnorm::lang::en::taggers::decimal;
namespace fraction = talvex_textnorm::lang::en::taggers::fraction;
namespace ordinal = talvex_textnorm::lang::en::taggers::ordinal;
namespace lazy = talvex_textnorm::lang::en::lazy;
using en_test::propose;
using en_test::Proposal;

namespace {

// Number names by recursion on the value, a different walk from the tagger's groups.
std::string reference_name(uint64_t n) {
    static const char * ones[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                                  "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
                                  "seventeen", "eighteen", "nineteen"};
    // The first two entries are never read, because values below 20 return before this table is
    // used.
    static const char * tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    // Five scales cover values below 10^18; a larger one would index past the table. The tests
    // stay below 10^15.
    static const char * scales[] = {"thousand", "million", "billion", "trillion", "quadrillion"};
    const auto join = [](std::string a, const std::string & b) { return b.empty() ? a : a + " " + b; };
    // A zero remainder gives no words, so 100 is "one hundred" and not "one hundred zero". Only a
    // value that is zero from the start is named "zero".
    const auto rest = [&](uint64_t r) { return r == 0 ? std::string() : reference_name(r); };
    if (n < 20) {
        return ones[n];
    }
    if (n < 100) {
        return join(tens[n / 10], rest(n % 10));
    }
    if (n < 1000) {
        return join(std::string(ones[n / 100]) + " hundred", rest(n % 100));
    }
    // Finds the largest scale that leaves a leading group below 1000. For 1001001 the first
    // quotient is 1001, so the scale moves on to a million and the group is 1; the remainder 1001
    // is then named by the same function. The result has no "and", matching the plain names under
    // test.
    uint64_t scale = 1000;
    int index = 0;
    while (n / scale >= 1000) {
        scale *= 1000;
        ++index;
    }
    return join(reference_name(n / scale) + " " + scales[index], rest(n % scale));
}

std::string name_of(std::string_view digits) {
    const std::optional<cardinal::Digits> d = cardinal::graph_digits(digits);
    // A refusal is recorded as a failure but does not end the test, so the value is tested again
    // before it is dereferenced.
    EXPECT_TRUE(d) << digits;
    std::string name;
    if (d) {
        cardinal::name_into(name, *d);
    }
    return name;
}

}  // namespace

TEST(EnglishNumberNames, AgreeWithARecursiveReading) {
    // A fixed sequence, so a failure can be repeated: it starts 0, 13, 105, 750 and soon spreads
    // over all lengths up to fifteen digits.
    uint64_t n = 0;
    for (int k = 0; k < 4000; ++k) {
        EXPECT_EQ(name_of(std::to_string(n)), reference_name(n)) << n;
        n = n * 7 + 13 + static_cast<uint64_t>(k);
        // Keeps the value at fifteen digits or fewer, the longest plain number that graph accepts
        // in the cases below. It also keeps the multiplication by 7 far from overflowing 64 bits.
        n %= 1000000000000000ull;
    }
    // Values the sequence may not hit: zero, a teen, round scales whose lower groups are empty,
    // and the largest value of fifteen digits.
    for (uint64_t v : {0ull, 10ull, 19ull, 100ull, 1000ull, 1000000ull, 1001001ull, 100000000000ull, 999999999999999ull}) {
        EXPECT_EQ(name_of(std::to_string(v)), reference_name(v)) << v;
    }
}

TEST(EnglishNumberNames, DigitTextsAcceptedAsTheReadingsAllow) {
    // The flags tell whether each of the three readers accepts the text, not what it reads.
    struct Case {
        const char * text;
        bool         graph, hundred, single;
    };
    // graph takes no leading zero, wants complete groups of three after each comma, and stops at
    // fifteen digits. hundred_component takes one to three digits that do not start with zero, so
    // even "0" is refused. single_digits takes plain digits with leading zeros and sixteen of
    // them, but no commas. All three refuse letters and an empty text.
    const Case cases[] = {
        {"0", true, false, true},       {"00", false, false, true},  {"01", false, false, true},
        {"0,123", false, false, false}, {"1,23", false, false, false}, {"12,3456", false, false, false},
        {"1,234", true, false, false},  {"1,,234", false, false, false}, {",123", false, false, false},
        {"7", true, true, true},        {"1000", true, false, true},  {"999", true, true, true},
        {"123456789012345", true, false, true}, {"1234567890123456", false, false, true},
        {"12a", false, false, false},   {"", false, false, false},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(cardinal::graph(c.text).has_value(), c.graph) << c.text;
        EXPECT_EQ(cardinal::hundred_component(c.text).has_value(), c.hundred) << c.text;
        EXPECT_EQ(cardinal::single_digits(c.text).has_value(), c.single) << c.text;
    }
    // Reading digit by digit keeps the leading zeros, which a number name would lose.
    EXPECT_EQ(*cardinal::single_digits("0042"), "zero zero four two");
    EXPECT_EQ(*cardinal::hundred_component("7"), "seven");
}

TEST(EnglishNumberNames, AndRuleWithItsWeights) {
    struct Case {
        const char * digits;
        const char * name;
        int64_t      weight;
    };
    // The weight is -100 when the name holds an "and" and 10 when it does not. It is not added up:
    // 123456789 has three of them and still weighs -100. The word goes after a hundred inside any
    // group (105000) and also before a last group below one hundred when higher groups precede it
    // (2024, 1000005).
    const Case cases[] = {
        {"123", "one hundred and twenty three", -100},
        {"2024", "two thousand and twenty four", -100},
        {"5101", "five thousand one hundred and one", -100},
        {"100", "one hundred", 10},
        {"105000", "one hundred and five thousand", -100},
        {"1000005", "one million and five", -100},
        {"8982000", "eight million nine hundred and eighty two thousand", -100},
        {"250000000", "two hundred and fifty million", -100},
        {"123456789", "one hundred and twenty three million four hundred and fifty six thousand seven hundred and "
                      "eighty nine", -100},
        {"1001001", "one million one thousand and one", -100},
        {"110", "one hundred and ten", -100},
        {"111", "one hundred and eleven", -100},
        {"120", "one hundred and twenty", -100},
        {"101", "one hundred and one", -100},
        {"100000000000", "one hundred billion", 10},
        {"1000000", "one million", 10},
        {"7", "seven", 10},
    };
    for (const Case & c : cases) {
        const auto reading = cardinal::graph_with_and_best(c.digits);
        // The reading is an optional pair of name and weight; the assertion ends the test before
        // an absent one is dereferenced.
        ASSERT_TRUE(reading) << c.digits;
        EXPECT_EQ(reading->first, c.name) << c.digits;
        EXPECT_EQ(reading->second, c.weight) << c.digits;
    }
}

TEST(EnglishNumberNames, LongCommaGroupsWeighByTheirGroups) {
    // Sixteen digits are one more than graph accepts, yet this reader takes them when they are
    // grouped by commas.
    const auto six = cardinal::number_name_au_weighted("1,000,000,000,000,000");
    ASSERT_TRUE(six);
    EXPECT_EQ(six->first, "one quadrillion");
    EXPECT_EQ(six->second, 600000);
    const auto full = cardinal::number_name_au_weighted("1,234,567,890,123,456");
    ASSERT_TRUE(full);
    // This number has six groups like the one above, but weighs 200000 instead of 600000, so the
    // weight depends on what the groups hold and not just on how many there are.
    EXPECT_EQ(full->second, 200000);
    // Commas do not relax the other rules: a leading zero and an incomplete group are still
    // refused.
    EXPECT_FALSE(cardinal::number_name_au_weighted("01,234"));
    EXPECT_FALSE(cardinal::number_name_au_weighted("1,23"));
}

TEST(EnglishNumberNames, LazyReadingsKeepAcceptanceAndWeightWithoutNames) {
    // While this guard lives, readers still decide acceptance and weight but leave the name
    // unwritten. Callers must therefore test the optional, never the name, to learn whether a text
    // was read.
    const lazy::Restore guard(true, lazy::NO_TARGET, 0);
    EXPECT_EQ(*cardinal::graph("123"), "");
    EXPECT_EQ(*cardinal::single_digits("123"), "");
    const auto reading = cardinal::graph_with_and_best("123");
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->first, "");
    EXPECT_EQ(reading->second, -100);
    // A refusal stays a refusal in lazy mode, since the leading zero is checked whether or not
    // names are written.
    EXPECT_FALSE(cardinal::graph("01"));
}

TEST(CardinalTagger, SpansWeightsAndTags) {
    const cardinal::Cardinal tagger;
    struct Case {
        std::u32string        text;
        std::vector<Proposal> proposals;
    };
    // A weight is 1100000 plus the weight of the reading: "7" adds 10, "105" adds -100, and texts
    // read digit by digit ("007", "12345") add nothing. A minus sign counts towards the end
    // position. Ends before a letter are dropped, so "12kg" has no candidate, while "1,00" keeps
    // the end before its comma. In the long number each complete group is an end of its own, and
    // the last adds 600000 and 10, giving 1700010.
    const Case cases[] = {
        {U"7", {{1, 1100010, "cardinal { integer: \"seven\" }"}}},
        {U"105", {{3, 1099900, "cardinal { integer: \"one hundred and five\" }"}}},
        {U"2024", {{4, 1099900, "cardinal { integer: \"two thousand and twenty four\" }"}}},
        {U"1000", {{4, 1100010, "cardinal { integer: \"one thousand\" }"}}},
        {U"007", {{3, 1100000, "cardinal { integer: \"zero zero seven\" }"}}},
        {U"12345", {{5, 1100000, "cardinal { integer: \"one two three four five\" }"}}},
        {U"-12", {{3, 1100010, "cardinal { negative: \"true\" integer: \"twelve\" }"}}},
        {U"-", {}},
        {U"1,000", {{1, 1100010, "cardinal { integer: \"one\" }"}, {5, 1100010, "cardinal { integer: \"one thousand\" }"}}},
        {U"1,00", {{1, 1100010, "cardinal { integer: \"one\" }"}}},
        {U"0,123", {{1, 1100000, "cardinal { integer: \"zero\" }"}}},
        {U"12kg", {}},
        {U"1,000,000,000,000,000",
         {{1, 1100010, "cardinal { integer: \"one\" }"},
          {5, 1100010, "cardinal { integer: \"one thousand\" }"},
          {9, 1100010, "cardinal { integer: \"one million\" }"},
          {13, 1100010, "cardinal { integer: \"one billion\" }"},
          {17, 1100010, "cardinal { integer: \"one trillion\" }"},
          {21, 1100000 + 600000 + 10, "cardinal { integer: \"one quadrillion\" }"}}},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(propose(tagger, c.text), c.proposals) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(CardinalTagger, GroupedNumbersEndAtTwentyFourDigits) {
    const cardinal::Cardinal tagger;
    const std::u32string text = U"1,000,000,000,000,000,000,000,000,000,000";  // 31 digits
    std::vector<size_t> ends;
    for (const Proposal & p : propose(tagger, text)) {
        ends.push_back(std::get<0>(p));
    }
    // Ends come after the first digit and then every four characters, a comma and three digits.
    // End 29 covers 22 digits; the next, 33, would cover 25 and pass the limit of twenty four.
    EXPECT_EQ(ends, (std::vector<size_t>{1, 5, 9, 13, 17, 21, 25, 29}));
}

TEST(CardinalTagger, LazyCandidatesMaterializeToTheSameText) {
    const cardinal::Cardinal tagger;
    // The comma gives two ends, 2 for "-2" and 6 for the whole text, so the second candidate is
    // the full number.
    const std::u32string text = U"-2,024";
    std::vector<talvex_textnorm::lattice::Candidate> out;
    {
        const lazy::Restore guard(true, lazy::NO_TARGET, 0);
        tagger.candidates(text, 0, out);
    }
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].text, "");
    // 1100000 - 100: the weight for a name with "and" is already known although the name has not
    // been written.
    EXPECT_EQ(out[1].weight, 1099900);
    // Reads the span again with names on; the sign has to come back as well as the number.
    tagger.materialize(text, 0, out[1]);
    EXPECT_EQ(out[1].text, "cardinal { negative: \"true\" integer: \"two thousand and twenty four\" }");
}

TEST(OrdinalTagger, SuffixesFollowTheLastDigits) {
    const ordinal::Ordinal tagger;
    struct Case {
        std::u32string text;
        const char *   integer;  // nullptr: no candidate
    };
    // The last two digits choose the suffix: 11, 12 and 13 take "th", otherwise a last digit of 1,
    // 2 or 3 takes "st", "nd" or "rd". So "111th" is read and "113rd" is not. The suffix may be
    // lower case, upper case or superscript letters, but not mixed case as in "1St". The number
    // must have no leading zero and only complete comma groups, and no letter may follow the
    // suffix. The tag holds the cardinal words, "twenty one" for "21st".
    const Case cases[] = {
        {U"1st", "one"},        {U"2nd", "two"},          {U"3rd", "three"},       {U"4th", "four"},
        {U"11th", "eleven"},    {U"12th", "twelve"},      {U"13th", "thirteen"},   {U"21st", "twenty one"},
        {U"101st", "one hundred and one"}, {U"111th", "one hundred and eleven"}, {U"1,000th", "one thousand"},
        {U"22ND", "twenty two"}, {U"0th", "zero"},         {U"2\u207F\u1D48", "two"}, {U"3\u02B3\u1D48", "three"},
        {U"1,001st", "one thousand and one"},
        {U"11st", nullptr},     {U"12nd", nullptr},       {U"22th", nullptr},      {U"3th", nullptr},
        {U"113rd", nullptr},    {U"1th", nullptr},        {U"2th", nullptr},       {U"01st", nullptr},
        {U"1,1st", nullptr},    {U"1,th", nullptr},       {U"1stly", nullptr},     {U"1St", nullptr},
    };
    for (const Case & c : cases) {
        const std::vector<Proposal> got = propose(tagger, c.text);
        const std::string label(c.text.begin(), c.text.end());
        // Nothing may be proposed at all, not even a shorter span without the suffix.
        if (c.integer == nullptr) {
            EXPECT_TRUE(got.empty()) << label;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << label;
        EXPECT_EQ(std::get<0>(got[0]), c.text.size()) << label;
        // The weight of the number name is not carried over: "101st" has an "and" but weighs the
        // same as "1st".
        EXPECT_EQ(std::get<1>(got[0]), 1100000) << label;
        EXPECT_EQ(std::get<2>(got[0]), "ordinal { integer: \"" + std::string(c.integer) + "\" }") << label;
    }
}

TEST(OrdinalTagger, MaterializesFromTheStashOrByRerun) {
    const ordinal::Ordinal tagger;
    const std::u32string text = U"21st.";
    // Emptied first, so that what the first materialize finds in the stash comes from the lazy
    // pass below.
    lazy::clear_stash();
    std::vector<talvex_textnorm::lattice::Candidate> out;
    {
        const lazy::Restore guard(true, lazy::NO_TARGET, 0);
        tagger.candidates(text, 0, out);
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text, "");
    // Works on a copy, so out[0] stays without a text and can be used again for the other two
    // calls.
    talvex_textnorm::lattice::Candidate stashed = out[0];
    tagger.materialize(text, 0, stashed);
    EXPECT_EQ(stashed.text, "ordinal { integer: \"twenty one\" }");
    // With the stash emptied, materialize has to run the reading again, and must arrive at the
    // same text.
    lazy::clear_stash();
    talvex_textnorm::lattice::Candidate rerun = out[0];
    tagger.materialize(text, 0, rerun);
    EXPECT_EQ(rerun.text, stashed.text);
    // A weight that no reading has: neither the stash nor the re-run finds it.
    talvex_textnorm::lattice::Candidate other = out[0];
    other.weight += 1;
    tagger.materialize(text, 0, other);
    EXPECT_EQ(other.text, "");
}

TEST(DecimalTagger, ReadingsAndTheirTags) {
    const decimal::Decimal tagger;
    struct Case {
        std::u32string        text;
        std::vector<Proposal> proposals;
    };
    // With a fraction, the weight of the integer part is added to 1100000: "3.5" adds 10,
    // "1,234.5" adds -100, and ".5" and "007.5" add nothing. An integer with only a quantity stays
    // at 1100000, even "250 million" with its "and". Such an integer has at most three digits, no
    // comma and no leading zero, and "thousand" is refused after it although "2.5 thousand" is
    // read. "3.14million" has one end, because the end after 3.14 comes before a letter; "2.5
    // millionaire" keeps only 2.5 for the same reason. Spacing between fields is exact.
    const Case cases[] = {
        {U"3.5", {{3, 1100010, "decimal { integer_part: \"three\"  fractional_part: \"five\" }"}}},
        {U"-.5", {{3, 1100000, "decimal { negative: \"true\"  fractional_part: \"five\" }"}}},
        {U".5", {{2, 1100000, "decimal {  fractional_part: \"five\" }"}}},
        {U"1,234.5",
         {{7, 1099900,
           "decimal { integer_part: \"one thousand two hundred and thirty four\"  fractional_part: \"five\" }"}}},
        {U"3 billion", {{9, 1100000, "decimal { integer_part: \"three\" quantity: \"billion\" }"}}},
        {U"-3 billion",
         {{10, 1100000, "decimal { negative: \"true\" integer_part: \"three\" quantity: \"billion\" }"}}},
        {U"250 million", {{11, 1100000, "decimal { integer_part: \"two hundred and fifty\" quantity: \"million\" }"}}},
        {U"2.5 million",
         {{3, 1100010, "decimal { integer_part: \"two\"  fractional_part: \"five\" }"},
          {11, 1100010, "decimal { integer_part: \"two\"  fractional_part: \"five\"quantity: \"million\" }"}}},
        {U"3.14million",
         {{11, 1100010, "decimal { integer_part: \"three\"  fractional_part: \"one four\"quantity: \"million\" }"}}},
        {U"2.5 thousand",
         {{3, 1100010, "decimal { integer_part: \"two\"  fractional_part: \"five\" }"},
          {12, 1100010, "decimal { integer_part: \"two\"  fractional_part: \"five\"quantity: \"thousand\" }"}}},
        {U"5.5 millions", {{3, 1100010, "decimal { integer_part: \"five\"  fractional_part: \"five\" }"}}},
        {U"2.5 millionaire", {{3, 1100010, "decimal { integer_part: \"two\"  fractional_part: \"five\" }"}}},
        {U"2.", {}},
        {U"5.x", {}},
        {U"007.5", {{5, 1100000, "decimal { integer_part: \"zero zero seven\"  fractional_part: \"five\" }"}}},
        {U"3.14abc", {}},
        {U"12.5k", {}},
        {U"5 thousand", {}},
        {U"5 k", {}},
        {U"1234 million", {}},
        {U"1,500 million", {}},
        {U"05 million", {}},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(propose(tagger, c.text), c.proposals) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(DecimalTagger, AbbreviationsOnlyWhenAllowed) {
    const std::u32string text = U"2.5k 5M";
    // The third argument decides whether letters such as k and M count as quantities. The second
    // is the position to start from, so 5 skips "2.5k " and reads "5M".
    talvex_textnorm::lang::en::graph_utils::Outs<decimal::DecR> with, without, whole;
    decimal::wo_negative(text, 0, true, lazy::keep_end, with);
    decimal::wo_negative(text, 0, false, lazy::keep_end, without);
    decimal::wo_negative(text, 5, true, lazy::keep_end, whole);
    ASSERT_EQ(with.entries.size(), 1u);
    EXPECT_EQ(with.entries[0].end, 4u);
    // The text holds only the fields; the surrounding "decimal { }" is not part of what
    // wo_negative writes.
    EXPECT_EQ(with.entries[0].text, "integer_part: \"two\"  fractional_part: \"five\"quantity: \"thousand\"");
    // Without the letters nothing remains, since the end after 2.5 comes right before the k.
    EXPECT_TRUE(without.entries.empty());
    ASSERT_EQ(whole.entries.size(), 1u);
    EXPECT_EQ(whole.entries[0].text, "integer_part: \"five\" quantity: \"million\"");
}

TEST(DecimalTagger, ARerunOutputsOnlyTheTargetEnd) {
    const std::u32string text = U"2.5 million";
    talvex_textnorm::lang::en::graph_utils::Outs<decimal::DecR> outs;
    {
        // Names are on and 11 is the wanted end. A full pass over this text also gives the reading
        // that ends at 3, so a single entry shows that the target filters the output.
        const lazy::Restore guard(false, 11, 0);
        decimal::wo_negative(text, 0, false, lazy::keep_end, outs);
    }
    ASSERT_EQ(outs.entries.size(), 1u);
    EXPECT_EQ(outs.entries[0].end, 11u);
}

TEST(FractionTagger, ReadingsAndTheirTags) {
    const fraction::Fraction tagger;
    const std::string half = "fraction { numerator: \"one\" denominator: \"two\" }";
    const std::string three_and_half = "fraction { integer_part: \"three\" numerator: \"one\" denominator: \"two\" }";
    struct Case {
        std::u32string        text;
        std::vector<Proposal> proposals;
    };
    // The slash has a space on both sides or on neither. An ordinal suffix after the denominator
    // is taken into the span without having to fit the number ("1/2th"), but not in mixed case.
    // Fraction characters are read as their two numbers, and an integer may stand before them
    // directly or after one space; two spaces break a mixed number. Leading zeros and a numerator
    // of sixteen digits are refused. The weight stays 1100000 in each reading.
    const Case cases[] = {
        {U"1/2", {{3, 1100000, half}}},
        {U"1 / 2", {{5, 1100000, half}}},
        {U"1/2nd", {{5, 1100000, half}}},  // the reading before the suffix ends before a letter
        {U"1/2th", {{5, 1100000, half}}},
        {U"1/2Nd", {}},
        {U"\u00BD", {{1, 1100000, half}}},
        {U"\u2152", {{1, 1100000, "fraction { numerator: \"one\" denominator: \"ten\" }"}}},
        {U"3\u00BD", {{2, 1100000, three_and_half}}},
        {U"3 \u00BD", {{3, 1100000, three_and_half}}},
        {U"3 1/2", {{5, 1100000, three_and_half}}},
        {U"2,000/3", {{7, 1100000, "fraction { numerator: \"two thousand\" denominator: \"three\" }"}}},
        {U"1 /2", {}},
        {U"1/ 2", {}},
        {U"3 /4", {}},
        {U"1/04", {}},
        {U"01/4", {}},
        {U"12/", {}},
        {U"2  1/2", {}},
        {U"1234567890123456/2", {}},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(propose(tagger, c.text), c.proposals) << std::string(c.text.begin(), c.text.end());
    }
    // Inside a mixed number the plain fraction is a reading of its own.
    EXPECT_EQ(propose(tagger, U"2 1/2", 2), (std::vector<Proposal>{{5, 1100000, half}}));
}
