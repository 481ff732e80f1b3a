/*
 * Turns a plan into a job and marks jobs as ended. make_job moves the request and both prompts out
 * of the plan, derives the float rows, trim and gain from them, and attaches the monitors last
 * because they read the job's own prompt and request. job_finish sets its flags under the job's
 * mutex, which wait_take also holds while it tests done.
 */
#include "job.h"

#include "http.h"
#include "monitors.h"
#include "state.h"

#include <stdexcept>

namespace ksv {

namespace {

std::vector<float> float_rows(const kavel3_prompt & prompt) {
    return std::vector<float>(prompt.ids.begin(), prompt.ids.end());
}

}  // namespace

std::shared_ptr<ReqJob> make_job(ServerState & state, GeneratePlan && plan) {
    if (!plan.decoder) {
        fail(400, "this server serves no codec decoder");
    }
    std::shared_ptr<ReqJob> job = std::make_shared<ReqJob>();
    job->req = std::move(static_cast<GenReq &>(plan));
    job->prompt = std::move(plan.prompt);
    job->twin = std::move(plan.twin);
    job->prompt_rows = float_rows(job->prompt);
    job->twin_rows = float_rows(job->twin);
    job->prompt_row_count = job->prompt.rows;

    const qeb_model & codec = job->req.decoder->model;
    job->context_frames = int32_t(job->req.decode_context_codes.size() / state.model.hparams.n_codebooks);
    // With 10 context frames, 5 prefill frames and 1920 samples per frame, 28800 samples are
    // dropped before the new audio begins.
    job->trim_samples =
        int64_t(job->context_frames + job->prompt.prefill_frames) * int64_t(qeb_samples_per_frame(codec));
    job->output_gain = qeb_output_gain(codec, job->req.headroom_db);
    try {
        attach_probe(state, *job);
    } catch (const std::invalid_argument & e) {
        fail(400, e.what());
    }
    return job;
}

void job_finish(ReqJob & job, bool failed) {
    std::lock_guard<std::mutex> lock(job.mutex);
    if (failed) {
        job.failed = true;
        job.cancel = true;
    }
    job.done = true;
    job.cv.notify_one();
}

}  // namespace ksv
