#include "kavel3-graph.h"

#include "kavel3-cpu-ops.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Every matrix product of the backbone accumulates in float32.
ggml_tensor * mm(ggml_context * ctx, ggml_tensor * a, ggml_tensor * b) {
    ggml_tensor * t = ggml_mul_mat(ctx, a, b);
    ggml_mul_mat_set_prec(t, GGML_PREC_F32);
    return t;
}

// The epsilon of an RMS_NORM node.
float rms_norm_eps(const ggml_tensor * norm) {
    float eps = 0.0f;
    std::memcpy(&eps, norm->op_params, sizeof eps);
    return eps;
}

// x as an RMS norm of columns (times a gain), or a null norm where it is none.
struct normed_columns {
    const ggml_tensor * norm = nullptr;
    ggml_tensor * columns = nullptr;
    ggml_tensor * gain = nullptr;
};

normed_columns normed_source(ggml_tensor * x) {
    ggml_tensor * norm = x->op == GGML_OP_MUL ? x->src[0] : x;
    if (norm->op != GGML_OP_RMS_NORM) {
        return {};
    }
    return {norm, norm->src[0], x->op == GGML_OP_MUL ? x->src[1] : nullptr};
}

// A product with a weight of the model: the CPU's own F16 kernel where it fits.
// A normed input (rms_norm(v), or that times a weight) is normed inside the
// product: the norm's own node, and its thread barrier, then drop out of the
// graph when no other node reads it.
ggml_tensor * weight_mm(const gctx & g, ggml_tensor * w, ggml_tensor * x) {
    if (g.model->on_gpu) {
        return mm(g.ctx, w, x);
    }
    const normed_columns n = normed_source(x);
    if (n.norm && kavel3_matmul_normed_fits(w, n.columns, n.gain)) {
        return kavel3_matmul_normed(g.ctx, w, n.columns, n.gain, rms_norm_eps(n.norm));
    }
    if (kavel3_matmul_fits(w, x)) {
        return kavel3_matmul(g.ctx, w, x);
    }
    return mm(g.ctx, w, x);
}

// softcap x tanh(y / softcap), as softcap x (2 sigmoid(2 y / softcap) - 1): the
// same values, and the CPU's sigmoid is several times faster than its tanh. On
// the CPU one node of its own computes the three.
ggml_tensor * soft_capped(const gctx & g, ggml_tensor * y, float softcap) {
    if (!g.model->on_gpu && kavel3_softcap_fits(y)) {
        return kavel3_softcap(g.ctx, y, softcap);
    }
    return ggml_scale_bias(g.ctx, ggml_sigmoid(g.ctx, ggml_scale(g.ctx, y, 2.0f / softcap)), 2.0f * softcap, -softcap);
}

// The same for an expert stack and the experts chosen for each row.
ggml_tensor * experts_mm(const gctx & g, ggml_tensor * as, ggml_tensor * b, ggml_tensor * ids) {
    if (!g.model->on_gpu && kavel3_matmul_id_fits(as, b, ids)) {
        return kavel3_matmul_id(g.ctx, as, b, ids);
    }
    return ggml_mul_mat_id(g.ctx, as, b, ids);
}

ggml_tensor * new_input(ggml_tensor * t, const std::string & name = std::string()) {
    if (!name.empty()) {
        ggml_set_name(t, name.c_str());
    }
    ggml_set_input(t);
    return t;
}

std::string weight_name(int il, const char * name) {
    return "blk." + std::to_string(il) + "." + name;
}

void capture(gctx & g, const char * name, int il, ggml_tensor * t) {
    if (g.capture) {
        g.out_named(std::string(name) + "_" + std::to_string(il), t);
    }
}

// The runs of rows; a graph without segments is one run of all its rows.
std::vector<gctx::segment> runs_of(const gctx & g) {
    if (!g.segments.empty()) {
        return g.segments;
    }
    gctx::segment s;
    s.row0 = 0;
    s.rows = g.n_tokens;
    s.slot = g.slot;
    s.pos0 = g.pos0;
    s.cond = g.cond;
    return {s};
}

bool holds_speaker(const gctx::segment & s) {
    return s.cond && s.cond->speaker_row >= 0 && s.pos0 <= s.cond->speaker_row && s.cond->speaker_row < s.pos0 + s.rows;
}

bool holds_conditions(const gctx::segment & s, int n_conditions) {
    return s.cond && s.cond->condition_row >= 0 && s.cond->condition_row < s.pos0 + s.rows &&
           s.pos0 < s.cond->condition_row + n_conditions;
}

int probe_layer_index(const kavel3_feature_io & f, int il) {
    auto it = std::find(f.probe_layers.begin(), f.probe_layers.end(), il);
    return it == f.probe_layers.end() ? -1 : (int)(it - f.probe_layers.begin());
}

// Token embeddings, speaker and condition rows, then the RMS norm: [n_embd, T].
ggml_tensor * build_embedding(gctx & g) {
    const kavel3_model & m = *g.model;
    const kavel3_hparams & hp = m.hparams;
    ggml_context * ctx = g.ctx;
    const int T = g.n_tokens;
    const int nc = (int)hp.n_codebooks;

    g.ids.assign(nc + 1, nullptr);
    ggml_tensor * emb = nullptr;
    for (int c = 0; c <= nc; ++c) {
        g.ids[c] = new_input(ggml_new_tensor_1d(ctx, GGML_TYPE_I32, T), "ids." + std::to_string(c));
        ggml_tensor * table = c < nc ? m.audio_embd[c] : m.text_embd;
        // rows: [n_embd, T]
        ggml_tensor * rows = ggml_get_rows(ctx, table, g.ids[c]);
        emb = emb ? ggml_add(ctx, emb, rows) : rows;
    }
    if (g.capture) {
        g.out_named("emb_sum", emb);
    }

    const std::vector<gctx::segment> runs = runs_of(g);
    const int n_cond = (int)hp.n_conditions;
    bool conditioned = false;
    for (const gctx::segment & s : runs) {
        conditioned = conditioned || (!g.decode && (holds_speaker(s) || holds_conditions(s, n_cond)));
    }
    if (conditioned) {
        g.cond_keep = new_input(ggml_new_tensor_2d(ctx, GGML_TYPE_F32, 1, T), "cond_keep");
        g.cond_rows = new_input(ggml_new_tensor_1d(ctx, GGML_TYPE_I32, T), "cond_rows");
        g.cond_zero = new_input(ggml_new_tensor_2d(ctx, GGML_TYPE_F32, hp.n_embd, 1), "cond_zero");
        g.zero_inputs.push_back(g.cond_zero);
        // table: [n_embd, rows of the conditioning table]
        ggml_tensor * table = g.cond_zero;
        g.speaker_row_of.assign(runs.size(), -1);
        g.cond_row_of.assign(runs.size(), -1);
        int next = 1;
        for (size_t k = 0; k < runs.size(); ++k) {
            if (!holds_speaker(runs[k])) {
                continue;
            }
            ggml_tensor * spk =
                new_input(ggml_new_tensor_2d(ctx, GGML_TYPE_F32, hp.speaker_dim, 1), "speaker." + std::to_string(k));
            g.speaker_inputs.push_back(spk);
            // row: [n_embd, 1]
            ggml_tensor * row = ggml_add(ctx, mm(ctx, m.speaker_proj, spk), m.speaker_proj_b);
            table = ggml_concat(ctx, table, row, 1);
            g.speaker_row_of[k] = next++;
        }
        for (size_t k = 0; k < runs.size(); ++k) {
            if (!holds_conditions(runs[k], n_cond)) {
                continue;
            }
            ggml_tensor * buckets =
                new_input(ggml_new_tensor_1d(ctx, GGML_TYPE_I32, n_cond), "buckets." + std::to_string(k));
            g.bucket_inputs.push_back(buckets);
            for (int i = 0; i < n_cond; ++i) {
                ggml_tensor * bucket = ggml_view_1d(ctx, buckets, 1, (size_t)i * sizeof(int32_t));
                table = ggml_concat(ctx, table, ggml_get_rows(ctx, m.cond_embd[i], bucket), 1);
            }
            g.cond_row_of[k] = next;
            next += n_cond;
        }
        emb = ggml_add(ctx, ggml_mul(ctx, emb, g.cond_keep), ggml_get_rows(ctx, table, g.cond_rows));
    }
    if (g.capture) {
        g.out_named("emb_cond", emb);
    }
    ggml_tensor * x = ggml_rms_norm(ctx, emb, hp.rms_eps);
    if (g.capture) {
        g.out_named("emb_norm", x);
    }
    return x;
}

// Accent gains and router shifts, and the probe and window inputs of decode graphs.
void build_feature_inputs(gctx & g) {
    const kavel3_model & m = *g.model;
    const kavel3_hparams & hp = m.hparams;
    ggml_context * ctx = g.ctx;
    const int T = g.n_tokens;
    const kavel3_accents * acc = m.accents;

    if (!g.decode && acc) {
        bool needed = false;
        for (const gctx::segment & s : runs_of(g)) {
            needed = needed ||
                     (s.cond && s.cond->accent_strength != 0.0f && s.cond->accent >= 0 && s.cond->accent < acc->count);
        }
        if (needed) {
            if (!g.features) {
                g.features = std::make_shared<kavel3_feature_io>();
            }
            g.features->accent_on = true;
        }
    }
    kavel3_feature_io * f = g.features.get();
    if (!f) {
        return;
    }
    if (f->accent_on && acc) {
        if (acc->linear_rank != 0) {
            f->accent_mask =
                new_input(ggml_new_tensor_2d(ctx, GGML_TYPE_F32, acc->count * acc->linear_rank, T), "accent.mask");
        }
        if (acc->expert_rank != 0) {
            f->accent_emask =
                new_input(ggml_new_tensor_3d(ctx, GGML_TYPE_F32, acc->count * acc->expert_rank, 1, T), "accent.emask");
        }
        for (const auto & entry : acc->router_shifts) {
            const int il = entry.first;
            if (il < 0 || il >= (int)m.layers.size() || !m.layers[il].router_bias) {
                continue;
            }
            const int64_t E = m.layers[il].router_bias->ne[0];
            f->router_shift[il] =
                new_input(ggml_new_tensor_2d(ctx, GGML_TYPE_F32, E, T), "accent.router_bias." + std::to_string(il));
        }
    }
    if (!g.decode || f->probe_text <= 0) {
        return;
    }
    const int P = f->probe_text;
    const int S = g.n_slots;
    const int H = (int)hp.n_head;
    const int Hkv = (int)hp.n_head_kv;
    const int R = g.n_rows;
    const int W = f->window_lanes;
    const size_t NL = f->probe_layers.size();
    f->probe_rows = new_input(ggml_new_tensor_2d(ctx, GGML_TYPE_I32, (int64_t)P * S, Hkv), "probe.rows");
    f->probe_text_index = new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F32, P, 1, 1, 1), "probe.text_index");
    f->probe_head_on.clear();
    f->probe_lo.clear();
    f->probe_hi.clear();
    for (size_t j = 0; j < NL; ++j) {
        f->probe_head_on.push_back(new_input(ggml_new_tensor_3d(ctx, GGML_TYPE_F32, H, 1, S)));
        f->probe_lo.push_back(new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F32, 1, 1, H, S)));
        f->probe_hi.push_back(new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F32, 1, 1, H, S)));
    }
    if (W <= 0) {
        return;
    }
    f->window_slot = new_input(ggml_new_tensor_1d(ctx, GGML_TYPE_I32, W), "window.slot");
    f->window_rows = new_input(ggml_new_tensor_2d(ctx, GGML_TYPE_I32, (int64_t)R * W, Hkv), "window.rows");
    f->window_row_index = new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F32, R, 1, 1, 1), "window.row_index");
    f->window_cached = new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F32, 1, 1, 1, W), "window.cached");
    f->window_start = new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F32, 1, 1, 1, W), "window.start");
    f->window_len = new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F32, 1, 1, 1, W), "window.len");
    f->window_on.clear();
    f->window_lo.clear();
    f->window_hi.clear();
    for (size_t j = 0; j < NL; ++j) {
        f->window_on.push_back(new_input(ggml_new_tensor_3d(ctx, GGML_TYPE_F32, 1, H, W)));
        f->window_lo.push_back(new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F32, 1, 1, H, W)));
        f->window_hi.push_back(new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F32, 1, 1, H, W)));
    }
}

// Attention over one slot's cache rows 0 .. pos0 + rows - 1; q: [D, H, rows].
// Returns [D, H, rows].
ggml_tensor * attend_cached(gctx & g, ggml_tensor * q, ggml_tensor * kc, ggml_tensor * vc, int slot, int n_kv,
                            ggml_tensor * mask, float scale) {
    ggml_context * ctx = g.ctx;
    const int64_t D = q->ne[0];
    const int64_t Hkv = kc->ne[2];
    const size_t off = kc->nb[1] * (size_t)(g.n_rows + 1) * (size_t)slot;
    // K, V: [D, n_kv, Hkv], skipping the padding of the cache rows
    ggml_tensor * K = ggml_view_3d(ctx, kc, D, n_kv, Hkv, kc->nb[1], kc->nb[2], off);
    ggml_tensor * V = ggml_view_3d(ctx, vc, D, n_kv, Hkv, vc->nb[1], vc->nb[2], off);
    // qp: [D, rows, H]
    ggml_tensor * qp = ggml_cont(ctx, ggml_permute(ctx, q, 0, 2, 1, 3));
    // kq: [n_kv, rows, H]
    ggml_tensor * kq = mm(ctx, ggml_cont(ctx, K), qp);
    kq = ggml_soft_max_ext(ctx, kq, mask, scale, 0.0f);
    // o: [D, rows, H]
    ggml_tensor * o = mm(ctx, ggml_cont(ctx, ggml_permute(ctx, V, 1, 0, 2, 3)), kq);
    return ggml_cont(ctx, ggml_permute(ctx, o, 0, 2, 1, 3));
}

// Probe of one decode attention layer: adds this layer's per-slot distribution
// over the gathered text rows to probe_sum.
void build_probe(gctx & g, kavel3_feature_io & f, int j, ggml_tensor * qd, ggml_tensor * kc, float scale) {
    ggml_context * ctx = g.ctx;
    const int64_t Dp = qd->ne[0];
    const int64_t H = qd->ne[2];
    const int64_t S = g.n_slots;
    const int64_t P = f.probe_text;
    const int64_t Hkv = kc->ne[2];
    // keys: [Dp, P, Hkv, S]
    ggml_tensor * keys = ggml_cont(
        ctx, ggml_permute(ctx, ggml_reshape_4d(ctx, ggml_get_rows(ctx, kc, f.probe_rows), Dp, P, S, Hkv), 0, 1, 3, 2));
    // s: [P, 1, H, S]
    ggml_tensor * s = mm(ctx, keys, qd);
    ggml_tensor * X = ggml_repeat(ctx, f.probe_text_index, s);
    ggml_tensor * inside =
        ggml_mul(ctx, ggml_step(ctx, ggml_scale_bias(ctx, ggml_sub(ctx, X, f.probe_lo[j]), 1.0f, 0.5f)),
                 ggml_step(ctx, ggml_scale_bias(ctx, ggml_sub(ctx, X, f.probe_hi[j]), -1.0f, 0.5f)));
    ggml_tensor * bias = ggml_scale_bias(ctx, inside, 1e30f, -1e30f);
    ggml_tensor * p = ggml_soft_max_ext(ctx, s, bias, scale, 0.0f);
    // d: [P, 1, S] -> [P, S]
    ggml_tensor * d =
        mm(ctx, ggml_cont(ctx, ggml_permute(ctx, ggml_reshape_3d(ctx, p, P, H, S), 1, 0, 2, 3)), f.probe_head_on[j]);
    d = ggml_reshape_2d(ctx, d, P, S);
    g.probe_sum = g.probe_sum ? ggml_add(ctx, g.probe_sum, d) : d;
}

// Head windows of one decode attention layer; out: [D, H, S]. Returns the
// output with the windowed heads of each lane replaced.
ggml_tensor * build_windows(gctx & g, kavel3_feature_io & f, int j, ggml_tensor * qd, ggml_tensor * kc,
                            ggml_tensor * vc, ggml_tensor * out, float scale) {
    ggml_context * ctx = g.ctx;
    const int64_t Dp = qd->ne[0];
    const int64_t H = qd->ne[2];
    const int64_t S = g.n_slots;
    const int64_t D = out->ne[0];
    const int64_t R = g.n_rows;
    const int64_t W = f.window_lanes;
    const int64_t Hkv = kc->ne[2];
    // qw: [Dp, 1, H, W]
    ggml_tensor * qw =
        ggml_reshape_4d(ctx, ggml_get_rows(ctx, ggml_reshape_2d(ctx, qd, Dp * H, S), f.window_slot), Dp, 1, H, W);
    // kw: [Dp, R, Hkv, W]; vw: [R, Dp, Hkv, W]
    ggml_tensor * kw = ggml_cont(
        ctx, ggml_permute(ctx, ggml_reshape_4d(ctx, ggml_get_rows(ctx, kc, f.window_rows), Dp, R, W, Hkv), 0, 1, 3, 2));
    ggml_tensor * vw = ggml_cont(
        ctx, ggml_permute(ctx, ggml_reshape_4d(ctx, ggml_get_rows(ctx, vc, f.window_rows), Dp, R, W, Hkv), 1, 0, 3, 2));
    // s: [R, 1, H, W]
    ggml_tensor * s = mm(ctx, kw, qw);
    ggml_tensor * pos = ggml_repeat(ctx, f.window_row_index, s);
    ggml_tensor * rel = ggml_sub(ctx, pos, f.window_start);
    ggml_tensor * in_text = ggml_mul(
        ctx,
        ggml_step(
            ctx, ggml_scale_bias(ctx, ggml_scale_bias(ctx, ggml_sub(ctx, rel, f.window_len), 1.0f, 1.0f), -1.0f, 0.5f)),
        ggml_step(ctx, ggml_scale_bias(ctx, rel, 1.0f, 0.5f)));
    ggml_tensor * in_window =
        ggml_mul(ctx, ggml_step(ctx, ggml_scale_bias(ctx, ggml_sub(ctx, rel, f.window_lo[j]), 1.0f, 0.5f)),
                 ggml_step(ctx, ggml_scale_bias(ctx, ggml_sub(ctx, rel, f.window_hi[j]), -1.0f, 0.5f)));
    // Rows outside the text stay allowed; text rows only inside the window.
    ggml_tensor * allowed =
        ggml_scale_bias(ctx, ggml_mul(ctx, in_text, ggml_scale_bias(ctx, in_window, -1.0f, 1.0f)), -1.0f, 1.0f);
    ggml_tensor * seen = ggml_step(ctx, ggml_scale_bias(ctx, ggml_sub(ctx, pos, f.window_cached), -1.0f, 0.5f));
    ggml_tensor * bias = ggml_scale_bias(ctx, ggml_mul(ctx, seen, allowed), 1e30f, -1e30f);
    ggml_tensor * pw = ggml_soft_max_ext(ctx, s, bias, scale, 0.0f);
    // ow: [Dp, H, W]
    ggml_tensor * ow = ggml_reshape_3d(ctx, mm(ctx, vw, pw), Dp, H, W);
    if (D < Dp) {
        ow = ggml_cont(ctx, ggml_view_3d(ctx, ow, D, H, W, ow->nb[1], ow->nb[2], 0));
    }
    ggml_tensor * cur = ggml_reshape_2d(ctx, out, D * H, S);
    ggml_tensor * orig = ggml_reshape_3d(ctx, ggml_get_rows(ctx, cur, f.window_slot), D, H, W);
    ggml_tensor * on = f.window_on[j];
    ggml_tensor * mixed =
        ggml_add(ctx, ggml_mul(ctx, orig, ggml_scale_bias(ctx, on, -1.0f, 1.0f)), ggml_mul(ctx, ow, on));
    return ggml_reshape_3d(ctx, ggml_set_rows(ctx, cur, ggml_reshape_2d(ctx, mixed, D * H, W), f.window_slot), D, H, S);
}

// One Gated DeltaNet call over c projection rows p [4 HD + 2 H, c] of N
// sequences starting at slot s. Returns the outputs [HD, c].
ggml_tensor * gdn_sequence(gctx & g, ggml_tensor * p, int c, int s, int N, const kavel3_layer & l, int il) {
    const kavel3_hparams & hp = g.model->hparams;
    ggml_context * ctx = g.ctx;
    const int64_t H = hp.gdn_n_head;
    const int64_t D = hp.gdn_head_dim;
    const int64_t HD = H * D;
    const int64_t K = hp.gdn_conv_kernel;
    const int64_t m = g.decode ? 1 : c;
    const size_t fs = sizeof(float);

    ggml_tensor * qkv = ggml_view_2d(ctx, p, 3 * HD, c, p->nb[1], 0);
    ggml_tensor * a = ggml_view_2d(ctx, p, H, c, p->nb[1], (size_t)(4 * HD) * fs);
    ggml_tensor * b = ggml_view_2d(ctx, p, H, c, p->nb[1], (size_t)(4 * HD + H) * fs);

    ggml_tensor * conv_prev = nullptr;   // [K - 1, 3 HD, N]
    ggml_tensor * state_prev = nullptr;  // [D, D, H, N]
    const bool cached = g.gdn_state && g.gdn_conv_state;
    if (cached) {
        ggml_tensor * cc = (*g.gdn_conv_state)[il];
        ggml_tensor * sc = (*g.gdn_state)[il];
        conv_prev = ggml_view_3d(ctx, cc, K - 1, 3 * HD, N, cc->nb[1], cc->nb[2], cc->nb[2] * (size_t)s);
        state_prev = ggml_view_4d(ctx, sc, D, D, H, N, sc->nb[1], sc->nb[2], sc->nb[3], sc->nb[3] * (size_t)s);
    } else {
        conv_prev = new_input(ggml_new_tensor_3d(ctx, GGML_TYPE_F32, K - 1, 3 * HD, N));
        state_prev = new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F32, D, D, H, N));
        g.zero_inputs.push_back(conv_prev);
        g.zero_inputs.push_back(state_prev);
    }

    // q, k, v: [D, H, m, N]; cx: [K - 1 + m, 3 HD, N], the inputs the convolution saw
    ggml_tensor * q = nullptr;
    ggml_tensor * k = nullptr;
    ggml_tensor * v = nullptr;
    ggml_tensor * cx = nullptr;
    ggml_tensor * conv_block = cached ? (*g.gdn_conv_state)[il]->view_src : nullptr;
    const int64_t conv_row = (K - 1) * 3 * HD;
    const bool conv_step = cached && g.decode && g.gdn_state_in_place && !g.capture && !g.model->on_gpu &&
                           kavel3_gdn_conv_step_fits(qkv, conv_prev, l.gdn_conv, D);
    if (conv_step) {
        // The convolution, the new tails and the query and key norms in one node
        ggml_tensor * conv = kavel3_gdn_conv_step(ctx, qkv, conv_prev, l.gdn_conv,
                                                  ggml_reshape_2d(ctx, conv_block, conv_row, conv_block->ne[2]),
                                                  g.state_rows, (int) D, (int) (2 * H));
        q = ggml_view_4d(ctx, conv, D, H, 1, N, D * fs, conv->nb[1], conv->nb[1], 0);
        k = ggml_view_4d(ctx, conv, D, H, 1, N, D * fs, conv->nb[1], conv->nb[1], HD * fs);
        v = ggml_view_4d(ctx, conv, D, H, 1, N, D * fs, conv->nb[1], conv->nb[1], 2 * HD * fs);
    } else {
        // xs: [m, 3 HD, N], channels along dimension 1
        ggml_tensor * xs = g.decode ? ggml_view_3d(ctx, p, 1, 3 * HD, N, fs, p->nb[1], 0)
                                    : ggml_reshape_3d(ctx, ggml_cont(ctx, ggml_transpose(ctx, qkv)), c, 3 * HD, 1);
        // cx: [K - 1 + m, 3 HD, N], joined in blocks of channels along dimension 2,
        // the one the CPU splits a concatenation over
        const int64_t blocks = (3 * HD) % 16 == 0 ? 16 : 1;
        auto channel_blocks = [ctx, blocks](ggml_tensor * t) {
            const int64_t per_block = t->ne[1] / blocks;
            return ggml_view_4d(ctx, t, t->ne[0], per_block, blocks, t->ne[2], t->nb[1], t->nb[1] * per_block,
                                t->nb[2], 0);
        };
        cx = ggml_reshape_3d(ctx, ggml_concat(ctx, channel_blocks(conv_prev), channel_blocks(xs), 0), K - 1 + m,
                             3 * HD, N);
        // conv: [3 HD, m, N]
        ggml_tensor * conv = ggml_silu(ctx, ggml_ssm_conv(ctx, cx, l.gdn_conv));
        capture(g, "gdn_conv", il, ggml_reshape_2d(ctx, conv, 3 * HD, c));

        // qk: [D, 2 H, m, N], the query heads, then the key heads; v: [D, H, m, N]
        ggml_tensor * qk = ggml_view_4d(ctx, conv, D, 2 * H, m, N, D * fs, conv->nb[1], conv->nb[2], 0);
        v = ggml_view_4d(ctx, conv, D, H, m, N, D * fs, conv->nb[1], conv->nb[2], 2 * HD * fs);
        // x / sqrt(sum x^2 + 1e-6): an L2 norm per head
        const float inv_sqrt_d = 1.0f / std::sqrt((float)D);
        qk = ggml_scale(ctx, ggml_rms_norm(ctx, qk, 1e-6f / (float)D), inv_sqrt_d);
        // q, k: [D, H, m, N]
        q = ggml_view_4d(ctx, qk, D, H, m, N, qk->nb[1], qk->nb[2], qk->nb[3], 0);
        k = ggml_view_4d(ctx, qk, D, H, m, N, qk->nb[1], qk->nb[2], qk->nb[3], HD * fs);
        if (g.capture) {
            capture(g, "gdn_q", il, ggml_reshape_3d(ctx, ggml_cont(ctx, q), D, H, c));
            capture(g, "gdn_k", il, ggml_reshape_3d(ctx, ggml_cont(ctx, k), D, H, c));
        }
        capture(g, "gdn_v", il, v);
    }

    // gd, beta: [H, c]; in decode graphs an idle slot neither decays nor writes its state
    ggml_tensor * gd = nullptr;
    ggml_tensor * beta = nullptr;
    if (!g.model->on_gpu) {
        ggml_tensor * gates =
            kavel3_gdn_gates(ctx, a, b, l.gdn_dt_bias, l.gdn_A_log, g.decode ? g.slot_active : nullptr);
        gd = ggml_view_2d(ctx, gates, H, c, gates->nb[1], 0);
        beta = ggml_view_2d(ctx, gates, H, c, gates->nb[1], gates->nb[2]);
    } else {
        gd = ggml_neg(ctx,
                      ggml_mul(ctx, ggml_softplus(ctx, ggml_add(ctx, a, l.gdn_dt_bias)), ggml_exp(ctx, l.gdn_A_log)));
        beta = ggml_sigmoid(ctx, b);
        if (g.decode) {
            ggml_tensor * act = ggml_reshape_2d(ctx, g.slot_active, 1, N);
            gd = ggml_mul(ctx, gd, act);
            beta = ggml_mul(ctx, beta, act);
        }
    }
    if (g.capture) {
        capture(g, "gdn_decay", il, ggml_exp(ctx, gd));
        capture(g, "gdn_beta", il, beta);
    }

    // r: [HD, c + D x H x N]: the outputs, then the final states
    ggml_tensor * r = ggml_gated_delta_net(ctx, q, k, v, ggml_reshape_4d(ctx, gd, 1, H, m, N),
                                           ggml_reshape_4d(ctx, beta, 1, H, m, N), state_prev, 1);
    ggml_tensor * out = ggml_view_2d(ctx, r, HD, c, HD * fs, 0);
    capture(g, "gdn_recurrent", il, ggml_reshape_3d(ctx, out, D, H, c));

    ggml_tensor * state_new =
        ggml_view_4d(ctx, r, D, D, H, N, D * fs, D * D * fs, D * D * H * fs, (size_t)(HD * c) * fs);
    // [K - 1, 3 HD, N], the last K - 1 inputs of each channel
    auto tail = [&] { return ggml_view_3d(ctx, cx, K - 1, 3 * HD, N, cx->nb[1], cx->nb[2], (size_t)m * fs); };
    if (cached && g.decode && g.gdn_state_in_place) {
        // One row per slot: an idle position writes the scratch slice.
        if (!conv_step) {
            ggml_build_forward_expand(
                g.graph, ggml_set_rows(ctx, ggml_reshape_2d(ctx, conv_block, conv_row, conv_block->ne[2]),
                                       ggml_reshape_2d(ctx, ggml_cont(ctx, tail()), conv_row, N), g.state_rows));
        }
        g.gdn_results.emplace_back(il, r);
        return out;
    }
    ggml_tensor * conv_new = ggml_cont(ctx, tail());
    if (g.decode) {
        // An idle slot keeps its convolution tail.
        ggml_tensor * active = ggml_reshape_3d(ctx, g.slot_active, 1, 1, N);
        conv_new = ggml_add(ctx, ggml_mul(ctx, conv_new, active),
                            ggml_mul(ctx, conv_prev, ggml_scale_bias(ctx, active, -1.0f, 1.0f)));
    }
    capture(g, "gdn_state", il, state_new);
    capture(g, "gdn_conv_state", il, conv_new);
    if (cached) {
        g.state_writes.emplace_back(state_new, state_prev);
        g.state_writes.emplace_back(conv_new, conv_prev);
    }
    return out;
}

// Writes an input; the allocator gives no memory to an input that no node of
// the graph reads (positions of a graph without attention layers, accent gains
// of layers that were not built), and those are skipped.
void write_input(ggml_tensor * t, const void * data, size_t size) {
    if (t->buffer) {
        ggml_backend_tensor_set(t, data, 0, size);
    }
}

// The full attention residuals of one graph. Each value and its query logits
// are written once into two preallocated stores, so that a mixture is one
// soft-max and one weighted sum over the values so far instead of a growing
// chain of copies and additions.
struct attnres_bank {
    ggml_tensor * K = nullptr;  // [2 n_layer + 1 values, 2 n_layer + 1 points, T]: logit of value j at point p
    ggml_tensor * V = nullptr;  // [n_embd, 2 n_layer + 1 values, T]
    int count = 0;
};

// Writes v [ne, T] as value j of a store [ne, values, T].
ggml_tensor * store_value(ggml_context * ctx, ggml_tensor * store, ggml_tensor * v, int j) {
    ggml_tensor * rows = ggml_view_3d(ctx, v, v->ne[0], 1, v->ne[1], v->nb[1], v->nb[1], 0);
    return ggml_set_inplace(ctx, store, rows, store->nb[1], store->nb[2], store->nb[3], (size_t)j * store->nb[1]);
}

// Stores v as value p and returns the mixture for point p: [n_embd, T].
ggml_tensor * attnres_mix(gctx & g, attnres_bank & bank, ggml_tensor * v, int p) {
    const kavel3_model & m = *g.model;
    const kavel3_hparams & hp = m.hparams;
    ggml_context * ctx = g.ctx;
    const int T = g.n_tokens;
    for (size_t i = 0; i < g.steer_sources.size() && i < g.steer_inputs.size(); ++i) {
        if (g.steer_sources[i] == p) {
            v = ggml_add(ctx, v, g.steer_inputs[i]);
            break;
        }
    }
    const int64_t n_points = 2 * (int64_t)hp.n_layer + 1;
    if (!bank.K) {
        bank.K = ggml_new_tensor_3d(ctx, GGML_TYPE_F32, n_points, n_points, T);
        bank.V = ggml_new_tensor_3d(ctx, GGML_TYPE_F32, hp.n_embd, n_points, T);
    }
    if (!g.model->on_gpu && kavel3_attnres_fits(m.attnres_q, v)) {
        bank.count += 1;
        return kavel3_attnres_mix(ctx, v, m.attnres_q, bank.K, bank.V, p, bank.count, hp.rms_eps);
    }
    // key: [1, 2 n_layer + 1, T], the logits of this value at every point
    ggml_tensor * key = ggml_reshape_3d(ctx, weight_mm(g, m.attnres_q, ggml_rms_norm(ctx, v, hp.rms_eps)), 1, n_points, T);
    bank.K = ggml_set_inplace(ctx, bank.K, key, bank.K->nb[1], bank.K->nb[2], bank.K->nb[3],
                              (size_t)bank.count * ggml_element_size(bank.K));
    bank.V = store_value(ctx, bank.V, v, bank.count);
    bank.count += 1;
    if (bank.count == 1) {
        return v;
    }
    const int count = bank.count;
    // w: [1, count, T], a soft-max over the stored values of each row; one row
    // is already contiguous
    ggml_tensor * w = ggml_view_2d(ctx, bank.K, count, T, bank.K->nb[2], (size_t)p * bank.K->nb[1]);
    if (!ggml_is_contiguous(w)) {
        w = ggml_cont(ctx, w);
    }
    w = ggml_reshape_3d(ctx, ggml_soft_max(ctx, w), 1, count, T);
    // values: [n_embd, count, T]; the sum over j of w_j x value_j: [n_embd, 1, T]
    ggml_tensor * values = ggml_view_3d(ctx, bank.V, hp.n_embd, count, T, bank.V->nb[1], bank.V->nb[2], 0);
    return ggml_reshape_2d(ctx, ggml_out_prod(ctx, values, w), hp.n_embd, T);
}

// The accent factors of an expert stack when this graph adds them, else null.
const kavel3_accents::factors * expert_factors(const gctx & g, const std::string & name) {
    const kavel3_feature_io * f = g.features.get();
    const kavel3_accents * acc = g.model->accents;
    if (!f || !f->accent_on || !f->accent_emask || !acc) {
        return nullptr;
    }
    auto it = acc->experts.find(name);
    return it == acc->experts.end() ? nullptr : &it->second;
}

// Adds the low-rank accent term of an expert stack to y: [n_out, k, T].
ggml_tensor * expert_accent(gctx & g, ggml_tensor * y, ggml_tensor * x, ggml_tensor * ids, const std::string & name) {
    const kavel3_accents::factors * factors = expert_factors(g, name);
    if (!factors) {
        return y;
    }
    const kavel3_feature_io * f = g.features.get();
    ggml_context * ctx = g.ctx;
    ggml_tensor * t = experts_mm(g, factors->down, x, ids);
    t = ggml_mul(ctx, t, f->accent_emask);
    t = experts_mm(g, factors->up, t, ids);
    return ggml_add(ctx, y, t);
}

}  // namespace

ggml_tensor * gctx::out_named(const std::string & name, ggml_tensor * t) {
    ggml_tensor * copy = ggml_dup(ctx, t);
    ggml_set_output(copy);
    ggml_set_name(copy, name.c_str());
    outputs.emplace_back(name, copy);
    return copy;
}

namespace {

// y plus the low-rank accent term of the weight `name` for the columns x, when
// this graph adds one.
ggml_tensor * with_accent(gctx & g, ggml_tensor * y, ggml_tensor * x, const std::string & name) {
    const kavel3_feature_io * f = g.features.get();
    const kavel3_accents * acc = g.model->accents;
    if (f && f->accent_on && f->accent_mask && acc) {
        auto it = acc->linear.find(name);
        if (it != acc->linear.end()) {
            // The mask holds each row's strength in its adapter's rank block.
            ggml_tensor * t = ggml_mul(g.ctx, weight_mm(g, it->second.down, x), f->accent_mask);
            y = ggml_add(g.ctx, y, weight_mm(g, it->second.up, t));
        }
    }
    return y;
}

// The products of several weights with the same columns in one node on the CPU
// (normed there as weight_mm norms them), or null.
ggml_tensor * weight_mm_many(const gctx & g, const std::vector<ggml_tensor *> & ws, ggml_tensor * x) {
    if (g.model->on_gpu) {
        return nullptr;
    }
    const normed_columns n = normed_source(x);
    if (n.norm && kavel3_matmul_many_fits(ws, n.columns, n.gain)) {
        return kavel3_matmul_many(g.ctx, ws, n.columns, n.gain, true, rms_norm_eps(n.norm));
    }
    return kavel3_matmul_many_fits(ws, x, nullptr) ? kavel3_matmul_many(g.ctx, ws, x, nullptr, false, 0.0f) : nullptr;
}

// lin of each weight with the same columns: one product where it can be, each
// result a view of its rows (rows strided as the product's columns).
std::vector<ggml_tensor *> lin_many(gctx & g, const std::vector<ggml_tensor *> & ws, ggml_tensor * x,
                                    const std::vector<std::string> & names) {
    std::vector<ggml_tensor *> ys;
    ggml_tensor * all = weight_mm_many(g, ws, x);
    int64_t first = 0;
    for (size_t i = 0; i < ws.size(); ++i) {
        if (!all) {
            ys.push_back(lin(g, ws[i], x, names[i]));
            continue;
        }
        ggml_tensor * y = ggml_view_2d(g.ctx, all, ws[i]->ne[1], all->ne[1], all->nb[1], (size_t)first * sizeof(float));
        first += ws[i]->ne[1];
        ys.push_back(with_accent(g, y, x, names[i]));
    }
    return ys;
}

// y [D n, T] as n heads of D values: [D, n, T].
ggml_tensor * as_heads(ggml_context * ctx, ggml_tensor * y, int64_t D, int64_t n, int64_t T) {
    return ggml_view_3d(ctx, y, D, n, T, (size_t)D * sizeof(float), y->nb[1], 0);
}

}  // namespace

ggml_tensor * lin(gctx & g, ggml_tensor * W, ggml_tensor * x, const std::string & name) {
    return with_accent(g, weight_mm(g, W, x), x, name);
}

ggml_tensor * build_attention(gctx & g, ggml_tensor * x, const kavel3_layer & l, int il) {
    const kavel3_hparams & hp = g.model->hparams;
    ggml_context * ctx = g.ctx;
    const int64_t D = hp.head_dim;
    const int64_t H = hp.n_head;
    const int64_t Hkv = hp.n_head_kv;
    const int64_t T = g.n_tokens;
    const int64_t Dp = std::max<int64_t>(D, 64);
    const float scale = 1.0f / std::sqrt((float)D);

    const std::vector<ggml_tensor *> ys = lin_many(g, {l.attn_gate, l.attn_q, l.attn_k, l.attn_v}, x,
                                                   {weight_name(il, "attn_gate"), weight_name(il, "attn_q"),
                                                    weight_name(il, "attn_k"), weight_name(il, "attn_v")});
    // gate: [H, T]
    ggml_tensor * gate = ggml_sigmoid(ctx, ys[0]);
    // q: [D, H, T]; k, v: [D, Hkv, T]
    ggml_tensor * q = as_heads(ctx, ys[1], D, H, T);
    ggml_tensor * k = as_heads(ctx, ys[2], D, Hkv, T);
    ggml_tensor * v = as_heads(ctx, ys[3], D, Hkv, T);
    q = ggml_mul(ctx, ggml_rms_norm(ctx, q, hp.qk_eps), ggml_reshape_3d(ctx, l.attn_temp, 1, H, 1));
    k = ggml_rms_norm(ctx, k, hp.qk_eps);
    q = ggml_rope_ext(ctx, q, g.pos, nullptr, (int)D, 0, (int)hp.n_ctx, hp.rope_base, 1.0f, 0.0f, 1.0f, 32.0f, 1.0f);
    k = ggml_rope_ext(ctx, k, g.pos, nullptr, (int)D, 0, (int)hp.n_ctx, hp.rope_base, 1.0f, 0.0f, 1.0f, 32.0f, 1.0f);

    ggml_tensor * out = nullptr;  // [D, H, T]
    if (!g.k_cache) {
        // qp: [D, T, H]; kp: [D, T, Hkv]
        ggml_tensor * qp = ggml_cont(ctx, ggml_permute(ctx, q, 0, 2, 1, 3));
        ggml_tensor * kp = ggml_cont(ctx, ggml_permute(ctx, k, 0, 2, 1, 3));
        // kq: [T, T, H]
        ggml_tensor * kq = ggml_soft_max_ext(ctx, mm(ctx, kp, qp), g.mask, scale, 0.0f);
        // vp: [T, D, Hkv]; o: [D, T, H]
        ggml_tensor * vp = ggml_cont(ctx, ggml_permute(ctx, v, 1, 2, 0, 3));
        ggml_tensor * o = mm(ctx, vp, kq);
        out = ggml_cont(ctx, ggml_permute(ctx, o, 0, 2, 1, 3));
    } else {
        ggml_tensor * kc = (*g.k_cache)[il];
        ggml_tensor * vc = (*g.v_cache)[il];
        // kw, vw: [Dp, T, Hkv], written before anything reads the caches; the rows
        // are written straight from the permuted view
        ggml_tensor * kw = ggml_permute(ctx, k, 0, 2, 1, 3);
        ggml_tensor * vw = ggml_permute(ctx, v, 0, 2, 1, 3);
        if (D < Dp) {
            kw = ggml_pad(ctx, ggml_cont(ctx, kw), (int)(Dp - D), 0, 0, 0);
            vw = ggml_pad(ctx, ggml_cont(ctx, vw), (int)(Dp - D), 0, 0, 0);
        }
        ggml_build_forward_expand(g.graph, ggml_set_rows(ctx, kc, kw, g.kv_rows));
        ggml_build_forward_expand(g.graph, ggml_set_rows(ctx, vc, vw, g.kv_rows));

        if (!g.decode) {
            const std::vector<gctx::segment> runs = runs_of(g);
            for (size_t i = 0; i < runs.size(); ++i) {
                const gctx::segment & s = runs[i];
                ggml_tensor * qi = runs.size() == 1 && s.rows == T
                                       ? q
                                       : ggml_view_3d(ctx, q, D, H, s.rows, q->nb[1], q->nb[2], q->nb[2] * s.row0);
                ggml_tensor * oi = attend_cached(g, qi, kc, vc, s.slot, s.pos0 + s.rows, g.masks[i], scale);
                out = out ? ggml_concat(ctx, out, oi, 2) : oi;
            }
        } else {
            const int64_t S = g.n_slots;
            const int64_t R = g.n_rows;
            const size_t slot_stride = kc->nb[1] * (size_t)(R + 1);
            // Kv, Vv: [Dp, R, Hkv, S], every slot's rows in place
            ggml_tensor * Kv = ggml_view_4d(ctx, kc, Dp, R, Hkv, S, kc->nb[1], kc->nb[2], slot_stride, 0);
            ggml_tensor * Vv = ggml_view_4d(ctx, vc, Dp, R, Hkv, S, vc->nb[1], vc->nb[2], slot_stride, 0);
            // qd: [Dp, 1, H, S]
            ggml_tensor * qd = ggml_reshape_4d(ctx, q, D, 1, H, S);
            if (D < Dp) {
                qd = ggml_pad(ctx, qd, (int)(Dp - D), 0, 0, 0);
            }
            // One fused attention over every slot; masked rows (unfilled or beyond the
            // slot's position) are skipped, not computed.
            if (!g.model->on_gpu && kavel3_attend_step_fits(q, Kv, Vv, g.kq_mask)) {
                // Each position's heads whole on one thread, in one order at any width
                out = kavel3_attend_step(ctx, q, Kv, Vv, g.kq_mask, scale);
            } else {
                // res: [Dp, H, Q, S]. A lone slot asks a second, zero query (Q = 2): ggml
                // splits a single query's keys over the threads, which would sum them in
                // another order than the slot gets beside others.
                const int64_t Q = g.kq_mask->ne[1];
                ggml_tensor * qa = Q == 1 ? qd : ggml_pad(ctx, qd, 0, (int)(Q - 1), 0, 0);
                ggml_tensor * res = ggml_flash_attn_ext(ctx, qa, Kv, Vv, g.kq_mask, scale, 0.0f, 0.0f);
                if (kc->type == GGML_TYPE_F32) {
                    ggml_flash_attn_ext_set_prec(res, GGML_PREC_F32);
                }
                out = ggml_view_3d(ctx, res, Dp, H, S, res->nb[1], res->nb[3], 0);
                if (D < Dp) {
                    out = ggml_cont(ctx, ggml_view_3d(ctx, out, D, H, S, out->nb[1], out->nb[2], 0));
                }
            }
            kavel3_feature_io * f = g.features.get();
            if (f && f->probe_text > 0) {
                const int j = probe_layer_index(*f, il);
                if (j >= 0) {
                    build_probe(g, *f, j, qd, kc, scale);
                    if (f->window_lanes > 0) {
                        out = build_windows(g, *f, j, qd, kc, vc, out, scale);
                    }
                }
            }
        }
    }

    out = ggml_mul(ctx, out, ggml_reshape_3d(ctx, gate, 1, H, T));
    return lin(g, l.attn_output, ggml_reshape_2d(ctx, out, H * D, T), weight_name(il, "attn_output"));
}

// A decode step of the layer from its projection to its gated outputs [HD, T] as
// one node, each cached state and tail read and written once in place; null where
// the node does not fit.
ggml_tensor * gdn_decode_step(gctx & g, ggml_tensor * proj, const kavel3_layer & l, int il) {
    const kavel3_hparams & hp = g.model->hparams;
    if (!g.gdn_state || !g.gdn_conv_state || !g.gdn_state_in_place || g.capture || g.model->on_gpu ||
        (l.gdn_norm && l.gdn_norm->type != GGML_TYPE_F32)) {
        return nullptr;
    }
    ggml_context * ctx = g.ctx;
    const int64_t D = hp.gdn_head_dim, H = hp.gdn_n_head, K = hp.gdn_conv_kernel, N = g.n_slots;
    ggml_tensor * cc = (*g.gdn_conv_state)[il];
    ggml_tensor * sc = (*g.gdn_state)[il];
    ggml_tensor * prev = ggml_view_3d(ctx, cc, K - 1, 3 * H * D, N, cc->nb[1], cc->nb[2], 0);
    ggml_tensor * state = ggml_view_4d(ctx, sc, D, D, H, N, sc->nb[1], sc->nb[2], sc->nb[3], 0);
    if (!kavel3_gdn_decode_fits(proj, prev, l.gdn_conv, state)) {
        return nullptr;
    }
    return kavel3_gdn_decode(ctx, proj, prev, l.gdn_conv, l.gdn_dt_bias, l.gdn_A_log, g.slot_active, state, l.gdn_norm,
                             1e-5f);
}

ggml_tensor * build_gdn(gctx & g, ggml_tensor * x, const kavel3_layer & l, int il) {
    const kavel3_hparams & hp = g.model->hparams;
    ggml_context * ctx = g.ctx;
    const int64_t H = hp.gdn_n_head;
    const int64_t D = hp.gdn_head_dim;
    const int64_t HD = H * D;
    const int64_t T = g.n_tokens;

    // proj: [4 HD + 2 H, T], columns q, k, v, z, a, b
    ggml_tensor * proj = lin(g, l.gdn_in, x, weight_name(il, "gdn_in"));
    // z: [HD, T]
    ggml_tensor * z = ggml_view_2d(ctx, proj, HD, T, proj->nb[1], (size_t)(3 * HD) * sizeof(float));

    ggml_tensor * core = nullptr;  // [HD, T]
    if (g.decode) {
        if (ggml_tensor * y = gdn_decode_step(g, proj, l, il)) {
            return lin(g, l.attn_output, y, weight_name(il, "attn_output"));
        }
        core = gdn_sequence(g, proj, (int)T, 0, g.n_slots, l, il);
    } else {
        for (const gctx::segment & s : runs_of(g)) {
            ggml_tensor * rows = s.row0 == 0 && s.rows == T
                                     ? proj
                                     : ggml_view_2d(ctx, proj, proj->ne[0], s.rows, proj->nb[1], proj->nb[1] * s.row0);
            ggml_tensor * c = gdn_sequence(g, rows, s.rows, s.slot, 1, l, il);
            core = core ? ggml_concat(ctx, core, c, 1) : c;
        }
    }
    // o: [D, H, T]
    ggml_tensor * o = ggml_reshape_3d(ctx, core, D, H, T);
    ggml_tensor * n = ggml_rms_norm(ctx, o, 1e-5f);
    if (l.gdn_norm) {
        n = ggml_mul(ctx, n, l.gdn_norm);
    }
    // y: [HD, T], the normed outputs times silu(z) in one node
    ggml_tensor * y = ggml_swiglu_split(ctx, z, ggml_reshape_2d(ctx, n, HD, T));
    capture(g, "gdn_gated", il, y);
    return lin(g, l.attn_output, y, weight_name(il, "attn_output"));
}

ggml_tensor * build_dense_ffn(gctx & g, ggml_tensor * x, const kavel3_layer & l, int il) {
    ggml_context * ctx = g.ctx;
    // h: [n_ff, T]
    const std::vector<ggml_tensor *> ys =
        lin_many(g, {l.ffn_gate, l.ffn_up}, x, {weight_name(il, "ffn_gate"), weight_name(il, "ffn_up")});
    ggml_tensor * h = ggml_swiglu_split(ctx, ys[0], ys[1]);
    return lin(g, l.ffn_down, h, weight_name(il, "ffn_down"));
}

ggml_tensor * build_moe(gctx & g, ggml_tensor * x, const kavel3_layer & l, int il) {
    const kavel3_hparams & hp = g.model->hparams;
    ggml_context * ctx = g.ctx;
    const int64_t T = g.n_tokens;
    const int64_t E = l.ffn_up_exps->ne[2];
    const int64_t L = l.ffn_latent_down->ne[1];
    const int k = l.n_expert_used;

    ggml_tensor * r = ggml_rms_norm(ctx, x, hp.rms_eps);
    if (l.router_norm) {
        r = ggml_mul(ctx, r, l.router_norm);
    }
    // logits: [E, T]
    ggml_tensor * logits = lin(g, l.router, r, weight_name(il, "router"));
    if (l.router_mask) {
        logits = ggml_add(ctx, logits, l.router_mask);
    }
    capture(g, "router_logits", il, logits);

    // The bias only decides which experts are chosen, never their weights.
    ggml_tensor * bias = l.router_bias;
    const kavel3_feature_io * f = g.features.get();
    if (f && f->accent_on) {
        auto it = f->router_shift.find(il);
        if (it != f->router_shift.end()) {
            bias = ggml_add(ctx, it->second, l.router_bias);
        }
    }
    // ids: [k, T]
    ggml_tensor * ids = nullptr;
    if (!g.model->on_gpu && ggml_is_contiguous(bias)) {
        ids = kavel3_route(ctx, logits, bias, l.router_mask, k);
    } else {
        ggml_tensor * s = ggml_sub(ctx, logits, bias);
        if (l.router_mask) {
            s = ggml_add(ctx, s, l.router_mask);
        }
        ids = ggml_top_k(ctx, s, k);
    }

    // h0: [L, T]; xl: [L, 1, T]
    ggml_tensor * h0 = lin(g, l.ffn_latent_down, x, weight_name(il, "ffn_latent_down"));
    ggml_tensor * xl = ggml_reshape_3d(ctx, h0, L, 1, T);
    // a: [F, k, T], SwiGLU of the up and gate experts (one pass on the CPU when
    // no accent adds to them)
    const std::string up_name = weight_name(il, "ffn_up_exps");
    const std::string gate_name = weight_name(il, "ffn_gate_exps");
    ggml_tensor * a = nullptr;
    if (!g.model->on_gpu && !expert_factors(g, up_name) && !expert_factors(g, gate_name) &&
        kavel3_matmul_id_fits(l.ffn_up_exps, xl, ids) && kavel3_matmul_id_fits(l.ffn_gate_exps, xl, ids)) {
        a = kavel3_matmul_id_swiglu(ctx, l.ffn_gate_exps, l.ffn_up_exps, xl, ids);
    } else {
        ggml_tensor * up = expert_accent(g, experts_mm(g, l.ffn_up_exps, xl, ids), xl, ids, up_name);
        ggml_tensor * gate = expert_accent(g, experts_mm(g, l.ffn_gate_exps, xl, ids), xl, ids, gate_name);
        // on the CPU as the fused pass computes it, so that a slot without an
        // accent gets the same bits in a batch with one
        const bool cpu = !g.model->on_gpu && kavel3_expert_outputs_fit(gate, ids, nullptr) &&
                         kavel3_expert_outputs_fit(up, ids, nullptr);
        a = cpu ? kavel3_swiglu(ctx, gate, up) : ggml_swiglu_split(ctx, gate, up);
    }
    if (g.capture_moe) {
        const std::string suffix = "_" + std::to_string(il);
        g.out_named("moe_in" + suffix, h0);
        g.out_named("moe_y" + suffix, a);
        g.out_named("moe_sel" + suffix, ids);
    }
    // sum: [L, T], the chosen experts' outputs weighted by a soft-max over their
    // logits and added (one pass on the CPU when no accent adds to them)
    const std::string down_name = weight_name(il, "ffn_down_exps");
    ggml_tensor * sum = nullptr;
    if (!g.model->on_gpu && !expert_factors(g, down_name) && kavel3_matmul_id_fits(l.ffn_down_exps, a, ids)) {
        sum = kavel3_matmul_id_mix(ctx, l.ffn_down_exps, a, ids, logits);
    } else {
        // down: [L, k, T]
        ggml_tensor * down = expert_accent(g, experts_mm(g, l.ffn_down_exps, a, ids), a, ids, down_name);
        if (!g.model->on_gpu && kavel3_expert_outputs_fit(down, ids, logits)) {
            sum = kavel3_expert_mix(ctx, down, ids, logits);
        } else {
            // w: [1, k, T]
            ggml_tensor * w = ggml_get_rows(ctx, ggml_reshape_3d(ctx, logits, 1, E, T), ids);
            w = ggml_reshape_3d(ctx, ggml_soft_max(ctx, ggml_reshape_2d(ctx, w, k, T)), 1, k, T);
            sum = ggml_reshape_2d(ctx, ggml_out_prod(ctx, down, w), L, T);
        }
    }
    return lin(g, l.ffn_latent_up, sum, weight_name(il, "ffn_latent_up"));
}

ggml_tensor * build_graph(gctx & g, int n_layers) {
    const kavel3_model & m = *g.model;
    const kavel3_hparams & hp = m.hparams;
    ggml_context * ctx = g.ctx;
    const int T = g.n_tokens;

    ggml_tensor * x = build_embedding(g);

    const int n_layer = (int)hp.n_layer;
    const int B = n_layers >= 0 && n_layers < n_layer ? n_layers : n_layer;
    if (B >= 1) {
        g.pos = new_input(ggml_new_tensor_1d(ctx, GGML_TYPE_I32, T), "pos");
        if (g.k_cache) {
            g.kv_rows = new_input(ggml_new_tensor_1d(ctx, GGML_TYPE_I32, T), "kv_rows");
        }
    }
    if (!g.decode) {
        if (B >= 4) {
            g.masks.clear();
            for (const gctx::segment & s : runs_of(g)) {
                g.masks.push_back(new_input(ggml_new_tensor_2d(ctx, GGML_TYPE_F16, s.rows + s.pos0, s.rows)));
            }
            g.mask = g.masks[0];
        }
    } else {
        // [R, queries, 1, S]: a lone slot's attention asks two queries (see attention)
        g.kq_mask = new_input(ggml_new_tensor_4d(ctx, GGML_TYPE_F16, g.n_rows, g.n_slots == 1 ? 2 : 1, 1, g.n_slots),
                              "kq_mask");
        g.slot_active = new_input(ggml_new_tensor_1d(ctx, GGML_TYPE_F32, g.n_slots), "slot_active");
        if (g.gdn_state_in_place) {
            g.state_rows = new_input(ggml_new_tensor_1d(ctx, GGML_TYPE_I32, g.n_slots), "state_rows");
        }
        g.steer_inputs.clear();
        for (int32_t point : g.steer_sources) {
            g.steer_inputs.push_back(
                new_input(ggml_new_tensor_2d(ctx, GGML_TYPE_F32, hp.n_embd, T), "steer." + std::to_string(point)));
        }
    }
    build_feature_inputs(g);

    attnres_bank bank;
    for (int i = 0; i < B; ++i) {
        const kavel3_layer & l = m.layers[i];
        ggml_tensor * h = attnres_mix(g, bank, x, 2 * i);
        capture(g, "attnres_attn", i, h);
        ggml_tensor * a = ggml_rms_norm(ctx, h, hp.rms_eps);
        if (l.attn_norm) {
            a = ggml_mul(ctx, a, l.attn_norm);
        }
        capture(g, "attn_in", i, a);
        ggml_tensor * mixed = l.is_gdn ? build_gdn(g, a, l, i) : build_attention(g, a, l, i);
        capture(g, "attn_out", i, mixed);
        h = attnres_mix(g, bank, mixed, 2 * i + 1);
        capture(g, "attnres_ffn", i, h);
        ggml_tensor * f = ggml_rms_norm(ctx, h, hp.rms_eps);
        if (l.ffn_norm) {
            f = ggml_mul(ctx, f, l.ffn_norm);
        }
        capture(g, "ffn_in", i, f);
        x = l.is_moe ? build_moe(g, f, l, i) : build_dense_ffn(g, f, l, i);
        capture(g, "ffn_out", i, x);
        capture(g, "layer_x", i, x);
    }

    ggml_tensor * y = x;
    if (n_layers < 0) {
        ggml_tensor * h = attnres_mix(g, bank, x, 2 * n_layer);
        if (g.capture) {
            g.out_named("attnres_final", h);
        }
        h = ggml_rms_norm(ctx, h, hp.rms_eps);
        if (m.output_norm) {
            h = ggml_mul(ctx, h, m.output_norm);
        }
        if (g.capture) {
            g.out_named("out_norm", h);
        }
        // y: [n_codebooks x audio_vocab, T] -> [audio_vocab, n_codebooks, T]
        y = lin(g, m.output, h, "output");
        if (g.capture) {
            g.out_named("mout", y);
        }
        y = ggml_reshape_3d(ctx, y, hp.audio_vocab, hp.n_codebooks, T);
        if (hp.softcap > 0.0f) {
            y = soft_capped(g, y, hp.softcap);
        }
        if (g.capture) {
            g.out_named("logits", y);
        }
    }

    kavel3_feature_io * f = g.features.get();
    if (f && f->probe_text != 0 && g.probe_sum) {
        f->probe_out = ggml_cont(ctx, g.probe_sum);
        ggml_set_output(f->probe_out);
        g.extra_outputs.push_back(f->probe_out);
    }
    return y;
}

void expand_graph(gctx & g, ggml_tensor * out) {
    ggml_set_output(out);
    ggml_build_forward_expand(g.graph, out);
    for (const auto & named : g.outputs) {
        ggml_build_forward_expand(g.graph, named.second);
    }
    for (ggml_tensor * t : g.extra_outputs) {
        ggml_build_forward_expand(g.graph, t);
    }
    for (const auto & write : g.state_writes) {
        ggml_build_forward_expand(g.graph, ggml_cpy(g.ctx, write.first, write.second));
    }
}

void set_graph_inputs(gctx & g, const float * ids) {
    const kavel3_model & m = *g.model;
    const kavel3_hparams & hp = m.hparams;
    const int T = g.n_tokens;
    const int nc = (int)hp.n_codebooks;
    const int width = nc + 1;

    std::vector<int32_t> column(T);
    for (int c = 0; c < width && c < (int)g.ids.size(); ++c) {
        for (int t = 0; t < T; ++t) {
            column[t] = (int32_t)ids[(size_t)t * width + c];
        }
        write_input(g.ids[c], column.data(), column.size() * sizeof(int32_t));
    }

    const std::vector<gctx::segment> runs = runs_of(g);
    if (g.pos) {
        std::vector<int32_t> pos(T, 0);
        std::vector<int32_t> rows(T, 0);
        for (const gctx::segment & s : runs) {
            for (int j = 0; j < s.rows; ++j) {
                pos[s.row0 + j] = s.pos0 + j;
                rows[s.row0 + j] = s.pos0 + (g.n_rows + 1) * s.slot + j;
            }
        }
        write_input(g.pos, pos.data(), pos.size() * sizeof(int32_t));
        if (g.kv_rows) {
            write_input(g.kv_rows, rows.data(), rows.size() * sizeof(int32_t));
        }
    }

    for (size_t k = 0; k < g.masks.size() && k < runs.size(); ++k) {
        const gctx::segment & s = runs[k];
        const int W = s.rows + s.pos0;
        const ggml_fp16_t zero = ggml_fp32_to_fp16(0.0f);
        const ggml_fp16_t ninf = ggml_fp32_to_fp16(-INFINITY);
        std::vector<ggml_fp16_t> mask((size_t)W * s.rows, ninf);
        for (int u = 0; u < s.rows; ++u) {
            for (int col = 0; col <= std::min(s.pos0 + u, W - 1); ++col) {
                mask[(size_t)u * W + col] = zero;
            }
        }
        write_input(g.masks[k], mask.data(), mask.size() * sizeof(ggml_fp16_t));
    }

    for (ggml_tensor * t : g.zero_inputs) {
        if (t->buffer) {
            ggml_backend_tensor_memset(t, 0, 0, ggml_nbytes(t));
        }
    }

    if (g.cond_keep) {
        std::vector<float> keep(T, 1.0f);
        std::vector<int32_t> table_rows(T, 0);
        size_t next_speaker = 0;
        size_t next_buckets = 0;
        for (size_t k = 0; k < runs.size(); ++k) {
            const gctx::segment & seg = runs[k];
            const int s = k < g.speaker_row_of.size() ? g.speaker_row_of[k] : -1;
            const int b = k < g.cond_row_of.size() ? g.cond_row_of[k] : -1;
            const kavel3_conditioning * cond = seg.cond;
            if (!cond || (s < 0 && b < 0)) {
                continue;
            }
            for (int j = 0; j < seg.rows; ++j) {
                const int p = seg.pos0 + j;
                const int row = seg.row0 + j;
                if (s >= 0 && p == cond->speaker_row) {
                    table_rows[row] = s;
                    keep[row] = 0.0f;
                } else if (b >= 0 && cond->condition_row <= p && p < cond->condition_row + (int)hp.n_conditions) {
                    table_rows[row] = b + (p - cond->condition_row);
                    keep[row] = 0.0f;
                }
            }
            if (s >= 0 && next_speaker < g.speaker_inputs.size()) {
                std::vector<float> emb(hp.speaker_dim, 0.0f);
                std::copy_n(cond->speaker_embedding.begin(), std::min(emb.size(), cond->speaker_embedding.size()),
                            emb.begin());
                write_input(g.speaker_inputs[next_speaker++], emb.data(), emb.size() * sizeof(float));
            }
            if (b >= 0 && next_buckets < g.bucket_inputs.size()) {
                std::vector<int32_t> buckets(hp.n_conditions, 0);
                for (size_t i = 0; i < buckets.size(); ++i) {
                    // A missing bucket reads as "unknown", the condition's bucket count.
                    buckets[i] =
                        i < cond->condition_buckets.size() ? cond->condition_buckets[i] : hp.condition_buckets[i];
                }
                write_input(g.bucket_inputs[next_buckets++], buckets.data(), buckets.size() * sizeof(int32_t));
            }
        }
        write_input(g.cond_keep, keep.data(), keep.size() * sizeof(float));
        write_input(g.cond_rows, table_rows.data(), table_rows.size() * sizeof(int32_t));
    }

    if (!g.decode && g.features && g.features->accent_on && m.accents) {
        std::vector<std::pair<int32_t, float>> pairs(T, {-1, 0.0f});
        for (const gctx::segment & s : runs) {
            if (!s.cond) {
                continue;
            }
            for (int j = 0; j < s.rows; ++j) {
                pairs[s.row0 + j] = {s.cond->accent, s.cond->accent_strength};
            }
        }
        set_accent_inputs(*m.accents, *g.features, T, pairs);
    }
}

void set_accent_inputs(const kavel3_accents & accents, kavel3_feature_io & features, int T,
                       const std::vector<std::pair<int32_t, float>> & pairs) {
    const int A = accents.count;
    auto gains = [&](ggml_tensor * t, int rank) {
        std::vector<float> values((size_t)A * rank * T, 0.0f);
        for (int row = 0; row < T && row < (int)pairs.size(); ++row) {
            const int a = pairs[row].first;
            if (a < 0 || a >= A) {
                continue;
            }
            std::fill_n(values.begin() + ((size_t)row * A + a) * rank, rank, pairs[row].second);
        }
        write_input(t, values.data(), values.size() * sizeof(float));
    };
    if (features.accent_mask) {
        gains(features.accent_mask, accents.linear_rank);
    }
    if (features.accent_emask) {
        gains(features.accent_emask, accents.expert_rank);
    }
    for (const auto & entry : features.router_shift) {
        ggml_tensor * t = entry.second;
        const int64_t E = t->ne[0];
        std::vector<float> values((size_t)E * T, 0.0f);
        auto shifts = accents.router_shifts.find(entry.first);
        if (shifts != accents.router_shifts.end()) {
            for (int row = 0; row < T && row < (int)pairs.size(); ++row) {
                const int a = pairs[row].first;
                if (a < 0 || a >= (int)shifts->second.size()) {
                    continue;
                }
                const std::vector<float> & shift = shifts->second[a];
                for (int64_t i = 0; i < E && i < (int64_t)shift.size(); ++i) {
                    values[(size_t)row * E + i] = shift[i] * pairs[row].second;
                }
            }
        }
        write_input(t, values.data(), values.size() * sizeof(float));
    }
}

std::vector<int32_t> attention_layers(const kavel3_model & model) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < model.layers.size(); ++i) {
        if (!model.layers[i].is_gdn) {
            out.push_back((int32_t)i);
        }
    }
    return out;
}

size_t kavel3_graph_nodes(const kavel3_model & model) {
    // A layer with every capture adds a few hundred nodes; each residual point a
    // fixed handful.
    const size_t points = 2 * (size_t)model.hparams.n_layer + 1;
    const size_t estimate = 16384 + 512 * (size_t)model.hparams.n_layer + 16 * points;
    return std::max<size_t>(32768, estimate);
}
