/*
 * Finds the measure readings that begin at one position of a text and writes them as "measure { …
 * }" records. The candidate step runs up to seven numbered branches (decimal, cardinal, fraction,
 * lone unit, letter prefix, address, math), and each reading carries an end, a weight and, for the
 * first five, a record of text positions. Words are written from that record either at once or,
 * while lazy::LAZY is set, later by the materialize step, which finds the record again by start,
 * end and weight. Both ways go through one writer, so the record must hold all that the words
 * depend on besides the text and the start.
 */
#include "measure.h"

#include "../../common.h"
#include "../lazy.h"
#include "../tables.h"
#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"

#include <algorithm>

namespace talvex_textnorm::lang::en::taggers::measure {

namespace {

// Added to a reading's own weight in candidates, before the reading is stashed, so the stashed
// weight and the candidate's weight agree when materialize looks the entry up.
constexpr int64_t BASE_WEIGHT = 1100000;
// U+00A0 in UTF-8. It joins the words inside one units value, as in "per" and its unit, where a
// plain space would part them.
const std::string NBSP = "\xC2\xA0";
// Ends in a space because the number's own field is appended straight after it.
const std::string NEGATIVE = "negative: \"true\" ";

// A sign that may stand between two whole numbers. The kind is later used as an index into
// JOINERS, which gives the word spoken for the sign.
struct Separator {
    std::u32string_view text;
    uint8_t kind;
};

// Spaces are part of the text, so "5 - 10" matches with exactly one plain space on each side. No
// entry is a prefix of another, hence at most one matches where a number ends and the order of the
// entries does not matter.
constexpr Separator SEPARATORS[] = {
    {U"-", CardR::RANGE},     {U" - ", CardR::RANGE}, {U" \u2013 ", CardR::RANGE}, {U" x ", CardR::DIMENSION},
    {U"x", CardR::DIMENSION}, {U"*", CardR::PRODUCT}, {U" * ", CardR::PRODUCT},
};

// Indexed by Separator::kind and CardR::kind: the order must follow the values of RANGE, DIMENSION
// and PRODUCT, or "2 x 4" would be read with the wrong word.
constexpr std::string_view JOINERS[] = {" to ", " by ", " times "};

// False past the end of the text, which lets skip_white run without a bound check of its own.
bool is_white(std::u32string_view chars, size_t p) {
    return p < chars.size() && text::is_lattice_space(chars[p]);
}

bool is_letter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// May return chars.size(), so callers compare the result with the size before they read a
// character there.
size_t skip_white(std::u32string_view chars, size_t p) {
    while (is_white(chars, p)) {
        ++p;
    }
    return p;
}

// Takes commas wherever they stand, without checking groups of three: for "5, 6" the run is "5,".
// Whether such a run is a number is left to whole_reading.
size_t number_run(std::u32string_view chars, size_t p) {
    while (p < chars.size() && (is_ascii_digit(chars[p]) || chars[p] == U',')) {
        ++p;
    }
    return p;
}

// The test of p comes first because substr throws for a position past the end. The second substr
// is cut short near the end of the text, and the shorter piece then compares unequal.
bool starts_with(std::u32string_view chars, size_t p, std::u32string_view s) {
    return p <= chars.size() && chars.substr(p).substr(0, s.size()) == s;
}

// The end of a decimal reading of branch 1 may stand before a unit, a slash, a band or a
// letter suffix; a negative number only before a unit or a slash.
template <bool NEGATIVE_NUMBER>
bool decimal_follow(std::u32string_view chars, size_t end) {
    // White space may part the number from a unit, a slash or a band, so those are looked for at
    // i. A number that ends the text, with or without trailing white space, is no measure.
    const size_t i = skip_white(chars, end);
    if (i >= chars.size()) {
        return false;
    }
    if (chars[i] == U'/' || unit_starts(chars, i)) {
        return true;
    }
    if (NEGATIVE_NUMBER) {
        return false;
    }
    // Tested at end and not at i: a hyphen or an x has to touch the number. "5x" passes here, "5
    // x" does not.
    if (end < chars.size() && (chars[end] == U'-' || chars[end] == U'X' || chars[end] == U'x')) {
        return true;
    }
    return starts_with(chars, i, U"AM") || starts_with(chars, i, U"FM");
}

// Passed to card_spans as its follow test, for a single number and for the second number of a pair
// alike. The hyphen has to touch both the number and the unit, while a slash or a plain unit may
// come after white space.
bool cardinal_follow(std::u32string_view chars, size_t end) {
    const size_t i = skip_white(chars, end);
    const bool hyphened = end + 1 < chars.size() && chars[end] == U'-' && unit_starts(chars, end + 1);  // "5-km"
    return hyphened || (i < chars.size() && (chars[i] == U'/' || unit_starts(chars, i)));
}

// Whether a hyphened size's unit of small letters ends its phrase, "(12-oz)", "a can, 12-oz.": it
// reads as the size before a noun, "twelve ounce".
bool hyphened_size_ends(std::u32string_view chars, size_t unit_start, size_t unit_end) {
    // Two small letters are the least: "12-oz)" passes, "12-g)" and "12-V)" do not. The size test
    // also comes before all_of, so the range is not empty when it is walked.
    const bool small = unit_end >= unit_start + 2 && std::all_of(chars.begin() + unit_start, chars.begin() + unit_end,
                                                                 [](char32_t x) { return x >= U'a' && x <= U'z'; });
    return small && (unit_end == chars.size() ||
                     std::u32string_view(U").,;:!?]").find(chars[unit_end]) != std::u32string_view::npos);
}

// Whether the measure from `start` to `end` qualifies the noun after it, "a 5 km run", "a 3 hr
// drive", "one 20mg tablet", "the 10 km run" (after "the" or "his" only a noun of the list, as "the 5 km was" goes on
// with a verb), or is joined to its unit by a hyphen, "the 5-km run": its unit is then singular.
bool qualifies_noun(std::u32string_view chars, size_t start, size_t end, bool hyphened, int hops = 0) {
    // After one of these, whatever word passes as a noun below is enough, "a 5 km run". The lists
    // are matched letter for letter, so a capitalised form counts only where it is listed.
    static constexpr std::u32string_view ARTICLES[] = {U"a", U"an", U"A", U"An", U"one", U"One"};
    // Weaker evidence than an article: these need a following word from MEASURED or, after "the"
    // and "The", a product's name.
    static constexpr std::u32string_view DETERMINERS[] = {U"the",  U"The",  U"this", U"This", U"that",  U"That",
                                                          U"his",  U"her",  U"my",   U"our",  U"their", U"its",
                                                          U"your", U"each", U"Each", U"per",  U"Per",   U"every"};
    static constexpr std::u32string_view MEASURED[] = {
        U"run", U"race", U"walk", U"ride", U"drive", U"hike", U"swim", U"trip", U"journey", U"loop", U"wall", U"fence",
        U"pipe", U"board", U"bag", U"sack", U"box", U"jar", U"bottle", U"tin", U"can", U"radius", U"zone", U"limit",
        U"stretch", U"climb", U"course", U"lens", U"filter", U"panel", U"sensor", U"battery", U"inverter", U"system",
        U"array", U"engine", U"motor", U"heater", U"charger", U"serving", U"portion", U"slice", U"scoop", U"pot",
        U"pack", U"bar", U"tub", U"needle", U"speaker", U"driver", U"ball", U"skein", U"rope",
        // a radio band by its wavelength: "the 20 m band"
        U"band",
        // homes and their parts, a kitchen's things: "the 2,400 sq ft house", "the 23 cm tin"
        U"house", U"home", U"flat", U"apartment", U"plot", U"lot", U"garden", U"shed", U"garage", U"studio",
        U"extension", U"tank", U"beam", U"slab", U"pan", U"tray", U"dish", U"wallbox", U"pump",
        // races of a track or a pool: "the 100m sprint", "the 400 m hurdles", "the 200m freestyle"
        U"sprint", U"dash", U"hurdles", U"relay", U"steeplechase", U"freestyle", U"backstroke", U"breaststroke",
        U"butterfly", U"medley", U"final", U"heat", U"heats", U"semifinal"};
    // Things in the plural that a size names, "82 mm filters", "Ten 420 W panels", a few in the
    // singular, and a charger's rating, "45W charging", after any word.
    static constexpr std::u32string_view SIZED[] = {
        U"panels", U"filters", U"lenses", U"bags", U"sacks", U"bottles", U"tins", U"cans", U"jars", U"boxes", U"tiles",
        U"boards", U"pipes", U"screws", U"bolts", U"nails", U"cables", U"tyres", U"tires", U"wheels", U"bricks",
        U"blocks", U"sheets", U"planks", U"slabs", U"batteries", U"bulbs", U"charging", U"tablets", U"capsules",
        U"containers", U"needles", U"woofers", U"tweeters", U"speakers", U"drivers", U"balls", U"skeins", U"packs",
        U"packets", U"tubs", U"pouches",
        // parts a size names in the singular too: "6.5″ woofer", "3.2″ screen"
        U"woofer", U"tweeter", U"screen", U"display", U"touchscreen", U"sensor", U"pizza", U"pizzas",
        // a watch's, a bicycle's and an angler's parts, a diver's stop: "38mm case", "3 min stop"
        U"case", U"dial", U"bezel", U"strap", U"frame", U"rim", U"rims", U"cassette", U"chainring", U"crankset", U"rod",
        U"reel", U"kettle", U"stop", U"stops", U"shot", U"shots", U"line", U"mono", U"braid", U"fluorocarbon",
        U"tippet", U"leader", U"bond", U"cardstock", U"reserve", U"RCD", U"RCBO", U"MCB", U"socket", U"sockets",
        U"breaker", U"fuse", U"plug", U"outlet",
        // a maker's parts, a film's gauge: "the 4.7 µF cap", "the 3.3 V rail", "35 mm film"
        U"cap", U"rail", U"resistor", U"capacitor", U"film", U"print", U"layers"};
    // Small words that often follow a full measure and are no noun: in "5 km to go" the unit keeps
    // its plural.
    static constexpr std::u32string_view JOINING[] = {U"of", U"and", U"or", U"to"};
    // Starts one past end, on the assumption of a single character between unit and word. That
    // this character is a space is checked in `follows`, before the word is used.
    size_t word_end = end + 1;
    while (word_end < chars.size() && is_letter(chars[word_end])) {
        ++word_end;
    }
    // A word in small letters, or a code of a capital and a capital or a digit ("TV", "V8"); after
    // a hyphen any word ("the 10-yr Treasury").
    const auto capital = [&](size_t p) { return p < chars.size() && chars[p] >= U'A' && chars[p] <= U'Z'; };
    const bool code = capital(end + 1) &&
                      (hyphened || capital(end + 2) || (end + 2 < chars.size() && is_ascii_digit(chars[end + 2])));
    // ("the 13.5 kWh Powerwall", "a 50 mm Summilux lens": a product's name after an article.)
    const bool named = capital(end + 1) && end + 2 < chars.size() && chars[end + 2] >= U'a' && chars[end + 2] <= U'z';
    const bool follows = end + 1 < chars.size() && chars[end] == U' ' &&
                         ((chars[end + 1] >= U'a' && chars[end + 1] <= U'z') || code || named);
    const bool noun = follows && std::find(std::begin(JOINING), std::end(JOINING),
                                           chars.substr(end + 1, word_end - end - 1)) == std::end(JOINING);
    const std::u32string_view next = noun ? chars.substr(end + 1, word_end - end - 1) : std::u32string_view();
    // Three early answers: no noun gives false, a noun after a hyphened size gives true, and so
    // does a SIZED noun whatever stands before the number ("Ten 420 W panels"). Past this point
    // the word before the number decides.
    if (!noun || hyphened || std::find(std::begin(SIZED), std::end(SIZED), next) != std::end(SIZED)) {
        return noun;
    }
    // Walks back over the letters before the number's space. If there is no letter, article stays
    // at start - 1 and the word is empty. For a start of 0 or 1 it is 0, and the last test of the
    // function then fails.
    size_t article = start > 1 && chars[start - 1] == U' ' ? start - 1 : 0;
    while (article > 0 && is_letter(chars[article - 1])) {
        --article;
    }
    std::u32string_view word = chars.substr(article, start - 1 - article);
    // ("the e-bike's 500Wh battery": after an owner, as after "its".)
    const bool owner = word == U"s" && article > 1 && (chars[article - 1] == U'\'' || chars[article - 1] == U'\u2019');
    word = owner ? U"its" : word;
    // "a 4' by 8' sheet", "a 10 ft by 12 ft shed": the last size of a product qualifies the noun
    // as the first does.
    if ((word == U"by" || word == U"x") && hops < 2 && article > 1 && chars[article - 1] == U' ') {
        // Gives the start of the run of non-spaces that ends just before `blank`, or `blank`
        // itself when another space stands there.
        const auto token_start = [&](size_t blank) {
            size_t k = blank;
            while (k > 0 && chars[k - 1] != U' ') {
                --k;
            }
            return k;
        };
        // In "a 10 ft by 12 ft shed" start is 11 and "by" begins at 8. The token before it is "ft"
        // at 5, which is no digit, so the step below moves on to "10" at 2. For "4'" the first
        // token already begins with its digit.
        size_t size_start = token_start(article - 1);
        if (size_start > 1 && size_start < article - 1 && !is_ascii_digit(chars[size_start])) {
            size_start = token_start(size_start - 1);  // the unit apart from its number
        }
        if (size_start < article - 1 && is_ascii_digit(chars[size_start])) {
            // Moves only the start back and keeps the end, so the noun stays the same and the word
            // before the first size is judged: "a" in the example above. The limit on hops allows
            // two such steps, enough for a product of three sizes.
            return qualifies_noun(chars, size_start, end, hyphened, hops + 1);
        }
    }
    const auto listed_in = [](const auto & list, std::u32string_view w) {
        return std::find(std::begin(list), std::end(list), w) != std::end(list);
    };
    // A name with a capital is accepted after "the" but not after "his" or "this", where a word
    // from MEASURED is still needed.
    const bool measured =
        listed_in(DETERMINERS, word) && (listed_in(MEASURED, chars.substr(end + 1, word_end - end - 1)) ||
                                         (named && (word == U"the" || word == U"The")));
    // The first test asks for a word of at least one letter, since an empty word leaves article +
    // 1 equal to start.
    return article + 1 < start && (owner || article == 0 || !is_letter(chars[article - 1])) &&
           (listed_in(ARTICLES, word) || measured);
}

// One main unit's readings, wrapped as `‹number› ‹units›`.
template <class Add>
void with_units(std::u32string_view chars, size_t number_end, bool plural, Add add) {
    // Calls add once for each unit reading found, so one number can give several measures with
    // different ends. The caller's record is filled anew inside add for each of them.
    graph_utils::Outs<UnitR> found;
    units(chars, skip_white(chars, number_end), plural, found);
    for (const auto & u : found.entries) {
        add(u);
    }
}

// Empty in lazy mode, where candidates are listed without words and materialize writes the words
// for a chosen one.
std::string text_of(std::u32string_view chars, size_t start, const MeasureR & record) {
    return lazy::LAZY ? std::string() : reading_text(chars, start, record);
}

// Wraps the plain text readings of the address and math branches. They have no record to rebuild
// the words from, so nullopt is passed and materialize has to run the branch again.
void add_wrapped(graph_utils::Outs<> & found, std::string_view units_word, Readings & out) {
    for (const auto & r : found.entries) {
        std::string text;
        if (!lazy::LAZY) {
            text = "units: \"" + std::string(units_word) + "\" cardinal { integer: \"" + r.text +
                   "\" } preserve_order: true";
        }
        out.add_r(r.end, r.weight, std::move(text), std::nullopt);
    }
}

}  // namespace

namespace {

// The reading of a whole number and its weight; a meter's count led by 0 ("045678 kWh") digit
// by digit.
std::optional<std::pair<std::string, int64_t>> whole_reading(const std::string & digits) {
    // Needs more than one character, digits throughout and a leading 0: "045678" is spelled digit
    // by digit with weight 0, while "0" alone and "0,5" go to the cardinal graph.
    const bool zero_led = digits.size() > 1 && digits[0] == '0' &&
                          std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; });
    if (!zero_led) {
        return cardinal::graph_with_and_best(digits);
    }
    const std::optional<std::string> spelled = cardinal::single_digits(digits);
    return spelled ? std::optional<std::pair<std::string, int64_t>>({*spelled, 0}) : std::nullopt;
}

}  // namespace

// Adds the number at `start` alone and, where a separator and a second number come after it, the
// pair. Each is kept only if `follow` accepts its own end: in "5-10 km" the pair ends before " km"
// and passes, while "5" is followed by "-10" and does not.
void card_spans(graph_utils::Outs<CardR> & out, std::u32string_view chars, size_t start, Follow follow) {
    if (start >= chars.size() || !is_ascii_digit(chars[start])) {
        return;
    }
    const size_t r = number_run(chars, start);
    std::vector<std::pair<size_t, uint8_t>> pairs;
    for (const Separator & s : SEPARATORS) {
        if (!starts_with(chars, r, s.text)) {
            continue;
        }
        const size_t j = r + s.text.size();
        // The first number need not be followed by a unit when a pair is found; here the test is
        // made after the second number.
        if (j < chars.size() && is_ascii_digit(chars[j]) && follow(chars, number_run(chars, j))) {
            pairs.emplace_back(j, s.kind);
        }
    }
    // Leaves before the cardinal reading is looked up, so a number with neither a follower nor a
    // pair costs no more than these scans.
    if (!follow(chars, r) && pairs.empty()) {
        return;
    }
    const auto first = whole_reading(slice(chars, start, r));
    if (!first) {
        return;
    }
    // Records keep positions in 32 bits, so a text is taken to be shorter than 2^32 characters.
    const auto u32 = [](size_t p) { return static_cast<uint32_t>(p); };
    // The leading 0 marks a single number; card_name then reads neither the second span nor the
    // kind, and RANGE has no effect here.
    if (follow(chars, r)) {
        out.add_r(r, first->second, first->first, CardR{0, 0, 0, CardR::RANGE, u32(start), u32(r)});
    }
    for (const auto & [j, kind] : pairs) {
        const size_t e2 = number_run(chars, j);
        const auto second = whole_reading(slice(chars, j, e2));
        if (!second) {
            continue;
        }
        // Must give the same words as card_name, which rebuilds them later from the positions: for
        // "5-10" the first span is 0 to 1, the second 2 to 4, and the words are joined by " to ".
        std::string text;
        if (!lazy::LAZY) {
            text = first->first + std::string(JOINERS[kind]) + second->first;
        }
        out.add_r(e2, first->second + second->second, std::move(text),
                  CardR{1, u32(j), u32(e2), kind, u32(start), u32(r)});
    }
}

// Empty when the span has no reading. Records made by card_spans do not meet that case, since both
// numbers were read there before the record was added.
std::string with_and_name(std::u32string_view chars, size_t a, size_t b) {
    const auto reading = whole_reading(slice(chars, a, b));
    return reading ? reading->first : std::string();
}

std::string card_name(std::u32string_view chars, const CardR & card) {
    std::string name = with_and_name(chars, card.first_start, card.first_end);
    if (card.pair) {
        name += JOINERS[card.kind];
        name += with_and_name(chars, card.second_start, card.second_end);
    }
    return name;
}

// Whether the two digits at t close a tax code's number, as it is read in pairs after its words:
// "tax code 12 57 L", "tax code is 12 57 L", "Tax code: 12 57 L", "emergency code 12 57 L".
bool tax_code_pair(std::u32string_view chars, size_t t) {
    // Expects k at the character after the space that follows "tax" or "emergency", that is, at
    // the start of "code".
    const auto code_kind_before = [&](size_t k) {
        return common::word_before_either_case(chars, k, U"tax") ||
               common::word_before_either_case(chars, k, U"emergency");
    };
    // One plain space and a digit have to stand right before t. The check that t >= 3 keeps the
    // look back at t - 2 inside the text.
    if (!(t >= 3 && chars[t - 1] == U' ' && is_ascii_digit(chars[t - 2]))) {
        return false;
    }
    size_t k = t - 2;
    while (k > 0 && is_ascii_digit(chars[k - 1])) {
        --k;
    }
    // In "tax code 12 57 L" t is 12, k goes back to 9, the start of "12", and "code" is found
    // before it. The offsets count the word and its space or colon: 3 for "is ", 5 for "code ", 6
    // for "code: ".
    const size_t after = common::word_before(chars, k, U"is") ? k - 3 : k;
    if (after >= 6 && chars.substr(after - 2, 2) == U": ") {  // "Tax code: "
        return chars.substr(after - 6, 4) == U"code" && code_kind_before(after - 6);
    }
    return common::word_before_either_case(chars, after, U"code") && after >= 5 && code_kind_before(after - 5);
}

// One part of a second past a sixteenth, as a shutter's speed is written: "1/250 s".
bool shutter_speed(std::u32string_view chars, const MeasureR & record) {
    // Equal integer bounds mean no whole part, and the numerator has to be the single character 1.
    // A denominator of two characters or more is asked for, so "1/8 s" keeps its ordinary unit.
    // The plural flag is already clear for such a fraction, as branch 3 of measure_spans treats a
    // numerator of 1 as one part.
    const fraction::FracR & f = record.frac;
    const UnitR & u = record.unit;
    return !f.glyph && f.integer_start == f.integer_end && f.numerator_end == f.numerator_start + 1 &&
           chars[f.numerator_start] == U'1' && f.denominator_end >= f.denominator_start + 2 && u.has_unit &&
           !u.has_per && !u.plural && UNIT_FORMS()[u.unit].first == "second";
}

// Writes the words of a record. The sign is read from the text and is not in the record, so
// `start` has to be the same position the record was made for, with the minus included.
std::string reading_text(std::u32string_view chars, size_t start, const MeasureR & record) {
    // Has to stand before the first helper is called: text helpers such as the fraction's give an
    // empty string while LAZY is set, and this function also runs when words are written late.
    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
    const bool negative = chars[start] == U'-';
    std::string text;
    switch (record.kind) {
        case MeasureR::DECIMAL:
            text = "decimal { ";
            // Limited to units because measure_spans makes no band, letter or times reading for a
            // negative number.
            if (negative && record.suffix == MeasureR::UNITS) {
                text += NEGATIVE;
            }
            decimal::write_into(text, chars, record.dec);
            text += " } ";
            if (record.suffix == MeasureR::UNITS) {
                write_units(text, record.unit);
            } else if (record.suffix == MeasureR::BAND) {
                common::field(text, "units", record.am ? "AM" : "FM");
            } else if (record.suffix == MeasureR::LETTERS) {
                common::field(text, "units", slice(chars, record.letters_start, record.letters_end));
            } else {
                // The TIMES suffix, written as a small "x" for "5X" as well.
                common::field(text, "units", "x");
            }
            break;
        case MeasureR::CARDINAL:
            text = "cardinal { ";
            if (negative) {
                text += NEGATIVE;
            }
            common::field(text, "integer", record.one ? "one" : card_name(chars, record.card));
            text += " } ";
            write_units(text, record.unit);
            break;
        case MeasureR::FRACTION:
            // Asked first: "120/80" has an "over" reading and is written as a cardinal, and an
            // empty answer means an ordinary fraction.
            if (const std::string over = fraction::over_words(chars, record.frac); !over.empty()) {
                text = "cardinal { ";  // "120/80 mmHg"
                common::field(text, "integer", over);
            } else {
                text = "fraction { ";
                fraction::write_into(text, chars, record.frac);
            }
            text += " } ";
            if (shutter_speed(chars, record)) {
                text += "units: \"of" + NBSP + "a" + NBSP + "second\"";  // "1/250 s"
            } else {
                write_units(text, record.unit);
            }
            break;
        case MeasureR::UNIT_ALONE:
            // A unit without a number, "/km" or "per km". The first form of the row is the
            // singular, which is what follows "per".
            text = "cardinal { integer: \"-\" } units: \"per" + NBSP + UNIT_FORMS()[record.unit_row].first +
                   "\" preserve_order: true";
            break;
        default:
            // Letters before a number. The slice runs to hyphen + 1 so that the hyphen stays in
            // the units, and preserve_order keeps them ahead of the decimal as in the text.
            common::field(text, "units", slice(chars, start, record.hyphen + 1));
            text += " decimal { ";
            decimal::write_into(text, chars, record.dec);
            text += " } preserve_order: true";
            break;
    }
    return text;
}

// Collects the readings of all branches at `start`, which must lie inside the text, since its
// character is read at once. Branches 1 and 2 accept a leading minus; the others do not.
void measure_spans(std::u32string_view chars, size_t start, Readings & out) {
    const size_t n = chars.size();
    const bool negative = chars[start] == U'-';
    // The first character of the number itself. The number is parsed from t, but records and noun
    // tests use start, so that the minus belongs to the measure.
    const size_t t = negative ? start + 1 : start;
    if (t >= n) {
        return;
    }
    // Has a side effect: it marks the readings added next with the branch number, so it must be
    // called before a branch adds. BRANCH 0 lets every branch run; another value picks the single
    // one that materialize asks for.
    const auto branch = [&](uint8_t b) {
        if (lazy::BRANCH != 0 && lazy::BRANCH != b) {
            return false;
        }
        out.branch = b;
        return true;
    };
    // The words are built at the moment of the call. Branches reuse one record and change it
    // between calls, so its fields have to be complete before each add.
    const auto add = [&](size_t end, int64_t weight, const MeasureR & record) {
        out.add_r(end, weight, text_of(chars, start, record), record);
    };
    // (A tyre's load index and speed letter, "R16 91V", is no measure, nor a tax code's last pair,
    // "tax code is 12 57 L".)
    const bool number_start = (is_ascii_digit(chars[t]) || chars[t] == U'.') &&
                              common::tyre_load_index_end(chars, t) == t && !tax_code_pair(chars, t);

    if (number_start && branch(1)) {
        graph_utils::Outs<decimal::DecR> decimals;
        decimal::wo_negative(chars, t, false, negative ? decimal_follow<true> : decimal_follow<false>, decimals);
        for (const auto & d : decimals.entries) {
            MeasureR record;
            record.kind = MeasureR::DECIMAL;
            record.dec = d.record;
            const bool hyphened = d.end < n && chars[d.end] == U'-';  // "a 14.5-oz. can"
            with_units(chars, hyphened ? d.end + 1 : d.end, true, [&](const auto & u) {
                record.unit = u.record;
                const bool size_ends = hyphened && hyphened_size_ends(chars, d.end + 1, u.end);
                record.unit.plural = !size_ends && !qualifies_noun(chars, start, u.end, hyphened);
                // A hyphened size counts only in the singular, before a noun or at the end of its
                // phrase: "a 14.5-oz. can" is kept, a plural unit after a hyphen is dropped.
                if (!hyphened || !record.unit.plural) {
                    add(u.end, d.weight + u.weight, record);
                }
            });
            if (negative) {
                continue;
            }
            const size_t p = skip_white(chars, d.end);
            if (starts_with(chars, p, U"AM") || starts_with(chars, p, U"FM")) {
                record.suffix = MeasureR::BAND;
                record.am = chars[p] == U'A';
                add(p + 2, d.weight, record);
            }
            // A number that ends the text has no suffix, and chars[d.end] below would lie past the
            // end.
            if (d.end >= n) {
                continue;
            }
            const char32_t c = chars[d.end];
            if (c == U'-' && d.end + 1 < n) {
                record.suffix = MeasureR::LETTERS;
                record.letters_start = static_cast<uint32_t>(d.end + 1);
                // Adds one reading per letter, so "5.5-abc" gives the ends after "a", "ab" and
                // "abc", and the choice between them is left to the caller.
                for (size_t e = d.end + 1; e < n && is_letter(chars[e]); ++e) {
                    record.letters_end = static_cast<uint32_t>(e + 1);
                    add(e + 1, d.weight, record);
                }
            } else if (c == U'X' || c == U'x') {
                record.suffix = MeasureR::TIMES;
                add(d.end + 1, d.weight, record);
            }
        }
    }

    if (number_start && branch(2)) {
        graph_utils::Outs<CardR> cards;
        card_spans(cards, chars, t, cardinal_follow);
        for (const auto & c : cards.entries) {
            MeasureR record;
            record.kind = MeasureR::CARDINAL;
            record.card = c.record;
            // True for the bare character "1". For "10" or "1-5" the end lies further on, and the
            // unit may be plural.
            record.one = chars[t] == U'1' && c.end == t + 1;
            const bool hyphened = c.end < n && chars[c.end] == U'-';
            with_units(chars, hyphened ? c.end + 1 : c.end, !record.one, [&](const auto & u) {
                record.unit = u.record;
                const bool size_ends = hyphened && hyphened_size_ends(chars, c.end + 1, u.end);
                // Unlike branch 1, this keeps the flag that the unit reading came with, which lets
                // the singular asked for after "one" survive.
                record.unit.plural = u.record.plural && !size_ends && !qualifies_noun(chars, start, u.end, hyphened);
                if (!hyphened || !record.unit.plural) {
                    add(u.end, c.weight + u.weight, record);
                }
            });
        }
    }

    // The remaining branches parse from start and have no form with a minus.
    if (negative) {
        return;
    }

    if (branch(3)) {
        graph_utils::Outs<fraction::FracR> fractions;
        fraction::fraction_spans(chars, start, fractions);
        for (const auto & f : fractions.entries) {
            MeasureR record;
            record.kind = MeasureR::FRACTION;
            record.frac = f.record;
            // "1/4 mi", "3/4 cup", "a 3/4\" pipe": one part or less than one of a unit (in halves to
            // sixteenths), or a fraction before the noun it sizes.
            const auto value = [&](uint32_t from, uint32_t to) {
                // Reads the digits and skips other characters such as commas. The loop stops once
                // the value reaches 100000000, which keeps a long run of digits from overflowing
                // 64 bits.
                uint64_t v = 0;
                for (uint32_t k = from; k < to && v < 100000000; ++k) {
                    v = is_ascii_digit(chars[k]) ? v * 10 + (chars[k] - U'0') : v;
                }
                return v;
            };
            // For "3/4 cup" 3 is less than 4 and 4 is at most 16, so the unit is singular. "3/2"
            // and "2 1/2" are no single part, and their unit is plural unless a noun follows that
            // they qualify.
            const uint64_t numerator = value(f.record.numerator_start, f.record.numerator_end);
            const uint64_t denominator = value(f.record.denominator_start, f.record.denominator_end);
            // A fraction glyph alone ("½ tsp") is less than one.
            const bool one_part = f.record.integer_start == f.record.integer_end &&
                                  (f.record.glyph || numerator == 1 || (numerator < denominator && denominator <= 16));
            with_units(chars, f.end, true, [&](const auto & u) {
                record.unit = u.record;
                record.unit.plural = !one_part && !qualifies_noun(chars, start, u.end, false);
                add(u.end, f.weight + u.weight, record);
            });
        }
    }

    if (branch(4)) {
        std::vector<size_t> positions;
        // Both starts are tried when white space follows the slash, so "/km" and "/ km" are each
        // covered. "per " needs its space and small letters.
        if (chars[start] == U'/') {
            positions.push_back(start + 1);
            if (is_white(chars, start + 1)) {
                positions.push_back(start + 2);
            }
        }
        if (starts_with(chars, start, U"per ")) {
            positions.push_back(start + 4);
        }
        for (size_t p : positions) {
            graph_unit(chars, p, [&](size_t e, uint16_t row) {
                MeasureR record;
                record.kind = MeasureR::UNIT_ALONE;
                record.unit_row = row;
                add(e, UNIT().rows[row].weight, record);
            });
        }
    }

    // Letters, a hyphen and a decimal. No unit has to follow, so the end test passed on is
    // keep_end, the same one that candidates applies to every reading.
    if (branch(5) && is_letter(chars[start])) {
        size_t h = start;
        while (h < n && is_letter(chars[h])) {
            ++h;
        }
        if (h < n && chars[h] == U'-') {
            graph_utils::Outs<decimal::DecR> decimals;
            decimal::wo_negative(chars, h + 1, false, lazy::keep_end, decimals);
            for (const auto & d : decimals.entries) {
                MeasureR record;
                record.kind = MeasureR::LETTER_PREFIXED;
                record.hyphen = static_cast<uint32_t>(h);
                record.dec = d.record;
                add(d.end, d.weight, record);
            }
        }
    }

    if (branch(6) && is_ascii_digit(chars[start])) {
        graph_utils::Outs<> found;
        address(chars, start, found);
        add_wrapped(found, "address", out);
    }

    // math_shape is asked first, so the math reading is tried only where it accepts the text.
    if (branch(7) && math_shape(chars, start)) {
        graph_utils::Outs<> found;
        math(chars, start, found);
        add_wrapped(found, "math", out);
    }
}

void Measure::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    Readings readings;
    measure_spans(chars, start, readings);
    for (const auto & r : readings.entries) {
        // Skips a reading whose end is not wanted before anything is stashed or listed for it.
        if (!lazy::keep_end(chars, r.end)) {
            continue;
        }
        const int64_t weight = r.weight + BASE_WEIGHT;
        // Address and math readings have no record and are stashed with monostate; their branch
        // number is what makes a later rerun possible.
        if (r.record) {
            lazy::record(lazy::MEASURE, start, r.end, weight, r.branch, *r.record);
        } else {
            lazy::record(lazy::MEASURE, start, r.end, weight, r.branch, std::monostate{});
        }
        out.push_back({lazy::LAZY ? std::string() : "measure { " + r.text + " }", r.end, weight, 0});
    }
}

// Fills in the words of a candidate listed in lazy mode. The key is start, end and full weight
// with BASE_WEIGHT included, so a change to how candidates computes the weight has to reach the
// stash too.
void Measure::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::optional<lazy::Stashed> entry = lazy::stashed(lazy::MEASURE, start, candidate.end, candidate.weight);
    if (entry && std::holds_alternative<MeasureR>(entry->payload)) {
        candidate.text = "measure { " + reading_text(chars, start, std::get<MeasureR>(entry->payload)) + " }";
        return;
    }
    // Reached for readings without a record and for candidates with no stashed entry. The first
    // kind repeats just its own branch; the second passes 0, which runs them all.
    lazy::rerun(*this, entry ? entry->branch : 0, chars, start, candidate);
}

}  // namespace talvex_textnorm::lang::en::taggers::measure
