#include "electronic.h"

#include "../../common.h"

#include "../../../fatal.h"

#include <algorithm>

namespace talvex_textnorm::lang::es::taggers::electronic {

namespace {

constexpr int64_t WEIGHT = 1110000;
// The length past which a domain running to the end of the text leaves out the ends that
// cannot be chosen (shorter ones report every end, at little cost).
constexpr size_t LONG_DOMAIN_CHARS = 32;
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

// SYMBOL_CHARS as a lookup by code point for ASCII, since `unit` runs on every character of
// a run from every start.
struct AsciiSymbols {
    bool has[128] = {};
    std::u32string other;
};

const AsciiSymbols & SYMBOL_LOOKUP() {
    static const AsciiSymbols LOOKUP = [] {
        AsciiSymbols lookup;
        for (char32_t c : SYMBOL_CHARS()) {
            if (c < 128) {
                lookup.has[c] = true;
            } else {
                lookup.other += c;
            }
        }
        return lookup;
    }();
    return LOOKUP;
}

bool is_symbol(char32_t c) {
    const AsciiSymbols & lookup = SYMBOL_LOOKUP();
    return c < 128 ? lookup.has[c] : text::among(lookup.other, c);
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

// The last run of address characters (stops included) found: every start inside it ends
// its scan for an "@" at the same place, so the run is walked once, not from every start.
struct UnitRun {
    const char32_t * text = nullptr;
    size_t           size = 0;
    size_t           from = 0;
    size_t           to = 0;
};

thread_local UnitRun LAST_RUN;

// The last walk of `domain` over the labels after a first stop.
struct DomainWalk {
    const char32_t *    text = nullptr;
    size_t              size = 0;
    size_t              first_stop = 0;  // the full stop after the first label
    size_t              to = 0;          // where the walk ended
    std::vector<size_t> ends;
};

thread_local DomainWalk LAST_DOMAIN;

size_t unit_run_end(std::u32string_view chars, size_t pos) {
    if (LAST_RUN.text == chars.data() && LAST_RUN.size == chars.size() && LAST_RUN.from <= pos &&
        pos < LAST_RUN.to) {
        return LAST_RUN.to;
    }
    size_t q = pos;
    while (unit(chars, q, true)) {
        ++q;
    }
    if (q > pos) {
        LAST_RUN = {chars.data(), chars.size(), pos, q};
    }
    return q;
}

// Whether the last of the domain `ends` from `pos` is the end of the text, for a long
// domain without "=". Then a domain ending earlier is never chosen: what must follow it up
// to the end of the text (marks and readings within a run without spaces) costs more than
// nothing, as every reading but the equations does, and they need an "="; so the domain to
// the end of the text, of the same weight, is cheaper, and one token edge leaves the path in
// an end state like any other. Only that end is then reported.
bool reaches_text_end(std::u32string_view chars, size_t pos, const std::vector<size_t> & ends) {
    if (ends.empty() || ends.back() != chars.size() || chars.size() - pos <= LONG_DOMAIN_CHARS) {
        return false;
    }
    return std::find(chars.begin() + static_cast<std::ptrdiff_t>(pos), chars.end(), U'=') == chars.end();
}

// A comma, colon or other sentence mark that no address character follows is the text's,
// not the address's: "www.ejemplo.com, y".
bool closes_clause(std::u32string_view chars, size_t i) {
    return i < chars.size() && text::among(U",;:!?", chars[i]) && !unit(chars, i + 1, true);
}

}  // namespace

void reset_memo() {
    LAST_RUN = {};
    LAST_DOMAIN = {};
}

bool unit(std::u32string_view chars, size_t i, bool with_stop) {
    if (i >= chars.size()) {
        return false;
    }
    const char32_t c = chars[i];
    if (c == '.') {
        return with_stop;
    }
    return is_ascii_alnum(c) || is_symbol(c);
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
    // Every stop from the first stop of the last walk up to where it ended was a stop of
    // that walk, and the walk goes on from a stop by the text after it alone: the ends are
    // then the walk's ends past this stop, as the first label reports none.
    const DomainWalk & last = LAST_DOMAIN;
    if (last.text == chars.data() && last.size == chars.size() && last.first_stop <= i && i < last.to) {
        ends.assign(std::upper_bound(last.ends.begin(), last.ends.end(), i), last.ends.end());
        return ends;
    }
    const size_t first_stop = i;
    while (i < chars.size() && chars[i] == '.') {
        const size_t label = ++i;
        if (i < chars.size() && !is_ascii_alnum(chars[i])) {
            break;  // a label begins with a letter or digit: "Sr.," is a word and a comma
        }
        while (unit(chars, i, false) && !closes_clause(chars, i)) {
            ++i;
            if (i == chars.size() || is_boundary(chars[i]) || closes_clause(chars, i)) {
                ends.push_back(i);
            }
        }
        if (i == label) {
            break;
        }
    }
    LAST_DOMAIN = {chars.data(), chars.size(), first_stop, i, ends};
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
    std::vector<size_t> domains = domain(chars, pos);
    if (reaches_text_end(chars, pos, domains)) {
        domains.erase(domains.begin(), domains.end() - 1);
    }
    for (size_t e : domains) {
        // The last label holds a letter: "98.5" is a number.
        const size_t stop = chars.substr(pos, e - pos).rfind(U'.');
        const std::u32string_view last = chars.substr(pos + stop + 1, e - pos - stop - 1);
        if (std::none_of(last.begin(), last.end(), common::is_ascii_letter)) {
            continue;
        }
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
    const size_t q = unit_run_end(chars, pos);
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
