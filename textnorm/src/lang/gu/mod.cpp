/*
 * Proposes weighted readings of Gujarati text and later writes out the ones that were chosen.
 * Union::candidates runs the context readings and then the taggers over spans from one start,
 * mostly leaving a candidate's text empty; Union::materialize replays the tagger named by the
 * candidate's id to fill that text in. The thread's lazy::BUILD flag tells the two passes apart,
 * so a tagger has to give the same end, weight and id in both. Gu adds the rewrites made before
 * classification, a few sign and formula classifiers, and the verbalizer that turns tagged fields
 * into words.
 */
#include "mod.h"
#include "numbers.h"

#include "../../embedded.h"
#include "../../fatal.h"
#include "../../permute.h"
#include "../../text.h"
#include "../common.h"
#include "address.h"
#include "date.h"
#include "electronic.h"
#include "measure.h"
#include "money.h"
#include "numeric.h"
#include "roman.h"
#include "serial.h"
#include "telephone.h"
#include "time.h"
#include "verbalize.h"

#include <algorithm>

namespace talvex_textnorm::lang::gu {

namespace lazy {
// Tells the taggers whether to write a candidate's text. It starts out true on each thread, so a
// tagger called directly writes full text; Union::candidates turns it off for its scope and
// Union::materialize turns it on again while it replays a tagger.
__thread bool BUILD = true;
}  // namespace lazy

namespace {

// Lower weights win, as number_words shows by taking the smallest. This weight goes both to the
// marks Union tests for boundaries and to the punctuation member of Gu, and lies above the sign
// and minus weights further down.
constexpr int64_t PUNCT_WEIGHT = 2100000;
// The weight of a reading found by time::before_clock_word. It lies 200,000 above the one for a
// time after a part of the day, so where both propose the same span the reading after the day part
// is the cheaper.
constexpr int64_t TIME_BEFORE_WORD_WEIGHT = 1100000;
// Below any decimal reading of the same digits.
constexpr int64_t DAY_PART_TIME_WEIGHT = 900000;
// The price of leaving characters as a plain word. It is about fifty times the punctuation weight,
// so the fallback costs far more than the tagger readings weighted in this file, and text cut into
// two plain words costs about twice as much as one.
constexpr int64_t WORD_WEIGHT = 100000000;
// What each Gujarati letter takes off a plain word's weight.
constexpr int64_t GUJARATI_LETTER_BONUS = 100;

// The reusable text of the spans of one start.
thread_local std::string SPAN_INPUT;

// A sign that may stand before a number and the word said for it. whitelist compares the prefix
// byte by byte with the start of the span, drops at most one blank after it and reads what is left
// as a cardinal.
struct NumberSign {
    std::string_view prefix;
    std::string_view spoken;
};

// Matching is case-sensitive, hence both "No." and "no.". A new row also has to be reachable from
// generate: its first character must be a capital from A to Z or in SPECIAL_STARTS, or the prefix
// must be in SPECIAL_PREFIXES. Otherwise whitelist is asked just at the ends of listed keys.
constexpr NumberSign NUMBER_SIGNS[] = {
    {"©", "કૉપિરાઇટ"}, {"§", "કલમ"},   {"No.", "નંબર"}, {"no.", "નંબર"},   {"N°", "નંબર"}, {"n°", "નંબર"},
    {"Nº", "નંબર"},    {"nº", "નંબર"}, {"№", "નંબર"},   {"ક્ર.", "ક્રમાંક"}, {"નં.", "નંબર"},
};

// Signs said as words when the span is the sign alone. © is in NUMBER_SIGNS as well: there it
// needs a number after it, here it must stand by itself.
constexpr std::pair<std::string_view, std::string_view> SYMBOL_WORDS[] = {
    {"©", "કૉપિરાઇટ"},
    {"®", "નોંધાયેલ"},
    {"™", "ટ્રેડમાર્ક"},
};

// Listed words, number signs and initials may begin with these.
constexpr std::u32string_view SPECIAL_STARTS = U"§©®\u2116\u2122";
// The number signs that neither begin with a capital from A to Z nor with a character of
// SPECIAL_STARTS. "No.", "N°" and "Nº" are missing on purpose, as the capital test in generate
// already lets them through.
constexpr std::string_view SPECIAL_PREFIXES[] = {"no.", "n°", "nº", "ક્ર.", "નં."};

// The plain-word fallback stops before these.
constexpr std::u32string_view WORD_STOPS =
    U"\t\n\r \u00A0#$%¢£¥§©®°±²³¼½¾\u03A9\u058F\u09F3\u0E3F\u2030\u20A6\u20A8\u20A9\u20AA\u20AB\u20AC\u20B1"
    U"\u20B4\u20B9\u20BA\u20BD\u2103\u2109\u2122\u2126";

// What a span may hold besides ASCII letters, ASCII digits and subscript digits while the
// electronic tagger stays in play. The blank is among them, so a span of several words can reach
// that tagger.
constexpr std::u32string_view ELECTRONIC_MARKS = U".-_/$\\()+\u2013#?&=%:@ ";

bool in(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Whether the plain-word fallback stops before `c`; a quote inside a word would end the
// tag's value early. The ASCII stops are found by table, as most text is ASCII or Gujarati.
bool word_stop(char32_t c) {
    // Built once from WORD_STOPS, so a new ASCII stop goes into that one string. The double quote
    // is added here rather than there because it matters for the form of the tag, not as a blank
    // or a sign.
    static const std::bitset<128> ASCII_STOPS = [] {
        std::bitset<128> stops;
        for (const char32_t s : WORD_STOPS) {
            if (s < 0x80) {
                stops.set(s);
            }
        }
        stops.set('"');
        return stops;
    }();
    if (c < 0x80) {
        return ASCII_STOPS.test(c);
    }
    // The range tests spare the search for Gujarati letters. They are right because the lowest
    // stop beyond ASCII is U+00A0 and none lies between U+0A80 and U+0AFF; a stop added inside the
    // Gujarati block would be ignored until this condition is changed too.
    return c >= 0xA0 && (c < 0x0A80 || c > 0x0AFF) && in(WORD_STOPS, c);
}

// The number of bytes `c` takes in UTF-8. generate adds these up to know where a character ends in
// the encoded buffer without decoding it again, so the result has to agree with what
// common::append_chars writes: 1 for "a", 2 for "½", 3 for "ક".
size_t utf8_length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// The fractions of the Number Forms block, from U+2150 to U+215E. ¼, ½ and ¾ lie in Latin-1 and
// are outside this range, which is why generate names them separately beside each call.
bool vulgar(char32_t c) {
    return c >= 0x2150 && c <= 0x215E;
}

// Both passes rest on this test. generate passes `true` to telephone::classify_hinted while the
// whole span is made of these characters, and materialize repeats the same check on the span to
// choose the same hint; if the two differed, the candidate might not be found again.
bool telephone_char(char32_t c) {
    return is_digit(c) || text::is_lattice_space(c) || c == '(' || c == ')' || c == '+' || c == '-' || c == '.';
}

// Values by key, with repeated keys kept: two rows with the same key give two candidates, in table
// order. The views point into the embedded table, so nothing is copied and the table has to
// outlive the index.
const std::unordered_map<std::string_view, std::vector<std::string_view>> & whitelist_index() {
    static const std::unordered_map<std::string_view, std::vector<std::string_view>> INDEX = [] {
        std::unordered_map<std::string_view, std::vector<std::string_view>> index;
        for (const Row & row : rows(data("gu-whitelist.tsv"))) {
            index[row.key].push_back(row.value);
        }
        return index;
    }();
    return INDEX;
}

// The same keys filed for prefix search. generate asks for the bucket of the first character and
// notes which keys begin the text, so that whitelist_index is looked up at the ends where a key
// really finishes.
const address::KeywordIndex & whitelist_keys() {
    static const address::KeywordIndex KEYS = [] {
        address::KeywordIndex index;
        for (const Row & row : rows(data("gu-whitelist.tsv"))) {
            index.insert(row.key);
        }
        return index;
    }();
    return KEYS;
}

// Writes a value as a name field. Blanks are exchanged through common::nbsp_for_blanks, since
// verbalize_split gives up on a name that holds an ordinary blank; a reading of several words has
// to stay one value.
std::string name_tag(std::string_view value) {
    return "name: \"" + common::nbsp_for_blanks(value) + "\"";
}

// Below every tagger's reading of the same characters.
constexpr int64_t CONTEXT_WEIGHT = 800000;

// A number in words (in the build pass).
std::string cardinal_words(uint64_t n) {
    // Takes the first reading of the graph, where number_words further down looks for the
    // cheapest. The number arrives as an integer, so zeros in front are gone: "05" turned into 5
    // is read like "5". A number without a reading gives an empty string.
    const std::vector<numbers::Reading> readings = numbers::graph(std::to_string(n));
    return readings.empty() ? std::string() : readings.front().words;
}

// A reading of the words `make` writes, in the build pass only.
template <class Make>
void push_words(std::vector<lattice::Candidate> & out, size_t end, Make && make, int64_t weight = CONTEXT_WEIGHT) {
    // `make` is called in the build pass alone, so the lambdas handed in may do costly work and
    // capture by reference. In the first pass the candidate carries just its end, weight and id,
    // and these must not depend on the words.
    out.push_back({lazy::BUILD ? name_tag(make()) : std::string(), end, weight, CONTEXT});
}

// The books of the scriptures whose chapter and verse are read.
const common::Scripture SCRIPTURES[] = {
    {{U"ગીતા", U"ભગવદ્ગીતા", U"શ્રીમદ્ભગવદ્ગીતા"}, "અધ્યાય {} શ્લોક {}"},
    {{U"કુરાન", U"કુરઆન"}, "સૂરા {} આયત {}"},
    {{U"ઉત્પત્તિ", U"નિર્ગમન", U"ગીતશાસ્ત્ર", U"નીતિવચનો", U"યશાયા", U"માથ્થી", U"માર્ક", U"લૂક", U"યોહાન", U"રોમનો", U"કરિંથી",
      U"કરિંથીઓ", U"થેસ્સાલોનિકી", U"તિમોથી", U"પિતર", U"શમુએલ", U"રાજાઓ", U"કાળવૃત્તાંત", U"પ્રકટીકરણ"},
     "અધ્યાય {} કલમ {}"},
};
// The weekdays written short, and their whole names.
constexpr common::Weekday DAYS[] = {
    {U"સોમ", "સોમવાર"}, {U"મંગળ", "મંગળવાર"}, {U"બુધ", "બુધવાર"},   {U"ગુરુ", "ગુરુવાર"},
    {U"શુક્ર", "શુક્રવાર"}, {U"શનિ", "શનિવાર"}, {U"રવિ", "રવિવાર"},
};
// The words of the readings around a number.
const common::AroundWords AROUND = {
    0x0AE6,   U"\u0964",           SCRIPTURES, "{} મિનિટ", "{} મિનિટ", "{}",      "{} પી",
    "પ્લસ {}", "સીઝન {} એપિસોડ {}", DAYS,       U"વાર",     "{} થી {}", "{} સ્ટાર", "{} માંથી {} સ્ટાર",
};

// The words that tell a cricket score.
constexpr std::initializer_list<std::u32string_view> CRICKET_WORDS = {U"ઓવર",  U"ઓવરમાં", U"રન",   U"વિકેટ",
                                                                      U"વિકેટે", U"ov",    U"overs"};
// The words after which a number may take a letter: a section of a law, a seat, a gate, a
// runway or a platform ("23A", "27L").
constexpr std::initializer_list<std::u32string_view> SECTION_WORDS = {U"કલમ", U"ધારા", U"અનુચ્છેદ", U"સીટ",     U"બેઠક",
                                                                      U"બર્થ", U"ગેટ",   U"રનવે",   U"પ્લેટફોર્મ", U"નંબર"};
// The words after which a day and a month number are a date ("શનિવાર 14/6", "તા. 14/6").
constexpr std::initializer_list<std::u32string_view> DATE_WORDS = {U"તારીખ", U"તા.",    U"સોમવાર", U"મંગળવાર", U"બુધવાર",
                                                                   U"ગુરુવાર", U"શુક્રવાર", U"શનિવાર", U"રવિવાર"};
// The words after a coordinate's degrees, minutes and seconds, and of its sides.
constexpr std::array<std::string_view, 3> COORDINATE_MARKS = {"અંશ", "મિનિટ", "સેકન્ડ"};
// North, south, east and west, in this order. The entries carry no label of their own, so the
// position in the array is all that tells the sides apart.
constexpr std::array<std::string_view, 4> SIDES = {"ઉત્તર", "દક્ષિણ", "પૂર્વ", "પશ્ચિમ"};
// The words of the readings of figures.
const common::FigureWords FIGURES = {
    0x0AE6,   U"\u0964",  CRICKET_WORDS, "{} વિકેટે {}",     "{} વિકેટે {}",  "ફૂટ",    "ઇંચ",   "દશાંશ",
    "એફ વાય", "લાખ",      "કરોડ",        "રૂપિયા",          SECTION_WORDS, "મિનિટ", "સેકન્ડ", "પ્રતિ કિલોમીટર",
    {},       DATE_WORDS, U",",          COORDINATE_MARKS, SIDES,         "બાય",   "કલાક", "કલાક",
    "સ્લેશ",
};

// A day and a month number after a weekday or a date word ("શનિવાર, 14/6"): ચૌદ જૂન, no
// fraction.
void push_day_month(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // The three lookups hang on one another: the day is looked up if a day and month were found,
    // the month if the day has a row. A number with no row, such as a month 13 missing from the
    // index, therefore ends in no candidate at all rather than in half a date.
    const std::optional<common::DayMonth> written = common::day_month(chars, start, FIGURES);
    const std::optional<std::string_view> day =
        written ? find(date::day_index(), std::to_string(written->day_number)) : std::nullopt;
    const std::optional<std::string_view> month =
        day ? find(date::month_number_index(), std::to_string(written->month_number)) : std::nullopt;
    if (month) {
        push_words(out, written->end, [&] { return std::string(*day) + " " + std::string(*month); });
    }
}

// The scale words of a number ("5 લાખ").
constexpr std::initializer_list<std::u32string_view> SCALE_WORDS = {U"હજાર", U"લાખ", U"કરોડ", U"અબજ"};

// A comparison before a number, said after it and its scale word: > 100 એક સો કરતાં વધુ.
void push_comparison(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // The end comes from the comparison found, which was searched for with the scale words, so ">
    // 5 લાખ" can be covered as a whole. The two endings are passed with their blank in front
    // because they follow the number's words directly.
    if (const std::optional<common::Comparison> c = common::comparison_at(chars, start, SCALE_WORDS)) {
        push_words(out, c->end,
                   [&] { return common::comparison_text(*c, cardinal_words(c->number), " કરતાં ઓછા", " કરતાં વધુ"); });
    }
}

// The words of a sura of the Quran, after which its number and a verse's are read ("સૂરા 2:255").
constexpr std::initializer_list<std::u32string_view> SURA_WORDS = {U"સૂરા", U"સુરા", U"સૂરહ"};

// A number below zero before the word for degrees is a temperature, said with માઇનસ: -2 ડિગ્રી
// માઇનસ બે ડિગ્રી, -1.5 ડિગ્રી માઇનસ એક દશાંશ પાંચ ડિગ્રી.
void push_cold_degrees(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<std::pair<std::string, size_t>> cold = common::minus_before_word(chars, start, {U"ડિગ્રી"}, '0');
    // The place of the decimal point, or the length of the text if it has none, as find then
    // returns npos and min cuts it down. For "1.5" it is 1, for "12" it is 2. More than three
    // digits before the point are not taken as a temperature.
    const size_t point = cold ? std::min(cold->first.find('.'), cold->first.size()) : 0;
    if (!cold || point > 3) {
        return;
    }
    // The part before the point is read as a number and the part after it digit by digit. "1.5"
    // gives the whole part "1" and the fraction "5", said with દશાંશ between them; "2" has no
    // fraction and the word is left out.
    push_words(out, cold->second, [&] {
        const std::string fraction = point < cold->first.size() ? cold->first.substr(point + 1) : "";
        return "માઇનસ " + cardinal_words(std::stoull(cold->first.substr(0, point))) +
               (fraction.empty() ? "" : " દશાંશ " + numbers::digitwise(fraction).value_or(""));
    });
}

// The readings that hang on the characters around their span, proposed at `start`.
// A letter's or a house's number after its label, a number over a year ("ક્રમાંક: 12/2024"): બાર
// સ્લેશ બે હજાર ચોવીસ, below the month and year the date reader makes of it.
void push_letter_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view LABELS[] = {U"ક્રમાંક", U"જા.ક્ર.", U"નં.", U"નંબર"};
    // Half of CONTEXT_WEIGHT. The span "12/2024" also fits a month and a year, and the lower
    // weight lets the label before it decide for a plain number over a year.
    constexpr int64_t LABEL_WEIGHT = 400000;
    if (const std::optional<common::SlashNumbers> n = common::labelled_slash(chars, start, LABELS, {}, 0x0AE6)) {
        // Both halves need a reading, or nothing is proposed. The check stands outside the lambda
        // because it has to come out the same in the first pass, where the lambda is not run.
        const std::vector<numbers::Reading> first = numbers::graph(n->first), second = numbers::graph(n->second);
        if (!first.empty() && !second.empty()) {
            push_words(
                out, n->end, [&] { return first.front().words + " સ્લેશ " + second.front().words; }, LABEL_WEIGHT);
        }
    }
}

// Eight digits or more after PNR (perhaps with its number word), ID or UTR are a booking's or a
// payment's, read digit by digit ("PNR 4521367890", "ID 123456789012").
void push_long_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // Runs parallel to the signs passed to the search below, entry by entry: n->sign is the index
    // of the sign found. The signs there end in a blank, the words here do not. Insert or move an
    // entry in both lists together.
    constexpr std::string_view WORDS[] = {"PNR", "PNR:", "ID", "ID:", "UTR", "UTR:", "PNR નંબર"};
    if (const auto n = common::long_digits_after_sign(
            chars, start, {U"PNR ", U"PNR: ", U"ID ", U"ID: ", U"UTR ", U"UTR: ", U"PNR નંબર "}, 0x0AE6)) {
        push_words(out, n->end, [&] {
            // Says the sign as written, then a blank, then the characters from n->first to n->end
            // digit by digit. The span starts at the sign, not at the digits, so the sign has to
            // be written again here or it would be lost.
            return std::string(WORDS[n->sign]) + " " +
                   numbers::digitwise(text::encode_utf8(chars.substr(n->first, n->end - n->first))).value_or("");
        });
    }
}

// Five digits or more after a roll, a registration or an application word and its sign are
// the number's, read digit by digit ("રોલ નંબર 240517").
void push_id_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // The words for the three signs passed below, by index. "નં. " is an abbreviation and is said
    // like "નંબર ", which is why the same word stands twice; removing the second would shift
    // ક્રમાંક to the wrong sign.
    constexpr std::string_view WORDS[] = {"નંબર", "નંબર", "ક્રમાંક"};
    if (const auto n = common::id_digits_after_sign(chars, start, {U"રોલ", U"રજિસ્ટ્રેશન", U"નોંધણી", U"અરજી"},
                                                    {U"નંબર ", U"નં. ", U"ક્રમાંક "}, 0x0AE6)) {
        push_words(out, n->end, [&] {
            return std::string(WORDS[n->sign]) + " " +
                   numbers::digitwise(text::encode_utf8(chars.substr(n->first, n->end - n->first))).value_or("");
        });
    }
}

// The stems of the words of a rate's change, after which "bps" is basis points.
constexpr std::initializer_list<std::u32string_view> RATE_CHANGE_STEMS = {U"ઘટાડ", U"ઘટ",  U"વધાર", U"વધ",
                                                                          U"કાપ",  U"રેપો", U"વ્યાજ", U"યીલ્ડ"};

// A number of basis points in a rate's change ("25 bps નો ઘટાડો"): its number and બેસિસ પોઇન્ટ.
void push_basis_points(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // The stems are searched by common::basis_points_at; without one of them nothing is proposed
    // here and "bps" is left to the other readings. Being stems, they fit several endings: ઘટાડ
    // begins both ઘટાડો and ઘટાડા.
    if (const std::optional<common::BasisPoints> bps =
            common::basis_points_at(chars, start, 0x0AE6, RATE_CHANGE_STEMS)) {
        push_words(out, bps->end, [&] { return cardinal_words(bps->number) + " બેસિસ પોઇન્ટ"; });
    }
}

// Runs in both passes and must propose the same candidates in the same order each time. Nearly all
// of them share CONTEXT_WEIGHT, and materialize takes the first that agrees in end, weight and id.
// When two readings cover the same span, the one pushed earlier therefore supplies the words, and
// moving a block changes the result.
void push_context(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // A hashtag in the script: હેશ and its word.
    if (const size_t tag = common::indic_hashtag_end(chars, start); tag > start) {
        // The reading starts one character after the hashtag, as the sign itself is said as હેશ.
        // An end equal to `start` stands for no hashtag, hence the test for a greater one.
        push_words(out, tag, [&] { return "હેશ " + text::encode_utf8(chars.substr(start + 1, tag - start - 1)); });
    }
    const std::optional<common::AroundReading> around = common::around_reading(chars, start, AROUND);
    if (around) {
        // The words of both numbers are passed whether the pattern uses one or two of them.
        // `around` is remembered beyond this block: if it is set, the colon score further down is
        // not tried on the same place.
        push_words(out, around->end, [&] {
            return common::around_text(*around, cardinal_words(around->numbers[0]), cardinal_words(around->numbers[1]));
        });
    }
    push_day_month(chars, start, out);
    push_letter_number(chars, start, out);
    push_long_number(chars, start, out);
    push_id_number(chars, start, out);
    // Digits in groups of four ("1234 5678 9012") are an identity's or a card's, read digit by digit.
    if (const size_t end = common::four_digit_groups_end(chars, start, 0x0AE6)) {
        // The blanks between the groups belong to the span but not to the number, so they are
        // taken out before the digits are read. "1234 5678 9012" is read as the twelve digits
        // "123456789012".
        push_words(out, end, [&] {
            return numbers::digitwise(text::encode_utf8(common::without_blanks(chars.substr(start, end - start)))).value_or("");
        });
    }
    push_cold_degrees(chars, start, out);
    if (const std::optional<std::pair<size_t, std::string>> fiscal = date::fiscal_year(chars, start)) {
        push_words(out, fiscal->first, [&] { return fiscal->second; });
    }
    // A postal code after a place name and a dash or after its word, digit by digit, the dash
    // not said, at a sentence's end too: ગાંધીનગર - 382010। ગાંધીનગર ત્રણ આઠ બે શૂન્ય એક શૂન્ય।
    const auto pin =
        common::pin_code_from_dash(chars, start, {U"પિન કોડ", U"પિનકોડ", U"PIN"}, {U"સરનામું"}, true, 0x0AE6);
    // The digits are turned into words before the candidate is pushed, in both passes, because a
    // code that has no digit reading must not leave a candidate behind.
    if (const std::optional<std::string> digits = pin ? numbers::digitwise(pin->second) : std::nullopt) {
        push_words(out, pin->first, [&] { return *digits; });
    }
    const std::optional<common::ChapterVerse> sura = common::chapter_verse(chars, start, SURA_WORDS, 0x0AE6);
    if (sura) {
        // Chapter, આયત and verse: "2:255" becomes the words of 2, then આયત, then those of 255.
        // Finding a sura also keeps the colon score below from reading the same pair as a result.
        push_words(out, sura->end,
                   [&] { return cardinal_words(sura->chapter) + " આયત " + cardinal_words(sura->verse); });
    }
    // A set in a list of sets, or before its tie-break, rising as well ("6–4, 3–6", "6–7(3)"): ત્રણ-છ.
    if (const std::optional<common::ColonScore> set = common::set_score_at(chars, start, 0x0AE6)) {
        // Joined by a bare hyphen without blanks, the same form as the colon score further down,
        // so that scores sound alike however they were written.
        push_words(out, set->end, [&] { return cardinal_words(set->first) + "-" + cardinal_words(set->second); });
    }
    // A ratio beside its word ("1:10 ના પ્રમાણમાં") and a map's scale ("1:50,000"), no clock time:
    // એક ગુણોત્તર દસ. Beyond a link a falling pair or a share of a hundred stays a score ("70:30 ના").
    if (const std::optional<common::ColonRatio> ratio = common::named_ratio(
            chars, start, {U"પ્રમાણ", U"ગુણોત્તર", U"સ્કેલ", U"મિશ્રણ", U"લીવરેજ"}, {U"ના", U"નું", U"ની"})) {
        const uint64_t left = std::stoull(text::encode_utf8(ratio->left));
        const uint64_t right = std::stoull(text::encode_utf8(ratio->right));
        // The first call also accepts the word behind a link such as ના, which a score may have
        // after it too. "1:10 ના" passes, as 10 is above 1 and the sum is 11. "70:30 ના" falls and
        // "40:60 ના" adds up to 100, so both need the second call, which takes no links, to
        // succeed.
        if ((right > left && left + right != 100) ||
            common::named_ratio(chars, start, {U"પ્રમાણ", U"ગુણોત્તર", U"સ્કેલ", U"મિશ્રણ", U"લીવરેજ"})) {
            push_words(out, ratio->end, [&] { return cardinal_words(left) + " ગુણોત્તર " + cardinal_words(right); });
        }
    }
    if (const std::optional<common::MapScale> scale = common::map_scale(chars, start)) {
        // The left side of a scale is 1, so its word is fixed and just the denominator is read.
        push_words(out, scale->end, [&] { return "એક ગુણોત્તર " + cardinal_words(std::stoull(scale->denominator)); });
    }
    // A score, not a verse: બે-એક, as a score with a dash, then a postposition written onto it
    // (2:1થી).
    const std::optional<common::ColonScore> score = around || sura ? std::nullopt : common::colon_score(chars, start);
    if (score) {
        size_t end = score->end;
        // Takes in Gujarati letters and signs written right onto the score. The upper bound is the
        // digit ૦ at U+0AE6, so a digit ends the walk. In "2:1થી" the end moves two characters,
        // over થ and its vowel sign.
        while (end < chars.size() && chars[end] > 0x0A80 && chars[end] < 0x0AE6) {
            ++end;
        }
        // The ending is said after a blank: "2:1થી" becomes બે-એક થી. Without an ending no blank
        // is added, so the value does not end in one.
        push_words(out, end, [&] {
            const std::string ending = text::encode_utf8(chars.substr(score->end, end - score->end));
            return cardinal_words(score->first) + "-" + cardinal_words(score->second) + (ending.empty() ? "" : " ") +
                   ending;
        });
    }
    // Hours, minutes and seconds before માં are a race's time, no clock time.
    if (const std::optional<common::RaceDuration> race = common::race_duration(chars, start, 0x0AE6, {U"માં"}, U"")) {
        // The same three unit words are used for the gap behind a leader further down. The
        // cardinal reader is passed as a function, so that the common code can ask for the words
        // of the parts it finds.
        push_words(out, race->end, [&] {
            return common::race_duration_text(*race, cardinal_words, {"કલાક", "મિનિટ", "સેકન્ડ"});
        });
    }
    // A range of large numbers, 10,000-15,000: the two joined by થી.
    if (const std::optional<common::LargeRange> range = common::large_range(chars, start, 0x0AE6)) {
        push_words(out, range->end, [&] { return cardinal_words(range->from) + " થી " + cardinal_words(range->to); });
    }
    // A lens's aperture, f/2.8: એફ and its number.
    if (const std::optional<common::Aperture> stop = common::aperture(chars, start, 0x0AE6)) {
        // The part after the point is read as one number, and દશાંશ is said just if there is such
        // a part: "2.8" gives the words of 2, દશાંશ and those of 8, while a whole aperture ends
        // after its number.
        push_words(out, stop->end, [&] {
            return "એફ " + cardinal_words(std::stoull(stop->whole)) +
                   (stop->fraction.empty() ? "" : " દશાંશ " + cardinal_words(std::stoull(stop->fraction)));
        });
    }
    // A time behind the leader, +0:42: પ્લસ and its parts.
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, start, 0x0AE6)) {
        push_words(out, gap->end, [&] {
            return "પ્લસ " + common::race_duration_text(*gap, cardinal_words, {"કલાક", "મિનિટ", "સેકન્ડ"});
        });
    }
    if (const std::optional<common::FigureReading> figure = common::figure_or_angle_reading(chars, start, FIGURES)) {
        // Numbers and letters in a figure are named through the two functions passed in. A letter
        // that address::letter_word does not know gives an empty view instead of stopping the
        // reading.
        push_words(out, figure->end, [&] {
            return common::figure_text(*figure, cardinal_words, [](char32_t c) -> std::string_view {
                return address::letter_word(c).value_or(std::string_view());
            });
        });
    }
    push_comparison(chars, start, out);
    push_basis_points(chars, start, out);
}

// Four digits, a solidus and two digits: the shape of a fiscal year ("2023/24").
bool fiscal_year_shaped(std::string_view text) {
    // Seven characters take from 7 bytes, if all are ASCII, to 21 at three bytes each. The length
    // test settles most spans before anything is decoded; "2023/24" has 7 bytes and the same year
    // in Gujarati digits has 19.
    if (text.size() < 7 || text.size() > 21) {
        return false;
    }
    const std::u32string chars = text::decode_utf8(text);
    return chars.size() == 7 && chars[4] == '/' && std::all_of(chars.begin(), chars.begin() + 4, is_digit) &&
           is_digit(chars[5]) && is_digit(chars[6]);
}

// Whether a date may be tried on `text`: a decade ending or a postposition of time, or a
// separator or month word after the leading digits.
bool date_shaped(std::string_view text) {
    // Endings are tried first because such spans need no separator after the digits: "1990s" has
    // none. The test is a cheap filter before the date tagger and may let through spans that are
    // no dates.
    if (common::ends_with(text, "s") || common::ends_with(text, "નો દાયકો") ||
        date::ends_with_time_postposition(text)) {
        return true;
    }
    size_t at = 0;
    bool digits = false;
    // next_char moves `next`, and `at` follows it just when the character was a digit. So `at`
    // stops on the first character that is no digit, not behind it. For "14 જૂન" it stops at 2, on
    // the blank.
    for (size_t next = 0; at < text.size() && is_digit(text::next_char(text, next = at));) {
        at = next;
        digits = true;
    }
    // One blank between the number and the month word is passed over. What follows then either
    // starts with a date separator or has to begin with a date word.
    if (digits && at < text.size() && text[at] == ' ') {
        ++at;
    }
    const std::string_view rest = text.substr(at);
    if (digits && !rest.empty()) {
        const char32_t c = common::first_char(rest);
        if (c == '-' || c == '.' || c == '/' || c == 0x2013) {
            return true;
        }
    }
    // If there were no digits, `rest` is the whole text, so a span that begins with a month's name
    // is covered by this same lookup.
    return date::words().begins(rest);
}

bool serial_letter_like(char32_t c) {
    return common::is_ascii_letter(c) || serial::gu(c);
}

bool unicode_white(char32_t c) {
    return c == '\t' || c == '\n' || c == 0x0B || c == 0x0C || c == '\r' || c == ' ' || text::is_white_space(c);
}

// Whether a serial code may start here: a letter and a digit meet, or a code mark stands,
// before the first white space.
bool serial_start(std::u32string_view rest) {
    // Decides once per start whether serial codes are worth following. "A4" is accepted at the 4,
    // where a digit follows a letter, and "1.2.3" at its second point; "3.14" has a single point
    // and no other mark and is refused.
    const char32_t c0 = rest.empty() ? 0 : rest[0];
    bool prev_letter = false;
    bool prev_digit = false;
    bool dot_seen = false;
    for (const char32_t c : rest) {
        if (unicode_white(c)) {
            return false;
        }
        const bool letter = serial_letter_like(c);
        const bool digit = is_digit(c);
        if ((digit && prev_letter) || (letter && prev_digit) || c == '-' || c == '/' || c == '^' ||
            std::u32string_view(U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻₀₁₂₃₄₅₆₇₈₉").find(c) != std::u32string_view::npos) {
            return true;
        }
        if (c == '.') {
            // One point alone could be a decimal, so it takes a second one. After V or v at the
            // start a single point is enough, as a version may be meant.
            if (dot_seen || c0 == 'V' || c0 == 'v') {
                return true;
            }
            dot_seen = true;
        }
        prev_letter = letter;
        prev_digit = digit;
    }
    return false;
}

// The facts of a character that the dispatcher's loop asks at every end.
enum CharFact : uint32_t {
    // Each fact is one bit, so the loop in generate can test a character against all taggers with
    // one table lookup. A new fact needs the next free bit here and an entry in char_facts_of.
    DIGIT = 1u << 0,
    DATE_CHAR = 1u << 1,
    DATE_SEPARATOR = 1u << 2,
    TIME_CHAR = 1u << 3,
    MEASURE_CHAR = 1u << 4,
    MONEY_CHAR = 1u << 5,
    STRUCTURAL = 1u << 6,
    TELEPHONE_CHAR = 1u << 7,
    ELECTRONIC_CHAR = 1u << 8,
    ELECTRONIC_SEPARATOR = 1u << 9,
    UNICODE_WHITE = 1u << 10,
    SERIAL_LETTER = 1u << 11,
    SERIAL_MARK = 1u << 12,
    ROMAN_CHAR = 1u << 13,
    ROMAN_LETTER = 1u << 14,
};

uint32_t char_facts_of(char32_t c) {
    const bool subscript = c >= 0x2080 && c <= 0x2089;
    // Two kinds of facts are gathered here. Those ending in CHAR describe what a whole span may
    // consist of, and one character without the bit rules the tagger out; they have to admit
    // everything the tagger can read, or it never sees the span. Separators, marks and
    // ROMAN_LETTER are facts that must turn up at least once.
    return fact_bits({
        {is_digit(c), DIGIT},
        {is_digit(c) || date::possible_char(c), DATE_CHAR},
        {in(U" '-./\u2013s", c), DATE_SEPARATOR},
        {common::is_ascii_letter(c) || is_digit(c) || in(U" -.:\u2013વાગ્યે", c), TIME_CHAR},
        {numeric::structural_char(c) || in(U"\t\n\r*+<>Xx\u00A0\u2014", c) || measure::number_char(c), MEASURE_CHAR},
        {is_digit(c) || money::possible_char(c), MONEY_CHAR},
        {numeric::structural_char(c), STRUCTURAL},
        {telephone_char(c), TELEPHONE_CHAR},
        {common::is_ascii_letter(c) || common::is_ascii_digit(c) || subscript || in(ELECTRONIC_MARKS, c),
         ELECTRONIC_CHAR},
        {in(U"#./@\\", c) || subscript, ELECTRONIC_SEPARATOR},
        {unicode_white(c), UNICODE_WHITE},
        {serial_letter_like(c), SERIAL_LETTER},
        {in(U"-/^⁰¹²³⁴⁵⁶⁷⁸⁹⁻₀₁₂₃₄₅₆₇₈₉", c), SERIAL_MARK},
        {roman::possible_char(c), ROMAN_CHAR},
        {in(U"CDILMVX", c), ROMAN_LETTER},
    });
}

// The facts of a character, tabled for the Gujarati block.
const CharFacts & char_facts() {
    // Built on first use and then shared by all threads. The second argument is the start of the
    // Gujarati block, the range in which most of the text's characters beyond ASCII lie.
    static const CharFacts FACTS(char_facts_of, 0x0A80);
    return FACTS;
}

// Puts the span buffer back, emptied, when the dispatcher is done.
class SpanBuffer {
public:
    // Takes the thread's string over instead of making a new one, so its memory is used again from
    // start to start. A moved-from string has no promised content, hence the clear. If a second
    // buffer is made while one is alive, it simply starts with a string of its own.
    SpanBuffer() : text_(std::move(SPAN_INPUT)) { text_.clear(); }
    ~SpanBuffer() {
        text_.clear();
        SPAN_INPUT = std::move(text_);
    }
    // Two copies would both hand their string back at the end, so copying is ruled out.
    SpanBuffer(const SpanBuffer &) = delete;
    SpanBuffer & operator=(const SpanBuffer &) = delete;
    std::string & text() { return text_; }

private:
    std::string text_;
};

}  // namespace

// Splits each line at its first tab; the value keeps further tabs. Carriage returns at the end are
// dropped, so tables with either line ending work. Lines without a tab are passed over silently.
// The rows are views into `text`, which has to outlive them.
std::vector<Row> rows(std::string_view text) {
    std::vector<Row> out;
    common::for_each_line(text, [&out](std::string_view line) {
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            out.push_back({line.substr(0, tab), line.substr(tab + 1)});
        }
    });
    return out;
}

// The lines that hold something, in order and without their carriage returns. A line of one
// carriage return counts as empty, because the test comes after the trimming. As with rows, the
// results are views into `text`.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    common::for_each_line(text, [&out](std::string_view line) {
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            out.push_back(line);
        }
    });
    return out;
}

// An embedded table that is empty counts as missing and goes to fatal with its name, so callers
// need no check of their own. The name must be spelled exactly as the table was embedded.
std::string_view data(const char * name) {
    const std::string_view bytes = talvex_textnorm_data(name);
    if (bytes.empty()) {
        fatal(std::string("missing embedded table ") + name);
    }
    return bytes;
}

// emplace leaves an existing entry alone, so for a repeated key the first row counts.
// whitelist_index differs on this point and keeps every row; choose between them by whether a key
// may have several readings.
RowIndex row_index(std::string_view text) {
    RowIndex index;
    for (const Row & row : rows(text)) {
        index.emplace(row.key, row.value);
    }
    return index;
}

// Returns the stored view, not a copy. An absent key gives no value, which callers can tell apart
// from a row whose value is empty.
std::optional<std::string_view> find(const RowIndex & index, std::string_view key) {
    const auto it = index.find(key);
    if (it == index.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Parses the whole table on each call and returns the first match, the same row that row_index
// would keep. That suits a single lookup; for repeated ones row_index is cheaper.
std::optional<std::string_view> row_value(std::string_view text, std::string_view key) {
    for (const Row & row : rows(text)) {
        if (row.key == key) {
            return row.value;
        }
    }
    return std::nullopt;
}

// An empty text counts as not all digits, so a caller may go on to read a number without testing
// for emptiness first. Characters are decoded one by one, as Gujarati digits take three bytes.
bool all_digits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (size_t i = 0; i < text.size();) {
        if (!is_digit(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

// Counts code points, not bytes or visible letters: કિ counts as 2, the letter and its vowel sign,
// though it has 6 bytes. next_char moves `i`, so the loop header advances just the count.
size_t char_count(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        text::next_char(text, i);
    }
    return n;
}

// Takes off one ordinary blank at most, so a second one stays and makes the caller's next
// comparison fail. A no-break space is left alone.
std::string_view drop_space_front(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

std::string_view drop_space_back(std::string_view text) {
    return common::ends_with(text, " ") ? text.substr(0, text.size() - 1) : text;
}

// Unlike the two functions above, this removes a whole run and knows the no-break space, which
// takes two bytes in UTF-8. Other blanks are cut by one byte; should is_lattice_space come to
// accept another wide blank, its length has to be added here, or a character would be cut in half.
std::string_view trim_blanks_end(std::string_view text) {
    while (!text.empty()) {
        const char32_t c = common::last_char(text);
        if (!text::is_lattice_space(c)) {
            break;
        }
        text.remove_suffix(c == 0xA0 ? 2 : 1);
    }
    return text;
}

// ASCII takes the flags from 0 to 127 and the Gujarati block those from 128 on, so both are one
// bit test away. ક, U+0A95, has the offset 21 in its block and lands on flag 149. Everything else
// goes into the set.
void Alphabet::add(char32_t c) {
    if (c < 0x80) {
        flags_.set(c);
    } else if (c >= 0x0A80 && c <= 0x0AFF) {
        flags_.set(128 + (c - 0x0A80));
    } else {
        others_.insert(c);
    }
}

void Alphabet::add_all(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        add(text::next_char(text, i));
    }
}

// Uses the same ranges and offsets as add. The two must be changed together, or characters are
// stored in one place and looked for in another.
bool Alphabet::has(char32_t c) const {
    if (c < 0x80) {
        return flags_.test(c);
    }
    if (c >= 0x0A80 && c <= 0x0AFF) {
        return flags_.test(128 + (c - 0x0A80));
    }
    return others_.count(c) > 0;
}

// Adds a fixed word or phrase under the LISTED id at the common listed weight. In the first pass
// the text stays empty, and materialize gets it back by calling whitelist again on the same span.
void named(std::vector<lattice::Candidate> & out, size_t end, std::string_view value) {
    out.push_back({lazy::BUILD ? name_tag(value) : std::string(), end, NAMED_WEIGHT, LISTED});
}

// Looks at the span as a whole, so each of its four sources needs the text to end exactly where
// the reading ends: the table, the signs alone, a sign with its number, and initials with points.
// Several may answer for one span, and all of them are added.
void whitelist(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const auto listed = whitelist_index().find(text);
    if (listed != whitelist_index().end()) {
        for (const std::string_view value : listed->second) {
            named(out, end, value);
        }
    }
    for (const auto & [symbol, word] : SYMBOL_WORDS) {
        if (text == symbol) {
            named(out, end, word);
        }
    }
    for (const NumberSign & sign : NUMBER_SIGNS) {
        if (!common::starts_with(text, sign.prefix)) {
            continue;
        }
        std::string_view rest = text.substr(sign.prefix.size());
        // At most one gap is removed, whichever of the three comes first. A second blank stays in
        // `rest` and is passed on to the cardinal reader with it.
        for (const std::string_view gap : {" ", "\u00A0", "\u202F"}) {
            if (common::starts_with(rest, gap)) {
                rest.remove_prefix(gap.size());
                break;
            }
        }
        // Each cardinal reading becomes a candidate of its own, and its weight is added to the
        // listed weight. The cheaper reading of the number thus stays the cheaper one here, and
        // the differing weights let materialize tell the readings apart.
        for (const numbers::Reading & r : numeric::cardinal(rest)) {
            std::string tag;
            if (lazy::BUILD) {
                tag = name_tag(std::string(sign.spoken) + " " + r.words);
            }
            out.push_back({std::move(tag), end, r.weight + NAMED_WEIGHT, LISTED});
        }
    }
    if (const std::optional<std::string> letters = common::dotted_initials(text)) {
        named(out, end, *letters);
    }
}

// Built with the same marks and weight as the punctuation member of Gu, so that the places where
// words end and the marks read as punctuation agree.
Union::Union() : marks_(common::DEFAULT_MARKS, {}, PUNCT_WEIGHT) {}

// A tagged span may begin after such a character and end before one. Letters and digits never
// count, even if the set of marks should contain one, so a word is not split from within.
bool Union::boundary(char32_t c) const {
    return (text::is_lattice_space(c) || marks_.is_mark(c)) && !common::is_alphanumeric(c);
}

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    // A span starts at the beginning of the text or after a boundary. In "ab12" nothing is
    // proposed at the 1, as the b before it is no boundary. The first test also protects generate,
    // which reads the character at `start` without checking.
    if (start >= chars.size() || (start > 0 && !boundary(chars[start - 1]))) {
        return;
    }
    // Holds for both calls below. The context readings go in before those of generate, and both
    // append to `out` without clearing it.
    const lazy::Restore lazy_mode(false);
    push_context(chars, start, out);
    generate(chars, start, out);
}

// Fills in the text of one candidate. `chars` and `start` must be those it was proposed with,
// because the context readings and the dotted clock ranges look at more than the span itself. A
// candidate that already has its text is left as it is.
void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    std::string s;
    common::append_chars(s, span);
    // A plain word is its own text, so no tagger is replayed. Its blanks need no exchange either,
    // as word_stop ends the fallback before one.
    if (candidate.id == WORD) {
        candidate.text = "name: \"" + s + "\"";
        return;
    }
    std::vector<lattice::Candidate> rebuilt;
    {
        const lazy::Restore build_mode(true);
        const size_t end = candidate.end;
        switch (candidate.id) {
        // whitelist and numeric::classify are both replayed, as the id alone does not tell which
        // one made the candidate. Whatever else they produce is sorted out by the comparison at
        // the end.
        case LISTED:
            whitelist(s, end, rebuilt);
            numeric::classify(s, end, rebuilt);
            break;
        case DECIMAL:
        case FRACTION:
        case ORDINAL:
            numeric::classify(s, end, rebuilt);
            break;
        case DATE:
            date::classify(s, end, rebuilt);
            break;
        case TIME: {
            // "8.30–16.30" was tagged from a text with colons that does not stand in the input.
            // The range is therefore looked up again, and its rewritten text used if it ends where
            // the candidate does; a different end means an ordinary time, read from the span.
            const std::optional<std::pair<size_t, std::string>> range = common::dotted_clock_range(chars, start);
            time::classify(range && range->first == end ? range->second : s, end, rebuilt);
            break;
        }
        case MEASURE:
            // The hints of the first pass are not stored, so they are worked out again, the place
            // name taken as given. That may raise more candidates than before; end, weight and id
            // then pick the one wanted.
            measure::classify_hinted(s, end, rebuilt, true, address::keyword_bounds(s).has_value(),
                                     s.find_first_of("*xX") != std::string::npos);
            break;
        case MONEY:
            money::classify(s, end, rebuilt);
            break;
        case TELEPHONE:
            // The same choice generate made: a span of telephone characters alone is read without
            // a keyword, another one needs a keyword in it. With neither, nothing is replayed.
            if (std::all_of(span.begin(), span.end(), telephone_char)) {
                telephone::classify_hinted(s, end, rebuilt, true);
            } else if (telephone::first_keyword_end(s)) {
                telephone::classify_hinted(s, end, rebuilt, false);
            }
            break;
        case ELECTRONIC:
            electronic::classify(s, end, rebuilt);
            break;
        case SERIAL:
            serial::classify(s, end, rebuilt);
            break;
        case ROMAN:
            roman::classify(s, end, rebuilt);
            break;
        case CONTEXT:
            // Replays every context reading at this start, also those that end elsewhere, since
            // the candidate does not record which one it came from.
            push_context(chars, start, rebuilt);
            break;
        default:
            break;
        }
    }
    for (lattice::Candidate & c : rebuilt) {
        // The first match is taken, so among candidates alike in all three values the order of the
        // tagger decides. If none matches, the text stays empty: a tagger whose weight or end
        // changes with lazy::BUILD would show up here.
        if (c.end == candidate.end && c.weight == candidate.weight && c.id == candidate.id) {
            candidate.text = std::move(c.text);
            return;
        }
    }
}

// Works in three steps: clock times and the date mark, which look at what stands around them; one
// walk over the possible ends that offers each span to the taggers still in play; and the plain
// words. `start` must lie inside `chars`, and no span goes beyond MAX_SPAN characters.
void Union::generate(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const size_t len = chars.size();
    const size_t limit = std::min(len, start + MAX_SPAN);
    const std::u32string_view rest_chars = chars.substr(start, limit - start);
    const char32_t c0 = rest_chars[0];
    if (is_digit(c0)) {
        // These two readings come with their text, so materialize returns at once for them. They
        // depend on a word beside the time, which a replay on the span alone would not see.
        if (std::optional<std::pair<size_t, std::string>> t = time::before_clock_word(chars, start)) {
            out.push_back({std::move(t->second), t->first, TIME_BEFORE_WORD_WEIGHT, TIME});
        }
        if (std::optional<std::pair<size_t, std::string>> t = time::after_day_part(chars, start)) {
            out.push_back({std::move(t->second), t->first, DAY_PART_TIME_WEIGHT, TIME});
        }
        // "8.30–16.30": a timetable's hours, read as the same times with colons.
        if (const std::optional<std::pair<size_t, std::string>> range = common::dotted_clock_range(chars, start)) {
            // The tagger gets the text with colons, but the candidate ends where the dotted range
            // ends in the input. materialize makes the same exchange.
            time::classify(range->second, range->first, out);
        }
    }
    // "તા." before a number is the date (તા. 15/08/2024), not the taluka of a place name.
    constexpr std::u32string_view DATE_MARK = U"\u0AA4\u0ABE.";
    // Needs a digit after the mark, with one blank allowed between: "તા. 15/08/2024" and
    // "તા.15/08/2024" both pass. Without the digit the mark keeps its listed readings.
    if (rest_chars.substr(0, DATE_MARK.size()) == DATE_MARK) {
        size_t next = start + DATE_MARK.size();
        next += next < len && chars[next] == ' ' ? 1 : 0;
        if (next < len && is_digit(chars[next])) {
            // One below the listed weight, so that it beats a listed reading of the same mark. The
            // text is written here at once; whitelist does not make a candidate of this weight, so
            // a replay could not find it.
            out.push_back(
                {name_tag("\u0AA4\u0ABE\u0AB0\u0AC0\u0A96"), start + DATE_MARK.size(), NAMED_WEIGHT - 1, LISTED});
        }
    }
    {
        // Holds the UTF-8 text of the longest span. The views and byte offsets used down to the
        // end of this block refer to it, so none of them may be kept after the block closes and
        // the string goes back to the thread.
        SpanBuffer buffer;
        std::string & rest = buffer.text();
        common::append_chars(rest, rest_chars);

        // The span in which an address with its keyword may end. If an amount stands anywhere up
        // to the end of that span, the text is a listing and the keyword is dropped for this
        // start; a place name with its code is looked for separately and is not affected.
        std::optional<std::pair<size_t, size_t>> keyword = address::keyword_bounds(rest);
        if (keyword && measure::holds_amount(std::string_view(rest).substr(0, keyword->second))) {
            keyword.reset();
        }
        const std::optional<size_t> city_end = measure::city_prefix_end(rest);

        // Whether a telephone number is possible from here. After a digit, a blank, "(" or "+" it
        // takes four digits before the first character no number holds: "(079) 26" has them at the
        // 2. Any other start must begin with a telephone keyword.
        bool phone = false;
        if (is_digit(c0) || text::is_lattice_space(c0) || c0 == '(' || c0 == '+') {
            size_t digits = 0;
            for (const char32_t c : rest_chars) {
                if (!telephone_char(c)) {
                    break;
                }
                if (is_digit(c) && ++digits == 4) {
                    phone = true;
                    break;
                }
            }
        } else {
            phone = telephone::keywords().begins(rest);
        }

        std::vector<size_t> listed_ends;
        // Byte lengths of the listed keys that begin the text. They serve twice: whitelist is
        // called at an end that equals one of them, and the walk is kept going until the longest
        // is reached.
        for (const std::string_view k : whitelist_keys().bucket(c0)) {
            if (common::starts_with(rest, k)) {
                listed_ends.push_back(k.size());
            }
        }
        // Starts at which whitelist is asked at each end rather than just where a key finishes. A
        // sign with its number and dotted initials are in no table, so their ends cannot be known
        // beforehand.
        const bool special_listed =
            (c0 >= 'A' && c0 <= 'Z') || in(SPECIAL_STARTS, c0) ||
            std::any_of(std::begin(SPECIAL_PREFIXES), std::end(SPECIAL_PREFIXES),
                        [&rest](std::string_view p) { return common::starts_with(rest, p); });
        const bool first_digit = is_digit(c0);
        const bool date_start = c0 == '\'' || first_digit || date::words().begins(rest);
        const bool sign_start = first_digit || in(U"-~±\u2212≈≥≤√∛", c0);
        bool currency_start = false;
        // The currency may follow a sign, so one sign is taken off first: "-" and "~" have one
        // byte, "±" two and U+2212 three. After "~" and "±" one blank may go as well, so "± ₹5"
        // still counts as beginning with a currency.
        if (sign_start || money::possible_start(c0)) {
            std::string_view unsigned_rest = rest;
            if (common::starts_with(unsigned_rest, "-")) {
                unsigned_rest.remove_prefix(1);
            } else if (common::starts_with(unsigned_rest, "\u2212")) {
                unsigned_rest.remove_prefix(3);
            } else if (common::starts_with(unsigned_rest, "~") || common::starts_with(unsigned_rest, "±")) {
                unsigned_rest.remove_prefix(unsigned_rest[0] == '~' ? 1 : 2);
                if (common::starts_with(unsigned_rest, " ")) {
                    unsigned_rest.remove_prefix(1);
                }
            }
            currency_start = money::begins_with_currency(unsigned_rest);
        }
        // A comparison may stand before zero or a fraction of one ("p < 0.05"), which takes no
        // scale word.
        const std::string_view compared =
            in(U"<>", c0) ? drop_space_front(std::string_view(rest).substr(1)) : std::string_view();
        const bool number_start = sign_start || c0 == U'¼' || c0 == U'½' || c0 == U'¾' || vulgar(c0) ||
                                  common::starts_with(compared, "0") || common::starts_with(compared, "૦");
        // If nothing at the start allows a number, has_number stays false for the whole walk, even
        // when digits come later. The number, date, time, money and telephone taggers are then
        // skipped together.
        const bool no_number = !(number_start || date_start || sign_start || currency_start || phone);
        bool serial_open = serial_start(rest_chars);
        // A letter right after a number and a space is its unit ("5 V બેટરી"), no numeral.
        const bool after_number = start >= 2 && chars[start - 1] == ' ' && is_digit(chars[start - 2]) && c0 < 0x80;
        // Nor is a letter after a Latin word and a hyphen ("USB-C ચાર્જર").
        const bool in_latin_word = start >= 2 && chars[start - 1] == '-' && common::is_ascii_letter(chars[start - 2]);
        // Looks at bytes, which is enough: in UTF-8 the bytes of a longer character are never
        // equal to an ASCII letter. The letter may stand anywhere in the text of this start, as
        // the finer test follows in the loop.
        const bool roman_start = !after_number && !in_latin_word && std::any_of(rest.begin(), rest.end(), [](char b) {
            return b == 'C' || b == 'D' || b == 'I' || b == 'L' || b == 'M' || b == 'V' || b == 'X';
        });

        // The flags named "test" begin with what the first character allows and can only go from
        // true to false, because a longer span still holds the character that spoiled it. Flags
        // such as has_number, colon or date_separator go the other way and stay true once set.
        bool date_test = date_start;
        bool time_test = first_digit;
        bool measure_test = sign_start || in(U"+<>", c0);
        bool money_test = sign_start || currency_start;
        bool number_test = number_start;
        bool number_run = true;
        size_t lexical_reach = 0;
        bool phone_test = true;
        bool electronic_test = true;
        bool has_number = false;
        bool date_separator = false;
        bool colon = false;
        bool times_sign = false;
        bool electronic_separator = false;
        bool serial_mark = false;
        // Only a version reads a dotted code without pieces (separators, letter-digit contacts
        // or powers), and a version has at most serial::MAX_VERSION_PARTS parts.
        bool serial_pieces = false;
        // Both serve all the ends of this start: the facts grow by one character per step, and the
        // memo is handed to each call of serial::classify. They have to begin afresh for every
        // start.
        serial::Facts serial_facts;
        serial::PieceMemo serial_pieces_read;
        size_t dots = 0;
        // Gujarati dates read digits and marks alone as DateMarks says.
        DateMarks date_marks;
        bool roman_test = roman_start;
        bool roman_letter = false;
        size_t phone_digits = 0;
        // The search for a telephone keyword runs at most once per start, and just if a span needs
        // it. The flag is kept apart from the result, as the result may be empty.
        bool keyword_asked = false;
        std::optional<size_t> phone_keyword_end;

        size_t bytes = 0;
        size_t tagged_ends = 0;
        const CharFacts & facts = char_facts();
        uint32_t f = 0;
        // `e` is the end of the span, one past its last character `c`. Everything up to the
        // boundary test has to run for every character, also where no word ends, since the flags
        // speak for the whole span.
        for (size_t e = start + 1; e <= limit; ++e) {
            const char32_t c = chars[e - 1];
            const char32_t prev = e - 1 > start ? chars[e - 2] : 0;
            const uint32_t prev_facts = f;
            f = facts(c);
            const size_t char_start = bytes;
            bytes += utf8_length(c);
            if (((f & DIGIT) || vulgar(c) || c == U'¼' || c == U'½' || c == U'¾') && !no_number) {
                has_number = true;
            }
            // Noted before this character's own tests are made. A colon keeps the span from the
            // date tagger and opens it to the time tagger, so it must be on record even if it
            // makes the date test fail in the same step.
            if (c == ':' && (time_test || date_test)) {
                colon = true;
            }
            date_test = date_test && (f & DATE_CHAR);
            if (first_digit && date_test && (f & DATE_SEPARATOR)) {
                date_separator = true;
            }
            time_test = time_test && (f & TIME_CHAR);
            measure_test = measure_test && (f & MEASURE_CHAR);
            times_sign = times_sign || (measure_test && (c == '*' || c == 'x' || c == 'X'));
            money_test = money_test && (f & MONEY_CHAR);
            // As long as just structural characters occur, the number is still running. At the
            // first other one, last_lexical_end is asked once how far an ending in letters can
            // reach; the test then holds up to that byte, or fails at once if there is none.
            if (number_test && number_run && !(f & STRUCTURAL)) {
                number_run = false;
                const std::optional<size_t> reach = numeric::last_lexical_end(rest, char_start);
                number_test = reach.has_value();
                lexical_reach = reach.value_or(0);
            }
            if (number_test && !number_run) {
                number_test = bytes <= lexical_reach;
            }
            phone_test = phone_test && phone && (f & TELEPHONE_CHAR);
            electronic_test = electronic_test && (f & ELECTRONIC_CHAR);
            electronic_separator = electronic_separator || (f & ELECTRONIC_SEPARATOR);
            if (serial_open) {
                // The facts are fed before the check for white space. A letter next to a digit, or
                // a code mark, gives both flags; a point gives just serial_mark, because a dotted
                // code without pieces can be nothing but a version.
                serial_facts.add(prev, c);
                if (f & UNICODE_WHITE) {
                    serial_open = false;
                } else if (((f & DIGIT) && (prev_facts & SERIAL_LETTER)) ||
                           ((f & SERIAL_LETTER) && (prev_facts & DIGIT)) || (f & SERIAL_MARK)) {
                    serial_mark = true;
                    serial_pieces = true;
                } else if (c == '.') {
                    serial_mark = true;
                }
            }
            dots += c == '.' ? 1 : 0;
            if (!(f & DIGIT)) {
                date_marks.add(c, f & UNICODE_WHITE);
            }
            roman_test = roman_test && (f & ROMAN_CHAR);
            roman_letter = roman_letter || (f & ROMAN_LETTER);
            const bool city_reach = city_end && bytes <= *city_end;
            const bool keyword_open = keyword && bytes <= keyword->second;
            const bool listed_open =
                std::any_of(listed_ends.begin(), listed_ends.end(), [bytes](size_t n) { return n >= bytes; });
            // Stops as soon as no tagger can use a longer span, which keeps most starts short. A
            // tagger added to this loop needs its own condition here, or the walk may end before
            // reaching its spans. `phone` is asked rather than phone_test, as a number after a
            // keyword has letters before it.
            if (!(time_test || measure_test || date_test || phone || money_test || number_test || city_reach ||
                  keyword_open || serial_open || electronic_test || special_listed || roman_test || listed_open)) {
                break;
            }
            if (is_digit(c) && phone) {
                ++phone_digits;
            }
            // Spans end at the end of the text or before a boundary character. This stands below
            // the flags on purpose: skipping earlier would lose what this character says about the
            // longer spans.
            if (e < len && !boundary(chars[e])) {
                continue;
            }
            // The counter is raised after the comparison, so exactly MAX_TAGGED_ENDS ends are
            // offered and the next one ends the walk. Characters inside a word do not count.
            if (tagged_ends++ == MAX_TAGGED_ENDS) {
                break;
            }
            const std::string_view text = std::string_view(rest).substr(0, bytes);
            if (special_listed || std::find(listed_ends.begin(), listed_ends.end(), bytes) != listed_ends.end()) {
                whitelist(text, e, out);
            }
            if (has_number) {
                if (number_test && (number_run || numeric::lexical_ending(text))) {
                    numeric::classify(text, e, out);
                }
                // A span with a colon is a time, not a date. If it begins with a digit it also
                // needs a separator, so "2024" alone does not get here. fiscal_year_shaped is a
                // second way in for spans like "2023/24" that the marks alone would refuse.
                if (date_test && !colon && (!first_digit || date_separator) &&
                    (date_marks.may_be_date() || fiscal_year_shaped(text)) && date_shaped(text)) {
                    date::classify(text, e, out);
                }
                // "7 pm": an hour without minutes ends in its meridiem, a time zone or the
                // clock word.
                if (time_test && (colon || text.back() == 'm' || text.back() == '.' || (text.back() >= 'A' && text.back() <= 'Z') ||
                                  common::ends_with(text, " વાગ્યે"))) {
                    time::classify(text, e, out);
                }
                if (money_test && (currency_start || money::ends_with_currency_or_rate(text))) {
                    money::classify(text, e, out);
                }
                // Counted over the whole span, so short numbers after a keyword are left out.
                // Without a keyword anywhere in the text, `phone` itself is cleared, which also
                // lets the walk end earlier; with one, spans shorter than the keyword's end are
                // passed over.
                if (phone && phone_digits >= 4) {
                    if (phone_test) {
                        telephone::classify_hinted(text, e, out, true);
                    } else {
                        if (!keyword_asked) {
                            keyword_asked = true;
                            phone_keyword_end = telephone::first_keyword_end(rest);
                        }
                        if (!phone_keyword_end) {
                            phone = false;
                        } else if (bytes >= *phone_keyword_end) {
                            telephone::classify_hinted(text, e, out, false);
                        }
                    }
                }
            }
            // "દુકાન 9:30": the span may not end on a clock's hour.
            const bool clock_cut = e + 1 < len && chars[e] == ':' && is_digit(chars[e + 1]) && is_digit(c);
            // An address must reach at least the first possible end and at most the last one. Both
            // limits are byte offsets into the same buffer as `bytes`.
            const bool keyword_in = keyword && keyword->first <= bytes && bytes <= keyword->second && !clock_cut;
            if (measure_test || keyword_in || city_reach) {
                measure::classify_hinted(text, e, out, city_reach, keyword_in, times_sign);
            }
            if (electronic_test && electronic_separator) {
                electronic::classify(text, e, out);
            }
            // A code of n points has n + 1 parts, so fewer points than MAX_VERSION_PARTS keeps a
            // version within its limit. Codes with pieces are not bound by it.
            if (serial_open && serial_mark && (serial_pieces || dots < serial::MAX_VERSION_PARTS)) {
                serial::classify(text, rest_chars.substr(0, e - start), serial_facts, serial_pieces_read, e, out);
            }
            // All characters must be possible in a numeral and one of them must be a numeral
            // letter, so that a span of other permitted characters is not tried.
            if (roman_test && roman_letter) {
                roman::classify(text, e, out);
            }
        }
    }

    // The fallback that leaves characters as they are. It runs whatever the taggers found, so
    // ordinary words have a reading too, and proposes the ends inside a longer run as well, up to
    // MAX_TAGGED_ENDS of them.
    int64_t letters = 0;
    size_t words = 0;
    for (size_t p = start + 1; p <= limit && words < MAX_TAGGED_ENDS; ++p) {
        const char32_t c = chars[p - 1];
        // A word ends before an opening parenthesis too, so that the numbers of A(2, 3) are read,
        // and before a dash and a digit (તે—25).
        const bool dash_digit = in(U"\u2013\u2014", c) && p < chars.size() && is_digit(chars[p]);
        // Returns instead of passing on, as no longer word may hold these characters either. "("
        // and a dash before a digit stop the word just from the second character on; the first
        // character is judged by the other tests.
        if (word_stop(c) || ((c == '(' || dash_digit) && p > start + 1)) {
            return;
        }
        // A mark at the very start belongs to the punctuation and gives no word. Later marks are
        // stepped over without a candidate ending on them: "abc." yields "abc", while "a.b" can
        // still be taken as one word.
        if (marks_.is_mark(c)) {
            if (p == start + 1) {
                return;
            }
            continue;
        }
        letters += serial::gu(c) ? 1 : 0;
        if (p == len || boundary(chars[p])) {
            // A word of five Gujarati letters weighs 100,000,000 - 5 * 100 = 99,999,500. The bonus
            // is far too small to beat a tagger; it just settles choices between plain words. The
            // text is left to materialize, which copies the span.
            out.push_back({std::string(), p, WORD_WEIGHT - GUJARATI_LETTER_BONUS * letters, WORD});
            ++words;
        }
    }
}

namespace {

// Together with the three weights below, this is less than half of the punctuation weight, so a
// sign read in its context wins over the same sign as a mere mark.
constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;
// Below the punctuation's reading of the minus sign.
constexpr int64_t MINUS_WEIGHT = 1000000;
constexpr int64_t SIGN_WEIGHT = 1000000;
// Slightly above the single signs, so a lone sign that both can read goes to the simpler
// classifier, 1,000,000 against 1,010,000.
constexpr int64_t FORMULA_WEIGHT = 1010000;

// The words of a whole number: its cheapest reading.
std::optional<std::string> number_words(std::string_view digits) {
    // Unlike cardinal_words, this takes the digits as text and reports a failure, so that the
    // caller can refuse the whole reading. Of two readings with equal weight the earlier one is
    // taken.
    const std::vector<numbers::Reading> readings = numbers::graph(digits);
    if (readings.empty()) {
        return std::nullopt;
    }
    return std::min_element(readings.begin(), readings.end(),
                            [](const numbers::Reading & a, const numbers::Reading & b) { return a.weight < b.weight; })
        ->words;
}

// The digits' words, for codes read one by one.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"શૂન્ય", U"એક", U"બે",   U"ત્રણ", U"ચાર",
                                                             U"પાંચ", U"છ",  U"સાત", U"આઠ",  U"નવ"};

// The name of a letter beside "≠" ("a ≠ b" એ બીની બરાબર નથી).
std::optional<std::string> letter_words(std::string_view letter) {
    // Looks at the first byte alone, so the text must not be empty and should be one ASCII letter.
    // An unknown letter gives no value. The same function is passed to many of the rewrites
    // further down wherever they spell letters.
    const std::optional<std::string_view> name = serial::letter(static_cast<unsigned char>(letter[0]));
    return name ? std::optional<std::string>(*name) : std::nullopt;
}

// "5 ≠ 3": પાંચ ત્રણની બરાબર નથી.
std::string not_equal_words(std::string_view first, std::string_view second) {
    // The second word takes the ending ની without a blank, as in ત્રણની, and the first stays bare.
    return std::string(first) + " " + std::string(second) + "ની બરાબર નથી";
}

// The ordinal suffix of a floor in digits, before a postposition ("4થા માળે") or not ("4થો માળ").
std::u32string_view floor_ordinal_suffix(unsigned floor, bool oblique) {
    // Some ordinals have endings of their own: 1 takes લો, 2 and 3 take જો, 4 takes થો, 6 takes
    // ઠ્ઠો, and the regular ending મો covers 5 and everything from 7 on. The oblique form changes
    // the final vowel to આ.
    if (floor == 1) {
        return oblique ? U"લા" : U"લો";
    }
    if (floor <= 3) {
        return oblique ? U"જા" : U"જો";
    }
    if (floor == 4) {
        return oblique ? U"થા" : U"થો";
    }
    if (floor == 6) {
        return oblique ? U"ઠ્ઠા" : U"ઠ્ઠો";
    }
    return oblique ? U"મા" : U"મો";
}

// "4/9 માળ પર" as "9 માળમાંથી 4થા માળ પર", which reads ચોથા માળ પર; a floor's word with an ending
// glued ("માળે", "માળના") or પર after it takes the oblique ordinal.
std::optional<std::u32string> floor_of_floors_before_maal(std::u32string_view chars) {
    constexpr std::u32string_view FLOOR = U"માળ";
    return common::floors_of_building_before_word(
        chars, {FLOOR}, [&](unsigned floor, unsigned floors, std::u32string_view word_on) {
            // In "4/9 માળ પર" the text after માળ is " પર", so the ordinal is oblique and the
            // result is "9 માળમાંથી 4થા ". A Gujarati character glued to the word, as in માળે, has
            // the same effect. The lengths 3 and 4 in the comparison count characters with the
            // blank.
            const char32_t after = common::char_at(word_on, FLOOR.size());
            const std::u32string_view rest = word_on.substr(FLOOR.size());
            const bool oblique =
                (after >= 0x0A80 && after <= 0x0AFF) || rest.substr(0, 3) == U" પર" || rest.substr(0, 4) == U" ઉપર";
            // The total comes first and the floor second, the reverse of how the fraction is
            // written. The closing blank is needed because the floor's own word is not repeated
            // here and follows the replaced part.
            return text::decode_utf8(std::to_string(floors)) + U" માળમાંથી " + text::decode_utf8(std::to_string(floor)) +
                   std::u32string(floor_ordinal_suffix(floor, oblique)) + U" ";
        });
}

}  // namespace

// The months' names, from January.
constexpr std::array<std::u32string_view, 12> MONTH_NAMES = {
    U"જાન્યુઆરી", U"ફેબ્રુઆરી", U"માર્ચ", U"એપ્રિલ", U"મે", U"જૂન", U"જુલાઈ", U"ઑગસ્ટ", U"સપ્ટેમ્બર", U"ઑક્ટોબર", U"નવેમ્બર", U"ડિસેમ્બર"};

// Greek letters a teacher reads by name in a formula.
constexpr common::TextPairs GREEK_NAMES = {
    {U"Δ", U"ડેલ્ટા"}, {U"δ", U"ડેલ્ટા"},  {U"α", U"આલ્ફા"},  {U"β", U"બીટા"},    {U"γ", U"ગામા"},
    {U"θ", U"થીટા"}, {U"λ", U"લેમ્બડા"}, {U"σ", U"સિગ્મા"}, {U"φ", U"ફાઈ"},     {U"ω", U"ઓમેગા"},
    {U"η", U"ઈટા"},  {U"ρ", U"રો"},    {U"τ", U"ટાઉ"},   {U"ε", U"એપ્સિલોન"},
};

// Rewrites the text before anything is tagged, so that the taggers meet forms they already read.
// The common Indian rewrites come first and the list follows in its order. That order matters: a
// rewrite that turns digits or signs into words takes them away from those after it, so a new one
// has to be placed with its neighbours in mind.
std::optional<std::u32string> Gu::pre_classify(std::u32string_view chars) const {
    static const text::Table UNITS = common::embedded_table("gu-units.tsv");
    // A part of the day is said once: the marker goes after one ("સવારે 10:30 AM" is "સવારે 10:30").
    // A currency is said once, a price times a count and the signs beside a fraction are said; a pace's unit after
    // minutes and seconds is read as "/km"; an amount with decimals before the word of its currency ("2,340.50 X") is
    // read as after the sign.
    return common::rewrite_in_turn(
        chars,
        common::indian_pre_classify(
            chars, {U"સવારે", U"બપોરે", U"સાંજે", U"રાત્રે", U"સવાર", U"બપોર", U"સાંજ", U"રાત"},
            [](unsigned hour, bool before_noon) -> std::string_view {
                // Hours are counted from twelve, so 12 becomes 0. Before noon 12, 1, 2 and 3 are
                // night and the rest is morning; after noon 12 to 3 is બપોરે, 4 to 6 સાંજે and 7
                // to 11 રાત્રે. "12 AM" is thus night and "12 PM" afternoon.
                const unsigned h = hour % 12;
                return before_noon ? (h < 4 ? "રાત્રે" : "સવારે") : h < 4 ? "બપોરે" : h < 7 ? "સાંજે" : "રાત્રે";
            },
            {U"બરાબર", U"બાદ", letter_words, false, UNITS, U"કુલંબ", U"વાર્ષિક", U"લાખ", U"થી", U'૦'}),
        {
            // ".308 Win.": a cartridge's calibre, no decimal.
            [](std::u32string_view c) {
                return common::calibres_named(c,
                                              {{U" Win.", U" વિન્ચેસ્ટર"},
                                               {U" Win", U" વિન્ચેસ્ટર"},
                                               {U" Rem.", U" રેમિંગ્ટન"},
                                               {U" Rem", U" રેમિંગ્ટન"},
                                               {U" Mag.", U" મેગ્નમ"},
                                               {U" Mag", U" મેગ્નમ"}},
                                              {}, common::MakerPointKept::at_text_end);
            },
            common::scaled_amount_decimals_glued,
            // "0044 20 7946 0958": a number dialled abroad, digit by digit.
            common::abroad_number_blanks_joined,
            // "72/min": a pulse's beats per minute.
            [](std::u32string_view c) { return common::counts_per_minute_as(c, U"પ્રતિ મિનિટ", U'\u0ae6', false); },
            // "1:23.456 min": a lap time read whole, its minutes said once.
            [](std::u32string_view c) { return common::lap_time_minutes_dropped(c, U'.', 1, false); },
            // "UTC+5:30": a zone's letters, its sign's word and its hours.
            [](std::u32string_view c) {
                return common::zone_offsets_said(
                    c, {U" પ્લસ ", U" માઇનસ ", U"", U" ", U"", {{U"UTC", U"યુ ટી સી"}, {U"GMT", U"જી એમ ટી"}}},
                    common::ZONE_MINUTES_OPTIONAL | common::ZONE_AT_MOST_14_HOURS | common::ZONE_MINUTES_AS_WRITTEN);
            },
            // "f(x)": a function's value, "એફ ઓફ એક્સ".
            [](std::u32string_view c) {
                return common::function_values_as(c, U"ઓફ", true, [](char l) {
                    // Just these three letters have names here; any other letter gives an empty
                    // string.
                    return std::string(l == 'f' ? "એફ" : l == 'g' ? "જી" : l == 'h' ? "એચ" : "");
                });
            },
            // "1 કરિંથી 13:4-7": the book's number an ordinal, the verses a range.
            [](std::u32string_view c) {
                // Names the three entries of SCRIPTURES one by one, as does the rewrite of verse
                // ranges that follows. A scripture added to that table is not picked up here until
                // it is listed in both places.
                return common::book_numbers_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                               {{U"પહેલો", U"બીજો", U"ત્રીજો"}, U'\u0ae6', U" \t\n\r\u00a0", true});
            },
            [](std::u32string_view c) {
                return common::verse_ranges_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                               {U"થી", U':', U'\u0ae6'});
            },
            // "1098 પર ફોન કરો", "ડાયલ 112": a helpline is said as it is dialled.
            [](std::u32string_view c) {
                return common::helplines_apart(
                    c, {"112", "1098", "1091", "1930"}, {U"ડાયલ", U"હેલ્પલાઇન", U"હેલ્પલાઈન", U"ચાઇલ્ડલાઇન"},
                    {U" પર", U" નંબર પર", U"ને", U" ને"}, {U"ફોન", U"કૉલ", U"કોલ", U"ડાયલ"}, U'\u0AE6');
            },
            // "રેટિંગ 4.6/5": a score said out of its top.
            [](std::u32string_view c) {
                return common::marks_out_of_after_words_said(
                    c, {U"રેટિંગ", U"Rating", U"rating"}, {}, U"", [](std::u32string_view mark, std::u32string_view top) {
                        // The order is turned round: "4.6/5" becomes "5 માંથી 4.6", the top first
                        // and the mark after it.
                        return std::u32string(top) + U" માંથી " + std::u32string(mark);
                    });
            },
            // "RTX 4070": a graphics card's model in its two halves.
            [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
            // A patch's or a version's parts apart ("14.3"), no decimal.
            [](std::u32string_view c) {
                return common::build_numbers_after_words_pointed(
                    c, {U"પેચ", U"Patch", U"patch", U"વર્ઝન", U"બ્લૂટૂથ", U"Bluetooth"}, U"પોઇન્ટ");
            },
            [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
            common::colon_set_scores_dashed,
            // ("2H₂ + O₂ → 2H₂O": an equation's signs, then its coefficients apart.)
            [](std::u32string_view c) { return common::reaction_signs_as(c, U"વત્તા", U"આપે છે"); },
            // "Na⁺", "SO₄²⁻": an ion's letters, charge and sign.
            [](std::u32string_view c) { return common::ions_said(c, letter_words, U"પ્લસ", U"માઇનસ"); },
            [](std::u32string_view c) {
                return common::inverse_units_as(c,
                                                {{U"mol", U"પ્રતિ મોલ"}, {U"s", U"પ્રતિ સેકન્ડ"}, {U"K", U"પ્રતિ કેલ્વિન"}});
            },
            // "ISIN INE002A01018", "BIC COBADEFFXXX": a security's or a bank's code, its letters and digits one by one.
            [](std::u32string_view c) {
                // Letters go through letter_words and digits through DIGIT_NAMES, so the code
                // leaves this step as words. Left as it was, a mix such as INE002A01018 could be
                // read as a serial code or a number.
                return common::codes_after_words_spelled(c, {U"ISIN", U"BIC", U"SWIFT"}, letter_words, DIGIT_NAMES);
            },
            [](std::u32string_view c) { return common::ibans_spelled(c, letter_words, DIGIT_NAMES); },
            // "10K દોડ": a race of ten kilometres, no ten thousand.
            [](std::u32string_view c) {
                return common::race_distances_before_words_in_km(c, {U"દોડ", U"રન", U"રેસ", U"મેરેથોન"});
            },
            [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
            // "कोच A1–A4", "सीट 1A–4A": a range of codes.
            [](std::u32string_view c) { return common::lettered_code_ranges_as(c, letter_words, U"થી"); },
            common::scale_words_after_amounts_glued,
            common::formula_coefficients_apart,
            common::indian_plate_digits_apart,
            [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
            [](std::u32string_view c) { return common::counted_doses_and_amounts_times_as(c, U"વખત", U"ગુણ્યા"); },
            [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U','); },
            [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
            [](std::u32string_view c) { return common::bit_depths_as(c, U"બિટ", U", "); },
            [](std::u32string_view c) { return common::period_change_marks_as(c, U"વાર્ષિક ધોરણે", U"ત્રિમાસિક ધોરણે"); },
            [](std::u32string_view c) { return common::measure_range_dashes_as(c, U"થી"); },
            common::count_hyphen_words_apart,
            common::landline_blanks_joined,
            [](std::u32string_view c) { return common::dashes_after_clock_times_as(c, U"થી"); },
            [](std::u32string_view c) { return common::aperture_ranges_as(c, U"થી"); },
            [](std::u32string_view c) { return common::plato_degrees_as(c, U"ડિગ્રી પ્લેટો"); },
            [](std::u32string_view c) { return common::video_mode_slashes_as(c, U", "); },
            [](std::u32string_view c) { return common::equals_after_script_words_as(c, U"બરાબર"); },
            [](std::u32string_view c) { return common::decimal_commas_before_units(c, UNITS); },
            [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"સી ઓ ટુ ઇક્વિવેલન્ટ"); },
            [](std::u32string_view c) {
                // The entries are partly stems, cut before the ending that changes: મહિન fits both
                // મહિનો and મહિના, અઠવાડિય both અઠવાડિયું and અઠવાડિયા.
                return common::plus_before_counted_words_as(c, {U"વર્ષ", U"મહિન", U"દિવસ", U"કલાક", U"અઠવાડિય"}, U"કે વધુ",
                                                            U'\u0AE6');
            },
            [](std::u32string_view c) {
                return common::pointed_day_months_before_words_as(c, {U"થી", U"સુધી", U"ના", U"એ"}, MONTH_NAMES,
                                                                  U'\u0AE6');
            },
            common::frame_rate_at_signs_apart,
            [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"પ્રતિ", U"વર્ષ"); },
            common::slashed_ordinals_listed,
            common::memory_size_pairs_apart,
            common::times_before_capital_words_dropped,
            [](std::u32string_view c) { return common::equals_before_prices_as(c, U"બરાબર"); },
            [](std::u32string_view c) { return common::price_slashes_before_counts_as(c, U"પ્રતિ"); },
            [](std::u32string_view c) { return common::per_weight_per_time_units_as(c, UNITS, U"પ્રતિ", {U"દિવસ"}); },
            [](std::u32string_view c) {
                return common::win_draw_loss_records_as(c, {U"જીત", U"ડ્રો", U"હાર"}, {U"જીત", U"ડ્રો", U"હાર"});
            },
            [](std::u32string_view c) {
                return common::one_digit_pointed_day_months_before_words_as(c, {U"થી", U"સુધી", U"ના", U"એ"},
                                                                            MONTH_NAMES, U'\u0AE6');
            },
            [](std::u32string_view c) {
                return common::counted_words_per_periods_as(c, {U"કલાક", U"h", U"દિવસ"}, U"પ્રતિ", U'\u0AE6');
            },
            [](std::u32string_view c) { return common::per_person_marks_as(c, U"વ્યક્તિ દીઠ", U'\u0AE6'); },
            // "T+00:02:30", "RA 05h 35m 17s, Dec −05° 23′": a launch's clock and a star's place.
            [](std::u32string_view c) {
                return common::countdown_clocks_as(c, U"માઇનસ", U"પ્લસ",
                                                   {{U"કલાક", U"મિનિટ", U"સેકન્ડ"}, {U"કલાક", U"મિનિટ", U"સેકન્ડ"}}, U"ટી");
            },
            [](std::u32string_view c) {
                return common::hour_minute_second_marks_as(
                    c, {U"1 કલાક", U"કલાક", U"1 મિનિટ", U"મિનિટ", U"1 સેકન્ડ", U"સેકન્ડ"},
                    common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_WITH_SECONDS);
            },
            [](std::u32string_view c) {
                return common::signed_angles_as(c, {U"માઇનસ", U"પ્લસ"});
            },
            // "RWY 27L", "ETA 14:35Z", "RST 599", "5.10a", "7a+": a runway's side, a time in UTC, a signal
            // report and climbing grades.
            [](std::u32string_view c) {
                return common::runway_sides_as(c, {U"RWY", U"runway", U"Runway"}, {U"લેફ્ટ", U"રાઇટ", U"સેન્ટર"});
            },
            // "316L": a steel's grade, no litres.
            [](std::u32string_view c) { return common::steel_grades_as(c, U"એલ"); },
            [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
            [](std::u32string_view c) {
                return common::signal_reports_as(c, {U"RST", U"RS"}, U"પ્લસ");
            },
            [](std::u32string_view c) {
                return common::sport_climbing_grades_as(c, {U"પ્લસ", nullptr, true});
            },
            // "−4/+6 s": a watch's rate, from its loss to its gain.
            [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"થી"}); },
            // "30°–35°": a range of angles, its unit said once.
            [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"", U".,+-\u2212", 3); },
            // "090°": a heading, its degrees without their zero.
            [](std::u32string_view c) { return common::degree_zeros_dropped(c); },
            // "* 12.3.1845, † 1901", "⚭ 1870": birth, death and marriage.
            [](std::u32string_view c) { return common::life_signs_as(c, U"જન્મ", U"અવસાન"); },
            [](std::u32string_view c) { return common::marriage_signs_as(c, U"લગ્ન"); },
            // "12,000 × g", "5×1000 m @ 3:45": a centrifuge's force and a pace.
            [](std::u32string_view c) { return common::centrifuge_forces_as(c, U"ગુણ્યા", U"જી"); },
            [](std::u32string_view c) {
                common::PaceAtWords pace;
                pace.at = U"પેસ";
                pace.minutes = U"મિનિટ";
                pace.seconds = U"સેકન્ડ";
                pace.letter_after = true;
                return common::paces_after_at_as(c, pace);
            },
            [](std::u32string_view c) { return common::countdown_marks_as(c, U"ટી", U"માઇનસ", U"પ્લસ"); },
            [](std::u32string_view c) { return common::comparisons_after_measures_as(c, U"કરતાં ઓછા", U"કરતાં વધુ"); },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"દિવસમાં", U"રોજ", U"દરરોજ"},
                                                          {U"જમ", U"ભોજન", U"લો", U"લેવ"}, U"ગણું", U"વાર");
            },
            [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"પ્રતિ"); },
            [](std::u32string_view c) {
                return common::fold_counts_before_words_as(c, {U"daily", U"દરરોજ", U"રોજ"}, U"ગણું", U"વાર");
            },
            [](std::u32string_view c) {
                return common::court_file_numbers_as(c, {U"કેસ નંબર", U"કેસ નં.", U"કેસ"}, U"સ્લેશ");
            },
            [](std::u32string_view c) {
                // After the units of a dose the slash before a count means "per", as in "mg/5 ml".
                // The units are case-sensitive, so IU has to be written in capitals.
                return common::unit_slashes_before_counts_as(c, {U"ml", U"mg", U"µg", U"mcg", U"g", U"IU"}, U" પ્રતિ ");
            },
            [](std::u32string_view c) {
                // The same rewrite for units where the slash parts two values of a list, not an
                // amount from what it is taken in. It becomes a comma here, so a unit must not be
                // moved between the two lists lightly.
                return common::unit_slashes_before_counts_as(c, {U"kHz", U"Hz", U"m"}, U", ");
            },
            [](std::u32string_view c) {
                return common::odds_colons_before_scales_as(c, {U"કરોડ", U"લાખ", U"મિલિયન"}, U"ગુણોત્તર");
            },
            [](std::u32string_view c) {
                common::ChannelLayouts layouts;
                layouts.words_after = {U"હોમ થિયેટર", U"ચેનલ", U"સરાઉન્ડ", U"સાઉન્ડ", U"સ્પીકર", U"સિસ્ટમ"};
                layouts.point = U"પોઇન્ટ";
                return common::channel_layouts_as(c, layouts);
            },
            [](std::u32string_view c) {
                return common::counts_of_totals_as(c, {U"એપિસોડ", U"ભાગ"}, {U"લિફ્ટ", U"પિસ્ટ", U"ઢોળાવ"}, U" માંથી ");
            },
            [](std::u32string_view c) {
                return common::depth_pairs_as(c, {U"cm", U"mm", U"m", U"km"}, U" અને ");
            },
            [](std::u32string_view c) {
                // The number passed to the function is ignored, as the plural મહિના is given for
                // any count.
                return common::opened_months_as(
                    c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"મહિના"); }, false, true);
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"સાઇઝ", U"સાઈઝ", U"સાઇઝ:", U"સાઈઝ:"}, U" ");
            },
            [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
            [](std::u32string_view c) {
                return common::letter_size_pairs_apart(c, {U"સાઇઝ", U"સાઈઝ", U"માપ"},
                                                       common::SizeWordAt::before_or_colon, U", ");
            },
            [](std::u32string_view c) {
                return common::chords_named(
                    c, {letter_words, U"શાર્પ", U"ફ્લેટ", U"મેજર", U"માઇનર", U"ડિમિનિશ્ડ", U"ઓગમેન્ટેડ", U"સસ", U"એડ", U"ઓવર"});
            },
            [](std::u32string_view c) {
                return common::time_signatures_said(c, {}, {U" તાલ", U" ટાઇમ"}, common::time_signature_as(U" બટા "));
            },
            [](std::u32string_view c) {
                return common::metronome_marks_as(c, {{U"♩", U"ક્વાર્ટર નોટ"}}, U"બરાબર", {true, true});
            },
            common::blood_gas_subscripts_ascii,
            common::container_numbers_apart,
            [](std::u32string_view c) { return common::name_plus_signs_as(c, U"પ્લસ"); },
            [](std::u32string_view c) {
                return common::numbers_paired_after_words_as(c, {U"સાઇઝ", U"સાઈઝ", U"ચેનરિંગ", U"ક્રેન્ક"}, U" ");
            },
            [](std::u32string_view c) {
                return common::flight_numbers_apart(c, {U"ફ્લાઇટ", U"ફ્લાઈટ", U"ઉડાન"});
            },
            [](std::u32string_view c) {
                return common::value_arrows_as(c, {U"વધુ", U"ઓછું", U"ચઢાણ", U"ઉતરાણ"});
            },
            [](std::u32string_view c) {
                return common::padded_readings_before_units_unpadded(
                    c, {U"kWh", U"KWh", U"kwh", U"MWh", U"kVAh", U"m³", U"m3", U"SCM"});
            },
            [](std::u32string_view c) {
                return common::grade_signs_as(c, {U"ગ્રેડ", U"વર્ગ", U"શ્રેણી", U"ક્લાસ", U"Grade"}, U"પ્લસ", U"માઇનસ");
            },
            [](std::u32string_view c) {
                return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"પ્લસ", U"માઇનસ");
            },
            [](std::u32string_view c) {
                return common::code_digits_after_words_named(c, {U"આઇટમ નંબર", U"મોડેલ નંબર", U"UN"}, DIGIT_NAMES,
                                                             U"પોઇન્ટ", 4);
            },
            [](std::u32string_view c) {
                return common::blood_group_signs_as(c, {U"બ્લડ ગ્રુપ", U"Blood Group"}, U"પોઝિટિવ", U"નેગેટિવ");
            },
            [](std::u32string_view c) {
                return common::reference_code_slashes_as(c, {U"રેફ.", U"Ref.", U"સંદર્ભ"}, U"સ્લેશ");
            },
            [](std::u32string_view c) {
                return common::minute_marks_before_minute_words_as(c, {U"મિનિટ"}, U"મી", U'\u0AE6');
            },
            [](std::u32string_view c) {
                return common::plus_before_currency_signs_as(c, {U"₹", U"Rs", U"$", U"€", U"£"}, U"વત્તા");
            },
            [](std::u32string_view c) { return common::powers_of_ten_per_unit_as(c, U"પ્રતિ"); },
            common::counted_capitals_apart,
            [](std::u32string_view c) { return common::rating_stars_named(c, U"સ્ટાર", U"સ્ટાર"); },
            [](std::u32string_view c) {
                // The form for several durations joined by અને or તથા stands ahead of the one for
                // a single duration. Both look for the same label words, and the single form could
                // otherwise take the first of a list and leave the rest.
                return common::listed_durations_after_words(c, {U"અવધિ", U"સમયગાળો", U"લંબાઈ", U"રનટાઇમ"},
                                                            {U"અને", U"તથા"}, {U"કલાક", U"મિનિટ", U"સેકન્ડ"},
                                                            {U"વાગ્યે", U"થી", U"સુધી", U"મિનિટ"});
            },
            [](std::u32string_view c) {
                return common::durations_after_words(c, {U"અવધિ", U"સમયગાળો", U"લંબાઈ", U"રનટાઇમ"},
                                                     {U"કલાક", U"મિનિટ", U"સેકન્ડ"}, {U"વાગ્યે", U"થી", U"સુધી", U"મિનિટ"});
            },
            [](std::u32string_view c) {
                return common::runtime_minute_marks_as(c, {U"ફિલ્મ", U"સિનેમા", U"ચલચિત્ર", U"અવધિ", U"રનટાઇમ"}, U"મિનિટ");
            },
            [](std::u32string_view c) {
                return common::units_before_hyphened_endings(
                    c, UNITS, {U"નો", U"ની", U"નું", U"ના", U"નાં", U"માં", U"થી", U"ને", U"પર", U"સુધી"},
                    [](std::u32string_view name, std::u32string_view ending) {
                        // The ending is joined straight to the unit's name, without hyphen or
                        // blank, as Gujarati writes its postpositions onto the word.
                        return std::u32string(name).append(ending);
                    });
            },
            [](std::u32string_view c) {
                return common::debits_after_currency(c, {U"EUR", U"USD"});
            },
            common::euro_decimal_commas_as_points,
            [](std::u32string_view c) { return common::units_after_word(c, UNITS, U"પ્રતિ"); },
            [](std::u32string_view c) { return common::units_after_vulgar_fraction(c, UNITS); },
            [](std::u32string_view c) { return common::plus_before_grouped_number_as(c, U"પ્લસ", U'\u0AE6'); },
            [](std::u32string_view c) { return common::plus_before_decimal_as(c, U"વત્તા", U'\u0AE6'); },
            [](std::u32string_view c) { return common::percentage_points_as(c, U"ટકાવારી પોઇન્ટ", U'\u0AE6'); },
            [](std::u32string_view c) {
                return common::number_sign_after_word_dropped(c, U"નંબર", {U"નંબર", U"ક્રમાંક"});
            },
            [](std::u32string_view c) { return common::kelvins_written(c, U"કેલ્વિન", U"કેલ્વિન", {U'\u0AE6'}); },
            [](std::u32string_view c) { return common::dose_times_as(c, U"વાર", U'\u0AE6'); },
            [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"થી", U'\u0AE6'); },
            [](std::u32string_view c) {
                return common::added_time_minutes_as(c, U"વત્તા", U"પ્લસ", U"મિનિટ", {U"માં"}, U'\u0AE6');
            },
            [](std::u32string_view c) { return common::match_minutes_as(c, U"મી મિનિટ", {U"માં"}, U'\u0AE6'); },
            common::thousands_written_out,
            // "NPK 12-12-17": a fertiliser's grade, a list of numbers.
            [](std::u32string_view c) { return common::labelled_number_rows_listed(c, U", "); },
            // "USB-C 3.2", "120.0.6099.109", "*123#", "Build 22631.4602", "0x80070005": versions, a dialled code, a
            // build, a hex code.
            [](std::u32string_view c) { return common::port_versions_pointed(c, U"પોઇન્ટ"); },
            [](std::u32string_view c) { return common::long_dotted_versions_as(c, U"ડૉટ"); },
            [](std::u32string_view c) { return common::service_codes_said(c, U"સ્ટાર", U"હેશ"); },
            // "Squawk 7700", "Ref. 2026-000123": codes, their digits one by one.
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(c, {U"squawk", U"સ્ક્વૉક", U"ref.", U"સંદર્ભ નંબર", U"રેફરન્સ નંબર"});
            },
            [](std::u32string_view c) {
                return common::build_numbers_apart(c, {U"Build", U"build", U"બિલ્ડ"}, U"પોઇન્ટ");
            },
            [](std::u32string_view c) {
                return common::named_hex_literal_words(c, DIGIT_NAMES, U"એક્સ",
                                                       {U"એ", U"બી", U"સી", U"ડી", U"ઈ", U"એફ"});
            },
            [](std::u32string_view c) { return common::sign_between_measures(c, U"બાય"); },
            common::alternating_volts,
            common::masked_digits_apart,
            [](std::u32string_view c) { return common::clause_letters_apart(c, letter_words); },
            [](std::u32string_view c) {
                // The word after the pair tells what its halves are. "2:30 કલાક" is 2 hours and 30
                // minutes, while in the next rewrite "2:30 મિનિટ" is 2 minutes and 30 seconds.
                // Both take the place of a clock time.
                return common::minutes_seconds_before_word(c, {U"h", U"કલાક"}, U"કલાક", U"મિનિટ", U'\u0AE6');
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"મિનિટ"}, U"મિનિટ", U"સેકન્ડ", U'\u0AE6');
            },
            [](std::u32string_view c) {
                // A form of its own, because the ending માં has to move to the last unit: "3:45
                // મિનિટમાં" is said with મિનિટ after the 3 and સેકન્ડમાં after the 45.
                return common::minutes_seconds_before_word(c, {U"મિનિટમાં"}, U"મિનિટ", U"સેકન્ડમાં", U'\u0AE6');
            },
            [](std::u32string_view c) { return common::clock_minute_words_as(c, {U"મિનિટે"}, {}, U"વાગ્યે", U'\u0AE6'); },
            [](std::u32string_view c) { return common::decimal_slash_as(c, U'.', U" ના છેદમાં "); },
            [](std::u32string_view c) {
                return common::pages_hyphen_as_dash(c, {U"પૃ.", U"પૃષ્ઠ", U"પાના", U"pp.", U"p."}, U'\u0AE6');
            },
            common::caret_power_minus,
            [](std::u32string_view c) {
                // The years from 1700 to 2099 and the letters A to J bound what is taken as a mint
                // mark after a coin's name, so that a coin's amount with some other letter or
                // number is left alone.
                return common::mint_marks_named(
                    c, {U"યુરો", U"યૂરો", U"DM", U"માર્ક", U"ડોલર", U"સેન્ટ", U"રૂપિયા", U"રૂપિયો", U"પૈસા"}, false, 1700, 2099,
                    U"ABCDEFGHIJ", letter_words);
            },
            [](std::u32string_view c) { return common::letter_before_decimal_apart(c, letter_words, U"પોઇન્ટ"); },
            [](std::u32string_view c) { return common::volume_after_percent(c, U"વોલ્યુમ"); },
            [](std::u32string_view c) { return common::ip_ports_apart(c, U"કોલન"); },
            [](std::u32string_view c) { return common::latin_months_after_day(c, MONTH_NAMES, U'\u0AE6'); },
            [](std::u32string_view c) { return common::day_month_point_rejoined(c, U'\u0AE6'); },
            [](std::u32string_view c) {
                return common::day_month_slash_before_word(c, MONTH_NAMES, {U"ના રોજ"}, U'\u0AE6');
            },
            [](std::u32string_view c) { return common::dotted_date_ranges_as(c, U"થી", MONTH_NAMES, U'\u0AE6'); },
            [](std::u32string_view c) {
                return common::yearless_day_month_ranges_as(c, U"થી", MONTH_NAMES, U'\u0AE6');
            },
            [](std::u32string_view c) { return common::greek_symbols_named(c, GREEK_NAMES, letter_words); },
            [](std::u32string_view c) { return common::minus_after_formula_terms_as(c, U"બાદ", U"બરાબર"); },
            [](std::u32string_view c) { return common::formula_letters_named(c, U"બરાબર", letter_words); },
            common::pi_glued_terms_apart,
            common::three_digit_group_codes_apart,
            [](std::u32string_view c) { return common::slashed_units_per(c, UNITS, U"પ્રતિ"); },
            [](std::u32string_view c) {
                // A currency written on both sides of an amount, "₹5 લાખ રૂપિયા", would be said
                // twice; the sign in front goes and the word at the end stays.
                return common::sign_dropped_before_word(c, {U"₹", U"રૂ.", U"Rs."}, {U"હજાર", U"લાખ", U"કરોડ"},
                                                        {U"રૂપિયા", U"રૂપિયો"}, U'\u0AE6');
            },
            [](std::u32string_view c) { return common::times_after_amount(c, {U"રૂ."}); },
            [](std::u32string_view c) {
                return common::times_before_amount(c, {U"રૂ."}, {U"રૂપિયા", U"રૂપિયો"}, U"ગુણ્યા");
            },
            [](std::u32string_view c) { return common::times_after_counted_word(c, U"ગુણ્યા", U'\u0AE6'); },
            [](std::u32string_view c) { return common::minus_before_currency_sign(c, U'\u0AE6'); },
            [](std::u32string_view c) { return common::percent_range_one_sign(c, U'\u0AE6'); },
            [](std::u32string_view c) { return common::decimal_hyphen_word_apart(c, U'\u0AE6'); },
            [](std::u32string_view c) {
                return common::signs_beside_fractions(c, U"વત્તા", U"બરાબર", U"બાદ", U'\u0AE6');
            },
            [](std::u32string_view c) {
                return common::pace_unit_as_per_km(c, {U" મિનિટ/કિમી", U" મિનિટ/કિ.મી.", U" min/km", U"/કિમી", U" /km"},
                                                   U'\u0AE6');
            },
            [](std::u32string_view c) {
                return common::sign_for_word_after_decimals(c, U"₹", {U"રૂપિયા", U"રૂપિયો", U"રૂ.", U"Rs.", U"Rs"},
                                                            U'\u0AE6');
            },
            [](std::u32string_view c) { return common::blank_after_glued_decimal(c, 0x0A81, 0x0AFF, U'\u0AE6'); },
            [](std::u32string_view c) { return common::to_between_dates(c, U"થી", U'\u0AE6'); },
            [](std::u32string_view c) {
                return common::until_after_clock_range(c, U" થી ", U"સુધી", {U"વાગ્યા", U"વાગ્યે", U"ની વચ્ચે"}, U'\u0AE6');
            },
            floor_of_floors_before_maal,
            [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U", "); },
            [](std::u32string_view c) {
                return common::route_letters_named(c, {U"બસ નં.", U"બસ નંબર", U"રૂટ"}, {U"અને", U"કે"}, letter_words);
            },
            [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, nullptr, letter_words); },
            [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
            [](std::u32string_view c) { return common::waist_length_slashes_apart(c); },
            [](std::u32string_view c) {
                return common::part_numbers_spelled(c, {U"પાર્ટ નં.", U"પાર્ટ નંબર", U"Part No.", U"part no."},
                                                    letter_words, U", ");
            },
            [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"ઇંચ"); },
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"વ્યાસ"); },
            // "12 GB + 256 GB": a sum of sizes or amounts.
            [](std::u32string_view c) { return common::plus_after_words_as(c, U"વત્તા"); },
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"§", U"કલમ"); },
            [](std::u32string_view c) {
                return common::bare_bus_letters_named(
                    c, U"બસ", {U"નો", U"ની", U"નું", U"ના"},
                    {U"ફ્યુઝ", U"ફ્યૂઝ", U"સોકેટ", U"પ્લગ", U"ચાર્જર", U"કરંટ", U"MCB", U"બેટરી", U"વાયર", U"સ્વિચ"},
                    letter_words);
            },
            [](std::u32string_view c) { return common::oil_grades(c, U"ડબલ્યુ"); },
        });
}

// classifiers_ holds the addresses of members of this very object, so a copied or moved Gu would
// point into the old one. grammar() keeps a single instance and hands out references to it. punct_
// is a member but not in this list.
Gu::Gu()
    : not_equal_(number_words, not_equal_words, NOT_EQUAL_WEIGHT, letter_words),
      minus_("બાદ", MINUS_WEIGHT),
      times_(U'×', "ગુણ્યા", SIGN_WEIGHT),
      equals_(U'=', "બરાબર", SIGN_WEIGHT),
      formula_({"બરાબર", "વર્ગ", "ઘન", nullptr, true, false, letter_words}, FORMULA_WEIGHT),
      punct_(common::DEFAULT_MARKS, {}, PUNCT_WEIGHT),
      classifiers_{&union_, &not_equal_, &minus_, &times_, &equals_, &formula_} {}

std::optional<std::string> Gu::verbalize(const tag::FieldList & fields) const {
    return verbalize::token(fields);
}

// Says several tokens as one text, with a blank between them. It is all or nothing: a token of an
// unexpected form, or one that has no words, makes the whole result empty rather than leaving a
// gap. An empty list gives an empty string.
std::optional<std::string> Gu::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & token = tokens[i];
        // Each entry must be exactly one "tokens" field holding a dictionary; anything else is
        // refused before its value is read as one.
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        const tag::FieldList & fields = token[0].value.dict;
        std::optional<std::string> words;
        if (fields.size() == 1 && fields[0].key == "name") {
            const std::optional<std::string_view> value = common::str_value(fields[0].value);
            // A name holding an ordinary blank is refused. Phrases made by name_tag pass, as their
            // blanks have been exchanged.
            if (!value || value->find(' ') != std::string_view::npos) {
                return std::nullopt;
            }
            words = std::string(*value);
        } else if (fields.size() == 1 && fields[0].key == "cardinal" && fields[0].value.kind == tag::Value::Kind::Dict &&
                   fields[0].value.dict.size() == 1 && fields[0].value.dict[0].key == "integer" &&
                   common::str_value(fields[0].value.dict[0].value)) {
            // A cardinal with nothing but its integer is taken over as it stands. That skips the
            // search over field orders for the simplest case; a sign or any further field sends
            // the token the long way.
            words = std::string(*common::str_value(fields[0].value.dict[0].value));
        } else {
            // The fields may not come in the order the verbalizer expects, so their orderings are
            // tried and the first one that gives words is used.
            words = permute::first_ordering(fields, [this](const tag::FieldList & f) { return verbalize(f); });
        }
        if (!words) {
            return std::nullopt;
        }
        if (i > 0) {
            out.push_back(' ');
        }
        out += *words;
    }
    return out;
}

// Built on the first call, which the language makes safe when several threads arrive at once. The
// object lives until the program ends, so the reference may be kept.
const pipeline::Grammar & grammar() {
    static const Gu GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::gu
