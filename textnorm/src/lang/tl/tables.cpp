/*
 * Builds the lookup data for Tagalog text tagging out of tab-separated files and a few literal
 * lists, and answers key and character queries on it. Rows keep file order, an index gives lookup
 * by key, and the sets and character classes are derived from those or from literals. Tables sit
 * in function-local statics: the first call builds one, later calls return a reference to the same
 * object, and a file edited meanwhile is not read again. One table may pull in another on first
 * use, so these dependencies must stay free of cycles.
 */
#include "tables.h"

#include "../../text.h"
#include "../common.h"

#include <algorithm>
#include <bitset>
#include <map>

namespace talvex_textnorm::lang::tl::taggers {

namespace {

using StringSet = std::unordered_set<std::string, TableHasher>;

// Lines with fewer than two fields are dropped, and columns past the second are ignored.
Rows rows_of(const char * file) {
    Rows rows;
    for (const std::vector<std::string> & line : common::tab_rows(file)) {
        if (line.size() >= 2) {
            rows.emplace_back(line[0], line[1]);
        }
    }
    return rows;
}

Index index_of(const Rows & rows) {
    Index index;
    for (const auto & row : rows) {
        // emplace does not overwrite, so when a key occurs twice the earlier row wins and file
        // order matters.
        index.emplace(row.first, row.second);
    }
    return index;
}

// Changes only the ASCII letters, whatever the locale. Bytes of multi-byte characters pass through
// untouched, so a non-ASCII letter keeps its case.
std::string ascii_case(std::string_view word, bool upper) {
    std::string out(word);
    for (char & c : out) {
        if (upper && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (!upper && c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// The values in all three are full month names as spelled in the file; only the keys differ.
struct Months {
    Index numbers;
    Index abbreviations;
    Index all;
};

const Months & months() {
    static const Months MONTHS = [] {
        Months m;
        for (const std::vector<std::string> & line : common::tab_rows("tl-months.tsv")) {
            // at() throws on a line without a second column, whereas the third column is optional.
            const std::string & name = line.at(1);
            m.numbers.emplace(line[0], name);
            // Full names go in before this month's abbreviations. A form already present keeps its
            // first month.
            for (const std::string & form : {name, ascii_case(name, false), ascii_case(name, true)}) {
                m.all.emplace(form, name);
            }
            std::string_view abbrs = line.size() > 2 ? std::string_view(line[2]) : std::string_view();
            // Splits the third column at blanks. For "ab cd", blank is 2, so "ab" is taken and
            // "cd" remains; the next find gives npos, substr takes the whole rest, and the view is
            // emptied to end the loop.
            while (!abbrs.empty()) {
                const size_t blank = abbrs.find(' ');
                const std::string_view abbr = abbrs.substr(0, blank);
                for (const std::string & form : {std::string(abbr), ascii_case(abbr, false), ascii_case(abbr, true)}) {
                    m.abbreviations.emplace(form, name);
                    m.all.emplace(form, name);
                }
                abbrs = blank == std::string_view::npos ? std::string_view() : abbrs.substr(blank + 1);
            }
        }
        return m;
    }();
    return MONTHS;
}

// A set of code points whose ASCII members are looked up as bits: a span is mostly ASCII.
class CharSet {
public:
    // Keeps a view, not a copy, so the characters passed in must outlive the set. String literals
    // and static strings qualify.
    explicit CharSet(std::u32string_view members) : rest_(members) {
        for (const char32_t c : members) {
            if (c < 128) {
                ascii_.set(c);
            }
        }
    }
    // The range check must come first, since bitset::test throws for a position of 128 or more.
    bool has(char32_t c) const { return c < 128 ? ascii_.test(c) : text::among(rest_, c); }

private:
    std::bitset<128>    ascii_;
    std::u32string_view rest_;
};

}  // namespace

// 64-bit FNV-1a over the bytes, with one extra 0xff byte mixed in at the end. The cast to unsigned
// char keeps bytes above 127 from being sign-extended where char is signed, which would change the
// hash.
size_t TableHasher::operator()(std::string_view s) const {
    uint64_t h = 14695981039346656037ULL;
    for (const char c : s) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    h = (h ^ 0xffU) * 1099511628211ULL;
    return static_cast<size_t>(h);
}

// Returns null when the key is absent. Otherwise the pointer leads into the index itself, so it is
// valid only while that entry exists.
const std::string * find(const Index & index, std::string_view key) {
    const auto it = index.find(std::string(key));
    return it == index.end() ? nullptr : &it->second;
}

// Measured in bytes, not characters; an empty index gives 0.
size_t longest_key(const Index & index) {
    size_t longest = 0;
    for (const auto & entry : index) {
        longest = std::max(longest, entry.first.size());
    }
    return longest;
}

const Index & DENOM_INDEX() {
    static const Index TABLE = index_of(rows_of("tl-denominators.tsv"));
    return TABLE;
}

const Index & ZONES_INDEX() {
    static const Index TABLE = index_of(rows_of("tl-zones.tsv"));
    return TABLE;
}

const Index & MEASURES_INDEX() {
    static const Index TABLE = index_of(rows_of("tl-measures.tsv"));
    return TABLE;
}

const Index & WHITELIST_INDEX() {
    static const Index TABLE = index_of(rows_of("tl-whitelist.tsv"));
    return TABLE;
}

const Rows & CURRENCY_ROWS() {
    static const Rows ROWS = rows_of("tl-currencies.tsv");
    return ROWS;
}

const Index & CURRENCY_INDEX() {
    static const Index TABLE = index_of(CURRENCY_ROWS());
    return TABLE;
}

const Index & MONTH_NUM_INDEX() {
    return months().numbers;
}

const Index & MONTH_ABBR_INDEX() {
    return months().abbreviations;
}

const Index & MONTHS_INDEX() {
    return months().all;
}

// Case matters here: "k" and "M" are keys, but "K", "m", "b" and "t" are not, although
// MONEY_QUANTITY_ROWS accepts them. Changing a key also affects is_quantity_end and
// is_number_letter, whose literals mirror this list.
const Rows & QUANTITY_ROWS() {
    static const Rows ROWS = {{"libo", "libo"},       {"k", "libo"},        {"milyon", "milyon"},
                              {"M", "milyon"},        {"bilyon", "bilyon"}, {"B", "bilyon"},
                              {"trilyon", "trilyon"}, {"T", "trilyon"},     {"bn", "bilyon"}};
    return ROWS;
}

const Rows & MONEY_QUANTITY_ROWS() {
    static const Rows ROWS = {{"k", "libo"},   {"K", "libo"},    {"m", "milyon"},  {"M", "milyon"}, {"b", "bilyon"},
                              {"B", "bilyon"}, {"t", "trilyon"}, {"T", "trilyon"}, {"bn", "bilyon"}};
    return ROWS;
}

const StringSet & TIME_CONTINUATIONS() {
    static const StringSet SET = [] {
        StringSet set;
        for (const char * marker :
             {"am", "AM", "pm", "PM", "a.m.", "A.M.", "n.u.", "p.m.", "P.M.", "n.h.", "n.g.", "n.t.", "NN", "MN"}) {
            common::insert_char_prefixes(set, marker);
        }
        // Zone keys count as continuations too, so the first call also loads the zone table.
        for (const auto & zone : ZONES_INDEX()) {
            common::insert_char_prefixes(set, zone.first);
        }
        return set;
    }();
    return SET;
}

const StringSet & WHITELIST_PREFIXES() {
    static const StringSet SET = [] {
        StringSet set;
        for (const auto & row : WHITELIST_INDEX()) {
            common::insert_char_prefixes(set, row.first);
        }
        return set;
    }();
    return SET;
}

const Rows & DOMAIN_ENDINGS() {
    static const Rows ROWS = [] {
        Rows rows = rows_of("tl-domains.tsv");
        // Longer endings come first, so a front-to-back scan meets ".com.ph" (7 bytes) before
        // ".ph" (3 bytes) if both are listed. The stable sort leaves endings of equal length in
        // file order.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto & a, const auto & b) { return a.first.size() > b.first.size(); });
        return rows;
    }();
    return ROWS;
}

const std::vector<std::string> & REGNAL_NAMES() {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        for (const std::vector<std::string> & line : common::tab_rows("tl-regnal.tsv")) {
            names.push_back(line.at(0));
        }
        return names;
    }();
    return NAMES;
}

bool spaced_unit_only(std::string_view unit) {
    return unit == "cd" || unit == "A" || unit == "J" || unit == "K" || unit == "N" || unit == "s" || unit == "t";
}

// These are the last characters of the QUANTITY_ROWS keys: "libo" gives o, "milyon" and "bn" give
// n, and the single letters stand for themselves.
bool is_quantity_end(char32_t c) {
    return text::among(U"BMTkno", c);
}

// A literal list, not derived from tl-measures.tsv: a unit added there with a new last character
// does not extend it.
bool is_measure_end(char32_t c) {
    static const CharSet SET(U"%.23ABCFJKLNPVWabcdghiklmnoprstwz°²³Ω‰″℃℉");
    return SET.has(c);
}

bool is_whitelist_start(char32_t c) {
    // The first characters of the whitelist's keys.
    static const std::u32string FIRSTS = [] {
        std::u32string firsts;
        for (const auto & row : WHITELIST_INDEX()) {
            size_t i = 0;
            const char32_t first = text::next_char(row.first, i);
            if (firsts.find(first) == std::u32string::npos) {
                firsts.push_back(first);
            }
        }
        return firsts;
    }();
    static const CharSet SET(FIRSTS);
    return SET.has(c);
}

// The letters that occur anywhere in the QUANTITY_ROWS keys, not just at their ends; "trilyon",
// for instance, brings in r and y.
bool is_number_letter(char32_t c) {
    static const CharSet SET(U"BMTbiklmnorty");
    return SET.has(c);
}

// Maps a unit's last character to the distinct byte lengths of units ending in it, in file order.
// With "m", "km" and "cm" in the file, 'm' gives {1, 2}, so a caller need only try suffixes of
// those sizes.
const std::vector<size_t> & unit_suffix_lengths(char32_t c) {
    static const std::map<char32_t, std::vector<size_t>> LENGTHS = [] {
        std::map<char32_t, std::vector<size_t>> lengths;
        for (const std::vector<std::string> & line : common::tab_rows("tl-measures.tsv")) {
            const std::string & unit = line.at(0);
            std::vector<size_t> & list = lengths[common::last_char(unit)];
            if (std::find(list.begin(), list.end(), unit.size()) == list.end()) {
                list.push_back(unit.size());
            }
        }
        return lengths;
    }();
    // Static so that the reference returned for an unknown character stays valid after the call.
    static const std::vector<size_t> NONE;
    const auto it = LENGTHS.find(c);
    return it == LENGTHS.end() ? NONE : it->second;
}

}  // namespace talvex_textnorm::lang::tl::taggers
