/*
 * Writes a number from 1 to 1000 as a Romanian ordinal with its article, and gives nothing outside
 * that range. Numbers up to 19 are taken whole from a table; the others below 200 are put together
 * from the tables of tens and units, except 100, which like 1000 has words of its own. The rest
 * from 200 keep their digits and only take an ending.
 */
#include "ordinal.h"

#include "../common.h"
#include "graph_utils.h"

#include <array>
#include <string_view>

namespace talvex_textnorm::lang::ro::ordinal {

namespace {

struct Pair {
    std::string_view masculine;
    std::string_view feminine;
};

// 1 to 19, with the article.
constexpr std::array<Pair, 19> FIRST = {{
    {"primul", "prima"},
    {"al doilea", "a doua"},
    {"al treilea", "a treia"},
    {"al patrulea", "a patra"},
    {"al cincilea", "a cincea"},
    {"al șaselea", "a șasea"},
    {"al șaptelea", "a șaptea"},
    {"al optulea", "a opta"},
    {"al nouălea", "a noua"},
    {"al zecelea", "a zecea"},
    {"al unsprezecelea", "a unsprezecea"},
    {"al doisprezecelea", "a douăsprezecea"},
    {"al treisprezecelea", "a treisprezecea"},
    {"al paisprezecelea", "a paisprezecea"},
    {"al cincisprezecelea", "a cincisprezecea"},
    {"al șaisprezecelea", "a șaisprezecea"},
    {"al șaptesprezecelea", "a șaptesprezecea"},
    {"al optsprezecelea", "a optsprezecea"},
    {"al nouăsprezecelea", "a nouăsprezecea"},
}};

// 20, 30 ... 90, without the article.
constexpr std::array<Pair, 8> TENS = {{
    {"douăzecilea", "douăzecea"},
    {"treizecilea", "treizecea"},
    {"patruzecilea", "patruzecea"},
    {"cincizecilea", "cincizecea"},
    {"șaizecilea", "șaizecea"},
    {"șaptezecilea", "șaptezecea"},
    {"optzecilea", "optzecea"},
    {"nouăzecilea", "nouăzecea"},
}};

// 1 to 9 after a tens word and "și".
constexpr std::array<Pair, 9> UNITS = {{
    {"unulea", "una"},
    {"doilea", "doua"},
    {"treilea", "treia"},
    {"patrulea", "patra"},
    {"cincilea", "cincea"},
    {"șaselea", "șasea"},
    {"șaptelea", "șaptea"},
    {"optulea", "opta"},
    {"nouălea", "noua"},
}};

std::string_view pick(const Pair & pair, bool feminine) {
    return feminine ? pair.feminine : pair.masculine;
}

}  // namespace

std::optional<std::string> ordinal_words(uint64_t n, uint8_t gender) {
    const bool feminine = gender != 0;
    const std::string article = feminine ? "a" : "al";
    // Zero has to be refused before FIRST is read at n - 1.
    if (n == 0 || n > 1000) {
        return std::nullopt;
    }
    if (n <= 19) {
        return std::string(pick(FIRST[n - 1], feminine));
    }
    if (n == 100) {
        return article + (feminine ? " o suta" : " o sutălea");
    }
    if (n == 1000) {
        return article + (feminine ? " o mia" : " o mielea");
    }
    // The digits stay and only article and ending are added: 250 gives "al 250-lea" or "a 250-a".
    if (n >= 200) {
        return article + " " + std::to_string(n) + "-" + (feminine ? "a" : "lea");
    }
    // Only 20 to 99 and 101 to 199 come this far, so d is never 0.
    const uint64_t d = n >= 100 ? n % 100 : n;
    std::string word;
    if (d <= 19) {
        std::string_view whole = pick(FIRST[d - 1], feminine);
        const std::string_view own = feminine ? "a " : "al ";
        // The article goes before the hundred, so the one in the table is cut off: 105 takes "al
        // cincilea" to "cincilea" and ends as "al o sută cincilea".
        if (common::starts_with(whole, own)) {
            whole.remove_prefix(own.size());
        }
        word = std::string(whole);
    } else if (d % 10 == 0) {
        // TENS starts at 20: 40 reads entry 4 - 2 = 2, "patruzecilea".
        word = std::string(pick(TENS[d / 10 - 2], feminine));
    } else {
        // Only the last word takes the ordinal form: 34 ends in UNITS[3], "patrulea", after the
        // plain tens word.
        word = std::string(graph_utils::TENS_WORDS[d / 10]) + " și " + std::string(pick(UNITS[d % 10 - 1], feminine));
    }
    return article + " " + (n >= 100 ? "o sută " : "") + word;
}

}  // namespace talvex_textnorm::lang::ro::ordinal
