#pragma once

// Prompts: the rows the backbone reads for one utterance (n_codebooks audio
// cells and one text cell per row), the conditioning that travels beside them,
// the guidance twin, the conditioning check and the .cond.json sidecar.

#include "kavel3.h"

#include <cstdint>
#include <string>
#include <vector>

struct kavel3_conditioning {
    int32_t speaker_row = -1;                // row taking the speaker embedding, -1: none
    std::vector<float> speaker_embedding;    // speaker_dim values when speaker_row >= 0
    int32_t condition_row = -1;              // condition i takes row condition_row + i, -1: none
    std::vector<int32_t> condition_buckets;  // per condition; the bucket count itself means "unknown"
    int32_t accent = -1;                     // accent adapter for every row, -1: none
    float accent_strength = 0.0f;
};

struct kavel3_prompt {
    std::vector<int32_t> ids;  // rows x (n_codebooks + 1) cells, row-major
    int32_t rows = 0;
    int32_t speaker_rows = 0;    // rows of the speaker prefix at the top
    int32_t prefill_frames = 0;  // silence prefill rows at the bottom
    kavel3_conditioning conditioning;
};

struct kavel3_prompt_options {
    const int32_t * reference_codes = nullptr;  // reference_frames x n_codebooks, by frame; borrowed
    int32_t reference_frames = 0;
    const float * speaker_embedding = nullptr;  // speaker_dim values; borrowed
    std::vector<int32_t> condition_buckets;     // empty: every condition "unknown"
    int32_t silence_prefill_frames;

    kavel3_prompt_options();  // silence prefill from the generation defaults
};

// Builds the prompt of text (UTF-8, private-use markers allowed). On a refusal
// out is left reset and the message goes to *err, or to stderr as "kavel3: %s"
// when err is null.
bool kavel3_build_prompt(const kavel3_model & model, const std::string & text, const kavel3_prompt_options & options,
                         kavel3_prompt & out, std::string * err);

// Index of the condition called name, -1 when none.
int kavel3_condition_index(const kavel3_model & model, const std::string & name);

// Bucket of value by the condition's edges (never the "unknown" bucket); -1 for an
// unknown condition or a non-finite value.
int kavel3_condition_bucket(const kavel3_model & model, int condition, double value);

// The unconditional twin for speaker guidance: the speaker prefix dropped, every
// condition "unknown". False (twin untouched) when the prompt has no speaker prefix
// or is inconsistent.
bool kavel3_build_cfg_twin(const kavel3_model & model, const kavel3_prompt & prompt, kavel3_prompt & twin);

// The audio cells of the silence prefill rows, prefill_frames x n_codebooks, by frame.
std::vector<int32_t> kavel3_prefill_codes(const kavel3_model & model, const kavel3_prompt & prompt);

// Checks the conditioning against float rows (n_rows x (n_codebooks + 1)) before the
// backbone adds embeddings to the all-pad rows; prints the first problem.
bool kavel3_check_conditioning(const kavel3_model & model, const float * rows, int n_rows,
                               const kavel3_conditioning & cond);

// Speech-edit marker rows of the text embedding, -1 when the layout is inconsistent.
int kavel3_edit_marker_rows(const kavel3_model & model);

// The sidecar beside a prompt file: a final ".npy" becomes ".cond.json", otherwise
// ".cond.json" is appended.
std::string kavel3_cond_path(const std::string & npy_path);

// Writes the conditioning and row counts as one compact JSON line.
bool kavel3_cond_save(const std::string & path, const kavel3_prompt & prompt);

// Reads a sidecar into prompt (ids and rows untouched). err is "missing" when the
// file cannot be opened.
bool kavel3_cond_load(const std::string & path, kavel3_prompt & prompt, std::string & err);
