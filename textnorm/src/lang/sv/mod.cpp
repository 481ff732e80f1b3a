/*
 * Proposes the ways a stretch of Swedish text can be spoken, and later turns the chosen tokens
 * into words. Union::candidates lets collect_spans run the special-case readers, the category
 * modules and the word fallback at one position; each pushes an end, a weight and an id into a
 * Sink. Union::materialize then takes one candidate and has find_spans run the matching reader
 * again to get its text, so both passes must give the same reading the same three values. Readings
 * with several words carry no-break spaces inside a token. Swedish::verbalize and verbalize_split
 * turn the tagged fields into plain words and those spaces back into blanks.
 */
#include "mod.h"

#include "cardinal.h"
#include "chars.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "fraction.h"
#include "measure.h"
#include "money.h"
#include "number.h"
#include "ordinal.h"
#include "roman.h"
#include "telephone.h"
#include "time.h"

#include "../common.h"

#include "../../permute.h"
#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::sv {

namespace {

// Weight and id, with the end, are the key by which find_spans finds a reading again, so a value
// changed here must still fit the tests there. The special-case readers share WHITELIST_ID, and
// nearly all of them this weight; the formula and IBAN classifiers of Swedish are given the same
// weight.
constexpr int64_t WHITELIST_WEIGHT = 1010000;
constexpr int32_t WHITELIST_ID = 0;
constexpr int32_t QUOTED_CARDINAL_ID = 100;
constexpr int32_t QUOTED_DECIMAL_ID = 101;
// Subtracted from the weight of the number inside the quotes, so a quoted reading weighs 20000
// less than the number it wraps.
constexpr int64_t QUOTED_BONUS = 20000;
constexpr int64_t WORD_WEIGHT = 100000000;
constexpr int32_t WORD_ID = 1600;
// Added to the weight and id of the reading behind a sign and subtracted again in find_spans. A
// whitelist reading (1010000, 0) behind a sign becomes (2060000, 2000). The sum lies above the
// limit of 1100000 that several branches of find_spans test, which keeps such ids out of the
// category branches.
constexpr int64_t APPROX_WEIGHT = 1050000;
constexpr int32_t APPROX_ID = 2000;
constexpr int64_t SERIAL_WEIGHT = 2000000;
constexpr int32_t SERIAL_ID = 1500;

using Module = void (*)(std::u32string_view, size_t, Sink &);

// Built on the first call and kept until the program ends. run_whitelist holds pointers to its
// rows in its callbacks, so the table must not become a temporary or be rebuilt.
const text::Table & whitelist() {
    static const text::Table TABLE = common::with_sentence_starts(common::embedded_table("sv-whitelist.tsv"));
    return TABLE;
}

// Days of the week as opening hours shorten them, the longer form first.
constexpr std::pair<std::u32string_view, std::string_view> WEEKDAYS[] = {
    {U"mån", "måndag"}, {U"tis", "tisdag"}, {U"ons", "onsdag"}, {U"tors", "torsdag"}, {U"tor", "torsdag"},
    {U"fre", "fredag"}, {U"lör", "lördag"}, {U"sön", "söndag"}};

// The day shortened at `pos` (a capital first letter allowed), its full stop taken when
// `stop`, and the end.
std::optional<std::pair<std::string_view, size_t>> weekday_at(std::u32string_view chars, size_t pos, bool stop) {
    // weekday_range asks for the position after a dash, which may be the end of the text. Without
    // this test chars[pos] would read past it, and the substr below relies on pos + 1 being at
    // most the size.
    if (pos >= chars.size()) {
        return std::nullopt;
    }
    // Lowering ASCII capitals is enough, as each form in WEEKDAYS begins with a plain letter and å
    // and ö come second. The other letters are compared as written: Mån matches, MÅN does not.
    const char32_t first = chars[pos] >= 'A' && chars[pos] <= 'Z' ? chars[pos] - 'A' + 'a' : chars[pos];
    // The first form that fits is returned. Were tor listed before tors, the text tors would end
    // after three letters and leave its s behind, which weekday_range would then reject as a
    // letter after the day.
    for (const auto & [day, words] : WEEKDAYS) {
        if (first == day[0] && chars.substr(pos + 1, day.size() - 1) == day.substr(1)) {
            const size_t end = pos + day.size();
            // Without `stop` the full stop is taken when a blank and a digit follow: in "fre. 9"
            // the end moves past the stop, in "fre." or "fre. Sedan" it stays in front of it. The
            // size is tested for end + 2 first, as two more characters are read.
            const bool stop_here = end < chars.size() && chars[end] == '.' &&
                                   (stop || (end + 2 < chars.size() && chars[end + 1] == ' ' &&
                                             common::is_ascii_digit(chars[end + 2])));
            return std::pair{words, stop_here ? end + 1 : end};
        }
    }
    return std::nullopt;
}

// A range of days: mån–fre is "måndag till fredag". The last day keeps its full stop only
// before hours (mån.–fre. 9–17); elsewhere it may end the sentence.
void weekday_range(std::u32string_view chars, size_t pos, Sink & sink) {
    // The first day takes its full stop at once, so in mån.–fre. the dash is looked for after the
    // stop. The end may be the end of the text and is tested before it is used as an index.
    const auto first = weekday_at(chars, pos, true);
    if (!first || first->second >= chars.size() || (chars[first->second] != '-' && chars[first->second] != U'–')) {
        return;
    }
    // The spoken words are compared, not the written forms, so tor–tors counts as one day too. A
    // letter after the last day means a longer word: in mån–fredag the match ends after fre, d
    // follows, and nothing is pushed.
    const auto last = weekday_at(chars, first->second + 1, false);
    // One day to itself is no range.
    if (!last || last->first == first->first || (last->second < chars.size() && is_any_letter(chars[last->second]))) {
        return;
    }
    const std::string words = std::string(first->first) + " till " + std::string(last->first);
    // Swedish::verbalize refuses a name value with an ordinary blank, so blanks inside a reading
    // are written as no-break spaces and changed back at the very end. The same holds for the
    // other readers here with more than one word; dropping nbsp_for_blanks would leave the token
    // without words.
    sink.push(last->second, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A day alone before a day and a month: ons 12 juni is "onsdag tolfte juni".
void weekday_before_date(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::array<std::string_view, 12> MONTHS = {"januari",   "februari", "mars",     "april",
                                                                "maj",       "juni",     "juli",     "augusti",
                                                                "september", "oktober",  "november", "december"};
    // A letter before the position means the match lies inside a word, such as the ons in a longer
    // one, and is dropped before the date is looked for.
    const auto day = pos == 0 || !is_any_letter(chars[pos - 1]) ? weekday_at(chars, pos, true) : std::nullopt;
    if (day && common::day_and_month_follow(chars, day->second, U" ", MONTHS)) {
        const std::string words(day->first);
        // The candidate ends after the day and its full stop. The date behind it is used as a
        // condition and is left for a reading of its own. A single word needs no no-break spaces.
        sink.push(day->second, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(words); });
    }
}

// The end of up to `most` digits at `from`.
size_t digits_end(std::u32string_view chars, size_t from, size_t most) {
    // Returns `from` itself when no digit stands there, also when `from` lies past the end of the
    // text, so callers may pass a position they have not tested. Many callers set `most` one above
    // the length they accept: a run that is too long then ends one place too far and fails their
    // comparison.
    size_t e = from;
    while (e < chars.size() && e - from < most && common::is_ascii_digit(chars[e])) {
        ++e;
    }
    return e;
}

// A season and an episode: S01E05 is "säsong ett avsnitt fem".
void episode(std::u32string_view chars, size_t pos, Sink & sink) {
    // For S01E05 at 0, e becomes 3 and end 6. A season has up to two digits and an episode up to
    // three; one more digit shows up as the character after the run and fails the test for E or
    // for the end of the word.
    if (chars[pos] != 'S' && chars[pos] != 's') {
        return;
    }
    const size_t e = digits_end(chars, pos + 1, 2);
    if (e == pos + 1 || (common::char_at(chars, e) != 'E' && common::char_at(chars, e) != 'e')) {
        return;
    }
    const size_t end = digits_end(chars, e + 1, 3);
    if (end == e + 1 || (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    // Leading zeros are not spoken: S01 is säsong ett.
    const auto value = [chars](size_t from, size_t to) {
        // The last digit is kept whatever it is, so 05 becomes 5 and 00 becomes 0, and cardinal is
        // not handed an empty string. Its result is used without a test, which relies on it having
        // words for one to three digits.
        while (to - from > 1 && chars[from] == '0') {
            ++from;
        }
        return *number::cardinal(text::encode_utf8(chars.substr(from, to - from)));
    };
    const std::string words = "säsong " + value(pos + 1, e) + " avsnitt " + value(e + 1, end);
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// Words of digits read one by one, up to `end`.
void push_digit_words(Sink & sink, size_t end, const std::string & words) {
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A flight's number after its code is read digit by digit: flyg SK 1234 is flyg SK ett två tre fyra.
void flight(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"noll", "ett", "två", "tre",  "fyra",
                                                                "fem",  "sex", "sju", "åtta", "nio"};
    // The candidate begins at the number, at `pos`. The words listed here are a condition looked
    // for before it and stay outside the span, so they keep their own readings.
    const std::optional<common::DigitWords> found = common::flight_number(
        chars, pos, {U"flyg", U"Flyg", U"flyget", U"Flyget", U"flight", U"Flight", U"Flight:", U"Flyg:", U"flygnummer"},
        DIGITS);
    if (found) {
        push_digit_words(sink, found->end, found->words);
    }
}

// So is an identifier after its name: Bankgiro 123-4567 is Bankgiro ett två tre fyra fem sex sju.
void identifier(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"noll", "ett", "två", "tre",  "fyra",
                                                                "fem",  "sex", "sju", "åtta", "nio"};
    const std::optional<common::DigitWords> found = common::identifier_digits(chars, pos,
                                                                              {U"Personnummer",
                                                                               U"personnummer",
                                                                               U"Personnummer:",
                                                                               U"Personnr",
                                                                               U"personnr",
                                                                               U"Personnr:",
                                                                               U"Bankgiro",
                                                                               U"bankgiro",
                                                                               U"Bankgiro:",
                                                                               U"Plusgiro",
                                                                               U"plusgiro",
                                                                               U"Plusgiro:",
                                                                               U"OCR",
                                                                               U"OCR:",
                                                                               U"OCR-nummer",
                                                                               U"OCR-nummer:",
                                                                               U"Kontonummer",
                                                                               U"kontonummer",
                                                                               U"Kontonummer:",
                                                                               U"Organisationsnummer",
                                                                               U"organisationsnummer",
                                                                               U"Organisationsnummer:",
                                                                               U"Org.nr",
                                                                               U"org.nr",
                                                                               U"Org.nr:",
                                                                               U"Chipnummer",
                                                                               U"chipnummer",
                                                                               U"Chipnummer:",
                                                                               U"Chipnr",
                                                                               U"chipnr",
                                                                               U"Chipnr:",
                                                                               U"Kundnr",
                                                                               U"kundnr",
                                                                               U"Kundnummer",
                                                                               U"kundnummer",
                                                                               U"Ordernr",
                                                                               U"ordernr",
                                                                               U"Ordernummer",
                                                                               U"ordernummer"},
                                                                              DIGITS);
    if (found) {
        push_digit_words(sink, found->end, found->words);
    }
}

// A court's case number after mål nr and its letter is its number, streck and its year, no range:
// Mål nr T 1234-22 is mål nummer T tusen tvåhundratrettiofyra streck tjugotvå.
void court_case(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"Mål nr", U"mål nr", U"Mål nr.",   U"mål nr.",
                                                    U"Målnr",  U"målnr",  U"Målnummer", U"målnummer"};
    // The letters of the kind of case, T, B or Ö, may stand between the words and the number.
    size_t at = pos;
    // Steps back over one or two capitals between blanks, so that the words are looked for before
    // the letter. In "Mål nr T 1234-22" the number stands at 9; `letters` goes from 8 to 7, a
    // blank stands at 6, and `at` becomes 7, right after "Mål nr ". Without such letters `at`
    // stays at the number.
    if (at >= 3 && chars[at - 1] == U' ') {
        size_t letters = at - 1;
        const auto capital = [](char32_t c) { return (c >= U'A' && c <= U'Z') || c == U'Å' || c == U'Ä' || c == U'Ö'; };
        while (letters > 0 && at - 1 - letters < 2 && capital(chars[letters - 1])) {
            --letters;
        }
        if (letters < at - 1 && letters > 0 && chars[letters - 1] == U' ') {
            at = letters;
        }
    }
    // The part after the dash must have exactly two digits: asking for up to three and expecting
    // dash + 3 rejects both 1234-2 and 1234-223. A number of more than five digits fails because
    // the run is cut at five and a digit stands where the dash should be.
    const size_t dash = digits_end(chars, pos, 5);
    const size_t end = dash + 3;
    if (dash == pos || common::char_at(chars, dash) != U'-' || digits_end(chars, dash + 1, 3) != end ||
        common::is_alphanumeric(common::char_at(chars, end)) || !common::any_word_before(chars, at, WORDS)) {
        return;
    }
    const std::string words = *number::cardinal(text::encode_utf8(chars.substr(pos, dash - pos))) + " streck " +
                              *number::cardinal(text::encode_utf8(chars.substr(dash + 1, 2)));
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A statute's number in the code, its year, a colon and its number, in brackets or after SFS: Lag
// (2005:551) is "lag tjugohundrafem kolon femhundrafemtioett".
void statute(std::u32string_view chars, size_t pos, Sink & sink) {
    // For (2005:551) with the year at 1, colon is 5, end is 9 and the closing bracket stands at 9.
    // A run of up to five digits is asked for on both sides, so a year of five digits puts colon
    // at pos + 5 and a number of five digits makes end - colon 6; both are rejected below.
    const size_t colon = digits_end(chars, pos, 5);
    const size_t end = digits_end(chars, colon + 1, 5);
    const bool bracketed = pos > 0 && chars[pos - 1] == U'(' && common::char_at(chars, end) == U')';
    // The order matters: the digit after the colon is read by index, which is sound once end ==
    // colon + 1 has been ruled out. The last line turns away a word or a second colon glued to the
    // number. Either the brackets or SFS in front is required, so a bare 2005:551 gives nothing
    // here.
    if (colon != pos + 4 || (chars[pos] != '1' && chars[pos] != '2') || common::char_at(chars, colon) != U':' ||
        end == colon + 1 || end - colon > 5 || chars[colon + 1] == '0' ||
        (!bracketed && !common::word_before(chars, pos, U"SFS")) ||
        (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == U':'))) {
        return;
    }
    const std::string year = text::encode_utf8(chars.substr(pos, 4));
    // Years from 2000 to 2099 are put together here, with the last two digits after tjugohundra:
    // 2005 gives tjugohundra and fem, 2000 adds nothing. Other years, such as 1998, go through
    // date::format_year.
    const std::string words = (common::starts_with(year, "20")
                                   ? "tjugohundra" + (year.substr(2) == "00" ? "" : *number::cardinal(year.substr(2)))
                                   : *date::format_year(year)) +
                              " kolon " +
                              *number::cardinal(text::encode_utf8(chars.substr(colon + 1, end - colon - 1)));
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// An age and up: 18+ is "arton plus".
void age_and_up(std::u32string_view chars, size_t pos, Sink & sink) {
    // At most two digits: from the 1 of 100+ the run stops before the last 0, which is no plus,
    // and nothing is pushed. A leading zero is refused, and a second plus or a letter after the
    // first, as in 18++, means something other than an age.
    const size_t plus = digits_end(chars, pos, 2);
    const size_t end = plus + 1;
    if (plus == pos || chars[pos] == '0' || common::char_at(chars, plus) != '+' ||
        (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '+'))) {
        return;
    }
    const std::string words = *number::cardinal(text::encode_utf8(chars.substr(pos, plus - pos))) + " plus";
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A grouped number and up: 10 000+ is "tiotusen plus".
void grouped_and_up(std::u32string_view chars, size_t pos, Sink & sink) {
    // The blank, the two no-break spaces and the full stop are the marks allowed between groups.
    // cardinal_into writes into `words` and reports whether it succeeded; on failure the local
    // string is dropped with the function and no candidate is made.
    const std::optional<common::CountAndOver> found = common::grouped_plus(chars, pos, U" \u00A0\u202F.");
    std::string words;
    if (!found || !number::cardinal_into(words, found->digits, false, true)) {
        return;
    }
    words += " plus";
    sink.push(found->end, WHITELIST_WEIGHT, WHITELIST_ID,
              [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// Players against players: 1v1 is "en mot en".
void versus(std::u32string_view chars, size_t pos, Sink & sink) {
    // When no v follows, `end` is set to v, so the one test end <= v + 1 covers both a missing v
    // and missing digits after it. It also has to come before chars[v + 1] is read. 1v1 gives v =
    // 1 and end = 3.
    const size_t v = digits_end(chars, pos, 2);
    const size_t end = v < chars.size() && chars[v] == 'v' ? digits_end(chars, v + 1, 2) : v;
    if (v == pos || end <= v + 1 || chars[pos] == '0' || chars[v + 1] == '0' ||
        (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    // Players count as en, not ett.
    const auto count = [chars](size_t from, size_t to) {
        const std::string digits = text::encode_utf8(chars.substr(from, to - from));
        return digits == "1" ? std::string("en") : *number::cardinal(digits);
    };
    const std::string words = count(pos, v) + " mot " + count(v + 1, end);
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A part out of its whole after the part's word: Del 1/3 is del ett av tre, Dag 3/30 dag tre
// av trettio. A part beyond the whole is no such count.
void part_of_whole(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"Del", U"Dag", U"Avsnitt", U"Episod"};
    // Follows the pattern of versus: without a slash `end` falls back to `slash` and the first
    // test fails. A second slash after the number is refused, so the start of 1/3/24 is not read
    // as a part of a whole.
    const size_t slash = digits_end(chars, pos, 3);
    const size_t end = common::char_at(chars, slash) == '/' ? digits_end(chars, slash + 1, 3) : slash;
    if (slash == pos || end <= slash + 1 || chars[pos] == '0' || chars[slash + 1] == '0' ||
        (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '/')) ||
        !common::any_word_before(chars, pos, WORDS)) {
        return;
    }
    const std::string part = text::encode_utf8(chars.substr(pos, slash - pos));
    const std::string whole = text::encode_utf8(chars.substr(slash + 1, end - slash - 1));
    // Both sides have at most three digits, so stoi cannot overflow. 5/3 is dropped here, while
    // 3/3 passes.
    if (std::stoi(part) > std::stoi(whole)) {
        return;
    }
    const std::string words = *number::cardinal(part) + " av " + *number::cardinal(whole);
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A tyre size: 205/55 R16 is "tvåhundrafem femtiofem R sexton", the R glued or after a
// blank, ZR as well.
void tyre(std::u32string_view chars, size_t pos, Sink & sink) {
    // The positions are worked out first and tested together afterwards. For 205/55 R16 slash is
    // 3, ratio_end 6, r 7, rim 8 and end 10. A missing slash makes ratio_end - slash 0, and a
    // missing R makes end - rim 0, so the length tests catch both. Until then characters are read
    // through char_at, since any of these positions may lie past the end.
    const size_t slash = digits_end(chars, pos, 3);
    const size_t ratio_end = common::char_at(chars, slash) == '/' ? digits_end(chars, slash + 1, 2) : slash;
    const size_t r = ratio_end + (common::char_at(chars, ratio_end) == ' ' ? 1 : 0);
    const bool zr = common::char_at(chars, r) == 'Z' && common::char_at(chars, r + 1) == 'R';
    // ZR takes two places, R one, so rim - 1 is the place of the R in both forms. In 205/55ZR16 r
    // is 6, rim 8, and the R stands at 7.
    const size_t rim = r + (zr ? 2 : 1);
    const size_t end = common::char_at(chars, rim - 1) == 'R' ? digits_end(chars, rim, 2) : rim;
    if (slash - pos != 3 || chars[pos] == '0' || ratio_end - slash != 3 || end - rim != 2 ||
        (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    const auto number = [chars](size_t from, size_t to) {
        return *number::cardinal(text::encode_utf8(chars.substr(from, to - from)));
    };
    const std::string words =
        number(pos, slash) + " " + number(slash + 1, ratio_end) + (zr ? " ZR " : " R ") + number(rim, end);
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A fuel price with three digits after its comma, or a price per kilowatt-hour or a rate with
// four to six: 18,499 kr/l is "arton komma fyrahundranittionio kronor per liter", 1,899 € "ett
// komma åttahundranittionio euro", 1,2345 kr/kWh "ett komma två tre fyra fem kronor per
// kilowattimme", 1,0875 $ "ett komma noll åtta sju fem dollar".
void fuel_price(std::u32string_view chars, size_t pos, Sink & sink) {
    // Between three and six decimals are accepted, which is comma + 4 to comma + 7; asking for
    // seven makes a longer run visible. 18,499 gives comma 2 and decimals 6, just enough. A
    // letter, digit or comma before the position is refused, so 118,499 is not read again from its
    // second digit. A zero before the comma must stand alone: 0,899 passes, 00,899 does not.
    const size_t comma = digits_end(chars, pos, 3);
    const size_t decimals = common::char_at(chars, comma) == ',' ? digits_end(chars, comma + 1, 7) : comma;
    if (comma == pos || (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == ',')) ||
        (chars[pos] == '0' && comma > pos + 1) || common::char_at(chars, comma) != ',' || decimals < comma + 4 ||
        decimals > comma + 7) {
        return;
    }
    static constexpr std::pair<std::u32string_view, std::string_view> CURRENCIES[] = {
        {U"kr", "kronor"}, {U"€", "euro"}, {U"EUR", "euro"}, {U"SEK", "kronor"}, {U"$", "dollar"}, {U"USD", "dollar"}};
    size_t at = decimals + (common::char_at(chars, decimals) == ' ' ? 1 : 0);
    std::string_view name;
    // The first symbol that fits ends the search, and `at` moves behind it. The test after the
    // loop then refuses a longer word: in "18,499 kronor" kr fits, an o follows, and no reading is
    // made.
    for (const auto & [symbol, word] : CURRENCIES) {
        if (common::starts_with(chars, at, symbol)) {
            name = word;
            at += symbol.size();
            break;
        }
    }
    if (name.empty() || (at < chars.size() && common::is_alphanumeric(chars[at]))) {
        return;
    }
    std::string words = *number::cardinal(text::encode_utf8(chars.substr(pos, comma - pos))) + " komma " +
                        decimal::FractionalRecipe::render(chars.substr(comma + 1, decimals - comma - 1)) + " " +
                        std::string(name);
    // The unit is optional. A match that stops inside a word is passed over, and the first one
    // that ends at a word's edge is taken. If none does, `at` still stands behind the currency and
    // the price is pushed without a unit.
    for (const text::PrefixMatch & match : money::per_unit().prefix_matches(chars, at)) {
        if (match.end == chars.size() || !common::is_alphanumeric(chars[match.end])) {
            words += " " + std::string(match.row->value);
            at = match.end;
            break;
        }
    }
    sink.push(at, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A pace, minutes and seconds per kilometre: 5:20/km and 5:20 min/km are "fem tjugo per
// kilometer", 5:05/km "fem noll fem per kilometer".
void pace(std::u32string_view chars, size_t pos, Sink & sink) {
    // Seconds need two digits and a first digit up to 5, so 5:60 is refused. That digit is read
    // after digits_end has shown that it exists. 5:20/km gives colon 1, per 4 and end 7.
    const size_t colon = digits_end(chars, pos, 2);
    if (colon == pos || common::char_at(chars, colon) != ':' || digits_end(chars, colon + 1, 2) != colon + 3 ||
        chars[colon + 1] > '5') {
        return;
    }
    size_t per = colon + 3;
    // The form with a blank and the glued one are both optional; 5:20/km goes on with `per` right
    // behind the seconds. The 3 added below is the length of /km.
    for (const std::u32string_view unit : {U" min", U"min"}) {
        if (common::starts_with(chars, per, unit)) {
            per += unit.size();
            break;
        }
    }
    const size_t end = per + 3;
    if (!common::starts_with(chars, per, U"/km") || (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    // Under ten seconds the zero is spoken and the second digit is read alone: in 5:05 the
    // substring starts at colon + 2 and is one character long. From ten on both digits form one
    // number.
    const bool zero = chars[colon + 1] == '0';
    const std::string words =
        *number::cardinal(text::encode_utf8(chars.substr(pos, colon - pos))) + (zero ? " noll " : " ") +
        *number::cardinal(text::encode_utf8(chars.substr(zero ? colon + 2 : colon + 1, zero ? 1 : 2))) +
        " per kilometer";
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A race time with a fraction of its seconds: 1:23,45 is "en minut och tjugotre komma fyrtiofem
// sekunder". Without a fraction only after a verb of running or swimming or a word for the time:
// sprang på 1:23 is "sprang på en minut och tjugotre sekunder", kl. 1:23 a clock time; so is a second
// one after it: sprang 1:23, hon 1:25; and one after a distance and tog: 10 km tog 45:12.
void race(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view RACE_WORDS[] = {U"sprang",     U"springer",     U"sprang på", U"simmade",
                                                         U"simmade på", U"simmar",       U"tiden",     U"tid på",
                                                         U"km tog",     U"kilometer tog"};
    // Four forms are tried in a fixed order, each one when those before it found nothing: a race
    // time the helper accepts by itself or after a listed word, a time after an earlier race time,
    // a gap after a plus, and a time with hours. All end in the same `race` value, so the minutes
    // and seconds are spoken by one piece of code below.
    std::optional<common::TimedRace> race = common::printed_race_time(chars, pos, RACE_WORDS);
    if (!race) {
        race = common::race_time_after_race(chars, pos, RACE_WORDS);
    }
    // Collects what is spoken before the minutes, "plus " for a gap or the hours. It stays empty
    // when the plus form fails, so nothing is left over when the form with hours is tried next.
    std::string words;
    // A gap after a plus: +0:45 is plus fyrtiofem sekunder (+1:00 may be a zone's offset).
    if (const std::optional<common::RaceDuration> gap = race ? std::nullopt : common::plus_race_gap(chars, pos);
        gap && gap->hours == 0 && gap->seconds > 0) {
        // Reads the time again from behind the plus, since plus_race_gap gives numbers for the
        // check and the text below needs the digits. The span still begins at the sign, which is
        // why "plus" belongs to the words.
        race = common::minutes_seconds_race(chars, pos + 1);
        words = race ? "plus " : "";
    }
    // With hours before it: 1:02:03,4 is en timme två minuter och tre komma fyra sekunder.
    if (const std::optional<common::HoursRace> long_race =
            race ? std::nullopt : common::hours_race(chars, pos, {U"kl.", U"Kl.", U"klockan", U"Klockan"})) {
        race = long_race->rest;
        const auto hours = static_cast<unsigned>(std::stoul(long_race->hours));
        // Zero hours are not spoken, so 0:02:03 begins with its minutes. The minutes below are
        // treated alike when they are written as a single 0, and their "och" goes with them.
        if (hours != 0) {
            time::append_counted(words, hours, "timme", "timmar");
            words += ' ';
        }
    }
    if (!race) {
        return;
    }
    if (race->minutes != "0") {
        time::append_counted(words, static_cast<unsigned>(std::stoul(race->minutes)), "minut", "minuter");
        words += " och ";
    }
    if (race->fraction.empty()) {
        time::append_counted(words, static_cast<unsigned>(std::stoul(race->seconds)), "sekund", "sekunder");
    } else {
        // With a fraction the seconds are written as a bare number, and the word sekunder follows
        // the decimals, plural even for 1,5. append_counted would have put the noun before the
        // comma.
        number::under_hundred(words, static_cast<unsigned>(std::stoul(race->seconds)), true);
        words += " komma " + decimal::FractionalRecipe::render(text::decode_utf8(race->fraction)) + " sekunder";
    }
    sink.push(race->end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A time taken in minutes and seconds with their marks: 3'45" is "tre minuter fyrtiofem
// sekunder".
void minutes_seconds(std::u32string_view chars, size_t pos, Sink & sink) {
    // The helper finds both numbers and the end behind the last mark. They are joined by a blank,
    // without the "och" that race puts between minutes and seconds.
    const std::optional<common::NumberPair> marked = common::marked_minutes_seconds(chars, pos);
    if (!marked) {
        return;
    }
    std::string words;
    time::append_counted(words, static_cast<unsigned>(std::stoul(marked->first)), "minut", "minuter");
    words += ' ';
    time::append_counted(words, static_cast<unsigned>(std::stoul(marked->second)), "sekund", "sekunder");
    sink.push(marked->end, WHITELIST_WEIGHT, WHITELIST_ID,
              [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A map's scale or a ratio after its word: skala 1:50 000 is "skala ett till femtiotusen",
// spädning 1:10 "spädning ett till tio", hävstång 1:100 "hävstång ett till hundra".
void scale(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"skala ",        U"Skala ",    U"spädning ",
                                                    U"Spädning ",     U"spädd ",    U"förhållandet ",
                                                    U"Förhållandet ", U"hävstång ", U"Hävstång "};
    const size_t colon = digits_end(chars, pos, 3);
    // Each word carries its own blank, so it must stand directly before the number. The size is
    // compared first, as pos - word.size() is unsigned and would wrap near the start of the text.
    // Nothing is asked of the character before the word, so a compound ending in skala counts as
    // well.
    const bool after_word = std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
        return pos >= word.size() && chars.substr(pos - word.size(), word.size()) == word;
    });
    if (!after_word || colon == pos || chars[pos] == '0' || common::char_at(chars, colon) != ':') {
        return;
    }
    // The plain run of digits is the starting point, and each grouping mark may replace it with a
    // longer one. In 1:50 000 the plain run ends at 4 with 50; grouped by blanks it ends at 8, and
    // `right` becomes 50000. Since the longest end wins, the order of the marks decides nothing
    // but a tie.
    size_t end = digits_end(chars, colon + 1, 9);
    std::string right = text::encode_utf8(chars.substr(colon + 1, end - colon - 1));
    for (const char32_t mark : {U' ', U'.', U'\u00A0'}) {
        const size_t grouped = common::grouped_number_end(chars, colon + 1, mark);
        if (grouped > end) {
            end = grouped;
            right = *common::grouped_digits(text::encode_utf8(chars.substr(colon + 1, end - colon - 1)), mark);
        }
    }
    // With no digit after the colon, cardinal is not asked and the value stays empty, which the
    // next test turns into no reading. The same test covers a number that cardinal has no words
    // for.
    const std::optional<std::string> right_words = end > colon + 1 ? number::cardinal(right) : std::nullopt;
    if (!right_words || (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    const std::string words = *number::cardinal(text::encode_utf8(chars.substr(pos, colon - pos))) + " till " + *right_words;
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// An inch mark before a compound's hyphen: 55"-tv is "femtiofem tum tv", 15,6"-laptop "femton
// komma sex tum laptop".
void inch_compound(std::u32string_view chars, size_t pos, Sink & sink) {
    // For 15,6"-laptop whole_end is 2, inch 4, and the word runs from 6 to 12. The positions are
    // computed before anything is tested, so inch + 2 may lie past the end; the tests for the mark
    // and the hyphen return before any text is cut out.
    const size_t whole_end = digits_end(chars, pos, 3);
    const bool comma =
        common::char_at(chars, whole_end) == ',' && common::is_ascii_digit(common::char_at(chars, whole_end + 1));
    const size_t inch = comma ? digits_end(chars, whole_end + 1, 2) : whole_end;
    size_t end = inch + 2;
    while (end < chars.size() && is_any_letter(chars[end])) {
        ++end;
    }
    // A quote mark before the number means that the one behind it closes a quotation, as in
    // "55"-tv, and is no inch mark. Decimals are read as one number here, so 15,06 is refused: its
    // zero would be lost.
    if ((pos > 0 && (chars[pos - 1] == '"' || common::is_alphanumeric(chars[pos - 1]))) || whole_end == pos ||
        chars[pos] == '0' || common::char_at(chars, inch) != '"' || common::char_at(chars, inch + 1) != '-' ||
        end == inch + 2 || (comma && chars[whole_end + 1] == '0') ||
        (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    const auto number = [chars](size_t from, size_t to) {
        return *number::cardinal(text::encode_utf8(chars.substr(from, to - from)));
    };
    const std::string words = number(pos, whole_end) + (comma ? " komma " + number(whole_end + 1, inch) : "") +
                              " tum " + text::encode_utf8(chars.substr(inch + 2, end - inch - 2));
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A coordinate in degrees, minutes and seconds, or in decimal degrees, and its direction:
// 59°19′N is "femtionio grader nitton minuter nord", 59,3293° N "femtionio komma tre två nio
// tre grader nord".
void coordinate(std::u32string_view chars, size_t pos, Sink & sink) {
    // Each unit lists the marks it accepts, the typographic one and for minutes and seconds the
    // ASCII one too. The order is the order in which the loop expects them, so seconds cannot
    // follow degrees directly.
    static constexpr std::array<std::pair<std::u32string_view, std::string_view>, 3> PARTS = {
        {{U"°", "grader"}, {U"′'", "minuter"}, {U"″\"", "sekunder"}}};
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == ',')) {
        return;
    }
    const auto number = [chars](size_t from, size_t to) {
        return *number::cardinal(text::encode_utf8(chars.substr(from, to - from)));
    };
    std::string words;
    size_t p = pos;
    const size_t comma = digits_end(chars, pos, 3);
    const size_t fraction_end = common::char_at(chars, comma) == ',' ? digits_end(chars, comma + 1, 6) : comma;
    // A decimal angle needs at least one digit after its comma and the degree sign right behind
    // the digits. The fraction is then read digit by digit, which keeps its zeros. The loop over
    // PARTS is skipped, so `parts` stays 0 and a direction becomes compulsory.
    const bool decimal = comma > pos && fraction_end > comma + 1 && common::char_at(chars, fraction_end) == U'°';
    if (decimal) {
        words = number(pos, comma) + " komma";
        for (size_t i = comma + 1; i < fraction_end; ++i) {
            words += " " + number(i, i + 1);
        }
        words += " grader";
        p = fraction_end + 1;
    }
    size_t parts = 0;
    // For 59°19′N the first round reads 59 and sets p to 3, the second reads 19 and sets p to 6,
    // and the third finds no digit and stops. Missing degrees end the whole attempt, while missing
    // minutes or seconds end just the loop. A blank is allowed before the later parts.
    for (size_t part = 0; part < PARTS.size() && !decimal; ++part) {
        const size_t start = p + (part > 0 && common::char_at(chars, p) == ' ' ? 1 : 0);
        const size_t end = digits_end(chars, start, 3);
        if (end == start || !text::among(PARTS[part].first, common::char_at(chars, end))) {
            if (part == 0) {
                return;
            }
            break;
        }
        words += (words.empty() ? "" : " ") + number(start, end) + " " + std::string(PARTS[part].second);
        p = end + 1;
        ++parts;
    }
    // The direction supplies both its word and its end. Without one, two parts are needed, so a
    // plain 20° or 20,5° is left to other readings, and the span ends at p, behind the last mark.
    const auto direction =
        common::direction_after(chars, p, {{'N', "nord"}, {'S', "syd"}, {'O', "ost"}, {'E', "ost"}, {'W', "väst"}});
    // Without a direction an angle needs its minutes: 12°34′ is tolv grader trettiofyra minuter.
    if (!direction && (parts < 2 || common::is_alphanumeric(common::char_at(chars, p)))) {
        return;
    }
    const std::string spoken = direction ? words + " " + std::string(direction->first) : words;
    sink.push(direction ? direction->second : p, WHITELIST_WEIGHT, WHITELIST_ID,
              [spoken] { return name_text(common::nbsp_for_blanks(spoken)); });
}

// A time zone's offset in hours: UTC+2 is "UTC plus två", UTC−5 "UTC minus fem".
void utc_offset(std::u32string_view chars, size_t pos, Sink & sink) {
    // The hyphen and the true minus sign are both taken as minus. An hour with a leading zero, as
    // in UTC+02, gives nothing here, nor does UTC+0. The zone's letters are kept as written and
    // stand in the same token as the words.
    const std::u32string_view zone = chars.substr(pos, 3);
    const char32_t sign = common::char_at(chars, pos + 3);
    const size_t end = digits_end(chars, pos + 4, 2);
    if ((zone != U"UTC" && zone != U"GMT") || (sign != '+' && sign != '-' && sign != U'\u2212') || end == pos + 4 ||
        chars[pos + 4] == '0' || (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    const std::string words = text::encode_utf8(zone) + (sign == '+' ? " plus " : " minus ") +
                              *number::cardinal(text::encode_utf8(chars.substr(pos + 4, end - pos - 4)));
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A rating in stars of three or more: ★★★★☆ is "fyra av fem stjärnor".
void stars(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::Stars> found = common::stars(chars, pos);
    if (!found || found->total < 3) {
        return;
    }
    // One filled star is "en", as stjärna takes en and cardinal would give the other gender;
    // versus makes the same exception for players.
    const std::string filled =
        found->filled == 1 ? std::string("en") : *number::cardinal(std::to_string(found->filled));
    const std::string words = filled + " av " + *number::cardinal(std::to_string(found->total)) + " stjärnor";
    sink.push(found->end, WHITELIST_WEIGHT, WHITELIST_ID,
              [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A number and a power in raised digits: 10²³ is "tio upphöjt till tjugotre", 10⁻¹⁹ "tio
// upphöjt till minus nitton"; so is a variable of one small letter after a blank (x² is "x
// upphöjt till två").
void power(std::u32string_view chars, size_t pos, Sink & sink) {
    // A letter counts as a variable at the start of the text or after a blank, and something must
    // follow it. power_variable decides which letters qualify.
    const bool variable = (pos == 0 || text::is_lattice_space(chars[pos - 1])) && pos + 1 < chars.size() &&
                          common::power_variable(text::encode_utf8(chars.substr(pos, 1)));
    const size_t base = variable ? pos + 1 : digits_end(chars, pos, 4);
    // A digit before the position means the base began earlier, so 110² is not read again as 10².
    // A caret right after the base is left alone, as this reader handles raised digits.
    if (base == pos || (pos > 0 && common::is_ascii_digit(chars[pos - 1])) || common::char_at(chars, base) == '^') {
        return;
    }
    const std::optional<common::RaisedExponent> exponent = common::raised_exponent(chars, base);
    if (!exponent || (exponent->end < chars.size() && common::is_alphanumeric(chars[exponent->end]))) {
        return;
    }
    // A variable is spoken as the letter itself, a number through cardinal, which may have no
    // words for it. Either side without words ends the attempt. For 10²³ the base ends at 2 and
    // the exponent's digits are 23.
    const std::optional<std::string> left = variable
                                                ? text::encode_utf8(chars.substr(pos, 1))
                                                : number::cardinal(text::encode_utf8(chars.substr(pos, base - pos)));
    const std::optional<std::string> right = number::cardinal(text::encode_utf8(exponent->digits));
    if (!left || !right) {
        return;
    }
    const std::string words = *left + " upphöjt till " + (exponent->minus ? "minus " : "") + *right;
    sink.push(exponent->end, WHITELIST_WEIGHT, WHITELIST_ID,
              [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A number in e-notation: 6,02e23 is "sex komma noll två gånger tio upphöjt till tjugotre",
// 1,5e-3 m "ett komma fem gånger tio upphöjt till minus tre meter".
void e_number(std::u32string_view chars, size_t pos, Sink & sink) {
    // The helper returns the start position itself when no e-notation stands there, so equality
    // means nothing was found.
    const size_t end = common::e_notation_end(chars, pos);
    if (end == pos) {
        return;
    }
    // The helper splits the number and calls back for its two halves. In 6,02e23 the first
    // callback gets 6,02 and says the part after the comma digit by digit; without a comma the
    // whole number is the answer. The second gets the sign and the exponent. A half without words
    // makes the entire result empty.
    const std::optional<std::string> words = common::e_notation_words(
        text::encode_utf8(chars.substr(pos, end - pos)), ',', "gånger",
        [](std::string_view mantissa) -> std::optional<std::string> {
            const size_t comma = mantissa.find(',');
            const std::optional<std::string> whole = number::cardinal(mantissa.substr(0, comma));
            if (!whole || comma == std::string_view::npos) {
                return whole;
            }
            return *whole + " komma " +
                   decimal::FractionalRecipe::render(text::decode_utf8(mantissa.substr(comma + 1)));
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::optional<std::string> n = number::cardinal(exponent);
            return n ? std::optional("tio upphöjt till " + std::string(minus ? "minus " : "") + *n) : std::nullopt;
        });
    if (!words) {
        return;
    }
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(*words)); });
    // The bare number is pushed first, then one longer candidate for each unit that may follow,
    // with number and unit in one token. The blank between them is added as a no-break space, and
    // UnitRecipe::append writes its own words the same way.
    measure::plural_units(chars, end, [&](const measure::UnitRecipe & unit) {
        std::string spoken = common::nbsp_for_blanks(*words);
        spoken += common::NBSP;
        unit.append(spoken);
        sink.push(unit.end, WHITELIST_WEIGHT, WHITELIST_ID, [spoken] { return name_text(spoken); });
    });
}

// A value between bars: |x| is "absolutbeloppet av x", |5| "absolutbeloppet av fem".
void absolute(std::u32string_view chars, size_t pos, Sink & sink) {
    // The value found is the place of the closing bar, so the text inside is one shorter on each
    // side and the span ends one further. |5| gives end 2, the inside 5 and a span up to 3. What
    // cardinal cannot read, such as x, is spoken as written.
    const std::optional<size_t> end = common::bar_value_end(chars, pos);
    if (!end) {
        return;
    }
    const std::string inside = text::encode_utf8(chars.substr(pos + 1, *end - pos - 1));
    const std::optional<std::string> number = number::cardinal(inside);
    const std::string words = "absolutbeloppet av " + (number ? *number : inside);
    sink.push(*end + 1, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A score out of its scale before the word it counts: 92/100 poäng is "nittiotvå av hundra
// poäng", where 92/100 alone is a fraction.
void score(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"poäng", U"stjärnor"};
    const size_t slash = digits_end(chars, pos, 3);
    const size_t end = slash > pos && common::char_at(chars, slash) == '/' ? digits_end(chars, slash + 1, 3) : slash;
    // The first test covers both a missing slash, where `end` equals `slash`, and missing digits
    // behind it. A digit on either outer side means that just part of a longer number was seen.
    // The word for points or stars is required but stays outside the span.
    if (end <= slash + 1 || (pos > 0 && common::is_ascii_digit(chars[pos - 1])) ||
        common::is_ascii_digit(common::char_at(chars, end)) ||
        std::find(std::begin(WORDS), std::end(WORDS), common::word_after(chars, end)) == std::end(WORDS)) {
        return;
    }
    const std::optional<std::string> got = number::cardinal(text::encode_utf8(chars.substr(pos, slash - pos)));
    const std::optional<std::string> of = number::cardinal(text::encode_utf8(chars.substr(slash + 1, end - slash - 1)));
    if (!got || !of) {
        return;
    }
    const std::string words = *got + " av " + *of;
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A lottery's draw after its name: Lotto 7/35 is "sju av trettiofem", no fraction.
void lottery(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"Lotto", U"Lotteri", U"lotteri", U"Eurojackpot", U"EuroJackpot"};
    const std::optional<common::SlashNumbers> draw = common::odds_after(chars, pos, WORDS);
    // Each step is taken when the one before has a value, so testing `of` alone proves that `draw`
    // and `got` may be used below. range_compound chains its numbers in the same way.
    const std::optional<std::string> got = draw ? number::cardinal(draw->first) : std::nullopt;
    const std::optional<std::string> of = got ? number::cardinal(draw->second) : std::nullopt;
    if (!of) {
        return;
    }
    const std::string words = *got + " av " + *of;
    sink.push(draw->end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A range joined to a word: 12–15-åringar is "tolv till femton åringar".
void range_compound(std::u32string_view chars, size_t pos, Sink & sink) {
    if (!common::is_ascii_digit(chars[pos]) || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    size_t end = common::digit_run_end(chars, pos);
    if (end - pos > 3 || (common::char_at(chars, end) != '-' && common::char_at(chars, end) != U'–')) {
        return;
    }
    // Takes the second number, one hyphen directly after a digit, and the letters behind it. In
    // 12–15-åringar the end moves from 2 to 5, over the hyphen to 6 and over the word to 13. A
    // hyphen after a letter stops the walk. The stretch is then checked as a whole by
    // common::range_compound.
    end = common::digit_run_end(chars, end + 1);
    while (end < chars.size() && (is_any_letter(chars[end]) ||
                                  (chars[end] == '-' && end > pos + 2 && common::is_ascii_digit(chars[end - 1])))) {
        ++end;
    }
    const std::string written = text::encode_utf8(chars.substr(pos, end - pos));
    const std::optional<common::RangeCompound> range = common::range_compound(written);
    const std::optional<std::string> from = range ? number::cardinal(range->from) : std::nullopt;
    const std::optional<std::string> to = from ? number::cardinal(range->to) : std::nullopt;
    if (!to) {
        return;
    }
    const std::string words = *from + " till " + *to + " " + std::string(range->word);
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A day and a month with a slash and a year's two digits after a dash: 14/3 -24 is "fjortonde
// mars tjugofyra", no minus and no fraction.
void date_with_short_year(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::string_view MONTHS[] = {"januari",   "februari", "mars",     "april",
                                                  "maj",       "juni",     "juli",     "augusti",
                                                  "september", "oktober",  "november", "december"};
    // For 14/3 -24 slash is 2, month_end 4, dash 5 and end 8. The runs are asked for with three
    // digits though two are allowed, so longer numbers fail the tests below. Those tests also turn
    // away a time or a decimal that begins with the year, such as -24,5, while a full stop closing
    // the sentence is accepted.
    const size_t slash = digits_end(chars, pos, 3);
    const size_t month_end = digits_end(chars, slash + 1, 3);
    const size_t dash = month_end + 1;
    const size_t end = dash + 3;
    if ((pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '/')) || slash == pos ||
        slash - pos > 2 || common::char_at(chars, slash) != '/' || month_end == slash + 1 || month_end - slash > 3 ||
        common::char_at(chars, month_end) != ' ' || common::char_at(chars, dash) != '-' || end > chars.size() ||
        digits_end(chars, dash + 1, 3) != end ||
        // ("14/3 -24 grader": a word after the number makes it a measure's minus.)
        (common::char_at(chars, end) == ' ' && common::is_alphanumeric(common::char_at(chars, end + 1))) ||
        (end < chars.size() &&
         (common::is_alphanumeric(chars[end]) || chars[end] == ':' ||
          ((chars[end] == ',' || chars[end] == '.') && common::is_ascii_digit(common::char_at(chars, end + 1)))))) {
        return;
    }
    const std::string day = text::encode_utf8(chars.substr(pos, slash - pos));
    const unsigned month =
        static_cast<unsigned>(std::stoul(text::encode_utf8(chars.substr(slash + 1, month_end - slash - 1))));
    const unsigned day_value = static_cast<unsigned>(std::stoul(day));
    // The month must be within 1 to 12 before it is used as an index into MONTHS.
    if (month < 1 || month > 12 || day_value < 1 || day_value > 31) {
        return;
    }
    const std::string year = text::encode_utf8(chars.substr(dash + 1, 2));
    // The day goes through its number, which drops a leading zero: 04 becomes 4 before ordinal
    // sees it. The year keeps its zero as a word, so -05 is "noll fem".
    const std::string words = *number::ordinal(std::to_string(day_value)) + " " + std::string(MONTHS[month - 1]) + " " +
                              (year[0] == '0' ? "noll " + *number::cardinal(year.substr(1)) : *number::cardinal(year));
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// A month led by its zero and a year of two digits past twelve, as a card's expiry: 03/25 is
// "mars tjugofem".
void expiry(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::string_view MONTHS[] = {"januari", "februari", "mars",    "april",    "maj",
                                                  "juni",    "juli",     "augusti", "september"};
    const size_t end = pos + 5;
    // The month must be 01 to 09, which is why nine names are enough and chars[pos + 1] - '1'
    // stays within them. Years 00 to 12 are refused, since 03/12 could as well be a day and a
    // month; 03/13 is the first that passes. The length is tested before the characters are read
    // by index.
    if (chars[pos] != '0' || end > chars.size() ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '/')) ||
        digits_end(chars, pos, 3) != pos + 2 || chars[pos + 1] == '0' || chars[pos + 2] != '/' ||
        digits_end(chars, pos + 3, 3) != end ||
        (chars[pos + 3] == '0' || (chars[pos + 3] == '1' && chars[pos + 4] <= '2')) ||
        (end < chars.size() &&
         (common::is_alphanumeric(chars[end]) || chars[end] == '/' ||
          ((chars[end] == '.' || chars[end] == ',') && common::is_ascii_digit(common::char_at(chars, end + 1)))))) {
        return;
    }
    const std::string words = std::string(MONTHS[chars[pos + 1] - '1']) + " " +
                              *number::cardinal(text::encode_utf8(chars.substr(pos + 3, 2)));
    sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID, [words] { return name_text(common::nbsp_for_blanks(words)); });
}

// Runs the special-case readers one after another, each of which pushes nothing when its form does
// not stand at `pos`. Several may answer at one position. As they share an id, find_spans cannot
// tell them apart and repeats the entire run to find one text.
void run_whitelist(std::u32string_view chars, size_t pos, Sink & sink) {
    date_with_short_year(chars, pos, sink);
    expiry(chars, pos, sink);
    weekday_range(chars, pos, sink);
    weekday_before_date(chars, pos, sink);
    score(chars, pos, sink);
    lottery(chars, pos, sink);
    power(chars, pos, sink);
    e_number(chars, pos, sink);
    absolute(chars, pos, sink);
    stars(chars, pos, sink);
    tyre(chars, pos, sink);
    pace(chars, pos, sink);
    fuel_price(chars, pos, sink);
    race(chars, pos, sink);
    minutes_seconds(chars, pos, sink);
    scale(chars, pos, sink);
    utc_offset(chars, pos, sink);
    inch_compound(chars, pos, sink);
    coordinate(chars, pos, sink);
    versus(chars, pos, sink);
    part_of_whole(chars, pos, sink);
    episode(chars, pos, sink);
    age_and_up(chars, pos, sink);
    flight(chars, pos, sink);
    identifier(chars, pos, sink);
    court_case(chars, pos, sink);
    statute(chars, pos, sink);
    grouped_and_up(chars, pos, sink);
    range_compound(chars, pos, sink);
    // The full stop of an abbreviation that ends a text after other words, or of a word that
    // ends a list before a new sentence, also closes the sentence: äpplen osv. Sedan is äpplen
    // och så vidare. Sedan.
    static constexpr std::u32string_view LIST_ENDS[] = {U"osv.", U"o.s.v.", U"etc.", U"m.m.", U"m.fl.", U"m. fl."};
    for (const text::PrefixMatch & match : whitelist().prefix_matches(chars, pos)) {
        const text::Row * row = match.row;
        // The written form is compared with its full stops. For osv. at the end of a text, or
        // before a new sentence, the span ends one character early, so the stop stays in the text
        // as a mark of its own. An entry that is the whole text, at position 0, keeps its stop
        // unless it is one of these list ends followed by a sentence's end.
        const bool list_end = std::find(std::begin(LIST_ENDS), std::end(LIST_ENDS),
                                        chars.substr(pos, match.end - pos)) != std::end(LIST_ENDS);
        const bool closes = chars[match.end - 1] == '.' && ((match.end == chars.size() && pos > 0) ||
                                                            (list_end && common::sentence_ends(chars, match.end)));
        const size_t end = closes ? match.end - 1 : match.end;
        sink.push(end, WHITELIST_WEIGHT, WHITELIST_ID,
                  [row] { return name_text(common::nbsp_for_blanks(row->value)); });
    }
    // A plus or an equals sign between blanks joins amounts: 100 kr + moms 25 kr = 125 kr.
    if ((chars[pos] == '+' || chars[pos] == '=') && pos > 0 && chars[pos - 1] == ' ' &&
        common::char_at(chars, pos + 1) == ' ') {
        // The sign alone is covered; the blanks on both sides are conditions and stay between the
        // tokens.
        const std::string words = chars[pos] == '+' ? "plus" : "är lika med";
        sink.push(pos + 1, WHITELIST_WEIGHT, WHITELIST_ID,
                  [words] { return name_text(common::nbsp_for_blanks(words)); });
    }
    // A minus sign between blanks and numbers subtracts: 5 − 3 is fem minus tre.
    if (common::minus_between_numbers(chars, pos)) {
        sink.push(pos + 1, WHITELIST_WEIGHT, WHITELIST_ID, [] { return name_text("minus"); });
    }
    // A slash between blanks in an equation divides: 10 / 2 = 5 is tio delat med två är lika med fem.
    if (common::division_slash(chars, pos, U"är lika med")) {
        sink.push(pos + 1, WHITELIST_WEIGHT, WHITELIST_ID,
                  [] { return name_text(common::nbsp_for_blanks("delat med")); });
    }
    // s. before a number is sidan (s. 23); after one it stays seconds (10 s.).
    const bool after_number = pos >= 2 && chars[pos - 1] == ' ' && common::is_ascii_digit(chars[pos - 2]);
    if (common::starts_with(chars, pos, U"s. ") && common::is_ascii_digit(common::char_at(chars, pos + 3)) &&
        (pos == 0 || !is_any_letter(chars[pos - 1])) && !after_number) {
        // Two characters, the s and its full stop, are covered; the blank and the number are left
        // for their own readings.
        sink.push(pos + 2, WHITELIST_WEIGHT, WHITELIST_ID, [] { return name_text("sidan"); });
    }
    // A word shortened before a number: op. 27 is opus tjugosju, art. 12 artikel tolv.
    static constexpr std::pair<std::u32string_view, std::string_view> NUMBERED_WORDS[] = {
        {U"op. ", "opus"}, {U"Op. ", "opus"}, {U"art. ", "artikel"}, {U"Art. ", "artikel"}};
    for (const auto & [written, word] : NUMBERED_WORDS) {
        if (common::starts_with(chars, pos, written) &&
            common::is_ascii_digit(common::char_at(chars, pos + written.size())) &&
            (pos == 0 || !is_any_letter(chars[pos - 1]))) {
            // The written form ends in a blank that belongs to the text between tokens, hence the
            // - 1. `word` is copied into a new name because C++17 does not let a lambda capture a
            // structured binding directly.
            sink.push(pos + written.size() - 1, WHITELIST_WEIGHT, WHITELIST_ID,
                      [word = word] { return name_text(word); });
        }
    }
    // tr. after a floor is a count of flights: 1 tr. is en trappa, 3 tr. tre trappor.
    if (common::starts_with(chars, pos, U"1 tr.") && (pos == 0 || !common::is_ascii_digit(chars[pos - 1]))) {
        // Takes the number into the span, as the singular needs "en trappa" in place of a number
        // and a plural noun. The digit test keeps the end of "11 tr." out. The weight one lower
        // sets it apart from the other whitelist readings; find_spans still finds it, as it goes
        // by the id there.
        sink.push(pos + 5, WHITELIST_WEIGHT - 1, WHITELIST_ID, [] { return name_text(common::nbsp_for_blanks("en trappa")); });
    }
    // f. and ff. after a page are the pages that follow: s. 12 f. is sidan tolv och följande.
    static constexpr std::u32string_view PAGE_WORDS[] = {U"s.", U"S.", U"sid.", U"Sid.", U"sidan"};
    // Walks back to the first digit of the page number, so that the word for a page is looked for
    // before it. In "s. 12 f." the f stands at 6, `page` starts at 5 and stops at 3, right after
    // "s. ".
    size_t page = after_number ? pos - 1 : pos;
    while (after_number && page > 0 && common::is_ascii_digit(chars[page - 1])) {
        --page;
    }
    const bool after_page = after_number && common::any_word_before(chars, page, PAGE_WORDS);
    for (const std::u32string_view following : {U"f.", U"ff."}) {
        if (after_page && common::starts_with(chars, pos, following) &&
            !is_any_letter(common::char_at(chars, pos + following.size()))) {
            // When the sentence ends here the full stop is left out of the span, as with the list
            // ends above. "f." does not fit the start of "ff.", so at most one of the two forms
            // matches.
            const bool closes = common::sentence_ends(chars, pos + following.size());
            sink.push(pos + following.size() - (closes ? 1 : 0), WHITELIST_WEIGHT, WHITELIST_ID,
                      [] { return name_text(common::nbsp_for_blanks("och följande")); });
        }
    }
    if (after_number && common::starts_with(chars, pos, U"tr.")) {
        sink.push(pos + 3, WHITELIST_WEIGHT - 1, WHITELIST_ID, [] { return name_text("trappor"); });
    }
}

// A number in double quotes: the quote marks around the module's reading as tokens of
// their own.
void run_quoted(std::u32string_view chars, size_t pos, Sink & sink, Module module, int32_t id) {
    // The module runs once from behind the opening quote to collect its readings, and those that
    // stop right before a closing quote are kept. For "25" at 0 the inner reading ends at 3 and
    // the quoted one at 4.
    std::vector<lattice::Candidate> inner;
    Sink local = Sink::collect(inner);
    module(chars, pos + 1, local);
    for (const lattice::Candidate & c : inner) {
        if (c.end >= chars.size() || chars[c.end] != '"') {
            continue;
        }
        // The callback refers to the loop's candidate and to local variables, so it may be called
        // during push but not stored. It runs the module once more with a sink that looks for
        // exactly this end, weight and id, because the collected candidate is not relied on for
        // its text.
        sink.push(c.end + 1, c.weight - QUOTED_BONUS, id, [&] {
            Sink find = Sink::find(c.end, c.weight, c.id);
            module(chars, pos + 1, find);
            // The quote mark itself, not an escaped one: a backslash would be spoken.
            const std::string quote = name_text("\"");
            // Three tokens are made, quote, number and quote, parted by TOKEN_BREAK, so the number
            // keeps its own class when it is turned into words.
            std::string out = quote;
            out += common::TOKEN_BREAK;
            out += find.take();
            out += common::TOKEN_BREAK;
            out += quote;
            return out;
        });
    }
}

constexpr int64_t ROMAN_WEIGHT = 1100000;
constexpr int32_t ROMAN_ID = 1400;

// Readings handed over as (end, text), numbered from `first_id` in list order; a `name`
// token holds each text when `as_name` is set.
void push_list(const std::vector<std::pair<size_t, std::string>> & readings, int64_t weight, int32_t first_id,
               bool as_name, Sink & sink) {
    // The id counts up with the place in the list, so the second date gets 201. Materializing
    // builds the list again and relies on the same order; a reader whose order varied between the
    // passes would not be found. The callback keeps a reference into `readings`, which lives until
    // the call returns.
    for (size_t k = 0; k < readings.size(); ++k) {
        const std::string & text = readings[k].second;
        sink.push(readings[k].first, weight, first_id + static_cast<int32_t>(k),
                  [&text, as_name] { return as_name ? name_text(text) : text; });
    }
}

void run_roman(std::u32string_view chars, size_t pos, Sink & sink) {
    push_list(roman::match_roman(chars, pos), ROMAN_WEIGHT, ROMAN_ID, true, sink);
}

void run_serial(std::u32string_view chars, size_t pos, Sink & sink) {
    cardinal::classify_serial(chars, pos, sink);
}

void run_words(std::u32string_view chars, size_t pos, Sink & sink) {
    // Pushes every beginning of the run as a candidate: abc gives a, ab and abc. This lets text
    // that no other reader takes still be covered. The run ends at a blank or after MAX_WORD
    // characters, and nothing is pushed when `pos` is itself a blank.
    for (size_t end = pos + 1; end <= chars.size() && end - pos <= MAX_WORD && !text::is_lattice_space(chars[end - 1]); ++end) {
        sink.push(end, WORD_WEIGHT, WORD_ID, [chars, pos, end] {
            std::string text;
            common::append_chars(text, chars.substr(pos, end - pos));
            return name_text(text);
        });
    }
}

// The word an approximate sign is read as, and the position its reading starts at; none
// when no sign stands at `pos` or nothing follows it.
struct Approximate {
    std::string_view word;
    size_t           inner = 0;
};

std::optional<Approximate> approximate_at(std::u32string_view chars, size_t pos) {
    Approximate approx;
    // The signs of comparison and the plus sign are read so before a number only.
    bool number_only = true;
    // The tilde and ± may stand before any reading, ≈ before a digit only, like the comparison
    // signs and the plus. So "<b" gives no reading, while "< 5" does. Words of more than one part
    // are written with no-break spaces already, as they go into a name token unchanged.
    if (chars[pos] == '~' || chars[pos] == U'≈') {
        approx.word = "ungefär";
        number_only = chars[pos] != '~';
    } else if (chars[pos] == 0xB1) {
        approx.word = "plus\u00A0minus";
        number_only = false;
    } else if (chars[pos] == '+') {
        approx.word = "plus";
    } else if (chars[pos] == '<') {
        approx.word = "mindre\u00A0än";
    } else if (chars[pos] == '>') {
        approx.word = "mer\u00A0än";
    } else if (chars[pos] == U'≤') {
        approx.word = "mindre\u00A0än\u00A0eller\u00A0lika\u00A0med";
    } else if (chars[pos] == U'≥') {
        approx.word = "större\u00A0än\u00A0eller\u00A0lika\u00A0med";
    } else if (chars[pos] == U'≠') {
        approx.word = "skilt\u00A0från";
    } else {
        return std::nullopt;
    }
    // One blank after the sign is skipped: in "~ 5" the reading begins at pos + 2. The size test
    // comes before the character is read, as the sign may be the last one in the text.
    approx.inner = pos + 1;
    if (approx.inner < chars.size() && chars[approx.inner] == ' ') {
        approx.inner = pos + 2;
    }
    if (approx.inner >= chars.size() || (number_only && !common::is_ascii_digit(chars[approx.inner]))) {
        return std::nullopt;
    }
    return approx;
}

std::string approximate_text(std::string_view word, std::string inner) {
    std::string out = name_text(word);
    out += common::TOKEN_BREAK;
    out += inner;
    return out;
}

// Puts the sign's word before each reading found behind it. The inner run has approximate readings
// switched off, so a second sign does not start another level and ids are shifted once at most.
// Weight and id are shifted by fixed amounts, which lets find_spans work out the inner reading
// without collecting again.
void run_approximate(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<Approximate> approx = approximate_at(chars, pos);
    if (!approx) {
        return;
    }
    std::vector<lattice::Candidate> inner;
    Sink local = Sink::collect(inner);
    collect_spans(chars, approx->inner, local, false);
    for (const lattice::Candidate & c : inner) {
        sink.push(c.end, c.weight + APPROX_WEIGHT, c.id + APPROX_ID, [&] {
            Sink find = Sink::find(c.end, c.weight, c.id);
            find_spans(chars, approx->inner, find, false);
            return approximate_text(approx->word, find.take());
        });
    }
}

constexpr int64_t DATE_WEIGHT = 1090000;
constexpr int32_t DATE_ID = 200;

void run_dates(std::u32string_view chars, size_t pos, Sink & sink) {
    // The texts from match_date are pushed as they are, unlike the Roman numerals, which push_list
    // wraps in name tokens.
    push_list(date::match_date(chars, pos), DATE_WEIGHT, DATE_ID, false, sink);
}

// The category modules that report through the sink, in the proposing order.
constexpr std::array<Module, 9> SINK_MODULES = {
    time::classify,    decimal::classify, measure::classify,   cardinal::classify_range, cardinal::classify,
    ordinal::classify, money::classify,   telephone::classify, electronic::classify,
};

// Each module in turn until the sink has found its reading.
template <size_t N>
bool run_until_found(std::u32string_view chars, size_t pos, Sink & sink, const std::array<Module, N> & modules) {
    // Meant for a sink that looks for one reading: it stops at the first module that supplies it
    // and tells the caller whether to go on.
    for (Module module : modules) {
        module(chars, pos, sink);
        if (sink.found()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Expects `pos` to lie inside the text, as chars[pos] is read without a test. The readers in
// SINK_MODULES run between the dates and the fractions; a new module must be added here or to that
// array, and also get a branch in find_spans, or its candidates would be proposed but not given
// text.
void collect_spans(std::u32string_view chars, size_t pos, Sink & sink, bool allow_approx) {
    run_whitelist(chars, pos, sink);
    // Needs at least two more characters, one for the number and one for the closing quote. The
    // two modules get separate ids, so a quoted cardinal and a quoted decimal with the same end
    // stay apart.
    if (chars[pos] == '"' && pos + 2 < chars.size()) {
        run_quoted(chars, pos, sink, cardinal::classify, QUOTED_CARDINAL_ID);
        run_quoted(chars, pos, sink, decimal::classify, QUOTED_DECIMAL_ID);
    }
    run_dates(chars, pos, sink);
    for (Module module : SINK_MODULES) {
        module(chars, pos, sink);
    }
    fraction::classify(chars, pos, sink);
    run_roman(chars, pos, sink);
    run_serial(chars, pos, sink);
    run_words(chars, pos, sink);
    if (allow_approx) {
        run_approximate(chars, pos, sink);
    }
}

// Finds the text of one known reading without running each module. The branches are sorted by id
// and weight, and a module that does not supply the reading lets control go on to the next. Trying
// one too many costs time, but a branch that is too narrow would leave a candidate without text.
void find_spans(std::u32string_view chars, size_t pos, Sink & sink, bool allow_approx) {
    if (sink.collecting()) {
        collect_spans(chars, pos, sink, allow_approx);
        return;
    }
    const int32_t id = sink.id();
    const int64_t w = sink.weight();
    // These ids do not name a single reader: the whitelist id is shared by many, and the quoted
    // ones are made inside collect_spans. The full run is repeated for them.
    if (id == WHITELIST_ID || id == QUOTED_CARDINAL_ID || id == QUOTED_DECIMAL_ID) {
        collect_spans(chars, pos, sink, allow_approx);
        return;
    }
    // Date ids have no upper limit, since they count the place in a list, so the weight of 1090000
    // is what tells them from other readings with an id above 200.
    if (w == DATE_WEIGHT && id >= DATE_ID && run_until_found(chars, pos, sink, std::array<Module, 1>{run_dates})) {
        return;
    }
    if (id == 300 || id == 400) {
        time::classify(chars, pos, sink);
        if (sink.found()) {
            return;
        }
    } else if (id >= 500 && w <= 1100000 && run_until_found(chars, pos, sink, std::array<Module, 1>{decimal::classify})) {
        return;
    }
    if (id >= 600 && id < 612) {
        if (run_until_found(chars, pos, sink, std::array<Module, 1>{measure::classify})) {
            return;
        }
    } else if (id >= 700 && w <= 1100000) {
        if (run_until_found(chars, pos, sink, std::array<Module, 1>{cardinal::classify_range})) {
            return;
        }
        if (id >= 750 && run_until_found(chars, pos, sink, std::array<Module, 1>{cardinal::classify})) {
            return;
        }
        if (id >= 800 && id <= 802 && run_until_found(chars, pos, sink, std::array<Module, 1>{ordinal::classify})) {
            return;
        }
    }
    if ((id == 900 || id == 1000) && run_until_found(chars, pos, sink, std::array<Module, 1>{money::classify})) {
        return;
    }
    // The one category branch that returns even when nothing was found: id 1100 with another
    // weight ends here without a text.
    if (id == 1100) {
        if (w == 1100000) {
            telephone::classify(chars, pos, sink);
        }
        return;
    }
    // The next three tests share the weight 1100000 and have only a lower limit for the id. A
    // Roman numeral with id 1400 is therefore tried as electronic and as a fraction before its own
    // branch is reached.
    if (w == 1100000 && id >= 1200 && run_until_found(chars, pos, sink, std::array<Module, 1>{electronic::classify})) {
        return;
    }
    if (w == 1100000 && id >= 1300 && run_until_found(chars, pos, sink, std::array<Module, 1>{fraction::classify})) {
        return;
    }
    if (w == ROMAN_WEIGHT && id >= ROMAN_ID && run_until_found(chars, pos, sink, std::array<Module, 1>{run_roman})) {
        return;
    }
    if (id == SERIAL_ID && w == SERIAL_WEIGHT) {
        run_serial(chars, pos, sink);
    } else if (id == WORD_ID && w == WORD_WEIGHT) {
        // The end comes from the candidate, so it is checked against the text before the run of
        // words is built up to it.
        if (sink.end() > pos && sink.end() <= chars.size()) {
            run_words(chars, pos, sink);
        }
    } else if (allow_approx && id >= APPROX_ID) {
        const std::optional<Approximate> approx = approximate_at(chars, pos);
        if (!approx) {
            return;
        }
        // Undoes the shift of run_approximate and looks for the inner reading behind the sign. An
        // id of 3600 with weight 101050000 becomes 1600 with 100000000, a plain word. The result
        // is pushed under the outer weight and id, since that is what the outer sink is waiting
        // for.
        Sink inner = Sink::find(sink.end(), w - APPROX_WEIGHT, id - APPROX_ID);
        find_spans(chars, approx->inner, inner, false);
        if (inner.found()) {
            sink.push(sink.end(), w, id, [&] { return approximate_text(approx->word, inner.take()); });
        }
    }
}

void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // The electronic module keeps state about the text it works on, and position 0 is the signal
    // for a new one. Positions of a text must therefore be asked for from 0, and two texts must
    // not be mixed.
    if (pos == 0) {
        electronic::reset_run_ends(chars);
    }
    Sink sink = Sink::collect(out);
    collect_spans(chars, pos, sink, true);
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // A candidate that has its text is left alone, so a second call does no work. `start` must be
    // the position the candidate was proposed at, since the candidate itself is searched by end,
    // weight and id. If nothing is found its text stays empty.
    if (!candidate.text.empty()) {
        return;
    }
    Sink sink = Sink::find(candidate.end, candidate.weight, candidate.id);
    find_spans(chars, start, sink, true);
    if (sink.found()) {
        candidate.text = sink.take();
    }
}

// classifiers_ holds pointers to this object's own members, so a copied or moved object would
// still point into the old one. grammar() keeps a single instance in place.
Swedish::Swedish()
    : formula_({"är lika med", "i kvadrat", "i kubik", common::spaced_letters, true}, WHITELIST_WEIGHT),
      ibans_({"noll", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"}, number::cardinal, U"SE", 22,
             WHITELIST_WEIGHT),
      classifiers_{&union_, &formula_, &ibans_} {}

namespace {

using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);

struct ClassVerbalizer {
    std::string_view name;
    Verbalizer       verbalize;
};

// Looked up by exact name, and no name occurs twice, so the order does not affect the result. Each
// function gets the fields inside the class, not the token around them.
constexpr std::array<ClassVerbalizer, 10> VERBALIZERS = {{
    {"date", verbalize_date},
    {"electronic", verbalize_electronic},
    {"telephone", verbalize_telephone},
    {"time", verbalize_time},
    {"money", verbalize_money},
    {"measure", verbalize_measure},
    {"ordinal", verbalize_ordinal},
    {"decimal", verbalize_decimal},
    {"cardinal", verbalize_cardinal},
    {"fraction", verbalize_fraction},
}};

bool has_blank(std::string_view text) {
    // Looks for the ordinary blank alone; a no-break space does not count, which is what lets
    // readings with several words pass as one name value.
    return text.find(' ') != std::string_view::npos;
}

// A plain value that is not empty and holds no quote mark.
std::optional<std::string_view> solid(const tag::Value & value) {
    const std::optional<std::string_view> text = common::str_value(value);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    return text;
}

// The nested list of a token that is exactly one field `name` holding a dict.
const tag::FieldList * only_dict(const tag::FieldList & token, std::string_view name) {
    // The pointer leads into the token that was passed in and is valid as long as that token. Null
    // stands for any other shape: more fields, another name or a plain value.
    if (token.size() != 1 || token[0].key != name || token[0].value.kind != tag::Value::Kind::Dict) {
        return nullptr;
    }
    return &token[0].value.dict;
}

// The words of the simplest token shapes, spoken without the verbalizers; none for others.
std::optional<std::string> simple_words(const tag::FieldList & token) {
    // A shortcut for frequent shapes that saves trying field orders. What it returns must agree
    // with the verbalizers, as verbalize_split does not ask them afterwards. Fields are expected
    // in one fixed order; any other order, an extra field or an empty value gives none and leaves
    // the token to the general way.
    if (token.size() == 1 && token[0].key == "name" && token[0].value.kind == tag::Value::Kind::String &&
        !has_blank(token[0].value.text)) {
        return std::string(token[0].value.text);
    }
    if (const tag::FieldList * fields = only_dict(token, "cardinal")) {
        if (fields->size() == 1 && (*fields)[0].key == "integer") {
            if (const std::optional<std::string_view> integer = solid((*fields)[0].value)) {
                return std::string(*integer);
            }
        }
        return std::nullopt;
    }
    if (const tag::FieldList * fields = only_dict(token, "time")) {
        if (fields->size() == 2 && (*fields)[0].key == "hours" && (*fields)[1].key == "minutes") {
            const std::optional<std::string_view> hours = solid((*fields)[0].value);
            const std::optional<std::string_view> minutes = solid((*fields)[1].value);
            if (hours && minutes) {
                // Minutes of "noll" are silent, so hours "fem" with minutes "noll" is spoken as
                // "fem".
                return std::string(*hours) + (*minutes == "noll" ? "" : " " + std::string(*minutes));
            }
        }
        return std::nullopt;
    }
    if (const tag::FieldList * fields = only_dict(token, "money")) {
        if (fields->size() == 2 && (*fields)[0].key == "integer_part" && (*fields)[1].key == "currency_maj") {
            const std::optional<std::string_view> amount = solid((*fields)[0].value);
            const std::optional<std::string_view> currency = solid((*fields)[1].value);
            if (amount && currency) {
                return std::string(*amount) + " " + std::string(*currency);
            }
        }
        return std::nullopt;
    }
    if (const tag::FieldList * fields = only_dict(token, "measure")) {
        if (fields->size() == 2 && (*fields)[0].key == "cardinal" && (*fields)[1].key == "units") {
            const tag::Value & number = (*fields)[0].value;
            const std::optional<std::string_view> units = common::str_value((*fields)[1].value);
            if (number.kind == tag::Value::Kind::Dict && number.dict.size() == 1 && number.dict[0].key == "integer" &&
                units) {
                if (const std::optional<std::string_view> integer = solid(number.dict[0].value)) {
                    // Two values are not spoken: the unit "math" leaves the number alone, and an
                    // integer of "-" leaves the unit alone. Otherwise number and unit are joined
                    // by a blank.
                    if (*units == "math") {
                        return std::string(*integer);
                    }
                    return *integer == "-" ? std::string(*units) : std::string(*integer) + " " + std::string(*units);
                }
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Swedish::verbalize(const tag::FieldList & fields) const {
    // One field is expected per token, either a name or a class. An empty optional means the
    // fields cannot be spoken in this form, which lets permute::first_ordering go on to another
    // order.
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name" && field.value.kind == tag::Value::Kind::String) {
        if (has_blank(field.value.text)) {
            return std::nullopt;
        }
        return common::nbsp_as_space(field.value.text);
    }
    if (field.key == "name" && field.value.kind == tag::Value::Kind::None) {
        // A name without a value is spoken as nothing, which is a success with an empty string and
        // not a refusal.
        return std::string();
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    for (const ClassVerbalizer & entry : VERBALIZERS) {
        if (entry.name == field.key) {
            const std::optional<std::string> words = entry.verbalize(field.value.dict);
            if (!words) {
                return std::nullopt;
            }
            // The last step for a class as for a name: the no-break spaces that held a reading
            // together become ordinary blanks.
            return common::nbsp_as_space(*words);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Swedish::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        // Each entry must be a single field "tokens" with a nested list. One entry of another
        // shape, or one without words, makes the whole call return none instead of a sentence with
        // a gap.
        const tag::FieldList * token = only_dict(tokens[i], "tokens");
        if (token == nullptr) {
            return std::nullopt;
        }
        std::optional<std::string> words = simple_words(*token);
        if (!words) {
            // Tried when the shortcut gives nothing. It passes orderings of the token's fields to
            // verbalize until one is accepted.
            words = permute::first_ordering(*token, [this](const tag::FieldList & fields) { return verbalize(fields); });
        }
        if (!words) {
            return std::nullopt;
        }
        if (i > 0) {
            out += ' ';
        }
        // Words from simple_words still hold no-break spaces, so they are changed here; those from
        // verbalize have been changed already. A token spoken as nothing still gets its separating
        // blank.
        out += common::nbsp_as_space(*words);
    }
    return out;
}

std::optional<std::string> letter_name(std::string_view letter) {
    // One name for each letter from a to z, in alphabetical order, so the place in the list
    // matters. The letters å, ä and ö have no entry.
    static constexpr std::array<std::string_view, 26> NAMES = {
        "a",   "Be", "Ce", "De", "E",   "Eff", "Ge", "Hå", "I",  "Ji",       "Kå",  "Ell", "Emm",
        "Enn", "O",  "Pe", "Ku", "Ärr", "Ess", "Te", "U",  "Ve", "Dubbelve", "Eks", "Y",   "Säta"};
    return common::spelled_letters(letter, NAMES);
}

const pipeline::Grammar & grammar() {
    // Made on the first call and shared by all callers through a const reference. It is neither
    // copied nor moved, which keeps the pointers in classifiers_ valid.
    static const Swedish GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::sv
