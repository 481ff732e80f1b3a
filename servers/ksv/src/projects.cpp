/*
 * Keeps projects as JSON files and media as files named by their SHA-256, all under one root
 * directory. Content is first written to the temp directory and then moved onto its target, so a
 * failed write leaves the old file in place. Saving, removing and collecting take write_mutex and
 * then the lock file, while the listing and its summary cache use cache_mutex. Media has to be
 * uploaded before a project naming it can be saved, and gc later deletes blobs that no project
 * record refers to.
 */
#include "projects.h"

#include "http.h"
#include "kavel3-text.h"
#include "store-files.h"
#include "util.h"

#include <algorithm>
#include <regex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace ksv {

namespace {

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;

const char * const k_bad_project_id = "invalid project id (1-128 of A-Z a-z 0-9 _ -, not starting with _ or -)";
const char * const k_bad_media_hash = "invalid media hash (64 lowercase hex digits of the content's SHA-256)";
constexpr int k_max_name_chars = 200;
constexpr int k_max_type_chars = 200;

bool ascii_alnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Uppercase digits are refused, so one content has exactly one name in the media directory.
bool valid_sha256(const std::string & hash) {
    return hash.size() == 64 && std::all_of(hash.begin(), hash.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

const std::string & check_sha256(const std::string & hash) {
    if (!valid_sha256(hash)) {
        fail(400, k_bad_media_hash);
    }
    return hash;
}

ojson read_record(const fs::path & path) {
    std::string bytes;
    // A failed read throws just as malformed JSON does, so the listing and the collection handle
    // both with one catch.
    if (!read_file(path, bytes)) {
        throw std::system_error(2, std::generic_category());
    }
    return ojson::parse(bytes);
}

// Bounded walk: never recurses more than limit + 1 levels.
bool nests_deeper(const ojson & v, int limit) {
    if (!v.is_structured()) {
        return false;
    }
    // An empty container counts as a level too. With a limit of 1, {"a": 1} passes, while {"a":
    // {}} reaches its inner object with limit 0 and is too deep.
    if (limit == 0) {
        return true;
    }
    for (const auto & child : v) {
        if (nests_deeper(child, limit - 1)) {
            return true;
        }
    }
    return false;
}

// The referenced media hashes of a document, in document order.
std::vector<std::string> media_refs(const ojson & data) {
    std::vector<std::string> refs;
    // A document without media, or with null there, refers to nothing and is accepted; any other
    // value that is not an object is refused.
    if (!data.is_object() || !data.contains("media") || data["media"].is_null()) {
        return refs;
    }
    const ojson & media = data["media"];
    if (!media.is_object()) {
        fail(400, "data.media must be an object {sha256: {type, size}}");
    }
    for (const auto & item : media.items()) {
        // The key is later joined to the media directory as a file name, so it must be a plain
        // hash before it leaves this function.
        refs.push_back(check_sha256(item.key()));
    }
    return refs;
}

// The revision a save writes, or a 409 refusal.
int64_t next_revision(const fs::path & path, std::optional<int64_t> base_revision) {
    std::optional<int64_t> stored;
    const bool present = stat_of(path).exists;
    if (present) {
        const ojson record = read_record(path);
        if (record.is_object() && record.contains("revision") && record["revision"].is_number_integer()) {
            stored = record["revision"].get<int64_t>();
        }
    }
    // A record without an integer revision is treated like a missing one: a save without a base
    // starts again at 1, and a save with a base is refused.
    if (!stored) {
        if (base_revision) {
            fail(409, "the project does not exist (deleted elsewhere?)", {{"revision", nullptr}});
        }
        return 1;
    }
    if (!base_revision) {
        fail(409, "a project with this id exists", {{"revision", *stored}});
    }
    if (*base_revision != *stored) {
        fail(409, "the project changed elsewhere", {{"revision", *stored}});
    }
    // With revision 7 stored, a save based on 7 writes 8. A second client still holding 7 then
    // gets a 409 that carries 8, from which it can tell that it must reload.
    return *stored + 1;
}

ojson summary_of(const std::string & id, const ojson & record, int64_t bytes) {
    // Fields a record lacks are filled with the given substitute, so an incomplete record can
    // still be listed.
    const auto copied = [&](const char * key, const ojson & absent) {
        return record.contains(key) ? record[key] : absent;
    };
    const ojson & data = record.contains("data") ? record["data"] : ojson();
    ojson s = ojson::object();
    s["id"] = id;
    s["name"] = copied("name", nullptr);
    s["updated_at"] = copied("updated_at", nullptr);
    s["revision"] = copied("revision", nullptr);
    s["bytes"] = bytes;
    s["media_bytes"] = copied("media_bytes", 0);
    s["summary"] = data.is_object() && data.contains("summary") ? data["summary"] : ojson();
    return s;
}

double updated_at_of(const ojson & summary) {
    const ojson & t = summary["updated_at"];
    // A record without a numeric time counts as 0 and so sorts behind the dated ones.
    return t.is_number() ? t.get<double>() : 0.0;
}

}  // namespace

bool valid_project_id(const std::string & id) {
    // The id becomes a file name, so the accepted characters include neither a dot nor a slash,
    // and the length is bounded.
    if (id.empty() || id.size() > 128 || !ascii_alnum(id[0])) {
        return false;
    }
    return std::all_of(id.begin(), id.end(), [](char c) { return ascii_alnum(c) || c == '_' || c == '-'; });
}

void check_document_depth(const ojson & value, int wrappers) {
    // The wrappers are the levels around the document that do not count against it: the route
    // passes 1 for the request body, while put checks the bare data with none.
    if (nests_deeper(value, MAX_DOCUMENT_DEPTH + wrappers)) {
        fail(400, "data must nest at most " + std::to_string(MAX_DOCUMENT_DEPTH) + " levels deep");
    }
}

bool valid_media_type(const std::string & type) {
    // Parameters are separated by blanks and tabs only: a line break must never
    // reach the Content-Type header that serves the blob.
    static const std::regex pattern(R"([A-Za-z0-9][\w.+-]*/[\w.+-]+([ \t]*;[ \t]*[\w.+-]+=[\w.+"-]+)*)");
    // The length is tested first, so the regular expression runs on at most 200 characters. An
    // empty type does not match; callers that allow one test for it themselves.
    return utf8_length(type) <= k_max_type_chars && std::regex_match(type, pattern);
}

ProjectStore::ProjectStore(const fs::path & root_dir, int64_t max_project, int64_t max_media)
    : max_project_bytes(max_project),
      max_media_bytes(max_media),
      root(root_dir),
      projects_dir(root_dir / "projects"),
      media_dir(root_dir / "media"),
      tmp_dir(root_dir / "tmp"),
      lock_path(root_dir / ".lock") {
    fs::create_directories(projects_dir);
    fs::create_directories(media_dir);
    fs::create_directories(tmp_dir);

    // Temporary files older than a day were left by a crash.
    const double cutoff = unix_now() - 86400;
    std::error_code ec;
    fs::directory_iterator it(tmp_dir, ec);
    for (const fs::directory_iterator end; !ec && it != end;) {
        const FileStat st = stat_of(it->path());
        // The age limit spares the temp files of uploads that another process may still be
        // writing. A file that cannot be removed is left for a later start.
        if (st.exists && st.mtime_seconds < cutoff) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
        it.increment(ec);
        if (ec) {
            throw fs::filesystem_error("cannot list", tmp_dir, ec);
        }
    }
}

fs::path ProjectStore::project_path(const std::string & id) const {
    if (!valid_project_id(id)) {
        fail(400, k_bad_project_id);
    }
    return projects_dir / (id + ".json");
}

// The target is touched only by the final replace. When any step before it fails, the temp file is
// removed and the old content stays.
void ProjectStore::atomic_write(const fs::path & target, const std::string & bytes) {
    fs::path tmp;
    FILE * f = make_temp(tmp_dir, target.filename().string() + ".", tmp);
    if (!f) {
        throw std::runtime_error("cannot create a temp file in " + tmp_dir.string());
    }
    std::error_code ignored;
    // The bytes must be written and committed before the replace, or the target could be exchanged
    // for an incomplete file.
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || !commit_file(f)) {
        std::fclose(f);
        fs::remove(tmp, ignored);
        throw std::runtime_error("cannot write " + target.string());
    }
    std::fclose(f);
    try {
        replace_file(tmp, target);
    } catch (...) {
        fs::remove(tmp, ignored);
        throw;
    }
}

nlohmann::json ProjectStore::capabilities() const {
    return {{"enabled", true}, {"max_media_bytes", max_media_bytes}, {"max_project_bytes", max_project_bytes}};
}

nlohmann::json ProjectStore::put(const std::string & id, const std::string & name, const ojson & data,
                                 std::optional<int64_t> base_revision) {
    // The checks that depend on the arguments alone come before the locks, so a bad request does
    // not hold up other writers.
    const fs::path path = project_path(id);
    if (strip(name).empty() || utf8_length(name) > k_max_name_chars) {
        fail(400, "name must be a non-empty string of at most " + std::to_string(k_max_name_chars) + " characters");
    }
    if (!data.is_object()) {
        fail(400, "data must be a JSON object");
    }
    check_document_depth(data);
    const std::vector<std::string> refs = media_refs(data);

    // The revision check and the write form one step under these locks: of two saves based on
    // revision 4, the second finds 5 and is refused. As gc takes the same locks, it cannot delete
    // a blob between its check here and the writing of the record that names it.
    std::lock_guard<std::mutex> guard(write_mutex);
    FileLock lock(lock_path);
    const int64_t revision = next_revision(path, base_revision);

    int64_t media_bytes = 0;
    std::vector<std::string> missing;
    for (const std::string & sha : refs) {
        const FileStat st = stat_of(media_dir / sha);
        if (st.exists) {
            media_bytes += st.size;
        } else {
            // The missing hashes are gathered before refusing, so the client learns in one answer
            // what it still has to upload.
            missing.push_back(sha);
        }
    }
    if (!missing.empty()) {
        fail(400, std::to_string(missing.size()) + " media not uploaded (PUT /v2/media/<sha256> first)",
             {{"missing", missing}});
    }

    // Milliseconds since the epoch, as an integer.
    const int64_t updated_at = int64_t(unix_now() * 1000);
    ojson record = ojson::object();
    record["id"] = id;
    record["name"] = name;
    record["revision"] = revision;
    record["updated_at"] = updated_at;
    record["media_bytes"] = media_bytes;
    record["data"] = data;
    const std::string bytes = record.dump();
    // The limit applies to the whole record as it will lie on disk, not just to the data.
    if (int64_t(bytes.size()) > max_project_bytes) {
        fail(413, "project too large (" + std::to_string(bytes.size()) + " > " + std::to_string(max_project_bytes) +
                      " bytes)");
    }
    atomic_write(path, bytes);
    return {{"id", id}, {"revision", revision}, {"updated_at", updated_at}};
}

void ProjectStore::remove(const std::string & id) {
    const fs::path path = project_path(id);
    {
        // This block ends before cache_mutex is taken, so the two mutexes are not held together.
        // The project's media stays where it is until a collection finds it unreferenced.
        std::lock_guard<std::mutex> guard(write_mutex);
        FileLock lock(lock_path);
        std::error_code ignored;
        if (!fs::remove(path, ignored)) {
            fail(404, "no such project");
        }
    }
    std::lock_guard<std::mutex> guard(cache_mutex);
    summary_cache.erase(id);
}

std::string ProjectStore::get_bytes(const std::string & id) {
    std::string bytes;
    if (!read_file(project_path(id), bytes)) {
        fail(404, "no such project");
    }
    return bytes;
}

ojson ProjectStore::list() {
    // Held for the whole walk, so concurrent listings take turns and the cache does not change
    // under the loop.
    std::lock_guard<std::mutex> guard(cache_mutex);
    std::vector<ojson> summaries;
    std::set<std::string> seen;
    std::error_code ec;
    fs::directory_iterator it(projects_dir, ec);
    for (const fs::directory_iterator end; !ec && it != end;) {
        const fs::path & path = it->path();
        const std::string id = path.stem().string();
        // Files with another extension or an invalid id are not looked up on disk.
        const FileStat st = path.extension() == ".json" && valid_project_id(id) ? stat_of(path) : FileStat{};
        if (st.exists) {
            auto cached = summary_cache.find(id);
            // A cached summary is reused only while both the modification time and the size match;
            // otherwise the record is read again.
            if (cached == summary_cache.end() || cached->second.mtime_ns != st.mtime_ns ||
                cached->second.size != st.size) {
                // Forgets the outdated entry first, so that a record which can no longer be read
                // does not appear with its old summary.
                cached = summary_cache.end();
                try {
                    const ojson record = read_record(path);
                    if (record.is_object()) {
                        cached = summary_cache
                                     .insert_or_assign(
                                         id, CachedSummary{st.mtime_ns, st.size, summary_of(id, record, st.size)})
                                     .first;
                    }
                } catch (const std::exception &) {
                    // An unreadable record is left out of the listing.
                }
            }
            if (cached != summary_cache.end()) {
                // Only listed ids are marked. The sweep after the walk drops the other cache
                // entries, those of deleted projects as well as those of unreadable ones.
                seen.insert(id);
                summaries.push_back(cached->second.summary);
            }
        }
        it.increment(ec);
        if (ec) {
            throw fs::filesystem_error("cannot list", projects_dir, ec);
        }
    }
    for (auto entry = summary_cache.begin(); entry != summary_cache.end();) {
        entry = seen.count(entry->first) ? std::next(entry) : summary_cache.erase(entry);
    }
    // Newest first, with equal times ordered by id so that the order does not depend on how the
    // directory is read.
    std::sort(summaries.begin(), summaries.end(), [](const ojson & a, const ojson & b) {
        const double ta = updated_at_of(a);
        const double tb = updated_at_of(b);
        if (ta != tb) {
            return ta > tb;
        }
        return a["id"].get_ref<const std::string &>() < b["id"].get_ref<const std::string &>();
    });
    return ojson(std::move(summaries));
}

nlohmann::json ProjectStore::put_media(const std::string & sha, const MediaReader & reader,
                                       const std::string & type_arg) {
    check_sha256(sha);
    const std::string type = strip(type_arg);
    if (!type.empty() && !valid_media_type(type)) {
        fail(400, "invalid media type");
    }
    const fs::path blob = media_dir / sha;
    std::error_code ec;
    // The name is the hash of the content, so an existing blob needs no second transfer and the
    // reader is not called.
    if (fs::is_regular_file(blob, ec)) {
        // A new upload renews the blob's age for collection.
        fs::last_write_time(blob, fs::file_time_type::clock::now(), ec);
        store_type(sha, type);
        const int64_t size = int64_t(fs::file_size(blob, ec));
        return {{"created", false}, {"sha256", sha}, {"size", ec ? 0 : size}};
    }

    fs::path tmp;
    FILE * f = make_temp(tmp_dir, sha + ".", tmp);
    if (!f) {
        throw std::runtime_error("cannot create a temp file in " + tmp_dir.string());
    }
    Sha256 hash;
    int64_t total = 0;
    bool too_large = false;
    bool written_ok = true;
    const bool completed = reader([&](const char * data, size_t n) {
        total += int64_t(n);
        // Tested before the write, so the temp file does not grow past the limit; a blob of
        // exactly max_media_bytes is accepted.
        if (total > max_media_bytes) {
            too_large = true;
            return false;
        }
        hash.update(data, n);
        if (std::fwrite(data, 1, n, f) != n) {
            written_ok = false;
            return false;
        }
        return true;
    });
    written_ok = written_ok && commit_file(f);
    std::fclose(f);

    const auto discard = [&] { fs::remove(tmp, ec); };
    if (too_large) {
        discard();
        fail(413, "media too large (> " + std::to_string(max_media_bytes) + " bytes)");
    }
    if (!completed) {
        discard();
        fail(400, "the upload was interrupted");
    }
    if (!written_ok) {
        discard();
        throw std::runtime_error("cannot write " + tmp.string());
    }
    const std::string digest = hash.hex();
    // The blob gets its name only after the received bytes have produced that very hash, which is
    // what lets other code take a name in the media directory as proof of the content. The refusal
    // reports the hash that was computed.
    if (digest != sha) {
        discard();
        fail(400, "content does not match its hash", {{"sha256", digest}});
    }
    try {
        replace_file(tmp, blob);
    } catch (...) {
        discard();
        throw;
    }
    store_type(sha, type);
    return {{"created", true}, {"sha256", sha}, {"size", total}};
}

void ProjectStore::store_type(const std::string & sha, const std::string & type) {
    const fs::path path = media_dir / (sha + ".type");
    // The first type stored for a blob stays; a later upload of the same content with another type
    // does not change it, but can supply one that was missing.
    if (!type.empty() && !stat_of(path).exists) {
        atomic_write(path, type);
    }
}

MediaFile ProjectStore::media(const std::string & sha) {
    const fs::path path = media_dir / check_sha256(sha);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        fail(404, "no such media");
    }
    std::string text;
    std::string type;
    // Without a type file the type stays empty, and the media route then sends
    // application/octet-stream.
    if (read_file(media_dir / (sha + ".type"), text)) {
        type = strip(text);
    }
    // A type file that would not pass an upload is not served.
    return {path, valid_media_type(type) ? type : std::string()};
}

nlohmann::json ProjectStore::gc(double min_age_seconds) {
    // Held through both the scan and the deletion, so no save can add a reference to a blob after
    // its record has been scanned.
    std::lock_guard<std::mutex> guard(write_mutex);
    FileLock lock(lock_path);

    // Throws, which ends the collection. It is called only during the scan, before the first
    // deletion, so an abort leaves the media untouched.
    const auto aborted = [](const std::string & what, const std::string & reason) {
        fail(500, "gc aborted: " + what + " is unreadable (" + reason + ")");
    };
    std::set<std::string> referenced;
    std::error_code ec;
    fs::directory_iterator it(projects_dir, ec);
    if (ec) {
        // Without the records every blob would look unreferenced.
        aborted(projects_dir.filename().string(), ec.message());
    }
    for (const fs::directory_iterator end; it != end;) {
        const fs::path & path = it->path();
        // Broader than the listing, which also demands a valid id and skips what it cannot read:
        // here such a record may hold references, so it has to be read or the run stops.
        if (path.extension() == ".json") {
            const std::string file = path.filename().string();
            try {
                const ojson record = read_record(path);
                if (!record.is_object()) {
                    throw std::runtime_error("not a JSON object");
                }
                for (const std::string & sha : media_refs(record.contains("data") ? record["data"] : ojson())) {
                    referenced.insert(sha);
                }
            } catch (const HttpError & e) {
                // A refusal from media_refs carries its text in the body, so the reason is taken
                // from there.
                aborted(file, e.body.value("detail", std::string()));
            } catch (const std::exception & e) {
                aborted(file, e.what());
            }
        }
        it.increment(ec);
        if (ec) {
            throw fs::filesystem_error("cannot list", projects_dir, ec);
        }
    }

    // Blobs changed after this moment are kept even when unreferenced, which gives a client time
    // to save the project it uploaded them for. With 3600, that is the last hour.
    const double cutoff = unix_now() - min_age_seconds;
    std::vector<fs::path> entries;
    for (fs::directory_iterator m(media_dir); m != fs::directory_iterator(); ++m) {
        // The names are gathered first because the loop below deletes files from this same
        // directory.
        entries.push_back(m->path());
    }
    int64_t removed = 0;
    int64_t freed = 0;
    int64_t kept = 0;
    for (const fs::path & entry : entries) {
        const std::string name = entry.filename().string();
        // The size test keeps the subtraction from wrapping around for names shorter than the
        // suffix.
        const bool is_type = name.size() > 5 && name.compare(name.size() - 5, 5, ".type") == 0;
        const std::string base = is_type ? name.substr(0, name.size() - 5) : name;
        if (!valid_sha256(base)) {
            // Names that are not hashes were not made by an upload and are left alone. In the
            // counts, a type file is passed over and only the other entries add to kept.
            kept += is_type ? 0 : 1;
            continue;
        }
        if (referenced.count(base)) {
            kept += is_type ? 0 : 1;
            continue;
        }
        std::error_code ignored;
        if (is_type) {
            // A type file is removed here only when its blob is gone; otherwise its fate is
            // decided together with the blob's.
            if (!stat_of(media_dir / base).exists) {
                fs::remove(entry, ignored);
            }
            continue;
        }
        const FileStat st = stat_of(entry);
        // A blob that vanished since the names were gathered counts neither as kept nor as
        // removed.
        if (!st.exists) {
            continue;
        }
        if (st.mtime_seconds > cutoff) {
            kept += 1;
            continue;
        }
        // Only what is really gone is reported as removed.
        if (fs::remove(entry, ignored)) {
            removed += 1;
            freed += st.size;
            // Follows the blob's removal, so a blob that could not be deleted keeps its type. If
            // the type file has its own entry later in the list, removing it again finds nothing
            // and the error is ignored.
            fs::remove(media_dir / (base + ".type"), ignored);
        } else {
            kept += 1;
        }
    }
    return {{"freed_bytes", freed}, {"kept", kept}, {"removed", removed}};
}

}  // namespace ksv
