/*
 * Generates audio codes frame by frame after a prompt, until sampling marks the slot as done.
 * kavel3_generate checks the request, builds an unconditional twin prompt when guidance is on and
 * picks one of two loops: generate_kv advances cached slots by a row per step, while
 * generate_recompute runs the full graph again over a growing buffer. Both loops mix the logits,
 * refuse non-finite ones, sample once and feed the sampled row to the prompt and its twin alike.
 * Codes are appended to codes_out as they come, so a failed run is rolled back at the end.
 */
#include "kavel3-generate.h"

#include "kavel3-batch.h"
#include "kavel3-run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

// Scale 0 gives uncond, 1 gives cond, and larger values go beyond it: cond 2, uncond 1 and scale 3
// give 4. Each element is read before it is written, so out may be one of the inputs.
void kavel3_cfg_mix(const float * cond, const float * uncond, float scale, uint64_t n, float * out) {
    for (uint64_t i = 0; i < n; ++i) {
        out[i] = (cond[i] - uncond[i]) * scale + uncond[i];
    }
}

namespace {

// Logits that overflowed (an absurd dose or accent strength) would draw the same code in every
// codebook; the run stops instead of writing that.
bool finite_logits(const float * logits, size_t n, int frame) {
    for (size_t i = 0; i < n; ++i) {
        if (!std::isfinite(logits[i])) {
            std::fprintf(stderr, "kavel3: the logits of frame %d are not finite\n", frame);
            return false;
        }
    }
    return true;
}


// A steering object whose three lists are all empty counts as none, so it does not rule out the
// recompute path.
bool hidden_steering(const kavel3_steering * steering) {
    return steering && (!steering->base.empty() || !steering->release.empty() || !steering->spans.empty());
}

// Needs both heads and a positive length; a request with only one of them counts as off and is not
// refused either.
bool probe_on(const kavel3_generate_features * features) {
    return features && !features->probe_heads.empty() && features->probe_len > 0;
}

// float32 holds whole numbers exactly up to 2^24, so ids below that survive the conversion.
std::vector<float> float_rows(const kavel3_prompt & prompt) {
    return std::vector<float>(prompt.ids.begin(), prompt.ids.end());
}

// Slot 0 carries the prompt and slot 1, when guided, its twin. Once kavel3_batch_init has
// succeeded, every return must free ctx by hand, so a new early exit has to do it too.
int generate_kv(const kavel3_model & model, const std::vector<float> & rows, const kavel3_prompt & prompt,
                const std::vector<float> & twin_rows, const kavel3_prompt * twin, float cfg_scale, int max_frames,
                const kavel3_sampling & sampling, std::vector<int> & codes_out, int & end_frame,
                const kavel3_frame_callback & on_frame, const kavel3_steering * steering,
                const kavel3_generate_features * features) {
    const kavel3_hparams & hp = model.hparams;
    const bool steer = hidden_steering(steering);
    const bool probe = probe_on(features);
    std::vector<int> sources;
    if (steer) {
        sources.assign(steering->sources.begin(), steering->sources.end());
    }
    kavel3_batch_features batch_features;
    batch_features.probe_max_text = probe ? features->probe_len : 0;

    kavel3_batch_ctx ctx;
    // Both slots grow by one row per step, so the longer prompt sets the room needed: rows of 300
    // and 280 with 500 frames ask for 800.
    const int longest = std::max(prompt.rows, twin ? twin->rows : 0);
    if (!kavel3_batch_init(ctx, model, twin ? 2 : 1, max_frames + longest, sources, batch_features)) {
        return -1;
    }
    kavel3_sampler sampler(sampling, hp);

    kavel3_slot main;
    main.index = 0;
    main.active = true;
    // Already counts the rows that the prefill below is to store; no step runs unless that prefill
    // succeeds.
    main.n_cached = prompt.rows;
    main.delay_offset = prompt.prefill_frames;
    main.accent = prompt.conditioning.accent;
    main.accent_strength = prompt.conditioning.accent_strength;
    if (probe) {
        main.probe_heads = features->probe_heads;
        main.probe_start = features->probe_start;
        main.probe_len = features->probe_len;
        main.probe_windows = features->probe_windows;
    }
    kavel3_slot uncond_slot;
    if (twin) {
        uncond_slot.index = 1;
        uncond_slot.active = true;
        uncond_slot.n_cached = twin->rows;
        // Taken from the prompt, not from the twin, because the twin is fed the rows sampled for
        // the main slot.
        uncond_slot.delay_offset = prompt.prefill_frames;
        uncond_slot.accent = twin->conditioning.accent;
        uncond_slot.accent_strength = twin->conditioning.accent_strength;
    }

    const size_t n_logits = (size_t) hp.n_codebooks * hp.audio_vocab;
    std::vector<float> cond(n_logits), uncond(twin ? n_logits : 0), mixed(twin ? n_logits : 0);
    // The prefill also yields the logits for the first frame, which is why the loop samples before
    // it steps.
    const bool prefilled =
        twin ? kavel3_batch_pair_prefill(ctx, 0, rows.data(), prompt.rows, prompt.conditioning, cond.data(), 1,
                                         twin_rows.data(), twin->rows, twin->conditioning, uncond.data())
             : kavel3_batch_slot_prefill(ctx, 0, rows.data(), prompt.rows, prompt.conditioning, cond.data());
    if (!prefilled) {
        kavel3_batch_free(ctx);
        return -1;
    }
    // Records the conditional logits, not the guided mix. This block and one per step make steps +
    // 1 blocks of n_logits, whereas probe_trace gains one entry per step only.
    if (features && features->step_logits) {
        features->step_logits->insert(features->step_logits->end(), cond.begin(), cond.end());
    }

    std::vector<kavel3_slot *> stepped = {&main};
    if (twin) {
        stepped.push_back(&uncond_slot);
    }
    const auto t0 = std::chrono::steady_clock::now();
    int steps = 0;
    for (;;) {
        const float * logits = cond.data();
        if (twin) {
            kavel3_cfg_mix(cond.data(), uncond.data(), cfg_scale, n_logits, mixed.data());
            logits = mixed.data();
        }
        // Checked after mixing, so an overflow caused by the guidance scale itself is caught as
        // well.
        if (!finite_logits(logits, n_logits, main.n_frames)) {
            kavel3_batch_free(ctx);
            return -1;
        }
        kavel3_slot_sample(model, main, sampler, logits, codes_out, max_frames, on_frame);
        // Leaves before the step, as no logits are needed once the last frame is sampled.
        if (main.done) {
            end_frame = main.eos_frame;
            break;
        }
        if (twin) {
            // The twin never samples. It must see the same row, otherwise cond - uncond would
            // compare two different continuations instead of two conditionings.
            uncond_slot.next_row = main.next_row;
        }
        if (steer) {
            // Set between sampling and stepping, so the coming step works with it. The twin gets
            // the same delta, which keeps the steering from entering the guidance difference on
            // one side only.
            steering->delta_at(main.n_frames, main.steer_delta);
            if (twin) {
                uncond_slot.steer_delta = main.steer_delta;
            }
        }
        if (!kavel3_batch_step(ctx, stepped)) {
            kavel3_batch_free(ctx);
            return -1;
        }
        const float * step = kavel3_batch_slot_logits(ctx, 0);
        std::copy(step, step + n_logits, cond.begin());
        if (features && features->step_logits) {
            features->step_logits->insert(features->step_logits->end(), cond.begin(), cond.end());
        }
        if (probe && features->probe_trace) {
            features->probe_trace->emplace_back(main.probe_peak, main.probe_center);
        }
        steps += 1;
        if (twin) {
            const float * u = kavel3_batch_slot_logits(ctx, 1);
            std::copy(u, u + n_logits, uncond.begin());
        }
    }
    // Guards the divisions when the first sample already ended the run. As an example, 150 steps
    // in 5 s print 30.0 frames/s and RTF 0.500.
    if (steps > 0) {
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "generate(kv%s): %d decode steps in %.3fs = %.1f frames/s, RTF=%.3f\n",
                     twin ? "+cfg" : "", steps, s, steps / s, 15.0 * s / steps);
    }
    kavel3_batch_free(ctx);
    return main.n_frames;
}

// The last row's logits of a full-graph run over rows.
bool last_row_logits(const kavel3_model & model, const std::vector<float> & rows, const kavel3_conditioning & cond,
                     std::vector<float> & all, std::vector<float> & last) {
    const int width = (int) model.hparams.n_codebooks + 1;
    const int n = (int) (rows.size() / width);
    if (!kavel3_logits(model, rows.data(), n, cond, all)) {
        return false;
    }
    const size_t per_row = (size_t) model.hparams.n_codebooks * model.hparams.audio_vocab;
    // kavel3_logits fills `all` row by row, so the last per_row values belong to the newest row;
    // at least one row must be present.
    last.assign(all.end() - per_row, all.end());
    return true;
}

// Keeps no cache: each frame costs a run over all rows so far, or two when guided. The slot serves
// only the sampling state here, and the row buffers take the place of cached rows.
int generate_recompute(const kavel3_model & model, const std::vector<float> & rows, const kavel3_prompt & prompt,
                       const std::vector<float> & twin_rows, const kavel3_prompt * twin, float cfg_scale,
                       int max_frames, const kavel3_sampling & sampling, std::vector<int> & codes_out, int & end_frame,
                       const kavel3_frame_callback & on_frame) {
    const kavel3_hparams & hp = model.hparams;
    const int width = (int) hp.n_codebooks + 1;
    std::vector<float> work = rows;
    std::vector<float> twin_work = twin_rows;
    // Room for every row the loop can add, so appending does not move the buffer.
    work.reserve(work.size() + (size_t) max_frames * width);
    twin_work.reserve(twin_work.size() + (size_t) max_frames * width);
    kavel3_sampler sampler(sampling, hp);
    kavel3_slot slot;
    slot.delay_offset = prompt.prefill_frames;

    std::vector<float> all, cond, uncond, mixed;
    for (;;) {
        // Both runs share `all`; this works because the first has copied its last row into cond
        // before the second overwrites the buffer.
        if (!last_row_logits(model, work, prompt.conditioning, all, cond) ||
            (twin && !last_row_logits(model, twin_work, twin->conditioning, all, uncond))) {
            end_frame = -1;
            return -1;
        }
        const float * logits = cond.data();
        if (twin) {
            mixed.resize(cond.size());
            kavel3_cfg_mix(cond.data(), uncond.data(), cfg_scale, cond.size(), mixed.data());
            logits = mixed.data();
        }
        if (!finite_logits(logits, cond.size(), slot.n_frames)) {
            end_frame = -1;
            return -1;
        }
        kavel3_slot_sample(model, slot, sampler, logits, codes_out, max_frames, on_frame);
        if (slot.done) {
            end_frame = slot.eos_frame;
            return slot.n_frames;
        }
        work.insert(work.end(), slot.next_row.begin(), slot.next_row.end());
        if (twin) {
            twin_work.insert(twin_work.end(), slot.next_row.begin(), slot.next_row.end());
        }
    }
}

}  // namespace

// Returns the number of frames, or -1 with end_frame at -1 and codes_out as it was. Codes already
// in codes_out are kept, and new ones follow them.
int kavel3_generate(const kavel3_model & model, const kavel3_prompt & prompt, int max_frames,
                    const kavel3_sampling & sampling, float cfg_scale, std::vector<int> & codes_out, int & end_frame,
                    bool use_kv, std::vector<int> * rows_out, const kavel3_frame_callback & on_frame,
                    const kavel3_steering * steering, const kavel3_generate_features * features) {
    end_frame = -1;
    const kavel3_hparams & hp = model.hparams;
    // The isfinite test is needed for NaN too, which would pass the comparison with 0.
    if (!std::isfinite(cfg_scale) || cfg_scale < 0.0f) {
        std::fprintf(stderr, "kavel3: speaker CFG scale must be finite and nonnegative\n");
        return -1;
    }
    // An infinite temperature would flatten the distribution into NaNs; refuse it here.
    if (!std::isfinite(sampling.temperature)) {
        std::fprintf(stderr, "kavel3: sampling temperature must be finite\n");
        return -1;
    }
    const std::vector<float> rows = float_rows(prompt);
    const int width = (int) hp.n_codebooks + 1;
    // The sum is taken in 64 bits so it cannot wrap, and may equal n_ctx: with a context of 4096,
    // a prompt of 1000 rows leaves 3096 frames. Testing rows >= 1 first keeps a negative count
    // from reaching the size_t cast.
    const bool fits = max_frames >= 1 && prompt.rows >= 1 &&
                      (int64_t) prompt.rows + max_frames <= (int64_t) hp.n_ctx &&
                      prompt.ids.size() == (size_t) prompt.rows * width && prompt.prefill_frames >= 0 &&
                      prompt.prefill_frames <= prompt.rows;
    // valid_ids runs only after `fits` has matched the id count to the row count, so it is not
    // handed a row count larger than the buffer.
    if (!fits || !valid_ids(model, rows.data(), prompt.rows)) {
        std::fprintf(stderr, "kavel3: prompt and generation exceed model context\n");
        return -1;
    }

    kavel3_prompt twin;
    std::vector<float> twin_rows;
    // At exactly 1 the mix would just return cond, so the twin's cost is saved; every other scale,
    // 0 included, builds it.
    const bool guided = cfg_scale != 1.0f;
    if (guided) {
        if (!kavel3_build_cfg_twin(model, prompt, twin)) {
            return -1;
        }
        twin_rows = float_rows(twin);
        // Copied to the twin so the accent is on both sides; on one side alone it would be part of
        // cond - uncond and be amplified by the scale.
        twin.conditioning.accent = prompt.conditioning.accent;
        twin.conditioning.accent_strength = prompt.conditioning.accent_strength;
    }

    const size_t before = codes_out.size();
    int frames;
    // generate_recompute takes neither steering nor probe, so such requests are refused below
    // instead of being silently ignored.
    if (use_kv) {
        frames = generate_kv(model, rows, prompt, twin_rows, guided ? &twin : nullptr, cfg_scale, max_frames,
                             sampling, codes_out, end_frame, on_frame, steering, features);
    } else if (hidden_steering(steering)) {
        std::fprintf(stderr, "kavel3: hidden-space steering needs the KV decode path (drop --recompute)\n");
        return -1;
    } else if (probe_on(features) || (features && features->step_logits)) {
        std::fprintf(stderr,
                     "kavel3: the alignment probe and step logits need the KV decode path (drop --recompute)\n");
        return -1;
    } else {
        frames = generate_recompute(model, rows, prompt, twin_rows, guided ? &twin : nullptr, cfg_scale, max_frames,
                                    sampling, codes_out, end_frame, on_frame);
    }
    if (frames < 0) {
        // Drops the frames appended before the failure but keeps what the caller had.
        codes_out.resize(before);
        end_frame = -1;
        return -1;
    }
    if (rows_out) {
        rows_out->assign(prompt.ids.begin(), prompt.ids.end());
        for (int f = 0; f < frames; ++f) {
            // Offset by `before`, since codes_out may hold earlier codes: with 18 of them and 9
            // codebooks, frame 2 starts at index 36.
            const int * frame = codes_out.data() + before + (size_t) f * hp.n_codebooks;
            rows_out->insert(rows_out->end(), frame, frame + hp.n_codebooks);
            rows_out->push_back((int) hp.text_vocab);
        }
    }
    return frames;
}
