/*
 * Recognises spans of web, mail, file-path and chemical text by character classes and word lists,
 * and puts a weighted "electronic" candidate into the lattice for each reading that fits.
 * Classification only copies the raw text or a protocol key into tag fields; separate functions
 * turn such text and keys into spoken words. Both sides read one table set that is loaded on first
 * use and not changed afterwards.
 */
#include "electronic.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "date.h"
#include "lazy.h"
#include "letters.h"
#include "numbers.h"
#include "text_util.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::bn::electronic {

namespace {

constexpr int32_t ID = 10;

// The key, not the prefix itself, goes into the protocol field, and it is what protocol_words can
// look up later.
struct Prefix {
    std::string_view prefix;
    std::string_view key;
    int64_t          weight;  // 1100000 and the prefix's cost
};

constexpr Prefix PROTOCOL_PREFIXES[] = {
    {"https://www.", "httpswww", 3100000}, {"http://www.", "httpwww", 3100000}, {"https://", "https", 3110000},
    {"http://", "http", 3110000},          {"www.", "www", 3120000},
};

// Words are moved out of the temporary list, which the range-for keeps alive. front() needs every
// word to be non-empty.
std::unordered_set<std::string> word_set(const char * name) {
    std::unordered_set<std::string> words;
    for (std::string & word : word_list(talvex_textnorm_data(name))) {
        // A leading # marks the file's header line.
        if (word.front() != '#') {
            words.insert(std::move(word));
        }
    }
    return words;
}

// The member initialisers run before the constructor body, so domains is already filled when its
// longest entry is measured.
struct Tables {
    std::unordered_set<std::string> extensions = word_set("bn-file-extensions.txt");
    std::unordered_set<std::string> domains = word_set("bn-domains.txt");
    std::unordered_set<std::string> elements = word_set("bn-chemical-elements.txt");
    std::unordered_map<char32_t, std::string> symbols;
    date::Map protocols = date::rows(talvex_textnorm_data("bn-protocols.tsv"));
    // Counted in bytes, as domain_suffix compares it with string_view sizes.
    size_t longest_domain = 0;

    Tables() {
        for (const std::string & d : domains) {
            longest_domain = std::max(longest_domain, d.size());
        }
        for (const auto & [key, name] : date::row_list(talvex_textnorm_data("bn-symbols.tsv"))) {
            if (key.empty()) {
                continue;
            }
            // An escaped key stands for the character after the backslash.
            size_t i = key.size() > 1 && key[0] == '\\' ? 1 : 0;
            // Only one character of the key is read. Rows come in text order and assignment
            // overwrites, so the last row for a character wins. A key that is a single backslash
            // stands for itself, because the escape needs a second byte.
            symbols[text::next_char(key, i)] = name;
        }
    }
};

// The local static is built once, on the first call, and its initialisation is thread-safe in C++.
const Tables & tables() {
    static const Tables t;
    return t;
}

bool ascii_alnum(char32_t c) {
    return common::is_ascii_digit(c) || common::is_ascii_letter(c);
}

// Accepts the subscript digits on top of what numbers::is_digit takes, so a caller that needs the
// value must treat those separately, as verbalize_content does.
bool digit(char32_t c) {
    return numbers::is_digit(c) || (c >= 0x2080 && c <= 0x2089);
}

// Steps by whole UTF-8 characters, not bytes. Empty text gives true, so callers that need content
// must check the size themselves.
template <typename Class>
bool all_of_class(std::string_view text, Class in_class) {
    for (size_t i = 0; i < text.size();) {
        if (!in_class(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

// Rejecting the empty label is what makes domain_name refuse doubled or leading dots, as in
// "a..b".
bool label(std::string_view text) {
    return !text.empty() && all_of_class(text, [](char32_t c) { return ascii_alnum(c) || c == '-'; });
}

bool domain_suffix(std::string_view suffix) {
    const Tables & t = tables();
    // One domain, or two joined by a dot.
    if (suffix.size() > 2 * t.longest_domain + 1) {
        return false;
    }
    // No key is longer than the longest domain: such parts are not looked up.
    const auto known = [&t](std::string_view part) {
        return part.size() <= t.longest_domain && t.domains.count(std::string(part)) > 0;
    };
    if (known(suffix)) {
        return true;
    }
    // Every dot is tried as the joint, because a listed entry may hold a dot itself.
    for (size_t dot = suffix.find('.'); dot != std::string_view::npos; dot = suffix.find('.', dot + 1)) {
        if (known(suffix.substr(0, dot)) && known(suffix.substr(dot + 1))) {
            return true;
        }
    }
    return false;
}

bool domain_name(std::string_view text) {
    if (common::ends_with(text, "/")) {
        text.remove_suffix(1);
    }
    // Every domain ends in a letter: other names are not split at each of their dots.
    if (text.empty() || !common::is_ascii_letter(static_cast<unsigned char>(text.back()))) {
        return false;
    }
    for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (!domain_suffix(text.substr(dot + 1))) {
            continue;
        }
        const std::vector<std::string_view> labels = common::split(text.substr(0, dot), '.');
        if (std::all_of(labels.begin(), labels.end(), label)) {
            return true;
        }
    }
    return false;
}

bool ipv4(std::string_view text) {
    // Four parts of three digits and three dots make 15 bytes at most.
    if (text.size() > 15) {
        return false;
    }
    size_t parts = 0;
    // The bound is <= so that a trailing dot still yields one more, empty part and is refused.
    // After a last part that ends the text, from becomes size + 1 and the loop stops.
    for (size_t from = 0; from <= text.size(); ++parts) {
        const size_t dot = std::min(text.find('.', from), text.size());
        const std::string_view part = text.substr(from, dot - from);
        if (part.empty() || part.size() > 3 || !common::all_ascii_digits(part)) {
            return false;
        }
        from = dot + 1;
    }
    return parts == 4;
}

// Fields are written in the order given. The builder holds them by reference, so it may run only
// while push is active.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight,
          std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    out.push_back({lazy::tag([&fields] {
                       std::string tag;
                       common::TagWriter writer(tag, "electronic");
                       for (const auto & [name, value] : fields) {
                           writer.field(name, value);
                       }
                       writer.close();
                       return tag;
                   }),
                   end, weight, ID});
}

// Memoised over the byte position: every start position is tried once with each flag.
bool formula_from(std::string_view s, size_t at, bool started, std::vector<signed char> & seen) {
    // Reaching the end is a match only if an element was read or the caller began with started
    // set; brackets and signs alone are not enough.
    if (at == s.size()) {
        return started;
    }
    // Two slots per byte position, started or not: position 3 with started set is slot 7. A value
    // of -1 means not tried yet. Without the memo, ambiguous splits into one- and two-letter
    // elements would be explored again and again.
    signed char & memo = seen[at * 2 + (started ? 1 : 0)];
    if (memo >= 0) {
        return memo == 1;
    }
    bool found = false;
    size_t next = at;
    const char32_t c = text::next_char(s, next);
    // Brackets and signs may stand anywhere and leave started as it is, while digits must follow
    // an element.
    if (text::among(U"()+-\u2013", c)) {
        found = formula_from(s, next, started, seen);
    } else if (started && (common::is_ascii_digit(c) || (c >= 0x2080 && c <= 0x2089))) {
        found = formula_from(s, next, started, seen);
    }
    const Tables & t = tables();
    // Tries elements of one to three bytes and backtracks when the rest fails. With H and O
    // listed, "H₂O" goes from byte 0 to 1, over the three-byte subscript to 4, then to 5, the end.
    for (size_t length = 1; !found && length <= 3 && at + length <= s.size(); ++length) {
        if (t.elements.count(std::string(s.substr(at, length))) > 0) {
            found = formula_from(s, at + length, true, seen);
        }
    }
    memo = found ? 1 : 0;
    return found;
}

}  // namespace

// Passing started as true lets the text open with digits or hold no element at all; empty text
// then matches too. The extra position in the memo keeps indices valid up to the end of the text.
bool chemical_sequence(std::string_view text, bool started) {
    std::vector<signed char> seen((text.size() + 1) * 2, -1);
    return formula_from(text, 0, started, seen);
}

std::optional<std::string> protocol_words(std::string_view protocol) {
    const date::Map & protocols = tables().protocols;
    const auto it = protocols.find(std::string(protocol));
    return it == protocols.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// With spell_letters each Latin letter becomes its name; otherwise a run of letters stays together
// as one word. One character without a word makes the whole result nullopt, so no partial reading
// is returned.
std::optional<std::string> verbalize_content(std::string_view text, bool spell_letters) {
    const Tables & t = tables();
    std::string words;
    bool in_word = false;
    auto word = [&words](std::string_view w) {
        if (!words.empty()) {
            words.push_back(' ');
        }
        words += w;
    };
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (common::is_ascii_letter(c)) {
            if (spell_letters) {
                word(*latin_letter_name(c));
            } else if (in_word) {
                words.push_back(static_cast<char>(c));
            } else {
                word(std::string(1, static_cast<char>(c)));
            }
            in_word = !spell_letters;
            continue;
        }
        // Any non-letter ends the run, so in "ab1cd" the letters after the digit start a new word.
        in_word = false;
        if (digit(c)) {
            // U+2082 gives 2. Testing the lower bound alone works as long as the digits
            // numbers::is_digit accepts lie below U+2080.
            const int value = c >= 0x2080 ? static_cast<int>(c - 0x2080) : numbers::digit_value(c);
            word(numbers::DIGIT_WORDS[value]);
        } else if (const auto symbol = t.symbols.find(c); symbol != t.symbols.end()) {
            word(symbol->second);
        } else {
            return std::nullopt;
        }
    }
    // Empty text is a failure when spelling, but an empty string otherwise.
    if (spell_letters && words.empty()) {
        return std::nullopt;
    }
    return words;
}

// The rules are independent and one text may push several candidates, with the raw text kept in
// the fields. Only the domain name rule returns early.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // The subscript digits U+2080 to U+2089 are E2 82 80 to E2 82 89 in UTF-8.
    bool subscript = false;
    constexpr std::string_view SUBSCRIPT_LEAD = "\xE2\x82";
    for (size_t at = text.find(SUBSCRIPT_LEAD); !subscript && at != std::string_view::npos;
         at = text.find(SUBSCRIPT_LEAD, at + 1)) {
        // A sequence cut off after two bytes yields 0, which is outside the range.
        const auto third = at + 2 < text.size() ? static_cast<unsigned char>(text[at + 2]) : 0;
        subscript = third >= 0x80 && third <= 0x89;
    }
    // A subscript is required, so plain letters are not taken for a formula. chemical_sequence
    // does not pair brackets, hence the check that a final ")" has a "(" somewhere: "H₂O)" is
    // refused.
    if (subscript && chemical_sequence(text, false) &&
        (!common::ends_with(text, ")") || text.find('(') != std::string_view::npos)) {
        push(out, end, 2300000, {{"fragment_id", text}});
    }
    // A hashtag or a handle: "#India", "@user_01", "@virat.kohli" (a handle's dots stand inside it).
    const bool handle = text.size() > 1 && text[0] == '@' && text.back() != '.';
    const auto handle_char = [handle](char32_t c) { return ascii_alnum(c) || c == '_' || (handle && c == '.'); };
    if (text.size() > 1 && (text[0] == '#' || text[0] == '@') && all_of_class(text.substr(1), handle_char)) {
        push(out, end, 2100000, {{"domain", text}});
    }
    // Splits at the first "@"; a second one fails the domain's character class. The user part must
    // not be empty, which leaves "@name" to the handle rule above.
    if (const size_t at = text.find('@'); at != std::string_view::npos) {
        const std::string_view user = text.substr(0, at);
        const std::string_view domain = text.substr(at + 1);
        if (!user.empty() && !domain.empty() &&
            all_of_class(user, [](char32_t c) { return ascii_alnum(c) || text::among(U"._-", c); }) &&
            all_of_class(domain, [](char32_t c) { return ascii_alnum(c) || text::among(U".-", c); })) {
            push(out, end, 2100000, {{"username", user}, {"domain", domain}});
        }
    }
    for (const Prefix & p : PROTOCOL_PREFIXES) {
        if (text.size() > p.prefix.size() && common::starts_with(text, p.prefix) &&
            all_of_class(text.substr(p.prefix.size()), [](char32_t c) {
                return common::is_ascii_letter(c) || digit(c) || text::among(U".-_/+#?&=%:", c);
            })) {
            push(out, end, p.weight, {{"protocol", p.key}, {"domain", text.substr(p.prefix.size())}});
        }
    }
    // The returned closure keeps only a view of extra, so pass string literals, which outlive it.
    auto path_char = [](std::u32string_view extra) {
        return [extra](char32_t c) { return common::is_ascii_letter(c) || digit(c) || text::among(extra, c); };
    };
    // The size test comes first and guards the fixed indices; something must follow the "C:\"
    // part.
    const bool drive = text.size() > 3 && common::is_ascii_letter(static_cast<unsigned char>(text[0])) &&
                       text[1] == ':' && text[2] == '\\' && all_of_class(text.substr(3), path_char(U".-_():\\ "));
    const bool backslash = text.size() > 1 && text[0] == '\\' && all_of_class(text.substr(1), path_char(U".-_$\\ "));
    if (drive) {
        push(out, end, 2100000, {{"path", text}});
    }
    if (backslash) {
        push(out, end, 2100000, {{"path", text}});
    }
    // Either side of the first slash may be empty, but a lone "/" is refused. Digits suffice, so
    // "1/2" also becomes a path candidate.
    if (const size_t slash = text.find('/'); slash != std::string_view::npos && text.size() > 1) {
        if (all_of_class(text.substr(0, slash), path_char(U".-_$")) &&
            all_of_class(text.substr(slash + 1), path_char(U".-_/$"))) {
            push(out, end, 2100000, {{"path", text}});
        }
    }
    if (ipv4(text)) {
        push(out, end, 2100000, {{"domain", text}});
    }
    if (domain_name(text)) {
        push(out, end, 2200000, {{"domain", text}});
        // Leaves before the extension rule, which could push the same domain field again.
        return;
    }
    // No extension holds a dot or runs past four bytes.
    const size_t dot = text.find('.');
    // The first dot decides: "report.pdf" leaves 10 - 6 - 1 = 3 bytes and is looked up, "a.tar.gz"
    // leaves 6 and is not. A leading dot is refused by dot > 0.
    if (dot != std::string_view::npos && dot > 0 && text.size() - dot - 1 <= 4 &&
        all_of_class(text.substr(0, dot), [](char32_t c) { return ascii_alnum(c) || c == '-' || c == '_'; }) &&
        tables().extensions.count(std::string(text.substr(dot + 1))) > 0) {
        push(out, end, 2200000, {{"domain", text}});
    }
}

}  // namespace talvex_textnorm::lang::bn::electronic
