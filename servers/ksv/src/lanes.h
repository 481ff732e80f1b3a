#pragma once

// Decode lanes: the thread of each lane of a decoder, which decodes the code rows
// of its jobs' tasks through their codec streams and pushes the trimmed, scaled,
// limited and faded audio into the jobs' queues; and the functions that queue
// those tasks.

#include "decoders.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ksv {

struct ReqJob;
struct ServerState;

// The body of a lane thread: warms the lane's codec, then carries out its tasks in
// order until the queue is empty and the state is stopping.
void qeb_lane_loop(ServerState & state, QebLane & lane);

// The lane of the job's decoder that serves it; null when there is none.
QebLane * job_lane(const ReqJob & job);

// Queues the task on the lane; once the lane has ended its job fails instead.
void qeb_lane_submit(QebLane & lane, QebTask && task);

// Picks the job's lane of its decoder in turn and queues its finalize task, for
// jobs that only decode the codes they were given.
void submit_decode(ServerState & state, const std::shared_ptr<ReqJob> & job);

// Queues the job's last decode on its lane: all its rows, or none when it was
// cancelled or its audio ends within the prefill.
void submit_finalize(ServerState & state, const std::shared_ptr<ReqJob> & job, bool cancelled);

// The job's first `rows` code rows, behind its decode context laid out in the
// delay pattern when it has one.
std::vector<int32_t> decode_rows(const ServerState & state, const ReqJob & job, int rows);

// Trims the front of the job's audio, applies its gain and the soft limiter, in place.
void finish_block(ReqJob & job, std::vector<float> & block);

// Appends a non-empty block to the job's audio queue and wakes the consumer.
void push_pcm(ReqJob & job, std::vector<float> && block);

}  // namespace ksv
