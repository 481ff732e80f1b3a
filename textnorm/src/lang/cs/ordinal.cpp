#include "ordinal.h"

#include "graph_utils.h"

#include "../common.h"

#include "../../text.h"

#include <array>
#include <unordered_set>

namespace talvex_textnorm::lang::cs::ordinal {

namespace {

constexpr std::array<std::string_view, 20> UNITS = {
    "",         "první",     "druhý",      "třetí",     "čtvrtý",    "pátý",      "šestý",
    "sedmý",    "osmý",      "devátý",     "desátý",    "jedenáctý", "dvanáctý",  "třináctý",
    "čtrnáctý", "patnáctý",  "šestnáctý",  "sedmnáctý", "osmnáctý",  "devatenáctý"};
constexpr std::array<std::string_view, 10> TENS = {"",          "",          "dvacátý",    "třicátý",  "čtyřicátý",
                                                   "padesátý",  "šedesátý",  "sedmdesátý", "osmdesátý", "devadesátý"};
constexpr std::array<std::string_view, 10> HUNDREDS = {"",        "stý",      "dvoustý",   "třístý",  "čtyřstý",
                                                       "pětistý", "šestistý", "sedmistý",  "osmistý", "devítistý"};
constexpr std::array<std::string_view, 4> THOUSANDS = {"", "tisíc", "dva tisíce", "tři tisíce"};

struct Roman {
    std::string_view numeral;
    uint64_t         value;
};

constexpr std::array<Roman, 24> ROMANS = {{
    {"I", 1},     {"II", 2},    {"III", 3},  {"IV", 4},    {"V", 5},      {"VI", 6},    {"VII", 7},  {"VIII", 8},
    {"IX", 9},    {"X", 10},    {"XI", 11},  {"XII", 12},  {"XIII", 13},  {"XIV", 14},  {"XV", 15},  {"XVI", 16},
    {"XVII", 17}, {"XVIII", 18}, {"XIX", 19}, {"XX", 20},  {"XXI", 21},   {"XXII", 22}, {"XXV", 25}, {"XXX", 30},
}};

constexpr std::array<std::string_view, 18> DIVISION_WORDS = {
    "Hlava",    "hlava", "Část",    "část", "Oddíl", "oddíl",  "Kapitola", "kapitola", "Paragraf",
    "paragraf", "Sekce", "Section", "Díl",  "díl",   "Svazek", "svazek",   "Dějství",  "dějství"};

// The ruler names of cs-rulers.tsv: name, then "king" or "queen".
struct Rulers {
    std::unordered_set<std::string> kings;
    std::unordered_set<std::string> queens;
};

const Rulers & rulers() {
    static const Rulers TABLE = [] {
        Rulers built;
        for (const std::vector<std::string> & row : common::tab_rows("cs-rulers.tsv")) {
            (row.at(1) == "queen" ? built.queens : built.kings).insert(row.at(0));
        }
        return built;
    }();
    return TABLE;
}

std::optional<std::string> inflected(uint64_t n, std::string_view ending) {
    std::optional<std::string> words = ordinal(n);
    if (!words) {
        return std::nullopt;
    }
    std::string out;
    size_t from = 0;
    for (;;) {
        size_t end = words->find(' ', from);
        std::string_view word = std::string_view(*words).substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (!out.empty()) {
            out += ' ';
        }
        if (common::ends_with(word, "ý")) {
            out += word.substr(0, word.size() - 2);
            out += ending;
        } else {
            out += word;
        }
        if (end == std::string::npos) {
            break;
        }
        from = end + 1;
    }
    return out;
}

}  // namespace

std::optional<std::string> ordinal(uint64_t n) {
    if (n == 0) {
        return std::nullopt;
    }
    if (n < 20) {
        return std::string(UNITS[n]);
    }
    if (n < 100) {
        std::string out(TENS[n / 10]);
        if (n % 10 != 0) {
            out += ' ';
            out += UNITS[n % 10];
        }
        return out;
    }
    if (n < 1000) {
        if (n % 100 == 0) {
            return std::string(HUNDREDS[n / 100]);
        }
        std::string out = graph_utils::under_thousand(n - n % 100, false);
        return out + " " + *ordinal(n % 100);
    }
    if (n == 1000) {
        return std::string("tisící");
    }
    if (n == 2000) {
        return std::string("dvoutisící");
    }
    if (n / 1000 <= 3 && n % 1000 != 0) {
        return std::string(THOUSANDS[n / 1000]) + " " + *ordinal(n % 1000);
    }
    return std::nullopt;
}

std::optional<std::string> fem(uint64_t n) {
    return inflected(n, "á");
}

std::optional<std::string> neut(uint64_t n) {
    return inflected(n, "é");
}

std::optional<std::string> plural(uint64_t n) {
    return inflected(n, "ých");
}

std::optional<uint64_t> roman(std::string_view text) {
    for (const Roman & r : ROMANS) {
        if (r.numeral == text) {
            return r.value;
        }
    }
    return std::nullopt;
}

std::string capitalize(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    size_t i = 0;
    text::next_char(text, i);
    return text::py_capitalize(text.substr(0, i)) + std::string(text.substr(i));
}

bool is_ruler_name(std::string_view word) {
    return rulers().kings.count(std::string(word)) != 0;
}

bool is_queen_name(std::string_view word) {
    return rulers().queens.count(std::string(word)) != 0;
}

bool may_cross_space(std::string_view word) {
    if (word.empty() || word == ".") {
        return false;
    }
    std::string_view body = word;
    if (body.back() == '.') {
        body.remove_suffix(1);
    }
    if (std::all_of(body.begin(), body.end(), [](char c) { return c == 'I' || c == 'V' || c == 'X'; })) {
        return true;
    }
    return common::contains(DIVISION_WORDS, word) || is_ruler_name(word) || is_queen_name(word);
}

}  // namespace talvex_textnorm::lang::cs::ordinal
