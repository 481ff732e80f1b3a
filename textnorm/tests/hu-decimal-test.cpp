// Hungarian decimal readings: which ends a decimal offers at one start, and with which
// weights, quantities and places.

#include "lang/hu/taggers/decimal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace dec = talvex_textnorm::lang::hu::taggers::decimal;

struct Offer {
    size_t      end;
    int64_t     weight;
    std::string fields;
};

std::vector<Offer> offers(const std::u32string & text) {
    std::vector<Offer> out;
    dec::parse_decimal(text, 0, [&out](const dec::RawDecimal & r) {
        out.push_back({r.end, 1100000 + r.weight_offset, r.render()});
    });
    return out;
}

std::vector<size_t> fraction_ends(const std::u32string & text) {
    std::vector<size_t> out;
    dec::parse_decimal(text, 0, [&out](const dec::RawDecimal & r) {
        if (r.fraction_digits) {
            out.push_back(r.end);
        }
    });
    return out;
}

TEST(HuDecimalReadings, OffersEndsByTheSeparatorRules) {
    using Ends = std::vector<size_t>;
    EXPECT_EQ(fraction_ends(U"12.30"), (Ends{4}));           // a clock time keeps its minutes
    EXPECT_EQ(fraction_ends(U"12.75"), (Ends{4, 5}));
    EXPECT_EQ(fraction_ends(U"25.30"), (Ends{4, 5}));
    EXPECT_EQ(fraction_ends(U"100.234"), (Ends{5, 6}));      // three digits after a point group
    EXPECT_EQ(fraction_ends(U"1.234"), (Ends{3}));
    EXPECT_EQ(fraction_ends(U"2,0"), (Ends{3}));             // a lone zero after a comma (an engine's 2,0 l)
    EXPECT_EQ(fraction_ends(U"1,005"), (Ends{4, 5}));
    EXPECT_EQ(fraction_ends(U"3.5 millió"), (Ends{3, 10}));  // one digit after a point takes a quantity
    EXPECT_EQ(fraction_ends(std::u32string(U"0,") + std::u32string(24, U'1')).size(), 23u);
}

TEST(HuDecimalReadings, ReadsQuantitiesAndWeighsLargeNumbers) {
    const std::vector<Offer> o = offers(U"3,5 millió");
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].end, 3u);
    EXPECT_EQ(o[1].end, 10u);
    EXPECT_EQ(o[1].fields, "integer_part: \"három\" fractional_part: \"öt tized\" quantity: \"millió\"");
    EXPECT_TRUE(offers(U"1234 millió").empty());
    EXPECT_TRUE(offers(U"0 millió").empty());
    EXPECT_TRUE(offers(U"5  millió").empty());
    EXPECT_TRUE(offers(U"5\u00A0millió").empty());
    EXPECT_EQ(offers(U"1000000,5").back().weight, 1099000);
    EXPECT_EQ(offers(U"2000000,5").back().weight, 1100000);
    EXPECT_EQ(offers(U"-0,25").back().fields,
              "negative: \"true\" integer_part: \"nulla\" fractional_part: \"huszonöt század\"");
}

}  // namespace
