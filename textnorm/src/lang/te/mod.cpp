#include "mod.h"

#include "../../permute.h"
#include "../../text.h"
#include "../common.h"
#include "composite.h"
#include "date.h"
#include "electronic.h"
#include "lazy.h"
#include "measure.h"
#include "money.h"
#include "numbers.h"
#include "numeric.h"
#include "roman.h"
#include "serial.h"
#include "telephone.h"
#include "time.h"
#include "verbalize.h"
#include "whitelist.h"

#include <array>
#include <unordered_map>

namespace talvex_textnorm::lang::te {

namespace {

constexpr int64_t PUNCT_WEIGHT = 2100000;
constexpr int64_t WORD_WEIGHT = 100000000;
constexpr int64_t TELUGU_SEGMENT_BONUS = 100;
constexpr int64_t WHOLE_TOKEN_WEIGHT = 200000000;
constexpr int64_t PREFIX_BONUS = 2000000;

constexpr std::array<std::string_view, 14> DATE_WORDS = {
    "క్రీ.శ.", "క్రీ.శ", "క్రీశ", "క్రీ.పూ.", "క్రీ.పూ", "క్రీపూ", "CE", "BCE", "BC", "AD", "s", "ల", "లలో", "ల దశాబ్దం",
};

thread_local std::string SPAN_INPUT;

common::Punctuation telugu_marks() {
    return common::Punctuation(std::string(common::DEFAULT_MARKS) + "[]", {}, PUNCT_WEIGHT);
}

size_t utf8_length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

bool is_roman_letter(char32_t c) {
    return c == 'C' || c == 'D' || c == 'I' || c == 'L' || c == 'M' || c == 'V' || c == 'X';
}

bool is_glyph(char32_t c) {
    return (c >= 0x2150 && c <= 0x215E) || c == U'¼' || c == U'½' || c == U'¾';
}

bool is_digit_or_glyph(char32_t c) {
    return numbers::is_digit(c) || is_glyph(c);
}

bool is_telugu_block(char32_t c) {
    return c >= 0x0C00 && c <= 0x0C7F;
}

// The characters a plain word never runs over: signs read by the taggers.
bool is_stop_symbol(char32_t c) {
    if (c < 0x80) {
        return c == '$';
    }
    constexpr std::u32string_view STOPS = U"$¢£¥§©®±¼½¾\u058F\u09F3\u0E3F‰™\u20A6\u20B1\u20B4\u20B5\u20BC\u20BD\u20BE";
    return STOPS.find(c) != std::u32string_view::npos || (c >= 0x2150 && c <= 0x215E) ||
           (c >= 0x20A8 && c <= 0x20AC) || (c >= 0x20B8 && c <= 0x20BA);
}

// Characters of the first phase of a number: digits, fraction glyphs and what groups them.
bool numeric_char(char32_t c) {
    return is_digit_or_glyph(c) || c == ' ' || c == ',' || c == '.' || c == '/';
}

// The byte length of the longest ordinal ending ("వ", "st") or quantity word that `rest` begins
// with, 0 for none.
// "ఉదయం 10.30": after a word for a part of the day a point parts the hours and minutes of a
// time on the twelve-hour clock. The tag is written at once, since the digits alone do not
// show the word before.
void time_after_day_part(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // Below any decimal reading of the same digits.
    constexpr int64_t DAY_PART_TIME_WEIGHT = 900000;
    const std::optional<common::DayPartClock> shape =
        common::day_part_clock(chars, start,
                               {U"ఉదయం", U"తెల్లవారుజామున", U"మధ్యాహ్నం", U"సాయంత్రం", U"రాత్రి"},
                               U'0');
    if (!shape) {
        return;
    }
    const size_t point = shape->point;
    const size_t end = shape->end;
    const std::string h = text::encode_utf8(chars.substr(start, point - start));
    const std::string m = text::encode_utf8(chars.substr(point + 1, 2));
    const std::optional<std::string_view> hours = time::parse_hours(h);
    const std::optional<std::string_view> minutes = m == "00" ? std::optional<std::string_view>("") : time::parse_minutes(m);
    if (!hours || !minutes || std::stoi(h) < 1 || std::stoi(h) > 12) {
        return;
    }
    std::string tag;
    common::TagWriter w(tag, "time");
    w.field("hours", *hours);
    if (!minutes->empty()) {
        w.field("minutes", *minutes);
    }
    w.close();
    out.push_back({std::move(tag), end, DAY_PART_TIME_WEIGHT, time::TIME_ID});
    // A postposition after it takes the oblique form, as after a time written with a colon:
    // "ఉదయం 9.00 నుండి" is తొమ్మిది గంటల నుండి.
    size_t word_end = end + 1;
    while (word_end < chars.size() && serial::telugu_char(chars[word_end])) {
        ++word_end;
    }
    if (common::char_at(chars, end) != ' ' || word_end == end + 1) {
        return;
    }
    std::vector<lattice::Candidate> oblique;
    {
        const lazy::Restore restore(lazy::BUILD);
        lazy::BUILD = true;
        composite::classify(h + ":" + m + text::encode_utf8(chars.substr(end, word_end - end)), word_end, oblique);
    }
    for (lattice::Candidate & c : oblique) {
        out.push_back({std::move(c.text), c.end, DAY_PART_TIME_WEIGHT, PLAIN_WORD_ID});
    }
}

// "సాయంత్రం 6కు": after a word for a part of the day a whole hour with the dative glued to it
// is the hour's: ఆరు గంటలకు, ఒంటి గంటకు.
void hour_after_day_part(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // Below the number's reading with its ending.
    constexpr int64_t HOUR_WEIGHT = 900000;
    constexpr std::u32string_view DAY_PARTS[] = {U"ఉదయం", U"తెల్లవారుజామున", U"మధ్యాహ్నం", U"సాయంత్రం", U"రాత్రి"};
    size_t digits = start;
    while (digits < chars.size() && digits - start < 3 && chars[digits] >= '0' && chars[digits] <= '9') {
        ++digits;
    }
    const size_t end = digits + 2;
    const std::u32string_view ending = chars.substr(digits, 2);
    if (digits == start || digits - start > 2 || (ending != U"కు" && ending != U"కి") ||
        (end < chars.size() && serial::telugu_char(chars[end])) || !common::any_word_before(chars, start, DAY_PARTS)) {
        return;
    }
    const int hour = std::stoi(text::encode_utf8(chars.substr(start, digits - start)));
    if (hour < 1 || hour > 12) {
        return;
    }
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks(hour == 1 ? "ఒంటి గంటకు" : numbers::spell_cardinal(hour) + " గంటలకు"));
    out.push_back({std::move(tag), end, HOUR_WEIGHT, PLAIN_WORD_ID});
}

// Chapter and verse after a book of the Bible, యోహాను 3:16, are no clock time: మూడవ అధ్యాయం
// పదహారవ వచనం.
void verse_after_book(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // Below a clock time of the same digits.
    constexpr int64_t VERSE_WEIGHT = 900000;
    const std::optional<common::ChapterVerse> found =
        common::chapter_verse(chars, start,
                              {U"ఆదికాండము", U"నిర్గమకాండము", U"లేవీయకాండము", U"సంఖ్యాకాండము", U"ద్వితీయోపదేశకాండము",
                               U"యెహోషువ", U"కీర్తనలు", U"కీర్తన", U"సామెతలు", U"ప్రసంగి", U"యెషయా", U"యిర్మీయా",
                               U"యెహెజ్కేలు", U"దానియేలు", U"మత్తయి", U"మార్కు", U"లూకా", U"యోహాను",
                               U"అపొస్తలుల కార్యములు", U"రోమా", U"రోమీయులకు", U"కొరింథీయులకు", U"గలతీయులకు",
                               U"ఎఫెసీయులకు", U"ఫిలిప్పీయులకు", U"కొలొస్సయులకు", U"థెస్సలొనీకయులకు", U"తిమోతికి",
                               U"హెబ్రీయులకు", U"యాకోబు", U"పేతురు", U"ప్రకటన"},
                              U'\u0C66');
    const std::optional<std::string> chapter = found ? numbers::spell_ordinal(found->chapter) : std::nullopt;
    const std::optional<std::string> verse = chapter ? numbers::spell_ordinal(found->verse) : std::nullopt;
    if (!verse) {
        return;
    }
    std::string words = *chapter + " అధ్యాయం " + *verse + " వచనం";
    // A range of verses, 1:1-3: from the first verse to the last.
    const std::optional<std::pair<uint64_t, size_t>> last =
        common::last_verse(chars, found->end, found->verse, U'\u0C66');
    const std::optional<std::string> to = last ? numbers::spell_ordinal(last->first) : std::nullopt;
    if (to) {
        words += " నుండి " + *to + " వచనం వరకు";
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), to ? last->second : found->end, VERSE_WEIGHT, PLAIN_WORD_ID});
}

// The words of a blood pressure before its two readings.
constexpr std::u32string_view PRESSURE_WORDS[] = {U"రక్తపోటు", U"బీపీ", U"బిపి", U"BP"};

// The weight of a short form read at once, below the readings of its pieces.
constexpr int64_t SHORT_FORM_WEIGHT = 900000;

// Hours and minutes written short in Telugu without points, "3 గం 30 ని": one or two digits,
// గం, a blank, minutes below 60 and ని, no letter after it; or the minutes' whole word after
// them ("2 గం 15 నిమిషాలు"), which stays. Whether that word follows, in `worded`.
std::optional<common::NumberPair> telugu_hours_minutes(std::u32string_view chars, size_t start, bool & worded) {
    if (start > 0 && common::is_alphanumeric(chars[start - 1])) {
        return std::nullopt;
    }
    const auto hours = common::number_at(chars, start, 2);
    size_t p = hours ? hours->second : start;
    p += common::char_at(chars, p) == ' ' ? 1 : 0;
    if (!hours || chars.substr(p, 2) != U"గం" || common::char_at(chars, p + 2) != ' ') {
        return std::nullopt;
    }
    const auto minutes = common::number_at(chars, p + 3, 2);
    if (!minutes || minutes->first >= 60) {
        return std::nullopt;
    }
    worded = common::char_at(chars, minutes->second) == ' ' && common::starts_with(chars, minutes->second + 1, U"నిమిష");
    p = minutes->second;
    p += common::char_at(chars, p) == ' ' ? 1 : 0;
    const char32_t after = common::char_at(chars, p + 2);
    if (!worded &&
        (chars.substr(p, 2) != U"ని" || common::is_alphanumeric(after) || (after >= 0x0C00 && after <= 0x0C7F))) {
        return std::nullopt;
    }
    return common::NumberPair{std::to_string(hours->first), std::to_string(minutes->first),
                              worded ? minutes->second : p + 2};
}

// Hours and minutes written short, 2h 15m: the m after the hours is minutes, no metres.
void hours_minutes(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    bool worded = false;
    std::optional<common::NumberPair> shape = common::hours_minutes(chars, start);
    if (!shape) {
        shape = telugu_hours_minutes(chars, start, worded);
    }
    if (!shape) {
        return;
    }
    const uint64_t hours = std::stoull(shape->first);
    const uint64_t minutes = std::stoull(shape->second);
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks(numbers::to_attributive(numbers::spell_cardinal(hours)) +
                                          (hours == 1 ? " గంట " : " గంటలు ") +
                                          numbers::to_attributive(numbers::spell_cardinal(minutes)) +
                                          (worded         ? ""
                                           : minutes == 1 ? " నిమిషం"
                                                          : " నిమిషాలు")));
    out.push_back({std::move(tag), shape->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// Two numbers joined by an x, 1920x1080, read as with a times sign: గుణకారం; before a Telugu
// unit of length, by a plot or by a screen they are a size (30x40 స్థలం ముప్పై బై నలభై స్థలం), and
// so are a bicycle's gears and a cartridge (2x11 స్పీడ్, 7x64 తుపాకీ).
void times_x(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const auto sized_at = [chars, start](size_t end) {
        return common::sized_pair(
            chars, start, end, {U"స్థలం", U"ప్లాట్", U"విస్తీర్ణం", U"సైజు", U"స్క్రీన్", U"తెర", U"కాలిబర్"},
            {U"అడుగు", U"మీటర్", U"స్థలం", U"స్థలము", U"ప్లాట్", U"గది", U"స్క్రీన్", U"స్పీడ్", U"తుపాకీ", U"రైఫిల్"});
    };
    std::optional<common::NumberPair> shape = common::times_x(chars, start);
    if (!shape) {
        // Between blanks only a size: 10 x 12 అడుగులు.
        shape = common::spaced_times_x(chars, start);
        if (shape && !sized_at(shape->end)) {
            return;
        }
    }
    if (!shape) {
        return;
    }
    const bool sized = sized_at(shape->end);
    std::string tag;
    common::field(
        tag, "name",
        common::nbsp_for_blanks(numbers::spell_cardinal(std::stoull(shape->first)) + (sized ? " బై " : " గుణకారం ") +
                                numbers::spell_cardinal(std::stoull(shape->second))));
    out.push_back({std::move(tag), shape->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A count with a decimal in millions or billions, 1.2M: ఒకటి దశాంశం రెండు మిలియన్, no
// letter code parted at its point.
void decimal_millions(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::DecimalMillions> shape = common::decimal_millions(chars, start);
    if (!shape) {
        return;
    }
    const uint64_t whole = std::stoull(shape->whole);
    const std::optional<std::string> digits = numbers::digitwise(shape->fraction);
    if (!digits) {
        return;
    }
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks(numbers::spell_cardinal(whole) + " దశాంశం " + *digits +
                                          (shape->billions ? " బిలియన్" : " మిలియన్")));
    out.push_back({std::move(tag), shape->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A fiscal year or a quarter of a year, FY2024, FY2024-25, Q1/2026: the letters, then the
// year read as a year, no digits one by one; two years are one year's name, as before its word.
// An ending glued to it joins the last number (FY2024-25లో).
void fiscal_year(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::FiscalPeriod> period = common::fiscal_period(chars, start, true);
    const std::optional<std::string> letters =
        period ? serial::spell_latin_letters(period->letters) : std::optional<std::string>();
    if (!letters) {
        return;
    }
    std::string words = *letters;
    if (!period->quarter.empty()) {
        words += " " + numbers::spell_cardinal(std::stoull(period->quarter));
    }
    words += " " + numbers::spell_cardinal(std::stoull(period->year));
    if (!period->next.empty()) {
        words += "-" + numbers::spell_cardinal(std::stoull(period->next));
    }
    size_t end = period->end;
    while (end < chars.size() && serial::telugu_char(chars[end])) {
        ++end;
    }
    const std::string ending(numbers::glued_ending(text::encode_utf8(chars.substr(start, end - start))));
    if (end > period->end && ending.empty()) {
        return;
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words + ending));
    out.push_back({std::move(tag), end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A fiscal or school year before its word is one year's name: 2023-24 ఆర్థిక సంవత్సరంలో is
// రెండు వేల ఇరవై మూడు-ఇరవై నాలుగు ఆర్థిక సంవత్సరంలో.
void year_before_fiscal_word(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::NumberPair> years =
        common::fiscal_year_before(chars, start, {U"ఆర్థిక సంవత్సర", U"విద్యా సంవత్సర"}, '0');
    if (!years) {
        return;
    }
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks(numbers::spell_cardinal(std::stoull(years->first)) + "-" +
                                          numbers::spell_cardinal(std::stoull(years->second))));
    out.push_back({std::move(tag), years->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A roll, a registration or a hall ticket number, five digits or more after its word: its
// digits one by one.
void id_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const auto n =
        common::id_digits_after_sign(chars, start, {U"రోల్ నం.", U"రోల్ నెం.", U"రిజిస్ట్రేషన్ నం.", U"హాల్ టికెట్ నం."}, {U""}, '0');
    if (!n) {
        return;
    }
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks(*numbers::digitwise(text::encode_utf8(chars.substr(start, n->end - start)))));
    out.push_back({std::move(tag), n->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A train's number after its word, రైలు నం. 12727: its digits one by one.
void train_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const size_t end = common::train_number_end(
        chars, start,
        {U"రైలు", U"రైలు నం.", U"రైలు నంబర్", U"రైలు సంఖ్య", U"ఎక్స్‌ప్రెస్", U"ఎక్స్ప్రెస్"}, '0');
    if (end == start) {
        return;
    }
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks(*numbers::digitwise(text::encode_utf8(chars.substr(start, end - start)))));
    out.push_back({std::move(tag), end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A height in feet and inches, 5'11": ఐదు అడుగుల పదకొండు అంగుళాలు.
void feet_inches(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::NumberPair> shape = common::feet_inches(chars, start);
    // One inch takes the singular: left to the other readings.
    if (!shape || shape->second == "1") {
        return;
    }
    const uint64_t inch = std::stoull(shape->second);
    std::string words = numbers::spell_cardinal(std::stoull(shape->first)) +
                        (inch == 0 ? " అడుగులు" : " అడుగుల " + numbers::spell_cardinal(inch) + " అంగుళాలు");
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), shape->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// The words of a seat, a gate, a room, a section or a number, before that number.
constexpr std::u32string_view NUMBER_WORDS[] = {U"సీటు",
                                                U"సెక్షన్",
                                                U"ఆర్టికల్",
                                                U"అధికరణం",
                                                U"సీట్",
                                                U"రన్‌వే",
                                                U"RWY",
                                                U"runway",
                                                U"గేట్",
                                                U"గేటు",
                                                U"గది",
                                                U"నం.",
                                                U"No.",
                                                U"నంబర్",
                                                U"సంఖ్య",
                                                U"వరుస",
                                                U"ప్లాట్‌ఫాం",
                                                U"ప్లాట్‌ఫారమ్",
                                                U"ప్లాట్‌ఫారం",
                                                U"చట్టం",
                                                U"నియమం",
                                                U"కేసు",
                                                U"కేస్",
                                                U"Gate",
                                                U"Seat",
                                                U"Platform",
                                                U"gate",
                                                U"seat",
                                                U"బస్సు",
                                                U"బస్",
                                                U"రూట్"};

// After a seat's, a gate's, a house's or a bus line's word a capital closes the number: సీటు 11A
// is పదకొండు ఎ, బస్సు 12A పన్నెండు ఎ, no ampere.
void numbered_letter(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    size_t end = start;
    while (end < chars.size() && end - start < 5 && chars[end] >= '0' && chars[end] <= '9') {
        ++end;
    }
    const char32_t letter = common::char_at(chars, end);
    const char32_t after = common::char_at(chars, end + 1);
    if (end == start || end - start > 4 || letter < 'A' || letter > 'Z' || common::is_alphanumeric(after) ||
        !common::any_word_before(chars, start, NUMBER_WORDS)) {
        return;
    }
    // A zero before the number reads digit by digit (సీటు 06A సున్నా ఆరు ఎ).
    const std::string digits = text::encode_utf8(chars.substr(start, end - start));
    const std::string words = (digits.size() > 1 && digits[0] == '0' ? *numbers::digitwise(digits)
                                                                     : numbers::spell_cardinal(std::stoull(digits))) +
                              " " + *serial::spell_latin_letters(std::string(1, static_cast<char>(letter)));
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), end + 1, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A hex literal digit by digit, 0x80070005: సున్నా ఎక్స్ ఎనిమిది సున్నా సున్నా ఏడు ...
void hex_literal(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"సున్నా ", "ఒకటి ", "రెండు ", "మూడు ", "నాలుగు ",
                                                                "ఐదు ",  "ఆరు ", "ఏడు ",  "ఎనిమిది ", "తొమ్మిది "};
    static constexpr std::array<std::string_view, 6> LETTERS = {"ఎ ", "బి ", "సి ", "డి ", "ఇ ", "ఎఫ్ "};
    std::optional<common::DigitWords> hex = common::hex_number(chars, start, "సున్నా ఎక్స్ ", DIGITS, LETTERS);
    if (!hex || hex->end - start < 4) {
        return;
    }
    hex->words.pop_back();
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(hex->words));
    out.push_back({std::move(tag), hex->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A set lost in a tiebreak, 6–7(3): a score, ఆరు-ఏడు, no range.
void tiebreak_set(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (!common::tiebreak_set_at(chars, start)) {
        return;
    }
    const char32_t first = chars[start];
    const char32_t second = chars[start + 2];
    std::string tag;
    common::field(tag, "name", numbers::spell_cardinal(first - '0') + "-" + numbers::spell_cardinal(second - '0'));
    out.push_back({std::move(tag), start + 3, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// PHP before a version and its word is the language, no pesos: PHP 8.2 వెర్షన్ is పి హెచ్ పి
// ఎనిమిది డాట్ రెండు వెర్షన్.
void php_version(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::TwoPartVersion> version =
        common::php_version_at(chars, start, {U"వెర్షన్", U"వర్షన్", U"సంస్కరణ"});
    if (!version) {
        return;
    }
    std::string tag;
    common::field(
        tag, "name",
        common::nbsp_for_blanks(*serial::spell_latin_letters("PHP") + " " + numbers::spell_cardinal(version->major) +
                                " డాట్ " + numbers::spell_cardinal(version->minor)));
    out.push_back({std::move(tag), version->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A blood pressure, two readings parted by a slash after its word or before mmHg, the upper one
// larger: రక్తపోటు 120/80 is నూట ఇరవై బై ఎనభై, no fraction; the unit after it is read with it.
void blood_pressure(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view UNIT = U" mmHg";
    const std::optional<common::SlashNumbers> pair = common::slash_numbers(chars, start);
    if (!pair || pair->first.size() < 2 || pair->first.size() > 3 || pair->second.size() < 2 ||
        pair->second.size() > 3 || std::stoull(pair->first) <= std::stoull(pair->second)) {
        return;
    }
    const bool unit = chars.substr(pair->end, UNIT.size()) == UNIT &&
                      !common::is_alphanumeric(common::char_at(chars, pair->end + UNIT.size()));
    // A word's scan stops at the vowel sign that ends రక్తపోటు, so the words are looked for whole.
    const bool named = std::any_of(std::begin(PRESSURE_WORDS), std::end(PRESSURE_WORDS), [&](std::u32string_view w) {
        return start > w.size() && chars[start - 1] == ' ' && chars.substr(start - 1 - w.size(), w.size()) == w &&
               (start - 1 - w.size() == 0 || chars[start - 2 - w.size()] == ' ');
    });
    if (!unit && !named) {
        return;
    }
    std::string tag;
    common::field(
        tag, "name",
        common::nbsp_for_blanks(numbers::spell_cardinal(std::stoull(pair->first)) + " బై " +
                                numbers::spell_cardinal(std::stoull(pair->second)) + (unit ? " మిల్లీమీటర్ల పాదరసం" : "")));
    out.push_back({std::move(tag), unit ? pair->end + UNIT.size() : pair->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A side of a house's or a case's number: its digits one by one when a zero leads them (0153).
std::string slash_side_words(const std::string & digits) {
    return digits.size() > 1 && digits[0] == '0' ? *numbers::digitwise(digits)
                                                 : numbers::spell_cardinal(std::stoull(digits));
}

// After a number's word, or the address's word and a colon, a slash parts a house's or a case's
// numbers: నం. 12/3 is పన్నెండు స్లాష్ మూడు, no fraction.
void numbered_slash(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    std::optional<common::SlashNumbers> pair = common::labelled_slash(chars, start, NUMBER_WORDS, {U"చిరునామా"});
    // A case ending glued to the year joins it: కేసు 123/2024లో.
    std::string ending;
    if (!pair) {
        size_t end = start;
        while (end < chars.size() && end - start < 10 && (common::is_ascii_digit(chars[end]) || chars[end] == '/')) {
            ++end;
        }
        size_t after = end;
        while (after < chars.size() && after - end < 8 && serial::telugu_char(chars[after])) {
            ++after;
        }
        ending = numbers::glued_ending(text::encode_utf8(chars.substr(start, after - start)));
        pair = !ending.empty() && !common::is_alphanumeric(common::char_at(chars, after))
                   ? common::labelled_slash(chars.substr(0, end), start, NUMBER_WORDS, {U"చిరునామా"})
                   : std::nullopt;
        if (pair) {
            pair->end = after;
        }
    }
    if (!pair) {
        return;
    }
    const std::string second = slash_side_words(pair->second);
    const std::string words =
        slash_side_words(pair->first) + " స్లాష్ " + (ending.empty() ? second : numbers::bound_form(second) + ending);
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), pair->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A race time past the hours of a day, 25:30, or a pace before /km, 5:20/km: minutes and
// seconds, ఇరవై ఐదు నిమిషాల ముప్పై సెకన్లు, no clock time.
void race_time(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    std::optional<common::RaceTime> shape = common::race_or_pace(chars, start, U"కి.మీ");
    // An ending glued to a race time joins its last word: 52:14లో ... సెకన్లలో.
    std::u32string_view ending;
    if (!shape) {
        // Two digits at most, a colon and two digits: the rest race_time checks.
        const size_t colon = start + (common::is_ascii_digit(common::char_at(chars, start + 1)) ? 2 : 1);
        const size_t glued = common::char_at(chars, colon) == ':' ? colon + 3 : start;
        for (const std::u32string_view e : {U"లో", U"కి", U"కు", U"తో"}) {
            if (common::starts_with(chars, glued, e) &&
                !serial::telugu_char(common::char_at(chars, glued + e.size()))) {
                ending = e;
            }
        }
        shape = ending.empty() ? std::nullopt : common::race_time(chars.substr(0, glued), start);
        if (shape) {
            shape->end += ending.size();
        }
    }
    // One minute or one second takes the singular: left to the other readings.
    const uint64_t minutes = shape ? std::stoull(shape->minutes) : 0;
    const uint64_t seconds = shape ? std::stoull(shape->seconds) : 0;
    if (!shape || minutes <= 1 || seconds == 1) {
        return;
    }
    std::string words = shape->pace ? "కిలోమీటరుకు " : "";
    words += numbers::spell_cardinal(minutes) + (seconds == 0 ? " నిమిషాలు" : " నిమిషాల " + numbers::spell_cardinal(seconds) + " సెకన్లు");
    if (!ending.empty()) {
        // సెకన్లు, నిమిషాలు without their last vowel sign.
        words = words.substr(0, words.size() - std::string_view("ు").size()) + text::encode_utf8(ending);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    // Above a chapter and verse after a book's name.
    out.push_back({std::move(tag), shape->end, SHORT_FORM_WEIGHT + 50000, PLAIN_WORD_ID});
}

// A cricket score, runs for wickets, before పరుగులు or after the overs (20 ఓవర్లలో 180/5):
// నూట ఎనభైకి ఐదు, no fraction.
void cricket_score(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    std::optional<common::NumberPair> shape = common::cricket_score(chars, start, {{U"పరుగు", U"రన్"}, U"ఓవర్"});
    // Or after the score's word (స్కోరు 245/6).
    if (!shape) {
        shape = common::cricket_score(chars, start, {{}, U"స్కోర"});
    }
    if (!shape) {
        return;
    }
    const std::string words = numbers::bound_form(numbers::spell_cardinal(std::stoull(shape->first)));
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks(words + "కి " + numbers::spell_cardinal(std::stoull(shape->second))));
    out.push_back({std::move(tag), shape->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A map's scale, 1:50,000: ఒకటికి యాభై వేల, no colon between two numbers.
void map_scale(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::MapScale> scale = common::map_scale(chars, start);
    if (!scale) {
        return;
    }
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks("ఒకటికి " + numbers::spell_cardinal(std::stoull(scale->denominator))));
    out.push_back({std::move(tag), scale->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A postal code after a place name and a dash or after పిన్ కోడ్, హైదరాబాద్ - 500 001, or
// after a blank in an address: digit by digit, ఐదు సున్నా సున్నా సున్నా సున్నా ఒకటి.
void pin_code(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const auto pin =
        common::pin_code(chars, start, {U"పిన్ కోడ్", U"పిన్‌కోడ్", U"పిన్కోడ్", U"PIN"}, {U"చిరునామా"});
    const std::optional<std::string> words = pin ? numbers::digitwise(pin->second) : std::nullopt;
    if (!words) {
        return;
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(*words));
    out.push_back({std::move(tag), pin->first, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A score written with a colon, 2:1, or with a hyphen before its margin, 3-1 తేడాతో: the two
// numbers one after the other, రెండు ఒకటి; above a chapter and verse.
void colon_score(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    std::optional<common::ColonScore> score = common::colon_score(chars, start);
    if (!score) {
        score = common::listed_set_score(chars, start);
    }
    if (!score) {
        score = common::hyphen_score(chars, start, {U"తేడాతో", U"తేడా"});
    }
    // A ratio beside its word, 1:10 నిష్పత్తిలో, 1:2:3: the numbers one after the other, no
    // clock time.
    std::vector<uint64_t> parts;
    const bool ratio = !score;
    if (score) {
        parts = {score->first, score->second};
    } else if (const auto r = common::named_ratio(chars, start, {U"రేషియో", U"పలుచన", U"మిశ్రమ"})) {
        parts = {std::stoull(text::encode_utf8(r->left)), std::stoull(text::encode_utf8(r->right))};
        score = common::ColonScore{parts[0], parts[1], r->end};
    } else if (auto named = common::ratio_beside_word(chars, start, {U"నిష్పత్తి"})) {
        parts = std::move(named->parts);
        score = common::ColonScore{parts[0], parts[1], named->end};
    }
    if (!score) {
        return;
    }
    std::string words;
    for (const uint64_t part : parts) {
        words += (words.empty() ? "" : " ") + numbers::spell_cardinal(part);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), score->end, SHORT_FORM_WEIGHT + (ratio ? -100000 : 50000), PLAIN_WORD_ID});
}

// A count in thousands written short before a word that counts, 10K ఫాలోవర్స్: పది వేల,
// no kelvins.
void thousands_count(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::ThousandsCount> count = common::thousands_count(chars, start,
                                                                                {U"లైక",
                                                                                 U"ఫాలోవర",
                                                                                 U"ఫాలోయర",
                                                                                 U"వ్యూ",
                                                                                 U"వీక్షణ",
                                                                                 U"సబ్‌స్క్రైబ",
                                                                                 U"సబ్స్క్రైబ",
                                                                                 U"అభిమాను",
                                                                                 U"కామెంట",
                                                                                 U"షేర",
                                                                                 U"డౌన్‌లోడ",
                                                                                 U"డౌన్లోడ",
                                                                                 U"యూజర్",
                                                                                 U"వినియోగదారు",
                                                                                 U"అడుగు",
                                                                                 U"సభ్యు",
                                                                                 U"ఓట",
                                                                                 U"మంది",
                                                                                 U"అనుచరు",
                                                                                 U"చందాదారు"});
    if (!count) {
        return;
    }
    std::string tag;
    common::field(
        tag, "name",
        common::nbsp_for_blanks(numbers::to_attributive(numbers::spell_cardinal(std::stoull(count->digits)))));
    out.push_back({std::move(tag), count->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// The most characters a count and the noun after it are each looked at, so that every start
// costs a bounded amount of work.
constexpr size_t COUNT_REACH = 24;

// Counted singulars outside the shapes of `counted_noun`, those of a recipe or a span of time.
constexpr std::u32string_view COUNTED_WORDS[] = {U"మంది",  U"కప్పు", U"గ్లాసు", U"చెంచా",  U"టీస్పూన్", U"గుడ్డు", U"గంట",
                                                 U"రోజు",  U"నెల",   U"కిలో",   U"లీటరు", U"మీటరు",  U"వ్యక్తి",  U"మాత్ర",
                                                 U"సారి",   U"అబ్బాయి", U"అమ్మాయి", U"పిల్ల",  U"బిడ్డ",   U"మనిషి",   U"విద్యార్థి",
                                                 U"ఉద్యోగి", U"కారు",  U"బస్సు", U"పేజీ",   U"ప్రశ్న",  U"సీటు"};

// Postpositions a count stands before in its bound form (రెండు వేల నుండి, ఒకటి నుండి).
constexpr std::u32string_view POSTPOSITIONS[] = {U"నుండి", U"నుంచి", U"వరకు", U"కంటే", U"ప్రకారం"};

// Whether a word of Telugu letters is a noun a count stands before: a plural (గ్రాములు), its
// oblique form (ఏళ్ల) and that with a case ending (సీట్లలో, గ్రామాల్లో, పిల్లలకు), a singular in
// -ం (పుస్తకం) but no verb of "we" in -ాం (చేశాం) and no part of the day (AI 101 ఉదయం), such a
// singular in the locative (సంవత్సరంలో), a man's noun in -వాడు or -ుడు (పిల్లవాడు, మిత్రుడు; a
// verb's -ాడు is left, ఇచ్చాడు) or a listed word.
bool counted_noun(std::u32string_view word) {
    const auto ends = [word](std::u32string_view ending) {
        return word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
    };
    if (word == U"ఉదయం" || word == U"మధ్యాహ్నం" || word == U"సాయంత్రం") {
        return false;
    }
    return std::find(std::begin(COUNTED_WORDS), std::end(COUNTED_WORDS), word) != std::end(COUNTED_WORDS) ||
           ends(U"లు") || ends(U"ల") || ends(U"లలో") || ends(U"ల్లో") || ends(U"లకు") || (ends(U"ం") && !ends(U"ాం")) ||
           ends(U"ంలో") || ends(U"వాడు") || ends(U"ుడు");
}

// A count before a noun takes the form that stands before one: 500 గ్రాములు ఐదు వందల
// గ్రాములు, 1 పుస్తకం ఒక పుస్తకం; before a verb it stays (500 ఇచ్చాడు ఐదు వందలు ఇచ్చాడు).
void count_before_noun(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // A number after a number's word is no count (నం. 1 స్థానం).
    static constexpr std::u32string_view NUMBER_SIGNS[] = {U"No.", U"No", U"№"};
    if (common::any_word_before(chars, start, NUMBER_WORDS) || common::any_word_before(chars, start, NUMBER_SIGNS)) {
        return;
    }
    size_t end = start;
    while (end < chars.size() && end - start < COUNT_REACH && (numbers::is_digit(chars[end]) || chars[end] == ',')) {
        ++end;
    }
    // A zero-width non-joiner stays inside a word (లైక్‌లు).
    size_t word_end = end + 1;
    while (word_end < chars.size() && word_end - end <= COUNT_REACH &&
           (is_telugu_block(chars[word_end]) || chars[word_end] == U'\u200C')) {
        ++word_end;
    }
    if (common::char_at(chars, end) != ' ' || word_end == end + 1 || word_end - end > COUNT_REACH ||
        (word_end < chars.size() && common::is_alphanumeric(chars[word_end]))) {
        return;
    }
    const std::u32string_view word = chars.substr(end + 1, word_end - end - 1);
    const bool postposition =
        std::find(std::begin(POSTPOSITIONS), std::end(POSTPOSITIONS), word) != std::end(POSTPOSITIONS);
    // The word of a sign in a sum counts nothing (1 గుణకారం 10 ఒకటి గుణకారం పది).
    static constexpr std::u32string_view SIGN_WORDS[] = {U"గుణకారం", U"భాగహారం", U"సమానం", U"ఘాతం"};
    const bool sign = std::find(std::begin(SIGN_WORDS), std::end(SIGN_WORDS), word) != std::end(SIGN_WORDS);
    if (sign || (!postposition && !counted_noun(word))) {
        return;
    }
    const std::optional<numeric::CardinalRecipe> recipe =
        numeric::cardinal_recipe(text::encode_utf8(chars.substr(start, end - start)));
    if (!recipe || recipe->leading_zero) {
        return;
    }
    std::string tag;
    if (lazy::BUILD) {
        common::TagWriter w(tag, "cardinal");
        w.field("integer",
                postposition ? numbers::bound_form(recipe->render()) : numbers::to_attributive(recipe->render()));
        w.close();
    }
    out.push_back({std::move(tag), end, SHORT_FORM_WEIGHT, COUNT_ID});
}

// A season and an episode written short, S01E05: సీజన్ ఒకటి ఎపిసోడ్ ఐదు.
void season_episode(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::NumberPair> shape = common::season_episode(chars, start);
    if (!shape) {
        return;
    }
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks("సీజన్ " + numbers::spell_cardinal(std::stoull(shape->first)) + " ఎపిసోడ్ " +
                                          numbers::spell_cardinal(std::stoull(shape->second))));
    out.push_back({std::move(tag), shape->end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A tyre's load index and speed letter after its size, 205/55 R16 91V: తొంభై ఒకటి వి, no volts.
void tyre_load_index(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const size_t end = common::tyre_load_index_end(chars, start);
    if (end == start) {
        return;
    }
    const std::optional<std::string> letter = serial::spell_latin_letters(text::encode_utf8(chars.substr(end - 1, 1)));
    std::string tag;
    common::field(tag, "name",
                  common::nbsp_for_blanks(
                      numbers::spell_cardinal(std::stoull(text::encode_utf8(chars.substr(start, end - 1 - start)))) +
                      " " + *letter));
    out.push_back({std::move(tag), end, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

// A number and a plus sign after it, 18+: పద్దెనిమిది ప్లస్, the sign said.
void number_and_plus(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (start > 0 && (common::is_alphanumeric(chars[start - 1]) || chars[start - 1] == '+')) {
        return;
    }
    const size_t sign = common::digit_run_end(chars, start);
    const char32_t after = common::char_at(chars, sign + 1);
    if (sign - start > 6 || common::char_at(chars, sign) != '+' || common::is_alphanumeric(after) || after == '+') {
        return;
    }
    const uint64_t n = std::stoull(text::encode_utf8(chars.substr(start, sign - start)));
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(numbers::spell_cardinal(n) + " ప్లస్"));
    out.push_back({std::move(tag), sign + 1, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
}

size_t quantity_prefix(std::string_view rest) {
    size_t longest = 0;
    for (const std::string_view ending : numeric::ORDINAL_ENDINGS) {
        if (common::starts_with(rest, ending)) {
            longest = std::max(longest, ending.size());
        }
    }
    for (const std::string_view q : numeric::QUANTITY_WORDS) {
        if (common::starts_with(rest, q)) {
            longest = std::max(longest, q.size());
        }
    }
    return longest;
}

// Whether `tail` is still a prefix of "వ" or of a quantity word.
bool quantity_prefix_of(std::string_view tail) {
    if (common::starts_with(std::string_view("వ"), tail)) {
        return true;
    }
    for (const std::string_view q : numeric::QUANTITY_WORDS) {
        if (common::starts_with(q, tail)) {
            return true;
        }
    }
    return false;
}

// Whether the span after the leading digits of a date may still go on to a date: a
// separator, or the beginning of a month form or a date word.
bool date_tail(std::string_view tail) {
    if (tail.empty()) {
        return true;
    }
    const char32_t c = common::first_char(tail);
    if (c == '\'' || c == '-' || c == '.' || c == '/' || c == 0x2013) {
        return true;
    }
    const auto fits = [&tail](std::string_view word) {
        return common::starts_with(word, tail) || common::starts_with(tail, word);
    };
    if (const std::vector<date::MonthForm> * forms = date::month_forms(c)) {
        for (const date::MonthForm & f : *forms) {
            if (fits(f.form)) {
                return true;
            }
        }
    }
    return std::any_of(DATE_WORDS.begin(), DATE_WORDS.end(), fits);
}

// Whether `rest` opens with a telephone context word, a blank and more text.
bool telephone_context_start(std::string_view rest) {
    for (const std::string_view w : telephone::context_prefix(rest)) {
        if (rest.size() > w.size() + 1 && common::starts_with(rest, w) && rest[w.size()] == ' ') {
            return true;
        }
    }
    return false;
}

// Whether a context word follows a number within a few words: `after` is the text after
// the number and its blank.
bool telephone_context_after(std::string_view after) {
    constexpr size_t MAX_PIECES = 6;
    size_t from = 0;
    for (size_t piece = 0; piece < MAX_PIECES && from <= after.size(); ++piece) {
        const size_t blank = after.find(' ', from);
        const std::string_view word = after.substr(from, blank == std::string_view::npos ? blank : blank - from);
        for (const std::string_view w : telephone::context_prefix(word)) {
            if (common::starts_with(word, w)) {
                return true;
            }
        }
        if (!telephone::context_word(word) || blank == std::string_view::npos) {
            return false;
        }
        from = blank + 1;
    }
    return false;
}

void name_tag(std::string & out, std::u32string_view span) {
    std::string value;
    for (const char32_t c : span) {
        if (c == ' ') {
            value += common::NBSP;
        } else {
            text::append_utf8(value, c);
        }
    }
    common::field(out, "name", value);
}

// A sign before a number and its words, said before the number or, for a comparison, after it.
// A plus sign is said only before a decimal, a quantity or a short count standing alone (+5),
// never as a telephone number's.
struct PrefixSign {
    std::string_view written;
    std::string_view words;
    bool after = false;
    bool telephone_sign = false;
};

constexpr PrefixSign PREFIX_SIGNS[] = {
    {"~", "సుమారు"},
    {"≈", "సుమారు"},
    {"±", "ప్లస్\u00A0మైనస్"},
    {"+", "ప్లస్", false, true},
    {"≥", "కనీసం"},
    {"≤", "గరిష్ఠంగా"},
    {"<", "కంటే\u00A0తక్కువ", true},
    {">", "కంటే\u00A0ఎక్కువ", true},
    {"√", "యొక్క\u00A0వర్గమూలం", true},
};

// A tag whose plural unit takes its oblique form, as before కంటే: కిలోమీటర్లు -> కిలోమీటర్ల.
std::string oblique_units(std::string tag) {
    constexpr std::string_view FIELD = "units: \"";
    constexpr std::string_view U_SIGN = "ు";
    const size_t at = tag.find(FIELD);
    const size_t close = at == std::string::npos ? at : tag.find('"', at + FIELD.size());
    constexpr std::string_view PLURAL = "లు";
    if (close != std::string::npos && close >= at + FIELD.size() + PLURAL.size() &&
        std::string_view(tag).substr(close - PLURAL.size(), PLURAL.size()) == PLURAL) {
        tag.erase(close - U_SIGN.size(), U_SIGN.size());
    }
    return tag;
}

// Whether a word of a length, a speed or a weight, or a postposition, follows `end` after a
// blank, before which a measure's plural unit takes its oblique form: 150 కి.మీ. దూరంలో is నూట
// యాభై కిలోమీటర్ల దూరంలో, 15 kg వరకు పదిహేను కిలోగ్రాముల వరకు, 11 kW వద్ద పదకొండు కిలోవాట్ల వద్ద,
// 2 గం. క్రితం రెండు గంటల క్రితం.
bool before_dimension_word(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view WORDS[] = {
        U"దూర",  U"వేగ",  U"ఎత్తు", U"లోతు", U"పొడవు", U"వెడల్పు", U"బరువు", U"విస్తీర్ణ", U"పరిధి",  U"మేర",  U"పరుగు", U"కోణ",
        U"వరకు", U"కంటే", U"దాకా",   U"కన్నా", U"వద్ద",  U"నుండి",  U"నుంచి",  U"లోపు",   U"క్రితం", U"పాటు", U"తర్వాత",  U"తరువాత"};
    return common::char_at(chars, end) == ' ' &&
           std::any_of(std::begin(WORDS), std::end(WORDS),
                       [&](std::u32string_view word) { return common::starts_with(chars, end + 1, word); });
}

// Whether a medicine, a food, rain or a portion the measure is of follows `end` after a blank,
// before which the unit takes its oblique form too: 5 మి.లీ. మందు is ఐదు మిల్లీలీటర్ల మందు, 30 గ్రా
// పోర్షన్ ముప్పై గ్రాముల పోర్షన్.
bool before_measured_noun(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view WORDS[] = {U"మందు", U"మాత్ర",  U"మాత్రలు", U"సిరప్",  U"ద్రావణం", U"ఇంజెక్షన్",
                                                    U"నీరు",  U"నీళ్లు", U"పాలు",   U"నూనె",  U"బియ్యం",  U"చక్కెర",
                                                    U"పిండి",  U"ఉప్పు", U"వర్షం",  U"పోర్షన్", U"సర్వింగ్", U"ప్యాకెట్"};
    return common::char_at(chars, end) == ' ' &&
           std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
               return common::starts_with(chars, end + 1, word) &&
                      !is_telugu_block(common::char_at(chars, end + 1 + word.size()));
           });
}

// Whether a noun in -లు follows `end` after a blank, of which the measure tells the size, before
// which the unit takes its oblique form too: 25 kg బస్తాలు is ఇరవై ఐదు కిలోగ్రాముల బస్తాలు, 1200
// sq.ft ఇల్లు వెయ్యి రెండు వందల చదరపు అడుగుల ఇల్లు; చాలు, "enough", is no noun.
bool before_lu_noun(std::u32string_view chars, size_t end) {
    constexpr std::u32string_view PLURAL = U"లు";
    if (common::char_at(chars, end) != ' ') {
        return false;
    }
    size_t word_end = end + 1;
    while (word_end < chars.size() && word_end - end <= COUNT_REACH && is_telugu_block(chars[word_end])) {
        ++word_end;
    }
    const std::u32string_view word = chars.substr(end + 1, word_end - end - 1);
    return word.size() > PLURAL.size() + 1 && word.substr(word.size() - PLURAL.size()) == PLURAL && word != U"చాలు" &&
           !common::is_alphanumeric(common::char_at(chars, word_end));
}

// The prefix sign of `text`: its words, byte length and place.
std::optional<std::pair<PrefixSign, size_t>> prefix_sign(std::string_view text) {
    for (const PrefixSign & sign : PREFIX_SIGNS) {
        if (common::starts_with(text, sign.written)) {
            return std::make_pair(sign, sign.written.size());
        }
    }
    return std::nullopt;
}

// The per-start facts of a growing span that decide which taggers are asked.
struct Growth {
    bool numeric = false;
    size_t numeric_limit = 0;  // byte limit once past the first phase; 0 while in it
    unsigned numeric_dots = 0;
    bool date = false;
    unsigned date_dashes = 0;
    unsigned date_dots = 0;
    bool date_digit_start = false;
    bool time = false;
    bool prefixed = false;
    bool prefixed_money = false;
    size_t prefixed_from = 0;  // byte offset of the number after the sign
    bool whitelist_always = false;
    size_t whitelist_limit = 0;  // the longest abbreviation at the start, in bytes
    bool roman = false;
    bool composite = false;
    // "10.30 గంటలకు": digits and one mark, then a blank and the word for hours.
    bool clock_hours = false;
    size_t clock_hours_blank = 0;  // byte offset after the blank; 0 before it
    size_t clock_dative = 0;       // byte offset of a dative glued to the time ("10:30కి"); 0 before it
    bool money = false;
    bool serial = true;
    bool electronic = true;
    bool electronic_mark = false;
    // A Latin letter, one of "@/\\" or a subscript digit: every address reading holds one
    // (a protocol, a user, a path, a top-level domain or file extension, a formula) except
    // the four numbers of an IP address, which hold three full stops.
    bool electronic_anchor = false;
    bool serial_shape = false;
    bool measure = false;
    size_t measure_end = 0;
    bool prefixed_measure = false;
    size_t prefixed_measure_end = 0;
    size_t money_limit = 0;  // byte limit once a quantity word follows the amount; 0 before
    bool telephone = false;
    bool telephone_number_start = false;
    bool telephone_looked_ahead = false;
    size_t telephone_run = 0;  // the leading digits of a span that begins with one
    bool digit = false;
    bool non_digit = false;
    bool colon = false;
};

}  // namespace

void prefixed_numeric(std::u32string_view chars, std::string_view text, size_t end,
                      std::vector<lattice::Candidate> & out) {
    const std::optional<std::pair<PrefixSign, size_t>> sign = prefix_sign(text);
    if (!sign) {
        return;
    }
    std::string_view rest = text.substr(sign->second);
    if (common::starts_with(rest, " ")) {
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return;
    }
    // A plus before a fraction is a sum's (3/4 + 1/4 ముప్పావు కూడిక పావు), the count no
    // numerator of its own.
    if (sign->first.telephone_sign && common::char_at(chars, end) == '/' &&
        common::is_ascii_digit(common::char_at(chars, end + 1))) {
        std::string tag;
        common::field(tag, "name", "కూడిక");
        out.push_back({std::move(tag), end - text::decode_utf8(text).size() + 1, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
        return;
    }
    std::vector<lattice::Candidate> inner;
    const size_t rest_start = end - text::decode_utf8(rest).size();
    if (!sign->first.telephone_sign || common::short_count(chars, rest_start, end) ||
        common::comma_grouped_count(chars, rest_start, end)) {
        numeric::classify_cardinal(rest, end, inner);
    }
    if (!sign->first.telephone_sign) {
        numeric::classify_fraction(rest, end, inner);
    }
    numeric::classify_decimal(rest, end, inner);
    measure::classify(rest, end, inner);
    money::classify(rest, end, inner);
    for (lattice::Candidate & c : inner) {
        std::string tag = lazy::tag([&] {
            std::string t;
            if (sign->first.after) {
                t = oblique_units(c.text) + std::string(common::TOKEN_BREAK);
            }
            common::field(t, "name", sign->first.words);
            if (!sign->first.after) {
                t += common::TOKEN_BREAK;
                t += c.text;
            }
            return t;
        });
        out.push_back({std::move(tag), end, c.weight - PREFIX_BONUS, c.id + PREFIXED_OFFSET});
    }
}

Union::Union() : marks_(telugu_marks()) {
    for (char32_t c = 0; c < 0x80; ++c) {
        ascii_marks_[c] = marks_.is_mark(c);
        ascii_separates_[c] = (text::is_lattice_space(c) || ascii_marks_[c]) && !common::is_alphanumeric(c);
    }
}

bool Union::separates(char32_t c) const {
    if (c < 0x80) {
        return ascii_separates_[c];
    }
    return (text::is_lattice_space(c) || marks_.is_mark(c)) && !common::is_alphanumeric(c);
}

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start > 0 && !separates(chars[start - 1])) {
        return;
    }
    const lazy::Restore restore(lazy::BUILD);
    lazy::BUILD = false;
    generate(chars, start, out);
}

void Union::generate(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    std::string span = std::move(SPAN_INPUT);
    span.clear();
    // The look-aheads of the pre-filters read no further than a quantity word past the span.
    const size_t limit = std::min(chars.size(), start + MAX_SPAN);
    common::append_chars(span, chars.substr(start, std::min(chars.size() - start, MAX_SPAN + 16)));
    const std::string_view rest = span;

    const char32_t c0 = chars[start];
    if (c0 == 'P') {
        php_version(chars, start, out);
    }
    if (c0 == '0') {
        hex_literal(chars, start, out);
    }
    if (c0 == '6' || c0 == '7') {
        tiebreak_set(chars, start, out);
    }
    if (c0 == 'I' || c0 == 'V' || c0 == 'X') {
        roman::classify_regnal(chars, start, out);
    }
    if (c0 >= '0' && c0 <= '9') {
        time_after_day_part(chars, start, out);
        hour_after_day_part(chars, start, out);
        hours_minutes(chars, start, out);
        times_x(chars, start, out);
        decimal_millions(chars, start, out);
        thousands_count(chars, start, out);
        count_before_noun(chars, start, out);
        cricket_score(chars, start, out);
        map_scale(chars, start, out);
        colon_score(chars, start, out);
        pin_code(chars, start, out);
        train_number(chars, start, out);
        id_number(chars, start, out);
        year_before_fiscal_word(chars, start, out);
        race_time(chars, start, out);
        feet_inches(chars, start, out);
        numbered_letter(chars, start, out);
        numbered_slash(chars, start, out);
        blood_pressure(chars, start, out);
        number_and_plus(chars, start, out);
    }
    if (numbers::is_digit(c0)) {
        verse_after_book(chars, start, out);
    }
    season_episode(chars, start, out);
    tyre_load_index(chars, start, out);
    fiscal_year(chars, start, out);
    // A minus sign between numbers, 5 − 3: ఐదు తీసివేత మూడు.
    if (common::minus_between_numbers(chars, start, 0x0C66)) {
        std::string tag;
        common::field(tag, "name", "తీసివేత");
        out.push_back({std::move(tag), start + 1, SHORT_FORM_WEIGHT, PLAIN_WORD_ID});
    }
    Growth g;
    g.numeric = numbers::is_digit(c0) || c0 == '-' || is_glyph(c0);
    g.date = numbers::is_digit(c0) || c0 == '\'';
    if (!g.date) {
        if (const std::vector<date::MonthForm> * forms = date::month_forms(c0)) {
            g.date = std::any_of(forms->begin(), forms->end(),
                                 [&rest](const date::MonthForm & f) { return common::starts_with(rest, f.form); });
        }
    }
    g.date_digit_start = numbers::is_digit(c0);
    g.time = numbers::is_digit(c0);
    if (const std::optional<std::pair<PrefixSign, size_t>> sign = prefix_sign(rest)) {
        g.prefixed = true;
        g.prefixed_from = sign->second;
        std::string_view r = rest.substr(sign->second);
        if (common::starts_with(r, " ")) {
            r.remove_prefix(1);
        }
        g.prefixed_money = money::possible_currency(r);
        if (const std::optional<size_t> e = measure::last_possible_end(r)) {
            g.prefixed_measure = true;
            g.prefixed_measure_end = *e + (rest.size() - r.size());
        }
    }
    g.whitelist_always = (c0 >= 'A' && c0 <= 'Z') || std::u32string_view(U"§©®¶™&").find(c0) != std::u32string_view::npos;
    g.whitelist_limit = whitelist::longest_key_at(rest);
    g.money = money::possible_currency(rest) &&
              (numbers::is_digit(c0) || c0 == '-' || c0 == '~' || c0 == U'±' || c0 == 0x2212 || money::currency_at(rest));
    if (numbers::is_digit(c0) || std::u32string_view(U"-~±\u2212¼½¾").find(c0) != std::u32string_view::npos) {
        if (const std::optional<size_t> e = measure::last_possible_end(rest)) {
            g.measure = true;
            g.measure_end = *e;
        }
    }
    g.composite = numbers::is_digit(c0) || c0 == U'§' || c0 == U'©';
    g.clock_hours = numbers::is_digit(c0);
    g.telephone_number_start = numbers::is_digit(c0) || c0 == '(' || c0 == '+';
    g.telephone = g.telephone_number_start || telephone_context_start(rest);
    g.roman = std::any_of(rest.begin(), rest.end(), is_roman_letter) ||
              std::any_of(roman::CONTEXT_WORDS.begin(), roman::CONTEXT_WORDS.end(),
                          [&rest](std::string_view w) { return common::starts_with(rest, w); });

    serial::CodeScan code_scan;
    size_t bytes = 0;
    size_t asked = 0;
    size_t leading_digit_bytes = 0;
    bool in_leading_digits = true;
    for (size_t e = start + 1; e <= limit; ++e) {
        const char32_t c = chars[e - 1];
        const size_t at = bytes;
        bytes += utf8_length(c);

        const bool colon_here = c == ':' && (g.time || g.date);
        if (g.numeric) {
            if (g.numeric_limit == 0) {
                const bool first_phase = numeric_char(c) || (c == '-' && e == start + 1);
                if (!first_phase) {
                    const size_t match = quantity_prefix(rest.substr(at));
                    g.numeric = match > 0;
                    g.numeric_limit = at + match;
                }
            }
            if (g.numeric_limit != 0 && bytes > g.numeric_limit) {
                g.numeric = false;
            }
            // A cardinal, fraction or ordinal holds no full stop and a decimal one, and no
            // quantity word holds one.
            g.numeric_dots += c == '.' ? 1 : 0;
            g.numeric = g.numeric && g.numeric_dots < 2;
        }
        if (in_leading_digits && numbers::is_digit(c)) {
            leading_digit_bytes = bytes;
        } else {
            in_leading_digits = false;
        }
        // A date holds at most two hyphens (day, month and year), for no month form or era word
        // holds one, and three dots (a month abbreviation and an era word, or two separators).
        g.date_dashes += c == '-' ? 1 : 0;
        g.date_dots += c == '.' ? 1 : 0;
        if (g.date && (g.date_dashes > 2 || g.date_dots > 3)) {
            g.date = false;
        }
        if (g.date) {
            g.date = numbers::is_digit(c) || common::is_ascii_letter(c) || is_telugu_block(c) || c == ' ' ||
                     c == '\'' || c == ',' || c == '-' || c == '.' || c == '/' || c == 0x2013;
            if (g.date && g.date_digit_start) {
                std::string_view tail = rest.substr(leading_digit_bytes, bytes - leading_digit_bytes);
                if (common::starts_with(tail, " ")) {
                    tail.remove_prefix(1);
                }
                g.date = date_tail(tail);
            }
        }
        if (g.time) {
            g.time = common::is_ascii_letter(c) || numbers::is_digit(c) || c == ' ' || c == '-' || c == '.' ||
                     c == ':' || c == 0x2013;
        }
        if (g.prefixed) {
            std::string_view number = rest.substr(g.prefixed_from, bytes - std::min(bytes, g.prefixed_from));
            if (common::starts_with(number, " ")) {
                number.remove_prefix(1);
            }
            if (common::starts_with(number, "-")) {
                number.remove_prefix(1);
            }
            const std::u32string n = text::decode_utf8(number);
            size_t k = 0;
            while (k < n.size() && numeric_char(n[k])) {
                ++k;
            }
            std::string tail;
            common::append_chars(tail, std::u32string_view(n).substr(k));
            g.prefixed = e == start + 1 || quantity_prefix_of(tail);
        }
        if (g.electronic) {
            g.electronic = common::is_ascii_letter(c) || numbers::is_digit(c) || (c >= 0x2080 && c <= 0x2089) ||
                           std::u32string_view(U".-_/$\\()+–#?&=%:@ ").find(c) != std::u32string_view::npos;
            // A hashtag's sign marks it only at its start.
            g.electronic_mark = g.electronic_mark || c == '.' || c == '/' || c == '@' || c == '\\' ||
                                (c == '#' && e == start + 1) || (c >= 0x2080 && c <= 0x2089);
            g.electronic_anchor = g.electronic_anchor || common::is_ascii_letter(c) || c == '/' || c == '@' || c == '\\' ||
                                  (c >= 0x2080 && c <= 0x2089);
        }
        if (g.serial) {
            g.serial = !text::is_lattice_space(c);
            const char32_t before = e > start + 1 ? chars[e - 2] : 0;
            const auto letter = [](char32_t x) { return common::is_ascii_letter(x) || serial::telugu_char(x); };
            g.serial_shape = g.serial_shape || c == '-' || c == '.' || c == '/' || c == '^' || c == '+' || c == U'°' ||
                             c == U'²' || c == U'³' || (c >= U'⁰' && c <= U'⁹') ||
                             (before != 0 && ((letter(before) && numbers::is_digit(c)) ||
                                              ((numbers::is_digit(before) || before == '%') && letter(c))));
        }
        if (g.measure) {
            g.measure = measure::possible_char(c) && bytes <= g.measure_end;
        }
        if (g.prefixed_measure) {
            g.prefixed_measure = (at < g.prefixed_from || measure::possible_char(c)) && bytes <= g.prefixed_measure_end;
        }
        if (g.prefixed_money && e > start + 1) {
            g.prefixed_money = money::possible_char(c);
        }
        if (g.money && e > start + 1 && g.money_limit == 0 && !money::possible_char(c)) {
            // "₹5 కోట్లు": a quantity word or a postposition may end the amount.
            g.money_limit =
                at + std::max(quantity_prefix(rest.substr(at)), money::postposition_length(rest.substr(at)));
            // "₹499/నెల": so may a word of time after a slash, begun by letters an amount may hold.
            const size_t slash = rest.rfind('/', at);
            if (slash != std::string_view::npos) {
                const size_t word = slash + 1 < at && rest[slash + 1] == ' ' ? slash + 2 : slash + 1;
                g.money_limit = std::max(g.money_limit, word + money::per_word_length(rest.substr(word)));
            }
            // "₹500కి": or an ending glued to the digits.
            const bool glued = serial::telugu_char(c) && !numbers::is_digit(c) && numbers::is_digit(common::last_char(rest.substr(0, at)));
            g.money = g.money_limit > at || glued;
            // "₹500 కోట్లతో": an ending may be glued to the quantity word.
            size_t after = g.money_limit;
            while (g.money && after < rest.size()) {
                size_t next = after;
                const char32_t x = text::next_char(rest, next);
                if (!serial::telugu_char(x) || numbers::is_digit(x)) {
                    break;
                }
                after = next;
            }
            // "₹5 లక్షల వరకు": and a postposition after the quantity word.
            const size_t postposition =
                after < rest.size() && rest[after] == ' ' && quantity_prefix(rest.substr(at)) > 0
                    ? money::postposition_length(rest.substr(after + 1))
                    : 0;
            if (postposition > 0) {
                after += 1 + postposition;
            }
            g.money_limit = after;
        }
        if (g.money && g.money_limit != 0 && bytes > g.money_limit) {
            g.money = false;
        }
        if (g.composite) {
            g.composite = numbers::is_digit(c) ||
                          std::u32string_view(U" -./:RZ§©\u2013\u2014").find(c) != std::u32string_view::npos;
        }
        if (g.clock_hours) {
            if (g.clock_dative != 0) {
                g.clock_hours = composite::glued_prefix(rest.substr(g.clock_dative, bytes - g.clock_dative));
            } else if (g.clock_hours_blank == 0 && (c == U'క' || c == U'న' || c == U'వ' || c == U'ల') && at > 0 &&
                       (numbers::is_digit(common::last_char(rest.substr(0, at))) || common::last_char(rest.substr(0, at)) == '-')) {
                g.clock_dative = at;
            } else if (g.clock_hours_blank == 0) {
                // A hyphen only between the digits and the dative: "10:30-కి".
                g.clock_hours = e - start <= 6 && (numbers::is_digit(c) || c == '.' || c == ':' || c == ' ' ||
                                                   (c == '-' && at > 0 && numbers::is_digit(common::last_char(rest.substr(0, at)))));
                g.clock_hours_blank = c == ' ' ? bytes : 0;
            } else {
                g.clock_hours = composite::hours_word_prefix(rest.substr(g.clock_hours_blank, bytes - g.clock_hours_blank));
            }
        }
        if (g.telephone && g.telephone_number_start) {
            if (numbers::is_digit(c0) && !g.telephone_looked_ahead && !numbers::is_digit(c)) {
                g.telephone_looked_ahead = true;
                if (c == ' ' && telephone_context_after(rest.substr(bytes))) {
                    g.telephone_number_start = false;  // holds from here on
                }
            }
            g.telephone = !g.telephone_number_start || numbers::is_digit(c) ||
                          std::u32string_view(U" ()+-.").find(c) != std::u32string_view::npos;
        }
        if (numbers::is_digit(c0) && g.telephone_run == e - start - 1 && numbers::is_digit(c)) {
            g.telephone_run = e - start;
        }
        // From a digit every telephone reading is 10 to 13 characters long (a mobile or trunk
        // number) or opens with a run of at least four digits (a number with context words).
        const bool telephone_length = !numbers::is_digit(c0) || g.telephone_run >= 4 || e - start >= 10;
        if (numbers::is_digit(c0) && g.telephone_run < 4 && e - start > 13) {
            g.telephone = false;
        }
        if (g.roman) {
            g.roman = c == ' ' || c == '-' || is_roman_letter(c) || is_telugu_block(c);
        }
        g.digit = g.digit || is_digit_or_glyph(c);
        g.non_digit = g.non_digit || !numbers::is_digit(c);
        g.colon = g.colon || colon_here;

        if (!g.numeric && !g.date && !g.time && !g.prefixed && !g.prefixed_money && !g.measure && !g.prefixed_measure && !g.serial && !g.electronic && !g.roman && !g.composite && !g.clock_hours && !g.telephone && !g.money &&
            !g.whitelist_always &&
            g.whitelist_limit < bytes) {
            break;
        }
        if (e < chars.size() && !separates(chars[e])) {
            continue;
        }
        if (++asked > MAX_ASKED_ENDS) {
            break;
        }
        const std::string_view text = rest.substr(0, bytes);
        if ((g.prefixed || g.prefixed_money || g.prefixed_measure) && e > start + 1) {
            prefixed_numeric(chars, text, e, out);
        }
        if (g.whitelist_always || (bytes <= g.whitelist_limit && whitelist::expansion(text) != nullptr)) {
            whitelist::classify(text, e, out);
        }
        if (g.composite || (g.clock_hours && (g.clock_hours_blank != 0 || g.clock_dative != 0))) {
            composite::classify(text, e, out);
        }
        if (g.digit) {
            // A spaced slash in an equation divides (10 / 2 = 5), no fraction.
            const size_t slash = text.find(" / ");
            const bool division =
                slash != std::string_view::npos &&
                common::sign_in_equation(chars, start + text::decode_utf8(text.substr(0, slash)).size() + 1, U"/",
                                         U"సమానం");
            if (g.numeric && !division &&
                (is_digit_or_glyph(c) || c == U'వ' || c == 't' || c == 'd' || c == 'h' || numeric::quantity_end(c))) {
                numeric::classify(text, e, out);
            }
            if (g.date && g.non_digit && !g.colon) {
                date::classify(text, e, out);
            }
            if (g.time && (common::is_ascii_letter(c) || c == '.' || g.colon)) {
                time::classify(text, e, out);
            }
            if (g.money) {
                money::classify(text, e, out);
            }
            if (g.telephone && telephone_length && (numbers::is_digit(c) || telephone::context_end(c))) {
                telephone::classify(text, e, out);
            }
        }
        if (g.measure) {
            measure::classify(text, e, out);
        }
        // A full stop after an address ends the sentence.
        if (g.electronic && g.electronic_mark && (g.electronic_anchor || g.date_dots == 3) &&
            !common::ends_with(text, ".")) {
            electronic::classify(text, e, out);
        }
        if (g.serial && g.serial_shape) {
            serial::classify_growing(text, e, out, code_scan);
        }
        if (g.roman) {
            roman::classify(text, e, out);
        }
    }
    span.clear();
    SPAN_INPUT = std::move(span);
    plain_words(chars, start, out);
}

void Union::plain_words(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const bool token_start = start == 0 || text::is_lattice_space(chars[start - 1]);
    const size_t inner_limit = std::min(chars.size(), start + MAX_INNER_WORD);
    // First scan: the spans up to each admissible end, cheaper by the Telugu segments they hold.
    int64_t segments = 0;
    bool segment_telugu = false;
    size_t segment_length = 0;
    bool marks_only = true;
    size_t proposed = 0;
    for (size_t e = start + 1; e <= inner_limit; ++e) {
        const char32_t c = chars[e - 1];
        const bool mark = is_mark(c);
        // A word ends before an opening bracket, so that the numbers of gcd(12, 18) and of a
        // footnote's mark, పరిశోధన[12], are read.
        if (text::is_lattice_space(c) || c == '"' || (!mark && is_stop_symbol(c)) ||
            ((c == '(' || c == '[') && e - 1 > start)) {
            break;
        }
        if (mark) {
            segment_length = 0;
        } else {
            marks_only = false;
            const bool telugu = (is_telugu_block(c) && !numbers::is_digit(c)) || c == 0x200C || c == 0x200D;
            if (segment_length == 0) {
                segment_telugu = telugu;
                segments += telugu ? 1 : 0;
            } else if (segment_telugu && !telugu) {
                segment_telugu = false;
                --segments;
            }
            ++segment_length;
        }
        if (!marks_only && (e == chars.size() || separates(chars[e]))) {
            out.push_back({{}, e, WORD_WEIGHT - TELUGU_SEGMENT_BONUS * segments, PLAIN_WORD_ID});
            if (++proposed == MAX_ASKED_ENDS) {
                break;
            }
        }
    }
    // Second scan: the whole run up to the next white space.
    const size_t whole_limit = token_start ? chars.size() : inner_limit;
    for (size_t e = start + 1; e <= whole_limit; ++e) {
        if (chars[e - 1] == '"' || text::is_lattice_space(chars[e - 1])) {
            return;
        }
        if (e == chars.size() || text::is_lattice_space(chars[e])) {
            out.push_back({{}, e, WHOLE_TOKEN_WEIGHT, PLAIN_WORD_ID});
            return;
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    if (candidate.id == PLAIN_WORD_ID) {
        name_tag(candidate.text, span);
        return;
    }
    std::string text;
    common::append_chars(text, span);
    if (candidate.id == numeric::CARDINAL_ID) {
        const bool negative = common::starts_with(text, "-");
        if (const std::optional<numeric::CardinalRecipe> recipe =
                numeric::cardinal_recipe(std::string_view(text).substr(negative ? 1 : 0))) {
            const std::string words = recipe->render();
            if (!words.empty()) {
                common::TagWriter w(candidate.text, "cardinal");
                if (negative) {
                    w.field("negative", "true");
                }
                w.field("integer", words);
                w.close();
                return;
            }
        }
    }
    const lazy::Restore restore(lazy::BUILD);
    lazy::BUILD = true;
    std::vector<lattice::Candidate> again;
    const int32_t id = candidate.id;
    if (id >= numeric::CARDINAL_ID && id <= numeric::ORDINAL_ID) {
        numeric::classify(text, candidate.end, again);
    } else if (id == date::DATE_ID) {
        date::classify(text, candidate.end, again);
    } else if (id == time::TIME_ID) {
        time::classify(text, candidate.end, again);
    } else if (id == whitelist::WHITELIST_ID) {
        whitelist::classify(text, candidate.end, again);
    } else if (id == measure::MEASURE_ID) {
        measure::classify(text, candidate.end, again);
    } else if (id == money::MONEY_ID) {
        money::classify(text, candidate.end, again);
    } else if (id == telephone::TELEPHONE_ID) {
        telephone::classify(text, candidate.end, again);
    } else if (id == composite::COMPOSITE_ID) {
        composite::classify(text, candidate.end, again);
    } else if (id == electronic::ELECTRONIC_ID) {
        electronic::classify(text, candidate.end, again);
    } else if (id == serial::SERIAL_ID) {
        serial::classify(text, candidate.end, again);
    } else if (id == roman::ROMAN_ID) {
        roman::classify(text, candidate.end, again);
    } else if (id > PREFIXED_OFFSET && id <= PREFIXED_OFFSET + 8) {
        prefixed_numeric(chars, text, candidate.end, again);
    } else if (id == COUNT_ID) {
        count_before_noun(chars, start, again);
    }
    for (lattice::Candidate & c : again) {
        if (c.end == candidate.end && c.weight == candidate.weight && c.id == candidate.id) {
            candidate.text = id == measure::MEASURE_ID && (before_dimension_word(chars, candidate.end) ||
                                                           before_measured_noun(chars, candidate.end) ||
                                                           before_lu_noun(chars, candidate.end))
                                 ? oblique_units(std::move(c.text))
                                 : std::move(c.text);
            return;
        }
    }
}

namespace {

constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;
constexpr int64_t TIMES_WEIGHT = 1000000;

// The words of a whole number.
std::optional<std::string> number_words(std::string_view digits) {
    if (digits.size() > 1 && digits[0] == '0') {
        return std::nullopt;
    }
    return numbers::spell_cardinal(std::stoull(std::string(digits)));
}

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {"సున్నా", "ఒకటి", "రెండు", "మూడు", "నాలుగు",
                                                          "ఐదు",  "ఆరు", "ఏడు",  "ఎనిమిది", "తొమ్మిది"};

// The name of an IBAN's capital.
std::string_view iban_letter(char32_t capital) {
    return serial::LETTER_NAMES[capital - 'A'];
}

// The name of a letter beside "≠" ("a ≠ b" ఎ బికి సమానం కాదు).
std::optional<std::string> letter_words(std::string_view letter) {
    return common::spelled_letters(letter, serial::LETTER_NAMES);
}

// "5 ≠ 3": ఐదు మూడుకు సమానం కాదు; the dative is కి after the vowels i, e and ai (పదికి, వైకి,
// ఎకి).
std::string not_equal_words(std::string_view first, std::string_view second) {
    const bool ki = text::among(U"ిీెేైఇఈఎఏఐ", common::last_char(second));
    return std::string(first) + " " + std::string(second) + (ki ? "కి" : "కు") + " సమానం కాదు";
}

// The letters of a formula's term by their names ("mc" ఎం సి).
std::string formula_letters(std::string_view term) {
    return serial::spell_latin_letters(term).value_or(std::string(term));
}

// A race time with its fraction of a second, 1:23,45: ఒక నిమిషం ఇరవై మూడు దశాంశం నాలుగు ఐదు
// సెకన్లు.
std::string race_words(const common::TimedRace & race) {
    const uint64_t minutes = std::stoull(race.minutes);
    const std::string said = minutes == 1   ? "ఒక నిమిషం "
                             : minutes == 0 ? ""
                                            : numbers::spell_cardinal(minutes) + " నిమిషాల ";
    return said + numbers::spell_cardinal(std::stoull(race.seconds)) + " దశాంశం " + *numbers::digitwise(race.fraction) +
           " సెకన్లు";
}

// A race time of hours with its fraction of a second, 1:02:03.4: ఒక గంట రెండు నిమిషాల మూడు
// దశాంశం నాలుగు సెకన్లు.
std::string hours_race_words(const common::HoursRace & race) {
    const uint64_t hours = std::stoull(race.hours);
    return (hours == 1 ? std::string("ఒక గంట ") : numbers::spell_cardinal(hours) + " గంటల ") + race_words(race.rest);
}

// A unit's symbol with a case ending glued (100 kmకి, m²కి ₹5000) as the unit's Telugu word with
// the ending: after a number the plural's oblique (వంద కిలోమీటర్లకి), after one ఒక and the
// singular, alone the singular (చదరపు మీటరుకి); alone only a square or a cube, since a bare
// symbol may be a name.
std::optional<std::u32string> unit_endings_as_words(std::u32string_view chars) {
    struct Unit {
        std::u32string one;
        std::u32string many;  // the plural's oblique, or empty
    };
    static const auto UNITS = [] {
        std::unordered_map<std::u32string, Unit> units;
        for (const std::vector<std::string> & row : common::tab_rows("te-units.tsv")) {
            if (row.size() < 3 || !common::ends_with(row[1], "ు")) {
                continue;
            }
            std::u32string many = text::decode_utf8(row[2]);
            many = common::ends_with(row[2], "లు") ? many.substr(0, many.size() - 1) : std::u32string();
            units.emplace(text::decode_utf8(row[0]), Unit{text::decode_utf8(row[1]), many});
        }
        return units;
    }();
    constexpr size_t MOST = 12;
    constexpr std::u32string_view ENDINGS[] = {U"కు", U"కి", U"లో"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i + 1 < chars.size(); ++i) {
        const char32_t before = chars[i - 1];
        const auto ending = std::find_if(std::begin(ENDINGS), std::end(ENDINGS),
                                         [&](std::u32string_view e) { return common::starts_with(chars, i, e); });
        if (ending == std::end(ENDINGS) || before == ' ' || serial::telugu_char(before) ||
            common::is_ascii_digit(before) || serial::telugu_char(common::char_at(chars, i + ending->size())) ||
            common::is_alphanumeric(common::char_at(chars, i + ending->size()))) {
            continue;
        }
        size_t u = i;
        while (u > copied && i - u < MOST && chars[u - 1] != ' ' && !common::is_ascii_digit(chars[u - 1])) {
            --u;
        }
        const auto unit = UNITS.find(std::u32string(chars.substr(u, i - u)));
        if (unit == UNITS.end()) {
            continue;
        }
        const size_t number_end = u > 0 && chars[u - 1] == ' ' ? u - 1 : u;
        size_t number = number_end;
        while (number > 0 && common::is_ascii_digit(chars[number - 1])) {
            --number;
        }
        const bool counted = number < number_end;
        const bool one = counted && chars.substr(number, number_end - number) == U"1" &&
                         (number == 0 || !text::among(U".,", chars[number - 1]));
        const bool alone = !counted && (u == 0 || chars[u - 1] == ' ') &&
                           chars.substr(u, i - u).find_first_of(U"²³") != std::u32string_view::npos;
        const std::u32string & word = one || alone ? unit->second.one : unit->second.many;
        if ((!counted && !alone) || word.empty()) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        if (one) {
            out->append(chars.substr(copied, number - copied)).append(U"ఒక ").append(word);
        } else {
            out->append(chars.substr(copied, u - copied)).append(word);
        }
        copied = i;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The months as a date reads them.
constexpr std::array<std::u32string_view, 12> TE_MONTHS = {
    U"జనవరి", U"ఫిబ్రవరి", U"మార్చి", U"ఏప్రిల్", U"మే", U"జూన్", U"జులై", U"ఆగస్టు", U"సెప్టెంబర్", U"అక్టోబర్", U"నవంబర్", U"డిసెంబర్",
};

}  // namespace

Te::Te()
    : not_equal_(number_words, not_equal_words, NOT_EQUAL_WEIGHT, letter_words),
      times_(U'x', "గుణకారం", TIMES_WEIGHT),
      slash_(U'/', "భాగించు", TIMES_WEIGHT, U"సమానం"),
      equals_(U'=', "సమానం", TIMES_WEIGHT, {}, true),
      formula_({"సమానం", "వర్గం", "ఘనం", formula_letters}, TIMES_WEIGHT),
      race_comma_(race_words, TIMES_WEIGHT),
      race_point_(race_words, TIMES_WEIGHT, false, nullptr, std::u32string_view(), U'.'),
      race_hours_(hours_race_words, TIMES_WEIGHT, U'.'),
      race_thousandths_(race_words, TIMES_WEIGHT),
      ibans_(DIGIT_WORDS, number_words, U"", 0, TIMES_WEIGHT, iban_letter),
      punct_(telugu_marks()),
      classifiers_{&union_,      &not_equal_,        &times_, &slash_, &equals_, &formula_, &race_comma_, &race_point_,
                   &race_hours_, &race_thousandths_, &ibans_} {}

// "10 – 3 = 7" and "10-3=7" are read as with a minus sign, "5×10³" as with a spaced times sign;
// a postal code in an address stands apart from its place, చిరునామా: హైదరాబాద్-500001; a part of
// the day is said once, ఉదయం 10:30 AM as ఉదయం 10:30; ₹5 crore is read as ₹5 కోట్లు and 500/- as
// ₹500; a size of three numbers is read with బై (120 x 60 x 75 సెం.మీ.); a dash between two
// months is a pause (ఫిబ్రవరి–మార్చిలో); a spaced times sign between two measures is బై
// (2.4 m × 1.2 m).
namespace {

// The Greek letters alpha to omega by their names, for a formula's symbols.
constexpr std::array<std::u32string_view, 24> GREEK_NAMES = {
    U"ఆల్ఫా", U"బీటా", U"గామా",    U"డెల్టా", U"ఎప్సిలాన్", U"జీటా",  U"ఈటా", U"తీటా",    U"అయోటా", U"కప్పా", U"లాంబ్డా", U"మ్యూ",
    U"న్యూ", U"క్సై", U"ఒమిక్రాన్", U"పై",   U"రో",     U"సిగ్మా", U"టావ్", U"అప్సిలాన్", U"ఫై",   U"కై",   U"సై",    U"ఒమేగా"};

// The digits' names, for a code read digit by digit.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"సున్నా", U"ఒకటి", U"రెండు", U"మూడు", U"నాలుగు",
                                                             U"ఐదు",  U"ఆరు", U"ఏడు",  U"ఎనిమిది", U"తొమ్మిది"};

// The text with each chord's symbol said as musicians say it ("Am/G", "F♯m").
std::optional<std::u32string> te_chord_symbols(std::u32string_view chars) {
    static const common::ChordWords said = {{U"ఎ", U"బి", U"సి", U"డి", U"ఇ", U"ఎఫ్", U"జి"},
                                            U"షార్ప్",
                                            U"ఫ్లాట్",
                                            U"మేజర్",
                                            U"మైనర్",
                                            U"సెవెన్త్",
                                            U"డిమినిష్డ్",
                                            U"ఆగ్మెంటెడ్",
                                            U"సస్",
                                            U"టూ",
                                            U"ఫోర్",
                                            U"ఫైవ్",
                                            U"ఓవర్"};
    return common::chord_symbols_named(chars, {U"కార్డ్", U"కార్డు", U"chord", U"Chord"}, said);
}

}  // namespace

// Hours, minutes and seconds after one and after more, for a clock's parts said with their units.
constexpr common::ClockUnitWords CLOCK_UNITS{{U"గంట", U"నిమిషం", U"సెకను"}, {U"గంటలు", U"నిమిషాలు", U"సెకన్లు"}};

std::optional<std::u32string> Te::pre_classify(std::u32string_view original) const {
    const std::optional<std::u32string> glued = common::endings_after_day_marks_glued(original, {U"కు", U"కి", U"లో"});
    const std::u32string_view chars = glued ? std::u32string_view(*glued) : original;
    std::optional<std::u32string> out = common::day_part_for_marker(
        chars, {U"ఉదయం", U"తెల్లవారుజామున", U"మధ్యాహ్నం", U"సాయంత్రం", U"రాత్రి"},
        [](unsigned hour, bool before_noon) { return *time::day_period(hour, before_noon); });
    out = common::lakhs_per_annum(chars, std::move(out), U"సంవత్సరానికి", U"లక్షలు");
    std::optional<std::u32string> rewritten = common::rewrite_in_turn(
        chars, std::move(out),
        {
            // "59+10 dB", "RST 599": a signal this much over S9 and a signal report.
            [](std::u32string_view c) {
                return common::signal_reports_as(c, {U"RST", U"RS"}, U"ప్లస్");
            },
            // "5.10a", "7a+": a climbing grade, its parts and its plus read.
            [](std::u32string_view c) {
                return common::sport_climbing_grades_as(c, {U"ప్లస్", nullptr, true});
            },
            [](std::u32string_view c) { return te_chord_symbols(c); },
            [](std::u32string_view c) {
                return common::metronome_marks_as(c, {{U"♩", U"క్వార్టర్ నోట్"}, {U"♪", U"ఎయిత్ నోట్"}}, U"సమానం", {false, false});
            },
            [](std::u32string_view c) {
                return common::locomotive_numbers_as(c, {U"BR", U"ఇంజిన్", U"లోకో"}, {U" ,", U"", U"", true},
                                                     common::locomotive_groups_apart(false));
            },
            [](std::u32string_view c) {
                return common::short_labels_before_numbers_named(c, {{U"Op.", U"ఓపస్"}});
            },
            [](std::u32string_view c) { return common::lone_greek_letters_named(c, GREEK_NAMES); },
            [](std::u32string_view c) {
                return common::code_digits_after_words_named(c, {U"UN"}, DIGIT_NAMES, U"పాయింట్", 4);
            },
            [](std::u32string_view c) {
                return common::decimal_and_named_ratios_as(c, {U"స్కేల్", U"స్కేలు"}, U"నిష్పత్తి");
            },
            [](std::u32string_view c) {
                return common::time_signatures_said(c, {U"తాళం", U"తాళ", U"టైమ్", U"టైం", U"time"},
                                                    {U" తాళం", U" తాళ", U" టైమ్", U" టైం", U" time"},
                                                    common::time_signature_as(U" బై "));
            },
            [](std::u32string_view c) {
                return common::letter_size_pairs_apart(c, {U"సైజు", U"సైజ్", U"Size", U"size"},
                                                       common::SizeWordAt::either_side, U", ");
            },
            [](std::u32string_view c) {
                static const text::Table NO_UNITS = text::Table::from_pairs({});
                return common::units_after_powers(c, std::nullopt, NO_UNITS, U"కూలుంబ్‌లు");
            },
            [](std::u32string_view c) {
                return common::calibres_named(c, {{U" Win.", U" విన్చెస్టర్"}, {U" Win", U" విన్చెస్టర్"}}, {},
                                              common::MakerPointKept::at_text_end);
            },
            [](std::u32string_view c) {
                return common::statistic_symbols_named(c, {}, U"సమానం", common::StatisticFreedoms::bracketed, true);
            },
            [](std::u32string_view c) {
                return common::hour_spans_before_units_as(c, {U"గం", U"h"}, {U" గం", U" ", U" ని"}, U".,:/", false,
                                                          false);
            },
            // "1920 × 1080" is a screen, "80 kg × 5" a lift done five times, "USB-C 3.2" a version.
            [](std::u32string_view c) { return common::spaced_screen_sizes_by(c, U"బై"); },
            [](std::u32string_view c) { return common::lifted_weights_times_as(c, U"సార్లు"); },
            // "230 V / 16 A": two measures, each with its unit.
            [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
            // "RTX 4070 Ti": a graphics card's model in two pairs.
            [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
            // "1234 5678 9012": an Aadhaar number, digit by digit.
            [](std::u32string_view c) {
                return common::digit_groups_said(
                    c, {U"సున్నా", U"ఒకటి", U"రెండు", U"మూడు", U"నాలుగు", U"ఐదు", U"ఆరు", U"ఏడు", U"ఎనిమిది", U"తొమ్మిది"}, true);
            },
            // "0044 20 7946 0958": an international number dialled with 00, digit by digit.
            [](std::u32string_view c) {
                return common::dialled_international_numbers_said(
                    c, {U"సున్నా", U"ఒకటి", U"రెండు", U"మూడు", U"నాలుగు", U"ఐదు", U"ఆరు", U"ఏడు", U"ఎనిమిది", U"తొమ్మిది"}, U" ",
                    U"", U"", false, false);
            },
            [](std::u32string_view c) { return common::port_versions_pointed(c, U"పాయింట్"); },
            // A build, a transponder's squawk and a dialled service code ("*121#") are codes.
            [](std::u32string_view c) {
                return common::build_numbers_after_words_pointed(
                    c, {U"Build", U"build", U"బ్లూటూత్", U"Bluetooth", U"బిల్డ్", U"Patch", U"patch", U"ప్యాచ్"}, U"పాయింట్");
            },
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(c, {U"squawk", U"స్క్వాక్"});
            },
            [](std::u32string_view c) { return common::service_codes_said(c, U"స్టార్", U"హ్యాష్"); },
            // "8/256 GB": a phone's memory and its storage, no fraction.
            common::memory_size_pairs_apart,
            // "RAM 7.8/16 GB": so much of sixteen.
            [](std::u32string_view c) { return common::decimal_shares_of_totals_as(c, U" లో"); },
            [](std::u32string_view c) {
                return common::point_day_month_ranges_as(c, TE_MONTHS, U" నుండి ", TE_MONTHS, U" వరకు");
            },
            [](std::u32string_view c) {
                return common::short_pointed_day_months_near_words_named(
                    c, {U"ఆదివారం", U"సోమవారం", U"మంగళవారం", U"బుధవారం", U"గురువారం", U"శుక్రవారం", U"శనివారం", U"RSVP"},
                    {U"లోపు", U"లోగా", U"నుండి", U"నుంచి", U"వరకు"}, TE_MONTHS);
            },
            [](std::u32string_view c) { return common::lone_pointed_day_months_named(c, TE_MONTHS); },
            common::spaced_indian_plate_digits_apart,
            [](std::u32string_view c) {
                return common::chemical_formulas_said(c, numbers::code_num, U"ప్లస్", U"మైనస్", U"", true);
            },
            [](std::u32string_view c) {
                return common::inverse_units_as(c, {{U"mol", U"ప్రతి మోల్"}, {U"s", U"ప్రతి సెకను"}, {U"K", U"ప్రతి కెల్విన్"}});
            },
            [](std::u32string_view c) { return common::month_years_before_endings_named(c, TE_MONTHS); },
            [](std::u32string_view c) {
                return common::rupee_ranges_before_scales(c, {U"లక్షలు", U"లక్షల", U"లక్ష", U"కోట్లు", U"కోట్ల", U"కోటి"},
                                                          U" నుండి ");
            },
            [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"స్లాష్"); },
            [](std::u32string_view c) { return common::percentage_points_as(c, U"శాతం పాయింట్లు", U'\u0C66'); },
            [](std::u32string_view c) {
                return common::or_more_counts_as(c, {U"సంవత్సర", U"ఏళ్ల", U"ఏళ్లు", U"నెల", U"వార", U"రోజు", U"రోజుల", U"గంట"},
                                                 U"", U" కంటే ఎక్కువ");
            },
            [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"సమానం"); },
            [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"ప్రతి లీటరుకు"); },
            [](std::u32string_view c) { return common::rate_at_signs_as(c, U"ఎట్"); },
            common::date_spans_with_years,
            [](std::u32string_view c) { return common::screw_sizes(c, U"బై"); },
            common::inch_marks,
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"Ø"); },
            [](std::u32string_view c) {
                return common::added_minutes_before_words_as(c, U"కూడిక", U"ప్లస్", {U"వ"}, {U"నిమిష"});
            },
            [](std::u32string_view c) { return common::added_minutes_said(c, U"కూడిక", U"ప్లస్"); },
            [](std::u32string_view c) { return common::minute_marks_before_ordinal_endings_dropped(c, {U"వ"}); },
            [](std::u32string_view c) {
                return common::ordinal_match_minutes(c, U"వ", U"నిమిషంలో", {U"నిమిష"},
                                                     {U"గోల్", U"పెనాల్టీ", U"కార్డ్", U"కార్డు", U"మ్యాచ్"});
            },
            [](std::u32string_view c) {
                return common::runtime_minute_marks_as(
                    c, {U"సినిమా", U"చిత్ర", U"నిడివి", U"రన్‌టైమ్", U"రన్ టైమ్", U"ఫిల్మ్", U"film", U"runtime"},
                    U"min");
            },
            [](std::u32string_view c) {
                return common::part_numbers_spelled(c, {U"పార్ట్ నం.", U"పార్ట్ నంబర్", U"పార్ట్ సంఖ్య", U"Part No.", U"part no."},
                                                    letter_words, U", ");
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"min", U"నిమిషాలు"}, U"min", U"s", U'0');
            },
            common::decimal_thousands_whole,
            common::zone_offset_minus_as_hyphen,
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(
                    c, {U"పాలసీ నం.", U"పాలసీ నంబర్", U"పాలసీ సంఖ్య", U"policy no.", U"Policy No."});
            },
            [](std::u32string_view c) { return common::rating_stars_named(c, U"స్టార్", U"స్టార్"); },
            [](std::u32string_view c) { return common::order_code_signs_as(c, U"నంబర్"); },
            [](std::u32string_view c) { return common::per_annum_after_percent(c, U"సంవత్సరానికి"); },
            [](std::u32string_view c) { return common::counts_per_square_km(c, U"చదరపు కిలోమీటరుకు"); },
            [](std::u32string_view c) {
                return common::number_word_said_once(c, {U"సంఖ్య", U"నంబర్", U"నం."});
            },
            common::thousands_points_as_commas,
            [](std::u32string_view c) { return common::grouping_commas_before_ending(c, U'\u0C00', U'\u0C7F'); },
            [](std::u32string_view c) { return common::grouped_thousands_before_k_as(c, U"కె"); },
            [](std::u32string_view c) { return common::counted_unit_amounts_each_as(c, U"గుణకారం", U"", U"ఒక్కొక్కటి"); },
            [](std::u32string_view c) { return common::sign_between_measures(c, U"బై"); },
            [](std::u32string_view c) { return common::angle_signs_as(c, U"కోణం", U"సమానం"); },
            unit_endings_as_words,
            common::alternating_volts,
            [](std::u32string_view c) {
                return common::clause_letters_apart(
                    c, [](char l) { return std::string(serial::LETTER_NAMES[static_cast<size_t>(l - 'a')]); });
            },
            // "1 కొరింథీయులకు 13:4": a book's number, an ordinal ("మొదటి").
            [](std::u32string_view c) {
                return common::book_numbers_as(
                    c,
                    {{U"కొరింథీయులకు", U"థెస్సలొనీకయులకు", U"తిమోతికి", U"పేతురు", U"యోహాను", U"సమూయేలు", U"రాజులు", U"దినవృత్తాంతములు"}},
                    {{U"మొదటి", U"రెండవ", U"మూడవ"}});
            },
            // "Puls 72/min": a count per minute.
            [](std::u32string_view c) { return common::counts_per_minute_as(c, U"నిమిషానికి", U'0', true); },
            // "f(x)": a function's value, its letters by name ("ఎఫ్ ఎక్స్").
            [](std::u32string_view c) {
                return common::function_values_as(c, U"", true, [](char l) {
                    return std::string(serial::LETTER_NAMES[static_cast<size_t>(l - 'a')]);
                });
            },
            common::spaced_x_as_times,
            [](std::u32string_view c) { return common::ip_ports_apart(c, U"కోలన్"); },
            common::zone_offsets_glued,
            [](std::u32string_view c) { return common::three_sizes(c, U" బై ", U"సమానం"); },
            [](std::u32string_view c) {
                return common::rupee_forms(c, U'0', {U"లక్ష", U"లక్షలు", U"కోటి", U"కోట్లు"}, {U"రూ.", U"రూ"});
            },
            [](std::u32string_view c) {
                return common::sign_for_word_after_decimals(c, U"₹", {U"రూపాయలు", U"రూపాయి", U"రూ.", U"Rs.", U"Rs"},
                                                            U'\u0C66');
            },
            [](std::u32string_view c) { return common::address_pin_hyphens_apart(c, {U"చిరునామా"}); },
            [](std::u32string_view c) { return common::equation_minus_and_spaced_powers(c, U"సమానం", U"\u2212"); },
            [](std::u32string_view c) {
                return common::endings_glued(c, {U"కు", U"కి", U"న", U"లో"});
            },
            common::degree_side_glued,
            common::masked_digits_apart,
            common::round_the_clock_as_slash,
            common::euro_decimal_commas_as_points,
            [](std::u32string_view c) {
                return common::native_pace_per_km(c, {U"నిమిషాలు", U"నిమిషం", U"నిమి.", U"నిమి", U"ని."}, {U"కి.మీ", U"కిమీ"});
            },
            [](std::u32string_view c) {
                return common::code_digits_after_labels_apart(c, {U"ఓటీపీ", U"ఖాతా సంఖ్య", U"ఖాతా నంబర్", U"అకౌంట్ నంబర్"});
            },
            [](std::u32string_view c) {
                return common::grouped_code_digits_after_words_apart(c, {U"మైక్రోచిప్", U"microchip", U"Microchip"});
            },
            common::zero_decimal_scales_trimmed,
            [](std::u32string_view c) { return common::rep_maximums_as(c, U"ఆర్ ఎం"); },
            common::counted_capitals_apart,
            common::times_before_capital_words_dropped,
            [](std::u32string_view c) {
                return common::coordinate_sides_joined(c, {U"N", U"S", U"E", U"W"});
            },
            [](std::u32string_view c) { return common::per_person_marks_as(c, U"ఒక్కొక్కరికి"); },
            [](std::u32string_view c) { return common::dose_times_as(c, U"సార్లు", U'\u0C66'); },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"రోజుకు", U"రోజూ", U"ప్రతిరోజూ", U"రోజుకి"},
                                                          {U"భోజన", U"తీసుకో", U"వేసుకో", U"వాడ"}, U"రెట్లు", U"సార్లు");
            },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"టాబ్లెట్", U"మాత్ర", U"మాత్రలు"},
                                                          {U"రోజుకు", U"రోజూ", U"ప్రతిరోజూ", U"రోజుకి"}, U"రెట్లు", U"సార్లు");
            },
            [](std::u32string_view c) {
                return common::type_points_after_words_as(c, {U"ఫాంట్", U"సైజు", U"సైజ్", U"font", U"Font", U"size"},
                                                          U"పాయింట్లు");
            },
            [](std::u32string_view c) {
                return common::opened_months_as(
                    c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"నెలలు"); }, false, true);
            },
            [](std::u32string_view c) { return common::counts_in_one_as(c, U"in", U" ఇన్ ", U""); },
            [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"ప్రతి", U""); },
            [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U", "); },
            [](std::u32string_view c) {
                static constexpr std::array<std::u32string_view, 10> DIGITS = {
                    U"సున్నా", U"ఒకటి", U"రెండు", U"మూడు", U"నాలుగు", U"ఐదు", U"ఆరు", U"ఏడు", U"ఎనిమిది", U"తొమ్మిది"};
                common::ChannelLayouts layouts;
                layouts.marks_before = U".,";
                layouts.words_before = {U"Atmos"};
                layouts.words_after = {U"హోమ్",   U"సరౌండ్",     U"ఛానల్",      U"చానల్",     U"సౌండ్",
                                       U"స్పీకర్", U"surround", U"Surround", U"channel", U"Channel"};
                layouts.gaps = U" -";
                layouts.digits = DIGITS;
                layouts.point = U"పాయింట్";
                return common::channel_layouts_as(c, layouts);
            },
            [](std::u32string_view c) { return common::mass_per_counted_volume_as(c, U"ప్రతి"); },
            [](std::u32string_view c) {
                return common::durations_after_words(c, {U"నిడివి", U"వ్యవధి"}, {U"గంటలు", U"నిమిషాలు", U"సెకన్లు"},
                                                     {U"నుండి", U"వరకు", U"గంటలకు", U"నిమిష"});
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"సైజు", U"సైజ్", U"Size", U"size"}, U" ", false,
                                                         common::SizePairs::Bracketed);
            },
            [](std::u32string_view c) {
                return common::numbers_paired_after_words_as(c, {U"సైజు", U"సైజ్", U"Size", U"size"}, U" ");
            },
            [](std::u32string_view c) {
                return common::grade_signs_as(c, {U"గ్రేడ్", U"గ్రేడు", U"క్లాస్", U"Grade", U"grade", U"class", U"Class"},
                                              U"ప్లస్", U"మైనస్");
            },
            [](std::u32string_view c) {
                return common::flight_numbers_apart(c, {U"ఫ్లైట్", U"విమానం", U"Flight", U"flight"});
            },
            [](std::u32string_view c) {
                return common::dashed_flight_numbers_apart(c, {U"ఫ్లైట్", U"విమానం", U"Flight", U"flight"});
            },
            [](std::u32string_view c) {
                return common::prices_per_words_as(c, {U"యూనిట్", U"యూనిట్‌కు"}, U"ప్రతి", U"");
            },
            [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"నుండి", U"వరకు"); },
            [](std::u32string_view c) { return common::measure_range_dashes_as(c, U"నుండి"); },
            [](std::u32string_view c) { return common::equals_after_currency_codes_as(c, U"సమానం"); },
            [](std::u32string_view c) { return common::hours_after_word_slashes_as(c, U"ప్రతి", U"గంటలకు"); },
            [](std::u32string_view c) { return common::launch_countdown_signs_as(c, U"మైనస్", U"ప్లస్"); },
            // T+00:02:30: a launch's clock, its parts that are not zero said with their units.
            [](std::u32string_view c) { return common::countdown_clocks_as(c, U"మైనస్", U"ప్లస్", CLOCK_UNITS); },
            [](std::u32string_view c) {
                return common::signed_angles_as(c, {U"ఋణ", U"ప్లస్", /*zeros_kept=*/true, /*primes_only=*/true});
            },
            [](std::u32string_view c) {
                return common::life_marks_as(c, {U"జననం", U"మరణం", U"వివాహం"}, {{U"జ.", U"జననం"}, {U"మ.", U"మరణం"}});
            },
            [](std::u32string_view c) { return common::paces_after_at_as(c, common::unit_paces(CLOCK_UNITS)); },
            [](std::u32string_view c) { return common::plato_degrees_as(c, U"డిగ్రీల ప్లేటో"); },
            // "↑ 850 m ↓ 850 m": a climb and a descent.
            [](std::u32string_view c) {
                return common::value_arrows_as(c, {U"ఎక్కువ", U"తక్కువ", U"ఆరోహణ", U"అవరోహణ"});
            },
            [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"లేదా"); },
            // "316L": a steel's grade, no litres.
            [](std::u32string_view c) { return common::steel_grades_as(c, U"ఎల్"); },
            // "30°–35°": a range of degrees, one unit said.
            [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"", U".,+-\u2212", 3); },
            [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
            // "70% ethanol (v/v)": a solution's share by volume or by weight.
            [](std::u32string_view c) {
                return common::solution_shares_as(
                    c, {{U"v/v", U"వాల్యూమ్ పర్ వాల్యూమ్"}, {U"w/v", U"వెయిట్ పర్ వాల్యూమ్"}, {U"w/w", U"వెయిట్ పర్ వెయిట్"}});
            },
            // "10⁶ కణాలు/ml": a count per millilitre.
            [](std::u32string_view c) {
                return common::counted_nouns_per_unit_as(
                    c, {{U"ml", U"మిల్లీలీటరుకు"}, {U"mL", U"మిల్లీలీటరుకు"}, {U"µl", U"మైక్రోలీటరుకు"}, {U"µL", U"మైక్రోలీటరుకు"}});
            },
            [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); },
            [](std::u32string_view c) { return common::ground_floors_as(c, U"జి", U"ప్లస్"); },
            [](std::u32string_view c) {
                return common::win_draw_loss_letters_as(c, {U"ఒక విజయం", U"ఒక డ్రా", U"ఒక ఓటమి"},
                                                        {U"విజయాలు", U"డ్రాలు", U"ఓటములు"});
            },

            [](std::u32string_view c) { return common::delta_and_pi_said(c, U"డెల్టా", U"పై"); },
            [](std::u32string_view c) { return common::volume_after_percent(c, U"వాల్యూమ్"); },
            [](std::u32string_view c) { return common::apertures(c, U'.', U""); },
            [](std::u32string_view c) { return common::race_gaps(c, U"ప్లస్", U"నిమిషం", U"నిమిషాల", U"సెకను", U"సెకన్లు"); },
            [](std::u32string_view c) {
                return common::short_day_ranges_before_hours(c,
                                                             {{U"సోమ", U"సోమవారం"},
                                                              {U"మంగళ", U"మంగళవారం"},
                                                              {U"బుధ", U"బుధవారం"},
                                                              {U"గురు", U"గురువారం"},
                                                              {U"శుక్ర", U"శుక్రవారం"},
                                                              {U"శని", U"శనివారం"},
                                                              {U"ఆది", U"ఆదివారం"}},
                                                             U" నుండి ", U" వరకు");
            },
            [](std::u32string_view c) {
                return common::weekday_dash_ranges(c,
                                                   {{U"సోమవారం", U"సోమవారం"},
                                                    {U"మంగళవారం", U"మంగళవారం"},
                                                    {U"బుధవారం", U"బుధవారం"},
                                                    {U"గురువారం", U"గురువారం"},
                                                    {U"శుక్రవారం", U"శుక్రవారం"},
                                                    {U"శనివారం", U"శనివారం"},
                                                    {U"ఆదివారం", U"ఆదివారం"}},
                                                   U" నుండి ", U" వరకు");
            },
            [](std::u32string_view c) {
                return common::dash_between_names_apart(c, {U"జనవరి", U"ఫిబ్రవరి", U"మార్చి", U"ఏప్రిల్", U"మే", U"జూన్", U"జూలై",
                                                            U"ఆగస్టు", U"సెప్టెంబర్", U"అక్టోబర్", U"నవంబర్", U"డిసెంబర్"});
            },
            [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"తీసివేత"); },
            [](std::u32string_view c) {
                return common::odds_colons_before_scales_as(c, {U"మిలియన్", U"బిలియన్", U"కోట్ల", U"కోటి", U"లక్షల", U"లక్ష"},
                                                            U"నిష్పత్తి");
            },
            [](std::u32string_view c) {
                return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"ప్లస్", U"మైనస్");
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"చైన్‌రింగ్", U"క్రాంక్"}, U" ");
            },
            // 700×25C: a road tyre's rim and width, no unit in its letter.
            [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
            [](std::u32string_view c) {
                return common::gold_karats_as(c, {U"బంగారం", U"బంగారు", U"గోల్డ్", U"gold", U"Gold"}, U"క్యారెట్");
            },
        });
    return rewritten ? rewritten : glued;
}

std::optional<std::string> Te::verbalize(const tag::FieldList & fields) const {
    return verbalize::verbalize(fields);
}

namespace {

// A plain string field `name` without a double quote.
std::optional<std::string_view> plain(const tag::Field & field, std::string_view name) {
    if (field.key != name) {
        return std::nullopt;
    }
    return common::str_value(field.value);
}

// A nested list that is one field `integer` with a plain value.
std::optional<std::string_view> lone_integer(const tag::Field & field, std::string_view name) {
    if (field.key != name || field.value.kind != tag::Value::Kind::Dict || field.value.dict.size() != 1) {
        return std::nullopt;
    }
    return plain(field.value.dict[0], "integer");
}

// The frequent token shapes spoken without trying field orders; false for any other shape.
bool fast_path(const tag::FieldList & fields, std::string & out) {
    if (fields.size() != 1) {
        return false;
    }
    const tag::Field & f = fields[0];
    if (const std::optional<std::string_view> word = plain(f, "name")) {
        if (word->find(' ') == std::string_view::npos) {
            out += *word;
            return true;
        }
        return false;
    }
    if (const std::optional<std::string_view> integer = lone_integer(f, "cardinal")) {
        verbalize::append_spoken(out, *integer);
        return true;
    }
    if (f.value.kind != tag::Value::Kind::Dict || f.value.dict.size() < 2) {
        return false;
    }
    const tag::FieldList & inner = f.value.dict;
    if (f.key == "time" && inner.size() == 2) {
        const std::optional<std::string_view> hours = plain(inner[0], "hours");
        const std::optional<std::string_view> minutes = plain(inner[1], "minutes");
        if (hours && minutes) {
            verbalize::append_time_hm(out, *hours, *minutes);
            return true;
        }
    }
    if (f.key == "measure" && (inner.size() == 2 || inner.size() == 3)) {
        const std::optional<std::string_view> integer = lone_integer(inner[0], "cardinal");
        const std::optional<std::string_view> units = plain(inner[1], "units");
        const bool order_mark = inner.size() == 2 || (inner[2].key == "preserve_order" &&
                                                      inner[2].value.kind == tag::Value::Kind::True);
        if (integer && units && order_mark) {
            verbalize::append_spoken(out, *integer);
            out += ' ';
            verbalize::append_spoken(out, *units);
            return true;
        }
    }
    if (f.key == "money" && inner.size() == 2) {
        const std::optional<std::string_view> integer = plain(inner[0], "integer_part");
        const std::optional<std::string_view> currency = plain(inner[1], "currency_maj");
        if (integer && currency) {
            verbalize::append_spoken(out, *integer);
            out += ' ';
            verbalize::append_spoken(out, *currency);
            return true;
        }
    }
    return false;
}

// Whether token `i` is a clock time and a postposition that takes its oblique form follows it:
// "8 AM నుండి" is ఎనిమిది గంటల నుండి.
bool time_before_postposition(const std::vector<tag::FieldList> & tokens, size_t i) {
    const auto lone = [&](size_t k) -> const tag::FieldList & { return tokens[k][0].value.dict; };
    if (i + 1 >= tokens.size() || lone(i).size() != 1 || lone(i)[0].key != "time" || tokens[i + 1].size() != 1 ||
        tokens[i + 1][0].value.kind != tag::Value::Kind::Dict || lone(i + 1).size() != 1) {
        return false;
    }
    std::optional<std::string_view> word = plain(lone(i + 1)[0], "name");
    // A word keeps the marks after it: "లోపు,".
    while (word && !word->empty() && std::string_view(",.;:!?)").find(word->back()) != std::string_view::npos) {
        word->remove_suffix(1);
    }
    return word && composite::is_postposition(*word);
}

}  // namespace

std::optional<std::string> Te::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & token = tokens[i];
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        if (i > 0) {
            out += ' ';
        }
        const tag::FieldList & fields = token[0].value.dict;
        if (fast_path(fields, out)) {
            continue;
        }
        std::optional<std::string> words = permute::first_ordering(fields, verbalize::verbalize);
        if (!words) {
            return std::nullopt;
        }
        // The plural's ending -లు goes to -ల before the postposition.
        if (common::ends_with(*words, "లు") && time_before_postposition(tokens, i)) {
            words->resize(words->size() - std::string_view("ు").size());
        }
        out += *words;
    }
    return out;
}

const pipeline::Grammar & grammar() {
    static const Te GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::te
