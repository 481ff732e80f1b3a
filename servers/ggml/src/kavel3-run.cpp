/*
 * Runs the backbone once over a whole prompt and copies results back from the backend. prefill_run
 * does the shared work: it checks the input, then builds, allocates, fills and computes one graph.
 * The exported kavel3_* functions wrap it, each with its own gctx, graph context and allocator, so
 * no graph state is kept from one call to the next. They read the tensors they need while the
 * allocator is alive, then release both objects on success and on failure alike.
 */
#include "kavel3-run.h"

#include "npy.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

namespace {

// Descriptions only; the data lives in the graph allocator's buffer.
constexpr size_t k_graph_ctx_bytes = 134217728;

// Either pointer may be null, because prefill_run can stop before creating one or both. Tensor
// descriptors and their data are gone after this, so callers copy results out first.
void release(ggml_context * ctx, ggml_gallocr_t galloc) {
    if (galloc) {
        ggml_gallocr_free(galloc);
    }
    if (ctx) {
        ggml_free(ctx);
    }
}

}  // namespace

bool valid_ids(const kavel3_model & model, const float * ids, int n) {
    const kavel3_hparams & hp = model.hparams;
    if (!ids || n < 1 || n > (int)hp.n_ctx) {
        return false;
    }
    const int nc = (int)hp.n_codebooks;
    // The text column has one row more than text_vocab plus the extra tokens. With text_vocab 256
    // and 2 extra tokens the bound is 259, so 258 is the highest id accepted. The id text_vocab
    // itself must pass, since kavel3_slot_sample puts it in the text cell of generated rows.
    const double text_rows = (double)hp.text_vocab + 1.0 + model.text_extra_tokens;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c <= nc; ++c) {
            // Rows are nc + 1 cells wide with the text cell last: for 8 codebooks, row 2 column 3
            // is cell 21.
            const float v = ids[(size_t)r * (nc + 1) + c];
            const double bound = c < nc ? (double)hp.audio_vocab : text_rows;
            // Ids travel as floats, so a fractional value such as 3.5 is refused here (floor gives
            // 3) instead of being cut to a neighbouring id.
            if (!std::isfinite(v) || v < 0.0f || std::floor(v) != v || (double)v >= bound) {
                fprintf(stderr, "kavel3: invalid token at position %d column %d\n", r, c);
                return false;
            }
        }
    }
    return true;
}

bool check_accent(const kavel3_model & model, int accent, float strength) {
    // The null test on accents has to come before count is read. A negative accent skips the
    // strength test too, so strength may then hold anything.
    if (accent >= 0 && (!model.accents || accent >= model.accents->count || !std::isfinite(strength))) {
        fprintf(stderr, "kavel3: accent adapter %d is not loaded (or its strength is not finite)\n", accent);
        return false;
    }
    return true;
}

ggml_tensor * prefill_run(const kavel3_model & model, const float * ids, int n, const kavel3_conditioning & cond,
                          bool capture, int n_layers, gctx & g, ggml_context ** ctx_out, ggml_gallocr_t * galloc_out) {
    // valid_ids goes first because it establishes a non-null ids and a positive n for the
    // conditioning check. Returns up to this point leave *ctx_out and *galloc_out unwritten, so
    // callers must start both at null.
    if (!valid_ids(model, ids, n) || !kavel3_check_conditioning(model, ids, n, cond)) {
        return nullptr;
    }
    if (!check_accent(model, cond.accent, cond.accent_strength)) {
        return nullptr;
    }
    ggml_init_params params = {k_graph_ctx_bytes, nullptr, true};
    // Created with no_alloc set, so it holds descriptors without tensor data. The pointer is
    // handed to the caller at once, which lets a later failure still be cleaned up there.
    ggml_context * ctx = ggml_init(params);
    *ctx_out = ctx;
    if (!ctx) {
        fprintf(stderr, "kavel3: cannot create a graph context of %zu bytes\n", k_graph_ctx_bytes);
        return nullptr;
    }
    g.model = &model;
    g.ctx = ctx;
    g.n_tokens = n;
    g.capture = capture;
    // g keeps the address of cond, not a copy, so cond must outlive the use of g.
    g.cond = &cond;
    g.graph = ggml_new_graph_custom(ctx, kavel3_graph_nodes(model), false);

    ggml_tensor * out = build_graph(g, n_layers);
    expand_graph(g, out);

    ggml_gallocr_t galloc = ggml_gallocr_new(model.buft);
    *galloc_out = galloc;
    if (!galloc || !ggml_gallocr_alloc_graph(galloc, g.graph)) {
        fprintf(stderr, "kavel3: prefill allocation failed\n");
        return nullptr;
    }
    // Input values can be written only after allocation, which is what gives the tensors their
    // memory, and must be in place before the compute call.
    set_graph_inputs(g, ids);
    if (ggml_backend_graph_compute(model.backend, g.graph) != GGML_STATUS_SUCCESS) {
        fprintf(stderr, "kavel3: prefill computation failed\n");
        return nullptr;
    }
    // The data of out lives in the allocator's buffer and stays readable until the caller frees
    // galloc.
    return out;
}

bool kavel3_logits(const kavel3_model & model, const float * ids, int n, const kavel3_conditioning & cond,
                   std::vector<float> & out) {
    gctx g;
    ggml_context * ctx = nullptr;
    ggml_gallocr_t galloc = nullptr;
    ggml_tensor * logits = prefill_run(model, ids, n, cond, false, -1, g, &ctx, &galloc);
    if (logits) {
        const kavel3_hparams & hp = model.hparams;
        // Resized after the run has succeeded, which keeps the caller's vector as it was on
        // failure. 10 rows, 8 codebooks and 1000 ids make 80000 floats.
        out.resize((size_t)n * hp.n_codebooks * hp.audio_vocab);
        ggml_backend_tensor_get(logits, out.data(), 0, out.size() * sizeof(float));
    }
    release(ctx, galloc);
    return logits != nullptr;
}

bool kavel3_validate(const kavel3_model & model, const float * ids, int n, const kavel3_conditioning & cond,
                     const std::string & dir, int n_layers) {
    gctx g;
    ggml_context * ctx = nullptr;
    ggml_gallocr_t galloc = nullptr;
    bool ok = prefill_run(model, ids, n, cond, true, n_layers, g, &ctx, &galloc) != nullptr;
    if (ok) {
        std::error_code ec;
        // An existing directory is not an error here, and the error_code overload reports failures
        // through ec instead of throwing.
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            fprintf(stderr, "kavel3: cannot create '%s': %s\n", dir.c_str(), ec.message().c_str());
            ok = false;
        }
    }
    std::vector<float> values;
    // A failed write clears ok and ends the loop; files written before it stay on disk.
    for (size_t i = 0; ok && i < g.outputs.size(); ++i) {
        const std::string & name = g.outputs[i].first;
        ggml_tensor * t = g.outputs[i].second;
        if (t->type != GGML_TYPE_F32) {
            fprintf(stderr, "validate: skip %s (type %s)\n", name.c_str(), ggml_type_name(t->type));
            continue;
        }
        values.resize((size_t)ggml_nelements(t));
        ggml_backend_tensor_get(t, values.data(), 0, ggml_nbytes(t));
        std::vector<int64_t> shape;
        // ggml lists the fastest-varying dimension first and npy the slowest, so the shape is
        // reversed while the data is written unchanged: ne {512, 10} becomes shape {10, 512}.
        for (int d = ggml_n_dims(t) - 1; d >= 0; --d) {
            shape.push_back(t->ne[d]);
        }
        const std::string path = dir + "/" + name + ".npy";
        if (!npy::save_f32(path, values.data(), shape)) {
            fprintf(stderr, "kavel3: cannot write '%s'\n", path.c_str());
            ok = false;
        }
    }
    if (ok) {
        fprintf(stderr, "kavel3: validation wrote %zu tensors to %s\n", g.outputs.size(), dir.c_str());
    }
    release(ctx, galloc);
    return ok;
}

bool kavel3_moe_capture(const kavel3_model & model, const float * ids, int n, const kavel3_conditioning & cond,
                        std::vector<kavel3_moe_act> & acts) {
    gctx g;
    // Must be set before prefill_run builds the graph; prefill_run does not touch this flag.
    g.capture_moe = true;
    ggml_context * ctx = nullptr;
    ggml_gallocr_t galloc = nullptr;
    if (!prefill_run(model, ids, n, cond, false, -1, g, &ctx, &galloc)) {
        release(ctx, galloc);
        return false;
    }
    // The map is ordered by layer, so the records come out in layer order whatever order the
    // tensors were listed in.
    std::map<int32_t, kavel3_moe_act> by_layer;
    for (const auto & named : g.outputs) {
        const std::string & name = named.first;
        ggml_tensor * t = named.second;
        const size_t cut = name.rfind('_');
        if (cut == std::string::npos) {
            continue;
        }
        // The layer number follows the last underscore: "moe_sel_12" gives 12.
        const int32_t layer = (int32_t)std::stoi(name.substr(cut + 1));
        // The first tensor of a layer creates its record, and the other tensors of that layer fill
        // the same one.
        kavel3_moe_act & act = by_layer[layer];
        act.layer = layer;
        if (name.rfind("moe_in_", 0) == 0) {
            act.latent_dim = (int32_t)t->ne[0];
            act.n_tokens = (int32_t)t->ne[1];
            act.moe_in.resize((size_t)ggml_nelements(t));
            ggml_backend_tensor_get(t, act.moe_in.data(), 0, ggml_nbytes(t));
        } else if (name.rfind("moe_y_", 0) == 0) {
            act.expert_dim = (int32_t)t->ne[0];
            act.n_used = (int32_t)t->ne[1];
            act.n_tokens = (int32_t)t->ne[2];
            act.moe_y.resize((size_t)ggml_nelements(t));
            ggml_backend_tensor_get(t, act.moe_y.data(), 0, ggml_nbytes(t));
        } else if (name.rfind("moe_sel_", 0) == 0) {
            act.moe_sel.resize((size_t)ggml_nelements(t));
            ggml_backend_tensor_get(t, act.moe_sel.data(), 0, ggml_nbytes(t));
        }
    }
    // Records are added behind whatever acts already holds; the vector is not cleared.
    for (auto & entry : by_layer) {
        acts.push_back(std::move(entry.second));
    }
    release(ctx, galloc);
    return true;
}
