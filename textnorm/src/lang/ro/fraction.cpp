/*
 * Reads fractions and mixed numbers as lists of possible Romanian wordings. fraction takes off a
 * minus, lets pure read the whole body as a plain fraction or a rating, then tries the cuts
 * between a leading whole number and a fraction after it. The part after the cut goes to
 * mixed_part for halves and quarters and, when a blank precedes it, to pure as well. The minus is
 * put back on every result at the end. Readings are collected without removing duplicates, so
 * "3/4" gives "trei sferturi" from both FIXED and DENOMINATORS.
 */
#include "fraction.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"

#include <array>
#include <optional>

namespace talvex_textnorm::lang::ro::fraction {

namespace {

struct Fixed {
    std::string_view slash;  // "" when only the character exists
    std::string_view vulgar;
    std::string_view words;
};

constexpr std::array<Fixed, 18> FIXED = {{
    {"1/2", "½", "o jumătate"},     {"1/4", "¼", "un sfert"},       {"3/4", "¾", "trei sferturi"},
    {"1/3", "⅓", "o treime"},       {"2/3", "⅔", "două treimi"},    {"1/5", "⅕", "o cincime"},
    {"2/5", "⅖", "două cincimi"},   {"3/5", "⅗", "trei cincimi"},   {"4/5", "⅘", "patru cincimi"},
    {"1/6", "⅙", "o șesime"},       {"5/6", "⅚", "cinci șesimi"},   {"1/8", "⅛", "o optime"},
    {"3/8", "⅜", "trei optimi"},    {"5/8", "⅝", "cinci optimi"},   {"7/8", "⅞", "șapte optimi"},
    {"", "⅐", "o șeptime"},         {"", "⅑", "o noime"},           {"1/10", "⅒", "o zecime"},
}};

struct Denominator {
    std::string_view digits;
    std::string_view singular;
    std::string_view plural;
};

constexpr std::array<Denominator, 11> DENOMINATORS = {{
    {"2", "doime", "doimi"},     {"3", "treime", "treimi"},  {"4", "pătrime", "sferturi"},
    {"5", "cincime", "cincimi"}, {"6", "șesime", "șesimi"},  {"7", "șeptime", "șeptimi"},
    {"8", "optime", "optimi"},   {"9", "noime", "noimi"},    {"10", "zecime", "zecimi"},
    {"100", "sutime", "sutimi"}, {"1000", "miime", "miimi"},
}};

// The words after a whole number and "și".
constexpr std::array<Fixed, 3> MIXED = {{
    {"1/2", "½", "jumătate"},
    {"1/4", "¼", "un sfert"},
    {"3/4", "¾", "trei sferturi"},
}};

// The same 18 characters as the vulgar column of FIXED; a character added there has to be added
// here for is_vulgar to know it.
constexpr std::u32string_view VULGAR = U"½¼¾⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞⅐⅑⅒";

}  // namespace

bool is_vulgar(char32_t c) {
    return VULGAR.find(c) != std::u32string_view::npos;
}

std::vector<std::string> pure(std::string_view text) {
    std::vector<std::string> out;
    // The fixed wordings go in first, and the order matters: the measure code takes only the front
    // reading, so "1/2" before a unit is "o jumătate" and not "o doime".
    for (const Fixed & f : FIXED) {
        // Rows without a slash form are skipped in the first test, or an empty text would match
        // them.
        if ((!f.slash.empty() && text == f.slash) || text == f.vulgar) {
            out.emplace_back(f.words);
        }
    }
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return out;
    }
    const std::string_view numerator = text.substr(0, slash);
    const std::string_view denominator = text.substr(slash + 1);
    // Round the clock, 24/7, is no fraction.
    if (numerator == "24" && denominator == "7") {
        return out;
    }
    // A rating out of 5, 10, 20 or 100 with a decimal, 4,5/5, or a full one, 10/10: patru virgulă
    // cinci din cinci, zece din zece.
    const size_t comma = numerator.find(',');
    const bool scale = denominator == "5" || denominator == "10" || denominator == "20" || denominator == "100";
    if (scale && (comma != std::string_view::npos || numerator == denominator)) {
        const std::optional<std::string> whole =
            graph_utils::number(numerator.substr(0, comma), graph_utils::MASCULINE);
        // An empty string means there is no decimal part, while an empty optional means the
        // decimal part can't be read. A part with a leading zero, as in "4,05/5", is of the second
        // kind and gives no rating.
        const std::optional<std::string> tenths =
            comma == std::string_view::npos ? std::optional<std::string>("")
                                            : graph_utils::number(numerator.substr(comma + 1), graph_utils::MASCULINE);
        const std::optional<std::string> of = graph_utils::number(denominator, graph_utils::MASCULINE);
        // The size difference counts the comma itself, so at most two decimals pass: for "4,5/5"
        // it is 3 - 1 = 2.
        if (whole && tenths && of && (comma == std::string_view::npos || numerator.size() - comma <= 3)) {
            out.push_back(*whole + (tenths->empty() ? "" : " virgulă " + *tenths) + " din " + *of);
        }
        // A rating never falls through to the denominators, so "10/10" is not also read as "zece
        // zecimi".
        return out;
    }
    for (const Denominator & d : DENOMINATORS) {
        if (d.digits != denominator) {
            continue;
        }
        if (numerator == "1") {
            out.push_back("o " + std::string(d.singular));
        }
        // The denominator nouns are feminine, hence the form: "2/3" is "două treimi".
        if (const std::optional<std::string> n = graph_utils::number(numerator, graph_utils::FEMININE)) {
            out.push_back(*n + " " + std::string(d.plural));
        }
    }
    return out;
}

std::optional<std::string_view> mixed_part(std::string_view text) {
    for (const Fixed & m : MIXED) {
        if (text == m.slash || text == m.vulgar) {
            return m.words;
        }
    }
    return std::nullopt;
}

std::vector<std::string> fraction(std::string_view text) {
    std::string_view body = text;
    const bool minus = graph_utils::take_minus(body);
    std::vector<std::string> out = pure(body);
    size_t f = 0;
    // The first cut falls after one whole character, so the whole part is never empty; an empty
    // body has no character to step over.
    if (!body.empty()) {
        text::next_char(body, f);
    }
    // The whole part is a number: no cut past its characters has one.
    const size_t number_end = graph_utils::number_chars_end(body);
    // f moves by whole characters, so no cut splits a UTF-8 sequence. In "12 1/2" the slash is at
    // offset 4, and no cut past it is tried.
    while (f < body.size() && f <= number_end) {
        const std::optional<std::string> whole = graph_utils::number(body.substr(0, f), graph_utils::MASCULINE);
        const std::string_view rest = body.substr(f);
        if (whole) {
            std::string_view s = rest;
            if (common::starts_with(s, " ")) {
                s.remove_prefix(1);
            }
            // Works with or without a blank: "2½" and "2 1/2" both give "doi și jumătate".
            if (const std::optional<std::string_view> part = mixed_part(s)) {
                out.push_back(*whole + " și " + std::string(*part));
            }
            // The blank is required here, or "21/3" would also be read as 2 and 1/3, "doi și o
            // treime".
            if (common::starts_with(rest, " ")) {
                for (const std::string & p : pure(s)) {
                    out.push_back(*whole + " și " + p);
                }
            }
        }
        text::next_char(body, f);
    }
    if (minus) {
        for (std::string & r : out) {
            r.insert(0, "minus ");
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::ro::fraction
