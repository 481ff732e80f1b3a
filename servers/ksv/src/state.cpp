#include "state.h"

#include "scheduler.h"
#include "speakers.h"

namespace ksv {

ServerState::~ServerState() {
    stop_scheduler(*this);  // its threads use everything below; sets stopping
    stop_reference_reaper(*this);
    pyhost.reset();  // its engine calls use the models below
    decoders.clear();
    qeb_encoder_free(qeb_encoder);
    ssl_free(ssl_teacher);
    spk_free(spk_encoder);
    model.accents = nullptr;
    accents.reset();
    kavel3_model_free(model);
}

}  // namespace ksv
