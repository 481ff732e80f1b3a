#include "state.h"

namespace ksv {

ServerState::~ServerState() {
    for (std::unique_ptr<Decoder> & decoder : decoders) {
        qeb_free(decoder->model);
    }
    decoders.clear();
    qeb_encoder_free(qeb_encoder);
    ssl_free(ssl_teacher);
    spk_free(spk_encoder);
    model.accents = nullptr;
    accents.reset();
    kavel3_model_free(model);
}

}  // namespace ksv
