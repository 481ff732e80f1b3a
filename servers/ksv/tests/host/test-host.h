#pragma once

// The one test host of the server tests: a real httplib::Server on 127.0.0.1
// with an ephemeral port, set up through the library's registration
// functions, plus a raw-socket connection for what httplib::Client cannot
// send (malformed request lines, early closes, reading a stream as it comes).

#include <httplib.h>

#include "state.h"

#include "kavel3-laci-heads.h"

#include "backbone-fixture.h"

#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace ksv_test {

class TestHost {
  public:
    // `setup` registers routes and middleware; the server listens once it returns.
    explicit TestHost(const std::function<void(httplib::Server &)> & setup);
    ~TestHost();
    TestHost(const TestHost &)             = delete;
    TestHost & operator=(const TestHost &) = delete;

    int             port() const { return port_; }
    httplib::Client client() const;

  private:
    httplib::Server server_;
    int             port_ = -1;
    std::thread     thread_;
};

// A response read off a raw connection; a chunked body is joined.
struct RawResponse {
    int              status = 0;
    httplib::Headers headers;
    std::string      body;
};

// Splits what a server sent into status, headers and body; nullopt until a
// whole response is there (without a length, the body is all that came).
std::optional<RawResponse> parse_response(const std::string & bytes);

// One TCP connection to the host. Reads give up after a few seconds so that a
// server that never answers fails the test instead of hanging it.
class RawConnection {
  public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection &)             = delete;
    RawConnection & operator=(const RawConnection &) = delete;

    bool send(const std::string & bytes);
    // True once `needle` is among the bytes received so far, from byte `from` on.
    bool read_until(const std::string & needle, size_t from = 0);
    // The first response, once it has arrived whole; nullopt when the server
    // closes or stalls before that.
    std::optional<RawResponse> read_response();
    // Everything until the server closes the connection.
    const std::string & read_all();
    const std::string & received() const { return received_; }
    void close();

  private:
    bool read_some();

    int         fd_ = -1;
    std::string received_;
};

// Sends `bytes` on a fresh connection and reads the response to it.
std::optional<RawResponse> raw_exchange(int port, const std::string & bytes);

// Sets (or with nullopt unsets) an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const std::string & name, const std::optional<std::string> & value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &)             = delete;
    ScopedEnv & operator=(const ScopedEnv &) = delete;

  private:
    std::string                name_;
    std::optional<std::string> saved_;
};

// Loads a small fixture backbone (192-value speaker embeddings) with the given
// special text rows into the state's model; each variant's file is written once
// into the build tree and shared by every test.
void load_backbone(ksv::ServerState & state, fixture::backbone_text text = fixture::backbone_text::plain);

// An installation root under `dir` whose "kavel3/workers/pyhost.py" is the
// stand-in Python host of the tests.
std::string install_pyhost_double(const std::string & dir);

// Loads the fixture steering bundle (written once into the build tree) into the
// state and marks it loaded.
void load_steer_bundle(ksv::ServerState & state);

// LACI alignment heads for the fixture backbone: two query heads of its first
// attention layer (model layer 3).
kavel3_laci::LaciHeads laci_heads();

// Runs a command line through the shell in `dir`; fails the running test when it fails.
void run_tool(const std::string & dir, const std::string & command);

}  // namespace ksv_test
