#pragma once

// One prompt's whole generation: the cached path (a batch context of one slot,
// or two with speaker guidance, stepped frame by frame) or the recompute path
// (every row through the full graph for every frame), with classifier-free
// guidance between the prompt and its unconditional twin.

#include "kavel3.h"
#include "kavel3-laci.h"
#include "kavel3-prompt.h"
#include "kavel3-sampler.h"
#include "kavel3-steer.h"

#include <cstdint>
#include <utility>
#include <vector>

// Probe and capture settings; the cached path only.
struct kavel3_generate_features {
    std::vector<std::pair<int32_t, int32_t>> probe_heads;  // (layer, head)
    int32_t probe_start = -1;  // first row of the prompt's text span
    int32_t probe_len = 0;     // the probe runs with heads and a positive length
    std::vector<kavel3_laci::HeadWindow> probe_windows;
    std::vector<std::pair<int32_t, float>> * probe_trace = nullptr;  // (peak, centroid) after every step
    std::vector<float> * step_logits = nullptr;  // conditional logits of the prompt's last row, then of every step
};

// out = (cond - uncond) x scale + uncond over n values.
void kavel3_cfg_mix(const float * cond, const float * uncond, float scale, uint64_t n, float * out);

// Generates the codes of prompt: appends n_codebooks codes per frame to codes_out
// and returns the frame count, or -1 (codes_out as before, end_frame -1). end_frame
// is the end-of-audio frame, -1 when none was found. rows_out, when given, receives
// the prompt rows followed by one row per generated frame.
int kavel3_generate(const kavel3_model & model, const kavel3_prompt & prompt, int max_frames,
                    const kavel3_sampling & sampling, float cfg_scale, std::vector<int> & codes_out, int & end_frame,
                    bool use_kv, std::vector<int> * rows_out, const kavel3_frame_callback & on_frame,
                    const kavel3_steering * steering, const kavel3_generate_features * features);
