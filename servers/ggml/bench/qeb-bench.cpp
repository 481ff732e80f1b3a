// Codec decode speed: 10 s of codes (150 frames) to 44100 Hz PCM on the CPU with
// 1, 2 and 4 compute threads, as a real-time factor (decode time / audio time) and
// the rate of matrix-product work it reaches; the streaming latency of a first chunk;
// the host synthesis alone; and the time of each graph operation.
//
// The decoder has the default widths (latent 1024, semantic 768; semantic head
// of 4 ConvNeXt blocks, hidden 1536) and stage sizes of our choosing, no
// production sizes being published:
//   stage  in    out   d_model heads layers n_ff  context  steps/s
//   0      1024  1024  1024    16    4      4096  64       15
//   1      512   1024  768     12    4      3072  64       30
//   2      512   512   512     8     4      2048  128      60
//   3      256   512   512     8     4      2048  128      120
//   4      256   0     512     8     4      2048  256      240
// iSTFT head: 2 ConvNeXt blocks of width 512, hidden 1536, 7 taps; mixing filter
// of 9 taps; F16 weights in the file (F32 on the CPU).

#include "codec-fixture.h"
#include "qeb-stream.h"
#include "qeb.h"
#include "test-dir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int k_frames = 150;

const qeb_model & bench_decoder() {
    static qeb_model model;
    static bool loaded = false;
    if (!loaded) {
        fixture::gguf_writer w;
        fixture::build_codec(w, fixture::codec_options::bench());
        const std::string path = fixture::test_dir() + "/qeb-bench.gguf";
        std::string error;
        if (!w.write(path, &error) || !qeb_load(model, path.c_str(), false)) {
            std::fprintf(stderr, "qeb-bench: cannot make the decoder: %s\n", error.c_str());
            std::exit(1);
        }
        loaded = true;
    }
    return model;
}

// Multiply-adds x 2 of a matrix product node: ggml's, or the CPU's own weight
// product (the decoder's only CUSTOM node).
double node_flops(const ggml_tensor * t) {
    if (t->op != GGML_OP_MUL_MAT && t->op != GGML_OP_CUSTOM) {
        return 0.0;
    }
    return 2.0 * (double) t->src[0]->ne[0] * (double) ggml_nelements(t);
}

// Per-operation time and work of a decode, gathered through a scheduler's evaluation
// callback: asking for every node makes the scheduler compute one node at a time.
struct op_profile {
    bool per_node = false;
    std::chrono::steady_clock::time_point last;
    std::map<std::string, std::pair<double, double>> ops;  // name -> seconds, FLOP
    double flops = 0.0;

    static bool observe(ggml_tensor * t, bool ask, void * user) {
        auto * p = (op_profile *) user;
        const auto now = std::chrono::steady_clock::now();
        if (ask) {
            p->flops += node_flops(t);
            p->last = now;
            return p->per_node;
        }
        std::string name = ggml_op_desc(t);
        if (t->op == GGML_OP_MUL_MAT) {
            name += t->src[1]->ne[2] > 1 ? " (attention)" : " (weights)";
        } else if (t->op == GGML_OP_CUSTOM) {
            name = "weight product";
        }
        auto & entry = p->ops[name];
        entry.first += std::chrono::duration<double>(now - p->last).count();
        entry.second += node_flops(t);
        return true;
    }
};

// Decodes the frames with a CPU scheduler whose callback fills the profile.
void profile_decode(const qeb_model & source, int threads, int frames, op_profile & profile) {
    setenv("QEB_THREADS", std::to_string(threads).c_str(), 1);
    qeb_model decoder;
    if (!qeb_clone(decoder, source)) {
        std::fprintf(stderr, "qeb-bench: clone failed\n");
        std::exit(1);
    }
    ggml_backend_t backends[1] = {decoder.backend};
    decoder.sched = ggml_backend_sched_new(backends, nullptr, 1, 16384, false, false);
    ggml_backend_sched_set_eval_callback(decoder.sched, op_profile::observe, &profile);
    const std::vector<int32_t> codes = fixture::codec_codes(frames + 9, 1);
    qeb_stream s;
    std::vector<float> out;
    qeb_stream_decode(decoder, s, codes.data(), frames + 9, frames, out);
    qeb_stream_flush(decoder, s, out);
    qeb_free(decoder);
}

// The work of 10 s of decoding, in FLOP.
double decode_flops() {
    static const double flops = [] {
        op_profile p;
        profile_decode(bench_decoder(), 1, k_frames, p);
        return p.flops;
    }();
    return flops;
}

// Prints the time of each operation of a decode (threads, frames), node by node (the
// per-node launches make the total larger than a normal decode's).
void op_breakdown(benchmark::State & state) {
    op_profile p;
    p.per_node = true;
    for (auto _ : state) {
        profile_decode(bench_decoder(), (int) state.range(0), (int) state.range(1), p);
    }
    double total = 0.0;
    std::vector<std::pair<double, std::string>> rows;
    for (const auto & [name, entry] : p.ops) {
        total += entry.first;
        rows.push_back({entry.first, name});
    }
    std::sort(rows.rbegin(), rows.rend());
    std::fprintf(stderr, "qeb-bench: operations of %d frames at %d threads (%.1f GFLOP in all)\n", (int) state.range(1),
                 (int) state.range(0), p.flops * 1e-9);
    for (const auto & [seconds, name] : rows) {
        const double gflop = p.ops[name].second * 1e-9;
        std::fprintf(stderr, "  %-24s %8.1f ms %5.1f %%", name.c_str(), seconds * 1e3, 100.0 * seconds / total);
        if (gflop > 0.0) {
            std::fprintf(stderr, "  %6.2f GFLOP  %6.1f GFLOP/s", gflop, gflop / seconds);
        }
        std::fprintf(stderr, "\n");
    }
}

void decode_10s(benchmark::State & state) {
    const qeb_model & source = bench_decoder();
    const std::string threads = std::to_string(state.range(0));
    setenv("QEB_THREADS", threads.c_str(), 1);
    qeb_model decoder;  // a clone reads QEB_THREADS again
    if (!qeb_clone(decoder, source)) {
        state.SkipWithError("clone failed");
        return;
    }
    const std::vector<int32_t> codes = fixture::codec_codes(k_frames + 9, 1);
    double seconds = 0.0;
    size_t samples = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        qeb_stream s;
        std::vector<float> out;
        qeb_stream_decode(decoder, s, codes.data(), k_frames + 9, k_frames, out);
        qeb_stream_flush(decoder, s, out);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        samples = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    const double audio = (double) samples / 44100.0;
    state.counters["RTF"] = seconds / (double) state.iterations() / audio;
    state.counters["audio_s"] = audio;
    state.counters["GFLOP/s"] = decode_flops() * 1e-9 * (double) state.iterations() / seconds;
    qeb_free(decoder);
}

// Streaming latency at 4 threads: from a fresh stream handed its first chunk of codes
// (the argument, in frames) to that chunk's first PCM samples.
void first_audio(benchmark::State & state) {
    setenv("QEB_THREADS", "4", 1);
    qeb_model decoder;
    if (!qeb_clone(decoder, bench_decoder())) {
        state.SkipWithError("clone failed");
        return;
    }
    const int frames = (int) state.range(0);
    const std::vector<int32_t> codes = fixture::codec_codes(frames + 9, 1);
    size_t samples = 0;
    for (auto _ : state) {
        qeb_stream s;
        std::vector<float> out;
        qeb_stream_decode(decoder, s, codes.data(), frames + 9, frames, out);
        samples = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["samples"] = (double) samples;
    qeb_free(decoder);
}

// The host part alone: inverse FFTs, overlap-add, mixing and
// resampling of the 2400 STFT frames of 10 s, from spectra of the same decoder.
void host_synthesis_10s(benchmark::State & state) {
    const qeb_model & m = bench_decoder();
    const int64_t S = (int64_t) k_frames * 16;
    std::vector<float> spectra[2];
    for (int k = 0; k < 2; ++k) {
        spectra[k] = fixture::random_values((size_t) (m.head_n_fft[k] + 2) * S, 3 + k, 1.0f);
    }
    for (auto _ : state) {
        qeb_stream s;
        std::vector<float> out;
        for (int64_t j = 0; j < S; j += 64 * 16) {
            const int64_t n = std::min<int64_t>(64 * 16, S - j);
            const float * heads[2] = {spectra[0].data() + j * (m.head_n_fft[0] + 2),
                                      spectra[1].data() + j * (m.head_n_fft[1] + 2)};
            std::vector<float> mixed;
            qeb_synthesize(m, s, heads, n, mixed);
            qeb_resample(m, s, mixed, false, out);
        }
        qeb_stream_flush(m, s, out);
        benchmark::DoNotOptimize(out.data());
    }
}

BENCHMARK(first_audio)->Arg(4)->Arg(16)->Arg(64)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(host_synthesis_10s)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(decode_10s)->Arg(1)->Arg(2)->Arg(4)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(op_breakdown)->Args({4, k_frames})->Args({4, 4})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
