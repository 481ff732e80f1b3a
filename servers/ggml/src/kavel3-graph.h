#pragma once

// Backbone compute graphs: one builder for the full graph over a prompt, the
// slot-prefill chunks and the decode steps. The caller fills a gctx, creates its
// graph, calls build_graph, expands the result with every named output, extra
// output and state write, allocates the graph and then writes the inputs.

#include "kavel3.h"
#include "kavel3-prompt.h"

#include "ggml.h"
#include "ggml-backend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Optional inputs and outputs of a graph: accent gains and router shifts, the
// alignment probe and the head windows of decode graphs.
struct kavel3_feature_io {
    bool accent_on = false;
    ggml_tensor * accent_mask = nullptr;            // F32 [n_adapters x lora_rank, T] "accent.mask"
    ggml_tensor * accent_emask = nullptr;           // F32 [n_adapters x expert_rank, 1, T] "accent.emask"
    std::map<int32_t, ggml_tensor *> router_shift;  // layer -> F32 [E, T] "accent.router_bias.<layer>"

    int32_t probe_text = 0;    // text rows gathered per slot; 0: no probe
    int32_t window_lanes = 0;  // windowed-head entries; 0: none
    std::vector<int32_t> probe_layers;
    ggml_tensor * probe_rows = nullptr;        // I32 [probe_text x n_slots, n_head_kv]
    ggml_tensor * probe_text_index = nullptr;  // F32 [probe_text, 1, 1, 1]
    std::vector<ggml_tensor *> probe_head_on;  // per probe layer: F32 [n_head, 1, n_slots]
    std::vector<ggml_tensor *> probe_lo;       // per probe layer: F32 [1, 1, n_head, n_slots]
    std::vector<ggml_tensor *> probe_hi;
    ggml_tensor * probe_out = nullptr;         // [probe_text, n_slots]
    ggml_tensor * window_slot = nullptr;       // I32 [window_lanes]
    ggml_tensor * window_rows = nullptr;       // I32 [n_rows x window_lanes, n_head_kv]
    ggml_tensor * window_row_index = nullptr;  // F32 [n_rows, 1, 1, 1]
    ggml_tensor * window_cached = nullptr;     // F32 [1, 1, 1, window_lanes]
    ggml_tensor * window_start = nullptr;
    ggml_tensor * window_len = nullptr;
    std::vector<ggml_tensor *> window_on;  // per probe layer: F32 [1, n_head, window_lanes]
    std::vector<ggml_tensor *> window_lo;  // per probe layer: F32 [1, 1, n_head, window_lanes]
    std::vector<ggml_tensor *> window_hi;
};

// The context of one backbone graph build.
struct gctx {
    // Consecutive graph rows of one slot.
    struct segment {
        int32_t row0 = 0;
        int32_t rows = 0;
        int32_t slot = 0;
        int32_t pos0 = 0;  // rows already in the slot's caches
        const kavel3_conditioning * cond = nullptr;
    };

    const kavel3_model * model = nullptr;
    ggml_context * ctx = nullptr;     // no_alloc; owned by the caller
    int32_t n_tokens = 0;             // T
    std::vector<ggml_tensor *> ids;   // I32 [T] "ids.<column>"
    ggml_tensor * pos = nullptr;      // I32 [T]
    ggml_tensor * kv_rows = nullptr;  // I32 [T]
    bool capture = false;
    bool capture_moe = false;
    bool decode = false;
    std::vector<std::pair<std::string, ggml_tensor *>> outputs;
    std::vector<ggml_tensor *> zero_inputs;
    std::vector<std::pair<ggml_tensor *, ggml_tensor *>> state_writes;  // (new state, cache view)
    // Decode graphs only: the caller places each Gated DeltaNet result so that its
    // final states land on the layer's state cache, updated in place without a
    // copy; the convolution tails are scattered by state_rows (each position's
    // slot, n_slots when idle) into the convolution cache's view_src, which holds
    // one scratch slice after the slots.
    bool gdn_state_in_place = false;
    std::vector<std::pair<int, ggml_tensor *>> gdn_results;  // (layer, result [HD, c + D x H x N])
    ggml_tensor * state_rows = nullptr;                      // I32 [n_slots]
    const std::vector<ggml_tensor *> * k_cache = nullptr;               // per layer [Dp, slots x (n_rows + 1), Hkv]
    const std::vector<ggml_tensor *> * v_cache = nullptr;
    const std::vector<ggml_tensor *> * gdn_state = nullptr;       // per layer F32 [D, D, H, slots]
    const std::vector<ggml_tensor *> * gdn_conv_state = nullptr;  // per layer F32 [K - 1, 3 HD, slots]
    int32_t n_slots = 1;
    int32_t n_rows = 0;
    int32_t slot = 0;
    int32_t pos0 = 0;
    ggml_tensor * slot_active = nullptr;  // F32 [n_slots]
    ggml_tensor * kq_mask = nullptr;      // F16 [n_rows, 1, 1, n_slots]
    ggml_tensor * mask = nullptr;
    ggml_cgraph * graph = nullptr;
    const kavel3_conditioning * cond = nullptr;
    std::vector<segment> segments;              // empty: one run of all T rows with slot, pos0, cond
    std::vector<ggml_tensor *> masks;           // F16 [rows + pos0, rows] per segment
    ggml_tensor * cond_keep = nullptr;          // F32 [1, T]
    ggml_tensor * cond_rows = nullptr;          // I32 [T]
    ggml_tensor * cond_zero = nullptr;          // F32 [n_embd, 1]
    std::vector<ggml_tensor *> speaker_inputs;  // F32 [speaker_dim, 1]
    std::vector<ggml_tensor *> bucket_inputs;   // I32 [n_conditions]
    std::vector<int32_t> speaker_row_of;
    std::vector<int32_t> cond_row_of;
    std::vector<int32_t> steer_sources;
    std::vector<ggml_tensor *> steer_inputs;  // F32 [n_embd, T] "steer.<point>"
    std::shared_ptr<kavel3_feature_io> features;
    ggml_tensor * probe_sum = nullptr;
    std::vector<ggml_tensor *> extra_outputs;

    // A copy of t flagged as output and named, remembered in outputs.
    ggml_tensor * out_named(const std::string & name, ggml_tensor * t);
};

// Every backbone projection: W [n_in, n_out] times x [n_in, ...], plus the
// row's accent term when the graph carries accent inputs. name is the weight's
// tensor name without ".weight".
ggml_tensor * lin(gctx & g, ggml_tensor * W, ggml_tensor * x, const std::string & name);

// The token mixers and feed-forward blocks on a normalized input [n_embd, T].
ggml_tensor * build_attention(gctx & g, ggml_tensor * x, const kavel3_layer & layer, int il);
ggml_tensor * build_gdn(gctx & g, ggml_tensor * x, const kavel3_layer & layer, int il);
ggml_tensor * build_moe(gctx & g, ggml_tensor * x, const kavel3_layer & layer, int il);
ggml_tensor * build_dense_ffn(gctx & g, ggml_tensor * x, const kavel3_layer & layer, int il);

// The whole backbone. n_layers < 0: every layer and the head, the result is the
// soft-capped logits [audio_vocab, n_codebooks, T]; otherwise the first
// min(n_layers, n_layer) layers and the last block output [n_embd, T].
ggml_tensor * build_graph(gctx & g, int n_layers);

// Expands out (flagged as output), the named and extra outputs, and last the
// state write-backs, so that a graph updates the states it read after
// everything that read them.
void expand_graph(gctx & g, ggml_tensor * out);

// Writes the inputs of an allocated full or slot-prefill graph; ids are the T
// float prompt rows, n_codebooks + 1 cells each.
void set_graph_inputs(gctx & g, const float * ids);

// Writes the accent gains and router shifts; pairs holds (adapter, strength)
// per row, adapter -1 for none.
void set_accent_inputs(const kavel3_accents & accents, kavel3_feature_io & features, int T,
                       const std::vector<std::pair<int32_t, float>> & pairs);

// Indices of the attention layers, ascending.
std::vector<int32_t> attention_layers(const kavel3_model & model);

// Node budget of one backbone graph of the model: 32768, raised for layer
// counts whose residual mixtures need more.
size_t kavel3_graph_nodes(const kavel3_model & model);
