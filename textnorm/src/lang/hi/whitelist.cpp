/*
 * Proposes whitelist readings for a span of text. classify looks the span up in the abbreviation
 * table and separately tests it for initials, appending a candidate for each hit. abbr_map is the
 * one source of keys: prefixes and space_prefixes are derived from it at first use and then kept,
 * so a new table row reaches all three.
 */
#include "whitelist.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"

#include <set>
#include <utility>

namespace talvex_textnorm::lang::hi::whitelist {

namespace {

constexpr int64_t WEIGHT = 1010000;
// Counts letters: "A.B" is refused and "A.B.C" accepted.
constexpr size_t MIN_INITIALS = 3;

using SpacePrefixes = std::set<std::pair<std::string, char32_t>>;

const SpacePrefixes & space_prefixes() {
    static const SpacePrefixes PREFIXES = [] {
        SpacePrefixes set;
        for (const auto & row : abbr_map()) {
            std::string before;
            for (char32_t c : text::decode_utf8(row.first)) {
                if (text::is_lattice_space(c)) {
                    // Recorded before the blank itself joins `before`: a key "a b c" gives "a" and
                    // "a b", each paired with the blank that follows.
                    set.emplace(before, c);
                }
                text::append_utf8(before, c);
            }
        }
        return set;
    }();
    return PREFIXES;
}

// The letters of `text` split at `separator`, when every piece is one capital letter.
std::optional<std::string> initials(std::string_view text, std::string_view separator) {
    std::string letters;
    size_t pieces = 0;
    size_t at = 0;
    while (true) {
        const size_t next = text.find(separator, at);
        const std::string_view piece = text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        // An empty piece fails too, so a leading, doubled or closing separator refuses the text.
        if (piece.size() != 1 || piece[0] < 'A' || piece[0] > 'Z') {
            return std::nullopt;
        }
        letters += piece;
        ++pieces;
        if (next == std::string_view::npos) {
            break;
        }
        at = next + separator.size();
    }
    if (pieces < MIN_INITIALS) {
        return std::nullopt;
    }
    return letters;
}

void push(std::vector<lattice::Candidate> & out, size_t end, std::string_view replacement) {
    std::string text = lazy::tag([&] { return "name: \"" + common::nbsp_for_blanks(replacement) + "\""; });
    out.push_back({std::move(text), end, WEIGHT, WHITELIST});
}

}  // namespace

const std::unordered_map<std::string_view, std::string_view> & abbr_map() {
    static const TextMap MAP = map_of("hi-whitelist.tsv");

    return MAP;
}

const trie::Trie & prefixes() {
    static const trie::Trie TRIE = [] {
        std::vector<std::string_view> keys;
        for (const auto & row : abbr_map()) {
            keys.push_back(row.first);
        }
        return trie::Trie::from_keys(keys);
    }();
    return TRIE;
}

bool space_prefix(std::string_view text, char32_t c) {
    return space_prefixes().count({std::string(text), c}) > 0;
}

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    const auto it = abbr_map().find(span);
    if (it != abbr_map().end()) {
        push(out, end, it->second);
    }
    // One closing period is dropped for the initials test, so "A.B.C." is split as "A.B.C". The
    // table lookup above used the span with its period.
    std::string_view shortened = span;
    if (!shortened.empty() && shortened.back() == '.') {
        shortened.remove_suffix(1);
    }
    // At most one separator can succeed: split at ".", "A. B. C" leaves " B", which is two bytes
    // long, and split at ". ", "A.B.C" stays one long piece.
    for (std::string_view separator : {std::string_view("."), std::string_view(". ")}) {
        if (const std::optional<std::string> letters = initials(shortened, separator)) {
            push(out, end, *letters);
        }
    }
}

}  // namespace talvex_textnorm::lang::hi::whitelist
