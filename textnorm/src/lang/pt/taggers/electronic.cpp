/*
 * Recognises a single word as a web address, an e-mail address or a handle and writes its raw
 * pieces into an electronic tag. The tag method tries these forms in that order and returns the
 * first that fits. All of them rest on the same set of address characters: ASCII letters, digits
 * and the symbols of an embedded table, which is loaded once and kept sorted for lookup. Domains
 * are checked label by label in is_domain.
 */
#include "electronic.h"

#include "../../common.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::electronic {

namespace {

const std::vector<char32_t> & symbol_chars() {
    static const std::vector<char32_t> SYMBOL_CHARS = [] {
        std::vector<char32_t> chars;
        for (const std::vector<std::string> & row : symbols()) {
            if (!row.empty() && !row[0].empty()) {
                chars.push_back(text::decode_utf8(row[0])[0]);
            }
        }
        // The order is needed by the binary search in is_symbol.
        std::sort(chars.begin(), chars.end());
        chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
        return chars;
    }();
    return SYMBOL_CHARS;
}

bool is_symbol(char32_t c) {
    return std::binary_search(symbol_chars().begin(), symbol_chars().end(), c);
}

bool is_address_char(char32_t c) {
    return graph_utils::is_ascii_letter(c) || graph_utils::is_ascii_digit(c) || is_symbol(c);
}

constexpr std::u32string_view PROTOCOL_PREFIXES[] = {U"https://www.", U"http://www.", U"https://",
                                                     U"http://",      U"www.",        U""};

}  // namespace

const graph_utils::Rows & symbols() {
    static const graph_utils::Rows SYMBOLS = common::embedded_rows("pt-electronic-symbols.tsv");
    return SYMBOLS;
}

bool is_domain(std::u32string_view chars) {
    size_t labels = 0;
    size_t start = 0;
    while (true) {
        // With no further dot this becomes the end of the text, which marks the last label.
        const size_t dot = std::min(chars.find(U'.', start), chars.size());
        const std::u32string_view label = chars.substr(start, dot - start);
        // An empty label refuses a dot at either end and two dots in a row.
        if (label.empty() || !std::all_of(label.begin(), label.end(), is_address_char)) {
            return false;
        }
        // A label after a dot begins with a letter or digit ("Sr.," is a word and a comma), and
        // the last ends with one ("www.exemplo.com," is an address and a comma).
        const auto alnum = [](char32_t c) { return graph_utils::is_ascii_letter(c) || graph_utils::is_ascii_digit(c); };
        if ((labels > 0 && !alnum(label.front())) || (dot == chars.size() && !alnum(label.back()))) {
            return false;
        }
        ++labels;
        // The last label holds a letter: "98.5" is a number.
        if (dot == chars.size()) {
            return labels >= 2 && std::any_of(label.begin(), label.end(), graph_utils::is_ascii_letter);
        }
        start = dot + 1;
    }
}

bool Electronic::starts(char32_t c) const {
    return is_address_char(c) || c == '@';
}

std::optional<graph_utils::Tagged> Electronic::tag(std::u32string_view t) const {
    // A domain needs a dot and the other forms an at-sign, so a word with neither can be dropped
    // at once.
    if (t.find(U'@') == std::u32string_view::npos && t.find(U'.') == std::u32string_view::npos) {
        return std::nullopt;
    }
    graph_utils::Tagged out;
    common::TagWriter tag(out.text, "electronic");
    auto done = [&] {
        tag.preserve_order();
        tag.close();
        return out;
    };
    for (std::u32string_view prefix : PROTOCOL_PREFIXES) {
        if (t.substr(0, prefix.size()) == prefix && is_domain(t.substr(prefix.size()))) {
            if (!prefix.empty()) {
                tag.field("protocol", graph_utils::utf8(prefix));
            }
            tag.field("domain", graph_utils::utf8(t.substr(prefix.size())));
            return done();
        }
    }
    // The search starts at 1 so that the username is never empty; a leading at-sign is left to the
    // handle case below.
    for (size_t at = t.find(U'@', 1); at != std::u32string_view::npos; at = t.find(U'@', at + 1)) {
        if (std::all_of(t.begin(), t.begin() + at, is_address_char) && is_domain(t.substr(at + 1))) {
            tag.field("username", graph_utils::utf8(t.substr(0, at)));
            tag.field("domain", graph_utils::utf8(t.substr(at + 1)));
            return done();
        }
    }
    if (t.size() > 1 && t[0] == '@') {
        const std::u32string_view name = t.substr(1);
        // A handle without dots needs only address characters; one with a dot must pass as a
        // domain, so «@ana.silva» fits and «@ana.» does not.
        if (std::all_of(name.begin(), name.end(), [](char32_t c) { return c != '.' && is_address_char(c); }) ||
            is_domain(name)) {
            tag.field("username", graph_utils::utf8(name));
            return done();
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::pt::taggers::electronic
