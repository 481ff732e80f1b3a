// Request speaker resolution: a request's speaker fields, for the speaker mode the
// planner chose, become reference codes or a speaker embedding.

#include "speakers.h"

#include "cli-companions.h"
#include "http.h"
#include "kavel3-generation.h"
#include "state.h"
#include "util.h"

#include <cmath>
#include <cstdio>

namespace ksv {

namespace {

// The same cap goes to the clip decoder and to both encoders here. handle_create passes its own
// literal 60 for uploaded clips, so the two values have to be changed together to stay equal.
const int REFERENCE_SECONDS = 60;

const char CLIP_AND_FILE[] = "Provide either a reference audio file or a saved embedding file, not both.";

std::vector<float> decode_clip(const json & body) {
    return decode_audio_bytes(decode_b64_field(body, "speaker_audio_base64"), REFERENCE_SECONDS);
}

int32_t embedding_dim(const ServerState & state) {
    return int32_t(state.model.hparams.speaker_dim);
}

// The codes written out in the request: n_codebooks ids per row, within the codebook.
void read_written_codes(const ServerState & state, const json & rows, std::vector<int32_t> & codes) {
    const size_t width = state.model.hparams.n_codebooks;
    // Checking stops at the first row that is not an array of exactly n_codebooks entries, so the
    // loops below can flatten the rows without looking at their shape again. Empty and non-array
    // input fails here as well.
    bool shaped = rows.is_array() && !rows.empty();
    for (size_t r = 0; shaped && r < rows.size(); ++r) {
        shaped = rows[r].is_array() && rows[r].size() == width;
    }
    if (!shaped) {
        fail(400, "speaker_reference_codes must be a non-empty [frames, codebooks] list");
    }
    // This is a separate pass, so a negative id anywhere gives the non-negative message even when
    // an earlier id is too large. With a codebook of 1024, the row [5000, -1] is refused because
    // of the -1.
    for (const json & row : rows) {
        for (const json & value : row) {
            if (value.get<int64_t>() < 0) {
                fail(400, "speaker_reference_codes must be non-negative");
            }
        }
    }
    const int64_t size = state.model.hparams.codebook_size;
    for (const json & row : rows) {
        for (const json & value : row) {
            const int64_t code = value.get<int64_t>();
            if (code >= size) {
                fail(400, "speaker_reference_codes must be codec ids in [0, " + std::to_string(size - 1) + "]");
            }
            // Only values in [0, size) get here. They are appended row by row, so frame r starts
            // at index r * n_codebooks, the layout keep_reference_prefix relies on when it cuts.
            codes.push_back(int32_t(code));
        }
    }
}

// Codes of a named voice: cached, shipped next to its file, or encoded from its audio.
void voice_codes(ServerState & state, const Session & session, const std::string & id, std::vector<int32_t> & out) {
    // This is a private copy, so the loading and encoding below run without voices_mutex. Results
    // reach the registry only through remember.
    Speaker voice = lookup_voice(state, session, id);
    if (voice.source_type != "audio") {
        fail(400, voice.is_default ? "Default voice '" + voice.label +
                                         "' is an embedding file; this checkpoint needs reference audio."
                                   : "Cached speaker '" + voice.label + "' has no reference audio.");
    }
    if (voice.reference_codes.empty()) {
        if (!voice.codes_path.empty()) {
            std::string error;
            if (!mp_load_reference_codes(voice.codes_path, voice.reference_codes, error,
                                         kavel3_generation().reference_max_frames)) {
                std::fprintf(stderr, "kavel3-server: cannot load shipped codes %s (%s); encoding %s\n",
                             voice.codes_path.c_str(), error.c_str(), voice.path.c_str());
                // Emptying the vector after a failed load is what sends control on to the encoder
                // below, whatever the loader left in it.
                voice.reference_codes.clear();
            }
        }
        if (voice.reference_codes.empty()) {
            // Encoder runs are serialised by encoders_mutex. The lock ends with this block, before
            // remember takes voices_mutex, so the two are not held together.
            std::lock_guard<std::mutex> lock(state.encoders_mutex);
            ensure_pcm(voice);
            encode_reference_locked(state, voice.pcm, voice.reference_codes, REFERENCE_SECONDS);
            // Trimming comes before remember, so the registry keeps the shortened codes and later
            // requests can use them as they are.
            keep_reference_prefix(state, voice.reference_codes);
        }
        remember(state, session, voice);
    }
    out = voice.reference_codes;
}

// Spherical interpolation between two voices. The angle is measured on normalised values, but the
// weights are applied to the raw vectors, so their lengths still affect the result; t = 0 gives a
// and t = 1 gives b. Both vectors must have the same size, because b is indexed by the size of a.
std::vector<float> blend(ServerState & state, const json & body, const Session & session, bool has_a, bool has_b) {
    if (!has_a || !has_b) {
        fail(400, "Provide both cached speaker ids to blend between two speakers.");
    }
    const std::vector<float> a =
        voice_embedding(state, session, body["speaker_blend_embedding_id_a"].get<std::string>());
    const std::vector<float> b =
        voice_embedding(state, session, body["speaker_blend_embedding_id_b"].get<std::string>());
    double t = 0.5;
    if (set(body, "speaker_blend_t")) {
        t = body["speaker_blend_t"].get<double>();
        // The range test is negated so that NaN, for which both comparisons are false, is refused
        // too.
        if (!(t >= 0.0 && t <= 1.0)) {
            fail(400, "speaker_blend_t must be between 0.0 and 1.0.");
        }
    }
    float na = 0.0f, nb = 0.0f;
    for (size_t i = 0; i < a.size(); ++i) {
        na += a[i] * a[i];
        nb += b[i] * b[i];
    }
    // The small addend keeps an all-zero vector from causing a division by zero; the cosine then
    // comes out as 0.
    na = std::sqrt(na) + 1e-8f;
    nb = std::sqrt(nb) + 1e-8f;
    float c = 0.0f;
    for (size_t i = 0; i < a.size(); ++i) {
        c += (a[i] / na) * (b[i] / nb);
    }
    // Rounding can push the cosine of nearly identical vectors slightly above 1, where acos would
    // return NaN, so the ends are handled before it is called.
    const float theta = c <= -1.0f ? float(M_PI) : c >= 1.0f ? 0.0f : std::acos(c);
    const float tf = float(t);
    std::vector<float> out(a.size());
    // For orthogonal vectors theta is pi/2, and t = 0.5 gives both weights sin(pi/4) / 1, about
    // 0.707. For identical vectors sin(theta) is 0 and the division would be 0/0, so tiny angles
    // use the plain linear mix.
    if (theta >= 1e-6f) {
        const float wa = std::sin((1.0f - tf) * theta) / std::sin(theta);
        const float wb = std::sin(tf * theta) / std::sin(theta);
        for (size_t i = 0; i < a.size(); ++i) {
            out[i] = wa * a[i] + wb * b[i];
        }
    } else {
        for (size_t i = 0; i < a.size(); ++i) {
            out[i] = (1.0f - tf) * a[i] + tf * b[i];
        }
    }
    return out;
}

}  // namespace

// An explicit JSON null counts the same as a missing key. The contains test has to come before the
// const operator[], which requires the key to exist.
bool set(const json & value, const std::string & key) {
    return value.is_object() && value.contains(key) && !value[key].is_null();
}

// A present value that is not a string makes get throw; it does not count as empty.
bool nonempty(const json & value, const std::string & key) {
    return set(value, key) && !value[key].get<std::string>().empty();
}

// An empty string stays distinct from an absent one: it comes back as a set optional, and
// upload_label then deals with blank text.
std::optional<std::string> opt_str(const json & value, const std::string & key) {
    if (!set(value, key)) {
        return std::nullopt;
    }
    return value[key].get<std::string>();
}

// The key must be present, which callers establish with nonempty. The decoded bytes travel in a
// std::string that may contain zero bytes, so its size counts and not a terminator.
std::string decode_b64_field(const json & value, const std::string & key) {
    const std::string text = value[key].get<std::string>();
    // A data URL separates its header from its payload with a comma. A value such as
    // "data:audio/wav;base64" has none and gets this message instead of the general base64 one.
    // Text shorter than five characters simply compares unequal.
    if (strip(text).compare(0, 5, "data:") == 0 && text.find(',') == std::string::npos) {
        fail(400, "Invalid data URL for " + key + ".");
    }
    std::vector<uint8_t> bytes;
    if (!b64_decode_strict(text, bytes)) {
        fail(400, key + " must be valid base64-encoded data.");
    }
    return std::string(bytes.begin(), bytes.end());
}

// Drops whole frames from the end, because the limit is a multiple of the row width. With 8
// codebooks and a limit of 100 frames, 800 ids stay, so a list of 1000 loses its last 25 frames.
// Shorter lists are left alone.
void keep_reference_prefix(const ServerState & state, std::vector<int32_t> & codes) {
    const size_t keep = size_t(state.model.hparams.n_codebooks) * size_t(kavel3_generation().reference_max_frames);
    if (codes.size() > keep) {
        codes.resize(keep);
    }
}

// The sources are tried in order: the cached vector, then for an embedding voice its own file, or
// for an audio voice the shipped companion and after that the encoder. An embedding voice has no
// further fallback, so an unreadable file ends the request. The result goes to remember, which
// lets later calls skip all of this.
std::vector<float> voice_embedding(ServerState & state, const Session & session, const std::string & id) {
    Speaker voice = lookup_voice(state, session, id);
    const int32_t d = embedding_dim(state);
    if (voice.embedding.empty()) {
        if (voice.source_type == "embedding") {
            std::string bytes;
            if (!read_file(voice.path, bytes)) {
                fail(400, "Failed to read default voice '" + voice.label + "'.");
            }
            voice.embedding = load_embedding_vector(bytes, d, voice.original_name);
        } else {
            if (!voice.embedding_path.empty()) {
                std::string bytes;
                std::string reason;
                // A bad companion must not end the request, since the audio can still be embedded.
                // Exceptions are therefore turned into a reason for the log, and the empty vector
                // leads on to the encoder. HttpError has its own handler because its text sits in
                // the JSON body.
                try {
                    if (!read_file(voice.embedding_path, bytes)) {
                        throw std::runtime_error("unreadable");
                    }
                    voice.embedding = load_embedding_vector(bytes, d, std::nullopt);
                } catch (const HttpError & e) {
                    reason = e.body.value("detail", std::string());
                } catch (const std::exception & e) {
                    reason = e.what();
                }
                if (voice.embedding.empty()) {
                    std::fprintf(stderr, "kavel3-server: cannot load shipped embedding %s (%s); embedding %s\n",
                                 voice.embedding_path.c_str(), reason.c_str(), voice.path.c_str());
                }
            }
            if (voice.embedding.empty()) {
                std::lock_guard<std::mutex> lock(state.encoders_mutex);
                ensure_pcm(voice);
                embed_speaker_locked(state, voice.pcm, voice.embedding, REFERENCE_SECONDS);
            }
        }
        remember(state, session, voice);
    }
    return voice.embedding;
}

// result.mode is set only once a source has been resolved. Without speaker fields, or with a mode
// other than the two handled here, the caller gets a default-constructed prompt. Conflicting
// sources are refused before any decoding or encoding starts.
SpeakerPrompt resolve_request_speaker(ServerState & state, const json & body, const Session & session,
                                      const std::string & mode) {
    const bool has_audio = nonempty(body, "speaker_audio_base64");
    const bool has_file = nonempty(body, "speaker_embedding_base64");
    const bool has_id = nonempty(body, "speaker_embedding_id");
    const bool has_a = nonempty(body, "speaker_blend_embedding_id_a");
    const bool has_b = nonempty(body, "speaker_blend_embedding_id_b");
    // This uses set because the value is a list. An empty list therefore counts as given, and in
    // reference mode read_written_codes refuses it.
    const bool has_codes = set(body, "speaker_reference_codes");

    SpeakerPrompt result;
    if (mode == "reference") {
        if (has_file || has_a || has_b) {
            fail(400,
                 "This checkpoint conditions on raw reference audio and does not accept speaker embedding "
                 "files or embedding blends.");
        }
        if (has_codes) {
            if (has_audio || has_id) {
                fail(400,
                     "Provide either speaker_reference_codes or a reference clip (audio or a speaker id), not "
                     "both.");
            }
            read_written_codes(state, body["speaker_reference_codes"], result.reference_codes);
            keep_reference_prefix(state, result.reference_codes);
        } else if (has_id) {
            if (has_audio) {
                fail(400, "Provide either a reference audio file or a cached speaker id, not both.");
            }
            voice_codes(state, session, body["speaker_embedding_id"].get<std::string>(), result.reference_codes);
        } else if (has_audio) {
            // The clip is decoded before the mutex is taken, so other requests wait only for the
            // encoder run.
            const std::vector<float> pcm = decode_clip(body);
            std::lock_guard<std::mutex> lock(state.encoders_mutex);
            encode_reference_locked(state, pcm, result.reference_codes, REFERENCE_SECONDS);
            keep_reference_prefix(state, result.reference_codes);
        } else {
            return result;
        }
    } else if (mode == "embedding") {
        if (has_codes) {
            fail(400, "speaker_reference_codes need speaker_mode=reference.");
        }
        if (has_audio && has_file) {
            fail(400, CLIP_AND_FILE);
        }
        // This counts kinds of source, not fields. A single blend id makes 1 and goes on to blend,
        // which asks for the other one; an upload together with a cached id makes 2 and is
        // refused.
        const int sources = int(has_audio || has_file) + int(has_id) + int(has_a || has_b);
        if (sources == 0) {
            return result;
        }
        if (sources > 1) {
            fail(400,
                 "Provide speaker conditioning via upload, one cached speaker id, or two cached ids for "
                 "blending.");
        }
        if (has_a || has_b) {
            result.embedding = blend(state, body, session, has_a, has_b);
        } else if (has_id) {
            result.embedding = voice_embedding(state, session, body["speaker_embedding_id"].get<std::string>());
        } else if (has_file) {
            result.embedding = load_embedding_vector(decode_b64_field(body, "speaker_embedding_base64"),
                                                     embedding_dim(state), opt_str(body, "speaker_embedding_name"));
        } else {
            const std::vector<float> pcm = decode_clip(body);
            std::lock_guard<std::mutex> lock(state.encoders_mutex);
            embed_speaker_locked(state, pcm, result.embedding, REFERENCE_SECONDS);
        }
    } else {
        return result;
    }
    result.mode = mode;
    return result;
}

}  // namespace ksv
