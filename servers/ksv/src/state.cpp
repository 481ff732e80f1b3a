#include "state.h"

namespace ksv {

ServerState::~ServerState() {
    pyhost.reset();  // its engine calls use the models below
    qeb_encoder_free(qeb_encoder);
    ssl_free(ssl_teacher);
    spk_free(spk_encoder);
    kavel3_model_free(model);
}

}  // namespace ksv
