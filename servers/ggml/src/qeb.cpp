/*
 * Turns a decoder GGUF into a ready qeb_model, makes clones that share its weights, and releases
 * both. Loading runs in a fixed order: metadata keys, then the dimension rules, then the tensor
 * shapes, and only then the backend, the weight buffer and the data, so a file that fails a check
 * costs no device memory. Each tensor is sorted by name into a load kind, which decides whether it
 * ends up in a host vector or in the backend buffer, and in which layout and type. The later
 * checks rely on the earlier ones, for example on five stages being present, so their order
 * matters. The model record holds all state, and its owns_weights flag decides who frees the
 * shared weights.
 */
#include "qeb.h"

#include "backend-device.h"
#include "gguf-values.h"
#include "qeb-graph.h"
#include "real-fft.h"

#include "ggml-alloc.h"
#include "ggml-cpu.h"
#include "gguf.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

const char * const k_prefix = "ririvadi_istft.";

void print_not_decoder(const char * path, const std::string & reason) {
    std::fprintf(stderr,
                 "qeb: '%s' is not a KAVEL3 Mini iSTFT decoder GGUF (reconvert with tools/convert_gguf.py "
                 "codec-decoder): %s\n",
                 path, reason.c_str());
}

// ---- keys ----

int64_t find_key(const gguf_context * g, const char * name) {
    // Takes the name without its prefix; the result is negative when the key is absent, which the
    // readers test before they ask for a type.
    return gguf_find_key(g, (std::string(k_prefix) + name).c_str());
}

// Reads a count or size that must be at least 1. Values above the int32 range turn negative in the
// cast, so the final comparison refuses them along with 0. dst may already be overwritten when the
// result is false.
bool read_u32(const gguf_context * g, const char * name, int32_t & dst) {
    const int64_t id = find_key(g, name);
    if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_UINT32) {
        // The type is tested before the getter runs because gguf asserts on a type mismatch
        // instead of returning an error.
        return false;
    }
    dst = (int32_t) gguf_get_val_u32(g, id);
    return dst >= 1;
}

bool read_f32(const gguf_context * g, const char * name, float & dst) {
    const int64_t id = find_key(g, name);
    if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_FLOAT32) {
        return false;
    }
    dst = gguf_get_val_f32(g, id);
    // Zero, negative values and NaN all fail this comparison.
    return dst > 0.0f;
}

// Demands exactly count int32 elements, each at least min. The length is compared before the copy,
// so the assign below cannot read past the array.
bool read_i32_array(const gguf_context * g, const char * name, size_t count, int32_t min,
                    std::vector<int32_t> & dst) {
    const int64_t id = find_key(g, name);
    if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_ARRAY || gguf_get_arr_type(g, id) != GGUF_TYPE_INT32 ||
        gguf_get_arr_n(g, id) != count) {
        return false;
    }
    const int32_t * data = (const int32_t *) gguf_get_arr_data(g, id);
    dst.assign(data, data + count);
    for (int32_t v : dst) {
        if (v < min) {
            return false;
        }
    }
    return true;
}

// The stage arrays in qeb_stage_hp field order.
struct stage_key {
    // One metadata array together with the stage field it fills; min is the smallest value
    // accepted in any of its elements.
    const char * name;
    int32_t min;
    int32_t qeb_stage_hp::*field;
};

// Only out_dim may be 0, since that value means a stage has no output projection. The minimum of 1
// for n_head also keeps the modulo in configuration_ok from dividing by zero.
const stage_key k_stage_keys[] = {
    {"stage.in_dim", 1, &qeb_stage_hp::in_dim},   {"stage.out_dim", 0, &qeb_stage_hp::out_dim},
    {"stage.d_model", 1, &qeb_stage_hp::d_model}, {"stage.n_head", 1, &qeb_stage_hp::n_head},
    {"stage.n_layer", 1, &qeb_stage_hp::n_layer}, {"stage.n_ff", 1, &qeb_stage_hp::n_ff},
    {"stage.context", 1, &qeb_stage_hp::context}, {"stage.patch", 1, &qeb_stage_hp::patch},
};

const int k_stage_count = 5;

// Values needed only while the file is checked, so they stay out of qeb_model: hidden sizes the
// head's ConvNeXt blocks, step is merely required to be positive.
struct head_keys {
    int32_t hidden = 0;
    int32_t step = 0;
};

// Fills the hyperparameters of m and stops at the first key that is absent, mistyped or out of
// range, which leaves m partly filled. The caller must not use m after a false result.
bool read_keys(const gguf_context * g, qeb_model & m, head_keys & head) {
    const struct {
        const char * name;
        int32_t qeb_model::*field;
    } u32_keys[] = {
        {"sample_rate", &qeb_model::sample_rate},     {"internal_sample_rate", &qeb_model::internal_sample_rate},
        {"frame_rate", &qeb_model::frame_rate},       {"hop", &qeb_model::hop},
        {"internal_hop", &qeb_model::internal_hop},   {"n_codebooks", &qeb_model::n_codebooks},
        {"codebook_size", &qeb_model::codebook_size}, {"latent_dim", &qeb_model::latent_dim},
        {"semantic_dim", &qeb_model::semantic_dim},   {"sem_head.depth", &qeb_model::sem_head_depth},
        {"resample.orig", &qeb_model::resample_orig}, {"resample.new", &qeb_model::resample_new},
        {"resample.width", &qeb_model::resample_width},
    };
    for (const auto & key : u32_keys) {
        // The member pointer picks the destination, so a further integer key needs just one more
        // table row.
        if (!read_u32(g, key.name, m.*key.field)) {
            return false;
        }
    }
    if (!read_f32(g, "ln_eps", m.ln_eps) || !read_f32(g, "convnext_eps", m.convnext_eps)) {
        return false;
    }
    constexpr size_t n_arrays = std::size(k_stage_keys);
    std::vector<int32_t> arrays[n_arrays];
    for (size_t a = 0; a < n_arrays; ++a) {
        if (!read_i32_array(g, k_stage_keys[a].name, k_stage_count, k_stage_keys[a].min, arrays[a])) {
            return false;
        }
    }
    std::vector<int32_t> n_fft;
    if (!read_u32(g, "head.depth", m.head_depth) || !read_u32(g, "head.hidden", head.hidden) ||
        !read_u32(g, "head.hop", m.head_hop) || !read_u32(g, "head.fir_kernel", m.head_fir_kernel) ||
        !read_u32(g, "head.step", head.step) || !read_f32(g, "head.max_log_magnitude", m.head_max_log_magnitude) ||
        !read_f32(g, "headroom_db", m.headroom_db) || !read_i32_array(g, "head.n_fft", 2, 1, n_fft)) {
        return false;
    }
    m.stages.assign(k_stage_count, qeb_stage_hp{});
    for (int j = 0; j < k_stage_count; ++j) {
        for (size_t a = 0; a < n_arrays; ++a) {
            // The file stores one array per property with an element per stage; this turns them
            // into one record per stage. Element 2 of stage.n_head, for instance, becomes
            // stages[2].n_head.
            m.stages[j].*k_stage_keys[a].field = arrays[a][j];
        }
    }
    const int64_t variant = find_key(g, "head.variant");
    if (variant < 0 || gguf_get_kv_type(g, variant) != GGUF_TYPE_STRING) {
        return false;
    }
    m.head_variant = gguf_get_val_str(g, variant);
    m.head_n_fft = {n_fft[0], n_fft[1]};
    return true;
}

// Accepts just the one geometry the decoder is built for and checks that the remaining sizes fit
// together. It expects read_keys to have succeeded, as it indexes all five stages.
bool configuration_ok(const qeb_model & m, const head_keys & head) {
    // The rates and hops agree at 15 frames per second: 44100 / 15 = 2940 and 44160 / 15 = 2944.
    // The resampler must have the same ratio, as with 735 / 736, where 735 * 2944 and 736 * 2940
    // are both 2163840. The products are taken in 64 bits so that large file values cannot
    // overflow.
    if (m.sample_rate != 44100 || m.internal_sample_rate != 44160 || m.frame_rate != 15 || m.hop != 2940 ||
        m.internal_hop != 2944 || m.n_codebooks != 10 || m.codebook_size != 4096 ||
        (int64_t) m.resample_new * 2944 != (int64_t) m.resample_orig * 2940) {
        return false;
    }
    static const int32_t k_patches[k_stage_count] = {2, 2, 2, 2, 1};
    int64_t expansion = 1;
    for (int j = 0; j < k_stage_count; ++j) {
        if (m.stages[j].patch != k_patches[j]) {
            return false;
        }
        expansion *= m.stages[j].patch;
    }
    // The patches multiply to 16 time steps per frame, and 16 steps of 184 samples give the
    // internal hop of 2944.
    if (m.stages[4].out_dim != 0 || m.head_hop != 184 || m.head_hop * expansion != 2944) {
        return false;
    }
    // Both FFT sizes are whole multiples of the 184-sample hop, 4 and 12 hops long. The odd FIR
    // length gives the mixing filter a centre tap.
    if (m.stages[0].in_dim != m.latent_dim || m.head_n_fft[0] != 736 || m.head_n_fft[1] != 2208 ||
        m.head_n_fft[0] % 184 != 0 || m.head_n_fft[1] % 184 != 0 || m.head_fir_kernel % 2 != 1 || head.hidden < 1 ||
        head.step < 1) {
        return false;
    }
    for (int j = 0; j < k_stage_count; ++j) {
        const qeb_stage_hp & st = m.stages[j];
        // The model width must split evenly over the heads, and each head's share must be even:
        // 768 over 12 heads gives 64 and passes, 768 over 256 gives 3 and fails.
        if (st.d_model % st.n_head != 0 || (st.d_model / st.n_head) % 2 != 0) {
            return false;
        }
        // Expanding time by patch divides the channels by the same factor, so an output width of
        // 1024 with patch 2 needs an input width of 512 in the next stage. The last stage has no
        // successor and is left out.
        if (j < 4 && (int64_t) m.stages[j + 1].in_dim * st.patch != st.out_dim) {
            return false;
        }
    }
    return true;
}

// ---- tensor checks ----

enum class elem { any, f32, table };

// Records the name of the first tensor that is absent, of another shape (the
// listed leading dimensions, every further one 1) or of a type its use rules out.
struct tensor_checker {
    // Borrowed from the caller; it holds tensor descriptions without data, which is enough for
    // names, shapes and types.
    ggml_context * meta;
    std::string failed;

    const ggml_tensor * find(const std::string & name) const { return ggml_get_tensor(meta, name.c_str()); }

    // Keeps going after a failure but leaves the first recorded name in place, so callers can run
    // a whole series of checks and look at failed once at the end.
    bool check(const std::string & name, std::initializer_list<int64_t> dims, elem type = elem::any) {
        const ggml_tensor * t = find(name);
        bool ok = t != nullptr;
        int d = 0;
        for (int64_t n : dims) {
            // The && keeps a null t from being dereferenced, while d still advances over the
            // listed dimensions.
            ok = ok && t->ne[d] == n;
            ++d;
        }
        // ggml fills unused dimensions with 1, so {C} matches a tensor of [C, 1, 1, 1] but not one
        // of [C, 2].
        for (; ok && d < GGML_MAX_DIMS; ++d) {
            ok = t->ne[d] == 1;
        }
        if (ok && type == elem::f32) {
            ok = t->type == GGML_TYPE_F32;
        }
        if (ok && type == elem::table) {
            ok = t->type == GGML_TYPE_F32 || t->type == GGML_TYPE_F16 || t->type == GGML_TYPE_BF16 ||
                 ggml_is_quantized(t->type);
        }
        if (!ok && failed.empty()) {
            failed = name;
        }
        return ok;
    }

    // A ConvNeXt block of width C; the file holds the depthwise kernel as [K, C].
    // The hidden width is the given one, or pw1's own when hidden is 0.
    void convnext(const std::string & p, int64_t C, int64_t hidden) {
        const ggml_tensor * pw1 = find(p + ".pw1.weight");
        // With no width given, H comes from pw1 itself, and the later checks then tie the pw1 bias
        // and pw2 to it. An absent pw1 gives 0 and is reported by its own check.
        const int64_t H = hidden > 0 ? hidden : (pw1 ? pw1->ne[1] : 0);
        const ggml_tensor * dw = find(p + ".dw.weight");
        // The kernel length K is free and taken from the tensor; only the channel count is fixed.
        // The 1 is a placeholder for an absent tensor, which fails in check.
        check(p + ".dw.weight", {dw ? dw->ne[0] : 1, C});
        check(p + ".dw.bias", {C}, elem::f32);
        check(p + ".norm.weight", {C}, elem::f32);
        check(p + ".norm.bias", {C}, elem::f32);
        check(p + ".pw1.weight", {C, H});
        check(p + ".pw1.bias", {H}, elem::f32);
        check(p + ".pw2.weight", {H, C});
        check(p + ".pw2.bias", {C}, elem::f32);
    }
};

// The tensors the loader itself relies on, in the order their names are reported.
void check_head_tensors(tensor_checker & tc, const qeb_model & m, int64_t hidden) {
    const int64_t C = m.stages[4].d_model;
    for (int i = 0; i < m.head_depth; ++i) {
        const std::string p = "head." + std::to_string(i);
        if (!tc.find(p + ".dw.weight")) {
            tc.failed = p + ".dw.weight";
            break;
        }
        tc.convnext(p, C, hidden);
    }
    tc.check("head.norm.weight", {C}, elem::f32);
    tc.check("head.norm.bias", {C}, elem::f32);
    for (int k = 0; k < 2; ++k) {
        const std::string p = "head.out." + std::to_string(k);
        // Each output column holds n_fft / 2 + 1 log magnitudes and as many phases, n_fft + 2
        // values in total: 738 for an FFT of 736.
        tc.check(p + ".weight", {C, m.head_n_fft[k] + 2});
        tc.check(p + ".bias", {m.head_n_fft[k] + 2}, elem::f32);
        tc.check("head.window." + std::to_string(k), {m.head_n_fft[k]});
    }
    tc.check("head.mixer.weight", {m.head_fir_kernel, 2});
    tc.check("res.bias", {m.latent_dim}, elem::f32);
    // The per-codebook biases are optional as a group. With 10 codebooks the file must hold all 9
    // or none, because qeb_partial_frames later reports a single yes or no for the whole model.
    int present = 0;
    for (int i = 0; i + 1 < m.n_codebooks; ++i) {
        const std::string name = "res." + std::to_string(i) + ".bias";
        if (tc.find(name)) {
            tc.check(name, {m.latent_dim});
            ++present;
        }
    }
    if (present > 0 && present < m.n_codebooks - 1 && tc.failed.empty()) {
        tc.failed = "res.{i}.bias (some codebooks only)";
    }
}

// Every further tensor the decode graph reads, so that a malformed file is
// refused here instead of tripping an assertion inside ggml.
void check_graph_tensors(tensor_checker & tc, const qeb_model & m) {
    const ggml_tensor * sem = tc.find("sem.table");
    // The semantic width is read from the table, so the table check really tests its row count,
    // and the bias and the sem_head blocks must then agree with S.
    const int64_t S = sem ? sem->ne[0] : 0;
    const int64_t L = m.latent_dim;
    tc.check("sem.table", {S, m.codebook_size}, elem::table);
    tc.check("sem.bias", {S}, elem::f32);
    for (int i = 0; i < m.sem_head_depth; ++i) {
        tc.convnext("sem_head." + std::to_string(i), S, 0);
    }
    tc.check("sem_head.out.weight", {S, L});
    tc.check("sem_head.out.bias", {L}, elem::f32);
    for (int i = 0; i + 1 < m.n_codebooks; ++i) {
        tc.check("res." + std::to_string(i) + ".table", {L, m.codebook_size}, elem::table);
    }
    for (size_t j = 0; j < m.stages.size(); ++j) {
        const qeb_stage_hp & st = m.stages[j];
        const std::string p = "stage." + std::to_string(j);
        const int64_t D = st.d_model, F = st.n_ff;
        tc.check(p + ".in.weight", {st.in_dim, D});
        for (int l = 0; l < st.n_layer; ++l) {
            const std::string q = p + ".l" + std::to_string(l);
            tc.check(q + ".norm1.weight", {D}, elem::f32);
            tc.check(q + ".norm1.bias", {D}, elem::f32);
            // Query, key and value projections share one matrix, hence three times the model width
            // on the output side.
            tc.check(q + ".qkv.weight", {D, 3 * D});
            tc.check(q + ".wo.weight", {D, D});
            tc.check(q + ".attn_scale", {D}, elem::f32);
            tc.check(q + ".norm2.weight", {D}, elem::f32);
            tc.check(q + ".norm2.bias", {D}, elem::f32);
            tc.check(q + ".ffn1.weight", {D, F});
            tc.check(q + ".ffn2.weight", {F, D});
            tc.check(q + ".ffn_scale", {D}, elem::f32);
        }
        // configuration_ok forces out_dim to 0 in stage 4 and to a positive product in the stages
        // before it, so only the last stage goes without this tensor.
        if (st.out_dim > 0) {
            tc.check(p + ".out.weight", {D, st.out_dim});
        }
    }
}

// ---- load kinds ----

enum class load_kind { host, depthwise, matrix, plain };

bool ends_with(const std::string & s, const char * suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

bool starts_with(const std::string & s, const char * prefix) {
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// Returns 0 to 8 for names of the form res.N.bias and -1 otherwise. The exact length of 10 keeps
// out res.bias, which has no index and is loaded as a plain tensor.
int res_bias_index(const std::string & name) {
    if (name.size() == 10 && starts_with(name, "res.") && ends_with(name, ".bias") && name[4] >= '0' &&
        name[4] <= '8') {
        return name[4] - '0';
    }
    return -1;
}

// Sorts by name, and the order of the tests matters: head.mixer.weight would also satisfy the
// matrix rule, so the host names have to be tested first.
load_kind kind_of(const std::string & name, const ggml_tensor * t) {
    if (name == "resample.kernel" || name == "head.mixer.weight" || name == "head.window.0" ||
        name == "head.window.1" || res_bias_index(name) != -1) {
        return load_kind::host;
    }
    if (ends_with(name, ".dw.weight")) {
        return load_kind::depthwise;
    }
    // Only two-dimensional projection weights qualify, as these may change type on load. Norm
    // weights, biases, scales and tables fall through to plain and keep the type they have in the
    // file.
    if ((starts_with(name, "stage.") || starts_with(name, "sem_head.") || starts_with(name, "head.")) &&
        ends_with(name, ".weight") && ggml_n_dims(t) == 2 && name.find(".dw.") == std::string::npos &&
        name.find("norm") == std::string::npos) {
        return load_kind::matrix;
    }
    return load_kind::plain;
}

// Pairs a tensor of the file with its destination. file points into the metadata context, so that
// context must outlive the list.
struct load_entry {
    const ggml_tensor * file;
    ggml_tensor * tensor;  // nullptr for host tensors
    load_kind kind;
};

// Asks the backend whether it can run flash attention with F16 keys, values and mask. The context
// is created without data allocation and nothing is computed; the node exists only to be
// inspected.
bool probe_flash_attn(ggml_backend_t backend) {
    ggml_init_params params = {8 * ggml_tensor_overhead() + ggml_graph_overhead(), nullptr, true};
    ggml_context * ctx = ggml_init(params);
    ggml_tensor * q = ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 64, 4, 12);
    ggml_tensor * k = ggml_new_tensor_3d(ctx, GGML_TYPE_F16, 64, 32, 12);
    ggml_tensor * v = ggml_new_tensor_3d(ctx, GGML_TYPE_F16, 64, 32, 12);
    ggml_tensor * mask = ggml_new_tensor_2d(ctx, GGML_TYPE_F16, 32, 4);
    // The shapes stand for 4 queries over 32 ring rows with 12 heads of width 64; the scale 0.125
    // is 1 / sqrt(64).
    ggml_tensor * node = ggml_flash_attn_ext(ctx, q, k, v, mask, 0.125f, 0.0f, 0.0f);
    ggml_flash_attn_ext_set_prec(node, GGML_PREC_F32);
    const bool supported = ggml_backend_supports_op(backend, node);
    ggml_free(ctx);
    return supported;
}

// Gives m its own backend and, on the CPU, its thread count and scheduler. Loading and cloning
// share it, and it sets sched and accel_backend only when an accelerator device exists, so both
// must be null beforehand.
bool qeb_init_backend(qeb_model & m, ggml_backend_dev_t device) {
    kavel3_tf32_override_once();
    if (!device) {
        return false;
    }
    m.backend = ggml_backend_dev_init(device, nullptr);
    if (!m.backend) {
        return false;
    }
    m.buft = ggml_backend_dev_buffer_type(device);
    m.gpu = kavel3_device_is_gpu(device);
    if (m.gpu) {
        return true;
    }
    const char * threads = std::getenv("QEB_THREADS");
    m.host_threads = qeb_cpu_threads(threads);
    // Without the variable the backend keeps ggml's own default, while host_threads still gets the
    // fallback of qeb_cpu_threads.
    if (threads) {
        ggml_backend_cpu_set_n_threads(m.backend, m.host_threads);
    }
    if (ggml_backend_dev_t accel = ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_ACCEL)) {
        m.accel_backend = ggml_backend_dev_init(accel, nullptr);
        if (m.accel_backend) {
            // The scheduler prefers backends earlier in the list and requires the CPU backend to
            // come last, so operations the accelerator cannot run fall back to the CPU.
            ggml_backend_t backends[2] = {m.accel_backend, m.backend};
            m.sched = ggml_backend_sched_new(backends, nullptr, 2, 16384, false, false);
        }
    }
    return true;
}

// Reads the tensor data of the load list into the backend buffer and the host lists.
bool read_tensors(qeb_model & m, const gguf_context * g, FILE * f, const std::vector<load_entry> & list) {
    std::vector<uint8_t> staging;
    std::vector<float> converted;
    for (const load_entry & e : list) {
        const char * name = ggml_get_name(e.file);
        const size_t nbytes = ggml_nbytes(e.file);
        // The buffer only grows, so after the largest tensor no further allocation is needed. It
        // may be longer than the current tensor; nbytes and n give the valid part.
        staging.resize(std::max(staging.size(), nbytes));
        if (!gguf_read_tensor_data(g, f, name, staging.data(), nbytes)) {
            std::fprintf(stderr, "qeb: read fail %s\n", name);
            return false;
        }
        // Meaningful only for F32 tensors. The type checks made before reading guarantee that for
        // the host and depthwise kinds, and for res.bias.
        const float * floats = (const float *) staging.data();
        const int64_t n = ggml_nelements(e.file);
        const std::string sname = name;
        switch (e.kind) {
            case load_kind::host:
                if (sname == "resample.kernel") {
                    m.resample_kernel.assign(floats, floats + n);
                } else if (sname == "head.mixer.weight") {
                    m.head_mixer.assign(floats, floats + n);
                } else if (sname == "head.window.0" || sname == "head.window.1") {
                    m.head_window[sname.back() - '0'].assign(floats, floats + n);
                } else {
                    const size_t row = (size_t) res_bias_index(sname) * m.latent_dim;
                    // The first bias to arrive sizes the block for all rows; later calls leave the
                    // size unchanged and so keep the rows already copied. Rows are placed by
                    // index, so the order of tensors in the file does not matter.
                    m.res_bias_partial.resize((size_t) (m.n_codebooks - 1) * m.latent_dim, 0.0f);
                    std::copy(floats, floats + std::min<int64_t>(n, m.latent_dim), m.res_bias_partial.begin() + row);
                }
                // Skips the registration after the switch: host tensors have no backend copy, and
                // qeb_model::get does not find them.
                continue;
            case load_kind::depthwise: {
                const int64_t K = e.file->ne[0], C = e.file->ne[1];
                converted.resize(n);
                for (int64_t c = 0; c < C; ++c) {
                    for (int64_t k = 0; k < K; ++k) {
                        // Transposes from [K, C] to [C, K]. With K = 3 and C = 4, tap 2 of channel
                        // 1 moves from index 2 + 3 * 1 = 5 to index 1 + 4 * 2 = 9.
                        converted[c + C * k] = floats[k + K * c];
                    }
                }
                ggml_backend_tensor_set(e.tensor, converted.data(), 0, n * sizeof(float));
                break;
            }
            case load_kind::matrix:
                // Quantized matrices always take this branch, since their destination was created
                // with the file's type. The two others convert F16 to F32 for the CPU and F32 to
                // F16 for a GPU.
                if (e.file->type == e.tensor->type) {
                    ggml_backend_tensor_set(e.tensor, staging.data(), 0, nbytes);
                } else if (e.file->type == GGML_TYPE_F16) {
                    converted.resize(n);
                    ggml_fp16_to_fp32_row((const ggml_fp16_t *) staging.data(), converted.data(), n);
                    ggml_backend_tensor_set(e.tensor, converted.data(), 0, n * sizeof(float));
                } else {
                    std::vector<ggml_fp16_t> half(n);
                    ggml_fp32_to_fp16_row(floats, half.data(), n);
                    ggml_backend_tensor_set(e.tensor, half.data(), 0, n * sizeof(ggml_fp16_t));
                }
                break;
            case load_kind::plain:
                ggml_backend_tensor_set(e.tensor, staging.data(), 0, nbytes);
                // res.bias is kept twice, in the backend buffer and as a host copy in the model.
                if (sname == "res.bias") {
                    m.res_bias.assign(floats, floats + n);
                }
                break;
        }
        m.tensors[sname] = e.tensor;
    }
    return true;
}

// Everything after the metadata checks; the caller frees the GGUF and metadata contexts.
bool load_weights(qeb_model & m, const char * path, bool gpu, const gguf_context * g, ggml_context * meta) {
    if (!qeb_init_backend(m, kavel3_choose_device(gpu))) {
        print_not_decoder(path, "cannot init backend");
        qeb_free(m);
        return false;
    }
    const int64_t n_tensors = gguf_get_n_tensors(g);
    // Room for descriptions only, at most one per file tensor; the data memory comes from the
    // backend allocation below.
    ggml_init_params params = {(size_t) (n_tensors + 1) * ggml_tensor_overhead(), nullptr, true};
    ggml_context * wctx = ggml_init(params);
    std::vector<load_entry> list;
    for (ggml_tensor * t = ggml_get_first_tensor(meta); t; t = ggml_get_next_tensor(meta, t)) {
        const std::string name = ggml_get_name(t);
        const load_kind kind = kind_of(name, t);
        ggml_tensor * dst = nullptr;
        bool type_ok = true;
        switch (kind) {
            case load_kind::host:
                type_ok = t->type == GGML_TYPE_F32;
                break;
            case load_kind::depthwise:
                type_ok = t->type == GGML_TYPE_F32 && ggml_n_dims(t) <= 2;
                // The dimensions are swapped here to match the transposition in read_tensors; the
                // two must change together.
                dst = ggml_new_tensor_2d(wctx, GGML_TYPE_F32, t->ne[1], t->ne[0]);
                break;
            case load_kind::matrix: {
                const bool quantized = ggml_is_quantized(t->type);
                type_ok = t->type == GGML_TYPE_F32 || t->type == GGML_TYPE_F16 || quantized;
                // Quantized data is kept as it is. Other matrices become F16 on a GPU and F32 on
                // the CPU, whichever of the two the file uses.
                const ggml_type type = quantized ? t->type : (m.gpu ? GGML_TYPE_F16 : GGML_TYPE_F32);
                dst = ggml_new_tensor_2d(wctx, type, t->ne[0], t->ne[1]);
                break;
            }
            case load_kind::plain:
                dst = ggml_dup_tensor(wctx, t);
                break;
        }
        if (!type_ok) {
            // wctx does not belong to m yet, so qeb_free would not release it.
            ggml_free(wctx);
            qeb_free(m);
            print_not_decoder(path, "unexpected tensor type");
            return false;
        }
        if (dst) {
            ggml_set_name(dst, name.c_str());
        }
        list.push_back({t, dst, kind});
    }
    // From here m owns the context, and qeb_free releases it on each later failure.
    m.weights_ctx = wctx;
    m.weights_buf = ggml_backend_alloc_ctx_tensors(wctx, m.backend);
    if (!m.weights_buf) {
        std::fprintf(stderr, "qeb: cannot allocate the weights of %s\n", path);
        qeb_free(m);
        return false;
    }
    FILE * f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "qeb: cannot reopen %s: %s\n", path, std::strerror(errno));
        qeb_free(m);
        return false;
    }
    // A reused record could still hold these. An old kernel could satisfy the length check in
    // qeb_load, and old bias rows would make qeb_partial_frames return true for a file without
    // them.
    m.resample_kernel.clear();
    m.res_bias_partial.clear();
    const bool read = read_tensors(m, g, f, list);
    std::fclose(f);
    if (!read) {
        qeb_free(m);
        return false;
    }
    return true;
}

}  // namespace

// Unset gives 4, "8" gives 8, and text that is no number, zero or a negative value gives 1.
int qeb_cpu_threads(const char * value) {
    if (!value) {
        return 4;
    }
    return std::max(1, std::atoi(value));
}

// Finds backend tensors only. The caller has to handle nullptr, as a missing name is printed but
// not treated as fatal here.
ggml_tensor * qeb_model::get(const std::string & name) const {
    auto it = tensors.find(name);
    if (it == tensors.end()) {
        std::fprintf(stderr, "qeb: missing tensor '%s'\n", name.c_str());
        return nullptr;
    }
    return it->second;
}

bool qeb_load(qeb_model & m, const char * path, bool gpu) {
    ggml_context * meta = nullptr;
    // The true asks for no data allocation: meta receives the tensor descriptions, and the
    // contents are read later by read_tensors.
    gguf_init_params params = {true, &meta};
    gguf_context * g = gguf_init_from_file(path, params);
    if (!g) {
        std::fprintf(stderr, "qeb: cannot open gguf '%s'\n", path);
        return false;
    }
    // Releases the two parsing contexts on the failure paths up to load_weights. An empty reason
    // means the message was already printed.
    auto fail = [&](const std::string & reason) {
        if (!reason.empty()) {
            print_not_decoder(path, reason);
        }
        gguf_free(g);
        ggml_free(meta);
        return false;
    };

    const int64_t arch = gguf_find_key(g, "general.architecture");
    if (arch < 0 || gguf_get_kv_type(g, arch) != GGUF_TYPE_STRING ||
        std::strcmp(gguf_get_val_str(g, arch), "ririvadi_istft") != 0) {
        return fail("architecture");
    }
    // Tested before any shape or data is used, so a truncated file is refused early with the name
    // of the tensor concerned.
    const int64_t past_end = gguf_tensor_past_end(g, path);
    if (past_end >= 0) {
        return fail("tensor '" + std::string(gguf_get_tensor_name(g, past_end)) + "' runs past the end of the file");
    }
    head_keys head;
    if (!read_keys(g, m, head)) {
        return fail("missing metadata");
    }
    if (!configuration_ok(m, head)) {
        return fail("inconsistent dimensions");
    }
    tensor_checker tc{meta, {}};
    check_head_tensors(tc, m, head.hidden);
    if (tc.failed.empty()) {
        check_graph_tensors(tc, m);
    }
    if (!tc.failed.empty()) {
        return fail("tensor '" + tc.failed + "' missing or wrongly shaped");
    }
    if (!load_weights(m, path, gpu, g, meta)) {
        return fail("");
    }
    // The load list pointed into meta, so the contexts can go only now. Failures after this point
    // need qeb_free instead of fail.
    gguf_free(g);
    ggml_free(meta);

    // With the default sizes this is (736 + 2 * 17) * 735 = 565950 coefficients. An absent kernel
    // leaves the vector empty and fails the comparison too.
    const size_t kernel_len = (size_t) (m.resample_orig + 2 * m.resample_width) * m.resample_new;
    if (m.resample_kernel.size() != kernel_len) {
        print_not_decoder(path, "resample.kernel");
        qeb_free(m);
        return false;
    }
    for (int k = 0; k < 2; ++k) {
        // Held by shared pointer, so clones use the same plans and the last owner frees them.
        m.fft_plans[k] = std::make_shared<real_fft>(m.head_n_fft[k]);
    }
    int transformer_layers = 0;
    for (const qeb_stage_hp & st : m.stages) {
        transformer_layers += st.n_layer;
    }
    m.flash_attn = probe_flash_attn(m.backend);
    if (!m.flash_attn) {
        std::fprintf(stderr, "qeb: flash attention unsupported on this backend, using matmul attention\n");
    }
    std::fprintf(stderr, "qeb: loaded %zu ririvadi_istft tensors on %s (%d transformer layers, head %s)\n", m.tensors.size(),
                 m.gpu ? "GPU" : "CPU", transformer_layers, m.head_variant.c_str());
    return true;
}

// Copies the whole record, then replaces what must not be shared. Host vectors are duplicated,
// while the tensor map still points at src's weights, which is why the new backend is opened on
// the same device.
bool qeb_clone(qeb_model & dst, const qeb_model & src) {
    dst = src;
    // These raw pointers belong to src. They must be cleared, and owns_weights set to false,
    // before anything can fail, or qeb_free(dst) would release src's resources.
    dst.backend = nullptr;
    dst.galloc = nullptr;
    dst.accel_backend = nullptr;
    dst.sched = nullptr;
    dst.graphs.clear();
    dst.owns_weights = false;
    if (!src.backend || !qeb_init_backend(dst, ggml_backend_get_device(src.backend))) {
        qeb_free(dst);
        return false;
    }
    return true;
}

// Releases dependants before what they depend on: graphs, allocator and scheduler first, then the
// weights, and the backends last.
void qeb_free(qeb_model & m) {
    m.graphs.clear();
    if (m.galloc) {
        ggml_gallocr_free(m.galloc);
    }
    if (m.sched) {
        ggml_backend_sched_free(m.sched);
    }
    // A clone skips this block, since the buffer and context belong to the model it was copied
    // from.
    if (m.owns_weights) {
        if (m.weights_buf) {
            ggml_backend_buffer_free(m.weights_buf);
        }
        if (m.weights_ctx) {
            ggml_free(m.weights_ctx);
        }
    }
    if (m.accel_backend) {
        ggml_backend_free(m.accel_backend);
    }
    if (m.backend) {
        ggml_backend_free(m.backend);
    }
    // Null pointers make a second call do nothing, and resetting owns_weights lets a former clone
    // be used for a fresh load. Hyperparameters and host vectors keep their values.
    m.galloc = nullptr;
    m.weights_buf = nullptr;
    m.accel_backend = nullptr;
    m.sched = nullptr;
    m.weights_ctx = nullptr;
    m.backend = nullptr;
    m.tensors.clear();
    m.owns_weights = true;
}

int qeb_samples_per_frame(const qeb_model & m) {
    return m.hop;
}

bool qeb_partial_frames(const qeb_model & m) {
    return !m.res_bias_partial.empty();
}

// Headroom lowers the level: 0 dB gives a gain of 1, 6 dB about 0.501 and 20 dB 0.1.
float qeb_output_gain(const qeb_model & m, double db) {
    if (db < 0.0) {
        db = m.headroom_db;
    }
    return powf(10.0f, (float) (-db / 20.0));
}
