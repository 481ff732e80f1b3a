/*
 * Sets up the optional accent, probe and logits recording before a generation and writes what was
 * recorded afterwards. The first function points the features record at buffers inside the same
 * cli_extras, the generator is handed that record, and the second function reads the buffers back,
 * so the calls must come in that order on one object.
 */
#include "cli-extras.h"

#include "kavel3-batch.h"
#include "kavel3-laci-heads.h"
#include "npy.h"

#include <cstdio>
#include <exception>

bool cli_prepare_extras(const kavel3_model & model, kavel3_prompt & prompt, cli_extras & extras) {
    // A negative accent leaves whatever conditioning the prompt already carries, such as one read
    // from its sidecar.
    if (extras.accent >= 0) {
        prompt.conditioning.accent = extras.accent;
        prompt.conditioning.accent_strength = extras.accent_strength;
    }
    if (!extras.probe_heads_path.empty()) {
        kavel3_laci::LaciHeads heads;
        try {
            heads = kavel3_laci::LaciHeads::load(extras.probe_heads_path);
        } catch (const std::exception & e) {
            std::fprintf(stderr, "probe: %s\n", e.what());
            return false;
        }
        extras.features.probe_heads.assign(heads.heads.begin(), heads.heads.end());
        extras.features.probe_windows = extras.probe_windows;
        int start = -1;
        int len = 0;
        // Needs the finished prompt rows, since the span is searched for in the ids.
        if (!kavel3_locate_text_span(model, prompt.ids.data(), prompt.rows, start, len)) {
            std::fputs("probe: the prompt has no BOS..EOS text span\n", stderr);
            return false;
        }
        extras.features.probe_start = start;
        extras.features.probe_len = len;
        // Points into extras itself, which therefore has to outlive the generation.
        extras.features.probe_trace = &extras.probe_trace;
    }
    if (!extras.logits_dump_path.empty()) {
        extras.features.step_logits = &extras.logits;
    }
    return true;
}

bool cli_save_extras(const kavel3_model & model, const cli_extras & extras) {
    if (!extras.probe_dump_path.empty()) {
        std::vector<float> rows;
        rows.reserve(extras.probe_trace.size() * 2);
        // Flattens each pair into two neighbouring floats, giving the [steps, 2] layout.
        for (const auto & [peak, centroid] : extras.probe_trace) {
            rows.push_back(float(peak));
            rows.push_back(centroid);
        }
        const int64_t steps = int64_t(extras.probe_trace.size());
        if (!npy::save_f32(extras.probe_dump_path, rows.data(), {steps, 2})) {
            std::fprintf(stderr, "dump-probe: cannot write %s\n", extras.probe_dump_path.c_str());
            return false;
        }
        std::printf("dump-probe: %zu steps -> %s\n", extras.probe_trace.size(), extras.probe_dump_path.c_str());
    }
    if (!extras.logits_dump_path.empty()) {
        const int64_t nq = model.hparams.n_codebooks;
        const int64_t vocab = model.hparams.audio_vocab;
        // The buffer is flat, so the row count is derived: with 10 codebooks and a vocabulary of
        // 1000, 50000 floats make 5 rows. A zero product gives 0 rows instead of a division by
        // zero.
        const int64_t rows = nq * vocab > 0 ? int64_t(extras.logits.size()) / (nq * vocab) : 0;
        if (!npy::save_f32(extras.logits_dump_path, extras.logits.data(), {rows, nq, vocab})) {
            std::fprintf(stderr, "dump-logits: cannot write %s\n", extras.logits_dump_path.c_str());
            return false;
        }
        std::printf("dump-logits: %lld rows -> %s\n", (long long)rows, extras.logits_dump_path.c_str());
    }
    return true;
}
