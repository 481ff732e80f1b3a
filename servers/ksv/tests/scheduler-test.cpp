// The scheduler and the backbone worker without HTTP: fill jobs (which the worker
// ends itself, codes kept) on a fixture backbone, checked against the engine's
// single-sequence generation, plus the start-up, queue and stop faults.

#include "decoder-fixture.h"
#include "http.h"
#include "job.h"
#include "plan.h"
#include "scheduler.h"
#include "state.h"
#include "test-host.h"

#include "kavel3-generate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using ksv::json;
using JobPtr = std::shared_ptr<ksv::ReqJob>;

const char * const TEXTS[] = {"Hello there.", "A second, longer sentence to read.", "Three.", "Four words of text."};

struct Scheduler : testing::Test {
    ksv_test::ScopedEnv no_warmup{"KAVEL3_NO_WARMUP", std::string("1")};
    ksv::ServerState state;

    void SetUp() override {
        ksv_test::load_backbone(state);
        state.frame_budget = 256;
        state.max_slots = 4;
        ksv_test::load_codec(state);
    }

    // A greedy job of `frames` frames that the worker ends itself, codes kept.
    JobPtr fill_job(const std::string & text, int frames, json extra = json::object()) {
        json body = {{"text", text}, {"temperature", 0}, {"max_tokens", frames}, {"seed", 7}};
        body.update(extra);
        JobPtr job = ksv::make_job(state, ksv::plan_generate(state, body, std::nullopt, false));
        job->req.fill_job = true;
        return job;
    }

    // Waits (bounded) for the job; false when it never finished.
    static bool wait(ksv::ReqJob & job) {
        std::unique_lock<std::mutex> lock(job.mutex);
        return job.cv.wait_for(lock, std::chrono::seconds(60), [&] { return job.done; });
    }

    // 503 detail of a refused submit_job; "" when it was queued.
    std::string refusal(const JobPtr & job) {
        try {
            ksv::submit_job(state, job);
        } catch (const ksv::HttpError & e) {
            EXPECT_EQ(e.status, 503);
            return e.body.value("detail", std::string());
        }
        return "";
    }
};

// The generated codes of a finished job (its committed rows after the prefill codes).
std::vector<int> generated(const ksv::ReqJob & job) {
    const size_t prefill = size_t(job.prompt.prefill_frames) * 10;
    return std::vector<int>(job.codes.begin() + ptrdiff_t(prefill), job.codes.end());
}

TEST_F(Scheduler, GreedyCodesDoNotDependOnTheOtherJobs) {
    ksv::start_scheduler(state);
    ASSERT_TRUE(state.worker_ready);
    ASSERT_FALSE(state.worker_failed);

    std::vector<std::vector<int>> alone;
    for (const char * text : TEXTS) {
        const JobPtr job = fill_job(text, 12);
        ksv::submit_job(state, job);
        ASSERT_TRUE(wait(*job));
        EXPECT_FALSE(job->failed);
        alone.push_back(generated(*job));

        // the engine's own one-sequence generation of the same prompt
        std::vector<int> codes;
        int end = -1;
        const int frames = kavel3_generate(state.model, job->prompt, 12, job->req.sampling, 1.0f, codes, end, true,
                                           nullptr, {}, nullptr, nullptr);
        EXPECT_EQ(frames, job->slot.n_frames) << text;
        EXPECT_EQ(codes, alone.back()) << text;
    }

    // All four at once, with different lengths so that slots free and refill
    // mid-way, and a guided job that needs two slots behind them.
    json reference = json::array();
    for (int r = 0; r < 6; ++r) {
        reference.push_back({r, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    const JobPtr guided_alone =
        fill_job(TEXTS[0], 10, {{"speaker_reference_codes", reference}, {"speaker_cfg_scale", 2.0}});
    ksv::submit_job(state, guided_alone);
    ASSERT_TRUE(wait(*guided_alone));
    EXPECT_FALSE(guided_alone->failed);

    std::vector<JobPtr> together;
    for (int round = 0; round < 2; ++round) {
        for (const char * text : TEXTS) {
            together.push_back(fill_job(text, 12));
        }
    }
    const JobPtr guided_beside =
        fill_job(TEXTS[0], 10, {{"speaker_reference_codes", reference}, {"speaker_cfg_scale", 2.0}});
    together.insert(together.begin() + 2, guided_beside);
    for (const JobPtr & job : together) {
        ksv::submit_job(state, job);
    }
    for (const JobPtr & job : together) {
        ASSERT_TRUE(wait(*job));
        EXPECT_FALSE(job->failed);
    }
    for (size_t i = 0; i < together.size(); ++i) {
        if (together[i] == guided_beside) {
            continue;
        }
        const size_t t = (i < 2 ? i : i - 1) % 4;
        EXPECT_EQ(generated(*together[i]), alone[t]) << "job " << i << " " << TEXTS[t];
    }
    EXPECT_GE(guided_beside->twin_slot_index, 0);
    EXPECT_EQ(generated(*guided_beside), generated(*guided_alone));
    EXPECT_NE(generated(*guided_alone), alone[0]);  // the guidance changed something
}

TEST_F(Scheduler, AdmitsInQueueOrderAndDropsCancelledJobs) {
    state.max_slots = 2;
    // Queued before the worker exists: admitted once it is ready.
    std::vector<JobPtr> jobs;
    for (int i = 0; i < 6; ++i) {
        jobs.push_back(fill_job(TEXTS[i % 4], 4 + i));
    }
    {
        const std::lock_guard<std::mutex> lock(jobs[3]->mutex);
        jobs[3]->cancel = true;
    }
    for (const JobPtr & job : jobs) {
        ksv::submit_job(state, job);
    }
    ksv::start_scheduler(state);
    for (const JobPtr & job : jobs) {
        ASSERT_TRUE(wait(*job));
    }
    EXPECT_FALSE(jobs[3]->failed);
    EXPECT_EQ(jobs[3]->slot.index, -1);  // never admitted
    EXPECT_TRUE(jobs[3]->codes.empty());
    for (int i : {0, 1, 2, 4, 5}) {
        EXPECT_FALSE(jobs[size_t(i)]->failed) << i;
        EXPECT_EQ(jobs[size_t(i)]->slot.n_frames, 4 + i) << i;
    }
    EXPECT_LE(jobs[0]->started, jobs[1]->started);
    EXPECT_LE(jobs[1]->started, jobs[2]->started);
    EXPECT_LE(jobs[2]->started, jobs[4]->started);
    EXPECT_LE(jobs[4]->started, jobs[5]->started);
}

TEST_F(Scheduler, AWorkerThatCannotStartRefusesJobsInsteadOfHanging) {
    const JobPtr early = fill_job(TEXTS[0], 4);
    const JobPtr late = fill_job(TEXTS[1], 4);
    state.frame_budget = 0;  // the batch context cannot be made
    ksv::submit_job(state, early);
    testing::internal::CaptureStderr();
    ksv::start_scheduler(state);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("worker: batch init failed"), std::string::npos) << err;
    EXPECT_TRUE(state.worker_ready);
    EXPECT_TRUE(state.worker_failed);
    ASSERT_TRUE(wait(*early));
    EXPECT_TRUE(early->failed);
    EXPECT_EQ(refusal(late), "the generation worker failed to start");
}

TEST_F(Scheduler, TheQueueIsBoundedAndStopFailsWhatIsQueued) {
    state.max_queued_jobs = 2;
    const JobPtr a = fill_job(TEXTS[0], 4);
    const JobPtr b = fill_job(TEXTS[1], 4);
    EXPECT_EQ(refusal(a), "");
    EXPECT_EQ(refusal(b), "");
    EXPECT_EQ(refusal(fill_job(TEXTS[2], 4)), "the generation queue is full; try again later");

    ksv::stop_scheduler(state);  // never started: nothing to join, the queued jobs fail
    for (const JobPtr & job : {a, b}) {
        ASSERT_TRUE(wait(*job));
        EXPECT_TRUE(job->failed);
    }
    EXPECT_TRUE(state.jobs.empty());
    EXPECT_EQ(refusal(fill_job(TEXTS[3], 4)), "the generation service is stopping");
}

TEST_F(Scheduler, StopEndsRunningJobsAsFailed) {
    state.max_slots = 1;
    ksv::start_scheduler(state);
    const JobPtr running = fill_job(TEXTS[1], 200);
    const JobPtr queued = fill_job(TEXTS[0], 4);
    ksv::submit_job(state, running);
    ksv::submit_job(state, queued);
    while (true) {  // until the worker took the first job
        const std::lock_guard<std::mutex> lock(state.mutex);
        if (state.jobs.size() == 1) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ksv::stop_scheduler(state);
    ASSERT_TRUE(wait(*running));
    ASSERT_TRUE(wait(*queued));
    EXPECT_TRUE(running->failed);
    EXPECT_TRUE(queued->failed);
    EXPECT_LT(running->slot.n_frames, 200);
}

TEST(Warmup, RunsEveryLadderWidth) {
    ksv_test::ScopedEnv warm{"KAVEL3_NO_WARMUP", std::nullopt};
    ksv::ServerState state;
    ksv_test::load_backbone(state);
    state.frame_budget = 256;
    state.max_slots = 3;
    testing::internal::CaptureStderr();
    ksv::start_scheduler(state);
    ksv::stop_scheduler(state);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kavel3-server: backbone warmup (3 ladder widths) in "), std::string::npos) << err;
    EXPECT_FALSE(state.worker_failed);
}

}  // namespace
