// The worker's side of the LACI monitor: committing the rows a session releases
// and restarting a take from the session's continuation.

#include "job.h"
#include "state.h"
#include "worker.h"

namespace ksv {

// The range is half-open, so begin 5 with end 5 appends nothing; a row must hold at least n
// values.
void push_rows(ReqJob & job, int n, const kavel3_laci::RowRange & range) {
    const std::vector<std::vector<int>> & rows = job.laci->rows();
    for (int i = range.begin; i < range.end; ++i) {
        job.codes.insert(job.codes.end(), rows[size_t(i)].begin(), rows[size_t(i)].begin() + n);
    }
}

bool laci_resume(const ServerState & state, kavel3_batch_ctx & ctx, ReqJob & job,
                 const kavel3_laci::Continuation & next) {
    const kavel3_laci::LaciSession & session = *job.laci;
    const int n = int(state.model.hparams.n_codebooks);
    const size_t width = size_t(n) + 1;
    const int prefill = job.prompt.prefill_frames;
    const int kept = next.row;
    // The session's rows begin with the prefill rows, so the prompt's own copies are cut from its
    // tail. With 120 prompt rows, 3 of them prefill, and 40 kept rows, head is 117 and total 157.
    const int head = job.prompt_row_count - prefill;  // the prompt without its prefill rows

    std::vector<float> rows(job.prompt_rows.begin(), job.prompt_rows.begin() + ptrdiff_t(size_t(head) * width));
    for (int i = 0; i < kept; ++i) {
        rows.insert(rows.end(), session.rows()[size_t(i)].begin(), session.rows()[size_t(i)].end());
    }
    const int total = head + kept;

    kavel3_conditioning conditioning = job.prompt.conditioning;
    if (next.condition_buckets) {
        conditioning.condition_buckets = *next.condition_buckets;
    }
    if (next.uses_rate_deltas) {
        // Written to the request, because steer() reads its base from there on later frames; a
        // continuation that uses deltas but has none clears it.
        job.req.steering.base = next.rate_delta.value_or(std::vector<float>());
    }

    kavel3_slot & slot = job.slot;
    slot.done = false;
    slot.n_cached = total;
    slot.n_frames = 0;
    slot.eos_frame = -1;
    slot.eos_countdown = -1;
    slot.delay_offset = kept;
    slot.next_row.clear();
    slot.steer_delta = job.req.steering.base;
    // Cleared first, since set_windows() appends.
    slot.probe_windows.clear();
    set_windows(slot, session.probe_mask());

    job.probe.windows.reset();
    job.probe.stop = false;
    job.probe_pending = false;
    job.frame_offset = next.frame;
    job.frame_limit = next.budget;

    new_sampler(state, job, next.seed ? uint32_t(*next.seed) : job.req.sampling.seed);
    // The fresh sampler is fed the kept rows after the prefill, so its history matches the audio
    // it continues.
    for (int i = prefill; i < kept; ++i) {
        const std::vector<int> & row = session.rows()[size_t(i)];
        job.sampler->accept(std::vector<int>(row.begin(), row.begin() + n));
    }
    // Must follow the replay, so that the kept rows do not count as accepted in the new attempt.
    job.sampler->n_accepted = 0;
    return kavel3_batch_slot_prefill(ctx, slot.index, rows.data(), total, conditioning, job.logits.data());
}

}  // namespace ksv
