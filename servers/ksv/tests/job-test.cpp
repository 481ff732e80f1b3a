// The job record: make_job over real plans of a fixture backbone and codec, the
// reading monitors it attaches, and job_finish.

#include "decoder-fixture.h"
#include "http.h"
#include "job.h"
#include "plan.h"
#include "state.h"
#include "test-host.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ksv::json;

// Each test builds its own JobState, so changes it makes to the state, such as lowering
// probe_text_limit or adding heads, do not reach the next test. Requests go through the real
// planner first and only then into make_job, so the plans under test have the shape the planner
// gives them, unless a test edits one by hand.
struct JobState {
    ksv::ServerState state;
    JobState() {
        ksv_test::load_backbone(state);
        state.frame_budget = 256;
        ksv_test::load_codec(state);
    }
    ksv::GeneratePlan plan(const json & extra = json::object()) {
        json body = {{"text", "Hello there."}};
        // Keys in extra replace those of the default body, so a test may pass its own "text" and
        // still start from a valid request.
        body.update(extra);
        try {
            return ksv::plan_generate(state, body, std::nullopt, false);
        } catch (const ksv::HttpError & e) {
            // ADD_FAILURE records the refusal but does not leave the function. With no plan to
            // return, the rethrow ends the test there.
            ADD_FAILURE() << e.body.dump();
            throw;
        }
    }
};

// Status and detail of the HttpError make_job raises; (0, "") when it raises none.
std::pair<int, std::string> refusal(ksv::ServerState & state, ksv::GeneratePlan plan) {
    try {
        // The job itself is dropped, since only the refusal matters here. The plan is taken by
        // value, so a caller can pass a copy and keep its original.
        ksv::make_job(state, std::move(plan));
    } catch (const ksv::HttpError & e) {
        return {e.status, e.body.value("detail", std::string())};
    }
    return {0, ""};
}

// make_job that reports a refusal's detail before passing it on.
std::shared_ptr<ksv::ReqJob> made(ksv::ServerState & state, ksv::GeneratePlan plan) {
    try {
        return ksv::make_job(state, std::move(plan));
    } catch (const ksv::HttpError & e) {
        ADD_FAILURE() << e.body.dump();
        throw;
    }
}

// Builds n rows of ten codes each. Only the first code changes with the row, so 40 rows start with
// 0 to 39 and share the other nine codes.
std::vector<json> reference_rows(int n) {
    std::vector<json> rows;
    for (int r = 0; r < n; ++r) {
        rows.push_back(json::array({r, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
    return rows;
}

TEST(MakeJob, TakesThePlanAndStartsIdle) {
    JobState s;
    ksv::GeneratePlan plan = s.plan({{"headroom_db", 6.0}});
    // What the checks below need is copied out first, because the plan is moved into make_job and
    // must not be read afterwards.
    const std::vector<int32_t> ids = plan.prompt.ids;
    const int32_t rows = plan.prompt.rows;
    const int32_t prefill = plan.prompt.prefill_frames;
    // With no prefill frames the trim check below would compare 0 with 0 and prove nothing.
    ASSERT_GT(prefill, 0);
    const std::shared_ptr<ksv::ReqJob> job = made(s.state, std::move(plan));

    EXPECT_EQ(job->req.raw_text, "Hello there.");
    EXPECT_EQ(job->req.decoder, s.state.decoders.front().get());
    EXPECT_EQ(job->prompt.ids, ids);
    EXPECT_EQ(job->prompt_row_count, rows);
    ASSERT_EQ(job->prompt_rows.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        // prompt_rows holds the same ids as floats, in the same flat order. Exact comparison works
        // because both sides convert the same integer.
        ASSERT_EQ(job->prompt_rows[i], float(ids[i])) << i;
    }
    // The request asks for no guidance, so there is no second prompt. Its rows are empty and its
    // slot index is -1, because 0 would be a real slot.
    EXPECT_EQ(job->twin.rows, 0);
    EXPECT_TRUE(job->twin_rows.empty());
    EXPECT_EQ(job->twin_slot_index, -1);
    EXPECT_EQ(job->context_frames, 0);
    EXPECT_EQ(job->trim_samples, int64_t(prefill) * 2940);  // 44100 Hz at 15 frames/s
    EXPECT_NEAR(job->output_gain, 0.5011872f, 1e-6f);       // -6 dB
    // -1 stands for "not known yet", as row 0 could be a real row.
    EXPECT_EQ(job->end_row, -1);
    EXPECT_EQ(job->slot.index, -1);
    EXPECT_EQ(job->twin_slot.index, -1);
    EXPECT_EQ(job->sampler, nullptr);
    EXPECT_TRUE(job->codes.empty());
    // The prefill rows are not entered in codes or counted as done by make_job, although the plan
    // has some.
    EXPECT_EQ(job->prefix_done, 0);
    EXPECT_TRUE(job->probe_heads.empty());
    EXPECT_EQ(job->text_first_row, -1);
    EXPECT_EQ(job->follower, nullptr);
    EXPECT_EQ(job->laci, nullptr);
    EXPECT_FALSE(job->done || job->failed || job->cancel);
    EXPECT_TRUE(job->pcm_queue.empty());
}

TEST(MakeJob, ContextGuidanceAndHeadroom) {
    JobState s;
    // The reference codes with decode_context give the plan context frames, and speaker_cfg_scale
    // gives it the twin prompt. Both are asserted below, so the checks on the job cannot pass on
    // empty data.
    ksv::GeneratePlan plan =
        s.plan({{"speaker_reference_codes", reference_rows(40)}, {"decode_context", true}, {"speaker_cfg_scale", 2.0}});
    const size_t context = plan.decode_context_codes.size();
    ASSERT_GT(context, 0u);
    ASSERT_GT(plan.twin.rows, 0);
    const std::vector<int32_t> twin = plan.twin.ids;
    const int32_t prefill = plan.prompt.prefill_frames;
    const std::shared_ptr<ksv::ReqJob> job = made(s.state, std::move(plan));

    // The context codes are a flat array of ten per frame, so 30 codes would be 3 frames.
    EXPECT_EQ(job->context_frames, int32_t(context / 10));
    // Context and prefill are both cut from the front of the audio. With 3 context and 2 prefill
    // frames that would be 5 * 2940 = 14700 samples.
    EXPECT_EQ(job->trim_samples, (int64_t(context / 10) + prefill) * 2940);
    EXPECT_EQ(job->twin.ids, twin);
    ASSERT_EQ(job->twin_rows.size(), twin.size());
    EXPECT_EQ(job->twin_rows.back(), float(twin.back()));
    // no headroom asked: the codec file's 1 dB
    EXPECT_NEAR(job->output_gain, std::pow(10.0, -1.0 / 20.0), 1e-6);
}

TEST(MakeJob, RefusesAPlanWithoutADecoder) {
    JobState s;
    ksv::GeneratePlan plan = s.plan();
    // The decoder is cleared after planning has succeeded, so the 503 comes from make_job and not
    // from the planner.
    plan.decoder = nullptr;
    EXPECT_EQ(refusal(s.state, std::move(plan)),
              std::make_pair(503, std::string("this server serves no codec decoder")));
}

TEST(MakeJob, AttachesTheReadingMonitors) {
    JobState s;
    // The heads are registered before planning because the plan itself carries a pointer to them,
    // which make_job then uses.
    s.state.laci_heads["en_us"] = ksv_test::laci_heads();
    ksv::GeneratePlan plan = s.plan({{"laci", true}, {"text", "Hello there, how are you today?"}});
    ASSERT_NE(plan.laci_heads, nullptr);
    // the text span: from the begin-of-text row (text id 2) to the end-of-text row (3)
    int first = -1;
    int last = -1;
    for (int r = 0; r < plan.prompt.rows; ++r) {
        // Each prompt row has 11 ids with the text id last, so the text id of row 3 is at 3 * 11 +
        // 10 = 43.
        const int32_t id = plan.prompt.ids[size_t(r) * 11 + 10];
        if (id == 2 && first < 0) {
            first = r;
        }
        if (id == 3 && last < 0) {
            last = r;
        }
    }
    ASSERT_GE(first, 0);
    ASSERT_GT(last, first);
    // Both marker rows count, so a span from row 5 to row 12 has 8 text rows.
    const int text_rows = last - first + 1;

    s.state.probe_text_limit = text_rows;  // exactly the limit is accepted
    // The plan is copied here, not moved, because the refusal cases below start from it again.
    const std::shared_ptr<ksv::ReqJob> job = made(s.state, plan);
    EXPECT_EQ(job->text_first_row, first);
    EXPECT_EQ(job->text_rows, text_rows);
    EXPECT_EQ(job->probe.text_len, text_rows);
    EXPECT_FALSE(job->probe.windows.has_value());
    EXPECT_FALSE(job->probe.stop);
    EXPECT_EQ(job->probe_heads, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {3, 3}}));
    ASSERT_NE(job->laci, nullptr);
    EXPECT_EQ(job->follower, nullptr);  // no control spans

    struct Case {
        const char * label;
        std::function<void(ksv::GeneratePlan &)> edit;
        std::string detail;
    };
    // The edits capture the state by reference, so the limit lowered by the first case stays
    // lowered. The later cases set it back, or the refusal for long text could hide the one they
    // expect.
    const std::vector<Case> cases = {
        {"one text row over the limit", [&](ksv::GeneratePlan &) { s.state.probe_text_limit = text_rows - 1; },
         "the text is too long for the alignment probe (" + std::to_string(text_rows) + " text rows; at most " +
             std::to_string(text_rows - 1) + ")"},
        {"no text span",
         [&](ksv::GeneratePlan & p) {
             s.state.probe_text_limit = text_rows;
             p.prompt.rows = last;  // the end-of-text row cut off
             // ids must shrink together with rows, since the prompt is read as rows of 11 ids.
             p.prompt.ids.resize(size_t(last) * 11);
             p.prompt.prefill_frames = 0;
         },
         "the prompt has no complete text span for the alignment probe"},
        {"rate bucket above the scale",
         [&](ksv::GeneratePlan & p) {
             s.state.probe_text_limit = text_rows;
             // Two edges separate three buckets. Starting from bucket 1 the scale covers 1 to 3,
             // so bucket 4 is the first one above it.
             p.rate_edges = std::vector<double>{2.0, 3.0};
             p.rate_first_bucket = 1;
             p.rate_bucket = 4;
         },
         "speaking-rate bucket 4 is outside the scale [1, 3]"},
    };
    for (const Case & c : cases) {
        // A fresh copy per case keeps the edits of one plan out of the next.
        ksv::GeneratePlan edited = plan;
        c.edit(edited);
        EXPECT_EQ(refusal(s.state, std::move(edited)), std::make_pair(400, c.detail)) << c.label;
    }
    // The last case above left the limit at text_rows, so the text is accepted here and only the
    // bucket is put to the test.
    ksv::GeneratePlan top = plan;
    top.rate_condition = 2;  // "speaking_rate"
    top.rate_unknown_bucket = s.state.model.hparams.condition_buckets[2];
    top.rate_edges = std::vector<double>{2.0, 3.0};
    top.rate_first_bucket = 1;
    top.rate_bucket = 3;  // the top of the scale is accepted
    EXPECT_NE(made(s.state, std::move(top))->laci, nullptr);
}

TEST(MakeJob, FollowHeadsProbeWithoutASession) {
    JobState s;
    s.state.probe_text_limit = 200;
    ksv::GeneratePlan plan = s.plan();
    // The plan stores only the address of heads, so heads has to stay alive while the job is made
    // and checked.
    const kavel3_laci::LaciHeads heads = ksv_test::laci_heads();
    plan.follow_heads = &heads;
    const std::shared_ptr<ksv::ReqJob> job = made(s.state, std::move(plan));
    // follow_heads alone turns the probe on: the heads and the text span are set although the
    // request did not ask for laci.
    EXPECT_EQ(job->probe_heads.size(), 2u);
    EXPECT_GE(job->text_first_row, 0);
    EXPECT_EQ(job->follower, nullptr);  // no control spans
    EXPECT_EQ(job->laci, nullptr);
}

// A failed job must also carry cancel, while a job that finished normally must not. Both flags are
// therefore compared with the argument.
TEST(JobFinish, FailureAlsoCancels) {
    for (const bool failed : {false, true}) {
        ksv::ReqJob job;
        ksv::job_finish(job, failed);
        EXPECT_TRUE(job.done);
        EXPECT_EQ(job.failed, failed);
        EXPECT_EQ(job.cancel, failed);
    }
}

}  // namespace
