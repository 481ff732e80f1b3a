// The C interface: six functions over the normalizer handle. Nothing crosses it as an
// error; an internal failure (a failed allocation, a broken invariant) ends the process.

#define TALVEX_TEXTNORM_NO_TYPEDEF
#include "talvex_textnorm.h"

#include "fatal.h"
#include "wrapper-pipeline.h"
#include "wrapper.h"

#include <cstdlib>
#include <cstring>
#include <exception>

using namespace talvex_textnorm;

struct talvex_textnorm_handle {
    wrapper::Normalizer normalizer;
};

namespace talvex_textnorm::ffi {

// A caller-owned C string of `s` without its NUL bytes.
char * output(std::string_view s) {
    char * out = static_cast<char *>(std::malloc(s.size() + 1));
    if (out == nullptr) {
        fatal("out of memory for a result");
    }
    size_t n = 0;
    for (char c : s) {
        if (c != '\0') {
            out[n++] = c;
        }
    }
    out[n] = '\0';
    return out;
}

}  // namespace talvex_textnorm::ffi

namespace {

std::string decode(const char * bytes, size_t len) {
    if (bytes == nullptr || len == 0) {
        return std::string();
    }
    return text::repair_utf8(std::string_view(bytes, len));
}

template <class F> auto guarded(F f) noexcept -> decltype(f()) {
    try {
        return f();
    } catch (const std::exception & e) {
        fatal(std::string("internal failure: ") + e.what());
    } catch (...) {
        fatal("internal failure");
    }
}

}  // namespace

extern "C" {

struct talvex_textnorm_handle * talvex_textnorm_new(const char * tags, size_t tags_len) {
    return guarded([&] {
        const std::string list = decode(tags, tags_len);
        std::vector<std::string> names;
        size_t at = 0;
        while (at <= list.size()) {
            size_t end = list.find('\n', at);
            if (end == std::string::npos) {
                end = list.size();
            }
            if (end > at) {
                names.push_back(list.substr(at, end - at));
            }
            at = end + 1;
        }
        return new talvex_textnorm_handle{wrapper::Normalizer::with_markup_tags(
            std::move(names), static_cast<wrapper::Normalizer::TextDriver>(&wrapper::normalize_groups))};
    });
}

char * talvex_textnorm_normalize(struct talvex_textnorm_handle * handle, const char * text, size_t text_len,
                                 const char * lang, size_t lang_len) {
    return guarded([&] {
        // A null handle is a caller's slip; the text then comes back unchanged rather than the call crashing.
        if (handle == nullptr) {
            return ffi::output(decode(text, text_len));
        }
        return ffi::output(handle->normalizer.normalize(decode(text, text_len), decode(lang, lang_len)));
    });
}

bool talvex_textnorm_supported(const char * lang, size_t lang_len) {
    return guarded([&] { return lang::grammar(decode(lang, lang_len)) != nullptr; });
}

char * talvex_textnorm_collapse_line_breaks(const char * text, size_t text_len) {
    return guarded([&] {
        const std::string t = decode(text, text_len);
        return ffi::output(wrapper::result_of(wrapper::collapse_line_breaks(t), t));
    });
}

void talvex_textnorm_free(char * s) {
    std::free(s);
}

void talvex_textnorm_delete(struct talvex_textnorm_handle * handle) {
    delete handle;
}

}  // extern "C"
