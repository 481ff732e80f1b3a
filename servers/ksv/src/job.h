#pragma once

// A job: one generation in flight, shared by the thread that made it, the job
// queue, the backbone worker, the decode tasks queued for it and the response
// that drains its audio. Made from a plan by make_job; ended by job_finish.

#include "plan.h"

#include "kavel3-batch.h"
#include "kavel3-laci.h"
#include "kavel3-prompt.h"
#include "kavel3-sampler.h"
#include "kavel3-span-follow.h"
#include "qeb.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace ksv {

struct ServerState;

// Worker: the backbone worker thread; lane: the job's decode-lane thread;
// consumer: the thread that drains pcm_queue.
struct ReqJob {
    GenReq req;  // read-only once made

    kavel3_prompt prompt;
    std::vector<float> prompt_rows;  // the prompt's id rows as the prefill call takes them
    int32_t prompt_row_count = 0;
    kavel3_prompt twin;  // no rows without guidance
    std::vector<float> twin_rows;
    int32_t context_frames = 0;  // frames of decode context in front of the job's codes
    int64_t trim_samples = 0;    // lane: decoded samples still to drop from the front
    float output_gain = 1.0f;

    // Worker-owned while admitted.
    kavel3_slot slot;
    std::unique_ptr<kavel3_sampler> sampler;
    std::vector<float> logits;
    kavel3_slot twin_slot;
    int32_t twin_slot_index = -1;  // -1: no twin
    std::vector<float> twin_logits;
    std::vector<float> mixed_logits;
    std::vector<int32_t> codes;  // committed rows in the delay pattern, prefill rows first
    int32_t end_row = -1;        // row of codes where the audio ends; -1 while unknown
    int32_t prefix_done = 0;     // frames handed to decoding by prefix streaming
    int32_t lane = 0;            // decode lane of req.decoder
    qeb_stream codec_stream;     // lane-owned
    std::chrono::steady_clock::time_point started;
    double step_ms = 0.0;
    std::vector<std::pair<int32_t, int32_t>> probe_heads;  // (layer, head)
    int32_t text_first_row = -1;
    int32_t text_rows = 0;
    std::unique_ptr<kavel3_follow::SpanFollower> follower;
    std::unique_ptr<kavel3_laci::LaciSession> laci;
    kavel3_laci::ProbeControl probe;
    bool probe_pending = false;
    int32_t frame_offset = 0;
    int32_t frame_limit = 0;
    std::string laci_record;  // written before done

    std::mutex mutex;  // guards pcm_queue, done, failed and cancel
    std::condition_variable cv;
    std::deque<std::vector<float>> pcm_queue;  // trimmed, scaled and limited blocks, oldest first
    bool done = false;
    bool failed = false;
    bool cancel = false;
};

// The job of a plan, its reading monitors attached; not yet queued. 400 when the
// monitors cannot be attached or the plan names no decoder.
std::shared_ptr<ReqJob> make_job(ServerState & state, GeneratePlan && plan);

// Ends the job: done, and with failed also failed and cancel; wakes the consumer.
void job_finish(ReqJob & job, bool failed);

}  // namespace ksv
