/*
 * Queues decode tasks on lanes and runs them, turning code rows into finished audio blocks. A task
 * goes through job_lane and qeb_lane_submit into a lane's queue, and the lane's thread hands it to
 * run_task, which decodes a prefix chunk or finalizes the job. A job's codec_stream and
 * trim_samples carry over from task to task without a lock, so all its tasks must go to the same
 * lane in order. The queue, done, failed and cancel are shared with other threads and need the
 * job's mutex.
 */
#include "lanes.h"

#include "job.h"
#include "state.h"

#include "kavel3-generation.h"
#include "qeb-stream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ksv {

namespace {

// Runs the codec once in every shape a lane meets before its first request: a
// whole decode, a 16-frame stream step, a single partial frame and the prefix
// chunk steps of 1, 2, 4, 8 and 15 frames. Results and failures are ignored.
void warm_up(const qeb_model & model) {
    const int rows = 32;
    const std::vector<int32_t> codes(size_t(rows) * size_t(model.n_codebooks), 0);
    std::vector<float> out;
    qeb_decode(model, codes.data(), rows, model.n_codebooks, -1, out);
    {
        qeb_stream s;
        qeb_stream_decode(model, s, codes.data(), rows, 16, out);
    }
    if (qeb_partial_frames(model)) {
        qeb_stream s;
        qeb_stream_decode(model, s, codes.data(), 1, 1, out);
    }
    qeb_stream s;
    // The frame counts are running totals on one stream, so the steps between them are 1, 2, 4, 8
    // and 15 frames; the last total, 30, must stay within the 32 rows.
    for (int frames : {1, 3, 7, 15, 30}) {
        qeb_stream_decode(model, s, codes.data(), rows, frames, out);
    }
}

void submit_to_job_lane(QebTask && task) {
    QebLane * lane = job_lane(*task.job);
    if (!lane) {
        fprintf(stderr, "qeb: the job has no decode lane\n");
        job_finish(*task.job, true);
        return;
    }
    qeb_lane_submit(*lane, std::move(task));
}

// The last n samples, n = fade_ms of output at most the whole block, fade to zero
// along half a cosine.
void fade_out(std::vector<float> & block, double fade_ms, int sample_rate) {
    if (!(fade_ms > 0.0)) {
        return;
    }
    // Compared as doubles before the cast, so an oversized fade is held to the block length. At
    // 24000 Hz a 5 ms fade covers 120 samples: the first keeps its full level, the 61st is halved
    // and the last is just above zero.
    const double wanted = std::floor(fade_ms * 0.001 * sample_rate);
    const size_t n = wanted < double(block.size()) ? size_t(wanted) : block.size();
    const size_t first = block.size() - n;
    for (size_t i = 0; i < n; ++i) {
        block[first + i] *= float((std::cos(M_PI * double(i) / double(n)) + 1.0) / 2.0);
    }
}

void prefix_chunk(const qeb_model & model, QebTask & task) {
    ReqJob & job = *task.job;
    std::vector<float> pcm;
    if (!qeb_stream_decode(model, job.codec_stream, task.codes.data(), task.frames, task.upto, pcm)) {
        job_finish(job, true);
        return;
    }
    finish_block(job, pcm);
    push_pcm(job, std::move(pcm));
}

void finalize(const qeb_model & model, QebTask & task) {
    ReqJob & job = *task.job;
    const int H = task.frames;
    // end_row counts rows of job.codes, while the task's rows start with the decode context, hence
    // the shift by context_frames.
    const int end = job.end_row >= 0 ? job.end_row + job.context_frames : H;
    if (H <= 0) {
        job_finish(job, false);
        return;
    }
    // In the delay pattern codebook l of frame f sits in row f + l, so the last frames lack their
    // higher codebooks. With 8 codebooks, 40 rows hold 33 complete frames.
    const int g = std::min(H - model.n_codebooks + 1, end);
    if (g <= 0) {
        fprintf(stderr, "qeb: no frames to decode (eos=%d, H=%d)\n", job.end_row >= 0 ? end : -1, H);
        job_finish(job, true);
        return;
    }
    std::vector<float> pcm;
    // Prefix chunks may already have decoded up to g; the stream is flushed either way.
    if ((job.codec_stream.frames_done < g &&
         !qeb_stream_decode(model, job.codec_stream, task.codes.data(), H, g, pcm)) ||
        !qeb_stream_flush(model, job.codec_stream, pcm)) {
        job_finish(job, true);
        return;
    }
    finish_block(job, pcm);
    fade_out(pcm, job.req.fade_out_ms, model.sample_rate);
    push_pcm(job, std::move(pcm));
    job_finish(job, false);
}

void run_task(const qeb_model & model, QebTask & task) {
    ReqJob & job = *task.job;
    bool ended = false;
    {
        // The flags are copied and the lock released before any branch runs, since job_finish and
        // push_pcm lock the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(job.mutex);
        ended = job.failed || job.cancel;
    }
    const bool final = task.kind == QEB_TASK_FINALIZE;
    // job_finish with false leaves an earlier failed flag set, so a job whose prefix chunk failed
    // still ends as failed.
    if (final && (task.cancelled || ended)) {
        job_finish(job, false);
    } else if (final && task.empty) {
        job_finish(job, true);
    } else if (ended) {
        return;  // a prefix chunk of a job that ended
    } else if (final) {
        finalize(model, task);
    } else {
        prefix_chunk(model, task);
    }
}

}  // namespace

QebLane * job_lane(const ReqJob & job) {
    const Decoder * decoder = job.req.decoder;
    if (!decoder || job.lane < 0 || size_t(job.lane) >= decoder->lanes.size()) {
        return nullptr;
    }
    return decoder->lanes[size_t(job.lane)].get();
}

void qeb_lane_loop(ServerState & state, QebLane & lane) {
    if (!getenv("KAVEL3_NO_WARMUP")) {
        warm_up(lane.model);
    }
    for (;;) {
        QebTask task;
        {
            std::unique_lock<std::mutex> lock(lane.mutex);
            while (lane.tasks.empty()) {
                // Stopping is tested only on an empty queue, so tasks already queued are still
                // run. ended is set under the lane's mutex, which qeb_lane_submit also takes: a
                // task is either queued in time to be run or refused.
                if (state.stopping) {
                    lane.ended = true;
                    return;
                }
                lane.cv.wait(lock);
            }
            task = std::move(lane.tasks.front());
            lane.tasks.pop_front();
        }
        run_task(lane.model, task);
    }
}

void qeb_lane_submit(QebLane & lane, QebTask && task) {
    const std::shared_ptr<ReqJob> job = task.job;
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(lane.mutex);
        if (!lane.ended) {
            lane.tasks.push_back(std::move(task));
            queued = true;
        }
    }
    if (!queued) {
        job_finish(*job, true);  // the lane has ended: nobody would run it
        return;
    }
    lane.cv.notify_one();
}

void submit_decode(ServerState & state, const std::shared_ptr<ReqJob> & job) {
    const Decoder * decoder = job->req.decoder;
    if (decoder && !decoder->lanes.empty()) {
        // The shared counter deals jobs out in turn: with 3 lanes, counts 0, 1, 2, 3 give lanes 0,
        // 1, 2, 0. Without a decoder or lanes, submit_to_job_lane later fails the job.
        job->lane = int32_t(decoder->next_lane.fetch_add(1) % decoder->lanes.size());
    }
    submit_finalize(state, job, false);
}

void submit_finalize(ServerState & state, const std::shared_ptr<ReqJob> & job, bool cancelled) {
    QebTask task;
    task.job = job;
    task.kind = QEB_TASK_FINALIZE;
    task.cancelled = cancelled;
    if (!cancelled) {
        // The audio ends at or before the prefill, so there is nothing new to decode. The task
        // carries no codes, and run_task fails the job unless it has already ended.
        if (job->end_row >= 0 && job->end_row <= job->prompt.prefill_frames) {
            task.empty = true;
        } else {
            const int K = int(state.model.hparams.n_codebooks);
            task.codes = decode_rows(state, *job, int(job->codes.size()) / K);
            task.frames = int32_t(task.codes.size()) / K;
        }
    }
    submit_to_job_lane(std::move(task));
}

std::vector<int32_t> decode_rows(const ServerState & state, const ReqJob & job, int rows) {
    const int K = int(state.model.hparams.n_codebooks);
    const int C = job.context_frames;
    const int32_t P = int32_t(state.model.hparams.audio_pad_id);
    rows = std::max(0, std::min(rows, int(job.codes.size()) / K));
    if (C == 0) {
        return std::vector<int32_t>(job.codes.begin(), job.codes.begin() + size_t(rows) * size_t(K));
    }
    // The last context frame, C - 1, reaches down to row C + K - 2, so at least K - 1 rows must
    // follow the context. With C = 10, K = 8 and rows = 3, E is 17 and filled is 13; rows 13 to 16
    // hold context codes and otherwise -1.
    const int E = C + std::max(K - 1, rows);
    const int filled = std::min(rows + C, E);
    std::vector<int32_t> out(size_t(E) * size_t(K), -1);
    for (int j = 0; j < E; ++j) {
        int32_t * row = out.data() + size_t(j) * size_t(K);
        if (j < filled) {
            if (j >= C) {
                std::copy_n(job.codes.data() + size_t(j - C) * size_t(K), K, row);
            } else {
                std::fill_n(row, K, P);
            }
        }
        // Runs after the row is filled, because the context's delayed codes replace the job's own
        // entries in the first K - 1 rows behind the context.
        for (int l = 0; l < K; ++l) {
            const int frame = j - l;
            if (frame >= 0 && frame < C) {
                row[l] = job.req.decode_context_codes[size_t(frame) * size_t(K) + size_t(l)];
            }
        }
    }
    return out;
}

void finish_block(ReqJob & job, std::vector<float> & block) {
    // The trim can span several blocks: with 5000 samples to drop and blocks of 4096, the first
    // block is emptied and the second loses 904. push_pcm ignores the emptied one.
    if (job.trim_samples > 0) {
        const int64_t cut = std::min<int64_t>(job.trim_samples, int64_t(block.size()));
        block.erase(block.begin(), block.begin() + cut);
        job.trim_samples -= cut;
    }
    if (!(job.output_gain == 1.0f)) {
        for (float & x : block) {
            x *= job.output_gain;
        }
    }
    kavel3_soft_limit(block.data(), block.size());
}

void push_pcm(ReqJob & job, std::vector<float> && block) {
    if (block.empty()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(job.mutex);
        job.pcm_queue.push_back(std::move(block));
    }
    job.cv.notify_one();
}

}  // namespace ksv
