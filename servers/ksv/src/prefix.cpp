/*
 * Turns a job's growing code rows into decode tasks before generation has finished.
 * prefix_submit_ready counts the complete frames, lets prefix_ready change that count when partial
 * frames apply, and asks prefix_chunk_end whether enough is waiting. The chunk end it queues is
 * stored in the job's prefix_done, from which the next call measures.
 */
#include "prefix.h"

#include "job.h"
#include "lanes.h"
#include "state.h"

#include <algorithm>

namespace ksv {

namespace {

// Frames whose first `present` codebooks have their rows: frame t needs row t + present - 1.
int frames_with(int rows, int present, int end_row) {
    // With 10 rows, 4 codebooks present give 10 - 4 + 1 = 7 frames and 2 give 9. A negative
    // end_row sets no bound.
    const int limit = rows - present + 1;
    return end_row >= 0 && end_row < limit ? end_row : limit;
}

}  // namespace

int prefix_ready(const int32_t * codes, int rows, int n_codebooks, int pad_id, int base, int end_row, int done,
                 int prefill, int stream_codebooks, bool first_chunk_only) {
    if (stream_codebooks >= n_codebooks || (first_chunk_only && done > prefill)) {
        return base;
    }
    int m = frames_with(rows, stream_codebooks, end_row);
    // Trimming stops at max(done, base), so neither streamed nor complete frames are taken back.
    while (m > std::max(done, base) && codes[size_t(m - 1) * size_t(n_codebooks)] >= pad_id - 1) {
        --m;
    }
    return m;
}

int prefix_chunk_end(const PrefixStreamSettings & settings, int available, int done, int prefill) {
    const int end = available - settings.holdback;
    // With first_chunk 5 and 20 frames streamed past the prefill, 25 new ones are needed, unless
    // max_chunk is smaller.
    const int need = std::min(settings.max_chunk, done + settings.first_chunk - prefill);
    return end - done < need ? -1 : end;
}

void prefix_submit_ready(ServerState & state, const std::shared_ptr<ReqJob> & job) {
    const int K = int(state.model.hparams.n_codebooks);
    const int P = int(state.model.hparams.audio_pad_id);
    const int rows = int(job->codes.size()) / K;
    const int prefill = job->prompt.prefill_frames;
    const int complete = frames_with(rows, K, job->end_row);
    const int ready = prefix_ready(job->codes.data(), rows, K, P, complete, job->end_row, job->prefix_done, prefill,
                                   job->req.stream_codebooks, job->req.stream_codebooks_first_only);
    const int end = prefix_chunk_end(state.prefix_stream, ready, job->prefix_done, prefill);
    if (end < 0) {
        return;
    }
    QebTask task;
    task.job = job;
    task.kind = QEB_TASK_PREFIX;
    task.codes = decode_rows(state, *job, rows);
    task.frames = int32_t(task.codes.size()) / K;
    task.upto = end + job->context_frames;
    if (QebLane * lane = job_lane(*job)) {
        qeb_lane_submit(*lane, std::move(task));
    }
    job->prefix_done = end;
}

}  // namespace ksv
