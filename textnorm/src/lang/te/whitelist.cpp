/*
 * Finds the spoken form of an abbreviation, a sign or a dotted run of Latin capitals. The table
 * rows are read once, on first use, into a map and a per-byte index that the lookups share and
 * leave unchanged. classify takes the whole piece of text and adds at most two candidates, one
 * from the map and one from the capitals, both with the same weight and end.
 */
#include "whitelist.h"

#include "../common.h"
#include "lazy.h"

#include <array>
#include <string>
#include <unordered_map>

namespace talvex_textnorm::lang::te::whitelist {

namespace {

constexpr int64_t WHITELIST_WEIGHT = 1010000;

struct Tables {
    std::unordered_map<std::string, std::string> abbreviations;
    // Keys by their first byte.
    std::array<std::vector<std::string>, 256> starts;
};

const Tables & tables() {
    static const Tables TABLES = [] {
        Tables t;
        for (const std::vector<std::string> & row : common::tab_rows("te-whitelist.tsv")) {
            // Short rows and empty keys are skipped: row[0][0] below needs a byte. For a repeated
            // key, emplace keeps the first expansion.
            if (row.size() >= 2 && !row[0].empty()) {
                t.abbreviations.emplace(row[0], row[1]);
                // The cast keeps the index in range where char is signed, because Telugu letters
                // begin with bytes above 127.
                t.starts[static_cast<unsigned char>(row[0][0])].push_back(row[0]);
            }
        }
        return t;
    }();
    return TABLES;
}

void push_name(std::vector<lattice::Candidate> & out, size_t end, std::string_view words) {
    out.push_back({lazy::tag([&] {
                       std::string tag;
                       common::field(tag, "name", common::nbsp_for_blanks(words));
                       return tag;
                   }),
                   end, WHITELIST_WEIGHT, WHITELIST_ID});
}

bool is_capital(char c) {
    return c >= 'A' && c <= 'Z';
}

// The letters of "U.S.A." or "U. S. A": capitals joined by a full stop and at most one
// blank, ending after a letter or a full stop (and at most one blank).
std::optional<std::string> initialism(std::string_view text) {
    std::string letters;
    size_t i = 0;
    while (i < text.size()) {
        if (!is_capital(text[i])) {
            return std::nullopt;
        }
        letters += text[i++];
        if (i == text.size()) {
            break;
        }
        if (text[i++] != '.') {
            return std::nullopt;
        }
        if (i < text.size() && text[i] == ' ') {
            ++i;
        }
    }
    // "U.S.A." gives "USA" and passes; "U.S." gives only two letters and is refused.
    if (letters.size() < 3) {
        return std::nullopt;
    }
    return letters;
}

}  // namespace

const std::string * expansion(std::string_view key) {
    const auto & map = tables().abbreviations;
    const auto it = map.find(std::string(key));
    return it == map.end() ? nullptr : &it->second;
}

size_t longest_key_at(std::string_view rest) {
    if (rest.empty()) {
        return 0;
    }
    size_t longest = 0;
    // Only keys sharing the first byte are compared, and the size test comes first to skip
    // needless prefix checks.
    for (const std::string & key : tables().starts[static_cast<unsigned char>(rest[0])]) {
        if (key.size() > longest && common::starts_with(rest, key)) {
            longest = key.size();
        }
    }
    return longest;
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (const std::string * words = expansion(text)) {
        push_name(out, end, *words);
    }
    if (const std::optional<std::string> letters = initialism(text)) {
        push_name(out, end, *letters);
    }
}

}  // namespace talvex_textnorm::lang::te::whitelist
