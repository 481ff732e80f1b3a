// The codec decoder loader on any file; a failed load leaves no backend behind.

#include "fuzz-support.h"
#include "qeb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
    const std::string path = fuzz::input_file(data, size, "codec.gguf");
    qeb_model model;
    if (!qeb_load(model, path.c_str(), false) && (model.backend || !model.tensors.empty())) {
        std::abort();
    }
    qeb_free(model);
    return 0;
}
