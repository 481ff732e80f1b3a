#pragma once

// The speech-edit routes (transcribe, align, edit) and the edit keys of the
// capability document. Editing runs in the Python host; these routes validate
// what the server can check first.

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ksv {

struct ServerState;

// "speech_editing", "edit_transcribe", "edit_max_spans", "edit_frame_rate",
// "edit_max_seconds" and "edit_align_max_seconds".
nlohmann::json edit_capabilities(const ServerState & state);

void register_edit_routes(httplib::Server & server, ServerState & state);

}  // namespace ksv
