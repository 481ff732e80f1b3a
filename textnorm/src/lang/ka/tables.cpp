/*
 * Answers exact-key questions about Georgian text from embedded tables and generated number words,
 * and checks the shape of clock times. The maps are built together on first use and stay constant
 * afterwards; a second static array, derived from them, holds the key length limit and lead bytes
 * of each map. A lookup consults that summary first and reaches the hash map only when a match is
 * still possible. The set of first words of whitelist phrases is built separately, from the same
 * embedded rows as the whitelist map.
 */
#include "tables.h"

#include "../../embedded.h"
#include "../../fatal.h"
#include "graph_utils.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::ka {

namespace {

// FNV-1a over the key and one more step on 0xFF: no seed, the same maps in every run.
struct TableHasher {
    // The cast to unsigned char keeps UTF-8 bytes from 0x80 up from being sign-extended where char
    // is signed, which would change the hash between platforms.
    size_t operator()(std::string_view key) const {
        uint64_t h = 14695981039346656037ULL;
        for (const char c : key) {
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
        h = (h ^ 0xFFu) * 1099511628211ULL;
        return static_cast<size_t>(h);
    }
};

using Map = std::unordered_map<std::string, std::string, TableHasher, std::equal_to<>>;

constexpr size_t TABLE_COUNT = 11;

std::string_view data(const char * name) {
    const std::string_view bytes = talvex_textnorm_data(name);
    if (bytes.empty()) {
        fatal(std::string("missing embedded table ") + name);
    }
    return bytes;
}

// When a key occurs in several rows the first one wins, since emplace leaves an existing entry
// alone.
Map read_map(const char * name) {
    Map map;
    for_each_row(data(name), [&](std::string_view key, std::string_view value) {
        map.emplace(std::string(key), std::string(value));
    });
    return map;
}

// Number words under their digits: two-digit keys below `two_digit_end`, one-digit keys
// 0 to 9, plain keys below `plain_end`.
Map number_map(unsigned two_digit_end, unsigned plain_end) {
    Map map;
    for (unsigned v = 0; v < two_digit_end; ++v) {
        // Both digits are written, so 7 is stored as "07" here and as "7" by the loop below. The
        // arithmetic gives a digit pair only while two_digit_end is at most 100.
        const std::string key = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
        map.emplace(key, graph_utils::under_thousand(v));
    }
    for (unsigned v = 0; v < plain_end; ++v) {
        map.emplace(std::to_string(v), graph_utils::under_thousand(v));
    }
    return map;
}

// The position in this array is the numeric value of Table, so entries must keep the enum's order
// and TABLE_COUNT must match both.
const std::array<Map, TABLE_COUNT> & tables() {
    static const std::array<Map, TABLE_COUNT> TABLES = {
        read_map("ka-whitelist.tsv"),
        read_map("ka-units-georgian.tsv"),
        read_map("ka-units-latin.tsv"),
        read_map("ka-periods.tsv"),
        read_map("ka-minor-currencies.tsv"),
        read_map("ka-month-numbers.tsv"),
        read_map("ka-month-names.tsv"),
        // The hours run to 24 for 24:00, which ends the day.
        number_map(25, 10),
        number_map(60, 10),
        read_map("ka-symbols.tsv"),
        number_map(0, 20),
    };
    return TABLES;
}

// The longest key and the first bytes of the keys of one table: a text that is longer or
// begins otherwise is answered without building a key string and hashing it.
struct KeyShape {
    // Counted in bytes, not characters: a Georgian letter takes three in UTF-8.
    size_t longest = 0;
    std::bitset<256> leads;
};

const std::array<KeyShape, TABLE_COUNT> & key_shapes() {
    static const std::array<KeyShape, TABLE_COUNT> SHAPES = [] {
        std::array<KeyShape, TABLE_COUNT> shapes{};
        for (size_t t = 0; t < TABLE_COUNT; ++t) {
            for (const auto & row : tables()[t]) {
                shapes[t].longest = std::max(shapes[t].longest, row.first.size());
                if (!row.first.empty()) {
                    shapes[t].leads.set(static_cast<unsigned char>(row.first[0]));
                }
            }
        }
        return shapes;
    }();
    return SHAPES;
}

}  // namespace

// The returned view points into a string owned by the static map, so it outlives the call and the
// caller's key. An empty key skips the lead test and is decided by the map itself.
std::optional<std::string_view> lookup(Table table, std::string_view key) {
    const KeyShape & shape = key_shapes()[static_cast<size_t>(table)];
    if (key.size() > shape.longest || (!key.empty() && !shape.leads.test(static_cast<unsigned char>(key[0])))) {
        return std::nullopt;
    }
    const Map & map = tables()[static_cast<size_t>(table)];
    // The hasher is not transparent, so find needs a real std::string; the shape test above spares
    // most of that cost.
    const auto found = map.find(std::string(key));
    if (found == map.end()) {
        return std::nullopt;
    }
    return std::string_view(found->second);
}

// True means only that some key starts with this byte, so a full lookup must still confirm; false
// rules out every non-empty key.
bool key_lead(Table table, char lead) {
    return key_shapes()[static_cast<size_t>(table)].leads.test(static_cast<unsigned char>(lead));
}

bool whitelist_first(std::string_view word) {
    static const std::unordered_set<std::string> FIRST = [] {
        std::unordered_set<std::string> first;
        for_each_row(data("ka-whitelist.tsv"), [&](std::string_view key, std::string_view) {
            const size_t space = key.find(' ');
            // Keys without a space are left out, so a word that is only a complete entry by itself
            // gives false.
            if (space != std::string_view::npos) {
                first.emplace(key.substr(0, space));
            }
        });
        return first;
    }();
    return FIRST.count(std::string(word)) != 0;
}

bool simple_clock(std::string_view text) {
    const size_t colon = text.find(':');
    // This also rejects text without a colon, as npos is neither 1 nor 2.
    if (colon != 1 && colon != 2) {
        return false;
    }
    const std::string_view hours = text.substr(0, colon);
    const std::string_view minutes = text.substr(colon + 1);
    if (minutes.size() != 2 || !common::all_ascii_digits(hours) || !common::all_ascii_digits(minutes)) {
        return false;
    }
    // Hours above 23 pass only as "24:00": "24:30" and "25:00" fail, while "9:05" skips this
    // branch and is judged by its minutes.
    if (hours.size() == 2 && (hours[0] > '2' || (hours[0] == '2' && hours[1] > '3'))) {
        return hours == "24" && minutes == "00";
    }
    return minutes[0] <= '5';
}

}  // namespace talvex_textnorm::lang::ka
