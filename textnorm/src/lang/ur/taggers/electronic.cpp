/*
 * Tests one whole span of text against the shapes of machine-written strings and offers a reading
 * for each shape that fits. The characters allowed in a shape come from embedded tables, which are
 * loaded on first use into static sets and shared by all later calls. `classify` first drops spans
 * with a misplaced blank, then decodes the text and runs its tests one after another. The tests do
 * not exclude each other, so one span can be pushed several times with different fields and
 * weights, always with the `end` the caller gave.
 */
#include "electronic.h"

#include "../../../embedded.h"
#include "../../../fatal.h"
#include "../../common.h"
#include "rows.h"

#include <algorithm>
#include <bitset>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::ur::taggers::electronic {

namespace {

constexpr int32_t ID = 10;

struct UrlPrefix {
    std::u32string_view prefix;
    std::string_view    protocol;
    int64_t             weight;
};
const UrlPrefix URL_PREFIXES[] = {
    {U"https://www.", "httpswww", 3100000}, {U"http://www.", "httpwww", 3100000}, {U"https://", "https", 3110000},
    {U"http://", "http", 3110000},          {U"www.", "www", 3120000},
};

struct Symbol {
    char32_t         c;
    // A comma-separated list of context names, held as a view, so the row's text must outlive the
    // table.
    std::string_view contexts;
};

const std::vector<Symbol> & symbols() {
    static const std::vector<Symbol> TABLE = [] {
        std::vector<Symbol> table;
        for (const TableRow & row : embedded_rows("ur-symbol-contexts.tsv")) {
            const std::u32string key = text::decode_utf8(row.first);
            // Rows whose key is not exactly one code point are left out, since spans are tested
            // one character at a time.
            if (key.size() == 1) {
                table.push_back({key[0], row.second});
            }
        }
        return table;
    }();
    return TABLE;
}

// The lines of the list `name`.
std::unordered_set<std::string_view> lines_of(const char * name) {
    // The set keeps views of the lines and no copies, so the embedded data must stay in place as
    // long as the set does.
    std::unordered_set<std::string_view> lines;
    common::for_each_line(talvex_textnorm_data(name), [&](std::string_view line) {
        if (!line.empty()) {
            lines.insert(line);
        }
    });
    return lines;
}

bool member(const std::unordered_set<std::string_view> & lines, std::string_view key) {
    return lines.count(key) > 0;
}

const std::unordered_set<std::string_view> & domain_suffixes() {
    static const std::unordered_set<std::string_view> LINES = lines_of("ur-domain-suffixes.txt");
    return LINES;
}

const std::unordered_set<std::string_view> & file_extensions() {
    static const std::unordered_set<std::string_view> LINES = lines_of("ur-file-extensions.txt");
    return LINES;
}

// Compares whole items between commas, so "url" is not found inside a longer name. For "unix,url"
// the first pass tests "unix" (0 to 4), the second starts at 5 and tests "url" up to the end of
// the list.
bool listed(std::string_view contexts, std::string_view context) {
    size_t at = 0;
    while (at <= contexts.size()) {
        size_t comma = contexts.find(',', at);
        if (comma == std::string_view::npos) {
            comma = contexts.size();
        }
        if (contexts.substr(at, comma - at) == context) {
            return true;
        }
        at = comma + 1;
    }
    return false;
}

// The symbols of one context (or of any, for the empty context), asked of every character
// of a span: an ASCII symbol is answered by one bit.
struct SymbolSet {
    std::string_view context;
    std::bitset<128> ascii;
    std::u32string   others;

    // The bound on `c` comes first because `bitset::test` throws for a position of 128 or more.
    bool has(char32_t c) const { return c < 128 ? ascii.test(c) : others.find(c) != std::u32string::npos; }
};

const std::vector<SymbolSet> & symbol_sets() {
    static const std::vector<SymbolSet> SETS = [] {
        std::vector<SymbolSet> sets;
        // The contexts that `symbol_set` can find. A new context name must be added here before it
        // is asked for, or the lookup ends in `fatal`. The empty name skips the filter below and
        // so collects the symbols of all rows.
        for (std::string_view context : {"", "chem", "email", "unix", "url", "windows"}) {
            SymbolSet set{context, {}, {}};
            for (const Symbol & s : symbols()) {
                if (!context.empty() && !listed(s.contexts, context)) {
                    continue;
                }
                if (s.c < 128) {
                    set.ascii.set(s.c);
                } else {
                    set.others.push_back(s.c);
                }
            }
            sets.push_back(std::move(set));
        }
        return sets;
    }();
    return SETS;
}

// The reference stays valid for the whole run, because the static vector is not changed once
// built; `is_input_symbol` and `is_path_char` rely on this to look their set up just once.
const SymbolSet & symbol_set(std::string_view context) {
    for (const SymbolSet & set : symbol_sets()) {
        if (set.context == context) {
            return set;
        }
    }
    fatal("Urdu electronic symbols of an unlisted context");
}

bool symbol(char32_t c, std::string_view context) {
    return symbol_set(context).has(c);
}

bool is_alnum(char32_t c) {
    return common::is_ascii_letter(c) || common::is_ascii_digit(c);
}

bool is_subscript(char32_t c) {
    return c >= 0x2080 && c <= 0x2089;
}

// Whether every character of `chars` is alphanumeric, a subscript digit, one of `extra`,
// or a symbol of `context`.
bool all_of(std::u32string_view chars, std::string_view context, std::u32string_view extra = {}) {
    // An empty `chars` passes, so a caller that needs at least one character checks the length
    // itself.
    for (char32_t c : chars) {
        if (!is_alnum(c) && !is_subscript(c) && extra.find(c) == std::u32string_view::npos && !symbol(c, context)) {
            return false;
        }
    }
    return true;
}

// Checks the part of a domain name before its suffix: labels split at dots, each with at least one
// character and made of letters, digits and hyphens. An empty string, a leading or trailing dot
// and two dots in a row each give an empty label and fail.
bool labels_ok(std::u32string_view labels) {
    size_t at = 0;
    while (true) {
        // `min` turns a missing dot (npos) into the end of the string, so the last label takes the
        // same path as the others.
        const size_t dot = std::min(labels.find(U'.', at), labels.size());
        if (dot == at) {
            return false;
        }
        for (size_t i = at; i < dot; ++i) {
            if (!is_alnum(labels[i]) && labels[i] != '-') {
                return false;
            }
        }
        if (dot == labels.size()) {
            return true;
        }
        at = dot + 1;
    }
}

// Accepts exactly four dot-separated groups of one to three digits. A dot at the end opens a
// fifth, empty group, which fails the length test.
bool numeric_address(std::u32string_view chars) {
    size_t parts = 0;
    size_t at = 0;
    while (true) {
        const size_t dot = std::min(chars.find(U'.', at), chars.size());
        const size_t length = dot - at;
        if (length < 1 || length > 3) {
            return false;
        }
        for (size_t i = at; i < dot; ++i) {
            if (!common::is_ascii_digit(chars[i])) {
                return false;
            }
        }
        ++parts;
        if (dot == chars.size()) {
            return parts == 4;
        }
        at = dot + 1;
    }
}

// Decides whether the whole span can be cut into listed element symbols, counts and "chem"
// symbols, with at least one subscript digit somewhere. A formula with plain digits alone is
// therefore not taken.
bool chemical(std::u32string_view chars) {
    bool subscript = false;
    for (char32_t c : chars) {
        subscript = subscript || is_subscript(c);
    }
    // A closing bracket with no opening one belongs to the surrounding sentence. `back()` is
    // reached only when a subscript was found, so `chars` is not empty there.
    if (!subscript || (chars.find(U'(') == std::u32string_view::npos && chars.back() == ')')) {
        return false;
    }
    static const std::vector<std::u32string> ELEMENTS = [] {
        std::vector<std::u32string> elements;
        common::for_each_line(talvex_textnorm_data("ur-chemical-symbols.txt"), [&](std::string_view line) {
            if (!line.empty()) {
                elements.push_back(text::decode_utf8(line));
            }
        });
        return elements;
    }();
    const size_t n = chars.size();
    // Both tables are indexed by prefix length. `may_start[i]` means the first i characters are
    // only "chem" symbols; `complete[i]` means they hold at least one element and parse fully.
    // With H and O listed, H₂O sets `complete` at 1 through H, at 2 through the subscript and at 3
    // through O.
    std::vector<bool> may_start(n + 1, false);
    std::vector<bool> complete(n + 1, false);
    may_start[0] = true;
    for (size_t i = 0; i < n; ++i) {
        if (!may_start[i] && !complete[i]) {
            continue;
        }
        const char32_t c = chars[i];
        if (symbol(c, "chem")) {
            // A symbol carries either state forward unchanged, so symbols alone never make a
            // formula complete.
            may_start[i + 1] = may_start[i + 1] || may_start[i];
            complete[i + 1] = complete[i + 1] || complete[i];
        }
        // A count needs an element before it, so a span cannot begin with a digit.
        if (complete[i] && (common::is_ascii_digit(c) || is_subscript(c))) {
            complete[i + 1] = true;
        }
        // All matching elements are marked, not just the longest. If a one-letter and a two-letter
        // symbol both fit, both cuts stay open and no backtracking is needed.
        for (const std::u32string & element : ELEMENTS) {
            if (common::starts_with(chars, i, element)) {
                complete[i + element.size()] = true;
            }
        }
    }
    return complete[n];
}

// Whether a blank in `text` refuses every reading: a blank is no symbol of any context
// (and no listed ending, extension or element holds one), so only a Windows path and a
// path from "\\" hold one.
bool blank_refused(std::string_view text) {
    // This runs on the UTF-8 bytes before decoding; that works because an ASCII byte never occurs
    // inside a multi-byte character.
    const bool windows = text.size() >= 3 && common::is_ascii_letter(text[0]) && text[1] == ':' && text[2] == '\\';
    return text.find(' ') != std::string_view::npos && text[0] != '\\' && !windows && !is_input_symbol(' ');
}

std::string fields(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    std::string out;
    for (const auto & p : pairs) {
        if (!out.empty()) {
            out += ' ';
        }
        common::field(out, p.first, p.second);
    }
    return out;
}

}  // namespace

bool is_input_symbol(char32_t c) {
    static const SymbolSet & ANY = symbol_set("");
    return ANY.has(c);
}

bool is_path_char(char32_t c) {
    static const SymbolSet & UNIX = symbol_set("unix");
    return is_alnum(c) || is_subscript(c) || UNIX.has(c);
}

void classify(std::string_view text, size_t end, Sink & sink) {
    if (text.empty() || blank_refused(text)) {
        return;
    }
    const std::u32string chars = text::decode_utf8(text);
    const std::u32string_view all = chars;
    const auto offer = [&](int64_t weight, std::initializer_list<std::pair<std::string_view, std::string_view>> f) {
        // `f` and the strings its views point to live until the enclosing `offer` call ends, so
        // the fields must be written during the push.
        sink.push(end, weight, ID, [&] { return fields(f); });
    };
    // A hashtag or a handle: "#India", "@user_01", "@virat.kohli" (a handle's dots stand inside it).
    const bool handle = all.size() > 1 && all[0] == '@' && all.back() != '.';
    if (all.size() > 1 && (all[0] == '#' || all[0] == '@') &&
        std::all_of(all.begin() + 1, all.end(),
                    [handle](char32_t c) { return is_alnum(c) || c == '_' || (handle && c == '.'); })) {
        offer(2100000, {{"domain", text}});
    }
    for (const UrlPrefix & row : URL_PREFIXES) {
        if (all.size() > row.prefix.size() && common::starts_with(all, 0, row.prefix) &&
            all_of(all.substr(row.prefix.size()), "url")) {
            std::string rest;
            common::append_chars(rest, all.substr(row.prefix.size()));
            offer(row.weight, {{"protocol", row.protocol}, {"domain", rest}});
        }
    }
    const size_t at = all.find(U'@');
    // Both sides of the first @ must be non-empty, which leaves handles to the test above. A
    // second @ falls into the domain and fails there.
    if (at != std::u32string_view::npos && at > 0 && at + 1 < all.size()) {
        const std::u32string_view domain = all.substr(at + 1);
        // A full stop after the domain ends the sentence, not the address.
        bool ok = is_alnum(domain.back());
        for (char32_t c : domain) {
            ok = ok && (is_alnum(c) || c == '-' || c == '.');
        }
        bool user_ok = true;
        for (char32_t c : all.substr(0, at)) {
            user_ok = user_ok && (is_alnum(c) || symbol(c, "email"));
        }
        if (ok && user_ok) {
            std::string user;
            std::string host;
            common::append_chars(user, all.substr(0, at));
            common::append_chars(host, domain);
            offer(2100000, {{"username", user}, {"domain", host}});
        }
    }
    // The drive prefix alone is three bytes long and is refused by the first test. Blanks are let
    // in here through `extra`, matching the exception in `blank_refused`.
    if (text.size() >= 4 && common::is_ascii_letter(all[0]) && all.size() >= 3 && all[1] == ':' && all[2] == '\\' &&
        all_of(all.substr(3), "windows", U" ")) {
        offer(2100000, {{"path", text}});
    }
    if (all[0] == '/' && all.size() > 1 && all_of(all.substr(1), "unix")) {
        offer(2100000, {{"path", text}});
    }
    // A full stop after a relative path ends the sentence ("120 km/h.").
    const size_t slash = all.find(U'/');
    // `slash > 0` keeps absolute paths to the test above. The part after the first slash may be
    // empty, and further slashes pass only if the "unix" context lists them.
    if (slash != std::u32string_view::npos && slash > 0 && all.back() != '.' && all_of(all.substr(0, slash), "unix") &&
        all_of(all.substr(slash + 1), "unix")) {
        offer(2100000, {{"path", text}});
    }
    if (all[0] == '\\' && all.size() > 1) {
        bool ok = true;
        for (char32_t c : all.substr(1)) {
            // Blanks and backslashes are allowed by name, and a forward slash is refused even if
            // it is a "unix" symbol.
            ok = ok && (is_alnum(c) || is_subscript(c) || c == '\\' || c == ' ' || (c != '/' && symbol(c, "unix")));
        }
        if (ok) {
            offer(2100000, {{"path", text}});
        }
    }
    if (numeric_address(all)) {
        offer(2100000, {{"domain", text}});
    }
    // One closing slash is ignored while the suffix is looked up, but the offered domain is the
    // full text with the slash.
    const std::u32string_view body = all.back() == '/' ? all.substr(0, all.size() - 1) : all;
    const size_t last_dot = body.rfind(U'.');
    if (last_dot != std::u32string_view::npos) {
        std::string suffix;
        common::append_chars(suffix, body.substr(last_dot + 1));
        if (member(domain_suffixes(), suffix) && labels_ok(body.substr(0, last_dot))) {
            offer(2200000, {{"domain", text}});
        }
    }
    const size_t file_dot = all.rfind(U'.');
    // The stem needs at least one character and may hold hyphens and underscores but no dot, so a
    // name with two dots is not read as a file here. The extension must match a listed line
    // exactly, letter case included.
    if (file_dot != std::u32string_view::npos && file_dot > 0) {
        bool ok = true;
        for (char32_t c : all.substr(0, file_dot)) {
            ok = ok && (is_alnum(c) || c == '-' || c == '_');
        }
        std::string extension;
        common::append_chars(extension, all.substr(file_dot + 1));
        if (ok && member(file_extensions(), extension)) {
            offer(2200000, {{"domain", text}});
        }
    }
    if (chemical(all)) {
        offer(2300000, {{"fragment_id", text}});
    }
}

}  // namespace talvex_textnorm::lang::ur::taggers::electronic
