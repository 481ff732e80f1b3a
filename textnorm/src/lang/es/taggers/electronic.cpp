#include "electronic.h"

#include "../../common.h"

#include "../../../fatal.h"

#include <algorithm>

namespace talvex_textnorm::lang::es::taggers::electronic {

namespace {

constexpr int64_t WEIGHT = 1110000;
enum LocalId : int32_t { ADDRESS = 0, DOMAIN = 1 };

// The symbols of the electronic symbol table (shared with the verbalizer), one character each.
const std::u32string & SYMBOL_CHARS() {
    static const std::u32string CHARS = [] {
        std::u32string chars;
        for (const text::Row & row : common::embedded_table("es-electronic-symbols.tsv").rows) {
            const std::u32string key = text::decode_utf8(row.key);
            if (key.empty()) {
                fatal("empty symbol");
            }
            if (key.size() != 1) {
                fatal("multi-char electronic symbol \"" + row.key + "\"");
            }
            chars += key;
        }
        return chars;
    }();
    return CHARS;
}

bool is_ascii_alnum(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool text_at(std::u32string_view chars, size_t i, std::u32string_view s) {
    return chars.substr(std::min(i, chars.size()), s.size()) == s;
}

std::string piece(std::u32string_view chars, size_t from, size_t to) {
    return text::encode_utf8(chars.substr(from, to - from));
}

template <class Fields> void push(Sink & sink, size_t end, int32_t id, Fields && fields) {
    sink.push(end, WEIGHT, id, [&](std::string & out) {
        out += "electronic { ";
        fields(out);
        out += " preserve_order: true }";
    });
}

}  // namespace

bool unit(std::u32string_view chars, size_t i, bool with_stop) {
    if (i >= chars.size()) {
        return false;
    }
    const char32_t c = chars[i];
    if (c == '.') {
        return with_stop;
    }
    return is_ascii_alnum(c) || text::among(SYMBOL_CHARS(), c);
}

std::vector<size_t> domain(std::u32string_view chars, size_t p) {
    std::vector<size_t> ends;
    size_t i = p;
    while (unit(chars, i, false)) {
        ++i;
    }
    if (i == p || i >= chars.size() || chars[i] != '.') {
        return ends;
    }
    while (i < chars.size() && chars[i] == '.') {
        const size_t label = ++i;
        while (unit(chars, i, false)) {
            ++i;
            if (i == chars.size() || is_boundary(chars[i])) {
                ends.push_back(i);
            }
        }
        if (i == label) {
            break;
        }
    }
    return ends;
}

void Electronic::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    bool marked = false;
    for (size_t i = pos; i < chars.size() && !text::is_lattice_space(chars[i]) && !marked; ++i) {
        marked = chars[i] == '.' || chars[i] == '@';
    }
    if (!marked) {
        return;
    }
    for (size_t e : domain(chars, pos)) {
        push(sink, e, DOMAIN, [&](std::string & out) { common::field(out, "domain", piece(chars, pos, e)); });
    }
    std::vector<size_t> hosts;
    for (std::u32string_view protocol : {std::u32string_view(U"https://"), std::u32string_view(U"http://")}) {
        if (text_at(chars, pos, protocol)) {
            hosts.push_back(pos + protocol.size());
            if (text_at(chars, pos + protocol.size(), U"www.")) {
                hosts.push_back(pos + protocol.size() + 4);
            }
        }
    }
    if (text_at(chars, pos, U"www.")) {
        hosts.push_back(pos + 4);
    }
    for (auto h = hosts.rbegin(); h != hosts.rend(); ++h) {
        for (size_t e : domain(chars, *h)) {
            push(sink, e, ADDRESS, [&](std::string & out) {
                common::field(out, "protocol", piece(chars, pos, *h));
                out += ' ';
                common::field(out, "domain", piece(chars, *h, e));
            });
        }
    }
    size_t q = pos;
    while (unit(chars, q, true)) {
        ++q;
    }
    if (q > pos && q < chars.size() && chars[q] == '@') {
        for (size_t e : domain(chars, q + 1)) {
            push(sink, e, ADDRESS, [&](std::string & out) {
                common::field(out, "username", piece(chars, pos, q));
                out += ' ';
                common::field(out, "domain", piece(chars, q + 1, e));
            });
        }
    }
    if (chars[pos] == '@') {
        std::vector<size_t> ends = domain(chars, pos + 1);
        for (size_t i = pos + 1; unit(chars, i, false); ++i) {
            ends.push_back(i + 1);
        }
        std::sort(ends.begin(), ends.end());
        ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
        for (size_t e : ends) {
            push(sink, e, ADDRESS, [&](std::string & out) { common::field(out, "username", piece(chars, pos + 1, e)); });
        }
    }
}

}  // namespace talvex_textnorm::lang::es::taggers::electronic
