/*
 * Recognises hashtags, handles, e-mail and web addresses, IP addresses, paths, domain names and
 * file names, and later speaks them. The tagging half checks a span against each shape and pushes
 * `electronic` candidates whose fields hold the raw text. The speaking half takes such fields back
 * and spells them out letter run by letter run, digit by digit and mark by mark. The two halves
 * are tied by the field names and their order, and by the protocol names, which must have a row in
 * the protocol table. A mark without a word makes the speaking fail, even if the tagging accepted
 * it.
 */
#include "electronic.h"

#include <algorithm>

#include "../common.h"
#include "../gu/mod.h"
#include "mod.h"
#include "numbers.h"
#include "../../text.h"

#include <bitset>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::mr::electronic {

namespace {

// A name known only by its ending gets the larger weight; shapes with a clearer sign, such as "@"
// or a slash, get the smaller one.
constexpr int64_t WEIGHT = 2100000;
constexpr int64_t NAME_WEIGHT = 2200000;

// One bit for each class, so a single mask tells every place where a character may stand.
enum Kind : unsigned { EMAIL = 1, URL = 2, UNIX = 4, WINDOWS = 8, CHEM = 16 };

// How a web address begins, the name its protocol goes by in the token, and its share of the
// weight in millions.
struct Prefix {
    std::string_view text;
    std::string_view protocol;
    double cost;
};

constexpr Prefix WEB_PREFIXES[] = {
    {"https://www.", "httpswww", 1.0}, {"http://www.", "httpwww", 1.0}, {"https://", "https", 1.01},
    {"http://", "http", 1.01},         {"www.", "www", 1.02},
};

const std::unordered_map<char32_t, unsigned> & classes() {
    static const std::unordered_map<char32_t, unsigned> CLASSES_INDEX = [] {
        std::unordered_map<char32_t, unsigned> map;
        constexpr std::pair<std::string_view, unsigned> NAMES[] = {
            {"email", EMAIL}, {"url", URL}, {"unix", UNIX}, {"windows", WINDOWS}, {"chem", CHEM}};
        for (const gu::Row & row : gu::rows(data("mr-electronic-classes.tsv"))) {
            if (row.key.empty()) {
                continue;
            }
            // Only the first character of the key counts. Rows with the same character add to one
            // mask, as the bits are combined.
            unsigned & mask = map[text::decode_utf8(row.key)[0]];
            size_t start = 0;
            // Walks the comma list: "email,url" sets 1 and then 2, giving 3. After the last name
            // `start` lies one past the end, which stops the loop; unknown names add nothing.
            while (start <= row.value.size()) {
                const size_t comma = std::min(row.value.find(',', start), row.value.size());
                const std::string_view name = row.value.substr(start, comma - start);
                for (const auto & n : NAMES) {
                    mask |= name == n.first ? n.second : 0;
                }
                start = comma + 1;
            }
        }
        return map;
    }();
    return CLASSES_INDEX;
}

// A character without a row belongs to no class. Letters and digits are tested apart from this.
bool symbol(char32_t c, Kind kind) {
    const auto it = classes().find(c);
    return it != classes().end() && (it->second & kind) != 0;
}

// The endings that make a dotted name a domain, compared exactly as written, so the case of the
// letters matters.
const std::unordered_set<std::string_view> & domains() {
    static const std::unordered_set<std::string_view> DOMAIN_SET = [] {
        const std::vector<std::string_view> lines = gu::lines(data("mr-domains.txt"));
        return std::unordered_set<std::string_view>(lines.begin(), lines.end());
    }();
    return DOMAIN_SET;
}

// Whether `name` ends in a byte that some listed domain ends in.
bool domain_may_end(std::string_view name) {
    static const std::bitset<256> LAST_BYTES = [] {
        std::bitset<256> bytes;
        for (const std::string_view d : domains()) {
            if (!d.empty()) {
                // The cast matters where char is signed: a byte above 127 would otherwise become a
                // huge index.
                bytes.set(static_cast<unsigned char>(d.back()));
            }
        }
        return bytes;
    }();
    return !name.empty() && LAST_BYTES.test(static_cast<unsigned char>(name.back()));
}

// Counts how often an extension is listed, because classify() pushes one candidate for each
// listing.
const std::unordered_map<std::string_view, size_t> & extensions() {
    static const std::unordered_map<std::string_view, size_t> EXT_COUNTS = [] {
        std::unordered_map<std::string_view, size_t> counts;
        for (const std::string_view line : gu::lines(data("mr-extensions.txt"))) {
            ++counts[line];
        }
        return counts;
    }();
    return EXT_COUNTS;
}

// The mark words; a key of a backslash and one character stands for that character.
const std::unordered_map<char32_t, std::string_view> & mark_words() {
    static const std::unordered_map<char32_t, std::string_view> MAP = [] {
        std::unordered_map<char32_t, std::string_view> map;
        for (const gu::Row & row : gu::rows(data("mr-electronic-marks.tsv"))) {
            const std::u32string key = text::decode_utf8(row.key);
            // A two-character key is an escaped mark and is filed under its second character. Keys
            // of other lengths are passed over, and for a repeated mark the first row stays.
            if (key.size() == 2 && key[0] == '\\') {
                map.emplace(key[1], row.value);
            } else if (key.size() == 1) {
                map.emplace(key[0], row.value);
            }
        }
        return map;
    }();
    return MAP;
}

bool alnum(char32_t c) {
    return common::is_ascii_letter(c) || common::is_ascii_digit(c);
}

bool subscript(char32_t c) {
    return c >= 0x2080 && c <= 0x2089;
}

bool digit_like(char32_t c) {
    return is_digit(c) || subscript(c);
}

// An empty tail counts as true, so callers make sure beforehand that something follows `from`.
template <typename Test>
bool all_of(const std::u32string & chars, size_t from, Test && test) {
    for (size_t i = from; i < chars.size(); ++i) {
        if (!test(chars[i])) {
            return false;
        }
    }
    return true;
}

std::string tag(std::initializer_list<TagField> fields) {
    return tag_text("electronic", fields);
}

// Whether `text` is a dotted name whose labels are ASCII letters, digits and "-".
bool labels(std::string_view text, std::string_view & last) {
    // A text without a dot is no dotted name. Empty labels fail too, which rules out
    // "example..com" and a dot at either end; `last` is set only on success, to "com" for
    // "shop.example.com".
    if (text.find('.') == std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (true) {
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view label = text.substr(start, dot - start);
        if (label.empty()) {
            return false;
        }
        for (const char c : label) {
            if (!alnum(static_cast<unsigned char>(c)) && c != '-') {
                return false;
            }
        }
        if (dot == text.size()) {
            last = label;
            return true;
        }
        start = dot + 1;
    }
}

bool ipv4(std::string_view text) {
    size_t parts = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        if (part.empty() || part.size() > 3 || !common::only_ascii_digits(part) || ++parts > 4) {
            return false;
        }
        if (dot == text.size()) {
            return parts == 4;
        }
        start = dot + 1;
    }
}

bool is_path(std::string_view text, const std::u32string & chars) {
    const auto unix_char = [](char32_t c) { return alnum(c) || digit_like(c) || symbol(c, UNIX); };
    // A drive letter, a colon and a backslash, then at least one more character; spaces are
    // allowed in the names. Four bytes hold at least one character, so the first can be read
    // before the character count is tested.
    if (text.size() >= 4 && common::is_ascii_letter(chars[0]) && chars.size() >= 3 && chars[1] == ':' &&
        chars[2] == '\\' &&
        all_of(chars, 3, [](char32_t c) { return alnum(c) || digit_like(c) || symbol(c, WINDOWS) || c == ' '; })) {
        return true;
    }
    if (chars.size() > 1 && chars[0] == '/' && all_of(chars, 1, unix_char)) {
        return true;
    }
    // A relative path such as "src/main". The first slash is let through by its position, and any
    // further one must be in the unix class. A leading "$" is kept out.
    const size_t slash = chars.find('/');
    if (slash != std::u32string::npos && slash > 0 && chars[0] != '$') {
        bool ok = true;
        for (size_t i = 0; i < chars.size(); ++i) {
            ok = ok && (i == slash || unix_char(chars[i]));
        }
        if (ok) {
            return true;
        }
    }
    // A path that begins with a backslash and has no drive; a forward slash is refused here even
    // if the windows class lists it.
    return chars.size() > 1 && chars[0] == '\\' && all_of(chars, 1, [](char32_t c) {
               return alnum(c) || digit_like(c) || c == ' ' || c == '\\' || (symbol(c, WINDOWS) && c != '/');
           });
}

// Runs of ASCII letters stay whole and as written, while every digit and mark becomes a word of
// its own: "ab1" gives "ab" and the word for 1.
std::optional<std::string> render(std::string_view text) {
    std::string out;
    std::string run;
    const auto word = [&out](std::string_view w) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += w;
    };
    for (const char32_t c : text::decode_utf8(text)) {
        if (common::is_ascii_letter(c)) {
            run.push_back(static_cast<char>(c));
            continue;
        }
        // A digit or mark ends the letter run, which must go out first to keep the order of the
        // text.
        if (!run.empty()) {
            word(run);
            run.clear();
        }
        if (const std::optional<std::string_view> d = numbers::digit(c)) {
            word(*d);
        } else if (subscript(c)) {
            // A subscript digit is said like the plain one: its distance from U+2080 is added to
            // "0", which always names a digit.
            word(*numbers::digit(U'0' + (c - 0x2080)));
        } else {
            const auto it = mark_words().find(c);
            if (it == mark_words().end()) {
                // One character without a word gives up the whole text rather than leaving it out
                // silently.
                return std::nullopt;
            }
            word(it->second);
        }
    }
    if (!run.empty()) {
        word(run);
    }
    return out;
}

}  // namespace

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (text.empty()) {
        return;
    }
    // A hashtag or a handle: "#India", "@user_01", "@virat.kohli" (a handle's dots stand inside it).
    const bool handle = text.size() > 1 && text[0] == '@' && text.back() != '.';
    // A sign alone is not enough, so at least one character must follow. The sign stays in the
    // field and is spoken through its mark word.
    if (text.size() > 1 && (text[0] == '#' || text[0] == '@') &&
        std::all_of(text.begin() + 1, text.end(), [handle](char b) {
            return common::is_ascii_letter(b) || common::is_ascii_digit(b) || b == '_' || (handle && b == '.');
        })) {
        push(out, end, WEIGHT, ELECTRONIC, [&] { return tag({{"domain", text}}); });
        return;
    }
    // Only an address (an at sign) and a path (a slash or a backslash) read the characters.
    const bool marked = std::any_of(text.begin(), text.end(), [](char b) { return b == '@' || b == '/' || b == '\\'; });
    // Every web prefix, listed domain and file extension holds an ASCII letter: an unmarked
    // text without one reads only as an IPv4 address.
    if (!marked && std::none_of(text.begin(), text.end(), [](char b) { return common::is_ascii_letter(b); })) {
        if (ipv4(text)) {
            push(out, end, WEIGHT, ELECTRONIC, [&] { return tag({{"domain", text}}); });
        }
        return;
    }
    // An unmarked text leaves this empty, so the search for "@" below finds nothing and the e-mail
    // check is skipped without decoding.
    const std::u32string chars = marked ? text::decode_utf8(text) : std::u32string();
    const size_t at = chars.find('@');
    if (at != std::u32string::npos && at > 0 && at + 1 < chars.size()) {
        bool ok = true;
        for (size_t i = 0; i < chars.size(); ++i) {
            // The name may use the e-mail marks, the domain only letters, digits, "-" and ".". A
            // second "@" falls in the domain part and fails.
            ok = ok && (i < at ? alnum(chars[i]) || symbol(chars[i], EMAIL)
                               : i == at || alnum(chars[i]) || chars[i] == '-' || chars[i] == '.');
        }
        if (ok) {
            // The position found above counts characters, but cutting `text` needs bytes, which
            // differ if a wider character stands before the sign.
            const size_t byte = text.find('@');
            push(out, end, WEIGHT, ELECTRONIC,
                 [&] { return tag({{"username", text.substr(0, byte)}, {"domain", text.substr(byte + 1)}}); });
        }
    }
    for (const Prefix & p : WEB_PREFIXES) {
        if (!common::starts_with(text, p.text) || text.size() == p.text.size()) {
            continue;
        }
        const std::u32string rest = text::decode_utf8(text.substr(p.text.size()));
        if (all_of(rest, 0, [](char32_t c) { return alnum(c) || digit_like(c) || symbol(c, URL); })) {
            // The sum is scaled to the integer weights: 1.0 becomes 2100000, 1.01 becomes 2110000
            // and 1.02 becomes 2120000.
            push(out, end, static_cast<int64_t>(std::llround((p.cost + 1.1) * 1000000)), ELECTRONIC,
                 [&] { return tag({{"protocol", p.protocol}, {"domain", text.substr(p.text.size())}}); });
        }
    }
    if (marked && is_path(text, chars)) {
        push(out, end, WEIGHT, ELECTRONIC, [&] { return tag({{"path", text}}); });
    }
    if (ipv4(text)) {
        push(out, end, WEIGHT, ELECTRONIC, [&] { return tag({{"domain", text}}); });
    }
    std::string_view last;
    // A closing slash is ignored for the check but kept in the token, so "example.com/" is still
    // spoken with it. The test of the last byte spares most texts the split into labels.
    const std::string_view name = common::ends_with(text, "/") ? text.substr(0, text.size() - 1) : text;
    if (domain_may_end(name) && labels(name, last) && domains().count(last) > 0) {
        push(out, end, NAME_WEIGHT, ELECTRONIC, [&] { return tag({{"domain", text}}); });
    }
    const size_t dot = text.rfind('.');
    // The dot may not come first, and the part before it may hold no other dot: "report_2024.pdf"
    // qualifies if "pdf" is listed, "a.b.pdf" does not.
    if (dot != std::string_view::npos && dot > 0) {
        bool ok = true;
        for (const char c : text.substr(0, dot)) {
            ok = ok && (alnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
        }
        const auto ext = extensions().find(text.substr(dot + 1));
        if (ok && ext != extensions().end()) {
            for (size_t i = 0; i < ext->second; ++i) {
                push(out, end, NAME_WEIGHT, ELECTRONIC, [&] { return tag({{"domain", text}}); });
            }
        }
    }
}

// The shape is told by the number of fields and the name of the first one, so the order written by
// classify() has to be kept.
std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    if (fields.size() == 2 && fields[0].key == "protocol") {
        const std::optional<std::string_view> protocol = f.take("protocol");
        const std::optional<std::string_view> domain = protocol ? f.take("domain") : std::nullopt;
        if (!domain) {
            return std::nullopt;
        }
        // The protocol is spoken from a table by its name, such as "httpswww"; a name without a
        // row there leaves the whole address unspoken.
        const std::optional<std::string_view> words = gu::row_value(data("mr-electronic-protocols.tsv"), *protocol);
        const std::optional<std::string> rest = render(*domain);
        if (!words || !rest) {
            return std::nullopt;
        }
        return std::string(*words) + " " + *rest;
    }
    // Both halves must be speakable; each step runs only if the one before it gave a value.
    if (fields.size() == 2 && fields[0].key == "username") {
        const std::optional<std::string_view> user = f.take("username");
        const std::optional<std::string_view> domain = user ? f.take("domain") : std::nullopt;
        const std::optional<std::string> a = domain ? render(*user) : std::nullopt;
        const std::optional<std::string> b = a ? render(*domain) : std::nullopt;
        if (!b) {
            return std::nullopt;
        }
        return *a + " ॲट " + *b;
    }
    if (fields.size() == 1) {
        // A single field is either a domain, which also covers hashtags, handles, IP addresses and
        // file names, or a path.
        std::optional<std::string_view> value = f.take("domain");
        if (!value) {
            value = f.take("path");
        }
        return value ? render(*value) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::mr::electronic
