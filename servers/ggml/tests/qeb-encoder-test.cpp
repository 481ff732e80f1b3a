/*
 * Tests an audio encoder at several depths: loading its GGUF file, choosing codes from its
 * codebooks, and encoding whole signals to rows of ten codes. Tests that need a model load a
 * fixture through loaded_encoder or loaded_pair, which also free it. Whole encodes are watched
 * through a trace callback that receives named intermediate arrays and can stop the run by
 * returning false. The graph tests run one step on the backend and compare it with plain loops in
 * double precision, which read the same backend weights and round to bfloat16 at chosen points, so
 * the tolerances leave room for small rounding differences.
 */
#include "qeb-encoder.h"

#include "codec-encoder-fixture.h"
#include "gguf-writer.h"
#include "qeb-encoder-graph.h"
#include "reference-math.h"
#include "ssl-encoder.h"
#include "ssl-fixture.h"
#include "test-dir.h"

#include "ggml-backend.h"
#include "ggml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace {

// The tests compare stderr text exactly, so these strings must follow the encoder's messages to
// the letter.
const std::string k_invalid = "qeb-encoder: invalid ririvadi_encoder GGUF: ";
const std::string k_key = "ririvadi_encoder.";
const std::string k_bad_input = "qeb-encoder: expected finite nonempty mono 44100 Hz audio, at most 600 seconds\n";

// Holds a model for the length of a scope, together with what the loader printed. The initializers
// of ok and log run before the constructor body, so the values set there stay. GoogleTest allows
// one stderr capture at a time, so do not construct this while another capture is open.
struct loaded_encoder {
    qeb_encoder_model model;
    explicit loaded_encoder(const std::string & path = fixture::codec_encoder_fixture_path()) {
        testing::internal::CaptureStderr();
        ok = qeb_encoder_load(model, path.c_str(), false);
        log = testing::internal::GetCapturedStderr();
    }
    ~loaded_encoder() { qeb_encoder_free(model); }
    bool ok = false;
    std::string log;
};

// Both encoders of a reference encoding.
struct loaded_pair {
    // As a member it is built first, so its own stderr capture has ended before the constructor
    // body below opens the next one.
    loaded_encoder encoder;
    ssl_model ssl;
    bool ok = false;
    loaded_pair() {
        testing::internal::CaptureStderr();
        // The second load is skipped when the first has failed, so ok means that both models are
        // in place.
        ok = encoder.ok && ssl_load(ssl, fixture::ssl_fixture_path().c_str(), false);
        testing::internal::GetCapturedStderr();
    }
    ~loaded_pair() { ssl_free(ssl); }
};

// F32 and BF16 tensors read back as floats (other types as zeros).
std::vector<float> backend_values(const ggml_tensor * t) {
    std::vector<float> v(ggml_nelements(t));
    if (t->type == GGML_TYPE_F32) {
        ggml_backend_tensor_get(t, v.data(), 0, v.size() * sizeof(float));
    } else if (t->type == GGML_TYPE_BF16) {
        std::vector<ggml_bf16_t> raw(v.size());
        ggml_backend_tensor_get(t, raw.data(), 0, raw.size() * sizeof(ggml_bf16_t));
        std::transform(raw.begin(), raw.end(), v.begin(), ggml_bf16_to_fp32);
    }
    return v;
}

// True when x survives the trip to bfloat16 and back unchanged. A NaN gives false, because it does
// not equal itself.
bool bf16_exact(float x) {
    return ggml_bf16_to_fp32(ggml_fp32_to_bf16(x)) == x;
}

// A quantizer over 2-value inputs whose projection passes the inputs to code values 0 and 1.
qeb_encoder_model::quantizer small_quantizer(const std::vector<std::vector<float>> & codes) {
    qeb_encoder_model::quantizer q;
    q.in_dim = 2;
    q.codebook_size = (int32_t) codes.size();
    // The input matrix has a row of 2 per code value, so the weight from x1 to z1 is at 1 * 2 + 1
    // = 3. The output matrix has a row of 8 per output, which puts the weight from v1 to y1 at 1 *
    // 8 + 1 = 9.
    q.in_proj_weight.assign(16, 0.0f);
    q.in_proj_weight[0] = 1.0f;  // z0 = x0
    q.in_proj_weight[3] = 1.0f;  // z1 = x1
    q.in_proj_bias.assign(8, 0.0f);
    q.out_proj_weight.assign(16, 0.0f);
    q.out_proj_weight[0] = 1.0f;  // y0 = v0
    q.out_proj_weight[9] = 1.0f;  // y1 = v1
    q.out_proj_bias.assign(2, 0.0f);
    for (const auto & c : codes) {
        // Pads the 2-value code with zeros to the 8 values of the code space, where they add
        // nothing to norms or products.
        std::vector<float> v(8, 0.0f);
        std::copy(c.begin(), c.end(), v.begin());
        q.codebook.insert(q.codebook.end(), v.begin(), v.end());
        float ss = 0.0f;
        for (float x : v) {
            ss += x * x;
        }
        // The floor avoids 0 / 0 for an all-zero code, whose unit vector becomes all zeros. A NaN
        // norm passes through, because std::max returns its first argument when the comparison is
        // false, and it then turns the whole unit vector into NaN.
        const float norm = std::max(std::sqrt(ss), 1e-12f);
        float n2 = 0.0f;
        for (float x : v) {
            q.codebook_unit.push_back(x / norm);
            n2 += (x / norm) * (x / norm);
        }
        // Summed from the rounded unit values instead of being set to 1, so an all-zero code gets
        // 0. The zero projection case below depends on that.
        q.codebook_unit_norm2.push_back(n2);
    }
    return q;
}

}  // namespace

TEST(CodecEncoderLoader, LoadsBf16ModulesAndHostQuantizers) {
    fixture::gguf_writer w;
    fixture::codec_encoder_options o;
    fixture::build_codec_encoder(w, o);
    // One F16 and one quantized weight among the others, to cover both a weight that is converted
    // and one that keeps its stored type.
    w.retype_tensor("stage.1.l0.qkv.weight", GGML_TYPE_F16);
    w.retype_tensor("stage.0.in.weight", GGML_TYPE_Q8_0);
    const std::string path = fixture::test_dir() + "/encoder.gguf";
    ASSERT_TRUE(w.write(path));
    unsetenv("NVIDIA_TF32_OVERRIDE");  // the other loaders set it; this one leaves it alone
    loaded_encoder e(path);
    ASSERT_TRUE(e.ok) << e.log;
    EXPECT_EQ(std::getenv("NVIDIA_TF32_OVERRIDE"), nullptr);
    const qeb_encoder_model & m = e.model;
    // The resampler kernel and the 50 quantizer tensors live on the host.
    const size_t file_tensors = 2 + 2 * (3 * 8 + 4) + 5 * 2 + 5 * 10 + 8 * 8 + 4 + 1 + 50;
    EXPECT_EQ(e.log, "qeb-encoder: loaded " + std::to_string(file_tensors - 51) +
                         " tensors on CPU (native BF16 modules, F32 RVQ)\n");
    EXPECT_EQ(m.tensors.size(), file_tensors - 51);
    EXPECT_EQ(m.stages.size(), 5u);
    EXPECT_EQ(m.stages[0].patch, 23);
    EXPECT_EQ(m.stages[4].out_dim, 1024);
    EXPECT_EQ(m.semantic_depth, 4);
    EXPECT_FLOAT_EQ(m.window_ratio, 2.0f);
    EXPECT_EQ(m.resample_kernel, w.values("resample.kernel"));

    EXPECT_EQ(m.get("stage.2.l0.ffn1.weight")->type, GGML_TYPE_BF16);
    EXPECT_EQ(m.get("stage.1.l0.qkv.weight")->type, GGML_TYPE_BF16);  // F16 widened and narrowed
    EXPECT_EQ(m.get("stage.0.in.weight")->type, GGML_TYPE_Q8_0);
    EXPECT_EQ(m.get("sem_head.2.pw1.weight")->type, GGML_TYPE_BF16);
    EXPECT_EQ(m.get("sem_enc.in.weight")->type, GGML_TYPE_BF16);
    // F32 weights and biases are kept as their bfloat16 values; norms and snakes as stored.
    const std::vector<float> conv = backend_values(m.get("enc.in.weight"));
    const std::vector<float> stored = w.values("enc.in.weight");
    EXPECT_TRUE(std::all_of(conv.begin(), conv.end(), bf16_exact));
    // Shows that the stored values had bits to lose. Otherwise the rounding check below would also
    // pass on an untouched copy.
    EXPECT_NE(conv, stored);
    for (size_t i = 0; i < conv.size(); ++i) {
        EXPECT_EQ(conv[i], ggml_bf16_to_fp32(ggml_fp32_to_bf16(stored[i])));
    }
    EXPECT_EQ(backend_values(m.get("stage.3.l0.norm1.weight")), w.values("stage.3.l0.norm1.weight"));
    EXPECT_EQ(backend_values(m.get("enc.b1.res2.snake2.alpha")), w.values("enc.b1.res2.snake2.alpha"));

    ASSERT_EQ(m.quantizers.size(), 10u);
    EXPECT_EQ(m.quantizers[0].in_dim, 768);
    EXPECT_EQ(m.quantizers[9].in_dim, 1024);
    const auto & q = m.quantizers[3];
    EXPECT_EQ(q.codebook, w.values("rvq.3.codebook"));
    // Looks at a sample of the codes: a unit vector has a squared length of 1 up to float error.
    for (int e2 = 0; e2 < q.codebook_size; e2 += 511) {
        EXPECT_NEAR(q.codebook_unit_norm2[e2], 1.0f, 1e-5f);
    }

    // Freeing must be repeatable: the destructor of e adds a third call on the already emptied
    // model.
    qeb_encoder_free(e.model);
    qeb_encoder_free(e.model);
    EXPECT_EQ(e.model.backend, nullptr);
    EXPECT_TRUE(e.model.quantizers.empty());
    EXPECT_TRUE(e.model.tensors.empty());
}

TEST(CodecEncoderLoader, RefusesBrokenFilesWithTheirReason) {
    // One change to an otherwise valid file, with the reason the loader must print for it.
    struct mutation {
        const char * reason;
        std::function<void(fixture::gguf_writer &)> apply;
    };
    // Some changes are very small. 2.0000002f is the next float above 2.0f, so window_ratio has no
    // tolerance of even one step. hop is stored as a signed integer with the value 2940, the
    // number of input samples per frame. The context list has four entries for five stages.
    const std::vector<mutation> cases = {
        {"architecture", [](auto & w) { w.set_str("general.architecture", "ririvadi_istft"); }},
        {"metadata", [](auto & w) { w.set_f32(k_key + "ln_eps", 0.0f); }},
        {"metadata", [](auto & w) { w.drop_key(k_key + "context_frames"); }},
        {"metadata", [](auto & w) { w.set_i32(k_key + "hop", 2940); }},
        {"recipe dimensions", [](auto & w) { w.set_f32(k_key + "window_ratio", 2.0000002f); }},
        {"recipe dimensions", [](auto & w) { w.set_u32(k_key + "lane_frames", 301); }},
        {"stage metadata", [](auto & w) { w.set_arr_i32(k_key + "stage.context", {256, 128, 64, 32}); }},
        {"stage dimensions", [](auto & w) { w.set_arr_i32(k_key + "stage.in_dim", {5888, 256, 512, 512, 512}); }},
        {"stage dimensions", [](auto & w) { w.set_arr_i32(k_key + "stage.n_head", {4, 4, 2, 4, 4}); }},
        {"latent dimension", [](auto & w) { w.set_arr_i32(k_key + "stage.out_dim", {256, 256, 256, 256, 512}); }},
        {"RVQ/resampler must be F32", [](auto & w) { w.retype_tensor("rvq.4.codebook", GGML_TYPE_F16); }},
        {"tensor precision", [](auto & w) { w.retype_tensor("stage.0.l0.norm1.weight", GGML_TYPE_F16); }},
        {"tensor precision", [](auto & w) { w.retype_tensor("sem_enc.1.pw1.weight", GGML_TYPE_F16); }},
        {"acoustic input convolution", [](auto & w) { w.drop_tensor("enc.in.bias"); }},
        {"acoustic downsampling block", [](auto & w) { w.reshape_tensor("enc.b1.conv.weight", {128, 256, 4}); }},
        {"acoustic residual unit", [](auto & w) { w.reshape_tensor("enc.b0.res2.conv2.weight", {64, 64, 3}); }},
        {"transformer projection", [](auto & w) { w.reshape_tensor("stage.2.out.weight", {256, 128}); }},
        {"transformer normalization/scale", [](auto & w) { w.drop_tensor("stage.4.l0.ffn_scale"); }},
        {"transformer linear", [](auto & w) { w.reshape_tensor("stage.3.l0.qkv.weight", {256, 256}); }},
        {"semantic ConvNeXt", [](auto & w) { w.reshape_tensor("sem_head.3.pw1.bias", {2047}); }},
        {"semantic projection", [](auto & w) { w.drop_tensor("sem_head.out.bias"); }},
        {"resampler", [](auto & w) { w.reshape_tensor("resample.kernel", {768, 736}); }},
        {"RVQ input projection/original codebook/output projection",
         [](auto & w) { w.reshape_tensor("rvq.9.codebook", {8, 4095}); }},
    };
    const std::string dir = fixture::test_dir();
    for (const mutation & c : cases) {
        SCOPED_TRACE(c.reason);
        // A fresh fixture for each case, so that the changes do not pile up and the printed reason
        // belongs to one change.
        fixture::gguf_writer w;
        fixture::build_codec_encoder(w);
        c.apply(w);
        const std::string path = dir + "/broken.gguf";
        ASSERT_TRUE(w.write(path));
        loaded_encoder e(path);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.log, k_invalid + c.reason + "\n");
        // A refused file must leave the model empty, also when the failing check comes late, as
        // with the last codebook.
        EXPECT_EQ(e.model.backend, nullptr);
        EXPECT_TRUE(e.model.tensors.empty());
        EXPECT_TRUE(e.model.quantizers.empty());
    }
    loaded_encoder absent(dir + "/absent.gguf");
    EXPECT_FALSE(absent.ok);
    const std::string line = "qeb-encoder: cannot open " + dir + "/absent.gguf\n";
    // This also protects the subtraction below: sizes are unsigned, and a log shorter than the
    // line would make the offset wrap.
    ASSERT_GE(absent.log.size(), line.size());  // ggml's own reader adds a line before ours
    EXPECT_EQ(absent.log.substr(absent.log.size() - line.size()), line);
}

TEST(CodecEncoderQuantizer, ChoosesTheCodeOfLargestCosine) {
    struct quantize_case {
        const char * what;
        std::vector<std::vector<float>> codes;
        std::vector<float> input;  // frames of 2 values
        std::vector<int32_t> want;
    };
    // In the first case a plain dot product would choose code 0 for the frame (0.2, 3.0), as 0.2 *
    // 10 = 2 beats 3 * 0.1 = 0.3. Between unit vectors code 1 wins, with a cosine near 1 against
    // about 0.07. For a zero projection the distance comes down to the squared norms of the unit
    // codes, here 1, 0 and 0, and the first of the equals is code 1.
    const std::vector<quantize_case> cases = {
        {"by direction, not length", {{10, 0}, {0, 0.1f}, {-1, 0}}, {0.2f, 3.0f, -5.0f, 0.1f}, {1, 2}},
        {"equal distances take the lower index", {{0, 1}, {1, 0}, {0, 2}}, {0.0f, 4.0f}, {0}},
        {"a zero projection takes the first code of smallest unit norm", {{1, 0}, {0, 0}, {0, 0}}, {0.0f, 0.0f}, {1}},
        {"a NaN distance never wins", {{NAN, 0}, {0, 1}}, {1.0f, 0.0f}, {1}},
        {"no distance at all gives code 0", {{NAN, 0}, {NAN, 1}}, {1.0f, 0.0f}, {0}},
    };
    for (const quantize_case & c : cases) {
        SCOPED_TRACE(c.what);
        const auto q = small_quantizer(c.codes);
        std::vector<float> out;
        std::vector<int32_t> codes;
        // The call must return false when the chosen code holds a NaN, as in the last case, but
        // the code indices are still filled in and checked.
        const bool finite = std::all_of(c.codes[c.want[0]].begin(), c.codes[c.want[0]].end(),
                                        [](float v) { return std::isfinite(v); });
        EXPECT_EQ(qeb_encoder_quantize(q, c.input, out, codes, "q", {}), finite);
        EXPECT_EQ(codes, c.want);
        if (finite) {
            // The output is the stored code vector of the choice, through the identity projections.
            for (size_t t = 0; t < codes.size(); ++t) {
                EXPECT_NEAR(out[2 * t], c.codes[codes[t]][0], 1e-6f);
                EXPECT_NEAR(out[2 * t + 1], c.codes[codes[t]][1], 1e-6f);
            }
        }
    }

    const auto q = small_quantizer({{1, 0}, {0, 1}});
    std::vector<std::string> names;
    std::vector<float> out;
    std::vector<int32_t> codes;
    // Refuses the second array it is shown. The three frames arrive first as 8 code values each
    // and then as 2 outputs each; after the refusal nothing more may be traced and the call must
    // return false.
    auto trace = [&](const std::string & name, const float *, int64_t rows, int64_t cols) {
        names.push_back(name + " " + std::to_string(rows) + "x" + std::to_string(cols));
        return name != "lane.0.rvq.1.quantized";
    };
    EXPECT_FALSE(qeb_encoder_quantize(q, {1, 0, 0, 1, 1, 1}, out, codes, "lane.0.rvq.1", trace));
    EXPECT_EQ(names, (std::vector<std::string>{"lane.0.rvq.1.projected 3x8", "lane.0.rvq.1.quantized 3x2"}));
}

TEST(CodecEncoder, RefusesInputOutsideItsRules) {
    loaded_pair p;
    ASSERT_TRUE(p.ok);
    const std::vector<float> pcm = fixture::random_values(100, 1, 0.3f);
    std::vector<float> nan_pcm = pcm, inf_pcm = pcm;
    nan_pcm[50] = NAN;
    // The last sample, so a scan that stops one short would miss it.
    inf_pcm[99] = INFINITY;
    struct input_case {
        const char * what;
        const float * samples;
        int64_t n;
    };
    // 26460001 is one sample more than 600 * 44100. The buffer behind that case holds 100 samples,
    // so the length has to be rejected before the samples are read.
    const input_case cases[] = {
        {"no samples", pcm.data(), 0},     {"null pointer", nullptr, 100},       {"a NaN", nan_pcm.data(), 100},
        {"an infinity", inf_pcm.data(), 100}, {"over 600 s", pcm.data(), 26460001},
    };
    for (const input_case & c : cases) {
        SCOPED_TRACE(c.what);
        // Starts filled, to show that a refusal clears the caller's vector and leaves no old codes
        // in it.
        std::vector<int32_t> codes = {1, 2, 3};
        testing::internal::CaptureStderr();
        EXPECT_FALSE(qeb_encode(p.encoder.model, p.ssl, c.samples, (int) c.n, codes));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), k_bad_input);
        EXPECT_TRUE(codes.empty());
    }
    // A model that was never loaded is refused with the same message as bad audio.
    qeb_encoder_model empty;
    std::vector<int32_t> codes;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(qeb_encode(empty, p.ssl, pcm.data(), 100, codes));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), k_bad_input);
}

TEST(CodecEncoder, OneSecondBecomesRepeatableCodes) {
    loaded_pair p;
    ASSERT_TRUE(p.ok);
    const int n = 44100;
    const std::vector<float> pcm = fixture::random_values(n, 3, 0.3f);
    std::vector<int32_t> a, b;
    std::vector<std::string> names;
    std::map<std::string, std::vector<float>> kept;
    // Copies the arrays that the checks below need, since the callback receives a bare pointer,
    // and returns true so that the encode runs to its end.
    auto trace = [&](const std::string & name, const float * data, int64_t rows, int64_t cols) {
        names.push_back(name);
        for (const char * wanted : {"lane.0.ssl", "lane.0.pooled", "lane.0.acoustic", "lane.0.semantic_prediction",
                                    "lane.0.residual"}) {
            if (name == wanted) {
                kept[name].assign(data, data + rows * cols);
            }
        }
        EXPECT_TRUE(std::all_of(data, data + rows * cols, [](float v) { return std::isfinite(v); })) << name;
        if (name == "internal_audio") {
            // The internal rate has 2944 samples per frame where the input has 2940, so 15 frames
            // make 44160 samples.
            EXPECT_EQ(rows, 15 * 2944);
        }
        if (name == "lane.0.ssl") {
            // The row count of a full lane, although one second of sound covers just 15 of its 300
            // frames.
            EXPECT_EQ(rows, 999);
        }
        return true;
    };
    ASSERT_TRUE(qeb_encode_diagnostic(p.encoder.model, p.ssl, pcm.data(), n, a, trace));
    ASSERT_EQ(a.size(), 15u * 10);  // ceil(44100 / 2940) frames
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](int32_t c) { return c >= 0 && c < 4096; }));
    // Ten codebooks that are not all the same code: the residual stages see real values.
    for (int q = 0; q < 10; ++q) {
        // Codes lie frame by frame, ten to a frame, so codebook q is found at q, q + 10, q + 20
        // and so on.
        std::vector<int32_t> column;
        for (int t = 0; t < 15; ++t) {
            column.push_back(a[t * 10 + q]);
        }
        EXPECT_GT(std::set<int32_t>(column.begin(), column.end()).size(), 1u) << "codebook " << q;
    }
    EXPECT_EQ(names.front(), "internal_audio");
    EXPECT_EQ(names.back(), "codes");

    // The pooled features: the mean of the piecewise-constant SSL rows over a window of
    // window_ratio lane frames centred on each frame, clipped to the rows.
    const std::vector<float> & ssl = kept["lane.0.ssl"];
    const std::vector<float> & pooled = kept["lane.0.pooled"];
    ASSERT_EQ(ssl.size(), 999u * 1024);
    ASSERT_EQ(pooled.size(), 300u * 1024);
    // A lane frame spans 999 / 300 = 3.33 rows, and with a window_ratio of 2 the window reaches
    // 3.33 rows to each side. Frame 0 is centred on 1.665, so its window runs from -1.665, clipped
    // to 0, up to 4.995.
    const double N = 999, step = N / 300, half = p.encoder.model.window_ratio * step / 2;
    double worst = 0;
    for (int j = 0; j < 300; j += 7) {
        const double lo = std::max(0.0, step * (j + 0.5) - half), hi = std::min(N, step * (j + 0.5) + half);
        for (int c = 0; c < 1024; c += 5) {
            double sum = 0;
            for (int r = (int) lo; r < std::min(999.0, std::ceil(hi)); ++r) {
                // A row counts by the part of it that lies inside the window. For frame 0, rows 0
                // to 3 count in full and row 4 by 0.995, and the sum is divided by 4.995. A
                // clipped window is thus averaged over its shorter length, not over the full 6.66.
                sum += ssl[(size_t) r * 1024 + c] * (std::min(hi, r + 1.0) - std::max(lo, (double) r));
            }
            worst = std::max(worst, std::fabs(pooled[(size_t) j * 1024 + c] - sum / (hi - lo)));
        }
    }
    EXPECT_LT(worst, 1e-3);
    // What codebooks 1 to 9 quantize: the acoustic latent minus the semantic prediction.
    const std::vector<float> & acoustic = kept["lane.0.acoustic"];
    const std::vector<float> & prediction = kept["lane.0.semantic_prediction"];
    const std::vector<float> & residual = kept["lane.0.residual"];
    ASSERT_EQ(residual.size(), 300u * 1024);
    ASSERT_EQ(acoustic.size(), residual.size());
    ASSERT_EQ(prediction.size(), residual.size());
    // With a prediction near zero the residual would equal the acoustic latent, and the
    // subtraction check below would prove little.
    EXPECT_GT(fixture::max_abs(prediction), 0.1f);
    for (size_t i = 0; i < residual.size(); ++i) {
        // Compared without tolerance, so the residual must come from a float subtraction of the
        // very values that were traced.
        ASSERT_EQ(residual[i], acoustic[i] - prediction[i]) << i;
    }

    // The plain call must agree with the traced one: tracing may not influence the codes, and a
    // second encode on the same models may not either.
    ASSERT_TRUE(qeb_encode(p.encoder.model, p.ssl, pcm.data(), n, b));
    EXPECT_EQ(a, b);
}

TEST(CodecEncoder, ASecondLaneRepeatsTheLast150FramesAsContext) {
    loaded_pair p;
    ASSERT_TRUE(p.ok);
    const int n = 882001;  // 301 frames: lane 1 holds frames 150..299 as context and frame 300
    const std::vector<float> pcm = fixture::random_values(n, 4, 0.3f);
    std::vector<float> lane_rate;
    std::vector<std::string> names;
    auto trace = [&](const std::string & name, const float * data, int64_t rows, int64_t cols) {
        names.push_back(name);
        if (name == "internal_audio") {
            EXPECT_EQ(rows, 301 * 2944);
            lane_rate.assign(data, data + rows * cols);
        }
        if (name == "lane.1.audio") {
            EXPECT_EQ(rows, 883200);
            // Frames 150 to 300 are 151 frames, taken unchanged from the resampled signal. The
            // other 149 of the lane's 300 frames are silence.
            EXPECT_TRUE(std::equal(data, data + 151 * 2944, lane_rate.begin() + 150 * 2944));
            EXPECT_TRUE(std::all_of(data + 151 * 2944, data + rows, [](float v) { return v == 0.0f; }));
        }
        if (name == "lane.1.teacher_audio") {
            // The same stretch at the input rate: it starts at sample 441000 and holds the 441001
            // samples up to the end of the signal.
            EXPECT_TRUE(std::equal(data, data + (n - 150 * 2940), pcm.begin() + 150 * 2940));
            EXPECT_TRUE(std::all_of(data + (n - 150 * 2940), data + rows, [](float v) { return v == 0.0f; }));
            return false;  // stops the encode before the second lane computes
        }
        return true;
    };
    std::vector<int32_t> codes;
    EXPECT_FALSE(qeb_encode_diagnostic(p.encoder.model, p.ssl, pcm.data(), n, codes, trace));
    // Lane 0 had got through its last codebook, as the final check shows, yet a stopped encode
    // must not hand out partial codes.
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(names.back(), "lane.1.teacher_audio");
    EXPECT_NE(std::find(names.begin(), names.end(), "lane.0.rvq.9.codes"), names.end());
}

TEST(CodecEncoder, ResamplesToTheLaneRateKeepingATone) {
    loaded_pair p;
    ASSERT_TRUE(p.ok);
    const int n = 22050;
    std::vector<float> pcm(n);
    for (int i = 0; i < n; ++i) {
        pcm[i] = (float) (0.5 * std::sin(2.0 * M_PI * 1000.0 * i / 44100.0));
    }
    std::vector<float> lane_rate;
    auto trace = [&](const std::string & name, const float * data, int64_t rows, int64_t) {
        if (name == "internal_audio") {
            lane_rate.assign(data, data + rows);
        }
        return false;  // the resampled signal is all this test needs
    };
    std::vector<int32_t> codes;
    EXPECT_FALSE(qeb_encode_diagnostic(p.encoder.model, p.ssl, pcm.data(), n, codes, trace));
    ASSERT_EQ(lane_rate.size(), 8u * 2944);  // ceil(22050 / 2940) frames, zero-extended
    // The ratio 736 / 735 takes 44100 Hz to 44160 Hz, so 22050 samples become exactly 22080. Eight
    // frames hold 23552, and the remaining 1472 samples must be zero.
    const int resampled = (int) std::ceil(n * 736.0 / 735.0);
    double worst = 0;
    // Leaves out 100 samples at each end, where the resampling filter reaches past the signal and
    // the tone is cut off.
    for (int i = 100; i < resampled - 100; ++i) {
        // The same 1000 Hz tone, counted with 44160 samples to the second. A wrong ratio would
        // show up as a phase error that grows with i.
        worst = std::max(worst, std::fabs(lane_rate[i] - 0.5 * std::sin(2.0 * M_PI * 1000.0 * i / 44160.0)));
    }
    EXPECT_LT(worst, 2e-3);
    EXPECT_TRUE(std::all_of(lane_rate.begin() + resampled, lane_rate.end(), [](float v) { return v == 0.0f; }));
}

namespace {

// Rounds by way of float and returns a double, so the reference loops lose precision just where
// this is called.
double round_bf16(double x) {
    return ggml_bf16_to_fp32(ggml_fp32_to_bf16((float) x));
}

// round, causal dilated convolution of the backend's (bfloat16-valued) weights, round, bias, round.
std::vector<double> reference_conv(const qeb_model & m, const std::string & name, const std::vector<double> & x,
                                   int64_t C, int64_t T, int dilation) {
    const ggml_tensor * wt = m.get(name + ".weight");
    // The weight is stored as [inputs, outputs, taps] with inputs running fastest, hence the index
    // c + C * (o + C * k). Inputs and outputs both number C.
    const int64_t K = wt->ne[2];
    const std::vector<float> w = backend_values(wt), b = backend_values(m.get(name + ".bias"));
    std::vector<double> y(C * T);
    for (int64_t t = 0; t < T; ++t) {
        for (int64_t o = 0; o < C; ++o) {
            double s = 0;
            for (int64_t k = 0; k < K; ++k) {
                // The last tap reads the current frame and the earlier ones reach back in steps of
                // the dilation: three taps at dilation 3 would read frames 4, 7 and 10 for frame
                // 10. Frames before the start count as zero.
                const int64_t src = t - dilation * (K - 1 - k);
                for (int64_t c = 0; src >= 0 && c < C; ++c) {
                    s += w[c + C * (o + C * k)] * round_bf16(x[src * C + c]);
                }
            }
            y[t * C + o] = round_bf16(round_bf16(s) + b[o]);
        }
    }
    return y;
}

// Computes x + inv_alpha * sin(alpha * x)^2 with one pair of parameters per channel. inv_alpha is
// read as a tensor of its own, not derived from alpha, and nothing is rounded here.
std::vector<double> reference_snake(const qeb_model & m, const std::string & name, const std::vector<double> & x,
                                     int64_t C) {
    const std::vector<float> a = backend_values(m.get(name + ".alpha")), inv = backend_values(m.get(name + ".inv_alpha"));
    std::vector<double> y(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const double s = std::sin(a[i % C] * x[i]);
        y[i] = x[i] + inv[i % C] * s * s;
    }
    return y;
}

// Marks a rounding point. The layer norm and product helpers below return unrounded doubles, so
// the caller decides where to round.
std::vector<double> rounded(std::vector<double> v) {
    std::transform(v.begin(), v.end(), v.begin(), round_bf16);
    return v;
}

// The exact form with erf; the tanh approximation would bring in a difference of its own.
double gelu(double x) {
    return 0.5 * x * (1.0 + std::erf(x / std::sqrt(2.0)));
}

// Per frame of C values: layer norm, times the weight, plus the bias.
std::vector<double> reference_layer_norm(const qeb_model & m, const std::string & name, const std::vector<double> & x,
                                         int64_t C, double eps) {
    const std::vector<float> w = backend_values(m.get(name + ".weight")), b = backend_values(m.get(name + ".bias"));
    std::vector<double> y(x.size());
    for (size_t t = 0; t < x.size() / C; ++t) {
        double mean = 0, var = 0;
        for (int64_t c = 0; c < C; ++c) {
            mean += x[t * C + c] / C;
        }
        for (int64_t c = 0; c < C; ++c) {
            // The variance divides by C, not C - 1. eps is added under the root below, which keeps
            // a frame of equal values from dividing by zero.
            var += (x[t * C + c] - mean) * (x[t * C + c] - mean) / C;
        }
        for (int64_t c = 0; c < C; ++c) {
            y[t * C + c] = (x[t * C + c] - mean) / std::sqrt(var + eps) * w[c] + b[c];
        }
    }
    return y;
}

// The weight [I, O] times each frame of I values, plus the bias when the model has one under name.
std::vector<double> reference_product(const qeb_model & m, const std::string & weight, const std::vector<double> & x,
                                      const std::string & bias = {}) {
    const ggml_tensor * wt = m.get(weight);
    const int64_t I = wt->ne[0], O = wt->ne[1];
    const std::vector<float> w = backend_values(wt);
    const std::vector<float> b = bias.empty() ? std::vector<float>(O, 0.0f) : backend_values(m.get(bias));
    std::vector<double> y(x.size() / I * O);
    for (size_t t = 0; t < x.size() / I; ++t) {
        for (int64_t o = 0; o < O; ++o) {
            double s = 0;
            for (int64_t i = 0; i < I; ++i) {
                // Row o of the weight starts at o * I, so an output is the dot product of one row
                // with the frame.
                s += (double) w[o * I + i] * x[t * I + i];
            }
            y[t * O + o] = s + b[o];
        }
    }
    return y;
}

// Worst |got - want| / (1 + |want|).
double worst_relative(const std::vector<float> & got, const std::vector<double> & want) {
    EXPECT_EQ(got.size(), want.size());
    double worst = 0;
    // Stops at the shorter array, because a failed EXPECT_EQ above is recorded but does not leave
    // the function.
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        // The 1 in the divisor makes the measure absolute near zero and relative for large values:
        // an error of 0.01 at 0 and an error of 0.1 at 9 both count as 0.01.
        worst = std::max(worst, std::fabs(got[i] - want[i]) / (1.0 + std::fabs(want[i])));
    }
    return worst;
}

}  // namespace

TEST(CodecEncoderGraph, PatchInterleavesFramesOfEachChannel) {
    loaded_encoder e;
    ASSERT_TRUE(e.ok) << e.log;
    const int64_t C = 2, T = 6, P = 3;
    std::vector<float> input(C * T);
    for (size_t i = 0; i < input.size(); ++i) {
        input[i] = (float) i;  // frame t, channel c holds 2t + c
    }
    qeb_encoder_detail::encoder_graph g(e.model);
    // The graph is used in the order allocate, upload, run, download. Patching rearranges values
    // without adding any, so room for the input is also enough for the result.
    ASSERT_TRUE(g.allocate(C * T * sizeof(float)));
    ASSERT_TRUE(g.upload(input.data(), C, T));
    ASSERT_TRUE(g.run([&](ggml_context * ctx, ggml_cgraph *, ggml_tensor * x) {
        return qeb_encoder_detail::patch(ctx, x, P);
    }));
    EXPECT_EQ(g.channels, P * C);
    EXPECT_EQ(g.frames, T / P);
    // token 0: channel 0 of frames 0, 1, 2, then channel 1 of them; token 1 the same from frame 3
    EXPECT_EQ(g.download(), (std::vector<float>{0, 2, 4, 1, 3, 5, 6, 8, 10, 7, 9, 11}));
}

TEST(CodecEncoderGraph, TransformerStepMatchesPlainLoops) {
    loaded_encoder e;
    ASSERT_TRUE(e.ok) << e.log;
    const qeb_model & m = e.model;
    // More queries than one chunk of 512, and a window far shorter than the sequence.
    qeb_stage_hp stage = m.stages[0];
    stage.context = 24;
    const int64_t D = stage.d_model, H = stage.n_head, hd = D / H, S = 600, w = stage.context;
    const std::vector<float> input = fixture::random_values(D * S, 21, 1.0f);
    qeb_encoder_detail::stage_inputs inputs;
    // Positions and mask depend on the sequence length and the window, and must be built before
    // run, whose callback reads them.
    ASSERT_TRUE(inputs.build(m, S, w));
    qeb_encoder_detail::encoder_graph g(m);
    ASSERT_TRUE(g.allocate(D * S * sizeof(float)));
    ASSERT_TRUE(g.upload(input.data(), D, S));
    std::map<std::string, std::vector<float>> traced;
    auto keep = [&](const std::string & name, const float * data, int64_t rows, int64_t cols) {
        traced[name].assign(data, data + rows * cols);
        return true;
    };
    ASSERT_TRUE(g.run(
        [&](ggml_context * ctx, ggml_cgraph * graph, ggml_tensor * x) {
            return qeb_encoder_detail::transformer(ctx, graph, m, x, "stage.0.l0", stage, inputs.positions,
                                                   inputs.mask);
        },
        keep, "t"));
    const std::vector<float> got = g.download();

    const std::string p = "stage.0.l0";
    const std::vector<double> x(input.begin(), input.end());
    const std::vector<double> h = rounded(reference_layer_norm(m, p + ".norm1", x, D, m.ln_eps));
    std::vector<double> qkv = rounded(reference_product(m, p + ".qkv.weight", h));
    // Rotary embedding of queries and keys: adjacent channel pairs of each head.
    for (int64_t t = 0; t < S; ++t) {
        for (int64_t part = 0; part < 2; ++part) {
            for (int64_t n = 0; n < H; ++n) {
                // A frame holds its queries, keys and values one after another, D numbers each,
                // and each of these parts is split into H heads of hd. part takes the values 0 and
                // 1, so the third part, the values, stays unrotated.
                double * head = &qkv[t * 3 * D + part * D + n * hd];
                for (int64_t i = 0; i < hd / 2; ++i) {
                    const double theta = t * std::pow(10000.0, -2.0 * i / hd);
                    // Both numbers are copied first, because each rotated value needs both old
                    // ones.
                    const double a = head[2 * i], b = head[2 * i + 1];
                    head[2 * i] = round_bf16(a * std::cos(theta) - b * std::sin(theta));
                    head[2 * i + 1] = round_bf16(a * std::sin(theta) + b * std::cos(theta));
                }
            }
        }
    }
    // Query t attends to keys max(0, t - w + 1) .. t.
    std::vector<double> attended(D * S);
    for (int64_t t = 0; t < S; ++t) {
        for (int64_t n = 0; n < H; ++n) {
            // With a window of 24, query 23 is the last to see frame 0, and query 100 sees keys 77
            // to 100, itself included.
            const int64_t first = std::max<int64_t>(0, t - w + 1);
            std::vector<double> score;
            for (int64_t j = first; j <= t; ++j) {
                double s = 0;
                for (int64_t i = 0; i < hd; ++i) {
                    s += qkv[t * 3 * D + n * hd + i] * qkv[j * 3 * D + D + n * hd + i];
                }
                score.push_back(s / std::sqrt((double) hd));
            }
            const double top = *std::max_element(score.begin(), score.end());
            double total = 0;
            for (double & s : score) {
                // Subtracting the largest score makes the greatest exponent 0, so exp cannot
                // overflow. The factor cancels in the division by total, which leaves the softmax
                // as it was.
                s = std::exp(s - top);
                total += s;
            }
            for (int64_t i = 0; i < hd; ++i) {
                double o = 0;
                for (int64_t j = first; j <= t; ++j) {
                    o += score[j - first] / total * qkv[j * 3 * D + 2 * D + n * hd + i];
                }
                attended[t * D + n * hd + i] = round_bf16(o);
            }
        }
    }
    // The key joins the "t" given to run with the name of the step. Attention is compared on its
    // own first, so a difference there can be told from one in the feed-forward half.
    EXPECT_LT(worst_relative(traced["t.stage.0.l0.sdpa"], attended), 2e-2);

    const std::vector<float> attn_scale = backend_values(m.get(p + ".attn_scale"));
    const std::vector<float> ffn_scale = backend_values(m.get(p + ".ffn_scale"));
    // Goes on from the reference's own attention, not the traced one, so the last comparison
    // covers the whole step independently.
    const std::vector<double> a = rounded(reference_product(m, p + ".wo.weight", attended));
    std::vector<double> x1(D * S);
    for (size_t i = 0; i < x1.size(); ++i) {
        // The branch was rounded above but its scaled sum with x is not. The scale has one value
        // per channel, hence i % D.
        x1[i] = x[i] + a[i] * attn_scale[i % D];
    }
    const std::vector<double> h2 = rounded(reference_layer_norm(m, p + ".norm2", x1, D, m.ln_eps));
    std::vector<double> f = rounded(reference_product(m, p + ".ffn1.weight", h2));
    std::transform(f.begin(), f.end(), f.begin(), [](double v) { return round_bf16(gelu(v)); });
    f = rounded(reference_product(m, p + ".ffn2.weight", f));
    std::vector<double> y(D * S);
    for (size_t i = 0; i < y.size(); ++i) {
        y[i] = x1[i] + f[i] * ffn_scale[i % D];
    }
    EXPECT_LT(worst_relative(got, y), 1e-2);
}

TEST(CodecEncoderGraph, ConvNeXtStepMatchesPlainLoops) {
    loaded_encoder e;
    ASSERT_TRUE(e.ok) << e.log;
    const qeb_model & m = e.model;
    const int64_t C = 768, T = 12, K = 7;
    const std::vector<float> input = fixture::random_values(C * T, 31, 1.0f);
    qeb_encoder_detail::encoder_graph g(m);
    // Room for 2048 values per frame, well above the 768 that go in and come out.
    ASSERT_TRUE(g.allocate(2048 * T * sizeof(float)));
    ASSERT_TRUE(g.upload(input.data(), C, T));
    ASSERT_TRUE(g.run([&](ggml_context * ctx, ggml_cgraph * graph, ggml_tensor * x) {
        return qeb_encoder_detail::convnext(ctx, graph, m, x, "sem_enc.1", true);
    }));
    const std::vector<float> got = g.download();

    const std::string p = "sem_enc.1";
    const std::vector<double> x(input.begin(), input.end());
    const std::vector<float> dw = backend_values(m.get(p + ".dw.weight")), dw_b = backend_values(m.get(p + ".dw.bias"));
    // Causal depthwise convolution: tap i of frame t reads frame t + i - 6.
    std::vector<double> h(C * T);
    for (int64_t t = 0; t < T; ++t) {
        for (int64_t c = 0; c < C; ++c) {
            double s = 0;
            for (int64_t i = 0; i < K; ++i) {
                // For frame 2, tap 4 reads frame 0, while taps 0 to 3 fall before the start and
                // add nothing.
                const int64_t src = t + i - (K - 1);
                s += src >= 0 ? round_bf16(x[src * C + c]) * dw[c + C * i] : 0.0;
            }
            h[t * C + c] = round_bf16(round_bf16(s) + dw_b[c]);
        }
    }
    // This norm uses convnext_eps, whereas the transformer check uses ln_eps.
    h = rounded(reference_layer_norm(m, p + ".norm", h, C, m.convnext_eps));
    h = rounded(reference_product(m, p + ".pw1.weight", h, p + ".pw1.bias"));
    std::transform(h.begin(), h.end(), h.begin(), [](double v) { return round_bf16(gelu(v)); });
    h = rounded(reference_product(m, p + ".pw2.weight", h, p + ".pw2.bias"));
    for (size_t i = 0; i < h.size(); ++i) {
        // The sum with the input is rounded here, unlike the residual sums of the transformer. The
        // last check depends on this rounding being done by the graph as well.
        h[i] = round_bf16(x[i] + h[i]);
    }
    EXPECT_LT(worst_relative(got, h), 1e-2);
    EXPECT_TRUE(std::all_of(got.begin(), got.end(), bf16_exact));  // the sem_enc blocks round their output
}

TEST(CodecEncoderGraph, ResidualUnitMatchesPlainLoops) {
    loaded_encoder e;
    ASSERT_TRUE(e.ok) << e.log;
    const int64_t C = 64, T = 40;
    const std::vector<float> input = fixture::random_values(C * T, 8, 1.0f);
    qeb_encoder_detail::encoder_graph g(e.model);
    ASSERT_TRUE(g.allocate(C * T * sizeof(float)));
    ASSERT_TRUE(g.upload(input.data(), C, T));
    ASSERT_TRUE(g.run([&](ggml_context * ctx, ggml_cgraph * graph, ggml_tensor * x) {
        return qeb_encoder_detail::residual(ctx, graph, e.model, x, "enc.b0.res1", 3);
    }));
    const std::vector<float> got = g.download();

    const std::vector<double> x(input.begin(), input.end());
    std::vector<double> h = reference_snake(e.model, "enc.b0.res1.snake1", x, C);
    // The first convolution takes the dilation given to the unit, 3, and the second one below runs
    // at dilation 1. The snake comes before each convolution, not after it.
    h = reference_conv(e.model, "enc.b0.res1.conv1", h, C, T, 3);
    h = reference_snake(e.model, "enc.b0.res1.snake2", h, C);
    h = reference_conv(e.model, "enc.b0.res1.conv2", h, C, T, 1);
    double worst = 0;
    for (size_t i = 0; i < h.size(); ++i) {
        // The input is added to the branch without another rounding. The error is scaled in the
        // same way as in worst_relative.
        worst = std::max(worst, std::fabs(got[i] - (x[i] + h[i])) / (1.0 + std::fabs(x[i] + h[i])));
    }
    EXPECT_LT(worst, 5e-3);  // a few bfloat16 steps where a rounding point lands the other way

    // A step whose output does not fit the buffers fails without computing.
    EXPECT_FALSE(g.run([&](ggml_context * ctx, ggml_cgraph *, ggml_tensor * x2) {
        return ggml_concat(ctx, x2, x2, 1);
    }));
    EXPECT_EQ(g.frames, T);
}
