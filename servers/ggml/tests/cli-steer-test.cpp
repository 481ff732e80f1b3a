// Steering controls and accent adapters in kavel3-cli runs: the real binary over a fixture
// backbone with steer.gguf and accents.gguf beside it. Logits dumps are compared with numpy.

#include "accent-fixture.h"
#include "backbone-fixture.h"
#include "program-runner.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using ::testing::HasSubstr;

namespace {

const std::string k_cli = KAVEL3_BINARY_DIR "/servers/ggml/kavel3-cli";

// The unnamed namespace keeps this type and the helpers below local to the file, so the same names
// in cli-request-test.cpp cannot clash with them if both are linked into one program.
struct models {
    std::string dir;
    std::string backbone;
};

// The backbone in dir, with steer.gguf and accents.gguf next to it.
models write_models(const std::string & dir, bool companions = true) {
    models m;
    m.dir = dir;
    // Needed for the nested directories such as dir + "/bare", which do not exist yet. A directory
    // that is already there is not an error.
    std::filesystem::create_directories(dir);
    m.backbone = m.dir + "/backbone-f16.gguf";
    fixture::gguf_writer backbone;
    fixture::add_backbone(backbone);
    EXPECT_TRUE(backbone.write(m.backbone));
    // Without companions the directory holds the backbone alone, which is how the case with no
    // adapters is set up.
    if (companions) {
        EXPECT_TRUE(fixture::write_companions(m.dir, backbone));
    }
    return m;
}

fixture::program_result cli(const models & m, std::vector<std::string> args, const std::string & stdin_text = {}) {
    args.insert(args.begin(), m.backbone);
    return fixture::run_program(k_cli, args, m.dir, stdin_text);
}

// A greedy speak run of four frames that dumps its logits as name.
fixture::program_result speak(const models & m, const std::string & name, std::vector<std::string> more) {
    // Greedy decoding takes random sampling out of the runs, so a difference in the logits comes
    // from the added options. The output files are named after the run, and the numpy script finds
    // them by that name.
    std::vector<std::string> args = {"--tts", "Hello there.",  m.dir + "/" + name + ".codes.npy", "--greedy", "--max",
                                     "4",     "--dump-logits", m.dir + "/" + name + ".npy"};
    args.insert(args.end(), more.begin(), more.end());
    return cli(m, args);
}

}  // namespace

// Runs the program once as a baseline and once per table entry, then checks all the dumps in a
// single numpy script. The script and its expected output grow together, one line per run and in
// the same order.
TEST(CliSteering, ControlsAndAccentsChangeTheLogits) {
    const models m = write_models(fixture::test_dir());
    fixture::program_result r = speak(m, "base", {});
    ASSERT_EQ(r.status, 0) << r.err;
    // A strength or dose of zero still loads its file, and so prints the note, but must leave the
    // logits exactly as they were. The released run names its bundle with --steer, so it expects
    // no note about one found next to the model.
    const struct {
        const char * name;
        std::vector<std::string> args;
        const char * note;  // a note on stderr
        bool same;          // the logits equal the baseline's exactly
    } runs[] = {
        {"accent", {"--accent", "north"}, "kavel3: accent adapters", false},
        {"south", {"--accent", "south", "--accent-strength", "-0.5"}, "kavel3: accent adapters", false},
        {"accent0", {"--accent", "north", "--accent-strength", "0"}, "kavel3: accent adapters", true},
        {"control", {"--control", "tone.warm=2"}, "kavel3-cli: using steer.gguf found next to model", false},
        {"control0", {"--control", "tone.warm=0"}, "kavel3-cli: using steer.gguf found next to model", true},
        {"span", {"--control-span", "0:6:pace.fast=3"}, "kavel3-cli: using steer.gguf found next to model", false},
        {"released",
         {"--steer", m.dir + "/steer.gguf", "--control", "pace.fast=2", "--steer-hold", "0"},
         nullptr,
         false},
    };
    for (const auto & run : runs) {
        SCOPED_TRACE(run.name);
        r = speak(m, run.name, run.args);
        // Fatal, because the script below loads the dump of every run and one missing file would
        // break the whole comparison.
        ASSERT_EQ(r.status, 0) << r.err;
        if (run.note) {
            EXPECT_THAT(r.err, HasSubstr(run.note));
        }
    }
    // Rows: the prompt's last row, then each decode step. Steering acts in the decode steps only,
    // so a steered run keeps the prompt's row.
    std::string script = "a = np.load('base.npy')\n";
    std::string want;
    for (const auto & run : runs) {
        // True unless the first option starts with --accent, so the option that decides the kind
        // of run has to stand first in its args. "--steer" and "--control-span" both count as
        // steering.
        const bool steering = run.args[0].rfind("--accent", 0) != 0;
        // Runs may end after different numbers of rows, so only the first n rows of both are
        // compared. Each line prints three results: all rows equal, some decode row off by more
        // than 1e-3, and the prompt's row equal. The n > 1 test guards max(), which numpy refuses
        // on an empty array. Accent runs print a fixed True for the third result, since an accent
        // may change that row.
        script += "b = np.load('" + std::string(run.name) +
                  ".npy'); n = min(len(a), len(b))\n"
                  "print(bool(np.array_equal(a[:n], b[:n])), bool(n > 1 and np.abs(a[1:n] - b[1:n]).max() > 1e-3), "
                  "bool(np.array_equal(a[0], b[0])) if " +
                  std::string(steering ? "True" : "False") + " else True)\n";
        // For "control" the rows differ, a decode row moves and the prompt's row stays: "False
        // True True". For "control0" nothing moves: "True False True".
        want += run.same ? "True False True\n" : "False True True\n";
    }
    // An accent also applies to a prompt read from a file.
    ASSERT_EQ(speak(m, "ids-run", {"--dump-ids", m.dir + "/ids.npy"}).status, 0);
    // Two runs from the same ids file that differ only in the accent. Row 0 is compared
    // afterwards, because an accent has to show in the prompt's own row already.
    for (const char * name : {"gen", "gen-accent"}) {
        std::vector<std::string> args = {
            "--generate", m.dir + "/ids.npy", m.dir + "/" + name + ".codes.npy", "--greedy", "--max",
            "2",          "--dump-logits",    m.dir + "/" + name + ".npy"};
        if (std::string(name) == "gen-accent") {
            args.insert(args.end(), {"--accent", "south"});
        }
        r = cli(m, args);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    script += "print(bool(np.abs(np.load('gen.npy')[0] - np.load('gen-accent.npy')[0]).max() > 1e-3))\n";
    want += "True\n";
    EXPECT_EQ(fixture::run_numpy(m.dir, script), want);
}

TEST(CliSteering, RefusesWithItsMessages) {
    const std::string dir = fixture::test_dir();
    const models m = write_models(dir);
    // Lies below a directory that does have accents.gguf. The expected message lists only bare's
    // own path, so the parent's file must not be picked up.
    const models bare = write_models(dir + "/bare", false);
    // A speech-edit backbone whose adapters file holds the speech-edit adapter.
    models edit;
    edit.dir = dir + "/edit";
    edit.backbone = edit.dir + "/backbone-f16.gguf";
    std::filesystem::create_directories(edit.dir);
    fixture::backbone_options edit_options;
    edit_options.text = fixture::backbone_text::edit;
    fixture::write_backbone(edit.backbone, edit_options);
    fixture::gguf_writer edit_accents;
    edit_accents.set_str("general.architecture", "kavel3_accents");
    // The three lists run in parallel: entry 0 is north with the first format and rank 4, entry 1
    // is fill with the second. Keep them the same length when adding an adapter. Only metadata is
    // written, which is enough for a refusal by name.
    edit_accents.set_arr_str("kavel3_accents.names", {"north", "fill"});
    edit_accents.set_arr_str("kavel3_accents.format", {"kavel-accent-lora/2", "kavel-accent-lora/3"});
    edit_accents.set_arr_u32("kavel3_accents.rank", {4, 4});
    ASSERT_TRUE(edit_accents.write(edit.dir + "/accents.gguf"));
    std::ofstream(m.dir + "/bad.gguf") << "not a GGUF";
    // A speaker embedding of 192 values for the last runs of this test. The script prints nothing,
    // so any output at all means it failed.
    ASSERT_EQ(fixture::run_numpy(m.dir, "np.save('spk.npy', np.full(192, 0.1, dtype='<f4'))"), "");
    // Each case names the set of models it runs on, so those have to be declared before the table.
    // Spans are half-open: [0, 5) and [4, 8) share position 4 and overlap, and [0, 5) does not fit
    // the two characters of "Hi".
    const struct {
        const char * what;
        const models * where;
        std::vector<std::string> args;
        std::string stdin_text;
        std::string err;  // the end of stderr
    } cases[] = {
        {"unknown control",
         &m,
         {"--control", "nope.x=1"},
         "",
         "steering: Unknown control 'nope.x'; see /v2/controls.\n"},
        {"overlapping spans",
         &m,
         {"--control-span", "0:5:tone.warm=1", "--control-span", "4:8:pace.fast=1"},
         "",
         "steering: control spans [0, 5) and [4, ...) overlap.\n"},
        {"span past the text of stdin",
         &m,
         {"--control-span", "0:5:tone.warm=1"},
         "Hi",
         "steering: control span [0, 5) is outside the text (0..2).\n"},
        {"hold below 1 without a bundle",
         &m,
         {"--steer-hold", "0.5"},
         "",
         "steering: --steer-hold below 1 needs a steer.gguf with steer_release\n"},
        {"hidden controls on the recompute path",
         &m,
         {"--control", "tone.warm=1", "--recompute"},
         "",
         "error: hidden-space controls need the KV decode path; drop --recompute\n"},
        {"speaker control without an embedding",
         &m,
         {"--control", "voice.deep=1"},
         "",
         "steering: Controls voice.deep move the speaker embedding and need speaker_mode=embedding.\n"},
        {"unreadable bundle",
         &m,
         {"--steer", m.dir + "/bad.gguf", "--control", "x.y=1"},
         "",
         "steering: '" + m.dir +
             "/bad.gguf' is not a valid kavel3 steering GGUF (cannot read the file); reconvert "
             "with tools/convert_gguf steer\n"},
        {"unknown accent", &m, {"--accent", "west"}, "", "error: unknown accent 'west'\n"},
        {"unreadable adapters",
         &m,
         {"--accent", "north", "--accents", m.dir + "/bad.gguf"},
         "",
         "accents: cannot read accent adapters '" + m.dir + "/bad.gguf'\n"},
        {"the speech-edit adapter as an accent",
         &edit,
         {"--accent", "fill"},
         "",
         "error: unknown accent 'fill' (the speech-edit adapter is not an accent)\n"},
        {"no adapters at all",
         &bare,
         {"--accent", "north"},
         "",
         "error: --accent needs accents.gguf (--accents or next to the backbone)\nerror: accents.gguf not found "
         "(tried: " +
             bare.dir +
             "/accents.gguf)\nhint: create it with tools/convert_gguf accents (see "
             "docs/INTERNALS.md) and place it next to the backbone GGUF\n"},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.what);
        // A case with stdin text uses --tts-stdin and gives no text argument; the others pass a
        // fixed sentence. An empty stdin_text therefore cannot stand for empty input.
        std::vector<std::string> args = {c.stdin_text.empty() ? "--tts" : "--tts-stdin"};
        if (c.stdin_text.empty()) {
            args.push_back("Hello there.");
        }
        args.push_back(c.where->dir + "/o.npy");
        args.insert(args.end(), {"--max", "2"});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const fixture::program_result r = cli(*c.where, args, c.stdin_text);
        EXPECT_EQ(r.status, 1);
        EXPECT_GE(r.err.size(), c.err.size());
        // Compares the end of stderr with the expected text. The min keeps the start from wrapping
        // below zero when stderr is the shorter: with 10 characters against 30 expected, the start
        // is 0 and the comparison fails normally, where substr would otherwise throw.
        EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), c.err.size())), c.err) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // A strength that overflows the logits stops the run before anything is written.
    std::remove((m.dir + "/o.npy").c_str());
    // 3e38 still fits in a float, whose largest value is about 3.4e38, so the option itself is
    // accepted and the overflow appears only in the computed logits. The output of earlier runs
    // was removed just before, so a file found afterwards could only come from this run.
    const fixture::program_result overflow =
        cli(m, {"--tts", "Hello there.", m.dir + "/o.npy", "--max", "2", "--accent", "north", "--accent-strength", "3e38"});
    EXPECT_EQ(overflow.status, 1);
    EXPECT_THAT(overflow.err, testing::EndsWith("\nkavel3: the logits of frame 0 are not finite\n"));
    EXPECT_FALSE(std::filesystem::exists(m.dir + "/o.npy"));
    // A hold of exactly 1 needs no bundle; a speaker-space control with an embedding adds no hidden
    // delta, so the recompute path takes it.
    for (const std::vector<std::string> & more :
         {std::vector<std::string>{"--steer-hold", "1"},
          std::vector<std::string>{"--speaker-embedding", m.dir + "/spk.npy", "--control", "voice.deep=2",
                                   "--recompute"}}) {
        // Both option sets are close to refused cases in the table: a hold of 0.5 without a
        // bundle, tone.warm with --recompute, and voice.deep without an embedding. These runs mark
        // the accepted side of those limits.
        std::vector<std::string> args = {"--tts", "Hello there.", m.dir + "/o.npy", "--max", "2"};
        args.insert(args.end(), more.begin(), more.end());
        const fixture::program_result r = cli(m, args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr("wrote " + m.dir + "/o.npy\n"));
    }
}
