// The English telephone tagger: numbers with their prefixes and extensions, IPv4 addresses
// and social security numbers, all spelled digit by digit.

#include "en-candidates.h"
#include "lang/en/taggers/telephone.h"

#include <gtest/gtest.h>

namespace telephone = talvex_textnorm::lang::en::taggers::telephone;
using en_test::propose;
using en_test::Proposal;

namespace {

// Puts the fields between the braces of a telephone token. The result is compared character for
// character, so blanks inside the quoted values count.
std::string tag(const std::string & fields) {
    return "telephone { " + fields + " }";
}

// A proposal is the end of the match in code points, the weight and the tag text. An empty list
// states that the tagger must propose nothing for the text.
struct Case {
    std::u32string        text;
    std::vector<Proposal> proposals;
};

void expect_proposals(const std::vector<Case> & cases) {
    const telephone::Telephone tagger;
    for (const Case & c : cases) {
        // The message narrows each code point to a char, which is readable only as long as the
        // cases stay ASCII.
        EXPECT_EQ(propose(tagger, c.text), c.proposals) << std::string(c.text.begin(), c.text.end());
    }
}

// The closing blank is part of the expected value: numbers joined by dashes or dots end in it,
// while "555 123 4567", written with blanks, is expected without it.
const std::string LOCAL = "five five five, one two three, four five six seven ";

}  // namespace

// The end shows what the number takes in: "555-123-4567." ends at 12, leaving the period out.
// Digits beyond the local seven become an extension, so "555-123-45678" ends at 13 with extension
// "eight", but the same surplus after blanks, "555 123 45678", gives nothing. Digits ahead of the
// area code go to country_code, as "one two three," in "123555-1234567". Mixed separators, a
// letter straight after the number and a capital "Call me at" each leave no proposal.
TEST(TelephoneTagger, NumbersPrefixesAndExtensions) {
    expect_proposals({
        {U"555-123-4567", {{12, 1100000, tag("number_part: \"" + LOCAL + "\"")}}},
        {U"555.123.4567", {{12, 1100000, tag("number_part: \"" + LOCAL + "\"")}}},
        {U"(555) 123-4567", {{14, 1100000, tag("number_part: \"" + LOCAL + "\"")}}},
        {U"(555)123-4567", {{13, 1100000, tag("number_part: \"" + LOCAL + "\"")}}},
        {U"(555)-123-4567", {{14, 1100000, tag("number_part: \"" + LOCAL + "\"")}}},
        {U"555-123-4567.", {{12, 1100000, tag("number_part: \"" + LOCAL + "\"")}}},
        {U"800-ABC-WXYZ", {{12, 1100000, tag("number_part: \"eight hundred, ABC WXYZ\"")}}},
        {U"1-555-123-4567", {{14, 1100000, tag("country_code: \"one,\" number_part: \"" + LOCAL + "\"")}}},
        {U"+1 (555) 123-4567", {{17, 1100000, tag("country_code: \"plus one,\" number_part: \"" + LOCAL + "\"")}}},
        {U"+44 (555) 123-4567", {{18, 1100000, tag("country_code: \"plus four four,\" number_part: \"" + LOCAL + "\"")}}},
        {U"+1 800-555-0100",
         {{15, 1100000,
           tag("country_code: \"plus one,\" number_part: \"eight hundred, five five five, zero one zero zero \"")}}},
        {U"call me at 555-123-4567", {{23, 1100000, tag("country_code: \"call me at\" number_part: \"" + LOCAL + "\"")}}},
        {U"call me at 1-800-555-0100",
         {{25, 1100000,
           tag("country_code: \"call me at one,\" number_part: \"eight hundred, five five five, zero one zero zero \"")}}},
        {U"555-123-45678",
         {{13, 1100000, tag("number_part: \"" + LOCAL + "\" extension: \"eight\"")}}},
        {U"555-123-4567-89",
         {{15, 1100000,
           tag("number_part: \"five five five, one two three, four five six seven, \" extension: \"eight nine\"")}}},
        {U"123555-1234567",
         {{14, 1100000, tag("country_code: \"one two three,\" number_part: \"five five five, one two three four five six seven \"")}}},
        {U"555-123-4567x", {}},
        {U"555-123.4567", {}},
        {U"555 123 4567", {{12, 1100000, tag("number_part: \"five five five, one two three, four five six seven\"")}}},
        {U"020 7946 0958", {{13, 1100000, tag("number_part: \"zero two zero, seven nine four six, zero nine five eight\"")}}},
        {U"155 123 4567", {}},
        {U"555 123 45678", {}},
        {U"5551234567", {}},
        {U"555-1234", {}},
        {U"2024", {}},
        {U"text", {}},
        {U"Call me at 555-123-4567", {}},
    });
}

// Addresses are read digit by digit with "dot" between the groups, and a lead-in such as "IP
// address is" lands in country_code. Lists are compared whole, duplicates included: "ssn is
// 123-45-6789" must yield the same proposal twice, while "SSN 123-45-6789" yields it once.
// Dropping equal candidates in the tagger would therefore fail here.
TEST(TelephoneTagger, AddressesAndSocialSecurityNumbers) {
    expect_proposals({
        {U"192.168.0.1", {{11, 1100000, tag("number_part: \"one nine two dot one six eight dot zero dot one\"")}}},
        {U"IP address is 10.0.0.255",
         {{24, 1100000, tag("country_code: \"IP address is\" number_part: \"one zero dot zero dot zero dot two five five\"")}}},
        {U"1.2.3.45678", {}},
        {U"123-45-6789", {{11, 1100000, tag("number_part: \"one two three, four five, six seven eight nine\"")}}},
        {U"SSN 123-45-6789",
         {{15, 1100000, tag("country_code: \"SSN\" number_part: \"one two three, four five, six seven eight nine\"")}}},
        {U"ssn is 123-45-6789",
         {{18, 1100000, tag("country_code: \"SSN is\" number_part: \"one two three, four five, six seven eight nine\"")},
          {18, 1100000, tag("country_code: \"SSN is\" number_part: \"one two three, four five, six seven eight nine\"")}}},
        // No social security number, but an area code and seven local characters.
        {U"123-45-67890", {{12, 1100000, tag("number_part: \"one two three, four five, six seven eight nine zero \"")}}},
        {U"123-456-789", {}},
    });
}

// The letter at index 2 ends the spelling, so the 4 behind it is not reached, and no blank follows
// the last word.
TEST(TelephoneTagger, SpellStopsAtTheFirstNonDigit) {
    std::string out;
    telephone::spell(out, U"12a4", 0, 4);
    EXPECT_EQ(out, "one two");
}
