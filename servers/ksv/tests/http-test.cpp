// HTTP errors, JSON replies and the middleware, over real HTTP through the test host.

#include "http.h"
#include "test-host.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using ksv_test::TestHost;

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
              res.set_content("RIFF....", "audio/wav");
              res.set_header("X-Seed", "7");
              ksv::fail(404, "Not Found");
          },
          404, R"({"detail":"Not Found"})" },
        { "extra members join the detail",
          [](const httplib::Request &, httplib::Response &) {
              ksv::fail(409, "revision conflict", { { "revision", 3 } });
          },
          409, R"({"detail":"revision conflict","revision":3})" },
        { "an extra detail replaces the message",
          [](const httplib::Request &, httplib::Response &) {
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
              ksv::json body = ksv::json::object();
              body["b"]      = "\xc3\xa9";
              body["a"]      = { { "z", 1 }, { "y", nullptr } };
              ksv::send_json(res, body, 201);
          },
          201, "{\"a\":{\"y\":null,\"z\":1},\"b\":\"\xc3\xa9\"}" },
    };

    TestHost host([&](httplib::Server & server) {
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
        EXPECT_EQ(res->get_header_value_count("Content-Type"), 1u);
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
    }
    // Headers other than the content type that the handler set stay.
    EXPECT_EQ(client.Get("/case/0")->get_header_value("X-Seed"), "7");
}

TEST(HttpReplies, JsonLibraryFailureReachesTheClient) {
    std::string expected_detail;
    try {
        const ksv::json unfinished = ksv::json::parse("{\"a\":");
        ADD_FAILURE() << "parsed " << unfinished;
    } catch (const std::exception & e) {
        expected_detail = e.what();
    }
    ASSERT_FALSE(expected_detail.empty());

    TestHost host([](httplib::Server & server) {
        server.Post("/parse", ksv::guarded([](const httplib::Request & req, httplib::Response & res) {
                        ksv::send_json(res, ksv::json::parse(req.body), 200);
                    }));
    });
    auto res = host.client().Post("/parse", "{\"a\":", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    EXPECT_EQ(ksv::json::parse(res->body), (ksv::json{ { "detail", expected_detail } }));
}

TEST(HttpReplies, HttpErrorWhatIsFixed) {
    EXPECT_STREQ(ksv::HttpError(404, { { "detail", "gone" } }).what(), "HttpError");
    EXPECT_STREQ(ksv::HttpError(500, nullptr).what(), "HttpError");
}

TEST(HttpReplies, SessionIdIsTheStrippedHeader) {
    struct Case {
        const char * header;
        const char * value;
        const char * expected;  // "-" for none
    };
    const Case cases[] = {
        { "X-TTS-Session-ID", " abc123 ", "abc123" },
        { "x-tts-session-id", "lower", "lower" },
        { "X-TTS-Session-ID", "\xc2\xa0id\xe3\x80\x80", "id" },
        { "X-TTS-Session-ID", "   ", "-" },
        { "X-Other", "abc", "-" },
    };
    TestHost host([](httplib::Server & server) {
        server.Get("/session", ksv::guarded([](const httplib::Request & req, httplib::Response & res) {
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
