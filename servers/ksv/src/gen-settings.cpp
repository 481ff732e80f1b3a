/*
 * Start-up values are turned into fields of the server state here, and later requests read them
 * back. The start-up steps report trouble by returning false with a message, while fitting a
 * request to the frame budget fails with a 400. The budget and the accent adapters both depend on
 * the loaded model, so the model must be in place before those steps run.
 */
#include "gen-settings.h"

#include "http.h"
#include "state.h"
#include "util.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ksv {

namespace {

// The whole value as a base-10 integer (leading white space and a sign allowed);
// one beyond the range saturates.
bool whole_integer(const char * value, long long & out) {
    char * end = nullptr;
    const long long parsed = std::strtoll(value, &end, 10);
    // `end == value` means no digits were read. Anything after the digits also refuses the value:
    // " 12" gives 12, but "12x" and "12 " are rejected.
    if (end == value || *end != '\0') {
        return false;
    }
    out = parsed;
    return true;
}

}  // namespace

bool configure_silence_prefill(ServerState & state, std::string & message) {
    const kavel3_generation_defaults & defaults = kavel3_generation();
    long long frames = defaults.silence_prefill_default;
    const char * value = std::getenv("KAVEL3_SILENCE_PREFILL_FRAMES");
    long long parsed = 0;
    // A value that is not a whole integer is ignored and the default stays; a negative one becomes
    // 0, so only the upper bound is left to check.
    if (value != nullptr && *value != '\0' && whole_integer(value, parsed)) {
        frames = std::max(parsed, 0LL);
    }
    if (frames > defaults.silence_prefill_max) {
        message = "KAVEL3_SILENCE_PREFILL_FRAMES must be 0.." + std::to_string(defaults.silence_prefill_max);
        return false;
    }
    state.silence_prefill_frames = int32_t(frames);
    const char * on = std::getenv("KAVEL3_SILENCE_PREFILL_DEFAULT");
    const std::string word = lower_ascii(strip(on != nullptr ? on : "1"));
    const bool off = word == "0" || word == "false" || word == "no" || word == "off";
    // With 0 frames there is nothing to prefill, so the default is off whatever the switch says.
    state.silence_prefill_default = !off && state.silence_prefill_frames > 0;
    return true;
}

bool configure_frame_budget(ServerState & state, std::string & message) {
    const int64_t m = state.max_frames;
    const int64_t context = state.model.hparams.n_ctx;
    // With a context of 4096, a maximum of 4079 passes (4095 < 4096) and 4080 is refused.
    if (m <= 0 || m + 16 >= context) {
        message = "--max must be positive and leave prompt headroom in model context";
        return false;
    }
    state.frame_budget = int32_t(std::min(context, m + 4096));
    return true;
}

bool load_accent_adapters(ServerState & state, std::string & message) {
    if (state.accents_path.empty()) {
        return true;
    }
    // The deleter also runs when the load below fails, since this pointer is then the only owner.
    std::shared_ptr<kavel3_accents> accents(new kavel3_accents, [](kavel3_accents * a) {
        kavel3_accents_free(*a);
        delete a;
    });
    if (!kavel3_accents_load(*accents, state.accents_path.c_str(), state.model, message)) {
        return false;
    }
    state.accents = accents;
    // The model gets a plain pointer; state.accents is the owner and must stay set while the model
    // uses it.
    state.model.accents = accents.get();
    std::fprintf(stderr, "kavel3-server: accent adapters %s: %s\n", state.accents_path.c_str(),
                 join(kavel3_accent_names(*accents), ", ").c_str());
    return true;
}

std::vector<std::string> server_accents(const ServerState & state) {
    return state.accents ? kavel3_accent_names(*state.accents) : std::vector<std::string>();
}

int fit_frame_budget(const ServerState & state, int prompt_rows, int requested) {
    const int budget = state.frame_budget;
    if (prompt_rows >= budget) {
        fail(400, "TTS input len " + std::to_string(prompt_rows) + " exceeds " + std::to_string(budget));
    }
    // Prompt and output share the budget: with 6144 in total and a prompt of 6000 rows, a request
    // for 500 frames gets 144.
    return std::min(requested, budget - prompt_rows);
}

std::string normalize_text(const ServerState & state, const std::string & text, const std::string & language, bool on) {
    return on ? state.normalizer.normalize(text, language) : text;
}

}  // namespace ksv
