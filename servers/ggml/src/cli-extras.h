#pragma once

// The probe and logits diagnostics and the accent choice of the generate and speak modes: the
// options, the buffers the generator fills, and the features record handed to kavel3_generate.

#include "kavel3-generate.h"
#include "kavel3-laci.h"
#include "kavel3-prompt.h"
#include "kavel3.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct cli_extras {
    std::string probe_heads_path;  // empty: no probe
    std::string probe_dump_path;
    std::string logits_dump_path;
    std::vector<kavel3_laci::HeadWindow> probe_windows;
    int32_t accent = -1;  // adapter index, -1: none
    float accent_strength = 1.0f;
    std::vector<std::pair<int32_t, float>> probe_trace;  // (argmax, centroid) per decode step
    std::vector<float> logits;                           // n_codebooks x audio_vocab per recorded row
    kavel3_generate_features features;

    cli_extras() = default;
    // The features point into this record.
    cli_extras(const cli_extras &) = delete;
    cli_extras & operator=(const cli_extras &) = delete;
};

// Gives the prompt the chosen accent, loads the probe heads, locates the text span and points the
// features at the buffers. False after printing "probe: ..." on stderr.
bool cli_prepare_extras(const kavel3_model & model, kavel3_prompt & prompt, cli_extras & extras);

// Writes the probe trace [steps, 2] and the logits [rows, n_codebooks, audio_vocab] when asked.
bool cli_save_extras(const kavel3_model & model, const cli_extras & extras);
