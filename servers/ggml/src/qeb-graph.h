#pragma once

// Graph pieces of the codec (shared with the codec encoder) and the decode graph.
// Activations are F32 [channels, time] in ggml order.

#include "qeb.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Building context of one codec graph.
struct render_ctx {
    ggml_context * ctx = nullptr;
    const qeb_model & model;
    int32_t commit = 0;  // frames this graph commits; histories are taken at step commit * stride
    int32_t stride = 1;  // time steps per input frame at the current resolution
    std::vector<ggml_tensor *> hist_in;
    std::vector<ggml_tensor *> hist_out;
    ggml_cgraph * graph = nullptr;
    qeb_stream * stream = nullptr;  // key/value rings of the layers, or none
    int32_t layer = 0;              // transformer layers built so far: the ring index
    bool bf16 = false;              // round activations to bfloat16 at the encoder's points
    bool narrow_out = false;        // in bf16 mode also round each ConvNeXt block's output

    explicit render_ctx(const qeb_model & m) : model(m) {}
};

// x [C, T] -> [C, n + T]: n steps saved by the previous graph before the first step.
ggml_tensor * with_history(render_ctx & rc, ggml_tensor * x, int n);
// x + inv_alpha * sin^2(alpha * x), same shape.
ggml_tensor * snake(render_ctx & rc, ggml_tensor * x, const std::string & prefix);
void snake_cpu(ggml_tensor * dst, const ggml_tensor * x, const ggml_tensor * alpha, const ggml_tensor * inv_alpha,
               int ith, int nth, void * userdata);
// x [D, T] -> [D, T]; pos I32 [T]; rows I32 [T] (ring rows, with a stream); mask F16 [L or T, T].
ggml_tensor * transformer_layer(render_ctx & rc, ggml_tensor * x, const std::string & prefix, const qeb_stage_hp & stage,
                         ggml_tensor * pos, ggml_tensor * rows, ggml_tensor * mask);
// x [C, T] -> [C, T]
ggml_tensor * convnext_block(render_ctx & rc, ggml_tensor * x, const std::string & prefix);
// w [IC, OC, K], b [OC], x [IC, T] -> [OC, T / stride]
ggml_tensor * encoder_conv(render_ctx & rc, ggml_tensor * w, ggml_tensor * b, ggml_tensor * x, int dilation,
                           int stride);
// w [IC, OC, K], b [OC], x [IC, T] -> [OC, T] (+ residual)
ggml_tensor * conv_causal(render_ctx & rc, ggml_tensor * w, ggml_tensor * b, ggml_tensor * x, int dilation,
                          ggml_tensor * residual);

struct stage_attn {
    ggml_tensor * pos = nullptr;   // I32 [tokens]
    ggml_tensor * rows = nullptr;  // I32 [tokens]
    ggml_tensor * mask = nullptr;  // F16 [cache_len, tokens]
    int32_t stride = 0;
    int32_t tokens = 0;
    int32_t context = 0;
    int32_t cache_len = 0;
};

struct qeb_model::qeb_graph {
    ggml_context * ctx = nullptr;
    ggml_cgraph * graph = nullptr;
    ggml_gallocr * galloc = nullptr;  // a GPU graph's own; none on the CPU or with the model's scheduler
    std::vector<ggml_tensor *> codes;  // I32 [T] per codebook
    std::vector<ggml_tensor *> hist_in;
    std::vector<ggml_tensor *> hist_out;
    std::vector<ggml_tensor *> scales;  // F32 [1, T] per partial codebook, else none
    ggml_tensor * res_bias_in = nullptr;  // F32 [latent_dim, T] for a partial graph
    std::array<ggml_tensor *, 2> out = {nullptr, nullptr};  // F32 [n_fft[k] + 2, T * 16]
    std::vector<stage_attn> attn;
    uint64_t stream_id = 0;
    std::vector<int32_t> code_buf;
    std::vector<int32_t> pos_buf;
    std::vector<int32_t> row_buf;
    std::vector<uint16_t> mask_buf;

    qeb_graph() = default;
    qeb_graph(const qeb_graph &) = delete;
    qeb_graph & operator=(const qeb_graph &) = delete;
    ~qeb_graph();
};

// A built and allocated decode graph of T frames committing `commit` for the
// stream; partial is empty for complete frames, else entry k marks codebook k
// missing in some frame. nullptr after one line on stderr.
std::shared_ptr<qeb_model::qeb_graph> build_decode_graph(const qeb_model & model, qeb_stream & stream, int T,
                                                         int commit, const std::vector<bool> & partial);
