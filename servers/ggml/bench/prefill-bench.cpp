// One full-graph prefill of 256 prompt rows on the benchmark-size backbone:
// rows per second and the weight bytes the graph reads.
//
// Usage: prefill-bench [backbone.gguf]   (a path that does not exist gets the
// benchmark model written there first; without a path it is written under the
// build tree and removed when the bench exits)

#include "kavel3-run.h"

#include "backbone-fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <random>
#include <set>
#include <vector>

namespace {

constexpr int k_rows = 256;
constexpr int k_runs = 3;

// Bytes of model weights the graph's nodes read: looked-up rows of embedding
// tables, whole matrices otherwise (every expert stack counts in full, an upper
// bound that 256 rows of two experts each come close to).
double weight_bytes_read(const kavel3_model & model, ggml_cgraph * graph) {
    std::set<const ggml_tensor *> weights;
    for (const auto & entry : model.tensors) {
        weights.insert(entry.second);
    }
    double bytes = 0.0;
    for (int i = 0; i < ggml_graph_n_nodes(graph); ++i) {
        const ggml_tensor * node = ggml_graph_node(graph, i);
        for (int s = 0; s < GGML_MAX_SRC && node->src[s]; ++s) {
            const ggml_tensor * w = node->src[s];
            if (!weights.count(w)) {
                continue;
            }
            if (node->op == GGML_OP_GET_ROWS && s == 0) {
                bytes += (double)node->src[1]->ne[0] * (double)w->nb[1];
            } else {
                bytes += (double)ggml_nbytes(w);
            }
        }
    }
    return bytes;
}

// Times the prefill runs and prints the figures; false when a run fails.
bool run_prefill(const kavel3_model & model) {
    const kavel3_hparams & hp = model.hparams;
    std::mt19937 rng(1);
    std::vector<float> rows;
    for (int r = 0; r < k_rows; ++r) {
        for (uint32_t c = 0; c < hp.n_codebooks; ++c) {
            rows.push_back((float)(rng() % hp.codebook_size));
        }
        rows.push_back((float)(rng() % hp.text_vocab));
    }
    const kavel3_conditioning cond;

    bool ok = true;
    double best = 0.0;
    double bytes = 0.0;
    for (int run = 0; run <= k_runs && ok; ++run) {
        gctx g;
        ggml_context * ctx = nullptr;
        ggml_gallocr_t galloc = nullptr;
        const auto t0 = std::chrono::steady_clock::now();
        ok = prefill_run(model, rows.data(), k_rows, cond, false, -1, g, &ctx, &galloc) != nullptr;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (ok && run > 0) {  // run 0 warms up
            const double rate = k_rows / seconds;
            printf("prefill-bench: run %d: %d rows in %.3f s, %.1f rows/s\n", run, k_rows, seconds, rate);
            best = std::max(best, rate);
            bytes = weight_bytes_read(model, g.graph);
        }
        if (galloc) {
            ggml_gallocr_free(galloc);
        }
        if (ctx) {
            ggml_free(ctx);
        }
    }
    if (ok) {
        printf("prefill-bench: best %.1f rows/s; weight bytes read per prefill %.0f (%.2f GiB)\n", best, bytes,
               bytes / (1024.0 * 1024.0 * 1024.0));
    }
    return ok;
}

}  // namespace

int main(int argc, char ** argv) {
    int status = 0;
    ggml_type type = GGML_TYPE_F16;
    if (fixture::bench_takes_option(argc, argv, "usage: prefill-bench [--type f16|q8_0] [backbone.gguf]", status,
                                    &type)) {
        return status;
    }
    if (argc > 1) {
        try {
            fixture::provide_bench_backbone(argv[1], "prefill-bench", type);
        } catch (const std::exception & e) {
            fprintf(stderr, "prefill-bench: %s\n", e.what());
            return 1;
        }
        kavel3_model model;
        if (!kavel3_model_load(model, argv[1], false)) {
            return 1;
        }
        const bool ok = run_prefill(model);
        kavel3_model_free(model);
        return ok ? 0 : 1;
    }
    try {
        const fixture::loaded_backbone backbone(fixture::backbone_options::bench(type),
                                                type == GGML_TYPE_Q8_0 ? "prefill-bench-q8_0.gguf" : "prefill-bench.gguf");
        return run_prefill(backbone.model) ? 0 : 1;
    } catch (const std::exception & e) {
        fprintf(stderr, "prefill-bench: %s\n", e.what());
        return 1;
    }
}
