// The test host run on its own: the example of a host program over the server
// library. It fills the server state from its options (the backbone, the codec
// and the other files the library's messages name), starts the generation
// service, registers every route on one httplib::Server with the HTTP limits a
// host should set, and serves until SIGINT or SIGTERM.

#include "capabilities.h"
#include "decoders.h"
#include "edit.h"
#include "gen-settings.h"
#include "generate.h"
#include "http.h"
#include "phonemize.h"
#include "projects.h"
#include "pyhost.h"
#include "scheduler.h"
#include "speakers.h"
#include "state.h"

#include "kavel3-laci-heads.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Holds what needs further work after parsing, such as files to load or server limits. Options
// that are plain settings of the state are written straight into it by parse.
struct Options {
    std::string backbone;
    std::vector<std::string> codecs;  // --qeb, repeatable; the first is the default decoder
    std::string steer;
    // Tells an explicit --max from the default, because configure lowers only the default to fit
    // the context.
    bool max_given = false;
    std::string host = "127.0.0.1";
    int port = 8080;
    int http_threads = 64;               // slow clients must not take every thread from /v2/health
    int64_t max_body_bytes = 64 << 20;   // every request body, media uploads included
    std::map<std::string, std::string> laci_heads;  // language -> file
};

const char USAGE[] =
    "usage: ksv-example-host BACKBONE.gguf [--qeb CODEC.gguf]... [--host ADDR] [--port N (0: any)]\n"
    "       [--batch N] [--max FRAMES] [--steer steer.gguf] [--laci-heads LANG=PATH]...\n"
    "       [--spk-encoder F] [--qeb-encoder F] [--ssl-teacher F] [--voices DIR] [--lexicon DIR]\n"
    "       [--worker-python PYTHON --python-root DIR] [--studio-projects-dir DIR]\n"
    "       [--http-threads N] [--max-body-bytes N]\n";

// For startup errors only: prints the reason and the usage to stderr and exits with status 2. It
// never returns, so callers need no error path of their own.
[[noreturn]] void refuse(const std::string & message) {
    std::fprintf(stderr, "ksv-example-host: %s\n%s", message.c_str(), USAGE);
    std::exit(2);
}

Options parse(int argc, char ** argv, ksv::ServerState & state) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it looks like, even one that starts with a dash, and
        // moves i past it so that the loop does not read it again.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                refuse(arg + " needs a value");
            }
            return argv[++i];
        };
        const auto number = [&]() -> long long {
            const std::string text = value();
            char * end = nullptr;
            const long long n = std::strtoll(text.c_str(), &end, 10);
            // The empty check is needed because strtoll stops at the terminator of an empty string
            // and returns 0, which would pass as a number. A text such as 12k is caught by *end,
            // and one too large for long long is clamped to the maximum, which the upper limit
            // then rejects.
            if (text.empty() || *end != '\0' || n < 0 || n > (1ll << 40)) {
                refuse(arg + " needs a whole number, not '" + text + "'");
            }
            return n;
        };
        if (arg == "--qeb") {
            o.codecs.push_back(value());
        } else if (arg == "--host") {
            o.host = value();
        } else if (arg == "--port") {
            o.port = int(number());
        } else if (arg == "--batch") {
            state.max_slots = int32_t(number());
        } else if (arg == "--max") {
            state.max_frames = int32_t(number());
            o.max_given = true;
        } else if (arg == "--steer") {
            o.steer = value();
        } else if (arg == "--laci-heads") {
            const std::string pair = value();
            const size_t eq = pair.find('=');
            if (eq == std::string::npos || eq == 0) {
                refuse("--laci-heads needs LANG=PATH");
            }
            // Splits at the first equals sign, so en=a=b.gguf gives the language en and the path
            // a=b.gguf. A language given twice keeps the later path.
            o.laci_heads[pair.substr(0, eq)] = pair.substr(eq + 1);
        } else if (arg == "--spk-encoder") {
            state.spk_encoder_path = value();
        } else if (arg == "--qeb-encoder") {
            state.qeb_encoder_path = value();
        } else if (arg == "--ssl-teacher") {
            state.ssl_teacher_path = value();
        } else if (arg == "--voices") {
            state.voices_dir = value();
        } else if (arg == "--lexicon") {
            state.lexicon_dir = value();
        } else if (arg == "--worker-python") {
            state.python = value();
        } else if (arg == "--python-root") {
            state.root_dir = value();
        } else if (arg == "--studio-projects-dir") {
            state.projects = std::make_unique<ksv::ProjectStore>(value(), int64_t(16) << 20, int64_t(256) << 20);
        } else if (arg == "--http-threads") {
            // Zero is raised to one, since a pool without threads would never answer a request.
            o.http_threads = std::max(1, int(number()));
        } else if (arg == "--max-body-bytes") {
            o.max_body_bytes = number();
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(USAGE, stdout);
            std::exit(0);
        } else if (!arg.empty() && arg[0] != '-' && o.backbone.empty()) {
            // Only the first bare argument is the backbone; a second one falls through to the
            // refusal below.
            o.backbone = arg;
        } else {
            refuse("unknown option " + arg);
        }
    }
    if (o.backbone.empty()) {
        refuse("no backbone given");
    }
    return o;
}

// Everything the state needs before the routes run.
void configure(ksv::ServerState & state, const Options & o) {
    // Comes first because the later steps read the loaded model: the frame limit its context size,
    // the steer file the model itself, and the controls its speaker_dim.
    if (!kavel3_model_load(state.model, o.backbone.c_str(), false)) {
        refuse("cannot load the backbone " + o.backbone);
    }
    state.model_path = o.backbone;
    if (!o.max_given) {  // the default frame limit, held below a small context
        // For a context of 256 rows the limit becomes at most 239. The subtraction is done in
        // int64_t, and a smaller default stays as it is.
        state.max_frames = std::min<int64_t>(state.max_frames, int64_t(state.model.hparams.n_ctx) - 17);
    }
    std::string message;
    if (!o.steer.empty()) {
        if (!kavel3_steer_load(state.steer, o.steer.c_str(), state.model, message)) {
            refuse("--steer " + o.steer + ": " + message);
        }
        state.steer_loaded = true;
    }
    // The chain stops at the first step that fails, so message holds that step's reason.
    if (!ksv::configure_frame_budget(state, message) || !ksv::configure_silence_prefill(state, message) ||
        !ksv::load_accent_adapters(state, message)) {
        refuse(message);
    }
    // Loaded in command-line order, which matters because the first codec is the default decoder.
    for (const std::string & codec : o.codecs) {
        if (!ksv::load_decoder(state, codec, false, message)) {
            refuse(message);
        }
    }
    for (const auto & heads : o.laci_heads) {
        // The loader reports failure by throwing, unlike the steps above; the catch turns that
        // into the same refusal, naming the language and the file.
        try {
            state.laci_heads[heads.first] = kavel3_laci::LaciHeads::load(heads.second);
        } catch (const std::exception & e) {
            refuse("--laci-heads " + heads.first + "=" + heads.second + ": " + e.what());
        }
    }
    if (!state.lexicon_dir.empty() && !ksv::open_phoneme_lexicon(state, message)) {
        refuse(message);
    }
    if (state.steer_loaded) {
        state.controls_json = kavel3_steer_controls_json(state.steer, int(state.model.hparams.speaker_dim));
    }
    if (!state.python.empty()) {
        if (state.root_dir.empty()) {
            refuse("--worker-python needs --python-root, the folder that holds kavel3/workers/pyhost.py");
        }
        // Needs python and root_dir in place, so it follows the check. Editing is switched on only
        // together with a Python host.
        state.pyhost = std::make_unique<ksv::PyHost>(state);
        state.edit_enabled = true;
    }
}

// The handlers keep references to the state, so it must outlive serving. The project store is
// passed as a raw pointer and stays owned by the state.
void register_routes(httplib::Server & server, ksv::ServerState & state) {
    ksv::install_middleware(server);
    ksv::register_capability_routes(server, state);
    ksv::register_generate_routes(server, state);
    ksv::register_speaker_routes(server, state);
    ksv::register_phonemize_routes(server, state);
    ksv::register_edit_routes(server, state);
    ksv::register_project_routes(server, state.projects.get());
}

}  // namespace

int main(int argc, char ** argv) {
    // Signals go to the one thread that waits for them; every thread started later inherits the mask.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    // Must run before any thread is started. With the signals unblocked in some other thread,
    // their default action could end the process there, and sigwait would not get to start an
    // orderly stop.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    auto state = std::make_unique<ksv::ServerState>();
    const Options options = parse(argc, argv, *state);
    configure(*state, options);
    // The state is fully configured by now; the background threads and the routes share it from
    // here on.
    ksv::start_scheduler(*state);
    ksv::start_reference_reaper(*state);

    httplib::Server server;
    // httplib asks for the queue when it begins to listen and deletes it itself, hence the bare
    // new. The captured options live until main returns.
    server.new_task_queue = [&options] { return new httplib::ThreadPool(size_t(options.http_threads)); };
    server.set_payload_max_length(size_t(options.max_body_bytes));
    register_routes(server, *state);
    // Binding is separate from listening so that the port chosen for --port 0 is known and can be
    // printed first. A failure on either path ends up as a value of zero or below.
    const int port = options.port == 0 ? server.bind_to_any_port(options.host)
                                       : (server.bind_to_port(options.host, options.port) ? options.port : -1);
    if (port <= 0) {
        refuse("cannot listen on " + options.host + ":" + std::to_string(options.port));
    }
    std::printf("ksv-example-host: listening on http://%s:%d\n", options.host.c_str(), port);
    // Stdout is fully buffered when it is a pipe, so without the flush a parent process waiting
    // for this line would not see it.
    std::fflush(stdout);

    // Sleeps in sigwait until a stop signal arrives, then makes listen_after_bind return in the
    // main thread.
    std::thread stopper([&server, stop_signals] {
        int signal = 0;
        sigwait(&stop_signals, &signal);
        server.stop();
    });
    server.listen_after_bind();
    if (stopper.joinable()) {
        // Without this, join would wait forever for a thread still in sigwait. When a real signal
        // stopped the server, the thread is already past sigwait and the extra SIGTERM stays
        // blocked.
        pthread_kill(stopper.native_handle(), SIGTERM);  // a server that ended on its own
        stopper.join();
    }
    state.reset();  // stops the scheduler, the reaper and the Python host
    return 0;
}
