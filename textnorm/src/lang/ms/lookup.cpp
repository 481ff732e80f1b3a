#include "lookup.h"

#include "../../embedded.h"
#include "../../fatal.h"
#include "../common.h"
#include "other.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

namespace talvex_textnorm::lang::ms {

namespace {

constexpr std::array<const char *, 8> TABLE_FILES = {
    "ms-months-by-number.tsv", "ms-months.tsv", "ms-month-abbreviations.tsv", "ms-zones.tsv",
    "ms-whitelist.tsv",        "ms-units.tsv",  "ms-time-units.tsv",          "ms-symbols.tsv",
};

// One table's rows sorted by key bytes, the first row of each key only.
using Index = std::vector<Row>;

Index index_of(std::string_view text) {
    Index index;
    for (const Row & row : rows(text)) {
        if (!row.key.empty()) {
            index.push_back(row);
        }
    }
    std::stable_sort(index.begin(), index.end(), [](const Row & a, const Row & b) { return a.key < b.key; });
    index.erase(std::unique(index.begin(), index.end(), [](const Row & a, const Row & b) { return a.key == b.key; }),
                index.end());
    return index;
}

const std::array<Index, TABLE_FILES.size()> & tables() {
    static const std::array<Index, TABLE_FILES.size()> TABLES = [] {
        std::array<Index, TABLE_FILES.size()> built;
        for (size_t i = 0; i < TABLE_FILES.size(); ++i) {
            built[i] = index_of(data(TABLE_FILES[i]));
        }
        return built;
    }();
    return TABLES;
}

// Words after which a span may cross a blank besides the words of table keys and the
// books of the Bible: the context words of the calendar, Roman-numeral and era readings,
// the postcode's name, the maker before an aircraft's type, the names of a surah and a runway,
// the words a version follows, those of a discount, the word of a flight and its airlines' codes,
// the names of an account's and an identity card's number, the word of a booking, and the names
// of a port and a radio whose version follows.
constexpr std::array<std::string_view, 72> CONTEXT_WORDS = {
    "poskod",   "boeing",   "no",       "tahun",      "era",     "abad",    "pukul",    "pkl",       "jam",
    "bab",      "bahagian", "jilid",    "volum",      "volume",  "seksyen", "fasal",    "pasal",     "ayat",
    "lampiran", "buku",     "siri",     "peringkat",  "tahap",   "fasa",    "kelas",    "semester",  "suku",
    "perang",   "dunia",    "sm",       "seu",        "bc",      "bce",     "ad",       "ce",        "eu",
    "m",        "h",        "i",        "v",          "x",       "l",       "c",        "d",         "qs",
    "surah",    "landasan", "versi",    "ios",        "android", "diskaun", "potongan", "sale",      "penerbangan",
    "mh",       "ak",       "od",       "fy",         "tr",      "sq",      "ga",       "akaun",     "kp",
    "tengah",   "tgh",      "tempahan", "pengenalan", "mykad",   "usb",     "usb-c",    "bluetooth", "runway",
};

// The tables whose key words start spans across a blank, the regnal table among them.
constexpr std::array<const char *, 10> START_FILES = {
    "ms-whitelist.tsv",  "ms-currencies.tsv", "ms-months.tsv", "ms-month-abbreviations.tsv", "ms-quantities.tsv",
    "ms-scale-letters.tsv", "ms-units.tsv",   "ms-time-units.tsv", "ms-zones.tsv",           "ms-regnal.tsv",
};

struct Starts {
    std::unordered_set<std::string> words;
    size_t                          max_length = 0;
};

const Starts & start_words() {
    static const Starts STARTS = [] {
        Starts s;
        for (const char * file : START_FILES) {
            for (const Row & row : rows(data(file))) {
                for (std::string_view word : common::split(row.key, ' ')) {
                    s.words.insert(common::ascii_lower(word));
                }
            }
        }
        for (std::string_view word : CONTEXT_WORDS) {
            s.words.emplace(word);
        }
        for (std::string_view book : other::BIBLE_BOOKS) {
            s.words.insert(common::ascii_lower(book));
        }
        for (const std::string & word : s.words) {
            s.max_length = std::max(s.max_length, word.size());
        }
        return s;
    }();
    return STARTS;
}

}  // namespace

std::string_view data(const char * name) {
    const std::string_view bytes = talvex_textnorm_data(name);
    if (bytes.empty()) {
        fatal(std::string("missing embedded table ") + name);
    }
    return bytes;
}

std::vector<Row> rows(std::string_view text) {
    std::vector<Row> out;
    common::for_each_line(text, [&out](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return;
        }
        out.push_back({line.substr(0, tab), line.substr(tab + 1)});
    });
    return out;
}

ByLastByte by_last_byte(std::string_view text) {
    ByLastByte lists;
    for (const Row & row : rows(text)) {
        if (!row.key.empty()) {
            lists[static_cast<unsigned char>(row.key.back())].push_back(row);
        }
    }
    return lists;
}

std::optional<std::string_view> lookup(Table table, std::string_view key) {
    if (key.empty()) {
        return std::nullopt;
    }
    const Index & index = tables()[static_cast<size_t>(table)];
    const auto at =
        std::lower_bound(index.begin(), index.end(), key, [](const Row & row, std::string_view k) { return row.key < k; });
    if (at == index.end() || at->key != key) {
        return std::nullopt;
    }
    return at->value;
}

namespace can_span_space {

size_t max_length() {
    return start_words().max_length;
}

bool starts(std::string_view word) {
    return word.size() <= max_length() && start_words().words.count(common::ascii_lower(word)) > 0;
}

}  // namespace can_span_space

}  // namespace talvex_textnorm::lang::ms
