#pragma once

// Full-graph runs of the backbone over a whole prompt, without caches: the
// logits of every row, validation dumps of every named intermediate tensor and
// the expert capture of the mixture-of-experts layers.

#include "kavel3-graph.h"
#include "kavel3-prompt.h"
#include "kavel3.h"

#include "ggml-alloc.h"

#include <cstdint>
#include <string>
#include <vector>

// Expert inputs, activations and choices of one MoE layer over n rows.
struct kavel3_moe_act {
    int32_t layer = 0;
    int32_t latent_dim = 0;  // L
    int32_t expert_dim = 0;  // F
    int32_t n_used = 0;      // k
    int32_t n_tokens = 0;
    std::vector<float> moe_in;     // L x n
    std::vector<float> moe_y;      // F x k x n: up x SiLU(gate) of each chosen expert
    std::vector<int32_t> moe_sel;  // k x n
};

// Float prompt rows (n x (n_codebooks + 1)) the model can embed: whole,
// non-negative and below each column's table size. Prints the first bad cell;
// an empty or over-long prompt is refused silently.
bool valid_ids(const kavel3_model & model, const float * ids, int n);

// An accent below 0 is none; any other must name a loaded adapter and come
// with a finite strength. Prints the reason when it does not.
bool check_accent(const kavel3_model & model, int accent, float strength);

// Checks the prompt, builds one full graph over it, allocates and computes it.
// Returns the result tensor or null; *ctx_out and *galloc_out receive the graph
// context and allocator, which the caller frees (when not null) in every case.
ggml_tensor * prefill_run(const kavel3_model & model, const float * ids, int n, const kavel3_conditioning & cond,
                          bool capture, int n_layers, gctx & g, ggml_context ** ctx_out, ggml_gallocr_t * galloc_out);

// The soft-capped logits of every row: n x n_codebooks x audio_vocab, row
// after row, codebook after codebook. out is untouched on failure.
bool kavel3_logits(const kavel3_model & model, const float * ids, int n, const kavel3_conditioning & cond,
                   std::vector<float> & out);

// Writes every named intermediate tensor of one run (the first n_layers layers;
// -1: all of them and the head) as dir/<name>.npy.
bool kavel3_validate(const kavel3_model & model, const float * ids, int n, const kavel3_conditioning & cond,
                     const std::string & dir, int n_layers);

// Appends one record per MoE layer, in layer order.
bool kavel3_moe_capture(const kavel3_model & model, const float * ids, int n, const kavel3_conditioning & cond,
                        std::vector<kavel3_moe_act> & acts);
