/*
 * Reads a whole span of text as an electronic form or as an abbreviation, sign or marked number,
 * and returns its Finnish words or nothing. The two main entry points try their readings in a
 * fixed order and return the first that fits, so moving a branch changes results. Addresses are
 * spelled through one shared character routine, while amounts go through number_words. The word
 * table is loaded once for lookups and once more for the first words of its phrases, which the
 * span scan in mod.cpp uses to decide whether a span may run past a blank.
 */
#include "electronic.h"

#include "clock.h"
#include "date.h"
#include "decimal.h"
#include "number.h"

#include "readings.h"

#include "../common.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::fi {

namespace {

struct Words {
    std::string_view text;
    std::string_view words;
};

// Each key must be a single ASCII character, because the lookup in characters compares one byte. A
// sign missing here, such as @ or a comma, makes the whole text unreadable there.
constexpr std::array<Words, 12> SYMBOLS = {{
    {"#", "numero"},
    {"%", "prosenttia"},
    {"&", "ja"},
    {"+", "plus"},
    {"-", "viiva"},
    {".", "piste"},
    {"/", "kauttaviiva"},
    {":", "kaksoispiste"},
    {"=", "on"},
    {"?", "kysymysmerkki"},
    {"_", "alaviiva"},
    {"~", "tilde"},
}};

constexpr std::array<Words, 3> WEB_PREFIXES = {{
    {"https://", "h t t p s kaksoispiste kauttaviiva kauttaviiva"},
    {"http://", "h t t p kaksoispiste kauttaviiva kauttaviiva"},
    {"www.", "w w w piste"},
}};

// Both views point at string literals, so rows can be copied freely. With skips_blank one blank
// between sign and number is optional; without it the blank is either part of the key ("© ") or
// not accepted (# 5 does not match).
struct NumberPrefix {
    std::string_view text;
    std::string_view words;
    bool             skips_blank;
};

constexpr std::array<NumberPrefix, 15> NUMBER_PREFIXES = {{
    {"© ", "tekijänoikeus", false},
    {"§ ", "pykälä", false},
    {"#", "numero", false},
    {"~", "noin", true},
    {"±", "plus-miinus", true},
    {"nro", "numero", true},
    {"Nro", "numero", true},
    {"nro.", "numero", true},
    {"Nro.", "numero", true},
    {"n:o", "numero", true},
    {"N:o", "numero", true},
    {"No.", "numero", true},
    {"No", "numero", true},
    {"Nr.", "numero", true},
    {"Nr", "numero", true},
}};

constexpr std::array<Words, 2> LIFESPAN = {{{"s. ", "syntynyt"}, {"k. ", "kuollut"}}};

// A text ending in km also ends in m, so km stands before m and kg before g: "5 km" is then cut to
// the amount "5", not to "5 k".
constexpr std::array<Words, 5> APPROXIMATE_UNITS = {{
    {"km", "kilometriä"},
    {"m", "metriä"},
    {"kg", "kilogrammaa"},
    {"g", "grammaa"},
    {"l", "litraa"},
}};

// Every character of `text` by its words; nothing for the empty text or a character
// without words.
std::optional<std::string> characters(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : text) {
        if (!out.empty()) {
            out += ' ';
        }
        if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
            out += DIGIT_WORDS[static_cast<size_t>(c - '0')];
        } else if (common::is_ascii_letter(static_cast<unsigned char>(c))) {
            out += c;
        } else {
            // UTF-8 bytes outside ASCII match no entry, so one ä rejects the whole text rather
            // than being dropped from the reading.
            const auto it =
                std::find_if(SYMBOLS.begin(), SYMBOLS.end(), [c](const Words & w) { return w.text[0] == c; });
            if (it == SYMBOLS.end()) {
                return std::nullopt;
            }
            out += it->words;
        }
    }
    return out;
}

bool address_characters(std::string_view text) {
    return first_not_of(text, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-._") ==
           std::string_view::npos;
}

std::optional<std::string> email(std::string_view text) {
    const size_t at = text.find('@');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    const size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = domain.substr(0, dot);
    const std::string_view ending = domain.substr(dot + 1);
    if (ending.size() < 2 || !common::only_ascii_letters(ending) || !address_characters(local) ||
        !address_characters(name)) {
        return std::nullopt;
    }
    // The character check has already limited both parts to characters that have words, so what
    // still fails here is an empty part, as in @cd.fi.
    const std::optional<std::string> local_words = characters(local);
    const std::optional<std::string> name_words = characters(name);
    if (!local_words || !name_words) {
        return std::nullopt;
    }
    return *local_words + " miuku mauku " + *name_words + " piste " + std::string(ending);
}

std::optional<std::string> approximate(std::string_view rest) {
    for (const Words & unit : APPROXIMATE_UNITS) {
        if (!common::ends_with(rest, unit.text)) {
            continue;
        }
        std::string_view amount = rest.substr(0, rest.size() - unit.text.size());
        if (common::ends_with(amount, " ")) {
            amount.remove_suffix(1);
        }
        // The amount must be a number in full; otherwise the loop goes on to the next unit.
        if (const std::optional<std::string> words = number_words(amount)) {
            return "noin " + *words + " " + std::string(unit.words);
        }
    }
    return std::nullopt;
}

// A clock time, a date or a number grouped by full stops: after a word (saapuu 14.30,
// syntyi 5.5.1980, nousi 1.250) these are no version of a named product.
bool dotted_quantity(std::string_view text) {
    return clock_base(text) || date(text) || number_value(text);
}

// The name before a version number: ASCII letters with a capital among them (iOS 14.2,
// Python 3.11), so that a plain word and a day and month (on 24.12) stay apart.
bool is_product_name(std::string_view word) {
    return common::only_ascii_letters(word) &&
           std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A handle or a hashtag, its pieces between underscores read as words or numbers:
// @matti_virtanen is "miuku mauku matti alaviiva virtanen".
std::optional<std::string> handle(std::string_view text) {
    // Reads the first byte unchecked, so the caller must pass a non-empty text that begins with @
    // or #.
    std::string out = text[0] == '@' ? "miuku mauku " : "hashtag ";
    const std::vector<std::string_view> pieces = common::split(text.substr(1), '_');
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        std::optional<std::string> words = number_words(piece);
        // The test runs byte by byte and accepts everything from 0x80 up, which lets both bytes of
        // a UTF-8 ä through. A piece mixing letters and digits, such as matti2, is neither a word
        // nor a number and rejects the whole handle.
        if (!words && !piece.empty() && std::all_of(piece.begin(), piece.end(), [](char c) {
                return common::is_ascii_letter(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
            })) {
            words = std::string(piece);
        }
        if (!words) {
            return std::nullopt;
        }
        out += i > 0 ? " alaviiva " + *words : *words;
    }
    return out;
}

}  // namespace

std::optional<std::string> electronic(std::string_view text) {
    // A letter must follow the sign, so #5 passes on and is left to the # prefix in whitelist.
    // Once this branch is taken its result is final, even when it is nothing.
    if (text.size() > 1 && (text[0] == '@' || text[0] == '#') &&
        (common::is_ascii_letter(static_cast<unsigned char>(text[1])) || static_cast<unsigned char>(text[1]) >= 0x80)) {
        return handle(text);
    }
    const size_t dot = text.find('.');
    if (dot != std::string_view::npos) {
        const std::string_view before = text.substr(0, dot);
        const std::string_view after = text.substr(dot + 1);
        if (common::only_ascii_letters(before) && after.size() >= 2 && common::only_ascii_letters(after)) {
            return std::string(before) + " piste " + std::string(after);
        }
    }
    // A bare number needs three parts here, so 3.11 alone is not taken; after a v or a product
    // name two parts are enough.
    if (std::optional<std::string> words = version_numbers(text, 3)) {
        return words;
    }
    if (!text.empty() && (text[0] == 'V' || text[0] == 'v')) {
        // Words beginning with v also get here; for "versio 3.11" the rest "ersio 3.11" is no
        // version, and control falls through to the name check below.
        if (const std::optional<std::string> words = version_numbers(text.substr(1), 2)) {
            return "versio " + *words;
        }
    }
    const size_t blank = text.find(' ');
    const std::string_view name = text.substr(0, blank);
    // After versio itself even 12.2025 is a version.
    const bool version_word = name == "versio" || name == "Versio" || name == "version" || name == "Version";
    if (blank != std::string_view::npos && (is_product_name(name) || version_word) &&
        (version_word || !dotted_quantity(text.substr(blank + 1)))) {
        if (const std::optional<std::string> words = version_numbers(text.substr(blank + 1), 2)) {
            return std::string(text.substr(0, blank)) + " " + *words;
        }
    }
    // A full stop after an address ends the sentence.
    for (const Words & prefix : WEB_PREFIXES) {
        if (common::starts_with(text, prefix.text) && text.back() != '.') {
            const std::optional<std::string> rest = characters(text.substr(prefix.text.size()));
            if (!rest) {
                return std::nullopt;
            }
            return std::string(prefix.words) + " " + *rest;
        }
    }
    return email(text);
}

std::optional<std::string_view> whitelist_word(std::string_view word) {
    // Built on the first call and constant afterwards, so the returned view stays valid for the
    // rest of the program. When a key occurs twice, emplace keeps the first row.
    // Finnish::materialize repeats the lookup made in emit and treats a miss as fatal, so the
    // answer for a word must not change between calls.
    static const std::unordered_map<std::string, std::string> INDEX = [] {
        std::unordered_map<std::string, std::string> index;
        for (const std::vector<std::string> & row : common::tab_rows("fi-whitelist.tsv")) {
            if (row.size() >= 2) {
                index.emplace(row[0], row[1]);
            }
        }
        return index;
    }();
    const auto it = INDEX.find(std::string(word));
    if (it == INDEX.end()) {
        return std::nullopt;
    }
    return std::string_view(it->second);
}

bool begins_whitelist_phrase(std::string_view word) {
    static const std::unordered_set<std::string> FIRST_WORDS = [] {
        std::unordered_set<std::string> words;
        for (const std::vector<std::string> & row : common::tab_rows("fi-whitelist.tsv")) {
            // Keys without a blank add nothing. If a phrase's first word were missing from this
            // set, the scan in Finnish::candidates could stop at the letter after the blank and
            // never offer the full phrase.
            if (const size_t blank = row.empty() ? std::string::npos : row[0].find(' '); blank != std::string::npos) {
                words.insert(row[0].substr(0, blank));
            }
        }
        return words;
    }();
    return FIRST_WORDS.count(std::string(word)) != 0;
}

std::optional<std::string> whitelist(std::string_view text) {
    if (const std::optional<std::string_view> words = whitelist_word(text)) {
        return std::string(*words);
    }
    // Before a year s. and k. are syntynyt and kuollut: (s. 1920, k. 1990).
    for (const Words & life : LIFESPAN) {
        // The min keeps substr from throwing when the text is shorter than the key, because this
        // line runs before the prefix is compared.
        const std::string_view year = text.substr(std::min(text.size(), life.text.size()));
        // Admits 1000 to 1999 and 2000 to 2099. The dereference below relies on number_words
        // reading such a year.
        if (common::starts_with(text, life.text) && year.size() == 4 && common::only_ascii_digits(year) &&
            (year[0] == '1' || common::starts_with(year, "20"))) {
            return std::string(life.words) + " " + *number_words(year);
        }
    }
    // A matching prefix whose rest is no number does not end the search: "nro. 5" first meets nro,
    // leaving ". 5", and is then read through nro. as "numero viisi".
    for (const NumberPrefix & prefix : NUMBER_PREFIXES) {
        if (!common::starts_with(text, prefix.text)) {
            continue;
        }
        std::string_view rest = text.substr(prefix.text.size());
        if (prefix.skips_blank && common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        if (const std::optional<std::string> words = number_words(rest)) {
            return std::string(prefix.words) + " " + *words;
        }
        // Reached when the text after the tilde is not a number alone, as in "~5 km", which
        // becomes "noin viisi kilometriä".
        if (prefix.text == "~") {
            if (std::optional<std::string> words = approximate(rest)) {
                return words;
            }
        }
    }
    if (common::ends_with(text, "¢")) {
        // The sign takes more than one byte in UTF-8, so its length comes from the literal instead
        // of being counted as one.
        std::string_view amount = text.substr(0, text.size() - std::string_view("¢").size());
        if (common::ends_with(amount, " ")) {
            amount.remove_suffix(1);
        }
        if (const std::optional<std::string> words = number_words(amount)) {
            return *words + " senttiä";
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::fi
