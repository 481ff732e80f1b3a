/*
 * Checks the ssl teacher's loader, audio front end and encoder graph against results worked out a
 * second way. Samples go through ssl_features_pcm, which gives rows of 160 values and a row mask,
 * and ssl_encode_features turns such rows into 1024-channel hidden states; ssl_encode_pcm goes
 * from samples to hidden states in one call. The helpers in the anonymous namespace rebuild the
 * feature projection and layer 0 in double precision from the fixture's own weights, while a numpy
 * script does the same for the filterbank. Tests that need a loaded model hold it in loaded_ssl,
 * which also keeps the loader's stderr text for failure messages. Refusals are checked by return
 * value, exact stderr text and cleared outputs.
 */
#include "ssl-encoder.h"

#include "ggml.h"
#include "ssl-fixture.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <set>

namespace {

const std::string k_metadata = "ssl: unsupported or incomplete sixteen-layer teacher metadata\n";

// The shared teacher, loaded on the CPU for the test's lifetime.
struct loaded_ssl {
    // Declared ahead of the constructor because the load fills it in place; the destructor frees
    // it whether the load succeeded or not, and also after a test has already called ssl_free
    // itself.
    ssl_model model;
    explicit loaded_ssl(const std::string & path = fixture::ssl_fixture_path()) {
        // googletest allows one stderr capture at a time, so a loaded_ssl must not be built while
        // a test has its own capture open.
        testing::internal::CaptureStderr();
        ok = ssl_load(model, path.c_str(), false);
        log = testing::internal::GetCapturedStderr();
    }
    ~loaded_ssl() { ssl_free(model); }
    bool ok = false;
    std::string log;
};

// One row is two stacked frames of 80 bands, hence 160 values. The seed fixes the numbers within
// one standard library, but normal_distribution may differ between libraries, so tests compare
// against references computed from the same vector and not against stored numbers.
std::vector<float> random_features(int rows, uint32_t seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<float> dist(0.0f, 1.0f);
    std::vector<float> v((size_t) rows * 160);
    for (float & x : v) {
        x = dist(rng);
    }
    return v;
}

// A chirp from 200 Hz to 6 kHz with a little noise, so every band changes over time.
std::vector<float> chirp(int rate, double seconds) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> noise(-0.01f, 0.01f);
    const int n = (int) (rate * seconds);
    std::vector<float> x(n);
    for (int i = 0; i < n; ++i) {
        const double t = (double) i / rate;
        // The halving is needed because the phase is f * t, whose rate of change is 200 + 5800 * t
        // / seconds. At t = seconds f itself is only 3100, yet the tone has reached 6000 Hz.
        const double f = 200.0 + (6000.0 - 200.0) * t / seconds / 2.0;
        x[i] = (float) (0.4 * std::sin(2.0 * M_PI * f * t)) + noise(rng);
    }
    return x;
}

template <typename T>
void write_raw(const std::string & path, const std::vector<T> & v) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // script opens the file. Values go out in the machine's own byte order with no header, and the
    // reader has to know type and shape.
    std::ofstream(path, std::ios::binary).write((const char *) v.data(), (std::streamsize) (v.size() * sizeof(T)));
}

std::vector<float> read_raw(const std::string & path) {
    // Opening at the end makes tellg return the file size, which sets the element count; the seek
    // back to 0 must come before the read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<float> v((size_t) in.tellg() / sizeof(float));
    in.seekg(0);
    in.read((char *) v.data(), (std::streamsize) (v.size() * sizeof(float)));
    return v;
}

// True when x survives a round trip through bf16, that is, when its low mantissa bits are already
// zero. 1.0 passes, while 1.001 comes back as 1.0 and fails.
bool bf16_exact(float x) {
    return ggml_bf16_to_fp32(ggml_fp32_to_bf16(x)) == x;
}

// ---- plain-loop reference of the feature projection and layer 0 (f32 mode) ----

using matrix = std::vector<std::vector<double>>;  // [row][channel]

// Reads a fixture tensor once and keeps it for the whole test run. Callers hold the returned
// reference while asking for further names, which works because std::map never moves its elements
// on insertion; a container that relocates its values would break layer_norm and linear.
const std::vector<float> & weight(const std::string & name) {
    static std::map<std::string, std::vector<float>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        it = cache.emplace(name, fixture::ssl_tensor_values(name)).first;
    }
    return it->second;
}

matrix layer_norm(const matrix & x, const std::string & name) {
    const std::vector<float> & w = weight(name + ".weight");
    const std::vector<float> & b = weight(name + ".bias");
    matrix y = x;
    for (auto & row : y) {
        double mean = 0, var = 0;
        for (double v : row) {
            mean += v;
        }
        mean /= row.size();
        for (double v : row) {
            var += (v - mean) * (v - mean);
        }
        // Population variance: the divisor is the channel count, not one less. The 1e-5 added
        // under the root below equals the eps the loader test expects of the model.
        var /= row.size();
        for (size_t c = 0; c < row.size(); ++c) {
            row[c] = (row[c] - mean) / std::sqrt(var + 1e-5) * w[c] + b[c];
        }
    }
    return y;
}

// y[o] = sum_i W[i + in * o] x[i] (+ b[o]).
matrix linear(const matrix & x, const std::string & name, bool with_bias = true) {
    const std::vector<float> & w = weight(name + ".weight");
    const size_t in = x[0].size(), out = w.size() / in;
    matrix y(x.size(), std::vector<double>(out, 0.0));
    for (size_t r = 0; r < x.size(); ++r) {
        for (size_t o = 0; o < out; ++o) {
            double s = with_bias ? weight(name + ".bias")[o] : 0.0;
            for (size_t i = 0; i < in; ++i) {
                s += w[i + in * o] * x[r][i];
            }
            y[r][o] = s;
        }
    }
    return y;
}

double silu(double v) {
    return v / (1.0 + std::exp(-v));
}

matrix half_ffn(const matrix & h, const std::string & prefix) {
    matrix u = linear(layer_norm(h, prefix + "_ln"), prefix + ".up");
    for (auto & row : u) {
        for (double & v : row) {
            v = silu(v);
        }
    }
    matrix d = linear(u, prefix + ".down");
    matrix y = h;
    for (size_t r = 0; r < y.size(); ++r) {
        for (size_t c = 0; c < y[r].size(); ++c) {
            y[r][c] += 0.5 * d[r][c];
        }
    }
    return y;
}

// Self-attention of layer 0 over 16 heads of 64 channels, where head h owns channels 64 * h to 64
// * h + 63. A score adds the query-key product to the query's product with a learned vector for
// the key's distance. The mask removes rows as keys only; a masked row still asks as a query and
// gets an output.
matrix attention(const matrix & h, const std::vector<int> & mask) {
    const int n = (int) h.size();
    const matrix a = layer_norm(h, "enc.0.attn_ln");
    const matrix q = linear(a, "enc.0.attn.q"), k = linear(a, "enc.0.attn.k"), v = linear(a, "enc.0.attn.v");
    const std::vector<float> & dist = weight("enc.0.attn.dist");
    matrix o(n, std::vector<double>(1024, 0.0));
    for (int head = 0; head < 16; ++head) {
        for (int qi = 0; qi < n; ++qi) {
            std::vector<double> s(n);
            for (int ki = 0; ki < n; ++ki) {
                // Distance key minus query, clamped to -64..8 and shifted to a table row in 0..72.
                // For query 2, key 5 gives row 67 and key 40 gives row 72; the table is therefore
                // 73 rows long and looks much further back than ahead.
                const int r = 64 + std::min(8, std::max(-64, ki - qi));
                double content = 0, rel = 0;
                for (int d = 0; d < 64; ++d) {
                    content += k[ki][64 * head + d] * q[qi][64 * head + d];
                    rel += dist[d + 64 * r] * q[qi][64 * head + d];
                }
                // 0.125 is 1 / sqrt(64), the usual scaling for 64 channels per head. The huge
                // negative score makes a masked key's exponential underflow to exactly 0 as long
                // as one key is unmasked.
                s[ki] = mask[ki] ? 0.125 * (content + rel) : -1e300;
            }
            // Subtracting the largest score first keeps exp from overflowing and leaves the
            // softmax unchanged, because the common factor cancels in s / z.
            const double top = *std::max_element(s.begin(), s.end());
            double z = 0;
            for (double & x : s) {
                x = std::exp(x - top);
                z += x;
            }
            for (int ki = 0; ki < n; ++ki) {
                for (int d = 0; d < 64; ++d) {
                    o[qi][64 * head + d] += s[ki] / z * v[ki][64 * head + d];
                }
            }
        }
    }
    const matrix out = linear(o, "enc.0.attn.o");
    matrix y = h;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < 1024; ++c) {
            y[r][c] += out[r][c];
        }
    }
    return y;
}

// Convolution block of layer 0: normalise, blank masked rows, gated pointwise layer, causal
// depthwise filter over time, normalise, SiLU, pointwise layer, residual. The input h is added
// back unmasked.
matrix conv_module(const matrix & h, const std::vector<int> & mask) {
    const int n = (int) h.size();
    matrix x = layer_norm(h, "enc.0.conv_ln");
    for (int r = 0; r < n; ++r) {
        for (double & v : x[r]) {
            // Blanking follows the norm, since normalising a zero row would add the bias back. The
            // pointwise and depthwise steps after it have no bias, so a masked row contributes
            // nothing to the later rows whose filter window covers it.
            v *= mask[r];
        }
    }
    const matrix p = linear(x, "enc.0.conv.pw1", false);
    matrix g(n, std::vector<double>(1024));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < 1024; ++c) {
            // Gated linear unit: channels 0 to 1023 carry the signal and channels 1024 to 2047
            // pass through a sigmoid to form the gate.
            g[r][c] = p[r][c] / (1.0 + std::exp(-p[r][c + 1024]));
        }
    }
    const std::vector<float> & w = weight("enc.0.conv.dw.weight");
    matrix d(n, std::vector<double>(1024, 0.0));
    for (int t = 0; t < n; ++t) {
        for (int c = 0; c < 1024; ++c) {
            for (int j = 0; j < 31; ++j) {
                // Tap 30 falls on the current row and tap 0 on the row 30 steps earlier, so no
                // later row is read. Positions before the start count as zero: at t = 2, taps 0 to
                // 27 are skipped and taps 28 to 30 read rows 0 to 2.
                const int src = t - 30 + j;
                d[t][c] += src >= 0 ? g[src][c] * w[j + 31 * c] : 0.0;
            }
        }
    }
    d = layer_norm(d, "enc.0.conv.dw_ln");
    for (auto & row : d) {
        for (double & v : row) {
            v = silu(v);
        }
    }
    const matrix out = linear(d, "enc.0.conv.pw2", false);
    matrix y = h;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < 1024; ++c) {
            y[r][c] += out[r][c];
        }
    }
    return y;
}

// {masked feature projection, output of layer 0}
std::pair<matrix, matrix> reference_first_layer(const std::vector<float> & features, const std::vector<int> & mask) {
    const int n = (int) mask.size();
    matrix x(n, std::vector<double>(160));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < 160; ++c) {
            x[r][c] = features[r * 160 + c];
        }
    }
    matrix h = linear(layer_norm(x, "fp.ln"), "fp.proj");
    for (int r = 0; r < n; ++r) {
        for (double & v : h[r]) {
            v *= mask[r];
        }
    }
    // Copied after masking but before layer 0 overwrites h, to match what the encoder reports as
    // its first hidden state.
    const matrix projected = h;
    h = half_ffn(h, "enc.0.ffn1");
    h = attention(h, mask);
    h = conv_module(h, mask);
    h = half_ffn(h, "enc.0.ffn2");
    return {projected, layer_norm(h, "enc.0.final_ln")};
}

// Takes got as row-major with the shape of want, so the caller checks the size first. A NaN would
// not raise the result, as std::max keeps worst when the comparison is false; the caller therefore
// tests for finite values separately.
double max_abs_diff(const std::vector<float> & got, const matrix & want) {
    double worst = 0;
    for (size_t r = 0; r < want.size(); ++r) {
        for (size_t c = 0; c < want[r].size(); ++c) {
            worst = std::max(worst, std::fabs(got[r * want[r].size() + c] - want[r][c]));
        }
    }
    return worst;
}

}  // namespace

// Covers the whole life of a model: load, inspect, free twice, load again, then load over an
// already loaded one. The destructor of t adds one last free.
TEST(SslLoader, LoadsTheTeacherAndReleasesIt) {
    loaded_ssl t;
    ASSERT_TRUE(t.ok) << t.log;
    EXPECT_EQ(t.log, "ssl: loaded 519 tensors on CPU (layer16,1024 channels)\n");
    const ssl_model & m = t.model;
    EXPECT_EQ(m.tensors.size(), 519u);
    EXPECT_EQ(m.n_layer, 16);
    EXPECT_EQ(m.n_embd, 1024);
    EXPECT_EQ(m.conv_kernel, 31);
    EXPECT_FLOAT_EQ(m.eps, 1e-5f);
    EXPECT_EQ(m.window, fixture::ssl_window());
    EXPECT_EQ(m.mel_filters, fixture::ssl_mel_filters());
    EXPECT_EQ(m.resample, fixture::ssl_resample_filter());
    // The fixture's phase p has its taps where |k - 17 - 2.75625 p| < 17.
    EXPECT_EQ(m.resample_first[0], 1);
    EXPECT_EQ(m.resample_end[0], 34);
    EXPECT_EQ(m.resample_first[159], 439);
    EXPECT_EQ(m.resample_end[159], 473);
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.get("no.such.tensor"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ssl: missing tensor 'no.such.tensor'\n");

    ssl_free(t.model);
    ssl_free(t.model);
    EXPECT_EQ(t.model.backend, nullptr);
    EXPECT_TRUE(t.model.tensors.empty());
    EXPECT_TRUE(t.model.window.empty());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ssl_load(t.model, fixture::ssl_fixture_path().c_str(), false));
    EXPECT_TRUE(ssl_load(t.model, fixture::ssl_fixture_path().c_str(), false));  // replaces the loaded one
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(t.model.tensors.size(), 519u);
}

// Drives one writer through a series of single faults, undoing each before the next, so that a
// file written in the loop differs from a loadable one in one respect only. A new case needs an
// undo that restores the type, shape and value the loader expects.
TEST(SslLoader, RefusesBrokenFiles) {
    fixture::gguf_writer w;
    fixture::build_ssl(w, {GGML_TYPE_Q4_0, false});
    const std::string dir = fixture::test_dir();
    struct mutation {
        const char * what;
        // apply puts the fault in and undo takes it out again, both on the shared writer. The
        // message must equal the captured stderr in full, so a second line of output would fail
        // the case too.
        std::function<void(fixture::gguf_writer &)> apply, undo;
        std::string message;
    };
    const std::string key = "w2vbert_ssl.";
    const std::vector<mutation> cases = {
        {"architecture", [](auto & g) { g.set_str("general.architecture", "w2vbert"); },
         [](auto & g) { g.set_str("general.architecture", "w2vbert_ssl"); },
         "ssl: expected w2vbert_ssl (tools/convert_gguf ssl-teacher)\n"},
        {"eps 1e-6", [&](auto & g) { g.set_f32(key + "eps", 1e-6f); }, [&](auto & g) { g.set_f32(key + "eps", 1e-5f); },
         k_metadata},
        {"signed n_layer", [&](auto & g) { g.set_i32(key + "n_layer", 16); },
         [&](auto & g) { g.set_u32(key + "n_layer", 16); }, k_metadata},
        {"no padding_value", [&](auto & g) { g.drop_key(key + "padding_value"); },
         [&](auto & g) { g.set_f32(key + "padding_value", 1.0f); }, k_metadata},
        {"NaN mel_floor", [&](auto & g) { g.set_f32(key + "mel_floor", NAN); },
         [&](auto & g) { g.set_f32(key + "mel_floor", 1.1920929e-7f); }, k_metadata},
        {"stride 3", [&](auto & g) { g.set_u32(key + "stride", 3); }, [&](auto & g) { g.set_u32(key + "stride", 2); },
         k_metadata},
        {"extra tensor", [](auto & g) { g.add_random("enc.16.extra", GGML_TYPE_F32, {4}, 1); },
         [](auto & g) { g.drop_tensor("enc.16.extra"); }, "ssl: tensor count does not match teacher architecture\n"},
        {"missing tensor",
         [](auto & g) {
             // A filler tensor takes the place of the dropped one to keep the total at the
             // expected count. Without it the count check would answer, as in the extra tensor
             // case, and the lookup by name would not be reached.
             g.drop_tensor("enc.3.attn.q.weight");
             g.add_random("enc.3.attn.q.other", GGML_TYPE_F32, {4}, 1);
         },
         [](auto & g) {
             g.drop_tensor("enc.3.attn.q.other");
             // Restored with the quantised type the fixture was built with and its 1024 by 1024
             // shape; the later load of good.gguf depends on both.
             g.add_random("enc.3.attn.q.weight", GGML_TYPE_Q4_0, {1024, 1024}, 1);
         },
         "ssl: missing enc.3.attn.q.weight\n"},
        {"misshapen distance table", [](auto & g) { g.reshape_tensor("enc.5.attn.dist", {64, 72}); },
         [](auto & g) { g.reshape_tensor("enc.5.attn.dist", {64, 73}); }, "ssl: bad shape: enc.5.attn.dist\n"},
        {"F32 window", [](auto & g) { g.retype_tensor("frontend.window", GGML_TYPE_F32); },
         [](auto & g) { g.add_f64("frontend.window", {400}, fixture::ssl_window()); },
         "ssl: frontend table dtype mismatch\n"},
        {"F64 resampler", [](auto & g) { g.retype_tensor("frontend.resample_44100", GGML_TYPE_F64); },
         [](auto & g) { g.retype_tensor("frontend.resample_44100", GGML_TYPE_F32); },
         "ssl: frontend table dtype mismatch\n"},
    };
    for (const mutation & c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(w);
        const std::string path = dir + "/broken.gguf";
        ASSERT_TRUE(w.write(path));
        ssl_model m;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ssl_load(m, path.c_str(), false));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        // A refused load must leave the model as if never loaded, with no backend, tensors or
        // context, and ssl_free must still accept it.
        EXPECT_EQ(m.backend, nullptr);
        EXPECT_TRUE(m.tensors.empty());
        EXPECT_EQ(m.ctx, nullptr);
        ssl_free(m);
        c.undo(w);
    }

    // The restored writer loads, so each refusal above came from its own mutation.
    const std::string good = dir + "/good.gguf";
    ASSERT_TRUE(w.write(good));
    loaded_ssl restored(good);
    EXPECT_TRUE(restored.ok) << restored.log;

    const std::string absent = dir + "/absent.gguf";
    ssl_model m;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ssl_load(m, absent.c_str(), false));
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string line = "ssl: cannot open GGUF '" + absent + "'\n";
    // Guards the substr below, whose start would wrap around if the log were shorter than the
    // expected line.
    ASSERT_GE(log.size(), line.size());  // ggml's own reader adds a line before ours
    EXPECT_EQ(log.substr(log.size() - line.size()), line);
    ssl_free(m);
}

// Walks the limits of the accepted input. With n samples at 16 kHz there are 1 + (n - 400) / 160
// frames, and two frames share a row: 559 samples give one frame and are refused, 560 give two
// frames and one row, 720 give three frames and two rows. At 44100 Hz the count is first scaled by
// 160 / 441 and rounded up, so 1540 becomes 559 and 1541 becomes 560.
TEST(SslFrontEnd, RowsAndMasksFollowTheInputLength) {
    loaded_ssl t;
    ASSERT_TRUE(t.ok) << t.log;
    struct length_case {
        int rate;
        int n;
        bool ok;
        int rows;
        const char * message;
    };
    // Named so that it outlives the table, whose entries keep only its c_str pointer. Cases with
    // an empty message are either accepted or refused without any output.
    const std::string too_short = "ssl: audio too short for normalized fbank\n";
    const length_case cases[] = {
        {16000, 559, false, 0, too_short.c_str()},
        {16000, 560, true, 1, ""},
        {16000, 720, true, 2, ""},
        {44100, 1540, false, 0, too_short.c_str()},
        {44100, 1541, true, 1, ""},
        {44100, 882000, true, 999, ""},
        {16000, 960001, false, 0, ""},
        {22050, 22050, false, 0, ""},
        {16000, 0, false, 0, ""},
    };
    for (const length_case & c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.n) + " samples");
        // One second longer than the case needs, so the buffer is never empty, even for n = 0, and
        // that refusal cannot come from a null pointer.
        const std::vector<float> pcm = chirp(c.rate, std::max(c.n, 1) / (double) c.rate + 1.0);
        // The outputs start out filled with junk, so the size checks below also show that a
        // refusal clears them and sets rows to 0.
        std::vector<float> features = {1.0f};
        std::vector<int> mask = {1};
        int rows = -1;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ssl_features_pcm(t.model, pcm.data(), c.n, c.rate, features, rows, mask), c.ok);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(features.size(), (size_t) c.rows * 160);
        ASSERT_EQ(mask.size(), (size_t) c.rows);
        if (c.ok) {
            // An even quotient means an odd number of frames, because the first frame is counted
            // on top: 720 gives 320 / 160 = 2, so three frames. The last row is then half padding
            // and its mask is 0. 882000 samples at 44100 Hz become 320000, giving 1998 frames, 999
            // full rows and a mask of ones.
            const bool odd_frames = ((c.rate == 16000 ? c.n : (int) std::ceil(c.n * 160.0 / 441.0)) - 400) / 160 % 2 == 0;
            for (int r = 0; r < c.rows; ++r) {
                EXPECT_EQ(mask[r], r == c.rows - 1 && odd_frames ? 0 : 1) << "row " << r;
            }
        }
    }
    // 720 samples: three frames, the padding half of the second row is 1.0.
    std::vector<float> features;
    std::vector<int> mask;
    int rows = 0;
    const std::vector<float> pcm = chirp(16000, 0.1);
    ASSERT_TRUE(ssl_features_pcm(t.model, pcm.data(), 720, 16000, features, rows, mask));
    EXPECT_EQ(mask, (std::vector<int>{1, 0}));
    // Row 1 spans values 160 to 319. The third frame fills 160 to 239 and the padding 240 to 319,
    // so a masked row still carries one real frame.
    for (int c = 240; c < 320; ++c) {
        EXPECT_EQ(features[c], 1.0f);
    }

    ssl_model empty;
    EXPECT_FALSE(ssl_features_pcm(empty, pcm.data(), 720, 16000, features, rows, mask));
}

// Runs the same samples through numpy for both supported rates. The window, mel and resampling
// tables go to the script as raw files, so both sides share the tables and only the arithmetic is
// under test.
TEST(SslFrontEnd, MatchesANumpyFilterbank) {
    loaded_ssl t;
    ASSERT_TRUE(t.ok) << t.log;
    const std::string dir = fixture::test_dir();
    write_raw(dir + "/window.f64", fixture::ssl_window());
    write_raw(dir + "/mel.f64", fixture::ssl_mel_filters());
    write_raw(dir + "/resample.f32", fixture::ssl_resample_filter());
    for (int rate : {16000, 44100}) {
        SCOPED_TRACE(rate);
        const std::vector<float> pcm = chirp(rate, 0.73);
        write_raw(dir + "/pcm.f32", pcm);
        std::vector<float> features;
        std::vector<int> mask;
        int rows = 0;
        ASSERT_TRUE(ssl_features_pcm(t.model, pcm.data(), (int) pcm.size(), rate, features, rows, mask));
        // The script works in double precision apart from the places where it rounds to float32,
        // namely the spectrum's parts and the log floor. Resampling treats samples beyond either
        // end as zero, the variance divides by frames minus one, and unfilled values of the last
        // row stay 1.0, so odd frame counts compare as well.
        ASSERT_TRUE(fixture::run_python(dir, R"(
import sys, numpy as np
d = sys.argv[1]
x = np.fromfile(d + '/pcm.f32', dtype=np.float32).astype(np.float64)
rate = )" + std::to_string(rate) + R"(
if rate == 44100:
    h = np.fromfile(d + '/resample.f32', dtype=np.float32).astype(np.float64).reshape(160, 475)
    m = int(np.ceil(len(x) * 160 / 441))
    y = np.zeros(m)
    for i in range(m):
        p, base = i % 160, 441 * (i // 160) - 17
        lo, hi = max(0, -base), min(475, len(x) - base)
        if hi > lo:
            y[i] = np.dot(h[p, lo:hi], x[base + lo:base + hi])
    x = y
window = np.fromfile(d + '/window.f64')
mel = np.fromfile(d + '/mel.f64').reshape(257, 80)
F = 1 + (len(x) - 400) // 160
v = np.zeros((F, 80))
for j in range(F):
    s = x[160 * j:160 * j + 400] * 32768.0
    s = s - s.mean()
    s = np.concatenate([[s[0] * (1 - 0.97)], s[1:] - 0.97 * s[:-1]])
    spec = np.fft.rfft(s * window, 512)
    power = spec.real.astype(np.float32).astype(np.float64) ** 2 + spec.imag.astype(np.float32).astype(np.float64) ** 2
    v[j] = np.log(np.maximum(np.float32(1.1920929e-7), power @ mel))
v = (v - v.mean(axis=0)) / np.sqrt(v.var(axis=0, ddof=1) + 1e-7)
rows = (F + 1) // 2
out = np.ones(rows * 160)
out[:F * 80] = v.reshape(-1)
out.astype(np.float32).tofile(d + '/want.f32')
)"));
        const std::vector<float> want = read_raw(dir + "/want.f32");
        ASSERT_EQ(want.size(), features.size());
        double worst = 0;
        for (size_t i = 0; i < want.size(); ++i) {
            worst = std::max(worst, (double) std::fabs(features[i] - want[i]));
        }
        EXPECT_LT(worst, 2e-3);  // normalised values of unit spread; single-precision statistics
    }
}

// The template flag picks what is summed: false adds the values, true adds squared distances from
// the last argument. The third argument is the stride between elements.
TEST(SslFrontEnd, PairwiseSumsFollowTheirBlockRule) {
    // Terms that single-precision order makes visible: 1e8 swallows 1 when added first.
    std::vector<float> v(300, 1.0f);
    // Neighbouring floats near 1e8 lie 8 apart, so adding 1 changes nothing. The opposite term
    // sits 8 places later, in the same one of eight lanes, so the two cancel there before meeting
    // the ones.
    v[0] = 1e8f;
    v[8] = -1e8f;
    // n < 8: plain order, the ones after 1e8 are lost.
    EXPECT_EQ(frontend_pairwise_sum<false>(v.data(), 7, 1, 0), 1e8f);
    // 8..128: lane 0 holds 1e8 - 1e8 = 0, the other lanes their ones.
    EXPECT_EQ(frontend_pairwise_sum<false>(v.data(), 16, 1, 0), 14.0f);
    EXPECT_EQ(frontend_pairwise_sum<false>(v.data(), 19, 1, 0), 17.0f);
    // above 128: halves at a multiple of 8.
    EXPECT_EQ(frontend_pairwise_sum<false>(v.data(), 300, 1, 0), 298.0f);
    const float strided[] = {1, 9, 2, 9, 3};
    EXPECT_EQ(frontend_pairwise_sum<false>(strided, 3, 2, 0), 6.0f);
    // Stride 2 picks 1, 2 and 3; around a mean of 2 their squared distances are 1 + 0 + 1 = 2.
    EXPECT_EQ(frontend_pairwise_sum<true>(strided, 3, 2, 2.0f), 2.0f);
    EXPECT_EQ(frontend_pairwise_sum<false>(strided, 0, 1, 0), 0.0f);
}

// Compares the graph with the reference above on five rows, the last one masked. It runs in f32
// mode because the reference never rounds its residuals to bf16.
TEST(SslGraph, FeatureProjectionAndFirstLayerMatchPlainLoops) {
    loaded_ssl t;
    ASSERT_TRUE(t.ok) << t.log;
    const std::vector<int> mask = {1, 1, 1, 1, 0};
    const std::vector<float> features = random_features(5, 3);
    std::vector<std::vector<float>> layers;
    std::map<std::string, std::vector<float>> trace;
    ASSERT_TRUE(ssl_encode_features_trace(t.model, features.data(), 5, mask.data(), layers, ssl_dtype::f32, &trace));
    // The masked projection followed by the outputs of the 16 layers.
    ASSERT_EQ(layers.size(), 17u);
    for (const auto & l : layers) {
        EXPECT_EQ(l.size(), 5u * 1024);
    }
    const auto [projected, first] = reference_first_layer(features, mask);
    EXPECT_LT(max_abs_diff(layers[0], projected), 1e-3);
    EXPECT_LT(max_abs_diff(layers[1], first), 2e-3);
    // The masked row is no attention key: its probability is 0 for every query and head.
    const std::vector<float> & probs = trace.at("enc.0.attn.probs");
    ASSERT_EQ(probs.size(), 16u * 5 * 5);
    // Probabilities lie with the key index running fastest, then query, then head, so a block of 5
    // belongs to one query of one head and its last entry is the masked key.
    for (size_t block = 0; block < probs.size() / 5; ++block) {
        EXPECT_EQ(probs[block * 5 + 4], 0.0f);
    }
    for (const auto & l : layers) {
        EXPECT_TRUE(std::all_of(l.begin(), l.end(), [](float v) { return std::isfinite(v); }));
    }

    const std::set<std::string> names = {
        "feature_input", "feature_norm", "feature_projection", "enc.0.ffn1.norm", "enc.0.ffn1.up", "enc.0.ffn1.act",
        "enc.0.ffn1.down", "enc.0.residual.ffn1", "enc.0.attn.norm", "enc.0.attn.q", "enc.0.attn.k", "enc.0.attn.v",
        "enc.0.attn.content", "enc.0.attn.relative", "enc.0.attn.masked_scores", "enc.0.attn.probs",
        "enc.0.attn.value", "enc.0.attn.o", "enc.0.residual.attn", "enc.0.conv.norm", "enc.0.conv.pw1",
        "enc.0.conv.glu", "enc.0.conv.dw", "enc.0.conv.dw_norm", "enc.0.conv.act", "enc.0.conv.pw2",
        "enc.0.residual.conv", "enc.0.ffn2.norm", "enc.0.ffn2.up", "enc.0.ffn2.act", "enc.0.ffn2.down",
        "enc.0.residual.ffn2"};
    std::set<std::string> got;
    for (const auto & [name, values] : trace) {
        got.insert(name);
    }
    // An exact match of names, so adding, renaming or removing a traced step means changing this
    // list. The trace covers the feature projection and layer 0 only.
    EXPECT_EQ(got, names);
}

TEST(SslGraph, RelativeScoresAreAlignedByClampedDistance) {
    loaded_ssl t;
    ASSERT_TRUE(t.ok) << t.log;
    // Differences run from -79 to 79. Query 0 reaches the upper clamp from key 8 on, query 79 the
    // lower clamp up to key 15, and query 40 has keys on both sides.
    const int n = 80;  // distances beyond both clamps
    const std::vector<float> features = random_features(n, 5);
    std::vector<std::vector<float>> layers;
    std::map<std::string, std::vector<float>> trace;
    ASSERT_TRUE(ssl_encode_features_trace(t.model, features.data(), n, nullptr, layers, ssl_dtype::f32, &trace));
    const std::vector<float> & q = trace.at("enc.0.attn.q");
    const std::vector<float> & rel = trace.at("enc.0.attn.relative");
    const std::vector<float> & dist = weight("enc.0.attn.dist");
    double worst = 0;
    for (int head : {0, 15}) {
        for (int qi : {0, 40, 79}) {
            for (int ki = 0; ki < n; ++ki) {
                const int r = 64 + std::min(8, std::max(-64, ki - qi));
                double want = 0;
                for (int d = 0; d < 64; ++d) {
                    // No 0.125 here: the traced relative scores are taken before scaling. Queries
                    // are stored as 1024 channels per row with the heads side by side, whereas the
                    // scores are stored head by head.
                    want += dist[d + 64 * r] * q[(size_t) qi * 1024 + 64 * head + d];
                }
                worst = std::max(worst, std::fabs(rel[((size_t) head * n + qi) * n + ki] - want));
            }
        }
    }
    EXPECT_LT(worst, 1e-3);
}

TEST(SslGraph, Bf16ModeRoundsTheFirstLayersResidualStream) {
    loaded_ssl t;
    ASSERT_TRUE(t.ok) << t.log;
    const std::vector<float> features = random_features(6, 9);
    for (ssl_dtype dtype : {ssl_dtype::bf16, ssl_dtype::f32}) {
        std::vector<std::vector<float>> layers;
        std::map<std::string, std::vector<float>> trace;
        ASSERT_TRUE(ssl_encode_features_trace(t.model, features.data(), 6, nullptr, layers, dtype, &trace));
        for (const char * name :
             {"enc.0.residual.ffn1", "enc.0.residual.attn", "enc.0.residual.conv", "enc.0.residual.ffn2"}) {
            const std::vector<float> & v = trace.at(name);
            const bool exact = std::all_of(v.begin(), v.end(), bf16_exact);
            // Works in both directions: in bf16 mode all values must be exact, and in f32 mode at
            // least one must not be, which shows that the dtype really changes the graph.
            EXPECT_EQ(exact, dtype == ssl_dtype::bf16) << name;
        }
    }
}

TEST(SslGraph, OneRowAttendsOnlyToItself) {
    loaded_ssl t;
    ASSERT_TRUE(t.ok) << t.log;
    const std::vector<float> features = random_features(1, 2);
    std::vector<std::vector<float>> layers;
    std::map<std::string, std::vector<float>> trace;
    ASSERT_TRUE(ssl_encode_features_trace(t.model, features.data(), 1, nullptr, layers, ssl_dtype::f32, &trace));
    // One key per head leaves a softmax over a single score, which is exactly 1 whatever the
    // score, so exact comparison is fine. The size of 16 is heads times one query times one key.
    EXPECT_EQ(trace.at("enc.0.attn.probs"), std::vector<float>(16, 1.0f));
}

// Follows the cached graph through changes of row count and dtype. Going back to an earlier
// setting must reproduce the same bits, not merely close values.
TEST(SslGraph, KeepsOneGraphPerRowCountModeAndDtype) {
    loaded_ssl t;
    ASSERT_TRUE(t.ok) << t.log;
    const std::vector<float> features = random_features(7, 11);
    std::vector<float> first, again, other;
    ASSERT_TRUE(ssl_encode_features(t.model, features.data(), 6, first, ssl_dtype::bf16));
    EXPECT_EQ(first.size(), 6u * 1024);
    // A plain pointer kept for one comparison only; the calls with other settings below may
    // replace the cache, so it must not be followed after them.
    const ssl_graph_cache * cache = t.model.cache.get();
    ASSERT_TRUE(ssl_encode_features(t.model, features.data(), 6, again, ssl_dtype::bf16));
    EXPECT_EQ(t.model.cache.get(), cache);  // reused
    EXPECT_EQ(again, first);
    ASSERT_TRUE(ssl_encode_features(t.model, features.data(), 7, other, ssl_dtype::bf16));
    EXPECT_EQ(other.size(), 7u * 1024);
    ASSERT_TRUE(ssl_encode_features(t.model, features.data(), 6, other, ssl_dtype::f32));
    EXPECT_NE(other, first);
    ASSERT_TRUE(ssl_encode_features(t.model, features.data(), 6, again, ssl_dtype::bf16));
    EXPECT_EQ(again, first);  // rebuilt, same result

    // The last layer of the all-layers graph is the same hidden state.
    std::vector<std::vector<float>> layers;
    ASSERT_TRUE(ssl_encode_features_trace(t.model, features.data(), 6, nullptr, layers, ssl_dtype::bf16, nullptr));
    EXPECT_EQ(layers.back(), first);

    // A mask needs at least one valid row, and its entries may only be 0 or 1.
    const int zeros[6] = {0, 0, 0, 0, 0, 0};
    const int two[6] = {1, 1, 2, 1, 1, 1};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ssl_encode_features(t.model, features.data(), 6, zeros, other, ssl_dtype::bf16));
    EXPECT_FALSE(ssl_encode_features(t.model, features.data(), 6, two, other, ssl_dtype::bf16));
    EXPECT_FALSE(ssl_encode_features(t.model, features.data(), 0, other, ssl_dtype::bf16));
    // The buffer holds just seven rows, so the row limit has to be checked before any feature is
    // read.
    EXPECT_FALSE(ssl_encode_features(t.model, features.data(), 3001, other, ssl_dtype::bf16));
    EXPECT_FALSE(ssl_encode_features(t.model, nullptr, 6, other, ssl_dtype::bf16));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // other still held the f32 result before these calls, so finding it empty shows that refusals
    // clear the output.
    EXPECT_TRUE(other.empty());
}

TEST(SslEncode, RecordingBecomesRepeatableHiddenStates) {
    loaded_ssl t;
    ASSERT_TRUE(t.ok) << t.log;
    const std::vector<float> pcm = chirp(44100, 1.0);
    std::vector<float> a, b;
    int rows = 0;
    ASSERT_TRUE(ssl_encode_pcm(t.model, pcm.data(), (int) pcm.size(), 44100, a, rows, ssl_dtype::bf16));
    // (16000 - 400) / 160 rounds down to 97, plus the first frame makes 98, and two frames per row
    // leave 49 full rows.
    EXPECT_EQ(rows, 49);  // 16000 samples: 98 frames
    EXPECT_EQ(a.size(), 49u * 1024);
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](float v) { return std::isfinite(v); }));
    ASSERT_TRUE(ssl_encode_pcm(t.model, pcm.data(), (int) pcm.size(), 44100, b, rows, ssl_dtype::bf16));
    // Bit-for-bit equality across two calls on one model, so nothing left over from the first run
    // may influence the second.
    EXPECT_EQ(a, b);
}
