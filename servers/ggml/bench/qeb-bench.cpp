// Codec decode speed: 10 s of codes (150 frames) to 44100 Hz PCM on the CPU with
// 1, 2 and 4 compute threads, as a real-time factor (decode time / audio time).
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
    qeb_free(decoder);
}

// The single-threaded host part alone: inverse FFTs, overlap-add, mixing and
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

BENCHMARK(host_synthesis_10s)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(decode_10s)->Arg(1)->Arg(2)->Arg(4)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
