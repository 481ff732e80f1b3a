/*
 * Checks the soft limiter, the shared record of generation defaults and the JSON text behind the
 * defaults' documentation. The limiter is compared with fixed values and with its curve in double
 * precision. The record is checked for its values and for being one object across threads, and the
 * text for its line ends and key order.
 */
#include "kavel3-generation.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Comes first so that, run alone, the limiter builds the record itself.
TEST(SoftLimiter, BendsLoudSamplesTowardsFullScale) {
    // The first sample is the knee, 10^(-1/20), which must come back unchanged. For 1.0 the curve
    // gives 0.89125 + 0.10875 * tanh(1) = 0.97407. At 2.0 tanh is so close to 1 that the float
    // result is exactly 1, and infinities land there too.
    std::vector<float> x = {0.8912509f, 0.95f, 1.0f, 2.0f, -2.0f, 1e30f, INFINITY, -INFINITY, -0.95f};
    kavel3_soft_limit(x.data(), x.size());
    EXPECT_EQ(x[0], 0.8912509f);
    EXPECT_NEAR(x[1], 0.94488f, 1e-5);
    EXPECT_NEAR(x[2], 0.97407f, 1e-5);
    EXPECT_EQ(x[3], 1.0f);
    EXPECT_EQ(x[4], -1.0f);
    EXPECT_EQ(x[5], 1.0f);
    EXPECT_EQ(x[6], 1.0f);
    EXPECT_EQ(x[7], -1.0f);
    EXPECT_NEAR(x[8], -0.94488f, 1e-5);
}

TEST(SoftLimiter, MatchesTheCurveAndStaysMonotonic) {
    // The curve in double precision: knee + width * tanh((|x| - knee) / width).
    const double knee = std::pow(10.0, -1.0 / 20.0);
    // The room between knee and full scale. Since tanh stays at or below 1, the output cannot pass
    // knee + width = 1.
    const double width = 1.0 - knee;
    std::vector<float> x;
    for (int i = 0; i <= 3000; ++i) {
        x.push_back(0.001f * (float)i);
    }
    std::vector<float> y = x;
    kavel3_soft_limit(y.data(), y.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const double a = x[i];
        const double expected = a > knee ? knee + width * std::tanh((a - knee) / width) : a;
        ASSERT_NEAR(y[i], expected, 1e-6) << "x = " << x[i];
        ASSERT_LE(y[i], 1.0f);
        // The inputs rise in steps of 0.001, so an output below its predecessor would mean a dip
        // in the curve, most likely to show at the knee.
        if (i > 0) {
            ASSERT_GE(y[i], y[i - 1]) << "x = " << x[i];
        }
    }
}

TEST(SoftLimiter, PassesQuietSamplesAndNanUnchanged) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> quiet(-0.8912509f, 0.8912509f);
    std::vector<float> x(10000);
    for (float & v : x) {
        v = quiet(rng);
    }
    x[0] = 0.8912509f;
    x[1] = -0.8912509f;
    x[2] = NAN;
    x[3] = -0.0f;
    std::vector<float> y = x;
    kavel3_soft_limit(y.data(), y.size());
    // Compares bytes, because NaN is unequal to itself and -0.0 equals 0.0; a float comparison
    // would fail on the first and miss a lost sign on the second.
    EXPECT_EQ(std::memcmp(x.data(), y.data(), 4 * x.size()), 0);

    // An empty buffer may come with a null pointer.
    kavel3_soft_limit(nullptr, 0);
}

TEST(GenerationDefaults, ReadTheDocumentedValues) {
    const kavel3_generation_defaults & g = kavel3_generation();
    EXPECT_EQ(g.sample_rate, 44100);
    EXPECT_EQ(g.temperature, 0.75f);
    EXPECT_EQ(g.topk, 80);
    EXPECT_EQ(g.top_p, 0.69f);
    EXPECT_EQ(g.min_p, 0.0f);
    EXPECT_EQ(g.repetition_penalty, 2.4f);
    EXPECT_EQ(g.repetition_window, 96);
    EXPECT_EQ(g.repetition_codebooks, 6);
    EXPECT_EQ(g.silence_prefill_default, 3);
    EXPECT_EQ(g.silence_prefill_max, 30);
    EXPECT_EQ(g.decode_context_frames, 30);
    EXPECT_EQ(g.reference_max_frames, 900);
    EXPECT_EQ(g.max_frames, 2000);
    EXPECT_EQ(g.reference_max_seconds, 60.0);
    EXPECT_EQ(g.upload_max_seconds, 600.0);
    EXPECT_EQ(g.edit_max_seconds, 150.0);
    EXPECT_EQ(g.stream_codebooks_default, 1);
    EXPECT_TRUE(g.stream_first_only);
    EXPECT_EQ(g.output_limit_dbfs, -1.0);
}

TEST(GenerationDefaults, OneRecordForEveryCallerAndThread) {
    std::vector<const kavel3_generation_defaults *> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes its own element, so no lock is needed, and the joins come before the
        // first read.
        threads.emplace_back([&seen, i] { seen[i] = &kavel3_generation(); });
    }
    for (std::thread & t : threads) {
        t.join();
    }
    for (const kavel3_generation_defaults * p : seen) {
        EXPECT_EQ(p, &kavel3_generation());
    }
}

TEST(GenerationDefaults, DocumentKeepsItsKeyOrderAndLineEnds) {
    const std::string_view text = kavel3_generation_json();
    ASSERT_FALSE(text.empty());
    size_t lines = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lines;
            // The i > 0 test keeps a line feed at byte 0 from reading before the text.
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at byte " << i;
        }
    }
    EXPECT_GT(lines, 10u);

    // ordered_json keeps the keys as written; the plain json type would sort them and hide a
    // changed order.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.begin(), text.end());
    std::vector<std::string> keys;
    for (const auto & item : doc.items()) {
        keys.push_back(item.key());
    }
    const std::vector<std::string> expected = {
        "description",          "sample_rate", "sampling",          "silence_prefill_frames", "decode_context_frames",
        "reference_max_frames", "max_frames",  "audio_max_seconds", "stream_codebooks",       "output_limit_dbfs"};
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(doc.at("description").is_string());
}

}  // namespace
