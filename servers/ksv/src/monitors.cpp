/*
 * Prepares the alignment probe of a job and the monitors that use it. attach_probe finds the
 * prompt's text span, then builds the span follower and after it the LACI session, which keeps a
 * plain pointer to the follower. A job that cannot be probed is reported by std::invalid_argument,
 * which make_job turns into a 400 reply.
 */
#include "monitors.h"

#include "job.h"
#include "state.h"

#include <algorithm>
#include <stdexcept>

namespace ksv {

namespace {

const kavel3_laci::Config LACI_CONFIG = {8, 0.5, 0.15, 3.0, 45, 15, 8, 8, 16, 2, 3.0, 6};

// The speaking-rate scale of the request, else the checkpoint's "speaking_rate"
// condition when it has edges.
std::optional<kavel3_laci::RateBuckets> rate_scale(const kavel3_model & model, const GenReq & req) {
    if (req.rate_edges) {
        // Widened to 64 bits so the sum cannot wrap. The upper bound is inclusive because e edges
        // separate e + 1 buckets: 3 edges from first = 0 allow buckets 0 to 3.
        const int64_t first = req.rate_first_bucket;
        const int64_t top = first + int64_t(req.rate_edges->size());
        if (req.rate_bucket && (*req.rate_bucket < first || *req.rate_bucket > top)) {
            throw std::invalid_argument("speaking-rate bucket " + std::to_string(*req.rate_bucket) +
                                        " is outside the scale [" + std::to_string(first) + ", " + std::to_string(top) +
                                        "]");
        }
        return kavel3_laci::RateBuckets{req.rate_condition, *req.rate_edges, req.rate_unknown_bucket,
                                        req.rate_first_bucket};
    }
    const kavel3_hparams & hp = model.hparams;
    const auto named = std::find(hp.condition_names.begin(), hp.condition_names.end(), "speaking_rate");
    const size_t index = size_t(named - hp.condition_names.begin());
    // When the name is missing, index equals the number of names. The size test also covers a
    // named condition that has no entry in condition_edges, and must come before the access by
    // index.
    if (named == hp.condition_names.end() || index >= hp.condition_edges.size() || hp.condition_edges[index].empty()) {
        return std::nullopt;
    }
    const std::vector<float> & edges = hp.condition_edges[index];
    return kavel3_laci::RateBuckets{int(index), std::vector<double>(edges.begin(), edges.end()),
                                    hp.condition_buckets[index], 0};
}

std::unique_ptr<kavel3_laci::LaciSession> laci_session(const ServerState & state, const ReqJob & job) {
    const GenReq & req = job.req;
    const kavel3_hparams & hp = state.model.hparams;
    const int width = int(hp.n_codebooks) + 1;
    kavel3_laci::SessionParams p;
    p.heads = req.laci_heads->heads;
    p.radii = req.laci_heads->radii;
    p.frames_per_token = req.laci_heads->frames_per_token;
    p.config = LACI_CONFIG;
    // The prefill is the tail of the prompt: with 100 rows and 20 prefill frames, rows 80 to 99
    // are copied. Each row is one id wider than the number of codebooks.
    for (int r = job.prompt.rows - job.prompt.prefill_frames; r < job.prompt.rows; ++r) {
        const int32_t * row = job.prompt.ids.data() + size_t(r) * width;
        p.prefix_rows.emplace_back(row, row + width);
    }
    p.seed = req.sampling.seed;
    p.max_frames = req.max_frames;
    p.n_codebooks = int(hp.n_codebooks);
    p.hold = !req.prefix_decode;
    if (req.laci_target) {
        p.target_frames = req.laci_target->first;
        p.adjust_rate = req.laci_target->second;
        p.paced = true;
    }
    p.rate_buckets = rate_scale(state.model, req);
    if (hp.n_conditions > 0) {
        p.condition_buckets = job.prompt.conditioning.condition_buckets;
    }
    p.rate_bucket = req.rate_bucket;
    p.rate_deltas = req.rate_deltas;
    // Not owned by the session, and null when the job follows no spans. ReqJob declares follower
    // before laci, so the session is destroyed first and its pointer does not outlive the
    // follower.
    p.follower = job.follower.get();
    p.short_filler_start = req.short_text_token;
    return std::make_unique<kavel3_laci::LaciSession>(std::move(p));
}

}  // namespace

void attach_probe(const ServerState & state, ReqJob & job) {
    const GenReq & req = job.req;
    // LACI heads take precedence when the request has both kinds; the follower then works with the
    // same probe heads as the session.
    const kavel3_laci::LaciHeads * heads = req.laci_heads ? req.laci_heads : req.follow_heads;
    if (!heads) {
        return;
    }
    int start = 0;
    int len = 0;
    // Both checks come before the first write to the job, so a prompt that cannot be probed leaves
    // its probe fields as they were.
    if (!kavel3_locate_text_span(state.model, job.prompt.ids.data(), job.prompt.rows, start, len)) {
        throw std::invalid_argument("the prompt has no complete text span for the alignment probe");
    }
    if (len > state.probe_text_limit) {
        throw std::invalid_argument("the text is too long for the alignment probe (" + std::to_string(len) +
                                    " text rows; at most " + std::to_string(state.probe_text_limit) + ")");
    }
    job.probe_heads.assign(heads->heads.begin(), heads->heads.end());
    job.text_first_row = start;
    job.text_rows = len;
    job.probe = kavel3_laci::ProbeControl();
    job.probe.text_len = len;

    // Follow heads alone still set up the probe; a follower is built only when there are steering
    // spans to move. The deltas keep the order of the spans.
    if (req.follow_heads && !req.steering.spans.empty()) {
        std::vector<std::vector<float>> deltas;
        for (const kavel3_steering_span & span : req.steering.spans) {
            deltas.push_back(span.delta);
        }
        const kavel3_follow::FollowConfig config{req.control_span_lead, req.control_span_lag, 3, 3};
        job.follower = std::make_unique<kavel3_follow::SpanFollower>(req.span_tokens, std::move(deltas), config, 0);
    }
    // Has to stay behind the follower's construction, as laci_session reads job.follower; in the
    // other order the session would get a null pointer.
    if (req.laci_heads) {
        job.laci = laci_session(state, job);
    }
}

}  // namespace ksv
