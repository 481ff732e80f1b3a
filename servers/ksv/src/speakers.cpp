// Voice registry: the default voices read from the voices directory, the session
// voices uploaded by clients, and the lookups every other voice function goes through.

#include "speakers.h"

#include "http.h"
#include "state.h"
#include "util.h"

#include <algorithm>
#include <filesystem>

namespace ksv {

namespace fs = std::filesystem;

namespace {

// The size test must come first, since the unsigned subtraction would wrap for a text shorter than
// the tail.
bool ends_with(const std::string & text, const std::string & tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// From the last dot of the name; empty without one.
std::string extension_of(const std::string & name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Only the last extension comes off: "anna.v2.wav" gives "anna.v2".
std::string stem_of(const std::string & name) {
    return name.substr(0, name.size() - extension_of(name).size());
}

// The error_code overload makes a missing or unreachable path count as false instead of throwing.
bool regular_file(const fs::path & path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Every regular file below root (symbolic links to files included), in generic byte order.
std::vector<fs::path> voice_files(const fs::path & root) {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, ec);
    // A root that cannot be opened gives an empty list, and an error while advancing ends the walk
    // with the files found so far. type_ec is separate, so an entry whose type cannot be read is
    // skipped without ending the loop.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code type_ec;
        if (it->is_regular_file(type_ec)) {
            files.push_back(it->path());
        }
    }
    // The iterator gives no guaranteed order, so sorting makes repeated scans of the same tree
    // visit the files alike.
    std::sort(files.begin(), files.end(),
              [](const fs::path & a, const fs::path & b) { return a.generic_string() < b.generic_string(); });
    return files;
}

std::optional<Speaker> read_default_voice(const fs::path & root, const fs::path & file) {
    const std::string lowered = lower_ascii(file.filename().string());
    // Companion files end in .npy as well. Without this test "anna.codes.npy" would pass the
    // extension check below and be listed as an embedding voice of its own.
    if (ends_with(lowered, ".codes.npy") || ends_with(lowered, ".embedding.npy")) {
        return std::nullopt;
    }
    const std::string ext = extension_of(lowered);
    Speaker voice;
    if (ext == ".npy" || ext == ".npz") {
        voice.source_type = "embedding";
    } else if (is_audio_ext(ext)) {
        voice.source_type = "audio";
    } else {
        return std::nullopt;
    }
    std::error_code ec;
    // Links are resolved here, so the name, the id and the companions come from the target. A link
    // and its target therefore share one id and end up as one entry in the map. A file that has
    // vanished since the scan is skipped.
    const fs::path canonical = fs::canonical(file, ec);
    if (ec) {
        return std::nullopt;
    }
    const std::string name = canonical.filename().string();
    const std::string stem = stem_of(name);
    // Hashing the path relative to the root keeps the id the same across restarts and when the
    // whole directory moves. Renaming the file or moving it within the root changes the id.
    voice.id = "default_" + sha1_hex(canonical.lexically_relative(root).generic_string()).substr(0, 16);
    // "my_voice-1.wav" becomes "my voice 1". A stem made only of separators, such as "__", strips
    // to nothing, and the full file name is used instead.
    std::string label = stem;
    std::replace(label.begin(), label.end(), '_', ' ');
    std::replace(label.begin(), label.end(), '-', ' ');
    label = strip(label);
    voice.label = label.empty() ? name : label;
    voice.path = canonical.string();
    voice.source_mtime = file_mtime(canonical);
    voice.created_at = voice.source_mtime;
    voice.original_name = name;
    voice.is_default = true;

    // Companions are found by appending to the stem, so dots inside it survive: "anna.v2.wav" goes
    // with "anna.v2.txt" and "anna.v2.codes.npy".
    const fs::path stem_path = canonical.parent_path() / stem;
    std::string transcript;
    if (read_file(stem_path.string() + ".txt", transcript) && !strip(transcript).empty()) {
        voice.transcript = strip(transcript);
    }
    // Embedding voices get no companions. The modification times are stored so that same_files
    // notices when a companion has been replaced, added or removed.
    if (voice.source_type == "audio") {
        const fs::path codes = stem_path.string() + ".codes.npy";
        if (regular_file(codes)) {
            voice.codes_path = codes.string();
            voice.codes_mtime = file_mtime(codes);
        }
        const fs::path embedding = stem_path.string() + ".embedding.npy";
        if (regular_file(embedding)) {
            voice.embedding_path = embedding.string();
            voice.embedding_mtime = file_mtime(embedding);
        }
    }
    return voice;
}

// Decides whether cached pcm, codes and embedding still belong to the files on disk. The
// transcript is not compared, because the refresh copies it over in either case.
bool same_files(const Speaker & a, const Speaker & b) {
    return a.path == b.path && a.source_mtime == b.source_mtime && a.source_type == b.source_type &&
           a.codes_path == b.codes_path && a.codes_mtime == b.codes_mtime && a.embedding_path == b.embedding_path &&
           a.embedding_mtime == b.embedding_mtime;
}

// Data already present stays. When two requests compute the same voice at once, the first to reach
// remember wins and the second changes nothing.
template <typename T>
void fill_if_empty(std::vector<T> & target, const std::vector<T> & source) {
    if (target.empty()) {
        target = source;
    }
}

}  // namespace

// Expects the extension in lower case and with its dot; ".WAV" or "wav" would not match.
bool is_audio_ext(const std::string & lowered_ext) {
    static const char * const AUDIO_EXTS[] = {".aac", ".flac", ".m4a", ".mp3", ".ogg", ".opus", ".wav", ".webm"};
    return std::find(std::begin(AUDIO_EXTS), std::end(AUDIO_EXTS), lowered_ext) != std::end(AUDIO_EXTS);
}

// The caller must hold voices_mutex. The map is rebuilt from disk on each call, so added and
// deleted files show up without a restart. If voices_dir is unset, is not a directory or cannot be
// resolved, no default voices remain. Pointers into the old map must not be used afterwards.
void refresh_default_speakers_locked(ServerState & state) {
    std::map<std::string, Speaker> fresh;
    std::error_code ec;
    if (!state.voices_dir.empty() && fs::is_directory(fs::status(state.voices_dir, ec))) {
        const fs::path root = fs::canonical(state.voices_dir, ec);
        for (const fs::path & file : ec ? std::vector<fs::path>() : voice_files(root)) {
            std::optional<Speaker> voice = read_default_voice(root, file);
            if (!voice) {
                continue;
            }
            const auto known = state.default_speakers.find(voice->id);
            if (known != state.default_speakers.end() && same_files(known->second, *voice)) {
                // The old entry is kept for its cached vectors, which a newly scanned voice lacks.
                // Without this, each lookup would throw away earlier decoding and encoder work.
                Speaker kept = known->second;
                kept.transcript = voice->transcript;
                fresh[voice->id] = std::move(kept);
            } else {
                fresh[voice->id] = std::move(*voice);
            }
        }
    }
    state.default_speakers = std::move(fresh);
}

// Default voices are searched first and need no session. The result is a copy, so callers can
// decode and encode after the lock is released; what they compute goes back through remember.
Speaker lookup_voice(ServerState & state, const Session & session, const std::string & id) {
    std::lock_guard<std::mutex> lock(state.voices_mutex);
    refresh_default_speakers_locked(state);
    const auto found = state.default_speakers.find(id);
    if (found != state.default_speakers.end()) {
        return found->second;
    }
    if (!session) {
        fail(400, "Cached speaker operations require the X-TTS-Session-ID header.");
    }
    const auto voices = state.session_speakers.find(*session);
    if (voices == state.session_speakers.end() || voices->second.count(id) == 0) {
        fail(400, "Unknown cached speaker id '" + id + "'.");
    }
    return voices->second.at(id);
}

// Same search as lookup_voice, but a missing session or an unknown id gives false instead of a
// 400.
bool speaker_known(ServerState & state, const Session & session, const std::string & id) {
    std::lock_guard<std::mutex> lock(state.voices_mutex);
    refresh_default_speakers_locked(state);
    if (state.default_speakers.count(id) != 0) {
        return true;
    }
    if (!session) {
        return false;
    }
    const auto voices = state.session_speakers.find(*session);
    return voices != state.session_speakers.end() && voices->second.count(id) != 0;
}

// Stores what a caller computed on its copy while no registry lock was held. The voice may have
// gone in the meantime, in which case the data is dropped and no entry is created.
void remember(ServerState & state, const Session & session, const Speaker & voice) {
    std::lock_guard<std::mutex> lock(state.voices_mutex);
    Speaker * target = nullptr;
    if (voice.is_default) {
        const auto found = state.default_speakers.find(voice.id);
        // A refresh may have replaced the entry while the caller was encoding. Matching path and
        // modification time keep results made from an older audio file out of the new entry.
        if (found != state.default_speakers.end() && found->second.path == voice.path &&
            found->second.source_mtime == voice.source_mtime) {
            target = &found->second;
        }
    } else if (session) {
        const auto voices = state.session_speakers.find(*session);
        if (voices != state.session_speakers.end()) {
            const auto found = voices->second.find(voice.id);
            target = found == voices->second.end() ? nullptr : &found->second;
        }
    }
    if (target != nullptr) {
        fill_if_empty(target->reference_codes, voice.reference_codes);
        fill_if_empty(target->embedding, voice.embedding);
        fill_if_empty(target->pcm, voice.pcm);
    }
}

// speaker_json walks this list, so its order is also the order of speaker_modes in replies.
// "embedding" depends on the model having a speaker dimension.
std::vector<std::string> checkpoint_speaker_modes(const ServerState & state) {
    std::vector<std::string> modes = {"reference"};
    if (state.model.hparams.speaker_dim != 0) {
        modes.push_back("embedding");
    }
    return modes;
}

// Counting, checking and inserting happen under one lock, so two simultaneous uploads cannot both
// take the last free place. The session's own limits on count and audio are tested before the
// server-wide ones.
void store_session_voice(ServerState & state, const std::string & session, Speaker voice) {
    std::lock_guard<std::mutex> lock(state.voices_mutex);
    size_t total = 0;
    uint64_t all_samples = voice.pcm.size();
    for (const auto & entry : state.session_speakers) {
        total += entry.second.size();
        for (const auto & stored : entry.second) {
            all_samples += stored.second.pcm.size();
        }
    }
    // find is used instead of operator[] so that a refused upload leaves no empty entry behind for
    // its session.
    const auto known = state.session_speakers.find(session);
    size_t count = 0;
    uint64_t samples = voice.pcm.size();
    if (known != state.session_speakers.end()) {
        count = known->second.size();
        for (const auto & entry : known->second) {
            samples += entry.second.pcm.size();
        }
    }
    const uint64_t rate = uint64_t(kavel3_generation().sample_rate);
    // count leaves out the new voice while the sample sums include it, hence >= here and > for the
    // audio. With a limit of 3, the third upload finds 2 and passes, and the fourth finds 3 and is
    // refused. A negative limit acts as 0.
    if (count >= size_t(std::max(state.max_session_voices, 0))) {
        fail(413, "This session already holds " + std::to_string(count) + " voices, the most it may keep.");
    }
    // The limit is compared in samples, and exactly reaching it is allowed. At a rate of 1000 and
    // a limit of 60 seconds, 60000 samples fit and 60001 do not. Both factors are 64 bits wide, so
    // the product does not overflow an int.
    if (samples > uint64_t(std::max(state.max_session_audio_seconds, 0)) * rate) {
        fail(413, "The voices of a session may hold at most " + std::to_string(state.max_session_audio_seconds) +
                      " seconds of audio in total.");
    }
    if (all_samples > uint64_t(std::max(state.max_total_session_audio_seconds, 0)) * rate) {
        fail(413, "The session voices of the server may hold at most " +
                      std::to_string(state.max_total_session_audio_seconds) + " seconds of audio in total.");
    }
    if (total >= size_t(std::max(state.max_total_session_voices, 0))) {
        fail(413, "The server already holds the most session voices it keeps (" +
                      std::to_string(state.max_total_session_voices) + ").");
    }
    const std::string id = voice.id;
    state.session_speakers[session][id] = std::move(voice);
}

}  // namespace ksv
