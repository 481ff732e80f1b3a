// POST /v2/generate and POST /v1/audio/speech over real HTTP: a fixture backbone
// and codec, the scheduler running, answers streamed and buffered, WAV files read
// back by soxi and ffprobe, and the npm openai client when node is present.

#include "decoder-fixture.h"
#include "generate.h"
#include "scheduler.h"
#include "state.h"
#include "stderr-log.h"
#include "test-host.h"

#include "program-runner.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ksv::json;
using ksv_test::TestHost;

std::vector<float> floats(const std::string & body) {
    std::vector<float> out(body.size() / sizeof(float));
    std::memcpy(out.data(), body.data(), out.size() * sizeof(float));
    return out;
}

std::string write_file(const std::string & dir, const std::string & name, const std::string & bytes) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(" \n") + 1);
    return text;
}

// The path of a program on PATH; empty when there is none.
std::string find_program(const std::string & name) {
    const fixture::program_result which = fixture::run_program("/bin/sh", {"-c", "command -v " + name}, "/");
    return which.status == 0 ? trimmed(which.out) : "";
}

// The trimmed output of a program on PATH run in dir; fails the test when it fails.
std::string run(const std::string & dir, const std::string & name, const std::vector<std::string> & args) {
    const std::string program = find_program(name);
    if (program.empty()) {
        ADD_FAILURE() << name << " is not installed (scripts/setup.sh installs it)";
        return "";
    }
    const fixture::program_result result = fixture::run_program(program, args, dir);
    EXPECT_EQ(result.status, 0) << name << ": " << result.err;
    return trimmed(result.out);
}

json greedy(const std::string & text, int frames, json extra = json::object()) {
    json body = {{"text", text}, {"temperature", 0}, {"max_tokens", frames}, {"seed", 11}};
    body.update(extra);
    return body;
}

json reference_codes(int rows) {
    json codes = json::array();
    for (int r = 0; r < rows; ++r) {
        codes.push_back({r, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    return codes;
}

class GenerateRoutes : public testing::Test {
  protected:
    void start(bool codec = true, int slots = 4) {
        ksv_test::load_backbone(state_);
        state_.frame_budget = 256;
        state_.max_slots = slots;
        state_.voices_dir.clear();
        if (codec) {
            ksv_test::load_codec(state_, 2);
        }
        dir_ = fixture::test_dir();
        if (steering_) {  // before the worker starts: its batch context takes the bundle's sources
            ksv_test::load_steer_bundle(state_);
        }
        ksv::start_scheduler(state_);
        host_ = std::make_unique<TestHost>(
            [this](httplib::Server & server) { ksv::register_generate_routes(server, state_); });
    }

    void TearDown() override {
        host_.reset();
        ksv::stop_scheduler(state_);
    }

    httplib::Result post(const std::string & path, const json & body) const {
        return host_->client().Post(path, body.dump(), "application/json");
    }

    // The detail of a refusal with the status.
    std::string refused(const std::string & path, const json & body, int status) const {
        auto res = post(path, body);
        EXPECT_TRUE(res);
        if (!res) {
            return "";
        }
        EXPECT_EQ(res->status, status) << res->body;
        return json::parse(res->body).value("detail", std::string());
    }

    ksv_test::ScopedEnv no_warmup_{"KAVEL3_NO_WARMUP", std::string("1")};
    bool steering_ = false;
    ksv::ServerState state_;
    std::string dir_;
    std::unique_ptr<TestHost> host_;
};

TEST_F(GenerateRoutes, StreamsFloatPcmAndBuffersTheSameAudio) {
    start();
    // complete frames only in every chunk, so that the prefix decode is the whole one
    auto streamed = post("/v2/generate", {{"text", "Hello there."}, {"max_tokens", 16}, {"stream_codebooks", 10}});
    ASSERT_TRUE(streamed);
    ASSERT_EQ(streamed->status, 200) << streamed->body;
    EXPECT_EQ(streamed->get_header_value("Content-Type"), "audio/pcm");
    EXPECT_EQ(streamed->get_header_value("Transfer-Encoding"), "chunked");
    EXPECT_EQ(streamed->get_header_value("X-Audio-Sample-Rate"), "44100");
    EXPECT_EQ(streamed->get_header_value("X-Audio-Channels"), "1");
    EXPECT_EQ(streamed->get_header_value("X-Audio-Format"), "float32");
    EXPECT_EQ(streamed->get_header_value("X-Decoder"), state_.decoders.front()->name);
    EXPECT_FALSE(streamed->has_header("X-Control-Span-Follow"));
    const long long seed = std::stoll(streamed->get_header_value("X-Seed"));
    EXPECT_GE(seed, 0);
    EXPECT_LE(seed, 2147483647);
    EXPECT_GT(streamed->body.size(), 0u);
    EXPECT_EQ(streamed->body.size() % 4, 0u);

    // The same seed, buffered and whole-decoded, gives the same samples.
    auto buffered = post(
        "/v2/generate",
        {{"text", "Hello there."}, {"max_tokens", 16}, {"seed", seed}, {"stream", false}, {"stream_codebooks", 10}});
    ASSERT_TRUE(buffered);
    ASSERT_EQ(buffered->status, 200) << buffered->body;
    EXPECT_EQ(buffered->get_header_value("Content-Type"), "audio/pcm");
    EXPECT_FALSE(buffered->has_header("Transfer-Encoding"));
    EXPECT_EQ(buffered->get_header_value("X-Seed"), std::to_string(seed));
    const std::vector<float> a = floats(streamed->body);
    const std::vector<float> b = floats(buffered->body);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_NEAR(a[i], b[i], 1e-5f) << i;
    }
}

TEST_F(GenerateRoutes, WavAnswersAreBufferedSixteenBitFiles) {
    start();
    EXPECT_EQ(refused("/v2/generate", greedy("Hello there.", 16, {{"format", "wav"}}), 400),
              "format=wav needs stream=false");

    auto raw = post("/v2/generate", greedy("Hello there.", 16, {{"stream", false}}));
    auto wav = post("/v2/generate", greedy("Hello there.", 16, {{"stream", false}, {"format", "wav"}}));
    ASSERT_TRUE(raw && wav);
    ASSERT_EQ(wav->status, 200) << wav->body;
    EXPECT_EQ(wav->get_header_value("Content-Type"), "audio/wav");
    EXPECT_EQ(wav->get_header_value("X-Audio-Format"), "pcm16");
    const std::vector<float> samples = floats(raw->body);
    ASSERT_FALSE(samples.empty());

    const std::string path = write_file(dir_, "answer.wav", wav->body);
    EXPECT_EQ(run(dir_, "soxi", {"-r", path}), "44100");
    EXPECT_EQ(run(dir_, "soxi", {"-c", path}), "1");
    EXPECT_EQ(run(dir_, "soxi", {"-b", path}), "16");
    EXPECT_EQ(run(dir_, "soxi", {"-s", path}), std::to_string(samples.size()));
    // sox's own reading of the file against the float answer
    const std::string f32 = dir_ + "/answer.f32";
    run(dir_, "sox", {path, "-t", "f32", f32});
    std::ifstream in(f32, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<float> read = floats(bytes);
    ASSERT_EQ(read.size(), samples.size());
    for (size_t i = 0; i < read.size(); ++i) {
        ASSERT_NEAR(read[i], std::max(-1.0f, std::min(1.0f, samples[i])), 2.0f / 32768) << i;
    }
}

TEST_F(GenerateRoutes, SpeechRouteRewritesTheRequest) {
    start();
    auto wav = post("/v1/audio/speech", {{"model", "kavel3"},
                                         {"input", "Hello there."},
                                         {"response_format", "wav"},
                                         {"max_tokens", 12},
                                         {"temperature", 0},
                                         {"seed", 3}});
    ASSERT_TRUE(wav);
    ASSERT_EQ(wav->status, 200) << wav->body;
    EXPECT_EQ(wav->get_header_value("Content-Type"), "audio/wav");
    EXPECT_EQ(run(dir_, "ffprobe",
                  {"-v", "error", "-show_entries", "stream=sample_rate,channels,codec_name", "-of", "csv=p=0",
                   write_file(dir_, "speech.wav", wav->body)}),
              "pcm_s16le,44100,1");
    // the same request on the generate route gives the same file
    auto same = post("/v2/generate", greedy("Hello there.", 12, {{"seed", 3}, {"stream", false}, {"format", "wav"}}));
    ASSERT_TRUE(same);
    EXPECT_EQ(same->body, wav->body);

    // seeded: an unseeded draw now and then ends at its first frame, and a job with no audio fails
    auto streamed =
        post("/v1/audio/speech", {{"model", "kavel3"}, {"input", "Hello there."}, {"max_tokens", 12}, {"seed", 3}});
    ASSERT_TRUE(streamed);
    ASSERT_EQ(streamed->status, 200) << streamed->body;
    EXPECT_EQ(streamed->get_header_value("Transfer-Encoding"), "chunked");
    EXPECT_EQ(streamed->get_header_value("X-Audio-Format"), "float32");

    const json speech = {{"model", "kavel3"}, {"input", "Hi."}, {"voice", "nobody"}};
    json both = speech;
    both["speaker_embedding_id"] = "someone";
    EXPECT_EQ(refused("/v1/audio/speech", both, 400), "voice cannot be combined with speaker_* fields");
    both["speaker_embedding_id"] = nullptr;  // null counts as not sent
    EXPECT_EQ(refused("/v1/audio/speech", both, 400), "unknown voice 'nobody'");
    auto invalid = post("/v1/audio/speech", {{"input", "Hi."}});  // no model
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->status, 422);
}

TEST_F(GenerateRoutes, GuidanceRunsTheTwinBesideThePrompt) {
    start();
    const json base = greedy("Hello there.", 12, {{"stream", false}, {"speaker_reference_codes", reference_codes(6)}});
    json guided = base;
    guided["speaker_cfg_scale"] = 2.5;
    auto plain = post("/v2/generate", base);
    auto with = post("/v2/generate", guided);
    ASSERT_TRUE(plain && with);
    ASSERT_EQ(with->status, 200) << with->body;
    ASSERT_EQ(plain->status, 200) << plain->body;
    EXPECT_FALSE(with->body.empty());
    EXPECT_NE(with->body, plain->body);
    auto again = post("/v2/generate", guided);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, with->body);
}

TEST_F(GenerateRoutes, ControlSpansNameHowTheyFollowTheText) {
    steering_ = true;
    start();
    const json spans = {{{"start", 0}, {"end", 5}, {"controls", {{"tone.warm", 1.0}}}}};
    auto spanned = post("/v2/generate", greedy("Hello there.", 10, {{"stream", false}, {"control_spans", spans}}));
    ASSERT_TRUE(spanned);
    ASSERT_EQ(spanned->status, 200) << spanned->body;
    EXPECT_EQ(spanned->get_header_value("X-Control-Span-Follow"), "rate");  // no reading heads for en_us
    auto plain = post("/v2/generate", greedy("Hello there.", 10, {{"stream", false}}));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->has_header("X-Control-Span-Follow"));
    EXPECT_NE(spanned->body, plain->body);  // the span's steering reached the backbone
}

TEST_F(GenerateRoutes, AFrameLimitTooSmallForAFrameIsRefusedOnEveryStreamMode) {
    start();
    const json modes[] = {{{"stream", false}}, {{"stream", true}, {"stream_decode", "prefix"}},
                          {{"stream", true}, {"stream_decode", "whole"}}};
    for (const json & mode : modes) {
        for (int frames : {5, 7, 9}) {
            EXPECT_EQ(refused("/v2/generate", greedy("Hello there.", frames, mode), 400),
                      "max_tokens must be at least 10, the smallest frame limit that yields audio")
                << mode << " " << frames;
        }
        // The smallest limit gives a whole answer with audio in it.
        auto res = post("/v2/generate", greedy("Hello there.", 10, mode));
        ASSERT_TRUE(res) << mode;
        EXPECT_EQ(res->status, 200) << mode << res->body;
        EXPECT_GT(res->body.size(), 0u) << mode;
    }
}

TEST_F(GenerateRoutes, AClientThatLeavesFreesItsSlot) {
    start(true, 1);  // one slot: the next job runs only once the abandoned one has left
    state_.profile_decode = true;
    // A prefix stream notices on its next write; a whole-decode stream and a buffered
    // answer write nothing until the end and watch the connection instead.
    const struct {
        json mode;
        bool headers_first;
    } cases[] = {
        {json::object(), true},
        {{{"stream_decode", "whole"}}, true},
        {{{"stream", false}}, false},
    };
    for (const auto & c : cases) {
        ksv_test::StderrLog log;
        {
            ksv_test::RawConnection connection(host_->port());
            const json request = greedy("A long sentence that keeps the stream going.", 200, c.mode);
            const std::string body = request.dump();
            ASSERT_TRUE(
                connection.send("POST /v2/generate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                "Content-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body));
            if (c.headers_first) {
                ASSERT_TRUE(connection.read_until("\r\n\r\n"));
            }
            connection.close();
        }
        auto next = post("/v2/generate", greedy("Hello there.", 10, {{"stream", false}}));
        ASSERT_TRUE(next);
        EXPECT_EQ(next->status, 200);
        // the next job's line (10 frames) and the abandoned job's, well short of its
        // frame limit (had it not noticed, the greedy job would run all 200). A job
        // prints its line before its answer goes out and before the slot takes the
        // next job, so both are here unless the abandoned request reached the queue
        // after the next one; then it runs now, or its client is gone before it runs
        // and it ends without a line: a short wait tells the two apart.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (ksv_test::profiled_frames(log.text()).size() < 2 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::vector<int> frames = ksv_test::profiled_frames(log.text());
        ASSERT_GE(frames.size(), 1u) << c.mode << log.text();
        ASSERT_LE(frames.size(), 2u) << c.mode << log.text();
        const auto next_line = std::find(frames.begin(), frames.end(), 10);
        ASSERT_NE(next_line, frames.end()) << c.mode << log.text();
        frames.erase(next_line);
        for (const int abandoned : frames) {
            EXPECT_LT(abandoned, 150) << c.mode << log.text();
        }
    }
}

TEST_F(GenerateRoutes, AServerWithoutADecoderRefusesTheRequest) {
    start(false);
    EXPECT_EQ(refused("/v2/generate", greedy("Hello there.", 10), 503), "this server serves no codec decoder");
}

TEST_F(GenerateRoutes, AWorkerThatFailedToStartAnswers503) {
    start(true, 0);  // no batch slots: the worker cannot make its batch context
    ASSERT_TRUE(state_.worker_failed);
    for (const json & body : {greedy("Hello there.", 10), greedy("Hello there.", 10, {{"stream", false}})}) {
        EXPECT_EQ(refused("/v2/generate", body, 503), "the generation worker failed to start");
    }
}

TEST_F(GenerateRoutes, OpenAiClientSavesSpeech) {
    const std::string node = find_program("node");
    const fs::path modules = fs::path(KSV_NODE_MODULES) / "openai";
    if (node.empty() || !fs::exists(modules / "package.json")) {
        GTEST_SKIP() << "node or the npm openai package is not installed (scripts/setup.sh installs it)";
    }
    start();
    const std::string script = R"(
const fs = require("fs");
const OpenAI = require(process.argv[1]).default;
const client = new OpenAI({ apiKey: "unused", baseURL: "http://127.0.0.1:" + process.argv[2] + "/v1" });
(async () => {
    const speech = await client.audio.speech.create({
        model: "kavel3", input: "Hello there.", response_format: "wav", max_tokens: 12 });
    fs.writeFileSync(process.argv[3], Buffer.from(await speech.arrayBuffer()));
})().catch((error) => { console.error(String(error)); process.exit(1); });
)";
    const std::string path = dir_ + "/openai.wav";
    const fixture::program_result done =
        fixture::run_program(node, {"-e", script, modules.string(), std::to_string(host_->port()), path}, dir_);
    ASSERT_EQ(done.status, 0) << done.err;
    EXPECT_EQ(run(dir_, "ffprobe",
                  {"-v", "error", "-show_entries", "stream=sample_rate,channels,codec_name", "-of", "csv=p=0", path}),
              "pcm_s16le,44100,1");
}

}  // namespace
