// Per-frame steering deltas: the release ramp and the span trapezoids.

#include "kavel3-steer.h"

#include <gtest/gtest.h>

namespace {

TEST(SteeringDelta, ReleaseWeightRampsToTheHold) {
    kavel3_steering s;
    s.onset_frames = 30;
    s.ramp_frames = 15;
    s.hold = 0.4;
    const struct {
        int frame;
        double weight;
    } cases[] = {{0, 1.0}, {30, 1.0}, {31, 0.96}, {44, 0.44}, {45, 0.4}, {1000, 0.4}};
    for (const auto & c : cases) {
        EXPECT_NEAR(s.release_weight(c.frame), c.weight, 1e-12) << c.frame;
    }
    // The release part of the delta follows the weight on top of the base.
    s.sources = {2};
    s.hidden_size = 2;
    s.base = {1.0f, 0.0f};
    s.release = {0.0f, 10.0f};
    std::vector<float> out;
    ASSERT_TRUE(s.delta_at(31, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_NEAR(out[1], 9.6f, 1e-5f);
}

TEST(SteeringDelta, SpansFadeInAndOutOverThreeFrames) {
    kavel3_steering s;
    s.sources = {0, 3};
    s.hidden_size = 1;
    kavel3_steering_span span;
    span.start_frame = 10;
    span.end_frame = 12;
    span.delta = {3.0f, -6.0f};
    s.spans = {span};
    const struct {
        int frame;
        float weight;
    } cases[] = {{8, 1.0f / 3}, {9, 2.0f / 3}, {10, 1.0f}, {12, 1.0f}, {13, 2.0f / 3}, {14, 1.0f / 3}};
    std::vector<float> out;
    for (const auto & c : cases) {
        ASSERT_TRUE(s.delta_at(c.frame, out)) << c.frame;
        ASSERT_EQ(out.size(), 2u);
        EXPECT_NEAR(out[0], 3.0f * c.weight, 1e-6f) << c.frame;
        EXPECT_NEAR(out[1], -6.0f * c.weight, 1e-6f) << c.frame;
    }
    // Outside the ramps nothing applies and the delta is empty.
    for (int frame : {0, 7, 15, 40}) {
        out = {1.0f};
        EXPECT_FALSE(s.delta_at(frame, out)) << frame;
        EXPECT_TRUE(out.empty());
    }
    // No base, release or spans: nothing ever applies.
    kavel3_steering none;
    EXPECT_FALSE(none.delta_at(0, out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
