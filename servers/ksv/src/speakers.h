#pragma once

// Voices: the voice record, the registry of default voices (read from the voices
// directory) and session voices (uploaded per client session), reference audio
// decoded through ffmpeg, the cloning encoders with their idle reaper, request
// speaker resolution, speaker-embedding files and the speaker routes.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ksv {

using json = nlohmann::json;

struct ServerState;

// One voice a request can name. pcm, embedding and reference_codes are a cache,
// filled on first use and merged back into the tables with `remember`.
struct Speaker {
    std::string id;
    std::string label;
    std::string source_type;  // "audio" or "embedding"
    std::optional<std::string> original_name;
    std::optional<std::string> transcript;
    std::string path;  // canonical path of a default voice's file; empty for session voices
    std::string codes_path;
    std::string embedding_path;
    std::vector<int32_t> reference_codes;  // frames x 10 codec ids
    std::vector<float> embedding;
    std::vector<float> pcm;  // mono, 44100 Hz
    double created_at = 0.0;
    double source_mtime = 0.0;
    double codes_mtime = 0.0;
    double embedding_mtime = 0.0;
    bool is_default = false;
};

// The speaker conditioning of one request; `mode` is empty when it carries none.
struct SpeakerPrompt {
    std::string mode;
    std::vector<int32_t> reference_codes;
    std::vector<float> embedding;
};

using Session = std::optional<std::string>;

// Registry. The caller of refresh_default_speakers_locked holds voices_mutex; the
// others take it themselves.
bool is_audio_ext(const std::string & lowered_ext);
void refresh_default_speakers_locked(ServerState & state);
Speaker lookup_voice(ServerState & state, const Session & session, const std::string & id);
bool speaker_known(ServerState & state, const Session & session, const std::string & id);
void remember(ServerState & state, const Session & session, const Speaker & voice);
std::vector<std::string> checkpoint_speaker_modes(const ServerState & state);
// Stores an uploaded voice under the session, or refuses (413) when the session
// is full, its audio budget is spent or the server holds too many session voices.
void store_session_voice(ServerState & state, const std::string & session, Speaker voice);

// Reference audio and encoders.
std::vector<float> decode_audio_bytes(const std::string & bytes, int max_seconds);
void ensure_pcm(Speaker & voice);
void encode_reference_locked(ServerState & state, const std::vector<float> & pcm, std::vector<int32_t> & codes,
                             int max_seconds);
void embed_speaker_locked(ServerState & state, const std::vector<float> & pcm, std::vector<float> & embedding,
                          int max_seconds);
std::vector<int32_t> encode_audio_codes(ServerState & state, const std::vector<float> & pcm, int max_seconds);
std::vector<float> embed_audio(ServerState & state, const std::vector<float> & pcm, int max_seconds);
bool reference_audio_available(const ServerState & state);
bool speaker_encoder_available(const ServerState & state);
void start_reference_reaper(ServerState & state);
void stop_reference_reaper(ServerState & state);
void reference_reaper_loop(ServerState & state);

// Request fields and speaker resolution.
bool set(const json & value, const std::string & key);
bool nonempty(const json & value, const std::string & key);
std::optional<std::string> opt_str(const json & value, const std::string & key);
std::string decode_b64_field(const json & value, const std::string & key);
SpeakerPrompt resolve_request_speaker(ServerState & state, const json & body, const Session & session,
                                      const std::string & mode);
std::vector<float> voice_embedding(ServerState & state, const Session & session, const std::string & id);
void keep_reference_prefix(const ServerState & state, std::vector<int32_t> & codes);

// A .npy (D,) or (N, D) array, or a stored .npz holding one, as d floats; 400 otherwise.
std::vector<float> load_embedding_vector(const std::string & bytes, int32_t d, const std::optional<std::string> & name);

// Routes.
json speaker_json(const ServerState & state, const Speaker & voice);
std::string upload_label(const std::optional<std::string> & label, const std::optional<std::string> & name,
                         const std::string & fallback);
void handle_list(ServerState & state, const httplib::Request & req, httplib::Response & res);
void handle_create(ServerState & state, const httplib::Request & req, httplib::Response & res);
void handle_preview(ServerState & state, const httplib::Request & req, httplib::Response & res);
void handle_embedding(ServerState & state, const httplib::Request & req, httplib::Response & res);
void register_speaker_routes(httplib::Server & server, ServerState & state);

}  // namespace ksv
