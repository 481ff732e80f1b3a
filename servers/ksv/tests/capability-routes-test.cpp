// The read-only routes over real HTTP: health, the model list (also as the npm
// openai client reads it), the capability document on a bare and on a fully
// loaded server, and the controls document.

#include "capabilities.h"
#include "http.h"
#include "phonemize.h"
#include "schema.h"
#include "state.h"
#include "test-host.h"

#include "accent-fixture.h"
#include "backbone-fixture.h"
#include "gguf-writer.h"
#include "lexicon-fixture.h"
#include "program-runner.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace {

namespace fs = std::filesystem;
using ksv::json;
using ksv_test::TestHost;

// Nothing is opened, so the path may name a file that does not exist. The result has no lanes,
// which is enough for a decoder that is listed but not run.
std::unique_ptr<ksv::Decoder> decoder(const std::string & name, const std::string & path, float headroom_db) {
    auto decoder = std::make_unique<ksv::Decoder>();
    decoder->name = name;
    decoder->path = path;
    decoder->model.headroom_db = headroom_db;
    return decoder;
}

// Uses EXPECT checks because gtest's fatal ASSERT macros need a function returning void. A request
// without a response gives JSON null, so the caller's own comparisons fail too, while a body that
// is not JSON throws from the parse.
json get_json(const TestHost & host, const std::string & path, int status) {
    auto res = host.client().Get(path);
    EXPECT_TRUE(res) << path;
    if (!res) {
        return nullptr;
    }
    EXPECT_EQ(res->status, status) << path << " " << res->body;
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json") << path;
    return json::parse(res->body);
}

// The document must be a valid "Capabilities" with exactly its required keys.
void expect_valid_document(const json & doc) {
    // validate() returns its complaint, so nullopt means the document is valid.
    EXPECT_EQ(ksv::schema::validate("Capabilities", doc), std::nullopt) << doc.dump();
    std::set<std::string> required;
    for (const json & key : ksv::schema::spec()["components"]["schemas"]["Capabilities"]["required"]) {
        required.insert(key.get<std::string>());
    }
    std::set<std::string> keys;
    for (const auto & item : doc.items()) {
        keys.insert(item.key());
    }
    // Comparing the sets catches an extra key as well as a missing one, even where the schema
    // itself would tolerate extras.
    EXPECT_EQ(keys, required);
    // The fixed count catches a key added to or dropped from the document and the schema together,
    // which the comparison above would let pass.
    EXPECT_EQ(keys.size(), 46u);
}

class CapabilityRoutes : public testing::Test {
  protected:
    // Called by the test rather than from SetUp(), so a test can fill state_ first. The routes
    // work on state_ itself, so changes made after this call show in later responses.
    void start() {
        host_ = std::make_unique<TestHost>(
            [this](httplib::Server & server) { ksv::register_capability_routes(server, state_); });
    }

    // Declared first, so that the server stops before the state it serves goes.
    ksv::ServerState state_;
    std::unique_ptr<TestHost> host_;
};

TEST_F(CapabilityRoutes, HealthAndModelList) {
    ksv_test::load_backbone(state_);
    // The directories are there to show that the list gives just the last path component as root.
    state_.model_path = "/srv/models/kavel3/backbone-q8.gguf";
    start();

    auto health = host_->client().Get("/v2/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, R"({"status":"ok"})");

    const json models = get_json(*host_, "/v1/models", 200);
    EXPECT_EQ(models, json::parse(R"({"object":"list","data":[{"id":"kavel3","object":"model","created":0,
                                      "owned_by":"talvex","root":"backbone-q8.gguf"}]})"));
    EXPECT_EQ(ksv::schema::validate("ModelList", models), std::nullopt);

    // A path ending in a slash has no last component, so root becomes an empty string and the
    // request still succeeds.
    state_.model_path = "/srv/models/kavel3/";
    EXPECT_EQ(get_json(*host_, "/v1/models", 200)["data"][0]["root"], "");

    // Only whole paths match.
    for (const char * path : {"/v2/health/", "/v2/health/x", "/v1/models/kavel3", "/v2/capabilities/"}) {
        auto res = host_->client().Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404) << path;
    }
}

TEST_F(CapabilityRoutes, OpenAiClientListsTheModel) {
    // "command" is built into the shell, so it has to go through sh; its output is the path that
    // is run below.
    const fixture::program_result which = fixture::run_program("/bin/sh", {"-c", "command -v node"}, "/");
    const fs::path modules = fs::path(KSV_NODE_MODULES) / "openai";
    if (which.status != 0 || !fs::exists(modules / "package.json")) {
        // Skips rather than fails, as the client is an optional tool of the machine that runs the
        // tests.
        GTEST_SKIP() << "node or the npm openai package is not installed (scripts/setup.sh installs it)";
    }
    ksv_test::load_backbone(state_);
    state_.model_path = "/srv/models/backbone.gguf";
    start();
    // With node -e the extra arguments start at process.argv[1], so that is the module directory
    // and argv[2] the port. The loop uses the client's own paging, and an error exits with status
    // 1 so that the assertion below can show its text.
    const std::string script = R"(
const OpenAI = require(process.argv[1]).default;
const client = new OpenAI({ apiKey: "unused", baseURL: "http://127.0.0.1:" + process.argv[2] + "/v1" });
(async () => {
    const seen = [];
    for await (const model of client.models.list()) seen.push([model.id, model.object, model.owned_by, model.root]);
    console.log(JSON.stringify(seen));
})().catch((error) => { console.error(String(error)); process.exit(1); });
)";
    std::string node = which.out;
    // Removes the newline that the shell prints after the path, which would otherwise become part
    // of the program's name.
    node.erase(node.find_last_not_of("\n") + 1);
    const fixture::program_result run = fixture::run_program(
        node, {"-e", script, modules.string(), std::to_string(host_->port())}, fixture::test_dir());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(json::parse(run.out), json::parse(R"([["kavel3","model","talvex","backbone.gguf"]])"));
}

TEST_F(CapabilityRoutes, BareServer) {
    ksv_test::load_backbone(state_);
    // With no voices directory the document has to report default_voices_enabled as false.
    state_.voices_dir.clear();
    start();
    const json doc = get_json(*host_, "/v2/capabilities", 200);
    expect_valid_document(doc);

    // Compared as parsed JSON, so spacing and key order in the specification do not matter.
    EXPECT_EQ(doc["text_tokenizer_spec"], json::parse(fixture::backbone_text_spec(fixture::backbone_text::plain)));
    EXPECT_EQ(doc["n_codebooks"], 10);
    // One size per codebook, so the list's length has to agree with n_codebooks above.
    EXPECT_EQ(doc["codebook_sizes"], json(std::vector<int>(10, 4096)));
    EXPECT_EQ(doc["max_tokens"], 2000);
    EXPECT_EQ(doc["text_norm_languages"].size(), 44u);
    EXPECT_EQ(doc["text_norm_languages"][0], "en_us");
    EXPECT_EQ(doc["accents"], json::array());
    EXPECT_EQ(doc["speaker_modes"], json::parse(R"(["reference","embedding"])"));
    EXPECT_EQ(doc["speaker_mode_default"], "reference");
    EXPECT_EQ(doc["speaker_embedding_dim"], 192);
    EXPECT_EQ(doc["speaker_embedding_codec"], "ownmect_s2");
    EXPECT_EQ(doc["speaker_embedding_upload"], true);
    EXPECT_EQ(doc["speaker_audio_upload"], false);  // no encoder paths
    EXPECT_EQ(doc["speaker_cfg_supported"], true);
    // Speaker guidance is offered for all speaker modes here; LoadedServer shows the list emptied
    // when guidance is not supported.
    EXPECT_EQ(doc["speaker_cfg_modes"], doc["speaker_modes"]);
    // With no decoders registered the default is null and the list is empty, rather than the keys
    // being absent.
    EXPECT_EQ(doc["decoder"], nullptr);
    EXPECT_EQ(doc["decoders"], json::array());
    EXPECT_EQ(doc["silence_prefill"]["available"], false);
    // The codec is named even though the feature is unavailable.
    EXPECT_EQ(doc["silence_prefill"]["codec"], doc["audio_codec"]);
    EXPECT_EQ(doc["decode_context"]["default_frames"], 30);
    EXPECT_EQ(doc["laci_languages"], json::array());
    EXPECT_EQ(doc["plugins"], json::array());
    EXPECT_EQ(doc["default_voices_enabled"], false);
    EXPECT_EQ(doc["projects"], json::parse(R"({"enabled":false})"));
    EXPECT_EQ(doc["steer_release"], nullptr);
    EXPECT_EQ(doc["speech_editing"], false);
    EXPECT_EQ(doc["edit_max_spans"], 0);
    EXPECT_EQ(doc["edit_frame_rate"], nullptr);
    EXPECT_EQ(doc["edit_max_seconds"], 150.0);
    EXPECT_EQ(doc["edit_align_max_seconds"], 150.0);
    EXPECT_EQ(doc["phoneme_tokens"], nullptr);
    EXPECT_EQ(doc["phonemize_enabled"], false);
    EXPECT_EQ(doc["phonemize_languages"], json::array());
    EXPECT_EQ(doc["phonemize_guess_languages"], json::array());
    EXPECT_EQ(doc["start_token"], nullptr);
    EXPECT_EQ(doc["pause_tokens"], nullptr);
    // The counts follow from the edges: three loudness edges part the range into four buckets, 0
    // to 3, and the next number, 4, is the id for unknown. In the same way two fmax edges give 3
    // and four speaking_rate edges give 5.
    EXPECT_EQ(doc["condition_tokens"], json::parse(R"({
        "enabled": true, "names": ["loudness", "fmax", "speaking_rate"], "flags": {}, "count": 3,
        "bucket_counts": {"loudness": 4, "fmax": 3, "speaking_rate": 5},
        "unknown_ids": {"loudness": 4, "fmax": 3, "speaking_rate": 5},
        "edges": {"loudness": [-30.0, -23.0, -16.0], "fmax": [8000.0, 16000.0], "speaking_rate": [9.5, 11.0, 12.5, 14.0]},
        "units": {"loudness": "LUFS", "fmax": "Hz", "speaking_rate": "phones_per_second"},
        "layout": "[reference prefix | speaker row][loudness][fmax][speaking_rate] BOS text EOS"})"));

    // Without a steering bundle the controls are absent.
    EXPECT_EQ(
        get_json(*host_, "/v2/controls", 404),
        json::parse(
            R"({"detail":"This server has no steering bundle (place steer.gguf next to the backbone or pass --steer)."})"));
}

TEST_F(CapabilityRoutes, LoadedServer) {
    const std::string dir = fixture::test_dir();
    // The phoneme variant of the backbone is what fills phoneme_tokens, start_token and
    // pause_tokens, all of them null in BareServer.
    ksv_test::load_backbone(state_, fixture::backbone_text::phonemes);

    state_.decoders.push_back(decoder("keep2_plain", "/srv/codec/qeb-keep2.gguf", 1.5f));
    // A path ending in a slash, to check that the checkpoint name comes out empty.
    state_.decoders.push_back(decoder("full_mr", "/srv/codec/", -0.25f));
    state_.silence_prefill_frames = 3;
    state_.silence_prefill_default = false;
    state_.steer_loaded = true;
    state_.steer.steer_release = kavel3_steer_release_defaults{2.0, 1.0, 0.5, {"tone.bright"}};
    // The uneven spacing is deliberate: a handler that parsed the text and wrote it out again
    // would change it and fail the byte comparison below.
    state_.controls_json = "{\"bundle\":\"test\", \"sets\": []}";
    // Inserted with en_us first, while the document is expected to list de first. The plugins
    // further down keep the order given here.
    state_.laci_heads["en_us"] = {};
    state_.laci_heads["de"] = {};
    state_.plugins = {"studio-extra", "alpha"};
    // Guidance needs two slots, so a server with one must report speaker_cfg_supported as false
    // and list no modes.
    state_.max_slots = 1;
    state_.spk_encoder_path = "/srv/spk-encoder.gguf";
    state_.projects = std::make_unique<ksv::ProjectStore>(fs::path(dir) / "projects", 1 << 20, 1 << 20);
    // The first speaking_rate edge, given a value that has no exact float form. Widened to double
    // it would be about 0.100000001, so the check for 0.1 shows that the document carries the
    // short decimal.
    state_.model.hparams.condition_edges[2][0] = 0.1f;

    // This backbone is built with the same text option as the one loaded above, so that the
    // adapters derived from it fit that model; the adapters alone are written to disk.
    fixture::gguf_writer backbone;
    fixture::backbone_options options;
    options.text = fixture::backbone_text::phonemes;
    fixture::add_backbone(backbone, options);
    fixture::gguf_writer adapters;
    fixture::add_accents(adapters, backbone);
    ASSERT_TRUE(adapters.write(dir + "/accents.gguf"));
    // The custom deleter releases what the loader put in the object before deleting the object
    // itself, which a plain shared_ptr would not do.
    state_.accents = std::shared_ptr<kavel3_accents>(new kavel3_accents, [](kavel3_accents * a) {
        kavel3_accents_free(*a);
        delete a;
    });
    std::string error;
    ASSERT_TRUE(kavel3_accents_load(*state_.accents, (dir + "/accents.gguf").c_str(), state_.model, error)) << error;
    // A raw pointer, so state_.accents has to stay set for as long as the model refers to it.
    state_.model.accents = state_.accents.get();
    start();

    const json doc = get_json(*host_, "/v2/capabilities", 200);
    expect_valid_document(doc);
    EXPECT_EQ(doc["accents"], json::parse(R"(["north","south"])"));
    EXPECT_EQ(doc["laci_languages"], json::parse(R"(["de","en_us"])"));
    EXPECT_EQ(doc["plugins"], json::parse(R"(["studio-extra","alpha"])"));
    EXPECT_EQ(doc["speaker_audio_upload"], true);
    EXPECT_EQ(doc["speaker_cfg_supported"], false);
    EXPECT_EQ(doc["speaker_cfg_modes"], json::array());
    EXPECT_EQ(doc["default_voices_enabled"], true);
    EXPECT_EQ(doc["projects"]["enabled"], true);
    EXPECT_EQ(doc["steer_release"],
              json::parse(R"({"onset_seconds":2.0,"ramp_seconds":1.0,"hold":0.5,"exempt":["tone.bright"]})"));
    EXPECT_EQ(doc["condition_tokens"]["edges"]["speaking_rate"][0].get<double>(), 0.1);

    EXPECT_EQ(doc["decoders"].size(), 2u);
    // The first registered decoder is the default, repeated in full rather than by its id.
    EXPECT_EQ(doc["decoder"], doc["decoders"][0]);
    EXPECT_EQ(doc["decoders"][0], json::parse(R"({"id":"keep2_plain","kind":"istft_mr",
        "label":"Multi-resolution iSTFT head (qeb-keep2.gguf); causal","checkpoint":"qeb-keep2.gguf",
        "expect_step":null,"headroom_db":1.5,"causal":true,"codec":"qeb-istft-44k-15fps"})"));
    EXPECT_EQ(doc["decoders"][1]["checkpoint"], "");
    EXPECT_EQ(doc["decoders"][1]["headroom_db"], -0.25);

    const json & silence = doc["silence_prefill"];
    EXPECT_EQ(silence["available"], true);
    EXPECT_EQ(silence["default_frames"], 3);
    EXPECT_EQ(silence["default_on"], false);
    // Three frames of 2940 samples at 44100 Hz are 8820 samples, or 0.2 seconds.
    EXPECT_EQ(silence["default_seconds"].get<double>(), 0.2);
    EXPECT_EQ(silence["frame_seconds"].get<double>(), 2940.0 / 44100.0);
    EXPECT_EQ(doc["edit_max_spans"], 0);
    EXPECT_EQ(doc["edit_frame_rate"], nullptr);

    EXPECT_EQ(doc["phoneme_tokens"]["open_marker"], "\xEE\x80\x80");
    EXPECT_EQ(doc["phoneme_tokens"]["close_marker"], "\xEE\x80\x81");
    EXPECT_EQ(doc["phoneme_tokens"]["symbols"], json(fixture::k_backbone_phone_symbols));
    // The markers are consecutive code points: U+E002 for the start, then U+E003 to U+E006, one
    // for each of the four pause lengths.
    EXPECT_EQ(doc["start_token"], json::parse(R"({"marker":"\uE002"})"));
    EXPECT_EQ(doc["pause_tokens"],
              json::parse(R"({"markers":["\uE003","\uE004","\uE005","\uE006"],"seconds":[0.1,0.25,0.5,1.0]})"));

    // The controls document goes out byte for byte.
    auto controls = host_->client().Get("/v2/controls");
    ASSERT_TRUE(controls);
    EXPECT_EQ(controls->status, 200);
    EXPECT_EQ(controls->body, state_.controls_json);
    EXPECT_EQ(controls->get_header_value("Content-Type"), "application/json");
    // Guards against the header being added twice, which reading its value alone would not reveal.
    EXPECT_EQ(controls->get_header_value_count("Content-Type"), 1u);
    // The bundle is still loaded, so an empty document is sent with status 200 and is not mistaken
    // for the 404 of BareServer.
    state_.controls_json.clear();
    controls = host_->client().Get("/v2/controls");
    ASSERT_TRUE(controls);
    EXPECT_EQ(controls->status, 200);
    EXPECT_EQ(controls->body, "");
}

TEST_F(CapabilityRoutes, CheckpointWithoutEmbeddingOrConditions) {
    ksv_test::load_backbone(state_);
    // Zero stands for a checkpoint without the feature. Reference mode must survive as the sole
    // speaker mode, and the embedding fields turn null or false.
    state_.model.hparams.speaker_dim = 0;
    state_.model.hparams.n_conditions = 0;
    // Builds the document directly, as no route is involved in what is checked here.
    const json doc = ksv::capabilities(state_);
    expect_valid_document(doc);
    EXPECT_EQ(doc["speaker_modes"], json::parse(R"(["reference"])"));
    EXPECT_EQ(doc["speaker_mode_default"], "reference");
    EXPECT_EQ(doc["speaker_enabled"], true);
    EXPECT_EQ(doc["speaker_embedding_dim"], nullptr);
    EXPECT_EQ(doc["speaker_embedding_codec"], nullptr);
    EXPECT_EQ(doc["speaker_embedding_upload"], false);
    EXPECT_EQ(doc["speaker_embedding_blend"], false);
    EXPECT_EQ(doc["condition_tokens"], nullptr);
}

TEST_F(CapabilityRoutes, EightPauseTokensAndAnUnreadableTokenizerDocument) {
    ksv_test::load_backbone(state_);
    // One marker is expected per pause id, so eight ids run from U+E003 to U+E00A without a gap.
    state_.model.tokenizer.pause_ids = {1, 2, 3, 4, 5, 6, 7, 8};
    state_.model.tokenizer.pause_seconds = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
    const json markers = ksv::capabilities(state_)["pause_tokens"]["markers"];
    EXPECT_EQ(markers, json::parse(R"(["\uE003","\uE004","\uE005","\uE006","\uE007","\uE008","\uE009","\uE00A"])"));

    // The document is built when requested, so the broken text surfaces as a 500 with a JSON
    // detail and does not take the server down.
    state_.model.tokenizer.spec_json = "{not json";
    start();
    const json failed = get_json(*host_, "/v2/capabilities", 500);
    EXPECT_TRUE(failed["detail"].is_string());
}

TEST_F(CapabilityRoutes, NoBackboneIsAClearRefusal) {
    // No backbone is loaded first. The capabilities then answer 503, while the model list, with an
    // empty root, and the health route keep working.
    start();
    EXPECT_EQ(get_json(*host_, "/v2/capabilities", 503),
              json::parse(R"({"detail":"No backbone is loaded on this server."})"));
    EXPECT_EQ(get_json(*host_, "/v1/models", 200)["data"][0]["root"], "");
    EXPECT_EQ(get_json(*host_, "/v2/health", 200)["status"], "ok");
}

}  // namespace
