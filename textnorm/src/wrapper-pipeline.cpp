// normalize_once: locale pre-rules, the lattice and its tag text, then verbalization of
// the parsed tokens, post-processing, detokenization, punctuation restoration and the
// final spacing.

#include "lang.h"
#include "lang/common.h"
#include "moses.h"
#include "permute.h"
#include "punct_post.h"
#include "wrapper-pipeline.h"
#include "wrapper-rules.h"

#include <algorithm>

namespace talvex_textnorm::wrapper {

namespace {

// Ceiling on the product of permute::estimate over the tokens that group_tokens puts in one group.
// A group may reach exactly 729, since the tests there use a strict greater-than. Raising it lets
// more tokens be verbalized together, and it also decides when one token alone makes render give
// up with TooManyOrderings.
constexpr unsigned __int128 ORDERING_LIMIT = 729;

// Covers CJK punctuation, kana, the ideographs of the basic plane and the full-width and
// half-width forms. Hangul is outside these ranges, and so are ideographs beyond U+FFFF. U+3000,
// the ideographic space, lies in the first range, so it counts as CJK here even where it also
// counts as white space.
bool is_cjk(char32_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// ja and zh: white space between two CJK code points is dropped.
Rewrite cjk_space_rule(std::string_view text) {
    // Positions are code points, not bytes, so the tests on a neighbour at i - 1 or i + 1 can't
    // land inside a multi-byte character.
    const std::u32string c = text::decode_utf8(text);
    const size_t n = c.size();
    bool found = false;
    // A first pass looks for a CJK character with white space right after it and stops at the
    // first one. Text without such a pair, empty text included, returns unchanged before anything
    // is built.
    for (size_t i = 1; i < n && !found; ++i) {
        found = is_cjk(c[i - 1]) && text::is_py_space(c[i]);
    }
    if (!found) {
        return std::nullopt;
    }
    // A pair was found, so there are at least two characters and c[0] exists. The first one has no
    // left neighbour and is copied as it is.
    std::u32string out(1, c[0]);
    size_t i = 1;
    while (i < n) {
        // The left neighbour is read from the source c and not from out. So once the first blank
        // of a run is kept, the next one has a blank to its left, and an ordinary blank is not
        // CJK, so the rest of the run is copied too.
        if (!is_cjk(c[i - 1]) || !text::is_py_space(c[i])) {
            out.push_back(c[i++]);
            continue;
        }
        // j moves past the whole run of white space, so a run of several blanks between two CJK
        // characters goes in one step.
        size_t j = i;
        while (j < n && text::is_py_space(c[j])) {
            ++j;
        }
        // The min keeps k on a real character when the run reaches the end of the text. From there
        // k backs up to the nearest CJK character after i, which can be an ideographic space
        // inside the run itself.
        size_t k = std::min(j, n - 1);
        while (k > i && !is_cjk(c[k])) {
            --k;
        }
        // With "你好 世界" i is 2 and k is 3, so i jumps to 世 and the blank is not copied. With "你好
        // abc" k backs down from the a to i itself and the blank stays.
        if (k > i) {
            i = k;
        } else {
            out.push_back(c[i++]);
        }
    }
    return text::encode_utf8(out);
}

// Full-width digits, as Japanese, Chinese and Korean text often writes them ("２０２４年"),
// become ASCII digits, and so do a full-width point between two of them, a full-width comma
// before a group of three and a full-width percent sign after one.
Rewrite fold_fullwidth_digits(std::string_view text) {
    // Decoding is needed because each full-width sign takes three bytes in UTF-8, and the tests
    // below look up to four characters ahead.
    const std::u32string c = text::decode_utf8(text);
    const auto fullwidth_digit = [](char32_t x) { return x >= 0xFF10 && x <= 0xFF19; };
    // One full-width digit is the condition for any change: a full-width point, comma or percent
    // sign without one is left as written.
    if (std::none_of(c.begin(), c.end(), fullwidth_digit)) {
        return std::nullopt;
    }
    std::string out;
    // The output can't be longer than the input, since each replacement turns a three-byte sign
    // into one byte.
    out.reserve(text.size());
    for (size_t i = 0; i < c.size(); ++i) {
        // Asks about the source character and not what was written to out, so an ASCII digit
        // before a full-width sign does not count as a digit here. It is false at the start of the
        // text.
        const bool after_digit = i > 0 && fullwidth_digit(c[i - 1]);
        if (fullwidth_digit(c[i])) {
            out.push_back(static_cast<char>('0' + (c[i] - 0xFF10)));
        } else if (c[i] == 0xFF0E && after_digit && i + 1 < c.size() && fullwidth_digit(c[i + 1])) {
            // The point is folded between two full-width digits, so "３．１４" becomes "3.14", while a
            // full-width point that ends a sentence after a digit stays.
            out.push_back('.');
        } else if (c[i] == 0xFF0C && after_digit && i + 3 < c.size() && fullwidth_digit(c[i + 1]) &&
                   fullwidth_digit(c[i + 2]) && fullwidth_digit(c[i + 3]) &&
                   (i + 4 == c.size() || !fullwidth_digit(c[i + 4]))) {
            // Exactly three digits must follow. "１，２３４" becomes "1,234", but in "１，２３４５" the
            // fourth digit rules the comma out and it stays full-width, as a mark between two
            // numbers. In "１，２３４，５６７" both commas pass, because the character after the first
            // group is a comma.
            out.push_back(',');
        } else if (c[i] == 0xFF05 && after_digit) {
            out.push_back('%');
        } else {
            // Whatever matched no case is copied through, including a full-width comma, point or
            // percent sign that failed its conditions.
            text::append_utf8(out, c[i]);
        }
    }
    return out;
}

// The words of powers.
constexpr PowerWords EN_POWERS = {" times ", " to the power of ", " squared", " cubed", "minus ", {}, true, U"per"};
// The blanks belong to the words. What is said between two numbers has one on each side, what
// follows a number has one in front, and the minus word has one behind, so the rule can join the
// pieces without adding its own.
constexpr PowerWords FR_POWERS = {" fois ", " puissance ", " au carré", " au cube", "moins ", U"la", true};
constexpr PowerWords IT_POWERS = {" per ", " elevato a ", " al quadrato", " al cubo", "meno ", {}, true};
constexpr PowerWords ES_POWERS = {" por ", " elevado a ", " al cuadrado", " al cubo", "menos ", U"", true};
constexpr PowerWords PT_POWERS = {" vezes ", " elevado a ", " ao quadrado", " ao cubo", "menos ", U"", true};

// The words of a language with a decimal comma whose grammar leaves arithmetic as written:
// of its powers (none where the grammar reads them), of the signs of a sum (minus, plus,
// equals, times, divided and factorial; no power or number words) and of dimensions and doses.
struct ArithmeticWords {
    // Null means that arithmetic skips the step for powers, as for German. Otherwise it points to
    // one of the constants above, which live as long as the program, so the tables can be copied
    // freely.
    const PowerWords * powers;
    SymbolWords signs;
    // `by` goes between the measures of a size and `times` is the other word handed to
    // number_dimensions. They differ in French (par, fois) and Portuguese (por, vezes) and are the
    // same word in German, Italian and Spanish.
    std::string_view by, times;
};
constexpr ArithmeticWords DE_ARITHMETIC = {
    nullptr, {"minus", "plus", "gleich", "mal", "geteilt durch", "", "", "Fakultät"}, " mal ", " mal "};
constexpr ArithmeticWords FR_ARITHMETIC = {
    &FR_POWERS, {"moins", "plus", "égale", "fois", "divisé par", "", "", "factorielle"}, " par ", " fois "};
constexpr ArithmeticWords IT_ARITHMETIC = {
    &IT_POWERS, {"meno", "più", "uguale a", "per", "diviso", "", "", "fattoriale"}, " per ", " per "};
constexpr ArithmeticWords ES_ARITHMETIC = {
    &ES_POWERS, {"menos", "más", "es igual a", "por", "entre", "", "", "factorial"}, " por ", " por "};
constexpr ArithmeticWords PT_ARITHMETIC = {
    &PT_POWERS, {"menos", "mais", "igual a", "vezes", "dividido por", "", "", "fatorial"}, " por ", " vezes "};

// Powers, sums that equal something, then dimensions, with `words`, after the rewrite r.
Rewrite arithmetic(Rewrite r, std::string_view text, const ArithmeticWords & words) {
    // Each step works on the result of the one before, or on `text` while no rule has changed
    // anything, which is what an empty Rewrite stands for. Powers come first, so their signs are
    // words by the time number_equations looks for a sum.
    if (words.powers) {
        r = then(std::move(r), text, [&](std::string_view t) { return number_powers(t, ',', *words.powers); });
    }
    // The comma is fixed as the decimal mark in all three steps, so this helper suits just the
    // languages that write 1,5. English and the languages with a decimal point call number_powers
    // or number_dimensions themselves with '.'.
    r = then(std::move(r), text, [&](std::string_view t) { return number_equations(t, ',', words.signs); });
    return then(std::move(r), text,
                [&](std::string_view t) { return number_dimensions(t, ',', words.by, words.times); });
}

// The entry of the language `code` in a table of languages, or nothing.
template <class T, size_t N>
std::optional<T> entry_of(const std::pair<std::string_view, T> (&table)[N], std::string_view code) {
    // A linear search that returns a copy of the first match, so a second entry for the same code
    // would have no effect. The tables are static and the words in them are views of literals, so
    // the copy stays valid after the call.
    for (const auto & [language, value] : table) {
        if (language == code) {
            return value;
        }
    }
    // An empty result is how a language opts out: callers such as pre_rules test it and skip the
    // step, so adding a row to a table is enough to switch a step on for that language.
    return std::nullopt;
}

// The words for a count of times written 2x, in the languages that read them here.
std::optional<TimesWords> times_words(std::string_view code) {
    // The forms follow the count in languages that inflect the word. Ukrainian shows all four
    // apart: 1 раз, 2 рази, 5 разів and, after a decimal, 1,5 раза. Languages with one unchanging
    // word repeat it, so number_times needs no special case for them.
    static constexpr std::pair<std::string_view, TimesWords> WORDS[] = {
        {"ru", {"раз", "раза", "раз", "раза", true}},
        {"uk", {"раз", "рази", "разів", "раза", true}},
        {"pl", {"raz", "razy", "razy", "razy"}},
        {"bg", {"път", "пъти", "пъти", "пъти"}},
        {"sv", {"gång", "gånger", "gånger", "gånger"}},
        {"da", {"gang", "gange", "gange", "gange"}},
        {"nb", {"gang", "ganger", "ganger", "ganger"}},
        {"el", {"φορά", "φορές", "φορές", "φορές"}},
        {"tr", {"kat", "kat", "kat", "kat"}},
        {"ka", {"ხელ", "ჯერ", "ჯერ", "ჯერ", false, false, true}},
        {"hi", {"गुना", "गुना", "गुना", "गुना"}},
        {"ur", {"گنا", "گنا", "گنا", "گنا"}},
        {"mr", {"पट", "पट", "पट", "पट"}},
        {"pa", {"ਗੁਣਾ", "ਗੁਣਾ", "ਗੁਣਾ", "ਗੁਣਾ"}},
        {"bn", {"গুণ", "গুণ", "গুণ", "গুণ"}},
        {"gu", {"ગણું", "ગણું", "ગણું", "ગણું"}},
        {"or", {"ଗୁଣ", "ଗୁଣ", "ଗୁଣ", "ଗୁଣ"}},
        {"ta", {"மடங்கு", "மடங்கு", "மடங்கு", "மடங்கு"}},
        {"te", {"రెట్లు", "రెట్లు", "రెట్లు", "రెట్లు"}},
        {"kn", {"ಪಟ್ಟು", "ಪಟ್ಟು", "ಪಟ್ಟು", "ಪಟ್ಟು"}},
        {"ml", {"മടങ്ങ്", "മടങ്ങ്", "മടങ്ങ്", "മടങ്ങ്"}},
        {"vi", {"lần", "lần", "lần", "lần"}},
        {"tl", {"beses", "beses", "beses", "beses"}},
        {"nl", {"keer", "keer", "keer", "keer", false, true}},
        {"pt", {"vez", "vezes", "vezes", "vezes", false, true}},
        {"es", {"vez", "veces", "veces", "veces", false, true}},
        {"it", {"volta", "volte", "volte", "volte", false, true}},
        {"fr", {"fois", "fois", "fois", "fois", false, true}}};
    return entry_of(WORDS, code);
}

// The language's own count of times after its other rules, with a decimal comma.
Rewrite then_times(Rewrite r, std::string_view text, std::string_view code) {
    // The lookup is dereferenced without a test. The callers pass pt, it, es and fr, which have
    // entries in times_words; a further caller needs a row there first.
    return then(std::move(r), text, [code](std::string_view t) { return number_times(t, ',', *times_words(code)); });
}

// How a count of times with decimals is written for the languages whose own rules misread
// "1.5x" (decimal_times_sign).
std::optional<std::string_view> decimal_times_word(std::string_view code) {
    // A blank at the start of an entry is part of the word. Finnish has one, so that "kertaa"
    // stands apart from its number, while Czech and Slovak "krát" has none and is written on to
    // it.
    static constexpr std::pair<std::string_view, std::string_view> WORDS[] = {
        {"cs", "krát"}, {"sk", "krát"}, {"fi", " kertaa"}, {"he", " x"}, {"hu", " x"},
        {"ka", " x"},   {"ro", " x"},   {"de", ""},        {"sv", ""}};
    return entry_of(WORDS, code);
}

// The word for a tilde before an amount, in the languages whose own rules do not read it there.
std::optional<std::string_view> approximately_word(std::string_view code) {
    // Used by pre_rules, which reads the tilde before the plus sign and before the rules of the
    // language itself. A language whose own rules already read the tilde should stay out of the
    // table.
    static constexpr std::pair<std::string_view, std::string_view> WORDS[] = {{"en", "approximately"},
                                                                              {"es", "aproximadamente"},
                                                                              {"pt", "aproximadamente"},
                                                                              {"bg", "около"},
                                                                              {"el", "περίπου"},
                                                                              {"ro", "aproximativ"},
                                                                              {"or", "ପ୍ରାୟ"},
                                                                              {"da", "cirka"},
                                                                              {"sk", "približne"},
                                                                              {"tl", "humigit-kumulang"},
                                                                              {"th", "ประมาณ"},
                                                                              {"ml", "ഏകദേശം"}};
    return entry_of(WORDS, code);
}

// The words for a root sign before a number, in the languages whose own rules leave it.
std::optional<std::string_view> root_word(std::string_view code) {
    // The phrase goes in front of the number, so √16 is meant to read "Wurzel aus 16" in German.
    // These languages get the step in pre_rules, ahead of their own rules.
    static constexpr std::pair<std::string_view, std::string_view> WORDS[] = {{"de", "Wurzel aus"},
                                                                              {"nl", "de wortel van"},
                                                                              {"sv", "roten ur"},
                                                                              {"da", "kvadratroden af"},
                                                                              {"nb", "kvadratroten av"}};
    return entry_of(WORDS, code);
}

// The words for the signs < and > before a number, in the languages whose own rules leave them.
std::optional<ComparisonWords> comparison_words(std::string_view code) {
    // Korean and Bengali are the entries with a third value, and they are the ones whose words
    // follow the number in speech: 5 미만 for "< 5", where German says "kleiner als 5".
    static constexpr std::pair<std::string_view, ComparisonWords> WORDS[] = {{"da", {"under", "over"}},
                                                                             {"de", {"kleiner als", "größer als"}},
                                                                             {"nl", {"kleiner dan", "groter dan"}},
                                                                             {"tl", {"mas maliit sa", "mas malaki sa"}},
                                                                             {"ja", {"小なり", "大なり"}},
                                                                             {"zh", {"小于", "大于"}},
                                                                             {"ko", {"미만", "초과", true}},
                                                                             {"bn", {"থেকে কম", "থেকে বেশি", true}}};
    return entry_of(WORDS, code);
}

// The word that names a blood pressure (its stem) and the word said between its values, in
// the languages that read it here.
struct PressureWords {
    // A stem lets inflected forms match as well: "tlak" also begins the Czech "tlaku" and
    // "tlakem". It is UTF-32, unlike the word for the output below it.
    std::u32string_view stem;
    std::string_view over;
};
std::optional<PressureWords> pressure_words(std::string_view code) {
    // The second word is what is said for the slash: a Danish pressure of 120/80 is "120 over 80",
    // a Czech one "120 na 80".
    static constexpr std::pair<std::string_view, PressureWords> WORDS[] = {{"cs", {U"tlak", "na"}},
                                                                           {"da", {U"blodtryk", "over"}},
                                                                           {"nb", {U"blodtrykk", "over"}},
                                                                           {"sv", {U"blodtryck", "över"}}};
    return entry_of(WORDS, code);
}

// The rules of the language itself.
Rewrite locale_rules(std::string_view text, std::string_view code) {
    // This branch returns on its own, so the blocks for single languages further down are reached
    // by codes that have no SymbolWords. Giving such a language an entry in symbol_words would
    // silently bypass its block.
    if (const std::optional<SymbolWords> words = symbol_words(code)) {
        Rewrite r = std::nullopt;
        // At most one of these cases applies and each starts from `text`, because r is still
        // empty. The abbreviations are listed per language since the same spelling can be an
        // ordinary word elsewhere.
        if (code_in(code, {"da", "nb"})) {
            r = unit_point_in_sentence(text, {U"min", U"sek"});
        } else if (code == "nl") {
            r = unit_point_in_sentence(text, {U"min", U"sec"});
        } else if (code == "ru") {
            r = unit_point_in_sentence(text, {U"мин", U"сек"});
        } else if (code_in(code, {"id", "ms"})) {
            r = unit_point_in_sentence(text, {U"min", U"mnt", U"dtk"});
        } else if (code == "tl") {
            r = unit_point_in_sentence(text, {U"min", U"seg"});
        }
        // Runs after the unit points, so for Danish and Norwegian both steps have settled the
        // final point before times and signs are read.
        if (code_in(code, {"fi", "da", "nb"})) {
            r = then(std::move(r), text, day_month_final_point);
        }
        // Before the signs are read, so that a term of a sum stays as it is.
        if (const std::optional<TimesWords> times = times_words(code)) {
            // These languages write 1.5 and the rest here write 1,5. With the wrong mark, a count
            // such as "1,5x" would not be seen as one number by number_times. A new language with
            // a decimal point has to be added to this list.
            const bool point = code_in(code, {"bn", "gu", "hi", "kn", "ml", "mr", "or", "pa", "ta", "te", "tl", "ur"});
            const char32_t decimal = point ? '.' : ',';
            // The lambda takes its values by reference. That holds because `then` runs it before
            // returning, while `times` and `decimal` are still in scope.
            r = then(std::move(r), text, [&](std::string_view t) { return number_times(t, decimal, *times); });
        }
        if (code == "ar") {
            // "غرفة 3×4 م" ثلاثة في أربعة: a size, where "3 × 4 = 12" is a product.
            r = then(std::move(r), text,
                     [](std::string_view t) { return number_dimensions(t, '.', " في ", " ضرب ", true); });
        } else if (code == "tl") {
            // "30 × 40 cm", "1920 × 1080" thirty by forty: a size, where "3 × 4 = 12" is a product.
            r = then(std::move(r), text,
                     [](std::string_view t) { return number_dimensions(t, '.', " by ", " beses "); });
        } else if (code == "ms") {
            // Malay sizes are read here for the same reason as in the two cases above:
            // new_locale_pre, which comes last, reads the signs and would take a size for a
            // product.
            r = then(std::move(r), text,
                     [](std::string_view t) { return number_dimensions(t, '.', " kali ", " darab "); });
        }
        // The last step for these languages, since it turns the remaining signs into words. A rule
        // that needs the sign itself has to be placed above it.
        return then(std::move(r), text, [&](std::string_view t) { return new_locale_pre(t, code, *words); });
    }
    if (code == "de") {
        // The points of units are dealt with first, on the raw text, and then sums and sizes. Both
        // "Min" and "min" are listed because the match is on the spelling.
        Rewrite r = arithmetic(unit_point_in_sentence(text, {U"Min", U"Std", U"Sek", U"min"}), text, DE_ARITHMETIC);
        // The number is the length of the list of marks and must change with it. The point is left
        // out for German, where a digit with a point may be an ordinal ("3. Oktober"); the steps
        // at the end of this block handle points.
        r = then(std::move(r), text, [](std::string_view t) { return space_digit_punct(t, "!?,;:", 5); });
        // Comes after arithmetic, so a division inside a sum has already been read by
        // number_equations with the same words, and this step meets the signs that are left.
        r = then(std::move(r), text, [](std::string_view t) { return division_sign(t, "geteilt durch"); });
        r = then(std::move(r), text, de_final_period);
        return then(std::move(r), text, de_long_period);
    }
    if (code == "pt") {
        // Read from the inside out: the middle dot as a product, then scores, then powers, sums
        // and sizes, then trailing punctuation. Scores go before arithmetic, which would otherwise
        // read the sign between two numbers first.
        Rewrite r = then(arithmetic(then(middle_dot_products(text, " vezes "), text, pt_scores), text, PT_ARITHMETIC),
                         text, pt_trail_punct);
        // Counts of times follow the sizes, so that by then the sign in "3 x 4" has been read as
        // part of a size and not as a count of 3.
        return then(then_times(std::move(r), text, code), text, pt_lead_bracket);
    }
    if (code == "en") {
        // English includes the point among the marks, six in all, and does this before any other
        // rule. The patterns that follow therefore see numbers with their punctuation already set
        // apart.
        Rewrite r = space_digit_punct(text, ".!?,;:", 6);
        r = then(std::move(r), text, [](std::string_view t) {
            // The unit abbreviations are matched as spelled here, singular and plural listed
            // separately. A unit missing from the list keeps its point, which may later be taken
            // for the end of a sentence.
            return unit_point_in_sentence(
                t, {U"lb",   U"lbs", U"oz",   U"tsp", U"tbsp", U"ft",  U"yd", U"yds", U"hr", U"hrs", U"min",
                    U"mins", U"sec", U"secs", U"qt",  U"gal",  U"yrs", U"mi", U"mo",  U"yr", U"wk"});
        });
        // From here to the end of the block each rule reads the text as the rule before it left
        // it. A narrow rule has to stand before a broader one that would rewrite the same signs,
        // so moving a line can change the reading of texts that neither rule seems to be about.
        r = then(std::move(r), text, en_one_sign_degrees);
        r = then(std::move(r), text, en_climb_slashes);
        r = then(std::move(r), text, en_fertilizer_ratios);
        r = then(std::move(r), text, en_kill_death_assists);
        r = then(std::move(r), text, en_counted_capitals);
        r = then(std::move(r), text, en_carbon_amounts);
        r = then(std::move(r), text, en_uk_postcodes);
        r = then(std::move(r), text, en_chemical_formulas);
        r = then(std::move(r), text, en_inverse_units);
        r = then(std::move(r), text, en_expiry_months);
        r = then(std::move(r), text, en_life_signs);
        r = then(std::move(r), text, en_number_plates);
        r = then(std::move(r), text, en_prescription_codes);
        r = then(std::move(r), text, en_lettered_rules);
        r = then(std::move(r), text, en_docket_numbers);
        r = then(std::move(r), text, en_star_magnitudes);
        r = then(std::move(r), text, en_at_settings);
        r = then(std::move(r), text, en_age_brackets);
        r = then(std::move(r), text, en_inch_threads);
        r = then(std::move(r), text, en_slot_lanes);
        r = then(std::move(r), text, en_departure_words);
        r = then(std::move(r), text, en_bank_holidays);
        r = then(std::move(r), text, en_british_samples);
        r = then(std::move(r), text, en_penny_nails);
        r = then(std::move(r), text, en_folio_sides);
        r = then(std::move(r), text, en_mixing_ratios);
        r = then(std::move(r), text, en_counts_per_unit);
        r = then(std::move(r), text, en_visibility_miles);
        r = then(std::move(r), text, en_open_till_late);
        r = then(std::move(r), text, en_drawn_games);
        r = then(std::move(r), text, en_arc_minutes);
        r = then(std::move(r), text, en_buffer_strengths);
        r = then(std::move(r), text, en_meridiem_letters);
        r = then(std::move(r), text, en_phase_marks);
        r = then(std::move(r), text, en_watch_calibers);
        r = then(std::move(r), text, en_specific_gravities);
        r = then(std::move(r), text, en_signal_reports);
        r = then(std::move(r), text, en_metar_winds);
        r = then(std::move(r), text, en_age_groups);
        r = then(std::move(r), text, en_gazetteer_words);
        r = then(std::move(r), text, en_drawn_numbers);
        r = then(std::move(r), text, en_timber_sizes);
        r = then(std::move(r), text, en_percentage_points);
        r = then(std::move(r), text, en_degree_ranges);
        r = then(std::move(r), text, en_employer_numbers);
        r = then(std::move(r), text, en_measure_range_hyphens);
        r = then(std::move(r), text, en_signed_ranges);
        r = then(std::move(r), text, en_between_ranges);
        r = then(std::move(r), text, en_dose_intervals);
        r = then(std::move(r), text, en_last_digits);
        r = then(std::move(r), text, en_room_counts);
        r = then(std::move(r), text, en_clock_halves);
        r = then(std::move(r), text, en_service_codes);
        r = then(std::move(r), text, en_angle_signs);
        r = then(std::move(r), text, en_concrete_classes);
        r = then(std::move(r), text, en_number_sign_labels);
        r = then(std::move(r), text, en_opening_hours);
        r = then(std::move(r), text, en_currency_codes);
        r = then(std::move(r), text, en_grid_references);
        r = then(std::move(r), text, en_rate_hyphens);
        r = then(std::move(r), text, en_scaled_price_ranges);
        r = then(std::move(r), text, en_price_range_rates);
        r = then(std::move(r), text, en_highway_directions);
        r = then(std::move(r), text, en_trend_arrows);
        r = then(std::move(r), text, en_ordinal_slashes);
        r = then(std::move(r), text, en_win_draw_loss_records);
        r = then(std::move(r), text, en_dated_reference_slashes);
        r = then(std::move(r), text, en_energy_per_area_years);
        r = then(std::move(r), text, en_hex_literals);
        r = then(std::move(r), text, en_ipv6_addresses);
        r = then(std::move(r), text, en_knots);
        r = then(std::move(r), text, en_hardiness_zone_ranges);
        r = then(std::move(r), text, en_ticket_counts);
        r = then(std::move(r), text, en_pointed_day_months);
        r = then(std::move(r), text, en_countdown_times);
        r = then(std::move(r), text, en_zulu_times);
        r = then(std::move(r), text, en_calculus_notation);
        r = then(std::move(r), text, en_lakhs_per_annum);
        r = then(std::move(r), text, en_tax_codes);
        // pre_rules leaves English out of its own blank_thousands step, so this is where "12 000"
        // is joined. It stands late in the list, after the rules for codes and plates, whose
        // digits may also be written in blank-separated groups.
        r = then(std::move(r), text, [](std::string_view t) { return blank_thousands(t, ',', false, true); });
        r = then(std::move(r), text, en_statement_credits);
        r = then(std::move(r), text, en_currency_after_amount);
        r = then(std::move(r), text, en_hyphened_fractions);
        r = then(std::move(r), text, en_serial_codes);
        r = then(std::move(r), text, en_variable_denominators);
        r = then(std::move(r), text, en_signs);
        r = then(std::move(r), text, en_chords);
        r = then(std::move(r), text, en_media_words);
        r = then(std::move(r), text, en_flight_words);
        r = then(std::move(r), text, en_decimal_ranges);
        // English is the one language that calls number_powers with a decimal point and EN_POWERS;
        // the others with power words go through arithmetic and its decimal comma. It runs just
        // before en_equals, so exponents are words when an equals sign is looked at.
        r = then(std::move(r), text, [](std::string_view t) { return number_powers(t, '.', EN_POWERS); });
        r = then(std::move(r), text, en_equals);
        r = then(std::move(r), text, en_tech_numbers);
        r = then(std::move(r), text, en_decimal_denominators);
        r = then(std::move(r), text, en_counted_thousands);
        r = then(std::move(r), text, en_numeric_date_ranges);
        r = then(std::move(r), text, en_fraction_ranges);
        r = then(std::move(r), text, en_short_date_ranges);
        r = then(std::move(r), text, en_written_date_ranges);
        r = then(std::move(r), text, en_weekday_days);
        r = then(std::move(r), text, en_month_day);
        r = then(std::move(r), text, en_month_year);
        r = then(std::move(r), text, en_rate_slash);
        r = then(std::move(r), text, en_scores);
        // The general slash rule follows en_rate_slash and en_scores and the many narrower slash
        // rules further up, so it meets the slashes they left alone. Put earlier, it would take
        // theirs.
        r = then(std::move(r), text, en_slash);
        r = then(std::move(r), text, en_decimal_slashes);
        r = then(std::move(r), text, en_word_slash_numbers);
        r = then(std::move(r), text, en_closing_quotes);
        r = then(std::move(r), text, en_feet_inches);
        r = then(std::move(r), text, en_race_times);
        r = then(std::move(r), text, en_clock_seconds);
        r = then(std::move(r), text, en_colon_pairs);
        r = then(std::move(r), text, en_number_sign);
        r = then(std::move(r), text, en_reference_words);
        r = then(std::move(r), text, en_wind_directions);
        r = then(std::move(r), text, en_pressure_millibars);
        r = then(std::move(r), text, en_motorway_junctions);
        r = then(std::move(r), text, en_sub_parts);
        r = then(std::move(r), text, en_screen_resolutions);
        // Sizes are read after the sums and powers above and after en_screen_resolutions. The
        // extra comma at the end is passed for English alone; the other callers rely on the
        // defaults.
        r = then(std::move(r), text,
                 [](std::string_view t) { return number_dimensions(t, '.', " by ", " times ", false, ','); });
        r = then(std::move(r), text, en_short_marks);
        r = then(std::move(r), text, en_two_part_numbers);
        r = then(std::move(r), text, en_clock_shapes);
        r = then(std::move(r), text, en_dialed_numbers);
        r = then(std::move(r), text, en_money_k);
        // Money comes last, after the slashes, hyphens and ranges of prices have been rewritten,
        // so it works on single amounts.
        return then(std::move(r), text, en_money_before_noun);
    }
    if (code == "ja" || code == "zh") {
        // For Japanese and Chinese this is the whole set of own rules. Blanks are dropped there
        // because these scripts don't part words with them; a blank next to Latin letters or ASCII
        // digits stays.
        return cjk_space_rule(text);
    }
    // Shared by Italian, Spanish, French and Korean. The six marks include the point, unlike the
    // German list, and the count must match the string.
    const auto marks_apart = [](std::string_view t) { return space_digit_punct(t, ".!?,;:", 6); };
    if (code == "it") {
        // Dates go first, while the points, slashes or hyphens inside them are still as written,
        // and then the middle dot is read as a product.
        Rewrite r =
            then(it_numeric_dates(text), text, [](std::string_view t) { return middle_dot_products(t, " per "); });
        // Counts of times come last here, after the sizes have taken their signs. In the languages
        // with SymbolWords it is the other way round and number_times runs before the sizes, so
        // the two orders should not be copied from one to the other.
        return then_times(then(arithmetic(std::move(r), text, IT_ARITHMETIC), text, marks_apart), text, code);
    }
    if (code == "es") {
        // The unit points are settled on the raw text before any sign becomes a word; after that
        // the order is the same as in Italian: products, arithmetic, marks, times.
        Rewrite r = then(unit_point_in_sentence(text, {U"min", U"seg", U"h"}), text,
                         [](std::string_view t) { return middle_dot_products(t, " por "); });
        r = arithmetic(std::move(r), text, ES_ARITHMETIC);
        return then_times(then(std::move(r), text, marks_apart), text, code);
    }
    if (code == "fr") {
        // The same chain as in Spanish without the unit points. The sign after an amount is looked
        // at once the marks have been set apart from the digits.
        Rewrite r = then(arithmetic(middle_dot_products(text, " fois "), text, FR_ARITHMETIC), text, marks_apart);
        return then_times(then(std::move(r), text, fr_sign_after_amount), text, code);
    }
    if (code == "ko") {
        // Korean gets the spacing of marks and not the rule that drops blanks, because Korean does
        // part its words with blanks.
        return marks_apart(text);
    }
    // A language with neither SymbolWords nor a block of its own keeps the text as the shared
    // steps in pre_rules left it.
    return std::nullopt;
}

// The word said for a plus sign before a decimal or a percentage, in the languages whose
// own rules leave that sign unread.
std::optional<std::string_view> plus_word(std::string_view code) {
    if (code == "en" || code == "de" || code == "fr") {
        return "plus";
    }
    if (code == "es" || code == "it" || code == "pt") {
        // The outer test has narrowed the code to three, so the last arm can stand for Portuguese
        // without a test of its own.
        return code == "es" ? "más" : code == "it" ? "più" : "mais";
    }
    if (code == "bn") {
        return "প্লাস";
    }
    if (code_in(code, {"bg", "cs", "da", "fi", "he", "hu", "nb", "nl", "pl", "ro", "sk", "sv", "tr"})) {
        // Dereferenced without a test, so each code in this list must have an entry in
        // symbol_words. Taking the word from there keeps a plus before an amount and a plus in a
        // sum spoken alike.
        return symbol_words(code)->plus;
    }
    return std::nullopt;
}

// What stands for the dash of a range from a number with decimals in the languages whose
// grammars read only whole numbers as a range: their word for it where the numbers
// keep their case, else the dash between blanks.
std::optional<std::string_view> decimal_range_word(std::string_view code) {
    // In Russian, Ukrainian and Polish the word for "to" would put the number after it in another
    // case, so their entry is the en dash between blanks and the grammar reads the two numbers as
    // they stand. "1,5-2" is meant to become "1,5 до 2" in Bulgarian and "1,5 – 2" in Russian.
    static constexpr std::pair<std::string_view, std::string_view> WORDS[] = {
        {"bg", " до "},     {"da", " til "},    {"pt", " a "},     {"ro", " până la "},
        {"pl", " \u2013 "}, {"ru", " \u2013 "}, {"uk", " \u2013 "}};
    return entry_of(WORDS, code);
}

// What stands between the halves of an even split ("50/50") in the languages whose grammars
// read it as a fraction.
std::optional<std::string_view> even_split_word(std::string_view code) {
    // The blanks are part of the entry. "50/50" becomes "50 zu 50" in German, "50対50" in Japanese,
    // where no blank belongs, and "50 50" in Spanish, where the two numbers are just said one
    // after the other.
    static constexpr std::pair<std::string_view, std::string_view> WORDS[] = {
        {"de", " zu "}, {"ru", " на "}, {"ja", "対"}, {"zh", "比"}, {"ko", " 대 "}, {"el", " προς "},
        {"es", " "},    {"fi", " "},    {"pt", " "},  {"sv", " "},  {"da", " "},    {"nb", " "}};
    return entry_of(WORDS, code);
}

// Step 2: the locale pre-rules of the language, after the steps that several languages share:
// asterisks that only mark, full-width digits, numbers grouped by commas where the comma is
// the decimal mark, dates with slashes, a tilde before an amount, a season's two years with a slash (where the
// grammar would read a fraction) and a plus sign before an amount.
// The word for kelvin after a power of ten in the languages whose own rules leave the "K".
std::optional<std::string_view> kelvin_word(std::string_view code) {
    // pre_rules passes the word to kelvin_after_powers. It does so before the shared number steps
    // and before the language's own rules, while the power of ten and the letter after it are
    // still as written.
    static constexpr std::pair<std::string_view, std::string_view> WORDS[] = {
        {"ar", "كلفن"},   {"cs", "kelvinů"}, {"el", "κέλβιν"},   {"en", "kelvin"},  {"gu", "કેલ્વિન"},
        {"he", "קלווין"}, {"hi", "केल्विन"},   {"ja", "ケルビン"}, {"ka", "კელვინი"}, {"ko", "켈빈"},
        {"pa", "ਕੈਲਵਿਨ"},  {"ro", "kelvini"}, {"sk", "kelvinov"}, {"th", "เคลวิน"},   {"tl", "kelvin"},
        {"tr", "kelvin"}, {"ur", "کیلون"},   {"vi", "kelvin"},   {"zh", "开尔文"}};
    return entry_of(WORDS, code);
}

// The words for the point and the slash of a DOI ("doi:10.1000/182"), and for its digits where the
// language's grammar would read them as numbers; its digits go one by one. (ja, zh, th, tl and vi
// read it among their own steps, whose order it needs.)
struct DoiWords {
    // Kept as UTF-32 because doi_words works on decoded text; the views point to literals.
    std::u32string_view point, slash;
    // The place in the array is the digit, from 0 to 9. An entry that names just a point and a
    // slash falls back to this default, while el, es, he, ka, pt, ro and tr spell out their own
    // digits.
    std::array<std::u32string_view, 10> digits = lang::common::ASCII_DIGIT_NAMES;
};

std::optional<DoiWords> doi_marks(std::string_view code) {
    // To add a language, give the point and the slash, and the ten digit words as well if its
    // grammar would otherwise join the digits into a number. Without a row here, dois leaves the
    // text alone.
    static constexpr std::pair<std::string_view, DoiWords> WORDS[] = {
        {"ar", {U"نقطة", U"شرطة مائلة"}},
        {"bg", {U"точка", U"наклонена черта"}},
        {"bn", {U"ডট", U"স্ল্যাশ"}},
        {"da", {U"punktum", U"skråstreg"}},
        {"el",
         {U"τελεία",
          U"κάθετος",
          {U"μηδέν", U"ένα", U"δύο", U"τρία", U"τέσσερα", U"πέντε", U"έξι", U"επτά", U"οκτώ", U"εννέα"}}},
        {"es",
         {U"punto",
          U"barra",
          {U"cero", U"uno", U"dos", U"tres", U"cuatro", U"cinco", U"seis", U"siete", U"ocho", U"nueve"}}},
        {"fi", {U"piste", U"kauttaviiva"}},
        {"fr", {U"point", U"barre oblique"}},
        {"gu", {U"ડોટ", U"સ્લેશ"}},
        {"he",
         {U"נקודה", U"לוכסן", {U"אפס", U"אחת", U"שתיים", U"שלוש", U"ארבע", U"חמש", U"שש", U"שבע", U"שמונה", U"תשע"}}},
        {"hi", {U"डॉट", U"स्लैश"}},
        {"id", {U"titik", U"garis miring"}},
        {"ka",
         {U"წერტილი",
          U"დახრილი ხაზი",
          {U"ნული", U"ერთი", U"ორი", U"სამი", U"ოთხი", U"ხუთი", U"ექვსი", U"შვიდი", U"რვა", U"ცხრა"}}},
        {"kn", {U"ಡಾಟ್", U"ಸ್ಲ್ಯಾಶ್"}},
        {"ml", {U"ഡോട്ട്", U"സ്ലാഷ്"}},
        {"mr", {U"डॉट", U"स्लॅश"}},
        {"ms", {U"titik", U"garis miring"}},
        {"nb", {U"punktum", U"skråstrek"}},
        {"or", {U"ଡଟ୍", U"ସ୍ଲାସ୍"}},
        {"pa", {U"ਡਾਟ", U"ਸਲੈਸ਼"}},
        {"pt",
         {U"ponto",
          U"barra",
          {U"zero", U"um", U"dois", U"três", U"quatro", U"cinco", U"seis", U"sete", U"oito", U"nove"}}},
        {"ro",
         {U"punct",
          U"bară",
          {U"zero", U"unu", U"doi", U"trei", U"patru", U"cinci", U"șase", U"șapte", U"opt", U"nouă"}}},
        {"ru", {U"точка", U"слэш"}},
        {"ta", {U"டாட்", U"ஸ்லாஷ்"}},
        {"te", {U"డాట్", U"స్లాష్"}},
        {"tr",
         {U"nokta",
          U"eğik çizgi",
          {U"sıfır", U"bir", U"iki", U"üç", U"dört", U"beş", U"altı", U"yedi", U"sekiz", U"dokuz"}}},
        {"uk", {U"крапка", U"скісна риска"}},
        {"ur", {U"ڈاٹ", U"سلیش"}}};
    return entry_of(WORDS, code);
}

// Runs early in pre_rules, before the steps that rewrite digits, points and slashes, because a DOI
// is made of those three and would be taken apart by them.
Rewrite dois(std::string_view text, std::string_view code) {
    const std::optional<DoiWords> words = doi_marks(code);
    // A cheap search on the raw bytes that spares most texts the decoding. It accepts the two
    // spellings in one case, so a text whose sole mention is "Doi" is not looked at further.
    if (!words || (text.find("doi") == std::string_view::npos && text.find("DOI") == std::string_view::npos)) {
        return std::nullopt;
    }
    const std::optional<std::u32string> out =
        lang::common::doi_words(text::decode_utf8(text), words->digits, words->point, words->slash);
    // The explicit Rewrite gives both arms of the conditional a common type. An empty result means
    // that nothing was found, and the caller goes on with the text it had.
    return out ? Rewrite(text::encode_utf8(*out)) : std::nullopt;
}

// The words for the labels of a lens's values ("Sph −2,25 Cyl −0,50 Add +2,00") as opticians
// read them, before a plus sign is written as its word or a label's point is parted.
const std::vector<lang::common::WrittenAndSaid> * lens_labels(std::string_view code) {
    // These lists are built on the first call, whatever the language, because control passes the
    // declarations before the code is compared. Later calls return pointers to the same lists,
    // which stay valid until the program ends.
    static const std::vector<lang::common::WrittenAndSaid> ES = {
        {U"Esf.", U"esfera"},  {U"Esf", U"esfera"},    {U"ESF", U"esfera"},   {U"Sph", U"esfera"},
        {U"SPH", U"esfera"},   {U"Cil.", U"cilindro"}, {U"Cil", U"cilindro"}, {U"CIL", U"cilindro"},
        {U"Cyl", U"cilindro"}, {U"CYL", U"cilindro"},  {U"EJE", U"eje"},      {U"Ax", U"eje"},
        {U"AX", U"eje"},       {U"Add", U"adición"},   {U"ADD", U"adición"},  {U"Ad.", U"adición"}};
    static const std::vector<lang::common::WrittenAndSaid> FR = {
        {U"Sph.", U"sphère"},  {U"Sph", U"sphère"},   {U"SPH", U"sphère"},   {U"Cyl.", U"cylindre"},
        {U"Cyl", U"cylindre"}, {U"CYL", U"cylindre"}, {U"AXE", U"axe"},      {U"Ax", U"axe"},
        {U"AX", U"axe"},       {U"Add", U"addition"}, {U"ADD", U"addition"}, {U"Add.", U"addition"}};
    static const std::vector<lang::common::WrittenAndSaid> IT = {
        {U"Sf.", U"sfera"},    {U"Sf", U"sfera"},      {U"SF", U"sfera"},      {U"Sph", U"sfera"},
        {U"SPH", U"sfera"},    {U"Cil.", U"cilindro"}, {U"Cil", U"cilindro"},  {U"CIL", U"cilindro"},
        {U"Cyl", U"cilindro"}, {U"CYL", U"cilindro"},  {U"ASSE", U"asse"},     {U"Ax", U"asse"},
        {U"AX", U"asse"},      {U"Add", U"addizione"}, {U"ADD", U"addizione"}, {U"Add.", U"addizione"}};
    static const std::vector<lang::common::WrittenAndSaid> PT = {
        {U"Esf.", U"esférico"},  {U"Esf", U"esférico"},    {U"ESF", U"esférico"},   {U"Sph", U"esférico"},
        {U"SPH", U"esférico"},   {U"Cil.", U"cilíndrico"}, {U"Cil", U"cilíndrico"}, {U"CIL", U"cilíndrico"},
        {U"Cyl", U"cilíndrico"}, {U"CYL", U"cilíndrico"},  {U"EIXO", U"eixo"},      {U"Ax", U"eixo"},
        {U"AX", U"eixo"},        {U"Add", U"adição"},      {U"ADD", U"adição"},     {U"Ad.", U"adição"}};
    static const std::vector<lang::common::WrittenAndSaid> RO = {
        {U"Sf.", U"sferă"},    {U"Sf", U"sferă"},      {U"SF", U"sferă"},     {U"Sph", U"sferă"},
        {U"SPH", U"sferă"},    {U"Cil.", U"cilindru"}, {U"Cil", U"cilindru"}, {U"CIL", U"cilindru"},
        {U"Cyl", U"cilindru"}, {U"CYL", U"cilindru"},  {U"Ax", U"ax"},        {U"AX", U"ax"},
        {U"Axa", U"ax"},       {U"Add", U"adiție"},    {U"ADD", U"adiție"},   {U"Adiție", U"adiție"}};
    // Null for a language without labels, which lens_values takes as nothing to do. English is not
    // here: it has its own step for lens prescriptions in pre_rules.
    return code == "es"   ? &ES
           : code == "fr" ? &FR
           : code == "it" ? &IT
           : code == "pt" ? &PT
           : code == "ro" ? &RO
                          : nullptr;
}

// Has to run before plus_before_amount. In "Add +2,00" the label is recognised next to a signed
// value, and a sign already turned into a word would hide it.
Rewrite lens_values(std::string_view text, std::string_view code) {
    const std::vector<lang::common::WrittenAndSaid> * labels = lens_labels(code);
    const std::optional<std::u32string> out =
        labels ? lang::common::lens_labels_named(text::decode_utf8(text), *labels) : std::nullopt;
    return out ? Rewrite(text::encode_utf8(*out)) : std::nullopt;
}

// The words for one and for more stars of a hotel ("4*") in the languages that read them after
// the count, and what joins them to it, before the asterisks that only mark are dropped.
struct HotelStarWords {
    // The joint goes between the number and the word: with a blank "4*" becomes "4 estrellas" in
    // Spanish, with the hyphen of the German entry "4-Sterne".
    std::u32string_view one, many, joint;
};

std::optional<HotelStarWords> hotel_star_words(std::string_view code) {
    static constexpr std::pair<std::string_view, HotelStarWords> WORDS[] = {
        {"es", {U"estrella", U"estrellas", U" "}}, {"fr", {U"étoile", U"étoiles", U" "}},
        {"it", {U"stella", U"stelle", U" "}},      {"pt", {U"estrela", U"estrelas", U" "}},
        {"ro", {U"stea", U"stele", U" "}},         {"de", {U"Stern", U"Sterne", U"-"}}};
    return entry_of(WORDS, code);
}

// The stems of the counts of a hotel's stars and the adjective they form ("pětihvězdičkový") in the
// languages that read the stars so.
struct HotelStarAdjective {
    // The place is the count less one, so the fifth stem serves five stars. Czech "pěti" and
    // "hvězdičkový" give "pětihvězdičkový". There are seven stems, so counts above seven have
    // none.
    std::array<std::u32string_view, 7> stems;
    // The adjective is stored in one form and the word for the hotel beside it; both go to
    // hotel_star_adjectives_as together with the stems.
    std::u32string_view adjective, hotel;
};

std::optional<HotelStarAdjective> hotel_star_adjective(std::string_view code) {
    static constexpr std::pair<std::string_view, HotelStarAdjective> WORDS[] = {
        {"cs", {{U"jedno", U"dvou", U"tří", U"čtyř", U"pěti", U"šesti", U"sedmi"}, U"hvězdičkový", U"hotel"}},
        {"sk", {{U"jedno", U"dvoj", U"troj", U"štvor", U"päť", U"šesť", U"sedem"}, U"hviezdičkový", U"hotel"}},
        {"pl", {{U"jedno", U"dwu", U"trzy", U"cztero", U"pięcio", U"sześcio", U"siedmio"}, U"gwiazdkowy", U"hotel"}}};
    return entry_of(WORDS, code);
}

Rewrite hotel_stars(std::string_view text, std::string_view code) {
    // Most texts have no asterisk and leave here before any table is searched or any text decoded.
    if (text.find('*') == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<std::u32string> out;
    // The two ways of reading exclude each other: no language is in both tables, and the count
    // with a noun would win if one were. For a language in neither, out stays empty and the
    // asterisks are left to marking_asterisks.
    if (const auto words = hotel_star_words(code)) {
        out = lang::common::hotel_stars_as(text::decode_utf8(text), words->one, words->many, words->joint);
    } else if (const auto adjective = hotel_star_adjective(code)) {
        out = lang::common::hotel_star_adjectives_as(text::decode_utf8(text), adjective->stems, adjective->adjective,
                                                     adjective->hotel);
    }
    return out ? Rewrite(text::encode_utf8(*out)) : std::nullopt;
}

// The words for the moves of a chess game in the languages that name them.
std::optional<lang::common::ChessWords> chess_words(std::string_view code) {
    using Words = lang::common::ChessWords;
    // The letters and the five names run in the same order: king, queen, rook, bishop, knight. In
    // Czech "KDVSJ" the J is fifth, so it is "jezdec". Russian, Ukrainian and Bulgarian list the
    // English letters after their own five. In Russian and Ukrainian the king is written "Кр",
    // given apart, because К alone is the knight. A reordered name without its letter would
    // misname pieces.
    static constexpr std::pair<std::string_view, Words> WORDS[] = {
        {"ar", Words{U"KQRBN",
                     {U"ملك", U"وزير", U"رخ", U"فيل", U"حصان"},
                     U"يأخذ",
                     U"كش",
                     U"كش مات",
                     U"تبييت قصير",
                     U"تبييت طويل",
                     U"نصف مقابل نصف",
                     U"، ",
                     U"، ",
                     U"؛ ",
                     {},
                     {U"إيه", U"بي", U"سي", U"دي", U"إي", U"إف", U"جي", U"إتش"}}},
        {"cs", Words{U"KDVSJ",
                     {U"král", U"dáma", U"věž", U"střelec", U"jezdec"},
                     U"bere",
                     U"šach",
                     U"mat",
                     U"malá rošáda",
                     U"velká rošáda",
                     U"půl na půl"}},
        {"sk", Words{U"KDVSJ",
                     {U"kráľ", U"dáma", U"veža", U"strelec", U"jazdec"},
                     U"berie",
                     U"šach",
                     U"mat",
                     U"malá rošáda",
                     U"veľká rošáda",
                     U"pol na pol"}},
        {"pl", Words{U"KHWGS",
                     {U"król", U"hetman", U"wieża", U"goniec", U"skoczek"},
                     U"bije",
                     U"szach",
                     U"mat",
                     U"krótka roszada",
                     U"długa roszada",
                     U"pół na pół"}},
        {"hu", Words{U"KVBFH",
                     {U"király", U"vezér", U"bástya", U"futó", U"huszár"},
                     U"üt",
                     U"sakk",
                     U"matt",
                     U"rövid sánc",
                     U"hosszú sánc",
                     U"döntetlen"}},
        {"fr", Words{U"RDTFC",
                     {U"roi", U"dame", U"tour", U"fou", U"cavalier"},
                     U"prend",
                     U"échec",
                     U"mat",
                     U"petit roque",
                     U"grand roque",
                     U"nulle",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     U"",
                     true}},
        {"es", Words{U"RDTAC",
                     {U"rey", U"dama", U"torre", U"alfil", U"caballo"},
                     U"por",
                     U"jaque",
                     U"jaque mate",
                     U"enroque corto",
                     U"enroque largo",
                     U"tablas",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     U"",
                     true}},
        {"it", Words{U"RDTAC",
                     {U"re", U"donna", U"torre", U"alfiere", U"cavallo"},
                     U"prende",
                     U"scacco",
                     U"scacco matto",
                     U"arrocco corto",
                     U"arrocco lungo",
                     U"patta",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     U"",
                     true}},
        {"pt", Words{U"RDTBC",
                     {U"rei", U"dama", U"torre", U"bispo", U"cavalo"},
                     U"toma",
                     U"xeque",
                     U"xeque-mate",
                     U"roque pequeno",
                     U"roque grande",
                     U"empate",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     U"",
                     true}},
        {"ro", Words{U"RDTNC",
                     {U"rege", U"damă", U"turn", U"nebun", U"cal"},
                     U"ia",
                     U"șah",
                     U"mat",
                     U"rocada mică",
                     U"rocada mare",
                     U"remiză",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     U"",
                     true}},
        {"ru", Words{U"KФЛСКKQRBN",
                     {U"король", U"ферзь", U"ладья", U"слон", U"конь"},
                     U"берёт",
                     U"шах",
                     U"мат",
                     U"короткая рокировка",
                     U"длинная рокировка",
                     U"ничья",
                     U", ",
                     U", ",
                     U";",
                     U"Кр",
                     {U"а", U"бэ", U"цэ", U"дэ", U"е", U"эф", U"же", U"аш"}}},
        {"uk", Words{U"KФТСКKQRBN",
                     {U"король", U"ферзь", U"тура", U"слон", U"кінь"},
                     U"б'є",
                     U"шах",
                     U"мат",
                     U"коротка рокіровка",
                     U"довга рокіровка",
                     U"нічия",
                     U", ",
                     U", ",
                     U";",
                     U"Кр",
                     {U"а", U"бе", U"це", U"де", U"е", U"еф", U"же", U"аш"}}},
        {"bg", Words{U"ЦДТОКKQRBN",
                     {U"цар", U"дама", U"топ", U"офицер", U"кон"},
                     U"взима",
                     U"шах",
                     U"мат",
                     U"малка рокада",
                     U"голяма рокада",
                     U"реми",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {U"а", U"бе", U"це", U"де", U"е", U"еф", U"же", U"аш"}}},
        {"de", Words{U"KDTLS",
                     {U"König", U"Dame", U"Turm", U"Läufer", U"Springer"},
                     U"schlägt",
                     U"Schach",
                     U"matt",
                     U"kurze Rochade",
                     U"lange Rochade",
                     U"remis",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     {},
                     true}},
        {"nl", Words{U"KDTLP",
                     {U"koning", U"dame", U"toren", U"loper", U"paard"},
                     U"slaat",
                     U"schaak",
                     U"mat",
                     U"korte rokade",
                     U"lange rokade",
                     U"remise",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     {},
                     true}},
        {"nb", Words{U"KDTLS",
                     {U"konge", U"dronning", U"tårn", U"løper", U"springer"},
                     U"slår",
                     U"sjakk",
                     U"matt",
                     U"kort rokade",
                     U"lang rokade",
                     U"remis",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     {},
                     true}},
        {"da", Words{U"KDTLS",
                     {U"konge", U"dronning", U"tårn", U"løber", U"springer"},
                     U"slår",
                     U"skak",
                     U"mat",
                     U"kort rokade",
                     U"lang rokade",
                     U"remis",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     {},
                     true}},
        {"sv", Words{U"KDTLS",
                     {U"kung", U"dam", U"torn", U"löpare", U"springare"},
                     U"slår",
                     U"schack",
                     U"matt",
                     U"kort rockad",
                     U"lång rockad",
                     U"remi",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     {},
                     true}},
        {"fi", Words{U"KDTLR",
                     {U"kuningas", U"daami", U"torni", U"lähetti", U"ratsu"},
                     U"lyö",
                     U"shakki",
                     U"matti",
                     U"lyhyt linnoitus",
                     U"pitkä linnoitus",
                     U"tasapeli",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     {},
                     true}},
        {"tr", Words{U"ŞVKFA",
                     {U"Şah", U"Vezir", U"Kale", U"Fil", U"At"},
                     U"alır",
                     U"şah",
                     U"mat",
                     U"kısa rok",
                     U"uzun rok",
                     U"berabere"}},
        {"el", Words{U"ΡΒΠΑΙ",
                     {U"Ρήγας", U"Βασίλισσα", U"Πύργος", U"Αξιωματικός", U"Ίππος"},
                     U"παίρνει",
                     U"σαχ",
                     U"ματ",
                     U"μικρό ροκέ",
                     U"μεγάλο ροκέ",
                     U"ισοπαλία"}},
        {"he", Words{U"KQRBN",
                     {U"מלך", U"מלכה", U"צריח", U"רץ", U"פרש"},
                     U"לוקח",
                     U"שח",
                     U"מט",
                     U"הצרחה קצרה",
                     U"הצרחה ארוכה",
                     U"תיקו"}},
        {"hi", Words{U"KQRBN",
                     {U"राजा", U"वज़ीर", U"हाथी", U"ऊँट", U"घोड़ा"},
                     U"मारता है",
                     U"शह",
                     U"मात",
                     U"छोटी कैसलिंग",
                     U"बड़ी कैसलिंग",
                     U"बराबरी",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {U"ए", U"बी", U"सी", U"डी", U"ई", U"एफ़", U"जी", U"एच"}}},
        {"mr", Words{U"KQRBN",
                     {U"राजा", U"वजीर", U"हत्ती", U"उंट", U"घोडा"},
                     U"मारतो",
                     U"शह",
                     U"मात",
                     U"लहान कॅसलिंग",
                     U"मोठे कॅसलिंग",
                     U"बरोबरी",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {U"ए", U"बी", U"सी", U"डी", U"ई", U"एफ", U"जी", U"एच"}}},
        {"bn", Words{U"KQRBN",
                     {U"রাজা", U"মন্ত্রী", U"নৌকা", U"হাতি", U"ঘোড়া"},
                     U"খায়",
                     U"কিস্তি",
                     U"মাত",
                     U"ছোট ক্যাসলিং",
                     U"বড় ক্যাসলিং",
                     U"ড্র",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {U"এ", U"বি", U"সি", U"ডি", U"ই", U"এফ", U"জি", U"এইচ"}}},
        {"gu", Words{U"KQRBN",
                     {U"રાજા", U"વજીર", U"હાથી", U"ઊંટ", U"ઘોડો"},
                     U"મારે છે",
                     U"શહ",
                     U"માત",
                     U"નાનું કેસલિંગ",
                     U"મોટું કેસલિંગ",
                     U"ડ્રો",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {U"એ", U"બી", U"સી", U"ડી", U"ઈ", U"એફ", U"જી", U"એચ"}}},
        {"pa", Words{U"KQRBN",
                     {U"ਰਾਜਾ", U"ਵਜ਼ੀਰ", U"ਹਾਥੀ", U"ਊਠ", U"ਘੋੜਾ"},
                     U"ਮਾਰਦਾ ਹੈ",
                     U"ਸ਼ਹਿ",
                     U"ਮਾਤ",
                     U"ਛੋਟੀ ਕੈਸਲਿੰਗ",
                     U"ਵੱਡੀ ਕੈਸਲਿੰਗ",
                     U"ਬਰਾਬਰੀ",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {U"ਏ", U"ਬੀ", U"ਸੀ", U"ਡੀ", U"ਈ", U"ਐੱਫ", U"ਜੀ", U"ਐੱਚ"}}},
        {"ur", Words{U"KQRBN",
                     {U"بادشاہ", U"وزیر", U"رخ", U"فیل", U"گھوڑا"},
                     U"مارتا ہے",
                     U"شہ",
                     U"مات",
                     U"چھوٹی کیسلنگ",
                     U"بڑی کیسلنگ",
                     U"برابر",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {U"اے", U"بی", U"سی", U"ڈی", U"ای", U"ایف", U"جی", U"ایچ"}}},
        {"ka", Words{U"KQRBN",
                     {U"მეფე", U"ლაზიერი", U"ეტლი", U"კუ", U"მხედარი"},
                     U"იღებს",
                     U"ქიში",
                     U"მატი",
                     U"მოკლე როქი",
                     U"გრძელი როქი",
                     U"ფრე"}},
        {"ko", Words{U"KQRBN",
                     {U"킹", U"퀸", U"룩", U"비숍", U"나이트"},
                     U"테이크",
                     U"체크",
                     U"체크메이트",
                     U"킹사이드 캐슬링",
                     U"퀸사이드 캐슬링",
                     U"무승부",
                     U"수, ",
                     U", ",
                     U","}},
        {"ja", Words{U"KQRBN",
                     {U"キング", U"クイーン", U"ルーク", U"ビショップ", U"ナイト"},
                     U"テイクス",
                     U"チェック",
                     U"チェックメイト",
                     U"キングサイドキャスリング",
                     U"クイーンサイドキャスリング",
                     U"引き分け",
                     U"手目、",
                     U"、",
                     U"、"}},
        {"zh", Words{U"KQRBN",
                     {U"王", U"后", U"车", U"象", U"马"},
                     U"吃",
                     U"将军",
                     U"将死",
                     U"短易位",
                     U"长易位",
                     U"和棋",
                     U"、",
                     U"，",
                     U"，"}},
        {"en", Words{U"KQRBN",
                     {U"king", U"queen", U"rook", U"bishop", U"knight"},
                     U"takes",
                     U"check",
                     U"mate",
                     U"castles kingside",
                     U"castles queenside",
                     U"",
                     U", ",
                     U", ",
                     U";",
                     U"",
                     {},
                     U"promotes to",
                     true}}};
    return entry_of(WORDS, code);
}

// The castlings after a verb whose object they are, in the languages that decline them; in English the
// castling after its verb without the verb again.
std::optional<std::u32string> castlings_as_objects(std::u32string_view chars, std::string_view code) {
    using lang::common::castlings_after_verbs_as;
    // The verbs are given as beginnings, so that their endings may vary, and the castlings in the
    // accusative: "malou rošádu" here against "malá rošáda" in chess_words, which is the form for
    // a move standing alone.
    if (code == "cs") {
        return castlings_after_verbs_as(chars, {U"zahrá", U"hrál", U"zvoli", U"provedl", U"uděla"}, U"malou rošádu",
                                        U"velkou rošádu");
    }
    if (code == "sk") {
        return castlings_after_verbs_as(chars, {U"zahral", U"hral", U"zvoli", U"urobi", U"spravi"}, U"malú rošádu",
                                        U"veľkú rošádu");
    }
    if (code == "pl") {
        return castlings_after_verbs_as(chars, {U"zagra", U"wykona", U"zrobi", U"wybra"}, U"krótką roszadę",
                                        U"długą roszadę");
    }
    if (code == "ru") {
        return castlings_after_verbs_as(
            chars, {U"сыгра", U"игра", U"сдела", U"провё", U"провел", U"выполни", U"выбра", U"соверши", U"предпоч"},
            U"короткую рокировку", U"длинную рокировку");
    }
    if (code == "uk") {
        return castlings_after_verbs_as(chars, {U"зігра", U"зроби", U"викона", U"обра", U"вибра", U"прові", U"здійсни"},
                                        U"коротку рокіровку", U"довгу рокіровку");
    }
    // ("castles O-O": the verb is said once.)
    if (code == "en") {
        // The entry for English in chess_words already says "castles kingside". After a written
        // "castles" that would give the verb twice, so here the side alone is named.
        return castlings_after_verbs_as(chars, {U"castle", U"castling"}, U"kingside", U"queenside");
    }
    // Other languages use one form in both places, so chess_moves goes straight on to the naming
    // of moves.
    return std::nullopt;
}

Rewrite chess_moves(std::string_view text, std::string_view code) {
    // The set of marks depends on the language: with loose_moves a bare "Nxe5" or "Qh5+" is enough
    // to look further, while otherwise a point or a hyphen must be present, as in "1. e4" or
    // "O-O".
    const auto words = chess_words(code);
    // (A move alone that takes or checks needs no number.)
    const std::string_view marks = words && words->loose_moves ? ".-x+#" : ".-";
    // A filter on bytes before the text is decoded. The half sign is looked for on its own because
    // a drawn game can be written with it and no other mark. Passing the filter says little, since
    // a point or hyphen is common; the rules below do the real recognition.
    if (!words ||
        (text.find_first_of(marks) == std::string_view::npos && text.find("\u00BD") == std::string_view::npos)) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    // Castlings after a verb go first. Once chess_moves_named has put its own words in place of
    // "O-O", the form the verb needs could no longer be chosen.
    std::optional<std::u32string> out = castlings_as_objects(chars, code);
    // Works on the result so far, or on the decoded text if nothing has changed yet. The new
    // string is complete before it replaces out, so reading from *out while building it is no
    // conflict.
    if (std::optional<std::u32string> moves = lang::common::chess_moves_named(out ? *out : chars, *words)) {
        out = std::move(moves);
    }
    // A language whose entry has no word for a draw skips this step. It comes after the moves, so
    // a result at the end of a game is read when the moves are already words.
    std::optional<std::u32string> draws =
        words->draw.empty() ? std::nullopt : lang::common::half_point_draws_as(out ? *out : chars, words->draw);
    if (draws) {
        out = std::move(draws);
    }
    // Empty when none of the three steps changed anything, which saves the encoding and lets the
    // next rule read the caller's own text.
    return out ? Rewrite(text::encode_utf8(*out)) : std::nullopt;
}

// Runs the shared steps in a fixed order and then the rules of the language. The steps that need
// signs in their written form stand at the top: chess moves use "+", "#" and "-", hotels use "*",
// DOIs use points and slashes and lens values use "+", and later steps drop these signs or turn
// them into words.
Rewrite pre_rules(std::string_view text, std::string_view code) {
    Rewrite r = then(chess_moves(text, code), text, [&](std::string_view t) { return hotel_stars(t, code); });
    r = then(std::move(r), text, [&](std::string_view t) { return dois(t, code); });
    r = then(std::move(r), text, [&](std::string_view t) { return lens_values(t, code); });
    // After hotel_stars, which needs the asterisk in "4*"; what remains at this point is treated
    // as a mere mark.
    r = then(std::move(r), text, marking_asterisks);
    r = then(std::move(r), text, estimated_signs_dropped);
    r = then(std::move(r), text, ticker_pluses_dropped);
    if (const std::optional<std::string_view> kelvin = kelvin_word(code)) {
        r = then(std::move(r), text, [&](std::string_view t) { return kelvin_after_powers(t, *kelvin); });
    }
    if (code_in(code, {"ja", "ko", "zh"})) {
        // Done before the number steps that follow, so that a grouped number, a range or a date in
        // full-width digits reaches them in ASCII.
        r = then(std::move(r), text, fold_fullwidth_digits);
    }
    if (code_in(code, {"ja", "ko", "th", "zh"})) {
        r = then(std::move(r), text, scale_blank_groups);
    }
    if (code_in(code, {"ar", "bn", "gu", "he", "hi", "id", "ja", "kn", "ko", "ml", "mr", "pa", "ta", "te", "th", "tl",
                       "ur", "vi", "zh"})) {
        // Indonesian and Vietnamese group thousands with a point, the others in this list with a
        // comma, and the joined number has to use the mark that the grammar expects.
        const char mark = code_in(code, {"id", "vi"}) ? '.' : ',';
        // Set for languages of India, where a postal code may be written "110 001" and so looks
        // just like a number in groups of thousands.
        const bool pin_codes = code_in(code, {"bn", "gu", "hi", "kn", "ml", "mr", "pa", "ta", "te"});
        r = then(std::move(r), text, [&](std::string_view t) { return blank_thousands(t, mark, pin_codes); });
    }
    if (code_in(code, {"ar", "bn", "el", "he", "hi", "hu", "ka", "ko", "mr", "nl", "pa", "tr", "ur", "vi"})) {
        r = then(std::move(r), text, [&](std::string_view t) {
            return season_slash(t, code_in(code, {"hu", "nl", "tr"}));
        });
    }
    if (code == "de") {
        r = then(std::move(r), text, ordinal_point_apart);
    }
    // The list is used twice: here for numbers grouped by commas and again further down for
    // numbers grouped by apostrophes. A language with a decimal comma that is missing from it
    // would have "1,234,567" left for its grammar to misread.
    const bool decimal_comma = code_in(code, {"bg", "cs", "da", "de", "es", "fi", "fr", "hu", "it", "nb", "nl", "pl",
                                              "pt", "ro", "ru", "sk", "sv", "tr", "uk"});
    if (decimal_comma) {
        // Danish groups with a point, so "1,234,567" becomes "1.234.567"; the other languages of
        // the list get "1 234 567".
        const char32_t group = code == "da" ? '.' : ' ';
        r = then(std::move(r), text, [&](std::string_view t) { return comma_grouped_number(t, group); });
    }
    if (code_in(code, {"gu", "hi", "mr", "pa", "ur"})) {
        r = then(std::move(r), text, times_sign_first);
    }
    r = then(std::move(r), text, swiss_whole_amount);
    // English reads such numbers among its own rules, as it does ISO timestamps, so it skips both
    // shared steps.
    if (code != "en") {
        r = then(std::move(r), text, isbn_digits);
    }
    if (code_in(code, {"es", "pt"})) {
        r = then(std::move(r), text, point_decimal_percent);
    }
    // Stands ahead of percent_range and decimal_range, so ranges written with the long dash are
    // dealt with before those two look at them.
    if (code != "zh") {
        r = then(std::move(r), text, em_dash_range);
    }
    if (code != "en") {
        r = then(std::move(r), text, iso_timestamp_apart);
    }
    if (code_in(code, {"ja", "ko", "nb", "sv"})) {
        r = then(std::move(r), text, formula_subscripts);
    }
    if (code_in(code, {"ar", "bg", "fi", "ka", "ml", "nb", "nl", "pt", "ro", "ru", "sk", "tl", "tr", "uk"})) {
        r = then(std::move(r), text, percent_range);
    }
    if (!code_in(code, {"en", "nl", "sv"})) {
        // German has its own words for 3D and 2D ("drei-D-Drucker").
        const bool but_d = code == "de";
        // Captures the flag by reference, which is fine because `then` calls the lambda at once;
        // the same pattern holds for the other lambdas in this function.
        r = then(std::move(r), text, [&](std::string_view t) { return number_letter_compound(t, but_d); });
    }
    if (code == "de") {
        r = then(std::move(r), text, de_code_compound);
    }
    if (code_in(code, {"da", "es", "or", "pt"})) {
        // Spanish and Portuguese ask for the sign to be set apart, Danish and Odia don't. All four
        // need the step before plus_before_amount, which would take the sign of "+2" for a word.
        const bool apart = code_in(code, {"es", "pt"});
        r = then(std::move(r), text, [&](std::string_view t) { return plus_minus_spacing(t, apart); });
    }
    if (code_in(code, {"bg", "da", "el", "fi", "nb", "pl", "ro", "sk", "tr"})) {
        // (Bulgarian reads a range after the dollar's sign, Romanian no dollar's sign after one.)
        const std::u32string_view signs = code_in(code, {"bg", "ro"}) ? U"\u20AC" : U"\u20AC$";
        // The set of signs is smaller for Bulgarian and Romanian, which get the euro alone, so a
        // range with a dollar sign is left to their own rules.
        r = then(std::move(r), text, [&](std::string_view t) { return sign_after_range(t, signs); });
    }
    // Later than percent_range, so a range of percentages has been rewritten before ranges that
    // start with a decimal are looked at.
    if (const std::optional<std::string_view> between = decimal_range_word(code)) {
        r = then(std::move(r), text, [&](std::string_view t) { return decimal_range(t, *between); });
    }
    // season_slash ran earlier, so for a language in both lists, Greek or Korean for instance, two
    // years with a slash are settled before the even splits.
    if (const std::optional<std::string_view> between = even_split_word(code)) {
        r = then(std::move(r), text, [&](std::string_view t) { return even_split(t, *between); });
    }
    // English reads a long run of digits digit by digit, but not one grouped by commas.
    const std::string_view apostrophe_group = code == "da" ? "." : decimal_comma ? " " : code == "en" ? "," : "";
    // For numbers such as 1'234'567. Danish is tested before the other languages with a decimal
    // comma because it belongs to them too but groups with a point; the result is "1.234.567"
    // there, "1 234 567" in French and "1,234,567" in English. The last argument is the decimal
    // mark that may follow the groups.
    r = then(std::move(r), text, [&](std::string_view t) {
        return apostrophe_grouped_number(t, apostrophe_group, decimal_comma ? ',' : '.');
    });
    r = then(std::move(r), text, number_sign_apart);
    r = then(std::move(r), text, emoji_apart);
    if (code_in(code, {"ar", "de", "he", "it", "ja", "ko", "zh"})) {
        r = then(std::move(r), text, minus_after_bracket);
    }
    if (code_in(code,
                {"ar", "bg", "bn", "fr", "hi", "hu", "it", "ja", "ko", "mr", "pt", "ru", "te", "tr", "ur", "zh"})) {
        r = then(std::move(r), text, international_number_digits);
    }
    if (code_in(code, {"bg", "cs", "de", "el", "es", "fi", "fr", "gu", "he", "hu", "id", "it", "ka", "kn",
                       "ml", "mr", "ms", "nb", "nl", "pl", "ro", "ru", "sk", "ta", "te", "th", "tl", "tr"})) {
        r = then(std::move(r), text, slashed_iso_date);
    }
    if (code_in(code, {"el", "es", "fr", "he", "pt", "tr"})) {
        r = then(std::move(r), text, version_after_v);
    }
    if (code_in(code, {"bg", "cs", "fr", "he", "it", "ml", "nl", "or", "tr", "uk"})) {
        // Hebrew and Turkish are the two that set this flag; the others in the list pass false to
        // us_dollar_sign.
        const bool letters_known = code_in(code, {"he", "tr"});
        r = then(std::move(r), text, [&](std::string_view t) { return us_dollar_sign(t, letters_known); });
    }
    if (code_in(code, {"cs", "sk"})) {
        r = then(std::move(r), text, whole_amount_mark);
    }
    if (const std::optional<PressureWords> pressure = pressure_words(code)) {
        // The lambda reads the stem and the word through the optional, which stays in scope until
        // the call is over.
        r = then(std::move(r), text,
                 [&](std::string_view t) { return pressure_values(t, pressure->stem, pressure->over); });
    }
    if (code_in(code, {"de", "el", "es", "fr", "hu", "it", "pt", "tr"})) {
        r = then(std::move(r), text, variable_term_apart);
    }
    if (!code_in(code, {"cs", "da", "de", "en", "fi", "fr", "hu", "id", "ja", "ko", "ms", "nb", "nl", "sk", "sv", "th",
                        "zh"})) {
        // Hebrew, Georgian and Romanian pass through here and then through decimal_times_sign
        // below, so for them that step sees the sign as an x. The languages excluded above keep
        // the sign as it was written.
        r = then(std::move(r), text, times_sign_as_x);
    }
    if (const std::optional<std::string_view> times = decimal_times_word(code)) {
        // Czech, Slovak and Finnish hand over the comma as decimal mark; the rest pass 0. A new
        // row in decimal_times_word therefore also needs a decision here.
        const char32_t decimal = code_in(code, {"cs", "sk", "fi"}) ? ',' : 0;
        r = then(std::move(r), text, [&](std::string_view t) { return decimal_times_sign(t, *times, decimal); });
    }
    if (const std::optional<ComparisonWords> comparison = comparison_words(code)) {
        r = then(std::move(r), text, [&](std::string_view t) { return comparison_sign(t, *comparison); });
    }
    if (const std::optional<std::string_view> root = root_word(code)) {
        r = then(std::move(r), text, [&](std::string_view t) { return root_sign(t, *root); });
    }
    if (const std::optional<std::string_view> about = approximately_word(code)) {
        // The tilde is read before the plus sign below and before the language's own rules, so
        // those meet the word and not the sign.
        r = then(std::move(r), text, [&](std::string_view t) { return approximately_sign(t, *about); });
    }
    // (A lens's powers keep their signs until they are read together.)
    if (code == "en") {
        // These English rules could not stand in locale_rules: plus_before_amount runs in between
        // and would already have turned the signs of a prescription, such as "+2.00", into words.
        r = then(std::move(r), text, en_lens_prescriptions);
        r = then(std::move(r), text, en_doctor_titles);
        r = then(std::move(r), text, en_knitting_stitches);
        r = then(std::move(r), text, en_quantities_per_quantities);
        r = then(std::move(r), text, en_international_prefixes);
        r = then(std::move(r), text, en_journal_volumes_apart);
        r = then(std::move(r), text, en_lap_minutes);
        r = then(std::move(r), text, en_zone_slashes_apart);
        r = then(std::move(r), text, en_mint_marks);
        r = then(std::move(r), text, en_climbing_grades);
        r = then(std::move(r), text, en_print_terms);
        r = then(std::move(r), text, en_opened_shelf_lives);
        r = then(std::move(r), text, en_television_channels);
        r = then(std::move(r), text, en_carats);
        r = then(std::move(r), text, en_electrical_ratings);
        r = then(std::move(r), text, en_tolerance_slashes);
        r = then(std::move(r), text, en_bicycle_gears);
        r = then(std::move(r), text, en_calibres);
        r = then(std::move(r), text, en_day_month_range_hyphens);
        r = then(std::move(r), text, en_steel_grades);
        r = then(std::move(r), text, en_powers_before_brackets);
        r = then(std::move(r), text, en_coulombs_after_powers);
        r = then(std::move(r), text, en_battery_sizes);
    }
    if (const std::optional<std::string_view> plus = plus_word(code)) {
        // Placed near the end because several steps above need the plus as a sign: chess checks,
        // lens values, tickers and plus_minus_spacing. A new rule that looks for "+" has to go
        // above this line.
        r = then(std::move(r), text, [&](std::string_view t) { return plus_before_amount(t, *plus); });
    }
    // The rules of the language come last, on text in which digits, groups, dates and ranges have
    // already been brought to the shape its grammar expects.
    return then(std::move(r), text, [&](std::string_view t) { return locale_rules(t, code); });
}

// A token of the chosen path: its tag text (one `tokens` dict or several) and the text it
// covers, which stands in for it when it cannot be verbalized.
struct PathToken {
    // One dict as a rule for an item of the path, but a candidate may hold several, which is why
    // verbalize_by_token parses this text into a list.
    std::string tags;
    // Taken from the characters the lattice ran on, so after pre_rules and pre_classify, and not
    // from the caller's text.
    std::string written;
};

bool is_uppercase(char32_t c) {
    // Letters without case, digits and signs are their own lower mapping and fail. The comparison
    // is between strings because a mapping can be longer than one character: İ lowers to an i and
    // a combining dot.
    return !text::is_lowercase(c) && text::lower_mapping(c) != std::u32string(1, c);
}

// Whether a time zone in capitals stands at k, which goes on with the time before it
// ("10 a.m. EST").
bool time_zone_at(std::u32string_view chars, size_t k) {
    // Counts the ASCII capitals from k on. A k at the end of the text gives a length of 0 and so
    // false.
    size_t e = k;
    while (e < chars.size() && chars[e] >= 'A' && chars[e] <= 'Z') {
        ++e;
    }
    // "EST" passes with three letters. In "ESTate" a word character follows the capitals, and a
    // single "A" is too short, so neither counts as a zone.
    return e - k >= 2 && e - k <= 4 && (e == chars.size() || !is_word_char(chars[e]));
}

// Whether the reading `candidate` of chars[start, end), an amount whose abbreviated unit's
// point also ends the sentence, took that point: "25 kr." at the end of the text, or before
// a capital ("25 kr. Det"); a number's own point at the end of the text ("+30 210 1234567.")
// and an English abbreviation's at the end of the text ("Jan.") too. The sentence end must then be given back. Inside the text only a cased letter's point
// counts, since a number's point may make it an ordinal ("2. Dünya Savaşı"); in German a
// capital after the point may start a noun, so only a word that opens a sentence counts;
// the languages listed end their sentences with other marks.
bool takes_sentence_point(std::u32string_view chars, size_t start, size_t end, std::string_view candidate,
                          std::string_view code) {
    // The length test comes first and keeps the later reads inside the token: a point needs at
    // least one character before it.
    if (end - start < 2 || chars[end - 1] != '.' ||
        code_in(code, {"bn", "hi", "ja", "mr", "or", "pa", "th", "ur", "zh"})) {
        return false;
    }
    // Skips the closing blanks and braces of the tag text to reach the quote that ends the last
    // field. If a point stands right before that quote, as in name: "kr.", the reading kept its
    // point, and giving one back would say it twice.
    const size_t last = candidate.find_last_not_of(" }");
    if (last != std::string_view::npos && last > 0 && candidate.substr(last - 1, 2) == ".\"") {
        return false;
    }
    // Indonesian "a.n." (on behalf of) and "s.d." (up to) lead into the name or the bound after
    // them; only at the end of the text is their point a full stop.
    if (code == "id" && end < chars.size() &&
        (chars.substr(start, end - start) == U"a.n." || chars.substr(start, end - start) == U"s.d.")) {
        return false;
    }
    size_t b = end - 2;  // the last character before the point and any blank before it
    while (b > start && text::is_py_space(chars[b])) {
        --b;
    }
    // For "25 kr." this is the r, for "3 ." the 3, since blanks before the point were passed over.
    // It decides below whether the token ends in a unit, a number or another mark.
    const char32_t before = chars[b];
    // A German ordinal or date inside the text gives its point back before a word that opens
    // a sentence ("Er wurde 3. Die Siegerin", "am 3. Dann").
    if (code == "de" && text::is_digit(before) && start > 0) {
        // A blank must follow, because k stays at end without one and the result is false. In "Er
        // wurde 3. Die Siegerin" k is at "Die", which opens a sentence, so the point is given
        // back; in "am 3. Oktober" the month does not, and the point stays with the ordinal. At
        // the start of the text this block is skipped.
        const size_t k = end < chars.size() && text::is_py_space(chars[end]) ? end + 1 : end;
        return k > end && k < chars.size() && de_sentence_opener(chars, k);
    }
    // A lone digit and its point is an ordinal ("3."); a lone letter and its point a unit
    // written apart from its amount ("10,85 s.").
    if (text::is_punct(before) || text::is_py_space(before) || (end - start == 2 && text::is_digit(before))) {
        return false;
    }
    // Scripts without case give false, which limits them to the end of the text in the last test.
    const bool cased = text::is_lowercase(before) || is_uppercase(before);
    size_t a = start;  // an amount in the token or right before it ("10 കി.മീ.")
    // Passes over blanks to the left of the token, so the character before a is the end of the
    // previous word. A digit there means that the amount is in a token of its own.
    while (a > 0 && text::is_py_space(chars[a - 1])) {
        --a;
    }
    size_t k = end;
    // k becomes the next character that is no blank, or the end of the text. k greater than end
    // tells that a blank stood after the point, which the tests below require before a capital.
    while (k < chars.size() && text::is_py_space(chars[k])) {
        ++k;
    }
    // An English abbreviation without an amount gives its point back only at the end of the
    // text ("See you Wed."); before a capital it may stand before a name ("Dr. Smith"), also after
    // a number ("PS5 vs. Xbox"): English units stand in their amount's token. "etc." closes a
    // list, so before a capital its point ends the sentence.
    if ((a == 0 || !text::is_digit(chars[a - 1]) || code == "en") &&
        std::none_of(chars.begin() + start, chars.begin() + end, text::is_digit)) {
        // "etc." is compared as spelled in lower case. "pens, etc. The" meets it and closes the
        // sentence, while "Dr. Smith" does not.
        const bool list_end =
            chars.substr(start, end - start) == U"etc." && k > end && k < chars.size() && is_uppercase(chars[k]);
        // Without an amount nothing but English gives the point back. In other languages an
        // abbreviation alone keeps it even at the end of the text.
        return code == "en" && (k == chars.size() || list_end) && cased;
    }
    // For amounts. At the end of the text the point is given back with no further test. Inside,
    // "25 kr. Det" passes: r has case, a blank follows and D is a capital. German also asks for a
    // word that opens sentences. "10 a.m. EST" fails because the zone goes on with the time, and
    // so does Bulgarian ч before one.
    return k == chars.size() ||
           (cased && k > end && is_uppercase(chars[k]) && (code != "de" || de_sentence_opener(chars, k)) &&
            !(((code == "en" && (before == 'm' || before == 'M')) || (code == "bg" && before == U'ч')) &&
              time_zone_at(chars, k)));
}

// Steps 4 to 9: the tag text of the best path over the trimmed text, with the path's
// tokens appended to `tokens`, or a failure.
std::optional<std::string> tag_text(std::string_view trimmed, const pipeline::Grammar & grammar,
                                    std::vector<PathToken> & tokens) {
    // A buffer shared through pipeline, filled before the grammar runs. It is emptied on both ways
    // out of this function, and normalize_once empties it when an exception leaves early.
    std::u32string & input = pipeline::input_chars();
    input = text::decode_utf8(trimmed);
    const std::optional<std::u32string> replacement = grammar.pre_classify(input);
    // A view of one of two strings, so neither may change until the path has been turned into
    // tokens. The offsets in the path items count from the start of this view and not from the
    // caller's text.
    const std::u32string_view chars = replacement ? std::u32string_view(*replacement) : std::u32string_view(input);
    // Kept per thread so that its memory is reused from call to call.
    thread_local std::vector<lattice::Item> path_items;
    const bool found = lattice::best_path(chars, grammar.shape(), grammar.classifiers(), grammar.punct(), path_items);
    if (!found) {
        input.clear();
        return std::nullopt;
    }
    std::string tags;
    for (lattice::Item & item : path_items) {
        // Blanks between words are edges of the lattice but no tokens; the joining of words puts
        // them back later.
        if (item.kind == lattice::SPACE_EDGE) {
            continue;
        }
        if (!tags.empty()) {
            tags.push_back(' ');
        }
        // The written form is cut out now, while the view is valid, because verbalize_by_token may
        // need it after the buffer has been cleared.
        PathToken token{"tokens { " + item.candidate.text + " }",
                        text::encode_utf8(chars.substr(item.start, item.end - item.start))};
        tags += token.tags;
        // The joined tags and the list of tokens must stay in step: render first tries the tags as
        // a whole and falls back on the list.
        tokens.push_back(std::move(token));
        if (takes_sentence_point(chars, item.start, item.end, item.candidate.text, grammar.code())) {
            // A point of its own after the unit's token. Its written form is a point too, so it
            // survives even if this token can't be verbalized. It goes into both the tags and the
            // list.
            PathToken point{"tokens { name: \".\" }", "."};
            tags += ' ' + point.tags;
            tokens.push_back(std::move(point));
        }
    }
    // Cleared after the loop, since the views into the text end with the buffer cleared on the
    // next line.
    path_items.clear();
    input.clear();
    // Prints the tags with the grammar's code when the debug switch is on; the result is the same
    // either way.
    if (pipeline::debug_tags()) {
        pipeline::print_tags(grammar.code(), tags);
    }
    return tags;
}

// Step 11: maximal runs of tokens whose estimates multiply to at most the limit; false
// when one token alone exceeds it.
bool group_tokens(const std::vector<tag::FieldList> & tokens, std::vector<std::vector<tag::FieldList>> & groups) {
    // Starts with one empty group and throws away what an earlier call left, so verbalize_by_token
    // can reuse one vector. With no tokens that empty group remains, and verbalize_groups takes it
    // as a failure.
    groups.assign(1, {});
    unsigned __int128 product = 1;
    for (const tag::FieldList & token : tokens) {
        const unsigned __int128 e = permute::estimate(token);
        // With estimates 9, 9, 9 and 2 the first three multiply to 729 and share a group; the 2
        // would make 1458, so it opens a new one. The token itself is tested first, which keeps
        // the product small: both factors are at most 729 when they are multiplied.
        if (e > ORDERING_LIMIT || product * e > ORDERING_LIMIT) {
            groups.emplace_back();
            product = 1;
        }
        if (e > ORDERING_LIMIT) {
            // Given up in the middle, with an empty group at the end of the list. Callers must not
            // use the groups after false.
            return false;
        }
        product *= e;
        groups.back().push_back(token);
    }
    return true;
}

// One field for which permute::has_none holds is enough to make the whole group unreadable, and
// verbalize_groups then returns nothing without asking the grammar.
bool holds_none(const std::vector<tag::FieldList> & group) {
    for (const tag::FieldList & token : group) {
        for (const tag::Field & field : token) {
            if (permute::has_none(field)) {
                return true;
            }
        }
    }
    return false;
}

// Step 12: the groups' words joined by one space; nothing when a group cannot be
// verbalized.
std::optional<std::string> verbalize_groups(const std::vector<std::vector<tag::FieldList>> & groups,
                                            const pipeline::Grammar & grammar) {
    std::string output;
    for (size_t g = 0; g < groups.size(); ++g) {
        // All or nothing: one bad group discards the words of the groups before it, because a gap
        // in the sentence can't be seen from the joined text. The caller then tries token by
        // token.
        if (groups[g].empty() || holds_none(groups[g])) {
            return std::nullopt;
        }
        const std::optional<std::string> words = grammar.verbalize_split(groups[g]);
        if (!words) {
            return std::nullopt;
        }
        if (g > 0) {
            output.push_back(' ');
        }
        output += *words;
    }
    return output;
}

// When the path as a whole cannot be verbalized: each path token on its own, a token that
// cannot be read keeping its written form, so that one odd token leaves only itself raw;
// the tokens are joined as the grammar joins them.
std::optional<std::string> verbalize_by_token(const std::vector<PathToken> & path, const pipeline::Grammar & grammar) {
    // The one case in which this function returns nothing. With at least one token there is
    // output, if need be the written forms.
    if (path.empty()) {
        return std::nullopt;
    }
    std::string output;
    std::vector<std::vector<tag::FieldList>> groups;
    for (size_t t = 0; t < path.size(); ++t) {
        const PathToken & token = path[t];
        // Each token is parsed again from its own tags, so the fault of one does not touch the
        // others.
        const std::optional<std::vector<tag::FieldList>> parsed = tag::parse(token.tags);
        std::optional<std::string> words;
        // Three failures end alike: tags that don't parse, a token over the limit and a group the
        // grammar can't read. In each, words stays empty and the written form is used.
        if (parsed && group_tokens(*parsed, groups)) {
            words = verbalize_groups(groups, grammar);
        }
        if (t > 0) {
            // Here the join comes from the grammar, so a language that writes without blanks can
            // get none, while verbalize_groups puts one blank between its groups.
            output += grammar.token_join();
        }
        // The brackets of a written form are escaped with a backslash so that later steps can tell
        // them from marks that were read. bracket_spacing leaves a mark alone when a backslash
        // stands before it.
        output += words ? *words : text::bracket_escape(token.written);
    }
    return output;
}

// Steps 10 to 15 from the tag text; nullopt with `failure` set when they fail.
std::optional<std::string> render(const std::string & tags, const std::vector<PathToken> & path,
                                  std::string_view code, std::string_view prepared,
                                  std::string_view trimmed, const pipeline::Grammar & grammar,
                                  NormalizeFailure & failure) {
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tags);
    if (!tokens) {
        failure = NormalizeFailure::TagParse;
        return std::nullopt;
    }
    std::vector<std::vector<tag::FieldList>> groups;
    // A single token over the limit fails the whole text here. The fallback by token is for words
    // that can't be verbalized, not for this case.
    if (!group_tokens(*tokens, groups)) {
        failure = NormalizeFailure::TooManyOrderings;
        return std::nullopt;
    }
    std::optional<std::string> words = verbalize_groups(groups, grammar);
    if (!words) {
        // Slower and with less context than the whole path, so it is tried second.
        words = verbalize_by_token(path, grammar);
    }
    if (!words) {
        // Reached when the path has no tokens, since verbalize_by_token returns nothing in that
        // case alone. The text then comes back as it was read, with its brackets escaped.
        return text::bracket_escape(trimmed);
    }
    std::string output = text::squeeze_spaces(*words);
    // The grammar's own code, which may differ from `code` when the caller passes a grammar.
    // post_process and the detokenizer follow the grammar, the choice to restore punctuation
    // follows the language asked for.
    const std::string_view grammar_code = grammar.code();
    if (code_in(grammar_code, {"ar", "en", "hi", "vi"})) {
        output = grammar.post_process(std::string(text::py_strip(output)));
    }
    if (code_in(code, {"en", "zh", "ja", "ko"})) {
        // The words are first put together by detokenize, then their punctuation is matched
        // against the text after pre_rules. The prepared text is used rather than the caller's
        // because its marks are the ones the grammar saw.
        output = punct_post::post_process_punct(prepared, moses::detokenize(output, grammar_code));
    }
    return output;
}

// Beyond ASCII these are the ellipsis, the Armenian full stop, the Arabic comma, semicolon and
// question mark, the danda and double danda and the Urdu full stop. symbol_final_spacing may
// remove a blank before them.
constexpr std::u32string_view FINAL_MARKS = U"!,.:;?\u2026\u0589\u060C\u061B\u061F\u0964\u0965\u06D4";
// Quotes and brackets that can close after a final mark, as in !" or ?). They are passed over when
// looking for the blank or the end that must follow the mark.
constexpr std::u32string_view CLOSING_MARKS = U"\"'\u00BB\u201D\u2019)]";
// With the inverted marks that open a Spanish exclamation or question.
constexpr std::u32string_view BRACKETS = U"()[]{}\"'\u00AB\u00BB\u2018\u2019\u201C\u201D\u201E\u00A1\u00BF";

// Whether a run of two or more points starts at i.
bool dots_start(const std::u32string & c, size_t i) {
    // True for the first point of a run only, so a run of three counts once. A single point does
    // not count.
    return i + 1 < c.size() && c[i] == '.' && c[i + 1] == '.' && (i == 0 || c[i - 1] != '.');
}

// The runs of two or more points in c, in order: whether a blank stands before each.
std::vector<bool> blanks_before_dots(const std::u32string & c) {
    std::vector<bool> blanks;
    for (size_t i = 0; i < c.size(); ++i) {
        if (dots_start(c, i)) {
            // A run at the very start of the text is entered as having no blank. The no-break
            // space counts as a blank, as it does in symbol_final_spacing.
            blanks.push_back(i > 0 && (c[i - 1] == ' ' || c[i - 1] == 0xA0));
        }
    }
    return blanks;
}

// Step 17 for languages with symbol words. An ellipsis of points keeps the blank
// before it where the caller's text had one.
std::string symbol_final_spacing(std::string_view original, std::string_view text) {
    const std::u32string c = text::decode_utf8(text);
    const size_t n = c.size();
    // The n-th entry belongs to the n-th run of points. The caller's list and the result's can be
    // compared by place only as long as both have the same number of runs.
    const std::vector<bool> given = blanks_before_dots(text::decode_utf8(original));
    const std::vector<bool> made = blanks_before_dots(c);
    size_t dots_seen = 0;
    std::u32string out;
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        if (c[i] != ' ' && c[i] != 0xA0) {
            // Adds one at the first point of a run. The blank before a run is handled earlier in
            // the loop, so at that moment dots_seen is still the place of the run that comes next.
            dots_seen += dots_start(c, i);
            out.push_back(c[i++]);
            continue;
        }
        size_t h = i;
        bool nbsp = false;
        // Takes the whole run of blanks together, since it is either dropped or kept as a whole.
        while (h < n && (c[h] == ' ' || c[h] == 0xA0)) {
            nbsp = nbsp || c[h] == 0xA0;
            ++h;
        }
        bool drop = false;
        if (h < n && text::among(FINAL_MARKS, c[h])) {
            size_t k = h + 1;
            const bool dots = dots_start(c, h);
            // True when both texts have equally many runs of points and the caller's had no blank
            // before this one. If the counts differ, nothing is known about the original and the
            // blank stays.
            const bool as_given = given.size() == made.size() && dots_seen < given.size() && !given[dots_seen];
            // A run of them goes with the mark: "!!", "?!", and "..." where the text wrote it so.
            while (k < n &&
                   ((text::among(U"!?", c[h]) && text::among(U"!?", c[k])) || (dots && as_given && c[k] == '.'))) {
                ++k;
            }
            // Lets "word !\" next" lose its blank too, where a quote or bracket closes right after
            // the mark.
            while (k < n && text::among(CLOSING_MARKS, c[k])) {
                ++k;
            }
            // The mark must be followed by a blank or the end. In " .5" a digit follows, so the
            // blank stays and the number is not glued to the word before. For "..." that is not to
            // be closed up, k stopped at the second point, so the blank stays as well.
            drop = k == n || text::is_py_space(c[k]);
        }
        if (!drop) {
            out.append(c, i, h - i);
            if (nbsp) {
                // No-break spaces become ordinary ones, in the same number. A run without any is
                // already made of ordinary blanks.
                std::fill(out.end() - static_cast<std::ptrdiff_t>(h - i), out.end(), U' ');
            }
        }
        i = h;
    }
    return text::encode_utf8(out);
}

// Step 18: the spaces around brackets and quotes as the caller's text had them.
std::string bracket_spacing(std::string_view original, std::string_view result) {
    const std::u32string a = text::decode_utf8(original);
    const std::u32string b = text::decode_utf8(result);
    // Flags by position in the result, applied at the end, so the positions stay valid while one
    // mark after another is handled. Two marks that ask for a blank in the same place set one flag
    // and give one blank.
    std::vector<bool> drop(b.size(), false), add(b.size(), false);
    // Each mark is paired on its own: its n-th place in the caller's text with its n-th in the
    // result. One kind of mark that doesn't match in number leaves the others unaffected.
    for (char32_t mark : BRACKETS) {
        std::vector<size_t> as, bs;
        for (size_t k = 0; k < a.size(); ++k) {
            if (a[k] == mark) {
                as.push_back(k);
            }
        }
        for (size_t k = 0; k < b.size(); ++k) {
            if (b[k] == mark) {
                bs.push_back(k);
            }
        }
        // An inch mark read as its word (55") pairs with no mark of the result.
        if (mark == '"' && as.size() != bs.size()) {
            // For 55" TV "X" the caller has three marks and the result two; dropping the one after
            // a digit that opens no quote makes them match. It is done when the counts differ, so
            // a quote that really closes after a digit is otherwise kept.
            as.erase(std::remove_if(as.begin(), as.end(),
                                    [&](size_t k) {
                                        return k > 0 && lang::common::is_ascii_digit(a[k - 1]) &&
                                               !lang::common::quote_open(a, k);
                                    }),
                     as.end());
        }
        // An apostrophe inside a word (п'ять, the reading дев'яносто) is no quote to pair.
        if (mark == '\'' || mark == U'\u2019') {
            // Returns a predicate bound to one of the two strings, since the positions in `as`
            // belong to a and those in `bs` to b.
            const auto in_word = [](const std::u32string & s) {
                return [&s](size_t k) {
                    return k > 0 && k + 1 < s.size() && lang::common::is_alphabetic(s[k - 1]) &&
                           lang::common::is_alphabetic(s[k + 1]);
                };
            };
            // Both lists are filtered, and without regard to their lengths: the spoken words can
            // bring in apostrophes that the caller never wrote, and equal counts would then pair
            // the wrong marks.
            as.erase(std::remove_if(as.begin(), as.end(), in_word(a)), as.end());
            bs.erase(std::remove_if(bs.begin(), bs.end(), in_word(b)), bs.end());
        }
        // So is a minute or foot mark read as its word (all'89').
        if ((mark == '\'' || mark == U'\u2019') && as.size() != bs.size()) {
            as.erase(std::remove_if(as.begin(), as.end(),
                                    [&](size_t k) { return k > 0 && lang::common::is_ascii_digit(a[k - 1]); }),
                     as.end());
        }
        // Without equal numbers there is no telling which mark belongs to which, so the spacing
        // for this mark stays as it is.
        if (as.empty() || as.size() != bs.size()) {
            continue;
        }
        for (size_t k = 0; k < as.size(); ++k) {
            const size_t ak = as[k], bk = bs[k];
            if (bk > 0 && b[bk - 1] == '\\') {
                continue;  // a mark escaped in a token kept as written
            }
            // The side before the mark. A blank the caller didn't write is dropped, a missing one
            // added in front of the mark. At the start of either text there is nothing to compare.
            if (ak > 0 && bk > 0) {
                if (b[bk - 1] == ' ' && a[ak - 1] != ' ') {
                    drop[bk - 1] = true;
                } else if (b[bk - 1] != ' ' && a[ak - 1] == ' ') {
                    add[bk] = true;
                }
            }
            // The side after the mark, in the same way. The added blank is noted at bk + 1, since
            // the output loop writes it before the character at that place.
            if (ak + 1 < a.size() && bk + 1 < b.size()) {
                if (b[bk + 1] == ' ' && a[ak + 1] != ' ') {
                    drop[bk + 1] = true;
                } else if (b[bk + 1] != ' ' && a[ak + 1] == ' ') {
                    add[bk + 1] = true;
                }
            }
        }
    }
    std::string out;
    out.reserve(result.size());
    for (size_t j = 0; j < b.size(); ++j) {
        // No position has both flags: drop is set on blanks, add on characters that are none. The
        // order of the two tests therefore doesn't matter.
        if (add[j]) {
            out.push_back(' ');
        }
        if (!drop[j]) {
            text::append_utf8(out, b[j]);
        }
    }
    return out;
}

// Asked of the caller's text before bracket_spacing. If that text has no such mark, there is
// nothing to pair and the pass over both texts can be skipped.
bool holds_bracket(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // next_char moves i forward by the length of the character, which is why the loop header
        // has no step.
        if (text::among(BRACKETS, text::next_char(text, i))) {
            return true;
        }
    }
    return false;
}

// The point of an abbreviation read out, left on its own before a comma, semicolon or colon
// ("25 kr., og" read "femogtyve kroner ., og"), goes with the blank before it; a point given
// back after a reading that kept its own ("p punkt m. ." at the end of a sentence) is said
// once. An ellipsis stays, and so do two points inside a word left as written ("a..com").
Rewrite tidy_points(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Works on bytes, which is sound in UTF-8 because the byte of a point, comma or blank does
        // not occur inside a longer character. A point at the very start is not lone, as it has no
        // blank before it.
        const bool lone = text[i] == '.' && i > 0 && text[i - 1] == ' ';
        // The end of the text counts as a blank, so a lone point at the end is examined too.
        const char32_t next = i + 1 < text.size() ? text[i + 1] : ' ';
        const bool before_mark = next == ',' || next == ';' || next == ':';
        // A lone point that runs into something else, as in " .5" or " ...", is copied as it
        // stands.
        if (!lone || !(before_mark || next == ' ')) {
            out.push_back(text[i]);
            continue;
        }
        // Remembers the length with the blanks, so they can be put back if the point turns out to
        // stay.
        const size_t kept = out.size();
        while (!out.empty() && out.back() == ' ') {
            out.pop_back();
        }
        // The output must end in one point and not in two, so an ellipsis before the lone point
        // does not swallow it.
        const bool after_point = !out.empty() && out.back() == '.' && (out.size() < 2 || out[out.size() - 2] != '.');
        // In "kroner ., og" the comma follows, so blank and point both go: "kroner, og". In "m. ."
        // the reading already ended in a point, so the second goes: "m.". In "hus ." neither
        // holds, and the blanks and the point are restored; finish closes that gap later.
        if (!before_mark && !after_point) {
            out.resize(kept, ' ');
            out.push_back('.');
        }
    }
    // Returns nothing when the text is unchanged, so finish goes on with its view of the original.
    if (out == text) {
        return std::nullopt;
    }
    return out;
}

// Steps 16 to 18.
Normalized finish(std::string_view text, std::string_view code, std::string_view rendered) {
    // The views here lead back to `rendered` or to `tidied`, and both live until the function
    // returns.
    const std::string_view stripped = text::py_strip(rendered);
    const Rewrite tidied = tidy_points(stripped);
    const std::string_view trimmed = result_of(tidied, stripped);
    if (trimmed.empty()) {
        return {std::nullopt, NormalizeFailure::Empty};
    }
    std::string out;
    if (symbol_words(code)) {
        // Both spacing steps compare with the caller's text and not with the one after pre_rules,
        // which may have set marks apart on purpose. The blanks before final marks go first and
        // the brackets second, on that result.
        out = symbol_final_spacing(text, trimmed);
        if (holds_bracket(text)) {
            out = bracket_spacing(text, out);
        }
    } else if (code == "pt") {
        // Portuguese also closes up brackets by rule, before the closing ones here and after the
        // opening ones in the second step; bracket_spacing then puts back blanks that the caller
        // had. The 8 is the length of the list of marks.
        const Rewrite r = then(remove_space_before(trimmed, ".!?,;:)]", 8, true), trimmed, remove_space_after_open);
        out = std::string(result_of(r, trimmed));
        if (holds_bracket(text)) {
            out = bracket_spacing(text, out);
        }
    } else if (code == "es") {
        // As for Portuguese but without the step after opening brackets. The temporary Rewrite
        // lasts until the string has been copied from it.
        out = std::string(result_of(remove_space_before(trimmed, ".!?,;:)]", 8, true), trimmed));
        if (holds_bracket(text)) {
            out = bracket_spacing(text, out);
        }
    } else {
        out = std::string(result_of(remove_space_before(trimmed, ".!?,;:", 6, false), trimmed));
        // English is not in this list: its brackets stay as post_process_punct left them in
        // render. Japanese, Korean and Chinese go through both.
        if (code_in(code, {"de", "fr", "it", "ja", "ko", "zh"}) && holds_bracket(text)) {
            out = bracket_spacing(text, out);
        }
    }
    // NoPath is also what stands beside a good result, so the failure has a meaning just when
    // there is no text.
    return {std::move(out), NormalizeFailure::NoPath};
}

}  // namespace

Normalized normalize_once(std::string_view text, std::string_view code, const pipeline::Grammar & grammar) {
    // Kept in a variable because `prepared` and `trimmed` are views that may point into it; they
    // are used until render is done.
    const Rewrite prepared_rewrite = pre_rules(text, code);
    const std::string_view prepared = result_of(prepared_rewrite, text);
    const std::string_view trimmed = text::py_strip(prepared);
    if (trimmed.empty()) {
        return {std::nullopt, NormalizeFailure::Empty};
    }
    std::optional<std::string> rendered;
    // Stands for a path that was not found, since tag_text reports nothing but an empty result.
    // render overwrites it when a later step fails.
    NormalizeFailure failure = NormalizeFailure::NoPath;
    try {
        thread_local std::vector<PathToken> path;
        // The vector is kept per thread for its memory, and tag_text appends to it, so tokens of
        // the previous call have to be removed first.
        path.clear();
        if (const std::optional<std::string> tags = tag_text(trimmed, grammar, path)) {
            rendered = render(*tags, path, code, prepared, trimmed, grammar, failure);
        }
    } catch (...) {
        // An exception skips the clearing in tag_text, so the shared buffer is emptied here and
        // the next call starts clean. pre_rules above and finish below are outside the try, and
        // their exceptions reach the caller.
        pipeline::input_chars().clear();
        return {std::nullopt, NormalizeFailure::Internal};
    }
    if (!rendered) {
        return {std::nullopt, failure};
    }
    // Gets the caller's text again, not the prepared one, because the final spacing is to follow
    // what the caller wrote.
    return finish(text, code, *rendered);
}

Normalized normalize_once(std::string_view text, std::string_view code) {
    // The lookup for callers that have no grammar at hand. A code without a grammar is reported as
    // NoPath, the same value as a text for which no path was found, so the two can't be told apart
    // from the result.
    const pipeline::Grammar * grammar = lang::grammar(code);
    if (grammar == nullptr) {
        return {std::nullopt, NormalizeFailure::NoPath};
    }
    return normalize_once(text, code, *grammar);
}

}  // namespace talvex_textnorm::wrapper
