/*
 * Builds Dutch ordinals by putting the ending on the last part of the number only and leaving the
 * parts before it as cardinals. Digit strings are checked and split into thousands or millions
 * first, and the remainder below one thousand goes to a shared helper that calls itself once for
 * what follows the hundreds.
 */
#include "ordinal.h"

#include "cardinal.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::nl::ordinal {

namespace {

// The index is the value. Slot 0 only keeps that alignment and is never returned, as zero is
// refused before the lookup.
constexpr std::array<std::string_view, 20> ORDINAL_WORDS = {
    "",           "eerste",     "tweede",    "derde",       "vierde",     "vijfde",     "zesde",
    "zevende",    "achtste",    "negende",   "tiende",      "elfde",      "twaalfde",   "dertiende",
    "veertiende", "vijftiende", "zestiende", "zeventiende", "achttiende", "negentiende"};

// Dereferences without a test, so `n` must be a number that cardinal::raw can read; the callers
// here pass 2 to 999.
std::string cardinal_words(uint64_t n) {
    return *cardinal::raw(std::to_string(n));
}

}  // namespace

std::optional<std::string> under_thousand(unsigned n) {
    if (n == 0) {
        return std::nullopt;
    }
    if (n < 20) {
        return std::string(ORDINAL_WORDS[n]);
    }
    if (n < 100) {
        return cardinal_words(n) + "ste";
    }
    std::string out = n < 200 ? "honderd" : cardinal_words(n / 100) + "honderd";
    if (n % 100 == 0) {
        return out + "ste";
    }
    // The remainder is 1 to 99 here, so the inner call has a value: 103 gives "honderd" + "derde".
    return out + *under_thousand(n % 100);
}

std::optional<std::string> raw(std::string_view digits) {
    if (digits.size() > 9 || !common::only_ascii_digits(digits) || digits[0] == '0') {
        return std::nullopt;
    }
    const uint64_t n = digits_value(digits);
    if (n < 1000) {
        return under_thousand(static_cast<unsigned>(n));
    }
    if (n < 1000000) {
        const unsigned rest = static_cast<unsigned>(n % 1000);
        // 2021 becomes "tweeduizend eenentwintigste", but 2000 has no remainder and takes the
        // ending itself: "tweeduizendste".
        if (rest != 0) {
            const std::string thousands = n < 2000 ? "duizend" : cardinal_words(n / 1000) + "duizend";
            return thousands + " " + *under_thousand(rest);
        }
        return n == 1000 ? "duizendste" : cardinal_words(n / 1000) + "duizendste";
    }
    if (n % 1000000 != 0 || n > 999000000) {
        return std::nullopt;
    }
    return n == 1000000 ? "miljoenste" : cardinal_words(n / 1000000) + " miljoenste";
}

}  // namespace talvex_textnorm::lang::nl::ordinal
