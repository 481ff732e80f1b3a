#pragma once

// Accent adapters: low-rank corrections to backbone weights, packed over all
// adapters of one file so that a per-token gain vector selects one of them.
// The owner attaches a loaded set to the backbone (kavel3_model::accents) and
// detaches it before kavel3_accents_free.

#include "ggml.h"
#include "ggml-backend.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct kavel3_model;

struct kavel3_accents {
    // Factors of one adapted weight, stacked over adapters along the rank dimension:
    // adapter a owns the rank entries [a*K, (a+1)*K) (R for expert stacks).
    struct factors {
        // down: [n_in, count*K] (linear) or [n_in, count*R, E] (expert stack)
        ggml_tensor * down = nullptr;
        // up: [count*K, n_out] (linear) or [count*R, n_out, E] (expert stack)
        ggml_tensor * up = nullptr;
    };

    std::vector<std::string> names;
    std::vector<std::string> formats;
    std::vector<int32_t> ranks;
    int32_t count = 0;        // number of adapters; an accent index is valid only below it
    int32_t linear_rank = 0;  // K: largest rank over the linear factor pairs, 0 when none
    int32_t expert_rank = 0;  // R: largest rank over the expert factor pairs, 0 when none
    int32_t edit_index = -1;  // slot of the speech-edit adapter, -1 when none

    // Keyed by the weight's tensor name without ".weight" ("output", "blk.3.attn_q", "blk.5.ffn_up_exps").
    std::map<std::string, factors> linear;
    std::map<std::string, factors> experts;
    // Layer -> one vector per adapter slot: empty, or one logit shift per expert of that layer.
    std::map<int32_t, std::vector<std::vector<float>>> router_shifts;

    ggml_context * ctx = nullptr;            // descriptions of the packed factors; owned
    ggml_backend_buffer_t buffer = nullptr;  // their data; owned, null when nothing was packed
};

// Reads accents.gguf, checks every factor against the backbone, packs the factors per adapted
// weight and uploads them to the backbone's buffer type. Releases the set first; on failure the
// set is empty and error holds the reason ("<path>: ..." except for an unreadable file).
bool kavel3_accents_load(kavel3_accents & accents, const char * path, const kavel3_model & model, std::string & error);

// Releases the factors and empties the set; harmless on an empty set.
void kavel3_accents_free(kavel3_accents & accents);

// The slot of the adapter named name (the speech-edit adapter included), or -1.
int32_t kavel3_accent_index(const kavel3_accents & accents, const std::string & name);

// The adapter names in slot order without the speech-edit adapter.
std::vector<std::string> kavel3_accent_names(const kavel3_accents & accents);

// "blk.<digits>.<rest>": true with the layer number (at most INT32_MAX) and the rest.
bool split_block(const std::string & name, int32_t & layer, std::string & rest);
