// The studio's files over real HTTP: types, caching, and every way out of the
// studio directory refused.

#include "http.h"
#include "test-dir.h"
#include "test-host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using ksv_test::TestHost;

// Creates missing parent directories and replaces a file that already exists, which the caching
// test uses to change an icon while the server runs.
void write(const fs::path & file, const std::string & text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Builds a fresh tree for each test: the studio directory with its files, and beside it files that
// must not be served. Each studio file's text names its own path, so a reply body shows which file
// was picked.
class Studio : public testing::Test {
  protected:
    void SetUp() override {
        root   = fs::path(fixture::test_dir());
        studio = root / "studio";
        // The v1 and v2 files really exist on disk. A 404 for them therefore shows that the
        // namespace is refused, not that the file is missing.
        for (const char * name : { "index.html", "studio.html", "sw.js", "manifest.webmanifest", "icon.png",
                                   "style.css", "app.wasm", "data.json", "pic.svg", "notes", "assets/app-3f2a.js",
                                   "v1/secret.txt", "v2/health", "deep/er/page.html" }) {
            write(studio / name, std::string("contents of ") + name);
        }
        // There are two outside files because a path without an extension may also be tried with
        // .html added: /../outside would reach outside.html that way.
        write(root / "outside.txt", "secret outside");
        write(root / "outside.html", "secret outside page");
        // A relative link target is resolved from the directory holding the link, so
        // ../outside.txt means the file in root. In the same way leakdir leads to root itself,
        // while alias.css stays within the studio.
        fs::create_symlink("../outside.txt", studio / "leak");
        fs::create_directory_symlink("..", studio / "leakdir");
        fs::create_symlink("style.css", studio / "alias.css");
    }

    fs::path root;
    fs::path studio;
};

// Builds the request by hand so that dot segments and percent escapes reach the server exactly as
// written, with no client tidying the path first.
std::string get(const std::string & path) {
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

TEST_F(Studio, ServesFilesWithTypeAndCaching) {
    struct Case {
        const char * path;
        const char * file;
        const char * content_type;
        const char * cache_control;
    };
    // Names without an extension fall back to .html, as /studio and /deep/er/page show. Pages,
    // sw.js and the manifest are not to be stored, files under assets may be kept for a year
    // (31536000 seconds), and the rest must be revalidated. The last row starts with /assets/ but
    // resolves to icon.png, so it gets that file's no-cache and not the year-long policy.
    const Case cases[] = {
        { "/", "index.html", "text/html; charset=utf-8", "no-store, max-age=0" },
        { "/studio", "studio.html", "text/html", "no-store, max-age=0" },
        { "/studio.html", "studio.html", "text/html", "no-store, max-age=0" },
        { "/deep/er/page", "deep/er/page.html", "text/html", "no-store, max-age=0" },
        { "/assets/app-3f2a.js", "assets/app-3f2a.js", "text/javascript", "public, max-age=31536000, immutable" },
        { "/sw.js", "sw.js", "text/javascript", "no-store, max-age=0" },
        { "/manifest.webmanifest", "manifest.webmanifest", "application/octet-stream", "no-store, max-age=0" },
        { "/icon.png", "icon.png", "image/png", "no-cache" },
        { "/style.css", "style.css", "text/css", "no-cache" },
        { "/app.wasm", "app.wasm", "application/wasm", "no-cache" },
        { "/data.json", "data.json", "application/json", "no-cache" },
        { "/pic.svg", "pic.svg", "image/svg+xml", "no-cache" },
        { "/notes", "notes", "application/octet-stream", "no-cache" },
        { "/alias.css", "style.css", "text/css", "no-cache" },  // a link that stays inside
        { "/assets/../icon.png", "icon.png", "image/png", "no-cache" },
    };
    TestHost host([&](httplib::Server & server) {
        ksv::install_middleware(server);
        ksv::install_studio(server, studio.string());
    });
    for (const Case & c : cases) {
        SCOPED_TRACE(c.path);
        const auto res = ksv_test::raw_exchange(host.port(), get(c.path));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, std::string("contents of ") + c.file);
        EXPECT_EQ(res->headers.find("Content-Type")->second, c.content_type);
        // The count is checked as well as the value, since find() would return one header and hide
        // a second, conflicting one.
        EXPECT_EQ(res->headers.count("Cache-Control"), 1u);
        EXPECT_EQ(res->headers.find("Cache-Control")->second, c.cache_control);
    }

    // HEAD has to give the headers of the GET without its body.
    auto head = host.client().Head("/icon.png");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->body, "");
    EXPECT_EQ(head->get_header_value("Content-Type"), "image/png");

    // A rebuilt studio is served at once.
    write(studio / "icon.png", "new icon");
    // The icon was already served above, so a copy kept in memory would still answer "contents of
    // icon.png" here.
    EXPECT_EQ(host.client().Get("/icon.png")->body, "new icon");
}

TEST_F(Studio, RefusesEveryPathOutOfTheDirectory) {
    // The paths cover plain and escaped dot segments, links, absolute paths, embedded NULs, API
    // namespaces, directories and a file that does not exist. The same 404 is expected for each,
    // so a reply does not tell a refused file from a missing one.
    const std::string paths[] = {
        "/../outside.txt",
        "/%2e%2e/outside.txt",
        "/%2E%2E%2Foutside.txt",
        "/assets/..%2f..%2foutside.txt",
        "/../outside",                          // found only as outside.html
        "/%2e%2e",
        "/leak",                                // link to a file outside
        "/leakdir/outside.txt",                 // link to a directory outside
        "//etc/passwd",                         // absolute after the first slash
        "/" + (root / "outside.txt").string(),
        "/icon.png%00.txt",                     // NUL would cut the name short
        "/index.html%00",
        "/v1/secret.txt",                       // API namespaces never reach the disk
        "/v2/health",
        "/v2",
        "/assets",                              // directories are not served
        "/assets/",
        "/deep",
        "/missing.js",
    };
    TestHost host([&](httplib::Server & server) {
        ksv::install_middleware(server);
        ksv::install_studio(server, studio.string());
    });
    // Proves first that this host does serve the studio; without it, a host that answered 404 to
    // everything would pass the loop below.
    ASSERT_EQ(ksv_test::raw_exchange(host.port(), get("/icon.png"))->status, 200);
    for (const std::string & path : paths) {
        SCOPED_TRACE(path);
        const auto res = ksv_test::raw_exchange(host.port(), get(path));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
        EXPECT_EQ(res->body, R"({"detail":"Not Found"})");
        EXPECT_EQ(res->headers.find("Content-Type")->second, "application/json");
    }
}

TEST_F(Studio, OtherMethodsAndMissingStudioAnswer404) {
    // With index.html gone the directory still exists, but the root should answer with the build
    // hint, just as it does for a directory that is not there.
    fs::remove(studio / "index.html");
    const std::string not_built = R"({"detail":"The studio is not built (pnpm --dir studio build)."})";
    // These callbacks install no middleware, so the JSON 404 bodies have to come from what
    // install_studio registers.
    TestHost          built([&](httplib::Server & server) { ksv::install_studio(server, studio.string()); });
    TestHost          empty([&](httplib::Server & server) { ksv::install_studio(server, ""); });
    TestHost          absent([&](httplib::Server & server) { ksv::install_studio(server, (root / "nope").string()); });

    httplib::Client client = built.client();
    EXPECT_EQ(client.Get("/")->body, not_built);
    EXPECT_EQ(client.Get("/")->status, 404);
    // icon.png exists, yet a method other than GET or HEAD is answered with 404 and not 405.
    EXPECT_EQ(client.Post("/icon.png", "x", "text/plain")->body, R"({"detail":"Not Found"})");
    EXPECT_EQ(client.Put("/", "x", "text/plain")->status, 404);
    EXPECT_EQ(client.Delete("/icon.png")->body, R"({"detail":"Not Found"})");
    EXPECT_EQ(client.Patch("/v2/x", "x", "text/plain")->body, R"({"detail":"Not Found"})");

    for (TestHost * host : { &empty, &absent }) {
        EXPECT_EQ(host->client().Get("/")->body, not_built);
        // The build hint belongs to the root path; another file gets the ordinary 404 even when
        // there is no studio at all.
        auto res = host->client().Get("/icon.png");
        EXPECT_EQ(res->status, 404);
        EXPECT_EQ(res->body, R"({"detail":"Not Found"})");
    }
}

TEST_F(Studio, AccessTokenTurnsStudioCachingIntoNoStore) {
    // Declared before the host, so the variable is already set while the middleware and the studio
    // are installed.
    ksv_test::ScopedEnv env("KAVEL3_ACCESS_TOKEN", std::string("tok"));
    TestHost            host([&](httplib::Server & server) {
        ksv::install_middleware(server);
        ksv::install_studio(server, studio.string());
    });
    // Without a token these three paths carry three different policies: immutable for a year,
    // no-cache, and no-store with max-age=0. With one they must all end up as a single plain
    // no-store, replaced and not added beside the old value.
    for (const char * path : { "/assets/app-3f2a.js", "/icon.png", "/" }) {
        auto res = host.client().Get(path, { { "Authorization", "Bearer tok" } });
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value_count("Cache-Control"), 1u);
        EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
    }
}

}  // namespace
