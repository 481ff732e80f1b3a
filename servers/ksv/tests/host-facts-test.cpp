// What the Python host is told about the engine at start: the edit facts and the
// host facts of a loaded backbone, with and without a steering bundle.

#include "host-facts.h"
#include "pyhost.h"
#include "state.h"
#include "test-host.h"

#include "backbone-fixture.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using ksv::json;

namespace {

// A backbone of the given text layout, written in the test directory and loaded into the state.
void load_backbone_file(ksv::ServerState & state, const std::string & dir, fixture::backbone_text text) {
    fixture::backbone_options options;
    options.text = text;
    const std::string path = dir + "/model.gguf";
    fixture::write_backbone(path, options);
    // The loader's output is held back and shown only when loading fails.
    testing::internal::CaptureStderr();
    const bool loaded = kavel3_model_load(state.model, path.c_str(), false);
    const std::string report = testing::internal::GetCapturedStderr();
    // A failed ASSERT returns from this helper and not from the test that called it, and it needs
    // a void function.
    ASSERT_TRUE(loaded) << report;
    state.model_path = path;
}

kavel3_steer_direction direction(const std::string & id, bool hidden) {
    kavel3_steer_direction d;
    d.id = id;
    d.hidden = hidden;
    return d;
}

// The whole object is compared, so a fact added to or dropped from `edit_model` fails here. No
// decoder is loaded into this state, and the frame rate is expected to be null.
TEST(EditFacts, FollowTheBackbone) {
    ksv::ServerState state;
    ksv_test::load_backbone(state);
    const json expected = {
        {"audio_pad_id", 4097},  {"codebook_sizes", std::vector<int>(10, 4096)},
        {"frame_rate", nullptr}, {"max_spans", 0},  // no span end id
        {"n_codebooks", 10},     {"speaker_row", true},
    };
    EXPECT_EQ(ksv::edit_model(state), expected);
}

// Each condition is broken alone and put back before the next, so each zero has one cause.
TEST(EditFacts, CountSpansOnlyWithASpanEndAndAConsistentLayout) {
    const std::string dir = fixture::test_dir();
    ksv::ServerState state;
    load_backbone_file(state, dir, fixture::backbone_text::edit);
    EXPECT_EQ(ksv::edit_model(state)["max_spans"], 2);

    state.model.text_extra_tokens += 1;  // marker rows no longer fit the layout
    EXPECT_EQ(ksv::edit_model(state)["max_spans"], 0);
    state.model.text_extra_tokens -= 1;

    state.model.span_end_id = -1;
    EXPECT_EQ(ksv::edit_model(state)["max_spans"], 0);
}

// Compares the complete set of facts for a state with a backbone and two languages but no bundle.
// Four edges separate five buckets.
TEST(HostFacts, DescribeABackboneWithoutBundle) {
    ksv::ServerState state;
    ksv_test::load_backbone(state);
    // Indexing creates an entry with default heads, which is enough to list the language. They go
    // in as fr, de and are expected sorted.
    state.laci_heads["fr"];
    state.laci_heads["de"];
    const json expected = {
        {"laci_languages", {"de", "fr"}},
        {"model_name", "ksv-backbone-plain-v1.gguf"},
        {"phoneme_tokens", false},
        {"rate_buckets", 5},
        {"rate_edges", {9.5, 11.0, 12.5, 14.0}},
        {"rate_extension", nullptr},
        {"raw_controls", json::array()},
        {"speaker_modes", {"reference", "embedding"}},
        {"worker_device", nullptr},
    };
    EXPECT_EQ(ksv::host_facts(state), expected);

    // Edges reach the host as their short decimals; a path ending in a separator has no file name.
    state.model.hparams.condition_edges[2] = {0.1f, 2.3f};
    state.model_path = "/models/";
    json facts = ksv::host_facts(state);
    // 0.1f widened to a double is about 0.10000000149, so a plain conversion would not equal 0.1
    // here.
    EXPECT_EQ(facts["rate_edges"], json({0.1, 2.3}));
    EXPECT_EQ(facts["model_name"], "");

    // The rate condition is found by its name: after the renaming, buckets and edges are empty
    // although the edges set above are still in the model.
    state.model.hparams.condition_names[2] = "speaking_rate2";
    facts = ksv::host_facts(state);
    EXPECT_EQ(facts["rate_buckets"], 0);
    EXPECT_EQ(facts["rate_edges"], json::array());
}

// The bundle is filled in by hand, without a file, so `steer_loaded` has to be set here as well.
// Hidden directions stay out of `raw_controls`, and the others keep their order.
TEST(HostFacts, ListSpeakerControlsAndTheRateExtension) {
    const std::string dir = fixture::test_dir();
    ksv::ServerState state;
    load_backbone_file(state, dir, fixture::backbone_text::phonemes);
    state.steer_loaded = true;
    state.steer.directions = {direction("tone.warm", true), direction("voice.deep", false),
                              direction("voice.bright", false)};
    json facts = ksv::host_facts(state);
    EXPECT_EQ(facts["raw_controls"], json({"voice.deep", "voice.bright"}));
    EXPECT_EQ(facts["rate_extension"], nullptr);
    EXPECT_EQ(facts["phoneme_tokens"], true);

    kavel3_steer_rate_extension extension;
    extension.direction = "tone.warm";
    extension.row_edges = {0.5, 1.5};
    extension.below = {-1.0};
    extension.above = {2.0};
    // Doses are keyed by whole numbers, which become strings as JSON object keys: {-1, 3.0} turns
    // into "-1": 3.0. A language without doses stays as an empty object.
    extension.languages = {{"de", {}}, {"es", {{0, 0.25}, {2, -1.5}}}, {"fr", {{-1, 3.0}}}};
    state.steer.rate_extension = extension;
    const json expected = {
        {"above", {2.0}},
        {"below", {-1.0}},
        {"direction", "tone.warm"},
        {"doses", {{"de", json::object()}, {"es", {{"0", 0.25}, {"2", -1.5}}}, {"fr", {{"-1", 3.0}}}}},
        {"reference_sides", {"slower", "faster"}},
        {"row_edges", {0.5, 1.5}},
    };
    EXPECT_EQ(ksv::host_facts(state)["rate_extension"], expected);

    // The flag alone decides: directions and extension are still in the state, yet the host must
    // be told of neither.
    state.steer_loaded = false;
    facts = ksv::host_facts(state);
    EXPECT_EQ(facts["raw_controls"], json::array());
    EXPECT_EQ(facts["rate_extension"], nullptr);
}

// Checks the facts as they arrive, after the trip through the start request. No scheduler is
// started, since "echo" generates nothing.
TEST(HostFacts, ReachThePythonHostInItsStartRequest) {
    if (!*fixture::numpy_python()) {
        GTEST_SKIP() << "no python3";
    }
    ksv::ServerState state;
    ksv_test::load_backbone(state);
    state.python = fixture::numpy_python();
    state.root_dir = ksv_test::install_pyhost_double(fixture::test_dir());
    state.plugins = {"alpha", "beta"};
    // Model, paths and plugins have to be set by now; the start request is made from the state
    // given here.
    state.pyhost = std::make_unique<ksv::PyHost>(state);
    const json init = state.pyhost->request("echo", json::object())["init"];
    EXPECT_EQ(init["edit"]["n_codebooks"], 10);
    EXPECT_EQ(init["edit"]["frame_rate"], nullptr);
    EXPECT_EQ(init["host"]["model_name"], "ksv-backbone-plain-v1.gguf");
    EXPECT_EQ(init["host"]["rate_edges"], json({9.5, 11.0, 12.5, 14.0}));
    EXPECT_EQ(init["host"]["worker_device"], nullptr);
    EXPECT_EQ(init["plugins"], json({"alpha", "beta"}));
}

}  // namespace
