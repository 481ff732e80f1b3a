// POST /v2/phonemize over real HTTP with a lexicon written here (and espeak-ng
// guesses where Debian's espeak-ng is installed), the lexicon's opening into the
// state and the phoneme keys of the capability document.

#include "http.h"
#include "phonemize.h"
#include "state.h"
#include "test-host.h"

#include "backbone-fixture.h"
#include "lexicon-fixture.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

using ksv::json;
using ksv_test::TestHost;

// Guessing uses Debian's espeak-ng unless the environment names another.
const bool espeak_configured = [] {
    // The last argument, 0, keeps a value that is already in the environment. As the initializer
    // of a namespace-scope constant the lambda runs ahead of the test bodies, so the path is set
    // before guessing is first tried.
    setenv("KAVEL3_ESPEAK_NG_LIBRARY", "/usr/lib/x86_64-linux-gnu/libespeak-ng.so.1", 0);
    return true;
}();

// A status of 0 stands for no response at all, so a test that expects a real HTTP status still
// fails.
struct Reply {
    int status = 0;
    std::string body;
};

// The lexicon is written once for the suite, while each test gets its own state and host. host_ is
// declared after state_ and so is destroyed first, while the state its handlers refer to still
// exists.
class PhonemizeRoute : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fixture::test_dir();
        // "read" has an empty pronunciation, which the route reports as ambiguous. The phoneme
        // checkpoint test relies on "stop" holding a symbol outside that backbone's inventory and
        // on "ash" holding none.
        fixture::write_lexicon(dir_, R"({"version": 1, "languages": {"eng": {"mode": "words"}}})",
                               {{"eng", {{"now", "naʊ"}, {"stop", "stɑp"}, {"read", ""}, {"ash", "aʃ"}}}});
    }

    // Has to run before post(), because host_ is null until the last statement. The state is
    // filled first, since the handlers work on state_ by reference.
    void start(fixture::backbone_text text, bool with_lexicon) {
        ksv_test::load_backbone(state_, text);
        if (with_lexicon) {
            state_.lexicon_dir = dir_;
            std::string error;
            testing::internal::CaptureStderr();
            ASSERT_TRUE(ksv::open_phoneme_lexicon(state_, error)) << error;
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      "kavel3-server: loaded pronunciation lexicon " + dir_ + " (eng)\n");
        }
        host_ = std::make_unique<TestHost>(
            [this](httplib::Server & server) { ksv::register_phonemize_routes(server, state_); });
    }

    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing response is
    // recorded by EXPECT_TRUE and then handled by returning an empty Reply.
    Reply post(const std::string & body) const {
        auto res = host_->client().Post("/v2/phonemize", body, "application/json");
        EXPECT_TRUE(res);
        if (!res) {
            return {};
        }
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
        return {res->status, res->body};
    }

    static std::string dir_;
    ksv::ServerState state_;
    std::unique_ptr<TestHost> host_;
};

std::string PhonemizeRoute::dir_;

TEST_F(PhonemizeRoute, WithoutLexicon) {
    start(fixture::backbone_text::plain, false);
    const std::string long_text = "{\"text\":\"" + std::string(5001, 'a') + "\"}";
    // Validation comes first, then the missing lexicon.
    for (const std::string & body : {std::string(R"({"text":"now","extra":1})"), std::string(R"({"language":"en_us"})"),
                                     std::string(R"({"text":"now","guess":"yes"})"), long_text, std::string("{")}) {
        // The five bodies have, in order, an unknown field, no text, a guess that is not a
        // boolean, 5001 characters of text and broken JSON. A 404 for one of them would mean the
        // lexicon was checked too early.
        EXPECT_EQ(post(body).status, 422) << body;
    }
    const Reply reply = post(R"({"text":"now"})");
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, R"({"detail":"This server has no pronunciation lexicon."})");
    // Compared as parsed JSON, so key order and spacing do not matter here, unlike in the reply
    // bodies that are compared as strings.
    EXPECT_EQ(ksv::phoneme_capabilities(state_), json::parse(R"({"phoneme_tokens":null,"phonemize_enabled":false,
                                                  "phonemize_languages":[],"phonemize_guess_languages":[]})"));
}

TEST_F(PhonemizeRoute, LooksWordsUpAndGuessesTheRest) {
    start(fixture::backbone_text::plain, true);
    // With guessing off the expected body is the same whether or not espeak-ng is installed.
    Reply reply = post(R"({"text":"Now stop, read!","guess":false})");
    EXPECT_EQ(reply.status, 200);
    // "Now" matches the lower-case entry but keeps its own spelling. The segment texts joined
    // together give back the input, with spaces and punctuation as segments of null status.
    EXPECT_EQ(reply.body, R"({"language":"eng","segments":[{"text":"Now","ipa":"naʊ","status":"ok"},)"
                          R"({"text":" ","ipa":null,"status":null},{"text":"stop","ipa":"stɑp","status":"ok"},)"
                          R"({"text":", ","ipa":null,"status":null},{"text":"read","ipa":null,"status":"ambiguous"},)"
                          R"({"text":"!","ipa":null,"status":null}]})");

    // The defaults are en_us with guessing on.
    const Reply bare = post(R"({"text":"now hello"})");
    EXPECT_EQ(bare.status, 200);
    // Comparing two replies, not a fixed body, lets this hold with and without espeak-ng.
    EXPECT_EQ(bare.body, post(R"({"text":"now hello","language":"en_us","guess":true})").body);

    const json caps = ksv::phoneme_capabilities(state_);
    EXPECT_EQ(caps["phonemize_enabled"], true);
    // The single lexicon language "eng" is offered under both English request codes.
    EXPECT_EQ(caps["phonemize_languages"], json::parse(R"(["en_us","en_gb"])"));
    EXPECT_EQ(caps["phoneme_tokens"], nullptr);
    // The skip ends the test here, so what does not depend on espeak-ng has to be checked above.
    if (caps["phonemize_guess_languages"].empty()) {
        GTEST_SKIP() << "espeak-ng is not available";
    }
    EXPECT_EQ(caps["phonemize_guess_languages"], caps["phonemize_languages"]);
    const json guessed = json::parse(bare.body);
    // Segment 0 is "now" and segment 1 the space, so the guessed word is segment 2.
    EXPECT_EQ(guessed["segments"][2], json::parse(R"({"text":"hello","ipa":"həloʊ","status":"guessed"})"));
}

TEST_F(PhonemizeRoute, UnknownLanguageIsABadRequest) {
    start(fixture::backbone_text::plain, true);
    const Reply reply = post(R"({"text":"now","language":"de"})");
    // An unknown language gives 400, distinct from the 422 of a malformed body and the 404 of a
    // server without a lexicon.
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.body, R"({"detail":"No pronunciation lexicon for language 'de'"})");
}

TEST_F(PhonemizeRoute, PhonemeCheckpointMarksSymbolsOutsideItsInventory) {
    start(fixture::backbone_text::phonemes, true);
    const Reply reply = post(R"({"text":"ash stop","guess":false})");
    EXPECT_EQ(reply.status, 200);
    // The plain backbone returns "stɑp" for the same word. Here the pronunciation is withheld as
    // null and the status tells why.
    EXPECT_EQ(reply.body,
              R"({"language":"eng","segments":[{"text":"ash","ipa":"aʃ","status":"ok"},)"
              R"({"text":" ","ipa":null,"status":null},{"text":"stop","ipa":null,"status":"unsupported"}]})");
    EXPECT_EQ(ksv::phoneme_capabilities(state_)["phoneme_tokens"],
              json({{"open_marker", "\xEE\x80\x80"},
                    {"close_marker", "\xEE\x80\x81"},
                    {"symbols", fixture::k_backbone_phone_symbols}}));
}

TEST_F(PhonemizeRoute, SimultaneousRequestsEachGetTheirAnswer) {
    start(fixture::backbone_text::plain, true);
    const char * words[] = {"now", "stop", "ash", "now"};
    const char * ipa[] = {"naʊ", "stɑp", "aʃ", "naʊ"};
    std::vector<std::thread> clients;
    // Sized up front so that each thread writes only its own element and nothing reallocates while
    // they run.
    std::vector<Reply> replies(16);
    for (size_t i = 0; i < replies.size(); ++i) {
        // i is captured by value because the loop goes on changing it. The other captures are
        // references, valid because the threads are joined before the test returns.
        clients.emplace_back(
            [&, i] { replies[i] = post(std::string(R"({"guess":false,"text":")") + words[i % 4] + "\"}"); });
    }
    for (std::thread & client : clients) {
        client.join();
    }
    for (size_t i = 0; i < replies.size(); ++i) {
        // Request 6, for example, sent words[2], "ash", and has to get "aʃ" back, not the answer
        // to a neighbouring request.
        EXPECT_EQ(json::parse(replies[i].body)["segments"][0]["ipa"], ipa[i % 4]) << i;
    }
}

TEST(OpenPhonemeLexicon, FailureKeepsTheStateAsItWas) {
    const std::string dir = fixture::test_dir();
    fixture::write_lexicon(dir, R"({"version": 1, "languages": {"eng": {}}})", {{"eng", {{"now", "naʊ"}}}});
    ksv::ServerState state;
    state.lexicon_dir = dir + "/missing";
    std::string error;
    EXPECT_FALSE(ksv::open_phoneme_lexicon(state, error));
    EXPECT_FALSE(error.empty());
    // First failure: there was no lexicon before, so the pointer has to stay null.
    EXPECT_EQ(state.lexicon, nullptr);

    state.lexicon_dir = dir;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(ksv::open_phoneme_lexicon(state, error));
    testing::internal::GetCapturedStderr();
    const auto opened = state.lexicon;
    state.lexicon_dir = dir + "/missing";
    EXPECT_FALSE(ksv::open_phoneme_lexicon(state, error));
    // Second failure: the same pointer shows that the lexicon opened earlier is still in place
    // after the path stopped working.
    EXPECT_EQ(state.lexicon, opened);
}

}  // namespace
