/*
 * Reads Roman numerals that stand beside Gujarati words or carry an ordinal ending, and pushes
 * weighted candidates for the lattice. classify goes over the text twice: first it cuts at each
 * blank or hyphen to find a numeral with a key phrase before or after it, then it looks for a
 * numeral with an ending, alone or followed by a key. The order of rows in the cardinals table
 * matters, since the row position stands for the numeral's value in the regnal ordinals and in the
 * rule for regular endings.
 */
#include "roman.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "numeric.h"
#include "serial.h"

#include <algorithm>

namespace talvex_textnorm::lang::gu::roman {

namespace {

constexpr int64_t ROMAN_WEIGHT = 1100000;
// Lower than ROMAN_WEIGHT, so a listed ordinal or a regnal one is preferred to a plain numeral
// with its key.
constexpr int64_t IRREGULAR_WEIGHT = 1000000;
// Numerals from VII on take the regular endings.
constexpr size_t FIRST_REGULAR_ROW = 6;

// Accepts words of characters that pass serial::gu, parted by one blank or hyphen each. A
// separator at the start, at the end or next to another leaves an empty piece and fails the whole
// text, as does the empty text.
bool phrase(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    bool piece_empty = true;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (c == ' ' || c == '-') {
            if (piece_empty) {
                return false;
            }
            piece_empty = true;
        } else if (!serial::gu(c)) {
            return false;
        } else {
            piece_empty = false;
        }
    }
    return !piece_empty;
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight,
          std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string tag;
    if (lazy::BUILD) {
        common::TagWriter w(tag, "roman");
        // Keeps the fields in the order of the list, so a key said before the numeral stays before
        // it.
        w.preserve_order();
        for (const auto & f : fields) {
            // Only the key phrase may hold several words; its blanks are replaced so that they
            // stay inside the field.
            w.field(f.first, f.first == "key_cardinal" ? common::nbsp_for_blanks(f.second) : std::string(f.second));
        }
        w.close();
    }
    out.push_back({std::move(tag), end, weight, ROMAN});
}

void ordinal(std::string_view numeral, std::string_view word, std::optional<std::string_view> key, int64_t weight,
             size_t end, std::vector<lattice::Candidate> & out) {
    if (key) {
        push(out, end, weight, {{"integer", numeral}, {"default_ordinal", word}, {"key_cardinal", *key}});
    } else {
        push(out, end, weight, {{"integer", numeral}, {"default_ordinal", word}});
    }
}

}  // namespace

std::string_view cardinals_text() {
    static const std::string_view TEXT = data("gu-roman-cardinals.tsv");
    return TEXT;
}
std::string_view ordinals_text() {
    static const std::string_view TEXT = data("gu-roman-ordinals.tsv");
    return TEXT;
}

// The set is built once from the keys of the tables plus blank and hyphen, so a new numeral or
// ending is let in without a change here.
bool possible_char(char32_t c) {
    static const Alphabet CHARS_IN = [] {
        Alphabet a;
        a.add_all(" -");
        for (const std::string_view t :
             {cardinals_text(), ordinals_text(), numeric::ordinal_suffix_text(), serial::letters_text()}) {
            for (const Row & row : rows(t)) {
                a.add_all(row.key);
            }
        }
        return a;
    }();
    return CHARS_IN.has(c);
}

std::optional<std::string_view> spoken(std::string_view numeral) {
    static const RowIndex INDEX = row_index(cardinals_text());
    return find(INDEX, numeral);
}

// Names after which a numeral is a regnal number, said as the Sanskrit ordinal up to ten
// (એલિઝાબેથ દ્વિતીય) and the ordinal in -મો after it (લુઈ ચૌદમો).
constexpr std::string_view REGNAL_NAMES[] = {
    "એલિઝાબેથ", "એલિજાબેથ", "ચાર્લ્સ", "જ્યોર્જ", "જોર્જ", "એડવર્ડ", "હેનરી",     "વિલિયમ",   "લુઈ",   "લૂઈ",
    "જેમ્સ",     "રિચાર્ડ",    "પોલ",     "બેનેડિક્ટ", "પાયસ",  "લિયો",   "નેપોલિયન", "નિકોલસ", "ચંદ્રગુપ્ત", "પુલકેશી",
};
constexpr std::string_view REGNAL_ORDINALS[] = {
    "પ્રથમ", "દ્વિતીય", "તૃતીય", "ચતુર્થ", "પંચમ", "ષષ્ઠ", "સપ્તમ", "અષ્ટમ", "નવમ", "દશમ",
};

// The regnal ordinal of a numeral after `name`, the last word of the text before it.
std::optional<std::string> regnal_ordinal(std::string_view before, std::string_view numeral) {
    // Only the last word before the numeral counts, so a title in front of the name does no harm.
    // After એલિઝાબેથ the numeral II, in row 1, takes entry 1, દ્વિતીય; XIV, in row 13, is past the
    // ten entries and takes its cardinal word with મો.
    const size_t blank = before.rfind(' ');
    const std::string_view name = blank == std::string_view::npos ? before : before.substr(blank + 1);
    if (!common::contains(REGNAL_NAMES, name)) {
        return std::nullopt;
    }
    static const std::vector<Row> NUMERALS = rows(cardinals_text());
    for (size_t n = 0; n < NUMERALS.size(); ++n) {
        if (NUMERALS[n].key != numeral) {
            continue;
        }
        if (n < std::size(REGNAL_ORDINALS)) {
            return std::string(REGNAL_ORDINALS[n]);
        }
        return std::string(NUMERALS[n].value) + "મો";
    }
    return std::nullopt;
}

// A century is counted in order: the feminine ordinal of the numeral before સદી
// ("XIX સદી": ઓગણીસમી સદી).
std::optional<std::string> century_ordinal(std::string_view numeral, std::string_view after) {
    static const RowIndex IRREGULAR = row_index(ordinals_text());
    // Tests the beginning only, so સદી with a case ending attached counts too.
    if (!common::starts_with(after, "સદી")) {
        return std::nullopt;
    }
    // The irregular ordinals are keyed by numeral and ending together, so each feminine ending is
    // tried in turn and the first one listed wins.
    for (const std::string_view ending : {"લી", "જી", "થી", "ઠ્ઠી", "મી"}) {
        if (const std::optional<std::string_view> word = find(IRREGULAR, std::string(numeral) + std::string(ending))) {
            return std::string(*word);
        }
    }
    // Needs a numeral from the cardinals table, or the dereference has no value; classify makes
    // sure of it by calling beside first.
    return std::string(*spoken(numeral)) + "મી";
}

// Whether a numeral may be read beside words: L and XL there are clothing sizes ("XL સાઇઝ").
bool beside(std::string_view numeral) {
    // A lone C, D or M beside a word is a letter: "વિટામિન C", a chord's "C અને D".
    return numeral != "L" && numeral != "XL" && numeral != "C" && numeral != "D" && numeral != "M" && spoken(numeral);
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // Going byte by byte is fine, as blank and hyphen are ASCII and never occur inside a longer
    // UTF-8 character.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ' && text[i] != '-') {
            continue;
        }
        const std::string_view left = text.substr(0, i);
        const std::string_view right = text.substr(i + 1);
        // The numeral has to be all that follows the cut, so only the cut right before it can
        // match, while the key on the left may be several words.
        if (phrase(left) && beside(right)) {
            if (const std::optional<std::string> nth = regnal_ordinal(left, right)) {
                push(out, end, IRREGULAR_WEIGHT, {{"key_cardinal", left}, {"integer", right}, {"default_ordinal", *nth}});
            } else {
                push(out, end, ROMAN_WEIGHT, {{"key_cardinal", left}, {"integer", right}});
            }
        }
        // A key after a numeral is one word: "II નું અવસાન" after a name is no key phrase.
        // A letter before the equals word is a quantity's: "V = 12 V", "I = 2 A".
        if (beside(left) && phrase(right) && right.find(' ') == std::string_view::npos && right != "બરાબર") {
            if (const std::optional<std::string> nth = century_ordinal(left, right)) {
                ordinal(left, *nth, right, ROMAN_WEIGHT, end, out);
            } else {
                push(out, end, ROMAN_WEIGHT, {{"integer", left}, {"key_cardinal", right}});
            }
        }
    }
    // The whole text is tried without a key, then each cut at a blank whose right side is a
    // phrase. A hyphen makes no cut here.
    std::vector<std::pair<std::string_view, std::optional<std::string_view>>> pairs{{text, std::nullopt}};
    for (size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ', space + 1)) {
        if (phrase(text.substr(space + 1))) {
            pairs.emplace_back(text.substr(0, space), text.substr(space + 1));
        }
    }
    static const std::vector<Row> NUMERALS = rows(cardinals_text());
    static const std::vector<Row> SUFFIXES = rows(numeric::ordinal_suffix_text());
    static const RowIndex IRREGULAR = row_index(ordinals_text());
    for (const auto & [word, key] : pairs) {
        // Several numerals can begin the same word: "VIII" starts with V, VI, VII and VIII. The
        // longest one marks the single row allowed to look up the irregular ordinal, which would
        // otherwise be pushed once for each of them.
        size_t longest = 0;
        for (const Row & row : NUMERALS) {
            if (common::starts_with(word, row.key)) {
                longest = std::max(longest, row.key.size());
            }
        }
        for (size_t n = 0; n < NUMERALS.size(); ++n) {
            const Row & row = NUMERALS[n];
            if (!common::starts_with(word, row.key)) {
                continue;
            }
            const std::optional<std::string_view> irregular =
                row.key.size() == longest ? find(IRREGULAR, word) : std::nullopt;
            const std::string_view ending = word.substr(row.key.size());
            // The rest of the word must equal a listed ending exactly, which sorts out the shorter
            // numerals: for "VIIIમો" row V leaves "IIIમો", and only row VIII leaves "મો".
            const bool regular = n >= FIRST_REGULAR_ROW && std::any_of(SUFFIXES.begin(), SUFFIXES.end(),
                                                                       [ending](const Row & r) { return r.key == ending; });
            // An irregular form shuts out the regular one for the same row, so a word found in the
            // ordinals table is not also built from numeral and ending.
            if (regular && !irregular) {
                ordinal(row.key, lazy::BUILD ? std::string(row.value) + std::string(ending) : std::string(), key,
                        ROMAN_WEIGHT, end, out);
            } else if (irregular) {
                ordinal(row.key, *irregular, key, IRREGULAR_WEIGHT, end, out);
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::gu::roman
