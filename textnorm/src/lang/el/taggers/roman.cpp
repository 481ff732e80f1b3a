/*
 * Reads Roman numerals, and Greek ones with their keraia, as number words when a known word stands
 * beside them: a ruler, a school class, an ordered noun, a chapter or a century. A numeral is
 * looked up in fixed tables to get a value from 1 to 21, and that value picks an ordinal or a
 * cardinal, whose ending is then fitted to the noun. roman() and roman_cased() share one reader,
 * which returns the first context that fits, while roman_chapter_ordinal() gives chapters a second
 * reading. Ruler names come from a data file that is loaded at first use.
 */
#include "roman.h"

#include "../../common.h"
#include "../tables.h"
#include "../write_tags.h"

#include <algorithm>

namespace talvex_textnorm::lang::el::taggers::roman {

// Each pair is the form as written and the form as spoken, so "Κεφ. IV" is read with the full
// word, in the same letter case: Κεφάλαιο τέσσερα.
const std::array<Word, 16> CHAPTER_WORDS = {{{"Κεφάλαιο", "Κεφάλαιο"},
                                             {"κεφάλαιο", "κεφάλαιο"},
                                             {"Κεφ.", "Κεφάλαιο"},
                                             {"κεφ.", "κεφάλαιο"},
                                             {"Μέρος", "Μέρος"},
                                             {"μέρος", "μέρος"},
                                             {"Τόμος", "Τόμος"},
                                             {"τόμος", "τόμος"},
                                             {"Τεύχος", "Τεύχος"},
                                             {"τεύχος", "τεύχος"},
                                             {"Πράξη", "Πράξη"},
                                             {"πράξη", "πράξη"},
                                             {"Σκηνή", "Σκηνή"},
                                             {"σκηνή", "σκηνή"},
                                             {"Επεισόδιο", "Επεισόδιο"},
                                             {"επεισόδιο", "επεισόδιο"}}};
// The spoken form of "αι." and "αι" is the nominative; only a written "αιώνα" makes roman_words()
// change the ordinal's case.
const std::array<Word, 5> CENTURY_WORDS = {
    {{"αιώνας", "αιώνας"}, {"αι.", "αιώνας"}, {"αιώνα", "αιώνα"}, {"αι", "αιώνας"}, {"Αιώνας", "Αιώνας"}}};
// The position gives the value: entry k stands for k + 1, so "XIV" at 13 is 14. The Greek
// numerals, ORDINALS and CARDINALS follow the same order, and a new numeral needs an entry at the
// same place in all five tables.
const std::array<std::string_view, 21> NUMERALS = {"I",    "II",  "III",  "IV",    "V",   "VI",   "VII",
                                                   "VIII", "IX",  "X",    "XI",    "XII", "XIII", "XIV",
                                                   "XV",   "XVI", "XVII", "XVIII", "XIX", "XX",   "XXI"};

const std::array<std::string_view, 21> GREEK_NUMERALS = {"Α",  "Β",   "Γ",  "Δ",  "Ε",  "ΣΤ", "Ζ",
                                                         "Η",  "Θ",   "Ι",  "ΙΑ", "ΙΒ", "ΙΓ", "ΙΔ",
                                                         "ΙΕ", "ΙΣΤ", "ΙΖ", "ΙΗ", "ΙΘ", "Κ",  "ΚΑ"};
const std::array<std::string_view, 21> SMALL_GREEK_NUMERALS = {"α",  "β",   "γ",  "δ",  "ε",  "στ", "ζ",
                                                               "η",  "θ",   "ι",  "ια", "ιβ", "ιγ", "ιδ",
                                                               "ιε", "ιστ", "ιζ", "ιη", "ιθ", "κ",  "κα"};
// The signs differ in length in UTF-8 (one, two and three bytes), so a keraia must be cut off by
// its own size.
const std::array<std::string_view, 3> KERAIAS = {"'", "΄", "’"};

namespace {

// Masculine nominative forms. with_ending() derives the other genders and cases by replacing the
// final "ος" or "ός" of each word, so a new entry has to end its words in the same way.
constexpr std::array<std::string_view, 21> ORDINALS = {
    "πρώτος",         "δεύτερος",         "τρίτος",          "τέταρτος",      "πέμπτος",         "έκτος",
    "έβδομος",        "όγδοος",           "ένατος",          "δέκατος",       "ενδέκατος",       "δωδέκατος",
    "δέκατος τρίτος", "δέκατος τέταρτος", "δέκατος πέμπτος", "δέκατος έκτος", "δέκατος έβδομος", "δέκατος όγδοος",
    "δέκατος ένατος", "εικοστός",         "εικοστός πρώτος"};
constexpr std::array<std::string_view, 21> CARDINALS = {
    "ένα",       "δύο",     "τρία",     "τέσσερα",  "πέντε",     "έξι",      "επτά",
    "οκτώ",      "εννέα",   "δέκα",     "έντεκα",   "δώδεκα",    "δεκατρία", "δεκατέσσερα",
    "δεκαπέντε", "δεκαέξι", "δεκαεπτά", "δεκαοκτώ", "δεκαεννέα", "είκοσι",   "είκοσι ένα"};

// The value (1 to 21) of a Roman numeral, or 0.
size_t numeral_value(std::string_view text) {
    // Only an exact match in capitals counts; "xiv", "XXII" or a numeral with a blank behind it
    // gives 0.
    for (size_t k = 0; k < NUMERALS.size(); ++k) {
        if (NUMERALS[k] == text) {
            return k + 1;
        }
    }
    return 0;
}

// The value of a Greek numeral with its keraia, or 0.
size_t greek_value(std::string_view text) {
    // The keraia is required, since bare letters such as "Α" or "η" are also ordinary words. "ΙΔ΄"
    // loses its sign, is found at position 13 and gives 14.
    for (const std::string_view keraia : KERAIAS) {
        if (common::ends_with(text, keraia)) {
            const std::string_view letters = text.substr(0, text.size() - keraia.size());
            for (size_t k = 0; k < GREEK_NUMERALS.size(); ++k) {
                // The letters must be all capitals or all small, as each table is compared as a
                // whole: "ΣΤ΄" and "στ΄" are 6, "Στ΄" is 0.
                if (GREEK_NUMERALS[k] == letters || SMALL_GREEK_NUMERALS[k] == letters) {
                    return k + 1;
                }
            }
        }
    }
    return 0;
}

// The rest after `word` and one blank, or nothing.
std::optional<std::string_view> after_word(std::string_view text, std::string_view word) {
    // The length is checked before the byte after the word is read. The blank makes sure that a
    // whole word was matched: "αιώνα" does not fit "αιώνας XIX". "Μέρος Β΄" leaves "Β΄".
    if (!common::starts_with(text, word) || text.size() <= word.size() || text[word.size()] != ' ') {
        return std::nullopt;
    }
    return text.substr(word.size() + 1);
}

std::string joined(std::string_view a, std::string_view b) {
    return std::string(a) + " " + std::string(b);
}

// The names of queens among the ruler names.
const std::vector<std::string> & queen_names() {
    // Taken from the same data as ruler_names(), where an "f" in the second column marks a queen;
    // a row therefore needs at least two columns.
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        for (const std::vector<std::string> & row : data_rows("el-rulers.tsv")) {
            if (row[1] == "f") {
                names.push_back(row[0]);
            }
        }
        return names;
    }();
    return NAMES;
}

// The ending with the stress on its vowel, for a stressed "ός": "ο" as "ό" (εικοστό).
std::string_view stressed(std::string_view ending) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> STRESSED = {
        {{"ο", "ό"}, {"ου", "ού"}, {"η", "ή"}, {"ης", "ής"}}};
    for (const auto & [plain, accented] : STRESSED) {
        if (plain == ending) {
            return accented;
        }
    }
    return ending;
}

// A masculine ordinal with `ending` for every "ος" or "ός" that ends a word: "η" gives the
// feminine (δέκατη τέταρτη, εικοστή).
std::string with_ending(std::string_view ordinal, std::string_view ending) {
    std::string out(ordinal);
    // The accented ending needs its own pass, because "ός" and "ος" are different bytes. In
    // "εικοστός πρώτος" with "η" the first pass makes πρώτη and the second makes εικοστή.
    for (const std::string_view masculine : {std::string_view("ος"), std::string_view("ός")}) {
        const std::string_view replacement = masculine == "ός" ? stressed(ending) : ending;
        for (size_t at = out.find(masculine); at != std::string::npos; at = out.find(masculine, at)) {
            const size_t end = at + masculine.size();
            // Only an ending before a blank or at the end of the text is replaced, so the same
            // letters inside a word are kept. Compound ordinals change in each word: "δέκατος
            // έκτος" with "ου" is δέκατου έκτου.
            if (end == out.size() || out[end] == ' ') {
                out.replace(at, end - at, replacement);
            }
            // The search must move on even after a replacement: with the ending "ος" the new text
            // equals the old, and the same place would be found forever.
            ++at;
        }
    }
    return out;
}

// The school classes a Greek numeral orders, feminine after the class word τάξη they stand
// for: "Γ΄ Λυκείου" is τρίτη Λυκείου.
constexpr std::array<std::string_view, 8> CLASS_WORDS = {"τάξη",    "Τάξη",      "τάξης",     "Τάξης",
                                                         "Λυκείου", "Γυμνασίου", "Δημοτικού", "Δημοτικό"};
// The world wars and the nouns a Greek numeral orders, with the ending of the noun's gender
// and case: "Β΄ Παγκόσμιο Πόλεμο" is δεύτερο, "α΄ τρίμηνο" πρώτο, "του β΄ ορόφου" δεύτερου.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> ORDERED_WORDS = {{{"Παγκόσμιος Πόλεμος", "ος"},
                                                                                          {"Παγκόσμιο Πόλεμο", "ο"},
                                                                                          {"Παγκοσμίου Πολέμου", "ου"},
                                                                                          {"τρίμηνο", "ο"},
                                                                                          {"τριμήνου", "ου"},
                                                                                          {"εξάμηνο", "ο"},
                                                                                          {"εξαμήνου", "ου"},
                                                                                          {"ημίχρονο", "ο"},
                                                                                          {"ημιχρόνου", "ου"},
                                                                                          {"γύρος", "ος"},
                                                                                          {"γύρο", "ο"},
                                                                                          {"γύρου", "ου"},
                                                                                          {"όροφος", "ος"},
                                                                                          {"όροφο", "ο"},
                                                                                          {"ορόφου", "ου"},
                                                                                          {"βαθμού", "ου"},
                                                                                          {"φάση", "η"},
                                                                                          {"φάσης", "ης"},
                                                                                          {"δόση", "η"},
                                                                                          {"δόσης", "ης"},
                                                                                          {"θέση", "η"},
                                                                                          {"θέσης", "ης"},
                                                                                          {"Εθνική", "η"},
                                                                                          {"Εθνικής", "ης"},
                                                                                          {"κατηγορία", "η"},
                                                                                          {"κατηγορίας", "ης"}}};

// The contexts are tried in a fixed order: ruler, school class, ordered noun, chapter, century.
// `genitive` tells that the phrase stands in the genitive, which the text itself may not show; it
// affects queens, school classes and "αιώνα", while the other contexts ignore it.
number::Words roman_words(std::string_view text, bool genitive) {
    const std::string_view feminine = genitive ? "ης" : "η";
    // A name that fits without a numeral behind it does not end the search, so a later and longer
    // name with the same beginning can still match.
    for (const std::string & name : ruler_names()) {
        std::optional<std::string_view> rest = after_word(text, name);
        if (!rest) {
            continue;
        }
        // The article may stand between the name and the numeral: "Ερρίκος ο Η΄".
        const bool queen = std::find(queen_names().begin(), queen_names().end(), name) != queen_names().end();
        // The article has to agree with the ruler's gender; an article of the other gender stays
        // in the rest, and then no numeral is found.
        const std::string_view article = queen ? "η" : "ο";
        const std::optional<std::string_view> after_article = after_word(*rest, article);
        // Without an article the rest stays as it was, so "Ερρίκος Η΄" is read like "Ερρίκος ο
        // Η΄".
        rest = after_article ? after_article : rest;
        size_t value = numeral_value(*rest);
        // The Roman reading goes first and the Greek one is used when it gives 0. They do not
        // collide, as a Greek numeral must carry its keraia.
        value = value != 0 ? value : greek_value(*rest);
        if (value != 0) {
            // The table is masculine, so only queens need a new ending, "ης" in the genitive and
            // "η" otherwise. A king's ordinal stays in the nominative whatever `genitive` says.
            const std::string ordinal = queen ? with_ending(ORDINALS[value - 1], feminine) : std::string(ORDINALS[value - 1]);
            // The article is spoken again if it was written: "Ερρίκος ο Η΄" gives Ερρίκος ο
            // όγδοος.
            return joined(after_article ? joined(name, article) : name, ordinal);
        }
    }
    // The first blank ends the numeral and the whole remainder must equal a listed entry, so
    // entries of two words such as "Παγκόσμιος Πόλεμος" can match.
    const size_t space = text.find(' ');
    // Only a Greek numeral with its keraia counts here; without a blank the value is 0 and both
    // lists are skipped.
    if (const size_t value = space == std::string_view::npos ? 0 : greek_value(text.substr(0, space))) {
        for (const std::string_view word : CLASS_WORDS) {
            if (text.substr(space + 1) == word) {
                // The genitive "τάξης" takes it without its article too: "Β΄ τάξης" δεύτερης τάξης.
                const bool genitive_noun = common::ends_with(word, "ς");
                // The ordinal agrees with τάξη even if that word is not written: "Γ΄ Λυκείου" is
                // τρίτη Λυκείου, or τρίτης Λυκείου when `genitive` is set.
                return joined(with_ending(ORDINALS[value - 1], genitive_noun ? "ης" : feminine), word);
            }
        }
        // Here the noun's own form fixes gender and case, so the flag is not needed: "Β΄ φάσης"
        // takes "ης" and gives δεύτερης φάσης.
        for (const auto & [words, ending] : ORDERED_WORDS) {
            if (text.substr(space + 1) == words) {
                return joined(with_ending(ORDINALS[value - 1], ending), words);
            }
        }
    }
    // A Greek numeral numbers a chapter as a Roman one does: "Μέρος Β΄" Μέρος δύο.
    for (const Word & w : CHAPTER_WORDS) {
        const std::optional<std::string_view> rest = after_word(text, w.written);
        // A missing word and an unknown numeral both give 0, and the next chapter word is tried. A
        // value other than 0 is at most 21, so value - 1 stays inside CARDINALS.
        if (const size_t value = !rest ? 0 : numeral_value(*rest) ? numeral_value(*rest) : greek_value(*rest)) {
            return joined(w.spoken, CARDINALS[value - 1]);
        }
    }
    for (const Word & w : CENTURY_WORDS) {
        const std::optional<std::string_view> rest = after_word(text, w.written);
        // Behind the century word only a Roman numeral is read: "αιώνας XIX" gives αιώνας δέκατος
        // ένατος.
        if (rest && numeral_value(*rest)) {
            return joined(w.spoken, ORDINALS[numeral_value(*rest) - 1]);
        }
        // Before "αιώνα" the ordinal takes its case: "τον XIX αιώνα" δέκατο ένατο, "του Κ΄ αιώνα" εικοστού.
        const size_t blank = text.find(' ');
        // The remainder must be the whole century word, so "αι." and "αι" cannot be mistaken for
        // each other. "XIX αι." becomes δέκατος ένατος αιώνας.
        if (blank != std::string_view::npos && text.substr(blank + 1) == w.written) {
            const std::string_view numeral = text.substr(0, blank);
            if (const size_t value = numeral_value(numeral) ? numeral_value(numeral) : greek_value(numeral)) {
                // "αιώνα" serves as accusative and as genitive alike, so only the flag can choose
                // between "ο" and "ου". The other forms keep the nominative of the table.
                const std::string ordinal = w.written == "αιώνα"
                                                ? with_ending(ORDINALS[value - 1], genitive ? "ου" : "ο")
                                                : std::string(ORDINALS[value - 1]);
                return joined(ordinal, w.spoken);
            }
        }
    }
    return std::nullopt;
}

// The second reading of a chapter, with an ordinal in place of the cardinal that roman_words()
// gives. It takes Roman numerals only, so "Μέρος Β΄" has no such reading.
number::Words chapter_ordinal_words(std::string_view text) {
    for (const Word & w : CHAPTER_WORDS) {
        const std::optional<std::string_view> rest = after_word(text, w.written);
        if (rest && numeral_value(*rest)) {
            return joined(w.spoken, ORDINALS[numeral_value(*rest) - 1]);
        }
    }
    return std::nullopt;
}

}  // namespace

// Loaded on the first call and kept, so the returned reference stays valid. The names keep the
// order of the data, which is the order in which roman_words() tries them.
const std::vector<std::string> & ruler_names() {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        for (const std::vector<std::string> & row : data_rows("el-rulers.tsv")) {
            names.push_back(row[0]);
        }
        return names;
    }();
    return NAMES;
}

// The reading without a known case: feminine ordinals end in "η", and "αιώνα" is taken as an
// accusative.
number::Words roman(std::string_view text) {
    return roman_cased(text, false);
}

number::Words roman_cased(std::string_view text, bool genitive) {
    return in_phase(roman_words(text, genitive));
}

number::Words roman_chapter_ordinal(std::string_view text) {
    return in_phase(chapter_ordinal_words(text));
}

}  // namespace talvex_textnorm::lang::el::taggers::roman
