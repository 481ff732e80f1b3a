#pragma once

// The codec encoder ("ririvadi_encoder"): mono 44100 Hz PCM to reference codes, one
// frame of 10 codes in 0..4095 per 2940 samples, in the codec decoder's code space.
// qeb_encoder_load / qeb_encoder_free own the weights (large layers in BF16 on the
// backend, the residual quantizers on the host); qeb_encode runs the acoustic lane and
// the semantic module over 20 s lanes with the SSL teacher's features and quantizes.

#include "qeb.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ssl_model;

struct qeb_encoder_model : qeb_model {
    // One residual quantizer stage, on the host in F32.
    struct quantizer {
        int32_t in_dim = 0;  // 768 for codebook 0, 1024 for the others
        int32_t code_dim = 8;
        int32_t codebook_size = 4096;
        std::vector<float> in_proj_weight;   // code_dim x in_dim, row k maps the input to projected value k
        std::vector<float> in_proj_bias;     // code_dim
        std::vector<float> out_proj_weight;  // in_dim x code_dim
        std::vector<float> out_proj_bias;    // in_dim
        std::vector<float> codebook;         // codebook_size x code_dim, as stored
        std::vector<float> codebook_unit;    // each code vector over max(its norm, 1e-12)
        std::vector<float> codebook_unit_norm2;
    };

    int32_t semantic_depth = 0;  // ConvNeXt blocks in each half of the semantic module
    float window_ratio = 0.0f;   // SSL pooling window in lane frames
    std::vector<quantizer> quantizers;  // empty or one per codebook
};

// name, rows x cols F32 values; false stops the encode.
using qeb_encoder_trace = std::function<bool(const std::string & name, const float * data, int64_t rows, int64_t cols)>;

// Releases the model, then loads path (with gpu: a GPU device when there is one).
// False after one line on stderr; the model is then empty.
bool qeb_encoder_load(qeb_encoder_model & model, const char * path, bool gpu);
// Releases everything; harmless on an empty model.
void qeb_encoder_free(qeb_encoder_model & model);

// n samples at 44100 Hz (1 .. 600 s, finite) to ceil(n / 2940) x 10 codes; on false the codes are empty.
bool qeb_encode(const qeb_encoder_model & model, const ssl_model & ssl, const float * pcm, int n,
                std::vector<int32_t> & codes);
// The same, handing named intermediates to trace (which may be empty).
bool qeb_encode_diagnostic(const qeb_encoder_model & model, const ssl_model & ssl, const float * pcm, int n,
                           std::vector<int32_t> & codes, const qeb_encoder_trace & trace);

// One quantizer stage over in.size() / in_dim frames: out gets the dequantized
// projection back, codes one entry per frame. False on a non-finite output or when trace says stop.
bool qeb_encoder_quantize(const qeb_encoder_model::quantizer & q, const std::vector<float> & in,
                          std::vector<float> & out, std::vector<int32_t> & codes, const std::string & name,
                          const qeb_encoder_trace & trace);
