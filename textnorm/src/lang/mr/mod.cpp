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
        if (c == '-' || in(U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻", c) || c == '/' || c == '^' ||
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
        {common::is_ascii_letter(c) || is_digit(c) || in(U" -.:\u2013", c), TIME_CHAR},
        {numeric::structural_char(c), STRUCTURAL},
        {numeric::structural_char(c) || in(U"\t\n\r*+xX\u00A0\u2014", c) || measure::number_char(c), MEASURE_CHAR},
        {numeric::structural_char(c) || money::initial(c) || money::possible_char(c), MONEY_CHAR},
        {telephone_char(c), TELEPHONE_CHAR},
        {common::is_ascii_letter(c) || is_digit(c) || subscript || in(ELECTRONIC_MARKS, c), ELECTRONIC_CHAR},
        {in(U"#./@\\", c) || subscript, ELECTRONIC_MARK},
        {serial_letter(c), SERIAL_LETTER},
        {in(U"-./^⁰¹²³⁴⁵⁶⁷⁸⁹⁻", c), SERIAL_MARK},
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
void push_words(std::vector<lattice::Candidate> & out, size_t end, Make && make) {
    out.push_back(
        {lazy::tag([&] { return "name: \"" + common::nbsp_for_blanks(make()) + "\""; }), end, CONTEXT_WEIGHT, CONTEXT});
}

// The books of the scriptures whose chapter and verse are read.
const common::Scripture SCRIPTURES[] = {
    {{U"गीता", U"भगवद्गीता", U"श्रीमद्भगवद्गीता"}, "अध्याय {} श्लोक {}"},
    {{U"कुराण", U"कुरआन", U"क़ुरआन"}, "सूरा {} आयत {}"},
    {{U"उत्पत्ती", U"निर्गम", U"स्तोत्रसंहिता", U"नीतिसूत्रे", U"यशया", U"मत्तय", U"मार्क", U"लूक", U"योहान", U"रोमकरांस",
      U"प्रकटीकरण"},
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

// A size in inches or a height in feet and inches, written with marks ("55\" टीव्ही",
// "5'11\""): the feet, the whole inches and their decimal digits, and where it ends. A
// quotation mark shortly before it may open a quote that the mark closes: then it is none.
struct Inches {
    uint64_t feet;
    uint64_t whole;
    std::u32string_view decimals;
    size_t end;
};
std::optional<Inches> inches(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1; };
    const auto number = [&](size_t & at, uint64_t & value) {
        const size_t from = at;
        for (value = 0; digit(at) >= 0 && at - from < 4; ++at) {
            value = value * 10 + static_cast<uint64_t>(digit(at));
        }
        return at > from && at - from < 4;
    };
    Inches size{0, 0, {}, start};
    if (!number(size.end, size.whole)) {
        return std::nullopt;
    }
    if (size.end < chars.size() && (chars[size.end] == '\'' || chars[size.end] == U'′')) {
        size.feet = size.whole;
        ++size.end;
        if (size.feet == 0 || size.feet > 8 || !number(size.end, size.whole) || size.whole > 11) {
            return std::nullopt;
        }
    } else if (size.end + 1 < chars.size() && chars[size.end] == '.' && digit(size.end + 1) >= 0) {
        const size_t from = ++size.end;
        while (digit(size.end) >= 0 && size.end - from < 3) {
            ++size.end;
        }
        size.decimals = chars.substr(from, size.end - from);
    }
    const size_t mark = size.end++;
    if (mark >= chars.size() || (chars[mark] != '"' && chars[mark] != U'″') ||
        (size.end < chars.size() && (common::is_alphanumeric(chars[size.end]) || chars[size.end] == '"'))) {
        return std::nullopt;
    }
    const size_t from = start < 40 ? 0 : start - 40;
    if (chars.substr(from, start - from).find_first_of(U"\"“”") != std::u32string_view::npos) {
        return std::nullopt;
    }
    return size;
}

// A fiscal year glued to its letters, "FY2024" or "FY2024-25": the year, the next year's last
// two digits if written, and where it ends.
struct FiscalYear {
    uint64_t year;
    std::optional<uint64_t> next;
    size_t end;
};
std::optional<FiscalYear> fiscal_year(std::u32string_view chars, size_t start) {
    const auto digits = [&](size_t at, size_t n) {
        uint64_t value = 0;
        for (size_t i = at; i < at + n; ++i) {
            const int d = i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1;
            if (d < 0) {
                return std::optional<uint64_t>();
            }
            value = value * 10 + static_cast<uint64_t>(d);
        }
        return std::optional<uint64_t>(value);
    };
    const std::optional<uint64_t> year = chars.substr(start, 2) == U"FY" ? digits(start + 2, 4) : std::nullopt;
    if (!year || *year < 1900 || *year > 2099) {
        return std::nullopt;
    }
    FiscalYear fiscal{*year, std::nullopt, start + 6};
    if (fiscal.end < chars.size() && (chars[fiscal.end] == '-' || chars[fiscal.end] == '/') &&
        (fiscal.next = digits(fiscal.end + 1, 2))) {
        fiscal.end += 3;
    }
    if (fiscal.end < chars.size() && common::is_alphanumeric(chars[fiscal.end])) {
        return std::nullopt;
    }
    return fiscal;
}

// The words of a section of a law, after which a number may take a letter.
constexpr std::u32string_view SECTION_WORDS[] = {U"कलम", U"धारा", U"अनुच्छेद"};
// A section's number and capital letter glued after a section word ("कलम 498A"): the
// number, the letter and where it ends; the letter is no unit.
struct Section {
    uint64_t number;
    char32_t letter;
    size_t end;
};
std::optional<Section> lettered_section(std::u32string_view chars, size_t start) {
    Section section{0, 0, start};
    for (; section.end < chars.size() && section.end - start < 5; ++section.end) {
        const int d = common::digit_value(chars[section.end], AROUND.zero);
        if (d < 0) {
            break;
        }
        section.number = section.number * 10 + static_cast<uint64_t>(d);
    }
    const size_t at = section.end++;
    if (at == start || at - start > 4 || start < 2 || chars[start - 1] != ' ' || at >= chars.size() ||
        chars[at] < 'A' || chars[at] > 'Z' ||
        (section.end < chars.size() && common::is_alphanumeric(chars[section.end]))) {
        return std::nullopt;
    }
    section.letter = chars[at];
    const std::u32string_view before = chars.substr(0, start - 1);
    for (const std::u32string_view word : SECTION_WORDS) {
        if (before.size() >= word.size() && before.substr(before.size() - word.size()) == word &&
            (before.size() == word.size() || !common::is_alphanumeric(before[before.size() - word.size() - 1]))) {
            return section;
        }
    }
    return std::nullopt;
}

// Minutes and seconds that no clock shows, 25:00 to 59:59 ("5K 25:30"), or a pace of
// minutes and seconds per kilometre ("5:20/km"): the minutes, the seconds, whether per
// kilometre, and where they end.
struct MinutesSeconds {
    uint64_t minutes;
    uint64_t seconds;
    bool per_km;
    size_t end;
};
std::optional<MinutesSeconds> minutes_seconds(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1; };
    const size_t colon = start + (digit(start + 1) >= 0 ? 2 : 1);
    if ((start > 0 && chars[start - 1] == ':') || digit(start) < 0 || colon >= chars.size() || chars[colon] != ':' ||
        digit(colon + 1) < 0 || digit(colon + 2) < 0) {
        return std::nullopt;
    }
    MinutesSeconds race{0, static_cast<uint64_t>(digit(colon + 1) * 10 + digit(colon + 2)), false, colon + 3};
    for (size_t i = start; i < colon; ++i) {
        race.minutes = race.minutes * 10 + static_cast<uint64_t>(digit(i));
    }
    race.per_km = chars.substr(race.end, 3) == U"/km";
    race.end += race.per_km ? 3 : 0;
    if (race.minutes > 59 || race.seconds > 59 || (!race.per_km && race.minutes < 25) ||
        (race.end < chars.size() && (common::is_alphanumeric(chars[race.end]) || chars[race.end] == ':'))) {
        return std::nullopt;
    }
    return race;
}

// A quarter or a half of a year before its year, "Q1/2026" or "H2/2025": the letter, the
// period's number, the year and where it ends.
struct PeriodYear {
    char32_t letter;
    uint64_t period;
    uint64_t year;
    size_t end;
};
std::optional<PeriodYear> period_year(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1; };
    PeriodYear period{start < chars.size() ? chars[start] : 0, 0, 0, start + 7};
    if ((period.letter != 'Q' && period.letter != 'H') || digit(start + 1) < 1 ||
        digit(start + 1) > (period.letter == 'Q' ? 4 : 2) || start + 2 >= chars.size() || chars[start + 2] != '/') {
        return std::nullopt;
    }
    period.period = static_cast<uint64_t>(digit(start + 1));
    for (size_t i = start + 3; i < period.end; ++i) {
        if (digit(i) < 0) {
            return std::nullopt;
        }
        period.year = period.year * 10 + static_cast<uint64_t>(digit(i));
    }
    if (period.year < 1900 || period.year > 2099 ||
        (period.end < chars.size() && common::is_alphanumeric(chars[period.end]))) {
        return std::nullopt;
    }
    return period;
}

// An amount of rupees in lakhs or crores with the scale word in Latin letters ("₹1.2 Cr",
// "Rs. 500 crore"): the whole part, the decimal digits, whether crores, and where it ends.
struct RupeeScale {
    uint64_t whole;
    std::u32string_view decimals;
    bool crore;
    size_t end;
};
std::optional<RupeeScale> rupee_scale(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1; };
    size_t at = start;
    for (const std::u32string_view sign : {U"₹", U"Rs. ", U"Rs.", U"Rs ", U"Rs"}) {
        if (chars.substr(start, sign.size()) == sign) {
            at += sign.size();
            break;
        }
    }
    RupeeScale amount{0, {}, false, at};
    for (; amount.end < chars.size() && amount.end - at < 10 && (digit(amount.end) >= 0 || chars[amount.end] == ',');
         ++amount.end) {
        amount.whole =
            digit(amount.end) >= 0 ? amount.whole * 10 + static_cast<uint64_t>(digit(amount.end)) : amount.whole;
    }
    if (at == start || amount.end == at || digit(at) < 0 || chars[amount.end - 1] == ',') {
        return std::nullopt;
    }
    if (amount.end + 1 < chars.size() && chars[amount.end] == '.' && digit(amount.end + 1) >= 0) {
        const size_t from = ++amount.end;
        while (digit(amount.end) >= 0 && amount.end - from < 2) {
            ++amount.end;
        }
        amount.decimals = chars.substr(from, amount.end - from);
    }
    amount.end += amount.end < chars.size() && chars[amount.end] == ' ';
    for (const std::u32string_view word : {U"crores", U"Crores", U"crore", U"Crore", U"Cr", U"cr", U"lakhs", U"Lakhs",
                                           U"lakh", U"Lakh", U"lacs", U"lac"}) {
        const size_t end = amount.end + word.size();
        if (chars.substr(amount.end, word.size()) == word &&
            (end == chars.size() || !common::is_alphanumeric(chars[end]))) {
            amount.crore = word[0] == 'c' || word[0] == 'C';
            amount.end = end;
            return amount;
        }
    }
    return std::nullopt;
}

// The words that tell a cricket score.
constexpr std::u32string_view CRICKET_WORDS[] = {U"षटके", U"षटकांत", U"षटकात", U"षटकांमध्ये", U"धावा",
                                                 U"बळी", U"ओव्हर",  U"ov",    U"overs"};
// Whether a cricket word, or (where `team` counts) just before `pos` a team's capitals ("KKR"),
// stands within three words before `pos` (or, `forward`, after it).
bool cricket_near(std::u32string_view chars, size_t pos, bool forward, bool team) {
    const auto word_char = [](char32_t c) {
        return !text::is_lattice_space(c) && std::u32string_view(U"()[],;").find(c) == std::u32string_view::npos &&
               AROUND.stops.find(c) == std::u32string_view::npos;
    };
    for (int words = 0; words < 3; ++words) {
        while (forward ? pos < chars.size() && !word_char(chars[pos]) : pos > 0 && !word_char(chars[pos - 1])) {
            forward ? ++pos : --pos;
        }
        const size_t from = pos;
        while (forward ? pos < chars.size() && word_char(chars[pos]) && pos - from < 12
                       : pos > 0 && word_char(chars[pos - 1]) && from - pos < 12) {
            forward ? ++pos : --pos;
        }
        const std::u32string_view word = forward ? chars.substr(from, pos - from) : chars.substr(pos, from - pos);
        const bool capitals = team && words == 0 && word.size() >= 2 && word.size() <= 4 &&
                              std::all_of(word.begin(), word.end(), [](char32_t c) { return c >= 'A' && c <= 'Z'; });
        if (word.empty() || capitals ||
            std::find(std::begin(CRICKET_WORDS), std::end(CRICKET_WORDS), word) != std::end(CRICKET_WORDS)) {
            return !word.empty();
        }
    }
    return false;
}

// A cricket score at `start`, runs and up to ten wickets near a team or a cricket word; a team
// alone tells no score that may be a day and a month ("IPL 12/5").
// ("KKR 180/5", "245/7 (50 षटके)").
struct CricketScore {
    uint64_t runs;
    uint64_t wickets;
    size_t end;
};
std::optional<CricketScore> cricket_score(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1; };
    CricketScore score{0, 0, start};
    while (digit(score.end) >= 0 && score.end - start < 4) {
        score.runs = score.runs * 10 + static_cast<uint64_t>(digit(score.end++));
    }
    if (score.end == start || score.end - start > 3 || score.end >= chars.size() || chars[score.end] != '/' ||
        digit(score.end + 1) < 0) {
        return std::nullopt;
    }
    const size_t runs_end = score.end++;
    while (digit(score.end) >= 0 && score.end - runs_end < 3) {
        score.wickets = score.wickets * 10 + static_cast<uint64_t>(digit(score.end++));
    }
    const size_t end = score.end;
    const bool more =
        end < chars.size() &&
        (common::is_alphanumeric(chars[end]) || chars[end] == '/' ||
         (std::u32string_view(U".,:").find(chars[end]) != std::u32string_view::npos && digit(end + 1) >= 0));
    if (score.wickets > 10 || more ||
        !(cricket_near(chars, start, false, score.runs > 31) || cricket_near(chars, end, true, false))) {
        return std::nullopt;
    }
    return score;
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

// The readings that hang on the characters around their span, proposed at `start`.
void push_context(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::AroundReading> around = common::around_reading(chars, start, AROUND)) {
        push_words(out, around->end, [&] {
            return common::around_text(*around, cardinal_words(around->numbers[0]), cardinal_words(around->numbers[1]));
        });
    }
    if (const std::optional<CricketScore> score = cricket_score(chars, start)) {
        push_words(out, score->end,
                   [&] { return cardinal_words(score->wickets) + " बाद " + cardinal_words(score->runs); });
    }
    if (const std::optional<Inches> size = inches(chars, start)) {
        push_words(out, size->end, [&] {
            std::string words = size->feet ? cardinal_words(size->feet) + " फूट " : std::string();
            words += cardinal_words(size->whole);
            for (size_t i = 0; i < size->decimals.size(); ++i) {
                words += (i ? " " : " दशांश ") +
                         cardinal_words(static_cast<uint64_t>(common::digit_value(size->decimals[i], AROUND.zero)));
            }
            return words + " इंच";
        });
    }
    if (const std::optional<FiscalYear> fiscal = fiscal_year(chars, start)) {
        push_words(out, fiscal->end, [&] {
            const std::string words = "एफ वाय " + cardinal_words(fiscal->year);
            return fiscal->next ? words + " " + cardinal_words(*fiscal->next) : words;
        });
    }
    if (const std::optional<RupeeScale> amount = rupee_scale(chars, start)) {
        push_words(out, amount->end, [&] {
            std::string words = cardinal_words(amount->whole);
            for (size_t i = 0; i < amount->decimals.size(); ++i) {
                words += (i ? " " : " दशांश ") +
                         cardinal_words(static_cast<uint64_t>(common::digit_value(amount->decimals[i], AROUND.zero)));
            }
            return words + (amount->crore ? " कोटी " : " लाख ") + "रुपये";
        });
    }
    if (const std::optional<PeriodYear> period = period_year(chars, start)) {
        push_words(out, period->end, [&] {
            return std::string(serial::letter(period->letter).value_or(std::string_view())) + " " +
                   cardinal_words(period->period) + " " + cardinal_words(period->year);
        });
    }
    if (const std::optional<Section> section = lettered_section(chars, start)) {
        push_words(out, section->end, [&] {
            return cardinal_words(section->number) + " " +
                   std::string(serial::letter(section->letter).value_or(std::string_view()));
        });
    }
    if (const std::optional<MinutesSeconds> race = minutes_seconds(chars, start)) {
        push_words(out, race->end, [&] {
            const std::string minutes = cardinal_words(race->minutes) + " मिनिटे";
            const std::string words = race->seconds ? minutes + " " + cardinal_words(race->seconds) + " सेकंद" : minutes;
            return race->per_km ? words + " प्रति किलोमीटर" : words;
        });
    }
    push_clock_case(chars, start, out);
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
            time::classify(s, end, rebuilt);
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

        const std::optional<std::pair<size_t, size_t>> keyword = address::keyword_bounds(rest);
        const std::optional<size_t> city_end = address::city_prefix_end(rest);
        bool phone = is_digit(c0) || text::is_lattice_space(c0) || c0 == '(' || c0 == '+' || telephone::keywords().begins(rest);
        const bool first_digit = is_digit(c0);
        const bool date_start = c0 == '\'' || first_digit || date::words().begins(rest);
        const bool sign_start =
            first_digit || c0 == '-' || c0 == '~' || c0 == U'±' || c0 == 0x2212 || in(U"≈≥≤", c0);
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
                if (time_test && ((colon && !date_called) || dotted_clock)) {
                    time::classify(text, e, out);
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
        // A quote inside a word would end the tag's value early.
        if (word_stop(c) || c == '"') {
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

Mr::Mr() : punct_(common::DEFAULT_MARKS, {}, PUNCT_WEIGHT), classifiers_{&union_} {}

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
