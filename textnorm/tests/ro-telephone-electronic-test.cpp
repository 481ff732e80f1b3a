// Romanian telephone numbers and electronic address pieces.

#include "lang/ro/electronic.h"
#include "lang/ro/telephone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace ro = talvex_textnorm::lang::ro;

// A leading zero or plus decides acceptance: seven digits pass as "0123456" and "+1234567", while
// the bare "1234567" below is refused. Digits are spoken one at a time, and spaces, dots and
// brackets between them leave no words.
TEST(RoTelephone, Numbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"0123456", "zero unu doi trei patru cinci șase"},
        {"+1234567", "plus unu doi trei patru cinci șase șapte"},
        {"+40 721 234 567", "plus patru zero șapte doi unu doi trei patru cinci șase șapte"},
        {"(021) 123 4567", "zero doi unu unu doi trei patru cinci șase șapte"},
        {"0721.234.567", "zero șapte doi unu doi trei patru cinci șase șapte"},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(ro::telephone::telephone(text).value_or("<none>"), words) << text;
    }
    // Each entry breaks one form: no digits, no leading zero or plus, six digits, sixteen digits,
    // a slash, a spaced hyphen, a trailing hyphen.
    for (const char * text : {"", "+", "1234567", "012345", "0123456789012345", "0721/234/567", "021 - 123 4567",
                              "0721 234 567-"}) {
        EXPECT_FALSE(ro::telephone::telephone(text)) << text;
    }
}

// A full stop after an international number stays the sentence's.
TEST(RoTelephone, EndsWithADigit) {
    EXPECT_FALSE(ro::telephone::telephone("+40 721 234 567."));
}

TEST(RoElectronic, Chars) {
    EXPECT_EQ(ro::electronic::chars("Ab3").value_or(""), "a b trei");
    EXPECT_EQ(ro::electronic::chars("ABC").value_or(""), "a b c");
    // One character that cannot be spelled fails the whole string, so no partial "a b" comes back.
    // Empty input gives no value either, not an empty reading.
    EXPECT_FALSE(ro::electronic::chars("a-b"));
    EXPECT_FALSE(ro::electronic::chars("ș"));
    EXPECT_FALSE(ro::electronic::chars(""));
}

TEST(RoElectronic, Readings) {
    using Strings = std::vector<std::string>;
    // Comparing the whole vector also pins the number of readings to one. Address fields are read
    // as whole numbers, unlike the port 80 below, which is read digit by digit.
    EXPECT_EQ(ro::electronic::readings("192.168.0.1"),
              Strings{"o sută nouăzeci și doi punct o sută șaizeci și opt punct zero punct unu"});
    EXPECT_EQ(ro::electronic::readings("ab.ro"), Strings{"a b punct ro"});
    EXPECT_EQ(ro::electronic::readings("ion.pop@mail.ro"),
              Strings{"i o n punct p o p arond m a i l punct r o"});
    EXPECT_EQ(ro::electronic::readings("a_b-c@x.com"),
              Strings{"a linie jos b liniuță c arond x punct c o m"});
    EXPECT_EQ(ro::electronic::readings("http://ab.ro:80/c"),
              Strings{"h t t p două puncte slash slash a b punct r o două puncte opt zero slash c"});
    EXPECT_TRUE(ro::electronic::readings("@x.ro").empty());
    // Fields above 255 make a grouped number, not an address.
    EXPECT_TRUE(ro::electronic::readings("1.234.567.890").empty());
}

}  // namespace
