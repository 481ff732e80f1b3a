#pragma once

// The codec encoder's networks as chains of one-step graphs over two backend
// buffers used in turn: the acoustic lane (883200 samples at 44160 Hz to 300 latent
// frames of 1024) and the semantic module (pooled SSL features to the 768-value
// semantic latent, and a quantized semantic latent back to 1024 values). The layers
// are the codec's graph pieces in their bfloat16 encoder mode.

#include "qeb-encoder.h"

#include "ggml-backend.h"
#include "ggml.h"

#include <functional>
#include <string>
#include <vector>

namespace qeb_encoder_detail {

// Builds one step: context, graph and input in, output out (nullptr fails the step).
using step_builder = std::function<ggml_tensor *(ggml_context * ctx, ggml_cgraph * graph, ggml_tensor * x)>;

// Activations [channels, frames] in two equal backend buffers; the current one starts at the base of its buffer.
struct encoder_graph {
    explicit encoder_graph(const qeb_model & model) : model(model) {}
    ~encoder_graph();
    encoder_graph(const encoder_graph &) = delete;
    encoder_graph & operator=(const encoder_graph &) = delete;

    // Two buffers of capacity bytes each; false when they cannot be allocated.
    bool allocate(size_t capacity);
    // Uploads channels x frames floats (frame after frame) as the current activation.
    bool upload(const float * data, int64_t channels, int64_t frames);
    // Runs one step; with trace, the layer-0 nodes of stage 0 are handed to it under prefix.
    bool run(const step_builder & build, const qeb_encoder_trace & trace = {}, const std::string & prefix = {});
    // The current activation, frame after frame.
    std::vector<float> download() const;
    // A channels x frames tensor at the base of the buffer the next step writes: a builder
    // that fills it in place and returns it spares the copy. nullptr when it does not fit.
    ggml_tensor * output(ggml_context * ctx, int64_t channels, int64_t frames) const;

    const qeb_model & model;
    ggml_backend_buffer_t buffers[2] = {nullptr, nullptr};
    int current = 0;
    int64_t channels = 0;
    int64_t frames = 0;
    size_t capacity = 0;
};

ggml_tensor * conv(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, ggml_tensor * x,
                   const std::string & name, int dilation, int stride);
ggml_tensor * residual(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, ggml_tensor * x,
                       const std::string & name, int dilation);
ggml_tensor * snake(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, ggml_tensor * x,
                    const std::string & name);
ggml_tensor * transformer(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, ggml_tensor * x,
                          const std::string & name, const qeb_stage_hp & stage, ggml_tensor * positions,
                          ggml_tensor * mask);
ggml_tensor * convnext(ggml_context * ctx, ggml_cgraph * graph, const qeb_model & m, ggml_tensor * x,
                       const std::string & name, bool round_output);
// [C, T] -> [P x C, T / P]: element p + P x c of token t is channel c of frame t x P + p.
ggml_tensor * patch(ggml_context * ctx, ggml_tensor * x, int64_t P);

// Positions 0..S-1 and the window mask of a stage (query i sees keys i - context + 1 .. i), in a
// backend buffer of their own.
struct stage_inputs {
    stage_inputs() = default;
    ~stage_inputs();
    stage_inputs(const stage_inputs &) = delete;
    stage_inputs & operator=(const stage_inputs &) = delete;

    bool build(const qeb_model & m, int64_t S, int64_t context);

    ggml_context * ctx = nullptr;
    ggml_backend_buffer_t buffer = nullptr;
    ggml_tensor * positions = nullptr;  // I32 [S]
    ggml_tensor * mask = nullptr;       // F32 [S, S], key fastest: 0 or minus infinity
};

}  // namespace qeb_encoder_detail

constexpr int64_t k_lane_samples = 883200;  // 20 s at 44160 Hz
constexpr int64_t k_lane_frames = 300;

// 883200 lane samples to 300 x 1024 latent values, frame after frame.
bool acoustic_lane(const qeb_model & model, const float * samples, std::vector<float> & out, const std::string & name,
                   const qeb_encoder_trace & trace);
// encode: 300 x 1024 pooled SSL features to 300 x 768; otherwise 300 x 768 quantized values to 300 x 1024.
bool semantic_module(const qeb_encoder_model & model, const std::vector<float> & in, bool encode,
                     std::vector<float> & out);
