#pragma once

// A codec decoder the server serves, named by its head variant; requests pick one
// by name (resolve_decoder). Each decoder owns a fixed set of decode lanes: a
// thread with its own clone of the codec and a queue of decode tasks.

#include "qeb.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ksv {

struct ReqJob;
struct ServerState;

constexpr int32_t QEB_TASK_PREFIX = 0;
constexpr int32_t QEB_TASK_FINALIZE = 1;

struct QebTask {
    std::shared_ptr<ReqJob> job;
    std::vector<int32_t> codes;  // rows of the backbone's codebooks, from decode_rows
    int32_t frames = 0;          // rows in codes
    int32_t kind = QEB_TASK_PREFIX;
    int32_t upto = 0;        // prefix: decode the stream up to this frame, context included
    bool cancelled = false;  // finalize: the job was cancelled
    bool empty = false;      // finalize: the job has no audio
};

struct QebLane {
    qeb_model model;  // a clone of the decoder's model
    std::thread thread;
    std::mutex mutex;  // guards tasks and ended
    std::condition_variable cv;
    std::deque<QebTask> tasks;  // oldest first
    bool ended = false;         // the thread takes no more tasks
};

struct Decoder {
    std::string name;  // the head variant its file declares
    std::string path;  // the GGUF it was loaded from
    qeb_model model;
    std::vector<std::unique_ptr<QebLane>> lanes;  // fixed at load
    mutable std::atomic<uint64_t> next_lane{0};   // picks lanes in turn; submitters hold the decoder const

    Decoder() = default;
    ~Decoder();
    Decoder(const Decoder &) = delete;
    Decoder & operator=(const Decoder &) = delete;
};

// Loads the codec file with lanes_per_decoder lanes and appends it to the state's
// decoders; false with a message when it cannot be loaded or its name is taken.
bool load_decoder(ServerState & state, const std::string & path, bool gpu, std::string & error);

}  // namespace ksv
