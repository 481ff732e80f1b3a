// The reference encoders behind the state: loaded on first use, unloaded by the
// reaper once idle, loaded again by the next encoding. A clip one sample over the
// limit loads the encoders and is refused before any encoding runs, which keeps
// this test to the loads (the encoding itself is the engine's to test).

#include "http.h"
#include "speakers.h"
#include "state.h"
#include "test-host.h"

#include "codec-encoder-fixture.h"
#include "ssl-fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

bool encoders_loaded(ksv::ServerState & state) {
    std::lock_guard<std::mutex> lock(state.encoders_mutex);
    return state.reference_encoders_loaded;
}

// Loads the encoders when they are not loaded; always refused.
void encode_over_limit(ksv::ServerState & state) {
    try {
        ksv::encode_audio_codes(state, std::vector<float>(44101, 0.1f), 1);
        ADD_FAILURE() << "a clip over the limit was encoded";
    } catch (const ksv::HttpError & e) {
        EXPECT_EQ(e.status, 400);
        EXPECT_EQ(e.body, ksv::json({{"detail", "reference audio encoding failed (maximum 1 seconds)"}}));
    }
}

TEST(ReferenceEncoders, ReaperUnloadsIdleEncodersAndTheNextEncodingReloads) {
    ksv::ServerState state;
    ksv_test::load_backbone(state);
    state.ssl_teacher_path = fixture::ssl_fixture_path();
    state.qeb_encoder_path = fixture::codec_encoder_fixture_path();
    state.encoder_idle_seconds = 2;

    encode_over_limit(state);
    EXPECT_TRUE(encoders_loaded(state)) << "a failed encoding leaves the encoders loaded";
    ksv::start_reference_reaper(state);

    testing::internal::CaptureStderr();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (encoders_loaded(state) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::string reaped = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(encoders_loaded(state)) << "the reaper never unloaded the encoders";
    EXPECT_EQ(reaped, "kavel3-server: reference encoder unloaded after 2s idle\n");

    encode_over_limit(state);
    EXPECT_TRUE(encoders_loaded(state)) << "the next encoding loads them again";

    state.stopping = true;
    ksv::stop_reference_reaper(state);
}

}  // namespace
