#pragma once

// What a run prepares between the backbone load and its mode: the accent adapters, the speaker
// source and its saves, the prompt options, the steering, the condition buckets and the extras of
// the generating modes.

#include "cli-extras.h"
#include "cli-options.h"
#include "kavel3-accent.h"
#include "kavel3-prompt.h"
#include "kavel3-steer.h"
#include "kavel3.h"

#include <cstdint>
#include <vector>

struct cli_run_state {
    kavel3_accents accents;                // --accent; attached to the backbone while loaded
    std::vector<float> speaker_embedding;  // --speaker-embedding or the clone's
    std::vector<int32_t> reference_codes;  // --reference-codes, frame-major, 10 per frame
    kavel3_prompt_options prompt_options;  // borrows the two vectors above
    kavel3_steering steering;              // the resolved controls of the speak mode
    cli_extras extras;

    cli_run_state() = default;
    cli_run_state(const cli_run_state &) = delete;
    cli_run_state & operator=(const cli_run_state &) = delete;
};

// Loads and attaches the accent adapters, reads the speaker source, saves the speaker files asked
// for, fills the prompt options, resolves the steering and the condition buckets, and copies the
// probe, logits and accent options into the extras. False after printing the reason.
bool cli_prepare_run(kavel3_model & model, const cli_options & opts, cli_run_state & state);

// Detaches the accent adapters from the backbone and releases them; called before the backbone is freed.
void cli_release_run(kavel3_model & model, cli_run_state & state);
