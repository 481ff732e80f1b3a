// The server state's defaults and teardown, the cloning encoders behind it and the
// reaper that unloads idle reference encoders.

#include "http.h"
#include "speakers.h"
#include "state.h"
#include "test-host.h"

#include "accent-fixture.h"
#include "backbone-fixture.h"
#include "gguf-writer.h"
#include "spk-fixture.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>

namespace {

// Runs the call and folds an HttpError into a (status, detail) pair, so one comparison checks
// both. A call that throws nothing gives {0, ""}, which matches none of the refusals expected
// below, so an unexpected success fails the test too. Other exception types pass through.
template <typename F>
std::pair<int, std::string> refusal(F && call) {
    try {
        call();
    } catch (const ksv::HttpError & e) {
        return {e.status, e.body.value("detail", std::string())};
    }
    return {0, ""};
}

TEST(ServerState, StartsFromTheDefaults) {
    const ksv::ServerState state;
    EXPECT_EQ(state.max_frames, 2000);
    EXPECT_EQ(state.silence_prefill_frames, 3);
    EXPECT_TRUE(state.silence_prefill_default);
    EXPECT_EQ(state.max_slots, 8);
    EXPECT_EQ(state.lanes_per_decoder, 4);
    EXPECT_EQ(state.encoder_idle_seconds, 60);
    EXPECT_EQ(state.encoder_last_use, 0);
    EXPECT_EQ(state.stream_decode_default, "prefix");
    EXPECT_EQ(state.prefix_stream.max_chunk, 15);
    EXPECT_EQ(state.prefix_stream.first_chunk, 1);
    EXPECT_EQ(state.prefix_stream.holdback, 0);
    EXPECT_EQ(state.voices_dir, "default_voices");
    EXPECT_FALSE(state.gpu);
    EXPECT_FALSE(state.reference_encoders_loaded);
    EXPECT_FALSE(state.spk_encoder_loaded);
    EXPECT_FALSE(state.stopping);
    // Construction alone starts no thread; only start_reference_reaper does, as the last test
    // shows.
    EXPECT_FALSE(state.reaper.joinable());
    EXPECT_TRUE(state.model_path.empty());
    EXPECT_TRUE(state.decoders.empty());
    EXPECT_FALSE(state.steer_loaded);
    EXPECT_TRUE(state.controls_json.empty());
    EXPECT_EQ(state.accents, nullptr);
    EXPECT_EQ(state.lexicon, nullptr);
    EXPECT_EQ(state.projects, nullptr);
    // Its normalizer is there from the start: line breaks collapse for a code outside the table.
    EXPECT_EQ(state.normalizer.normalize("a\n\nb", "none"), "a b");
}

TEST(ServerState, TearsDownWhatWasLoaded) {
    ksv_test::ScopedEnv threads("SPK_THREADS", "1");
    {
        // Destroyed at the closing brace, which runs the teardown with every loaded flag still
        // false.
        ksv::ServerState untouched;  // nothing loaded, no thread started
    }
    // Held by pointer so that reset() picks the moment of destruction.
    auto state = std::make_unique<ksv::ServerState>();
    ksv_test::load_backbone(*state);
    state->spk_encoder_path = fixture::spk_encoder_file();
    // The embedding is dropped. The call is here because the encoder is loaded on first use, not
    // when its path is set.
    ksv::embed_audio(*state, std::vector<float>(44100, 0.1f), 60);
    EXPECT_TRUE(state->spk_encoder_loaded);
    state.reset();  // frees the encoder and the backbone; the sanitizer build sees any leak
}

// The model keeps a raw pointer to adapters that the state owns, so teardown has an order to keep:
// clear the pointer, free the adapters, then free the backbone. The custom deleter is the probe
// that sees how far teardown has come.
TEST(ServerState, FreesTheAccentAdaptersBeforeTheBackbone) {
    auto state = std::make_unique<ksv::ServerState>();
    ksv_test::load_backbone(*state);
    const std::string dir = fixture::test_dir();
    // This backbone writer is never written to disk; it only serves add_accents as the model the
    // adapters are made for.
    fixture::gguf_writer backbone;
    fixture::add_backbone(backbone);
    fixture::gguf_writer adapters;
    fixture::add_accents(adapters, backbone);
    ASSERT_TRUE(adapters.write(dir + "/accents.gguf"));
    // Both start false, so a deleter that never runs fails the test as well.
    bool detached = false;
    bool backbone_loaded = false;
    // Refers into the state, so it is good only until reset() ends; the deleter reads it before
    // that.
    const kavel3_model & model = state->model;
    // The deleter replaces the default one, so it must release the adapters' contents and then
    // delete the object itself.
    state->accents = std::shared_ptr<kavel3_accents>(new kavel3_accents, [&](kavel3_accents * accents) {
        detached = model.accents == nullptr;
        backbone_loaded = model.ctx != nullptr;
        kavel3_accents_free(*accents);
        delete accents;
    });
    std::string error;
    ASSERT_TRUE(kavel3_accents_load(*state->accents, (dir + "/accents.gguf").c_str(), state->model, error)) << error;
    state->model.accents = state->accents.get();
    // Gives the teardown a decoder list that is not empty.
    state->decoders.push_back(std::make_unique<ksv::Decoder>());
    state.reset();
    EXPECT_TRUE(detached);
    EXPECT_TRUE(backbone_loaded);
}

TEST(CloningEncoders, RefuseWhatIsNotConfiguredOrNotLoadable) {
    ksv::ServerState state;
    ksv_test::load_backbone(state);
    // The samples do not matter: each call in this test is refused over a path or a failed load.
    const std::vector<float> pcm(4410, 0.0f);
    const std::pair<int, std::string> reference_missing = {
        400,
        "reference-mode cloning of audio requires qeb-encoder.gguf and ssl-teacher.gguf; supply --qeb-encoder and "
        "--ssl-teacher"};
    EXPECT_FALSE(ksv::reference_audio_available(state));
    EXPECT_EQ(refusal([&] { ksv::encode_audio_codes(state, pcm, 60); }), reference_missing);
    // One path of the two is not enough, and the message still names both options.
    state.ssl_teacher_path = "missing/ssl-teacher.gguf";
    EXPECT_FALSE(ksv::reference_audio_available(state));
    EXPECT_EQ(refusal([&] { ksv::encode_audio_codes(state, pcm, 60); }), reference_missing);
    state.qeb_encoder_path = "missing/qeb-encoder.gguf";
    // Availability looks at the paths alone: it is true here although the load then fails. A
    // missing setting is therefore a 400, a companion that will not load a 500.
    EXPECT_TRUE(ksv::reference_audio_available(state));
    // Keeps the failed loads' messages out of the test output until the matching
    // GetCapturedStderr, whose text is dropped. GoogleTest allows one stderr capture at a time, so
    // the two must stay paired.
    testing::internal::CaptureStderr();
    EXPECT_EQ(refusal([&] { ksv::encode_audio_codes(state, pcm, 60); }),
              std::make_pair(500, std::string("failed to load the codec encoder or SSL teacher companion")));
    EXPECT_FALSE(state.reference_encoders_loaded);

    EXPECT_FALSE(ksv::speaker_encoder_available(state));
    EXPECT_EQ(refusal([&] { ksv::embed_audio(state, pcm, 60); }),
              std::make_pair(400, std::string("speaker-embedding cloning of audio requires spk-encoder.gguf; supply "
                                              "--spk-encoder")));
    state.spk_encoder_path = "missing/spk-encoder.gguf";
    EXPECT_EQ(refusal([&] { ksv::embed_audio(state, pcm, 60); }),
              std::make_pair(500, std::string("failed to load the speaker encoder companion")));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(state.spk_encoder_loaded);
}

TEST(CloningEncoders, SpeakerEncoderTakesClipsUpToTheLimit) {
    ksv_test::ScopedEnv threads("SPK_THREADS", "1");
    ksv::ServerState state;
    ksv_test::load_backbone(state);
    state.spk_encoder_path = fixture::spk_encoder_file();
    std::vector<float> second(44100);
    for (size_t i = 0; i < second.size(); ++i) {
        // A sine of amplitude 0.3 that moves 0.05 radians a sample, about 351 Hz at 44100 samples
        // a second.
        second[i] = 0.3f * float(std::sin(0.05 * double(i)));
    }
    const std::vector<float> embedding = ksv::embed_audio(state, second, 1);
    EXPECT_EQ(embedding.size(), 192u);
    EXPECT_TRUE(state.spk_encoder_loaded);

    // The limit is inclusive: 44100 samples pass for 1 second, and 44101 are refused. An empty
    // clip gets the same message.
    std::vector<float> longer = second;
    longer.push_back(0.0f);
    const std::pair<int, std::string> failed = {400, "speaker embedding computation failed (maximum 1 seconds)"};
    EXPECT_EQ(refusal([&] { ksv::embed_audio(state, longer, 1); }), failed);
    EXPECT_EQ(refusal([&] { ksv::embed_audio(state, {}, 1); }), failed);
    // An encoder whose width is not the backbone's is refused as a failed computation.
    state.model.hparams.speaker_dim = 100;
    // The clip that passed above now fails, so the width is compared on each computation and not
    // just at load.
    EXPECT_EQ(refusal([&] { ksv::embed_audio(state, second, 1); }), failed);
    EXPECT_TRUE(state.spk_encoder_loaded) << "the speaker encoder stays loaded";
}

TEST(ReferenceReaper, StartsOnlyWithAnIdleTimeAndStopsWhenAsked) {
    ksv::ServerState state;
    // An idle time of zero means no unloading, so no thread is started.
    state.encoder_idle_seconds = 0;
    ksv::start_reference_reaper(state);
    EXPECT_FALSE(state.reaper.joinable());

    state.encoder_idle_seconds = 1;
    ksv::start_reference_reaper(state);
    EXPECT_TRUE(state.reaper.joinable());
    // The flag goes up before the stop call, which must leave the thread no longer joinable.
    state.stopping = true;
    ksv::stop_reference_reaper(state);
    EXPECT_FALSE(state.reaper.joinable());

    // A host that never stops it: the state's own end stops it.
    auto forgotten = std::make_unique<ksv::ServerState>();
    forgotten->encoder_idle_seconds = 1;
    ksv::start_reference_reaper(*forgotten);
    // Nothing is checked afterwards: a std::thread destroyed while joinable calls std::terminate,
    // so getting past this line is the result.
    forgotten.reset();
}

}  // namespace
