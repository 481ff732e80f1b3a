// The pieces of Thai address readings: runs, separated names, domain endings, telephone digits.

#include "lang/th/readings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace electronic = talvex_textnorm::lang::th::electronic;
namespace other = talvex_textnorm::lang::th::other;

using Reading = std::optional<std::string>;

TEST(ThElectronic, RunsAndNames) {
    EXPECT_EQ(electronic::run("ABC"), Reading("ABC"));
    // A run of digits is read digit by digit, so leading zeros are kept, while letters pass
    // through unchanged. Mixed or empty runs give no reading.
    EXPECT_EQ(electronic::run("007"), Reading("ศูนย์ศูนย์เจ็ด"));
    EXPECT_EQ(electronic::run("a1"), std::nullopt);
    EXPECT_EQ(electronic::run(""), std::nullopt);
    EXPECT_EQ(electronic::body("a-b_c", false), Reading("a ขีด b อันเดอร์สโกร c"));
    // The flag decides whether a dot may separate names: true reads it as a word, while false
    // refuses a.b below.
    EXPECT_EQ(electronic::body("john.doe", true), Reading("john ดอท doe"));
    // The first three have an empty name beside a separator.
    for (const char * refused : {"-a", "a-", "a--b", "a.b"}) {
        EXPECT_EQ(electronic::body(refused, false), std::nullopt) << refused;
    }
}

TEST(ThElectronic, DomainsReadOnlyWithANameBeforeTheEnding) {
    EXPECT_EQ(electronic::domain("mail.com"), std::vector<std::string>{"mail ดอท com"});
    // No reading is an empty vector here, not nullopt as in run and body.
    EXPECT_EQ(electronic::domain(".com"), std::vector<std::string>{});
    EXPECT_EQ(electronic::domain("mail.xyz"), std::vector<std::string>{});
    for (const std::string & words : electronic::domain("example.co.th")) {
        EXPECT_EQ(words, "example ดอท co ดอท th");
    }
    // Unlike domain, host gives a reading although my-site has no domain ending.
    EXPECT_EQ(electronic::host("www.my-site"), Reading("www ดอท my ขีด site"));
}

TEST(ThElectronic, TelephoneDigitsSkipEverythingElse) {
    const std::vector<std::string> expected = {"ศูนย์", "สอง", "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด"};
    // The hyphen and the space add no words, so the nine digits give nine entries.
    EXPECT_EQ(other::telephone_digits(U"02-123 4567"), expected);
    // Thai digits are read by their value, just like ASCII ones.
    EXPECT_EQ(other::telephone_digits(U"๐๒"), (std::vector<std::string>{"ศูนย์", "สอง"}));
}

}  // namespace
