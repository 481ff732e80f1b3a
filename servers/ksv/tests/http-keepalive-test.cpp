// Keepalive streaming seen by real clients: httplib::Client for whole bodies,
// a raw connection to watch the spaces arrive and to hang up early.

#include "http.h"
#include "test-host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <mutex>

namespace {

using ksv_test::TestHost;

// Holds handlers back until the test has seen what it waits for.
class Gate {
  public:
    // The flag changes under the lock that wait() tests it with, so a handler about to sleep
    // cannot miss the opening. Once open, the gate stays open and later waits return at once.
    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        cv_.notify_all();
    }

    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [&] { return open_; });
    }

    ~Gate() { open(); }

  private:
    std::mutex              mutex_;
    std::condition_variable cv_;
    bool                    open_ = false;
};

// Plays one way a handler can end, picked by the last path segment: a JSON reply, an error thrown
// through ksv, a plain-text reply with an error status, a standard exception or a thrown int. An
// unknown kind leaves the response untouched.
void outcome(const std::string & kind, httplib::Response & res) {
    if (kind == "ok") {
        ksv::send_json(res, { { "text", "caf\xc3\xa9" }, { "done", true } }, 200);
    } else if (kind == "fail") {
        ksv::fail(400, "x");
    } else if (kind == "no-detail") {
        // This body has no "detail" member, and the stream is expected to report null for it: the
        // revision does not reach the client.
        throw ksv::HttpError(409, { { "revision", 4 } });
    } else if (kind == "plain") {
        res.status = 502;
        res.set_content("gateway \xff down", "text/plain");
    } else if (kind == "python") {
        ksv::fail(503, "speech editing needs the Python host (--worker-python)");
    } else if (kind == "runtime") {
        throw std::runtime_error("out of cheese");
    } else if (kind == "not-an-exception") {
        throw 42;
    }
}

// State shared by the test's thread and the server's handler threads. The routes capture this
// object's address, so it has to outlive the host; the tests declare it before their TestHost,
// which is therefore destroyed first.
struct Streams {
    Gate gate;
    std::mutex              mutex;
    std::condition_variable cv;
    int                     finished = 0;

    void register_routes(httplib::Server & server, std::chrono::milliseconds interval) {
        const ksv::Handler run = [this](const httplib::Request & req, httplib::Response & res) {
            if (req.has_param("gated")) {
                gate.wait();
            }
            // Counting from a destructor includes the kinds that throw out of outcome(). It is
            // created after the gate, so a handler still held there is not counted.
            struct Finished {
                Streams * s;
                ~Finished() {
                    std::lock_guard<std::mutex> lock(s->mutex);
                    ++s->finished;
                    s->cv.notify_all();
                }
            } finished{ this };
            outcome(req.matches[1], res);
        };
        // The same handler sits under both methods; the GET route is there to show that the header
        // has no effect on it. The query is not part of the matched path, so /run/fail?gated=1
        // gives "fail" as matches[1].
        server.Post("/run/([a-z-]+)", ksv::keepalive(run, interval));
        server.Get("/run/([a-z-]+)", ksv::keepalive(run, interval));
    }

    // Gives up after ten seconds without reporting it, so the caller has to check the count
    // afterwards.
    void wait_finished(int n) {
        std::unique_lock<std::mutex> lock(mutex);
        cv.wait_for(lock, std::chrono::seconds(10), [&] { return finished >= n; });
    }
};

const httplib::Headers KEEPALIVE = { { "X-Keepalive", "1" } };

TEST(Keepalive, StreamsASpaceThenTheHandlersBody) {
    // "done" comes before "text" although outcome() writes them the other way round, because JSON
    // objects here sort their keys. The "python" row needs the raw string delimiter j: its text
    // contains a closing parenthesis followed by a quote, which would end a plain raw string.
    const std::pair<const char *, const char *> cases[] = {
        { "ok", R"({"done":true,"text":"café"})" },
        { "fail", R"({"detail":"x","status_code":400})" },
        { "no-detail", R"({"detail":null,"status_code":409})" },
        { "plain", "{\"detail\":\"gateway \xef\xbf\xbd down\",\"status_code\":502}" },
        { "python", R"j({"detail":"speech editing needs the Python host (--worker-python)","status_code":503})j" },
        { "runtime", R"({"detail":"out of cheese","status_code":500})" },
        { "not-an-exception", R"({"detail":"Internal Server Error","status_code":500})" },
    };
    Streams  streams;
    TestHost host([&](httplib::Server & server) {
        ksv::install_middleware(server);
        // Ten seconds is far longer than these handlers take, so one space precedes each body and
        // the comparison can be exact.
        streams.register_routes(server, std::chrono::seconds(10));
    });
    httplib::Client client = host.client();
    for (const auto & [kind, body] : cases) {
        SCOPED_TRACE(kind);
        auto res = client.Post((std::string("/run/") + kind).c_str(), KEEPALIVE, "{}", "application/json");
        ASSERT_TRUE(res);
        // The status line leaves before the handler's result is known, so failures also show 200
        // here and carry their real status in status_code.
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, std::string(" ") + body);
        EXPECT_EQ(res->get_header_value("x-keepalive"), "1");
        EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
        EXPECT_FALSE(res->has_header("Content-Length"));
        EXPECT_EQ(res->get_header_value("Transfer-Encoding"), "chunked");
    }
}

TEST(Keepalive, WithoutTheHeaderTheHandlerAnswersItself) {
    Streams  streams;
    TestHost host([&](httplib::Server & server) { streams.register_routes(server, std::chrono::seconds(10)); });
    httplib::Client client = host.client();

    // A missing header, "0" and "true" all leave streaming off; the error then keeps its own
    // status and has no status_code member.
    for (const httplib::Headers & headers : { httplib::Headers{}, httplib::Headers{ { "X-Keepalive", "0" } },
                                              httplib::Headers{ { "X-Keepalive", "true" } } }) {
        auto res = client.Post("/run/fail", headers, "{}", "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
        EXPECT_EQ(res->body, R"({"detail":"x"})");
        EXPECT_FALSE(res->has_header("x-keepalive"));
    }
    auto get = client.Get("/run/ok", KEEPALIVE);
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 200);
    EXPECT_EQ(get->body, R"({"done":true,"text":"café"})");
    EXPECT_FALSE(get->has_header("x-keepalive"));
}

// Content-Length has to match the two-byte body "{}". The extra headers are pasted into the middle
// of the header block, so each line in them must bring its own CRLF.
std::string keepalive_request(const std::string & path, const std::string & extra_headers = "") {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Keepalive: 1\r\n" + extra_headers +
           "Content-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
}

// Each space travels as a chunk of its own.
const std::string SPACE_CHUNK = "1\r\n \r\n";

TEST(Keepalive, SpacesKeepComingWhileTheHandlerWorks) {
    // Compressing clients too: a space held back in a compressor keeps nothing alive.
    for (const std::string & encoding : { std::string(), std::string("Accept-Encoding: gzip, deflate, br\r\n") }) {
        SCOPED_TRACE(encoding.empty() ? "identity" : encoding);
        Streams  streams;
        TestHost host([&](httplib::Server & server) {
            streams.register_routes(server, std::chrono::milliseconds(20));
        });
        ksv_test::RawConnection connection(host.port());
        ASSERT_TRUE(connection.send(keepalive_request("/run/fail?gated=1", encoding)));
        // The handler is still held, so every space so far was sent while it worked.
        ASSERT_TRUE(connection.read_until(SPACE_CHUNK + SPACE_CHUNK + SPACE_CHUNK)) << connection.received();
        streams.gate.open();
        const auto res = connection.read_response();
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->headers.count("Content-Encoding"), 0u);
        // The index of the first character that is not a space is also the number of spaces. Three
        // were seen before the gate opened and more may have followed, so only a lower bound can
        // be checked.
        const size_t spaces = res->body.find_first_not_of(' ');
        EXPECT_GE(spaces, 3u);
        EXPECT_EQ(res->body.substr(spaces), R"({"detail":"x","status_code":400})");
    }
}

TEST(Keepalive, AClientThatHangsUpEarlyLeavesTheServerServing) {
    // A null new action makes this call a pure query. By default SIGPIPE ends the process when it
    // writes to a closed socket, which would take the whole test run down.
    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);

    Streams  streams;
    TestHost host([&](httplib::Server & server) {
        streams.register_routes(server, std::chrono::milliseconds(5));
    });
    {
        // The enclosing block ends the connection's lifetime right after the first space, while
        // the gate still holds the handler.
        ksv_test::RawConnection connection(host.port());
        ASSERT_TRUE(connection.send(keepalive_request("/run/ok?gated=1")));
        ASSERT_TRUE(connection.read_until(SPACE_CHUNK));
    }
    // Spaces now go to a closed socket until a write fails; the work goes on.
    streams.gate.open();
    streams.wait_finished(1);
    EXPECT_EQ(streams.finished, 1);

    auto res = host.client().Post("/run/ok", KEEPALIVE, "{}", "application/json");
    ASSERT_TRUE(res);
    // a space at once and one more for each 5 ms the answer takes on a busy machine
    const size_t answer = res->body.find_first_not_of(' ');
    EXPECT_GE(answer, 1u);
    // If the body held nothing but spaces, answer would be npos and substr would throw; capped at
    // the body size it yields an empty string and a readable mismatch.
    EXPECT_EQ(res->body.substr(std::min(answer, res->body.size())), R"({"done":true,"text":"café"})");
}

}  // namespace
