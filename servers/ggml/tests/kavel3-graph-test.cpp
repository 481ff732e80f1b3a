// Layer builders checked against plain-loop references on small F32 shapes.

#include "kavel3-graph.h"

#include "gguf-writer.h"
#include "reference-math.h"

#include "ggml-alloc.h"
#include "ggml-cpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <numeric>
#include <random>
#include <vector>

namespace {

using vec = std::vector<float>;
using fixture::rms_normalize;

// A hand-made model record: F32 weights with seeded values and host copies.
struct tiny_model {
    kavel3_model model;
    // The host copies are what the plain-loop references read, keyed by tensor. A change made here
    // before upload() reaches the model as well; a change made after it would leave the two sides
    // unequal.
    std::map<const ggml_tensor *, vec> host;
    // A fixed seed makes the weights repeatable, but they come from one stream, so adding or
    // reordering weight() calls changes the values of the weights that follow.
    std::mt19937 rng{7};

    tiny_model() {
        // The last field is no_alloc: this context holds tensor descriptions alone, at most about
        // 256 of them, and upload() provides the storage for the data.
        ggml_init_params params = {256 * ggml_tensor_overhead(), nullptr, true};
        model.ctx = ggml_init(params);
        model.backend = ggml_backend_cpu_init();
        model.buft = ggml_backend_get_default_buffer_type(model.backend);
    }
    ~tiny_model() {
        kavel3_model_free(model);
    }

    // Draws values between offset - scale and offset + scale. ggml puts the fastest-running
    // dimension first, so a shape of {n_in, n_out} is laid out the way matvec() reads it. A scale
    // of 0 gives a tensor filled with the offset.
    ggml_tensor * weight(std::vector<int64_t> ne, float scale = 0.5f, float offset = 0.0f) {
        ggml_tensor * t = ggml_new_tensor(model.ctx, GGML_TYPE_F32, (int)ne.size(), ne.data());
        std::uniform_real_distribution<float> dist(-scale, scale);
        vec values((size_t)ggml_nelements(t));
        for (float & v : values) {
            v = offset + dist(rng);
        }
        host[t] = values;
        return t;
    }

    // Places every weight in one backend buffer.
    void upload() {
        // Allocates the tensors that exist in the context at this moment, so call it once, after
        // the last weight() and after edits of the host copies.
        model.buffers.push_back(ggml_backend_alloc_ctx_tensors(model.ctx, model.backend));
        for (auto & entry : host) {
            ggml_backend_tensor_set(const_cast<ggml_tensor *>(entry.first), entry.second.data(), 0,
                                    entry.second.size() * sizeof(float));
        }
    }

    // Throws std::out_of_range for a tensor that weight() did not make.
    const vec & of(const ggml_tensor * t) const {
        return host.at(t);
    }
};

// One graph over a gctx: build, allocate, write inputs, compute.
struct graph_run {
    gctx g;
    ggml_gallocr_t alloc = nullptr;
    // Graph inputs have no storage until the graph is allocated, so the values wait here in
    // closures and compute() writes them afterwards.
    std::vector<std::pair<ggml_tensor *, std::function<void(ggml_tensor *)>>> writers;

    graph_run(const kavel3_model & model, int T) {
        ggml_init_params params = {64 * 1024 * 1024, nullptr, true};
        g.model = &model;
        g.ctx = ggml_init(params);
        g.n_tokens = T;
        // Room for 8192 nodes, without gradients.
        g.graph = ggml_new_graph_custom(g.ctx, 8192, false);
    }
    // The allocator owns the storage of the graph's tensors, so results have to be read before the
    // graph_run goes out of scope.
    ~graph_run() {
        ggml_gallocr_free(alloc);
        ggml_free(g.ctx);
    }

    // The writer copies as many bytes as the tensor has, so values must hold at least the product
    // of ne. Marking the tensor as an input makes the allocator give it storage of its own from
    // the start, so that it can be filled before the graph runs.
    ggml_tensor * input_f32(std::vector<int64_t> ne, const vec & values) {
        ggml_tensor * t = ggml_new_tensor(g.ctx, GGML_TYPE_F32, (int)ne.size(), ne.data());
        ggml_set_input(t);
        writers.emplace_back(
            t, [values](ggml_tensor * t) { ggml_backend_tensor_set(t, values.data(), 0, ggml_nbytes(t)); });
        return t;
    }
    ggml_tensor * input_i32(int64_t n, const std::vector<int32_t> & values) {
        ggml_tensor * t = ggml_new_tensor_1d(g.ctx, GGML_TYPE_I32, n);
        ggml_set_input(t);
        writers.emplace_back(
            t, [values](ggml_tensor * t) { ggml_backend_tensor_set(t, values.data(), 0, ggml_nbytes(t)); });
        return t;
    }
    // Used for the attention masks. Their two values, 0 and minus infinity, survive the conversion
    // to half precision unchanged.
    ggml_tensor * input_f16(std::vector<int64_t> ne, const vec & values) {
        ggml_tensor * t = ggml_new_tensor(g.ctx, GGML_TYPE_F16, (int)ne.size(), ne.data());
        ggml_set_input(t);
        writers.emplace_back(t, [values](ggml_tensor * t) {
            std::vector<ggml_fp16_t> half(values.size());
            for (size_t i = 0; i < values.size(); ++i) {
                half[i] = ggml_fp32_to_fp16(values[i]);
            }
            ggml_backend_tensor_set(t, half.data(), 0, ggml_nbytes(t));
        });
        return t;
    }

    // The order is fixed: the graph must be complete before it is allocated, and allocated before
    // an input can be written. Call it once per graph_run, as it creates the allocator that the
    // destructor frees. Further outputs have to be added to the graph beforehand.
    vec compute(ggml_tensor * out) {
        expand_graph(g, out);
        alloc = ggml_gallocr_new(g.model->buft);
        EXPECT_TRUE(ggml_gallocr_alloc_graph(alloc, g.graph));
        for (auto & w : writers) {
            w.second(w.first);
        }
        // The builders list here the tensors that they expect to start at zero; storage from the
        // allocator has no defined contents.
        for (ggml_tensor * t : g.zero_inputs) {
            ggml_backend_tensor_memset(t, 0, 0, ggml_nbytes(t));
        }
        EXPECT_EQ(ggml_backend_graph_compute(g.model->backend, g.graph), GGML_STATUS_SUCCESS);
        return read(out);
    }

    // For F32 tensors: the buffer is sized in floats and filled with the tensor's byte count. An
    // integer output needs its own read, as in the mixture-of-experts test.
    static vec read(ggml_tensor * t) {
        vec values((size_t)ggml_nelements(t));
        ggml_backend_tensor_get(t, values.data(), 0, ggml_nbytes(t));
        return values;
    }
};

// Cache tensors in their own buffer, zeroed.
struct caches {
    ggml_context * ctx = nullptr;
    ggml_backend_buffer_t buffer = nullptr;
    // One entry per layer, null for a layer without that cache.
    std::vector<ggml_tensor *> k, v, state, conv;

    // The vectors are sized before make runs, because it assigns its tensors by layer index, and
    // the buffer is allocated after it, once the tensors exist. Clearing the buffer gives a new
    // slot its zero state.
    caches(const kavel3_model & model, int layers, std::function<void(caches &)> make) {
        ggml_init_params params = {64 * ggml_tensor_overhead(), nullptr, true};
        ctx = ggml_init(params);
        k.assign(layers, nullptr);
        v.assign(layers, nullptr);
        state.assign(layers, nullptr);
        conv.assign(layers, nullptr);
        make(*this);
        buffer = ggml_backend_alloc_ctx_tensors(ctx, model.backend);
        ggml_backend_buffer_clear(buffer, 0);
    }
    ~caches() {
        ggml_backend_buffer_free(buffer);
        ggml_free(ctx);
    }
};

// W [n_in, n_out] times x (n_in values).
vec matvec(const vec & W, int n_in, int n_out, const float * x) {
    vec y(n_out, 0.0f);
    for (int o = 0; o < n_out; ++o) {
        // Sums in double, so that the reference's own rounding stays well below the tolerances
        // used against the float graph.
        double s = 0.0;
        for (int i = 0; i < n_in; ++i) {
            s += (double)W[(size_t)o * n_in + i] * x[i];
        }
        y[o] = (float)s;
    }
    return y;
}

float sigmoid(float x) {
    return 1.0f / (1.0f + std::exp(-x));
}
float silu(float x) {
    return x * sigmoid(x);
}

// The tolerance is absolute near zero and relative for large values: with tol 1e-4 and an expected
// 3 it allows 4e-4. A tol of 0 asks for equality. A failed ASSERT leaves this helper alone; the
// calling test goes on.
void expect_close(const vec & got, const vec & want, float tol, const std::string & what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_NEAR(got[i], want[i], tol * (1.0f + std::fabs(want[i]))) << what << " at " << i;
    }
}

vec random_values(size_t n, unsigned seed, float scale = 1.0f) {
    return fixture::random_values(n, seed, scale);
}

// One line per new row, one column per visible row including the pos0 earlier ones. With rows 3
// and pos0 2 there are 5 columns: the first line opens columns 0 to 2 and the last opens all five.
vec causal_mask(int rows, int pos0) {
    const int W = rows + pos0;
    vec m((size_t)W * rows, -INFINITY);
    for (int u = 0; u < rows; ++u) {
        for (int c = 0; c <= pos0 + u; ++c) {
            m[(size_t)u * W + c] = 0.0f;
        }
    }
    return m;
}

// ---------------------------------------------------------------- attention

struct attention_fixture {
    // Four query heads share two key/value heads, two to each. The layer sits at index 3, not 0,
    // so that the per-layer vectors are really indexed by il.
    static constexpr int n_embd = 16, H = 4, Hkv = 2, T = 6, il = 3;
    const int D;  // head width: below 64 the caches and the decode attention pad it
    tiny_model tm;
    kavel3_layer layer;

    explicit attention_fixture(int head_dim = 8) : D(head_dim) {
        kavel3_hparams & hp = tm.model.hparams;
        hp.n_layer = 4;
        hp.n_embd = n_embd;
        hp.head_dim = D;
        hp.n_head = H;
        hp.n_head_kv = Hkv;
        hp.n_ctx = 64;
        // The rope lambda in project() writes this base out as 100.0, and its norms write qk_eps
        // out as 1e-6; change them together.
        hp.rope_base = 100.0f;
        hp.qk_eps = 1e-6f;
        layer.attn_gate = tm.weight({n_embd, H});
        layer.attn_q = tm.weight({n_embd, H * D});
        layer.attn_k = tm.weight({n_embd, Hkv * D});
        layer.attn_v = tm.weight({n_embd, Hkv * D});
        // Temperatures between 1 and 2, one per query head.
        layer.attn_temp = tm.weight({H}, 0.5f, 1.5f);
        layer.attn_output = tm.weight({H * D, n_embd});
        tm.upload();
        tm.model.layers.resize(4);
        tm.model.layers[il] = layer;
    }

    struct projected {
        std::vector<vec> q, k, v, gate;  // per row, after norms, temperature and rotary positions
    };

    // Computes what attention needs for rows 0 to rows - 1, with the row number as its position.
    // Rows do not look at each other here; they are first mixed in weights() and attend().
    projected project(const vec & x, int rows) const {
        const vec & temp = tm.of(layer.attn_temp);
        // Turns neighbouring pairs (2i, 2i + 1) by p * 100^(-2i / D). With D = 8, pair 0 turns by
        // p radians and pair 2 by p / 10.
        auto rope = [&](float * h, int p) {
            for (int i = 0; i < D / 2; ++i) {
                const double theta = p * std::pow(100.0, -2.0 * i / D);
                const float c = (float)std::cos(theta), s = (float)std::sin(theta);
                const float x0 = h[2 * i], x1 = h[2 * i + 1];
                h[2 * i] = x0 * c - x1 * s;
                h[2 * i + 1] = x0 * s + x1 * c;
            }
        };
        projected pr;
        for (int t = 0; t < rows; ++t) {
            const float * xt = &x[(size_t)t * n_embd];
            pr.q.push_back(matvec(tm.of(layer.attn_q), n_embd, H * D, xt));
            pr.k.push_back(matvec(tm.of(layer.attn_k), n_embd, Hkv * D, xt));
            pr.v.push_back(matvec(tm.of(layer.attn_v), n_embd, Hkv * D, xt));
            pr.gate.push_back(matvec(tm.of(layer.attn_gate), n_embd, H, xt));
            for (int h = 0; h < H; ++h) {
                // The norm comes before the temperature, since normalising afterwards would cancel
                // it. Keys get the norm and the rotation but no temperature, and values get none
                // of the three.
                rms_normalize(&pr.q[t][h * D], D, 1e-6f);
                for (int d = 0; d < D; ++d) {
                    pr.q[t][h * D + d] *= temp[h];
                }
                rope(&pr.q[t][h * D], t);
            }
            for (int h = 0; h < Hkv; ++h) {
                rms_normalize(&pr.k[t][h * D], D, 1e-6f);
                rope(&pr.k[t][h * D], t);
            }
        }
        return pr;
    }

    // Soft-max weights of query row t, head h over the rows u <= t that allowed admits.
    std::vector<double> weights(const projected & pr, int t, int h, const std::function<bool(int)> & allowed) const {
        // Maps a query head to its key/value head: heads 0 and 1 use 0, heads 2 and 3 use 1.
        const int kh = h / (H / Hkv);
        std::vector<double> s(t + 1, 0.0);
        // The largest score is subtracted before exp, so that the exponentials stay at or below 1.
        // Rows that are not allowed are left out of the maximum and get weight 0. At least one row
        // must be allowed, or z stays 0 and the division gives NaN.
        double mx = -1e300, z = 0.0;
        for (int u = 0; u <= t; ++u) {
            if (!allowed(u)) {
                continue;
            }
            double dot = 0.0;
            for (int d = 0; d < D; ++d) {
                dot += (double)pr.q[t][h * D + d] * pr.k[u][kh * D + d];
            }
            s[u] = dot / std::sqrt((double)D);
            mx = std::max(mx, s[u]);
        }
        for (int u = 0; u <= t; ++u) {
            s[u] = allowed(u) ? std::exp(s[u] - mx) : 0.0;
            z += s[u];
        }
        for (double & e : s) {
            e /= z;
        }
        return s;
    }

    // Mixer output of row t; allowed(h, u) restricts head h to some rows.
    vec attend(const projected & pr, int t, const std::function<bool(int, int)> & allowed) const {
        vec o(H * D, 0.0f);
        for (int h = 0; h < H; ++h) {
            const int kh = h / (H / Hkv);
            const std::vector<double> w = weights(pr, t, h, [&](int u) { return allowed(h, u); });
            // The gate is one number per head, taken from the query row, and scales that head's
            // output before the output projection mixes the heads.
            const float gh = sigmoid(pr.gate[t][h]);
            for (int d = 0; d < D; ++d) {
                double acc = 0.0;
                for (int u = 0; u <= t; ++u) {
                    acc += w[u] * pr.v[u][kh * D + d];
                }
                o[h * D + d] = (float)acc * gh;
            }
        }
        return matvec(tm.of(layer.attn_output), H * D, n_embd, o.data());
    }

    // Grouped-query attention with norms, temperature, rotary positions and gates.
    vec reference(const vec & x) const {
        // Builds the output for T rows, so x must hold that many. A row attends to itself and
        // earlier rows alone, which lets the tests compare just the first rows of a result.
        const projected pr = project(x, T);
        vec out;
        for (int t = 0; t < T; ++t) {
            const vec y = attend(pr, t, [](int, int) { return true; });
            out.insert(out.end(), y.begin(), y.end());
        }
        return out;
    }
};

std::vector<int32_t> iota_from(int n, int start) {
    std::vector<int32_t> v(n);
    std::iota(v.begin(), v.end(), start);
    return v;
}

// Runs rows pos0 .. pos0 + rows - 1 of x through a slot-prefill graph of the slot.
vec prefill_slot(attention_fixture & f, caches & kv, const vec & x, int slot, int pos0, int rows, int n_rows) {
    // Rows 0 to pos0 - 1 of the slot must already be in kv, put there by earlier calls, because
    // the mask lets the new rows attend to them. The result holds the new rows' outputs alone.
    const int n_embd = attention_fixture::n_embd;
    graph_run run(f.tm.model, rows);
    run.g.k_cache = &kv.k;
    run.g.v_cache = &kv.v;
    run.g.n_rows = n_rows;
    run.g.slot = slot;
    run.g.pos0 = pos0;
    ggml_tensor * xt =
        run.input_f32({n_embd, rows}, vec(x.begin() + pos0 * n_embd, x.begin() + (pos0 + rows) * n_embd));
    run.g.pos = run.input_i32(rows, iota_from(rows, pos0));
    // A slot takes n_rows + 1 cache rows. With n_rows 8, slot 1 starts at cache row 9, so a piece
    // of two rows at pos0 3 is written to rows 12 and 13.
    run.g.kv_rows = run.input_i32(rows, iota_from(rows, pos0 + (n_rows + 1) * slot));
    // The mask spans the slot's earlier rows as well as the new ones, hence rows + pos0 columns.
    run.g.masks = {run.input_f16({rows + pos0, rows}, causal_mask(rows, pos0))};
    run.g.mask = run.g.masks[0];
    return run.compute(build_attention(run.g, xt, f.layer, attention_fixture::il));
}

// Head widths below, at and above the padded cache width of 64.
const int k_head_widths[] = {8, 64, 128};

TEST(AttentionLayer, FullGraphMatchesReference) {
    for (int D : k_head_widths) {
        attention_fixture f(D);
        const int T = attention_fixture::T;
        const vec x = random_values((size_t)T * attention_fixture::n_embd, 11);
        graph_run run(f.tm.model, T);
        ggml_tensor * xt = run.input_f32({attention_fixture::n_embd, T}, x);
        // Without caches, positions count from 0 and the mask is square.
        run.g.pos = run.input_i32(T, iota_from(T, 0));
        run.g.mask = run.input_f16({T, T}, causal_mask(T, 0));
        const vec got = run.compute(build_attention(run.g, xt, f.layer, attention_fixture::il));
        expect_close(got, f.reference(x), 1e-4f, "attention, head width " + std::to_string(D));
    }
}

// Two slots' rows in one graph: each segment gets what it gets alone.
TEST(AttentionLayer, PairPrefillSegmentsMatchTheirReferences) {
    attention_fixture f;
    const int n_embd = attention_fixture::n_embd, il = attention_fixture::il, n_rows = 8;
    const vec xa = random_values(6 * n_embd, 71), xb = random_values(6 * n_embd, 72);
    caches kv(f.tm.model, 4, [&](caches & c) {
        // Head width 8 is padded to 64 in the caches, and two slots of n_rows + 1 rows make 18
        // cache rows.
        c.k[il] = ggml_new_tensor_3d(c.ctx, GGML_TYPE_F32, 64, 2 * (n_rows + 1), attention_fixture::Hkv);
        c.v[il] = ggml_new_tensor_3d(c.ctx, GGML_TYPE_F32, 64, 2 * (n_rows + 1), attention_fixture::Hkv);
    });
    // Slot 0 already holds rows 0..1 of xa; the graph adds its rows 2..4 and rows 0..3 of xb in slot 1.
    prefill_slot(f, kv, xa, 0, 0, 2, n_rows);
    graph_run run(f.tm.model, 7);
    run.g.k_cache = &kv.k;
    run.g.v_cache = &kv.v;
    run.g.n_rows = n_rows;
    // A segment starts with its first row in the graph, its row count, its slot and its position
    // in that slot. So graph rows 0 to 2 continue slot 0 at position 2, and graph rows 3 to 6
    // begin slot 1 at position 0.
    run.g.segments = {{0, 3, 0, 2, nullptr}, {3, 4, 1, 0, nullptr}};
    vec x(xa.begin() + 2 * n_embd, xa.begin() + 5 * n_embd);
    x.insert(x.end(), xb.begin(), xb.begin() + 4 * n_embd);
    ggml_tensor * xt = run.input_f32({n_embd, 7}, x);
    // Positions restart with the second segment, while the cache rows below jump to slot 1's
    // range, 9 to 12.
    run.g.pos = run.input_i32(7, {2, 3, 4, 0, 1, 2, 3});
    run.g.kv_rows = run.input_i32(7, {2, 3, 4, n_rows + 1, n_rows + 2, n_rows + 3, n_rows + 4});
    // One mask per segment, each as wide as what its slot can see: 2 earlier plus 3 new columns
    // for the first, 4 for the second. Neither has columns for the other slot, so the segments
    // cannot mix.
    run.g.masks = {run.input_f16({5, 3}, causal_mask(3, 2)), run.input_f16({4, 4}, causal_mask(4, 0))};
    run.g.mask = run.g.masks[0];
    const vec got = run.compute(build_attention(run.g, xt, f.layer, il));
    // The references run over all six rows. Since a row does not depend on later ones, rows 2 to 4
    // of the first and 0 to 3 of the second are the expected outputs.
    const vec wa = f.reference(xa), wb = f.reference(xb);
    vec want(wa.begin() + 2 * n_embd, wa.begin() + 5 * n_embd);
    want.insert(want.end(), wb.begin(), wb.begin() + 4 * n_embd);
    expect_close(got, want, 1e-4f, "pair prefill");
}

// Slot prefill in two pieces, then decode steps, against the full reference;
// F32 caches exactly, F16 caches up to half-precision rounding.
TEST(AttentionLayer, CachedPiecesAndDecodeMatchFullGraph) {
    const int T = attention_fixture::T, n_embd = attention_fixture::n_embd, il = attention_fixture::il;
    const int n_rows = 8, n_slots = 2, slot = 1;
    const vec x = random_values((size_t)T * n_embd, 12);
    for (int D : k_head_widths) {
        attention_fixture f(D);
        const vec want = f.reference(x);
        for (ggml_type type : {GGML_TYPE_F32, GGML_TYPE_F16}) {
            caches kv(f.tm.model, 4, [&](caches & c) {
                // The same padding as in the layer: width 8 becomes 64, while 64 and 128 stay as
                // they are.
                const int Dp = std::max(D, 64);
                c.k[il] = ggml_new_tensor_3d(c.ctx, type, Dp, n_slots * (n_rows + 1), attention_fixture::Hkv);
                c.v[il] = ggml_new_tensor_3d(c.ctx, type, Dp, n_slots * (n_rows + 1), attention_fixture::Hkv);
            });
            // Half-precision caches round the stored keys and values, so they get a tolerance 200
            // times as wide.
            const float tol = type == GGML_TYPE_F32 ? 1e-4f : 2e-2f;
            vec got;
            // Rows 0..2, then 3..4 as slot-prefill pieces.
            for (auto piece : {std::pair<int, int>{0, 3}, std::pair<int, int>{3, 2}}) {
                const vec out = prefill_slot(f, kv, x, slot, piece.first, piece.second, n_rows);
                got.insert(got.end(), out.begin(), out.end());
            }
            // Row 5 as a decode step of both slots; slot 0 is idle and fully masked but one row.
            {
                const int p = 5;
                // In a decode graph a token row stands for a slot, so the row count is n_slots
                // whether or not a slot has work.
                graph_run run(f.tm.model, n_slots);
                run.g.k_cache = &kv.k;
                run.g.v_cache = &kv.v;
                run.g.n_rows = n_rows;
                run.g.n_slots = n_slots;
                run.g.decode = true;
                vec xin((size_t)n_slots * n_embd, 0.0f);
                // Slot 0 keeps an input of zeros; its output is not compared.
                std::copy(x.begin() + p * n_embd, x.begin() + (p + 1) * n_embd, xin.begin() + slot * n_embd);
                ggml_tensor * xt = run.input_f32({n_embd, n_slots}, xin);
                run.g.pos = run.input_i32(n_slots, {0, p});
                // Slot 0 writes its own row 0, and slot 1 writes row 5 + 9 = 14, right after the
                // five rows that the pieces stored.
                run.g.kv_rows = run.input_i32(n_slots, {0, p + (n_rows + 1) * slot});
                vec mask((size_t)n_rows * n_slots, -INFINITY);
                // One open cell keeps the idle slot's soft-max finite; a line of minus infinities
                // alone would give NaN.
                mask[0] = 0.0f;
                for (int c = 0; c <= p; ++c) {
                    mask[(size_t)slot * n_rows + c] = 0.0f;
                }
                run.g.kq_mask = run.input_f16({n_rows, 1, 1, n_slots}, mask);
                const vec out = run.compute(build_attention(run.g, xt, f.layer, il));
                // The active slot is the last one, so its output runs to the end of the vector.
                got.insert(got.end(), out.begin() + slot * n_embd, out.end());
            }
            expect_close(
                got, vec(want.begin(), want.begin() + (size_t)T * n_embd), tol,
                (type == GGML_TYPE_F32 ? "f32 caches, head width " : "f16 caches, head width ") + std::to_string(D));
        }
    }
}

// The probe's per-slot distribution over the text rows and a head window that
// confines one head of one slot, against the reference attention.
TEST(AttentionProbe, DistributionsAndHeadWindowsMatchReference) {
    attention_fixture f;
    constexpr int n_embd = attention_fixture::n_embd, H = attention_fixture::H, Hkv = attention_fixture::Hkv;
    constexpr int il = attention_fixture::il;
    // Two slots of 8 rows, with 3 text rows starting at row 1, so text indices 0 to 2 are rows 1
    // to 3. Rows 0 to 4 are prefilled and row 5 is the decoded one. A single window lane serves
    // slot 1.
    constexpr int S = 2, R = 8, P = 3, W = 1, text0 = 1, p = 5;
    const std::vector<vec> xs = {random_values(6 * n_embd, 51), random_values(6 * n_embd, 52)};
    caches kv(f.tm.model, 4, [&](caches & c) {
        c.k[il] = ggml_new_tensor_3d(c.ctx, GGML_TYPE_F32, 64, S * (R + 1), Hkv);
        c.v[il] = ggml_new_tensor_3d(c.ctx, GGML_TYPE_F32, 64, S * (R + 1), Hkv);
    });
    for (int s = 0; s < S; ++s) {
        prefill_slot(f, kv, xs[s], s, 0, p, R);
    }

    // Probe heads and bounds per slot: slot 0 heads 0 (text 0..2) and 2 (text 1
    // only), slot 1 head 1 (text 0..1). The window: slot 1, head 1, text index 2.
    std::vector<float> head_on(H * S, 0.0f), lo(H * S, 0.0f), hi(H * S, 2.0f);
    head_on[0 * H + 0] = 1.0f;
    head_on[0 * H + 2] = 1.0f;
    // The bounds are inclusive text indices, so equal bounds leave a window of one row.
    lo[0 * H + 2] = hi[0 * H + 2] = 1.0f;
    head_on[1 * H + 1] = 1.0f;
    hi[1 * H + 1] = 1.0f;

    graph_run run(f.tm.model, S);
    gctx & g = run.g;
    g.k_cache = &kv.k;
    g.v_cache = &kv.v;
    g.n_rows = R;
    g.n_slots = S;
    g.decode = true;
    g.features = std::make_shared<kavel3_feature_io>();
    kavel3_feature_io & fe = *g.features;
    fe.probe_text = P;
    fe.window_lanes = W;
    fe.probe_layers = {il};
    std::vector<int32_t> probe_rows(P * S * Hkv), window_rows(R * W * Hkv);
    for (int h = 0; h < Hkv; ++h) {
        for (int s = 0; s < S; ++s) {
            for (int i = 0; i < P; ++i) {
                // Cache rows of each slot's text, repeated for each key/value head: 1, 2, 3 for
                // slot 0 and 10, 11, 12 for slot 1.
                probe_rows[h * P * S + s * P + i] = s * (R + 1) + text0 + i;
            }
        }
        for (int r = 0; r < R; ++r) {
            // The window lane reads all 8 rows of slot 1, which are cache rows 9 to 16.
            window_rows[h * R * W + r] = (R + 1) * 1 + r;
        }
    }
    // The flat tensor is the one registered for writing. The reshaped tensor is a view of the same
    // data, so it sees the values without a writer of its own.
    auto i32_2d = [&](int64_t n0, int64_t n1, const std::vector<int32_t> & v) {
        ggml_tensor * t = run.input_i32(n0 * n1, v);
        return ggml_reshape_2d(g.ctx, t, n0, n1);
    };
    fe.probe_rows = i32_2d(P * S, Hkv, probe_rows);
    fe.probe_text_index = run.input_f32({P, 1, 1, 1}, {0.0f, 1.0f, 2.0f});
    fe.probe_head_on = {run.input_f32({H, 1, S}, head_on)};
    fe.probe_lo = {run.input_f32({1, 1, H, S}, lo)};
    fe.probe_hi = {run.input_f32({1, 1, H, S}, hi)};
    fe.window_slot = run.input_i32(W, {1});
    fe.window_rows = i32_2d(R * W, Hkv, window_rows);
    vec row_index(R);
    std::iota(row_index.begin(), row_index.end(), 0.0f);
    fe.window_row_index = run.input_f32({R, 1, 1, 1}, row_index);
    // The decoded row's number, which is also the number of rows the slot had cached before this
    // step.
    fe.window_cached = run.input_f32({1, 1, 1, W}, {(float)p});
    fe.window_start = run.input_f32({1, 1, 1, W}, {(float)text0});
    fe.window_len = run.input_f32({1, 1, 1, W}, {(float)P});
    // Only head 1 is switched on. Its bounds below are 2 to 2, and the comparison with the
    // reference shows that the other heads' bounds have no effect.
    fe.window_on = {run.input_f32({1, H, W}, {0.0f, 1.0f, 0.0f, 0.0f})};
    fe.window_lo = {run.input_f32({1, 1, H, W}, {0.0f, 2.0f, 0.0f, 0.0f})};
    fe.window_hi = {run.input_f32({1, 1, H, W}, {2.0f, 2.0f, 2.0f, 2.0f})};

    vec xin;
    for (int s = 0; s < S; ++s) {
        xin.insert(xin.end(), xs[s].begin() + p * n_embd, xs[s].begin() + (p + 1) * n_embd);
    }
    ggml_tensor * xt = run.input_f32({n_embd, S}, xin);
    g.pos = run.input_i32(S, {p, p});
    g.kv_rows = run.input_i32(S, {p, (R + 1) + p});
    vec mask((size_t)R * S, -INFINITY);
    for (int s = 0; s < S; ++s) {
        // Both slots may see rows 0 to 5, the decoded row included. The head window narrows this
        // further for its one head.
        for (int c = 0; c <= p; ++c) {
            mask[(size_t)s * R + c] = 0.0f;
        }
    }
    g.kq_mask = run.input_f16({R, 1, 1, S}, mask);
    ggml_tensor * out = build_attention(g, xt, f.layer, il);
    ASSERT_NE(g.probe_sum, nullptr);
    // The probe is a side result. Marking it as an output keeps its storage from being reused
    // during the run, and the expansion below adds it to the graph, which is built from the
    // mixer's output otherwise. Both must happen before compute() allocates.
    ggml_set_output(g.probe_sum);
    ggml_build_forward_expand(g.graph, g.probe_sum);
    const vec got = run.compute(out);
    const vec probe = graph_run::read(g.probe_sum);

    for (int s = 0; s < S; ++s) {
        const attention_fixture::projected pr = f.project(xs[s], p + 1);
        // Probe: each probe head's distribution over its text window, summed.
        for (int i = 0; i < P; ++i) {
            double want = 0.0;
            for (int h = 0; h < H; ++h) {
                if (head_on[s * H + h] == 0.0f) {
                    continue;
                }
                const int a = (int)lo[s * H + h], b = (int)hi[s * H + h];
                const std::vector<double> w =
                    f.weights(pr, p, h, [&](int u) { return u >= text0 + a && u <= text0 + b; });
                // weights() normalises over the window alone, so each probe head contributes a
                // total of 1. In slot 0, head 2 puts its whole share on text index 1 and head 0
                // spreads its share over all three.
                want += w[text0 + i];
            }
            EXPECT_NEAR(probe[(size_t)s * P + i], want, 1e-5) << "slot " << s << " text " << i;
        }
        // Output: slot 1's head 1 sees the rows outside the text and text index 2 only.
        const vec want = f.attend(pr, p, [&](int h, int u) {
            const bool text = u >= text0 && u < text0 + P;
            // For slot 1's head 1 this drops text indices 0 and 1, which are rows 1 and 2, and
            // leaves rows 0, 3, 4 and 5.
            return !(s == 1 && h == 1 && text && u != text0 + 2);
        });
        expect_close(vec(got.begin() + (size_t)s * n_embd, got.begin() + (size_t)(s + 1) * n_embd), want, 1e-4f,
                     s == 0 ? "slot 0" : "slot 1");
    }
    // The one-row window of slot 0 head 2 puts all of its weight on text index 1.
    EXPECT_GT(probe[1], 1.0f);
}

// ---------------------------------------------------------------- accents

// Each row gets its own adapter's low-rank term scaled by its strength.
TEST(AccentTerm, LinearRowsTakeTheirAdaptersTerm) {
    constexpr int n_in = 6, n_out = 5, K = 2, A = 2, T = 4;
    tiny_model tm;
    ggml_tensor * W = tm.weight({n_in, n_out});
    kavel3_accents acc;
    acc.count = A;
    acc.linear_rank = K;
    // The adapters lie side by side in one pair of matrices: adapter a owns the inner indices a *
    // K to (a + 1) * K - 1. With two adapters of rank 2, adapter 1 owns 2 and 3.
    acc.linear["blk.0.attn_q"] = {tm.weight({n_in, A * K}), tm.weight({A * K, n_out})};
    tm.upload();
    tm.model.accents = &acc;

    const vec x = random_values((size_t)T * n_in, 61);
    // Adapter index and strength for each row. Index -1 means no adapter, and a strength of 0 must
    // give the plain product as well. Different rows use different adapters in the same graph,
    // which is what the mask makes possible.
    const std::vector<std::pair<int32_t, float>> pairs = {{1, 0.5f}, {-1, 0.0f}, {0, 2.0f}, {1, 0.0f}};
    // The second name has no factors in the record, so its rows must come out as the plain product
    // although accents are switched on.
    for (const char * name : {"blk.0.attn_q", "blk.0.attn_k"}) {
        graph_run run(tm.model, T);
        run.g.features = std::make_shared<kavel3_feature_io>();
        run.g.features->accent_on = true;
        // One value per inner index and row. It has no writer, because set_accent_inputs() fills
        // it from the pairs.
        run.g.features->accent_mask = ggml_new_tensor_2d(run.g.ctx, GGML_TYPE_F32, A * K, T);
        ggml_set_input(run.g.features->accent_mask);
        ggml_tensor * xt = run.input_f32({n_in, T}, x);
        ggml_tensor * y = lin(run.g, W, xt, name);
        ggml_set_output(y);
        ggml_build_forward_expand(run.g.graph, y);
        // Repeats the steps of compute() by hand, because the accent mask must be written between
        // the allocation and the run.
        run.alloc = ggml_gallocr_new(tm.model.buft);
        ASSERT_TRUE(ggml_gallocr_alloc_graph(run.alloc, run.g.graph));
        for (auto & w : run.writers) {
            w.second(w.first);
        }
        set_accent_inputs(acc, *run.g.features, T, pairs);
        ASSERT_EQ(ggml_backend_graph_compute(tm.model.backend, run.g.graph), GGML_STATUS_SUCCESS);
        const vec got = graph_run::read(y);

        const bool adapted = std::string(name) == "blk.0.attn_q";
        const kavel3_accents::factors & fa = acc.linear["blk.0.attn_q"];
        const vec & down = tm.of(fa.down);
        const vec & up = tm.of(fa.up);
        for (int t = 0; t < T; ++t) {
            vec want = matvec(tm.of(W), n_in, n_out, &x[(size_t)t * n_in]);
            const int a = pairs[t].first;
            if (adapted && a >= 0) {
                const vec r = matvec(down, n_in, A * K, &x[(size_t)t * n_in]);
                for (int o = 0; o < n_out; ++o) {
                    // Adds the row's adapter alone. Row 0 takes inner indices 2 and 3 of adapter 1
                    // at half strength.
                    for (int j = a * K; j < (a + 1) * K; ++j) {
                        want[o] += up[(size_t)o * A * K + j] * r[j] * pairs[t].second;
                    }
                }
            }
            expect_close(vec(got.begin() + (size_t)t * n_out, got.begin() + (size_t)(t + 1) * n_out), want, 1e-5f,
                         name);
        }
    }
}

// ---------------------------------------------------------------- Gated DeltaNet

struct gdn_fixture {
    // Two heads of width 8 and a convolution over 4 rows. T is longer than the kernel, so later
    // rows have a full window of real inputs and early ones do not.
    static constexpr int n_embd = 12, H = 2, D = 8, K = 4, T = 7, il = 1;
    static constexpr int HD = H * D;
    tiny_model tm;
    kavel3_layer layer;

    gdn_fixture() {
        kavel3_hparams & hp = tm.model.hparams;
        hp.n_layer = 2;
        hp.n_embd = n_embd;
        hp.gdn_n_head = H;
        hp.gdn_head_dim = D;
        hp.gdn_conv_kernel = K;
        layer.is_gdn = true;
        // One projection yields every part. With HD = 16 the 68 outputs are q, k and v in 0 to 47,
        // the output gate in 48 to 63, the decay input per head in 64 and 65, and the write
        // strength per head in 66 and 67.
        layer.gdn_in = tm.weight({n_embd, 4 * HD + 2 * H}, 0.8f);
        // One filter of K taps per channel, for the q, k and v channels alone; the gate, decay and
        // write strength bypass the convolution.
        layer.gdn_conv = tm.weight({K, 3 * HD}, 0.8f);
        layer.gdn_norm = tm.weight({D}, 0.3f, 1.0f);
        layer.gdn_A_log = tm.weight({H}, 0.5f, -0.5f);
        layer.gdn_dt_bias = tm.weight({H}, 0.5f);
        layer.attn_output = tm.weight({HD, n_embd});
        tm.upload();
        tm.model.layers.resize(2);
        tm.model.layers[il] = layer;
    }

    // The recurrence row by row; state[h] holds S[i][j] at j * D + i (k index i,
    // v index j), the cache layout. The delta-net output carries the operation's
    // 1 / sqrt(D) read-out scale.
    vec reference(const vec & x, std::vector<vec> * final_state, vec * final_tail, int T = gdn_fixture::T) const {
        const vec & Win = tm.of(layer.gdn_in);
        const vec & Wc = tm.of(layer.gdn_conv);
        const vec & gn = tm.of(layer.gdn_norm);
        const vec & A = tm.of(layer.gdn_A_log);
        const vec & dt = tm.of(layer.gdn_dt_bias);
        const vec & Wo = tm.of(layer.attn_output);
        std::vector<vec> proj(T);
        for (int t = 0; t < T; ++t) {
            proj[t] = matvec(Win, n_embd, 4 * HD + 2 * H, &x[(size_t)t * n_embd]);
        }
        std::vector<vec> S(H, vec(D * D, 0.0f));
        vec out((size_t)T * n_embd);
        for (int t = 0; t < T; ++t) {
            vec conv(3 * HD);
            for (int ch = 0; ch < 3 * HD; ++ch) {
                float s = 0.0f;
                for (int j = 0; j < K; ++j) {
                    // The window ends at the current row, so nothing later leaks in. At t = 1 the
                    // sources are rows -2, -1, 0 and 1, and the two before the start count as
                    // zero.
                    const int src = t - (K - 1) + j;
                    s += src >= 0 ? Wc[(size_t)ch * K + j] * proj[src][ch] : 0.0f;
                }
                conv[ch] = silu(s);
            }
            vec y(HD);
            for (int h = 0; h < H; ++h) {
                float * q = &conv[h * D];
                float * k = &conv[HD + h * D];
                const float * v = &conv[2 * HD + h * D];
                // Scales q and k to unit length in place; v keeps its length. The small term under
                // the root keeps a zero vector from dividing by zero.
                for (float * u : {q, k}) {
                    double s2 = 0.0;
                    for (int d = 0; d < D; ++d) {
                        s2 += (double)u[d] * u[d];
                    }
                    for (int d = 0; d < D; ++d) {
                        u[d] = (float)(u[d] / std::sqrt(s2 + 1e-6));
                    }
                }
                const float a = proj[t][4 * HD + h] + dt[h];
                // Minus softplus(a) times exp(A), so g is not positive and the factor exp(g)
                // cannot make the state grow. With a = 0 and A = -0.5, g is about -0.42 and the
                // state keeps about 66 percent.
                const float g = -std::log1p(std::exp(a)) * std::exp(A[h]);
                const float beta = sigmoid(proj[t][4 * HD + H + h]);
                vec & M = S[h];
                // Decay comes before the write, because the correction below is measured against
                // the decayed state.
                for (float & m : M) {
                    m *= std::exp(g);
                }
                for (int j = 0; j < D; ++j) {
                    float kv = 0.0f;
                    for (int i = 0; i < D; ++i) {
                        kv += M[j * D + i] * k[i];
                    }
                    // Writes the difference between the new value and what the state already
                    // returns for this key. With a unit key and beta 1, reading k afterwards gives
                    // v back. Column j depends on no other column, so the update can be done in
                    // place.
                    const float delta = (v[j] - kv) * beta;
                    for (int i = 0; i < D; ++i) {
                        M[j * D + i] += k[i] * delta;
                    }
                }
                // The read-out follows the write, so a row sees its own value.
                float o[D];
                for (int j = 0; j < D; ++j) {
                    float s = 0.0f;
                    for (int i = 0; i < D; ++i) {
                        s += M[j * D + i] * q[i];
                    }
                    o[j] = s / std::sqrt((float)D);
                }
                rms_normalize(o, D, 1e-5f);
                for (int d = 0; d < D; ++d) {
                    // The gate is taken from the projection itself, not from the convolved
                    // channels.
                    y[h * D + d] = o[d] * gn[d] * silu(proj[t][3 * HD + h * D + d]);
                }
            }
            vec r = matvec(Wo, HD, n_embd, y.data());
            std::copy(r.begin(), r.end(), out.begin() + (size_t)t * n_embd);
        }
        if (final_state) {
            *final_state = S;
        }
        if (final_tail) {
            // [K - 1, 3 HD]: the last K - 1 inputs of every channel
            final_tail->assign((size_t)(K - 1) * 3 * HD, 0.0f);
            for (int ch = 0; ch < 3 * HD; ++ch) {
                for (int j = 0; j < K - 1; ++j) {
                    // Keeps the convolution's inputs, before the filter and the activation, oldest
                    // first. For T = 7 and K = 4 these are rows 4, 5 and 6, which the next piece
                    // needs for its first windows; rows before the start are stored as zero.
                    const int src = T - (K - 1) + j;
                    (*final_tail)[(size_t)ch * (K - 1) + j] = src >= 0 ? proj[src][ch] : 0.0f;
                }
            }
        }
        return out;
    }
};

TEST(GatedDeltaNetLayer, FullGraphMatchesRecurrence) {
    gdn_fixture f;
    const int T = gdn_fixture::T;
    const vec x = random_values((size_t)T * gdn_fixture::n_embd, 21);
    graph_run run(f.tm.model, T);
    // Makes the builder record its intermediate tensors in g.outputs, whose names and order are
    // compared below.
    run.g.capture = true;
    ggml_tensor * xt = run.input_f32({gdn_fixture::n_embd, T}, x);
    const vec got = run.compute(build_gdn(run.g, xt, f.layer, gdn_fixture::il));
    expect_close(got, f.reference(x, nullptr, nullptr), 1e-4f, "gdn");
    // Capture names carry the layer index.
    std::vector<std::string> names;
    for (auto & o : run.g.outputs) {
        names.push_back(o.first);
    }
    const std::vector<std::string> expected = {"gdn_conv_1",       "gdn_q_1",    "gdn_k_1",         "gdn_v_1",
                                               "gdn_decay_1",      "gdn_beta_1", "gdn_recurrent_1", "gdn_state_1",
                                               "gdn_conv_state_1", "gdn_gated_1"};
    EXPECT_EQ(names, expected);
}

// Rows 0..3 and 4..6 of slot 1 through the caches leave the reference's state
// and convolution tail, and give the same outputs as one pass.
TEST(GatedDeltaNetLayer, PiecesThroughCachesCarryStateAndTail) {
    gdn_fixture f;
    const int T = gdn_fixture::T, n_embd = gdn_fixture::n_embd, il = gdn_fixture::il;
    const int D = gdn_fixture::D, H = gdn_fixture::H, HD = gdn_fixture::HD, K = gdn_fixture::K;
    const int n_slots = 2, slot = 1;
    const vec x = random_values((size_t)T * n_embd, 22);
    std::vector<vec> state;
    vec tail;
    const vec want = f.reference(x, &state, &tail);
    caches c(f.tm.model, 2, [&](caches & c) {
        // State and tail are kept per slot, with the slot as the last dimension, so one slot's
        // values are contiguous and can be cut out by offset below.
        c.state[il] = ggml_new_tensor_4d(c.ctx, GGML_TYPE_F32, D, D, H, n_slots);
        c.conv[il] = ggml_new_tensor_3d(c.ctx, GGML_TYPE_F32, K - 1, 3 * HD, n_slots);
    });
    vec got;
    // The second piece starts at row 4, whose window reaches back to row 1. It matches the single
    // pass only if both the state and the tail of the first piece were stored and read back.
    for (auto piece : {std::pair<int, int>{0, 4}, std::pair<int, int>{4, 3}}) {
        graph_run run(f.tm.model, piece.second);
        run.g.gdn_state = &c.state;
        run.g.gdn_conv_state = &c.conv;
        gctx::segment s;
        s.row0 = 0;
        s.rows = piece.second;
        s.slot = slot;
        s.pos0 = piece.first;
        run.g.segments = {s};
        ggml_tensor * xt =
            run.input_f32({n_embd, piece.second},
                          vec(x.begin() + piece.first * n_embd, x.begin() + (piece.first + piece.second) * n_embd));
        const vec out = run.compute(build_gdn(run.g, xt, f.layer, il));
        // With caches attached, the starting state comes from them, so the builder must not ask
        // for zeroed inputs.
        EXPECT_TRUE(run.g.zero_inputs.empty());
        got.insert(got.end(), out.begin(), out.end());
    }
    expect_close(got, want, 1e-4f, "pieces");
    const vec cached_state = graph_run::read(c.state[il]);
    const vec cached_tail = graph_run::read(c.conv[il]);
    vec want_state;
    for (const vec & h : state) {
        want_state.insert(want_state.end(), h.begin(), h.end());
    }
    // Values per slot. Slot 1 is the last, so its part runs from this offset to the end.
    const size_t state_slot = (size_t)D * D * H;
    expect_close(vec(cached_state.begin() + state_slot * slot, cached_state.end()), want_state, 1e-4f, "state");
    // Tolerance 0: the slot that was not used must still hold the zeros it was created with.
    expect_close(vec(cached_state.begin(), cached_state.begin() + state_slot), vec(state_slot, 0.0f), 0.0f,
                 "other slot");
    const size_t tail_slot = (size_t)(K - 1) * 3 * HD;
    expect_close(vec(cached_tail.begin() + tail_slot * slot, cached_tail.end()), tail, 1e-5f, "tail");
}

// Two slots' rows in one graph: each segment starts from its own zeroed state.
TEST(GatedDeltaNetLayer, PairSegmentsMatchTheirReferences) {
    gdn_fixture f;
    const int n_embd = gdn_fixture::n_embd, il = gdn_fixture::il;
    const int D = gdn_fixture::D, H = gdn_fixture::H, HD = gdn_fixture::HD, K = gdn_fixture::K;
    const vec xa = random_values(4 * n_embd, 81), xb = random_values(3 * n_embd, 82);
    caches c(f.tm.model, 2, [&](caches & c) {
        c.state[il] = ggml_new_tensor_4d(c.ctx, GGML_TYPE_F32, D, D, H, 2);
        c.conv[il] = ggml_new_tensor_3d(c.ctx, GGML_TYPE_F32, K - 1, 3 * HD, 2);
    });
    graph_run run(f.tm.model, 7);
    run.g.gdn_state = &c.state;
    run.g.gdn_conv_state = &c.conv;
    // The second segment begins at graph row 4 but at position 0 of slot 1, so neither the state
    // nor the convolution window of the first may reach into it.
    run.g.segments = {{0, 4, 0, 0, nullptr}, {4, 3, 1, 0, nullptr}};
    vec x = xa;
    x.insert(x.end(), xb.begin(), xb.end());
    const vec got = run.compute(build_gdn(run.g, run.input_f32({n_embd, 7}, x), f.layer, il));
    // The last argument replaces the fixture's T, as these inputs have 4 and 3 rows and the
    // reference reads as many rows as it is told.
    vec want = f.reference(xa, nullptr, nullptr, 4);
    const vec wb = f.reference(xb, nullptr, nullptr, 3);
    want.insert(want.end(), wb.begin(), wb.end());
    expect_close(got, want, 1e-4f, "pair segments");
}

// A decode step with slot_active 0 leaves that slot's state and tail alone.
TEST(GatedDeltaNetLayer, IdleDecodeSlotKeepsItsState) {
    gdn_fixture f;
    const int n_embd = gdn_fixture::n_embd, il = gdn_fixture::il;
    const int D = gdn_fixture::D, H = gdn_fixture::H, HD = gdn_fixture::HD, K = gdn_fixture::K;
    const int n_slots = 2;
    caches c(f.tm.model, 2, [&](caches & c) {
        c.state[il] = ggml_new_tensor_4d(c.ctx, GGML_TYPE_F32, D, D, H, n_slots);
        c.conv[il] = ggml_new_tensor_3d(c.ctx, GGML_TYPE_F32, K - 1, 3 * HD, n_slots);
    });
    // Random contents in place of zeros, so that a state that was cleared, decayed or swapped
    // between the slots shows up.
    const vec state0 = random_values((size_t)D * D * H * n_slots, 31, 0.3f);
    const vec tail0 = random_values((size_t)(K - 1) * 3 * HD * n_slots, 32);
    ggml_backend_tensor_set(c.state[il], state0.data(), 0, ggml_nbytes(c.state[il]));
    ggml_backend_tensor_set(c.conv[il], tail0.data(), 0, ggml_nbytes(c.conv[il]));

    graph_run run(f.tm.model, n_slots);
    run.g.decode = true;
    run.g.n_slots = n_slots;
    run.g.gdn_state = &c.state;
    run.g.gdn_conv_state = &c.conv;
    // One flag per slot: 0 for the idle slot, 1 for the active one. Both still have a row in the
    // graph and a nonzero input, so the flag alone has to protect slot 0.
    run.g.slot_active = run.input_f32({n_slots}, {0.0f, 1.0f});
    ggml_tensor * xt = run.input_f32({n_embd, n_slots}, random_values((size_t)n_slots * n_embd, 33));
    run.compute(build_gdn(run.g, xt, f.layer, il));

    const vec state1 = graph_run::read(c.state[il]);
    const vec tail1 = graph_run::read(c.conv[il]);
    const size_t ss = (size_t)D * D * H, ts = (size_t)(K - 1) * 3 * HD;
    // Equality is asked for, since even a small decay of an idle slot would add up over many
    // steps.
    expect_close(vec(state1.begin(), state1.begin() + ss), vec(state0.begin(), state0.begin() + ss), 0.0f,
                 "idle state");
    expect_close(vec(tail1.begin(), tail1.begin() + ts), vec(tail0.begin(), tail0.begin() + ts), 0.0f, "idle tail");
    // The active slot's tail shifts by one input.
    for (size_t ch = 0; ch < 3 * (size_t)HD; ++ch) {
        // With K = 4 a channel's tail has three entries: old entries 1 and 2 must move to 0 and 1.
        // Entry 2 is the new input, which this loop leaves out.
        for (int j = 0; j + 1 < K - 1; ++j) {
            ASSERT_EQ(tail1[ts + ch * (K - 1) + j], tail0[ts + ch * (K - 1) + j + 1]);
        }
    }
    EXPECT_NE(vec(state1.begin() + ss, state1.end()), vec(state0.begin() + ss, state0.end()));
}

// ---------------------------------------------------------------- mixture of experts

struct moe_case {
    int k;
    std::vector<int> masked;  // experts the router mask drops
    const char * what;
};

TEST(MixtureOfExpertsLayer, BiasedTopKWithMaskMatchesReference) {
    // The mask {1, 3} with k = 2 leaves experts 0 and 2, so both are chosen despite expert 0's
    // bias. The last case leaves expert 1 alone, which then gets weight 1.
    const std::vector<moe_case> cases = {
        {2, {}, "k=2"},
        {1, {}, "k=1"},
        {2, {1, 3}, "k=2 masked"},
        {1, {0, 2, 3}, "k=1 one left"},
    };
    const int n_embd = 10, E = 4, L = 6, F = 5, T = 9, il = 2;
    for (const moe_case & mc : cases) {
        tiny_model tm;
        tm.model.hparams.n_embd = n_embd;
        tm.model.hparams.rms_eps = 1e-5f;
        kavel3_layer l;
        l.is_moe = true;
        l.n_expert_used = mc.k;
        l.router_norm = tm.weight({n_embd}, 0.3f, 1.0f);
        l.router = tm.weight({n_embd, E}, 1.0f);
        // A large bias on expert 0 makes it the least likely choice.
        l.router_bias = tm.weight({E}, 0.2f);
        // Changed in the host copy before upload(), so that the graph and the reference see the
        // same bias.
        tm.host[l.router_bias][0] = 5.0f;
        l.ffn_latent_down = tm.weight({n_embd, L});
        l.ffn_up_exps = tm.weight({L, F, E});
        l.ffn_gate_exps = tm.weight({L, F, E});
        l.ffn_down_exps = tm.weight({F, L, E});
        l.ffn_latent_up = tm.weight({L, n_embd});
        if (!mc.masked.empty()) {
            // The mask is added to the scores: 0 keeps an expert and minus infinity drops it.
            // Without masked experts the tensor is left out altogether, which covers the builder's
            // path without a mask.
            l.router_mask = tm.weight({E}, 0.0f);
            for (int e : mc.masked) {
                tm.host[l.router_mask][e] = -INFINITY;
            }
        }
        tm.upload();

        const vec x = random_values((size_t)T * n_embd, 41);
        graph_run run(tm.model, T);
        // Makes the builder record its routing tensors; the third one is the selection, stored as
        // 32-bit integers, k per row.
        run.g.capture_moe = true;
        ggml_tensor * xt = run.input_f32({n_embd, T}, x);
        const vec got = run.compute(build_moe(run.g, xt, l, il));
        ASSERT_EQ(run.g.outputs.size(), 3u);
        EXPECT_EQ(run.g.outputs[2].first, "moe_sel_2");
        std::vector<int32_t> sel((size_t)mc.k * T);
        ggml_backend_tensor_get(run.g.outputs[2].second, sel.data(), 0, sel.size() * sizeof(int32_t));

        const vec & rn = tm.of(l.router_norm);
        const vec & bias = tm.of(l.router_bias);
        vec want((size_t)T * n_embd);
        for (int t = 0; t < T; ++t) {
            const float * xr = &x[(size_t)t * n_embd];
            vec r(xr, xr + n_embd);
            // The router works on a normalised and scaled copy of the row. The experts below get
            // the original row.
            rms_normalize(r.data(), n_embd, 1e-5f);
            for (int i = 0; i < n_embd; ++i) {
                r[i] *= rn[i];
            }
            vec logits = matvec(tm.of(l.router), n_embd, E, r.data());
            std::vector<int> order(E);
            std::iota(order.begin(), order.end(), 0);
            // The bias is subtracted for the choice alone. The mixing weights further down use the
            // unbiased logits, so a bias changes which experts run but not how the chosen ones are
            // weighed.
            auto score = [&](int e) {
                const bool dropped = std::count(mc.masked.begin(), mc.masked.end(), e) > 0;
                return dropped ? -INFINITY : logits[e] - bias[e];
            };
            std::sort(order.begin(), order.end(), [&](int a, int b) { return score(a) > score(b); });
            std::vector<int> chosen(order.begin(), order.begin() + mc.k);
            std::vector<int> got_sel(sel.begin() + t * mc.k, sel.begin() + (t + 1) * mc.k);
            // Both lists are sorted, because the test compares which experts were chosen and not
            // the order in which they are listed.
            std::sort(chosen.begin(), chosen.end());
            std::sort(got_sel.begin(), got_sel.end());
            ASSERT_EQ(got_sel, chosen) << mc.what << " row " << t;

            // The soft-max runs over the chosen experts alone, so their weights add up to 1
            // whatever the others scored.
            double z = 0.0;
            for (int e : chosen) {
                z += std::exp((double)logits[e]);
            }
            // The experts work in a narrower space of L values. The row is projected down once and
            // shared by them, and their weighted sum is projected back up once.
            const vec h0 = matvec(tm.of(l.ffn_latent_down), n_embd, L, xr);
            vec mix(L, 0.0f);
            for (int e : chosen) {
                const float w = (float)(std::exp((double)logits[e]) / z);
                // An expert's matrix is slice e of the three-dimensional tensor, F * L values
                // long, so expert e starts at e * F * L.
                const vec up = matvec(vec(tm.of(l.ffn_up_exps).begin() + (size_t)e * F * L,
                                          tm.of(l.ffn_up_exps).begin() + (size_t)(e + 1) * F * L),
                                      L, F, h0.data());
                const vec gate = matvec(vec(tm.of(l.ffn_gate_exps).begin() + (size_t)e * F * L,
                                            tm.of(l.ffn_gate_exps).begin() + (size_t)(e + 1) * F * L),
                                        L, F, h0.data());
                vec a(F);
                for (int i = 0; i < F; ++i) {
                    // The gate branch passes through silu and multiplies the up branch element by
                    // element.
                    a[i] = up[i] * silu(gate[i]);
                }
                const vec down = matvec(vec(tm.of(l.ffn_down_exps).begin() + (size_t)e * L * F,
                                            tm.of(l.ffn_down_exps).begin() + (size_t)(e + 1) * L * F),
                                        F, L, a.data());
                for (int i = 0; i < L; ++i) {
                    mix[i] += w * down[i];
                }
            }
            const vec y = matvec(tm.of(l.ffn_latent_up), L, n_embd, mix.data());
            std::copy(y.begin(), y.end(), want.begin() + (size_t)t * n_embd);
        }
        expect_close(got, want, 1e-4f, mc.what);
    }
}

}  // namespace
