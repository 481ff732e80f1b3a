#pragma once

// Prefix streaming: while a job generates, chunks of its final frames go to its
// decode lane. Chunks start small and grow with the audio already streamed up to
// a largest size; with fewer stream codebooks a chunk may end at frames whose
// first codebooks alone are present.

#include <cstdint>
#include <memory>

namespace ksv {

struct PrefixStreamSettings;
struct ReqJob;
struct ServerState;

// Frames ready for a chunk: base (the complete frames) unless partial frames apply,
// else the frames whose first stream_codebooks codes are present, without trailing
// frames whose first code is the end-of-audio or pad id (pad_id - 1 and above).
int prefix_ready(const int32_t * codes, int rows, int n_codebooks, int pad_id, int base, int end_row, int done,
                 int prefill, int stream_codebooks, bool first_chunk_only);

// The end frame of the next chunk over `available` ready frames, or -1 when none is due.
int prefix_chunk_end(const PrefixStreamSettings & settings, int available, int done, int prefill);

// Queues a prefix chunk on the job's lane when one is due. Worker thread only.
void prefix_submit_ready(ServerState & state, const std::shared_ptr<ReqJob> & job);

}  // namespace ksv
