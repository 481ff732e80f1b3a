// The English whitelist tagger: its tables, each kind of reading with its span and weight,
// and readings rebuilt from the stash.

#include "en-lazy-check.h"
#include "lang/en/taggers/whitelist.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace tn = talvex_textnorm;
namespace wl = tn::lang::en::taggers::whitelist;

// UTF-8 bytes of U+00A0, the no-break space that joins the words inside one expected tag.
const std::string NBSP = "\xC2\xA0";

// (end, tag text) of every whitelist candidate at 0.
std::vector<std::pair<size_t, std::string>> readings(const std::u32string & text) {
    const wl::WhiteList tagger;
    std::vector<std::pair<size_t, std::string>> out;
    for (const auto & [end, weight, tag] : en_test::eager(tagger, text, 0)) {
        // Each candidate's weight is checked here, so the cases below compare only end and tag; a
        // wrong weight fails the test but the loop goes on.
        EXPECT_EQ(weight, 1010000);
        out.emplace_back(end, tag);
    }
    return out;
}

}  // namespace

TEST(EnglishWhitelist, Tables) {
    EXPECT_EQ(wl::SYMBOL_T().rows.size(), 22u);
    // The slash has no row here, and "/ x" accordingly gives no reading below, while "&" reads as
    // "and".
    EXPECT_TRUE(wl::SYMBOL_T().exact("/").empty());
    EXPECT_EQ((*wl::STATE_INV().exact("AL").begin()).value, "Alabama");
    // A point after the first letter leads to the same state: "AL" and "A.L" both give Alabama, as
    // "T.ENN" gives Tennessee.
    EXPECT_EQ((*wl::STATE_INV().exact("A.L").begin()).value, "Alabama");
    EXPECT_EQ((*wl::STATE_INV().exact("T.ENN").begin()).value, "Tennessee");
    EXPECT_EQ((*wl::STATE_INV().exact("IND").begin()).value, "Indiana");
    // "IND" finds Indiana, but the two-letter "IN", also a plain English word, finds nothing; the
    // same holds for "OH".
    EXPECT_TRUE(wl::STATE_INV().exact("IN").empty());
    EXPECT_TRUE(wl::STATE_INV().exact("OH").empty());
    EXPECT_FALSE(wl::NAMES().exact("MARY").empty());
    // A row with a single column is dropped, so three rows leave two. Columns past the second are
    // ignored: the "c" row moves to index 1 with the value "d".
    const auto table = wl::pairs({{"a", "b"}, {"lone"}, {"c", "d", "e"}});
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[1].value, "d");
}

TEST(EnglishWhitelist, Readings) {
    using R = std::vector<std::pair<size_t, std::string>>;
    EXPECT_EQ(readings(U"etc. and"), (R{{4, "name: \"etcetera\""}}));
    EXPECT_EQ(readings(U"Ph.D."), (R{{5, "name: \"PHD\""}}));
    EXPECT_EQ(readings(U"w/o help"), (R{{3, "name: \"without\""}}));
    EXPECT_EQ(readings(U"World War II"), (R{{12, "name: \"World" + NBSP + "War" + NBSP + "two\""}}));
    EXPECT_EQ(readings(U"\u03BA"), (R{{1, "name: \"kappa\""}}));
    EXPECT_EQ(readings(U"& co"), (R{{1, "name: \"and\""}}));
    EXPECT_EQ(readings(U"/ x"), (R{}));
    // The abbreviation must end at a word boundary; a letter glued to "etc" leaves no reading.
    EXPECT_EQ(readings(U"etcx"), (R{}));
    EXPECT_EQ(readings(U"St. Mary"), (R{{8, "name: \"Saint" + NBSP + "Mary\""}}));
    // The name is matched whatever its case here but keeps the case it was written in. An unknown
    // name, or no blank after "St.", gives nothing, as the next two cases show.
    EXPECT_EQ(readings(U"ST JOHN"), (R{{7, "name: \"Saint" + NBSP + "JOHN\""}}));
    EXPECT_EQ(readings(U"St. Zorblax"), (R{}));
    EXPECT_EQ(readings(U"St.Mary"), (R{}));
    // The last point is optional, so there are two candidates in order of their ends: 5 stops
    // after the "A", 6 takes the point too.
    EXPECT_EQ(readings(U"U.S.A. now"), (R{{5, "name: \"USA\""}, {6, "name: \"USA\""}}));
    EXPECT_EQ(readings(U"U. S. A"), (R{{7, "name: \"USA\""}}));
    EXPECT_EQ(readings(U"U.S. now"), (R{}));
    EXPECT_EQ(readings(U"Austin, TX"), (R{{10, "name: \"Austin," + NBSP + "Texas\""}}));
    // The blank before the state is optional; the tag has a no-break space only where the text had
    // a blank.
    EXPECT_EQ(readings(U"Austin,TX"), (R{{9, "name: \"Austin,Texas\""}}));
    EXPECT_EQ(readings(U"Memphis, TENN"), (R{{13, "name: \"Memphis," + NBSP + "Tennessee\""}}));
    EXPECT_EQ(readings(U"Memphis, T.ENN"), (R{{14, "name: \"Memphis," + NBSP + "Tennessee\""}}));
}

TEST(EnglishWhitelist, DeferredTextsEqualTheWrittenOnes) {
    const wl::WhiteList tagger;
    for (const std::u32string & text :
         {std::u32string(U"etc."), std::u32string(U"St. Mary"), std::u32string(U"U. S. A."),
          std::u32string(U"Austin, TX"), std::u32string(U"\u00A9")}) {
        const auto written = en_test::eager(tagger, text, 0);
        // Two empty lists would compare equal, so the eager side must first hold a reading.
        EXPECT_FALSE(written.empty()) << tn::text::encode_utf8(text);
        EXPECT_EQ(en_test::deferred(tagger, text, 0), written) << tn::text::encode_utf8(text);
    }
}
