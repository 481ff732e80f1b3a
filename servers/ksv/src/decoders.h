#pragma once

// The codec decoders a server serves, each named by its head variant, and the
// choice of one by a request body's "decoder" member.

#include "qeb.h"

#include <nlohmann/json.hpp>

#include <string>

namespace ksv {

struct ServerState;

struct Decoder {
    std::string name;  // the head variant its file declares
    std::string path;  // the GGUF it was loaded from
    qeb_model model;

    Decoder() = default;
    ~Decoder();
    Decoder(const Decoder &) = delete;
    Decoder & operator=(const Decoder &) = delete;
};

// The decoder the body names in "decoder", else (absent or null) the first one (null when none is
// loaded). A name no loaded decoder has fails with 400.
const Decoder * resolve_decoder(const ServerState & state, const nlohmann::json & body);

}  // namespace ksv
