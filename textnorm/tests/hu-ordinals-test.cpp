// Hungarian ordinal words: cardinal words turned into ordinals, and the test whether a
// text is a cardinal as the number words spell it, with the weight of its number.

#include "lang/hu/taggers/ordinal.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

namespace ord = talvex_textnorm::lang::hu::taggers::ordinal;

// "egy" and "kettő" have irregular ordinals when they stand alone but regular ones at the end of a
// compound: "első" against "tizenegyedik", "második" against "tizenkettedik". Text that is no
// number word comes back as it was.
TEST(HuOrdinalWords, TurnsCardinalWordsIntoOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"egy", "első"},           {"kettő", "második"},         {"két", "második"},
        {"nulla", "nulladik"},     {"tizenegy", "tizenegyedik"}, {"tizenkettő", "tizenkettedik"},
        {"huszonkét", "huszonkettedik"}, {"negyven", "negyvenedik"}, {"hatvan", "hatvanadik"},
        {"harminc", "harmincadik"}, {"tíz", "tizedik"},          {"száz", "századik"},
        {"ezer", "ezredik"},       {"millió", "milliomodik"},    {"százegy", "százegyedik"},
        {"három", "harmadik"},     {"alma", "alma"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(ord::cardinal_to_ordinal(c.first), c.second) << c.first;
    }
}

// The accepted spellings are those of the speller without its "egy" flag: "millió" and "kettőezer"
// pass, "egymillió" and "kétezer" do not.
TEST(HuOrdinalWords, AcceptsOnlyProjectedCardinals) {
    // An empty optional means the text is refused, while 0 is an accepted number without a weight
    // change, so the two must not be merged. A space may replace the hyphen in "kettőezer három",
    // yet "ezer egy" is refused where "ezer száz" passes.
    const std::pair<const char *, std::optional<int64_t>> cases[] = {
        {"millió", -1000},
        {"kettőezer", 0},
        {"kettőezer három", 0},
        {"kettőezer-három", 0},
        {"ezer száz", 0},
        {"nulla", 0},
        {"egy{word}", -1000},
        {"egymillió", std::nullopt},
        {"kétezer", std::nullopt},
        {"kétmillió", std::nullopt},
        {"ezer egy", std::nullopt},
        {" öt", std::nullopt},
        {"öt-", std::nullopt},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(ord::projected_cardinal_cost(c.first), c.second) << c.first;
    }
}

}  // namespace
