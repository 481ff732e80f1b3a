/*
 * Parses embedded tables once per process and copies character ranges out as UTF-8; the mutex in
 * table() covers both the lookup and the first parse, so callers on several threads share one
 * object.
 */
#include "tables.h"

#include "../common.h"

#include <map>
#include <memory>
#include <mutex>

namespace talvex_textnorm::lang::en {

const text::Table & table(const char * name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<const text::Table>> tables;
    const std::lock_guard<std::mutex> lock(mutex);
    // The map holds pointers and entries are not removed, so a returned reference stays valid
    // while later calls add tables.
    std::unique_ptr<const text::Table> & t = tables[name];
    if (!t) {
        t = std::make_unique<const text::Table>(common::embedded_table(name));
    }
    return *t;
}

size_t digit_comma_run(std::u32string_view chars, size_t start, size_t limit) {
    size_t r = start;
    while (r < chars.size() && r - start <= limit && (is_ascii_digit(chars[r]) || chars[r] == U',')) {
        ++r;
    }
    return r;
}

std::string slice(std::u32string_view chars, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < chars.size(); ++i) {
        text::append_utf8(out, chars[i]);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::en
