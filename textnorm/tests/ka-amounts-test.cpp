// Georgian money, measure units, telephone numbers and electronic addresses: the readers
// the amount and address branches are built on.

#include "lang/ka/amount.h"
#include "lang/ka/electronic.h"
#include "lang/ka/verbalize.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace amount = talvex_textnorm::lang::ka::amount;
namespace electronic = talvex_textnorm::lang::ka::electronic;
namespace verbalize = talvex_textnorm::lang::ka::verbalize;

using Readings = std::vector<amount::Reading>;

// A reading is a pair of tag text and weight, and whole lists are compared, so the order of the
// readings counts as well as their content.
TEST(KaMoney, Readings) {
    EXPECT_EQ(amount::money("5₾"), Readings({{"money { integer_part: \"ხუთი\" currency: \"ლარი\" }", 0}}));
    // The cent sign must touch its digits: "50¢" is read, while the same amount with a blank is
    // refused on the next check.
    EXPECT_EQ(amount::money("50¢"),
              Readings({{"money { fractional_part: \"ორმოცდაათი\" currency_min: \"ცენტი\" }", 0}}));
    EXPECT_TRUE(amount::money("50 ¢").empty());
    // One amount can give two readings: a decimal with a single currency at weight 0, and a split
    // into major and minor units at -0.05. In the first, the currency field comes before the
    // number because the sign does; in "5₾" it comes after.
    EXPECT_EQ(amount::money("$5.50"),
              Readings({{"money { currency: \"დოლარი\" integer_part: \"ხუთი\" fractional_part: \"ორმოცდაათი\" }", 0},
                        {"money { integer_part: \"ხუთი\" currency_maj: \"დოლარი\" fractional_part: \"ორმოცდაათი\" "
                         "currency_min: \"ცენტი\" }",
                         -0.05}}));
    // A zero integer part adds a third reading. The one at index 1 drops the zero and speaks the
    // cents alone, with the same -0.05 as the other split readings.
    const Readings cents = amount::money("$0.50");
    ASSERT_EQ(cents.size(), 3u);
    EXPECT_EQ(cents[1], amount::Reading("money { fractional_part: \"ორმოცდაათი\" currency_min: \"ცენტი\" }", -0.05));
    // Cents with a leading zero count from their digit.
    const Readings five_cents = amount::money("$5.05");
    ASSERT_EQ(five_cents.size(), 2u);
    EXPECT_EQ(five_cents[1], amount::Reading("money { integer_part: \"ხუთი\" currency_maj: \"დოლარი\" fractional_part: "
                                             "\"ხუთი\" currency_min: \"ცენტი\" }",
                                             -0.05));
    // The comma is a decimal mark here, and a fraction of zeros disappears, so "100,00" is spoken
    // as plain one hundred. Unlike "¢", the code GEL may follow a blank.
    EXPECT_EQ(amount::money("100,00 GEL")[0], amount::Reading("money { integer_part: \"ასი\" currency: \"ლარი\" }", 0));
    // "K" is multiplied into the integer words, and 1K drops the "one" that 2K's "two" would
    // correspond to. "M" after a fraction goes to a separate quantity field instead, because 1.5
    // has to keep its fractional part.
    EXPECT_EQ(amount::money("₾1K"), Readings({{"money { currency: \"ლარი\" integer_part: \"ათასი\" }", 0}}));
    EXPECT_EQ(amount::money("₾2K"), Readings({{"money { currency: \"ლარი\" integer_part: \"ორი ათასი\" }", 0}}));
    EXPECT_EQ(amount::money("₾1.5M"),
              Readings({{"money { currency: \"ლარი\" integer_part: \"ერთი\" fractional_part: \"ხუთი\" quantity: "
                         "\"მილიონი\" }",
                         0}}));
    for (const amount::Reading & r : amount::money("−20₾")) {
        // `rfind` with position 0 can match only at the start, so this is a prefix test: the
        // negative field has to come before the others.
        EXPECT_EQ(r.first.rfind("money { negative: \"true\" ", 0), 0u) << r.first;
    }
    // A unit after the slash becomes an inflected "per kilogram" word in its own field, even
    // across a blank. The slash part alone, without an amount, gives nothing.
    EXPECT_EQ(
        amount::money("20₾ /კგ"),
        Readings({{"money { integer_part: \"ოცი\" currency: \"ლარი\" morphosyntactic_features: \"კილოგრამზე\" }", 0}}));
    EXPECT_TRUE(amount::money("/კგ").empty());
    // A case ending is joined to the currency word, and the join depends on the ending: "ით"
    // replaces the final "ი" (ლარი, ლარით), while "დან" below is added after it (ლარიდან).
    EXPECT_EQ(amount::money("20₾-ით"), Readings({{"money { integer_part: \"ოცი\" currency: \"ლარით\" }", 0}}));
    EXPECT_TRUE(amount::money("სახლი").empty());
    EXPECT_EQ(amount::attach("money { integer_part: \"ხუთი\" currency: \"ლარი\" }", "დან"),
              "money { integer_part: \"ხუთი\" currency: \"ლარიდან\" }");
    // `attach` leaves this text as it was: it has `currency_maj` and `currency_min` but no plain
    // `currency` field to carry the ending.
    const std::string minor_only = "money { currency_maj: \"ლარი\" currency_min: \"თეთრი\" }";
    EXPECT_EQ(amount::attach(minor_only, "დან"), minor_only);
}

TEST(KaMeasure, Units) {
    using Words = std::vector<std::string>;
    // Latin units are case-sensitive: "km" and "MB" are known, "KM" and "mb" are not. The second
    // argument admits more spellings, as "D" shows, which means a day only when it is true.
    EXPECT_EQ(amount::units("km", false), Words({"კილომეტრი"}));
    EXPECT_TRUE(amount::units("KM", false).empty());
    EXPECT_EQ(amount::units("MB", false), Words({"მეგაბაიტი"}));
    EXPECT_TRUE(amount::units("mb", false).empty());
    EXPECT_EQ(amount::units("D", true), Words({"დღე"}));
    EXPECT_TRUE(amount::units("D", false).empty());
    EXPECT_EQ(amount::units("h", false), Words({"საათი"}));
    // The ending after the hyphen is merged into the unit word, and the final "ი" of კილომეტრი
    // gives way to it.
    EXPECT_EQ(amount::units("კმ-ზე", false), Words({"კილომეტრზე"}));
    // The degree sign plus "C" and the single character "℃" must give the same list. The two
    // checks below do the same for the micro sign and the Greek mu, which look alike but are
    // different code points.
    EXPECT_EQ(amount::units("°C", false), amount::units("℃", false));
    EXPECT_EQ(amount::units("µm", false), Words({"მიკრომეტრი"}));
    EXPECT_EQ(amount::units("μm", false), Words({"მიკრომეტრი"}));
    EXPECT_EQ(amount::units("m2", false), Words({"კვადრატული მეტრი"}));
    EXPECT_EQ(amount::units("მ²", false), Words({"კვადრატული მეტრი"}));
    EXPECT_EQ(amount::units("kWh", false), Words({"კილოვატ-საათი"}));
    EXPECT_EQ(amount::units("კვტ.სთ", false), Words({"კილოვატ-საათი"}));
    // This is a count of UTF-8 bytes, not letters. A Georgian letter takes three bytes, so "კმ-ზე"
    // with its ending already takes 13.
    EXPECT_EQ(amount::max_unit_bytes(), 23u);
}

TEST(KaTelephone, DigitsGroupsAndShapes) {
    // Digits are spoken one by one, so a leading zero is kept, and one non-digit refuses the whole
    // string.
    EXPECT_EQ(electronic::digits("032"), std::optional<std::string>("ნული სამი ორი"));
    EXPECT_EQ(electronic::digits("03a"), std::nullopt);
    EXPECT_EQ(electronic::groups("555 12 34"), std::optional<std::string>("ხუთი ხუთი ხუთი, ერთი ორი, სამი ოთხი"));
    // At least two groups are needed, parted by single separators: one group, a double blank and
    // an unbroken run of digits are all refused. Each group boundary is spoken as a comma.
    for (const char * refused : {"555", "555  12", "123456789"}) {
        EXPECT_EQ(electronic::groups(refused), std::nullopt) << refused;
    }
    EXPECT_EQ(electronic::groups("(32) 212345"), std::optional<std::string>("სამი ორი, ორი ერთი ორი სამი ოთხი ხუთი"));
    // Spacing decides the shape. An unbroken "+995322123456" stays in one number part, plus sign
    // included, while blanks move "+995" into `country_code`. A first group in parentheses may be
    // followed by "212-34-56" or "2123456", but not by "2 12 34 56". An empty list means that no
    // reading exists.
    const std::pair<const char *, std::vector<std::string>> cases[] = {
        {"0322123456",
         {"telephone { number_part: \"ნული სამი ორი ორი ერთი ორი სამი ოთხი ხუთი ექვსი\" preserve_order: true }"}},
        {"032 212 3456",
         {"telephone { number_part: \"ნული სამი ორი, ორი ერთი ორი, სამი ოთხი ხუთი ექვსი\" preserve_order: true }"}},
        {"0322", {}},
        {"+995322123456",
         {"telephone { number_part: \"პლუს ცხრა ცხრა ხუთი სამი ორი ორი ერთი ორი სამი ოთხი ხუთი ექვსი\" "
          "preserve_order: true }"}},
        {"+995 32 212 3456",
         {"telephone { country_code: \"პლუს ცხრა ცხრა ხუთი\" number_part: \"სამი ორი, ორი ერთი ორი, სამი ოთხი ხუთი "
          "ექვსი\" preserve_order: true }"}},
        {"+9953 212", {}},
        {"(032) 2 12 34 56", {}},
        {"(032) 212-34-56",
         {"telephone { number_part: \"ნული სამი ორი, ორი ერთი ორი, სამი ოთხი, ხუთი ექვსი\" preserve_order: true }"}},
        {"(032) 2123456",
         {"telephone { number_part: \"ნული სამი ორი, ორი ერთი ორი სამი ოთხი ხუთი ექვსი\" preserve_order: true }"}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(electronic::telephone(text), readings) << text;
    }
}

TEST(KaElectronic, DomainsAndSpelling) {
    EXPECT_TRUE(electronic::domain("ab.cd"));
    // These refusals cover a missing dot, an empty label at the start, an empty label in the
    // middle, and an "@" inside the name.
    for (const char * refused : {"abcd", ".cd", "ab..cd", "a@b.cd"}) {
        EXPECT_FALSE(electronic::domain(refused)) << refused;
    }
    EXPECT_FALSE(electronic::allowed(U' '));
    EXPECT_FALSE(electronic::allowed(U'!'));
    // Being a letter is not enough: "é" is refused, while a Georgian letter passes in both its
    // ordinary and its capital (Mtavruli) form.
    EXPECT_FALSE(electronic::allowed(U'é'));
    EXPECT_TRUE(electronic::allowed(U'ა'));
    EXPECT_TRUE(electronic::allowed(U'Ა'));
    EXPECT_EQ(verbalize::spell(""), "");
    // Latin letters stay as they are, while digits and marks turn into words; the parts are joined
    // by single blanks.
    EXPECT_EQ(verbalize::spell("a5-b"), "a ხუთი დეფისი b");
}

}  // namespace
