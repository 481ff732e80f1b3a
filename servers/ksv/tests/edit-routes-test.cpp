// The speech-edit routes over real HTTP: validation first, the decoder check of
// /v2/edit, then the body handed to the Python host, or without one the refusal
// that depends on whether the checkpoint can edit; and the edit capability keys.

#include "decoders.h"
#include "edit.h"
#include "host-facts.h"
#include "http.h"
#include "state.h"
#include "test-host.h"

#include "backbone-fixture.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ksv::json;
using ksv_test::TestHost;

// Compared byte for byte with the response body, so key order and spacing count. The x delimiter
// is needed: the text holds a closing parenthesis followed by a quote, which would end a plain raw
// string early.
const char NEEDS_HOST[] = R"x({"detail":"speech editing needs the Python host (--worker-python)"})x";
const char CANNOT_EDIT[] =
    R"x({"detail":"The loaded checkpoint does not support speech editing (needs span_end_id and marker rows)."})x";

struct Route {
    const char * path;
    const char * body;  // a valid one
};

// The order is relied on: ValidBodiesGoToThePythonHost pairs entry i with the i-th operation name,
// and the keepalive check takes entry 1 as the align body. The null decoder in the last entry
// passes validation and names no decoder to look up.
const Route ROUTES[] = {
    {"/v2/edit/transcribe", R"({"audio_base64":"AAAA"})"},
    {"/v2/edit/align", R"({"audio_base64":"AAAA","text":"hello"})"},
    {"/v2/edit", R"({"audio_base64":"AAAA","target_text":"hello","decoder":null})"},
};

class EditRoutes : public testing::Test {
  protected:
    // Each fixture test calls this before its first post, since host_ is null until then. The
    // routes hold state_ by reference, so a test can change the state afterwards and the next
    // request sees the change.
    void start(bool backbone, fixture::backbone_text text) {
        if (backbone) {
            ksv_test::load_backbone(state_, text);
        }
        // A decoder with nothing but a name is enough here, because these tests reach only the
        // check of the name and the message that lists it.
        auto decoder = std::make_unique<ksv::Decoder>();
        decoder->name = "keep2_plain";
        state_.decoders.push_back(std::move(decoder));
        host_ =
            std::make_unique<TestHost>([this](httplib::Server & server) { ksv::register_edit_routes(server, state_); });
    }

    httplib::Result post(const std::string & path, const std::string & body, bool keepalive = false) const {
        httplib::Headers headers;
        if (keepalive) {
            headers.emplace("X-Keepalive", "1");
        }
        return host_->client().Post(path, headers, body, "application/json");
    }

    // The assertion on res comes before it is dereferenced, since a transport failure yields an
    // empty result. A failed ASSERT leaves this helper only, so the calling test goes on.
    void expect_all(int status, const std::string & body) const {
        for (const Route & route : ROUTES) {
            auto res = post(route.path, route.body);
            ASSERT_TRUE(res) << route.path;
            EXPECT_EQ(res->status, status) << route.path;
            EXPECT_EQ(res->body, body) << route.path;
        }
    }

    // Declared before host_ so that it is destroyed after it: the server's handlers refer to this
    // state for as long as the host exists.
    ksv::ServerState state_;
    std::unique_ptr<TestHost> host_;
};

TEST_F(EditRoutes, EditCapableCheckpointNeedsThePythonHost) {
    start(true, fixture::backbone_text::edit);
    expect_all(503, NEEDS_HOST);

    // Keepalive delivers the refusal inside a 200.
    auto res = post("/v2/edit/align", ROUTES[1].body, true);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // Parsed before comparing, so layout does not matter here. The real status, 503, has to travel
    // in the body because the response line already says 200.
    EXPECT_EQ(json::parse(res->body),
              json::parse(R"x({"detail":"speech editing needs the Python host (--worker-python)",
                                                     "status_code":503})x"));
}

TEST_F(EditRoutes, CheckpointsThatCannotEdit) {
    start(true, fixture::backbone_text::plain);
    expect_all(400, CANNOT_EDIT);
    // Set while the server runs. An id alone changes nothing: the answer stays the 400 refusal
    // until the marker rows are there as well.
    state_.model.span_end_id = 7;  // an id but no marker rows
    expect_all(400, CANNOT_EDIT);
}

TEST_F(EditRoutes, NoBackboneIsRefusedToo) {
    start(false, fixture::backbone_text::plain);
    expect_all(400, CANNOT_EDIT);
}

TEST_F(EditRoutes, BodiesAreValidatedAndTheDecoderChecked) {
    start(true, fixture::backbone_text::edit);
    // In turn: an unknown key, a missing text, a missing audio_base64, a decoder that is neither
    // string nor null, and a body that is not JSON. All must give 422, although no Python host is
    // present, so validation comes ahead of the 503 refusal.
    const Route invalid[] = {
        {"/v2/edit/transcribe", R"({"audio_base64":"AAAA","extra":true})"},
        {"/v2/edit/align", R"({"audio_base64":"AAAA"})"},
        {"/v2/edit", R"({"target_text":"hello"})"},
        {"/v2/edit", R"({"audio_base64":"AAAA","target_text":"hello","decoder":5})"},
        {"/v2/edit", "not json"},
    };
    for (const Route & route : invalid) {
        auto res = post(route.path, route.body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 422) << route.path << " " << route.body;
        // Validation errors carry a list under detail, while the refusals above carry a plain
        // string.
        EXPECT_TRUE(json::parse(res->body)["detail"].is_array()) << res->body;
    }
    // A well-formed body with an unknown decoder gets 400 rather than 503, which shows that the
    // name is checked before the host is looked for. The names in the message come from
    // state_.decoders.
    auto res = post("/v2/edit", R"({"audio_base64":"AAAA","target_text":"hello","decoder":"full_mr"})");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    EXPECT_EQ(res->body, R"({"detail":"Unknown decoder 'full_mr'; this server serves: keep2_plain."})");
    // A name that is served passes the check, and the request gets as far as the missing host.
    res = post("/v2/edit", R"({"audio_base64":"AAAA","target_text":"hello","decoder":"keep2_plain"})");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, NEEDS_HOST);
}

TEST_F(EditRoutes, ValidBodiesGoToThePythonHost) {
    // An empty path means that no usable Python was found, and the host double cannot run without
    // one.
    if (!*fixture::numpy_python()) {
        GTEST_SKIP() << "no python3";
    }
    start(true, fixture::backbone_text::plain);  // even a checkpoint that cannot edit: the host decides
    state_.python = fixture::numpy_python();
    state_.root_dir = ksv_test::install_pyhost_double(fixture::test_dir());
    // Built only after python and root_dir are set, and after the server has started; the handlers
    // pick it up through state_.
    state_.pyhost = std::make_unique<ksv::PyHost>(state_);
    const char * const ops[] = {"edit_transcribe", "edit_align", "edit"};
    for (size_t i = 0; i < 3; ++i) {
        auto res = post(ROUTES[i].path, ROUTES[i].body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << res->body;
        // The double answers with the operation and the request it received, so equality proves
        // both that the route chose the right operation and that the body arrived with the same
        // content.
        EXPECT_EQ(json::parse(res->body), json({{"op", ops[i]}, {"request", json::parse(ROUTES[i].body)}}));
    }
    auto res = post("/v2/edit", R"({"audio_base64":"AAAA","target_text":"hello","decoder":"full_mr"})");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400) << "the decoder is checked before the host sees the request";
    res = post("/v2/edit/align", R"({"audio_base64":"AAAA"})");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422);
    // Ends the Python host while the state it was built from is still whole, instead of leaving
    // that to the destruction of members.
    state_.pyhost.reset();
}

TEST(EditCapabilities, FollowTheCheckpointAndTheDecoder) {
    ksv::ServerState state;
    ksv_test::load_backbone(state, fixture::backbone_text::plain);
    EXPECT_EQ(ksv::edit_capabilities(state), json::parse(R"({"speech_editing":false,"edit_transcribe":false,
        "edit_max_spans":0,"edit_frame_rate":null,"edit_max_seconds":150.0,"edit_align_max_seconds":150.0})"));

    ksv::ServerState editing;
    ksv_test::load_backbone(editing, fixture::backbone_text::edit);
    editing.decoders.push_back(std::make_unique<ksv::Decoder>());
    const json caps = ksv::edit_capabilities(editing);
    EXPECT_EQ(caps["edit_max_spans"], 2);
    // The JSON library treats 15 and 15.0 as equal, so the comparison below would not notice an
    // integer; this pins the type.
    EXPECT_TRUE(caps["edit_frame_rate"].is_number_float());
    EXPECT_EQ(caps["edit_frame_rate"].get<double>(), 15.0);
    EXPECT_EQ(caps["speech_editing"], false);  // no Python host
    EXPECT_EQ(caps["edit_transcribe"], false);

    // Offered with a host, editing configured and both reference encoders named;
    // transcription only with the speech-recognition Python.
    editing.root_dir = fixture::test_dir();
    // From here the conditions are added one by one: the host, one encoder path, edit_enabled,
    // then the second encoder path. speech_editing must stay false until the last is in place.
    editing.pyhost = std::make_unique<ksv::PyHost>(editing);
    editing.qeb_encoder_path = "qeb-encoder.gguf";
    EXPECT_EQ(ksv::edit_capabilities(editing)["speech_editing"], false) << "not configured";
    editing.edit_enabled = true;
    EXPECT_EQ(ksv::edit_capabilities(editing)["speech_editing"], false) << "one reference encoder only";
    editing.ssl_teacher_path = "ssl.gguf";
    {
        // A path that does not exist leaves editing on offer but withholds transcription. The
        // block ends this override before the next one sets the same variable.
        ksv_test::ScopedEnv asr("KAVEL3_ASR_PYTHON", "/nonexistent/python");
        EXPECT_EQ(ksv::edit_capabilities(editing)["speech_editing"], true);
        EXPECT_EQ(ksv::edit_capabilities(editing)["edit_transcribe"], false);
    }
    ksv_test::ScopedEnv asr("KAVEL3_ASR_PYTHON", fixture::numpy_python());
    EXPECT_EQ(ksv::edit_capabilities(editing)["edit_transcribe"], true);
    editing.pyhost.reset();

    const json model = ksv::edit_model(editing);
    EXPECT_EQ(model["max_spans"], 2);
    EXPECT_EQ(model["n_codebooks"], 10);
    EXPECT_EQ(model["speaker_row"], true);
    // With the id gone max_spans falls from 2 to 0, though the rest of the model is unchanged.
    // With the id-only case above, this shows that neither half is enough alone.
    editing.model.span_end_id = -1;
    EXPECT_EQ(ksv::edit_model(editing)["max_spans"], 0);
}

}  // namespace
