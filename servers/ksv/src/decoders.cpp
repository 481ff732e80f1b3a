#include "decoders.h"

#include "http.h"
#include "state.h"

namespace ksv {

Decoder::~Decoder() {
    qeb_free(model);
}

const Decoder * resolve_decoder(const ServerState & state, const nlohmann::json & body) {
    const auto member = body.find("decoder");
    if (member == body.end() || member->is_null()) {
        return state.decoders.empty() ? nullptr : state.decoders.front().get();
    }
    const std::string name = member->get<std::string>();
    std::string served;
    for (const auto & decoder : state.decoders) {
        if (decoder->name == name) {
            return decoder.get();
        }
        served += (served.empty() ? "" : ", ") + decoder->name;
    }
    fail(400, "Unknown decoder '" + name + "'; this server serves: " + served + ".");
}

}  // namespace ksv
