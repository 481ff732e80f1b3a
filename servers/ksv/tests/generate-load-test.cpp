// The generation service under load and faults, over real HTTP: twelve clients of
// mixed kinds at once against four batch slots, one of them leaving mid-stream,
// and the scheduler stopped while streams and a buffered request are in flight.
// Every wait is bounded.

#include "decoder-fixture.h"
#include "generate.h"
#include "scheduler.h"
#include "state.h"
#include "stderr-log.h"
#include "test-host.h"

#include "backbone-fixture.h"
#include "kavel3.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using ksv_test::profiled_frames;
using ksv_test::StderrLog;

using ksv::json;
using Clock = std::chrono::steady_clock;

// A backbone with room for long streams (the default fixture holds 256 rows).
void load_long_backbone(ksv::ServerState & state) {
    // The file is written once per process and its path kept; later calls only load it into their
    // own state.
    static std::once_flag written;
    static std::string path;
    std::call_once(written, [] {
        path = fixture::test_dir() + "/long-backbone.gguf";
        fixture::backbone_options options;
        // Leaves room for the prompt beside the 1900 frames that the fixture allows.
        options.n_ctx = 2048;
        fixture::write_backbone(path, options);
    });
    // Catches what the loader prints, so that it does not clutter the test output.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(kavel3_model_load(state.model, path.c_str(), false));
    testing::internal::GetCapturedStderr();
}

// Builds the request by hand for RawConnection, which lets a test leave in the middle of a
// response. Content-Length counts the bytes of the dumped JSON.
std::string request_text(const std::string & path, const json & body) {
    const std::string text = body.dump();
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(text.size()) + "\r\n\r\n" + text;
}


struct Call {
    std::string path;
    json body;
};

// A status of 0 means that no HTTP response arrived at all.
struct Answer {
    int status = 0;
    std::string type;
    std::string body;
};

class GenerateLoad : public testing::Test {
  protected:
    void SetUp() override {
        load_long_backbone(state_);
        state_.frame_budget = 2048;
        // A request without max_tokens can run this long, so the streams meant to be cut off do
        // not end on their own too soon.
        state_.max_frames = 1900;
        // Fewer slots than clients, so some jobs must wait in the queue and join as others finish.
        state_.max_slots = 4;
        state_.voices_dir.clear();
        ksv_test::load_codec(state_, 2);
        ksv::start_scheduler(state_);
        host_ = std::make_unique<ksv_test::TestHost>(
            [this](httplib::Server & server) { ksv::register_generate_routes(server, state_); });
    }

    void TearDown() override {
        // The server goes first, so no handler can hand in a job while the scheduler is being
        // stopped. In the stopping test the scheduler was already stopped once by then.
        host_.reset();
        ksv::stop_scheduler(state_);
    }

    // Runs on several threads at once. It makes no assertions and returns an empty Answer on a
    // transport failure, leaving the judgement to the test's own thread.
    Answer call(const Call & c) const {
        auto res = host_->client().Post(c.path, c.body.dump(), "application/json");
        if (!res) {
            return {};
        }
        return {res->status, res->get_header_value("Content-Type"), res->body};
    }

    // Waits (bounded) until the job queue holds n jobs.
    void wait_for_queued(size_t n) {
        // The deadline is fixed once, before the first look, so polling cannot extend it.
        for (const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);;) {
            {
                // The lock covers only the look at the queue and is released before the sleep;
                // holding it longer would keep other users of the queue waiting.
                const std::lock_guard<std::mutex> lock(state_.mutex);
                if (state_.jobs.size() == n) {
                    return;
                }
            }
            ASSERT_LT(Clock::now(), deadline) << "the queue never held " << n << " jobs";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Declared before state_, so the variable is set before the state exists and stays set until
    // after it is destroyed.
    ksv_test::ScopedEnv no_warmup_{"KAVEL3_NO_WARMUP", std::string("1")};
    ksv::ServerState state_;
    std::unique_ptr<ksv_test::TestHost> host_;
};

// Temperature 0 and a fixed seed make the answer repeatable, which the byte comparison depends on.
// Keys in extra replace those set here.
json greedy(const std::string & text, int frames, json extra = json::object()) {
    json body = {{"text", text}, {"temperature", 0}, {"max_tokens", frames}, {"seed", 21}};
    body.update(extra);
    return body;
}

std::vector<Call> mixed_calls() {
    json reference = json::array();
    for (int r = 0; r < 6; ++r) {
        // Six rows of ten codes that differ only in the first column.
        reference.push_back({r, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    }
    const json buffered = {{"stream", false}};
    const json wav = {{"stream", false}, {"format", "wav"}};
    const json speech = {{"model", "kavel3"}, {"temperature", 0}, {"seed", 5}};
    // Eleven calls; the client that leaves early makes the twelfth. Their limits range from 10 to
    // 20 frames, so jobs can leave the batch at different moments.
    std::vector<Call> calls = {
        {"/v2/generate", greedy("Hello there.", 14)},
        {"/v2/generate", greedy("A second voice reads this.", 18)},
        {"/v2/generate", greedy("Short.", 10, {{"stream_codebooks", 10}})},
        {"/v2/generate", greedy("Streams of words.", 16, {{"stream_decode", "whole"}})},
        {"/v2/generate", greedy("Buffered samples.", 12, buffered)},
        {"/v2/generate", greedy("More buffered samples.", 20, buffered)},
        {"/v2/generate", greedy("A wave file.", 12, wav)},
        {"/v2/generate", greedy("Another wave file.", 15, wav)},
        {"/v1/audio/speech", {{"input", "Speech route."}, {"max_tokens", 12}, {"response_format", "wav"}}},
        {"/v1/audio/speech", {{"input", "Speech route streamed."}, {"max_tokens", 13}}},
        {"/v2/generate",
         greedy("Guided speech.", 12,
                {{"stream", false}, {"speaker_reference_codes", reference}, {"speaker_cfg_scale", 2.0}})},
    };
    // The speech route gets its model, temperature and seed here, since its entries do not go
    // through greedy.
    for (Call & c : calls) {
        if (c.path == "/v1/audio/speech") {
            c.body.update(speech);
        }
    }
    return calls;
}

TEST_F(GenerateLoad, TwelveClientsAtOnceGetWhatEachGetsAlone) {
    const std::vector<Call> calls = mixed_calls();
    std::vector<Answer> alone;
    for (const Call & c : calls) {
        // One call at a time gives the reference answers; a job's output must not depend on which
        // others share its batch.
        alone.push_back(call(c));
        ASSERT_EQ(alone.back().status, 200) << c.body.dump() << " " << alone.back().body;
        ASSERT_FALSE(alone.back().body.empty());
    }

    // Switched on only after the reference calls, so the log counts the concurrent jobs alone:
    // eleven calls and the leaver, twelve reports.
    state_.profile_decode = true;
    StderrLog log;
    std::vector<std::future<Answer>> together;
    // the twelfth client asks for a long stream and leaves after the first bytes
    std::future<bool> leaver = std::async(std::launch::async, [this] {
        ksv_test::RawConnection connection(host_->port());
        // No max_tokens is given, so the job could run to the limit of 1900 frames.
        const bool sent = connection.send(request_text("/v2/generate", {{"text", "I will not stay to listen."}}));
        // the first chunk's size line after the headers: its job runs, so it reports its frames
        const bool headers = sent && connection.read_until("\r\n\r\n");
        // The search starts four bytes past the start of the blank line that ends the headers;
        // otherwise a line end within the headers would match at once.
        const bool audio = headers && connection.read_until("\r\n", connection.received().find("\r\n\r\n") + 4);
        connection.close();
        return audio;
    });
    for (const Call & c : calls) {
        // The async policy gives each call its own thread. A deferred call would run only when its
        // result is asked for, and nothing would overlap.
        together.push_back(std::async(std::launch::async, [this, c] { return call(c); }));
    }
    for (size_t i = 0; i < calls.size(); ++i) {
        ASSERT_EQ(together[i].wait_for(std::chrono::seconds(60)), std::future_status::ready) << i;
        const Answer a = together[i].get();
        EXPECT_EQ(a.status, 200) << i;
        EXPECT_EQ(a.type, alone[i].type) << i;
        // Compared as a bool so that a mismatch prints the request instead of two long audio
        // bodies.
        EXPECT_EQ(a.body == alone[i].body, true) << "client " << i << ": " << calls[i].body.dump();
    }
    ASSERT_EQ(leaver.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(leaver.get());
    // The abandoned job leaves the batch long before its 1900 frames.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
    // Jobs may report after their clients have their answers, so this polls for twelve reports. On
    // a time-out the loop just ends, and the check below fails with the log.
    while (profiled_frames(log.text()).size() < calls.size() + 1 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::vector<int> frames = profiled_frames(log.text());
    EXPECT_EQ(frames.size(), calls.size() + 1) << log.text();
    for (int f : frames) {
        // The ordinary calls ask for at most 20 frames; only an abandoned job that kept running
        // towards 1900 could pass this limit.
        EXPECT_LT(f, 1000) << log.text();
    }
}

TEST_F(GenerateLoad, StoppingTheSchedulerEndsStreamsInFlight) {
    // four long streams fill the four slots; a buffered request waits behind them
    std::vector<std::unique_ptr<ksv_test::RawConnection>> streams;
    for (int i = 0; i < 4; ++i) {
        streams.push_back(std::make_unique<ksv_test::RawConnection>(host_->port()));
        ASSERT_TRUE(streams.back()->send(request_text("/v2/generate", {{"text", "A stream that runs long."}})));
    }
    for (const auto & s : streams) {
        // Response headers on all four connections show that every stream was accepted before the
        // queue is examined.
        ASSERT_TRUE(s->read_until("\r\n\r\n"));
        ASSERT_TRUE(s->read_until("X-Audio-Format: float32"));
    }
    // each stream's job was queued before its headers went out
    wait_for_queued(0);
    std::future<Answer> buffered = std::async(std::launch::async, [this] {
        return call({"/v2/generate", {{"text", "A buffered answer that waits."}, {"stream", false}}});
    });
    // All four slots are taken by long streams, so this job stays in the queue and the count of
    // one can be observed.
    wait_for_queued(1);
    const Clock::time_point stopped = Clock::now();
    ksv::stop_scheduler(state_);
    for (const auto & s : streams) {
        // Returns once the server has closed the connection. The 200 was sent long before the
        // stop, so the missing final chunk is the client's only sign of a cut-off answer.
        const std::string & bytes = s->read_all();
        EXPECT_NE(bytes.find("HTTP/1.1 200"), std::string::npos);
        // ended by the server, without the closing chunk of a complete answer
        EXPECT_EQ(ksv_test::parse_response(bytes), std::nullopt);
    }
    ASSERT_EQ(buffered.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const Answer answer = buffered.get();
    // Nothing had been sent for the buffered request, so it can still get a proper error status,
    // unlike the streams.
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(json::parse(answer.body)["detail"], "the generation service stopped before the audio was finished");
    EXPECT_LT(Clock::now() - stopped, std::chrono::seconds(4));  // no read waited for its time-out

    // The HTTP server is still up, so a new request is refused with an answer. Its message differs
    // from that of the job caught waiting.
    auto after = host_->client().Post("/v2/generate", json{{"text", "Too late."}}.dump(), "application/json");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 503);
    EXPECT_EQ(json::parse(after->body)["detail"], "the generation service is stopping");
}

}  // namespace
