#pragma once

// What the Python host is told at start about the engine behind it: the edit
// facts (audio-code geometry of speech edits) and the host facts (model name,
// speaking-rate condition, LACI languages, speaker modes, steering controls).
// Both are built afresh from the state and change nothing.

#include "http.h"

namespace ksv {

struct ServerState;

// The edit geometry of the backbone and the first decoder: "audio_pad_id",
// "codebook_sizes", "frame_rate" (null without a decoder), "max_spans" (0 when the
// checkpoint cannot edit), "n_codebooks" and "speaker_row".
json edit_model(const ServerState & state);

// "laci_languages", "model_name", "phoneme_tokens", "rate_buckets", "rate_edges",
// "rate_extension", "raw_controls", "speaker_modes", "worker_device".
json host_facts(const ServerState & state);

}  // namespace ksv
