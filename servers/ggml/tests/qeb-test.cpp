/*
 * Writes small decoder files with the fixture, loads them on the CPU and checks the samples, log
 * lines and stream state that come back. Codes are stored as ten values per step and are delayed
 * by codebook: codebook k of frame f sits at step f + k, so H steps hold H - 9 complete frames.
 * Stream calls take the total number of frames wanted so far, not an increment, and a flush ends
 * the stream. Results are compared exactly where the same graphs run, and against a tolerance
 * relative to the peak where chunk borders or the arithmetic differ. The last tests run single
 * graph pieces on hand-made tensors without a decoder file.
 */
#include "qeb.h"

#include "codec-fixture.h"
#include "qeb-graph.h"
#include "qeb-stream.h"
#include "real-fft.h"
#include "reference-math.h"
#include "test-dir.h"

#include "ggml-backend.h"
#include "ggml-cpu.h"
#include "gguf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <regex>
#include <thread>

namespace {

// It starts with the quote that closes the file path, so a full log line is the prefix, the path,
// this text and the reason.
const std::string k_not_decoder =
    "' is not a KAVEL3 Mini iSTFT decoder GGUF (reconvert with tools/convert_gguf.py codec-decoder): ";
const std::string k_key = "ririvadi_istft.";

std::string write_codec(const fixture::codec_options & o, const std::function<void(fixture::gguf_writer &)> & edit,
                        const std::string & name = "qeb.gguf") {
    fixture::gguf_writer w;
    fixture::build_codec(w, o);
    // The edit runs on a complete, valid decoder just before it is written, so a case differs from
    // a loadable file only by what its edit changes.
    if (edit) {
        edit(w);
    }
    // Equal names give the same path within a test directory. A test that needs two files side by
    // side must pass different names.
    const std::string path = fixture::test_dir() + "/" + name;
    std::string error;
    EXPECT_TRUE(w.write(path, &error)) << error;
    return path;
}

std::string write_codec(const fixture::codec_options & o = {}) {
    return write_codec(o, nullptr);
}

// A decoder loaded on the CPU for the test's lifetime.
struct loaded_codec {
    qeb_model model;
    // The log is kept for comparison instead of being printed. GoogleTest allows one stderr
    // capture at a time, so an object of this type must not be created while a test has its own
    // capture open.
    explicit loaded_codec(const std::string & path) {
        testing::internal::CaptureStderr();
        ok = qeb_load(model, path.c_str(), false);
        log = testing::internal::GetCapturedStderr();
    }
    // This also runs after a failed load and after a test has already released the model, so it
    // relies on qeb_free accepting a model that holds nothing.
    ~loaded_codec() { qeb_free(model); }
    bool ok = false;
    std::string log;
};

// Decodes with one stream, giving the frame counts of `pieces` in turn, then flushes.
std::vector<float> decode_in_pieces(const qeb_model & m, const std::vector<int32_t> & codes, int H,
                                    const std::vector<int> & pieces) {
    qeb_stream s;
    std::vector<float> out;
    for (int frames : pieces) {
        EXPECT_TRUE(qeb_stream_decode(m, s, codes.data(), H, frames, out)) << frames;
    }
    EXPECT_TRUE(qeb_stream_flush(m, s, out));
    return out;
}

// Only the common length is compared, so callers check the two sizes separately.
float max_diff(const std::vector<float> & a, const std::vector<float> & b) {
    return fixture::max_abs_diff(a.data(), b.data(), std::min(a.size(), b.size()));
}

struct loader_case {
    const char * label;
    std::function<void(fixture::gguf_writer &)> edit;
    std::string reason;  // after the not-a-decoder text; empty: the whole line is `line`
    std::string line = {};
};

// The key is given without its prefix. It also serves the head's n_fft array, which has the same
// element type.
void set_stage_array(fixture::gguf_writer & w, const char * key, std::vector<int32_t> v) {
    w.set_arr_i32(k_key + key, v);
}

}  // namespace

// Each case damages one valid file and expects the load to fail with exactly one line naming the
// first problem found. Metadata problems are reported as missing or inconsistent, tensor problems
// with the tensor's name.
TEST(CodecLoader, RefusesEachBrokenPart) {
    fixture::codec_options o;
    // Two head blocks are needed so that the cases about head.1 have a tensor to damage.
    o.head_depth = 2;
    const std::string tensor = "tensor '";
    const std::string shaped = "' missing or wrongly shaped";
    const std::vector<loader_case> cases = {
        {"no architecture", [](auto & w) { w.drop_key("general.architecture"); }, "architecture"},
        {"other architecture", [](auto & w) { w.set_str("general.architecture", "ririvadi"); }, "architecture"},
        {"architecture not text", [](auto & w) { w.set_u32("general.architecture", 1); }, "architecture"},
        {"key missing", [](auto & w) { w.drop_key(k_key + "sample_rate"); }, "missing metadata"},
        {"unsigned of another type", [](auto & w) { w.set_i32(k_key + "hop", 2940); }, "missing metadata"},
        {"unsigned zero", [](auto & w) { w.set_u32(k_key + "resample.width", 0); }, "missing metadata"},
        {"unsigned above int32", [](auto & w) { w.set_u32(k_key + "latent_dim", 0x80000000u); }, "missing metadata"},
        {"float zero", [](auto & w) { w.set_f32(k_key + "ln_eps", 0.0f); }, "missing metadata"},
        {"float of another type", [](auto & w) { w.set_f64(k_key + "headroom_db", 1.0); }, "missing metadata"},
        {"array too short", [](auto & w) { set_stage_array(w, "stage.n_ff", {64, 64, 64, 64}); }, "missing metadata"},
        {"array of unsigned", [](auto & w) { w.set_arr_u32(k_key + "stage.context", {8, 8, 16, 16, 32}); },
         "missing metadata"},
        {"layer count 0", [](auto & w) { set_stage_array(w, "stage.n_layer", {1, 1, 0, 1, 1}); }, "missing metadata"},
        {"head.step missing", [](auto & w) { w.drop_key(k_key + "head.step"); }, "missing metadata"},
        {"n_fft of three", [](auto & w) { set_stage_array(w, "head.n_fft", {736, 2208, 736}); }, "missing metadata"},
        {"variant missing", [](auto & w) { w.drop_key(k_key + "head.variant"); }, "missing metadata"},
        {"variant not text", [](auto & w) { w.set_u32(k_key + "head.variant", 3); }, "missing metadata"},
        {"other sample rate", [](auto & w) { w.set_u32(k_key + "sample_rate", 48000); }, "inconsistent dimensions"},
        {"other codebook size", [](auto & w) { w.set_u32(k_key + "codebook_size", 1024); },
         "inconsistent dimensions"},
        {"resampler ratio", [](auto & w) { w.set_u32(k_key + "resample.new", 734); }, "inconsistent dimensions"},
        {"other patches", [](auto & w) { set_stage_array(w, "stage.patch", {2, 2, 2, 1, 2}); },
         "inconsistent dimensions"},
        {"last stage projects", [](auto & w) { set_stage_array(w, "stage.out_dim", {32, 32, 32, 32, 16}); },
         "inconsistent dimensions"},
        {"head hop", [](auto & w) { w.set_u32(k_key + "head.hop", 92); }, "inconsistent dimensions"},
        {"fft sizes", [](auto & w) { set_stage_array(w, "head.n_fft", {736, 1472}); }, "inconsistent dimensions"},
        {"even mixer", [](auto & w) { w.set_u32(k_key + "head.fir_kernel", 4); }, "inconsistent dimensions"},
        {"stage 0 width", [](auto & w) { w.set_u32(k_key + "latent_dim", 48); }, "inconsistent dimensions"},
        {"heads do not divide", [](auto & w) { set_stage_array(w, "stage.n_head", {2, 3, 2, 2, 2}); },
         "inconsistent dimensions"},
        {"odd head width", [](auto & w) { set_stage_array(w, "stage.n_head", {2, 2, 2, 2, 32}); },
         "inconsistent dimensions"},
        {"chained widths", [](auto & w) { set_stage_array(w, "stage.in_dim", {32, 16, 8, 16, 16}); },
         "inconsistent dimensions"},
        {"pw1 shape", [](auto & w) { w.reshape_tensor("head.0.pw1.weight", {32, 63}); },
         tensor + "head.0.pw1.weight" + shaped},
        {"later block without depthwise",
         [](auto & w) {
             // Two faults are planted at once, and the expected line names the depthwise weight of
             // block 1. This pins the order of the checks: the depthwise weights of all head
             // blocks come before the shape of block 0's pw1.
             w.reshape_tensor("head.0.pw1.weight", {32, 63});
             w.drop_tensor("head.1.dw.weight");
         },
         tensor + "head.1.dw.weight" + shaped},
        {"extra dimension", [](auto & w) { w.reshape_tensor("head.norm.bias", {32, 2}); },
         tensor + "head.norm.bias" + shaped},
        {"window missing", [](auto & w) { w.drop_tensor("head.window.1"); }, tensor + "head.window.1" + shaped},
        {"output rows", [](auto & w) { w.reshape_tensor("head.out.0.weight", {32, 736}); },
         tensor + "head.out.0.weight" + shaped},
        {"mixer shape", [](auto & w) { w.reshape_tensor("head.mixer.weight", {5, 1}); },
         tensor + "head.mixer.weight" + shaped},
        {"res.bias not F32", [](auto & w) { w.retype_tensor("res.bias", GGML_TYPE_F16); },
         tensor + "res.bias" + shaped},
        {"some partial biases", [](auto & w) { w.drop_tensor("res.4.bias"); },
         tensor + "res.{i}.bias (some codebooks only)" + shaped},
        {"semantic table rows", [](auto & w) { w.reshape_tensor("sem.table", {16, 4000}); },
         tensor + "sem.table" + shaped},
        {"residual table missing", [](auto & w) { w.drop_tensor("res.3.table"); }, tensor + "res.3.table" + shaped},
        {"stage projection missing", [](auto & w) { w.drop_tensor("stage.1.out.weight"); },
         tensor + "stage.1.out.weight" + shaped},
        {"attention weights", [](auto & w) { w.reshape_tensor("stage.2.l0.qkv.weight", {32, 64}); },
         tensor + "stage.2.l0.qkv.weight" + shaped},
        {"layer scale type", [](auto & w) { w.retype_tensor("stage.4.l0.ffn_scale", GGML_TYPE_F16); },
         tensor + "stage.4.l0.ffn_scale" + shaped},
        {"semantic head", [](auto & w) { w.reshape_tensor("sem_head.0.pw2.weight", {32, 8}); },
         tensor + "sem_head.0.pw2.weight" + shaped},
        {"BF16 matrix", [](auto & w) { w.retype_tensor("stage.0.in.weight", GGML_TYPE_BF16); },
         "unexpected tensor type"},
        {"F16 window", [](auto & w) { w.retype_tensor("head.window.0", GGML_TYPE_F16); }, "unexpected tensor type"},
        {"F16 depthwise", [](auto & w) { w.retype_tensor("head.1.dw.weight", GGML_TYPE_F16); },
         "unexpected tensor type"},
        {"tensor claimed past the end of the file",
         [](auto & w) {
             w.add_random("extra.weight", GGML_TYPE_F32, {4}, 1);
             // Only four values are added, while the header then claims 2^34 floats, or 64 GiB.
             // The size has to be checked against the file before anything of that size is read.
             w.claim_shape("extra.weight", {int64_t(1) << 34});
         },
         tensor + "extra.weight' runs past the end of the file"},
        {"kernel missing", [](auto & w) { w.drop_tensor("resample.kernel"); }, "resample.kernel"},
        {"kernel short",
         [](auto & w) {
             // The resampler needs 735 rows of 770 taps, and this kernel is one row short.
             w.add_tensor("resample.kernel", GGML_TYPE_F32, {770 * 734}, std::vector<float>(770 * 734, 0.0f));
         },
         "resample.kernel"},
    };
    for (const loader_case & c : cases) {
        const std::string path = write_codec(o, c.edit, std::string("case.gguf"));
        loaded_codec codec(path);
        EXPECT_FALSE(codec.ok) << c.label;
        // The whole captured text is compared, so a second message or a missing line break fails
        // the case as well.
        EXPECT_EQ(codec.log, "qeb: '" + path + k_not_decoder + c.reason + "\n") << c.label;
        // A refused file must leave the model empty, with neither a backend nor tensors, so that
        // freeing it or loading into it again starts from a clean state.
        EXPECT_EQ(codec.model.backend, nullptr) << c.label;
        EXPECT_TRUE(codec.model.tensors.empty()) << c.label;
    }

    loaded_codec absent(fixture::test_dir() + "/absent.gguf");
    EXPECT_FALSE(absent.ok);
    const std::string line = "qeb: cannot open gguf '" + fixture::test_dir() + "/absent.gguf'\n";
    // This has to stop the test on failure: with a shorter log the subtraction below would wrap
    // around and substr would throw.
    ASSERT_GE(absent.log.size(), line.size());  // ggml's own reader adds a line before ours
    EXPECT_EQ(absent.log.substr(absent.log.size() - line.size()), line);
}

TEST(CodecLoader, LoadsHostCopiesAndBackendTensors) {
    fixture::codec_options o;
    o.matrix_type = GGML_TYPE_F16;
    // The writer is kept after writing, because its values are what the loaded copies are compared
    // with.
    fixture::gguf_writer w;
    fixture::build_codec(w, o);
    const std::string path = fixture::test_dir() + "/qeb.gguf";
    ASSERT_TRUE(w.write(path));
    loaded_codec codec(path);
    ASSERT_TRUE(codec.ok) << codec.log;
    const qeb_model & m = codec.model;

    // 13 host tensors (kernel, mixer, two windows, nine residual rows) are not counted.
    gguf_init_params params = {true, nullptr};
    gguf_context * g = gguf_init_from_file(path.c_str(), params);
    const int64_t file_tensors = gguf_get_n_tensors(g);
    gguf_free(g);
    // The extra line depends on what the backend supports, so the expected log is built from the
    // flag the loader set.
    const std::string flash = m.flash_attn ? "" : "qeb: flash attention unsupported on this backend, using matmul "
                                                  "attention\n";
    EXPECT_EQ(codec.log, flash + "qeb: loaded " + std::to_string(file_tensors - 13) +
                             " ririvadi_istft tensors on CPU (5 transformer layers, head dual_istft_fir)\n");
    EXPECT_EQ(m.tensors.size(), (size_t) (file_tensors - 13));

    EXPECT_EQ(m.resample_kernel, w.values("resample.kernel"));
    EXPECT_EQ(m.head_mixer, w.values("head.mixer.weight"));
    EXPECT_EQ(m.head_window[1], w.values("head.window.1"));
    ASSERT_EQ(m.res_bias_partial.size(), 9u * 32u);
    const std::vector<float> row7 = w.values("res.7.bias");
    // The nine optional rows are joined into one array of 32 values each, so row 7 starts at value
    // 224.
    EXPECT_TRUE(std::equal(row7.begin(), row7.end(), m.res_bias_partial.begin() + 7 * 32));
    EXPECT_EQ(m.res_bias, w.values("res.bias"));
    EXPECT_TRUE(qeb_partial_frames(m));
    EXPECT_EQ(qeb_samples_per_frame(m), 2940);
    EXPECT_EQ(m.stages[2].context, 16);
    EXPECT_EQ(m.head_n_fft[1], 2208);
    EXPECT_EQ(m.fft_plans[1]->size(), 2208);

    // The depthwise kernel [K, C] is stored transposed as [C, K].
    ggml_tensor * dw = m.tensors.at("head.0.dw.weight");
    ASSERT_EQ(dw->ne[0], 32);
    ASSERT_EQ(dw->ne[1], 7);
    std::vector<float> stored(7 * 32);
    ggml_backend_tensor_get(dw, stored.data(), 0, stored.size() * sizeof(float));
    const std::vector<float> file = w.values("head.0.dw.weight");
    // Both layouts hold the same numbers with the axes swapped: channel 2, tap 3 is value 17 in
    // the file (3 + 7 x 2) and value 98 in the backend tensor (2 + 32 x 3).
    for (int c = 0; c < 32; ++c) {
        for (int k = 0; k < 7; ++k) {
            ASSERT_EQ(stored[c + 32 * k], file[k + 7 * c]);
        }
    }
    // An F16 matrix is stored as F32 on the CPU.
    ggml_tensor * qkv = m.tensors.at("stage.3.l0.qkv.weight");
    EXPECT_EQ(qkv->type, GGML_TYPE_F32);
    std::vector<float> qkv_values(32 * 96);
    ggml_backend_tensor_get(qkv, qkv_values.data(), 0, qkv_values.size() * sizeof(float));
    // Exact equality is right here, because every F16 value can be represented in F32 without
    // rounding.
    EXPECT_EQ(qkv_values, w.values("stage.3.l0.qkv.weight"));
}

// A released record loads again; the residual rows follow the new file.
TEST(CodecLoader, ResidualRowsAreOptional) {
    loaded_codec codec(write_codec());
    ASSERT_TRUE(codec.ok) << codec.log;
    EXPECT_TRUE(qeb_partial_frames(codec.model));
    // The model object is reused, so nothing of the first file may remain. A stage list that was
    // appended to instead of replaced would show up below as ten stages.
    qeb_free(codec.model);
    fixture::codec_options o;
    o.partial_biases = false;
    // The changed context marks the second file, so the check at the end cannot pass with values
    // left from the first one.
    o.stages[4].context = 20;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(qeb_load(codec.model, write_codec(o, nullptr, "plain.gguf").c_str(), false));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(codec.model.res_bias_partial.empty());
    EXPECT_FALSE(qeb_partial_frames(codec.model));
    EXPECT_EQ(codec.model.stages.size(), 5u);
    EXPECT_EQ(codec.model.stages[4].context, 20);
}

// Without a setting the count is 4, and text that is zero, negative or not a number gives 1. For
// the gain, a value d of at least zero means 10^(-d/20), so 0 leaves the level alone and 6 gives
// 0.501. A negative value selects the model's own headroom, here 1 dB or 0.891.
TEST(CodecLoader, ThreadCountAndGain) {
    EXPECT_EQ(qeb_cpu_threads(nullptr), 4);
    const std::pair<const char *, int> threads[] = {{"0", 1}, {"-3", 1}, {"abc", 1}, {"3", 3}, {"12", 12}};
    for (const auto & t : threads) {
        EXPECT_EQ(qeb_cpu_threads(t.first), t.second) << t.first;
    }
    qeb_model m;
    m.headroom_db = 1.0f;
    EXPECT_EQ(qeb_output_gain(m, 0.0), 1.0f);
    EXPECT_FLOAT_EQ(qeb_output_gain(m, 6.0), 0.5011872f);
    EXPECT_FLOAT_EQ(qeb_output_gain(m, -1.0), 0.8912509f);
}

// A clone has its own backend but points to the source's weight buffer, tensor map entries and
// transform plans. Since owns_weights is false, freeing a clone must leave that buffer alone.
TEST(CodecClone, SharesWeightsAndFreesInEitherOrder) {
    const std::string path = write_codec();
    const std::vector<int32_t> codes = fixture::codec_codes(40, 3);
    for (bool clone_first : {true, false}) {
        loaded_codec src(path);
        ASSERT_TRUE(src.ok) << src.log;
        // The loader sets the TF32 override once per process; a clone leaves the value alone.
        setenv("NVIDIA_TF32_OVERRIDE", "1", 1);
        qeb_model dst;
        ASSERT_TRUE(qeb_clone(dst, src.model));
        EXPECT_STREQ(std::getenv("NVIDIA_TF32_OVERRIDE"), "1");
        EXPECT_FALSE(dst.owns_weights);
        EXPECT_NE(dst.backend, src.model.backend);
        EXPECT_EQ(dst.weights_buf, src.model.weights_buf);
        EXPECT_EQ(dst.tensors, src.model.tensors);
        EXPECT_EQ(dst.fft_plans[0], src.model.fft_plans[0]);
        EXPECT_EQ(dst.fft_plans[1], src.model.fft_plans[1]);

        // Forty steps hold 31 complete frames, the most that can be decoded without missing codes.
        const std::vector<float> a = decode_in_pieces(src.model, codes, 40, {31});
        const std::vector<float> b = decode_in_pieces(dst, codes, 40, {31});
        EXPECT_EQ(a, b);
        if (clone_first) {
            qeb_free(dst);
            // The second call checks that freeing a released model does nothing. The decode after
            // it shows that the source's weights survived the clone's release.
            qeb_free(dst);
            EXPECT_EQ(dst.backend, nullptr);
            EXPECT_EQ(decode_in_pieces(src.model, codes, 40, {31}), a);
        } else {
            // Here the owner goes first, while the clone still holds the same buffer pointer. The
            // destructor of src then calls qeb_free on the source once more.
            qeb_free(src.model);
            qeb_free(dst);
        }
    }
}

// One source serves three clones on separate threads. Each lane has its own model and stream and
// writes to its own result slot, so the lanes share only the weights and plans, the codes and the
// model's read-only data.
TEST(CodecClone, ClonesDecodeInParallel) {
    loaded_codec src(write_codec());
    ASSERT_TRUE(src.ok) << src.log;
    const std::vector<int32_t> codes = fixture::codec_codes(80, 41);
    const std::vector<float> expected = decode_in_pieces(src.model, codes, 80, {70});
    qeb_model clones[3];
    std::vector<float> results[3];
    std::vector<std::thread> lanes;
    // The variable is set before the first clone is made and removed only after the joins, so the
    // environment does not change while a lane may read it.
    setenv("QEB_THREADS", "1", 1);  // one compute thread per lane
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(qeb_clone(clones[i], src.model));
        // The index is captured by value, because the loop changes it while earlier lanes are
        // still running.
        lanes.emplace_back([&, i] { results[i] = decode_in_pieces(clones[i], codes, 80, {10, 45, 70}); });
    }
    for (std::thread & t : lanes) {
        t.join();
    }
    unsetenv("QEB_THREADS");
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(results[i].size(), expected.size());
        // The lanes cut the 70 frames at 10 and 45, while the reference used the chunks of a
        // single call, so rounding may differ slightly.
        EXPECT_LE(max_diff(results[i], expected), 1e-5f * fixture::max_abs(expected)) << i;
        qeb_free(clones[i]);
    }
}

// The number of frames is H - 9, reduced to eos when eos is not negative and smaller. With H = 100
// an eos of 50 gives 50 frames, but an eos of 95 still gives 91.
TEST(CodecDecode, FrameCountsFollowEndOfAudio) {
    loaded_codec codec(write_codec());
    ASSERT_TRUE(codec.ok) << codec.log;
    const std::vector<int32_t> codes = fixture::codec_codes(100, 5);
    const struct {
        int H, eos, frames;
    } cases[] = {{100, -1, 91}, {100, 50, 50}, {100, 95, 91}, {10, -1, 1}};
    for (const auto & c : cases) {
        // The vector starts with three values to show that qeb_decode replaces its output, while
        // the stream calls append to theirs.
        std::vector<float> out(3, 1.0f);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(qeb_decode(codec.model, codes.data(), c.H, 10, c.eos, out));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out.size(), (size_t) c.frames * 2940) << c.eos;
        const std::string head = "qeb: H=" + std::to_string(c.H) + " eos=" + std::to_string(c.eos) + " -> " +
                                 std::to_string(c.frames) + " frames, " + std::to_string(out.size()) + " samples = ";
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the log line. The rest contains timings and is checked by pattern.
        EXPECT_EQ(log.rfind(head, 0), 0u) << log;
        EXPECT_TRUE(std::regex_match(log, std::regex(".*s, rms=[0-9.]+ peak=[0-9.]+, decode [0-9.]+s \\(RTF "
                                                     "[0-9.]+\\)\n")))
            << log;
        EXPECT_GT(fixture::max_abs(out), 0.0f);
    }

    std::vector<float> out;
    testing::internal::CaptureStderr();
    // Nine steps are one short of the first complete frame.
    EXPECT_FALSE(qeb_decode(codec.model, codes.data(), 9, 10, -1, out));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qeb: no frames to decode (eos=-1, H=9)\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(qeb_decode(codec.model, codes.data(), 100, 9, -1, out));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qeb: codes have 9 codebooks, expected 10\n");
}

// The CPU works in chunks of up to 64 frames and builds graphs of exactly that many. The GPU path
// uses chunks of up to 32 and rounds the graph up to a power of two, which keeps the number of
// different graph sizes small: 22 frames run in a graph of 32.
TEST(CodecStream, ChunksAndRingsFollowTheDevice) {
    qeb_model m;
    const struct {
        bool gpu;
        std::vector<int> chunks, graphs;
    } plans[] = {{false, {64, 64, 22}, {64, 64, 22}}, {true, {32, 32, 32, 32, 22}, {32, 32, 32, 32, 32}}};
    for (const auto & p : plans) {
        m.gpu = p.gpu;
        std::vector<int> chunks, graphs;
        // The loop cuts 150 frames the way a single decode call does, with a shorter last chunk.
        for (int done = 0; done < 150;) {
            const int n = std::min(qeb_chunk_frames(m), 150 - done);
            chunks.push_back(n);
            graphs.push_back(qeb_graph_frames(m, n));
            done += n;
        }
        EXPECT_EQ(chunks, p.chunks);
        EXPECT_EQ(graphs, p.graphs);
    }
    m.gpu = true;
    EXPECT_EQ(qeb_graph_frames(m, 3), 4);
    EXPECT_EQ(qeb_graph_frames(m, 9), 16);
    EXPECT_EQ(qeb_graph_frames(m, 17), 32);
    m.gpu = false;
    EXPECT_EQ(qeb_graph_frames(m, 3), 3);

    // A context of 32 behind two stages of patch 2 gets 32 + 4 x 64 - 1 rows.
    fixture::codec_options o;
    o.stages[2].context = 32;
    loaded_codec codec(write_codec(o));
    ASSERT_TRUE(codec.ok) << codec.log;
    const std::vector<int32_t> codes = fixture::codec_codes(160, 9);
    qeb_stream s;
    std::vector<float> whole;
    ASSERT_TRUE(qeb_stream_decode(codec.model, s, codes.data(), 160, 150, whole));
    // Each ring has context + tokens - 1 rows for a full chunk of 64 frames, and the tokens double
    // from stage to stage: 64, 128, 256, 512, 1024. With fewer rows, writing a chunk would
    // overwrite keys that its first query still has to see.
    EXPECT_EQ(s.cache_len, (std::vector<int32_t>{8 + 63, 8 + 127, 32 + 255, 16 + 511, 32 + 1023}));
    // The key cache is laid out as values per head, ring rows, heads: 16 x 287 x 2, where 16 x 2
    // is the stage width of 32.
    EXPECT_EQ(s.k_cache[2]->ne[1], 287);
    EXPECT_EQ(s.k_cache[2]->ne[0], 16);
    EXPECT_EQ(s.k_cache[2]->ne[2], 2);
    EXPECT_EQ(s.frames_done, 150);
    EXPECT_GT(s.id, 0u);

    // Calls that end on the same chunk boundaries build the same graphs: identical samples.
    qeb_stream t;
    std::vector<float> pieces;
    for (int frames : {64, 128, 150}) {
        ASSERT_TRUE(qeb_stream_decode(codec.model, t, codes.data(), 160, frames, pieces));
    }
    EXPECT_EQ(pieces, whole);
}

// The uneven totals cover the edge cases: a single new frame (30 to 31), a repeated total that
// adds nothing, and exactly one full chunk of 64 (31 to 95).
TEST(CodecStream, IncrementalMatchesOneShot) {
    loaded_codec codec(write_codec());
    ASSERT_TRUE(codec.ok) << codec.log;
    const std::vector<int32_t> codes = fixture::codec_codes(160, 11);
    const std::vector<float> whole = decode_in_pieces(codec.model, codes, 160, {150});
    const std::vector<float> uneven = decode_in_pieces(codec.model, codes, 160, {7, 30, 31, 31, 95, 96, 149, 150});
    ASSERT_EQ(whole.size(), 150u * 2940u);
    ASSERT_EQ(uneven.size(), whole.size());
    EXPECT_LE(max_diff(whole, uneven), 1e-5f * fixture::max_abs(whole));
}

TEST(CodecStream, MatmulAttentionMatchesFlashAttention) {
    loaded_codec codec(write_codec());
    ASSERT_TRUE(codec.ok) << codec.log;
    // Without this check the test would compare matmul attention with itself on a backend that
    // lacks the other kind.
    ASSERT_TRUE(codec.model.flash_attn);  // the CPU backend has it
    const std::vector<int32_t> codes = fixture::codec_codes(90, 31);
    const std::vector<float> flash = decode_in_pieces(codec.model, codes, 90, {40, 80});
    // The flag can be switched here because decode_in_pieces starts a new stream each time, so no
    // cache filled by one path is read by the other.
    codec.model.flash_attn = false;
    const std::vector<float> matmul = decode_in_pieces(codec.model, codes, 90, {40, 80});
    ASSERT_EQ(flash.size(), matmul.size());
    EXPECT_LE(max_diff(flash, matmul), 1e-4f * fixture::max_abs(flash));
}

// The load succeeds and the weight vanishes afterwards, so the failure comes while the chunk is
// being decoded. A failed chunk must not advance frames_done or add samples.
TEST(CodecStream, MissingWeightFailsTheChunk) {
    loaded_codec codec(write_codec());
    ASSERT_TRUE(codec.ok) << codec.log;
    codec.model.tensors.erase("stage.3.l0.wo.weight");
    const std::vector<int32_t> codes = fixture::codec_codes(30, 37);
    qeb_stream s;
    std::vector<float> out;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(qeb_stream_decode(codec.model, s, codes.data(), 30, 20, out));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qeb: missing tensor 'stage.3.l0.wo.weight'\n");
    EXPECT_EQ(s.frames_done, 0);
    EXPECT_TRUE(out.empty());
}

TEST(CodecStream, FlushEmitsTheRest) {
    loaded_codec codec(write_codec());
    ASSERT_TRUE(codec.ok) << codec.log;
    const qeb_model & m = codec.model;
    const std::vector<int32_t> codes = fixture::codec_codes(40, 13);

    qeb_stream fresh;
    std::vector<float> out;
    // A stream that has not decoded anything is bound to no model yet, and flushing it succeeds
    // with no output.
    EXPECT_TRUE(qeb_stream_flush(m, fresh, out));
    EXPECT_TRUE(out.empty());

    qeb_stream s;
    ASSERT_TRUE(qeb_stream_decode(m, s, codes.data(), 40, 20, out));
    // The larger head's open frames and the resampler's next block are held back.
    EXPECT_LT(out.size(), 20u * 2940u - 1104u);
    // Twenty frames span 58880 samples before resampling. The last 1104 (half of 2208) still wait
    // for overlapping frames, and the five-tap mixer needs two samples beyond the one it writes,
    // which leaves 57774.
    EXPECT_EQ(s.mixed, 20 * 2944 - 1104 - 2);
    const size_t before = out.size();
    // The total is unchanged, so there is nothing new to decode; the call succeeds and must not
    // emit the samples held back.
    EXPECT_TRUE(qeb_stream_decode(m, s, codes.data(), 40, 20, out));
    EXPECT_EQ(out.size(), before);
    testing::internal::CaptureStderr();
    // Both calls are refused without a message: 41 frames are more than the 40 steps can hold, and
    // a null pointer cannot supply the one new frame that a total of 21 asks for.
    EXPECT_FALSE(qeb_stream_decode(m, s, codes.data(), 40, 41, out));
    EXPECT_FALSE(qeb_stream_decode(m, s, nullptr, 40, 21, out));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    ASSERT_TRUE(qeb_stream_flush(m, s, out));
    EXPECT_EQ(out.size(), 20u * 2940u);
    // The flush supplies the missing 1106 samples, and 58880 x 735 / 736 is exactly 20 x 2940. A
    // second flush finds nothing left and adds nothing.
    EXPECT_EQ(s.mixed, 20 * 2944);
    ASSERT_TRUE(qeb_stream_flush(m, s, out));
    EXPECT_EQ(out.size(), 20u * 2940u);
    for (float v : out) {
        ASSERT_TRUE(std::isfinite(v));
    }
}

// Checks after every five frames that the buffers between calls depend on the window and kernel
// sizes, not on the length of the stream.
TEST(CodecStream, MemoryStaysBoundedOnALongStream) {
    loaded_codec codec(write_codec());
    ASSERT_TRUE(codec.ok) << codec.log;
    const qeb_model & m = codec.model;
    const int frames = 600;  // 40 s
    // The last frame needs nine more steps for its delayed codebooks.
    const std::vector<int32_t> codes = fixture::codec_codes(frames + 9, 17);
    qeb_stream s;
    std::vector<float> out;
    size_t history_values = 0;
    for (int f = 5; f <= frames; f += 5) {
        ASSERT_TRUE(qeb_stream_decode(m, s, codes.data(), frames + 9, f, out));
        for (int h = 0; h < 2; ++h) {
            // Overlap sums may keep no more than one window of unfinished samples, and the weights
            // must have the same length, since the two are divided sample by sample.
            ASSERT_LE(s.ola_sum[h].size(), (size_t) m.head_n_fft[h]);
            ASSERT_EQ(s.ola_weight[h].size(), s.ola_sum[h].size());
            // The smaller head finishes its samples earlier (368 samples behind the input instead
            // of 1104), so its output has to wait here for the larger head.
            ASSERT_LE(s.mix_in[h].size(), 2208u);
        }
        ASSERT_LE(s.rs_in.size(), 2u * 770u);
        size_t values = 0;
        for (const auto & h : s.history) {
            values += h.size();
        }
        // The first call sets the size to compare with. The convolution histories must have their
        // full length from the start and keep it.
        if (history_values == 0) {
            history_values = values;
        }
        ASSERT_EQ(values, history_values);
    }
    ASSERT_TRUE(qeb_stream_flush(m, s, out));
    EXPECT_EQ(out.size(), (size_t) frames * 2940);
}

TEST(CodecStream, RefusesAnotherDecoderAndBadCodes) {
    const std::string path = write_codec();
    loaded_codec codec(path);
    ASSERT_TRUE(codec.ok) << codec.log;
    qeb_model clone;
    ASSERT_TRUE(qeb_clone(clone, codec.model));
    std::vector<int32_t> codes = fixture::codec_codes(30, 19);

    qeb_stream s;
    std::vector<float> out;
    // The first successful decode binds the stream to this model object. A clone is refused
    // afterwards even though its weights are the same.
    ASSERT_TRUE(qeb_stream_decode(codec.model, s, codes.data(), 30, 4, out));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(qeb_stream_decode(clone, s, codes.data(), 30, 8, out));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qeb: stream used with a different codec model\n");

    // A moved stream keeps its binding; the source is left unbound.
    qeb_stream moved(std::move(s));
    EXPECT_EQ(s.model, nullptr);
    EXPECT_EQ(s.id, 0u);
    EXPECT_TRUE(s.k_cache.empty());
    EXPECT_EQ(moved.model, &codec.model);
    // The total goes on from 4 to 8, so the caches and the frame count must have moved along with
    // the binding.
    EXPECT_TRUE(qeb_stream_decode(codec.model, moved, codes.data(), 30, 8, out));

    // Codebook 0 has no delay, so step 4 holds the semantic code of frame 4. Unlike a residual
    // code it cannot be left out, and the whole call is refused although frames 0 to 3 are
    // complete.
    codes[4 * 10 + 0] = -1;
    qeb_stream t;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(qeb_stream_decode(codec.model, t, codes.data(), 30, 10, out));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qeb: frame 4 has no semantic code\n");
    EXPECT_EQ(t.frames_done, 0);
    // The clone is a bare model without the wrapper's destructor, so it has to be freed by hand.
    qeb_free(clone);
}

TEST(CodecStream, CodesAboveTheTableAreClamped) {
    loaded_codec codec(write_codec());
    ASSERT_TRUE(codec.ok) << codec.log;
    std::vector<int32_t> codes = fixture::codec_codes(30, 23);
    std::vector<int32_t> high = codes;
    // Step 12, codebook 3 belongs to frame 9, which lies inside the 21 frames decoded. The tables
    // have 4096 rows, so 5000 must give the same samples as the last row, 4095.
    codes[12 * 10 + 3] = 4095;
    high[12 * 10 + 3] = 5000;
    EXPECT_EQ(decode_in_pieces(codec.model, codes, 30, {21}), decode_in_pieces(codec.model, high, 30, {21}));
}

// A missing code of codebook k drops that codebook's row and its bias row from
// the frame. With table row 0 of codebook 3 set to minus its bias row, full
// decoding of code 0 reaches the same latent by the other path.
TEST(CodecStream, PartialFramesDropTheMissingCodebook) {
    fixture::codec_options o;
    const std::string path = write_codec(o, [](fixture::gguf_writer & w) {
        // Residual tables are numbered from 0 and codebook 0 is the semantic one, so codebook 3
        // uses res.2. The first 32 values of the table are row 0.
        std::vector<float> table = w.values("res.2.table");
        const std::vector<float> bias = w.values("res.2.bias");
        for (size_t c = 0; c < bias.size(); ++c) {
            table[c] = -bias[c];
        }
        w.add_tensor("res.2.table", GGML_TYPE_F32, {32, 4096}, table);
    });
    loaded_codec codec(path);
    ASSERT_TRUE(codec.ok) << codec.log;
    std::vector<int32_t> full = fixture::codec_codes(40, 29);
    std::vector<int32_t> partial = full;
    // The two code arrays differ only in this entry. One path adds a row and a bias that cancel,
    // the other adds neither, so the results agree up to rounding.
    full[12 * 10 + 3] = 0;
    partial[12 * 10 + 3] = -1;  // codebook 3 of frame 9
    const std::vector<float> a = decode_in_pieces(codec.model, full, 40, {30});
    const std::vector<float> b = decode_in_pieces(codec.model, partial, 40, {30});
    ASSERT_EQ(a.size(), b.size());
    EXPECT_LE(max_diff(a, b), 1e-5f * fixture::max_abs(a));

    fixture::codec_options plain;
    plain.partial_biases = false;
    // Without the separate bias rows the loader cannot tell how much of the summed bias belongs to
    // a missing codebook, so such frames have to be refused.
    loaded_codec no_rows(write_codec(plain, nullptr, "plain.gguf"));
    ASSERT_TRUE(no_rows.ok) << no_rows.log;
    qeb_stream s;
    std::vector<float> out;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(qeb_stream_decode(no_rows.model, s, partial.data(), 40, 30, out));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "qeb: missing residual codes need a decoder GGUF with res.{i}.bias (reconvert with "
              "tools/convert_gguf.py codec-decoder)\n");
    EXPECT_EQ(s.frames_done, 0);

    // Trailing frames whose later codebooks are not generated yet decode too.
    qeb_stream tail;
    std::vector<float> early;
    // Forty steps hold 31 complete frames, so frames 31 to 37 lack their later codebooks. Frame 37
    // has only codebooks 0 to 2, at steps 37 to 39.
    EXPECT_TRUE(qeb_stream_decode(codec.model, tail, full.data(), 40, 38, early));
    EXPECT_EQ(tail.frames_done, 38);
}

// The mask against a simulated ring: every position up to the newest query is
// written to row p mod L in order, and query q may see a row whose current
// position p satisfies q - context < p <= q.
TEST(CodecStream, RingMaskShowsOnlyTheContext) {
    // The cases cover an empty ring at the start, full rings that wrap (position 213 goes to row 0
    // of 71), a short last chunk in a ring sized for 256 tokens, and a ring that is not yet full.
    const struct {
        int64_t base;
        int tokens, L, context;
    } cases[] = {{0, 64, 71, 8}, {64, 64, 71, 8}, {192, 64, 71, 8}, {0, 256, 287, 32}, {1024, 22, 287, 32},
                 {5, 3, 9, 9}};
    for (const auto & c : cases) {
        std::vector<uint16_t> mask((size_t) c.L * c.tokens);
        qeb_ring_mask(c.base, c.tokens, c.L, c.context, mask.data());
        std::vector<int64_t> ring(c.L, -1);
        // All tokens of the chunk are written before the first query is checked, so rows newer
        // than the query exist and the mask has to hide them.
        for (int64_t p = 0; p < c.base + c.tokens; ++p) {
            ring[p % c.L] = p;
        }
        for (int i = 0; i < c.tokens; ++i) {
            const int64_t q = c.base + i;
            int seen = 0;
            for (int r = 0; r < c.L; ++r) {
                const bool expected = ring[r] >= 0 && ring[r] <= q && ring[r] > q - c.context;
                // The mask holds one line of L half floats per query: 0 leaves a score unchanged,
                // and minus infinity removes it in the softmax.
                const float value = ggml_fp16_to_fp32(mask[r + (size_t) i * c.L]);
                ASSERT_EQ(value, expected ? 0.0f : -INFINITY) << c.base << " " << i << " " << r;
                seen += expected;
            }
            // A query sees itself and at most context - 1 earlier positions; near the start it
            // sees only what exists, so query 2 sees three rows.
            ASSERT_EQ(seen, std::min<int64_t>(c.context, q + 1));
        }
    }
}

namespace {

// A CPU context with data for running one small graph.
struct cpu_graph {
    ggml_context * ctx;
    cpu_graph() {
        // The false flag makes ggml allocate data with every tensor, so inputs can be filled at
        // once without a backend buffer. Tensors from this context are valid until the object is
        // destroyed.
        ggml_init_params params = {64 * 1024 * 1024, nullptr, false};
        ctx = ggml_init(params);
    }
    ~cpu_graph() { ggml_free(ctx); }
    ggml_tensor * input(std::vector<int64_t> ne, const std::vector<float> & values) {
        ggml_tensor * t = ggml_new_tensor(ctx, GGML_TYPE_F32, (int) ne.size(), ne.data());
        std::copy(values.begin(), values.end(), (float *) t->data);
        return t;
    }
    // The values are copied out as a flat float array, so the result must be a contiguous F32
    // tensor.
    std::vector<float> run(ggml_tensor * out) {
        ggml_cgraph * g = ggml_new_graph(ctx);
        ggml_build_forward_expand(g, out);
        ggml_graph_compute_with_ctx(ctx, g, 2);
        const float * d = (const float *) out->data;
        return std::vector<float>(d, d + ggml_nelements(out));
    }
};

// Converting there and back reproduces the precision loss of a value that passes through BF16.
float bf16_round(float v) {
    return ggml_bf16_to_fp32(ggml_fp32_to_bf16(v));
}

}  // namespace

TEST(CodecPieces, HistoryIsTakenAtTheCommitPoint) {
    qeb_model m;
    cpu_graph g;
    render_ctx rc(m);
    rc.ctx = g.ctx;
    // The commit point is counted in units of stride steps: 5 x 4 = 20 of the 40 steps count as
    // real, and the rest is treated as padding.
    rc.commit = 5;
    rc.stride = 4;
    std::vector<float> steps(2 * 40);
    for (int t = 0; t < 40; ++t) {
        steps[2 * t] = (float) t;
        steps[2 * t + 1] = 100.0f + t;
    }
    ggml_tensor * x = g.input({2, 40}, steps);
    // A layer that needs no history gets its input back unchanged and registers no state tensor.
    EXPECT_EQ(with_history(rc, x, 0), x);
    EXPECT_TRUE(rc.hist_in.empty());
    ggml_tensor * c = with_history(rc, x, 6);
    ASSERT_EQ(rc.hist_in.size(), 1u);
    EXPECT_EQ(c->ne[1], 46);
    // The incoming history is set to a value that does not occur in the input, so a slice taken
    // from the wrong place would be noticed.
    std::fill((float *) rc.hist_in[0]->data, (float *) rc.hist_in[0]->data + 12, -1.0f);
    const std::vector<float> h = g.run(rc.hist_out[0]);
    for (int i = 0; i < 6; ++i) {
        // The next history is the six steps before the commit point, 14 to 19. Taking the last six
        // of the tensor, 34 to 39, would carry padding into the next chunk.
        EXPECT_EQ(h[2 * i], 14.0f + i);
        EXPECT_EQ(h[2 * i + 1], 114.0f + i);
    }
}

TEST(CodecPieces, SnakeSplitsRowsOverThreads) {
    cpu_graph g;
    const std::vector<float> xs = fixture::random_values(3 * 300, 4, 2.0f);
    const std::vector<float> alpha = fixture::random_values(300, 5, 3.0f);
    const std::vector<float> inv = fixture::random_values(300, 6, 1.0f);
    ggml_tensor * x = g.input({300, 3}, xs);
    ggml_tensor * a = g.input({300}, alpha);
    ggml_tensor * b = g.input({300}, inv);
    ggml_tensor * dst = g.input({300, 3}, std::vector<float>(900, 7.0f));
    // With three rows for four threads, one thread must cope with an empty share. The calls run
    // one after another here, and the rows must still be covered completely.
    snake_cpu(dst, x, a, b, 0, 4, nullptr);
    const float * d = (const float *) dst->data;
    EXPECT_TRUE(std::all_of(d, d + 900, [](float v) { return v == 7.0f; }));  // thread 0 has no row
    for (int ith = 1; ith < 4; ++ith) {
        snake_cpu(dst, x, a, b, ith, 4, nullptr);
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 300; ++c) {
            const double v = xs[r * 300 + c];
            // The expected value is x + inv sin^2(alpha x). The last tensor already holds the
            // reciprocal factor, so it is multiplied and not divided by.
            const double s = std::sin((double) alpha[c] * v);
            ASSERT_NEAR(d[r * 300 + c], v + inv[c] * s * s, 2e-6) << r << " " << c;
        }
    }
}

TEST(CodecPieces, StridedConvolutionSeesOnlyThePast) {
    qeb_model m;
    cpu_graph g;
    render_ctx rc(m);
    rc.ctx = g.ctx;
    rc.bf16 = true;
    const int IC = 3, OC = 2, K = 4, T = 100, stride = 2;
    const std::vector<float> wv = fixture::random_values(IC * OC * K, 8, 1.0f);
    const std::vector<float> bv = fixture::random_values(OC, 9, 1.0f);
    const std::vector<float> xv = fixture::random_values(IC * T, 10, 1.0f);
    // The left padding is K - stride = 2 steps, which makes output t end at input 2t + 1: output 3
    // reads steps 4 to 7 and nothing later.
    ggml_tensor * y = encoder_conv(rc, g.input({IC, OC, K}, wv), g.input({OC}, bv), g.input({IC, T}, xv), 1, stride);
    ASSERT_EQ(y->ne[0], OC);
    ASSERT_EQ(y->ne[1], T / stride);
    const std::vector<float> got = g.run(y);
    // Output t reads input steps t * stride + k - 2 (two zero steps of padding on the left).
    for (int t = 0; t < T / stride; ++t) {
        for (int oc = 0; oc < OC; ++oc) {
            double acc = 0.0;
            for (int k = 0; k < K; ++k) {
                const int step = t * stride + k - 2;
                // Steps before the start of the signal are zeros, so the inner loop is skipped for
                // them; this concerns only output 0, whose taps begin at step -2.
                for (int ic = 0; step >= 0 && ic < IC; ++ic) {
                    acc += (double) bf16_round(wv[ic + IC * (oc + OC * k)]) * bf16_round(xv[ic + IC * step]);
                }
            }
            // The rounding follows the order of the operations: the sum is rounded to BF16 first,
            // then the bias is added and the result rounded again. BF16 has 8 significant bits,
            // hence the wide tolerance.
            const double expected = bf16_round(bf16_round((float) acc) + bv[oc]);
            ASSERT_NEAR(got[oc + OC * t], expected, 2e-2 * std::max(1.0, std::fabs(expected))) << t << " " << oc;
        }
    }
}
