#include "audio-decode.h"

#include "child-process.h"
#include "npy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace {

const int32_t REFERENCE_RATE = 44100;

// The running program's folder, or the current directory when it cannot be told.
fs::path program_folder() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf));
    if (n > 0 && n < (ssize_t)sizeof(buf)) {
        return fs::path(std::string(buf, (size_t)n)).parent_path();
    }
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? fs::path() : cwd;
}

// A bare program name looked up on PATH the way execvp does; empty when not found.
fs::path search_path(const fs::path & name) {
    const char * env = getenv("PATH");
    const std::string paths = env ? env : "/bin:/usr/bin";
    size_t start = 0;
    while (start <= paths.size()) {
        size_t end = paths.find(':', start);
        std::string dir = paths.substr(start, end == std::string::npos ? std::string::npos : end - start);
        fs::path candidate = (dir.empty() ? fs::path(".") : fs::path(dir)) / name;
        struct stat st;
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return {};
}

// The ffmpeg path made ready to start: absolute when it names a folder, looked up on
// PATH when it is a bare name; empty when a bare name is not found.
fs::path resolve_ffmpeg(const fs::path & ffmpeg) {
    if (ffmpeg.has_parent_path()) {
        std::error_code ec;
        fs::path abs = fs::absolute(ffmpeg, ec);
        return ec ? ffmpeg : abs.lexically_normal();
    }
    return search_path(ffmpeg);
}

void report(const std::string & reason, int error_code) {
    fprintf(stderr, "audio: %s (%s)\n", reason.c_str(), strerror(error_code));
}

std::vector<float> decode_audio_ffmpeg(const std::string & path, int32_t sample_rate, int32_t max_seconds) {
    const fs::path ffmpeg = resolve_ffmpeg(audio_ffmpeg_path());
    if (ffmpeg.empty()) {
        fprintf(stderr, "audio: cannot find ffmpeg\n");
        return {};
    }

    // "file:" keeps a path such as "http://...", "concat:a|b" or "-y" from being read
    // as a protocol or an option, and the whitelist keeps the input (and anything a
    // playlist inside it names) on local files.
    const std::vector<std::string> args = {
        "-nostdin",
        "-v",
        "error",
        "-protocol_whitelist",
        "file",
        "-i",
        "file:" + path,
        "-ac",
        "1",
        "-ar",
        std::to_string(sample_rate),
        "-t",
        std::to_string(max_seconds),
        "-f",
        "f32le",
        "-",
    };

    child_process child;
    std::string reason;
    int error_code = 0;
    if (!child_process_start(child, ffmpeg.string(), args, "ffmpeg", reason, error_code)) {
        report(reason, error_code);
        return {};
    }

    std::vector<uint8_t> bytes;
    int read_error = 0;
    const bool read_ok = child_process_read_all(child, bytes, read_error);
    int exit_code = 1;
    int wait_error = 0;
    const bool wait_ok = child_process_wait(child, exit_code, wait_error);
    child_process_free(child);

    if (!read_ok) {
        report("cannot read ffmpeg output", read_error);
        return {};
    }
    if (!wait_ok) {
        report("cannot wait for ffmpeg", wait_error);
        return {};
    }
    if (exit_code != 0 || bytes.empty() || bytes.size() % sizeof(float) != 0) {
        fprintf(stderr, "audio: ffmpeg failed (rc=%d, %zu bytes) for %s\n", exit_code, bytes.size(), path.c_str());
        return {};
    }
    std::vector<float> samples(bytes.size() / sizeof(float));
    memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

bool ends_with_npy(const std::string & path) {
    return path.size() > 3 && path.compare(path.size() - 4, 4, ".npy") == 0;
}

}  // namespace

fs::path audio_ffmpeg_path() {
    const char * env = getenv("KAVEL3_FFMPEG");
    if (env && *env) {
        return fs::path(env);
    }
    const fs::path folder = program_folder();
    const fs::path candidates[] = {
        folder / "ffmpeg",
        folder / "bin" / "ffmpeg",
        folder / ".." / "Resources" / "ffmpeg",
    };
    for (const fs::path & candidate : candidates) {
        std::error_code ec;
        fs::file_status st = fs::status(candidate, ec);
        if (!ec && st.type() != fs::file_type::not_found) {
            return candidate.lexically_normal();
        }
    }
    return fs::path("ffmpeg");
}

std::vector<float> audio_decode_file(const char * path, int32_t sample_rate, int32_t max_seconds) {
    if (!path || !*path || sample_rate <= 0 || max_seconds <= 0) {
        return {};
    }
    return decode_audio_ffmpeg(path, sample_rate, max_seconds);
}

bool audio_load_reference(const std::string & path, int32_t max_seconds, std::vector<float> & samples,
                          std::string & error) {
    samples.clear();
    if (ends_with_npy(path)) {
        std::vector<int64_t> shape;
        if (!npy::load_f32(path, samples, shape) || !(shape.size() == 1 || (shape.size() == 2 && shape[0] == 1))) {
            samples.clear();
            error = "PCM NPY must be F32 [samples] or [1,samples] at 44100 Hz";
            return false;
        }
    } else {
        if (!path.empty() && max_seconds > 0) {
            samples = decode_audio_ffmpeg(path, REFERENCE_RATE, max_seconds);
        }
        if (samples.empty()) {
            error = "cannot decode reference audio";
            return false;
        }
    }
    // A maximum of 0 or less admits nothing.
    const uint64_t limit = max_seconds > 0 ? (uint64_t)max_seconds * REFERENCE_RATE : 0;
    if (samples.empty() || samples.size() > limit) {
        samples.clear();
        error = "reference must contain 1.." + std::to_string(limit) + " mono samples";
        return false;
    }
    return true;
}
