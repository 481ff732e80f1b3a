#pragma once

// Companion model files next to the backbone, and the speaker-source .npy files
// (a [192] speaker embedding, or [T,10] reference codes) the command line reads and writes.

#include "kavel3-prompt.h"

#include <cstdint>
#include <string>
#include <vector>

// True when the file opens for reading.
bool mp_file_exists(const std::string & path);

// The directory part of a path ("." when it has no separator).
std::string mp_parent_dir(const std::string & path);

// The backbone's directory joined with name when that file exists, else "".
std::string mp_find_companion(const std::string & backbone_path, const std::string & name);

// "error: NAME not found (tried: ...)" and the hint naming the converter kind, on stderr.
void mp_print_missing_hint(const std::string & name, const std::string & tried);

// [192] or [1,192] float32/float64, finite values; false with values empty and the reason in error.
bool mp_load_speaker_embedding(const std::string & path, std::vector<float> & values, std::string & error);
bool mp_save_speaker_embedding(const std::string & path, const std::vector<float> & values);

// [T,10] codec ids 0..4095 (int or whole float dtypes); keeps the first max_frames frames,
// frame-major, but validates every element of the file.
bool mp_load_reference_codes(const std::string & path, std::vector<int32_t> & codes, std::string & error,
                             int64_t max_frames);
bool mp_save_reference_codes(const std::string & path, const std::vector<int32_t> & codes);

// Reads the ".cond.json" sidecar of an ids .npy into prompt; a missing sidecar leaves the prompt
// as it was and counts as success. Prints "<sidecar>: <reason>" for a bad one.
bool mp_load_cond_sidecar(const std::string & ids_path, kavel3_prompt & prompt);
