#pragma once

// The backbone worker: one thread that admits queued jobs into the slots of one
// batch context and generates a frame for every admitted job per batch step
// (continuous batching), driving each job's reading monitors, steering and
// prefix streaming, and handing finished jobs to their decode lanes.

#include "kavel3-batch.h"
#include "kavel3-laci.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ksv {

struct ServerState;
struct ReqJob;

// The worker thread's body; returns after stop or a failed start-up.
void worker_loop(ServerState & state);

// Builds and runs every decode graph width once (skipped with KAVEL3_NO_WARMUP).
bool warmup_backbone(kavel3_batch_ctx & ctx);

// A fresh sampler for the job's main slot from its request's sampling and seed.
void new_sampler(const ServerState & state, ReqJob & job, uint32_t seed);

// Appends the windows to the slot's probe windows.
void set_windows(kavel3_slot & slot, const std::optional<std::vector<kavel3_laci::HeadWindow>> & windows);

// Commits the session rows of range to the job's codes (their first n values).
void push_rows(ReqJob & job, int n, const kavel3_laci::RowRange & range);

// Re-prefills the job's main slot for the attempt the continuation describes.
bool laci_resume(const ServerState & state, kavel3_batch_ctx & ctx, ReqJob & job,
                 const kavel3_laci::Continuation & next);

}  // namespace ksv
