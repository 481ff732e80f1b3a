/*
 * Plans a duration-targeted take on top of an ordinary generate plan and collects its audio once
 * the job is done. An extended scale is turned into one hidden delta per bucket before make_job
 * runs, since make_job moves the plan's fields into the job. Between plan_laci_take and wait_take
 * the caller has to submit the job, otherwise the wait does not end.
 */
#include "laci-take.h"

#include "http.h"
#include "job.h"
#include "speakers.h"
#include "state.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ksv {

namespace {

// Each bucket of a scale carries a hidden delta: the scale is held to a size a take can afford.
const size_t k_max_scale_edges = 1024;

// The hidden delta of one bucket of the scale: the rate control's own delta plus
// the request's, or the request's alone for a bucket without a dose.
std::vector<float> bucket_delta(const ServerState & state, const LaciTake::Scale & scale, int32_t bucket,
                                const std::vector<float> & base) {
    const auto dose = scale.doses.find(bucket);
    if (dose == scale.doses.end()) {
        return base;
    }
    if (!state.steer_loaded) {
        fail(400, "a steered speaking-rate bucket needs the steering bundle (steer.gguf)");
    }
    kavel3_steering steering;
    std::string message;
    if (!kavel3_steer_resolve(state.steer, {{scale.rate_control, dose->second}}, {}, 0, 0.0, nullptr, steering, message,
                              nullptr)) {
        fail(400, message);
    }
    if (steering.base.empty()) {
        return base;
    }
    std::vector<float> delta = std::move(steering.base);
    // The sum covers the shorter of the two vectors, so an empty request delta leaves the
    // control's delta unchanged.
    for (size_t i = 0; i < delta.size() && i < base.size(); ++i) {
        delta[i] += base[i];
    }
    return delta;
}

void apply_scale(const ServerState & state, const LaciTake::Scale & scale, GeneratePlan & plan) {
    const std::vector<std::string> & names = state.model.hparams.condition_names;
    // The search runs from the back, so the last of several equal names wins.
    const auto named = std::find(names.rbegin(), names.rend(), "speaking_rate");
    if (named == names.rend()) {
        fail(400, "an extended speaking-rate scale needs the checkpoint's speaking-rate condition");
    }
    // Turns the reverse iterator into a forward index: with three names and a match on the middle
    // one, rend - named is 2 and the index is 1.
    const int32_t condition = int32_t(names.rend() - named) - 1;
    if (scale.edges.size() > k_max_scale_edges) {
        fail(400, "an extended speaking-rate scale holds at most " + std::to_string(k_max_scale_edges) + " edges");
    }
    // Summed in 64 bits so that a large first bucket cannot overflow before the range check. Three
    // edges from first = -1 give the four buckets -1 to 2.
    const int64_t first = scale.first;
    const int64_t top = first + int64_t(scale.edges.size());
    if (top > std::numeric_limits<int32_t>::max()) {
        fail(400, "the speaking-rate scale's buckets must lie within 32 bits");
    }
    if (scale.bucket < first || scale.bucket > top) {
        fail(400, "speaking-rate bucket " + std::to_string(scale.bucket) + " is outside the scale [" +
                      std::to_string(first) + ", " + std::to_string(top) + "]");
    }
    // Copied before plan.steering.base is overwritten below, because every bucket's delta builds
    // on the request's own delta. Bucket j ends up at deltas[j - first].
    const std::vector<float> base = plan.steering.base;
    std::vector<std::vector<float>> deltas;
    for (int64_t j = first; j <= top; ++j) {
        deltas.push_back(bucket_delta(state, scale, int32_t(j), base));
    }
    plan.steering.base = deltas[size_t(scale.bucket - first)];
    plan.rate_condition = condition;
    plan.rate_edges = scale.edges;
    plan.rate_unknown_bucket = state.model.hparams.condition_buckets[size_t(condition)];
    plan.rate_first_bucket = first;
    plan.rate_bucket = scale.bucket;
    plan.rate_deltas = std::move(deltas);
}

}  // namespace

std::shared_ptr<ReqJob> plan_laci_take(ServerState & state, const LaciTake & take, const Session & session) {
    if (!set(take.request, "laci") || !take.request["laci"].is_boolean() || !take.request["laci"].get<bool>()) {
        fail(400, "A LACI duration target needs laci=true");
    }
    GeneratePlan plan = plan_generate(state, take.request, session, true);
    require_decodable_frames(state, take.request, plan);
    plan.stream = false;
    // With prefix decoding off, laci_session sets the session's hold flag.
    plan.prefix_decode = false;
    plan.laci_target = std::make_pair(take.target_frames, take.adjust_rate);
    if (take.scale) {
        apply_scale(state, *take.scale, plan);
    }
    return make_job(state, std::move(plan));
}

TakeResult wait_take(ReqJob & job) {
    TakeResult result;
    bool failed = false;
    {
        std::unique_lock<std::mutex> lock(job.mutex);
        // The predicate also covers a job that finished before this call, whose notification has
        // already gone by.
        job.cv.wait(lock, [&] { return job.done; });
        failed = job.failed;
        for (const std::vector<float> & block : job.pcm_queue) {
            result.pcm.insert(result.pcm.end(), block.begin(), block.end());
        }
    }
    if (failed) {
        throw std::runtime_error("the LACI take failed");
    }
    // The record is written before done is set, so it can be read here without the lock once the
    // wait has returned.
    if (job.laci_record.empty()) {
        throw std::runtime_error("the scheduler sent no LACI record");
    }
    result.record = json::parse(job.laci_record);
    return result;
}

}  // namespace ksv
