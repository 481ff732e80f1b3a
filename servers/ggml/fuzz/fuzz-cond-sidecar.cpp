// The conditioning sidecar reader on any file, and the check of what it read against a prompt of
// the test backbone; a refused file leaves the prompt as it was.

#include "fuzz-model.h"
#include "kavel3-prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
    const kavel3_model & model = fuzz::backbone();
    const std::string path = fuzz::input_file(data, size, "ids.cond.json");
    kavel3_prompt prompt;
    if (!kavel3_build_prompt(model, "Hello there.", kavel3_prompt_options(), prompt, nullptr)) {
        std::abort();
    }
    const kavel3_prompt before = prompt;
    std::string err;
    if (!kavel3_cond_load(path, prompt, err)) {
        if (err.empty() || prompt.speaker_rows != before.speaker_rows ||
            prompt.prefill_frames != before.prefill_frames ||
            prompt.conditioning.condition_buckets != before.conditioning.condition_buckets) {
            std::abort();
        }
        return 0;
    }
    const std::vector<float> rows(prompt.ids.begin(), prompt.ids.end());
    kavel3_check_conditioning(model, rows.data(), prompt.rows, prompt.conditioning);
    return 0;
}
