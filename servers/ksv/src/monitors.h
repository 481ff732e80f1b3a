#pragma once

// The reading monitors of a job: its LACI session, which follows the reading
// position through attention probe heads, and its span follower, which moves
// control spans along with that position.

namespace ksv {

struct ServerState;
struct ReqJob;

// Builds the job's probe heads, text span, span follower and LACI session from its
// request and prompt; nothing without LACI or follow heads. Throws
// std::invalid_argument when the job cannot be probed.
void attach_probe(const ServerState & state, ReqJob & job);

}  // namespace ksv
