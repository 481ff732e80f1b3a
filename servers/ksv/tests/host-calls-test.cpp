// The engine calls of the Python host, made by the stand-in host script: audio
// decoded into a float WAV, a speaker embedding, codec codes of a clip, a text
// and its doses checked; what Python receives is read back as numpy arrays.
// Files must lie in the host's work directory.

#include "host-calls.h"
#include "pyhost.h"
#include "state.h"
#include "test-host.h"

#include "decoder-fixture.h"

#include "codec-encoder-fixture.h"
#include "spk-fixture.h"
#include "ssl-fixture.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using ksv::json;

namespace {

// Sends lists of engine calls through a Python host and checks the answers, error codes and files
// that come back. Each test gets a fresh server state, its own host and a half-second clip in the
// host's work directory, while the encoder files are shared by the whole suite. The host works on
// the same state as the test, so a codec or steering bundle loaded after SetUp counts for the next
// calls. A refused call is an answer with a code and a message, and the calls after it in the list
// still run. The HostCallRows tests call the row and WAV helpers directly and need no host.
class HostCalls : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        ksv_test::ScopedEnv threads("SPK_THREADS", "1");
        spk_path_ = fixture::spk_encoder_file();
        ssl_path_ = fixture::ssl_fixture_path();
        qeb_path_ = fixture::codec_encoder_fixture_path();
    }

    // A skip here keeps the test body from running, so no test meets a null pyhost when Python is
    // missing.
    void SetUp() override {
        if (!*fixture::numpy_python()) {
            GTEST_SKIP() << "no python3";
        }
        ksv_test::load_backbone(state);
        dir = fixture::test_dir();
        state.python = fixture::numpy_python();
        state.root_dir = ksv_test::install_pyhost_double(dir);
        state.pyhost_timeout_ms = 60000;
        state.spk_encoder_path = spk_path_;
        state.ssl_teacher_path = ssl_path_;
        state.qeb_encoder_path = qeb_path_;
        // Built from the state, so the interpreter, script directory, timeout and encoder paths
        // are filled in first. The clip has to wait until the host exists, because the host
        // decides where the work directory lies.
        state.pyhost = std::make_unique<ksv::PyHost>(state);
        work = state.pyhost->work_dir();
        // Stereo at 22050 Hz on purpose: decoding has to both resample and mix down. Half a second
        // is 11025 samples per channel here and 22050 samples at 44100 Hz.
        ksv_test::run_tool(work.string(), "sox -n -r 22050 -c 2 clip.wav synth 0.5 sine 300 vol 0.4");
    }

    // Makes the calls from Python; each answer with its lists as numpy shapes and kinds.
    json arrays(const json & calls) {
        return state.pyhost->request("arrays", {{"calls", calls}})["answers"];
    }

    // Makes the same calls but hands back the answers as plain JSON, for tests that compare values
    // and messages. Answers keep the order of the calls, and "call" counts from 1, so element 0
    // carries call 1.
    json answers(const json & calls) {
        return state.pyhost->request("calls", {{"calls", calls}})["answers"];
    }


    // Static because SetUpTestSuite runs once, before any fixture object exists; each test then
    // copies the paths into its own state.
    static std::string spk_path_, ssl_path_, qeb_path_;
    std::string dir;
    fs::path work;
    ksv::ServerState state;
};

std::string HostCalls::spk_path_, HostCalls::ssl_path_, HostCalls::qeb_path_;

// Works on its own copy of base, so one plain call can serve several variants. merge_patch merges
// nested objects, replaces arrays whole and drops a key whose patch value is null.
json with(json base, const json & patch) {
    base.merge_patch(patch);
    return base;
}

// The form in which the "arrays" request describes a list: its numpy dimensions and the dtype
// kind, "f" for floating point and "i" for signed integers.
json shape(std::vector<int> dims, const char * kind) {
    return {{"shape", dims}, {"kind", kind}};
}

TEST_F(HostCalls, DecodeEmbedAndEncodeAnswerArraysOfTheRightShape) {
    const std::string clip = (work / "clip.wav").string();
    const json got = arrays({
        {{"op", "decode_audio"}, {"audio", clip}, {"out", (work / "decoded.wav").string()}},
        {{"op", "embed"}, {"audio", clip}, {"max_seconds", 0.2}},
        {{"op", "encode"}, {"audio", clip}, {"max_seconds", 0.25}},
    });
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], json({{"call", 1}, {"status", "ok"}, {"sample_rate", 44100}}));
    EXPECT_EQ(got[1]["embedding"], shape({192}, "f")) << got[1];
    // A quarter second at 15 frames per second is 3 or 4 frames of 10 integer codes.
    ASSERT_EQ(got[2]["status"], "ok") << got[2];
    const json codes = got[2]["codes"];
    EXPECT_EQ(codes["kind"], "i");
    EXPECT_EQ(codes["shape"][1], 10);
    EXPECT_GE(codes["shape"][0].get<int>(), 3);
    EXPECT_LE(codes["shape"][0].get<int>(), 4);

    // The WAV: 32-bit float mono at 44100 Hz, half a second long, as sox reads it.
    ksv_test::run_tool(work.string(), "test \"$(soxi -r decoded.wav) $(soxi -c decoded.wav) $(soxi -b decoded.wav) "
                                      "$(soxi -e decoded.wav)\" = \"44100 1 32 Floating Point PCM\" && "
                                      "test \"$(soxi -s decoded.wav)\" = 22050");
}

TEST_F(HostCalls, CheckListsTheSpeakerSpaceControlsItsDosesMove) {
    const json plain = {{"op", "check"}, {"target_text", "Hello there."}};
    EXPECT_EQ(answers({plain, with(plain, {{"doses", nullptr}})}),
              json({{{"call", 1}, {"status", "ok"}, {"raw", json::array()}},
                    {{"call", 2}, {"status", "ok"}, {"raw", json::array()}}}))
        << "no doses need no steering bundle";

    // These run before any bundle is loaded: the first is refused for its doses, the second for
    // its text alone. The three escaped bytes are U+E002 in UTF-8. A hex escape runs on over every
    // hex digit that follows, so the text after it must not begin with one; "H" ends it.
    const json refused = answers({with(plain, {{"doses", json::array({{{"voice.deep", 1.0}}})}}),
                                  with(plain, {{"target_text", "\xee\x80\x82Hello."}})});
    EXPECT_EQ(refused[0]["code"], 400);
    EXPECT_EQ(refused[0]["message"], "This server has no steering bundle (place steer.gguf next to the backbone or "
                                     "pass --steer); `controls` are unavailable.");
    EXPECT_EQ(refused[1]["code"], 400);
    EXPECT_EQ(refused[1]["message"],
              "Speech editing takes no start or pause markers: remove U+E002 / U+E003-U+E00A from target_text");

    // From here on doses can be checked. In two_sets, voice.deep stands in both sets but is listed
    // once, and tone.warm is left out as it moves no speaker. Dose sets may come as an array or as
    // an object of named sets. In the bare set, the number 1.0 stands where a dose set is
    // expected.
    ksv_test::load_steer_bundle(state);
    const json two_sets = json::array({{{"voice.deep", 1.0}, {"tone.warm", 0.5}}, {{"voice.deep", -1.0}}});
    const json got = answers({
        with(plain, {{"doses", two_sets}}),
        with(plain, {{"doses", {{"a", {{"tone.warm", 1.0}}}, {"b", {{"voice.deep", 0.5}}}}}}),
        with(plain, {{"doses", json::array({{{"tone.warm", 1.0}, {"pace.fast", 0.5}}})}}),
        with(plain, {{"doses", {{"voice.deep", 1.0}}}}),
        with(plain, {{"doses", json::array({{{"no.such", 1.0}}})}}),
    });
    EXPECT_EQ(got[0]["raw"], json({"voice.deep"})) << got[0];
    EXPECT_EQ(got[1]["raw"], json({"voice.deep"})) << got[1];
    EXPECT_EQ(got[2]["raw"], json::array()) << "hidden-space controls move no speaker";
    EXPECT_EQ(got[3]["code"], 500) << "a bare dose set is read as a set of dose sets";
    EXPECT_EQ(got[4]["code"], 400) << got[4];
}

TEST_F(HostCalls, DecodeWritesTheAudioOfPlainFrames) {
    ksv_test::load_codec(state);
    // Must stay alive until the calls are answered: once the lanes have stopped, a decode is
    // refused with 503.
    ksv_test::LaneThreads lanes(state);
    json frames = json::array();
    for (int t = 0; t < 4; ++t) {
        json row = json::array();
        for (int c = 0; c < 10; ++c) {
            // Gives every cell its own code, all in range: the first row runs from 0 to 333 and
            // the last cell is 39 * 37 = 1443.
            row.push_back((t * 10 + c) * 37 % 4096);
        }
        frames.push_back(row);
    }
    const std::string out = (work / "edited.wav").string();
    // Each bad copy breaks one rule: the third row has nine codes, or one code is 4096, the first
    // value past the range.
    json nine = frames;
    nine[2].erase(9);
    json high = frames;
    high[1][3] = 4096;
    const json got = answers({
        {{"op", "decode"}, {"codes", frames}, {"out", out}},
        {{"op", "decode"}, {"codes", nine}, {"out", out}},
        {{"op", "decode"}, {"codes", high}, {"out", out}},
        {{"op", "decode"}, {"codes", frames}, {"out", out}, {"decoder", "nope"}},
        {{"op", "decode"}, {"codes", frames}, {"out", (fs::path(dir) / "edited.wav").string()}},
    });
    EXPECT_EQ(got[0], json({{"call", 1}, {"status", "ok"}}));
    EXPECT_EQ(got[1]["message"], "codes must be rows of 10 codebooks");
    EXPECT_EQ(got[2]["message"], "codes must be codec codes 0 to 4095");
    EXPECT_EQ(got[3]["code"], 400);
    EXPECT_EQ(got[4]["code"], 400);
    // Read after all five calls, three of which were refused with the same out path, so the count
    // of 11760 also shows that they left the first call's file whole.
    ksv_test::run_tool(work.string(), "test \"$(soxi -r edited.wav) $(soxi -c edited.wav) $(soxi -e edited.wav)\" = "
                                      "\"44100 1 Floating Point PCM\" && soxi -s edited.wav > samples.txt");
    std::ifstream samples(work / "samples.txt");
    long count = 0;
    samples >> count;
    EXPECT_EQ(count, 4 * 2940) << "four frames of 2940 samples";
}

TEST_F(HostCalls, DecodeAfterTheLanesStoppedAnswersTheStoppingError) {
    ksv_test::load_codec(state);
    { ksv_test::LaneThreads lanes(state); }
    // Two well-formed rows of ten codes, with the codec loaded and out inside the work directory,
    // so that the stopped lanes are the only reason left to refuse.
    const json frames = json::array({json::array_t(10, 5), json::array_t(10, 6)});
    const json got = answers({{{"op", "decode"}, {"codes", frames}, {"out", (work / "late.wav").string()}}});
    EXPECT_EQ(got[0]["code"], 503);
    EXPECT_EQ(got[0]["message"], "the generation service is stopping");
}

TEST_F(HostCalls, FilesOutsideTheWorkDirectoryAndBadSecondsAreRefused) {
    const std::string clip = (work / "clip.wav").string();
    const fs::path outside = fs::path(dir) / "outside";
    fs::create_directories(outside);
    fs::copy_file(work / "clip.wav", outside / "clip.wav");
    // The link lies inside the work directory but leads out of it, so comparing the spelled path
    // is not enough; it has to be resolved, for the file to be written as well as for the one
    // read.
    fs::create_symlink(outside, work / "link");
    const std::string out = (work / "out.wav").string();
    const json got = answers({
        {{"op", "decode_audio"}, {"audio", (outside / "clip.wav").string()}, {"out", out}},
        {{"op", "decode_audio"}, {"audio", (work / ".." / "outside" / "clip.wav").string()}, {"out", out}},
        {{"op", "decode_audio"}, {"audio", (work / "link" / "clip.wav").string()}, {"out", out}},
        {{"op", "decode_audio"}, {"audio", clip}, {"out", (work / "link" / "written.wav").string()}},
        {{"op", "decode_audio"}, {"audio", "http://127.0.0.1:1/clip.wav"}, {"out", out}},
        {{"op", "embed"}, {"audio", clip}, {"max_seconds", -1}},
        {{"op", "encode"}, {"audio", clip}, {"max_seconds", 0}},
        {{"op", "decode_audio"}, {"audio", (work / "missing.wav").string()}, {"out", out}},
    });
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i]["code"], 400) << i << ": " << got[i];
    }
    EXPECT_EQ(got[0]["message"], "audio must name a file in the Python host's work directory");
    EXPECT_EQ(got[3]["message"], "out must name a file in the Python host's work directory");
    EXPECT_EQ(got[5]["message"], "max_seconds must be a positive number of seconds");
    EXPECT_EQ(got[7]["message"],
              "could not decode the reference audio (any container ffmpeg reads, at most 600 seconds)");
    EXPECT_FALSE(fs::exists(outside / "written.wav"));
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(HostCalls, APrivateWorkDirectoryGoesWithItsHost) {
    const fs::path private_dir = work;
    EXPECT_TRUE(fs::is_directory(private_dir));
    state.pyhost.reset();
    EXPECT_FALSE(fs::exists(private_dir));

    state.pyhost_work_dir = dir + "/configured/host";
    state.pyhost = std::make_unique<ksv::PyHost>(state);
    // canonical throws for a path that does not exist, so this also shows that the host created
    // both missing levels of the configured directory.
    EXPECT_EQ(state.pyhost->work_dir(), fs::canonical(state.pyhost_work_dir));
    state.pyhost.reset();
    EXPECT_TRUE(fs::is_directory(state.pyhost_work_dir)) << "a configured directory stays";
}

TEST(HostCallRows, FlattenCheckAndRegroupCodeRows) {
    const json row = {1, 2, 3};
    // Numbers are cut to integers, so 4.9 becomes 4, and booleans count as 1 and 0.
    EXPECT_EQ(ksv::flat_rows(json::array({row, {4.9, true, false}}), 3, 4096),
              (std::vector<int32_t>{1, 2, 3, 4, 1, 0}));
    EXPECT_EQ(ksv::flat_rows(nullptr, 3, 4096), std::vector<int32_t>());
    // JSON objects keep their keys sorted, so row "a" comes out before "b" although it was written
    // second.
    EXPECT_EQ(ksv::flat_rows({{"b", row}, {"a", {7, 8, 9}}}, 3, 4096), (std::vector<int32_t>{7, 8, 9, 1, 2, 3}));
    const struct {
        json codes;
        const char * message;
    } refused[] = {
        {json::array({{1, 2}}), "codes must be rows of 3 codebooks"},
        {json::array({1, 2, 3}), "codes must be rows of 3 codebooks"},
        {json::array({{1, 2, 4096}}), "codes must be codec codes 0 to 4095"},
        {json::array({{1, -1, 2}}), "codes must be codec codes 0 to 4095"},
        {json::array({{1, 1e300, 2}}), "codes must be codec codes 0 to 4095"},
    };
    // A caught exception is needed here because the message is compared too. 1e300 fits no 32-bit
    // integer, so the range has to be checked before the value is narrowed.
    for (const auto & c : refused) {
        try {
            ksv::flat_rows(c.codes, 3, 4096);
            ADD_FAILURE() << c.codes << " was taken";
        } catch (const std::invalid_argument & e) {
            EXPECT_STREQ(e.what(), c.message) << c.codes;
        }
    }
    // A string among the codes raises the JSON library's own error, which is not an
    // invalid_argument; a caller has to catch both.
    EXPECT_THROW(ksv::flat_rows(json::array({{1, "2", 3}}), 3, 4096), json::type_error);

    std::vector<int32_t> flat(25);
    for (int i = 0; i < 25; ++i) {
        flat[i] = i;
    }
    // 25 values make two full rows of ten, and the five left over are dropped. Element [1][9] is
    // index 1 * 10 + 9 = 19.
    const json rows = ksv::rows_json(flat, 10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][9], 19);
}

TEST(HostCallRows, AnEmptyFloatWavIsItsHeader) {
    const std::string path = fixture::test_dir() + "/empty.wav";
    ksv::write_float_wav(path, {}, 44100);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36. Byte 40 is the low byte of the
    // data length, zero without samples.
    EXPECT_EQ(uint8_t(bytes[4]), 36);
    EXPECT_EQ(uint8_t(bytes[40]), 0);
    EXPECT_EQ(uint8_t(bytes[20]), 3) << "IEEE float";
    EXPECT_THROW(ksv::write_float_wav(fixture::test_dir() + "/no/such/dir/x.wav", {0.5f}, 44100), std::runtime_error);
}

}  // namespace
