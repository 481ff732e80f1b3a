// The studio's static files: every GET or HEAD path that no API route took.

#include "http.h"

#include "util.h"

#include <filesystem>

namespace ksv {

namespace fs = std::filesystem;

namespace {

// The extension is stored without its dot, as content_type_of() compares it.
struct ContentType {
    const char * extension;
    const char * type;
};

// The HTTP library's own table of file extensions.
const ContentType CONTENT_TYPES[] = {
    { "css", "text/css" },
    { "csv", "text/csv" },
    { "htm", "text/html" },
    { "html", "text/html" },
    { "js", "text/javascript" },
    { "mjs", "text/javascript" },
    { "txt", "text/plain" },
    { "vtt", "text/vtt" },
    { "apng", "image/apng" },
    { "avif", "image/avif" },
    { "bmp", "image/bmp" },
    { "gif", "image/gif" },
    { "png", "image/png" },
    { "svg", "image/svg+xml" },
    { "webp", "image/webp" },
    { "ico", "image/x-icon" },
    { "tif", "image/tiff" },
    { "tiff", "image/tiff" },
    { "jpg", "image/jpeg" },
    { "jpeg", "image/jpeg" },
    { "mp4", "video/mp4" },
    { "mpeg", "video/mpeg" },
    { "webm", "video/webm" },
    { "mp3", "audio/mp3" },
    { "mpga", "audio/mpeg" },
    { "weba", "audio/webm" },
    { "wav", "audio/wave" },
    { "otf", "font/otf" },
    { "ttf", "font/ttf" },
    { "woff", "font/woff" },
    { "woff2", "font/woff2" },
    { "7z", "application/x-7z-compressed" },
    { "atom", "application/atom+xml" },
    { "pdf", "application/pdf" },
    { "json", "application/json" },
    { "rss", "application/rss+xml" },
    { "tar", "application/x-tar" },
    { "xht", "application/xhtml+xml" },
    { "xhtml", "application/xhtml+xml" },
    { "xslt", "application/xslt+xml" },
    { "xml", "application/xml" },
    { "gz", "application/gzip" },
    { "zip", "application/zip" },
    { "wasm", "application/wasm" },
};

// Only the last extension counts, and its dot is dropped before the lookup: "app.min.js" is looked
// up as "js". The comparison is case-sensitive, and a file with no extension or an unlisted one is
// sent as plain bytes.
std::string content_type_of(const fs::path & file) {
    std::string extension = file.extension().string();
    if (!extension.empty()) {
        extension.erase(0, 1);
    }
    for (const ContentType & entry : CONTENT_TYPES) {
        if (extension == entry.extension) {
            return entry.type;
        }
    }
    return "application/octet-stream";
}

// Chooses the caching rule from the path relative to the studio root. The assets test comes first,
// so even an HTML file below assets/ is cached for a year; files there must change their name when
// their content changes.
const char * cache_control_of(const std::string & relative) {
    auto ends_with = [&](const std::string & tail) {
        return relative.size() >= tail.size() && relative.compare(relative.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (relative.compare(0, 7, "assets/") == 0) {
        return "public, max-age=31536000, immutable";
    }
    // The two full names match only at the top of the root, whereas ".html" matches at any depth.
    // Everything left over may be stored but has to be revalidated before use.
    if (ends_with(".html") || relative == "sw.js" || relative == "manifest.webmanifest") {
        return "no-store, max-age=0";
    }
    return "no-cache";
}

// Resolves links in the root itself, because inside_root() compares it with a resolved file path;
// an unresolved root would make files inside it look foreign. A directory that does not exist yet
// is no error here.
std::optional<fs::path> studio_root(const std::string & dir) {
    if (dir.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    fs::path        root = fs::weakly_canonical(dir, ec);
    if (ec) {
        return std::nullopt;
    }
    return root;
}

// The file inside `root` that `candidate` names after links and ".." are
// resolved, with its path relative to the root; nullopt when it leaves the
// root or is not a regular file.
std::optional<std::pair<fs::path, fs::path>> inside_root(const fs::path & root, const fs::path & candidate) {
    std::error_code ec;
    const fs::path  canonical = fs::weakly_canonical(candidate, ec);
    if (ec) {
        return std::nullopt;
    }
    // A purely textual comparison, which works because both paths are already resolved. With the
    // root /srv/studio, the file /srv/other/a.js gives "../other/a.js" and is refused.
    const fs::path relative = canonical.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    // weakly_canonical() accepts names that do not exist, so this test is what turns away missing
    // files, and directories too.
    if (!fs::is_regular_file(canonical, ec)) {
        return std::nullopt;
    }
    return std::make_pair(canonical, relative);
}

// Answers from the path after the leading slash, captured by the route's pattern. The API prefixes
// are turned away first, so an unknown API path gets a JSON 404 and never a studio page.
void serve_studio(const std::string & dir, const httplib::Request & req, httplib::Response & res) {
    const std::string rest  = req.matches[1];
    const std::string first = rest.substr(0, rest.find('/'));
    if (first == "v1" || first == "v2") {
        send_error(res, 404, "Not Found");
        return;
    }
    // Resolved on each request, so a studio built while the server runs is found without a
    // restart.
    const std::optional<fs::path> root = studio_root(dir);
    std::string                   body;
    if (rest.empty()) {
        std::error_code ec;
        if (root && fs::is_regular_file(*root / "index.html", ec) && read_file(*root / "index.html", body)) {
            res.set_header("Cache-Control", "no-store, max-age=0");
            res.set_content(body, "text/html; charset=utf-8");
        } else {
            send_error(res, 404, "The studio is not built (pnpm --dir studio build).");
        }
        return;
    }
    // A NUL would cut the name short in the file system calls.
    if (!root || rest.find('\0') != std::string::npos) {
        send_error(res, 404, "Not Found");
        return;
    }
    // The exact name is tried before the one with ".html" added: "about" is served from about.html
    // only if no regular file "about" can be read.
    for (const std::string & name : { rest, rest + ".html" }) {
        const auto found = inside_root(*root, *root / name);
        if (found && read_file(found->first, body)) {
            // Both headers follow the resolved file, not the requested name, so "about" served
            // from about.html gets the HTML caching rule and type.
            res.set_header("Cache-Control", cache_control_of(found->second.generic_string()));
            res.set_content(body, content_type_of(found->first));
            return;
        }
    }
    send_error(res, 404, "Not Found");
}

void not_found(const httplib::Request &, httplib::Response & res) {
    send_error(res, 404, "Not Found");
}

}  // namespace

// The patterns match every path and the library takes the first route that fits, so this has to be
// called after the API routes are registered. The other methods get a JSON 404, and HEAD requests
// go through the GET route.
void install_studio(httplib::Server & server, const std::string & dir) {
    server.Get("/(.*)", [dir](const httplib::Request & req, httplib::Response & res) { serve_studio(dir, req, res); });
    server.Post("/(.*)", not_found);
    server.Put("/(.*)", not_found);
    server.Delete("/(.*)", not_found);
    server.Patch("/(.*)", not_found);
}

}  // namespace ksv
