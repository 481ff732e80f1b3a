// The --request mode: the server library stood up without a server, one
// GenerateRequest body validated and planned as POST /v2/generate would, and the
// plan's prompt (and guidance twin) written instead of generated.

#include "cli-companions.h"
#include "cli-modes.h"
#include "cli-options.h"

#include "gen-settings.h"
#include "http.h"
#include "plan.h"
#include "schema.h"
#include "state.h"

#include "npy.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Empty paths mean the option was absent. The default of 120 steering frames is held to the same
// upper limit as a given number.
struct request_options {
    std::string request_path;
    std::string prompt_path;
    std::string steer_dump_path;
    int steer_frames = 120;
    bool gpu = false;
    std::string spk_encoder;
    std::string qeb_encoder;
    std::string ssl_teacher;
    std::string steer;
    std::string accent_adapters;
};

// A decimal integer read from the start of text (sign, digits); 0 when it starts with none.
int leading_int(const char * text) {
    // strtol stops at the first non-digit, so "12abc" gives 12. The clamp matters where long is
    // wider than int: "3000000000" becomes 2147483647 instead of wrapping.
    const long value = std::strtol(text, nullptr, 10);
    return int(std::max<long>(INT_MIN, std::min<long>(INT_MAX, value)));
}

// Starts at argv[2], as argv[1] is the backbone. A repeated option overwrites the earlier value,
// and the word after a valued option is taken as its value even if it begins with dashes.
bool parse_request_options(int argc, char ** argv, request_options & o) {
    struct valued {
        const char * name;
        std::string * target;
    };
    const valued files[] = {
        {"--request", &o.request_path},
        {"--build-prompt", &o.prompt_path},
        {"--dump-steer", &o.steer_dump_path},
        {"--spk-encoder", &o.spk_encoder},
        {"--qeb-encoder", &o.qeb_encoder},
        {"--ssl-teacher", &o.ssl_teacher},
        {"--steer", &o.steer},
        {"--accent-adapters", &o.accent_adapters},
    };
    for (int i = 2; i < argc; ++i) {
        const char * word = argv[i];
        const bool has_value = i + 1 < argc;
        bool known = false;
        // A valued option at the very end has no value, so it matches nothing here and falls
        // through to the final return false, like an unknown word.
        for (const valued & option : files) {
            if (std::strcmp(word, option.name) == 0 && has_value) {
                *option.target = argv[++i];
                known = true;
                break;
            }
        }
        if (known) {
            continue;
        }
        if (std::strcmp(word, "--steer-frames") == 0 && has_value) {
            o.steer_frames = leading_int(argv[++i]);
        } else if (std::strcmp(word, "--gpu") == 0) {
            // The last of --gpu and --cpu wins.
            o.gpu = true;
        } else if (std::strcmp(word, "--cpu") == 0) {
            o.gpu = false;
        } else {
            return false;
        }
    }
    return true;
}

bool read_json(const std::string & path, nlohmann::json & body) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, malformed JSON yields a discarded value, so a bad body and an
    // unreadable file both end as false.
    body = nlohmann::json::parse(text, nullptr, false);
    return !body.is_discarded();
}

// An option is taken as given without a check. The search may find nothing, and the empty path is
// then passed on rather than reported here.
std::string option_or_companion(const std::string & option, const std::string & backbone, const char * name) {
    return option.empty() ? mp_find_companion(backbone, name) : option;
}

// "ids.npy" -> "ids.twin.npy"; a name without ".npy" gets ".twin.npy" appended.
std::string twin_path(const std::string & prompt_path) {
    const std::string suffix = ".npy";
    // The size test must come first: for a shorter name the subtraction would wrap and compare
    // would throw. The match is case-sensitive, so "ids.NPY" becomes "ids.NPY.twin.npy".
    const bool npy_name = prompt_path.size() >= suffix.size() &&
                          prompt_path.compare(prompt_path.size() - suffix.size(), suffix.size(), suffix) == 0;
    return (npy_name ? prompt_path.substr(0, prompt_path.size() - suffix.size()) : prompt_path) + ".twin.npy";
}

bool save_plan_prompt(const std::string & path, const kavel3_model & model, const kavel3_prompt & prompt) {
    // The ids are converted to float because cli_save_prompt takes a float vector.
    return cli_save_prompt(path, model, std::vector<float>(prompt.ids.begin(), prompt.ids.end()), prompt);
}

// Compact, as the HTTP API answers; invalid UTF-8 becomes U+FFFD.
std::string compact(const nlohmann::json & body) {
    // The replace handler matters because the default one throws on invalid UTF-8, and this is
    // called from inside catch blocks, where a throw would escape run_request.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The planner's missing-bundle text tells a server to place steer.gguf next to the backbone;
// this mode reads a bundle only from --steer.
std::string without_steer_companion(std::string text) {
    const std::string server_hint = "place steer.gguf next to the backbone or pass --steer";
    // The search works on already dumped JSON because the hint has no characters that JSON
    // escapes. Text without the hint comes back unchanged.
    const size_t at = text.find(server_hint);
    if (at != std::string::npos) {
        text.replace(at, server_hint.size(), "pass --steer");
    }
    return text;
}

// The same three parts decide in cli_prepare_run's steering whether controls act on hidden states.
bool steering_present(const kavel3_steering & steering) {
    return !steering.base.empty() || !steering.release.empty() || !steering.spans.empty();
}

// Rows of per-frame hidden deltas; a frame whose delta has another length stays zero.
bool dump_steering(const std::string & path, const kavel3_steering & steering, int frames) {
    // One row holds the deltas of all sources side by side: 2 sources of 1024 values give a width
    // of 2048. A negative hidden size counts as 0. The caller has already ruled out frames below
    // 1, which would turn into a huge size in the next line.
    const size_t width = steering.sources.size() * size_t(std::max(steering.hidden_size, 0));
    std::vector<float> rows(size_t(frames) * width, 0.0f);
    std::vector<float> delta;
    for (int k = 0; k < frames; ++k) {
        steering.delta_at(k, delta);
        if (delta.size() == width) {
            std::copy(delta.begin(), delta.end(), rows.begin() + std::ptrdiff_t(size_t(k) * width));
        }
    }
    const bool written = npy::save_f32(path, rows.data(), {int64_t(frames), int64_t(width)});
    std::printf("steer: %d frames x %zu -> %s\n", frames, width, path.c_str());
    return written;
}

// Returns 0 when the files are written, 1 for a problem with options, files or setup, and 2 when
// the request itself is refused with an HTTP-style status. The cheap checks on options and body
// come first, so a bad request fails before the backbone is loaded.
int run_request(ksv::ServerState & state, const request_options & o, const std::string & backbone) {
    if (o.request_path.empty() || o.prompt_path.empty()) {
        std::fputs("error: --request needs --build-prompt <ids.npy>\n", stderr);
        return 1;
    }
    // The dump holds no more frames than one request can generate.
    if (o.steer_frames > state.max_frames) {
        std::fprintf(stderr, "error: --steer-frames must be at most %d, the frame budget of a request\n",
                     int(state.max_frames));
        return 1;
    }
    nlohmann::json body;
    if (!read_json(o.request_path, body)) {
        std::fprintf(stderr, "error: cannot read JSON request %s\n", o.request_path.c_str());
        return 1;
    }
    // A value here means failure: it holds the error body, printed with the 422 status.
    if (const std::optional<nlohmann::json> errors = ksv::schema::validate("GenerateRequest", body)) {
        std::fprintf(stderr, "422 %s\n", compact(*errors).c_str());
        return 2;
    }
    std::string message;
    if (!ksv::configure_silence_prefill(state, message)) {
        std::fprintf(stderr, "error: %s\n", message.c_str());
        return 1;
    }
    state.gpu = o.gpu;
    // The companion paths are stored in the state before planning, which gets them only through
    // the state.
    state.spk_encoder_path = option_or_companion(o.spk_encoder, backbone, "spk-encoder.gguf");
    state.qeb_encoder_path = option_or_companion(o.qeb_encoder, backbone, "qeb-encoder.gguf");
    state.ssl_teacher_path = option_or_companion(o.ssl_teacher, backbone, "ssl-teacher.gguf");
    state.accents_path = option_or_companion(o.accent_adapters, backbone, "accents.gguf");
    if (!kavel3_model_load(state.model, backbone.c_str(), state.gpu)) {
        return 1;
    }
    state.model_path = backbone;
    // Has to follow the model load, because the budget is compared with the backbone's context.
    // For a budget of 1000 frames the message asks for a context above 1016 rows.
    if (!ksv::configure_frame_budget(state, message)) {
        // this mode has no --max: the fixed budget needs a backbone with a longer context
        std::fprintf(stderr,
                     "error: the backbone's context of %u rows is too short for the request frame budget of %d "
                     "frames; use a backbone with a context above %d rows\n",
                     unsigned(state.model.hparams.n_ctx), int(state.max_frames), int(state.max_frames) + 16);
        return 1;
    }
    // Unlike the other companions, a bundle is never searched for. steer_loaded is set only after
    // a successful load, so the planner can tell an absent bundle from a loaded one.
    if (!o.steer.empty()) {
        if (!kavel3_steer_load(state.steer, o.steer.c_str(), state.model, message)) {
            std::fprintf(stderr, "error: --steer %s: %s\n", o.steer.c_str(), message.c_str());
            return 1;
        }
        state.steer_loaded = true;
    }
    if (!ksv::load_accent_adapters(state, message)) {
        std::fprintf(stderr, "error: %s\n", message.c_str());
        return 1;
    }

    ksv::GeneratePlan plan;
    // HttpError is caught first so that its own status and body are printed; other standard
    // exceptions become a 500 with their text as the detail. Both exit with 2.
    try {
        plan = ksv::plan_generate(state, body, std::nullopt, false);
    } catch (const ksv::HttpError & e) {
        std::fprintf(stderr, "%d %s\n", e.status, without_steer_companion(compact(e.body)).c_str());
        return 2;
    } catch (const std::exception & e) {
        // what the route wrapper answers for any other failure
        std::fprintf(stderr, "500 %s\n", compact(nlohmann::json{{"detail", e.what()}}).c_str());
        return 2;
    }

    // A negative index means no accent. The test stands before the first save, so a refused
    // request leaves no prompt files behind.
    if (plan.accent_index >= 0) {
        // the sidecar carries no accent: the caller chooses it again when generating
        std::fputs("error: the prompt files carry no accent; drop \"accent\" from the request and pass --accent "
                   "when generating from them\n",
                   stderr);
        return 1;
    }

    // Used only for the printed shape: 10 codebooks are shown as 11 columns.
    const int width = int(state.model.hparams.n_codebooks) + 1;
    bool written = save_plan_prompt(o.prompt_path, state.model, plan.prompt);
    const std::string twin_file = twin_path(o.prompt_path);
    // A twin with no rows means the plan has none, and then no second file is written. A failed
    // prompt save also skips the twin.
    if (plan.twin.rows > 0 && written) {
        written = save_plan_prompt(twin_file, state.model, plan.twin);
    }
    std::printf("build-prompt: %d rows x %d -> %s", plan.prompt.rows, width, o.prompt_path.c_str());
    if (plan.twin.rows > 0) {
        std::printf(" (+ %s twin -> %s)", plan.twin_kind.c_str(), twin_file.c_str());
    }
    std::printf("\n");
    if (!written) {
        return 1;
    }
    // Asking for a dump when the plan has no steering, or with a frame count of 0 or less, writes
    // no dump and still succeeds. This test also keeps dump_steering from being called with a
    // negative count.
    if (!o.steer_dump_path.empty() && steering_present(plan.steering) && o.steer_frames > 0) {
        return dump_steering(o.steer_dump_path, plan.steering, o.steer_frames) ? 0 : 1;
    }
    return 0;
}

}  // namespace

// The caller must have made sure that argv[1] exists, since it is passed on as the backbone
// without a look at argc. The state is local, so the model and plan data last for just this one
// request.
int cli_request_prompt_main(int argc, char ** argv) {
    ksv::ServerState state;
    state.voices_dir.clear();
    request_options o;
    if (!parse_request_options(argc, argv, o)) {
        cli_usage(argv[0]);
        return 1;
    }
    return run_request(state, o, argv[1]);
}
