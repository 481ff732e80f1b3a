#pragma once
// Custom CPU operations of the backbone graph. Weight products (F16, float32 or Q8_0 weights): a weight [K, N] times
// float32 columns [K, M] gives [N, M], and a stack of expert weights [K, N, E]
// times the columns its router chose for each row; every product accumulated in float32 from
// the columns as they are (not rounded to F16 first). Each weight row block is
// read once from memory for all columns and each dot product is summed in the
// same order whatever the column count, the thread count or the instruction set,
// so a row's result does not depend on the rows computed beside it nor on the CPU.

#include "ggml.h"

#include <vector>

// The instruction sets the operations' kernels are built for. The operations use
// the widest this CPU runs; all give the same bits.
enum kavel3_cpu_isa { KAVEL3_CPU_PLAIN, KAVEL3_CPU_AVX2, KAVEL3_CPU_AVX512, KAVEL3_CPU_AVX512_VNNI };

bool kavel3_cpu_runs(kavel3_cpu_isa isa);

// Makes the operations computed from now on use isa; false (and no change) when
// this CPU cannot run it.
bool kavel3_cpu_use_isa(kavel3_cpu_isa isa);

kavel3_cpu_isa kavel3_cpu_isa_in_use();

const char * kavel3_cpu_isa_name(kavel3_cpu_isa isa);

// True when the operands fit the operation: an F16, float32 or Q8_0 matrix (Q8_0
// rows of whole blocks) and float32 columns, both two-dimensional with contiguous rows.
bool kavel3_matmul_fits(const ggml_tensor * w, const ggml_tensor * x);

// w x x: [N, M] float32. The caller checks kavel3_matmul_fits first.
ggml_tensor * kavel3_matmul(ggml_context * ctx, ggml_tensor * w, ggml_tensor * x);

// w x x for a float32 matrix and many columns (the codec's products), each output
// one running sum over k in order, as a plain loop of fma adds it: the same bits
// whatever the column count, the thread count or the instruction set, but not
// those of kavel3_matmul.
bool kavel3_gemm_fits(const ggml_tensor * w, const ggml_tensor * x);

ggml_tensor * kavel3_gemm(ggml_context * ctx, ggml_tensor * w, ggml_tensor * x);

// w x (rmsnorm(x) * g), each column of x normed as ggml's RMS_NORM (eps) and
// MUL norm it: g [K] float32, or null for the norm alone.
bool kavel3_matmul_normed_fits(const ggml_tensor * w, const ggml_tensor * x, const ggml_tensor * g);

ggml_tensor * kavel3_matmul_normed(ggml_context * ctx, ggml_tensor * w, ggml_tensor * x, ggml_tensor * g, float eps);

// The products of several weights with the same columns x in one node, each as
// kavel3_matmul (or, normed, kavel3_matmul_normed with g and eps) gives it:
// [sum of the weights' N, M], each weight's rows after those of the weights before
// it. At least two weights, at most GGML_MAX_SRC - 2.
bool kavel3_matmul_many_fits(const std::vector<ggml_tensor *> & ws, const ggml_tensor * x, const ggml_tensor * g);

ggml_tensor * kavel3_matmul_many(ggml_context * ctx, const std::vector<ggml_tensor *> & ws, ggml_tensor * x,
                                 ggml_tensor * g, bool normed, float eps);

// The same for an expert stack: as [K, N, E] F16, float32 or Q8_0, b [K, 1 or n_used, T] float32
// (one column for all chosen experts of a row, or one each), ids [n_used, T] the
// chosen experts; gives [N, n_used, T] like ggml_mul_mat_id.
bool kavel3_matmul_id_fits(const ggml_tensor * as, const ggml_tensor * b, const ggml_tensor * ids);

ggml_tensor * kavel3_matmul_id(ggml_context * ctx, ggml_tensor * as, ggml_tensor * b, ggml_tensor * ids);

// silu(gate x b) * (up x b) for two expert stacks of one shape, in one pass (each
// stack as kavel3_matmul_id_fits takes it).
ggml_tensor * kavel3_matmul_id_swiglu(ggml_context * ctx, ggml_tensor * gate, ggml_tensor * up, ggml_tensor * b,
                                      ggml_tensor * ids);

// The full attention residual at a point as one operation (the CPU form of a
// norm, a key product, two stores, a soft-max and a weighted sum): stores v
// [E, T] as value count - 1 of the bank V [E, P values, T] and its logits
// q . rmsnorm(v) at every point as value count - 1 of the bank K [P values,
// P points, T], and gives sum_j softmax_j(K[j, point]) V[j] over the count
// values so far: [E, T]. q [E, P] holds one query per point (F16 or float32).
bool kavel3_attnres_fits(const ggml_tensor * q, const ggml_tensor * v);

ggml_tensor * kavel3_attnres_mix(ggml_context * ctx, ggml_tensor * v, ggml_tensor * q, ggml_tensor * K, ggml_tensor * V,
                                 int point, int count, float eps);

// The mixture of an expert stack's outputs: for each row t, the sum over its
// choices j of softmax_j(logits[ids[j, t], t]) x (as[ids[j, t]] x b column j, t):
// [N, T]. logits [E, T] float32.
ggml_tensor * kavel3_matmul_id_mix(ggml_context * ctx, ggml_tensor * as, ggml_tensor * b, ggml_tensor * ids,
                                   ggml_tensor * logits);

// The two operations above apart, for expert outputs computed before (with an
// accent term added): silu(gate) * up of [N, k, T] float32 columns, and the
// mixture of outputs y [N, k, T] as kavel3_matmul_id_mix weighs them, giving the
// same bits as the fused forms for the same outputs. Fit: float32 columns of
// contiguous rows, one per choice of ids (logits may be null to check the SwiGLU).
bool kavel3_expert_outputs_fit(const ggml_tensor * y, const ggml_tensor * ids, const ggml_tensor * logits);

ggml_tensor * kavel3_swiglu(ggml_context * ctx, ggml_tensor * gate, ggml_tensor * up);

ggml_tensor * kavel3_expert_mix(ggml_context * ctx, ggml_tensor * y, ggml_tensor * ids, ggml_tensor * logits);

// softcap tanh(y / softcap) of float32 values in one pass, computed as ggml's
// scale, sigmoid and scale-bias nodes compute softcap (2 sigmoid(2 y / softcap) - 1).
bool kavel3_softcap_fits(const ggml_tensor * y);

ggml_tensor * kavel3_softcap(ggml_context * ctx, ggml_tensor * y, float softcap);

// The k experts of each row with the largest logits - bias (+ mask), the lower
// index first among equal scores: I32 [k, T]. logits [E, T], bias [E] or
// [E, T] (contiguous), mask [E], all float32; mask may be null.
ggml_tensor * kavel3_route(ggml_context * ctx, ggml_tensor * logits, ggml_tensor * bias, ggml_tensor * mask, int k);

// The decay and write strength of a Gated DeltaNet layer as one operation:
// a, b [H, c] float32 rows of the projection (rows may be strided), dt_bias and
// a_log [H] float32, active null or [c] float32 (0 for an idle slot); gives
// [H, c, 2]: -softplus(a + dt_bias) exp(a_log), then sigmoid(b), each times active.
ggml_tensor * kavel3_gdn_gates(ggml_context * ctx, ggml_tensor * a, ggml_tensor * b, ggml_tensor * dt_bias,
                               ggml_tensor * a_log, ggml_tensor * active);

// One decode step of a Gated DeltaNet layer's short convolution as one operation:
// x [C, N] the step's channel values (rows may be strided), prev [K - 1, C, N] each
// position's last K - 1 inputs, w [K, C] the kernel, all float32. Stores each
// position's new last inputs as row rows[b] (I32 [N]) of block [(K - 1) C, slots]
// and gives [C, N]: silu of the convolution, the first qk_heads heads of head_dim
// channels L2-normed and scaled by 1 / sqrt(head_dim). K is at most 8.
bool kavel3_gdn_conv_step_fits(const ggml_tensor * x, const ggml_tensor * prev, const ggml_tensor * w, int64_t head_dim);

ggml_tensor * kavel3_gdn_conv_step(ggml_context * ctx, ggml_tensor * x, ggml_tensor * prev, ggml_tensor * w,
                                   ggml_tensor * block, ggml_tensor * rows, int head_dim, int qk_heads);

// One decode step of a Gated DeltaNet layer after its input projection, as one
// operation: proj [4 HD + 2 H, N] float32 (rows may be strided) holds each
// position's convolution inputs (query, key and value heads), z, a and b; prev
// [K - 1, 3 HD, N] each position's last K - 1 inputs (updated in place), w [K, 3 HD]
// the kernel, dt_bias and a_log [H], active null or [N], state [D, D, H, N] (row j
// of a head's block its state's column j; updated in place), gain null or [D]. The
// query and key heads are normed as kavel3_gdn_conv_step norms them, the gates are
// kavel3_gdn_gates' and each state row takes s = e^decay S_j, s += beta (v[j] - s . k) k,
// o[j] = (s . q) / sqrt(D). Gives [HD, N]: silu(z) times o normed as ggml's RMS_NORM
// (eps) and times gain. An idle position (active 0) keeps its tails and state and
// gives zeros. D is a multiple of 16.
bool kavel3_gdn_decode_fits(const ggml_tensor * proj, const ggml_tensor * prev, const ggml_tensor * w,
                            const ggml_tensor * state);

ggml_tensor * kavel3_gdn_decode(ggml_context * ctx, ggml_tensor * proj, ggml_tensor * prev, ggml_tensor * w,
                                ggml_tensor * dt_bias, ggml_tensor * a_log, ggml_tensor * active, ggml_tensor * state,
                                ggml_tensor * gain, float eps);

// One decode step of attention over cached keys and values: q [D, H, S] float32
// (D a multiple of 16), K and V float32 [at least D, R, Hkv, S] (Hkv dividing H;
// query head i reads key head i / (H / Hkv)), mask [R, Q, 1, S] F16, of which
// each position's first row is added to its logits (-inf: the row is not read).
// Gives [D, H, S]: softmax(scale q . K + mask) V for each head.
bool kavel3_attend_step_fits(const ggml_tensor * q, const ggml_tensor * K, const ggml_tensor * V,
                             const ggml_tensor * mask);

ggml_tensor * kavel3_attend_step(ggml_context * ctx, ggml_tensor * q, ggml_tensor * K, ggml_tensor * V,
                                 ggml_tensor * mask, float scale);
