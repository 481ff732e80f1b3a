/*
 * Tests decoding through an ffmpeg child process, the search for the ffmpeg program, and the
 * loading of reference audio from NPY or other files. Signals made by sox and the real ffmpeg
 * check rate, length and level, while small shell scripts stand in for ffmpeg where exact
 * arguments, bytes or exit codes matter. KAVEL3_FFMPEG selects the script and scoped_env puts the
 * old value back afterwards. The program can also run as its own child that merely prints the path
 * it finds.
 */
#include "audio-decode.h"
#include "npy.h"
#include "test-dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// Sets (or with nullopt unsets) an environment variable for the life of the object.
class scoped_env {
  public:
    // The old value is copied because setenv may invalidate the pointer from getenv. The name is
    // kept as a bare pointer and must outlive the object, which string literals do.
    scoped_env(const char * name, std::optional<std::string> value) : name_(name) {
        if (const char * old = getenv(name)) {
            old_ = old;
        }
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    ~scoped_env() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char * name_;
    std::optional<std::string> old_;
};

void run_tool(const std::string & command) {
    // A failed ASSERT returns from this helper only, not from the test that called it. The
    // redirection is appended to the text, so it covers just the last command of a compound one.
    ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << command;
}

// Duration in seconds as ffprobe reports it.
double probe_duration(const std::string & path) {
    std::string cmd = "ffprobe -v error -show_entries format=duration -of csv=p=0 '" + path + "'";
    FILE * p = popen(cmd.c_str(), "r");
    // Stays -1 when ffprobe cannot be run or prints no number, which the caller's lower bound on
    // the duration then catches.
    double d = -1;
    if (p) {
        if (fscanf(p, "%lf", &d) != 1) {
            d = -1;
        }
        pclose(p);
    }
    return d;
}

// A fake ffmpeg: a shell script that records its arguments, one per line, in `args_file`.
std::string write_fake_ffmpeg(const std::string & dir, const std::string & body, const std::string & name = "ffmpeg") {
    const std::string path = dir + "/" + name;
    // The temporary stream closes at the end of this statement, so the script is complete and no
    // longer open for writing when it is executed. Arguments are recorded before the body runs, so
    // they survive a body that exits or kills itself, and every run overwrites the previous list.
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << dir << "/args'\n"
                        << body << "\n";
    chmod(path.c_str(), 0755);
    return path;
}

std::vector<std::string> recorded_args(const std::string & dir) {
    // A missing args file gives an empty list, so a script that never ran shows up as a mismatch.
    std::ifstream in(dir + "/args");
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) {
        args.push_back(line);
    }
    return args;
}

// Sign changes of a signal: a pure tone of f Hz has 2 f per second.
int zero_crossings(const std::vector<float> & x) {
    int n = 0;
    for (size_t i = 1; i < x.size(); ++i) {
        // Zero counts as positive: 0.5, -0.5, -0.1, 0.2 has two changes.
        n += (x[i - 1] < 0) != (x[i] < 0);
    }
    return n;
}

double rms(const std::vector<float> & x) {
    double s = 0;
    for (float v : x) {
        s += (double)v * v;
    }
    return x.empty() ? 0 : std::sqrt(s / x.size());
}

// A copy of this program started with KAVEL3_PRINT_FFMPEG_PATH set prints the ffmpeg
// path it finds and ends before any test runs (see FindsFfmpegBesideTheProgram).
const bool ffmpeg_path_printed = [] {
    // This initialiser runs before main, so the copy answers without starting the test framework.
    if (getenv("KAVEL3_PRINT_FFMPEG_PATH")) {
        printf("ffmpeg-path=%s\n", audio_ffmpeg_path().c_str());
        // _exit does not flush stdio buffers, so without this the line would be lost when stdout
        // is a pipe.
        fflush(stdout);
        _exit(0);
    }
    return false;
}();

}  // namespace

TEST(AudioDecode, RealFfmpegDecodesFormatsToRateAndDuration) {
    const std::string dir = fixture::test_dir();
    // 1.5 s of a 500 Hz tone at amplitude 0.5 (RMS 0.354). The stereo WAV carries it
    // in both channels, which ffmpeg's downmix adds at -3 dB each (RMS 0.5).
    run_tool("sox -n -r 22050 -c 2 '" + dir + "/stereo.wav' synth 1.5 sine 500 vol 0.5");
    run_tool("sox -n -r 48000 -c 1 '" + dir + "/a.wav' synth 1.5 sine 500 vol 0.5");
    run_tool("sox '" + dir + "/a.wav' '" + dir + "/a.flac'");
    run_tool("ffmpeg -nostdin -y -i '" + dir + "/a.wav' -c:a libmp3lame '" + dir + "/a.mp3'");
    // A video container: H.264 picture plus AAC sound.
    run_tool("ffmpeg -nostdin -y -f lavfi -i 'testsrc=size=64x64:rate=10:duration=1.5' -i '" + dir +
             "/a.wav' -c:v libx264 -c:a aac -shortest '" + dir + "/a.mp4'");

    // A sine of peak A has RMS A / sqrt(2), here 0.354.
    const double tone_rms = 0.5 / std::sqrt(2.0);
    struct {
        const char * name;
        double rms;
        double tolerance_s;  // lossy codecs pad and delay the signal
    } cases[] = {
        {"stereo.wav", tone_rms * std::sqrt(2.0), 0.002},
        {"a.flac", tone_rms, 0.002},
        {"a.mp3", tone_rms, 0.08},
        {"a.mp4", tone_rms, 0.08},
    };
    for (const auto & c : cases) {
        const std::string path = dir + "/" + c.name;
        const double duration = probe_duration(path);
        // Stops on a failed probe, and makes sure that the one-second limit below really shortens
        // the file.
        ASSERT_GT(duration, 1.0) << c.name;

        // Shorter than the limit: the whole file at the requested rate.
        std::vector<float> all = audio_decode_file(path.c_str(), 16000, 10);
        // 1.5 s at 16000 Hz is about 24000 samples. Dividing by the requested rate would expose
        // output left at the file's own rate.
        EXPECT_NEAR(all.size() / 16000.0, duration, c.tolerance_s) << c.name;
        // 500 Hz crosses zero 1000 times a second, so a wrong pitch fails even where the length is
        // right.
        EXPECT_NEAR(zero_crossings(all) / (all.size() / 16000.0), 1000, 30) << c.name;
        EXPECT_NEAR(rms(all), c.rms, 0.03) << c.name;

        // Longer than the limit: cut at exactly one second.
        std::vector<float> cut = audio_decode_file(path.c_str(), 8000, 1);
        // The limit is exact for lossy files too, since 8000 Hz for 1 s leaves no room for codec
        // padding.
        EXPECT_EQ(cut.size(), 8000u) << c.name;
    }
}

TEST(AudioDecode, DecodesOnSeveralThreadsAtOnce) {
    const std::string dir = fixture::test_dir();
    run_tool("sox -n -r 16000 -c 1 '" + dir + "/a.wav' synth 1 sine 300");
    run_tool("sox -n -r 16000 -c 1 '" + dir + "/b.wav' synth 2 sine 300");
    // Sized before the threads start, so each one writes its own element and the vector never
    // reallocates under them.
    std::vector<size_t> sizes(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // i is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, i] {
            const std::string path = dir + (i % 2 ? "/b.wav" : "/a.wav");
            sizes[i] = audio_decode_file(path.c_str(), 16000, 5).size();
        });
    }
    for (std::thread & t : threads) {
        t.join();
    }
    // Read only after all joins. Odd entries decode the 2 s file to 32000 samples and even ones
    // the 1 s file to 16000, so results swapped between threads would show.
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(sizes[i], i % 2 ? 32000u : 16000u) << i;
    }
}

TEST(AudioDecode, ArgumentCheckIsSilent) {
    const std::string dir = fixture::test_dir();
    run_tool("sox -n -r 16000 -c 1 '" + dir + "/a.wav' synth 0.5 sine 300");
    // Kept in a named string because the cases hold pointers into it. The file is real, so a bad
    // rate or limit is the only reason for the empty result.
    const std::string wav = dir + "/a.wav";
    struct {
        const char * path;
        int32_t rate;
        int32_t seconds;
    } cases[] = {
        {nullptr, 16000, 1},  {"", 16000, 1},          {wav.c_str(), 0, 1},
        {wav.c_str(), -1, 1}, {wav.c_str(), 16000, 0}, {wav.c_str(), 16000, -5},
    };
    for (const auto & c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(audio_decode_file(c.path, c.rate, c.seconds).empty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(AudioDecode, PassesThePathOnlyAsALocalFile) {
    const std::string dir = fixture::test_dir();
    // The octal escapes are two little-endian floats: 00 00 80 3F is 1.0 and 00 00 00 BF is -0.5.
    const std::string fake = write_fake_ffmpeg(dir, "printf '\\000\\000\\200\\077\\000\\000\\000\\277'");
    scoped_env env("KAVEL3_FFMPEG", fake);

    // The names look like a URL, a protocol, an option and a name with a space. Each must arrive
    // as one argument behind "file:", so that "-y" is not read as a switch.
    for (const std::string input : {"http://example.com/x.wav", "concat:a.wav|b.wav", "-y", "my file.wav"}) {
        std::vector<float> samples = audio_decode_file(input.c_str(), 24000, 7);
        EXPECT_EQ(samples, (std::vector<float>{1.0f, -0.5f})) << input;
        // The whole list is compared, so an added, dropped or reordered argument fails here.
        // UpperCaseNpyGoesThroughFfmpeg relies on the same positions.
        EXPECT_EQ(recorded_args(dir), (std::vector<std::string>{"-nostdin", "-v", "error", "-protocol_whitelist",
                                                                "file", "-i", "file:" + input, "-ac", "1", "-ar",
                                                                "24000", "-t", "7", "-f", "f32le", "-"}))
            << input;
    }
}

TEST(AudioDecode, RefusesProtocolsWithRealFfmpeg) {
    const std::string dir = fixture::test_dir();
    run_tool("sox -n -r 16000 -c 1 '" + dir + "/a.wav' synth 0.5 sine 300");
    // Each would read a real file if ffmpeg took the name as a protocol or playlist.
    const std::string inputs[] = {
        "concat:" + dir + "/a.wav|" + dir + "/a.wav",
        "file:" + dir + "/a.wav",
        "subfile,,start,0,end,0,,:" + dir + "/a.wav",
    };
    for (const std::string & input : inputs) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(audio_decode_file(input.c_str(), 16000, 5).empty()) << input;
        // Matches only the start of the line, because the exit code is chosen by the installed
        // ffmpeg.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("audio: ffmpeg failed (rc=")) << input;
    }
}

TEST(AudioDecode, FakeFfmpegFailuresGiveTheFailedLine) {
    const std::string dir = fixture::test_dir();
    struct {
        const char * body;
        const char * line;
    } cases[] = {
        {"printf 'abcdef'", "audio: ffmpeg failed (rc=0, 6 bytes) for in.wav\n"},
        {"printf '\\000\\000\\200\\077'; exit 1", "audio: ffmpeg failed (rc=1, 4 bytes) for in.wav\n"},
        {"exit 0", "audio: ffmpeg failed (rc=0, 0 bytes) for in.wav\n"},
        {"kill -KILL $$", "audio: ffmpeg failed (rc=137, 0 bytes) for in.wav\n"},
    };
    // Output is refused when it is no whole number of 4-byte floats (6 bytes), when it is empty,
    // or when the exit code is not 0 even though the bytes are good. Death by signal is reported
    // shell-style as 128 plus the signal number, so KILL gives 128 + 9 = 137.
    for (const auto & c : cases) {
        // The script is rewritten for each case under the same name, and the variable is restored
        // at the end of each pass.
        scoped_env env("KAVEL3_FFMPEG", write_fake_ffmpeg(dir, c.body));
        testing::internal::CaptureStderr();
        EXPECT_TRUE(audio_decode_file("in.wav", 44100, 1).empty()) << c.body;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    }
}

TEST(AudioDecode, ChildSharesStandardErrorAndReadsNoInput) {
    const std::string dir = fixture::test_dir();
    // Reads its standard input to the end (immediately, from /dev/null) before answering.
    scoped_env env("KAVEL3_FFMPEG", write_fake_ffmpeg(dir, "cat >/dev/null; echo 'ffmpeg says no' >&2; exit 1"));
    // The capture redirects the file descriptor itself, so it also collects what the child process
    // writes.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(audio_decode_file("x.wav", 16000, 1).empty());
    // The child's own message comes first, since the summary needs its exit code and can only
    // follow its end.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ffmpeg says no\naudio: ffmpeg failed (rc=1, 0 bytes) for x.wav\n");
}

TEST(AudioDecode, FfmpegPathComesFromTheEnvironment) {
    const std::string dir = fixture::test_dir();
    // Given a name other than ffmpeg, so that the cases below can succeed only through the
    // variable's value.
    write_fake_ffmpeg(dir, "printf '\\000\\000\\200\\077'", "my-ffmpeg");

    {
        // Set and not empty: used unchanged, without any check.
        scoped_env env("KAVEL3_FFMPEG", "some/where/../ffmpeg");
        EXPECT_EQ(audio_ffmpeg_path(), fs::path("some/where/../ffmpeg"));
    }
    {
        // A bare name is looked up on PATH, with nothing appended.
        scoped_env env("KAVEL3_FFMPEG", "my-ffmpeg");
        // The first entry does not exist, so the search has to go on to the second. Replacing PATH
        // does not hurt the script, which names /bin/sh in full and uses printf, normally a shell
        // builtin.
        scoped_env path("PATH", "/nonexistent:" + dir);
        EXPECT_EQ(audio_decode_file("in.wav", 16000, 1), (std::vector<float>{1.0f}));
    }
    {
        scoped_env env("KAVEL3_FFMPEG", "no-such-ffmpeg");
        // This folder holds my-ffmpeg but not the requested name, so the lookup itself fails and
        // the message differs from the failed start below.
        scoped_env path("PATH", dir);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(audio_decode_file("in.wav", 16000, 1).empty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "audio: cannot find ffmpeg\n");
    }
    {
        // A path with a folder is used even when missing; starting it then fails.
        scoped_env env("KAVEL3_FFMPEG", dir + "/missing/ffmpeg");
        testing::internal::CaptureStderr();
        EXPECT_TRUE(audio_decode_file("in.wav", 16000, 1).empty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "audio: cannot start ffmpeg (No such file or directory)\n");
    }
    {
        // Empty counts as unset: the lookup beside the program or the bare name follows.
        scoped_env env("KAVEL3_FFMPEG", "");
        const fs::path found = audio_ffmpeg_path();
        // Either result is accepted, because it depends on whether an ffmpeg lies near the folder
        // the tests were built in.
        EXPECT_TRUE(found == "ffmpeg" || found.filename() == "ffmpeg") << found;
    }
}

TEST(AudioDecode, FindsFfmpegBesideTheProgram) {
    const std::string dir = fixture::test_dir();
    // A copy of this test program in app/MacOS, asked to print its ffmpeg path.
    fs::create_directories(dir + "/app/MacOS");
    const fs::path program = dir + "/app/MacOS/audio-decode-test";
    // A copy is needed because the search starts from the running program's own location, and the
    // test must control what lies around it. /proc/self/exe ties this test to Linux.
    fs::copy_file("/proc/self/exe", program);
    const std::string print = "'" + program.string() + "' 2>/dev/null";
    auto ask = [&] {
        // KAVEL3_FFMPEG is removed for the child, as a value set outside would take the place of
        // the search.
        FILE * p = popen(("env -u KAVEL3_FFMPEG KAVEL3_PRINT_FFMPEG_PATH=1 " + print).c_str(), "r");
        std::string out;
        char buf[4096];
        while (p && fgets(buf, sizeof(buf), p)) {
            out += buf;
        }
        if (p) {
            pclose(p);
        }
        const size_t at = out.find("ffmpeg-path=");
        // 12 is the length of "ffmpeg-path=", so the result is the text from there to the end of
        // the line. "?" means that the child printed no such line.
        return at == std::string::npos ? std::string("?") : out.substr(at + 12, out.find('\n', at) - at - 12);
    };

    // Nothing lies beside the copy yet, so the bare name is left for PATH to resolve.
    EXPECT_EQ(ask(), "ffmpeg");
    // Found in order: Resources beside the folder (normal form), then bin, then the folder.
    fs::create_directories(dir + "/app/Resources");
    // An empty file without execute permission is enough, so the search looks at existence alone.
    std::ofstream(dir + "/app/Resources/ffmpeg") << "";
    EXPECT_EQ(ask(), dir + "/app/Resources/ffmpeg");
    fs::create_directories(dir + "/app/MacOS/bin/ffmpeg");  // a folder of that name also counts
    EXPECT_EQ(ask(), dir + "/app/MacOS/bin/ffmpeg");
    std::ofstream(dir + "/app/MacOS/ffmpeg") << "";
    // The earlier candidates stay in place, so each step also proves precedence: the program's own
    // folder beats bin, and bin beats Resources.
    EXPECT_EQ(ask(), dir + "/app/MacOS/ffmpeg");
}

TEST(AudioReference, ReadsNpyAndChecksShapeAndLength) {
    const std::string dir = fixture::test_dir();
    struct {
        std::vector<int64_t> shape;
        int32_t max_seconds;
        const char * error;  // empty: succeeds
    } cases[] = {
        {{1, 44100}, 1, ""},
        {{300}, 1, ""},
        {{2, 100}, 1, "PCM NPY must be F32 [samples] or [1,samples] at 44100 Hz"},
        {{1, 1, 100}, 1, "PCM NPY must be F32 [samples] or [1,samples] at 44100 Hz"},
        {{44101}, 1, "reference must contain 1..44100 mono samples"},
        {{0}, 1, "reference must contain 1..44100 mono samples"},
        {{300}, 0, "reference must contain 1..0 mono samples"},
        {{300}, -1, "reference must contain 1..0 mono samples"},
    };
    // The limit is max_seconds * 44100 samples, so with one second 44100 passes and 44101 fails. A
    // negative max_seconds is reported like 0, as the range 1..0.
    for (const auto & c : cases) {
        int64_t n = 1;
        for (int64_t d : c.shape) {
            n *= d;
        }
        std::vector<float> values(n);
        for (int64_t i = 0; i < n; ++i) {
            // A rising ramp makes each sample distinct, so reordered or shifted data would fail
            // the comparison.
            values[i] = (float)i / n;
        }
        const std::string path = dir + "/ref.npy";
        ASSERT_TRUE(npy::save_f32(path, values.data(), c.shape));

        // Both outputs start with marker values, which shows that success replaces samples but
        // leaves error alone, and that failure empties samples.
        std::vector<float> samples = {9.0f};
        std::string error = "untouched";
        const bool ok = audio_load_reference(path, c.max_seconds, samples, error);
        if (*c.error == 0) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(samples, values);
            EXPECT_EQ(error, "untouched");
        } else {
            EXPECT_FALSE(ok) << c.error;
            EXPECT_TRUE(samples.empty());
            EXPECT_EQ(error, c.error);
        }
    }
}

TEST(AudioReference, RefusesNpyThatIsNotFloat32) {
    const std::string dir = fixture::test_dir();
    // A valid float64 array of 4 elements, written by hand.
    std::string header = "{'descr': '<f8', 'fortran_order': False, 'shape': (4,), }";
    // Pads the preamble (10 bytes), the header text and its newline to 128 bytes in total.
    header.append(128 - 10 - header.size() - 1, ' ');
    header += '\n';
    // The explicit length keeps the final zero byte, at which a plain C string would end.
    std::string file = std::string("\x93NUMPY\x01\x00", 8);
    // The length is a 16-bit little-endian field. The header is 118 bytes, so the low byte holds
    // it all and the high byte is 0.
    file += (char)header.size();
    file += '\0';
    file += header;
    // The data has its full size, leaving the element type as the only reason to refuse the file.
    file.append(4 * 8, '\0');
    std::ofstream(dir + "/f8.npy", std::ios::binary) << file;

    std::vector<float> samples;
    std::string error;
    // Captured only to keep possible reader messages out of the log; the text is not checked.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio_load_reference(dir + "/f8.npy", 1, samples, error));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(error, "PCM NPY must be F32 [samples] or [1,samples] at 44100 Hz");
}

TEST(AudioReference, DecodesOtherFilesThroughFfmpeg) {
    const std::string dir = fixture::test_dir();
    run_tool("sox -n -r 22050 -c 2 '" + dir + "/ref.wav' synth 2.5 sine 300 vol 0.5");
    std::vector<float> samples;
    std::string error;
    // Cut to the maximum by ffmpeg, so a longer file still fits.
    EXPECT_TRUE(audio_load_reference(dir + "/ref.wav", 2, samples, error)) << error;
    // The 2.5 s stereo source at 22050 Hz comes back as 2 s of mono at 44100 Hz, which is 88200
    // samples.
    EXPECT_EQ(samples.size(), 2u * 44100);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio_load_reference(dir + "/missing.wav", 2, samples, error));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("audio: ffmpeg failed (rc="));
    EXPECT_EQ(error, "cannot decode reference audio");
    // samples still held the first decode, so this shows that a failure clears earlier content.
    EXPECT_TRUE(samples.empty());

    // Such limits fail silently with the decode message, as in ArgumentCheckIsSilent, whereas an
    // NPY file with the same limits gets the range message.
    for (int32_t max_seconds : {0, -3}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(audio_load_reference(dir + "/ref.wav", max_seconds, samples, error));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(error, "cannot decode reference audio");
    }
    EXPECT_FALSE(audio_load_reference("", 2, samples, error));
    EXPECT_EQ(error, "cannot decode reference audio");
}

TEST(AudioReference, UpperCaseNpyGoesThroughFfmpeg) {
    const std::string dir = fixture::test_dir();
    // Two seconds of samples from a fake ffmpeg, more than the one allowed.
    scoped_env env("KAVEL3_FFMPEG", write_fake_ffmpeg(dir, "head -c " + std::to_string(2 * 44100 * 4) + " /dev/zero"));
    std::vector<float> samples;
    std::string error;
    // Only a lower-case suffix selects the NPY reader. The script ignores "-t 1" and sends 352800
    // zero bytes, or 88200 samples, so the loader's own length check has to refuse them.
    EXPECT_FALSE(audio_load_reference(dir + "/ref.NPY", 1, samples, error));
    EXPECT_EQ(error, "reference must contain 1..44100 mono samples");
    EXPECT_TRUE(samples.empty());
    std::vector<std::string> args = recorded_args(dir);
    // Fatal on a mismatch, because the lines below index into the list: 6 is the input, 10 the
    // rate and 12 the limit in seconds.
    ASSERT_EQ(args.size(), 16u);
    EXPECT_EQ(args[6], "file:" + dir + "/ref.NPY");
    EXPECT_EQ(args[10], "44100");
    EXPECT_EQ(args[12], "1");
}
