#pragma once

// Batched decoding: a batch context holds, for up to 1024 decode slots, the
// attention key/value caches and Gated DeltaNet states in one backend buffer,
// the staged step inputs, the last logits of every slot and a ladder of decode
// graphs built once per batch width. Slots are filled by a chunked prefill and
// advanced one row per decode step.

#include "kavel3.h"
#include "kavel3-laci.h"
#include "kavel3-prompt.h"

#include "ggml.h"
#include "ggml-alloc.h"
#include "ggml-backend.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct kavel3_feature_io;

struct kavel3_batch_ctx {
    // One prebuilt decode graph for batch positions 0..width-1.
    struct dec_graph {
        int32_t width = 0;
        ggml_context * ctx = nullptr;
        ggml_cgraph * graph = nullptr;
        ggml_gallocr_t alloc = nullptr;
        std::vector<ggml_tensor *> ids;  // one int32 [width] per input cell
        ggml_tensor * pos = nullptr;
        ggml_tensor * kv_rows = nullptr;
        ggml_tensor * kq_mask = nullptr;
        ggml_tensor * slot_active = nullptr;
        ggml_tensor * state_rows = nullptr;  // int32 [width]: the slot, or n_slots (scratch) when idle
        ggml_tensor * logits = nullptr;  // n_codebooks x audio_vocab per batch position
        std::vector<ggml_tensor *> steer_inputs;  // one [n_embd, width] per steering source
        std::shared_ptr<kavel3_feature_io> features;  // null in the plain ladder
    };

    const kavel3_model * model = nullptr;
    int32_t n_slots = 0;
    int32_t n_rows = 0;  // cache rows per slot, a multiple of 256; one scratch row follows them
    int32_t row_width = 0;
    int32_t n_codebooks = 0;
    int32_t audio_vocab = 0;
    ggml_context * cache_ctx = nullptr;
    ggml_backend_buffer_t cache_buffer = nullptr;
    std::vector<ggml_tensor *> k_cache;  // per layer, null for Gated DeltaNet layers
    std::vector<ggml_tensor *> v_cache;
    std::vector<ggml_tensor *> gdn_state;  // per layer, null for attention layers
    std::vector<ggml_tensor *> gdn_conv_state;
    std::vector<dec_graph> ladder;  // ascending width
    std::vector<std::pair<uint32_t, std::vector<dec_graph>>> feature_ladders;
    ggml_gallocr_t prefill_alloc = nullptr;
    std::vector<int32_t> in_codes;  // column-major: cell c of position b at c * n_slots + b
    std::vector<int32_t> in_pos;
    std::vector<int32_t> in_write_row;
    std::vector<ggml_fp16_t> in_mask;  // n_rows per position
    std::vector<float> in_active;
    std::vector<int32_t> in_state_row;  // per position: its slot, or n_slots (the scratch slice) when idle
    std::vector<float> logits;  // slot-major, then codebook, then id
    std::vector<int32_t> steer_sources;  // ascending Full AttnRes bank indices
    std::vector<float> steer_buffer;     // source s, position b at (s * n_slots + b) * n_embd
    int32_t probe_max_text = 0;          // 0: no probe support
};

struct kavel3_batch_features {
    int32_t probe_max_text = 0;  // longest text span a probe may cover; 0: no probe
};

// One sequence being generated in a batch context; owned by the caller.
struct kavel3_slot {
    int32_t index = -1;  // batch position
    bool active = false;
    bool done = false;
    int32_t n_cached = 0;  // rows in the cache, the position of the next row
    int32_t n_frames = 0;
    int32_t eos_frame = -1;
    int32_t eos_countdown = -1;
    int32_t delay_offset = 0;  // frames counted as started in the delay pattern
    std::vector<int32_t> next_row;  // the row the next step feeds
    std::vector<float> steer_delta;  // empty, or sources x n_embd, source-major
    std::vector<std::pair<int32_t, int32_t>> probe_heads;  // (layer, head)
    int32_t probe_start = -1;
    int32_t probe_len = 0;
    std::vector<kavel3_laci::HeadWindow> probe_windows;
    int32_t probe_peak = -1;
    float probe_center = 0.0f;
    int32_t accent = -1;
    float accent_strength = 0.0f;
};

// Makes the context (freeing it first); false leaves it empty.
bool kavel3_batch_init(kavel3_batch_ctx & ctx, const kavel3_model & model, int n_slots, int rows,
                       const std::vector<int> & steer_sources, const kavel3_batch_features & features);

// Releases everything; harmless on an empty or half-built context.
void kavel3_batch_free(kavel3_batch_ctx & ctx);

// Zeroes the slot's cache rows (scratch row included) and recurrent states.
void reset_slot(kavel3_batch_ctx & ctx, int slot);

// Decode-graph widths for a capacity of n: 1, 2, 4, ... below n, then n.
std::vector<int> ladder_widths(int n);

// Builds one decode graph of width; key 0 is plain, any other a feature graph.
bool build_decode_graph(kavel3_batch_ctx & ctx, const kavel3_model & model, int width,
                        kavel3_batch_ctx::dec_graph & graph, int key);

void free_ladder(std::vector<kavel3_batch_ctx::dec_graph> & ladder);

// Resets the slot and runs n prompt rows (float cells, row-major) through it in
// chunks of 256; logits_out receives the last row's n_codebooks x audio_vocab logits.
bool kavel3_batch_slot_prefill(kavel3_batch_ctx & ctx, int slot, const float * rows, int n,
                               const kavel3_conditioning & cond, float * logits_out);

// Runs n rows (at most 256) at positions start..start+n-1 of the slot, over the
// rows already cached below start.
bool kavel3_batch_slot_extend(kavel3_batch_ctx & ctx, int slot, const float * rows, int n, int start,
                              const kavel3_conditioning & cond, float * logits_out);

// Prefills two slots together, one graph run per chunk while both have rows left.
bool kavel3_batch_pair_prefill(kavel3_batch_ctx & ctx, int slot_a, const float * rows_a, int n_a,
                               const kavel3_conditioning & cond_a, float * logits_a, int slot_b,
                               const float * rows_b, int n_b, const kavel3_conditioning & cond_b,
                               float * logits_b);

// Advances every active, not-done slot by one row. Null entries are skipped; two
// stepping slots on one batch position are refused. When the computation fails the
// stepped slots' caches are cleared and the slots deactivated with n_cached 0, so
// that a half-applied step is never applied again: they need a new prefill.
bool kavel3_batch_step(kavel3_batch_ctx & ctx, const std::vector<kavel3_slot *> & slots);

// The slot's logits of its last step or prefill, codebook c at c * audio_vocab.
const float * kavel3_batch_slot_logits(const kavel3_batch_ctx & ctx, int slot);

// (index of the first maximum, centroid) of a probe row; (-1, 0) for no values.
std::pair<int, float> kavel3_probe_reduce(const float * values, int n);

// The text span of int32 prompt rows: from the begin-of-text row to the
// end-of-text row, both included.
bool kavel3_locate_text_span(const kavel3_model & model, const int * rows, int n, int & start, int & len);
