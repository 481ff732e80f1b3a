// The project and media routes over real HTTP through the test host.

#include "http.h"
#include "program-runner.h"
#include "projects.h"
#include "test-dir.h"
#include "test-host.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ksv_test::TestHost;

// The text itself contains a closing parenthesis followed by a quote, which would end a plain raw
// string early, hence the ~ in the delimiter.
const char * const k_disabled = R"~({"detail":"server-side projects are disabled (--studio-projects-dir)"})~";
const char * const k_bad_id =
    R"~({"detail":"invalid project id (1-128 of A-Z a-z 0-9 _ -, not starting with _ or -)"})~";
const char * const k_bad_hash =
    R"~({"detail":"invalid media hash (64 lowercase hex digits of the content's SHA-256)"})~";

// FIPS 180-2 example.
const std::string k_abc_sha = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// Binary mode keeps the bytes as stored, so the result can be compared directly with a response
// body. A file that cannot be opened reads as an empty string.
std::string file_bytes(const fs::path & path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The SHA-256 of bytes as the system's sha256sum reports it.
std::string sha256sum(const std::string & dir, const std::string & bytes) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before sha256sum opens it.
    std::ofstream(dir + "/blob", std::ios::binary) << bytes;
    const fixture::program_result r = fixture::run_program("/usr/bin/sha256sum", {dir + "/blob"}, dir);
    EXPECT_EQ(r.status, 0);
    // The output starts with the digest, 64 hex digits, followed by the file name.
    return r.out.substr(0, 64);
}

void serve_projects(httplib::Server & server, ksv::ProjectStore * store) {
    server.set_tcp_nodelay(true);  // kept connections answer without waiting for a delayed ACK
    ksv::register_project_routes(server, store);
}

// A client that asks to keep its connection, so that a close is the server's choice.
httplib::Client keep_alive(httplib::Client client) {
    client.set_keep_alive(true);
    return client;
}

class RoutesTest : public testing::Test {
  protected:
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The store needs root, the routes are given a pointer to the store, and the client
    // needs a running host.
    std::string dir = fixture::test_dir();
    fs::path root = fs::path(dir) / "store";
    // Up to 2048 bytes for a project and 1 MiB for a blob. The tests depend on both: a body of
    // 2049 bytes is too large, while an upload of 150000 bytes fits.
    ksv::ProjectStore store{root, 2048, 1 << 20};
    TestHost host{[this](httplib::Server & server) { serve_projects(server, &store); }};
    httplib::Client client = keep_alive(host.client());

    // The identifier goes into the URL without escaping, so callers may pass only characters that
    // can stand in a path as they are.
    httplib::Result put_project(const std::string & id, const std::string & body) {
        return client.Put(("/v2/projects/" + id).c_str(), body, "application/json");
    }
};

// With a null store the routes are still registered, and they answer with a reason instead of the
// server's plain 404.
TEST(ProjectRoutesDisabled, EveryRouteSaysSo) {
    TestHost host([](httplib::Server & server) { ksv::register_project_routes(server, nullptr); });
    httplib::Client client = host.client();
    const std::string media = "/v2/media/" + k_abc_sha;
    struct Case {
        httplib::Result res;
        int status;
        std::string body;
    };
    // The requests are sent in order while this array is being initialised; the loop below only
    // looks at the results.
    const Case cases[] = {
        {client.Get("/v2/projects"), 404, k_disabled},
        {client.Get("/v2/projects/p"), 404, k_disabled},
        {client.Put("/v2/projects/p", "{}", "application/json"), 404, k_disabled},
        {client.Delete("/v2/projects/p"), 404, k_disabled},
        {client.Post("/v2/projects/gc"), 404, k_disabled},
        {client.Get(media.c_str()), 404, k_disabled},
        {client.Put(media.c_str(), "abc", "text/plain"), 404, k_disabled},
        // The collection's parameter is checked first.
        {client.Post("/v2/projects/gc?min_age_seconds=-1"), 400, R"({"detail":"min_age_seconds must be >= 0"})"},
    };
    for (const Case & c : cases) {
        // A result is false when no response arrived at all, and it must not be dereferenced then.
        ASSERT_TRUE(c.res);
        EXPECT_EQ(c.res->status, c.status);
        EXPECT_EQ(c.res->body, c.body);
    }
}

TEST_F(RoutesTest, SavesReadsListsAndDeletesProjects) {
    // No base_revision is given, which is accepted only while the identifier is free. The first
    // save gets revision 1.
    auto res = put_project("p1", R"({"name":"First","data":{"summary":{"n":1},"b":[1,2],"a":null}})");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
    const json saved = json::parse(res->body);
    EXPECT_EQ(saved["revision"], 1);
    EXPECT_EQ(saved["id"], "p1");

    // The record comes back byte for byte, keys in the client's order.
    res = client.Get("/v2/projects/p1");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(res->body, file_bytes(root / "projects" / "p1.json"));
    // The time comes from the server's clock, so it is taken from the reply to the save. All other
    // bytes of the record are fixed, including the key order inside data.
    EXPECT_EQ(res->body, R"({"id":"p1","name":"First","revision":1,"updated_at":)" + saved["updated_at"].dump() +
                             R"(,"media_bytes":0,"data":{"summary":{"n":1},"b":[1,2],"a":null}})");

    struct Case {
        const char * body;
        int status;
        const char * reply;  // empty: only the status is checked
    };
    // The cases run in order on one project. Revision 1 is current until the third case saves on
    // base 1 and makes it 2; the same base then conflicts, and the reply names revision 2.
    const Case cases[] = {
        {R"({"name":"x","data":{}})", 409, R"({"detail":"a project with this id exists","revision":1})"},
        {R"({"name":"x","data":{},"base_revision":0})", 409,
         R"({"detail":"the project changed elsewhere","revision":1})"},
        {R"({"name":"Second","data":{},"base_revision":1})", 200, ""},
        {R"({"name":"x","data":{},"base_revision":1})", 409,
         R"({"detail":"the project changed elsewhere","revision":2})"},
    };
    for (const Case & c : cases) {
        res = put_project("p1", c.body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << c.body;
        // The reply to a successful save holds the time and cannot be written down beforehand.
        if (*c.reply) {
            EXPECT_EQ(res->body, c.reply);
        }
    }
    ASSERT_EQ(put_project("p2", R"({"name":"Other","data":{}})")->status, 200);

    res = client.Get("/v2/projects");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    const json listed = json::parse(res->body);
    ASSERT_EQ(listed.size(), 2u);
    // Both saves may carry the same time, so the test accepts equality and finds p1 by its
    // identifier instead of its position.
    EXPECT_EQ(listed[0]["updated_at"] >= listed[1]["updated_at"], true);
    const json & p1 = listed[0]["id"] == "p1" ? listed[0] : listed[1];
    EXPECT_EQ(p1["name"], "Second");
    EXPECT_EQ(p1["revision"], 2);
    // The size is that of the whole record file, not of the data member alone.
    EXPECT_EQ(p1["bytes"], fs::file_size(root / "projects" / "p1.json"));

    res = client.Delete("/v2/projects/p1");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, R"({"deleted":"p1"})");
    EXPECT_EQ(client.Get("/v2/projects/p1")->body, R"({"detail":"no such project"})");
    // Deleting a project that is already gone is an error, not a silent success.
    EXPECT_EQ(client.Delete("/v2/projects/p1")->status, 404);
    EXPECT_EQ(json::parse(client.Get("/v2/projects")->body).size(), 1u);
}

TEST_F(RoutesTest, RefusesBadSaves) {
    // A number inside 100 arrays. Placed under data it is one level too deep, since the data
    // object itself counts: 1 + 100 = 101.
    std::string deep = "0";
    for (int i = 0; i < 100; ++i) {
        deep = "[" + deep + "]";
    }
    // A well-formed hash that was never uploaded: it passes the check of its spelling and fails
    // only when the blob is looked up.
    const std::string missing(64, 'e');
    struct Case {
        std::string id;
        std::string body;
        int status;
        std::string reply;  // a prefix of the expected body
    };
    // The table also fixes the order of the checks. The 2049 spaces are not valid JSON, yet they
    // give 413, so size comes before parsing. In the parse error, 8 is the length of the text
    // {"name": and thus the place where a value was expected.
    const Case cases[] = {
        // The identifier is refused before the body is looked at.
        {"_p", "not json", 400, k_bad_id},
        {"a.b", "{}", 400, k_bad_id},
        {"p", std::string(2049, ' '), 413, R"~({"detail":"request too large (> 2048 bytes)"})~"},
        {"p", "", 422, R"({"detail":[{"loc":["body",0],"msg":"JSON decode error","type":"json_invalid"}]})"},
        {"p", R"({"name":)", 422, R"({"detail":[{"loc":["body",8],"msg":"JSON decode error","type":"json_invalid"}]})"},
        {"p", R"({"name":"n","data":{},"extra":1})", 422, R"({"detail":[{"loc":["body","extra"],)"},
        {"p", R"({"name":5,"data":{}})", 422, R"({"detail":[{"loc":["body","name"],)"},
        {"p", R"({"name":"n"})", 422, R"({"detail":[{"loc":["body"],)"},
        {"p", R"({"name":"n","data":{"media":{"ABC":{}}}})", 422, R"({"detail":[{"loc":["body","data","media")"},
        {"p", R"({"name":"n","data":{"x":)" + deep + "}}", 400,
         R"({"detail":"data must nest at most 100 levels deep"})"},
        {"p", R"({"name":" ","data":{}})", 400,
         R"({"detail":"name must be a non-empty string of at most 200 characters"})"},
        {"p", R"({"name":"n","data":{"media":{")" + missing + R"(":{}}}})", 400,
         R"~({"detail":"1 media not uploaded (PUT /v2/media/<sha256> first)","missing":[")~" + missing + R"("]})"},
    };
    for (const Case & c : cases) {
        auto res = put_project(c.id, c.body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << c.body.substr(0, 60);
        EXPECT_EQ(res->body.substr(0, c.reply.size()), c.reply) << res->body;
    }
    // No refused save may leave a record. This has to be checked before the save below adds one.
    EXPECT_TRUE(fs::is_empty(root / "projects"));
    // A document of exactly the deepest nesting is stored.
    EXPECT_EQ(put_project("p", R"({"name":"n","data":{"x":)" + deep.substr(1, deep.size() - 2) + "}}")->status, 200);
}

TEST_F(RoutesTest, UrlsCannotReachOutsideTheStore) {
    // Two decoys, one in the store's root and one beside the store. From the projects directory
    // "../secret" would lead to the first and "../../secret" to the second; %2E and %2F are the
    // escaped dot and slash.
    std::ofstream(root / "secret.json") << R"({"id":"x"})";
    std::ofstream(root.parent_path() / "secret.json") << R"({"id":"x"})";
    for (const char * path : {"/v2/projects/..%2Fsecret", "/v2/projects/%2E%2E%2F%2E%2E%2Fsecret", "/v2/projects/..",
                              "/v2/media/..%2Fsecret.json", "/v2/media/%2E%2E"}) {
        auto res = client.Get(path);
        ASSERT_TRUE(res) << path;
        // Either status will do; what counts is that the request is refused and that the decoy's
        // content does not appear in the body.
        EXPECT_TRUE(res->status == 400 || res->status == 404) << path << " " << res->status;
        EXPECT_EQ(res->body.find("\"id\":\"x\""), std::string::npos) << path;
        // The same paths are tried with DELETE, where an escape would remove a file instead of
        // showing it. The decoys are checked for after the loop.
        res = client.Delete(path);
        ASSERT_TRUE(res) << path;
        EXPECT_TRUE(res->status == 400 || res->status == 404) << path << " " << res->status;
    }
    EXPECT_TRUE(fs::exists(root / "secret.json"));
    EXPECT_TRUE(fs::exists(root.parent_path() / "secret.json"));
}

TEST_F(RoutesTest, UploadsAndServesMedia) {
    // Larger than one read of the content provider, with a reference digest from sha256sum.
    std::string bytes(150000, '\0');
    // The fixed seed gives the same bytes in every run.
    std::mt19937 rng(3);
    for (char & b : bytes) {
        b = char(rng());
    }
    const std::string sha = sha256sum(dir, bytes);
    const std::string path = "/v2/media/" + sha;

    // The type in the query wins over the Content-Type header: the blob is served as audio/wav
    // further down, not as image/png.
    auto res = client.Put((path + "?type=audio%2Fwav").c_str(), bytes, "image/png");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 201) << res->body;
    EXPECT_EQ(res->body, R"({"created":true,"sha256":")" + sha + R"(","size":150000})");
    EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
    EXPECT_FALSE(res->has_header("Connection") && res->get_header_value("Connection") == "close");

    // The hash is known by now, so the store does not read the body. The connection then has to
    // close, because the unread bytes would otherwise be taken for the next request. The type from
    // the first upload stays as well.
    res = client.Put(path.c_str(), bytes, "image/png");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, R"({"created":false,"sha256":")" + sha + R"(","size":150000})");
    EXPECT_EQ(res->get_header_value("Connection"), "close");

    res = client.Get(path.c_str());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // Comparing inside EXPECT_TRUE keeps 150000 raw bytes out of a failure message.
    EXPECT_TRUE(res->body == bytes);
    EXPECT_EQ(res->get_header_value("Content-Type"), "audio/wav");
    EXPECT_EQ(res->get_header_value("ETag"), "\"" + sha + "\"");
    // A blob's address is the hash of its content, so the content behind a URL cannot change and
    // may be cached for a year (31536000 seconds are 365 days).
    EXPECT_EQ(res->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");
    EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff");

    // Both ends of a range are included, so 70000-70009 asks for ten bytes.
    res = client.Get(path.c_str(), {{"Range", "bytes=70000-70009"}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 206);
    EXPECT_TRUE(res->body == bytes.substr(70000, 10));
    EXPECT_EQ(res->get_header_value("Content-Range"), "bytes 70000-70009/150000");

    // The header may list several tags. Here the match is the second one, after a weak tag that
    // does not fit.
    res = client.Get(path.c_str(), {{"If-None-Match", "W/\"other\", \"" + sha + "\""}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 304);
    EXPECT_EQ(res->body, "");
    EXPECT_EQ(res->get_header_value("ETag"), "\"" + sha + "\"");
    EXPECT_EQ(res->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");

    res = client.Head(path.c_str());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Length"), "150000");
    EXPECT_EQ(res->body, "");

    // Without a type, and empty.
    const std::string empty_sha = sha256sum(dir, "");
    ASSERT_EQ(client.Put(("/v2/media/" + empty_sha).c_str(), "", "")->status, 201);
    res = client.Get(("/v2/media/" + empty_sha).c_str());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Length"), "0");
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/octet-stream");
    // A blob without a type gets no type file; application/octet-stream is filled in when it is
    // served.
    EXPECT_FALSE(fs::exists(root / "media" / (empty_sha + ".type")));
}

TEST_F(RoutesTest, RefusesBadUploads) {
    // A second store on the same root whose blob limit is 3 bytes, so that "abc" just fits and
    // "abcd" does not.
    ksv::ProjectStore small(root, 2048, 3);
    TestHost small_host([&](httplib::Server & server) { serve_projects(server, &small); });
    httplib::Client small_client = keep_alive(small_host.client());
    struct Case {
        std::string path;
        std::string body;
        int status;
        std::string reply;
        bool closes;
    };
    // Only the wrong content keeps its connection: "abd" has to be read to its end before the hash
    // can differ, so nothing of the request is left over. The other cases are refused with the
    // connection closed. In the last one %0D%0A decodes to a line break, which would start a new
    // header line if the type were ever sent back.
    const Case cases[] = {
        {"/v2/media/" + k_abc_sha.substr(1), "abc", 400, k_bad_hash, true},
        {"/v2/media/" + k_abc_sha, "abcd", 413, R"~({"detail":"media too large (> 3 bytes)"})~", true},
        {"/v2/media/" + k_abc_sha, "abd", 400,
         R"({"detail":"content does not match its hash","sha256":"a52d159f262b2c6ddb724a61840befc36eb30c88877a4030b65cbe86298449c9"})",
         false},
        {"/v2/media/" + k_abc_sha + "?type=text%2Fplain%0D%0AX-Injected%3A%201", "abc", 400,
         R"({"detail":"invalid media type"})", true},
    };
    for (const Case & c : cases) {
        auto res = small_client.Put(c.path.c_str(), c.body, "text/plain");
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, c.status) << c.path;
        EXPECT_EQ(res->body, c.reply);
        EXPECT_EQ(res->get_header_value("Connection") == "close", c.closes) << c.path;
    }
    // A form upload is refused as such; the raw bytes are the only media body.
    const std::string form = "--b\r\nContent-Disposition: form-data; name=\"f\"\r\n\r\nabc\r\n--b--\r\n";
    auto res = small_client.Put(("/v2/media/" + k_abc_sha).c_str(), form, "multipart/form-data; boundary=b");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 415);
    EXPECT_EQ(res->body, R"({"detail":"media is sent as the raw request body, not as a multipart form"})");
    // Neither a blob nor a temporary file may remain after any of the refusals.
    EXPECT_TRUE(fs::is_empty(root / "media"));
    EXPECT_TRUE(fs::is_empty(root / "tmp"));
}

TEST_F(RoutesTest, CollectsUnreferencedMedia) {
    const std::string referenced = sha256sum(dir, "kept");
    const std::string orphan = sha256sum(dir, "orphan!");
    ASSERT_EQ(client.Put(("/v2/media/" + referenced).c_str(), "kept", "text/plain")->status, 201);
    ASSERT_EQ(client.Put(("/v2/media/" + orphan).c_str(), "orphan!", "text/plain")->status, 201);
    // The key under data.media is what makes a blob referenced. The upload has to come first,
    // since a save naming a missing blob is refused.
    ASSERT_EQ(
        put_project("p", R"({"name":"n","data":{"media":{")" + referenced + R"(":{"type":"text/plain","size":4}}}})")
            ->status,
        200);
    EXPECT_EQ(json::parse(client.Get("/v2/projects")->body)[0]["media_bytes"], 4);
    for (const std::string & blob : {referenced, orphan}) {
        // Age is read from the modification time, so moving it back two hours stands in for
        // waiting.
        fs::last_write_time(root / "media" / blob, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    struct Case {
        const char * query;
        int status;
        std::string reply;
    };
    // The order matters. A minimum age of 10800 seconds is three hours, so both blobs stay; the
    // default age then removes the orphan with its 7 bytes; at 0 the referenced blob still stays.
    // The text nan does parse as a number, so it gives 400 instead of 422: it fails the test for
    // >= 0, as comparisons with it are false.
    const Case cases[] = {
        {"?min_age_seconds=", 422,
         R"({"detail":[{"loc":["query","min_age_seconds"],"msg":"Input should be a valid number","type":"float_parsing"}]})"},
        {"?min_age_seconds=5s", 422,
         R"({"detail":[{"loc":["query","min_age_seconds"],"msg":"Input should be a valid number","type":"float_parsing"}]})"},
        {"?min_age_seconds=nan", 400, R"({"detail":"min_age_seconds must be >= 0"})"},
        {"?min_age_seconds=10800", 200, R"({"freed_bytes":0,"kept":2,"removed":0})"},
        {"", 200, R"({"freed_bytes":7,"kept":1,"removed":1})"},
        {"?min_age_seconds=0", 200, R"({"freed_bytes":0,"kept":1,"removed":0})"},
    };
    for (const Case & c : cases) {
        auto res = client.Post((std::string("/v2/projects/gc") + c.query).c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << c.query;
        EXPECT_EQ(res->body, c.reply) << c.query;
    }
    EXPECT_EQ(client.Get(("/v2/media/" + orphan).c_str())->status, 404);
    EXPECT_EQ(client.Get(("/v2/media/" + referenced).c_str())->body, "kept");
}

}  // namespace
