// HTTP errors, JSON replies and the middleware, over real HTTP through the test host.

#include "http.h"
#include "test-host.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using ksv_test::TestHost;

// One row of the reply table: the handler is run through ksv::guarded, and status and body are
// what the client must see.
struct ReplyCase {
    const char *  name;
    ksv::Handler  handler;
    int           status;
    const char *  body;
};

TEST(HttpReplies, GuardedTurnsFailuresIntoJsonBodies) {
    const ReplyCase cases[] = {
        { "fail replaces an audio reply",
          [](const httplib::Request &, httplib::Response & res) {
              // The handler fills in a complete audio reply before failing. The error must replace
              // both the body and the content type, while X-Seed, set next to them, survives.
              res.set_content("RIFF....", "audio/wav");
              res.set_header("X-Seed", "7");
              ksv::fail(404, "Not Found");
          },
          404, R"({"detail":"Not Found"})" },
        { "extra members join the detail",
          [](const httplib::Request &, httplib::Response &) {
              // Members of the third argument end up beside "detail" in the same object, not
              // nested below it.
              ksv::fail(409, "revision conflict", { { "revision", 3 } });
          },
          409, R"({"detail":"revision conflict","revision":3})" },
        { "an extra detail replaces the message",
          [](const httplib::Request &, httplib::Response &) {
              // An extra member named "detail" wins over the message, so "first" does not appear
              // in the reply. This lets a caller send a structured detail, here the array [1,2].
              ksv::fail(400, "first", { { "detail", { 1, 2 } }, { "missing", "x" } });
          },
          400, R"({"detail":[1,2],"missing":"x"})" },
        { "null extra adds nothing",
          [](const httplib::Request &, httplib::Response &) { ksv::fail(413, "too big", nullptr); },
          413, R"({"detail":"too big"})" },
        { "a runtime error is a 500 with its text",
          [](const httplib::Request &, httplib::Response &) { throw std::runtime_error("disk on fire"); },
          500, R"({"detail":"disk on fire"})" },
        { "invalid UTF-8 becomes U+FFFD",
          [](const httplib::Request &, httplib::Response &) { ksv::fail(400, "bad \xff byte"); },
          400, "{\"detail\":\"bad \xef\xbf\xbd byte\"}" },
        { "keys come out in ascending order, non-ASCII unescaped",
          [](const httplib::Request &, httplib::Response & res) {
              // The keys go in as b, a and z, y and come out sorted on both levels. The status
              // passed to send_json, 201, is expected to reach the client too.
              ksv::json body = ksv::json::object();
              body["b"]      = "\xc3\xa9";
              body["a"]      = { { "z", 1 }, { "y", nullptr } };
              ksv::send_json(res, body, 201);
          },
          201, "{\"a\":{\"y\":null,\"z\":1},\"b\":\"\xc3\xa9\"}" },
    };

    TestHost host([&](httplib::Server & server) {
        // The table index becomes the path, so /case/0 runs the first row. The loop further down
        // uses the same numbering to pair each reply with its row.
        for (size_t i = 0; i < std::size(cases); ++i) {
            server.Get("/case/" + std::to_string(i), ksv::guarded(cases[i].handler));
        }
    });
    httplib::Client client = host.client();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto res = client.Get("/case/" + std::to_string(i));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, cases[i].status);
        EXPECT_EQ(res->body, cases[i].body);
        // A second Content-Type would go unnoticed if only the value were read; the first row
        // would show it, having set audio/wav before it failed.
        EXPECT_EQ(res->get_header_value_count("Content-Type"), 1u);
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
    }
    // Headers other than the content type that the handler set stay.
    EXPECT_EQ(client.Get("/case/0")->get_header_value("X-Seed"), "7");
}

TEST(HttpReplies, JsonLibraryFailureReachesTheClient) {
    std::string expected_detail;
    // Takes the expected message from the JSON library itself by parsing the same cut-off text
    // that is posted later. The wording of its errors can differ between releases, so it is not
    // written out here.
    try {
        const ksv::json unfinished = ksv::json::parse("{\"a\":");
        ADD_FAILURE() << "parsed " << unfinished;
    } catch (const std::exception & e) {
        expected_detail = e.what();
    }
    // Stops the test when no message was captured, for then there would be nothing to compare the
    // reply with.
    ASSERT_FALSE(expected_detail.empty());

    TestHost host([](httplib::Server & server) {
        server.Post("/parse", ksv::guarded([](const httplib::Request & req, httplib::Response & res) {
                        // The parse error leaves the handler as an ordinary exception, so
                        // malformed input is a 500 here and not a 400, with the library's message
                        // as the detail.
                        ksv::send_json(res, ksv::json::parse(req.body), 200);
                    }));
    });
    auto res = host.client().Post("/parse", "{\"a\":", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    // Comparing parsed values keeps the check independent of how the message is escaped. The extra
    // parentheses are needed because the preprocessor would otherwise split the macro's arguments
    // at the comma inside the braces.
    EXPECT_EQ(ksv::json::parse(res->body), (ksv::json{ { "detail", expected_detail } }));
}

TEST(HttpReplies, HttpErrorWhatIsFixed) {
    // what() is the same fixed text whatever status or body the error carries, so code that
    // catches it as std::exception cannot learn the detail from there.
    EXPECT_STREQ(ksv::HttpError(404, { { "detail", "gone" } }).what(), "HttpError");
    EXPECT_STREQ(ksv::HttpError(500, nullptr).what(), "HttpError");
}

TEST(HttpReplies, SessionIdIsTheStrippedHeader) {
    struct Case {
        const char * header;
        const char * value;
        const char * expected;  // "-" for none
    };
    // Header names match in any case. Stripping covers Unicode spaces as well as ASCII ones:
    // \xc2\xa0 is a no-break space and \xe3\x80\x80 an ideographic space. A value made of spaces
    // counts as no session at all, the same as a missing header.
    const Case cases[] = {
        { "X-TTS-Session-ID", " abc123 ", "abc123" },
        { "x-tts-session-id", "lower", "lower" },
        { "X-TTS-Session-ID", "\xc2\xa0id\xe3\x80\x80", "id" },
        { "X-TTS-Session-ID", "   ", "-" },
        { "X-Other", "abc", "-" },
    };
    TestHost host([](httplib::Server & server) {
        server.Get("/session", ksv::guarded([](const httplib::Request & req, httplib::Response & res) {
                       // The dash stands in for an absent id, so the client can tell "none" from
                       // an id in a plain text body.
                       res.set_content(ksv::session_id(req).value_or("-"), "text/plain");
                   }));
    });
    httplib::Client client = host.client();
    for (const Case & c : cases) {
        SCOPED_TRACE(std::string(c.header) + ": " + c.value);
        auto res = client.Get("/session", { { c.header, c.value } });
        ASSERT_TRUE(res);
        EXPECT_EQ(res->body, c.expected);
    }
}

}  // namespace

namespace {

using ksv_test::ScopedEnv;

const char TOKEN[] = "s3cret-token";

// The routes behind the middleware in these tests.
void middleware_routes(httplib::Server & server) {
    ksv::install_middleware(server);
    // Sets a Cache-Control of its own, so a test can see whether the middleware leaves it
    // (max-age=5 on an open server) or replaces it (no-store with a token).
    server.Get("/", ksv::guarded([](const httplib::Request &, httplib::Response & res) {
                   res.set_header("Cache-Control", "max-age=5");
                   res.set_content("root", "text/plain");
               }));
    server.Get("/other", ksv::guarded([](const httplib::Request &, httplib::Response & res) {
                   res.set_content("other", "text/plain");
               }));
    // Any name but blob fails with 404, which puts a success and an error under the same path
    // prefix. The "public" set on success is different from the private policy expected with a
    // token, so a missing replacement would show.
    server.Get("/v2/media/(.*)", ksv::guarded([](const httplib::Request & req, httplib::Response & res) {
                   if (req.matches[1] != "blob") {
                       ksv::fail(404, "no such media");
                   }
                   res.set_header("Cache-Control", "public");
                   res.set_content("bytes", "application/octet-stream");
               }));
    server.Post("/v2/generate", ksv::guarded([](const httplib::Request &, httplib::Response & res) {
                    ksv::send_json(res, { { "ok", true } }, 200);
                }));
    // Sets a status and no body, and is not wrapped in ksv::guarded, so what the client reads was
    // filled in by the middleware.
    server.Get("/status/(\\d+)", [](const httplib::Request & req, httplib::Response & res) {
        res.status = std::stoi(req.matches[1]);
    });
    // An error status that brings its own body: the counterpart to the route above, for checking
    // that such a body is left alone.
    server.Get("/kept-body", [](const httplib::Request &, httplib::Response & res) {
        res.status = 502;
        res.set_content("upstream said no", "text/plain");
    });
    // An int is not a std::exception and no guard surrounds this handler, so the failure travels
    // up into the server's own exception handling.
    server.Get("/throw-int", [](const httplib::Request &, httplib::Response &) { throw 42; });
}

TEST(HttpMiddleware, OpenServerAddsOnlyCorsHeaders) {
    ScopedEnv env("KAVEL3_ACCESS_TOKEN", std::nullopt);
    TestHost  host(middleware_routes);
    // A variable set to the empty string has to behave like one that is not set: the server stays
    // open and adds no Referrer-Policy.
    for (const char * empty_or_unset : { "unset", "empty" }) {
        ScopedEnv maybe_empty("KAVEL3_ACCESS_TOKEN",
                              std::string(empty_or_unset) == "empty" ? std::optional<std::string>("") : std::nullopt);
        auto res = host.client().Get("/");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, "root");
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), "*");
        EXPECT_EQ(res->get_header_value("Access-Control-Expose-Headers"),
                  "X-Audio-Sample-Rate, X-Audio-Channels, X-Audio-Format, X-Control-Span-Follow, X-Seed, X-Decoder");
        EXPECT_FALSE(res->has_header("Referrer-Policy"));
        // Without a token the handler's own caching header passes through unchanged.
        EXPECT_EQ(res->get_header_value("Cache-Control"), "max-age=5");
    }
}

// Each row sends one set of credentials and expects either the route's answer or a 403. The rows
// pin down which source counts, which spelling is accepted and which source takes precedence.
TEST(HttpMiddleware, AccessTokenIsCheckedEveryWay) {
    struct Case {
        const char *     name;
        const char *     method;
        std::string      path;
        httplib::Headers headers;
        int              status;
    };
    const std::string token = TOKEN;
    // A header that is present decides alone: with a wrong one, the right cookie does not help.
    // "Bearer " is matched with its exact case and space, and otherwise the whole value is
    // compared, so "bearer " plus the token fails. For cookies, spaces and quotes around the value
    // are dropped and the first kavel3_access with a value counts; a piece without an equals sign
    // is passed over. The query token works for neither other paths nor a POST.
    const Case        cases[] = {
        { "bearer header", "GET", "/other", { { "Authorization", "Bearer " + token } }, 200 },
        { "bare header", "GET", "/other", { { "Authorization", token } }, 200 },
        { "lower-case bearer", "GET", "/other", { { "Authorization", "bearer " + token } }, 403 },
        { "bearer without the space", "GET", "/other", { { "Authorization", "Bearer" + token } }, 403 },
        { "prefix of the token", "GET", "/other", { { "Authorization", "Bearer s3cret" } }, 403 },
        { "token and more", "GET", "/other", { { "Authorization", token + "x" } }, 403 },
        { "same length, last byte differs", "GET", "/other", { { "Authorization", "s3cret-tokem" } }, 403 },
        { "wrong header, right cookie", "GET", "/other",
          { { "Authorization", "Bearer wrong" }, { "Cookie", "kavel3_access=" + token } }, 403 },
        { "quoted cookie after another", "GET", "/other",
          { { "Cookie", "theme=dark; kavel3_access = \"" + token + "\" ; x=1" } }, 200 },
        { "bare cookie", "POST", "/v2/generate", { { "Cookie", "kavel3_access=" + token } }, 200 },
        { "first cookie of the name wins", "GET", "/other",
          { { "Cookie", "kavel3_access=nope; kavel3_access=" + token } }, 403 },
        { "cookie of a longer name", "GET", "/other", { { "Cookie", "kavel3_access_x=" + token } }, 403 },
        { "piece without =", "GET", "/other", { { "Cookie", "kavel3_access; kavel3_access=" + token } }, 200 },
        { "no credentials", "GET", "/other", {}, 403 },
        { "query on another path", "GET", "/other?access_token=" + token, {}, 403 },
        { "empty query on the root", "GET", "/?access_token=", {}, 403 },
        { "wrong query on the root", "GET", "/?access_token=nope", {}, 403 },
        { "query on a POST of the root", "POST", "/?access_token=" + token, {}, 403 },
        { "preflight without credentials", "OPTIONS", "/v2/generate",
          { { "Access-Control-Request-Method", "POST" } }, 403 },
    };

    ScopedEnv       env("KAVEL3_ACCESS_TOKEN", token);
    TestHost        host(middleware_routes);
    httplib::Client client = host.client();
    for (const Case & c : cases) {
        SCOPED_TRACE(c.name);
        // Any method other than GET and POST is sent as OPTIONS, so a row with a new method needs
        // a branch of its own here.
        httplib::Result res = std::string(c.method) == "GET"    ? client.Get(c.path.c_str(), c.headers)
                              : std::string(c.method) == "POST" ? client.Post(c.path.c_str(), c.headers, "", "text/plain")
                                                                : client.Options(c.path.c_str(), c.headers);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.status == 403) {
            EXPECT_EQ(res->body, "Access denied");
            EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain; charset=utf-8");
        }
        // The CORS header is expected on refusals too; without it a browser would hide the 403
        // from a script on another origin.
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), "*");
        EXPECT_EQ(res->get_header_value("Referrer-Policy"), "no-referrer");
    }
}

// A token in the root's query is traded for a cookie, and the redirect to the bare "/" takes it
// out of the address. The 303 can be seen here only as long as the client does not follow
// redirects.
TEST(HttpMiddleware, QueryTokenOnTheRootPlantsTheCookie) {
    ScopedEnv       env("KAVEL3_ACCESS_TOKEN", std::string(TOKEN));
    TestHost        host(middleware_routes);
    httplib::Client client = host.client();
    for (bool https : { false, true }) {
        SCOPED_TRACE(https ? "behind https" : "plain");
        httplib::Headers headers;
        // X-Forwarded-Proto is how a proxy that ends TLS tells the server that the browser used
        // https. The cookie gains Secure in that case alone, since over plain http a browser may
        // refuse or withhold a Secure cookie.
        if (https) {
            headers.emplace("X-Forwarded-Proto", "https");
        }
        auto res = client.Get((std::string("/?access_token=") + TOKEN).c_str(), headers);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 303);
        EXPECT_EQ(res->get_header_value("Location"), "/");
        EXPECT_EQ(res->get_header_value("Set-Cookie"), std::string("kavel3_access=") + TOKEN +
                                                           "; HttpOnly; Path=/; SameSite=strict" +
                                                           (https ? "; Secure" : ""));
        EXPECT_EQ(res->body, "");
        EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain");
    }
    // The planted cookie lets the browser in.
    auto res = client.Get("/", { { "Cookie", std::string("kavel3_access=") + TOKEN } });
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "root");
}

TEST(HttpMiddleware, CacheControlWithATokenFollowsPathAndStatus) {
    struct Case {
        const char * path;
        const char * range;
        int          status;
        const char * cache_control;
    };
    // The media policy depends on the final status as well as the path. The body "bytes" is five
    // bytes long: 1-2 lies inside it and gives 206, while 50-60 starts beyond its end and gives
    // 416, which must not be cached. The handler sets neither status, so the header has to be
    // settled after the range has been dealt with.
    const Case cases[] = {
        { "/v2/media/blob", "", 200, "private, max-age=31536000, immutable" },
        { "/v2/media/blob", "bytes=1-2", 206, "private, max-age=31536000, immutable" },
        { "/v2/media/blob", "bytes=50-60", 416, "no-store" },
        { "/v2/media/missing", "", 404, "no-store" },
        { "/", "", 200, "no-store" },
        { "/status/304", "", 304, "no-store" },
        { "/nowhere", "", 404, "no-store" },
    };
    ScopedEnv       env("KAVEL3_ACCESS_TOKEN", std::string(TOKEN));
    TestHost        host(middleware_routes);
    httplib::Client client = host.client();
    for (const Case & c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.range);
        httplib::Headers headers = { { "Authorization", std::string("Bearer ") + TOKEN } };
        // An empty range string means that no Range header is sent.
        if (*c.range) {
            headers.emplace("Range", c.range);
        }
        auto res = client.Get(c.path, headers);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // Both "/" and the blob route set a Cache-Control themselves, so a count of one shows that
        // it was replaced and not joined by a second.
        EXPECT_EQ(res->get_header_value_count("Cache-Control"), 1u);
        EXPECT_EQ(res->get_header_value("Cache-Control"), c.cache_control);
    }
}

TEST(HttpMiddleware, OptionsAnswersPreflightsAndRefusesTheRest) {
    ScopedEnv       env("KAVEL3_ACCESS_TOKEN", std::nullopt);
    TestHost        host(middleware_routes);
    httplib::Client client = host.client();

    // Access-Control-Request-Method is what makes an OPTIONS request a preflight. The requested
    // header names are expected back as they were sent, and the answer may be cached for 600
    // seconds, that is ten minutes.
    auto preflight = client.Options("/v2/generate", { { "Access-Control-Request-Method", "POST" },
                                                      { "Access-Control-Request-Headers", "content-type, x-keepalive" } });
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 200);
    EXPECT_EQ(preflight->body, "OK");
    EXPECT_EQ(preflight->get_header_value("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Methods"), "DELETE, GET, HEAD, OPTIONS, PATCH, POST, PUT");
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Headers"), "content-type, x-keepalive");
    EXPECT_EQ(preflight->get_header_value("Access-Control-Max-Age"), "600");
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "*");

    // When the browser asks for no extra headers, there is nothing to echo and the allow header is
    // left out altogether.
    auto bare = client.Options("/v2/generate", { { "Access-Control-Request-Method", "GET" } });
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->status, 200);
    EXPECT_FALSE(bare->has_header("Access-Control-Allow-Headers"));

    // Without the request-method header it is an ordinary OPTIONS request. It gets 405 even on a
    // path that has no route, where a GET would get 404.
    auto plain = client.Options("/anything/at/all");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 405);
    EXPECT_EQ(plain->body, R"({"detail":"Method Not Allowed"})");
    EXPECT_EQ(plain->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(plain->get_header_value("Allow"), "GET, HEAD, POST, PUT, DELETE, PATCH");
}

TEST(HttpMiddleware, BodilessErrorsGetJsonBodies) {
    ScopedEnv env("KAVEL3_ACCESS_TOKEN", std::nullopt);
    TestHost  host([](httplib::Server & server) {
        middleware_routes(server);
        // Sixteen bytes is small enough for the 64-byte post below to exceed it, so the server
        // turns the request down with 413 although the route exists.
        server.set_payload_max_length(16);
    });
    httplib::Client client = host.client();
    struct Case {
        const char * path;
        int          status;
        const char * body;
    };
    // Some statuses get their own phrase and others a general one: 418 gives "Error", and 503
    // gives "Internal Server Error" and not its usual name. The last row already has a body, which
    // must stay plain text.
    const Case cases[] = {
        { "/nowhere", 404, R"({"detail":"Not Found"})" },
        { "/status/400", 400, R"({"detail":"Bad Request"})" },
        { "/status/416", 416, R"({"detail":"Range Not Satisfiable"})" },
        { "/status/418", 418, R"({"detail":"Error"})" },
        { "/status/431", 431, R"({"detail":"Request Header Fields Too Large"})" },
        { "/status/503", 503, R"({"detail":"Internal Server Error"})" },
        { "/throw-int", 500, R"({"detail":"Internal Server Error"})" },
        { "/kept-body", 502, "upstream said no" },
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.path);
        auto res = client.Get(c.path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->body, c.body);
    }

    auto big = client.Post("/v2/generate", std::string(64, 'x'), "application/json");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
    EXPECT_EQ(big->body, R"({"detail":"Request Entity Too Large"})");

    // What httplib::Client cannot send: a broken request line and an overlong target.
    const struct {
        std::string request;
        int         status;
        const char * body;
    } raw_cases[] = {
        { "NONSENSE\r\n\r\n", 400, R"({"detail":"Bad Request"})" },
        { "GET /" + std::string(20000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", 414, R"({"detail":"URI Too Long"})" },
    };
    // These requests fail while they are being parsed, before a route can be chosen. They must
    // still come back with the JSON body and the CORS header, like errors raised further in.
    for (const auto & c : raw_cases) {
        const auto res = ksv_test::raw_exchange(host.port(), c.request);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->body, c.body);
        EXPECT_EQ(res->headers.find("Content-Type")->second, "application/json");
        EXPECT_EQ(res->headers.find("Access-Control-Allow-Origin")->second, "*");
    }
}

}  // namespace
