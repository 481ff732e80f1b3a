#pragma once

// The speaker encoder ("mect_spk", MECT-B2): mono PCM to a 192-value speaker embedding.
// spk_load fills a spk_model from spk-encoder.gguf, spk_embed runs the log-mel front end
// on the host and the network as one ggml graph, spk_free releases the model.

#include "ggml-backend.h"
#include "ggml.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class real_fft;

// One block of the fixed network.
struct block_cfg {
    int32_t layers;       // convolution layers
    int32_t width;        // base channel width
    int32_t freq_stride;  // stride of the first layer along frequency
    int32_t time_stride;  // stride of the first layer along time
    int32_t expansion;    // inner width is width x expansion; above 1 the block ends in a reduce convolution
};

// The four stages of MECT-B2 (14 blocks, 40 layers).
const std::vector<std::vector<block_cfg>> & mect_b2();

// The tensor-name prefix of a block: "fe.b" + (stage + 1) + "." + block + ".".
std::string bname(int stage, int block);

struct spk_model {
    ggml_context * context = nullptr;
    ggml_backend_buffer_t weights_buffer = nullptr;
    ggml_backend_t compute_backend = nullptr;  // the GPU backend, or cpu_backend itself
    ggml_backend_t cpu_backend = nullptr;
    ggml_backend_sched_t scheduler = nullptr;  // set exactly while the model is loaded
    bool on_gpu = false;
    std::map<std::string, ggml_tensor *> tensors;

    int32_t sample_rate = 16000;
    int32_t max_seconds = 60;
    int32_t embedding_length = 192;
    int32_t n_mels = 80;
    int32_t frame_length = 400;
    int32_t frame_shift = 160;
    int32_t n_fft = 512;
    int32_t n_heads = 4;
    int32_t n_experts = 4;
    int32_t pos_kernel = 113;
    float preemphasis = 0.97f;
    float waveform_scale = 32768.0f;
    float log_floor = 1.1920929e-07f;
    float ln_eps = 1e-06f;
    float pool_var_floor = 1e-07f;

    std::vector<float> window;            // 400
    std::vector<float> mel_banks;         // 80 rows of 257 bins
    std::vector<float> resample;          // 160 phases of 475 taps, 44100 to 16000 Hz
    std::vector<int32_t> resample_first;  // per phase, first non-zero tap
    std::vector<int32_t> resample_end;    // per phase, one past the last non-zero tap
    std::shared_ptr<real_fft> fft_plan;
    // Taken by every graph evaluation and by spk_free.
    mutable std::mutex mutex;

    spk_model();
    ~spk_model();
    spk_model(const spk_model &) = delete;
    spk_model & operator=(const spk_model &) = delete;

    // The tensor, or nullptr after printing "spk: missing tensor '<name>'".
    ggml_tensor * get(const std::string & name) const;
};

// Loads the file on the first GPU (else integrated GPU, else CPU) when use_gpu is set,
// else on the CPU. Prints the reason and leaves the model unloaded on failure.
bool spk_load(spk_model & model, const char * path, bool use_gpu);
// Releases what spk_load acquired; harmless on an unloaded model.
void spk_free(spk_model & model);

// CPU threads for the value of SPK_THREADS (nullptr: unset) on a machine that reports
// `hardware` threads (0: none reported).
int spk_cpu_threads(const char * value, unsigned hardware);

// Receives a name, row-major float32 data, rows and columns; false stops the embedding.
using spk_trace = std::function<bool(const char * name, const float * data, int rows, int cols)>;

// Mono float32 PCM at 44100 or 16000 Hz to embedding_length finite values in out.
// False with out empty after printing the reason (none when the trace stopped).
bool spk_embed(const spk_model & model, const float * pcm, int64_t n, int rate, std::vector<float> & out,
               const spk_trace & trace = {});

// The attention of one block (prefix such as "fe.b1.0.") alone, over T rows of 64 values:
// T rows of 64 in out. The network's check on long inputs, whose queries run in chunks.
bool spk_block_attention(const spk_model & model, const std::string & block, const float * rows, int T,
                         std::vector<float> & out);
