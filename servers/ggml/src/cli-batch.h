#pragma once

// The built-in checks of the batch decoder: the batch test (each text generated alone, then all of
// them as slots of one batch, codes compared) and the decode benchmark (timed batched steps).

#include "kavel3-prompt.h"
#include "kavel3-sampler.h"
#include "kavel3.h"

#include <string>

// texts separated by "|". 0 when the check passes, 1 otherwise.
int cli_run_batch_test(const kavel3_model & model, const std::string & texts, int slots, int max_frames,
                       const kavel3_sampling & sampling, bool gpu_requested, const kavel3_prompt_options & options);

// steps decode steps over slots copies of the prompt of text. 0 after a complete measurement.
int cli_run_decode_bench(const kavel3_model & model, const std::string & text, int slots, int steps,
                         const kavel3_prompt_options & options);
