/*
 * Turns mono PCM, or ready-made feature rows, into 1024-value hidden rows of a sixteen-layer
 * conformer-style encoder evaluated with ggml. ssl_load must succeed first: it accepts one fixed
 * architecture, places the weights on a GPU or the CPU and copies the front-end tables into host
 * vectors. The PCM path resamples 44.1 kHz input, computes normalized log-mel frames on the host,
 * stacks them in pairs and passes the rows with a row mask to encode, where the feature entry
 * points also end. encode keeps the last built graph in the model and rebuilds it when row count,
 * layer mode or dtype changes. The model's mutex guards that graph, so evaluations run one at a
 * time and ssl_free waits for a running one.
 */
#include "ssl-encoder.h"

#include "backend-device.h"
#include "gguf-values.h"

#include "ggml-alloc.h"
#include "ggml-cpu.h"
#include "gguf.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// The front end and the shape check use these compile-time sizes, while the graph builder reads
// the matching ssl_model fields. They agree because read_metadata refuses a file with other
// values, so a size has to change in both places.
constexpr int k_mels = 80;
constexpr int k_bins = 257;
constexpr int k_frame = 400;
constexpr int k_hop = 160;
constexpr int k_fft = 512;
constexpr int k_row = 160;  // two stacked frames
constexpr int k_phases = 160;
constexpr int k_taps = 475;
constexpr int k_channels = 1024;
constexpr int k_layers = 16;
// The 60 s limit on PCM stays below this: 960000 samples at 16 kHz give 1 + 959600 / 160 = 5998
// frames, hence 2999 rows.
constexpr int k_max_rows = 3000;

// ---- file ----

struct uint_key {
    const char * name;
    uint32_t value;
    int32_t ssl_model::*field;
};

const uint_key k_uint_keys[] = {
    {"sample_rate", 16000, &ssl_model::sample_rate}, {"max_seconds", 60, &ssl_model::max_seconds},
    {"n_layer", 16, &ssl_model::n_layer},            {"n_embd", 1024, &ssl_model::n_embd},
    {"n_head", 16, &ssl_model::n_head},              {"n_ff", 4096, &ssl_model::n_ff},
    {"rel_left", 64, &ssl_model::rel_left},          {"rel_right", 8, &ssl_model::rel_right},
    {"conv_kernel", 31, &ssl_model::conv_kernel},    {"n_mels", 80, &ssl_model::n_mels},
    {"frame_length", 400, &ssl_model::frame_length}, {"hop_length", 160, &ssl_model::hop_length},
    {"fft_length", 512, &ssl_model::fft_length},     {"stride", 2, &ssl_model::stride},
};

struct float_key {
    const char * name;
    float value;
    float ssl_model::*field;  // nullptr: checked, not kept
};

const float_key k_float_keys[] = {
    {"eps", 1e-5f, &ssl_model::eps},
    {"preemphasis", 0.97f, &ssl_model::preemphasis},
    {"padding_value", 1.0f, nullptr},
    {"mel_floor", 1.1920929e-7f, &ssl_model::mel_floor},
};

int64_t find_key(const gguf_context * g, const char * name) {
    return gguf_find_key(g, (std::string("w2vbert_ssl.") + name).c_str());
}

// Compares the file with the two tables instead of adopting its values: a missing key, a wrong
// type or a different number rejects the file. Fields set before a failing key stay set, which is
// harmless because they hold the same constants for an accepted file.
bool read_metadata(const gguf_context * g, ssl_model & m) {
    for (const uint_key & k : k_uint_keys) {
        const int64_t id = find_key(g, k.name);
        if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_UINT32 || gguf_get_val_u32(g, id) != k.value) {
            return false;
        }
        m.*k.field = (int32_t) k.value;
    }
    for (const float_key & k : k_float_keys) {
        const int64_t id = find_key(g, k.name);
        // The negated equality also rejects a NaN in the file, which a plain != would do too but
        // an ordered comparison would not.
        if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_FLOAT32 || !(gguf_get_val_f32(g, id) == k.value)) {
            return false;
        }
        if (k.field) {
            m.*k.field = k.value;
        }
    }
    return true;
}

using shape_map = std::map<std::string, std::vector<int64_t>>;

// Dimensions are in ggml order, fastest-varying first, so a weight of {in, out} is multiplied as
// ggml_mul_mat(weight, x) and yields rows of out values.
shape_map expected_shapes() {
    const int64_t C = k_channels, F = 4096;
    shape_map s = {
        {"frontend.window", {k_frame}},
        {"frontend.mel_filters", {k_mels, k_bins}},
        {"frontend.resample_44100", {k_taps, k_phases}},
        {"fp.ln.weight", {k_row}},
        {"fp.ln.bias", {k_row}},
        {"fp.proj.weight", {k_row, C}},
        {"fp.proj.bias", {C}},
    };
    for (int L = 0; L < k_layers; ++L) {
        const std::string p = "enc." + std::to_string(L) + ".";
        for (const char * half : {"ffn1", "ffn2"}) {
            const std::string h = p + half;
            s[h + "_ln.weight"] = {C};
            s[h + "_ln.bias"] = {C};
            s[h + ".up.weight"] = {C, F};
            s[h + ".up.bias"] = {F};
            s[h + ".down.weight"] = {F, C};
            s[h + ".down.bias"] = {C};
        }
        for (const char * name : {"attn_ln.weight", "attn_ln.bias", "attn.q.bias", "attn.k.bias", "attn.v.bias",
                                  "attn.o.bias", "conv_ln.weight", "conv_ln.bias", "conv.dw_ln.weight",
                                  "conv.dw_ln.bias", "final_ln.weight", "final_ln.bias"}) {
            s[p + name] = {C};
        }
        for (const char * name : {"attn.q.weight", "attn.k.weight", "attn.v.weight", "attn.o.weight",
                                  "conv.pw2.weight"}) {
            s[p + name] = {C, C};
        }
        // 64 is the width of one head, 1024 / 16. 73 is one row per clamped key distance from -64
        // to +8: 64 + 1 + 8.
        s[p + "attn.dist"] = {64, 73};
        s[p + "conv.pw1.weight"] = {C, 2 * C};
        s[p + "conv.dw.weight"] = {31, C};
    }
    return s;
}

bool shape_is(const ggml_tensor * t, const std::vector<int64_t> & dims) {
    // Dimensions past the listed ones must be 1, so {1024} matches [1024, 1, 1, 1] but not a 1024
    // x 2 tensor.
    for (int d = 0; d < GGML_MAX_DIMS; ++d) {
        if (t->ne[d] != (d < (int) dims.size() ? dims[d] : 1)) {
            return false;
        }
    }
    return true;
}

// The first failing check of the tensor list, with its message; empty when all pass.
std::string check_tensors(const gguf_context * g, ggml_context * ctx) {
    const shape_map shapes = expected_shapes();
    // An equal count, together with finding each expected name below, rules out extra tensors. The
    // list holds 7 + 16 x 32 = 519 names.
    if ((size_t) gguf_get_n_tensors(g) != shapes.size()) {
        return "ssl: tensor count does not match teacher architecture\n";
    }
    for (const auto & [name, dims] : shapes) {
        const ggml_tensor * t = ggml_get_tensor(ctx, name.c_str());
        if (!t) {
            return "ssl: missing " + name + "\n";
        }
        if (!shape_is(t, dims)) {
            return "ssl: bad shape: " + name + "\n";
        }
        if (name.rfind("frontend.", 0) == 0) {
            // read_table copies element count times sizeof(T) bytes, so the stored type must match
            // the double or float it is called with. Encoder weights are not checked here because
            // the builder casts them as needed.
            const ggml_type want = name == "frontend.resample_44100" ? GGML_TYPE_F32 : GGML_TYPE_F64;
            if (t->type != want) {
                return "ssl: frontend table dtype mismatch\n";
            }
        }
    }
    return {};
}

// Keeps the buffer type as well as the backend: the weights and later the graph memory are
// allocated from it. On failure the caller's ssl_free releases whatever was already stored in the
// model.
bool init_backend(ssl_model & m, bool gpu) {
    ggml_backend_dev_t dev = kavel3_choose_device(gpu);
    if (!dev) {
        return false;
    }
    m.backend = ggml_backend_dev_init(dev, nullptr);
    if (!m.backend) {
        return false;
    }
    m.buft = ggml_backend_dev_buffer_type(dev);
    m.on_gpu = kavel3_device_is_gpu(dev);
    if (!m.on_gpu) {
        // hardware_concurrency may return 0 when the count is unknown; one thread is used then.
        const unsigned threads = std::thread::hardware_concurrency();
        ggml_backend_cpu_set_n_threads(m.backend, threads == 0 ? 1 : (int) threads);
    }
    return true;
}

// Reads through the backend because the tensor may live in GPU memory. The name must be one that
// check_tensors has verified, since the result of get is used without a null test.
template <typename T>
std::vector<T> read_table(const ssl_model & m, const char * name) {
    const ggml_tensor * t = m.get(name);
    std::vector<T> v(ggml_nelements(t));
    ggml_backend_tensor_get(t, v.data(), 0, v.size() * sizeof(T));
    return v;
}

// Records for each phase the half-open range [first, end) that holds its non-zero taps, so the
// resampler can skip the zero margins. A phase of zeros keeps first = end = 475, an empty range.
void find_nonzero_taps(ssl_model & m) {
    m.resample_first.assign(k_phases, k_taps);
    m.resample_end.assign(k_phases, k_taps);
    for (int p = 0; p < k_phases; ++p) {
        const float * taps = &m.resample[(size_t) p * k_taps];
        for (int k = 0; k < k_taps; ++k) {
            if (!(taps[k] == 0.0f)) {  // NaN counts as non-zero
                if (m.resample_first[p] == k_taps) {
                    m.resample_first[p] = k;
                }
                m.resample_end[p] = k + 1;
            }
        }
    }
}

// ---- front end ----

std::vector<float> resample_to_16k(const ssl_model & m, const float * x, int n) {
    // Output length is the input length times 160/441, rounded up: 1000 samples give 362.81, so
    // 363. The quotient is narrowed to float before ceil, so on long inputs a tiny fraction above
    // a whole number vanishes; dropping the cast could add a sample.
    const int out_n = (int) std::ceil((float) ((double) n * 160.0 / 441.0));
    std::vector<float> y(out_n, 0.0f);
    for (int i = 0; i < out_n; ++i) {
        const int p = i % k_phases;
        // 160 outputs consume exactly 441 inputs, so the phase repeats and the input base advances
        // by 441 per group. Output 165 uses phase 5 with base 441 - 17 = 424.
        const int64_t base = 441 * (int64_t) (i / k_phases) - 17;
        // Both bounds keep base + k inside [0, n), treating samples outside the input as zero. In
        // the first group base is -17, so taps below 17 are skipped.
        const int64_t lo = std::max<int64_t>(m.resample_first[p], -base);
        const int64_t hi = std::min<int64_t>(m.resample_end[p], (int64_t) n - base);
        const float * taps = &m.resample[(size_t) p * k_taps];
        float sum = 0.0f;
        for (int64_t k = lo; k < hi; ++k) {
            sum += taps[k] * x[base + k];
        }
        y[i] = sum;
    }
    return y;
}

using cdouble = std::complex<double>;

// Holds exp(-2 pi i m / 512) for the first half circle, which is enough because the butterflies
// index at most j x step < 256. The function-local static is built once, even with concurrent
// first calls.
const std::vector<cdouble> & twiddles() {
    static const std::vector<cdouble> table = [] {
        std::vector<cdouble> t(k_fft / 2);
        for (int m = 0; m < k_fft / 2; ++m) {
            const double a = 2.0 * M_PI * m / k_fft;
            t[m] = cdouble(std::cos(a), -std::sin(a));
        }
        return t;
    }();
    return table;
}

// In-place radix-2 decimation-in-time forward DFT of 512 points.
void fft(cdouble * a) {
    const std::vector<cdouble> & tw = twiddles();
    // Puts the input in bit-reversed order, with j stepping as a mirrored counter: index 1 swaps
    // with 256. The i < j test swaps each pair once; without it the second visit would undo the
    // first.
    for (int i = 1, j = 0; i < k_fft; ++i) {
        int bit = k_fft >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    for (int span = 2; span <= k_fft; span <<= 1) {
        // A stage of length span uses each step-th twiddle. For span 8, half is 4 and step is 64,
        // so the factors are entries 0, 64, 128 and 192.
        const int half = span / 2, step = k_fft / span;
        for (int block = 0; block < k_fft; block += span) {
            for (int j = 0; j < half; ++j) {
                const cdouble u = a[block + j];
                const cdouble v = a[block + j + half] * tw[j * step];
                a[block + j] = u + v;
                a[block + j + half] = u - v;
            }
        }
    }
}

// Log-mel energies of one 400-sample frame.
void log_mel_frame(const ssl_model & m, const float * x, float * out) {
    double s[k_frame];
    double mean = 0.0;
    for (int t = 0; t < k_frame; ++t) {
        // Scales samples from the unit range to the 16-bit integer range before the mean is
        // removed. The mel floor applies after this scaling, so the factor affects which energies
        // are floored.
        s[t] = (double) x[t] * 32768.0;
        mean += s[t];
    }
    mean /= k_frame;
    for (double & v : s) {
        v -= mean;
    }
    // Runs from the end so that s[t - 1] is still the unfiltered sample; a forward loop would feed
    // filtered values back in.
    for (int t = k_frame - 1; t >= 1; --t) {
        s[t] -= 0.97 * s[t - 1];
    }
    // The first sample has no predecessor and is treated as its own, which leaves 0.03 of it.
    s[0] *= 1.0 - 0.97;
    // The 112 points after the frame stay zero and pad 400 samples to the transform length.
    cdouble buf[k_fft] = {};
    for (int t = 0; t < k_frame; ++t) {
        buf[t] = s[t] * m.window[t];
    }
    fft(buf);
    // For real input the upper half of the spectrum mirrors the lower, so 512 / 2 + 1 = 257 bins
    // carry it all.
    double power[k_bins];
    for (int b = 0; b < k_bins; ++b) {
        // The spectrum is narrowed to float before it is squared in double, so removing the cast
        // would change the low digits of the features.
        const double re = (float) buf[b].real(), im = (float) buf[b].imag();
        power[b] = re * re + im * im;
    }
    for (int mel = 0; mel < k_mels; ++mel) {
        double e = 0.0;
        for (int b = 0; b < k_bins; ++b) {
            // The table stores the 80 mel weights of one bin next to each other, matching its {80,
            // 257} shape.
            e += m.mel_filters[(size_t) b * k_mels + mel] * power[b];
        }
        out[mel] = (float) std::log(std::max((double) m.mel_floor, e));
    }
}

// The filterbank on 16 kHz samples.
bool ssl_features(const ssl_model & m, const float * x, int64_t n, std::vector<float> & features, int & n_rows,
                  std::vector<int> & row_mask) {
    // Two frames are the minimum because the variance below divides by F - 1. 559 samples give one
    // frame and are refused; 560 give two.
    if (n < k_frame || 1 + (n - k_frame) / k_hop < 2) {
        std::fprintf(stderr, "ssl: audio too short for normalized fbank\n");
        return false;
    }
    const int64_t F = 1 + (n - k_frame) / k_hop;
    std::vector<float> v((size_t) F * k_mels);
    for (int64_t j = 0; j < F; ++j) {
        log_mel_frame(m, x + j * k_hop, &v[(size_t) j * k_mels]);
    }
    for (int mel = 0; mel < k_mels; ++mel) {
        float * band = &v[mel];
        // A band is a column of the frame matrix, so consecutive values lie 80 floats apart. Each
        // band is normalized over the whole clip, which means a frame's features depend on the
        // rest of the audio.
        const float mean = frontend_pairwise_sum<false>(band, F, k_mels, 0.0f) / (float) F;
        // The small constant is added before the square root, so a constant band becomes zeros
        // instead of dividing by zero.
        const float var = frontend_pairwise_sum<true>(band, F, k_mels, mean) / (float) (F - 1) + 1e-7f;
        const float std_dev = std::sqrt(var);
        for (int64_t j = 0; j < F; ++j) {
            band[j * k_mels] = (band[j * k_mels] - mean) / std_dev;
        }
    }
    n_rows = (int) ((F + 1) / 2);
    // Two consecutive 80-value frames already lie side by side, so a flat copy forms the 160-value
    // rows. With odd F the second half of the last row keeps the fill value 1.0.
    features.assign((size_t) n_rows * k_row, 1.0f);
    std::copy(v.begin(), v.end(), features.begin());
    row_mask.assign(n_rows, 1);
    // A half-filled last row is masked out as a whole: 99 frames give 50 rows, with row 49 set to
    // 0 although its first half is a real frame.
    if (F % 2 == 1) {
        row_mask.back() = 0;
    }
    return true;
}

// ---- graph ----

constexpr float k_mask_bf16 = -3.3895314e38f;
// The lowest finite float. Rounding it to BF16 would give minus infinity, so the BF16 graph takes
// the constant above, which BF16 can represent.
constexpr float k_mask_f32 = -3.4028235e38f;
constexpr int k_graph_nodes = 16384;

}  // namespace

// One built and allocated graph for a fixed row count, layer mode and dtype, with the host buffers
// that feed its inputs. It owns the context and the allocator; the tensor pointers below point
// into the context and die with it.
struct ssl_graph_cache {
    ~ssl_graph_cache() {
        if (allocator) {
            ggml_gallocr_free(allocator);
        }
        if (ctx) {
            ggml_free(ctx);
        }
    }

    ggml_context * ctx = nullptr;
    ggml_gallocr_t allocator = nullptr;
    ggml_cgraph * graph = nullptr;
    ggml_tensor * features = nullptr;
    ggml_tensor * mask = nullptr;
    ggml_tensor * bias = nullptr;
    // The masked projection followed by the output of each layer, 17 entries. Outside all-layers
    // mode just the last one can be read after evaluation, since the allocator may reuse the
    // memory of the others.
    std::vector<ggml_tensor *> outputs;
    // Named copies of intermediate values for the trace; filled only in all-layers mode.
    std::vector<std::pair<std::string, ggml_tensor *>> captures;
    // Copies that the final output does not depend on. They need their own graph expansion and an
    // output flag, or they would not be computed or kept.
    std::vector<ggml_tensor *> expand;
    std::vector<float> mask_data;
    std::vector<float> bias_data;
    int n_rows = 0;
    bool all_layers = false;
    ssl_dtype dtype = ssl_dtype::f32;
};

namespace {

// Graph building state of one build.
struct builder {
    const ssl_model & m;
    ssl_graph_cache & c;
    ggml_context * ctx;
    bool bf16;
    bool capturing;  // layer 0 of an all-layers graph

    ggml_type compute_type() const { return bf16 ? GGML_TYPE_BF16 : GGML_TYPE_F32; }

    // The round trip drops the value to BF16 precision but leaves the tensor in F32, so later
    // operations keep one type while the numbers follow BF16 arithmetic. In F32 mode it adds no
    // node.
    ggml_tensor * rounded(ggml_tensor * x) const {
        return bf16 ? ggml_cast(ctx, ggml_cast(ctx, x, GGML_TYPE_BF16), GGML_TYPE_F32) : x;
    }

    // The left operand of a product in the compute type; quantized weights stay as they are.
    ggml_tensor * operand(ggml_tensor * w) const {
        return w->type == compute_type() || ggml_is_quantized(w->type) ? w : ggml_cast(ctx, w, compute_type());
    }

    ggml_tensor * f32(ggml_tensor * t) const { return t->type == GGML_TYPE_F32 ? t : ggml_cast(ctx, t, GGML_TYPE_F32); }

    // For a of [k, r] and b of [k, c] the result is [r, c] in F32. Callers apply rounded()
    // themselves where the BF16 mode needs it.
    ggml_tensor * product(ggml_tensor * a, ggml_tensor * b) const {
        ggml_tensor * y = ggml_mul_mat(ctx, operand(a), b);
        ggml_mul_mat_set_prec(y, GGML_PREC_F32);
        return y;
    }

    void capture(const std::string & name, ggml_tensor * t) {
        if (!capturing) {
            return;
        }
        // Captures a copy because the original's memory may be overwritten by later nodes; the
        // copy is flagged as output in build_graph.
        ggml_tensor * copy = ggml_dup(ctx, t);
        c.captures.emplace_back(name, copy);
        c.expand.push_back(copy);
    }

    ggml_tensor * linear(ggml_tensor * x, const std::string & name, bool with_bias = true) const {
        ggml_tensor * y = product(m.get(name + ".weight"), x);
        if (with_bias) {
            y = ggml_add(ctx, y, f32(m.get(name + ".bias")));
        }
        return rounded(y);
    }

    // Normalizes along the first axis, so channels must come first. The result is not rounded
    // here, unlike that of linear.
    ggml_tensor * ln(ggml_tensor * x, const std::string & name) const {
        ggml_tensor * y = ggml_norm(ctx, x, m.eps);
        return ggml_add(ctx, ggml_mul(ctx, y, f32(m.get(name + ".weight"))), f32(m.get(name + ".bias")));
    }

    ggml_tensor * ffn(ggml_tensor * x, const std::string & prefix) {
        ggml_tensor * a = ln(x, prefix + "_ln");
        capture(prefix + ".norm", a);
        ggml_tensor * u = linear(a, prefix + ".up");
        capture(prefix + ".up", u);
        ggml_tensor * s = rounded(ggml_silu(ctx, u));
        capture(prefix + ".act", s);
        ggml_tensor * d = linear(s, prefix + ".down");
        capture(prefix + ".down", d);
        return d;
    }

    // Residual sum, rounded where the layer rounds its residual stream.
    ggml_tensor * residual(ggml_tensor * h, ggml_tensor * x, bool round) const {
        ggml_tensor * y = ggml_add(ctx, h, x);
        return round ? rounded(y) : y;
    }

    // R [73, n, 16] to Rel [n keys, n queries, 16]: Rel[k, q] = R[64 + clamp(k - q, -64, 8), q].
    ggml_tensor * realign(ggml_tensor * R, ggml_tensor * positions, int64_t n) const {
        const int64_t H = m.n_head, D = R->ne[0];
        // ggml_get_rows selects along the second axis, so the distance axis is moved there first,
        // with heads and queries merged into one axis.
        ggml_tensor * t = ggml_cont(ctx, ggml_transpose(ctx, ggml_reshape_2d(ctx, R, D, H * n)));  // [16n, 73]
        t = ggml_get_rows(ctx, t, positions);                                                       // [16n, 2n-1]
        t = ggml_cont(ctx, ggml_transpose(ctx, t));                                                 // [2n-1, 16n]
        const size_t es = ggml_element_size(t);
        // After the lookup, each query has 2n - 1 values for distances -(n - 1) to n - 1. Starting
        // at n - 1 and stepping 2n - 2 instead of 2n - 1 shifts the window back by one per query.
        // For n = 3 the queries start at 2, 6 and 10, which are columns 2, 1 and 0 of their rows.
        // The max keeps the stride non-zero for n = 1.
        ggml_tensor * v = ggml_view_3d(ctx, t, n, n, H, es * std::max<int64_t>(2 * n - 2, 1), es * n * (2 * n - 1),
                                       es * (n - 1));
        return ggml_cont(ctx, v);
    }

    // Self-attention whose score is content plus relative position: the query is multiplied with
    // the keys and with a learned vector for the clamped key distance. Both parts are scaled by
    // 1/8 before they are added.
    ggml_tensor * attention(ggml_tensor * h, const std::string & P, ggml_tensor * positions, int64_t n, bool round) {
        const int64_t H = m.n_head, hd = m.n_embd / m.n_head;
        ggml_tensor * a = ln(h, P + "attn_ln");
        capture(P + "attn.norm", a);
        ggml_tensor * q = linear(a, P + "attn.q");
        ggml_tensor * k = linear(a, P + "attn.k");
        ggml_tensor * v = linear(a, P + "attn.v");
        capture(P + "attn.q", q);
        capture(P + "attn.k", k);
        capture(P + "attn.v", v);
        // q, k: [64, n, 16]
        q = ggml_cont(ctx, ggml_permute(ctx, ggml_reshape_3d(ctx, q, hd, H, n), 0, 2, 1, 3));
        k = ggml_cont(ctx, ggml_permute(ctx, ggml_reshape_3d(ctx, k, hd, H, n), 0, 2, 1, 3));
        const float scale = 1.0f / std::sqrt((float) (m.n_embd / m.n_head));
        // C: [n keys, n queries, 16]
        ggml_tensor * C = rounded(product(k, q));
        capture(P + "attn.content", C);
        C = rounded(ggml_scale(ctx, C, scale));
        // R: [73, n queries, 16]
        ggml_tensor * R = rounded(product(m.get(P + "attn.dist"), q));
        if (capturing) {
            capture(P + "attn.relative", realign(R, positions, n));
        }
        R = rounded(ggml_scale(ctx, R, scale));
        ggml_tensor * S = rounded(ggml_add(ctx, C, realign(R, positions, n)));
        // The [n, n] bias broadcasts over the 16 heads. It must come before the softmax, which
        // runs along the first axis, the keys, and so gives masked keys zero weight.
        S = rounded(ggml_add(ctx, S, c.bias));
        capture(P + "attn.masked_scores", S);
        ggml_tensor * A = ggml_soft_max(ctx, S);
        capture(P + "attn.probs", A);
        // v: [n keys, 64, 16]
        ggml_tensor * vt = ggml_cont(ctx, ggml_permute(ctx, ggml_reshape_3d(ctx, v, hd, H, n), 1, 2, 0, 3));
        // With keys on the first axis of both operands, the product sums values over keys. The
        // permute that follows puts the 16 heads of 64 values next to each other again as one
        // 1024-value row.
        ggml_tensor * O = rounded(product(vt, A));  // [64, n, 16]
        O = ggml_reshape_2d(ctx, ggml_cont(ctx, ggml_permute(ctx, O, 0, 2, 1, 3)), m.n_embd, n);
        capture(P + "attn.value", O);
        ggml_tensor * o = linear(O, P + "attn.o");
        capture(P + "attn.o", o);
        h = residual(h, o, round);
        capture(P + "residual.attn", h);
        return h;
    }

    // Gated pointwise convolution, causal depthwise convolution over time and a second pointwise
    // projection, added back to h. Row t depends on rows t - 30 to t and not on later ones.
    ggml_tensor * conv_module(ggml_tensor * h, const std::string & P, int64_t n, bool round) {
        const int64_t C = m.n_embd, K = m.conv_kernel;
        ggml_tensor * x = ln(h, P + "conv_ln");
        capture(P + "conv.norm", x);
        // Zeroes masked rows before the depthwise step, which would otherwise carry their content
        // into neighbouring real rows.
        x = ggml_mul(ctx, x, c.mask);
        x = linear(x, P + "conv.pw1", false);  // [2048, n]
        capture(P + "conv.pw1", x);
        const size_t es = ggml_element_size(x);
        // The 2048 channels split into a linear half and a gate half, the second starting 1024
        // elements into each row.
        ggml_tensor * lin = ggml_cont(ctx, ggml_view_2d(ctx, x, C, n, x->nb[1], 0));
        ggml_tensor * gate = ggml_cont(ctx, ggml_view_2d(ctx, x, C, n, x->nb[1], es * C));
        ggml_tensor * g = rounded(ggml_mul(ctx, lin, ggml_sigmoid(ctx, gate)));
        capture(P + "conv.glu", g);
        ggml_tensor * w = f32(m.get(P + "conv.dw.weight"));  // [31, 1024]
        // time on the first axis, K - 1 zero steps on the left: [n + 30, 1024]
        ggml_tensor * padded =
            ggml_pad_ext(ctx, ggml_cont(ctx, ggml_transpose(ctx, g)), (int) K - 1, 0, 0, 0, 0, 0, 0, 0);
        ggml_tensor * d = nullptr;
        // Both branches compute the same sum and end as [1024, n]. With 30 zeros in front, output
        // t adds w[j] times padded[t + j]: tap 30 weighs the current row and tap 0 the row 30
        // steps earlier.
        if (m.on_gpu) {
            // one product of a shifted view per tap
            const size_t pes = ggml_element_size(padded), wes = ggml_element_size(w);
            for (int64_t j = 0; j < K; ++j) {
                ggml_tensor * shifted = ggml_view_2d(ctx, padded, n, C, padded->nb[1], j * pes);
                // Shape [1, 1024] lets one weight per channel broadcast over the time axis of the
                // shifted view.
                ggml_tensor * tap = ggml_cont(ctx, ggml_view_2d(ctx, w, 1, C, w->nb[1], j * wes));  // [1, 1024]
                ggml_tensor * term = ggml_mul(ctx, shifted, tap);
                d = d ? ggml_add(ctx, d, term) : term;
            }
            d = ggml_cont(ctx, ggml_transpose(ctx, d));
        } else {
            // ggml_ssm_conv expects its input to carry the K - 1 history steps already and returns
            // channels first, so no transpose is needed here.
            d = ggml_ssm_conv(ctx, ggml_reshape_3d(ctx, padded, n + K - 1, C, 1), w);
            d = ggml_reshape_2d(ctx, d, C, n);
        }
        d = rounded(d);
        capture(P + "conv.dw", d);
        d = ln(d, P + "conv.dw_ln");
        capture(P + "conv.dw_norm", d);
        d = ggml_silu(ctx, d);
        capture(P + "conv.act", d);
        d = linear(d, P + "conv.pw2", false);
        capture(P + "conv.pw2", d);
        h = residual(h, d, round);
        capture(P + "residual.conv", h);
        return h;
    }

    // Adds half of the feed-forward output; the two such modules around attention and convolution
    // together make up one full step.
    ggml_tensor * half_ffn(ggml_tensor * h, const std::string & P, const char * half, bool round) {
        ggml_tensor * f = rounded(ggml_scale(ctx, ffn(h, P + half), 0.5f));
        h = residual(h, f, round);
        capture(P + "residual." + half, h);
        return h;
    }

    // A copy of t that keeps its value after evaluation, in all-layers mode.
    ggml_tensor * keep(ggml_tensor * t) {
        // The plain graph returns t itself so that the allocator can recycle its memory between
        // layers.
        if (!c.all_layers) {
            return t;
        }
        ggml_tensor * copy = ggml_dup(ctx, t);
        c.expand.push_back(copy);
        return copy;
    }
};

// Builds, allocates and prepares a graph for n rows. Returns nullptr on failure, with the cache's
// destructor freeing what was created so far. Requires n >= 1, which encode checks.
std::unique_ptr<ssl_graph_cache> build_graph(const ssl_model & m, int n, bool all_layers, ssl_dtype dtype) {
    auto c = std::make_unique<ssl_graph_cache>();
    c->n_rows = n;
    c->all_layers = all_layers;
    c->dtype = dtype;
    c->mask_data.resize(n);
    c->bias_data.resize((size_t) n * n);
    // The context holds just tensor and graph descriptions (no_alloc); the data memory comes from
    // the graph allocator further down.
    ggml_init_params params = {16u << 20, nullptr, true};
    c->ctx = ggml_init(params);
    if (!c->ctx) {
        return nullptr;
    }
    ggml_context * ctx = c->ctx;
    c->graph = ggml_new_graph_custom(ctx, k_graph_nodes, false);
    c->features = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, k_row, n);
    c->mask = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 1, n);
    c->bias = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, n, n);
    ggml_tensor * positions = ggml_new_tensor_1d(ctx, GGML_TYPE_I32, 2 * n - 1);
    for (ggml_tensor * t : {c->features, c->mask, c->bias, positions}) {
        ggml_set_input(t);
    }
    ggml_set_output(positions);  // written once, so its memory must never be reused

    // Capturing starts on in all-layers mode, so the projection steps are traced too; the loop
    // turns it off after layer 0.
    builder b{m, *c, ctx, dtype == ssl_dtype::bf16, all_layers};
    ggml_tensor * x = b.rounded(c->features);
    b.capture("feature_input", x);
    ggml_tensor * a = b.ln(x, "fp.ln");
    b.capture("feature_norm", a);
    ggml_tensor * p = b.linear(a, "fp.proj");
    b.capture("feature_projection", p);
    ggml_tensor * h = ggml_mul(ctx, p, c->mask);
    c->outputs.push_back(b.keep(h));

    for (int L = 0; L < m.n_layer; ++L) {
        const std::string P = "enc." + std::to_string(L) + ".";
        // In BF16 mode the residual sums are rounded in layer 0 alone; later layers add in F32
        // although their products are still rounded.
        const bool round = L == 0 && b.bf16;
        b.capturing = all_layers && L == 0;
        h = b.half_ffn(h, P, "ffn1", round);
        h = b.attention(h, P, positions, n, round);
        h = b.conv_module(h, P, n, round);
        h = b.half_ffn(h, P, "ffn2", round);
        h = b.ln(h, P + "final_ln");
        c->outputs.push_back(b.keep(h));
    }

    ggml_tensor * last = c->outputs.back();
    ggml_set_output(last);
    for (ggml_tensor * t : c->expand) {
        // The output flag must be set before allocation, which is when memory reuse is decided.
        ggml_set_output(t);
        ggml_build_forward_expand(c->graph, t);
    }
    ggml_build_forward_expand(c->graph, last);
    c->allocator = ggml_gallocr_new(m.buft);
    if (!c->allocator || !ggml_gallocr_alloc_graph(c->allocator, c->graph)) {
        std::fprintf(stderr, "ssl: graph allocation failed\n");
        return nullptr;
    }
    std::vector<int32_t> pos(2 * n - 1);
    for (int j = 0; j < 2 * n - 1; ++j) {
        // Maps column j, which stands for distance j - (n - 1), to a row of the distance table.
        // For n = 100, column 0 is distance -99, clamped to -64, row 0; column 198 is +99, clamped
        // to 8, row 72. The table depends on n alone, so it is uploaded once per graph.
        pos[j] = m.rel_left + std::min(m.rel_right, std::max(-m.rel_left, j - (n - 1)));
    }
    ggml_backend_tensor_set(positions, pos.data(), 0, pos.size() * sizeof(int32_t));
    return c;
}

// Common path of the public encode calls. Results are cleared first, so an early failure leaves no
// stale values. Passing layers selects the all-layers graph; a null mask counts each row as real.
bool encode(const ssl_model & m, const float * features, int n_rows, const int * mask, std::vector<float> * out,
            std::vector<std::vector<float>> * layers, ssl_dtype dtype,
            std::map<std::string, std::vector<float>> * trace) {
    if (out) {
        out->clear();
    }
    if (layers) {
        for (auto & l : *layers) {
            l.clear();
        }
    }
    if (trace) {
        trace->clear();
    }
    if (!features || n_rows < 1 || n_rows > k_max_rows || !m.backend) {
        return false;
    }
    // Held to the end because the cached graph, its host buffers and its output memory are shared
    // by callers of the same model.
    std::lock_guard<std::mutex> lock(m.mutex);
    const bool all_layers = layers != nullptr;
    // One graph is cached, so repeated calls with the same length are cheap while alternating
    // lengths rebuild each time. The old graph is released before the new one is built, so their
    // memory does not add up.
    if (!m.cache || m.cache->n_rows != n_rows || m.cache->all_layers != all_layers || m.cache->dtype != dtype) {
        m.cache.reset();
        m.cache = build_graph(m, n_rows, all_layers, dtype);
        if (!m.cache) {
            return false;
        }
    }
    ssl_graph_cache & c = *m.cache;
    bool any_real = false;
    for (int i = 0; i < n_rows; ++i) {
        const int v = mask ? mask[i] : 1;
        if (v != 0 && v != 1) {
            return false;
        }
        any_real = any_real || v == 1;
        c.mask_data[i] = (float) v;
    }
    // With each row masked, attention would have no real key to weigh.
    if (!any_real) {
        return false;
    }
    const float masked = dtype == ssl_dtype::bf16 ? k_mask_bf16 : k_mask_f32;
    for (int q = 0; q < n_rows; ++q) {
        for (int k = 0; k < n_rows; ++k) {
            // The mask depends on the key and not on the query, so the rows of this matrix are
            // identical. For the mask 1, 1, 0 each row is 0, 0, masked. At 3000 rows it holds 9
            // million floats.
            c.bias_data[(size_t) q * n_rows + k] = c.mask_data[k] == 1.0f ? 0.0f : masked;
        }
    }
    // These inputs are uploaded for each evaluation, since the allocator may have reused their
    // memory during the previous one.
    ggml_backend_tensor_set(c.features, features, 0, (size_t) n_rows * k_row * sizeof(float));
    ggml_backend_tensor_set(c.mask, c.mask_data.data(), 0, c.mask_data.size() * sizeof(float));
    ggml_backend_tensor_set(c.bias, c.bias_data.data(), 0, c.bias_data.size() * sizeof(float));
    if (ggml_backend_graph_compute(m.backend, c.graph) != GGML_STATUS_SUCCESS) {
        std::fprintf(stderr, "ssl: compute failed\n");
        return false;
    }
    auto read = [](const ggml_tensor * t, std::vector<float> & dst) {
        dst.resize(ggml_nelements(t));
        ggml_backend_tensor_get(t, dst.data(), 0, dst.size() * sizeof(float));
    };
    if (out) {
        read(c.outputs.back(), *out);
    }
    if (layers) {
        layers->resize(c.outputs.size());
        for (size_t i = 0; i < c.outputs.size(); ++i) {
            read(c.outputs[i], (*layers)[i]);
        }
    }
    // Yields entries only if the graph was built in all-layers mode; otherwise captures is empty.
    if (trace) {
        for (const auto & [name, t] : c.captures) {
            read(t, (*trace)[name]);
        }
    }
    return true;
}

}  // namespace

// Sums, or sums squared deviations from mean, by recursive halving, which keeps float rounding
// error small on long inputs. The order of additions determines the last bits, so regrouping them
// changes the features. mean is ignored when Squared is false.
template <bool Squared>
float frontend_pairwise_sum(const float * values, int64_t n, int64_t stride, float mean) {
    auto term = [&](int64_t k) {
        const float v = values[k * stride];
        return Squared ? (v - mean) * (v - mean) : v;
    };
    if (n < 8) {
        float sum = 0.0f;
        for (int64_t k = 0; k < n; ++k) {
            sum += term(k);
        }
        return sum;
    }
    if (n <= 128) {
        float r[8];
        for (int j = 0; j < 8; ++j) {
            r[j] = term(j);
        }
        // Eight running sums cover the whole groups of eight and the rest is added singly: n = 20
        // uses 16 values in the lanes and 4 in the tail.
        const int64_t whole = n - n % 8;
        for (int64_t k = 8; k < whole; k += 8) {
            for (int j = 0; j < 8; ++j) {
                r[j] += term(k + j);
            }
        }
        float sum = ((r[0] + r[1]) + (r[2] + r[3])) + ((r[4] + r[5]) + (r[6] + r[7]));
        for (int64_t k = whole; k < n; ++k) {
            sum += term(k);
        }
        return sum;
    }
    // Rounds the first half down to a multiple of 8 so that its blocks leave no tail. 300 splits
    // into 144 and 156, which split again into 72 + 72 and 72 + 84.
    const int64_t h = n / 2 - (n / 2) % 8;
    return frontend_pairwise_sum<Squared>(values, h, stride, mean) +
           frontend_pairwise_sum<Squared>(values + h * stride, n - h, stride, mean);
}

// The template body lives in this source file, so other translation units can link just these two
// instantiations.
template float frontend_pairwise_sum<false>(const float *, int64_t, int64_t, float);
template float frontend_pairwise_sum<true>(const float *, int64_t, int64_t, float);

ssl_model::ssl_model() = default;
// Defaulted where ssl_graph_cache is a complete type, so the cache can be destroyed. The backend,
// weight buffer and ggml context are released by ssl_free and not here.
ssl_model::~ssl_model() = default;

ggml_tensor * ssl_model::get(const std::string & name) const {
    auto it = tensors.find(name);
    if (it == tensors.end()) {
        std::fprintf(stderr, "ssl: missing tensor '%s'\n", name.c_str());
        return nullptr;
    }
    return it->second;
}

// Validates header and shapes before a backend is started or weight memory allocated. The mutex is
// held only inside ssl_free, so no other thread may use the model until loading returns.
bool ssl_load(ssl_model & m, const char * path, bool gpu) {
    ssl_free(m);
    kavel3_tf32_override_once();
    // no_alloc is true: the tensors are created without data in m.ctx, which the model then owns
    // separately from the gguf context.
    gguf_init_params params = {true, &m.ctx};
    gguf_context * g = gguf_init_from_file(path, params);
    if (!g) {
        std::fprintf(stderr, "ssl: cannot open GGUF '%s'\n", path);
        m.ctx = nullptr;
        return false;
    }
    // Releases both the gguf context and the partly filled model, so the error exits after this
    // point leave it unloaded. An empty message prints nothing.
    auto fail = [&](const std::string & message) {
        if (!message.empty()) {
            std::fputs(message.c_str(), stderr);
        }
        gguf_free(g);
        ssl_free(m);
        return false;
    };
    const int64_t arch = gguf_find_key(g, "general.architecture");
    if (arch < 0 || gguf_get_kv_type(g, arch) != GGUF_TYPE_STRING ||
        std::strcmp(gguf_get_val_str(g, arch), "w2vbert_ssl") != 0) {
        return fail("ssl: expected w2vbert_ssl (tools/convert_gguf ssl-teacher)\n");
    }
    const int64_t past_end = gguf_tensor_past_end(g, path);
    if (past_end >= 0) {
        return fail("ssl: tensor '" + std::string(gguf_get_tensor_name(g, past_end)) + "' runs past the end of the file\n");
    }
    if (!read_metadata(g, m)) {
        return fail("ssl: unsupported or incomplete sixteen-layer teacher metadata\n");
    }
    const std::string bad = check_tensors(g, m.ctx);
    if (!bad.empty()) {
        return fail(bad);
    }
    if (!init_backend(m, gpu)) {
        return fail("");
    }
    // A failed allocation leaves f null as well, so the single test below covers both cases.
    m.buffer = ggml_backend_alloc_ctx_tensors_from_buft(m.ctx, m.buft);
    FILE * f = m.buffer ? std::fopen(path, "rb") : nullptr;
    if (!f) {
        return fail("");
    }
    const bool read = kavel3_upload_tensors(m.ctx, g, f, "ssl", m.tensors);
    std::fclose(f);
    if (!read) {
        return fail("");
    }
    gguf_free(g);
    // These reads follow the upload because get looks in m.tensors and the data comes back from
    // the backend.
    m.window = read_table<double>(m, "frontend.window");
    m.mel_filters = read_table<double>(m, "frontend.mel_filters");
    m.resample = read_table<float>(m, "frontend.resample_44100");
    find_nonzero_taps(m);
    std::fprintf(stderr, "ssl: loaded %zu tensors on %s (layer16,1024 channels)\n", m.tensors.size(),
                 m.on_gpu ? "GPU" : "CPU");
    return true;
}

// Frees the graph before the backend it ran on and resets each handle, so a second call or a call
// on an unloaded model does nothing more. Must not be called while holding m.mutex, which it locks
// itself.
void ssl_free(ssl_model & m) {
    std::lock_guard<std::mutex> lock(m.mutex);
    m.cache.reset();
    if (m.buffer) {
        ggml_backend_buffer_free(m.buffer);
    }
    if (m.ctx) {
        ggml_free(m.ctx);
    }
    if (m.backend) {
        ggml_backend_free(m.backend);
    }
    m.buffer = nullptr;
    m.ctx = nullptr;
    m.backend = nullptr;
    m.buft = nullptr;
    m.on_gpu = false;
    m.tensors.clear();
    m.mel_filters.clear();
    m.window.clear();
    m.resample.clear();
    m.resample_first.clear();
    m.resample_end.clear();
}

bool ssl_features_pcm(const ssl_model & m, const float * pcm, int n, int sample_rate, std::vector<float> & features,
                      int & n_rows, std::vector<int> & row_mask) {
    features.clear();
    row_mask.clear();
    n_rows = 0;
    // The backend pointer doubles as the loaded flag. The length is compared in 64 bits against 60
    // s at the given rate.
    if (!pcm || n < 1 || !m.backend || (sample_rate != 16000 && sample_rate != 44100) ||
        (int64_t) n > (int64_t) sample_rate * 60) {
        return false;
    }
    if (sample_rate == 16000) {
        return ssl_features(m, pcm, n, features, n_rows, row_mask);
    }
    const std::vector<float> resampled = resample_to_16k(m, pcm, n);
    return ssl_features(m, resampled.data(), (int64_t) resampled.size(), features, n_rows, row_mask);
}

// On success out holds n_rows x 1024 floats, one row per two frames, including a masked last row
// when the frame count is odd. n_rows is already set if the encoding itself fails.
bool ssl_encode_pcm(const ssl_model & m, const float * pcm, int n, int sample_rate, std::vector<float> & out,
                    int & n_rows, ssl_dtype dtype) {
    out.clear();
    std::vector<float> features;
    std::vector<int> mask;
    if (!ssl_features_pcm(m, pcm, n, sample_rate, features, n_rows, mask)) {
        return false;
    }
    return encode(m, features.data(), n_rows, mask.data(), &out, nullptr, dtype, nullptr);
}

bool ssl_encode_features(const ssl_model & m, const float * features, int n_rows, std::vector<float> & out,
                         ssl_dtype dtype) {
    return encode(m, features, n_rows, nullptr, &out, nullptr, dtype, nullptr);
}

bool ssl_encode_features(const ssl_model & m, const float * features, int n_rows, const int * mask,
                         std::vector<float> & out, ssl_dtype dtype) {
    return encode(m, features, n_rows, mask, &out, nullptr, dtype, nullptr);
}

// Returns the masked projection and the sixteen layer outputs in layers. trace may be null;
// otherwise it receives the captures of the projection and of layer 0.
bool ssl_encode_features_trace(const ssl_model & m, const float * features, int n_rows, const int * mask,
                               std::vector<std::vector<float>> & layers, ssl_dtype dtype,
                               std::map<std::string, std::vector<float>> * trace) {
    return encode(m, features, n_rows, mask, nullptr, &layers, dtype, trace);
}
