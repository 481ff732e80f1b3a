/*
 * Builds everything a run needs between the backbone load and its mode, in one chain that stops at
 * the first step to fail, after that step has printed its reason. Accents are attached first, then
 * the speaker source fills two vectors in the run state, which are saved before anything can shift
 * them. The prompt options then borrow pointers into those vectors, so the vectors must keep their
 * storage and the state must outlive the prompt. Steering reads those pointers to decide what it
 * may change, and condition buckets and the probe and logits options come last.
 */
#include "cli-prepare.h"

#include "audio-decode.h"
#include "cli-companions.h"
#include "kavel3-generation.h"
#include "kavel3-text.h"
#include "qeb-encoder.h"
#include "spk-encoder.h"
#include "ssl-encoder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// The recording's speaker embedding from the speaker encoder, loaded for this one call.
bool embed_clone(const kavel3_model & model, const cli_options & o, const std::vector<float> & pcm,
                 cli_run_state & state) {
    // The && keeps spk_embed from running on an encoder that failed to load. spk_free runs in
    // either case, so a load that stopped halfway is released too.
    spk_model encoder;
    const bool embedded = spk_load(encoder, o.spk_encoder_path.c_str(), o.gpu) &&
                          spk_embed(encoder, pcm.data(), int64_t(pcm.size()), 44100, state.speaker_embedding);
    spk_free(encoder);
    // The embedding must have exactly speaker_dim values for this backbone. On failure the vector
    // is cleared, because later steps take a non-empty vector as a speaker to use.
    if (!embedded || state.speaker_embedding.size() != model.hparams.speaker_dim) {
        std::fprintf(stderr, "clone: failed to load the speaker encoder or embed %s\n", o.clone.c_str());
        state.speaker_embedding.clear();
        return false;
    }
    return true;
}

// The recording's reference codes from the SSL teacher and the codec encoder, loaded for this one call.
bool encode_clone(const cli_options & o, const std::vector<float> & pcm, cli_run_state & state) {
    ssl_model teacher;
    qeb_encoder_model encoder;
    // Teacher, codec encoder and encoding run in this order and the first failure skips the rest.
    // An encode that succeeds with no codes also counts as a failure, since a reference of zero
    // frames has nothing to condition on.
    const bool encoded = ssl_load(teacher, o.ssl_teacher_path.c_str(), o.gpu) &&
                         qeb_encoder_load(encoder, o.qeb_encoder_path.c_str(), o.gpu) &&
                         qeb_encode(encoder, teacher, pcm.data(), int(pcm.size()), state.reference_codes) &&
                         !state.reference_codes.empty();
    // Both are freed whatever the outcome, even when the second was never loaded.
    qeb_encoder_free(encoder);
    ssl_free(teacher);
    if (!encoded) {
        std::fprintf(stderr, "clone: failed to load companions, decode or encode %s\n", o.clone.c_str());
        state.reference_codes.clear();
        return false;
    }
    // The limit is in frames and the vector holds 10 codes per frame, so the cut falls on a frame
    // boundary. With a limit of 100 frames, kept is 1000 and a result of 1200 codes loses its last
    // 20 frames.
    const size_t kept = size_t(kavel3_generation().reference_max_frames) * 10;
    if (state.reference_codes.size() > kept) {
        state.reference_codes.resize(kept);
    }
    return true;
}

// The adapter file of --accents or next to the backbone, attached to the backbone, and the
// chosen adapter's slot in the extras.
bool load_accents(kavel3_model & model, const cli_options & o, cli_run_state & state) {
    // A path given with --accents is used as it stands; the search next to the backbone happens
    // only without one.
    const std::string path = o.accents.empty() ? mp_find_companion(o.model_path, "accents.gguf") : o.accents;
    if (path.empty()) {
        std::fputs("error: --accent needs accents.gguf (--accents or next to the backbone)\n", stderr);
        mp_print_missing_hint("accents.gguf", mp_parent_dir(o.model_path) + "/accents.gguf");
        return false;
    }
    std::string error;
    if (!kavel3_accents_load(state.accents, path.c_str(), model, error)) {
        std::fprintf(stderr, "accents: %s\n", error.c_str());
        return false;
    }
    // The backbone now points into the run state. The checks below can still fail, which leaves it
    // attached, so cli_release_run has to be called after a failed preparation as well.
    model.accents = &state.accents;
    const int32_t index = kavel3_accent_index(state.accents, o.accent);
    // The speech-edit adapter sits in the same file and its name can be found, so its index is
    // refused separately from a name that is not there.
    if (index < 0 || index == state.accents.edit_index) {
        std::fprintf(stderr, "error: unknown accent '%s'%s\n", o.accent.c_str(),
                     index < 0 ? "" : " (the speech-edit adapter is not an accent)");
        return false;
    }
    state.extras.accent = index;
    state.extras.accent_strength = o.accent_strength_value;
    return true;
}

// The bundle, the release timing and the resolved controls of the speak text; the speaker
// embedding of the prompt may be shifted in place.
bool resolve_steering(const kavel3_model & model, const cli_options & o, cli_run_state & state) {
    kavel3_steer_bundle bundle;
    std::string error;
    // Having no bundle is not an error in itself. The release request is still checked with a null
    // bundle, so timing options that need one are refused.
    const bool loaded = !o.steer_path.empty();
    if (loaded && !kavel3_steer_load(bundle, o.steer_path.c_str(), model, error)) {
        std::fprintf(stderr, "steering: %s\n", error.c_str());
        return false;
    }
    std::optional<kavel3_steer_release_frames> release;
    if (!kavel3_steer_request_release(loaded ? &bundle : nullptr, o.steer_hold_value, o.steer_onset_value,
                                      o.steer_ramp_value, 15.0, release, error)) {
        // NaN marks an absent hold. Without a bundle, a refused hold of 0.5 gets the text that
        // names the option, while a refused hold of 1.0 keeps the library's text.
        const bool hold_without_bundle = !loaded && !std::isnan(o.steer_hold_value) && o.steer_hold_value < 1.0;
        std::fprintf(stderr, "steering: %s\n",
                     hold_without_bundle ? "--steer-hold below 1 needs a steer.gguf with steer_release"
                                         : error.c_str());
        return false;
    }
    if (!loaded) {
        return true;
    }
    // Only an embedding the prompt uses is offered for shifting. A clone in reference mode may
    // have one that was made just to be saved, and that one stays as it is.
    std::vector<float> * embedding = state.prompt_options.speaker_embedding ? &state.speaker_embedding : nullptr;
    // The clamp comes before the cast, so a length above INT32_MAX cannot turn negative.
    const int text_length = (int)std::min<uint64_t>(utf8_length(o.text), INT32_MAX);
    if (!kavel3_steer_resolve(bundle, o.control_doses, o.spans, text_length, o.control_span_rate_value, embedding,
                              state.steering, error, release ? &*release : nullptr)) {
        std::fprintf(stderr, "steering: %s\n", error.c_str());
        return false;
    }
    const kavel3_steering & s = state.steering;
    // This can be decided only after resolving: controls that leave base, release and spans all
    // empty still work with --recompute.
    if ((!s.base.empty() || !s.release.empty() || !s.spans.empty()) && !o.kv) {
        std::fputs("error: hidden-space controls need the KV decode path; drop --recompute\n", stderr);
        return false;
    }
    return true;
}

// The recording through the encoders its speaker mode and saves need.
bool clone_speaker(const kavel3_model & model, const cli_options & o, cli_run_state & state) {
    // The recording is decoded once, and both encoders get the same samples at 44100 Hz.
    const int32_t seconds = int32_t(kavel3_generation().reference_max_seconds);
    const std::vector<float> pcm = audio_decode_file(o.clone.c_str(), 44100, seconds);
    if (pcm.empty()) {
        std::fprintf(stderr, "clone: failed to decode %s\n", o.clone.c_str());
        return false;
    }
    // Either product can be skipped and both can be asked for; a failed embedding stops the code
    // encoding from starting.
    return (!o.clone_embedding || embed_clone(model, o, pcm, state)) &&
           (!o.clone_reference || encode_clone(o, pcm, state));
}

// The clone and the two files fill the same two vectors. With no speaker option both stay empty,
// which cli_prepare_run reads as a prompt without a speaker.
bool load_speaker_source(const kavel3_model & model, const cli_options & o, cli_run_state & state) {
    if (!o.clone.empty() && !clone_speaker(model, o, state)) {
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
        // The file reader is not given the backbone, so the length is compared here.
        if (state.speaker_embedding.size() != model.hparams.speaker_dim) {
            std::fprintf(stderr, "speaker embedding: expected %u values, got %zu\n", model.hparams.speaker_dim,
                         state.speaker_embedding.size());
            return false;
        }
    }
    return true;
}

// Runs before resolve_steering, so the saved embedding is the speaker's own and not one shifted by
// controls.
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
    // The rows follow the order of o.buckets, because k indexes both.
    const condition conditions[3] = {
        {"loudness", "--loudness", o.loudness_given, o.loudness_value},
        {"fmax", "--fmax", o.fmax_given, o.fmax_value},
        {"speaking_rate", "--speaking-rate", o.speaking_rate_given, o.speaking_rate_value},
    };
    // Starts from the model's counts, so an untouched entry means "unknown". With a count of 8, an
    // explicit bucket 3 gives 3 even if a value was also given, and no option at all gives 8.
    std::vector<int32_t> buckets = model.hparams.condition_buckets;
    for (int k = 0; k < 3; ++k) {
        const condition & c = conditions[k];
        // All three conditions are looked up, even those not given, so a model that lacks one of
        // them is refused as soon as any condition option is used.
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
    // Handed over only after all three succeed; a failure leaves the prompt options' buckets
    // unchanged.
    out = std::move(buckets);
    return true;
}

}  // namespace

bool cli_prepare_run(kavel3_model & model, const cli_options & o, cli_run_state & state) {
    if ((!o.accent.empty() && !load_accents(model, o, state)) || !load_speaker_source(model, o, state) ||
        !save_speaker_files(o, state)) {
        return false;
    }
    // A clone conditions the prompt by its speaker mode; the other product is only saved.
    const bool clone_codes = !o.clone.empty() && o.speaker_mode == "reference";
    // Without a clone, whatever was loaded is used, possibly both. With a clone exactly one is
    // used: the codes in reference mode, the embedding in any other.
    const bool use_codes = o.clone.empty() ? !state.reference_codes.empty() : clone_codes;
    const bool use_embedding = o.clone.empty() ? !state.speaker_embedding.empty() : !clone_codes;
    kavel3_prompt_options & options = state.prompt_options;
    if (use_codes) {
        options.reference_codes = state.reference_codes.data();
        // 250 codes make 25 frames.
        options.reference_frames = int32_t(state.reference_codes.size() / 10);
    }
    if (use_embedding) {
        options.speaker_embedding = state.speaker_embedding.data();
    }
    options.silence_prefill_frames = o.silence_prefill_value;
    // Must follow the pointer assignment above, since steering takes a null speaker_embedding to
    // mean that there is nothing to shift.
    if (!resolve_steering(model, o, state)) {
        return false;
    }
    // With no condition option the lookup is skipped, so a model without these conditions can
    // still run.
    const bool conditions_given = o.loudness_given || o.fmax_given || o.speaking_rate_given ||
                                  !o.condition_buckets.empty();
    if (conditions_given && !condition_buckets(model, o, options.condition_buckets)) {
        return false;
    }
    // The accent fields of the extras were already set by load_accents.
    cli_extras & extras = state.extras;
    extras.probe_heads_path = o.probe_heads;
    extras.probe_dump_path = o.dump_probe;
    extras.logits_dump_path = o.dump_logits;
    extras.probe_windows = o.windows;
    return true;
}

// The comparison leaves adapters attached from elsewhere alone. Detaching comes before the free so
// that the backbone never points at released adapters.
void cli_release_run(kavel3_model & model, cli_run_state & state) {
    if (model.accents == &state.accents) {
        model.accents = nullptr;
    }
    kavel3_accents_free(state.accents);
}
