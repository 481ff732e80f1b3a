#pragma once

// A codec decoder the server serves under a name; requests pick one by name. The
// server state frees its model.

#include "qeb.h"

#include <string>

namespace ksv {

struct Decoder {
    std::string name;
    qeb_model model;
};

}  // namespace ksv
