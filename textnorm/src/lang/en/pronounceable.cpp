/*
 * Judges from spelling alone whether a lowercase word can be read as a word. The word is cut into
 * alternating runs of vowels and consonants. Vowel runs are limited in length; a consonant run
 * must be an onset at the start, a coda at the end, or a coda plus an onset between vowels. The
 * first run that does not fit ends the check.
 */
#include "pronounceable.h"

#include <algorithm>

namespace talvex_textnorm::lang::en {

namespace {

constexpr size_t MIN_LETTERS = 4;
constexpr size_t MAX_LETTERS = 20;
constexpr size_t MAX_VOWELS = 3;

constexpr std::u32string_view ONSETS[] = {
    U"b",   U"c",   U"d",   U"f",   U"g",   U"h",   U"j",   U"k",   U"l",  U"m",  U"n",  U"p",  U"q",
    U"r",   U"s",   U"t",   U"v",   U"w",   U"z",   U"bl",  U"br",  U"ch", U"cl", U"cr", U"dr", U"dw",
    U"fl",  U"fr",  U"gl",  U"gn",  U"gr",  U"kl",  U"kn",  U"kr",  U"ph", U"pl", U"pr", U"sc", U"sh",
    U"sk",  U"sl",  U"sm",  U"sn",  U"sp",  U"sq",  U"st",  U"sw",  U"th", U"tr", U"tw", U"wh", U"wr",
    U"chr", U"phr", U"sch", U"scr", U"shr", U"spl", U"spr", U"str", U"thr"};

constexpr std::u32string_view CODAS[] = {
    U"b",  U"c",  U"d",  U"f",  U"g",  U"h",   U"k",   U"l",   U"m",   U"n",   U"p",   U"r",  U"s",
    U"t",  U"v",  U"w",  U"x",  U"z",  U"ch",  U"ck",  U"ct",  U"ff",  U"ft",  U"gh",  U"ld", U"lf",
    U"lk", U"ll", U"lm", U"lp", U"lt", U"mb",  U"mp",  U"nd",  U"ng",  U"nk",  U"nt",  U"pt", U"rb",
    U"rc", U"rd", U"rf", U"rg", U"rk", U"rl",  U"rm",  U"rn",  U"rp",  U"rt",  U"sh",  U"sk", U"sp",
    U"ss", U"st", U"th", U"xt", U"zz", U"ght", U"nch", U"nth", U"rch", U"rst", U"rth", U"tch"};

template <size_t N>
bool among(const std::u32string_view (&list)[N], std::u32string_view s) {
    return std::find(std::begin(list), std::end(list), s) != std::end(list);
}

bool is_vowel(char32_t c) {
    // The y counts as a vowel everywhere, so it never appears in the onset and coda lists.
    return c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u' || c == U'y';
}

// A coda, or a coda and the s of a plural ("ends", "parts").
bool coda(std::u32string_view s) {
    return s.empty() || among(CODAS, s) ||
           (s.size() > 1 && s.back() == U's' && among(CODAS, s.substr(0, s.size() - 1)));
}

bool onset(std::u32string_view s) {
    return s.empty() || among(ONSETS, s);
}

// A cluster between two vowels: the coda of one syllable and the onset of the next.
bool medial(std::u32string_view s) {
    // Both outer splits count, so a cluster may be all onset or all coda. In "monstrous" the run
    // "nstr" passes at split 1, as "n" and "str".
    for (size_t split = 0; split <= s.size(); ++split) {
        if (coda(s.substr(0, split)) && onset(s.substr(split))) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool pronounceable(std::u32string_view word) {
    // Both length limits are inclusive. Capitals, digits, hyphens and accented letters fail here,
    // so the loop below meets only a to z.
    if (word.size() < MIN_LETTERS || word.size() > MAX_LETTERS ||
        !std::all_of(word.begin(), word.end(), [](char32_t c) { return c >= U'a' && c <= U'z'; })) {
        return false;
    }
    bool vowel_seen = false;
    for (size_t i = 0; i < word.size();) {
        size_t e = i;
        const bool vowels = is_vowel(word[i]);
        // The first character matches its own kind, so e moves at least one step: the run is never
        // empty and the outer loop always advances.
        while (e < word.size() && is_vowel(word[e]) == vowels) {
            ++e;
        }
        const std::u32string_view run = word.substr(i, e - i);
        if (vowels) {
            vowel_seen = true;
            if (run.size() > MAX_VOWELS) {
                return false;
            }
        } else if (run.back() == U'q' && e < word.size() && word[e] != U'u') {
            // Inside a word q needs a u after it, so "qatar" fails here. A q at the very end goes
            // on to the coda test and fails there, as no coda ends in q.
            return false;
        } else if (!(i == 0 ? onset(run) : e == word.size() ? coda(run) : medial(run))) {
            // The start is tested first, so a word of consonants only is looked up whole as an
            // onset; with at least four letters it is longer than any listed one and fails.
            return false;
        }
        i = e;
    }
    return vowel_seen;
}

}  // namespace talvex_textnorm::lang::en
