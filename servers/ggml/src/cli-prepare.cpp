#include "cli-prepare.h"

#include "audio-decode.h"
#include "cli-companions.h"
#include "kavel3-generation.h"
#include "spk-encoder.h"

#include <cstdio>
#include <string>
#include <utility>

bool cli_refuse_unavailable(const cli_options & o) {
    if (o.clone_reference) {
        std::fputs("error: --clone in reference mode and --save-reference with --clone are not available in this "
                   "build (the reference encoders are not built yet); use --speaker-mode embedding or "
                   "--reference-codes\n",
                   stderr);
        return false;
    }
    if (!o.accent.empty()) {
        std::fputs("error: --accent is not available in this build (accent adapters are not built yet)\n", stderr);
        return false;
    }
    const bool steering = !o.steer.empty() || !o.controls.empty() || !o.control_spans.empty() ||
                          !o.control_span_rate.empty() || !o.steer_hold.empty() || !o.steer_onset.empty() ||
                          !o.steer_ramp.empty();
    if (steering) {
        std::fputs("error: --steer, --control, --control-span and --steer-hold/-onset/-ramp are not available in this "
                   "build (steering is not built yet)\n",
                   stderr);
        return false;
    }
    return true;
}

namespace {

// The recording's speaker embedding from the speaker encoder, loaded for this one call.
bool clone_speaker(const kavel3_model & model, const cli_options & o, cli_run_state & state) {
    const int32_t seconds = int32_t(kavel3_generation().reference_max_seconds);
    std::vector<float> pcm = audio_decode_file(o.clone.c_str(), 44100, seconds);
    if (pcm.empty()) {
        std::fprintf(stderr, "clone: failed to decode %s\n", o.clone.c_str());
        return false;
    }
    spk_model encoder;
    const bool embedded = spk_load(encoder, o.spk_encoder_path.c_str(), o.gpu) &&
                          spk_embed(encoder, pcm.data(), int64_t(pcm.size()), 44100, state.speaker_embedding);
    spk_free(encoder);
    if (!embedded || state.speaker_embedding.size() != model.hparams.speaker_dim) {
        std::fprintf(stderr, "clone: failed to load the speaker encoder or embed %s\n", o.clone.c_str());
        state.speaker_embedding.clear();
        return false;
    }
    return true;
}

bool load_speaker_source(const kavel3_model & model, const cli_options & o, cli_run_state & state) {
    if (o.clone_embedding && !clone_speaker(model, o, state)) {
        return false;
    }
    std::string error;
    if (!o.reference_codes.empty() &&
        !mp_load_reference_codes(o.reference_codes, state.reference_codes, error,
                                 kavel3_generation().reference_max_frames)) {
        std::fprintf(stderr, "reference: %s\n", error.c_str());
        return false;
    }
    if (!o.speaker_embedding.empty()) {
        if (!mp_load_speaker_embedding(o.speaker_embedding, state.speaker_embedding, error)) {
            std::fprintf(stderr, "speaker embedding: %s\n", error.c_str());
            return false;
        }
        if (state.speaker_embedding.size() != model.hparams.speaker_dim) {
            std::fprintf(stderr, "speaker embedding: expected %u values, got %zu\n", model.hparams.speaker_dim,
                         state.speaker_embedding.size());
            return false;
        }
    }
    return true;
}

bool save_speaker_files(const cli_options & o, const cli_run_state & state) {
    if (!o.save_reference.empty() && !mp_save_reference_codes(o.save_reference, state.reference_codes)) {
        std::fprintf(stderr, "failed to save reference codes: %s\n", o.save_reference.c_str());
        return false;
    }
    if (!o.save_speaker_embedding.empty()) {
        if (!mp_save_speaker_embedding(o.save_speaker_embedding, state.speaker_embedding)) {
            std::fprintf(stderr, "failed to save speaker embedding: %s\n", o.save_speaker_embedding.c_str());
            return false;
        }
        std::printf("wrote %s\n", o.save_speaker_embedding.c_str());
    }
    return true;
}

// Per condition: the explicit bucket, else the value's bucket, else the count ("unknown").
bool condition_buckets(const kavel3_model & model, const cli_options & o, std::vector<int32_t> & out) {
    struct condition {
        const char * name;
        const char * option;
        bool given;
        double value;
    };
    const condition conditions[3] = {
        {"loudness", "--loudness", o.loudness_given, o.loudness_value},
        {"fmax", "--fmax", o.fmax_given, o.fmax_value},
        {"speaking_rate", "--speaking-rate", o.speaking_rate_given, o.speaking_rate_value},
    };
    std::vector<int32_t> buckets = model.hparams.condition_buckets;
    for (int k = 0; k < 3; ++k) {
        const condition & c = conditions[k];
        const int index = kavel3_condition_index(model, c.name);
        if (index < 0 || size_t(index) >= buckets.size()) {
            std::fprintf(stderr, "error: model has no '%s' condition\n", c.name);
            return false;
        }
        int bucket = buckets[index];
        if (o.buckets[k] >= 0) {
            bucket = o.buckets[k];
        } else if (c.given) {
            bucket = kavel3_condition_bucket(model, index, c.value);
        }
        if (bucket < 0) {
            std::fprintf(stderr, "error: %s must be a finite number\n", c.option);
            return false;
        }
        buckets[index] = bucket;
    }
    out = std::move(buckets);
    return true;
}

}  // namespace

bool cli_prepare_run(const kavel3_model & model, const cli_options & o, cli_run_state & state) {
    if (!load_speaker_source(model, o, state) || !save_speaker_files(o, state)) {
        return false;
    }
    kavel3_prompt_options & options = state.prompt_options;
    if (!state.reference_codes.empty()) {
        options.reference_codes = state.reference_codes.data();
        options.reference_frames = int32_t(state.reference_codes.size() / 10);
    }
    if (!state.speaker_embedding.empty()) {
        options.speaker_embedding = state.speaker_embedding.data();
    }
    options.silence_prefill_frames = o.silence_prefill_value;
    const bool conditions_given = o.loudness_given || o.fmax_given || o.speaking_rate_given ||
                                  !o.condition_buckets.empty();
    if (conditions_given && !condition_buckets(model, o, options.condition_buckets)) {
        return false;
    }
    cli_extras & extras = state.extras;
    extras.probe_heads_path = o.probe_heads;
    extras.probe_dump_path = o.dump_probe;
    extras.logits_dump_path = o.dump_logits;
    extras.probe_windows = o.windows;
    return true;
}
