// The host side of the codec decoder against plain double-precision loops over
// the whole signal: inverse DFT, overlap-add normalised by the summed squared
// window, the two-head mixing filter and the 736:735 resampler.

#include "codec-fixture.h"
#include "qeb-stream.h"
#include "qeb.h"
#include "real-fft.h"
#include "reference-math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace {

// Both transform sizes are multiples of the hop (736 = 4 x 184 and 2208 = 12 x 184). Sixteen hops
// give the 2944 samples that one code frame spans before the resampler turns them into 2940.
constexpr int k_hop = 184;
constexpr int k_fir = 5;
constexpr float k_max_log = 2.0f;

// A decoder record with only what the host synthesis reads.
qeb_model synthesis_model(const std::array<std::vector<float>, 2> & windows) {
    qeb_model m;
    m.head_n_fft = {736, 2208};
    m.head_hop = k_hop;
    m.head_fir_kernel = k_fir;
    m.head_max_log_magnitude = k_max_log;
    m.head_window = windows;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> dist(-0.3f, 0.3f);
    // The taps of head 0 come first, then those of head 1, the order the reference reads as h *
    // k_fir + j. The extra 0.5 lands on entries 2 and 7, the centre taps, which therefore lie
    // between 0.2 and 0.8 while the others stay within 0.3 of zero.
    for (int i = 0; i < 2 * k_fir; ++i) {
        m.head_mixer.push_back(dist(rng) + (i % k_fir == k_fir / 2 ? 0.5f : 0.0f));
    }
    for (int k = 0; k < 2; ++k) {
        m.fft_plans[k] = std::make_shared<real_fft>(m.head_n_fft[k]);
    }
    m.resample_kernel = fixture::codec_resample_kernel();
    return m;
}

std::array<std::vector<float>, 2> fixture_windows() {
    return {fixture::codec_window(736), fixture::codec_window(2208)};
}

// Columns of N/2 + 1 log magnitudes (some above the cap) and as many phases.
std::vector<float> random_spectra(int N, int64_t S, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> logmag(-3.0f, 3.0f), phase(-3.14159f, 3.14159f);
    const int bins = N / 2 + 1;
    // A column takes 2 (N/2 + 1) = N + 2 floats with no gap between columns: for N = 736 that is
    // 369 log magnitudes and then 369 phases.
    std::vector<float> v((size_t) (N + 2) * S);
    for (int64_t j = 0; j < S; ++j) {
        for (int b = 0; b < bins; ++b) {
            v[j * (N + 2) + b] = logmag(rng);
            v[j * (N + 2) + bins + b] = phase(rng);
        }
    }
    return v;
}

// Inverse DFT of one column, imaginary parts of bins 0 and N/2 ignored.
std::vector<double> reference_frame(const float * column, int N) {
    const int bins = N / 2 + 1;
    std::vector<double> re(bins), im(bins);
    for (int b = 0; b < bins; ++b) {
        // The cap is applied to the logarithm, before the exponential, so a drawn value of 2.7
        // counts as 2.0 and gives a magnitude of about 7.39.
        const double a = std::exp(std::min<double>(k_max_log, column[b]));
        re[b] = a * std::cos((double) column[bins + b]);
        im[b] = (b == 0 || b == N / 2) ? 0.0 : a * std::sin((double) column[bins + b]);
    }
    // One period of each function is enough, since the angle of bin b at sample n depends only on
    // b n modulo N. For N = 736, bin 5 at sample 200 uses entry 1000 - 736 = 264.
    std::vector<double> cosines(N), sines(N);
    for (int i = 0; i < N; ++i) {
        cosines[i] = std::cos(2.0 * M_PI * i / N);
        sines[i] = std::sin(2.0 * M_PI * i / N);
    }
    std::vector<double> x(N);
    for (int n = 0; n < N; ++n) {
        // Bins 0 and N/2 have no conjugate partner and count once. At bin N/2 the cosine is +1 on
        // even samples and -1 on odd ones.
        double sum = re[0] + re[N / 2] * ((n % 2) ? -1.0 : 1.0);
        for (int b = 1; b < N / 2; ++b) {
            const int idx = (int) (((int64_t) b * n) % N);
            // The signal is real, so a bin and its mirrored conjugate add up to twice the real
            // part of one product.
            sum += 2.0 * (re[b] * cosines[idx] - im[b] * sines[idx]);
        }
        x[n] = sum / N;
    }
    return x;
}

// Head output samples 0 .. hop S - 1: the centred, normalised overlap-add.
std::vector<double> reference_head(const std::vector<float> & spectra, int N, int64_t S,
                                   const std::vector<float> & w) {
    const int64_t length = (S - 1) * k_hop + N;
    std::vector<double> sum(length, 0.0), weight(length, 0.0);
    for (int64_t j = 0; j < S; ++j) {
        const std::vector<double> x = reference_frame(spectra.data() + j * (N + 2), N);
        for (int i = 0; i < N; ++i) {
            sum[j * k_hop + i] += x[i] * w[i];
            weight[j * k_hop + i] += (double) w[i] * w[i];
        }
    }
    std::vector<double> out(k_hop * S);
    for (int64_t q = 0; q < k_hop * S; ++q) {
        // Skipping N/2 samples puts the centre of frame 0 on output 0. The largest index, k_hop S
        // - 1 + N/2, stays inside the buffer because N/2 exceeds the hop.
        const int64_t p = q + N / 2;
        // A sample that no window reaches has zero weight and is defined as silence rather than
        // 0/0.
        out[q] = weight[p] > 0.0 ? sum[p] / weight[p] : 0.0;
    }
    return out;
}

// Output t belongs to block t / 735 and uses kernel row t % 735, whose 770 taps start 17 samples
// before the block's input. For example t = 735 is row 0 of block 1 and reads inputs 719 to 1488;
// inputs outside the signal count as zero. The length is rounded up, so 17664 inputs give exactly
// 17640 outputs.
std::vector<double> reference_resample(const std::vector<double> & in, const std::vector<float> & kernel) {
    const int64_t O = 736, R = 735, W = 17, B = O + 2 * W;
    const int64_t total = ((int64_t) in.size() * R + O - 1) / O;
    std::vector<double> out(total);
    for (int64_t t = 0; t < total; ++t) {
        const int64_t b = t / R, o = t % R;
        double acc = 0.0;
        for (int64_t i = 0; i < B; ++i) {
            const int64_t n = O * b - W + i;
            if (n >= 0 && n < (int64_t) in.size()) {
                acc += kernel[o * B + i] * in[n];
            }
        }
        out[t] = acc;
    }
    return out;
}

struct streamed {
    std::vector<float> out;
    bool finite = true;
};

// Feeds the STFT frames in the given piece sizes, then flushes.
streamed stream_pieces(const qeb_model & m, const std::vector<float> spectra[2], const std::vector<int64_t> & pieces) {
    qeb_stream s;
    streamed r;
    int64_t done = 0;
    for (int64_t n : pieces) {
        // The two heads have columns of different length, so the same number of finished frames
        // moves each pointer by a different amount.
        const float * heads[2] = {spectra[0].data() + done * (736 + 2), spectra[1].data() + done * (2208 + 2)};
        std::vector<float> mixed;
        qeb_synthesize(m, s, heads, n, mixed);
        for (float v : mixed) {
            // A NaN has to be caught here, because std::max(diff, NaN) returns diff and the error
            // measured by the caller would not show it.
            r.finite = r.finite && std::isfinite(v);
        }
        qeb_resample(m, s, mixed, false, r.out);
        done += n;
    }
    EXPECT_TRUE(qeb_stream_flush(m, s, r.out));
    return r;
}

}  // namespace

TEST(RealFft, InverseOfKnownSpectra) {
    const int N = 736;
    real_fft fft(N);
    const struct {
        int bin;
        float re, im;
    } cases[] = {{0, 2.0f, 0.0f}, {N / 2, 1.5f, 0.0f}, {1, 1.0f, 0.0f}, {5, 0.0f, 1.0f}, {200, 0.7f, -0.4f}};
    for (const auto & c : cases) {
        std::vector<float> x(N, 0.0f);
        // The in-place transform takes a packed half spectrum: x[0] is bin 0, x[2b - 1] and x[2b]
        // are the real and imaginary parts of bin b, and x[N - 1] is bin N/2. Bin 5 therefore
        // occupies entries 9 and 10.
        if (c.bin == 0) {
            x[0] = c.re;
        } else if (c.bin == N / 2) {
            x[N - 1] = c.re;
        } else {
            x[2 * c.bin - 1] = c.re;
            x[2 * c.bin] = c.im;
        }
        fft.inverse(x.data());
        for (int n = 0; n < N; ++n) {
            const double angle = 2.0 * M_PI * c.bin * n / N;
            const double scale = (c.bin == 0 || c.bin == N / 2) ? 1.0 : 2.0;
            const double expected = scale * (c.re * std::cos(angle) - c.im * std::sin(angle)) / N;
            ASSERT_NEAR(x[n], expected, 1e-6) << c.bin << " " << n;
        }
    }
}

TEST(CodecSynthesis, MatchesWholeSignalReference) {
    const int64_t S = 96;  // six code frames
    std::array<std::vector<float>, 2> leading_zeros = fixture_windows();
    // With the first 400 window values zero, padded positions 368 to 399 get no weight from any
    // frame, so the first 32 outputs of this head must come out as zero and not as NaN.
    std::fill(leading_zeros[0].begin(), leading_zeros[0].begin() + 400, 0.0f);  // no window reaches some samples
    const struct {
        const char * label;
        std::array<std::vector<float>, 2> windows;
    } windows[] = {{"positive windows", fixture_windows()}, {"window with zeros", leading_zeros}};
    for (const auto & wc : windows) {
        const qeb_model m = synthesis_model(wc.windows);
        const std::vector<float> spectra[2] = {random_spectra(736, S, 1), random_spectra(2208, S, 2)};

        std::vector<double> heads[2];
        for (int h = 0; h < 2; ++h) {
            heads[h] = reference_head(spectra[h], m.head_n_fft[h], S, m.head_window[h]);
        }
        const int64_t P = k_fir / 2, M = k_hop * S;
        std::vector<double> mixed(M, 0.0);
        for (int64_t i = 0; i < M; ++i) {
            for (int h = 0; h < 2; ++h) {
                for (int j = 0; j < k_fir; ++j) {
                    // The filter is centred: output i combines samples i - 2 to i + 2 of both
                    // heads, and neighbours outside the signal are left out.
                    const int64_t q = i - P + j;
                    if (q >= 0 && q < M) {
                        mixed[i] += m.head_mixer[h * k_fir + j] * heads[h][q];
                    }
                }
            }
        }
        const std::vector<double> expected = reference_resample(mixed, m.resample_kernel);
        const double peak = fixture::max_abs(expected);

        // Both lists add up to 96 frames. The second one cuts inside code frames, at 21 and 64, so
        // state has to survive uneven borders.
        for (const std::vector<int64_t> & pieces : {std::vector<int64_t>{96}, std::vector<int64_t>{16, 5, 43, 32}}) {
            const streamed got = stream_pieces(m, spectra, pieces);
            EXPECT_TRUE(got.finite) << wc.label;
            ASSERT_EQ(got.out.size(), expected.size()) << wc.label;
            ASSERT_EQ(got.out.size(), (size_t) (6 * 2940));
            double diff = 0.0;
            for (size_t i = 0; i < expected.size(); ++i) {
                diff = std::max(diff, std::fabs(got.out[i] - expected[i]));
            }
            EXPECT_LE(diff, 1e-4 * peak) << wc.label << " pieces " << pieces.size();
        }

        // The frames' transforms run on the decoder's threads; no sample depends on how many.
        qeb_model threaded = m;
        threaded.host_threads = 4;
        const std::vector<int64_t> pieces = {16, 5, 43, 32};
        EXPECT_EQ(stream_pieces(threaded, spectra, pieces).out, stream_pieces(m, spectra, pieces).out) << wc.label;
    }
}

TEST(CodecSynthesis, ResamplerKeepsAToneAndItsLevel) {
    const qeb_model m = synthesis_model(fixture_windows());
    const double freq = 1000.0, amplitude = 0.5;
    // One second at 44160 Hz is 60 blocks of 736 samples, which must become 60 x 735 = 44100.
    // Pieces of 5000 are not a multiple of 736, so a block is regularly split between calls.
    std::vector<float> tone(44160);
    for (size_t n = 0; n < tone.size(); ++n) {
        tone[n] = (float) (amplitude * std::sin(2.0 * M_PI * freq * n / 44160.0));
    }
    qeb_stream s;
    std::vector<float> out;
    for (size_t first = 0; first < tone.size(); first += 5000) {
        const std::vector<float> piece(tone.begin() + first, tone.begin() + std::min(tone.size(), first + 5000));
        qeb_resample(m, s, piece, false, out);
    }
    // The empty last piece only sets the end flag, which lets the resampler emit the samples that
    // were waiting for later input.
    qeb_resample(m, s, {}, true, out);
    ASSERT_EQ(out.size(), 44100u);
    EXPECT_LE(s.rs_in.size(), 2u * 770u);

    // Away from the edges the output is the same tone sampled at 44100 Hz.
    double err = 0.0, energy = 0.0, re = 0.0, im = 0.0;
    // The first and last 100 outputs are skipped because the filter there reaches past the signal.
    // The direct difference also detects a shift in time, the energy gives the total level, and
    // the correlation with cosine and sine gives the level at 1000 Hz whatever its phase.
    for (size_t t = 100; t + 100 < out.size(); ++t) {
        const double angle = 2.0 * M_PI * freq * t / 44100.0;
        err = std::max(err, std::fabs(out[t] - amplitude * std::sin(angle)));
        energy += (double) out[t] * out[t];
        re += out[t] * std::cos(angle);
        im += out[t] * std::sin(angle);
    }
    const double n = (double) out.size() - 200.0;
    EXPECT_LT(err, 1e-3);
    EXPECT_NEAR(std::sqrt(2.0 * energy / n), amplitude, 1e-3);
    EXPECT_NEAR(2.0 * std::hypot(re, im) / n, amplitude, 1e-3);
}
