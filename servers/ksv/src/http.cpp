/*
 * Holds the HTTP behaviour that all routes share: the access check, common headers, preflight
 * answers, JSON replies and the conversion of exceptions into responses. A request first passes
 * the access check, then its route, where a guarded handler turns whatever fail() throws into a
 * JSON body. Error responses still without a body are filled in afterwards, and the common headers
 * are added at the end. The access token is read from the environment at each use, and having none
 * switches off both the check and the stricter caching.
 */
#include "http.h"

#include "util.h"

#include <csignal>
#include <cstdlib>

namespace ksv {

namespace {

// A client that closes its connection early must not take the process down
// with SIGPIPE on the next write; ignored before any server runs.
const bool sigpipe_ignored = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();

const char ACCESS_COOKIE[] = "kavel3_access";

// An unset variable and an empty one give the same result, which check_access() takes as "no token
// required".
std::string access_token() {
    const char * value = std::getenv("KAVEL3_ACCESS_TOKEN");
    return value ? value : "";
}

// Looks at every byte of `presented` whatever the outcome, so the time taken
// says nothing about where the first difference is.
bool token_matches(const std::string & presented, const std::string & token) {
    const bool      same_length = presented.size() == token.size();
    // With unequal lengths the presented text is compared with itself, which keeps the index in
    // bounds; diff already starts at 1, so the result is still false. An empty presented value
    // starts at 1 too and never matches.
    const char *    other       = same_length ? token.data() : presented.data();
    unsigned        diff        = same_length && !presented.empty() ? 0 : 1;
    for (size_t i = 0; i < presented.size(); ++i) {
        diff |= unsigned(uint8_t(presented[i]) ^ uint8_t(other[i]));
    }
    return diff == 0;
}

// Splits the header at semicolons and returns the first cookie of that name, without surrounding
// quotes: from a=1; b="x" the name b gives x. A piece without "=" is skipped, and a missing cookie
// gives an empty string.
std::string cookie_value(const std::string & header, const std::string & name) {
    size_t start = 0;
    while (start <= header.size()) {
        size_t end = header.find(';', start);
        if (end == std::string::npos) {
            end = header.size();
        }
        const std::string piece = header.substr(start, end - start);
        const size_t      eq    = piece.find('=');
        if (eq != std::string::npos && strip(piece.substr(0, eq)) == name) {
            std::string value = strip(piece.substr(eq + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
        start = end + 1;
    }
    return "";
}

// The Authorization header wins over the cookie, which is read only when the header is missing or
// holds nothing after "Bearer ". A header without that prefix is taken whole as the token.
std::string presented_token(const httplib::Request & req) {
    std::string value = req.get_header_value("Authorization");
    if (value.compare(0, 7, "Bearer ") == 0) {
        value.erase(0, 7);
    }
    if (value.empty()) {
        value = cookie_value(req.get_header_value("Cookie"), ACCESS_COOKIE);
    }
    return value;
}

// Unhandled lets the request go on to its route; Handled ends it with the response set here.
httplib::Server::HandlerResponse check_access(const httplib::Request & req, httplib::Response & res) {
    const std::string token = access_token();
    if (token.empty() || token_matches(presented_token(req), token)) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    // Lets a browser sign in by opening the start page with the token in the query. The token
    // moves into a cookie and the redirect leads to the bare "/", so later requests carry it
    // without the query.
    if (req.method == "GET" && req.path == "/" && token_matches(req.get_param_value("access_token"), token)) {
        std::string cookie = std::string(ACCESS_COOKIE) + "=" + token + "; HttpOnly; Path=/; SameSite=strict";
        // Secure is added only when a proxy reports HTTPS, since browsers may drop such a cookie
        // on a plain HTTP connection.
        if (req.get_header_value("X-Forwarded-Proto") == "https") {
            cookie += "; Secure";
        }
        res.status = 303;
        res.set_header("Location", "/");
        res.set_header("Set-Cookie", cookie);
        res.set_content("", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    }
    res.status = 403;
    res.set_content("Access denied", "text/plain; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
}

void add_common_headers(const httplib::Request & req, httplib::Response & res) {
    res.set_header("Access-Control-Allow-Origin", "*");
    res.set_header("Access-Control-Expose-Headers",
                   "X-Audio-Sample-Rate, X-Audio-Channels, X-Audio-Format, X-Control-Span-Follow, X-Seed, X-Decoder");
    // Without a token the handler's own Cache-Control stays as it was.
    if (access_token().empty()) {
        return;
    }
    res.set_header("Referrer-Policy", "no-referrer");
    // set_header() adds a second value instead of replacing the first, so the handler's header is
    // removed beforehand. Only successful media replies, including partial and not-modified ones,
    // may then be cached, and only privately.
    res.headers.erase("Cache-Control");
    const bool media_hit = req.path.compare(0, 10, "/v2/media/") == 0 &&
                           (res.status == 200 || res.status == 206 || res.status == 304);
    res.set_header("Cache-Control", media_hit ? "private, max-age=31536000, immutable" : "no-store");
}

// The request-method header marks a CORS preflight; any other OPTIONS request gets 405. The
// headers the browser asks for are echoed back, so no list of allowed names has to be kept here.
void answer_options(const httplib::Request & req, httplib::Response & res) {
    if (!req.has_header("Access-Control-Request-Method")) {
        res.set_header("Allow", "GET, HEAD, POST, PUT, DELETE, PATCH");
        send_error(res, 405, "Method Not Allowed");
        return;
    }
    res.status = 200;
    res.set_header("Access-Control-Allow-Methods", "DELETE, GET, HEAD, OPTIONS, PATCH, POST, PUT");
    const std::string requested = req.get_header_value("Access-Control-Request-Headers");
    if (!requested.empty()) {
        res.set_header("Access-Control-Allow-Headers", requested);
    }
    res.set_header("Access-Control-Max-Age", "600");
    res.set_content("OK", "text/plain; charset=utf-8");
}

struct StatusText {
    int          status;
    const char * detail;
};

const StatusText ERROR_TEXTS[] = {
    { 400, "Bad Request" },
    { 404, "Not Found" },
    { 405, "Method Not Allowed" },
    { 413, "Request Entity Too Large" },
    { 414, "URI Too Long" },
    { 416, "Range Not Satisfiable" },
    { 431, "Request Header Fields Too Large" },
};

// Statuses outside the table fall back by class: 503 gives "Internal Server Error", 409 gives
// "Error".
std::string error_detail(int status) {
    for (const StatusText & entry : ERROR_TEXTS) {
        if (entry.status == status) {
            return entry.detail;
        }
    }
    return status >= 500 ? "Internal Server Error" : "Error";
}

// A body that is already there is kept, so the details from send_error() and the access check's
// text survive; only bare statuses get a JSON detail.
httplib::Server::HandlerResponse fill_error_body(const httplib::Request &, httplib::Response & res) {
    if (!res.body.empty()) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    send_error(res, res.status, error_detail(res.status));
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

HttpError::HttpError(int status, json body) : status(status), body(std::move(body)) {}

const char * HttpError::what() const noexcept {
    return "HttpError";
}

void fail(int status, const std::string & message) {
    throw HttpError(status, json{ { "detail", message } });
}

// The extra keys are merged after "detail", so an extra "detail" replaces the message. An extra
// value that is not an object is ignored.
void fail(int status, const std::string & message, const json & extra) {
    json body = { { "detail", message } };
    if (extra.is_object()) {
        for (const auto & item : extra.items()) {
            body[item.key()] = item.value();
        }
    }
    throw HttpError(status, std::move(body));
}

void send_json(httplib::Response & res, const json & body, int status) {
    res.status = status;
    // Invalid UTF-8 in a string is replaced while dumping; the default mode would throw in the
    // middle of answering.
    res.body   = body.dump(-1, ' ', false, json::error_handler_t::replace);
    res.headers.erase("Content-Type");
    res.set_header("Content-Type", "application/json");
}

// Sends text that is already serialized JSON, unparsed, and leaves the status as the caller set
// it.
void send_json_text(httplib::Response & res, std::string text) {
    res.body = std::move(text);
    res.headers.erase("Content-Type");
    res.set_header("Content-Type", "application/json");
}

void send_error(httplib::Response & res, int status, const std::string & message) {
    send_json(res, json{ { "detail", message } }, status);
}

// HttpError comes first so that its own status and body reach the client; other standard
// exceptions become a 500 with their message. Anything not derived from std::exception passes
// through to the caller, which is why keepalive() has a catch of its own.
Handler guarded(Handler handler) {
    return [handler = std::move(handler)](const httplib::Request & req, httplib::Response & res) {
        try {
            handler(req, res);
        } catch (const HttpError & e) {
            send_json(res, e.body, e.status);
        } catch (const std::exception & e) {
            send_error(res, 500, e.what());
        }
    };
}

// A missing header and one with only white space both count as no session.
std::optional<std::string> session_id(const httplib::Request & req) {
    std::string id = strip(req.get_header_value("X-TTS-Session-ID"));
    if (id.empty()) {
        return std::nullopt;
    }
    return id;
}

void install_middleware(httplib::Server & server) {
    server.set_pre_routing_handler(check_access);
    server.set_post_routing_handler(add_common_headers);
    server.Options(".*", answer_options);
    server.set_error_handler(httplib::Server::HandlerWithResponse(fill_error_body));
}

}  // namespace ksv
