/*
 * Reads Turkish text into weighted candidate spans, writes the tag text of the spans that get
 * picked, and turns tags into spoken words. The union is scanned position by position from 0,
 * where it resets a state kept per thread; its candidates carry no text, and materialize later
 * reads a picked span again to fill it in, so both steps need the same thread and the same text.
 * Lower weights are the preferred ones. The free functions after the grammar rewrite raw text
 * before it is read; those with a loop of their own return nothing when they change nothing, else
 * the copied stretches and their replacements.
 */
#include "mod.h"

#include "../../permute.h"
#include "../../text.h"
#include "../common.h"
#include "../punctuation.h"
#include "cardinal.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "fraction.h"
#include "graph_utils.h"
#include "measure.h"
#include "money.h"
#include "ordinal.h"
#include "roman.h"
#include "telephone.h"
#include "time.h"
#include "whitelist.h"

#include <algorithm>

namespace talvex_textnorm::lang::tr {

namespace {

// Above SHORT_MARKS_WEIGHT (1010000) and SET_SCORE_WEIGHT (900000), so a mark that belongs to a
// score, a ratio or a coordinate goes to that reading before it is left as bare punctuation.
constexpr int64_t PUNCT_WEIGHT = 1100000;
// Closes the token being written and opens the next, so that one candidate can give two tokens:
// `name: "artı" } tokens { name: "5"`. The first opening and the last closing brace are not part
// of a candidate's text.
constexpr std::string_view TOKEN_BREAK = " } tokens { ";

// A candidate whose local id does not survive the division of its union id.
struct LargeRank {
    // The span, the weight and the union id together pick out the candidate again in materialize.
    // The id alone does not do, since a kind of 2 with a local id of 1500 gives 3500, the same as
    // a kind of 3 with a local id of 500.
    size_t start;
    size_t end;
    int64_t weight;
    // The true parts of the union id, kept as they were before they were joined: 2 and 1500 in the
    // case of 3500, where a division by 1000 would give 3 and 500.
    unsigned kind;
    int32_t id;
    int32_t local;
};

// What a scan of one text leaves for its later positions and for materialize. Union's methods are
// const and its instance is shared, so this cannot live in the object without threads writing over
// each other.
struct ThreadState {
    UnionState scan;
    std::vector<LargeRank> large_ranks;
};

// One state per thread, built at the thread's first call and reused for its later texts. A second
// text scanned on the same thread overwrites the first one's state at position 0, so the
// candidates of a text have to be materialized before the next scan begins.
ThreadState & thread_state() {
    thread_local ThreadState STATE;
    return STATE;
}

// Wraps plain words as readings that are no tags yet; materialize puts the name tag around them.
// The order is kept because a candidate's local id is an index into this list.
std::vector<Reading> words_readings(std::vector<std::string> words) {
    std::vector<Reading> out;
    out.reserve(words.size());
    for (std::string & w : words) {
        out.push_back({std::move(w), false, {}});
    }
    return out;
}

// `name: "..."` holding chars[from, to) as they are.
void raw_name(std::string & out, std::u32string_view chars, size_t from, size_t to) {
    out.append("name: \"");
    for (size_t k = from; k < to; ++k) {
        text::append_utf8(out, chars[k]);
    }
    out.push_back('"');
}

// The four ASCII ranges are the printable characters that are neither a blank, a digit nor a
// letter, so "$", "+" and "|" count as marks too. The second list adds dashes, the ellipsis and
// the quotation marks outside ASCII.
bool is_mark(char32_t c) {
    if ((c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E)) {
        return true;
    }
    static constexpr std::u32string_view MORE = U"\u2014\u2013\u2015\u2026\u00AB\u00BB\u201C\u201D\u201E\u2018\u2019";
    return MORE.find(c) != std::u32string_view::npos;
}

// The one shape verbalize_split accepts, a group with a single "tokens" field that holds fields of
// its own. Checking the kind here is what lets the caller go straight to the value's dict.
bool is_tokens_group(const tag::FieldList & group) {
    return group.size() == 1 && group[0].key == "tokens" && group[0].value.kind == tag::Value::Kind::Dict;
}

// Says a date as day, month and year with a blank between them. The day and the month have to be
// the first two fields, in that order, and the third has to be the year; a missing or empty part
// or a fourth field gives nothing, so that another ordering of the fields can be tried.
std::optional<std::string> date_words(const tag::FieldList & date) {
    if (date.size() != 3 || date[0].key != "day" || date[1].key != "month") {
        return std::nullopt;
    }
    const std::optional<std::string_view> day = common::str_value(date[0].value);
    const std::optional<std::string_view> month = common::str_value(date[1].value);
    common::Fields rest(date);
    rest.take("day");
    rest.take("month");
    const std::optional<std::string_view> year = rest.take("year");
    if (!day || !month || !year || day->empty() || month->empty() || year->empty()) {
        return std::nullopt;
    }
    // A part of several words carries non-breaking blanks inside its tag, and they become plain
    // blanks in the spoken text.
    return common::nbsp_as_space(std::string(*day) + " " + std::string(*month) + " " + std::string(*year));
}

}  // namespace

namespace {

// The signs read as a word before the span after them.
constexpr std::pair<char32_t, std::string_view> SIGN_WORDS[] = {
    {'~', "yaklaşık"},  {U'\u00B1', "artı\u00A0eksi"}, {U'\u2248', "yaklaşık"},
    {U'\u2265', "en\u00A0az"}, {U'\u2264', "en\u00A0fazla"}, {'+', "artı"},
    {'<', "küçüktür"},  {'>', "büyüktür"}, {U'\u2260', "eşit\u00A0değil"},
    {U'\u2212', "eksi"},
};

// `words` with the ending of a case after their last vowel and last sound: `back` or `front`
// after a "d", or a "t" after a voiceless sound ("on" gives "ondan", "üç" "üçten").
std::string with_case(std::string_view words, std::string_view back_ending, std::string_view front_ending) {
    // The letters are compared as code points, so the words have to be decoded first: "ı", "ö" or
    // "ş" takes two bytes in UTF-8 and could not be found by looking at single bytes.
    static constexpr std::u32string_view BACK = U"aıouâ";
    static constexpr std::u32string_view FRONT = U"eiöüî";
    static constexpr std::u32string_view VOICELESS = U"çfhkpsşt";
    const std::u32string chars = text::decode_utf8(words);
    bool back = false;
    // Walks back from the end to the nearest vowel and stops at a blank, so the last word alone
    // decides. In "yirmi on" the "o" is met first and gives a back ending. A last word without a
    // vowel keeps the front ending.
    for (size_t i = chars.size(); i > 0 && chars[i - 1] != ' '; --i) {
        const char32_t c = chars[i - 1];
        if (BACK.find(c) != std::u32string_view::npos || FRONT.find(c) != std::u32string_view::npos) {
            back = BACK.find(c) != std::u32string_view::npos;
            break;
        }
    }
    // The last letter, vowel or not, decides between "d" and "t": "kırk" ends in a voiceless "k"
    // and has the back vowel "ı", so the endings "a" and "e" give "kırkta", while "bir" gives
    // "birde".
    const bool hard = !chars.empty() && VOICELESS.find(chars.back()) != std::u32string_view::npos;
    return std::string(words) + (hard ? "t" : "d") + std::string(back ? back_ending : front_ending);
}

// `words` in the dative: "bire", "ikiye", "dörde" (the only number word whose last sound
// softens).
std::string dative(std::string_view words) {
    // Checked at the end of the words, so "kırk dört" gives "kırk dörde" as well. Cutting one byte
    // is enough, as the final "t" is ASCII.
    if (common::ends_with(words, "dört")) {
        return std::string(words.substr(0, words.size() - 1)) + "de";
    }
    // Borrows the vowel harmony of with_case: "birde" ends in the "e" that "bire" needs, and one
    // byte is taken since both endings are ASCII. A final vowel gets a "y" in between, so "altı"
    // gives "altıda", then "altı" + "y" + "a". The words must not be empty, because their last
    // letter is read.
    const std::string located = with_case(words, "a", "e");
    const bool vowel =
        std::u32string_view(U"aıouâeiöüî").find(text::decode_utf8(words).back()) != std::u32string_view::npos;
    return std::string(words) + (vowel ? "y" : "") + located.substr(located.size() - 1);
}

// `words` in the ablative: "ondan", "yirmiden".
std::string ablative(std::string_view words) {
    return with_case(words, "an", "en");
}

// A coordinate at `start` ("41°00′K", "28°58′D", "2°21′E"): its end and its words, «kırk bir
// derece sıfır dakika kuzey enlemi».
std::optional<std::pair<size_t, std::string>> coordinate(std::u32string_view chars, size_t start) {
    // Indexed by the side of each of the three angle shapes below, so the order north, south,
    // east, west has to stay in step with the letters K, G, D and B given to coordinate_at.
    static constexpr std::string_view SIDE_WORDS[] = {"kuzey enlemi", "güney enlemi", "doğu boylamı", "batı boylamı"};
    const std::optional<common::Coordinate> written =
        common::coordinate_at(chars, start, {{U"K", 'N'}, {U"G", 'S'}, {U"D", 'E'}, {U"B", 'W'}});
    if (!written) {
        // Decimal degrees with N, S, E or W: "41.01° N" «kırk bir virgül sıfır bir derece kuzey enlemi».
        const std::optional<common::DecimalSidedAngle> angle = common::decimal_sided_angle_at(chars, start);
        // The two parts are joined by a comma whatever mark stood between them in the text,
        // because a Turkish decimal is written with one: "41.01" is read as "41,01". The first
        // reading is the one said.
        const std::vector<std::string> number =
            angle ? decimal::bare(text::encode_utf8(angle->whole) + "," + text::encode_utf8(angle->fraction))
                  : std::vector<std::string>();
        if (!number.empty()) {
            return std::make_pair(angle->end, number[0] + " derece " + std::string(SIDE_WORDS[angle->side]));
        }
        // Whole degrees: "41° N" «kırk bir derece kuzey enlemi».
        const std::optional<common::SidedAngle> whole = common::sided_angle_at(chars, start);
        // Degrees have to be there and a second part must not be, since this branch says the
        // degrees alone and would drop the rest of the angle.
        if (!whole || !whole->parts[0] || whole->parts[1]) {
            return std::nullopt;
        }
        return std::make_pair(
            whole->end, *graph_utils::cardinal(*whole->parts[0]) + " derece " + std::string(SIDE_WORDS[whole->side]));
    }
    // Seconds and side are both optional. Minutes are said even when they are zero, as in
    // "41°00′K": "kırk bir derece", "sıfır dakika", then "kuzey enlemi".
    const auto & sec = written->seconds;
    std::string words = *graph_utils::cardinal(written->degrees) + " derece " +
                        *graph_utils::cardinal(written->minutes) + " dakika" +
                        (sec ? " " + *graph_utils::cardinal(*sec) + " saniye" : "");
    if (written->side) {
        words += " " + std::string(SIDE_WORDS[*written->side]);
    }
    return std::make_pair(written->end, words);
}

// A note with its sharp or flat at `start` ("C♯", "B♭", "F# minör"; "#" only before a key):
// its end and its solfège name, «do diyez», «si bemol».
std::optional<std::pair<size_t, std::string>> note(std::u32string_view chars, size_t start) {
    // The letter counts from C, so C is 0, "do", and B is 6, "si"; "B♭" therefore becomes «si
    // bemol».
    static constexpr std::string_view NAMES[] = {"do", "re", "mi", "fa", "sol", "la", "si"};
    const std::optional<common::Note> n = common::note_at(chars, start, {U" majör", U" minör"});
    if (!n) {
        return std::nullopt;
    }
    return std::make_pair(n->end, std::string(NAMES[n->letter]) + (n->flat ? " bemol" : " diyez"));
}

// A map's scale before "ölçek" at `start` ("1/25.000 ölçekli", "1:50.000 ölçekte") or after it
// ("ölçek 1:50 000"), its thousands grouped by points or blanks: its end and its words, «yirmi beş
// binde bir».
std::optional<std::pair<size_t, std::string>> scale(std::u32string_view chars, size_t start) {
    // The left side has to be a single 1, because the words are built as "in so many, one" and
    // have no place for another number.
    if (common::char_at(chars, start) != '1' || !text::among(U"/:", common::char_at(chars, start + 1))) {
        return std::nullopt;
    }
    size_t end = start + 2;
    std::string digits;
    // A point or a blank belongs to the number when exactly three digits follow it, so the blank
    // in "1:50 000" joins its groups, while the one in "1:500 ölçekli" ends the number.
    const auto group_at = [&](size_t at) {
        return text::among(U". ", chars[at]) && common::digit_run_end(chars, at + 1) == at + 4;
    };
    // Collects the digits without their grouping marks: "1/25.000" gives "25000" and stops after
    // eight characters. A mark cannot open the number, and the limit of 16 characters bounds the
    // run.
    while (end < chars.size() && end - start < 16 &&
           (common::is_ascii_digit(chars[end]) || (end > start + 2 && group_at(end)))) {
        if (common::is_ascii_digit(chars[end])) {
            digits.push_back(static_cast<char>(chars[end]));
        }
        ++end;
    }
    // The comparison of lengths comes first, since the subtraction would wrap around near the
    // start of the text.
    const auto after_word = [&](std::u32string_view word) {
        return start >= word.size() && chars.substr(start - word.size(), word.size()) == word;
    };
    const bool named =
        after_word(U"ölçek ") || after_word(U"Ölçek ") || after_word(U"ölçeği ") || after_word(U"Ölçeği ");
    // Fewer than three digits are no map's scale here; "1:10 ölçekli" goes on to named_ratio,
    // which knows the stem "ölçe" too and says «bire on».
    const std::optional<std::string> words = digits.size() >= 3 ? graph_utils::cardinal(digits) : std::nullopt;
    if (!words || (!named && !common::starts_with(chars, end, U" ölçe")) ||
        common::is_ascii_digit(common::char_at(chars, end))) {
        return std::nullopt;
    }
    // "25000" is "yirmi beş bin"; its last vowel is the front "i" and its last sound a voiced "n",
    // so with_case adds "de" and the result is «yirmi beş binde bir».
    return std::make_pair(end, with_case(*words, "a", "e") + " bir");
}

// A ratio beside the word that names it at `start` ("seyreltme 1:10", "1:3 oranında"): its
// end and its words, «bire on», no clock time.
std::optional<std::pair<size_t, std::string>> named_ratio(std::u32string_view chars, size_t start) {
    // The words are given as stems, so that their inflected forms such as "oranında" or
    // "seyreltme" match as well.
    const std::optional<common::ColonRatio> ratio =
        common::named_ratio(chars, start, {U"oran", U"seyrelt", U"sulandır", U"karışım", U"ölçe", U"nispet"});
    const std::optional<std::string> left =
        ratio ? graph_utils::cardinal(text::encode_utf8(ratio->left)) : std::nullopt;
    // Asked for only when the left side could be read, so a number that cardinal refuses on either
    // side makes the whole ratio give nothing.
    const std::optional<std::string> right =
        left ? graph_utils::cardinal(text::encode_utf8(ratio->right)) : std::nullopt;
    return right ? std::optional(std::make_pair(ratio->end, dative(*left) + " " + *right)) : std::nullopt;
}

// A picture's format with a decimal beside its ratio's word at `start` ("en boy oranı 2,39:1"): its
// end and its words, «iki virgül otuz dokuza bir», no clock time nor decimal left unsaid.
std::optional<std::pair<size_t, std::string>> picture_format(std::u32string_view chars, size_t start) {
    // Each position is taken from the one before it, without looking yet whether the mark between
    // them is right; the condition below checks the marks and the lengths together. For "2,39:1"
    // they are 1, 4 and 6.
    const size_t comma = common::digit_run_end(chars, start);
    const size_t colon = common::digit_run_end(chars, comma + 1);
    const size_t end = common::digit_run_end(chars, colon + 1);
    // One or two digits, a comma, one or two digits, a colon and a single digit, with no letter or
    // digit touching either end. The ratio's word has to be near, since the shape alone could mean
    // something else.
    if (comma == start || comma > start + 2 || common::char_at(chars, comma) != ',' || colon == comma + 1 ||
        colon > comma + 3 || common::char_at(chars, colon) != ':' || end != colon + 2 ||
        common::is_alphanumeric(common::char_at(chars, end)) ||
        (start > 0 && common::is_alphanumeric(chars[start - 1])) ||
        !common::ratio_word_near(chars, start, end, {U"oran", U"format"})) {
        return std::nullopt;
    }
    const std::string whole = text::encode_utf8(chars.substr(start, comma - start));
    const std::string fraction = text::encode_utf8(chars.substr(comma + 1, colon - comma - 1));
    const std::string fraction_words =
        fraction[0] == '0' ? "sıfır " + *graph_utils::cardinal(fraction.substr(1)) : *graph_utils::cardinal(fraction);
    return std::make_pair(end, *graph_utils::cardinal(whole) + " virgül " + dative(fraction_words) + " " +
                                   *graph_utils::cardinal(text::encode_utf8(chars.substr(colon + 1, 1))));
}

// The weekdays, with and without their capital.
constexpr std::initializer_list<std::u32string_view> WEEKDAYS = {
    U"Pazartesi", U"pazartesi", U"Salı", U"salı",      U"Çarşamba",  U"çarşamba", U"Perşembe",
    U"perşembe",  U"Cuma",      U"cuma", U"Cumartesi", U"cumartesi", U"Pazar",    U"pazar",
};

// The end of a tennis set's score at `pos`, "6-4", "7-5", "3-6": a digit, a hyphen or an en
// dash and a digit, six or seven games for the winner; `pos` when none stands there.
size_t set_score_end(std::u32string_view chars, size_t pos) {
    // Looks at fixed places, since a set has one digit on each side. The dash between them is
    // indexed directly only after the digit behind it was found, which proves that the place
    // exists. A digit or a dash right before refuses the start, so neither "16-4" nor the tail of
    // "1-6-4" counts.
    const char32_t a = common::char_at(chars, pos);
    const char32_t b = common::char_at(chars, pos + 2);
    if (!common::is_ascii_digit(a) || !common::is_ascii_digit(b) || !text::among(U"-\u2013", chars[pos + 1]) ||
        common::is_alphanumeric(common::char_at(chars, pos + 3)) ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"-\u2013", chars[pos - 1])))) {
        return pos;
    }
    const char32_t most = std::max(a, b);
    const char32_t least = std::min(a, b);
    // Six games win against at most four, seven against five or six. "6-4" and "7-6" pass; "6-5",
    // "7-4" and "8-6" do not, whichever side the higher number stands on.
    return (most == '6' && least <= '4') || (most == '7' && (least == '5' || least == '6')) ? pos + 3 : pos;
}

// A set's score in a list of them, "6-4, 3-6, 7-5" «altı dört, üç altı, yedi beş»: its end and
// its two numbers, said one after the other. The comma may have a blank before it too.
std::optional<std::pair<size_t, std::string>> set_score(std::u32string_view chars, size_t start) {
    const size_t end = set_score_end(chars, start);
    const size_t comma = common::char_at(chars, end) == ' ' ? end + 1 : end;
    const bool next =
        end > start && common::starts_with(chars, comma, U", ") && set_score_end(chars, comma + 2) > comma + 2;
    // An earlier score ends right before the comma, or before a blank and the comma.
    bool previous = false;
    // Finds the score that would end before this one. In "6-4, 3-6" the second starts at 5, the
    // comma stands at 3, and a score from 0 to 3 is looked for; a blank before the comma moves
    // that end back by one. The test for at least 3 keeps the subtraction from wrapping.
    if (end > start && start >= 5 && chars.substr(start - 2, 2) == U", ") {
        const size_t before = chars[start - 3] == ' ' ? start - 3 : start - 2;
        previous = before >= 3 && set_score_end(chars, before - 3) == before;
    }
    // A score with no neighbour is given up, as "6-4" alone may just as well be a range or a
    // subtraction.
    if (!next && !previous) {
        return std::nullopt;
    }
    const auto number = [](char32_t digit) { return *graph_utils::cardinal(std::string(1, static_cast<char>(digit))); };
    return std::make_pair(end, number(chars[start]) + " " + number(chars[start + 2]));
}

// A race time of hours, minutes and seconds before "ile" and a verb of finishing, "2:05:37 ile
// bitirdi" «iki saat beş dakika otuz yedi saniye ile bitirdi»: its end and its words.
std::optional<std::pair<size_t, std::string>> race_time(std::u32string_view chars, size_t start) {
    // Stems, so that "bitirdi", "tamamladı" and other forms of the verbs match.
    static constexpr std::u32string_view VERBS[] = {U"bitir", U"tamamla", U"koş", U"kazan"};
    // The end lies before " ile", and the verb is looked for five characters on, past the blank,
    // the word and the blank after it. The span leaves "ile" to be read as an ordinary word.
    const std::optional<common::RaceDuration> race = common::race_duration(chars, start, U'0', {U"ile"}, U"");
    if (!race || (start > 0 && common::is_alphanumeric(chars[start - 1])) ||
        std::none_of(std::begin(VERBS), std::end(VERBS),
                     [&](std::u32string_view verb) { return common::starts_with(chars, race->end + 5, verb); })) {
        return std::nullopt;
    }
    // A part of zero is not said: "1:00:09" bir saat dokuz saniye.
    const auto number = [](uint64_t value) { return *graph_utils::cardinal(std::to_string(value)); };
    return std::make_pair(race->end, common::race_duration_text(*race, number, {"saat", "dakika", "saniye"}));
}

// The end of a version glued to its v at `start`, "v10.0.19045": its digits and points, less a point that
// closes a sentence; `start` when none stands there.
size_t v_number_end(std::u32string_view chars, size_t start) {
    if (!text::among(U"vV", common::char_at(chars, start)) ||
        !common::is_ascii_digit(common::char_at(chars, start + 1)) ||
        (start > 0 && common::is_alphanumeric(chars[start - 1]))) {
        return start;
    }
    // A point is taken only when a digit follows, so "v2.1." ends before its last point. A letter
    // right after the number refuses it all: "v2.1b" gives `start`.
    size_t end = start + 1;
    while (common::is_ascii_digit(common::char_at(chars, end)) ||
           (common::char_at(chars, end) == '.' && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        ++end;
    }
    return common::is_alphanumeric(common::char_at(chars, end)) ? start : end;
}

// The tenths or hundredths after a time taken's seconds: "4" dört, "05" sıfır beş.
std::string fraction_words(std::u32string_view digits) {
    const std::string ascii = text::encode_utf8(digits);
    return ascii[0] == '0' ? *graph_utils::digit_sequence(ascii) : *graph_utils::cardinal(ascii);
}

// The end of a case suffix after an apostrophe at `at` and before a blank and a verb of finishing
// ("'de bitirdi"), or `at` when none stands there.
size_t suffix_before_finish(std::u32string_view chars, size_t at) {
    static constexpr std::u32string_view VERBS[] = {U"bitir", U"tamamla", U"koş", U"kazan"};
    if (!cardinal::is_apostrophe(common::char_at(chars, at))) {
        return at;
    }
    // Runs one letter further than a suffix may have, so that four letters are noticed and refused
    // instead of being cut to three. For "'de bitirdi" the end is three characters past the
    // apostrophe, and the verb is tried after the blank.
    size_t end = at + 1;
    while (end < chars.size() && end - at <= 4 && common::is_alphanumeric(chars[end])) {
        ++end;
    }
    const bool finish = common::char_at(chars, end) == ' ' &&
                        std::any_of(std::begin(VERBS), std::end(VERBS), [&](std::u32string_view verb) {
                            return common::starts_with(chars, end + 1, verb);
                        });
    return end > at + 1 && end - at <= 4 && finish ? end : at;
}

// Stems of a race's words, verbs and distances, by which hours, minutes and seconds are a time taken.
constexpr std::initializer_list<std::u32string_view> RACE_STEMS = {U"maraton",   U"yarış", U"koş",  U"bitir", U"bitiş",
                                                                   U"tamamla",   U"kazan", U"süre", U"rekor", U"km",
                                                                   U"kilometre", U"finiş", U"etap", U"parkur"};

// A time taken with no clock word before it, after a race's word or verb when it takes no fraction: "2:08:35" «iki saat
// sekiz dakika otuz beş saniye», "1:02:03.4" «bir saat iki dakika üç virgül dört saniye»; a case suffix after it keeps
// the clock reading, but before a verb of finishing: "2:55:12'de bitirdi" «... on iki saniyede bitirdi».
std::optional<std::pair<size_t, std::string>> time_taken(std::u32string_view chars, size_t start) {
    const std::optional<common::TimeTaken> taken = common::time_taken(chars, start, true);
    // The word "saat" before the time makes it a time of day. Without a fraction, one of the
    // race's stems has to be near, because "2:08:35" alone could also be a clock's reading.
    if (!taken || common::word_before_either_case(chars, start, U"saat") ||
        (taken->fraction.empty() && !common::race_stem_near(chars, start, taken->end, RACE_STEMS))) {
        return std::nullopt;
    }
    // Moves past the apostrophe and the suffix when a verb of finishing follows. If it stays where
    // it was, an apostrophe or a letter after the time means a suffix that this reading does not
    // cover, and the time is refused.
    const size_t end = suffix_before_finish(chars, taken->end);
    if (end == taken->end && (common::is_alphanumeric(common::char_at(chars, end)) ||
                              cardinal::is_apostrophe(common::char_at(chars, end)))) {
        return std::nullopt;
    }
    const auto number = [](uint64_t value) { return *graph_utils::cardinal(std::to_string(value)); };
    const common::RaceDuration & race = taken->race;
    std::string words;
    if (taken->fraction.empty()) {
        words = common::race_duration_text(race, number, {"saat", "dakika", "saniye"});
    } else {
        // Hours and minutes are said with the seconds set to zero, relying on zero parts being
        // left out; the seconds then follow with their fraction, even when they are zero. For
        // "1:02:03.4" this is "bir saat iki dakika", then "üç virgül dört saniye".
        const std::string above =
            common::race_duration_text({race.hours, race.minutes, 0, race.end}, number, {"saat", "dakika", "saniye"});
        words = (above.empty() ? "" : above + " ") + number(race.seconds) + " virgül " +
                fraction_words(taken->fraction) + " saniye";
    }
    if (end > taken->end) {
        // The suffix was written after a digit; its d hardened there, not after the vowel of saniye or dakika.
        std::string suffix = text::encode_utf8(chars.substr(taken->end + 1, end - taken->end - 1));
        // The suffix has at least one letter here, as suffix_before_finish moves on only past a
        // letter. Written "ta" after a 40, it is turned back to "da" first and then fitted to
        // "saniye", where the ending is "de".
        suffix[0] = suffix[0] == 't' ? 'd' : suffix[0];
        words = graph_utils::harmonized(words, suffix);
        // Saat takes the front vowels: saatte, saatten.
        for (const auto & [back, front] : {std::pair{"saatta", "saatte"}, std::pair{"saattan", "saatten"}}) {
            if (common::ends_with(words, back)) {
                words.replace(words.size() - std::string_view(back).size(), std::string_view(back).size(), front);
            }
        }
    }
    return std::make_pair(end, words);
}

// The id and the weight (a whitelist entry's) of a candidate read by short_marks.
constexpr int32_t SHORT_MARKS_ID = -1;
constexpr int64_t SHORT_MARKS_WEIGHT = 1010000;
constexpr int64_t SET_SCORE_WEIGHT = 900000;

// Hours and minutes written short, "2h 15m" or "1 h 30 min" «iki saat on beş dakika», set scores, a race time, fuel
// use, a pace, a coordinate, a note, a map's scale, a ratio, minutes led by a zero, two place names parted by a
// slash or a rating in stars, "★★★★☆" «beş üzerinden dört yıldız», at `start`: its end and its words.
std::optional<std::pair<size_t, std::string>> short_marks(std::u32string_view chars, size_t start) {
    // Tries the shapes one after another and returns the first that fits, so their order settles
    // which reading wins where two could match. It runs once when candidates are proposed and
    // again in materialize, and has to give the same answer both times; it therefore depends on
    // nothing but the characters and the start.
    const auto number = [](size_t value) { return *graph_utils::cardinal(std::to_string(value)); };
    // A version next to the word for one is said once: "v2.1.3 sürümünde" «iki nokta bir nokta üç sürümünde»,
    // "Sürüm v2.3.1" «sürüm iki nokta üç nokta bir».
    if (const size_t end = v_number_end(chars, start);
        end > start && (common::starts_with(chars, end, U" sürüm") || common::starts_with(chars, end, U" versiyon") ||
                        common::word_before_either_case(chars, start, U"sürüm") ||
                        common::word_before_either_case(chars, start, U"versiyon"))) {
        // The span starts at the "v" but the words come from the number behind it, which is how
        // the letter stays unsaid. A number that v_number refuses falls through to the shapes
        // below.
        if (const std::optional<std::string> words =
                whitelist::v_number(text::encode_utf8(chars.substr(start + 1, end - start - 1)))) {
            return std::make_pair(end, *words);
        }
    }
    // A diagnosis's code, its digits one by one: "J06.9" «J sıfır altı nokta dokuz».
    if (const size_t end = common::diagnosis_code_end(chars, start); end != start) {
        static constexpr std::array<std::u32string_view, 10> DIGITS = {U"sıfır", U"bir",  U"iki",  U"üç",    U"dört",
                                                                       U"beş",   U"altı", U"yedi", U"sekiz", U"dokuz"};
        return std::make_pair(end, text::encode_utf8(*common::diagnosis_codes_said(chars.substr(start, end - start),
                                                                                   DIGITS, U"nokta", U" ")));
    }
    // A hexadecimal number by its symbols' names: "0x1F" «sıfır iks bir fe».
    if (std::optional<common::DigitWords> hex =
            common::hex_number(chars, start, "sıfır iks ",
                               {"sıfır ", "bir ", "iki ", "üç ", "dört ", "beş ", "altı ", "yedi ", "sekiz ", "dokuz "},
                               {"a ", "be ", "ce ", "de ", "e ", "fe "})) {
        // Each digit word ends in a blank to part it from the next, so the last blank has to go:
        // "sıfır iks ", "bir " and "fe " become «sıfır iks bir fe».
        hex->words.pop_back();
        return std::make_pair(hex->end, hex->words);
    }
    // A gap to another racer: "+0:42" «artı kırk iki saniye», "+1:05" «artı bir dakika beş saniye».
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, start); gap && gap->hours == 0) {
        // Minutes of zero are left out, and so are seconds of zero after some minutes: "+2:00" is
        // «artı iki dakika». With both at zero the seconds are still said, «artı sıfır saniye», so
        // the sign is not left alone.
        const size_t minutes = gap->minutes, seconds = gap->seconds;
        std::string words = "artı";
        if (minutes > 0) {
            words += " " + number(minutes) + " dakika";
        }
        if (seconds > 0 || minutes == 0) {
            words += " " + number(seconds) + " saniye";
        }
        return std::make_pair(gap->end, words);
    }
    // A day and a month after a weekday: "Çarşamba 12/03" «çarşamba on iki mart».
    if (const std::optional<common::DayMonth> date =
            common::day_month_after(chars, start, U'0', WEEKDAYS, U",", U"./")) {
        return std::make_pair(date->end, *date::day(std::to_string(date->day_number)) + " " +
                                             std::string(*date::month(std::to_string(date->month_number))));
    }
    // A lap time with its fraction of a second, no case suffix after it nor the ".000" of a map's scale ("1:50.000"):
    // "1:32.456" «bir dakika otuz iki virgül dört yüz elli altı saniye», "1:23,45".
    for (const char32_t mark : {U'.', U','}) {
        // Tried with a point and then with a comma. A fraction of "000" is refused since scale,
        // further down, reads "1:50.000" as a map's scale and would otherwise not be reached.
        const std::optional<common::TimedRace> lap = common::fractional_race_time(chars, start, mark);
        if (lap && lap->fraction != "000" && !cardinal::is_apostrophe(common::char_at(chars, lap->end))) {
            // Minutes of zero are not said: "0:59.8" is «elli dokuz virgül sekiz saniye».
            const std::string minutes =
                lap->minutes == "0" ? std::string() : number(std::stoul(lap->minutes)) + " dakika ";
            return std::make_pair(lap->end, minutes + number(std::stoul(lap->seconds)) + " virgül " +
                                                fraction_words(text::decode_utf8(lap->fraction)) + " saniye");
        }
    }
    // A size that spans two after its word, and the pair in brackets after it, no fraction: "Beden
    // 38/40 (42/44)" «otuz sekiz kırk (kırk iki kırk dört)».
    if (const std::optional<common::SlashNumbers> size = common::slash_numbers(chars, start);
        size && common::char_at(chars, size->end) != '/' &&
        common::size_pair_after_words(chars, start, text::encode_utf8(chars.substr(start, size->end - start)),
                                      {U"Beden", U"beden", U"Beden:", U"beden:"})) {
        return std::make_pair(size->end,
                              *graph_utils::cardinal(size->first) + " " + *graph_utils::cardinal(size->second));
    }
    // A motor oil's grade and a metric screw: "5W-30" «beş W otuz», "M8×40" «M sekiz çarpı kırk».
    if (const std::optional<common::OilGrade> grade = common::oil_grade_at(chars, start)) {
        return std::make_pair(grade->end,
                              *graph_utils::cardinal(grade->cold) + " W " + *graph_utils::cardinal(grade->hot));
    }
    if (const size_t end = common::metric_screw_end(chars, start, U','); end != start) {
        if (const std::optional<std::string> words = common::metric_screw_words(
                text::encode_utf8(chars.substr(start, end - start)), ',', "çarpı", [](std::string_view n) {
                    // Called for the screw's numbers. One without a comma is a cardinal, such as
                    // the 8 in "M8×1,25"; one with a comma takes its first decimal reading, and
                    // with no decimal reading the number is refused.
                    const std::vector<std::string> decimals = decimal::bare(std::string(n));
                    return n.find(',') == std::string_view::npos ? graph_utils::cardinal(n)
                           : decimals.empty()                    ? std::nullopt
                                                                 : std::optional(decimals.front());
                })) {
            return std::make_pair(end, *words);
        }
    }
    // A tyre's load index and speed letter after its size: "R16 91V" «R on altı doksan bir V», no volts.
    if (const size_t end = common::tyre_load_index_end(chars, start); end != start) {
        // The last character of the span is the speed letter and those before it are the index, so
        // "91V" is cut into "91" and "V", and the letter is written as it stands.
        return std::make_pair(end, *graph_utils::cardinal(text::encode_utf8(chars.substr(start, end - 1 - start))) +
                                       " " + text::encode_utf8(chars.substr(end - 1, 1)));
    }
    if (std::optional<std::pair<size_t, std::string>> place = coordinate(chars, start)) {
        return place;
    }
    if (std::optional<std::pair<size_t, std::string>> set = set_score(chars, start)) {
        return set;
    }
    if (std::optional<std::pair<size_t, std::string>> race = race_time(chars, start)) {
        return race;
    }
    if (std::optional<std::pair<size_t, std::string>> taken = time_taken(chars, start)) {
        return taken;
    }
    if (std::optional<std::pair<size_t, std::string>> key = note(chars, start)) {
        return key;
    }
    // Stands before named_ratio because both react to words in "ölçe": this one takes numbers of
    // three digits or more with their grouping marks, the next one the short ratios that are left.
    if (std::optional<std::pair<size_t, std::string>> ratio = scale(chars, start)) {
        return ratio;
    }
    if (std::optional<std::pair<size_t, std::string>> ratio = named_ratio(chars, start)) {
        return ratio;
    }
    if (std::optional<std::pair<size_t, std::string>> format = picture_format(chars, start)) {
        return format;
    }
    if (std::optional<common::NumberPair> hm = common::hours_minutes_shape(chars, start)) {
        // The shape ends at the "m", so the rest of "min" is stepped over here. The check after it
        // refuses a longer word that merely begins with "m", which would otherwise be cut in the
        // middle.
        hm->end += common::starts_with(chars, hm->end, U"in") ? 2 : 0;
        if (hm->end == chars.size() || !common::is_alphanumeric(chars[hm->end])) {
            return std::make_pair(hm->end, number(std::stoul(hm->first)) + " saat " + number(std::stoul(hm->second)) +
                                               " dakika");
        }
    }
    // Hours and minutes before the word for hours, in a pace's shape: "1:30 saat" «bir saat otuz dakika».
    if (const std::optional<common::Pace> hm = common::pace(chars, start, {U" saat", U" sa", U" h"});
        hm && (hm->end == chars.size() || !common::is_alphanumeric(chars[hm->end])) &&
        std::stoul(hm->minutes) + std::stoul(hm->seconds) > 0) {
        // The pace reader names its parts minutes and seconds; before a word for hours they are
        // hours and minutes. One of them is above zero here, so the words cannot come out empty:
        // "0:45 saat" is «kırk beş dakika» and "2:00 saat" is «iki saat».
        const size_t hours = std::stoul(hm->minutes), minutes = std::stoul(hm->seconds);
        const std::string minute_words = minutes == 0 ? std::string() : number(minutes) + " dakika";
        return std::make_pair(hm->end, hours == 0     ? minute_words
                                       : minutes == 0 ? number(hours) + " saat"
                                                      : number(hours) + " saat " + minute_words);
    }
    // Fuel use: "5,5 l/100 km" «yüz kilometrede beş virgül beş litre», "16,5 kWh/100 km" in kilovatsaat.
    size_t number_end = common::digit_run_end(chars, start);
    // Takes in a fraction only when digits follow the mark, so a comma or a point that closes a
    // clause stays outside the number.
    if (number_end > start && (common::char_at(chars, number_end) == ',' || common::char_at(chars, number_end) == '.') &&
        common::digit_run_end(chars, number_end + 1) > number_end + 1) {
        number_end = common::digit_run_end(chars, number_end + 1);
    }
    size_t fuel = number_end + (common::char_at(chars, number_end) == ' ' ? 1 : 0);
    const bool energy = common::starts_with(chars, fuel, U"kWh/");
    // Steps over the unit and its slash, or over nothing when no unit stands there. In that case
    // the character before `fuel` is a digit or a blank, and the next condition's test for a slash
    // fails.
    fuel += energy                                                                               ? 4
            : common::starts_with(chars, fuel, U"lt/")                                           ? 3
            : common::starts_with(chars, fuel, U"l/") || common::starts_with(chars, fuel, U"L/") ? 2
                                                                                                 : 0;
    // For "5,5 l/100 km" the number ends at 3, the unit starts at 4 and the hundred at 6; stepping
    // over "100" and the blank gives 10, where "km" stands, and the span ends at 12.
    if (number_end > start && common::char_at(chars, fuel - 1) == '/' && common::starts_with(chars, fuel, U"100")) {
        fuel += 3 + (common::char_at(chars, fuel + 3) == ' ' ? 1 : 0);
        const std::string number_text = text::encode_utf8(chars.substr(start, number_end - start));
        const std::vector<std::string> decimals = decimal::bare(number_text);
        // A whole number is said by its cardinal, anything else by its first decimal reading. If
        // neither reader takes the text, the shape is given up.
        const std::optional<std::string> whole = graph_utils::cardinal(number_text);
        if (common::starts_with(chars, fuel, U"km") &&
            (fuel + 2 == chars.size() || !common::is_alphanumeric(chars[fuel + 2])) && (whole || !decimals.empty())) {
            return std::make_pair(fuel + 2, "yüz kilometrede " + (whole ? *whole : decimals.front()) +
                                                (energy ? " kilovatsaat" : " litre"));
        }
    }
    // A pace: "5:20/km" «kilometre başına beş dakika yirmi saniye».
    const size_t colon = common::digit_run_end(chars, start);
    const size_t seconds = colon + 1;
    // One or two digits of minutes, then exactly two of seconds whose first is below 6, so the
    // seconds stay between 00 and 59. A letter or digit after "km" refuses the match.
    if (colon > start && colon - start <= 2 && common::char_at(chars, colon) == ':' &&
        common::digit_run_end(chars, seconds) == seconds + 2 && chars[seconds] < '6' &&
        common::starts_with(chars, seconds + 2, U"/km") &&
        (seconds + 5 == chars.size() || !common::is_alphanumeric(chars[seconds + 5]))) {
        const auto value = [&](size_t from, size_t to) {
            return std::stoul(text::encode_utf8(chars.substr(from, to - from)));
        };
        const size_t s = value(seconds, seconds + 2);
        // Seconds of zero are left out: "5:00/km" is «kilometre başına beş dakika».
        return std::make_pair(seconds + 5, "kilometre başına " + number(value(start, colon)) + " dakika" +
                                               (s == 0 ? std::string() : " " + number(s) + " saniye"));
    }
    // Minutes or seconds led by a zero, "2 saat 05 dakika": iki saat beş dakika.
    if (common::char_at(chars, start) == '0' && common::is_ascii_digit(common::char_at(chars, start + 1)) &&
        !common::is_ascii_digit(common::char_at(chars, start + 2)) &&
        (common::starts_with(chars, start + 2, U" dakika") || common::starts_with(chars, start + 2, U" saniye"))) {
        // The span covers the two digits alone. The blank and the unit's word stay outside it and
        // are read as the next tokens, which is why no "dakika" is added here.
        return std::make_pair(start + 2, number(chars[start + 1] - U'0'));
    }
    // Two place names parted by a slash, "Kadıköy/İstanbul": the slash is not said.
    const auto name_end = [&](size_t at) {
        // Gives the end of a capital followed by one or more small letters, or `at` when there is
        // no such name. "Kadıköy" passes; "KM" and a lone "A" do not, so units and abbreviations
        // around a slash are left to others.
        size_t end = at + 1;
        while (end < chars.size() && common::is_alphabetic(chars[end]) && text::is_lowercase(chars[end])) {
            ++end;
        }
        const bool capital = at < chars.size() && common::is_alphabetic(chars[at]) && !text::is_lowercase(chars[at]);
        return capital && end > at + 1 ? end : at;
    };
    const size_t slash = name_end(start);
    const size_t second = slash > start && common::char_at(chars, slash) == '/' ? name_end(slash + 1) : slash;
    // With no name after the slash, name_end hands back `slash + 1`, and with no slash `second`
    // equals `slash`; both fail this test. A further slash after the second name refuses the pair,
    // as it would be a longer list or a path.
    if (second > slash + 1 &&
        (second == chars.size() || !(common::is_alphanumeric(chars[second]) || chars[second] == '/'))) {
        // A comma takes the place of the slash, so the names stay apart in the output: "Kadıköy,
        // İstanbul".
        return std::make_pair(second, text::encode_utf8(chars.substr(start, slash - start)) + ", " +
                                          text::encode_utf8(chars.substr(slash + 1, second - slash - 1)));
    }
    // A rating out of its scale after its word: "Puan 4,6/5" «beş üzerinden dört virgül altı».
    if (common::word_before_either_case(chars, start, U"puan") ||
        common::word_before_either_case(chars, start, U"puanı")) {
        // The three ends collapse onto the one before them when their mark is missing. For "4,6/5"
        // they are 1, 3 and 5 from the start; for "4/5" the first two are both 1 and the third is
        // 3.
        const size_t whole_end = common::digit_run_end(chars, start);
        const size_t comma_end =
            common::char_at(chars, whole_end) == ',' ? common::digit_run_end(chars, whole_end + 1) : whole_end;
        const size_t scale_end =
            common::char_at(chars, comma_end) == '/' ? common::digit_run_end(chars, comma_end + 1) : comma_end;
        const auto digits = [&](size_t from, size_t to) { return text::encode_utf8(chars.substr(from, to - from)); };
        // Up to two digits before the comma, one or two after it with no leading zero, and a scale
        // of one to three digits that is not below the whole part. The comparison stands last, so
        // the numbers are converted only after their lengths were checked.
        const bool shape = whole_end > start && whole_end - start <= 2 && comma_end - whole_end != 1 &&
                           comma_end - whole_end <= 3 && (comma_end == whole_end || chars[whole_end + 1] != '0') &&
                           scale_end - comma_end >= 2 && scale_end - comma_end <= 4 &&
                           !common::is_alphanumeric(common::char_at(chars, scale_end)) &&
                           std::stoul(digits(start, whole_end)) <= std::stoul(digits(comma_end + 1, scale_end));
        if (shape) {
            std::string mark = *graph_utils::cardinal(digits(start, whole_end));
            if (comma_end > whole_end) {
                mark += " virgül " + *graph_utils::cardinal(digits(whole_end + 1, comma_end));
            }
            return std::make_pair(scale_end,
                                  *graph_utils::cardinal(digits(comma_end + 1, scale_end)) + " üzerinden " + mark);
        }
    }
    if (const std::optional<common::Stars> stars = common::stars(chars, start)) {
        // Full marks are said without the scale: "★★★★★" is «beş yıldız», while "★★★☆☆" is «beş
        // üzerinden üç yıldız».
        const std::string filled = number(stars->filled) + " yıldız";
        return std::make_pair(stars->end, stars->filled == stars->total
                                              ? filled
                                              : number(stars->total) + " üzerinden " + filled);
    }
    return std::nullopt;
}

}  // namespace

// The signs whose number takes a case ending and is said before the comparing words. "≤" and "≥"
// are not among them, as their words, "en fazla" and "en az", simply stand in front of the number.
bool is_comparison(char32_t c) {
    return c == '<' || c == '>' || c == U'\u2260';
}

// Joins a sign to the words after it. "≠" is tested before the other comparisons because it takes
// the dative: «beşe eşit değil». "<" and ">" take the ablative, «ondan küçük» and «ondan büyük»,
// and the rest go in front of the number, «yaklaşık beş».
std::string signed_reading(char32_t c, std::string_view words) {
    if (c == U'\u2260') {
        return dative(words) + " eşit değil";
    }
    if (is_comparison(c)) {
        return ablative(words) + (c == '<' ? " küçük" : " büyük");
    }
    return common::nbsp_as_space(sign_word(c)) + " " + std::string(words);
}

bool is_sign(char32_t c) {
    return !sign_word(c).empty();
}

// An empty view means that the character is no sign, which is_sign relies on; an entry of the
// table with empty words would therefore not count as a sign at all.
std::string_view sign_word(char32_t c) {
    for (const auto & [sign, word] : SIGN_WORDS) {
        if (sign == c) {
            return word;
        }
    }
    return {};
}

// The "+" before a telephone number is part of the number, so that kind reads it itself; taking it
// off here would have it said apart from the number.
bool reads_sign(unsigned kind, char32_t c) {
    return is_sign(c) && !(kind == TELEPHONE && c == '+');
}

// Takes off one leading sign and the blanks behind it. The sign may be several bytes long in
// UTF-8, so its length comes from decoding it. A span that is empty or has no sign comes back
// unchanged, and the result is a view into the caller's text.
std::string_view after_sign(std::string_view span) {
    size_t i = 0;
    if (span.empty() || !is_sign(text::next_char(span, i))) {
        return span;
    }
    span.remove_prefix(i);
    while (!span.empty() && span.front() == ' ') {
        span.remove_prefix(1);
    }
    return span;
}

// Collects the readings of one kind for a span. A local id is an index into this list, so a reader
// must give its readings in the same order here as when the candidate was proposed. WORD has no
// case, since materialize writes it itself; it and unknown kinds give an empty list.
std::vector<Reading> branch(unsigned kind, std::string_view text) {
    switch (kind) {
        case WHITELIST:
            return words_readings(whitelist::readings(text));
        case ELECTRONIC:
            return words_readings(electronic::readings(text));
        case TELEPHONE: {
            std::vector<Reading> out;
            for (telephone::Reading & r : telephone::readings(text)) {
                out.push_back({std::move(r.text), false, {}});
            }
            return out;
        }
        case DATE:
            // Passed on unwrapped, because the date reader already returns readings and can mark
            // some of them as finished tags.
            return date::readings(text);
        case TIME:
            return words_readings(time::readings(text));
        case MONEY:
            return words_readings(money::readings(text));
        case MEASURE:
            return words_readings(measure::readings(text));
        case ROMAN:
            return words_readings(roman::readings(text));
        case ORDINAL:
            return words_readings(ordinal::readings(text));
        case DECIMAL:
            return words_readings(decimal::span_readings(text));
        case FRACTION:
            return words_readings(fraction::readings(text));
        case CARDINAL:
            return words_readings(cardinal::readings(text));
        default:
            return {};
    }
}

// Writes spoken words as a name token. Blanks inside become non-breaking, which keeps several
// words together as one value; raw_name, in contrast, writes the characters of the text untouched.
std::string name_tag(std::string_view words) {
    std::string out = "name: \"";
    out.append(common::nbsp_for_blanks(words));
    out.push_back('"');
    return out;
}

// Compares the stretch from `index` to the next blank as a whole, so "saat" does not match
// "saatte". Starting inside a word compares just its tail, and starting at the end of the text
// compares an empty token.
bool token_is(std::u32string_view chars, size_t index, const std::vector<std::string_view> & words) {
    size_t end = index;
    while (end < chars.size() && !text::is_lattice_space(chars[end])) {
        ++end;
    }
    const std::string token = text::encode_utf8(chars.substr(index, end - index));
    for (const std::string_view w : words) {
        if (token == w) {
            return true;
        }
    }
    return false;
}

// Proposes the spans that start at `pos`. Position 0 has to come first for each text, as it
// prepares the state that the later positions and materialize read; starting elsewhere would work
// on the tables of the text before.
void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    ThreadState & state = thread_state();
    UnionState & scan = state.scan;
    if (pos == 0) {
        // True where a character is neither letter nor digit, with one more true entry for the end
        // of the text. Worked out once, since later positions ask for the same characters again.
        scan.boundaries.assign(chars.size() + 1, true);
        for (size_t i = 0; i < chars.size(); ++i) {
            scan.boundaries[i] = !common::is_alphanumeric(chars[i]);
        }
        // One entry for each possible end, the end of the text included, holding the cheapest
        // candidate found so far that reaches it.
        scan.end_costs.assign(chars.size() + 1, EndCost{});
        scan.last_extension_mark = SIZE_MAX;
        // Keeps the last place where one of these three openings occurs, or SIZE_MAX if there is
        // none, so a reader can tell with one comparison whether such a mark is still ahead of it.
        for (size_t i = 0; i + 4 <= chars.size(); ++i) {
            const std::u32string_view four = chars.substr(i, 4);
            if (four == U" dah" || four == U" ank" || four == U" ext") {
                scan.last_extension_mark = i;
            }
        }
        state.large_ranks.clear();
    }
    // A span may not begin inside a word: in "ab12" position 2 follows a letter and gets no
    // candidates. A start after a blank or a mark goes on.
    if (pos > 0 && !scan.boundaries[pos - 1]) {
        return;
    }
    if (const std::optional<std::pair<size_t, std::string>> marks = short_marks(chars, pos)) {
        // A set's score wins over a range of its digits.
        const int64_t weight = set_score(chars, pos) ? SET_SCORE_WEIGHT : SHORT_MARKS_WEIGHT;
        // The text stays empty here and is built in materialize, so the words are not carried
        // along for candidates that are not picked.
        out.push_back({std::string(), marks->first, weight, SHORT_MARKS_ID});
    }
    for (unsigned kind = 0; kind < KIND_COUNT; ++kind) {
        const size_t first = out.size();
        branch_candidates(kind, chars, pos, out, scan);
        for (size_t k = first; k < out.size(); ++k) {
            lattice::Candidate & c = out[k];
            EndCost & cost = scan.end_costs[c.end];
            // An entry left by an earlier start is replaced, not compared, since its cost belongs
            // to another span. The table goes into branch_candidates, so the order of the kinds
            // matters: a later kind can see what the earlier ones already offer from this
            // position.
            if (cost.start == pos) {
                cost.cost = std::min(cost.cost, c.weight);
            } else {
                cost = {pos, c.weight};
            }
            const int32_t local = c.id;
            // Packs the kind and the index of the reading into one number: kind 3 with reading 5
            // becomes 3005. Beyond 999 readings the packing is no longer unique, and the parts are
            // put aside.
            c.id = static_cast<int32_t>(kind * 1000) + local;
            if (local >= 1000) {
                state.large_ranks.push_back({pos, c.end, c.weight, kind, c.id, local});
            }
        }
    }
}

// Writes the tag text of a picked candidate by reading its span again. It has to follow the scan
// of the same text on the same thread, because ids with a large local part are looked up in that
// thread's state.
void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // The id of -1 lies below the ids made from a kind and a reading's index, so it cannot be
    // taken for one. The same call that proposed the candidate is repeated here, which is why its
    // result is used without a check.
    if (candidate.id == SHORT_MARKS_ID) {
        candidate.text = name_tag(short_marks(chars, start)->second);
        return;
    }
    const int32_t union_id = candidate.id;
    unsigned kind = static_cast<unsigned>(union_id / 1000);
    int32_t local = union_id % 1000;
    // Corrects the division for a local id of 1000 or more. The end and the weight are compared
    // along with the id, as a candidate of another kind from the same start may carry an equal id.
    for (const LargeRank & r : thread_state().large_ranks) {
        if (r.start == start && r.end == candidate.end && r.weight == candidate.weight && r.id == union_id) {
            kind = r.kind;
            local = r.local;
            break;
        }
    }
    std::string & out = candidate.text;
    out.clear();
    if (kind == WORD) {
        const char32_t c = chars[start];
        if (is_sign(c)) {
            size_t h = start + 1;
            while (h < candidate.end && chars[h] == ' ') {
                ++h;
            }
            // Says the sign as a word of its own and leaves the rest as written: "~ 5" gives
            // "yaklaşık" and then a name holding "5". Without a blank after the sign, reading 0
            // keeps the characters as they are, and another local id asks for the word.
            if (local != 0 || h > start + 1) {
                out.append("name: \"").append(sign_word(c)).append("\"").append(TOKEN_BREAK);
                raw_name(out, chars, h, candidate.end);
                return;
            }
        }
        raw_name(out, chars, start, candidate.end);
        return;
    }
    const std::string s = text::encode_utf8(chars.substr(start, candidate.end - start));
    // Plain digits skip the full list of readings, whatever the local id. Numbers taken for codes,
    // and those that cardinal cannot say, are read digit by digit; if that fails too, the text
    // stays empty.
    if (kind == CARDINAL && common::all_ascii_digits(s)) {
        std::optional<std::string> words = graph_utils::code_digits(s) ? std::nullopt : graph_utils::cardinal(s);
        if (!words) {
            words = graph_utils::digit_sequence(s);
        }
        if (words) {
            out = name_tag(*words);
        }
        return;
    }
    const bool sign = reads_sign(kind, chars[start]);
    // A shortcut for the first reading, which these three kinds can build without listing the
    // others. It has to equal entry 0 of branch for the same span. A sign rules it out, as the
    // signed readings are added to the list below.
    if (local == 0 && !sign) {
        std::optional<std::string> quick;
        if (kind == TIME) {
            quick = time::simple_tag(s);
        } else if (kind == MONEY) {
            quick = money::simple_tag(s);
        } else if (kind == MEASURE) {
            quick = measure::simple_tag(s);
        }
        if (quick) {
            out = std::move(*quick);
            return;
        }
    }
    // The readings of the whole span come first and those of the part after the sign behind them,
    // and the local id counts through both. With two of the first sort, id 2 is the first signed
    // one; changing this order would make the ids point at other readings.
    std::vector<Reading> readings = branch(kind, s);
    if (sign) {
        for (Reading & r : branch(kind, after_sign(s))) {
            // A comparison changes the number's ending, so it is worked into plain words: "<10" is
            // «ondan küçük». A finished tag cannot be inflected, and there, as with the other
            // signs, the sign's word goes in front as a separate token.
            if (is_comparison(chars[start]) && !r.is_tag) {
                r.text = signed_reading(chars[start], r.text);
            } else {
                r.prefix = sign_word(chars[start]);
            }
            readings.push_back(std::move(r));
        }
    }
    // An id that fits no reading leaves the text empty, as it was cleared above.
    if (local < 0 || static_cast<size_t>(local) >= readings.size()) {
        return;
    }
    const Reading & reading = readings[static_cast<size_t>(local)];
    const std::string body = reading.is_tag ? reading.text : name_tag(reading.text);
    if (!reading.prefix.empty()) {
        out.append("name: \"").append(reading.prefix).append("\"").append(TOKEN_BREAK);
    }
    out.append(body);
}

void Punctuation::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // Offers each length of a run of marks from here, so "?!" gives one candidate for "?" and one
    // for both. All have the same weight, whatever their length, and the first character that is
    // no mark ends the run.
    for (size_t e = pos + 1; e <= chars.size() && is_mark(chars[e - 1]); ++e) {
        out.push_back({std::string(), e, PUNCT_WEIGHT, 0});
    }
}

void Punctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text.clear();
    raw_name(candidate.text, chars, start, candidate.end);
}

namespace {

// Below the weight of a number and the sum after it ("2 = 5"), which a division's divisor would
// otherwise go to.
constexpr int64_t MATH_SIGNS_WEIGHT = 510000;

// The words of `digits` after `sign`: "√2" is karekök iki, "/ 2" bölü iki.
std::optional<std::string> after_sign(std::string_view sign, std::string_view digits) {
    // Gives nothing when the digits have no cardinal, so that a sign is not said without its
    // number.
    const std::optional<std::string> words = graph_utils::cardinal(digits);
    return words ? std::optional(std::string(sign) + " " + *words) : std::nullopt;
}

std::optional<std::string> root_words(std::string_view digits) {
    return after_sign("karekök", digits);
}

std::optional<std::string> divided_words(std::string_view digits) {
    return after_sign("bölü", digits);
}

// Spells out the digits of an identifier that stands after a word naming it. CAS numbers are tried
// first, as they have a fixed shape of their own and may be shorter than the six characters asked
// for below.
std::optional<common::DigitWords> identifier(std::u32string_view chars, size_t pos) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"sıfır", "bir",  "iki",  "üç",    "dört",
                                                                "beş",   "altı", "yedi", "sekiz", "dokuz"};
    // A chemical's CAS number: "CAS No. 7647-14-5" yedi altı dört yedi, bir dört, beş.
    if (std::optional<common::DigitWords> cas = common::cas_number(chars, pos, DIGITS)) {
        return cas;
    }
    const std::optional<common::DigitWords> id =
        common::identifier_digits(chars, pos,
                                  {U"numarası", U"numarası:", U"numaranız", U"numaranız:", U"kodu:", U"kodunuz:",
                                   U"no.", U"no:", U"No.", U"No:", U"Ref.", U"ref."},
                                  DIGITS);
    // A telephone number starts with 0 or is grouped by blanks or points; the telephone reader has
    // it. An invoice's or a reference's groups joined by hyphens or slashes stay ("2024/0153").
    const auto joined = [&](size_t end) {
        return std::all_of(chars.begin() + pos, chars.begin() + end,
                           [](char32_t c) { return common::is_ascii_digit(c) || c == '-' || c == '/'; });
    };
    // At least six characters, hyphens and slashes included, not led by 0 and with no blank or
    // point between the groups. "2024/0153" has nine and is taken; "12345" has five and stays an
    // ordinary number. The test for a value comes first, since the others read it.
    return id && id->end - pos >= 6 && chars[pos] != '0' && joined(id->end) ? id : std::nullopt;
}

}  // namespace

void IdentifierDigits::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (const std::optional<common::DigitWords> id = identifier(chars, pos)) {
        out.push_back({std::string(), id->end, SHORT_MARKS_WEIGHT, 0});
    }
}

// Finds the identifier again from the same start, so it may be called only for a candidate that
// this classifier proposed; elsewhere there would be no words to read.
void IdentifierDigits::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text.clear();
    common::field(candidate.text, "name", common::nbsp_for_blanks(identifier(chars, start)->words));
}

// The list of classifiers holds the addresses of this object's own members, so a copied or moved
// instance would keep pointing into the old one. grammar() therefore builds a single instance in
// place.
Turkish::Turkish()
    : math_signs_({graph_utils::cardinal, root_words, divided_words, "pi", "", U"eşittir"}, MATH_SIGNS_WEIGHT),
      formula_({"eşittir", "kare", "küp"}, MATH_SIGNS_WEIGHT),
      ibans_({"sıfır", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"}, graph_utils::cardinal,
             U"TR", 24, SHORT_MARKS_WEIGHT),
      classifiers_{&union_, &math_signs_, &formula_, &ibans_, &identifiers_} {}

// Says a token with exactly one field, a name or a date with fields of its own. Anything else
// gives nothing, which verbalize_split takes as a failure of that ordering.
std::optional<std::string> Turkish::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        return common::name_words(field.value);
    }
    if (field.key == "date" && field.value.kind == tag::Value::Kind::Dict) {
        return date_words(field.value.dict);
    }
    return std::nullopt;
}

// Says a row of token groups with one blank between them. It is all or nothing: one group of
// another shape, or one token without words, makes the whole row fail. An empty row gives an empty
// text, not a failure.
std::optional<std::string> Turkish::verbalize_split(const std::vector<tag::FieldList> & groups) const {
    std::string out;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (!is_tokens_group(groups[i])) {
            return std::nullopt;
        }
        if (i > 0) {
            out.push_back(' ');
        }
        const tag::FieldList & token = groups[i][0].value.dict;
        std::optional<std::string> words;
        // A lone name, the plainest token, is said directly, without going through the orderings
        // of its fields. The other branch takes the first ordering that verbalize accepts, which
        // is how a date gets its day in front.
        if (token.size() == 1 && token[0].key == "name" && token[0].value.kind == tag::Value::Kind::String) {
            words = common::name_words(token[0].value);
        } else {
            words = permute::first_ordering(token, [this](const tag::FieldList & f) { return verbalize(f); });
        }
        if (!words) {
            return std::nullopt;
        }
        out.append(*words);
    }
    return out;
}

// Built at the first call and shared by all callers; the language makes sure that threads arriving
// together construct it once. It is const, and what changes during a scan lives in thread_state().
const pipeline::Grammar & grammar() {
    static const Turkish GRAMMAR;
    return GRAMMAR;
}

// Fits the case suffix after a hexadecimal number to the spoken name of its last letter, since the
// suffix was written by eye: after "F" it has to follow "fe", after "A" the back vowel of "a".
// Numbers that end in a digit are left as they are.
std::optional<std::u32string> hex_suffixes(std::u32string_view chars) {
    static constexpr std::string_view NAMES[] = {"a", "be", "ce", "de", "e", "fe"};
    const auto alnum = [](char32_t c) { return common::is_ascii_digit(c) || common::is_ascii_letter(c); };
    // Setting bit 0x20 turns an ASCII capital into its small letter, so one range covers both.
    const auto hex = [](char32_t c) { return common::is_ascii_digit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 2 < chars.size(); ++i) {
        if (chars[i] != '0' || chars[i + 1] != 'x' || (i > 0 && alnum(chars[i - 1]))) {
            continue;
        }
        size_t j = i + 2;
        while (j < chars.size() && hex(chars[j])) {
            ++j;
        }
        // With no digit after "0x" this is the "x" itself, and with a decimal digit at the end it
        // lies below "a"; the range test below refuses both.
        const char32_t last = chars[j - 1] | 0x20;
        size_t k = j + 1;
        while (k < chars.size() && graph_utils::is_turkish_letter(chars[k])) {
            ++k;
        }
        if (j == i + 2 || last < 'a' || last > 'f' || j >= chars.size() || !cardinal::is_apostrophe(chars[j]) ||
            (k < chars.size() && alnum(chars[k]))) {
            // Goes on right after the number. Since `j` is at least two past `i`, the loop always
            // moves forward.
            i = j - 1;
            continue;
        }
        const std::string suffix = text::encode_utf8(chars.substr(j + 1, k - j - 1));
        if (!cardinal::suffix_ok(suffix)) {
            i = j - 1;
            continue;
        }
        const std::string_view name = NAMES[last - 'a'];
        // The suffix is joined to the letter's name, fitted, and the name cut off again. The names
        // are ASCII, so their size in bytes is the right place to cut.
        const std::string spoken = graph_utils::harmonized(std::string(name), suffix).substr(name.size());
        if (!out) {
            out.emplace();
        }
        // Copies up to and including the apostrophe, then the new suffix; the old one is passed
        // over by setting `copied` to its end.
        out->append(chars.substr(copied, j + 1 - copied)).append(text::decode_utf8(spoken));
        copied = k;
        i = k - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Writes out the unit after an ordinal number, with its suffix: "15. km'de" becomes "15.
// kilometrede". The mark searched for starts at the point, so the digit before it tells an ordinal
// from the end of a sentence.
std::optional<std::u32string> kilometre_posts(std::u32string_view chars) {
    static constexpr std::u32string_view MARK = U". km";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(MARK); at != std::u32string_view::npos; at = chars.find(MARK, at + 1)) {
        size_t end = at + MARK.size();
        // The end of the text counts as a blank. A slash, a letter, a digit or a raised 2 or 3
        // after "km" means a speed, an area or a longer word, and a point directly before a letter
        // or digit means an abbreviation's or address's middle; these stay.
        const char32_t next = end < chars.size() ? chars[end] : U' ';
        if (at == 0 || !common::is_ascii_digit(chars[at - 1]) || next == '/' || common::is_alphanumeric(next) ||
            (next == '.' && end + 1 < chars.size() && common::is_alphanumeric(chars[end + 1])) || next == U'²' ||
            next == U'³') {
            continue;
        }
        std::string words = "kilometre";
        if (cardinal::is_apostrophe(next)) {
            size_t k = end + 1;
            while (k < chars.size() && graph_utils::is_turkish_letter(chars[k])) {
                ++k;
            }
            const std::string suffix = text::encode_utf8(chars.substr(end + 1, k - end - 1));
            // Letters after the apostrophe that are no known suffix leave the whole place
            // unchanged, not just the suffix.
            if (!cardinal::suffix_ok(suffix)) {
                continue;
            }
            words = graph_utils::harmonized(words, suffix);
            end = k;
        }
        if (!out) {
            out.emplace();
        }
        // The point and its blank are kept by copying two characters past `at`; the point is what
        // makes the number an ordinal. The apostrophe goes, because the suffix now belongs to a
        // full word.
        out->append(chars.substr(copied, at + 2 - copied)).append(text::decode_utf8(words));
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace talvex_textnorm::lang::tr

namespace talvex_textnorm::lang::tr {

// Rewrites diameter signs, kilometre posts, letters glued to numbers and ranges of ordinals in one
// pass from left to right. The order of the checks matters little between them, as they begin with
// different characters or need different ones after the number.
std::optional<std::u32string> written_marks(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    // Copies the untouched stretch before `at`, adds the words and moves on to `end`. Places have
    // to come in rising order, or the stretch would have a negative length. Equal ends insert
    // without removing anything.
    const auto put = [&](size_t at, size_t end, std::u32string_view words) {
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied)).append(words);
        copied = end;
    };
    const auto word_before = [&](size_t at) { return at > 0 && common::is_alphanumeric(chars[at - 1]); };
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // A diameter's sign before its number: "Ø12" fi on iki.
        if ((c == U'Ø' || c == U'⌀') && !word_before(i)) {
            // A blank between the sign and the number is swallowed, because the replacement brings
            // its own: "Ø 12" and "Ø12" both become "fi 12".
            const size_t d = common::char_at(chars, i + 1) == ' ' ? i + 2 : i + 1;
            if (common::is_ascii_digit(common::char_at(chars, d))) {
                put(i, d, U"fi ");
            }
            continue;
        }
        // A kilometre post written before its number ("km 123'te"), after no amount.
        if ((c == 'k' || c == 'K') && common::char_at(chars, i + 1) == 'm' && common::char_at(chars, i + 2) == ' ' &&
            common::is_ascii_digit(common::char_at(chars, i + 3)) && !word_before(i) &&
            !(i >= 2 && chars[i - 1] == ' ' && common::is_ascii_digit(chars[i - 2]))) {
            // Replaces the two letters and keeps the blank. An amount before it, as in "5 km 300",
            // was ruled out above, since there the unit belongs to the number in front.
            put(i, i + 2, U"kilometre");
            // Stops at the blank, so the next round begins at the number, which may still need one
            // of the steps below.
            i += 2;
            continue;
        }
        // A rising range of ordinals before a word ("1-3. sınıflar", "1.-3. sınıflar") as two
        // ordinals joined by ila.
        if (!common::is_ascii_digit(c) ||
            (i > 0 && (common::is_alphanumeric(chars[i - 1]) || text::among(U".,:/-\u2013", chars[i - 1])))) {
            continue;
        }
        const size_t first_end = common::digit_run_end(chars, i);
        // A flat's or a platform's letter written onto its number stands apart: "4b peronu".
        if (first_end - i <= 4 && text::among(U"abcd", common::char_at(chars, first_end)) &&
            !common::is_alphanumeric(common::char_at(chars, first_end + 1))) {
            // An empty stretch is replaced, which only inserts a blank: "4b" becomes "4 b". Up to
            // four digits and a single small letter from a to d qualify.
            put(first_end, first_end, U" ");
            i = first_end;
            continue;
        }
        // A point after the first number is optional, so "1-3." and "1.-3." lead to the same
        // place.
        size_t dash = first_end + (common::char_at(chars, first_end) == '.' ? 1 : 0);
        const char32_t mark = common::char_at(chars, dash);
        // Without a dash the end is set to `dash + 1`, the same value as for a dash with no digits
        // after it, so a single test covers both.
        const size_t second_end = mark == '-' || mark == U'\u2013' ? common::digit_run_end(chars, dash + 1) : dash + 1;
        // Both numbers have at most three digits, and the second needs its point, a blank and a
        // small letter behind it. The small letter tells an ordinal before its noun from a number
        // that closes a sentence.
        if (first_end - i > 3 || second_end == dash + 1 || second_end - dash - 1 > 3 ||
            common::char_at(chars, second_end) != '.' || common::char_at(chars, second_end + 1) != ' ' ||
            !text::is_lowercase(common::char_at(chars, second_end + 2))) {
            i = first_end - 1;
            continue;
        }
        const std::u32string_view first = chars.substr(i, first_end - i);
        const std::u32string_view second = chars.substr(dash + 1, second_end - dash - 1);
        // Compares the numbers as text: the shorter is the smaller, and with equal lengths the
        // order of the characters is that of the values. "9-10." rises, "3-1." does not and is
        // left alone.
        if (first.size() > second.size() || (first.size() == second.size() && first >= second)) {
            i = second_end;
            continue;
        }
        // The second number's own point stays in the text behind the replaced stretch: "1-3.
        // sınıflar" becomes "1. ila 3. sınıflar".
        put(i, second_end, std::u32string(first) + U". ila " + std::u32string(second));
        i = second_end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> match_minutes(std::u32string_view chars) {
    return common::marked_minutes_as(
        chars, U"artı",
        [](std::u32string_view c, const common::MarkedMinute & minute) -> std::optional<std::u32string_view> {
            const size_t after = minute.mark + 1;
            // Looks past a point after the mark for the word "dakika", so that the word is not
            // said twice when the text already has it.
            const size_t word = after + (common::char_at(c, after) == '.' ? 1 : 0);
            const bool before_word = common::starts_with(c, word, U" dakika");
            // ("45+2'." no ordinal "ikinci"; "89' gol" seksen dokuzuncu dakika gol.)
            if (!before_word && minute.added && common::char_at(c, after) == '.') {
                // The word goes between the number and the point; otherwise dropping the mark
                // would leave "2." in "45+2'." and turn it into an ordinal.
                return U" dakika";
            }
            if (before_word || (minute.added && !common::is_alphanumeric(common::char_at(c, after)))) {
                return U"";
            }
            static constexpr std::u32string_view EVENTS[] = {
                U" gol", U" penaltı", U" kırmızı kart", U" sarı kart", U" oyuncu değişikliği", U" asist"};
            // The event has to end there, so " gol" does not match the beginning of a longer word.
            const bool before_event = std::any_of(std::begin(EVENTS), std::end(EVENTS), [&](std::u32string_view e) {
                return common::starts_with(c, after, e) &&
                       !common::is_alphanumeric(common::char_at(c, after + e.size()));
            });
            if (before_event && !minute.added) {
                return U". dakika";
            }
            return std::nullopt;
        });
}

std::optional<std::u32string> formula_number_apart(std::u32string_view chars) {
    return common::formula_number_apart(chars, U",", false);
}

// Parts a row of three short numbers by blanks in place of hyphens, "4-4-2" to "4 4 2", so it is
// read as neither a date nor a subtraction. The last number has one digit, the others one or two.
std::optional<std::u32string> number_rows_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    // Gives `at` back when there are no digits or more than two, so a year as in "2024-5-1" stops
    // the match at its first part.
    const auto part_end = [&](size_t at) {
        const size_t end = common::digit_run_end(chars, at);
        return end > at && end - at <= 2 ? end : at;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!common::is_ascii_digit(chars[i]) ||
            (i > 0 && (common::is_alphanumeric(chars[i - 1]) || text::among(U".,:/+-", chars[i - 1])))) {
            continue;
        }
        const size_t first = part_end(i);
        const size_t second = common::char_at(chars, first) == '-' ? part_end(first + 1) : first;
        // A failed second part ends at `first + 1`, just after the hyphen, so the comparison makes
        // sure that it really has digits before a third is looked for.
        const size_t third =
            second > first + 1 && common::char_at(chars, second) == '-' ? part_end(second + 1) : second;
        const char32_t after = common::char_at(chars, third);
        // A point or a comma may close the sentence after the row, but with a digit behind it the
        // last number would be a decimal and the row is left.
        const bool ends =
            !common::is_alphanumeric(after) && after != '-' &&
            !((after == '.' || after == ',') && common::is_ascii_digit(common::char_at(chars, third + 1)));
        static constexpr std::u32string_view CODE_WORDS[] = {U"CAS", U"CAS:", U"No.", U"no.", U"No:", U"no:"};
        // CAS numbers such as "64-17-5" have the same shape, and identifier() needs their hyphens,
        // so a row after one of these words is not touched.
        if (first > i && third == second + 2 && ends && !common::any_word_before(chars, i, CODE_WORDS)) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, i - copied));
            out->append(chars.substr(i, first - i)).append(U" ");
            out->append(chars.substr(first + 1, second - first - 1)).append(U" ");
            out->append(chars.substr(second + 1, 1));
            copied = third;
        }
        if (third > i + 1) {
            // Jumps to the last character already looked at, so the later parts of a refused row
            // are not tried as the start of a new one.
            i = third - 1;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

// The end of a model's code at `at` whose dash parts its letters and digits from a number of
// three digits or more, a capital or two after it ("i7-13700K"): the dash's place in `dash`,
// `at` when none stands there.
size_t model_code_end(std::u32string_view chars, size_t at, size_t & dash) {
    // For "i7-13700K" the letters end at 1, the digits and the dash stand at 2, the number ends at
    // 8 and the capital at 9. A word of more than six letters stops the count on a letter, finds
    // no digit there and is refused.
    size_t p = at;
    while (p < chars.size() && p - at < 6 && common::is_ascii_letter(chars[p])) {
        ++p;
    }
    const size_t digits_end = common::digit_run_end(chars, p);
    if (p == at || digits_end == p || digits_end - p > 4 || common::char_at(chars, digits_end) != '-') {
        return at;
    }
    const size_t number_end = common::digit_run_end(chars, digits_end + 1);
    size_t end = number_end;
    while (end < chars.size() && end - number_end < 2 && chars[end] >= 'A' && chars[end] <= 'Z') {
        ++end;
    }
    // The code has to end here: a letter or digit directly after it, or one behind a hyphen, point
    // or comma, means a longer part number that should not be split at its first dash.
    if (number_end - digits_end - 1 < 3 || common::is_alphanumeric(common::char_at(chars, end)) ||
        (text::among(U"-.,", common::char_at(chars, end)) &&
         common::is_alphanumeric(common::char_at(chars, end + 1)))) {
        return at;
    }
    // Written only on success, so a caller may read it only when the returned end lies beyond
    // `at`.
    dash = digits_end;
    return end;
}

}  // namespace

std::optional<std::u32string> spec_marks(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    const auto put = [&](size_t from, size_t to, std::u32string_view with) {
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, from - copied)).append(with);
        copied = to;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == '@' && i >= 2 && chars[i - 1] == ' ' && common::is_alphanumeric(chars[i - 2]) &&
            common::char_at(chars, i + 1) == ' ' && common::is_ascii_digit(common::char_at(chars, i + 2))) {
            // Replaces the blank and the sign by a comma and keeps the blank after it, so "i7 @ 3"
            // becomes "i7, 3". Asking for a blank on both sides leaves electronic mail addresses
            // alone.
            put(i - 1, i + 1, U",");
            continue;
        }
        if (!common::is_ascii_letter(chars[i]) ||
            (i > 0 && (common::is_alphanumeric(chars[i - 1]) || chars[i - 1] == '-'))) {
            continue;
        }
        size_t dash = i;
        if (const size_t end = model_code_end(chars, i, dash); end > i) {
            // Only the dash changes: "i7-13700K" becomes "i7 13700K". The loop then goes on at the
            // end of the code.
            put(dash, dash + 1, U" ");
            i = end - 1;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> greek_deltas(std::u32string_view chars) {
    return common::formula_deltas_named(chars, U"delta");
}

// The names stand in the order of the Greek alphabet, from alpha to omega, 24 in all; moving one
// would change which letter it is said for.
std::optional<std::u32string> greek_letters(std::u32string_view chars) {
    return common::lone_greek_letters_named(
        chars, {U"alfa", U"beta",  U"gama",   U"delta",   U"epsilon", U"zeta", U"eta",     U"teta",
                U"iota", U"kappa", U"lambda", U"mü",      U"nü",      U"ksi",  U"omikron", U"pi",
                U"ro",   U"sigma", U"tau",    U"üpsilon", U"fi",      U"ki",   U"psi",     U"omega"},
        true);
}

std::optional<std::u32string> heights(std::u32string_view chars) {
    return common::marked_heights_as(chars, U" ft ", U"\"");
}

std::optional<std::u32string> day_month_ranges(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 12> MONTHS = {U"Ocak",  U"Şubat",   U"Mart",   U"Nisan",
                                                                   U"Mayıs", U"Haziran", U"Temmuz", U"Ağustos",
                                                                   U"Eylül", U"Ekim",    U"Kasım",  U"Aralık"};
    return common::pointed_day_month_ranges_as(chars, [](const common::PointedDayMonthRange & r) {
        const auto day = [](int d, int m) {
            // Months count from 1, so the table is read one lower. The day is written anew from
            // its number, which drops a leading zero: the fifth of March is "5 Mart".
            return text::decode_utf8(std::to_string(d)) + U" " + std::u32string(MONTHS[m - 1]);
        };
        return day(r.from_day, r.from_month) + U" ila " + day(r.to_day, r.to_month);
    });
}

// Replaces the dash between two dates with their months written out: "15 Ocak-20 Şubat" becomes
// "15 Ocak ila 20 Şubat". Both sides need a month, so a hyphen in another compound stays.
std::optional<std::u32string> month_dashes(std::u32string_view chars) {
    static constexpr std::u32string_view MONTHS[] = {U"ocak",   U"şubat",   U"mart",  U"nisan", U"mayıs", U"haziran",
                                                     U"temmuz", U"ağustos", U"eylül", U"ekim",  U"kasım", U"aralık"};
    // Finds the month that begins at a place, written small or with a capital first letter, and
    // gives the end of the table when there is none. It looks at the beginning alone, so a month
    // with a suffix is found as well.
    const auto month_at = [&](size_t at) {
        return std::find_if(std::begin(MONTHS), std::end(MONTHS), [&](std::u32string_view month) {
            return common::starts_with(chars, at, month) ||
                   (common::char_at(chars, at) == text::upper_mapping(month[0])[0] &&
                    common::starts_with(chars, at + 1, month.substr(1)));
        });
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = 1; dash + 2 < chars.size(); ++dash) {
        if (!text::among(U"-\u2013", chars[dash]) || !common::is_ascii_digit(chars[dash + 1]) ||
            !common::is_alphanumeric(chars[dash - 1])) {
            continue;
        }
        size_t word = dash;
        // Goes back over at most eight letters. The longest month name has seven, so a longer word
        // shows up as one that does not match in length.
        while (word > 0 && dash - word < 8 && common::is_alphanumeric(chars[word - 1]) &&
               !common::is_ascii_digit(chars[word - 1])) {
            --word;
        }
        const auto * before = month_at(word);
        const size_t day_end = common::digit_run_end(chars, dash + 1);
        // The word before has to be the month and nothing more, the day has one or two digits, and
        // a blank and a second month follow it. The second may carry a suffix, as in "20
        // Şubat'ta".
        if (before == std::end(MONTHS) || word + before->size() != dash || day_end > dash + 3 ||
            common::char_at(chars, day_end) != ' ' || month_at(day_end + 1) == std::end(MONTHS)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dash - copied)).append(U" ila ");
        copied = dash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Has the hyphens inside a standard's number said as "tire": "EN 60335-2-29" becomes "EN 60335
// tire 2 tire 29". Without the body's name before it, the number could be a range and is not
// changed.
std::optional<std::u32string> standard_hyphens(std::u32string_view chars) {
    static constexpr std::u32string_view BODIES[] = {U"TS", U"EN", U"ISO", U"IEC", U"DIN", U"TSE", U"BS", U"IEEE"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!common::is_ascii_digit(chars[i]) || !common::any_word_before(chars, i, BODIES)) {
            continue;
        }
        // The number's parts and the hyphens between them, each a digit on both sides.
        std::vector<size_t> hyphens;
        size_t end = common::digit_run_end(chars, i);
        while (common::char_at(chars, end) == '-' && common::is_ascii_digit(common::char_at(chars, end + 1))) {
            // The hyphens are gathered first and replaced only after the end of the number was
            // checked, so a number followed by a letter or another hyphen keeps all of them.
            hyphens.push_back(end);
            end = common::digit_run_end(chars, end + 1);
        }
        if (!hyphens.empty() && !common::is_alphanumeric(common::char_at(chars, end)) &&
            common::char_at(chars, end) != '-') {
            for (const size_t hyphen : hyphens) {
                if (!out) {
                    out.emplace();
                }
                out->append(chars.substr(copied, hyphen - copied)).append(U" tire ");
                copied = hyphen + 1;
            }
        }
        // Continues after the whole number, so its later parts are not looked at on their own.
        i = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> zone_offsets_before_suffixes(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find_first_of(U"UG"); at != std::u32string_view::npos;
         at = chars.find_first_of(U"UG", at + 1)) {
        const std::optional<common::ZoneOffset> zone = common::zone_offset_at(chars, at);
        // Only an offset with an apostrophe behind it is changed, that is, one that carries a
        // suffix; others keep their sign.
        if (!zone || common::char_at(chars, zone->end) != '\'') {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // The zone's name has three letters, such as UTC, so the sign stands at `at + 3` and is
        // replaced by its word: "UTC+3'te" becomes "UTC artı 3'te".
        out->append(chars.substr(copied, at + 3 - copied)).append(zone->plus ? U" artı " : U" eksi ");
        copied = at + 4;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> thousands_before_count_word(std::u32string_view chars) {
    return common::short_counts_scaled(
        chars, U',', {U"bin", U"bin", U"bir milyon", U"milyon", U"BK", true},
        {U"beğeni", U"takipçi", U"görüntülenme", U"izlenme", U"abone", U"yorum", U"paylaşım", U"retweet"});
}

namespace {

// Where a count and its letter `letter` end at `at` ("12 G", "12G"), the letter whole; `at` where
// none stands there.
size_t record_count_end(std::u32string_view chars, size_t at, char32_t letter) {
    // One to three digits, at most one blank and the letter. The letter must stand alone, so the
    // "G" that begins a longer word after a number does not count.
    const size_t digits = common::digit_run_end(chars, at);
    const size_t mark = common::char_at(chars, digits) == ' ' ? digits + 1 : digits;
    if (digits == at || digits - at > 3 || common::char_at(chars, mark) != letter ||
        common::is_alphanumeric(common::char_at(chars, mark + 1))) {
        return at;
    }
    return mark + 1;
}

}  // namespace

std::optional<std::u32string> match_records(std::u32string_view chars) {
    static constexpr std::pair<char32_t, std::u32string_view> COLUMNS[] = {
        {U'G', U"galibiyet"}, {U'B', U"beraberlik"}, {U'M', U"mağlubiyet"}};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!common::is_ascii_digit(chars[i]) ||
            (i > 0 && (common::is_alphanumeric(chars[i - 1]) || text::among(U".,:/-", chars[i - 1])))) {
            continue;
        }
        // Each column's count and letter, a blank between the columns.
        std::array<size_t, 3> ends{};
        size_t at = i;
        bool whole = true;
        for (size_t k = 0; k < 3 && whole; ++k) {
            // From the second column on, `at` is the blank after the column before, so the count
            // starts one further.
            const size_t start = k == 0 ? at : at + 1;
            ends[k] = record_count_end(chars, start, COLUMNS[k].first);
            // A column has to be found, and the first two need a blank behind them. The first
            // failure ends the loop, and a record that lacks a column or has another order stays
            // as written.
            whole = ends[k] != start && (k == 2 || common::char_at(chars, ends[k]) == ' ');
            at = ends[k];
        }
        if (!whole) {
            i = common::digit_run_end(chars, i);
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // Writes the words only after all three columns were found. In "12G 5B 3M" the ends are 3,
        // 6 and 9, with the letter one before each; a letter glued to its count gets a blank,
        // giving "12 galibiyet 5 beraberlik 3 mağlubiyet".
        for (size_t k = 0; k < 3; ++k) {
            const size_t letter = ends[k] - 1;
            const bool glued = common::is_ascii_digit(chars[letter - 1]);
            out->append(chars.substr(copied, letter - copied)).append(glued ? U" " : U"").append(COLUMNS[k].second);
            copied = ends[k];
        }
        i = ends[2];
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> quarters_of_years(std::u32string_view chars) {
    static constexpr std::u32string_view ORDINALS[] = {U"birinci", U"ikinci", U"üçüncü", U"dördüncü"};
    return common::quarters_over_years_said(chars, [](std::u32string_view year, int quarter, std::u32string_view) {
        // Puts the year first and then the quarter as an ordinal, "2024 üçüncü çeyrek" for the
        // third. The quarter has to lie between 1 and 4, as it picks from the four words.
        return std::u32string(year) + U" " + std::u32string(ORDINALS[quarter - 1]) + U" çeyrek";
    });
}

namespace {

// Whether a room's word and a blank stand before `digit`, perhaps with a block's one or two
// capitals and a blank after the word ("derslik H 1.05").
bool after_room_word(std::u32string_view chars, size_t digit) {
    static constexpr std::u32string_view ROOM_WORDS[] = {U"derslik", U"dersliği", U"salon",  U"salonu", U"oda",
                                                         U"odası",   U"amfi",     U"amfisi", U"sınıf",  U"sınıfı"};
    const auto room_word_before = [&](size_t at) {
        return std::any_of(std::begin(ROOM_WORDS), std::end(ROOM_WORDS),
                           [&](std::u32string_view w) { return common::word_before_either_case(chars, at, w); });
    };
    // Starts at the blank before the number, which the caller has checked, and goes back over at
    // most two capitals. In "derslik H 1.05" it moves from 9 to 8, and the room's word is then
    // looked for before the "H".
    size_t block = digit - 1;
    while (block > 0 && digit - 1 - block < 2 && common::is_ascii_letter(chars[block - 1]) &&
           !text::is_lowercase(chars[block - 1])) {
        --block;
    }
    return room_word_before(digit) || (block < digit - 1 && room_word_before(block));
}

}  // namespace

// Has the point in a room's number said as a word, "oda 1.05" to "oda 1 nokta 05", because the
// same digits elsewhere are a time, a date or an amount. The loop's bound leaves room for the
// shortest form, four characters.
std::optional<std::u32string> room_number_points(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i + 3 < chars.size(); ++i) {
        if (chars[i - 1] != ' ' || !common::is_ascii_digit(chars[i])) {
            continue;
        }
        const size_t point = common::digit_run_end(chars, i);
        // Worked out even when no point stands there; the test for the point below then discards
        // it. Exactly two digits have to follow, and no letter, digit or further pointed number
        // after them, so a full date is not split.
        const size_t end = common::digit_run_end(chars, point + 1);
        const bool pointed =
            point - i <= 2 && common::char_at(chars, point) == '.' && end == point + 3 &&
            !common::is_alphanumeric(common::char_at(chars, end)) &&
            !(common::char_at(chars, end) == '.' && common::is_ascii_digit(common::char_at(chars, end + 1)));
        if (pointed && after_room_word(chars, i)) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, point - copied)).append(U" nokta ");
            copied = point + 1;
        }
        // Goes on from the character after the first number, so the two digits behind a point are
        // not tried as a number of their own: they have no blank before them.
        i = point;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace talvex_textnorm::lang::tr
