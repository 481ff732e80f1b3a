#include "electronic.h"

#include "chars.h"

#include "../common.h"

#include <algorithm>
#include <array>
#include <vector>

namespace talvex_textnorm::lang::sv::electronic {

namespace {

constexpr int64_t WEIGHT = 1100000;
constexpr int32_t ID = 1200;
// At most this many readings start at one position, so that their identifiers stay below
// those of the fraction readings; and no scan looks further than this many characters: no
// address a reader speaks is longer, and the bounds keep every start's work short.
constexpr int32_t MAX_READINGS = 99;
constexpr size_t MAX_SPAN = 256;

constexpr std::u32string_view PATH_MARKS = U"!#$%&'*+,-./:=?^_{}~";
constexpr std::u32string_view ENDING_MARKS = U"#%&-/=_";
constexpr std::array<std::u32string_view, 5> PREFIXES = {U"https://www.", U"http://www.", U"https://", U"http://", U"www."};
constexpr std::array<std::string_view, 10> DIGITS = {"noll", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"};

const text::Table & domains() {
    static const text::Table TABLE = common::embedded_table("sv-domains.tsv");
    return TABLE;
}

const text::Table & servers() {
    static const text::Table TABLE = common::embedded_table("sv-servers.tsv");
    return TABLE;
}

const text::Table & symbols() {
    static const text::Table TABLE = common::embedded_table("sv-address-symbols.tsv");
    return TABLE;
}

// The classes of the ASCII characters as bits, looked up by code point: the scans test every
// character of a run of up to MAX_SPAN from every start.
enum CharClass : uint8_t { LABEL = 1, PATH = 2, ENDING = 4 };

constexpr std::array<uint8_t, 128> ascii_classes() {
    std::array<uint8_t, 128> classes{};
    for (char32_t c = 0; c < 128; ++c) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        classes[c] = static_cast<uint8_t>((alnum || c == '_' || c == '-' ? LABEL : 0) |
                                          (alnum || PATH_MARKS.find(c) != std::u32string_view::npos ? PATH : 0) |
                                          (alnum || ENDING_MARKS.find(c) != std::u32string_view::npos ? ENDING : 0));
    }
    return classes;
}

constexpr std::array<uint8_t, 128> ASCII_CLASSES = ascii_classes();

// Outside ASCII every class holds the Swedish letters only.
bool in_class(char32_t c, CharClass cls) {
    return c < 128 ? (ASCII_CLASSES[c] & cls) != 0 : is_swedish_letter(c);
}

bool is_label(char32_t c) {
    return in_class(c, LABEL);
}

bool is_path(char32_t c) {
    return in_class(c, PATH);
}

bool is_ending(char32_t c) {
    return in_class(c, ENDING);
}

// Where the runs of address characters and of label characters from each position of the
// text end, found once per text: a collecting pass asks at every start, and a run as long as
// the text (as "1-2-1-2-...") would be walked again from each of them.
struct RunEnds {
    const char32_t *    data = nullptr;
    size_t              size = 0;
    std::vector<size_t> path;
    std::vector<size_t> label;
};

thread_local RunEnds run_ends;

// The end of the run of characters of the class from `start`, at most MAX_SPAN on: the
// stored end when the collecting pass of this text set it, else a scan.
size_t run_end(std::u32string_view chars, size_t start, CharClass cls, bool collecting) {
    const size_t bound = std::min(chars.size(), start + MAX_SPAN);
    if (collecting && run_ends.data == chars.data() && run_ends.size == chars.size()) {
        return std::min(bound, (cls == PATH ? run_ends.path : run_ends.label)[start]);
    }
    size_t p = start;
    while (p < bound && in_class(chars[p], cls)) {
        ++p;
    }
    return p;
}

std::string character_word(char32_t c, bool digit_words);

// A handle or a hashtag: its runs of letters as words, every other character by name, joined
// with no-break spaces for one name token (anna_svensson is "anna understreck svensson").
std::string handle_words(std::u32string_view text) {
    std::string out;
    bool in_word = false;
    for (const char32_t c : text) {
        const bool letter = is_swedish_letter(c);
        if (!(letter && in_word)) {
            out += common::NBSP;
        }
        out += letter ? text::encode_utf8(std::u32string(1, c)) : character_word(c, true);
        in_word = letter;
    }
    return out;
}

// The readings of one call, numbered in the order they are pushed.
struct Pusher {
    std::u32string_view chars;
    size_t              start;
    Sink &              sink;
    int32_t             k = 0;

    bool full() const { return k >= MAX_READINGS; }
    bool inside(size_t p) const { return p < chars.size() && p - start < MAX_SPAN; }

    // A web address (with its protocol) or a bare domain from `domain` to `end`.
    void domain(size_t domain_start, size_t end, std::optional<std::u32string_view> protocol) {
        if (full()) {
            return;
        }
        sink.push(end, WEIGHT, ID + k++, [&] {
            std::string out = "electronic { ";
            if (protocol) {
                out += "protocol: \"" + text::encode_utf8(*protocol) + "\" ";
            }
            return out + "domain: \"" + text::encode_utf8(chars.substr(domain_start, end - domain_start)) +
                   "\" preserve_order: true }";
        });
    }

    void path(size_t p, size_t domain_start, std::optional<std::u32string_view> protocol) {
        for (; inside(p) && is_path(chars[p]) && !full(); ++p) {
            if (is_ending(chars[p])) {
                domain(domain_start, p + 1, protocol);
            }
        }
    }

    // After a host part that ends at `p`: a solidus and a path, or a mark and a path.
    void after_host(size_t p, size_t domain_start, std::optional<std::u32string_view> protocol) {
        const char32_t c = common::char_at(chars, p);
        if (c == '/') {
            domain(domain_start, p + 1, protocol);
            path(p + 1, domain_start, protocol);
        } else if (c == '#' || c == ':' || c == '?') {
            path(p + 1, domain_start, protocol);
        }
    }

    void web(std::u32string_view prefix, bool protocol_prefix) {
        if (!common::starts_with(chars, start, prefix) || start + prefix.size() >= chars.size()) {
            return;
        }
        const size_t host = start + prefix.size();
        const std::u32string_view protocol = chars.substr(start, prefix.size());
        size_t label = 0;
        bool dotted = false, letter = false;
        for (size_t p = host; inside(p) && !full(); ++p) {
            const char32_t c = chars[p];
            if (is_label(c)) {
                ++label;
                letter = letter || is_swedish_letter(c);
                const char32_t next = common::char_at(chars, p + 1);
                if (dotted) {
                    domain(host, p + 1, protocol);
                    if (next == '/' || next == '#' || next == ':' || next == '?') {
                        after_host(p + 1, host, protocol);
                        return;
                    }
                } else if (protocol_prefix && letter) {
                    if (next == ':' && common::is_ascii_digit(common::char_at(chars, p + 2))) {
                        size_t q = p + 2;
                        for (; inside(q) && common::is_ascii_digit(chars[q]); ++q) {
                            domain(host, q + 1, protocol);
                        }
                        after_host(q, host, protocol);
                        return;
                    }
                    if (next == '/') {
                        after_host(p + 1, host, protocol);
                        return;
                    }
                }
            } else if (c == '.' && label > 0) {
                label = 0;
                dotted = true;
            } else {
                return;
            }
        }
    }

    void email() {
        const size_t at = run_end(chars, start, PATH, sink.collecting());
        if (at == start || common::char_at(chars, at) != '@' || at + 1 >= chars.size()) {
            return;
        }
        size_t p = at + 1;
        if (!is_swedish_letter(chars[p]) && !common::is_ascii_digit(chars[p])) {
            return;
        }
        while (inside(p) && is_label(chars[p])) {
            ++p;
        }
        while (common::char_at(chars, p) == '.' && is_label(common::char_at(chars, p + 1)) && !full()) {
            for (++p; inside(p) && is_label(chars[p]) && !full(); ++p) {
                const size_t end = p + 1;
                sink.push(end, WEIGHT, ID + k++, [&] {
                    return "electronic { username: \"" + text::encode_utf8(chars.substr(start, at - start)) +
                           "\" domain: \"" + text::encode_utf8(chars.substr(at + 1, end - at - 1)) +
                           "\" preserve_order: true }";
                });
            }
        }
    }

    // @anna_svensson or #semester after a blank or at the start of the text.
    void handle() {
        const char32_t c = chars[start];
        if ((c != '@' && c != '#') || (start > 0 && !text::is_lattice_space(chars[start - 1])) ||
            !is_swedish_letter(common::char_at(chars, start + 1))) {
            return;
        }
        size_t p = start + 1;
        while (inside(p) && (is_swedish_letter(chars[p]) || common::is_ascii_digit(chars[p]) || chars[p] == '_')) {
            ++p;
        }
        sink.push(p, WEIGHT, ID + k++, [&] {
            return std::string("name: \"") + (c == '@' ? "snabel-a" : "hashtagg") +
                   handle_words(chars.substr(start + 1, p - start - 1)) + "\"";
        });
    }

    void bare() {
        // The first label ends where its run of label characters ends (or at the bound);
        // without a "." there the loop below returns before it pushes anything.
        if (common::char_at(chars, run_end(chars, start, LABEL, sink.collecting())) != '.') {
            return;
        }
        bool first = true, letter = false;
        size_t p = start;
        while (!full()) {
            const size_t label = p;
            while (inside(p) && is_label(chars[p])) {
                letter = letter || (first && is_swedish_letter(chars[p]));
                ++p;
            }
            if (p == label || (first && !letter) || common::char_at(chars, p) != '.') {
                return;
            }
            first = false;
            for (const text::PrefixMatch & match : domains().prefix_matches(chars, p)) {
                domain(start, match.end, std::nullopt);
                after_host(match.end, start, std::nullopt);
            }
            ++p;
        }
    }
};

std::string character_word(char32_t c, bool digit_words) {
    std::string key;
    text::append_utf8(key, c);
    const text::RowRange symbol = symbols().exact(key);
    if (!symbol.empty()) {
        return (*symbol.begin()).value;
    }
    if (digit_words && common::is_ascii_digit(c)) {
        return std::string(DIGITS[static_cast<size_t>(c - '0')]);
    }
    return key;
}

std::string characters(std::string_view text, bool digit_words) {
    std::string out;
    for (char32_t c : text::decode_utf8(text)) {
        out += out.empty() ? "" : " ";
        out += character_word(c, digit_words);
    }
    return out;
}

std::string protocol_words(std::string_view text) {
    std::string out = characters(text, false);
    const std::string twice = "snedstreck snedstreck";
    for (size_t at = out.find(twice); at != std::string::npos; at = out.find(twice, at + 1)) {
        out.replace(at, twice.size(), "dubbla snedstreck");
    }
    return out;
}

}  // namespace

void reset_run_ends(std::u32string_view chars) {
    run_ends.data = chars.data();
    run_ends.size = chars.size();
    run_ends.path.assign(chars.size() + 1, chars.size());
    run_ends.label.assign(chars.size() + 1, chars.size());
    for (size_t i = chars.size(); i-- > 0;) {
        run_ends.path[i] = is_path(chars[i]) ? run_ends.path[i + 1] : i;
        run_ends.label[i] = is_label(chars[i]) ? run_ends.label[i + 1] : i;
    }
}

void classify(std::u32string_view chars, size_t pos, Sink & sink) {
    if (pos >= chars.size()) {
        return;
    }
    Pusher pusher{chars, pos, sink};
    for (size_t i = 0; i < PREFIXES.size(); ++i) {
        pusher.web(PREFIXES[i], i < 4);
    }
    pusher.email();
    pusher.handle();
    pusher.bare();
}

std::string verbalize_text(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    const size_t n = chars.size();
    std::vector<size_t> cost(n + 1, 0);
    std::vector<const text::Row *> best(n, nullptr);
    std::vector<size_t> best_end(n, 0);
    for (size_t i = n; i-- > 0;) {
        cost[i] = cost[i + 1] + 1;
        for (const text::Table * table : {&domains(), &servers()}) {
            for (const text::PrefixMatch & match : table->prefix_matches(chars, i)) {
                if (cost[match.end] < cost[i]) {
                    cost[i] = cost[match.end];
                    best[i] = match.row;
                    best_end[i] = match.end;
                }
            }
        }
    }
    std::string out;
    for (size_t i = 0; i < n;) {
        out += out.empty() ? "" : " ";
        if (best[i] != nullptr) {
            out += best[i]->value;
            i = best_end[i];
        } else {
            out += character_word(chars[i], true);
            ++i;
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::sv::electronic

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_electronic(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const common::Fields::Optional protocol = cursor.opt("protocol");
    const common::Fields::Optional username = cursor.opt("username");
    const std::optional<std::string_view> domain = cursor.take("domain");
    cursor.preserve_order();
    if (protocol.error || username.error || !domain || domain->empty() || !cursor.at_end() ||
        (protocol.value && username.value)) {
        return std::nullopt;
    }
    const auto solid = [](std::string_view text) { return !text.empty() && text.find(' ') == std::string_view::npos; };
    if (username.value) {
        if (!solid(*username.value)) {
            return std::nullopt;
        }
        return electronic::characters(*username.value, true) + " snabel-a " + electronic::verbalize_text(*domain);
    }
    if (protocol.value) {
        if (!solid(*protocol.value)) {
            return std::nullopt;
        }
        return electronic::protocol_words(*protocol.value) + " " + electronic::verbalize_text(*domain);
    }
    return electronic::verbalize_text(*domain);
}

}  // namespace talvex_textnorm::lang::sv
