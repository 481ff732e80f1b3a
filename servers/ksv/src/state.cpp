#include "state.h"

namespace ksv {

ServerState::~ServerState() {
    kavel3_model_free(model);
}

}  // namespace ksv
