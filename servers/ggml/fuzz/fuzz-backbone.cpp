// The backbone loader on any file; a failed load leaves the record empty.

#include "fuzz-support.h"
#include "kavel3.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
    const std::string path = fuzz::input_file(data, size, "backbone.gguf");
    kavel3_model model;
    if (!kavel3_model_load(model, path.c_str(), false) && (model.ctx || !model.buffers.empty())) {
        std::abort();
    }
    kavel3_model_free(model);
    return 0;
}
