/*
 * Turns the loaded model, the decoders and the steering bundle into two JSON reports. One gives
 * the geometry a speech edit needs, the other what the host may offer. Both only read the shared
 * state, so they can be called in either order. An absent feature still has its key, holding null,
 * zero or an empty list, so a reader never has to test whether the key exists.
 */
#include "host-facts.h"

#include "capabilities.h"
#include "decoders.h"

#include "speakers.h"
#include "state.h"
#include "util.h"

#include "kavel3-prompt.h"

#include <string>

namespace ksv {

namespace {

// JSON object keys must be text, so the bucket numbers are written in decimal: a dose of 0.5 for
// bucket 7 becomes {"7": 0.5} under its language. bucket_key() in host-takes.cpp parses keys of
// this form.
json rate_extension(const kavel3_steer_rate_extension & extension) {
    json doses = json::object();
    for (const auto & [language, buckets] : extension.languages) {
        json by_bucket = json::object();
        for (const auto & [bucket, dose] : buckets) {
            by_bucket[std::to_string(bucket)] = dose;
        }
        doses[language] = std::move(by_bucket);
    }
    return {
        {"above", extension.above},
        {"below", extension.below},
        {"direction", extension.direction},
        {"doses", std::move(doses)},
        {"reference_sides", extension.reference_sides},
        {"row_edges", extension.row_edges},
    };
}

}  // namespace

json edit_model(const ServerState & state) {
    const kavel3_model & model = state.model;
    const kavel3_hparams & hp = model.hparams;
    // Stays 0 when the model has no span end code; a negative marker row count is also raised to
    // 0.
    int32_t max_spans = 0;
    if (model.span_end_id >= 0) {
        max_spans = std::max(kavel3_edit_marker_rows(model), 0);
    }
    json frame_rate = nullptr;  // of the first decoder; none without one
    if (!state.decoders.empty()) {
        const qeb_model & codec = state.decoders.front()->model;
        // Both operands become double before the division, so a fractional rate survives: 24000
        // samples per second over 1920 samples per frame gives 12.5.
        frame_rate = double(codec.sample_rate) / double(qeb_samples_per_frame(codec));
    }
    return {
        {"audio_pad_id", hp.audio_pad_id},
        {"codebook_sizes", std::vector<uint32_t>(hp.n_codebooks, hp.codebook_size)},
        {"frame_rate", frame_rate},
        {"max_spans", max_spans},
        {"n_codebooks", hp.n_codebooks},
        {"speaker_row", hp.speaker_dim != 0},
    };
}

json host_facts(const ServerState & state) {
    const kavel3_hparams & hp = state.model.hparams;

    json raw_controls = json::array();
    json extension = nullptr;
    if (state.steer_loaded) {
        for (const kavel3_steer_direction & direction : state.steer.directions) {
            if (!direction.hidden) {
                raw_controls.push_back(direction.id);
            }
        }
        if (state.steer.rate_extension) {
            extension = rate_extension(*state.steer.rate_extension);
        }
    }

    int32_t rate_buckets = 0;
    json rate_edges = json::array();
    // The condition's position in condition_names also indexes condition_buckets and
    // condition_edges, so the three lists must stay parallel; at() throws if one is too short.
    // Without a speaking_rate condition the report keeps 0 buckets and no edges.
    for (size_t i = 0; i < hp.condition_names.size(); ++i) {
        if (hp.condition_names[i] != "speaking_rate") {
            continue;
        }
        rate_buckets = hp.condition_buckets.at(i);
        for (float edge : hp.condition_edges.at(i)) {
            rate_edges.push_back(float_decimal(edge));
        }
        break;
    }

    return {
        {"laci_languages", laci_languages(state)},
        {"model_name", file_name(state.model_path)},
        {"phoneme_tokens", state.model.tokenizer.has_phonemes},
        {"rate_buckets", rate_buckets},
        {"rate_edges", std::move(rate_edges)},
        {"rate_extension", std::move(extension)},
        {"raw_controls", std::move(raw_controls)},
        {"speaker_modes", checkpoint_speaker_modes(state)},
        {"worker_device", nullptr},
    };
}

}  // namespace ksv
