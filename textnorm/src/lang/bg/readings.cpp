/*
 * Turns one span of text into its possible spoken readings, one function for a kind of span:
 * signs, Roman numerals, centuries, dates, times, web addresses, telephone numbers, money,
 * measures, fractions and ordinals. Most functions return a list of words with costs, and the list
 * is empty when the span does not have their shape. The ones for time, money and measures write to
 * a sink instead, either finished readings or a lazy entry that has a class and a weight but no
 * words. The words of a lazy entry are built from the span by the functions at the end, so both
 * sides must accept the same spans and agree on the weights. Helpers report failure as an empty
 * optional, which add() turns into no reading.
 */
#include "../common.h"
#include "classes.h"
#include "datetime.h"
#include "electronic.h"
#include "lexical.h"
#include "measure.h"
#include "money.h"
#include "numeric.h"
#include "ordinal.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::bg::readings {

namespace {

// `text` must really start with `prefix`, or at least be as long, because substr throws when its
// start lies past the end. One blank is dropped and no more, so a second one stays in the result
// and usually makes the number reader refuse it.
std::string_view rest_after(std::string_view text, std::string_view prefix) {
    std::string_view rest = text.substr(prefix.size());
    return common::starts_with(rest, " ") ? rest.substr(1) : rest;
}

// Missing words add nothing, so callers can pass the result of a helper straight in without
// testing it. A caller that builds `before` or `after` from another optional must still test that
// one itself.
void add(std::vector<Reading> & out, std::string_view before, const std::optional<std::string> & words,
         std::string_view after, double cost) {
    if (words) {
        out.push_back({std::string(before) + *words + std::string(after), cost});
    }
}

// A century in Roman or Arabic numerals, "XIX" or "19", as an ordinal and its number; none past
// the thirtieth.
std::optional<std::pair<std::string, unsigned>> century_ordinal(std::string_view numeral) {
    // The Arabic branch holds the limit of thirty: "19" gives деветнадесети with 19, "31" gives
    // nothing, and "05" fails in ordinal::ordinal because of its zero. The Roman branch has no
    // limit of its own and takes what lexical::roman reads. The number is returned beside the
    // words so that century_span can compare two centuries.
    if (!numeral.empty() && numeral.size() <= 2 && common::all_ascii_digits(numeral)) {
        const unsigned value = static_cast<unsigned>(std::stoul(std::string(numeral)));
        const std::optional<std::string> words = value <= 30 ? ordinal::ordinal(numeral, MASCULINE) : std::nullopt;
        return words ? std::optional<std::pair<std::string, unsigned>>({*words, value}) : std::nullopt;
    }
    const unsigned value = lexical::roman_number(numeral);
    const std::optional<std::string> words = value > 0 ? lexical::roman(numeral, MASCULINE) : std::nullopt;
    return words ? std::optional<std::pair<std::string, unsigned>>({*words, value}) : std::nullopt;
}

// 1 to 12 ASCII digits that graph_utils::cardinal reads.
bool lazy_count(std::string_view digits) {
    // A lazy entry is announced before its words exist, so digits that no cardinal reads are
    // refused here and not when the words are asked for.
    return !digits.empty() && digits.size() <= 12 && common::all_ascii_digits(digits) &&
           graph_utils::cardinal(digits, NEUTER).has_value();
}

// The digits, one optional blank and a non-empty unit.
bool split_count(std::string_view span, std::string_view & digits, std::string_view & unit) {
    // Splits "250 г" into "250" and "г". Both outputs are views into `span` and are set even when
    // the result is false, so they must not outlive the text and mean something only after a true
    // result. A span without leading digits fails in lazy_count.
    size_t n = 0;
    while (n < span.size() && common::is_ascii_digit(char32_t(span[n]))) {
        ++n;
    }
    digits = span.substr(0, n);
    unit = span.substr(n);
    if (common::starts_with(unit, " ")) {
        unit.remove_prefix(1);
    }
    return lazy_count(digits) && !unit.empty();
}

// The sizes add up to the whole span only when no blank was dropped between number and letter, so
// "23A" matches and "23 A" does not. The letter A is listed in its Latin and its Cyrillic form,
// which look alike but are different bytes.
bool unit_letter(std::string_view span) {
    std::string_view digits, unit;
    return split_count(span, digits, unit) && digits.size() + unit.size() == span.size() &&
           (unit == "A" || unit == "А" || unit == "L" || unit == "s" || unit == "B" || unit == "K");
}

// The words are complete, numerator included. The signs differ in length, two bytes in UTF-8 for
// ½, ¼ and ¾ and three for the others, so code that cuts one off must use the size of the matched
// entry.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> VULGAR = {{
    {"½", "една втора"},     {"⅓", "една трета"},  {"⅔", "две трети"},   {"¼", "една четвърт"},
    {"¾", "три четвърти"},   {"⅕", "една пета"},   {"⅖", "две пети"},    {"⅗", "три пети"},
    {"⅘", "четири пети"},    {"⅙", "една шеста"},  {"⅚", "пет шести"},   {"⅛", "една осма"},
    {"⅜", "три осми"},       {"⅝", "пет осми"},    {"⅞", "седем осми"},  {"⅐", "една седма"},
    {"⅑", "една девета"},    {"⅒", "една десета"},
}};

// `one` follows a numerator of 1 and `other` follows the rest: една четвърт, but три четвърти.
// Both agree with a feminine numerator.
struct Denominator {
    std::string_view digits, one, other;
};
// Compared as text, so the order of the rows does not matter and "04" is not 4. A denominator
// missing from the table has no reading as a fraction here.
constexpr std::array<Denominator, 18> DENOMINATORS = {{
    {"2", "втора", "втори"},
    {"3", "трета", "трети"},
    {"4", "четвърт", "четвърти"},
    {"5", "пета", "пети"},
    {"6", "шеста", "шести"},
    {"7", "седма", "седми"},
    {"8", "осма", "осми"},
    {"9", "девета", "девети"},
    {"10", "десета", "десети"},
    {"12", "дванадесета", "дванадесети"},
    {"100", "стотна", "стотни"},
    {"1000", "хилядна", "хилядни"},
    {"250", "двеста и петдесета", "двеста и петдесети"},
    {"125", "сто двадесет и пета", "сто двадесет и пети"},
    {"500", "петстотна", "петстотни"},
    {"2000", "двехилядна", "двехилядни"},
    {"4000", "четирихилядна", "четирихилядни"},
    {"8000", "осемхилядна", "осемхилядни"},
}};

// A decade, "90-те", "1990-те години", "1990s": its tens with the article, "деветдесетте
// години", the word "години" read once; a decade of this century says so.
std::optional<std::string> decade(std::string_view span) {
    // "1990-те години" loses " години", then "-те", which leaves "1990"; its last two digits give
    // деветдесет and the ending "те години". "2020s" goes the same way and gets двадесетте години
    // на двадесет и първи век.
    std::string_view digits = span;
    if (common::ends_with(digits, " години")) {
        digits.remove_suffix(std::string_view(" години").size());
    }
    bool marked = false;
    // One mark is removed at most. "'s" must come before "s", or "90's" would keep its apostrophe
    // and fail the digit test.
    for (std::string_view mark : {"-те", "'s", "s"}) {
        if (!marked && common::ends_with(digits, mark)) {
            digits.remove_suffix(mark.size());
            marked = true;
        }
    }
    const bool century = digits.size() == 4 && (common::starts_with(digits, "19") || common::starts_with(digits, "20"));
    // The size test must come before the cut below, since two digits have to be there. Four digits
    // pass only when they begin with 19 or 20.
    if (!marked || !common::all_ascii_digits(digits) || !(digits.size() == 2 || century)) {
        return std::nullopt;
    }
    const std::string_view tens = digits.substr(digits.size() - 2);
    // Leaves the tens from 20 to 90. "2000s" and "2010s" have no reading here, as their words are
    // not a round ten with the ending "те".
    if (tens[1] != '0' || tens[0] < '2') {
        return std::nullopt;
    }
    std::string words = *graph_utils::cardinal(tens, NEUTER) + "те години";
    // The second digit tells the two accepted centuries apart, 19 and 20. "20-те" without a
    // century stays ambiguous and gets no addition.
    if (century && digits[1] == '0') {
        words.append(" на двадесет и първи век");
    }
    return words;
}

// Several rows may fit the same span, and the digit test of ordinal::ordinal sorts them out: in
// "100-тен" the row "тен" leaves "100", while the row "ен" leaves "100-т", which is no number and
// adds nothing.
constexpr std::array<std::pair<std::string_view, Gender>, 18> ORDINAL_ENDINGS = {{
    {"ви", MASCULINE}, {"ри", MASCULINE}, {"ти", MASCULINE}, {"ми", MASCULINE}, {"тен", MASCULINE}, {"ен", MASCULINE},
    {"ва", FEMININE},  {"ра", FEMININE},  {"та", FEMININE},  {"ма", FEMININE},  {"тна", FEMININE},  {"на", FEMININE},
    {"во", NEUTER},    {"ро", NEUTER},    {"то", NEUTER},    {"мо", NEUTER},    {"тно", NEUTER},    {"но", NEUTER},
}};

// Endings with the definite article: the short and full masculine ("5-ия", "5-ият",
// "3-тия"), the feminine ("5-ата"), the neuter ("5-ото") and the plural ("5-ите"), and the
// bare "5-и", "5-а" and "5-о".
struct DefiniteEnding {
    // What stands after the hyphen in the text.
    std::string_view written;
    // The gender of the ordinal to which the article is added, not always that of the noun: the
    // plural rows use the masculine, whose form пети also begins петите.
    Gender           gender;
    // Added to the finished ordinal; empty when the written ending has no article.
    std::string_view article;
};

// The caller asks for a hyphen right before the ending, so one row at most fits a span: "5-тия"
// matches "тия" but not "ия", before which stands a letter.
constexpr std::array<DefiniteEnding, 28> DEFINITE_ENDINGS = {{
    {"ия", MASCULINE, "я"},    {"вия", MASCULINE, "я"},   {"рия", MASCULINE, "я"},   {"тия", MASCULINE, "я"},
    {"мия", MASCULINE, "я"},   {"ият", MASCULINE, "ят"},  {"вият", MASCULINE, "ят"}, {"рият", MASCULINE, "ят"},
    {"тият", MASCULINE, "ят"}, {"мият", MASCULINE, "ят"}, {"ата", FEMININE, "та"},   {"вата", FEMININE, "та"},
    {"рата", FEMININE, "та"},  {"тата", FEMININE, "та"},  {"мата", FEMININE, "та"},  {"ото", NEUTER, "то"},
    {"вото", NEUTER, "то"},    {"рото", NEUTER, "то"},    {"тото", NEUTER, "то"},    {"мото", NEUTER, "то"},
    {"ите", MASCULINE, "те"},  {"вите", MASCULINE, "те"}, {"рите", MASCULINE, "те"}, {"тите", MASCULINE, "те"},
    {"мите", MASCULINE, "те"}, {"и", MASCULINE, ""},      {"а", FEMININE, ""},       {"о", NEUTER, ""},
}};

// The ordinal of `digits` with `article`: "пети" + "я", "стотен" as "стотния", the plural
// "стотни" + "те".
std::optional<std::string> definite(std::string_view digits, Gender gender, std::string_view article) {
    std::optional<std::string> words = ordinal::ordinal(digits, gender);
    if (!words || article.empty()) {
        return words;
    }
    // Masculine ordinals in "ен" lose a vowel before the article, which simple joining would miss:
    // 1000 with "я" goes from хиляден to хилядни and then хилядния. The cut is made in bytes, four
    // for the two Cyrillic letters.
    if (gender == MASCULINE && common::ends_with(*words, "ен")) {
        words->resize(words->size() - std::string_view("ен").size());
        words->append("ни");
    }
    words->append(article);
    return words;
}

}  // namespace

// A power in superscript digits: 10²³ десет на двадесет и трета степен, 10⁻¹⁹ десет на минус
// деветнадесета степен, 10² десет на квадрат; after letters mc² mc на квадрат.
std::vector<Reading> superscript_power(std::string_view span) {
    const std::optional<common::SuperscriptPower> p = common::superscript_power(text::decode_utf8(span));
    const bool letters = p && common::power_variable(p->base);
    // `p` is tested first because the other two branches read through it. A base of letters stays
    // as written, and a number is read in the neuter. If either way fails, `base` is empty and the
    // span is no power.
    const std::optional<std::string> base = !p ? std::nullopt : letters ? p->base : numeric::number(p->base, NEUTER);
    if (!base) {
        return {};
    }
    // A minus rules out the short names: 10² is десет на квадрат, but 10⁻² goes on to десет на
    // минус втора степен.
    if (!p->minus && (p->exponent == "2" || p->exponent == "3")) {
        return {{*base + (p->exponent == "2" ? " на квадрат" : " на куб"), 0.97}};
    }
    std::vector<Reading> out;
    // The exponent is feminine to agree with степен. ordinal::ordinal reads one to four digits
    // without a leading zero, so an exponent of another shape leaves the list empty.
    add(out, *base + (p->minus ? " на минус " : " на "), ordinal::ordinal(p->exponent, FEMININE), " степен", 0.97);
    return out;
}

// The names stand in the order a to z. The result is dereferenced untested, so `letters` must be
// text that common::spelled_letters accepts.
std::string spelled(std::string_view letters) {
    static constexpr std::array<std::string_view, 26> LETTER_NAMES = {
        "а",  "бе", "це", "де", "е",  "еф", "ге", "аш", "и",  "йот",      "ка",  "ел",    "ем",
        "ен", "о",  "пе", "ку", "ер", "ес", "те", "у",  "ве", "дабъл ве", "икс", "игрек", "зет"};
    return *common::spelled_letters(letters, LETTER_NAMES);
}

// A chemical formula with subscript counts or an ion: H₂O аш две о, Fe³⁺ ферум три плюс,
// Cl⁻ хлор минус.
std::vector<Reading> formula(std::string_view span) {
    // Read from its table on the first call and kept for the later ones, since a local static is
    // initialised once.
    static const std::vector<std::vector<std::string>> ELEMENTS = common::tab_rows("bg-elements.tsv");
    // Two callbacks supply the words, one for the counts and one for the element symbols. A count
    // that cannot be read as a number falls back to its written form, so that callback has text to
    // return in either case.
    const std::optional<std::string> words = common::marked_formula_words(
        span, [](const std::string & count) { return numeric::number(count, NEUTER).value_or(count); },
        [](const std::string & symbol) { return common::element_words(ELEMENTS, symbol, spelled); }, "плюс", "минус");
    if (!words) {
        return {};
    }
    return {{*words, 0.97}};
}

// The sources are tried one after another and a match does not stop the next, so one span can come
// back with several readings that differ in cost. An unknown span gives an empty list.
std::vector<Reading> symbols(std::string_view span) {
    std::vector<Reading> out;
    const auto & list = lexical::whitelist();
    if (const auto found = list.find(span); found != list.end()) {
        for (const std::string & spoken : found->second) {
            out.push_back({spoken, 1.0});
        }
    }
    for (const auto & symbol : lexical::SYMBOLS) {
        if (span == symbol.first) {
            out.push_back({std::string(symbol.second), 1.05});
        }
    }
    for (const auto & power : lexical::POWERS) {
        if (span == power.first) {
            out.push_back({std::string(power.second), 0.97});
        }
    }
    // Prefixes may overlap: "No. 5" starts with "No." and also with "No". The shorter one leaves
    // ". 5", which is not a plain count, so the longer one supplies the reading.
    static constexpr std::array<std::string_view, 9> NUMBER_PREFIXES = {"No.", "No",    "no.",   "no", "№",
                                                                        "ном.", "Номер", "номер", "§"};
    for (std::string_view prefix : NUMBER_PREFIXES) {
        // A word that only starts so, "Noah", "Номерът", is no number sign.
        size_t after = prefix.size();
        if (!common::starts_with(span, prefix) ||
            (after < span.size() && common::is_alphabetic(text::next_char(span, after)))) {
            continue;
        }
        const bool paragraph = prefix == "§";
        // A customer's number of eight digits or more is read digit by digit (classes.cpp).
        const std::string_view rest = rest_after(span, prefix);
        if ((prefix == "номер" || prefix == "Номер") && rest.size() >= 8 && common::all_ascii_digits(rest)) {
            continue;
        }
        std::optional<std::string> n = numeric::number(rest, NEUTER);
        // So is a document's after "№": «Паспорт № 382456789».
        if (prefix == "№" && rest.size() >= 8 && common::all_ascii_digits(rest)) {
            // Replaces the cardinal read above: the digits are taken one at a time in the neuter
            // and joined by blanks, so "№ 12345678" begins номер едно две три. The loop stops if
            // the first digit could not be read.
            n = numeric::number(rest.substr(0, 1), NEUTER);
            for (size_t i = 1; n && i < rest.size(); ++i) {
                n = *n + " " + numeric::number(rest.substr(i, 1), NEUTER).value_or("");
            }
        }
        // Tried only when no number was read, so a plain number is not read a second way. The text
        // of its first reading is used and its cost is dropped.
        if (const std::vector<Reading> l = n ? std::vector<Reading>() : lettered(rest_after(span, prefix)); !l.empty()) {
            n = l[0].text;  // "№ 12а"
        }
        // The word itself keeps its capital, "Номер 5": Номер пет.
        const std::string word = prefix == "Номер" ? "Номер " : "номер ";
        add(out, paragraph ? "параграф " : word, n, "", paragraph ? 0.95 : 0.96);
    }
    if (common::starts_with(span, "©")) {
        // The year is feminine because година is understood: "© 2024" gives авторско право две
        // хиляди двадесет и четвърта.
        add(out, "авторско право ", ordinal::ordinal(rest_after(span, "©"), FEMININE), "", 0.95);
    }
    // A gain of points, "+50": плюс петдесет (a longer run is a telephone number).
    if (span.size() >= 2 && span.size() <= 5 && span[0] == '+' && common::all_ascii_digits(span.substr(1))) {
        add(out, "плюс ", numeric::number(span.substr(1), NEUTER), "", 0.95);
    }
    // A count and more, "5+", "80+", "1000+": пет плюс, осемдесет плюс, хиляда плюс.
    if (const std::optional<std::string> count = common::count_before_plus(span)) {
        add(out, "", numeric::number(*count, NEUTER), " плюс", 0.95);
    }
    // A rating in stars, "★★★★☆": четири звезди от пет; a lone star is a sign ("4,9 ★").
    if (const std::optional<common::Stars> stars = common::stars(span); stars && stars->total > 1) {
        // The nouns звезда and звезди are feminine, and so are both numbers. "★☆☆" gives една
        // звезда от три, while "★★★" with no empty star is just три звезди.
        const std::string filled = *numeric::number(std::to_string(stars->filled), FEMININE);
        const std::string noun = stars->filled == 1 ? " звезда" : " звезди";
        out.push_back({stars->total == stars->filled
                           ? filled + noun
                           : filled + noun + " от " + *numeric::number(std::to_string(stars->total), FEMININE),
                       0.95});
    }
    return out;
}

// A numeral is read here only beside a word that gives it a gender: a part of a book, a ruler's
// name, a century or a part of the year. The readings have cost 0. lexical::roman decides what a
// numeral is, and what it refuses adds nothing.
std::vector<Reading> roman(std::string_view span) {
    std::vector<Reading> out;
    // These spans are also well-formed numerals, 40, 400 and 1009, but stand for letters. Their
    // letters come back parted by blanks.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> LETTERS = {{
        {"XL", "X L"},
        {"CD", "C D"},
        {"MIX", "M I X"},
    }};
    for (const auto & letters : LETTERS) {
        if (span == letters.first) {
            out.push_back({std::string(letters.second), 0});
        }
    }
    // The gender is that of the noun, so "Глава III" ends in трета and "Том III" in трети. Both
    // spellings are listed because the word is put back as it was written.
    static constexpr std::array<std::pair<std::string_view, Gender>, 8> CONTEXT = {{
        {"Действие", NEUTER},
        {"действие", NEUTER},
        {"Глава", FEMININE},
        {"глава", FEMININE},
        {"Част", FEMININE},
        {"част", FEMININE},
        {"Том", MASCULINE},
        {"том", MASCULINE},
    }};
    const auto context = [&out, span](std::string_view word, Gender gender) {
        if (common::starts_with(span, word)) {
            add(out, std::string(word) + " ", lexical::roman(rest_after(span, word), gender), "", 0);
        }
    };
    for (const auto & word : CONTEXT) {
        context(word.first, word.second);
    }
    // The name is repeated unchanged and only the numeral is turned into words, feminine after a
    // queen and masculine after the other names.
    for (const std::string & name : lexical::monarchs()) {
        context(name, lexical::is_queen(name) ? FEMININE : MASCULINE);
    }
    std::string_view before;
    // "век" takes six bytes in UTF-8, so a shorter span cannot end in it.
    if (span.size() >= 6 && measure::before_suffix(span, "век", before)) {
        add(out, "", lexical::roman(before, MASCULINE), " век", 0);
    }
    // "в." after a century is век, as it is spoken.
    if (measure::before_suffix(span, "в.", before)) {
        add(out, "", lexical::roman(before, MASCULINE), " век", 0);
    }
    // «XVIII–XIX в.» осемнадесети–деветнадесети век.
    if (measure::before_suffix(span, "в.", before) || measure::before_suffix(span, "век", before)) {
        add(out, "", century_span(before), " век", 0);
    }
    // "I тримесечие": a part of the year, първо тримесечие.
    for (std::string_view part : {std::string_view("тримесечие"), std::string_view("полугодие")}) {
        if (measure::before_suffix(span, part, before)) {
            add(out, "", lexical::roman(before, NEUTER), " " + std::string(part), 0);
        }
    }
    return out;
}

// Both sides must be centuries in the same kind of numeral, and the first must be the earlier:
// "XIX-XX" gives деветнадесети–двадесети, while "XX-XIX" and "18-XIX" give nothing. A hyphen is
// returned as an en dash, and "до" stays a word.
std::optional<std::string> century_span(std::string_view text) {
    // Each joint as written and as said.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> JOINTS = {{
        {"-", "\u2013"},
        {"\u2013", "\u2013"},
        {" до ", " до "},
    }};
    for (const auto & [written, said] : JOINTS) {
        const size_t joint = text.find(written);
        // The first kind of joint that occurs decides. If its two sides fail, the function gives
        // up and does not try the next kind.
        if (joint == std::string_view::npos) {
            continue;
        }
        const std::string_view first = text.substr(0, joint), second = text.substr(joint + written.size());
        const auto a = century_ordinal(first), b = century_ordinal(second);
        // The tests for missing values come first, so the comparison of numbers and the look at
        // the first characters happen after both sides were read as centuries.
        if (!a || !b || a->second >= b->second ||
            common::is_ascii_digit(first[0]) != common::is_ascii_digit(second[0])) {
            return std::nullopt;
        }
        return a->first + std::string(said) + b->first;
    }
    return std::nullopt;
}

// A school class and its letter а to з, perhaps after a hyphen: «7б», «7-Б» седми б; up to the
// twelfth. No ordinal's ending is such a letter («5-и клас» пети клас).
std::optional<std::string> lettered_class(std::string_view text) {
    // Counting stops at the third digit, which is enough to refuse the text below. For "7-Б" there
    // is one digit and the letter starts at index 2, after the hyphen; for "12а" it also starts at
    // 2, right after the digits.
    size_t digits = 0;
    while (digits < text.size() && digits < 3 && common::is_ascii_digit(static_cast<unsigned char>(text[digits]))) {
        ++digits;
    }
    const size_t letter = digits < text.size() && text[digits] == '-' ? digits + 1 : digits;
    size_t after = letter;
    // The order of the tests matters. The length is checked before a character is read, next_char
    // moves `after` past the letter before it is compared with the end, and stoul runs last, on
    // one or two digits. "12а" passes; "13а" and "07а" do not.
    if (digits == 0 || digits > 2 || text[0] == '0' || letter >= text.size() ||
        !text::among(U"абвгдежзАБВГДЕЖЗ", text::next_char(text, after)) || after != text.size() ||
        std::stoul(std::string(text.substr(0, digits))) > 12) {
        return std::nullopt;
    }
    const std::optional<std::string> rank = ordinal::ordinal(text.substr(0, digits), MASCULINE);
    return rank ? std::optional<std::string>(*rank + " " + std::string(text.substr(letter))) : std::nullopt;
}

// Reads a number before a singular noun as a masculine ordinal, "19 век" деветнадесети век. The
// nouns have a leading blank, so the number must be set apart from them by one, and no two of the
// written forms can end the same span.
std::vector<Reading> century(std::string_view span) {
    // A count would take "класа", "етажа": before the singular the number is an ordinal.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> NOUNS = {{
        {" век", " век"},
        {" в.", " век"},
        {" клас", " клас"},
        {" етаж", " етаж"},
        {" ет.", " етаж"},
        {" курс", " курс"},
    }};
    std::vector<Reading> out;
    for (const auto & [noun, spoken] : NOUNS) {
        if (!common::ends_with(span, noun)) {
            continue;
        }
        const std::string_view digits = span.substr(0, span.size() - noun.size());
        // A listing's floor of the building's floors: "4/8 ет." четвърти от осем етажа.
        const size_t slash = digits.find('/');
        // One or two digits on each side, and the floor may not lie above the number of floors:
        // "4/8 ет." passes and "9/8 ет." falls through to the plain tests, which refuse its slash.
        if (spoken == " етаж" && slash != std::string_view::npos && slash > 0 && slash <= 2 &&
            digits.size() - slash - 1 <= 2 && digits.size() > slash + 1 &&
            common::all_ascii_digits(digits.substr(0, slash)) && common::all_ascii_digits(digits.substr(slash + 1)) &&
            std::stoul(std::string(digits.substr(0, slash))) <= std::stoul(std::string(digits.substr(slash + 1)))) {
            const std::optional<std::string> floor = ordinal::ordinal(digits.substr(0, slash), MASCULINE);
            const std::optional<std::string> floors = graph_utils::cardinal(digits.substr(slash + 1), MASCULINE);
            if (floor && floors) {
                // The noun follows the second number: "1/1 ет." ends in етаж and "1/8 ет." in
                // етажа.
                out.push_back({*floor + " от " + *floors + (digits.substr(slash + 1) == "1" ? " етаж" : " етажа"), 0});
            }
            continue;
        }
        // The size test keeps stoul in range, and thirty is the limit for each of the nouns, so
        // "31 клас" gets no ordinal. A leading zero is refused by ordinal::ordinal.
        if (!digits.empty() && digits.size() <= 2 && common::all_ascii_digits(digits) &&
            std::stoul(std::string(digits)) <= 30) {
            add(out, "", ordinal::ordinal(digits, MASCULINE), std::string(spoken), 0);
        }
        // «18–19 в.» осемнадесети–деветнадесети век.
        if (spoken == " век") {
            add(out, "", century_span(digits), std::string(spoken), 0);
        }
        if (spoken == " клас") {
            add(out, "", lettered_class(digits), std::string(spoken), 0);
        }
    }
    return out;
}

std::vector<Reading> hashtag_or_handle(std::string_view span) {
    std::vector<Reading> out;
    if (!common::tag_shape(span)) {
        return out;
    }
    // The three words passed on are the Bulgarian ones for hashtag, at sign and underscore.
    if (const std::optional<std::string> words = common::split_tag_words(span, {"хаштаг", "кльомба", "долна черта"})) {
        add(out, "", *words, "", 0);
    }
    return out;
}

// Joins a number and the word after its hyphen, "25-годишен" as двадесет и петгодишен. The part
// before the hyphen must be one to three digits without a leading zero.
std::vector<Reading> compound(std::string_view span) {
    std::vector<Reading> out;
    const size_t hyphen = span.find('-');
    if (hyphen == std::string_view::npos || hyphen == 0 || hyphen > 3 || span[0] == '0' ||
        !common::all_ascii_digits(span.substr(0, hyphen))) {
        return out;
    }
    const std::string_view word = span.substr(hyphen + 1);
    size_t letters = 0;
    // Counts letters, not bytes, since next_char moves `i` over a whole character. One character
    // outside the small letters а to я, a capital or a second hyphen for instance, ends the
    // attempt.
    for (size_t i = 0; i < word.size(); ++letters) {
        const char32_t c = text::next_char(word, i);
        if (c < U'а' || c > U'я') {
            return out;
        }
    }
    const unsigned n = static_cast<unsigned>(std::stoul(std::string(span.substr(0, hyphen))));
    // The word joins the last word of the number: двадесет и петгодишен, стогодишнина; one and
    // two join alone, as "едно" and "дву" (едностаен, двустаен), and after tens not at all.
    if (letters < 5 || (n > 20 && (n % 10 == 1 || n % 10 == 2))) {
        return out;
    }
    // 1 and 2 take their joining forms едно and дву. The other numbers use the masculine cardinal
    // unchanged.
    const std::optional<std::string> prefix = n == 1   ? std::optional<std::string>("едно")
                                              : n == 2 ? std::optional<std::string>("дву")
                                                       : numeric::number(span.substr(0, hyphen), MASCULINE);
    if (prefix) {
        out.push_back({*prefix + std::string(word), 0});
    }
    return out;
}

// A metric screw's size, "M6x40" or "М8х60": ем шест на четиридесет.
std::optional<std::string> screw_size(std::string_view span) {
    std::string_view rest;
    // Latin M and Cyrillic М are both accepted. If neither begins the span, `rest` stays empty, no
    // digits are counted and the test below returns.
    for (const std::string_view m : {"M", "М"}) {
        if (common::starts_with(span, m)) {
            rest = span.substr(m.size());
        }
    }
    size_t x = 0;
    while (x < rest.size() && common::is_ascii_digit(static_cast<unsigned char>(rest[x]))) {
        ++x;
    }
    if (x == 0 || x > 2 || rest[0] == '0') {
        return std::nullopt;
    }
    std::string_view length = rest.substr(x);
    bool sign = false;
    // The sign may be a Latin or a Cyrillic letter in either case, or ×. `sign` lets one be
    // removed, so "M6xx40" keeps an x in its length and fails the digit test.
    for (const std::string_view times : {"x", "X", "х", "Х", "×"}) {
        if (!sign && common::starts_with(length, times)) {
            length.remove_prefix(times.size());
            sign = true;
        }
    }
    // The length has one to three digits and the diameter one or two, neither with a leading zero.
    if (!sign || length.empty() || length.size() > 3 || length[0] == '0' || !common::all_ascii_digits(length)) {
        return std::nullopt;
    }
    const std::optional<std::string> d = numeric::number(rest.substr(0, x), NEUTER);
    const std::optional<std::string> l = d ? numeric::number(length, NEUTER) : std::nullopt;
    return l ? std::optional<std::string>("ем " + *d + " на " + *l) : std::nullopt;
}

// Cuts a code into runs of digits and runs of letters and says the number runs in words: "12Б3"
// gives дванадесет Б три. Screw sizes and oil grades mix digits and letters as well, so they are
// tried first and return at once.
std::vector<Reading> lettered(std::string_view span) {
    std::vector<Reading> out;
    if (const std::optional<std::string> screw = screw_size(span)) {
        add(out, "", screw, "", 0);
        return out;
    }
    // An oil grade: "5W-30" пет W тридесет.
    if (const std::optional<common::OilGrade> grade = common::whole_oil_grade(span)) {
        const std::optional<std::string> winter = numeric::number(grade->cold, NEUTER);
        const std::optional<std::string> summer = numeric::number(grade->hot, NEUTER);
        if (winter && summer) {
            add(out, "", *winter + " W " + *summer, "", 0);
        }
        return out;
    }
    std::string words;
    size_t i = 0;
    while (i < span.size()) {
        const size_t from = i;
        const bool digits = common::is_ascii_digit(static_cast<unsigned char>(span[i]));
        size_t letters = 0;
        // A run goes on while the bytes stay on the same side of the digit test. Letters are
        // decoded whole, so `i` does not stop in the middle of a Cyrillic letter.
        while (i < span.size() && common::is_ascii_digit(static_cast<unsigned char>(span[i])) == digits) {
            const size_t at = i;
            const char32_t c = text::next_char(span, i);
            if (!digits && !common::is_alphabetic(c)) {
                return out;
            }
            // next_char has moved `i`, so this adds one for a decoded character whatever its
            // length in bytes.
            letters += at < i;
        }
        const std::string_view run = span.substr(from, i - from);
        std::optional<std::string> piece = std::string(run);
        if (digits) {
            // A number run has at most three digits and no leading zero, except for "0" itself. A
            // longer run or one like "07" refuses the whole span, not just the run.
            piece = run.size() <= 3 && (run[0] != '0' || run.size() == 1) ? numeric::number(run, NEUTER) : std::nullopt;
        } else if (letters > 2) {
            return out;
        }
        if (!piece) {
            return out;
        }
        words += (words.empty() ? "" : " ") + *piece;
    }
    // Digits alone are a plain number and not a lettered code.
    if (common::all_ascii_digits(span)) {
        return out;
    }
    add(out, "", words, "", 0);
    return out;
}

namespace {

// A season's two years parted by a slash as slash_pair finds them ("2023/24"), as feminine
// ordinals: две хиляди двадесет и трета — двадесет и четвърта.
std::optional<std::string> season_years(std::string_view text) {
    const std::optional<common::SlashPair> pair = common::slash_pair(text);
    if (!pair || !pair->season) {
        return std::nullopt;
    }
    const std::optional<std::string> first = ordinal::ordinal(pair->first, FEMININE);
    const std::optional<std::string> second = ordinal::ordinal(pair->second, FEMININE);
    return first && second ? std::optional<std::string>(*first + " — " + *second) : std::nullopt;
}

}  // namespace

// Collects readings for many written shapes of a date, and one that fits does not stop the others,
// so their costs have to rank them. `before` tells which kind of word stands ahead of the span and
// decides between years, ages and grams. `iso` is set to true only when the year-month-day shape
// was read.
std::vector<Reading> date(std::string_view span, BeforeYear before, bool & iso) {
    std::vector<Reading> out;
    iso = false;
    if (span.size() == 10 && span[4] == '-' && span[7] == '-') {
        const std::string_view m = span.substr(5, 2);
        const std::optional<std::string> year = ordinal::ordinal(span.substr(0, 4), FEMININE);
        const std::optional<std::string> day = datetime::day(span.substr(8, 2));
        // The digits are tested before the arithmetic on them; 0 stands for a month that could not
        // be read and fails the range test below.
        const unsigned month = common::all_ascii_digits(m) ? unsigned((m[0] - '0') * 10 + (m[1] - '0')) : 0;
        if (year && day && month >= 1 && month <= 12) {
            std::string tag = "date { ";
            // The blanks inside a value of several words are replaced by no-break spaces, so the
            // plain blanks that remain belong to the tag itself.
            common::field(tag, "year", common::nbsp_for_blanks(*year + " година"));
            tag.push_back(' ');
            common::field(tag, "month", datetime::MONTHS[month - 1]);
            tag.push_back(' ');
            common::field(tag, "day", common::nbsp_for_blanks(*day));
            tag.append(" }");
            out.push_back({std::move(tag), 0});
            iso = true;
        }
    }
    std::string_view stripped = span;
    bool year_word = false;
    bool bare_g = false;
    bool years = false;  // "год.", which no gram shares: "над 12 год." над дванадесет години
    for (std::string_view word : {"година", "г.", "г", "год."}) {
        if (measure::before_suffix(span, word, stripped)) {
            year_word = true;
            bare_g = word == "г";
            years = word == "год.";
            break;
        }
        // Set back after a miss, so that without a year word `stripped` is the whole span again,
        // whatever the failed test left in it.
        stripped = span;
    }
    // day . month . year
    const auto dot_or_slash = [&](size_t from) {
        // One pass over the bytes: find_first_of would search the pair once per byte.
        while (from < stripped.size() && stripped[from] != '.' && stripped[from] != '/') {
            ++from;
        }
        return from < stripped.size() ? from : std::string_view::npos;
    };
    const size_t first = dot_or_slash(0);
    const size_t second = first == std::string_view::npos ? first : dot_or_slash(first + 1);
    // "14.06": two digits of a day and two of a month are a date (a decimal has a comma),
    // lighter than the decimal.
    // Its point stays before a word: "на 22.09. е".
    const std::string_view day_month = span.size() == 6 && span[5] == '.' ? span.substr(0, 5) : span;
    // "14.06" gives четиринадесети юни. The length of five with the point in the middle fixes two
    // digits on each side, and the day is checked by datetime::day.
    if (day_month.size() == 5 && day_month[2] == '.' && common::all_ascii_digits(day_month.substr(3))) {
        const unsigned month = unsigned(std::stoul(std::string(day_month.substr(3))));
        const std::optional<std::string> day = datetime::day(day_month.substr(0, 2));
        if (day && month >= 1 && month <= 12) {
            out.push_back({*day + " " + std::string(datetime::MONTHS[month - 1]), 0.01});
        }
    }
    // "12.2027": a month and a year of this or the last century, as on a label, "декември две
    // хиляди двадесет и седма година".
    const std::string_view year_digits = first == std::string_view::npos ? "" : stripped.substr(first + 1);
    // npos is larger than 2, so the range test on `first` also makes sure a mark was found before
    // it is used as an index. One or two digits, a point and four more bytes must fill the text.
    if (first >= 1 && first <= 2 && stripped[first] == '.' && stripped.size() == first + 5 &&
        common::all_ascii_digits(stripped.substr(0, first)) &&
        (common::starts_with(year_digits, "19") || common::starts_with(year_digits, "20"))) {
        const unsigned month = unsigned(std::stoul(std::string(stripped.substr(0, first))));
        const std::optional<std::string> year = ordinal::ordinal(year_digits, FEMININE);
        if (year && month >= 1 && month <= 12) {
            out.push_back({std::string(datetime::MONTHS[month - 1]) + " " + *year + " година", 0.01});
        }
    }
    if (second != std::string_view::npos) {
        const std::string_view m = stripped.substr(first + 1, second - first - 1);
        const std::string_view y = stripped.substr(second + 1);
        // 0 marks a month that is empty, too long or not a number, and fails the range test after
        // it.
        const unsigned month = !m.empty() && m.size() <= 2 && common::all_ascii_digits(m) ? unsigned(std::stoul(std::string(m))) : 0;
        // The year has two or four digits and no third mark may follow: "14.06.24" ends in
        // двадесет и четвърта година. A two-digit year with a leading zero is refused by
        // ordinal::ordinal. The year word is already gone from `stripped`, so година is said once.
        if (month >= 1 && month <= 12 && (y.size() == 2 || y.size() == 4) &&
            y.find_first_of("./") == std::string_view::npos) {
            const std::optional<std::string> day = datetime::day(stripped.substr(0, first));
            const std::optional<std::string> year = ordinal::ordinal(y, FEMININE);
            if (day && year) {
                out.push_back({*day + " " + std::string(datetime::MONTHS[month - 1]) + " " + *year + " година", 0.95});
            }
        }
    }
    const size_t space = stripped.find(' ');
    if (space != std::string_view::npos) {
        const std::string_view after = stripped.substr(space + 1);
        const size_t next = after.find(' ');
        // With no second blank `next` is npos, and substr then takes the whole rest as the name of
        // the month.
        const std::string_view month = datetime::month_named(after.substr(0, next));
        if (!month.empty()) {
            std::optional<std::string> day = datetime::day(stripped.substr(0, space));
            // "1-10 март": a span of days, "от първи до десети март"; after "на" two days in a row
            // are both named, "на дванадесети и тринадесети август"; after a preposition no "от"
            // goes before the first ("на 12–14 май" на дванадесети до четиринадесети май).
            const std::string_view days = stripped.substr(0, space);
            // Looks for a span of days only while `day` is empty, so the first dash that gives two
            // valid days wins. Both sides must be digits before stoul sees them, and the first day
            // must be the earlier one.
            for (const auto & dash : numeric::dashes(days)) {
                const std::string_view a = days.substr(0, dash.first);
                const std::string_view b = days.substr(dash.first + dash.second);
                const std::optional<std::string> from = day ? std::nullopt : datetime::day(a);
                const std::optional<std::string> to = from ? datetime::day(b) : std::nullopt;
                if (to && common::all_ascii_digits(a) && common::all_ascii_digits(b) && std::stoul(std::string(a)) < std::stoul(std::string(b))) {
                    const bool next_day = std::stoul(std::string(a)) + 1 == std::stoul(std::string(b));
                    const std::string_view lead = before == BeforeYear::Other ? "от " : "";
                    day = before == BeforeYear::Na && next_day ? *from + " и " + *to
                                                               : std::string(lead) + *from + " до " + *to;
                }
            }
            // Day and month alone are read only when no year word was cut off, so that word is not
            // lost without a trace.
            if (next == std::string_view::npos && !year_word) {
                add(out, "", day, " " + std::string(month), 0.97);
            } else if (next != std::string_view::npos) {
                const std::string_view year = after.substr(next + 1);
                // The year must be the last word: "5 март 2024 г." reaches this point as "5 март
                // 2024" and gives пети март две хиляди двадесет и четвърта година.
                if (day && year.find(' ') == std::string_view::npos) {
                    add(out, *day + " " + std::string(month) + " ", ordinal::ordinal(year, FEMININE), " година", 0.96);
                }
            }
        }
    }
    // "сезон 2023/2024 г.": a season's two years.
    const std::optional<std::string> season = year_word && !bare_g ? season_years(stripped) : std::nullopt;
    add(out, "", season, " година", 0.98);
    // "№ 15/2020 г.": a number of the year, петнадесет от две хиляди и двадесета година.
    if (year_word && !bare_g && !season && first >= 1 && first <= 5 && stripped[first] == '/' &&
        stripped.size() == first + 5 && stripped[0] != '0' && common::all_ascii_digits(stripped.substr(0, first)) &&
        (common::starts_with(year_digits, "19") || common::starts_with(year_digits, "20"))) {
        const std::optional<std::string> count = numeric::number(stripped.substr(0, first), NEUTER);
        const std::optional<std::string> year =
            common::all_ascii_digits(year_digits) ? ordinal::ordinal(year_digits, FEMININE) : std::nullopt;
        if (count && year) {
            out.push_back({*count + " от " + *year + " година", 0.98});
        }
    }
    // "№ 17/03.02.2025 г.": a number of the date, седемнадесет от трети февруари две хиляди двадесет
    // и пета година.
    const std::string_view dated = first == std::string_view::npos ? "" : stripped.substr(first + 1);
    // The length of ten and the points at indexes 2 and 5 are tested before the pieces are cut
    // out, so the fixed positions below are inside the text. The digit tests guard stoul; the day
    // is left to datetime::day.
    if (year_word && !bare_g && first >= 1 && first <= 5 && stripped[first] == '/' && dated.size() == 10 &&
        dated[2] == '.' && dated[5] == '.' && stripped[0] != '0' &&
        common::all_ascii_digits(stripped.substr(0, first)) && common::all_ascii_digits(dated.substr(3, 2)) &&
        common::all_ascii_digits(dated.substr(6))) {
        const unsigned month = unsigned(std::stoul(std::string(dated.substr(3, 2))));
        const std::optional<std::string> count = numeric::number(stripped.substr(0, first), NEUTER);
        const std::optional<std::string> day = datetime::day(dated.substr(0, 2));
        const std::optional<std::string> year = ordinal::ordinal(dated.substr(6), FEMININE);
        if (count && day && year && month >= 1 && month <= 12) {
            out.push_back(
                {*count + " от " + *day + " " + std::string(datetime::MONTHS[month - 1]) + " " + *year + " година",
                 0.98});
        }
    }
    // "г" without its point after fewer than four digits is grams: "250 г брашно"; with its
    // point too, unless a preposition or "на" stands before (BeforeYear).
    const bool short_year = stripped.size() < 4 && common::all_ascii_digits(stripped);
    // After "на", or with "год.", one or two digits count years and do not name one: "12 год." is
    // дванадесет години, and 1 takes the singular година.
    if (year_word && !bare_g && short_year && (before == BeforeYear::Na || years) && stripped.size() <= 2) {
        add(out, "", numeric::number(stripped, FEMININE), stripped == "1" ? " година" : " години", 0.98);
    } else if (year_word && !(bare_g && stripped.size() != 4) && (!short_year || before == BeforeYear::Preposition)) {
        add(out, "", ordinal::ordinal(stripped, FEMININE), " година", 0.98);
    }
    // A range with a year word after it ("1941-1945 г.") is a range of years too, not of grams.
    const std::string_view range = year_word ? stripped : span;
    for (const auto & dash : numeric::dashes(range)) {
        // A year has at most four digits, and one blank may stand before the dash.
        if (dash.first > 5) {
            break;
        }
        std::string_view left = range.substr(0, dash.first);
        // rest_after takes the dash itself as the prefix and drops it with one blank. Together
        // with the cut on the left this accepts "1941 - 1945" as well as "1941-1945".
        std::string_view right = rest_after(range.substr(dash.first), range.substr(dash.first, dash.second));
        if (common::ends_with(left, " ")) {
            left.remove_suffix(1);
        }
        // Without a year word only two years of four digits are a span of years: "5-10 души"
        // is a range of counts.
        // "г" without its point between shorter counts is grams: "200-300 г брашно".
        const bool four_digits = left.size() == 4 && right.size() == 4 && left[0] != '0' && right[0] != '0';
        const bool years = (year_word && !(bare_g && !four_digits)) || four_digits;
        // "18–65 г." of ages: fewer than three digits on each side and no preposition before.
        const bool ages = year_word && !bare_g && before != BeforeYear::Preposition && left.size() <= 2 &&
                          right.size() <= 2 && common::all_ascii_digits(left) && common::all_ascii_digits(right);
        // Ages are cardinals and not ordinals: "18–65 г." gives от осемнадесет до шестдесет и пет
        // години, and "от" is left out after "на". The loop then goes on, so the same pair is not
        // also read as two years.
        if (ages) {
            const std::optional<std::string> a = numeric::number(left, FEMININE);
            const std::optional<std::string> b = a ? numeric::number(right, FEMININE) : std::nullopt;
            if (b) {
                out.push_back({(before == BeforeYear::Na ? "" : "от ") + *a + " до " + *b + " години", 0.99});
            }
            continue;
        }
        const std::optional<std::string> a = years ? ordinal::ordinal(left, FEMININE) : std::nullopt;
        const std::optional<std::string> b = a ? ordinal::ordinal(right, FEMININE) : std::nullopt;
        if (b) {
            // "година" is added only when a year word was cut off the span. Two bare four-digit
            // numbers are joined by "до" with nothing after them.
            out.push_back({*a + " до " + *b + (year_word ? " година" : ""), 0.99});
        }
    }
    for (const auto & era : datetime::ERAS) {
        // Hides the parameter `before` inside this loop; here it is the text ahead of the era. The
        // number is a masculine cardinal and not an ordinal as in the dates above.
        std::string_view before;
        if (common::ends_with(span, era.first)) {
            before = span.substr(0, span.size() - era.first.size());
            if (common::ends_with(before, " ")) {
                before.remove_suffix(1);
            }
            add(out, "", numeric::number(before, MASCULINE), " " + std::string(era.second), 1.0);
        }
    }
    // "AD 500" gives петстотин след новата ера. A span cannot start with both forms, so there is
    // one reading at most.
    for (std::string_view prefix : {"AD", "A.D."}) {
        if (common::starts_with(span, prefix)) {
            add(out, "", numeric::number(rest_after(span, prefix), MASCULINE), " след новата ера", 1.0);
        }
    }
    return out;
}

// The words of a clock time written with a point or a comma, "8.30", without seconds.
std::optional<std::string> marked_clock(std::string_view clock) {
    // Changes the first point or comma into a colon and lets datetime::clock judge the result, so
    // "8.30" is tested as "8:30" and the limits of hours and minutes stay in one place.
    const size_t mark = clock.find_first_of(",.");
    if (mark == std::string_view::npos) {
        return std::nullopt;
    }
    std::string colon(clock);
    colon[mark] = ':';
    const std::optional<datetime::Clock> read = datetime::clock(colon);
    if (!read || read->seconds) {
        return std::nullopt;
    }
    return read->words;
}

std::optional<std::string> hour_marked_time(std::string_view span, bool from) {
    std::string_view clock;
    // `clock` gets the text ahead of the hour sign. If neither form of the sign ends the span,
    // this is no such time.
    if (!measure::before_suffix(span, "ч.", clock) && !measure::before_suffix(span, "ч", clock)) {
        return std::nullopt;
    }
    if (const std::optional<std::string> words = marked_clock(clock)) {
        return *words + " часа";
    }
    // Two clock times joined by a dash: "8.30–16.30 ч." от осем и тридесет до шестнадесет и тридесет
    // часа, without "от" after a preposition.
    for (const auto & dash : numeric::dashes(clock)) {
        // The right side is read only after the left one succeeded, and a dash whose sides are not
        // two clock times is passed over.
        const std::optional<std::string> low = marked_clock(clock.substr(0, dash.first));
        const std::optional<std::string> high =
            low ? marked_clock(clock.substr(dash.first + dash.second)) : std::nullopt;
        if (high) {
            return (from ? "от " : "") + *low + " до " + *high + " часа";
        }
    }
    return std::nullopt;
}

std::optional<std::string> dotted_time(std::string_view span, bool at_hour) {
    const size_t point = span.find('.');
    // A point after one or two digits and a length of point + 3 mean exactly two digits of
    // minutes. The length is tested before the pieces are cut out.
    if (point == std::string_view::npos || point == 0 || point > 2 || span.size() != point + 3 ||
        !common::all_ascii_digits(span.substr(0, point)) || !common::all_ascii_digits(span.substr(point + 1))) {
        return std::nullopt;
    }
    const unsigned minutes = unsigned(std::stoul(std::string(span.substr(point + 1))));
    // Minutes from 1 to 12 could also be a month, "14.06", so they are refused unless `at_hour` is
    // set. "8.00" and "8.30" pass in both cases.
    if (!at_hour && minutes >= 1 && minutes <= 12) {
        return std::nullopt;
    }
    std::string colon(span);
    colon[point] = ':';
    const std::optional<datetime::Clock> read = datetime::clock(colon);
    return read && !read->seconds ? std::optional<std::string>(read->words) : std::nullopt;
}

// Goes from a time with an hour sign to one with a point, then the plain hours and minutes, then
// all other forms. The first three return once their shape fits, so a span is written to the sink
// by one of these ways only.
void time(std::string_view span, const Sink & sink, bool at_hour, bool from) {
    if (const std::optional<std::string> words = hour_marked_time(span, from)) {
        sink.eager(TIME_CLASS, 1.04, {{*words, 0.95}});
        return;
    }
    // Below the decimal reading of the same digits.
    if (const std::optional<std::string> words = dotted_time(span, at_hour)) {
        sink.eager(TIME_CLASS, 1.04, {{*words, 0}});
        return;
    }
    // Without a colon `hours` is the whole span and `minutes` is empty, which fails the length
    // test below.
    const size_t colon = span.find(':');
    const std::string_view hours = span.substr(0, colon);
    const std::string_view minutes = colon == std::string_view::npos ? std::string_view() : span.substr(colon + 1);
    if (!hours.empty() && hours.size() <= 2 && common::all_ascii_digits(hours) && minutes.size() == 2 &&
        common::all_ascii_digits(minutes)) {
        const unsigned h = unsigned(std::stoul(std::string(hours)));
        const unsigned m = unsigned(std::stoul(std::string(minutes)));
        if (datetime::clock(span)) {
            // The hours of a day's start and end are said with their word: нула часа.
            if ((h == 0 || h == 24) && m == 0) {
                // "0:00" and "24:00" get two lazy entries, this one and the one after it.
                // lazy_time knows this one by its weight and adds часа, so the number must be the
                // same in both places.
                sink.lazy(TIME_CLASS, 2030000);
            }
            // A full hour has a higher weight than a time with minutes.
            sink.lazy(TIME_CLASS, m != 0 ? 2040000 : 2090000);
        }
        // Returns even when datetime::clock refused the digits, so an impossible time of this
        // shape gets no reading from the forms below.
        return;
    }
    std::vector<Reading> out;
    if (const std::optional<datetime::Clock> clock = datetime::clock(span)) {
        out.push_back({clock->words, clock->seconds ? 0.96 : common::ends_with(span, ":00") ? 1.05 : 1.0});
    }
    // The words of a time without seconds. The suffixes, zones and ranges below go through it, so
    // none of them accepts a time with seconds.
    const auto plain = [](std::string_view text) -> std::optional<std::string> {
        std::optional<datetime::Clock> clock = datetime::clock(text);
        if (!clock || clock->seconds) {
            return std::nullopt;
        }
        return clock->words;
    };
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> SUFFIXES = {{
        {"AM", "сутринта"},
        {"A.M.", "сутринта"},
        {"am", "сутринта"},
        {"a.m.", "сутринта"},
        {"PM", "следобед"},
        {"P.M.", "следобед"},
        {"pm", "следобед"},
        {"p.m.", "следобед"},
    }};
    for (const auto & suffix : SUFFIXES) {
        std::string_view before;
        if (measure::before_suffix(span, suffix.first, before)) {
            add(out, "", plain(before), " " + std::string(suffix.second), 0.97);
        }
    }
    // The zone must follow a blank and is put back as written, blank included, so its letters are
    // not turned into words here.
    for (std::string_view zone : {"UTC", "GMT", "EET", "EEST", "CET", "CEST"}) {
        const std::string spaced = " " + std::string(zone);
        if (common::ends_with(span, spaced)) {
            add(out, "", plain(span.substr(0, span.size() - spaced.size())), spaced, 0.98);
        }
    }
    for (const auto & dash : numeric::dashes(span)) {
        std::string_view left = span.substr(0, dash.first);
        if (common::ends_with(left, " ")) {
            left.remove_suffix(1);
        }
        const std::optional<std::string> a = plain(left);
        // The right side may have one blank after the dash, as the left may have one before it. It
        // is parsed only if the left side was a time.
        const std::optional<std::string> b = a ? plain(rest_after(span.substr(dash.first), span.substr(dash.first, dash.second))) : std::nullopt;
        if (b) {
            out.push_back({(from ? "от " : "") + *a + " до " + *b, 0.95});
        }
    }
    sink.eager(TIME_CLASS, 1.04, out);
}

// Three shapes are tried: four number fields, a bare domain or a mail address, and a web address.
// In this function and others below that share a name with a namespace, the name before :: still
// means the namespace, because C++ looks up only namespaces and types there.
std::vector<Reading> electronic(std::string_view span) {
    std::vector<Reading> out;
    // Four fields of at most 255: a dotted number with larger groups is a grouped number.
    size_t fields = 0;
    bool ip = true;
    // Stops at the first field that fails. `dot` falls back to the end of the span, so after the
    // last field `at` lies past the end and the loop ends. The limit of three digits is tested
    // before stoul, and a leading zero is refused except in "0".
    for (size_t at = 0; ip && at <= span.size(); ++fields) {
        const size_t dot = std::min(span.find('.', at), span.size());
        const std::string_view field = span.substr(at, dot - at);
        ip = common::only_ascii_digits(field) && field.size() <= 3 && (field.size() == 1 || field[0] != '0') &&
             std::stoul(std::string(field)) <= 255;
        at = dot + 1;
    }
    if (ip && fields == 4) {
        add(out, "", electronic::render(span, false), "", 0);
    }
    add(out, "", electronic::domain(span), "", 0.98);
    // The search starts at index 1, so the part before the sign is not empty. With two signs the
    // later split fails, because its local part would contain the first sign, which is neither
    // letter nor digit.
    for (size_t at = span.find('@', 1); at != std::string_view::npos; at = span.find('@', at + 1)) {
        const std::optional<std::string> host = electronic::domain(span.substr(at + 1));
        if (!host) {
            continue;
        }
        const std::string_view local = span.substr(0, at);
        bool ok = true;
        size_t seg_start = 0;
        // Runs one step past the end, so that the last segment is closed in the same way as one
        // that ends in '-', '.' or '_'. An empty segment, from two such marks in a row, refuses
        // the address.
        for (size_t i = 0; ok && i <= local.size(); ++i) {
            if (i < local.size() && local[i] != '-' && local[i] != '.' && local[i] != '_') {
                continue;
            }
            const std::string_view seg = local.substr(seg_start, i - seg_start);
            int changes = 0;
            ok = !seg.empty();
            for (size_t k = 0; ok && k < seg.size(); ++k) {
                const char32_t c = char32_t(static_cast<unsigned char>(seg[k]));
                ok = common::is_ascii_letter(c) || common::is_ascii_digit(c);
                // Counts the changes between letters and digits within a segment and allows one:
                // "abc12" passes and "a1b" does not.
                if (ok && k > 0 && common::is_ascii_digit(c) != common::is_ascii_digit(char32_t(seg[k - 1]))) {
                    ok = ++changes <= 1;
                }
            }
            seg_start = i + 1;
        }
        if (ok) {
            add(out, "", electronic::render(local, true), " кльомба " + *host, 0.96);
        }
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> SCHEMES = {{
        {"https://", "х т т п с двоеточие наклонена черта наклонена черта "},
        {"http://", "х т т п двоеточие наклонена черта наклонена черта "},
        {"www.", "в в в точка "},
    }};
    for (const auto & scheme : SCHEMES) {
        if (!common::starts_with(span, scheme.first)) {
            continue;
        }
        std::string_view after = span.substr(scheme.first.size());
        // A web host after a scheme usually begins with "www.".
        const bool www = scheme.first != "www." && common::starts_with(after, "www.");
        if (www) {
            after.remove_prefix(4);
        }
        const size_t host_end = std::min(after.find_first_of(":/"), after.size());
        const std::string_view host = after.substr(0, host_end);
        std::optional<std::string> host_words = electronic::domain(host);
        // A host that is no domain is still accepted when it consists of ASCII letters alone, and
        // it is kept as written. The test for emptiness is needed because all_of is true for an
        // empty range.
        if (!host_words && !host.empty() &&
            std::all_of(host.begin(), host.end(), [](char c) { return common::is_ascii_letter(char32_t(c)); })) {
            host_words = std::string(host);
        }
        if (!host_words) {
            continue;
        }
        std::string_view rest = after.substr(host_end);
        // `k` is the length of the port with its colon, or 0 without one. Still being 1 after the
        // loop means a colon with no digits, which refuses the address.
        size_t k = 0;
        if (common::starts_with(rest, ":")) {
            k = 1;
            while (k < rest.size() && common::is_ascii_digit(char32_t(rest[k]))) {
                ++k;
            }
            if (k == 1) {
                continue;
            }
        }
        // Whatever follows the port must be a path: a slash, at least one more character, and
        // nothing outside the listed ones. A lone slash at the end is refused.
        if (k < rest.size()) {
            const std::string_view path = rest.substr(k);
            // A point that ends the path is the sentence's.
            const bool path_ok =
                path.size() >= 2 && path[0] == '/' && path.back() != '.' &&
                path.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-./_") ==
                    std::string_view::npos;
            if (!path_ok) {
                continue;
            }
        }
        const std::optional<std::string> rest_words = electronic::render(rest, false);
        if (!rest_words) {
            continue;
        }
        const std::string head = std::string(scheme.second) + (www ? "в в в точка " : "");
        out.push_back({head + *host_words + *rest_words, 0.95});
        // This host gets a second reading in Cyrillic letters at the same cost as the first.
        if (host == "localhost") {
            out.push_back({head + "локалхост" + *rest_words, 0.95});
        }
    }
    return out;
}

// Splits the number into groups and then reads them one after another. A bracket leads to exactly
// three groups; otherwise the separators decide. A piece that does not fit ends the attempt with
// an empty list.
std::vector<Reading> telephone(std::string_view span) {
    std::string words;
    std::string_view body = span;
    const bool plus = common::starts_with(span, "+");
    if (plus) {
        // The country code 1 before a bracket is said at once, and `body` then starts at the
        // bracket. Otherwise the plus is said and the code is read as the first group.
        if (span.size() >= 4 && span[1] == '1' && (span[2] == ' ' || span[2] == '-' || span[2] == '.') && span[3] == '(') {
            words = "плюс едно ";
            body = span.substr(3);
        } else if (span.size() >= 2 && span[1] == '(') {
            return {};
        } else {
            words = "плюс ";
            body = span.substr(1);
        }
    }
    std::vector<std::string_view> groups;
    if (common::starts_with(body, "(")) {
        const size_t close = body.find(')');
        if (close == std::string_view::npos) {
            return {};
        }
        groups.push_back(body.substr(1, close - 1));
        std::string_view rest = body.substr(close + 1);
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        const size_t sep = rest.find_first_of(" -.");
        // After the bracket exactly one separator is allowed: "(02) 981-2345" gives the groups 02,
        // 981 and 2345.
        if (sep == std::string_view::npos || rest.find_first_of(" -.", sep + 1) != std::string_view::npos) {
            return {};
        }
        groups.push_back(rest.substr(0, sep));
        groups.push_back(rest.substr(sep + 1));
    } else {
        // Grouped thousands are a number, not a telephone number.
        if (!plus && numeric::number(body, NEUTER)) {
            return {};
        }
        // A slash may end the area code after a trunk zero: "02/981 23 45".
        const size_t slash = body.find('/');
        // The slash must be the first separator, after two to four characters that begin with 0.
        // The comparison also holds when there is no other separator, since npos is the largest
        // value.
        const bool area =
            common::starts_with(body, "0") && slash >= 2 && slash <= 4 && slash < body.find_first_of(" -.");
        size_t at = 0;
        for (;;) {
            // The slash ends the first group only. Another slash later stays inside its group and
            // fails the digit test.
            const size_t sep = at == 0 && area ? slash : body.find_first_of(" -.", at);
            groups.push_back(body.substr(at, sep == std::string_view::npos ? std::string_view::npos : sep - at));
            // No number has more than six groups or a group that is not one to four digits.
            const std::string_view g = groups.back();
            if (groups.size() > 6 || g.empty() || g.size() > 4 || !common::all_ascii_digits(g)) {
                return {};
            }
            if (sep == std::string_view::npos) {
                break;
            }
            at = sep + 1;
        }
        // Three groups after a trunk zero ("0888 123 456") are a telephone number too: as
        // numbers they would read as a digit string and a count of thousands.
        // A date with its day led by a zero is none ("01.02.2024").
        const bool dated = groups.size() == 3 && groups[0].size() == 2 && groups[1].size() == 2 &&
                           groups[2].size() == 4 && body[2] == '.' && body[5] == '.' && groups[0] != "00" &&
                           groups[0] <= "31" && groups[1] != "00" && groups[1] <= "12";
        const bool trunk = groups.size() == 3 && groups[0].size() >= 2 && groups[0][0] == '0' && !dated;
        // Without a plus there must be four groups, or three with a trunk zero; a plus also allows
        // five or six. So "02 981 234" passes, while "12 345 6789" does not.
        if (!(groups.size() == 4 || trunk || (plus && groups.size() >= 4 && groups.size() <= 6))) {
            return {};
        }
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string_view g = groups[i];
        // The groups after a bracket have not been checked yet; for the others this repeats the
        // test of the loop above.
        if (g.empty() || g.size() > 4 || !common::all_ascii_digits(g)) {
            return {};
        }
        if (i > 0) {
            words.push_back(' ');
        }
        // A group of four is read as two pairs ("45 67"), not as thousands; one led by a zero
        // ("0888") digit by digit.
        const bool pairs = g.size() == 4 && g[0] != '0';
        const std::array<std::string_view, 2> parts = pairs ? std::array<std::string_view, 2>{g.substr(0, 2), g.substr(2)}
                                                            : std::array<std::string_view, 2>{g, {}};
        for (const std::string_view part : parts) {
            if (part.empty()) {
                continue;
            }
            // The first part starts where the group starts, so a different address means the
            // second pair, which needs a blank before it.
            if (part.data() != g.data()) {
                words.push_back(' ');
            }
            // "4507" is split into 45 and 07 and gives четиридесет и пет нула седем: a part of two
            // or more digits led by a zero is read digit by digit, the rest as a cardinal. The
            // groups were checked to be digits, which the two dereferences rely on.
            words += part.size() >= 2 && part[0] == '0' ? *numeric::digits(part) : *graph_utils::cardinal(part, NEUTER);
        }
    }
    return {{std::move(words), 0}};
}

// An amount in leva goes to the sink as a lazy entry and returns. The other spans first pass a
// rough test of their shape, then are read as a range around each dash and as a single amount.
void money(std::string_view span, const Sink & sink) {
    if (const auto lev = money::lev_parts(span)) {
        sink.lazy(MONEY_CLASS, 2120000, lev->first == "1" ? 2 : 1);
        return;
    }
    // Checks the characters and not their order, so an empty text passes too. The real parsing is
    // left to money::classify.
    const auto amount_only = [](std::string_view text) {
        for (size_t i = 0; i < text.size();) {
            const char32_t c = text::next_char(text, i);
            if (!common::is_ascii_digit(c) && c != ' ' && c != ',' && c != '.' && c != 0xA0) {
                return false;
            }
        }
        return true;
    };
    // The amount after a sign of comparison or a credit's plus: "> 100 лв.", "+2 000 лв.".
    const auto unsigned_amount = [](std::string_view text) {
        if (common::starts_with(text, "+")) {
            return text.substr(1);
        }
        for (const auto & sign : numeric::SIGN_WORDS) {
            if (common::starts_with(text, sign.first)) {
                return numeric::after_sign(text, sign.first);
            }
        }
        return text;
    };
    // A gate in front of money::classify. A dash, a slash, a word of magnitude, a leading $ or €
    // with K, M or k at the end, or a bare amount opens it at once; for other spans the currency
    // table decides.
    bool looks = std::any_of(span.begin(), span.end(), [](char c) { return c == '-' || c == '/'; }) ||
                 span.find("\u2013") != std::string_view::npos || span.find("\u2014") != std::string_view::npos ||
                 span.find("\u2212") != std::string_view::npos ||
                 ((common::starts_with(span, "$") || common::starts_with(span, "€")) &&
                  (common::ends_with(span, "K") || common::ends_with(span, "M") || common::ends_with(span, "k"))) ||
                 span.find("млн") != std::string_view::npos || span.find("млрд") != std::string_view::npos ||
                 ((common::starts_with(span, "$") || common::starts_with(span, "€")) &&
                  span.find("хил") != std::string_view::npos) ||
                 span.find("трлн") != std::string_view::npos || amount_only(span);
    const std::vector<money::Currency> & table = money::currencies();
    const money::SymbolIndex & index = money::symbol_index();
    size_t i0 = 0;
    const char32_t first = span.empty() ? 0 : text::next_char(span, i0);
    const char32_t last = measure::last_char(span);
    // The entries work as a set of row numbers: bit i belongs to table[i]. A character missing
    // from the map gives an empty set, so no row is compared.
    const auto entries_of = [](const std::unordered_map<char32_t, money::Entries> & map, char32_t c) {
        const auto found = map.find(c);
        return found == map.end() ? money::Entries() : found->second;
    };
    const money::Entries firsts = entries_of(index.first, first);
    const money::Entries lasts = entries_of(index.last, last);
    // Only rows whose symbol begins or ends the span can match: with none, the loops are
    // passed over.
    const bool any_first = firsts.any();
    const bool any_last = lasts.any();
    for (size_t i = 0; !looks && (any_first || any_last) && i < table.size(); ++i) {
        if (firsts.test(i) && common::starts_with(span, table[i].symbol)) {
            std::string_view rest = span.substr(table[i].symbol.size());
            // After a leading symbol the rest must be an amount, or an amount followed by a second
            // symbol of the table, as in "$100 USD".
            bool closed = amount_only(rest);
            for (size_t k = 0; !closed && any_last && k < table.size(); ++k) {
                closed = lasts.test(k) && common::ends_with(rest, table[k].symbol) &&
                         amount_only(rest.substr(0, rest.size() - table[k].symbol.size()));
            }
            looks = closed;
        }
        if (lasts.test(i) && common::ends_with(span, table[i].symbol)) {
            looks = amount_only(unsigned_amount(span.substr(0, span.size() - table[i].symbol.size())));
        }
    }
    if (!looks) {
        return;
    }
    for (const auto & dash : numeric::dashes(span)) {
        std::string_view left = span.substr(0, dash.first);
        std::string_view right = span.substr(dash.first + dash.second);
        while (common::ends_with(left, " ")) {
            left.remove_suffix(1);
        }
        while (common::starts_with(right, " ")) {
            right.remove_prefix(1);
        }
        // A dash at the very start is a sign and not a joint, so nothing stands on its left and no
        // range is made.
        if (left.empty()) {
            continue;
        }
        const std::vector<Reading> rights = money::classify(right);
        if (rights.empty()) {
            continue;
        }
        // Each reading of the left side is paired with each of the right side, so two and three
        // readings give six candidates. A pair becomes three tokens, with "до" in the middle, and
        // the costs of both sides are added to that of the range.
        for (const Reading & a : money::classify(left)) {
            for (const Reading & b : rights) {
                lattice::Candidate candidate;
                candidate.text = name(a.text) + std::string(common::TOKEN_BREAK) + "name: \"до\"" +
                                 std::string(common::TOKEN_BREAK) + name(b.text);
                candidate.end = sink.end;
                candidate.weight = weight_of(a.cost + 1.04 + b.cost);
                candidate.id = MONEY_RANGE_CLASS;
                sink.out->push_back(std::move(candidate));
            }
        }
    }
    // Runs after the ranges as well, so a span with a dash can also be read as a whole.
    sink.eager(MONEY_CLASS, 1.07, money::classify(span));
}

namespace {

// A blood pressure, two numbers of two or three digits, the upper one larger, read joined
// by "на" ("120/80" сто и двадесет на осемдесет). Below 30 the lower one is a denominator.
bool pressure(std::string_view upper, std::string_view lower) {
    // Both parts must have two or three digits without a leading zero, which also keeps stoi in
    // range. "120/80" passes; "10/12" does not, because 12 is below 30, and neither do two equal
    // numbers.
    for (const std::string_view part : {upper, lower}) {
        if (part.size() < 2 || part.size() > 3 || part[0] == '0' || !common::all_ascii_digits(part)) {
            return false;
        }
    }
    const int high = std::stoi(std::string(upper));
    const int low = std::stoi(std::string(lower));
    return low >= 30 && high > low;
}

}  // namespace

// A fraction below one over a denominator of DENOMINATORS up to twelve, or a vulgar one: "3/4" три
// четвърти, "1/4" една четвърт, "¾"; a shutter's "1/250" is a fraction of a second apart.
std::optional<std::string> proper_fraction(std::string_view text) {
    for (const auto & [vulgar, words] : VULGAR) {
        if (text == vulgar) {
            return std::string(words);
        }
    }
    const size_t slash = text.find('/');
    // Without a slash `top` is empty, so the function returns before `slash + 1` is used.
    const std::string_view top = text.substr(0, slash == std::string_view::npos ? 0 : slash);
    if (top.empty() || top.size() > 3 || top[0] == '0' || !common::all_ascii_digits(top)) {
        return std::nullopt;
    }
    const std::string_view below = text.substr(slash + 1);
    for (const Denominator & d : DENOMINATORS) {
        // The length test leaves the denominators up to 12, and the numerator must be the smaller
        // number: "3/4" passes, "5/4" and "1/250" do not.
        if (below == d.digits && below.size() <= 2 && std::stoul(std::string(top)) < std::stoul(std::string(below))) {
            return top == "1" ? "една " + std::string(d.one)
                              : *graph_utils::cardinal(top, FEMININE) + " " + std::string(d.other);
        }
    }
    return std::nullopt;
}

std::optional<std::string> fraction_measure(std::string_view span) {
    for (const measure::Unit & row : measure::units_ending(span)) {
        // Index of the byte before the unit. For "3/4 кг", eight bytes with four for the unit, it
        // is 3, where the blank stands, and the count is "3/4". The min keeps the subtraction from
        // wrapping when the unit is as long as the span.
        const size_t blank = span.size() - std::min(span.size(), row.written.size() + 1);
        if (blank == 0 || span[blank] != ' ' || !common::ends_with(span, row.written)) {
            continue;
        }
        const std::string_view count = span.substr(0, blank);
        // Must come before proper_fraction, which would read ½ as една втора and not as половин.
        if (common::written_half(count)) {
            return "половин " + row.singular;
        }
        // Other parts of one unit: "3/4 кг" три четвърти килограм, "3/4″" три четвърти инч.
        if (const std::optional<std::string> part = proper_fraction(count)) {
            return *part + " " + row.singular;
        }
        // A unit and a half: "1 1/2 кг" килограм и половина, "2½ кг" два килограма и половина.
        const size_t half = common::ends_with(count, " 1/2") ? 4 : common::ends_with(count, "½") ? 2 : 0;
        const std::string_view whole = count.substr(0, count.size() - half);
        if (half == 0 || whole.empty() || whole.size() > 3 || whole[0] == '0' || !common::all_ascii_digits(whole)) {
            continue;
        }
        // One and a half names the unit without a number: килограм и половина.
        if (whole == "1") {
            return row.singular + " и половина";
        }
        const std::optional<std::string> n = numeric::number(whole, row.feminine ? FEMININE : MASCULINE);
        return n ? std::optional<std::string>(*n + " " + row.plural + " и половина") : std::nullopt;
    }
    return std::nullopt;
}

// Coordinates come first and return, then a letter written on its number is turned away, and a
// plain count with a unit becomes a lazy entry. What is left, such as powers, blood pressures,
// signs, quotes and ranges, is read at once.
void measure(std::string_view span, const Sink & sink, bool from) {
    if (std::optional<std::string> words = measure::coordinate(span)) {
        sink.eager(MEASURE_CLASS, 1.08, {{std::move(*words), 0.95}});
        return;
    }
    // "23A", "27L": a letter written on the number marks a seat or a runway, not amperes or litres;
    // "2010s" is a decade, not seconds; "4K" a screen's, not kelvins.
    if (unit_letter(span)) {
        return;
    }
    std::string_view digits, unit;
    if (split_count(span, digits, unit)) {
        size_t matches = 0;
        int64_t weight = 2130000;
        if (unit == "%" || unit == "‰") {
            matches = 1;
            weight = 2080000;
        } else {
            for (const measure::Unit & row : measure::units_ending(span)) {
                // Counts the rows written exactly like the unit, since one written form can stand
                // in several rows. No match lets the span go on to the forms below. The two signs
                // above need no row and have a lower weight.
                matches += row.written == unit;
            }
        }
        if (matches > 0) {
            sink.lazy(MEASURE_CLASS, weight, digits == "1" ? 2 * matches : matches);
            return;
        }
    }
    // A power of ten governs the plural of the unit after it: "10⁸ м/с" десет на осма степен
    // метра в секунда.
    for (const measure::Unit & row : measure::units_ending(span)) {
        // The same way to find the byte before the unit as in fraction_measure. A blank there
        // belongs to this loop and a slash to the next one, so one row does not serve both. The
        // first character must be a digit, which leaves out powers of letters.
        const size_t blank = span.size() - std::min(span.size(), row.written.size() + 1);
        if (blank > 0 && common::is_ascii_digit(span[0]) && span[blank] == ' ' &&
            common::ends_with(span, row.written)) {
            std::vector<Reading> out;
            for (Reading & power : superscript_power(span.substr(0, blank))) {
                out.push_back({power.text + " " + row.plural, power.cost});
            }
            sink.eager(MEASURE_CLASS, 1.08, out);
        }
    }
    // A count per unit after a power of ten: "10⁹/л" десет на девета степен на литър.
    for (const measure::Unit & row : measure::units_ending(span)) {
        const size_t slash = span.size() - std::min(span.size(), row.written.size() + 1);
        if (slash > 0 && common::is_ascii_digit(span[0]) && span[slash] == '/' &&
            common::ends_with(span, row.written)) {
            std::vector<Reading> out;
            for (Reading & power : superscript_power(span.substr(0, slash))) {
                out.push_back({power.text + " на " + row.singular, power.cost});
            }
            sink.eager(MEASURE_CLASS, 1.08, out);
        }
    }
    // Only the percent and per mille tests look inside the quotes; the units of the table are
    // tested against the whole span.
    std::string_view body = span;
    if (span.size() > 2 && span.front() == '"' && span.back() == '"') {
        body = span.substr(1, span.size() - 2);
    }
    bool ok = false;
    if (common::ends_with(body, "%")) {
        ok = measure::numeric_body(body.substr(0, body.size() - 1));
    } else if (common::ends_with(body, "‰")) {
        ok = measure::numeric_body(body.substr(0, body.size() - std::string_view("‰").size()));
    } else {
        // One row with a readable number before its unit is enough. `ok` guards the general
        // readings below, and a span that fails gets at most a blood pressure.
        for (const measure::Unit & row : measure::units_ending(span)) {
            ok = ok || (common::ends_with(span, row.written) &&
                        measure::numeric_body(span.substr(0, span.size() - row.written.size())));
        }
    }
    const size_t slash = span.find('/');
    if (!ok && slash != std::string_view::npos) {
        // "140/90 мм": a blood pressure with its unit after the lower number.
        const std::string_view lower = span.substr(slash + 1, span.find(' ', slash) - slash - 1);
        std::vector<Reading> out;
        if (pressure(span.substr(0, slash), lower)) {
            // The unit is read together with the lower number, so "140/90 мм" reads "90 мм" with
            // measure::base and puts сто и четиридесет на before it.
            for (std::string & text : measure::base(span.substr(slash + 1))) {
                add(out, "", graph_utils::cardinal(span.substr(0, slash), NEUTER), " на " + text, 1.0);
            }
        }
        sink.eager(MEASURE_CLASS, 1.08, out);
    }
    if (!ok) {
        return;
    }
    std::vector<Reading> out;
    for (std::string & text : measure::base(span)) {
        out.push_back({std::move(text), 1.05});
    }
    for (std::string & text : measure::percent(span)) {
        out.push_back({std::move(text), 1.0});
    }
    // measure::base reads a minus itself.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> SIGNS = {{
        {"-", "минус "},
        {"\u2212", "минус "},
        {"+", "плюс "},
    }};
    // A minus is added here for percentages alone, as reading it before measure::base too would
    // say it twice. A plus is added for both.
    for (const auto & sign : SIGNS) {
        if (common::starts_with(span, sign.first)) {
            const std::string_view rest = span.substr(sign.first.size());
            if (sign.first == "+") {
                for (std::string & text : measure::base(rest)) {
                    out.push_back({"плюс " + text, 0.95});
                }
            }
            for (std::string & text : measure::percent(rest)) {
                out.push_back({std::string(sign.second) + text, 1.0});
            }
        }
    }
    // The words in the table end in a blank, so they are joined straight to the reading of what
    // follows the sign.
    for (const auto & [sign, words] : numeric::SIGN_WORDS) {
        if (common::starts_with(span, sign)) {
            const std::string_view rest = numeric::after_sign(span, sign);
            for (std::string & text : measure::base(rest)) {
                out.push_back({std::string(words) + text, 0.95});
            }
            for (std::string & text : measure::percent(rest)) {
                out.push_back({std::string(words) + text, 1.0});
            }
        }
    }
    if (span.size() > 1 && span.front() == '"' && span.back() == '"') {
        for (std::string & text : measure::percent(span.substr(1, span.size() - 2))) {
            out.push_back({"\"" + text + "\"", 1.0});
        }
    }
    // True includes the ellipsis among the joints. A minus at the start is also found as a dash,
    // but then `low` is empty, has no number and is skipped below.
    for (const auto & dash : numeric::dashes(span, true)) {
        const std::string_view after = span.substr(dash.first + dash.second);
        // The first count takes the unit's gender: "2-3 с. л." две до три супени лъжици.
        const std::vector<measure::Unit> & units = measure::units_ending(after);
        const bool feminine = std::any_of(units.begin(), units.end(), [&](const measure::Unit & row) {
            return row.feminine && common::ends_with(after, row.written);
        });
        std::string_view low = span.substr(0, dash.first);
        // `low` is both input and output, so the sign is gone from it afterwards. "-5…-2 °C" gives
        // минус and пет here, and the second minus is left to measure::base.
        std::string minus = numeric::strip_minus(low, low) ? "минус " : "";
        // A forecast's signed sides: "+18…+20 °C" от плюс осемнадесет до плюс двадесет градуса.
        if (minus.empty() && common::starts_with(low, "+")) {
            minus = "плюс ";
            low.remove_prefix(1);
        }
        std::optional<std::string> count = numeric::number(low, feminine ? FEMININE : MASCULINE);
        // "1,5–2%" едно цяло и пет до два процента.
        if (!count) {
            count = numeric::decimal(low);
        }
        if (!count) {
            continue;
        }
        const std::string low_words = (from ? "от " : "") + minus + *count;
        for (std::string & text : measure::base(after)) {
            out.push_back({low_words + " до " + text, 0.96});
        }
        // A plus before the upper number is taken off here and said in words, because the reading
        // above got it as part of `after`.
        if (common::starts_with(after, "+")) {
            for (std::string & text : measure::base(after.substr(1))) {
                out.push_back({low_words + " до плюс " + text, 0.96});
            }
        }
        for (std::string & text : measure::percent(after)) {
            out.push_back({low_words + " до " + text, 0.96});
        }
    }
    sink.eager(MEASURE_CLASS, 1.08, out);
}

std::vector<Reading> fraction(std::string_view span) {
    std::vector<Reading> out;
    std::string_view rest = span;
    // `rest` starts as the whole span and is replaced only if a minus was cut off, so the code
    // below can work on it in both cases.
    const std::string sign = numeric::strip_minus(span, rest) ? "минус " : "";
    for (const auto & vulgar : VULGAR) {
        if (!common::ends_with(rest, vulgar.first)) {
            continue;
        }
        if (rest.size() == vulgar.first.size()) {
            out.push_back({sign + std::string(vulgar.second), 0});
        } else {
            // A whole number written before the sign is joined with "и": "2½" gives две и една
            // втора. If that part is no cardinal, nothing is added.
            add(out, sign, graph_utils::cardinal(rest.substr(0, rest.size() - vulgar.first.size()), NEUTER),
                " и " + std::string(vulgar.second), 0);
        }
    }
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) {
        return out;
    }
    const std::string_view below = rest.substr(slash + 1);
    // Seasons, ratings, fixed phrases and blood pressures are read only without a minus. Plain
    // fractions below keep the sign.
    if (sign.empty()) {
        add(out, "", season_years(rest), "", -0.01);
    }
    // A rating with a decimal out of 5, 10 or 100: "4,5/5" четири цяло и пет от пет.
    if (sign.empty() && (below == "5" || below == "10" || below == "100")) {
        if (const std::optional<std::string> rating = numeric::decimal(rest.substr(0, slash))) {
            add(out, *rating + " от ", graph_utils::cardinal(below, NEUTER), "", 0);
        }
    }
    // 7 is also in DENOMINATORS, so the loop below adds двадесет и четири седми at cost 0. The
    // cost of -0.01 sets the fixed phrase apart from it.
    if (sign.empty() && rest == "24/7") {
        out.push_back({"двадесет и четири на седем", -0.01});
    }
    if (sign.empty() && rest == "50/50") {
        out.push_back({"петдесет на петдесет", -0.01});
    }
    if (sign.empty() && pressure(rest.substr(0, slash), below)) {
        const std::optional<std::string> lower = graph_utils::cardinal(below, NEUTER);
        add(out, "", graph_utils::cardinal(rest.substr(0, slash), NEUTER), " на " + lower.value_or(""), 0);
    }
    for (const Denominator & d : DENOMINATORS) {
        if (below != d.digits) {
            continue;
        }
        std::string_view top = rest.substr(0, slash);
        std::string_view whole;
        const size_t space = top.find(' ');
        if (space != std::string_view::npos) {
            whole = top.substr(0, space);
            // In "1 3/4" the blank parts the whole number 1 from the numerator 3, which gives едно
            // и три четвърти. The whole number is neuter, the numerator feminine.
            top = top.substr(space + 1);
        }
        const std::optional<std::string> numerator = graph_utils::cardinal(top, FEMININE);
        if (!numerator) {
            // The denominators in the table are all different, so no later row could match either.
            break;
        }
        const std::string part =
            top == "1" ? "една " + std::string(d.one) : *numerator + " " + std::string(d.other);
        if (space != std::string_view::npos) {
            add(out, sign, graph_utils::cardinal(whole, NEUTER), " и " + part, 0);
        } else {
            // A numerator of 1 without a whole number is slightly lighter than other fractions,
            // which cost 0.
            out.push_back({sign + part, top == "1" ? -0.01 : 0});
        }
    }
    return out;
}

// Tries a decade, the plain endings, the endings with an article and a number with a point.
// `point_gender` is empty when a point after the number is not to be taken as the mark of an
// ordinal.
std::vector<Reading> ordinal(std::string_view span, std::optional<Gender> point_gender) {
    std::vector<Reading> out;
    if (std::optional<std::string> words = decade(span)) {
        out.push_back({std::move(*words), 1.0});
    }
    for (const auto & ending : ORDINAL_ENDINGS) {
        if (!common::ends_with(span, ending.first)) {
            continue;
        }
        std::string_view before = span.substr(0, span.size() - ending.first.size());
        // The hyphen is optional for these endings, so "5та" and "5-та" both give пета. The
        // endings with an article below require it.
        if (common::ends_with(before, "-")) {
            before.remove_suffix(1);
        }
        add(out, "", ordinal::ordinal(before, ending.second), "", 1.05);
    }
    for (const DefiniteEnding & ending : DEFINITE_ENDINGS) {
        // The length is tested first, so that the index of the hyphen cannot fall below zero and
        // at least one character stands before it.
        if (span.size() > ending.written.size() + 1 && common::ends_with(span, ending.written) &&
            span[span.size() - ending.written.size() - 1] == '-') {
            add(out, "",
                definite(span.substr(0, span.size() - ending.written.size() - 1), ending.gender, ending.article), "",
                1.05);
        }
    }
    // Four bytes at most mean up to three digits and the point: "5." in the feminine is пета. It
    // has the highest cost in this function, since the point may just end a sentence.
    if (point_gender && common::ends_with(span, ".") && span.size() <= 4) {
        add(out, "", ordinal::ordinal(span.substr(0, span.size() - 1), *point_gender), "", 1.1);
    }
    return out;
}

std::optional<std::string> lazy_time(std::string_view span, int64_t weight, bool hour_word) {
    std::optional<datetime::Clock> clock = datetime::clock(span);
    if (!clock) {
        return std::nullopt;
    }
    // 2030000 is the weight that time() gives the entry for "0:00" or "24:00" with its word.
    // `hour_word` suppresses the addition, so часа is not said here when the caller sets it.
    return weight == 2030000 && !hour_word ? clock->words + " часа" : std::move(clock->words);
}

std::optional<std::string> lazy_money(std::string_view span) {
    // Splits the amount with the same function that money() used to make the lazy entry, so a span
    // accepted there is split in the same way here.
    const auto parts = money::lev_parts(span);
    return parts ? money::amount(parts->first, parts->second) : std::nullopt;
}

std::optional<std::string> lazy_measure(std::string_view span) {
    std::string_view digits, unit;
    // The same split as in measure(), which keeps the two in step. The unit is then looked up
    // again, as a lazy entry has no link to its row.
    if (!split_count(span, digits, unit)) {
        return std::nullopt;
    }
    std::string_view one, other;
    // Holds for percent and per mille, whose nouns are masculine; a row of the table replaces it.
    Gender gender = MASCULINE;
    if (unit == "%") {
        one = "процент";
        other = "процента";
    } else if (unit == "‰") {
        one = "промил";
        other = "промила";
    } else {
        for (const measure::Unit & row : measure::units_ending(span)) {
            // The first row written like the unit is taken, so the order of the rows decides when
            // several share a written form.
            if (row.written == unit) {
                one = row.singular;
                other = row.plural;
                gender = row.feminine ? FEMININE : MASCULINE;
                break;
            }
        }
        if (one.empty()) {
            return std::nullopt;
        }
    }
    const std::optional<std::string> count = numeric::number(digits, gender);
    if (!count) {
        return std::nullopt;
    }
    // The digits are compared as text: "1 кг" is един килограм, "5 кг" пет килограма. Only "1"
    // itself takes the singular, so 21 has the plural form.
    return *count + " " + std::string(digits == "1" ? one : other);
}

std::optional<std::string> lazy_number(std::string_view span) {
    // A colon makes a ratio: "3:2" gives три към две. Both sides must be numbers, and if one is
    // not, the span is not tried as a plain number either.
    const size_t colon = span.find(':');
    if (colon != std::string_view::npos) {
        const std::optional<std::string> a = numeric::number(span.substr(0, colon), NEUTER);
        const std::optional<std::string> b = a ? numeric::number(span.substr(colon + 1), NEUTER) : std::nullopt;
        if (!b) {
            return std::nullopt;
        }
        return *a + " към " + *b;
    }
    // A leading zero or more than twelve digits means a code and not a quantity: "007" gives нула
    // нула седем. A single "0" goes on to the cardinal.
    if ((span.size() > 1 && span[0] == '0') || (span.size() > 12 && common::only_ascii_digits(span))) {
        return numeric::digits(span);
    }
    return graph_utils::cardinal(span, NEUTER);
}

}  // namespace talvex_textnorm::lang::bg::readings
