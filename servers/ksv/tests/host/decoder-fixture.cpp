/*
 * Builds fixture codec files, loads one into a server state and runs threads for its decode lanes.
 * The codec must be loaded before a `LaneThreads` is made, because the constructor starts threads
 * for the lanes that exist at that moment. The state must outlive that object, whose threads hold
 * references to it and to the lanes.
 */
#include "decoder-fixture.h"

#include "decoders.h"
#include "lanes.h"

#include "cached-file.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>

namespace ksv_test {

std::string codec_path(const fixture::codec_options & options) {
    // Seed 7 without partial biases gives "ksv-codec-7-whole-v1.gguf".
    const std::string key =
        "ksv-codec-" + std::to_string(options.seed) + (options.partial_biases ? "" : "-whole") + "-v1.gguf";
    return fixture::cached_file(key, [&](const std::string & path) {
        fixture::gguf_writer w;
        fixture::build_codec(w, options);
        return w.write(path);
    });
}

void load_codec(ksv::ServerState & state, int lanes, const fixture::codec_options & options) {
    state.lanes_per_decoder = lanes;
    std::string error;
    testing::internal::CaptureStderr();
    const bool loaded = ksv::load_decoder(state, codec_path(options), false, error);
    const std::string report = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(loaded) << error << "\n" << report;
}

LaneThreads::LaneThreads(ksv::ServerState & state) : state_(state) {
    for (const std::unique_ptr<ksv::Decoder> & decoder : state.decoders) {
        for (const std::unique_ptr<ksv::QebLane> & lane : decoder->lanes) {
            lane->thread = std::thread(ksv::qeb_lane_loop, std::ref(state), std::ref(*lane));
        }
    }
}

LaneThreads::~LaneThreads() {
    // The flag is set before each mutex is taken and released. A lane that tested the flag under
    // its mutex just earlier is then already waiting when the notification comes, and cannot miss
    // it.
    state_.stopping = true;
    for (const std::unique_ptr<ksv::Decoder> & decoder : state_.decoders) {
        for (const std::unique_ptr<ksv::QebLane> & lane : decoder->lanes) {
            { const std::lock_guard<std::mutex> lock(lane->mutex); }
            lane->cv.notify_all();
            if (lane->thread.joinable()) {
                lane->thread.join();
            }
        }
    }
}

}  // namespace ksv_test
