/*
 * Finds the ways a span of Malayalam text made of several parts can be read aloud, and appends
 * each way to a Readings list with a weight, where a lower weight is the better reading. The
 * function all is the way in: it looks at the first character and at which characters occur, then
 * calls the recognisers whose shape could fit, so one span may collect several competing readings.
 * The recognisers share short_number and emit for small numbers and phrases, and hand codes and
 * names to the lexical module. regnal, numbered_letter and numbered_slash work differently: they
 * take a whole character sequence and a start, and return the end of the match with a finished
 * tag, or nothing.
 */
#include "composite.h"

#include "../../tag.h"
#include "../../text.h"
#include "../common.h"
#include "amount.h"
#include "datetime.h"
#include "lexical.h"
#include "numeric.h"
#include "verbalize.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::ml {

namespace {

// Weights are costs: spoken_clock keeps the reading with the smallest one. A listed word (1010000)
// therefore goes before a phrase (1030000), a phrase before an address or a Roman numeral
// (1100000), and those before a code (1110000), as long as the penalties added to them stay small.
constexpr int64_t LIST_WEIGHT = 1010000;
constexpr int64_t PHRASE_WEIGHT = 1030000;
// Added to a phrase's weight for a ratio: 1030000 + 100000 = 1130000, which puts a plain ratio
// behind a code.
constexpr int64_t RATIO_EXTRA = 100000;
constexpr int64_t CLOCK_FIRST = 500000;
// Negative because a money range adds up the weights of two complete readings. Two sides of
// 1100000 each come to 2200000 - 1120000 = 1080000, about the weight of one reading.
constexpr int64_t MONEY_RANGE_BONUS = -1120000;
constexpr int64_t ADDRESS_WEIGHT = 1100000;
constexpr int64_t ROMAN_WEIGHT = 1100000;
constexpr int64_t CODE_WEIGHT = 1110000;
constexpr int32_t LIST_ID = 0;
constexpr int32_t PHRASE_ID = 1;
constexpr int32_t MONEY_RANGE_ID = 4;
constexpr int32_t ADDRESS_ID = 9;
constexpr int32_t ROMAN_ID = 11;
// Below a fraction's: "2023/24" is the fiscal year.
constexpr int64_t FISCAL_YEAR_PENALTY = -100000;
constexpr int32_t CODE_ID = 12;

// The function expressions recognises multiplication by comparing the word here with "ഗുണം", so a
// changed spelling has to be changed there too. The hyphen and the true minus sign share one word.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> OPERATOR_WORDS = {{
    {"+", "അധികം"},
    {"-", "കുറയ്ക്കണം"},
    {"−", "കുറയ്ക്കണം"},
    {"x", "ഗുണം"},
    {"*", "ഗുണം"},
    {"×", "ഗുണം"},
    {"/", "ഹരണം"},
    {"÷", "ഹരണം"},
}};

// In alphabetical order from A to Z, since common::spelled_letters gets this table to name Latin
// letters. An entry moved or left out would shift the names of the letters after it.
constexpr std::array<std::string_view, 26> LETTER_WORDS = {
    "എ", "ബി", "സി", "ഡി", "ഇ", "എഫ്", "ജി", "എച്ച്", "ഐ", "ജെ", "കെ", "എൽ", "എം",
    "എൻ", "ഒ", "പി", "ക്യു", "ആർ", "എസ്", "ടി", "യു", "വി", "ഡബ്ല്യു", "എക്സ്", "വൈ", "സെഡ്",
};

// The longest side of a money range: an amount with a currency, a minor unit, a range of
// its own and a price per unit fits, and a span of many dashes reads each side once.
constexpr size_t MAX_AMOUNT = 32;

// The hyphen takes one byte in UTF-8 and the two longer dashes three each, so code that splits at
// a dash steps over dash.size() bytes and not over one.
constexpr std::array<std::string_view, 3> DASHES = {"-", "–", "—"};
// The gate to expressions: a text with a character that is neither a digit nor in this set never
// gets there. A new operator needs its sign here as well as in OPERATOR_WORDS. The three Malayalam
// code points are the letters of സമം, the spoken equals sign.
constexpr std::u32string_view EXPRESSION_CHARS = U" *+,-./:=^x§©×÷\u0D02\u0D2E\u0D38–—−";
constexpr std::string_view RUPEE_ABBREVIATION = "രൂ";
// The currency table is searched only when the text has a Latin capital or one of these signs, or
// begins with the rupee abbreviation. A currency key with none of these would not be looked for.
constexpr std::u32string_view CURRENCY_TRIGGERS = U"$¢£¥֏৳฿\u20A6\u20A9\u20AA\u20AB\u20AC\u20B1\u20B4\u20B9\u20BA\u20BD";

// The whole Unicode block, so vowel signs, the virama and the Malayalam digits count as well as
// the letters.
bool is_malayalam(char32_t c) {
    return c >= 0x0D00 && c <= 0x0D7F;
}

// Steps by whole characters, since next_char moves i past the one it returns. An empty text
// passes, so a caller that needs at least one character has to check the size itself.
template <typename Test>
bool every_char(std::string_view text, Test test) {
    for (size_t i = 0; i < text.size();) {
        if (!test(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

// True when at least one character passes, and so false for an empty text.
template <typename Test>
bool some_char(std::string_view text, Test test) {
    return !every_char(text, [&](char32_t c) { return !test(c); });
}

bool in(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Malayalam puts "from" and "to" after the words they belong to, so both sides are followed by
// their own particle. Numbers, fiscal years, clock times and verses share this form.
std::string range_phrase(std::string_view l, std::string_view r) {
    return std::string(l) + " മുതൽ " + std::string(r) + " വരെ";
}

// The digits of a phone-like span: digits and " ()+-." only.
// pH 7.4, a lens's f 2.8 and a blood count's Hb 13.5 take a decimal, no version.
bool decimal_label(std::string_view word) {
    // Compared exactly, with case. "PH" is not listed, but codes stops it earlier as a word of
    // capitals before a number with a single point.
    for (const std::string_view label : {"pH", "f", "F", "Hb", "Hgb", "Hct"}) {
        if (word == label) {
            return true;
        }
    }
    return false;
}

// Tests the characters alone. Whether the digits make up a telephone number is left to
// lexical::telephone.
bool phone_chars(std::string_view text) {
    return every_char(text, [](char32_t c) { return is_digit(c) || in(U" ()+-.", c); });
}

// Reads a sign and the number after it, with or without a blank between: "§ 12" gives the word and
// then twelve. The sign alone gives nothing, nor does a number of more than six digits. Only the
// number's penalty is passed on, because emit adds the phrase weight.
void sign_phrase(std::string_view text, std::string_view sign, std::string_view word, Readings & readings) {
    if (text.size() > sign.size() && common::starts_with(text, sign)) {
        if (const std::optional<Words> s = composite::short_number(without_leading_blank(text.substr(sign.size())))) {
            composite::emit(std::string(word) + " " + s->words, s->penalty, readings);
        }
    }
}

// Takes one to six digits, the same limit as short_number. The output is written only on success,
// so a refused operand leaves it as it was.
bool operand(std::string_view t, Words & out) {
    if (t.empty() || char_count(t) >= 7 || !number::ascii_digits(t)) {
        return false;
    }
    const std::optional<Words> w = number::final_cardinal(t);
    if (w) {
        out = *w;
    }
    return w.has_value();
}

// The digits of a number grouped with commas (1,500), or the text as it is.
std::string ungrouped(std::string_view text) {
    const std::optional<std::string> digits = common::grouped_digits(text, U',');
    return digits ? *digits : std::string(text);
}

// One side of a range: a number, grouped or not, or a decimal (2.5); two digits after the
// point may be a clock time's minutes (10.30-11.30) and read as no decimal.
std::optional<Words> range_side(std::string_view text) {
    const size_t point = text.find('.');
    // Without a point, the position is npos and substr takes the whole text, so this one call
    // reads both a whole number and the part before a point.
    std::optional<Words> w = composite::short_number(ungrouped(text.substr(0, point)));
    if (!w || point == std::string_view::npos) {
        return w;
    }
    const std::optional<std::string> d =
        char_count(text.substr(point + 1)) == 2 ? std::nullopt : number::digitwise(text.substr(point + 1));
    if (!d) {
        return std::nullopt;
    }
    w->words += " ദശാംശം " + *d;
    return w;
}

// Tries each pattern on the whole text without stopping at the first that fits, so one text may
// get several readings and the weights settle between them. The caller has already checked that
// the text holds only digits and EXPRESSION_CHARS.
void expressions(std::string_view text, Readings & readings) {
    sign_phrase(text, "©", "പകർപ്പവകാശം", readings);
    sign_phrase(text, "§", "വിഭാഗം", readings);
    // Written with a solidus, "2023/24" is a fiscal year when its years follow each other.
    const std::optional<std::string> first =
        text.size() == 7 && text[4] == '/' ? number::ascii_digits(text.substr(0, 4)) : std::nullopt;
    const std::optional<std::string> second = first ? number::ascii_digits(text.substr(5)) : std::nullopt;
    // For "2023/24", 2023 + 1 is 2024 and 2024 % 100 is 24, which equals the second part.
    // "2023/25" fails this test, and "1999/00" fails because the second part may not be zero. The
    // sizes are tested before stoi runs, so it gets no more than four digits.
    if (second && first->size() == 4 && second->size() == 2 && (*first)[0] != '0' && std::stoi(*second) != 0 &&
        (std::stoi(*first) + 1) % 100 == std::stoi(*second)) {
        const std::optional<Words> l = composite::short_number(text.substr(0, 4));
        const std::optional<Words> r = composite::short_number(text.substr(5));
        if (l && r) {
            // Weighs 1030000 - 100000 = 930000, ahead of an ordinary phrase. The penalties of the
            // two numbers are left out.
            composite::emit(range_phrase(l->words, r->words), FISCAL_YEAR_PENALTY, readings);
        }
    }
    // Each kind of dash splits the text at its first occurrence only. In "1-2-3" the right side is
    // then "2-3", which is no number and gives no range. A leading minus leaves the left side
    // empty, and short_number refuses that, so "-5" is no range either.
    for (const std::string_view dash : DASHES) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view l = without_trailing_blank(text.substr(0, at));
        const std::string_view r = without_leading_blank(text.substr(at + dash.size()));
        const std::optional<Words> sl = range_side(l);
        const std::optional<Words> sr = sl ? range_side(r) : std::nullopt;
        // A falling pair of digits is a score, said as one (3-0 is മൂന്നേ പൂജ്യം), and one of
        // numbers above any hour its two numbers (21-19); a range rises, or runs between hours (10-5).
        constexpr std::string_view VIRAMA = "\u0D4D";
        // One byte on each side means ASCII digits, so comparing the characters compares the
        // numbers. 3-0 passes, while 9-5 has a left side above 7 and goes on as a range. The left
        // word must end in a virama because the next step replaces it.
        const bool score = l.size() == 1 && r.size() == 1 && number::ascii_digits(l) && number::ascii_digits(r) &&
                           l[0] > r[0] && l[0] <= '7' && sl && common::ends_with(sl->words, VIRAMA);
        if (sr && score) {
            // Cuts the virama, three bytes in UTF-8, and puts the vowel sign ē in its place:
            // മൂന്ന് becomes മൂന്നേ.
            composite::emit(sl->words.substr(0, sl->words.size() - VIRAMA.size()) + "\u0D47 " + sr->words,
                            sl->penalty + sr->penalty, readings);
        } else if (sr && common::is_score(l, r) && std::stoi(std::string(r)) > 12) {
            composite::emit(sl->words + " " + sr->words, sl->penalty + sr->penalty, readings);
        } else if (sr) {
            composite::emit(range_phrase(sl->words, sr->words), sl->penalty + sr->penalty, readings);
        }
        // Times written with points, 8.30–16.30, read as those written with colons.
        const std::optional<std::pair<std::string, std::string>> dotted = common::dotted_clock_range(l, r);
        // The views point into the strings that dotted owns, so dotted has to live as long as from
        // and to are used.
        const std::string_view from = dotted ? std::string_view(dotted->first) : l;
        const std::string_view to = dotted ? std::string_view(dotted->second) : r;
        if (from.find(':') != std::string_view::npos && to.find(':') != std::string_view::npos) {
            // Both sides have to be clock times; if one fails, no time range is added. The second
            // is not worked out when the first has failed.
            const std::optional<Words> cl = composite::spoken_clock(from);
            const std::optional<Words> cr = cl ? composite::spoken_clock(to) : std::nullopt;
            if (cr) {
                composite::emit(range_phrase(cl->words, cr->words), cl->penalty + cr->penalty, readings);
            }
        }
    }
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        // A map's scale groups its right side: 1:50,000; odds may reach crores, 1:14,000,000.
        std::optional<Words> sl = composite::short_number(text.substr(0, colon));
        // The right side may have nine digits where short_number stops at six, so it is counted
        // here and given to final_cardinal directly. "14,000,000" has eight digits once its commas
        // are gone.
        const std::string right = ungrouped(text.substr(colon + 1));
        const std::optional<Words> sr =
            sl && char_count(right) <= 9 && number::ascii_digits(right) ? number::final_cardinal(right) : std::nullopt;
        // A chapter and a range of its verses, 1:1-3: ഒന്ന് ഒന്ന് മുതൽ മൂന്ന് വരെ.
        const std::string_view verses = text.substr(colon + 1);
        const size_t dash = verses.find('-');
        const std::optional<Words> first =
            sl && dash != std::string_view::npos ? composite::short_number(verses.substr(0, dash)) : std::nullopt;
        const std::optional<Words> last = first ? composite::short_number(verses.substr(dash + 1)) : std::nullopt;
        // The verses must rise: 1:1-3 passes with 1 < 3, and 1:3-1 gives nothing. Both numbers
        // came through short_number, so they have at most six digits, ascii_digits has a value for
        // each and stoul cannot overflow.
        if (last && std::stoul(*number::ascii_digits(verses.substr(0, dash))) <
                        std::stoul(*number::ascii_digits(verses.substr(dash + 1)))) {
            composite::emit(sl->words + " " + range_phrase(first->words, last->words), RATIO_EXTRA, readings);
        }
        if (sr) {
            // The same change of ending as in a score with a dash, but here for any size and order
            // of the numbers. It alters sl in place, so it has to come after the verse reading
            // above, which needs the unchanged word.
            if (sl->words.size() >= 3 && common::ends_with(sl->words, "\u0D4D")) {
                sl->words.resize(sl->words.size() - 3);
                sl->words += "\u0D47";
            }
            // A text that can be a clock time is read as one before a score.
            const int64_t clock = composite::spoken_clock(text) ? CLOCK_FIRST : 0;
            // "3:2" does not have two digits after the colon, so it is no clock time and weighs
            // 1030000 + 100000 = 1130000 plus penalties. "10:30", when it reads as a time, gets
            // another 500000 and comes to 1630000, far behind the time itself.
            composite::emit(sl->words + " " + sr->words, sl->penalty + sr->penalty + RATIO_EXTRA + clock, readings);
        }
    }
    // Splits at the first place of the operator, then the rest at the equals sign or its word:
    // "3+4=7" gives 3, 4 and 7. All three must be plain digits of at most six characters, so a
    // second operator in the text yields no equation.
    for (const auto & op : OPERATOR_WORDS) {
        const size_t at = text.find(op.first);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view l = without_trailing_blank(text.substr(0, at));
        const std::string_view e = without_leading_blank(text.substr(at + op.first.size()));
        for (const std::string_view eq : {std::string_view("="), std::string_view("സമം")}) {
            const size_t q = e.find(eq);
            if (q == std::string_view::npos) {
                continue;
            }
            Words wl;
            Words wm;
            Words wr;
            if (operand(l, wl) && operand(without_trailing_blank(e.substr(0, q)), wm) &&
                operand(without_leading_blank(e.substr(q + eq.size())), wr)) {
                lexical::name(wl.words + " " + std::string(op.second) + " " + wm.words + " സമം " + wr.words,
                              wl.penalty + wm.penalty + wr.penalty + PHRASE_WEIGHT, PHRASE_ID, readings);
            }
        }
        // Only multiplication is read without an equals sign, as in "5x3" or "5×3". The other
        // operators need the equation above, which leaves "10-5" to the ranges.
        if (op.second == "ഗുണം") {
            const std::optional<Words> sl = composite::short_number(l);
            const std::optional<Words> se = sl ? composite::short_number(e) : std::nullopt;
            if (se) {
                composite::emit(sl->words + " ഗുണം " + se->words, sl->penalty + se->penalty, readings);
            }
        }
    }
}

// Reads a range whose two sides are both full amounts of money, such as "$5 - $10". Each side is
// read by amount::money, and every reading of the left is paired with every reading of the right.
void money_ranges(std::string_view text, Readings & readings) {
    for (const std::string_view dash : DASHES) {
        // Tries each dash in turn and not just the first, because an amount may hold a dash of its
        // own and the one between the two sides can be a later one.
        for (size_t at = text.find(dash); at != std::string_view::npos; at = text.find(dash, at + dash.size())) {
            std::string_view l = text.substr(0, at);
            std::string_view r = text.substr(at + dash.size());
            while (common::ends_with(l, " ")) {
                l.remove_suffix(1);
            }
            while (common::starts_with(r, " ")) {
                r.remove_prefix(1);
            }
            if (char_count(l) > MAX_AMOUNT || char_count(r) > MAX_AMOUNT) {
                continue;
            }
            Readings left;
            Readings right;
            amount::money(l, left);
            // The right side is read only when the left has a reading, which saves the work for a
            // dash that does not follow an amount. A right side without readings simply leaves the
            // inner loop below empty.
            if (left.empty()) {
                continue;
            }
            amount::money(r, right);
            for (const Reading & a : left) {
                for (const Reading & b : right) {
                    // The text of the reading holds four tokens: the left amount, the word മുതൽ,
                    // the right amount and the word വരെ, with a break between each two.
                    std::string tag = a.text;
                    tag += common::TOKEN_BREAK;
                    tag += "name: \"മുതൽ\"";
                    tag += common::TOKEN_BREAK;
                    tag += b.text;
                    tag += common::TOKEN_BREAK;
                    tag += "name: \"വരെ\"";
                    readings.push_back({std::move(tag), a.weight + b.weight + MONEY_RANGE_BONUS, MONEY_RANGE_ID});
                }
            }
        }
    }
}

// An angle in degrees, minutes and seconds and a coordinate's direction: 12°34′56″, 13°04′N.
void coordinate(std::string_view text, Readings & readings) {
    static constexpr std::string_view MARKS[] = {"ഡിഗ്രി", "മിനിറ്റ്", "സെക്കൻഡ്"};
    // The order is north, south, east, west. d->side is an index into it, and the list given to
    // angle_words below repeats it, so the two must be changed together.
    static constexpr std::string_view SIDES[] = {"വടക്ക്", "തെക്ക്", "കിഴക്ക്", "പടിഞ്ഞാറ്"};
    // In decimal degrees, 9.93°N: ഒൻപത് ദശാംശം ഒൻപത് മൂന്ന് ഡിഗ്രി വടക്ക്.
    if (const std::optional<common::DecimalDegrees> d = common::decimal_degrees(text)) {
        // When the fraction has no digit words, control goes on to the form with degree marks.
        // When it has, the return keeps the text from being read a second time.
        if (const std::optional<std::string> part = number::digitwise(d->fraction)) {
            lexical::name(number::cardinal_number(std::stoul(std::string(d->whole))) + " ദശാംശം " + *part + " ഡിഗ്രി " +
                              std::string(SIDES[d->side]),
                          CODE_WEIGHT, CODE_ID, readings);
            return;
        }
    }
    // The callback gets the index of the mark, 0 for degrees, 1 for minutes and 2 for seconds, and
    // the number before it. MARKS has to keep that order.
    const std::optional<std::string> words =
        common::angle_words(text, {"വടക്ക്", "തെക്ക്", "കിഴക്ക്", "പടിഞ്ഞാറ്"}, [](size_t mark, const std::string & value) {
            return number::cardinal_number(std::stoul(value)) + " " + std::string(MARKS[mark]);
        });
    if (words) {
        lexical::name(*words, CODE_WEIGHT, CODE_ID, readings);
    }
}

// A tyre size, 205/55 R16: its numbers with ബൈ for the slash, then its letters, no fraction.
void tyre_size(std::string_view text, Readings & readings) {
    // The results are dereferenced without a test, which relies on common::tyre_size returning
    // numbers of one to six digits and a run of Latin letters. If its pattern is widened,
    // short_number could return nothing here.
    if (const std::optional<common::TyreSize> size = common::tyre_size(text)) {
        lexical::name(
            composite::short_number(size->width)->words + " ബൈ " + composite::short_number(size->ratio)->words + " " +
                *common::spelled_letters(size->letters, LETTER_WORDS) + " " + composite::short_number(size->rim)->words,
            CODE_WEIGHT, CODE_ID, readings);
    }
}

// A number in scientific notation: 1.5e-3 is 1.5 times ten to the power minus three.
std::optional<std::string> e_notation(std::string_view text) {
    // 0x0D66 is the Malayalam digit zero. A text that e_notation_code takes for a code gets no
    // whole part here, and the function then returns nothing and leaves it to the rest of codes.
    const std::optional<common::ENotation> parts = common::e_notation(text, 0x0D66);
    const std::optional<std::string> whole =
        parts && !common::e_notation_code(text, *parts) ? number::cardinal(parts->whole) : std::nullopt;
    const std::optional<std::string> power = parts ? number::cardinal(parts->exponent) : std::nullopt;
    if (!whole || !power) {
        return std::nullopt;
    }
    std::string words = *whole;
    // Without a fraction, as in "2e5", the decimal word is left out. With one, its digits are read
    // singly: 1.5e-3 becomes one, ദശാംശം, five, then ഗുണം പത്ത് ഘാതം മൈനസ് and three.
    if (!parts->fraction.empty()) {
        words += " ദശാംശം " + *number::digitwise(parts->fraction);
    }
    return words + " ഗുണം പത്ത് ഘാതം " + (parts->minus ? "മൈനസ് " : "") + *power;
}

// Two or more X that mask the digits after them, as of an account (XX1234).
bool is_capital(char32_t c) {
    return c >= 'A' && c <= 'Z';
}

bool masked_run(std::string_view text) {
    return text.size() >= 2 && text.find_first_not_of("Xx") == std::string_view::npos;
}

// Reads codes: powers, capitals with a decimal, Covid names, mixes of letters and digits, and
// dotted versions. Scientific notation and superscript powers return at once. The later patterns
// are tried one after another and may each add a reading for the same text.
void codes(std::string_view text, Readings & readings) {
    if (const std::optional<std::string> scientific = e_notation(text)) {
        lexical::name(*scientific, CODE_WEIGHT, CODE_ID, readings);
        return;
    }
    // Superscripts are rewritten with ^ and the result goes through this same function, so powers
    // are worded in one place, the branch below. The recursion ends because a text already written
    // with ^ holds no superscript to rewrite.
    if (const std::optional<std::string> caret = common::caret_power(text::decode_utf8(text))) {
        codes(*caret, readings);
        return;
    }
    const size_t caret = text.find('^');
    if (caret != std::string_view::npos) {
        const std::string_view a = text.substr(0, caret);
        const std::string_view b = text.substr(caret + 1);
        // A minus before the power is said: 10⁻³ is പത്ത് ഘാതം മൈനസ് മൂന്ന്.
        const bool minus = !b.empty() && b[0] == '-';
        // The three characters allowed for the power include its minus, so ^-10 is read and ^-100
        // is not. The base has up to four characters and is either a number or a single Latin
        // letter, which is kept as it is written.
        if (char_count(b) <= 3 && char_count(a) <= 4) {
            if (std::optional<Words> wb = number::final_cardinal(minus ? b.substr(1) : b)) {
                wb->words.insert(0, minus ? "മൈനസ് " : "");
                std::optional<std::string> base;
                if (const std::optional<Words> wa = number::final_cardinal(a)) {
                    base = wa->words;
                } else if (a.size() == 1 && common::is_ascii_letter(a[0])) {
                    base = std::string(a);
                }
                if (base) {
                    lexical::name(*base + " ഘാതം " + wb->words, wb->penalty + CODE_WEIGHT, CODE_ID, readings);
                }
            }
        }
    }
    // One to four capitals and a decimal, spelled and read as a decimal: PM2.5, a quake's M4.5;
    // a lone V leads a version.
    const size_t digit = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const size_t point = text.find('.');
    // For "PM2.5", digit is 2 and point is 3, so the whole part is "2" and the fraction "5". A
    // text of capitals alone gives npos, which fails the limit of four. "V2.5" is left out here
    // and read as a version at the end of the function.
    if (digit >= 1 && !(digit == 1 && text[0] == 'V') && digit <= 4 && point != std::string_view::npos &&
        point > digit) {
        const std::optional<Words> whole = composite::short_number(text.substr(digit, point - digit));
        const std::optional<std::string> part = whole ? number::digitwise(text.substr(point + 1)) : std::nullopt;
        if (part) {
            lexical::name(*common::spelled_letters(text.substr(0, digit), LETTER_WORDS) + " " + whole->words + " ദശാംശം " +
                              *part,
                          whole->penalty + CODE_WEIGHT, CODE_ID, readings);
        }
    }
    if (text == "H2O" || text == "h2o") {
        lexical::name("എച്ച് രണ്ട് ഒ", CODE_WEIGHT, CODE_ID, readings);
    }
    for (const std::string_view prefix : {"കോവിഡ്-", "COVID-", "Covid-", "covid-"}) {
        if (common::starts_with(text, prefix)) {
            // Up to three characters may follow, and the name is said in Malayalam for the Latin
            // spellings too.
            const std::string_view rest = text.substr(prefix.size());
            const std::optional<Words> w = char_count(rest) <= 3 ? number::final_cardinal(rest) : std::nullopt;
            if (w) {
                lexical::name("കോവിഡ്-" + w->words, w->penalty + CODE_WEIGHT, CODE_ID, readings);
            }
        }
    }
    // Segments: runs of digits, runs of other characters, and each "-" alone.
    struct Segment {
        // A view into the text being read, not a copy. The merging below relies on that when it
        // works out a segment's start from the two data pointers.
        std::string_view text;
        bool             digits;
    };
    std::vector<Segment> segments;
    // Cuts "KL07AB1234" into KL, 07, AB and 1234, and "1-0-1" into five segments. A dash neither
    // joins the segment before it nor takes in the next character, so two dashes in a row stay two
    // segments and can be refused later.
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        const bool digit = is_digit(c);
        const bool joins = !segments.empty() && c != '-' && segments.back().text != "-" &&
                           segments.back().digits == digit;
        if (joins) {
            // Makes the last segment longer by taking a new view from its old start up to i, which
            // next_char has already moved past the current character.
            segments.back().text = text.substr(segments.back().text.data() - text.data(),
                                               i - static_cast<size_t>(segments.back().text.data() - text.data()));
        } else {
            segments.push_back({text.substr(at, i - at), digit});
        }
    }
    const bool any_digits = std::any_of(segments.begin(), segments.end(), [](const Segment & s) { return s.digits; });
    const bool any_letters =
        std::any_of(segments.begin(), segments.end(), [](const Segment & s) { return !s.digits && s.text != "-"; });
    // Three numbers or more joined by dashes, a dose's 1-0-1, are a code too.
    const bool dashed_numbers = segments.size() >= 5;
    // A text with digits and letters needs two segments. One of digits and dashes needs five, so
    // "1-0", with three, is left to the scores and ranges.
    if (segments.size() >= 2 && any_digits && (any_letters || dashed_numbers)) {
        const bool long_code = common::long_capital_digit_code(text);
        std::string spoken;
        int64_t weight = CODE_WEIGHT;
        bool after_dash = false;
        bool ok = true;
        for (size_t k = 0; k < segments.size() && ok; ++k) {
            const Segment & s = segments[k];
            std::string words;
            if (s.text == "-") {
                // A dash has to stand between two other segments. One at the start or the end, or
                // two in a row, makes the whole code unreadable. It is kept in the spoken text
                // with no blank on either side, which is what after_dash is for.
                ok = !spoken.empty() && k + 1 < segments.size() && segments[k + 1].text != "-";
                spoken += '-';
                after_dash = true;
                continue;
            }
            // Four digits after a lone capital, a batch's or a booster's B1062, are no plate's.
            const bool lone_letter_four = k == 1 && char_count(s.text) == 4 && char_count(segments[0].text) == 1;
            // A plate's last group, the 1234 of KL07AB1234.
            const bool plate_four = k == 3 && segments.size() == 4 && segments[1].digits && char_count(s.text) == 4;
            // Three digits or more between capitals, the 1234 of a PAN's ABCDE1234F, are a code's.
            const bool between_capitals = k > 0 && k + 1 < segments.size() && char_count(s.text) >= 3 &&
                                          every_char(segments[k - 1].text, is_capital) &&
                                          every_char(segments[k + 1].text, is_capital);
            // Any one of these tests sends the run to be read digit by digit. In KL07AB1234 the
            // last group qualifies as plate_four, and in B1062 the digits qualify as
            // lone_letter_four. A run that meets none of them is read as a number in the next
            // branch.
            if (s.digits && (char_count(s.text) > 4 || lone_letter_four || plate_four || between_capitals ||
                             (long_code && char_count(s.text) < 4) || (k > 0 && masked_run(segments[k - 1].text)))) {
                // A long run of a code is read digit by digit: EE123456789IN, as is a short run of a
                // long code (1Z999AA1...), the run after a mask (XX1234) and a plate's four.
                const std::optional<std::string> w = number::digitwise(s.text);
                ok = w.has_value();
                words = w.value_or(std::string());
            } else if (s.digits) {
                // A run read as a number adds its penalty to the code's weight; a run read digit
                // by digit adds none.
                const std::optional<Words> w = number::final_cardinal(s.text);
                ok = w.has_value();
                if (ok) {
                    words = w->words;
                    weight += w->penalty;
                }
            } else if (const std::optional<std::string> letters = common::spelled_letters(s.text, LETTER_WORDS)) {
                // Latin letters are spelled out only when spelled_latin_run agrees. Otherwise the
                // run stays in the spoken text as it was written.
                words = common::spelled_latin_run(s.text) ? *letters : std::string(s.text);
            } else if (every_char(s.text, is_malayalam_letter)) {
                words = std::string(s.text);
            } else {
                // A run that is neither Latin letters nor Malayalam letters drops the whole code
                // and not just itself, since spoken is used only when ok is still true at the end.
                ok = false;
            }
            if (ok) {
                if (!spoken.empty() && !after_dash) {
                    spoken += ' ';
                }
                spoken += words;
                after_dash = false;
            }
        }
        if (ok) {
            lexical::name(spoken, weight, CODE_ID, readings);
        }
    }
    std::string prefix;
    std::string_view r = text;
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos) {
        const std::string_view word = text.substr(0, blank);
        // A number after capitals with one point (HR 0.75, GDP 6.5%) is a decimal, no version.
        const bool capitals = word.size() > 1 && every_char(word, [](char32_t c) { return c >= 'A' && c <= 'Z'; });
        const std::string_view number = text.substr(blank + 1);
        // One point gives the same position from both searches, so "HR 0.75" returns here while
        // "HR 1.2.3" goes on. A number without a point also compares equal, as npos with npos, and
        // would be turned away a little later anyway.
        if (capitals && number.find('.') == number.rfind('.')) {
            return;
        }
        // "version 2.0.1" keeps its word as the prefix and leaves "2.0.1" to be read. A label such
        // as pH stays in r, where the first piece, "pH 7", is no number and ends the attempt.
        if (every_char(word, common::is_ascii_letter) && !decimal_label(word)) {
            prefix = std::string(word) + " ";
            r = text.substr(blank + 1);
        }
    } else if (!text.empty() && (text[0] == 'v' || text[0] == 'V')) {
        prefix = std::string(text.substr(0, 1)) + " ";
        r = text.substr(1);
    }
    // A text without any prefix goes on as well, so "1.2.3" and even "2.5" get a reading with
    // ഡോട്ട് here, at a code's weight.
    if (r.find('.') == std::string_view::npos) {
        return;
    }
    std::string spoken = prefix;
    int64_t weight = CODE_WEIGHT;
    size_t at = 0;
    // Reads one piece between points in each round: "2.0.1" gives two, zero and one, joined by
    // ഡോട്ട്. A piece that is no number returns before anything is added, because spoken is local
    // and passed on only after the last piece.
    for (bool first = true;; first = false) {
        const size_t dot = r.find('.', at);
        const std::optional<Words> w =
            number::final_cardinal(r.substr(at, dot == std::string_view::npos ? dot : dot - at));
        if (!w) {
            return;
        }
        spoken += first ? "" : " ഡോട്ട് ";
        spoken += w->words;
        weight += w->penalty;
        if (dot == std::string_view::npos) {
            break;
        }
        at = dot + 1;
    }
    lexical::name(spoken, weight, CODE_ID, readings);
}

// Writes the fields in the order given. The views are read during the call only, so temporaries
// may be passed.
std::string electronic_tag(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string tag;
    common::TagWriter w(tag, "electronic");
    for (const auto & f : fields) {
        w.field(f.first, f.second);
    }
    w.close();
    return tag;
}

// Tests the shape alone: exactly four pieces between points, each of one to three ASCII digits. An
// empty piece, as in "1..2.3", fails.
bool ipv4(std::string_view text) {
    size_t pieces = 0;
    size_t at = 0;
    for (;;) {
        const size_t dot = text.find('.', at);
        const std::string_view p = text.substr(at, dot == std::string_view::npos ? dot : dot - at);
        if (p.empty() || p.size() > 3 || !common::all_ascii_digits(p)) {
            return false;
        }
        ++pieces;
        if (dot == std::string_view::npos) {
            return pieces == 4;
        }
        at = dot + 1;
    }
}

void electronic(std::string_view text, Readings & readings) {
    const size_t at = text.find('@');
    // An @ at the very start leaves no user name, so "@user_01" is no mail address and is read as
    // a handle further down.
    if (at != std::string_view::npos && at > 0) {
        const std::string_view user = text.substr(0, at);
        const std::string_view host = text.substr(at + 1);
        const bool user_ok = every_char(user, [](char32_t c) {
            return common::is_ascii_letter(c) || is_digit(c) || in(U"+-._", c);
        });
        if (user_ok && lexical::domain(host)) {
            readings.push_back({electronic_tag({{"username", user}, {"domain", host}}), ADDRESS_WEIGHT, ADDRESS_ID});
        }
    }
    for (const std::string_view protocol : {"https", "http"}) {
        const std::string head = std::string(protocol) + "://";
        if (common::starts_with(text, head) && text.size() > head.size() &&
            lexical::urlchars(text.substr(head.size()))) {
            readings.push_back(
                {electronic_tag({{"protocol", protocol}, {"domain", text.substr(head.size())}}), ADDRESS_WEIGHT, ADDRESS_ID});
        }
    }
    // A hashtag or a handle: #India, @user_01.
    const bool tag = text.size() > 1 && (text[0] == '#' || text[0] == '@') && every_char(text.substr(1), [](char32_t c) {
                         return common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == '_';
                     });
    // A www address, a bare domain, four numbers with points and a tag share one form, with the
    // whole text as the domain. They are tested together so that a text that fits two of them is
    // added once.
    if ((text.size() > 4 && common::starts_with(text, "www.") && lexical::urlchars(text.substr(4))) ||
        lexical::domain(text) || ipv4(text) || tag) {
        readings.push_back({electronic_tag({{"domain", text}}), ADDRESS_WEIGHT, ADDRESS_ID});
    }
}

// The value of a numeral that takes an ordinal suffix, or 0.
unsigned roman_value(std::string_view numeral) {
    // Used just for numerals with an ordinal suffix, and has gaps: XIII to XIX are not in it, so
    // they return 0 and romans skips them with a suffix. numeral_value covers the full run from 1
    // to 99.
    constexpr std::array<std::pair<std::string_view, unsigned>, 14> VALUES = {{
        {"I", 1}, {"II", 2}, {"III", 3}, {"IV", 4}, {"V", 5}, {"VI", 6}, {"VII", 7},
        {"VIII", 8}, {"IX", 9}, {"X", 10}, {"XI", 11}, {"XII", 12}, {"XX", 20}, {"XXI", 21},
    }};
    for (const auto & v : VALUES) {
        if (v.first == numeral) {
            return v.second;
        }
    }
    return 0;
}

// The value of a numeral of 1 to 99 written in the usual way, or 0.
unsigned numeral_value(std::string_view numeral) {
    constexpr std::array<std::string_view, 10> TENS = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    constexpr std::array<std::string_view, 10> UNITS = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    // Builds the usual spelling of each number and compares it: 14 is "X" and "IV", so "XIV"
    // returns 14. A spelling like "IIII" matches none and returns 0, as do an empty text and
    // numerals from C on.
    for (unsigned n = 1; n < 100; ++n) {
        const std::string_view tens = TENS[n / 10];
        if (numeral.size() == tens.size() + UNITS[n % 10].size() && common::starts_with(numeral, tens) &&
            numeral.substr(tens.size()) == UNITS[n % 10]) {
            return n;
        }
    }
    return 0;
}

// Callers depend on the order of the fields: the key is written before the numeral or after it, as
// it stands in the text.
std::string roman_tag(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    std::string tag = "roman { preserve_order: true";
    for (const auto & f : fields) {
        tag += ' ';
        common::field(tag, f.first, f.second);
    }
    return tag + " }";
}

// Goes through the listed numerals and looks for each at the start or the end of the text. A
// numeral may follow a key word, come before one, or carry an ordinal suffix.
void romans(std::string_view text, Readings & readings) {
    // Both suffixes are listed with and without a hyphen. None of the four begins with another, so
    // a text matches at most one of them and their order does not matter.
    const std::pair<std::string_view, const text::Table *> suffixes[] = {
        {"-ാമത്തെ", &numeric::ordinals_mathe()},
        {"ാമത്തെ", &numeric::ordinals_mathe()},
        {"-ാം", &numeric::ordinals()},
        {"ാം", &numeric::ordinals()},
    };
    for (const text::Row & row : lexical::romans().rows) {
        const std::string_view n = row.key;
        const bool first = common::starts_with(text, n);
        if (!first && !common::ends_with(text, n)) {
            continue;
        }
        const int64_t weight = row.weight + ROMAN_WEIGHT;
        for (const char joint : {'-', ' '}) {
            // The key comes first and the numeral last, with a hyphen or a blank between. The size
            // test comes before the index, so a text that is nothing but the numeral is not read
            // before its start.
            if (common::ends_with(text, n) && text.size() > n.size() && text[text.size() - n.size() - 1] == joint) {
                const std::string_view c = text.substr(0, text.size() - n.size() - 1);
                if (lexical::roman_key(c)) {
                    readings.push_back(
                        {roman_tag({{"key_cardinal", common::nbsp_for_blanks(c)}, {"integer", std::string(n)}}), weight,
                         ROMAN_ID});
                }
            }
            if (common::starts_with(text, n) && text.size() > n.size() && text[n.size()] == joint) {
                const std::string_view c = text.substr(n.size() + 1);
                // A numeral before the word it counts is its ordinal: II ലോക മഹായുദ്ധം is the second.
                const unsigned value = numeral_value(n);
                const std::optional<std::string> ordinal =
                    value == 0 ? std::nullopt : datetime::lookup(numeric::ordinals(), std::to_string(value));
                // A counted word takes the ordinal: II has the value 2, and the ordinals table is
                // searched for "2". When the word is not counted, or there is no ordinal, a key
                // word still gives the numeral as a plain number.
                if (lexical::counted_key(c) && ordinal) {
                    readings.push_back(
                        {roman_tag({{"default_ordinal", *ordinal}, {"key_cardinal", common::nbsp_for_blanks(c)}}),
                         weight, ROMAN_ID});
                } else if (lexical::roman_key(c)) {
                    readings.push_back(
                        {roman_tag({{"integer", std::string(n)}, {"key_cardinal", common::nbsp_for_blanks(c)}}), weight,
                         ROMAN_ID});
                }
            }
        }
        const unsigned value = roman_value(n);
        if (!first || n.size() > 4 || value == 0) {
            continue;
        }
        for (const auto & s : suffixes) {
            if (!common::starts_with(text.substr(n.size()), s.first)) {
                continue;
            }
            // The longer suffix is read for values below 20 only, so XX and XXI take just the
            // shorter one.
            const bool mathe = s.first.find("മത്തെ") != std::string_view::npos;
            if (mathe && value >= 20) {
                continue;
            }
            std::optional<std::string> word = datetime::lookup(*s.second, std::to_string(value));
            if (!word) {
                continue;
            }
            // After the suffix comes either the end of the text or a blank and a key word.
            // Anything else gives no reading. These two forms weigh ROMAN_WEIGHT alone, without
            // the row's own weight.
            const std::string_view after = text.substr(n.size() + s.first.size());
            if (after.empty()) {
                readings.push_back({roman_tag({{"default_ordinal", *word}}), ROMAN_WEIGHT, ROMAN_ID});
            } else if (after[0] == ' ' && lexical::roman_key(after.substr(1))) {
                readings.push_back(
                    {roman_tag({{"default_ordinal", *word}, {"key_cardinal", common::nbsp_for_blanks(after.substr(1))}}),
                     ROMAN_WEIGHT, ROMAN_ID});
            }
        }
    }
}

// Joins single capitals written with points, "A.B.C." or "A. B. C.", into one word of capitals,
// "ABC".
void initialisms(std::string_view text, Readings & readings) {
    if (text.empty() || text[0] < 'A' || text[0] > 'Z' || text.find('.') == std::string_view::npos) {
        return;
    }
    const std::string_view t = common::ends_with(text, ".") ? text.substr(0, text.size() - 1) : text;
    // "A. B. C" split at the bare point gives " B", which is two characters and fails, and "A.B.C"
    // has no point with a blank to split at. So at most one of the two separators gives a reading.
    for (const std::string_view sep : {". ", "."}) {
        std::string joined;
        size_t pieces = 0;
        bool ok = true;
        size_t at = 0;
        for (;;) {
            const size_t next = t.find(sep, at);
            const std::string_view p = t.substr(at, next == std::string_view::npos ? next : next - at);
            ok = ok && p.size() == 1 && p[0] >= 'A' && p[0] <= 'Z';
            joined += p;
            ++pieces;
            if (next == std::string_view::npos || !ok) {
                break;
            }
            at = next + sep.size();
        }
        // Three letters are the least, so "A.B." gives nothing here.
        if (ok && pieces >= 3) {
            lexical::name(joined, LIST_WEIGHT, LIST_ID, readings);
        }
    }
}

// A quick filter that looks at the last character only. True means that some unit ends in that
// character, not that the text ends in a unit. The list is built from the unit table on the first
// call, and it has to be sorted for the binary search.
bool has_unit_suffix(std::string_view text) {
    static const std::vector<char32_t> ENDS = [] {
        std::vector<char32_t> ends;
        for (const text::Row & row : amount::units().rows) {
            if (!row.key.empty()) {
                ends.push_back(common::last_char(row.key));
            }
        }
        std::sort(ends.begin(), ends.end());
        ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
        return ends;
    }();
    return std::binary_search(ENDS.begin(), ENDS.end(), common::last_char(text));
}

}  // namespace

// The text must not be empty, since its first character and last byte are read at once.
// unit_matched tells that a unit has already been found, and then a text with digits is not
// searched for units again.
void all(std::string_view text, bool unit_matched, Readings & readings) {
    size_t i = 0;
    const char32_t c0 = text::next_char(text, i);
    const bool digit0 = is_digit(c0);
    const bool numeric_start = digit0 || c0 == '-' || c0 == U'−';
    // A text ending in a blank can only be a telephone number here; no other recogniser sees it.
    if (text.back() == ' ') {
        if ((digit0 || c0 == '+' || c0 == '(') && phone_chars(text)) {
            lexical::telephone(text, readings);
        }
        return;
    }
    if (lexical::listed_lead(text)) {
        // Walks on from the first row found until the key changes, so a word listed several times
        // gets a reading for each row.
        for (const text::Row & row : lexical::whitelist().exact(text)) {
            if (row.key != text) {
                break;
            }
            lexical::name(row.value, row.weight + LIST_WEIGHT, LIST_ID, readings);
        }
    }
    initialisms(text, readings);
    // Declared out here because money_ranges at the end needs it. It stays false for a text
    // without digits or without a currency.
    bool currency_inside = false;
    if (!has_digit(text)) {
        // A letter and its power: x².
        if (text.size() > 1 && common::is_ascii_letter(c0) &&
            every_char(text.substr(1), [](char32_t c) { return in(U"⁰¹²³⁴⁵⁶⁷⁸⁹", c); })) {
            codes(text, readings);
        }
        // A formula with subscript digits reads them as its other digits: CO₂ as CO2.
        if (const std::optional<std::string> plain = common::subscript_formula(text)) {
            codes(*plain, readings);
        }
        // The ranges hold the single-character fractions: ¼, ½ and ¾, and those from ⅐ to ⅞. They
        // are not digits to has_digit, so they are handled in this branch, with a unit after them
        // when there is one.
        if (some_char(text, [](char32_t c) { return (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215E); })) {
            numeric::classify(text, readings);
            if (has_unit_suffix(text)) {
                amount::measure(text, readings);
            }
        }
    } else {
        if ((numeric_start || c0 == U'©' || c0 == U'§') &&
            every_char(text, [](char32_t c) { return is_digit(c) || in(EXPRESSION_CHARS, c); })) {
            expressions(text, readings);
        }
        if (numeric_start) {
            // A text with a colon is a time, a ratio or a verse, and other recognisers read those.
            if (text.find(':') == std::string_view::npos) {
                numeric::classify(text, readings);
            }
            // The last character is checked first because it is cheap; then a unit key has to
            // match in full. One match is enough, since measure gets the whole text and not the
            // row that matched.
            if (!unit_matched && has_unit_suffix(text)) {
                for (const text::Row & row : amount::units().rows) {
                    if (common::ends_with(text, row.key)) {
                        amount::measure(text, readings);
                        break;
                    }
                }
            }
        }
        // The Malayalam abbreviation of the rupee opens an amount too (രൂ.1,500, രൂ500).
        const bool trigger = some_char(text, [](char32_t c) { return (c >= 'A' && c <= 'Z') || in(CURRENCY_TRIGGERS, c); }) ||
                             common::starts_with(text, RUPEE_ABBREVIATION);
        if (trigger) {
            bool prefix = false;
            // A currency key anywhere in the text sets currency_inside, but a single amount is
            // read only when the text begins with a number or with a key. The flag alone is enough
            // to try a money range later.
            for (const text::Row & row : amount::currencies().rows) {
                currency_inside = currency_inside || text.find(row.key) != std::string_view::npos;
                prefix = prefix || common::starts_with(text, row.key);
            }
            if (currency_inside && (numeric_start || prefix)) {
                amount::money(text, readings);
            }
        }
        datetime::dates(text, numeric_start, readings);
        datetime::zone_offset(text, readings);
        coordinate(text, readings);
        tyre_size(text, readings);
        // The letters let a time with am or pm through when it has no colon, as in "5 pm".
        if (digit0 && text.find_first_of(":AaPp") != std::string_view::npos) {
            datetime::time(text, readings);
        }
        if ((digit0 || c0 == '+' || c0 == '(') && phone_chars(text)) {
            lexical::telephone(text, readings);
        }
        const bool code_start = common::is_ascii_letter(c0) || numeric_start || is_malayalam_letter(c0);
        const bool code_chars = every_char(text, [](char32_t c) {
            return common::is_ascii_letter(c) || common::is_ascii_digit(c) || is_malayalam(c) ||
                   in(U" -.^\u200C\u200D⁰¹²³⁴⁵⁶⁷⁸⁹⁻", c);
        });
        // A blank is allowed only after a Latin first letter, as in "version 2.0.1" or "PM 2.5".
        // The two invisible characters in the set above are the joiner and the non-joiner, which
        // occur inside Malayalam words.
        if (code_start && code_chars && (text.find(' ') == std::string_view::npos || common::is_ascii_letter(c0))) {
            codes(text, readings);
        }
    }
    if (text.find_first_of("#@./") != std::string_view::npos) {
        electronic(text, readings);
    }
    // A text without any of these capitals holds no numeral, so the walk through the whole table
    // is saved.
    if (text.find_first_of("CDILMVX") != std::string_view::npos) {
        romans(text, readings);
    }
    // Every amount of money holds a digit and begins or ends with a currency key.
    if (currency_inside) {
        money_ranges(text, readings);
    }
}

namespace composite {

// Takes one to six digits and refuses everything else, an empty text included. Callers lean on
// that limit when they pass the same digits to stoi or stoul.
std::optional<Words> short_number(std::string_view text) {
    const size_t n = char_count(text);
    if (n == 0 || n > 6 || !number::ascii_digits(text)) {
        return std::nullopt;
    }
    return number::final_cardinal(text);
}

std::optional<Words> spoken_clock(std::string_view text) {
    size_t parts = 0;
    size_t at = 0;
    for (;;) {
        const size_t colon = text.find(':', at);
        const std::string_view p = text.substr(at, colon == std::string_view::npos ? colon : colon - at);
        const size_t n = char_count(p);
        // The first part has one or two digits and the later ones exactly two: 8:30 and 10:15:20
        // pass, 8:5 does not.
        if ((parts == 0 ? (n < 1 || n > 2) : n != 2) || !number::ascii_digits(p)) {
            return std::nullopt;
        }
        ++parts;
        if (colon == std::string_view::npos) {
            break;
        }
        at = colon + 1;
    }
    // Two or three parts are needed, so a plain number, which is one part, is no clock time.
    if (parts < 2 || parts > 3) {
        return std::nullopt;
    }
    // The time is read into a list of its own, and the reading with the smallest weight is kept,
    // the first one when two are equal.
    Readings times;
    datetime::time(text, times);
    const Reading * best = nullptr;
    for (const Reading & r : times) {
        if (best == nullptr || r.weight < best->weight) {
            best = &r;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    // The reading is a tag and not yet words. It is wrapped as a token so that it can be parsed,
    // must hold exactly one group of fields, and those fields are then put into words.
    const std::string wrapped = "tokens { " + best->text + " }";
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(wrapped);
    if (!tokens || tokens->empty() || (*tokens)[0].size() != 1 ||
        (*tokens)[0][0].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const tag::FieldList & inner = (*tokens)[0][0].value.dict;
    const std::optional<std::string> words = verbalize::one(inner);
    if (!words) {
        return std::nullopt;
    }
    // Taking 1020000 off turns the weight into a penalty like that of a number, because emit adds
    // a full phrase weight again. A time weighing 1020500 would return 500.
    return Words{*words, best->weight - 1020000};
}

// Callers pass the penalty only, not a full weight. It may be negative, as for a fiscal year.
void emit(std::string_view words, int64_t weight, Readings & readings) {
    lexical::name(words, PHRASE_WEIGHT + weight, PHRASE_ID, readings);
}

// Reads a ruler's numeral after a name as an ordinal noun, and returns the end of the match with
// its tag. The last two arguments to regnal_numeral are the bounds of the Malayalam block.
std::optional<std::pair<size_t, std::string>> regnal(std::u32string_view chars, size_t start) {
    const std::optional<common::RegnalNumeral> r = common::regnal_numeral(chars, start, 0x0D00, 0x0D7F);
    const unsigned value = r ? numeral_value(r->numeral) : 0;
    const std::optional<std::string> ordinal =
        value == 0 ? std::nullopt : datetime::lookup(numeric::ordinals(), std::to_string(value));
    constexpr std::string_view AM = "\u0D02";
    // The ordinal must end in this sign because the next step cuts it off to add the noun's
    // ending. A word before the numeral that is a key for Roman numerals is refused, as romans
    // reads the numeral after it as a plain number.
    if (!ordinal || !common::ends_with(*ordinal, AM) || lexical::roman_key(r->word_before)) {
        return std::nullopt;
    }
    // The ordinal "രണ്ടാം" as the regnal noun "രണ്ടാമൻ".
    const std::string words = ordinal->substr(0, ordinal->size() - AM.size()) + "\u0D2E\u0D7B";
    return std::make_pair(r->end, roman_tag({{"default_ordinal", words}}));
}

// Reads a number with a capital after it, such as 12A after the word for a seat, gate, room or
// route: the number first, then the letter's name. Without one of the listed words there is no
// reading.
std::optional<std::pair<size_t, std::string>> numbered_letter(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberedCapital> seat = common::numbered_capital(
        chars, start,
        {U"സീറ്റ്", U"റൺവേ", U"RWY", U"runway", U"ഗേറ്റ്", U"മുറി", U"നം.", U"നമ്പർ", U"നിര", U"പ്ലാറ്റ്ഫോം", U"വകുപ്പ്", U"സെക്ഷൻ",
         U"Gate", U"Seat", U"Platform", U"gate", U"seat", U"ബസ്", U"റൂട്ട്"});
    if (!seat) {
        return std::nullopt;
    }
    // Dereferenced below without a test, so the digits that numbered_capital returns must fit
    // short_number's limit of six.
    const std::optional<Words> number = short_number(seat->digits);
    return std::make_pair(
        seat->end,
        lexical::name_tag(number->words + " " + *common::spelled_letters(std::string(1, seat->capital), LETTER_WORDS)));
}

// Reads two numbers with a slash, said as ബൈ for a blood pressure such as 120/80 after BP, and as
// സ്ലാഷ് for a number after a label such as നം. or കേസ്.
std::optional<std::pair<size_t, std::string>> numbered_slash(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view WORDS[] = {U"നം.",   U"No.",  U"നമ്പർ",   U"നിയമം",
                                                    U"ഉത്തരവ്", U"ചട്ടം", U"ടി.സി.", U"കേസ്"};
    static constexpr std::u32string_view PRESSURE_WORDS[] = {U"രക്തസമ്മർദ്ദം", U"ബിപി", U"BP"};
    const bool pressure = common::any_word_before(chars, start, PRESSURE_WORDS);
    std::optional<common::SlashNumbers> numbers =
        pressure ? common::slash_numbers(chars, start) : common::labelled_slash(chars, start, WORDS, {U"വിലാസം"});
    // A case ending glued to the year, perhaps after a hyphen, joins it: കേസ് 123/2024ൽ,
    // 123/2024-ലെ.
    std::string ending;
    // Runs when the plain form was not found or a hyphen follows it. For "123/2024-ലെ" the digits
    // and slash end at the hyphen, letters starts after it, and after stops at the end of the
    // ending.
    if (!pressure && (!numbers || common::char_at(chars, numbers->end) == '-')) {
        size_t end = start;
        while (end < chars.size() && end - start < 10 && (common::is_ascii_digit(chars[end]) || chars[end] == '/')) {
            ++end;
        }
        const size_t letters = end + (common::char_at(chars, end) == '-' ? 1 : 0);
        size_t after = letters;
        while (after < chars.size() && after - letters < 8 && chars[after] >= 0x0D00 && chars[after] <= 0x0D7F) {
            ++after;
        }
        // The sequence is cut at the end of the digits, so that labelled_slash sees the number as
        // if no letters were glued to it.
        std::optional<common::SlashNumbers> glued =
            after > letters && !common::is_alphanumeric(common::char_at(chars, after))
                ? common::labelled_slash(chars.substr(0, end), start, WORDS, {U"വിലാസം"})
                : std::nullopt;
        // Replaces the earlier match only when this one succeeds. The end moves past the ending,
        // so that the caller does not read those letters a second time.
        if (glued) {
            ending = text::encode_utf8(chars.substr(letters, after - letters));
            glued->end = after;
            numbers = std::move(glued);
        }
    }
    const std::optional<Words> a = numbers ? short_number(numbers->first) : std::nullopt;
    const std::optional<Words> b = numbers ? short_number(numbers->second) : std::nullopt;
    if (!a || !b) {
        return std::nullopt;
    }
    // The ending belongs to the second number, so it is joined to that number's words and not just
    // appended to the text.
    const std::string second = ending.empty() ? b->words : verbalize::with_ending(b->words, ending);
    return std::make_pair(numbers->end, lexical::name_tag(a->words + (pressure ? " ബൈ " : " സ്ലാഷ് ") + second));
}

// Gives code outside access to the letter names, since the table itself is local to this unit.
std::optional<std::string> letter_names(std::string_view text) {
    return common::spelled_letters(text, LETTER_WORDS);
}

}  // namespace composite
}  // namespace talvex_textnorm::lang::ml
