/*
 * Proposes readings for Odia text. Odia::pre_classify rewrites special notations into plainer
 * text; for one start position, Union::candidates adds phrases that depend on neighbouring words,
 * then grows a span character by character and hands it to emit, which picks the readers by the
 * flags in Span. Some candidates carry finished text, others only an end, a weight and an id from
 * which materialize writes the text later, so ids and weights must mean the same in both. Punct
 * covers single marks, and grammar hands out the one shared Odia object.
 */
#include "mod.h"

#include "../../text.h"
#include "../common.h"
#include "datetime.h"
#include "electronic.h"
#include "graph_utils.h"
#include "internal_words.h"
#include "lexical.h"
#include "measure_money.h"
#include "numbers.h"
#include "readings.h"

#include <algorithm>
#include <bitset>
#include <limits>

namespace talvex_textnorm::lang::odia {

namespace {

using readings::Span;

constexpr int64_t PUNCT_WEIGHT = 1100000;
// Equal to WHITELIST_ID without a clash: Punct writes its text itself, and materialize looks at
// the id only when a candidate has no text yet.
constexpr int32_t PUNCT_ID = 0;
constexpr int32_t WHITELIST_ID = 0;
// push may also use the id just below or above the one it is given, so the ids of different kinds
// are kept well apart.
constexpr int32_t ROMAN_ID = 1000;
constexpr int32_t ELECTRONIC_ID = 10000;
constexpr int64_t WHITELIST_WEIGHT = 1010000;
constexpr int64_t ROMAN_WEIGHT = 1080000;
constexpr int64_t ELECTRONIC_WEIGHT = 1110000;
// Stands for a blank inside a quoted name. name_tag puts it in for blanks and write_number passes
// it as the separator, so text written early and text written late look alike.
constexpr std::string_view NBSP = "\u00A0";
constexpr std::string_view MINUS_WORD = "ଋଣ";

// The longest span one start grows, the most blanks it crosses and the most span ends it
// reads: a run without stops could reach the end of the text, and every reading is far
// shorter.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_BLANKS = 4;
// The fifth blank ends the walk, and so does the thirteenth end; what was read up to there stays
// in the list.
constexpr size_t MAX_ENDS = 12;

// The backslash is not in the list, so is_mark is false for it and it does not end a word.
constexpr std::string_view ASCII_MARKS = "!\"#$%&'()*+,-./:;<=>?@[]^_`{|}~";

// A walked span never crosses these. The plain blank is not among them, because readings such as
// 10 AM need it; blanks are counted instead.
bool stops_walk(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || c == 0xA0;
}

// The walk's spans begin after a boundary or at the start of the text and end before one or at its
// end, which keeps a reading from starting or stopping inside a word.
bool boundary(char32_t c) {
    return text::is_lattice_space(c) || is_mark(c);
}

bool is_digit(char32_t c) {
    return graph_utils::digit(c).has_value();
}

// Sets Span::fraction, which lets emit call the readers of measures and fractions even for a span
// with a colon.
bool is_fraction(char32_t c) {
    return c == 0xBC || c == 0xBD || c == 0xBE || c == 0x2152 || c == 0x2153 || c == 0x2154 || c == 0x2155 ||
           c == 0x215B || c == 0x215D || c == 0x215E;
}

// Decides, through Span::currency, whether emit tries money. A sign that is not listed gets there
// only beside a Latin letter or in a span that begins with "ଟ.".
bool is_currency(char32_t c) {
    switch (c) {
        case '$': case 0xA2: case 0xA3: case 0xA5: case 0x58F: case 0x9F3: case 0xE3F: case 0x20A6: case 0x20A9:
        case 0x20AA: case 0x20AB: case 0x20AC: case 0x20B1: case 0x20B4: case 0x20B9: case 0x20BA: case 0x20BD:
            return true;
        default:
            return false;
    }
}

// A word whose first character is a letter must be internal vocabulary to stand in a span.
bool letter_first(char32_t c) {
    // Odia digits are taken out so that a word beginning with one needs no entry in the
    // vocabulary; up to 0xA9 ASCII letters alone count.
    return common::is_ascii_letter(c) || (c > 0xA9 && common::is_alphabetic(c) && !is_digit(c));
}

// Lets a first word such as XIV pass in Union::candidates although it is no vocabulary word, so
// that XIV Century can form a span.
bool roman_letters(std::string_view word) {
    return word.find_first_not_of("ILVX") == std::string_view::npos;
}

std::string name_tag(std::string_view words) {
    std::string tag;
    // The 8 covers the seven bytes of the opening name: " and the closing quote; NBSP takes two
    // bytes, so blanks get extra room.
    tag.reserve(words.size() + 8 + static_cast<size_t>(std::count(words.begin(), words.end(), ' ')) * NBSP.size());
    tag += "name: \"";
    for (const char c : words) {
        if (c == ' ') {
            tag += NBSP;
        } else {
            tag.push_back(c);
        }
    }
    tag.push_back('"');
    return tag;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so `to` may contain `from` without a loop that
    // never ends; `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The names of a postal code (ପିନ କୋଡ 751001, ପିନକୋଡ: 751001) and of a bar code, a booking's
// PNR or an air waybill (EAN 8901234567890).
constexpr std::u32string_view PIN_WORDS[] = {U"ପିନ", U"ପିନ୍", U"ପିନକୋଡ", U"ପିନ କୋଡ", U"ପିନ୍ କୋଡ୍", U"ପିନ୍‌କୋଡ୍"};
// after_word compares from the right and needs a boundary before the label, so a longer word that
// happens to end in UPC does not count.
constexpr std::u32string_view BAR_CODE_WORDS[] = {U"EAN", U"GTIN", U"UPC", U"PNR", U"AWB"};
// The words a train's number follows (ରାଜଧାନୀ ଏକ୍ସପ୍ରେସ 12301, ଟ୍ରେନ ନମ୍ବର 12301).
constexpr std::u32string_view TRAIN_WORDS[] = {U"ଏକ୍ସପ୍ରେସ", U"ମେଲ", U"ଟ୍ରେନ ନମ୍ବର", U"ଟ୍ରେନ୍ ନମ୍ବର", U"ଟ୍ରେନ ନଂ", U"ଟ୍ରେନ୍ ନଂ"};
// The words an account's or a customer's number follows (ଖାତା ନମ୍ବର 1234567890).
constexpr std::u32string_view ACCOUNT_WORDS[] = {U"ଖାତା ନମ୍ବର", U"ଆକାଉଣ୍ଟ ନମ୍ବର", U"ଆକାଉଣ୍ଟ୍ ନମ୍ବର", U"ଖାତା ନଂ", U"ପଲିସି ନମ୍ବର",
                                                 U"ପଲିସୀ ନମ୍ବର", U"ପଲିସି ନଂ",      U"ଗ୍ରାହକ ନମ୍ବର",  U"ଗ୍ରାହକ ନଂ"};
// The words a roll, an Aadhaar, a reference or an invoice number follows (ରୋଲ ନଂ 2401234).
constexpr std::u32string_view ROLL_WORDS[] = {U"ରୋଲ ନଂ",     U"ରୋଲ ନଂ.", U"ରୋଲ ନମ୍ବର",     U"ରୋଲ୍ ନମ୍ବର",
                                              U"ଆଧାର ନମ୍ବର",  U"ଆଧାର ନଂ", U"ରେଫରେନ୍ସ ନମ୍ବର", U"ରେଫରେନ୍ସ ନଂ",
                                              U"ଇନଭଏସ୍ ନମ୍ବର", U"ବିଲ୍ ନମ୍ବର", U"ଟ୍ରାକିଂ ନମ୍ବର"};

// Whether the words before `start` and its blank, with a colon or not, are one of `words`.
template <size_t N>
bool after_word(std::u32string_view chars, size_t start, const std::u32string_view (&words)[N]) {
    // Exactly one blank may lie between label and number: the character before it is already
    // compared with the label, apart from one colon.
    if (start == 0 || chars[start - 1] != ' ') {
        return false;
    }
    std::u32string_view before = chars.substr(0, start - 1);
    if (!before.empty() && before.back() == ':') {
        before.remove_suffix(1);
    }
    // Labels with a blank inside work because the whole tail of the text is compared, not one
    // word. The equal-size test comes before the index, which would otherwise fall in front of the
    // text.
    for (const std::u32string_view word : words) {
        if (before.size() >= word.size() && before.substr(before.size() - word.size()) == word &&
            (before.size() == word.size() || boundary(before[before.size() - word.size() - 1]))) {
            return true;
        }
    }
    return false;
}

// A time on the twelve-hour clock after a word for a part of the day, ସକାଳ 10.30 and
// ସକାଳ 10.30ରେ: the point parts hours and minutes, no decimal. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> after_day_part(std::u32string_view chars, size_t start) {
    // The end of the hour's digits plus a point and two digits of minutes: 10.30 from index 5 has
    // its hour end at 7 and clock_end at 10.
    const size_t clock_end = common::digit_run_end(chars, start) + 3;
    std::string_view ending;
    for (const std::string_view e : readings::CASE_ENDINGS) {
        const std::u32string written = text::decode_utf8(e);
        const size_t after = clock_end + written.size();
        // An ending counts only if the word stops behind it, so a short ending is not cut out of a
        // longer one.
        if (ending.empty() && common::starts_with(chars, clock_end, written) &&
            (after == chars.size() || boundary(chars[after]))) {
            ending = e;
        }
    }
    // With an ending the text is cut at clock_end, so that the clock reader finds the time at the
    // end of its text and not glued to letters.
    const std::optional<std::pair<size_t, std::string>> found =
        common::day_part_clock_text(ending.empty() ? chars : chars.substr(0, clock_end), start,
                                    {U"ସକାଳ", U"ସକାଳେ", U"ଦିନ", U"ମଧ୍ୟାହ୍ନ", U"ଅପରାହ୍ନ", U"ସନ୍ଧ୍ୟା", U"ରାତି"});
    if (!found) {
        return std::nullopt;
    }
    // The ending is glued to the last word of the time, and its length is added to the end, so the
    // candidate covers the ending too.
    std::string words;
    datetime::write_clock(words, found->second);
    return std::make_pair(found->first + text::decode_utf8(ending).size(), words + std::string(ending));
}

// Players against players, 1v1 and 5v5: the numbers read, the v kept. Where they end and
// their words.
std::optional<std::pair<size_t, std::string>> versus(std::u32string_view chars, size_t start) {
    // For 5v5 `v` is 1 and `end` is 3, counted from the start. Both sides take one or two digits:
    // end - v counts the v too, hence the 3. A letter or digit behind the second number refuses
    // the text.
    const size_t v = common::digit_run_end(chars, start);
    const size_t end = common::char_at(chars, v) == 'v' ? common::digit_run_end(chars, v + 1) : v;
    if (v == start || v - start > 2 || end <= v + 1 || end - v > 3 ||
        common::is_alphanumeric(common::char_at(chars, end))) {
        return std::nullopt;
    }
    // Each optional in this chain is computed only if the one before it holds, so the last test
    // speaks for all of them; the helpers below follow the same pattern. cardinal refuses a
    // leading zero, so 01v1 has no reading here.
    const std::optional<std::string> left = graph_utils::cardinal(text::encode_utf8(chars.substr(start, v - start)));
    const std::optional<std::string> right =
        left ? graph_utils::cardinal(text::encode_utf8(chars.substr(v + 1, end - v - 1))) : std::nullopt;
    if (!right) {
        return std::nullopt;
    }
    return std::make_pair(end, *left + " v " + *right);
}

// Hours and minutes written short, 2h 15m: the m after the hours is minutes, no metres.
// Where they end and their words.
std::optional<std::pair<size_t, std::string>> hours_minutes(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::hours_minutes(chars, start);
    const std::optional<std::string> hours = shape ? graph_utils::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> minutes = hours ? graph_utils::cardinal(shape->second) : std::nullopt;
    if (!minutes) {
        return std::nullopt;
    }
    // The digits are spoken as whole numbers, 2h 15m as ଦୁଇ ଘଣ୍ଟା ପନ୍ଦର ମିନିଟ୍; a part that
    // cardinal cannot read drops the whole phrase.
    return std::make_pair(shape->end, *hours + " ଘଣ୍ଟା " + *minutes + " ମିନିଟ୍");
}

// A count in thousands written short before a word that counts, 10K ଫଲୋୟର: ଦଶ ହଜାର, no
// kelvins. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> thousands_count(std::u32string_view chars, size_t start) {
    // `digits` has to hold the full count, 10000 for 10K, since cardinal alone makes ଦଶ ହଜାର of
    // it. The list of counted words is what parts this from a temperature or a screen size.
    const std::optional<common::ThousandsCount> count =
        common::thousands_count(chars, start,
                                {U"ଲାଇକ", U"ଫଲୋୟର", U"ଫଲୋଅର", U"ଭ୍ୟୁ", U"ଭ୍ୟୁଜ", U"ସବସ୍କ୍ରାଇବର", U"ପ୍ରଶଂସକ", U"କମେଣ୍ଟ",
                                 U"ସେୟାର", U"ଡାଉନଲୋଡ", U"ପାଦ", U"ସଦସ୍ୟ", U"ଭୋଟ", U"ଲୋକ", U"ଅନୁସରଣକାରୀ", U"ଦର୍ଶକ"});
    const std::optional<std::string> words = count ? graph_utils::cardinal(count->digits) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(count->end, *words);
}

// A height in feet and inches, 5'11": ପାଞ୍ଚ ଫୁଟ ଏଗାର ଇଞ୍ଚ.
std::optional<std::pair<size_t, std::string>> feet_inches(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::feet_inches(chars, start);
    const std::optional<std::string> f = shape ? graph_utils::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> i = f ? graph_utils::cardinal(shape->second) : std::nullopt;
    if (!i) {
        return std::nullopt;
    }
    // Zero inches are not said: 6'0" is ଛଅ ଫୁଟ.
    return std::make_pair(shape->end, *f + " ଫୁଟ" + (shape->second == "0" ? "" : " " + *i + " ଇଞ୍ଚ"));
}

// An emergency or helpline number before an ambulance's or a helpline's word or after a word
// that calls it is said digit by digit: 108 ଆମ୍ବୁଲାନ୍ସ is ଏକ ଶୂନ୍ୟ ଆଠ ଆମ୍ବୁଲାନ୍ସ.
std::optional<std::pair<size_t, std::string>> service_number(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view BEFORE[] = {U"ଡାଏଲ", U"ଡାଏଲ୍", U"ହେଲ୍ପଲାଇନ", U"ହେଲ୍ପଲାଇନ୍", U"ଟୋଲ ଫ୍ରି"};
    static constexpr std::u32string_view AFTER[] = {U"ଆମ୍ବୁଲାନ୍ସ", U"ହେଲ୍ପଲାଇନ", U"ହେଲ୍ପଲାଇନ୍"};
    // Reads up to five digits although the longest service number has four: a longer number then
    // yields five digits, matches no entry and is not mistaken for its first part.
    size_t end = start;
    while (end < chars.size() && end - start < 5 && is_digit(chars[end])) {
        ++end;
    }
    // Compares only the beginning of the next word, so a case ending on ଆମ୍ବୁଲାନ୍ସ does not
    // matter.
    const auto word_after = [&](std::u32string_view w) {
        return common::char_at(chars, end) == ' ' && common::starts_with(chars, end + 1, w);
    };
    static constexpr std::string_view SERVICES[] = {"101", "102", "104", "108", "112", "181", "1064", "1098", "1930"};
    std::string ascii;
    for (size_t k = start; k < end; ++k) {
        // Odia digits are turned into ASCII, so ୧୦୮ finds the entry 108.
        ascii.push_back(static_cast<char>('0' + *graph_utils::digit(chars[k])));
    }
    // Three conditions: the number is listed, no letter or digit is glued to it, and a word before
    // or after it names a service. A plain 108 in a sentence is left to the other readers.
    if (std::find(std::begin(SERVICES), std::end(SERVICES), ascii) == std::end(SERVICES) ||
        common::is_alphanumeric(common::char_at(chars, end)) ||
        (!common::any_word_before(chars, start, BEFORE) &&
         std::none_of(std::begin(AFTER), std::end(AFTER), word_after))) {
        return std::nullopt;
    }
    const std::optional<std::string> words = numbers::digits(text::encode_utf8(chars.substr(start, end - start)));
    return words ? std::optional<std::pair<size_t, std::string>>({end, *words}) : std::nullopt;
}

// A size in inches with a double quote for its mark, 15.6" ଡିସପ୍ଲେ: ପନ୍ଦର ଦଶମିକ ଛଅ ଇଞ୍ଚ୍, as 27″
// is, when no quotation is open.
std::optional<std::pair<size_t, std::string>> inch_size(std::u32string_view chars, size_t start) {
    // Stops at the first character that is no digit; it is used for the whole part and again
    // behind a point.
    const auto digits_end = [&](size_t at) {
        while (at < chars.size() && is_digit(chars[at])) {
            ++at;
        }
        return at;
    };
    size_t end = digits_end(start);
    // A point is taken in only when a digit follows it, so a full stop at the end of a sentence is
    // left out.
    if (end > start && common::char_at(chars, end) == '.' && is_digit(common::char_at(chars, end + 1))) {
        end = digits_end(end + 1);
    }
    const char32_t mark = common::char_at(chars, end);
    // At most six characters, the point included; 15.6 has four. A letter, digit or point just
    // before `start` means that a longer number was cut, and an open quotation makes the mark its
    // closing quote, not inches.
    if (end == start || end - start > 6 || mark != '"' || common::is_alphanumeric(common::char_at(chars, end + 1)) ||
        (start > 0 && (common::is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.')) ||
        common::quote_open(chars, end)) {
        return std::nullopt;
    }
    const std::string number = text::encode_utf8(chars.substr(start, end - start));
    const std::optional<std::string> words =
        number.find('.') == std::string::npos ? graph_utils::cardinal(number) : numbers::decimal(number);
    if (!words) {
        return std::nullopt;
    }
    // end + 1 takes the quote mark into the span, since ଇଞ୍ଚ୍ stands for it.
    return std::make_pair(end + 1, *words + " ଇଞ୍ଚ୍");
}

// A side of a house's or a case's number: its digits one by one when a zero leads them (0153).
std::optional<std::string> slash_side_words(const std::string & digits) {
    // A lone 0 is still a cardinal; 0153 is read as four digits, which cardinal would refuse.
    const std::optional<std::vector<unsigned>> d = graph_utils::digit_values(digits);
    return d && d->size() > 1 && (*d)[0] == 0 ? numbers::digits(digits) : graph_utils::cardinal(digits);
}

// After a seat's, a gate's, a class's, a house's, a bus line's or a law's section's word a capital closes the number, a
// case ending may follow: ସିଟ 11Aରେ is ଏଗାର Aରେ, ଧାରା 498A ଚାରି ଶହ ଅଠାନବେ A, no ampere. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> numbered_letter(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view WORDS[] = {U"ସିଟ",       U"ସିଟ୍",      U"ଆସନ",   U"ରନୱେ",  U"RWY",  U"runway",
                                                    U"ଗେଟ",      U"ଗେଟ୍",     U"କୋଠରୀ", U"ଶ୍ରେଣୀ", U"ନଂ.",  U"ନମ୍ବର",
                                                    U"ପ୍ଲାଟଫର୍ମ",  U"ପ୍ଲାଟଫର୍ମ୍", U"ଧାରା",  U"ଦଫା",   U"Gate", U"Seat",
                                                    U"Platform", U"gate",    U"seat",  U"ବସ୍",    U"ବସ",   U"ରୁଟ୍"};
    // As in service_number, one digit more than the four allowed is read, so that a run of five is
    // recognised and refused.
    size_t end = start;
    while (end < chars.size() && end - start < 5 && is_digit(chars[end])) {
        ++end;
    }
    const char32_t letter = common::char_at(chars, end);
    if (end == start || end - start > 4 || letter < 'A' || letter > 'Z' ||
        !common::any_word_before(chars, start, WORDS)) {
        return std::nullopt;
    }
    size_t after = end + 1;
    for (const std::string_view e : readings::CASE_ENDINGS) {
        const std::u32string ending = text::decode_utf8(e);
        if (chars.substr(end + 1, ending.size()) == ending) {
            // The longest ending wins, because ର is also the beginning of ରେ and stopping there
            // would leave a vowel sign behind.
            after = std::max(after, end + 1 + ending.size());
        }
    }
    if (common::is_alphanumeric(common::char_at(chars, after))) {
        return std::nullopt;
    }
    // One to four digits are left here, which slash_side_words is relied on to read, hence no test
    // before the dereference. The letter and its ending are copied from the text, not spelled.
    return std::make_pair(after, *slash_side_words(text::encode_utf8(chars.substr(start, end - start))) + " " +
                                     text::encode_utf8(chars.substr(end, after - end)));
}

// After a number's word, with a colon too, a slash parts a house's, a case's or a letter's
// numbers: ନଂ 12/3 is ବାର ସ୍ଲାସ୍ ତିନି, no fraction, ସଂଖ୍ୟା: 12/2024 ବାର ସ୍ଲାସ୍ ଦୁଇ ହଜାର ଚଉବିଶ, no
// month. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> numbered_slash(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view WORDS[] = {U"ନଂ", U"ନଂ.", U"ନମ୍ବର", U"ସଂଖ୍ୟା", U"No."};
    // 0x0B66 is the Odia zero, the same base that digit subtracts, so numbers in Odia digits count
    // as well.
    const std::optional<common::SlashNumbers> numbers = common::labelled_slash(chars, start, WORDS, {}, 0x0B66);
    // Both sides go through slash_side_words, so 0153/2024 keeps its zero: ଶୂନ୍ୟ ଏକ ପାଞ୍ଚ ତିନି
    // ସ୍ଲାସ୍ ଦୁଇ ହଜାର ଚଉବିଶ.
    const std::optional<std::string> a = numbers ? slash_side_words(numbers->first) : std::nullopt;
    const std::optional<std::string> b = numbers ? slash_side_words(numbers->second) : std::nullopt;
    if (!a || !b) {
        return std::nullopt;
    }
    return std::make_pair(numbers->end, *a + " ସ୍ଲାସ୍ " + *b);
}

// A cricket score, runs for wickets, before ରନ or after the overs or the score (20 ଓଭରରେ 180/5,
// ସ୍କୋର 180/5): ପାଞ୍ଚ ୱିକେଟରେ ଏକ ଶହ ଅଶୀ, no fraction. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> cricket_score(std::u32string_view chars, size_t start) {
    // Two tries with different cue words: first ରନ or ଓଭର, then ସ୍କୋର when that finds nothing.
    std::optional<common::NumberPair> shape = common::cricket_score(chars, start, {{U"ରନ"}, U"ଓଭର"});
    if (!shape) {
        shape = common::cricket_score(chars, start, {{}, U"ସ୍କୋର"});
    }
    const std::optional<std::string> runs = shape ? graph_utils::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> wickets = runs ? graph_utils::cardinal(shape->second) : std::nullopt;
    if (!wickets) {
        return std::nullopt;
    }
    // The wickets are said before the runs, the reverse of the written order, so 180/5 begins with
    // ପାଞ୍ଚ.
    return std::make_pair(shape->end, *wickets + " ୱିକେଟରେ " + *runs);
}

// A race time past the hours of a day, 25:30, or a pace before /km, 5:20/km: minutes and
// seconds, ପଚିଶ ମିନିଟ୍ ତିରିଶ ସେକେଣ୍ଡ, no clock time. Where it ends and its words.
std::optional<std::pair<size_t, std::string>> race_time(std::u32string_view chars, size_t start) {
    // A time or pace without a glued ending is settled here; the search for an ending below runs
    // only when this finds nothing.
    std::optional<common::RaceTime> shape = common::race_or_pace(chars, start, U"କି.ମି");
    // An ending glued to a race time joins its last word: 52:14ରେ ... ସେକେଣ୍ଡରେ.
    std::u32string_view ending;
    if (!shape) {
        // Two digits at most, a colon and two digits: the rest race_time checks.
        const size_t colon = start + (common::is_ascii_digit(common::char_at(chars, start + 1)) ? 2 : 1);
        const size_t glued = common::char_at(chars, colon) == ':' ? colon + 3 : start;
        // The Odia block. An ending must not be followed by another character of it, so ର is not
        // accepted where the text has ରେ.
        const auto odia = [](char32_t c) { return c >= 0x0B00 && c <= 0x0B7F; };
        for (const std::u32string_view e : {U"ରେ", U"ରୁ", U"ର", U"କୁ"}) {
            if (common::starts_with(chars, glued, e) && !odia(common::char_at(chars, glued + e.size()))) {
                ending = e;
            }
        }
        // The text is cut before the ending, as race_time would otherwise see letters glued to the
        // seconds; the end is moved behind the ending afterwards.
        shape = ending.empty() ? std::nullopt : common::race_time(chars.substr(0, glued), start);
        if (shape) {
            shape->end += ending.size();
        }
    }
    // cardinal refuses a leading zero, so minutes and seconds have to arrive without one, and zero
    // seconds as a single "0".
    const std::optional<std::string> m = shape ? graph_utils::cardinal(shape->minutes) : std::nullopt;
    const std::optional<std::string> s = m ? graph_utils::cardinal(shape->seconds) : std::nullopt;
    if (!s) {
        return std::nullopt;
    }
    std::string words = *m + " ମିନିଟ୍";
    if (shape->seconds != "0") {
        words += " " + *s + " ସେକେଣ୍ଡ";
    }
    if (!ending.empty()) {
        // ମିନିଟ୍ without its virama.
        const bool virama = shape->seconds == "0";
        // The ending joins the last word. ସେକେଣ୍ଡ takes it directly, but with zero seconds the
        // words end in ମିନିଟ୍, whose virama of three bytes is removed first: ମିନିଟ୍ and ରେ become
        // ମିନିଟରେ.
        words = words.substr(0, words.size() - (virama ? std::string_view("୍").size() : 0)) + text::encode_utf8(ending);
    }
    return std::make_pair(shape->end, shape->pace ? words + " ପ୍ରତି କିଲୋମିଟର" : words);
}

// A season and an episode written short, S01E05: ସିଜନ୍ ଏକ ଏପିସୋଡ୍ ପାଞ୍ଚ. Where they end and
// their words.
std::optional<std::pair<size_t, std::string>> season_episode(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::season_episode(chars, start);
    const std::optional<std::string> season = shape ? graph_utils::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> episode = season ? graph_utils::cardinal(shape->second) : std::nullopt;
    if (!episode) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, "ସିଜନ୍ " + *season + " ଏପିସୋଡ୍ " + *episode);
}

// A tyre's load index and speed letter after its size, 205/55 R16 91V: ଏକାନବେ V, no volts.
// Where they end and their words.
std::optional<std::pair<size_t, std::string>> tyre_load_index(std::u32string_view chars, size_t start) {
    // An end equal to `start` means no load index. Otherwise the last character is the speed
    // letter and the digits lie before it: 91V is split into 91 and V.
    const size_t end = common::tyre_load_index_end(chars, start);
    const std::optional<std::string> index =
        end == start ? std::nullopt : graph_utils::cardinal(text::encode_utf8(chars.substr(start, end - 1 - start)));
    if (!index) {
        return std::nullopt;
    }
    return std::make_pair(end, *index + " " + text::encode_utf8(chars.substr(end - 1, 1)));
}

// A fiscal year or a quarter of a year, FY2024-25 or Q1/2026: the letters, then the year as a
// year, no digits one by one (FY ଦୁଇ ହଜାର ଚଉବିଶ ରୁ ପଚିଶ, Q ଏକ ଦୁଇ ହଜାର ଛବିଶ).
std::optional<std::pair<size_t, std::string>> fiscal_year(std::u32string_view chars, size_t start) {
    return common::fiscal_words(chars, start, graph_utils::cardinal, " ରୁ ", "");
}

// A fiscal or school year beside its word is one year's name: 2023-24 ଆର୍ଥିକ ବର୍ଷରେ is ଦୁଇ
// ହଜାର ତେଇଶ-ଚଉବିଶ ଆର୍ଥିକ ବର୍ଷରେ.
std::optional<std::pair<size_t, std::string>> named_fiscal_year(std::u32string_view chars, size_t start) {
    // The first year goes through datetime::year, the second through cardinal, and a hyphen
    // without blanks binds them into one name; the ending that came with the year is put back
    // behind it.
    const std::optional<common::FiscalYear> fiscal =
        common::fiscal_year_beside(chars, start, {U"ଆର୍ଥିକ ବର୍ଷ", U"ଶିକ୍ଷାବର୍ଷ"}, 0x0B66);
    const auto first = fiscal ? datetime::year(fiscal->first) : std::nullopt;
    const std::optional<std::string> second = first ? graph_utils::cardinal(fiscal->second) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    return std::make_pair(fiscal->end, first->first + "-" + *second + fiscal->ending);
}

// Chapter and verse after a book of the Bible, ଯୋହନ 3:16, are no clock time: ଅଧ୍ୟାୟ ତିନି
// ପଦ ଷୋଳ; a range of verses may follow. Where they end and their words.
std::optional<std::pair<size_t, std::string>> after_book(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view BOOKS[] = {
        U"ଆଦିପୁସ୍ତକ", U"ଯାତ୍ରାପୁସ୍ତକ", U"ଗୀତସଂହିତା", U"ହିତୋପଦେଶ", U"ଯିଶାଇୟ", U"ଯିରିମିୟ", U"ଦାନିୟେଲ",
        U"ମାଥିଉ",     U"ମାର୍କ",       U"ଲୂକ",       U"ଯୋହନ",     U"ପ୍ରେରିତ",  U"ରୋମୀୟ",   U"କରିନ୍ଥୀୟ",
        U"ଗାଲାତୀୟ",   U"ଏଫିସୀୟ",      U"ଫିଲିପ୍ପୀୟ",  U"କଲସୀୟ",    U"ଏବ୍ରୀ",    U"ଯାକୁବ",   U"ପିତର",
        U"ପ୍ରକାଶିତ ବାକ୍ୟ"};
    // The book's name has to end right before the blank and begin at a boundary: the name covers
    // the characters up to start - 2, so start - 2 - w.size() is the one in front of it.
    const bool book = start >= 2 && chars[start - 1] == ' ' &&
                      std::any_of(std::begin(BOOKS), std::end(BOOKS), [&](std::u32string_view w) {
                          return start - 1 >= w.size() && chars.substr(start - 1 - w.size(), w.size()) == w &&
                                 (start - 1 == w.size() || boundary(chars[start - 2 - w.size()]));
                      });
    // One to three digits from `at`, no digit after them: their words and where they end.
    const auto number_at = [&](size_t at) -> std::optional<std::pair<size_t, std::string>> {
        // The whole run is measured before its length is tested, so a number of four digits is
        // refused, not cut to three.
        size_t end = at;
        while (end < chars.size() && is_digit(chars[end])) {
            ++end;
        }
        const std::optional<std::string> words =
            end > at && end - at <= 3 ? graph_utils::cardinal(text::encode_utf8(chars.substr(at, end - at))) : std::nullopt;
        return words ? std::optional<std::pair<size_t, std::string>>({end, *words}) : std::nullopt;
    };
    // Chapter, colon and verse are looked for only after a known book; without one 3:16 is left to
    // the clock readers.
    const auto chapter = book ? number_at(start) : std::nullopt;
    const bool colon = chapter && chapter->first < chars.size() && chars[chapter->first] == ':';
    const auto verse = colon ? number_at(chapter->first + 1) : std::nullopt;
    if (!verse) {
        return std::nullopt;
    }
    // A range of verses, 1:1-3: ପଦ ଏକ ରୁ ତିନି.
    const bool dash = verse->first < chars.size() && (chars[verse->first] == '-' || chars[verse->first] == U'–');
    // When no number follows the dash, the reading ends at the verse and leaves the dash outside,
    // 3:16 out of 3:16-.
    if (const auto last = dash ? number_at(verse->first + 1) : std::nullopt) {
        return std::make_pair(last->first, "ଅଧ୍ୟାୟ " + chapter->second + " ପଦ " + verse->second + " ରୁ " + last->second);
    }
    return std::make_pair(verse->first, "ଅଧ୍ୟାୟ " + chapter->second + " ପଦ " + verse->second);
}

// Called once for each character added to a span, in order. The flags switch one way only, so they
// describe the whole text so far and would be wrong after taking characters off again.
void update(Span & s, char32_t c) {
    const std::optional<unsigned> d = graph_utils::digit(c);
    if (d) {
        // The text is empty only at the first character, so zero_first tells of a zero that opens
        // the span, not of one later on.
        if (s.text.empty()) {
            s.zero_first = *d == 0;
        }
        s.digit = true;
        ++s.digits;
        constexpr uint64_t MAX = std::numeric_limits<uint64_t>::max();
        // Once value * 10 + d would pass the maximum, the value sticks at the maximum; that is
        // above SPOKEN_LIMIT, so spell_into writes nothing for it.
        s.value = s.value > (MAX - *d) / 10 ? MAX : s.value * 10 + *d;
    } else {
        s.all_digits = false;
    }
    s.space = s.space || c == ' ';
    s.fraction = s.fraction || is_fraction(c);
    s.separator = s.separator || c == '.' || c == ',';
    s.latin = s.latin || common::is_ascii_letter(c);
    s.colon = s.colon || c == ':';
    s.hyphen = s.hyphen || c == '-';
    s.slash = s.slash || c == '/';
    s.currency = s.currency || is_currency(c);
    text::append_utf8(s.text, c);
}

// A cheap gate before the ordinal reader: it looks at the ending alone, so a word that merely ends
// in ଶ passes as well.
bool ordinal_end(std::string_view t) {
    for (const std::string_view suffix : {"ମ", "ୟ", "ର୍ଥ", "ଷ୍ଠ", "ଶ", "th", "st", "nd", "rd"}) {
        if (common::ends_with(t, suffix)) {
            return true;
        }
    }
    return false;
}

// Words after which a Roman numeral is a number, and words before which it is one.
constexpr std::string_view SECTION_WORDS[] = {
    "ଅଧ୍ୟାୟ", "ଭାଗ", "ଖଣ୍ଡ", "ପର୍ବ", "ଶ୍ରେଣୀ", "ଧାରା", "ଅନୁଚ୍ଛେଦ", "ପରିଚ୍ଛେଦ",
    "Chapter", "Part", "Volume", "Section", "Act", "Scene",
};
// ଶତାବ୍ଦୀର has an entry of its own because the whole word is compared, without taking off a case
// ending.
constexpr std::string_view AFTER_WORDS[] = {"Century", "ଭାଗ", "ଅଧ୍ୟାୟ", "ଶତାବ୍ଦୀ", "ଶତାବ୍ଦୀର"};

// The first bytes of a list of words: a word that begins otherwise is not in the list,
// which is answered without comparing it with every entry.
template <size_t N>
std::bitset<256> leads_of(const std::string_view (&words)[N]) {
    std::bitset<256> leads;
    for (const std::string_view w : words) {
        if (!w.empty()) {
            leads.set(static_cast<unsigned char>(w[0]));
        }
    }
    return leads;
}

bool may_lead(const std::bitset<256> & leads, std::string_view word) {
    // The cast matters: Odia words begin with byte 0xE0, which is negative in a signed char and
    // would give an index outside the set. As that byte is common to them, the filter mainly
    // spares Latin words the comparison.
    return !word.empty() && leads.test(static_cast<unsigned char>(word[0]));
}

bool context_word(std::string_view word) {
    // Built on the first call from both lists; a word added to either list is covered without a
    // change here.
    static const std::bitset<256> LEADS = leads_of(SECTION_WORDS) | leads_of(lexical::REGNAL_WORDS);
    return may_lead(LEADS, word) &&
           (common::contains(SECTION_WORDS, word) || common::contains(lexical::REGNAL_WORDS, word));
}

// An overload with another task than the template above: that one looks back in the text for a
// label, this one tests a single word.
bool after_word(std::string_view word) {
    static const std::bitset<256> LEADS = leads_of(AFTER_WORDS);
    return may_lead(LEADS, word) && common::contains(AFTER_WORDS, word);
}

// A Roman numeral beside a context word, the two split at byte `at`.
std::optional<std::string> roman_at(std::string_view text, size_t at) {
    // The separator is one ASCII byte, so the right part begins at at + 1; both parts are then
    // compared as a whole, so a third word makes the match fail.
    const std::string_view left = text.substr(0, at);
    const std::string_view right = text.substr(at + 1);
    const char separator = text[at];
    if (context_word(left)) {
        const std::optional<unsigned> value = lexical::roman_value(right);
        // A context word on the left settles the case: without a numeral on its right nothing else
        // is tried.
        if (!value) {
            return std::nullopt;
        }
        // After a king's or queen's name the numeral is an ordinal, said before the name:
        // ଏଲିଜାବେଥ II is ଦ୍ୱିତୀୟ ଏଲିଜାବେଥ.
        if (common::contains(lexical::REGNAL_WORDS, left) && left != "ପୋପ" && left != "Pope") {
            // Indexed by the value itself, with an empty entry for 0, which roman_value never
            // returns. Above ten the ending ତମ is added to the cardinal: Louis XIV is ଚଉଦତମ Louis.
            static constexpr std::string_view ORDINALS[] = {"",      "ପ୍ରଥମ", "ଦ୍ୱିତୀୟ", "ତୃତୀୟ", "ଚତୁର୍ଥ", "ପଞ୍ଚମ",
                                                            "ଷଷ୍ଠ", "ସପ୍ତମ", "ଅଷ୍ଟମ",  "ନବମ",  "ଦଶମ"};
            const std::string ordinal = *value <= 10 ? std::string(ORDINALS[*value])
                                                     : std::string(graph_utils::NUMBER_WORDS[*value]) + "ତମ";
            return ordinal + " " + std::string(left);
        }
        // The pope and the section words end here and keep the written order and separator: Pope X
        // is Pope ଦଶ, Part-IV is Part-ଚାରି.
        return std::string(left) + separator + std::string(graph_utils::NUMBER_WORDS[*value]);
    }
    // The other order, numeral first: XIV Century gives ଚଉଦ Century.
    if (after_word(right)) {
        if (const std::optional<unsigned> value = lexical::roman_value(left)) {
            return std::string(graph_utils::NUMBER_WORDS[*value]) + separator + std::string(right);
        }
    }
    return std::nullopt;
}

void roman(const Span & s, std::vector<lattice::Candidate> & out) {
    // The blank is tried before the hyphen, each at its first place in the span, and one reading
    // at most is added.
    for (const char separator : {' ', '-'}) {
        const size_t at = s.text.find(separator);
        if (at == std::string::npos) {
            continue;
        }
        if (std::optional<std::string> reading = roman_at(s.text, at)) {
            push(out, s.end, ROMAN_WEIGHT, ROMAN_ID, std::move(*reading));
            return;
        }
    }
}

// A subscript digit is written E2 82 80-89 (E2 82 above those are currency signs).
bool has_subscript_digit(std::string_view text) {
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '\xE2' && text[i + 1] == '\x82' && static_cast<unsigned char>(text[i + 2]) <= 0x89) {
            return true;
        }
    }
    return false;
}

// Opens a span to the electronic reader when it has a mark or a shape typical of addresses, codes
// and formulas; digits mixed with Latin letters are enough, as in G20.
bool technical(const Span & s) {
    return s.text.find_first_of(".@^") != std::string::npos || common::starts_with(s.text, "#") ||
           s.text.find("\u00B2") != std::string::npos || has_subscript_digit(s.text) ||
           s.text.find("\u00B3") != std::string::npos || common::starts_with(s.text, "http://") ||
           common::starts_with(s.text, "https://") || (s.digit && s.latin);
}

// A comparison sign before a number or a quantity, said before it (ଅତି କମରେ ଅଠର) or after
// it (ଦଶ ଠାରୁ କମ୍), and a root after it in the genitive (ଷୋହଳର ବର୍ଗମୂଳ); a plus sign only
// before a quantity or a short count standing alone (+4), never as a telephone number's.
struct Comparison {
    std::string_view sign;
    // `before` ends and `after` begins with the blank it needs, because comparison joins the parts
    // without one; the genitive of √ is glued on, so its text begins with no blank.
    std::string_view before;
    std::string_view after;
};

constexpr Comparison COMPARISONS[] = {
    {"~", "ପ୍ରାୟ ", ""},       {"≈", "ପ୍ରାୟ ", ""},       {"≥", "ଅତି କମରେ ", ""}, {"≤", "ସର୍ବାଧିକ ", ""},
    {"<", "", " ଠାରୁ କମ୍"}, {">", "", " ଠାରୁ ଅଧିକ"}, {"+", "ପ୍ଲସ୍ ", ""},
    {"√", "", "ର ବର୍ଗମୂଳ"},
};

// These ids are a thousand apart, which leaves room for the neighbours that push hands out.
constexpr int32_t COMPARISON_ID = 13000;
constexpr int32_t ZONE_ID = 14000;  // time zones and coordinates
constexpr int32_t POWER_ID = 15000;

void comparison(std::u32string_view chars, const Span & s, std::vector<lattice::Candidate> & out) {
    // The first sign that opens the span decides, and every path behind that test returns, so a
    // span is read for one sign at most.
    for (const Comparison & c : COMPARISONS) {
        if (!common::starts_with(s.text, c.sign)) {
            continue;
        }
        std::string_view rest = std::string_view(s.text).substr(c.sign.size());
        // One blank after the sign is allowed, so ≥ 18 is read like ≥18.
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        if (rest.empty()) {
            return;
        }
        // A gain or a loss of money, +₹50: ପ୍ଲସ୍ ପଚାଶ ଟଙ୍କା.
        if (c.sign == "+" && text::among(U"₹$€£¥", common::first_char(rest))) {
            for (const std::string & r : measure_money::money_single(rest)) {
                push(out, s.end, readings::READING_WEIGHT, COMPARISON_ID, std::string(c.before) + r);
            }
            return;
        }
        // A sign before a word, not a number, gets no reading here.
        if (!graph_utils::digit(common::first_char(rest))) {
            return;
        }
        // A quantity is read behind any of the signs, a bare number behind + only under the
        // conditions below.
        measure_money::Readings list = measure_money::single_measure(rest);
        // A decimal is no telephone number: a plus before it is a gain (+0.45, +350.25).
        const size_t point = rest.find('.');
        // Digits on both sides of the first point and nothing else: 0.45 passes, .45 and 1.2.3 do
        // not.
        const bool decimal = point != std::string_view::npos && point > 0 && point + 1 < rest.size() &&
                             common::all_ascii_digits(rest.substr(0, point)) &&
                             common::all_ascii_digits(rest.substr(point + 1));
        // s.end counts characters and `rest` is UTF-8, so its length is taken after decoding: for
        // "+ 4" ending at 3 the number begins at 2.
        const size_t rest_start = s.end - text::decode_utf8(rest).size();
        if (c.sign != "+" || decimal || common::short_count(chars, rest_start, s.end) ||
            common::comma_grouped_count(chars, rest_start, s.end)) {
            const measure_money::Readings numbers = measure_money::number(rest);
            list.insert(list.end(), numbers.begin(), numbers.end());
        }
        for (const std::string & r : list) {
            push(out, s.end, readings::READING_WEIGHT, COMPARISON_ID, std::string(c.before) + r + std::string(c.after));
        }
        return;
    }
}

// An angle in degrees, minutes and seconds and a coordinate's direction: 12°34′56″, 13°04′N.
std::optional<std::string> coordinate(std::string_view text) {
    static constexpr std::string_view MARKS[] = {"ଡିଗ୍ରୀ", "ମିନିଟ୍", "ସେକେଣ୍ଡ"};
    // Indexed by the side of decimal_degrees and passed to angle_words by position, so the order
    // must not change.
    static constexpr std::string_view SIDES[] = {"ଉତ୍ତର", "ଦକ୍ଷିଣ", "ପୂର୍ବ", "ପଶ୍ଚିମ"};
    // In decimal degrees, 20.27°N: କୋଡ଼ିଏ ଦଶମିକ ଦୁଇ ସାତ ଡିଗ୍ରୀ ଉତ୍ତର.
    if (const std::optional<common::DecimalDegrees> d = common::decimal_degrees(text)) {
        const std::optional<std::string> whole = graph_utils::cardinal(d->whole);
        const std::optional<std::string> part = numbers::digits(d->fraction);
        // If either part has no words, the text still goes on to angle_words.
        if (whole && part) {
            return *whole + " ଦଶମିକ " + *part + " ଡିଗ୍ରୀ " + std::string(SIDES[d->side]);
        }
    }
    return common::angle_words(text, {SIDES[0], SIDES[1], SIDES[2], SIDES[3]},
                               [](size_t mark, const std::string & value) {
                                   // `mark` is 0 for degrees, 1 for minutes and 2 for seconds. The
                                   // value is dereferenced unchecked, so it has to arrive as
                                   // digits that cardinal reads, 4 for 04.
                                   return *graph_utils::cardinal(value) + " " + std::string(MARKS[mark]);
                               });
}

// A power of a number written with superscript digits: 10⁶ is ଦଶ ଘାତ ଛଅ, 10⁻³ ଦଶ ଘାତ ଋଣ ତିନି.
std::optional<std::string> superscript_power(std::string_view text) {
    const std::optional<common::SuperscriptPower> p = common::superscript_power(text::decode_utf8(text));
    const std::optional<std::string> base = p ? graph_utils::cardinal(p->base) : std::nullopt;
    const std::optional<std::string> power = base ? graph_utils::cardinal(p->exponent) : std::nullopt;
    // The minus of the exponent is kept apart from its digits and said as ଋଣ behind ଘାତ.
    return power ? std::optional<std::string>(*base + " ଘାତ " + (p->minus ? "ଋଣ " : "") + *power) : std::nullopt;
}

// A number in scientific notation: 1.5e-3 is 1.5 times ten to the power minus three.
std::optional<std::string> e_notation(std::string_view text) {
    const std::optional<common::ENotation> parts = common::e_notation(text, 0x0B66);
    const std::optional<std::string> whole = parts ? graph_utils::cardinal(parts->whole) : std::nullopt;
    const std::optional<std::string> power = parts ? graph_utils::cardinal(parts->exponent) : std::nullopt;
    if (!whole || !power) {
        return std::nullopt;
    }
    std::string words = *whole;
    // Without decimals the point is not said: 2e5 is ଦୁଇ ଗୁଣନ ଦଶ ଘାତ ପାଞ୍ଚ.
    if (!parts->fraction.empty()) {
        words += " ଦଶମିକ " + *numbers::digits(parts->fraction);
    }
    return words + " ଗୁଣନ ଦଶ ଘାତ " + (parts->minus ? "ଋଣ " : "") + *power;
}

// An Odia name and its number, ଚନ୍ଦ୍ରୟାନ-3 or କୋଭିଡ-19: the name, then the number, and a
// case ending after it (ଚନ୍ଦ୍ରୟାନ-3ର).
std::optional<std::string> named_number(std::string_view text) {
    // Splits at the first hyphen, so the caller has to make sure there is one; emit tests
    // Span::hyphen.
    const size_t dash = text.find('-');
    const std::u32string name = text::decode_utf8(text.substr(0, dash));
    std::string_view number = text.substr(dash + 1);
    std::string_view ending;
    for (const std::string_view e : readings::CASE_ENDINGS) {
        // Something has to be left before the ending, and the first entry that fits is taken.
        if (ending.empty() && number.size() > e.size() && common::ends_with(number, e)) {
            ending = e;
        }
    }
    number.remove_suffix(ending.size());
    // The range stops below the Odia digits at 0x0B66, so a name with a digit in it is refused, as
    // is one with a Latin letter.
    const bool letters = !name.empty() && letter_first(name[0]) &&
                         std::all_of(name.begin(), name.end(), [](char32_t c) { return c >= 0x0B01 && c <= 0x0B63; });
    const std::optional<std::vector<unsigned>> digits = graph_utils::digit_values(number);
    // One to three digits, which leaves years such as 2024 to other readers.
    if (!letters || !digits || digits->empty() || digits->size() > 3) {
        return std::nullopt;
    }
    return std::string(text.substr(0, dash)) + " " + *graph_utils::cardinal(number) + std::string(ending);
}

// Sends one finished span to the readers whose precondition its flags meet; several may add
// candidates for the same end, and their weights tell them apart. The flags spare the readers
// spans of the wrong shape, so a reader that learns a new shape may need its gate here widened as
// well.
void emit(std::u32string_view chars, const Span & s, std::vector<lattice::Candidate> & out) {
    comparison(chars, s, out);
    // Blanks and Latin letters shut this out, so a code such as A-3 goes to the electronic reader
    // instead.
    if (std::optional<std::string> named =
            s.hyphen && s.digit && !s.space && !s.latin ? named_number(s.text) : std::nullopt) {
        push(out, s.end, ELECTRONIC_WEIGHT, ELECTRONIC_ID, std::move(*named));
    }
    // A tyre size, 205/55 R16: its numbers with ବାଇ for the slash, then its letters, no fraction.
    if (const std::optional<common::TyreSize> tyre = s.slash && s.latin ? common::tyre_size(s.text) : std::nullopt) {
        // The numbers are read by cardinal and the letters stay as written: ଦୁଇ ଶହ ପାଞ୍ଚ ବାଇ
        // ପଞ୍ଚାବନ R ଷୋଳ. There is no test before the dereferences, so tyre_size has to deliver
        // numbers that cardinal accepts.
        push(out, s.end, readings::READING_WEIGHT, ELECTRONIC_ID,
             *graph_utils::cardinal(tyre->width) + " ବାଇ " + *graph_utils::cardinal(tyre->ratio) + " " +
                 std::string(tyre->letters) + " " + *graph_utils::cardinal(tyre->rim));
    }
    if (std::optional<std::string> zone = s.latin && s.digit ? datetime::zone_offset(s.text) : std::nullopt) {
        push(out, s.end, readings::READING_WEIGHT, ZONE_ID, std::move(*zone));
    }
    if (std::optional<std::string> place = s.digit ? coordinate(s.text) : std::nullopt) {
        push(out, s.end, readings::READING_WEIGHT, ZONE_ID, std::move(*place));
    }
    if (std::optional<std::string> power = s.digit ? superscript_power(s.text) : std::nullopt) {
        push(out, s.end, readings::READING_WEIGHT, POWER_ID, std::move(*power));
    }
    // A power of ten before its unit, 10⁸ km: ଦଶ ଘାତ ଆଠ କିଲୋମିଟର.
    if (const size_t blank = s.digit ? s.text.rfind(' ') : std::string::npos; blank != std::string::npos) {
        // The last blank parts power and unit. The unit must equal a key as a whole; an ending
        // that merely matches, like m in km, is not enough. Without a power or with an empty unit
        // the lookup is skipped, and end() stands for no entry.
        const std::optional<std::string> power = superscript_power(std::string_view(s.text).substr(0, blank));
        const std::string_view unit = std::string_view(s.text).substr(blank + 1);
        const auto entry = power && !unit.empty() ? measure_money::units().find(common::last_char(unit))
                                                  : measure_money::units().end();
        if (entry != measure_money::units().end()) {
            for (const measure_money::Unit & u : entry->second) {
                if (u.key == unit) {
                    push(out, s.end, readings::READING_WEIGHT, POWER_ID, *power + " " + u.words);
                    break;
                }
            }
        }
    }
    if (std::optional<std::string> scientific = s.digit && s.latin ? e_notation(s.text) : std::nullopt) {
        push(out, s.end, readings::READING_WEIGHT, POWER_ID, std::move(*scientific));
    }
    // A bare run of digits is finished here: digit_run alone decides what is proposed, and the raw
    // candidate at the end is not reached.
    if (s.all_digits) {
        readings::digit_run(s, out);
        return;
    }
    // True means that the span was a signed number and nothing further should be tried on it.
    if (!s.space && readings::signed_number(s, out)) {
        return;
    }
    if (!s.space && lexical::whitelist(s.text)) {
        // The text stays empty; materialize looks the replacement up again by the same span when
        // it is needed.
        out.push_back({{}, s.end, WHITELIST_WEIGHT, WHITELIST_ID});
    }
    // roman_at needs a blank or a hyphen to split at.
    if (s.space || s.hyphen) {
        roman(s, out);
    }
    if (s.digit) {
        if (s.colon) {
            // A span with a colon is tried as a clock time and not as a date; without one the date
            // comes first, and the clock is tried only beside Latin letters.
            readings::clock(s, out);
        } else {
            readings::dates(s, out);
            // A bare hour before its mark, 10 AM, or one with a point, 8.30am.
            if (s.latin) {
                readings::clock(s, out);
            }
        }
    }
    // Odia writes the rupee ଟ. too (ଟ. 500).
    if (s.latin || s.currency || common::starts_with(s.text, "ଟ.")) {
        readings::money(s, out);
    }
    if (ordinal_end(s.text)) {
        readings::ordinals(s, out);
    }
    // No gate stands in front of the decimals: this reader sees each span that gets this far.
    readings::decimals(s, out);
    // A telephone number has to open with + or a bracket or have the shape of a mobile number.
    if (common::starts_with(s.text, "+") || common::starts_with(s.text, "(") || readings::mobile_shaped(s.text)) {
        readings::telephone(s, out);
    }
    // A colon rules out cardinals, and measures too unless a fraction sign is present.
    if (!s.colon) {
        readings::cardinals(s, out);
    }
    if (!s.colon || s.fraction) {
        readings::measures(s, out);
        if (s.fraction || s.slash) {
            readings::fractions(s, out);
        }
    }
    // A video's lines, 1080p: ଏକ ହଜାର ଅଶୀ p, no digits one by one.
    for (const std::string_view lines : {"480p", "720p", "1080p", "1440p", "2160p"}) {
        if (s.text == lines) {
            // The p is cut off for cardinal and put back, 720p becoming ସାତ ଶହ କୋଡ଼ିଏ p. The list
            // is of whole spans, so 720p60 does not match.
            push(out, s.end, WHITELIST_WEIGHT, readings::NUMBER_ID,
                 *graph_utils::cardinal(lines.substr(0, lines.size() - 1)) + " p");
        }
    }
    if (!s.space && technical(s)) {
        for (std::string & reading : electronic::electronic(s.text)) {
            push(out, s.end, ELECTRONIC_WEIGHT, ELECTRONIC_ID, std::move(reading));
        }
        // A case ending glued to a code that ends in digits, G20ରେ: G କୋଡ଼ିଏରେ.
        for (const std::string_view e : readings::CASE_ENDINGS) {
            // If the ending is longer than the span, the subtraction wraps round and substr
            // returns the whole text; the ends_with test below then refuses it.
            const std::string_view code = std::string_view(s.text).substr(0, s.text.size() - e.size());
            // The last byte is tested, so the code has to end in an ASCII digit; the last byte of
            // an Odia digit is no digit by itself.
            if (s.latin && common::ends_with(s.text, e) && !code.empty() &&
                is_digit(static_cast<unsigned char>(code.back()))) {
                for (std::string & reading : electronic::electronic(code)) {
                    push(out, s.end, ELECTRONIC_WEIGHT, ELECTRONIC_ID, reading + std::string(e));
                }
            }
        }
    }
    // The text as written stays available for a span without blanks, also when no reader knew it.
    // materialize copies it from the input.
    if (!s.space) {
        out.push_back({{}, s.end, readings::RAW_WEIGHT, readings::RAW_ID});
    }
}

// Writes a number whose candidate was added without text. The sign is said first and cut off, then
// the weight chooses between digits one by one and a whole number. Only the first character is
// looked at for a sign, and ± gives two words.
void write_number(std::u32string_view span, const lattice::Candidate & candidate, std::string & tag) {
    if (!span.empty() && (span[0] == '-' || span[0] == U'−')) {
        tag += MINUS_WORD;
        tag += NBSP;
        span.remove_prefix(1);
    } else if (!span.empty() && span[0] == '~') {
        tag += "ପ୍ରାୟ";
        tag += NBSP;
        span.remove_prefix(1);
    } else if (!span.empty() && span[0] == U'±') {
        tag += "ପ୍ଲସ୍";
        tag += NBSP;
        tag += "ମାଇନସ୍";
        tag += NBSP;
        span.remove_prefix(1);
    }
    // DIGITWISE_WEIGHT serves as a flag here: 108 with it is ଏକ ଶୂନ୍ୟ ଆଠ, and with another weight
    // ଏକ ଶହ ଆଠ, so no other kind of number may share its value.
    if (candidate.weight == readings::DIGITWISE_WEIGHT) {
        for (size_t i = 0; i < span.size(); ++i) {
            if (i > 0) {
                tag += NBSP;
            }
            if (const std::optional<unsigned> d = graph_utils::digit(span[i])) {
                tag += graph_utils::NUMBER_WORDS[*d];
            }
        }
        return;
    }
    uint64_t value = 0;
    // Characters that are no digits are passed over, so 1,234 becomes 1234. An overflow sticks at
    // the maximum, for which spell_into writes nothing.
    for (const char32_t c : span) {
        if (const std::optional<unsigned> d = graph_utils::digit(c)) {
            value = value > (std::numeric_limits<uint64_t>::max() - *d) / 10 ? std::numeric_limits<uint64_t>::max()
                                                                               : value * 10 + *d;
        }
    }
    // NUMBER_ID asks for ଶହେ at a lone hundred, any other id for ଏକ ଶହ. This matches push, which
    // gives the ଏକ ଶହ form a neighbouring id.
    graph_utils::spell_into(tag, value, NBSP, candidate.id != readings::NUMBER_ID);
}

}  // namespace

// Marks bound spans and are the characters Punct answers for, so a character added here changes
// both.
bool is_mark(char32_t c) {
    if (c < 128) {
        return ASCII_MARKS.find(static_cast<char>(c)) != std::string_view::npos;
    }
    if (c == 0xAB || c == 0xBB || c == 0x964 || c == 0x965) {
        return true;
    }
    // A bit set counted from U+2013: 0x80E63 has bits 0, 1, 5, 6, 9, 10, 11 and 19, which are the
    // dashes U+2013 and U+2014, the quotes U+2018, U+2019, U+201C, U+201D and U+201E, and the
    // ellipsis U+2026. The range test comes first and keeps the shift at 19 or less.
    return c >= 0x2013 && c <= 0x2026 && ((0x80E63u >> (c - 0x2013)) & 1u) != 0;
}

// Adds a reading with finished text; `end` is the index behind its last character. A reading with
// ଶହେ is added twice, first with ଏକ ଶହ in its place under a neighbouring id, the one below for a
// text that begins with ଋଣ and the one above otherwise. ଶହେ ଟଙ୍କା thus also yields ଏକ ଶହ ଟଙ୍କା, at
// the same weight.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, int32_t id, std::string words) {
    if (words.find("ଶହେ") != std::string::npos) {
        const int32_t variant = common::starts_with(words, "ଋଣ ") ? id - 1 : id + 1;
        out.push_back({name_tag(replace_all(words, "ଶହେ", "ଏକ ଶହ")), end, weight, variant});
    }
    out.push_back({name_tag(words), end, weight, id});
}

// Works in two stages. First come phrases that the growing span cannot judge, because their
// meaning hangs on words beside it or on a fixed shape; these are added at WHITELIST_WEIGHT. Then
// a span grows from `start`, and emit reads it at its ends. Several candidates for the same
// stretch are normal, and a phrase found in the first stage does not stop the second.
void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    // A start inside a word is refused; a mark just before it is fine, as in (12.
    if (start >= chars.size() || (start > 0 && !boundary(chars[start - 1]))) {
        return;
    }
    const InternalWords & internal = internal_words();
    if (std::optional<std::pair<size_t, std::string>> verse = after_book(chars, start)) {
        push(out, verse->first, WHITELIST_WEIGHT, readings::CLOCK_ID, std::move(verse->second));
    }
    if (std::optional<std::pair<size_t, std::string>> time = after_day_part(chars, start)) {
        push(out, time->first, WHITELIST_WEIGHT, readings::CLOCK_ID, std::move(time->second));
    }
    // "8.30–16.30": a timetable's hours, read as the same times with colons.
    readings::ClockRange clocks;
    if (const std::optional<std::pair<size_t, std::string>> range = common::dotted_clock_range(chars, start);
        range && readings::clock_range(range->second, clocks)) {
        // Both times are written in full with ରୁ between them, the same form that materialize
        // gives a range written with colons.
        std::string words;
        datetime::write_clock(words, clocks.left);
        words += " ରୁ ";
        datetime::write_clock(words, clocks.right);
        push(out, range->first, WHITELIST_WEIGHT, readings::CLOCK_ID, std::move(words));
    }
    // A minus sign between numbers, 5 − 3: ପାଞ୍ଚ ବିଯୋଗ ତିନି.
    if (common::minus_between_numbers(chars, start, 0x0B66)) {
        // Covers the sign alone, one character; the two numbers get candidates from their own
        // starts.
        push(out, start + 1, WHITELIST_WEIGHT, readings::NUMBER_ID, "ବିଯୋଗ");
    }
    // A temperature below zero before the word for degrees, -2 ଡିଗ୍ରୀ: ମାଇନସ୍ ଦୁଇ ଡିଗ୍ରୀ.
    if (const auto cold = common::minus_before_word(chars, start, {U"ଡିଗ୍ରୀ"}, 0x0B66)) {
        // A whole number is tried first, and a decimal, such as the 2.5 of -2.5, when that gives
        // nothing.
        std::optional<std::string> words = numbers::grouped_cardinal(cold->first);
        if (!words) {
            words = numbers::decimal(cold->first);
        }
        if (words) {
            push(out, cold->second, WHITELIST_WEIGHT, readings::NUMBER_ID, "ମାଇନସ୍ " + *words);
        }
    }
    if (std::optional<std::pair<size_t, std::string>> match = versus(chars, start)) {
        push(out, match->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(match->second));
    }
    if (std::optional<std::pair<size_t, std::string>> episode = season_episode(chars, start)) {
        push(out, episode->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(episode->second));
    }
    if (std::optional<std::pair<size_t, std::string>> tyre = tyre_load_index(chars, start)) {
        push(out, tyre->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(tyre->second));
    }
    if (std::optional<std::pair<size_t, std::string>> period = named_fiscal_year(chars, start)) {
        push(out, period->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(period->second));
    }
    if (std::optional<std::pair<size_t, std::string>> period = fiscal_year(chars, start)) {
        push(out, period->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(period->second));
    }
    if (std::optional<std::pair<size_t, std::string>> duration = hours_minutes(chars, start)) {
        push(out, duration->first, WHITELIST_WEIGHT, readings::CLOCK_ID, std::move(duration->second));
    }
    if (std::optional<std::pair<size_t, std::string>> race = race_time(chars, start)) {
        push(out, race->first, WHITELIST_WEIGHT, readings::CLOCK_ID, std::move(race->second));
    }
    if (std::optional<std::pair<size_t, std::string>> height = feet_inches(chars, start)) {
        push(out, height->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(height->second));
    }
    // An Aadhaar number in groups of four, ଆଧାର ନମ୍ବର 1234 5678 9012, is read digit by digit.
    static constexpr std::array<std::string_view, 10> DIGIT_NAMES = {"ଶୂନ୍ୟ",  "ଏକ", "ଦୁଇ",  "ତିନି", "ଚାରି",
                                                                     "ପାଞ୍ଚ", "ଛଅ", "ସାତ", "ଆଠ", "ନଅ"};
    if (const std::optional<common::DigitWords> id =
            common::identifier_digits(chars, start, {U"ଆଧାର ନମ୍ବର", U"ଆଧାର ନଂ", U"ଆଧାର ନମ୍ବର:", U"ଆଧାର:"}, DIGIT_NAMES)) {
        push(out, id->end, WHITELIST_WEIGHT, readings::NUMBER_ID, id->words);
    }
    if (std::optional<std::pair<size_t, std::string>> service = service_number(chars, start)) {
        push(out, service->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(service->second));
    }
    if (std::optional<std::pair<size_t, std::string>> size = inch_size(chars, start)) {
        push(out, size->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(size->second));
    }
    if (std::optional<std::pair<size_t, std::string>> code = numbered_letter(chars, start)) {
        push(out, code->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(code->second));
    }
    if (std::optional<std::pair<size_t, std::string>> code = numbered_slash(chars, start)) {
        push(out, code->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(code->second));
    }
    if (std::optional<std::pair<size_t, std::string>> score = cricket_score(chars, start)) {
        push(out, score->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(score->second));
    }
    // A hex literal digit by digit, 0x80070005: ଶୂନ୍ୟ x ଆଠ ଶୂନ୍ୟ ଶୂନ୍ୟ ସାତ ..., its letters as written.
    static constexpr std::array<std::string_view, 10> DIGITS = {"ଶୂନ୍ୟ ",  "ଏକ ", "ଦୁଇ ",  "ତିନି ", "ଚାରି ",
                                                                "ପାଞ୍ଚ ", "ଛଅ ", "ସାତ ", "ଆଠ ", "ନଅ "};
    // The entries carry a trailing blank, as do the digits, so the joined words end in one; the
    // pop_back below takes it off.
    static constexpr std::array<std::string_view, 6> LETTERS = {"A ", "B ", "C ", "D ", "E ", "F "};
    // At least four characters, so 0x needs two digits behind it: 0x80 can be read, 0x8 is not.
    if (std::optional<common::DigitWords> hex = common::hex_number(chars, start, "ଶୂନ୍ୟ x ", DIGITS, LETTERS);
        hex && hex->end - start >= 4) {
        hex->words.pop_back();
        push(out, hex->end, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(hex->words));
    }
    // A ratio beside its word, 1:10 ଅନୁପାତରେ: read as a score is, ଏକ-ଦଶ, no clock time.
    if (const std::optional<common::ColonRatio> ratio = common::named_ratio(chars, start, {U"ଅନୁପାତ"})) {
        // The hyphen binds the two numbers into one phrase; both sides have to be whole numbers
        // within the limit of cardinal.
        const std::optional<std::string> left = graph_utils::cardinal(text::encode_utf8(ratio->left));
        const std::optional<std::string> right =
            left ? graph_utils::cardinal(text::encode_utf8(ratio->right)) : std::nullopt;
        if (right) {
            push(out, ratio->end, WHITELIST_WEIGHT, readings::NUMBER_ID, *left + "-" + *right);
        }
    }
    if (std::optional<std::pair<size_t, std::string>> count = thousands_count(chars, start)) {
        push(out, count->first, WHITELIST_WEIGHT, readings::NUMBER_ID, std::move(count->second));
    }
    // A postal code after a place name and a spaced dash, which is not said: ଭୁବନେଶ୍ୱର - 751001
    // ଭୁବନେଶ୍ୱର ସାତ ପାଞ୍ଚ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ.
    const auto spaced_pin = text::among(U"-\u2013", chars[start])
                                ? common::pin_code_from_dash(chars, start, {}, {U"ଠିକଣା"}, true, 0x0B66)
                                : std::nullopt;
    // The dash is the start and lies inside the span, but the words hold the digits alone, and so
    // it disappears.
    if (const std::optional<std::string> digits = spaced_pin ? numbers::digits(spaced_pin->second) : std::nullopt) {
        push(out, spaced_pin->first, WHITELIST_WEIGHT, readings::NUMBER_ID, *digits);
    }
    // The flags set next depend on what stands before `start`, so they are set once, before the
    // walk; update does not touch them.
    Span s;
    // Or after a place name and a dash, at a sentence's end too: ଭୁବନେଶ୍ୱର - 751001।
    s.postal = after_word(chars, start, PIN_WORDS) || common::pin_code(chars, start, {}, {U"ଠିକଣା"}, true);
    s.bar_code = after_word(chars, start, BAR_CODE_WORDS);
    s.train = after_word(chars, start, TRAIN_WORDS);
    s.account = after_word(chars, start, ACCOUNT_WORDS);
    s.roll = after_word(chars, start, ROLL_WORDS);
    size_t word_start = 0;  // byte offset of the current word in the span
    // Set at a blank, and cleared as soon as the word behind it is known or turns out to begin
    // with no letter.
    bool testing = false;
    bool unmarked = false;  // a span of marks alone reads as its marks
    size_t blanks = 0;
    size_t ends = 0;
    size_t paren = 0;             // in span bytes, of an opening bracket after a letter or a digit
    bool numbered_paren = false;  // only digits come before it
    // Grows the span by one character per round. The order inside matters: checks on the old span
    // come first, then update, then the tests on the current word, and last the reading at an end.
    for (size_t i = start; i < chars.size() && i - start < MAX_SPAN; ++i) {
        const char32_t c = chars[i];
        if (stops_walk(c)) {
            return;
        }
        // A place name glued to its postal code by a dash, which is not said: ଭୁବନେଶ୍ୱର-751001
        // ଭୁବନେଶ୍ୱର ସାତ ପାଞ୍ଚ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ.
        const auto pin = c == '-' && i > start && !s.space && s.digits == 0
                             ? common::pin_code(chars, i + 1, {}, {}, true)
                             : std::nullopt;
        // The dash counts only after a first word without digits or blanks. The place name is kept
        // as written, the code is said digit by digit, and the walk ends, so no longer span is
        // tried from this start.
        if (const std::optional<std::string> digits = pin ? numbers::digits(pin->second) : std::nullopt) {
            push(out, pin->first, WHITELIST_WEIGHT, readings::NUMBER_ID, s.text + " " + *digits);
            return;
        }
        // Both are taken before update, because the tests below ask about the span without `c`.
        const bool had_space = s.space;
        const bool had_digit = s.digit || s.fraction;
        if ((c == '(' || c == '[') && paren == 0 && !had_space && i > start && !boundary(chars[i - 1])) {
            // Before update the size of the text is the offset of the bracket itself. 0 can stand
            // for no bracket, as a bracket at the very start is not looked at.
            paren = s.text.size();
            numbered_paren = s.all_digits;
        }
        update(s, c);
        if (c == ' ') {
            if (++blanks > MAX_BLANKS) {
                return;
            }
            // Tested at the first blank of a span that has no number yet: an ordinary word before
            // the blank ends the walk, so plain sentences do not grow spans. XIV or a vocabulary
            // word such as ଅଧ୍ୟାୟ may go on.
            if (!had_digit && !had_space) {
                const std::string_view first = std::string_view(s.text).substr(0, s.text.size() - 1);
                if (letter_first(common::first_char(first)) && !roman_letters(first) &&
                    internal.words.count(std::string(first)) == 0) {
                    return;
                }
            }
            // The next word is now open and begins behind the blank just added.
            testing = true;
            word_start = s.text.size();
        } else if (testing) {
            // `word` is what has been read of the current word. In 10 AM the A begins an entry and
            // the walk goes on; a letter that leads to no entry ends it at once. After a full
            // match the rest of the word is not tested, so a glued case ending passes.
            const std::string_view word = std::string_view(s.text).substr(word_start);
            if (!letter_first(common::first_char(word))) {
                testing = false;
            } else if (internal.words.count(std::string(word)) != 0) {
                testing = false;
            } else if (internal.prefixes.count(std::string(word)) == 0) {
                return;
            }
        }
        unmarked = unmarked || !boundary(c);
        const size_t end = i + 1;
        // An end needs a boundary or the end of the text behind it; a span made of marks alone is
        // read only when it is one character long.
        if ((end == chars.size() || boundary(chars[end])) && (unmarked || end == start + 1)) {
            if (++ends > MAX_ENDS) {
                return;
            }
            s.end = end;
            emit(chars, s, out);
            // "gcd(12, 18)", "f(2)", a footnote's mark "ଗବେଷଣା[12]": the letters and the bracket
            // as written, then the number; a section's number before its clause's, "3(2)", too.
            const std::string_view head = std::string_view(s.text).substr(0, paren);
            // A set's score before its tiebreak's points, 7–6(5): ସାତ-ଛଅ(ପାଞ୍ଚ).
            std::optional<std::pair<std::string_view, std::string_view>> score =
                numbered_paren ? std::nullopt : common::en_dash_score(head);
            // A set lost in a tiebreak, 6–7(3), is a score too.
            if (!numbered_paren && !score && (head == "6–7" || head == "6-7")) {
                // Both spellings, with an en dash and with a hyphen, are compared as a whole, so
                // the two parts are known.
                score.emplace("6", "7");
            }
            // Nothing unless a score was found; `lost` in turn needs `won`, so testing `lost`
            // below is enough.
            const std::optional<std::string> won = score ? numbers::grouped_cardinal(score->first) : std::nullopt;
            const std::optional<std::string> lost = won ? numbers::grouped_cardinal(score->second) : std::nullopt;
            // Three kinds of text before the bracket: digits are read as a number, a score as two
            // numbers with a hyphen, and other text, such as gcd, is kept. For 3(2) the lead is
            // ତିନି.
            const std::optional<std::string> lead = numbered_paren ? numbers::grouped_cardinal(head)
                                                    : lost         ? std::optional<std::string>(*won + "-" + *lost)
                                                                   : std::optional<std::string>(head);
            const std::optional<std::string> words =
                paren != 0 && !s.space && lead ? numbers::grouped_cardinal(std::string_view(s.text).substr(paren + 1))
                                               : std::nullopt;
            if (words) {
                // The reading belongs to the span that stops before the closing bracket, which
                // gets its own candidate from Punct: gcd(12 becomes gcd(ବାର.
                push(out, end, WHITELIST_WEIGHT, readings::NUMBER_ID, *lead + s.text[paren] + *words);
            }
        }
    }
}

// Fills in the text of a candidate that was added with an end, a weight and an id alone. The id
// chooses the writer: raw text is copied, a clock time or a range of two is written out, a
// whitelist entry is looked up, and what remains is a number. `start` has to be the one the
// candidate was found at, as the candidate keeps only its end.
void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    std::string tag = "name: \"";
    if (candidate.id == readings::RAW_ID) {
        common::append_chars(tag, span);
    } else if (candidate.id == readings::CLOCK_ID) {
        const std::string text = text::encode_utf8(span);
        readings::ClockRange range;
        // One time is tried before a range; `range` is used only when the span is no single time.
        if (datetime::accepts_clock(text, true)) {
            datetime::write_clock(tag, text);
        } else if (readings::clock_range(text, range)) {
            datetime::write_clock(tag, range.left);
            tag += NBSP;
            tag += "ରୁ";
            tag += NBSP;
            datetime::write_clock(tag, range.right);
        }
    } else if (candidate.id == WHITELIST_ID) {
        const std::optional<std::string_view> replacement = lexical::whitelist(text::encode_utf8(span));
        if (replacement) {
            // name_tag writes its own opening and quotes, so this branch sets the text and returns
            // before the quote is added below.
            candidate.text = name_tag(*replacement);
        }
        return;
    } else {
        write_number(span, candidate, tag);
    }
    tag.push_back('"');
    candidate.text = std::move(tag);
}

// Needs no boundary before `start`: a mark is one itself, so a mark inside a token such as 3,5
// gets a candidate too.
void Punct::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start < chars.size() && is_mark(chars[start])) {
        // A plus sign after a number that ends there is said: 18+, 50+ ଜଣ.
        const bool plus = chars[start] == '+' && start > 0 && is_digit(chars[start - 1]) &&
                          (start + 1 == chars.size() || !common::is_alphanumeric(chars[start + 1]));
        std::string tag = "name: \"";
        if (plus) {
            tag += "ପ୍ଲସ୍";
        } else {
            text::append_utf8(tag, chars[start]);
        }
        tag.push_back('"');
        out.push_back({std::move(tag), start + 1, PUNCT_WEIGHT, PUNCT_ID});
    }
}

namespace {

constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;
constexpr int64_t SIGN_WEIGHT = 1000000;
// Equal to WHITELIST_WEIGHT, so a formula and a set phrase from Union::candidates weigh the same.
constexpr int64_t FORMULA_WEIGHT = 1010000;

// A letter beside "≠" stays as written ("a ≠ b" a b ସହ ସମାନ ନୁହେଁ).
std::optional<std::string> letter_words(std::string_view letter) {
    // Never refuses; the optional is there to match the type of the number readers, such as
    // grouped_cardinal.
    return std::string(letter);
}

// "5 ≠ 3": ପାଞ୍ଚ ତିନି ସହ ସମାନ ନୁହେଁ.
std::string not_equal_words(std::string_view first, std::string_view second) {
    return std::string(first) + " " + std::string(second) + " ସହ ସମାନ ନୁହେଁ";
}

// A race time with its fraction of a second, 1:23.45: ଏକ ମିନିଟ୍ ତେଇଶ ଦଶମିକ ଚାରି ପାଞ୍ଚ ସେକେଣ୍ଡ.
std::string race_words(const common::TimedRace & race) {
    // Zero minutes are left out. Minutes and seconds are dereferenced unchecked, so they have to
    // arrive as digits without a leading zero, which cardinal reads; the decimals go digit by
    // digit.
    const std::string minutes = race.minutes == "0" ? "" : *graph_utils::cardinal(race.minutes) + " ମିନିଟ୍ ";
    return minutes + *graph_utils::cardinal(race.seconds) + " ଦଶମିକ " + *numbers::digits(race.fraction) + " ସେକେଣ୍ଡ";
}

// A race time of hours with its fraction of a second, 2:08:35.2: ଦୁଇ ଘଣ୍ଟା ଆଠ ମିନିଟ୍ ପଞ୍ଚତିରିଶ
// ଦଶମିକ ଦୁଇ ସେକେଣ୍ଡ.
std::string hours_race_words(const common::HoursRace & race) {
    // The rest goes through race_words, so zero minutes are left out after the hours too.
    return *graph_utils::cardinal(race.hours) + " ଘଣ୍ଟା " + race_words(race.rest);
}

// A map's scale with its thousands parted by blanks (1:25 000) as written without them
// (1:25000), so that it reads as a scale, no clock time and zeros: ଏକ ଅନୁପାତ ପଚିଶ ହଜାର.
std::optional<std::u32string> scale_blanks_joined(std::u32string_view chars) {
    std::u32string out;
    // Stays false while nothing is changed, and then nothing is returned in place of an equal
    // text.
    bool joined = false;
    for (size_t p = 0; p < chars.size(); ++p) {
        // Only a 1 that begins its number opens a scale, so 11:25 000 is left alone.
        const bool starts = chars[p] == '1' && common::char_at(chars, p + 1) == ':' &&
                            (p == 0 || !common::is_alphanumeric(chars[p - 1]));
        const size_t lead = starts ? common::digit_run_end(chars, p + 2) : p;
        size_t end = lead;
        // One to three digits after the colon, then groups of a blank and exactly three digits. In
        // 1:25 000 `lead` stands behind 25 and one round moves `end` by 4; 1:1 000 000 takes two
        // rounds.
        while (lead > p + 2 && lead - p - 2 <= 3 && common::char_at(chars, end) == ' ' &&
               common::digit_run_end(chars, end + 1) == end + 4) {
            end += 4;
        }
        // Without a group, or with a letter or digit glued to the last one, the character is
        // copied and the search goes on with the next.
        if (end == lead || common::is_alphanumeric(common::char_at(chars, end))) {
            out += chars[p];
            continue;
        }
        for (size_t i = p; i < end; ++i) {
            if (chars[i] != ' ') {
                out += chars[i];
            }
        }
        joined = true;
        // The loop adds one, so it goes on right behind the joined number.
        p = end - 1;
    }
    return joined ? std::optional<std::u32string>(std::move(out)) : std::nullopt;
}

// Three single digits parted by colons (4:2:2, a video's chroma sampling, or a ratio 1:2:3)
// written with blanks for the colons (4 2 2), so that no clock time of one-digit minutes reads:
// one ASCII digit after no letter, digit, colon or point, ":", one digit, ":", one digit, and no
// letter, digit or colon after it, nor a point and a digit.
std::optional<std::u32string> single_digit_colon_triples_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    // Everything before this index is already in `out`, which is created only at the first triple,
    // so a text without one costs no copy.
    size_t copied = 0;
    for (size_t first = 0; first + 4 < chars.size(); ++first) {
        const bool triple = common::is_ascii_digit(chars[first]) && chars[first + 1] == ':' &&
                            common::is_ascii_digit(chars[first + 2]) && chars[first + 3] == ':' &&
                            common::is_ascii_digit(chars[first + 4]);
        // A letter, digit, colon or point in front means that the first digit belongs to something
        // longer, such as 14:2:2 or 1:4:2:2.
        if (!triple ||
            (first > 0 && (common::is_alphanumeric(chars[first - 1]) || text::among(U":.", chars[first - 1])))) {
            continue;
        }
        const char32_t after = common::char_at(chars, first + 5);
        // The same care on the right: 4:2:25 has a second digit and 4:2:2.5 goes on as a decimal,
        // while 4:2:2. at the end of a sentence is changed.
        if (common::is_alphanumeric(after) || after == ':' ||
            (text::among(U".,", after) && common::is_ascii_digit(common::char_at(chars, first + 6)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, first - copied));
        out->append({chars[first], U' ', chars[first + 2], U' ', chars[first + 4]});
        copied = first + 5;
        // With the loop's own step this lands on `copied`, behind the triple.
        first += 4;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A part of the day is said once: ରାତି 8pm as ରାତି 8:00, and 8 PMରେ as ରାତି 8:00ରେ.
std::optional<std::u32string> marker_after_day_part(std::u32string_view chars) {
    // The hour is brought to the 24-hour clock for day_part: 12 before noon is 0, 12 after noon is
    // 12, and 8 after noon is 20.
    return common::day_part_for_marker(
        chars, {U"ଭୋର", U"ସକାଳ", U"ମଧ୍ୟାହ୍ନ", U"ଅପରାହ୍ନ", U"ସନ୍ଧ୍ୟା", U"ରାତି"},
        [](unsigned hour, bool before_noon) { return readings::day_part(hour % 12 + (before_noon ? 0 : 12)); });
}

// The months as a date reads them.
constexpr std::array<std::u32string_view, 12> OR_MONTHS = {
    U"ଜାନୁଆରୀ", U"ଫେବୃଆରୀ", U"ମାର୍ଚ୍ଚ",    U"ଅପ୍ରେଲ",  U"ମଇ",     U"ଜୁନ",
    U"ଜୁଲାଇ",   U"ଅଗଷ୍ଟ",   U"ସେପ୍ଟେମ୍ବର", U"ଅକ୍ଟୋବର", U"ନଭେମ୍ବର", U"ଡିସେମ୍ବର",
};

constexpr std::array<std::string_view, 10> IBAN_DIGITS = {"ଶୂନ୍ୟ",  "ଏକ", "ଦୁଇ",  "ତିନି", "ଚାରି",
                                                          "ପାଞ୍ଚ", "ଛଅ", "ସାତ", "ଆଠ", "ନଅ"};

// The name of an IBAN's capital.
std::string_view iban_letter(char32_t capital) {
    // Spelled once for the 26 capitals. A letter without a name stands for itself, and the view
    // that is returned points into this static table. `capital` has to lie between A and Z, as it
    // gives the index.
    static const std::array<std::string, 26> NAMES = [] {
        std::array<std::string, 26> names;
        for (char c = 'A'; c <= 'Z'; ++c) {
            names[c - 'A'] = electronic::letter_names(std::string(1, c)).value_or(std::string(1, c));
        }
        return names;
    }();
    return NAMES[capital - 'A'];
}

}  // namespace

namespace {

// The Greek letters alpha to omega by their names, for a formula's symbols.
constexpr std::array<std::u32string_view, 24> GREEK_NAMES = {
    U"ଆଲଫା", U"ବିଟା", U"ଗାମା",  U"ଡେଲ୍ଟା", U"ଏପସିଲନ", U"ଜିଟା",  U"ଇଟା", U"ଥିଟା",   U"ଆୟୋଟା", U"କାପା", U"ଲାମଡା", U"ମ୍ୟୁ",
    U"ନ୍ୟୁ",   U"ଜାଇ", U"ଓମିକ୍ରନ", U"ପାଇ",   U"ରୋ",    U"ସିଗମା", U"ଟାଉ", U"ଅପସିଲନ", U"ଫାଇ",   U"କାଇ",  U"ସାଇ",   U"ଓମେଗା"};

// The digits' names, for a code read digit by digit.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"ଶୂନ୍ୟ",  U"ଏକ", U"ଦୁଇ",  U"ତିନି", U"ଚାରି",
                                                             U"ପାଞ୍ଚ", U"ଛଅ", U"ସାତ", U"ଆଠ", U"ନଅ"};

// The text with each chord's symbol said as musicians say it ("Am/G", "F♯m").
std::optional<std::u32string> or_chord_symbols(std::u32string_view chars) {
    // Filled by position: the seven note letters, then the words for sharp, flat and the kinds of
    // chord, so a word may be exchanged but not moved.
    static const common::ChordWords said = {{U"A", U"B", U"C", U"D", U"E", U"F", U"G"},
                                            U"ଶାର୍ପ",
                                            U"ଫ୍ଲାଟ୍",
                                            U"ମେଜର",
                                            U"ମାଇନର",
                                            U"ସେଭେନ୍ଥ",
                                            U"ଡିମିନିସଡ",
                                            U"ଅଗମେଣ୍ଟେଡ",
                                            U"ସସ",
                                            U"ଟୁ",
                                            U"ଫୋର",
                                            U"ଫାଇଭ",
                                            U"ଓଭର"};
    return common::chord_symbols_named(chars, {U"କର୍ଡ", U"chord", U"Chord"}, said);
}

}  // namespace

// Hours, minutes and seconds after one and after more, for a clock's parts said with their units.
constexpr common::ClockUnitWords CLOCK_UNITS{{U"ଘଣ୍ଟା", U"ମିନିଟ୍", U"ସେକେଣ୍ଡ"}, {U"ଘଣ୍ଟା", U"ମିନିଟ୍", U"ସେକେଣ୍ଡ"}};
constexpr common::ClockSpanWords CLOCK_SPAN{U"1 ଘଣ୍ଟା", U"ଘଣ୍ଟା", U"1 ମିନିଟ୍", U"ମିନିଟ୍", U"1 ସେକେଣ୍ଡ", U"ସେକେଣ୍ଡ"};

// Rewrites notations into plainer text before they are classified. A rewriter takes the text and
// answers with a new one or with nothing, as scale_blanks_joined does when it has nothing to
// change. They work in turn on what those before them left, so a new entry has to be placed with
// its neighbours in mind: one that joins or parts digits changes what the later ones can match.
std::optional<std::u32string> Odia::pre_classify(std::u32string_view chars) const {
    // Loaded on the first call and kept for the later ones.
    static const text::Table UNITS = common::embedded_table("or-units.tsv");
    // Read from the inside out: first the minus signs and powers of equations, then a letter equal
    // to a number. The minus is U+2212, which write_number treats like a hyphen.
    std::optional<std::u32string> equations = common::letter_equals_number(
        chars, common::equation_minus_and_spaced_powers(chars, U"ସମାନ", U"\u2212"), U"ସମାନ", letter_words);
    // The optional is handed from step to step, so that a change made by an earlier step is not
    // lost when a later one finds nothing.
    std::optional<std::u32string> paid = common::lakhs_per_annum(
        chars, common::units_after_powers(chars, std::move(equations), UNITS, U"କୁଲମ୍ବ"), U"ବର୍ଷକୁ", U"ଲକ୍ଷ");
    // An amount with decimals before the word of its currency ("2,340.50 ଟଙ୍କା") is read as after ₹;
    // a spaced times sign between two measures is ବାଇ (2.4 m × 1.2 m).
    return common::rewrite_in_turn(chars, std::move(paid),
                                   {// "59+10 dB", "RST 599": a signal this much over S9 and a signal report.
                                    [](std::u32string_view c) {
                                        return common::signal_reports_as(c, {U"RST", U"RS"}, U"ପ୍ଲସ୍");
                                    },
                                    [](std::u32string_view c) { return or_chord_symbols(c); },
                                    [](std::u32string_view c) {
                                        return common::metronome_marks_as(
                                            c, {{U"♩", U"କ୍ୱାର୍ଟର ନୋଟ"}, {U"♪", U"ଏଟ୍ଥ ନୋଟ"}}, U"ସମାନ", {false, false});
                                    },
                                    [](std::u32string_view c) {
                                        return common::locomotive_numbers_as(c, {U"BR", U"ଇଞ୍ଜିନ", U"ଲୋକୋ"},
                                                                             {U" ,", U"", U"", true},
                                                                             common::locomotive_groups_apart(false));
                                    },
                                    [](std::u32string_view c) {
                                        return common::short_labels_before_numbers_named(c, {{U"Op.", U"ଓପସ"}});
                                    },
                                    [](std::u32string_view c) {
                                        // DIGIT_NAMES is indexed by the digit, so its order from
                                        // zero to nine must stay.
                                        return common::code_digits_after_words_named(c, {U"ଟ୍ରେନ", U"ଟ୍ରେନ୍"}, DIGIT_NAMES,
                                                                                     U"ପଏଣ୍ଟ", 5);
                                    },
                                    [](std::u32string_view c) {
                                        // The 24 names run from alpha to omega and are matched by
                                        // position.
                                        return common::lone_greek_letters_named(c, GREEK_NAMES);
                                    },
                                    [](std::u32string_view c) {
                                        return common::code_digits_after_words_named(c, {U"UN"}, DIGIT_NAMES, U"ପଏଣ୍ଟ",
                                                                                     4);
                                    },
                                    [](std::u32string_view c) {
                                        return common::decimal_and_named_ratios_as(c, {U"ସ୍କେଲ"}, U"ଅନୁପାତ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::time_signatures_said(c, {U"ତାଳ", U"ଟାଇମ", U"time"},
                                                                            {U" ତାଳ", U" ଟାଇମ", U" time"},
                                                                            common::time_signature_as(U" ବାଇ "));
                                    },
                                    [](std::u32string_view c) {
                                        return common::letter_size_pairs_apart(c, {U"ସାଇଜ", U"ସାଇଜ୍", U"Size", U"size"},
                                                                               common::SizeWordAt::either_side, U", ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::calibres_named(c,
                                                                      {{U" Win.", U" ୱିଞ୍ଚେଷ୍ଟର"}, {U" Win", U" ୱିଞ୍ଚେଷ୍ଟର"}},
                                                                      {}, common::MakerPointKept::at_text_end);
                                    },
                                    [](std::u32string_view c) {
                                        return common::statistic_symbols_named(
                                            c, {}, U"ସମାନ", common::StatisticFreedoms::bracketed, true);
                                    },
                                    [](std::u32string_view c) {
                                        return common::hour_spans_before_units_as(
                                            c, {U"ଘଣ୍ଟା", U"h"}, {U" ଘଣ୍ଟା", U" ", U" ମିନିଟ୍"}, U".,:/", false, false);
                                    },
                                    // "1920 × 1080" is a screen, "80 kg × 5" a lift done five times, "USB-C 3.2" a
                                    // version.
                                    [](std::u32string_view c) { return common::spaced_screen_sizes_by(c, U"ବାଇ"); },
                                    [](std::u32string_view c) { return common::angle_signs_as(c, U"କୋଣ", U"ସମାନ"); },
                                    [](std::u32string_view c) { return common::lifted_weights_times_as(c, U"ଥର"); },
                                    // "RTX 4070 Ti": a graphics card's model in two pairs.
                                    [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
                                    // "1234 5678 9012": an Aadhaar number, digit by digit.
                                    [](std::u32string_view c) {
                                        return common::digit_groups_said(
                                            c,
                                            {U"ଶୂନ୍ୟ", U"ଏକ", U"ଦୁଇ", U"ତିନି", U"ଚାରି", U"ପାଞ୍ଚ", U"ଛଅ", U"ସାତ", U"ଆଠ", U"ନଅ"},
                                            true);
                                    },
                                    // "0044 20 7946 0958": an international number dialled with 00, digit by digit.
                                    [](std::u32string_view c) {
                                        return common::dialled_international_numbers_said(
                                            c,
                                            {U"ଶୂନ୍ୟ", U"ଏକ", U"ଦୁଇ", U"ତିନି", U"ଚାରି", U"ପାଞ୍ଚ", U"ଛଅ", U"ସାତ", U"ଆଠ", U"ନଅ"},
                                            U" ", U"", U"", false, false);
                                    },
                                    [](std::u32string_view c) { return common::port_versions_pointed(c, U"ପଏଣ୍ଟ"); },
                                    // A build, a transponder's squawk and a dialled service code ("*121#") are codes.
                                    [](std::u32string_view c) {
                                        return common::build_numbers_after_words_pointed(
                                            c,
                                            {U"Build", U"build", U"ବ୍ଲୁଟୁଥ", U"Bluetooth", U"ବିଲ୍ଡ", U"Patch", U"patch",
                                             U"ପ୍ୟାଚ"},
                                            U"ପଏଣ୍ଟ");
                                    },
                                    [](std::u32string_view c) {
                                        // The same rewriter serves policy numbers further down
                                        // with other labels.
                                        return common::serial_number_digits_apart(c, {U"squawk", U"ସ୍କ୍ୱାକ୍"});
                                    },
                                    [](std::u32string_view c) {
                                        return common::service_codes_said(c, U"ଷ୍ଟାର୍", U"ହ୍ୟାସ୍");
                                    },
                                    // "8/256 GB": a phone's memory and its storage, no fraction.
                                    common::memory_size_pairs_apart,
                                    [](std::u32string_view c) {
                                        return common::rupee_ranges_before_scales(c, {U"ଲକ୍ଷ", U"କୋଟି"}, U" ରୁ ");
                                    },
                                    [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"ସ୍ଲାସ୍"); },
                                    [](std::u32string_view c) {
                                        // U+0B66 is the Odia zero; with it the rewriter can tell
                                        // Odia digits as well as ASCII ones.
                                        return common::percentage_points_as(c, U"ପ୍ରତିଶତ ପଏଣ୍ଟ", U'\u0B66');
                                    },
                                    [](std::u32string_view c) {
                                        return common::or_more_counts_as(c, {U"ବର୍ଷ", U"ମାସ", U"ସପ୍ତାହ", U"ଦିନ", U"ଘଣ୍ଟା"},
                                                                         U"", U"ରୁ ଅଧିକ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::formula_equivalent_suffixes_named(c, U"ସମତୁଲ୍ୟ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::powers_of_ten_per_litre_as(c, U"ପ୍ରତି ଲିଟର");
                                    },
                                    [](std::u32string_view c) { return common::rate_at_signs_as(c, U"ଆଟ୍"); },
                                    [](std::u32string_view c) {
                                        // ରୁ is glued to the first month and followed by a blank,
                                        // while ପର୍ଯ୍ୟନ୍ତ follows the second as a word of its own.
                                        // The month list is passed twice, once for each end.
                                        return common::point_day_month_ranges_as(c, OR_MONTHS, U"ରୁ ", OR_MONTHS,
                                                                                 U" ପର୍ଯ୍ୟନ୍ତ");
                                    },
                                    [](std::u32string_view c) {
                                        // Dates beside a weekday or a word like ସୁଦ୍ଧା are taken
                                        // first, where the words around them help; the next entry
                                        // handles the ones that stand alone.
                                        return common::short_pointed_day_months_near_words_named(
                                            c,
                                            {U"ରବିବାର", U"ସୋମବାର", U"ମଙ୍ଗଳବାର", U"ବୁଧବାର", U"ଗୁରୁବାର", U"ଶୁକ୍ରବାର", U"ଶନିବାର",
                                             U"RSVP"},
                                            {U"ସୁଦ୍ଧା", U"ଠାରୁ", U"ପର୍ଯ୍ୟନ୍ତ", U"ମଧ୍ୟରେ"}, OR_MONTHS);
                                    },
                                    [](std::u32string_view c) {
                                        return common::lone_pointed_day_months_named(c, OR_MONTHS);
                                    },
                                    marker_after_day_part, scale_blanks_joined, common::date_spans_with_years,
                                    common::signed_ranges_spaced,
                                    [](std::u32string_view c) { return common::oil_grades(c, U"ଡବ୍ଲ୍ୟୁ"); },
                                    [](std::u32string_view c) { return common::screw_sizes(c, U"ବାଇ"); },
                                    common::inch_marks,
                                    [](std::u32string_view c) {
                                        return common::signs_before_numbers_as(c, U"Ø⌀", U"Ø");
                                    },
                                    common::slashes_between_codes_spaced,
                                    [](std::u32string_view c) {
                                        // The entry with the word ମିନିଟ comes before the general
                                        // one below, which would otherwise take its text first.
                                        return common::added_minutes_before_words_as(c, U"ଯୋଗ", U"ପ୍ଲସ୍", {U"ତମ"},
                                                                                     {U"ମିନିଟ"});
                                    },
                                    [](std::u32string_view c) { return common::added_minutes_said(c, U"ଯୋଗ", U"ପ୍ଲସ୍"); },
                                    [](std::u32string_view c) {
                                        return common::minute_marks_before_ordinal_endings_dropped(c, {U"ତମ"});
                                    },
                                    [](std::u32string_view c) {
                                        return common::ordinal_match_minutes(c, U"ତମ", U"ମିନିଟରେ", {U"ମିନିଟ"},
                                                                             {U"ଗୋଲ", U"ପେନାଲ୍ଟି", U"କାର୍ଡ", U"ମ୍ୟାଚ"});
                                    },
                                    [](std::u32string_view c) {
                                        return common::runtime_minute_marks_as(
                                            c, {U"ଚଳଚ୍ଚିତ୍ର", U"ସିନେମା", U"ଫିଲ୍ମ", U"ଅବଧି", U"film", U"runtime"}, U"min");
                                    },
                                    [](std::u32string_view c) {
                                        // The letters of a part number go through
                                        // electronic::letter_names, as those of an IBAN do.
                                        return common::part_numbers_spelled(
                                            c, {U"ପାର୍ଟ ନଂ.", U"ପାର୍ଟ ନମ୍ବର", U"Part No.", U"part no."},
                                            electronic::letter_names, U", ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::minutes_seconds_before_word(c, {U"min", U"ମିନିଟ୍"}, U"min", U"s",
                                                                                   U'0');
                                    },
                                    [](std::u32string_view c) {
                                        return common::number_triples_apart(c, {U"NPK"}, U", ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::rating_stars_named(c, U"ଷ୍ଟାର", U"ଷ୍ଟାର");
                                    },
                                    common::zone_offset_minus_as_hyphen,
                                    [](std::u32string_view c) { return common::bit_depths_apart(c, U" "); },
                                    [](std::u32string_view c) {
                                        return common::serial_number_digits_apart(
                                            c, {U"ପଲିସି ନଂ.", U"ପଲିସି ନମ୍ବର", U"ପଲିସି ସଂଖ୍ୟା", U"policy no.", U"Policy No."});
                                    },
                                    [](std::u32string_view c) { return common::order_code_signs_as(c, U"ନମ୍ବର"); },
                                    [](std::u32string_view c) {
                                        return common::per_annum_after_percent(c, U"ପ୍ରତି ବର୍ଷ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::counts_per_square_km(c, U"ପ୍ରତି ବର୍ଗ କିଲୋମିଟରରେ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::number_word_said_once(c, {U"ନମ୍ବର", U"ସଂଖ୍ୟା", U"ନଂ."});
                                    },
                                    single_digit_colon_triples_apart, common::currency_scale_letters_glued,
                                    [](std::u32string_view c) {
                                        return common::counted_unit_amounts_each_as(c, U"ଗୁଣନ", U"ଟି", U"ପ୍ରତ୍ୟେକଟି");
                                    },
                                    [](std::u32string_view c) { return common::sign_between_measures(c, U"ବାଇ"); },
                                    common::alternating_volts, common::fraction_dashes_spaced,
                                    common::spaced_x_as_times,
                                    [](std::u32string_view c) {
                                        return common::clause_letters_apart(c, [](char) { return std::string(); });
                                    },
                                    // "1 କରିନ୍ଥୀୟ 13:4": a book's number, an ordinal ("ପ୍ରଥମ").
                                    [](std::u32string_view c) {
                                        return common::book_numbers_as(c,
                                                                       {{U"କରିନ୍ଥୀୟ", U"ଥେସଲନୀକୀୟ", U"ତୀମଥି", U"ପିତର",
                                                                         U"ଯୋହନ", U"ଶାମୁୟେଲ", U"ରାଜାବଳୀ", U"ବଂଶାବଳୀ"}},
                                                                       {{U"ପ୍ରଥମ", U"ଦ୍ୱିତୀୟ", U"ତୃତୀୟ"}});
                                    },
                                    // "Puls 72/min": a count per minute.
                                    [](std::u32string_view c) {
                                        return common::counts_per_minute_as(c, U"ପ୍ରତି ମିନିଟ୍ରେ", U'0', true);
                                    },
                                    // "f(x)": a function's value, its letters by name ("ଏଫ୍ ଏକ୍ସ").
                                    [](std::u32string_view c) {
                                        return common::function_values_as(c, U"", true, [](char l) {
                                            // A letter without a name gives empty text here,
                                            // unlike iban_letter, which falls back to the letter
                                            // itself.
                                            return electronic::letter_names(std::string(1, l)).value_or("");
                                        });
                                    },
                                    [](std::u32string_view c) { return common::ip_ports_apart(c, U"କୋଲନ୍"); },
                                    common::unit_slash_number_apart,
                                    [](std::u32string_view c) {
                                        // The written forms of the rupee give way to ₹, a sign
                                        // that is_currency lists, so the rewritten amount is
                                        // offered to the money reader.
                                        return common::sign_for_word_after_decimals(c, U"₹", {U"ଟଙ୍କା", U"Rs.", U"Rs"},
                                                                                    U'\u0B66');
                                    },
                                    common::version_release_apart, common::masked_digits_apart,
                                    common::round_the_clock_as_slash, common::euro_decimal_commas_as_points,
                                    [](std::u32string_view c) {
                                        return common::native_pace_per_km(c, {U"ମିନିଟ୍", U"ମିନିଟ", U"ମି."}, {U"କି.ମି", U"କିମି"});
                                    },
                                    [](std::u32string_view c) {
                                        // ଗ୍ରାହକ ନମ୍ବର and ଆକାଉଣ୍ଟ ନମ୍ବର stand in ACCOUNT_WORDS as
                                        // well, so a change to how such numbers are read has to
                                        // look at both places.
                                        return common::code_digits_after_labels_apart(
                                            c, {U"ଓଟିପି", U"ଆଇଟମ୍ ନମ୍ବର", U"କନଜ୍ୟୁମର ନମ୍ବର", U"ଗ୍ରାହକ ନମ୍ବର", U"ଆକାଉଣ୍ଟ ନମ୍ବର",
                                                U"PNR ନମ୍ବର", U"ଆର୍ଟିକିଲ ନଂ.", U"ଆର୍ଟିକିଲ ନମ୍ବର", U"ସିରିଏଲ ନମ୍ବର"});
                                    },
                                    [](std::u32string_view c) {
                                        return common::grouped_code_digits_after_words_apart(
                                            c, {U"ମାଇକ୍ରୋଚିପ୍", U"ମାଇକ୍ରୋଚିପ", U"microchip", U"Microchip"});
                                    },
                                    common::zero_decimal_scales_trimmed, common::counted_capitals_apart,
                                    common::times_before_capital_words_dropped,
                                    [](std::u32string_view c) {
                                        // Joins the side's letter to its angle, the form that
                                        // `coordinate` shows in 13°04′N.
                                        return common::coordinate_sides_joined(c, {U"N", U"S", U"E", U"W"});
                                    },
                                    [](std::u32string_view c) { return common::per_person_marks_as(c, U"ପ୍ରତି ବ୍ୟକ୍ତି"); },
                                    [](std::u32string_view c) { return common::dose_times_as(c, U"ଥର", U'\u0B66'); },
                                    [](std::u32string_view c) {
                                        // Two entries use this rewriter with the words in
                                        // different roles: here a word for the day comes first and
                                        // one for eating or taking second, in the next a tablet's
                                        // word comes first and the day's word second.
                                        return common::fold_counts_after_words_as(
                                            c, {U"ଦିନକୁ", U"ପ୍ରତିଦିନ", U"ଦିନରେ"}, {U"ଖାଇବା", U"ଖାଆନ୍ତୁ", U"ନିଅନ୍ତୁ", U"ଭୋଜନ"},
                                            U"ଗୁଣ", U"ଥର");
                                    },
                                    [](std::u32string_view c) {
                                        return common::fold_counts_after_words_as(c, {U"ଟାବଲେଟ", U"ଟାବଲେଟ୍", U"ବଟିକା"},
                                                                                  {U"ଦିନକୁ", U"ପ୍ରତିଦିନ", U"ଦିନରେ"}, U"ଗୁଣ",
                                                                                  U"ଥର");
                                    },
                                    [](std::u32string_view c) {
                                        return common::unit_slashes_before_words_as(c, {U"ଦିନ"}, U"ପ୍ରତି");
                                    },
                                    [](std::u32string_view c) {
                                        return common::durations_after_words(c, {U"ଅବଧି", U"ମାରାଥନ"},
                                                                             {U"ଘଣ୍ଟା", U"ମିନିଟ୍", U"ସେକେଣ୍ଡ"},
                                                                             {U"ରୁ", U"ପର୍ଯ୍ୟନ୍ତ", U"ମିନିଟ"});
                                    },
                                    common::spaced_number_plates_joined,
                                    [](std::u32string_view c) {
                                        // graph_utils::cardinal is passed in as the reader of the
                                        // counts, so they share its limit of 13 digits.
                                        return common::chemical_formulas_said(c, graph_utils::cardinal, U"ପ୍ଲସ୍",
                                                                              U"ମାଇନସ୍", U"", true);
                                    },
                                    [](std::u32string_view c) {
                                        return common::inverse_units_as(
                                            c, {{U"mol", U"ପ୍ରତି ମୋଲ"}, {U"s", U"ପ୍ରତି ସେକେଣ୍ଡ"}, {U"K", U"ପ୍ରତି କେଲଭିନ"}});
                                    },
                                    [](std::u32string_view c) {
                                        return common::size_pairs_after_words_as(
                                            c, {U"ସାଇଜ", U"ସାଇଜ୍", U"Size", U"size"}, U" ", false,
                                            common::SizePairs::Bracketed);
                                    },
                                    [](std::u32string_view c) {
                                        return common::numbers_paired_after_words_as(
                                            c, {U"ସାଇଜ", U"ସାଇଜ୍", U"Size", U"size"}, U" ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::grade_signs_as(
                                            c, {U"ଗ୍ରେଡ", U"ଗ୍ରେଡ୍", U"କ୍ଲାସ", U"Grade", U"grade", U"class", U"Class"},
                                            U"ପ୍ଲସ୍", U"ମାଇନସ୍");
                                    },
                                    [](std::u32string_view c) {
                                        return common::flight_numbers_apart(
                                            c, {U"ଫ୍ଲାଇଟ", U"ଫ୍ଲାଇଟ୍", U"ବିମାନ", U"Flight", U"flight"});
                                    },
                                    [](std::u32string_view c) {
                                        // Keeps the same words as the entry before it; a new word
                                        // for a flight belongs in both.
                                        return common::dashed_flight_numbers_apart(
                                            c, {U"ଫ୍ଲାଇଟ", U"ଫ୍ଲାଇଟ୍", U"ବିମାନ", U"Flight", U"flight"});
                                    },
                                    [](std::u32string_view c) {
                                        return common::prices_per_words_as(c, {U"ୟୁନିଟ", U"ୟୁନିଟ୍"}, U"ପ୍ରତି", U"");
                                    },
                                    [](std::u32string_view c) {
                                        // The labels are those of PIN_WORDS. Keep the two lists
                                        // alike, so that a code joined here still finds its label
                                        // when Union::candidates sets Span::postal.
                                        return common::pin_code_blanks_dropped(
                                            c, {U"ପିନ", U"ପିନ୍", U"ପିନକୋଡ", U"ପିନ କୋଡ", U"ପିନ୍ କୋଡ୍",
                                                U"ପିନ୍‌କୋଡ୍"});
                                    },
                                    [](std::u32string_view c) {
                                        return common::lettered_measure_dashes_as(c, U"ରୁ", U"");
                                    },
                                    [](std::u32string_view c) {
                                        return common::parts_after_words_whole_first(
                                            c, {U"ଏପିସୋଡ", U"ଏପିସୋଡ୍", U"ଭାଗ", U"ପର୍ବ"}, U"ମଧ୍ୟରୁ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::type_points_after_words_as(
                                            c, {U"ଫଣ୍ଟ", U"ସାଇଜ", U"ଆକାର", U"font", U"Font", U"size"}, U"ପଏଣ୍ଟ");
                                    },
                                    [](std::u32string_view c) {
                                        // The count is ignored because ମାସ serves for one month
                                        // and for several.
                                        return common::opened_months_as(
                                            c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"ମାସ"); }, false,
                                            true);
                                    },
                                    [](std::u32string_view c) {
                                        return common::counts_in_one_as(c, U"in", U" ଇନ୍ ", U"");
                                    },
                                    [](std::u32string_view c) {
                                        return common::counts_in_one_as(c, U"in", U" ଇନ୍ ", U"");
                                    },
                                    [](std::u32string_view c) {
                                        return common::doses_per_body_weight_as(c, U"ପ୍ରତି", U"");
                                    },
                                    [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U", "); },
                                    [](std::u32string_view c) {
                                        static constexpr std::array<std::u32string_view, 10> DIGITS = {
                                            U"ଶୂନ୍ୟ", U"ଏକ", U"ଦୁଇ", U"ତିନି", U"ଚାରି", U"ପାଞ୍ଚ", U"ଛଅ", U"ସାତ", U"ଆଠ", U"ନଅ"};
                                        // The fields are set by name, with the digit words in the
                                        // order zero to nine that an index needs.
                                        common::ChannelLayouts layouts;
                                        layouts.marks_before = U".,";
                                        layouts.words_before = {U"Atmos"};
                                        layouts.words_after = {U"ହୋମ",      U"ସରାଉଣ୍ଡ",   U"ଚ୍ୟାନେଲ",  U"ସାଉଣ୍ଡ",  U"ସ୍ପିକର",
                                                               U"surround", U"Surround", U"channel", U"Channel"};
                                        layouts.gaps = U" -";
                                        layouts.digits = DIGITS;
                                        layouts.point = U"ପଏଣ୍ଟ";
                                        return common::channel_layouts_as(c, layouts);
                                    },
                                    [](std::u32string_view c) { return common::mass_per_counted_volume_as(c, U"ପ୍ରତି"); },
                                    common::slashes_between_measures_spaced,
                                    [](std::u32string_view c) { return common::video_mode_slashes_as(c, U" "); },
                                    [](std::u32string_view c) {
                                        return common::equals_after_currency_codes_as(c, U"ସମାନ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::hours_after_word_slashes_as(c, U"ପ୍ରତି", U"ଘଣ୍ଟାରେ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::launch_countdown_signs_as(c, U"ମାଇନସ୍", U"ପ୍ଲସ୍");
                                    },
                                    // T+00:02:30: a launch's clock, its parts that are not zero said with their units.
                                    [](std::u32string_view c) {
                                        // CLOCK_UNITS is shared with the paces further down, so a
                                        // changed unit word changes both.
                                        return common::countdown_clocks_as(c, U"ମାଇନସ୍", U"ପ୍ଲସ୍", CLOCK_UNITS);
                                    },
                                    [](std::u32string_view c) {
                                        return common::hour_minute_second_marks_as(c, CLOCK_SPAN);
                                    },
                                    [](std::u32string_view c) {
                                        return common::signed_angles_as(
                                            c, {U"ଋଣ", U"ପ୍ଲସ୍", /*zeros_kept=*/true, /*primes_only=*/true});
                                    },
                                    [](std::u32string_view c) {
                                        return common::life_marks_as(c, {U"ଜନ୍ମ", U"ମୃତ୍ୟୁ", U"ବିବାହ"});
                                    },
                                    [](std::u32string_view c) {
                                        return common::paces_after_at_as(c, common::unit_paces(CLOCK_UNITS));
                                    },
                                    [](std::u32string_view c) { return common::plato_degrees_as(c, U"ଡିଗ୍ରୀ ପ୍ଲେଟୋ"); },
                                    // "↑ 850 m ↓ 850 m": a climb and a descent.
                                    [](std::u32string_view c) {
                                        return common::value_arrows_as(c, {U"ଅଧିକ", U"କମ", U"ଆରୋହଣ", U"ଅବରୋହଣ"});
                                    },
                                    [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"କିମ୍ବା"); },
                                    // "090°": a heading's degrees without their leading zero.
                                    [](std::u32string_view c) { return common::degree_zeros_dropped(c); },
                                    // "316L": a steel's grade, no litres.
                                    [](std::u32string_view c) { return common::steel_grades_as(c, U"ଏଲ୍"); },
                                    [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
                                    // "70% ethanol (v/v)": a solution's share by volume or by weight.
                                    [](std::u32string_view c) {
                                        return common::solution_shares_as(c, {{U"v/v", U"ଭଲ୍ୟୁମ ପର ଭଲ୍ୟୁମ"},
                                                                              {U"w/v", U"ୱେଟ ପର ଭଲ୍ୟୁମ"},
                                                                              {U"w/w", U"ୱେଟ ପର ୱେଟ"}});
                                    },
                                    // "10⁶ କୋଷ/ml": a count per millilitre.
                                    [](std::u32string_view c) {
                                        // ml and mL, and the two spellings with µ, are listed
                                        // apart, although they share their words.
                                        return common::counted_nouns_per_unit_as(c, {{U"ml", U"ପ୍ରତି ମିଲିଲିଟର"},
                                                                                     {U"mL", U"ପ୍ରତି ମିଲିଲିଟର"},
                                                                                     {U"µl", U"ପ୍ରତି ମାଇକ୍ରୋଲିଟର"},
                                                                                     {U"µL", U"ପ୍ରତି ମାଇକ୍ରୋଲିଟର"}});
                                    },
                                    [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); },
                                    [](std::u32string_view c) { return common::ground_floors_as(c, U"ଜି", U"ପ୍ଲସ୍"); },
                                    [](std::u32string_view c) {
                                        // The first three texts carry ଗୋଟିଏ for a count of one,
                                        // the other three serve the other counts.
                                        return common::win_draw_loss_letters_as(
                                            c, {U"ଗୋଟିଏ ବିଜୟ", U"ଗୋଟିଏ ଡ୍ର", U"ଗୋଟିଏ ପରାଜୟ"}, {U"ବିଜୟ", U"ଡ୍ର", U"ପରାଜୟ"});
                                    },

                                    [](std::u32string_view c) {
                                        return common::delta_and_pi_said(c, U"ଡେଲ୍ଟା", U"ପାଇ");
                                    },
                                    [](std::u32string_view c) { return common::volume_after_percent(c, U"ଭଲ୍ୟୁମ"); },
                                    [](std::u32string_view c) { return common::apertures(c, U'.', U""); },
                                    [](std::u32string_view c) {
                                        // The unit words are given twice, for one and for more, as
                                        // in CLOCK_UNITS; the same form serves for both.
                                        return common::race_gaps(c, U"ପ୍ଲସ୍", U"ମିନିଟ୍", U"ମିନିଟ୍", U"ସେକେଣ୍ଡ", U"ସେକେଣ୍ଡ");
                                    },
                                    [](std::u32string_view c) {
                                        // Short names such as ସୋମ are widened to the full weekday.
                                        // The first day takes ରୁ and the second is followed by
                                        // ପର୍ଯ୍ୟନ୍ତ, as in the date ranges above.
                                        return common::short_day_ranges_before_hours(c,
                                                                                     {{U"ସୋମ", U"ସୋମବାର"},
                                                                                      {U"ମଙ୍ଗଳ", U"ମଙ୍ଗଳବାର"},
                                                                                      {U"ବୁଧ", U"ବୁଧବାର"},
                                                                                      {U"ଗୁରୁ", U"ଗୁରୁବାର"},
                                                                                      {U"ଶୁକ୍ର", U"ଶୁକ୍ରବାର"},
                                                                                      {U"ଶନି", U"ଶନିବାର"},
                                                                                      {U"ରବି", U"ରବିବାର"}},
                                                                                     U"ରୁ ", U" ପର୍ଯ୍ୟନ୍ତ");
                                    },
                                    [](std::u32string_view c) {
                                        // Both halves of a pair are equal, since a full weekday
                                        // needs no widening; what changes is the dash between two
                                        // of them.
                                        return common::weekday_dash_ranges(c,
                                                                           {{U"ସୋମବାର", U"ସୋମବାର"},
                                                                            {U"ମଙ୍ଗଳବାର", U"ମଙ୍ଗଳବାର"},
                                                                            {U"ବୁଧବାର", U"ବୁଧବାର"},
                                                                            {U"ଗୁରୁବାର", U"ଗୁରୁବାର"},
                                                                            {U"ଶୁକ୍ରବାର", U"ଶୁକ୍ରବାର"},
                                                                            {U"ଶନିବାର", U"ଶନିବାର"},
                                                                            {U"ରବିବାର", U"ରବିବାର"}},
                                                                           U"ରୁ ", U" ପର୍ଯ୍ୟନ୍ତ");
                                    },
                                    // A dash between two months is a pause (ଫେବୃଆରୀ–ମାର୍ଚ୍ଚରେ).
                                    [](std::u32string_view c) {
                                        // The names are spelled as in OR_MONTHS, which earlier
                                        // entries write into the text; a changed spelling has to
                                        // be changed in both.
                                        return common::dash_between_names_apart(
                                            c, {U"ଜାନୁଆରୀ", U"ଫେବୃଆରୀ", U"ମାର୍ଚ୍ଚ", U"ଅପ୍ରେଲ", U"ମଇ", U"ଜୁନ", U"ଜୁଲାଇ",
                                                U"ଅଗଷ୍ଟ", U"ସେପ୍ଟେମ୍ବର", U"ଅକ୍ଟୋବର", U"ନଭେମ୍ବର", U"ଡିସେମ୍ବର"});
                                    },
                                    [](std::u32string_view c) {
                                        return common::minus_signs_between_terms_as(c, U"ବିଯୋଗ");
                                    },
                                    [](std::u32string_view c) {
                                        return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"ପ୍ଲସ୍",
                                                                            U"ମାଇନସ୍");
                                    },
                                    [](std::u32string_view c) {
                                        return common::size_pairs_after_words_as(c, {U"ଚେନରିଂ", U"କ୍ରାଙ୍କ"}, U" ");
                                    },
                                    // 37-622: a tyre's ETRTO size, no range.
                                    [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
                                    // 700×25C: a road tyre's rim and width, no unit in its letter.
                                    [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
                                    [](std::u32string_view c) {
                                        return common::gold_karats_as(c, {U"ସୁନା", U"ଗୋଲ୍ଡ", U"gold", U"Gold"},
                                                                      U"କ୍ୟାରେଟ");
                                    }});
}

// Builds the classifiers as members and collects their addresses in classifiers_. The pointers
// refer to this very object, so a copy would hold pointers into the first one; grammar keeps a
// single static instance. The word writers and number readers are handed in as free functions and
// the IBAN digits as a constant table, which exist for the whole run of the program.
Odia::Odia()
    : not_equal_(numbers::grouped_cardinal, not_equal_words, NOT_EQUAL_WEIGHT, letter_words),
      slash_(U'/', "ଭାଗ", SIGN_WEIGHT, U"ସମାନ"),
      times_(U'x', "ବାଇ", SIGN_WEIGHT),
      equals_(U'=', "ସମାନ", SIGN_WEIGHT),
      formula_({"ସମାନ", "ସ୍କୋୟାର", "କ୍ୟୁବ୍", common::spaced_letters, true}, FORMULA_WEIGHT),
      race_point_(race_words, SIGN_WEIGHT, false, nullptr, std::u32string_view(), U'.'),
      race_hours_(hours_race_words, SIGN_WEIGHT, U'.'),
      race_thousandths_(race_words, SIGN_WEIGHT),
      ibans_(IBAN_DIGITS, numbers::grouped_cardinal, U"", 0, SIGN_WEIGHT, iban_letter),
      classifiers_{&union_,      &not_equal_,        &slash_, &times_, &equals_, &formula_, &race_point_,
                   &race_hours_, &race_thousandths_, &ibans_} {}

std::optional<std::string> Odia::verbalize(const tag::FieldList & fields) const {
    return common::name_or_date_words(fields);
}

const pipeline::Grammar & grammar() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    static const Odia GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::odia
