/*
 * Builds the word tables on first call and keeps each as a function-local static, so later calls
 * return a reference to the same object. The tables form a chain: the whitelist prefixes come from
 * the abbreviation rows, and the Roman index from the groups plus the numerals. The two address
 * readers hold no state; they return nothing as soon as a part cannot be spoken, and the path
 * reading goes through the character speller.
 */
#include "context.h"

#include "number_names.h"
#include "numeric.h"
#include "roman.h"

#include "../common.h"

#include "../../fatal.h"

namespace talvex_textnorm::lang::pl::context {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> SYMBOLS = {{
    {"&", "i"},
    {"©", "copyright"},
    {"§", "paragraf"},
    {"§§", "paragrafy"},
    {"+", "plus"},
    {"=", "równa się"},
    {"×", "razy"},
    {"÷", "podzielić przez"},
}};

}  // namespace

const std::vector<Abbreviation> & abbreviations() {
    static const std::vector<Abbreviation> ROWS = [] {
        std::vector<Abbreviation> rows;
        for (const std::vector<std::string> & row : common::tab_rows("pl-abbreviations.tsv")) {
            // A row without both a key and its words is skipped, so the two index accesses below
            // stay in range.
            if (row.size() >= 2) {
                rows.push_back({row[0], row[1]});
            }
        }
        for (const auto & [key, words] : SYMBOLS) {
            rows.push_back({std::string(key), std::string(words)});
        }
        return rows;
    }();
    return ROWS;
}

const std::unordered_set<std::string> & whitelist_prefixes() {
    static const std::unordered_set<std::string> PREFIXES = [] {
        std::unordered_set<std::string> prefixes;
        for (const Abbreviation & row : abbreviations()) {
            common::insert_char_prefixes(prefixes, row.key);
        }
        return prefixes;
    }();
    return PREFIXES;
}

const std::array<RomanGroup, 6> & roman_groups() {
    static const std::array<RomanGroup, 6> GROUPS = [] {
        // The position in this array is the group number in the table's first field: a row
        // starting with "3" adds its word to the feminine, capitalized group with limit 3.
        std::array<RomanGroup, 6> groups = {{
            {{}, false, false, false, 22},
            {{}, true, false, false, 22},
            {{}, false, true, false, 16},
            {{}, true, true, false, 3},
            {{}, false, true, true, 16},
            {{}, true, true, true, 3},
        }};
        for (const std::vector<std::string> & row : common::tab_rows("pl-roman-context.tsv")) {
            // Accepting just one digit from 0 to 5 keeps the index inside the six groups; other
            // rows are ignored.
            if (row.size() >= 2 && row[0].size() == 1 && row[0][0] >= '0' && row[0][0] <= '5') {
                groups[static_cast<size_t>(row[0][0] - '0')].words.push_back(row[1]);
            }
        }
        return groups;
    }();
    return GROUPS;
}

const RomanPrefixes & roman_prefixes() {
    static const RomanPrefixes PREFIXES = [] {
        RomanPrefixes prefixes;
        auto add = [&](const std::string & word) {
            // The unsigned cast keeps a byte above 0x7F from becoming a negative index, and the
            // check below stops before it could pass the 128 buckets.
            const unsigned char first = static_cast<unsigned char>(word.at(0));
            if (first >= 0x80) {
                fatal("Roman context word without an ASCII first byte: " + word);
            }
            prefixes[first].push_back(word);
        };
        for (const RomanGroup & group : roman_groups()) {
            for (const std::string & word : group.words) {
                add(word);
            }
        }
        for (std::string_view numeral : ROMAN_NUMERALS) {
            add(std::string(numeral));
        }
        // A century in digits before "wiek", "wieku" or "w.".
        for (int n = 1; n <= 30; ++n) {
            // Filed by first digit: "3" and "30" share the bucket of '3'.
            add(std::to_string(n));
        }
        return prefixes;
    }();
    return PREFIXES;
}

std::optional<std::string> spelled(std::string_view text) {
    std::string out;
    for (char c : text) {
        std::string word;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word = std::string(1, c);
        } else if (c >= '0' && c <= '9') {
            word = *number_names::cardinal(std::string_view(&c, 1), false, false);
        } else {
            switch (c) {
            case '-': word = "myślnik"; break;
            case '.': word = "kropka"; break;
            case '/': word = "ukośnik"; break;
            case ':': word = "dwukropek"; break;
            case '@': word = "małpa"; break;
            case '_': word = "podkreślenie"; break;
            // One character without a name rejects the whole text, and so does a byte of a
            // non-ASCII letter.
            default: return std::nullopt;
            }
        }
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.append(word);
    }
    return out;
}

std::optional<std::string> url_rest(std::string_view text) {
    // No rest is a success with no words, unlike the nullopt of a malformed one.
    if (text.empty()) {
        return std::string();
    }
    std::string out;
    if (text[0] == ':') {
        const size_t slash = text.find('/');
        // For ":8080/a" the slash is at 5, so four characters after the colon give "8080"; without
        // a slash the port runs to the end.
        const std::string_view port = text.substr(1, slash == std::string_view::npos ? std::string_view::npos : slash - 1);
        const std::optional<std::string> digits = port.size() <= 5 ? numeric::digits(port) : std::nullopt;
        if (!digits) {
            return std::nullopt;
        }
        out = " dwukropek " + *digits;
        if (slash == std::string_view::npos) {
            return out;
        }
        text = text.substr(slash);
    }
    // A lone "/" is refused, also after a port, as in ":80/".
    if (text.size() < 2 || text[0] != '/') {
        return std::nullopt;
    }
    const std::optional<std::string> path = spelled(text);
    if (!path) {
        return std::nullopt;
    }
    return out + " " + *path;
}

}  // namespace talvex_textnorm::lang::pl::context
