#pragma once

// The SSL teacher ("w2vbert_ssl"): a sixteen-layer conformer of 1024 channels that
// turns mono PCM into one hidden-state row per 20 ms. ssl_load / ssl_free own the
// weights; ssl_features_pcm is the filterbank front end (normalised log-mel rows of
// two stacked 10 ms frames); ssl_encode_* run the conformer graph, which the model
// keeps built for the last row count, layer mode and numeric mode.

#include "ggml-backend.h"
#include "ggml.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

enum class ssl_dtype : int32_t {
    f32 = 0,   // everything in single precision
    bf16 = 1,  // weights as bfloat16, intermediates rounded to bfloat16
};

struct ssl_graph_cache;

struct ssl_model {
    ssl_model();
    ~ssl_model();  // ssl_free must have run
    ssl_model(const ssl_model &) = delete;
    ssl_model & operator=(const ssl_model &) = delete;

    ggml_context * ctx = nullptr;  // weight metadata from the GGUF reader
    ggml_backend_t backend = nullptr;  // set exactly while loaded
    ggml_backend_buffer_type_t buft = nullptr;
    ggml_backend_buffer_t buffer = nullptr;
    bool on_gpu = false;
    std::map<std::string, ggml_tensor *> tensors;

    int32_t sample_rate = 0;
    int32_t max_seconds = 0;
    int32_t n_layer = 0;
    int32_t n_embd = 0;
    int32_t n_head = 0;
    int32_t n_ff = 0;
    int32_t rel_left = 0;
    int32_t rel_right = 0;
    int32_t conv_kernel = 0;
    int32_t n_mels = 0;
    int32_t frame_length = 0;
    int32_t hop_length = 0;
    int32_t fft_length = 0;
    int32_t stride = 0;
    float eps = 0.0f;
    float preemphasis = 0.0f;
    float mel_floor = 0.0f;

    std::vector<double> mel_filters;  // 257 bins x 80 bands, band fastest
    std::vector<double> window;       // 400 taps
    std::vector<float> resample;      // 160 phases x 475 taps, tap fastest (44100 -> 16000 Hz)
    std::vector<int32_t> resample_first;  // per phase: first non-zero tap
    std::vector<int32_t> resample_end;    // per phase: one past the last non-zero tap

    mutable std::mutex mutex;  // release and every graph evaluation
    mutable std::unique_ptr<ssl_graph_cache> cache;

    // The weight tensor, or nullptr after printing "ssl: missing tensor '...'".
    ggml_tensor * get(const std::string & name) const;
};

// Releases the model, then loads path (with gpu: a GPU device when there is one).
// False with a message for most causes; the model is then released.
bool ssl_load(ssl_model & model, const char * path, bool gpu);
// Releases the graph cache, weights, context and backend; harmless when empty.
void ssl_free(ssl_model & model);

// Mono PCM at 16000 or 44100 Hz, full scale 1.0, at most 60 s, into n_rows rows of
// 160 values (frames 2r and 2r + 1) and one 0/1 mask entry per row.
bool ssl_features_pcm(const ssl_model & model, const float * pcm, int n, int sample_rate,
                      std::vector<float> & features, int & n_rows, std::vector<int> & row_mask);

// PCM to n_rows x 1024 hidden states of the last layer, row-major.
bool ssl_encode_pcm(const ssl_model & model, const float * pcm, int n, int sample_rate, std::vector<float> & out,
                    int & n_rows, ssl_dtype dtype);
// The same on ready filterbank rows (n_rows x 160), every row real or with a 0/1 mask.
bool ssl_encode_features(const ssl_model & model, const float * features, int n_rows, std::vector<float> & out,
                         ssl_dtype dtype);
bool ssl_encode_features(const ssl_model & model, const float * features, int n_rows, const int * mask,
                         std::vector<float> & out, ssl_dtype dtype);
// Every hidden state (the masked feature projection, then each layer's output:
// 17 vectors of n_rows x 1024) and, when trace is given, the named intermediates of layer 0.
bool ssl_encode_features_trace(const ssl_model & model, const float * features, int n_rows, const int * mask,
                               std::vector<std::vector<float>> & layers, ssl_dtype dtype,
                               std::map<std::string, std::vector<float>> * trace);

// Pairwise single-precision sum of values[k * stride], k < n; with Squared, of
// (values[k * stride] - mean)^2.
template <bool Squared>
float frontend_pairwise_sum(const float * values, int64_t n, int64_t stride, float mean);
