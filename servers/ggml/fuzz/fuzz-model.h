#pragma once

// The small test backbone (with phoneme and speech-edit rows), written and loaded once per process.

#include "backbone-fixture.h"
#include "fuzz-support.h"

namespace fuzz {

inline const kavel3_model & backbone() {
    static const kavel3_model * model = [] {
        fixture::backbone_options options;
        options.text = fixture::backbone_text::edit;
        const std::string path = scratch_dir() + "/model.gguf";
        fixture::write_backbone(path, options);
        auto * m = new kavel3_model;
        if (!kavel3_model_load(*m, path.c_str(), false)) {
            std::abort();
        }
        return m;
    }();
    return *model;
}

}  // namespace fuzz
