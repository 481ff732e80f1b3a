/*
 * Decodes rows of codebook indices into audio chunk by chunk, keeping in a qeb_stream what one
 * chunk hands to the next. qeb_stream_decode sets up the key/value rings on first use, then for
 * each chunk runs the decode graph, turns its two spectral outputs into samples by inverse
 * transform and overlap-add, mixes the two heads with a FIR filter and resamples the result.
 * Overlap-add, mixing and resampling each hold back samples that still depend on later input;
 * qeb_stream_flush releases them, so it comes after the last decode. qeb_decode wraps that
 * sequence for a complete code table.
 */
#include "qeb-stream.h"

#include "qeb-graph.h"
#include "real-fft.h"

#include "ggml-alloc.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// Ids start at 1 because setup_stream pre-increments, which leaves 0 for a graph or a moved-from
// stream that has none.
std::atomic<uint64_t> g_stream_ids{0};

// An n beyond the size empties v; n must not be negative. Callers advance the matching start
// position themselves, since index 0 of these buffers stands for an absolute position in the
// stream.
void drop_front(std::vector<float> & v, int64_t n) {
    v.erase(v.begin(), v.begin() + std::min<int64_t>(n, (int64_t) v.size()));
}

// Allocates one key and one value ring per transformer layer and binds the stream to this model.
// After a failed allocation the vectors are cleared again, so k_cache stays empty and the next
// qeb_stream_decode retries the setup.
bool setup_stream(const qeb_model & m, qeb_stream & s) {
    const int chunk = qeb_chunk_frames(m);
    int layers = 0;
    for (const qeb_stage_hp & st : m.stages) {
        layers += st.n_layer;
    }
    ggml_init_params params = {(size_t) (2 * layers) * ggml_tensor_overhead(), nullptr, true};
    s.kv_ctx = ggml_init(params);
    const ggml_type type = m.gpu ? GGML_TYPE_F16 : GGML_TYPE_F32;
    int stride = 1;
    for (const qeb_stage_hp & st : m.stages) {
        // The ring must hold the chunk's own stride * chunk tokens plus the context - 1 positions
        // that the oldest of them still looks back on. With context 100, stride 2 and 32 frames
        // that is 99 + 64 = 163 rows; with fewer, new tokens would overwrite rows that are still
        // visible.
        const int L = st.context + stride * chunk - 1;
        s.cache_len.push_back(L);
        for (int l = 0; l < st.n_layer; ++l) {
            const int hd = st.d_model / st.n_head;
            s.k_cache.push_back(ggml_new_tensor_3d(s.kv_ctx, type, hd, L, st.n_head));  // [hd, L, n_head]
            s.v_cache.push_back(ggml_new_tensor_3d(s.kv_ctx, type, hd, L, st.n_head));
        }
        stride *= st.patch;
    }
    s.kv_buf = ggml_backend_alloc_ctx_tensors(s.kv_ctx, m.backend);
    if (!s.kv_buf) {
        std::fprintf(stderr, "qeb: stream KV cache allocation failed\n");
        ggml_free(s.kv_ctx);
        s.kv_ctx = nullptr;
        s.k_cache.clear();
        s.v_cache.clear();
        s.cache_len.clear();
        return false;
    }
    ggml_backend_buffer_clear(s.kv_buf, 0);
    s.model = &m;
    s.id = ++g_stream_ids;
    return true;
}

// Graph for a chunk: fresh on the CPU and for partial frames, cached per stream on a GPU.
std::shared_ptr<qeb_model::qeb_graph> chunk_graph(const qeb_model & m, qeb_stream & s, int G, int n,
                                                  const std::vector<bool> & partial) {
    if (!partial.empty() || !m.gpu) {
        return build_decode_graph(m, s, G, n, partial);
    }
    std::shared_ptr<qeb_model::qeb_graph> & entry = m.graphs[{G, n}];
    // A graph is tied to the rings of the stream it was built for, so an entry last used by
    // another stream is rebuilt even though its frame counts match.
    if (!entry || entry->stream_id != s.id) {
        // Dropping the old graph first lets its memory go before the new one is allocated. A
        // failed build leaves a null entry, which the next call builds again.
        entry.reset();
        entry = build_decode_graph(m, s, G, n, {});
    }
    return entry;
}

// Creates the stream's own history tensors at the first chunk, shaped like the graph's hist_in and
// zeroed. They outlive a single graph, so chunks run by differently sized graphs can share them,
// provided that those graphs list their histories in the same order and shapes.
bool prepare_gpu_history(const qeb_model & m, qeb_stream & s, const qeb_model::qeb_graph & g) {
    if (s.hist_tensors.empty()) {
        ggml_init_params params = {(g.hist_in.size() + 1) * ggml_tensor_overhead(), nullptr, true};
        s.hist_ctx = ggml_init(params);
        for (const ggml_tensor * h : g.hist_in) {
            s.hist_tensors.push_back(ggml_new_tensor(s.hist_ctx, h->type, GGML_MAX_DIMS, h->ne));
        }
        s.hist_buf = ggml_backend_alloc_ctx_tensors(s.hist_ctx, m.backend);
        if (!s.hist_buf) {
            std::fprintf(stderr, "qeb: stream history allocation failed\n");
            ggml_free(s.hist_ctx);
            s.hist_ctx = nullptr;
            s.hist_tensors.clear();
            return false;
        }
        ggml_backend_buffer_clear(s.hist_buf, 0);
    }
    if (s.hist_tensors.size() != g.hist_in.size()) {
        std::fprintf(stderr, "qeb: stream state mismatch\n");
        return false;
    }
    return true;
}

// Fills the inputs for G frames starting at f0, of which the first n are real. The padding frames
// after them read table rows where these exist and a filler code otherwise, and they count as
// complete.
void set_inputs(const qeb_model & m, qeb_model::qeb_graph & g, const int32_t * codes, int H, int f0, int n, int G,
                const std::vector<std::vector<bool>> & missing) {
    const int K = m.n_codebooks;
    g.code_buf.resize(G);
    for (int k = 0; k < K; ++k) {
        for (int t = 0; t < G; ++t) {
            // Codebook k lags by k rows: frame 10 takes its codebook 3 from row 13. A negative
            // code is clamped to 0 just to give a valid index; that it is missing reaches the
            // graph through the scales and the bias below.
            const int64_t r = (int64_t) f0 + t + k;
            g.code_buf[t] = r < H ? std::clamp(codes[r * K + k], 0, m.codebook_size - 1)
                                  : std::min(m.codebook_size - 1, 4097);
        }
        ggml_backend_tensor_set(g.codes[k], g.code_buf.data(), 0, G * sizeof(int32_t));
    }

    const int known = std::min(n, G);
    if (g.res_bias_in) {
        std::vector<float> scale(G);
        for (int k = 1; k < K; ++k) {
            if (!g.scales[k]) {
                continue;
            }
            for (int t = 0; t < G; ++t) {
                // The test against known has to come first, because missing has no entry for
                // padding frames.
                scale[t] = t < known && missing[t][k] ? 0.0f : 1.0f;
            }
            ggml_backend_tensor_set(g.scales[k], scale.data(), 0, G * sizeof(float));
        }
        const int L = m.latent_dim;
        std::vector<float> bias((size_t) L * G);
        for (int t = 0; t < G; ++t) {
            for (int c = 0; c < L; ++c) {
                // A frame starts from the full bias and loses the share of each missing codebook.
                // Codebook 0 has no share, hence k - 1: with codebooks 2 and 5 missing, the bias
                // is res_bias minus partial rows 1 and 4.
                double b = m.res_bias[c];
                for (int k = 1; t < known && k < K; ++k) {
                    if (missing[t][k]) {
                        b -= m.res_bias_partial[(size_t) (k - 1) * L + c];
                    }
                }
                bias[(size_t) t * L + c] = (float) b;
            }
        }
        ggml_backend_tensor_set(g.res_bias_in, bias.data(), 0, bias.size() * sizeof(float));
    }

    for (const stage_attn & a : g.attn) {
        // Positions count from the start of the stream, not of the chunk, and the ring row is the
        // position modulo the ring length. With stride 2, f0 = 96 and 163 rows, the first token
        // has position 192 and goes to row 29.
        const int64_t base = (int64_t) a.stride * f0;
        const int64_t L = a.cache_len;
        g.pos_buf.resize(a.tokens);
        g.row_buf.resize(a.tokens);
        for (int i = 0; i < a.tokens; ++i) {
            g.pos_buf[i] = (int32_t) (base + i);
            g.row_buf[i] = (int32_t) ((base + i) % L);
        }
        g.mask_buf.resize((size_t) L * a.tokens);
        qeb_ring_mask(base, a.tokens, a.cache_len, a.context, g.mask_buf.data());
        ggml_backend_tensor_set(a.pos, g.pos_buf.data(), 0, a.tokens * sizeof(int32_t));
        ggml_backend_tensor_set(a.rows, g.row_buf.data(), 0, a.tokens * sizeof(int32_t));
        ggml_backend_tensor_set(a.mask, g.mask_buf.data(), 0, g.mask_buf.size() * sizeof(uint16_t));
    }
}

// Decodes n frames from f0 and appends the mixed samples to out. Saved histories and overlap state
// are replaced only after the graph has computed successfully; advancing frames_done is left to
// the caller.
bool decode_chunk(const qeb_model & m, qeb_stream & s, const int32_t * codes, int H, int f0, int n,
                  std::vector<float> & out) {
    const int K = m.n_codebooks;
    std::vector<std::vector<bool>> missing(n, std::vector<bool>(K, false));
    std::vector<bool> partial(K, false);
    bool any_missing = false;
    for (int t = 0; t < n; ++t) {
        const int64_t f = (int64_t) f0 + t;
        if (codes[f * K] < 0) {
            std::fprintf(stderr, "qeb: frame %d has no semantic code\n", (int) f);
            return false;
        }
        for (int k = 1; k < K; ++k) {
            // With H = 10 and K = 4, frame 8 finds codebook 1 in row 9, but codebooks 2 and 3
            // would sit in rows 10 and 11 and are missing. The missing table is per frame, while
            // partial gathers the codebooks for the whole chunk, as the graph builder expects.
            if (f + k >= H || codes[(f + k) * K + k] < 0) {
                missing[t][k] = true;
                partial[k] = true;
                any_missing = true;
            }
        }
    }
    const int G = qeb_graph_frames(m, n);
    if (any_missing && !qeb_partial_frames(m)) {
        std::fprintf(stderr,
                     "qeb: missing residual codes need a decoder GGUF with res.{i}.bias (reconvert with "
                     "tools/convert_gguf.py codec-decoder)\n");
        return false;
    }
    std::shared_ptr<qeb_model::qeb_graph> g = chunk_graph(m, s, G, n, any_missing ? partial : std::vector<bool>());
    if (!g) {
        return false;
    }

    if (m.gpu) {
        if (!prepare_gpu_history(m, s, *g)) {
            return false;
        }
    } else if (!s.history.empty() && s.history.size() != g->hist_in.size()) {
        std::fprintf(stderr, "qeb: stream state mismatch\n");
        return false;
    }

    set_inputs(m, *g, codes, H, f0, n, G, missing);
    // Histories are matched to the graph by index. On the CPU an empty s.history means the first
    // chunk, which starts from zeros; the size check keeps the copy from reading past a saved
    // vector.
    for (size_t i = 0; i < g->hist_in.size(); ++i) {
        ggml_tensor * h = g->hist_in[i];
        if (m.gpu) {
            ggml_backend_tensor_copy(s.hist_tensors[i], h);
        } else if (s.history.empty()) {
            ggml_backend_tensor_memset(h, 0, 0, ggml_nbytes(h));
        } else if (s.history[i].size() == (size_t) ggml_nelements(h)) {
            ggml_backend_tensor_set(h, s.history[i].data(), 0, ggml_nbytes(h));
        } else {
            std::fprintf(stderr, "qeb: stream state mismatch\n");
            return false;
        }
    }

    const ggml_status status = m.sched ? ggml_backend_sched_graph_compute(m.sched, g->graph)
                                       : ggml_backend_graph_compute(m.backend, g->graph);
    if (status != GGML_STATUS_SUCCESS) {
        std::fprintf(stderr, "qeb: compute failed\n");
        return false;
    }

    // Time steps are stored one after another, so the committed frames' steps are a prefix of each
    // output. Reading just S steps leaves out those of the padding frames.
    const int64_t S = (int64_t) n * (m.internal_hop / m.head_hop);
    std::vector<float> spectra[2];
    for (int k = 0; k < 2; ++k) {
        spectra[k].resize((size_t) (m.head_n_fft[k] + 2) * S);
        ggml_backend_tensor_get(g->out[k], spectra[k].data(), 0, spectra[k].size() * sizeof(float));
    }
    if (m.gpu) {
        for (size_t i = 0; i < g->hist_out.size(); ++i) {
            ggml_backend_tensor_copy(g->hist_out[i], s.hist_tensors[i]);
        }
    } else {
        s.history.resize(g->hist_out.size());
        for (size_t i = 0; i < g->hist_out.size(); ++i) {
            s.history[i].resize(ggml_nelements(g->hist_out[i]));
            ggml_backend_tensor_get(g->hist_out[i], s.history[i].data(), 0, ggml_nbytes(g->hist_out[i]));
        }
    }
    // Frees a graph built for this chunk alone before synthesis allocates its buffers; a cached
    // one stays alive through the model's map.
    g.reset();

    const float * heads[2] = {spectra[0].data(), spectra[1].data()};
    qeb_synthesize(m, s, heads, S, out);
    return true;
}

// Finalises the head's overlap-add positions below end: the normalised samples
// go to the mixer, except the first N/2 positions (the STFT frames are centred).
void ola_finalize(const qeb_model & m, qeb_stream & s, int h, int64_t end) {
    const int64_t d = end - s.ola_start[h];
    if (d <= 0) {
        return;
    }
    const int64_t half = m.head_n_fft[h] / 2;
    std::vector<float> & sum = s.ola_sum[h];
    std::vector<float> & weight = s.ola_weight[h];
    // If end lies beyond the accumulated frames, the added positions have zero weight and come out
    // silent.
    sum.resize(std::max<int64_t>((int64_t) sum.size(), d), 0.0f);
    weight.resize(sum.size(), 0.0f);
    for (int64_t i = 0; i < d; ++i) {
        if (s.ola_start[h] + i >= half) {
            // A position no window reaches is silent rather than 0/0.
            s.mix_in[h].push_back(weight[i] > 0.0f ? sum[i] / weight[i] : 0.0f);
            s.mix_in_end[h] += 1;
        }
    }
    drop_front(sum, d);
    drop_front(weight, d);
    s.ola_start[h] = end;
}

// Mixed sample m = sum over heads h and taps j of mixer[h F + j] * head_h(m - P + j).
void mix_emit(const qeb_model & m, qeb_stream & s, std::vector<float> & out) {
    const int F = m.head_fir_kernel;
    // Sample m reads mix_in positions m to m + F - 1, so it can be emitted once both heads reach
    // that far. With F = 5 and 12 positions in the shorter head, e is 8: sample 7 uses positions 7
    // to 11.
    const int64_t e = std::min(s.mix_in_end[0], s.mix_in_end[1]) - F + 1;
    if (s.mixed >= e) {
        return;
    }
    const size_t first = out.size();
    const int64_t count = e - s.mixed;
    out.resize(first + count, 0.0f);
    for (int h = 0; h < 2; ++h) {
        for (int j = 0; j < F; ++j) {
            const float c = m.head_mixer[(size_t) h * F + j];
            const float * in = s.mix_in[h].data() + (s.mixed - s.mix_in_start) + j;
            for (int64_t i = 0; i < count; ++i) {
                out[first + i] += c * in[i];
            }
        }
    }
    s.mixed = e;
    // The next sample's first tap reads position e, so nothing earlier is needed again. Both heads
    // lose the same count, even if one is further ahead, because they share mix_in_start.
    drop_front(s.mix_in[0], e - s.mix_in_start);
    drop_front(s.mix_in[1], e - s.mix_in_start);
    s.mix_in_start = e;
}

// Per output of a block, the taps from the first to the last nonzero one. Taps
// outside add exact zeros to the sum, so skipping them changes no sample.
std::vector<std::pair<int32_t, int32_t>> kernel_spans(const qeb_model & m) {
    const int64_t O = m.resample_orig, W = m.resample_width, R = m.resample_new, B = O + 2 * W;
    std::vector<std::pair<int32_t, int32_t>> spans(R, {0, 0});
    for (int64_t o = 0; o < R; ++o) {
        const float * k = m.resample_kernel.data() + o * B;
        int64_t lo = 0, hi = B;
        while (lo < hi && k[lo] == 0.0f) {
            ++lo;
        }
        while (hi > lo && k[hi - 1] == 0.0f) {
            --hi;
        }
        // An all-zero row ends with lo and hi both at B, an empty span whose output is 0.
        spans[o] = {(int32_t) lo, (int32_t) hi};
    }
    return spans;
}

// Appends up to R outputs for block b = rs_blocks, which reads input positions O * b - W to O * b
// + O + W - 1. With O = 2 and W = 6, block 1 reads -4 to 9. A smaller count cuts the last block
// short, yet the block still counts as done.
void resample_block(const qeb_model & m, qeb_stream & s, const std::vector<std::pair<int32_t, int32_t>> & spans,
                    int64_t count, std::vector<float> & out) {
    const int64_t O = m.resample_orig, W = m.resample_width, R = m.resample_new, B = O + 2 * W;
    const int64_t first = O * s.rs_blocks - W;
    // The block's inputs; mixed samples outside 0 .. rs_in_total - 1 read as 0.
    std::vector<float> in(B, 0.0f);
    for (int64_t i = 0; i < B; ++i) {
        const int64_t n = first + i;
        if (n >= 0 && n < s.rs_in_total) {
            in[i] = s.rs_in[n - s.rs_in_start];
        }
    }
    for (int64_t o = 0; o < std::min(count, R); ++o) {
        const float * k = m.resample_kernel.data() + o * B;
        float acc = 0.0f;
        for (int64_t i = spans[o].first; i < spans[o].second; ++i) {
            acc += k[i] * in[i];
        }
        out.push_back(acc);
    }
    s.rs_blocks += 1;
}

}  // namespace

// Shows each token the ring rows holding its own position and the context - 1 before it. Take L =
// 5, context 4 and tokens at positions 6 and 7: row 3 holds position 3, visible to token 6 (age 3)
// but hidden from token 7 (age 4), and row 2 holds position 7, hidden from token 6 as it lies in
// its future.
void qeb_ring_mask(int64_t base, int tokens, int L, int context, uint16_t * mask) {
    const uint16_t visible = ggml_fp32_to_fp16(0.0f);
    const uint16_t hidden = ggml_fp32_to_fp16(-INFINITY);
    // Ring row r holds the newest position written to it, p_r (negative: never).
    const int64_t last = base + tokens - 1;
    for (int64_t r = 0; r < L; ++r) {
        // The remainder is negative in C++ when r > last, so L is added before the second modulo.
        // With last = 1, r = 3 and L = 5 this gives p_r = -2, a row not yet written.
        const int64_t p_r = last - (((last - r) % L) + L) % L;
        for (int i = 0; i < tokens; ++i) {
            const int64_t age = base + i - p_r;
            mask[r + (int64_t) i * L] = p_r >= 0 && age >= 0 && age < context ? visible : hidden;
        }
    }
}

// This also fixes the ring length in setup_stream, so a chunk must not hold more frames than this.
int qeb_chunk_frames(const qeb_model & m) {
    return m.gpu ? 32 : 64;
}

// Rounds n up to a GPU graph size, so 5 frames run in a graph of 8. Since 32 is the largest
// result, n must not exceed it.
int qeb_graph_frames(const qeb_model & m, int n) {
    if (!m.gpu) {
        return n;
    }
    return n < 5 ? 4 : n < 9 ? 8 : n < 17 ? 16 : 32;
}

void qeb_synthesize(const qeb_model & m, qeb_stream & s, const float * const spectra[2], int64_t S,
                    std::vector<float> & mixed) {
    const int64_t P = (m.head_fir_kernel - 1) / 2;
    // The P leading zeros stand for head samples before the first one. They centre the filter, so
    // mixed sample 0 has its middle tap on head sample 0 when the kernel length is odd.
    if (s.stft_frames == 0) {
        for (int h = 0; h < 2; ++h) {
            s.mix_in[h].assign(P, 0.0f);
            s.mix_in_end[h] = P;
        }
        s.mix_in_start = 0;
        s.mixed = 0;
    }
    const int64_t hop = m.head_hop;
    for (int h = 0; h < 2; ++h) {
        const int N = m.head_n_fft[h];
        const int bins = N / 2 + 1;
        const std::vector<float> & w = m.head_window[h];
        // The windowed inverse transforms are independent: compute them on the decoder's
        // threads, then overlap-add them in order.
        std::vector<float> frames((size_t) S * N);
#pragma omp parallel for num_threads(std::max(1, m.host_threads)) schedule(static)
        for (int64_t j = 0; j < S; ++j) {
            // Each time step holds N / 2 + 1 log magnitudes followed by as many phases, N + 2
            // values in all.
            const float * logmag = spectra[h] + j * (N + 2);
            const float * phase = logmag + bins;
            float * x = frames.data() + j * N;
            for (int b = 0; b < bins; ++b) {
                // Capping the log magnitude before the exponential bounds the amplitude and keeps
                // a large prediction from overflowing.
                const float a = std::exp(std::min(m.head_max_log_magnitude, logmag[b]));
                if (b == 0) {
                    x[0] = a * std::cos(phase[b]);
                } else if (b == N / 2) {
                    x[N - 1] = a * std::cos(phase[b]);
                } else {
                    // The transform takes its N reals packed, with no imaginary part for the first
                    // and last bin. For N = 8, x[0] is bin 0, x[1] and x[2] are the real and
                    // imaginary parts of bin 1, and x[7] is bin 4.
                    x[2 * b - 1] = a * std::cos(phase[b]);
                    x[2 * b] = a * std::sin(phase[b]);
                }
            }
            // Several threads use the same plan at once, so inverse must keep its working state
            // out of the plan.
            m.fft_plans[h]->inverse(x);
            for (int i = 0; i < N; ++i) {
                x[i] *= w[i];
            }
        }
        std::vector<float> & sum = s.ola_sum[h];
        std::vector<float> & weight = s.ola_weight[h];
        // Length needed to hold the last new frame, counted from ola_start, the absolute position
        // of sum[0].
        const int64_t end = (s.stft_frames + S - 1) * hop - s.ola_start[h] + N;
        if ((int64_t) sum.size() < end) {
            sum.resize(end, 0.0f);
            weight.resize(end, 0.0f);
        }
        for (int64_t j = 0; j < S; ++j) {
            const int64_t o = (s.stft_frames + j) * hop - s.ola_start[h];
            const float * x = frames.data() + j * N;
            for (int i = 0; i < N; ++i) {
                sum[o + i] += x[i];
                // The squared window is summed alongside the windowed samples, so that the
                // division in ola_finalize undoes the window's effect on the level.
                weight[o + i] += w[i] * w[i];
            }
        }
    }
    s.stft_frames += S;
    for (int h = 0; h < 2; ++h) {
        // The next frame starts at stft_frames * hop, so positions below that receive no further
        // contributions and can be normalised now.
        ola_finalize(m, s, h, s.stft_frames * hop);
    }
    mix_emit(m, s, mixed);
}

// Appends the mixed samples to the pending input and emits the blocks that are ready. Without
// drain, a block waits until its last tap has real input; with drain, input past the end reads as
// 0.
void qeb_resample(const qeb_model & m, qeb_stream & s, const std::vector<float> & mixed, bool drain,
                  std::vector<float> & out) {
    s.rs_in.insert(s.rs_in.end(), mixed.begin(), mixed.end());
    s.rs_in_total += (int64_t) mixed.size();
    const int64_t O = m.resample_orig, W = m.resample_width, R = m.resample_new, B = O + 2 * W;
    const auto spans = kernel_spans(m);
    if (drain) {
        // The total output is the input length times R / O, rounded up. With O = 2, R = 3 and 5
        // inputs it is 8, emitted as blocks of 3, 3 and 2. Draining again without new input adds
        // nothing.
        const int64_t total = (s.rs_in_total * R + O - 1) / O;
        while (R * s.rs_blocks < total) {
            resample_block(m, s, spans, total - R * s.rs_blocks, out);
        }
    } else {
        while (s.rs_in_total >= O * s.rs_blocks - W + B) {
            resample_block(m, s, spans, R, out);
        }
    }
    // The next block reads from O * rs_blocks - W on, so older input can go. The upper clamp
    // matters after a drain, when that position can lie past the end of the input.
    const int64_t keep_from = std::max<int64_t>(0, std::min(O * s.rs_blocks - W, s.rs_in_total));
    if (keep_from > s.rs_in_start) {
        drop_front(s.rs_in, keep_from - s.rs_in_start);
        s.rs_in_start = keep_from;
    }
}

// Here frames is the target count from the start of the stream, not an increment, and codes is the
// whole table from row 0. Going from 40 to 100 frames on a GPU decodes 32 and then 28. On failure,
// out keeps the samples of the chunks that succeeded and frames_done tells how far they reach.
bool qeb_stream_decode(const qeb_model & m, qeb_stream & s, const int32_t * codes, int H, int frames,
                       std::vector<float> & out) {
    if (H < 0 || frames < 0) {
        return false;
    }
    // With no new frame to decode, codes is not read and may be null.
    if (s.frames_done < frames && (!codes || frames > H)) {
        return false;
    }
    if (s.k_cache.empty()) {
        if (!setup_stream(m, s)) {
            return false;
        }
    } else if (s.model != &m) {
        std::fprintf(stderr, "qeb: stream used with a different codec model\n");
        return false;
    }
    const int chunk = qeb_chunk_frames(m);
    while (s.frames_done < frames) {
        const int n = std::min(chunk, frames - s.frames_done);
        std::vector<float> mixed;
        if (!decode_chunk(m, s, codes, H, s.frames_done, n, mixed)) {
            return false;
        }
        s.frames_done += n;
        qeb_resample(m, s, mixed, false, out);
    }
    return true;
}

// Ends the stream: finalises the remaining overlap, mixes it and drains the resampler. Decoding
// further afterwards would place new samples behind the zero tail added here. A second call adds
// nothing, as does a call on a stream that decoded no frames.
bool qeb_stream_flush(const qeb_model & m, qeb_stream & s, std::vector<float> & out) {
    std::vector<float> mixed;
    if (!s.flushed && s.stft_frames > 0) {
        s.flushed = true;
        const int64_t P = (m.head_fir_kernel - 1) / 2;
        for (int h = 0; h < 2; ++h) {
            ola_finalize(m, s, h, s.ola_start[h] + (int64_t) s.ola_sum[h].size());
            // End with head output sample head_hop * stft_frames - 1, then the filter's zero tail.
            const int64_t length = std::max<int64_t>(0, P + m.head_hop * s.stft_frames - s.mix_in_start);
            // Both heads are cut or padded to the same end, since their overlap tails differ with
            // the transform size. With a filter length of 5 (P = 2) and 960 head samples, the end
            // is 2 + 960 + 2 = 964, and mix_emit stops after exactly 960 samples.
            s.mix_in[h].resize(length, 0.0f);
            s.mix_in[h].insert(s.mix_in[h].end(), P, 0.0f);
            s.mix_in_end[h] = s.mix_in_start + (int64_t) s.mix_in[h].size();
        }
        mix_emit(m, s, mixed);
    }
    qeb_resample(m, s, mixed, true, out);
    return true;
}

// Frame f needs rows up to f + n_codebooks - 1, so the last n_codebooks - 1 rows complete no frame
// of their own. With H = 20 and 9 codebooks, 12 frames are decodable; eos = 10 lowers that to 10.
// A short table gives zero or less, which the caller must check.
int qeb_decodable_frames(const qeb_model & m, int H, int eos) {
    return std::min(eos < 0 ? H : eos, H - m.n_codebooks + 1);
}

// Decodes a whole table in one go with a temporary stream. The two early checks leave out
// untouched. If given, finish may change the samples before they are measured, so its work counts
// in the logged level, length and time.
bool qeb_decode(const qeb_model & m, const int32_t * codes, int H, int n_codebooks, int eos,
                std::vector<float> & out, const std::function<void(std::vector<float> &)> & finish) {
    if (n_codebooks != m.n_codebooks) {
        std::fprintf(stderr, "qeb: codes have %d codebooks, expected %d\n", n_codebooks, m.n_codebooks);
        return false;
    }
    const int frames = qeb_decodable_frames(m, H, eos);
    if (frames <= 0) {
        std::fprintf(stderr, "qeb: no frames to decode (eos=%d, H=%d)\n", eos, H);
        return false;
    }
    out.clear();
    const auto t0 = std::chrono::steady_clock::now();
    qeb_stream s;
    const bool ok = qeb_stream_decode(m, s, codes, H, frames, out);
    if (ok) {
        qeb_stream_flush(m, s, out);
        if (finish) {
            finish(out);
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        double sq = 0.0, peak = 0.0;
        for (float v : out) {
            sq += (double) v * v;
            peak = std::max(peak, std::fabs((double) v));
        }
        const double seconds = (double) out.size() / m.sample_rate;
        const double rms = out.empty() ? 0.0 : std::sqrt(sq / (double) out.size());
        std::fprintf(stderr,
                     "qeb: H=%d eos=%d -> %d frames, %zu samples = %.2fs, rms=%.4f peak=%.4f, decode %.2fs (RTF "
                     "%.3f)\n",
                     H, eos, frames, out.size(), seconds, rms, peak, elapsed, seconds > 0 ? elapsed / seconds : 0.0);
    }
    return ok;
}

// ---- qeb_stream ----

qeb_stream::qeb_stream(qeb_stream && other) noexcept {
    *this = std::move(other);
}

// Frees this stream's own resources, then takes over those of o. The id moves along with the
// rings, so cached GPU graphs built for them still match.
qeb_stream & qeb_stream::operator=(qeb_stream && o) noexcept {
    if (this == &o) {
        return *this;
    }
    release();
    frames_done = o.frames_done;
    history = std::move(o.history);
    ola_sum = std::move(o.ola_sum);
    ola_weight = std::move(o.ola_weight);
    ola_start = o.ola_start;
    stft_frames = o.stft_frames;
    flushed = o.flushed;
    mix_in = std::move(o.mix_in);
    mix_in_end = o.mix_in_end;
    mix_in_start = o.mix_in_start;
    mixed = o.mixed;
    rs_in = std::move(o.rs_in);
    rs_in_start = o.rs_in_start;
    rs_in_total = o.rs_in_total;
    rs_blocks = o.rs_blocks;
    model = o.model;
    kv_ctx = o.kv_ctx;
    kv_buf = o.kv_buf;
    k_cache = std::move(o.k_cache);
    v_cache = std::move(o.v_cache);
    cache_len = std::move(o.cache_len);
    id = o.id;
    hist_ctx = o.hist_ctx;
    hist_buf = o.hist_buf;
    hist_tensors = std::move(o.hist_tensors);

    // With its pointers cleared, the destructor of o does not free the buffers a second time, and
    // its empty k_cache marks it as not set up.
    o.model = nullptr;
    o.kv_ctx = nullptr;
    o.kv_buf = nullptr;
    o.hist_ctx = nullptr;
    o.hist_buf = nullptr;
    o.k_cache.clear();
    o.v_cache.clear();
    o.cache_len.clear();
    o.hist_tensors.clear();
    o.id = 0;
    return *this;
}

qeb_stream::~qeb_stream() {
    release();
}

// Leaves the tensor vectors pointing into freed contexts. That is fine for its two callers: the
// destructor ends the object, and move assignment overwrites the vectors right after.
void qeb_stream::release() {
    if (kv_buf) {
        ggml_backend_buffer_free(kv_buf);
    }
    if (kv_ctx) {
        ggml_free(kv_ctx);
    }
    if (hist_buf) {
        ggml_backend_buffer_free(hist_buf);
    }
    if (hist_ctx) {
        ggml_free(hist_ctx);
    }
    kv_buf = nullptr;
    kv_ctx = nullptr;
    hist_buf = nullptr;
    hist_ctx = nullptr;
}
