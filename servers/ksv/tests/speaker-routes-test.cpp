// The speaker routes over real HTTP: default voices from a directory, uploads of
// recordings made here (WAV and MP3 through the real ffmpeg) and of numpy
// embedding files, previews, embeddings, and every refusal.

#include "http.h"
#include "schema.h"
#include "speakers.h"
#include "state.h"
#include "test-host.h"
#include "util.h"

#include "audio-decode.h"
#include "program-runner.h"
#include "spk-encoder.h"
#include "spk-fixture.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <sys/time.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using ksv::json;
using ksv_test::TestHost;

// The file is read as raw bytes and cast to unsigned, so the same helper serves recordings and
// numpy files alike in the base64 fields of an upload.
std::string b64_of_file(const fs::path & path) {
    const std::string bytes = fixture::read_file(path.string());
    return ksv::b64_encode(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

// The files under dir_ are built once and shared by all tests of the suite, while the server state
// and the HTTP host are new for each test. Several tests count on exactly two default voices, A
// and b, so a test that moves a voice file must put it back.
class SpeakerRoutes : public testing::Test {
  protected:
    // Only voices/ is listed by the server, so it gets just b.wav and A.npy. Everything meant for
    // uploading or comparing is written one level up.
    static void SetUpTestSuite() {
        ksv_test::ScopedEnv threads("SPK_THREADS", "1");
        dir_ = fixture::test_dir();
        fs::create_directories(dir_ / "voices");
        // This clip is already mono at 44100 Hz, the form previews are served in. The next one is
        // stereo at 22050 Hz, so its preview has to be mixed down and resampled.
        ksv_test::run_tool(dir_, "sox -n -r 44100 -c 1 voices/b.wav synth 0.4 sine 440 vol 0.5");
        ksv_test::run_tool(dir_, "sox -n -r 22050 -c 2 clip.wav synth 0.5 sine 300 vol 0.4");
        ksv_test::run_tool(dir_, "ffmpeg -nostdin -loglevel error -y -i clip.wav -c:a libmp3lame clip.mp3");
        // The length matters here: SessionVoicesAreBounded adds up these half seconds against
        // limits of 1 and 2 seconds.
        ksv_test::run_tool(dir_, "sox -n -r 44100 -c 1 half.wav synth 0.5 sine 200 vol 0.3");
        // The seed is fixed, so each run gets the same arrays. upload.npz holds two rows, and the
        // answer expected for it is their mean. rounded.json keeps that mean and A rounded to six
        // decimals, which is the form the embedding route replies in.
        ASSERT_TRUE(fixture::run_python(dir_, R"(
import json, sys
import numpy as np
d = sys.argv[1] + '/'
rng = np.random.default_rng(5)
a = rng.standard_normal(192).astype(np.float32)
np.save(d + 'voices/A.npy', a)
u = rng.standard_normal((2, 192)).astype(np.float32)
np.savez(d + 'upload.npz', emb=u)
mean = (u[0] + u[1]) / np.float32(2)
json.dump({'A': [round(float(x) * 1e6) / 1e6 for x in a],
           'upload': [round(float(x) * 1e6) / 1e6 for x in mean]}, open(d + 'rounded.json', 'w'))
np.save(d + 'narrow.npy', np.zeros(10, np.float32))
)"));
        // A fixed modification time gives the listing a created_at that can be compared with a
        // constant.
        const timeval times[2] = {{1700000000, 0}, {1700000000, 0}};
        ASSERT_EQ(::utimes((dir_ / "voices/b.wav").c_str(), times), 0);
        rounded_ = json::parse(fixture::read_file((dir_ / "rounded.json").string()));
        spk_path_ = fixture::spk_encoder_file();
    }

    // The routes work on state_ itself and not on a snapshot, so a test can change limits, paths
    // or the model after this point and the next request sees it.
    void SetUp() override {
        ksv_test::load_backbone(state_);
        state_.voices_dir = (dir_ / "voices").string();
        state_.spk_encoder_path = spk_path_;
        host_ = std::make_unique<TestHost>([this](httplib::Server & server) {
            ksv::install_middleware(server);
            ksv::register_speaker_routes(server, state_);
        });
    }

    // An empty session sends no header at all, which is how the tests ask as a client without a
    // session.
    httplib::Headers headers(const std::string & session) const {
        return session.empty() ? httplib::Headers() : httplib::Headers{{"X-TTS-Session-ID", session}};
    }

    httplib::Result get(const std::string & path, const std::string & session = "") {
        return host_->client().Get(path, headers(session));
    }

    httplib::Result post(const json & body, const std::string & session) {
        return host_->client().Post("/v2/speakers", headers(session), body.dump(), "application/json");
    }

    // Uploads and returns the stored voice; fails the test on any other answer.
    json upload(const json & body, const std::string & session) {
        auto res = post(body, session);
        // A function that returns a value cannot use ASSERT, so a missing response is recorded
        // here and then left by the early return, before it would be dereferenced.
        EXPECT_TRUE(res);
        if (!res) {
            return json();
        }
        EXPECT_EQ(res->status, 200) << res->body;
        json voice = json::parse(res->body);
        // validate gives something that converts to false when the voice fits the schema, hence
        // EXPECT_FALSE.
        EXPECT_FALSE(ksv::schema::validate("Speaker", voice)) << voice.dump();
        return voice;
    }

    // With no response this returns a null json, whose size is 0, so callers that check the size
    // fail cleanly instead of crashing.
    json list(const std::string & session) {
        auto res = get("/v2/speakers", session);
        EXPECT_TRUE(res && res->status == 200);
        return res ? json::parse(res->body)["speakers"] : json();
    }

    // Asks without a session, so only default voices are searched. The result is empty when no
    // label matches.
    std::string default_id(const std::string & label) {
        for (const json & voice : list("")) {
            if (voice["label"] == label) {
                return voice["id"];
            }
        }
        return "";
    }

    // The preview equals what the ffmpeg program decodes from `source`, within 16-bit rounding.
    void expect_preview_of(const std::string & id, const std::string & session, const fs::path & source) {
        // The served WAV is saved to preview.wav and a Python script compares it with ffmpeg's own
        // decoding to mono 44100 Hz floats. The source path is pasted into that script between
        // single quotes, so it must not contain one.
        auto res = get("/v2/speakers/" + id + "/preview", session);
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
        // get_header_value returns a single value, so a header sent twice would go unnoticed
        // without the count.
        EXPECT_EQ(res->get_header_value_count("Content-Type"), 1u);
        EXPECT_EQ(res->get_header_value("Content-Type"), "audio/wav");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Python opens it.
        std::ofstream(dir_ / "preview.wav", std::ios::binary) << res->body;
        // Samples are scaled by 32767, which makes the limit of 1e-3 about 33 steps of a 16-bit
        // sample. The lengths must match exactly, so a preview cut short or padded fails before
        // any sample is compared.
        ASSERT_TRUE(fixture::run_python(dir_.string(), R"(
import subprocess, sys, wave
import numpy as np
d = sys.argv[1] + '/'
w = wave.open(d + 'preview.wav')
assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, 44100)
got = np.frombuffer(w.readframes(w.getnframes()), '<i2') / 32767.0
raw = subprocess.run(['ffmpeg', '-nostdin', '-loglevel', 'error', '-i', ')" +
                                                           source.string() +
                                                           R"(', '-ac', '1', '-ar', '44100', '-f', 'f32le', '-'],
                     check=True, capture_output=True).stdout
want = np.frombuffer(raw, '<f4')
assert len(got) == len(want), (len(got), len(want))
assert np.max(np.abs(got - want)) < 1e-3
)")) << source;
    }

    static fs::path dir_;
    static json rounded_;
    static std::string spk_path_;

    // state_ is declared before host_, so it is destroyed after it. The routes inside the host
    // refer to state_ and must not outlive it.
    ksv::ServerState state_;
    std::unique_ptr<TestHost> host_;
};

fs::path SpeakerRoutes::dir_;
json SpeakerRoutes::rounded_;
std::string SpeakerRoutes::spk_path_;

TEST_F(SpeakerRoutes, ListsDefaultVoicesThenSessionVoicesNewestFirst) {
    const json older = upload({{"speaker_embedding_base64", b64_of_file(dir_ / "upload.npz")}}, "s1");
    const json newer = upload({{"speaker_embedding_base64", b64_of_file(dir_ / "upload.npz")}}, "s1");
    // A voice of another session, which must stay out of the list for s1.
    upload({{"speaker_embedding_base64", b64_of_file(dir_ / "upload.npz")}}, "s2");

    const json voices = list("s1");
    // Two default voices plus the two of s1. The default ones come first, and the later upload
    // stands ahead of the earlier one.
    ASSERT_EQ(voices.size(), 4u);
    EXPECT_EQ(voices[0]["label"], "A");
    EXPECT_EQ(voices[1]["label"], "b");
    EXPECT_EQ(voices[2]["id"], newer["id"]);
    EXPECT_EQ(voices[3]["id"], older["id"]);
    for (const json & voice : voices) {
        EXPECT_FALSE(ksv::schema::validate("Speaker", voice)) << voice.dump();
    }
    const std::string b_id = voices[1]["id"];
    // A default id is "default_" with 16 more characters, 8 + 16 = 24. A session id has 16
    // characters in all.
    EXPECT_EQ(b_id.size(), 24u);
    EXPECT_EQ(b_id.compare(0, 8, "default_"), 0);
    // The whole object is compared, so a field that is added, dropped or renamed in the answer
    // fails here too.
    EXPECT_EQ(voices[1], json({{"id", b_id},
                               {"label", "b"},
                               {"source_type", "audio"},
                               {"scope", "default"},
                               {"is_default", true},
                               {"original_name", "b.wav"},
                               {"created_at", 1700000000.0},
                               {"has_preview", true},
                               {"speaker_modes", {"embedding"}},
                               {"embedding_dim", 192},
                               {"transcript", nullptr},
                               {"disabled_controls", json::array()}}));
    EXPECT_EQ(voices[0]["has_preview"], false);
    EXPECT_EQ(voices[0]["speaker_modes"], json({"embedding"}));
    EXPECT_EQ(newer["scope"], "session");
    EXPECT_EQ(newer["id"].get<std::string>().size(), 16u);
    // No session and a session without uploads see the same thing, the two default voices.
    EXPECT_EQ(list("").size(), 2u);
    EXPECT_EQ(list("s3").size(), 2u);

    // A voice file taken away leaves the list, and its id becomes an unknown cached id.
    fs::rename(dir_ / "voices/b.wav", dir_ / "b-away.wav");
    const json remaining = list("s1");
    // The file goes back before anything is asserted. A failing ASSERT leaves the test at once,
    // and later tests would then find only one default voice.
    fs::rename(dir_ / "b-away.wav", dir_ / "voices/b.wav");
    ASSERT_EQ(remaining.size(), 3u);
    EXPECT_EQ(remaining[0]["label"], "A");
    fs::rename(dir_ / "voices/b.wav", dir_ / "b-away.wav");
    auto gone = get("/v2/speakers/" + b_id + "/preview", "s1");
    fs::rename(dir_ / "b-away.wav", dir_ / "voices/b.wav");
    EXPECT_EQ(gone->status, 400);
    EXPECT_EQ(gone->body, R"({"detail":"Unknown cached speaker id ')" + b_id + R"('."})");
}

TEST_F(SpeakerRoutes, ListsTheControlsACalibrationSwitchesOffForEachVoice) {
    // The calibration below is keyed by voice id, so the id has to be fetched from the server
    // first.
    const std::string b_id = default_id("b");
    ASSERT_FALSE(b_id.empty());
    ksv_test::load_steer_bundle(state_);
    // The fixture's calibration of set "tone", keyed by this voice's id.
    for (kavel3_steer_set & set : state_.steer.sets) {
        if (set.name == "tone") {
            std::string error;
            // emplace() drops any calibration the set had and hands parse an empty one to fill.
            // Only b is named in it, so A must come out with no disabled control.
            ASSERT_TRUE(kavel3_steer_calibration::parse(
                R"({"by_speaker": {")" + b_id + R"(": {"warm": 0, "bright-": 0}}})", set.calibration.emplace(), error))
                << error;
        }
    }
    for (const json & voice : list("")) {
        // A control is reported as set name, dot and key, so "warm" at 0 in set "tone" becomes
        // "tone.warm". The sign in "bright-" is kept.
        const json expected = voice["id"] == b_id ? json({"tone.warm", "tone.bright-"}) : json::array();
        EXPECT_EQ(voice["disabled_controls"], expected) << voice["label"];
    }
}

TEST_F(SpeakerRoutes, UploadsRecordingsAsSessionAudio) {
    // The server's encoder and the one called directly further down both run in this process, so
    // they see the same setting.
    ksv_test::ScopedEnv threads("SPK_THREADS", "1");
    // A listing taken before the uploads, compared by size with one taken after them.
    const std::vector<fs::path> before = {fs::directory_iterator(dir_ / "voices"), fs::directory_iterator()};
    // A label of blanks counts as no label, so the name supplies it without folder and extension:
    // "clips/my voice.wav" gives "my voice". original_name still keeps the text as it was sent.
    const json wav = upload({{"speaker_audio_base64", b64_of_file(dir_ / "clip.wav")},
                             {"speaker_audio_name", "clips/my voice.wav"},
                             {"label", "   "}},
                            "s");
    EXPECT_EQ(wav["label"], "my voice");
    EXPECT_EQ(wav["original_name"], "clips/my voice.wav");
    EXPECT_EQ(wav["source_type"], "audio");
    EXPECT_EQ(wav["has_preview"], true);
    EXPECT_EQ(wav["speaker_modes"], json({"embedding"}));  // only the speaker encoder is configured
    // The data URL prefix is accepted in front of the base64 text. With neither label nor name, a
    // fixed label is used.
    const json mp3 =
        upload({{"speaker_audio_base64", "data:audio/mpeg;base64," + b64_of_file(dir_ / "clip.mp3")}}, "s");
    EXPECT_EQ(mp3["label"], "Speaker audio");
    // Of a name that climbs through directories only the last part without its extension reaches
    // the label.
    const json climbing = upload(
        {{"speaker_audio_base64", b64_of_file(dir_ / "clip.wav")}, {"speaker_audio_name", "../../../etc/passwd.wav"}},
        "s");
    EXPECT_EQ(climbing["label"], "passwd");
    const std::vector<fs::path> after = {fs::directory_iterator(dir_ / "voices"), fs::directory_iterator()};
    EXPECT_EQ(after.size(), before.size()) << "an upload never writes into the voices directory";

    // The three sources cover a stereo clip that needs resampling, a compressed one, and a default
    // voice asked for without a session.
    expect_preview_of(wav["id"], "s", dir_ / "clip.wav");
    expect_preview_of(mp3["id"], "s", dir_ / "clip.mp3");
    expect_preview_of(default_id("b"), "", dir_ / "voices/b.wav");

    // The speaker encoder runs on the stored audio; the answer is its output to six decimals.
    auto res = get("/v2/speakers/" + wav["id"].get<std::string>() + "/embedding", "s");
    ASSERT_TRUE(res && res->status == 200) << (res ? res->body : "");
    const json reply = json::parse(res->body);
    // The flag shows that the encoder really ran for this answer.
    // UploadsEmbeddingFilesAndAnswersRoundedEmbeddings checks the opposite for stored embeddings.
    EXPECT_TRUE(state_.spk_encoder_loaded);
    spk_model model;
    ASSERT_TRUE(spk_load(model, spk_path_.c_str(), false));
    std::vector<float> direct;
    // The direct path decodes the same file at 44100 Hz and runs the same model, so the two
    // results may differ only by the rounding of the reply.
    const std::vector<float> pcm = audio_decode_file((dir_ / "clip.wav").c_str(), 44100, 60);
    ASSERT_TRUE(spk_embed(model, pcm.data(), int64_t(pcm.size()), 44100, direct));
    // Freed before the next ASSERT, which could leave the test early and leak the model.
    spk_free(model);
    ASSERT_EQ(reply["embedding"].size(), direct.size());
    for (size_t i = 0; i < direct.size(); ++i) {
        // Rounding to six decimals moves a value by at most 5e-7. The extra 0.1e-7 leaves room for
        // floating-point error.
        EXPECT_NEAR(reply["embedding"][i].get<double>(), direct[i], 5.1e-7) << i;
    }

    // No temporary audio file of this process is left behind.
    const std::string prefix = "kavel3-" + std::to_string(::getpid()) + "-";
    // The process id is part of the prefix, so files of other processes in the shared temporary
    // directory do not count. rfind with position 0 returns 0 exactly when the name starts with
    // the prefix.
    for (const auto & entry : fs::directory_iterator(fs::temp_directory_path())) {
        EXPECT_NE(entry.path().filename().string().rfind(prefix, 0), 0u) << entry.path();
    }
}

TEST_F(SpeakerRoutes, UploadsEmbeddingFilesAndAnswersRoundedEmbeddings) {
    // The archive holds two rows, so the stored voice is their mean, which the loop below compares
    // with rounded_["upload"].
    const json voice = upload(
        {{"speaker_embedding_base64", b64_of_file(dir_ / "upload.npz")}, {"speaker_embedding_name", "voice.npz"}}, "s");
    EXPECT_EQ(voice["label"], "voice");
    EXPECT_EQ(voice["source_type"], "embedding");
    EXPECT_EQ(voice["has_preview"], false);
    EXPECT_EQ(voice["speaker_modes"], json({"embedding"}));
    EXPECT_EQ(voice["transcript"], nullptr);
    const std::string id = voice["id"];

    auto preview = get("/v2/speakers/" + id + "/preview", "s");
    // A session voice without audio answers 404, whereas a default embedding voice answers 400
    // with its own text in RefusesWithStatusAndDetail.
    EXPECT_EQ(preview->status, 404);
    EXPECT_EQ(preview->body, R"({"detail":"Cached speaker preview audio is not available."})");

    // One uploaded voice and one default voice go through the same route, each checked against its
    // entry in rounded.json.
    const struct {
        std::string id;
        const char * key;
    } cases[] = {{id, "upload"}, {default_id("A"), "A"}};
    for (const auto & c : cases) {
        auto res = get("/v2/speakers/" + c.id + "/embedding", "s");
        ASSERT_TRUE(res && res->status == 200) << c.key;
        const json reply = json::parse(res->body);
        EXPECT_EQ(reply["id"], c.id);
        ASSERT_EQ(reply["embedding"].size(), 192u);
        for (size_t i = 0; i < 192; ++i) {
            // Both sides are already rounded to six decimals, so they must agree almost exactly. A
            // reply with unrounded values could be off by up to 5e-7 and would fail.
            EXPECT_NEAR(reply["embedding"][i].get<double>(), rounded_[c.key][i].get<double>(), 1e-12) << c.key;
        }
    }
    EXPECT_FALSE(state_.spk_encoder_loaded) << "stored embeddings need no encoder";
}

TEST_F(SpeakerRoutes, RefusesWithStatusAndDetail) {
    const std::string npz = b64_of_file(dir_ / "upload.npz");
    const std::string a_id = default_id("A");
    struct Case {
        const char * name;
        std::string path;  // empty: POST /v2/speakers with the body
        json body;
        std::string session;
        int status;
        std::string detail;
    };
    // Each entry breaks one rule, and the exact text shows which check answered. With both a clip
    // and a file, the conflict is reported even though the clip's bytes are no audio. An empty
    // audio string counts as no audio, so a label alone is nothing to keep. "abc" fails because
    // three characters are not a full base64 group.
    const Case cases[] = {
        {"upload without a session",
         "",
         {{"speaker_embedding_base64", npz}},
         "",
         400,
         "Cached speaker operations require the X-TTS-Session-ID header."},
        {"clip and file",
         "",
         {{"speaker_embedding_base64", npz}, {"speaker_audio_base64", npz}},
         "s",
         400,
         "Provide either a reference audio file or a saved embedding file, not both."},
        {"nothing to keep",
         "",
         {{"label", "x"}, {"speaker_audio_base64", ""}},
         "s",
         400,
         "Provide an audio file to cache as the speaker reference."},
        {"bytes that are not audio",
         "",
         {{"speaker_audio_base64", ksv::b64_encode((const uint8_t *)"hello", 5)}},
         "s",
         400,
         "could not decode the reference audio (any container ffmpeg reads, at most 60 seconds)"},
        {"bad base64",
         "",
         {{"speaker_embedding_base64", "abc"}},
         "s",
         400,
         "speaker_embedding_base64 must be valid base64-encoded data."},
        {"wrong width",
         "",
         {{"speaker_embedding_base64", b64_of_file(dir_ / "narrow.npy")}, {"speaker_embedding_name", "n.npy"}},
         "s",
         400,
         "Reference embedding dimension mismatch. Model expects 192, but loaded file has 10."},
        {"unknown id", "/v2/speakers/spk_123/preview", nullptr, "s", 400, "Unknown cached speaker id 'spk_123'."},
        {"session id without a session", "/v2/speakers/spk_123/embedding", nullptr, "", 400,
         "Cached speaker operations require the X-TTS-Session-ID header."},
        {"preview of a default embedding", "/v2/speakers/" + a_id + "/preview", nullptr, "", 400,
         "Default embedding speakers do not include preview audio."},
    };
    // Whatever the failed decoding prints to stderr is captured and dropped, which keeps the test
    // log readable.
    testing::internal::CaptureStderr();
    for (const Case & c : cases) {
        SCOPED_TRACE(c.name);
        auto res = c.path.empty() ? post(c.body, c.session) : get(c.path, c.session);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // The raw text is compared, so "detail" must be the only key of the answer.
        EXPECT_EQ(res->body, json({{"detail", c.detail}}).dump());
    }
    testing::internal::GetCapturedStderr();

    // The same upload without the extra "speaker" field is accepted. A body that breaks the
    // request schema gives 422 with a list as detail, not the 400 with a string seen above.
    auto invalid = post({{"speaker_embedding_base64", npz}, {"speaker", "x"}}, "s");
    EXPECT_EQ(invalid->status, 422);
    EXPECT_TRUE(json::parse(invalid->body)["detail"].is_array());

    // This changes the state for the rest of the test, so the cases that need the speaker
    // encoder's path must come before it.
    state_.spk_encoder_path.clear();
    state_.qeb_encoder_path = "qeb-encoder.gguf";  // one of the pair is not enough
    auto no_encoder = post({{"speaker_audio_base64", b64_of_file(dir_ / "clip.wav")}}, "s");
    EXPECT_EQ(no_encoder->status, 400);
    EXPECT_EQ(no_encoder->body,
              R"({"detail":"audio cloning requires spk-encoder.gguf, or qeb-encoder.gguf and ssl-teacher.gguf"})");
    // The two that remain are the default voices.
    EXPECT_EQ(list("s").size(), 2u) << "a failing upload stores nothing";
}

TEST_F(SpeakerRoutes, SessionVoicesAreBounded) {
    // The limits are set on the running server's state and apply from the next upload on.
    state_.max_session_voices = 2;
    state_.max_total_session_voices = 4;
    state_.max_session_audio_seconds = 1;
    const json file = {{"speaker_embedding_base64", b64_of_file(dir_ / "upload.npz")}};
    upload(file, "one");
    upload(file, "one");
    // The session's own limit answers first here, as the server holds only 2 of its 4 voices.
    auto full = post(file, "one");
    EXPECT_EQ(full->status, 413);
    EXPECT_EQ(full->body, R"({"detail":"This session already holds 2 voices, the most it may keep."})");

    const json half = {{"speaker_audio_base64", b64_of_file(dir_ / "half.wav")}};
    upload(half, "two");             // 0.5 s
    auto spent = post(half, "two");  // 1.0 s in all is still allowed
    EXPECT_EQ(spent->status, 200);
    // Sessions one and two hold two voices each, so the server's total of 4 is reached although
    // session three has none of its own.
    auto server_full = post(half, "three");
    EXPECT_EQ(server_full->status, 413);
    EXPECT_EQ(server_full->body, R"({"detail":"The server already holds the most session voices it keeps (4)."})");

    // With both counts raised, only the audio limit is left to refuse: session two holds 1.0 s and
    // a further half second would make 1.5 s.
    state_.max_total_session_voices = 10;
    state_.max_session_voices = 10;
    auto over_budget = post(half, "two");
    EXPECT_EQ(over_budget->status, 413);
    EXPECT_EQ(over_budget->body,
              R"({"detail":"The voices of a session may hold at most 1 seconds of audio in total."})");
    // Each list includes the two default voices, so sessions one and two hold two voices each and
    // three holds none. The refused uploads left nothing behind.
    EXPECT_EQ(list("one").size(), 4u);
    EXPECT_EQ(list("two").size(), 4u);
    EXPECT_EQ(list("three").size(), 2u);

    // Rotating session ids does not get around the server's own bound on audio.
    state_.max_session_audio_seconds = 600;
    // The sum runs over all sessions: 1.0 s from session two, then 0.5 s each from four and five
    // make exactly 2.0 s, which is still allowed. The embedding voices of session one add nothing.
    // A sixth clip would make 2.5 s.
    state_.max_total_session_audio_seconds = 2;
    EXPECT_EQ(post(half, "four")->status, 200);  // 1.5 s in all sessions
    EXPECT_EQ(post(half, "five")->status, 200);  // 2.0 s
    auto server_audio = post(half, "six");
    EXPECT_EQ(server_audio->status, 413);
    EXPECT_EQ(server_audio->body,
              R"({"detail":"The session voices of the server may hold at most 2 seconds of audio in total."})");
}

TEST_F(SpeakerRoutes, CheckpointWithoutEmbeddings) {
    state_.model.hparams.speaker_dim = 0;  // as a backbone read without "kavel3.speaker.embedding_length"
    // The missing capability is answered first: "abc" is unknown and no session is given, yet the
    // reply is 404 and not the 400 those would get from a model with embeddings.
    auto res = get("/v2/speakers/abc/embedding");
    EXPECT_EQ(res->status, 404);
    EXPECT_EQ(res->body, R"({"detail":"No speaker embedding for 'abc'."})");
    const json voices = list("");
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0]["speaker_modes"], json::array());  // an embedding voice cannot serve here
    EXPECT_EQ(voices[0]["embedding_dim"], nullptr);
    // Voice b has audio and a configured speaker encoder, but that encoder yields embeddings this
    // model does not take.
    EXPECT_EQ(voices[1]["speaker_modes"], json::array());

    // With both paths set, b can serve as a reference clip. A has no audio and still offers no
    // mode. Listing goes by the paths alone, so these files need not exist.
    state_.qeb_encoder_path = "qeb-encoder.gguf";
    state_.ssl_teacher_path = "ssl-teacher.gguf";
    const json with_reference = list("");
    EXPECT_EQ(with_reference[0]["speaker_modes"], json::array());
    EXPECT_EQ(with_reference[1]["speaker_modes"], json({"reference"}));
}

}  // namespace
