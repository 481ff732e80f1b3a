/*
 * Reads tags, groups of four dotted numbers, web addresses and mail addresses as words. For
 * addresses, domain_walk proposes ways to cut the text into host, ending and rest, and append_rest
 * speaks the rest or refuses the cut. readings builds the words and count runs the same walk with
 * a null output, so a rule changed in one of them must be changed in the other. The scheme and
 * ending tables come from embedded data, are parsed on first use and stay in memory until the
 * program ends.
 */
#include "electronic.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "graph_utils.h"

#include <array>
#include <optional>

namespace talvex_textnorm::lang::tr::electronic {

namespace {

// Owns copies of both columns, so a row does not depend on the line it was cut from.
struct Row {
    std::string key;
    std::string reading;
};

std::vector<Row> parse_rows(std::string_view source) {
    std::vector<Row> rows;
    common::for_each_line(source, [&rows](std::string_view line) {
        const size_t tab = line.find('\t');
        // Lines without a tab are skipped. Only the first tab separates; later ones stay in the
        // reading.
        if (tab != std::string_view::npos) {
            rows.push_back({std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))});
        }
    });
    return rows;
}

const std::vector<Row> & schemes() {
    // A function-local static is initialized once, even when several threads arrive together, so
    // callers may keep the reference.
    static const std::vector<Row> SCHEMES = parse_rows(talvex_textnorm_data("tr-electronic-schemes.tsv"));
    return SCHEMES;
}

// The endings by the first byte of their key, in text order.
const std::array<std::vector<Row>, 256> & tlds() {
    static const std::array<std::vector<Row>, 256> TLDS = [] {
        std::array<std::vector<Row>, 256> table;
        for (Row & row : parse_rows(talvex_textnorm_data("tr-electronic-endings.tsv"))) {
            // Keys in this table must not be empty, because front() needs a byte. The unsigned
            // cast keeps bytes above 127 from becoming negative indexes; domain_walk casts the
            // same way to find the bucket.
            const unsigned char first = static_cast<unsigned char>(row.key.front());
            table[first].push_back(std::move(row));
        }
        return table;
    }();
    return TLDS;
}

// A point is not a host character, so the host run stops at the first one, and what follows must
// match an ending, a port or a path.
bool is_host_char(char c) {
    return common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == '-' || c == '_';
}

// The words carry their own blanks, which lets a path be built by plain appending: "/a-b" becomes
// " bölü a tire b" while neighbouring letters stay together as one word.
struct Symbol {
    char c;
    std::string_view words;
};

constexpr Symbol PATH_SYMBOLS[] = {{'.', " nokta "}, {'/', " bölü "},    {'-', " tire "},        {'_', " alt çizgi "},
                                   {'&', " ve "},    {'=', " eşittir "}, {'?', " soru işareti "}};
// Mail names have their own set: a plus is allowed here, but "/", "&", "=" and "?" make the local
// part fail.
constexpr Symbol LOCAL_SYMBOLS[] = {{'.', " nokta "}, {'-', " tire "}, {'_', " alt çizgi "}, {'+', " artı "}};

// The spoken form of a letter, a digit or one of `symbols`, or nothing.
template <size_t N>
std::optional<std::string> spoken_char(char c, const Symbol (&symbols)[N]) {
    if (common::is_ascii_letter(c)) {
        return std::string(1, c);
    }
    if (common::is_ascii_digit(c)) {
        return std::string(graph_utils::digit_word(unsigned(c - '0')));
    }
    for (const Symbol & symbol : symbols) {
        if (symbol.c == c) {
            return std::string(symbol.words);
        }
    }
    // Works byte by byte, so a single non-ASCII letter is enough to refuse a whole path or local
    // part.
    return std::nullopt;
}

// Appends the reading of what follows a host and its ending; false when it has none.
// `out` is null when only counting.
bool append_rest(std::string_view rest, bool scheme, bool path, std::string * out) {
    if (rest.empty()) {
        return true;
    }
    // A port is accepted only after a scheme. In ":8080/x" the scan stops at the slash, "8080" is
    // spoken and "/x" goes on as the path. A lone ":" skips this block and is refused below.
    if (scheme && rest.front() == ':' && rest.size() > 1) {
        size_t digits = 1;
        while (digits < rest.size() && common::is_ascii_digit(rest[digits])) {
            ++digits;
        }
        const std::string_view port = rest.substr(1, digits - 1);
        if (port.empty() || port.size() > 5 || !graph_utils::is_positive(port)) {
            return false;
        }
        if (out != nullptr) {
            out->append(" iki nokta ").append(*graph_utils::cardinal(port));
        }
        rest.remove_prefix(digits);
        if (rest.empty()) {
            return true;
        }
    }
    // With `path` false only an empty rest, or a port after a scheme, is accepted. A refusal can
    // come after words were already appended, so on false the caller must throw `out` away, as
    // domain_tail does.
    if (!path || rest.front() != '/') {
        return false;
    }
    if (out != nullptr) {
        out->append(" bölü ");
    }
    // A rest of just "/" passes with nothing but " bölü " added.
    for (const char c : rest.substr(1)) {
        const std::optional<std::string> spoken = spoken_char(c, PATH_SYMBOLS);
        if (!spoken) {
            return false;
        }
        if (out != nullptr) {
            out->append(*spoken);
        }
    }
    return true;
}

// Calls `emit(host, ending reading, rest)` for every host end and ending option, in order.
template <class Emit>
void domain_walk(std::string_view text, bool scheme, Emit && emit) {
    size_t host_length = 0;
    while (host_length < text.size() && is_host_char(text[host_length])) {
        ++host_length;
    }
    // Shorter hosts are tried too, since the table decides where an ending begins and its key may
    // start with a host character. One text can therefore give several readings.
    for (size_t e = 1; e <= host_length; ++e) {
        const std::string_view host = text.substr(0, e);
        const std::string_view tail = text.substr(e);
        // After a scheme the ending may be missing: "localhost" passes with its full length and an
        // empty tail. Its shorter cuts leave a letter at the front of the rest, which append_rest
        // refuses.
        if (scheme) {
            emit(host, std::string_view(), tail);
        }
        // Nothing is left for an ending to match, and front() below needs a byte.
        if (tail.empty()) {
            continue;
        }
        for (const Row & row : tlds()[static_cast<unsigned char>(tail.front())]) {
            if (common::starts_with(tail, row.key)) {
                emit(host, std::string_view(row.reading), tail.substr(row.key.size()));
            }
        }
    }
}

// The four dotted numbers of `text`, or nothing.
bool dotted(std::string_view text, std::array<std::string_view, 4> & parts) {
    size_t n = 0;
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            // Checked before the write, so a fifth piece cannot run past the array. On false
            // `parts` may be partly filled and must not be used.
            if (n == 4) {
                return false;
            }
            parts[n++] = text.substr(from, i - from);
            from = i + 1;
        }
    }
    if (n != 4) {
        return false;
    }
    for (const std::string_view p : parts) {
        if (p.empty() || p.size() > 3 || !graph_utils::is_positive(p)) {
            return false;
        }
    }
    return true;
}

// The spoken pieces of a mail local part joined by blanks, or nothing.
std::optional<std::string> local_part(std::string_view local) {
    if (local.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : local) {
        const std::optional<std::string> piece = spoken_char(c, LOCAL_SYMBOLS);
        if (!piece) {
            return std::nullopt;
        }
        // Each character is a piece of its own here, so "ali" is spelled as "a l i", unlike in a
        // path.
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.append(*piece);
    }
    return out;
}

}  // namespace

bool starts_with_web_scheme(std::string_view text) {
    return common::starts_with(text, "http://") || common::starts_with(text, "https://") ||
           common::starts_with(text, "ftp://");
}

// Each cut gets a fresh string, so words left by a refused rest never reach the list. The host is
// copied as written; the result is empty when no cut fits.
std::vector<std::string> domain_tail(std::string_view text, bool scheme) {
    std::vector<std::string> out;
    domain_walk(text, scheme, [&](std::string_view host, std::string_view ending, std::string_view rest) {
        std::string reading = std::string(host) + std::string(ending);
        if (append_rest(rest, scheme, true, &reading)) {
            out.push_back(std::move(reading));
        }
    });
    return out;
}

size_t domain_count(std::string_view text, bool scheme, bool path) {
    size_t n = 0;
    domain_walk(text, scheme, [&](std::string_view, std::string_view, std::string_view rest) {
        n += append_rest(rest, scheme, path, nullptr) ? 1 : 0;
    });
    return n;
}

std::optional<std::string> tag_words(std::string_view text) {
    // A case suffix after an apostrophe joins the last word: "#seçim2023'ü" ends in "yirmi üçü".
    for (const std::string_view apostrophe : {"'", "\u2019"}) {
        // Only the first apostrophe of each kind is tried. If no valid suffix follows it, the
        // whole text goes to common::tag_words at the end; if one does, the answer is final, even
        // when the part before it is no tag.
        const size_t at = text.find(apostrophe);
        const std::string_view suffix = at == std::string_view::npos ? "" : text.substr(at + apostrophe.size());
        if (!suffix.empty() && cardinal::suffix_ok(suffix)) {
            const std::optional<std::string> words =
                common::tag_words(text.substr(0, at), {"hashtag", "et", "alt çizgi"}, graph_utils::cardinal);
            return words ? std::optional<std::string>(cardinal::join_suffix(*words, suffix)) : std::nullopt;
        }
    }
    return common::tag_words(text, {"hashtag", "et", "alt çizgi"}, graph_utils::cardinal);
}

std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    if (std::optional<std::string> tag = tag_words(text)) {
        out.push_back(std::move(*tag));
    }
    std::array<std::string_view, 4> parts;
    if (dotted(text, parts)) {
        std::string reading;
        for (const std::string_view p : parts) {
            // The parts "1", "2", "3" and "4" give "bir nokta iki nokta üç nokta dört".
            reading.append(reading.empty() ? "" : " nokta ").append(*graph_utils::cardinal(p));
        }
        out.push_back(std::move(reading));
    }
    for (const Row & row : schemes()) {
        // Every scheme whose key fits adds its readings, so a key that begins another key would
        // add a second set; count loops the same way.
        if (common::starts_with(text, row.key)) {
            for (const std::string & d : domain_tail(text.substr(row.key.size()), true)) {
                out.push_back(row.reading + d);
            }
        }
    }
    for (std::string & d : domain_tail(text, false)) {
        out.push_back(std::move(d));
    }
    if (const size_t at = text.find('@'); at != std::string_view::npos) {
        if (const std::optional<std::string> local = local_part(text.substr(0, at))) {
            for (const std::string & d : domain_tail(text.substr(at + 1), false)) {
                // A mail address takes no path or port. domain_tail accepts paths, so they are
                // recognized by their spoken separators and dropped; count reaches the same result
                // by passing false for `path`.
                if (d.find(" bölü ") == std::string::npos && d.find(" iki nokta ") == std::string::npos) {
                    out.push_back(*local + " et " + d);
                }
            }
        }
    }
    return out;
}

size_t count(std::string_view text) {
    std::array<std::string_view, 4> parts;
    // Tags and local parts have no counting form: they are built in full and only tested for a
    // result, while domains are counted without building the reading.
    size_t n = (dotted(text, parts) ? 1 : 0) + (tag_words(text) ? 1 : 0);
    for (const Row & row : schemes()) {
        if (common::starts_with(text, row.key)) {
            n += domain_count(text.substr(row.key.size()), true, true);
        }
    }
    n += domain_count(text, false, true);
    if (const size_t at = text.find('@'); at != std::string_view::npos && local_part(text.substr(0, at))) {
        n += domain_count(text.substr(at + 1), false, false);
    }
    return n;
}

}  // namespace talvex_textnorm::lang::tr::electronic
