// A LACI session driven by a real decode: the batch context's probe gives the
// reading position, the session's windows go back into the probe heads, and
// retries re-prefill the slot from the session's rows.

#include "kavel3-batch.h"
#include "kavel3-laci.h"
#include "kavel3-sampler.h"

#include "backbone-fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

using namespace kavel3_laci;

namespace {

constexpr int K = 10;
constexpr int W = K + 1;

struct batch {
    kavel3_batch_ctx ctx;
    ~batch() {
        kavel3_batch_free(ctx);
    }
};

}  // namespace

TEST(LaciDecode, SessionFollowsTheProbeOfARealDecode) {
    fixture::backbone_options o;
    o.n_ctx = 512;
    o.matrix_type = GGML_TYPE_F32;
    const fixture::loaded_backbone backbone(o);
    const kavel3_model & model = backbone.model;
    const kavel3_hparams & hp = model.hparams;

    kavel3_prompt prompt;
    std::string err;
    ASSERT_TRUE(kavel3_build_prompt(model, "hello world, read me slowly", kavel3_prompt_options(), prompt, &err))
        << err;
    int start = 0, len = 0;
    ASSERT_TRUE(kavel3_locate_text_span(model, prompt.ids.data(), prompt.rows, start, len));
    ASSERT_GT(len, 8);                    // more than one bin
    const int P = prompt.prefill_frames;  // session rows then count like audio frames

    SessionParams params;
    params.heads = {{3, 0}, {3, 1}, {3, 2}, {3, 3}};  // every head of the attention layer
    for (const auto & [layer, head] : params.heads) {
        params.radii.push_back({layer, head, 2});
    }
    // At this pace one row reaches a bin and any row without progress is a stall,
    // so the random model's reading fails at once and the retries run windowed.
    params.frames_per_token = 1e-3;
    params.config.stall_min_frames = 0;
    params.config.retry_limit = 2;
    for (int r = prompt.rows - P; r < prompt.rows; ++r) {
        params.prefix_rows.emplace_back(prompt.ids.begin() + (size_t) r * W, prompt.ids.begin() + (size_t) (r + 1) * W);
    }
    params.seed = 11;
    params.max_frames = 40;
    params.n_codebooks = K;
    LaciSession session(params);

    batch b;
    kavel3_batch_features features;
    features.probe_max_text = len;
    ASSERT_TRUE(kavel3_batch_init(b.ctx, model, 1, prompt.rows + params.max_frames + 8, {}, features));
    kavel3_slot slot;
    slot.index = 0;
    slot.probe_heads = params.heads;
    slot.probe_start = start;
    slot.probe_len = len;
    std::vector<float> logits((size_t) K * hp.audio_vocab);

    // The prompt up to its last P rows, then the session's rows up to `upto`.
    auto prefill = [&](int upto) {
        std::vector<float> rows(prompt.ids.begin(), prompt.ids.begin() + (size_t) (prompt.rows - P) * W);
        for (int r = 0; r < upto; ++r) {
            rows.insert(rows.end(), session.rows()[r].begin(), session.rows()[r].end());
        }
        const int n = (int) rows.size() / W;
        ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, 0, rows.data(), n, prompt.conditioning, logits.data()));
        slot.active = true;
        slot.done = false;
        slot.n_cached = n;
        slot.n_frames = upto - P;
        slot.delay_offset = prompt.prefill_frames;
        slot.eos_frame = -1;
        slot.eos_countdown = -1;
        slot.probe_windows = session.probe_mask().value_or(std::vector<HeadWindow>{});
    };

    kavel3_sampling sampling;
    sampling.seed = (uint32_t) *params.seed;
    prefill(P);
    std::vector<RowRange> drained;
    int appended = 0, retries = 0, windowed_steps = 0;
    for (;;) {
        kavel3_sampler sampler(sampling, hp);
        bool eos_reported = false;
        for (;;) {
            std::vector<int> codes;
            kavel3_slot_sample(model, slot, sampler, logits.data(), codes, 1 << 30, nullptr);
            std::optional<int> eos;
            if (slot.eos_frame >= 0 && !eos_reported) {
                eos = slot.eos_frame - session.base();
                eos_reported = true;
            }
            session.append(slot.next_row, eos);
            appended += 1;
            drained.push_back(session.drain(false));
            if (slot.done || (int) session.rows().size() - P >= params.max_frames) {
                break;
            }
            ASSERT_TRUE(kavel3_batch_step(b.ctx, {&slot}));
            const float * step = kavel3_batch_slot_logits(b.ctx, 0);
            std::copy(step, step + logits.size(), logits.begin());
            if (!slot.probe_windows.empty()) {
                // Every probe head is windowed alike: the reading lies inside the window.
                const HeadWindow & w = slot.probe_windows[0];
                EXPECT_GE(slot.probe_peak, std::max(w.first, 0));
                EXPECT_LE(slot.probe_peak, std::min(w.last, len - 1));
                windowed_steps += 1;
            }
            ProbeControl control;
            control.text_len = len;
            session.on_step(control, (int) session.rows().size() - 1 - session.base(), slot.probe_peak,
                            slot.probe_center);
            slot.probe_windows = control.windows.value_or(std::vector<HeadWindow>{});
            if (control.stop) {
                break;
            }
        }
        const Continuation next = session.finish_attempt();
        if (!next.retry) {
            break;
        }
        retries += 1;
        ASSERT_LE(retries, params.config.retry_limit);
        ASSERT_TRUE(next.seed);
        sampling.seed = (uint32_t) *next.seed;
        prefill(next.row);
    }
    drained.push_back(session.drain(true));

    EXPECT_EQ(retries, params.config.retry_limit);
    EXPECT_GT(windowed_steps, 0);
    // Rows go out once each, in order, from P to the end of the take.
    int at = P;
    for (const RowRange & r : drained) {
        EXPECT_EQ(r.begin, at);
        EXPECT_GE(r.end, r.begin);
        at = r.end;
    }
    EXPECT_EQ(at, (int) session.rows().size());

    const nlohmann::json record = nlohmann::json::parse(session.record().to_json());
    EXPECT_EQ(record["attempts"], retries);
    EXPECT_EQ(record["capped"], true);
    EXPECT_EQ(record["generated_total"], appended);
    EXPECT_EQ(record["text_len"], len);
    EXPECT_EQ(record["heads"].size(), params.heads.size());
    int retried = 0;
    for (const auto & f : record["failures"]) {
        retried += f["ignored"] == false ? 1 : 0;
    }
    EXPECT_EQ(retried, retries);
    const std::string end = record["end"];
    if (end == "eos") {
        EXPECT_EQ(session.eos_frame(), std::optional<int>(slot.eos_frame - P));
    } else {
        EXPECT_TRUE(end == "max_tokens" || end == "text_done") << end;
    }
}
