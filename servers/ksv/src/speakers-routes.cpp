// The speaker routes: list the voices, upload a session voice, play a voice's
// audio and read a voice's embedding.

#include "speakers.h"

#include "http.h"
#include "schema.h"
#include "state.h"
#include "util.h"
#include "wav.h"

#include <algorithm>
#include <cmath>

namespace ksv {

namespace {

const char NEED_SESSION[] = "Cached speaker operations require the X-TTS-Session-ID header.";

// Both kinds of slash are cut, whatever platform the name came from. "C:\voices\anna.v2.wav" gives
// "anna.v2", while ".wav" gives an empty stem, which upload_label skips.
std::string file_stem(const std::string & name) {
    std::string base = name;
    const size_t slash = base.find_last_of("/\\");
    if (slash != std::string::npos) {
        base = base.substr(slash + 1);
    }
    const size_t dot = base.rfind('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

json optional_text(const std::optional<std::string> & text) {
    return text ? json(*text) : json(nullptr);
}

}  // namespace

// Takes no lock itself. A voice that lives in the registry must be passed with voices_mutex held,
// as handle_list does; handle_create passes its own local object.
json speaker_json(const ServerState & state, const Speaker & voice) {
    const bool embedding_voice = voice.source_type == "embedding";
    json modes = json::array();
    for (const std::string & mode : checkpoint_speaker_modes(state)) {
        bool keep = false;
        if (mode == "embedding") {
            // One way to an embedding is enough: the voice is an embedding, the encoder can
            // compute one, or a companion file or cached vector already holds it.
            keep = embedding_voice || speaker_encoder_available(state) || !voice.embedding_path.empty() ||
                   !voice.embedding.empty();
        } else if (mode == "reference") {
            // voice_codes refuses embedding voices, so this mode is withheld from them even when
            // reference audio could be encoded.
            keep = !embedding_voice &&
                   (reference_audio_available(state) || !voice.codes_path.empty() || !voice.reference_codes.empty());
        }
        if (keep) {
            modes.push_back(mode);
        }
    }
    const uint32_t d = state.model.hparams.speaker_dim;
    // For a default voice has_preview goes by type, because its pcm is decoded on demand and may
    // still be empty. A session voice needs stored samples. A speaker_dim of 0 is reported as
    // null.
    return json{
        {"id", voice.id},
        {"label", voice.label},
        {"source_type", voice.source_type},
        {"scope", voice.is_default ? "default" : "session"},
        {"is_default", voice.is_default},
        {"original_name", optional_text(voice.original_name)},
        {"created_at", voice.created_at},
        {"has_preview", voice.is_default ? voice.source_type == "audio" : !voice.pcm.empty()},
        {"speaker_modes", modes},
        {"embedding_dim", d != 0 ? json(d) : json(nullptr)},
        {"transcript", optional_text(voice.transcript)},
        {"disabled_controls",
         state.steer_loaded ? json(kavel3_steer_disabled_controls(state.steer, voice.id)) : json::array()},
    };
}

// The first candidate that is not blank wins. A label of spaces with the file name "my_voice.wav"
// gives "my_voice"; underscores stay, unlike in the labels of default voices.
std::string upload_label(const std::optional<std::string> & label, const std::optional<std::string> & name,
                         const std::string & fallback) {
    if (label && !strip(*label).empty()) {
        return strip(*label);
    }
    if (name && !name->empty()) {
        const std::string stem = strip(file_stem(*name));
        if (!stem.empty()) {
            return stem;
        }
    }
    return fallback;
}

void handle_list(ServerState & state, const httplib::Request & req, httplib::Response & res) {
    const Session session = session_id(req);
    // The lock is held to the end because the vectors below store pointers into the registry maps.
    // The refresh replaces default_speakers, so the pointers must be gathered after it and not
    // outlive the lock.
    std::lock_guard<std::mutex> lock(state.voices_mutex);
    refresh_default_speakers_locked(state);
    std::vector<const Speaker *> defaults;
    for (const auto & entry : state.default_speakers) {
        defaults.push_back(&entry.second);
    }
    // ASCII case is ignored, and voices with equal labels keep the order in which the map gave
    // them.
    std::stable_sort(defaults.begin(), defaults.end(), [](const Speaker * a, const Speaker * b) {
        return lower_ascii(a->label) < lower_ascii(b->label);
    });
    json list = json::array();
    for (const Speaker * voice : defaults) {
        list.push_back(speaker_json(state, *voice));
    }
    // Without a session the iterator is end() and only default voices are listed. A session that
    // has stored nothing is no error either.
    const auto voices = session ? state.session_speakers.find(*session) : state.session_speakers.end();
    if (voices != state.session_speakers.end()) {
        std::vector<const Speaker *> uploaded;
        for (const auto & entry : voices->second) {
            uploaded.push_back(&entry.second);
        }
        std::stable_sort(uploaded.begin(), uploaded.end(),
                         [](const Speaker * a, const Speaker * b) { return a->created_at > b->created_at; });
        for (const Speaker * voice : uploaded) {
            list.push_back(speaker_json(state, *voice));
        }
    }
    send_json(res, json{{"speakers", list}}, 200);
}

// The session is checked before anything is decoded. The voice is built as a local object and
// enters the registry only near the end, so a failure on the way stores nothing. The quotas are
// tested last, in store_session_voice, because they need the decoded sample count.
void handle_create(ServerState & state, const httplib::Request & req, httplib::Response & res) {
    const json body = schema::parse_body(req, "SpeakerCreateRequest");
    const Session session = session_id(req);
    if (!session) {
        fail(400, NEED_SESSION);
    }
    Speaker voice;
    voice.created_at = unix_now();
    voice.id = "spk_" + random_hex(12);
    const bool has_audio = nonempty(body, "speaker_audio_base64");
    const bool has_file = nonempty(body, "speaker_embedding_base64");
    if (has_file) {
        if (has_audio) {
            fail(400, "Provide either a reference audio file or a saved embedding file, not both.");
        }
        voice.original_name = opt_str(body, "speaker_embedding_name");
        voice.embedding = load_embedding_vector(decode_b64_field(body, "speaker_embedding_base64"),
                                                int32_t(state.model.hparams.speaker_dim), voice.original_name);
        voice.source_type = "embedding";
        voice.label = upload_label(opt_str(body, "label"), voice.original_name, "Speaker embedding");
    } else if (has_audio) {
        // Either encoder will do, since a clip can serve as an embedding or as reference codes.
        // Only when both are unavailable is the upload refused, and that happens before decoding.
        if (!speaker_encoder_available(state) && !reference_audio_available(state)) {
            fail(400, "audio cloning requires spk-encoder.gguf, or qeb-encoder.gguf and ssl-teacher.gguf");
        }
        voice.original_name = opt_str(body, "speaker_audio_name");
        voice.pcm = decode_audio_bytes(decode_b64_field(body, "speaker_audio_base64"), 60);
        voice.source_type = "audio";
        voice.label = upload_label(opt_str(body, "label"), voice.original_name, "Speaker audio");
    } else {
        fail(400, "Provide an audio file to cache as the speaker reference.");
    }
    // The reply has to be built first, because the next line moves the voice away.
    const json reply = speaker_json(state, voice);
    store_session_voice(state, *session, std::move(voice));
    send_json(res, reply, 200);
}

void handle_preview(ServerState & state, const httplib::Request & req, httplib::Response & res) {
    const Session session = session_id(req);
    Speaker voice = lookup_voice(state, session, req.matches[1]);
    // Audio of a default voice is decoded on demand and handed to remember, so that the registry
    // can keep it. Session voices get no such step: an uploaded embedding has no pcm and ends in
    // the 404 below.
    if (voice.is_default) {
        if (voice.source_type != "audio") {
            fail(400, "Default embedding speakers do not include preview audio.");
        }
        ensure_pcm(voice);
        remember(state, session, voice);
    }
    if (voice.pcm.empty()) {
        fail(404, "Cached speaker preview audio is not available.");
    }
    const std::vector<uint8_t> wav = wav_pcm16_bytes(voice.pcm, 44100);
    res.body.assign(wav.begin(), wav.end());
    // set_header adds an entry to a multimap, so an existing Content-Type has to go first or the
    // response would carry two.
    res.headers.erase("Content-Type");
    res.set_header("Content-Type", "audio/wav");
}

void handle_embedding(ServerState & state, const httplib::Request & req, httplib::Response & res) {
    const std::string id = req.matches[1];
    // This is answered before any lookup, so a model without speaker embeddings gives 404 for
    // unknown ids too, where voice_embedding would give 400.
    if (state.model.hparams.speaker_dim == 0) {
        fail(404, "No speaker embedding for " + py_repr(id) + ".");
    }
    json values = json::array();
    for (float value : voice_embedding(state, session_id(req), id)) {
        // Rounding to six decimals is done in double, so the float nearest 0.1 is sent as 0.1 and
        // not as 0.10000000149. A value of 0.12345678 becomes 0.123457.
        values.push_back(std::round(double(value) * 1000000.0) / 1000000.0);
    }
    send_json(res, json{{"id", id}, {"embedding", values}}, 200);
}

void register_speaker_routes(httplib::Server & server, ServerState & state) {
    // The wrapped handlers keep a reference to state, which must outlive the server. The handler
    // pointer is copied, so nothing refers to this local lambda once registration is done.
    const auto route = [&state](void (*handler)(ServerState &, const httplib::Request &, httplib::Response &)) {
        return guarded(
            [&state, handler](const httplib::Request & req, httplib::Response & res) { handler(state, req, res); });
    };
    server.Get("/v2/speakers", route(handle_list));
    server.Post("/v2/speakers", route(handle_create));
    // The pattern accepts exactly one path segment as the id, and the handler reads it from
    // matches[1].
    server.Get("/v2/speakers/([^/]+)/preview", route(handle_preview));
    server.Get("/v2/speakers/([^/]+)/embedding", route(handle_embedding));
}

}  // namespace ksv
