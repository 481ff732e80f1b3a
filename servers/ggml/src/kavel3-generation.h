#pragma once

// Request defaults and limits shared by every front end, read once from an
// embedded document, and the output soft limiter whose knee comes from them.

#include <cstddef>
#include <cstdint>
#include <string_view>

struct kavel3_generation_defaults {
    int32_t sample_rate;
    float temperature;
    float top_p;
    float min_p;
    float repetition_penalty;
    int32_t topk;
    int32_t repetition_window;
    int32_t repetition_codebooks;
    int32_t silence_prefill_default;
    int32_t silence_prefill_max;
    int32_t decode_context_frames;
    int32_t reference_max_frames;
    int32_t max_frames;
    int32_t stream_codebooks_default;
    bool stream_first_only;  // early partial-frame decoding for the first chunk only
    double reference_max_seconds;
    double upload_max_seconds;
    double edit_max_seconds;
    double output_limit_dbfs;
};

// The embedded JSON document the defaults are read from.
std::string_view kavel3_generation_json();

// The process-wide defaults, parsed on the first call.
const kavel3_generation_defaults & kavel3_generation();

// Bends samples louder than the knee (output_limit_dbfs) smoothly towards full
// scale, in place; quieter samples and NaNs pass unchanged.
void kavel3_soft_limit(float * samples, size_t count);
