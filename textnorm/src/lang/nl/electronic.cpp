/*
 * Spells out web and mail addresses in Dutch, character by character or by longer patterns such as
 * "://" and ".nl". One function recursively collects every reading the tables allow, the other
 * walks the text once and builds a single reading. Both try letters, then digits, then the symbol
 * table, then the suffix table, and must keep that same order to agree on the first reading.
 */
#include "electronic.h"

#include "cardinal.h"

#include "../common.h"

namespace talvex_textnorm::lang::nl::electronic {

namespace {

constexpr std::array<Pattern, 13> URL_SYMBOLS = {{
    {"@", " apenstaartje "},
    {".", " punt "},
    {"/", " slash "},
    {"://", " dubbele punt slash slash "},
    {":", " dubbele punt "},
    {"?", " vraagteken "},
    {"=", " is "},
    {"&", " en "},
    {"-", " streepje "},
    {"_", " laag streepje "},
    {"~", " tilde "},
    {"%", " procent "},
    {"#", " hekje "},
}};

}  // namespace

// Must have as many entries as URL_SYMBOLS: the loops below put pointers to both in one braced
// list, which compiles only if the array types are equal.
const std::array<Pattern, 13> DOMAIN_SUFFIXES = {{
    {".nl", " punt n l"},
    {".be", " punt b e"},
    {".dev", " punt dev"},
    {".de", " punt d e"},
    {".com", " punt com"},
    {".org", " punt org"},
    {".net", " punt net"},
    {".edu", " punt edu"},
    {".gov", " punt gov"},
    {".ai", " punt a i"},
    {".io", " punt i o"},
    {".eu", " punt e u"},
    {".info", " punt info"},
}};

// Depth-first search: `buf` holds the words chosen for the text before `pos`, and a complete
// reading is appended to `out`. A character without a match ends its branch without adding
// anything. Readings multiply with each ambiguous spot: "a.nl" gives "a punt nl" and then "a punt
// n l".
void component(std::string_view text, size_t pos, std::string & buf, std::vector<std::string> & out) {
    if (pos == text.size()) {
        out.push_back(buf);
        return;
    }
    const size_t mark = buf.size();
    const auto step = [&](std::string_view words, size_t consumed) {
        buf += words;
        component(text, pos + consumed, buf, out);
        // Cuts the buffer back to its length on entry, so the next alternative starts from the
        // same prefix and the caller gets its buffer back unchanged.
        buf.resize(mark);
    };
    const char c = text[pos];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        step(std::string_view(&text[pos], 1), 1);
    }
    if (c >= '0' && c <= '9') {
        step(DIGIT_WORDS[static_cast<size_t>(c - '0')], 1);
    }
    const std::string_view rest = text.substr(pos);
    for (const auto & table : {&URL_SYMBOLS, &DOMAIN_SUFFIXES}) {
        for (const auto & [pattern, words] : *table) {
            if (common::starts_with(rest, pattern)) {
                step(words, pattern.size());
            }
        }
    }
}

std::optional<std::string> first_component(std::string_view text) {
    // Every character has a reading of its own and each longer pattern is made of such
    // characters, so every choice leads to a whole reading when every character has one:
    // the first reading of `component` takes the first choice at each position.
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            out += c;
            ++pos;
            continue;
        }
        if (c >= '0' && c <= '9') {
            out += DIGIT_WORDS[static_cast<size_t>(c - '0')];
            ++pos;
            continue;
        }
        const std::string_view rest = text.substr(pos);
        const Pattern * match = nullptr;
        for (const auto & table : {&URL_SYMBOLS, &DOMAIN_SUFFIXES}) {
            for (const Pattern & p : *table) {
                // The loops run on after a hit, so the null test is what makes the earliest entry
                // win: "://" comes before ":" and is taken whole, while "." comes before ".nl".
                if (match == nullptr && common::starts_with(rest, p.first)) {
                    match = &p;
                }
            }
        }
        if (match == nullptr) {
            // One unreadable character discards the words gathered so far; an empty text, by
            // contrast, yields an empty string.
            return std::nullopt;
        }
        out += match->second;
        pos += match->first.size();
    }
    return out;
}

}  // namespace talvex_textnorm::lang::nl::electronic
