#pragma once

// The speech routes: POST /v2/generate and POST /v1/audio/speech plan a request,
// queue its job and answer with its audio, streamed as float32 chunks while it is
// generated or buffered as float32 samples or a 16-bit WAV file.

#include <httplib.h>

namespace ksv {

struct ServerState;

void register_generate_routes(httplib::Server & server, ServerState & state);

}  // namespace ksv
