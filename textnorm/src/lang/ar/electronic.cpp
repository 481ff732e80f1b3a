/*
 * Recognizes addresses with a protocol, e-mail addresses, bare domains and dotted number
 * addresses, and spells them out in words. Recognition happens in scan alone: small walkers report
 * the ends they reach, and callbacks extend those ends with ports and paths. candidates turns each
 * report into a candidate; materialize runs scan again, finds the report with the chosen end and
 * form, and writes the tag. verbalize takes the tag's fields and passes the written parts through
 * spell. The tables are loaded once, on first use, and shared by all of these steps.
 */
#include "electronic.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "char_util.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace talvex_textnorm::lang::ar::electronic {

namespace {

// The form is stored as the candidate's id, so that two forms with the same end can still be told
// apart in materialize.
enum Form : int32_t { PROTOCOL = 0, EMAIL = 1, DOMAIN = 2, IPV4 = 3 };

// All four forms get this weight at every length, so the weight alone ranks none of them above
// another.
constexpr int64_t WEIGHT = 1110000;
constexpr size_t MAX_PORT_DIGITS = 5;
// The longest address read from one start (host, local part or path), so that a run of
// labels, dots or path characters is walked a bounded number of times.
constexpr size_t MAX_ADDRESS = 256;

constexpr std::array<std::string_view, 10> DIGITS = {
    "صفر", "واحد", "اثنان", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة",
};

const text::Table & symbols() {
    static const text::Table TABLE = common::embedded_table("ar-electronic-symbols.tsv");
    return TABLE;
}

const text::Table & protocols() {
    static const text::Table TABLE = common::embedded_table("ar-protocols.tsv");
    return TABLE;
}

// The protocols, longest key first: an address is split at its longest protocol.
const std::vector<const text::Row *> & protocol_order() {
    // The pointers refer to rows of the static table in protocols(). scan reports positions in
    // this list and materialize looks the key up by them, so the order must not change in between;
    // the stable sort keeps keys of equal length in table order.
    static const std::vector<const text::Row *> ORDER = [] {
        std::vector<const text::Row *> out;
        for (const text::Row & row : protocols().rows) {
            out.push_back(&row);
        }
        std::stable_sort(out.begin(), out.end(),
                         [](const text::Row * a, const text::Row * b) { return a->key.size() > b->key.size(); });
        return out;
    }();
    return ORDER;
}

const text::Table & domains() {
    static const text::Table TABLE = common::embedded_table("ar-domains.tsv");
    return TABLE;
}

// The spoken name of each one-character ASCII symbol; empty for the others.
const std::array<std::string_view, 128> & symbol_words() {
    static const std::array<std::string_view, 128> WORDS = [] {
        std::array<std::string_view, 128> out{};
        for (const text::Row & row : symbols().rows) {
            if (row.key.size() == 1 && static_cast<unsigned char>(row.key[0]) < 0x80) {
                out[static_cast<unsigned char>(row.key[0])] = row.value;
            }
        }
        return out;
    }();
    return WORDS;
}

bool is_symbol_input(char32_t c) {
    // The bound is tested first because the character is then used as an index into 128 entries.
    return c < 0x80 && !symbol_words()[c].empty();
}
bool is_label(char32_t c) {
    return common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == '-' || c == '_';
}
bool is_path(char32_t c) {
    // A dot and a slash are let in whether or not the symbol table names them, and '@' is kept out
    // even if it does.
    return c == '.' || c == '/' || common::is_ascii_letter(c) || common::is_ascii_digit(c) ||
           (is_symbol_input(c) && c != '@');
}

using Report = std::function<void(size_t end)>;

// Reports each end at which the current label follows a dot and has at least two characters, all
// letters. "a.com" is reported at 4 ("a.co") and at 5, so callers get the shorter ends too. A
// digit, hyphen or underscore silences the rest of its label, and the next dot resets that.
void host_scan(std::u32string_view chars, size_t h, const Report & report) {
    size_t dots = 0;
    size_t label = h;
    bool letters = true;
    for (size_t i = h; i < chars.size() && i - h < MAX_ADDRESS; ++i) {
        const char32_t c = chars[i];
        if (common::is_ascii_letter(c)) {
            if (dots > 0 && letters && i + 1 - label >= 2) {
                report(i + 1);
            }
        } else if (common::is_ascii_digit(c) || c == '-' || c == '_') {
            letters = false;
        } else if (c == '.') {
            // An empty label ends the walk, as at a leading dot or at the second dot of "a..com".
            if (i == label) {
                return;
            }
            ++dots;
            letters = true;
            label = i + 1;
        } else {
            return;
        }
    }
}

void dotted_quad(std::u32string_view chars, size_t h, const Report & report) {
    size_t dots = 0;
    size_t group = 0;
    for (size_t i = h; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (common::is_ascii_digit(c)) {
            if (++group > 3) {
                return;
            }
            if (dots == 3) {
                report(i + 1);
            }
        } else if (c == '.' && group > 0 && dots < 3) {
            ++dots;
            group = 0;
        } else {
            return;
        }
    }
}

void path(std::u32string_view chars, size_t p, const Report & report) {
    if (p >= chars.size() || chars[p] != '/') {
        return;
    }
    // The slash alone is the first end reported, then each longer stretch of path characters.
    // Without a slash nothing is reported, so the caller has to report the bare end itself.
    for (size_t q = p + 1; q <= chars.size() && q - p <= MAX_ADDRESS && is_path(chars[q - 1]); ++q) {
        report(q);
    }
}

// Reports the end `p` itself, then a path from it, then a port of up to five digits with its own
// path. After a host, ":80/x" gives the ends after "8", "80", "/" and "x", and a colon without a
// digit adds none.
void suffixes(std::u32string_view chars, size_t p, const Report & report) {
    report(p);
    path(chars, p, report);
    if (p + 1 < chars.size() && chars[p] == ':') {
        for (size_t q = p + 1; q < chars.size() && q - p <= MAX_PORT_DIGITS && common::is_ascii_digit(chars[q]); ++q) {
            report(q + 1);
            path(chars, q + 1, report);
        }
    }
}

using FormReport = std::function<void(size_t end, Form form, size_t protocol, size_t at)>;

void scan(std::u32string_view chars, size_t start, const FormReport & report) {
    for (size_t row = 0; row < protocol_order().size(); ++row) {
        const std::string_view key = protocol_order()[row]->key;
        if (!char_util::spells(chars, start, key)) {
            continue;
        }
        // size() counts bytes while `f` counts characters, so the keys of the protocol table have
        // to be ASCII. materialize relies on the same when it skips the protocol.
        const size_t f = start + key.size();
        if (f >= chars.size()) {
            continue;
        }
        const Report each = [&](size_t e) { report(e, PROTOCOL, row, 0); };
        const Report extend = [&](size_t e) { suffixes(chars, e, each); };
        host_scan(chars, f, extend);
        dotted_quad(chars, f, extend);
        // "localhost" has no dot, so host_scan would not report it. It is accepted only after a
        // protocol, and 9 is its length.
        if (common::starts_with(chars, f, U"localhost")) {
            suffixes(chars, f + 9, each);
        }
    }
    if (start < chars.size() && chars[start] != '@') {
        size_t at = start;
        // '@' is excluded by name because the symbol table may list it, and the local part has to
        // end there. `at` is reported along with the end so that materialize can split the
        // address.
        while (
            at < chars.size() && at - start < MAX_ADDRESS && chars[at] != '@' &&
            (common::is_ascii_letter(chars[at]) || common::is_ascii_digit(chars[at]) || is_symbol_input(chars[at]))) {
            ++at;
        }
        if (at > start && at + 1 < chars.size() && chars[at] == '@') {
            host_scan(chars, at + 1, [&](size_t e) { report(e, EMAIL, 0, at); });
        }
    }
    // Without a protocol, letters after a dot are not enough: the name must reach an ending from
    // the domain table. In "mail.example.com" each dot after a label is tried as the start of an
    // ending, and ports and paths may follow a match.
    const text::Table & endings = domains();
    size_t label = start;
    for (size_t j = start; j < chars.size() && j - start < MAX_ADDRESS; ++j) {
        if (is_label(chars[j])) {
            if (j + 1 >= chars.size() || chars[j + 1] != '.') {
                continue;  // every ending begins with a dot
            }
            for (const text::PrefixMatch & m : endings.prefix_matches(chars, j + 1)) {
                if (m.end > j + 1) {
                    suffixes(chars, m.end, [&](size_t e) { report(e, DOMAIN, 0, 0); });
                }
            }
        } else if (chars[j] == '.') {
            if (j == label) {
                break;
            }
            label = j + 1;
        } else {
            break;
        }
    }
    dotted_quad(chars, start, [&](size_t e) { suffixes(chars, e, [&](size_t end) { report(end, IPV4, 0, 0); }); });
}

std::optional<std::string_view> protocol_words(std::string_view key) {
    const text::RowRange rows = protocols().exact(key);
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::string_view((*rows.begin()).value);
}

}  // namespace

// Keeps words apart by exactly one space: one is added in front if needed, runs inside the word
// are collapsed, and one is left at the end. Callers have to trim that last space, as spell does.
void append_word(std::string & buffer, std::string_view word) {
    if (!buffer.empty() && buffer.back() != ' ') {
        buffer.push_back(' ');
    }
    for (const char c : word) {
        if (c != ' ' || buffer.empty() || buffer.back() != ' ') {
            buffer.push_back(c);
        }
    }
    if (buffer.empty() || buffer.back() != ' ') {
        buffer.push_back(' ');
    }
}

std::string spell(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '.') {
            bool spoken = false;
            // A listed ending is spoken as one unit only if the text stops there or goes on with
            // one of # / : ?. In "a.com/x" this holds for ".com"; a dot that begins no such ending
            // falls through to the symbol branch.
            for (const text::Row & e : domains().rows) {
                const size_t end = i + e.key.size();
                if (text.compare(i, e.key.size(), e.key) == 0 &&
                    (end == text.size() || std::string_view("#/:?").find(text[end]) != std::string_view::npos)) {
                    append_word(out, e.value);
                    i = end;
                    spoken = true;
                    break;
                }
            }
            if (spoken) {
                continue;
            }
        }
        const size_t from = i;
        const char32_t c = text::next_char(text, i);
        // Digits are spoken one at a time, so "80" becomes ثمانية صفر and not a count.
        if (common::is_ascii_digit(c)) {
            append_word(out, DIGITS[c - '0']);
            continue;
        }
        if (is_symbol_input(c)) {
            append_word(out, symbol_words()[c]);
            continue;
        }
        if (c == ' ') {
            if (!out.empty() && out.back() != ' ') {
                out.push_back(' ');
            }
            continue;
        }
        // Other characters are copied without spaces, so letters in a row stay one word: "ab1c"
        // becomes "ab واحد c".
        out.append(text.substr(from, i - from));
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string_view> username;
    std::optional<std::string_view> protocol;
    // The first field decides which form is read, so username or protocol has to come before
    // domain, the order in which materialize writes them.
    if (!fields.empty() && fields[0].key == "username") {
        username = f.take("username");
        if (!username) {
            return std::nullopt;
        }
    } else if (!fields.empty() && fields[0].key == "protocol") {
        protocol = f.take("protocol");
    }
    const std::optional<std::string_view> domain = f.take("domain");
    if (!domain) {
        return std::nullopt;
    }
    f.preserve_order();
    if (!f.at_end()) {
        return std::nullopt;
    }
    if (username) {
        return spell(*username) + " آت " + spell(*domain);
    }
    if (protocol) {
        // The protocol is looked up whole in its table instead of being spelled, and a key that is
        // not there gives no result.
        const std::optional<std::string_view> words = protocol_words(*protocol);
        if (!words) {
            return std::nullopt;
        }
        return std::string(*words) + " " + spell(*domain);
    }
    return spell(*domain);
}

void ElectronicClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos >= chars.size()) {
        return;
    }
    scan(chars, pos, [&](size_t end, Form form, size_t, size_t) { out.push_back({std::string(), end, WEIGHT, form}); });
}

void ElectronicClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    bool found = false;
    std::string text;
    // The first report with the right end and form wins. Two protocols can reach the same end when
    // one key begins with the other, and since scan tries longer keys first, the longer one is
    // written.
    scan(chars, start, [&](size_t end, Form form, size_t protocol, size_t at) {
        if (found || end != candidate.end || form != candidate.id) {
            return;
        }
        found = true;
        text.reserve(end - start + 96);
        common::TagWriter tag(text, "electronic");
        std::string written;
        size_t domain = start;
        if (form == PROTOCOL) {
            tag.field("protocol", protocol_order()[protocol]->key);
            domain = start + protocol_order()[protocol]->key.size();
        } else if (form == EMAIL) {
            common::append_chars(written, chars.substr(start, at - start));
            tag.field("username", written);
            domain = at + 1;
        }
        written.clear();
        common::append_chars(written, chars.substr(domain, end - domain));
        tag.field("domain", written);
        tag.preserve_order();
        tag.close();
    });
    // scan gives the same reports for the same text and start, so this is reached only when the
    // candidate does not belong to them.
    if (!found) {
        fatal("selected electronic graph path");
    }
    candidate.text = std::move(text);
}

}  // namespace talvex_textnorm::lang::ar::electronic
