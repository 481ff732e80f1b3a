/*
 * Loads the encoder's GGUF into an encoder model and turns mono 44100 Hz audio into a table of ten
 * codes per 2940-sample frame. Loading checks metadata, puts network weights in backend memory and
 * keeps the quantizer and resampler tables in host vectors for plain C++ loops. Encoding resamples
 * the whole input once, cuts it into overlapping 300-frame lanes, and runs each lane through the
 * SSL encoder, the acoustic lane and the semantic module. Codebook 0 codes the semantic latent;
 * codebooks 1 to 9 code, in turn, what its prediction and the earlier codebooks leave of the
 * acoustic latent. A model must be loaded before encoding, and a failing step or a trace callback
 * returning false ends the run without codes.
 */
#include "qeb-encoder.h"

#include "backend-device.h"
#include "gguf-values.h"
#include "qeb-encoder-graph.h"
#include "ssl-encoder.h"

#include "ggml-alloc.h"
#include "ggml-cpu.h"
#include "gguf.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

const char * const k_arch = "ririvadi_encoder";
constexpr int k_max_seconds = 600;
constexpr int64_t k_max_samples = 26460000;  // 600 s at 44100 Hz
// These constants repeat values that k_uint_keys demands from the file, so a change here needs the
// same change in that table. The shape checks and the code table layout are built on them.
constexpr int k_codebooks = 10;
constexpr int k_code_dim = 8;
constexpr int k_codes = 4096;
// One frame at 15 Hz on both time scales: 44100 / 15 = 2940 input samples and 44160 / 15 = 2944
// lane samples. A frame index times the matching hop therefore gives the same moment in either
// signal.
constexpr int64_t k_hop = 2940;
constexpr int64_t k_lane_hop = 2944;
constexpr int64_t k_teacher_samples = 882000;  // 20 s at 44100 Hz
// Half a lane. Each lane after the first spends this many frames on audio that has already been
// coded and adds at most 150 new ones.
constexpr int64_t k_context_frames = 150;

// ---- keys ----

struct scalar_key {
    const char * name;
    uint32_t required;  // 0: any positive value
    int32_t qeb_model::*field;
};

// A null field means the value is checked but not stored by the table loop. read_keys fetches
// semantic_depth by its position, row 9, so inserting or moving rows above it needs that index
// changed too.
const scalar_key k_uint_keys[] = {
    {"sample_rate", 44100, &qeb_model::sample_rate},
    {"internal_sample_rate", 44160, &qeb_model::internal_sample_rate},
    {"frame_rate", 15, &qeb_model::frame_rate},
    {"hop", 2940, &qeb_model::hop},
    {"internal_hop", 2944, &qeb_model::internal_hop},
    {"n_codebooks", 10, &qeb_model::n_codebooks},
    {"codebook_size", 4096, &qeb_model::codebook_size},
    {"latent_dim", 1024, &qeb_model::latent_dim},
    {"semantic_dim", 768, &qeb_model::semantic_dim},
    {"semantic_depth", 4, nullptr},
    {"lane_frames", 300, nullptr},
    {"context_frames", 150, nullptr},
    {"resample.orig", 735, &qeb_model::resample_orig},
    {"resample.new", 736, &qeb_model::resample_new},
    {"resample.width", 0, &qeb_model::resample_width},
};

// Keys carry the architecture as prefix, so "hop" is looked up as "ririvadi_encoder.hop".
std::string key_name(const char * key) {
    return std::string(k_arch) + "." + key;
}

// The reason of the first failing key check; empty when all pass.
std::string read_keys(const gguf_context * g, qeb_encoder_model & m) {
    // Works in passes: presence and type of every key first, then the required values, then the
    // writes. The model's fields stay untouched unless all checks have passed.
    uint32_t values[std::size(k_uint_keys)];
    for (size_t i = 0; i < std::size(k_uint_keys); ++i) {
        const int64_t id = gguf_find_key(g, key_name(k_uint_keys[i].name).c_str());
        // The signed cast rejects zero and also values from 2^31 up, which would turn negative
        // when stored in the int32_t fields.
        if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_UINT32 || (int32_t) gguf_get_val_u32(g, id) <= 0) {
            return "metadata";
        }
        values[i] = gguf_get_val_u32(g, id);
    }
    const char * float_keys[] = {"ln_eps", "convnext_eps", "window_ratio"};
    float floats[3];
    for (int i = 0; i < 3; ++i) {
        const int64_t id = gguf_find_key(g, key_name(float_keys[i]).c_str());
        if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_FLOAT32) {
            return "metadata";
        }
        floats[i] = gguf_get_val_f32(g, id);
        if (!std::isfinite(floats[i]) || floats[i] <= 0.0f) {
            return "metadata";
        }
    }
    for (size_t i = 0; i < std::size(k_uint_keys); ++i) {
        if (k_uint_keys[i].required != 0 && values[i] != k_uint_keys[i].required) {
            return "recipe dimensions";
        }
    }
    // An exact float comparison works here because 2.0 has an exact binary representation.
    if (floats[2] != 2.0f) {
        return "recipe dimensions";
    }
    for (size_t i = 0; i < std::size(k_uint_keys); ++i) {
        if (k_uint_keys[i].field) {
            m.*k_uint_keys[i].field = (int32_t) values[i];
        }
    }
    m.semantic_depth = (int32_t) values[9];
    m.ln_eps = floats[0];
    m.convnext_eps = floats[1];
    m.window_ratio = floats[2];
    return {};
}

// Reads eight arrays of five INT32 values, one array per hyperparameter and one element per stage,
// and turns them into five stage records. Stages are left empty when a dimension test inside the
// loop fails.
std::string read_stages(const gguf_context * g, qeb_encoder_model & m) {
    const char * names[8] = {"in_dim", "out_dim", "d_model", "n_head", "n_layer", "n_ff", "context", "patch"};
    int32_t value[8][5];
    for (int k = 0; k < 8; ++k) {
        const int64_t id = gguf_find_key(g, key_name((std::string("stage.") + names[k]).c_str()).c_str());
        if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_ARRAY || gguf_get_arr_type(g, id) != GGUF_TYPE_INT32 ||
            gguf_get_arr_n(g, id) != 5) {
            return "stage metadata";
        }
        // The type and length tests above make the source exactly five 32-bit integers, which is
        // what this copy reads.
        std::memcpy(value[k], gguf_get_arr_data(g, id), sizeof(value[k]));
    }
    m.stages.clear();
    for (int j = 0; j < 5; ++j) {
        qeb_stage_hp s{value[0][j], value[1][j], value[2][j], value[3][j],
                       value[4][j], value[5][j], value[6][j], value[7][j]};
        const int32_t all[8] = {s.in_dim, s.out_dim, s.d_model, s.n_head, s.n_layer, s.n_ff, s.context, s.patch};
        const bool positive = std::all_of(std::begin(all), std::end(all), [](int32_t v) { return v > 0; });
        // The positive test has to come first: it short-circuits before the modulo and division,
        // which would otherwise divide by a zero n_head.
        const bool ok = positive && s.patch == (j == 0 ? 23 : 2) && s.d_model % s.n_head == 0 &&
                        s.d_model / s.n_head == 64 &&
                        (int64_t) s.in_dim == (j == 0 ? 5888 : (int64_t) s.patch * m.stages[j - 1].out_dim);
        if (!ok) {
            m.stages.clear();
            return "stage dimensions";
        }
        m.stages.push_back(s);
    }
    if (m.stages[4].out_dim != 1024) {
        return "latent dimension";
    }
    return {};
}

// ---- tensors ----

bool starts_with(const std::string & s, const char * prefix) {
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

bool contains(const std::string & s, const char * part) {
    return s.find(part) != std::string::npos;
}

// These tensors are used by the loops in this file rather than by a ggml graph, so they get no
// backend tensor.
bool host_only(const std::string & name) {
    return name == "resample.kernel" || starts_with(name, "rvq.");
}

// How a tensor's bytes reach their destination: host is an F32 vector in main memory, bf16 is
// converted to bfloat16 storage, rounded keeps F32 storage but with values that bfloat16 can
// represent, and plain is a byte copy.
enum class store { host, bf16, rounded, plain };

struct entry {
    // Points into the metadata context, which holds names, types and shapes but no data; it has to
    // outlive the plan.
    const ggml_tensor * file;
    ggml_tensor * tensor;  // nullptr for host tensors
    store how;
};

// The backend tensor of a file tensor by the type rules; false when its type is not allowed.
bool plan_tensor(ggml_context * wctx, const ggml_tensor * t, entry & e, std::string & reason) {
    const std::string name = ggml_get_name(t);
    e = {t, nullptr, store::plain};
    if (host_only(name)) {
        if (t->type != GGML_TYPE_F32) {
            reason = "RVQ/resampler must be F32";
            return false;
        }
        e.how = store::host;
        return true;
    }
    const bool two_d = ggml_n_dims(t) <= 2;
    bool to_bf16 = false;
    // Stage weights other than norms may come as F32, F16 or quantized. Everything in the other
    // branch must be F32. F16 and quantized weights are further limited to two dimensions.
    if (starts_with(name, "stage.") && contains(name, ".weight") && !contains(name, "norm")) {
        const bool quantized = ggml_is_quantized(t->type);
        if (!(t->type == GGML_TYPE_F32 || t->type == GGML_TYPE_F16 || quantized) ||
            ((t->type == GGML_TYPE_F16 || quantized) && !two_d)) {
            reason = "tensor precision";
            return false;
        }
        // Quantized weights keep their file type and are copied byte for byte, while F32 and F16
        // matrices become bfloat16.
        to_bf16 = !quantized && two_d;
    } else {
        if (t->type != GGML_TYPE_F32) {
            reason = "tensor precision";
            return false;
        }
        to_bf16 = two_d && (name == "sem_enc.in.weight" || name == "sem_head.out.weight" ||
                            contains(name, ".pw1.weight") || contains(name, ".pw2.weight"));
    }
    if (to_bf16) {
        e.tensor = ggml_new_tensor(wctx, GGML_TYPE_BF16, GGML_MAX_DIMS, t->ne);
        e.how = store::bf16;
    } else {
        // What is left keeps its file type. For example, enc.in.weight has three dimensions and is
        // rounded, sem_enc.in.bias is rounded too, while stage.0.l0.norm1.weight and the snake
        // alphas are copied with full F32 precision.
        e.tensor = ggml_dup_tensor(wctx, t);
        e.how = t->type == GGML_TYPE_F32 && !contains(name, "norm") &&
                        (contains(name, ".weight") || contains(name, ".bias"))
                    ? store::rounded
                    : store::plain;
    }
    ggml_set_name(e.tensor, name.c_str());
    return true;
}

// Handles F16 and F32 only, which is all that the host, bf16 and rounded routes let through; the
// F32 branch copies four bytes per element without a further type test.
std::vector<float> to_f32(const ggml_tensor * t, const std::vector<uint8_t> & bytes) {
    const int64_t n = ggml_nelements(t);
    std::vector<float> v(n);
    if (t->type == GGML_TYPE_F16) {
        ggml_fp16_to_fp32_row((const ggml_fp16_t *) bytes.data(), v.data(), n);
    } else {
        std::memcpy(v.data(), bytes.data(), n * sizeof(float));
    }
    return v;
}

// Backend tensors must already have their buffer, since the data is written straight into it. Host
// entries have a null tensor and go into the map under their file name.
void store_tensor(const entry & e, const std::vector<uint8_t> & bytes, std::map<std::string, std::vector<float>> & host) {
    const int64_t n = ggml_nelements(e.file);
    switch (e.how) {
        case store::host:
            host[ggml_get_name(e.file)] = to_f32(e.file, bytes);
            break;
        case store::bf16: {
            const std::vector<float> v = to_f32(e.file, bytes);
            std::vector<ggml_bf16_t> half(n);
            ggml_fp32_to_bf16_row(v.data(), half.data(), n);
            ggml_backend_tensor_set(e.tensor, half.data(), 0, n * sizeof(ggml_bf16_t));
            break;
        }
        case store::rounded: {
            std::vector<float> v = to_f32(e.file, bytes);
            for (float & x : v) {
                // The round trip drops the mantissa bits bfloat16 lacks, so the F32 tensor
                // computes with the same values a bfloat16 one would hold.
                x = ggml_bf16_to_fp32(ggml_fp32_to_bf16(x));
            }
            ggml_backend_tensor_set(e.tensor, v.data(), 0, n * sizeof(float));
            break;
        }
        case store::plain:
            ggml_backend_tensor_set(e.tensor, bytes.data(), 0, bytes.size());
            break;
    }
}

// Shape checks in file-table order, each group with its reason.
struct shape_checker {
    const std::map<std::string, const ggml_tensor *> & tensors;
    std::string reason;

    bool check(const std::string & name, std::initializer_list<int64_t> dims, const char * group) {
        // The first failure sticks: later calls return at once, so the caller can list all checks
        // in a row and read one reason at the end.
        if (!reason.empty()) {
            return false;
        }
        auto it = tensors.find(name);
        bool ok = it != tensors.end();
        int d = 0;
        for (int64_t n : dims) {
            // The leading ok keeps a missing tensor's end iterator from being dereferenced.
            ok = ok && it->second->ne[d++] == n;
        }
        // Dimensions not listed must be 1, so {768} does not accept a 768 x 7 tensor.
        for (; ok && d < GGML_MAX_DIMS; ++d) {
            ok = it->second->ne[d] == 1;
        }
        if (!ok) {
            reason = group;
        }
        return ok;
    }
};

// Dimensions are in ggml order, fastest first, so a linear weight reads {inputs, outputs}. The
// loops over stages and semantic layers take their counts from the metadata, which must have been
// read before this.
std::string check_shapes(const std::map<std::string, const ggml_tensor *> & tensors, const qeb_encoder_model & m) {
    shape_checker c{tensors, {}};
    c.check("enc.in.weight", {1, 64, 7}, "acoustic input convolution");
    c.check("enc.in.bias", {1, 64}, "acoustic input convolution");
    for (int b = 0; b < 2; ++b) {
        const int64_t C = b == 0 ? 64 : 128;
        const std::string p = "enc.b" + std::to_string(b);
        const char * block = "acoustic downsampling block";
        c.check(p + ".snake.alpha", {1, C}, block);
        c.check(p + ".snake.inv_alpha", {1, C}, block);
        c.check(p + ".conv.weight", {C, 2 * C, b == 0 ? 4 : 8}, block);
        c.check(p + ".conv.bias", {1, 2 * C}, block);
        for (int r = 0; r < 3; ++r) {
            const std::string u = p + ".res" + std::to_string(r);
            const char * unit = "acoustic residual unit";
            for (const char * s : {".snake1.alpha", ".snake1.inv_alpha", ".snake2.alpha", ".snake2.inv_alpha"}) {
                c.check(u + s, {1, C}, unit);
            }
            c.check(u + ".conv1.weight", {C, C, 7}, unit);
            c.check(u + ".conv1.bias", {1, C}, unit);
            c.check(u + ".conv2.weight", {C, C, 1}, unit);
            c.check(u + ".conv2.bias", {1, C}, unit);
        }
    }
    for (size_t j = 0; j < m.stages.size(); ++j) {
        const qeb_stage_hp & s = m.stages[j];
        const std::string p = "stage." + std::to_string(j);
        c.check(p + ".in.weight", {s.in_dim, s.d_model}, "transformer projection");
        c.check(p + ".out.weight", {s.d_model, s.out_dim}, "transformer projection");
        for (int l = 0; l < s.n_layer; ++l) {
            const std::string q = p + ".l" + std::to_string(l);
            for (const char * v : {".norm1.weight", ".norm1.bias", ".norm2.weight", ".norm2.bias", ".attn_scale",
                                   ".ffn_scale"}) {
                c.check(q + v, {s.d_model}, "transformer normalization/scale");
            }
            c.check(q + ".qkv.weight", {s.d_model, 3 * s.d_model}, "transformer linear");
            c.check(q + ".wo.weight", {s.d_model, s.d_model}, "transformer linear");
            c.check(q + ".ffn1.weight", {s.d_model, s.n_ff}, "transformer linear");
            c.check(q + ".ffn2.weight", {s.n_ff, s.d_model}, "transformer linear");
        }
    }
    for (const char * half : {"sem_enc.", "sem_head."}) {
        for (int i = 0; i < m.semantic_depth; ++i) {
            const std::string p = half + std::to_string(i);
            const char * group = "semantic ConvNeXt";
            c.check(p + ".dw.weight", {768, 7}, group);
            c.check(p + ".dw.bias", {768}, group);
            c.check(p + ".norm.weight", {768}, group);
            c.check(p + ".norm.bias", {768}, group);
            c.check(p + ".pw1.weight", {768, 2048}, group);
            c.check(p + ".pw1.bias", {2048}, group);
            c.check(p + ".pw2.weight", {2048, 768}, group);
            c.check(p + ".pw2.bias", {768}, group);
        }
    }
    c.check("sem_enc.in.weight", {1024, 768}, "semantic projection");
    c.check("sem_enc.in.bias", {768}, "semantic projection");
    c.check("sem_head.out.weight", {768, 1024}, "semantic projection");
    c.check("sem_head.out.bias", {1024}, "semantic projection");
    c.check("resample.kernel", {m.resample_orig + 2 * m.resample_width, m.resample_new}, "resampler");
    for (int q = 0; q < k_codebooks; ++q) {
        // Codebook 0 works on the 768-value semantic latent, the other nine on the 1024-value
        // acoustic latent.
        const int64_t Q = q == 0 ? 768 : 1024;
        const std::string p = "rvq." + std::to_string(q);
        const char * group = "RVQ input projection/original codebook/output projection";
        c.check(p + ".in_proj.weight", {Q, k_code_dim}, group);
        c.check(p + ".in_proj.bias", {k_code_dim}, group);
        c.check(p + ".out_proj.weight", {k_code_dim, Q}, group);
        c.check(p + ".out_proj.bias", {Q}, group);
        c.check(p + ".codebook", {k_code_dim, k_codes}, group);
    }
    return c.reason;
}

// Moves one codebook's tensors out of the host map, so it can run once per index. Shapes must have
// been checked first: the map's operator[] would quietly create an empty vector for an absent
// name, and the loops below index without bounds checks.
qeb_encoder_model::quantizer make_quantizer(int q, std::map<std::string, std::vector<float>> & host) {
    const std::string p = "rvq." + std::to_string(q);
    qeb_encoder_model::quantizer r;
    r.in_dim = q == 0 ? 768 : 1024;
    r.in_proj_weight = std::move(host[p + ".in_proj.weight"]);
    r.in_proj_bias = std::move(host[p + ".in_proj.bias"]);
    r.out_proj_weight = std::move(host[p + ".out_proj.weight"]);
    r.out_proj_bias = std::move(host[p + ".out_proj.bias"]);
    r.codebook = std::move(host[p + ".codebook"]);
    // The unit-length rows serve the nearest-code search, with their squared norms precomputed for
    // its distance formula. The original codebook is kept as well because the output is built from
    // the unscaled row.
    r.codebook_unit.resize(r.codebook.size());
    r.codebook_unit_norm2.resize(r.codebook_size);
    for (int e = 0; e < r.codebook_size; ++e) {
        const float * v = &r.codebook[(size_t) e * r.code_dim];
        float ss = 0.0f;
        for (int k = 0; k < r.code_dim; ++k) {
            ss += v[k] * v[k];
        }
        // The floor avoids a division by zero: an all-zero row stays all zero, with squared norm 0
        // instead of about 1.
        const float norm = std::max(std::sqrt(ss), 1e-12f);
        float * u = &r.codebook_unit[(size_t) e * r.code_dim];
        float n2 = 0.0f;
        for (int k = 0; k < r.code_dim; ++k) {
            u[k] = v[k] / norm;
            n2 += u[k] * u[k];
        }
        r.codebook_unit_norm2[e] = n2;
    }
    return r;
}

bool init_backend(qeb_encoder_model & m, bool gpu) {
    ggml_backend_dev_t dev = kavel3_choose_device(gpu);
    m.backend = dev ? ggml_backend_dev_init(dev, nullptr) : nullptr;
    if (!m.backend) {
        return false;
    }
    m.buft = ggml_backend_dev_buffer_type(dev);
    // Records what the chosen device is rather than what was asked for; the thread setting below
    // depends on it.
    m.gpu = kavel3_device_is_gpu(dev);
    if (!m.gpu) {
        if (const char * threads = std::getenv("QEB_THREADS")) {
            ggml_backend_cpu_set_n_threads(m.backend, qeb_cpu_threads(threads));
        }
    }
    return true;
}

// ---- encoding ----

// 44100 Hz to 44160 Hz with the model's polyphase kernel (736 phases).
std::vector<float> resample_to_lane_rate(const qeb_model & m, const float * x, int64_t n) {
    const int64_t w = m.resample_width, L = m.resample_orig + 2 * w;
    // Rounds up, so a partial last step still gets an output sample: 2941 inputs give 2946
    // outputs. The product needs 64 bits, since 26460000 x 736 is far beyond the int32_t range.
    const int64_t out_n = (n * m.resample_new + m.resample_orig - 1) / m.resample_orig;
    std::vector<float> y(out_n);
    for (int64_t i = 0; i < out_n; ++i) {
        // Every 735 input samples yield 736 outputs, one per kernel row. Output 737 is block 1,
        // phase 1, and its taps begin at input 735 - w.
        const int64_t b = i / m.resample_new, p = i % m.resample_new;
        const int64_t start = b * m.resample_orig - w;
        // Clips the taps to the samples that exist, which amounts to zeros before the start and
        // after the end of the audio.
        const int64_t lo = std::max<int64_t>(0, -start), hi = std::min<int64_t>(L, n - start);
        const float * taps = &m.resample_kernel[p * L];
        float sum = 0.0f;
        for (int64_t k = lo; k < hi; ++k) {
            sum += x[start + k] * taps[k];
        }
        y[i] = sum;
    }
    return y;
}

// N SSL rows to 300 frames: the mean over a window of window_ratio lane frames around each frame.
std::vector<float> pool_ssl(const std::vector<float> & f, int N, float ratio) {
    const int C = 1024;
    // Running sums per channel, with row t holding the sum of SSL rows 0 to t - 1. The extra row N
    // lets a window end exactly at the end of the features.
    std::vector<float> cum((size_t) (N + 1) * C, 0.0f);
    for (int t = 0; t < N; ++t) {
        for (int c = 0; c < C; ++c) {
            cum[(size_t) (t + 1) * C + c] = cum[(size_t) t * C + c] + f[(size_t) t * C + c];
        }
    }
    std::vector<float> pooled((size_t) k_lane_frames * C);
    // Input rows per lane frame; N must be positive, or the window width below becomes zero.
    // encode_lanes checks that before calling.
    const float step = (float) N / (float) k_lane_frames;
    for (int j = 0; j < k_lane_frames; ++j) {
        const float mid = step * ((float) j + 0.5f);
        const float hw = ratio * 0.5f * step;
        const float a = std::min((float) N, std::max(0.0f, mid - hw));
        const float b = std::min((float) N, std::max(0.0f, mid + hw));
        // Window ends may fall inside a row, which then counts by its covered fraction. With N =
        // 450 and ratio 2, the step is 1.5 and frame 1 spans 0.75 to 3.75, giving (0.25 x row 0 +
        // row 1 + row 2 + 0.75 x row 3) / 3.
        const int ia = (int) std::floor(a), ib = (int) std::floor(b);
        const float fa = a - (float) ia, fb = b - (float) ib;
        // An end clamped to N has fraction 0, so the row chosen here adds nothing; the clamp
        // merely keeps the index inside the features.
        const int ra = std::min(N - 1, ia), rb = std::min(N - 1, ib);
        for (int c = 0; c < C; ++c) {
            const float hi = f[(size_t) rb * C + c] * fb + cum[(size_t) ib * C + c];
            const float lo = f[(size_t) ra * C + c] * fa + cum[(size_t) ia * C + c];
            // Divides by the clipped width, so frames at the edges are true means over fewer rows
            // instead of being pulled towards zero.
            pooled[(size_t) j * C + c] = (hi - lo) / (b - a);
        }
    }
    return pooled;
}

bool traced(const qeb_encoder_trace & trace, const std::string & name, const std::vector<float> & data, int64_t rows,
            int64_t cols) {
    // Without a callback this counts as success; with one, its false return is passed on and stops
    // the encoding.
    return !trace || trace(name, data.data(), rows, cols);
}

// Codes of lane frames cf .. cf + m - 1 into codebook q of frames s .. s + m - 1.
void keep_codes(std::vector<int32_t> & table, const std::vector<int32_t> & lane, int q, int64_t s, int64_t cf,
                int64_t m) {
    for (int64_t t = 0; t < m; ++t) {
        table[(size_t) (s + t) * k_codebooks + q] = lane[cf + t];
    }
}

// Fills the table lane by lane, s being the first frame not yet coded. With T = 500, lane 0 codes
// frames 0 to 299, lane 1 sees 150 to 449 and keeps 300 to 449, and lane 2 sees 300 to 499 and
// keeps 450 to 499.
bool encode_lanes(const qeb_encoder_model & model, const ssl_model & ssl, const float * pcm, int64_t n,
                  const std::vector<float> & lane_rate, std::vector<int32_t> & table, const qeb_encoder_trace & trace) {
    const int64_t T = (int64_t) table.size() / k_codebooks;
    for (int64_t k = 0, s = 0; s < T; ++k) {
        const std::string lane = "lane." + std::to_string(k);
        const int64_t m = k == 0 ? std::min<int64_t>(T, k_lane_frames) : std::min<int64_t>(T - s, k_context_frames);
        const int64_t cf = k == 0 ? 0 : k_context_frames;
        // Cannot go negative: the first lane has no context, and a later lane exists only when 300
        // frames are already done.
        const int64_t first = s - cf;
        // Both inputs have the full 20 s length, so a short lane is followed by silence. Codes
        // computed for that silent part are not copied into the table.
        std::vector<float> audio(k_lane_samples, 0.0f), teacher(k_teacher_samples, 0.0f);
        const int64_t lane_n = std::min<int64_t>((m + cf) * k_lane_hop, (int64_t) lane_rate.size() - first * k_lane_hop);
        std::copy_n(lane_rate.begin() + first * k_lane_hop, lane_n, audio.begin());
        // Unlike the lane-rate signal, pcm is not padded to whole frames, so the last lane may
        // have to stop in the middle of one.
        const int64_t teacher_n = std::min(n - first * k_hop, (m + cf) * k_hop);
        std::copy_n(pcm + first * k_hop, teacher_n, teacher.begin());
        if (!traced(trace, lane + ".audio", audio, k_lane_samples, 1) ||
            !traced(trace, lane + ".teacher_audio", teacher, k_teacher_samples, 1)) {
            return false;
        }
        std::vector<float> features, acoustic, semantic, q1, prediction, out;
        std::vector<int32_t> codes;
        int N = 0;
        if (!ssl_encode_pcm(ssl, teacher.data(), (int) k_teacher_samples, 44100, features, N, ssl_dtype::bf16) ||
            N <= 0 || !acoustic_lane(model, audio.data(), acoustic, lane, trace)) {
            return false;
        }
        const std::vector<float> pooled = pool_ssl(features, N, model.window_ratio);
        // Order matters: the acoustic prediction is made from the quantized semantic latent q1,
        // not from the unquantized one, so the residual also covers the error of codebook 0.
        if (!semantic_module(model, pooled, true, semantic) ||
            !qeb_encoder_quantize(model.quantizers[0], semantic, q1, codes, lane + ".rvq.0", trace) ||
            !semantic_module(model, q1, false, prediction)) {
            return false;
        }
        // codes is reused by each quantizer call below, so codebook 0 has to be saved here.
        keep_codes(table, codes, 0, s, cf, m);
        std::vector<float> residual(acoustic.size());
        for (size_t i = 0; i < residual.size(); ++i) {
            residual[i] = acoustic[i] - prediction[i];
        }
        if (!traced(trace, lane + ".ssl", features, N, 1024) ||
            !traced(trace, lane + ".acoustic", acoustic, k_lane_frames, 1024) ||
            !traced(trace, lane + ".pooled", pooled, k_lane_frames, 1024) ||
            !traced(trace, lane + ".semantic", semantic, k_lane_frames, 768) ||
            !traced(trace, lane + ".q1", q1, k_lane_frames, 768) ||
            !traced(trace, lane + ".semantic_prediction", prediction, k_lane_frames, 1024) ||
            !traced(trace, lane + ".residual", residual, k_lane_frames, 1024)) {
            return false;
        }
        for (int q = 1; q < k_codebooks; ++q) {
            if (!qeb_encoder_quantize(model.quantizers[q], residual, out, codes, lane + ".rvq." + std::to_string(q),
                                      trace)) {
                return false;
            }
            keep_codes(table, codes, q, s, cf, m);
            for (size_t i = 0; i < residual.size(); ++i) {
                // Each codebook sees only what the previous ones failed to represent, which is why
                // the codebooks cannot be reordered or run in parallel.
                residual[i] -= out[i];
            }
        }
        s += m;
    }
    return true;
}

}  // namespace

bool qeb_encoder_load(qeb_encoder_model & m, const char * path, bool gpu) {
    // Clears any earlier contents first; quantizers are appended further down, so a reload would
    // otherwise end up with twenty.
    qeb_encoder_free(m);
    ggml_context * meta = nullptr;
    // The true flag asks for metadata only: meta gets tensor descriptions without data, and the
    // bytes are read later, one tensor at a time.
    gguf_init_params params = {true, &meta};
    gguf_context * g = gguf_init_from_file(path, params);
    if (!g) {
        std::fprintf(stderr, "qeb-encoder: cannot open %s\n", path);
        return false;
    }
    // Common exit for errors once the file is parsed: it releases the file's contexts and whatever
    // the model has acquired so far. An open FILE is not covered and must be closed before calling
    // it.
    auto fail = [&](const std::string & reason) {
        std::fprintf(stderr, "qeb-encoder: invalid ririvadi_encoder GGUF: %s\n", reason.c_str());
        gguf_free(g);
        ggml_free(meta);
        qeb_encoder_free(m);
        return false;
    };
    const int64_t arch = gguf_find_key(g, "general.architecture");
    if (arch < 0 || gguf_get_kv_type(g, arch) != GGUF_TYPE_STRING || std::strcmp(gguf_get_val_str(g, arch), k_arch) != 0) {
        return fail("architecture");
    }
    const int64_t past_end = gguf_tensor_past_end(g, path);
    if (past_end >= 0) {
        return fail("tensor '" + std::string(gguf_get_tensor_name(g, past_end)) + "' runs past the end of the file");
    }
    std::string reason = read_keys(g, m);
    if (reason.empty()) {
        reason = read_stages(g, m);
    }
    if (!reason.empty()) {
        return fail(reason);
    }
    if (!init_backend(m, gpu)) {
        return fail("backend");
    }

    // Room for one descriptor per file tensor plus a spare; the final true keeps tensor data out
    // of this context, as it goes into the backend buffer.
    ggml_init_params wparams = {(size_t) (gguf_get_n_tensors(g) + 1) * ggml_tensor_overhead(), nullptr, true};
    m.weights_ctx = ggml_init(wparams);
    std::map<std::string, entry> plan;  // name order
    std::map<std::string, const ggml_tensor *> file_tensors;
    for (ggml_tensor * t = ggml_get_first_tensor(meta); t; t = ggml_get_next_tensor(meta, t)) {
        entry e;
        if (!plan_tensor(m.weights_ctx, t, e, reason)) {
            return fail(reason);
        }
        plan[ggml_get_name(t)] = e;
        file_tensors[ggml_get_name(t)] = t;
    }
    // One allocation for all planned tensors, so planning must be complete before it and no data
    // can be written until it succeeds.
    m.weights_buf = ggml_backend_alloc_ctx_tensors_from_buft(m.weights_ctx, m.buft);
    FILE * f = m.weights_buf ? std::fopen(path, "rb") : nullptr;
    if (!f) {
        return fail("weight allocation/open");
    }
    std::map<std::string, std::vector<float>> host;
    std::vector<uint8_t> bytes;
    for (const auto & [name, e] : plan) {
        // The buffer is shared by all tensors and resized to the exact byte count each time, which
        // the plain route relies on when it writes bytes.size() bytes.
        bytes.resize(ggml_nbytes(e.file));
        if (!gguf_read_tensor_data(g, f, ggml_get_name(e.file), bytes.data(), bytes.size())) {
            std::fclose(f);
            return fail("tensor read");
        }
        store_tensor(e, bytes, host);
        if (e.tensor) {
            m.tensors[name] = e.tensor;
        }
    }
    std::fclose(f);
    // Has to precede the moves out of host and make_quantizer, which index by these dimensions.
    // The descriptions it reads belong to meta, so meta is freed only afterwards.
    reason = check_shapes(file_tensors, m);
    if (!reason.empty()) {
        return fail(reason);
    }
    m.resample_kernel = std::move(host["resample.kernel"]);
    for (int q = 0; q < k_codebooks; ++q) {
        m.quantizers.push_back(make_quantizer(q, host));
    }
    gguf_free(g);
    ggml_free(meta);
    m.implicit_conv = false;  // no implicit convolution in this ggml
    std::fprintf(stderr, "qeb-encoder: loaded %zu tensors on %s (native BF16 modules, F32 RVQ)\n", m.tensors.size(),
                 m.gpu ? "GPU" : "CPU");
    return true;
}

void qeb_encoder_free(qeb_encoder_model & m) {
    qeb_free(m);
    // Emptying the quantizers also marks the model as unloaded, since qeb_encode_diagnostic
    // insists on ten of them.
    m.resample_kernel.clear();
    m.stages.clear();
    m.quantizers.clear();
}

// Projects each frame to a short code vector, picks the codebook row closest in direction, and
// projects that row back to the input width. Input is frame after frame, and frames are coded
// independently. Returns false when an output value is not finite or the trace declines.
bool qeb_encoder_quantize(const qeb_encoder_model::quantizer & q, const std::vector<float> & in,
                          std::vector<float> & out, std::vector<int32_t> & codes, const std::string & name,
                          const qeb_encoder_trace & trace) {
    const int D = q.in_dim, K = q.code_dim;
    const size_t frames = in.size() / D;
    out.assign(frames * D, 0.0f);
    codes.assign(frames, 0);
    std::vector<float> projected(frames * K);
    for (size_t t = 0; t < frames; ++t) {
        const float * x = &in[t * D];
        float * z = &projected[t * K];
        // Fixed size, as is v below, so code_dim must not exceed 8.
        float u[8];
        float norm2 = 0.0f;
        for (int k = 0; k < K; ++k) {
            float s = 0.0f;
            for (int j = 0; j < D; ++j) {
                s += x[j] * q.in_proj_weight[(size_t) k * D + j];
            }
            z[k] = s + q.in_proj_bias[k];
            norm2 += z[k] * z[k];
        }
        const float norm = std::max(std::sqrt(norm2), 1e-12f);
        float ss = 0.0f;
        for (int k = 0; k < K; ++k) {
            u[k] = z[k] / norm;
            ss += u[k] * u[k];
        }
        int32_t best = 0;
        float best_d = 0.0f;
        bool found = false;
        for (int e = 0; e < q.codebook_size; ++e) {
            const float * c = &q.codebook_unit[(size_t) e * K];
            float dot = 0.0f;
            for (int k = 0; k < K; ++k) {
                dot += c[k] * u[k];
            }
            // Squared distance as |u|^2 - 2 u.c + |c|^2. For unit vectors it is 0 for the same
            // direction, 2 at right angles and 4 for opposite ones, so the length of z does not
            // affect the choice.
            const float d = ss - 2.0f * dot + q.codebook_unit_norm2[e];
            // The strict comparison gives ties to the lowest index. If every distance is NaN the
            // code stays 0; when the projection itself is NaN, that also reaches the output and
            // the finite check below fails the call.
            if (!std::isnan(d) && (!found || d < best_d)) {
                best = e;
                best_d = d;
                found = true;
            }
        }
        codes[t] = best;
        float v[8];
        for (int k = 0; k < K; ++k) {
            // Algebraically just the codebook value, but not in float arithmetic: with z near 1000
            // the result can be off by about 0.00003. Simplifying it would change the output bits,
            // and with them the residual seen by later codebooks.
            v[k] = (q.codebook[(size_t) best * K + k] - z[k]) + z[k];
        }
        float * y = &out[t * D];
        for (int i = 0; i < D; ++i) {
            float s = 0.0f;
            for (int k = 0; k < K; ++k) {
                s += q.out_proj_weight[(size_t) i * K + k] * v[k];
            }
            y[i] = s + q.out_proj_bias[i];
        }
    }
    if (!std::all_of(out.begin(), out.end(), [](float v) { return std::isfinite(v); })) {
        return false;
    }
    if (trace) {
        // Trace callbacks take floats; codes up to 4095 convert exactly.
        const std::vector<float> code_values(codes.begin(), codes.end());
        if (!trace(name + ".projected", projected.data(), (int64_t) frames, K) ||
            !trace(name + ".quantized", out.data(), (int64_t) frames, D) ||
            !trace(name + ".codes", code_values.data(), (int64_t) frames, 1)) {
            return false;
        }
    }
    return true;
}

bool qeb_encode(const qeb_encoder_model & model, const ssl_model & ssl, const float * pcm, int n,
                std::vector<int32_t> & codes) {
    return qeb_encode_diagnostic(model, ssl, pcm, n, codes, {});
}

bool qeb_encode_diagnostic(const qeb_encoder_model & model, const ssl_model & ssl, const float * pcm, int n,
                           std::vector<int32_t> & codes, const qeb_encoder_trace & trace) {
    // Emptied before anything else, so a failed call does not leave the caller with codes from an
    // earlier one.
    codes.clear();
    const bool loaded = model.backend && model.quantizers.size() == (size_t) k_codebooks;
    // The null and range tests must come before the scan, which reads n samples. The maximum of
    // 26460000 samples makes 9000 frames, coded in 1 + 58 lanes.
    if (!loaded || !pcm || n < 1 || n > k_max_samples ||
        !std::all_of(pcm, pcm + n, [](float v) { return std::isfinite(v); })) {
        std::fprintf(stderr, "qeb-encoder: expected finite nonempty mono 44100 Hz audio, at most %d seconds\n",
                     k_max_seconds);
        return false;
    }
    // A started frame counts as a whole one: 2941 samples give T = 2.
    const int64_t T = (n + k_hop - 1) / k_hop;
    std::vector<float> lane_rate = resample_to_lane_rate(model, pcm, n);
    // Pads to whole lane frames so that encode_lanes can slice by frame index. It does not cut
    // anything: 2941 samples resample to 2946, and two frames take 5888.
    lane_rate.resize((size_t) (T * k_lane_hop), 0.0f);
    if (!traced(trace, "internal_audio", lane_rate, T * k_lane_hop, 1)) {
        return false;
    }
    // One row of ten codes per frame. It is handed to the caller only after every lane and trace
    // call has succeeded.
    std::vector<int32_t> table((size_t) T * k_codebooks, 0);
    if (!encode_lanes(model, ssl, pcm, n, lane_rate, table, trace)) {
        return false;
    }
    if (trace) {
        const std::vector<float> values(table.begin(), table.end());
        if (!trace("codes", values.data(), T, k_codebooks)) {
            return false;
        }
    }
    codes = std::move(table);
    return true;
}
