#pragma once

// A codec decoder the server serves under a name; requests pick one by name.

#include "qeb.h"

#include <string>

namespace ksv {

struct Decoder {
    std::string name;
    qeb_model model;

    Decoder() = default;
    Decoder(const Decoder &) = delete;
    Decoder & operator=(const Decoder &) = delete;
    ~Decoder() {
        qeb_free(model);
    }
};

}  // namespace ksv
