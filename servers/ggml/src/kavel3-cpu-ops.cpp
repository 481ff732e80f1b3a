#include "kavel3-cpu-ops.h"

#include "kavel3-cpu-kernels.h"

#include <cpuid.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int64_t k_row_block = 8;  // weight rows a thread takes at a time

// F16C from CPUID leaf 1: clang's __builtin_cpu_supports does not know it.
bool cpu_has_f16c() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_F16C) != 0;
}

bool cpu_has_avx2() {
    __builtin_cpu_init();  // this may run before the CPU model's own initializer
    static const bool has = __builtin_cpu_supports("avx2") && cpu_has_f16c() && __builtin_cpu_supports("fma");
    return has;
}

bool cpu_has_avx512() {
    static const bool has = cpu_has_avx2() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return has;
}

bool cpu_has_avx512_vnni() {
    static const bool has = cpu_has_avx512() && __builtin_cpu_supports("avx512vnni");
    return has;
}

const kavel3_cpu_kernels * kernels_of(kavel3_cpu_isa isa) {
    switch (isa) {
        case KAVEL3_CPU_AVX512_VNNI: return &kavel3_cpu_kernels_avx512_vnni;
        case KAVEL3_CPU_AVX512: return &kavel3_cpu_kernels_avx512;
        case KAVEL3_CPU_AVX2: return &kavel3_cpu_kernels_avx2;
        default: return &kavel3_cpu_kernels_plain;
    }
}

kavel3_cpu_isa widest_isa() {
    for (const kavel3_cpu_isa isa : {KAVEL3_CPU_AVX512_VNNI, KAVEL3_CPU_AVX512, KAVEL3_CPU_AVX2}) {
        if (kavel3_cpu_runs(isa)) {
            return isa;
        }
    }
    return KAVEL3_CPU_PLAIN;
}

std::atomic<kavel3_cpu_isa> isa_in_use{widest_isa()};

const kavel3_cpu_kernels & kernels() { return *kernels_of(isa_in_use.load(std::memory_order_relaxed)); }

// Columns as Q8_0 blocks (kavel3_cpu_kernels::quantize_q8_0): column i's bytes
// xq[i] and scales xd[i].
struct q8_columns {
    std::vector<int8_t> bytes;
    std::vector<float> scales;
    std::vector<const int8_t *> xq;
    std::vector<const float *> xd;
};

void quantize_columns(const float * const * xs, int64_t m, int64_t K, q8_columns & q) {
    const kavel3_cpu_kernels & k = kernels();
    const int64_t blocks = K / 32;
    q.bytes.resize((size_t) (m * K));
    q.scales.resize((size_t) (m * blocks));
    q.xq.resize((size_t) m);
    q.xd.resize((size_t) m);
    for (int64_t c = 0; c < m; ++c) {
        q.xq[c] = q.bytes.data() + c * K;
        q.xd[c] = q.scales.data() + c * blocks;
        k.quantize_q8_0(xs[c], K, q.bytes.data() + c * K, q.scales.data() + c * blocks);
    }
}

// A kernel's scratch of at least n values in store, a thread's own: it only
// grows, so that products of changing sizes do not clear it again on each call.
template <typename T> T * kernel_scratch(std::vector<T> & store, int64_t n) {
    if (store.size() < (size_t) n) {
        store.resize((size_t) n);
    }
    return store.data();
}

// Rows [r0, r1) of the F16, float32 or Q8_0 weight w (its first two dimensions,
// from data on) times the m columns xs, into the same rows of the columns ys. A
// Q8_0 product takes the columns as Q8_0 blocks xq, xd where the caller holds
// them, and quantizes them itself where those are null.
void weight_product(const ggml_tensor * w, const void * data, int64_t r0, int64_t r1, const float * const * xs,
                    float * const * ys, int64_t m, const int8_t * const * xq = nullptr,
                    const float * const * xd = nullptr) {
    const kavel3_cpu_kernels & k = kernels();
    if (w->type == GGML_TYPE_Q8_0) {
        thread_local q8_columns own;
        if (!xq) {
            quantize_columns(xs, m, w->ne[0], own);
            xq = own.xq.data();
            xd = own.xd.data();
        }
        thread_local std::vector<uint8_t> scratch;
        k.product_q8_0((const uint8_t *) data, w->nb[1], w->ne[0], r0, r1, xq, xd, ys, m,
                       kernel_scratch(scratch, kavel3_q8_scratch(m, w->ne[0])));
        return;
    }
    const auto product = w->type == GGML_TYPE_F16 ? k.product_f16 : k.product_f32;
    product((const uint8_t *) data, w->nb[1], w->ne[0], r0, r1, xs, ys, m);
}

// A weight the products take: F16 or float32 values, or Q8_0 blocks, each row contiguous.
bool weight_fits(const ggml_tensor * w) {
    const bool type = w->type == GGML_TYPE_F16 || w->type == GGML_TYPE_F32 ||
                      (w->type == GGML_TYPE_Q8_0 && w->ne[0] % ggml_blck_size(GGML_TYPE_Q8_0) == 0);
    return type && w->nb[0] == ggml_type_size(w->type);
}

// This thread's share of n rows, in whole row blocks.
void thread_rows(int64_t n, int ith, int nth, int64_t & r0, int64_t & r1) {
    const int64_t blocks = (n + k_row_block - 1) / k_row_block;
    r0 = std::min(n, blocks * ith / nth * k_row_block);
    r1 = std::min(n, blocks * (ith + 1) / nth * k_row_block);
}

// Whether a product norms its columns first, and the norm's epsilon, kept in the
// last op-parameter slots of its node.
struct norm_params {
    int32_t normed;
    float eps;
};
constexpr size_t k_norm_slot = GGML_MAX_OP_PARAMS / sizeof(int32_t) - 2;
// The number of weights of a product of several, in the slot before.
constexpr size_t k_weights_slot = k_norm_slot - 1;

// x * scale * g (g may be null) of K values into out, with the scale of ggml's own
// RMS_NORM for the column's sum of squares, and rounded as it and MUL round them.
void scale_column(const float * x, const float * g, int64_t K, float eps, double squares, float * out) {
    const float mean = squares / K;
    const float scale = 1.0f / std::sqrt(mean + eps);
    for (int64_t k = 0; k < K; ++k) {
        out[k] = g ? x[k] * scale * g[k] : x[k] * scale;
    }
}

// rmsnorm(x) * g of N columns of K values xs into out (column j at out + j * K,
// which may be xs[j] itself), as scale_column rounds it. Each column's squares
// are added one after another in double precision, as ggml adds them; the N
// columns' sums run side by side, so that none waits on its previous addition.
template <int N>
void rms_norm_columns(const float * const * xs, const float * g, int64_t K, float eps, float * out) {
    double squares[N] = {};
    for (int64_t k = 0; k < K; ++k) {
        for (int j = 0; j < N; ++j) {
            squares[j] += (double) (xs[j][k] * xs[j][k]);
        }
    }
    for (int j = 0; j < N; ++j) {
        scale_column(xs[j], g, K, eps, squares[j], out + j * K);
    }
}

// The columns of x and of the product dst.
void column_pointers(const ggml_tensor * x, const ggml_tensor * dst, std::vector<const float *> & xs,
                     std::vector<float *> & ys) {
    const int64_t m = x->ne[1];
    xs.resize((size_t) m);
    ys.resize((size_t) m);
    for (int64_t c = 0; c < m; ++c) {
        xs[c] = (const float *) ((const char *) x->data + c * x->nb[1]);
        ys[c] = (float *) ((char *) dst->data + c * dst->nb[1]);
    }
}

// A normed product's threads each norm every column themselves (a few thousand
// values) rather than wait at a barrier for one node to do it. The weights (one,
// or several of one width) come first among the sources, then the columns and
// the gain; their rows follow one another in the result.
void matmul_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    int32_t n_weights;
    std::memcpy(&n_weights, &dst->op_params[k_weights_slot], sizeof n_weights);
    n_weights = std::max(n_weights, 1);
    const ggml_tensor * x = dst->src[n_weights];
    const ggml_tensor * g = dst->src[n_weights + 1];
    norm_params np;
    std::memcpy(&np, &dst->op_params[k_norm_slot], sizeof np);
    int64_t r0 = 0, r1 = 0;
    thread_rows(dst->ne[0], ith, nth, r0, r1);
    if (r0 >= r1) {
        return;
    }
    const int64_t m = x->ne[1], K = x->ne[0];
    std::vector<const float *> xs;
    std::vector<float *> ys;
    column_pointers(x, dst, xs, ys);
    thread_local std::vector<float> normed;
    if (np.normed) {
        normed.resize((size_t) m * K);
        const float * gain = g ? (const float *) g->data : nullptr;
        int64_t c = 0;
        for (; c + 4 <= m; c += 4) {
            rms_norm_columns<4>(xs.data() + c, gain, K, np.eps, normed.data() + c * K);
        }
        for (; c < m; ++c) {
            rms_norm_columns<1>(xs.data() + c, gain, K, np.eps, normed.data() + c * K);
        }
        for (c = 0; c < m; ++c) {
            xs[c] = normed.data() + c * K;
        }
    }
    if (n_weights == 1) {
        weight_product(dst->src[0], dst->src[0]->data, r0, r1, xs.data(), ys.data(), m);
        return;
    }
    thread_local q8_columns q8;
    bool quantized = false;
    std::vector<float *> rows_of(ys.size());
    for (int i = 0, first = 0; i < n_weights; first += (int)dst->src[i]->ne[1], ++i) {
        const ggml_tensor * w = dst->src[i];
        const int64_t a = std::max<int64_t>(r0, first), b = std::min<int64_t>(r1, first + w->ne[1]);
        if (a >= b) {
            continue;
        }
        if (w->type == GGML_TYPE_Q8_0 && !quantized) {
            quantize_columns(xs.data(), m, K, q8);
            quantized = true;
        }
        for (int64_t c = 0; c < m; ++c) {
            rows_of[c] = ys[c] + first;
        }
        const bool q = w->type == GGML_TYPE_Q8_0;
        weight_product(w, w->data, a - first, b - first, xs.data(), rows_of.data(), m, q ? q8.xq.data() : nullptr,
                       q ? q8.xd.data() : nullptr);
    }
}

// With enough columns each thread takes whole panels of them and every row, so
// that no two threads pack the same columns; otherwise a share of the rows.
void gemm_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * w = dst->src[0];
    const ggml_tensor * x = dst->src[1];
    const int64_t m = x->ne[1], panels = (m + kavel3_gemm_panel_columns - 1) / kavel3_gemm_panel_columns;
    int64_t r0 = 0, r1 = w->ne[1], c0 = 0, c1 = m;
    if (panels >= nth) {
        c0 = panels * ith / nth * kavel3_gemm_panel_columns;
        c1 = std::min(m, panels * (ith + 1) / nth * kavel3_gemm_panel_columns);
    } else {
        thread_rows(w->ne[1], ith, nth, r0, r1);
    }
    if (r0 >= r1 || c0 >= c1) {
        return;
    }
    std::vector<const float *> xs;
    std::vector<float *> ys;
    column_pointers(x, dst, xs, ys);
    thread_local std::vector<float> scratch;
    kernels().gemm_f32((const uint8_t *) w->data, w->nb[1], w->ne[0], r0, r1, xs.data() + c0, ys.data() + c0, c1 - c0,
                       kernel_scratch(scratch, kavel3_gemm_scratch(c1 - c0, w->ne[0])));
}

int32_t chosen_expert(const ggml_tensor * ids, int64_t j, int64_t t) {
    return *(const int32_t *) ((const char *) ids->data + j * ids->nb[0] + t * ids->nb[1]);
}

// The columns the experts take: expert e takes inputs [first[e], first[e + 1])
// of xs, in row order; place[j + n_used t] is where row t's j-th choice went.
// For Q8_0 experts xq and xd hold the same inputs as Q8_0 blocks, each input
// quantized once.
struct expert_columns {
    std::vector<int64_t> first;
    std::vector<const float *> xs;
    std::vector<int64_t> place;
    q8_columns inputs;
    std::vector<const int8_t *> xq;
    std::vector<const float *> xd;
};

void group_columns(const ggml_tensor * b, const ggml_tensor * ids, int64_t n_expert, bool q8, expert_columns & cols) {
    const int64_t n_used = ids->ne[0], T = ids->ne[1];
    cols.first.assign(n_expert + 1, 0);
    for (int64_t t = 0; t < T; ++t) {
        for (int64_t j = 0; j < n_used; ++j) {
            const int32_t e = chosen_expert(ids, j, t);
            GGML_ASSERT(e >= 0 && e < n_expert);
            cols.first[e + 1] += 1;
        }
    }
    for (int64_t e = 0; e < n_expert; ++e) {
        cols.first[e + 1] += cols.first[e];
    }
    std::vector<int64_t> next(cols.first.begin(), cols.first.end() - 1);
    const int64_t per_row = b->ne[1];
    std::vector<const float *> inputs(per_row * T);
    for (int64_t t = 0; t < T; ++t) {
        for (int64_t i = 0; i < per_row; ++i) {
            inputs[i + per_row * t] = (const float *) ((const char *) b->data + i * b->nb[1] + t * b->nb[2]);
        }
    }
    if (q8) {
        quantize_columns(inputs.data(), per_row * T, b->ne[0], cols.inputs);
        cols.xq.resize(n_used * T);
        cols.xd.resize(n_used * T);
    }
    cols.xs.resize(n_used * T);
    cols.place.resize(n_used * T);
    for (int64_t t = 0; t < T; ++t) {
        for (int64_t j = 0; j < n_used; ++j) {
            const int64_t at = next[chosen_expert(ids, j, t)]++;
            const int64_t input = j % per_row + per_row * t;
            cols.xs[at] = inputs[input];
            if (q8) {
                cols.xq[at] = cols.inputs.xq[input];
                cols.xd[at] = cols.inputs.xd[input];
            }
            cols.place[j + n_used * t] = at;
        }
    }
}

// This thread's rows [r0, r1) of every chosen expert of the stack as, into the
// output columns ys (ordered as cols.xs).
void expert_products(const ggml_tensor * as, const expert_columns & cols, int64_t r0, int64_t r1,
                     float * const * ys) {
    for (int64_t e = 0; e + 1 < (int64_t) cols.first.size(); ++e) {
        const int64_t m = cols.first[e + 1] - cols.first[e];
        if (m > 0) {
            const int64_t at = cols.first[e];
            weight_product(as, (const char *) as->data + e * as->nb[2], r0, r1, cols.xs.data() + at, ys + at, m,
                           cols.xq.empty() ? nullptr : cols.xq.data() + at, cols.xd.empty() ? nullptr : cols.xd.data() + at);
        }
    }
}

// This thread's rows [r0, r1) of an expert product and the product's columns
// grouped by expert; false when the thread has no rows.
bool expert_share(const ggml_tensor * dst, int ith, int nth, int64_t & r0, int64_t & r1, expert_columns & cols) {
    const ggml_tensor * as = dst->src[0];
    thread_rows(as->ne[1], ith, nth, r0, r1);
    if (r0 >= r1) {
        return false;
    }
    group_columns(dst->src[1], dst->src[2], as->ne[2], as->type == GGML_TYPE_Q8_0, cols);
    return true;
}

// n columns of N values in a thread's own scratch.
std::vector<float *> scratch_columns(std::vector<float> & store, int64_t n, int64_t N) {
    store.resize((size_t) n * N);
    std::vector<float *> columns(n);
    for (int64_t at = 0; at < n; ++at) {
        columns[at] = store.data() + at * N;
    }
    return columns;
}

// Every thread takes its share of the rows of every chosen expert, so that the
// threads read equal parts of the weights whatever the routing. With a second
// stack (the up experts beside the gate experts) the result is their SwiGLU.
void matmul_id_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * as = dst->src[0];
    const ggml_tensor * ids = dst->src[2];
    const ggml_tensor * up = dst->src[3];
    const int64_t n_used = ids->ne[0], T = ids->ne[1], N = as->ne[1], n = n_used * T;
    int64_t r0 = 0, r1 = 0;
    expert_columns cols;
    if (!expert_share(dst, ith, nth, r0, r1, cols)) {
        return;
    }
    std::vector<float *> ys(n);
    for (int64_t t = 0; t < T; ++t) {
        for (int64_t j = 0; j < n_used; ++j) {
            ys[cols.place[j + n_used * t]] = (float *) ((char *) dst->data + j * dst->nb[1] + t * dst->nb[2]);
        }
    }
    expert_products(as, cols, r0, r1, ys.data());
    if (!up) {
        return;
    }
    thread_local std::vector<float> up_values;
    const std::vector<float *> ups = scratch_columns(up_values, n, N);
    expert_products(up, cols, r0, r1, ups.data());
    for (int64_t at = 0; at < n; ++at) {
        kernels().silu_times(ys[at] + r0, ups[at] + r0, ys[at] + r0, r1 - r0);
    }
}

// Rows [r0, r1) of dst [N, T]: for each row t the outputs output(j, t) of its
// chosen experts weighted by a soft-max over their router logits and added up,
// in choice order.
template <typename Output>
void mix_outputs(ggml_tensor * dst, const ggml_tensor * ids, const ggml_tensor * logits, int64_t r0, int64_t r1,
                 const Output & output) {
    const int64_t n_used = ids->ne[0], T = ids->ne[1];
    std::vector<float> weights(n_used);
    for (int64_t t = 0; t < T; ++t) {
        const float * lt = (const float *) ((const char *) logits->data + t * logits->nb[1]);
        float top = -INFINITY;
        for (int64_t j = 0; j < n_used; ++j) {
            weights[j] = lt[chosen_expert(ids, j, t)];
            top = std::max(top, weights[j]);
        }
        double total = 0.0;
        for (int64_t j = 0; j < n_used; ++j) {
            weights[j] = std::exp(weights[j] - top);
            total += weights[j];
        }
        float * out = (float *) ((char *) dst->data + t * dst->nb[1]);
        std::fill(out + r0, out + r1, 0.0f);
        for (int64_t j = 0; j < n_used; ++j) {
            const float w = weights[j] * (float) (1.0 / total);
            kernels().add_scaled(out + r0, w, output(j, t) + r0, r1 - r0);
        }
    }
}

void matmul_id_mix_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * as = dst->src[0];
    const ggml_tensor * ids = dst->src[2];
    const int64_t n_used = ids->ne[0], T = ids->ne[1], N = as->ne[1], n = n_used * T;
    int64_t r0 = 0, r1 = 0;
    expert_columns cols;
    if (!expert_share(dst, ith, nth, r0, r1, cols)) {
        return;
    }
    thread_local std::vector<float> outputs;
    const std::vector<float *> ys = scratch_columns(outputs, n, N);
    expert_products(as, cols, r0, r1, ys.data());
    mix_outputs(dst, ids, dst->src[3], r0, r1,
                [&](int64_t j, int64_t t) { return ys[cols.place[j + n_used * t]]; });
}

// The same mixture of outputs computed before: y [N, k, T].
void expert_mix_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * y = dst->src[0];
    int64_t r0 = 0, r1 = 0;
    thread_rows(y->ne[0], ith, nth, r0, r1);
    if (r0 < r1) {
        mix_outputs(dst, dst->src[1], dst->src[2], r0, r1, [&](int64_t j, int64_t t) {
            return (const float *) ((const char *) y->data + j * y->nb[1] + t * y->nb[2]);
        });
    }
}

void swiglu_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * gate = dst->src[0];
    const ggml_tensor * up = dst->src[1];
    const int64_t N = gate->ne[0], columns = gate->ne[1] * gate->ne[2];
    for (int64_t c = columns * ith / nth; c < columns * (ith + 1) / nth; ++c) {
        const int64_t j = c % gate->ne[1], t = c / gate->ne[1];
        const float * g = (const float *) ((const char *) gate->data + j * gate->nb[1] + t * gate->nb[2]);
        const float * u = (const float *) ((const char *) up->data + j * up->nb[1] + t * up->nb[2]);
        kernels().silu_times(g, u, (float *) dst->data + c * N, N);
    }
}

constexpr size_t k_softcap_slot = GGML_MAX_OP_PARAMS / sizeof(int32_t) - 1;

// Each thread takes whole cache lines of the values.
void softcap_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const float * y = (const float *) dst->src[0]->data;
    float * out = (float *) dst->data;
    float softcap;
    std::memcpy(&softcap, &dst->op_params[k_softcap_slot], sizeof softcap);
    const int64_t n = ggml_nelements(dst), lines = (n + 15) / 16;
    const int64_t i0 = std::min(n, lines * ith / nth * 16), i1 = std::min(n, lines * (ith + 1) / nth * 16);
    kernels().softcap(y + i0, out + i0, i1 - i0, softcap);
}

// The top k experts of each row by logit - bias (+ mask), lower index first
// among equals; the rows are split over the threads.
void route_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * logits = dst->src[0];
    const float * bias = (const float *) dst->src[1]->data;
    const float * mask = dst->src[2] ? (const float *) dst->src[2]->data : nullptr;
    const int64_t E = logits->ne[0], T = logits->ne[1], k = dst->ne[0];
    std::vector<float> score(E);
    std::vector<bool> taken(E);
    for (int64_t t = ith; t < T; t += nth) {
        const float * lt = (const float *) ((const char *) logits->data + t * logits->nb[1]);
        const float * bt = bias + (dst->src[1]->ne[1] > 1 ? t * E : 0);
        for (int64_t e = 0; e < E; ++e) {
            score[e] = lt[e] - bt[e] + (mask ? mask[e] : 0.0f);
        }
        std::fill(taken.begin(), taken.end(), false);
        int32_t * out = (int32_t *) ((char *) dst->data + t * dst->nb[1]);
        for (int64_t j = 0; j < k; ++j) {
            int64_t best = -1;
            for (int64_t e = 0; e < E; ++e) {
                if (!taken[e] && (best < 0 || score[e] > score[best])) {
                    best = e;
                }
            }
            taken[best] = true;
            out[j] = (int32_t) best;
        }
    }
}

// Point, value count and norm epsilon of one residual mixture, kept in the last
// op-parameter slots of its node (a custom operation's own parameters take the first).
struct mix_params {
    int32_t point;
    int32_t count;
    float eps;
};
constexpr size_t k_mix_slot = GGML_MAX_OP_PARAMS / sizeof(int32_t) - 3;

// A thread's share of a residual mixture: its rows (slots), and of each row its
// points and channels. With as many rows as threads each thread takes whole rows;
// with fewer, every thread takes a share of every row's points and channels.
struct mix_share {
    int64_t t0, t1, i0, i1, e0, e1;
};

mix_share mix_share_of(int64_t T, int64_t P, int64_t E, int ith, int nth) {
    if (T >= nth) {
        return {T * ith / nth, T * (ith + 1) / nth, 0, P, 0, E};
    }
    return {0, T, P * ith / nth, P * (ith + 1) / nth, E * ith / nth, E * (ith + 1) / nth};
}

// Each thread normalizes the values of its rows itself, writes the logits of its
// share of the points and stores its share of the channels; the logit of the
// mixing point it computes itself, so no thread reads what another writes. The
// rows' logits are one product of their columns. Whatever the share, each output
// is the same sum in the same order.
void attnres_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * v = dst->src[0];
    const ggml_tensor * q = dst->src[1];
    ggml_tensor * K = dst->src[2];
    ggml_tensor * V = dst->src[3];
    mix_params mp;
    std::memcpy(&mp, &dst->op_params[k_mix_slot], sizeof mp);
    const int64_t E = v->ne[0], T = v->ne[1], P = q->ne[1];
    const int64_t last = mp.count - 1;
    const mix_share sh = mix_share_of(T, P, E, ith, nth);
    const int64_t rows = sh.t1 - sh.t0, e0 = sh.e0, n = sh.e1 - sh.e0;
    const auto value_row = [&](int64_t t) { return (const float *) ((const char *) v->data + t * v->nb[1]); };
    const kavel3_cpu_kernels & kern = kernels();
    thread_local std::vector<float> normed, products, logits;
    thread_local std::vector<const float *> xs;
    thread_local std::vector<float *> ys;
    normed.resize(rows * E);
    products.resize(rows * P);
    logits.resize(mp.count);
    xs.resize(rows);
    ys.resize(rows);
    for (int64_t r = 0; r < rows; ++r) {
        const float * vt = value_row(sh.t0 + r);
        const float scale = 1.0f / std::sqrt(kern.sum_squares(vt, E) / (float) E + mp.eps);
        float * out = normed.data() + r * E;
        for (int64_t k = 0; k < E; ++k) {
            out[k] = vt[k] * scale;
        }
        xs[r] = out;
        ys[r] = products.data() + r * P;
    }
    weight_product(q, q->data, sh.i0, sh.i1, xs.data(), ys.data(), rows);
    for (int64_t t = sh.t0; t < sh.t1; ++t) {
        const int64_t r = t - sh.t0;
        const float * vt = value_row(t);
        char * k_row = (char *) K->data + last * K->nb[0] + t * K->nb[2];
        for (int64_t i = sh.i0; i < sh.i1; ++i) {
            *(float *) (k_row + i * K->nb[1]) = ys[r][i];
        }
        float own = 0.0f;
        if (mp.point >= sh.i0 && mp.point < sh.i1) {
            own = ys[r][mp.point];
        } else {
            float * own_out[1] = {&own};
            weight_product(q, (const char *) q->data + mp.point * q->nb[1], 0, 1, xs.data() + r, own_out, 1);
        }

        // soft-max over the values so far of their logits at the point
        const char * k_col = (const char *) K->data + mp.point * K->nb[1] + t * K->nb[2];
        for (int64_t j = 0; j < last; ++j) {
            logits[j] = *(const float *) (k_col + j * K->nb[0]);
        }
        logits[last] = own;
        const float top = *std::max_element(logits.begin(), logits.begin() + mp.count);
        double total = 0.0;
        for (int64_t j = 0; j < mp.count; ++j) {
            logits[j] = std::exp(logits[j] - top);
            total += logits[j];
        }
        const float inv = (float) (1.0 / total);

        float * out = (float *) ((char *) dst->data + t * dst->nb[1]);
        char * v_bank = (char *) V->data + t * V->nb[2];
        std::fill(out + e0, out + e0 + n, 0.0f);
        for (int64_t j = 0; j < last; ++j) {
            const float w = logits[j] * inv;
            const float * vj = (const float *) (v_bank + j * V->nb[1]);
            // Each value lies on a page of its own, where the hardware prefetcher
            // stops: the share of the value two ahead is fetched by hand.
            const char * ahead = v_bank + (j + 2) * V->nb[1] + e0 * sizeof(float);
            for (int64_t k = 0; j + 2 < last && k < n * (int64_t) sizeof(float); k += 64) {
                __builtin_prefetch(ahead + k);
            }
            kern.add_scaled(out + e0, w, vj + e0, n);
        }
        const float w = logits[last] * inv;
        float * stored = (float *) (v_bank + last * V->nb[1]);
        std::copy(vt + e0, vt + e0 + n, stored + e0);
        kern.add_scaled(out + e0, w, vt + e0, n);
    }
}

// A head's decay -softplus(a + dt_bias) e^a_log and write strength sigmoid(b).
void gate_values(float a, float b, float dt_bias, float a_log, float & decay, float & beta) {
    const float x = a + dt_bias;
    const float softplus = x > 20.0f ? x : std::log(1.0f + std::exp(x));
    decay = -(softplus * std::exp(a_log));
    beta = 1.0f / (1.0f + std::exp(-b));
}

// The few gate values of a step in one thread: a node per operation would cost
// a thread barrier each.
void gdn_gates_cpu(ggml_tensor * dst, int ith, int /*nth*/, void * /*userdata*/) {
    if (ith != 0) {
        return;
    }
    const ggml_tensor * a = dst->src[0];
    const ggml_tensor * b = dst->src[1];
    const float * dt_bias = (const float *) dst->src[2]->data;
    const float * a_log = (const float *) dst->src[3]->data;
    const ggml_tensor * active = dst->src[4];
    const int64_t H = a->ne[0], c = a->ne[1];
    for (int64_t t = 0; t < c; ++t) {
        const float * at = (const float *) ((const char *) a->data + t * a->nb[1]);
        const float * bt = (const float *) ((const char *) b->data + t * b->nb[1]);
        float * decay = (float *) dst->data + t * H;
        float * beta = (float *) dst->data + (c + t) * H;
        const float on = active ? ((const float *) active->data)[t] : 1.0f;
        for (int64_t h = 0; h < H; ++h) {
            gate_values(at[h], bt[h], dt_bias[h], a_log[h], decay[h], beta[h]);
            if (active) {
                decay[h] *= on;
                beta[h] *= on;
            }
        }
    }
}

// Head size and query-plus-key head count of a convolution step, kept in the last
// op-parameter slots of its node.
struct conv_step_params {
    int32_t head_dim;
    int32_t qk_heads;
};
constexpr size_t k_conv_step_slot = GGML_MAX_OP_PARAMS / sizeof(int32_t) - 2;

// Channels [ch0, ch0 + n) of position b through the convolution: each window is
// the channel's K - 1 values before (prev) and this one (xb[ch]). Writes silu of
// each sum to y and the channel's new last K - 1 inputs at tails + ch (K - 1),
// which may be the old ones themselves: shifting them down in place reads each
// value first.
void convolve_channels(const float * xb, const ggml_tensor * prev, const ggml_tensor * w, int64_t b, int64_t ch0,
                       int64_t n, float * tails, float * y) {
    const int64_t K = w->ne[0];
    for (int64_t i = 0; i < n; ++i) {
        const int64_t ch = ch0 + i;
        const float * before = (const float *)((const char *)prev->data + ch * prev->nb[1] + b * prev->nb[2]);
        const float * wc = (const float *)((const char *)w->data + ch * w->nb[1]);
        float sum = 0.0f;
        for (int64_t j = 0; j + 1 < K; ++j) {
            sum += before[j] * wc[j];
        }
        sum += xb[ch] * wc[K - 1];
        float * new_tail = tails + ch * (K - 1);
        for (int64_t j = 0; j + 2 < K; ++j) {
            new_tail[j] = before[j + 1];
        }
        new_tail[K - 2] = xb[ch];
        y[i] = sum;
    }
    kernels().silu_times(y, nullptr, y, n);
}

// A query or key head: L2-normed and scaled by 1 / sqrt(D), in place.
void norm_query_key(float * y, int64_t D) {
    const float inv_sqrt_d = 1.0f / std::sqrt((float)D);
    rms_norm_columns<1>(&y, nullptr, D, 1e-6f / (float)D, y);
    for (int64_t i = 0; i < D; ++i) {
        y[i] *= inv_sqrt_d;
    }
}

// Each thread takes whole heads of positions: a head's channels are convolved,
// stored as the new tail and (query and key heads) normed together.
void gdn_conv_step_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * x = dst->src[0];
    const ggml_tensor * prev = dst->src[1];
    const ggml_tensor * w = dst->src[2];
    const ggml_tensor * block = dst->src[3];
    const ggml_tensor * rows = dst->src[4];
    conv_step_params cp;
    std::memcpy(&cp, &dst->op_params[k_conv_step_slot], sizeof cp);
    const int64_t D = cp.head_dim, channels = x->ne[0], N = x->ne[1];
    const int64_t heads = channels / D, units = heads * N;
    for (int64_t u = units * ith / nth; u < units * (ith + 1) / nth; ++u) {
        const int64_t b = u / heads, head = u % heads;
        const float * xb = (const float *) ((const char *) x->data + b * x->nb[1]);
        const int32_t row = ((const int32_t *) rows->data)[b];
        float * tails = (float *)((char *)block->data + row * block->nb[1]);
        float * out = (float *) ((char *) dst->data + b * dst->nb[1]) + head * D;
        convolve_channels(xb, prev, w, b, head * D, D, tails, out);
        if (head < cp.qk_heads) {
            norm_query_key(out, D);
        }
    }
}

constexpr size_t k_gdn_decode_slot = GGML_MAX_OP_PARAMS / sizeof(int32_t) - 1;

// Each thread takes whole heads of positions: a head's query, key and value
// channels through the convolution (their new tails stored in place), its gates,
// one pass over its state rows and the gated norm of its outputs. An idle
// position leaves its tails and state as they are and gives zeros.
void gdn_decode_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * proj = dst->src[0];
    const ggml_tensor * prev = dst->src[1];
    const ggml_tensor * w = dst->src[2];
    const float * dt_bias = (const float *)dst->src[3]->data;
    const float * a_log = (const float *)dst->src[4]->data;
    const ggml_tensor * active = dst->src[5];
    const ggml_tensor * state = dst->src[6];
    const float * gain = dst->src[7] ? (const float *)dst->src[7]->data : nullptr;
    float eps;
    std::memcpy(&eps, &dst->op_params[k_gdn_decode_slot], sizeof eps);
    const int64_t D = state->ne[0], H = state->ne[2], N = state->ne[3], HD = H * D;
    const int64_t units = H * N;
    const float scale = 1.0f / std::sqrt((float)D);
    thread_local std::vector<float> qkvo;
    qkvo.resize(4 * D);
    float * q = qkvo.data();
    float * k = q + D;
    float * v = k + D;
    float * o = v + D;
    for (int64_t u = units * ith / nth; u < units * (ith + 1) / nth; ++u) {
        const int64_t b = u / H, h = u % H;
        float * y = (float *)((char *)dst->data + b * dst->nb[1]) + h * D;
        if (active && ((const float *)active->data)[b] == 0.0f) {
            std::fill(y, y + D, 0.0f);
            continue;
        }
        const float * p = (const float *)((const char *)proj->data + b * proj->nb[1]);
        float * tails = (float *)((char *)prev->data + b * prev->nb[2]);
        convolve_channels(p, prev, w, b, h * D, D, tails, q);
        convolve_channels(p, prev, w, b, HD + h * D, D, tails, k);
        convolve_channels(p, prev, w, b, 2 * HD + h * D, D, tails, v);
        norm_query_key(q, D);
        norm_query_key(k, D);
        float decay, beta;
        gate_values(p[4 * HD + h], p[4 * HD + H + h], dt_bias[h], a_log[h], decay, beta);
        float * S = (float *)((char *)state->data + h * state->nb[2] + b * state->nb[3]);
        kernels().delta_rule_rows(S, D, 0, D, q, k, v, std::exp(decay), beta, scale, o);
        rms_norm_columns<1>(&o, gain, D, eps, o);
        kernels().silu_times(p + 3 * HD + h * D, o, y, D);
    }
}

constexpr size_t k_attend_slot = GGML_MAX_OP_PARAMS / sizeof(int32_t) - 1;

// Each thread takes whole key heads of positions, with the query heads that share
// them; a position's mask row decides which cache rows it sees.
void attend_step_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * q = dst->src[0];
    const ggml_tensor * K = dst->src[1];
    const ggml_tensor * V = dst->src[2];
    const ggml_tensor * mask = dst->src[3];
    float scale;
    std::memcpy(&scale, &dst->op_params[k_attend_slot], sizeof scale);
    const int64_t D = q->ne[0], S = q->ne[2], R = K->ne[1], Hkv = K->ne[2], group = q->ne[1] / Hkv;
    const int64_t units = Hkv * S;
    thread_local std::vector<int32_t> rows;
    thread_local std::vector<float> bias, logits;
    int64_t rows_of = -1;  // the position whose mask rows and bias holds
    for (int64_t u = units * ith / nth; u < units * (ith + 1) / nth; ++u) {
        const int64_t b = u / Hkv, h = u % Hkv;
        if (b != rows_of) {
            const ggml_fp16_t * m = (const ggml_fp16_t *)((const char *)mask->data + b * mask->nb[3]);
            rows.clear();
            bias.clear();
            for (int64_t r = 0; r < R; ++r) {
                const float x = ggml_fp16_to_fp32(m[r]);
                if (x != -INFINITY) {
                    rows.push_back((int32_t)r);
                    bias.push_back(x);
                }
            }
            rows_of = b;
        }
        float * out = (float *)((char *)dst->data + b * dst->nb[2] + h * group * dst->nb[1]);
        if (rows.empty()) {
            std::fill(out, out + group * D, 0.0f);
            continue;
        }
        logits.resize(4 * (rows.size() + 16));
        const float * qh = (const float *)((const char *)q->data + b * q->nb[2] + h * group * q->nb[1]);
        auto head_rows = [h, b](const ggml_tensor * c) {
            return (const float *)((const char *)c->data + h * c->nb[2] + b * c->nb[3]);
        };
        kernels().attend_f32(qh, q->nb[1] / sizeof(float), group, D, head_rows(K), K->nb[1] / sizeof(float),
                             head_rows(V), V->nb[1] / sizeof(float), rows.data(), bias.data(), (int64_t)rows.size(),
                             scale, logits.data(), out, dst->nb[1] / sizeof(float));
    }
}

}  // namespace

bool kavel3_cpu_runs(kavel3_cpu_isa isa) {
    switch (isa) {
        case KAVEL3_CPU_AVX512_VNNI: return cpu_has_avx512_vnni();
        case KAVEL3_CPU_AVX512: return cpu_has_avx512();
        case KAVEL3_CPU_AVX2: return cpu_has_avx2();
        default: return true;
    }
}

bool kavel3_cpu_use_isa(kavel3_cpu_isa isa) {
    if (!kavel3_cpu_runs(isa)) {
        return false;
    }
    isa_in_use.store(isa);
    return true;
}

kavel3_cpu_isa kavel3_cpu_isa_in_use() { return isa_in_use.load(); }

const char * kavel3_cpu_isa_name(kavel3_cpu_isa isa) { return kernels_of(isa)->name; }

bool kavel3_matmul_fits(const ggml_tensor * w, const ggml_tensor * x) {
    return weight_fits(w) && x->type == GGML_TYPE_F32 && w->ne[0] == x->ne[0] && x->nb[0] == sizeof(float) &&
           w->ne[2] == 1 && w->ne[3] == 1 && x->ne[2] == 1 && x->ne[3] == 1;
}

bool kavel3_matmul_id_fits(const ggml_tensor * as, const ggml_tensor * b, const ggml_tensor * ids) {
    return weight_fits(as) && b->type == GGML_TYPE_F32 && ids->type == GGML_TYPE_I32 && as->ne[0] == b->ne[0] &&
           b->nb[0] == sizeof(float) && as->ne[3] == 1 && b->ne[3] == 1 && ids->ne[2] == 1 && ids->ne[3] == 1 &&
           b->ne[2] == ids->ne[1] && (b->ne[1] == 1 || b->ne[1] == ids->ne[0]);
}

ggml_tensor * kavel3_matmul(ggml_context * ctx, ggml_tensor * w, ggml_tensor * x) {
    ggml_tensor * args[2] = {w, x};
    return ggml_custom_4d(ctx, GGML_TYPE_F32, w->ne[1], x->ne[1], 1, 1, args, 2, matmul_cpu, GGML_N_TASKS_MAX,
                          nullptr);
}

bool kavel3_gemm_fits(const ggml_tensor * w, const ggml_tensor * x) {
    return w->type == GGML_TYPE_F32 && kavel3_matmul_fits(w, x);
}

ggml_tensor * kavel3_gemm(ggml_context * ctx, ggml_tensor * w, ggml_tensor * x) {
    ggml_tensor * args[2] = {w, x};
    return ggml_custom_4d(ctx, GGML_TYPE_F32, w->ne[1], x->ne[1], 1, 1, args, 2, gemm_cpu, GGML_N_TASKS_MAX,
                          nullptr);
}

bool kavel3_matmul_normed_fits(const ggml_tensor * w, const ggml_tensor * x, const ggml_tensor * g) {
    return kavel3_matmul_fits(w, x) &&
           (!g || (g->type == GGML_TYPE_F32 && ggml_is_contiguous(g) && ggml_nelements(g) == x->ne[0]));
}

ggml_tensor * kavel3_matmul_normed(ggml_context * ctx, ggml_tensor * w, ggml_tensor * x, ggml_tensor * g, float eps) {
    ggml_tensor * args[3] = {w, x, g};
    ggml_tensor * t = ggml_custom_4d(ctx, GGML_TYPE_F32, w->ne[1], x->ne[1], 1, 1, args, g ? 3 : 2, matmul_cpu,
                                     GGML_N_TASKS_MAX, nullptr);
    const norm_params np = {1, eps};
    std::memcpy(&t->op_params[k_norm_slot], &np, sizeof np);
    return t;
}

bool kavel3_matmul_many_fits(const std::vector<ggml_tensor *> & ws, const ggml_tensor * x, const ggml_tensor * g) {
    return ws.size() >= 2 && ws.size() + 2 <= GGML_MAX_SRC &&
           std::all_of(ws.begin(), ws.end(), [&](const ggml_tensor * w) { return kavel3_matmul_normed_fits(w, x, g); });
}

ggml_tensor * kavel3_matmul_many(ggml_context * ctx, const std::vector<ggml_tensor *> & ws, ggml_tensor * x,
                                 ggml_tensor * g, bool normed, float eps) {
    ggml_tensor * args[GGML_MAX_SRC] = {};
    int64_t rows = 0;
    for (size_t i = 0; i < ws.size(); ++i) {
        args[i] = ws[i];
        rows += ws[i]->ne[1];
    }
    args[ws.size()] = x;
    args[ws.size() + 1] = g;
    ggml_tensor * t = ggml_custom_4d(ctx, GGML_TYPE_F32, rows, x->ne[1], 1, 1, args, (int)ws.size() + (g ? 2 : 1),
                                     matmul_cpu, GGML_N_TASKS_MAX, nullptr);
    const int32_t n_weights = (int32_t)ws.size();
    std::memcpy(&t->op_params[k_weights_slot], &n_weights, sizeof n_weights);
    const norm_params np = {normed ? 1 : 0, eps};
    std::memcpy(&t->op_params[k_norm_slot], &np, sizeof np);
    return t;
}

ggml_tensor * kavel3_matmul_id(ggml_context * ctx, ggml_tensor * as, ggml_tensor * b, ggml_tensor * ids) {
    ggml_tensor * args[3] = {as, b, ids};
    return ggml_custom_4d(ctx, GGML_TYPE_F32, as->ne[1], ids->ne[0], ids->ne[1], 1, args, 3, matmul_id_cpu,
                          GGML_N_TASKS_MAX, nullptr);
}

ggml_tensor * kavel3_matmul_id_mix(ggml_context * ctx, ggml_tensor * as, ggml_tensor * b, ggml_tensor * ids,
                                   ggml_tensor * logits) {
    ggml_tensor * args[4] = {as, b, ids, logits};
    return ggml_custom_4d(ctx, GGML_TYPE_F32, as->ne[1], ids->ne[1], 1, 1, args, 4, matmul_id_mix_cpu,
                          GGML_N_TASKS_MAX, nullptr);
}

bool kavel3_expert_outputs_fit(const ggml_tensor * y, const ggml_tensor * ids, const ggml_tensor * logits) {
    return y->type == GGML_TYPE_F32 && y->nb[0] == sizeof(float) && ids->type == GGML_TYPE_I32 &&
           y->ne[1] == ids->ne[0] && y->ne[2] == ids->ne[1] && y->ne[3] == 1 && ids->ne[2] == 1 && ids->ne[3] == 1 &&
           (!logits || (logits->type == GGML_TYPE_F32 && logits->nb[0] == sizeof(float) && logits->ne[1] == ids->ne[1]));
}

ggml_tensor * kavel3_expert_mix(ggml_context * ctx, ggml_tensor * y, ggml_tensor * ids, ggml_tensor * logits) {
    ggml_tensor * args[3] = {y, ids, logits};
    return ggml_custom_4d(ctx, GGML_TYPE_F32, y->ne[0], y->ne[2], 1, 1, args, 3, expert_mix_cpu, GGML_N_TASKS_MAX,
                          nullptr);
}

ggml_tensor * kavel3_swiglu(ggml_context * ctx, ggml_tensor * gate, ggml_tensor * up) {
    ggml_tensor * args[2] = {gate, up};
    return ggml_custom_4d(ctx, GGML_TYPE_F32, gate->ne[0], gate->ne[1], gate->ne[2], 1, args, 2, swiglu_cpu,
                          GGML_N_TASKS_MAX, nullptr);
}

ggml_tensor * kavel3_route(ggml_context * ctx, ggml_tensor * logits, ggml_tensor * bias, ggml_tensor * mask, int k) {
    ggml_tensor * args[3] = {logits, bias, mask};
    return ggml_custom_4d(ctx, GGML_TYPE_I32, k, logits->ne[1], 1, 1, args, mask ? 3 : 2, route_cpu, GGML_N_TASKS_MAX,
                          nullptr);
}

ggml_tensor * kavel3_matmul_id_swiglu(ggml_context * ctx, ggml_tensor * gate, ggml_tensor * up, ggml_tensor * b,
                                      ggml_tensor * ids) {
    ggml_tensor * args[4] = {gate, b, ids, up};
    return ggml_custom_4d(ctx, GGML_TYPE_F32, gate->ne[1], ids->ne[0], ids->ne[1], 1, args, 4, matmul_id_cpu,
                          GGML_N_TASKS_MAX, nullptr);
}

bool kavel3_attnres_fits(const ggml_tensor * q, const ggml_tensor * v) {
    return weight_fits(q) && v->type == GGML_TYPE_F32 && q->ne[0] == v->ne[0] && v->nb[0] == sizeof(float) &&
           q->ne[2] == 1 && q->ne[3] == 1 && v->ne[2] == 1 && v->ne[3] == 1;
}

ggml_tensor * kavel3_attnres_mix(ggml_context * ctx, ggml_tensor * v, ggml_tensor * q, ggml_tensor * K, ggml_tensor * V,
                                 int point, int count, float eps) {
    ggml_tensor * args[4] = {v, q, K, V};
    ggml_tensor * t =
        ggml_custom_4d(ctx, GGML_TYPE_F32, v->ne[0], v->ne[1], 1, 1, args, 4, attnres_cpu, GGML_N_TASKS_MAX, nullptr);
    const mix_params mp = {point, count, eps};
    std::memcpy(&t->op_params[k_mix_slot], &mp, sizeof mp);
    return t;
}

ggml_tensor * kavel3_gdn_gates(ggml_context * ctx, ggml_tensor * a, ggml_tensor * b, ggml_tensor * dt_bias,
                               ggml_tensor * a_log, ggml_tensor * active) {
    ggml_tensor * args[5] = {a, b, dt_bias, a_log, active};
    return ggml_custom_4d(ctx, GGML_TYPE_F32, a->ne[0], a->ne[1], 2, 1, args, active ? 5 : 4, gdn_gates_cpu, 1,
                          nullptr);
}

bool kavel3_softcap_fits(const ggml_tensor * y) { return y->type == GGML_TYPE_F32 && ggml_is_contiguous(y); }

ggml_tensor * kavel3_softcap(ggml_context * ctx, ggml_tensor * y, float softcap) {
    ggml_tensor * args[1] = {y};
    ggml_tensor * t = ggml_custom_4d(ctx, GGML_TYPE_F32, y->ne[0], y->ne[1], y->ne[2], y->ne[3], args, 1, softcap_cpu,
                                     GGML_N_TASKS_MAX, nullptr);
    std::memcpy(&t->op_params[k_softcap_slot], &softcap, sizeof softcap);
    return t;
}

bool kavel3_gdn_conv_step_fits(const ggml_tensor * x, const ggml_tensor * prev, const ggml_tensor * w, int64_t head_dim) {
    return x->type == GGML_TYPE_F32 && prev->type == GGML_TYPE_F32 && w->type == GGML_TYPE_F32 &&
           x->nb[0] == sizeof(float) && prev->nb[0] == sizeof(float) && w->nb[0] == sizeof(float) &&
           w->ne[0] >= 2 && w->ne[0] <= 8 && w->ne[1] == x->ne[0] && prev->ne[0] == w->ne[0] - 1 &&
           prev->ne[1] == x->ne[0] && prev->ne[2] == x->ne[1] && x->ne[0] % head_dim == 0;
}

ggml_tensor * kavel3_gdn_conv_step(ggml_context * ctx, ggml_tensor * x, ggml_tensor * prev, ggml_tensor * w,
                                   ggml_tensor * block, ggml_tensor * rows, int head_dim, int qk_heads) {
    ggml_tensor * args[5] = {x, prev, w, block, rows};
    ggml_tensor * t = ggml_custom_4d(ctx, GGML_TYPE_F32, x->ne[0], x->ne[1], 1, 1, args, 5, gdn_conv_step_cpu,
                                     GGML_N_TASKS_MAX, nullptr);
    const conv_step_params cp = {head_dim, qk_heads};
    std::memcpy(&t->op_params[k_conv_step_slot], &cp, sizeof cp);
    return t;
}

bool kavel3_gdn_decode_fits(const ggml_tensor * proj, const ggml_tensor * prev, const ggml_tensor * w,
                            const ggml_tensor * state) {
    const int64_t D = state->ne[0], H = state->ne[2], N = state->ne[3], K = w->ne[0];
    auto floats = [](const ggml_tensor * t) { return t->type == GGML_TYPE_F32 && t->nb[0] == sizeof(float); };
    return D % 16 == 0 && floats(proj) && proj->ne[0] == 4 * H * D + 2 * H && proj->ne[1] == N && floats(w) && K >= 2 &&
           K <= 8 && w->ne[1] == 3 * H * D && floats(prev) && prev->ne[0] == K - 1 &&
           prev->nb[1] == (size_t)(K - 1) * sizeof(float) && prev->ne[1] == 3 * H * D && prev->ne[2] == N &&
           floats(state) && state->ne[1] == D && state->nb[1] == D * sizeof(float) && state->nb[2] == D * state->nb[1];
}

ggml_tensor * kavel3_gdn_decode(ggml_context * ctx, ggml_tensor * proj, ggml_tensor * prev, ggml_tensor * w,
                                ggml_tensor * dt_bias, ggml_tensor * a_log, ggml_tensor * active, ggml_tensor * state,
                                ggml_tensor * gain, float eps) {
    ggml_tensor * args[8] = {proj, prev, w, dt_bias, a_log, active, state, gain};
    ggml_tensor * t = ggml_custom_4d(ctx, GGML_TYPE_F32, state->ne[0] * state->ne[2], state->ne[3], 1, 1, args,
                                     gain ? 8 : 7, gdn_decode_cpu, GGML_N_TASKS_MAX, nullptr);
    std::memcpy(&t->op_params[k_gdn_decode_slot], &eps, sizeof eps);
    return t;
}

bool kavel3_attend_step_fits(const ggml_tensor * q, const ggml_tensor * K, const ggml_tensor * V,
                             const ggml_tensor * mask) {
    auto cache = [&](const ggml_tensor * c) {
        return c->type == GGML_TYPE_F32 && c->nb[0] == sizeof(float) && c->nb[1] % sizeof(float) == 0 &&
               c->ne[0] >= q->ne[0] && c->ne[1] == K->ne[1] && c->ne[2] == K->ne[2] && c->ne[3] == q->ne[2];
    };
    return q->type == GGML_TYPE_F32 && ggml_is_contiguous(q) && q->ne[3] == 1 && q->ne[0] % 16 == 0 && cache(K) &&
           cache(V) && q->ne[1] % K->ne[2] == 0 && mask->type == GGML_TYPE_F16 && mask->nb[0] == sizeof(ggml_fp16_t) &&
           mask->ne[0] == K->ne[1] && mask->ne[3] == q->ne[2];
}

ggml_tensor * kavel3_attend_step(ggml_context * ctx, ggml_tensor * q, ggml_tensor * K, ggml_tensor * V,
                                 ggml_tensor * mask, float scale) {
    ggml_tensor * args[4] = {q, K, V, mask};
    ggml_tensor * t = ggml_custom_4d(ctx, GGML_TYPE_F32, q->ne[0], q->ne[1], q->ne[2], 1, args, 4, attend_step_cpu,
                                     GGML_N_TASKS_MAX, nullptr);
    std::memcpy(&t->op_params[k_attend_slot], &scale, sizeof scale);
    return t;
}
