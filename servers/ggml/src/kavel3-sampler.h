#pragma once

// Code sampling: one id per codebook from a step's logits (repetition penalty,
// temperature, top-k, top-p, min-p, own Mersenne Twister), and the per-frame
// slot step that applies the delay pattern and watches for the end of audio.

#include "kavel3.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <vector>

struct kavel3_slot;

struct kavel3_sampling {
    float temperature;          // logits are divided by it when above 0
    int32_t topk;               // keep ids at or above the k-th largest logit when 0 < k < audio_vocab
    float top_p;                // nucleus filter when 0 < p < 1
    float min_p;                // drop ids below min_p x the top probability when above 0
    float repetition_penalty;   // 1 disables
    int32_t repetition_window;  // codes kept per codebook in the history
    int32_t repetition_codebooks;  // the penalty applies to codebooks 0..this-1
    uint32_t seed = 0;
    bool greedy = false;  // largest logit, no random numbers

    kavel3_sampling();  // the generation defaults
};

// One generation's sampling state. Holds no pointer into the model.
struct kavel3_sampler {
    kavel3_sampling sampling;
    std::mt19937 rng;
    int32_t n_codebooks = 0;
    int32_t audio_vocab = 0;
    int32_t codebook_size = 0;
    int32_t audio_pad_id = 0;
    int32_t end_id = 0;        // the end-of-audio id that stays drawable
    int32_t min_frames = 0;    // codebook c draws only real codes until n_accepted reaches min_frames + c
    float end_bias = 0.0f;     // added to the logit of end_id
    int32_t n_accepted = 0;    // frames accepted so far
    std::vector<std::deque<int32_t>> history;  // per codebook, oldest first

    kavel3_sampler(const kavel3_sampling & sampling, const kavel3_hparams & hparams);

    // One id for codebook from audio_vocab logits (copied, not changed). Non-finite
    // logits never win over finite ones: NaN counts as minus infinity.
    int sample(const float * logits, int codebook);

    // Records a frame in the histories.
    void accept(const std::vector<int> & codes);

  private:
    std::vector<float> work;
    std::vector<float> select;
    std::vector<float> probs;
    std::vector<int32_t> cand;
    std::vector<int32_t> order;
    std::vector<uint8_t> keep;
    std::vector<int32_t> stamps;
    int32_t stamp = 0;

    double uniform();
};

using kavel3_frame_callback = std::function<bool(int, const int *, int)>;

// Samples one frame for slot from n_codebooks x audio_vocab logits (codebook-major),
// appends its codes to codes_out and writes the slot's next input row. Returns what
// on_frame returned (true without one).
bool kavel3_slot_sample(const kavel3_model & model, kavel3_slot & slot, kavel3_sampler & sampler,
                        const float * logits, std::vector<int> & codes_out, int max_frames,
                        const kavel3_frame_callback & on_frame);
