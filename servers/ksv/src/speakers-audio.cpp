// Reference audio and the cloning encoders: uploaded audio decoded through a
// temporary file and ffmpeg, default voices decoded on first use, the codec
// encoder with the SSL teacher (reference codes) and the speaker encoder
// (embeddings) loaded on first use, and the reaper that unloads the reference
// encoders after a spell of idleness.

#include "speakers.h"

#include "audio-decode.h"
#include "http.h"
#include "state.h"
#include "util.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace ksv {

namespace fs = std::filesystem;

namespace {

const int32_t SAMPLE_RATE = 44100;

int64_t steady_now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The cloning encoders through the engine's interfaces; loads and runs are true on success.
bool load_reference_encoders(ServerState & state) {
    // The codec encoder is not tried when the teacher fails, so a false result can leave either
    // one loaded; the caller then frees both.
    return ssl_load(state.ssl_teacher, state.ssl_teacher_path.c_str(), state.gpu) &&
           qeb_encoder_load(state.qeb_encoder, state.qeb_encoder_path.c_str(), state.gpu);
}

void free_reference_encoders(ServerState & state) {
    qeb_encoder_free(state.qeb_encoder);
    ssl_free(state.ssl_teacher);
}

bool run_reference_encoder(const ServerState & state, const std::vector<float> & pcm, std::vector<int32_t> & codes) {
    return qeb_encode(state.qeb_encoder, state.ssl_teacher, pcm.data(), int(pcm.size()), codes);
}

bool load_speaker_encoder(ServerState & state) {
    return spk_load(state.spk_encoder, state.spk_encoder_path.c_str(), state.gpu);
}

void free_speaker_encoder(ServerState & state) {
    spk_free(state.spk_encoder);
}

bool run_speaker_encoder(const ServerState & state, const std::vector<float> & pcm, std::vector<float> & embedding) {
    return spk_embed(state.spk_encoder, pcm.data(), int64_t(pcm.size()), SAMPLE_RATE, embedding, {});
}

// An exclusively created file that nobody else can share: "kavel3-<pid>-<12 hex>.audio"
// in the temporary directory.
struct TempAudioFile {
    std::string path;
    int fd = -1;

    TempAudioFile() {
        // Built once per process; only the random part differs from file to file.
        static const std::string prefix =
            (fs::temp_directory_path() / ("kavel3-" + std::to_string(::getpid()) + "-")).string();
        for (;;) {
            path = prefix + random_hex(12) + ".audio";
            // O_EXCL makes an existing name fail with EEXIST, which draws a new name; any other
            // error ends the loop with a 500. O_CLOEXEC keeps the descriptor out of programs
            // started meanwhile.
            fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0) {
                return;
            }
            if (errno != EEXIST) {
                fail(500, "cannot write a temporary audio file");
            }
        }
    }
    ~TempAudioFile() {
        if (fd >= 0) {
            ::close(fd);
        }
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove(path, ec);
    }

    bool write_all(const std::string & bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            // A write may take only part of the bytes, so the loop goes on from done; an
            // interrupted call is simply repeated.
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            done += size_t(n);
        }
        // Closing can report a write error that came late, so its result counts. Resetting fd
        // stops the destructor from closing the same number again, which another thread may have
        // been given by then.
        const int closed = ::close(fd);
        fd = -1;
        return closed == 0;
    }
};

bool clip_fits(const std::vector<float> & pcm, int max_seconds) {
    // Widened before multiplying, as an int product would overflow above 48695 seconds. A limit of
    // 60 seconds allows 2646000 samples.
    return !pcm.empty() && int64_t(pcm.size()) <= int64_t(max_seconds) * SAMPLE_RATE;
}

}  // namespace

std::vector<float> decode_audio_bytes(const std::string & bytes, int max_seconds) {
    std::vector<float> pcm;
    {
        // The file lives only for this block: it is closed before the decoder opens it by path,
        // and deleted before the result is judged.
        TempAudioFile file;
        if (!file.write_all(bytes)) {
            fail(500, "failed to write a temporary audio file");
        }
        pcm = audio_decode_file(file.path.c_str(), SAMPLE_RATE, max_seconds);
    }
    if (pcm.empty()) {
        fail(400, "could not decode the reference audio (any container ffmpeg reads, at most " +
                      std::to_string(max_seconds) + " seconds)");
    }
    return pcm;
}

void ensure_pcm(Speaker & voice) {
    // A voice that is not a default one is left as it is, even with no samples. A failed decode
    // leaves pcm empty, so the next call tries again.
    if (!voice.pcm.empty() || !voice.is_default) {
        return;
    }
    voice.pcm = audio_decode_file(voice.path.c_str(), SAMPLE_RATE, 60);
    if (voice.pcm.empty()) {
        fail(400, "Failed to read default voice '" + voice.label + "'.");
    }
}

bool reference_audio_available(const ServerState & state) {
    return !state.qeb_encoder_path.empty() && !state.ssl_teacher_path.empty();
}

bool speaker_encoder_available(const ServerState & state) {
    return !state.spk_encoder_path.empty();
}

// The caller holds encoders_mutex, as encode_audio_codes does; the reaper frees these encoders
// under the same mutex. Codes are either complete on return or cleared before the failure is
// raised.
void encode_reference_locked(ServerState & state, const std::vector<float> & pcm, std::vector<int32_t> & codes,
                             int max_seconds) {
    if (!reference_audio_available(state)) {
        fail(400,
             "reference-mode cloning of audio requires qeb-encoder.gguf and ssl-teacher.gguf; supply --qeb-encoder "
             "and --ssl-teacher");
    }
    if (!state.reference_encoders_loaded) {
        if (!load_reference_encoders(state)) {
            free_reference_encoders(state);
            fail(500, "failed to load the codec encoder or SSL teacher companion");
        }
        state.reference_encoders_loaded = true;
    }
    // Stamped before the run, so idleness counts from the start of the last use; the held mutex
    // keeps the reaper away until the run ends.
    state.encoder_last_use = steady_now_ns();
    // Upper bound on the values a clip may yield, in groups of ten: 10 seconds give (150 + 1) * 10
    // = 1510.
    const size_t max_values = (size_t(std::floor(max_seconds * 15.0)) + 1) * 10;
    if (clip_fits(pcm, max_seconds) && run_reference_encoder(state, pcm, codes) && !codes.empty() &&
        codes.size() % 10 == 0 && codes.size() <= max_values) {
        return;
    }
    codes.clear();
    fail(400, "reference audio encoding failed (maximum " + std::to_string(max_seconds) + " seconds)");
}

// Also needs encoders_mutex held. Unlike the reference encoders, this one stays loaded after its
// first use, since the reaper does not look at it.
void embed_speaker_locked(ServerState & state, const std::vector<float> & pcm, std::vector<float> & embedding,
                          int max_seconds) {
    if (!speaker_encoder_available(state)) {
        fail(400, "speaker-embedding cloning of audio requires spk-encoder.gguf; supply --spk-encoder");
    }
    if (!state.spk_encoder_loaded) {
        if (!load_speaker_encoder(state)) {
            free_speaker_encoder(state);
            fail(500, "failed to load the speaker encoder companion");
        }
        state.spk_encoder_loaded = true;
    }
    // Tested from cheap to costly: the clip's length first, then the run, then that the vector has
    // the size the loaded model takes.
    if (clip_fits(pcm, max_seconds) && run_speaker_encoder(state, pcm, embedding) &&
        embedding.size() == state.model.hparams.speaker_dim) {
        for (float value : embedding) {
            // The negated comparison catches NaN as well as infinity, because any comparison with
            // NaN is false.
            if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
                embedding.clear();
                fail(400, "speaker embedding computation failed");
            }
        }
        return;
    }
    embedding.clear();
    fail(400, "speaker embedding computation failed (maximum " + std::to_string(max_seconds) + " seconds)");
}

std::vector<int32_t> encode_audio_codes(ServerState & state, const std::vector<float> & pcm, int max_seconds) {
    std::vector<int32_t> codes;
    // Held over loading and encoding, so calls run one at a time and the encoders cannot be
    // unloaded midway.
    std::lock_guard<std::mutex> lock(state.encoders_mutex);
    encode_reference_locked(state, pcm, codes, max_seconds);
    return codes;
}

std::vector<float> embed_audio(ServerState & state, const std::vector<float> & pcm, int max_seconds) {
    std::vector<float> embedding;
    std::lock_guard<std::mutex> lock(state.encoders_mutex);
    embed_speaker_locked(state, pcm, embedding, max_seconds);
    return embedding;
}

void start_reference_reaper(ServerState & state) {
    // A limit below 1 turns unloading off: no thread starts, and stop_reference_reaper then finds
    // nothing to join.
    if (state.encoder_idle_seconds < 1) {
        return;
    }
    state.reaper = std::thread([&state] { reference_reaper_loop(state); });
}

void reference_reaper_loop(ServerState & state) {
    std::unique_lock<std::mutex> lock(state.reaper_mutex);
    while (!state.stopping) {
        // Wakes about once a second, so unloading can come roughly a second after the limit. An
        // early wake-up only brings the next check forward.
        state.reaper_cv.wait_for(lock, std::chrono::seconds(1));
        if (state.stopping) {
            break;
        }
        // A held mutex means the encoders are in use, so this round is skipped. Blocking here
        // would keep reaper_mutex held and delay stop_reference_reaper for as long as an encoding
        // lasts.
        std::unique_lock<std::mutex> encoders(state.encoders_mutex, std::try_to_lock);
        if (!encoders.owns_lock()) {
            continue;
        }
        const int64_t idle_ns = int64_t(state.encoder_idle_seconds) * 1000000000;
        if (state.reference_encoders_loaded && steady_now_ns() - state.encoder_last_use >= idle_ns) {
            free_reference_encoders(state);
            state.reference_encoders_loaded = false;
            std::fprintf(stderr, "kavel3-server: reference encoder unloaded after %ds idle\n",
                         state.encoder_idle_seconds);
        }
    }
}

// The stopping flag must already be true, as stop_scheduler sets it; otherwise the join would not
// end. Passing through reaper_mutex ensures the loop is either waiting, and gets the notify, or
// will still see the flag.
void stop_reference_reaper(ServerState & state) {
    { std::lock_guard<std::mutex> lock(state.reaper_mutex); }
    state.reaper_cv.notify_all();
    if (state.reaper.joinable()) {
        state.reaper.join();
    }
}

}  // namespace ksv
