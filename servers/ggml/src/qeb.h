#pragma once

// The codec decoder ("ririvadi_istft"): frames of 10 codes to 44100 Hz mono PCM.
// qeb_load / qeb_clone fill a qeb_model, qeb_free releases its ggml resources;
// qeb_stream_decode / qeb_stream_flush decode incrementally, qeb_decode at once.

#include "ggml-backend.h"
#include "ggml.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class real_fft;
struct ggml_gallocr;

struct qeb_stage_hp {
    int32_t in_dim = 0;
    int32_t out_dim = 0;  // 0: no output projection
    int32_t d_model = 0;
    int32_t n_head = 0;
    int32_t n_layer = 0;
    int32_t n_ff = 0;
    int32_t context = 0;  // attention context in steps
    int32_t patch = 0;    // time expansion
};

struct qeb_model {
    struct qeb_graph;

    ggml_context * weights_ctx = nullptr;
    ggml_backend_t backend = nullptr;
    ggml_backend_buffer_type_t buft = nullptr;
    ggml_backend_buffer_t weights_buf = nullptr;
    bool gpu = false;
    bool flash_attn = false;
    bool implicit_conv = false;
    ggml_backend_t accel_backend = nullptr;
    ggml_backend_sched_t sched = nullptr;
    // GPU decode graphs by (graph frames, commit frames); decoding fills it, hence mutable.
    mutable std::map<std::pair<int32_t, int32_t>, std::shared_ptr<qeb_graph>> graphs;
    mutable ggml_gallocr * galloc = nullptr;  // allocator of the CPU graphs (decode chunks, encoder steps), made on first use
    bool owns_weights = true;
    std::map<std::string, ggml_tensor *> tensors;

    int32_t n_codebooks = 10;
    int32_t codebook_size = 4096;
    int32_t latent_dim = 1024;
    int32_t semantic_dim = 768;
    int32_t sem_head_depth = 4;
    int32_t sample_rate = 44100;
    int32_t internal_sample_rate = 44160;
    int32_t frame_rate = 15;
    int32_t hop = 2940;
    int32_t internal_hop = 2944;
    std::vector<qeb_stage_hp> stages;
    float ln_eps = 1e-5f;
    float convnext_eps = 1e-6f;
    int32_t head_depth = 0;
    int32_t head_hop = 0;
    int32_t head_fir_kernel = 0;
    std::array<int32_t, 2> head_n_fft = {0, 0};
    float head_max_log_magnitude = 0.0f;
    float headroom_db = 0.0f;
    std::string head_variant;
    std::vector<float> head_mixer;
    std::array<std::vector<float>, 2> head_window;
    std::array<std::shared_ptr<real_fft>, 2> fft_plans;
    int32_t host_threads = 1;  // threads of the host synthesis: the CPU decoder's compute threads
    int32_t resample_orig = 736;
    int32_t resample_new = 735;
    int32_t resample_width = 17;
    std::vector<float> resample_kernel;
    std::vector<float> res_bias;
    std::vector<float> res_bias_partial;  // row i (codebook i + 1) at i * latent_dim; empty: no partial frames

    // The weight tensor, or nullptr after printing "qeb: missing tensor ...".
    ggml_tensor * get(const std::string & name) const;
};

// Loads the decoder file on the first GPU (else integrated GPU, else CPU) when
// gpu is set, else on the CPU. Prints one line and releases on failure.
bool qeb_load(qeb_model & model, const char * path, bool gpu);
// A second decoder over src's weights and FFT plans with its own backend; src
// must stay loaded while dst decodes.
bool qeb_clone(qeb_model & dst, const qeb_model & src);
// Releases the ggml resources; harmless on an empty or released record.
void qeb_free(qeb_model & model);

int qeb_samples_per_frame(const qeb_model & model);
bool qeb_partial_frames(const qeb_model & model);
// Linear output gain for a headroom in dB; a negative value takes the file's headroom_db.
float qeb_output_gain(const qeb_model & model, double db);

// Compute threads of a CPU decoder for the value of QEB_THREADS (nullptr: unset).
int qeb_cpu_threads(const char * value);

// One streaming decode; bound to the decoder that first decodes with it.
struct qeb_stream {
    qeb_stream() = default;
    qeb_stream(qeb_stream && other) noexcept;
    qeb_stream & operator=(qeb_stream && other) noexcept;
    qeb_stream(const qeb_stream &) = delete;
    qeb_stream & operator=(const qeb_stream &) = delete;
    ~qeb_stream();

    int32_t frames_done = 0;
    std::vector<std::vector<float>> history;  // CPU: history outputs of the last chunk, in graph order
    std::array<std::vector<float>, 2> ola_sum;
    std::array<std::vector<float>, 2> ola_weight;
    std::array<int64_t, 2> ola_start = {0, 0};
    int64_t stft_frames = 0;
    bool flushed = false;
    std::array<std::vector<float>, 2> mix_in;
    std::array<int64_t, 2> mix_in_end = {0, 0};
    int64_t mix_in_start = 0;
    int64_t mixed = 0;
    std::vector<float> rs_in;
    int64_t rs_in_start = 0;
    int64_t rs_in_total = 0;
    int64_t rs_blocks = 0;
    const qeb_model * model = nullptr;
    ggml_context * kv_ctx = nullptr;
    ggml_backend_buffer_t kv_buf = nullptr;
    std::vector<ggml_tensor *> k_cache;  // one ring per transformer layer, stages in order
    std::vector<ggml_tensor *> v_cache;
    std::vector<int32_t> cache_len;  // ring length per stage
    uint64_t id = 0;
    ggml_context * hist_ctx = nullptr;  // GPU: device copies of the histories
    ggml_backend_buffer_t hist_buf = nullptr;
    std::vector<ggml_tensor *> hist_tensors;

  private:
    void release();
};

// codes: H rows of n_codebooks int32 in the delay pattern (codebook k of frame f
// at row f + k). Decodes frames frames_done .. frames - 1 and appends the final samples.
bool qeb_stream_decode(const qeb_model & model, qeb_stream & s, const int32_t * codes, int H, int frames,
                       std::vector<float> & out);
// Appends the remaining samples; a second flush appends nothing.
bool qeb_stream_flush(const qeb_model & model, qeb_stream & s, std::vector<float> & out);
// The complete frames before eos (negative: none) of H rows in the delay pattern; 0 or less: none.
int qeb_decodable_frames(const qeb_model & model, int H, int eos);
// Replaces out by the audio of the complete frames before eos (negative: none) and prints a summary;
// finish, when given, works on the audio first (a caller's cut and gain), so that the summary
// describes what the caller keeps.
bool qeb_decode(const qeb_model & model, const int32_t * codes, int H, int n_codebooks, int eos,
                std::vector<float> & out, const std::function<void(std::vector<float> &)> & finish = {});
