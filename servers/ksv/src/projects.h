#pragma once

// The browser studio's project store: one JSON record per project under
// root/projects, saved with optimistic revisions; content-addressed media
// blobs under root/media named by their SHA-256, with optional ".type" files;
// root/tmp for files being written, and root/.lock carrying the lock that
// serialises writers across processes. Every file reaches its place by one
// atomic rename, so readers take no lock.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace ksv {

// Receives one chunk of a request body; false stops the delivery.
using MediaReceiver = std::function<bool(const char * data, size_t n)>;
// Delivers a whole body to the receiver; true when all of it arrived.
using MediaReader = std::function<bool(const MediaReceiver & receiver)>;

struct MediaFile {
    std::filesystem::path blob_path;
    std::string type;  // empty when the blob has no usable type
};

// Listing cache entry: the record file's stamp when the summary was built.
struct CachedSummary {
    int64_t mtime_ns = 0;
    int64_t size = 0;
    nlohmann::ordered_json summary;
};

// Deepest nesting of arrays and objects a stored project document may have.
constexpr int MAX_DOCUMENT_DEPTH = 100;

class ProjectStore {
  public:
    ProjectStore(const std::filesystem::path & root, int64_t max_project_bytes, int64_t max_media_bytes);
    ProjectStore(const ProjectStore &) = delete;
    ProjectStore & operator=(const ProjectStore &) = delete;

    // Validates the identifier (400) and returns its record path.
    std::filesystem::path project_path(const std::string & id) const;
    // Replaces target with bytes through a synced temporary file.
    void atomic_write(const std::filesystem::path & target, const std::string & bytes);
    nlohmann::json capabilities() const;

    // Saves a project; base_revision empty means the client thinks it is new.
    nlohmann::json put(const std::string & id, const std::string & name, const nlohmann::ordered_json & data,
                       std::optional<int64_t> base_revision);
    void remove(const std::string & id);
    std::string get_bytes(const std::string & id);
    // Summaries of all readable projects, newest first.
    nlohmann::ordered_json list();

    nlohmann::json put_media(const std::string & sha, const MediaReader & reader, const std::string & type);
    void store_type(const std::string & sha, const std::string & type);
    MediaFile media(const std::string & sha);

    // Removes the unreferenced blobs last written at least min_age_seconds ago.
    nlohmann::json gc(double min_age_seconds);

    int64_t max_project_bytes;
    int64_t max_media_bytes;
    std::filesystem::path root;
    std::filesystem::path projects_dir;
    std::filesystem::path media_dir;
    std::filesystem::path tmp_dir;
    std::filesystem::path lock_path;
    std::mutex write_mutex;
    std::mutex cache_mutex;
    std::map<std::string, CachedSummary> summary_cache;
};

// The identifier rule: 1-128 bytes of A-Z a-z 0-9 _ -, starting with a letter or digit.
bool valid_project_id(const std::string & id);

// The media type rule for uploads and for types served back.
bool valid_media_type(const std::string & type);

// Fails with 400 when a document nests arrays and objects deeper than
// MAX_DOCUMENT_DEPTH; `wrappers` counts the levels around it inside `value`.
void check_document_depth(const nlohmann::ordered_json & value, int wrappers = 0);

// Project and media routes; store may be null (projects disabled).
void register_project_routes(httplib::Server & server, ProjectStore * store);

}  // namespace ksv
