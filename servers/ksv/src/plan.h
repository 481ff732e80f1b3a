#pragma once

// Generation requests: the record of one generation's parameters (GenReq), the
// plan built from a validated GenerateRequest body (GenReq plus the prompt, the
// guidance twin and the span-follow mode), request planning and the resolvers it
// uses, and the token ranges that let control spans follow the reading position.
// Every refusal is an HttpError 400 with a fixed message.

#include "decoders.h"
#include "speakers.h"

#include "kavel3-laci-heads.h"
#include "kavel3-prompt.h"
#include "kavel3-sampler.h"
#include "kavel3-span-follow.h"
#include "kavel3-steer.h"
#include "kavel3-tokenizer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ksv {

using json = nlohmann::json;

struct ServerState;

// One generation's parameters after planning. The pointers refer to objects the
// server state owns.
struct GenReq {
    std::string text;      // what the prompt builder reads (normalized, start marker, short-text filler)
    std::string raw_text;  // the request's text as sent; control spans refer to it
    std::string language;
    kavel3_sampling sampling;
    int32_t max_frames = 0;
    std::string speaker_mode;
    std::vector<int32_t> reference_codes;  // rows x n_codebooks
    std::vector<float> speaker_embedding;
    std::vector<int32_t> condition_buckets;  // one per checkpoint condition, or empty
    int32_t silence_prefill_frames;
    std::vector<int32_t> decode_context_codes;  // last rows of reference_codes
    float cfg_scale = 1.0f;
    bool twin_steered = true;
    int32_t accent_index = -1;
    float accent_strength = 0.0f;
    const Decoder * decoder = nullptr;
    double headroom_db = -1.0;
    double fade_out_ms = 0.0;
    bool stream = true;
    bool prefix_decode = false;
    int32_t stream_codebooks;
    bool stream_codebooks_first_only;
    kavel3_steering steering;
    int32_t end_code = -1;  // -1: the checkpoint's end-of-audio id
    int32_t special_mask_frames = 0;
    bool fill_job = false;
    const kavel3_laci::LaciHeads * laci_heads = nullptr;
    std::optional<std::pair<double, bool>> laci_target;  // (target frames, adjust rate)
    int32_t rate_condition = -1;
    std::optional<std::vector<double>> rate_edges;
    int32_t rate_unknown_bucket = -1;
    int32_t rate_first_bucket = -1;
    std::optional<int32_t> rate_bucket;
    std::optional<std::vector<std::vector<float>>> rate_deltas;
    std::optional<int32_t> short_text_token;  // filler's first text token, begin token = 0
    const kavel3_laci::LaciHeads * follow_heads = nullptr;
    std::vector<kavel3_follow::TokenRange> span_tokens;  // per control span, text token indices
    double control_span_lead = 1.0;
    double control_span_lag = 0.0;

    GenReq();  // sampling, silence prefill and stream codebooks from the generation defaults
};

struct GeneratePlan : GenReq {
    kavel3_prompt prompt;
    kavel3_prompt twin;       // no rows without guidance
    std::string twin_kind;    // "speaker", "controls" or empty
    std::string span_follow;  // "reading", "rate" or empty
};

// The key's number when set(request, key), else def.
double num(const json & request, const std::string & key, double def);

// An integer the schema let through, refused (400, naming `key`) outside 32 bits.
int32_t int32_field(const json & value, const std::string & key);

// "[" + the py_repr of each name joined by ", " + "]".
std::string py_list(const std::vector<std::string> & names);

// Plans a body already validated against "GenerateRequest". take: a LACI take (no
// short-text handling).
GeneratePlan plan_generate(ServerState & state, const json & request, const Session & session, bool take);

// The longest text, in bytes, that could fit the prompt rows of the frame budget.
size_t max_text_bytes(const ServerState & state);

// Refuses (400) a plan to be decoded whose frame limit yields no frame of audio:
// the delay pattern holds a frame back until every codebook has been sampled.
void require_decodable_frames(const ServerState & state, const json & request, const GeneratePlan & plan);

// The start of every message about a missing steering bundle.
extern const char NO_STEER_BUNDLE[];

// Refuses (400) controls on a server without a steering bundle.
void require_steer_bundle(const ServerState & state);

// Resolvers of planning.
std::vector<int32_t> resolve_condition_buckets(const ServerState & state, const json & request);
std::optional<kavel3_steer_release_frames> resolve_steer_release(const ServerState & state, const json & request);
void apply_controls(const ServerState & state, const json & request, GenReq & plan);
std::string resolve_language(const json & request);
const Decoder * resolve_decoder(const ServerState & state, const json & request);

// The code-point range of each text token of text in prompt order: (0, 0) for the
// begin token first, (n, n) for the end token last.
std::vector<kavel3_follow::TokenRange> text_token_ranges(const kavel3_tokenizer & tokenizer,
                                                         const std::u32string & text);

// Fills span_tokens when follow_heads is set.
void resolve_follow_tokens(const ServerState & state, GenReq & plan);

}  // namespace ksv
