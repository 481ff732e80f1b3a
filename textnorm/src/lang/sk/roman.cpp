/*
 * Reads numerals, Roman or in digits, as Slovak ordinals that agree with a neighbouring word.
 * roman() tries its forms in a fixed order and returns the first that matches: spelled-out words,
 * a context word before the numeral, a decade, an ordinal before a listed noun, a part of the
 * year, then a century. The helpers turn a numeral into a zero-based index that is used directly
 * on the ordinal table, and with_ending derives other cases from the masculine forms. Apart from
 * the spelled-out words, a match gives an empty string while building() is off, so callers must
 * test for presence, not content.
 */
#include "roman.h"

#include "ordfrac.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::sk::roman {

namespace {

// Runs parallel to ORDINALS: entry i stands for the value i + 1, so "IV" at 3 selects "štvrtý".
// The index found here is used on ORDINALS without another check, so both tables must grow
// together.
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
constexpr std::array<std::string_view, 9> FEMININE_WORDS = {"Hlava", "hlava",    "Časť",   "časť", "Kapitola",
                                                            "kapitola", "Alžbeta", "Mária", "Katarína"};
constexpr std::array<std::string_view, 2> NEUTER_WORDS = {"Dejstvo", "dejstvo"};
constexpr std::array<std::string_view, 5> CENTURY_WORDS = {"st.", "stor.", "storočie", "storočia", "storočí"};
constexpr std::array<std::string_view, 4> SPELLED = {"MIX", "XL", "CD", "DJ"};

// The index of a numeral, without one final period, or -1.
int numeral(std::string_view text) {
    // Only one point is dropped: "IV" and "IV." both give 3, while "IV.." matches nothing.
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

// The index of a century in digits with its period ("19."), or -1.
int digits_numeral(std::string_view text) {
    // Admits one or two digits and a point. Refusing a leading zero also rules out the value 0, so
    // the result below cannot become -1 by subtraction.
    if (text.size() < 2 || text.size() > 3 || text.back() != '.' || text[0] == '0' ||
        !common::all_ascii_digits(text.substr(0, text.size() - 1))) {
        return -1;
    }
    const int v = std::stoi(std::string(text.substr(0, text.size() - 1)));
    // "21." gives 20, the last entry of ORDINALS; "22." is out of the table and gives -1.
    return v <= static_cast<int>(ORDINALS.size()) ? v - 1 : -1;
}

// The century noun's case gives the ordinal's: "storočí" the locative, "storočia" the
// genitive.
std::string century_ordinal(const Ordinal & o, std::string_view noun) {
    // Compares the full noun only. An abbreviation such as "stor." takes the plain neuter at the
    // end, so a caller that wants another case must pass the noun written out, as century_in_case
    // does.
    if (noun == "storočí") {
        return with_ending(o.masculine, "om");
    }
    if (noun == "storočia") {
        std::string out;
        for (std::string_view word : common::split(o.neuter, ' ')) {
            // The genitive is the neuter plus "ho" on each word: "dvadsiate prvé" becomes
            // "dvadsiateho prvého".
            out.append(out.empty() ? "" : " ").append(word).append("ho");
        }
        return out;
    }
    return std::string(o.neuter);
}

// "90. rokov", "v 80. rokoch", "70. roky": a decade before the plural of "rok".
Text decade(std::string_view text) {
    const size_t blank = text.find(' ');
    // The blank at index 3 is tested first, which guarantees that the three characters before it
    // exist. They must be a digit from 1 to 9, a zero and a point.
    if (blank != 3 || text[2] != '.' || text[1] != '0' || text[0] < '1' || text[0] > '9') {
        return std::nullopt;
    }
    static constexpr std::array<std::string_view, 10> TENS = {
        "",           "desiaty",     "dvadsiaty",    "tridsiaty",   "štyridsiaty",
        "päťdesiaty", "šesťdesiaty", "sedemdesiaty", "osemdesiaty", "deväťdesiaty"};
    // The first digit is the index, so "80." picks "osemdesiaty". The empty entry 0 is mere
    // padding, as a leading zero was refused above.
    const std::string_view noun = text.substr(blank + 1), tens = TENS[static_cast<size_t>(text[0] - '0')];
    if (noun == "rokov" || noun == "rokoch") {
        // with_ending removes the final "y" first: "osemdesiaty" becomes "osemdesiatych".
        return with_ending(tens, "ych") + " " + std::string(noun);
    }
    if (noun == "roky") {
        return with_ending(tens, "e") + " " + std::string(noun);
    }
    return std::nullopt;
}

// One row of the lookup in before_case_noun: the noun as written, the form its ordinal takes and
// the noun as said.
struct CaseNoun {
    std::string_view noun;
    // 'g' or 'l' masculine or neuter, 'f' a feminine genitive or locative, 'n' a neuter
    // nominative, 'a' a feminine nominative
    char             word_case;
    // Differs from the written noun only for "vyd.", which is said as "vydanie".
    std::string_view spoken;
};

// The nouns whose case an ordinal in digits before them takes: «do 5. triedy» do piatej
// triedy, «na 3. poschodí» na treťom poschodí, «2. typu» druhého typu, «2. vyd.» druhé
// vydanie, «1. miesto» prvé miesto, «2. séria» druhá séria.
constexpr std::array<CaseNoun, 23> CASE_NOUNS = {{
    {"minúte", 'f', "minúte"},     {"minúty", 'f', "minúty"},       {"triedy", 'f', "triedy"},
    {"triede", 'f', "triede"},     {"polovice", 'f', "polovice"},   {"polovici", 'f', "polovici"},
    {"poschodí", 'l', "poschodí"}, {"poschodia", 'g', "poschodia"}, {"poschodie", 'n', "poschodie"},
    {"séria", 'a', "séria"},       {"sezóna", 'a', "sezóna"},       {"kapitola", 'a', "kapitola"},
    {"epizóda", 'a', "epizóda"},   {"trieda", 'a', "trieda"},       {"typu", 'g', "typu"},
    {"stupňa", 'g', "stupňa"},     {"mieste", 'l', "mieste"},       {"miesta", 'g', "miesta"},
    {"miesto", 'n', "miesto"},     {"vydanie", 'n', "vydanie"},     {"vyd.", 'n', "vydanie"},
    {"hodine", 'f', "hodine"},     {"hodiny", 'f', "hodiny"},
}};

// "2. typu", "na 3. poschodí": an ordinal in digits before a noun of CASE_NOUNS, or before
// "km" or "min." ("45. km" štyridsiaty piaty kilometer).
Text before_case_noun(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos && text.substr(blank + 1) == "km" && text[blank - 1] == '.') {
        // Goes through ordfrac::ordinal instead of ORDINALS, so numbers above 21 can be read here.
        // The point stays in the text passed on.
        const Text ordinal = ordfrac::ordinal(text.substr(0, blank));
        return ordinal ? Text(*ordinal + " kilometer") : std::nullopt;
    }
    // "15. min." and "23. minúta" pätnásta minúta: "ý", "y" and "í" of the masculine become "á",
    // "a" and "ia".
    if (blank != std::string_view::npos && (text.substr(blank + 1) == "min." || text.substr(blank + 1) == "minúta") &&
        text[blank - 1] == '.') {
        const Text ordinal = ordfrac::ordinal(text.substr(0, blank));
        if (!ordinal) {
            return std::nullopt;
        }
        std::string words;
        for (std::string_view word : common::split(*ordinal, ' ')) {
            words.append(words.empty() ? "" : " ");
            const bool soft = common::ends_with(word, "í");
            const bool hard = common::ends_with(word, "ý");
            // "í" and "ý" are two bytes in UTF-8 and "y" is one, hence the two cut lengths; a word
            // with neither accented ending is taken to end in "y". "dvadsiaty tretí" becomes
            // "dvadsiata tretia".
            words.append(word.substr(0, word.size() - (soft || hard ? 2 : 1))).append(soft ? "ia" : hard ? "á" : "a");
        }
        return words + " minúta";
    }
    // Without a blank, substr takes the whole text, so the missing blank can be tested afterwards.
    // Numbers above 21 stop here: "22. triedy" gives nothing.
    const int n = digits_numeral(text.substr(0, blank));
    if (blank == std::string_view::npos || n < 0) {
        return std::nullopt;
    }
    const std::string_view noun = text.substr(blank + 1);
    for (const CaseNoun & c : CASE_NOUNS) {
        if (c.noun == noun) {
            const Ordinal & o = ORDINALS[static_cast<size_t>(n)];
            // The final case, 'g', borrows the genitive built for centuries: "2. typu" turns
            // "druhé" into "druhého". For 'f', "5. triedy" turns "piaty" into "piatej".
            const std::string words = c.word_case == 'f'   ? with_ending(o.masculine, "ej")
                                      : c.word_case == 'l' ? with_ending(o.masculine, "om")
                                      : c.word_case == 'n' ? std::string(o.neuter)
                                      : c.word_case == 'a' ? std::string(o.feminine)
                                                           : century_ordinal(o, "storočia");
            return words + " " + std::string(c.spoken);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string with_ending(std::string_view masculine, std::string_view ending) {
    std::string out;
    for (std::string_view word : common::split(masculine, ' ')) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        // The general rule would strip "í" and give "tretom", without the softened "ť" this form
        // needs.
        if (word == "tretí" && ending == "om") {
            out.append("treťom");
            continue;
        }
        // "ý", "í" and "y" drop before the ending.
        for (std::string_view last : {"ý", "í", "y"}) {
            // At most one ending is removed, by its length in bytes. A word with none of the three
            // keeps all its letters and simply gets the new ending.
            if (common::ends_with(word, last)) {
                word.remove_suffix(last.size());
                break;
            }
        }
        out.append(word).append(ending);
    }
    return out;
}

const std::vector<std::string> & rulers() {
    // Loaded on the first call and kept for the life of the program, so the returned reference
    // stays valid. The first column of each row is the name.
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
    // Tested before anything else and independent of building(): "MIX" gives "M I X".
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
    // Splitting at the last blank lets the context be several words, but it must equal a listed
    // entry as a whole.
    const size_t last = text.rfind(' ');
    if (last != std::string_view::npos) {
        const std::string_view word = text.substr(0, last);
        const int n = numeral(text.substr(last + 1));
        const bool masculine = common::contains(MASCULINE_WORDS, word) || common::contains(rulers(), word);
        const bool feminine = common::contains(FEMININE_WORDS, word);
        const bool neuter = common::contains(NEUTER_WORDS, word);
        // The context word is repeated as written and its list decides the gender: "Hlava IV"
        // gives "Hlava štvrtá". If a word stood in several lists, masculine would win, then
        // feminine.
        if (n >= 0 && (masculine || feminine || neuter)) {
            if (!building()) {
                return std::string();
            }
            const Ordinal & o = ORDINALS[static_cast<size_t>(n)];
            return std::string(word) + " " + std::string(masculine ? o.masculine : feminine ? o.feminine : o.neuter);
        }
    }
    // From here on the number comes first and the noun follows, so the split moves to the first
    // blank.
    const size_t first = text.find(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    if (Text words = decade(text)) {
        return building() ? words : std::string();
    }
    if (Text words = before_case_noun(text)) {
        return building() ? words : std::string();
    }
    const std::string_view century = text.substr(first + 1);
    int n = numeral(text.substr(0, first));
    // Roman numerals may lack the point, but digits need it: "XIX" and "19." both give 18, "19"
    // gives -1.
    if (n < 0) {
        n = digits_numeral(text.substr(0, first));
    }
    // "I. štvrťrok": a part of the year, prvý štvrťrok.
    if (n >= 0 && n <= 3 && (century == "štvrťrok" || century == "polrok")) {
        // Both nouns are masculine, and n is 0 to 3 here: "2. polrok" has n = 1 and becomes "druhý
        // polrok".
        return building() ? std::string(ORDINALS[static_cast<size_t>(n)].masculine) + " " + std::string(century)
                          : std::string();
    }
    if (n < 0 || !common::contains(CENTURY_WORDS, century)) {
        return std::nullopt;
    }
    if (!building()) {
        return std::string();
    }
    return century_ordinal(ORDINALS[static_cast<size_t>(n)], century) + " " + std::string(century);
}

bool ends_in_numeral_point(std::string_view text) {
    // With no blank, rfind gives npos and adding 1 wraps to 0, so the whole text is tested as the
    // numeral.
    return common::ends_with(text, ".") && numeral(text.substr(text.rfind(' ') + 1)) >= 0;
}

}  // namespace talvex_textnorm::lang::sk::roman
