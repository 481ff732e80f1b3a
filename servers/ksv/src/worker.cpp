/*
 * Runs generation on one thread as a loop over a fixed table of batch slots. worker_loop() builds
 * a Worker, whose start() sets up the batch context and whose run() repeats four stages: admit
 * queued jobs and prefill their prompts, draw a row from the logits a job holds, settle the jobs
 * that are done, and step the others together for new logits. Logits, sampler and slot state live
 * in the job, while the context and the slot table belong to the Worker. The job queue and the
 * ready and failed flags are accessed under the state's mutex, a job's cancel flag under its own.
 */
#include "worker.h"

#include "job.h"
#include "lanes.h"
#include "prefix.h"
#include "state.h"

#include "kavel3-generate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>

namespace ksv {

namespace {

using JobPtr = std::shared_ptr<ReqJob>;
using Clock = std::chrono::steady_clock;

// The most LACI retries of one take, as the log line reports it.
constexpr int LACI_RETRY_LIMIT = 8;

// Threads the slots' draws of a step share (each draw is a few codebooks of
// 4096 logits).
constexpr int SAMPLE_THREADS = 4;

// Takes the job's lock on each call, so the answer can turn true between two checks of the same
// pass.
bool cancelled(ReqJob & job) {
    const std::lock_guard<std::mutex> lock(job.mutex);
    return job.cancel;
}

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Adds b to a over the shorter of the two.
void add_into(std::vector<float> & a, const std::vector<float> & b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        a[i] += b[i];
    }
}

class Worker {
  public:
    explicit Worker(ServerState & state)
        : state_(state),
          model_(state.model),
          n_(int(state.model.hparams.n_codebooks)),
          logits_size_(size_t(state.model.hparams.n_codebooks) * state.model.hparams.audio_vocab) {}

    ~Worker() {
        kavel3_batch_free(ctx_);
    }

    bool start() {
        kavel3_batch_features features;
        features.probe_max_text = state_.probe_text_limit;
        const std::vector<int> sources =
            state_.steer_loaded ? std::vector<int>(state_.steer.sources.begin(), state_.steer.sources.end())
                                : std::vector<int>();
        // The source list is empty when no steering bundle is loaded.
        if (!kavel3_batch_init(ctx_, model_, state_.max_slots, state_.frame_budget, sources, features)) {
            return start_failed("batch init failed");
        }
        if (!warmup_backbone(ctx_)) {
            return start_failed("backbone warmup failed");
        }
        // A null entry is a free slot; admit() searches this table and its size caps what a job
        // may ask for.
        entries_.assign(size_t(state_.max_slots), nullptr);
        {
            // The flag is raised after the warmup, so whoever waits for it does not see a worker
            // whose graphs have yet to run.
            const std::lock_guard<std::mutex> lock(state_.mutex);
            state_.worker_ready = true;
        }
        state_.cv.notify_all();
        return true;
    }

    // Sampling comes before stepping because a prefill already leaves logits for the first frame.
    // Finishing sits between them so that done jobs free their slots and stay out of the batch
    // step.
    void run() {
        while (!state_.stopping) {
            while (admit()) {
            }
            if (std::none_of(entries_.begin(), entries_.end(), [](const JobPtr & e) { return bool(e); })) {
                idle();
                continue;
            }
            sample_pass();
            finish_pass();
            step_pass();
        }
        shutdown();
    }

  private:
    // Reports the failure, marks the worker failed and fails the jobs already queued,
    // which it will never serve.
    bool start_failed(const char * what) {
        std::fprintf(stderr, "worker: %s\n", what);
        kavel3_batch_free(ctx_);
        // The queue is swapped out under the lock and its jobs are finished after the lock is
        // dropped, so job_finish() does not run while the state's mutex is held.
        std::deque<JobPtr> queued;
        {
            const std::lock_guard<std::mutex> lock(state_.mutex);
            state_.worker_ready = true;
            state_.worker_failed = true;
            queued.swap(state_.jobs);
        }
        state_.cv.notify_all();
        for (const JobPtr & job : queued) {
            job_finish(*job, true);
        }
        return false;
    }

    void idle() {
        std::unique_lock<std::mutex> lock(state_.mutex);
        // Both conditions are checked under the lock before waiting, so a job queued just earlier
        // is not slept on. The 200 ms limit lets run() look at stopping again even without a
        // notification, and an early wakeup merely costs one more turn of the loop.
        if (state_.jobs.empty() && !state_.stopping) {
            state_.cv.wait_for(lock, std::chrono::milliseconds(200));
        }
    }

    JobPtr front() {
        const std::lock_guard<std::mutex> lock(state_.mutex);
        return state_.jobs.empty() ? nullptr : state_.jobs.front();
    }

    // Only the worker removes jobs, so the front is still the job it looked at.
    void pop_front() {
        const std::lock_guard<std::mutex> lock(state_.mutex);
        state_.jobs.pop_front();
    }

    // The state's own record of a request's decoder.
    Decoder * served(const Decoder * decoder) const {
        for (const std::unique_ptr<Decoder> & d : state_.decoders) {
            // A decoder without lanes counts as not served; admit() relies on this when it divides
            // by the number of lanes.
            if (d.get() == decoder && !d->lanes.empty()) {
                return d.get();
            }
        }
        return nullptr;
    }

    // True at one index per job: a guided job held at entries 0 and 2 with slot.index 0 passes at
    // 0 and not at 2. The passes use it to handle a job once.
    bool main_entry(size_t i) const {
        return entries_[i] && entries_[i]->slot.index == int(i);
    }

    // Drops the table's references to the job, so a caller that still needs the job must hold its
    // own pointer.
    void release(ReqJob & job) {
        entries_[size_t(job.slot.index)] = nullptr;
        if (job.twin_slot_index >= 0) {
            entries_[size_t(job.twin_slot_index)] = nullptr;
        }
    }

    // Admits the front job when it fits; true when the queue's front changed.
    bool admit() {
        const JobPtr job = front();
        if (!job) {
            return false;
        }
        if (cancelled(*job)) {
            pop_front();
            job_finish(*job, false);
            return true;
        }
        const GenReq & req = job->req;
        // A scale of 1.0 means no guidance and takes one slot; another scale, say 2.5, needs a
        // second one for the twin. On a server with a single slot such a job is failed below.
        const size_t needed = req.cfg_scale == 1.0f ? 1 : 2;
        const Decoder * decoder = req.decoder;
        if (needed > entries_.size() || (!req.fill_job && !served(decoder))) {
            // It could never run: failing it keeps the jobs behind it moving.
            pop_front();
            job_finish(*job, true);
            return true;
        }
        std::vector<int> free;
        for (size_t i = 0; i < entries_.size() && free.size() < needed; ++i) {
            if (!entries_[i]) {
                free.push_back(int(i));
            }
        }
        // The job stays at the front until enough slots are free, and the jobs behind it are not
        // tried, which keeps the queue's order.
        if (free.size() < needed) {
            return false;
        }
        pop_front();

        set_up_slot(*job, job->slot, free[0], job->prompt_row_count, true);
        // The codes open with the prompt's prefill frames, and prefix_done starts at their count,
        // so the two agree before the first draw.
        job->codes = kavel3_prefill_codes(model_, job->prompt);
        job->prefix_done = job->prompt.prefill_frames;
        if (Decoder * lanes = served(decoder)) {
            // Deals jobs to the lanes in turn: with three lanes, a counter of 7 gives lane 1.
            job->lane = int32_t(lanes->next_lane.fetch_add(1) % lanes->lanes.size());
        }
        new_sampler(state_, *job, req.sampling.seed);
        job->frame_offset = 0;
        job->probe_pending = false;
        job->frame_limit = req.max_frames;
        // Without text rows there is nothing for the probe heads to read, so the slot's probe
        // fields keep their defaults and step_pass() leaves probe_pending false.
        if (!job->probe_heads.empty() && job->text_rows > 0) {
            job->slot.probe_heads = job->probe_heads;
            job->slot.probe_start = job->text_first_row;
            job->slot.probe_len = job->text_rows;
            job->slot.probe_windows.clear();
            if (job->laci) {
                set_windows(job->slot, job->laci->probe_mask());
            }
        }
        // The buffers get their full size here; step_pass() later copies into them and does not
        // grow them.
        job->logits.assign(logits_size_, 0.0f);

        bool ok = false;
        if (needed == 2) {
            set_up_slot(*job, job->twin_slot, free[1], job->twin.rows, req.twin_steered);
            job->twin_logits.assign(logits_size_, 0.0f);
            job->mixed_logits.assign(logits_size_, 0.0f);
            ok = kavel3_batch_pair_prefill(ctx_, free[0], job->prompt_rows.data(), job->prompt_row_count,
                                           job->prompt.conditioning, job->logits.data(), free[1], job->twin_rows.data(),
                                           job->twin.rows, job->twin.conditioning, job->twin_logits.data());
        } else {
            ok = kavel3_batch_slot_prefill(ctx_, free[0], job->prompt_rows.data(), job->prompt_row_count,
                                           job->prompt.conditioning, job->logits.data());
        }
        // The table has not been touched yet, so a failed prefill needs no release() and the slots
        // remain free.
        if (!ok) {
            job_finish(*job, true);
            return true;
        }
        if (needed == 2) {
            // Set after the prefill succeeded; a non-negative value is what marks the job as
            // guided for the mixing, the steering and release().
            job->twin_slot_index = free[1];
            entries_[size_t(free[1])] = job;
        }
        // Taken after the prefill, so the wall time that profile() reports leaves the prefill out.
        job->started = Clock::now();
        entries_[size_t(free[0])] = job;
        return true;
    }

    // Starts from a default slot, so nothing of the index's previous job carries over. A twin that
    // is not steered keeps the default delta, though it gets the accent like the main slot.
    void set_up_slot(const ReqJob & job, kavel3_slot & slot, int index, int rows, bool steered) const {
        slot = kavel3_slot();
        slot.index = index;
        slot.active = true;
        slot.n_cached = rows;
        slot.delay_offset = job.prompt.prefill_frames;
        if (steered) {
            slot.steer_delta = job.req.steering.base;
        }
        slot.accent = job.req.accent_index;
        slot.accent_strength = job.req.accent_strength;
    }

    // The draws of the jobs without LACI touch only their own slot, sampler and
    // follower, so they run across threads first (each job draws from its own
    // generator, so the draws are those of one thread); the rest of every job's
    // pass follows in slot order.
    void sample_pass() {
        std::vector<size_t> plain;
        for (size_t i = 0; i < entries_.size(); ++i) {
            // A cancelled job is left out here and reaches sample() undrawn, which marks it done.
            // If the cancel arrives after its draw, the frame stands and the next pass ends the
            // job.
            if (main_entry(i) && !entries_[i]->slot.done && !entries_[i]->laci && !cancelled(*entries_[i])) {
                plain.push_back(i);
            }
        }
        // Two jobs use two threads and nine use SAMPLE_THREADS. With none, the lower bound of 1
        // keeps the thread count valid, and with one the loop runs without a team.
        const int n = (int) plain.size();
#pragma omp parallel for schedule(dynamic, 1) num_threads(std::max(1, std::min(n, SAMPLE_THREADS))) if (n > 1)
        for (int k = 0; k < n; ++k) {
            draw(*entries_[plain[k]]);
        }
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (main_entry(i) && !entries_[i]->slot.done) {
                // The flag tells sample() that this job's row exists already; drawing again would
                // add a second frame in one pass.
                sample(entries_[i], std::find(plain.begin(), plain.end(), i) != plain.end());
            }
        }
    }

    // One frame of a job without LACI: the guided mix, the probe's last step and
    // the draw.
    void draw(ReqJob & job) {
        kavel3_slot & slot = job.slot;
        const float * logits = mixed_logits(job);
        observe_probe(job);
        // The codes go straight into job.codes, since without LACI no drawn row is taken back.
        kavel3_slot_sample(model_, slot, *job.sampler, logits, job.codes, job.frame_limit, {});
        job.end_row = slot.eos_frame;
    }

    // The job's logits, mixed with its twin's when guided.
    const float * mixed_logits(ReqJob & job) const {
        // An unguided job's logits are returned in place. A guided mix goes to a third buffer, so
        // both inputs stay intact, and the pointer holds until the next mix of the same job.
        if (job.twin_slot_index < 0) {
            return job.logits.data();
        }
        kavel3_cfg_mix(job.logits.data(), job.twin_logits.data(), job.req.cfg_scale, logits_size_,
                       job.mixed_logits.data());
        return job.mixed_logits.data();
    }

    void observe_probe(ReqJob & job) {
        kavel3_slot & slot = job.slot;
        if (job.probe_pending) {
            // Lowered on reading, so one batch step is observed once; the logits of a prefill come
            // with no pending reading.
            job.probe_pending = false;
            if (job.laci) {
                job.laci->on_step(job.probe, slot.n_frames, slot.probe_peak, slot.probe_center);
                // The session's answer replaces the old windows, so when it gives none the slot is
                // left without windows.
                slot.probe_windows.clear();
                if (job.probe.windows) {
                    set_windows(slot, job.probe.windows);
                }
            } else if (job.follower) {
                // The follower counts frames of the whole take: an offset of 100 and 12 slot
                // frames make frame 112.
                job.follower->observe(job.follower->frame_offset() + slot.n_frames, slot.probe_peak);
            }
        }
    }

    // A job's pass after its draw (drawn) or with it.
    void sample(const JobPtr & job_ptr, bool drawn) {
        ReqJob & job = *job_ptr;
        kavel3_slot & slot = job.slot;
        // LACI jobs are not drawn ahead, so this is where their cancellation is noticed.
        if (!drawn && cancelled(job)) {
            slot.done = true;
            return;
        }
        const bool twin = job.twin_slot_index >= 0;
        if (!job.laci) {
            if (!drawn) {
                draw(job);
            }
        } else {
            const float * logits = mixed_logits(job);
            observe_probe(job);
            try {
                // Set before the draw it is meant to influence, and renewed for each row from the
                // session's current state.
                job.sampler->end_bias = float(job.laci->stop_boost());
                // The drawn codes land in a throwaway vector because the session may still roll
                // the row back; job.codes grows through drain() alone.
                std::vector<int> scratch;
                kavel3_slot_sample(model_, slot, *job.sampler, logits, scratch, job.frame_limit, {});
                std::optional<int> end_hint;
                if (slot.eos_frame >= 0) {
                    // Counts the end from the session's prefix and stops at zero: frame 20 with a
                    // prefix of 5 gives 15, frame 3 gives 0.
                    end_hint = std::max(0, slot.eos_frame - job.laci->prefix_count());
                }
                job.laci->append(slot.next_row, end_hint);
                // A stopped or ended attempt is not drained here. finish() first asks the session
                // whether to retry, and rows that are to be rolled back must not be committed
                // before that.
                if (job.probe.stop) {
                    slot.done = true;
                } else if (!slot.done) {
                    push_rows(job, n_, job.laci->drain(false));
                }
            } catch (const std::exception & e) {
                std::fprintf(stderr, "LACI: %s\n", e.what());
                job_finish(job, true);
                slot.done = true;
            }
        }
        // The twin must be fed the same row as the main slot, so that the two sequences differ in
        // their prompts and not in the audio generated so far.
        if (twin) {
            job.twin_slot.next_row = slot.next_row;
            job.twin_slot.done = slot.done;
        }
        // Comes after this pass's codes are in, so the new frames count towards the next piece.
        if (job.req.prefix_decode) {
            prefix_submit_ready(state_, job_ptr);
        }
    }

    void finish_pass() {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (main_entry(i) && entries_[i]->slot.done) {
                // Holds a copy of the pointer, because release() clears the entry while finish()
                // is still using the job.
                const JobPtr job = entries_[i];
                finish(job);
            }
        }
    }

    void profile(const ReqJob & job) const {
        const int frames = job.slot.n_frames;
        const double wall = ms_between(job.started, Clock::now());
        // step_ms is the time of whole batch steps, not a share per job: 150 frames over 5000 ms
        // give 30 fps however many jobs ran alongside. The checks avoid dividing by zero.
        const double step_fps = frames > 0 && job.step_ms > 0 ? frames * 1000.0 / job.step_ms : 0.0;
        const double wall_fps = frames > 0 && wall > 0 ? frames * 1000.0 / wall : 0.0;
        std::fprintf(stderr, "decode[prof]: %d frames  batch_step=%.0fms (%.1f fps)  wall=%.0fms (%.1f fps)\n", frames,
                     job.step_ms, step_fps, wall, wall_fps);
    }

    void finish(const JobPtr & job_ptr) {
        ReqJob & job = *job_ptr;
        if (state_.profile_decode) {
            profile(job);
        }
        const bool was_cancelled = cancelled(job);
        // A cancelled take is not worth another attempt, and a fill job bypasses the session's
        // verdict as well.
        if (job.laci && !was_cancelled && !job.req.fill_job) {
            try {
                const kavel3_laci::Continuation next = job.laci->finish_attempt();
                if (next.retry) {
                    // Returns without release(), since the job goes on in the slots it holds.
                    retry(job_ptr, next);
                    return;
                }
                // The final drain has to come before submit_finalize(), which hands the job on; -1
                // stands for a take without an end row.
                push_rows(job, n_, job.laci->drain(true));
                job.end_row = job.laci->final_eos_row().value_or(-1);
                const kavel3_laci::Record record = job.laci->record();
                job.laci_record = record.to_json();
                std::fprintf(stderr, "LACI: end=%s attempts=%d rows=%d (generated %d)\n", record.end.c_str(),
                             record.attempts, record.final_rows, record.generated_total);
            } catch (const std::exception & e) {
                std::fprintf(stderr, "LACI: %s\n", e.what());
                job_finish(job, true);
                release(job);
                return;
            }
        }
        // A fill job is completed here and is not sent on for finalizing, which is also why
        // admit() accepts it without a decoder.
        if (job.req.fill_job) {
            job_finish(job, was_cancelled);
        } else {
            submit_finalize(state_, job_ptr, was_cancelled);
        }
        release(job);
    }

    void retry(const JobPtr & job_ptr, const kavel3_laci::Continuation & next) {
        ReqJob & job = *job_ptr;
        const kavel3_laci::LaciSession & session = *job.laci;
        if (!session.failures().empty()) {
            const kavel3_laci::FailureRecord & f = session.failures().back();
            std::fprintf(stderr, "LACI: %s (bin %d) at row %d, rolling back to row %d, retry %d/%d\n", f.kind.c_str(),
                         f.bin, f.detect_row, f.rollback_row, session.attempts(), LACI_RETRY_LIMIT);
        }
        if (!laci_resume(state_, ctx_, job, next)) {
            std::fprintf(stderr, "LACI: re-prefill failed\n");
            job_finish(job, true);
            release(job);
            return;
        }
        // Rows the session can release after the rollback are committed now, before the new
        // attempt draws its first row.
        push_rows(job, n_, job.laci->drain(false));
        if (job.req.prefix_decode) {
            prefix_submit_ready(state_, job_ptr);
        }
    }

    // False right after a LACI retry, whose next_row is empty until a row is drawn from the new
    // prefill. step_pass() applies this test before and after the batch step, so the step must
    // leave done and the emptiness of next_row unchanged.
    static bool stepping(const ReqJob & job) {
        return !job.slot.done && !job.slot.next_row.empty();
    }

    // The main slot's steering delta of its next frame, and the twin's copy.
    static void steer(ReqJob & job) {
        kavel3_slot & slot = job.slot;
        const kavel3_steering & steering = job.req.steering;
        // A retry restarts n_frames at zero, and frame_offset puts it back on the take's timeline:
        // 5 frames after resuming at 40 is frame 45.
        const int frame = slot.n_frames + job.frame_offset;
        if (!job.follower) {
            // Without spans or a release the delta does not vary over time, so the one set at
            // admission or resume stays in place.
            if (!steering.spans.empty() || !steering.release.empty()) {
                steering.delta_at(frame, slot.steer_delta);
            }
        } else {
            std::vector<float> base;
            if (!steering.release.empty()) {
                steering.base_at(frame, base);
            } else {
                base = steering.base;
            }
            std::vector<float> delta;
            // When the follower has no delta for this frame, the base is used alone; otherwise the
            // two are summed, and an empty base adds nothing.
            if (job.follower->delta(frame, delta)) {
                add_into(delta, base);
                slot.steer_delta = std::move(delta);
            } else {
                slot.steer_delta = std::move(base);
            }
        }
        if (job.twin_slot_index >= 0 && job.req.twin_steered) {
            job.twin_slot.steer_delta = slot.steer_delta;
        }
    }

    void step_pass() {
        std::vector<kavel3_slot *> step;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (main_entry(i) && stepping(*entries_[i])) {
                ReqJob & job = *entries_[i];
                steer(job);
                // Points into jobs that entries_ keeps alive, so no entry may be released before
                // the step returns.
                step.push_back(&job.slot);
                if (job.twin_slot_index >= 0) {
                    step.push_back(&job.twin_slot);
                }
            }
        }
        if (step.empty()) {
            return;
        }
        const Clock::time_point t0 = Clock::now();
        if (!kavel3_batch_step(ctx_, step)) {
            std::fprintf(stderr, "worker: backbone decode step failed\n");
            // The step is shared, so its failure ends all the jobs in the table, including those
            // that were not part of it.
            for (size_t i = 0; i < entries_.size(); ++i) {
                if (main_entry(i)) {
                    const JobPtr job = entries_[i];
                    job_finish(*job, true);
                    release(*job);
                }
            }
            return;
        }
        const double ms = ms_between(t0, Clock::now());
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!main_entry(i) || !stepping(*entries_[i])) {
                continue;
            }
            ReqJob & job = *entries_[i];
            const float * logits = kavel3_batch_slot_logits(ctx_, job.slot.index);
            // The job keeps its own copy of the logits for the next sample_pass(), which runs
            // after further jobs may have been prefilled in the same context.
            std::copy(logits, logits + logits_size_, job.logits.begin());
            if (job.twin_slot_index >= 0) {
                const float * twin = kavel3_batch_slot_logits(ctx_, job.twin_slot_index);
                std::copy(twin, twin + logits_size_, job.twin_logits.begin());
            }
            // Each job is charged the full step: three jobs sharing one of 20 ms are given 20 ms
            // apiece.
            job.step_ms += ms;
            job.probe_pending = !job.slot.probe_heads.empty() && job.slot.probe_len > 0;
        }
    }

    void shutdown() {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (main_entry(i)) {
                job_finish(*entries_[i], true);
            }
        }
        // The jobs are finished before the context goes and the table drops its references.
        kavel3_batch_free(ctx_);
        entries_.clear();
    }

    ServerState & state_;
    // Refers into state_, which therefore has to outlive the Worker.
    const kavel3_model & model_;
    const int n_;
    // Floats in one slot's logits, one block per codebook: 10 codebooks of 4096 entries make
    // 40960.
    const size_t logits_size_;
    kavel3_batch_ctx ctx_;
    std::vector<JobPtr> entries_;  // by batch index; a guided job holds two
};

}  // namespace

void worker_loop(ServerState & state) {
    Worker worker(state);
    if (worker.start()) {
        worker.run();
    }
}

bool warmup_backbone(kavel3_batch_ctx & ctx) {
    // Being set is enough, even to an empty value. Skipping counts as success, so start() carries
    // on.
    if (std::getenv("KAVEL3_NO_WARMUP")) {
        return true;
    }
    const Clock::time_point start = Clock::now();
    constexpr int ROWS = 16;
    const std::vector<float> rows(size_t(ROWS) * ctx.row_width, 0.0f);
    const kavel3_conditioning none;
    std::vector<float> logits(size_t(ctx.n_codebooks) * ctx.audio_vocab);
    for (const kavel3_batch_ctx::dec_graph & graph : ctx.ladder) {
        // The last index that a graph of this width can hold, which makes the step need that
        // width: width 4 uses slot 3.
        const int index = graph.width - 1;
        if (!kavel3_batch_slot_prefill(ctx, index, rows.data(), ROWS, none, logits.data())) {
            return false;
        }
        kavel3_slot slot;
        slot.index = index;
        slot.active = true;
        slot.n_cached = ROWS;
        // The step needs a row to feed, and an all-zero one will do because the resulting logits
        // are not read.
        slot.next_row.assign(size_t(ctx.row_width), 0);
        if (!kavel3_batch_step(ctx, {&slot})) {
            return false;
        }
    }
    std::fprintf(stderr, "kavel3-server: backbone warmup (%zu ladder widths) in %.0f ms\n", ctx.ladder.size(),
                 ms_between(start, Clock::now()));
    return true;
}

void new_sampler(const ServerState & state, ReqJob & job, uint32_t seed) {
    // A copy, so a retry's seed does not overwrite the request's own, which laci_resume() falls
    // back on when a continuation brings none.
    kavel3_sampling sampling = job.req.sampling;
    sampling.seed = seed;
    job.sampler = std::make_unique<kavel3_sampler>(sampling, state.model.hparams);
    // A negative end code leaves the sampler's own end_id in force.
    if (job.req.end_code >= 0) {
        job.sampler->end_id = job.req.end_code;
    }
    job.sampler->min_frames = job.req.special_mask_frames;
}

void set_windows(kavel3_slot & slot, const std::optional<std::vector<kavel3_laci::HeadWindow>> & windows) {
    // No value adds nothing and removes nothing; callers that want to replace the windows clear
    // them first.
    if (windows) {
        slot.probe_windows.insert(slot.probe_windows.end(), windows->begin(), windows->end());
    }
}

}  // namespace ksv
