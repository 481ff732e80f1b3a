/*
 * Answers the read-only routes that tell a client what this server can do. The capability document
 * is put together from the loaded backbone's hyperparameters and tokenizer, the loaded decoders
 * and the server settings; small helpers build its nested parts, and the edit and phoneme modules
 * merge in their own keys. Optional parts that are absent mostly show up as null, false or an
 * empty list, so a client can test for them. The handlers keep a reference to the server state,
 * which must outlive the server.
 */
#include "capabilities.h"

#include "edit.h"
#include "gen-settings.h"
#include "http.h"
#include "phonemize.h"
#include "plan.h"
#include "speakers.h"
#include "state.h"
#include "util.h"

#include "kavel3-languages.h"

#include <cmath>

namespace ksv {

namespace {

using json = nlohmann::json;

// The codec whose codes the backbone predicts.
const char CODEC_ID[] = "qeb-istft-44k-15fps";

const char SILENCE_NOTE[] =
    "codec-matched silence frames open the audio stream before the model starts (their audio is not emitted); a "
    "request without silence_prefill_frames gets the server default, silence_prefill_frames=0 turns it off and "
    "silence_prefill_frames=N sets the length";

const char DECODE_CONTEXT_NOTE[] =
    "decode the generated frames behind the last decode_context_frames of the raw-reference prompt (their audio "
    "dropped), so the first generated frame is not the decoder's position 0; no-op without a reference prompt";

// The length of a frame comes from a decoder, so without one there are no seconds to report and
// the default is null. Otherwise the first loaded decoder stands for all of them.
json silence_prefill(const ServerState & state) {
    if (state.decoders.empty()) {
        return json{{"available", false}, {"default_frames", nullptr}, {"codec", CODEC_ID}};
    }
    const double samples = qeb_samples_per_frame(state.decoders.front()->model);
    const double rate = kavel3_generation().sample_rate;
    // default_seconds is rounded to milliseconds, frame_seconds is not. If a frame had 2940
    // samples at 44100 Hz, 10 default frames would give 0.667 and frame_seconds 0.0666...
    return json{
        {"available", true},
        {"default_frames", state.silence_prefill_frames},
        {"default_on", state.silence_prefill_default},
        {"default_seconds", std::round(samples * state.silence_prefill_frames / rate * 1000.0) / 1000.0},
        {"frame_seconds", samples / rate},
        {"codec", CODEC_ID},
        {"note", SILENCE_NOTE},
    };
}

// The id is the name a request picks the decoder by; load_decoder refuses a second decoder of the
// same name, so ids are unique. Kind, causal and codec are constants here, not read from the
// model.
json decoder(const Decoder & decoder) {
    const std::string checkpoint = file_name(decoder.path);
    return json{
        {"id", decoder.name},
        {"kind", "istft_mr"},
        {"label", "Multi-resolution iSTFT head (" + checkpoint + "); causal"},
        {"checkpoint", checkpoint},
        {"expect_step", nullptr},
        {"headroom_db", double(decoder.model.headroom_db)},
        {"causal", true},
        {"codec", CODEC_ID},
    };
}

// Describes the condition rows of the prompt, or gives null when the backbone has none. The lists
// in the hyperparameters run parallel to condition_names and may be shorter: a name without an
// entry is left out of the buckets and units, but still gets an empty edge list.
json condition_tokens(const kavel3_hparams & hp) {
    if (hp.n_conditions == 0) {
        return nullptr;
    }
    json buckets = json::object();
    json edges = json::object();
    json units = json::object();
    std::string layout = "[reference prefix | speaker row]";
    for (size_t i = 0; i < hp.condition_names.size(); ++i) {
        const std::string & name = hp.condition_names[i];
        if (i < hp.condition_buckets.size()) {
            buckets[name] = hp.condition_buckets[i];
        }
        json list = json::array();
        if (i < hp.condition_edges.size()) {
            for (const float edge : hp.condition_edges[i]) {
                // Pushed as it is, a float would widen to double, and 0.1f would be printed as
                // 0.10000000149011612.
                list.push_back(float_decimal(edge));
            }
        }
        edges[name] = std::move(list);
        if (i < hp.condition_units.size()) {
            units[name] = hp.condition_units[i];
        }
        // Rows are listed in the order of the names: for names a and b the layout ends in "[a][b]
        // BOS text EOS".
        layout += "[" + name + "]";
    }
    // The bucket map is sent twice, so it is copied, not moved. The id for an unknown value thus
    // equals the bucket count: with 5 buckets it is 5.
    return json{
        {"enabled", true},           {"names", hp.condition_names}, {"flags", json::object()},
        {"count", hp.n_conditions},  {"bucket_counts", buckets},    {"unknown_ids", buckets},
        {"edges", std::move(edges)}, {"units", std::move(units)},   {"layout", layout + " BOS text EOS"},
    };
}

// Marker j belongs to pause_ids[j] and is the private-use character U+E003 + j, spelled as UTF-8
// bytes EE 80 83 and up. Only the last byte varies, and it must stay at or below BF, so this
// spelling reaches up to j = 60.
json pause_tokens(const kavel3_tokenizer & tokenizer) {
    if (tokenizer.pause_ids.empty()) {
        return nullptr;
    }
    json markers = json::array();
    for (size_t j = 0; j < tokenizer.pause_ids.size(); ++j) {
        markers.push_back(std::string{'\xEE', '\x80', char(0x83 + j)});
    }
    return json{{"markers", std::move(markers)}, {"seconds", tokenizer.pause_seconds}};
}

}  // namespace

// With no heads loaded this is an empty list, which the document sends as [] and not as null.
std::vector<std::string> laci_languages(const ServerState & state) {
    std::vector<std::string> languages;
    for (const auto & entry : state.laci_heads) {
        languages.push_back(entry.first);
    }
    return languages;
}

json capabilities(const ServerState & state) {
    const kavel3_model & model = state.model;
    // Comes before everything else because the rest reads the model's hyperparameters and
    // tokenizer, and relies on fail not returning.
    if (model.ctx == nullptr) {
        fail(503, "No backbone is loaded on this server.");
    }
    const kavel3_hparams & hp = model.hparams;
    const std::vector<std::string> modes = checkpoint_speaker_modes(state);
    const bool speakers = !modes.empty();
    const bool embedding = hp.speaker_dim != 0;
    // Guidance needs a speaker mode and more than one batch slot; with max_slots at 1 it is
    // reported as unsupported and its mode list is empty.
    const bool cfg = speakers && state.max_slots > 1;
    const kavel3_generation_defaults & defaults = kavel3_generation();

    // Kept in load order; the first one is also sent alone under "decoder".
    json decoders = json::array();
    for (const auto & entry : state.decoders) {
        decoders.push_back(decoder(*entry));
    }
    // The conditional values wrap both branches in json, as the two need a common type. Only the
    // chosen branch is evaluated, so front() is not called on an empty list.
    json doc = {
        {"text_tokenizer_spec", json::parse(model.tokenizer.spec_json)},
        {"text_normalization_enabled", true},
        {"text_norm_languages", kavel3_server_language_codes()},
        {"accents", server_accents(state)},
        {"speaker_enabled", speakers},
        {"speaker_conditioning_type", "raw_reference_prefix"},
        {"speaker_embedding_dim", embedding ? json(hp.speaker_dim) : json(nullptr)},
        {"speaker_embedding_codec", embedding ? json("ownmect_s2") : json(nullptr)},
        {"n_codebooks", hp.n_codebooks},
        {"codebook_sizes", std::vector<uint32_t>(hp.n_codebooks, hp.codebook_size)},
        {"audio_codec", CODEC_ID},
        {"max_tokens", state.max_frames},
        {"stream_decode_modes", {"prefix", "whole"}},
        {"stream_decode_default", state.stream_decode_default},
        {"silence_prefill", silence_prefill(state)},
        {"decode_context",
         {{"available", true},
          {"default_frames", defaults.decode_context_frames},
          {"max_frames", 450},
          {"note", DECODE_CONTEXT_NOTE}}},
        {"speaker_modes", modes},
        {"speaker_mode_default", speakers ? json(modes.front()) : json(nullptr)},
        {"decoder", decoders.empty() ? json(nullptr) : decoders.front()},
        {"decoders", decoders},
        {"condition_tokens", condition_tokens(hp)},
        {"speaker_audio_upload", speakers && (speaker_encoder_available(state) || reference_audio_available(state))},
        {"speaker_cfg_supported", cfg},
        {"speaker_cfg_modes", cfg ? json(modes) : json::array()},
        {"speaker_cfg_unconditional",
         "remove_reference_prefix_or_speaker_row_condition_rows_unknown_keep_text_and_generated_history"},
        {"speaker_cfg_formula", "uncond + scale * (cond - uncond)"},
        {"laci_languages", laci_languages(state)},
        {"plugins", state.plugins},
        {"speaker_embedding_upload", embedding},
        {"speaker_embedding_cache", speakers},
        {"speaker_embedding_blend", embedding},
        {"default_voices_enabled", !state.voices_dir.empty()},
        {"projects", state.projects ? state.projects->capabilities() : json{{"enabled", false}}},
        {"steer_release", json::parse(kavel3_steer_release_json(state.steer_loaded ? &state.steer : nullptr))},
    };
    // update overwrites keys that are already there, so on a clash the phoneme part wins over the
    // edit part, and the two keys set after them win over both.
    doc.update(edit_capabilities(state));
    doc.update(phoneme_capabilities(state));
    // A negative start_id means the tokenizer has no start marker. The marker is U+E002, right
    // before the first pause marker.
    doc["start_token"] = model.tokenizer.start_id >= 0 ? json{{"marker", "\xEE\x80\x82"}} : json(nullptr);
    doc["pause_tokens"] = pause_tokens(model.tokenizer);
    return doc;
}

void register_capability_routes(httplib::Server & server, ServerState & state) {
    // Looks at no state, so it answers ok even when no backbone is loaded.
    server.Get("/v2/health", [](const httplib::Request &, httplib::Response & res) {
        send_json(res, json{{"status", "ok"}}, 200);
    });
    server.Get("/v1/models", [&state](const httplib::Request &, httplib::Response & res) {
        const json entry = {
            {"id", "kavel3"},
            {"object", "model"},
            {"created", 0},
            {"owned_by", "talvex"},
            {"root", file_name(state.model_path)},
        };
        send_json(res, json{{"object", "list"}, {"data", json::array({entry})}}, 200);
    });
    server.Get("/v2/capabilities", guarded([&state](const httplib::Request &, httplib::Response & res) {
                   send_json(res, capabilities(state), 200);
               }));
    // The controls are stored as ready JSON text and sent without being parsed again; without a
    // steer bundle the route fails with 404.
    server.Get("/v2/controls", guarded([&state](const httplib::Request &, httplib::Response & res) {
                   if (!state.steer_loaded) {
                       fail(404, std::string(NO_STEER_BUNDLE) + ".");
                   }
                   send_json_text(res, state.controls_json);
               }));
}

}  // namespace ksv
