// The host call "fill": generates the codes of the first unfilled span of a
// speech edit. The job is built here from the call (no request planning), runs
// on the backbone worker beside every other job and is never decoded.

#include "host-calls.h"

#include "gen-settings.h"
#include "job.h"
#include "plan.h"
#include "scheduler.h"
#include "speakers.h"
#include "state.h"

#include "kavel3-edit.h"
#include "kavel3-text.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

namespace ksv {

namespace {

// The generation defaults with the keys of "sampling" that are set; a value that
// is not an object leaves every default.
kavel3_sampling fill_sampling(const json & call, int n_codebooks) {
    // The key "sampling" must be present even when its value is null, because at() throws on a
    // missing key.
    kavel3_sampling sampling;
    const json & keys = call.at("sampling");
    if (keys.is_object()) {
        const auto take_float = [&keys](const char * key, float & field) {
            if (set(keys, key)) {
                field = checked_float(keys[key], key);
            }
        };
        const auto take_int = [&keys](const char * key, int32_t & field) {
            if (set(keys, key)) {
                field = checked_int32(keys[key], key);
            }
        };
        take_float("temperature", sampling.temperature);
        take_int("topk", sampling.topk);
        take_float("top_p", sampling.top_p);
        take_float("min_p", sampling.min_p);
        take_float("repetition_penalty", sampling.repetition_penalty);
        take_int("repetition_window", sampling.repetition_window);
        take_int("repetition_codebooks", sampling.repetition_codebooks);
    }
    // A negative count stands for all codebooks. It is resolved after the overrides, so it works
    // for the default and for a value from the call: with 8 codebooks, -1 becomes 8.
    if (sampling.repetition_codebooks < 0) {
        sampling.repetition_codebooks = n_codebooks;
    }
    sampling.seed = uint32_t(checked_int64(call.at("seed"), "seed"));  // the low 32 bits
    // Derived from the final temperature, so a call that sets 0 or less gets greedy decoding
    // whatever the other keys say.
    sampling.greedy = sampling.temperature <= 0.0f;
    return sampling;
}

// Reads the first two elements of each entry as one span. A shorter entry makes at() throw;
// further elements are ignored, and the order and bounds of the spans are not checked here.
std::vector<kavel3_edit::Span> fill_spans(const json & call) {
    std::vector<kavel3_edit::Span> spans;
    for (const json & span : call.at("spans")) {
        spans.push_back({checked_int32(span.at(0), "spans"), checked_int32(span.at(1), "spans")});
    }
    return spans;
}

}  // namespace

// Reads and checks the whole call first, then builds the prompt, splices the edit into it, submits
// the job and blocks until the worker has finished. Bad input therefore ends the call before
// anything reaches the scheduler. The reply holds the generated rows and the row at which
// generation ended.
json call_fill(ServerState & state, const json & call) {
    const kavel3_model & model = state.model;
    const int K = int(model.hparams.n_codebooks);
    const int codebook_size = int(model.hparams.codebook_size);

    const bool normalize = set(call, "text_normalization") ? call["text_normalization"].get<bool>() : true;
    const std::string normalized = normalize_text(state, call.at("text").get<std::string>(),
                                                  call.at("language").get<std::string>(), normalize);
    const std::vector<int32_t> buckets = resolve_condition_buckets(state, call);
    // Empty means that no speaker was given; both the steering and the prompt options then receive
    // a null pointer instead of an empty vector.
    std::vector<float> embedding;
    if (set(call, "speaker_embedding")) {
        for (const json & value : call["speaker_embedding"]) {
            embedding.push_back(checked_float(value, "speaker_embedding"));
        }
    }
    const std::optional<kavel3_steer_release_frames> release = resolve_steer_release(state, call);
    kavel3_steering steering;
    // Without controls the steering keeps its default state and no bundle has to be loaded. With
    // them, a dose set that cannot be resolved is answered with 400 and the resolver's own
    // message.
    if (set(call, "controls")) {
        require_steer_bundle(state);
        std::map<std::string, double> doses;
        for (auto it = call["controls"].begin(); it != call["controls"].end(); ++it) {
            doses[it.key()] = checked_float(it.value(), "controls");
        }
        const std::string controls_text = set(call, "controls_text") ? call["controls_text"].get<std::string>() : "";
        std::string error;
        if (!kavel3_steer_resolve(state.steer, doses, {}, int(utf8_length(controls_text)), 1.0,
                                  embedding.empty() ? nullptr : &embedding, steering, error,
                                  release ? &*release : nullptr)) {
            fail(400, error);
        }
    }
    const kavel3_sampling sampling = fill_sampling(call, K);

    const std::vector<kavel3_edit::Span> spans = fill_spans(call);
    std::vector<std::vector<int32_t>> fills;
    for (const json & fill : call.at("fills")) {
        fills.push_back(flat_rows(fill, K, codebook_size));
    }
    checked_int32(call.at("min_frames"), "min_frames");  // required, but it changes nothing
    const int32_t max_tokens = checked_int32(call.at("max_tokens"), "max_tokens");
    if (max_tokens < 1) {
        throw std::invalid_argument("max_tokens must be at least 1");
    }
    const std::vector<int32_t> window = flat_rows(call.at("window_codes"), K, codebook_size);

    auto job = std::make_shared<ReqJob>();
    kavel3_prompt_options options;
    // The options only borrow the embedding's storage, so the vector must stay alive and unchanged
    // until the prompt has been built.
    options.speaker_embedding = embedding.empty() ? nullptr : embedding.data();
    options.condition_buckets = buckets;
    options.silence_prefill_frames = 0;
    std::string error;
    if (!kavel3_build_prompt(model, normalized, options, job->prompt, &error)) {
        fail(400, error.empty() ? "could not build the edit prompt" : error);
    }
    const kavel3_edit::Layout layout{K, int32_t(model.hparams.audio_pad_id), int32_t(model.hparams.text_vocab),
                                     model.span_end_id};
    // Replaces the plain prompt by one that also carries the window, its spans and the fills
    // already made. The row count has to be computed again from the new length, at K + 1 ids per
    // row: with K = 8, 900 ids are 100 rows.
    job->prompt.ids = kavel3_edit::edit_prompt_tokens(job->prompt.ids, window, spans, fills, layout);
    job->prompt.rows = int32_t(job->prompt.ids.size() / size_t(K + 1));
    // Must come before the request is filled in, since accent_index and accent_strength are copied
    // from the prompt's conditioning below.
    if (state.accents && state.accents->edit_index >= 0) {
        job->prompt.conditioning.accent = state.accents->edit_index;
        job->prompt.conditioning.accent_strength = 1.0f;
    }
    // Uses the row count of the spliced prompt, so this must follow the edit. The call's
    // max_tokens is first capped by the server's own limit: 5000 asked with a limit of 2000 enters
    // the budget as 2000.
    const int frames = fit_frame_budget(state, job->prompt.rows, std::min(max_tokens, state.max_frames));

    job->prompt_rows.assign(job->prompt.ids.begin(), job->prompt.ids.end());
    job->prompt_row_count = job->prompt.rows;
    GenReq & req = job->req;
    req.stream = false;
    req.sampling = sampling;
    req.max_frames = frames;
    req.accent_index = job->prompt.conditioning.accent;
    req.accent_strength = job->prompt.conditioning.accent_strength;
    req.steering = std::move(steering);
    // Generation for a fill ends at the span end code, the same id that the layout above was
    // given.
    req.end_code = model.span_end_id;
    req.fill_job = true;
    req.decoder = state.decoders.empty() ? nullptr : state.decoders.front().get();
    // The worker may start on the job at once, so every field of the prompt and request has to be
    // set before this line.
    submit_job(state, job);

    // The predicate covers a job that finished before the wait began as well as spurious wakeups.
    // The lock is held until the return, so the results are read under the job's mutex.
    std::unique_lock<std::mutex> lock(job->mutex);
    job->cv.wait(lock, [&job] { return job->done; });
    if (job->failed) {
        fail(500, "generation failed");
    }
    std::vector<int32_t> rows = job->codes;
    // Leaves the last row out of the reply, working on a copy so that job->codes keeps it. With K
    // = 8, 80 codes shrink to 72, or 9 rows; fewer codes than one row are left as they are.
    if (rows.size() >= size_t(K)) {
        rows.resize(rows.size() - size_t(K));
    }
    return {{"eos_frame", job->end_row}, {"rows", rows_json(rows, K)}};
}

}  // namespace ksv
