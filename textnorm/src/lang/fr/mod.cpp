/*
 * Turns French text into spoken words in stages: the text is rewritten into forms that read
 * plainly, classifiers offer weighted candidates at a position, and the tag fields of the chosen
 * ones become words. Union sends a position to the taggers its first character allows and marks
 * each candidate's identifier with its tagger, which is how a later materialize call finds its way
 * back. French ties these parts together and is handed out by grammar(). Joined words get a last
 * pass for elision. The functions that read cardinals, decimals and dates return nothing when a
 * required field is missing or an unexpected one is left over.
 */
#include "mod.h"

#include "taggers/cardinal.h"
#include "taggers/date.h"
#include "taggers/decimals.h"
#include "taggers/fraction.h"
#include "taggers/ordinal.h"
#include "taggers/range.h"
#include "taggers/time.h"
#include "taggers/whitelist.h"
#include "taggers/word.h"
#include "verbalizers/fraction.h"
#include "verbalizers/ordinal.h"

#include "../common.h"
#include "../punctuation.h"

#include <algorithm>
#include <iterator>

namespace talvex_textnorm::lang::fr {

namespace {

// Full month names from January to December, handed as one table to the steps that name the month
// of a pointed date. A change of order would change which month is said.
constexpr common::MonthNames MONTH_NAMES = {U"janvier", U"février", U"mars",      U"avril",   U"mai",      U"juin",
                                            U"juillet", U"août",    U"septembre", U"octobre", U"novembre", U"décembre"};

// The weight by which materialize knows a word candidate without looking at its identifier. It has
// to match the weight the word tagger gives, and another tagger that used it would have its
// candidates written by the word tagger instead.
constexpr int64_t WORD_WEIGHT = 200000000;

// A tagger's number is the thousands part of its candidates' identifiers, so its own identifiers
// must stay within 0 to 999: 5 from FRACTION becomes 3005, but 1005 from FRACTION would become
// 4005 and be taken for ORDINAL's. MEMBER_COUNT must stay last, as materialize uses it as the
// upper bound.
enum Member : size_t { WHITELIST, DATE, CARDINAL, FRACTION, ORDINAL, DECIMAL, WORD, RANGE, TIME, MEMBER_COUNT };

// Dispatches to the taggers that may match at a position, by its first character; a
// member's candidates carry its number times 1000 in their identifier.
class Union final : public lattice::Classifier {
public:
    // Needs pos to be below chars.size(), as the first character is read unchecked. Candidates are
    // appended in the order of the chosen list, those of WHITELIST first and those of WORD last.
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        for (Member m : members_at(chars[pos])) {
            // The list may already hold entries from the caller or from a member handled before,
            // so the offset goes only to those added from here on; adding it twice to an entry
            // would move it to another member.
            const size_t from = out.size();
            tagger(m).candidates(chars, pos, out);
            for (size_t k = from; k < out.size(); ++k) {
                out[k].id += static_cast<int32_t>(m * 1000);
            }
        }
    }

    void materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const override {
        if (!candidate.text.empty()) {
            return;
        }
        // The division recovers the member: 8002 gives 8, TIME, and 2999 gives 2, CARDINAL. A word
        // is known by its weight first, whatever its identifier says.
        int64_t m = candidate.weight == WORD_WEIGHT ? static_cast<int64_t>(WORD) : floor_div(candidate.id, 1000);
        // An identifier outside the members' range falls to the word tagger. Setting m here, and
        // not leaving it to the default case of the switch, makes the offset below the word
        // tagger's as well.
        if (m < 0 || m >= static_cast<int64_t>(MEMBER_COUNT)) {
            m = WORD;
        }
        const int32_t offset = static_cast<int32_t>(m * 1000);
        // The tagger must see the identifier it gave itself, since a lookup such as
        // lazy::Scratch::fill compares it exactly; with 3005 in place of 5 no entry would match
        // and the text would stay empty.
        candidate.id -= offset;
        tagger(static_cast<Member>(m)).materialize(chars, pos, candidate);
        candidate.id += offset;
    }

private:
    // Rounds down where the built-in division rounds toward zero: -1 / 1000 is 0 there, which
    // would name WHITELIST, while this gives -1, which materialize turns into WORD. The correction
    // is right for a positive b, as the one caller passes.
    static int64_t floor_div(int64_t a, int64_t b) {
        const int64_t q = a / b;
        return (a % b != 0 && a < 0) ? q - 1 : q;
    }

    // A view of one of the constant lists in members_at, with the begin and end that a range-based
    // for needs. It owns nothing; the lists are static, so it stays valid after the function
    // returns.
    struct Members {
        const Member * first;
        size_t         count;
        const Member * begin() const { return first; }
        const Member * end() const { return first + count; }
    };

    // Picks the list from one character alone, so a tagger that is not listed for a character can
    // never start a match there. A new way to begin a reading, such as another sign, has to be
    // added here as well as in the tagger.
    static Members members_at(char32_t c) {
        static constexpr Member AT_DIGIT[] = {WHITELIST, DATE, CARDINAL, FRACTION, ORDINAL, DECIMAL, TIME, WORD};
        static constexpr Member AT_L[] = {WHITELIST, DATE, WORD};
        // RANGE is offered at the dash or colon itself and not at a digit, so the number before
        // the mark has to come from a candidate of its own.
        static constexpr Member AT_MINUS[] = {WHITELIST, CARDINAL, FRACTION, DECIMAL, RANGE, WORD};
        static constexpr Member AT_EN_DASH_OR_COLON[] = {WHITELIST, RANGE, WORD};
        static constexpr Member AT_VULGAR[] = {WHITELIST, FRACTION, TIME, WORD};
        // Chosen at I, V and X only, so a numeral that begins with another Roman capital, such as
        // L or C, is not offered to ORDINAL.
        static constexpr Member AT_ROMAN[] = {WHITELIST, ORDINAL, WORD};
        static constexpr Member OTHER[] = {WHITELIST, WORD};
        if (common::is_ascii_digit(c)) {
            return {AT_DIGIT, std::size(AT_DIGIT)};
        }
        if (c == 'l') {
            return {AT_L, std::size(AT_L)};
        }
        if (taggers::cardinal::is_minus(c)) {
            return {AT_MINUS, std::size(AT_MINUS)};
        }
        if (c == 0x2013 || c == ':') {
            return {AT_EN_DASH_OR_COLON, std::size(AT_EN_DASH_OR_COLON)};
        }
        if (taggers::fraction::is_vulgar(c)) {
            return {AT_VULGAR, std::size(AT_VULGAR)};
        }
        if (c == 'I' || c == 'V' || c == 'X') {
            return {AT_ROMAN, std::size(AT_ROMAN)};
        }
        return {OTHER, std::size(OTHER)};
    }

    const lattice::Classifier & tagger(Member m) const {
        switch (m) {
        case WHITELIST:
            return whitelist_;
        case DATE:
            return date_;
        case CARDINAL:
            return cardinal_;
        case FRACTION:
            return fraction_;
        case ORDINAL:
            return ordinal_;
        case DECIMAL:
            return decimal_;
        case RANGE:
            return range_;
        case TIME:
            return time_;
        // WORD has no case of its own and arrives here; so would a new member whose case was
        // forgotten, which would then be read by the word tagger without notice.
        default:
            return word_;
        }
    }

    taggers::whitelist::WhiteList whitelist_;
    taggers::date::Date           date_;
    taggers::cardinal::Cardinal   cardinal_;
    taggers::fraction::Fraction   fraction_;
    taggers::ordinal::Ordinal     ordinal_;
    taggers::decimals::Decimal    decimal_;
    taggers::word::Word           word_;
    taggers::range::Range         range_;
    taggers::time::Time           time_;
};

// Runs of marks and markup spans; nothing at a space or an ASCII letter or digit.
class Punct final : public lattice::Classifier {
public:
    Punct() : marks_(common::Punctuation::en(2100000)) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        const char32_t c = chars[pos];
        // Leaves blanks, ASCII letters and digits to the other classifiers; an accented letter is
        // not ASCII and goes on to marks_.
        if (c == ' ' || common::is_ascii_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return;
        }
        // A per mille sign and an inch mark stand alone, so that "0,8 ‰." and "27″," still read them.
        marks_.spans_with_singletons(chars, pos, U"\u2030\u2033", out);
    }
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

private:
    common::Punctuation marks_;
};

// The words with "de", "que", "lorsque" and "puisque" elided before "un" and "une", as a
// number read after them gives them: "de un euro" as "d'un euro", "que une fois" as "qu'une fois".
std::string elided(const std::string & words) {
    // These are compared as whole words, in small and capital form, and each ends in a one-byte e,
    // which the cut below relies on. An entry with another ending would lose a letter that French
    // does not elide.
    static constexpr std::string_view ELIDED[] = {"de", "De", "que", "Que", "lorsque", "Lorsque", "puisque", "Puisque"};
    std::string out;
    size_t start = 0;
    while (start < words.size()) {
        size_t end = words.find(' ', start);
        end = end == std::string::npos ? words.size() : end;
        const std::string_view word(words.data() + start, end - start);
        // The following word ends at a blank or a mark, so that "de un, deux" still finds "un". It
        // is only looked at here and gets copied on its own turn of the loop.
        const size_t next_end = end < words.size() ? words.find_first_of(" .,;:!?", end + 1) : end;
        // After the last word, end + 1 lies one past the length, and next_end may be npos; both
        // are clipped to the length, which leaves an empty next instead of a pointer beyond the
        // text.
        const std::string_view next(words.data() + std::min(end + 1, words.size()),
                                    std::min(next_end, words.size()) - std::min(end + 1, words.size()));
        const bool elide = std::find(std::begin(ELIDED), std::end(ELIDED), word) != std::end(ELIDED) &&
                           (next == "un" || next == "une");
        if (elide) {
            // The blank goes with the e, which joins the two words. In "de un euro", "de" gives
            // "d'", then "un " and "euro" follow unchanged: "d'un euro".
            out.append(word.substr(0, word.size() - 1)).append("'");
        } else {
            out.append(word).append(end < words.size() ? " " : "");
        }
        start = end + 1;
    }
    return out;
}

// A cartridge's calibre, ".308 Win." or "Calibre .22", as hunters say it ("308 Winchester").
std::optional<std::u32string> calibres_named(std::u32string_view chars) {
    return common::calibres_named(chars, common::CALIBRE_MAKERS, {U"calibre", U"Calibre"});
}

// A printer's speed in ppm, "Imprimante laser 25 ppm": pages par minute where the text names a printer;
// elsewhere ppm stays parts per million.
std::optional<std::u32string> printer_speeds(std::u32string_view chars) {
    return common::printer_speeds_as(chars, {U"mprimante", U"mprime"}, U"pages par minute");
}

// A shutter's time, "1/250 s" or "1/4 s", written "1/250 de seconde", so that the fraction
// reads before its unit: un deux cent cinquantième de seconde.
std::optional<std::u32string> shutter_times(std::u32string_view chars) {
    // Stays empty until the first match, so that a text without a shutter's time is answered with
    // nothing and never copied. The index copied marks how far the input has been taken over.
    std::optional<std::u32string> out;
    size_t copied = 0;
    // Written as an addition because size() - 3 would wrap round for a text of fewer than three
    // characters. The shortest match has four, "1/4s".
    for (size_t p = 0; p + 3 < chars.size(); ++p) {
        // A 1 that belongs to a longer number or to a chain of slashes is passed over: "11/4 s",
        // "2,1/4 s" and "3/1/4 s" all fail on the character before it.
        if (chars[p] != '1' || chars[p + 1] != '/' ||
            (p > 0 && (common::is_alphanumeric(chars[p - 1]) || text::among(U"/.,", chars[p - 1])))) {
            continue;
        }
        // For "1/250 s" den_end is 5 and unit is 6; for the glued "1/250s" both are 5.
        const size_t den_end = common::digit_run_end(chars, p + 2);
        const size_t unit = den_end + (common::char_at(chars, den_end) == ' ' ? 1 : 0);
        // The lower number needs one to four digits and no leading zero, and the s must stand
        // alone: "1/4 sec" fails at the letter after it, "1/4 s'il" at the apostrophe. These
        // places may lie past the end, so they are read through char_at and not by index.
        if (den_end == p + 2 || den_end > p + 6 || chars[p + 2] == '0' || common::char_at(chars, unit) != 's' ||
            common::is_alphanumeric(common::char_at(chars, unit + 1)) ||
            text::among(U"'\u2019", common::char_at(chars, unit + 1))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // The s and the blank before it are left out, and copying goes on behind them: "pose 1/250
        // s, f/8" gives "pose 1/250 de seconde, f/8".
        out->append(chars.substr(copied, den_end - copied)).append(U" de seconde");
        copied = unit + 1;
        p = unit;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The check digits of an IBAN as a number.
std::optional<std::string> iban_check(std::string_view digits) {
    std::string words;
    lazy::Text out(words);
    // The length is tested first, as both digits are then read by index. By the time the optional
    // copies words, w_double has written into it; a pair that it refuses gives nothing.
    return digits.size() == 2 && taggers::cardinal::w_double(digits[0], digits[1], out) ? std::optional(words)
                                                                                        : std::nullopt;
}

// A number said alone, as a tyre's size is.
std::optional<std::string> number_said_alone(std::string_view digits) {
    std::string words;
    lazy::Text out(words);
    taggers::cardinal::reading_into(text::decode_utf8(digits), out);
    return words.empty() ? std::nullopt : std::optional(words);
}

// The index is the digit itself, so the order from zero to nine is fixed. The constructor of
// French spells the same names in UTF-8 for its own classifiers, so a changed spelling must be
// changed there too.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"zéro", U"un",  U"deux", U"trois", U"quatre",
                                                             U"cinq", U"six", U"sept", U"huit",  U"neuf"};

// The French name of an ASCII capital, as a code spelled out says it: "L" as "elle".
std::optional<std::string> letter_name(std::string_view letter) {
    // An entry's place is its letter's distance from A: "C" gives 2, "cé". The names of W and Y
    // are two words with a plain blank between them.
    static constexpr std::string_view NAMES[] = {
        "a",    "bé", "cé", "dé", "e",    "effe", "gé", "ache", "i",  "ji",        "ka",  "elle",   "emme",
        "enne", "o",  "pé", "ku", "erre", "esse", "té", "u",    "vé", "double vé", "ixe", "i grec", "zède"};
    // The size is tested before the first byte, so an empty text is never indexed. A small letter
    // gives nothing, and so does an accented capital, which takes more than one byte in UTF-8.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
        return std::nullopt;
    }
    return std::string(NAMES[letter[0] - 'A']);
}

// The text with each "IV" of a dose's route after its unit or "en" ("1 g IV", "en IV") written as
// its letters' names, "i vé", no Roman four. Nothing when the text holds none.
std::optional<std::u32string> intravenous_letters_named(std::u32string_view chars) {
    // An IV after another word, as in "Henri IV", is not touched here, since none of these stands
    // before it.
    static constexpr std::u32string_view BEFORE[] = {U"g", U"mg", U"µg", U"ml", U"mL", U"UI", U"en", U"En"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    // The search goes on behind each hit whether or not it was rewritten. A hit that is skipped
    // leaves copied where it is, so its letters go over with the next piece or with the tail.
    for (size_t at = chars.find(U"IV"); at != std::u32string_view::npos; at = chars.find(U"IV", at + 2)) {
        // The character after the hit must not be a letter or digit, so "IVG" is left alone even
        // behind a unit.
        if (common::is_alphanumeric(common::char_at(chars, at + 2)) || !common::any_word_before(chars, at, BEFORE)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // In "1 g IV" the hit is at 4: "1 g " is copied, "i vé" follows, and copied moves to 6.
        out->append(chars.substr(copied, at - copied)).append(U"i vé");
        copied = at + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A match's minute with added time drops its mark: "45+2'" reads as the two numbers it adds.
std::optional<std::u32string> added_time_marks_dropped(std::u32string_view chars) {
    return common::marked_minutes_as(
        chars, U"plus",
        [](std::u32string_view, const common::MarkedMinute & minute) -> std::optional<std::u32string_view> {
            // An empty text and no text are different answers: the first puts nothing in the
            // mark's place, the second offers no replacement at all, as for a plain "45'".
            return minute.added ? std::optional<std::u32string_view>(U"") : std::nullopt;
        });
}

class French final : public pipeline::Grammar {
public:
  // The digit names stand in order from zero, once for the IBANs and once for the long codes.
  // Members are built in the order of their declarations, not of this list; classifiers_ is filled
  // in the body, when the classifiers it points to exist.
  French()
      : formula_({"égale", "au carré", "au cube", common::spaced_letters}, 1010000),
        ibans_({"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}, iban_check, U"FR", 25,
               1010000),
        codes_({"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}, 13, 7, 1010000) {
      classifiers_.push_back(&union_);
      classifiers_.push_back(&formula_);
      classifiers_.push_back(&ibans_);
      classifiers_.push_back(&codes_);
  }

    std::string_view              code() const override { return "fr"; }
    lattice::Shape                shape() const override { return lattice::Shape::of(6); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier *   punct() const override { return &punct_; }
    // A result spaced between its teams reads as glued: "Lyon 2 - 1 Marseille".
    // A degree sign spaced from its scale reads as glued: "25º C"; a decimal range reads "à" at
    // its dash: "0,70-1,10", "et" after entre; "3 kg x 2,49 €" reads "fois" at its x, so
    // does a screw's size: "M6x40".
    // An oil's grade reads its W as a letter: "5W-30"; a unit after a scale word its name.
    // A lens's aperture reads its letter and number: "f/2.8"; a gap to a leader its minutes and
    // seconds: "+1:05"; a shutter's time its fraction of a second: "1/250 s"; a hex literal its
    // digits: "0x80070005"; a duration's minutes and seconds their numbers: "2h 05 min 00 s".
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override {
        // Each step takes the text as a view and returns the rewritten text or nothing; a named
        // function such as shutter_times fits beside the lambdas because it has the same
        // signature. Keep a step's place when editing: several share key words, such as "réf." or
        // "suivi", and an earlier rewrite changes what a later step finds.
        return common::rewrite_in_turn(
            chars, std::nullopt,
            {// "Dec −05° 23′ 28″": an angle with blanks between its parts reads glued.
             [](std::u32string_view c) {
                 return common::signed_angles_as(c, {{}, {}, /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
             },
             // "50/60 Hz": two mains frequencies, no fraction.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"ou"); },
             // "−4/+6 s": a watch's rate, from its loss to its gain.
             [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"à"}); },
             // "ETA 14:35Z": a clock in UTC before its zulu.
             [](std::u32string_view c) { return common::zulu_times_as(c, U"zoulou", /*hours_and_minutes_only=*/true); },
             // "7a+": a sport climbing grade's plus.
             [](std::u32string_view c) {
                 return common::sport_climbing_grades_as(c, {U"plus", letter_name});
             },
             // "30°–35°": a range of degrees, one unit said.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
             // "316L": a steel's grade, no litres.
             [](std::u32string_view c) { return common::steel_grades_as(c, U"elle"); },
             // A test statistic's symbol before its sign: "χ²(2) = 8,34" khi carré deux égale.
             [](std::u32string_view c) {
                 return common::statistic_symbols_named(c, {{U"χ²", U"khi carré"}, {U"t", U"t"}, {U"F", U"F"}},
                                                        U"égale", common::StatisticFreedoms::apart, false);
             },
             [](std::u32string_view c) { return common::tyre_sizes_said(c, U"barre", number_said_alone, letter_name); },
             // "λ = 532 nm", "η = 0,85": a Greek letter as a symbol, by its name.
             [](std::u32string_view c) {
                 return common::greek_symbols_named(c,
                                                    {{U"α", U"alpha"},
                                                     {U"β", U"bêta"},
                                                     {U"γ", U"gamma"},
                                                     {U"δ", U"delta"},
                                                     {U"ε", U"epsilon"},
                                                     {U"η", U"êta"},
                                                     {U"θ", U"thêta"},
                                                     {U"λ", U"lambda"},
                                                     {U"ρ", U"rhô"},
                                                     {U"σ", U"sigma"},
                                                     {U"τ", U"tau"},
                                                     {U"φ", U"phi"},
                                                     {U"ω", U"oméga"}},
                                                    letter_name);
             },
             // "UN 1203": a dangerous good's number, digit by digit.
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(c, {U"UN"}, DIGIT_NAMES, U"", 4);
             },
             // "x32010": a guitar grip, string by string.
             [](std::u32string_view c) { return common::guitar_grips_apart(c, U"ixe", DIGIT_NAMES, false); },
             intravenous_letters_named,
             // "mesure à 6/8": six huit, a time signature.
             [](std::u32string_view c) {
                 return common::time_signatures_said(c, {U"mesure à", U"mesure en", U"mesure", U"Mesure", U"mesures"},
                                                     {}, common::time_signature_as(U" "));
             },
             // "ratio 1:16,7": un à seize virgule sept, no race time.
             [](std::u32string_view c) {
                 return common::ratio_colons_as(c, {U"rapport", U"ratio"}, {U"de", U"à", U"au", U"en"}, U"à");
             },
             [](std::u32string_view c) { return common::isins_spelled(c, letter_name, DIGIT_NAMES); }, calibres_named,
             [](std::u32string_view c) {
                 // The microfarad is listed twice, since the micro sign and the Greek mu look
                 // alike but are different characters. The farads stand only in the first of the
                 // two lists.
                 return common::measure_slashes_as(
                     c, {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min", U"µF", U"μF", U"nF", U"pF"},
                     {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min"}, U",.", U" , ");
             },
             // 37-622: a tyre's ETRTO size, no range.
             [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U" , "); },
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(c, {U"Pédalier", U"pédalier", U"Plateaux", U"plateaux"},
                                                          U" ");
             },
             [](std::u32string_view c) {
                 return common::grade_signs_as(c, {U"énergétique", U"Classe", U"classe"}, U"plus", U"moins");
             },
             [](std::u32string_view c) {
                 return common::thermal_transmittance_units_as(c, U"watts par mètre carré kelvin");
             },
             [](std::u32string_view c) { return common::grouped_shares_of_totals_as(c, U" \u00A0\u202F.", U"sur"); },
             [](std::u32string_view c) { return common::processor_models_apart(c, letter_name); },
             [](std::u32string_view c) { return common::concrete_classes_apart(c, U"cé", U"barre"); },
             [](std::u32string_view c) { return common::letter_ranges_as(c, letter_name, U"à"); },
             [](std::u32string_view c) {
                 return common::lettered_quarters_named(
                     c, U'T',
                     {U"premier trimestre", U"deuxième trimestre", U"troisième trimestre", U"quatrième trimestre"},
                     U"");
             },
             [](std::u32string_view c) {
                 // The double prime, the quotation mark and the word itself all give "de pouce",
                 // with "de" because a fraction stands before it: trois quarts de pouce.
                 return common::fraction_units_as(
                     c, {{U"″", U"de pouce"}, {U"\"", U"de pouce"}, {U"pouces", U"de pouce"}, {U"pouce", U"de pouce"}},
                     U"");
             },
             [](std::u32string_view c) { return common::filtration_rate_units_as(c, U"millilitres par minute pour"); },
             [](std::u32string_view c) {
                 return common::inverse_units_as(
                     c, {{U"mol", U"par mole"}, {U"s", U"par seconde"}, {U"K", U"par kelvin"}});
             },
             [](std::u32string_view c) { return common::reaction_signs_as(c, U"+", U"donne"); },
             [](std::u32string_view c) { return common::delta_signs_as(c, U"delta", U"égale"); },
             [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U", "); },
             [](std::u32string_view c) {
                 return common::fold_counts_before_words_as(c, {U"par jour", U"par semaine"}, U"x", U"fois");
             },
             [](std::u32string_view c) {
                 return common::value_arrows_as(c, {U"élevé", U"bas", U"montée", U"descente"});
             },
             [](std::u32string_view c) {
                 return common::standard_years_apart(c, {U"ISO", U"EN", U"IEC", U"ISO/IEC", U"NF"}, U" de ");
             },
             [](std::u32string_view c) { return common::court_case_numbers_as(c, letter_name, U"barre"); },
             [](std::u32string_view c) { return common::postcodes_before_places_as(c, 2, 3); },
             [](std::u32string_view c) {
                 // The entries with a colon carry the blank that French sets before it, so "Lot :"
                 // is an entry apart from "Lot", and small and capital forms are listed apart too.
                 // A new word needs each of its spellings.
                 return common::codes_after_words_spelled(
                     c, {U"réservation", U"réservation :", U"Réservation", U"Réservation :", U"suivi", U"suivi :",
                         U"colis",       U"colis :",       U"Colis",       U"Colis :",       U"PNR",   U"PNR :",
                         U"dossier",     U"dossier :",     U"Lot",         U"Lot :",         U"lot",   U"lot :",
                         U"VIN",         U"VIN :",         U"colis n°",    U"Colis n°"},
                     letter_name,
                     {U"zéro", U"un", U"deux", U"trois", U"quatre", U"cinq", U"six", U"sept", U"huit", U"neuf"});
             },
             [](std::u32string_view c) {
                 return common::durations_after_words(c, {U"durée", U"durée :", U"Durée", U"Durée :"},
                                                      {U"h", U"min", U"s"}, {U"h", U"heures"});
             },
             [](std::u32string_view c) {
                 return common::flight_numbers_said(
                     c, {U"Vol", U"vol", U"vol n°", U"Vol n°"},
                     {"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"});
             },
             common::counted_capitals_apart, common::times_before_capital_words_dropped,
             [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
             [](std::u32string_view c) { return common::film_speed_ranges_as(c, U"à"); },
             [](std::u32string_view c) { return common::bit_depths_as(c, U"bits", U" "); },
             [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" pour ", U" à "); },
             common::frame_rate_letters_apart,
             [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"à", U""); },
             [](std::u32string_view c) { return common::times_signs_before_slashes_as(c, U"fois", U"fois"); },
             [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"par", U"an"); },
             [](std::u32string_view c) { return common::update_numbers_apart(c); },
             [](std::u32string_view c) { return common::service_codes_said(c, U"étoile", U"dièse"); },
             [](std::u32string_view c) {
                 return common::numbers_paired_after_words_as(c, {U"photo", U"carte", U"image", U"diapo"}, U" sur ");
             },
             [](std::u32string_view c) {
                 return common::short_labels_before_numbers_named(c, {{U"Inv.", U"numéro d'inventaire"},
                                                                      {U"tab.", U"tableau"},
                                                                      {U"Tab.", U"tableau"},
                                                                      {U"Cat.", U"numéro de catalogue"},
                                                                      {U"H.", U"hauteur"},
                                                                      {U"Diam.", U"diamètre"}});
             },
             [](std::u32string_view c) {
                 return common::amount_slashes_as(c, {U"€", U"$", U"£", U"CHF"}, U" ou ");
             },
             [](std::u32string_view c) {
                 return common::hyphened_references_after_labels_apart(
                     c, {U"Réf.", U"réf.", U"Référence", U"référence"}, U" , ");
             },
             [](std::u32string_view c) {
                 return common::build_numbers_after_words_pointed(c, {U"Build", U"build"}, U"point", 1);
             },
             [](std::u32string_view c) {
                 return common::code_digits_after_labels_apart(c, {U"Squawk", U"squawk"});
             },
             [](std::u32string_view c) { return common::countdown_signs_as(c, U"moins", U"plus"); },
             [](std::u32string_view c) { return common::counts_per_hours_as(c, U"par"); },
             [](std::u32string_view c) {
                 return common::counts_plus_before_nouns_as(
                     c, {U"ans", U"années", U"mois", U"semaines", U"jours", U"heures"}, U"plus de ", U"");
             },
             [](std::u32string_view c) {
                 return common::memory_storage_slashes_as(c, {U"Go", U"To", U"Mo", U"GB", U"TB"}, U"et");
             },
             added_time_marks_dropped,
             [](std::u32string_view c) {
                 return common::three_digit_scores_after_words_as(c, {U"score", U"Score", U"score final", U"victoire"},
                                                                  U"à");
             },
             [](std::u32string_view c) {
                 return common::short_weekdays_before_numbers_named(c, {{U"Lun.", "lundi"},
                                                                        {U"Mar.", "mardi"},
                                                                        {U"Mer.", "mercredi"},
                                                                        {U"Jeu.", "jeudi"},
                                                                        {U"Ven.", "vendredi"},
                                                                        {U"Sam.", "samedi"},
                                                                        {U"Dim.", "dimanche"}});
             },
             [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"équivalent"); },
             [](std::u32string_view c) {
                 return common::code_groups_after_words_apart(c, {U"puce", U"Puce", U"n°", U"transpondeur"}, U"");
             },
             [](std::u32string_view c) {
                 return common::slashed_reference_codes_spelled(
                     c,
                     {U"réf.", U"Réf.", U"référence", U"Référence", U"Immatriculation", U"immatriculation", U"plaque"},
                     letter_name, U", ", U"barre");
             },
             [](std::u32string_view c) {
                 // The labels "réf." and "référence" also open the steps for hyphened and slashed
                 // references, which stand earlier in the list, so those get the first look at a
                 // reference.
                 return common::lettered_part_numbers_spelled(
                     c,
                     {U"réf.", U"Réf.", U"référence", U"Référence", U"pièce n°", U"Pièce n°", U"LOT", U"Lot", U"lot"},
                     letter_name, U", ");
             },
             [](std::u32string_view c) {
                 return common::mixed_part_numbers_spelled(c, {U"n°", U"N°"}, letter_name, U", ");
             },
             // "PAO 12M", "Schnee 45/180 cm", "96 kHz/24 bits", "1 ml/10 kg", "épisode 5/10": months, two
             // depths, a rate and a depth, a dose for a weight, an episode of a season's.
             [](std::u32string_view c) {
                 // The callback ignores its argument because "mois" is the same word in the
                 // singular and the plural.
                 return common::opened_months_as(
                     c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"mois"); }, true, true);
             },
             [](std::u32string_view c) {
                 return common::depth_pairs_as(c, {U"cm"}, U" et ", common::spaced_unit_depths());
             },
             [](std::u32string_view c) { return common::unit_slashes_before_counts_as(c, {U"kHz"}, U", "); },
             [](std::u32string_view c) {
                 return common::unit_slashes_before_counts_as(c, {U"ml", U"mL", U"mg", U"g"}, U" pour ");
             },
             [](std::u32string_view c) { return common::marks_out_of_as(c, {U"épisode"}, U"sur"); },
             // "38/42 remontes": lifts open of all.
             [](std::u32string_view c) {
                 return common::counts_of_totals_before_words_as(c, {U"remontées", U"pistes"}, U"sur", true);
             },
             [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
             [](std::u32string_view c) {
                 return common::letter_size_pairs_apart(c, {U"taille", U"Taille", U"T.", U"tailles", U"Tailles"},
                                                        common::SizeWordAt::before, U", ");
             },
             // "♩ = 120": a metronome mark.
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"noire"}}, U"égale", {false, false});
             },
             // "BR 218 467-3": a locomotive's class, serial and check digit.
             [](std::u32string_view c) {
                 return common::locomotive_numbers_as(c, {U"BR", U"locomotive"}, {U" ", U"", U"", true},
                                                      common::locomotive_groups_apart(false));
             },
             common::waist_length_slashes_apart,
             [](std::u32string_view c) {
                 return common::runtime_marks_as_minutes(c,
                                                         {U"dure", U"durée", U"Durée", U"durée de", U"Durée de",
                                                          U"durée :", U"Durée :", U"film de", U"duré"},
                                                         U"minutes");
             },
             [](std::u32string_view c) { return common::order_code_signs_as(c, U"n°"); },
             [](std::u32string_view c) {
                 return common::serial_number_digits_apart(c, {U"police n°", U"contrat n°", U"carte se terminant par",
                                                               U"carte finissant par", U"carte terminée par"});
             },
             [](std::u32string_view c) { return common::rating_stars_named(c, U"étoile", U"étoiles"); },
             [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U" - "); },
             [](std::u32string_view c) {
                 return common::numbered_letters_apart(
                     c, {U"n°", U"N°", U"fig.", U"Fig.", U"figure", U"Figure", U"tableau", U"Tableau"});
             },
             [](std::u32string_view c) {
                 return common::order_number_signs_as(c, U"n°", {U"couleur", U"color"});
             },
             [](std::u32string_view c) { return common::rate_at_signs_as(c, U"à"); }, common::alternating_volts,
             [](std::u32string_view c) { return common::pace_blank_before_per_km_dropped(c, true); },
             [](std::u32string_view c) {
                 // "suivi" is also a key word of the step for spelled codes, which stands earlier
                 // in the list, so a tracking code can be changed there before this step looks at
                 // it.
                 return common::account_digits_apart(
                     c, {U"compte", U"Compte", U"compte :", U"Compte :", U"compte n°", U"RIB", U"client", U"client :",
                         U"abonné", U"abonné :", U"suivi", U"suivi :", U"contrat", U"contrat :"});
             },
             common::masked_card_digits_apart,
             [](std::u32string_view c) { return common::sided_angle_points_as(c, U','); },
             [](std::u32string_view c) {
                 return common::listed_clock_points_as_colons(c, {U"et", U"ou"});
             },
             [](std::u32string_view c) { return common::lap_times_as(c, U",", false, U"min", U"s", true); },
             [](std::u32string_view c) {
                 return common::marks_out_of_as(c,
                                                {U"note", U"Note", U"note de", U"Note de", U"note :", U"Note :",
                                                 U"noté", U"notée", U"tour", U"Tour"},
                                                U"sur");
             },
             common::decimal_thousands_whole, [](std::u32string_view c) { return common::dice_rolls_as(c, U"dé"); },
             [](std::u32string_view c) {
                 return common::currency_codes_after_amounts(c, {U"EUR", U"USD", U"GBP", U"CHF"}, U',');
             },
             [](std::u32string_view c) { return common::split_points_as(c, U','); },
             [](std::u32string_view c) {
                 return common::platform_letters_apart(c, {U"voie", U"Voie", U"quai", U"Quai"});
             },
             [](std::u32string_view c) {
                 return common::day_month_point_ranges_named(c, MONTH_NAMES, U" ", U"au", {U"au"});
             },
             [](std::u32string_view c) {
                 return common::closed_day_months_after_words_named(
                     c,
                     {U"lundi", U"mardi", U"mercredi", U"jeudi", U"vendredi", U"samedi", U"dimanche", U"Lundi",
                      U"Mardi", U"Mercredi", U"Jeudi", U"Vendredi", U"Samedi", U"Dimanche", U"avant le", U"Avant le",
                      U"jusqu'au", U"d'ici le"},
                     MONTH_NAMES, U" ");
             },
             [](std::u32string_view c) {
                 return common::day_month_points_after_words_named(c, {U"au", U"Au", U"du", U"Du"}, MONTH_NAMES, U" ");
             },
             [](std::u32string_view c) { return common::day_month_point_rejoined(c, U'0'); },
             common::formula_counts_parted,
             [](std::u32string_view c) { return common::date_ranges_joined(c, U"au", {U"au"}); },
             [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" sur "); },
             [](std::u32string_view c) { return common::sign_between_measures(c, U"sur"); },
             [](std::u32string_view c) { return common::apertures(c, U',', U"à"); },
             // f(x) = 2x − 1: a function's value, "f de x".
             [](std::u32string_view c) { return common::function_values_as(c, U"de"); },
             [](std::u32string_view c) { return common::race_gaps(c, U"plus", U"min", U"min", U"s", U"s"); },
             common::glue_spaced_scores, common::glue_degree_scale, common::duration_zeros_dropped,
             [](std::u32string_view c) {
                 return common::clock_tenths_as_units(c, U',', {U"à", U"À", U"vers", U"Vers", U"dès", U"Dès"}, U"et");
             },
             [](std::u32string_view c) { return common::race_tenths_as_units(c, U','); },
             [](std::u32string_view c) {
                 return common::hex_literal_words(
                     c, {U"zéro", U"un", U"deux", U"trois", U"quatre", U"cinq", U"six", U"sept", U"huit", U"neuf"});
             },
             [](std::u32string_view c) { return common::decimal_range_after(c, U"entre", U"et"); },
             [](std::u32string_view c) { return common::decimal_comma_ranges(c, U"à", U"entre"); },
             [](std::u32string_view c) { return common::decimal_whole_ranges_before_units_as(c, U"", U"à"); },
             [](std::u32string_view c) { return common::times_after_unit(c, U"fois"); },
             [](std::u32string_view c) { return common::screw_sizes(c, U"fois"); },
             [](std::u32string_view c) { return common::oil_grades(c, U"double v"); }, shutter_times, printer_speeds,
             [](std::u32string_view c) {
                 // The scale words keep their "de " or "d'", so the names on the right bring none
                 // of their own: "3 millions de km²" becomes "3 millions de kilomètres carrés".
                 // The longer "km²" is listed ahead of "km", which is its prefix.
                 return common::units_after_scale(c,
                                                  {U"millions de ", U"million de ", U"milliards de ", U"milliard de ",
                                                   U"millions d'", U"million d'", U"milliards d'", U"milliard d'"},
                                                  {{U"km²", U"kilomètres carrés"},
                                                   {U"km", U"kilomètres"},
                                                   {U"kg", U"kilogrammes"},
                                                   {U"t", U"tonnes"},
                                                   {U"ha", U"hectares"},
                                                   {U"m³", U"mètres cubes"},
                                                   {U"€", U"euros"},
                                                   {U"$", U"dollars"},
                                                   {U"£", U"livres"}});
             },
             // "(* 1823, † 1901)", "⚭ 1870": a family record's signs of birth, death and marriage.
             [](std::u32string_view c) { return common::life_signs_as(c, U"naissance", U"décès"); },
             [](std::u32string_view c) { return common::marriage_signs_as(c, U"mariage"); },
             // "5×1000 m @ 3:45": a repetition's pace, no clock time.
             [](std::u32string_view c) {
                 return common::paces_after_at_as(
                     c, common::worded_paces(U"à", U"minute", U"minutes", U"seconde", U"secondes"));
             },
             // "10⁶ cellules/ml": a count per millilitre.
             [](std::u32string_view c) {
                 return common::counted_nouns_per_unit_as(
                     c, {{U"ml", U"par millilitre"}, {U"mL", U"par millilitre"}, {U"µl", U"par microlitre"}});
             },
             // "DDR5-6000": the module's speed reads as a number.
             [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); }});
    }
    std::optional<std::string>    verbalize(const tag::FieldList & fields) const override {
        // The qualifier is needed: a bare verbalize here would name this member and call itself
        // without end.
        return fr::verbalize(fields);
    }
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override {
        const std::optional<std::string> words = pipeline::Grammar::verbalize_split(tokens);
        // Elision waits until the words are joined, since "de" and "un" may come from two tokens,
        // and neither token alone shows the pair. No words from the base class stay no words.
        return words ? std::optional(elided(*words)) : std::nullopt;
    }

private:
    Union                 union_;
    common::GluedFormula  formula_;
    common::Ibans ibans_;
    // A bare run of 13 digits or more is a code's, past the numbers a reader says; so is one of 7
    // or more led by two zeros.
    common::LongDigitRuns codes_;
    Punct                 punct_;
    // Plain pointers to members of this same object. A copied or moved French would still point
    // into the old one, so the grammar must stay where it was built.
    pipeline::Classifiers classifiers_;
};

// Tells whether everything from the cursor on is a preserve_order field with the value true;
// nothing left counts as yes. It looks without taking, so the cursor stays where it is, and
// callers use it as their last test.
bool order_marks_only(const common::Fields & cursor, const tag::FieldList & fields) {
    for (size_t k = cursor.position(); k < fields.size(); ++k) {
        if (fields[k].key != "preserve_order" || fields[k].value.kind != tag::Value::Kind::True) {
            return false;
        }
    }
    return true;
}

// "moins " for a leading `negative` field "true"; false for any other `negative`.
bool negative_prefix(common::Fields & cursor, const tag::FieldList & fields, std::string & out) {
    // An absent field is no failure: the number is positive and out is left untouched.
    if (cursor.at_end() || fields[cursor.position()].key != "negative") {
        return true;
    }
    if (cursor.take("negative") != std::optional<std::string_view>("true")) {
        return false;
    }
    // An assignment and not an append, so this function has to run before anything else is written
    // to out.
    out = "moins ";
    return true;
}

// Accepts an optional negative and then integer: "true" and "cinq" give "moins cinq". Unlike
// decimal and date, it does not allow a preserve_order field behind them, as the cursor must be at
// its end.
std::optional<std::string> cardinal(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    std::string out;
    if (!negative_prefix(cursor, fields, out)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = cursor.take("integer");
    if (!integer || !cursor.at_end()) {
        return std::nullopt;
    }
    return out.append(*integer);
}

// Reads negative, integer_part, fractional_part and quantity in that order: "trois", "cinq" and
// "millions" give "trois virgule cinq millions". Leaving out fractional_part relies on take not
// moving the cursor when the key differs, so that quantity can still be found.
std::optional<std::string> decimal(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    std::string out;
    if (!negative_prefix(cursor, fields, out)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = cursor.take("integer_part");
    if (!integer) {
        return std::nullopt;
    }
    out.append(*integer);
    const std::optional<std::string_view> fraction = cursor.take("fractional_part");
    if (fraction) {
        out.append(" virgule ").append(*fraction);
    }
    const std::optional<std::string_view> quantity = cursor.take("quantity");
    if (quantity) {
        out.append(" ").append(*quantity);
    }
    // An integer part alone is refused; a fraction or a quantity must come with it, so "trois"
    // with "millions" passes as "trois millions".
    if ((!fraction && !quantity) || !order_marks_only(cursor, fields)) {
        return std::nullopt;
    }
    return out;
}

// Takes three shapes: day and month with or without a year, month and year, or a year alone. The
// first key found picks the branch, so the fields must come in the order they are said. A day
// without a month is refused, and so is a month alone.
std::optional<std::string> date(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    std::string out;
    if (const std::optional<std::string_view> day = cursor.take("day")) {
        const std::optional<std::string_view> month = cursor.take("month");
        if (!month) {
            return std::nullopt;
        }
        out.append(*day).append(" ").append(*month);
        // Looks at the key before taking, to tell an absent year, which is allowed, from a year
        // that cannot be taken, which fails the whole date and is not dropped in silence.
        if (!cursor.at_end() && fields[cursor.position()].key == "year") {
            const std::optional<std::string_view> year = cursor.take("year");
            if (!year) {
                return std::nullopt;
            }
            out.append(" ").append(*year);
        }
    } else if (const std::optional<std::string_view> month = cursor.take("month")) {
        const std::optional<std::string_view> year = cursor.take("year");
        if (!year) {
            return std::nullopt;
        }
        out.append(*month).append(" ").append(*year);
    } else if (const std::optional<std::string_view> year = cursor.take("year")) {
        out.append(*year);
    } else {
        return std::nullopt;
    }
    // Another field behind the date would be lost from the spoken words, so it rejects the whole
    // reading.
    if (!order_marks_only(cursor, fields)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

const pipeline::Grammar & grammar() {
    // Built on the first call and kept until the program ends; C++ guarantees that this happens
    // once even when several threads make the first call together. Callers share the one const
    // object.
    static const French GRAMMAR;
    return GRAMMAR;
}

// Expects a token's tag as a single field, whose key picks the reader. Apart from name, only
// cardinal, decimal, ordinal, fraction and date are known, so a time or a range has to arrive as a
// name to be said.
std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name" && field.value.kind == tag::Value::Kind::String) {
        // Blanks inside a name have to be written as U+00A0, and a plain one is refused. The
        // replacement below can then turn them back: "vingt" and "euros" joined by U+00A0 come out
        // with a plain blank between them.
        if (field.value.text.find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return common::nbsp_as_space(field.value.text);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const tag::FieldList & inner = field.value.dict;
    if (field.key == "cardinal") {
        return cardinal(inner);
    }
    if (field.key == "decimal") {
        return decimal(inner);
    }
    if (field.key == "ordinal") {
        return verbalizers::ordinal::verbalize(inner);
    }
    if (field.key == "fraction") {
        return verbalizers::fraction::verbalize(inner);
    }
    if (field.key == "date") {
        return date(inner);
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::fr
