/*
 * Loads the pronunciation lexicon, reports what it offers and serves lookups in it over HTTP. The
 * lexicon is optional: without one the capabilities show phonemization as disabled and the route
 * answers 404. Handlers capture the server state by reference, so the state must outlive the
 * server's routes.
 */
#include "phonemize.h"

#include "http.h"
#include "schema.h"
#include "state.h"
#include "util.h"

#include <cstdio>
#include <mutex>

namespace ksv {

namespace {

using json = nlohmann::json;

// Every lookup of the route, across all servers of the process, runs under it.
std::mutex phonemize_mtx;

}  // namespace

bool open_phoneme_lexicon(ServerState & state, std::string & error) {
    // Opened into a local pointer first, so a failure leaves state.lexicon as it was, with the
    // reason passed back through error.
    std::unique_ptr<kavel3_phoneme_lexicon> lexicon = kavel3_phoneme_lexicon::open(state.lexicon_dir, error);
    if (!lexicon) {
        return false;
    }
    state.lexicon = std::move(lexicon);
    std::fprintf(stderr, "kavel3-server: loaded pronunciation lexicon %s (%s)\n", state.lexicon_dir.c_str(),
                 join(state.lexicon->languages, ", ").c_str());
    return true;
}

json phoneme_capabilities(const ServerState & state) {
    const kavel3_tokenizer & tokenizer = state.model.tokenizer;
    // Stays null when the tokenizer has no phonemes. The reply has the same keys in every case,
    // with empty language lists when no lexicon is loaded.
    json tokens = nullptr;
    if (tokenizer.has_phonemes) {
        tokens = json{
            {"open_marker", tokenizer.phonemes.open_marker},
            {"close_marker", tokenizer.phonemes.close_marker},
            {"symbols", tokenizer.phonemes.symbols},
        };
    }
    const bool enabled = state.lexicon != nullptr;
    return json{
        {"phoneme_tokens", std::move(tokens)},
        {"phonemize_enabled", enabled},
        {"phonemize_languages", enabled ? json(state.lexicon->server_languages()) : json::array()},
        {"phonemize_guess_languages", enabled ? json(state.lexicon->guess_languages()) : json::array()},
    };
}

void register_phonemize_routes(httplib::Server & server, ServerState & state) {
    server.Post("/v2/phonemize", guarded([&state](const httplib::Request & req, httplib::Response & res) {
                    const json body = schema::parse_body(req, "PhonemizeRequest");
                    if (!state.lexicon) {
                        fail(404, "This server has no pronunciation lexicon.");
                    }
                    const std::string text = body["text"].get<std::string>();
                    const auto language = body.find("language");
                    const auto guess = body.find("guess");
                    kavel3_phonemize_result result;
                    std::string error;
                    bool done = false;
                    {
                        // The lock covers the lookup alone; the error reply, the restriction and
                        // the JSON output work on this request's own result and run outside it.
                        const std::lock_guard<std::mutex> lock(phonemize_mtx);
                        // A missing field and an explicit null are treated alike: a body with just
                        // a text is looked up as en_us with guessing on.
                        done = state.lexicon->phonemize(
                            text,
                            language != body.end() && !language->is_null() ? language->get<std::string>() : "en_us",
                            guess != body.end() && !guess->is_null() ? guess->get<bool>() : true, result, error);
                    }
                    if (!done) {
                        fail(400, error);
                    }
                    const kavel3_tokenizer & tokenizer = state.model.tokenizer;
                    // The result is restricted to the symbols this tokenizer lists; with a
                    // tokenizer that has no phonemes it is sent as the lexicon gave it.
                    if (tokenizer.has_phonemes) {
                        kavel3_phonemize_restrict(result, tokenizer.phonemes.symbols);
                    }
                    send_json_text(res, kavel3_phonemize_json(result));
                }));
}

}  // namespace ksv
