#include "mod.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "taggers/cardinal.h"
#include "taggers/date.h"
#include "taggers/decimal.h"
#include "taggers/electronic.h"
#include "taggers/fraction.h"
#include "taggers/measure.h"
#include "taggers/money.h"
#include "taggers/ordinal.h"
#include "taggers/roman.h"
#include "taggers/serial.h"
#include "taggers/telephone.h"
#include "taggers/time.h"
#include "taggers/whitelist.h"
#include "taggers/word.h"
#include "verbalize.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ur {

const std::u32string_view MARKS = U"!#%&'()*+,-./:;<=>?@^_`{|}~\"\u060C\u061B\u061F\u06D4";

__thread size_t ADDRESS_END = NO_CONTEXT;
__thread size_t PHONE_CONTEXT_END = NO_CONTEXT;

namespace {

constexpr int64_t PUNCT_WEIGHT = 2100000;
constexpr int64_t PREFIX_BONUS = 500000;

struct Prefix {
    std::u32string_view text;
    std::string_view    reading;
    bool                after = false;  // said after a number ("√16" is سولہ کا جذر)
    // Only before zero or a fraction of one ("p < 0.05"), which takes no scale word.
    bool                before_zero = false;
};
const Prefix SYMBOL_PREFIXES[] = {
    {U"§§", "دفعات"}, {U"§", "دفعہ"}, {U"~", "تقریباً"}, {U"≈", "تقریباً"}, {U"±", "جمع تفریق"},
    {U"≥", "کم از کم"}, {U"≤", "زیادہ سے زیادہ"}, {U"©", "کاپی رائٹ"}, {U"+", "پلس"},
    {U"√", "کا جذر", true}, {U"∛", "کا جذر المکعب", true}, {U"№", "نمبر"},
    {U"<", "سے کم", true, true}, {U">", "سے زیادہ", true, true},
};

// Whether [start, end) is a number of digits and decimal points, which a root sign takes.
bool plain_number(std::u32string_view chars, size_t start, size_t end) {
    for (size_t i = start; i < end; ++i) {
        if (!text::is_digit(chars[i]) && chars[i] != '.') {
            return false;
        }
    }
    return start < end;
}

// Where the span after a prefix of `length` characters at `pos` begins.
size_t after_prefix(std::u32string_view chars, size_t pos, size_t length) {
    const size_t j = pos + length;
    return common::char_at(chars, j) == ' ' ? j + 1 : j;
}

// The first prefix that stands at `pos` within [pos, limit).
const Prefix * prefix_at(std::u32string_view chars, size_t pos, size_t limit) {
    for (const Prefix & p : SYMBOL_PREFIXES) {
        if (p.text.size() <= limit - pos && common::starts_with(chars, pos, p.text) &&
            (!p.before_zero || common::char_at(chars, after_prefix(chars, pos, p.text.size())) == '0')) {
            return &p;
        }
    }
    return nullptr;
}

// One backward walk over the text for the last context ends.
void scan_contexts(std::u32string_view chars) {
    ADDRESS_END = NO_CONTEXT;
    PHONE_CONTEXT_END = NO_CONTEXT;
    for (size_t f = chars.size(); f > 0 && (ADDRESS_END == NO_CONTEXT || PHONE_CONTEXT_END == NO_CONTEXT); --f) {
        if (ADDRESS_END == NO_CONTEXT &&
            (taggers::measure::context_ends_at(chars, f) || taggers::measure::ends_in_city(chars, f))) {
            ADDRESS_END = f;
        }
        if (PHONE_CONTEXT_END == NO_CONTEXT && taggers::telephone::context_ends_at(chars, f)) {
            PHONE_CONTEXT_END = f;
        }
    }
}

bool is_text_tagger(int32_t id) {
    return id == 0 || id == 8 || id == 10 || id == 11 || id == 12;
}

// The tag text of the candidate [start, end) of `id` and `weight`, built by its tagger.
std::optional<std::string> rerun(int32_t id, std::u32string_view chars, size_t start, size_t end, int64_t weight) {
    taggers::Sink sink = taggers::Sink::find(end, weight, is_text_tagger(id) ? id : 0);
    lazy::Restore build(true);
    run_tagger(id, chars, start, end, sink);
    if (!sink.found()) {
        return std::nullopt;
    }
    switch (id) {
    case 8:
        return "telephone { " + *sink.found() + " }";
    case 10:
        return "electronic { " + *sink.found() + " }";
    case 12:
        return "roman { " + *sink.found() + " }";
    default:
        return sink.found();
    }
}

// Below every tagger's reading of the same characters.
constexpr int64_t CONTEXT_WEIGHT = 800000;
// A time behind the leader (+1:02:15) weighs less than the plus and a clock time.
constexpr int64_t TIME_GAP_WEIGHT = 500000;
// A reading that hangs on the characters around its span ("قرآن 2:255", "2h 15m").
constexpr int32_t CONTEXT_ID = taggers::word::ID + 1;

// A reading of the words `make` writes, in the build pass only.
template <class Make>
void push_words(std::vector<lattice::Candidate> & out, size_t end, Make && make, int64_t weight = CONTEXT_WEIGHT) {
    std::string tag = lazy::tag([&] {
        std::string text;
        common::field(text, "name", common::nbsp_for_blanks(make()));
        return text;
    });
    out.push_back({std::move(tag), end, weight, CONTEXT_ID});
}

// A number in words (in the build pass).
std::string cardinal_words(uint64_t n) {
    const std::optional<taggers::cardinal::Reading> r =
        taggers::cardinal::without_leading_zeros(text::decode_utf8(std::to_string(n)));
    return r ? r->words : std::string();
}

// The books of the scriptures whose chapter and verse are read.
const common::Scripture SCRIPTURES[] = {
    {{U"قرآن", U"القرآن", U"قران"}, "سورہ {} آیت {}"},
    {{U"زبور", U"امثال", U"یسعیاہ", U"متی", U"مرقس", U"لوقا", U"یوحنا", U"رومیوں", U"مکاشفہ", U"کرنتھیوں",
      U"تھسلنیکیوں", U"تیمتھیس", U"پطرس", U"سموئیل", U"سلاطین", U"تواریخ"},
     "باب {} آیت {}"},
    {{U"گیتا"}, "ادھیائے {} شلوک {}"},
};
// The weekdays written short, and their whole names.
constexpr common::Weekday DAYS[] = {
    {U"پیر", "پیر"},   {U"منگل", "منگل"}, {U"بدھ", "بدھ"},     {U"جمعرات", "جمعرات"},
    {U"جمعہ", "جمعہ"}, {U"ہفتہ", "ہفتہ"}, {U"اتوار", "اتوار"},
};
// The words of the readings around a number.
const common::AroundWords AROUND = {
    0x06F0,   U"\u060C\u061F\u06D4", SCRIPTURES, "{} منٹ", "{} منٹ",   "{}",       "{} پی",
    "پلس {}", "سیزن {} قسط {}",      DAYS,       U"",      "{} سے {}", "{} اسٹار", "{} میں سے {} اسٹار",
};

// The words that tell a cricket score.
constexpr std::initializer_list<std::u32string_view> CRICKET_WORDS = {U"اوور", U"اوورز", U"اووروں", U"رن",   U"رنز",
                                                                      U"وکٹ",  U"وکٹیں", U"ov",     U"overs"};
// The words after which a number may take a letter: a section of a law, a seat, a gate, a
// runway or a platform ("23A", "27L").
constexpr std::initializer_list<std::u32string_view> SECTION_WORDS = {U"دفعہ", U"آرٹیکل", U"شق",        U"سیٹ", U"برتھ",
                                                                      U"گیٹ",  U"رن وے",  U"پلیٹ فارم", U"نمبر"};
// The words after which a day and a month number are a date ("ہفتہ 14/6", "تاریخ 14/6").
constexpr std::initializer_list<std::u32string_view> DATE_WORDS = {U"تاریخ",  U"بتاریخ", U"پیر",  U"منگل", U"بدھ",
                                                                   U"جمعرات", U"جمعہ",   U"ہفتہ", U"اتوار"};
// The words after a coordinate's degrees, minutes and seconds, and of its sides.
constexpr std::array<std::string_view, 3> COORDINATE_MARKS = {"ڈگری", "منٹ", "سیکنڈ"};
constexpr std::array<std::string_view, 4> SIDES = {"شمال", "جنوب", "مشرق", "مغرب"};
// The words of the readings of figures.
const common::FigureWords FIGURES = {
    0x06F0,
    U"\u060C\u061F\u06D4",
    CRICKET_WORDS,
    "{} وکٹ پر {}",
    "{} وکٹوں پر {}",
    "فٹ",
    "انچ",
    "اعشاریہ",
    "ایف وائی",
    "لاکھ",
    "کروڑ",
    "روپے",
    SECTION_WORDS,
    "منٹ",
    "سیکنڈ",
    "فی کلومیٹر",
    {},
    DATE_WORDS,
    U",\u060C",
    COORDINATE_MARKS,
    SIDES,
    "بائی",
    "گھنٹہ",
    "گھنٹے",
    "بٹا",
};

// A day and a month number after a weekday or a date word ("ہفتہ، 14/6"): چودہ جون, no
// fraction.
void push_day_month(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::DayMonth> written = common::day_month(chars, pos, FIGURES);
    const std::optional<std::string_view> day = written ? taggers::date::parse_day(written->day) : std::nullopt;
    const std::optional<std::u32string_view> month =
        day ? taggers::date::parse_month_num(written->month) : std::nullopt;
    if (month) {
        push_words(out, written->end, [&] {
            std::string words(*day);
            common::append_chars(words += " ", *month);
            return words;
        });
    }
}

// The words of a sura of the Quran, after which its number and a verse's are read ("سورہ 2:255").
constexpr std::initializer_list<std::u32string_view> SURA_WORDS = {U"سورہ", U"سورۃ", U"سورت"};

// The words of the rupee and the paisa as written after an amount.
constexpr std::initializer_list<std::u32string_view> CURRENCY_WORDS = {U"روپے", U"روپیہ", U"پیسے"};

// A currency's word before a slash and a unit ("40 روپے/کلو"): روپے فی کلو.
void push_currency_per_unit(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::WordPerUnit> priced = common::word_per_unit(chars, pos, CURRENCY_WORDS);
    if (const auto spoken = priced ? taggers::money::per_unit_words(priced->unit.substr(1)) : std::nullopt) {
        push_words(out, priced->end, [&] { return text::encode_utf8(priced->word) + " " + std::string(*spoken); });
    }
}

// The scale words after which a plus means "and more" ("10 لاکھ+").
constexpr std::initializer_list<std::u32string_view> SCALE_WORDS = {U"ہزار", U"لاکھ", U"کروڑ", U"ارب"};

// A scale word and a plus: لاکھ پلس.
void push_scale_plus(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::WordPlus> more = common::word_and_plus(chars, pos, SCALE_WORDS)) {
        push_words(out, more->end, [&] { return text::encode_utf8(more->word) + " پلس"; });
    }
}

// A comparison before a number, said after it and its scale word: > 100 ایک سو سے زیادہ.
void push_comparison(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::Comparison> c = common::comparison_at(chars, pos, SCALE_WORDS)) {
        push_words(out, c->end,
                   [&] { return common::comparison_text(*c, cardinal_words(c->number), " سے کم", " سے زیادہ"); });
    }
}

// The words of the parts of the day, after which a time may be written with a point.
constexpr std::initializer_list<std::u32string_view> DAY_PARTS = {U"صبح",    U"سویرے", U"دوپہر",
                                                                  U"سہ پہر", U"شام",   U"رات"};

// Times written with points, read as the same times with colons, and the clock word after them
// with them: a timetable's range ("8.30–16.30") and a time after a part of the day ("صبح 9.30").
void push_dotted_clock(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<std::pair<size_t, std::string>> dotted = common::dotted_clock_text(chars, pos, DAY_PARTS);
    if (!dotted) {
        return;
    }
    const size_t times = dotted->first - pos;
    const std::u32string colons = text::decode_utf8(dotted->second) +
                                  std::u32string(chars.substr(dotted->first, taggers::time::CLOCK_WORD.size() + 1));
    std::vector<lattice::Candidate> readings;
    taggers::Sink all = taggers::Sink::collect(readings);
    taggers::time::classify(colons, 0, all);
    readings.erase(
        std::remove_if(readings.begin(), readings.end(), [&](const lattice::Candidate & c) { return c.end < times; }),
        readings.end());
    // The longest reading, the lightest of those.
    const auto best = std::min_element(readings.begin(), readings.end(), [](const auto & a, const auto & b) {
        return a.end != b.end ? a.end > b.end : a.weight < b.weight;
    });
    if (best == readings.end()) {
        return;
    }
    std::string tag;
    if (lazy::build()) {
        taggers::Sink one = taggers::Sink::find(best->end, best->weight, best->id);
        taggers::time::classify(colons, 0, one);
        tag = one.found().value_or(std::string());
    }
    out.push_back({std::move(tag), pos + best->end, CONTEXT_WEIGHT, CONTEXT_ID});
}

// A part of a letter's number: digit by digit when led by 0 ("0153" صفر ایک پانچ تین), else a cardinal.
std::string letter_number_part_words(const std::string & part) {
    return part[0] == '0' ? taggers::cardinal::digitwise(text::decode_utf8(part)).value_or("")
                          : cardinal_words(std::stoull(part));
}

// A letter's number after its label, a number over a year ("مراسلہ نمبر 12/2024"): بارہ بٹا دو
// ہزار چوبیس, below the month and year the date reader makes of it.
void push_letter_number(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view LABELS[] = {U"نمبر", U"حوالہ"};
    constexpr int64_t LABEL_WEIGHT = 400000;
    if (const std::optional<common::SlashNumbers> n = common::labelled_slash(chars, pos, LABELS, {})) {
        push_words(
            out, n->end,
            [&] { return cardinal_words(std::stoull(n->first)) + " بٹا " + letter_number_part_words(n->second); },
            LABEL_WEIGHT);
    }
    // From the label on too, where a card's number would take it with four digits ("نمبر 1234/2023").
    for (const std::u32string_view label : LABELS) {
        const size_t digits = pos + label.size() + 1;
        if (!common::starts_with(chars, pos, label) || common::char_at(chars, digits - 1) != ' ') {
            continue;
        }
        if (const std::optional<common::SlashNumbers> n = common::labelled_slash(chars, digits, LABELS, {})) {
            push_words(
                out, n->end,
                [&] {
                    return text::encode_utf8(label) + " " + cardinal_words(std::stoull(n->first)) + " بٹا " +
                           letter_number_part_words(n->second);
                },
                LABEL_WEIGHT);
        }
    }
}

// A page after a comma or an opening bracket, the short ص and a number ("جلد 2، ص 25", "(ص 25)"):
// صفحہ پچیس.
void push_page(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const char32_t before = pos >= 2 && chars[pos - 1] == ' ' ? chars[pos - 2] : pos >= 1 ? chars[pos - 1] : 0;
    if (common::char_at(chars, pos) != U'ص' || common::char_at(chars, pos + 1) != ' ' ||
        !text::among(U"\u060C,(", before)) {
        return;
    }
    const size_t end = common::digit_run_end(chars, pos + 2);
    if (end == pos + 2 || end - pos > 8 || common::is_alphanumeric(common::char_at(chars, end))) {
        return;
    }
    push_words(out, end, [&] {
        return "صفحہ " + cardinal_words(std::stoull(text::encode_utf8(chars.substr(pos + 2, end - pos - 2))));
    });
}

// A range of amounts before a currency's word, the second above the first ("150-200 روپے", "50,000-70,000 روپے"):
// ایک سو پچاس سے دو سو روپے, no dash left between them.
void push_amount_range(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view CURRENCIES[] = {U"روپے", U"روپیہ", U"ڈالر"};
    // An amount's end, its digits perhaps grouped with commas ("50,000"), up to fifteen digits.
    constexpr size_t MAX_AMOUNT = 20;
    const auto amount_end = [&](size_t p) {
        const size_t stop = std::min(chars.size(), p + MAX_AMOUNT);
        size_t q = p;
        while (q < stop && (common::is_ascii_digit(chars[q]) ||
                            (q > p && chars[q] == ',' && common::is_ascii_digit(common::char_at(chars, q + 1))))) {
            ++q;
        }
        return q;
    };
    const auto value = [&](size_t from, size_t to) {
        std::string digits;
        for (size_t k = from; k < to; ++k) {
            if (chars[k] != ',') {
                digits += static_cast<char>(chars[k]);
            }
        }
        return digits.size() > 15 ? 0 : std::stoull(digits);
    };
    const size_t dash = amount_end(pos);
    // The dash may stand between blanks ("15000 - 20000 روپے").
    const bool spaced = common::char_at(chars, dash) == ' ' && common::char_at(chars, dash + 1) == '-' &&
                        common::char_at(chars, dash + 2) == ' ';
    if (dash == pos || dash >= chars.size() || (!spaced && !common::range_dash(chars, dash, U"", U""))) {
        return;
    }
    const size_t from = spaced ? dash + 3 : dash + 1;
    const size_t second = amount_end(from);
    if (second == from) {
        return;
    }
    const uint64_t low = value(pos, dash);
    const uint64_t high = value(from, second);
    for (const std::u32string_view currency : CURRENCIES) {
        const size_t end = second + 1 + currency.size();
        if (low < high && common::char_at(chars, second) == ' ' && common::starts_with(chars, second + 1, currency) &&
            !common::is_alphanumeric(common::char_at(chars, end))) {
            push_words(out, end, [&] {
                return cardinal_words(low) + " سے " + cardinal_words(high) + " " + text::encode_utf8(currency);
            });
        }
    }
}

// Eight digits or more after PNR, ID or UTR are a booking's or a payment's, read digit by digit
// ("PNR 4521367890", "ID 123456789012").
void push_long_number(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    constexpr std::string_view WORDS[] = {"PNR", "PNR:", "ID", "ID:", "UTR", "UTR:"};
    if (const auto n = common::long_digits_after_sign(
            chars, pos, {U"PNR ", U"PNR: ", U"ID ", U"ID: ", U"UTR ", U"UTR: "}, 0x06F0)) {
        push_words(out, n->end, [&] {
            return std::string(WORDS[n->sign]) + " " +
                   taggers::cardinal::digitwise(chars.substr(n->first, n->end - n->first)).value_or("");
        });
    }
}

// The readings that hang on the characters around their span, proposed at `pos`.
// The stems of the words of a rate's change, after which "bps" is basis points.
constexpr std::initializer_list<std::u32string_view> RATE_CHANGE_STEMS = {U"کٹوتی", U"کمی", U"اضاف", U"بڑھ",   U"گھٹ",
                                                                          U"ریپو",  U"شرح", U"سود",  U"پالیسی"};

// A number of basis points in a rate's change ("25 bps کا اضافہ"): its number and بیسس پوائنٹس.
void push_basis_points(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::BasisPoints> bps = common::basis_points_at(chars, pos, 0x06F0, RATE_CHANGE_STEMS)) {
        push_words(out, bps->end,
                   [&] { return cardinal_words(bps->number) + (bps->number == 1 ? " بیسس پوائنٹ" : " بیسس پوائنٹس"); });
    }
}

void push_context(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::AroundReading> around = common::around_reading(chars, pos, AROUND);
    if (around) {
        push_words(out, around->end, [&] {
            return common::around_text(*around, cardinal_words(around->numbers[0]), cardinal_words(around->numbers[1]));
        });
    }
    push_day_month(chars, pos, out);
    push_letter_number(chars, pos, out);
    push_long_number(chars, pos, out);
    // Digits in groups of four ("1234 5678 9012") are an identity's or a card's, read digit by digit.
    if (const size_t end = common::four_digit_groups_end(chars, pos, 0x06F0)) {
        push_words(out, end, [&] {
            return taggers::cardinal::digitwise(common::without_blanks(chars.substr(pos, end - pos))).value_or("");
        });
    }
    // An identity card's number with its name, digit by digit, its dashes not said: شناختی کارڈ نمبر
    // 35202-1234567-1. The name is taken along, whose کارڈ would start a card's number.
    static constexpr std::array<std::string_view, 10> DIGITS = {"صفر",  "ایک", "دو",  "تین", "چار",
                                                                "پانچ", "چھ",  "سات", "آٹھ", "نو"};
    for (const std::u32string_view label : {U"شناختی کارڈ نمبر: ", U"شناختی کارڈ نمبر ", U"CNIC: ", U"CNIC نمبر "}) {
        if (!common::starts_with(chars, pos, label)) {
            continue;
        }
        const size_t at = pos + label.size();
        if (const std::optional<common::DigitWords> id =
                common::identifier_digits(chars, at, {label.substr(0, label.size() - 1)}, DIGITS)) {
            push_words(out, id->end, [&] { return text::encode_utf8(chars.substr(pos, label.size())) + id->words; });
        }
        break;
    }
    push_amount_range(chars, pos, out);
    push_page(chars, pos, out);
    const std::optional<common::ChapterVerse> sura = common::chapter_verse(chars, pos, SURA_WORDS, 0x06F0);
    if (sura) {
        push_words(out, sura->end,
                   [&] { return cardinal_words(sura->chapter) + " آیت " + cardinal_words(sura->verse); });
    }
    // Hours after a range of days ("پیر–جمعہ 9–5") are a range, no score: نو سے پانچ.
    if (const std::optional<common::ColonScore> hours = common::hours_after_day_range(chars, pos, DAYS, 0x06F0)) {
        push_words(out, hours->end,
                   [&] { return cardinal_words(hours->first) + " سے " + cardinal_words(hours->second); });
    }
    // A set in a list of sets, or before its tie-break, rising as well ("6–4, 3–6", "6–7(3)"): تین-چھ.
    if (const std::optional<common::ColonScore> set = common::set_score_at(chars, pos, 0x06F0)) {
        push_words(out, set->end, [&] { return cardinal_words(set->first) + "-" + cardinal_words(set->second); });
    }
    // A score, not a verse: دو-ایک, as a score with a dash.
    const std::optional<common::ColonScore> score = around || sura ? std::nullopt : common::colon_score(chars, pos);
    if (score) {
        push_words(out, score->end, [&] { return cardinal_words(score->first) + "-" + cardinal_words(score->second); });
    }
    // Hours, minutes and seconds before میں are a race's time, no clock time.
    if (const std::optional<common::RaceDuration> race =
            common::race_duration(chars, pos, 0x06F0, {U"میں"}, U"\u06D4")) {
        push_words(out, race->end, [&] {
            return common::race_duration_text(*race, cardinal_words, {"گھنٹے", "منٹ", "سیکنڈ"});
        });
    }
    // A postal code after a place name and a dash, digit by digit, the dash not said: لکھنؤ -
    // 226001۔ لکھنؤ دو دو چھ صفر صفر ایک۔ A Pakistani one has five digits (کراچی - 74200).
    std::optional<std::pair<size_t, std::string>> pin =
        common::pin_code_from_dash(chars, pos, {U"پن کوڈ"}, {U"پتہ"}, false, 0x06F0, U'\u06D4');
    if (!pin) {
        // A five-digit one only after a city's name (تنخواہ - 45000 is an amount).
        size_t place = pos;
        for (size_t k = 0; k < 3 && place > 0 && text::among(U" -\u2013,\u060C", chars[place - 1]); ++k) {
            --place;
        }
        if (taggers::measure::ends_in_city(chars, place)) {
            pin = common::pin_code_from_dash(chars, pos, {}, {}, false, 0x06F0, U'\u06D4', 5);
        }
    }
    if (const std::optional<std::string> digits =
            pin ? taggers::cardinal::digitwise(text::decode_utf8(pin->second)) : std::nullopt) {
        push_words(out, pin->first, [&] { return *digits; });
    }
    push_dotted_clock(chars, pos, out);
    push_currency_per_unit(chars, pos, out);
    push_scale_plus(chars, pos, out);
    push_comparison(chars, pos, out);
    // A range of large numbers, 10,000-15,000: the two joined by سے.
    if (const std::optional<common::LargeRange> range = common::large_range(chars, pos, 0x06F0)) {
        push_words(out, range->end, [&] { return cardinal_words(range->from) + " سے " + cardinal_words(range->to); });
    }
    // A lens's aperture, f/2.8: ایف and its number.
    if (const std::optional<common::Aperture> stop = common::aperture(chars, pos, 0x06F0)) {
        push_words(out, stop->end, [&] {
            return "ایف " + cardinal_words(std::stoull(stop->whole)) +
                   (stop->fraction.empty() ? "" : " اعشاریہ " + cardinal_words(std::stoull(stop->fraction)));
        });
    }
    // A time behind the leader, +0:42: پلس and its parts, cheaper than a clock time after a plus.
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, pos, 0x06F0)) {
        push_words(
            out, gap->end,
            [&] {
                return "پلس " + common::race_duration_text(*gap, cardinal_words,
                                                           {gap->hours == 1 ? "گھنٹہ" : "گھنٹے", "منٹ", "سیکنڈ"});
            },
            TIME_GAP_WEIGHT);
    }
    if (const std::optional<common::FigureReading> figure = common::figure_or_angle_reading(chars, pos, FIGURES)) {
        push_words(out, figure->end, [&] {
            return common::figure_text(*figure, cardinal_words, [](char32_t c) -> std::string_view {
                return verbalize::letter_name(static_cast<char>(c));
            });
        });
    }
    push_basis_points(chars, pos, out);
}

}  // namespace

void run_tagger(int32_t id, std::u32string_view chars, size_t start, size_t end, taggers::Sink & sink) {
    const std::u32string_view head = chars.substr(0, end);
    std::string span;
    if (is_text_tagger(id)) {
        common::append_chars(span, chars.substr(start, end - start));
    }
    switch (id) {
    case 0:
        taggers::whitelist::classify(span, end, sink);
        break;
    case 1:
        taggers::cardinal::classify(head, start, sink);
        break;
    case 2:
        taggers::decimal::classify(head, start, sink);
        break;
    case 3:
        taggers::fraction::classify(head, start, sink);
        break;
    case 4:
        taggers::date::classify(head, start, sink);
        break;
    case 5:
        taggers::time::classify(head, start, sink);
        break;
    case 6:
        taggers::measure::classify_with_address(head, start, sink, true);
        break;
    case 7:
        taggers::money::classify(head, start, sink);
        break;
    case 9:
        taggers::ordinal::classify(head, start, sink);
        break;
    case 8:
        taggers::telephone::classify(span, end, sink);
        break;
    case 10:
        taggers::electronic::classify(span, end, sink);
        break;
    case 11:
        taggers::serial::classify(span, end, sink);
        break;
    case 12:
        taggers::roman::classify(span, end, sink);
        break;
    default:
        break;
    }
}

Union::Union() : marks_(text::encode_utf8(MARKS), {}, PUNCT_WEIGHT) {}

bool Union::boundary_at(std::u32string_view chars, size_t e) const {
    return e >= chars.size() || text::is_lattice_space(chars[e]) || marks_.is_mark(chars[e]);
}

void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos >= chars.size()) {
        return;
    }
    if (pos == 0) {
        scan_contexts(chars);
    } else {
        const char32_t p = chars[pos - 1];
        if (!text::is_lattice_space(p) && (!marks_.is_mark(p) || common::is_alphanumeric(p))) {
            return;
        }
    }
    lazy::Restore quiet(false);
    push_context(chars, pos, out);
    const Prefix * prefix = prefix_at(chars, pos, chars.size());
    generate_span(chars, pos, std::nullopt, out);
    if (prefix != nullptr) {
        const size_t k = after_prefix(chars, pos, prefix->text.size());
        if (k < chars.size()) {
            const size_t first = out.size();
            generate_span(chars, k, prefix->reading, out);
            if (prefix->after) {
                // No comparison on a number with a unit or a percent sign after it, whose words
                // it would go before.
                const auto unit_after = [&](size_t end) {
                    const char32_t next = common::char_at(chars, common::char_at(chars, end) == ' ' ? end + 1 : end);
                    return prefix->before_zero && (next == '%' || common::is_ascii_letter(next));
                };
                out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                         [&](const lattice::Candidate & c) {
                                             return !plain_number(chars, k, c.end) || unit_after(c.end);
                                         }),
                          out.end());
            }
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const size_t end = candidate.end;
    if (candidate.id == CONTEXT_ID) {
        std::vector<lattice::Candidate> again;
        lazy::Restore build(true);
        push_context(chars, start, again);
        for (lattice::Candidate & c : again) {
            if (c.end == end) {
                candidate.text = std::move(c.text);
                return;
            }
        }
    }
    if (candidate.id != taggers::word::ID) {
        if (const Prefix * prefix = prefix_at(chars, start, end)) {
            const size_t j = after_prefix(chars, start, prefix->text.size());
            if (j < end) {
                if (std::optional<std::string> text = rerun(candidate.id, chars, j, end, candidate.weight + PREFIX_BONUS)) {
                    std::string name;
                    common::field(name, "name", common::nbsp_for_blanks(prefix->reading));
                    const std::string_view cut = common::TOKEN_BREAK;
                    candidate.text = prefix->after ? *text + std::string(cut) + name : name + std::string(cut) + *text;
                    return;
                }
            }
        }
    } else {
        std::string words;
        common::append_chars(words, chars.substr(start, end - start));
        candidate.text.clear();
        common::field(candidate.text, "name", common::nbsp_for_blanks(words));
        return;
    }
    if (std::optional<std::string> text = rerun(candidate.id, chars, start, end, candidate.weight)) {
        candidate.text = std::move(*text);
    }
}

UrduPunctuation::UrduPunctuation() : marks_(text::encode_utf8(MARKS), {}, PUNCT_WEIGHT) {}

// The spans of the shared punctuation with these singletons, proposed without their text
// (materialize writes it for the chosen ones only): the runs of marks cut before their
// first singleton, a singleton at the start alone. A markup span is rare and keeps the
// shared path.
void UrduPunctuation::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    constexpr std::u32string_view SINGLETONS = U"%\u066A\u2030~&\u00A7";
    if (pos < chars.size() && chars[pos] == '<') {
        marks_.spans_with_singletons(chars, pos, SINGLETONS, out);
        return;
    }
    const size_t first = out.size();
    marks_.candidates(chars, pos, out);
    size_t kept = first;
    for (size_t k = first; k < out.size(); ++k) {
        const size_t last = out[k].end - 1;
        const bool singleton = SINGLETONS.find(chars[last]) != std::u32string_view::npos;
        if (singleton && last > pos) {
            break;
        }
        out[kept++] = std::move(out[k]);
        if (singleton) {
            break;
        }
    }
    out.resize(kept);
}

void UrduPunctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    marks_.materialize(chars, start, candidate);
}

namespace {

constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;
// Below the punctuation's reading of the minus sign.
constexpr int64_t MINUS_WEIGHT = 1000000;
constexpr int64_t SIGN_WEIGHT = 1000000;
constexpr int64_t FORMULA_WEIGHT = 1010000;

// The words of a whole number, built also while candidates are collected.
std::optional<std::string> number_words(std::string_view digits) {
    const lazy::Restore build(true);
    const std::optional<taggers::cardinal::Reading> reading =
        taggers::cardinal::cardinal_reading(text::decode_utf8(digits));
    return reading ? std::optional<std::string>(reading->words) : std::nullopt;
}

// The digits' words, for codes read one by one.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"صفر",  U"ایک", U"دو",  U"تین", U"چار",
                                                             U"پانچ", U"چھ",  U"سات", U"آٹھ", U"نو"};

// The name of a letter beside "≠" ("a ≠ b" اے بی کے برابر نہیں ہے).
std::optional<std::string> letter_words(std::string_view letter) {
    return std::string(verbalize::letter_name(letter[0]));
}

// "5 ≠ 3": پانچ تین کے برابر نہیں ہے.
std::string not_equal_words(std::string_view first, std::string_view second) {
    return std::string(first) + " " + std::string(second) + " کے برابر نہیں ہے";
}

// The feminine ordinal of a floor: a word of its own up to the sixth, else the digits and ویں.
std::u32string floor_ordinal(unsigned floor) {
    constexpr std::u32string_view FIRST[] = {U"پہلی", U"دوسری", U"تیسری", U"چوتھی", U"", U"چھٹی"};
    if (floor <= 6 && !FIRST[floor - 1].empty()) {
        return std::u32string(FIRST[floor - 1]);
    }
    return text::decode_utf8(std::to_string(floor)) + U"ویں";
}

// "4/9 منزل پر" as "9 منزلوں میں سے چوتھی منزل پر"; not before منزلہ, a building's storeys.
std::optional<std::u32string> floor_of_floors_before_manzil(std::u32string_view chars) {
    constexpr std::u32string_view FLOOR = U"منزل";
    return common::floors_of_building_before_word(
        chars, {FLOOR},
        [&](unsigned floor, unsigned floors, std::u32string_view word_on) -> std::optional<std::u32string> {
            if (common::char_at(word_on, FLOOR.size()) == U'ہ') {
                return std::nullopt;
            }
            return text::decode_utf8(std::to_string(floors)) + U" منزلوں میں سے " + floor_ordinal(floor) + U" ";
        });
}

// A dose's or a portion's feminine nouns, which a half before them agrees with ("آدھی گولی").
constexpr std::initializer_list<std::u32string_view> FEMININE_PORTIONS = {U"گولی",  U"ٹکیہ", U"پیالی", U"روٹی",
                                                                          U"چپاتی", U"بوتل", U"خوراک"};

// "4ویں منزل" as "4تھی منزل", which reads چوتھی منزل: an irregular ordinal of one digit with ویں,
// glued or a blank apart, after no letter or digit, before a blank and a feminine noun.
std::optional<std::u32string> feminine_irregular_ordinals(std::u32string_view chars) {
    constexpr std::u32string_view ENDING = U"ویں";
    constexpr std::u32string_view FEMININE[] = {U"منزل", U"جماعت",  U"کلاس", U"صدی",  U"بار", U"پوزیشن",
                                                U"قسط",  U"سالگرہ", U"برسی", U"قطار", U"گلی"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t ending = chars.find(ENDING); ending != std::u32string_view::npos;
         ending = chars.find(ENDING, ending + 1)) {
        const size_t digit = ending - (ending > 0 && chars[ending - 1] == ' ') - 1;
        const size_t noun = ending + ENDING.size() + 1;
        if (ending == 0 || digit >= ending || !text::among(U"12346", chars[digit]) ||
            (digit > 0 && common::is_alphanumeric(chars[digit - 1])) || common::char_at(chars, noun - 1) != ' ' ||
            std::none_of(std::begin(FEMININE), std::end(FEMININE), [&](std::u32string_view w) {
                return common::starts_with(chars, noun, w) &&
                       !common::is_alphanumeric(common::char_at(chars, noun + w.size()));
            })) {
            continue;
        }
        const std::u32string_view feminine = chars[digit] == '1'   ? U"لی"
                                             : chars[digit] == '4' ? U"تھی"
                                             : chars[digit] == '6' ? U"ٹی"
                                                                   : U"ری";
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, digit + 1 - copied)).append(feminine);
        copied = ending + ENDING.size();
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

// The months' names, from January.
constexpr std::array<std::u32string_view, 12> MONTH_NAMES = {
    U"جنوری", U"فروری", U"مارچ", U"اپریل", U"مئی", U"جون", U"جولائی", U"اگست", U"ستمبر", U"اکتوبر", U"نومبر", U"دسمبر"};

// Greek letters a teacher reads by name in a formula.
constexpr common::TextPairs GREEK_NAMES = {
    {U"Δ", U"ڈیلٹا"}, {U"δ", U"ڈیلٹا"},  {U"α", U"الفا"}, {U"β", U"بیٹا"},     {U"γ", U"گاما"},
    {U"θ", U"تھیٹا"}, {U"λ", U"لیمبڈا"}, {U"σ", U"سگما"}, {U"φ", U"فائی"},     {U"ω", U"اومیگا"},
    {U"η", U"ایٹا"},  {U"ρ", U"رو"},     {U"τ", U"ٹاؤ"},  {U"ε", U"ایپسیلون"},
};

std::optional<std::u32string> Ur::pre_classify(std::u32string_view written) const {
    // A ratio's colons in an equation are said before its signs are ("a : b = 2 : 3").
    const std::optional<std::u32string> ratios = common::spaced_colons_as(written, U" نسبت ", {}, U"برابر");
    const std::u32string_view chars = ratios ? std::u32string_view(*ratios) : written;
    static const text::Table UNITS = common::embedded_table("ur-units.tsv");
    // A part of the day is said once: the marker goes after one ("صبح 10:30 AM" is "صبح 10:30").
    // A price times a count is said ("Rs. 4,500 x 3").
    std::optional<std::u32string> out = common::rewrite_in_turn(
        chars,
        common::indian_pre_classify(
            chars, {U"صبح", U"سویرے", U"دوپہر", U"سہ پہر", U"شام", U"رات"},
            [](unsigned hour, bool before_noon) -> std::string_view {
                const unsigned h = hour % 12;
                return before_noon ? (h < 4 ? "رات" : "صبح") : h < 4 ? "دوپہر" : h < 7 ? "شام" : "رات";
            },
            {U"برابر", U"منفی", letter_words, false, UNITS, U"کولمب", U"سالانہ", U"لاکھ", U"سے", U'۰'}),
        {// ".308 Win.": a cartridge's calibre, no decimal.
         [](std::u32string_view c) {
             return common::calibres_named(c,
                                           {{U" Win.", U" ونچسٹر"},
                                            {U" Win", U" ونچسٹر"},
                                            {U" Rem.", U" ریمنگٹن"},
                                            {U" Rem", U" ریمنگٹن"},
                                            {U" Mag.", U" میگنم"},
                                            {U" Mag", U" میگنم"}},
                                           {}, common::MakerPointKept::at_text_end);
         },
         // "0044 20 7946 0958": a number dialled abroad, digit by digit.
         common::abroad_number_blanks_joined,
         // "72/min": a pulse's beats per minute.
         [](std::u32string_view c) { return common::counts_per_minute_as(c, U"فی منٹ", U'\u06f0', false); },
         // "1:23.456 min": a lap time read whole, its minutes said once.
         [](std::u32string_view c) { return common::lap_time_minutes_dropped(c, U'.', 1, false); },
         // "UTC+5:30": a zone's letters, its sign's word and its hours.
         [](std::u32string_view c) {
             return common::zone_offsets_said(
                 c, {U" جمع ", U" منفی ", U"", U" ", U"", {{U"UTC", U"یو ٹی سی"}, {U"GMT", U"جی ایم ٹی"}}},
                 common::ZONE_MINUTES_OPTIONAL | common::ZONE_AT_MOST_14_HOURS | common::ZONE_MINUTES_AS_WRITTEN);
         },
         // "f(x)": a function's value, "ایف آف ایکس".
         [](std::u32string_view c) {
             return common::function_values_as(c, U"آف", true, [](char l) {
                 return std::string(l == 'f' ? "ایف" : l == 'g' ? "جی" : l == 'h' ? "ایچ" : "");
             });
         },
         // "1 کرنتھیوں 13:4-7": the book's number an ordinal, the verses a range.
         [](std::u32string_view c) {
             return common::book_numbers_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                            {{U"پہلا", U"دوسرا", U"تیسرا"}, U'\u06f0', U" \t\n\r\u00a0", true});
         },
         [](std::u32string_view c) {
             return common::verse_ranges_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                            {U"سے", U':', U'\u06f0'});
         },
         // "1122 پر کال کریں", "ڈائل 1122": a helpline is said as it is dialled.
         [](std::u32string_view c) {
             return common::helplines_apart(c, {"1122", "1121", "1098", "1099", "115"},
                                            {U"ڈائل", U"ریسکیو", U"ہیلپ لائن", U"Rescue"}, {U" پر", U" نمبر پر"},
                                            {U"کال", U"فون", U"ڈائل"}, U'\u06F0');
         },
         // "ریٹنگ 4.6/5": a score said out of its top.
         [](std::u32string_view c) {
             return common::marks_out_of_after_words_said(
                 c, {U"ریٹنگ", U"Rating", U"rating"}, {}, U"", [](std::u32string_view mark, std::u32string_view top) {
                     return std::u32string(top) + U" میں سے " + std::u32string(mark);
                 });
         },
         // "RTX 4070": a graphics card's model in its two halves.
         [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
         // A patch's or a version's parts apart ("14.3"), no decimal.
         [](std::u32string_view c) {
             return common::build_numbers_after_words_pointed(
                 c, {U"پیچ", U"Patch", U"patch", U"ورژن", U"بلوٹوتھ", U"Bluetooth"}, U"پوائنٹ");
         },
         common::scaled_amount_decimals_glued,
         [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
         common::colon_set_scores_dashed,
         // ("2H₂ + O₂ → 2H₂O": an equation's signs, then its coefficients apart.)
         [](std::u32string_view c) { return common::reaction_signs_as(c, U"پلس", U"دیتا ہے"); },
         // "Na⁺", "SO₄²⁻": an ion's letters, charge and sign.
         [](std::u32string_view c) { return common::ions_said(c, letter_words, U"پلس", U"مائنس"); },
         [](std::u32string_view c) {
             return common::inverse_units_as(c, {{U"mol", U"فی مول"}, {U"s", U"فی سیکنڈ"}, {U"K", U"فی کیلون"}});
         },
         // "ISIN INE002A01018", "BIC COBADEFFXXX": a security's or a bank's code, its letters and digits one by one.
         [](std::u32string_view c) {
             return common::codes_after_words_spelled(c, {U"ISIN", U"BIC", U"SWIFT"}, letter_words, DIGIT_NAMES);
         },
         [](std::u32string_view c) { return common::ibans_spelled(c, letter_words, DIGIT_NAMES); },
         // "10K دوڑ": a race of ten kilometres, no ten thousand.
         [](std::u32string_view c) {
             return common::race_distances_before_words_in_km(c, {U"دوڑ", U"رن", U"ریس", U"میراتھن"});
         },
         [](std::u32string_view c) { return common::slashes_between_measures_as(c, U"، "); },
         // "कोच A1–A4", "सीट 1A–4A": a range of codes.
         [](std::u32string_view c) { return common::lettered_code_ranges_as(c, letter_words, U"سے"); },
         common::scale_words_after_amounts_glued, common::formula_coefficients_apart,
         [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
         [](std::u32string_view c) { return common::counted_doses_and_amounts_times_as(c, U"بار", U"ضرب"); },
         [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U','); },
         [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
         [](std::u32string_view c) { return common::bit_depths_as(c, U"بٹ", U", "); },
         [](std::u32string_view c) {
             return common::period_change_marks_as(c, U"سالانہ بنیاد پر", U"سہ ماہی بنیاد پر");
         },
         [](std::u32string_view c) { return common::measure_range_dashes_as(c, U"سے"); },
         common::count_hyphen_words_apart, common::landline_blanks_joined,
         [](std::u32string_view c) { return common::dashes_after_clock_times_as(c, U"سے"); },
         [](std::u32string_view c) { return common::aperture_ranges_as(c, U"سے"); },
         [](std::u32string_view c) { return common::plato_degrees_as(c, U"ڈگری پلیٹو"); },
         [](std::u32string_view c) { return common::video_mode_slashes_as(c, U", "); },
         [](std::u32string_view c) { return common::equals_after_script_words_as(c, U"برابر"); },
         [](std::u32string_view c) { return common::comparisons_after_measures_as(c, U"سے کم", U"سے زیادہ"); },
         [](std::u32string_view c) { return common::decimal_commas_before_units(c, UNITS); },
         [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"سی او ٹو ایکویویلنٹ"); },
         [](std::u32string_view c) {
             return common::plus_before_counted_words_as(c, {U"سال", U"ماہ", U"مہین", U"دن", U"گھنٹ", U"ہفت"},
                                                         U"یا زیادہ", U'\u06F0');
         },
         [](std::u32string_view c) {
             return common::pointed_day_months_before_words_as(c, {U"سے", U"تک", U"کو"}, MONTH_NAMES, U'\u06F0');
         },
         common::frame_rate_at_signs_apart,
         [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"فی", U"سال"); },
         common::slashed_ordinals_listed, common::memory_size_pairs_apart, common::times_before_capital_words_dropped,
         [](std::u32string_view c) { return common::equals_before_prices_as(c, U"برابر"); },
         [](std::u32string_view c) { return common::price_slashes_before_counts_as(c, U"فی"); },
         [](std::u32string_view c) { return common::per_weight_per_time_units_as(c, UNITS, U"فی", {U"دن"}); },
         [](std::u32string_view c) {
             return common::win_draw_loss_records_as(c, {U"جیت", U"ڈرا", U"ہار"}, {U"جیت", U"ڈرا", U"ہار"});
         },
         [](std::u32string_view c) {
             return common::one_digit_pointed_day_months_before_words_as(c, {U"سے", U"تک", U"کو"}, MONTH_NAMES,
                                                                         U'\u06F0');
         },
         [](std::u32string_view c) {
             return common::counted_words_per_periods_as(c, {U"گھنٹے", U"گھنٹہ", U"h", U"دن"}, U"فی", U'\u06F0');
         },
         [](std::u32string_view c) { return common::per_person_marks_as(c, U"فی کس", U'\u06F0'); },
         // "T+00:02:30", "RA 05h 35m 17s, Dec −05° 23′": a launch's clock and a star's place.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"مائنس", U"پلس",
                                                {{U"گھنٹے", U"منٹ", U"سیکنڈ"}, {U"گھنٹے", U"منٹ", U"سیکنڈ"}}, U"ٹی");
         },
         [](std::u32string_view c) {
             return common::hour_minute_second_marks_as(c,
                                                        {U"1 گھنٹے", U"گھنٹے", U"1 منٹ", U"منٹ", U"1 سیکنڈ", U"سیکنڈ"},
                                                        common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_WITH_SECONDS);
         },
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"مائنس", U"پلس"});
         },
         // "RWY 27L", "ETA 14:35Z", "RST 599", "5.10a", "7a+": a runway's side, a time in UTC, a signal
         // report and climbing grades.
         [](std::u32string_view c) {
             return common::runway_sides_as(c, {U"RWY", U"runway", U"Runway"}, {U"لیفٹ", U"رائٹ", U"سینٹر"});
         },
         [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
         [](std::u32string_view c) {
             return common::signal_reports_as(c, {U"RST", U"RS"}, U"پلس");
         },
         [](std::u32string_view c) {
             return common::sport_climbing_grades_as(c, {U"پلس", nullptr, true});
         },
         // "−4/+6 s": a watch's rate, from its loss to its gain.
         [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"سے"}); },
         // "30°–35°": a range of angles, its unit said once.
         [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"", U".,+-\u2212", 3); },
         // "* 12.3.1845, † 1901", "⚭ 1870": birth, death and marriage.
         [](std::u32string_view c) { return common::life_signs_as(c, U"پیدائش", U"وفات"); },
         [](std::u32string_view c) { return common::marriage_signs_as(c, U"شادی"); },
         // "12,000 × g", "5×1000 m @ 3:45": a centrifuge's force and a pace.
         [](std::u32string_view c) { return common::centrifuge_forces_as(c, U"ضرب", U"جی"); },
         [](std::u32string_view c) {
             common::PaceAtWords pace;
             pace.at = U"پیس";
             pace.minutes = U"منٹ";
             pace.seconds = U"سیکنڈ";
             pace.letter_after = true;
             return common::paces_after_at_as(c, pace);
         },
         [](std::u32string_view c) { return common::countdown_marks_as(c, U"ٹی", U"مائنس", U"پلس"); },
         [](std::u32string_view c) {
             return common::fold_counts_after_words_as(c, {U"دن میں", U"روزانہ", U"روز"}, {U"کھان", U"لیں"}, U"گنا",
                                                       U"بار");
         },
         [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"فی"); },
         [](std::u32string_view c) {
             return common::fold_counts_before_words_as(c, {U"daily", U"روزانہ", U"روز"}, U"گنا", U"بار");
         },
         [](std::u32string_view c) {
             return common::court_file_numbers_as(c, {U"کیس نمبر", U"مقدمہ نمبر", U"کیس"}, U"سلیش");
         },
         [](std::u32string_view c) {
             return common::unit_slashes_before_counts_as(c, {U"ml", U"mg", U"µg", U"mcg", U"g", U"IU"}, U" فی ");
         },
         [](std::u32string_view c) {
             return common::unit_slashes_before_counts_as(c, {U"kHz", U"Hz", U"m"}, U"، ");
         },
         // 37-622: a tyre's ETRTO size, no range.
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U"، "); },
         [](std::u32string_view c) {
             common::ChannelLayouts layouts;
             layouts.words_after = {U"ہوم تھیٹر", U"چینل", U"سراؤنڈ", U"ساؤنڈ", U"اسپیکر", U"سسٹم"};
             layouts.point = U"پوائنٹ";
             return common::channel_layouts_as(c, layouts);
         },
         [](std::u32string_view c) {
             return common::counts_of_totals_as(c, {U"ایپیسوڈ", U"قسط", U"حصہ"}, {U"لفٹ", U"پسٹ", U"ڈھلوان"},
                                                U" میں سے ");
         },
         [](std::u32string_view c) {
             return common::depth_pairs_as(c, {U"cm", U"mm", U"m", U"km"}, U" اور ");
         },
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"مہینے"); }, false, true);
         },
         [](std::u32string_view c) {
             return common::size_pairs_after_words_as(c, {U"سائز", U"سائز:"}, U" ");
         },
         [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U"، "); },
         [](std::u32string_view c) {
             return common::letter_size_pairs_apart(c, {U"سائز", U"ناپ"}, common::SizeWordAt::before_or_colon, U"، ");
         },
         [](std::u32string_view c) {
             return common::chords_named(
                 c, {letter_words, U"شارپ", U"فلیٹ", U"میجر", U"مائنر", U"ڈمنشڈ", U"آگمینٹڈ", U"سس", U"ایڈ", U"اوور"});
         },
         [](std::u32string_view c) { return common::picture_formats_as(c, U"نسبت 1", 3, U".,:/-", false); },
         [](std::u32string_view c) {
             return common::time_signatures_said(c, {}, {U" تال", U" ٹائم"}, common::time_signature_as(U" بٹا "));
         },
         [](std::u32string_view c) {
             return common::metronome_marks_as(c, {{U"♩", U"کوارٹر نوٹ"}}, U"برابر", {true, true});
         },
         common::blood_gas_subscripts_ascii, common::container_numbers_apart,
         [](std::u32string_view c) { return common::name_plus_signs_as(c, U"پلس"); },
         [](std::u32string_view c) {
             return common::numbers_paired_after_words_as(c, {U"سائز", U"چین رنگ", U"کرینک"}, U" ");
         },
         [](std::u32string_view c) {
             return common::flight_numbers_apart(c, {U"فلائٹ", U"فلائٹ نمبر", U"پرواز"});
         },
         [](std::u32string_view c) {
             return common::value_arrows_as(c, {U"زیادہ", U"کم", U"چڑھائی", U"اترائی"});
         },
         [](std::u32string_view c) {
             return common::padded_readings_before_units_unpadded(
                 c, {U"kWh", U"KWh", U"kwh", U"MWh", U"kVAh", U"m³", U"m3", U"SCM"});
         },
         [](std::u32string_view c) {
             return common::grade_signs_as(c, {U"گریڈ", U"کلاس", U"Grade"}, U"پلس", U"مائنس");
         },
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"پلس", U"مائنس");
         },
         [](std::u32string_view c) {
             return common::code_digits_after_words_named(c, {U"آئٹم نمبر", U"ماڈل نمبر", U"UN"}, DIGIT_NAMES,
                                                          U"پوائنٹ", 4);
         },
         [](std::u32string_view c) {
             return common::blood_group_signs_as(c, {U"بلڈ گروپ", U"خون کا گروپ", U"Blood Group"}, U"پازیٹو",
                                                 U"نیگیٹو");
         },
         [](std::u32string_view c) {
             return common::reference_code_slashes_as(c, {U"ریف.", U"Ref.", U"حوالہ"}, U"سلیش");
         },
         [](std::u32string_view c) {
             return common::minute_marks_before_minute_words_as(c, {U"منٹ"}, U"ویں", U'\u06F0');
         },
         [](std::u32string_view c) { return common::powers_of_ten_per_unit_as(c, U"فی"); },
         common::counted_capitals_apart,
         [](std::u32string_view c) { return common::rating_stars_named(c, U"اسٹار", U"اسٹار"); },
         [](std::u32string_view c) {
             return common::listed_durations_after_words(c, {U"دورانیہ", U"مدت", U"لمبائی"}, {U"اور", U"و"},
                                                         {U"گھنٹے", U"منٹ", U"سیکنڈ"}, {U"بجے", U"سے", U"تک", U"منٹ"});
         },
         [](std::u32string_view c) {
             return common::durations_after_words(c, {U"دورانیہ", U"مدت", U"لمبائی"}, {U"گھنٹے", U"منٹ", U"سیکنڈ"},
                                                  {U"بجے", U"سے", U"تک", U"منٹ"});
         },
         [](std::u32string_view c) {
             return common::runtime_minute_marks_as(c, {U"فلم", U"فِلم", U"سنیما", U"دورانیہ", U"رن ٹائم"}, U"منٹ");
         },
         [](std::u32string_view c) {
             return common::debits_after_currency(c, {U"EUR", U"USD"});
         },
         common::euro_decimal_commas_as_points,
         [](std::u32string_view c) { return common::units_after_word(c, UNITS, U"فی"); },
         [](std::u32string_view c) { return common::units_after_vulgar_fraction(c, UNITS); },
         [](std::u32string_view c) { return common::percentage_points_as(c, U"فیصد پوائنٹس", U'\u06F0'); },
         [](std::u32string_view c) { return common::number_sign_after_word_dropped(c, U"نمبر", {U"نمبر"}); },
         [](std::u32string_view c) { return common::kelvins_written(c, U"کیلون", U"کیلون", {U'\u06F0'}); },
         [](std::u32string_view c) { return common::dose_times_as(c, U"بار", U'\u06F0'); },
         [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"سے", U'\u06F0'); },
         [](std::u32string_view c) {
             return common::added_time_minutes_as(c, U"جمع", U"پلس", U"منٹ", {U"میں"}, U'\u06F0');
         },
         [](std::u32string_view c) { return common::match_minutes_as(c, U"ویں منٹ", {U"میں"}, U'\u06F0'); },
         // "USB-C 3.2", "120.0.6099.109", "*123#", "Build 22631.4602", "0x80070005": versions, a dialled code, a build,
         // a hex code.
         [](std::u32string_view c) { return common::port_versions_pointed(c, U"پوائنٹ"); },
         [](std::u32string_view c) { return common::long_dotted_versions_as(c, U"ڈاٹ"); },
         [](std::u32string_view c) { return common::service_codes_said(c, U"اسٹار", U"ہیش"); },
         // "Squawk 7700", "Ref. 2026-000123": codes, their digits one by one.
         [](std::u32string_view c) {
             return common::serial_number_digits_apart(c,
                                                       {U"squawk", U"اسکواک", U"ref.", U"ریفرنس نمبر", U"حوالہ نمبر"});
         },
         [](std::u32string_view c) {
             return common::build_numbers_apart(c, {U"Build", U"build", U"بلڈ"}, U"پوائنٹ");
         },
         [](std::u32string_view c) {
             return common::named_hex_literal_words(c, DIGIT_NAMES, U"ایکس",
                                                    {U"اے", U"بی", U"سی", U"ڈی", U"ای", U"ایف"});
         },
         common::thousands_written_out, [](std::u32string_view c) { return common::sign_between_measures(c, U"بائی"); },
         common::alternating_volts, common::masked_digits_apart,
         [](std::u32string_view c) { return common::clause_letters_apart(c, letter_words); },
         [](std::u32string_view c) {
             return common::clock_minute_words_as(c, {U"منٹ"}, {U"صبح", U"دوپہر", U"شام", U"رات"}, U"بجے", U'\u06F0');
         },
         [](std::u32string_view c) {
             return common::minutes_seconds_before_word(c, {U"h", U"گھنٹے"}, U"گھنٹے", U"منٹ", U'\u06F0');
         },
         [](std::u32string_view c) {
             return common::minutes_seconds_before_word(c, {U"منٹ"}, U"منٹ", U"سیکنڈ", U'\u06F0');
         },
         [](std::u32string_view c) { return common::decimal_slash_as(c, U'.', U" بٹا "); }, common::caret_power_minus,
         [](std::u32string_view c) {
             return common::mint_marks_named(c, {U"یورو", U"DM", U"مارک", U"ڈالر", U"سینٹ", U"روپے", U"روپیہ", U"پیسے"},
                                             false, 1700, 2099, U"ABCDEFGHIJ", letter_words);
         },
         [](std::u32string_view c) { return common::letter_before_decimal_apart(c, letter_words, U"پوائنٹ"); },
         [](std::u32string_view c) { return common::volume_after_percent(c, U"والیوم"); },
         [](std::u32string_view c) {
             return common::ratio_colons_as(c, {U"تناسب", U"اسکیل", U"نسبت", U"آمیزہ", U"مکسچر", U"لیوریج", U"swr"},
                                            {U"کے", U"کا"}, U"نسبت");
         },
         [](std::u32string_view c) { return common::ip_ports_apart(c, U"کولن"); },
         [](std::u32string_view c) { return common::latin_months_after_day(c, MONTH_NAMES, U'\u06F0'); },
         [](std::u32string_view c) { return common::day_month_point_rejoined(c, U'\u06F0'); },
         [](std::u32string_view c) { return common::day_month_slash_before_word(c, MONTH_NAMES, {U"کو"}, U'\u06F0'); },
         common::box_sides_apart,
         [](std::u32string_view c) { return common::dotted_date_ranges_as(c, U"سے", MONTH_NAMES, U'\u06F0'); },
         [](std::u32string_view c) { return common::yearless_day_month_ranges_as(c, U"سے", MONTH_NAMES, U'\u06F0'); },
         [](std::u32string_view c) { return common::greek_symbols_named(c, GREEK_NAMES, letter_words); },
         [](std::u32string_view c) { return common::minus_after_formula_terms_as(c, U"منفی", U"برابر"); },
         [](std::u32string_view c) { return common::formula_letters_named(c, U"برابر", letter_words); },
         common::pi_glued_terms_apart, common::three_digit_group_codes_apart,
         [](std::u32string_view c) { return common::slashed_units_per(c, UNITS, U"فی"); },
         [](std::u32string_view c) { return common::times_after_amount(c, {}); },
         [](std::u32string_view c) {
             return common::times_before_amount(c, {}, {U"روپے", U"روپیہ"}, U"ضرب");
         },
         [](std::u32string_view c) { return common::times_after_counted_word(c, U"ضرب", U'\u06F0'); },
         [](std::u32string_view c) { return common::minus_before_currency_sign(c, U'\u06F0'); },
         [](std::u32string_view c) { return common::percent_range_one_sign(c, U'\u06F0'); },
         [](std::u32string_view c) { return common::decimal_hyphen_word_apart(c, U'\u06F0'); },
         [](std::u32string_view c) { return common::to_between_dates(c, U"سے", U'\u06F0'); },
         [](std::u32string_view c) {
             return common::until_after_clock_range(c, U"", U"تک", {U"بجے", U"کے درمیان"}, U'\u06F0');
         },
         [](std::u32string_view c) {
             return common::pace_unit_as_per_km(c, {U" منٹ/کلومیٹر", U" min/km", U" /km"}, U'\u06F0');
         },
         floor_of_floors_before_manzil, feminine_irregular_ordinals,
         [](std::u32string_view c) { return common::halves_before_nouns_as(c, U"آدھی", FEMININE_PORTIONS); },
         [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U"، "); },
         [](std::u32string_view c) {
             return common::route_letters_named(c, {U"بس نمبر", U"روٹ"}, {U"اور", U"یا"}, letter_words);
         },
         [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, nullptr, letter_words); },
         [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U"، "); },
         [](std::u32string_view c) { return common::waist_length_slashes_apart(c); },
         [](std::u32string_view c) {
             return common::part_numbers_spelled(c, {U"پارٹ نمبر", U"Part No.", U"part no."}, letter_words, U"، ");
         },
         [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"انچ"); },
         [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"قطر"); },
         [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"§", U"دفعہ"); },
         [](std::u32string_view c) { return common::number_word_said_once(c, {U"دفعہ"}); },
         [](std::u32string_view c) {
             return common::bare_bus_letters_named(
                 c, U"بس", {U"کا", U"کی", U"کے"},
                 {U"فیوز", U"ساکٹ", U"پلگ", U"چارجر", U"کرنٹ", U"MCB", U"بیٹری", U"تار", U"وائر", U"سوئچ"},
                 letter_words);
         },
         [](std::u32string_view c) { return common::oil_grades(c, U"ڈبلیو"); }});
    return out ? out : ratios;
}

Ur::Ur()
    : not_equal_(number_words, not_equal_words, NOT_EQUAL_WEIGHT, letter_words),
      minus_("منفی", MINUS_WEIGHT),
      times_(U'×', "ضرب", SIGN_WEIGHT),
      equals_(U'=', "برابر", SIGN_WEIGHT),
      formula_({"برابر", "کا مربع", "کا مکعب", nullptr, true, false, letter_words}, FORMULA_WEIGHT),
      classifiers_{&union_, &not_equal_, &minus_, &times_, &equals_, &formula_} {}

std::optional<std::string> Ur::verbalize(const tag::FieldList & fields) const {
    return verbalize::verbalize(fields);
}

const pipeline::Grammar & grammar() {
    static const Ur GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::ur
