#pragma once

// Audio files of any container and codec as float32 mono PCM, decoded by an ffmpeg
// child process that writes raw little-endian float32 samples to its standard output.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The ffmpeg program to run: KAVEL3_FFMPEG when set and not empty (unchanged, not
// checked); else "ffmpeg" in the running program's folder, in its "bin" subfolder or
// in "../Resources", the first that exists, in lexically normal form; else the bare
// name "ffmpeg", looked up on PATH when it is started.
std::filesystem::path audio_ffmpeg_path();

// Decodes `path` to mono float32 at `sample_rate` Hz, at most `max_seconds` seconds.
// Empty without a message when `path` is null or empty or either number is 0 or less;
// empty with one "audio: " line on standard error when decoding fails.
// The path reaches ffmpeg only as a local file: no protocol prefix ("http:",
// "concat:"), no leading "-" and no nested URL can make it read anything else.
std::vector<float> audio_decode_file(const char * path, int32_t sample_rate, int32_t max_seconds);

// Loads a reference recording at 44100 Hz: a path ending in ".npy" is read as float32
// samples of shape [n] or [1, n], any other path is decoded through ffmpeg. At most
// `max_seconds` x 44100 samples are accepted. `samples` is replaced; false with the
// reason in `error` on failure (`samples` then empty).
bool audio_load_reference(const std::string & path, int32_t max_seconds, std::vector<float> & samples,
                          std::string & error);
