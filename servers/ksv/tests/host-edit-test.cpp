// The engine calls of the Python host that generate on the backbone worker: the
// speech-edit fill and LACI takes, made by the stand-in host script against a
// running scheduler on fixture models; what Python receives is read back as
// numpy arrays.

#include "decoder-fixture.h"
#include "edit.h"
#include "pyhost.h"
#include "scheduler.h"
#include "state.h"
#include "test-host.h"

#include "codec-encoder-fixture.h"
#include "ssl-fixture.h"
#include "test-dir.h"
#include "util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using ksv::json;

namespace {

class HostEdit : public testing::Test {
  protected:
    // The order matters: the host is constructed from the state, so models, limits, heads,
    // interpreter path and plugins are set before it. The scheduler starts last, when everything
    // it serves is in place.
    void SetUp() override {
        // An empty path means no usable interpreter. Skipping here leaves out the test body, but
        // googletest still runs TearDown, which then meets a state with no host and no started
        // scheduler.
        if (!*fixture::numpy_python()) {
            GTEST_SKIP() << "no python3";
        }
        // The edit layout is needed for fills: with the plain backbone `edit_model` reports
        // `max_spans` 0, with this one 2.
        ksv_test::load_backbone(state, fixture::backbone_text::edit);
        ksv_test::load_codec(state);
        state.frame_budget = 256;
        state.max_slots = 4;
        state.laci_heads["en_us"] = ksv_test::laci_heads();
        state.probe_text_limit = 64;
        state.python = fixture::numpy_python();
        state.root_dir = ksv_test::install_pyhost_double(fixture::test_dir());
        state.pyhost_timeout_ms = 120000;
        state.plugins = {"edit-flow"};
        state.pyhost = std::make_unique<ksv::PyHost>(state);
        work = state.pyhost->work_dir();
        ksv::start_scheduler(state);
    }

    // Undoes SetUp backwards: the scheduler stops first, so the host object outlives it.
    void TearDown() override {
        ksv::stop_scheduler(state);
        state.pyhost.reset();
    }

    // The "arrays" request answers each array as its shape and kind, while "calls" answers the
    // values. Tests use this one to check what numpy got and "calls" to compare contents.
    json arrays(const json & calls) {
        return state.pyhost->request("arrays", {{"calls", calls}})["answers"];
    }

    // Declared before `state`, so the variable is set before the state is built and restored after
    // it is destroyed.
    ksv_test::ScopedEnv no_warmup{"KAVEL3_NO_WARMUP", std::string("1")};
    ksv::ServerState state;
    fs::path work;
};

// Predictable codes, so that repeated calls see the same audio: frame 2, codebook 3 gives 2 * 31 +
// 3 * 7 = 83. The modulo keeps any window length within the accepted 0 to 4095.
json window(int frames) {
    json rows = json::array();
    for (int t = 0; t < frames; ++t) {
        json row = json::array();
        for (int c = 0; c < 10; ++c) {
            row.push_back((t * 31 + c * 7) % 4096);
        }
        rows.push_back(row);
    }
    return rows;
}

// A valid fill over eight frames with one open span. A span is a start and a length, so {2, 3}
// covers frames 2 to 4. Temperature 0 makes the result repeatable.
json fill_call(json extra = json::object()) {
    json call = {{"op", "fill"},          {"text", "Hello there, friend."},
                 {"language", "en_us"},   {"sampling", {{"temperature", 0}}},
                 {"seed", 5},             {"spans", {{2, 3}}},
                 {"fills", json::array()}, {"min_frames", 1},
                 {"max_tokens", 12},      {"window_codes", window(8)}};
    // `update` replaces whole top-level fields and does not merge inside them: a test that passes
    // `sampling` loses the default temperature and must give its own.
    call.update(extra);
    return call;
}

// `fills` holds the rows of the spans already done, in order. The second call has two spans and
// one fill, so the span at frame 5 is the one generated.
TEST_F(HostEdit, FillGeneratesTheRowsOfTheFirstOpenSpan) {
    state.max_frames = 9;
    const json got = arrays({
        fill_call(),
        fill_call({{"max_tokens", 4}, {"spans", {{1, 2}, {5, 2}}}, {"fills", {window(2)}}}),
    });
    for (const json & answer : got) {
        ASSERT_EQ(answer["status"], "ok") << answer;
        EXPECT_EQ(answer["rows"]["kind"], "i");
        EXPECT_EQ(answer["rows"]["shape"][1], 10);
    }
    // Nine frames at most (the server's cap below max_tokens), the last row dropped.
    if (got[0]["eos_frame"] == -1) {
        EXPECT_EQ(got[0]["rows"]["shape"][0], 8);
    }
    // Here `max_tokens` 4 is below the server's nine, which leaves at most 4 - 1 = 3 rows; an
    // early end may give fewer.
    EXPECT_LE(got[1]["rows"]["shape"][0].get<int>(), 3);
    // The second call asks for 40 frames at least, more than its `max_tokens` of 12, and must
    // still be accepted and give the same rows.
    const json rows = state.pyhost->request("calls", {{"calls", {fill_call(), fill_call({{"min_frames", 40}})}}});
    EXPECT_EQ(rows["answers"][0]["rows"], rows["answers"][1]["rows"]) << "min_frames changes nothing";
    // 5 + 2^32 is 4294967301, whose low 32 bits are 5. The temperature has to be above 0 here:
    // greedy decoding would give equal rows whatever the seed.
    const json seeded = state.pyhost->request(
        "calls", {{"calls",
                   {fill_call({{"seed", 5 + (int64_t(1) << 32)}, {"sampling", {{"temperature", 0.8}, {"topk", 5}}}}),
                    fill_call({{"seed", 5}, {"sampling", {{"temperature", 0.8}, {"topk", 5}}}})}}});
    EXPECT_EQ(seeded["answers"][0]["rows"], seeded["answers"][1]["rows"]) << "only the seed's low 32 bits count";
}

// Each case spoils one field of a valid call, so the expected message can come from that field
// alone. {1, 2} ends at frame 3 where {3, 2} begins, with no kept frame between; {6, 4} ends at
// 10, past the eight frames; one fill for one span leaves nothing to generate.
TEST_F(HostEdit, FillRefusesBadSpansCodesAndNumbers) {
    // The numeric cases sit just past a conversion: 1e300 is finite as a double but beyond float,
    // and 2^40 needs the int64_t cast because shifting an int that far is undefined.
    const struct {
        json extra;
        int code;
        const char * message;
    } cases[] = {
        {{{"spans", {{1, 2}, {3, 2}}}}, 400, "Edit spans must be ascending, separated and within the audio"},
        {{{"spans", {{6, 4}}}}, 400, "Edit spans must be ascending, separated and within the audio"},
        {{{"fills", {window(3)}}}, 400, "Prompt needs an ungenerated span"},
        {{{"spans", json::array()}}, 400, "Edit requires between one and max_spans regions"},
        {{{"window_codes", {{1, 2, 3}}}}, 400, "codes must be rows of 10 codebooks"},
        {{{"fills", {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 5000}}}}, {"spans", {{1, 1}, {4, 1}}}},
         400,
         "codes must be codec codes 0 to 4095"},
        {{{"controls", {{"voice.deep", 1.0}}}},
         400,
         "This server has no steering bundle (place steer.gguf next to the backbone or pass --steer); "
         "`controls` are unavailable."},
        {{{"max_tokens", 0}}, 400, "max_tokens must be at least 1"},
        {{{"max_tokens", 1e12}}, 400, "max_tokens must be an integer within 32 bits"},
        {{{"sampling", {{"temperature", 1e300}}}}, 400, "temperature must be a finite number"},
        {{{"spans", {{1, int64_t(1) << 40}}}}, 400, "spans must be an integer within 32 bits"},
        {{{"seed", 1e30}}, 400, "seed must be an integer within 64 bits"},
    };
    json calls = json::array();
    for (const auto & c : cases) {
        calls.push_back(fill_call(c.extra));
    }
    // `fill_call` can replace a field but not remove one, so this call is built apart. It goes
    // last and is read through `back()`, which keeps the table's indexes equal to the answers'.
    json missing = fill_call();
    missing.erase("min_frames");
    calls.push_back(missing);
    const json got = state.pyhost->request("calls", {{"calls", calls}})["answers"];
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(got[i]["code"], cases[i].code) << cases[i].extra << " " << got[i];
        EXPECT_EQ(got[i]["message"], cases[i].message) << cases[i].extra;
    }
    EXPECT_EQ(got.back()["code"], 500) << "a missing field is the JSON library's failure";
}

// The same takes run twice: through "arrays" for the shape of the list, then through "calls" for
// the records inside it.
TEST_F(HostEdit, LaciTakesWriteTheirAudioAndAnswerTheirRecords) {
    const json request = {{"text", "Hello there."}, {"laci", true}, {"temperature", 0}, {"max_tokens", 24}};
    json takes = json::array();
    for (int i = 0; i < 3; ++i) {
        // Targets are 10, 14 and 18 frames, and the middle take alone asks for a rate adjustment.
        // Each take has its own file name, so its audio can be looked up separately.
        takes.push_back({{"request", request},
                         {"target_frames", 10 + 4 * i},
                         {"adjust_rate", i == 1},
                         {"out", (work / ("take" + std::to_string(i) + ".wav")).string()}});
    }
    const json got = arrays({{{"op", "laci_takes"}, {"takes", takes}, {"session", nullptr}},
                             {{"op", "laci_takes"}, {"takes", json::array()}}});
    ASSERT_EQ(got[0]["status"], "ok") << got[0];
    ASSERT_EQ(got[0]["takes"]["shape"], json({3})) << got[0];
    const json answer =
        state.pyhost->request("calls", {{"calls", {{{"op", "laci_takes"}, {"takes", takes}}}}})["answers"][0];
    for (int i = 0; i < 3; ++i) {
        const json & take = answer["takes"][size_t(i)];
        EXPECT_TRUE(take["record"].is_object()) << take;
        // `audio` is a flag that has to agree with the disk; a take without audio is accepted as
        // long as it says so.
        EXPECT_EQ(take["audio"], fs::exists(work / ("take" + std::to_string(i) + ".wav"))) << take;
    }
    // An empty list is no error: it answers ok with an array of length 0. `call` is 2 because this
    // was the second call of its request.
    EXPECT_EQ(got[1], json({{"call", 2}, {"status", "ok"}, {"takes", {{"shape", {0}}, {"kind", "f"}}}}));
}

TEST_F(HostEdit, LaciTakesAreRefusedBeforeAnyRuns) {
    const json request = {{"text", "Hello there."}, {"laci", true}, {"temperature", 0}, {"max_tokens", 24}};
    const json good = {{"request", request}, {"target_frames", 10}, {"adjust_rate", false},
                       {"out", (work / "good.wav").string()}};
    // Puts an intact take before the patched one, so running takes as they are checked would leave
    // good.wav behind. `merge_patch` goes into nested objects: patching `laci` inside `request`
    // keeps its text and limits, unlike `update` in `fill_call`.
    const auto with = [&good](const json & patch) {
        json take = good;
        take.merge_patch(patch);
        return json{{"op", "laci_takes"}, {"takes", {good, take}}};
    };
    // A null message means that the code alone is compared. `adjust_rate` 1 is a number where a
    // boolean is expected, and that ends as a 500 and not as a worded refusal.
    const struct {
        json call;
        int code;
        const char * message;
    } cases[] = {
        {with({{"scale", {{"edges", {1.0, 2.0}}, {"first", 0}}}}),
         400,
         "an extended speaking-rate scale needs the take's bucket"},
        {with({{"scale", {{"edges", {1.0, 2.0}}, {"first", 0}, {"bucket", 1}, {"doses", {{" 1", 0.5}}}}}}),
         400,
         "a steered speaking-rate bucket needs the steering bundle's rate_extension"},
        {with({{"request", {{"laci", false}}}}), 400, "A LACI duration target needs laci=true"},
        {with({{"out", "/tmp/elsewhere.wav"}}), 400, "out must name a file in the Python host's work directory"},
        {with({{"adjust_rate", 1}}), 500, nullptr},
    };
    json calls = json::array();
    for (const auto & c : cases) {
        calls.push_back(c.call);
    }
    calls.push_back(with({{"request", {{"text", 5}}}}));
    const json got = state.pyhost->request("calls", {{"calls", calls}})["answers"];
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(got[i]["code"], cases[i].code) << got[i];
        if (cases[i].message) {
            EXPECT_EQ(got[i]["message"], cases[i].message);
        }
    }
    EXPECT_EQ(got.back()["code"], 422) << "a take's request is checked like a generate request";
    EXPECT_FALSE(fs::exists(work / "good.wav")) << "nothing runs when one take is refused";
}

// The one test here that goes through the HTTP route: it uploads a clip, has the words changed and
// checks the length of the returned audio.
TEST_F(HostEdit, ASpeechEditGoesFromTheUploadToTheFilledAudio) {
    state.ssl_teacher_path = fixture::ssl_fixture_path();
    state.qeb_encoder_path = fixture::codec_encoder_fixture_path();
    // The clip is 22050 Hz while the result is expected at 44100 Hz, so the route has to cope with
    // a rate other than the codec's.
    ksv_test::run_tool(work.string(), "sox -n -r 22050 -c 1 clip.wav synth 0.6 sine 220 vol 0.4");
    std::ifstream clip(work / "clip.wav", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(clip)), std::istreambuf_iterator<char>());
    // The host is local to the body, so the server has stopped before TearDown stops the scheduler
    // its routes use.
    ksv_test::TestHost host([this](httplib::Server & server) { ksv::register_edit_routes(server, state); });
    const json body = {{"audio_base64", ksv::b64_encode(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size())},
                       {"target_text", "Hello there, friend."}};
    httplib::Client client = host.client();
    client.set_read_timeout(std::chrono::minutes(5));  // encoding takes a while on a busy machine
    auto res = client.Post("/v2/edit", body.dump(), "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    const json answer = json::parse(res->body);
    const int frames = answer["frames"].get<int>();
    // A frame is 2940 samples at 44100 Hz, or 15 frames a second, so 0.6 s is 9. If four frames
    // were filled, the answer has 9 - 2 + 4 = 11.
    EXPECT_EQ(frames, 9 - 2 + answer["filled"].get<int>()) << "0.6 s is nine frames; two were replaced";

    std::vector<uint8_t> audio;
    ASSERT_TRUE(ksv::b64_decode_strict(answer["audio_base64"].get<std::string>(), audio));
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before soxi reads it.
    std::ofstream(work / "edited.wav", std::ios::binary).write(reinterpret_cast<const char *>(audio.data()),
                                                                std::streamsize(audio.size()));
    // Compares rate, channels and sample count in one string; eleven frames must give "44100 1
    // 32340". A mismatch makes `test` exit non-zero, which `run_tool` reports as a failure.
    ksv_test::run_tool(work.string(), "test \"$(soxi -r edited.wav) $(soxi -c edited.wav) $(soxi -s edited.wav)\" = "
                                      "\"44100 1 " + std::to_string(frames * 2940) + "\"");
}

}  // namespace
