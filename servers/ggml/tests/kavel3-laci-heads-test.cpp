/*
 * Checks that a LACI heads document becomes a list of (layer, head) pairs, one radius per distinct
 * pair and a pace, and that a bad document is refused with the right kind of error. Parsing is
 * tested on literal strings, with the source name passed in because it prefixes the no-heads
 * error. Loading is tested on a file in the test directory, where an unreadable path and
 * unparsable content must stay distinguishable.
 */
#include "kavel3-laci-heads.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

using kavel3_laci::LaciHeads;
using testing::HasSubstr;

// The second entry pins the lenient conversion: 2.9 is cut to layer 2 and true counts as head 1.
// Unknown keys such as "note" and "other" are ignored.
TEST(LaciHeads, ParsesHeadsRadiiAndPace) {
    const LaciHeads h = LaciHeads::parse(
        R"({"heads": [{"layer": 3, "head": 1, "radius": 4, "note": "x"},
                      {"layer": 2.9, "head": true, "radius": 5},
                      {"layer": 3, "head": 1, "radius": 6}],
            "frames_per_token": 5.5, "other": {"ignored": true}})",
        "heads.json");
    // The list of heads keeps the repeated pair (3, 1), while the radii hold it once, at the place
    // where it first appeared.
    EXPECT_EQ(h.heads, (std::vector<std::pair<int, int>>{{3, 1}, {2, 1}, {3, 1}}));
    ASSERT_EQ(h.radii.size(), 2u);
    EXPECT_EQ(h.radii[0].layer, 3);
    EXPECT_EQ(h.radii[0].head, 1);
    EXPECT_EQ(h.radii[0].radius, 6);  // the later entry of a repeated pair wins
    EXPECT_EQ(h.radii[1].layer, 2);
    EXPECT_EQ(h.radii[1].head, 1);
    EXPECT_EQ(h.radii[1].radius, 5);
    EXPECT_DOUBLE_EQ(h.frames_per_token, 5.5);
}

TEST(LaciHeads, RefusesMalformedDocuments) {
    struct bad_case {
        const char * text;
        const char * message;
    };
    // An absent, null, false or empty "heads" and a top-level array all count as having no heads.
    // The array has no pace either, so the check for heads must come before the lookup of
    // frames_per_token.
    const bad_case runtime_cases[] = {
        {R"({"heads": [], "frames_per_token": 5.0})", "h.json: no alignment heads"},
        {R"({"frames_per_token": 5.0})", "h.json: no alignment heads"},
        {R"({"heads": null, "frames_per_token": 5.0})", "h.json: no alignment heads"},
        {R"({"heads": false, "frames_per_token": 5.0})", "h.json: no alignment heads"},
        {R"([{"layer": 1, "head": 1, "radius": 1}])", "h.json: no alignment heads"},
    };
    for (const bad_case & c : runtime_cases) {
        SCOPED_TRACE(c.text);
        try {
            LaciHeads::parse(c.text, "h.json");
            ADD_FAILURE() << "accepted";
        } catch (const nlohmann::json::exception &) {
            ADD_FAILURE() << "JSON error instead of the no-heads error";
        } catch (const std::runtime_error & e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // These documents get past the no-heads check and fail inside the JSON library. Note that true
    // is refused here although false above counts as no heads.
    const bad_case json_cases[] = {
        {R"({"heads": [{"layer": 1, "head": 2}], "frames_per_token": 1})", "key 'radius' not found"},
        {R"({"heads": [{"layer": 1, "head": 2, "radius": 3}]})", "key 'frames_per_token' not found"},
        {R"({"heads": [{"layer": "1", "head": 2, "radius": 3}], "frames_per_token": 1})",
         "type must be number, but is string"},
        {R"({"heads": [7], "frames_per_token": 1})", "cannot use at() with number"},
        {R"({"heads": "abc", "frames_per_token": 1})", "cannot use at() with string"},
        {R"({"heads": true, "frames_per_token": 1})", "cannot use at() with boolean"},
        {R"({"heads": [{"layer": 1, "head": 2, "radius": 3}], "frames_per_token": 1} trailing)", "parse error"},
    };
    for (const bad_case & c : json_cases) {
        SCOPED_TRACE(c.text);
        try {
            LaciHeads::parse(c.text, "h.json");
            ADD_FAILURE() << "accepted";
        } catch (const nlohmann::json::exception & e) {
            // The library puts its own prefix with an error number before the text, so a part of
            // the message is matched, not the whole.
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(LaciHeads, LoadsFileAndNamesUnreadablePath) {
    const std::string dir = fixture::test_dir();
    const std::string path = dir + "/heads.json";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // load() reads it.
    std::ofstream(path) << R"({"heads": [{"layer": 0, "head": 7, "radius": 2}], "frames_per_token": 4})";
    const LaciHeads h = LaciHeads::load(path);
    EXPECT_EQ(h.heads, (std::vector<std::pair<int, int>>{{0, 7}}));
    EXPECT_DOUBLE_EQ(h.frames_per_token, 4.0);

    const std::string missing = dir + "/missing.json";
    try {
        LaciHeads::load(missing);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const std::runtime_error & e) {
        EXPECT_EQ(std::string(e.what()), missing + ": cannot read the LACI heads file");
    }
    // The JSON error for a bad file names the problem, not "cannot read".
    std::ofstream(path) << "{";
    EXPECT_THROW(LaciHeads::load(path), nlohmann::json::parse_error);
}
