// The --request mode of kavel3-cli end to end: the real binary over a fixture backbone,
// request files written by the test, prompt files read back with numpy and compared with
// what the --build-prompt mode writes for the same text and speaker.

#include "accent-fixture.h"
#include "backbone-fixture.h"
#include "program-runner.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// KAVEL3_BINARY_DIR has to be a quoted string literal set by the build, because it is joined to
// the rest of the path by literal concatenation at compile time.
const std::string k_cli = KAVEL3_BINARY_DIR "/servers/ggml/kavel3-cli";

// Writes emb.npy, a speaker embedding, and leaves its base64 in e.
const char EMBEDDING_PY[] =
    "np.save('emb.npy', (np.arange(192, dtype=np.float32) / 192 - 0.5))\n"
    "import base64\n"
    "e = base64.b64encode(open('emb.npy', 'rb').read()).decode()\n";

// The directory of one test's fixture and the backbone inside it. Each run is started with dir as
// its directory, so requests and outputs can be given as bare names such as ok.json while the
// checks open the same files as dir + "/ok.json".
struct models {
    std::string dir;
    std::string backbone;
};

// A backbone whose context leaves room for the default --max of 2000.
models write_models(uint32_t n_ctx = 8192) {
    models m;
    m.dir = fixture::test_dir();
    m.backbone = m.dir + "/backbone-f16.gguf";
    // Only the context length departs from the fixture's defaults. It has to leave room for more
    // than the 2000 frames, since a context of 2016 rows is already refused in
    // SettingsThatDoNotFitStopTheRun.
    fixture::backbone_options o;
    o.n_ctx = n_ctx;
    fixture::write_backbone(m.backbone, o);
    return m;
}

fixture::program_result cli(const models & m, std::vector<std::string> args) {
    // The program takes the backbone as its first argument, so callers pass only what follows it.
    // The list is taken by value, which keeps the insert out of the caller's case table.
    args.insert(args.begin(), m.backbone);
    return fixture::run_program(k_cli, args, m.dir);
}

void write_text(const std::string & path, const std::string & text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the next line can start the program. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
}

bool file_exists(const std::string & path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// numpy's view of two prompt files: "same" when shapes and values agree, else both shapes.
std::string compare_prompts(const std::string & dir, const std::string & a, const std::string & b) {
    // The tests in the expression stop at the first that fails, so values are compared only once
    // the shapes agree. Two equal shapes in the output therefore mean that the values differ or
    // that the first file is not float32. With end='' there is no newline, and callers can compare
    // with "same" exactly.
    return fixture::run_numpy(dir, "a = np.load('" + a + "'); b = np.load('" + b +
                                       "')\n"
                                       "print('same' if a.dtype == np.float32 and a.shape == b.shape and "
                                       "(a == b).all() else f'{a.shape} {b.shape}', end='')");
}

// Covers the two kinds of failure the exit code tells apart: 1 for bad usage, unreadable files and
// outputs that cannot be written, 2 for a request that was read and then refused. The second kind
// starts its line with an HTTP-style status, 422 for a schema error and 400 for a value that is
// not accepted.
TEST(CliRequest, StatusLinesAndExitCodes) {
    const models m = write_models();
    write_text(m.dir + "/ok.json", R"({"text": "Hello there."})");
    write_text(m.dir + "/schema.json", R"({"text": 5})");
    write_text(m.dir + "/broken.json", R"({"text": "Hello")");
    write_text(m.dir + "/tokens.json", R"({"text": "Hello", "max_tokens": 0})");
    write_text(m.dir + "/accent.json", R"({"text": "Hello", "accent": "scots"})");
    write_text(m.dir + "/cfg.json", R"({"text": "Hello", "speaker_cfg_scale": 2})");
    // All the failing cases name this one output, and none may create it. A file left by an early
    // case would make the later ones fail too, so look at the first failure.
    const std::string p = m.dir + "/p.npy";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // the start of a line of standard error (the loaders report before it)
    };
    // The expected text may stop early where the rest is detail: the schema case ends at "loc",
    // and the broken JSON case before the path.
    const std::vector<Case> cases = {
        {{"--request", m.dir + "/ok.json"}, 1, "error: --request needs --build-prompt <ids.npy>\n"},
        {{"--request", m.dir + "/ok.json", "--build-prompt"}, 1, "usage: "},
        {{"--request", m.dir + "/ok.json", "--build-prompt", p, "--volume", "3"}, 1, "usage: "},
        {{"--request", m.dir + "/none.json", "--build-prompt", p},
         1,
         "error: cannot read JSON request " + m.dir + "/none.json\n"},
        {{"--request", m.dir + "/broken.json", "--build-prompt", p}, 1, "error: cannot read JSON request "},
        {{"--request", m.dir + "/schema.json", "--build-prompt", p}, 2, "422 {\"detail\":[{\"loc\":"},
        {{"--request", m.dir + "/tokens.json", "--build-prompt", p},
         2,
         "400 {\"detail\":\"max_tokens must be positive.\"}\n"},
        {{"--request", m.dir + "/accent.json", "--build-prompt", p},
         2,
         "400 {\"detail\":\"Unknown accent 'scots'; loaded accents: none (load accent adapters).\"}\n"},
        {{"--request", m.dir + "/cfg.json", "--build-prompt", p},
         2,
         "400 {\"detail\":\"Speaker CFG needs a speaker prompt: "},
        {{"--request", m.dir + "/ok.json", "--build-prompt", p, "--steer", m.dir + "/none.gguf"},
         1,
         "error: --steer " + m.dir + "/none.gguf: "},
    };
    for (const Case & c : cases) {
        const fixture::program_result r = cli(m, c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1] << " " << r.err;
        // A newline is put before both strings so that the match has to begin at the start of a
        // line, the first line included. Without it, "usage: " in the middle of another message
        // would pass.
        EXPECT_THAT("\n" + r.err, HasSubstr("\n" + c.err)) << c.args[1];
        EXPECT_FALSE(file_exists(p)) << c.args[1];
    }
    // A prompt that cannot be written still gets its summary line.
    const fixture::program_result unwritten = cli(m, {"--request", "ok.json", "--build-prompt", "nodir/p.npy"});
    EXPECT_EQ(unwritten.status, 1);
    // MatchesRegex has to match the whole of stdout, so the summary is the only thing printed
    // there. The row count depends on the text and is left open, while the 11 columns are fixed.
    EXPECT_THAT(unwritten.out, testing::MatchesRegex("build-prompt: [0-9]+ rows x 11 -> nodir/p.npy\n"));
    EXPECT_THAT(unwritten.err, HasSubstr("kavel3-cli: cannot write nodir/p.npy\n"));
    // The schema is checked before any model file is opened.
    const fixture::program_result r = fixture::run_program(
        k_cli, {m.dir + "/missing.gguf", "--request", m.dir + "/schema.json", "--build-prompt", p}, m.dir);
    // missing.gguf is never created. Status 2, with the 422 at the very start of stderr, shows
    // that the request was refused before the loader could report anything, which is why this
    // check is stricter than the line search in the loop.
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, StartsWith("422 "));
}

TEST(CliRequest, SettingsThatDoNotFitStopTheRun) {
    // 2016 rows is more than the 2000 frames and still too short, so the limit is not the frame
    // budget alone. The message asks for a context above 2016, not for 2016 itself.
    const models m = write_models(2016);
    write_text(m.dir + "/ok.json", R"({"text": "Hello there."})");
    // The same command as one string, for the shell run below. The paths go in unquoted, so the
    // test directory must not contain spaces or characters special to the shell.
    const std::string args = m.backbone + " --request ok.json --build-prompt p.npy";
    fixture::program_result r =
        fixture::run_program(k_cli, {m.backbone, "--request", "ok.json", "--build-prompt", "p.npy"}, m.dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, testing::EndsWith("\nerror: the backbone's context of 2016 rows is too short for the "
                                         "request frame budget of 2000 frames; use a backbone with a context "
                                         "above 2016 rows\n"));
    // The shell sets the variable for this one command only, so the environment of the test
    // process and of later runs stays as it was. 31 is the first value above the accepted range.
    r = fixture::run_program("/bin/sh", {"-c", "KAVEL3_SILENCE_PREFILL_FRAMES=31 " + k_cli + " " + args}, m.dir);
    EXPECT_EQ(r.status, 1);
    // Exact equality, where the context error above is matched at the end only. This backbone
    // would also fail on its context, so the check shows that the setting is refused first and
    // with nothing printed before it.
    EXPECT_EQ(r.err, "error: KAVEL3_SILENCE_PREFILL_FRAMES must be 0..30\n");
}

TEST(CliRequest, RunsOnTheDemoModels) {
    const std::string dir = fixture::test_dir();
    const fixture::program_result made =
        fixture::run_program(KAVEL3_BINARY_DIR "/servers/ggml/tests/make-demo-models", {dir}, dir);
    // Fatal, because the run below needs the backbone that this program writes into dir.
    ASSERT_EQ(made.status, 0) << made.err;
    write_text(dir + "/r.json", R"({"text": "Hello there."})");
    const fixture::program_result r = fixture::run_program(
        k_cli, {dir + "/backbone-f16.gguf", "--request", "r.json", "--build-prompt", "p.npy"}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the type and the column count are checked here. The values are compared in
    // PromptEqualsTheBuildPromptMode.
    EXPECT_EQ(fixture::run_numpy(dir, "p = np.load('p.npy'); print(p.dtype, p.shape[1], end='')"), "float32 11");
}

TEST(CliRequest, PromptEqualsTheBuildPromptMode) {
    const models m = write_models();
    // a speaker embedding, and the request carrying the same file in base64
    fixture::run_numpy(m.dir,
                       std::string(EMBEDDING_PY) +
                       "json.dump({'text': 'Hello there.'}, open('plain.json', 'w'))\n"
                       "json.dump({'text': 'Hello there.', 'speaker_mode': 'embedding',\n"
                       "           'speaker_embedding_base64': e}, open('speaker.json', 'w'))\n"
                       "json.dump({'text': 'I have 3 cats.', 'text_normalization': False},\n"
                       "          open('raw.json', 'w'))\n"
                       "json.dump({'text': 'I have 3 cats.'}, open('norm.json', 'w'))\n");
    // Pairs a request file with the command line that must produce the same prompt. The build
    // arguments already hold the mode, the text and the output name.
    struct Case {
        std::string request;
        std::vector<std::string> build;  // the --build-prompt run that must give the same rows
    };
    // The last two cases separate the texts. With normalization off, "3" must give the rows of a
    // literal "3"; by default the request turns it into "three", which the build run has to spell
    // out because that mode takes its text as written.
    const std::vector<Case> cases = {
        {"plain.json", {"--build-prompt", "Hello there.", "b.npy"}},
        {"speaker.json", {"--build-prompt", "Hello there.", "b.npy", "--speaker-embedding", "emb.npy"}},
        {"raw.json", {"--build-prompt", "I have 3 cats.", "b.npy"}},
        {"norm.json", {"--build-prompt", "I have three cats.", "b.npy"}},
    };
    for (const Case & c : cases) {
        fixture::program_result r = cli(m, {"--request", c.request, "--build-prompt", "r.npy"});
        ASSERT_EQ(r.status, 0) << c.request << r.err;
        // The count is read back from the written file, so the summary line is checked against
        // what is really in it and no row number has to be kept here.
        const std::string rows = fixture::run_numpy(m.dir, "print(np.load('r.npy').shape[0], end='')");
        EXPECT_EQ(r.out, "build-prompt: " + rows + " rows x 11 -> r.npy\n") << c.request;
        // The side file takes the output name with .npy replaced, so r.npy gives r.cond.json. None
        // of these requests asks for guidance, hence no twin.
        EXPECT_TRUE(file_exists(m.dir + "/r.cond.json"));
        EXPECT_FALSE(file_exists(m.dir + "/r.twin.npy"));
        r = cli(m, c.build);
        // Fatal on purpose: r.npy and b.npy are reused by every case, and after a failed run the
        // comparison would read the files of the case before.
        ASSERT_EQ(r.status, 0) << c.request << r.err;
        EXPECT_EQ(compare_prompts(m.dir, "r.npy", "b.npy"), "same") << c.request;
    }
}

TEST(CliRequest, GuidanceWritesTheTwinPair) {
    const models m = write_models();
    // The scale needs a speaker prompt, as the cfg.json case in StatusLinesAndExitCodes shows, so
    // the request carries reference codes, here two rows of ten.
    write_text(m.dir + "/cfg.json",
               R"({"text": "Hello there.", "speaker_cfg_scale": 2.5,
                   "speaker_reference_codes": [[1,2,3,4,5,6,7,8,9,10],[11,12,13,14,15,16,17,18,19,20]]})");
    // With and without the extension, the side files must get the same names. The prompt itself
    // keeps the name as given, so "out" is written without .npy.
    for (const std::string name : {"out.npy", "out"}) {
        const fixture::program_result r = cli(m, {"--request", "cfg.json", "--build-prompt", name});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_THAT(r.out, testing::EndsWith(" rows x 11 -> " + name + " (+ speaker twin -> out.twin.npy)\n"));
        for (const char * file : {"out.cond.json", "out.twin.npy", "out.twin.cond.json"}) {
            EXPECT_TRUE(file_exists(m.dir + "/" + file)) << name << " " << file;
        }
        // The twin is the prompt without its speaker rows at the top.
        EXPECT_EQ(fixture::run_numpy(m.dir, "p = np.load('" + name +
                                                "'); t = np.load('out.twin.npy')\n"
                                                "k = len(p) - len(t)\n"
                                                "print(k > 0 and (p[k:] == t).all(), end='')"),
                  "True");
        // Both rounds use the same twin names, so the files of the first are removed to keep them
        // from satisfying the checks of the second.
        std::remove((m.dir + "/out.twin.npy").c_str());
        std::remove((m.dir + "/out.twin.cond.json").c_str());
    }
}

// The backbone with steer.gguf and accents.gguf next to it.
models write_models_with_companions() {
    models m;
    m.dir = fixture::test_dir();
    m.backbone = m.dir + "/backbone-f16.gguf";
    fixture::backbone_options o;
    o.n_ctx = 8192;
    // The writer is kept after the backbone is saved because write_companions takes it as input.
    // The checks are EXPECT, since the fatal ASSERT macros can only be used in functions that
    // return void.
    fixture::gguf_writer backbone;
    fixture::add_backbone(backbone, o);
    EXPECT_TRUE(backbone.write(m.backbone));
    EXPECT_TRUE(fixture::write_companions(m.dir, backbone));
    return m;
}

TEST(CliRequest, AccentAdaptersNextToTheBackboneLoad) {
    const models m = write_models_with_companions();
    write_text(m.dir + "/north.json", R"({"text": "Hello there.", "accent": "north"})");
    write_text(m.dir + "/east.json", R"({"text": "Hello there.", "accent": "east"})");
    // the prompt files cannot carry an accent: naming one is refused, not dropped
    fixture::program_result r = cli(m, {"--request", "north.json", "--build-prompt", "p.npy"});
    // The accent is known here, so the request itself is valid and the exit code is 1. The unknown
    // accent further down is a refused request and gives 2.
    EXPECT_EQ(r.status, 1);
    // No option names the adapters file, so this line shows that it was found by its place next to
    // the backbone.
    EXPECT_THAT(r.err, HasSubstr("\nkavel3-server: accent adapters " + m.dir + "/accents.gguf: north, south\n"));
    EXPECT_THAT(r.err, testing::EndsWith("\nerror: the prompt files carry no accent; drop \"accent\" from the "
                                         "request and pass --accent when generating from them\n"));
    EXPECT_FALSE(file_exists(m.dir + "/p.npy"));
    r = cli(m, {"--request", "east.json", "--build-prompt", "p.npy"});
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err,
                testing::EndsWith("\n400 {\"detail\":\"Unknown accent 'east'; loaded accents: north, south.\"}\n"));
}

TEST(CliRequest, ControlsNeedSteerAndDumpTheirDeltas) {
    const models m = write_models_with_companions();
    // EMBEDDING_PY has to come first in the script, since twin.json uses the variable e that it
    // leaves behind.
    fixture::run_numpy(m.dir,
                       std::string(EMBEDDING_PY) +
                       "json.dump({'text': 'Hello there.', 'controls': {'tone.warm': 1.0}},\n"
                       "          open('warm.json', 'w'))\n"
                       "json.dump({'text': 'Hello there.', 'controls': {'tone.warm': 1.0},\n"
                       "           'controls_cfg_scale': 2.0, 'speaker_mode': 'embedding',\n"
                       "           'speaker_embedding_base64': e}, open('twin.json', 'w'))\n"
                       "json.dump({'text': 'Hello there.'}, open('plain.json', 'w'))\n"
                       "json.dump({'text': 'Hello there.', 'controls': {'tone.warm': 1e308}},\n"
                       "          open('huge.json', 'w'))\n");
    // steer.gguf next to the backbone is not used by this mode, and the answer says so
    fixture::program_result r = cli(m, {"--request", "warm.json", "--build-prompt", "p.npy"});
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr(" {\"detail\":\"This server has no steering bundle (pass --steer); `controls` "
                                 "are unavailable.\"}\n"));

    // a dose beyond the float range would fill the deltas with infinities
    r = cli(m, {"--request", "huge.json", "--build-prompt", "p.npy", "--steer", "steer.gguf", "--dump-steer", "s.npy"});
    // 1e308 is finite as a double but far above the largest float, about 3.4e38, so a check on the
    // parsed double alone would let it through.
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, testing::EndsWith("\n400 {\"detail\":\"Control 'tone.warm' must be finite.\"}\n"));
    EXPECT_FALSE(file_exists(m.dir + "/s.npy"));

    // more frames than a request can generate are refused before anything is allocated
    r = cli(m, {"--request", "warm.json", "--build-prompt", "p.npy", "--steer", "steer.gguf", "--dump-steer",
                "s.npy", "--steer-frames", "99999999999"});
    EXPECT_EQ(r.status, 1);
    // The whole of stderr is compared, so no loader line may come before the refusal.
    EXPECT_EQ(r.err, "error: --steer-frames must be at most 2000, the frame budget of a request\n");
    EXPECT_FALSE(file_exists(m.dir + "/s.npy"));

    r = cli(m, {"--request", "warm.json", "--build-prompt", "p.npy", "--steer", "steer.gguf", "--dump-steer", "s.npy"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Prints the frame count, the width and whether the first frame holds a nonzero delta, for
    // example "120 64 True". Without --steer-frames the dump has 120 frames.
    const std::string shape = fixture::run_numpy(
        m.dir, "d = np.load('s.npy'); print(d.shape[0], d.shape[1], bool(np.abs(d[0]).max() > 0), end='')");
    EXPECT_THAT(shape, StartsWith("120 "));
    EXPECT_THAT(shape, testing::EndsWith(" True"));
    // Cuts the width out of that string. "120 " takes four characters, so the width starts at
    // index 4 and ends at the next space: in "120 64 True" that is index 6, which leaves two
    // characters, "64".
    EXPECT_THAT(r.out, HasSubstr("\nsteer: 120 frames x " + shape.substr(4, shape.find(' ', 4) - 4) + " -> s.npy\n"));

    // Runs that succeed and write no dump although one is named: a frame count that is zero,
    // negative or not a number, and a request without controls. None of them counts as a usage
    // error.
    const std::vector<std::vector<std::string>> no_dump = {
        {"--request", "warm.json", "--steer-frames", "0"},
        {"--request", "warm.json", "--steer-frames", "-3"},
        {"--request", "warm.json", "--steer-frames", "many"},
        {"--request", "plain.json"},
    };
    for (std::vector<std::string> args : no_dump) {
        // The successful run above left s.npy behind, and the check below needs it gone.
        std::remove((m.dir + "/s.npy").c_str());
        args.insert(args.end(), {"--build-prompt", "p.npy", "--steer", "steer.gguf", "--dump-steer", "s.npy"});
        r = cli(m, args);
        EXPECT_EQ(r.status, 0) << args[1] << r.err;
        EXPECT_FALSE(file_exists(m.dir + "/s.npy")) << args[1] << " " << args[2];
        EXPECT_THAT(r.out, testing::Not(HasSubstr("steer:")));
    }

    // Controls guidance: the twin is the prompt itself, to run without the steering.
    r = cli(m, {"--request", "twin.json", "--build-prompt", "c.npy", "--steer", "steer.gguf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, testing::EndsWith(" (+ controls twin -> c.twin.npy)\n"));
    // Unlike the speaker twin, which is shorter than its prompt, this one must match it in full,
    // the speaker rows included.
    EXPECT_EQ(compare_prompts(m.dir, "c.npy", "c.twin.npy"), "same");
}

}  // namespace
