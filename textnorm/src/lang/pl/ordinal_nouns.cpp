/*
 * Picks the grammatical form of an ordinal from the noun after it and, where that noun's spelling
 * serves several cases, from the preposition before it. The noun table becomes a map from each
 * written form to one gender and a set of case bits. form_before_noun finds the noun, keeps the
 * cases the preposition also allows, and turns the first case left in PRECEDENCE into an ordinal
 * form through the gender's row in GENDERS. The map is built on the first lookup and only read
 * afterwards.
 */
#include "ordinal_nouns.h"

#include "frame.h"

#include "../common.h"

#include "../../fatal.h"
#include "../../text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::pl::ordinal_nouns {

namespace {

using number_names::OrdinalForm;

// The cases in the order of the table's columns of endings.
enum Case { NOMINATIVE, GENITIVE, DATIVE, ACCUSATIVE, INSTRUMENTAL, LOCATIVE, CASES };

using Cases = uint8_t;  // one bit per case

constexpr Cases bit(Case c) {
    return static_cast<Cases>(1U << c);
}

// The order in which a form of several cases is read when no preposition picks one of them.
constexpr std::array<Case, CASES> PRECEDENCE = {NOMINATIVE, LOCATIVE, GENITIVE, ACCUSATIVE, INSTRUMENTAL, DATIVE};

// The code is the letter in the table's second field. The forms are indexed by Case, so their
// order must follow that enum.
struct Gender {
    char code;
    std::array<OrdinalForm, CASES> forms;  // the ordinal's form in each case
};

// 'm' and 'a' differ in the accusative alone: 'm' repeats its nominative there, 'a' its genitive.
// Cases with the same ending share one OrdinalForm even across numbers, so the plural dative of
// 'p' uses LOCATIVE («drugim»).
constexpr std::array<Gender, 5> GENDERS = {{
    {'m',
     {OrdinalForm::MASCULINE, OrdinalForm::GENITIVE, OrdinalForm::DATIVE, OrdinalForm::MASCULINE, OrdinalForm::LOCATIVE,
      OrdinalForm::LOCATIVE}},
    {'a',
     {OrdinalForm::MASCULINE, OrdinalForm::GENITIVE, OrdinalForm::DATIVE, OrdinalForm::GENITIVE, OrdinalForm::LOCATIVE,
      OrdinalForm::LOCATIVE}},
    {'f',
     {OrdinalForm::FEMININE, OrdinalForm::FEMININE_GENITIVE, OrdinalForm::FEMININE_GENITIVE,
      OrdinalForm::FEMININE_ACCUSATIVE, OrdinalForm::FEMININE_ACCUSATIVE, OrdinalForm::FEMININE_GENITIVE}},
    {'n',
     {OrdinalForm::NEUTER, OrdinalForm::GENITIVE, OrdinalForm::DATIVE, OrdinalForm::NEUTER, OrdinalForm::LOCATIVE,
      OrdinalForm::LOCATIVE}},
    {'p',
     {OrdinalForm::NEUTER, OrdinalForm::PLURAL_GENITIVE, OrdinalForm::LOCATIVE, OrdinalForm::NEUTER,
      OrdinalForm::PLURAL_INSTRUMENTAL, OrdinalForm::PLURAL_GENITIVE}},
}};

constexpr Cases GEN = bit(GENITIVE);
constexpr Cases DAT = bit(DATIVE);
constexpr Cases ACC = bit(ACCUSATIVE);
constexpr Cases INS = bit(INSTRUMENTAL);
constexpr Cases LOC = bit(LOCATIVE);

struct Preposition {
    std::u32string_view word;
    Cases cases;
};

// Prepositions, in lower case, and the cases they give the noun after them.
constexpr std::array<Preposition, 37> PREPOSITIONS = {{
    {U"w", ACC | LOC},   {U"we", ACC | LOC},  {U"na", ACC | LOC},     {U"o", ACC | LOC},  {U"po", ACC | LOC},
    {U"przy", LOC},      {U"z", GEN | INS},   {U"ze", GEN | INS},     {U"za", ACC | INS}, {U"przed", ACC | INS},
    {U"pod", ACC | INS}, {U"nad", ACC | INS}, {U"między", ACC | INS}, {U"przez", ACC},    {U"od", GEN},
    {U"do", GEN},        {U"bez", GEN},       {U"dla", GEN},          {U"około", GEN},    {U"u", GEN},
    {U"podczas", GEN},   {U"według", GEN},    {U"wokół", GEN},        {U"obok", GEN},     {U"koło", GEN},
    {U"spod", GEN},      {U"sprzed", GEN},    {U"zza", GEN},          {U"oprócz", GEN},   {U"zamiast", GEN},
    {U"wśród", GEN},     {U"spośród", GEN},   {U"ku", DAT},           {U"dzięki", DAT},   {U"wbrew", DAT},
    {U"przeciw", DAT},   {U"przeciwko", DAT},
}};

// Counted in characters, not bytes, since the words are UTF-32: «przeciwko» makes it 9.
constexpr size_t LONGEST_PREPOSITION = [] {
    size_t longest = 0;
    for (const Preposition & p : PREPOSITIONS) {
        longest = std::max(longest, p.word.size());
    }
    return longest;
}();

// The cases the preposition right before `pos` (one blank between) gives its noun; none
// after another word.
Cases preposition_cases(std::u32string_view chars, size_t pos) {
    if (pos == 0 || !is_space(chars[pos - 1])) {
        return 0;
    }
    const size_t end = pos - 1;
    size_t from = end;
    // The scan may take one character more than the longest preposition. A word of 12 letters thus
    // stops at 10 and is turned down below, so its last letters are not mistaken for a
    // preposition.
    while (from > 0 && end - from <= LONGEST_PREPOSITION && is_alnum(chars[from - 1])) {
        --from;
    }
    if (from == end || end - from > LONGEST_PREPOSITION) {
        return 0;
    }
    std::u32string word(chars.substr(from, end - from));
    // Lowers a capital at the start of a sentence («W 2. połowie»). The ASCII shift is enough
    // because each listed word begins with an ASCII letter; the letters after the first must
    // already be in lower case to match.
    if (word[0] >= 'A' && word[0] <= 'Z') {
        word[0] += 'a' - 'A';
    }
    const auto found =
        std::find_if(PREPOSITIONS.begin(), PREPOSITIONS.end(), [&](const Preposition & p) { return p.word == word; });
    return found == PREPOSITIONS.end() ? 0 : found->cases;
}

// A form of a noun of the table: its gender and the cases it serves.
struct NounForm {
    // Points into GENDERS, which lives as long as the program, so comparing pointers is enough to
    // compare genders.
    const Gender * gender;
    Cases cases;
};

const std::map<std::u32string, NounForm, std::less<>> & noun_forms() {
    static const std::map<std::u32string, NounForm, std::less<>> FORMS = [] {
        std::map<std::u32string, NounForm, std::less<>> forms;
        for (const std::vector<std::string> & row : common::tab_rows("pl-ordinal-nouns.tsv")) {
            // The size tests come before the indexing, so a row without a gender field matches no
            // gender and reaches the fatal call below.
            const auto gender = std::find_if(GENDERS.begin(), GENDERS.end(), [&](const Gender & g) {
                return row.size() > 1 && row[1].size() == 1 && row[1][0] == g.code;
            });
            if (row.size() != 2 + CASES || gender == GENDERS.end()) {
                fatal("pl-ordinal-nouns.tsv: a row needs a stem, a gender and six endings: " + row[0]);
            }
            for (size_t c = 0; c < CASES; ++c) {
                const std::string & ending = row[2 + c];
                // An ending of "-" means the bare stem. try_emplace leaves an existing entry
                // alone, so cases spelled alike gather in one entry: a stem whose dative and
                // locative endings are equal gets one form with both bits set.
                NounForm & form =
                    forms.try_emplace(text::decode_utf8(row[0] + (ending == "-" ? "" : ending)), NounForm{&*gender, 0})
                        .first->second;
                // An entry holds one gender, so the same spelling under a second gender would
                // leave the ordinal's form undecided. A repeat within one gender is accepted and
                // merges its cases.
                if (form.gender != &*gender) {
                    fatal("pl-ordinal-nouns.tsv: a form of two genders in the row of " + row[0]);
                }
                form.cases |= bit(static_cast<Case>(c));
            }
        }
        return forms;
    }();
    return FORMS;
}

}  // namespace

std::optional<OrdinalForm> form_before_noun(std::u32string_view chars, size_t start, size_t end) {
    auto found = noun_forms().find(common::word_after(chars, end));
    // «w 15. i 78. minucie», «w 90. plus 3. minucie»: the first of two joined ordinals agrees with the noun after both.
    if (found == noun_forms().end()) {
        found = noun_forms().find(
            common::noun_after_next_ordinal(chars, end, {U"i", U"a", U"lub", U"oraz", U"albo", U"plus"}));
    }
    if (found == noun_forms().end()) {
        return std::nullopt;
    }
    const NounForm & noun = found->second;
    // «w 15. i 78. min.», «w 90. plus 3. min.»: the second of two joined ordinals takes the preposition before the
    // first.
    size_t head = start;
    for (std::u32string_view joint :
         {std::u32string_view(U" i "), std::u32string_view(U" a "), std::u32string_view(U" plus ")}) {
        // The 2 leaves room for a point and one digit before the joint, and keeps the indexes
        // below from going under zero.
        if (start >= joint.size() + 2 && chars.substr(start - joint.size(), joint.size()) == joint &&
            chars[start - joint.size() - 1] == '.' && common::is_ascii_digit(chars[start - joint.size() - 2])) {
            head = start - joint.size() - 2;
            // Walks back over at most three digits. In «w 15. i 78. min.» start is 8 and head goes
            // from 3 to 2, right after the blank that follows «w». With four digits head stops
            // inside the number, no blank precedes it, and no preposition is found.
            while (head > 0 && start - head < joint.size() + 4 && common::is_ascii_digit(chars[head - 1])) {
                --head;
            }
        }
    }
    // Without a preposition, or with one whose cases the noun form does not serve, the
    // intersection is empty and the noun's own cases decide.
    const Cases governed = noun.cases & preposition_cases(chars, head);
    const Cases cases = governed != 0 ? governed : noun.cases;
    // Also settles a preposition of two cases: after «w», a form that is both accusative and
    // locative reads as locative, which stands earlier in PRECEDENCE.
    for (Case c : PRECEDENCE) {
        if ((cases & bit(c)) != 0) {
            return noun.gender->forms[c];
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::pl::ordinal_nouns
