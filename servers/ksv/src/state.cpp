#include "state.h"

namespace ksv {

ServerState::~ServerState() {
    spk_free(spk_encoder);
    kavel3_model_free(model);
}

}  // namespace ksv
