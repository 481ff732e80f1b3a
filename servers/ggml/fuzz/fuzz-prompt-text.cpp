// Text to prompt rows on any bytes: a built prompt has whole rows whose ids lie in the vocabularies.

#include "fuzz-model.h"
#include "kavel3-prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
    const kavel3_model & model = fuzz::backbone();
    const std::string text(reinterpret_cast<const char *>(data), size);
    kavel3_prompt prompt;
    std::string err;
    if (!kavel3_build_prompt(model, text, kavel3_prompt_options(), prompt, &err)) {
        if (err.empty() || prompt.rows != 0) {
            std::abort();
        }
        return 0;
    }
    const size_t width = model.hparams.n_codebooks + 1;
    if (prompt.rows < 1 || prompt.ids.size() != size_t(prompt.rows) * width) {
        std::abort();
    }
    const int64_t text_rows = model.text_embd->ne[1];
    for (size_t i = 0; i < prompt.ids.size(); ++i) {
        const int32_t id = prompt.ids[i];
        const int64_t limit = i % width == width - 1 ? text_rows : int64_t(model.hparams.audio_vocab);
        if (id < 0 || id >= limit) {
            std::abort();
        }
    }
    return 0;
}
