/*
 * Adds the codec's layers as ggml nodes to a render_ctx and, in build_decode_graph, strings them
 * into the graph of one streaming chunk. Codes become summed embeddings, pass through transformer
 * stages that may raise the time resolution, and end in two linear heads. State between chunks
 * stays outside the graph: the stream owns the key and value rings, and convolution history enters
 * and leaves through paired input and output tensors. In bf16 mode the same layer builders round
 * intermediates and work on a whole sequence instead. The transformer, ConvNeXt and snake builders
 * return null when a weight is missing, so callers test the result before going on.
 */
#include "qeb-graph.h"

#include "ggml-alloc.h"
#include "kavel3-cpu-ops.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Rounds t to the nearest bfloat16 value in bf16 mode.
ggml_tensor * narrow(render_ctx & rc, ggml_tensor * t) {
    if (!rc.bf16) {
        return t;
    }
    // The second cast returns to F32, so later operations still get F32 input and just the
    // precision is lost.
    return ggml_cast(rc.ctx, ggml_cast(rc.ctx, t, GGML_TYPE_BF16), GGML_TYPE_F32);
}

// Labels intermediates of the first layer of stage 0, and in bf16 mode alone, so that they can be
// found in the graph by name. The prefix must match the caller's layer prefix exactly.
void trace_name(render_ctx & rc, const std::string & prefix, ggml_tensor * t, const char * name) {
    if (rc.bf16 && prefix == "stage.0.l0") {
        ggml_set_name(t, name);
    }
}

// w x x: on the CPU the project's float32 product, whose sums do not depend on how
// many steps a chunk holds; ggml's elsewhere and in bf16 mode.
ggml_tensor * weight_product(render_ctx & rc, ggml_tensor * w, ggml_tensor * x) {
    if (!rc.model.gpu && !rc.bf16 && kavel3_gemm_fits(w, x)) {
        return kavel3_gemm(rc.ctx, w, x);
    }
    return ggml_mul_mat(rc.ctx, w, x);
}

// norm(x) * w + b
ggml_tensor * layer_norm(render_ctx & rc, ggml_tensor * x, float eps, ggml_tensor * w, ggml_tensor * b) {
    return ggml_add(rc.ctx, ggml_mul(rc.ctx, ggml_norm(rc.ctx, x, eps), w), b);
}

// Single-precision sine in the Cephes manner; the quadrant's sign is left out
// because the caller squares the value.
inline float sine_unsigned(float t) {
    // Range reduction: y becomes the nearest whole number of quarter turns. For t = 2, 1.273
    // rounds to 1, d is 0.4292, and the cosine branch gives 0.909, which is sin 2.
    float y = t * 0.63661975f;
    if (std::fabs(y) < 8388608.0f) {
        const float magic = y >= 0.0f ? 8388608.0f : -8388608.0f;
        // Adding and subtracting 2^23 drops the fraction bits, which rounds to an integer; from
        // 2^23 upward a float has no fraction left. This breaks if the compiler may reassociate
        // float arithmetic.
        y = (y + magic) - magic;
    }
    const int32_t j = (int32_t) y;
    // Pi/2 is subtracted in three parts. The first has few significant bits, so its product with a
    // moderate y is exact and the cancellation costs little precision.
    const float d = ((t - y * 1.5703125f) - y * 4.837512969970703e-4f) - y * 7.549790126404332e-8f;
    const float e = d * d;
    // An odd quadrant turns sine into plus or minus cosine. The lost sign shows at t = 3: y is 2,
    // d is -0.1416 and the result -0.141, while sin 3 is +0.141; the squares agree.
    if (j & 1) {
        return 1.0f - 0.5f * e + e * e * (0.041666646f + e * (-0.0013887316f + e * 2.4433157e-5f));
    }
    return d + d * e * (-0.16666655f + e * (0.008332161f + e * (-1.9515296e-4f)));
}

// exp(x) for x in [-87, 0] in single precision (Cephes' polynomial), branch-free so
// that a loop over it vectorizes.
__attribute__((always_inline)) inline float exp_nonpositive(float x) {
    // The constant is 1.5 x 2^23, so the sum stays between 2^23 and 2^24 for negative x too, where
    // neighbouring floats are 1 apart.
    const float n = (x * 1.44269504f + 12582912.0f) - 12582912.0f;  // nearest integer
    // Subtracts n x ln 2 in two parts, the coarse one first, to keep the low bits of r.
    const float r = (x - n * 0.693359375f) + n * 2.12194440e-4f;
    float p = 1.9875691500e-4f;
    p = p * r + 1.3981999507e-3f;
    p = p * r + 8.3334519073e-3f;
    p = p * r + 4.1665795894e-2f;
    p = p * r + 1.6666665459e-1f;
    p = p * r + 5.0000001201e-1f;
    p = p * r * r + r + 1.0f;
    // Builds 2^n by writing the exponent field directly. At x = -87, n is -126 and the field is 1,
    // the smallest normal number; a much lower x would make the field invalid, hence the caller's
    // clamp.
    const int32_t bits = ((int32_t) n + 127) << 23;
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return p * scale;
}

// 0.5 x (1 + erf(x / sqrt 2)), with erfc(|z|) from a Chebyshev fit of relative error
// below 1.2e-7; the negative side uses erfc itself, so it keeps its precision.
__attribute__((target_clones("avx512f", "avx2", "default")))
void gelu_erf_rows(float * y, const float * x, int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
        const float z = x[i] * 0.70710678f;
        const float a = std::fabs(z);
        // Maps |z| from [0, inf) onto (0, 1], the range on which the polynomial below is
        // evaluated.
        const float t = 1.0f / (1.0f + 0.5f * a);
        float p = 0.17087277f;
        p = p * t - 0.82215223f;
        p = p * t + 1.48851587f;
        p = p * t - 1.13520398f;
        p = p * t + 0.27886807f;
        p = p * t - 0.18628806f;
        p = p * t + 0.09678418f;
        p = p * t + 0.37409196f;
        p = p * t + 1.00002368f;
        p = p * t - 1.26551223f;
        const float arg = p - a * a;
        // Both clamps keep exp_nonpositive in its range. Large |z| would fall below -87, and at z
        // = 0 the coefficients add up to about 3e-8, slightly above zero. A NaN also takes the -87
        // branch, but still reaches the result through x[i].
        const float erfc_a = t * exp_nonpositive(arg > -87.0f ? (arg < 0.0f ? arg : 0.0f) : -87.0f);
        // For x = 1, erfc_a is 0.3173 and the result 0.5 x (2 - 0.3173) = 0.8413; for x = -1 it is
        // -0.5 x 0.3173 = -0.1587, with no subtraction from 2 to eat the small tail.
        y[i] = 0.5f * x[i] * (z < 0.0f ? erfc_a : 2.0f - erfc_a);
    }
}

void gelu_erf_cpu(ggml_tensor * dst, const ggml_tensor * x, int ith, int nth, void * /*userdata*/) {
    const int64_t n = ggml_nelements(x);
    // Each task ends where the next begins, so the shares cover the tensor without gap or overlap:
    // 10 values over 4 tasks split at 0, 2, 5, 7 and 10.
    const int64_t i0 = n * ith / nth, i1 = n * (ith + 1) / nth;
    gelu_erf_rows((float *) dst->data + i0, (const float *) x->data + i0, i1 - i0);
}

// The exact GELU: ggml's operation on a GPU, a vectorized custom operation on the CPU.
ggml_tensor * gelu_erf(render_ctx & rc, ggml_tensor * x) {
    if (rc.model.gpu) {
        return ggml_gelu_erf(rc.ctx, x);
    }
    // The custom operation walks the data as one flat float array and ignores row strides, so a
    // strided view or another type must not get through.
    GGML_ASSERT(ggml_is_contiguous(x) && x->type == GGML_TYPE_F32);
    return ggml_map_custom1(rc.ctx, x, gelu_erf_cpu, GGML_N_TASKS_MAX, nullptr);
}

// softmax(k^T q * scale + mask) v, keys [hd, L, Hn], queries [hd, T, Hn] -> [hd, Hn, T]
ggml_tensor * matmul_attention(ggml_context * ctx, ggml_tensor * q, ggml_tensor * k, ggml_tensor * v,
                               ggml_tensor * mask, float scale) {
    ggml_tensor * s = ggml_mul_mat(ctx, k, q);  // [L, T, Hn]
    s = ggml_soft_max_ext(ctx, s, mask, scale, 0.0f);
    // The transpose puts L first, because ggml_mul_mat sums over the first axis of both operands.
    // It is made contiguous since ggml_mul_mat refuses a transposed first operand.
    ggml_tensor * vt = ggml_cont(ctx, ggml_permute(ctx, v, 1, 0, 2, 3));  // [L, hd, Hn]
    // The product is [hd, T, Hn]. Swapping the last two axes and copying puts the heads of one
    // step side by side, so callers can reshape to [D, T].
    return ggml_cont(ctx, ggml_permute(ctx, ggml_mul_mat(ctx, vt, s), 0, 2, 1, 3));
}

// Time steps [first, first + n) of a [C, T, H] tensor.
ggml_tensor * steps(ggml_context * ctx, ggml_tensor * t, int64_t first, int64_t n) {
    // A view that keeps the parent's head stride, so it is not contiguous when n is less than T;
    // callers copy it before multiplying.
    return ggml_view_3d(ctx, t, t->ne[0], n, t->ne[2], t->nb[1], t->nb[2], first * t->nb[1]);
}

}  // namespace

// Puts n earlier steps in front of x so that a causal convolution yields as many steps as x has.
// When streaming it also registers the history the next chunk will need.
ggml_tensor * with_history(render_ctx & rc, ggml_tensor * x, int n) {
    if (n == 0) {
        return x;
    }
    if (rc.bf16) {
        // A whole sequence has no earlier chunk, so its past is n zero steps and no history
        // tensors are registered.
        return ggml_pad_ext(rc.ctx, x, 0, 0, n, 0, 0, 0, 0, 0);
    }
    ggml_tensor * h = ggml_new_tensor_2d(rc.ctx, GGML_TYPE_F32, x->ne[0], n);  // [C, n]
    ggml_set_input(h);
    ggml_tensor * c = ggml_concat(rc.ctx, h, x, 1);  // [C, n + T]
    // The next chunk starts after the committed steps, so its history is the n columns before that
    // point. With n = 6, commit 4 and stride 1, columns 4 to 9 of c are kept, which are steps -2
    // to 3 of x. The view fits as long as commit x stride does not exceed the steps in x.
    const int64_t first = (int64_t) rc.commit * rc.stride;
    ggml_tensor * o = ggml_cont(rc.ctx, ggml_view_2d(rc.ctx, c, c->ne[0], n, c->nb[1], first * c->nb[1]));  // [C, n]
    // Marked as an output so that the allocator does not reuse its memory before it is read.
    ggml_set_output(o);
    // Both lists grow together: index i in each belongs to the same convolution, in build order.
    rc.hist_in.push_back(h);
    rc.hist_out.push_back(o);
    return c;
}

// x + inv sin^2(a x) over a row of C channels.
__attribute__((target_clones("avx512f", "avx2", "default")))
void snake_row(float * y, const float * x, const float * a, const float * inv, int64_t C) {
    for (int64_t i = 0; i < C; ++i) {
        const float s = sine_unsigned(a[i] * x[i]);
        y[i] = inv[i] * (s * s) + x[i];
    }
}

// Splits the work by rows, not by values, because alpha and inv_alpha hold one value per channel
// and every row must start at channel 0. Both are read as C packed F32 values.
void snake_cpu(ggml_tensor * dst, const ggml_tensor * x, const ggml_tensor * alpha, const ggml_tensor * inv_alpha,
               int ith, int nth, void * /*userdata*/) {
    const int64_t C = x->ne[0];
    const int64_t R = ggml_nrows(x);
    const int64_t r0 = R * ith / nth, r1 = R * (ith + 1) / nth;
    const float * a = (const float *) alpha->data;
    const float * inv = (const float *) inv_alpha->data;
    for (int64_t r = r0; r < r1; ++r) {
        snake_row((float *) dst->data + r * C, (const float *) x->data + r * C, a, inv, C);
    }
}

ggml_tensor * snake(render_ctx & rc, ggml_tensor * x, const std::string & prefix) {
    ggml_tensor * alpha = rc.model.get(prefix + ".alpha");
    ggml_tensor * inv = rc.model.get(prefix + ".inv_alpha");
    if (!alpha || !inv) {
        return nullptr;
    }
    if (rc.model.gpu) {
        const int64_t C = x->ne[0];
        // Alpha is reshaped to [C, 1] so that ggml broadcasts it over time.
        ggml_tensor * s = ggml_sin(rc.ctx, ggml_mul(rc.ctx, x, ggml_reshape_2d(rc.ctx, alpha, C, 1)));
        return ggml_add(rc.ctx, x, ggml_mul(rc.ctx, ggml_sqr(rc.ctx, s), ggml_reshape_2d(rc.ctx, inv, C, 1)));
    }
    GGML_ASSERT(ggml_is_contiguous(x) && x->type == GGML_TYPE_F32);
    return ggml_map_custom3(rc.ctx, x, alpha, inv, snake_cpu, GGML_N_TASKS_MAX, nullptr);
}

// Pre-norm attention and feed-forward, each branch scaled by a learned factor and added to its
// input. The mask covers the whole ring when streaming, otherwise keys and queries of the whole
// sequence.
ggml_tensor * transformer_layer(render_ctx & rc, ggml_tensor * x, const std::string & p, const qeb_stage_hp & stage,
                         ggml_tensor * pos, ggml_tensor * rows, ggml_tensor * mask) {
    ggml_context * ctx = rc.ctx;
    const qeb_model & m = rc.model;
    const int64_t D = stage.d_model, Hn = stage.n_head, hd = D / Hn, T = x->ne[1];
    ggml_tensor * Kc = nullptr;
    ggml_tensor * Vc = nullptr;
    if (rc.stream) {
        // The caches are indexed by a counter that runs on across stages, so layers must be built
        // in the same order for every graph of a stream.
        Kc = rc.stream->k_cache[rc.layer];
        Vc = rc.stream->v_cache[rc.layer];
    }
    rc.layer++;

    ggml_tensor * norm1_w = m.get(p + ".norm1.weight");
    ggml_tensor * norm1_b = m.get(p + ".norm1.bias");
    ggml_tensor * qkv_w = m.get(p + ".qkv.weight");
    ggml_tensor * wo = m.get(p + ".wo.weight");
    ggml_tensor * attn_scale = m.get(p + ".attn_scale");
    ggml_tensor * norm2_w = m.get(p + ".norm2.weight");
    ggml_tensor * norm2_b = m.get(p + ".norm2.bias");
    ggml_tensor * ffn1 = m.get(p + ".ffn1.weight");
    ggml_tensor * ffn2 = m.get(p + ".ffn2.weight");
    ggml_tensor * ffn_scale = m.get(p + ".ffn_scale");
    if (!norm1_w || !norm1_b || !qkv_w || !wo || !attn_scale || !norm2_w || !norm2_b || !ffn1 || !ffn2 ||
        !ffn_scale) {
        return nullptr;
    }

    ggml_tensor * h = layer_norm(rc, x, m.ln_eps, norm1_w, norm1_b);
    trace_name(rc, p, h, "stage.0.l0.norm1");
    h = narrow(rc, h);
    ggml_tensor * qkv = narrow(rc, weight_product(rc, qkv_w, h));  // [3D, T]
    trace_name(rc, p, qkv, "stage.0.l0.qkv");

    auto head_view = [&](int64_t offset) {  // [hd, Hn, T]
        // Queries, keys and values lie one after another in each qkv column, at offsets 0, D and
        // 2D. The views share that memory.
        return ggml_view_3d(ctx, qkv, hd, Hn, T, hd * sizeof(float), qkv->nb[1], offset * sizeof(float));
    };
    auto rope = [&](ggml_tensor * t) {  // rows of the view are contiguous, as rope needs
        // ggml_rope_ext takes positions along the third axis, which is why T is last here and the
        // permutation to [hd, T, Hn] comes afterwards. Values are not rotated.
        return ggml_rope_ext(ctx, t, pos, nullptr, (int) hd, 0, 0, 10000.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    };
    ggml_tensor * q = narrow(rc, rope(head_view(0)));
    ggml_tensor * k = narrow(rc, rope(head_view(D)));
    // [hd, T, Hn]
    q = ggml_permute(ctx, q, 0, 2, 1, 3);
    k = ggml_permute(ctx, k, 0, 2, 1, 3);
    ggml_tensor * v = ggml_permute(ctx, head_view(2 * D), 0, 2, 1, 3);
    const bool flash = !rc.bf16 && m.flash_attn;
    if (rc.stream) {
        // The rings [hd, L, Hn] take the new keys and values; attention runs over the whole ring.
        k = ggml_set_rows(ctx, Kc, k, rows);
        // Using the results of ggml_set_rows, not Kc and Vc, makes attention depend on the writes;
        // reading the caches directly would leave the order open.
        v = ggml_set_rows(ctx, Vc, v, rows);
    } else if (!flash) {
        k = ggml_cont(ctx, k);
        v = ggml_cont(ctx, v);
    }
    if (!flash) {
        q = ggml_cont(ctx, q);
    }
    const float scale = 1.0f / std::sqrt((float) hd);

    ggml_tensor * o = nullptr;  // [D, T]
    if (flash) {
        o = ggml_flash_attn_ext(ctx, q, k, v, mask, scale, 0.0f, 0.0f);  // [hd, Hn, T]
        ggml_flash_attn_ext_set_prec(o, GGML_PREC_F32);
        o = ggml_reshape_2d(ctx, o, D, T);
    } else if (!rc.bf16) {
        o = ggml_reshape_2d(ctx, matmul_attention(ctx, q, k, v, mask, scale), D, T);
    } else {
        // Whole-sequence attention in query blocks whose keys are limited to the context.
        for (int64_t b = 0; b < T; b += 512) {
            const int64_t e = std::min<int64_t>(b + 512, T);
            // The first query of a block reaches back context - 1 steps. With context 250 and b =
            // 512, keys start at 263. Scores then need at most 512 x (511 + context) entries per
            // head instead of T x T.
            const int64_t k0 = std::max<int64_t>(0, b - stage.context + 1);
            // Crops the mask to the same keys and queries. It is still needed inside a block,
            // since later queries would otherwise see keys beyond their context and earlier ones
            // would see the future.
            ggml_tensor * mb = ggml_cont(
                ctx, ggml_view_2d(ctx, mask, e - k0, e - b, mask->nb[1], b * mask->nb[1] + k0 * mask->nb[0]));
            ggml_tensor * ob = matmul_attention(ctx, ggml_cont(ctx, steps(ctx, q, b, e - b)), ggml_cont(ctx, steps(ctx, k, k0, e - k0)),
                                                ggml_cont(ctx, steps(ctx, v, k0, e - k0)), mb, scale);
            ob = ggml_reshape_2d(ctx, ob, D, e - b);
            o = o ? ggml_concat(ctx, o, ob, 1) : ob;
        }
    }
    o = narrow(rc, o);
    trace_name(rc, p, o, "stage.0.l0.sdpa");

    ggml_tensor * a = narrow(rc, weight_product(rc, wo, o));
    // The residual sum stays in F32; in bf16 mode the branches are rounded, not the running sum.
    ggml_tensor * r = ggml_add(ctx, x, ggml_mul(ctx, a, attn_scale));
    ggml_tensor * g = narrow(rc, layer_norm(rc, r, m.ln_eps, norm2_w, norm2_b));
    ggml_tensor * f = narrow(rc, weight_product(rc, ffn1, g));
    f = narrow(rc, gelu_erf(rc, f));
    f = narrow(rc, weight_product(rc, ffn2, f));
    return ggml_add(ctx, r, ggml_mul(ctx, f, ffn_scale));
}

// Depthwise causal convolution, normalization and two pointwise products around a GELU, added back
// to x.
ggml_tensor * convnext_block(render_ctx & rc, ggml_tensor * x, const std::string & p) {
    ggml_context * ctx = rc.ctx;
    const qeb_model & m = rc.model;
    ggml_tensor * w = m.get(p + ".dw.weight");  // [C, K]
    ggml_tensor * dw_b = m.get(p + ".dw.bias");
    ggml_tensor * norm_w = m.get(p + ".norm.weight");
    ggml_tensor * norm_b = m.get(p + ".norm.bias");
    ggml_tensor * pw1 = m.get(p + ".pw1.weight");
    ggml_tensor * pw1_b = m.get(p + ".pw1.bias");
    ggml_tensor * pw2 = m.get(p + ".pw2.weight");
    ggml_tensor * pw2_b = m.get(p + ".pw2.bias");
    if (!w || !dw_b || !norm_w || !norm_b || !pw1 || !pw1_b || !pw2 || !pw2_b) {
        return nullptr;
    }
    const int64_t C = x->ne[0], T = x->ne[1], K = w->ne[1];
    ggml_tensor * xi = narrow(rc, x);
    ggml_tensor * hx = with_history(rc, xi, (int) (K - 1));  // [C, T + K - 1]

    // Causal depthwise convolution, oldest tap first; tap K - 1 sees the current step.
    ggml_tensor * sum = nullptr;
    for (int64_t i = 0; i < K; ++i) {
        ggml_tensor * xs = ggml_view_2d(ctx, hx, C, T, hx->nb[1], i * hx->nb[1]);
        ggml_tensor * tap = ggml_view_1d(ctx, w, C, i * w->nb[1]);
        ggml_tensor * term = ggml_mul(ctx, xs, tap);
        // Adds the taps in a fixed order and in F32, so bf16 rounding happens once, on the
        // finished sum.
        sum = sum ? ggml_add(ctx, sum, term) : term;
    }
    ggml_tensor * y = narrow(rc, ggml_add(ctx, narrow(rc, sum), dw_b));
    ggml_tensor * n = narrow(rc, layer_norm(rc, y, m.convnext_eps, norm_w, norm_b));
    ggml_tensor * u = narrow(rc, ggml_add(ctx, weight_product(rc, pw1, n), pw1_b));
    u = narrow(rc, gelu_erf(rc, u));
    ggml_tensor * v = narrow(rc, ggml_add(ctx, weight_product(rc, pw2, u), pw2_b));
    ggml_tensor * out = ggml_add(ctx, x, v);
    // In bf16 mode the caller chooses through narrow_out whether the block's result is rounded
    // too.
    return rc.bf16 && rc.narrow_out ? narrow(rc, out) : out;
}

namespace {

// The unfolded input of one step holds at most this many values (64 MB).
constexpr int64_t k_unfold_values = int64_t(1) << 24;

// wk [K x IC, OC] times the causally padded input x [IC, T] unfolded (im2col) at stride s and
// dilation d: [OC, T / s]. A long input is unfolded a run of output frames at a time, each run
// written into its place of the result, so the unfolding (K times the input) never exists
// whole; every output frame is the same product either way.
ggml_tensor * unfolded_conv(ggml_context * ctx, ggml_tensor * wp, ggml_tensor * wk, ggml_tensor * x, int d, int s) {
    const int64_t K = wp->ne[0], IC = wp->ne[1], OC = wk->ne[1], T = x->ne[1];
    // With this padding output frame t ends at input step (t + 1) x s - 1 and never sees later
    // input. For K = 8, d = 1, s = 4 and T = 40, pad is 4, T_out is 10 and frame 0 covers steps -4
    // to 3. Steps left over after the last full stride are dropped.
    const int64_t pad = d * (K - 1) - s + 1;
    const int64_t T_out = (T + pad - d * (K - 1) - 1) / s + 1;
    // At least one frame per run, even when a single one exceeds the limit. K = 7 and IC = 512
    // give 4681 frames.
    const int64_t run = std::max<int64_t>(1, k_unfold_values / (K * IC));
    // No implicit convolution in this ggml: im2col on both paths.
    auto product = [&](int64_t first, int64_t n) {  // output frames [first, first + n): [OC, n]
        const int64_t begin = first * s - pad, end = (first + n - 1) * s + d * (K - 1) + 1 - pad;
        const int64_t from = std::max<int64_t>(begin, 0);
        ggml_tensor * xs = ggml_view_2d(ctx, x, IC, end - from, x->nb[1], from * x->nb[1]);
        // Zeros are added just for the part before the start of x. Later runs read real input that
        // overlaps the previous run, so a seam gives the same frames as one pass.
        if (from > begin) {
            xs = ggml_pad_ext(ctx, xs, 0, 0, (int) (from - begin), 0, 0, 0, 0, 0);
        }
        ggml_tensor * xt = ggml_cont(ctx, ggml_transpose(ctx, xs));
        // ggml_im2col takes only the kernel's shape from wp; the weights enter in the product with
        // wk. Its padding is 0 because xs is already padded.
        ggml_tensor * col = ggml_im2col(ctx, wp, xt, s, 0, 0, 0, d, 0, false, GGML_TYPE_F32);
        ggml_tensor * p = ggml_mul_mat(ctx, wk, ggml_reshape_2d(ctx, col, K * IC, col->ne[1]));
        ggml_mul_mat_set_prec(p, GGML_PREC_F32);
        return p;
    };
    if (T_out <= run) {
        return product(0, T_out);
    }
    ggml_tensor * y = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, OC, T_out);
    for (int64_t first = 0; first < T_out; first += run) {
        // Each write takes the previous result as its target, which chains the runs: reaching the
        // last y in the graph reaches all of them.
        y = ggml_set_2d_inplace(ctx, y, product(first, std::min(run, T_out - first)), y->nb[1], first * y->nb[1]);
    }
    return y;
}

}  // namespace

// Weights are [IC, OC, K] and are cast to BF16 in either mode, while the product is asked for in
// F32 precision.
ggml_tensor * encoder_conv(render_ctx & rc, ggml_tensor * w, ggml_tensor * b, ggml_tensor * x, int dilation,
                           int stride) {
    ggml_context * ctx = rc.ctx;
    const int64_t IC = w->ne[0], OC = w->ne[1], K = w->ne[2];
    x = narrow(rc, x);
    ggml_tensor * y = nullptr;
    // A kernel of one step without stride needs neither padding nor unfolding, so it is a plain
    // matrix product.
    if (K == 1 && stride == 1) {
        y = ggml_mul_mat(ctx, ggml_cast(ctx, ggml_reshape_2d(ctx, w, IC, OC), GGML_TYPE_BF16), x);
        ggml_mul_mat_set_prec(y, GGML_PREC_F32);
    } else {
        // Puts the taps first, so that a flattened kernel has the same value order as an unfolded
        // input column.
        ggml_tensor * wp = ggml_cont(ctx, ggml_permute(ctx, w, 1, 2, 0, 3));  // [K, IC, OC]
        ggml_tensor * wk = ggml_cast(ctx, ggml_reshape_2d(ctx, wp, K * IC, OC), GGML_TYPE_BF16);
        y = unfolded_conv(ctx, wp, wk, x, dilation, stride);
    }
    y = narrow(rc, y);
    y = narrow(rc, ggml_add(ctx, y, ggml_reshape_2d(ctx, b, OC, 1)));
    return y;
}

// Stride 1 keeps the number of steps, so the residual can be added without cropping.
ggml_tensor * conv_causal(render_ctx & rc, ggml_tensor * w, ggml_tensor * b, ggml_tensor * x, int dilation,
                          ggml_tensor * residual) {
    const int64_t IC = w->ne[0];
    GGML_ASSERT(x->ne[0] == IC);
    ggml_tensor * y = encoder_conv(rc, w, b, x, dilation, 1);
    return residual ? ggml_add(rc.ctx, residual, y) : y;
}

qeb_model::qeb_graph::~qeb_graph() {
    // Set just for GPU graphs allocated without a scheduler; other graphs use an allocator held by
    // the model, which must outlive them.
    if (galloc) {
        ggml_gallocr_free(galloc);
    }
    if (ctx) {
        ggml_free(ctx);
    }
}

// Builds and allocates the graph for T code frames, of which commit become history for the next
// chunk. Returns null when a weight is missing or allocation fails; the partly built graph is then
// released by its destructor.
std::shared_ptr<qeb_model::qeb_graph> build_decode_graph(const qeb_model & m, qeb_stream & stream, int T, int commit,
                                                         const std::vector<bool> & partial) {
    auto g = std::make_shared<qeb_model::qeb_graph>();
    // The arena holds tensor descriptions, not data (no_alloc is true), so inputs can be filled
    // only after this function has returned.
    ggml_init_params params = {67108864, nullptr, true};
    g->ctx = ggml_init(params);
    g->graph = ggml_new_graph_custom(g->ctx, 16384, false);
    g->stream_id = stream.id;
    ggml_context * ctx = g->ctx;

    render_ctx rc(m);
    rc.ctx = ctx;
    rc.commit = commit;
    rc.graph = g->graph;
    rc.stream = &stream;

    const int K = m.n_codebooks;
    g->codes.resize(K);
    g->scales.assign(K, nullptr);
    for (int k = 0; k < K; ++k) {
        g->codes[k] = ggml_new_tensor_1d(ctx, GGML_TYPE_I32, T);
        ggml_set_input(g->codes[k]);
    }
    auto missing = [] { return std::shared_ptr<qeb_model::qeb_graph>(); };

    // Semantic path -> acc [latent_dim, T]
    ggml_tensor * sem_table = m.get("sem.table");
    ggml_tensor * sem_bias = m.get("sem.bias");
    if (!sem_table || !sem_bias) {
        return missing();
    }
    ggml_tensor * x = ggml_add(ctx, ggml_get_rows(ctx, sem_table, g->codes[0]), sem_bias);  // [S, T]
    for (int i = 0; i < m.sem_head_depth && x; ++i) {
        x = convnext_block(rc, x, "sem_head." + std::to_string(i));
    }
    ggml_tensor * sem_out = m.get("sem_head.out.weight");
    ggml_tensor * sem_out_b = m.get("sem_head.out.bias");
    if (!x || !sem_out || !sem_out_b) {
        return missing();
    }
    ggml_tensor * acc = ggml_add(ctx, weight_product(rc, sem_out, x), sem_out_b);

    for (int k = 1; k < K; ++k) {
        ggml_tensor * table = m.get("res." + std::to_string(k - 1) + ".table");
        if (!table) {
            return missing();
        }
        ggml_tensor * row = ggml_get_rows(ctx, table, g->codes[k]);  // [latent_dim, T]
        // A codebook marked partial gets one factor per step, so its contribution can be weighted
        // or, with 0, dropped at single steps. A non-empty partial needs K entries; entry 0 is not
        // read.
        if (!partial.empty() && partial[k]) {
            g->scales[k] = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 1, T);
            ggml_set_input(g->scales[k]);
            row = ggml_mul(ctx, row, g->scales[k]);
        }
        acc = ggml_add(ctx, acc, row);
    }
    ggml_tensor * bias = m.get("res.bias");
    if (!bias) {
        return missing();
    }
    // Any non-empty partial, even with no entry set, replaces the stored bias with a per-step
    // input that the caller must fill.
    if (!partial.empty()) {
        g->res_bias_in = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, m.latent_dim, T);
        ggml_set_input(g->res_bias_in);
        bias = g->res_bias_in;
    }
    x = ggml_add(ctx, acc, bias);

    for (size_t j = 0; j < m.stages.size(); ++j) {
        const qeb_stage_hp & st = m.stages[j];
        const std::string p = "stage." + std::to_string(j);
        ggml_tensor * in_w = m.get(p + ".in.weight");
        if (!in_w) {
            return missing();
        }
        x = weight_product(rc, in_w, x);  // [d_model, tokens]
        const int64_t tokens = x->ne[1];
        const int32_t L = stream.cache_len[j];
        stage_attn a;
        a.pos = ggml_new_tensor_1d(ctx, GGML_TYPE_I32, tokens);
        a.rows = ggml_new_tensor_1d(ctx, GGML_TYPE_I32, tokens);
        // One row of L entries per token, because attention runs over the whole ring; slots that
        // hold nothing valid for a token have to be masked out.
        a.mask = ggml_new_tensor_2d(ctx, GGML_TYPE_F16, L, tokens);
        ggml_set_input(a.pos);
        ggml_set_input(a.rows);
        ggml_set_input(a.mask);
        // Recorded before this stage's patch factor is applied below, since attention runs at the
        // stage's input rate.
        a.stride = rc.stride;
        a.tokens = (int32_t) tokens;
        a.context = st.context;
        a.cache_len = L;
        g->attn.push_back(a);
        for (int l = 0; l < st.n_layer && x; ++l) {
            x = transformer_layer(rc, x, p + ".l" + std::to_string(l), st, a.pos, a.rows, a.mask);
        }
        if (!x) {
            return missing();
        }
        if (st.out_dim > 0) {
            ggml_tensor * out_w = m.get(p + ".out.weight");
            if (!out_w) {
                return missing();
            }
            x = weight_product(rc, out_w, x);  // [out_dim, tokens]
        }
        if (st.patch > 1) {
            const int64_t pch = st.patch, Cx = x->ne[0];
            // From here on one committed frame spans more steps, and with_history must skip that
            // many more in the following blocks.
            rc.stride *= st.patch;
            // step p*t + s, channel c <- step t, channel p*c + s: [Cx / p, p * tokens]
            x = ggml_reshape_3d(ctx, x, pch, Cx / pch, tokens);
            // With 6 channels and a patch of 2, one token becomes two steps: the first takes
            // channels 0, 2 and 4, the second 1, 3 and 5.
            x = ggml_reshape_2d(ctx, ggml_cont(ctx, ggml_permute(ctx, x, 1, 0, 2, 3)), Cx / pch, pch * tokens);
        }
    }

    for (int i = 0; i < m.head_depth && x; ++i) {
        x = convnext_block(rc, x, "head." + std::to_string(i));
    }
    ggml_tensor * norm_w = m.get("head.norm.weight");
    ggml_tensor * norm_b = m.get("head.norm.bias");
    if (!x || !norm_w || !norm_b) {
        return missing();
    }
    ggml_tensor * n = layer_norm(rc, x, m.convnext_eps, norm_w, norm_b);
    for (int k = 0; k < 2; ++k) {
        ggml_tensor * w = m.get("head.out." + std::to_string(k) + ".weight");
        ggml_tensor * b = m.get("head.out." + std::to_string(k) + ".bias");
        if (!w || !b) {
            return missing();
        }
        g->out[k] = ggml_add(ctx, weight_product(rc, w, n), b);  // [n_fft[k] + 2, 16 T]
        ggml_set_output(g->out[k]);
        ggml_build_forward_expand(g->graph, g->out[k]);
    }
    for (ggml_tensor * h : rc.hist_out) {
        // Neither head depends on the history outputs, so they must be added explicitly or they
        // would not be computed.
        ggml_build_forward_expand(g->graph, h);
    }
    // Runs after the graph is complete, so that matrix products from every builder above are
    // covered.
    for (int i = 0; i < ggml_graph_n_nodes(g->graph); ++i) {
        ggml_tensor * node = ggml_graph_node(g->graph, i);
        if (node->op == GGML_OP_MUL_MAT) {
            ggml_mul_mat_set_prec(node, GGML_PREC_F32);
        }
    }
    g->hist_in = std::move(rc.hist_in);
    g->hist_out = std::move(rc.hist_out);

    bool allocated = false;
    if (m.sched) {
        // The scheduler serves one graph at a time: the reset drops the previous graph's
        // allocation, whose tensors must not be used any more.
        ggml_backend_sched_reset(m.sched);
        allocated = ggml_backend_sched_alloc_graph(m.sched, g->graph);
    } else {
        // A CPU graph lives for one chunk: the decoder's allocator and its buffer serve
        // every chunk. A GPU graph is cached with an allocator of its own.
        ggml_gallocr *& galloc = m.gpu ? g->galloc : m.galloc;
        // The reference stores a new allocator with its owner. On the CPU the next build reuses
        // the same buffer, so outputs and history of one chunk must be read before the next graph
        // is built.
        if (!galloc) {
            galloc = ggml_gallocr_new(m.buft);
        }
        allocated = galloc && ggml_gallocr_alloc_graph(galloc, g->graph);
    }
    if (!allocated) {
        std::fprintf(stderr, "qeb: graph allocation failed\n");
        return nullptr;
    }
    return g;
}
