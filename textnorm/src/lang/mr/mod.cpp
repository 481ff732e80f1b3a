#include "mod.h"

#include "../../embedded.h"
#include "../../fatal.h"
#include "../../permute.h"
#include "../../text.h"
#include "../common.h"
#include "../gu/mod.h"
#include "address.h"
#include "date.h"
#include "electronic.h"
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

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::mr {

namespace lazy {
__thread bool BUILD = true;
}  // namespace lazy

namespace {

constexpr int64_t PUNCT_WEIGHT = 2100000;
constexpr int64_t WORD_WEIGHT = 100000000;
// What each Devanagari letter, vowel sign or sign takes off a plain word's weight.
constexpr int64_t LETTER_BONUS = 100;
constexpr int64_t CLOCK_SHORTCUT_WEIGHT = 1400000;

// The reusable text of the spans of one start.
thread_local std::string SPAN_INPUT;

// Takes SPAN_INPUT for one generation and gives it back emptied.
class SpanBuffer {
public:
    SpanBuffer() : text_(std::move(SPAN_INPUT)) { text_.clear(); }
    ~SpanBuffer() {
        text_.clear();
        SPAN_INPUT = std::move(text_);
    }
    SpanBuffer(const SpanBuffer &) = delete;
    SpanBuffer & operator=(const SpanBuffer &) = delete;
    std::string & text() { return text_; }

private:
    std::string text_;
};

// The plain-word fallback stops before these.
constexpr std::u32string_view WORD_STOPS =
    U"\t\n\r \u00A0#$%¢£¥§©®°±²³¼½¾\u03A9\u058F\u09F3\u0E3F\u2030\u20A6\u20A8\u20A9\u20AA\u20AB\u20AC\u20B1"
    U"\u20B4\u20B9\u20BA\u20BD\u2103\u2109\u2122\u2126";

constexpr std::u32string_view ELECTRONIC_MARKS = U".-_/$\\()+\u2013#?&=%:@ ";

// Listed words and numbering signs may begin with these.
constexpr std::u32string_view SYMBOL_STARTS = U"§©®\u2116\u2122";
// The word a clock time may take after a blank; the time tagger reads the two together.
constexpr std::u32string_view CLOCK_WORD = U"वाजता";

bool in(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Whether the plain-word fallback stops before `c`: of WORD_STOPS only these are ASCII, so
// most characters are told without a search.
bool word_stop(char32_t c) {
    if (c < 0x80) {
        return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '#' || c == '$' || c == '%';
    }
    return in(WORD_STOPS, c);
}

size_t utf8_length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

bool telephone_char(char32_t c) {
    return is_digit(c) || text::is_lattice_space(c) || c == '(' || c == ')' || c == '+' || c == '-' || c == '.';
}

bool counted_letter(char32_t c) {
    return (c >= 0x0900 && c <= 0x0903) || (c >= 0x0905 && c <= 0x0939) || (c >= 0x093E && c <= 0x094D);
}

bool serial_letter(char32_t c) {
    return common::is_ascii_letter(c) || serial::marathi_letter(c);
}

// Whether the first word of `rest` has the shape of a code: a hyphen, a slash, a caret, a
// power sign, a letter next to a digit, or a dot after a leading "v" or a first dot.
bool serial_start(std::u32string_view rest) {
    const bool version = !rest.empty() && (rest[0] == 'v' || rest[0] == 'V');
    bool dot = false;
    for (size_t i = 0; i < rest.size() && !text::is_white_space(rest[i]); ++i) {
        const char32_t c = rest[i];
        const char32_t prev = i > 0 ? rest[i - 1] : 0;
        if (c == '-' || in(U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻₀₁₂₃₄₅₆₇₈₉", c) || c == '/' || c == '^' ||
            (is_digit(c) && serial_letter(prev)) || (serial_letter(c) && is_digit(prev))) {
            return true;
        }
        if (c == '.') {
            if (version || dot) {
                return true;
            }
            dot = true;
        }
    }
    return false;
}

// The facts of a character that the dispatcher's loop asks at every end.
enum CharFact : uint32_t {
    DIGIT = 1u << 0,
    WHITE_SPACE = 1u << 1,
    DATE_CHAR = 1u << 2,
    DATE_SEPARATOR = 1u << 3,
    TIME_CHAR = 1u << 4,
    STRUCTURAL = 1u << 5,
    MEASURE_CHAR = 1u << 6,
    MONEY_CHAR = 1u << 7,
    TELEPHONE_CHAR = 1u << 8,
    ELECTRONIC_CHAR = 1u << 9,
    ELECTRONIC_MARK = 1u << 10,
    SERIAL_LETTER = 1u << 11,
    SERIAL_MARK = 1u << 12,
    ROMAN_CHAR = 1u << 13,
    ROMAN_LETTER = 1u << 14,
};

uint32_t char_facts_of(char32_t c) {
    const bool subscript = c >= 0x2080 && c <= 0x2089;
    return gu::fact_bits({
        {is_digit(c), DIGIT},
        {text::is_white_space(c), WHITE_SPACE},
        {is_digit(c) || date::possible_char(c), DATE_CHAR},
        {in(U" '-./\u2013s", c), DATE_SEPARATOR},
        // A comma for a map's scale (1:25,000).
        {common::is_ascii_letter(c) || is_digit(c) || in(U" ,-.:\u2013", c), TIME_CHAR},
        {numeric::structural_char(c), STRUCTURAL},
        {numeric::structural_char(c) || in(U"\t\n\r*+xX\u00A0\u2014", c) || measure::number_char(c), MEASURE_CHAR},
        {numeric::structural_char(c) || money::initial(c) || money::possible_char(c), MONEY_CHAR},
        {telephone_char(c), TELEPHONE_CHAR},
        {common::is_ascii_letter(c) || is_digit(c) || subscript || in(ELECTRONIC_MARKS, c), ELECTRONIC_CHAR},
        {in(U"#./@\\", c) || subscript, ELECTRONIC_MARK},
        {serial_letter(c), SERIAL_LETTER},
        {in(U"-./^⁰¹²³⁴⁵⁶⁷⁸⁹⁻₀₁₂₃₄₅₆₇₈₉", c), SERIAL_MARK},
        {in(U" -CDILMVX", c) || (c >= 0x0900 && c <= 0x097F), ROMAN_CHAR},
        {in(U"CDILMVX", c), ROMAN_LETTER},
    });
}

// The facts of a character, tabled for the Devanagari block.
const gu::CharFacts & char_facts() {
    static const gu::CharFacts FACTS(char_facts_of, 0x0900);
    return FACTS;
}

// The leading digits of `text` and one optional space after them, in bytes.
size_t after_leading_digits(std::string_view text) {
    size_t i = 0;
    for (size_t next = 0; next < text.size() && is_digit(text::next_char(text, next));) {
        i = next;
    }
    if (i > 0 && i < text.size() && text[i] == ' ') {
        ++i;
    }
    return i;
}

// The longest date without white space: a numeric date is at most 4 + 1 + 2 + 1 + 2
// characters (the day and month tables hold keys of two digits), a year with an era at most
// 4 + 7 ("इ.स.पू."), a decade or a year range at most 9; the readings with month names
// hold spaces. A longer span without white space is no date.
constexpr size_t MAX_UNSPACED_DATE = 12;

// Whether the date tagger may read `text`: a decade ending, or a separator or a date word
// after the leading digits.
bool date_shaped(std::string_view text) {
    if (common::ends_with(text, "s") || common::ends_with(text, "चे दशक") || common::ends_with(text, "च्या दशकात")) {
        return true;
    }
    const std::string_view after = text.substr(after_leading_digits(text));
    if (common::starts_with(after, "-") || common::starts_with(after, ".") || common::starts_with(after, "/") ||
        common::starts_with(after, "\u2013")) {
        return true;
    }
    return !after.empty() && date::words().begins(after);
}

// The cardinal tag of one to three digits, when the candidate's weight is theirs.
std::optional<std::string> short_cardinal(std::u32string_view span, int64_t weight) {
    const size_t n = span.size();
    if (n == 0 || n > 3 || !is_digit(span[0]) || (n > 1 && is_zero(span[0]))) {
        return std::nullopt;
    }
    std::string words;
    int64_t expected = 0;
    if (n == 1) {
        words = std::string(*numbers::digit(span[0]));
        expected = 1100000;
    } else if (n == 2) {
        const std::optional<std::string_view> pair = numbers::pair_word(span[0], span[1]);
        if (!pair) {
            return std::nullopt;
        }
        words = std::string(*pair);
        expected = 1000000;
    } else {
        const bool one = digit_value(span[0]) == 1;
        if (is_zero(span[1]) && is_zero(span[2])) {
            // "शंभर", or a hundreds word alone.
            lazy::Restore build(true);
            numbers::enumerate(span.data(), 3, [&words](std::string w, int64_t) { words = std::move(w); });
            expected = one ? 1100000 : 900000;
        } else {
            std::optional<std::string_view> second;
            if (is_zero(span[1])) {
                second = numbers::digit(span[2]);
                expected = 1000000;
            } else {
                second = numbers::pair_word(span[1], span[2]);
                expected = 1100000;
            }
            if (!second) {
                return std::nullopt;
            }
            lazy::Restore build(true);
            numbers::enumerate(span.data(), 3, [&words](std::string w, int64_t) { words = std::move(w); });
        }
        if (words.empty()) {
            return std::nullopt;
        }
    }
    if (weight != expected) {
        return std::nullopt;
    }
    return tag_text("cardinal", {{"integer", words}});
}

// The clock tag of "H:MM" or "H:00", when both halves are in the tables.
std::optional<std::string> short_clock(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string_view> hours = time::hour_words(text.substr(0, colon));
    const std::string_view minute_text = text.substr(colon + 1);
    if (!hours) {
        return std::nullopt;
    }
    if (minute_text == "00" || minute_text == "००") {
        return tag_text("time", {{"hours", *hours}});
    }
    const std::optional<std::string_view> minutes = time::minute_words(minute_text);
    if (!minutes) {
        return std::nullopt;
    }
    return tag_text("time", {{"hours", *hours}, {"minutes", *minutes}});
}

}  // namespace

std::string_view data(const char * name) {
    const std::string_view bytes = talvex_textnorm_data(name);
    if (bytes.empty()) {
        fatal(std::string("missing embedded table ") + name);
    }
    return bytes;
}

RowMap row_map(std::string_view text) {
    RowMap map;
    for (const gu::Row & row : gu::rows(text)) {
        map[row.key] = row.value;
    }
    return map;
}

std::optional<std::string_view> find(const RowMap & map, std::string_view key) {
    const auto it = map.find(key);
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

Chars::Chars(std::string_view text) : cps(text::decode_utf8(text)) {
    offsets.reserve(cps.size() + 1);
    size_t byte = 0;
    for (const char32_t c : cps) {
        offsets.push_back(byte);
        byte += utf8_length(c);
    }
    offsets.push_back(byte);
}

bool all_digits(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (!is_digit(text::next_char(text, i))) {
            return false;
        }
    }
    return !text.empty();
}

size_t char_count(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        text::next_char(text, i);
    }
    return n;
}

std::string_view trim(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    size_t front = 0;
    size_t k = 0;
    while (k < chars.size() && text::is_white_space(chars[k])) {
        front += utf8_length(chars[k++]);
    }
    size_t back = text.size();
    size_t j = chars.size();
    while (j > k && text::is_white_space(chars[j - 1])) {
        back -= utf8_length(chars[--j]);
    }
    return text.substr(front, back - front);
}

std::string_view drop_space_back(std::string_view text) {
    return common::ends_with(text, " ") ? text.substr(0, text.size() - 1) : text;
}

std::string_view drop_space_front(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

std::string tag_text(std::string_view cls, std::initializer_list<TagField> fields) {
    std::string out;
    common::TagWriter writer(out, cls);
    for (const TagField & f : fields) {
        if (!f.name.empty()) {
            writer.field(f.name, f.value);
        }
    }
    writer.close();
    return out;
}

namespace {

// Below every tagger's reading of the same characters.
constexpr int64_t CONTEXT_WEIGHT = 800000;

// A number in words (in the build pass).
std::string cardinal_words(uint64_t n) {
    const numbers::Readings readings = numbers::graph(std::to_string(n));
    return readings.empty() ? std::string() : readings.front().words;
}

// A reading of the words `make` writes, in the build pass only.
template <typename Make>
void push_words(std::vector<lattice::Candidate> & out, size_t end, Make && make, int64_t weight = CONTEXT_WEIGHT) {
    out.push_back(
        {lazy::tag([&] { return "name: \"" + common::nbsp_for_blanks(make()) + "\""; }), end, weight, CONTEXT});
}

// The books of the scriptures whose chapter and verse are read.
const common::Scripture SCRIPTURES[] = {
    {{U"गीता", U"भगवद्गीता", U"श्रीमद्भगवद्गीता"}, "अध्याय {} श्लोक {}"},
    {{U"कुराण", U"कुरआन", U"क़ुरआन"}, "सूरा {} आयत {}"},
    {{U"उत्पत्ती", U"निर्गम", U"स्तोत्रसंहिता", U"नीतिसूत्रे", U"यशया", U"मत्तय", U"मार्क", U"लूक", U"योहान", U"रोमकरांस", U"करिंथकर",
      U"थेस्सलनीकाकर", U"तीमथ्य", U"पेत्र", U"शमुवेल", U"राजे", U"इतिहास", U"स्तोत्र", U"प्रकटीकरण"},
     "अध्याय {} वचन {}"},
};
// The weekdays written short, and their whole names.
constexpr common::Weekday DAYS[] = {
    {U"सोम", "सोमवार"}, {U"मंगळ", "मंगळवार"}, {U"बुध", "बुधवार"},   {U"गुरु", "गुरुवार"},
    {U"शुक्र", "शुक्रवार"}, {U"शनि", "शनिवार"}, {U"रवि", "रविवार"},
};
// The words of the readings around a number.
const common::AroundWords AROUND = {
    0x0966,   U"\u0964",        SCRIPTURES, "{} मिनिट", "{} मिनिटे", "{}",      "{} पी",
    "प्लस {}", "सीझन {} भाग {}", DAYS,       U"वार",     "{} ते {}",  "{} स्टार", "{} पैकी {} स्टार",
};

// The words that tell a cricket score.
constexpr std::initializer_list<std::u32string_view> CRICKET_WORDS = {U"षटके", U"षटकांत", U"षटकात", U"षटकांमध्ये", U"धावा",
                                                                      U"बळी", U"ओव्हर",  U"ov",    U"overs"};
// The words after which a number may take a letter: a section of a law, a seat, a gate, a
// runway or a platform ("23A", "27L").
constexpr std::initializer_list<std::u32string_view> SECTION_WORDS = {U"कलम",     U"धारा",  U"अनुच्छेद",   U"सीट", U"आसन",
                                                                      U"बर्थ",     U"गेट",    U"धावपट्टी", U"रनवे", U"फलाट",
                                                                      U"प्लॅटफॉर्म", U"क्रमांक", U"नंबर"};
// The words after which a day and a month number are a date ("शनिवार 14/6", "दिनांक 14/6").
constexpr std::initializer_list<std::u32string_view> DATE_WORDS = {U"दिनांक", U"दि.",   U"तारीख",  U"सोमवार", U"मंगळवार",
                                                                   U"बुधवार", U"गुरुवार", U"शुक्रवार", U"शनिवार", U"रविवार"};
// The words after a coordinate's degrees, minutes and seconds, and of its sides.
constexpr std::array<std::string_view, 3> COORDINATE_MARKS = {"अंश", "मिनिटे", "सेकंद"};
constexpr std::array<std::string_view, 4> SIDES = {"उत्तर", "दक्षिण", "पूर्व", "पश्चिम"};
// The words of the readings of figures.
const common::FigureWords FIGURES = {
    0x0966,        U"\u0964",        CRICKET_WORDS, "{} बाद {}",     "{} बाद {}", "फूट",
    "इंच",          "दशांश",           "एफ वाय",      "लाख",           "कोटी",      "रुपये",
    SECTION_WORDS, "मिनिटे",          "सेकंद",         "प्रति किलोमीटर", {},          DATE_WORDS,
    U",",          COORDINATE_MARKS, SIDES,         "बाय",           "तास",       "तास",
    "बटे",
};

// A split of one minute ("1:32.456") takes the singular: एक मिनिट.
void one_minute_singular(common::FigureReading & figure) {
    constexpr std::string_view MINUTES = "{} मिनिटे";
    if (!figure.numbers.empty() && figure.numbers[0] == 1 && common::starts_with(figure.words, MINUTES)) {
        figure.words.replace(0, MINUTES.size(), "{} मिनिट");
    }
}

// A clock time before "from" or "until" takes the clock word's form that joins them:
// 2:00 पासून दोन वाजल्यापासून, 11:00 पर्यंत अकरा वाजेपर्यंत, 10:30 पासून दहा वाजून तीस
// मिनिटांपासून; another form of the word after a whole hour follows it (10:00 वाजल्यापासून).
void push_clock_case(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    size_t colon = start;
    while (colon < chars.size() && colon - start < 3 && is_digit(chars[colon])) {
        ++colon;
    }
    const size_t minutes_end = colon + 3;
    if (colon == start || colon - start > 2 || minutes_end >= chars.size() || chars[colon] != ':' ||
        !is_digit(chars[colon + 1]) || !is_digit(chars[colon + 2]) || chars[minutes_end] != ' ') {
        return;
    }
    size_t end = minutes_end + 1;
    while (end < chars.size() && !text::is_lattice_space(chars[end]) &&
           !(chars[end] < 0x80 && std::ispunct(static_cast<int>(chars[end]))) && chars[end] != 0x0964) {
        ++end;
    }
    const std::u32string_view word = chars.substr(minutes_end + 1, end - minutes_end - 1);
    const bool whole = digit_value(chars[colon + 1]) == 0 && digit_value(chars[colon + 2]) == 0;
    const bool from = word == U"पासून";
    const bool until = word == U"पर्यंत";
    const bool clock_form = whole && word.size() > 3 && word.substr(0, 3) == U"वाज" && word != U"वाजता";
    std::string hour;
    std::string minute;
    common::append_chars(hour, chars.substr(start, colon - start));
    common::append_chars(minute, chars.substr(colon + 1, 2));
    const std::optional<std::string_view> hours = time::hour_words(hour);
    const std::optional<std::string_view> minutes = time::minute_words(minute);
    if ((!from && !until && !clock_form) || !hours || (!whole && !minutes)) {
        return;
    }
    push_words(out, end, [&] {
        std::string words(*hours);
        if (clock_form) {
            common::append_chars(words += " ", word);
        } else if (whole) {
            words += from ? " वाजल्यापासून" : " वाजेपर्यंत";
        } else {
            words += " वाजून " + std::string(*minutes) + (from ? " मिनिटांपासून" : " मिनिटांपर्यंत");
        }
        return words;
    });
}

// A day and a month number after a weekday or a date word ("शनिवार, 14/6"): चौदा जून, no
// fraction.
void push_day_month(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::DayMonth> written = common::day_month(chars, start, FIGURES);
    const auto day = written ? date::day_words(text::encode_utf8(written->day)) : std::nullopt;
    const auto month = day ? date::month_of_number(text::encode_utf8(written->month)) : std::nullopt;
    if (month) {
        push_words(out, written->end, [&] { return std::string(*day) + " " + std::string(*month); });
    }
}

// The words of a sura of the Quran, after which its number and a verse's are read ("सूरा 2:255").
constexpr std::initializer_list<std::u32string_view> SURA_WORDS = {U"सूरा", U"सुरा", U"सूरह"};

// The words of the rupee and the paisa as written after an amount.
constexpr std::initializer_list<std::u32string_view> CURRENCY_WORDS = {U"रुपये", U"रुपया", U"पैसे"};

// A currency's word before a slash and a unit ("40 रुपये/किलो"): रुपये प्रति किलो.
void push_currency_per_unit(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::WordPerUnit> priced = common::word_per_unit(chars, start, CURRENCY_WORDS);
    if (const auto spoken = priced ? money::per_unit_words(text::encode_utf8(priced->unit)) : std::nullopt) {
        push_words(out, priced->end, [&] { return text::encode_utf8(priced->word) + " " + std::string(*spoken); });
    }
}

// The scale words after which a plus means "and more" ("10 लाख+").
constexpr std::initializer_list<std::u32string_view> SCALE_WORDS = {U"हजार", U"लाख", U"कोटी", U"अब्ज"};

// A scale word and a plus: लाख प्लस.
void push_scale_plus(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::WordPlus> more = common::word_and_plus(chars, start, SCALE_WORDS)) {
        push_words(out, more->end, [&] { return text::encode_utf8(more->word) + " प्लस"; });
    }
}

// A comparison before a number, said after it: > 100 शंभरपेक्षा जास्त. Before a scale word,
// whose case would change, it is left.
void push_comparison(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::Comparison> c = common::comparison_at(chars, start, SCALE_WORDS);
    if (c && c->scale.empty()) {
        push_words(out, c->end,
                   [&] { return common::comparison_text(*c, cardinal_words(c->number), "पेक्षा कमी", "पेक्षा जास्त"); });
    }
}

// The words of the parts of the day, after which a time may be written with a point.
constexpr std::initializer_list<std::u32string_view> DAY_PARTS = {U"सकाळी",   U"दुपारी", U"संध्याकाळी",
                                                                  U"सायंकाळी", U"रात्री", U"पहाटे"};

// Times written with points, read as the same times with colons: a timetable's range
// ("8.30–16.30") and a time after a part of the day ("सकाळी 9.30").
void push_dotted_clock(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<std::pair<size_t, std::string>> times = common::dotted_clock_text(chars, start, DAY_PARTS);
    if (!times) {
        return;
    }
    std::vector<lattice::Candidate> readings;
    time::classify(times->second, times->first, false, readings);
    const auto best = std::min_element(readings.begin(), readings.end(),
                                       [](const auto & a, const auto & b) { return a.weight < b.weight; });
    if (best != readings.end()) {
        out.push_back({std::move(best->text), times->first, CONTEXT_WEIGHT, CONTEXT});
    }
}

// Eight digits or more after "क्र.", "नं.", "PNR", "ID" or "UTR" are an account's, an order's, a
// booking's or a payment's, read digit by digit as after क्रमांक ("खाते क्र. 1234567890").
void push_long_number_after_sign(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::string_view WORDS[] = {"क्रमांक", "नंबर", "PNR", "PNR:", "ID", "ID:", "UTR", "UTR:"};
    if (const auto n = common::long_digits_after_sign(
            chars, start, {U"क्र. ", U"नं. ", U"PNR ", U"PNR: ", U"ID ", U"ID: ", U"UTR ", U"UTR: "}, 0x0966)) {
        push_words(out, n->end, [&] {
            return std::string(WORDS[n->sign]) + " " +
                   numbers::digitwise(text::encode_utf8(chars.substr(n->first, n->end - n->first))).value_or("");
        });
    }
}

// A part of a letter's number: digit by digit when led by 0 ("0153" शून्य एक पाच तीन), else a cardinal.
std::string letter_number_part_words(const std::string & part) {
    return part[0] == '0' ? numbers::digitwise(part).value_or("") : cardinal_words(std::stoull(part));
}

// A letter's number after its label, a number over a year ("जा.क्र. 12/2024"): बारा बटे दोन
// हजार चोवीस, below the month and year the date reader makes of it.
void push_letter_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view LABELS[] = {U"क्रमांक", U"क्र.", U"जा.क्र."};
    constexpr int64_t LABEL_WEIGHT = 700000;
    if (const std::optional<common::SlashNumbers> n = common::labelled_slash(chars, start, LABELS, {})) {
        push_words(
            out, n->end,
            [&] { return cardinal_words(std::stoull(n->first)) + " बटे " + letter_number_part_words(n->second); },
            LABEL_WEIGHT);
    }
}

// Five digits or more after a roll, a registration or a seat word and its short sign are the
// number's, read digit by digit ("रोल नं. 240517").
void push_id_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::string_view WORDS[] = {"नंबर", "क्रमांक"};
    if (const auto n =
            common::id_digits_after_sign(chars, start, {U"रोल", U"नोंदणी", U"अर्ज", U"बैठक"}, {U"नं. ", U"क्र. "}, 0x0966)) {
        push_words(out, n->end, [&] {
            return std::string(WORDS[n->sign]) + " " +
                   numbers::digitwise(text::encode_utf8(chars.substr(n->first, n->end - n->first))).value_or("");
        });
    }
}

// The stems of the words of a rate's change, after which "bps" is basis points.
constexpr std::initializer_list<std::u32string_view> RATE_CHANGE_STEMS = {U"कपात", U"वाढ",  U"घट",
                                                                          U"रेपो",  U"व्याज", U"यील्ड"};

// A number of basis points in a rate's change ("२५ bps ची कपात"): its number and बेसिस पॉइंट.
void push_basis_points(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::BasisPoints> bps =
            common::basis_points_at(chars, start, 0x0966, RATE_CHANGE_STEMS)) {
        push_words(out, bps->end, [&] { return cardinal_words(bps->number) + " बेसिस पॉइंट"; });
    }
}

// The readings that hang on the characters around their span, proposed at `start`.
// Odds of one to a count before a large count's word ("1:140 दशलक्ष"), the word's end as its end.
struct Odds {
    unsigned one;
    uint64_t count;
    std::u32string_view scale;
    size_t end;
};

// The odds at `start`: a digit from 1 to 9 after no letter or digit, ":", one to four digits, a
// blank and one of the large counts' words.
std::optional<Odds> odds_before_scale(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 5> SCALES = {U"दशलक्ष", U"लाख", U"कोटी", U"अब्ज", U"मिलियन"};
    const auto digit = [&](size_t i) { return i < chars.size() && common::is_ascii_digit(chars[i]); };
    if ((start > 0 && common::is_alphanumeric(chars[start - 1])) || !digit(start) || chars[start] == U'0' ||
        start + 2 >= chars.size() || chars[start + 1] != U':' || !digit(start + 2)) {
        return std::nullopt;
    }
    size_t end = start + 2;
    while (digit(end) && end < start + 6) {
        ++end;
    }
    if (digit(end) || end >= chars.size() || chars[end] != U' ') {
        return std::nullopt;
    }
    for (const std::u32string_view scale : SCALES) {
        if (chars.substr(end + 1, scale.size()) == scale) {
            return Odds{static_cast<unsigned>(chars[start] - U'0'),
                        std::stoull(text::encode_utf8(chars.substr(start + 2, end - start - 2))), scale,
                        end + 1 + scale.size()};
        }
    }
    return std::nullopt;
}

void push_context(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // A hashtag in the script: हॅश and its word.
    if (const size_t tag = common::indic_hashtag_end(chars, start); tag > start) {
        push_words(out, tag, [&] { return "हॅश " + text::encode_utf8(chars.substr(start + 1, tag - start - 1)); });
    }
    const std::optional<common::AroundReading> around = common::around_reading(chars, start, AROUND);
    if (around) {
        push_words(out, around->end, [&] {
            return common::around_text(*around, cardinal_words(around->numbers[0]), cardinal_words(around->numbers[1]));
        });
    }
    push_day_month(chars, start, out);
    if (const std::optional<std::pair<size_t, std::string>> fiscal = date::fiscal_year(chars, start)) {
        push_words(out, fiscal->first, [&] { return fiscal->second; });
    }
    const std::optional<common::ChapterVerse> sura = common::chapter_verse(chars, start, SURA_WORDS, 0x0966);
    if (sura) {
        push_words(out, sura->end,
                   [&] { return cardinal_words(sura->chapter) + " आयत " + cardinal_words(sura->verse); });
    }
    // A set in a list of sets, or before its tie-break, rising as well ("6–4, 3–6", "6–7(3)"): तीन-सहा.
    if (const std::optional<common::ColonScore> set = common::set_score_at(chars, start, 0x0966)) {
        push_words(out, set->end, [&] { return cardinal_words(set->first) + "-" + cardinal_words(set->second); });
    }
    // Hours after a range of days ("सोम–शुक्र 9–6") are a range, no score: नऊ ते सहा.
    if (const std::optional<common::ColonScore> hours = common::hours_after_day_range(chars, start, DAYS, 0x0966)) {
        push_words(out, hours->end,
                   [&] { return cardinal_words(hours->first) + " ते " + cardinal_words(hours->second); });
    }
    // A ratio of up to ten to a number beside its word ("1:10 प्रमाणात", "2:3"), no clock time: एकास
    // दहा, दोनास तीन.
    static constexpr std::array<std::string_view, 10> TO = {"एकास", "दोनास", "तीनास", "चारास", "पाचास",
                                                            "सहास", "सातास", "आठास",  "नवास",  "दहास"};
    if (const std::optional<common::ColonRatio> ratio = common::named_ratio(
            chars, start, {U"प्रमाण", U"गुणोत्तर", U"स्केल", U"मिश्रण", U"लीव्हरेज", U"लिव्हरेज"}, {U"च्या", U"चे"});
        ratio && ratio->left.size() <= 2 && ratio->left[0] != U'0' &&
        std::stoull(text::encode_utf8(ratio->left)) <= TO.size()) {
        push_words(out, ratio->end, [&] {
            return std::string(TO[std::stoull(text::encode_utf8(ratio->left)) - 1]) + " " +
                   cardinal_words(std::stoull(text::encode_utf8(ratio->right)));
        });
    }
    // Odds before a large count's word ("1:140 दशलक्ष"), no clock time nor score: एकास एकशे चाळीस दशलक्ष.
    if (const std::optional<Odds> odds = odds_before_scale(chars, start)) {
        push_words(out, odds->end, [&] {
            return std::string(TO[odds->one - 1]) + " " + cardinal_words(odds->count) + " " +
                   text::encode_utf8(odds->scale);
        });
    }
    // A score, not a verse: दोन-एक, as a score with a dash.
    const std::optional<common::ColonScore> score = around || sura ? std::nullopt : common::colon_score(chars, start);
    if (score) {
        push_words(out, score->end, [&] { return cardinal_words(score->first) + "-" + cardinal_words(score->second); });
    }
    // Hours, minutes and seconds before मध्ये are a race's time, no clock time.
    if (const std::optional<common::RaceDuration> race =
            common::race_duration(chars, start, 0x0966, {U"मध्ये"}, U"\u0964")) {
        push_words(out, race->end, [&] {
            return common::race_duration_text(*race, cardinal_words,
                                              {"तास", race->minutes == 1 ? "मिनिट" : "मिनिटे", "सेकंद"});
        });
    }
    push_dotted_clock(chars, start, out);
    // A range of large numbers, 10,000-15,000: the two joined by ते.
    if (const std::optional<common::LargeRange> range = common::large_range(chars, start, 0x0966)) {
        push_words(out, range->end, [&] { return cardinal_words(range->from) + " ते " + cardinal_words(range->to); });
    }
    // A lens's aperture, f/2.8: एफ and its number.
    if (const std::optional<common::Aperture> stop = common::aperture(chars, start, 0x0966)) {
        push_words(out, stop->end, [&] {
            return "एफ " + cardinal_words(std::stoull(stop->whole)) +
                   (stop->fraction.empty() ? "" : " दशांश " + cardinal_words(std::stoull(stop->fraction)));
        });
    }
    // A time behind the leader, +0:42: प्लस and its parts.
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, start, 0x0966)) {
        push_words(out, gap->end, [&] {
            return "प्लस " + common::race_duration_text(*gap, cardinal_words,
                                                       {"तास", gap->minutes == 1 ? "मिनिट" : "मिनिटे", "सेकंद"});
        });
    }
    if (std::optional<common::FigureReading> figure = common::figure_or_angle_reading(chars, start, FIGURES)) {
        one_minute_singular(*figure);
        push_words(out, figure->end, [&] {
            return common::figure_text(*figure, cardinal_words, [](char32_t c) -> std::string_view {
                return serial::letter(c).value_or(std::string_view());
            });
        });
    }
    push_clock_case(chars, start, out);
    push_currency_per_unit(chars, start, out);
    push_scale_plus(chars, start, out);
    push_comparison(chars, start, out);
    push_letter_number(chars, start, out);
    push_long_number_after_sign(chars, start, out);
    push_id_number(chars, start, out);
    // Digits in groups of four ("1234 5678 9012") are an identity's or a card's, read digit by digit.
    if (const size_t end = common::four_digit_groups_end(chars, start, 0x0966)) {
        push_words(out, end, [&] {
            return numbers::digitwise(text::encode_utf8(common::without_blanks(chars.substr(start, end - start)))).value_or("");
        });
    }
    // A postal code after a place name and a dash, digit by digit, the dash not said: पुणे -
    // 411001. पुणे चार एक एक शून्य शून्य एक.
    const auto pin = common::pin_code_from_dash(chars, start, {}, {U"पत्ता"}, true, 0x0966);
    if (const std::optional<std::string> digits = pin ? numbers::digitwise(pin->second) : std::nullopt) {
        push_words(out, pin->first, [&] { return *digits; });
    }
    push_basis_points(chars, start, out);
}

}  // namespace

Union::Union() : marks_(common::DEFAULT_MARKS, {}, PUNCT_WEIGHT) {}

bool Union::boundary(char32_t c) const {
    return (text::is_lattice_space(c) || marks_.is_mark(c)) && !common::is_alphanumeric(c);
}

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start >= chars.size() || (start > 0 && !boundary(chars[start - 1]))) {
        return;
    }
    const lazy::Restore lazy_mode(false);
    push_context(chars, start, out);
    generate(chars, start, out);
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    if (candidate.id == CARDINAL) {
        if (std::optional<std::string> tag = short_cardinal(span, candidate.weight)) {
            candidate.text = std::move(*tag);
            return;
        }
    }
    std::string s;
    common::append_chars(s, span);
    if (candidate.id == WORD) {
        candidate.text = "name: \"" + s + "\"";
        return;
    }
    if (candidate.id == TIME && candidate.weight == CLOCK_SHORTCUT_WEIGHT) {
        if (std::optional<std::string> tag = short_clock(s)) {
            candidate.text = std::move(*tag);
            return;
        }
    }
    std::vector<lattice::Candidate> rebuilt;
    {
        const lazy::Restore build_mode(true);
        const size_t end = candidate.end;
        switch (candidate.id) {
        case WHITELIST:
            whitelist::classify(s, end, rebuilt);
            numeric::classify(s, end, rebuilt);
            break;
        case CARDINAL:
        case DECIMAL:
        case FRACTION:
        case ORDINAL:
            numeric::classify(s, end, rebuilt);
            break;
        case DATE:
            date::classify(s, end, rebuilt);
            break;
        case TIME:
            time::classify(s, end, common::word_before(chars, start, U"ते"), rebuilt);
            break;
        case MEASURE:
            measure::classify_hinted(s, end, rebuilt, address::city_prefix_end(s).has_value(),
                                     address::keyword_bounds(s).has_value(), s.find_first_of("*xX") != std::string::npos);
            break;
        case MONEY:
            money::classify(s, end, rebuilt);
            break;
        case TELEPHONE:
            telephone::classify(s, end, rebuilt);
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
            push_context(chars, start, rebuilt);
            break;
        default:
            break;
        }
    }
    for (lattice::Candidate & c : rebuilt) {
        if (c.end == candidate.end && c.weight == candidate.weight && c.id == candidate.id) {
            candidate.text = std::move(c.text);
            return;
        }
    }
}

void Union::generate(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const size_t len = chars.size();
    const size_t limit = std::min(len, start + MAX_SPAN);
    const std::u32string_view rest_chars = chars.substr(start, limit - start);
    const char32_t c0 = rest_chars[0];
    {
        SpanBuffer buffer;
        std::string & rest = buffer.text();
        common::append_chars(rest, rest_chars);

        std::optional<std::pair<size_t, size_t>> keyword = address::keyword_bounds(rest);
        if (keyword && address::holds_amount(std::string_view(rest).substr(0, keyword->second))) {
            keyword.reset();
        }
        const std::optional<size_t> city_end = address::city_prefix_end(rest);
        bool phone = is_digit(c0) || text::is_lattice_space(c0) || c0 == '(' || c0 == '+' || telephone::keywords().begins(rest);
        const bool first_digit = is_digit(c0);
        const bool date_start = c0 == '\'' || first_digit || date::words().begins(rest);
        const bool sign_start =
            first_digit || c0 == '-' || c0 == '~' || c0 == U'±' || c0 == 0x2212 || in(U"≈≥≤√∛<>", c0);
        const bool number_start = sign_start || vulgar(c0);
        bool currency_first = false;
        bool money_test = false;
        if (sign_start || money::initial(c0)) {
            size_t skip = 0;
            while (skip < rest_chars.size() && in(U" -~\u2212±", rest_chars[skip])) {
                skip += 1;
            }
            std::string unsigned_rest;
            common::append_chars(unsigned_rest, rest_chars.substr(skip));
            currency_first = money::begins_with_key(unsigned_rest);
        }
        money_test = currency_first || (sign_start && money::holds_key(rest));
        const bool no_number = !(number_start || date_start || money_test || phone);
        std::vector<size_t> listed_ends;
        for (const std::string_view k : whitelist::keys().bucket(c0)) {
            if (common::starts_with(rest, k)) {
                listed_ends.push_back(k.size());
            }
        }
        const bool symbol_start =
            (c0 >= 'A' && c0 <= 'Z') || in(SYMBOL_STARTS, c0) ||
            (c0 == 'n' && (common::starts_with(rest, "no.") || common::starts_with(rest, "n°") ||
                           common::starts_with(rest, "nº")));
        // A numeral letter right after a number is its unit ("5 V", "100 W"), no Roman numeral.
        const bool after_number = start >= 2 && chars[start - 1] == ' ' && is_digit(chars[start - 2]);
        bool roman_test = !(after_number && in(U"CDILMVX", c0)) && std::any_of(rest.begin(), rest.end(), [](char b) {
            return b == 'C' || b == 'D' || b == 'I' || b == 'L' || b == 'M' || b == 'V' || b == 'X';
        });
        bool roman_letter = false;
        bool electronic_test = true;
        bool measure_test = sign_start || c0 == '+';
        bool serial_test = serial_start(rest_chars);
        bool serial_mark = false;
        bool times_sign = false;
        bool electronic_mark = false;

        // Digits right after a digit and a joining mark end a longer number or date
        // ("29.12.2026", "500-1000"), which reads from its own start.
        const bool joined = start >= 2 && in(U".-/\u2013", chars[start - 1]) && is_digit(chars[start - 2]);
        bool date_test = date_start && !(first_digit && joined);
        bool time_test = first_digit;
        size_t clock_word = 0;
        bool number_test = number_start;
        bool number_run = true;
        size_t lexical_reach = 0;
        bool phone_run = true;
        bool has_number = false;
        bool date_separator = false;
        bool colon = false;
        // A dot parts hours and minutes only before the clock word ("9.30 वाजता").
        bool dot = false;
        size_t phone_digits = 0;
        bool keyword_asked = false;
        std::optional<size_t> phone_keyword_end;

        serial::PieceMemo pieces;
        size_t bytes = 0;
        size_t tagged_ends = 0;
        bool white_space = false;
        const gu::CharFacts & facts = char_facts();
        uint32_t f = 0;
        // Marathi dates read digits and marks alone as DateMarks says.
        gu::DateMarks date_marks;
        for (size_t e = start + 1; e <= limit; ++e) {
            const char32_t c = chars[e - 1];
            const size_t char_start = bytes;
            bytes += utf8_length(c);
            const uint32_t prev_facts = f;
            f = facts(c);
            white_space = white_space || (f & WHITE_SPACE);
            if (((f & DIGIT) || vulgar(c)) && !no_number) {
                has_number = true;
            }
            if (c == ':' && (time_test || date_test)) {
                colon = true;
            }
            dot = dot || (c == '.' && time_test);
            date_test = date_test && (f & DATE_CHAR);
            if (first_digit && date_test && (f & DATE_SEPARATOR)) {
                date_separator = true;
            }
            if (clock_word > 0 || (time_test && !(f & TIME_CHAR))) {
                const bool word_goes_on = time_test && (colon || dot) && clock_word < CLOCK_WORD.size() &&
                                          c == CLOCK_WORD[clock_word] && (clock_word > 0 || chars[e - 2] == ' ');
                clock_word = word_goes_on ? clock_word + 1 : CLOCK_WORD.size();
                time_test = word_goes_on;
            }
            if (number_test && number_run && !(f & STRUCTURAL)) {
                number_run = false;
                const std::optional<size_t> reach = numeric::last_lexical_end(rest, char_start);
                number_test = reach.has_value();
                lexical_reach = reach.value_or(0);
            }
            if (number_test && !number_run) {
                number_test = bytes <= lexical_reach;
            }
            measure_test = measure_test && (f & MEASURE_CHAR);
            times_sign = times_sign || (measure_test && (c == '*' || c == 'x' || c == 'X'));
            money_test = money_test && (f & MONEY_CHAR);
            phone_run = phone_run && (f & TELEPHONE_CHAR);
            if ((f & DIGIT) && phone) {
                ++phone_digits;
            }
            electronic_test = electronic_test && (f & ELECTRONIC_CHAR);
            electronic_mark = electronic_mark || (f & ELECTRONIC_MARK);
            if (serial_test) {
                if (f & WHITE_SPACE) {
                    serial_test = false;
                } else if (((f & DIGIT) && (prev_facts & SERIAL_LETTER)) ||
                           ((f & SERIAL_LETTER) && (prev_facts & DIGIT)) || (f & SERIAL_MARK)) {
                    serial_mark = true;
                }
            }
            roman_test = roman_test && (f & ROMAN_CHAR);
            roman_letter = roman_letter || (f & ROMAN_LETTER);
            if (!(f & DIGIT)) {
                date_marks.add(c, f & WHITE_SPACE);
            }
            const bool listed_open =
                std::any_of(listed_ends.begin(), listed_ends.end(), [bytes](size_t n) { return n >= bytes; });
            const bool city_reach = city_end && bytes <= *city_end;
            const bool keyword_open = keyword && bytes <= keyword->second;
            if (!(city_reach || keyword_open || time_test || date_test || phone || number_test || money_test || measure_test || serial_test || symbol_start || listed_open || roman_test ||
                  electronic_test)) {
                break;
            }
            if (e < len && !boundary(chars[e])) {
                continue;
            }
            if (tagged_ends++ == MAX_TAGGED_ENDS) {
                break;
            }
            const std::string_view text = std::string_view(rest).substr(0, bytes);
            if (symbol_start || std::find(listed_ends.begin(), listed_ends.end(), bytes) != listed_ends.end()) {
                whitelist::classify(text, e, out);
            }
            if (has_number) {
                if (number_test && (number_run || numeric::lexical_ending(text))) {
                    numeric::classify(text, e, out);
                }
                const bool date_called = date_test && !colon &&
                                         (!first_digit || date_separator || date::glued_year_word(text)) &&
                                         date_marks.may_be_date() && (white_space || e - start <= MAX_UNSPACED_DATE) &&
                                         date_shaped(text);
                if (date_called) {
                    date::classify(text, e, out);
                }
                const bool dotted_clock = dot && clock_word == CLOCK_WORD.size();
                if (time_test && ((colon && !date_called) || dotted_clock || time::half_day_marked(text))) {
                    time::classify(text, e, common::word_before(chars, start, U"ते"), out);
                }
                if (money_test && (currency_first || is_digit(c) || money::matching_suffix(text) ||
                                   money::per_unit_end(text))) {
                    money::classify(text, e, out);
                }
                if (phone && phone_digits >= 4) {
                    if (phone_run) {
                        telephone::classify(text, e, out);
                    } else {
                        if (!keyword_asked) {
                            keyword_asked = true;
                            phone_keyword_end = telephone::first_keyword_end(rest);
                        }
                        if (!phone_keyword_end) {
                            phone = false;
                        } else if (*phone_keyword_end <= bytes) {
                            telephone::classify(text, e, out);
                        }
                    }
                }
            }
            const bool keyword_in = keyword && keyword->first <= bytes && bytes <= keyword->second;
            if (city_reach || keyword_in) {
                measure::classify_hinted(text, e, out, city_reach, keyword_in, times_sign);
            } else if (measure_test &&
                       (measure::unit_end(c) || (times_sign && (is_digit(c) || text::is_white_space(c))))) {
                measure::classify_hinted(text, e, out, false, false, times_sign);
            }
            if (electronic_test && electronic_mark) {
                electronic::classify(text, e, out);
            }
            if (serial_test && serial_mark) {
                serial::classify(text, e, out, &pieces);
            }
            if (roman_test && roman_letter) {
                roman::classify(text, e, out);
            }
        }
    }

    int64_t letters = 0;
    size_t words = 0;
    for (size_t p = start + 1; p <= limit && words < MAX_TAGGED_ENDS; ++p) {
        const char32_t c = chars[p - 1];
        // A quote inside a word would end the tag's value early; a word ends before an opening
        // parenthesis, so that the numbers of A(2, 3) are read, and before a dash and a digit
        // (तो–25).
        const bool dash_digit = in(U"\u2013\u2014", c) && p < len && is_digit(chars[p]);
        if (word_stop(c) || c == '"' || ((c == '(' || dash_digit) && p > start + 1)) {
            return;
        }
        if (marks_.is_mark(c)) {
            if (p == start + 1) {
                return;
            }
            continue;
        }
        letters += counted_letter(c) ? 1 : 0;
        if (p == len || boundary(chars[p])) {
            push(out, p, WORD_WEIGHT - LETTER_BONUS * letters, WORD, [&] {
                std::string t = "name: \"";
                common::append_chars(t, chars.substr(start, p - start));
                return t + "\"";
            });
            ++words;
        }
    }
}

namespace {

constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;
// Below the punctuation's reading of the minus sign.
constexpr int64_t MINUS_WEIGHT = 1000000;
constexpr int64_t SLASH_WEIGHT = 1000000;
constexpr int64_t SIGN_WEIGHT = 1000000;
constexpr int64_t FORMULA_WEIGHT = 1010000;

// The words of a whole number.
std::optional<std::string> number_words(std::string_view digits) {
    const numbers::Readings readings = numbers::graph(digits);
    return readings.empty() ? std::nullopt : std::optional<std::string>(readings.front().words);
}

// The words of number that decline as nouns.
constexpr std::string_view NOUN_NUMBERS[] = {"शून्य", "एक", "शंभर", "हजार", "लाख"};

// The digits' words, for codes read one by one.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"शून्य", U"एक",  U"दोन", U"तीन", U"चार",
                                                             U"पाच", U"सहा", U"सात", U"आठ",  U"नऊ"};

// The name of a letter beside "≠" ("a ≠ b" ए बीच्या बरोबर नाही).
std::optional<std::string> letter_words(std::string_view letter) {
    const std::optional<std::string_view> name = serial::letter(static_cast<unsigned char>(letter[0]));
    return name ? std::optional<std::string>(*name) : std::nullopt;
}

// "5 ≠ 3": पाच तीनच्या बरोबर नाही; a final noun of number takes its oblique ā (शून्याच्या,
// हजाराच्या).
std::string not_equal_words(std::string_view first, std::string_view second) {
    const bool noun = std::any_of(std::begin(NOUN_NUMBERS), std::end(NOUN_NUMBERS), [second](std::string_view noun) {
        return second == noun || common::ends_with(second, " " + std::string(noun));
    });
    return std::string(first) + " " + std::string(second) + (noun ? "ा" : "") + "च्या बरोबर नाही";
}

// "5W-30" as "5W30": an oil's grade, one or two digits, W, a hyphen and two digits, is read by its
// parts (पाच डब्ल्यू तीस), not as watts.
std::optional<std::u32string> oil_grade_unhyphened(std::u32string_view chars) {
    const auto digit = [&](size_t at) { return at < chars.size() && common::digit_value(chars[at], U'\u0966') >= 0; };
    const auto plain = [&](size_t at) {
        return at >= chars.size() || !(digit(at) || common::is_alphabetic(chars[at]));
    };
    std::u32string out;
    size_t copied = 0;
    for (size_t w = 1; w + 3 < chars.size(); ++w) {
        if (chars[w] != 'W' || chars[w + 1] != '-' || !digit(w - 1) || !digit(w + 2) || !digit(w + 3) ||
            !plain(w + 4)) {
            continue;
        }
        const size_t start = w - 1 - (w >= 2 && digit(w - 2));
        if (start > 0 && !plain(start - 1)) {
            continue;
        }
        out.append(chars.substr(copied, w + 1 - copied));
        copied = w + 2;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// The ordinal suffix of a floor in digits, before an ending ("4थ्या मजल्यावर") or not ("4था मजला").
std::u32string_view floor_ordinal_suffix(unsigned floor, bool oblique) {
    if (floor == 1) {
        return oblique ? U"ल्या" : U"ला";
    }
    if (floor <= 3) {
        return oblique ? U"ऱ्या" : U"रा";
    }
    if (floor == 4) {
        return oblique ? U"थ्या" : U"था";
    }
    return oblique ? U"व्या" : U"वा";
}

// "4/9 मजल्यावर" as "9 मजल्यांपैकी 4थ्या मजल्यावर", which reads चौथ्या मजल्यावर, and "4/9 मजला" as
// "9 मजल्यांपैकी 4था मजला".
std::optional<std::u32string> floor_of_floors_before_majla(std::u32string_view chars) {
    constexpr std::u32string_view OBLIQUE = U"मजल्या";
    return common::floors_of_building_before_word(
        chars, {U"मजला", OBLIQUE}, [&](unsigned floor, unsigned floors, std::u32string_view word_on) {
            const bool oblique = word_on.substr(0, OBLIQUE.size()) == OBLIQUE;
            return text::decode_utf8(std::to_string(floors)) + U" मजल्यांपैकी " +
                   text::decode_utf8(std::to_string(floor)) + std::u32string(floor_ordinal_suffix(floor, oblique)) +
                   U" ";
        });
}

// "1 मिनिटे" as "1 मिनिट": one minute takes the singular, as minutes and seconds written with a
// colon come out ("1:05 मिनिटे" as "1 मिनिटे 05 सेकंद"); the 1 after no letter, digit or mark of a
// number, no letter after the word.
std::optional<std::u32string> one_minute_singular(std::u32string_view chars) {
    constexpr std::u32string_view PLURAL = U"1 मिनिटे";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(PLURAL); at != std::u32string_view::npos; at = chars.find(PLURAL, at + 1)) {
        const char32_t before = at > 0 ? chars[at - 1] : U' ';
        const size_t end = at + PLURAL.size();
        if (common::is_alphanumeric(before) || text::among(U".,:", before) ||
            common::is_alphabetic(common::char_at(chars, end))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, end - 1 - copied));
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// "33⅓" as "33 ⅓": a blank between a number and a glued fraction other than a half or a quarter
// (which read as साडे, सव्वा and पावणे), so that it reads as a whole and a fraction.
std::optional<std::u32string> blank_before_glued_fraction(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (!common::is_vulgar_fraction(chars[pos]) || text::among(U"½¼¾", chars[pos]) ||
            !text::is_digit(chars[pos - 1])) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).push_back(' ');
        copied = pos;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

// The months' names, from January.
constexpr std::array<std::u32string_view, 12> MONTH_NAMES = {
    U"जानेवारी", U"फेब्रुवारी", U"मार्च", U"एप्रिल", U"मे", U"जून", U"जुलै", U"ऑगस्ट", U"सप्टेंबर", U"ऑक्टोबर", U"नोव्हेंबर", U"डिसेंबर"};

// Greek letters a teacher reads by name in a formula.
constexpr common::TextPairs GREEK_NAMES = {
    {U"Δ", U"डेल्टा"}, {U"δ", U"डेल्टा"}, {U"α", U"अल्फा"},  {U"β", U"बीटा"},    {U"γ", U"गॅमा"},
    {U"θ", U"थीटा"}, {U"λ", U"लॅम्डा"}, {U"σ", U"सिग्मा"}, {U"φ", U"फाय"},     {U"ω", U"ओमेगा"},
    {U"η", U"ईटा"},  {U"ρ", U"रो"},   {U"τ", U"टाउ"},   {U"ε", U"एप्सिलॉन"},
};

std::optional<std::u32string> Mr::pre_classify(std::u32string_view chars) const {
    static const text::Table UNITS = common::embedded_table("mr-units.tsv");
    // A part of the day is said once: the marker goes after one ("सकाळी 10:30 AM" is "सकाळी 10:30").
    // A currency is said once, a price times a count and the signs beside a fraction are said; a pace's unit after
    // minutes and seconds is read as "/km"; an amount with decimals before the word of its currency ("2,340.50 X") is
    // read as after the sign.
    return common::rewrite_in_turn(
        chars,
        common::indian_pre_classify(
            chars, {U"सकाळी", U"पहाटे", U"दुपारी", U"संध्याकाळी", U"सायंकाळी", U"रात्री"},
            [](unsigned hour, bool before_noon) -> std::string_view {
                const unsigned h = hour % 12;
                return before_noon ? (h < 4 ? "रात्री" : "सकाळी") : h < 4 ? "दुपारी" : h < 7 ? "संध्याकाळी" : "रात्री";
            },
            {U"बरोबर", U"वजा", letter_words, false, UNITS, U"कूलॉम", U"वार्षिक", U"लाख", U"ते", U'०'}),
        {
            // ".308 Win.": a cartridge's calibre, no decimal.
            [](std::u32string_view c) {
                return common::calibres_named(c,
                                              {{U" Win.", U" विंचेस्टर"},
                                               {U" Win", U" विंचेस्टर"},
                                               {U" Rem.", U" रेमिंग्टन"},
                                               {U" Rem", U" रेमिंग्टन"},
                                               {U" Mag.", U" मॅग्नम"},
                                               {U" Mag", U" मॅग्नम"}},
                                              {}, common::MakerPointKept::at_text_end);
            },
            common::scaled_amount_decimals_glued,
            // "0044 20 7946 0958": a number dialled abroad, digit by digit.
            common::abroad_number_blanks_joined,
            // "72/min": a pulse's beats per minute.
            [](std::u32string_view c) { return common::counts_per_minute_as(c, U"प्रति मिनिट", U'\u0966', false); },
            // "1:23.456 min": a lap time read whole, its minutes said once.
            [](std::u32string_view c) { return common::lap_time_minutes_dropped(c, U'.', 1, false); },
            // "UTC+5:30": a zone's letters, its sign's word and its hours.
            [](std::u32string_view c) {
                return common::zone_offsets_said(
                    c, {U" प्लस ", U" मायनस ", U"", U" ", U"", {{U"UTC", U"यू टी सी"}, {U"GMT", U"जी एम टी"}}},
                    common::ZONE_MINUTES_OPTIONAL | common::ZONE_AT_MOST_14_HOURS | common::ZONE_MINUTES_AS_WRITTEN);
            },
            // "f(x)": a function's value, "एफ ऑफ एक्स".
            [](std::u32string_view c) {
                return common::function_values_as(c, U"ऑफ", true, [](char l) {
                    return std::string(l == 'f' ? "एफ" : l == 'g' ? "जी" : l == 'h' ? "एच" : "");
                });
            },
            // "1 करिंथकर 13:4-7": the book's number an ordinal, the verses a range.
            [](std::u32string_view c) {
                return common::book_numbers_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                               {{U"पहिले", U"दुसरे", U"तिसरे"}, U'\u0966', U" \t\n\r\u00a0", true});
            },
            [](std::u32string_view c) {
                return common::verse_ranges_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                               {U"ते", U':', U'\u0966'});
            },
            // "1098 वर फोन करा", "डायल 112": a helpline is said as it is dialled.
            [](std::u32string_view c) {
                return common::helplines_apart(c, {"112", "1098", "1091", "1930"},
                                               {U"डायल", U"हेल्पलाइन", U"हेल्पलाईन", U"चाइल्डलाइन"},
                                               {U" वर", U"वर", U" क्रमांकावर", U" नंबरवर", U" ला", U"ला"},
                                               {U"कॉल", U"फोन", U"फ़ोन", U"डायल"}, U'\u0966');
            },
            // "रेटिंग 4.6/5": a score said out of its top.
            [](std::u32string_view c) {
                return common::marks_out_of_after_words_said(
                    c, {U"रेटिंग", U"Rating", U"rating"}, {}, U"", [](std::u32string_view mark, std::u32string_view top) {
                        return std::u32string(top) + U" पैकी " + std::u32string(mark);
                    });
            },
            // "RTX 4070": a graphics card's model in its two halves.
            [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
            // A patch's or a version's parts apart ("14.3"), no decimal.
            [](std::u32string_view c) {
                return common::build_numbers_after_words_pointed(
                    c, {U"पॅच", U"Patch", U"patch", U"व्हर्जन", U"ब्लूटूथ", U"Bluetooth"}, U"पॉइंट");
            },
            [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
            common::colon_set_scores_dashed,
            // ("2H₂ + O₂ → 2H₂O": an equation's signs, then its coefficients apart.)
            [](std::u32string_view c) { return common::reaction_signs_as(c, U"अधिक", U"देते"); },
            // "Na⁺", "SO₄²⁻": an ion's letters, charge and sign.
            [](std::u32string_view c) { return common::ions_said(c, letter_words, U"प्लस", U"मायनस"); },
            [](std::u32string_view c) {
                return common::inverse_units_as(c,
                                                {{U"mol", U"प्रति मोल"}, {U"s", U"प्रति सेकंद"}, {U"K", U"प्रति केल्व्हिन"}});
            },
            // "ISIN INE002A01018", "BIC COBADEFFXXX": a security's or a bank's code, its letters and digits one by one.
            [](std::u32string_view c) {
                return common::codes_after_words_spelled(c, {U"ISIN", U"BIC", U"SWIFT"}, letter_words, DIGIT_NAMES);
            },
            [](std::u32string_view c) { return common::ibans_spelled(c, letter_words, DIGIT_NAMES); },
            // "10K धाव": a race of ten kilometres, no ten thousand.
            [](std::u32string_view c) {
                return common::race_distances_before_words_in_km(c, {U"धाव", U"शर्यत", U"रन", U"मॅरेथॉन"});
            },
            [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
            // "कोच A1–A4", "सीट 1A–4A": a range of codes.
            [](std::u32string_view c) { return common::lettered_code_ranges_as(c, letter_words, U"ते"); },
            common::scale_words_after_amounts_glued,
            common::formula_coefficients_apart,
            common::indian_plate_digits_apart,
            [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
            [](std::u32string_view c) { return common::counted_doses_and_amounts_times_as(c, U"वेळा", U"गुणिले"); },
            [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U','); },
            [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
            [](std::u32string_view c) { return common::bit_depths_as(c, U"बिट", U", "); },
            [](std::u32string_view c) {
                return common::period_change_marks_as(c, U"वार्षिक आधारावर", U"तिमाही आधारावर");
            },
            [](std::u32string_view c) { return common::measure_range_dashes_as(c, U"ते"); },
            common::count_hyphen_words_apart,
            common::landline_blanks_joined,
            [](std::u32string_view c) { return common::dashes_after_clock_times_as(c, U"ते"); },
            [](std::u32string_view c) { return common::aperture_ranges_as(c, U"ते"); },
            [](std::u32string_view c) { return common::plato_degrees_as(c, U"अंश प्लेटो"); },
            [](std::u32string_view c) { return common::video_mode_slashes_as(c, U", "); },
            [](std::u32string_view c) { return common::equals_after_script_words_as(c, U"बरोबर"); },
            [](std::u32string_view c) { return common::comparisons_after_measures_as(c, U"पेक्षा कमी", U"पेक्षा जास्त"); },
            [](std::u32string_view c) { return common::decimal_commas_before_units(c, UNITS); },
            [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"सी ओ टू इक्विव्हॅलंट"); },
            [](std::u32string_view c) {
                return common::plus_before_counted_words_as(c, {U"वर्ष", U"महिन", U"दिवस", U"तास", U"आठवड"},
                                                            U"किंवा अधिक", U'\u0966');
            },
            [](std::u32string_view c) {
                return common::pointed_day_months_before_words_as(c, {U"पासून", U"पर्यंत", U"रोजी"}, MONTH_NAMES,
                                                                  U'\u0966');
            },
            common::frame_rate_at_signs_apart,
            [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"प्रति", U"वर्ष"); },
            common::slashed_ordinals_listed,
            common::memory_size_pairs_apart,
            common::times_before_capital_words_dropped,
            [](std::u32string_view c) { return common::equals_before_prices_as(c, U"बरोबर"); },
            [](std::u32string_view c) { return common::price_slashes_before_counts_as(c, U"प्रति"); },
            [](std::u32string_view c) { return common::per_weight_per_time_units_as(c, UNITS, U"प्रति", {U"दिवस"}); },
            [](std::u32string_view c) {
                return common::win_draw_loss_records_as(c, {U"विजय", U"बरोबरी", U"पराभव"},
                                                        {U"विजय", U"बरोबरी", U"पराभव"});
            },
            [](std::u32string_view c) {
                return common::one_digit_pointed_day_months_before_words_as(c, {U"पासून", U"पर्यंत", U"रोजी"}, MONTH_NAMES,
                                                                            U'\u0966');
            },
            [](std::u32string_view c) {
                return common::counted_words_per_periods_as(c, {U"तास", U"तासांत", U"h", U"दिवस"}, U"प्रति", U'\u0966');
            },
            [](std::u32string_view c) { return common::per_person_marks_as(c, U"प्रति व्यक्ती", U'\u0966'); },
            // "T+00:02:30", "RA 05h 35m 17s, Dec −05° 23′": a launch's clock and a star's place.
            [](std::u32string_view c) {
                return common::countdown_clocks_as(c, U"मायनस", U"प्लस",
                                                   {{U"तास", U"मिनिटे", U"सेकंद"}, {U"तास", U"मिनिटे", U"सेकंद"}}, U"टी");
            },
            [](std::u32string_view c) {
                return common::hour_minute_second_marks_as(
                    c, {U"1 तास", U"तास", U"1 मिनिटे", U"मिनिटे", U"1 सेकंद", U"सेकंद"},
                    common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_WITH_SECONDS);
            },
            [](std::u32string_view c) {
                return common::signed_angles_as(c, {U"मायनस", U"प्लस"});
            },
            // "RWY 27L", "ETA 14:35Z", "RST 599", "5.10a", "7a+": a runway's side, a time in UTC, a signal
            // report and climbing grades.
            [](std::u32string_view c) {
                return common::runway_sides_as(c, {U"RWY", U"runway", U"Runway"}, {U"लेफ्ट", U"राइट", U"सेंटर"});
            },
            // "316L": a steel's grade, no litres.
            [](std::u32string_view c) { return common::steel_grades_as(c, U"एल"); },
            [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
            [](std::u32string_view c) {
                return common::signal_reports_as(c, {U"RST", U"RS"}, U"प्लस");
            },
            [](std::u32string_view c) {
                return common::sport_climbing_grades_as(c, {U"प्लस", nullptr, true});
            },
            // "−4/+6 s": a watch's rate, from its loss to its gain.
            [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"ते"}); },
            // "30°–35°": a range of angles, its unit said once.
            [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"", U".,+-\u2212", 3); },
            // "090°": a heading, its degrees without their zero.
            [](std::u32string_view c) { return common::degree_zeros_dropped(c); },
            // "* 12.3.1845, † 1901", "⚭ 1870": birth, death and marriage.
            [](std::u32string_view c) { return common::life_signs_as(c, U"जन्म", U"मृत्यू"); },
            [](std::u32string_view c) { return common::marriage_signs_as(c, U"विवाह"); },
            // "12,000 × g", "5×1000 m @ 3:45": a centrifuge's force and a pace.
            [](std::u32string_view c) { return common::centrifuge_forces_as(c, U"गुणिले", U"जी"); },
            [](std::u32string_view c) {
                common::PaceAtWords pace;
                pace.at = U"पेस";
                pace.minutes = U"मिनिटे";
                pace.seconds = U"सेकंद";
                pace.letter_after = true;
                return common::paces_after_at_as(c, pace);
            },
            [](std::u32string_view c) { return common::countdown_marks_as(c, U"टी", U"मायनस", U"प्लस"); },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"दिवसातून", U"रोज", U"दररोज"}, {U"जेवण", U"घ्या", U"घ्याव"},
                                                          U"पट", U"वेळा");
            },
            [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"प्रति"); },
            [](std::u32string_view c) {
                return common::fold_counts_before_words_as(c, {U"daily", U"दररोज", U"रोज"}, U"पट", U"वेळा");
            },
            [](std::u32string_view c) {
                return common::court_file_numbers_as(
                    c, {U"खटला क्रमांक", U"खटला क्र.", U"केस क्रमांक", U"केस नंबर", U"खटला", U"केस"}, U"स्लॅश");
            },
            [](std::u32string_view c) {
                return common::unit_slashes_before_counts_as(c, {U"ml", U"mg", U"µg", U"mcg", U"g", U"IU"}, U" प्रति ");
            },
            [](std::u32string_view c) {
                return common::unit_slashes_before_counts_as(c, {U"kHz", U"Hz", U"m"}, U", ");
            },
            [](std::u32string_view c) {
                common::ChannelLayouts layouts;
                layouts.words_after = {U"होम थिएटर", U"चॅनल", U"चैनल", U"सराउंड", U"साउंड", U"स्पीकर", U"सिस्टीम"};
                layouts.point = U"पॉइंट";
                return common::channel_layouts_as(c, layouts);
            },
            [](std::u32string_view c) {
                return common::counts_of_totals_as(c, {U"एपिसोड", U"भाग"}, {U"लिफ्ट", U"पिस्ट", U"उतार"}, U" पैकी ");
            },
            [](std::u32string_view c) {
                return common::depth_pairs_as(c, {U"cm", U"mm", U"m", U"km"}, U" आणि ");
            },
            [](std::u32string_view c) {
                return common::opened_months_as(
                    c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"महिने"); }, false, true);
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"साइज", U"साईज", U"साइझ", U"साइज:", U"साईज:", U"साइझ:"},
                                                         U" ");
            },
            [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
            [](std::u32string_view c) {
                return common::letter_size_pairs_apart(c, {U"साइज", U"साईज", U"आकार", U"माप"},
                                                       common::SizeWordAt::before_or_colon, U", ");
            },
            [](std::u32string_view c) {
                return common::chords_named(
                    c, {letter_words, U"शार्प", U"फ्लॅट", U"मेजर", U"मायनर", U"डिमिनिश्ड", U"ऑगमेंटेड", U"सस", U"ॲड", U"ओव्हर"});
            },
            [](std::u32string_view c) { return common::picture_formats_as(c, U"ला 1", 3, U".,:/-", false); },
            [](std::u32string_view c) {
                return common::time_signatures_said(c, {}, {U" ताल", U" टाइम"}, common::time_signature_as(U" बटे "));
            },
            [](std::u32string_view c) {
                return common::metronome_marks_as(c, {{U"♩", U"क्वार्टर नोट"}}, U"बरोबर", {true, true});
            },
            common::blood_gas_subscripts_ascii,
            common::container_numbers_apart,
            [](std::u32string_view c) { return common::name_plus_signs_as(c, U"प्लस"); },
            [](std::u32string_view c) {
                return common::numbers_paired_after_words_as(c, {U"साइज", U"साईज", U"साइझ", U"चेनरिंग", U"क्रँक"}, U" ");
            },
            [](std::u32string_view c) {
                return common::flight_numbers_apart(c, {U"फ्लाइट", U"फ्लाईट", U"विमान"});
            },
            [](std::u32string_view c) {
                return common::pin_code_blanks_dropped(c, {U"पिन कोड", U"पिनकोड", U"पिन", U"PIN"});
            },
            [](std::u32string_view c) {
                return common::value_arrows_as(c, {U"जास्त", U"कमी", U"चढाई", U"उतराई"});
            },
            [](std::u32string_view c) {
                return common::padded_readings_before_units_unpadded(
                    c, {U"kWh", U"KWh", U"kwh", U"MWh", U"kVAh", U"m³", U"m3", U"SCM"});
            },
            [](std::u32string_view c) {
                return common::grade_signs_as(c, {U"ग्रेड", U"श्रेणी", U"वर्ग", U"क्लास", U"Grade"}, U"प्लस", U"मायनस");
            },
            [](std::u32string_view c) {
                return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"प्लस", U"मायनस");
            },
            [](std::u32string_view c) {
                return common::code_digits_after_words_named(
                    c, {U"आयटम क्रमांक", U"आयटम नंबर", U"मॉडेल नंबर", U"मॉडेल क्रमांक", U"UN"}, DIGIT_NAMES, U"पॉइंट", 4);
            },
            [](std::u32string_view c) {
                return common::blood_group_signs_as(c, {U"ब्लड ग्रुप", U"रक्तगट", U"Blood Group"}, U"पॉझिटिव्ह", U"निगेटिव्ह");
            },
            [](std::u32string_view c) {
                return common::minute_marks_before_minute_words_as(c, {U"मिनिट"}, U"व्या", U'\u0966');
            },
            [](std::u32string_view c) {
                return common::plus_before_currency_signs_as(c, {U"₹", U"Rs", U"$", U"€", U"£"}, U"अधिक");
            },
            [](std::u32string_view c) { return common::powers_of_ten_per_unit_as(c, U"प्रति"); },
            common::counted_capitals_apart,
            blank_before_glued_fraction,
            [](std::u32string_view c) { return common::rating_stars_named(c, U"स्टार", U"स्टार"); },
            [](std::u32string_view c) {
                return common::listed_durations_after_words(c, {U"कालावधी", U"लांबी", U"रनटाइम"}, {U"आणि", U"व"},
                                                            {U"तास", U"मिनिटे", U"सेकंद"},
                                                            {U"वाजता", U"वाजे", U"ते", U"पर्यंत", U"मिनिट"});
            },
            [](std::u32string_view c) {
                return common::durations_after_words(c, {U"कालावधी", U"लांबी", U"रनटाइम"}, {U"तास", U"मिनिटे", U"सेकंद"},
                                                     {U"वाजता", U"वाजे", U"ते", U"पर्यंत", U"मिनिट"});
            },
            [](std::u32string_view c) {
                return common::runtime_minute_marks_as(c, {U"चित्रपट", U"सिनेमा", U"फिल्म", U"कालावधी", U"रनटाइम"},
                                                       U"मिनिटे");
            },
            [](std::u32string_view c) {
                return common::debits_after_currency(c, {U"EUR", U"USD"});
            },
            common::euro_decimal_commas_as_points,
            [](std::u32string_view c) { return common::units_after_word(c, UNITS, U"प्रति"); },
            [](std::u32string_view c) { return common::units_after_vulgar_fraction(c, UNITS); },
            [](std::u32string_view c) { return common::plus_before_grouped_number_as(c, U"प्लस", U'\u0966'); },
            [](std::u32string_view c) { return common::plus_before_decimal_as(c, U"अधिक", U'\u0966'); },
            [](std::u32string_view c) { return common::percentage_points_as(c, U"टक्केवारी गुण", U'\u0966'); },
            [](std::u32string_view c) {
                return common::number_sign_after_word_dropped(c, U"क्रमांक", {U"क्रमांक", U"नंबर"});
            },
            [](std::u32string_view c) { return common::dose_times_as(c, U"वेळा", U'\u0966'); },
            [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"ते", U'\u0966'); },
            [](std::u32string_view c) {
                return common::added_time_minutes_as(c, U"अधिक", U"अधिक", U"मिनिटा", {U"मध्ये", U"ला"}, U'\u0966');
            },
            [](std::u32string_view c) {
                return common::match_minutes_as(c, U"व्या मिनिटा", {U"मध्ये", U"ला"}, U'\u0966');
            },
            common::thousands_written_out,
            // "NPK 12-12-17": a fertiliser's grade, a list of numbers.
            [](std::u32string_view c) { return common::labelled_number_rows_listed(c, U", "); },
            // "USB-C 3.2", "120.0.6099.109", "*123#", "Build 22631.4602", "0x80070005": versions, a dialled code, a
            // build, a hex code.
            [](std::u32string_view c) { return common::port_versions_pointed(c, U"पॉइंट"); },
            [](std::u32string_view c) { return common::long_dotted_versions_as(c, U"डॉट"); },
            [](std::u32string_view c) { return common::service_codes_said(c, U"स्टार", U"हॅश"); },
            // "Squawk 7700", "Ref. 2026-000123": codes, their digits one by one.
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(c,
                                                          {U"squawk", U"स्क्वॉक", U"ref.", U"संदर्भ क्रमांक", U"रेफरन्स नंबर"});
            },
            [](std::u32string_view c) {
                return common::build_numbers_apart(c, {U"Build", U"build", U"बिल्ड"}, U"पॉइंट");
            },
            [](std::u32string_view c) {
                return common::named_hex_literal_words(c, DIGIT_NAMES, U"एक्स",
                                                       {U"ए", U"बी", U"सी", U"डी", U"ई", U"एफ"});
            },
            [](std::u32string_view c) { return common::sign_between_measures(c, U"बाय"); },
            common::alternating_volts,
            common::masked_digits_apart,
            [](std::u32string_view c) { return common::clause_letters_apart(c, letter_words); },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"h", U"तास"}, U"तास", U"मिनिटे", U'\u0966');
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"मिनिटे", U"मिनिट", U"मिनिटं"}, U"मिनिटे", U"सेकंद",
                                                           U'\u0966');
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"मिनिटांत"}, U"मिनिटे", U"सेकंदांत", U'\u0966');
            },
            one_minute_singular,
            [](std::u32string_view c) {
                return common::clock_minute_words_as(
                    c, {U"मिनिटांनी"}, {U"पहाटे", U"सकाळी", U"दुपारी", U"संध्याकाळी", U"रात्री"}, U"वाजता", U'\u0966');
            },
            [](std::u32string_view c) { return common::decimal_slash_as(c, U'.', U" बटे "); },
            [](std::u32string_view c) {
                return common::pages_hyphen_as_dash(c, {U"पृ.", U"पृष्ठ", U"पाने", U"pp.", U"p."}, U'\u0966');
            },
            common::caret_power_minus,
            [](std::u32string_view c) {
                return common::mint_marks_named(
                    c, {U"युरो", U"यूरो", U"DM", U"मार्क", U"डॉलर", U"सेंट", U"रुपये", U"रुपया", U"पैसे"}, false, 1700, 2099,
                    U"ABCDEFGHIJ", letter_words);
            },
            [](std::u32string_view c) { return common::letter_before_decimal_apart(c, letter_words, U"पॉइंट"); },
            [](std::u32string_view c) { return common::volume_after_percent(c, U"व्हॉल्यूम"); },
            [](std::u32string_view c) { return common::ip_ports_apart(c, U"कोलन"); },
            [](std::u32string_view c) { return common::latin_months_after_day(c, MONTH_NAMES, U'\u0966'); },
            [](std::u32string_view c) { return common::day_month_point_rejoined(c, U'\u0966'); },
            [](std::u32string_view c) {
                return common::day_month_slash_before_word(c, MONTH_NAMES, {U"रोजी"}, U'\u0966');
            },
            common::box_sides_apart,
            [](std::u32string_view c) { return common::dotted_date_ranges_as(c, U"ते", MONTH_NAMES, U'\u0966'); },
            [](std::u32string_view c) { return common::yearless_day_month_ranges_as(c, U"ते", MONTH_NAMES, U'\u0966'); },
            [](std::u32string_view c) { return common::greek_symbols_named(c, GREEK_NAMES, letter_words); },
            [](std::u32string_view c) { return common::minus_after_formula_terms_as(c, U"वजा", U"बरोबर"); },
            [](std::u32string_view c) { return common::formula_letters_named(c, U"बरोबर", letter_words); },
            common::pi_glued_terms_apart,
            common::three_digit_group_codes_apart,
            [](std::u32string_view c) { return common::slashed_units_per(c, UNITS, U"प्रति"); },
            [](std::u32string_view c) {
                return common::sign_dropped_before_word(c, {U"₹", U"रु.", U"रू.", U"Rs."}, {U"हजार", U"लाख", U"कोटी"},
                                                        {U"रुपये", U"रुपया"}, U'\u0966');
            },
            [](std::u32string_view c) {
                return common::times_after_amount(c, {U"रु.", U"रू."});
            },
            [](std::u32string_view c) {
                return common::times_before_amount(c, {U"रु.", U"रू."}, {U"रुपये", U"रुपया"}, U"गुणिले");
            },
            [](std::u32string_view c) { return common::times_after_counted_word(c, U"गुणिले", U'\u0966'); },
            [](std::u32string_view c) { return common::minus_before_currency_sign(c, U'\u0966'); },
            [](std::u32string_view c) { return common::percent_range_one_sign(c, U'\u0966'); },
            [](std::u32string_view c) { return common::decimal_hyphen_word_apart(c, U'\u0966'); },
            [](std::u32string_view c) {
                return common::signs_beside_fractions(c, U"अधिक", U"बरोबर", U"वजा", U'\u0966');
            },
            [](std::u32string_view c) {
                return common::pace_unit_as_per_km(
                    c, {U" मिनिट/किमी", U" मिनिटे/किमी", U" मि./किमी", U" min/km", U"/किमी", U" /km"}, U'\u0966');
            },
            [](std::u32string_view c) {
                return common::sign_for_word_after_decimals(c, U"₹", {U"रुपये", U"रुपया", U"रु.", U"रू.", U"Rs.", U"Rs"},
                                                            U'\u0966');
            },
            [](std::u32string_view c) { return common::blank_after_glued_decimal(c, 0x0900, 0x097F, U'\u0966'); },
            [](std::u32string_view c) { return common::to_between_dates(c, U"ते", U'\u0966'); },
            oil_grade_unhyphened,
            floor_of_floors_before_majla,
            [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U", "); },
            [](std::u32string_view c) {
                return common::route_letters_named(c, {U"बस क्र.", U"बस क्रमांक", U"बस नं.", U"मार्ग क्र."},
                                                   {U"आणि", U"व", U"किंवा"}, letter_words);
            },
            [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, nullptr, letter_words); },
            [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
            [](std::u32string_view c) { return common::waist_length_slashes_apart(c); },
            [](std::u32string_view c) {
                return common::part_numbers_spelled(
                    c, {U"पार्ट क्र.", U"पार्ट क्रमांक", U"पार्ट नं.", U"पार्ट नंबर", U"Part No.", U"part no."}, letter_words,
                    U", ");
            },
            [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"इंच"); },
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"व्यास"); },
            // "12 GB + 256 GB": a sum of sizes or amounts.
            [](std::u32string_view c) { return common::plus_after_words_as(c, U"अधिक"); },
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"§", U"कलम"); },
            [](std::u32string_view c) {
                return common::bare_bus_letters_named(
                    c, U"बस", {U"चा", U"ची", U"चे", U"च्या"},
                    {U"फ्यूज", U"सॉकेट", U"प्लग", U"चार्जर", U"करंट", U"MCB", U"बॅटरी", U"वायर", U"स्विच"}, letter_words);
            },
        });
}

Mr::Mr()
    : not_equal_(number_words, not_equal_words, NOT_EQUAL_WEIGHT, letter_words),
      minus_("वजा", MINUS_WEIGHT),
      slash_(U'/', "भागिले", SLASH_WEIGHT, U"बरोबर"),
      times_(U'×', "गुणिले", SIGN_WEIGHT),
      equals_(U'=', "बरोबर", SIGN_WEIGHT),
      formula_({"बरोबर", "वर्ग", "घन", nullptr, true, false, letter_words}, FORMULA_WEIGHT),
      punct_(common::DEFAULT_MARKS, {}, PUNCT_WEIGHT),
      classifiers_{&union_, &not_equal_, &minus_, &slash_, &times_, &equals_, &formula_} {}

std::optional<std::string> Mr::verbalize(const tag::FieldList & fields) const {
    return verbalize::token(fields);
}

std::optional<std::string> Mr::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & token = tokens[i];
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        const tag::FieldList & fields = token[0].value.dict;
        std::optional<std::string> words;
        const bool single = fields.size() == 1;
        const tag::FieldList * inner =
            single && fields[0].value.kind == tag::Value::Kind::Dict ? &fields[0].value.dict : nullptr;
        if (single && fields[0].key == "name") {
            const std::optional<std::string_view> value = common::str_value(fields[0].value);
            if (!value || value->find(' ') != std::string_view::npos) {
                return std::nullopt;
            }
            words = std::string(*value);
        } else if (inner && fields[0].key == "time" && inner->size() <= 2 && (*inner)[0].key == "hours" &&
                   common::str_value((*inner)[0].value) &&
                   (inner->size() == 1 || ((*inner)[1].key == "minutes" && common::str_value((*inner)[1].value)))) {
            words = verbalize::clock(*inner);
        } else if (inner && fields[0].key == "cardinal" && inner->size() == 1 && (*inner)[0].key == "integer" &&
                   common::str_value((*inner)[0].value)) {
            words = std::string(*common::str_value((*inner)[0].value));
        } else {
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

const pipeline::Grammar & grammar() {
    static const Mr GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::mr
