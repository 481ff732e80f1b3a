// The studio's project and media routes over the project store.

#include "http.h"
#include "projects.h"
#include "schema.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ksv {

namespace {

using ojson = nlohmann::ordered_json;

const char * const k_disabled = "server-side projects are disabled (--studio-projects-dir)";

// The refusal leaves as an exception, so a handler that receives the reference can rely on a store
// being there.
ProjectStore & enabled(ProjectStore * store) {
    if (!store) {
        fail(404, k_disabled);
    }
    return *store;
}

// Takes text that is already serialized and passes it on unparsed, so the member order of a stored
// project reaches the client unchanged.
void send_stored_json(httplib::Response & res, const std::string & body) {
    res.set_header("Cache-Control", "no-store");
    res.set_content(body, "application/json");
}

// The minimum age in seconds for a collection, one hour when the parameter is absent. A parameter
// that is present but empty is refused and does not fall back to the default.
double min_age_of(const httplib::Request & req) {
    if (!req.has_param("min_age_seconds")) {
        return 3600;
    }
    const std::string text = req.get_param_value("min_age_seconds");
    char * end = nullptr;
    const double age = text.empty() ? 0 : std::strtod(text.c_str(), &end);
    // The whole text must be a number: "12x" leaves end at the "x" and gives a 422. The empty case
    // is tested first because end is still null then.
    if (text.empty() || *end != '\0') {
        throw HttpError(422, {{"detail",
                               {{{"loc", {"query", "min_age_seconds"}},
                                 {"msg", "Input should be a valid number"},
                                 {"type", "float_parsing"}}}}});
    }
    // Written as a negation so that NaN, which strtod accepts as "nan", is refused along with
    // negative ages.
    if (!(age >= 0)) {
        fail(400, "min_age_seconds must be >= 0");
    }
    return age;
}

// The body as insertion-ordered JSON; 422 with the offset where reading stopped.
ojson parse_ordered(const std::string & body) {
    try {
        return ojson::parse(body);
    } catch (const ojson::parse_error & e) {
        // The parser counts bytes from 1 and the answer counts from 0, so byte 5 is reported as
        // offset 4; a byte of 0 stays 0.
        const size_t at = e.byte == 0 ? 0 : e.byte - 1;
        throw HttpError(
            422, {{"detail", {{{"loc", {"body", at}}, {"msg", "JSON decode error"}, {"type", "json_invalid"}}}}});
    }
}

// True when a Content-Length of decimal digits announces more than `limit` bytes.
bool announced_over(const std::string & length, int64_t limit) {
    // A missing or malformed length is not judged here. The store counts the bytes as they arrive
    // and applies the same limit.
    if (length.empty() || length.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    // When the text is all zeros the search finds nothing, and min turns that result into the full
    // length, leaving digits empty.
    const size_t first = std::min(length.find_first_not_of('0'), length.size());
    const std::string digits = length.substr(first);
    // Leading zeros are gone, so the number of digits shows the magnitude: 18 digits fit an
    // int64_t, and anything longer counts as over the limit without being converted. The "0" in
    // front lets stoll read an empty digits as 0.
    return digits.size() > 18 || std::stoll("0" + digits) > limit;
}

void put_media(ProjectStore & store, const httplib::Request & req, const MediaReader & reader,
               httplib::Response & res) {
    // This check and the announced length come before the reader is used, so an upload refused
    // here costs no transfer of its body.
    if (req.is_multipart_form_data()) {
        fail(415, "media is sent as the raw request body, not as a multipart form");
    }
    if (announced_over(req.get_header_value("Content-Length"), store.max_media_bytes)) {
        fail(413, "media too large (> " + std::to_string(store.max_media_bytes) + " bytes)");
    }
    // A type in the query takes precedence over the Content-Type header.
    const std::string query = req.get_param_value("type");
    const std::string type = query.empty() ? req.get_header_value("Content-Type") : query;
    const json stored = store.put_media(req.matches[1], reader, type);
    res.set_header("Cache-Control", "no-store");
    // 201 tells the client that its bytes were stored, 200 that a blob with this hash was already
    // there.
    send_json(res, stored, stored["created"].get<bool>() ? 201 : 200);
}

void list_projects(ProjectStore & store, const httplib::Request &, httplib::Response & res) {
    send_stored_json(res, store.list().dump());
}

void collect(ProjectStore & store, double min_age_seconds, httplib::Response & res) {
    const json result = store.gc(min_age_seconds);
    res.set_header("Cache-Control", "no-store");
    send_json(res, result, 200);
}

void get_project(ProjectStore & store, const httplib::Request & req, httplib::Response & res) {
    send_stored_json(res, store.get_bytes(req.matches[1]));
}

void delete_project(ProjectStore & store, const httplib::Request & req, httplib::Response & res) {
    const std::string id = req.matches[1];
    store.remove(id);
    res.set_header("Cache-Control", "no-store");
    send_json(res, {{"deleted", id}}, 200);
}

void put_project(ProjectStore & store, const httplib::Request & req, httplib::Response & res) {
    const std::string id = req.matches[1];
    store.project_path(id);  // a bad identifier fails before the body is read
    // Bounds the raw request before it is parsed. The store applies the same limit again to the
    // record it writes, which has further fields around the data.
    if (int64_t(req.body.size()) > store.max_project_bytes) {
        fail(413, "request too large (> " + std::to_string(store.max_project_bytes) + " bytes)");
    }
    // Parsed in insertion order because this document is what gets stored, and reading it back
    // should show the members as the client sent them.
    const ojson body = parse_ordered(req.body);
    // Before anything walks it recursively; the document sits one level down.
    check_document_depth(body, 1);
    // The validator takes the plain json type, so it gets a converted copy; the ordered body
    // remains the one that is saved.
    if (std::optional<json> errors = schema::validate("ProjectPutRequest", json::parse(body.dump()))) {
        throw HttpError(422, *errors);
    }
    std::optional<int64_t> base_revision;
    // An absent base_revision and a null one mean the same: the client expects that no project
    // with this id exists yet.
    if (body.contains("base_revision") && !body["base_revision"].is_null()) {
        base_revision = body["base_revision"].get<int64_t>();
    }
    const json saved = store.put(id, body["name"].get<std::string>(), body["data"], base_revision);
    res.set_header("Cache-Control", "no-store");
    send_json(res, saved, 200);
}

void get_media(ProjectStore & store, const httplib::Request & req, httplib::Response & res) {
    const std::string sha = req.matches[1];
    // The lookup refuses anything but 64 lowercase hex digits, so it has to come before sha is
    // placed in the ETag header.
    const MediaFile file = store.media(sha);
    res.set_header("ETag", "\"" + sha + "\"");
    // The address is the hash of the content, so the bytes behind it do not change and a client
    // may keep them for a year.
    res.set_header("Cache-Control", "public, max-age=31536000, immutable");
    res.set_header("X-Content-Type-Options", "nosniff");
    // A substring search, because the header may hold a list of tags or a weak tag such as
    // W/"...".
    if (req.get_header_value("If-None-Match").find(sha) != std::string::npos) {
        res.status = 304;
        return;
    }
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file.blob_path, ec);
    // The blob may have been collected since the lookup; a failed size query or open is then
    // answered like an unknown hash.
    std::FILE * f = ec ? nullptr : std::fopen(file.blob_path.c_str(), "rb");
    if (!f) {
        fail(404, "no such media");
    }
    // The provider owns the open blob until the response is finished.
    const std::shared_ptr<std::FILE> blob(f, [](std::FILE * p) { std::fclose(p); });
    const std::string type = file.type.empty() ? "application/octet-stream" : file.type;
    // An empty blob is answered directly, since the provider below treats a read of 0 bytes as a
    // failure.
    if (size == 0) {
        res.set_content("", type);
        return;
    }
    // Called again with a growing offset until size bytes are delivered, at most 65536 per call: a
    // blob of 150000 bytes goes out as 65536, 65536 and 18928.
    res.set_content_provider(size_t(size), type, [blob](size_t offset, size_t length, httplib::DataSink & sink) {
        char buf[65536];
        const size_t want = std::min(length, sizeof(buf));
        if (fseeko(blob.get(), off_t(offset), SEEK_SET) != 0) {
            return false;
        }
        const size_t got = std::fread(buf, 1, want, blob.get());
        // Returning false ends the response early, for instance when the file turns out shorter
        // than the announced size.
        return got > 0 && sink.write(buf, got);
    });
}

}  // namespace

void register_project_routes(httplib::Server & server, ProjectStore * store) {
    // Every route but the upload, run on the store or answering that there is none.
    const auto on_store = [store](void (*handler)(ProjectStore &, const httplib::Request &, httplib::Response &)) {
        // The store is looked up inside guarded, so that the refusal thrown for a missing store is
        // handled there like any other HttpError.
        return guarded([store, handler](const httplib::Request & req, httplib::Response & res) {
            handler(enabled(store), req, res);
        });
    };
    server.Get("/v2/projects", on_store(list_projects));
    server.Post("/v2/projects/gc", guarded([store](const httplib::Request & req, httplib::Response & res) {
                    const double age = min_age_of(req);  // checked even without a store
                    collect(enabled(store), age, res);
                }));
    // The pattern accepts any segment without a slash, and the store checks the id. Collection is
    // bound to POST alone, so a GET, PUT or DELETE of /v2/projects/gc addresses a project with the
    // id "gc".
    server.Get("/v2/projects/([^/]+)", on_store(get_project));
    server.Put("/v2/projects/([^/]+)", on_store(put_project));
    server.Delete("/v2/projects/([^/]+)", on_store(delete_project));
    server.Get("/v2/media/([^/]+)", on_store(get_media));
    server.Put("/v2/media/([^/]+)", [store](const httplib::Request & req, httplib::Response & res,
                                            const httplib::ContentReader & content_reader) {
        // Becomes true only when the reader has delivered the body to its end. A refusal before
        // reading, or a blob that already exists, leaves it false.
        bool body_read = false;
        guarded([&](const httplib::Request &, httplib::Response &) {
            const MediaReader reader = [&](const MediaReceiver & receive) {
                return body_read = content_reader(receive);
            };
            put_media(enabled(store), req, reader, res);
        })(req, res);
        // The client must not reuse a connection whose body was left unread.
        if (!body_read) {
            res.set_header("Connection", "close");
        }
    });
}

}  // namespace ksv
