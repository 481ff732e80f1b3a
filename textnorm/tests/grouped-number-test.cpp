// The shared reader of numbers written in thousands groups.

#include "lang/common.h"

#include <gtest/gtest.h>

namespace common = talvex_textnorm::lang::common;

TEST(GroupedNumber, TakesWholeGroupsOnly) {
    struct Case {
        const char * text;
        char32_t     mark;
        const char * digits;  // nullptr: refused
    } cases[] = {
        {"1.200", '.', "1200"},
        {"6.669.784", '.', "6669784"},
        {"83.000.000", '.', "83000000"},
        {"1,872", ',', "1872"},
        {"999,999,999", ',', "999999999"},
        {"1.200", ',', nullptr},    // another language's mark
        {"1200", '.', nullptr},     // no group at all
        {"1.2", '.', nullptr},      // a decimal
        {"1.2000", '.', nullptr},   // a group of four
        {"1234.567", '.', nullptr}, // a first group of four
        {"0.500", '.', nullptr},    // a leading zero
        {"1.200.", '.', nullptr},   // a trailing mark
        {"1..200", '.', nullptr},
        {"", '.', nullptr},
        {"100.000.000.000.000.000.000.000", '.', "100000000000000000000000"},  // 24 digits
        {"1.000.000.000.000.000.000.000.000", '.', nullptr},                   // 25
    };
    for (const Case & c : cases) {
        const std::optional<std::string> digits = common::grouped_digits(c.text, c.mark);
        EXPECT_EQ(digits, c.digits ? std::optional<std::string>(c.digits) : std::nullopt) << c.text;
    }
}

TEST(GroupedNumber, EndStopsBeforeABrokenGroup) {
    struct Case {
        const char32_t * text;
        size_t           pos;
        size_t           end;
    } cases[] = {
        {U"ab 1.200 kişi", 3, 8},
        {U"1.200.5", 0, 5},      // the broken last group is left
        {U"10.30", 0, 0},        // a clock time is no grouped number
        {U"1.200,50 €", 0, 5},   // the decimal part stays for the caller
        {U"x1.200", 0, 0},       // not at a digit
        {U"1.2000000", 0, 0},    // a long run after the mark is no group
    };
    for (const Case & c : cases) {
        EXPECT_EQ(common::grouped_number_end(c.text, c.pos, '.'), c.end) << c.pos;
    }
}
