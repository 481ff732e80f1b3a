#pragma once

// The execution modes and sub-modes of kavel3-cli. Each returns the exit status.

#include "cli-options.h"
#include "cli-prepare.h"
#include "kavel3-prompt.h"
#include "kavel3.h"
#include "qeb.h"

#include <string>
#include <vector>

// Sub-modes with their own argument syntax; nothing has been parsed or loaded.
int cli_phonemize_main(int argc, char ** argv);
int cli_request_prompt_main(int argc, char ** argv);  // built into the tool with the server library

// Prompt rows as float32 [rows, n_codebooks + 1] and the .cond.json sidecar beside them.
bool cli_save_prompt(const std::string & path, const kavel3_model & model, const std::vector<float> & rows,
                     const kavel3_prompt & prompt);

// Modes, called with the loaded backbone and the prepared run (the caller frees the backbone).
int cli_mode_validate(const kavel3_model & model, const cli_options & opts, cli_run_state & state);
int cli_mode_generate(const kavel3_model & model, const cli_options & opts, cli_run_state & state);
int cli_mode_build_prompt(const kavel3_model & model, const cli_options & opts, cli_run_state & state);
int cli_mode_speak(const kavel3_model & model, const cli_options & opts, cli_run_state & state);

// Writes a generation: codes [F, n_codebooks] (the prompt's prefill frames, then the generated
// ones) and "<out>.eos.npy" for any name but ".wav"; decodes to a WAV for ".wav" (and, with a
// decoder, also to "<out>.wav" beside the arrays). A WAV with no audio left after the silence
// prefill (no generated frame, or too few to outlast the codec delay) fails and is not written.
bool cli_emit_output(const std::string & out, const kavel3_model & model, const kavel3_prompt & prompt,
                     const std::vector<int> & codes, int frames, int eos_frame, const qeb_model * decoder,
                     double headroom_db);
