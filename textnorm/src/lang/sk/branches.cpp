/*
 * Turns one span of text into candidate readings by asking the category modules in a fixed order
 * and handing each hit to `Emit` as a kind and a cost. `branches` settles digits alone and plain
 * words first, then goes through words, dates, addresses, clock times, money, measures and the
 * number forms. Many steps return on a hit, so the order decides which readings compete at all.
 * The flags, gathered per character by `SpanFlags::add` and completed with facts about the
 * neighbouring text, must describe the very text passed in, since they decide which parsers run.
 */
#include "branches.h"

#include "../../text.h"
#include "../common.h"
#include "date.h"
#include "electronic.h"
#include "measure.h"
#include "money.h"
#include "number.h"
#include "numeric.h"
#include "ordfrac.h"
#include "readings.h"
#include "roman.h"
#include "time.h"
#include "whitelist.h"

#include <array>
#include <vector>

namespace talvex_textnorm::lang::sk {

namespace {

// Lower is better: at 100 the plain word costs some 45 times the dearest other constant here,
// 2.21, which makes it the last resort.
constexpr double PLAIN_WORD_COST = 100;
constexpr double PHONE_COST = 1.04;
constexpr double ISO_COST = 1.02;
constexpr double ELECTRONIC_COST = 1.025;
constexpr double ROMAN_COST = 1.03;
constexpr double MONEY_COST = 1.06;
constexpr double FRACTION_COST = 1.08;
constexpr double TIMES_COST = 1.08;
constexpr double DECIMAL_COST = 1.09;
// "o 18.30" after a word of the hour: below the decimal reading of the same digits.
constexpr double DOTTED_TIME_COST = 1.05;
constexpr double ORDINAL_COST = 1.1;
constexpr double RATIO_COST = 1.11;
constexpr double DIGITS_COST = 2.21;
constexpr size_t PHONE_LENGTH = 10;

constexpr std::array<std::string_view, 81> FIXED_NUMERIC_WORDS = {
    "rokov",     "rokoch",   "storočie", "storočia", "storočí",   "stor",      "roku",     "r",        "g",
    "г",         "pred",     "n",        "l",        "BC",        "BCE",       "hod",      "AD",       "CE",
    "roky",      "UTC",      "GMT",      "CET",      "CEST",      "EET",       "mld",      "miliardy", "miliárd",
    "млрд",      "mil",      "mln",      "milióny",  "miliónov",  "млн",       "januára",  "január",   "februára",
    "február",   "marca",    "marec",    "apríla",   "apríl",     "mája",      "máj",      "júna",     "jún",
    "júla",      "júl",      "augusta",  "august",   "septembra", "september", "októbra",  "október",  "novembra",
    "november",  "decembra", "december", "triedy",   "triede",    "polovice",  "polovici", "poschodí", "poschodia",
    "typu",      "stupňa",   "mieste",   "miesta",   "miesto",    "vydanie",   "vyd",      "minúte",   "minúty",
    "poschodie", "séria",    "sezóna",   "kapitola", "epizóda",   "trieda",    "hodine",   "hodiny",   "minúta"};
constexpr std::u32string_view CURRENCY_SIGNS = U"$¢£¥֏৳฿₦₩₪₫€₱₴₹₺₽";
constexpr std::u32string_view DATE_MARKS = U" -./\u2013\u2014s";

// Inserts the leading run of letters of a word that begins with one.
void insert_word(std::unordered_set<std::u32string> & words, std::string_view word) {
    // Decoding first makes the run count characters, not bytes. "km/h" adds "km", and a marker
    // that opens with a sign or a digit adds nothing.
    const std::u32string chars = text::decode_utf8(word);
    size_t run = 0;
    while (run < chars.size() && alphabetic(chars[run])) {
        ++run;
    }
    if (run > 0) {
        words.insert(chars.substr(0, run));
    }
}

void insert_markers(std::unordered_set<std::u32string> & words, std::string_view markers) {
    for (const std::string & m : money::split_markers(markers)) {
        insert_word(words, m);
    }
}

void emit_all(Emit & emit, int32_t kind, const std::vector<Costed> & readings) {
    // The number passed is the kind's base alone: two clock times both arrive as 6000 and differ
    // only in cost and in the order of the calls.
    for (const Costed & r : readings) {
        emit(kind * KIND_SPAN, r.cost);
    }
}

bool starts_with_digit(std::string_view text) {
    return !text.empty() && common::is_ascii_digit(static_cast<unsigned char>(text[0]));
}

// Whether the abbreviation and letter forms are tried for the text.
bool tries_words(std::string_view text, const SpanFlags & flags) {
    // These words hold letters only, so the `non_letter` test below would turn them away. Each
    // stands in `ENUMERATED_WORDS` too; without that entry `branches` would return it as a plain
    // word before asking here.
    if (text == "Dr" || text == "dr" || text == "pani" || text == "cca" || text == "Cca" || text == "π" ||
        text == "SEČ" || text == "SELČ") {
        return true;
    }
    if (!starts_with_digit(text)) {
        return flags.non_letter;
    }
    // "18+", "3×", "24/7" and "5v5" are fixed words, "6,02e23" a number in e-notation.
    return common::ends_with(text, "G") || common::ends_with(text, "K") || common::e_notation(text, '0', ',') ||
           common::superscript_digit(common::last_char(text)) != 0 || text.find('^') != std::string_view::npos ||
           common::ends_with(text, "+") || common::ends_with(text, "×") || text == "24/7" || common::versus(text);
}

bool tries_measures(std::string_view text, const SpanFlags & flags) {
    // «½ kg» pol kilogramu.
    if (!flags.digit && !flags.vulgar_fraction) {
        return text == "%" || text == "°" || text == "‰";
    }
    // A span that ends in a digit has no unit after its number, so "12,5" is left to the number
    // forms; "5 m2" and "5 m3" are the exceptions. `back()` needs a non-empty text, which a set
    // digit or fraction flag implies.
    return !common::is_ascii_digit(static_cast<unsigned char>(text.back())) || common::ends_with(text, "m2") ||
           common::ends_with(text, "m3");
}

// The colon pair: both sides of the first ":" read as whole numbers, or a map scale.
bool colon_pair(std::string_view text) {
    // Needs a colon in the text: without one `npos + 1` wraps to 0, both sides become the whole
    // text and a lone "5" would pass as a pair.
    const size_t colon = text.find(':');
    return (number::positive(text.substr(0, colon)) && number::positive(text.substr(colon + 1))) ||
           numeric::map_scale(text.substr(0, colon), text.substr(colon + 1));
}

constexpr std::array<std::string_view, 12> ENUMERATED_WORDS = {"pani", "Dr",  "dr",  "XL", "MIX", "CD",
                                                               "DJ",   "cca", "Cca", "π",  "SEČ", "SELČ"};

}  // namespace

bool alphabetic(char32_t c) {
    return common::is_ascii_letter(c) || (c >= 0xAA && common::is_alphabetic(c));
}

bool enumerated_word(std::string_view text) {
    return common::contains(ENUMERATED_WORDS, text);
}

void SpanFlags::add(char32_t c) {
    // Flags are only ever switched on, so a span growing to the right needs one call for its new
    // character, and a new start needs a fresh object. `currencies` and the flags about
    // neighbouring text are not touched here and have to be set separately.
    const bool is_digit = common::is_ascii_digit(c);
    const bool letter = alphabetic(c);
    digit = digit || is_digit;
    non_digit = non_digit || !is_digit;
    letter_or_currency = letter_or_currency || letter || CURRENCY_SIGNS.find(c) != std::u32string_view::npos;
    non_letter = non_letter || !letter;
    white = white || text::is_lattice_space(c);
    date_mark = date_mark || DATE_MARKS.find(c) != std::u32string_view::npos;
    dot = dot || c == '.';
    comma = comma || c == ',';
    at = at || c == '@';
    slash = slash || c == '/';
    colon = colon || c == ':';
    hyphen = hyphen || c == '-';
    vulgar_fraction = vulgar_fraction || (c >= 0x2150 && c <= 0x215E) || (c >= 0xBC && c <= 0xBE);
}

bool after_date_word(std::u32string_view chars, size_t p) {
    if (p < 2 || chars[p - 1] != U' ') {
        return false;
    }
    // Walks back over the letters before the blank. For "Bratislava 5.3." p is 11, so the word
    // runs from 0 to 10; with no letter before the blank the word is empty and fails the tests
    // below.
    size_t word = p - 1;
    while (word > 0 && alphabetic(chars[word - 1])) {
        --word;
    }
    const std::u32string_view written = chars.substr(word, p - 1 - word);
    // One letter is enough only for k; a longer word needs a first letter that is not lowercase,
    // so "V 5.3." does not count but "Dňa 5.3." does.
    return written == U"k" || written == U"K" || (written.size() >= 2 && !text::is_lowercase(written[0]));
}

bool after_time_word(std::u32string_view chars, size_t p) {
    static constexpr std::array<std::u32string_view, 16> WORDS = {U"o",    U"O",    U"od",    U"Od",    U"do", U"Do",
                                                                  U"po",   U"Po",   U"okolo", U"Okolo", U"na", U"Na",
                                                                  U"pred", U"Pred", U"medzi", U"Medzi"};
    for (std::u32string_view word : WORDS) {
        const size_t need = word.size() + 1;
        // `p >= need` comes first because the subtractions after it would wrap. The letter test
        // makes the match a whole word: "auto 18.30" has an "o" before the blank, but the "t" in
        // front of it rules it out.
        if (p >= need && chars[p - 1] == U' ' && chars.substr(p - need, word.size()) == word &&
            (p == need || !alphabetic(chars[p - need - 1]))) {
            return true;
        }
    }
    return false;
}

const std::unordered_set<std::u32string> & numeric_words() {
    static const std::unordered_set<std::u32string> WORDS = [] {
        std::unordered_set<std::u32string> out;
        for (std::string_view w : FIXED_NUMERIC_WORDS) {
            insert_word(out, w);
        }
        for (const money::Noun & unit : measure::units()) {
            insert_markers(out, unit.markers);
        }
        for (const money::Currency & c : money::currencies()) {
            insert_markers(out, c.major.markers);
            insert_markers(out, c.minor_markers);
        }
        for (const money::Noun & scale : money::scales()) {
            insert_markers(out, scale.markers);
        }
        return out;
    }();
    return WORDS;
}

void branches(std::string_view text, const SpanFlags & flags, Emit & emit) {
    if (!flags.non_digit) {
        if (text::decode_utf8(text).size() == PHONE_LENGTH) {
            emit(TELEPHONE * KIND_SPAN, PHONE_COST);
        } else if (numeric::plain(text)) {
            emit(CARDINAL * KIND_SPAN, DIGITS_COST);
        } else {
            emit(PLAIN_WORD * KIND_SPAN, PLAIN_WORD_COST);
        }
        return;
    }
    if (!flags.digit && !flags.non_letter && !enumerated_word(text)) {
        emit(PLAIN_WORD * KIND_SPAN, PLAIN_WORD_COST);
        return;
    }
    std::vector<money::MoneyReading> money_readings;
    // Money is read this early but emitted further down, because a pending reading changes the
    // steps between: it skips the word forms and stops an ISO date or an address from ending the
    // search.
    if (flags.digit && flags.letter_or_currency && flags.currencies != 0) {
        money_readings = money::money_with_mask(text, flags.currencies);
    }
    const bool money_pending = !money_readings.empty();
    const bool unit_after_number = flags.after_number && (text == "min." || text == "s.");
    if (!money_pending && !unit_after_number && tries_words(text, flags) && text != "XL" && text != "CD" &&
        text != "DJ" && text != "MIX") {
        const std::vector<Costed> words = word_readings(text);
        if (!words.empty()) {
            emit_all(emit, WORDS, words);
            return;
        }
    }
    if (flags.digit && flags.date_mark && (flags.stop_after || !unpointed_day_month(text))) {
        // Date readings do not end the search, so a date can compete with a decimal or an ordinal
        // of the same digits. The last argument is true only after a date word and with a final
        // point, in the span or set apart behind it.
        emit_all(emit, DATE,
                 date_readings(text, flags.after_date_word && (flags.stop_after || common::ends_with(text, "."))));
        if (flags.hyphen && date::iso(text)) {
            emit(ISO_DATE * KIND_SPAN, ISO_COST);
            // Ends the search, so that "2024-05-17" is not also offered as a telephone number;
            // pending money is still let through.
            if (!money_pending) {
                return;
            }
        }
    }
    if (flags.digit && flags.after_time_word && flags.dot && !flags.white && time::dotted(text)) {
        // The return keeps the decimal of "18.30" from being offered; a date emitted above remains
        // beside the time.
        emit(TIME * KIND_SPAN, DOTTED_TIME_COST);
        return;
    }
    // «Bratislava 5.3.», «Odchod 14.20 h»: a word before a day and a month or a clock time, not a
    // product's version.
    const size_t blank = text.find(' ');
    const std::string_view after_word = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    const bool word_before_date_or_time =
        !after_word.empty() && (((flags.point_after || flags.stop_after) && glued_short_day_month(after_word)) ||
                                (flags.hour_mark_after && time::dotted(after_word)));
    if ((flags.dot || flags.at || common::starts_with(text, "http://") || common::starts_with(text, "https://")) &&
        !word_before_date_or_time) {
        const std::vector<std::string> addresses = electronic::electronic(text);
        for (size_t i = 0; i < addresses.size(); ++i) {
            emit(ELECTRONIC * KIND_SPAN, ELECTRONIC_COST);
        }
        if (!addresses.empty() && !money_pending) {
            return;
        }
    }
    bool clock = false;
    if (flags.digit) {
        // Spans of digits alone have left already, so this is for numbers with other characters
        // among them. The seven counts bytes, and a hit does not end the search.
        if (text.size() >= 7 && electronic::telephone(text)) {
            emit(TELEPHONE * KIND_SPAN, PHONE_COST);
        }
        const bool hour_mark = flags.white && (common::ends_with(text, " h") || common::ends_with(text, " hod") ||
                                               common::ends_with(text, " hod."));
        // "8.30–16.30": a span of two clock times.
        const bool dotted_span = flags.dot && (flags.hyphen || text.find("\u2013") != std::string_view::npos);
        if (flags.colon || (flags.dot && flags.white) || hour_mark || dotted_span) {
            const std::vector<Costed> times = time_readings(text);
            emit_all(emit, TIME, times);
            clock = !times.empty();
        }
        // A century or a decade in digits before its noun: "19. storočí", "90. rokov".
        if (flags.dot && flags.white && roman::roman(text)) {
            emit(ROMAN * KIND_SPAN, ROMAN_COST);
        }
    } else if ((flags.white || text == "XL" || text == "CD" || text == "DJ" || text == "MIX") &&
               !(flags.sentence_stop && roman::ends_in_numeral_point(text)) && roman::roman(text)) {
        // When the sentence ends at the numeral, its point is the full stop and not part of an
        // ordinal. "XL" goes on from here and also gets the plain word at 100.
        emit(ROMAN * KIND_SPAN, ROMAN_COST);
    }
    for (const money::MoneyReading & r : money_readings) {
        // The weight ranks the readings of one amount: 0.02 gives 1.06 + 0.02 = 1.08.
        emit(MONEY * KIND_SPAN, MONEY_COST + r.weight);
    }
    if (money_pending) {
        return;
    }
    if (tries_measures(text, flags)) {
        const std::vector<Costed> measures = measure_readings(text);
        if (!measures.empty()) {
            emit_all(emit, MEASURE, measures);
            return;
        }
    }
    if (flags.digit) {
        // "2x" is a count of times only before a word or after one at the end of a clause, not in «2x + 3».
        if ((flags.word_after || flags.clause_end_after_word || !common::ends_with(text, "x")) &&
            numeric::times(text)) {
            emit(TIMES * KIND_SPAN, TIMES_COST);
            return;
        }
        // These number forms return on their first hit, so their order is their priority, and the
        // flags spare a parser any text that lacks its marks.
        if ((flags.slash || flags.vulgar_fraction) && ordfrac::fraction(text)) {
            emit(FRACTION * KIND_SPAN, FRACTION_COST);
            return;
        }
        if ((flags.comma || flags.letter_or_currency || flags.dot) && numeric::decimal(text)) {
            emit(DECIMAL * KIND_SPAN, DECIMAL_COST);
            return;
        }
        if ((flags.dot || flags.hyphen) && ordfrac::ordinal(text)) {
            emit(ORDINAL * KIND_SPAN, ORDINAL_COST);
            return;
        }
        // A span with a colon is never tried as a plain cardinal; one already read as a clock time
        // can fall to the end and also get the plain word.
        if (flags.colon) {
            // A clock time is not also read as a ratio, which would cost less.
            if (!clock && colon_pair(text)) {
                emit(CARDINAL * KIND_SPAN, RATIO_COST);
                return;
            }
        } else if (numeric::cardinal_each(text, [&emit](double cost) { emit(CARDINAL * KIND_SPAN, cost); })) {
            return;
        }
    } else if (flags.vulgar_fraction && ordfrac::fraction(text)) {
        emit(FRACTION * KIND_SPAN, FRACTION_COST);
        return;
    }
    // Only a span without a blank gets the last resort; one with a blank may leave with no reading
    // at all.
    if (!flags.white) {
        emit(PLAIN_WORD * KIND_SPAN, PLAIN_WORD_COST);
    }
}

}  // namespace talvex_textnorm::lang::sk
