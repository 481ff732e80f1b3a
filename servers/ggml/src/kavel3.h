#pragma once

// The backbone: a loaded "kavel3" GGUF with its hyperparameters, layers,
// weights in backend buffers, text tokenizer and optional expert mask.

#include "kavel3-accent.h"
#include "kavel3-tokenizer.h"

#include "ggml.h"
#include "ggml-backend.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct kavel3_hparams {
    uint32_t n_layer = 0;
    uint32_t n_embd = 0;
    uint32_t head_dim = 0;
    uint32_t n_head = 0;
    uint32_t n_head_kv = 0;
    uint32_t n_ff = 0;
    uint32_t n_expert = 0;  // upper bound on the experts of any MoE layer
    uint32_t n_ctx = 0;     // context length in prompt rows
    float rope_base = 10000.0f;
    float rms_eps = 1e-5f;
    float qk_eps = 1e-6f;
    float softcap = 15.0f;
    uint32_t n_codebooks = 0;
    uint32_t codebook_size = 0;
    uint32_t audio_vocab = 0;  // rows of each audio embedding; logits per codebook
    uint32_t eoa_id = 0;
    uint32_t audio_pad_id = 0;
    uint32_t text_vocab = 0;  // also the text padding id
    uint32_t gdn_n_head = 0;
    uint32_t gdn_head_dim = 0;
    uint32_t gdn_conv_kernel = 0;
    std::vector<int32_t> n_expert_used;  // per layer; 0 marks a dense layer
    uint32_t speaker_dim = 0;
    uint32_t n_conditions = 0;
    std::vector<int32_t> condition_buckets;  // per condition
    std::vector<std::string> condition_names;
    std::vector<std::string> condition_units;
    std::vector<std::vector<float>> condition_edges;  // per condition: buckets - 1 increasing edges
    std::vector<int32_t> silence_frame;               // per codebook: the codes of one silent frame
};

// Tensor pointers point into the model's ctx (router_mask into mask_ctx); null when
// the layer's kind does not use them.
struct kavel3_layer {
    ggml_tensor * attn_norm = nullptr;
    ggml_tensor * ffn_norm = nullptr;
    bool is_gdn = false;
    ggml_tensor * attn_q = nullptr;
    ggml_tensor * attn_k = nullptr;
    ggml_tensor * attn_v = nullptr;
    ggml_tensor * attn_output = nullptr;  // output projection of either mixer
    ggml_tensor * attn_temp = nullptr;
    ggml_tensor * attn_gate = nullptr;
    ggml_tensor * gdn_in = nullptr;
    ggml_tensor * gdn_conv = nullptr;
    ggml_tensor * gdn_norm = nullptr;
    ggml_tensor * gdn_A_log = nullptr;
    ggml_tensor * gdn_dt_bias = nullptr;
    ggml_tensor * ffn_up = nullptr;
    ggml_tensor * ffn_gate = nullptr;
    ggml_tensor * ffn_down = nullptr;
    ggml_tensor * ffn_gate_exps = nullptr;
    ggml_tensor * ffn_up_exps = nullptr;
    ggml_tensor * ffn_down_exps = nullptr;
    ggml_tensor * ffn_latent_down = nullptr;
    ggml_tensor * ffn_latent_up = nullptr;
    ggml_tensor * router = nullptr;
    ggml_tensor * router_norm = nullptr;
    ggml_tensor * router_bias = nullptr;
    ggml_tensor * router_mask = nullptr;  // [E] F32, 0 keeps an expert, -inf drops it; null when unmasked
    bool is_moe = false;
    int32_t n_expert_used = 0;
};

// Made by kavel3_model_load, released by kavel3_model_free (every owner calls it
// before destroying the record; the destructor does no ggml work).
struct kavel3_model {
    kavel3_hparams hparams;
    int32_t text_extra_tokens = 0;          // text embedding rows after the padding row
    int32_t span_end_id = -1;               // span-end id of the audio vocabulary, -1 when none
    std::vector<ggml_tensor *> audio_embd;  // per codebook
    ggml_tensor * text_embd = nullptr;
    ggml_tensor * output_norm = nullptr;
    ggml_tensor * output = nullptr;
    ggml_tensor * attnres_q = nullptr;
    ggml_tensor * speaker_proj = nullptr;
    ggml_tensor * speaker_proj_b = nullptr;
    std::vector<ggml_tensor *> cond_embd;  // per condition
    kavel3_tokenizer tokenizer;
    std::vector<kavel3_layer> layers;
    ggml_context * ctx = nullptr;      // the file's tensor descriptions; owned
    ggml_backend_t backend = nullptr;  // owned
    ggml_backend_buffer_type_t buft = nullptr;
    std::vector<ggml_backend_buffer_t> buffers;    // weight buffers, one per buffer type in use; owned
    std::map<std::string, ggml_tensor *> tensors;  // every tensor of the file, byte-wise name order
    bool on_gpu = false;
    ggml_context * mask_ctx = nullptr;            // expert-mask descriptions; owned
    ggml_backend_buffer_t mask_buffer = nullptr;  // expert-mask data; owned
    const kavel3_accents * accents = nullptr;     // not owned; set by whoever loaded the adapters
};

// Reads a backbone GGUF into model (freeing it first). On failure prints the
// reasons ("kavel3: ..."), leaves model empty and returns false.
bool kavel3_model_load(kavel3_model & model, const char * path, bool gpu);

// Releases what a load acquired and resets every field; harmless on an empty record.
void kavel3_model_free(kavel3_model & model);

// Installs per-layer router masks keeping only the listed experts of each listed
// MoE layer; replaces any earlier mask, and an empty map removes it. Keys that name
// no MoE layer and ids outside a layer's experts are ignored. False (and no mask)
// when an allocation fails or a layer would keep fewer experts than it uses per token.
bool kavel3_set_expert_mask(kavel3_model & model, const std::map<int32_t, std::vector<int32_t>> & keep);
