/*
 * Runs several generation slots of one model together over shared key/value caches and recurrent
 * states. kavel3_batch_init must succeed first: it allocates the caches and builds decode graphs
 * of growing width that point straight into them. A prompt then enters a slot through a prefill,
 * which clears the slot and feeds the rows in chunks, each chunk leaving the logits of its last
 * row in the context. After that kavel3_batch_step feeds one row per stepping slot, using the
 * narrowest graph that covers the highest slot index, and advances n_cached. Graphs for probes,
 * head windows and accents are built when a step first needs them and are kept until
 * kavel3_batch_free.
 */
#include "kavel3-batch.h"

#include "kavel3-graph.h"
#include "kavel3-run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// These sizes cover tensor descriptors and graph nodes only, since the contexts are created
// without tensor data. The decode arena stays alive with each graph of a ladder, while a prefill
// arena is made and freed for every chunk.
constexpr size_t k_decode_meta_bytes = 67108864;
constexpr size_t k_prefill_meta_bytes = 134217728;
// Upper limit of rows per sequence in one prefill graph. A pair prefill can therefore put up to
// 512 rows in a single graph.
constexpr int k_chunk_rows = 256;

// Picks the element type of the key/value caches. F32 is kept on the CPU and for a GPU model whose
// tensors are all F32; one tensor of another type, or an empty tensor map on the GPU, selects F16.
bool cache_is_f16(const kavel3_model & model) {
    if (!model.on_gpu) {
        return false;
    }
    if (model.tensors.empty()) {
        return true;
    }
    for (const auto & entry : model.tensors) {
        if (entry.second->type != GGML_TYPE_F32) {
            return true;
        }
    }
    return false;
}

ggml_context * new_meta_context(size_t bytes) {
    // The last field is no_alloc: tensors made in this context have no memory until a graph
    // allocator or a backend buffer gives them some. Inputs can thus be written only after that
    // allocation.
    ggml_init_params params = {bytes, nullptr, true};
    return ggml_init(params);
}

// The extend checks of the conditioning that the graph relies on.
bool check_extend_conditioning(const kavel3_model & model, const kavel3_conditioning & cond) {
    const kavel3_hparams & hp = model.hparams;
    // A negative row means that this kind of conditioning is absent, so its vector is not looked
    // at.
    if (cond.speaker_row >= 0 && cond.speaker_embedding.size() != hp.speaker_dim) {
        std::fprintf(stderr, "kavel3: expected a %u-value speaker embedding\n", hp.speaker_dim);
        return false;
    }
    if (cond.condition_row >= 0) {
        if (cond.condition_buckets.size() != hp.n_conditions) {
            std::fprintf(stderr, "kavel3: expected %u condition buckets\n", hp.n_conditions);
            return false;
        }
        for (uint32_t i = 0; i < hp.n_conditions; ++i) {
            const int bucket = cond.condition_buckets[i];
            const uint32_t count = (uint32_t) hp.condition_buckets[i];
            // A bucket equal to count is accepted on purpose, as the unknown entry. With count 8,
            // 0..7 are real buckets, 8 means unknown, and 9 or -1 is refused.
            if (bucket < 0 || (uint32_t) bucket > count) {
                std::fprintf(stderr, "kavel3: condition bucket %d for %s outside 0..%u (%u = unknown)\n", bucket,
                             hp.condition_names[i].c_str(), count - 1, count);
                return false;
            }
        }
    }
    return check_accent(model, cond.accent, cond.accent_strength);
}

// A whole prompt of n rows for one slot: the slot exists, the rows fit its cache
// and the model's context, and the model can embed them with cond (ctx has a model).
bool prefill_fits(const kavel3_batch_ctx & ctx, int slot, const float * rows, int n, const kavel3_conditioning & cond) {
    const kavel3_model & model = *ctx.model;
    // The order matters: slot and n are bounded before valid_ids and the conditioning check walk
    // over n rows. n_rows is rounded up to a multiple of 256 and may exceed the model's n_ctx, so
    // both limits are tested.
    return slot >= 0 && slot < ctx.n_slots && n >= 1 && n <= ctx.n_rows &&
           (int64_t) n <= (int64_t) model.hparams.n_ctx && valid_ids(model, rows, n) &&
           kavel3_check_conditioning(model, rows, n, cond);
}

// Copies the logits of graph row `row` into out and into the slot's entry of the context.
void store_row_logits(kavel3_batch_ctx & ctx, ggml_tensor * logits, int row, int slot, float * out) {
    // One row of logits is n_codebooks x audio_vocab floats. The source offset counts graph rows
    // and the destination offset counts slots; the two differ in a prefill, where row 255 of the
    // graph may belong to slot 3.
    const size_t n = (size_t) ctx.n_codebooks * ctx.audio_vocab;
    float * dst = ctx.logits.data() + (size_t) slot * n;
    ggml_backend_tensor_get(logits, dst, (size_t) row * n * sizeof(float), n * sizeof(float));
    // A caller may pass the slot's own entry of ctx.logits as out; the copy is then skipped,
    // because memcpy must not get overlapping ranges.
    if (out != dst) {
        std::memcpy(out, dst, n * sizeof(float));
    }
}

void set_i32(ggml_tensor * t, const std::vector<int32_t> & v) {
    ggml_backend_tensor_set(t, v.data(), 0, v.size() * sizeof(int32_t));
}

void set_f32(ggml_tensor * t, const std::vector<float> & v) {
    ggml_backend_tensor_set(t, v.data(), 0, v.size() * sizeof(float));
}

}  // namespace

// Widths double and end with n itself: 6 gives 1, 2, 4, 6 and 8 gives 1, 2, 4, 8. The list ascends
// and its last width covers every slot, which kavel3_batch_step relies on when it searches for a
// graph.
std::vector<int> ladder_widths(int n) {
    if (n <= 1) {
        return {n};
    }
    std::vector<int> widths;
    for (int w = 1; w < n; w *= 2) {
        widths.push_back(w);
    }
    widths.push_back(n);
    return widths;
}

// Also accepts a ladder whose last graph was only partly built, hence the null checks.
// build_decode_graph cleans up nothing itself when it fails and leaves that to this function.
void free_ladder(std::vector<kavel3_batch_ctx::dec_graph> & ladder) {
    for (kavel3_batch_ctx::dec_graph & graph : ladder) {
        if (graph.alloc) {
            ggml_gallocr_free(graph.alloc);
        }
        if (graph.ctx) {
            ggml_free(graph.ctx);
        }
        graph.features.reset();
    }
    ladder.clear();
}

// Graphs go before the cache buffer, because their tensors point into it. The final assignment
// puts every field back to its default, so a second call finds nothing to free, and
// kavel3_batch_init can use this both at its start and on each failure.
void kavel3_batch_free(kavel3_batch_ctx & ctx) {
    free_ladder(ctx.ladder);
    for (auto & entry : ctx.feature_ladders) {
        free_ladder(entry.second);
    }
    if (ctx.prefill_alloc) {
        ggml_gallocr_free(ctx.prefill_alloc);
    }
    if (ctx.cache_buffer) {
        ggml_backend_buffer_free(ctx.cache_buffer);
    }
    if (ctx.cache_ctx) {
        ggml_free(ctx.cache_ctx);
    }
    ctx = kavel3_batch_ctx();
}

// Builds the graph that advances batch positions 0..width-1 by one row each. The caches must
// already be allocated, since the results are placed by address inside their buffer. On false the
// graph may be half filled and still has to go through free_ladder.
bool build_decode_graph(kavel3_batch_ctx & ctx, const kavel3_model & model, int width,
                        kavel3_batch_ctx::dec_graph & graph, int key) {
    graph.width = width;
    graph.ctx = new_meta_context(k_decode_meta_bytes);
    if (!graph.ctx) {
        return false;
    }
    gctx g;
    g.model = &model;
    g.ctx = graph.ctx;
    g.n_tokens = width;
    g.decode = true;
    g.n_slots = width;
    g.n_rows = ctx.n_rows;
    g.k_cache = &ctx.k_cache;
    g.v_cache = &ctx.v_cache;
    g.gdn_state = &ctx.gdn_state;
    g.gdn_conv_state = &ctx.gdn_conv_state;
    g.steer_sources = ctx.steer_sources;
    // The key packs the features: bit 0 is the probe, bit 1 the accent, and the remaining bits the
    // number of window lanes. Key 11 is 4 x 2 + 2 + 1, so two lanes with accent and probe. Lanes
    // are read only together with bit 0, as only probing slots can have windows.
    if (key != 0) {
        g.features = std::make_shared<kavel3_feature_io>();
        g.features->accent_on = (key & 2) != 0;
        if (key & 1) {
            g.features->probe_text = ctx.probe_max_text;
            g.features->window_lanes = key >> 2;
            g.features->probe_layers = attention_layers(model);
        }
    }
    graph.graph = ggml_new_graph_custom(graph.ctx, kavel3_graph_nodes(model), false);
    g.graph = graph.graph;
    g.gdn_state_in_place = true;
    ggml_tensor * out = build_graph(g, -1);
    expand_graph(g, out);
    // Each layer's result holds width output rows, then the states of slots
    // 0..width-1: placed just before the state cache, in the room kept there.
    for (const auto & [il, r] : g.gdn_results) {
        ggml_tensor * state = ctx.gdn_state[il];
        r->buffer = ctx.cache_buffer;
        // Stepping back by width output rows makes the state part of the result land exactly on
        // slot 0, whatever the width. A narrower graph simply starts later in the room. Buffer and
        // data are set before the allocator runs, because it leaves tensors that already have an
        // address where they are.
        r->data = (char *) state->data - (size_t) r->ne[0] * width * sizeof(float);
    }

    // Each decode graph keeps its own allocator, so its input and output tensors stay at fixed
    // addresses and the graph can be computed again every step without a new allocation.
    graph.alloc = ggml_gallocr_new(model.buft);
    if (!graph.alloc || !ggml_gallocr_alloc_graph(graph.alloc, graph.graph)) {
        return false;
    }
    // An input that no node reads got no memory (a backbone without attention
    // layers has no positions, cache rows or mask): the graph has none of it.
    auto used = [](ggml_tensor * t) { return t && t->buffer ? t : nullptr; };
    graph.ids = g.ids;
    graph.pos = used(g.pos);
    graph.kv_rows = used(g.kv_rows);
    graph.kq_mask = used(g.kq_mask);
    graph.slot_active = used(g.slot_active);
    graph.state_rows = used(g.state_rows);
    graph.logits = out;
    graph.steer_inputs = g.steer_inputs;
    graph.features = g.features;
    return true;
}

// Replaces whatever ctx held before. On failure ctx ends up empty, with a null model, which makes
// the prefill, extend and step functions return false. The model is kept by pointer and must
// outlive the context.
bool kavel3_batch_init(kavel3_batch_ctx & ctx, const kavel3_model & model, int n_slots, int rows,
                       const std::vector<int> & steer_sources, const kavel3_batch_features & features) {
    kavel3_batch_free(ctx);
    const kavel3_hparams & hp = model.hparams;
    if (n_slots < 1 || n_slots > 1024 || rows < 1 || (int64_t) rows > (int64_t) hp.n_ctx) {
        std::fprintf(stderr, "kavel3: invalid batch capacity\n");
        return false;
    }
    const int n_points = 2 * (int) hp.n_layer;
    // Only the two ends are compared with the range; the loop below proves strict ascent, so
    // everything between them lies inside too. Duplicates fail that loop.
    bool sources_ok = steer_sources.empty() || (steer_sources.front() >= 0 && steer_sources.back() <= n_points);
    for (size_t i = 1; i < steer_sources.size(); ++i) {
        sources_ok = sources_ok && steer_sources[i - 1] < steer_sources[i];
    }
    if (!sources_ok) {
        std::fprintf(stderr, "kavel3: steering sources must be ascending Full AttnRes bank indices in 0..%d\n",
                     n_points);
        return false;
    }

    ctx.model = &model;
    ctx.n_slots = n_slots;
    // Rounds up to whole blocks of 256 rows: 300 becomes 555 / 256 * 256 = 512, and 256 stays 256.
    ctx.n_rows = (rows + 255) / 256 * 256;
    ctx.steer_sources.assign(steer_sources.begin(), steer_sources.end());
    ctx.probe_max_text = features.probe_max_text;
    // The limit is held against the rounded row count, so it has to come after ctx.n_rows is set.
    // From here on a failure must free ctx, because its fields are already filled.
    if (ctx.probe_max_text < 0 || ctx.probe_max_text > ctx.n_rows) {
        std::fprintf(stderr, "kavel3: probe text span limit must be within 0..%d\n", ctx.n_rows);
        kavel3_batch_free(ctx);
        return false;
    }
    if (ctx.probe_max_text > 0 && attention_layers(model).empty()) {
        std::fprintf(stderr, "kavel3: the alignment probe needs a global attention layer\n");
        kavel3_batch_free(ctx);
        return false;
    }
    // Laid out as source, then slot, then embedding value, with a stride of n_slots even when a
    // narrower graph runs.
    ctx.steer_buffer.assign((size_t) n_slots * ctx.steer_sources.size() * hp.n_embd, 0.0f);
    // A row is one id per codebook followed by a single text id in the last column.
    ctx.row_width = (int) hp.n_codebooks + 1;
    ctx.n_codebooks = (int) hp.n_codebooks;
    ctx.audio_vocab = (int) hp.audio_vocab;

    const int n_layer = (int) hp.n_layer;
    // Room for descriptors: a layer makes at most four of them, two tensors and two views when it
    // is recurrent, or just k and v when it is an attention layer.
    ctx.cache_ctx = new_meta_context(ggml_tensor_overhead() * (size_t) (4 * n_layer + 8));
    if (!ctx.cache_ctx) {
        std::fprintf(stderr, "kavel3: cannot make the batch cache context\n");
        kavel3_batch_free(ctx);
        return false;
    }
    ctx.k_cache.assign(n_layer, nullptr);
    ctx.v_cache.assign(n_layer, nullptr);
    ctx.gdn_state.assign(n_layer, nullptr);
    ctx.gdn_conv_state.assign(n_layer, nullptr);
    const ggml_type kv_type = cache_is_f16(model) ? GGML_TYPE_F16 : GGML_TYPE_F32;
    const int64_t dp = std::max<int64_t>(hp.head_dim, 64);
    // Each slot gets one row more than n_rows, a scratch row that padding positions write. With
    // n_rows 512, slot 2 owns rows 1026..1537 and its scratch row is 1538.
    const int64_t kv_rows = (int64_t) n_slots * (ctx.n_rows + 1);
    const int64_t gdn_d = hp.gdn_head_dim;
    for (int il = 0; il < n_layer; ++il) {
        if (model.layers[il].is_gdn) {
            // state: [gdn_head_dim, gdn_head_dim, gdn_n_head, n_slots], preceded by room
            // for the output rows of a decode step (the step writes its new states in place)
            const int64_t hd = gdn_d * hp.gdn_n_head;
            ggml_tensor * block =
                ggml_new_tensor_1d(ctx.cache_ctx, GGML_TYPE_F32, hd * n_slots + gdn_d * hd * n_slots);
            ctx.gdn_state[il] = ggml_view_4d(ctx.cache_ctx, block, gdn_d, gdn_d, hp.gdn_n_head, n_slots,
                                             gdn_d * sizeof(float), gdn_d * gdn_d * sizeof(float),
                                             gdn_d * hd * sizeof(float), hd * n_slots * sizeof(float));
            // conv_state: [gdn_conv_kernel - 1, 3 x gdn_n_head x gdn_head_dim, n_slots], followed
            // by one scratch slice that idle decode positions write
            ggml_tensor * tails = ggml_new_tensor_3d(ctx.cache_ctx, GGML_TYPE_F32, hp.gdn_conv_kernel - 1,
                                                     3 * hd, n_slots + 1);
            ctx.gdn_conv_state[il] = ggml_view_3d(ctx.cache_ctx, tails, tails->ne[0], tails->ne[1], n_slots,
                                                  tails->nb[1], tails->nb[2], 0);
        } else {
            // k, v: [max(head_dim, 64), n_slots x (n_rows + 1), n_head_kv]
            ctx.k_cache[il] = ggml_new_tensor_3d(ctx.cache_ctx, kv_type, dp, kv_rows, hp.n_head_kv);
            ctx.v_cache[il] = ggml_new_tensor_3d(ctx.cache_ctx, kv_type, dp, kv_rows, hp.n_head_kv);
        }
    }
    ctx.cache_buffer = ggml_backend_alloc_ctx_tensors_from_buft(ctx.cache_ctx, model.buft);
    if (!ctx.cache_buffer) {
        std::fprintf(stderr, "kavel3: cannot allocate the batch caches (%d slots x %d rows)\n", n_slots, ctx.n_rows);
        kavel3_batch_free(ctx);
        return false;
    }
    // Recurrent states must start from zero, the same condition reset_slot restores for a single
    // slot later.
    ggml_backend_buffer_clear(ctx.cache_buffer, 0);

    // Has to follow the cache allocation, because build_decode_graph takes addresses from the
    // state tensors. Key 0 is the plain ladder without feature inputs.
    for (int width : ladder_widths(n_slots)) {
        ctx.ladder.emplace_back();
        if (!build_decode_graph(ctx, model, width, ctx.ladder.back(), 0)) {
            std::fprintf(stderr, "kavel3: cannot build the decode graph of width %d\n", width);
            kavel3_batch_free(ctx);
            return false;
        }
    }

    // One allocator serves all prefill chunks. Each new graph is planned on it again, so a prefill
    // graph's tensors are valid only until the next chunk is allocated.
    ctx.prefill_alloc = ggml_gallocr_new(model.buft);
    ctx.in_codes.assign((size_t) n_slots * ctx.row_width, 0);
    ctx.in_pos.assign(n_slots, 0);
    ctx.in_write_row.assign(n_slots, 0);
    ctx.in_active.assign(n_slots, 0.0f);
    // The value n_slots names the scratch slice behind the convolution states, so positions start
    // out as idle.
    ctx.in_state_row.assign(n_slots, n_slots);
    ctx.in_mask.assign((size_t) n_slots * ctx.n_rows, ggml_fp32_to_fp16(0.0f));
    ctx.logits.assign((size_t) n_slots * ctx.n_codebooks * ctx.audio_vocab, 0.0f);
    if (!ctx.prefill_alloc) {
        std::fprintf(stderr, "kavel3: cannot make the prefill graph allocator\n");
        kavel3_batch_free(ctx);
        return false;
    }
    return true;
}

// Zeroes everything one slot owns in the caches and leaves the other slots alone; an index out of
// range is ignored. The kavel3_slot object is not touched, so its n_cached stays the caller's
// business.
void reset_slot(kavel3_batch_ctx & ctx, int slot) {
    if (slot < 0 || slot >= ctx.n_slots) {
        return;
    }
    for (size_t il = 0; il < ctx.k_cache.size(); ++il) {
        // The slot is the last dimension: 3 of the state, 2 of the convolution state.
        if (ctx.gdn_state[il]) {
            ggml_tensor * t = ctx.gdn_state[il];
            ggml_backend_tensor_memset(t, 0, t->nb[3] * slot, t->nb[3]);
            // and the slot's share of the decode output room before the states
            const size_t room = t->view_offs / (size_t) ctx.n_slots;
            ggml_backend_tensor_memset(t->view_src, 0, room * slot, room);
        }
        if (ctx.gdn_conv_state[il]) {
            ggml_tensor * t = ctx.gdn_conv_state[il];
            ggml_backend_tensor_memset(t, 0, t->nb[2] * slot, t->nb[2]);
            // the scratch slice holds nothing anyone reads
            ggml_backend_tensor_memset(t->view_src, 0, t->nb[2] * ctx.n_slots, t->nb[2]);
        }
        for (ggml_tensor * t : {ctx.k_cache[il], ctx.v_cache[il]}) {
            if (!t) {
                continue;
            }
            // One slot's rows, scratch row included. The heads are the outermost dimension, so the
            // slot's memory is not contiguous: each head holds its own block, and the loop clears
            // them one at a time.
            const size_t block = t->nb[1] * (size_t) (ctx.n_rows + 1);
            for (int64_t h = 0; h < t->ne[2]; ++h) {
                ggml_backend_tensor_memset(t, 0, h * t->nb[2] + block * slot, block);
            }
        }
    }
}

// The graph context of one prefill chunk that writes into the batch caches.
static gctx prefill_gctx(kavel3_batch_ctx & ctx, ggml_context * meta, int n_tokens) {
    gctx g;
    g.model = ctx.model;
    g.ctx = meta;
    g.n_tokens = n_tokens;
    // One sequence is the default. The caller still has to say where the rows go, either through
    // slot, pos0 and cond or through segments for two sequences.
    g.n_slots = 1;
    g.n_rows = ctx.n_rows;
    g.k_cache = &ctx.k_cache;
    g.v_cache = &ctx.v_cache;
    g.gdn_state = &ctx.gdn_state;
    g.gdn_conv_state = &ctx.gdn_conv_state;
    g.graph = ggml_new_graph_custom(meta, kavel3_graph_nodes(*ctx.model), false);
    return g;
}

// Appends n rows to a slot at cache rows start..start + n - 1, all in one graph, and returns the
// logits of the last one. Nothing here records how much the slot already holds: start must be the
// number of rows fed so far, as the recurrent states carry on from there. Use
// kavel3_batch_slot_prefill for a fresh prompt.
bool kavel3_batch_slot_extend(kavel3_batch_ctx & ctx, int slot, const float * rows, int n, int start,
                              const kavel3_conditioning & cond, float * logits_out) {
    if (!ctx.model || slot < 0 || slot >= ctx.n_slots || n < 1 || start < 0 || start + n > ctx.n_rows ||
        (int64_t) start + n > (int64_t) ctx.model->hparams.n_ctx || !logits_out) {
        return false;
    }
    const kavel3_model & model = *ctx.model;
    if (!valid_ids(model, rows, n) || !check_extend_conditioning(model, cond)) {
        return false;
    }
    ggml_context * meta = new_meta_context(k_prefill_meta_bytes);
    if (!meta) {
        return false;
    }
    gctx g = prefill_gctx(ctx, meta, n);
    g.slot = slot;
    g.pos0 = start;
    g.cond = &cond;
    ggml_tensor * out = build_graph(g, -1);
    expand_graph(g, out);

    // Memory first, inputs second: the input tensors have no storage until the allocator has
    // placed the graph.
    bool ok = ggml_gallocr_alloc_graph(ctx.prefill_alloc, g.graph);
    if (ok) {
        set_graph_inputs(g, rows);
        ok = ggml_backend_graph_compute(model.backend, g.graph) == GGML_STATUS_SUCCESS;
    }
    if (ok) {
        // Only the last row predicts what comes next, so the other rows' logits are dropped. This
        // read must come before ggml_free, because the descriptor of out lives in meta.
        store_row_logits(ctx, out, n - 1, slot, logits_out);
    } else {
        std::fprintf(stderr, "kavel3: slot prefill failed\n");
    }
    ggml_free(meta);
    return ok;
}

// Starts a slot over with a whole prompt. A prompt that prefill_fits refuses leaves the slot as it
// was; a failure in a later chunk leaves it cleared and partly filled, so the prompt has to be fed
// again from its beginning.
bool kavel3_batch_slot_prefill(kavel3_batch_ctx & ctx, int slot, const float * rows, int n,
                               const kavel3_conditioning & cond, float * logits_out) {
    if (!ctx.model || !prefill_fits(ctx, slot, rows, n, cond)) {
        return false;
    }
    reset_slot(ctx, slot);
    // A 600-row prompt runs as 256, 256 and 88 rows at offsets 0, 256 and 512. Every chunk
    // overwrites logits_out, and the last one leaves the logits of row 599.
    for (int off = 0; off < n; off += k_chunk_rows) {
        const int chunk = std::min(k_chunk_rows, n - off);
        if (!kavel3_batch_slot_extend(ctx, slot, rows + (size_t) off * ctx.row_width, chunk, off, cond, logits_out)) {
            return false;
        }
    }
    return true;
}

// Prefills two different slots side by side, sharing one graph per chunk while both prompts still
// have rows. One slot given twice is refused, since both sequences would write the same cache
// rows.
bool kavel3_batch_pair_prefill(kavel3_batch_ctx & ctx, int slot_a, const float * rows_a, int n_a,
                               const kavel3_conditioning & cond_a, float * logits_a, int slot_b,
                               const float * rows_b, int n_b, const kavel3_conditioning & cond_b,
                               float * logits_b) {
    if (!ctx.model || slot_a == slot_b || !logits_a || !logits_b) {
        return false;
    }
    const kavel3_model & model = *ctx.model;
    struct sequence {
        int slot;
        const float * rows;
        int n;
        const kavel3_conditioning * cond;
        float * out;
    };
    const sequence seqs[2] = {{slot_a, rows_a, n_a, &cond_a, logits_a}, {slot_b, rows_b, n_b, &cond_b, logits_b}};
    // Both prompts are checked before either slot is cleared, so a bad second prompt does not cost
    // the first slot its contents. The accent is checked here because shared chunks do not pass
    // through kavel3_batch_slot_extend, which does it for a single sequence.
    for (const sequence & s : seqs) {
        if (!prefill_fits(ctx, s.slot, s.rows, s.n, *s.cond) ||
            !check_accent(model, s.cond->accent, s.cond->accent_strength)) {
            return false;
        }
    }
    reset_slot(ctx, slot_a);
    reset_slot(ctx, slot_b);

    const int row_width = ctx.row_width;
    std::vector<float> both;
    // With 300 and 600 rows: offset 0 takes 256 + 256, offset 256 takes 44 + 256, and at offset
    // 512 the first sequence has 300 - 512 < 0, clamped to 0, so the remaining 88 rows run alone.
    for (int off = 0; off < std::max(n_a, n_b); off += k_chunk_rows) {
        int chunk[2];
        for (int i = 0; i < 2; ++i) {
            chunk[i] = std::max(0, std::min(k_chunk_rows, seqs[i].n - off));
        }
        if (chunk[0] == 0 || chunk[1] == 0) {
            // Exactly one of the two is empty here, because off is still below the longer length.
            // The maximum of the two chunks is then the count of the other sequence.
            const sequence & s = seqs[chunk[0] > 0 ? 0 : 1];
            if (!kavel3_batch_slot_extend(ctx, s.slot, s.rows + (size_t) off * row_width, std::max(chunk[0], chunk[1]),
                                          off, *s.cond, s.out)) {
                return false;
            }
            continue;
        }
        both.clear();
        for (int i = 0; i < 2; ++i) {
            const float * first = seqs[i].rows + (size_t) off * row_width;
            both.insert(both.end(), first, first + (size_t) chunk[i] * row_width);
        }
        ggml_context * meta = new_meta_context(k_prefill_meta_bytes);
        if (!meta) {
            return false;
        }
        gctx g = prefill_gctx(ctx, meta, chunk[0] + chunk[1]);
        // The rows of both sequences lie one after the other in the graph, but each segment names
        // its own slot and conditioning, and both start at the same cache offset.
        g.segments.push_back({0, chunk[0], seqs[0].slot, off, seqs[0].cond});
        g.segments.push_back({chunk[0], chunk[1], seqs[1].slot, off, seqs[1].cond});
        ggml_tensor * out = build_graph(g, -1);
        expand_graph(g, out);

        bool ok = ggml_gallocr_alloc_graph(ctx.prefill_alloc, g.graph);
        if (ok) {
            set_graph_inputs(g, both.data());
            ok = ggml_backend_graph_compute(model.backend, g.graph) == GGML_STATUS_SUCCESS;
        }
        if (ok) {
            // Graph rows, not prompt rows: chunks of 44 and 256 end at rows 43 and 299.
            const int last_row[2] = {chunk[0] - 1, chunk[0] + chunk[1] - 1};
            for (int i = 0; i < 2; ++i) {
                // Logits are stored only for a sequence that ends in this chunk. In the 300 and
                // 600 example, offset 256 stores the first (256 + 44 = 300) and leaves the second
                // for the single chunk that follows.
                if (off + chunk[i] == seqs[i].n) {
                    store_row_logits(ctx, out, last_row[i], seqs[i].slot, seqs[i].out);
                }
            }
        } else {
            std::fprintf(stderr, "kavel3: pair prefill failed\n");
        }
        ggml_free(meta);
        if (!ok) {
            return false;
        }
    }
    return true;
}

namespace {

bool stepping(const kavel3_slot * s) {
    return s && s->active && !s->done;
}

// Head windows alone do not make a slot probe; it needs at least one probe head and a non-empty
// text span. The span length is thus at least 1 wherever this holds.
bool probe_slot(const kavel3_slot & s) {
    return !s.probe_heads.empty() && s.probe_len > 0;
}

// An accent of strength 0 counts as none, so it does not call for a graph with accent inputs.
bool accent_slot(const kavel3_slot & s) {
    return s.accent >= 0 && s.accent_strength != 0.0f;
}

bool is_attention_head(const kavel3_model & model, int layer, int head) {
    return layer >= 0 && layer < (int) model.layers.size() && !model.layers[layer].is_gdn && head >= 0 &&
           head < (int) model.hparams.n_head;
}

// The first power of two not below n (0 for 0).
int lanes_for(int n) {
    // Rounding up, as in 3 to 4, keeps the number of different feature keys small, and with it the
    // number of ladders that have to be built and kept.
    int p = n > 0 ? 1 : 0;
    while (p < n) {
        p *= 2;
    }
    return p;
}

// Inclusive window bounds in text indices of a span of len rows.
std::pair<int, int> window_bounds(const kavel3_laci::HeadWindow & w, int len) {
    // Clamps so that the window is never empty, given len >= 1. For len 10, a window 8..20 becomes
    // 8..9, and a reversed 5..3 becomes 5..5, because hi is raised to lo first.
    const int lo = std::min(std::max((int) w.first, 0), len - 1);
    const int hi = std::min(std::max((int) w.last, lo), len - 1);
    return {lo, hi};
}

// Returns the ladder for a key, building all its widths the first time, so the first step with a
// new combination of features takes longer. Use the pointer before asking for another key, since
// adding a ladder may move the stored ones.
std::vector<kavel3_batch_ctx::dec_graph> * feature_ladder(kavel3_batch_ctx & ctx, uint32_t key) {
    for (auto & entry : ctx.feature_ladders) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    std::vector<kavel3_batch_ctx::dec_graph> ladder;
    for (int width : ladder_widths(ctx.n_slots)) {
        ladder.emplace_back();
        if (!build_decode_graph(ctx, *ctx.model, width, ladder.back(), (int) key)) {
            // The unfinished ladder is not stored, so a later step with the same key tries the
            // build again.
            free_ladder(ladder);
            std::fprintf(stderr, "kavel3: feature decode graph allocation failed\n");
            return nullptr;
        }
    }
    ctx.feature_ladders.emplace_back(key, std::move(ladder));
    return &ctx.feature_ladders.back().second;
}

// Probe and head-window inputs of one step; slot_at holds the stepping slot of
// each batch position (null for a padding position).
void write_probe_inputs(const kavel3_batch_ctx & ctx, kavel3_feature_io & f, int width,
                        const std::vector<kavel3_slot *> & slot_at) {
    const kavel3_hparams & hp = ctx.model->hparams;
    const int T = f.probe_text;
    const int H = (int) hp.n_head;
    const int KV = (int) hp.n_head_kv;
    const int R = ctx.n_rows;
    const size_t n_layers = f.probe_layers.size();

    // Row indices ordered by key/value head, then batch position, then text index.
    std::vector<int32_t> rows((size_t) T * width * KV);
    for (int b = 0; b < width; ++b) {
        const kavel3_slot * s = slot_at[b];
        const int start = s && probe_slot(*s) ? s->probe_start : 0;
        for (int t = 0; t < T; ++t) {
            // Text rows that would pass the end of the cache are sent to the slot's scratch row,
            // so an index never reaches into the next slot. With R 512, position 1, start 510 and
            // t 5, this gives 513 + min(512, 515) = 1025.
            const int32_t row = b * (R + 1) + std::min(R, start + t);
            for (int h = 0; h < KV; ++h) {
                rows[((size_t) h * width + b) * T + t] = row;
            }
        }
    }
    set_i32(f.probe_rows, rows);
    std::vector<float> index(T);
    for (int t = 0; t < T; ++t) {
        index[t] = (float) t;
    }
    set_f32(f.probe_text_index, index);

    // Lanes: the window slots' positions ascending, padded by repeating the first.
    std::vector<int32_t> lanes;
    for (int b = 0; b < width; ++b) {
        if (slot_at[b] && probe_slot(*slot_at[b]) && !slot_at[b]->probe_windows.empty()) {
            lanes.push_back(b);
        }
    }
    const int P = f.window_lanes;
    if (P > 0) {
        // P is the count of window slots rounded up, so this only pads: positions 1, 4, 6 with
        // four lanes become 1, 4, 6, 1. Repeating a real position also keeps the lookups through
        // slot_at below off null entries.
        lanes.resize(P, lanes.empty() ? 0 : lanes.front());
    }

    for (size_t j = 0; j < n_layers; ++j) {
        const int layer = f.probe_layers[j];
        std::vector<float> on((size_t) H * width, 0.0f), lo((size_t) H * width, 0.0f), hi((size_t) H * width, 0.0f);
        for (int b = 0; b < width; ++b) {
            const kavel3_slot * s = slot_at[b];
            if (!s || !probe_slot(*s)) {
                continue;
            }
            // Every head starts with the full span 0..probe_len - 1; the windows below narrow
            // single heads. Positions that do not probe keep on at 0 for all heads.
            for (int h = 0; h < H; ++h) {
                hi[(size_t) b * H + h] = (float) (s->probe_len - 1);
            }
            for (auto [l, h] : s->probe_heads) {
                if (l == layer) {
                    on[(size_t) b * H + h] = 1.0f;
                }
            }
            for (const kavel3_laci::HeadWindow & w : s->probe_windows) {
                if (w.layer == layer) {
                    const auto [wl, wh] = window_bounds(w, s->probe_len);
                    lo[(size_t) b * H + w.head] = (float) wl;
                    hi[(size_t) b * H + w.head] = (float) wh;
                }
            }
        }
        set_f32(f.probe_head_on[j], on);
        set_f32(f.probe_lo[j], lo);
        set_f32(f.probe_hi[j], hi);
    }
    // A graph without lanes has no window inputs to fill.
    if (P == 0) {
        return;
    }

    set_i32(f.window_slot, lanes);
    std::vector<int32_t> wrows((size_t) R * P * KV);
    for (int h = 0; h < KV; ++h) {
        for (int lane = 0; lane < P; ++lane) {
            for (int r = 0; r < R; ++r) {
                // A lane reads all R real rows of its slot and leaves out the scratch row. With R
                // 512, the lane for position 4 covers rows 2052..2563.
                wrows[((size_t) h * P + lane) * R + r] = lanes[lane] * (R + 1) + r;
            }
        }
    }
    set_i32(f.window_rows, wrows);
    std::vector<float> row_index(R);
    for (int r = 0; r < R; ++r) {
        row_index[r] = (float) r;
    }
    set_f32(f.window_row_index, row_index);
    std::vector<float> cached(P), start(P), len(P);
    for (int lane = 0; lane < P; ++lane) {
        const kavel3_slot & s = *slot_at[lanes[lane]];
        // The count before this step, because n_cached grows only after the computation; it is
        // also the index of the row that this step writes.
        cached[lane] = (float) s.n_cached;
        start[lane] = (float) s.probe_start;
        len[lane] = (float) s.probe_len;
    }
    set_f32(f.window_cached, cached);
    set_f32(f.window_start, start);
    set_f32(f.window_len, len);
    for (size_t j = 0; j < n_layers; ++j) {
        const int layer = f.probe_layers[j];
        // Here on marks the heads that have a window, whereas the probe inputs above mark the
        // heads to be read.
        std::vector<float> on((size_t) H * P, 0.0f), lo((size_t) H * P, 0.0f), hi((size_t) H * P, 0.0f);
        for (int lane = 0; lane < P; ++lane) {
            const kavel3_slot & s = *slot_at[lanes[lane]];
            for (int h = 0; h < H; ++h) {
                hi[(size_t) lane * H + h] = (float) (s.probe_len - 1);
            }
            for (const kavel3_laci::HeadWindow & w : s.probe_windows) {
                if (w.layer == layer) {
                    const auto [wl, wh] = window_bounds(w, s.probe_len);
                    on[(size_t) lane * H + w.head] = 1.0f;
                    lo[(size_t) lane * H + w.head] = (float) wl;
                    hi[(size_t) lane * H + w.head] = (float) wh;
                }
            }
        }
        set_f32(f.window_on[j], on);
        set_f32(f.window_lo[j], lo);
        set_f32(f.window_hi[j], hi);
    }
}

}  // namespace

// Feeds next_row of every stepping slot and advances each by one cached row. All checks come
// before the computation, so a step refused by them changes no slot and no cache. The new logits
// are then found through kavel3_batch_slot_logits.
bool kavel3_batch_step(kavel3_batch_ctx & ctx, const std::vector<kavel3_slot *> & slots) {
    if (!ctx.model) {
        return false;
    }
    const kavel3_model & model = *ctx.model;
    const kavel3_hparams & hp = model.hparams;

    // Two stepping slots on one batch position would both advance over one row.
    std::vector<kavel3_slot *> slot_at(ctx.n_slots, nullptr);
    int M = 0;
    for (kavel3_slot * s : slots) {
        if (!stepping(s)) {
            continue;
        }
        // The slot must still have a free row for this step, hence the strict limits on n_cached.
        if (s->index < 0 || s->index >= ctx.n_slots || s->n_cached < 0 || s->n_cached >= ctx.n_rows ||
            (int64_t) s->n_cached >= (int64_t) hp.n_ctx || (int) s->next_row.size() != ctx.row_width ||
            slot_at[s->index] != nullptr) {
            std::fprintf(stderr, "kavel3: invalid active decode slot\n");
            return false;
        }
        slot_at[s->index] = s;
        // A slot's index is its batch position, so the width depends on the highest index and not
        // on how many slots step: slot 5 alone needs a width of at least 6.
        M = std::max(M, s->index + 1);
    }
    // Nothing to step counts as success.
    if (M == 0) {
        return true;
    }
    const int n_sources = (int) ctx.steer_sources.size();
    for (kavel3_slot * s : slots) {
        // An empty delta means no steering for that slot; otherwise it must hold one embedding per
        // configured source.
        if (stepping(s) && !s->steer_delta.empty() && s->steer_delta.size() != (size_t) n_sources * hp.n_embd) {
            std::fprintf(stderr, "kavel3: slot steering delta must hold %d sources x %d values\n", n_sources,
                         (int) hp.n_embd);
            return false;
        }
    }

    bool any_probe = false;
    bool any_accent = false;
    int window_slots = 0;
    for (kavel3_slot * s : slots) {
        if (!stepping(s)) {
            continue;
        }
        if (probe_slot(*s)) {
            if (ctx.probe_max_text <= 0) {
                std::fprintf(stderr,
                             "kavel3: alignment probe on a batch without probe support (kavel3_batch_features)\n");
                return false;
            }
            // The probe reads keys that are already in the cache, so the whole text span must have
            // been fed before this step.
            if (s->probe_len > ctx.probe_max_text || s->probe_start < 0 ||
                (int64_t) s->probe_start + s->probe_len > s->n_cached) {
                std::fprintf(stderr,
                             "kavel3: alignment probe text span [%d, +%d) must lie in the slot's %d cached rows and "
                             "hold at most %d rows (kavel3_batch_features::probe_max_text)\n",
                             s->probe_start, s->probe_len, s->n_cached, ctx.probe_max_text);
                return false;
            }
            for (auto [layer, head] : s->probe_heads) {
                if (!is_attention_head(model, layer, head)) {
                    std::fprintf(stderr, "kavel3: align probe head (%d, %d) is not an attention head of this model\n",
                                 layer, head);
                    return false;
                }
            }
            for (const kavel3_laci::HeadWindow & w : s->probe_windows) {
                if (!is_attention_head(model, w.layer, w.head)) {
                    std::fprintf(stderr,
                                 "kavel3: align probe window head (%d, %d) is not an attention head of this model\n",
                                 (int) w.layer, (int) w.head);
                    return false;
                }
            }
            any_probe = true;
            // A slot takes one lane however many windows it has.
            window_slots += s->probe_windows.empty() ? 0 : 1;
        }
        if (!check_accent(model, s->accent, s->accent_strength)) {
            return false;
        }
        any_accent = any_accent || accent_slot(*s);
    }

    // The counterpart of the unpacking in build_decode_graph. Three window slots with an accent in
    // the batch give 4 x 4 + 2 + 1 = 19, and 19 >> 2 is 4 lanes again.
    const uint32_t key = 4u * (uint32_t) lanes_for(window_slots) + (any_accent ? 2u : 0u) + (any_probe ? 1u : 0u);
    std::vector<kavel3_batch_ctx::dec_graph> * ladder = &ctx.ladder;
    if (key != 0) {
        ladder = feature_ladder(ctx, key);
        if (!ladder) {
            return false;
        }
    }
    // Widths ascend, so the first one that fits is the narrowest. The last width is n_slots and M
    // never exceeds that, so the default fits as well.
    kavel3_batch_ctx::dec_graph * graph = &ladder->back();
    for (kavel3_batch_ctx::dec_graph & candidate : *ladder) {
        if (candidate.width >= M) {
            graph = &candidate;
            break;
        }
    }
    const int W = graph->width;
    const int S = ctx.n_slots;
    const int R = ctx.n_rows;

    // Padding positions write their scratch row and leave their states alone.
    const ggml_fp16_t zero = ggml_fp32_to_fp16(0.0f);
    const ggml_fp16_t minus_inf = ggml_fp32_to_fp16(-INFINITY);
    std::vector<std::pair<int, float>> accents(W, {-1, 0.0f});
    for (int b = 0; b < W; ++b) {
        const kavel3_slot * s = slot_at[b];
        for (int c = 0; c < ctx.row_width; ++c) {
            // Stored by column with a stride of S, not W, so that each column can be uploaded in
            // one piece whatever the graph's width. A padding position gets audio_pad_id in the
            // codebook columns and text_vocab as its text id.
            ctx.in_codes[(size_t) c * S + b] = s ? s->next_row[c] : c < ctx.n_codebooks ? (int) hp.audio_pad_id
                                                                                          : (int) hp.text_vocab;
        }
        const int seen = s ? s->n_cached : 0;
        ctx.in_pos[b] = seen;
        // With R 512, position 3 and 10 cached rows this is 1539 + 10 = 1549; a padding position
        // writes 1539 + 512 = 2051, its scratch row.
        ctx.in_write_row[b] = b * (R + 1) + (s ? s->n_cached : R);
        ggml_fp16_t * mask = ctx.in_mask.data() + (size_t) b * R;
        // A query sees the cached rows and the row written in this very step, hence seen + 1. A
        // padding position keeps row 0 open, because a softmax over nothing but minus infinity
        // would give NaN.
        std::fill(mask, mask + seen + 1, zero);
        std::fill(mask + seen + 1, mask + R, minus_inf);
        ctx.in_active[b] = s ? 1.0f : 0.0f;
        // Idle positions send their convolution state to the scratch slice at index S.
        ctx.in_state_row[b] = s ? b : S;
        if (s && accent_slot(*s)) {
            accents[b] = {s->accent, s->accent_strength};
        }
    }

    for (int c = 0; c < ctx.row_width; ++c) {
        ggml_backend_tensor_set(graph->ids[c], ctx.in_codes.data() + (size_t) c * S, 0, W * sizeof(int32_t));
    }
    // The optional inputs are null when the graph does not read them, so each is tested before it
    // is written.
    if (graph->pos) {
        ggml_backend_tensor_set(graph->pos, ctx.in_pos.data(), 0, W * sizeof(int32_t));
    }
    if (graph->kv_rows) {
        ggml_backend_tensor_set(graph->kv_rows, ctx.in_write_row.data(), 0, W * sizeof(int32_t));
    }
    if (graph->kq_mask) {
        // one mask row per query of a slot (a lone slot asks two)
        for (int64_t q = 0; q < graph->kq_mask->ne[1]; ++q) {
            ggml_backend_tensor_set(graph->kq_mask, ctx.in_mask.data(), q * graph->kq_mask->nb[1],
                                    (size_t) R * W * sizeof(ggml_fp16_t));
        }
    }
    if (graph->slot_active) {
        ggml_backend_tensor_set(graph->slot_active, ctx.in_active.data(), 0, W * sizeof(float));
    }
    if (graph->state_rows) {
        ggml_backend_tensor_set(graph->state_rows, ctx.in_state_row.data(), 0, W * sizeof(int32_t));
    }

    if (n_sources > 0) {
        const size_t n_embd = hp.n_embd;
        // Clears the deltas of the previous step, so a slot without steering adds zeros and does
        // not inherit old values.
        std::fill(ctx.steer_buffer.begin(), ctx.steer_buffer.end(), 0.0f);
        for (int b = 0; b < W; ++b) {
            const kavel3_slot * s = slot_at[b];
            if (!s || s->steer_delta.empty()) {
                continue;
            }
            for (int k = 0; k < n_sources; ++k) {
                // The slot's delta is ordered by source only, while the buffer interleaves the
                // slots within each source; each embedding is therefore copied to its own place.
                std::copy(s->steer_delta.begin() + k * n_embd, s->steer_delta.begin() + (k + 1) * n_embd,
                          ctx.steer_buffer.begin() + ((size_t) k * S + b) * n_embd);
            }
        }
        for (int k = 0; k < n_sources; ++k) {
            ggml_backend_tensor_set(graph->steer_inputs[k], ctx.steer_buffer.data() + (size_t) k * S * n_embd, 0,
                                    n_embd * W * sizeof(float));
        }
    }

    kavel3_feature_io * f = graph->features.get();
    if (f) {
        if (f->accent_on && model.accents) {
            set_accent_inputs(*model.accents, *f, W, accents);
        }
        if (f->probe_text > 0) {
            write_probe_inputs(ctx, *f, W, slot_at);
        }
    }

    if (ggml_backend_graph_compute(model.backend, graph->graph) != GGML_STATUS_SUCCESS) {
        std::fprintf(stderr, "kavel3: decode computation failed\n");
        // The states may already hold this step: clear and park the slots so that
        // nothing advances them twice; a new prefill makes them usable again.
        for (kavel3_slot * s : slot_at) {
            if (s) {
                reset_slot(ctx, s->index);
                s->n_cached = 0;
                s->active = false;
            }
        }
        return false;
    }

    if (f && f->probe_text > 0) {
        const int T = f->probe_text;
        std::vector<float> probe((size_t) T * W);
        ggml_backend_tensor_get(f->probe_out, probe.data(), 0, probe.size() * sizeof(float));
        for (kavel3_slot * s : slot_at) {
            if (s && probe_slot(*s)) {
                // The slot index also selects its column of T values, and only the first probe_len
                // of them belong to the span. Slots that did not probe keep their earlier peak and
                // center.
                const auto [peak, center] = kavel3_probe_reduce(probe.data() + (size_t) s->index * T, s->probe_len);
                s->probe_peak = peak;
                s->probe_center = center;
            }
        }
    }

    const size_t n = (size_t) ctx.n_codebooks * ctx.audio_vocab;
    for (kavel3_slot * s : slot_at) {
        if (s) {
            // Row index of the output equals slot index, unlike in a prefill, so both offsets are
            // the same.
            ggml_backend_tensor_get(graph->logits, ctx.logits.data() + (size_t) s->index * n,
                                    (size_t) s->index * n * sizeof(float), n * sizeof(float));
            // Advanced only once the step has succeeded, so the next step writes the following
            // row.
            s->n_cached += 1;
        }
    }
    return true;
}

// Points into the context's own storage: the next step or prefill of this slot overwrites the
// values, and freeing or initializing the batch again invalidates the pointer. The slot index is
// not checked and must be below n_slots.
const float * kavel3_batch_slot_logits(const kavel3_batch_ctx & ctx, int slot) {
    return ctx.logits.data() + (size_t) slot * ctx.n_codebooks * ctx.audio_vocab;
}

// Gives the index of the largest value, the first one on a tie, and the mean index weighted by the
// values. For 1, 3, 0 the peak is 1 and the center is 3 / 4 = 0.75. Null or empty input gives -1
// and 0.
std::pair<int, float> kavel3_probe_reduce(const float * values, int n) {
    if (!values || n < 1) {
        return {-1, 0.0f};
    }
    int peak = 0;
    double weighted = 0.0;
    double total = 0.0;
    for (int i = 0; i < n; ++i) {
        if (values[i] > values[peak]) {
            peak = i;
        }
        weighted += (double) i * values[i];
        total += values[i];
    }
    // The lower bound avoids a division by zero: if all values are 0, the center is 0.
    return {peak, (float) (weighted / std::max(1e-30, total))};
}

// Finds the first row whose text id is 2 and the first 3 after it, both included in the span. Text
// ids 5, 2, 9, 8, 3 give start 1 and len 4. On false, start and len keep their old values.
bool kavel3_locate_text_span(const kavel3_model & model, const int * rows, int n, int & start, int & len) {
    if (!rows || n <= 0) {
        return false;
    }
    const int width = (int) model.hparams.n_codebooks + 1;
    const int text = (int) model.hparams.n_codebooks;
    int first = -1;
    for (int r = 0; r < n; ++r) {
        if (rows[(size_t) r * width + text] == 2) {
            first = r;
            break;
        }
    }
    if (first < 0) {
        return false;
    }
    for (int r = first + 1; r < n; ++r) {
        const int id = rows[(size_t) r * width + text];
        if (id == 3) {
            start = first;
            len = r - first + 1;
            return true;
        }
        // An id of 0, 1 or a second 2 before the closing 3 ends the search without a span; it is
        // not resumed from a later 2.
        if (id < 3) {
            return false;
        }
    }
    return false;
}
