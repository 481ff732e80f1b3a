/*
 * Checks the reader of saved expert statistics and the rule that picks which experts stay. The
 * loading tests assemble a binary file in memory, write it to the test directory and give its path
 * to prune_stats::load, then compare the resulting map or the exact stderr text. The selection
 * tests need no file: they hand layers straight to prune_policy::select and compare the mask,
 * which maps a layer number to ascending expert indices. No state passes between the two halves.
 */
#include "prune-stats.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One layer as it goes into the file. hits and mass are written at their own lengths whatever n
// says, so a test can store a count that the data does not back up.
struct record {
    int32_t layer;
    int32_t min_keep;
    std::vector<uint64_t> hits;
    std::vector<float> mass;
    uint32_t n = UINT32_MAX;  // the stored expert count; hits.size() unless set
};

// Appends the bytes as they lie in memory, so numbers get the host's byte order.
void put(std::string & out, const void * p, size_t n) {
    out.append(static_cast<const char *>(p), n);
}

// A "K3PRUNE1" file, built field by field as the format lays it out.
std::string stats_bytes(const std::vector<record> & records) {
    std::string out = "K3PRUNE1";
    const uint32_t count = uint32_t(records.size());
    put(out, &count, 4);
    for (const record & r : records) {
        // UINT32_MAX marks an unset count because 0 is a real one: the first test stores a layer
        // without experts.
        const uint32_t n = r.n == UINT32_MAX ? uint32_t(r.hits.size()) : r.n;
        put(out, &r.layer, 4);
        put(out, &n, 4);
        put(out, &r.min_keep, 4);
        put(out, r.hits.data(), r.hits.size() * 8);
        put(out, r.mass.data(), r.mass.size() * 4);
    }
    return out;
}

// The file name is fixed and "wb" empties an existing file, so within one directory a later call
// replaces the earlier bytes.
std::string write_file(const std::string & bytes) {
    const std::string path = fixture::test_dir() + "/stats.bin";
    FILE * f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

prune_stats::layer make_layer(int min_keep, std::vector<uint64_t> hits, std::vector<float> mass) {
    prune_stats::layer l;
    l.min_keep = min_keep;
    l.hits = std::move(hits);
    l.mass = std::move(mass);
    return l;
}

}  // namespace

TEST(PruneStats, LoadsRecordsAndKeepsFirstOfRepeatedLayer) {
    const std::string path = write_file(stats_bytes({
        {3, 2, {5, 6, 7}, {0.5f, 0.25f, 0.25f}},
        {1, 0, {1, 2}, {0.75f, 0.25f}},
        {3, 9, {0, 0, 0}, {0.f, 0.f, 0.f}},  // repeated layer: read in full, then dropped
        {0, 1, {}, {}},
    }));
    std::map<int, prune_stats::layer> stats;
    ASSERT_TRUE(prune_stats::load(path, stats, 8));
    // Checked before the lookups below, since operator[] on a map adds a missing key.
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[3].min_keep, 2);
    EXPECT_THAT(stats[3].hits, testing::ElementsAre(5u, 6u, 7u));
    EXPECT_THAT(stats[3].mass, testing::ElementsAre(0.5f, 0.25f, 0.25f));
    EXPECT_THAT(stats[1].hits, testing::ElementsAre(1u, 2u));
    EXPECT_TRUE(stats[0].hits.empty());
}

TEST(PruneStats, RefusesBadFiles) {
    // 48 bytes: 12 of file header, 12 of record header, two 8-byte hit counts and two 4-byte
    // masses. The substr cases cut it at 18, 36 and 47 bytes: inside the record header, halfway
    // through the second hit count, and one byte before the end.
    const std::string good = stats_bytes({{4, 1, {1, 2}, {0.5f, 0.5f}}});
    std::string wrong_magic = good;
    wrong_magic[7] = '2';
    // 2^30 experts need 8 GiB of hit counts, and in 32 bits both byte sizes would wrap to 0. The
    // case passes the same number as n_expert, so the limit on experts does not reject the record
    // first.
    record huge{7, 1, {1}, {0.5f}};
    huge.n = 0x40000000u;  // claims far more than the file holds
    struct bad_case {
        const char * name;
        std::string bytes;
        uint32_t n_expert;
        const char * message;  // with "%s" for the path; "" for a silent failure
    };
    const bad_case cases[] = {
        {"empty", "", 8, "prune-stats: %s bad magic\n"},
        {"short magic", "K3PRU", 8, "prune-stats: %s bad magic\n"},
        {"wrong magic", wrong_magic, 8, "prune-stats: %s bad magic\n"},
        {"no count", "K3PRUNE1\x01", 8, ""},
        {"inside record header", good.substr(0, 12 + 6), 8, ""},
        {"inside hits", good.substr(0, 12 + 12 + 12), 8, "prune-stats: %s truncated layer 4\n"},
        {"inside masses", good.substr(0, good.size() - 1), 8, "prune-stats: %s truncated layer 4\n"},
        {"count beyond file", stats_bytes({huge}), 0x40000000u, "prune-stats: %s truncated layer 7\n"},
        {"more experts than backbone", good, 1, "prune-stats: %s layer 4 lists 2 experts, the backbone has 1\n"},
    };
    for (const bad_case & c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write_file(c.bytes);
        std::map<int, prune_stats::layer> stats;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(prune_stats::load(path, stats, c.n_expert));
        const std::string err = testing::internal::GetCapturedStderr();
        char expected[512];
        // A silent case has an empty format, so any text on stderr fails it.
        std::snprintf(expected, sizeof expected, c.message, path.c_str());
        EXPECT_EQ(err, expected);
    }
    testing::internal::CaptureStderr();
    std::map<int, prune_stats::layer> stats;
    EXPECT_FALSE(prune_stats::load(fixture::test_dir() + "/absent.bin", stats, 8));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("prune-stats: cannot read "));
}

TEST(PrunePolicy, SelectionRules) {
    struct rule_case {
        const char * name;
        prune_stats::layer layer;
        prune_policy::policy policy;
        std::vector<int> kept;  // empty: the layer keeps every expert and has no entry
    };
    // These helpers set one field each and leave the others at the policy's defaults.
    auto keep = [](int n) {
        prune_policy::policy p;
        p.keep = n;
        return p;
    };
    auto mass_eps = [](double e) {
        prune_policy::policy p;
        p.mass_eps = e;
        return p;
    };
    auto hits = [](int h) {
        prune_policy::policy p;
        p.drop_below_hits = h;
        return p;
    };
    // By mass the order starts 3, 1, 5, 6. Raising keep from 2 to a min_keep of 4 therefore gives
    // {1, 3, 5, 6} once sorted by index, and a keep of 0 still leaves expert 3.
    const std::vector<float> eight_mass = {0.05f, 0.2f, 0.1f, 0.3f, 0.01f, 0.15f, 0.12f, 0.07f};
    const rule_case cases[] = {
        {"keep raised to min_keep", make_layer(4, {1, 1, 1, 1, 1, 1, 1, 1}, eight_mass), keep(2), {1, 3, 5, 6}},
        {"keep 0 keeps one", make_layer(0, {1, 1, 1, 1, 1, 1, 1, 1}, eight_mass), keep(0), {3}},
        {"keep all leaves layer out", make_layer(1, {1, 2, 3}, {0.1f, 0.2f, 0.7f}), keep(3), {}},
        {"mass share at least eps", make_layer(1, {0, 0, 0, 0}, {0.5f, 0.3f, 0.15f, 0.05f}), mass_eps(0.1), {0, 1, 2}},
        {"zero mass ranks by hits then index",
         make_layer(2, {3, 9, 9, 1}, {0.f, 0.f, 0.f, 0.f}),
         mass_eps(0.1),
         {1, 2}},
        {"hit threshold", make_layer(2, {10, 9, 11}, {0.3f, 0.1f, 0.2f}), hits(10), {0, 2}},
        {"keep wins over mass eps",
         make_layer(1, {1, 1, 1}, {0.6f, 0.3f, 0.1f}),
         [] {
             // An eps or a hit threshold of 0 would keep all three experts, so the single survivor
             // shows that keep decided.
             prune_policy::policy p;
             p.keep = 1;
             p.mass_eps = 0.0;
             p.drop_below_hits = 0;
             return p;
         }(),
         {0}},
        {"mass eps wins over hits",
         make_layer(1, {9, 9, 0}, {0.6f, 0.3f, 0.1f}),
         [] {
             // An eps of 0.5 leaves just the 0.6 share, while a hit threshold of 0 would drop
             // nobody.
             prune_policy::policy p;
             p.mass_eps = 0.5;
             p.drop_below_hits = 0;
             return p;
         }(),
         {0}},
        {"equal mass and hits: smaller index", make_layer(1, {4, 4, 4}, {0.2f, 0.2f, 0.2f}), keep(2), {0, 1}},
        {"equal mass: more hits first", make_layer(1, {4, 8, 4}, {0.2f, 0.2f, 0.2f}), keep(1), {1}},
    };
    for (const rule_case & c : cases) {
        SCOPED_TRACE(c.name);
        const prune_policy::mask m = prune_policy::select({{5, c.layer}}, c.policy);
        if (c.kept.empty()) {
            EXPECT_TRUE(m.empty());
        } else {
            ASSERT_EQ(m.count(5), 1u);
            EXPECT_EQ(m.at(5), c.kept);
        }
    }
}

TEST(PrunePolicy, SkipsEmptyLayersAndSurvivesNanMass) {
    EXPECT_TRUE(prune_policy::select({}, prune_policy::policy{}).empty());
    prune_policy::policy p;
    p.keep = 1;
    const prune_policy::mask m =
        prune_policy::select({{0, make_layer(1, {}, {})}, {2, make_layer(1, {1, 2}, {0.9f, 0.1f})}}, p);
    // Layer 0 has no experts and gets no entry, although keep and min_keep both ask for one.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m.at(2), std::vector<int>({0}));

    // NaN masses make the order partial; the selection must still be a valid sorted subset.
    std::vector<float> mass(64);
    std::vector<uint64_t> hit(64);
    for (int e = 0; e < 64; ++e) {
        // 22 of the 64 masses become NaN, and the hit counts take 11 values, so ties are common
        // too.
        mass[e] = e % 3 == 0 ? NAN : float(e % 7) / 7.f;
        hit[e] = uint64_t((e * 37) % 11);
    }
    p.keep = 10;
    const prune_policy::mask nan_mask = prune_policy::select({{1, make_layer(1, hit, mass)}}, p);
    ASSERT_EQ(nan_mask.at(1).size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_GE(nan_mask.at(1)[i], 0);
        EXPECT_LT(nan_mask.at(1)[i], 64);
        if (i > 0) {
            // Strictly rising indices also rule out duplicates.
            EXPECT_LT(nan_mask.at(1)[i - 1], nan_mask.at(1)[i]);
        }
    }
}
