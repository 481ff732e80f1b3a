/*
 * Runs a real HTTP server for a test and talks to it through a client or a raw socket, and
 * prepares the fixtures a server state needs. `TestHost` registers routes, binds, then listens on
 * a thread of its own; `RawConnection` collects bytes in one growing buffer that `parse_response`
 * reads again from the start after each read. The loaders write model files through a shared cache
 * and fill the state, the backbone before the steering bundle, which is loaded against it.
 */
#include "test-host.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "backbone-fixture.h"
#include "cached-file.h"
#include "steer-fixture.h"
#include "program-runner.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

namespace ksv_test {

TestHost::TestHost(const std::function<void(httplib::Server &)> & setup) {
    setup(server_);
    // Binding happens before the thread starts, so the port is known and written before another
    // thread runs.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("test host: cannot bind 127.0.0.1");
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            server_.stop();
            // The destructor does not run when a constructor throws, and destroying a joinable
            // thread ends the process, so the thread is joined here.
            thread_.join();
            throw std::runtime_error("test host: server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // cpp-httplib fills tables of its own on the first request a server and a client
    // handle, in code ThreadSanitizer does not see, behind guards it cannot see
    // either. One request here, before the test's own, orders those tables before
    // the threads that read them later (through the socket and thread starts,
    // which the sanitizer sees).
    client().Get("/test-host/ready");
}

TestHost::~TestHost() {
    server_.stop();
    thread_.join();
}

httplib::Client TestHost::client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(std::chrono::seconds(20));
    return client;
}

// Any defect, such as a header line without a colon, gives the same nullopt as an incomplete
// response, so `read_response` goes on reading until the server closes or the timeout passes.
std::optional<RawResponse> parse_response(const std::string & bytes) {
    const size_t head_end = bytes.find("\r\n\r\n");
    if (head_end == std::string::npos || bytes.compare(0, 9, "HTTP/1.1 ") != 0) {
        return std::nullopt;
    }
    RawResponse response;
    // The status follows the nine characters of "HTTP/1.1 ".
    response.status = std::atoi(bytes.c_str() + 9);
    size_t line     = bytes.find("\r\n") + 2;
    // The last header's line break is the first half of the blank line found above, so `next`
    // equals `head_end` there and the loop ends after it.
    while (line < head_end) {
        const size_t next  = bytes.find("\r\n", line);
        const size_t colon = bytes.find(':', line);
        if (colon == std::string::npos || colon > next) {
            return std::nullopt;
        }
        size_t value = colon + 1;
        while (value < next && bytes[value] == ' ') {
            ++value;
        }
        response.headers.emplace(bytes.substr(line, colon - line), bytes.substr(value, next - value));
        line = next + 2;
    }
    const size_t body  = head_end + 4;
    const auto   chunk = response.headers.find("Transfer-Encoding");
    if (chunk == response.headers.end() || chunk->second != "chunked") {
        const auto   length = response.headers.find("Content-Length");
        const size_t size   = length == response.headers.end() ? bytes.size() - body : std::stoul(length->second);
        if (bytes.size() < body + size) {
            return std::nullopt;
        }
        response.body = bytes.substr(body, size);
        return response;
    }
    // In "5\r\nhello\r\n0\r\n\r\n" the size line says 5, "hello" is added, and `pos` moves past
    // the data and its line break to the "0", which ends the body. Sizes are hexadecimal.
    for (size_t pos = body;;) {
        const size_t size_end = bytes.find("\r\n", pos);
        if (size_end == std::string::npos) {
            return std::nullopt;
        }
        const size_t size = std::strtoul(bytes.c_str() + pos, nullptr, 16);
        if (size == 0) {
            return response;
        }
        if (size_end + 2 + size > bytes.size()) {
            return std::nullopt;
        }
        response.body += bytes.substr(size_end + 2, size);
        pos = size_end + 2 + size + 2;
    }
}

RawConnection::RawConnection(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) {
        throw std::runtime_error("raw connection: no socket");
    }
    // This limit is what makes a silent server end a read: `recv` fails after five seconds.
    timeval timeout{ 5, 0 };
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    sockaddr_in addr{};
    addr.sin_family      = AF_INET;
    addr.sin_port        = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The descriptor is closed by hand before the throw, as the destructor will not run.
    if (::connect(fd_, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
        ::close(fd_);
        throw std::runtime_error("raw connection: cannot connect");
    }
}

RawConnection::~RawConnection() {
    close();
}

bool RawConnection::send(const std::string & bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE
        // and end the test process. One call may take part of the bytes, hence the loop.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += size_t(n);
    }
    return true;
}

// False covers a close, an error and a timeout alike; callers cannot tell them apart.
bool RawConnection::read_some() {
    char          buf[4096];
    const ssize_t n = ::recv(fd_, buf, sizeof(buf), 0);
    if (n <= 0) {
        return false;
    }
    received_.append(buf, size_t(n));
    return true;
}

// The search covers the whole buffer each time, so a needle split between two reads is still
// found.
bool RawConnection::read_until(const std::string & needle, size_t from) {
    while (received_.find(needle, from) == std::string::npos) {
        if (!read_some()) {
            return false;
        }
    }
    return true;
}

// Received bytes are not removed, so a second call on the same connection returns the first
// response again.
std::optional<RawResponse> RawConnection::read_response() {
    for (;;) {
        if (auto response = parse_response(received_)) {
            return response;
        }
        if (!read_some()) {
            return std::nullopt;
        }
    }
}

const std::string & RawConnection::read_all() {
    while (read_some()) {
    }
    return received_;
}

void RawConnection::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Marks the socket as closed, so the destructor after an explicit `close` does nothing.
        fd_ = -1;
    }
}

std::optional<RawResponse> raw_exchange(int port, const std::string & bytes) {
    RawConnection connection(port);
    connection.send(bytes);
    // Reading goes ahead even when the send failed, since a server may answer and close before it
    // has taken all the bytes.
    return connection.read_response();
}

ScopedEnv::ScopedEnv(const std::string & name, const std::optional<std::string> & value) : name_(name) {
    if (const char * old = std::getenv(name.c_str())) {
        // Copied before the change, because setting a variable may invalidate the pointer from
        // `getenv`. An unset variable leaves `saved_` empty, which the destructor tells apart from
        // an empty value.
        saved_ = old;
    }
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

ScopedEnv::~ScopedEnv() {
    if (saved_) {
        ::setenv(name_.c_str(), saved_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

void load_backbone(ksv::ServerState & state, fixture::backbone_text text) {
    // Indexed by the enum's value, so the order must match `backbone_text`. The file name also
    // shows up as `model_name` in the host facts tests.
    const char * const variants[] = {"plain", "phonemes", "edit"};
    const std::string path = fixture::cached_file(
        std::string("ksv-backbone-") + variants[static_cast<int>(text)] + "-v1.gguf", [text](const std::string & file) {
            fixture::backbone_options options;
            options.text = text;
            fixture::write_backbone(file, options);
            return true;
        });
    testing::internal::CaptureStderr();
    const bool        loaded = kavel3_model_load(state.model, path.c_str(), false);
    const std::string report = testing::internal::GetCapturedStderr();
    if (!loaded) {
        throw std::runtime_error("test host: backbone does not load: " + report);
    }
    state.model_path = path;
}

void load_steer_bundle(ksv::ServerState & state) {
    const std::string path = fixture::cached_file("ksv-steer-v1.gguf", [](const std::string & file) {
        fixture::gguf_writer w;
        fixture::add_steer_bundle(w);
        return w.write(file);
    });
    // The bundle is loaded against the state's model, so `load_backbone` has to come first.
    std::string message;
    if (!kavel3_steer_load(state.steer, path.c_str(), state.model, message)) {
        throw std::runtime_error("test host: steering bundle does not load: " + message);
    }
    state.steer_loaded = true;
}

kavel3_laci::LaciHeads laci_heads() {
    kavel3_laci::LaciHeads heads;
    heads.heads = {{3, 1}, {3, 3}};
    // Each entry names a head by the same pair as above and adds its radius, 4.
    heads.radii = {{3, 1, 4}, {3, 3, 4}};
    heads.frames_per_token = 4.0;
    return heads;
}

std::string install_pyhost_double(const std::string & dir) {
    const std::filesystem::path root = std::filesystem::path(dir) / "install" / "python";
    std::filesystem::create_directories(root / "kavel3" / "workers");
    // `copy_file` throws when the target exists, so this can be called once per directory. The
    // returned path is the "python" directory, which tests use as `root_dir`.
    std::filesystem::copy_file(KSV_PYHOST_DOUBLE, root / "kavel3" / "workers" / "pyhost.py");
    return root.string();
}

void run_tool(const std::string & dir, const std::string & command) {
    const fixture::program_result result = fixture::run_program("/bin/sh", { "-c", command }, dir);
    ASSERT_EQ(result.status, 0) << command << "\n" << result.err;
}

}  // namespace ksv_test
