#include "decoders.h"

namespace ksv {

Decoder::~Decoder() {
    qeb_free(model);
}

}  // namespace ksv
