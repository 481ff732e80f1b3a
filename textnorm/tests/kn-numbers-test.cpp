// Kannada number words: cardinals across every rule of the Indian scale, ordinals, digit
// readings, comma groups and Kannada digits.

#include "lang/kn/graph_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

namespace gu = talvex_textnorm::lang::kn::graph_utils;

// The rows sit on both sides of each joining rule: ನೂರು alone, but ನೂರ before a remainder.
// 12345678 splits into 1 crore, 23 lakh, 45 thousand and 678, and each scale word takes its
// linking form (ಕೋಟಿಯ, ಲಕ್ಷದ, ಸಾವಿರದ). ಅರಬ್ does not change, and empty scales are skipped, as in
// 300000005.
TEST(KnNumberWords, CardinalsCrossEveryRule) {
    const std::pair<uint64_t, const char *> cases[] = {
        {0, "ಸೊನ್ನೆ"},
        {7, "ಏಳು"},
        {11, "ಹನ್ನೊಂದು"},
        {19, "ಹತ್ತೊಂಬತ್ತು"},
        {20, "ಇಪ್ಪತ್ತು"},
        {45, "ನಲವತ್ತೈದು"},
        {99, "ತೊಂಬತ್ತೊಂಬತ್ತು"},
        {100, "ನೂರು"},
        {101, "ನೂರ ಒಂದು"},
        {250, "ಇನ್ನೂರ ಐವತ್ತು"},
        {900, "ಒಂಬೈನೂರು"},
        {999, "ಒಂಬೈನೂರ ತೊಂಬತ್ತೊಂಬತ್ತು"},
        {1000, "ಒಂದು ಸಾವಿರ"},
        {1500, "ಒಂದು ಸಾವಿರದ ಐನೂರು"},
        {2024, "ಎರಡು ಸಾವಿರದ ಇಪ್ಪತ್ತನಾಲ್ಕು"},
        {99999, "ತೊಂಬತ್ತೊಂಬತ್ತು ಸಾವಿರದ ಒಂಬೈನೂರ ತೊಂಬತ್ತೊಂಬತ್ತು"},
        {100000, "ಒಂದು ಲಕ್ಷ"},
        {250000, "ಎರಡು ಲಕ್ಷದ ಐವತ್ತು ಸಾವಿರ"},
        {10000000, "ಒಂದು ಕೋಟಿ"},
        {300000005, "ಮೂವತ್ತು ಕೋಟಿಯ ಐದು"},
        {12345678, "ಒಂದು ಕೋಟಿಯ ಇಪ್ಪತ್ತಮೂರು ಲಕ್ಷದ ನಲವತ್ತೈದು ಸಾವಿರದ ಆರುನೂರ ಎಪ್ಪತ್ತೆಂಟು"},
        {1000000000, "ಒಂದು ಅರಬ್"},
        {1000000001, "ಒಂದು ಅರಬ್ ಒಂದು"},
        {100000000000, "ಒಂದು ಖರಬ್"},
        // A quotient above the largest scale is read by the same rules.
        {100000000000000000, "ಹತ್ತು ಲಕ್ಷ ಖರಬ್"},
    };
    for (const auto & [value, words] : cases) {
        // The speller appends to its argument, so each row needs a new string.
        std::string out;
        gu::append_spell(out, value);
        EXPECT_EQ(out, words) << value;
    }
}

TEST(KnNumberWords, CardinalTextsAndDigits) {
    EXPECT_EQ(gu::cardinal("0"), "ಸೊನ್ನೆ");
    EXPECT_EQ(gu::cardinal("00"), std::nullopt);
    EXPECT_EQ(gu::cardinal("05"), std::nullopt);
    EXPECT_EQ(gu::cardinal("೧೨"), "ಹನ್ನೆರಡು");
    // The limit is on the length: eighteen digits pass, nineteen do not, although nineteen ones
    // would still fit in 64 bits.
    EXPECT_TRUE(gu::cardinal(std::string(18, '9')).has_value());
    EXPECT_EQ(gu::cardinal(std::string(19, '1')), std::nullopt);
    EXPECT_EQ(gu::digitwise(""), std::nullopt);
    EXPECT_EQ(gu::digitwise("105"), "ಒಂದು ಸೊನ್ನೆ ಐದು");
    EXPECT_EQ(gu::ascii_digits("೨೦೨೪"), "2024");
    EXPECT_EQ(gu::ascii_digits("೨a"), std::nullopt);
}

TEST(KnNumberWords, GroupedNumbersReadAsTheirValue) {
    using Reading = std::optional<std::pair<std::string, int64_t>>;
    EXPECT_EQ(gu::final_cardinal("1,00,000"), Reading({"ಒಂದು ಲಕ್ಷ", 0}));
    EXPECT_EQ(gu::final_cardinal("100,000"), Reading({"ಒಂದು ಲಕ್ಷ", 0}));
    // Indian and Western commas give one value, so both spellings are compared with the same
    // reading.
    const Reading twelve_lakh({"ಹನ್ನೆರಡು ಲಕ್ಷದ ಮೂವತ್ತನಾಲ್ಕು ಸಾವಿರದ ಐನೂರ ಅರವತ್ತೇಳು", 0});
    EXPECT_EQ(gu::final_cardinal("12,34,567"), twelve_lakh);
    EXPECT_EQ(gu::final_cardinal("1,234,567"), twelve_lakh);
    EXPECT_EQ(gu::final_cardinal("1,0000"), std::nullopt);
    EXPECT_EQ(gu::final_cardinal("1234,567"), std::nullopt);
    // Zero-led digits are not refused here as in cardinal, but read one by one at an extra cost.
    EXPECT_EQ(gu::final_cardinal("007"), Reading({"ಸೊನ್ನೆ ಸೊನ್ನೆ ಏಳು", 500000}));
    EXPECT_EQ(gu::final_cardinal("7"), Reading({"ಏಳು", 0}));
}

// The ending joins the last word only. A bare thousand drops its "one" (ಸಾವಿರದನೇ), while 1001 and
// a lakh keep theirs. Zero has no ordinal.
TEST(KnNumberWords, Ordinals) {
    const std::pair<uint64_t, const char *> cases[] = {
        {1, "ಒಂದನೇ"},
        {12, "ಹನ್ನೆರಡನೇ"},
        {100, "ನೂರನೇ"},
        {101, "ನೂರ ಒಂದನೇ"},
        {1000, "ಸಾವಿರದನೇ"},
        {1001, "ಒಂದು ಸಾವಿರದ ಒಂದನೇ"},
        {2000, "ಎರಡು ಸಾವಿರದನೇ"},
        {100000, "ಒಂದು ಲಕ್ಷದನೇ"},
    };
    for (const auto & [value, words] : cases) {
        EXPECT_EQ(gu::ordinal_num(value), words) << value;
    }
    EXPECT_EQ(gu::ordinal_num(0), std::nullopt);
}

// The table has one entry per line, with tabs between columns. A line that opens with "#" is a
// comment, and a backslash before it makes it part of the key. Only the second column is returned,
// a carriage return at the line's end is dropped, and the first of two equal keys wins.
TEST(KnNumberWords, TableLookup) {
    const std::string_view table = "# comment\tx\n\\#key\tvalue\textra\nplain\tone\r\nplain\ttwo\n";
    EXPECT_EQ(gu::table(table, "#key"), "value");
    EXPECT_EQ(gu::table(table, "plain"), "one");
    EXPECT_EQ(gu::table(table, "# comment"), std::nullopt);
}

}  // namespace
