/*
 * Turns mono audio into a 192-value speaker embedding with a ggml network whose weights come from
 * one GGUF file. spk_load checks the metadata and the exact tensor set, uploads the weights, then
 * prepares the host tables, the FFT and the scheduler; spk_free undoes this and is also load's
 * first step. spk_embed runs front_end (resampling, log-mel filterbank, mean removal) without the
 * model mutex and run_graph under it. builder holds the network's layers, and build_graph chains
 * them by the layout in mect_b2, the same table from which shape_registry derives the expected
 * tensor shapes.
 */
#include "spk-encoder.h"

#include "backend-device.h"
#include "gguf-values.h"

#include "real-fft.h"

#include "ggml-cpu.h"
#include "gguf.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <tuple>
#include <utility>

namespace {

const char * const k_metadata_error = "spk: unsupported or incomplete MECT-B2 speaker encoder metadata\n";
const char * const k_input_error = "spk: need mono float32 audio at 44100 or 16000 Hz\n";

constexpr int k_flat = 2560;       // channels x frequency bins between blocks
constexpr int k_inner = 64;        // features of the attention and expert layers
constexpr int k_phases = 160;      // resampler phases, 44100 to 16000 Hz
constexpr int k_taps = 475;        // taps per phase
constexpr int k_phase_step = 441;  // input samples per 160 outputs
constexpr int k_tap_offset = 17;   // the first tap reads this many samples before the block
constexpr int k_query_chunk = 512;
constexpr int k_graph_nodes = 32768;

// Consecutive names base + ".w0", base + ".w1", ... that `has` knows.
template <typename Has>
int count_slots(const std::string & base, Has has) {
    // Stops at the first gap: with .w0, .w1 and .w3 present the count is 2. At load the stray .w3
    // is then outside the expected set, and the tensor count check refuses the file.
    int d = 0;
    while (has(base + ".w" + std::to_string(d))) {
        ++d;
    }
    return d;
}

// ---- loading ----

using shape = std::array<int64_t, 4>;

// ggml reports unused dimensions as 1, so padding with ones lets check_tensors compare all four:
// dims({64}) gives {64, 1, 1, 1}. The list may hold at most four values.
shape dims(std::initializer_list<int64_t> listed) {
    shape s = {1, 1, 1, 1};
    std::copy(listed.begin(), listed.end(), s.begin());
    return s;
}

// Accepts one configuration only: each key must be present, have the exact GGUF type and equal the
// listed value. Values are stored as they pass, so after a failure some fields are already set.
bool read_metadata(const gguf_context * g, spk_model & m) {
    const int64_t backbone = gguf_find_key(g, "mect_spk.backbone");
    if (backbone < 0 || gguf_get_kv_type(g, backbone) != GGUF_TYPE_STRING ||
        std::strcmp(gguf_get_val_str(g, backbone), "MECT_B2") != 0) {
        return false;
    }
    const struct {
        const char * key;
        int32_t spk_model::*field;
        uint32_t value;
    } u32_keys[] = {
        {"mect_spk.sample_rate", &spk_model::sample_rate, 16000},
        {"mect_spk.max_seconds", &spk_model::max_seconds, 60},
        {"mect_spk.embedding_length", &spk_model::embedding_length, 192},
        {"mect_spk.n_mels", &spk_model::n_mels, 80},
        {"mect_spk.frame_length", &spk_model::frame_length, 400},
        {"mect_spk.frame_shift", &spk_model::frame_shift, 160},
        {"mect_spk.n_fft", &spk_model::n_fft, 512},
        {"mect_spk.n_heads", &spk_model::n_heads, 4},
        {"mect_spk.n_experts", &spk_model::n_experts, 4},
        {"mect_spk.pos_kernel", &spk_model::pos_kernel, 113},
    };
    for (const auto & k : u32_keys) {
        const int64_t id = gguf_find_key(g, k.key);
        if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_UINT32 || gguf_get_val_u32(g, id) != k.value) {
            return false;
        }
        m.*k.field = (int32_t)k.value;
    }
    const struct {
        const char * key;
        float spk_model::*field;
        float value;
    } f32_keys[] = {
        {"mect_spk.preemphasis", &spk_model::preemphasis, 0.97f},
        {"mect_spk.waveform_scale", &spk_model::waveform_scale, 32768.0f},
        {"mect_spk.log_floor", &spk_model::log_floor, 1.1920929e-07f},
        {"mect_spk.ln_eps", &spk_model::ln_eps, 1e-06f},
        {"mect_spk.pool_var_floor", &spk_model::pool_var_floor, 1e-07f},
    };
    for (const auto & k : f32_keys) {
        const int64_t id = gguf_find_key(g, k.key);
        if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_FLOAT32 || !(gguf_get_val_f32(g, id) == k.value)) {
            return false;
        }
        m.*k.field = k.value;
    }
    return true;
}

// The exact tensor set of the file, by name; false when the slot counts or the
// configuration's widths do not fit.
struct shape_registry {
    const gguf_context * g;
    std::map<std::string, shape> expected;

    void one(const std::string & name, shape s) {
        expected[name] = s;
    }
    void weight_bias(const std::string & base, shape s, int64_t n) {
        one(base + ".weight", s);
        one(base + ".bias", dims({n}));
    }
    void scale_shift(const std::string & base, int64_t n) {
        one(base + ".scale", dims({n}));
        one(base + ".shift", dims({n}));
    }
    void norm(const std::string & base) {
        weight_bias(base, dims({k_inner}), k_inner);
    }

    // Adds the 3x3 kernels of one grouped convolution; the file decides how many there are. Their
    // count d must divide lin, since grouped3x3 deals the input channels into d slots. conv2 reads
    // wi channels instead, but wi is a multiple of lin in every block of mect_b2, so the same test
    // covers it.
    bool slots(const std::string & base, int64_t wi, int64_t lin) {
        const int d = count_slots(base, [this](const std::string & n) { return gguf_find_tensor(g, n.c_str()) >= 0; });
        if (d == 0 || lin % d != 0) {
            return false;
        }
        for (int j = 0; j < d; ++j) {
            one(base + ".w" + std::to_string(j), dims({3, 3, 1, wi}));
        }
        return true;
    }

    bool build() {
        weight_bias("fe.head.conv", dims({3, 3, 1, 32}), 32);
        scale_shift("fe.head.bn", 32);
        // cin and freq follow the feature map from block to block. In the first block of the
        // second stage 32 channels by 80 bins enter, the layers work at wi = 64 x 2 = 128
        // channels, reduce brings them to 32 x 2 = 64, and 64 channels by 40 bins are again 2560
        // values.
        int64_t cin = 32, freq = 80;
        const auto & stages = mect_b2();
        for (size_t s = 0; s < stages.size(); ++s) {
            for (size_t b = 0; b < stages[s].size(); ++b) {
                const block_cfg & c = stages[s][b];
                const std::string p = bname((int)s, (int)b);
                const int64_t wi = (int64_t)c.width * c.expansion;
                for (int i = 0; i < c.layers; ++i) {
                    const std::string l = p + "cnn." + std::to_string(i) + ".";
                    const int64_t lin = i == 0 ? cin : wi;
                    if (!slots(l + "conv1", wi, lin) || !slots(l + "conv2", wi, lin)) {
                        return false;
                    }
                    weight_bias(l + "pw1", dims({1, 1, wi, wi}), wi);
                    weight_bias(l + "pw2", dims({1, 1, wi, wi}), wi);
                    scale_shift(l + "bn1", wi);
                    scale_shift(l + "bn2", wi);
                    if (i == 0) {
                        one(l + "sc.weight", dims({1, 1, cin, wi}));
                        scale_shift(l + "sc.bn", wi);
                    }
                }
                int64_t cout = wi;
                if (c.expansion > 1) {
                    cout = cin * c.freq_stride;
                    weight_bias(p + "reduce", dims({1, 1, wi, cout}), cout);
                    scale_shift(p + "reduce.bn", cout);
                }
                const int64_t freq_out = freq / c.freq_stride;
                // The flat stream of 2560 values per frame is added across blocks, so each block
                // must enter and leave with that product of channels and bins.
                if (cout * freq_out != k_flat || cin * freq != k_flat) {
                    return false;
                }
                weight_bias(p + "rproj", dims({k_flat, k_inner}), k_inner);
                norm(p + "rproj.ln");
                weight_bias(p + "pos.dw", dims({113, k_inner}), k_inner);
                scale_shift(p + "pos.bn", k_inner);
                for (const char * name : {"pos.pw", "attn.q", "attn.k", "attn.v", "attn.o", "ffn_out"}) {
                    weight_bias(p + name, dims({k_inner, k_inner}), k_inner);
                }
                norm(p + "ln1");
                norm(p + "ln2");
                one(p + "moe.gate.weight", dims({k_inner, 4}));
                one(p + "moe.experts.weight", dims({k_inner, 4 * k_inner}));
                weight_bias(p + "eproj", dims({k_inner, k_flat}), k_flat);
                cin = cout;
                freq = freq_out;
            }
        }
        one("fe.dense_w", dims({k_flat, 4}));
        weight_bias("pool.l1", dims({k_flat, 128}), 128);
        weight_bias("pool.l2", dims({128, k_flat}), k_flat);
        scale_shift("bn", 2 * k_flat);
        one("linear.weight", dims({2 * k_flat, 192}));
        one("frontend.window", dims({400}));
        one("frontend.mel_banks", dims({257, 80}));
        one("frontend.resample_44100", dims({k_taps, k_phases}));
        return true;
    }
};

// Missing, shape and type checks in name order; false after printing the first failure.
bool check_tensors(const std::map<std::string, shape> & expected, ggml_context * meta) {
    for (const auto & [name, s] : expected) {
        const ggml_tensor * t = ggml_get_tensor(meta, name.c_str());
        if (!t) {
            std::fprintf(stderr, "spk: missing %s\n", name.c_str());
            return false;
        }
        for (int d = 0; d < 4; ++d) {
            if (t->ne[d] != s[d]) {
                std::fprintf(stderr, "spk: bad shape: %s\n", name.c_str());
                return false;
            }
        }
        if (t->type != GGML_TYPE_F32) {
            std::fprintf(stderr, "spk: %s must be F32\n", name.c_str());
            return false;
        }
    }
    return true;
}

// CPU backend with its threads, and the GPU backend when asked for and present.
bool create_backends(spk_model & m, bool use_gpu) {
    ggml_backend_dev_t cpu = ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_CPU);
    ggml_backend_dev_t dev = kavel3_choose_device(use_gpu);
    if (!cpu || !dev) {
        return false;
    }
    m.on_gpu = kavel3_device_is_gpu(dev);
    m.cpu_backend = ggml_backend_dev_init(cpu, nullptr);
    if (!m.cpu_backend) {
        return false;
    }
    ggml_backend_cpu_set_n_threads(m.cpu_backend,
                                   spk_cpu_threads(std::getenv("SPK_THREADS"), std::thread::hardware_concurrency()));
    // Without a GPU compute_backend is the same handle as cpu_backend, so release_backends must
    // not free both. On failure the backends made so far stay in m, and the fail step of spk_load
    // releases them.
    m.compute_backend = m.on_gpu ? ggml_backend_dev_init(dev, nullptr) : m.cpu_backend;
    return m.compute_backend != nullptr;
}

void release_backends(spk_model & m) {
    if (m.compute_backend && m.compute_backend != m.cpu_backend) {
        ggml_backend_free(m.compute_backend);
    }
    if (m.cpu_backend) {
        ggml_backend_free(m.cpu_backend);
    }
    m.compute_backend = nullptr;
    m.cpu_backend = nullptr;
    m.on_gpu = false;
}

// Goes through the backend call because the weights may sit in GPU memory, which the CPU front end
// cannot read directly. The name must exist, or at throws; check_tensors has already made sure of
// the three names used here.
std::vector<float> host_copy(const spk_model & m, const char * name) {
    const ggml_tensor * t = m.tensors.at(name);
    std::vector<float> v(ggml_nelements(t));
    ggml_backend_tensor_get(t, v.data(), 0, v.size() * sizeof(float));
    return v;
}

void fill_tables(spk_model & m) {
    m.window = host_copy(m, "frontend.window");
    m.mel_banks = host_copy(m, "frontend.mel_banks");
    m.resample = host_copy(m, "frontend.resample_44100");
    // Marks where the nonzero taps of each phase begin and end, so that signal_16k skips the zeros
    // around them. Nonzero taps 3 to 470 give first = 3 and end = 471; a phase of zeros keeps 475
    // for both, an empty range.
    m.resample_first.assign(k_phases, k_taps);
    m.resample_end.assign(k_phases, k_taps);
    for (int p = 0; p < k_phases; ++p) {
        const float * taps = m.resample.data() + (size_t)p * k_taps;
        for (int j = 0; j < k_taps; ++j) {
            if (!(taps[j] == 0.0f)) {
                if (m.resample_first[p] == k_taps) {
                    m.resample_first[p] = j;
                }
                m.resample_end[p] = j + 1;
            }
        }
    }
}

// ---- front end ----

struct filterbank {
    int frames = 0;
    std::vector<float> fbank;  // frames x n_mels, frame-major
    std::vector<float> cmn;    // the same, mean-normalised over time
};

// The 16 kHz signal: resampled from 44100 Hz with the file's polyphase filter, or copied,
// and cut to max_seconds.
std::vector<float> signal_16k(const spk_model & m, const float * x, int64_t n, int rate, int64_t keep) {
    if (rate == 16000) {
        return std::vector<float>(x, x + std::min(n, keep));
    }
    // Rounding to float comes before the ceiling, so a fraction too small for float at that size
    // is lost. n = 442 gives 160.36 and thus 161 samples, but n = 1378453 gives 500119.002, which
    // float holds as 500119, one fewer than the exact ceiling.
    const int64_t length = (int64_t)std::ceil((float)((double)n * 160.0 / 441.0));
    std::vector<float> y((size_t)std::min(length, keep));
    for (int64_t i = 0; i < (int64_t)y.size(); ++i) {
        // Output i uses phase i % 160 and input block i / 160: i = 161 takes phase 1 with b = 441
        // - 17 = 424. In the first block b is -17, so from is raised to at least 17 and nothing
        // before x[0] is read. The limit on to does the same at x[n - 1], so samples outside the
        // input count as zero.
        const int p = (int)(i % k_phases);
        const int64_t b = k_phase_step * (i / k_phases) - k_tap_offset;
        const float * taps = m.resample.data() + (size_t)p * k_taps;
        const int64_t from = std::max<int64_t>(m.resample_first[p], -b);
        const int64_t to = std::min<int64_t>(m.resample_end[p], n - b);
        float sum = 0.0f;
        for (int64_t j = from; j < to; ++j) {
            sum += taps[j] * x[b + j];
        }
        y[i] = sum;
    }
    return y;
}

bool front_end(const spk_model & m, const float * pcm, int64_t n, int rate, filterbank & fb) {
    // The scheduler is the last thing spk_load creates and spk_free clears it, so a null one marks
    // a model that is not loaded.
    if (!pcm || n <= 0 || !m.scheduler || (rate != 44100 && rate != 16000)) {
        std::fputs(k_input_error, stderr);
        return false;
    }
    const std::vector<float> x = signal_16k(m, pcm, n, rate, (int64_t)m.max_seconds * m.sample_rate);
    if ((int64_t)x.size() < m.frame_length) {
        std::fputs("spk: audio shorter than 25 ms\n", stderr);
        return false;
    }
    // A NaN or infinite sample would turn the energies of its frame into NaN, which std::max below
    // replaces by the floor, so the frame would pass for silence instead of being refused.
    if (!std::all_of(x.begin(), x.end(), [](float v) { return std::isfinite(v); })) {
        std::fputs("spk: audio contains non-finite samples\n", stderr);
        return false;
    }
    const int L = m.frame_length, M = m.n_mels, N = m.n_fft, bins = N / 2 + 1;
    // Only whole frames count and the tail is dropped: 16000 samples give 15600 / 160 + 1 = 98
    // frames. The length check above keeps T at 1 or more.
    const int T = (int)(((int64_t)x.size() - L) / m.frame_shift + 1);
    fb.frames = T;
    fb.fbank.assign((size_t)T * M, 0.0f);
    std::vector<float> v(L), s(N), power(bins);
    for (int f = 0; f < T; ++f) {
        const float * frame = x.data() + (size_t)f * m.frame_shift;
        double total = 0.0;
        for (int k = 0; k < L; ++k) {
            v[k] = frame[k] * m.waveform_scale;
            total += v[k];
        }
        const float mean = (float)(total / L);
        for (float & e : v) {
            e -= mean;
        }
        // The transform overwrites all 512 values, so the 112 beyond the frame must be zeroed
        // again for each frame.
        std::fill(s.begin(), s.end(), 0.0f);
        s[0] = (v[0] - m.preemphasis * v[0]) * m.window[0];
        for (int k = 1; k < L; ++k) {
            s[k] = (v[k] - m.preemphasis * v[k - 1]) * m.window[k];
        }
        m.fft_plan->forward(s.data());
        // Reads the half-complex order of real_fft::forward: bin k lies at 2k - 1 and 2k, while
        // bins 0 and 256 are real and take s[0] and s[511].
        power[0] = s[0] * s[0];
        for (int k = 1; k < bins - 1; ++k) {
            power[k] = s[2 * k - 1] * s[2 * k - 1] + s[2 * k] * s[2 * k];
        }
        power[bins - 1] = s[N - 1] * s[N - 1];
        for (int b = 0; b < M; ++b) {
            const float * bank = m.mel_banks.data() + (size_t)b * bins;
            float energy = 0.0f;
            for (int k = 0; k < bins; ++k) {
                energy += bank[k] * power[k];
            }
            // The floor avoids log(0): a silent frame comes out at about -15.9 in each bin.
            fb.fbank[(size_t)f * M + b] = std::log(std::max(m.log_floor, energy));
        }
    }
    fb.cmn = fb.fbank;
    for (int b = 0; b < M; ++b) {
        double total = 0.0;
        for (int f = 0; f < T; ++f) {
            total += fb.fbank[(size_t)f * M + b];
        }
        // In the log domain a constant gain is an offset per bin, so subtracting the mean over
        // time removes it wherever the floor is not reached. A clip of a single frame becomes all
        // zeros.
        const float mean = (float)(total / T);
        for (int f = 0; f < T; ++f) {
            fb.cmn[(size_t)f * M + b] -= mean;
        }
    }
    return true;
}

// ---- graph ----

struct missing_tensor {};

// dst [r, e, P] from its source [1, e, P] (any strides): every value repeated r times in a
// row. Frames are split over the threads.
void repeat_each(ggml_tensor * dst, int ith, int nth, void *) {
    const ggml_tensor * src = dst->src[0];
    const int64_t r = dst->ne[0], e = dst->ne[1], P = dst->ne[2];
    // Rounded up so that the shares cover all frames: P = 10 on 4 threads gives 3, 3, 3 and 1. A
    // thread whose start lies past P does nothing.
    const int64_t per_thread = (P + nth - 1) / nth;
    for (int64_t p = ith * per_thread; p < std::min(P, (ith + 1) * per_thread); ++p) {
        float * out = (float *)dst->data + p * r * e;
        const char * in = (const char *)src->data + p * src->nb[2];
        for (int64_t m = 0; m < e; ++m) {
            std::fill(out + m * r, out + (m + 1) * r, *(const float *)(in + m * src->nb[1]));
        }
    }
}

struct builder {
    ggml_context * ctx;
    const spk_model & m;
    bool ok = true;

    // Never returns null, so the layer code can chain calls unchecked. Code that builds a graph
    // must catch missing_tensor, and optional tensors are probed with tensors.count first.
    ggml_tensor * w(const std::string & name) {
        ggml_tensor * t = m.get(name);
        if (!t) {
            ok = false;
            throw missing_tensor{};
        }
        return t;
    }

    // Feature maps are held channels fastest, [C, F, T], so that a map of 2560 values per
    // frame is its flat stream, per-channel factors broadcast along rows and 1x1
    // convolutions are matrix products.
    ggml_tensor * bn4(ggml_tensor * x, const std::string & name) {
        x = ggml_mul(ctx, x, w(name + ".scale"));
        return ggml_add(ctx, x, w(name + ".shift"));
    }

    ggml_tensor * linear(ggml_tensor * x, const std::string & name) {
        return ggml_add(ctx, ggml_mul_mat(ctx, w(name + ".weight"), x), w(name + ".bias"));
    }

    ggml_tensor * layer_norm(ggml_tensor * x, const std::string & name) {
        x = ggml_norm(ctx, x, m.ln_eps);
        return ggml_add(ctx, ggml_mul(ctx, x, w(name + ".weight")), w(name + ".bias"));
    }

    // A file kernel [KT, KF, 1, C] as the depthwise kernel of a channels-fastest input:
    // [KF, KT, 1, C] over memory that holds the channels of one tap together.
    ggml_tensor * depthwise_kernel(ggml_tensor * k) {
        // The copy fixes the memory order and the second permute only relabels the axes over it.
        // ggml's direct depthwise convolution chooses its channels-fastest path from the strides,
        // so kernel and input need the same layout.
        k = ggml_cont(ctx, ggml_permute(ctx, k, 3, 2, 1, 0));  // [C, 1, KF, KT]
        return ggml_permute(ctx, k, 3, 2, 0, 1);
    }

    // Depthwise convolution of a [C, W, H] map (W frequency and H time for feature maps); the
    // kernel comes from depthwise_kernel.
    ggml_tensor * depthwise(ggml_tensor * x, ggml_tensor * kernel, int stride_w, int stride_h, int pad_w, int pad_h) {
        ggml_tensor * y = ggml_conv_2d_dw_direct(ctx, kernel, ggml_permute(ctx, x, 2, 0, 1, 3), stride_w, stride_h,
                                                 pad_w, pad_h, 1, 1);
        return ggml_permute(ctx, y, 1, 2, 0, 3);
    }

    // 2-D convolution with the file kernel [KT, KF, Cin, Cout]: 1x1 kernels as one matrix product
    // over the strided map; the head's 3x3 kernel over its single input channel by im2col in F32.
    ggml_tensor * conv(ggml_tensor * x, const std::string & name, int stride_t, int stride_f, bool with_bias, int pad) {
        ggml_tensor * kernel = w(name + ".weight");
        const int64_t cin = kernel->ne[2], cout = kernel->ne[3];
        ggml_tensor * y = nullptr;
        if (kernel->ne[0] == 1 && kernel->ne[1] == 1) {
            // Gives the size of a 3x3 convolution with padding 1, so the shortcut lines up with
            // the main path: 80 bins at stride 2 give 79 / 2 + 1 = 40 here and (80 + 2 - 3) / 2 +
            // 1 = 40 there.
            const int64_t F = (x->ne[1] - 1) / stride_f + 1, T = (x->ne[2] - 1) / stride_t + 1;
            if (stride_t != 1 || stride_f != 1) {
                x = ggml_cont(ctx, ggml_view_3d(ctx, x, cin, F, T, x->nb[1] * stride_f, x->nb[2] * stride_t, 0));
            }
            y = ggml_mul_mat(ctx, ggml_reshape_2d(ctx, kernel, cin, cout), ggml_reshape_2d(ctx, x, cin, F * T));
            y = ggml_reshape_3d(ctx, y, cout, F, T);
        } else {
            // [1, F, T] is also [F, T, 1]: frequency is the image width, time its height.
            GGML_ASSERT(cin == 1);
            ggml_tensor * k = ggml_cont(ctx, ggml_permute(ctx, kernel, 1, 0, 2, 3));  // [KF, KT, 1, Cout]
            ggml_tensor * image = ggml_reshape_3d(ctx, x, x->ne[1], x->ne[2], 1);
            ggml_tensor * cols = ggml_im2col(ctx, k, image, stride_f, stride_t, pad, pad, 1, 1, true, GGML_TYPE_F32);
            const int64_t F = cols->ne[1], T = cols->ne[2];
            y = ggml_mul_mat(ctx, ggml_reshape_2d(ctx, k, cols->ne[0], cout),
                             ggml_reshape_2d(ctx, cols, cols->ne[0], F * T));
            y = ggml_reshape_3d(ctx, y, cout, F, T);
        }
        return with_bias ? ggml_add(ctx, y, w(name + ".bias")) : y;
    }

    ggml_tensor * grouped3x3(ggml_tensor * x, const std::string & name, int stride_t, int stride_f) {
        // A grouped convolution built from depthwise ones. The C channels form e = C / d groups of
        // d neighbours; slot i supplies channel i of each group to that group's g / e outputs, and
        // the sum over the slots completes the result. With C = 32, d = 4 and g = 128, slot 1
        // holds channels 1, 5, ..., 29, each repeated 16 times.
        const int d = count_slots(name, [this](const std::string & n) { return m.tensors.count(n) > 0; });
        const int64_t C = x->ne[0], F = x->ne[1], T = x->ne[2], g = w(name + ".w0")->ne[3], e = C / d;
        ggml_tensor * sum = nullptr;
        for (int i = 0; i < d; ++i) {
            ggml_tensor * in = x;
            if (d != 1 || g != C) {
                // Channel m * d + i of every group m, each repeated g / e times.
                ggml_tensor * grouped = ggml_reshape_3d(ctx, x, d, e, F * T);
                ggml_tensor * slot =
                    ggml_view_3d(ctx, grouped, 1, e, F * T, grouped->nb[1], grouped->nb[2], (size_t)i * grouped->nb[0]);
                in = ggml_custom_4d(ctx, GGML_TYPE_F32, g / e, e, F * T, 1, &slot, 1, repeat_each, GGML_N_TASKS_MAX,
                                    nullptr);
                in = ggml_reshape_3d(ctx, in, g, F, T);
            }
            ggml_tensor * kernel = depthwise_kernel(w(name + ".w" + std::to_string(i)));
            ggml_tensor * y = depthwise(in, kernel, stride_f, stride_t, 1, 1);
            sum = sum ? ggml_add(ctx, sum, y) : y;
        }
        return sum;
    }

    ggml_tensor * gelu_tanh(ggml_tensor * v) {
        // Computes v * (1 + tanh(0.7978846 * (v + 0.044715 * v^3))) / 2, the tanh form of GELU.
        // For v = 1 the tanh is about 0.682 and the result about 0.841. positional uses the erf
        // form, whose values differ slightly.
        ggml_tensor * cube = ggml_mul(ctx, ggml_sqr(ctx, v), v);
        ggml_tensor * inner = ggml_add(ctx, v, ggml_scale(ctx, cube, 0.044715f));
        ggml_tensor * t = ggml_tanh(ctx, ggml_scale(ctx, inner, 0.7978846f));
        return ggml_mul(ctx, v, ggml_scale_bias(ctx, t, 0.5f, 0.5f));
    }

    // Depthwise convolution over time of a [64, T] stream with 56 frames of padding.
    ggml_tensor * positional(ggml_tensor * r, const std::string & p) {
        const int64_t T = r->ne[1];
        ggml_tensor * kernel = w(p + "pos.dw.weight");  // [taps, 64]
        // Padding by taps / 2 = 56 on both sides keeps the length, T + 112 - 113 + 1 = T, so block
        // can add the result to its input.
        const int64_t taps = kernel->ne[0];
        ggml_tensor * x;
        if (T == 1) {
            // A single frame meets the centre tap only, and its map is plain [1, 1, 64].
            x = ggml_conv_2d_dw_direct(ctx, ggml_reshape_4d(ctx, kernel, taps, 1, 1, k_inner),
                                       ggml_reshape_4d(ctx, r, 1, 1, k_inner, 1), 1, 1, (int)(taps / 2), 0, 1, 1);
        } else {
            // Time as the map's width: [64, T, 1], the taps as a [1, taps] file kernel.
            ggml_tensor * k = depthwise_kernel(ggml_reshape_4d(ctx, kernel, 1, taps, 1, k_inner));
            x = depthwise(ggml_reshape_3d(ctx, r, k_inner, T, 1), k, 1, 1, (int)(taps / 2), 0);
        }
        x = ggml_reshape_2d(ctx, ggml_cont(ctx, x), k_inner, T);
        x = ggml_add(ctx, x, w(p + "pos.dw.bias"));
        x = bn4(x, p + "pos.bn");
        return linear(ggml_gelu_erf(ctx, x), p + "pos.pw");
    }

    ggml_tensor * attention(ggml_tensor * r, const std::string & p) {
        const int64_t T = r->ne[1], H = m.n_heads, D = k_inner / H;
        // Scaling the queries once by 1 / sqrt(16) = 0.25 spares scaling the scores of each chunk.
        ggml_tensor * q = ggml_scale(ctx, linear(r, p + "attn.q"), 1.0f / std::sqrt((float)D));
        ggml_tensor * k = ggml_reshape_3d(ctx, linear(r, p + "attn.k"), D, H, T);
        ggml_tensor * v = ggml_reshape_3d(ctx, linear(r, p + "attn.v"), D, H, T);
        k = ggml_cont(ctx, ggml_permute(ctx, k, 0, 2, 1, 3));  // [D, T, H]
        v = ggml_cont(ctx, ggml_permute(ctx, v, 1, 2, 0, 3));  // [T, D, H]
        ggml_tensor * joined = nullptr;
        // Queries go through in runs of 512, each against all T keys, so the split changes only
        // the size of the score tensor. At 5998 frames, the most that 60 seconds give, the scores
        // of one run take about 49 MB, where a full T x T x 4 tensor would need about 576 MB. T
        // must be at least 1, or joined stays null.
        for (int64_t c0 = 0; c0 < T; c0 += k_query_chunk) {
            const int64_t n = std::min<int64_t>(k_query_chunk, T - c0);
            ggml_tensor * qc = ggml_view_2d(ctx, q, k_inner, n, q->nb[1], (size_t)c0 * q->nb[1]);
            qc = ggml_cont(ctx, ggml_permute(ctx, ggml_reshape_3d(ctx, qc, D, H, n), 0, 2, 1, 3));
            ggml_tensor * scores = ggml_soft_max(ctx, ggml_mul_mat(ctx, k, qc));  // [T, n, H]
            ggml_tensor * o = ggml_mul_mat(ctx, v, scores);                       // [D, n, H]
            o = ggml_reshape_2d(ctx, ggml_cont(ctx, ggml_permute(ctx, o, 0, 2, 1, 3)), k_inner, n);
            joined = joined ? ggml_concat(ctx, joined, o, 1) : o;
        }
        return linear(joined, p + "attn.o");
    }

    ggml_tensor * experts(ggml_tensor * x1, const std::string & p) {
        const int64_t T = x1->ne[1];
        ggml_tensor * gate = ggml_soft_max(ctx, ggml_mul_mat(ctx, w(p + "moe.gate.weight"), x1));  // [E, T]
        ggml_tensor * u = gelu_tanh(ggml_mul_mat(ctx, w(p + "moe.experts.weight"), x1));           // [E x 64, T]
        ggml_tensor * mix = nullptr;
        for (int e = 0; e < m.n_experts; ++e) {
            // The experts lie side by side in each row of u, so expert 2 starts 128 floats, or 512
            // bytes, into every frame. All four are computed for each frame and weighted by the
            // gate; none is skipped.
            ggml_tensor * out =
                ggml_cont(ctx, ggml_view_2d(ctx, u, k_inner, T, u->nb[1], (size_t)e * k_inner * sizeof(float)));
            ggml_tensor * g = ggml_cont(ctx, ggml_view_2d(ctx, gate, 1, T, gate->nb[1], (size_t)e * sizeof(float)));
            ggml_tensor * term = ggml_mul(ctx, out, g);
            mix = mix ? ggml_add(ctx, mix, term) : term;
        }
        return linear(gelu_tanh(mix), p + "ffn_out");
    }

    // Takes and returns the same data in two forms, the map [C, F, T] and its flat [2560, T]
    // stream, so the next block can convolve one and add the other. Convolution layers come first,
    // then attention and experts on a 64-wide projection; the convolution output and the block's
    // input are both added back at full width.
    std::pair<ggml_tensor *, ggml_tensor *> block(ggml_tensor * x, ggml_tensor * x_flat, const block_cfg & c,
                                                  const std::string & p) {
        // Read before the layers run, because a time stride shortens x while the output must have
        // the input's length.
        const int64_t T = x->ne[2];
        for (int i = 0; i < c.layers; ++i) {
            const std::string l = p + "cnn." + std::to_string(i) + ".";
            const int st = i == 0 ? c.time_stride : 1, sf = i == 0 ? c.freq_stride : 1;
            ggml_tensor * a = grouped3x3(x, l + "conv1", st, sf);
            a = ggml_relu(ctx, bn4(conv(a, l + "pw1", 1, 1, true, 0), l + "bn1"));
            ggml_tensor * b = grouped3x3(a, l + "conv2", 1, 1);
            b = ggml_relu(ctx, bn4(conv(b, l + "pw2", 1, 1, true, 0), l + "bn2"));
            // Only the first layer has a shortcut convolution, as only it changes stride or
            // channel count; in later layers x is added unchanged.
            ggml_tensor * s =
                m.tensors.count(l + "sc.weight") ? bn4(conv(x, l + "sc", st, sf, false, 0), l + "sc.bn") : x;
            x = ggml_add(ctx, b, s);
        }
        if (m.tensors.count(p + "reduce.weight")) {
            x = bn4(conv(x, p + "reduce", 1, 1, true, 0), p + "reduce.bn");
        }
        const int64_t C = x->ne[0], F = x->ne[1];
        ggml_tensor * flat = ggml_reshape_2d(ctx, x, C * F, x->ne[2]);
        ggml_tensor * r = layer_norm(linear(flat, p + "rproj"), p + "rproj.ln");
        r = ggml_add(ctx, r, positional(r, p));
        ggml_tensor * x1 = layer_norm(ggml_add(ctx, r, attention(r, p)), p + "ln1");
        ggml_tensor * x2 = layer_norm(ggml_add(ctx, x1, experts(x1, p)), p + "ln2");
        ggml_tensor * y = ggml_add(ctx, linear(x2, p + "eproj"), flat);
        // Brings back the frame count by repeating frames: T = 7 at stride 2 became 4 frames,
        // repeats to 8, and the view drops the eighth. Without this x_flat could not be added.
        if (c.time_stride > 1) {
            const int64_t Ti = y->ne[1];
            y = ggml_repeat_4d(ctx, ggml_reshape_3d(ctx, y, k_flat, 1, Ti), k_flat, c.time_stride, Ti, 1);
            y = ggml_view_2d(ctx, y, k_flat, T, y->nb[1], 0);
        }
        ggml_tensor * out_flat = ggml_add(ctx, y, x_flat);
        return {ggml_reshape_3d(ctx, out_flat, C, F, T), out_flat};
    }
};

struct graph_outputs {
    ggml_tensor * input = nullptr;
    std::vector<ggml_tensor *> stages;
    ggml_tensor * pooled = nullptr;
    ggml_tensor * embedding = nullptr;
};

graph_outputs build_graph(builder & bld, int T, bool traced) {
    ggml_context * ctx = bld.ctx;
    graph_outputs g;
    g.input = ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 1, bld.m.n_mels, T);
    ggml_set_input(g.input);
    ggml_tensor * x = bld.bn4(bld.conv(g.input, "fe.head.conv", 1, 1, true, 1), "fe.head.bn");
    ggml_tensor * flat = ggml_reshape_2d(ctx, x, x->ne[0] * x->ne[1], T);
    const auto & stages = mect_b2();
    for (size_t s = 0; s < stages.size(); ++s) {
        for (size_t b = 0; b < stages[s].size(); ++b) {
            std::tie(x, flat) = bld.block(x, flat, stages[s][b], bname((int)s, (int)b));
        }
        // Without the output mark the allocator may reuse a stage's memory once it has been
        // consumed, but a trace reads the stages after the whole run.
        if (traced) {
            ggml_set_output(flat);
        }
        g.stages.push_back(flat);
    }
    ggml_tensor * dense = bld.w("fe.dense_w");
    ggml_tensor * z = nullptr;
    for (size_t s = 0; s < g.stages.size(); ++s) {
        ggml_tensor * row = ggml_view_1d(ctx, dense, k_flat, s * dense->nb[1]);
        ggml_tensor * term = ggml_mul(ctx, g.stages[s], row);
        z = z ? ggml_add(ctx, z, term) : term;
    }
    ggml_tensor * h = ggml_tanh(ctx, bld.linear(z, "pool.l1"));
    ggml_tensor * e = bld.linear(h, "pool.l2");
    // Transposed so that the softmax runs over time: each of the 2560 values gets its own weights
    // over the T frames, summing to one.
    ggml_tensor * weights = ggml_soft_max(ctx, ggml_cont(ctx, ggml_transpose(ctx, e)));  // [T, 2560]
    ggml_tensor * zt = ggml_cont(ctx, ggml_transpose(ctx, z));
    ggml_tensor * wz = ggml_mul(ctx, weights, zt);
    ggml_tensor * mean = ggml_reshape_1d(ctx, ggml_sum_rows(ctx, wz), k_flat);
    ggml_tensor * m2 = ggml_reshape_1d(ctx, ggml_sum_rows(ctx, ggml_mul(ctx, wz, zt)), k_flat);
    // Weighted variance as the mean of squares minus the squared mean. Rounding can push it below
    // zero, and with a single frame it is about zero, so the floor of 1e-07 keeps the square root
    // real. 3e38 only fills the upper bound that ggml_clamp requires.
    ggml_tensor * var = ggml_clamp(ctx, ggml_sub(ctx, m2, ggml_sqr(ctx, mean)), bld.m.pool_var_floor, 3e38f);
    g.pooled = ggml_concat(ctx, mean, ggml_sqrt(ctx, var), 0);
    ggml_set_output(g.pooled);
    ggml_tensor * stats = ggml_add(ctx, ggml_mul(ctx, g.pooled, bld.w("bn.scale")), bld.w("bn.shift"));
    g.embedding = ggml_mul_mat(ctx, bld.w("linear.weight"), ggml_reshape_2d(ctx, stats, 2 * k_flat, 1));
    ggml_set_output(g.embedding);
    return g;
}

std::vector<float> read_tensor(const ggml_tensor * t) {
    std::vector<float> v(ggml_nelements(t));
    ggml_backend_tensor_get(t, v.data(), 0, v.size() * sizeof(float));
    return v;
}

void accumulate_in_f32(ggml_cgraph * gf) {
    // Walks the finished node list, so it must come after ggml_build_forward_expand and before the
    // graph is computed. It asks for 32-bit precision in matrix products, where a GPU backend
    // might otherwise use less.
    for (int i = 0; i < ggml_graph_n_nodes(gf); ++i) {
        ggml_tensor * node = ggml_graph_node(gf, i);
        if (node->op == GGML_OP_MUL_MAT) {
            ggml_mul_mat_set_prec(node, GGML_PREC_F32);
        }
    }
}

// Builds, allocates and runs the graph; the caller holds the model mutex. `out` gets the
// embedding; false when the trace stopped or a step failed.
bool run_graph(const spk_model & m, const filterbank & fb, std::vector<float> & out, const spk_trace & trace) {
    const int T = fb.frames;
    ggml_init_params params = {65536 * ggml_tensor_overhead() + ggml_graph_overhead_custom(k_graph_nodes, false),
                               nullptr, true};
    ggml_context * ctx = ggml_init(params);
    if (!ctx) {
        return false;
    }
    struct context_guard {
        ggml_context * ctx;
        ~context_guard() {
            ggml_free(ctx);
        }
    } guard{ctx};
    builder bld{ctx, m};
    graph_outputs g;
    try {
        g = build_graph(bld, T, (bool)trace);
    } catch (const missing_tensor &) {
    }
    if (!bld.ok) {
        return false;
    }
    ggml_cgraph * gf = ggml_new_graph_custom(ctx, k_graph_nodes, false);
    ggml_build_forward_expand(gf, g.embedding);
    accumulate_in_f32(gf);
    // The scheduler still holds the allocation of the previous graph and must be reset first. The
    // input tensor has memory only once the new graph is allocated, so it is filled after that.
    ggml_backend_sched_reset(m.scheduler);
    if (!ggml_backend_sched_alloc_graph(m.scheduler, gf)) {
        std::fprintf(stderr, "spk: graph allocation failed (%d frames)\n", T);
        return false;
    }
    ggml_backend_tensor_set(g.input, fb.cmn.data(), 0, fb.cmn.size() * sizeof(float));
    if (ggml_backend_sched_graph_compute(m.scheduler, gf) != GGML_STATUS_SUCCESS) {
        std::fputs("spk: compute failed\n", stderr);
        return false;
    }
    bool go_on = true;
    // Stages and pooled values are read into temporaries, so the callback may use the data pointer
    // only during the call. It runs under the model mutex and must not call spk_embed,
    // spk_block_attention or spk_free on the same model. Returning false ends the run with out
    // empty and no message.
    if (trace) {
        for (size_t s = 0; s < g.stages.size() && go_on; ++s) {
            const std::string name = "feat_" + std::to_string(s + 1);
            go_on = trace(name.c_str(), read_tensor(g.stages[s]).data(), T, k_flat);
        }
        if (go_on) {
            go_on = trace("pooled", read_tensor(g.pooled).data(), 1, 2 * k_flat);
        }
    }
    out = read_tensor(g.embedding);
    out.resize(m.embedding_length);
    if (go_on && trace) {
        go_on = trace("embedding", out.data(), 1, m.embedding_length);
    }
    if (!go_on) {
        out.clear();
        return false;
    }
    if (!std::all_of(out.begin(), out.end(), [](float v) { return std::isfinite(v); })) {
        std::fputs("spk: non-finite embedding\n", stderr);
        out.clear();
        return false;
    }
    return true;
}

}  // namespace

const std::vector<std::vector<block_cfg>> & mect_b2() {
    // Built on first use and kept for the life of the program, so the returned reference stays
    // valid. The stages end at 32 channels x 80 bins, 64 x 40, 128 x 20 and 256 x 10, each 2560
    // values; the bins are halved in the first block of stages two to four. The later blocks of
    // those stages stride in time instead, which block undoes.
    static const std::vector<std::vector<block_cfg>> config = {
        {{3, 32, 1, 1, 4}, {3, 32, 1, 1, 4}},
        {{3, 64, 2, 1, 2}, {3, 64, 1, 2, 2}, {3, 64, 1, 2, 2}, {3, 64, 1, 2, 2}},
        {{3, 128, 2, 1, 2}, {3, 128, 1, 2, 2}, {3, 128, 1, 2, 2}, {3, 128, 1, 2, 2}, {3, 128, 1, 2, 2}},
        {{3, 256, 2, 1, 1}, {2, 256, 1, 2, 1}, {2, 256, 1, 2, 1}},
    };
    return config;
}

std::string bname(int stage, int block) {
    // Stages count from one and blocks from zero: bname(1, 0) gives "fe.b2.0.". The closing dot
    // lets tensor names be appended directly.
    return "fe.b" + std::to_string(stage + 1) + "." + std::to_string(block) + ".";
}

spk_model::spk_model() = default;
spk_model::~spk_model() = default;

ggml_tensor * spk_model::get(const std::string & name) const {
    auto it = tensors.find(name);
    if (it == tensors.end()) {
        std::fprintf(stderr, "spk: missing tensor '%s'\n", name.c_str());
        return nullptr;
    }
    return it->second;
}

int spk_cpu_threads(const char * value, unsigned hardware) {
    // Without a setting the hardware count is used, capped at 64, or 1 when it is unknown and
    // reported as 0. A given value is not held to 64: "96" gives 96, while "abc" parses as 0 and
    // "-3" as -3, and both become 1.
    if (!value) {
        return hardware == 0 ? 1 : (int)std::min(hardware, 64u);
    }
    const long n = std::strtol(value, nullptr, 10);
    return (int)std::clamp<long>(n, 1, INT_MAX);
}

void spk_free(spk_model & m) {
    // Waits for a running graph, so the caller must not hold the mutex. The scheduler refers to
    // the backends and the weights buffer was made by one of them, so the backends go last.
    // Handles are tested and then cleared, which makes a second call or a half-loaded model
    // harmless.
    std::lock_guard<std::mutex> lock(m.mutex);
    if (m.scheduler) {
        ggml_backend_sched_free(m.scheduler);
    }
    if (m.weights_buffer) {
        ggml_backend_buffer_free(m.weights_buffer);
    }
    if (m.context) {
        ggml_free(m.context);
    }
    m.scheduler = nullptr;
    m.weights_buffer = nullptr;
    m.context = nullptr;
    release_backends(m);
    m.tensors.clear();
    m.window.clear();
    m.mel_banks.clear();
    m.resample.clear();
    m.resample_first.clear();
    m.resample_end.clear();
    m.fft_plan.reset();
}

bool spk_load(spk_model & m, const char * path, bool use_gpu) {
    spk_free(m);
    kavel3_tf32_override_once();
    ggml_context * meta = nullptr;
    // no_alloc is true, so meta receives tensor names and shapes without data, and the layout can
    // be checked before memory for the weights is allocated.
    gguf_context * g = gguf_init_from_file(path, {true, &meta});
    if (!g) {
        std::fprintf(stderr, "spk: cannot open GGUF '%s'\n", path);
        return false;
    }
    // Before the context is handed to the model.
    auto fail = [&](const char * message) {
        if (message) {
            std::fputs(message, stderr);
        }
        release_backends(m);
        gguf_free(g);
        ggml_free(meta);
        return false;
    };
    const int64_t arch = gguf_find_key(g, "general.architecture");
    if (arch < 0 || gguf_get_kv_type(g, arch) != GGUF_TYPE_STRING ||
        std::strcmp(gguf_get_val_str(g, arch), "mect_spk") != 0) {
        return fail("spk: expected mect_spk (tools/convert_gguf speaker-encoder)\n");
    }
    const int64_t past_end = gguf_tensor_past_end(g, path);
    if (past_end >= 0) {
        std::fprintf(stderr, "spk: tensor '%s' runs past the end of the file\n", gguf_get_tensor_name(g, past_end));
        return fail(nullptr);
    }
    if (!read_metadata(g, m)) {
        return fail(k_metadata_error);
    }
    shape_registry shapes{g, {}};
    if (!shapes.build()) {
        return fail("spk: tensor layout does not match MECT_B2\n");
    }
    const int64_t n_tensors = gguf_get_n_tensors(g);
    // Equal counts, together with the check that every expected name exists, mean that the file
    // holds no other tensor.
    if (n_tensors != (int64_t)shapes.expected.size()) {
        std::fprintf(stderr, "spk: tensor count %lld does not match MECT-B2 architecture (%zu)\n", (long long)n_tensors,
                     shapes.expected.size());
        return fail(nullptr);
    }
    if (!check_tensors(shapes.expected, meta) || !create_backends(m, use_gpu)) {
        return fail(nullptr);
    }
    // From here the model owns meta, so later failures go through spk_free; calling fail would
    // free meta while m.context still points at it.
    m.context = meta;
    m.weights_buffer = ggml_backend_alloc_ctx_tensors(m.context, m.compute_backend);
    FILE * f = m.weights_buffer ? std::fopen(path, "rb") : nullptr;
    const bool read = f && kavel3_upload_tensors(m.context, g, f, "spk", m.tensors);
    if (f) {
        std::fclose(f);
    }
    gguf_free(g);
    if (!read) {
        spk_free(m);
        return false;
    }
    fill_tables(m);
    m.fft_plan = std::make_shared<real_fft>(m.n_fft);
    // ggml wants the CPU backend last in the list. With a GPU it also takes operations the GPU
    // cannot run, such as repeat_each, a custom op working on host memory. Without a GPU the first
    // entry already is the CPU backend, so only that one is passed.
    ggml_backend_t backends[2] = {m.compute_backend, m.cpu_backend};
    const int n_backends = m.on_gpu ? 2 : 1;
    m.scheduler = ggml_backend_sched_new(backends, nullptr, n_backends, k_graph_nodes, false, true);
    if (!m.scheduler) {
        spk_free(m);
        return false;
    }
    std::fprintf(stderr, "spk: loaded %zu tensors on %s (MECT-B2, 192-d)\n", m.tensors.size(),
                 m.on_gpu ? "GPU" : "CPU");
    return true;
}

bool spk_block_attention(const spk_model & m, const std::string & block, const float * rows, int T,
                         std::vector<float> & out) {
    // Runs the attention of one block alone, through the same builder code as the full network.
    // block is a prefix as bname returns it, such as "fe.b1.0."; rows holds T frames of 64 floats,
    // and out gets the same layout. The model must be loaded and T at least 1.
    out.clear();
    std::lock_guard<std::mutex> lock(m.mutex);
    ggml_init_params params = {4096 * ggml_tensor_overhead() + ggml_graph_overhead(), nullptr, true};
    ggml_context * ctx = ggml_init(params);
    if (!ctx) {
        return false;
    }
    builder bld{ctx, m};
    ggml_tensor * x = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, k_inner, T);
    ggml_set_input(x);
    ggml_tensor * y = nullptr;
    try {
        y = bld.attention(x, block);
    } catch (const missing_tensor &) {
    }
    bool ok = y != nullptr;
    if (ok) {
        ggml_cgraph * gf = ggml_new_graph(ctx);
        ggml_build_forward_expand(gf, y);
        accumulate_in_f32(gf);
        ggml_backend_sched_reset(m.scheduler);
        ok = ggml_backend_sched_alloc_graph(m.scheduler, gf);
        if (ok) {
            ggml_backend_tensor_set(x, rows, 0, ggml_nbytes(x));
            ok = ggml_backend_sched_graph_compute(m.scheduler, gf) == GGML_STATUS_SUCCESS;
        }
        if (ok) {
            out = read_tensor(y);
        }
    }
    ggml_free(ctx);
    return ok;
}

bool spk_embed(const spk_model & m, const float * pcm, int64_t n, int rate, std::vector<float> & out,
               const spk_trace & trace) {
    out.clear();
    filterbank fb;
    if (!front_end(m, pcm, n, rate, fb)) {
        return false;
    }
    // The trace sees its data in a fixed order: fbank and fbank_cmn here, before the lock is
    // taken, then feat_1 to feat_4, pooled and embedding from run_graph.
    if (trace && (!trace("fbank", fb.fbank.data(), fb.frames, m.n_mels) ||
                  !trace("fbank_cmn", fb.cmn.data(), fb.frames, m.n_mels))) {
        return false;
    }
    // Taken only now: the front end just reads the model's tables and borrows an FFT plan of its
    // own, so several callers can be in it at once, while the scheduler serves one graph at a
    // time.
    std::lock_guard<std::mutex> lock(m.mutex);
    return run_graph(m, fb, out, trace);
}
