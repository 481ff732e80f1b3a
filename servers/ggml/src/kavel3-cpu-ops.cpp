#include "kavel3-cpu-ops.h"

#include <cpuid.h>
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int64_t k_lanes = 16;     // float32 values in one AVX-512 register
constexpr int64_t k_row_block = 8;  // weight rows a thread takes at a time
constexpr int k_max_cols = 4;       // columns one tile computes

// The sum of the 16 lanes. (The masked forms keep g++ 12 from warning about the
// undefined pass-through operand of the unmasked intrinsics.)
__attribute__((target("avx512f,f16c,fma"))) inline float sum_lanes(__m512 v) {
    const __m256 lo = _mm256_castpd_ps(_mm512_maskz_extractf64x4_pd(0xF, _mm512_castps_pd(v), 0));
    const __m256 hi = _mm256_castpd_ps(_mm512_maskz_extractf64x4_pd(0xF, _mm512_castps_pd(v), 1));
    const __m256 s8 = _mm256_add_ps(lo, hi);
    __m128 s4 = _mm_add_ps(_mm256_castps256_ps128(s8), _mm256_extractf128_ps(s8, 1));
    s4 = _mm_add_ps(s4, _mm_movehl_ps(s4, s4));
    s4 = _mm_add_ss(s4, _mm_movehdup_ps(s4));
    return _mm_cvtss_f32(s4);
}

// Sixteen F16 weights of a row from k on, as float32.
__attribute__((target("avx512f,f16c,fma"))) inline __m512 load_f16(const uint8_t * row, int64_t k) {
    const __m256i h = _mm256_loadu_si256((const __m256i *) (row + k * sizeof(ggml_fp16_t)));
    return _mm512_maskz_cvtph_ps(0xFFFF, h);
}

// One tile: R weight rows of K values times C columns into rows y_row.. of the
// columns ys. Each dot product keeps 16 partial sums over the row in order and
// adds them up at the end.
template <int R, int C>
__attribute__((target("avx512f,f16c,fma"))) inline void tile(const uint8_t * w, size_t w_stride,
                                                              const float * const * xs, float * const * ys,
                                                              int64_t y_row, int64_t K) {
    __m512 acc[R][C];
    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < C; ++c) {
            acc[r][c] = _mm512_setzero_ps();
        }
    }
    for (int64_t k = 0; k < K; k += k_lanes) {
        __m512 xv[C];
        for (int c = 0; c < C; ++c) {
            xv[c] = _mm512_loadu_ps(xs[c] + k);
        }
        // The next tile's rows are fetched a tile ahead, one cache line per row
        // every other step: R short row streams at once defeat the hardware's.
        if ((k & 31) == 0) {
            for (int r = 0; r < R; ++r) {
                _mm_prefetch((const char *) (w + (R + r) * w_stride + k * sizeof(ggml_fp16_t)), _MM_HINT_T0);
            }
        }
        for (int r = 0; r < R; ++r) {
            const __m512 wv = load_f16(w + r * w_stride, k);
            for (int c = 0; c < C; ++c) {
                acc[r][c] = _mm512_fmadd_ps(wv, xv[c], acc[r][c]);
            }
        }
    }
    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < C; ++c) {
            ys[c][y_row + r] = sum_lanes(acc[r][c]);
        }
    }
}

// n weight rows from w times C columns, into rows y_row.. of the columns.
template <int R, int C>
__attribute__((target("avx512f,f16c,fma"))) void rows_times_cols(const uint8_t * w, size_t w_stride,
                                                                  const float * const * xs, float * const * ys,
                                                                  int64_t y_row, int64_t n, int64_t K) {
    int64_t r = 0;
    for (; r + R <= n; r += R) {
        tile<R, C>(w + r * w_stride, w_stride, xs, ys, y_row + r, K);
    }
    for (; r < n; ++r) {
        tile<1, C>(w + r * w_stride, w_stride, xs, ys, y_row + r, K);
    }
}

// n weight rows from w times n_cols <= 4 columns.
void rows_times(const uint8_t * w, size_t w_stride, const float * const * xs, float * const * ys, int n_cols,
                int64_t y_row, int64_t n, int64_t K) {
    switch (n_cols) {
        case 1: rows_times_cols<8, 1>(w, w_stride, xs, ys, y_row, n, K); break;
        case 2: rows_times_cols<8, 2>(w, w_stride, xs, ys, y_row, n, K); break;
        case 3: rows_times_cols<8, 3>(w, w_stride, xs, ys, y_row, n, K); break;
        default: rows_times_cols<4, 4>(w, w_stride, xs, ys, y_row, n, K); break;
    }
}

// Columns kept in cache while a thread's weight rows pass over them: about
// 256 KB of them, at least one tile.
int64_t column_block(int64_t K) {
    const int64_t cols = (int64_t) (256 * 1024) / (K * (int64_t) sizeof(float));
    return std::max<int64_t>(k_max_cols, cols / k_max_cols * k_max_cols);
}

// This thread's share of n rows, in whole row blocks.
void thread_rows(int64_t n, int ith, int nth, int64_t & r0, int64_t & r1) {
    const int64_t blocks = (n + k_row_block - 1) / k_row_block;
    r0 = std::min(n, blocks * ith / nth * k_row_block);
    r1 = std::min(n, blocks * (ith + 1) / nth * k_row_block);
}

// Weight rows [r0, r1) of w times the m columns xs, into the same rows of the
// columns ys; each row block is read once for a cache block of columns.
void product(const uint8_t * w, size_t w_stride, int64_t K, int64_t r0, int64_t r1, const float * const * xs,
             float * const * ys, int64_t m) {
    const int64_t block = column_block(K);
    for (int64_t c0 = 0; c0 < m; c0 += block) {
        const int64_t c1 = std::min(m, c0 + block);
        for (int64_t row = r0; row < r1; row += k_row_block) {
            const int64_t n = std::min(r1 - row, k_row_block);
            for (int64_t c = c0; c < c1; c += k_max_cols) {
                const int n_cols = (int) std::min<int64_t>(k_max_cols, c1 - c);
                rows_times(w + row * w_stride, w_stride, xs + c, ys + c, n_cols, row, n, K);
            }
        }
    }
}

// Whether a product norms its columns first, and the norm's epsilon, kept in the
// last op-parameter slots of its node.
struct norm_params {
    int32_t normed;
    float eps;
};
constexpr size_t k_norm_slot = GGML_MAX_OP_PARAMS / sizeof(int32_t) - 2;

// rmsnorm(x) * g (g may be null) of K values into out, rounded as ggml's own
// RMS_NORM and MUL round them.
void rms_norm_column(const float * x, const float * g, int64_t K, float eps, float * out) {
    double squares = 0.0;
    for (int64_t k = 0; k < K; ++k) {
        squares += (double) (x[k] * x[k]);
    }
    const float mean = squares / K;
    const float scale = 1.0f / std::sqrt(mean + eps);
    for (int64_t k = 0; k < K; ++k) {
        out[k] = g ? x[k] * scale * g[k] : x[k] * scale;
    }
}

// A normed product's threads each norm every column themselves (a few thousand
// values) rather than wait at a barrier for one node to do it.
void matmul_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * w = dst->src[0];
    const ggml_tensor * x = dst->src[1];
    const ggml_tensor * g = dst->src[2];
    norm_params np;
    std::memcpy(&np, &dst->op_params[k_norm_slot], sizeof np);
    int64_t r0 = 0, r1 = 0;
    thread_rows(w->ne[1], ith, nth, r0, r1);
    if (r0 >= r1) {
        return;
    }
    const int64_t m = x->ne[1], K = x->ne[0];
    std::vector<const float *> xs(m);
    std::vector<float *> ys(m);
    thread_local std::vector<float> normed;
    if (np.normed) {
        normed.resize((size_t) m * K);
    }
    for (int64_t c = 0; c < m; ++c) {
        xs[c] = (const float *) ((const char *) x->data + c * x->nb[1]);
        ys[c] = (float *) ((char *) dst->data + c * dst->nb[1]);
        if (np.normed) {
            rms_norm_column(xs[c], g ? (const float *) g->data : nullptr, K, np.eps, normed.data() + c * K);
            xs[c] = normed.data() + c * K;
        }
    }
    product((const uint8_t *) w->data, w->nb[1], w->ne[0], r0, r1, xs.data(), ys.data(), m);
}

int32_t chosen_expert(const ggml_tensor * ids, int64_t j, int64_t t) {
    return *(const int32_t *) ((const char *) ids->data + j * ids->nb[0] + t * ids->nb[1]);
}

// The columns the experts take: expert e takes inputs [first[e], first[e + 1])
// of xs, in row order; place[j + n_used t] is where row t's j-th choice went.
struct expert_columns {
    std::vector<int64_t> first;
    std::vector<const float *> xs;
    std::vector<int64_t> place;
};

void group_columns(const ggml_tensor * b, const ggml_tensor * ids, int64_t n_expert, expert_columns & cols) {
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
    cols.xs.resize(n_used * T);
    cols.place.resize(n_used * T);
    for (int64_t t = 0; t < T; ++t) {
        for (int64_t j = 0; j < n_used; ++j) {
            const int64_t at = next[chosen_expert(ids, j, t)]++;
            cols.xs[at] = (const float *) ((const char *) b->data + (j % b->ne[1]) * b->nb[1] + t * b->nb[2]);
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
            product((const uint8_t *) as->data + e * as->nb[2], as->nb[1], as->ne[0], r0, r1,
                    cols.xs.data() + cols.first[e], ys + cols.first[e], m);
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
    group_columns(dst->src[1], dst->src[2], as->ne[2], cols);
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
__attribute__((target("avx512f,f16c,fma"))) void matmul_id_cpu(ggml_tensor * dst, int ith, int nth,
                                                                void * /*userdata*/) {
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
        for (int64_t r = r0; r < r1; ++r) {
            const float g = ys[at][r];
            ys[at][r] = g / (1.0f + std::exp(-g)) * ups[at][r];
        }
    }
}

// The chosen experts' outputs of each row weighted by a soft-max over their
// router logits and added up, in choice order.
__attribute__((target("avx512f,f16c,fma"))) void matmul_id_mix_cpu(ggml_tensor * dst, int ith, int nth,
                                                                    void * /*userdata*/) {
    const ggml_tensor * as = dst->src[0];
    const ggml_tensor * ids = dst->src[2];
    const ggml_tensor * logits = dst->src[3];
    const int64_t n_used = ids->ne[0], T = ids->ne[1], N = as->ne[1], n = n_used * T;
    int64_t r0 = 0, r1 = 0;
    expert_columns cols;
    if (!expert_share(dst, ith, nth, r0, r1, cols)) {
        return;
    }
    thread_local std::vector<float> outputs;
    const std::vector<float *> ys = scratch_columns(outputs, n, N);
    expert_products(as, cols, r0, r1, ys.data());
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
        for (int64_t r = r0; r < r1; ++r) {
            out[r] = 0.0f;
        }
        for (int64_t j = 0; j < n_used; ++j) {
            const float w = weights[j] * (float) (1.0 / total);
            const float * y = ys[cols.place[j + n_used * t]];
            for (int64_t r = r0; r < r1; ++r) {
                out[r] += w * y[r];
            }
        }
    }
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

// Each thread normalizes the value itself, writes the logits of its share of
// the points and stores its share of the channels; the logit of the mixing
// point it computes itself, so no thread reads what another writes. (Built for
// AVX-512 like the products, so that the channel loops use it.)
__attribute__((target("avx512f,f16c,fma"))) void attnres_cpu(ggml_tensor * dst, int ith, int nth, void * /*userdata*/) {
    const ggml_tensor * v = dst->src[0];
    const ggml_tensor * q = dst->src[1];
    ggml_tensor * K = dst->src[2];
    ggml_tensor * V = dst->src[3];
    mix_params mp;
    std::memcpy(&mp, &dst->op_params[k_mix_slot], sizeof mp);
    const int64_t E = v->ne[0], T = v->ne[1], P = q->ne[1];
    const int64_t last = mp.count - 1;
    const int64_t i0 = P * ith / nth, i1 = P * (ith + 1) / nth;
    const int64_t e0 = E * ith / nth, e1 = E * (ith + 1) / nth;
    thread_local std::vector<float> normed, logits;
    normed.resize(E);
    logits.resize(std::max<int64_t>(P, mp.count));
    const uint8_t * queries = (const uint8_t *) q->data;
    for (int64_t t = 0; t < T; ++t) {
        const float * vt = (const float *) ((const char *) v->data + t * v->nb[1]);
        __m512 squares = _mm512_setzero_ps();
        for (int64_t k = 0; k < E; k += k_lanes) {
            const __m512 x = _mm512_loadu_ps(vt + k);
            squares = _mm512_fmadd_ps(x, x, squares);
        }
        const float scale = 1.0f / std::sqrt(sum_lanes(squares) / (float) E + mp.eps);
        for (int64_t k = 0; k < E; ++k) {
            normed[k] = vt[k] * scale;
        }
        const float * xs[1] = {normed.data()};
        float * ys[1] = {logits.data()};
        rows_times(queries + i0 * q->nb[1], q->nb[1], xs, ys, 1, i0, i1 - i0, E);
        char * k_row = (char *) K->data + last * K->nb[0] + t * K->nb[2];
        for (int64_t i = i0; i < i1; ++i) {
            *(float *) (k_row + i * K->nb[1]) = logits[i];
        }
        float own = 0.0f;
        float * own_out[1] = {&own};
        rows_times(queries + mp.point * q->nb[1], q->nb[1], xs, own_out, 1, 0, 1, E);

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
        for (int64_t k = e0; k < e1; ++k) {
            out[k] = 0.0f;
        }
        for (int64_t j = 0; j < last; ++j) {
            const float w = logits[j] * inv;
            const float * vj = (const float *) (v_bank + j * V->nb[1]);
            // Each value lies on a page of its own, where the hardware prefetcher
            // stops: the share of the value two ahead is fetched by hand.
            const char * ahead = v_bank + (j + 2) * V->nb[1] + e0 * sizeof(float);
            for (int64_t k = 0; j + 2 < last && k < (e1 - e0) * (int64_t) sizeof(float); k += 64) {
                _mm_prefetch(ahead + k, _MM_HINT_T0);
            }
            for (int64_t k = e0; k < e1; ++k) {
                out[k] += w * vj[k];
            }
        }
        const float w = logits[last] * inv;
        float * stored = (float *) (v_bank + last * V->nb[1]);
        for (int64_t k = e0; k < e1; ++k) {
            stored[k] = vt[k];
            out[k] += w * vt[k];
        }
    }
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
            const float x = at[h] + dt_bias[h];
            const float softplus = x > 20.0f ? x : std::log(1.0f + std::exp(x));
            decay[h] = -(softplus * std::exp(a_log[h]));
            beta[h] = 1.0f / (1.0f + std::exp(-bt[h]));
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
    const int64_t D = cp.head_dim, channels = x->ne[0], N = x->ne[1], K = w->ne[0];
    const int64_t heads = channels / D, units = heads * N;
    const float eps = 1e-6f / (float) D;
    const float inv_sqrt_d = 1.0f / std::sqrt((float) D);
    thread_local std::vector<float> y;
    y.resize(D);
    for (int64_t u = units * ith / nth; u < units * (ith + 1) / nth; ++u) {
        const int64_t b = u / heads, head = u % heads;
        const float * xb = (const float *) ((const char *) x->data + b * x->nb[1]);
        const int32_t row = ((const int32_t *) rows->data)[b];
        float * tail = (float *) ((char *) block->data + row * block->nb[1]);
        for (int64_t i = 0; i < D; ++i) {
            const int64_t ch = head * D + i;
            const float * before = (const float *) ((const char *) prev->data + ch * prev->nb[1] + b * prev->nb[2]);
            const float * wc = (const float *) ((const char *) w->data + ch * w->nb[1]);
            float window[8];
            for (int64_t j = 0; j + 1 < K; ++j) {
                window[j] = before[j];
            }
            window[K - 1] = xb[ch];
            float sum = 0.0f;
            for (int64_t j = 0; j < K; ++j) {
                sum += window[j] * wc[j];
            }
            for (int64_t j = 0; j + 1 < K; ++j) {
                tail[ch * (K - 1) + j] = window[j + 1];
            }
            y[i] = sum / (1.0f + std::exp(-sum));
        }
        float * out = (float *) ((char *) dst->data + b * dst->nb[1]) + head * D;
        if (head < cp.qk_heads) {
            rms_norm_column(y.data(), nullptr, D, eps, y.data());
            for (int64_t i = 0; i < D; ++i) {
                y[i] *= inv_sqrt_d;
            }
        }
        std::copy(y.begin(), y.end(), out);
    }
}

// F16C from CPUID leaf 1: clang's __builtin_cpu_supports does not know it.
bool cpu_has_f16c() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_F16C) != 0;
}

bool cpu_has_avx512() {
    static const bool has = __builtin_cpu_supports("avx512f") && cpu_has_f16c() && __builtin_cpu_supports("fma");
    return has;
}

}  // namespace

bool kavel3_matmul_fits(const ggml_tensor * w, const ggml_tensor * x) {
    return cpu_has_avx512() && w->type == GGML_TYPE_F16 && x->type == GGML_TYPE_F32 && w->ne[0] % k_lanes == 0 &&
           w->ne[0] == x->ne[0] && w->nb[0] == sizeof(ggml_fp16_t) && x->nb[0] == sizeof(float) && w->ne[2] == 1 &&
           w->ne[3] == 1 && x->ne[2] == 1 && x->ne[3] == 1;
}

bool kavel3_matmul_id_fits(const ggml_tensor * as, const ggml_tensor * b, const ggml_tensor * ids) {
    return cpu_has_avx512() && as->type == GGML_TYPE_F16 && b->type == GGML_TYPE_F32 && ids->type == GGML_TYPE_I32 &&
           as->ne[0] % k_lanes == 0 && as->ne[0] == b->ne[0] && as->nb[0] == sizeof(ggml_fp16_t) &&
           b->nb[0] == sizeof(float) && as->ne[3] == 1 && b->ne[3] == 1 && ids->ne[2] == 1 && ids->ne[3] == 1 &&
           b->ne[2] == ids->ne[1] && (b->ne[1] == 1 || b->ne[1] == ids->ne[0]);
}

ggml_tensor * kavel3_matmul(ggml_context * ctx, ggml_tensor * w, ggml_tensor * x) {
    ggml_tensor * args[2] = {w, x};
    return ggml_custom_4d(ctx, GGML_TYPE_F32, w->ne[1], x->ne[1], 1, 1, args, 2, matmul_cpu, GGML_N_TASKS_MAX,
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
    return cpu_has_avx512() && q->type == GGML_TYPE_F16 && v->type == GGML_TYPE_F32 && q->ne[0] % k_lanes == 0 &&
           q->ne[0] == v->ne[0] && q->nb[0] == sizeof(ggml_fp16_t) && v->nb[0] == sizeof(float) && q->ne[2] == 1 &&
           q->ne[3] == 1 && v->ne[2] == 1 && v->ne[3] == 1;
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
