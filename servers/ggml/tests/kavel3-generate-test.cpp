/*
 * Runs whole generations on one small fixture model and compares them with each other, with direct
 * calls of the model's other functions, or with exact refusal messages. Most runs go through
 * run(), which wraps the generate call in a stderr capture, so a test sees the codes and the
 * printed text together. The model is built on first use and then shared by the tests. Sampling is
 * greedy, which lets two runs be compared code for code without a seed.
 */
#include "kavel3-generate.h"

#include "kavel3-batch.h"
#include "kavel3-run.h"

#include "backbone-fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Audio codes per frame. A token row has K + 1 cells: the codes sit in cells 0 to 9 and the text
// cell is cell 10.
constexpr int K = 10;

// The first call builds the model and later calls return the same one, which lives until the
// program ends. It is handed out as const because the tests share it.
const kavel3_model & loaded() {
    static std::unique_ptr<fixture::loaded_backbone> b;
    if (!b) {
        fixture::backbone_options o;
        // The context length bounds prompt rows plus generated frames; the refusal test derives
        // its limits from this value through hparams.n_ctx.
        o.n_ctx = 256;
        o.matrix_type = GGML_TYPE_F32;
        b = std::make_unique<fixture::loaded_backbone>(o);
    }
    return b->model;
}

// A prompt with a speaker embedding, so that it has a guidance twin.
kavel3_prompt speaker_prompt(const std::string & text = "hello world hello") {
    // Static, because the prompt options take a bare pointer into this vector. The storage stays
    // valid for as long as a prompt could refer to it.
    static const std::vector<float> embedding = [] {
        std::vector<float> e(192);
        for (size_t i = 0; i < e.size(); ++i) {
            e[i] = std::cos(0.3f * (float) i);
        }
        return e;
    }();
    kavel3_prompt_options options;
    options.speaker_embedding = embedding.data();
    options.condition_buckets = {1, 2, 0};
    kavel3_prompt prompt;
    std::string err;
    // EXPECT and not ASSERT: the ASSERT macros need a function that returns void. If the build
    // fails, the test is marked failed but the prompt is still returned to the caller.
    EXPECT_TRUE(kavel3_build_prompt(loaded(), text, options, prompt, &err)) << err;
    return prompt;
}

// Sets the greedy flag alone; the other sampling fields keep their defaults.
kavel3_sampling greedy() {
    kavel3_sampling s;
    s.greedy = true;
    return s;
}

// end_frame starts at -2 so that it differs from the -1 that a refused generation writes.
struct run_result {
    int frames = 0;
    int end_frame = -2;
    std::vector<int> codes;
    std::string printed;
};

// Makes one generation without a frame callback and returns its results with everything it wrote
// to stderr. The defaults give a plain greedy run, so a test names only what it changes.
run_result run(const kavel3_prompt & prompt, int max_frames, float cfg, bool use_kv,
               const kavel3_sampling & sampling = greedy(), const kavel3_steering * steering = nullptr,
               const kavel3_generate_features * features = nullptr, std::vector<int> * rows_out = nullptr) {
    run_result r;
    // GoogleTest allows one stderr capture at a time, so run() must not be called while a test
    // holds a capture of its own.
    testing::internal::CaptureStderr();
    r.frames = kavel3_generate(loaded(), prompt, max_frames, sampling, cfg, r.codes, r.end_frame, use_kv, rows_out, {},
                               steering, features);
    r.printed = testing::internal::GetCapturedStderr();
    return r;
}

}  // namespace

// The recompute run is the reference for the run with caches. Both scales are needed because a
// scale of 2 also brings in the guidance twin, which has to stay in step with the prompt on either
// path.
TEST(Generate, CachedAndRecomputePathsGiveTheSameCodes) {
    const kavel3_prompt prompt = speaker_prompt();
    for (float cfg : {1.0f, 2.0f}) {
        const run_result kv = run(prompt, 14, cfg, true);
        const run_result full = run(prompt, 14, cfg, false);
        // More than one frame means that at least one decode step ran; with a single frame nothing
        // is printed and the text checks below would have nothing to match.
        ASSERT_GT(kv.frames, 1) << kv.printed;
        EXPECT_EQ(kv.frames, full.frames) << "cfg " << cfg;
        EXPECT_EQ(kv.codes, full.codes) << "cfg " << cfg;
        EXPECT_EQ(kv.end_frame, full.end_frame) << "cfg " << cfg;
        EXPECT_EQ(kv.codes.size(), (size_t) kv.frames * K);
        // The first frame comes out of the prefill, so the step count is one below the frame
        // count. Five frames at scale 2 would print "generate(kv+cfg): 4 decode steps in " and
        // then the timing.
        const std::string expected = std::string("generate(kv") + (cfg == 1.0f ? "" : "+cfg") + "): " +
                                     std::to_string(kv.frames - 1) + " decode steps in ";
        // rfind with position 0 can match at the start of the text alone, which makes this a
        // prefix test.
        EXPECT_EQ(kv.printed.rfind(expected, 0), 0u) << kv.printed;
        EXPECT_NE(kv.printed.find(" frames/s, RTF="), std::string::npos) << kv.printed;
        EXPECT_EQ(full.printed, "");
    }
}

// At scale 0 the mix reduces to the unconditional logits, so guiding the prompt must give the
// codes of its twin run as an ordinary prompt at scale 1.
TEST(Generate, ScaleZeroSamplesTheTwinAlone) {
    const kavel3_prompt prompt = speaker_prompt();
    kavel3_prompt twin;
    ASSERT_TRUE(kavel3_build_cfg_twin(loaded(), prompt, twin));
    const run_result guided = run(prompt, 10, 0.0f, true);
    const run_result alone = run(twin, 10, 1.0f, true);
    ASSERT_GT(guided.frames, 0) << guided.printed;
    EXPECT_EQ(guided.codes, alone.codes);
}

// The expected values follow uncond + scale * (cond - uncond). At scale 2 the second entry is 1 +
// 2 * (-2 - 1) = -5, and the third stays 0.5 because both inputs agree. These numbers are exact in
// binary, so the vectors are compared without a tolerance.
TEST(Generate, CfgMixFollowsTheScale) {
    const float cond[] = {1.0f, -2.0f, 0.5f};
    const float uncond[] = {0.5f, 1.0f, 0.5f};
    struct Case {
        float scale;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {0.0f, {0.5f, 1.0f, 0.5f}}, {1.0f, {1.0f, -2.0f, 0.5f}}, {2.0f, {1.5f, -5.0f, 0.5f}},
    };
    for (const Case & c : cases) {
        std::vector<float> out(3, 99.0f);
        kavel3_cfg_mix(cond, uncond, c.scale, 3, out.data());
        EXPECT_EQ(out, c.expected) << c.scale;
    }
    // With a count of zero the output must not be written, even though the pointer is valid.
    float untouched = 7.0f;
    kavel3_cfg_mix(cond, uncond, 2.0f, 0, &untouched);
    EXPECT_EQ(untouched, 7.0f);
}

// A single frame needs the prefill alone, so no step runs and no timing line is printed. The
// second half checks the layout of rows_out: the prompt's rows first, then one row per generated
// frame.
TEST(Generate, OneFrameRunsNoStepAndRowsOutHoldTheFrames) {
    const kavel3_prompt prompt = speaker_prompt();
    std::vector<int> rows_out;
    const run_result one = run(prompt, 1, 1.0f, true, greedy(), nullptr, nullptr, &rows_out);
    EXPECT_EQ(one.frames, 1);
    EXPECT_EQ(one.printed, "");
    EXPECT_EQ(rows_out.size(), (size_t) (prompt.rows + 1) * (K + 1));

    // The same vector goes in again while it still holds the first run's rows. The size check
    // below therefore also shows that a run replaces the contents and does not append to them.
    const run_result several = run(prompt, 6, 1.0f, true, greedy(), nullptr, nullptr, &rows_out);
    ASSERT_GT(several.frames, 0);
    ASSERT_EQ(rows_out.size(), (size_t) (prompt.rows + several.frames) * (K + 1));
    EXPECT_TRUE(std::equal(prompt.ids.begin(), prompt.ids.end(), rows_out.begin()));
    for (int f = 0; f < several.frames; ++f) {
        const int * row = rows_out.data() + (size_t) (prompt.rows + f) * (K + 1);
        EXPECT_TRUE(std::equal(row, row + K, several.codes.begin() + (size_t) f * K)) << f;
        // A generated row carries text_vocab in its text cell, where a prompt row can hold a text
        // token.
        EXPECT_EQ(row[K], (int) loaded().hparams.text_vocab);
    }
}

// Each case differs from an accepted call in one respect and must return -1 with its exact
// message. The table covers both the argument checks and the features that need the cached path.
TEST(Generate, RefusalsLeaveTheCodesAsTheyWere) {
    const kavel3_prompt prompt = speaker_prompt();
    const int n_ctx = (int) loaded().hparams.n_ctx;
    kavel3_prompt bad_cell = prompt;
    // Cell K of the first row, which the message reports as position 0 column 10.
    bad_cell.ids[K] = -1;
    kavel3_prompt bad_prefill = prompt;
    bad_prefill.prefill_frames = prompt.rows + 1;
    kavel3_sampling hot = greedy();
    // Greedy stays on here, so the temperature is checked even when the choice of codes is greedy.
    hot.temperature = INFINITY;
    kavel3_prompt no_speaker;
    {
        kavel3_prompt_options options;
        std::string err;
        ASSERT_TRUE(kavel3_build_prompt(loaded(), "hello", options, no_speaker, &err)) << err;
    }
    kavel3_steering steering;
    // The steering record is filled in consistently, with one source and one base vector of the
    // model's width, so that the recompute path is what gets refused.
    steering.sources = {0};
    steering.hidden_size = (int) loaded().hparams.n_embd;
    steering.base.assign(steering.hidden_size, 0.1f);
    std::vector<float> captured;
    kavel3_generate_features step_logits;
    step_logits.step_logits = &captured;
    kavel3_generate_features probe;
    probe.probe_heads = {{3, 0}};
    probe.probe_start = 0;
    probe.probe_len = 3;

    struct Case {
        const char * name;
        const kavel3_prompt * prompt;
        int max_frames;
        float cfg;
        bool use_kv;
        kavel3_sampling sampling;
        const kavel3_steering * steering;
        const kavel3_generate_features * features;
        const char * message;
    };
    const char * context = "kavel3: prompt and generation exceed model context\n";
    const Case cases[] = {
        {"NaN guidance", &prompt, 4, NAN, true, greedy(), nullptr, nullptr,
         "kavel3: speaker CFG scale must be finite and nonnegative\n"},
        {"negative guidance", &prompt, 4, -1.0f, true, greedy(), nullptr, nullptr,
         "kavel3: speaker CFG scale must be finite and nonnegative\n"},
        {"infinite temperature", &prompt, 4, 1.0f, true, hot, nullptr, nullptr,
         "kavel3: sampling temperature must be finite\n"},
        {"no frames", &prompt, 0, 1.0f, true, greedy(), nullptr, nullptr, context},
        {"one frame past the context", &prompt, n_ctx - prompt.rows + 1, 1.0f, true, greedy(), nullptr, nullptr,
         context},
        {"bad cell", &bad_cell, 4, 1.0f, true, greedy(), nullptr, nullptr,
         "kavel3: invalid token at position 0 column 10\nkavel3: prompt and generation exceed model context\n"},
        {"prefill frames past the rows", &bad_prefill, 4, 1.0f, true, greedy(), nullptr, nullptr, context},
        {"guidance without a speaker", &no_speaker, 4, 2.0f, true, greedy(), nullptr, nullptr,
         "kavel3: speaker CFG needs a speaker prompt (speaker embedding or reference)\n"},
        {"steering on the recompute path", &prompt, 4, 1.0f, false, greedy(), &steering, nullptr,
         "kavel3: hidden-space steering needs the KV decode path (drop --recompute)\n"},
        {"step logits on the recompute path", &prompt, 4, 1.0f, false, greedy(), nullptr, &step_logits,
         "kavel3: the alignment probe and step logits need the KV decode path (drop --recompute)\n"},
        {"probe on the recompute path", &prompt, 4, 1.0f, false, greedy(), nullptr, &probe,
         "kavel3: the alignment probe and step logits need the KV decode path (drop --recompute)\n"},
    };
    for (const Case & c : cases) {
        // Recognisable values go in so that the checks can tell the two outputs apart: codes must
        // keep 1, 2, 3, while end_frame must change from 5 to -1.
        std::vector<int> codes = {1, 2, 3};
        int end_frame = 5;
        testing::internal::CaptureStderr();
        const int frames = kavel3_generate(loaded(), *c.prompt, c.max_frames, c.sampling, c.cfg, codes, end_frame,
                                           c.use_kv, nullptr, {}, c.steering, c.features);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.name;
        EXPECT_EQ(frames, -1) << c.name;
        EXPECT_EQ(end_frame, -1) << c.name;
        EXPECT_EQ(codes, (std::vector<int>{1, 2, 3})) << c.name;
    }

    // The longest generation the context allows is accepted; the callback ends it at once.
    std::vector<int> codes;
    int end_frame = 0;
    testing::internal::CaptureStderr();
    const int frames = kavel3_generate(loaded(), prompt, n_ctx - prompt.rows, greedy(), 2.0f, codes, end_frame, true,
                                       nullptr, [](int, const int *, int) { return false; }, nullptr, nullptr);
    testing::internal::GetCapturedStderr();
    // The frame on which the callback returns false is still counted, hence 1 and not 0.
    EXPECT_EQ(frames, 1);
}

TEST(Generate, StepLogitsAndSteeringOnTheCachedPath) {
    const kavel3_prompt prompt = speaker_prompt();
    std::vector<float> captured;
    kavel3_generate_features features;
    features.step_logits = &captured;
    const run_result plain = run(prompt, 5, 1.0f, true, greedy(), nullptr, &features);
    ASSERT_GT(plain.frames, 1);
    // One block of logits per frame: K codebooks times the audio vocabulary. The prefill's frame
    // has a block too, so there are as many blocks as frames, not as steps.
    const size_t per_step = (size_t) K * loaded().hparams.audio_vocab;
    ASSERT_EQ(captured.size(), (size_t) plain.frames * per_step);

    // The first block is the prompt's last row through the full graph.
    const std::vector<float> rows(prompt.ids.begin(), prompt.ids.end());
    std::vector<float> all;
    ASSERT_TRUE(kavel3_logits(loaded(), rows.data(), prompt.rows, prompt.conditioning, all));
    for (size_t i = 0; i < per_step; ++i) {
        // kavel3_logits returns every prompt row, so the matching block starts at (rows - 1) *
        // per_step. The tolerance allows for rounding between two different graphs.
        ASSERT_NEAR(captured[i], all[(size_t) (prompt.rows - 1) * per_step + i], 2e-4) << i;
    }

    // A zero delta at a bank point changes nothing; a large one changes the steps,
    // never the prefill.
    kavel3_steering steering;
    steering.sources = {0, 4};
    steering.hidden_size = (int) loaded().hparams.n_embd;
    // The base holds one vector of hidden_size values per source, so two sources need twice the
    // width.
    steering.base.assign(2 * steering.hidden_size, 0.0f);
    std::vector<float> zero_steered;
    // The feature record is reused with its pointer moved to a fresh vector; otherwise the next
    // run would overwrite the captured reference.
    features.step_logits = &zero_steered;
    run(prompt, 5, 1.0f, true, greedy(), &steering, &features);
    ASSERT_EQ(zero_steered.size(), captured.size());
    for (size_t i = 0; i < captured.size(); ++i) {
        ASSERT_NEAR(zero_steered[i], captured[i], 1e-5) << i;
    }
    steering.base.assign(2 * steering.hidden_size, 3.0f);
    std::vector<float> steered;
    features.step_logits = &steered;
    run(prompt, 5, 1.0f, true, greedy(), &steering, &features);
    ASSERT_GE(steered.size(), 2 * per_step);
    // Exact equality, because the first block comes from the prefill, which steering must not
    // touch.
    EXPECT_TRUE(std::equal(steered.begin(), steered.begin() + per_step, captured.begin()));
    float change = 0.0f;
    // Looks at the second block alone. The first blocks are equal, so both runs feed the same
    // first frame into this step and a difference here comes from the steering. Later blocks could
    // also differ through diverging codes.
    for (size_t i = per_step; i < 2 * per_step; ++i) {
        change = std::max(change, std::fabs(steered[i] - captured[i]));
    }
    EXPECT_GT(change, 1e-2f);
}

TEST(Generate, ProbeTraceFollowsEveryStep) {
    const kavel3_prompt prompt = speaker_prompt();
    std::vector<int> cells(prompt.ids.begin(), prompt.ids.end());
    kavel3_generate_features features;
    // Finds the text rows in the prompt and writes their start and length straight into the
    // feature record.
    ASSERT_TRUE(kavel3_locate_text_span(loaded(), cells.data(), prompt.rows, features.probe_start, features.probe_len));
    features.probe_heads = {{3, 0}, {3, 1}};
    std::vector<std::pair<int32_t, float>> trace;
    features.probe_trace = &trace;
    const run_result r = run(prompt, 6, 2.0f, true, greedy(), nullptr, &features);
    ASSERT_GT(r.frames, 1) << r.printed;
    // The trace gets one entry per decode step; the prefill's frame adds none, hence one less than
    // the frame count.
    ASSERT_EQ(trace.size(), (size_t) r.frames - 1);
    // Both values are relative to the text span: the peak is an index into it, and the center is a
    // position that may fall between two indices but not outside the first and last.
    for (const auto & [peak, center] : trace) {
        EXPECT_GE(peak, 0);
        EXPECT_LT(peak, features.probe_len);
        EXPECT_GE(center, 0.0f);
        EXPECT_LE(center, (float) (features.probe_len - 1));
    }
    // The probe only reads: the codes are those of a run without it.
    EXPECT_EQ(r.codes, run(prompt, 6, 2.0f, true).codes);
}
