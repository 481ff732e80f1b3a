#pragma once
// The vector loops under the custom CPU operations, built once for each
// instruction set (AVX-512 F and BW, with VNNI or without; AVX2 with F16C and FMA;
// plain C++) from one source
// written on a 16-lane vector: one 512-bit register, two 256-bit ones with the
// same lane order, or 16 floats. Every twin multiplies, adds and sums its lanes
// in the same order, so all of them give the same bits.

#include <cstddef>
#include <cstdint>

struct kavel3_cpu_kernels {
    const char * name;
    // Weight rows [r0, r1) of the F16 matrix w (rows w_stride bytes apart, K
    // values each) times the m float columns xs, into the same rows of the
    // columns ys. Each dot product keeps 16 lane sums over k in order (the last
    // K % 16 values in the first lanes of one more step) and adds them up as a
    // tree at the end, whatever m is.
    void (*product_f16)(const uint8_t * w, size_t w_stride, int64_t K, int64_t r0, int64_t r1, const float * const * xs,
                        float * const * ys, int64_t m);
    // The same for a float32 matrix.
    void (*product_f32)(const uint8_t * w, size_t w_stride, int64_t K, int64_t r0, int64_t r1, const float * const * xs,
                        float * const * ys, int64_t m);
    // The same product for many columns with each output one running sum over k
    // in order: fma(w[k], x[k], sum) from zero, as a plain loop adds it; not the
    // same bits as product_f32. `scratch` holds kavel3_gemm_scratch(m, K) floats.
    void (*gemm_f32)(const uint8_t * w, size_t w_stride, int64_t K, int64_t r0, int64_t r1, const float * const * xs,
                     float * const * ys, int64_t m, float * scratch);
    // The same as product_f16 for a Q8_0 matrix (K a multiple of 32) and columns held as Q8_0
    // blocks too: column c's block b is the 32 bytes xq[c] + 32 b and the scale
    // xd[c][b]. A block pair's bytes meet as exact integer sums in 8 lanes of 4
    // products each; each lane is multiplied by the two blocks' scales and added
    // in order, two blocks to the 16 lanes of a step. `scratch` holds
    // kavel3_q8_scratch(m, K) bytes, where the columns may be made ready for the rows.
    void (*product_q8_0)(const uint8_t * w, size_t w_stride, int64_t K, int64_t r0, int64_t r1,
                         const int8_t * const * xq, const float * const * xd, float * const * ys, int64_t m,
                         void * scratch);
    // The K values x (K a multiple of 32) as Q8_0 blocks for product_q8_0: block b
    // is the 32 bytes q + 32 b and the scale d[b] = max |x| / 127 of its values,
    // each value x / d rounded to the nearest whole number, halves to even. A
    // block that holds an infinity or NaN gets the scale NaN and zero bytes, so
    // that its products are NaN as float products would be.
    void (*quantize_q8_0)(const float * x, int64_t K, int8_t * q, float * d);
    // The sum of x[k]^2 over n values, summed as a product's sums.
    float (*sum_squares)(const float * x, int64_t n);
    // y[k] = fma(a, x[k], y[k]) for k in [0, n).
    void (*add_scaled)(float * y, float a, const float * x, int64_t n);
    // out[k] = g[k] / (1 + e^-g[k]) u[k] for k in [0, n) (SwiGLU; SiLU where u is
    // null), e^x from a polynomial with the same steps on every instruction set;
    // out may be g or u.
    void (*silu_times)(const float * g, const float * u, float * out, int64_t n);
    // out[k] = cap tanh(y[k] / cap) for k in [0, n), as cap (2 / (1 + e^(-2 y[k] / cap)) - 1)
    // with silu_times' e^x; out may be y.
    void (*softcap)(const float * y, float * out, int64_t n, float cap);
    // One decode step of the delta rule on rows [j0, j1) of a head's state S (D
    // rows of D values; D a multiple of 16, j0 and j1 of 4): row j is decayed,
    // moved toward v[j] along k by beta and read out along q,
    //   s = decay S_j, s += beta (v[j] - s . k) k, S_j = s, out[j] = scale (s . q),
    // each dot product summed as a product's sums.
    void (*delta_rule_rows)(float * S, int64_t D, int64_t j0, int64_t j1, const float * q, const float * k,
                            const float * v, float decay, float beta, float scale, float * out);
    // Attention of g queries (q_c at q + c q_stride, D values, D a multiple of 16)
    // that share one head of keys and values over n of its rows (row rows[i], at
    // K + rows[i] k_stride and V + rows[i] v_stride, with the mask value bias[i]):
    // out_c = sum_i p_ci V_i / sum_i p_ci, p_ci = e^(l_ci - max_i l_ci),
    // l_ci = scale (q_c . K_i) + bias[i]. `logits` holds 4 (n + 16) floats; n > 0.
    void (*attend_f32)(const float * q, size_t q_stride, int64_t g, int64_t D, const float * K, size_t k_stride,
                       const float * V, size_t v_stride, const int32_t * rows, const float * bias, int64_t n,
                       float scale, float * logits, float * out, size_t out_stride);
};

// gemm_f32 packs the columns into panels of at most this many columns and keeps
// the sums of blocks of at most kavel3_gemm_rows weight rows.
constexpr int64_t kavel3_gemm_panel_columns = 32;
constexpr int64_t kavel3_gemm_rows = 48;
constexpr int64_t kavel3_gemm_scratch(int64_t m, int64_t K) {
    return (m + kavel3_gemm_panel_columns) * (K + kavel3_gemm_rows);
}

// product_q8_0 may make each pair of a column's blocks ready in up to 192 bytes, 64-byte aligned.
constexpr int64_t kavel3_q8_scratch(int64_t m, int64_t K) { return m * ((K / 32 + 1) / 2) * 192 + 64; }

extern const kavel3_cpu_kernels kavel3_cpu_kernels_avx512_vnni;
extern const kavel3_cpu_kernels kavel3_cpu_kernels_avx512;
extern const kavel3_cpu_kernels kavel3_cpu_kernels_avx2;
extern const kavel3_cpu_kernels kavel3_cpu_kernels_plain;
