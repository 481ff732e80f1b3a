#pragma once

// The HTTP side of the server library: the one error type and the JSON
// replies, the route wrapper that turns errors into replies, the session
// header, the middleware (access token, CORS, OPTIONS, error bodies),
// keepalive streaming of long requests and the studio's static files.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>

namespace ksv {

using json    = nlohmann::json;
using Handler = httplib::Server::Handler;

// Thrown below a route handler; `guarded` answers it with `body` and `status`.
struct HttpError : std::exception {
    int  status;
    json body;

    HttpError(int status, json body);
    const char * what() const noexcept override;
};

// Calls f on the elements of an array or the values of an object in key order,
// on a single other value once, and never for null.
template <typename F>
void for_each_item(const json & value, F && f) {
    if (value.is_null()) {
        return;
    }
    if (value.is_array() || value.is_object()) {
        for (const json & item : value) {
            f(item);
        }
        return;
    }
    f(value);
}

// Throws HttpError(status, {"detail": message}).
[[noreturn]] void fail(int status, const std::string & message);

// As above, with the members of `extra` (an object, or null) copied over the body.
[[noreturn]] void fail(int status, const std::string & message, const json & extra);

// Compact JSON, keys in ascending order, invalid UTF-8 replaced by U+FFFD.
void send_json(httplib::Response & res, const json & body, int status);

// A JSON text sent as it is; the status is left as it stands.
void send_json_text(httplib::Response & res, std::string text);

void send_error(httplib::Response & res, int status, const std::string & message);

// Runs `handler`; an HttpError becomes its reply, any other std::exception a 500.
Handler guarded(Handler handler);

// The stripped "X-TTS-Session-ID" header; empty when absent or blank.
std::optional<std::string> session_id(const httplib::Request & req);

// Access token, CORS and caching headers, OPTIONS answers and JSON bodies for
// bodiless errors. Call once before the server listens.
void install_middleware(httplib::Server & server);

// Wraps a POST handler: with "X-Keepalive: 1" the client gets 200 at once, a
// space every `interval` while the handler runs, then the handler's body (a
// failure as {"detail", "status_code"}).
Handler keepalive(Handler handler, std::chrono::milliseconds interval = std::chrono::seconds(10));

// Serves the studio directory for GET and HEAD of every path no earlier route
// took (never under /v1/ or /v2/) and answers 404 to other methods. Register
// after every API route.
void install_studio(httplib::Server & server, const std::string & dir);

}  // namespace ksv
