// Tamil money and measure tables and amount numbers at function level.

#include "lang/ta/quantity.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

namespace quantity = talvex_textnorm::lang::ta::quantity;

// Pins row positions as well as matches: the second list repeats the first 71 rows later, so each
// index below 71 has a partner, such as 5 and 76. A row inserted or moved in the table shifts
// these numbers.
TEST(TaQuantity, CurrencyIndicesWalkBothListsOnce) {
    EXPECT_EQ(quantity::currency_indices("₹100"), (std::vector<size_t>{0, 71}));
    // $, US$, C$, CA$, A$, S$, HK$, NZ$, R$ and MX$ end in "$"; "$" also begins with it.
    EXPECT_EQ(quantity::currency_indices("$"), (std::vector<size_t>{5, 7, 24, 25, 27, 29, 31, 33, 35, 48, 76, 78, 95, 96, 98, 100, 102, 104, 106, 119}));
    EXPECT_TRUE(quantity::currency_indices("").empty());
    EXPECT_EQ(quantity::currencies()[71].name, "ரூபாய்");
    // Row 5 carries the plural and its partner, row 76, the singular of the same currency.
    EXPECT_EQ(quantity::currencies()[5].name, "டாலர்கள்");
    EXPECT_EQ(quantity::currencies()[76].name, "டாலர்");
}

TEST(TaQuantity, MinorUnits) {
    EXPECT_TRUE(quantity::has_minor("ரூபாய்"));
    EXPECT_EQ(quantity::minor_name("டாலர்கள்"), std::optional<std::string_view>("சென்ட்கள்"));
    EXPECT_TRUE(quantity::has_minor("பெசோ"));
    // The lookup goes by exact spelling: with the long vowel the peso has no minor unit, with the
    // short one it does.
    EXPECT_FALSE(quantity::has_minor("பேசோ"));
    EXPECT_FALSE(quantity::has_minor("யென்"));
}

TEST(TaQuantity, UnitsByLastCharacter) {
    std::vector<std::string_view> keys;
    for (const auto & row : quantity::units_ending_in('m')) {
        keys.push_back(row.key);
    }
    // Fatal on purpose: the next check steps eight keys past begin(), which a shorter list could
    // not bear.
    ASSERT_GE(keys.size(), 8u);
    // The two micrometre keys look alike but begin with different code points, the micro sign and
    // the Greek mu.
    EXPECT_EQ(std::vector<std::string_view>(keys.begin(), keys.begin() + 8),
              (std::vector<std::string_view>{"m", "cm", "mm", "km", "dm", "µm", "μm", "nm"}));
    const auto & h = quantity::units_ending_in('h');
    ASSERT_EQ(h.size(), 26u);
    EXPECT_EQ(h[0].key, "Wh");
    EXPECT_TRUE(h[0].singular);
    // Wh stands in the list twice, first as a singular row and ten rows later as a non-singular
    // one, so the order of rows matters.
    EXPECT_EQ(h[10].key, "Wh");
    EXPECT_FALSE(h[10].singular);
    EXPECT_EQ(h[20].key, "km/h");
    EXPECT_EQ(h[20].name, "கிலோமீட்டர்");
    EXPECT_EQ(h[20].per, std::optional<std::string_view>("மணிக்கு"));
    EXPECT_EQ(h[5].name, "மணிநேரம்");
}

TEST(TaQuantity, RateSuffixes) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"60 km/hr", "60 km", "மணிக்கு"},
        {"500/kg", "500", "ஒரு கிலோவிற்கு"},
        {"100 /day", "100", "ஒரு நாளைக்கு"},
        {"/h", "", "மணிக்கு"},
        {"20/year", "20", "ஒரு வருடத்திற்கு"},
        {"20/yr", "20", "ஒரு ஆண்டிற்கு"},
    };
    for (const auto & [text, head, phrase] : cases) {
        // The head loses the blank before the slash too ("100 /day" gives "100") and may be empty,
        // as for "/h".
        const auto [h, p] = quantity::strip_rate(text);
        EXPECT_EQ(h, head) << text;
        EXPECT_EQ(p, std::optional<std::string_view>(phrase)) << text;
    }
    EXPECT_EQ(quantity::strip_rate("5 kg").first, "5 kg");
    EXPECT_FALSE(quantity::strip_rate("5 kg").second);
}

TEST(TaQuantity, Shorthand) {
    for (const char * text : {"1.5M", "250k", "5K", "999B", "2.125t"}) {
        EXPECT_TRUE(quantity::shorthand_valid(text)) << text;
    }
    // K takes no decimals, though 1.5M passes; 1000K and 1234M have four whole digits, 1.2345B has
    // four decimals, and M has no number.
    for (const char * text : {"1.5K", "1000K", "1234M", "1.2345B", "5X", "", "M"}) {
        EXPECT_FALSE(quantity::shorthand_valid(text)) << text;
    }
    EXPECT_EQ(quantity::shorthand("1.5M"), std::optional<std::string>("ஒரு புள்ளி ஐந்து மில்லியன்"));
    EXPECT_EQ(quantity::shorthand("5K"), std::optional<std::string>("ஐந்தாயிரம்"));
    EXPECT_EQ(quantity::shorthand("21B"), std::optional<std::string>("இருபத்து ஒரு பில்லியன்"));
    EXPECT_FALSE(quantity::shorthand("5X"));
}

TEST(TaQuantity, OneHalfForms) {
    // Three results: true for a bare half, false for a whole number with a half, and no value for
    // anything else.
    EXPECT_EQ(quantity::is_vulgar("½"), std::optional<bool>(true));
    for (const char * text : {"3½", "3 1/2", "10 ½", "௩ ௧/௨", "11/2", "101/2"}) {
        EXPECT_EQ(quantity::is_vulgar(text), std::optional<bool>(false)) << text;
    }
    for (const char * text : {"1/2", "0½", "12½", " ½", "⅓"}) {
        // This tests that the optional is empty; one holding false would fail here.
        EXPECT_FALSE(quantity::is_vulgar(text)) << text;
    }
}

TEST(TaQuantity, MoneyFieldsOrder) {
    EXPECT_EQ(quantity::money_fields(true, "ரூபாய்", "நூறு", "", "", ""), "currency_maj: \"ரூபாய்\" integer_part: \"நூறு\"");
    // The prefix brings its own trailing blank and the suffix its leading one; the function adds
    // none around them.
    EXPECT_EQ(quantity::money_fields(false, "ரூபாய்", "நூறு", "negative: \"true\" ", "", " }"),
              "negative: \"true\" integer_part: \"நூறு\" currency_maj: \"ரூபாய்\" }");
}

TEST(TaAmounts, NumericWeight) {
    // Each number with a leading zero adds 0.5, so "05 - 07" gives 1.0; a sign before it changes
    // nothing, and the zero after the point in 5.05 does not count.
    const std::pair<const char *, double> cases[] = {
        {"5", 0.0}, {"05", 0.5}, {"05 - 07", 1.0}, {"-05", 0.5}, {"5.05", 0.0}, {"05-5", 0.5},
    };
    for (const auto & [text, weight] : cases) {
        EXPECT_DOUBLE_EQ(quantity::numeric_weight(text), weight) << text;
    }
}

TEST(TaAmounts, RangeSides) {
    for (const char * text : {"12345", "12.5"}) {
        EXPECT_TRUE(quantity::range_part_valid(text)) << text;
    }
    // Six whole digits, a point with nothing after it, four decimals and a grouping comma are each
    // refused.
    for (const char * text : {"123456", "12.", "12.3456", "1,000"}) {
        EXPECT_FALSE(quantity::range_part_valid(text)) << text;
    }
    EXPECT_EQ(quantity::range_part("12.5", false), std::optional<std::string>("பன்னிரண்டு புள்ளி ஐந்து"));
    EXPECT_EQ(quantity::range_part("12.5", true), std::optional<std::string>("பன்னிரண்டு புள்ளி ஐந்து"));
    // The flag turns a final one into its form before a noun; 12.5 reads the same either way.
    EXPECT_EQ(quantity::range_part("1", true), std::optional<std::string>("ஒரு"));
    for (const char * text : {"10.50", "1,000", "1.5M"}) {
        EXPECT_TRUE(quantity::money_range_valid(text)) << text;
    }
    // Money sides accept commas and a scale letter, but three decimals are too many, and
    // money_range_part then returns no value.
    for (const char * text : {"10.505", "10."}) {
        EXPECT_FALSE(quantity::money_range_valid(text)) << text;
    }
    EXPECT_EQ(quantity::money_range_part("10.5"), std::optional<std::string>("பத்து புள்ளி ஐந்து"));
    EXPECT_FALSE(quantity::money_range_part("10.505"));
}

TEST(TaAmounts, MeasureNumbers) {
    for (const char * text : {"-5", "5-10", "5 – 10", "2.5", "3½", "½"}) {
        EXPECT_TRUE(quantity::measure_number_valid(text, false)) << text;
    }
    // A range side keeps the five-digit limit, so 123456-7 fails, and a minus sign is taken before
    // a single number but not before a range.
    for (const char * text : {"123456-7", "-5-10", "abc", "1.2.3", ""}) {
        EXPECT_FALSE(quantity::measure_number_valid(text, false)) << text;
    }
}

}  // namespace
