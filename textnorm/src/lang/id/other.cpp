/*
 * Recognizes web hosts and Roman numerals, builds name tags and serves the whitelist, domain,
 * title and Bible book tables. The two syntax checks walk the text themselves, while each table
 * accessor reads its file on the first call into a function-local static that later callers share.
 * Of these functions, name alone depends on the pass.
 */
#include "other.h"

#include "../common.h"
#include "lazy.h"
#include "tables.h"

namespace talvex_textnorm::lang::id::other {

namespace {

bool label_char(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c)) || common::is_ascii_digit(static_cast<unsigned char>(c)) ||
           c == '-' || c == '_';
}

bool path_char(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c)) || common::is_ascii_digit(static_cast<unsigned char>(c)) ||
           std::string_view("/#%&+-.=?_~").find(c) != std::string_view::npos;
}

struct RomanStep {
    std::string_view numeral;
    uint32_t         value;
};

// Values descend, and a pair such as "IX" stands before the single letter it starts with, so the
// greedy scans in roman_num take 9 before "I" can match.
constexpr std::array<RomanStep, 9> ROMAN_STEPS = {{
    {"C", 100}, {"XC", 90}, {"L", 50}, {"XL", 40}, {"X", 10}, {"IX", 9}, {"V", 5}, {"IV", 4}, {"I", 1},
}};

}  // namespace

// Cuts from the right: the path after the first slash, then the port after the first colon, and
// tests what is left label by label. An empty path or port passes; a port is otherwise judged by
// its one to five digits, not by its value.
bool host(std::string_view text, bool require_dot) {
    if (require_dot && text.find('.') == std::string_view::npos) {
        return false;
    }
    std::string_view host_part = text;
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        for (char c : text.substr(slash + 1)) {
            if (!path_char(c)) {
                return false;
            }
        }
        host_part = text.substr(0, slash);
    }
    const size_t colon = host_part.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = host_part.substr(colon + 1);
        if (!port.empty() && (port.size() > 5 || !common::all_ascii_digits(port))) {
            return false;
        }
        host_part = host_part.substr(0, colon);
    }
    if (host_part.empty() || host_part[0] == '.') {
        return false;
    }
    // The first test saw the whole text, so the dot is looked for again: "a/b.c" has one in its
    // path, yet its host part "a" has none.
    const bool dotted = host_part.find('.') != std::string_view::npos;
    size_t label = 0;
    // The loop runs one step past the end so that the last label is tested like the others. An
    // empty label fails, which rejects "a..b" and a trailing dot.
    for (size_t i = 0; i <= host_part.size(); ++i) {
        if (i == host_part.size() || host_part[i] == '.') {
            if (i == label) {
                return false;
            }
            label = i + 1;
        } else if (!label_char(host_part[i])) {
            return false;
        }
    }
    return dotted || !require_dot;
}

std::string name(std::string_view text) {
    std::string out;
    if (lazy::RECOGNIZING) {
        return out;
    }
    out.reserve(text.size() + 16);
    out += "name: \"";
    for (char c : text) {
        if (c == ' ') {
            out += common::NBSP;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

// Adds up the numeral greedily, then writes the sum back and compares. "XIV" gives 10 + 4 and
// returns as "XIV"; "IIII" gives 4, returns as "IV" and fails. The value may be nonzero on
// failure, so test the flag.
std::pair<bool, uint32_t> roman_num(std::string_view text) {
    if (text.empty()) {
        return {false, 0};
    }
    uint32_t sum = 0;
    std::string_view rest = text;
    for (const RomanStep & step : ROMAN_STEPS) {
        // The bound on the sum ends the scan of a long run of "C" at 200.
        while (common::starts_with(rest, step.numeral) && sum <= 100) {
            sum += step.value;
            rest.remove_prefix(step.numeral.size());
        }
    }
    if (!rest.empty() || sum < 1 || sum > 100) {
        return {false, 0};
    }
    std::string canonical;
    uint32_t left = sum;
    for (const RomanStep & step : ROMAN_STEPS) {
        while (left >= step.value) {
            canonical += step.numeral;
            left -= step.value;
        }
    }
    return {canonical == text, sum};
}

const std::unordered_set<std::string> & DOMAINS() {
    static const std::unordered_set<std::string> SET = [] {
        std::unordered_set<std::string> set;
        for_each_row("id-domains.tsv", [&](std::string_view key, std::string_view) { set.emplace(key); });
        return set;
    }();
    return SET;
}

WhitelistIndex::WhitelistIndex() {
    for_each_row("id-whitelist.tsv", [&](std::string_view key, std::string_view value) {
        // For a key listed twice the later row wins.
        map_[std::string(key)] = value;
        if (lengths_.size() <= key.size()) {
            lengths_.resize(key.size() + 1, false);
        }
        lengths_[key.size()] = true;
        if (!key.empty()) {
            first_bytes_[static_cast<unsigned char>(key[0])] = true;
        }
    });
}

// The byte length and first byte are tested before the map, so most misses need no hashing.
const std::string * WhitelistIndex::find(std::string_view text) const {
    if (text.empty() || !first_bytes_[static_cast<unsigned char>(text[0])] || text.size() >= lengths_.size() ||
        !lengths_[text.size()]) {
        return nullptr;
    }
    return id::find(map_, text);
}

namespace whitelist {

const WhitelistIndex & WHITELIST() {
    static const WhitelistIndex INDEX;
    return INDEX;
}

}  // namespace whitelist

const std::vector<std::string> & TITLES() {
    static const std::vector<std::string> LIST = [] {
        std::vector<std::string> list;
        for_each_entry("id-titles.txt", [&](std::string_view title) { list.emplace_back(title); });
        return list;
    }();
    return LIST;
}

const std::vector<std::string> & BIBLE_BOOKS() {
    static const std::vector<std::string> LIST = [] {
        std::vector<std::string> list;
        for_each_entry("id-bible-books.txt", [&](std::string_view book) { list.emplace_back(book); });
        return list;
    }();
    return LIST;
}

}  // namespace talvex_textnorm::lang::id::other
