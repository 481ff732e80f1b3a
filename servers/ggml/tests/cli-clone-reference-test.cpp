// Voice cloning in reference mode end to end: a recording made by sox, decoded by the real
// ffmpeg, encoded by the fixture SSL teacher and codec encoder found next to the backbone.
// Codes and prompts are read back with numpy.

#include "backbone-fixture.h"
#include "codec-encoder-fixture.h"
#include "program-runner.h"
#include "ssl-fixture.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using ::testing::HasSubstr;

namespace {

const std::string k_cli = KAVEL3_BINARY_DIR "/servers/ggml/kavel3-cli";

using run_result = fixture::program_result;

}  // namespace

TEST(CliCloneReference, EncodesARecordingIntoReferenceRows) {
    const std::string dir = fixture::test_dir();
    const std::string backbone = dir + "/backbone-f16.gguf";
    fixture::write_backbone(backbone);
    std::filesystem::create_symlink(fixture::ssl_fixture_path(), dir + "/ssl-teacher.gguf");
    std::filesystem::create_symlink(fixture::codec_encoder_fixture_path(), dir + "/qeb-encoder.gguf");
    // 1.1 s: 48510 samples, ceil(48510 / 2940) = 17 frames.
    const run_result made = fixture::run_program(
        "/usr/bin/sox", {"-n", "-r", "44100", "-c", "1", "-b", "16", "rec.wav", "synth", "1.1", "sine", "200-2000"},
        dir);
    ASSERT_EQ(made.status, 0) << made.err;

    for (const char * name : {"r1", "r2"}) {
        SCOPED_TRACE(name);
        const std::string codes = dir + "/" + name + ".npy";
        const run_result r = fixture::run_program(
            k_cli,
            {backbone, "--build-prompt", "Hi.", dir + "/" + name + "-p.npy", "--clone", dir + "/rec.wav",
             "--speaker-mode", "reference", "--save-reference", codes},
            dir);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_THAT(r.err, HasSubstr("kavel3-cli: using qeb-encoder.gguf found next to model: " + dir +
                                     "/qeb-encoder.gguf\n"));
        EXPECT_THAT(r.err, HasSubstr("kavel3-cli: using ssl-teacher.gguf found next to model: " + dir +
                                     "/ssl-teacher.gguf\n"));
        EXPECT_THAT(r.err, HasSubstr("ssl: loaded 519 tensors on CPU (layer16,1024 channels)\n"));
        EXPECT_THAT(r.err, testing::ContainsRegex("qeb-encoder: loaded [0-9]+ tensors on CPU \\(native BF16 "
                                                  "modules, F32 RVQ\\)\n"));
    }
    // '<i4' codes of ceil(samples / 2940) frames in 0..4095, the same twice, and the prompt's reference rows.
    EXPECT_EQ(fixture::run_numpy(dir,
                                 "r = np.load('r1.npy'); c = json.load(open('r1-p.cond.json'))\n"
                                 "print(r.dtype.str, r.shape, bool(((r >= 0) & (r < 4096)).all()),\n"
                                 "      bool((np.load('r2.npy') == r).all()), len(np.unique(r)) > 10)\n"
                                 "print(c['speaker_rows'] >= len(r), c['speaker_row'], 'speaker_embedding' in c)"),
              "<i4 (17, 10) True True True\nTrue -1 False\n");
}
