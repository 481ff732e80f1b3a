/*
 * Finds listed words by their first character and works out how far an address keyword's influence
 * reaches in a text. KeywordIndex groups the keywords so that a lookup compares only those sharing
 * the text's first character; keyword_bounds walks the word starts and uses those groups. The
 * letter and symbol words come from maps keyed by one character. Tables and indexes are built on
 * first use and kept, because the indexes hold views into the table text.
 */
#include "address.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"

#include <algorithm>

namespace talvex_textnorm::lang::gu::address {

namespace {

// Keywords are looked for at the starts of this many words.
constexpr size_t KEYWORD_WORDS = 6;
// A keyword reaches over this many words after it.
constexpr size_t REACH_WORDS = 5;

// `bucket` returns a reference, so a miss in the map needs an empty list that outlives the call.
const std::vector<std::string_view> NO_KEYWORDS;

using CharMap = std::unordered_map<char32_t, std::string_view>;

CharMap char_index(std::string_view table) {
    CharMap map;
    for (const Row & row : rows(table)) {
        size_t i = 0;
        if (row.key.empty()) {
            continue;
        }
        const char32_t c = text::next_char(row.key, i);
        // Rows whose key is longer than one character are left out. emplace keeps the first row
        // when a character repeats.
        if (i == row.key.size()) {
            map.emplace(c, row.value);
        }
    }
    return map;
}

std::optional<std::string_view> char_word(const CharMap & map, char32_t c) {
    const auto it = map.find(c);
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace

void KeywordIndex::insert(std::string_view keyword) {
    if (keyword.empty()) {
        return;
    }
    const char32_t c = common::first_char(keyword);
    // Must split the characters exactly as `bucket` does, or an inserted keyword is not found
    // again. The Gujarati block has 128 code points, so the offset from U+0A80 fits the array.
    if (c < 0x80) {
        ascii_[c].push_back(keyword);
    } else if (c >= 0x0A80 && c <= 0x0AFF) {
        gujarati_[c - 0x0A80].push_back(keyword);
    } else {
        others_[c].push_back(keyword);
    }
}

const std::vector<std::string_view> & KeywordIndex::bucket(char32_t c) const {
    if (c < 0x80) {
        return ascii_[c];
    }
    if (c >= 0x0A80 && c <= 0x0AFF) {
        return gujarati_[c - 0x0A80];
    }
    const auto it = others_.find(c);
    return it == others_.end() ? NO_KEYWORDS : it->second;
}

std::optional<size_t> KeywordIndex::longest_prefix(std::string_view text) const {
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<size_t> best;
    for (const std::string_view k : bucket(common::first_char(text))) {
        if (common::starts_with(text, k) && (!best || k.size() > *best)) {
            best = k.size();
        }
    }
    return best;
}

std::string_view markers_text() {
    static const std::string_view TEXT = data("gu-address-markers.txt");
    return TEXT;
}

const KeywordIndex & keywords() {
    static const KeywordIndex INDEX = [] {
        KeywordIndex index;
        for (const std::string_view line : lines(markers_text())) {
            // Only the text before a tab is the keyword; without a tab, find returns npos and
            // substr keeps the whole line.
            index.insert(line.substr(0, line.find('\t')));
        }
        return index;
    }();
    return INDEX;
}

bool boundary(char32_t c) {
    // U+0964 is the danda, the full stop of Indic scripts.
    return text::is_lattice_space(c) || c == ',' || c == '.' || c == 0x0964;
}

std::optional<std::pair<size_t, size_t>> keyword_bounds(std::string_view text) {
    std::optional<std::pair<size_t, size_t>> bounds;
    size_t words = 0;
    bool after_boundary = true;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        const bool word_start = !boundary(c) && after_boundary;
        after_boundary = boundary(c);
        if (!word_start) {
            continue;
        }
        // The seventh word start ends the search, though the reach of a keyword found earlier may
        // go beyond it.
        if (words++ == KEYWORD_WORDS) {
            break;
        }
        for (const std::string_view k : keywords().bucket(c)) {
            if (!common::starts_with(text.substr(at), k)) {
                continue;
            }
            const size_t kend = at + k.size();
            size_t reach = kend;
            if (kend == text.size()) {
                reach = text.size();
            } else {
                size_t j = kend;
                // A keyword followed by more letters of the same word reaches only to its own end.
                // Followed by a boundary, as in a keyword before " a b c d e f", it reaches 11
                // bytes on, to the start of "f"; with fewer words it reaches to the end of the
                // text.
                if (boundary(text::next_char(text, j))) {
                    // The first character of the sixth word after the keyword.
                    reach = text.size();
                    size_t seen = 0;
                    bool prev_boundary = true;
                    for (size_t p = kend; p < text.size();) {
                        const size_t q = p;
                        const bool b = boundary(text::next_char(text, p));
                        if (!b && prev_boundary && ++seen == REACH_WORDS + 1) {
                            reach = q;
                            break;
                        }
                        prev_boundary = b;
                    }
                }
            }
            if (!bounds) {
                bounds = std::make_pair(kend, reach);
            } else {
                // Several keywords merge into one pair, so the two values may come from different
                // keywords.
                bounds->first = std::min(bounds->first, kend);
                bounds->second = std::max(bounds->second, reach);
            }
        }
    }
    return bounds;
}

std::string_view letter_text() {
    static const std::string_view TEXT = data("gu-letter-names.tsv");
    return TEXT;
}

std::string_view symbol_text() {
    static const std::string_view TEXT = data("gu-address-symbols.tsv");
    return TEXT;
}

std::optional<std::string_view> letter_word(char32_t c) {
    static const CharMap INDEX = char_index(letter_text());
    return char_word(INDEX, c);
}

std::optional<std::string_view> symbol_word(char32_t c) {
    static const CharMap INDEX = char_index(symbol_text());
    return char_word(INDEX, c);
}

}  // namespace talvex_textnorm::lang::gu::address
