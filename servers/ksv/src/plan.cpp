// Request planning: a validated GenerateRequest body checked against the loaded
// checkpoint and the server's settings and turned into a GeneratePlan.

#include "plan.h"

#include "capabilities.h"
#include "gen-settings.h"
#include "http.h"
#include "state.h"
#include "util.h"

#include "kavel3-generation.h"
#include "kavel3-short-text.h"
#include "kavel3-text.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace ksv {

namespace {

const char START_MARKER[] = "\xEE\x80\x82";  // U+E002

// A text shorter than the three bytes of the marker compares unequal, so an empty text is fine
// here.
bool starts_with_marker(const std::string & text) {
    return text.compare(0, 3, START_MARKER) == 0;
}

uint32_t drawn_seed() {
    static std::mutex mutex;
    // The device is shared by all callers and its calls are not synchronized by the standard
    // library, hence the lock.
    static std::random_device device("default");
    std::lock_guard<std::mutex> lock(mutex);
    // Clearing the top bit keeps drawn seeds in 0..2147483647, so they also fit a signed 32-bit
    // integer.
    return uint32_t(device()) & 0x7FFFFFFFu;
}

// Reduces any JSON number to 32 bits: 4294967296 becomes 0 and -1 becomes 4294967295. Unsigned is
// tested first because is_number_integer is true for unsigned values as well.
uint32_t given_seed(const json & value) {
    if (value.is_number_unsigned()) {
        return uint32_t(value.get<uint64_t>());
    }
    if (value.is_number_integer()) {
        return uint32_t(value.get<int64_t>());
    }
    // The fraction is cut off, and the step through int64_t is needed because converting a
    // negative double straight to an unsigned type is undefined: -1.5 becomes -1, then 4294967295.
    return uint32_t(int64_t(value.get<double>()));
}

// A mode alone is not a prompt: reference mode without codes, or embedding mode without a vector,
// counts as none.
bool has_speaker_prompt(const GenReq & plan) {
    return (plan.speaker_mode == "reference" && !plan.reference_codes.empty()) ||
           (plan.speaker_mode == "embedding" && !plan.speaker_embedding.empty());
}

// The result points into the state's map, so a plan that keeps it depends on the state staying
// loaded. Null means the language has no heads.
const kavel3_laci::LaciHeads * heads_for(const ServerState & state, const std::string & language) {
    const auto it = state.laci_heads.find(language);
    return it == state.laci_heads.end() ? nullptr : &it->second;
}

// Fields that are not set keep the values already in sampling.
void apply_sampling(const json & request, kavel3_sampling & sampling, int32_t n_codebooks) {
    if (set(request, "temperature"))
        sampling.temperature = float(request["temperature"].get<double>());
    if (set(request, "topk"))
        sampling.topk = int32_field(request["topk"], "topk");
    if (set(request, "top_p"))
        sampling.top_p = float(request["top_p"].get<double>());
    if (set(request, "min_p"))
        sampling.min_p = float(request["min_p"].get<double>());
    if (set(request, "repetition_penalty")) {
        sampling.repetition_penalty = float(request["repetition_penalty"].get<double>());
    }
    if (set(request, "repetition_window"))
        sampling.repetition_window = int32_field(request["repetition_window"], "repetition_window");
    if (set(request, "repetition_codebooks")) {
        sampling.repetition_codebooks = int32_field(request["repetition_codebooks"], "repetition_codebooks");
    }
    // A negative count, sent or already there, stands for all codebooks.
    if (sampling.repetition_codebooks < 0) {
        sampling.repetition_codebooks = n_codebooks;
    }
    sampling.seed = set(request, "seed") ? given_seed(request["seed"]) : drawn_seed();
    // Derived from the final temperature, so it must follow the assignments above; a temperature
    // of 0 or less selects greedy sampling.
    sampling.greedy = sampling.temperature <= 0.0f;
}

// Index of the filler's first token among the extended text's tokens, or none when
// the text does not count as short.
std::optional<int32_t> short_text_token(const ServerState & state, const std::string & text,
                                        const std::string & language, std::string & extended) {
    const kavel3_tokenizer & tokenizer = state.model.tokenizer;
    const kavel3_short::Registry & rules = *kavel3_short::registry();
    const std::u32string marker = utf8_to_u32(rules.pause_marker);
    const auto filler = rules.fillers.find(language);
    // Pause markers start at U+E003 and index pause_ids, so U+E004 needs at least two pause ids.
    // The lower bound is tested first because the subtraction is unsigned.
    if (tokenizer.vocab.empty() || marker.empty() || marker[0] < 0xE003 ||
        marker[0] - 0xE003 >= tokenizer.pause_ids.size() || filler == rules.fillers.end()) {
        return std::nullopt;
    }
    const std::u32string points = utf8_to_u32(text);
    int words = 0;
    bool after_space = true;
    for (const char32_t cp : points) {
        // A text with a marker of its own is left alone. This includes U+E002, so a text that
        // begins with the start marker is not extended.
        if (cp >= 0xE000 && cp <= 0xE00A) {
            return std::nullopt;
        }
        const bool space = is_py_space(cp);
        // A word begins where a non-space follows a space or the start, so "  a bc " counts two.
        words += !space && after_space ? 1 : 0;
        after_space = space;
    }
    if (words > rules.max_words) {
        return std::nullopt;
    }
    std::vector<int32_t> text_ids;
    std::vector<int32_t> filler_ids;
    std::string error;
    if (!kavel3_payload_ids(tokenizer, text, text_ids, error) ||
        !kavel3_payload_ids(tokenizer, filler->second, filler_ids, error) || text_ids.empty()) {
        return std::nullopt;
    }
    // Compares the ratio of text tokens to filler tokens by cross-multiplying, which avoids
    // rounding. With a limit of 1:2 and 10 filler tokens, 5 text tokens pass (10 <= 10) and 6 do
    // not (12 > 10).
    if (int64_t(text_ids.size()) * rules.max_ratio[1] > int64_t(filler_ids.size()) * rules.max_ratio[0]) {
        return std::nullopt;
    }
    // Written only once every check has passed, so the caller's string is untouched whenever none
    // is returned.
    extended = text + rules.pause_marker + filler->second;
    const std::u32string all = utf8_to_u32(extended);
    const std::vector<kavel3_follow::TokenRange> ranges = text_token_ranges(tokenizer, all);
    const int32_t length = int32_t(points.size());
    for (size_t i = 0; i < ranges.size(); ++i) {
        const auto [s, e] = ranges[i];
        // The code point at index length is the start of the pause marker, so only ranges after it
        // can belong to the filler. For "Hi" the marker sits at 2 and the search accepts starts
        // from 3. Tokens of white space alone are passed over.
        if (s > length && s < e &&
            std::any_of(all.begin() + s, all.begin() + e, [](char32_t cp) { return !is_py_space(cp); })) {
            return int32_t(i);
        }
    }
    // The filler did tokenize above, so this is a broken server setup and not a bad request; it is
    // thrown as a plain runtime error instead of a 400.
    throw std::runtime_error("short text: the filler has no token");
}

}  // namespace

// Takes the server-wide generation defaults at construction, so a plan is usable before any
// request field is applied.
GenReq::GenReq()
    : silence_prefill_frames(kavel3_generation().silence_prefill_default),
      stream_codebooks(kavel3_generation().stream_codebooks_default),
      stream_codebooks_first_only(kavel3_generation().stream_first_only) {}

size_t max_text_bytes(const ServerState & state) {
    // Vocabulary keys spell each byte in one or two bytes: their length bounds a token's bytes.
    size_t longest = 1;
    // Starting from 1 keeps the limit above zero even when the tokenizer has no vocabulary. With a
    // budget of 2048 rows and a longest key of 64 bytes the limit is 2048 * 64 * 4 = 524288 bytes.
    for (const auto & token : state.model.tokenizer.vocab) {
        longest = std::max(longest, token.first.size());
    }
    for (const auto & token : state.model.tokenizer.added_tokens) {
        longest = std::max(longest, token.first.size());
    }
    // Every text token takes a prompt row; the normalizer may drop some of the text
    // (runs of white space, markup), which the fourfold allowance leaves room for.
    return size_t(std::max(state.frame_budget, 1)) * longest * 4;
}

// Works on a finished plan, since max_frames is final only after plan_generate has fitted it to
// the prompt's rows.
void require_decodable_frames(const ServerState & state, const json & request, const GeneratePlan & plan) {
    const int32_t least = int32_t(state.model.hparams.n_codebooks);
    if (plan.max_frames >= least) {
        return;
    }
    // Tells the two causes apart: a max_tokens that was too small by itself is blamed first,
    // otherwise the prompt has used up the frame budget.
    if (set(request, "max_tokens") && request["max_tokens"].get<int64_t>() < least) {
        fail(400, "max_tokens must be at least " + std::to_string(least) + ", the smallest frame limit that yields audio");
    }
    fail(400, "TTS input len " + std::to_string(std::max(plan.prompt.rows, plan.twin.rows)) + " leaves fewer than " +
                  std::to_string(least) + " frames of " + std::to_string(state.frame_budget));
}

// Runs from cheap checks to costly work: fields and speaker first, then controls, CFG and LACI,
// then normalization, and last the prompt and its twin. The order matters, since later steps read
// plan fields set earlier. The plan keeps pointers to decoders and heads owned by the state.
// `take` only rules out the short-text extension.
GeneratePlan plan_generate(ServerState & state, const json & request, const Session & session, bool take) {
    const kavel3_model & model = state.model;
    const int32_t n = int32_t(model.hparams.n_codebooks);
    GeneratePlan plan;

    const std::string text = request.value("text", json()).get<std::string>();
    // Refused before any work: normalizing and tokenizing a text costs far more than its bytes.
    const size_t most = max_text_bytes(state);
    if (text.size() > most) {
        fail(400, "text is too long for the model's context: " + std::to_string(text.size()) + " bytes, at most " +
                      std::to_string(most));
    }
    plan.decoder = resolve_decoder(state, request);
    plan.raw_text = text;
    const double speaker_scale = num(request, "speaker_cfg_scale", 1.0);
    const double controls_scale = num(request, "controls_cfg_scale", 1.0);

    const std::vector<std::string> modes = checkpoint_speaker_modes(state);
    // The checkpoint's first mode is the default. With no modes the default is empty and any mode
    // the request names is refused.
    std::string mode = modes.empty() ? std::string() : modes.front();
    if (set(request, "speaker_mode")) {
        mode = request["speaker_mode"].get<std::string>();
        if (std::find(modes.begin(), modes.end(), mode) == modes.end()) {
            fail(400, "speaker_mode=" + py_repr(mode) +
                          " is not available for this checkpoint (supported: " + py_list(modes) + ")");
        }
    }
    plan.condition_buckets = resolve_condition_buckets(state, request);
    SpeakerPrompt speaker = resolve_request_speaker(state, request, session, mode);
    // The mode is taken from the resolved speaker, not from the request, and the later tests read
    // this one.
    plan.speaker_mode = speaker.mode;
    plan.reference_codes = std::move(speaker.reference_codes);
    plan.speaker_embedding = std::move(speaker.embedding);
    plan.language = resolve_language(request);

    plan.max_frames = state.max_frames;
    if (set(request, "max_tokens")) {
        const int64_t tokens = request["max_tokens"].get<int64_t>();
        if (tokens < 1) {
            fail(400, "max_tokens must be positive.");
        }
        // The minimum is taken in 64 bits before narrowing, so a max_tokens of 5000000000 becomes
        // the server's limit and does not wrap.
        plan.max_frames = int32_t(std::min<int64_t>(tokens, state.max_frames));
    }

    const bool start_immediately = set(request, "start_immediately") && request["start_immediately"].get<bool>();
    const bool start_marker = start_immediately || starts_with_marker(text);
    // A start marker turns the default silence off, but a silence_prefill_frames sent with the
    // request still wins below.
    plan.silence_prefill_frames = start_marker || !state.silence_prefill_default ? 0 : state.silence_prefill_frames;
    const int32_t prefill_max = kavel3_generation().silence_prefill_max;
    if (set(request, "silence_prefill_frames")) {
        const int64_t frames = request["silence_prefill_frames"].get<int64_t>();
        if (frames < 0 || frames > prefill_max) {
            fail(400, "silence_prefill_frames must be 0.." + std::to_string(prefill_max));
        }
        plan.silence_prefill_frames = int32_t(frames);
    }
    if (set(request, "stream_codebooks")) {
        const int64_t codebooks = request["stream_codebooks"].get<int64_t>();
        if (codebooks < 1 || codebooks > n) {
            fail(400, "stream_codebooks must be 1.." + std::to_string(n));
        }
        plan.stream_codebooks = int32_t(codebooks);
    }
    if (set(request, "stream_codebooks_scope")) {
        const std::string scope = request["stream_codebooks_scope"].get<std::string>();
        if (scope != "first" && scope != "all") {
            fail(400, "stream_codebooks_scope must be first or all");
        }
        plan.stream_codebooks_first_only = scope == "first";
    }
    // Without a decoder that takes partial frames, the full codebook count replaces whatever was
    // asked for above.
    if (plan.decoder == nullptr || !qeb_partial_frames(plan.decoder->model)) {
        plan.stream_codebooks = n;
    }

    const std::string accent = set(request, "accent") ? request["accent"].get<std::string>() : std::string();
    // An empty accent and "none" both leave the plan's accent fields at their defaults.
    if (!accent.empty() && accent != "none") {
        const std::vector<std::string> loaded = server_accents(state);
        if (std::find(loaded.begin(), loaded.end(), accent) == loaded.end()) {
            fail(400, "Unknown accent " + py_repr(accent) + "; loaded accents: " +
                          (loaded.empty() ? "none (load accent adapters)" : join(loaded, ", ")) + ".");
        }
        // state.accents is dereferenced only here, after the name was found among the loaded
        // accents.
        plan.accent_index = kavel3_accent_index(*state.accents, accent);
        plan.accent_strength = float(num(request, "accent_strength", 1.0));
    }

    // Must follow the speaker step: it reads speaker_mode and may be given the speaker embedding
    // to write to.
    apply_controls(state, request, plan);
    const kavel3_laci::LaciHeads * language_heads = heads_for(state, plan.language);
    // Following the reading needs resolved spans and heads for the language. If either is missing
    // the request is not refused; its spans are reported as "rate" below.
    if (set(request, "control_span_follow") && request["control_span_follow"] == "reading" &&
        !plan.steering.spans.empty() && language_heads != nullptr) {
        plan.follow_heads = language_heads;
        plan.control_span_lead = num(request, "control_span_lead", 1.0);
        plan.control_span_lag = num(request, "control_span_lag", 0.0);
    }
    const bool has_spans = set(request, "control_spans") && !request["control_spans"].empty();
    if (has_spans) {
        plan.span_follow = plan.follow_heads ? "reading" : "rate";
    }

    // Only an explicit false turns streaming off, and prefix decoding goes off with it.
    if (set(request, "stream") && !request["stream"].get<bool>()) {
        plan.stream = false;
        plan.prefix_decode = false;
    } else {
        plan.stream = true;
        plan.prefix_decode = set(request, "stream_decode") ? request["stream_decode"] == "prefix"
                                                           : state.stream_decode_default == "prefix";
    }

    // A scale of exactly 1 means no guidance and therefore no twin.
    if (speaker_scale != 1.0) {
        if (!has_speaker_prompt(plan)) {
            fail(400,
                 "Speaker CFG needs a speaker prompt: speaker_mode=reference with reference audio or codes, or "
                 "speaker_mode=embedding with a clip or an embedding");
        }
        if (controls_scale != 1.0) {
            fail(400, "Speaker and controls CFG cannot be combined");
        }
        if (state.max_slots < 2) {
            fail(400, "speaker CFG needs --batch >= 2 (the CFG twin takes a second slot)");
        }
        plan.cfg_scale = float(speaker_scale);
        // Controls guidance applies only with steering and a speaker embedding. Otherwise a
        // controls_cfg_scale other than 1 is passed over without an error.
        plan.twin_kind = "speaker";
    } else if (controls_scale != 1.0 && (!plan.steering.base.empty() || !plan.steering.release.empty()) &&
               plan.speaker_mode == "embedding" && !plan.speaker_embedding.empty()) {
        if (state.max_slots < 2) {
            fail(400, "controls CFG needs --batch >= 2 (the CFG twin takes a second slot)");
        }
        // The controls twin gets a copy of the same prompt further down, so this flag is what sets
        // the two apart.
        plan.twin_steered = false;
        plan.cfg_scale = float(controls_scale);
        plan.twin_kind = "controls";
    }

    // Checks the text as sent, before the server adds markers of its own for the start or the
    // pause.
    const std::string marker_problem = kavel3_check_text_markers(model.tokenizer, text, false);
    if (!marker_problem.empty()) {
        fail(400, marker_problem);
    }
    if (start_immediately && model.tokenizer.start_id < 0) {
        fail(400, "start_immediately needs a checkpoint with a start token");
    }

    if (set(request, "laci") && request["laci"].get<bool>()) {
        // Two separate errors: one for a server with no heads at all, one for a language that has
        // none.
        if (state.laci_heads.empty()) {
            fail(400, "LACI is not enabled on this server (start it with --laci-heads LANG=PATH)");
        }
        if (language_heads == nullptr) {
            fail(400, "No LACI alignment heads for language " + py_repr(plan.language) +
                          " (configured: " + join(laci_languages(state), ", ") + ")");
        }
        if (speaker_scale != 1.0 || controls_scale != 1.0) {
            fail(400, "LACI needs speaker_cfg_scale = controls_cfg_scale = 1");
        }
        plan.laci_heads = language_heads;
    }

    const std::string short_mode = set(request, "short_text") ? request["short_text"].get<std::string>() : "auto";
    if (short_mode != "auto" && short_mode != "off") {
        fail(400, "short_text must be 'auto' or 'off'");
    }
    // Short-text handling is a silent extra: when a condition fails the text is simply used as it
    // is. Spans rule it out, as do guidance and `take`.
    const bool short_eligible = short_mode == "auto" && language_heads != nullptr && speaker_scale == 1.0 &&
                                controls_scale == 1.0 && !take && !has_spans;

    apply_sampling(request, plan.sampling, n);
    plan.fade_out_ms = num(request, "fade_out_ms", 0.0);
    plan.headroom_db = num(request, "headroom_db", -1.0);

    if (set(request, "decode_context") && request["decode_context"].get<bool>() && !plan.reference_codes.empty()) {
        const int64_t asked = int64_t(num(request, "decode_context_frames", 0.0));
        // An unset or zero frame count selects the server's default length.
        const int64_t wanted = asked != 0 ? asked : kavel3_generation().decode_context_frames;
        const int64_t k = std::min<int64_t>(wanted, int64_t(plan.reference_codes.size()) / n);
        if (k > 0) {
            // Codes are stored n per frame, so the last k frames are the last k * n values. With n
            // = 9 and 450 codes there are 50 frames, and k = 20 copies the final 180 values. A k
            // of zero or less copies nothing.
            plan.decode_context_codes.assign(plan.reference_codes.end() - k * n, plan.reference_codes.end());
        }
    }

    const bool normalize = !(set(request, "text_normalization") && !request["text_normalization"].get<bool>());
    plan.text = normalize_text(state, text, plan.language, normalize);
    // Adds the marker for start_immediately, or puts it back if normalization dropped it; the test
    // prevents a second one.
    if (start_marker && !starts_with_marker(plan.text)) {
        plan.text = START_MARKER + plan.text;
    }

    if (short_eligible) {
        std::string extended;
        // Runs on the normalized text, because the returned index counts tokens of the text that
        // goes into the prompt.
        if (const std::optional<int32_t> token = short_text_token(state, plan.text, plan.language, extended)) {
            plan.text = extended;
            plan.short_text_token = token;
            // Set even when the request did not ask for LACI, so non-null heads do not imply that
            // it did.
            plan.laci_heads = language_heads;
        }
    }
    // Placed after the last change to plan.text; a later edit would shift the code points that the
    // token ranges refer to.
    resolve_follow_tokens(state, plan);

    kavel3_prompt_options options;
    if (plan.speaker_mode == "reference" && !plan.reference_codes.empty()) {
        // The options borrow the plan's buffers, so these vectors must not be changed until the
        // prompt is built.
        options.reference_codes = plan.reference_codes.data();
        options.reference_frames = int32_t(plan.reference_codes.size()) / n;
    } else if (plan.speaker_mode == "embedding" && !plan.speaker_embedding.empty()) {
        options.speaker_embedding = plan.speaker_embedding.data();
    }
    options.condition_buckets = plan.condition_buckets;
    options.silence_prefill_frames = plan.silence_prefill_frames;
    std::string error;
    if (!kavel3_build_prompt(model, plan.text, options, plan.prompt, &error)) {
        fail(400, "could not build the prompt: " + error);
    }
    // The accent is not among the prompt options, so it is written into the built prompt. Doing it
    // before the twin is made lets a copied twin carry it too.
    plan.prompt.conditioning.accent = plan.accent_index;
    plan.prompt.conditioning.accent_strength = plan.accent_strength;
    if (plan.twin_kind == "speaker") {
        if (!kavel3_build_cfg_twin(model, plan.prompt, plan.twin)) {
            fail(400, "could not build the speaker-CFG twin prompt");
        }
    } else if (plan.twin_kind == "controls") {
        plan.twin = plan.prompt;
    }
    // Repeated for the twin so that both prompts run with the same accent, however the twin was
    // built.
    plan.twin.conditioning.accent = plan.accent_index;
    plan.twin.conditioning.accent_strength = plan.accent_strength;

    // The longer of the two prompts sets the limit, so the frames fit for both. The result can be
    // too small to yield audio, which require_decodable_frames tests on the returned plan.
    plan.max_frames = fit_frame_budget(state, std::max(plan.prompt.rows, plan.twin.rows), plan.max_frames);
    return plan;
}

}  // namespace ksv
