#include "roman.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::sk::roman {

namespace {

constexpr std::array<std::string_view, 21> NUMERALS = {"I",   "II",   "III",   "IV",  "V",   "VI",   "VII",
                                                       "VIII", "IX",  "X",     "XI",  "XII", "XIII", "XIV",
                                                       "XV",  "XVI",  "XVII", "XVIII", "XIX", "XX",  "XXI"};
struct Ordinal {
    std::string_view masculine, feminine, neuter;
};
constexpr std::array<Ordinal, 21> ORDINALS = {{
    {"prvý", "prvá", "prvé"},
    {"druhý", "druhá", "druhé"},
    {"tretí", "tretia", "tretie"},
    {"štvrtý", "štvrtá", "štvrté"},
    {"piaty", "piata", "piate"},
    {"šiesty", "šiesta", "šieste"},
    {"siedmy", "siedma", "siedme"},
    {"ôsmy", "ôsma", "ôsme"},
    {"deviaty", "deviata", "deviate"},
    {"desiaty", "desiata", "desiate"},
    {"jedenásty", "jedenásta", "jedenáste"},
    {"dvanásty", "dvanásta", "dvanáste"},
    {"trinásty", "trinásta", "trináste"},
    {"štrnásty", "štrnásta", "štrnáste"},
    {"pätnásty", "pätnásta", "pätnáste"},
    {"šestnásty", "šestnásta", "šestnáste"},
    {"sedemnásty", "sedemnásta", "sedemnáste"},
    {"osemnásty", "osemnásta", "osemnáste"},
    {"devätnásty", "devätnásta", "devätnáste"},
    {"dvadsiaty", "dvadsiata", "dvadsiate"},
    {"dvadsiaty prvý", "dvadsiata prvá", "dvadsiate prvé"},
}};
constexpr std::array<std::string_view, 8> MASCULINE_WORDS = {"Diel",  "diel",  "Oddiel", "oddiel",
                                                             "Zväzok", "zväzok", "Článok", "článok"};
constexpr std::array<std::string_view, 6> FEMININE_WORDS = {"Hlava", "hlava",    "Časť",
                                                            "časť",  "Kapitola", "kapitola"};
constexpr std::array<std::string_view, 5> CENTURY_WORDS = {"st.", "stor.", "storočie", "storočia", "storočí"};
constexpr std::array<std::string_view, 4> SPELLED = {"MIX", "XL", "CD", "DJ"};

// The index of a numeral, without one final period, or -1.
int numeral(std::string_view text) {
    if (common::ends_with(text, ".")) {
        text.remove_suffix(1);
    }
    for (size_t i = 0; i < NUMERALS.size(); ++i) {
        if (NUMERALS[i] == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

const std::vector<std::string> & rulers() {
    static const std::vector<std::string> RULERS = [] {
        std::vector<std::string> out;
        for (const std::vector<std::string> & row : common::tab_rows("sk-rulers.tsv")) {
            out.push_back(row[0]);
        }
        return out;
    }();
    return RULERS;
}

Text roman(std::string_view text) {
    if (common::contains(SPELLED, text)) {
        std::string out;
        for (char c : text) {
            if (!out.empty()) {
                out += ' ';
            }
            out += c;
        }
        return out;
    }
    const size_t last = text.rfind(' ');
    if (last != std::string_view::npos) {
        const std::string_view word = text.substr(0, last);
        const int n = numeral(text.substr(last + 1));
        const bool masculine = common::contains(MASCULINE_WORDS, word) || common::contains(rulers(), word);
        const bool feminine = common::contains(FEMININE_WORDS, word);
        if (n >= 0 && (masculine || feminine)) {
            if (!building()) {
                return std::string();
            }
            const Ordinal & o = ORDINALS[static_cast<size_t>(n)];
            return std::string(word) + " " + std::string(masculine ? o.masculine : o.feminine);
        }
    }
    const size_t first = text.find(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view century = text.substr(first + 1);
    const int n = numeral(text.substr(0, first));
    if (n < 0 || !common::contains(CENTURY_WORDS, century)) {
        return std::nullopt;
    }
    if (!building()) {
        return std::string();
    }
    return std::string(ORDINALS[static_cast<size_t>(n)].neuter) + " " + std::string(century);
}

}  // namespace talvex_textnorm::lang::sk::roman
