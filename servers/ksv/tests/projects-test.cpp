// The project store without HTTP: layout, identifiers, records and revisions,
// listing, media, collection, crash safety and writers in two processes.

#include "http.h"
#include "projects.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// FIPS 180-2 examples.
const std::string k_abc = "abc";
const std::string k_abc_sha = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
const std::string k_long = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
const std::string k_long_sha = "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1";
const std::string k_empty_sha = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

const char * const k_bad_id = "invalid project id (1-128 of A-Z a-z 0-9 _ -, not starting with _ or -)";
const char * const k_bad_hash = "invalid media hash (64 lowercase hex digits of the content's SHA-256)";

// Replaces the file directly, without the store's lock or checks, so tests can plant records that
// the store itself would refuse. The stream closes at the end of the statement, so a later read
// sees all bytes.
void write_bytes(const fs::path & path, const std::string & bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string file_bytes(const fs::path & path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The store judges age by modification time, so setting it back replaces waiting.
void set_age(const fs::path & path, std::chrono::seconds age) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

std::string upper_of(std::string hex) {
    for (char & c : hex) {
        // The cast is needed because toupper is undefined for negative values, which a plain char
        // may hold.
        c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    return hex;
}

// The HttpError a call throws, or status 0 when it throws none.
template <typename F>
ksv::HttpError http_error_of(F && call) {
    // Only HttpError is caught. Any other exception passes through and fails the test that made
    // the call.
    try {
        call();
    } catch (const ksv::HttpError & e) {
        return e;
    }
    // No HTTP response has status 0, so the case tables can use it to mean that the call
    // succeeded.
    return ksv::HttpError(0, nullptr);
}

// Builds a body source that hands out the chunks one by one. It stops with false as soon as the
// receiver refuses a chunk; with complete set to false it delivers everything and then reports
// failure, which plays a broken connection. The chunks are captured by value, so the reader stays
// valid after this call, but the counter must outlive it.
ksv::MediaReader reader_of(std::vector<std::string> chunks, bool complete = true, int * calls = nullptr) {
    return [=](const ksv::MediaReceiver & receive) {
        if (calls) {
            ++*calls;
        }
        for (const std::string & c : chunks) {
            if (!receive(c.data(), c.size())) {
                return false;
            }
        }
        return complete;
    };
}

std::vector<std::string> dir_names(const fs::path & dir) {
    std::vector<std::string> names;
    for (const auto & e : fs::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted to make them comparable.
    std::sort(names.begin(), names.end());
    return names;
}

class StoreTest : public testing::Test {
  protected:
    // Has to stay above the store, which is initialised from it.
    fs::path root = fs::path(fixture::test_dir()) / "store";
    ksv::ProjectStore store{root, 4096, 1 << 20};

    // Reads the file itself and not through the store, so a test sees what is really on disk.
    ojson record(const std::string & id) {
        return ojson::parse(file_bytes(root / "projects" / (id + ".json")));
    }

    // Uploads in one chunk and without a type, so no type file is written next to the blob.
    void add_blob(const std::string & bytes, const std::string & sha) {
        EXPECT_EQ(store.put_media(sha, reader_of({bytes}), "")["sha256"], sha);
    }
};

TEST(StoreLayout, CreatesItsDirectoriesAndClearsOldTemporaries) {
    const fs::path root = fs::path(fixture::test_dir()) / "store";
    fs::create_directories(root / "tmp");
    write_bytes(root / "tmp" / "old.json.0123abcd", "x");
    write_bytes(root / "tmp" / "young.json.0123abcd", "x");
    // The limit lies between the two ages: a file of a day and a minute is cleared when the store
    // opens, while one of an hour stays, since it may belong to a writer still at work.
    set_age(root / "tmp" / "old.json.0123abcd", std::chrono::seconds(86400 + 60));
    set_age(root / "tmp" / "young.json.0123abcd", std::chrono::seconds(3600));

    ksv::ProjectStore store(root, 5, 7);
    EXPECT_TRUE(fs::is_directory(root / "projects"));
    EXPECT_TRUE(fs::is_directory(root / "media"));
    // Opening a store must not create the lock file.
    EXPECT_FALSE(fs::exists(root / ".lock"));
    EXPECT_EQ(dir_names(root / "tmp"), std::vector<std::string>{"young.json.0123abcd"});
    EXPECT_EQ(store.capabilities(), json::parse(R"({"enabled":true,"max_media_bytes":7,"max_project_bytes":5})"));
}

TEST_F(StoreTest, IdentifiersAndHashesCannotLeaveTheStore) {
    const std::string id128(128, 'a');
    // A braced list needs elements of one type, so the long string is passed as a C string like
    // the literals. 128 characters is the longest identifier allowed, 129 the first one refused.
    for (const std::string id : {"a", "7", "a-0_9", "A-", id128.c_str()}) {
        EXPECT_EQ(store.project_path(id), root / "projects" / (id + ".json")) << id;
    }
    const std::string id129(129, 'a');
    for (const std::string id : {"", "_a", "-a", "a.b", "a/b", "a b", "..", "../a", "a\\b", id129.c_str()}) {
        const ksv::HttpError e = http_error_of([&] { store.project_path(id); });
        EXPECT_EQ(e.status, 400) << id;
        EXPECT_EQ(e.body, json({{"detail", k_bad_id}})) << id;
    }
    std::string upper = k_abc_sha;
    upper[0] = 'B';
    // In turn: one uppercase digit, 63 digits, 65 digits, a path of exactly 64 characters, and 64
    // letters that are not hex digits. The fourth shows that the right length alone is not enough.
    for (const std::string & sha : {upper, k_abc_sha.substr(1), k_abc_sha + "0",
                                    std::string("../../") + k_abc_sha.substr(6), std::string(64, 'g')}) {
        // Reading and uploading must refuse the hash alike, before anything is written to the
        // media directory.
        for (const auto & call : std::vector<std::function<void()>>{
                 [&] { store.media(sha); }, [&] { store.put_media(sha, reader_of({k_abc}), ""); }}) {
            const ksv::HttpError e = http_error_of(call);
            EXPECT_EQ(e.status, 400) << sha;
            EXPECT_EQ(e.body, json({{"detail", k_bad_hash}})) << sha;
        }
    }
    EXPECT_TRUE(dir_names(root / "media").empty());
}

TEST_F(StoreTest, AtomicWriteReplacesAndLeavesNoTemporary) {
    const fs::path target = root / "projects" / "x.json";
    store.atomic_write(target, "old");
    store.atomic_write(target, "new content");
    EXPECT_EQ(file_bytes(target), "new content");
    EXPECT_TRUE(dir_names(root / "tmp").empty());

    // A target in a missing directory fails and keeps nothing behind.
    EXPECT_THROW(store.atomic_write(root / "missing" / "x.json", "data"), std::runtime_error);
    EXPECT_TRUE(dir_names(root / "tmp").empty());
}

TEST_F(StoreTest, SavesRecordsWithRevisions) {
    // The record must keep the key order (z before a), the unescaped ü and the blanks around the
    // name. A null media member counts as no media at all.
    const ojson data = ojson::parse(R"({"z":1,"a":{"y":[1,"ü"]},"media":null})");
    const json saved = store.put("p1", " Name ü ", data, std::nullopt);
    const int64_t at = saved["updated_at"];
    EXPECT_EQ(saved, json({{"id", "p1"}, {"revision", 1}, {"updated_at", at}}));
    EXPECT_EQ(file_bytes(root / "projects" / "p1.json"),
              R"({"id":"p1","name":" Name ü ","revision":1,"updated_at":)" + std::to_string(at) +
                  R"(,"media_bytes":0,"data":{"z":1,"a":{"y":[1,"ü"]},"media":null}})");
    EXPECT_EQ(store.get_bytes("p1"), file_bytes(root / "projects" / "p1.json"));

    struct Case {
        const char * id;
        std::optional<int64_t> base;
        int status;  // 0: saved
        json body;   // expected revision when saved, else the error body
    };
    // The cases build on each other. The saves on base 1 and 2 bring p1 to revision 3, so base 2
    // is then too old and base 4 too new, and both report 3. For p2 there is no project, so even
    // base 1 is a conflict, with a null revision.
    const Case cases[] = {
        {"p1", std::nullopt, 409, {{"detail", "a project with this id exists"}, {"revision", 1}}},
        {"p1", 1, 0, 2},
        {"p1", 2, 0, 3},
        {"p1", 2, 409, {{"detail", "the project changed elsewhere"}, {"revision", 3}}},
        {"p1", 4, 409, {{"detail", "the project changed elsewhere"}, {"revision", 3}}},
        {"p2", 1, 409, {{"detail", "the project does not exist (deleted elsewhere?)"}, {"revision", nullptr}}},
    };
    for (const Case & c : cases) {
        // For p2 there is no file, which reads as an empty string both before and after the call.
        const std::string before = file_bytes(root / "projects" / (std::string(c.id) + ".json"));
        // The check of the revision runs inside the call, so it is skipped when put throws; the
        // status then tells what happened.
        const ksv::HttpError e =
            http_error_of([&] { EXPECT_EQ(store.put(c.id, "n", data, c.base)["revision"], c.body) << c.id; });
        EXPECT_EQ(e.status, c.status) << c.id;
        if (c.status != 0) {
            EXPECT_EQ(e.body, c.body);
            EXPECT_EQ(file_bytes(root / "projects" / (std::string(c.id) + ".json")), before);
        }
    }

    // A record without an integer revision is overwritten by a save without base.
    write_bytes(root / "projects" / "p3.json", R"({"revision":2.0})");
    EXPECT_EQ(http_error_of([&] { store.put("p3", "n", data, 2); }).status, 409);
    EXPECT_EQ(store.put("p3", "n", data, std::nullopt)["revision"], 1);

    // After a delete the next save starts again at 1 and needs no base.
    store.remove("p1");
    EXPECT_EQ(http_error_of([&] { store.remove("p1"); }).body, json({{"detail", "no such project"}}));
    EXPECT_EQ(http_error_of([&] { store.get_bytes("p1"); }).status, 404);
    // 3 was the last revision before the delete, and it is no valid base any more.
    EXPECT_EQ(http_error_of([&] { store.put("p1", "n", data, 3); }).status, 409);
    EXPECT_EQ(store.put("p1", "n", data, std::nullopt)["revision"], 1);
}

TEST_F(StoreTest, RefusesBadSavesBeforeWriting) {
    add_blob(k_abc, k_abc_sha);
    // A number inside 100 arrays. Together with the data object around it that is 101 levels, one
    // too many; without the outermost array it is exactly 100.
    std::string nested = "1";
    for (int i = 0; i < 100; ++i) {
        nested = "[" + nested + "]";
    }
    // 200 characters but 201 bytes in UTF-8, which shows that the limit counts characters.
    const std::string name200 = std::string(199, 'x') + "ü";
    struct Case {
        std::string name;
        std::string data;
        int status;  // 0: saved
        json body;
    };
    const std::string missing = std::string(64, 'e');
    // A no-break space counts as blank in a name. In the last case the stored hash is not
    // reported, only the missing one, and the plain numbers standing where {type, size} belongs
    // are not what is refused. The position of a case sets its project identifier, p0 for the
    // first.
    const Case cases[] = {
        {name200, "{}", 0, nullptr},
        {"n", R"({"media":{}})", 0, nullptr},
        {"n", R"({"media":{")" + k_abc_sha + R"(":{}}})", 0, nullptr},
        {"n", R"({"a":)" + nested.substr(1, nested.size() - 2) + "}", 0, nullptr},
        {name200 + "x", "{}", 400, {{"detail", "name must be a non-empty string of at most 200 characters"}}},
        {" \t\u00a0", "{}", 400, {{"detail", "name must be a non-empty string of at most 200 characters"}}},
        {"n", "[]", 400, {{"detail", "data must be a JSON object"}}},
        {"n", R"({"media":[]})", 400, {{"detail", "data.media must be an object {sha256: {type, size}}"}}},
        {"n", R"({"media":{")" + upper_of(k_abc_sha) + R"(":{}}})", 400, {{"detail", k_bad_hash}}},
        {"n", R"({"a":)" + nested + "}", 400, {{"detail", "data must nest at most 100 levels deep"}}},
        {"n",
         R"({"media":{")" + k_abc_sha + R"(":1,")" + missing + R"(":2}})",
         400,
         {{"detail", "1 media not uploaded (PUT /v2/media/<sha256> first)"}, {"missing", {missing}}}},
    };
    int id = 0;
    for (const Case & c : cases) {
        const std::string pid = "p" + std::to_string(id++);
        const ksv::HttpError e = http_error_of([&] { store.put(pid, c.name, ojson::parse(c.data), std::nullopt); });
        EXPECT_EQ(e.status, c.status) << c.data;
        if (c.status != 0) {
            EXPECT_EQ(e.body, c.body) << c.data;
            // The identifier is new in each case, so a file here could only come from the refused
            // save.
            EXPECT_FALSE(fs::exists(root / "projects" / (pid + ".json")));
        }
    }
    // p2 comes from the third case, which names the blob of 3 bytes. Its media entry is an empty
    // object, so the size was taken from the stored blob.
    EXPECT_EQ(record("p2")["media_bytes"], 3);
}

TEST_F(StoreTest, ProjectSizeLimitCountsTheWholeRecord) {
    store.put("big", "n", ojson::parse(R"({"s":""})"), std::nullopt);
    // The size of the record around an empty string. Each x added to the string adds one byte to
    // the file.
    const size_t base = file_bytes(root / "projects" / "big.json").size();
    // Revision and time keep their digit count, so the padding sets the size exactly.
    const std::string fits(4096 - base, 'x');
    EXPECT_EQ(store.put("big", "n", ojson{{"s", fits}}, 1)["revision"], 2);
    EXPECT_EQ(file_bytes(root / "projects" / "big.json").size(), 4096u);
    const ksv::HttpError e = http_error_of([&] { store.put("big", "n", ojson{{"s", fits + "x"}}, 2); });
    EXPECT_EQ(e.status, 413);
    EXPECT_EQ(e.body, json({{"detail", "project too large (4097 > 4096 bytes)"}}));
    // The refused save must leave the previous record in place, still at revision 2.
    EXPECT_EQ(record("big")["revision"], 2);
}

TEST_F(StoreTest, ListsReadableProjectsNewestFirst) {
    const fs::path dir = root / "projects";
    // These files are written directly, so the listing meets values of the wrong type and records
    // with members missing. It passes on a name of 7 or a time of 6.5 unchanged.
    write_bytes(dir / "b.json", R"({"name":"B","updated_at":5,"revision":2,"data":{"summary":{"k":[1]}}})");
    write_bytes(dir / "a.json", R"({"name":7,"updated_at":5,"media_bytes":9})");
    write_bytes(dir / "c.json", R"({"updated_at":6.5,"data":[]})");
    write_bytes(dir / "d.json", R"({"name":"no time"})");
    // The listing leaves out all files from here on: broken JSON, JSON that is not an object, two
    // names that are no valid identifiers, and another extension.
    write_bytes(dir / "broken.json", R"({"name":)");
    write_bytes(dir / "array.json", "[]");
    write_bytes(dir / "_x.json", "{}");
    write_bytes(dir / "sp ace.json", "{}");
    write_bytes(dir / "e.txt", "{}");
    const auto bytes = [&](const char * f) { return int64_t(fs::file_size(dir / f)); };

    // Newest first: 6.5 leads, the two records with time 5 are ordered by identifier, and the one
    // without a time comes last. Missing members appear as null, except media_bytes, which becomes
    // 0.
    ojson expected = ojson::array();
    expected.push_back({{"id", "c"},
                        {"name", nullptr},
                        {"updated_at", 6.5},
                        {"revision", nullptr},
                        {"bytes", bytes("c.json")},
                        {"media_bytes", 0},
                        {"summary", nullptr}});
    expected.push_back({{"id", "a"},
                        {"name", 7},
                        {"updated_at", 5},
                        {"revision", nullptr},
                        {"bytes", bytes("a.json")},
                        {"media_bytes", 9},
                        {"summary", nullptr}});
    expected.push_back({{"id", "b"},
                        {"name", "B"},
                        {"updated_at", 5},
                        {"revision", 2},
                        {"bytes", bytes("b.json")},
                        {"media_bytes", 0},
                        {"summary", {{"k", {1}}}}});
    expected.push_back({{"id", "d"},
                        {"name", "no time"},
                        {"updated_at", nullptr},
                        {"revision", nullptr},
                        {"bytes", bytes("d.json")},
                        {"media_bytes", 0},
                        {"summary", nullptr}});
    // Comparing the dumped text checks the order of the keys as well as their values.
    EXPECT_EQ(store.list().dump(), expected.dump());

    // Repaired, changed within the same second at the same size, and deleted
    // behind the store's back: the next listing sees each.
    write_bytes(dir / "broken.json", R"({"updated_at":1})");
    // The new text for b.json has the same length as the old one, so size gives no hint. The time
    // is set only 1000 nanoseconds later, and a cache that compared whole seconds would still show
    // the name B.
    const auto mtime = fs::last_write_time(dir / "b.json");
    write_bytes(dir / "b.json", R"({"name":"C","updated_at":5,"revision":3,"data":{"summary":{"k":[1]}}})");
    fs::last_write_time(dir / "b.json", mtime + std::chrono::nanoseconds(1000));
    fs::remove(dir / "c.json");
    const ojson listed = store.list();
    std::vector<std::string> ids;
    for (const auto & s : listed) {
        ids.push_back(s["id"]);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "broken", "d"}));
    EXPECT_EQ(listed[1]["name"], "C");
    EXPECT_EQ(listed[1]["revision"], 3);
    // Entries of deleted files must leave the cache, and a file that is not an object must not be
    // held there.
    EXPECT_EQ(store.summary_cache.count("c"), 0u);
    EXPECT_EQ(store.summary_cache.count("array"), 0u);

    // A missing projects directory gives an empty list, not an error.
    fs::remove_all(dir);
    EXPECT_EQ(store.list().dump(), "[]");
}

TEST_F(StoreTest, StoresMediaByTheirHash) {
    // Chunks that straddle nothing and everything; the reference digests are the FIPS examples.
    const json stored = store.put_media(k_long_sha, reader_of({"abcdbcdecd", "", k_long.substr(10)}), " audio/wav ");
    EXPECT_EQ(stored, json({{"created", true}, {"sha256", k_long_sha}, {"size", 56}}));
    EXPECT_EQ(file_bytes(root / "media" / k_long_sha), k_long);
    EXPECT_EQ(file_bytes(root / "media" / (k_long_sha + ".type")), "audio/wav");

    // Stored again: the body is not read, the first type stays, the age renews.
    set_age(root / "media" / k_long_sha, std::chrono::seconds(7200));
    int calls = 0;
    // The bytes "zz" do not match the hash, so reading them could only end in an error.
    EXPECT_EQ(store.put_media(k_long_sha, reader_of({"zz"}, true, &calls), "image/png"),
              json({{"created", false}, {"sha256", k_long_sha}, {"size", 56}}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(store.media(k_long_sha).type, "audio/wav");
    EXPECT_LT(fs::file_time_type::clock::now() - fs::last_write_time(root / "media" / k_long_sha),
              std::chrono::seconds(600));

    // A reader that delivers no chunk stores an empty blob, which is a real file and not a missing
    // one.
    EXPECT_EQ(store.put_media(k_empty_sha, reader_of({}), "")["created"], true);
    EXPECT_EQ(store.media(k_empty_sha).blob_path, root / "media" / k_empty_sha);
    EXPECT_EQ(store.media(k_empty_sha).type, "");
    EXPECT_FALSE(fs::exists(root / "media" / (k_empty_sha + ".type")));

    // A type file alone does not make a blob exist.
    write_bytes(root / "media" / (k_abc_sha + ".type"), "text/plain");
    EXPECT_EQ(http_error_of([&] { store.media(k_abc_sha); }).body, json({{"detail", "no such media"}}));
    EXPECT_TRUE(dir_names(root / "tmp").empty());
}

TEST_F(StoreTest, RefusedUploadsLeaveNothingBehind) {
    // Shares its directories with the fixture's store but accepts only 3 bytes for a blob.
    ksv::ProjectStore small(root, 4096, 3);
    struct Case {
        std::string sha;
        std::vector<std::string> chunks;
        bool complete;
        int status;
        json body;
    };
    // Each case fails at a later stage: while receiving, as "cd" brings the total to 4 bytes; at
    // the end, when the reader reports a broken upload; and after it, when the digest differs. The
    // reader returns false in the first case too, so the store must still report the size and not
    // an interruption.
    const Case cases[] = {
        {k_long_sha, {"ab", "cd"}, true, 413, {{"detail", "media too large (> 3 bytes)"}}},
        {k_abc_sha, {"ab"}, false, 400, {{"detail", "the upload was interrupted"}}},
        {k_abc_sha,
         {"abd"},
         true,
         400,
         {{"detail", "content does not match its hash"},
          {"sha256", "a52d159f262b2c6ddb724a61840befc36eb30c88877a4030b65cbe86298449c9"}}},
    };
    for (const Case & c : cases) {
        const ksv::HttpError e = http_error_of([&] { small.put_media(c.sha, reader_of(c.chunks, c.complete), ""); });
        EXPECT_EQ(e.status, c.status);
        EXPECT_EQ(e.body, c.body);
        EXPECT_TRUE(dir_names(root / "tmp").empty());
        EXPECT_TRUE(dir_names(root / "media").empty());
    }
    // Exactly 3 bytes are accepted, and the two earlier failures for this hash do not stand in the
    // way.
    EXPECT_EQ(small.put_media(k_abc_sha, reader_of({"a", "bc"}), "")["size"], 3);
}

TEST_F(StoreTest, MediaTypesAreCheckedWhenStoredAndServed) {
    struct Case {
        std::string type;
        bool valid;
    };
    // Empty and blank both mean no type and are valid. A tab is allowed before a parameter, but no
    // line break is, even where a parameter follows. A length of 201 is refused here, while 200 is
    // accepted below the loop.
    const Case cases[] = {
        {"audio/mpeg", true},
        {"text/plain; charset=utf-8", true},
        {"text/plain;\tcharset=\"utf-8\"", true},
        {"application/vnd.x+json", true},
        {"", true},
        {"  ", true},
        {"audiompeg", false},
        {".x/y", false},
        {"a/" + std::string(199, 'b'), false},
        {"text/plain\r\nX-Injected: 1", false},
        {"text/plain\r\n; a=b", false},
        {"text/plain;\na=b", false},
    };
    for (const Case & c : cases) {
        // The first case stores the blob, so the later ones find it present. The type is therefore
        // checked even when the upload would store nothing new.
        const ksv::HttpError e = http_error_of([&] { store.put_media(k_abc_sha, reader_of({k_abc}), c.type); });
        EXPECT_EQ(e.status, c.valid ? 0 : 400) << c.type;
        if (!c.valid) {
            EXPECT_EQ(e.body, json({{"detail", "invalid media type"}}));
        }
    }
    EXPECT_TRUE(ksv::valid_media_type("a/" + std::string(198, 'b')));

    // A type file holding a line break is served as no type at all.
    add_blob(k_long, k_long_sha);
    write_bytes(root / "media" / (k_long_sha + ".type"), "text/html\r\nSet-Cookie: a=b");
    EXPECT_EQ(store.media(k_long_sha).type, "");
}

TEST_F(StoreTest, CollectsUnreferencedMedia) {
    const fs::path media = root / "media";
    add_blob(k_abc, k_abc_sha);
    add_blob(k_long, k_long_sha);
    add_blob("", k_empty_sha);
    // The blob was added without a type, so this gives it a type file that has to go together with
    // it.
    store.store_type(k_abc_sha, "text/plain");
    // A type file whose blob does not exist. Collection removes it whatever its age, and does not
    // count it.
    const std::string orphan_type = std::string(64, '1') + ".type";
    write_bytes(media / orphan_type, "x/y");
    write_bytes(media / "notes.txt", "keep");
    // Each blob covers one reason: old and unreferenced, unreferenced but only a minute old, and
    // old but named by a project.
    set_age(media / k_abc_sha, std::chrono::seconds(7200));
    set_age(media / k_long_sha, std::chrono::seconds(60));
    set_age(media / k_empty_sha, std::chrono::seconds(7200));
    store.put("p", "n", ojson::parse(R"({"media":{")" + k_empty_sha + R"(":{}}})"), std::nullopt);

    // Only the 3 bytes of "abc" are freed. The 3 kept entries are the young blob, the referenced
    // one and notes.txt, a foreign file that is counted but left alone.
    EXPECT_EQ(store.gc(3600), json({{"freed_bytes", 3}, {"kept", 3}, {"removed", 1}}));
    EXPECT_EQ(dir_names(media), (std::vector<std::string>{k_long_sha, k_empty_sha, "notes.txt"}));

    // With no minimum age the young blob goes as well, which frees its 56 bytes.
    EXPECT_EQ(store.gc(0), json({{"freed_bytes", 56}, {"kept", 2}, {"removed", 1}}));
    EXPECT_EQ(dir_names(media), (std::vector<std::string>{k_empty_sha, "notes.txt"}));

    // A blob that cannot be removed is reported as kept, not as freed.
    const fs::path stuck = media / std::string(64, '2');
    fs::create_directories(stuck / "inside");
    EXPECT_EQ(store.gc(0), json({{"freed_bytes", 0}, {"kept", 3}, {"removed", 0}}));
    EXPECT_TRUE(fs::exists(stuck));
}

TEST_F(StoreTest, CollectionAbortsOnUnreadableRecords) {
    add_blob(k_abc, k_abc_sha);
    const fs::path projects = root / "projects";
    struct Case {
        std::string record;
        std::string detail_prefix;
    };
    // A record that cannot be read might name any blob, so collection must stop instead of
    // treating its media as unreferenced. A badly spelt hash is enough for that.
    const Case cases[] = {
        {R"({"data":)", "gc aborted: x.json is unreadable ("},
        {"[1]", "gc aborted: x.json is unreadable (not a JSON object)"},
        {R"({"data":{"media":{")" + upper_of(k_abc_sha) + R"(":{}}}})",
         std::string("gc aborted: x.json is unreadable (") + k_bad_hash + ")"},
    };
    for (const Case & c : cases) {
        write_bytes(projects / "x.json", c.record);
        // The blob is unreferenced and the minimum age is 0, so it would be deleted if collection
        // went on after the bad record.
        const ksv::HttpError e = http_error_of([&] { store.gc(0); });
        EXPECT_EQ(e.status, 500);
        // rfind with position 0 tests for a prefix. In the first case the parser's own message
        // follows the parenthesis and is not compared.
        EXPECT_EQ(e.body["detail"].get<std::string>().rfind(c.detail_prefix, 0), 0u) << e.body.dump();
        EXPECT_TRUE(fs::exists(root / "media" / k_abc_sha));
    }
    // Records that cannot be walked abort as well: no blob looks unreferenced.
    fs::remove_all(projects);
    write_bytes(projects, "not a directory");
    EXPECT_EQ(http_error_of([&] { store.gc(0); }).status, 500);
    EXPECT_TRUE(fs::exists(root / "media" / k_abc_sha));
}

// A save whose document records its own revision, so a record is whole only
// when both agree.
ojson marked(int64_t revision, size_t pad) {
    // Callers pass the revision they expect the store to grant, that is their base plus one.
    return ojson{{"rev", revision}, {"pad", std::string(pad, 'x')}};
}

TEST(StoreProcesses, RecordsSurviveAKilledWriter) {
    const fs::path root = fs::path(fixture::test_dir()) / "store";
    // A temporary store that only creates the directories. It is gone before the fork, so no child
    // inherits an open store, and the parent can walk the projects directory even if a child is
    // killed before its first save.
    ksv::ProjectStore{root, 1 << 20, 1 << 20};
    std::mt19937 rng(7);
    // The highest revision seen for each project. A missing entry starts at 0, so the first record
    // seen passes the check.
    std::map<std::string, int64_t> last;
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ksv::ProjectStore store(root, 1 << 20, 1 << 20);
            for (int64_t i = 0;; ++i) {  // until killed
                const std::string id = "p" + std::to_string(i % 3);
                // Stays empty when the project does not exist yet, which makes the save create it.
                std::optional<int64_t> base;
                try {
                    base = ojson::parse(store.get_bytes(id))["revision"].get<int64_t>();
                } catch (const ksv::HttpError &) {
                }
                // The padding varies from 1000 to 60999 bytes, for example 8919 for i = 1 and 4352
                // for i = 8, so the kill can strike writes of different lengths.
                store.put(id, "n", marked(base.value_or(0) + 1, 1000 + (i * 7919) % 60000), base);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(3, 40)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the writer is really gone, so the checks below do not race with a last save.
        waitpid(child, &status, 0);

        ksv::ProjectStore store(root, 1 << 20, 1 << 20);
        for (const auto & entry : fs::directory_iterator(root / "projects")) {
            const std::string id = entry.path().stem().string();
            // A record cut off in the middle would fail to parse here; one mixed from two saves
            // would show in the comparison of the two numbers.
            const ojson r = ojson::parse(store.get_bytes(id));
            EXPECT_EQ(r["data"]["rev"], r["revision"]) << id;
            EXPECT_GE(r["revision"].get<int64_t>(), last[id]) << id;
            last[id] = r["revision"];
        }
        // Identifiers are only ever added to the map, so equal sizes mean that no project seen in
        // an earlier round has vanished.
        EXPECT_EQ(store.list().size(), last.size());
    }
    // Without this the test would also pass if no child ever managed to save anything.
    EXPECT_FALSE(last.empty());
}

TEST(StoreProcesses, TwoWritersNeverInterleave) {
    const fs::path root = fs::path(fixture::test_dir()) / "store";
    constexpr int k_saves = 40;
    ksv::ProjectStore{root, 1 << 20, 1 << 20};
    std::vector<pid_t> children;
    for (int w = 0; w < 2; ++w) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each child opens its own store after the fork, so the two share nothing but the
            // directory and have to exclude each other through it.
            ksv::ProjectStore store(root, 1 << 20, 1 << 20);
            // One log for each writer, placed beside the store and not inside it.
            std::ofstream got(root.string() + ".writer" + std::to_string(w));
            // Only granted saves count. After a conflict the loop reads the current revision again
            // and retries.
            for (int done = 0; done < k_saves;) {
                std::optional<int64_t> base;
                try {
                    base = ojson::parse(store.get_bytes("shared"))["revision"].get<int64_t>();
                } catch (const ksv::HttpError &) {
                }
                try {
                    // The other writer may save between the read above and this call; the base is
                    // then out of date and the store answers 409. The same happens to the loser
                    // when both try to create the project.
                    got << store.put("shared", "n", marked(base.value_or(0) + 1, 100), base)["revision"] << "\n";
                    ++done;
                } catch (const ksv::HttpError & e) {
                    if (e.status != 409) {
                        // _exit ends the child without running destructors or returning into the
                        // test runner, which would otherwise carry on with the tests in a second
                        // process.
                        _exit(1);
                    }
                }
            }
            // Since _exit runs no destructors, lines still buffered would be lost without this
            // close.
            got.close();
            _exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Every save saw the one before it: the revisions granted are 1..2n, each once.
    std::vector<int64_t> revisions;
    for (int w = 0; w < 2; ++w) {
        std::ifstream in(root.string() + ".writer" + std::to_string(w));
        for (int64_t r; in >> r;) {
            revisions.push_back(r);
        }
    }
    // Each log is ascending but the two interleave, so they are merged by sorting. With 40 saves
    // each the result must be 1 to 80; a lost update would show as a revision granted twice.
    std::sort(revisions.begin(), revisions.end());
    std::vector<int64_t> expected(2 * k_saves);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(revisions, expected);
    EXPECT_EQ(ojson::parse(file_bytes(root / "projects" / "shared.json"))["revision"], 2 * k_saves);
}

TEST_F(StoreTest, WritesFailRatherThanRunUnlocked) {
    store.put("p", "n", ojson::object(), std::nullopt);
    fs::remove(root / ".lock");
    // With a directory in its place the lock file cannot be opened. Saving, deleting and
    // collecting must then throw before they touch any file.
    fs::create_directories(root / ".lock");
    const std::string before = file_bytes(root / "projects" / "p.json");
    for (const auto & call : std::vector<std::function<void()>>{[&] { store.put("p", "n", ojson::object(), 1); },
                                                                [&] { store.remove("p"); }, [&] { store.gc(0); }}) {
        try {
            call();
            // Records the failure without leaving the loop, so the remaining calls are tried too.
            ADD_FAILURE() << "wrote without the lock";
        } catch (const std::runtime_error & e) {
            EXPECT_EQ(std::string(e.what()), "cannot open " + (root / ".lock").string());
        }
    }
    EXPECT_EQ(file_bytes(root / "projects" / "p.json"), before);
}

}  // namespace
