/*
 * Checks the 16-bit mono WAV output at two levels, the image built in memory and the file written
 * to disk. The first tests compare header bytes, size fields and sample codes directly. The later
 * ones let outside tools read a written file, then check the return value and the stderr message
 * of good and failing writes. The tool test needs soxi, sox and ffprobe to be installed.
 */
#include "wav.h"

#include "program-runner.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Standard output of a command (our own paths only, quoted).
std::string run(const std::string & command) {
    std::string out;
    FILE * p = popen(command.c_str(), "r");
    // A command that cannot be started gives an empty string, so the caller's comparison fails.
    if (!p) {
        return out;
    }
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof(buffer), p)) > 0;) {
        out.append(buffer, n);
    }
    pclose(p);
    return out;
}

// Joins the low and high byte of sample i behind the 44-byte header; the cast restores the sign.
// Bytes 01 80 give 0x8001 = 32769, which becomes -32767. The image must hold at least 46 + 2 * i
// bytes, so callers check its size first.
int16_t sample_at(const std::vector<uint8_t> & image, size_t i) {
    return (int16_t)(image[44 + 2 * i] | image[45 + 2 * i] << 8);
}

TEST(WavImage, HeaderFieldsForNoSamples) {
    const std::vector<uint8_t> image = wav_pcm16_bytes({}, 44100);
    // RIFF 36 WAVE, fmt 16: PCM, mono, 44100 Hz, 88200 bytes/s, 2, 16; data 0.
    const std::vector<uint8_t> expected = {
        'R', 'I', 'F',  'F',  36, 0, 0,    0,    'W',  'A', 'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0, 0, 1, 0,
        1,   0,   0x44, 0xAC, 0,  0, 0x88, 0x58, 0x01, 0,   2,   0,   16,  0,   'd', 'a', 't', 'a', 0, 0, 0, 0,
    };
    EXPECT_EQ(image, expected);
}

TEST(WavImage, SizeFieldsAndRateFollowTheSamples) {
    const std::vector<uint8_t> image = wav_pcm16_bytes(std::vector<float>(1001, 0.0f), 22050);
    // Has to end the test on a mismatch, because the lambda below indexes the image directly.
    ASSERT_EQ(image.size(), 44u + 2002u);
    auto u32 = [&](size_t at) {
        return (uint32_t)image[at] | (uint32_t)image[at + 1] << 8 | (uint32_t)image[at + 2] << 16 |
               (uint32_t)image[at + 3] << 24;
    };
    // The RIFF size leaves out its own first 8 bytes, so 44 - 8 = 36 header bytes are added to the
    // data.
    EXPECT_EQ(u32(4), 2002u + 36u);
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u32(28), 44100u);
    EXPECT_EQ(u32(40), 2002u);
}

// The scale is 32767 on both sides, so even minus infinity is expected as -32767, not -32768.
// Rounding goes to the nearest code: 0.9999 * 32767 = 32763.7 gives 32764.
TEST(WavImage, ClipsScalesAndRoundsSamples) {
    const struct {
        float x;
        int16_t code;
    } cases[] = {
        {0.0f, 0},         {1.0f, 32767},       {-1.0f, -32767},   {0.5f, 16384},  // 16383.5 to even
        {-0.5f, -16384},   {2.0f, 32767},       {-2.0f, -32767},   {NAN, 0},
        {INFINITY, 32767}, {-INFINITY, -32767}, {1.0f / 32767, 1}, {-3.0f / 32767, -3},
        {0.4f / 32767, 0}, {1.6f / 32767, 2},   {0.9999f, 32764},
    };
    std::vector<float> samples;
    for (const auto & c : cases) {
        samples.push_back(c.x);
    }
    const std::vector<uint8_t> image = wav_pcm16_bytes(samples, 44100);
    ASSERT_EQ(image.size(), 44 + 2 * samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(sample_at(image, i), cases[i].code) << "sample " << samples[i];
    }
}

// Real tools must read our file as 16-bit mono 44100 Hz with every sample.
TEST(WavFile, SoxAndFfprobeReadIt) {
    const std::string path = fixture::test_dir() + "/tone.wav";
    std::vector<float> samples(12345);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.8f * std::sin(2.0f * 3.14159265f * 440.0f * (float)i / 44100.0f);
    }
    // The tone peaks at 0.8, so two samples are set to full scale to cover both ends of the range.
    samples[0] = 1.0f;
    samples[1] = -1.0f;
    ASSERT_TRUE(wav_pcm16_write(path.c_str(), samples, 44100));

    const std::string q = "'" + path + "'";
    EXPECT_EQ(run("soxi -r " + q), "44100\n");
    EXPECT_EQ(run("soxi -c " + q), "1\n");
    EXPECT_EQ(run("soxi -b " + q), "16\n");
    EXPECT_EQ(run("soxi -s " + q), "12345\n");
    EXPECT_EQ(run("soxi -e " + q), "Signed Integer PCM\n");

    const std::string probe =
        run("ffprobe -v error -show_entries stream=codec_name,sample_rate,channels,duration_ts "
            "-of default=noprint_wrappers=1 " +
            q);
    EXPECT_NE(probe.find("codec_name=pcm_s16le\n"), std::string::npos) << probe;
    EXPECT_NE(probe.find("sample_rate=44100\n"), std::string::npos) << probe;
    EXPECT_NE(probe.find("channels=1\n"), std::string::npos) << probe;
    EXPECT_NE(probe.find("duration_ts=12345\n"), std::string::npos) << probe;

    // sox decodes the samples as code / 32768.
    std::istringstream dat(run("sox " + q + " -t dat -"));
    std::vector<double> decoded;
    for (std::string line; std::getline(dat, line);) {
        if (line.empty() || line[0] == ';') {
            continue;
        }
        double t, v;
        std::istringstream(line) >> t >> v;
        decoded.push_back(v);
    }
    ASSERT_EQ(decoded.size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Multiplying by 32768 gives back the integer code, while the right side is the value
        // before rounding. The two may therefore differ by half a step, plus a little for inexact
        // arithmetic.
        ASSERT_NEAR(decoded[i] * 32768.0, samples[i] * 32767.0f, 0.5 + 1e-6) << "sample " << i;
    }
}

TEST(WavFile, ReportsWrittenAndFailedPaths) {
    const std::string dir = fixture::test_dir();
    const std::vector<float> samples = {0.1f, 0.2f};

    const std::string good = dir + "/out.wav";
    testing::internal::CaptureStderr();
    EXPECT_TRUE(wav_pcm16_write(good.c_str(), samples, 44100));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qeb: wrote " + good + "\n");
    // 44 header bytes and two samples of 2 bytes.
    EXPECT_EQ(fixture::read_file(good).size(), 48u);

    // The first path fails on open, as its directory does not exist. /dev/full opens but refuses
    // the data, so the writer must also notice errors after a successful open.
    for (const std::string & bad : {dir + "/missing/out.wav", std::string("/dev/full")}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(wav_pcm16_write(bad.c_str(), samples, 44100));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "qeb: cannot write " + bad + "\n");
    }
}

}  // namespace
