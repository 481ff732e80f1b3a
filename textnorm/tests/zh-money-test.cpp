// Chinese money and decimals: the candidates of the two branches with their weights and
// ids, and the tag texts they write for the chosen ones.

#include "zh-candidates.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zh_test::Candidate;
using zh_test::the_union;
using talvex_textnorm::text::decode_utf8;

struct Expected {
    const char * text;
    size_t end;
    int64_t weight;
    // The id is compared whole, including the millions: «5元3角2分» has 1002000 where «5元3角» has
    // 2000.
    int32_t id;
    const char * tag;
};

// The candidate of `text` at 0 that ends at `end`, materialized.
void check(const Expected & e) {
    const std::u32string chars = decode_utf8(e.text);
    std::vector<Candidate> out;
    the_union().candidates(chars, 0, out);
    for (Candidate & c : out) {
        // The first candidate with this end is checked, whichever branch proposed it, so an
        // unexpected branch in front shows up as a wrong id.
        if (c.end == e.end) {
            EXPECT_EQ(c.weight, e.weight) << e.text;
            EXPECT_EQ(c.id, e.id) << e.text;
            // Weight and id are already set by the proposal, but the tag text is written on
            // request, from the same characters and position.
            the_union().materialize(chars, 0, c);
            EXPECT_EQ(c.text, e.tag) << e.text;
            return;
        }
    }
    // Reached when the loop found no such end; without it a missing candidate would pass
    // unnoticed.
    ADD_FAILURE() << e.text << ": nothing ends at " << e.end;
}

TEST(ChineseMoney, ProposesAmountsWithTheirCurrencies) {
    // A symbol before the number puts the currency field first, a name after it puts it last. 万
    // joins a whole number, as in 五万, but goes into quantity after a decimal. ¥ and ￥ are
    // different characters with different readings, and 塊 is written as 块. One text can have
    // several ends: «5块钱» gives 块 at 2 and 块钱 at 3.
    const Expected cases[] = {
        {"$5", 2, 1100000, 2000, "money { currency: \"美元\" integer_part: \"五\" }"},
        {"$5.5", 4, 100000, 2000, "money { currency: \"美元\" integer_part: \"五点五\" }"},
        {"$5万", 3, 1100000, 2000, "money { currency: \"美元\" integer_part: \"五万\" }"},
        {"$5.5万", 5, 100000, 2000, "money { currency: \"美元\" integer_part: \"五点五\" quantity: \"万\" }"},
        {"¥100", 4, 1100000, 2000, "money { currency: \"圆\" integer_part: \"一百\" }"},
        {"￥100", 4, 1100000, 2000, "money { currency: \"人民币\" integer_part: \"一百\" }"},
        {"100美元", 5, -1900000, 2000, "money { integer_part: \"一百\" currency: \"美元\" }"},
        {"5块钱", 3, 1100000, 2000, "money { integer_part: \"五\" currency: \"块钱\" }"},
        {"5块钱", 2, 1100000, 2000, "money { integer_part: \"五\" currency: \"块\" }"},
        {"5塊塊", 2, 1100000, 2000, "money { integer_part: \"五\" currency: \"块\" }"},
        {"5塊塊", 3, 1100000, 2000, "money { integer_part: \"五\" currency: \"块块\" }"},
        {"5.5万美元", 6, 100000, 2000, "money { integer_part: \"五点五\" quantity: \"万\" currency: \"美元\" }"},
    };
    for (const Expected & e : cases) {
        check(e);
    }
}

TEST(ChineseMoney, WritesAChainOfAmountsAsOneTokenEach) {
    // The three amounts share one candidate, whose text closes and reopens tokens between them.
    // The unit decides the field: 元 goes into currency, 角 into currency_maj and 分 into
    // currency_min.
    check({"5元3角2分", 6, 1100000, 1002000,
           "money { integer_part: \"五\" currency: \"元\" } } tokens { money { integer_part: \"三\" currency_maj: "
           "\"角\" } } tokens { money { integer_part: \"二\" currency_min: \"分\" }"});
    check({"5元3角", 4, 1100000, 2000,
           "money { integer_part: \"五\" currency: \"元\" } } tokens { money { integer_part: \"三\" currency_maj: "
           "\"角\" }"});
    // A currency name after a unit is a word of its own, not a second currency field.
    check(
        {"5元人民币", 5, 1100000, 2000, "money { integer_part: \"五\" currency: \"元\" } } tokens { name: \"人民币\""});
}

TEST(ChineseMoney, ProposesDecimals) {
    // Digits after the point are read one by one, so «-3.14» has 一四 and not 十四, and each minus
    // sign writes its own negative field.
    const Expected cases[] = {
        {"3.5", 3, 3050000, 7000, "decimal { integer_part: \"三\" fractional_part: \"五\" }"},
        {"0.5", 3, 3050000, 7000, "decimal { integer_part: \"零\" fractional_part: \"五\" }"},
        {"-3.14", 5, 3050000, 1007000, "decimal { negative: \"负\" integer_part: \"三\" fractional_part: \"一四\" }"},
        {"--1.5", 5, 3050000, 1007000,
         "decimal { negative: \"负\" negative: \"负\" integer_part: \"一\" fractional_part: \"五\" }"},
        {"2.5万", 4, 3050000, 7000, "decimal { integer_part: \"二\" fractional_part: \"五\" quantity: \"万\" }"},
    };
    for (const Expected & e : cases) {
        check(e);
    }
}

TEST(ChineseMoney, ProposesNothingForFormsItDoesNotKnow) {
    auto ids = [](const char * text) {
        const std::u32string chars = decode_utf8(text);
        std::vector<Candidate> out;
        the_union().candidates(chars, 0, out);
        std::vector<int32_t> found;
        for (const Candidate & c : out) {
            found.push_back(c.id % 1000000 / 1000);
        }
        return found;
    };
    // The checks rule out one branch by its number; another branch may still propose something for
    // the same text.
    auto has = [](const std::vector<int32_t> & v, int32_t k) { return std::find(v.begin(), v.end(), k) != v.end(); };
    EXPECT_FALSE(has(ids("3.5"), 2));  // a decimal is money only before a currency name
    // A zero may stand alone before the point, as in «0.5», but may not lead further digits.
    EXPECT_FALSE(has(ids("05.5"), 7));
    EXPECT_FALSE(has(ids("1234567890123.5"), 7));
    EXPECT_FALSE(has(ids("5人"), 2));
}

}  // namespace
