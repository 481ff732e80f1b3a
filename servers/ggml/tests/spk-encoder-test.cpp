// The speaker encoder: its file checks, thread count, front end against a numpy
// filterbank and the network against plain double-precision loops.

#include "spk-encoder.h"

#include "reference-math.h"
#include "spk-fixture.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// One compute thread unless the caller set a count: ctest runs many test processes at once,
// and compute threads that wait for each other stall on a busy machine.
const bool k_threads_set = setenv("SPK_THREADS", "1", 0) == 0;

// Slots of the default fixture: 40 layers, one of their two convolutions in 2 slots.
constexpr size_t k_fixture_tensors = 813 + 40 * 3;

// Loads into m and returns what the load wrote to stderr. GoogleTest allows one stderr capture at
// a time, so nothing that calls this, the first use of shared_model() included, may run between a
// test's own CaptureStderr and GetCapturedStderr.
std::string load_log(spk_model & m, const std::string & path, bool use_gpu = false) {
    testing::internal::CaptureStderr();
    spk_load(m, path.c_str(), use_gpu);
    return testing::internal::GetCapturedStderr();
}

// The size test comes first because s.size() - tail.size() is unsigned and would wrap when the
// tail is the longer string. Text printed ahead of the final message does not affect the result.
bool ends_with(const std::string & s, const std::string & tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The shared fixture, loaded once for the tests of this process.
const spk_model & shared_model() {
    // A function-local static is initialised once, even when threads race to it. Callers get a
    // const reference and must not free the model, because later tests in the process go on using
    // it.
    static spk_model * model = [] {
        auto * m = new spk_model;
        const std::string log = load_log(*m, fixture::spk_encoder_file());
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a lambda that returns a pointer.
        EXPECT_TRUE(m->scheduler) << log;
        return m;
    }();
    return *model;
}

// What the trace saw, by name; stops after `stop_after` when set.
struct recorder {
    // A name reported twice keeps its latest values here, while names records both calls in order.
    std::map<std::string, std::vector<float>> data;
    std::map<std::string, std::pair<int, int>> dims;
    std::vector<std::string> names;
    std::string stop_after;

    // The callback captures this, so the recorder must stay alive and in place until spk_embed
    // returns. Returning false asks for a stop right after the named stage, whose data has already
    // been stored by then.
    spk_trace callback() {
        return [this](const char * name, const float * d, int rows, int cols) {
            names.push_back(name);
            data[name].assign(d, d + (size_t)rows * cols);
            dims[name] = {rows, cols};
            return stop_after != name;
        };
    }
};

// Two tones plus seeded noise, so the same arguments give the same samples on each call. The tones
// are functions of time, i / rate, and so describe the same sound at 16000 and 44100 Hz; the noise
// is drawn per sample.
std::vector<float> test_signal(size_t n, int rate, uint32_t seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, 0.02f);
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = (double)i / rate;
        x[i] = (float)(0.3 * std::sin(2 * M_PI * 220 * t) + 0.2 * std::sin(2 * M_PI * 1375 * t + 0.5)) + noise(rng);
    }
    return x;
}

// Largest absolute difference. Vectors of different length give infinity, which fails any
// EXPECT_LT bound and avoids reading past the shorter one.
double max_diff(const std::vector<float> & a, const std::vector<double> & b) {
    if (a.size() != b.size()) {
        return INFINITY;
    }
    double m = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        m = std::max(m, std::fabs((double)a[i] - b[i]));
    }
    return m;
}

// Headerless float32 in the machine's byte order; the numpy script reads it as little-endian and
// has to be told the shape. The temporary stream closes at the end of the statement, so the file
// is complete before Python starts.
void write_raw(const std::string & path, const std::vector<float> & v) {
    std::ofstream(path, std::ios::binary).write((const char *)v.data(), (std::streamsize)(v.size() * sizeof(float)));
}

// Opening at the end makes tellg give the file size. A file that cannot be opened yields an empty
// vector, which the caller catches by checking the size.
std::vector<double> read_raw_f64(const std::string & path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<double> v(in ? (size_t)in.tellg() / sizeof(double) : 0);
    in.seekg(0);
    in.read((char *)v.data(), (std::streamsize)(v.size() * sizeof(double)));
    return v;
}

}  // namespace

TEST(SpkLoader, RefusesEachBrokenFileAndLoadsEverySlotLayout) {
    const std::string conv = "fe.b1.0.cnn.0.conv1";  // its layer reads the head's 32 channels
    struct mutation {
        const char * name;
        // Null marks a case that must load; the checks in the loop below derive the expected
        // outcome from this.
        std::function<void(fixture::gguf_writer &)> edit;
        std::string message;  // the end of stderr
        fixture::spk_options options = {};
    };
    // 813 tensors that are not slots plus 40 layers of 1 + 2 slots make 933. The last case has one
    // slot for each of the 80 convolutions, hence 813 + 80 = 893 in its message.
    const std::string expected_count = std::to_string(k_fixture_tensors);
    const mutation cases[] = {
        {"architecture is a number", [](auto & w) { w.set_u32("general.architecture", 7); },
         "spk: expected mect_spk (tools/convert_gguf speaker-encoder)\n"},
        {"another architecture", [](auto & w) { w.set_str("general.architecture", "ririvadi_istft"); },
         "spk: expected mect_spk (tools/convert_gguf speaker-encoder)\n"},
        {"another variant", [](auto & w) { w.set_str("mect_spk.backbone", "MECT_B1"); },
         "spk: unsupported or incomplete MECT-B2 speaker encoder metadata\n"},
        {"pre-emphasis off by a little", [](auto & w) { w.set_f32("mect_spk.preemphasis", 0.970001f); },
         "spk: unsupported or incomplete MECT-B2 speaker encoder metadata\n"},
        {"pool floor NaN", [](auto & w) { w.set_f32("mect_spk.pool_var_floor", NAN); },
         "spk: unsupported or incomplete MECT-B2 speaker encoder metadata\n"},
        {"no max_seconds", [](auto & w) { w.drop_key("mect_spk.max_seconds"); },
         "spk: unsupported or incomplete MECT-B2 speaker encoder metadata\n"},
        {"n_fft of another type", [](auto & w) { w.set_i32("mect_spk.n_fft", 512); },
         "spk: unsupported or incomplete MECT-B2 speaker encoder metadata\n"},
        {"three slots over 32 channels",
         [&](auto & w) {
             // With w0 this makes three slots, and 32 input channels do not divide by three.
             w.add_random(conv + ".w1", GGML_TYPE_F32, {3, 3, 1, 128}, 5);
             w.add_random(conv + ".w2", GGML_TYPE_F32, {3, 3, 1, 128}, 6);
         },
         "spk: tensor layout does not match MECT_B2\n"},
        {"a convolution without slots", [](auto & w) { w.drop_tensor("fe.b3.2.cnn.1.conv2.w0"); },
         "spk: tensor layout does not match MECT_B2\n"},
        {"one extra tensor", [](auto & w) { w.add_random("extra", GGML_TYPE_F32, {4}, 3); },
         "spk: tensor count " + std::to_string(k_fixture_tensors + 1) + " does not match MECT-B2 architecture (" +
             expected_count + ")\n"},
        {"a tensor renamed",
         [](auto & w) {
             // One tensor out and one in keeps the total right, so the count check passes and the
             // lookup by name has to find the problem.
             w.drop_tensor("pool.l1.bias");
             w.add_random("pool.l1.bias2", GGML_TYPE_F32, {128}, 3);
         },
         "spk: missing pool.l1.bias\n"},
        {"a matrix of another width",
         [](auto & w) {
             // The query projection maps 64 values to 64. The first dimension stays correct here,
             // so the second one must be checked too.
             w.reshape_tensor("fe.b3.2.attn.q.weight", {64, 65});
         },
         "spk: bad shape: fe.b3.2.attn.q.weight\n"},
        {"a vector with a third dimension",
         [](auto & w) {
             // The first two dimensions are those of a plain vector of 5120 values; the mismatch
             // shows only in the third.
             w.reshape_tensor("bn.scale", {5120, 1, 2});
         },
         "spk: bad shape: bn.scale\n"},
        {"a matrix in F16", [](auto & w) { w.retype_tensor("linear.weight", GGML_TYPE_F16); },
         "spk: linear.weight must be F32\n"},
        {"every convolution in one slot", nullptr, "spk: loaded 893 tensors on CPU (MECT-B2, 192-d)\n", {1}},
    };
    const std::string dir = fixture::test_dir();
    for (const mutation & c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a complete new fixture, so one edit is the sole difference from a
        // file that loads.
        fixture::gguf_writer w;
        fixture::build_spk_encoder(w, c.options);
        if (c.edit) {
            c.edit(w);
        }
        const std::string path = dir + "/spk.gguf";
        ASSERT_TRUE(w.write(path));
        spk_model m;
        const std::string log = load_log(m, path);
        EXPECT_TRUE(ends_with(log, c.message)) << log;
        // A refused file must leave neither a scheduler nor tensors behind, even when the problem
        // is found late, such as a wrong shape.
        EXPECT_EQ(m.scheduler != nullptr, c.edit == nullptr);
        EXPECT_EQ(m.tensors.empty(), c.edit != nullptr);
        // Runs after refused loads as well, so spk_free has to accept a model that never became
        // usable.
        spk_free(m);
    }
    spk_model m;
    EXPECT_TRUE(ends_with(load_log(m, dir + "/absent.gguf"), "spk: cannot open GGUF '" + dir + "/absent.gguf'\n"));
    EXPECT_EQ(m.scheduler, nullptr);
}

TEST(SpkLoader, LoadsTablesFreesAndReloads) {
    const std::string path = fixture::spk_encoder_file();
    spk_model m;
    // No GPU device here: the GPU request loads on the CPU.
    EXPECT_EQ(load_log(m, path, true),
              "spk: loaded " + std::to_string(k_fixture_tensors) + " tensors on CPU (MECT-B2, 192-d)\n");
    ASSERT_TRUE(m.scheduler);
    EXPECT_FALSE(m.on_gpu);
    EXPECT_EQ(m.compute_backend, m.cpu_backend);
    EXPECT_EQ(m.tensors.size(), k_fixture_tensors);
    // 400 samples are 25 ms at 16 kHz. Each of the 80 mel rows covers the 512 / 2 + 1 = 257 bins
    // of a real FFT of 512 points.
    EXPECT_EQ(m.window.size(), 400u);
    EXPECT_EQ(m.mel_banks.size(), 80u * 257u);
    // The fixture's phase p is non-zero strictly within 17 taps of 17 + 441 p / 160.
    const struct { int phase, first, end; } ranges[] = {{0, 1, 34}, {1, 3, 37}, {80, 221, 255}, {159, 439, 473}};
    // The end is one past the last non-zero tap. Phase 1 is centred on 17 + 441 / 160 = 19.76, so
    // the non-zero taps lie strictly between 2.76 and 36.76: first is 3, the last is 36 and end is
    // 37.
    for (const auto & r : ranges) {
        EXPECT_EQ(m.resample_first[r.phase], r.first) << r.phase;
        EXPECT_EQ(m.resample_end[r.phase], r.end) << r.phase;
    }
    EXPECT_STREQ(std::getenv("NVIDIA_TF32_OVERRIDE"), "0");

    // The second call meets a model that is already empty and must leave it that way.
    spk_free(m);
    spk_free(m);
    EXPECT_EQ(m.scheduler, nullptr);
    EXPECT_EQ(m.context, nullptr);
    EXPECT_EQ(m.cpu_backend, nullptr);
    EXPECT_TRUE(m.tensors.empty() && m.window.empty() && m.resample.empty() && !m.fft_plan);
    EXPECT_EQ(m.embedding_length, 192);

    // The override is written once per process: a later load leaves the environment alone.
    setenv("NVIDIA_TF32_OVERRIDE", "1", 1);
    // This loads into the object freed above, so it also checks that a freed model can be used
    // again.
    load_log(m, path);
    EXPECT_TRUE(m.scheduler);
    EXPECT_STREQ(std::getenv("NVIDIA_TF32_OVERRIDE"), "1");
    spk_free(m);
}

TEST(SpkLoader, ThreadCountFromTheEnvironment) {
    // With no value set, the hardware count is held to 1..64; hardware_concurrency may report 0
    // when it does not know. A set value is not held to 64: its leading integer is used, raised to
    // at least 1 and capped at INT_MAX, and text without a number counts as 1.
    const struct {
        const char * value;
        unsigned hardware;
        int threads;
    } cases[] = {
        {nullptr, 128, 64}, {nullptr, 8, 8},   {nullptr, 0, 1},
        {"0", 8, 1},        {"abc", 8, 1},     {"200", 8, 200},
        {"-3", 8, 1},       {" 12abc", 8, 12}, {"99999999999", 8, INT_MAX},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(spk_cpu_threads(c.value, c.hardware), c.threads)
            << (c.value ? c.value : "unset") << " " << c.hardware;
    }
}

TEST(SpkFrontEnd, RefusesBadInputAndCountsFrames) {
    const spk_model & m = shared_model();
    const spk_model unloaded;
    const std::vector<float> pcm(70 * 16000, 0.01f);
    std::vector<float> with_nan(2000, 0.1f);
    // The bad sample sits inside the recording, so looking at the first or last sample would not
    // find it.
    with_nan[1234] = NAN;
    const std::string input = "spk: need mono float32 audio at 44100 or 16000 Hz\n";
    const std::string short_audio = "spk: audio shorter than 25 ms\n";
    const struct {
        const char * name;
        // A reference, so the loaded and the unloaded model can share one table without being
        // copied.
        const spk_model & model;
        const float * pcm;
        int64_t n;
        int rate;
        std::string message;  // empty: the front end passes with `frames` frames
        // Frames are (n - 400) / 160 + 1 at 16 kHz. At 44.1 kHz the length is first resampled,
        // rounding up: 1099 samples become 399, too short, and 1100 become 400, one frame. The 70
        // s case gives 5998 frames, the count for 60 s: (960000 - 400) / 160 + 1.
        int frames = 0;
    } cases[] = {
        {"rate 48000", m, pcm.data(), 16000, 48000, input},
        {"no samples", m, nullptr, 16000, 16000, input},
        {"count 0", m, pcm.data(), 0, 16000, input},
        {"unloaded model", unloaded, pcm.data(), 16000, 16000, input},
        {"399 at 16 kHz", m, pcm.data(), 399, 16000, short_audio},
        {"1099 at 44.1 kHz", m, pcm.data(), 1099, 44100, short_audio},
        {"a NaN sample", m, with_nan.data(), (int64_t)with_nan.size(), 16000,
         "spk: audio contains non-finite samples\n"},
        {"400 at 16 kHz", m, pcm.data(), 400, 16000, "", 1},
        {"1100 at 44.1 kHz", m, pcm.data(), 1100, 44100, "", 1},
        {"70 s at 16 kHz", m, pcm.data(), (int64_t)pcm.size(), 16000, "", 5998},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.name);
        recorder rec;
        // Stopping here keeps the accepted cases from running the network. It also means that
        // spk_embed returns false in each case, so the message and the trace tell a refusal from a
        // stop.
        rec.stop_after = "fbank_cmn";
        // Starts non-empty so that the check below proves spk_embed clears the output when it
        // returns false.
        std::vector<float> out = {1.0f};
        testing::internal::CaptureStderr();
        EXPECT_FALSE(spk_embed(c.model, c.pcm, c.n, c.rate, out, rec.callback()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_TRUE(out.empty());
        if (c.message.empty()) {
            // ASSERT, because the lookups below would otherwise insert empty entries for names
            // that were never traced, and all_of over no values is true.
            ASSERT_EQ(rec.names, (std::vector<std::string>{"fbank", "fbank_cmn"}));
            EXPECT_EQ(rec.dims["fbank"], std::make_pair(c.frames, 80));
            if (c.frames == 1) {
                // One frame is its own mean.
                EXPECT_TRUE(std::all_of(rec.data["fbank_cmn"].begin(), rec.data["fbank_cmn"].end(),
                                        [](float v) { return v == 0.0f; }));
            }
        }
    }
}

// The filterbank of a known signal at both rates against numpy in double precision, with
// the full 475-tap resampler and numpy's real FFT.
TEST(SpkFrontEnd, FilterbankMatchesNumpy) {
    ASSERT_NE(std::string(fixture::numpy_python()), "");
    const spk_model & m = shared_model();
    const std::string dir = fixture::test_dir();
    // The script gets the model's own window, mel and resampler tables. The comparison therefore
    // covers the arithmetic of the front end, not the contents of these tables.
    write_raw(dir + "/window.f32", m.window);
    write_raw(dir + "/mel.f32", m.mel_banks);
    write_raw(dir + "/resample.f32", m.resample);
    for (int rate : {16000, 44100}) {
        SCOPED_TRACE(rate);
        // Half a second at either rate, so both runs end with 8000 samples at 16 kHz and the same
        // number of frames.
        const std::vector<float> x = test_signal(rate == 16000 ? 8000 : 22050, rate, 7);
        write_raw(dir + "/x.f32", x);
        // Output sample i lies at input position 441 i / 160, split into block i div 160 and phase
        // i mod 160. For i = 161 that is block 1, phase 1: the taps start at input 441 - 17 = 424
        // and centre on 424 + 19.76 = 443.76, which is 441 * 161 / 160. The 17 zeros in front of
        // padded cancel the -17. In pre-emphasis the first sample serves as its own predecessor.
        ASSERT_TRUE(fixture::run_python(dir, R"(
import sys, numpy as np
d = sys.argv[1]
rate = )" + std::to_string(rate) + R"(
x = np.fromfile(d + '/x.f32', dtype='<f4').astype(np.float64)
win = np.fromfile(d + '/window.f32', dtype='<f4').astype(np.float64)
mel = np.fromfile(d + '/mel.f32', dtype='<f4').astype(np.float64).reshape(80, 257)
if rate == 44100:
    taps = np.fromfile(d + '/resample.f32', dtype='<f4').astype(np.float64).reshape(160, 475)
    n_out = int(np.ceil(len(x) * 160 / 441))
    padded = np.concatenate([np.zeros(17), x, np.zeros(475)])
    y = np.empty(n_out)
    for i in range(n_out):
        b = 441 * (i // 160)  # index of x[441 (i div 160) - 17] in padded
        y[i] = np.dot(taps[i % 160], padded[b:b + 475])
    x = y
T = (len(x) - 400) // 160 + 1
fb = np.empty((T, 80))
for f in range(T):
    v = x[160 * f:160 * f + 400] * 32768.0
    v = v - v.mean()
    prev = np.concatenate([[v[0]], v[:-1]])
    s = np.zeros(512)
    s[:400] = (v - 0.97 * prev) * win
    p = np.abs(np.fft.rfft(s)) ** 2
    fb[f] = np.log(np.maximum(mel @ p, 2.0 ** -23))
cmn = fb - fb.mean(axis=0)
np.concatenate([fb.ravel(), cmn.ravel()]).astype('<f8').tofile(d + '/ref.f64')
)"));
        const std::vector<double> ref = read_raw_f64(dir + "/ref.f64");
        recorder rec;
        rec.stop_after = "fbank_cmn";
        std::vector<float> out;
        EXPECT_FALSE(spk_embed(m, x.data(), (int64_t)x.size(), rate, out, rec.callback()));
        const int T = rec.dims["fbank"].first;
        EXPECT_EQ(T, 48);  // 8000 samples at 16 kHz, or 22050 resampled to 8000
        // Has to hold before the split below, which takes iterators T * 80 values into ref: first
        // the filterbank, then its mean-normalised copy.
        ASSERT_EQ(ref.size(), (size_t)T * 80 * 2);
        const std::vector<double> fbank(ref.begin(), ref.begin() + T * 80), cmn(ref.begin() + T * 80, ref.end());
        // Log energies of about 10..30 in single precision.
        EXPECT_LT(max_diff(rec.data["fbank"], fbank), 2e-3);
        EXPECT_LT(max_diff(rec.data["fbank_cmn"], cmn), 2e-3);
    }
}

namespace {

// The network in double precision with plain loops, over the fixture writer's weights.
// Feature maps hold (t, f, c) at t + T (f + F c); streams hold one row per frame.
struct reference_net {
    // Held by reference, so the writer must outlive the net. Weights come from the writer and not
    // from the loaded model, so a mistake in loading them shows up as a difference too.
    const fixture::gguf_writer & w;

    struct fmap {
        int T, F, C;
        std::vector<double> v;
        // Starts at zero, which grouped() relies on when it adds up its slots.
        fmap(int t, int f, int c) : T(t), F(f), C(c), v((size_t)t * f * c, 0.0) {}
        // Does not check its indices. With T = 4 and F = 80, at(1, 2, 1) is element 1 + 4 * (2 +
        // 80) = 329.
        double & at(int t, int f, int c) {
            return v[t + (size_t)T * (f + (size_t)F * c)];
        }
        // Reads outside the map in time or frequency give zero, and this is how the convolutions
        // get their padding. The channel index is not checked.
        double get(int t, int f, int c) const {
            return t < 0 || t >= T || f < 0 || f >= F ? 0.0 : v[t + (size_t)T * (f + (size_t)F * c)];
        }
    };
    using rows = std::vector<std::vector<double>>;

    std::vector<float> p(const std::string & name) const {
        return w.values(name);
    }

    // Kernel [KT, KF, Cin, Cout]; zero padding on both axes.
    fmap conv(const fmap & x, const std::string & name, int KT, int KF, int cout, int st, int sf, int pad,
              bool bias) const {
        const std::vector<float> k = p(name + ".weight");
        const std::vector<float> b = bias ? p(name + ".bias") : std::vector<float>(cout, 0.0f);
        // Integer division drops a last partial step. Seven frames at stride 2 become four both
        // for a 3-wide kernel with padding 1, (7 + 2 - 3) / 2 + 1, and for a 1-wide kernel without
        // padding, (7 - 1) / 2 + 1. The sizes must agree because block() adds the two paths
        // element by element.
        fmap y((x.T + 2 * pad - KT) / st + 1, (x.F + 2 * pad - KF) / sf + 1, cout);
        for (int o = 0; o < cout; ++o) {
            for (int t = 0; t < y.T; ++t) {
                for (int f = 0; f < y.F; ++f) {
                    double s = b[o];
                    for (int ci = 0; ci < x.C; ++ci) {
                        for (int kf = 0; kf < KF; ++kf) {
                            for (int kt = 0; kt < KT; ++kt) {
                                s += k[kt + KT * (kf + KF * (ci + (size_t)x.C * o))] *
                                     x.get(t * st + kt - pad, f * sf + kf - pad, ci);
                            }
                        }
                    }
                    y.at(t, f, o) = s;
                }
            }
        }
        return y;
    }

    // Output channel o of group m = o / (g / e) sums kernel i of channel o over input channel m d + i.
    fmap grouped(const fmap & x, const std::string & base, int st, int sf) const {
        int d = 0;
        // Slots are numbered from w0 without gaps; counting stops at the first missing number.
        while (w.has_tensor(base + ".w" + std::to_string(d))) {
            ++d;
        }
        // g is the number of output channels and e the number of groups of d input channels. d
        // must divide the input channels and e must divide g, or the channel mapping below breaks.
        const int g = (int)w.shape(base + ".w0")[3], e = x.C / d;
        fmap y((x.T + 2 - 3) / st + 1, (x.F + 2 - 3) / sf + 1, g);
        for (int i = 0; i < d; ++i) {
            const std::vector<float> k = p(base + ".w" + std::to_string(i));
            for (int o = 0; o < g; ++o) {
                // With 32 input channels, 2 slots and 128 outputs there are e = 16 groups of 128 /
                // 16 = 8 outputs. Output 9 belongs to group 1, so slot 0 reads input channel 2 and
                // slot 1 reads channel 3.
                const int in = (o / (g / e)) * d + i;
                for (int t = 0; t < y.T; ++t) {
                    for (int f = 0; f < y.F; ++f) {
                        double s = 0.0;
                        for (int kf = 0; kf < 3; ++kf) {
                            for (int kt = 0; kt < 3; ++kt) {
                                s += k[kt + 3 * (kf + 3 * o)] * x.get(t * st + kt - 1, f * sf + kf - 1, in);
                            }
                        }
                        y.at(t, f, o) += s;
                    }
                }
            }
        }
        return y;
    }

    // Normalisation reduced to one scale and one shift per channel, with no statistics taken from
    // the input. The map is passed by value, so the caller's copy stays as it was.
    fmap bn(fmap x, const std::string & base, bool relu = false) const {
        const std::vector<float> scale = p(base + ".scale"), shift = p(base + ".shift");
        for (int c = 0; c < x.C; ++c) {
            for (int f = 0; f < x.F; ++f) {
                for (int t = 0; t < x.T; ++t) {
                    double & v = x.at(t, f, c);
                    v = v * scale[c] + shift[c];
                    if (relu) {
                        v = std::max(v, 0.0);
                    }
                }
            }
        }
        return x;
    }

    // Turns a map into one row per frame with channels running fastest: with 32 channels, band 2
    // and channel 5 land at 5 + 32 * 2 = 69. block() uses the same index to go back, so the two
    // must change together.
    static rows flat(const fmap & x) {
        rows r(x.T, std::vector<double>((size_t)x.C * x.F));
        for (int t = 0; t < x.T; ++t) {
            for (int f = 0; f < x.F; ++f) {
                for (int c = 0; c < x.C; ++c) {
                    r[t][c + (size_t)x.C * f] = x.get(t, f, c);
                }
            }
        }
        return r;
    }

    // The output width follows from the weight count divided by the input width, so x needs at
    // least one row. The weights of one output lie next to each other.
    rows linear(const rows & x, const std::string & name, bool bias = true) const {
        const std::vector<float> W = p(name + ".weight");
        const size_t in = x[0].size(), out = W.size() / in;
        const std::vector<float> b = bias ? p(name + ".bias") : std::vector<float>(out, 0.0f);
        rows y(x.size(), std::vector<double>(out));
        for (size_t t = 0; t < x.size(); ++t) {
            for (size_t o = 0; o < out; ++o) {
                double s = b[o];
                for (size_t i = 0; i < in; ++i) {
                    s += W[i + in * o] * x[t][i];
                }
                y[t][o] = s;
            }
        }
        return y;
    }

    // Normalises each frame by itself, with the variance divided by the row length and not by one
    // less. A constant row has variance 0; the 1e-6 under the root avoids a division by zero, and
    // the row becomes just the bias b.
    rows layer_norm(rows x, const std::string & name) const {
        const std::vector<float> g = p(name + ".weight"), b = p(name + ".bias");
        for (auto & r : x) {
            double mean = 0.0, var = 0.0;
            for (double v : r) {
                mean += v / r.size();
            }
            for (double v : r) {
                var += (v - mean) * (v - mean) / r.size();
            }
            for (size_t i = 0; i < r.size(); ++i) {
                r[i] = (r[i] - mean) / std::sqrt(var + 1e-6) * g[i] + b[i];
            }
        }
        return x;
    }

    // The tanh approximation of GELU, used for the experts. positional() uses the exact form with
    // erf; the two differ slightly and are not interchangeable when comparing results.
    static double gelu_tanh(double v) {
        return 0.5 * v * (1.0 + std::tanh(0.7978846 * (v + 0.044715 * v * v * v)));
    }

    static rows add(rows a, const rows & b) {
        for (size_t t = 0; t < a.size(); ++t) {
            for (size_t i = 0; i < a[t].size(); ++i) {
                a[t][i] += b[t][i];
            }
        }
        return a;
    }

    // Works in place on a non-empty vector. Taking off the maximum first makes the largest term
    // exp(0) = 1, so large scores cannot overflow and the sum is at least 1.
    static void softmax(std::vector<double> & v) {
        const double top = *std::max_element(v.begin(), v.end());
        double sum = 0.0;
        for (double & x : v) {
            sum += x = std::exp(x - top);
        }
        for (double & x : v) {
            x /= sum;
        }
    }

    // Each of the 64 channels is filtered over time with its own 113 taps, centred on the frame
    // with 56 on either side; frames outside the recording count as zero. The result is only the
    // correction, which block() adds to its input.
    rows positional(const rows & r, const std::string & pre) const {
        const std::vector<float> k = p(pre + "pos.dw.weight"), b = p(pre + "pos.dw.bias"),
                                 scale = p(pre + "pos.bn.scale"), shift = p(pre + "pos.bn.shift");
        const int T = (int)r.size();
        rows y(T, std::vector<double>(64));
        for (int c = 0; c < 64; ++c) {
            for (int t = 0; t < T; ++t) {
                double s = b[c];
                for (int j = 0; j < 113; ++j) {
                    const int src = t + j - 56;
                    s += src >= 0 && src < T ? k[j + 113 * c] * r[src][c] : 0.0;
                }
                s = s * scale[c] + shift[c];
                y[t][c] = 0.5 * s * (1.0 + std::erf(s / std::sqrt(2.0)));
            }
        }
        return linear(y, pre + "pos.pw");
    }

    // Four heads of 16 values each. Every frame attends to all frames, with no mask, and the heads
    // write to separate parts of the row before the final projection mixes them.
    rows attention(const rows & r, const std::string & pre) const {
        const rows q = linear(r, pre + "attn.q"), k = linear(r, pre + "attn.k"), v = linear(r, pre + "attn.v");
        const size_t T = r.size();
        rows o(T, std::vector<double>(64, 0.0));
        for (int h = 0; h < 4; ++h) {
            for (size_t i = 0; i < T; ++i) {
                std::vector<double> s(T);
                for (size_t j = 0; j < T; ++j) {
                    for (int d = 0; d < 16; ++d) {
                        // 0.25 is 1 / sqrt(16), the usual scaling by the head width.
                        s[j] += 0.25 * q[i][16 * h + d] * k[j][16 * h + d];
                    }
                }
                softmax(s);
                for (size_t j = 0; j < T; ++j) {
                    for (int d = 0; d < 16; ++d) {
                        o[i][16 * h + d] += s[j] * v[j][16 * h + d];
                    }
                }
            }
        }
        return linear(o, pre + "attn.o");
    }

    // The gate gives each frame four weights that sum to 1. One matrix computes all experts at
    // once, 64 values after another, so channel 5 of expert 2 is at 64 * 2 + 5 = 133.
    rows experts(const rows & x, const std::string & pre) const {
        rows g = linear(x, pre + "moe.gate", false);
        const rows u = linear(x, pre + "moe.experts", false);
        rows m(x.size(), std::vector<double>(64, 0.0));
        for (size_t t = 0; t < x.size(); ++t) {
            softmax(g[t]);
            for (int e = 0; e < 4; ++e) {
                for (int c = 0; c < 64; ++c) {
                    m[t][c] += g[t][e] * gelu_tanh(u[t][64 * e + c]);
                }
            }
            for (double & v : m[t]) {
                // A second activation, on the weighted mix; the one above acts on each expert
                // before mixing.
                v = gelu_tanh(v);
            }
        }
        return linear(m, pre + "ffn_out");
    }

    // x and x_flat must hold the same values in the two layouts, since the convolutions read one
    // and the final residual the other. The returned pair keeps this rule for the next block.
    std::pair<fmap, rows> block(fmap x, const rows & x_flat, const block_cfg & c, const std::string & pre) const {
        const int T = x.T, wi = c.width * c.expansion;
        for (int i = 0; i < c.layers; ++i) {
            const std::string l = pre + "cnn." + std::to_string(i) + ".";
            // Only the first layer strides, so later layers keep its size and can add their input
            // unchanged. The first one changes size or width, and its shortcut therefore goes
            // through a strided 1x1 convolution.
            const int st = i == 0 ? c.time_stride : 1, sf = i == 0 ? c.freq_stride : 1;
            fmap a = bn(conv(grouped(x, l + "conv1", st, sf), l + "pw1", 1, 1, wi, 1, 1, 0, true), l + "bn1", true);
            fmap b = bn(conv(grouped(a, l + "conv2", 1, 1), l + "pw2", 1, 1, wi, 1, 1, 0, true), l + "bn2", true);
            const fmap s = i == 0 ? bn(conv(x, l + "sc", 1, 1, wi, st, sf, 0, false), l + "sc.bn") : x;
            for (size_t j = 0; j < b.v.size(); ++j) {
                b.v[j] += s.v[j];
            }
            x = b;
        }
        // Brings the expanded channels back down before flattening, so that the row width fits the
        // residual added at the end.
        if (c.expansion > 1) {
            x = bn(conv(x, pre + "reduce", 1, 1, (int)w.shape(pre + "reduce.bias")[0], 1, 1, 0, true),
                   pre + "reduce.bn");
        }
        const rows fl = flat(x);
        rows r = layer_norm(linear(fl, pre + "rproj"), pre + "rproj.ln");
        r = add(r, positional(r, pre));
        // Normalisation comes after each addition, not before the attention or the experts.
        const rows x1 = layer_norm(add(r, attention(r, pre)), pre + "ln1");
        const rows x2 = layer_norm(add(x1, experts(x1, pre)), pre + "ln2");
        const rows y = add(linear(x2, pre + "eproj"), fl);
        rows out(T);
        for (int t = 0; t < T; ++t) {
            // Undoes the time stride by repeating frames. Seven frames at stride 2 were computed
            // as four, and t / 2 picks 0 0 1 1 2 2 3, so the last one appears once when the length
            // is odd.
            out[t] = y[t / c.time_stride];
            for (size_t j = 0; j < out[t].size(); ++j) {
                // Needs channels times bands to equal the width of the block's input. The head
                // gives 32 * 80 = 2560, so a block that halves the bands has to double the
                // channels.
                out[t][j] += x_flat[t][j];
            }
        }
        // The map for the next block has the full T frames again, but the new band and channel
        // counts.
        fmap next(T, x.F, x.C);
        for (int t = 0; t < T; ++t) {
            for (int f = 0; f < x.F; ++f) {
                for (int ch = 0; ch < x.C; ++ch) {
                    next.at(t, f, ch) = out[t][ch + (size_t)x.C * f];
                }
            }
        }
        return {next, out};
    }

    struct result {
        // One flattened output per stage, taken after its last block; pooled holds 2560 means
        // followed by 2560 deviations.
        std::vector<rows> stages;
        std::vector<double> pooled, embedding;
    };

    // cmn: T frames of 80 mel values.
    result run(const std::vector<float> & cmn, int T) const {
        fmap in(T, 80, 1);
        for (int t = 0; t < T; ++t) {
            for (int f = 0; f < 80; ++f) {
                in.at(t, f, 0) = cmn[(size_t)t * 80 + f];
            }
        }
        fmap x = bn(conv(in, "fe.head.conv", 3, 3, 32, 1, 1, 1, true), "fe.head.bn");
        rows fl = flat(x);
        result res;
        const auto & stages = mect_b2();
        for (size_t s = 0; s < stages.size(); ++s) {
            for (size_t b = 0; b < stages[s].size(); ++b) {
                // block() returns a complete new pair before the assignment starts, so passing fl
                // by reference and overwriting it in the same statement does no harm.
                std::tie(x, fl) = block(x, fl, stages[s][b], bname((int)s, (int)b));
            }
            res.stages.push_back(fl);
        }
        const std::vector<float> dense = p("fe.dense_w");
        rows z(T, std::vector<double>(2560, 0.0));
        for (int t = 0; t < T; ++t) {
            for (int s = 0; s < 4; ++s) {
                for (int j = 0; j < 2560; ++j) {
                    // Each stage has its own weight for each feature: the weights of stage 1 start
                    // at element 2560.
                    z[t][j] += res.stages[s][t][j] * dense[j + 2560 * s];
                }
            }
        }
        rows h = linear(z, "pool.l1");
        for (auto & r : h) {
            for (double & v : r) {
                v = std::tanh(v);
            }
        }
        const rows e = linear(h, "pool.l2");
        res.pooled.assign(5120, 0.0);
        for (int j = 0; j < 2560; ++j) {
            std::vector<double> wt(T);
            // The softmax runs over time, separately for each feature, so every feature has its
            // own weighting of the frames.
            for (int t = 0; t < T; ++t) {
                wt[t] = e[t][j];
            }
            softmax(wt);
            double mean = 0.0, m2 = 0.0;
            for (int t = 0; t < T; ++t) {
                mean += wt[t] * z[t][j];
                m2 += wt[t] * z[t][j] * z[t][j];
            }
            res.pooled[j] = mean;
            // Weighted variance as the mean square minus the squared mean. That is 0 for a single
            // frame and can round to just below 0, so the floor keeps the root defined: one frame
            // gives sqrt(1e-7), about 3.2e-4.
            res.pooled[2560 + j] = std::sqrt(std::clamp(m2 - mean * mean, 1e-7, 3e38));
        }
        const std::vector<float> scale = p("bn.scale"), shift = p("bn.shift"), W = p("linear.weight");
        res.embedding.assign(192, 0.0);
        for (int o = 0; o < 192; ++o) {
            for (int j = 0; j < 5120; ++j) {
                res.embedding[o] += W[j + 5120 * (size_t)o] * (res.pooled[j] * scale[j] + shift[j]);
            }
        }
        return res;
    }
};

// Frame after frame in one vector, the order in which the trace delivers its rows and columns.
std::vector<double> joined(const reference_net::rows & r) {
    std::vector<double> v;
    for (const auto & row : r) {
        v.insert(v.end(), row.begin(), row.end());
    }
    return v;
}

}  // namespace

// Seven frames: the time-strided blocks compute four frames and repeat each one twice;
// two frames: they compute one.
TEST(SpkGraph, EmbeddingMatchesPlainLoops) {
    const spk_model & m = shared_model();
    fixture::gguf_writer w;
    // Must build the same weights as the file behind shared_model(), or the comparison means
    // nothing; both use the default options.
    fixture::build_spk_encoder(w);
    for (int frames : {7, 2}) {
        SCOPED_TRACE(frames);
        // The inverse of the frame count: 7 frames need 400 + 6 * 160 = 1360 samples and 2 frames
        // need 560.
        const std::vector<float> x = test_signal(400 + (frames - 1) * 160, 16000, 3);
        recorder rec;
        std::vector<float> traced, plain;
        ASSERT_TRUE(spk_embed(m, x.data(), (int64_t)x.size(), 16000, traced, rec.callback()));
        EXPECT_EQ(rec.names, (std::vector<std::string>{"fbank", "fbank_cmn", "feat_1", "feat_2", "feat_3", "feat_4",
                                                       "pooled", "embedding"}));
        ASSERT_EQ(rec.dims["feat_3"], std::make_pair(frames, 2560));
        EXPECT_EQ(traced, rec.data["embedding"]);

        // The reference starts from the traced features, so rounding in the front end does not
        // count against the network.
        const reference_net::result ref = reference_net{w}.run(rec.data["fbank_cmn"], frames);
        for (int s = 0; s < 4; ++s) {
            const std::vector<double> expected = joined(ref.stages[s]);
            // The bound is relative to the largest expected value, because the stages differ in
            // scale.
            EXPECT_LT(max_diff(rec.data["feat_" + std::to_string(s + 1)], expected), 1e-3 * fixture::max_abs(expected))
                << s;
        }
        EXPECT_LT(max_diff(rec.data["pooled"], ref.pooled), 1e-3 * fixture::max_abs(ref.pooled));
        EXPECT_LT(max_diff(traced, ref.embedding), 1e-3 * fixture::max_abs(ref.embedding));

        // Without a trace, and again: the same values.
        ASSERT_TRUE(spk_embed(m, x.data(), (int64_t)x.size(), 16000, plain));
        // Exact equality on purpose: tracing must not change the computation, and a second run on
        // the same model must not depend on the first.
        EXPECT_EQ(plain, traced);
    }
}

// 600 frames: the queries run as a chunk of 512 and one of 88, each over all the keys.
TEST(SpkGraph, AttentionOverLongInputsMatchesPlainAttention) {
    const spk_model & m = shared_model();
    fixture::gguf_writer w;
    fixture::build_spk_encoder(w);
    const int T = 600;
    const std::vector<float> input = fixture::random_values((size_t)T * 64, 17, 1.0f);
    std::vector<float> got;
    ASSERT_TRUE(spk_block_attention(m, "fe.b1.0.", input.data(), T, got));
    reference_net::rows rows(T);
    for (int t = 0; t < T; ++t) {
        rows[t].assign(input.begin() + (size_t)t * 64, input.begin() + (size_t)(t + 1) * 64);
    }
    // The reference handles all 600 queries in one pass, so a wrong offset in the second chunk
    // would show up in the last 88 rows.
    const std::vector<double> expected = joined(reference_net{w}.attention(rows, "fe.b1.0."));
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_LT(max_diff(got, expected), 1e-4 * fixture::max_abs(expected));
}

TEST(SpkGraph, TraceStopsAndEdgeInputsStayFinite) {
    const spk_model & m = shared_model();
    const std::vector<float> x = test_signal(4000, 16000, 5);
    recorder rec;
    rec.stop_after = "feat_2";
    std::vector<float> out;
    testing::internal::CaptureStderr();
    // A stop asked for by the trace returns false like an error does, but prints nothing and
    // leaves the output empty.
    EXPECT_FALSE(spk_embed(m, x.data(), (int64_t)x.size(), 16000, out, rec.callback()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(rec.names, (std::vector<std::string>{"fbank", "fbank_cmn", "feat_1", "feat_2"}));
    EXPECT_TRUE(out.empty());

    // One frame (all zeros after normalisation) and a silent recording both give a defined embedding.
    const std::vector<float> silence(44100, 0.0f);
    // Half the point of silence is the filterbank: its energies are zero and only the floor keeps
    // their logarithm finite.
    const struct {
        const char * name;
        const float * pcm;
        int64_t n;
        int rate;
    } inputs[] = {{"one frame", x.data(), 400, 16000}, {"silence", silence.data(), (int64_t)silence.size(), 44100}};
    for (const auto & in : inputs) {
        SCOPED_TRACE(in.name);
        ASSERT_TRUE(spk_embed(m, in.pcm, in.n, in.rate, out));
        EXPECT_EQ(out.size(), 192u);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return std::isfinite(v); }));
    }
}

TEST(SpkGraph, ThreadsShareOneModel) {
    const spk_model & m = shared_model();
    // Different lengths and rates, so the two calls need differently sized work at the same time.
    const std::vector<float> a = test_signal(30000, 44100, 11), b = test_signal(8000, 16000, 12);
    std::vector<float> alone_a, alone_b, together_a, together_b;
    ASSERT_TRUE(spk_embed(m, a.data(), (int64_t)a.size(), 44100, alone_a));
    ASSERT_TRUE(spk_embed(m, b.data(), (int64_t)b.size(), 16000, alone_b));
    bool ok_a = false, ok_b = false;
    std::thread ta([&] { ok_a = spk_embed(m, a.data(), (int64_t)a.size(), 44100, together_a); });
    std::thread tb([&] { ok_b = spk_embed(m, b.data(), (int64_t)b.size(), 16000, together_b); });
    ta.join();
    tb.join();
    EXPECT_TRUE(ok_a && ok_b);
    EXPECT_EQ(together_a, alone_a);
    EXPECT_EQ(together_b, alone_b);
    // Without this, results swapped between the threads could pass the two checks above.
    EXPECT_NE(alone_a, alone_b);
}

TEST(SpkGraph, InfiniteWeightGivesNoEmbedding) {
    // A model of its own, because the test overwrites a weight and would spoil the shared one for
    // other tests.
    spk_model m;
    load_log(m, fixture::spk_encoder_file());
    ASSERT_TRUE(m.scheduler);
    const float inf = INFINITY;
    // Replaces just the first weight, which feeds the first output value; one non-finite value out
    // of 192 must be enough to reject the whole embedding.
    ggml_backend_tensor_set(m.tensors.at("linear.weight"), &inf, 0, sizeof(float));
    const std::vector<float> x = test_signal(4000, 16000, 2);
    std::vector<float> out = {1.0f};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(spk_embed(m, x.data(), (int64_t)x.size(), 16000, out));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "spk: non-finite embedding\n");
    EXPECT_TRUE(out.empty());
    spk_free(m);
}
