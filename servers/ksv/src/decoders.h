#pragma once

// A codec decoder the server serves, named by its head variant; requests pick one
// by name (resolve_decoder).

#include "qeb.h"

#include <string>

namespace ksv {

struct Decoder {
    std::string name;  // the head variant its file declares
    std::string path;  // the GGUF it was loaded from
    qeb_model model;

    Decoder() = default;
    ~Decoder();
    Decoder(const Decoder &) = delete;
    Decoder & operator=(const Decoder &) = delete;
};

}  // namespace ksv
