// Reference-encoder speed and memory on the CPU: seconds of compute per second of audio
// and per 20 s lane, and the peak resident memory of the run, at 4 and 8 compute threads.
//
// SSL teacher: the real sixteen-layer shape with BF16 weights (a 770 MB file).
// Codec encoder: the fixed acoustic front, semantic module and quantizers, with
// transformer stages of our choosing (no production sizes being published): d_model
// 512 (8 heads), 4 layers of feed-forward width 2048 per stage, contexts 256, 128,
// 64, 32, 16 tokens. Both files are written once into the build tree.

#include "cached-file.h"
#include "codec-encoder-fixture.h"
#include "gguf-writer.h"
#include "qeb-encoder-graph.h"
#include "qeb-encoder.h"
#include "ssl-encoder.h"
#include "ssl-fixture.h"

#include "ggml-cpu.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr double k_lane_seconds = 20.0;

void fail(const char * what) {
    std::fprintf(stderr, "encoder-bench: cannot %s\n", what);
    std::exit(1);
}

const ssl_model & bench_ssl() {
    static ssl_model model;
    if (!model.backend) {
        const std::string path = fixture::cached_file("ssl-teacher-bench-bf16.gguf", [](const std::string & p) {
            fixture::gguf_writer w;
            fixture::build_ssl(w, {GGML_TYPE_BF16, false});
            return w.write(p);
        });
        if (!ssl_load(model, path.c_str(), false)) {
            fail("load the SSL teacher");
        }
    }
    return model;
}

const qeb_encoder_model & bench_encoder() {
    static qeb_encoder_model model;
    if (!model.backend) {
        const std::string path = fixture::cached_file("qeb-encoder-bench.gguf", [](const std::string & p) {
            fixture::codec_encoder_options o;
            o.d_model = 512;
            o.n_layer = 4;
            o.n_ff = 2048;
            fixture::gguf_writer w;
            fixture::build_codec_encoder(w, o);
            return w.write(p);
        });
        if (!qeb_encoder_load(model, path.c_str(), false)) {
            fail("load the codec encoder");
        }
    }
    return model;
}

// The kernel's high-water mark of resident memory starts again from the current size.
void reset_peak_memory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Peak resident memory since the last reset, in MB (VmHWM of /proc/self/status).
double peak_memory_mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return 0.0;
}

template <typename F>
void per_audio_second(benchmark::State & state, F && run) {
    double seconds = 0.0;
    reset_peak_memory();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!run()) {
            state.SkipWithError("encode failed");
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["compute_s_per_audio_s"] = seconds / state.iterations() / k_lane_seconds;
    state.counters["s_per_lane"] = seconds / state.iterations();
    state.counters["peak_MB"] = peak_memory_mb();
}

void ssl_teacher_lane(benchmark::State & state) {
    const ssl_model & m = bench_ssl();
    ggml_backend_cpu_set_n_threads(m.backend, (int) state.range(0));
    const std::vector<float> pcm = fixture::random_values(882000, 1, 0.3f);
    std::vector<float> out;
    int rows = 0;
    per_audio_second(state, [&] {
        return ssl_encode_pcm(m, pcm.data(), (int) pcm.size(), 44100, out, rows, ssl_dtype::bf16);
    });
}

void codec_encoder_lane(benchmark::State & state) {
    const qeb_encoder_model & m = bench_encoder();
    ggml_backend_cpu_set_n_threads(m.backend, (int) state.range(0));
    const std::vector<float> lane = fixture::random_values(k_lane_samples, 1, 0.3f);
    const std::vector<float> pooled = fixture::random_values(300 * 1024, 1, 0.3f);
    std::vector<float> acoustic, semantic, prediction;
    per_audio_second(state, [&] {
        return acoustic_lane(m, lane.data(), acoustic, "lane.0", {}) && semantic_module(m, pooled, true, semantic) &&
               semantic_module(m, std::vector<float>(300 * 768, 0.1f), false, prediction);
    });
}

// One lane of a reference clone: the SSL teacher, the codec encoder and the quantizers.
void reference_encode_lane(benchmark::State & state) {
    const ssl_model & ssl = bench_ssl();
    const qeb_encoder_model & m = bench_encoder();
    ggml_backend_cpu_set_n_threads(ssl.backend, (int) state.range(0));
    ggml_backend_cpu_set_n_threads(m.backend, (int) state.range(0));
    const std::vector<float> pcm = fixture::random_values(882000, 1, 0.3f);
    std::vector<int32_t> codes;
    per_audio_second(state, [&] { return qeb_encode(m, ssl, pcm.data(), (int) pcm.size(), codes); });
}

}  // namespace

BENCHMARK(ssl_teacher_lane)->Arg(4)->Arg(8)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(codec_encoder_lane)->Arg(4)->Arg(8)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(reference_encode_lane)->Arg(4)->Arg(8)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK_MAIN();
