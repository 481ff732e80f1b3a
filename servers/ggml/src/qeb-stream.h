#pragma once

// Internals of the streaming decode shared with the tests: chunk planning and
// the host synthesis (inverse STFT, overlap-add, mixing filter, resampler).

#include "qeb.h"

#include <cstdint>
#include <vector>

// Frames per chunk: 32 on a GPU, 64 on the CPU.
int qeb_chunk_frames(const qeb_model & model);
// Frames of the graph that decodes a chunk of n frames: n on the CPU, a bucket of 4/8/16/32 on a GPU.
int qeb_graph_frames(const qeb_model & model, int n);

// Attention mask F16 [L, tokens] of queries at positions base .. base + tokens - 1
// over a ring of L rows (position p in row p mod L): 0 where the query may see the
// row (written, not later than the query, less than context steps back), else -inf.
void qeb_ring_mask(int64_t base, int tokens, int L, int context, uint16_t * mask);

// Adds S STFT frames of both heads (spectra[k]: S columns of n_fft[k] / 2 + 1 log
// magnitudes then as many phases) and appends the mixed samples that became final.
void qeb_synthesize(const qeb_model & model, qeb_stream & s, const float * const spectra[2], int64_t S,
                    std::vector<float> & mixed);
// Gives mixed samples to the resampler and appends its complete blocks; with
// drain, also the last partial block up to the total output length.
void qeb_resample(const qeb_model & model, qeb_stream & s, const std::vector<float> & mixed, bool drain,
                  std::vector<float> & out);
