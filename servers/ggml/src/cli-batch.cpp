/*
 * Runs two command-line checks of batched generation. The first generates each text alone, then
 * all texts together in one batch, and compares the codes frame by frame; the second times decode
 * steps on identical prompts. Both prefill every slot and then repeat the same round: sample from
 * a slot's logits, step the batch, copy the new logits out. The prefill supplies the logits for
 * the first sample, so it has to come before the loop. Once the batch context is set up, each way
 * out frees it.
 */
#include "cli-batch.h"

#include "kavel3-batch.h"
#include "kavel3-generate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// One text with both of its results: codes and eos_frame come from the batch, the ref_ fields from
// the run on its own.
struct batch_request {
    std::string text;
    kavel3_prompt prompt;
    std::vector<float> ids;
    kavel3_slot slot;
    std::vector<float> logits;
    std::vector<int> codes;
    int eos_frame = -1;
    std::vector<int> ref_codes;
    int ref_frames = 0;
    int ref_eos = -1;
};

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty string gives one empty text,
// so the result has at least one entry.
std::vector<std::string> split_texts(const std::string & texts) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        const size_t bar = texts.find('|', pos);
        out.push_back(texts.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos));
        if (bar == std::string::npos) {
            return out;
        }
        pos = bar + 1;
    }
}

size_t logits_size(const kavel3_model & model) {
    return size_t(model.hparams.n_codebooks) * model.hparams.audio_vocab;
}

// The size of out decides how many values are copied, so it must be set to logits_size beforehand.
void copy_logits(const kavel3_batch_ctx & ctx, const kavel3_slot & slot, std::vector<float> & out) {
    const float * logits = kavel3_batch_slot_logits(ctx, slot.index);
    std::copy(logits, logits + out.size(), out.begin());
}

}  // namespace

int cli_run_batch_test(const kavel3_model & model, const std::string & texts, int slots, int max_frames,
                       const kavel3_sampling & sampling, bool gpu_requested, const kavel3_prompt_options & options) {
    // Falling back to the CPU here would let a run pass that was meant to test the GPU.
    if (gpu_requested && !model.on_gpu) {
        std::fputs("batch-test: --gpu requested but no GPU backend loaded\n", stderr);
        return 1;
    }
    const int nq = int(model.hparams.n_codebooks);
    std::vector<batch_request> reqs;
    int longest = 0;
    for (const std::string & text : split_texts(texts)) {
        batch_request r;
        r.text = text;
        // The sum is taken in 64 bits so that a large max_frames cannot overflow int. A prompt and
        // generation that fill the context exactly are accepted.
        if (!kavel3_build_prompt(model, text, options, r.prompt, nullptr) ||
            int64_t(r.prompt.rows) + max_frames > int64_t(model.hparams.n_ctx)) {
            std::fputs("batch-test: prompt and generation exceed model context\n", stderr);
            return 1;
        }
        r.ids.assign(r.prompt.ids.begin(), r.prompt.ids.end());
        longest = std::max(longest, int(r.prompt.rows));
        reqs.push_back(std::move(r));
    }
    const int n = int(reqs.size());
    for (batch_request & r : reqs) {
        r.ref_frames = kavel3_generate(model, r.prompt, max_frames, sampling, 1.0f, r.ref_codes, r.ref_eos, true,
                                       nullptr, {}, nullptr, nullptr);
        if (r.ref_frames < 0) {
            return 1;
        }
    }
    // Every request gets a slot of its own and none has to wait: 3 texts with slots=2 use 3 slots,
    // while slots=8 leaves 5 unused. The context length below is sized for the longest prompt plus
    // max_frames.
    const int capacity = std::max(slots, n);
    kavel3_batch_ctx ctx;
    if (!kavel3_batch_init(ctx, model, capacity, max_frames + longest, {}, {})) {
        std::fputs("batch-test: batch init failed\n", stderr);
        return 1;
    }
    std::vector<kavel3_sampler> samplers;
    samplers.reserve(n);
    for (int j = 0; j < n; ++j) {
        batch_request & r = reqs[j];
        samplers.emplace_back(sampling, model.hparams);
        // The slot index equals the request's position in reqs; the copy after each step uses it
        // to find the request again.
        r.slot.index = j;
        r.slot.active = true;  // an inactive slot would never be sampled or stepped
        r.slot.n_cached = r.prompt.rows;
        r.slot.delay_offset = r.prompt.prefill_frames;
        r.slot.accent = r.prompt.conditioning.accent;
        r.slot.accent_strength = r.prompt.conditioning.accent_strength;
        // Sized before the prefill, which writes through the bare pointer.
        r.logits.assign(logits_size(model), 0.0f);
        if (!kavel3_batch_slot_prefill(ctx, j, r.ids.data(), r.prompt.rows, r.prompt.conditioning,
                                       r.logits.data())) {
            std::fprintf(stderr, "batch-test: prefill slot %d failed\n", j);
            kavel3_batch_free(ctx);
            return 1;
        }
    }
    while (true) {
        bool sampled = false;
        for (int j = 0; j < n; ++j) {
            batch_request & r = reqs[j];
            if (r.slot.active && !r.slot.done) {
                kavel3_slot_sample(model, r.slot, samplers[j], r.logits.data(), r.codes, max_frames, {});
                r.eos_frame = r.slot.eos_frame;
                sampled = true;
            }
        }
        // The list is built anew each round, after sampling, so a slot that has just finished is
        // not stepped again. The pointers stay valid because reqs no longer grows. The loop ends
        // when no slot is left to step.
        std::vector<kavel3_slot *> stepping;
        for (batch_request & r : reqs) {
            if (r.slot.active && !r.slot.done) {
                stepping.push_back(&r.slot);
            }
        }
        if (!sampled || stepping.empty()) {
            break;
        }
        if (!kavel3_batch_step(ctx, stepping)) {
            std::fputs("batch-test: decode step failed\n", stderr);
            kavel3_batch_free(ctx);
            return 1;
        }
        for (kavel3_slot * s : stepping) {
            copy_logits(ctx, *s, reqs[s->index].logits);
        }
    }

    std::printf("\n=== batch-test: %d requests in %d slots, %s, max=%d ===\n", n, capacity,
                sampling.greedy ? "greedy" : "sampling", max_frames);
    int failures = 0;
    for (int j = 0; j < n; ++j) {
        const batch_request & r = reqs[j];
        // codes holds nq values per frame in sequence: with nq = 9, 450 values are 50 frames, and
        // frame f covers f * 9 up to (f + 1) * 9.
        const int frames = int(r.codes.size()) / nq;
        const int compared = std::min(frames, r.ref_frames);
        int agree = 0;
        int first_div = -1;
        for (int f = 0; f < compared; ++f) {
            if (std::equal(r.codes.begin() + size_t(f) * nq, r.codes.begin() + size_t(f + 1) * nq,
                           r.ref_codes.begin() + size_t(f) * nq)) {
                ++agree;
            } else if (first_div < 0) {
                first_div = f;
            }
        }
        // Agreement on the common frames is not enough: 50 batch frames against 48 reference
        // frames can print agree=48/48 and first_div=-1 and still not be exact, because the
        // lengths differ.
        const bool exact = agree == compared && frames == r.ref_frames && r.eos_frame == r.ref_eos;
        // Without greedy sampling a difference from the reference is printed but not counted.
        if (sampling.greedy && !exact) {
            ++failures;
        }
        std::printf("  req %d \"%.28s\": batch=%d(eos=%d) ref=%d(eos=%d)  agree=%d/%d first_div=%d %s\n", j,
                    r.text.c_str(), frames, r.eos_frame, r.ref_frames, r.ref_eos, agree, compared, first_div,
                    exact ? "EXACT" : "");
    }
    // Requests with equal text must give equal codes whatever slot they ran in. For "a|b|a" only
    // slots 0 and 2 are compared. A mismatch counts in both modes, and without greedy sampling it
    // is the only thing that can fail the test.
    for (int k = 0; k < n; ++k) {
        for (int l = k + 1; l < n; ++l) {
            if (reqs[k].text != reqs[l].text) {
                continue;
            }
            const bool match = reqs[k].codes == reqs[l].codes;
            failures += match ? 0 : 1;
            std::printf("  F.2 slots %d,%d identical prompt -> %s\n", k, l, match ? "MATCH" : "MISMATCH");
        }
    }
    kavel3_batch_free(ctx);
    if (sampling.greedy) {
        std::printf(
            "batch-test greedy sequence parity: %s (all %d requests; logits/state not qualified by this check)\n",
            failures == 0 ? "PASS" : "FAIL", n);
    } else {
        std::printf("batch-test sampling diagnostic: %s (no batch-vs-isolated parity claim)\n",
                    failures == 0 ? "COMPLETE" : "FAIL");
    }
    return failures == 0 ? 0 : 1;
}

int cli_run_decode_bench(const kavel3_model & model, const std::string & text, int slots, int steps,
                         const kavel3_prompt_options & options) {
    kavel3_prompt prompt;
    // The eight warmup steps count too: the test passes only if rows + steps + 8 fits the context,
    // the same length the batch is created with below. With n_ctx = 4096 and 96 rows, 3992 steps
    // are accepted and 3993 refused.
    if (!kavel3_build_prompt(model, text, options, prompt, nullptr) || steps == 0 ||
        int64_t(prompt.rows) + steps + 7 >= int64_t(model.hparams.n_ctx)) {
        std::fputs("decode-bench: prompt and decode steps exceed model context\n", stderr);
        return 1;
    }
    const int n = std::max(slots, 1);
    const std::vector<float> ids(prompt.ids.begin(), prompt.ids.end());
    kavel3_batch_ctx ctx;
    if (!kavel3_batch_init(ctx, model, n, steps + prompt.rows + 8, {}, {})) {
        std::fputs("decode-bench: batch init failed\n", stderr);
        return 1;
    }
    kavel3_sampling sampling;  // the generation defaults
    sampling.seed = 0;
    sampling.greedy = true;
    const kavel3_sampler sampler(sampling, model.hparams);
    std::vector<kavel3_slot> slot(n);
    std::vector<kavel3_sampler> samplers(n, sampler);
    std::vector<std::vector<float>> logits(n, std::vector<float>(logits_size(model)));
    std::vector<kavel3_slot *> all;
    for (int k = 0; k < n; ++k) {
        slot[k].index = k;
        slot[k].active = true;
        slot[k].n_cached = prompt.rows;
        slot[k].delay_offset = prompt.prefill_frames;
        // slot has its final size already, so these pointers stay valid for every step.
        all.push_back(&slot[k]);
        if (!kavel3_batch_slot_prefill(ctx, k, ids.data(), prompt.rows, prompt.conditioning, logits[k].data())) {
            std::fprintf(stderr, "decode-bench: prefill slot %d failed\n", k);
            kavel3_batch_free(ctx);
            return 1;
        }
    }
    std::vector<int> codes;
    // Each slot is sampled steps + 8 times, which stays below this limit.
    const int limit = steps + prompt.rows + 16;
    auto step = [&]() {
        for (int k = 0; k < n; ++k) {
            // The codes are not used; clearing them for each slot keeps the vector from growing
            // during the timed run.
            codes.clear();
            kavel3_slot_sample(model, slot[k], samplers[k], logits[k].data(), codes, limit, {});
            slot[k].done = false;  // neither an end of audio nor the limit stops a slot here
        }
        if (!kavel3_batch_step(ctx, all)) {
            return false;
        }
        for (int k = 0; k < n; ++k) {
            copy_logits(ctx, slot[k], logits[k]);
        }
        return true;
    };
    // These rounds do the same work as the timed ones but stay outside the clock, so one-time
    // costs of the first steps do not count.
    for (int w = 0; w < 8; ++w) {
        if (!step()) {
            std::fputs("decode-bench: warmup step failed\n", stderr);
            kavel3_batch_free(ctx);
            return 1;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    for (int s = 0; s < steps; ++s) {
        if (!step()) {
            std::fputs("decode-bench: decode step failed\n", stderr);
            kavel3_batch_free(ctx);
            return 1;
        }
    }
    const auto end = std::chrono::steady_clock::now();
    const double seconds = double(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count()) / 1e9;
    // Each step makes one frame per slot, and the time includes sampling and copying logits. For
    // example, 300 steps on 4 slots in 10 s are 120 frames/s, printed as 8.0x real-time at 15
    // frames per second of audio and 30.0 frames/s/slot.
    const double fps = double(steps) * n / seconds;
    std::printf("decode-bench: slots=%d steps=%d  %.3fs  %.0f frames/s  %.1fx real-time  (%.1f frames/s/slot)\n", n,
                steps, seconds, fps, fps / 15.0, fps / n);
    kavel3_batch_free(ctx);
    return 0;
}
