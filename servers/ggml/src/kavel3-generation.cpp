/*
 * Turns an embedded JSON document into one process-wide set of defaults and derives an output
 * limiter from it. Parsing and the knee calculation each run once, inside function-local statics,
 * so concurrent first callers wait for a single result. The limiter pulls its knee through the
 * defaults, so its first non-empty call may parse the document and can throw.
 */
#include "kavel3-generation.h"

#include "embedded-data.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// A missing key or a value of the wrong kind throws, so an edited document
// that breaks the record is caught at the first call.
kavel3_generation_defaults parse_defaults() {
    const std::string_view text = kavel3_generation_json();
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end());
    const nlohmann::json & s = doc.at("sampling");
    kavel3_generation_defaults d;
    d.sample_rate = doc.at("sample_rate").get<int32_t>();
    d.temperature = s.at("temperature").get<float>();
    d.top_p = s.at("top_p").get<float>();
    d.min_p = s.at("min_p").get<float>();
    d.repetition_penalty = s.at("repetition_penalty").get<float>();
    d.topk = s.at("topk").get<int32_t>();
    d.repetition_window = s.at("repetition_window").get<int32_t>();
    d.repetition_codebooks = s.at("repetition_codebooks").get<int32_t>();
    d.silence_prefill_default = doc.at("silence_prefill_frames").at("default").get<int32_t>();
    d.silence_prefill_max = doc.at("silence_prefill_frames").at("max").get<int32_t>();
    d.decode_context_frames = doc.at("decode_context_frames").get<int32_t>();
    d.reference_max_frames = doc.at("reference_max_frames").get<int32_t>();
    d.max_frames = doc.at("max_frames").get<int32_t>();
    d.stream_codebooks_default = doc.at("stream_codebooks").at("default").get<int32_t>();
    // Any scope string other than "first" yields false without an error.
    d.stream_first_only = doc.at("stream_codebooks").at("scope").get<std::string>() == "first";
    d.reference_max_seconds = doc.at("audio_max_seconds").at("reference").get<double>();
    d.upload_max_seconds = doc.at("audio_max_seconds").at("upload").get<double>();
    d.edit_max_seconds = doc.at("audio_max_seconds").at("edit").get<double>();
    d.output_limit_dbfs = doc.at("output_limit_dbfs").get<double>();
    return d;
}

struct limiter_knee {
    float knee;
    float width;
};

const limiter_knee & soft_limit_knee() {
    static const limiter_knee k = [] {
        // Decibels to linear amplitude: -6 dBFS gives a knee near 0.501 and a width near 0.499.
        const float knee = (float)std::pow(10.0, kavel3_generation().output_limit_dbfs / 20.0);
        return limiter_knee{knee, 1.0f - knee};
    }();
    return k;
}

}  // namespace

std::string_view kavel3_generation_json() {
    return kavel3_embedded("generation-defaults.json");
}

const kavel3_generation_defaults & kavel3_generation() {
    // If parsing throws, the static stays uninitialised and the next call parses again.
    static const kavel3_generation_defaults defaults = parse_defaults();
    return defaults;
}

void kavel3_soft_limit(float * samples, size_t count) {
    if (count == 0) {
        return;
    }
    const limiter_knee & k = soft_limit_knee();
    for (size_t i = 0; i < count; ++i) {
        const float x = samples[i];
        const float a = std::fabs(x);
        if (a > k.knee) {  // false for NaN
            // Dividing by the width gives the curve slope 1 at the knee, so it joins the untouched
            // range without a kink, and knee + width caps it at 1. With the knee at 0.5, an input
            // of 1.0 becomes 0.5 + 0.5 x tanh(1), about 0.88.
            const float y = std::tanh((a - k.knee) / k.width);
            samples[i] = std::copysign(std::fabs(k.knee + k.width * y), x);
        }
    }
}
