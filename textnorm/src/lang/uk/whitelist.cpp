/*
 * Answers lookups for abbreviations, context words and Roman numerals. The tables are read on
 * first use into function-local statics and then shared by reference, so a later change to their
 * data is not seen by a running process. numeral_context gives the gender and roman the value of a
 * numeral, independently of each other.
 */
#include "whitelist.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::uk::whitelist {

namespace {

constexpr std::array<std::string_view, 8> MASCULINE_CONTEXT = {"Том",    "том",    "Розділ", "розділ",
                                                               "Епізод", "епізод", "Сезон",  "сезон"};
constexpr std::array<std::string_view, 6> FEMININE_CONTEXT = {"Глава", "глава", "Частина", "частина", "Дія", "дія"};

// The queens' names of uk-regnal-names.tsv, marked "f".
const std::vector<std::string> & queen_names() {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> out;
        for (const std::vector<std::string> & row : common::tab_rows("uk-regnal-names.tsv")) {
            // A row without a second column is simply not a queen's here.
            if (row.size() > 1 && row[1] == "f") {
                out.push_back(row[0]);
            }
        }
        return out;
    }();
    return NAMES;
}

}  // namespace

const std::vector<Abbreviation> & abbreviations() {
    static const std::vector<Abbreviation> ABBREVIATIONS = [] {
        std::vector<Abbreviation> out;
        for (const std::vector<std::string> & row : common::tab_rows("uk-abbreviations.tsv")) {
            // A row with fewer than two columns makes at() throw, and the load is tried again on
            // the next call.
            out.push_back({row.at(0), row.at(1)});
        }
        return out;
    }();
    return ABBREVIATIONS;
}

bool is_abbreviation_key(std::string_view word) {
    for (const Abbreviation & a : abbreviations()) {
        if (a.key == word) {
            return true;
        }
    }
    return false;
}

const std::vector<std::string> & regnal_names() {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> out;
        for (const std::vector<std::string> & row : common::tab_rows("uk-regnal-names.tsv")) {
            out.push_back(row.at(0));
        }
        return out;
    }();
    return NAMES;
}

std::optional<bool> numeral_context(std::string_view word) {
    // The feminine test must come first: regnal_names takes its names from the same table without
    // looking at the mark, so a queen's name would otherwise give false.
    if (common::contains(FEMININE_CONTEXT, word) || common::contains(queen_names(), word)) {
        return true;
    }
    if (common::contains(MASCULINE_CONTEXT, word) || common::contains(regnal_names(), word)) {
        return false;
    }
    return std::nullopt;
}

std::optional<unsigned> roman(std::string_view text) {
    static const std::vector<std::string> NUMERALS = [] {
        static constexpr std::array<std::string_view, 10> UNITS = {"",  "I",  "II",  "III",  "IV",
                                                                   "V", "VI", "VII", "VIII", "IX"};
        static constexpr std::array<std::string_view, 3> TENS = {"", "X", "XX"};
        std::vector<std::string> out;
        for (unsigned v = 1; v <= 21; ++v) {
            // The empty first entries stand for a zero digit: 10 is "X" and "", 19 is "X" and
            // "IX", 21 is "XX" and "I".
            out.push_back(std::string(TENS[v / 10]) + std::string(UNITS[v % 10]));
        }
        return out;
    }();
    // Only a quick filter: "IIII" passes it but equals no entry below, so it gives none.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("IVX") != std::string_view::npos) {
        return std::nullopt;
    }
    for (size_t i = 0; i < NUMERALS.size(); ++i) {
        if (NUMERALS[i] == text) {
            return static_cast<unsigned>(i + 1);
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::uk::whitelist
