// Decode throughput on the benchmark-size backbone: frames per second at 1, 4
// and 16 slots, and the time of one decode step against its limit, the larger of
// two bounds: the time to read, once, every weight byte that step touches and
// the recurrent states it reads and writes (at the memory bandwidth measured
// around the slot count's run; with several slots the rows reach more experts,
// so more bytes), and the time of the step's weight multiply-adds at the peak
// rate of ggml's own matrix kernel for the weight type (the best of probes before
// each run, on a cache-resident matrix with the backbone's 4 threads). The floor
// beside it bounds each weight product by its own larger bound and adds them up.
//
// usage: decode-bench [model.gguf] [steps] [slot counts...]
// When the model file does not exist, the benchmark model (about 4 GB) is written
// there first; the default path is decode-bench-model.gguf in the current directory.

#include "kavel3-batch.h"
#include "kavel3-run.h"
#include "kavel3-sampler.h"

#include "backbone-fixture.h"

#include "ggml-alloc.h"
#include "ggml-backend.h"
#include "ggml-cpu.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point t0) {
    return std::chrono::duration<double>(clock_type::now() - t0).count();
}

// Read bandwidth with the backbone's 4 compute threads: each sums its share of
// a buffer far larger than the caches; the best of several passes.
double read_bandwidth(size_t bytes, int threads) {
    const size_t n = bytes / sizeof(uint64_t);
    std::vector<uint64_t> buffer(n);
    for (size_t i = 0; i < n; ++i) {
        buffer[i] = i * 0x9E3779B97F4A7C15ull;
    }
    std::vector<uint64_t> sums(threads * 8);
    double best = 0.0;
    for (int pass = 0; pass < 5; ++pass) {
        const auto t0 = clock_type::now();
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) {
            pool.emplace_back([&, t] {
                const size_t begin = n / threads * t;
                const size_t end = t == threads - 1 ? n : n / threads * (t + 1);
                uint64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
                for (size_t i = begin; i + 4 <= end; i += 4) {
                    s0 += buffer[i];
                    s1 += buffer[i + 1];
                    s2 += buffer[i + 2];
                    s3 += buffer[i + 3];
                }
                sums[t * 8] = s0 + s1 + s2 + s3;
            });
        }
        for (std::thread & th : pool) {
            th.join();
        }
        best = std::max(best, (double) bytes / seconds_since(t0));
    }
    uint64_t keep = 0;
    for (uint64_t s : sums) {
        keep ^= s;
    }
    if (keep == 42) {
        std::printf(" ");
    }
    return best;
}

std::vector<float> random_prompt(const kavel3_model & model, int n, uint32_t seed) {
    const kavel3_hparams & hp = model.hparams;
    const int width = (int) hp.n_codebooks + 1;
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> code(0, (int) hp.codebook_size - 1);
    std::uniform_int_distribution<int> text(4, (int) hp.text_vocab - 1);
    std::vector<float> rows((size_t) n * width);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < width - 1; ++c) {
            rows[(size_t) r * width + c] = (float) code(gen);
        }
        rows[(size_t) r * width + width - 1] = (float) text(gen);
    }
    return rows;
}

// What one decode step asks of the machine: the weight bytes it reads (every
// matrix once, of each expert stack only the experts the step's rows use,
// experts_used[layer] distinct ones, of each embedding table one row per slot)
// and the multiply-adds of its weight products (every matrix once per slot, of
// each expert stack the n_expert_used experts of every slot's row; the tables are
// looked up, not multiplied). The floor takes each weight at the larger of its
// own two bounds, since the products run one after another and a product bound
// by the kernel rate cannot hide behind one bound by the memory, and adds the
// reading and writing of every slot's Gated DeltaNet states (in the bytes too).
struct step_cost {
    double bytes = 0.0;
    double macs = 0.0;
    double floor = 0.0;  // seconds
};

step_cost step_cost_of(const kavel3_model & model, int n_slots, const std::vector<double> & experts_used,
                       double bandwidth, double rate) {
    step_cost cost;
    for (const auto & [name, t] : model.tensors) {
        const bool table = name.rfind("audio_embd.", 0) == 0 || name.rfind("text_embd", 0) == 0 ||
                           name.rfind("cond_embd.", 0) == 0;
        const bool experts = name.find("_exps") != std::string::npos;
        const double per_row = ggml_n_dims(t) >= 2 && !table ? (double) t->ne[0] * (double) t->ne[1] : 0.0;
        double bytes = (double) ggml_nbytes(t);
        double macs = per_row * n_slots;
        if (table) {
            bytes = (double) t->nb[1] * n_slots;
        } else if (experts) {
            const int layer = std::atoi(name.c_str() + 4);  // "blk.<layer>."
            bytes = (double) ggml_nbytes(t) * experts_used[layer] / (double) t->ne[2];
            macs = per_row * model.layers[layer].n_expert_used * n_slots;
        }
        cost.bytes += bytes;
        cost.macs += macs;
        cost.floor += std::max(bytes / bandwidth, macs / rate);
    }
    const kavel3_hparams & hp = model.hparams;
    const double state_bytes = (double) hp.gdn_head_dim * hp.gdn_head_dim * hp.gdn_n_head * sizeof(float);
    for (const kavel3_layer & layer : model.layers) {
        if (layer.is_gdn) {
            cost.bytes += 2.0 * state_bytes * n_slots;
            cost.floor += 2.0 * state_bytes * n_slots / bandwidth;
        }
    }
    return cost;
}

// Distinct experts per layer that n rows choose: the routing of n random rows
// of one prompt (every row of a step belongs to another sequence, so its
// choices are about as independent). One row uses exactly n_expert_used.
std::vector<double> experts_used(const kavel3_model & model, int n) {
    std::vector<double> used(model.layers.size(), 0.0);
    for (size_t il = 0; il < model.layers.size(); ++il) {
        used[il] = model.layers[il].n_expert_used;
    }
    if (n <= 1) {
        return used;
    }
    std::vector<kavel3_moe_act> acts;
    const std::vector<float> rows = random_prompt(model, n, 900 + n);
    if (!kavel3_moe_capture(model, rows.data(), n, kavel3_conditioning(), acts)) {
        return used;
    }
    for (const kavel3_moe_act & act : acts) {
        std::vector<bool> seen(256, false);
        int distinct = 0;
        for (int32_t e : act.moe_sel) {
            if (e >= 0 && e < 256 && !seen[e]) {
                seen[e] = true;
                distinct += 1;
            }
        }
        used[act.layer] = distinct;
    }
    return used;
}

// Multiply-adds per second of ggml's CPU matrix product for a weight type at
// `threads` threads: a 1024 x 1024 weight (in cache) times 64 columns, the best
// of several runs. 0 when the type cannot be probed.
double kernel_rate(ggml_type type, int threads) {
    const int64_t k = 1024, m = 1024, n = 64;
    if (k % ggml_blck_size(type) != 0) {
        return 0.0;
    }
    ggml_init_params params = {ggml_tensor_overhead() * 8 + ggml_graph_overhead(), nullptr, true};
    ggml_context * ctx = ggml_init(params);
    ggml_tensor * w = ggml_new_tensor_2d(ctx, type, k, m);
    ggml_tensor * x = ggml_new_tensor_2d(ctx, GGML_TYPE_F32, k, n);
    ggml_tensor * y = ggml_mul_mat(ctx, w, x);
    ggml_mul_mat_set_prec(y, GGML_PREC_F32);
    ggml_cgraph * graph = ggml_new_graph(ctx);
    ggml_build_forward_expand(graph, y);
    ggml_backend_t backend = ggml_backend_cpu_init();
    ggml_backend_cpu_set_n_threads(backend, threads);
    ggml_backend_buffer_t weights = ggml_backend_alloc_ctx_tensors(ctx, backend);
    double best = 0.0;
    if (weights) {
        std::mt19937 gen(5);
        std::uniform_real_distribution<float> value(-1.0f, 1.0f);
        std::vector<float> values((size_t) k * m);
        for (float & v : values) {
            v = value(gen);
        }
        std::vector<uint8_t> row_bytes(ggml_row_size(type, k) * m);
        ggml_quantize_chunk(type, values.data(), row_bytes.data(), 0, m, k, nullptr);
        ggml_backend_tensor_set(w, row_bytes.data(), 0, row_bytes.size());
        ggml_backend_tensor_set(x, values.data(), 0, (size_t) k * n * sizeof(float));
        for (int run = 0; run < 30; ++run) {
            const auto t0 = clock_type::now();
            if (ggml_backend_graph_compute(backend, graph) != GGML_STATUS_SUCCESS) {
                break;
            }
            best = std::max(best, (double) k * m * n / seconds_since(t0));
        }
        ggml_backend_buffer_free(weights);
    }
    ggml_backend_free(backend);
    ggml_free(ctx);
    return best;
}

// The type of most weight bytes among the matrices that are multiplied.
ggml_type matrix_type(const kavel3_model & model) {
    std::vector<double> bytes(GGML_TYPE_COUNT, 0.0);
    for (const auto & [name, t] : model.tensors) {
        if (ggml_n_dims(t) >= 2 && name.find("_embd") == std::string::npos) {
            bytes[t->type] += (double) ggml_nbytes(t);
        }
    }
    return (ggml_type) (std::max_element(bytes.begin(), bytes.end()) - bytes.begin());
}

struct run_figures {
    double fps = 0.0;          // frames per second, sampling included
    double step_median = 0.0;  // seconds per decode step
    double step_best = 0.0;
};

run_figures run_slots(const kavel3_model & model, int n_slots, int prompt_rows, int steps) {
    run_figures figures;
    kavel3_batch_ctx ctx;
    if (!kavel3_batch_init(ctx, model, n_slots, prompt_rows + steps + 1, {}, kavel3_batch_features())) {
        return figures;
    }
    const kavel3_hparams & hp = model.hparams;
    std::vector<float> logits((size_t) hp.n_codebooks * hp.audio_vocab);
    std::vector<kavel3_slot> slots(n_slots);
    std::vector<kavel3_sampler> samplers;
    std::vector<kavel3_slot *> stepping;
    std::vector<std::vector<int>> codes(n_slots);
    kavel3_sampling sampling;
    for (int s = 0; s < n_slots; ++s) {
        const std::vector<float> prompt = random_prompt(model, prompt_rows, 100 + s);
        if (!kavel3_batch_slot_prefill(ctx, s, prompt.data(), prompt_rows, kavel3_conditioning(), logits.data())) {
            kavel3_batch_free(ctx);
            return figures;
        }
        slots[s].index = s;
        slots[s].active = true;
        slots[s].n_cached = prompt_rows;
        slots[s].delay_offset = 3;
        sampling.seed = 7 + s;
        samplers.emplace_back(sampling, hp);
        samplers.back().end_id = -1;  // never end: every slot runs every step
        stepping.push_back(&slots[s]);
    }

    std::vector<double> step_times;
    const auto t0 = clock_type::now();
    int frames = 0;
    for (int step = 0; step < steps; ++step) {
        for (int s = 0; s < n_slots; ++s) {
            kavel3_slot_sample(model, slots[s], samplers[s], kavel3_batch_slot_logits(ctx, s), codes[s], steps + 1, {});
            frames += 1;
        }
        const auto ts = clock_type::now();
        if (!kavel3_batch_step(ctx, stepping)) {
            break;
        }
        step_times.push_back(seconds_since(ts));
    }
    const double elapsed = seconds_since(t0);
    kavel3_batch_free(ctx);
    if (step_times.empty()) {
        return figures;
    }
    figures.fps = frames / elapsed;
    std::sort(step_times.begin(), step_times.end());
    figures.step_median = step_times[step_times.size() / 2];
    figures.step_best = step_times.front();
    return figures;
}

}  // namespace

int main(int argc, char ** argv) {
    int status = 0;
    ggml_type type = GGML_TYPE_F16;
    if (fixture::bench_takes_option(argc, argv,
                                    "usage: decode-bench [--type f16|q8_0] [model.gguf] [steps] [slot counts...]",
                                    status, &type)) {
        return status;
    }
    const std::string path =
        argc > 1 ? argv[1] : type == GGML_TYPE_Q8_0 ? "decode-bench-model-q8_0.gguf" : "decode-bench-model.gguf";
    try {
        fixture::provide_bench_backbone(path, "decode-bench", type);
    } catch (const std::exception & e) {
        std::fprintf(stderr, "decode-bench: %s\n", e.what());
        return 1;
    }
    const int steps = argc > 2 ? std::max(4, std::atoi(argv[2])) : 64;

    kavel3_model model;
    if (!kavel3_model_load(model, path.c_str(), false)) {
        return 1;
    }
    type = matrix_type(model);
    // Other guests share the machine and slow some probes down: the kernel rates
    // are probed again before each run and the best seen holds, so the lines
    // come after all runs. The bandwidth drifts instead, so each run gets the mean
    // of the bandwidth measured right before and right after it.
    double f16_rate = 0.0, bf16_rate = 0.0, rate = 0.0;
    const auto probe_rates = [&] {
        f16_rate = std::max(f16_rate, kernel_rate(GGML_TYPE_F16, 4));
        bf16_rate = std::max(bf16_rate, kernel_rate(GGML_TYPE_BF16, 4));
        rate = type == GGML_TYPE_F16    ? f16_rate
               : type == GGML_TYPE_BF16 ? bf16_rate
                                        : std::max(rate, kernel_rate(type, 4));
    };

    std::vector<int> slot_counts = {1, 4, 16};
    if (argc > 3) {
        slot_counts.clear();
        for (int i = 3; i < argc; ++i) {
            slot_counts.push_back(std::max(1, std::atoi(argv[i])));
        }
    }
    const int prompt_rows = 64;
    std::vector<run_figures> runs;
    std::vector<double> run_bandwidths;
    for (int n_slots : slot_counts) {
        probe_rates();
        const double before = read_bandwidth((size_t) 2 << 30, 4);
        const run_figures f = run_slots(model, n_slots, prompt_rows, steps);
        if (f.fps == 0.0) {
            std::fprintf(stderr, "decode-bench: the run with %d slots failed\n", n_slots);
            kavel3_model_free(model);
            return 1;
        }
        runs.push_back(f);
        run_bandwidths.push_back(0.5 * (before + read_bandwidth((size_t) 2 << 30, 4)));
    }
    probe_rates();

    std::printf("memory read bandwidth (4 threads): %.1f GB/s\n", run_bandwidths.front() / 1e9);
    std::printf("ggml matrix kernel peak (4 threads, 64 columns, best of %zu probes): F16 %.1f, BF16 %.1f",
                slot_counts.size() + 1, f16_rate / 1e9, bf16_rate / 1e9);
    if (type != GGML_TYPE_F16 && type != GGML_TYPE_BF16) {
        std::printf(", %s %.1f", ggml_type_name(type), rate / 1e9);
    }
    std::printf(" G multiply-adds/s; the weights are %s\n", ggml_type_name(type));
    if (rate <= 0.0) {
        std::fprintf(stderr, "decode-bench: no matrix kernel rate for %s\n", ggml_type_name(type));
        kavel3_model_free(model);
        return 1;
    }
    run_figures one;
    double one_bound = 0.0;
    double one_limit = 0.0;
    for (size_t i = 0; i < slot_counts.size(); ++i) {
        const int n_slots = slot_counts[i];
        const run_figures & f = runs[i];
        const double run_bandwidth = run_bandwidths[i];
        const step_cost cost = step_cost_of(model, n_slots, experts_used(model, n_slots), run_bandwidth, rate);
        const double slot_bytes = cost.bytes;
        const double memory_bound = slot_bytes / run_bandwidth;
        const double macs = cost.macs;
        const double compute_bound = macs / rate;
        const double limit = std::max(memory_bound, compute_bound);
        if (n_slots == 1) {
            one = f;
            one_bound = memory_bound;
            one_limit = limit;
        }
        std::printf("%2d slots: %7.1f frames/s, decode step median %.2f ms (best %.2f ms); bytes touched %.1f MB, "
                    "memory bound %.2f ms at %.1f GB/s, %.1f GB/s effective; %.2f G multiply-adds, compute bound "
                    "%.2f ms; limit %.2f ms, step = %.2fx the limit; floor %.2f ms (%.2fx)\n",
                    n_slots, f.fps, f.step_median * 1e3, f.step_best * 1e3, slot_bytes / 1e6, memory_bound * 1e3,
                    run_bandwidth / 1e9, slot_bytes / f.step_median / 1e9, macs / 1e9, compute_bound * 1e3,
                    limit * 1e3, f.step_median / limit, cost.floor * 1e3, f.step_median / cost.floor);
        if (n_slots > 1 && one.fps > 0.0) {
            std::printf("%d slots / 1 slot: %.1fx frames per second\n", n_slots, f.fps / one.fps);
        }
    }
    if (one.fps > 0.0) {
        std::printf("1 slot: decode step %.2f ms = %.2fx the memory bound, %.2fx the limit\n", one.step_median * 1e3,
                    one.step_median / one_bound, one.step_median / one_limit);
    }
    kavel3_model_free(model);
    return 0;
}
