// Speaker-embedding speed: 10 s of 44100 Hz audio (tones and noise) to its embedding on the
// CPU with 1, 4 and 8 compute threads, as seconds of compute per second of audio. The
// network is the fixed MECT-B2 with seeded weights; its time does not depend on their values.

#include "spk-encoder.h"
#include "spk-fixture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int k_rate = 44100;
constexpr int k_seconds = 10;

std::vector<float> recording() {
    std::mt19937 rng(1);
    std::normal_distribution<float> noise(0.0f, 0.05f);
    std::vector<float> x((size_t)k_rate * k_seconds);
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = (double)i / k_rate;
        x[i] = (float)(0.3 * std::sin(2 * M_PI * (150 + 40 * std::sin(t)) * t)) + noise(rng);
    }
    return x;
}

void embed_10s(benchmark::State & state) {
    const std::string threads = std::to_string(state.range(0));
    setenv("SPK_THREADS", threads.c_str(), 1);  // read when the encoder loads
    spk_model model;
    if (!spk_load(model, fixture::spk_encoder_file().c_str(), false)) {
        state.SkipWithError("load failed");
        return;
    }
    const std::vector<float> pcm = recording();
    double seconds = 0.0;
    for (auto _ : state) {
        std::vector<float> out;
        const auto t0 = std::chrono::steady_clock::now();
        if (!spk_embed(model, pcm.data(), (int64_t)pcm.size(), k_rate, out)) {
            state.SkipWithError("embedding failed");
            break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["compute_s_per_audio_s"] = seconds / (double)state.iterations() / k_seconds;
    spk_free(model);
}

BENCHMARK(embed_10s)->Arg(1)->Arg(4)->Arg(8)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
