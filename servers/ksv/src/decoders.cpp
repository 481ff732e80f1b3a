#include "decoders.h"

#include "state.h"

namespace ksv {

Decoder::~Decoder() {
    for (const std::unique_ptr<QebLane> & lane : lanes) {
        qeb_free(lane->model);
    }
    qeb_free(model);
}

bool load_decoder(ServerState & state, const std::string & path, bool gpu, std::string & error) {
    auto decoder = std::make_unique<Decoder>();
    decoder->path = path;
    if (!qeb_load(decoder->model, path.c_str(), gpu)) {
        error = "failed to load qeb " + path;
        return false;
    }
    decoder->name = decoder->model.head_variant;
    for (const std::unique_ptr<Decoder> & other : state.decoders) {
        if (other->name == decoder->name) {
            error = "--qeb " + path + ": decoder " + decoder->name +
                    " (ririvadi_istft.head.variant) is already loaded from " + other->path;
            return false;
        }
    }
    if (state.lanes_per_decoder < 1) {
        error = "--qeb " + path + ": a decoder needs at least one decode lane";
        return false;
    }
    for (int32_t j = 0; j < state.lanes_per_decoder; ++j) {
        decoder->lanes.push_back(std::make_unique<QebLane>());
        if (!qeb_clone(decoder->lanes.back()->model, decoder->model)) {
            error = "failed to load qeb " + path + " for pool lane " + std::to_string(j);
            return false;
        }
    }
    state.decoders.push_back(std::move(decoder));
    return true;
}

}  // namespace ksv
