// The example host run as its own program over the fixture backbone and codec:
// it listens on the port it names, restarts itself with OpenMP waiting passively,
// keeps answering /v2/health while many clients hold connections half sent, and
// refuses bodies above its limit.

#include "process.h"
#include "state.h"
#include "test-host.h"

#include "decoder-fixture.h"
#include "program-runner.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string shell_word(const std::string & text) {
    return "'" + text + "'";
}

// Ends the host however the test leaves: a failed assertion must not wait for a server.
struct KilledOnExit {
    ksv::ChildProcess & host;
    ~KilledOnExit() { host.kill(); }
};

TEST(ExampleHost, ServesTheRoutesWithAHostsLimits) {
    ksv::ServerState fixtures;
    ksv_test::load_backbone(fixtures);
    const std::string dir = fixture::test_dir();
    const std::string log = dir + "/host.err";
    const std::string command = "exec " + shell_word(KSV_EXAMPLE_HOST) + " " + shell_word(fixtures.model_path) + " --qeb " +
                                shell_word(ksv_test::codec_path()) + " --port 0 --max-body-bytes 100000 2> " + shell_word(log);
    ksv::ChildProcess host({"sh", "-c", command}, {{"OMP_WAIT_POLICY", std::nullopt}, {"OMP_DISPLAY_ENV", "true"}, {"KAVEL3_NO_WARMUP", "1"}});
    const KilledOnExit ends{host};
    std::string line;
    ASSERT_TRUE(host.read_line(line)) << fixture::read_file(log);
    const std::string prefix = "ksv-example-host: listening on http://127.0.0.1:";
    ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
    const int port = std::stoi(line.substr(prefix.size()));

    // libgomp reports its settings as it loads: the program that serves saw "passive".
    const std::string settings = fixture::read_file(log);
    const size_t last = settings.rfind("OMP_WAIT_POLICY = ");
    ASSERT_NE(last, std::string::npos) << settings;
    EXPECT_EQ(settings.compare(last, 27, "OMP_WAIT_POLICY = 'PASSIVE'"), 0) << settings;

    // Clients that send half a request hold a thread each; /v2/health still answers.
    std::vector<std::unique_ptr<ksv_test::RawConnection>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<ksv_test::RawConnection>(port));
        ASSERT_TRUE(slow.back()->send("POST /v2/generate HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    }
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(std::chrono::seconds(3));
    auto health = client.Get("/v2/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, R"({"status":"ok"})");

    client.set_read_timeout(std::chrono::seconds(120));  // a loaded machine may take long to speak
    auto speech = client.Post("/v2/generate", R"({"text": "Hello there.", "max_tokens": 12, "stream": false})",
                              "application/json");
    ASSERT_TRUE(speech);
    EXPECT_EQ(speech->status, 200) << speech->body;
    EXPECT_GT(speech->body.size(), 0u);

    auto large = client.Post("/v2/generate", std::string(200000, ' '), "application/json");
    ASSERT_TRUE(large);
    EXPECT_EQ(large->status, 413);
    slow.clear();
}

}  // namespace
