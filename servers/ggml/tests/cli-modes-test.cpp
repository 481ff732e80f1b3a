// The modes of kavel3-cli end to end, as a user runs them: the real binary over fixture models
// (a small random-weight backbone and codec decoder) written into the test's directory. Arrays are
// read back with numpy and WAV files with soxi, never with the code under test.

#include "backbone-fixture.h"
#include "cli-modes.h"
#include "codec-fixture.h"
#include "lexicon-fixture.h"
#include "program-runner.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The path is built by joining adjacent string literals, so KAVEL3_BINARY_DIR has to expand to a
// quoted literal. A binary has to exist under that build tree before these tests can run.
const std::string k_cli = KAVEL3_BINARY_DIR "/servers/ggml/kavel3-cli";

using run_result = fixture::program_result;

// Paths of one test's fixtures. decoder stays empty when write_models was told to leave the
// decoder out, so only tests that asked for one may pass it on.
struct models {
    std::string dir;
    std::string backbone;
    std::string decoder;
};

// A backbone and, unless told otherwise, its decoder under the name the tool looks for.
models write_models(bool with_decoder = true, uint32_t n_ctx = 256) {
    models m;
    m.dir = fixture::test_dir();
    m.backbone = m.dir + "/backbone-f16.gguf";
    fixture::backbone_options o;
    // The context size is the limit that the boundary tests lean on: 64 lets them hit the edge
    // with short runs, and the 257-row prompt in RefusesBadPromptFiles is one row past the default
    // of 256.
    o.n_ctx = n_ctx;
    fixture::write_backbone(m.backbone, o);
    if (with_decoder) {
        m.decoder = m.dir + "/qeb-keep2.gguf";
        fixture::gguf_writer w;
        fixture::build_codec(w);
        // An ASSERT_ macro cannot be used here because it returns void and this function returns a
        // value. A failed write is recorded and the test goes on to fail at its first use of the
        // decoder.
        EXPECT_TRUE(w.write(m.decoder));
    }
    return m;
}

// Runs the tool with the backbone path put in front of args, the place where it expects the model.
// args is taken by value, so the insertion leaves a caller's vector unchanged. CliPhonemize does
// not go through here, since that mode takes a lexicon and no model.
run_result cli(const models & m, std::vector<std::string> args, const std::string & stdin_text = {}) {
    args.insert(args.begin(), m.backbone);
    return fixture::run_program(k_cli, args, m.dir, stdin_text);
}

// True for anything stat can reach, directories included. Most callers use it to prove that a
// refused run left nothing behind, so the path must not have been created earlier in the same
// test.
bool file_exists(const std::string & path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// soxi's report of a WAV in dir: "<rate> <channels> <bits> <samples>".
std::string soxi(const std::string & dir, const std::string & name) {
    std::string out;
    // One soxi run per property, and the order of the flags fixes the order of the fields. One
    // second of the fixture's audio gives "44100 1 16 44100".
    for (const char * flag : {"-r", "-c", "-b", "-s"}) {
        const run_result r = fixture::run_program("/usr/bin/soxi", {flag, name}, dir);
        EXPECT_EQ(r.status, 0) << r.err;
        // Keeps the first line of the output only. The space goes in front of each field but the
        // first, so the result has no blank at either end.
        out += (out.empty() ? "" : " ") + r.out.substr(0, r.out.find('\n'));
    }
    return out;
}

// "<label>: N frames, eos_frame=E" from stdout.
std::pair<int, int> frames_line(const std::string & out, const std::string & label) {
    std::smatch m;
    // The label goes into the pattern unescaped, so it must hold no regex metacharacters. The sign
    // is optional for eos only, because -1 stands for a run that met no end frame.
    if (!std::regex_search(out, m, std::regex(label + ": (\\d+) frames, eos_frame=(-?\\d+)\n"))) {
        // The failure is recorded without ending the test, and the caller carries on with -1 for
        // both numbers.
        ADD_FAILURE() << "no frames line in " << out;
        return {-1, -1};
    }
    return {std::stoi(m[1]), std::stoi(m[2])};
}

// Samples of the WAV of a run: the complete frames of the delay pattern (the 3 prefill frames,
// then the generated ones; codebook 9 lags 9 rows) up to the end of audio, less the prefill frames.
int expected_samples(const std::string & out, const std::string & label) {
    const auto [frames, eos] = frames_line(out, label);
    // eos already counts from the first prefill row, so it is used as it is. Without one, the rows
    // are the 3 prefill frames plus the generated ones, and the last 9 are incomplete. 24 frames
    // give 3 + 24 - 9 = 18 complete ones.
    const int complete = eos >= 0 ? eos : 3 + frames - 9;
    // A frame is 2940 samples, which at 44100 Hz makes 15 frames a second. 18 complete frames give
    // (18 - 3) * 2940 = 44100 samples, and an eos of 10 gives 7 * 2940 = 20580. With 9 generated
    // frames and no eos the result is 0, and with fewer it is negative.
    return (complete - 3) * 2940;
}

// array_expr is pasted into a Python statement, so it can be any numpy expression without further
// quoting. The explicit little-endian float32 type matters because numpy would otherwise save most
// of these expressions as 64-bit values.
void write_f32_npy(const std::string & dir, const std::string & name, const std::string & array_expr) {
    fixture::run_numpy(dir, "np.save('" + name + "', np.asarray(" + array_expr + ", dtype='<f4'))");
}

}  // namespace

TEST(CliSpeak, WritesWavWithTheDecoderFoundNextToTheModel) {
    const models m = write_models();
    const run_result r = cli(m, {"--tts", "Hello there.", m.dir + "/out.wav", "--greedy", "--max", "24"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, StartsWith("kavel3-cli: using qeb-keep2.gguf found next to model: " + m.dir +
                                  "/qeb-keep2.gguf\n"));
    // MatchesRegex has to match all of stdout, so an extra line or a missing one fails here too.
    // The frame count and eos stay open because they follow from the fixture's random weights.
    EXPECT_THAT(r.out, testing::MatchesRegex("tts: \"Hello there.\" -> prompt \\[[0-9]+, 11\\] \\(speaker_rows=0, "
                                             "silence_prefill=3\\), max=24, greedy, kv-cache, cfg=1\n"
                                             "tts: [0-9]+ frames, eos_frame=-?[0-9]+\n"
                                             "  frame0:( [0-9]+){10}\n"));
    EXPECT_THAT(r.err, HasSubstr("qeb: wrote " + m.dir + "/out.wav\n"));
    // The three silence prefill frames are decoded for context and cut from the audio; the
    // decoder's summary states the length written.
    const int samples = expected_samples(r.out, "tts");
    // Random weights could in principle end the speech at once. Stopping here keeps the length
    // checks below from comparing against a zero or negative count.
    ASSERT_GT(samples, 0);
    EXPECT_EQ(soxi(m.dir, "out.wav"), "44100 1 16 " + std::to_string(samples));
    char seconds[32];
    // The same rounding to two decimals as in the decoder's summary: 44100 samples read "1.00s",
    // and 20580 read "0.47s".
    std::snprintf(seconds, sizeof seconds, "%.2fs", samples / 44100.0);
    EXPECT_THAT(r.err, HasSubstr(" frames, " + std::to_string(samples) + " samples = " + seconds + ", rms="));
}

// Runs whose WAV would hold no audio, or whose decoder is broken, end with status 1 and no file;
// a broken decoder is found before anything is generated.
TEST(CliSpeak, FailsRunsThatWouldWriteNoAudio) {
    const models m = write_models();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the tool opens it. The other one-line file writes in these tests rely on the
    // same thing.
    std::ofstream(m.dir + "/broken.gguf") << "not a decoder";
    const std::string out = m.dir + "/out.wav";
    const std::string no_audio = "generated frames leave no audio after the codec delay and the silence prefill; " +
                                 out + " not written\n";
    // With no eos, a budget of 9 leaves 3 + 9 - 9 = 3 complete frames, exactly the prefill. A
    // budget of 8 leaves 2, and a budget of 5 leaves -1, so the cases cover zero audio, less than
    // the prefill and less than nothing.
    const struct {
        const char * what;
        std::vector<std::string> args;
        std::string err;    // a line stderr holds
        bool generates;     // stdout reports the frames
    } cases[] = {
        {"budget of 9: three frames, all prefill", {"--max", "9"}, no_audio, true},
        {"budget of 5: not one complete frame", {"--max", "5"}, no_audio, true},
        {"budget of 8", {"--max", "8"}, no_audio, true},
        {"broken decoder",
         {"--qeb", m.dir + "/broken.gguf", "--max", "24"},
         "kavel3-cli: cannot use the codec decoder " + m.dir + "/broken.gguf; nothing generated\n",
         false},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--tts", "Hello there.", out, "--greedy"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const run_result r = cli(m, args);
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.err, HasSubstr(c.err));
        // The run has to stop on its own check of the frame count. Reaching the decoder with
        // nothing to decode would give this other message.
        EXPECT_THAT(r.err, testing::Not(HasSubstr("qeb: no frames to decode")));
        // Compares two booleans: the frames line must be there for the short budgets, where
        // generation did run, and be absent for the broken decoder, which is found earlier.
        EXPECT_EQ(r.out.find("frames, eos_frame=") != std::string::npos, c.generates) << r.out;
        // The cases share one output path, so this also shows that no earlier case left a file
        // there.
        EXPECT_FALSE(file_exists(out));
    }
    // Arrays with a broken decoder beside them are not written either.
    const run_result r =
        cli(m, {"--tts", "Hello there.", m.dir + "/codes.npy", "--qeb", m.dir + "/broken.gguf", "--max", "24"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("nothing generated\n"));
    EXPECT_FALSE(file_exists(m.dir + "/codes.npy"));
}

TEST(CliSpeak, WritesCodesAndEndFileFromStdin) {
    const models m = write_models();
    const std::string out = m.dir + "/codes.npy";
    run_result r = cli(m, {"--tts-stdin", out, "--greedy", "--max", "16"}, "Hello there.");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, StartsWith("tts: \"Hello there.\" -> prompt ["));
    EXPECT_THAT(r.out, testing::EndsWith("wrote " + out + "\n"));
    const auto [frames, eos] = frames_line(r.out, "tts");
    std::smatch frame0;
    // The inner group does not capture, so group 1 holds the whole run of ten codes with its
    // leading blank. The numpy script below prints row 3 in the same " %d" form, which lets the
    // two be compared as text.
    ASSERT_TRUE(std::regex_search(r.out, frame0, std::regex("frame0:((?: [0-9]+){10})\n")));
    // Copied into a string now, because the match points into r.out and the next run replaces that
    // text.
    const std::string frame0_codes = frame0[1];
    // The same prompt built alone: its last three rows are the prefill frames of the codes file.
    r = cli(m, {"--build-prompt", "Hello there.", m.dir + "/p.npy"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string report =
        fixture::run_numpy(m.dir,
                           "c = np.load('codes.npy'); e = np.load('codes.npy.eos.npy'); p = np.load('p.npy')\n"
                           "print(c.dtype, c.shape, list(e.astype(int)))\n"
                           "print(bool((c[:3] == p[-3:, :10]).all()))\n"
                           "print(''.join(' %d' % v for v in c[3]))\n");
    // The codes file holds the 3 prefill rows followed by the generated frames, so 16 frames make
    // 19 rows. Row 3 is therefore the frame that stdout calls frame0, and the end file holds eos
    // and the number of prefill rows.
    EXPECT_EQ(report, "float32 (" + std::to_string(frames + 3) + ", 10) [" + std::to_string(eos) +
                          ", 3]\nTrue\n" + frame0_codes + "\n");
    // write_models put a decoder next to the backbone here, so this shows that an array output
    // does not pick it up by itself as a WAV output does.
    EXPECT_FALSE(file_exists(out + ".wav")) << "no --qeb: arrays only";

    // With --qeb the arrays are also decoded beside them.
    r = cli(m, {"--tts", "Hello there.", out, "--greedy", "--max", "16", "--qeb", m.decoder});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("qeb: wrote " + out + ".wav\n"));
    EXPECT_EQ(soxi(m.dir, "codes.npy.wav"), "44100 1 16 " + std::to_string(expected_samples(r.out, "tts")));
}

TEST(CliSpeak, PromptMustLeaveRoomForTheFrames) {
    // The row count is read from a prompt built with the same text and options rather than written
    // down here, so the test keeps to the exact edge if the prompt layout changes. If the prompt
    // had 20 rows, 44 frames would fit the 64 positions and 45 would not.
    const models m = write_models(false, 64);
    run_result r = cli(m, {"--build-prompt", "Hi.", m.dir + "/p.npy"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::smatch rows_match;
    ASSERT_TRUE(std::regex_search(r.out, rows_match, std::regex("-> ([0-9]+) rows x 11")));
    const int rows = std::stoi(rows_match[1]);
    const std::string fits = std::to_string(64 - rows);
    const std::string over = std::to_string(64 - rows + 1);

    r = cli(m, {"--tts", "Hi.", m.dir + "/o.npy", "--max", over});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("tts: prompt (" + std::to_string(rows) + " rows) and " + over +
                                 " generated frames exceed the 64-position context\n"));
    // Has to be checked before the fitting runs below, which write to this same path.
    EXPECT_FALSE(file_exists(m.dir + "/o.npy"));
    // The same limit reached through a prompt file. This mode checks the room together with the
    // shape, so it answers with the general shape message and no numbers.
    r = cli(m, {"--generate", m.dir + "/p.npy", m.dir + "/o.npy", "--max", over});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("generate: expected prompt [T,11] with space for generation in model context\n"));

    // rows + max is exactly 64, so the limit is inclusive in both modes.
    r = cli(m, {"--tts", "Hi.", m.dir + "/o.npy", "--max", fits, "--greedy"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = cli(m, {"--generate", m.dir + "/p.npy", m.dir + "/o.npy", "--max", fits, "--greedy"});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(CliBuildPrompt, ThenGenerateAndValidateItsOutput) {
    const models m = write_models();
    const std::string text = "Hello there.";
    // A prefill of 2 instead of the default 3 shows that the option travels through the prompt
    // file and its .cond.json into generation: the end file checked further down must say 2 as
    // well.
    run_result r = cli(m, {"--build-prompt", text, m.dir + "/p.npy", "--silence-prefill", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::smatch rows_match;
    ASSERT_TRUE(std::regex_match(
        r.out, rows_match, std::regex("build-prompt: \"Hello there.\" -> ([0-9]+) rows x 11 -> " + m.dir + "/p.npy\n")))
        << r.out;
    // Copied out of the match, which points into r.out, since r is assigned again below and the
    // count is still needed then.
    const std::string rows = rows_match[1];
    EXPECT_EQ(fixture::run_numpy(m.dir,
                                 "p = np.load('p.npy'); c = json.load(open('p.cond.json'))\n"
                                 "print(p.dtype, p.shape, c['prefill_frames'], c['speaker_rows'])"),
              "float32 (" + rows + ", 11) 2 0\n");

    // Generating from the file matches speaking the text with the same options (greedy).
    r = cli(m, {"--generate", m.dir + "/p.npy", m.dir + "/g.npy", "--greedy", "--max", "12", "--dump-ids",
                m.dir + "/ids.npy"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, StartsWith("generate: prompt [" + rows + ", 11], max=12, greedy, seed=0, kv-cache\n"
                                  "dump-ids: "));
    const auto [frames, eos] = frames_line(r.out, "generate");
    // The dump holds the prompt rows followed by one row per generated frame, so a prompt of 20
    // rows and 12 frames would give 32.
    EXPECT_THAT(r.out, HasSubstr("dump-ids: " + std::to_string(std::stoi(rows) + frames) + " rows x 11 -> " + m.dir +
                                 "/ids.npy\n"));
    r = cli(m, {"--tts", text, m.dir + "/t.npy", "--greedy", "--max", "12", "--silence-prefill", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Three things at once: both ways of generating give equal codes, the end file carries eos and
    // the prefill of 2, and the dumped ids begin with the prompt itself.
    EXPECT_EQ(
        fixture::run_numpy(m.dir,
                           "g = np.load('g.npy'); t = np.load('t.npy'); i = np.load('ids.npy'); p = np.load('p.npy')\n"
                           "print(g.shape == t.shape and bool((g == t).all()), list(np.load('g.npy.eos.npy')))\n"
                           "print(bool((i[:len(p)] == p).all()), i.shape[1])"),
        "True [" + std::to_string(eos) + ".0, 2.0]\nTrue 11\n");
    // The dump gets its own conditions file, as a built prompt does. DumpsProbeTraceAndLogits uses
    // such a dump as a prompt again.
    EXPECT_TRUE(file_exists(m.dir + "/ids.cond.json"));

    // Without a GPU device --gpu runs on the CPU.
    r = cli(m, {"--validate", m.dir + "/p.npy", m.dir + "/v", "--gpu"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "validate: input_ids [" + rows + ", 11], n_tokens=" + rows + "\n");
    EXPECT_THAT(r.err, HasSubstr("kavel3: backend = CPU | "));
    EXPECT_THAT(r.err, HasSubstr("tensors to " + m.dir + "/v\n"));
    EXPECT_EQ(fixture::run_numpy(m.dir, "import glob; print(len(glob.glob('v/*.npy')) > 0)"), "True\n");
}

TEST(CliBuildPrompt, CarriesSpeakerAndConditions) {
    const models m = write_models(false);
    write_f32_npy(m.dir, "emb.npy", "np.linspace(-1, 1, 192)");
    // The values run from 0 to 39 * 97 = 3783, so they are all different and below 4096, and a
    // swapped row or column would show. They are saved as 64-bit integers, while the copy checked
    // below comes back as int32.
    fixture::run_numpy(m.dir, "np.save('ref.npy', (np.arange(40) * 97 % 4096).reshape(4, 10).astype('<i8'))");
    run_result r = cli(m, {"--build-prompt", "Hi.", m.dir + "/p.npy", "--speaker-embedding", m.dir + "/emb.npy",
                           "--save-speaker-embedding", m.dir + "/copy.npy", "--loudness", "-20", "--condition-buckets",
                           "1,3,0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, StartsWith("wrote " + m.dir + "/copy.npy\nbuild-prompt: \"Hi.\" -> "));
    // Explicit buckets win over the loudness value; a bucket equal to the count means "unknown".
    EXPECT_EQ(fixture::run_numpy(
                  m.dir,
                  "c = json.load(open('p.cond.json')); e = np.load('emb.npy')\n"
                  "print(c['condition_buckets'], c['speaker_rows'] > 0,\n"
                  "      bool(np.allclose(c['speaker_embedding'], e)), bool((np.load('copy.npy') == e).all()))"),
              "[1, 3, 0] True True True\n");

    // No buckets are given this time, so the expected [4, 2, 5] comes from the tool's own defaults
    // and the huge --fmax. Reference codes take up rows of the prompt, at least one per frame, but
    // name no single speaker row, hence -1.
    r = cli(m, {"--build-prompt", "Hi.", m.dir + "/q.npy", "--reference-codes", m.dir + "/ref.npy", "--save-reference",
                m.dir + "/ref-copy.npy", "--fmax", "1e9"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fixture::run_numpy(
                  m.dir,
                  "c = json.load(open('q.cond.json')); p = np.load('q.npy'); ref = np.load('ref.npy')\n"
                  "k = np.load('ref-copy.npy'); print(c['condition_buckets'], k.dtype, bool((k == ref).all()),\n"
                  "      c['speaker_rows'] >= len(ref), c['speaker_row'])"),
              "[4, 2, 5] int32 True True -1\n");

    // The files written above serve as wrong input for each other: emb.npy is a flat list of 192
    // values where [T,10] is wanted, and ref.npy is a 4 by 10 table where an embedding is wanted.
    // The third file does not exist.
    const std::pair<std::vector<std::string>, std::string> failures[] = {
        {{"--reference-codes", m.dir + "/emb.npy"}, "reference: reference codes must have shape [T,10], T >= 1\n"},
        {{"--speaker-embedding", m.dir + "/ref.npy"}, "speaker embedding: speaker embedding NPY needs"},
        {{"--speaker-embedding", m.dir + "/none.npy"}, "speaker embedding: cannot open speaker embedding: "},
    };
    for (const auto & [args, message] : failures) {
        SCOPED_TRACE(message);
        std::vector<std::string> all = {"--build-prompt", "Hi.", m.dir + "/f.npy"};
        all.insert(all.end(), args.begin(), args.end());
        r = cli(m, all);
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.err, HasSubstr(message));
        EXPECT_FALSE(file_exists(m.dir + "/f.npy"));
    }
}

TEST(CliBuildPrompt, ReportsOnlyWhatWasWritten) {
    const models m = write_models(false);
    // The directory is absent, so opening the output fails. Stdout has to stay empty, which means
    // the "build-prompt:" line may be printed only after the write has succeeded.
    const run_result r = cli(m, {"--build-prompt", "Hi.", m.dir + "/missing/p.npy"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr("cannot write " + m.dir + "/missing/p.npy\n"));
}

TEST(CliGenerate, RefusesBadPromptFiles) {
    const models m = write_models(false);
    struct bad_file {
        const char * name;
        std::string array;  // numpy expression, saved as float32
        std::string message;
    };
    const std::string shape_error = "generate: expected prompt [T,11] with space for generation in model context\n";
    // The index compared with arange is row * 11 + column: 13 is row 1 column 2, 21 is row 1
    // column 10, the text column, and 3 is row 0 column 3. The other cells hold 1, a valid id in
    // any column, so the reported position can only be the spoiled one.
    const bad_file cases[] = {
        {"one-dimensional", "np.zeros(11)", shape_error},
        {"ten columns", "np.zeros((4, 10))", shape_error},
        {"no rows", "np.zeros((0, 11))", shape_error},
        {"a NaN id", "np.where(np.arange(44).reshape(4, 11) == 13, np.nan, 1)", "kavel3: invalid token at position 1 column 2\n"},
        {"an audio id past the vocabulary", "np.where(np.arange(44).reshape(4, 11) == 3, 5000, 1)",
         "kavel3: invalid token at position 0 column 3\n"},
        {"a negative text id", "np.where(np.arange(44).reshape(4, 11) == 21, -1, 1)",
         "kavel3: invalid token at position 1 column 10\n"},
        {"a fractional id", "np.where(np.arange(44).reshape(4, 11) == 0, 2.5, 1)",
         "kavel3: invalid token at position 0 column 0\n"},
    };
    for (const bad_file & c : cases) {
        SCOPED_TRACE(c.name);
        write_f32_npy(m.dir, "bad.npy", c.array);
        // 4 rows and 4 frames are far below the 256 positions, so the shape cases are refused for
        // their shape and not for lack of room.
        const run_result r = cli(m, {"--generate", m.dir + "/bad.npy", m.dir + "/o.npy", "--max", "4"});
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.err, HasSubstr(c.message));
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(file_exists(m.dir + "/o.npy"));
    }
    // One row more than the default context. --validate generates nothing, so the prompt alone is
    // held against the limit.
    write_f32_npy(m.dir, "long.npy", "np.ones((257, 11))");
    run_result r = cli(m, {"--validate", m.dir + "/long.npy", m.dir + "/v"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("validate: expected input_ids [T,11] within model context\n"));
    // The conditions are looked up beside the array, with .npy replaced by .cond.json. The array
    // of ones is valid, so the error can only come from the negative row count.
    std::ofstream(m.dir + "/ok.cond.json") << "{\"speaker_rows\": -1}";
    write_f32_npy(m.dir, "ok.npy", "np.ones((4, 11))");
    r = cli(m, {"--validate", m.dir + "/ok.npy", m.dir + "/v"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr(m.dir + "/ok.cond.json: "));
}

// Calls cli_emit_output in this process, because an empty list of frames is easier to hand over
// directly than to provoke through the command line. Only the kind of output decides the result: a
// WAV with no audio is a failure, while arrays without frames are still a valid result.
TEST(CliEmitOutput, NoGeneratedFrameIsNoWav) {
    const models m = write_models();
    kavel3_model model;
    ASSERT_TRUE(kavel3_model_load(model, m.backbone.c_str(), false));
    kavel3_prompt prompt;
    ASSERT_TRUE(kavel3_build_prompt(model, "Hi.", kavel3_prompt_options(), prompt, nullptr));
    qeb_model decoder;
    ASSERT_TRUE(qeb_load(decoder, m.decoder.c_str(), false));
    const std::string wav = m.dir + "/none.wav";
    EXPECT_FALSE(cli_emit_output(wav, model, prompt, {}, 0, -1, &decoder, -1.0));
    EXPECT_FALSE(file_exists(wav));
    // Into arrays the prefill frames and the end file are still written.
    const std::string codes = m.dir + "/none.npy";
    // A decoder is passed here too, but with the prefill alone there is nothing to decode, so the
    // arrays are written and the call succeeds without a WAV beside them.
    EXPECT_TRUE(cli_emit_output(codes, model, prompt, {}, 0, -1, &decoder, -1.0));
    EXPECT_FALSE(file_exists(codes + ".wav"));
    EXPECT_EQ(fixture::run_numpy(m.dir, "print(np.load('none.npy').shape, list(np.load('none.npy.eos.npy')))"),
              "(3, 10) [-1.0, 3.0]\n");
    qeb_free(decoder);
    kavel3_model_free(model);
}

TEST(CliDiagnostics, DumpsProbeTraceAndLogits) {
    const models m = write_models(false);
    // Layer 3 is the fixture's attention layer; a head listed twice is probed twice.
    std::ofstream(m.dir + "/heads.json")
        << R"({"heads": [{"layer": 3, "head": 1, "radius": 4}, {"layer": 3, "head": 1, "radius": 4}],
              "frames_per_token": 5})";
    run_result r = cli(m, {"--tts", "Hello there.", m.dir + "/o.npy", "--greedy", "--max", "10", "--probe-heads",
                           m.dir + "/heads.json", "--probe-window", "3:1:0:4", "--dump-probe", m.dir + "/probe.npy",
                           "--dump-logits", m.dir + "/logits.npy", "--dump-ids", m.dir + "/ids.npy"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The first frame is sampled from the logits of the prompt's last row and each later one needs
    // a decode step. 10 frames therefore give 10 rows of logits and 9 probe steps.
    const int frames = frames_line(r.out, "tts").first;
    // The logits of the prompt's last row and of every decode step; the probe of every step.
    EXPECT_THAT(r.out, HasSubstr("dump-probe: " + std::to_string(frames - 1) + " steps -> " + m.dir + "/probe.npy\n" +
                                 "dump-logits: " + std::to_string(frames) + " rows -> " + m.dir + "/logits.npy\n"));
    // Each row of logits is 10 codebooks by 4098 entries. The trace values depend on random
    // weights, so the test checks their shape and sign and that the logits are finite.
    EXPECT_EQ(
        fixture::run_numpy(m.dir,
                           "p = np.load('probe.npy'); l = np.load('logits.npy')\n"
                           "print(p.shape[1], l.shape[1:], bool(np.isfinite(l).all()), bool((p[:, 0] >= 0).all()))"),
        "2 (10, 4098) True True\n");

    const std::pair<std::string, std::string> bad_heads[] = {
        {R"({"heads": [], "frames_per_token": 5})", "probe: " + m.dir + "/bad.json: no alignment heads\n"},
        {R"({"heads": [{"layer": 3, "head": 1}], "frames_per_token": 5})", "key 'radius' not found\n"},
    };
    for (const auto & [doc, message] : bad_heads) {
        std::ofstream(m.dir + "/bad.json") << doc;
        // ids.npy starts with the prompt of the first run, text span included, so the run can fail
        // only on the heads file.
        r = cli(m, {"--generate", m.dir + "/ids.npy", m.dir + "/g.npy", "--max", "4", "--probe-heads",
                    m.dir + "/bad.json"});
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.err, HasSubstr("\nprobe: "));
        EXPECT_THAT(r.err, HasSubstr(message));
    }
    // A prompt without its text span cannot be probed.
    write_f32_npy(m.dir, "plain.npy", "np.ones((4, 11))");
    r = cli(m, {"--generate", m.dir + "/plain.npy", m.dir + "/g.npy", "--max", "4", "--probe-heads",
                m.dir + "/heads.json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("probe: the prompt has no BOS..EOS text span\n"));
    // The path is shared with the loop above, so this covers those refused runs as well.
    EXPECT_FALSE(file_exists(m.dir + "/g.npy"));
}

TEST(CliBatchTest, GreedyParityWithRepeatedAndDistinctTexts) {
    const models m = write_models(false);
    run_result r =
        cli(m, {"--batch-test", "Hi there.|Hi there.|Something else, a good deal longer", "--greedy", "--max", "12"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_THAT(r.out, StartsWith("\n=== batch-test: 3 requests in 3 slots, greedy, max=12 ===\n"));
    EXPECT_THAT(r.out, HasSubstr("  req 0 \"Hi there.\": batch="));
    EXPECT_THAT(r.out, HasSubstr("  req 2 \"Something else, a good deal \": batch="));  // its first 28 bytes
    // The header starts with a newline and ends with one, which accounts for the 2. What remains
    // is three request lines, one line for the identical pair and the verdict, so the distinct
    // third text must not produce a pair line.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n') - 2, 3 + 1 + 1);
    EXPECT_THAT(r.out, HasSubstr("  F.2 slots 0,1 identical prompt -> MATCH\n"));
    EXPECT_THAT(r.out, testing::EndsWith(
                           "batch-test greedy sequence parity: PASS (all 3 requests; logits/state not qualified by "
                           "this check)\n"));
    // Every request was actually sampled and matched its reference frame by frame.
    std::regex line("  req [0-9] \"[^\"]*\": batch=([0-9]+)\\(eos=-?[0-9]+\\) ref=([0-9]+)\\(eos=-?[0-9]+\\)  "
                    "agree=([0-9]+)/([0-9]+) first_div=-1 EXACT\n");
    // The pattern matches only lines that say EXACT with no divergence, so a request that differs
    // is skipped by the loop and shows up as a count below 3.
    int exact = 0;
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), line); it != std::sregex_iterator(); ++it) {
        // Two empty sequences would agree as well, so a parity result counts only if frames were
        // generated.
        EXPECT_GT(std::stoi((*it)[1]), 0);
        EXPECT_EQ((*it)[1], (*it)[2]);
        EXPECT_EQ((*it)[3], (*it)[4]);
        ++exact;
    }
    EXPECT_EQ(exact, 3) << r.out;

    // More slots than requests, and sampling instead of greedy. The two equal prompts must still
    // match each other, but the closing line makes no claim about matching an isolated run.
    r = cli(m, {"--batch-test", "Hi there.|Hi there.", "--max", "8", "--slots", "4", "--seed", "7"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_THAT(r.out, StartsWith("\n=== batch-test: 2 requests in 4 slots, sampling, max=8 ===\n"));
    EXPECT_THAT(r.out, HasSubstr("  F.2 slots 0,1 identical prompt -> MATCH\n"));
    EXPECT_THAT(r.out, testing::EndsWith("batch-test sampling diagnostic: COMPLETE (no batch-vs-isolated parity "
                                         "claim)\n"));

    r = cli(m, {"--batch-test", "Hi.", "--gpu"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("batch-test: --gpu requested but no GPU backend loaded\n"));
    EXPECT_EQ(r.out, "");
}

TEST(CliDecodeBench, ReportsThroughputWithinTheContext) {
    const models m = write_models(false, 64);
    run_result r = cli(m, {"--decode-bench", "Hi.", "--slots", "2", "--max", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::smatch fig;
    ASSERT_TRUE(std::regex_match(r.out, fig,
                                 std::regex("decode-bench: slots=2 steps=10  ([0-9.]+)s  ([0-9]+) frames/s  "
                                            "([0-9.]+)x real-time  \\(([0-9.]+) frames/s/slot\\)\n")))
        << r.out;
    // 20 frames over the printed seconds, which are rounded to milliseconds.
    const double seconds = std::stod(fig[1]);
    // The two bounds allow half a millisecond either way, plus 1 for the rate being printed as a
    // whole number. A printed 0.100 s accepts rates from 20 / 0.1005 - 1 = 198.0 to 20 / 0.0995 +
    // 1 = 202.0. A very fast run can print 0.000, and the max in the upper bound then keeps the
    // divisor positive.
    EXPECT_GE(std::stod(fig[2]), 20.0 / (seconds + 0.0005) - 1);
    EXPECT_LE(std::stod(fig[2]), 20.0 / std::max(seconds - 0.0005, 1e-9) + 1);
    // Frames per second are printed as a whole number, the ratios from the unrounded rate.
    EXPECT_NEAR(std::stod(fig[3]), std::stod(fig[2]) / 15, 0.5 / 15 + 0.1 + std::stod(fig[2]) / 15 * 0.01);
    // The same check for the share of each of the 2 slots: 200 frames/s is 100 per slot, within
    // 0.25 + 0.1 + 1 = 1.35.
    EXPECT_NEAR(std::stod(fig[4]), std::stod(fig[2]) / 2, 0.5 / 2 + 0.1 + std::stod(fig[2]) / 2 * 0.01);

    r = cli(m, {"--build-prompt", "Hi.", m.dir + "/p.npy"});
    std::smatch rows_match;
    ASSERT_TRUE(std::regex_search(r.out, rows_match, std::regex("-> ([0-9]+) rows x 11")));
    const int rows = std::stoi(rows_match[1]);
    // The bench keeps 8 positions free beyond the prompt and its steps. If the prompt had 20 rows,
    // 37 steps would be refused and the 36 tried below would still run.
    r = cli(m, {"--decode-bench", "Hi.", "--max", std::to_string(64 - rows - 7)});
    EXPECT_EQ(r.status, 1);
    // Skips whatever the model loader printed first and compares everything from there on, so the
    // message must also be the last one. If it is absent, find returns npos and substr throws,
    // which also fails the test.
    EXPECT_EQ(r.err.substr(r.err.find("decode-bench")), "decode-bench: prompt and decode steps exceed model context\n");
    r = cli(m, {"--decode-bench", "Hi.", "--max", std::to_string(64 - rows - 8)});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(CliPhonemize, PrintsTheLexiconJson) {
    const std::string dir = fixture::test_dir();
    const std::string lexicon = dir + "/lexicon";
    // mkdir fails on a directory that already exists, so this also makes sure the lexicon starts
    // out empty.
    ASSERT_EQ(mkdir(lexicon.c_str(), 0755), 0);
    fixture::write_lexicon(lexicon, R"({"version": 1, "languages": {"eng": {"mode": "words"}}})",
                           {{"eng", {{"stop", "stɑp"}, {"now", "naʊ"}}}});
    std::ofstream(dir + "/some.json") << R"(["s", "t", "ɑ", "p", "aʊ"])";
    std::ofstream(dir + "/none.json") << "[]";
    std::ofstream(dir + "/object.json") << R"({"symbols": ["s"]})";
    std::ofstream(dir + "/numbers.json") << "[1, 2]";
    std::ofstream(dir + "/broken.json") << "[\"s\",";
    // Puts the mode and the lexicon in front of the given arguments. An empty list therefore still
    // runs --phonemize, with the text and language missing.
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--phonemize", lexicon});
        return fixture::run_program(k_cli, args, dir);
    };
    // The expected output is assembled from these pieces and compared as text, so the order of the
    // keys, the absence of blanks and the unescaped IPA characters are all part of the check. A
    // space is a segment of its own, with null for both phones and status.
    const std::string stop = R"({"text":"stop","ipa":"stɑp","status":"ok"})";
    const std::string space = R"({"text":" ","ipa":null,"status":null})";
    const std::string now = R"({"text":"now","ipa":"naʊ","status":"ok"})";
    const std::string zork = R"({"text":"zork","ipa":null,"status":"unknown"})";
    const std::string head = R"({"language":"eng","segments":[)";

    run_result r = run({"--language", "eng", "--no-guess", "--text", "stop now zork"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, head + stop + "," + space + "," + now + "," + space + "," + zork + "]}\n");

    // "aʊ" is two code points and restricts nothing: "now" keeps no phones.
    r = run({"--symbols", dir + "/some.json", "--text", "stop now", "--language", "eng", "--no-guess"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, head + stop + "," + space + R"(,{"text":"now","ipa":null,"status":"unsupported"}]})" + "\n");
    // An empty array is a real restriction that permits no phones, unlike leaving --symbols out,
    // which restricts nothing.
    r = run({"--language", "eng", "--text", "stop", "--symbols", dir + "/none.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, head + R"({"text":"stop","ipa":null,"status":"unsupported"}]})" + "\n");
    // An empty text is given text.
    r = run({"--language", "eng", "--text", ""});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, head + "]}\n");

    // With guessing an unknown word may get espeak-ng phones; without it never does.
    setenv("KAVEL3_ESPEAK_NG_LIBRARY", "/usr/lib/x86_64-linux-gnu/libespeak-ng.so.1", 1);
    r = run({"--language", "eng", "--text", "zork"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The phones themselves are left open, since they depend on the espeak-ng installed. The raw
    // string ends after a line break because the output does and the whole of it must match.
    EXPECT_THAT(r.out, testing::MatchesRegex(R"(\{"language":"eng","segments":\[\{"text":"zork","ipa":"[^"]+","status":"guessed"\}\]\}
)"));
    // The library is still set here, so it is --no-guess alone that keeps the word unknown.
    r = run({"--language", "eng", "--text", "zork", "--no-guess"});
    EXPECT_EQ(r.out, head + zork + "]}\n");
    unsetenv("KAVEL3_ESPEAK_NG_LIBRARY");

    struct failure {
        std::vector<std::string> args;
        int status;
        std::string err;  // "usage" for the usage text
    };
    // Status 2 is kept for a language the lexicon does not have, while wrong usage and unreadable
    // symbol files give 1. An empty language counts as missing, although an empty text is accepted
    // above.
    const failure failures[] = {
        {{}, 1, "usage"},
        {{"--language", "eng"}, 1, "usage"},
        {{"--text", "a", "--language", ""}, 1, "usage"},
        {{"--text", "a", "--language"}, 1, "usage"},
        {{"--text", "a", "--language", "eng", "--bogus"}, 1, "usage"},
        {{"--text", "a", "--language", "xx"}, 2, "error: "},
        {{"--text", "a", "--language", "eng", "--symbols", dir + "/absent.json"}, 1,
         "error: cannot read " + dir + "/absent.json\n"},
        {{"--text", "a", "--language", "eng", "--symbols", dir + "/object.json"}, 1,
         "error: " + dir + "/object.json is not a JSON array of strings\n"},
        {{"--text", "a", "--language", "eng", "--symbols", dir + "/numbers.json"}, 1,
         "error: " + dir + "/numbers.json is not a JSON array of strings\n"},
        {{"--text", "a", "--language", "eng", "--symbols", dir + "/broken.json"}, 1,
         "error: " + dir + "/broken.json is not a JSON array of strings\n"},
    };
    for (const failure & f : failures) {
        SCOPED_TRACE(testing::PrintToString(f.args));
        r = run(f.args);
        EXPECT_EQ(r.status, f.status);
        EXPECT_EQ(r.out, "");
        if (f.err == "usage") {
            EXPECT_THAT(r.err, StartsWith("usage: "));
        } else {
            EXPECT_THAT(r.err, StartsWith(f.err));
        }
    }
    // Called directly because run would insert the lexicon that does exist. A lexicon that cannot
    // be loaded gives status 1, not the 2 of an unknown language.
    r = fixture::run_program(k_cli, {"--phonemize", dir + "/nothing", "--language", "eng", "--text", "a"}, dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, StartsWith("error: "));
}
