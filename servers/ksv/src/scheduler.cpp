/*
 * Hands generation jobs from callers to one worker thread and brackets the life of that thread and
 * the decoders' lane threads. Jobs, flags and the condition variable live in ServerState under its
 * mutex. Submitting refuses once stopping is set, so the queue emptied after the worker's join
 * cannot fill again.
 */
#include "scheduler.h"

#include "http.h"
#include "job.h"
#include "lanes.h"
#include "state.h"
#include "worker.h"

namespace ksv {

void start_scheduler(ServerState & state) {
    for (const std::unique_ptr<Decoder> & decoder : state.decoders) {
        for (const std::unique_ptr<QebLane> & lane : decoder->lanes) {
            lane->thread = std::thread(qeb_lane_loop, std::ref(state), std::ref(*lane));
        }
    }
    state.worker = std::thread(worker_loop, std::ref(state));
    std::unique_lock<std::mutex> lock(state.mutex);
    // The predicate also covers a worker that became ready before this wait began; a failed
    // start-up is reported later, by submit_job.
    state.cv.wait(lock, [&] { return state.worker_ready; });
}

void stop_scheduler(ServerState & state) {
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        // Set under the mutex so that a thread between testing the flag and waiting cannot miss
        // the notify.
        state.stopping.exchange(true);
    }
    state.cv.notify_all();
    if (state.worker.joinable()) {
        state.worker.join();
    }
    // No worker will take these any more: their consumers must not wait for ever.
    std::deque<std::shared_ptr<ReqJob>> queued;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        queued.swap(state.jobs);
    }
    for (const std::shared_ptr<ReqJob> & job : queued) {
        job_finish(*job, true);
    }
    for (const std::unique_ptr<Decoder> & decoder : state.decoders) {
        for (const std::unique_ptr<QebLane> & lane : decoder->lanes) {
            { const std::lock_guard<std::mutex> lock(lane->mutex); }
            lane->cv.notify_all();
            if (lane->thread.joinable()) {
                lane->thread.join();
            }
        }
    }
}

void submit_job(ServerState & state, std::shared_ptr<ReqJob> job) {
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        if (state.stopping) {
            fail(503, "the generation service is stopping");
        }
        if (state.worker_failed) {
            fail(503, "the generation worker failed to start");
        }
        // Counts only jobs still queued; a limit of 0 refuses every job.
        if (int64_t(state.jobs.size()) >= int64_t(state.max_queued_jobs)) {
            fail(503, "the generation queue is full; try again later");
        }
        state.jobs.push_back(std::move(job));
    }
    state.cv.notify_one();
}

}  // namespace ksv
