#pragma once

// The generation scheduler: the decode-lane threads of every decoder and one
// backbone worker thread that runs all queued jobs by continuous batching. The
// hosting program starts it once the backbone and the decoders are loaded and
// stops it before the state goes away.

#include <memory>

namespace ksv {

struct ServerState;
struct ReqJob;

// Starts the lanes, then the worker, and returns once the worker has finished
// its start-up (successfully or not).
void start_scheduler(ServerState & state);

// Stops and joins the worker, fails the jobs still queued, then joins every lane
// once its queue is empty. Harmless when the scheduler never started.
void stop_scheduler(ServerState & state);

// Queues a job for the worker. 503 when the worker failed to start, the scheduler
// is stopping or the queue is full.
void submit_job(ServerState & state, std::shared_ptr<ReqJob> job);

}  // namespace ksv
