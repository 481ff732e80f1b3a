/*
 * Checks with hand-counted rows how a LACI take is watched, cut and retried, without running a
 * model. The detector, pace monitor, centre tracker and rate buckets are tested directly first,
 * then a LaciSession that combines them. In the session tests step() reports a reading position
 * for a row, append_rows() adds generated rows, drain() releases rows for sending, and
 * finish_attempt() decides whether the take ends or where a retry restarts. Rows count from the
 * start of the prefix, so with the default prefix of 4 rows frame 0 is row 4. Failures are
 * compared as one line of text, which shows all their fields at once when a row is off.
 */
#include "kavel3-laci.h"

#include "kavel3-batch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

using namespace kavel3_laci;

namespace {

// Writes a failure as one comparable line, or "none", so that a test can check for a failure and
// its absence in the same way.
std::string text_of(const std::optional<Failure> & f) {
    if (!f) {
        return "none";
    }
    std::string out = f->kind + " detect " + std::to_string(f->detect_row) + " onset " + std::to_string(f->onset_row) +
                      " rollback " + std::to_string(f->rollback_row) + " bin " + std::to_string(f->bin) + " frontier " +
                      std::to_string(f->frontier);
    if (f->has_ratio) {
        // JSON formatting gives the shortest form, such as 0.75 or 2.0, where std::to_string would
        // print six decimals.
        out += " ratio " + nlohmann::json(f->ratio).dump();
    }
    return out;
}

// Observes pos at count rows from row on (row advances); the first failure, if any.
std::optional<Failure> feed(Detector & d, int & row, int pos, int count) {
    for (int i = 0; i < count; ++i) {
        // The row advances even when this observation fails, so after a failure the caller's row
        // is the one after the detecting row and can be fed on without breaking the increasing
        // order.
        if (std::optional<Failure> f = d.observe(row++, pos)) {
            return f;
        }
    }
    return std::nullopt;
}

template <typename F>
std::string message_of(F && call) {
    // Returns the text of whatever standard exception the call throws. A call that throws nothing
    // yields "no exception", so a missing check shows up as a plain mismatch in the caller's
    // comparison.
    try {
        call();
    } catch (const std::exception & e) {
        return e.what();
    }
    return "no exception";
}

}  // namespace

TEST(LaciDetector, GroupsTokensIntoBinsWithExpectedRows) {
    // With 8 tokens to a bin, 20 tokens make bins of 8, 8 and 4. At 5 frames per token they should
    // take 40, 40 and 20 rows, and share() returns that number together with the pace it used.
    const Detector d(20, 5.0, Config(), 0);
    EXPECT_EQ(d.n_bins(), 3);
    const int tokens[] = {8, 8, 4};
    const double rows[] = {40, 40, 20};
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(d.tokens(b), tokens[b]);
        EXPECT_EQ(d.share(b), (std::pair<double, double>{rows[b], 5.0}));
    }
    EXPECT_THROW(d.tokens(3), std::invalid_argument);
    EXPECT_EQ(message_of([] { Detector(0, 5.0, Config(), 0); }), "text_len must be >= 1, got 0");
}

TEST(LaciDetector, PaceIsTheMedianRateOfTheBinsBehindTheFrontier) {
    // Bins read for 32, 40, 56 and 72 rows: rates 4, 5, 7 and 9 frames per token.
    Detector d(48, 1.0, Config(), 0);
    // One finished bin is not enough to replace the configured pace: while bin 1 is read the pace
    // stays 1.0. From bin 2 on it is the median of the rates behind the frontier: 4 and 5 give
    // 4.5, then 4, 5, 7 give 5, then 4, 5, 7, 9 give 6. Bin 4 gets 20 rows, half of the 40
    // expected at pace 5, which is enough to move the frontier onto it.
    const struct {
        int rows;
        int frontier;
        double pace;  // once the bin has been read
    } bins[] = {{32, 0, 1.0}, {40, 1, 1.0}, {56, 2, 4.5}, {72, 3, 5.0}, {20, 4, 6.0}};
    int row = 0;
    for (int b = 0; b < 5; ++b) {
        ASSERT_EQ(text_of(feed(d, row, 8 * b, bins[b].rows)), "none") << b;
        EXPECT_EQ(d.frontier_bin(), bins[b].frontier);
        EXPECT_DOUBLE_EQ(d.pace_tok(), bins[b].pace) << b;
    }
}

TEST(LaciDetector, RaisesSkipHallucinationAndTruncation) {
    const Config c;
    {
        // Positions 0, 0 and then 17 (bin 2), bin 1 never read: the skip comes once bin 2 has its share.
        Detector d(24, 1.0, c, 2);
        int row = 10;
        ASSERT_EQ(text_of(feed(d, row, 0, 2)), "none");
        ASSERT_EQ(text_of(feed(d, row, 17, 3)), "none");
        // Bin 2 holds rows 12 to 15 now, 4 of its 8 expected rows. The onset is its first row, 12,
        // and the rollback lies 8 rows before that. The failure names bin 2 as the frontier, but
        // the detector's own frontier stays at bin 0, as the next check shows.
        EXPECT_EQ(text_of(d.observe(row, 17)), "skip detect 15 onset 12 rollback 4 bin 1 frontier 2");
        EXPECT_EQ(d.frontier_bin(), 0);
    }
    {
        // Bin 1 read for 2 of its 8 expected rows: above the skip share (1.2 rows), though short of
        // the reach share (4 rows), so passing on to bin 2 is no skip.
        Detector d(24, 1.0, c, 2);
        int row = 10;
        ASSERT_EQ(text_of(feed(d, row, 0, 2)), "none");
        ASSERT_EQ(text_of(feed(d, row, 9, 2)), "none");
        EXPECT_EQ(text_of(feed(d, row, 17, 4)), "none");
        EXPECT_EQ(d.frontier_bin(), 2);
    }
    {
        // Pace 5: the stall limit is max(45, 8 x 3 x 5) = 120 rows after the frontier row.
        Detector d(24, 5.0, c, 0);
        int row = 100;
        ASSERT_EQ(text_of(feed(d, row, 3, 121)), "none");
        // Row 221 is 121 rows after the frontier row 100, one more than the limit. The failure
        // names the bin after the frontier, the one the reading should have moved on to.
        EXPECT_EQ(text_of(d.observe(row, 3)), "hallucination detect 221 onset 100 rollback 92 bin 1 frontier 0");
        // Rows from 92 on could still be taken back by a rollback from the frontier row, so rows
        // are committed up to 92 even though 300 are asked about.
        EXPECT_EQ(d.commit_row(300), 92);
    }
    // Audio ending before the second-to-last bin: a truncation.
    EXPECT_EQ(text_of(Detector(24, 5.0, c, 0).on_eos(50)),
              "truncation detect 50 onset 50 rollback 42 bin 1 frontier 0");
    // With two bins the second-to-last is bin 0, where the frontier starts, so an early end of
    // audio is not called a truncation.
    EXPECT_EQ(text_of(Detector(16, 5.0, c, 0).on_eos(50)), "none");
}

TEST(LaciDetector, RollbackStopsAtMinRowAndTruncateRestartsTheStallClock) {
    Detector d(24, 5.0, Config(), 30);
    // A rollback goes 8 rows back but not below the minimum row: 35 would give 27 and is raised to
    // 30, while 50 gives 42.
    EXPECT_EQ(d.rollback(35), 30);
    EXPECT_EQ(d.rollback(50), 42);

    int row = 100;
    ASSERT_EQ(text_of(feed(d, row, 0, 122)).substr(0, 13), "hallucination");
    // Truncating drops the observations from row 150 on and counts the stall from there. If the
    // clock still ran from row 100, the retry would fail at row 221 again, before it had its full
    // 120 rows.
    d.truncate(150);  // the replay of rows 100-149 raises nothing
    EXPECT_EQ(d.frontier_row(), std::optional<int>(150));
    EXPECT_EQ(d.last_pos_before(150), 0);
    row = 150;
    EXPECT_EQ(text_of(feed(d, row, 0, 121)), "none");
    EXPECT_EQ(text_of(d.observe(row, 0)), "hallucination detect 271 onset 150 rollback 142 bin 1 frontier 0");
}

TEST(LaciDetector, RefusesBadObservationsAndRecordsNothing) {
    Detector d(24, 5.0, Config(), 0);
    // One accepted observation, row 5 at position 9 in bin 1, is the state that the refused calls
    // below must leave untouched.
    ASSERT_FALSE(d.observe(5, 9));
    const struct {
        int row, pos;
        const char * message;
    } cases[] = {
        {6, -1, "pos -1 outside text span [0, 24)"},
        {6, 24, "pos 24 outside text span [0, 24)"},
        {5, 3, "rows must increase: got 5 after 5"},
        {4, 3, "rows must increase: got 4 after 5"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(message_of([&] { d.observe(c.row, c.pos); }), c.message);
    }
    // Validation has to come before any counting: a refused row that was counted first would
    // change the bin totals and the last position, and with them later decisions.
    EXPECT_EQ(d.bin_frames(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(d.last_pos_before(1000), 9);
}

TEST(LaciDetector, FinishesWhenTheLastBinHasItsFullShare) {
    // Two bins at pace 1: the end is read at once, but bin 1 needs 8 rows before the text counts as read.
    Detector d(16, 1.0, Config(), 0);
    int row = 0;
    ASSERT_EQ(text_of(feed(d, row, 0, 8)), "none");
    ASSERT_EQ(text_of(feed(d, row, 15, 7)), "none");
    // The end row is where the reading first came to the end of the text, row 8. The finish row is
    // where the last bin has all its 8 rows, row 15, and the stop row leaves 15 more rows after
    // that.
    EXPECT_EQ(d.end_row(), std::optional<int>(8));
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(d.stop_row(), std::nullopt);
    ASSERT_FALSE(d.observe(row, 15));
    EXPECT_EQ(d.finish_row(), std::optional<int>(15));
    EXPECT_EQ(d.stop_row(), std::optional<int>(30));
    // Once the text is finished the detector sets no bound of its own on the rows that may be
    // committed.
    EXPECT_EQ(d.commit_row(16), INT_MAX);
}

TEST(LaciPace, ConstructorRefusesATargetThatIsNotPositive) {
    EXPECT_EQ(message_of([] { PaceMonitor(0.0, 0, 0, Config()); }), "target_frames must be > 0, got 0.0");
    EXPECT_EQ(message_of([] { PaceMonitor(-5.0, 0, 0, Config()); }), "target_frames must be > 0, got -5.0");
}

TEST(LaciPace, RaisesFastSlowAndStall) {
    const Config c;
    // Target 200: tolerance 23. The end of a 20-token text read after 150 or 180 frames.
    for (const auto & [frames, expected] : std::vector<std::pair<int, std::string>>{
             {150, "pace_fast detect 154 onset 4 rollback 4 bin 2 frontier 2 ratio 0.75"}, {180, "none"}}) {
        // The take starts at row 4, so 4 + frames is the row at which that many frames exist.
        // Position 18 of 20 already counts as the end. 150 frames are 50 short of the target, more
        // than the tolerance of 23, and give the ratio 150 / 200 = 0.75; 180 frames are 20 short
        // and pass.
        PaceMonitor p(200.0, 4, 4, c);
        EXPECT_DOUBLE_EQ(p.tolerance(), 23.0);
        EXPECT_EQ(text_of(p.observe(4 + frames, 18, 20, false, 2)), expected);
        EXPECT_TRUE(p.finished());
    }
    {
        // 224 frames, median position 8 of 20 tokens from position 0: h 1.12, projected 2.52, clamped to 2.
        PaceMonitor p(200.0, 0, 0, c);
        ASSERT_FALSE(p.observe(1, 0, 20, false, 1));
        // Frame 223 equals the target plus the tolerance and raises nothing; 224 is the first
        // beyond it. The end is taken at position 18, so the share read is 8 / 18 and the
        // projection is 1.12 / (8 / 18) = 2.52.
        for (int frames = 220; frames <= 223; ++frames) {
            ASSERT_FALSE(p.observe(frames, 8, 20, false, 1)) << frames;
        }
        EXPECT_EQ(text_of(p.observe(224, 8, 20, false, 1)),
                  "pace_slow detect 224 onset 0 rollback 0 bin 1 frontier 1 ratio 2.0");
    }
    {
        // Target 200 over 100 tokens: stall limit max(15, 8 x 3 x 2) = 48 rows after the last new peak.
        PaceMonitor p(200.0, 0, 0, c);
        for (int row = 1; row <= 49; ++row) {
            ASSERT_FALSE(p.observe(row, 5, 100, false, 3)) << row;
        }
        // The peak was set at row 1 and position 5 never exceeds it, so row 50 is 49 rows after
        // the peak. The bin reported is the one after the frontier that the caller passes in.
        EXPECT_EQ(text_of(p.observe(50, 5, 100, false, 3)),
                  "hallucination detect 50 onset 1 rollback 0 bin 4 frontier 3");
        // After a rollback to 30 the stall counts from 30.
        p.truncate(30);
        EXPECT_EQ(p.peak_row(), std::optional<int>(30));
        for (int row = 30; row <= 78; ++row) {
            ASSERT_FALSE(p.observe(row, 5, 100, false, 3)) << row;
        }
        EXPECT_EQ(text_of(p.observe(79, 5, 100, false, 3)),
                  "hallucination detect 79 onset 30 rollback 22 bin 4 frontier 3");
    }
    {
        PaceMonitor p(200.0, 0, 0, c);
        // The failure at row 150 also finished the monitor. Truncating at that same row removes
        // its one observation, so the finished state and the peak must both go, or the retry would
        // start out already finished.
        ASSERT_TRUE(p.observe(150, 18, 20, false, 2));
        p.truncate(150);
        EXPECT_FALSE(p.finished());
        EXPECT_EQ(p.peak(), std::nullopt);
    }
}

TEST(LaciCentre, ClampsTheOriginAndAdvancesOneRowPerStep) {
    // The origin is clamped to the rows that exist, 0 to n - 1: 5 of 3 rows becomes 2 and -3
    // becomes 0. An estimate far ahead then moves the centre by a single row per step.
    EXPECT_EQ(AciCenter(5, 3).origin(), 2);
    EXPECT_EQ(AciCenter(-3, 4).centre(), 0);
    AciCenter far(0, 10);
    for (int step = 1; step <= 5; ++step) {
        EXPECT_EQ(far.update(9.0).first, step);
    }
}

// The centre follows the end row of the cheapest monotone path (stay or advance one
// row per step) through the estimates, found here by trying every path.
TEST(LaciCentre, MatchesTheCheapestPathByExhaustiveSearch) {
    // The fixed seed makes a failing trial repeatable. Estimates run from -1 to 7 while rows run
    // from 0 to 5, so both ends are overshot.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> estimate(-1.0, 7.0);
    for (int trial = 0; trial < 20; ++trial) {
        const int origin = trial % 3;
        const int n = 6;
        AciCenter centre(origin, n);
        std::vector<double> xs;
        int expected_centre = origin;
        for (int step = 1; step <= 9; ++step) {
            xs.push_back(estimate(rng));
            double best = std::numeric_limits<double>::infinity();
            int best_row = -1;
            // Tries both moves for each estimate seen so far and pays the squared distance to the
            // row it lands on, so the first estimate can already move the path off the origin. At
            // most 2 to the 9th paths are walked, which keeps the search cheap.
            std::function<void(size_t, int, double)> walk = [&](size_t t, int row, double cost) {
                if (t == xs.size()) {
                    // On equal cost the lower row wins, so that the result does not depend on the
                    // order in which paths are tried.
                    if (cost < best || (cost == best && row < best_row)) {
                        best = cost;
                        best_row = row;
                    }
                    return;
                }
                for (int next : {row, row + 1}) {
                    if (next <= n - 1) {
                        walk(t + 1, next, cost + (xs[t] - next) * (xs[t] - next));
                    }
                }
            };
            walk(0, origin, 0.0);
            // The best path can end anywhere when a new estimate arrives, but the centre never
            // goes back and gains at most one row. With the centre at 2, a best row of 0 keeps it
            // at 2 and a best row of 4 moves it to 3.
            expected_centre = std::min(std::max(expected_centre, best_row), expected_centre + 1);
            const auto [got, cost] = centre.update(xs.back());
            ASSERT_EQ(got, expected_centre) << "trial " << trial << " step " << step;
            // The two sums are built up in a different order, so the costs are compared with a
            // tolerance.
            ASSERT_NEAR(cost, best, 1e-9);
        }
    }
}

TEST(LaciRateBuckets, RatesAndRetryBuckets) {
    // Three edges make four buckets. An inner bucket's rate is the middle of its edges, 1.5 or
    // 2.5, the outer ones lie half a step outside, 0.5 and 3.5, and numbers beyond the scale take
    // the nearest bucket's rate.
    const RateBuckets scale{2, {1.0, 2.0, 3.0}, 4, 0};
    const std::pair<int, double> rates[] = {{-1, 0.5}, {0, 0.5}, {1, 1.5}, {2, 2.5}, {3, 3.5}, {7, 3.5}};
    for (const auto & [bucket, rate] : rates) {
        EXPECT_DOUBLE_EQ(scale.rate(bucket), rate) << bucket;
    }
    // The last field is the number of the lowest bucket: with 5 the buckets are 5 to 8, so the
    // move from 6 to 7 matches the one from 1 to 2 on the unshifted scale.
    const RateBuckets shifted{2, {1.0, 2.0, 3.0}, 4, 5};
    const RateBuckets single{2, {2.0}, 4, 0};
    const RateBuckets none{2, {}, 4, 0};
    // The wanted rate is the current bucket's rate times the ratio, and its bucket is the answer,
    // moved at least one bucket in the direction of the ratio. Bucket 3 at ratio 0.5 wants 3.5 x
    // 0.5 = 1.75 and goes down two buckets at once. A result outside the scale is no bucket at all
    // and is not clamped.
    const struct {
        const RateBuckets & scale;
        int current;
        double ratio;
        std::optional<int> expected;
    } cases[] = {
        {scale, 1, 1.2, 2},             // target 1.8: h 1, but at least one bucket faster
        {scale, 0, 0.8, std::nullopt},  // -1 is below the scale
        {scale, 1, 1.6, 2},
        {scale, 0, 2.0, 1},
        {scale, 3, 1.5, std::nullopt},  // above the scale
        {scale, 3, 0.5, 1},             // target 1.75
        {shifted, 6, 1.2, 7},
        {shifted, 5, 0.8, std::nullopt},
        {single, 0, 1.2, 1},  // one edge: every bucket's rate is the edge
        {single, 1, 0.8, 0},
        {none, 0, 1.5, std::nullopt},
        {none, 0, 0.5, std::nullopt},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(c.scale.retry_bucket(c.current, c.ratio), c.expected) << c.current << " " << c.ratio;
    }
    EXPECT_DOUBLE_EQ(single.rate(0), 2.0);
    EXPECT_DOUBLE_EQ(single.rate(1), 2.0);
    // Without edges there is no rate to give, so rate() throws, whereas retry_bucket() above just
    // finds no bucket.
    EXPECT_THROW(none.rate(0), std::invalid_argument);
}

namespace {

constexpr int K = 10;

// A session row has K codes and one more column at the end, so it is K + 1 wide.
std::vector<int> code_row(int code = 1) {
    std::vector<int> row(K + 1, code);
    row[K] = 8196;
    return row;
}

// The defaults that the row numbers below rest on: 4 prefix rows, a pace of 5 frames per token and
// seed 7. With a text of 24 tokens the stall limit is 8 x 3 x 5 = 120 rows.
SessionParams session_params(int P = 4) {
    SessionParams p;
    p.heads = {{3, 1}};
    p.radii = {{3, 1, 4}};
    p.frames_per_token = 5.0;
    p.prefix_rows.assign(P, code_row());
    p.seed = 7;
    p.max_frames = 200;
    p.n_codebooks = K;
    return p;
}

// One decode step at session row r (counted from P at the start).
ProbeControl step(LaciSession & s, int r, int pos, int text_len) {
    ProbeControl control;
    control.text_len = text_len;
    // The session wants the row counted from the start of the current attempt. Subtracting base()
    // here lets tests keep using session rows after a retry has moved the base. No row is
    // appended, so a test may report readings for rows well ahead of those it has added.
    s.on_step(control, r - s.base(), pos, pos);
    return control;
}

// The end of audio is given as an index within the attempt and goes with the last row: 59 in a
// first attempt with a prefix of 4 means session row 63.
void append_rows(LaciSession & s, int count, std::optional<int> eos_on_last = std::nullopt) {
    for (int i = 0; i < count; ++i) {
        s.append(code_row(), i == count - 1 ? eos_on_last : std::nullopt);
    }
}

std::string range_of(const RowRange & r) {
    return std::to_string(r.begin) + "-" + std::to_string(r.end);
}

// The retry fields print "-" when they are empty. "clamped" marks a rollback raised by rows
// already sent, and "ignored" a failure that led to no retry.
std::string text_of(const FailureRecord & f) {
    return f.kind + " detect " + std::to_string(f.detect_row) + " onset " + std::to_string(f.onset_row) + " rollback " +
           std::to_string(f.rollback_row) + (f.clamped ? " clamped" : "") + " bin " + std::to_string(f.bin) +
           " frontier " + std::to_string(f.frontier) + " seed " + (f.retry_seed ? std::to_string(*f.retry_seed) : "-") +
           (f.ignored ? " ignored" : "") + " bucket " + (f.retry_bucket ? std::to_string(*f.retry_bucket) : "-");
}

}  // namespace

TEST(LaciSession, ConstructionRefusesInconsistentRateSettings) {
    const struct {
        const char * name;
        std::function<void(SessionParams &)> change;
        const char * message;
    } cases[] = {
        {"adjust without scale",
         [](SessionParams & p) {
             p.paced = true;
             p.adjust_rate = true;
             p.target_frames = 100;
         },
         "a duration target with adjust_rate needs the checkpoint's speaking-rate condition"},
        {"no target", [](SessionParams & p) { p.paced = true; }, "target_frames must be > 0, got 0.0"},
        {"deltas per bucket",
         [](SessionParams & p) {
             p.rate_buckets = RateBuckets{2, {1.0, 2.0, 3.0}, 4, 0};
             p.rate_deltas = std::vector<std::vector<float>>(3, {0.0f});
         },
         "rate_deltas: 3 for 4 buckets"},
        {"deltas without scale", [](SessionParams & p) { p.rate_deltas = std::vector<std::vector<float>>(1, {0.0f}); },
         "rate_deltas: 1 for 0 buckets"},
        {"condition outside the buckets",
         [](SessionParams & p) {
             p.rate_buckets = RateBuckets{5, {1.0, 2.0}, 3, 0};
             p.condition_buckets = std::vector<int>{0, 1, 2};
         },
         "rate_buckets: condition 5 outside the 3 condition buckets"},
    };
    for (const auto & c : cases) {
        SessionParams p = session_params();
        c.change(p);
        // The session is built inside the lambda, so an exception from the constructor is what
        // message_of() catches.
        EXPECT_EQ(message_of([&] { LaciSession s(std::move(p)); }), c.message) << c.name;
    }
}

TEST(LaciSession, DrainReleasesRowsBehindTheFrontierOrHoldsThemAll) {
    {
        // No step observed: nothing is safe until the take is final.
        LaciSession s(session_params());
        append_rows(s, 16);
        EXPECT_EQ(range_of(s.drain(false)), "4-4");
        EXPECT_EQ(range_of(s.drain(true)), "4-20");
        // A second drain finds nothing new and returns an empty range at the end, so no row is
        // sent twice.
        EXPECT_EQ(range_of(s.drain(true)), "20-20");
    }
    for (bool hold : {false, true}) {
        SessionParams p = session_params();
        p.hold = hold;
        p.frames_per_token = 1.0;
        LaciSession s(std::move(p));
        for (int r = 4; r < 12; ++r) {
            step(s, r, r - 4, 8);  // a clean read of one bin
        }
        ASSERT_TRUE(s.detector()->finished());
        // 4 prefix rows and 40 new ones make 44. The 10 codebooks are staggered by one row each,
        // so 44 rows hold 35 complete frames, and 8 rows of margin leave 27. With hold set, the
        // commit row stays at the end of the prefix.
        append_rows(s, 40);
        // Finished: complete frames (44 - 10 + 1) minus the rollback margin.
        EXPECT_EQ(s.commit_row(), hold ? 4 : 27);
        EXPECT_EQ(range_of(s.drain(false)), hold ? "4-4" : "4-27");
        EXPECT_EQ(range_of(s.drain(true)), hold ? "4-44" : "27-44");
    }
}

TEST(LaciSession, FailureBeyondTheRetryLimitIsLoggedOnceAndTheTakeGoesOn) {
    SessionParams p = session_params();
    p.config.retry_limit = 0;
    LaciSession s(std::move(p));
    // The session accepts gaps between observed rows, so one reading at row 4 followed by row 125
    // is already a stall of 121 rows.
    ASSERT_FALSE(step(s, 4, 3, 24).stop);
    for (int r = 125; r <= 128; ++r) {  // stalled past 120 rows: the same hallucination every row
        EXPECT_FALSE(step(s, r, 3, 24).stop) << r;
    }
    // With no retry allowed, the failure is noted and the attempt is not stopped. The same stall
    // shows at rows 126 to 128 too and must not fill the log.
    ASSERT_EQ(s.failures().size(), 1u);
    EXPECT_EQ(text_of(s.failures()[0]),
              "hallucination detect 125 onset 4 rollback 4 bin 1 frontier 0 seed - ignored bucket -");
    EXPECT_EQ(s.attempts(), 0);
    // With the allowance used up every row is safe.
    append_rows(s, 30);
    // There are 34 rows now and the commit row is an exclusive end, so the newest row alone is
    // held back.
    EXPECT_EQ(s.commit_row(), 33);
}

TEST(LaciSession, OverrunStopsTheTakeAndTheStopBoostWaitsForTheDelay) {
    SessionParams p = session_params();
    p.frames_per_token = 1.0;
    LaciSession s(std::move(p));
    // Rows are added before the readings because stop_boost() compares the number of rows with the
    // finish row.
    append_rows(s, 101);  // 105 rows
    for (int r = 93; r < 100; ++r) {
        step(s, r, r - 93, 8);
    }
    EXPECT_EQ(s.stop_boost(), 0.0);
    // The eighth row of the single bin completes its share, which makes row 100 the finish row and
    // 100 + 15 = 115 the stop row.
    step(s, 100, 7, 8);
    ASSERT_EQ(s.detector()->finish_row(), std::optional<int>(100));
    EXPECT_EQ(s.stop_boost(), 0.0);  // 105 rows < 100 + 6
    append_rows(s, 1);
    // 106 rows reach 100 + 6, so the boost starts with this row.
    EXPECT_EQ(s.stop_boost(), 3.0);
    // Stop row 115: a step past 115 + 10 + 1 overruns.
    EXPECT_FALSE(step(s, 126, 7, 8).stop);
    EXPECT_FALSE(s.overrun());
    EXPECT_TRUE(step(s, 127, 7, 8).stop);
    EXPECT_TRUE(s.overrun());
    EXPECT_FALSE(s.finish_attempt().retry);
    EXPECT_EQ(s.end(), std::optional<std::string>("text_done"));
    // An overrun take is cut at the stop row, not at the row where the overrun was noticed. The
    // frame number leaves out the 4 prefix rows: 115 - 4 = 111.
    EXPECT_EQ(s.final_eos_row(), std::optional<int>(115));
    EXPECT_EQ(s.eos_frame(), std::optional<int>(111));
}

TEST(LaciSession, WindowsCentreTheRadiusOfEveryHead) {
    SessionParams p = session_params();
    p.radii = {{3, 1, 4}, {3, 2, 2}};
    const LaciSession s(std::move(p));
    const std::vector<HeadWindow> w = s.window(10);
    ASSERT_EQ(w.size(), 2u);
    // The radius counts the centre token itself, so radius 4 around 10 reaches 3 to each side, 7
    // to 13, and radius 2 gives 9 to 11.
    EXPECT_EQ(std::vector<int>({w[0].layer, w[0].head, w[0].first, w[0].last}), std::vector<int>({3, 1, 7, 13}));
    EXPECT_EQ(std::vector<int>({w[1].layer, w[1].head, w[1].first, w[1].last}), std::vector<int>({3, 2, 9, 11}));
    // A first attempt runs without windows; they come in with a retry.
    EXPECT_EQ(s.probe_mask(), std::nullopt);
}

TEST(LaciSession, RetryNeverRestartsBehindSentRowsAndSeedsByAttempt) {
    // The session is handed a pointer to the follower, so the follower is declared first and
    // outlives it.
    kavel3_follow::SpanFollower follower({{0, 2}}, {{1.0f}}, {1, 0, 3, 3}, 0);
    SessionParams p = session_params();
    p.follower = &follower;
    LaciSession s(std::move(p));
    step(s, 48, 0, 24);
    append_rows(s, 60);
    EXPECT_EQ(range_of(s.drain(true)), "4-64");  // 60 rows sent
    // Row 169 is 121 rows after row 48. The detector wants to go back to 48 - 8 = 40, but rows up
    // to 64 have been sent, so finish_attempt() must raise the restart to 64.
    ASSERT_TRUE(step(s, 169, 0, 24).stop);       // stalled since row 48: rollback 40

    Continuation c = s.finish_attempt();
    ASSERT_TRUE(c.retry);
    EXPECT_EQ(c.row, 64);
    EXPECT_EQ(c.frame, 60);
    // The seed is 1000 times the attempt plus the first seed, so each retry draws differently yet
    // can be repeated. The budget is what is left of the take: 200 - 60 = 140 frames.
    EXPECT_EQ(c.seed, std::optional<int64_t>(1007));
    EXPECT_EQ(c.budget, 140);
    EXPECT_FALSE(c.uses_rate_deltas);
    EXPECT_EQ(s.rows().size(), 64u);
    EXPECT_EQ(s.base(), 64);
    EXPECT_EQ(text_of(s.failures().back()),
              "hallucination detect 169 onset 48 rollback 64 clamped bin 1 frontier 0 seed 1007 bucket -");
    // The retry runs with windows around the last reading position before row 64.
    const auto mask = s.probe_mask();
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->size(), 1u);
    // The window around position 0 is not clipped to the text, so its first token can be negative.
    EXPECT_EQ((*mask)[0].first, -3);
    EXPECT_EQ((*mask)[0].last, 3);

    // The follower was rolled back with the take: frame 60 follows frame 44 again.
    const ProbeControl first = step(s, 64, 0, 24);
    ASSERT_TRUE(first.windows);
    EXPECT_FALSE(first.stop);
    // 185 - 64 = 121, again one row over the limit. Counted from row 48, the stall would have been
    // raised at row 169 of the retry.
    ASSERT_TRUE(step(s, 185, 0, 24).stop);  // the stall clock restarted at 64
    c = s.finish_attempt();
    EXPECT_EQ(c.seed, std::optional<int64_t>(2007));
    EXPECT_EQ(text_of(s.failures().back()),
              "hallucination detect 185 onset 64 rollback 64 clamped bin 1 frontier 0 seed 2007 bucket -");
    EXPECT_EQ(s.attempts(), 2);
}

TEST(LaciSession, FailureThatDoesNotFitTheBudgetEndsTheTake) {
    for (const bool eos : {false, true}) {
        SessionParams p = session_params();
        // All 60 frames of the budget are generated and sent, so a retry would have to start at
        // row 64 with nothing left to generate.
        p.max_frames = 60;
        LaciSession s(std::move(p));
        step(s, 48, 0, 24);
        append_rows(s, 60, eos ? std::optional<int>(59) : std::nullopt);
        s.drain(true);
        // The attempt is stopped because retries are still allowed; that the budget rules one out
        // is found in finish_attempt(), which then marks the failure as ignored.
        ASSERT_TRUE(step(s, 169, 0, 24).stop);
        EXPECT_FALSE(s.finish_attempt().retry);
        EXPECT_EQ(s.end(), std::optional<std::string>(eos ? "eos" : "max_tokens"));
        EXPECT_EQ(s.eos_frame(), eos ? std::optional<int>(59) : std::nullopt);
        ASSERT_EQ(s.failures().size(), 1u);
        EXPECT_TRUE(s.failures()[0].ignored);
        const nlohmann::json rec = nlohmann::json::parse(s.record().to_json());
        // The ignored failure keeps the detector's rollback row 40 and is not marked as clamped,
        // since no restart was worked out for it. Parsing and dumping sorts the keys, so the
        // comparison does not hang on the order they were written in.
        EXPECT_EQ(rec["failures"][0].dump(),
                  R"({"bin":1,"clamped":false,"detect_row":169,"frontier":0,"ignored":true,"kind":"hallucination",)"
                  R"("onset_row":48,"retry_bucket":null,"retry_seed":null,"rollback_row":40})");
        // The row that carries the end of audio is not part of the result: with the end at frame
        // 59 there are 59 final rows, without one all 60 count.
        EXPECT_EQ(rec["final_rows"], eos ? 59 : 60);
        EXPECT_EQ(rec["final_eos_row"], eos ? nlohmann::json(63) : nlohmann::json(nullptr));
    }
}

namespace {

// The scale's first field, 2, says which of the condition buckets is the speaking rate, so
// rate_bucket goes in at that index. The delta of bucket b is the single value b, which lets a
// test read off from the delta which bucket was used.
SessionParams paced_params(int rate_bucket) {
    SessionParams p = session_params();
    p.paced = true;
    p.adjust_rate = true;
    p.target_frames = 100;
    p.rate_buckets = RateBuckets{2, {1.0, 2.0, 3.0}, 4, 0};
    p.condition_buckets = std::vector<int>{1, 0, rate_bucket};
    p.rate_deltas = std::vector<std::vector<float>>{{0.0f}, {1.0f}, {2.0f}, {3.0f}};
    return p;
}

}  // namespace

TEST(LaciSession, PaceRetryMovesTheSpeakingRateBucket) {
    LaciSession s(paced_params(1));
    EXPECT_EQ(s.rate_bucket(), std::optional<int>(1));
    EXPECT_TRUE(s.rate_adjustable());
    // 120 frames of a 100-frame target with the reading at 6 of 10 tokens: ratio 1.2 / 0.75 = 1.6.
    ASSERT_FALSE(step(s, 5, 0, 10).stop);
    for (int r = 104; r <= 107; ++r) {
        ASSERT_FALSE(step(s, r, 6, 10).stop) << r;
    }
    append_rows(s, 120);
    EXPECT_TRUE(s.pace_open());
    EXPECT_EQ(range_of(s.drain(false)), "4-4");  // a pace retry would restart at P
    // Bucket 1 has the rate 1.5, and 1.5 x 1.6 = 2.4 falls into bucket 2, so the retry speaks
    // faster by one bucket.
    ASSERT_TRUE(step(s, 124, 6, 10).stop);

    const Continuation c = s.finish_attempt();
    ASSERT_TRUE(c.retry);
    EXPECT_EQ(c.row, 4);
    // The retry starts over at the first frame, so it gets the whole budget of 200 again. The
    // other condition buckets pass through unchanged.
    EXPECT_EQ(c.budget, 200);
    EXPECT_EQ(c.condition_buckets, std::optional<std::vector<int>>({1, 0, 2}));
    EXPECT_TRUE(c.uses_rate_deltas);
    EXPECT_EQ(c.rate_delta, std::optional<std::vector<float>>(std::vector<float>{2.0f}));
    EXPECT_EQ(s.rate_bucket(), std::optional<int>(2));
    EXPECT_EQ(text_of(s.failures().back()),
              "pace_slow detect 124 onset 4 rollback 4 bin 0 frontier 0 seed 1007 bucket 2");
    EXPECT_EQ(s.probe_mask(), std::nullopt);  // pace retries run without windows
}

TEST(LaciSession, TruncationOfAPacedTakeRetriesOneBucketSlower) {
    const struct {
        int bucket;
        std::optional<int> retry_bucket;
        int condition_bucket;
    } cases[] = {{2, 1, 1}, {0, std::nullopt, 0}};
    for (const auto & c : cases) {
        LaciSession s(paced_params(c.bucket));
        for (int r = 4; r < 7; ++r) {
            step(s, r, 0, 40);
        }
        append_rows(s, 3, 2);  // the end of audio at row 6, frontier 0 of 5 bins
        // No step asked to stop here. The truncation comes to light when the attempt is closed,
        // because it depends on where the audio ended.
        const Continuation next = s.finish_attempt();
        ASSERT_TRUE(next.retry);
        EXPECT_EQ(next.row, 4);
        EXPECT_EQ(s.failures().back().kind, "truncation");
        EXPECT_EQ(s.failures().back().retry_bucket, c.retry_bucket);
        EXPECT_EQ((*next.condition_buckets)[2], c.condition_bucket);
        EXPECT_EQ(next.rate_delta, std::optional<std::vector<float>>(std::vector<float>{(float) c.condition_bucket}));
        // The rate moves as in a pace retry, but a truncation is a reading failure, so this retry
        // does get windows.
        EXPECT_TRUE(s.probe_mask());
    }
}

TEST(LaciSession, RateDeltaOfABucketOutsideTheScaleIsLeftOut) {
    SessionParams p = session_params();
    p.rate_buckets = RateBuckets{2, {1.0, 2.0, 3.0}, 4, 0};
    p.condition_buckets = std::vector<int>{1, 0, 4};  // 4: the unknown bucket
    p.rate_deltas = std::vector<std::vector<float>>{{0.0f}, {1.0f}, {2.0f}, {3.0f}};
    LaciSession s(std::move(p));
    EXPECT_EQ(s.rate_bucket(), std::optional<int>(4));
    step(s, 4, 0, 24);
    ASSERT_TRUE(step(s, 125, 0, 24).stop);
    const Continuation c = s.finish_attempt();
    ASSERT_TRUE(c.retry);
    // The flag says that the session works with deltas, and the empty delta that this bucket has
    // none. A caller needs both to tell this case from a session without deltas, where the flag is
    // false.
    EXPECT_TRUE(c.uses_rate_deltas);
    EXPECT_EQ(c.rate_delta, std::nullopt);
    EXPECT_EQ(c.condition_buckets, std::optional<std::vector<int>>({1, 0, 4}));
}

TEST(LaciSession, EndOfAudioWithoutFailureWritesTheRecord) {
    LaciSession s(session_params());
    // The end and the final row count are not settled until finish_attempt() has refused a retry,
    // so an earlier record is an error.
    EXPECT_EQ(message_of([&] { s.record(); }), "LaciSession::record before the result is final");
    for (int r = 4; r < 8; ++r) {
        step(s, r, r - 4, 8);
    }
    // 81 rows are generated, the last one with the end of audio at frame 80: that makes row 84 the
    // end and leaves 80 final rows. A text of 8 tokens is a single bin, so stopping at position 3
    // is no truncation.
    append_rows(s, 81, 80);
    EXPECT_FALSE(s.finish_attempt().retry);
    EXPECT_EQ(s.eos_frame(), std::optional<int>(80));
    EXPECT_EQ(s.record().to_json(),
              R"({"attempts":0,"capped":false,"end":"eos","failures":[],"final_eos_row":84,"final_rows":80,)"
              R"("generated_total":81,"heads":[[3,1]],"n_bins":1,"pace_retries":0,"pace_tok":5.0,"rate_bucket":null,)"
              R"("text_len":8})");
}

TEST(LaciRecord, JsonIsValidWhateverTheStringsHold) {
    Record r;
    // The string mixes a quote, a backslash, a newline, a control character, a byte that is not
    // valid UTF-8 and a valid two-byte character. The first four need escaping, the stray byte
    // must be replaced, and the last has to come through as it is.
    r.end = "a\"b\\c\n\x01\xff\xc3\xa9";
    r.pace_tok = 0.1;
    // The seed 2 to the 40th does not fit into 32 bits, so a narrower type on the way to the JSON
    // would show up here.
    r.failures.push_back({"skip", 1, 2, 3, true, 4, 5, int64_t(1) << 40, false, 2});
    const std::string text = r.to_json();
    const nlohmann::json back = nlohmann::json::parse(text);
    EXPECT_EQ(back["end"], "a\"b\\c\n\x01\xEF\xBF\xBD\xc3\xa9");  // the stray byte becomes U+FFFD
    EXPECT_EQ(back["failures"][0].dump(),
              R"({"bin":4,"clamped":true,"detect_row":1,"frontier":5,"ignored":false,"kind":"skip",)"
              R"("onset_row":2,"retry_bucket":2,"retry_seed":1099511627776,"rollback_row":3})");
    EXPECT_THAT(text, testing::HasSubstr(R"("pace_tok":0.1,)"));
    // No string in this record holds a space, so finding one would mean that the output is not
    // compact.
    EXPECT_EQ(text.find(' '), std::string::npos);
}

namespace {

// Two codebooks of four codes; code 0 in both makes a frame silent.
std::shared_ptr<const kavel3_short::Registry> short_rules() {
    auto r = std::make_shared<kavel3_short::Registry>();
    r->lookback = 2;
    r->min_voiced = 3;
    r->max_frames = 15;
    r->max_retries = 2;
    r->n_codebooks = 2;
    r->codebook_size = 4;
    r->threshold = 102;
    // One row of four weights per codebook. Code 0 in both adds up to 120 and passes the threshold
    // of 102, while a single 0 gives 60 and does not.
    r->weights = {60, 0, 0, 0, 60, 0, 0, 0};
    return r;
}

// Row i of a two-codebook take whose frame f is silent when silent(f).
std::vector<int> short_row(int i, const std::function<bool(int)> & silent) {
    // The second codebook runs one row late, so row i holds the first code of frame i and the
    // second code of frame i - 1. Frame f can be judged once row f + 1 is there.
    return {silent(i) ? 0 : 1, i >= 1 && silent(i - 1) ? 0 : 1, 8196};
}

SessionParams short_params() {
    SessionParams p = session_params();
    p.n_codebooks = 2;
    p.short_filler_start = 6;
    p.short_rules = short_rules();
    return p;
}

// Steps and rows of one attempt until the session stops it; the reading reaches
// the filler (position 6) at frame reach.
void run_short_attempt(LaciSession & s, int reach, const std::function<bool(int)> & silent) {
    const int P = s.prefix_count();
    // After a retry base() may have moved, so the frame number starts from it and not from 0. The
    // step for a row comes before its append, so the row at which the session stops is not added.
    for (int frame = s.base() - P; frame < 100; ++frame) {
        if (step(s, P + frame, frame >= reach ? 6 : 0, 20).stop) {
            return;
        }
        s.append(short_row(frame, silent), std::nullopt);
        // While the filler may still have to be cut away, no row may go out, so the drained range
        // must stay empty at the end of the prefix.
        ASSERT_EQ(range_of(s.drain(false)), std::to_string(P) + "-" + std::to_string(P));
    }
    // The fatal assertions of gtest return from the function they stand in, which must therefore
    // be void. They end this helper, not the test that called it.
    FAIL() << "the attempt never stopped";
}

}  // namespace

TEST(LaciSession, ShortTextIsCutAtTheFirstQualifyingSilence) {
    LaciSession s(short_params());
    run_short_attempt(s, 10, [](int f) { return f == 11; });
    EXPECT_FALSE(s.finish_attempt().retry);
    EXPECT_EQ(s.end(), std::optional<std::string>("short_text"));
    // The silence is frame 11 and the cut falls right after it, at frame 12, which is row 16 with
    // the 4 prefix rows.
    EXPECT_EQ(s.final_eos_row(), std::optional<int>(4 + 12));
    EXPECT_EQ(s.eos_frame(), std::optional<int>(12));
    EXPECT_EQ(range_of(s.drain(false)), "4-" + std::to_string(s.rows().size()));  // final: everything
}

TEST(LaciSession, ShortTextRunOnRetriesTwiceThenEndsForced) {
    LaciSession s(short_params());
    const auto voiced = [](int) { return false; };
    // Two retries are what the short-text rules allow with max_retries. Both restart at the end of
    // the prefix, since nothing has been sent.
    for (int attempt = 0; attempt < 2; ++attempt) {
        run_short_attempt(s, 2, voiced);
        const Continuation c = s.finish_attempt();
        ASSERT_TRUE(c.retry) << attempt;
        EXPECT_EQ(c.row, 4);
        EXPECT_EQ(c.seed, std::optional<int64_t>(1000 * (attempt + 1) + 7));
    }
    run_short_attempt(s, 2, voiced);
    EXPECT_FALSE(s.finish_attempt().retry);
    EXPECT_EQ(s.end(), std::optional<std::string>("short_text_forced"));
    // With the retries used up and no silence to cut at, the take is cut where the reading first
    // reached the filler: frame 2, row 6.
    EXPECT_EQ(s.final_eos_row(), std::optional<int>(4 + 2));
    ASSERT_EQ(s.failures().size(), 3u);
    EXPECT_EQ(text_of(s.failures()[0]),
              "short_run_on detect 22 onset 6 rollback 4 bin 0 frontier 0 seed 1007 bucket -");
    EXPECT_TRUE(s.failures()[2].ignored);
    EXPECT_EQ(s.record().attempts, 2);
}

namespace {

// A probe row as the batch returns it: two heads' attention over the text rows,
// both peaked at the reading position.
std::vector<float> probe_row(int len, int pos) {
    std::vector<float> row(len);
    double total = 0.0;
    for (int i = 0; i < len; ++i) {
        // A bell curve around the reading position, with its weight spread evenly to both sides.
        // Dividing by the total and doubling makes the row sum to 2, one for each head.
        row[i] = (float) std::exp(-0.5 * (i - pos) * (i - pos));
        total += row[i];
    }
    for (float & v : row) {
        v = (float) (2.0 * v / total);
    }
    return row;
}

}  // namespace

// Synthetic probe rows for a clean read and each failure kind, reduced to a reading
// position as the decode step does, drive one attempt of a session.
TEST(LaciSession, SyntheticAttentionShowsEachFailureKind) {
    constexpr int text_len = 24;  // three bins; at 2 frames per token 16 rows each, stall limit 48
    const struct {
        const char * name;
        std::function<int(int)> position;  // reading position at generated row i
        int eos_at;                        // row that carries the end of audio, -1 for none
        const char * failure;              // the failure retried, or null
        const char * end;                  // the end of a take without failure
    } cases[] = {
        {"clean read", [](int i) { return std::min(23, i / 2); }, 55, nullptr, "eos"},
        {"skip", [](int i) { return i < 16 ? i / 2 : 17 + (i - 16) / 8; }, -1, "skip", nullptr},
        {"hallucination", [](int) { return 3; }, -1, "hallucination", nullptr},
        {"truncation", [](int i) { return i / 2; }, 10, "truncation", nullptr},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.name);
        SessionParams p = session_params();
        p.frames_per_token = 2.0;
        LaciSession s(std::move(p));
        for (int i = 0; i < 200; ++i) {
            const std::vector<float> row = probe_row(text_len, c.position(i));
            const auto [peak, centre] = kavel3_probe_reduce(row.data(), text_len);
            ProbeControl control;
            control.text_len = text_len;
            // In a first attempt the generated row i is also the row counted from base(), so it
            // can be passed on as it is.
            s.on_step(control, i, peak, centre);
            if (control.stop) {
                break;
            }
            s.append(code_row(), i == c.eos_at ? std::optional<int>(i) : std::nullopt);
            if (i == c.eos_at) {
                break;
            }
        }
        const Continuation next = s.finish_attempt();
        if (c.failure) {
            ASSERT_TRUE(next.retry);
            ASSERT_EQ(s.failures().size(), 1u);
            EXPECT_EQ(s.failures()[0].kind, c.failure);
            EXPECT_TRUE(s.probe_mask());  // the retry runs windowed
        } else {
            EXPECT_FALSE(next.retry);
            EXPECT_TRUE(s.failures().empty());
            // The detector must have seen the whole text as well: without this check, a read that
            // ended early but raised nothing would pass as clean.
            EXPECT_TRUE(s.detector()->finished());
            EXPECT_EQ(s.end(), std::optional<std::string>(c.end));
            EXPECT_EQ(s.eos_frame(), std::optional<int>(c.eos_at));
        }
    }
}
