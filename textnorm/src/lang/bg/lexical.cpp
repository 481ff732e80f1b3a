#include "lexical.h"

#include "../common.h"
#include "ordinal.h"

namespace talvex_textnorm::lang::bg::lexical {

namespace {

constexpr std::array<std::string_view, 22> ROMANS = {"I",   "II",   "III",   "IV",  "V",   "VI",   "VII",   "VIII",
                                                     "IX",  "X",    "XI",    "XII", "XIII", "XIV", "XV",    "XVI",
                                                     "XVII", "XVIII", "XIX", "XX",  "XXI", "XXII"};
constexpr std::array<std::string_view, 18> FIXED_PREFIXES = {"No.",   "No",    "no.",   "no",    "№",   "ном.",
                                                             "Номер", "номер", "§",     "©",     "Глава", "глава",
                                                             "Част",  "част",  "Том",   "том",   "Действие",
                                                             "действие"};

// The Cyrillic Х that a Roman numeral is often typed with ("ХХ век", "ХIХ век").
constexpr std::string_view CYRILLIC_X = "\u0425";

// `text` with each Cyrillic Х written as X.
std::string latin_x(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const bool x = text.substr(i, CYRILLIC_X.size()) == CYRILLIC_X;
        out.append(x ? std::string_view("X") : text.substr(i, 1));
        i += x ? CYRILLIC_X.size() : 1;
    }
    return out;
}

}  // namespace

const std::array<std::pair<std::string_view, std::string_view>, 8> SYMBOLS = {{
    {"&", "и"},
    {"©", "авторско право"},
    {"®", "регистрирана марка"},
    {"™", "търговска марка"},
    {"§", "параграф"},
    {"°", "градус"},
    {"%", "процент"},
    {"‰", "промил"},
}};

const std::array<std::pair<std::string_view, std::string_view>, 5> POWERS = {{
    {"x^2", "хикс на квадрат"},
    {"y^3", "игрек на куб"},
    {"2^3", "две на трета степен"},
    {"3^2", "три на квадрат"},
    {"10^6", "десет на шеста степен"},
}};

const std::map<std::string, std::vector<std::string>, std::less<>> & whitelist() {
    static const auto TABLE = [] {
        std::map<std::string, std::vector<std::string>, std::less<>> out;
        for_each_row("bg-whitelist.tsv", [&out](const std::vector<std::string_view> & fields) {
            if (fields.size() == 2) {
                out[std::string(fields[0])].emplace_back(fields[1]);
            }
        });
        return out;
    }();
    return TABLE;
}

const std::vector<std::string> & monarchs() {
    static const auto NAMES = [] {
        std::vector<std::string> out;
        for_each_row("bg-monarchs.tsv",
                     [&out](const std::vector<std::string_view> & fields) { out.emplace_back(fields[0]); });
        return out;
    }();
    return NAMES;
}

bool is_queen(std::string_view name) {
    static const auto QUEENS = [] {
        std::vector<std::string> out;
        for_each_row("bg-monarchs.tsv", [&out](const std::vector<std::string_view> & fields) {
            if (fields.size() > 1 && fields[1] == "f") {
                out.emplace_back(fields[0]);
            }
        });
        return out;
    }();
    return common::contains(QUEENS, name);
}

// The whitelist forms of one character follow the map's sorted order, so the lists do not
// depend on a hash seed.
const std::unordered_map<char32_t, std::vector<std::string>> & whitelist_prefixes() {
    static const auto INDEX = [] {
        std::unordered_map<char32_t, std::vector<std::string>> out;
        const auto add = [&out](std::string_view form) {
            size_t i = 0;
            out[text::next_char(form, i)].emplace_back(form);
        };
        for (const auto & entry : whitelist()) {
            add(entry.first);
        }
        for (const auto & symbol : SYMBOLS) {
            add(symbol.first);
        }
        for (const auto & power : POWERS) {
            add(power.first);
        }
        return out;
    }();
    return INDEX;
}

const std::set<std::string, std::less<>> & multiword_prefixes() {
    static const auto WORDS = [] {
        std::set<std::string, std::less<>> out;
        for (const auto & entry : whitelist()) {
            const size_t space = entry.first.find(' ');
            if (space != std::string::npos) {
                out.insert(entry.first.substr(0, space));
            }
        }
        out.insert(FIXED_PREFIXES.begin(), FIXED_PREFIXES.end());
        for (const std::string & name : monarchs()) {
            out.insert(name.substr(0, name.find(' ')));
        }
        for (std::string_view roman : ROMANS) {
            out.insert(std::string(roman));
            std::string cyrillic;
            for (const char c : roman) {
                cyrillic.append(c == 'X' ? CYRILLIC_X : std::string_view(&c, 1));
            }
            out.insert(std::move(cyrillic));
        }
        return out;
    }();
    return WORDS;
}

unsigned roman_number(std::string_view text) {
    const std::string latin = latin_x(text);
    for (size_t i = 0; i < ROMANS.size(); ++i) {
        if (ROMANS[i] == latin) {
            return static_cast<unsigned>(i + 1);
        }
    }
    return 0;
}

std::optional<std::string> roman(std::string_view text, Gender gender) {
    const unsigned number = roman_number(text);
    return number > 0 ? ordinal::ordinal(std::to_string(number), gender) : std::nullopt;
}

}  // namespace talvex_textnorm::lang::bg::lexical
