#pragma once

// The pronunciation lexicon of the server: opening it into the state, POST
// /v2/phonemize, and the phoneme keys of the capability document.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace ksv {

struct ServerState;

// Opens the lexicon at the state's lexicon_dir into its lexicon; false with the
// reason in `error`, the state unchanged.
bool open_phoneme_lexicon(ServerState & state, std::string & error);

// "phoneme_tokens", "phonemize_enabled", "phonemize_languages" and
// "phonemize_guess_languages".
nlohmann::json phoneme_capabilities(const ServerState & state);

void register_phonemize_routes(httplib::Server & server, ServerState & state);

}  // namespace ksv
