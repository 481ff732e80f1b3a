#pragma once

// Server-wide generation settings, configured once before serving: the silence
// prefill default, the frame budget and the accent adapters; and the small
// questions plans ask of them later.

#include <string>
#include <vector>

namespace ksv {

struct ServerState;

// silence_prefill_frames and silence_prefill_default from the generation defaults and
// KAVEL3_SILENCE_PREFILL_FRAMES / KAVEL3_SILENCE_PREFILL_DEFAULT.
bool configure_silence_prefill(ServerState & state, std::string & message);

// frame_budget = min(context length, max_frames + 4096).
bool configure_frame_budget(ServerState & state, std::string & message);

// Loads accents_path (nothing to do when empty) and attaches the adapters to the backbone.
bool load_accent_adapters(ServerState & state, std::string & message);

std::vector<std::string> server_accents(const ServerState & state);

// The frames a prompt of prompt_rows rows may generate, at most requested; 400 when
// the prompt fills the budget.
int fit_frame_budget(const ServerState & state, int prompt_rows, int requested);

std::string normalize_text(const ServerState & state, const std::string & text, const std::string & language, bool on);

}  // namespace ksv
