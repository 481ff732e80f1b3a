// Voice cloning in speaker-embedding mode end to end: recordings made by sox and ffmpeg,
// decoded by the real ffmpeg, embedded by the fixture speaker encoder found next to the
// backbone. Arrays and prompts are read back with numpy.

#include "backbone-fixture.h"
#include "codec-fixture.h"
#include "program-runner.h"
#include "spk-fixture.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

const std::string k_cli = KAVEL3_BINARY_DIR "/servers/ggml/kavel3-cli";

// One compute thread unless the caller set a count: ctest runs many test processes at once,
// and compute threads that wait for each other stall on a busy machine.
const bool k_threads_set = setenv("SPK_THREADS", "1", 0) == 0;

using run_result = fixture::program_result;

struct clone_dir {
    std::string dir;
    std::string backbone;
};

// A backbone with the speaker encoder next to it, and three recordings: a sine sweep WAV
// and a pink-noise MP3 of 1.2 s, and a WAV of 10 ms.
clone_dir make_clone_dir() {
    clone_dir c;
    c.dir = fixture::test_dir();
    c.backbone = c.dir + "/backbone-f16.gguf";
    fixture::write_backbone(c.backbone);
    std::filesystem::create_symlink(fixture::spk_encoder_file(), c.dir + "/spk-encoder.gguf");
    const std::vector<std::vector<std::string>> makers = {
        {"/usr/bin/sox", "-n", "-r", "44100", "-c", "1", "-b", "16", "sweep.wav", "synth", "1.2", "sine", "180-900"},
        {"/usr/bin/sox", "-n", "-r", "44100", "-c", "1", "-b", "16", "short.wav", "synth", "0.01", "sine", "440"},
        {"/usr/bin/ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i", "anoisesrc=d=1.2:c=pink:r=44100:a=0.3",
         "-ac", "1", "noise.mp3"},
    };
    for (const auto & args : makers) {
        const run_result r =
            fixture::run_program(args[0], std::vector<std::string>(args.begin() + 1, args.end()), c.dir);
        EXPECT_EQ(r.status, 0) << r.err;
    }
    return c;
}

run_result cli(const clone_dir & c, std::vector<std::string> args) {
    args.insert(args.begin(), c.backbone);
    return fixture::run_program(k_cli, args, c.dir);
}

}  // namespace

TEST(CliClone, EmbedsRecordingsIntoThePrompt) {
    const clone_dir c = make_clone_dir();
    const std::string found =
        "kavel3-cli: using spk-encoder.gguf found next to model: " + c.dir + "/spk-encoder.gguf\n";
    const std::string loaded = "spk: loaded 933 tensors on CPU (MECT-B2, 192-d)\n";
    for (const char * name : {"e1", "e2"}) {
        SCOPED_TRACE(name);
        const std::string e = c.dir + "/" + name + ".npy";
        const run_result r = cli(c, {"--build-prompt", "Hi.", c.dir + "/" + name + "-p.npy", "--clone",
                                     c.dir + "/sweep.wav", "--save-speaker-embedding", e});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_THAT(r.err, StartsWith(found));
        EXPECT_THAT(r.err, HasSubstr(loaded));
        EXPECT_THAT(r.out, StartsWith("wrote " + e + "\nbuild-prompt: \"Hi.\" -> "));
    }
    ASSERT_EQ(cli(c, {"--build-prompt", "Hi.", c.dir + "/mp3-p.npy", "--clone", c.dir + "/noise.mp3",
                      "--save-speaker-embedding", c.dir + "/mp3.npy"})
                  .status,
              0);
    // 192 finite float32 values, the same for the same recording, and the prompt's speaker rows.
    EXPECT_EQ(
        fixture::run_numpy(c.dir,
                           "e = np.load('e1.npy'); c = json.load(open('e1-p.cond.json')); m = np.load('mp3.npy')\n"
                           "print(e.dtype, e.shape, bool(np.isfinite(e).all()), bool((np.load('e2.npy') == e).all()))\n"
                           "print(c['speaker_rows'] > 0, c['speaker_row'] >= 0,\n"
                           "      bool(np.allclose(c['speaker_embedding'], e)), bool(np.isfinite(m).all()),\n"
                           "      bool((m != e).any()))"),
        "float32 (192,) True True\nTrue True True True True\n");

    // Speaking with the clone into a WAV through the decoder.
    fixture::gguf_writer w;
    fixture::build_codec(w);
    ASSERT_TRUE(w.write(c.dir + "/qeb-keep2.gguf"));
    const run_result r = cli(
        c, {"--clone", c.dir + "/noise.mp3", "--tts", "Hello there.", c.dir + "/out.wav", "--greedy", "--max", "16"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr(found));
    EXPECT_THAT(r.err, HasSubstr(loaded));
    EXPECT_THAT(r.out, testing::ContainsRegex("speaker_rows=[1-9]"));
    EXPECT_THAT(r.err, HasSubstr("qeb: wrote " + c.dir + "/out.wav\n"));
}

TEST(CliClone, ReportsWhatFailed) {
    const clone_dir c = make_clone_dir();
    const std::string not_audio = c.dir + "/backbone-f16.gguf.txt";
    std::filesystem::copy_file(c.dir + "/spk-encoder.gguf", c.dir + "/copy.gguf");
    {
        std::FILE * f = std::fopen(not_audio.c_str(), "w");
        std::fputs("not audio", f);
        std::fclose(f);
    }
    const struct {
        const char * name;
        std::vector<std::string> args;
        std::string tail;  // the end of stderr
    } cases[] = {
        {"not a recording", {"--clone", not_audio}, "clone: failed to decode " + not_audio + "\n"},
        {"shorter than a frame",
         {"--clone", c.dir + "/short.wav"},
         "spk: audio shorter than 25 ms\nclone: failed to load the speaker encoder or embed " + c.dir + "/short.wav\n"},
        {"not a speaker encoder",
         {"--clone", c.dir + "/sweep.wav", "--spk-encoder", not_audio},
         "spk: cannot open GGUF '" + not_audio + "'\nclone: failed to load the speaker encoder or embed " + c.dir +
             "/sweep.wav\n"},
        {"reference mode without an SSL teacher",
         {"--clone", c.dir + "/sweep.wav", "--speaker-mode", "reference", "--qeb-encoder", c.dir + "/copy.gguf",
          "--ssl-teacher", c.dir + "/copy.gguf"},
         "ssl: expected w2vbert_ssl (tools/convert_gguf ssl-teacher)\nclone: failed to load companions, decode or "
         "encode " + c.dir + "/sweep.wav\n"},
    };
    for (const auto & k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> args = {"--build-prompt", "Hi.", c.dir + "/p.npy"};
        args.insert(args.end(), k.args.begin(), k.args.end());
        const run_result r = cli(c, args);
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.err, EndsWith(k.tail));
        EXPECT_FALSE(std::filesystem::exists(c.dir + "/p.npy"));
    }
}
