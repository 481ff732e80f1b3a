// The CPU operations checked against plain double-precision loops; each kernel
// twin this CPU runs (AVX2, AVX-512) must give the plain C++ twin's bits.

#include "kavel3-cpu-ops.h"

#include "ggml-alloc.h"
#include "ggml-backend.h"
#include "ggml-cpu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

using vec = std::vector<float>;

// F16-exact weights and float32 columns of seeded values.
vec seeded(size_t n, uint32_t seed, bool f16_exact) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    vec v(n);
    for (float & x : v) {
        x = value(gen);
        if (f16_exact) {
            x = ggml_fp16_to_fp32(ggml_fp32_to_fp16(x));
        }
    }
    return v;
}

// Builds one graph on a CPU backend (3 threads unless told), fills its inputs and
// returns the result tensor's values.
struct graph_run {
    ggml_context * ctx = nullptr;
    ggml_backend_t backend = nullptr;
    ggml_backend_buffer_t buffer = nullptr;
    ggml_cgraph * graph = nullptr;

    explicit graph_run(int threads = 3) {
        ggml_init_params params = {64 * ggml_tensor_overhead() + ggml_graph_overhead(), nullptr, true};
        ctx = ggml_init(params);
        backend = ggml_backend_cpu_init();
        ggml_backend_cpu_set_n_threads(backend, threads);
    }
    ~graph_run() {
        ggml_backend_buffer_free(buffer);
        ggml_backend_free(backend);
        ggml_free(ctx);
    }

    // The graph is built and allocated at the first run; later runs compute it again.
    vec run(ggml_tensor * out, const std::function<void()> & fill) {
        if (!graph) {
            graph = ggml_new_graph(ctx);
            ggml_build_forward_expand(graph, out);
            buffer = ggml_backend_alloc_ctx_tensors(ctx, backend);
        }
        fill();
        EXPECT_EQ(ggml_backend_graph_compute(backend, graph), GGML_STATUS_SUCCESS);
        vec y(ggml_nelements(out));
        ggml_backend_tensor_get(out, y.data(), 0, y.size() * sizeof(float));
        return y;
    }
};

void set_f16(ggml_tensor * t, const vec & v) {
    std::vector<ggml_fp16_t> h(v.size());
    ggml_fp32_to_fp16_row(v.data(), h.data(), (int64_t) v.size());
    ggml_backend_tensor_set(t, h.data(), 0, h.size() * sizeof(ggml_fp16_t));
}

void set_f32(ggml_tensor * t, const vec & v) { ggml_backend_tensor_set(t, v.data(), 0, v.size() * sizeof(float)); }

// Q8_0 blocks of rows of t->ne[0] values.
std::vector<uint8_t> q8_0_of(const vec & v, int64_t row) {
    std::vector<uint8_t> q(ggml_row_size(GGML_TYPE_Q8_0, row) * (v.size() / row));
    ggml_quantize_chunk(GGML_TYPE_Q8_0, v.data(), q.data(), 0, (int64_t) v.size() / row, row, nullptr);
    return q;
}

// Weights in the tensor's type: F16 (v F16-exact), float32 or Q8_0.
void set_weights(ggml_tensor * t, const vec & v) {
    if (t->type == GGML_TYPE_F16) {
        set_f16(t, v);
    } else if (t->type == GGML_TYPE_Q8_0) {
        const std::vector<uint8_t> q = q8_0_of(v, t->ne[0]);
        ggml_backend_tensor_set(t, q.data(), 0, q.size());
    } else {
        set_f32(t, v);
    }
}

// The values weights of `type` hold for v: Q8_0 rows of `row` values dequantized,
// other types as they are.
vec held(const vec & v, ggml_type type, int64_t row) {
    if (type != GGML_TYPE_Q8_0) {
        return v;
    }
    const std::vector<uint8_t> q = q8_0_of(v, row);
    vec out(v.size());
    ggml_get_type_traits(GGML_TYPE_Q8_0)->to_float(q.data(), out.data(), (int64_t) v.size());
    return out;
}

// The values products with weights of `type` hold for columns x: for Q8_0 blocks of
// 32 values, each rounded to a multiple of max |x| / 127 (halves to even),
// other types as they are.
vec columns_held(const vec & x, ggml_type type) {
    if (type != GGML_TYPE_Q8_0) {
        return x;
    }
    vec out(x.size());
    for (size_t b = 0; b < x.size(); b += 32) {
        float top = 0.0f;
        for (size_t i = b; i < b + 32; ++i) {
            top = std::max(top, std::fabs(x[i]));
        }
        const float d = top / 127.0f, inverse = d != 0.0f ? 1.0f / d : 0.0f;
        for (size_t i = b; i < b + 32; ++i) {
            out[i] = std::nearbyint(x[i] * inverse) * d;
        }
    }
    return out;
}

// sum_k w[row][k] x[col][k] in double, and the sum of the magnitudes for the tolerance.
std::pair<double, double> dot(const float * w, const float * x, int64_t K) {
    double s = 0.0, size = 0.0;
    for (int64_t k = 0; k < K; ++k) {
        s += (double) w[k] * x[k];
        size += std::fabs((double) w[k] * x[k]);
    }
    return {s, size};
}

// Runs compute with each kernel twin this CPU runs; each must give exactly the
// plain twin's values, which are returned.
vec on_every_isa(const std::function<vec()> & compute) {
    const kavel3_cpu_isa before = kavel3_cpu_isa_in_use();
    kavel3_cpu_use_isa(KAVEL3_CPU_PLAIN);
    const vec plain = compute();
    for (const kavel3_cpu_isa isa : {KAVEL3_CPU_AVX2, KAVEL3_CPU_AVX512, KAVEL3_CPU_AVX512_VNNI}) {
        if (kavel3_cpu_use_isa(isa)) {
            const vec y = compute();
            EXPECT_TRUE(y.size() == plain.size() && std::memcmp(y.data(), plain.data(), y.size() * sizeof(float)) == 0)
                << "the " << kavel3_cpu_isa_name(isa) << " kernels differ from the plain ones";
        }
    }
    kavel3_cpu_use_isa(before);
    return plain;
}

vec matmul(int64_t K, int64_t N, int64_t M, const vec & w, const vec & x, int threads = 3,
           ggml_type type = GGML_TYPE_F16) {
    graph_run g(threads);
    ggml_tensor * wt = ggml_new_tensor_2d(g.ctx, type, K, N);
    ggml_tensor * xt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, K, M);
    EXPECT_TRUE(kavel3_matmul_fits(wt, xt));
    ggml_tensor * y = kavel3_matmul(g.ctx, wt, xt);
    EXPECT_EQ(y->ne[0], N);
    EXPECT_EQ(y->ne[1], M);
    return g.run(y, [&] {
        set_weights(wt, w);
        set_f32(xt, x);
    });
}

TEST(F16Matmul, MatchesPlainLoops) {
    // Shapes around the tile sizes (8, 4 or 2 rows, 1 to 4 columns), a row count
    // that the threads split unevenly, column counts past one cache block, rows
    // of no multiple of 16 values, also over several 512-value stretches,
    // float32 weights (also many columns of rows shorter than 16 values), and Q8_0
    // weights against their dequantized values and the columns as Q8_0 blocks (an
    // odd and an even number of blocks).
    struct shape {
        int64_t K, N, M;
        ggml_type type;
    };
    for (const shape s : {shape{16, 1, 1, GGML_TYPE_F16}, shape{48, 13, 3, GGML_TYPE_F16},
                          shape{1040, 37, 5, GGML_TYPE_F16}, shape{256, 64, 17, GGML_TYPE_F16},
                          shape{4096, 11, 37, GGML_TYPE_F16}, shape{32, 200, 4, GGML_TYPE_F16},
                          shape{24, 21, 7, GGML_TYPE_F16}, shape{4, 9, 2, GGML_TYPE_F16}, shape{80, 19, 6, GGML_TYPE_F32},
                          shape{1000, 13, 3, GGML_TYPE_F16}, shape{600, 7, 2, GGML_TYPE_F32},
                          shape{8, 33, 3, GGML_TYPE_F32}, shape{32, 1, 1, GGML_TYPE_Q8_0},
                          shape{96, 13, 3, GGML_TYPE_Q8_0}, shape{1024, 37, 5, GGML_TYPE_Q8_0},
                          shape{256, 64, 17, GGML_TYPE_Q8_0}, shape{4096, 11, 37, GGML_TYPE_Q8_0},
                          shape{1056, 13, 101, GGML_TYPE_Q8_0}, shape{1050, 9, 100, GGML_TYPE_F32},
                          shape{64, 21, 7, GGML_TYPE_Q8_0}, shape{8, 5, 40, GGML_TYPE_F32}}) {
        const vec w = seeded(s.K * s.N, 1, s.type == GGML_TYPE_F16);
        const vec x = seeded(s.K * s.M, 2, false);
        const vec y = on_every_isa([&] { return matmul(s.K, s.N, s.M, w, x, 3, s.type); });
        const vec wh = held(w, s.type, s.K);
        const vec xh = columns_held(x, s.type);
        for (int64_t c = 0; c < s.M; ++c) {
            for (int64_t r = 0; r < s.N; ++r) {
                const auto [want, size] = dot(&wh[r * s.K], &xh[c * s.K], s.K);
                ASSERT_NEAR(y[c * s.N + r], want, 1e-6 * size + 1e-7)
                    << "K " << s.K << " N " << s.N << " M " << s.M << " row " << r << " column " << c;
            }
        }
    }
}

TEST(F16Matmul, AColumnGetsTheSameResultAloneOrInABatchAtAnyThreadCount) {
    const int64_t K = 512, N = 29, M = 9;
    const vec w = seeded(K * N, 3, true);
    const vec x = seeded(K * M, 4, false);
    for (const ggml_type type : {GGML_TYPE_F16, GGML_TYPE_Q8_0}) {
        const vec batch = on_every_isa([&] { return matmul(K, N, M, w, x, 7, type); });
        for (int64_t c = 0; c < M; ++c) {
            for (const int threads : {1, 4}) {
                const vec alone = on_every_isa(
                    [&] { return matmul(K, N, 1, w, vec(x.begin() + c * K, x.begin() + (c + 1) * K), threads, type); });
                for (int64_t r = 0; r < N; ++r) {
                    ASSERT_EQ(alone[r], batch[c * N + r])
                        << ggml_type_name(type) << " row " << r << " column " << c << " threads " << threads;
                }
            }
        }
    }
}

// The codec's product: every output is exactly the running fma sum over k in
// order, whatever the tile, the panel, the depth block, the thread count or the
// instruction set (shapes around 6-row tiles, 16- and 32-column panels and
// 512-value depth blocks).
TEST(FloatGemm, EachOutputIsTheRunningSumInOrder) {
    struct shape {
        int64_t K, N, M;
    };
    for (const shape s : {shape{1, 1, 1}, shape{1030, 4, 5}, shape{41, 19, 8}, shape{7, 5, 15}, shape{512, 6, 16},
                          shape{513, 7, 17}, shape{1100, 53, 33}, shape{300, 13, 44}, shape{64, 97, 70}}) {
        const vec w = seeded(s.K * s.N, 5, false);
        const vec x = seeded(s.K * s.M, 6, false);
        for (const int threads : {1, 3}) {
            const vec y = on_every_isa([&] {
                graph_run g(threads);
                ggml_tensor * wt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, s.K, s.N);
                ggml_tensor * xt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, s.K, s.M);
                EXPECT_TRUE(kavel3_gemm_fits(wt, xt));
                return g.run(kavel3_gemm(g.ctx, wt, xt), [&] {
                    set_f32(wt, w);
                    set_f32(xt, x);
                });
            });
            for (int64_t c = 0; c < s.M; ++c) {
                for (int64_t r = 0; r < s.N; ++r) {
                    float sum = 0.0f;
                    for (int64_t k = 0; k < s.K; ++k) {
                        sum = std::fma(w[r * s.K + k], x[c * s.K + k], sum);
                    }
                    ASSERT_EQ(y[c * s.N + r], sum) << "K " << s.K << " N " << s.N << " M " << s.M << " row " << r
                                                   << " column " << c << " threads " << threads;
                }
            }
        }
    }
}

// A column whose Q8_0 block holds an infinity or a NaN gets NaN products, as float
// products would, and the other columns keep theirs.
TEST(F16Matmul, Q8_0ColumnsWithNonFiniteValuesGiveNaN) {
    const int64_t K = 64, N = 5, M = 3;
    const vec w = seeded(K * N, 9, true);
    vec x = seeded(K * M, 10, false);
    x[K + 40] = INFINITY;
    x[2 * K + 3] = NAN;
    const vec y = on_every_isa([&] { return matmul(K, N, M, w, x, 2, GGML_TYPE_Q8_0); });
    for (int64_t r = 0; r < N; ++r) {
        EXPECT_TRUE(std::isfinite(y[r])) << "row " << r;
        EXPECT_TRUE(std::isnan(y[N + r])) << "row " << r;
        EXPECT_TRUE(std::isnan(y[2 * N + r])) << "row " << r;
    }
}

// Norming inside the product gives exactly what ggml's own RMS_NORM (and MUL by a
// gain) followed by the product gives, with and without the gain.
TEST(F16Matmul, NormedProductEqualsTheNormThenTheProduct) {
    const int64_t K = 96, N = 21, M = 6;
    const float eps = 1e-5f;
    const vec w = seeded(K * N, 15, true);
    const vec x = seeded(K * M, 16, false);
    const vec gain = seeded(K, 17, false);
    for (const bool with_gain : {false, true}) {
        std::vector<vec> results;
        for (const bool inside : {false, true}) {
            graph_run g;
            ggml_tensor * wt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F16, K, N);
            ggml_tensor * xt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, K, M);
            ggml_tensor * gt = with_gain ? ggml_new_tensor_1d(g.ctx, GGML_TYPE_F32, K) : nullptr;
            ggml_tensor * y = nullptr;
            if (inside) {
                ASSERT_TRUE(kavel3_matmul_normed_fits(wt, xt, gt));
                y = kavel3_matmul_normed(g.ctx, wt, xt, gt, eps);
            } else {
                ggml_tensor * n = ggml_rms_norm(g.ctx, xt, eps);
                y = kavel3_matmul(g.ctx, wt, gt ? ggml_mul(g.ctx, n, gt) : n);
            }
            results.push_back(on_every_isa([&] {
                return g.run(y, [&] {
                    set_f16(wt, w);
                    set_f32(xt, x);
                    if (gt) {
                        set_f32(gt, gain);
                    }
                });
            }));
        }
        EXPECT_EQ(results[0], results[1]) << (with_gain ? "with" : "without") << " a gain";
    }
}

// Three weights of one width (F16, Q8_0, float32; row counts that end inside a row
// block) in one product, normed or not: each weight's rows hold the bits of its
// own product, at thread counts that split the rows anywhere.
TEST(F16Matmul, SeveralWeightsInOneProductGiveEachItsOwnRows) {
    const int64_t K = 64, M = 3;
    const int64_t rows[] = {13, 40, 5};
    const ggml_type types[] = {GGML_TYPE_F16, GGML_TYPE_Q8_0, GGML_TYPE_F32};
    const float eps = 1e-5f;
    const vec x = seeded(K * M, 18, false);
    const vec gain = seeded(K, 19, false);
    std::vector<vec> ws;
    for (int i = 0; i < 3; ++i) {
        ws.push_back(seeded(K * rows[i], 20 + i, true));
    }
    for (const bool normed : {false, true}) {
        for (const int threads : {1, 3, 4}) {
            graph_run g(threads);
            std::vector<ggml_tensor *> wt;
            for (int i = 0; i < 3; ++i) {
                wt.push_back(ggml_new_tensor_2d(g.ctx, types[i], K, rows[i]));
            }
            ggml_tensor * xt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, K, M);
            ggml_tensor * gt = normed ? ggml_new_tensor_1d(g.ctx, GGML_TYPE_F32, K) : nullptr;
            ASSERT_TRUE(kavel3_matmul_many_fits(wt, xt, gt));
            ASSERT_FALSE(kavel3_matmul_many_fits({wt[0]}, xt, gt));
            ggml_tensor * all = kavel3_matmul_many(g.ctx, wt, xt, gt, normed, eps);
            ASSERT_EQ(all->ne[0], 58);
            auto fill = [&] {
                for (int i = 0; i < 3; ++i) {
                    set_weights(wt[i], ws[i]);
                }
                set_f32(xt, x);
                if (gt) {
                    set_f32(gt, gain);
                }
            };
            const vec together = on_every_isa([&] { return g.run(all, fill); });
            for (int i = 0, first = 0; i < 3; first += (int)rows[i], ++i) {
                graph_run alone(threads);
                ggml_tensor * w1 = ggml_new_tensor_2d(alone.ctx, types[i], K, rows[i]);
                ggml_tensor * x1 = ggml_new_tensor_2d(alone.ctx, GGML_TYPE_F32, K, M);
                ggml_tensor * g1 = normed ? ggml_new_tensor_1d(alone.ctx, GGML_TYPE_F32, K) : nullptr;
                ggml_tensor * y =
                    normed ? kavel3_matmul_normed(alone.ctx, w1, x1, g1, eps) : kavel3_matmul(alone.ctx, w1, x1);
                const vec own = alone.run(y, [&] {
                    set_weights(w1, ws[i]);
                    set_f32(x1, x);
                    if (g1) {
                        set_f32(g1, gain);
                    }
                });
                for (int64_t c = 0; c < M; ++c) {
                    ASSERT_EQ(std::memcmp(together.data() + c * 58 + first, own.data() + c * rows[i],
                                          rows[i] * sizeof(float)),
                              0)
                        << "weight " << i << " column " << c << ", " << threads << " threads, normed " << normed;
                }
            }
        }
    }
}

// One column per row for all its experts or one per expert, the SwiGLU of a
// gate and an up stack, and the outputs mixed by a soft-max over router logits.
TEST(F16Matmul, ExpertStacksMatchPlainLoops) {
    const int64_t N = 21, E = 5, n_used = 2, T = 6;
    // Token 2 and 4 share both experts, expert 3 is never chosen.
    const std::vector<int32_t> ids = {0, 4, 1, 2, 4, 1, 0, 2, 1, 4, 2, 0};
    for (const ggml_type type : {GGML_TYPE_F16, GGML_TYPE_Q8_0}) {
        for (const int64_t columns : {int64_t{1}, n_used}) {
            for (const bool swiglu : {false, true}) {
                const int64_t K = type == GGML_TYPE_Q8_0 ? 64 : 48;
                const vec w_set = seeded(K * N * E, 5, true);
                const vec w_up_set = seeded(K * N * E, 8, true);
                const vec w = held(w_set, type, K);
                const vec w_up = held(w_up_set, type, K);
                const vec x = seeded(K * columns * T, 6, false);
                const vec xh = columns_held(x, type);
                graph_run g;
                ggml_tensor * wt = ggml_new_tensor_3d(g.ctx, type, K, N, E);
                ggml_tensor * ut = ggml_new_tensor_3d(g.ctx, type, K, N, E);
                ggml_tensor * xt = ggml_new_tensor_3d(g.ctx, GGML_TYPE_F32, K, columns, T);
                ggml_tensor * it = ggml_new_tensor_2d(g.ctx, GGML_TYPE_I32, n_used, T);
                ASSERT_TRUE(kavel3_matmul_id_fits(wt, xt, it));
                ggml_tensor * yt =
                    swiglu ? kavel3_matmul_id_swiglu(g.ctx, wt, ut, xt, it) : kavel3_matmul_id(g.ctx, wt, xt, it);
                const vec y = on_every_isa([&] {
                    return g.run(yt, [&] {
                        set_weights(wt, w_set);
                        set_weights(ut, w_up_set);
                        set_f32(xt, x);
                        ggml_backend_tensor_set(it, ids.data(), 0, ids.size() * sizeof(int32_t));
                    });
                });
                ASSERT_EQ(y.size(), (size_t) (N * n_used * T));
                for (int64_t t = 0; t < T; ++t) {
                    for (int64_t j = 0; j < n_used; ++j) {
                        const int64_t e = ids[t * n_used + j];
                        const float * col = &xh[(t * columns + j % columns) * K];
                        for (int64_t r = 0; r < N; ++r) {
                            auto [want, size] = dot(&w[(e * N + r) * K], col, K);
                            if (swiglu) {
                                const auto [u, u_size] = dot(&w_up[(e * N + r) * K], col, K);
                                want = want / (1.0 + std::exp(-want)) * u;
                                size = (size + 1.0) * (u_size + 1.0);
                            }
                            ASSERT_NEAR(y[(t * n_used + j) * N + r], want, 1e-6 * size + 1e-7)
                                << ggml_type_name(type) << " columns " << columns << " swiglu " << swiglu << " token "
                                << t << " slot " << j << " row " << r;
                        }
                    }
                }
            }
        }
    }
}

TEST(Route, ChoosesTheTopScoresLowerIndexFirst) {
    const int64_t E = 6, T = 3, k = 2;
    // row 0: plain maximum; row 1: 4 and 5 tie at the top when unbiased; row 2: the best
    // (expert 2) may be masked out
    const vec logits = {0.1f, 0.9f, 0.2f, 0.3f, 0.0f, 0.5f,   //
                        0.0f, 0.0f, 0.0f, 0.0f, 0.7f, 0.7f,   //
                        0.0f, 0.4f, 2.0f, 0.1f, 0.2f, 0.3f};
    const vec flat_bias = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.6f};
    const vec mask = {0.0f, 0.0f, -INFINITY, 0.0f, 0.0f, 0.0f};
    // a per-row bias that turns row 0 toward expert 3
    vec row_bias(E * T, 0.0f);
    row_bias[3] = -1.0f;
    struct route_case {
        const vec * bias;
        int64_t bias_rows;
        bool masked;
        std::vector<int32_t> want;
    };
    for (const route_case & c : {route_case{&flat_bias, 1, false, {1, 3, 4, 5, 2, 1}},
                                 route_case{&flat_bias, 1, true, {1, 3, 4, 5, 1, 4}},
                                 route_case{&row_bias, T, false, {3, 1, 4, 5, 2, 1}}}) {
        graph_run g;
        ggml_tensor * lt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, E, T);
        ggml_tensor * bt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, E, c.bias_rows);
        ggml_tensor * mt = ggml_new_tensor_1d(g.ctx, GGML_TYPE_F32, E);
        ggml_tensor * ids = kavel3_route(g.ctx, lt, bt, c.masked ? mt : nullptr, k);
        ggml_cgraph * graph = ggml_new_graph(g.ctx);
        ggml_build_forward_expand(graph, ids);
        g.buffer = ggml_backend_alloc_ctx_tensors(g.ctx, g.backend);
        set_f32(lt, logits);
        set_f32(bt, *c.bias);
        set_f32(mt, mask);
        ASSERT_EQ(ggml_backend_graph_compute(g.backend, graph), GGML_STATUS_SUCCESS);
        std::vector<int32_t> got(k * T);
        ggml_backend_tensor_get(ids, got.data(), 0, got.size() * sizeof(int32_t));
        EXPECT_EQ(got, c.want) << "bias rows " << c.bias_rows << " masked " << c.masked;
    }
}

// Five residual mixtures in a row over E channels of T rows at a thread count,
// each value depending on the mixture before it (as in the backbone, which also
// orders the operations): all five results side by side, [E, T, P].
vec attnres_chain(int64_t E, int64_t P, int64_t T, float eps, const vec & q, const std::vector<vec> & x, int threads) {
    graph_run g(threads);
    ggml_tensor * qt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F16, E, P);
    ggml_tensor * K = ggml_new_tensor_3d(g.ctx, GGML_TYPE_F32, P, P, T);
    ggml_tensor * V = ggml_new_tensor_3d(g.ctx, GGML_TYPE_F32, E, P, T);
    std::vector<ggml_tensor *> xt;
    std::vector<ggml_tensor *> outs;
    ggml_tensor * prev = nullptr;
    for (int64_t p = 0; p < P; ++p) {
        xt.push_back(ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, E, T));
        ggml_tensor * v = prev ? ggml_add(g.ctx, xt[p], ggml_scale(g.ctx, prev, 0.5f)) : xt[p];
        EXPECT_TRUE(kavel3_attnres_fits(qt, v));
        prev = kavel3_attnres_mix(g.ctx, v, qt, K, V, (int) p, (int) p + 1, eps);
        outs.push_back(prev);
    }
    ggml_tensor * all = outs[0];
    for (int64_t p = 1; p < P; ++p) {
        all = ggml_concat(g.ctx, all, outs[p], 2);
    }
    return on_every_isa([&] {
        return g.run(all, [&] {
            set_f16(qt, q);
            for (int64_t p = 0; p < P; ++p) {
                set_f32(xt[p], x[p]);
            }
        });
    });
}

// Two threads take whole rows (unevenly), four share every row's points and
// channels: the same bits, and the plain loops' values.
TEST(AttnResMix, MatchesPlainLoops) {
    const int64_t E = 48, P = 5, T = 3;
    const float eps = 1e-6f;
    const vec q = seeded(E * P, 7, true);
    std::vector<vec> x;
    for (int64_t p = 0; p < P; ++p) {
        x.push_back(seeded(E * T, 10 + (uint32_t) p, false));
    }
    const vec got = attnres_chain(E, P, T, eps, q, x, 2);
    ASSERT_TRUE(got == attnres_chain(E, P, T, eps, q, x, 4));

    for (int64_t t = 0; t < T; ++t) {
        std::vector<std::vector<double>> values;  // v_j
        std::vector<std::vector<double>> keys;    // keys[j][i] = q_i . rmsnorm(v_j)
        std::vector<double> out(E, 0.0);
        for (int64_t p = 0; p < P; ++p) {
            std::vector<double> v(E);
            double squares = 0.0;
            for (int64_t k = 0; k < E; ++k) {
                v[k] = x[p][t * E + k] + (p > 0 ? 0.5 * out[k] : 0.0);
                squares += v[k] * v[k];
            }
            const double scale = 1.0 / std::sqrt(squares / E + eps);
            std::vector<double> key(P, 0.0);
            for (int64_t i = 0; i < P; ++i) {
                for (int64_t k = 0; k < E; ++k) {
                    key[i] += q[i * E + k] * v[k] * scale;
                }
            }
            values.push_back(v);
            keys.push_back(key);
            double top = -INFINITY, total = 0.0;
            for (int64_t j = 0; j <= p; ++j) {
                top = std::max(top, keys[j][p]);
            }
            for (int64_t j = 0; j <= p; ++j) {
                total += std::exp(keys[j][p] - top);
            }
            std::fill(out.begin(), out.end(), 0.0);
            for (int64_t j = 0; j <= p; ++j) {
                const double w = std::exp(keys[j][p] - top) / total;
                for (int64_t k = 0; k < E; ++k) {
                    out[k] += w * values[j][k];
                }
            }
            for (int64_t k = 0; k < E; ++k) {
                ASSERT_NEAR(got[(p * T + t) * E + k], out[k], 1e-5) << "point " << p << " row " << t << " channel " << k;
            }
        }
    }
}

TEST(F16Matmul, ExpertMixturesMatchPlainLoops) {
    const int64_t K = 32, N = 19, E = 4, n_used = 2, T = 5;
    const std::vector<int32_t> ids = {3, 0, 1, 3, 0, 1, 2, 3, 3, 2};
    const vec w = seeded(K * N * E, 9, true);
    const vec x = seeded(K * n_used * T, 10, false);
    const vec logits = seeded(E * T, 11, false);
    graph_run g;
    ggml_tensor * wt = ggml_new_tensor_3d(g.ctx, GGML_TYPE_F16, K, N, E);
    ggml_tensor * xt = ggml_new_tensor_3d(g.ctx, GGML_TYPE_F32, K, n_used, T);
    ggml_tensor * it = ggml_new_tensor_2d(g.ctx, GGML_TYPE_I32, n_used, T);
    ggml_tensor * lt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, E, T);
    ggml_tensor * yt = kavel3_matmul_id_mix(g.ctx, wt, xt, it, lt);
    const vec y = on_every_isa([&] {
        return g.run(yt, [&] {
            set_f16(wt, w);
            set_f32(xt, x);
            set_f32(lt, logits);
            ggml_backend_tensor_set(it, ids.data(), 0, ids.size() * sizeof(int32_t));
        });
    });
    ASSERT_EQ(y.size(), (size_t) (N * T));
    for (int64_t t = 0; t < T; ++t) {
        const double l0 = logits[t * E + ids[t * n_used]], l1 = logits[t * E + ids[t * n_used + 1]];
        const double w0 = 1.0 / (1.0 + std::exp(l1 - l0));
        for (int64_t r = 0; r < N; ++r) {
            double want = 0.0;
            for (int64_t j = 0; j < n_used; ++j) {
                const int64_t e = ids[t * n_used + j];
                want += (j == 0 ? w0 : 1.0 - w0) * dot(&w[(e * N + r) * K], &x[(t * n_used + j) * K], K).first;
            }
            ASSERT_NEAR(y[t * N + r], want, 1e-5) << "token " << t << " row " << r;
        }
    }
}

// The SwiGLU and the mixture apart, over outputs of the plain expert product, give
// the fused forms' bits.
TEST(F16Matmul, SwigluAndMixtureApartEqualTheFusedForms) {
    const int64_t K = 40, N = 19, E = 4, n_used = 2, T = 5;
    const std::vector<int32_t> ids = {3, 0, 1, 3, 0, 1, 2, 3, 3, 2};
    const vec w_gate = seeded(K * N * E, 21, true), w_up = seeded(K * N * E, 22, true);
    const vec x = seeded(K * T, 23, false), xs = seeded(K * n_used * T, 24, false);
    const vec logits = seeded(E * T, 25, false);
    for (const bool mixture : {false, true}) {
        std::vector<vec> results;
        for (const bool fused : {true, false}) {
            graph_run g;
            ggml_tensor * gt = ggml_new_tensor_3d(g.ctx, GGML_TYPE_F16, K, N, E);
            ggml_tensor * ut = ggml_new_tensor_3d(g.ctx, GGML_TYPE_F16, K, N, E);
            ggml_tensor * xt = ggml_new_tensor_3d(g.ctx, GGML_TYPE_F32, K, mixture ? n_used : 1, T);
            ggml_tensor * it = ggml_new_tensor_2d(g.ctx, GGML_TYPE_I32, n_used, T);
            ggml_tensor * lt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, E, T);
            ggml_tensor * y = nullptr;
            if (mixture) {
                y = fused ? kavel3_matmul_id_mix(g.ctx, gt, xt, it, lt)
                          : kavel3_expert_mix(g.ctx, kavel3_matmul_id(g.ctx, gt, xt, it), it, lt);
            } else {
                y = fused ? kavel3_matmul_id_swiglu(g.ctx, gt, ut, xt, it)
                          : kavel3_swiglu(g.ctx, kavel3_matmul_id(g.ctx, gt, xt, it), kavel3_matmul_id(g.ctx, ut, xt, it));
            }
            results.push_back(on_every_isa([&] {
                return g.run(y, [&] {
                    set_f16(gt, w_gate);
                    set_f16(ut, w_up);
                    set_f32(xt, mixture ? xs : x);
                    set_f32(lt, logits);
                    ggml_backend_tensor_set(it, ids.data(), 0, ids.size() * sizeof(int32_t));
                });
            }));
        }
        EXPECT_EQ(results[0], results[1]) << (mixture ? "mixture" : "SwiGLU");
    }
}

// SwiGLU over the whole range of gate values, on rows that end inside a vector:
// within a few ulp of the exact value (or 0 where that is below 1e-36), the same
// bits on every instruction set, NaN for a NaN gate.
TEST(Swiglu, IsWithinAFewUlpOfTheExactValue) {
    const int64_t N = 37, columns = 50;
    vec gate(N * columns), up(N * columns);
    for (int64_t i = 0; i < N * columns; ++i) {
        gate[i] = -120.0f + 240.0f * (float) i / (float) (N * columns - 1);
        up[i] = i % 2 ? 1.5f : -0.75f;
    }
    const float specials[] = {0.0f, -0.0f, 88.37f, -88.37f, -88.4f, -89.0f, 1e-30f, -1e-30f, INFINITY};
    for (size_t i = 0; i < std::size(specials); ++i) {
        gate[i * 7] = specials[i];
    }
    gate[5] = NAN;
    graph_run g;
    ggml_tensor * gt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, N, columns);
    ggml_tensor * ut = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, N, columns);
    ggml_tensor * yt = kavel3_swiglu(g.ctx, gt, ut);
    const vec y = on_every_isa([&] {
        return g.run(yt, [&] {
            set_f32(gt, gate);
            set_f32(ut, up);
        });
    });
    ASSERT_TRUE(std::isnan(y[5]));
    for (int64_t i = 0; i < N * columns; ++i) {
        if (i == 5) {
            continue;
        }
        const double x = gate[i];
        if (std::isinf(x)) {
            ASSERT_EQ(y[i], x * up[i]);
            continue;
        }
        const double want = x / (1.0 + std::exp(-x)) * up[i];
        ASSERT_NEAR(y[i], want, 5e-7 * std::fabs(want) + 1e-36) << "gate " << x;
    }
}

// The one-pass softcap is cap tanh(y / cap) to a few ulp of the cap, the same
// bits on every instruction set and at thread counts that split the values
// unevenly, on lengths that end within a cache line; values far beyond the cap
// saturate to it and a NaN stays NaN.
TEST(Softcap, IsTheCappedTanhOnEveryIsaAndThreadCount) {
    const float softcap = 30.0f;
    for (const int64_t n : {1, 17, 3 * 4098}) {
        vec y = seeded(n, 3, false);
        for (int64_t i = 0; i < n; ++i) {
            y[i] *= i % 3 == 0 ? 400.0f : 40.0f;
        }
        if (n > 4) {
            y[1] = NAN;
            y[2] = 1e30f;
            y[3] = -1e30f;
        }
        vec first;
        for (const int threads : {1, 3, 4}) {
            graph_run g(threads);
            ggml_tensor * a = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, n, 1);
            ASSERT_TRUE(kavel3_softcap_fits(a));
            ggml_tensor * capped = kavel3_softcap(g.ctx, a, softcap);
            const vec got = on_every_isa([&] { return g.run(capped, [&] { set_f32(a, y); }); });
            if (first.empty()) {
                first = got;
            }
            ASSERT_EQ(std::memcmp(got.data(), first.data(), n * sizeof(float)), 0) << threads << " threads";
        }
        for (int64_t i = 0; i < n; ++i) {
            if (std::isnan(y[i])) {
                ASSERT_TRUE(std::isnan(first[i]));
                continue;
            }
            ASSERT_NEAR(first[i], softcap * std::tanh((double)y[i] / softcap), 8e-7 * softcap) << "value " << y[i];
            ASSERT_LE(std::fabs(first[i]), softcap);
        }
        if (n > 4) {
            ASSERT_EQ(first[2], softcap);
            ASSERT_EQ(first[3], -softcap);
        }
    }
}

// Three positions of three heads (two normed), kernel 4, input rows strided inside
// a wider projection; position 1 is idle: it reads its slot's tail but stores its
// new one in the scratch row, so its slot keeps the old tail.
TEST(GdnConvStep, MatchesPlainLoopsAndStoresEachTail) {
    const int64_t D = 4, heads = 3, qk_heads = 2, C = D * heads, K = 4, N = 3, width = C + 5, slots = 3;
    const std::vector<int32_t> rows = {0, slots, 2};
    const vec p = seeded(width * N, 12, false);
    const vec w = seeded(K * C, 13, false);
    const vec tails = seeded((K - 1) * C * (slots + 1), 14, false);
    graph_run g;
    ggml_tensor * pt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, width, N);
    ggml_tensor * wt = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, K, C);
    ggml_tensor * block = ggml_new_tensor_2d(g.ctx, GGML_TYPE_F32, (K - 1) * C, slots + 1);
    ggml_tensor * rt = ggml_new_tensor_1d(g.ctx, GGML_TYPE_I32, N);
    ggml_tensor * x = ggml_view_2d(g.ctx, pt, C, N, pt->nb[1], 0);
    ggml_tensor * prev = ggml_view_3d(g.ctx, block, K - 1, C, N, (K - 1) * sizeof(float), block->nb[1], 0);
    ASSERT_TRUE(kavel3_gdn_conv_step_fits(x, prev, wt, D));
    const vec y = g.run(kavel3_gdn_conv_step(g.ctx, x, prev, wt, block, rt, (int) D, (int) qk_heads), [&] {
        set_f32(pt, p);
        set_f32(wt, w);
        set_f32(block, tails);
        ggml_backend_tensor_set(rt, rows.data(), 0, rows.size() * sizeof(int32_t));
    });
    vec stored(tails.size());
    ggml_backend_tensor_get(block, stored.data(), 0, stored.size() * sizeof(float));

    vec want_tails = tails;
    for (int64_t b = 0; b < N; ++b) {
        for (int64_t h = 0; h < heads; ++h) {
            std::vector<double> out(D);
            double squares = 0.0;
            for (int64_t i = 0; i < D; ++i) {
                const int64_t ch = h * D + i;
                std::vector<double> window;
                for (int64_t j = 0; j + 1 < K; ++j) {
                    window.push_back(tails[b * (K - 1) * C + ch * (K - 1) + j]);
                }
                window.push_back(p[b * width + ch]);
                double sum = 0.0;
                for (int64_t j = 0; j < K; ++j) {
                    sum += window[j] * w[ch * K + j];
                }
                out[i] = sum / (1.0 + std::exp(-sum));
                squares += out[i] * out[i];
                for (int64_t j = 0; j + 1 < K; ++j) {
                    want_tails[rows[b] * (K - 1) * C + ch * (K - 1) + j] = (float) window[j + 1];
                }
            }
            for (int64_t i = 0; i < D; ++i) {
                const double want = h < qk_heads ? out[i] / std::sqrt(squares + 1e-6) : out[i];
                ASSERT_NEAR(y[b * C + h * D + i], want, 1e-6) << "position " << b << " head " << h << " value " << i;
            }
        }
    }
    EXPECT_EQ(stored, want_tails);
}

// A Gated DeltaNet decode step as one node gives what the convolution step, the
// gates, ggml's delta rule, its norm and the SwiGLU give as separate nodes, to
// float rounding, with the same tails and states; position 1 is idle and keeps its
// tail and state bit for bit. Every twin and thread count give the same bits.
TEST(GdnDecode, MatchesTheSeparateNodesAndKeepsAnIdlePosition) {
    const int64_t D = 32, H = 2, K = 4, N = 3, HD = H * D, C = 3 * HD, width = 4 * HD + 2 * H;
    const vec on = {1.0f, 0.0f, 1.0f};
    const vec proj = seeded(width * N, 41, false);
    const vec w = seeded(K * C, 42, false);
    const vec tails = seeded((K - 1) * C * (N + 1), 43, false);
    const vec states = seeded(D * D * H * N, 44, false);
    const vec dt_bias = seeded(H, 45, false), a_log = seeded(H, 46, false), gain = seeded(D, 47, false);
    struct step {
        vec y, tails, states;
    };
    // inputs of one graph; the caches are filled again before each run
    struct inputs {
        ggml_tensor *proj, *w, *block, *state, *dt_bias, *a_log, *active, *gain;
        ggml_tensor * prev(ggml_context * ctx) const {
            return ggml_view_3d(ctx, block, K - 1, C, N, (K - 1) * sizeof(float), block->nb[1], 0);
        }
    };
    auto make = [&](ggml_context * ctx) {
        return inputs{ggml_new_tensor_2d(ctx, GGML_TYPE_F32, width, N),
                      ggml_new_tensor_2d(ctx, GGML_TYPE_F32, K, C),
                      ggml_new_tensor_2d(ctx, GGML_TYPE_F32, (K - 1) * C, N + 1),
                      ggml_new_tensor_4d(ctx, GGML_TYPE_F32, D, D, H, N),
                      ggml_new_tensor_1d(ctx, GGML_TYPE_F32, H),
                      ggml_new_tensor_1d(ctx, GGML_TYPE_F32, H),
                      ggml_new_tensor_1d(ctx, GGML_TYPE_F32, N),
                      ggml_new_tensor_1d(ctx, GGML_TYPE_F32, D)};
    };
    auto run = [&](graph_run & g, const inputs & in, ggml_tensor * y, ggml_tensor * state_out,
                   const std::function<void()> & more) {
        step got;
        got.y = g.run(y, [&] {
            more();
            set_f32(in.proj, proj);
            set_f32(in.w, w);
            set_f32(in.block, tails);
            set_f32(in.state, states);
            set_f32(in.dt_bias, dt_bias);
            set_f32(in.a_log, a_log);
            set_f32(in.active, on);
            set_f32(in.gain, gain);
        });
        got.tails.resize(tails.size());
        ggml_backend_tensor_get(in.block, got.tails.data(), 0, tails.size() * sizeof(float));
        got.states.resize(states.size());
        ggml_backend_tensor_get(state_out, got.states.data(), 0, states.size() * sizeof(float));
        return got;
    };

    step fused;
    for (const int threads : {1, 3, 4}) {
        graph_run g(threads);
        const inputs in = make(g.ctx);
        ASSERT_TRUE(kavel3_gdn_decode_fits(in.proj, in.prev(g.ctx), in.w, in.state));
        ASSERT_FALSE(kavel3_gdn_decode_fits(in.proj, in.prev(g.ctx), in.w,
                                            ggml_new_tensor_4d(g.ctx, GGML_TYPE_F32, 24, 24, H, N)));
        ggml_tensor * y = kavel3_gdn_decode(g.ctx, in.proj, in.prev(g.ctx), in.w, in.dt_bias, in.a_log, in.active,
                                            in.state, in.gain, 1e-5f);
        step got;
        const vec values = on_every_isa([&] {
            got = run(g, in, y, in.state, [] {});
            return got.y;
        });
        if (fused.y.empty()) {
            fused = got;
        }
        ASSERT_EQ(std::memcmp(values.data(), fused.y.data(), values.size() * sizeof(float)), 0) << threads;
        ASSERT_EQ(std::memcmp(got.states.data(), fused.states.data(), states.size() * sizeof(float)), 0) << threads;
    }

    graph_run g;
    const inputs in = make(g.ctx);
    ggml_tensor * rows = ggml_new_tensor_1d(g.ctx, GGML_TYPE_I32, N);
    ggml_tensor * qkv = ggml_view_2d(g.ctx, in.proj, C, N, in.proj->nb[1], 0);
    ggml_tensor * conv = kavel3_gdn_conv_step(g.ctx, qkv, in.prev(g.ctx), in.w, in.block, rows, (int)D, (int)(2 * H));
    auto heads = [&](int64_t part) {
        return ggml_view_4d(g.ctx, conv, D, H, 1, N, D * sizeof(float), conv->nb[1], conv->nb[1],
                            (size_t)part * HD * sizeof(float));
    };
    auto columns = [&](int64_t offset, int64_t n) {
        return ggml_view_2d(g.ctx, in.proj, n, N, in.proj->nb[1], (size_t)offset * sizeof(float));
    };
    ggml_tensor * gates =
        kavel3_gdn_gates(g.ctx, columns(4 * HD, H), columns(4 * HD + H, H), in.dt_bias, in.a_log, in.active);
    auto gate = [&](int64_t part) {
        return ggml_reshape_4d(g.ctx, ggml_view_2d(g.ctx, gates, H, N, gates->nb[1], part * gates->nb[2]), 1, H, 1, N);
    };
    ggml_tensor * r = ggml_gated_delta_net(g.ctx, heads(0), heads(1), heads(2), gate(0), gate(1), in.state, 1);
    ggml_tensor * o = ggml_view_3d(g.ctx, r, D, H, N, D * sizeof(float), HD * sizeof(float), 0);
    ggml_tensor * n = ggml_mul(g.ctx, ggml_rms_norm(g.ctx, o, 1e-5f), in.gain);
    ggml_tensor * y = ggml_swiglu_split(g.ctx, columns(3 * HD, HD), ggml_reshape_2d(g.ctx, n, HD, N));
    ggml_tensor * state_out = ggml_view_1d(g.ctx, r, D * D * H * N, HD * N * sizeof(float));
    // the idle position stores its new tail in the scratch row
    const std::vector<int32_t> row_of = {0, (int32_t)N, 2};
    const step separate = run(
        g, in, y, state_out, [&] { ggml_backend_tensor_set(rows, row_of.data(), 0, row_of.size() * sizeof(int32_t)); });

    for (int64_t b = 0; b < N; ++b) {
        const size_t tail = (size_t)b * (K - 1) * C, state = (size_t)b * D * D * H;
        if (on[b] == 0.0f) {
            EXPECT_EQ(std::memcmp(fused.tails.data() + tail, tails.data() + tail, (K - 1) * C * sizeof(float)), 0);
            EXPECT_EQ(std::memcmp(fused.states.data() + state, states.data() + state, D * D * H * sizeof(float)), 0);
            for (int64_t i = 0; i < HD; ++i) {
                ASSERT_EQ(fused.y[b * HD + i], 0.0f);
            }
            continue;
        }
        EXPECT_EQ(std::memcmp(fused.tails.data() + tail, separate.tails.data() + tail, (K - 1) * C * sizeof(float)), 0);
        for (int64_t i = 0; i < D * D * H; ++i) {
            ASSERT_NEAR(fused.states[state + i], separate.states[state + i], 1e-5) << "position " << b << " " << i;
        }
        for (int64_t i = 0; i < HD; ++i) {
            ASSERT_NEAR(fused.y[b * HD + i], separate.y[b * HD + i], 1e-5) << "position " << b << " value " << i;
        }
    }
}

// Two positions over cache rows wider than the heads: position 0 sees rows 0-4
// and one more with a finite mask value, position 1 rows 0-36 (past a 16-row
// block). Key heads shared by four query heads and by three (three one at a
// time) give the softmax-weighted values; every twin and thread count gives the
// same bits.
TEST(AttendStep, MatchesPlainLoopsOverTheRowsTheMaskShows) {
    const int64_t D = 16, Dp = 32, R = 40, S = 2;
    for (const int64_t group : {4, 3}) {
        const int64_t Hkv = 2, H = group * Hkv;
        const vec q = seeded(D * H * S, 31, false);
        const vec keys = seeded(Dp * R * Hkv * S, 32, false);
        const vec values = seeded(Dp * R * Hkv * S, 33, false);
        vec mask(R * 2 * S, -INFINITY);
        for (int64_t r = 0; r < 5; ++r) {
            mask[r] = 0.0f;
        }
        mask[9] = -0.75f;
        for (int64_t r = 0; r < 37; ++r) {
            mask[2 * R + r] = 0.0f;
        }
        const float scale = 0.3f;
        vec first;
        for (const int threads : {1, 3, 4}) {
            graph_run g(threads);
            ggml_tensor * qt = ggml_new_tensor_3d(g.ctx, GGML_TYPE_F32, D, H, S);
            ggml_tensor * kt = ggml_new_tensor_4d(g.ctx, GGML_TYPE_F32, Dp, R, Hkv, S);
            ggml_tensor * vt = ggml_new_tensor_4d(g.ctx, GGML_TYPE_F32, Dp, R, Hkv, S);
            ggml_tensor * mt = ggml_new_tensor_4d(g.ctx, GGML_TYPE_F16, R, 2, 1, S);
            ASSERT_TRUE(kavel3_attend_step_fits(qt, kt, vt, mt));
            ASSERT_FALSE(kavel3_attend_step_fits(qt, kt, vt, ggml_new_tensor_4d(g.ctx, GGML_TYPE_F16, R - 1, 2, 1, S)));
            ggml_tensor * out = kavel3_attend_step(g.ctx, qt, kt, vt, mt, scale);
            const vec y = on_every_isa([&] {
                return g.run(out, [&] {
                    set_f32(qt, q);
                    set_f32(kt, keys);
                    set_f32(vt, values);
                    set_f16(mt, mask);
                });
            });
            if (first.empty()) {
                first = y;
            }
            ASSERT_EQ(std::memcmp(y.data(), first.data(), y.size() * sizeof(float)), 0) << threads << " threads";
        }
        for (int64_t b = 0; b < S; ++b) {
            for (int64_t h = 0; h < H; ++h) {
                const int64_t kh = h / group;
                std::vector<double> p(R, 0.0);
                double top = -INFINITY, total = 0.0;
                for (int64_t r = 0; r < R; ++r) {
                    const float m = mask[b * 2 * R + r];
                    if (m == -INFINITY) {
                        continue;
                    }
                    const float * key = keys.data() + ((b * Hkv + kh) * R + r) * Dp;
                    p[r] = scale * dot(q.data() + (b * H + h) * D, key, D).first + m;
                    top = std::max(top, p[r]);
                }
                for (int64_t r = 0; r < R; ++r) {
                    p[r] = mask[b * 2 * R + r] == -INFINITY ? 0.0 : std::exp(p[r] - top);
                    total += p[r];
                }
                for (int64_t d = 0; d < D; ++d) {
                    double want = 0.0;
                    for (int64_t r = 0; r < R; ++r) {
                        want += p[r] * values[((b * Hkv + kh) * R + r) * Dp + d] / total;
                    }
                    ASSERT_NEAR(first[(b * H + h) * D + d], want, 1e-5)
                        << "group " << group << " position " << b << " head " << h << " value " << d;
                }
            }
        }
    }
}

TEST(F16Matmul, RefusesOperandsItCannotTake) {
    ggml_init_params params = {32 * ggml_tensor_overhead(), nullptr, true};
    ggml_context * ctx = ggml_init(params);
    ggml_tensor * w = ggml_new_tensor_2d(ctx, GGML_TYPE_F16, 32, 8);
    ggml_tensor * x = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 32, 2);
    EXPECT_TRUE(kavel3_matmul_fits(w, x));
    EXPECT_TRUE(kavel3_matmul_fits(ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 32, 8), x));
    EXPECT_FALSE(kavel3_matmul_fits(ggml_new_tensor_2d(ctx, GGML_TYPE_BF16, 32, 8), x));
    EXPECT_TRUE(kavel3_matmul_fits(ggml_new_tensor_2d(ctx, GGML_TYPE_Q8_0, 32, 8), x));
    EXPECT_FALSE(kavel3_matmul_fits(ggml_new_tensor_2d(ctx, GGML_TYPE_Q4_0, 32, 8), x));
    EXPECT_FALSE(kavel3_matmul_fits(w, ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 48, 2)));  // widths differ
    EXPECT_FALSE(kavel3_matmul_fits(w, ggml_new_tensor_2d(ctx, GGML_TYPE_F16, 32, 2)));  // F16 columns
    EXPECT_FALSE(kavel3_matmul_fits(w, ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 32, 2, 2)));
    EXPECT_FALSE(kavel3_matmul_fits(w, ggml_transpose(ctx, ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 2, 32))));
    EXPECT_TRUE(kavel3_gemm_fits(ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 32, 8), x));
    EXPECT_FALSE(kavel3_gemm_fits(w, x));  // F16 weights

    ggml_tensor * as = ggml_new_tensor_3d(ctx, GGML_TYPE_F16, 32, 8, 4);
    ggml_tensor * ids = ggml_new_tensor_2d(ctx, GGML_TYPE_I32, 2, 3);
    EXPECT_TRUE(kavel3_matmul_id_fits(as, ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 32, 1, 3), ids));
    EXPECT_TRUE(kavel3_matmul_id_fits(as, ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 32, 2, 3), ids));
    EXPECT_FALSE(kavel3_matmul_id_fits(as, ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 32, 3, 3), ids));  // 3 of 2
    EXPECT_FALSE(kavel3_matmul_id_fits(as, ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 32, 1, 4), ids));  // 4 rows of 3
    EXPECT_FALSE(kavel3_matmul_id_fits(as, ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 32, 1, 3),
                                       ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 2, 3)));  // float ids
    EXPECT_TRUE(kavel3_matmul_id_fits(ggml_new_tensor_3d(ctx, GGML_TYPE_Q8_0, 32, 8, 4),
                                      ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 32, 1, 3), ids));
    EXPECT_FALSE(kavel3_matmul_id_fits(ggml_new_tensor_3d(ctx, GGML_TYPE_Q4_0, 32, 8, 4),
                                       ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 32, 1, 3), ids));
    ggml_free(ctx);
}

// This program computes graphs without loading a model, so nothing in it refers
// to the engine's start-up settings: its threads must spin for a bounded time all
// the same, or they starve the machine's other work.
TEST(OpenMpStart, AProgramThatOnlyComputesGraphsBoundsTheSpin) {
    if (std::getenv("OMP_WAIT_POLICY")) {
        GTEST_SKIP() << "OMP_WAIT_POLICY is set: the user chose how threads wait";
    }
    // Ours, or one the user chose.
    EXPECT_NE(std::getenv("GOMP_SPINCOUNT"), nullptr);
}

}  // namespace
