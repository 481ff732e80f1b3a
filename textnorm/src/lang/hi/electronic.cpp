/*
 * Tests one span against the shapes of machine text and pushes a candidate for each shape it fits.
 * classify runs its tests in turn and none of them ends the call, so one span may come out several
 * ways, such as a web prefix with a host and also a bare host. The tests work on decoded
 * characters, checked against fixed ranges and the table behind symbol, while the candidates carry
 * slices of the original bytes. The table and the lists of endings and elements are read on first
 * use and kept from then on.
 */
#include "electronic.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"

#include <string>
#include <unordered_set>

namespace talvex_textnorm::lang::hi::electronic {

namespace {

// Addresses, handles and paths share the first weight, names recognised by their ending take the
// second and formulas the third. Web prefixes carry their own weights in URL_PREFIXES.
constexpr int64_t WEIGHT = 2100000;
constexpr int64_t NAME_WEIGHT = 2200000;
constexpr int64_t FORMULA_WEIGHT = 2300000;

struct Prefix {
    std::string_view text;
    std::string_view protocol;
    int64_t          weight;
};

constexpr Prefix URL_PREFIXES[] = {
    {"https://www.", "httpswww", 3100000}, {"http://www.", "httpwww", 3100000}, {"https://", "https", 3110000},
    {"http://", "http", 3110000},          {"www.", "www", 3120000},
};

using Set = std::unordered_set<std::string_view>;

// The set holds views and copies no text, so the listed lines must stay in memory as long as the
// set does.
Set set_of(const char * name) {
    const std::vector<std::string_view> lines = lines_of(name);
    return Set(lines.begin(), lines.end());
}

const Set & extensions() {
    static const Set SET = set_of("hi-file-extensions.txt");
    return SET;
}
// Our own choice of endings: the common generic and country endings and the labels used
// under a country ending (co.in, ac.in, nic.in, res.in).
const Set & domains() {
    static const Set SET = set_of("hi-domains.txt");
    return SET;
}
const Set & elements() {
    static const Set SET = set_of("hi-elements.txt");
    return SET;
}

bool ascii_alnum(char32_t c) {
    return (c >= '0' && c <= '9') || common::is_ascii_letter(c);
}

// Letters and digits of ASCII, the Devanagari digits and the subscript digits, which paths and web
// addresses take without a table row.
bool plain(char32_t c) {
    return ascii_alnum(c) || (c >= 0x0966 && c <= 0x096F) || (c >= 0x2080 && c <= 0x2089);
}

// True for an empty text, so a caller that needs at least one character has to check that itself.
template <typename Test> bool all(std::u32string_view chars, Test test) {
    for (char32_t c : chars) {
        if (!test(c)) {
            return false;
        }
    }
    return true;
}

// The text is built only under lazy::BUILD. Otherwise the candidate goes out with an empty text
// but the same end and weight. The second field is left out when f2 is empty.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, std::string_view f1, std::string_view v1,
          std::string_view f2 = {}, std::string_view v2 = {}) {
    std::string text;
    if (lazy::BUILD) {
        text = "electronic { " + std::string(f1) + ": \"" + std::string(v1) + "\"";
        if (!f2.empty()) {
            text += " " + std::string(f2) + ": \"" + std::string(v2) + "\"";
        }
        text += " }";
    }
    out.push_back({std::move(text), end, weight, ELECTRONIC});
}

// Empty parts are kept: "a//b" gives three parts and an empty text gives one. The parts are views
// into chars and must not outlive it.
std::vector<std::u32string_view> split(std::u32string_view chars, char32_t mark) {
    std::vector<std::u32string_view> parts;
    size_t at = 0;
    while (true) {
        const size_t next = chars.find(mark, at);
        parts.push_back(chars.substr(at, next == std::u32string_view::npos ? std::u32string_view::npos : next - at));
        if (next == std::u32string_view::npos) {
            return parts;
        }
        at = next + 1;
    }
}

// Keeps dates from being read as relative paths. The year must have four digits and stand first or
// last: 12/5/2024 and 2024/05/12 are dates here, 12/5/24 is not.
bool looks_like_date(std::u32string_view chars) {
    const auto parts = split(chars, '/');
    if (parts.size() != 3) {
        return false;
    }
    for (std::u32string_view p : parts) {
        if (p.empty() || !all(p, is_digit)) {
            return false;
        }
    }
    const auto short_part = [](std::u32string_view p) { return p.size() == 1 || p.size() == 2; };
    return (short_part(parts[0]) && short_part(parts[1]) && parts[2].size() == 4) ||
           (parts[0].size() == 4 && short_part(parts[1]) && short_part(parts[2]));
}

bool unix_char(char32_t c) {
    return plain(c) || symbol(c, "unix");
}

// Walks the characters as a graph in which position i leads on by one or two characters, so that a
// letter can be tried both alone and as the first half of a two-letter element. At least one
// subscript digit is required, which keeps plain words out. With H and O listed, H₂O reaches 1, 2
// and 3 and is accepted.
bool formula(std::string_view span, std::u32string_view chars) {
    bool subscript = false;
    for (char32_t c : chars) {
        subscript = subscript || (c >= 0x2080 && c <= 0x2089);
    }
    if (!subscript || (common::ends_with(span, ")") && span.find('(') == std::string_view::npos)) {
        return false;
    }
    // Over characters: reachable positions, and whether an element stands before them.
    std::vector<bool> reachable(chars.size() + 1, false);
    std::vector<bool> element(chars.size() + 1, false);
    reachable[0] = true;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!reachable[i]) {
            continue;
        }
        const char32_t c = chars[i];
        const auto reach = [&](size_t at, bool seen) {
            reachable[at] = true;
            element[at] = element[at] || seen;
        };
        if ((c >= '0' && c <= '9') || (c >= 0x2080 && c <= 0x2089)) {
            // A number needs an element somewhere before it, so this step cannot leave position 0.
            // It passes the mark on, which lets the digits of a longer number follow one another.
            if (element[i]) {
                reach(i + 1, true);
            }
        }
        if (symbol(c, "chem")) {
            // A bracket or other chemical symbol is no element itself; it only hands on whether
            // one came before.
            reach(i + 1, element[i]);
        }
        if (c < 0x80) {
            const char one = static_cast<char>(c);
            if (elements().count(std::string_view(&one, 1)) > 0) {
                reach(i + 1, true);
            }
            if (i + 1 < chars.size() && chars[i + 1] < 0x80) {
                // Both characters are below 0x80, so each is a single byte and the pair can be
                // looked up as a two-byte key.
                const char two[2] = {one, static_cast<char>(chars[i + 1])};
                if (elements().count(std::string_view(two, 2)) > 0) {
                    reach(i + 2, true);
                }
            }
        }
    }
    // The end must be reached, and by a way that met an element, so symbols alone are no formula.
    return reachable[chars.size()] && element[chars.size()];
}

}  // namespace

// Each table row is a character, a tab and a comma-separated list of contexts, as in "email,url".
// Rows without a tab are dropped, and a key of more than one character never matches.
bool symbol(char32_t c, std::string_view context) {
    static const std::vector<std::pair<std::u32string, std::string_view>> ROWS = [] {
        std::vector<std::pair<std::u32string, std::string_view>> rows;
        common::for_each_line(data("hi-electronic-symbols.tsv"), [&](std::string_view line) {
            const size_t tab = line.find('\t');
            if (tab != std::string_view::npos) {
                rows.emplace_back(text::decode_utf8(line.substr(0, tab)), line.substr(tab + 1));
            }
        });
        return rows;
    }();
    for (const auto & key_contexts : ROWS) {
        const auto & key = key_contexts.first;
        const auto & contexts = key_contexts.second;
        if (key.size() != 1 || key[0] != c) {
            continue;
        }
        size_t at = 0;
        while (true) {
            const size_t comma = contexts.find(',', at);
            if (contexts.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at) == context) {
                return true;
            }
            if (comma == std::string_view::npos) {
                // The first row for a character decides; a later row for the same character is not
                // consulted.
                return false;
            }
            at = comma + 1;
        }
    }
    return false;
}

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    // Kept between calls so that a span read at each of its ends allocates once.
    thread_local std::u32string chars;
    common::decode_into(chars, span);
    const size_t at = chars.find(U'@');
    if (at != std::u32string::npos && at > 0 && at + 1 < chars.size()) {
        const std::u32string_view user = std::u32string_view(chars).substr(0, at);
        const std::u32string_view host = std::u32string_view(chars).substr(at + 1);
        // The user part ends at the first @ and the host test admits no other, so a text with two
        // of them is refused.
        if (all(user, [](char32_t c) { return ascii_alnum(c) || symbol(c, "email"); }) &&
            all(host, [](char32_t c) { return ascii_alnum(c) || c == '-' || c == '.'; })) {
            // The position in chars counts characters, so the byte position is looked up again in
            // span before cutting.
            const size_t byte = span.find('@');
            push(out, end, WEIGHT, "username", span.substr(0, byte), "domain", span.substr(byte + 1));
        }
    }
    // A hashtag or a handle: "#India", "@user_01", "@virat.kohli" (a handle's dots stand inside it).
    const bool handle = chars.size() > 1 && chars[0] == '@' && chars.back() != '.';
    if (chars.size() > 1 && (chars[0] == '#' || chars[0] == '@') &&
        all(std::u32string_view(chars).substr(1),
            [handle](char32_t c) { return ascii_alnum(c) || c == '_' || (handle && c == '.'); })) {
        push(out, end, WEIGHT, "domain", span);
    }
    for (const Prefix & p : URL_PREFIXES) {
        // The span must be longer than the prefix, since all would accept an empty rest.
        if (span.size() > p.text.size() && common::starts_with(span, p.text)) {
            const std::string_view rest = span.substr(p.text.size());
            if (all(text::decode_utf8(rest), [](char32_t c) { return plain(c) || symbol(c, "url"); })) {
                push(out, end, p.weight, "protocol", p.protocol, "domain", rest);
            }
        }
    }
    // span.size() counts bytes and chars.size() characters: a single four-byte character passes
    // the first test, and only the second keeps chars[1] and chars[2] in range. With three ASCII
    // characters in front, more than three bytes means that something follows the backslash.
    if (span.size() > 3 && chars.size() >= 3 && common::is_ascii_letter(chars[0]) && chars[1] == ':' && chars[2] == '\\' &&
        all(std::u32string_view(chars).substr(3), [](char32_t c) { return plain(c) || c == ' ' || symbol(c, "windows"); })) {
        push(out, end, WEIGHT, "path", span);
    }
    // A lone slash gives no path. Without a leading slash the text needs one further in and must
    // not look like a date.
    if (!chars.empty() && chars[0] == '/') {
        if (chars.size() > 1 && all(std::u32string_view(chars).substr(1), unix_char)) {
            push(out, end, WEIGHT, "path", span);
        }
    } else if (chars.find(U'/') != std::u32string::npos && all(chars, unix_char) && !looks_like_date(chars)) {
        push(out, end, WEIGHT, "path", span);
    }
    // Further backslashes and blanks may follow the first one, but a forward slash is refused even
    // if the unix symbols allow it.
    if (span.size() > 1 && chars[0] == '\\' &&
        all(std::u32string_view(chars).substr(1), [](char32_t c) {
            return c != '/' && (plain(c) || symbol(c, "unix") || c == ' ' || c == '\\');
        })) {
        push(out, end, WEIGHT, "path", span);
    }
    if (std::count(chars.begin(), chars.end(), U'.') == 3 &&
        all(chars, [](char32_t c) { return (c >= '0' && c <= '9') || c == '.'; })) {
        const auto quads = split(chars, '.');
        bool ok = true;
        for (std::u32string_view q : quads) {
            ok = ok && !q.empty() && q.size() <= 3;
        }
        if (ok) {
            push(out, end, WEIGHT, "domain", span);
        }
    }
    // One closing slash is ignored for the test only; the candidate still carries the whole span.
    std::string_view host = span;
    if (common::ends_with(host, "/")) {
        host.remove_suffix(1);
    }
    // Only the label after the last dot is looked up. For example.co.in that is "in", and
    // "example" and "co" must each be non-empty and made of ASCII letters, digits or hyphens.
    const size_t dot = host.rfind('.');
    if (dot != std::string_view::npos && dot > 0 && domains().count(host.substr(dot + 1)) > 0) {
        const std::u32string name = text::decode_utf8(host.substr(0, dot));
        const auto labels = split(name, '.');
        bool ok = true;
        for (std::u32string_view l : labels) {
            ok = ok && !l.empty() && all(l, [](char32_t c) { return ascii_alnum(c) || c == '-'; });
        }
        if (ok) {
            push(out, end, NAME_WEIGHT, "domain", span);
        }
    }
    // The stem may not contain a dot, so a name with two dots is not taken here. An ending in both
    // lists gives a second candidate for the same span.
    const size_t last = span.rfind('.');
    if (last != std::string_view::npos && last > 0 && extensions().count(span.substr(last + 1)) > 0 &&
        all(text::decode_utf8(span.substr(0, last)), [](char32_t c) { return ascii_alnum(c) || c == '-' || c == '_'; })) {
        push(out, end, NAME_WEIGHT, "domain", span);
    }
    if (formula(span, chars)) {
        push(out, end, FORMULA_WEIGHT, "fragment_id", span);
    }
}

}  // namespace talvex_textnorm::lang::hi::electronic
