/*
 * Reads a context word with a Roman numeral, or with digits after the Hebrew prefix, as that word
 * followed by a spoken number. The digit form is tried first and, once its digits are well formed,
 * settles the result alone. Otherwise each numeral is tried as an ending of the text, and the
 * words before it choose between cardinal, masculine and feminine forms. Both forms share the
 * regnal lookup and the number tables.
 */
#include "roman.h"

#include "../common.h"
#include "cardinal.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::he::roman {

namespace {

constexpr int64_t WEIGHT = 900000;

// The value v stands at index v - 1 here and in both ordinal tables, so the three must keep the
// same length. That length is also the upper limit for numbers written in digits.
constexpr std::array<std::string_view, 21> NUMERALS = {
    "I",   "II",   "III",   "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",  "XI",
    "XII", "XIII", "XIV",   "XV",  "XVI", "XVII", "XVIII", "XIX", "XX", "XXI",
};

// Empty for 17 to 20, which have no masculine ordinal here.
constexpr std::array<std::string_view, 21> ORDINALS_M = {
    "הראשון",    "השני",       "השלישי",     "הרביעי",     "החמישי",    "השישי",    "השביעי",
    "השמיני",    "התשיעי",     "העשירי",     "האחד עשר",   "השנים עשר", "השלושה עשר", "הארבעה עשר",
    "החמישה עשר", "השישה עשר", "",           "",           "",          "",         "העשרים ואחד",
};
// Has no gaps, so a queen or a century can take 17 to 20 where a king gets no reading.
constexpr std::array<std::string_view, 21> ORDINALS_F = {
    "הראשונה",   "השנייה",     "השלישית",     "הרביעית",    "החמישית",   "השישית",    "השביעית",
    "השמינית",   "התשיעית",    "העשירית",     "האחת עשרה",  "השתים עשרה", "השלוש עשרה", "הארבע עשרה",
    "החמש עשרה", "השש עשרה",   "השבע עשרה",   "השמונה עשרה", "התשע עשרה", "העשרים",    "העשרים ואחת",
};

constexpr std::array<std::string_view, 13> CARDINAL_CONTEXT = {
    "Part", "Book", "Chapter", "Section", "Volume", "פרק", "חלק", "כרך", "לוח", "שער", "מאה", "סעיף", "נספח",
};
constexpr std::array<std::string_view, 7> TITLES = {"King", "Pope", "מלך", "המלך", "קיסר", "הקיסר", "האפיפיור"};
// Queens' names and titles, whose regnal number is feminine: "אליזבת ה-2" is אליזבת השנייה.
constexpr std::array<std::string_view, 11> QUEENS = {"המלכה", "מלכה", "הקיסרית",   "אליזבת",   "ויקטוריה", "מרי",
                                                     "קתרין", "מריה", "Elizabeth", "Victoria", "Queen"};
// The written form of a regnal number in digits: "לואי ה-14".
constexpr std::string_view DIGITS_PREFIX = " ה-";

// The text before the numeral, then what is spoken for it: the prefix is dropped because the
// ordinal brings its own article. "המאה ה-XX" becomes "המאה העשרים".
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> CENTURIES = {{
    {"המאה ה-", "המאה"}, {"המאה ה־", "המאה"}, {"המאה", "המאה"},
    {"במאה ה-", "במאה"}, {"במאה ה־", "במאה"}, {"במאה", "במאה"},
}};

// The first column of the table, loaded on the first call and kept for the life of the program. An
// empty row would make at(0) throw.
const std::vector<std::string> & rulers() {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        for (const std::vector<std::string> & row : common::tab_rows("he-rulers.tsv")) {
            names.push_back(row.at(0));
        }
        return names;
    }();
    return NAMES;
}

}  // namespace

// Built once. Rulers and queens are copied from their own lists, but the division words, titles
// and century words are written out again, so a change to those tables has to be repeated here.
const std::vector<std::string> & context_words() {
    static const std::vector<std::string> WORDS = [] {
        std::vector<std::string> words;
        for (const std::string_view w : {"פרק", "חלק", "כרך", "סעיף", "לוח", "נספח", "שער", "Chapter", "Part",
                                         "Section", "Volume", "Book"}) {
            words.emplace_back(w);
        }
        words.insert(words.end(), rulers().begin(), rulers().end());
        words.insert(words.end(), QUEENS.begin(), QUEENS.end());
        for (const std::string_view w : {"מלך", "המלך", "האפיפיור", "קיסר", "הקיסר", "King", "Pope", "המאה", "במאה",
                                         "מאה"}) {
            words.emplace_back(w);
        }
        return words;
    }();
    return WORDS;
}

// The regnal number after a ruler's name or title, in the ruler's gender.
std::string_view regnal(std::string_view context, size_t v) {
    // Queens come first, so a name that is also in the rulers' list takes the feminine. `v` must
    // lie between 1 and 21, as the index is not checked. An empty result means either an unknown
    // context or a masculine 17 to 20, and callers give no reading for both.
    if (common::contains(QUEENS, context)) {
        return ORDINALS_F[v - 1];
    }
    return common::contains(TITLES, context) || common::contains(rulers(), context) ? ORDINALS_M[v - 1]
                                                                                    : std::string_view();
}

Readings readings(std::string_view text) {
    Readings out;
    // The prefix begins with its blank, so the context ends cleanly before it: "לואי ה-14" splits
    // into "לואי" and "14" and reads "לואי הארבעה עשר".
    const size_t dash = text.rfind(DIGITS_PREFIX);
    const std::string_view digits =
        dash == std::string_view::npos ? std::string_view() : text.substr(dash + DIGITS_PREFIX.size());
    // Refusing a leading zero keeps v at 1 or more, so v - 1 cannot wrap around. A Roman numeral
    // after the prefix, as in "המאה ה-XX", fails this test and goes on to the loop below.
    if (!digits.empty() && digits.size() <= 2 && common::only_ascii_digits(digits) && digits[0] != '0') {
        const size_t v = static_cast<size_t>(std::stoul(std::string(digits)));
        const std::string_view context = text.substr(0, dash);
        // The limit is tested before regnal uses v as an index; 22 and above give no ordinal.
        const std::string_view ordinal = v <= NUMERALS.size() ? regnal(context, v) : std::string_view();
        if (!ordinal.empty()) {
            out.push_back({std::string(context) + " " + std::string(ordinal), WEIGHT});
        }
        // Returns even when nothing was added: a text ending in digits could match no Roman
        // numeral.
        return out;
    }
    for (size_t v = 1; v <= NUMERALS.size(); ++v) {
        const std::string_view numeral = NUMERALS[v - 1];
        // Several numerals can end the same text: "King XVI" ends in I, VI and XVI. Only XVI has a
        // blank before it, which leaves "King" as the context, so the shorter ones add nothing.
        if (!common::ends_with(text, numeral)) {
            continue;
        }
        const size_t k = text.size() - numeral.size();
        const bool blank = k > 0 && text[k - 1] == ' ';
        const std::string_view context = blank ? text.substr(0, k - 1) : std::string_view();
        // The whole text before the blank must equal a listed word. A word found here gets the
        // cardinal and is not looked up as a ruler.
        if (blank && common::contains(CARDINAL_CONTEXT, context)) {
            out.push_back({std::string(context) + " " + *cardinal::base_num(std::to_string(v), false), WEIGHT});
        } else if (blank && !regnal(context, v).empty()) {
            out.push_back({std::string(context) + " " + std::string(regnal(context, v)), WEIGHT});
        }
        for (const auto & century : CENTURIES) {
            // The first test serves a numeral written straight after the prefix, where there is no
            // blank to cut at; the second serves "המאה XX".
            if (text.substr(0, k) == century.first || (blank && context == century.first)) {
                out.push_back({std::string(century.second) + " " + std::string(ORDINALS_F[v - 1]), WEIGHT});
            }
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::he::roman
