// The English time tagger: hours, minutes and seconds, am/pm suffixes and zones, and the
// tag text written again from a reading.

#include "en-candidates.h"
#include "en-utf8.h"
#include "lang/en/lazy.h"
#include "lang/en/taggers/time.h"

#include <gtest/gtest.h>

namespace time_tagger = talvex_textnorm::lang::en::taggers::time;
namespace lazy = talvex_textnorm::lang::en::lazy;
using en_test::propose;
using en_test::Proposal;
using en_test::utf8;

namespace {

using Readings = std::vector<std::pair<size_t, std::string>>;

// Every reading with every end accepted: (end, fields).
Readings readings(std::u32string_view chars) {
    Readings out;
    // The first callback is asked whether a reading may end at a position; answering true keeps
    // ends that a boundary check would refuse. The second receives each accepted reading, and the
    // order of its calls becomes the order of the list, which the cases compare as well.
    time_tagger::time_spans(
        chars, 0, [](size_t) { return true; },
        [&](size_t end, const time_tagger::TimeR & r) { out.emplace_back(end, time_tagger::fields(chars, r)); });
    return out;
}

}  // namespace

// Zero minutes are left out unless seconds follow: "5:00" gives only the hour, but "5:00:07" adds
// minutes "zero" and seconds "o seven". Hour 24 passes only with zeros behind it, and "24:00:01"
// loses even its shorter reading "24:00". A bare hour or a dotted time needs an am/pm suffix, so
// "5 est" and "5.30" give nothing while "5.30 pm" does. The zone is found in lower case only: "5
// pm EST" stops at 4.
TEST(EnglishTimes, ReadingsInOrder) {
    const std::string five = "hours: \"five\"";
    struct Case {
        std::u32string text;
        Readings       readings;
    };
    const Case cases[] = {
        {U"24:00", {{5, "hours: \"twenty four\""}}},
        {U"24:00:00",
         {{5, "hours: \"twenty four\""}, {8, "hours: \"twenty four\" minutes: \"zero\" seconds: \"zero\""}}},
        {U"24:00:01", {}},
        {U"25:00", {}},
        {U"25:61", {}},
        {U"9:60", {}},
        {U"123:45", {}},
        {U"5", {}},
        {U"5 est", {}},
        {U"5.30", {}},
        {U"5.30:10 pm", {}},
        {U"0:30", {{4, "hours: \"zero\" minutes: \"thirty\""}}},
        {U"00:30", {{5, "hours: \"zero\" minutes: \"thirty\""}}},
        {U"07:45", {{5, "hours: \"seven\" minutes: \"forty five\""}}},
        {U"23:59", {{5, "hours: \"twenty three\" minutes: \"fifty nine\""}}},
        {U"5:00", {{4, five}}},
        {U"5:00:00", {{4, five}, {7, five + " minutes: \"zero\" seconds: \"zero\""}}},
        {U"5:00:07", {{4, five}, {7, five + " minutes: \"zero\" seconds: \"o seven\""}}},
        {U"5:07:00 PM",
         {{4, five + " minutes: \"o seven\""},
          {7, five + " minutes: \"o seven\" seconds: \"zero\""},
          {10, five + " minutes: \"o seven\" seconds: \"zero\" suffix: \"PM\""}}},
        {U"5.30 pm", {{7, five + " minutes: \"thirty\" suffix: \"PM\""}}},
        {U"5.00 pm", {{7, five + " suffix: \"PM\""}}},
        {U"5pm", {{3, five + " suffix: \"PM\""}}},
        {U"5\nPM", {{4, five + " suffix: \"PM\""}}},
        {U"5 p.m.", {{5, five + " suffix: \"PM\""}, {6, five + " suffix: \"PM\""}, {6, five + " suffix: \"PM.\""}}},
        {U"5 pm EST", {{4, five + " suffix: \"PM\""}}},
        {U"5 pm est", {{4, five + " suffix: \"PM\""}, {8, five + " suffix: \"PM\" zone: \"EST\""}}},
        {U"5pm e.s.t", {{3, five + " suffix: \"PM\""}, {9, five + " suffix: \"PM\" zone: \"EST\""}}},
        {U"12:30 gmt", {{5, "hours: \"twelve\" minutes: \"thirty\""}, {9, "hours: \"twelve\" minutes: \"thirty\" zone: \"GMT\""}}},
        {U"12:30 pm est",
         {{5, "hours: \"twelve\" minutes: \"thirty\""},
          {8, "hours: \"twelve\" minutes: \"thirty\" suffix: \"PM\""},
          {12, "hours: \"twelve\" minutes: \"thirty\" suffix: \"PM\" zone: \"EST\""}}},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(readings(c.text), c.readings) << utf8(c.text);
    }
}

// Checks the tagger twice on one text: first with the tag text written at once, then with empty
// texts that materialize fills in later.
TEST(EnglishTimes, CandidatesAtBoundariesAndMaterialized) {
    const time_tagger::Time tagger;
    // The minutes end at 4, the "m" at 8 and its period at 9. End 9 appears twice, since the
    // period is either dropped from the suffix or kept as "PM.".
    const std::u32string chars = U"9:30 p.m. today";
    const std::vector<Proposal> expected = {
        {4, 1100000, "time { hours: \"nine\" minutes: \"thirty\" }"},
        {8, 1100000, "time { hours: \"nine\" minutes: \"thirty\" suffix: \"PM\" }"},
        {9, 1100000, "time { hours: \"nine\" minutes: \"thirty\" suffix: \"PM\" }"},
        {9, 1100000, "time { hours: \"nine\" minutes: \"thirty\" suffix: \"PM.\" }"},
    };
    EXPECT_EQ(propose(tagger, chars), expected);
    EXPECT_EQ(propose(tagger, U"5:305"), std::vector<Proposal>{});  // no boundary after the minutes
    // At the end of the text the period of the suffix also ends the sentence.
    EXPECT_EQ(propose(tagger, U"9:30 p.m.").back(),
              (Proposal{9, 1099999, "time { hours: \"nine\" minutes: \"thirty\" suffix: \"PM.\" }"}));

    std::vector<talvex_textnorm::lattice::Candidate> out;
    // Entries left by the calls above must not supply the texts checked below.
    lazy::clear_stash();
    {
        // While this guard lives, candidates come out with empty text, as the loop checks. The
        // inner braces end its scope before materialize runs.
        const lazy::Restore guard(true, lazy::NO_TARGET, 0);
        tagger.candidates(chars, 0, out);
    }
    // Stops the test on a different count, because the loop uses the position in out to index
    // first_of_end, which has four entries.
    ASSERT_EQ(out.size(), expected.size());
    // Candidates of one end and weight share their stash entry: both take the first text,
    // the one the best path keeps among equals.
    const size_t first_of_end[] = {0, 1, 2, 2};
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].text, "");
        tagger.materialize(chars, 0, out[i]);
        // For i = 3 the expected text is entry 2, with suffix "PM", although the eager run gave
        // "PM." at that position.
        EXPECT_EQ(out[i].text, std::get<2>(expected[first_of_end[i]]));
    }
    // With the stash empty, materialize has to work the text out again from the characters, the
    // end and the weight. End 8 with weight 1100000 matches the second expected entry.
    lazy::clear_stash();
    talvex_textnorm::lattice::Candidate rerun{"", 8, 1100000, 0};
    tagger.materialize(chars, 0, rerun);
    EXPECT_EQ(rerun.text, std::get<2>(expected[1]));
}
