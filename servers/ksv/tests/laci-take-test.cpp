// LACI takes: planning a take (its refusals and the speaking-rate scale reached by
// steering), waiting for it, and one whole take through the scheduler on a fixture
// backbone with probe heads.

#include "decoder-fixture.h"
#include "http.h"
#include "job.h"
#include "laci-take.h"
#include "scheduler.h"
#include "state.h"
#include "test-host.h"

#include "test-dir.h"

#include <gtest/gtest.h>

#include <limits>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>

namespace {

using ksv::json;

// State on which a LACI take can be planned and run: a backbone, a codec, probe heads for "en_us"
// and a text limit of 200 rows. The steering bundle is left out, so a test that needs steered
// buckets loads it itself, and the refusal test can rely on its absence.
struct TakeState {
    // Members are initialised in declaration order, so the variable is set before the state is
    // built and before the constructor loads anything.
    ksv_test::ScopedEnv no_warmup{"KAVEL3_NO_WARMUP", std::string("1")};
    ksv::ServerState state;

    TakeState() {
        ksv_test::load_backbone(state);
        state.frame_budget = 256;
        state.max_slots = 2;
        state.probe_text_limit = 200;
        ksv_test::load_codec(state);
        state.laci_heads["en_us"] = ksv_test::laci_heads();
    }


    // The detail of the 400 that planning the take raises; "" when it plans.
    std::string refusal(const ksv::LaciTake & take) {
        try {
            ksv::plan_laci_take(state, take, std::nullopt);
        } catch (const ksv::HttpError & e) {
            // Checked here so that each caller need only compare the detail. Exceptions of other
            // types pass through and fail the test.
            EXPECT_EQ(e.status, 400);
            return e.body.value("detail", std::string());
        }
        return "";
    }
};

// A take that plans as it stands. The update replaces whole keys, so passing null for "laci"
// stores a null and does not remove the key.
ksv::LaciTake take_of(json extra = json::object()) {
    ksv::LaciTake take;
    take.request = {{"text", "Hi."}, {"laci", true}, {"max_tokens", 24}, {"seed", 4}, {"temperature", 0}};
    take.request.update(extra);
    // The target and the flag below reach the job together as the pair laci_target, which
    // BuildsTheScaleItsJobCarries checks.
    take.target_frames = 20.0;
    take.adjust_rate = true;
    return take;
}

// The edges are 2.0, 3.0 and so on, and n edges separate n + 1 buckets. With first 4 and 3 edges
// the scale covers buckets 4 to 7.
ksv::LaciTake::Scale scale_of(int first, int edges, int bucket) {
    ksv::LaciTake::Scale scale;
    for (int e = 0; e < edges; ++e) {
        scale.edges.push_back(2.0 + e);
    }
    scale.first = first;
    scale.bucket = bucket;
    // The control that doses act on. While a scale has no doses, it leaves the deltas unchanged.
    scale.rate_control = "pace.fast";
    return scale;
}

TEST(PlanLaciTake, RefusesWhatCannotBeTaken) {
    TakeState s;
    // A null and an explicit false are refused alike.
    EXPECT_EQ(s.refusal(take_of({{"laci", nullptr}})), "A LACI duration target needs laci=true");
    EXPECT_EQ(s.refusal(take_of({{"laci", false}})), "A LACI duration target needs laci=true");

    ksv::LaciTake out = take_of();
    // Buckets 8 and 3 are the nearest ones outside 4 to 7, so both ends of the range are tested.
    out.scale = scale_of(4, 3, 8);
    EXPECT_EQ(s.refusal(out), "speaking-rate bucket 8 is outside the scale [4, 7]");
    out.scale->bucket = 3;
    EXPECT_EQ(s.refusal(out), "speaking-rate bucket 3 is outside the scale [4, 7]");

    // A scale that ends at the last 32-bit bucket is planned; one beyond it, or one
    // of more edges than a take can carry deltas for, is refused.
    const int32_t last = std::numeric_limits<int32_t>::max();
    // The top bucket is last - 3 + 3, exactly the largest 32-bit value. The four deltas are one
    // per bucket, and they are built without a steering bundle because no dose is set.
    out.scale = scale_of(last - 3, 3, last);
    EXPECT_EQ(ksv::plan_laci_take(s.state, out, std::nullopt)->req.rate_deltas->size(), 4u);
    // The bucket itself still fits in 32 bits, but the scale would run to last + 2. The refusal
    // thus depends on the whole scale and not only on the bucket in use.
    out.scale = scale_of(last - 1, 3, last);
    EXPECT_EQ(s.refusal(out), "the speaking-rate scale's buckets must lie within 32 bits");
    out.scale = scale_of(0, 1025, 1);
    EXPECT_EQ(s.refusal(out), "an extended speaking-rate scale holds at most 1024 edges");

    ksv::LaciTake dosed = take_of();
    dosed.scale = scale_of(4, 3, 5);
    // The dose is on bucket 6 while the take uses bucket 5. It is refused all the same, as a delta
    // is needed for each bucket of the scale.
    dosed.scale->doses[6] = 1.0;
    EXPECT_EQ(s.refusal(dosed), "a steered speaking-rate bucket needs the steering bundle (steer.gguf)");
}

TEST(PlanLaciTake, BuildsTheScaleItsJobCarries) {
    TakeState s;
    // Both the tone.warm control in the request and the doses set later need this bundle.
    ksv_test::load_steer_bundle(s.state);
    // a two-word text: takes are planned without short-text handling
    ksv::LaciTake take = take_of({{"text", "Hello there."}, {"controls", {{"tone.warm", 1.0}}}, {"steer_hold", 1.0}});
    take.scale = scale_of(4, 3, 7);
    const std::shared_ptr<ksv::ReqJob> plain = ksv::plan_laci_take(s.state, take, std::nullopt);
    const ksv::GenReq & req = plain->req;
    EXPECT_FALSE(req.stream);
    EXPECT_FALSE(req.prefix_decode);
    EXPECT_FALSE(req.short_text_token.has_value());
    ASSERT_TRUE(req.laci_target.has_value());
    EXPECT_EQ(req.laci_target->first, 20.0);
    EXPECT_TRUE(req.laci_target->second);
    EXPECT_EQ(req.rate_condition, 2);  // "speaking_rate" of the fixture
    EXPECT_EQ(req.rate_unknown_bucket, s.state.model.hparams.condition_buckets[2]);
    EXPECT_EQ(req.rate_first_bucket, 4);
    EXPECT_EQ(req.rate_bucket, 7);
    EXPECT_EQ(req.rate_edges, (std::vector<double>{2.0, 3.0, 4.0}));
    ASSERT_NE(plain->laci, nullptr);
    // The request's own delta, kept as the reference for the dosed plan made from the same request
    // below. It must not be empty, or the comparisons would hold trivially.
    const std::vector<float> base = req.steering.base;
    ASSERT_FALSE(base.empty());
    ASSERT_TRUE(req.rate_deltas.has_value());
    ASSERT_EQ(req.rate_deltas->size(), 4u);
    for (const std::vector<float> & delta : *req.rate_deltas) {
        EXPECT_EQ(delta, base);  // no doses: the request's own delta everywhere
    }

    // A dose on the take's own bucket: the rate control's delta plus the request's.
    take.scale->doses[7] = 1.0;
    // Doses are keyed by bucket number, but the deltas are indexed from the first bucket: bucket 7
    // is deltas[3] and bucket 5 is deltas[1]. Buckets 4 and 6, at indexes 0 and 2, stay at the
    // base.
    take.scale->doses[5] = -1.0;
    const std::shared_ptr<ksv::ReqJob> dosed = ksv::plan_laci_take(s.state, take, std::nullopt);
    const std::vector<std::vector<float>> & deltas = *dosed->req.rate_deltas;
    ASSERT_EQ(deltas.size(), 4u);
    EXPECT_EQ(deltas[0], base);
    EXPECT_EQ(deltas[2], base);
    // The job starts with the delta of its own bucket, 7, and not with the undosed base.
    EXPECT_EQ(dosed->req.steering.base, deltas[3]);
    ASSERT_EQ(deltas[3].size(), base.size());
    ASSERT_EQ(deltas[1].size(), base.size());
    // pace.fast moves other values than tone.warm: the two doses move them oppositely
    bool moved = false;
    for (size_t i = 0; i < base.size(); ++i) {
        const float up = deltas[3][i] - base[i];
        const float down = deltas[1][i] - base[i];
        // Opposite doses must shift each value by opposite amounts. The tolerance absorbs the
        // rounding from adding the base and subtracting it again.
        EXPECT_NEAR(up, -down, 1e-5f) << i;
        // Without this, deltas that ignored the doses would pass too, since 0 equals -0.
        moved = moved || std::abs(up) > 1e-6f;
    }
    EXPECT_TRUE(moved);
}

TEST(WaitTake, ReportsFailedAndRecordlessTakes) {
    TakeState s;
    // Makes a job that is already over without a scheduler: audio and record are filled in first
    // and job_finish comes last, so wait_take finds everything in place and has nothing to wait
    // for.
    const auto finished = [&](bool failed, const std::string & record) {
        std::shared_ptr<ksv::ReqJob> job = ksv::plan_laci_take(s.state, take_of(), std::nullopt);
        job->pcm_queue.push_back({0.25f, -0.5f});
        job->pcm_queue.push_back({1.0f});
        job->laci_record = record;
        ksv::job_finish(*job, failed);
        return job;
    };
    // Returns what wait_take threw, or "" when it returned normally. A JSON parse error is not a
    // std::runtime_error and would escape, which is why the malformed record below is checked with
    // EXPECT_THROW.
    const auto message = [](ksv::ReqJob & job) {
        try {
            ksv::wait_take(job);
        } catch (const std::runtime_error & e) {
            return std::string(e.what());
        }
        return std::string();
    };
    // The record "{}" is valid JSON, so only the failed flag can cause this error.
    EXPECT_EQ(message(*finished(true, "{}")), "the LACI take failed");  // even with audio queued
    EXPECT_EQ(message(*finished(false, "")), "the scheduler sent no LACI record");
    EXPECT_THROW(ksv::wait_take(*finished(false, "{oops")), json::parse_error);
    // The two queued blocks come back joined in order. The temporary pointer keeps the job alive
    // until the call has returned.
    const ksv::TakeResult result = ksv::wait_take(*finished(false, R"({"attempts":1})"));
    EXPECT_EQ(result.pcm, (std::vector<float>{0.25f, -0.5f, 1.0f}));
    EXPECT_EQ(result.record, json::parse(R"({"attempts":1})"));
}

TEST(LaciTakeRun, ATakeRunsUnderTheMonitorAndLeavesItsRecord) {
    TakeState s;
    ksv::start_scheduler(s.state);
    const std::shared_ptr<ksv::ReqJob> job =
        ksv::plan_laci_take(s.state, take_of({{"text", "Hello there, how are you today?"}}), std::nullopt);
    // Capturing starts before the job is submitted, so that the worker's first log lines are
    // caught too.
    testing::internal::CaptureStderr();
    ksv::submit_job(s.state, job);
    // Waiting on another thread lets the test give up after 60 seconds instead of blocking in
    // wait_take.
    std::future<ksv::TakeResult> result = std::async(std::launch::async, [&] { return ksv::wait_take(*job); });
    ASSERT_EQ(result.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // The worker writes the log lines searched for below, so it is stopped before the capture is
    // read. The job's codes are also read only after this point.
    ksv::stop_scheduler(s.state);
    const std::string err = testing::internal::GetCapturedStderr();
    ksv::TakeResult take;
    try {
        // get() throws again here whatever wait_take threw in its thread, and the captured log is
        // then added to the failure message.
        take = result.get();
    } catch (const std::runtime_error & e) {
        FAIL() << e.what() << "\n" << err;
    }
    EXPECT_FALSE(take.pcm.empty());
    EXPECT_GE(take.record.at("attempts").get<int>(), 1);
    EXPECT_EQ(take.record.at("heads"), json::parse("[[3,1],[3,3]]"));
    // The log line and the record must name the same end. The expected text is built from the
    // record, so it does not fix which end the take reached.
    EXPECT_NE(err.find("LACI: end=" + take.record.at("end").get<std::string>() + " attempts="), std::string::npos)
        << err;
    // this take is retried once (a hallucination): the worker rolled it back and re-prefilled it
    ASSERT_FALSE(take.record.at("failures").empty()) << take.record.dump();
    const json & failure = take.record["failures"][0];
    // The first failure in the record must match the logged rollback field by field, and "1/8"
    // marks it as the first retry.
    EXPECT_NE(err.find("LACI: " + failure.at("kind").get<std::string>() + " (bin " + failure.at("bin").dump() +
                       ") at row " + failure.at("detect_row").dump() + ", rolling back to row " +
                       failure.at("rollback_row").dump() + ", retry 1/8"),
              std::string::npos)
        << err;
    // the committed rows: the prefill's, then the session's final rows
    EXPECT_EQ(int(job->codes.size()) / 10, job->prompt.prefill_frames + take.record.at("final_rows").get<int>())
        << take.record.dump();
}

}  // namespace
