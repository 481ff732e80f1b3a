/*
 * Reads Roman numerals next to the words that give them meaning: centuries, section titles and
 * listed names. The visitor splits the text at each blank, looks for a numeral on either side and
 * hands out builders that make the words only when called. Collecting readings runs the builders,
 * counting ignores them, so both follow the same branches. The remaining functions answer
 * questions about single characters and words from the same tables, which are loaded once.
 */
#include "roman.h"

#include "../common.h"
#include "graph_utils.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::tr::roman {

namespace {

// The value is the position plus one, so the list must stay in order without gaps. A longer list
// may also need the length and first-letter limits in roman() changed.
constexpr std::string_view NUMERALS[] = {"I",   "II",   "III", "IV", "V",   "VI",   "VII",   "VIII", "IX", "X",  "XI",
                                         "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX",  "XX", "XXI"};

using Pair = std::pair<std::string_view, std::string_view>;

constexpr Pair CENTURIES[] = {
    {"yüzyıl", "yüzyıl"},       {"yüzyılda", "yüzyılda"}, {"yüzyılın", "yüzyılın"}, {"yüzyıla", "yüzyıla"},
    {"yüzyıldan", "yüzyıldan"}, {"yüzyılı", "yüzyılı"},   {"yy.", "yüzyıl"},        {"yy", "yüzyıl"}};

constexpr Pair SECTIONS[] = {
    {"Bölüm", "Bölüm"},     {"bölüm", "bölüm"},     {"Chapter", "bölüm"}, {"chapter", "bölüm"},
    {"Cilt", "Cilt"},       {"cilt", "cilt"},       {"Volume", "cilt"},   {"volume", "cilt"},
    {"Kısım", "Kısım"},     {"kısım", "kısım"},     {"Part", "kısım"},    {"part", "kısım"},
    {"Fasikül", "Fasikül"}, {"fasikül", "fasikül"}, {"Madde", "Madde"},   {"madde", "madde"},
};

// Contains a blank, yet is matched in one piece: the first blank of "II. Dünya Savaşı" leaves all
// of it on the right.
constexpr std::string_view WORLD_WAR = "Dünya Savaşı";

// The names are read as written.
struct Names {
    std::vector<std::string> after;
    std::vector<std::string> before;
    // Views into SECTIONS and into the strings of `before`. They stay valid when the vectors are
    // moved, but not if `before` grows after `lead` is filled, and a copied Names would refer to
    // the original's strings.
    std::vector<std::string_view> lead;
    std::array<bool, 128> initials{};
};

const Names & names() {
    static const Names NAMES = [] {
        Names n;
        for (const std::vector<std::string> & row : common::embedded_rows("tr-roman-names.tsv")) {
            // Rows without exactly two fields are skipped. Of the others, a first field other than
            // "after" puts the name in `before`.
            if (row.size() != 2) {
                continue;
            }
            (row[0] == "after" ? n.after : n.before).push_back(row[1]);
        }
        for (const Pair & section : SECTIONS) {
            n.lead.push_back(section.first);
        }
        for (const std::string & name : n.before) {
            n.lead.push_back(name);
        }
        for (const std::string_view word : n.lead) {
            // The mask keeps the index within the 128 entries and leaves ASCII letters as they
            // are.
            n.initials[static_cast<unsigned char>(word[0]) & 0x7F] = true;
        }
        return n;
    }();
    return NAMES;
}

// An empty result means no match, which works because no row has an empty spoken form.
std::string_view century(std::string_view word) {
    for (const auto & [written, spoken] : CENTURIES) {
        if (word == written) {
            return spoken;
        }
    }
    return {};
}

// The word without a case suffix after an apostrophe ("Mehmet'in" Mehmet), else the word.
std::string_view before_suffix(std::string_view word) {
    // A mark at position 0 leaves the word whole, so the result is shorter than the word exactly
    // when a suffix was cut. Callers compare the sizes to find out.
    size_t mark = word.find('\'');
    if (mark == std::string_view::npos) {
        mark = word.find("’");
    }
    return mark == std::string_view::npos || mark == 0 ? word : word.substr(0, mark);
}

// Calls `emit(builder)` for every reading, in order.
template <class Emit>
void visit(std::string_view text, Emit && emit) {
    const Names & n = names();
    for (size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', blank + 1)) {
        const std::string_view left = text.substr(0, blank);
        const std::string_view right = text.substr(blank + 1);
        std::string_view bare = left;
        if (!bare.empty() && bare.back() == '.') {
            bare.remove_suffix(1);
        }
        // Digits are accepted beside numerals, but just for centuries: "20. yüzyıl" is read here,
        // while the names below require `front`.
        const std::optional<unsigned> front = roman(bare);
        if (front || graph_utils::is_positive(bare)) {
            const std::string number = front ? std::to_string(*front) : std::string(bare);
            // The builder owns a copy of the number, since it leaves this lambda. `spoken` stays a
            // view into a table or the text and must be used while they live.
            auto with = [number](std::string_view spoken) {
                return [number, spoken] { return *graph_utils::ordinal(number) + " " + std::string(spoken); };
            };
            if (const std::string_view spoken = century(right); !spoken.empty()) {
                emit(with(spoken));
            }
            if (front) {
                if (right == WORLD_WAR || std::find(n.after.begin(), n.after.end(), right) != n.after.end()) {
                    emit(with(right));
                }
            }
            // With a case suffix the words stay as written: "II. Mehmet'in" ikinci Mehmet'in,
            // "II. Dünya Savaşı'nda" ikinci Dünya Savaşı'nda.
            const std::string_view stem = before_suffix(right);
            const bool named =
                front && (stem == WORLD_WAR || std::find(n.after.begin(), n.after.end(), stem) != n.after.end());
            // The size test avoids emitting a name twice, as one without a suffix was handled
            // above. "XX. yüzyıl'da" has the stem "yüzyıl" and keeps "yüzyıl'da" as written.
            if (stem.size() < right.size() && (named || !century(stem).empty())) {
                emit(with(right));
            }
        }
        if (const std::optional<unsigned> behind = roman(right)) {
            const std::string number = std::to_string(*behind);
            for (const auto & [written, spoken] : SECTIONS) {
                if (left == written) {
                    // The init-capture copies `spoken` because C++17 does not let a lambda capture
                    // a structured binding by name.
                    emit([number, spoken = spoken] {
                        return std::string(spoken) + " " + *graph_utils::cardinal(number);
                    });
                }
            }
            if (std::find(n.before.begin(), n.before.end(), left) != n.before.end()) {
                // After a listed name the numeral may be either kind, so two readings come out,
                // ordinal first.
                emit([number, left] { return std::string(left) + " " + *graph_utils::ordinal(number); });
                emit([number, left] { return std::string(left) + " " + *graph_utils::cardinal(number); });
            }
        }
    }
}

}  // namespace

std::optional<unsigned> roman(std::string_view text) {
    // Rejects most words before the table search. Five characters suffice for the longest entry,
    // "XVIII".
    if (text.empty() || text.size() > 5 || (text[0] != 'I' && text[0] != 'V' && text[0] != 'X')) {
        return std::nullopt;
    }
    for (unsigned v = 0; v < std::size(NUMERALS); ++v) {
        if (NUMERALS[v] == text) {
            return v + 1;
        }
    }
    return std::nullopt;
}

std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    visit(text, [&](auto build) { out.push_back(build()); });
    return out;
}

size_t count(std::string_view text) {
    size_t n = 0;
    // The builder is taken but never called, so no words are made.
    visit(text, [&](auto &&) { ++n; });
    return n;
}

bool is_initial(char32_t c) {
    return c < 128 && names().initials[c];
}

const std::vector<std::string_view> & lead_words() {
    return names().lead;
}

bool is_closing_word(std::string_view word) {
    // Strips the suffix and asks again about the stem: "Mehmet'in" is judged as "Mehmet". Each
    // step shortens the word, so the recursion ends.
    if (before_suffix(word).size() < word.size()) {
        return is_closing_word(before_suffix(word));
    }
    // "Savaşı" is tested by itself because a single word can never equal the two-word WORLD_WAR. A
    // numeral closes a phrase too, as in "Bölüm IV".
    if (roman(word) || !century(word).empty() || word == "Savaşı") {
        return true;
    }
    const std::vector<std::string> & after = names().after;
    return std::find(after.begin(), after.end(), word) != after.end();
}

}  // namespace talvex_textnorm::lang::tr::roman
