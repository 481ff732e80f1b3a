#include "readings.h"

#include "datetime.h"
#include "lexical.h"
#include "numeric.h"
#include "quantities.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>
#include <functional>

namespace talvex_textnorm::lang::da {

namespace {

struct Pair {
    std::string_view key;
    std::string_view words;
};

constexpr std::array<Pair, 10> MEASURE_SIGNS = {{
    {"-", "minus "}, {"\u2212", "minus "}, {"~", "cirka "}, {"\u00B1", "plus-minus "}, {"+", "plus "},
    {"\u2248", "cirka "}, {"<", "under "}, {">", "over "}, {"\u2264", "højst "}, {"\u2265", "mindst "}}};

constexpr std::array<Pair, 14> PER_UNIT_ENDINGS = {{{"/h", " i timen"},
                                                    {"/time", " i timen"},
                                                    {"/t", " i timen"},
                                                    {"/min", " i minuttet"},
                                                    {"/kg", " per kilogram"},
                                                    {"/km", " per kilometer"},
                                                    {"/l", " per liter"},
                                                    {"/liter", " per liter"},
                                                    {"/kWh", " per kilowatt-time"},
                                                    {"/nat", " per nat"},
                                                    {"/stk", " per styk"},
                                                    {"/md", " om måneden"},
                                                    {"/glas", " per glas"},
                                                    {"/flaske", " per flaske"}}};

struct Scale {
    std::string_view suffix;
    std::string_view singular;
    std::string_view plural;
};

constexpr std::array<Scale, 16> SCALES = {{
    {"millioner", "million", "millioner"},
    {"million", "million", "millioner"},
    {"mio.", "million", "millioner"},
    {"mio", "million", "millioner"},
    {"mn", "million", "millioner"},
    {"milliarder", "milliard", "milliarder"},
    {"milliard", "milliard", "milliarder"},
    {"mia.", "milliard", "milliarder"},
    {"mia", "milliard", "milliarder"},
    {"mrd.", "milliard", "milliarder"},
    {"mrd", "milliard", "milliarder"},
    {"md", "milliard", "milliarder"},
    {"billioner", "billion", "billioner"},
    {"billion", "billion", "billioner"},
    {"bio.", "billion", "billioner"},
    {"bn", "milliard", "milliarder"},
}};

constexpr std::array<Pair, 7> ORDINAL_ENDINGS = {{
    {"ste", "1"}, {"den", "2"}, {"det", "2"}, {"je", "3"}, {"de", "4 10 20 30 40 50"}, {"te", "5 6"}, {"ende", "7 8 9"},
}};

constexpr std::array<std::string_view, 10> SHORT_TENS = {"", "", "", "", "", "halvtreds", "tres",
                                                         "halvfjerds", "firs", "halvfems"};

constexpr std::u32string_view CURRENCY_SIGNS = U"$€£¥₹₽₩₺₪₴₫৳₦₱฿֏";

using Reader = std::function<std::optional<Scored>(std::string_view)>;

// The byte offsets of the characters of `text` after its first one.
template <typename Visit>
void after_first_char(std::string_view text, Visit && visit) {
    if (text.empty()) {
        return;
    }
    size_t at = 0;
    text::next_char(text, at);
    while (at < text.size()) {
        if (!visit(at)) {
            return;
        }
        text::next_char(text, at);
    }
}

std::string_view strip_sign(std::string_view & text, size_t rows) {
    for (size_t i = 0; i < rows; ++i) {
        if (common::starts_with(text, MEASURE_SIGNS[i].key)) {
            text.remove_prefix(MEASURE_SIGNS[i].key.size());
            return MEASURE_SIGNS[i].words;
        }
    }
    return "";
}

std::optional<Scored> range_search(std::string_view rest, std::string_view sign, const Reader & read) {
    std::optional<Scored> found;
    after_first_char(rest, [&](size_t at) {
        const size_t length = dash_length(rest, at);
        if (length == 0) {
            return true;
        }
        const std::string_view left = numeric::trim_end(rest.substr(0, at));
        const std::optional<Scored> right = read(numeric::trim_start(rest.substr(at + length)));
        if (!right) {
            return true;
        }
        if (const std::optional<Scored> l = read(left)) {
            found = Scored{std::string(sign) + l->words + " til " + right->words, l->cost + right->cost};
            return false;
        }
        if (const std::optional<std::string> n = numeric::number(left, true)) {
            found = Scored{std::string(sign) + *n + " til " + right->words, right->cost};
            return false;
        }
        return true;
    });
    return found;
}

constexpr std::u32string_view CLOCK_MARKS = U":-\u2013\u2014";
constexpr std::u32string_view DATE_MARKS = U" \t\n\r\u00A0'-./\u2013\u2014\u2018\u2019";
constexpr std::u32string_view FRACTION_MARKS = U"/\u00BC\u00BD\u00BE\u2150\u2151\u2152\u2153\u2154\u2155\u2156\u2157"
                                               U"\u2158\u2159\u215A\u215B\u215C\u215D\u215E";

// The characters the dispatcher's gates look for, found in one pass over a span.
struct Marks {
    bool digit = false;
    bool letter = false;
    bool clock = false;
    bool date = false;
    bool currency = false;
    bool fraction = false;
    bool blank = false;
    bool roman = false;       // one of "CILMVX"
    bool stop_comma = false;  // "." or ","
    bool blank_dash = false;  // " " or "-"
    bool stop_at = false;     // "." or "@"
};

enum MarkBit : uint8_t {
    CLOCK_BIT = 1,
    DATE_BIT = 2,
    CURRENCY_BIT = 4,
    FRACTION_BIT = 8,
    BLANK_BIT = 16,
};

// The sets' ASCII members by character, so a span's ASCII characters (most of any span)
// are classified with one lookup; the tables are built from the sets themselves.
const std::array<uint8_t, 0x80> & ascii_marks() {
    static const std::array<uint8_t, 0x80> table = [] {
        std::array<uint8_t, 0x80> t{};
        for (char32_t c = 0; c < 0x80; ++c) {
            t[c] = static_cast<uint8_t>((text::among(CLOCK_MARKS, c) ? CLOCK_BIT : 0) |
                                        (text::among(DATE_MARKS, c) ? DATE_BIT : 0) |
                                        (text::among(CURRENCY_SIGNS, c) ? CURRENCY_BIT : 0) |
                                        (text::among(FRACTION_MARKS, c) ? FRACTION_BIT : 0) |
                                        (text::is_lattice_space(c) ? BLANK_BIT : 0));
        }
        return t;
    }();
    return table;
}

Marks marks_of(std::string_view text) {
    Marks m;
    const std::array<uint8_t, 0x80> & ascii = ascii_marks();
    uint8_t bits = 0;
    for (size_t at = 0; at < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[at]);
        if (b < 0x80) {
            ++at;
            bits |= ascii[b];
            m.digit = m.digit || common::is_ascii_digit(b);
            m.letter = m.letter || common::is_ascii_letter(b);
            m.roman = m.roman || b == 'C' || b == 'I' || b == 'L' || b == 'M' || b == 'V' || b == 'X';
            m.stop_comma = m.stop_comma || b == '.' || b == ',';
            m.blank_dash = m.blank_dash || b == ' ' || b == '-';
            m.stop_at = m.stop_at || b == '.' || b == '@';
            continue;
        }
        const char32_t c = text::next_char(text, at);
        m.letter = m.letter || common::is_alphabetic(c);
        m.clock = m.clock || text::among(CLOCK_MARKS, c);
        m.date = m.date || text::among(DATE_MARKS, c);
        m.currency = m.currency || text::among(CURRENCY_SIGNS, c);
        m.fraction = m.fraction || text::among(FRACTION_MARKS, c);
        m.blank = m.blank || text::is_lattice_space(c);
    }
    m.clock = m.clock || (bits & CLOCK_BIT) != 0;
    m.date = m.date || (bits & DATE_BIT) != 0;
    m.currency = m.currency || (bits & CURRENCY_BIT) != 0;
    m.fraction = m.fraction || (bits & FRACTION_BIT) != 0;
    m.blank = m.blank || (bits & BLANK_BIT) != 0;
    return m;
}

// A tyre size: 205/55 R16 is tohundrede og fem femoghalvtreds R seksten, the R glued or after
// a blank, ZR as well.
std::optional<std::string> tyre_size(std::string_view text) {
    const std::optional<common::TyreSize> size = common::tyre_size(text);
    if (!size) {
        return std::nullopt;
    }
    return *numeric::number(size->width, true) + " " + *numeric::number(size->ratio, true) + " " +
           std::string(size->letters) + " " + *numeric::number(size->rim, true);
}

// A quarter or a half of a year after a slash: Q1/2026 is Q et to tusind og seksogtyve.
std::optional<std::string> quarter(std::string_view text) {
    const std::optional<common::Quarter> part = common::quarter(text);
    if (!part) {
        return std::nullopt;
    }
    return std::string(part->letter) + " " + *numeric::number(part->part, false) + " " +
           *numeric::number(part->year, false);
}

// A pace, minutes and seconds per kilometre: 5:20/km and 5:20 min/km are fem tyve per
// kilometer, 5:05/km fem nul fem per kilometer.
std::optional<std::string> pace(std::string_view text) {
    const std::optional<common::Pace> time = common::pace(text, {U"/km", U" min/km", U"min/km"});
    if (!time) {
        return std::nullopt;
    }
    return *numeric::number(time->minutes, true) + (time->zero_tens ? " nul " : " ") +
           *numeric::number(time->seconds, true) + " per kilometer";
}

// Degrees, minutes and seconds, each one to three digits before its mark, then the letter of a
// direction: 55°40′N is femoghalvtreds grader fyrre minutter nord; an angle with its minutes
// needs none (12°34′).
std::optional<std::string> coordinate(std::string_view text) {
    static const common::CoordinateWords WORDS = {
        {"grader", "minutter", "sekunder"},
        {{"N", "nord"}, {"S", "syd"}, {"Ø", "øst"}, {"O", "øst"}, {"E", "øst"}, {"V", "vest"}, {"W", "vest"}}};
    const auto number = [](std::string_view digits) { return numeric::number(digits, true); };
    if (std::optional<std::string> place = common::coordinate_words(text, WORDS, number)) {
        return place;
    }
    return common::sideless_angle_words(text, WORDS.parts, number);
}

}  // namespace

// The dashes of `text`, counted once for the time readers. A time holds no dash and two
// colons at most (hours, minutes, seconds; no clock prefix or zone holds one), so a range
// of two times holds one dash and four colons at most.
size_t time_dashes(std::string_view text, bool & too_many_colons) {
    size_t colons = 0;
    size_t dashes = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        colons += text[at] == ':' ? 1 : 0;
        // Every dash begins with '-' or the byte 0xE2.
        const bool may_dash = text[at] == '-' || static_cast<unsigned char>(text[at]) == 0xE2;
        dashes += may_dash && dash_length(text, at) != 0 ? 1 : 0;
    }
    too_many_colons = colons > 2 * (std::min<size_t>(dashes, 1) + 1);
    return dashes;
}

std::vector<std::string> clock_category(std::string_view text) {
    std::vector<std::string> out;
    bool too_many_colons = false;
    const size_t dashes = time_dashes(text, too_many_colons);
    if (dashes > 1 || too_many_colons) {
        return out;
    }
    const auto add = [&out](std::string words) {
        if (!common::contains(out, words)) {
            out.push_back(std::move(words));
        }
    };
    // A time reads with and without "nul nul" or not at all.
    if (std::optional<std::string> words = datetime::clock(text, true)) {
        out.push_back(std::move(*words));
        if (std::optional<std::string> plain = datetime::clock(text, false)) {
            if (out.front() != *plain) {
                out.push_back(std::move(*plain));
            }
        }
    }
    // In a range a side written H.MM is a time too ("10.00-12.00", "kl. 8.30-16.00"): the
    // reader takes a full stop between hours and minutes after a clock prefix.
    const auto side = [](std::string_view part, bool zero) {
        // A side opens with the hour's digits or a clock prefix (or a blank before them).
        const char first = part.empty() ? '\0' : part[0];
        if (!common::is_ascii_digit(static_cast<unsigned char>(first)) && first != 'k' && first != 'K' &&
            first != ' ' && first != '\t' && first != '\n' && first != '\r' &&
            !common::starts_with(part, "\u00A0")) {
            return std::optional<std::string>();
        }
        // Opening with a digit, a time has a colon (or a full stop read after "kl. ") and
        // an hour is at most two digits.
        if (common::is_ascii_digit(static_cast<unsigned char>(first)) && part.size() > 2 &&
            part.find_first_of(":.") == std::string_view::npos) {
            return std::optional<std::string>();
        }
        std::optional<std::string> words = datetime::clock(part, zero);
        if (!words) {
            words = datetime::hour(part);
        }
        if (!words && part.find('.') != std::string_view::npos) {
            words = datetime::clock("kl. " + std::string(part), zero);
            if (words) {
                words->erase(0, std::string_view("klokken ").size());
            }
        }
        return words;
    };
    // Only a dash splits a range.
    if (dashes == 0) {
        return out;
    }
    after_first_char(text, [&](size_t at) {
        const size_t length = dash_length(text, at);
        if (length == 0) {
            return true;
        }
        const std::string_view left = numeric::trim_end(text.substr(0, at));
        const std::string_view right = numeric::trim_start(text.substr(at + length));
        // Two bare numbers running down are a score (3-0), no span of hours.
        if (common::is_score(left, right)) {
            return true;
        }
        // A side reads with and without "nul nul" or not at all: the second reading is
        // needed only when both sides read.
        std::array<std::optional<std::string>, 2> l = {side(left, true), std::nullopt};
        if (!l[0]) {
            return true;
        }
        std::array<std::optional<std::string>, 2> r = {side(right, true), std::nullopt};
        if (!r[0]) {
            return true;
        }
        l[1] = side(left, false);
        r[1] = side(right, false);
        for (const std::optional<std::string> & a : l) {
            for (const std::optional<std::string> & b : r) {
                if (a && b) {
                    add(*a + " til " + *b);
                }
            }
        }
        return true;
    });
    return out;
}

// A blood pressure: 120/80 mmHg is "hundrede og tyve over firs millimeter kviksølv".
std::optional<Scored> blood_pressure(std::string_view text) {
    constexpr std::string_view UNIT = " mmHg";
    const size_t slash = text.find('/');
    if (!common::ends_with(text, UNIT) || slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view lower = text.substr(slash + 1, text.size() - UNIT.size() - slash - 1);
    const std::optional<std::string> upper_words = numeric::number(text.substr(0, slash), false);
    const std::optional<std::string> lower_words = upper_words ? numeric::number(lower, false) : std::nullopt;
    if (!lower_words) {
        return std::nullopt;
    }
    return Scored{*upper_words + " over " + *lower_words + " millimeter kviksølv", 0.0};
}

std::optional<Scored> measure_category(std::string_view text) {
    if (std::optional<Scored> pressure = blood_pressure(text)) {
        return pressure;
    }
    const std::string_view sign = strip_sign(text, MEASURE_SIGNS.size());
    if (std::optional<Scored> range = range_search(text, sign, quantities::measure_core)) {
        return range;
    }
    if (const std::optional<Scored> reading = quantities::measure_core(text)) {
        return Scored{std::string(sign) + reading->words, reading->cost};
    }
    return std::nullopt;
}

std::optional<Scored> money_category(std::string_view text) {
    const std::string_view sign = strip_sign(text, 2);
    for (const Pair & ending : PER_UNIT_ENDINGS) {
        if (common::ends_with(text, ending.key)) {
            const std::optional<Scored> reading = quantities::money_core(text.substr(0, text.size() - ending.key.size()));
            if (!reading) {
                return std::nullopt;
            }
            return Scored{std::string(sign) + reading->words + std::string(ending.words), reading->cost};
        }
    }
    if (std::optional<Scored> range = range_search(text, sign, quantities::money_core)) {
        return range;
    }
    if (const std::optional<Scored> reading = quantities::money_core(text)) {
        return Scored{std::string(sign) + reading->words, reading->cost};
    }
    return std::nullopt;
}

std::optional<Scored> fraction_category(std::string_view text) {
    const std::string_view sign = strip_sign(text, 2);
    if (const std::optional<std::string> words = quantities::fraction_core(text)) {
        return Scored{std::string(sign) + *words, 0.0};
    }
    // The whole number before the fraction lies within a number's span.
    const size_t whole_end = numeric::number_span(text);
    std::optional<Scored> found;
    after_first_char(text, [&](size_t at) {
        if (at > whole_end) {
            return false;
        }
        const std::optional<std::string> whole = numeric::number(numeric::trim_end(text.substr(0, at)), true);
        const std::optional<std::string> part =
            whole ? quantities::fraction_core(numeric::trim_start(text.substr(at))) : std::nullopt;
        if (part) {
            found = Scored{std::string(sign) + *whole + " og " + *part, 0.0};
            return false;
        }
        return true;
    });
    return found;
}

// A reference number whose part after the slash keeps its leading zero: faktura 2024/0153 is to
// tusind og fireogtyve skråstreg nul et fem tre.
std::optional<Scored> zero_led_slash_pair(std::string_view text) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"nul", "et",   "to",  "tre",  "fire",
                                                                "fem", "seks", "syv", "otte", "ni"};
    const std::optional<common::SlashPair> pair = common::zero_led_slash_pair(text);
    const std::optional<std::string> first = pair ? numeric::number(pair->first, true) : std::nullopt;
    if (!first) {
        return std::nullopt;
    }
    return Scored{*first + " skråstreg " + common::digit_words(pair->second, DIGITS), 0.0};
}

// Two numbers with a slash that are no fraction: sæsonen 2023/24 is to tusind og treogtyve
// fireogtyve, sag 2021/1234 to tusind og enogtyve skråstreg et tusind tohundrede og fireogtredive.
std::optional<Scored> slash_pair_category(std::string_view text) {
    const std::optional<common::SlashPair> pair = common::slash_pair(text);
    if (!pair) {
        return zero_led_slash_pair(text);
    }
    // A season's years in four digits read as years.
    const auto words = [&pair](std::string_view part) {
        return pair->season && part.size() == 4 ? datetime::year(part) : numeric::number(part, true);
    };
    const std::optional<std::string> first = words(pair->first);
    const std::optional<std::string> second = words(pair->second);
    if (!first || !second) {
        return std::nullopt;
    }
    return Scored{*first + (pair->season ? " " : " skråstreg ") + *second, 0.0};
}

std::vector<Scored> decimal_category(std::string_view text) {
    std::vector<Scored> out;
    after_first_char(text, [&](size_t at) {
        const size_t length = dash_length(text, at);
        if (length == 0) {
            return true;
        }
        const std::optional<Scored> l = numeric::decimal(numeric::trim_end(text.substr(0, at)));
        const std::optional<Scored> r = l ? numeric::decimal(numeric::trim_start(text.substr(at + length))) : std::nullopt;
        if (r) {
            out.push_back({l->words + " til " + r->words, l->cost + r->cost});
            return false;
        }
        return true;
    });
    for (size_t i = 0; out.empty() && i < SCALES.size(); ++i) {
        const Scale & scale = SCALES[i];
        if (!common::ends_with(text, scale.suffix)) {
            continue;
        }
        const std::string_view num = numeric::drop_end_space(text.substr(0, text.size() - scale.suffix.size()));
        if (const std::optional<Scored> d = numeric::decimal(num)) {
            out.push_back({d->words + " " + std::string(scale.plural), d->cost});
        } else if (const std::optional<std::string> n = numeric::number(num, true)) {
            if (num != "1") {
                out.push_back({*n + " " + std::string(scale.plural), 0.0});
            } else if (!common::ends_with(scale.suffix, "er")) {
                out.push_back({*n + " " + std::string(scale.singular), 0.0});
            }
        }
    }
    if (out.empty()) {
        if (std::optional<Scored> d = numeric::decimal(text)) {
            out.push_back(std::move(*d));
        }
    }
    for (Scored & alternative : numeric::decimal_alternatives(text)) {
        out.push_back(std::move(alternative));
    }
    return out;
}

std::vector<Scored> ordinal_category(std::string_view text) {
    std::vector<Scored> out;
    if (text.empty()) {
        return out;
    }
    // A school class: 5.B is femte B, 3.b tredje b.
    const char letter = text.back();
    const std::string_view grade = text.substr(0, text.size() < 2 ? 0 : text.size() - 2);
    if (text.size() >= 3 && text.size() <= 4 && common::is_ascii_letter(static_cast<unsigned char>(letter)) &&
        text[grade.size()] == '.' && common::only_ascii_digits(grade) && numeric::unsigned_value(grade, 11)) {
        if (const std::optional<std::string> words = numeric::ordinal(grade)) {
            out.push_back({*words + " " + letter, 0.0});
        }
        return out;
    }
    // An ordinal before min: hvert 15. min is hvert femtende minut.
    if (common::ends_with(text, ". min")) {
        if (const std::optional<std::string> words = numeric::ordinal(text.substr(0, text.size() - 5))) {
            out.push_back({*words + " minut", 0.0});
        }
        return out;
    }
    const bool stop = text.back() == '.';
    // A range of ordinals: hver 4.–6. time is hver fjerde til sjette time.
    if (const std::optional<std::pair<std::string_view, std::string_view>> range = common::ordinal_range(text)) {
        const std::optional<std::string> first = numeric::ordinal(range->first);
        const std::optional<std::string> last = numeric::ordinal(range->second);
        if (first && last) {
            out.push_back({*first + " til " + *last, 0.0});
        }
        return out;
    }
    if (stop) {
        if (std::optional<std::string> words = numeric::ordinal(text.substr(0, text.size() - 1))) {
            out.push_back({std::move(*words), 0.0});
        }
    } else {
        for (const Pair & row : ORDINAL_ENDINGS) {
            if (!common::ends_with(text, row.key)) {
                continue;
            }
            std::string_view number = text.substr(0, text.size() - row.key.size());
            if (common::ends_with(number, ".")) {
                number.remove_suffix(1);
            }
            if (!common::contains(split_at(row.words, " "), number)) {
                continue;
            }
            if (row.key == "det") {
                out.push_back({"andet", 0.0});
            } else if (std::optional<std::string> words = numeric::ordinal(number)) {
                out.push_back({std::move(*words), 0.0});
            }
            break;
        }
        return out;
    }
    const std::string_view p = text.substr(0, text.size() - 1);
    if (p.size() == 4 && (common::starts_with(p, "19") || common::starts_with(p, "20"))) {
        if (const std::optional<std::string> words = numeric::ordinal(p.substr(2))) {
            out.push_back({std::string(p[0] == '1' ? "nitten hundrede og " : "to tusind og ") + *words, 0.0});
        }
    }
    const std::optional<uint64_t> v = numeric::unsigned_value(p, 1ULL << 16);
    if (!v) {
        return out;
    }
    if (*v >= 21 && *v <= 99 && *v % 10 == 1) {
        const std::optional<std::string> words = numeric::ordinal(p);
        if (words && common::starts_with(*words, "enog")) {
            out.push_back({"etog" + words->substr(4), 0.05});
        }
    }
    if (*v >= 50 && *v <= 90 && *v % 10 == 0) {
        out.push_back({std::string(SHORT_TENS[*v / 10]) + "ende", 0.05});
    }
    if (*v == 1000) {
        out.push_back({"et tusinde", 0.0});
    }
    return out;
}

std::vector<Reading> readings(std::string_view text) {
    std::vector<Reading> out;
    const auto add_all = [&out](std::vector<Scored> list, double base, uint32_t kind) {
        for (Scored & s : list) {
            out.push_back({std::move(s.words), base + s.cost, kind});
        }
    };
    const auto add_one = [&out](std::optional<Scored> s, double base, uint32_t kind) {
        if (s) {
            out.push_back({std::move(s->words), base + s->cost, kind});
        }
    };
    if (std::optional<std::string> reference = lexical::bible_reference(text)) {
        out.push_back({std::move(*reference), 1.01, WHITELIST});
    }
    // A number joined to a word makes one compound: 17-årig is syttenårig, 3-værelses treværelses.
    const size_t dash = text.find('-');
    const auto lower = [](char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; };
    if (dash != std::string_view::npos && dash > 0 && dash <= 3 && text.size() >= dash + 4 &&
        common::only_ascii_digits(text.substr(0, dash)) &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(dash) + 1, text.end(), lower)) {
        if (std::optional<std::string> n = numeric::number(text.substr(0, dash), false)) {
            out.push_back({*n + std::string(text.substr(dash + 1)), 1.1, CARDINAL});
        }
    }
    // So does a range, read with til: 12-15-årige is tolv til femtenårige.
    if (const std::optional<common::RangeCompound> range = common::range_compound(text)) {
        const std::optional<std::string> from = numeric::number(range->from, false);
        const std::optional<std::string> to = numeric::number(range->to, false);
        if (from && to) {
            out.push_back({*from + " til " + *to + std::string(range->word), 1.1, CARDINAL});
        }
    }
    // A decimal keeps its words apart from the word: 37,5-timers is syvogtredive komma fem timers.
    const size_t comma = text.find(',');
    if (dash != std::string_view::npos && comma != std::string_view::npos && comma > 0 && comma + 1 < dash &&
        dash <= 6 && text.size() >= dash + 4 && common::only_ascii_digits(text.substr(0, comma)) &&
        common::only_ascii_digits(text.substr(comma + 1, dash - comma - 1)) &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(dash) + 1, text.end(), lower)) {
        if (const std::optional<Scored> d = numeric::decimal(text.substr(0, dash))) {
            out.push_back({d->words + " " + std::string(text.substr(dash + 1)), 1.1 + d->cost, CARDINAL});
        }
    }
    // An inch mark before a compound's hyphen: 55"-tv is femoghalvtreds tommer tv.
    const size_t inch = text.find("\"-");
    if (inch != std::string_view::npos && inch > 0 && text.size() > inch + 2 &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(inch) + 2, text.end(),
                    [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; })) {
        const std::string_view amount = text.substr(0, inch);
        std::optional<std::string> n = numeric::number(amount, true);
        if (const std::optional<Scored> d = n ? std::nullopt : numeric::decimal(amount)) {
            n = d->words;
        }
        if (n) {
            out.push_back({*n + " tommer " + std::string(text.substr(inch + 2)), 1.05, MEASURE});
        }
    }
    // Capitals, a hyphen and digits name a model: F-16 is F seksten, AK-47 AK syvogfyrre; a
    // time zone takes its sign: UTC+2 is UTC plus to.
    const size_t sign = std::min(text.find_first_of("-+"), text.find("\u2212"));
    const size_t sign_end = sign < text.size() && text[sign] != '-' && text[sign] != '+' ? sign + 3 : sign + 1;
    if (sign != std::string_view::npos && sign > 0 && sign <= 3 && text.size() > sign_end && text.size() <= sign_end + 2 &&
        std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(sign), [](char c) { return c >= 'A' && c <= 'Z'; }) &&
        common::only_ascii_digits(text.substr(sign_end)) && text[sign_end] != '0') {
        const std::string_view letters = text.substr(0, sign);
        const bool zone = letters == "UTC" || letters == "GMT";
        if (zone || text[sign] == '-') {
            const std::string word = zone ? (text[sign] == '+' ? " plus " : " minus ") : " ";
            out.push_back({std::string(letters) + word + *numeric::number(text.substr(sign_end), true), 1.05, WHITELIST});
        }
    }
    // A seat or a runway: the capital after its number is a letter, no unit (sæde 23A, bane 27L,
    // RWY 27L).
    static constexpr std::string_view SEAT_WORDS[] = {"sæde", "Sæde",         "plads",        "Plads", "bane",
                                                      "Bane", "landingsbane", "Landingsbane", "RWY",   "Rwy"};
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos && text.size() >= blank + 3 && text.back() >= 'A' && text.back() <= 'Z' &&
        std::find(std::begin(SEAT_WORDS), std::end(SEAT_WORDS), text.substr(0, blank)) != std::end(SEAT_WORDS)) {
        const std::string_view digits = text.substr(blank + 1, text.size() - blank - 2);
        if (digits.size() <= 3 && common::only_ascii_digits(digits) && digits[0] != '0') {
            out.push_back({std::string(text.substr(0, blank + 1)) + *numeric::number(digits, true) + " " + text.back(),
                           1.01, WHITELIST});
        }
    }
    // An EAN code is read digit by digit: EAN 5701234567892.
    const std::string_view code = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    if ((text.substr(0, blank) == "EAN" || text.substr(0, blank) == "EAN:") && (code.size() == 8 || code.size() == 13)) {
        if (const std::optional<std::string> spoken = numeric::digits(code)) {
            out.push_back({std::string(text.substr(0, blank + 1)) + *spoken, 1.01, WHITELIST});
        }
    }
    // So is an emergency number after its call: Ring 112 is Ring et et to, Ring til 112 Ring til et et to.
    const size_t last_blank = text.rfind(' ');
    const std::string_view number = last_blank == std::string_view::npos ? "" : text.substr(last_blank + 1);
    if (common::contains(EMERGENCY_CALLS, text.substr(0, last_blank)) && (number == "112" || number == "114")) {
        if (const std::optional<std::string> spoken = numeric::digits(number)) {
            out.push_back({std::string(text.substr(0, last_blank + 1)) + *spoken, 1.01, WHITELIST});
        }
    }
    if (std::optional<std::string> place = coordinate(text)) {
        out.push_back({std::move(*place), 1.01, WHITELIST});
    }
    // A grouped number and up: 10 000+ is ti tusind plus.
    const std::u32string decoded = text::decode_utf8(text);
    if (const auto found = common::grouped_plus(decoded, 0, U". \u00A0\u202F"); found && found->end == decoded.size()) {
        if (std::optional<std::string> number = numeric::number(found->digits, false)) {
            out.push_back({*number + " plus", 1.01, WHITELIST});
        }
    }
    // Players against players: 1v1 is en mod en.
    if (const std::optional<std::pair<std::string_view, std::string_view>> sides = common::versus(text)) {
        out.push_back({*numeric::number(sides->first, true) + " mod " + *numeric::number(sides->second, true), 1.01,
                       WHITELIST});
    }
    // An age and up: 18+ is atten plus.
    if (text.size() >= 2 && text.size() <= 3 && text.back() == '+' && text[0] != '0' &&
        common::only_ascii_digits(text.substr(0, text.size() - 1))) {
        out.push_back({*numeric::number(text.substr(0, text.size() - 1), false) + " plus", 1.01, WHITELIST});
    }
    // A season and an episode: S01E05 is sæson et afsnit fem.
    if (const std::optional<common::NumberPair> parts = common::season_episode(text)) {
        out.push_back(
            {"sæson " + *numeric::number(parts->first, false) + " afsnit " + *numeric::number(parts->second, false),
             1.01, WHITELIST});
    }
    if (std::optional<std::string> size = tyre_size(text)) {
        out.push_back({std::move(*size), 1.01, WHITELIST});
    }
    // An engine oil's grade: 5W-30 is fem W tredive.
    if (const std::optional<common::OilGrade> grade = common::oil_grade_at(decoded, 0);
        grade && grade->end == decoded.size()) {
        out.push_back({*numeric::number(grade->cold, true) + " W " +
                           *numeric::number(grade->hot, true),
                       1.01, WHITELIST});
    }
    if (std::optional<std::string> per_km = pace(text)) {
        out.push_back({std::move(*per_km), 1.01, WHITELIST});
    }
    if (std::optional<std::string> part = quarter(text)) {
        out.push_back({std::move(*part), 1.01, WHITELIST});
    }
    // A rating, a decimal out of a whole number: 4,5/5 is fire komma fem ud af fem; a scale may
    // keep one decimal (3,7/4,0).
    const size_t slash = text.find('/');
    const std::string_view scale_text = slash != std::string_view::npos ? text.substr(slash + 1) : std::string_view();
    const size_t scale_comma = scale_text.find(',');
    const bool decimal_scale = scale_comma != std::string_view::npos && scale_comma > 0 && scale_comma <= 3 &&
                               scale_comma + 2 == scale_text.size() &&
                               common::only_ascii_digits(scale_text.substr(0, scale_comma)) &&
                               common::is_ascii_digit(static_cast<unsigned char>(scale_text.back()));
    if (slash != std::string_view::npos && text.find(',') < slash &&
        ((slash + 4 >= text.size() && common::only_ascii_digits(scale_text)) || decimal_scale)) {
        const std::optional<Scored> score = numeric::decimal(text.substr(0, slash));
        const std::optional<Scored> decimal = decimal_scale ? numeric::decimal(scale_text) : std::nullopt;
        const std::optional<std::string> scale =
            decimal_scale ? (decimal ? std::optional<std::string>(decimal->words) : std::nullopt)
                          : numeric::number(scale_text, true);
        if (score && scale) {
            out.push_back({score->words + " ud af " + *scale, 1.1 + score->cost, CARDINAL});
        }
    }
    // A dosage for morning, noon and night (and bedtime): 1-0-1 is en nul en.
    if ((text.size() == 5 || text.size() == 7) && text.find_first_not_of("0123456789-") == std::string_view::npos &&
        text[1] == '-' && text[3] == '-' && (text.size() == 5 || text[5] == '-') &&
        std::count(text.begin(), text.end(), '-') == static_cast<std::ptrdiff_t>(text.size() / 2)) {
        std::string doses;
        for (size_t i = 0; i < text.size(); i += 2) {
            doses += (doses.empty() ? "" : " ") + *numeric::number(text.substr(i, 1), true);
        }
        out.push_back({std::move(doses), 1.1, CARDINAL});
    }
    // A number of times: 2 x dagligt is to gange dagligt.
    if (common::ends_with(text, " x")) {
        const std::string_view count = text.substr(0, text.size() - 2);
        if (std::optional<std::string> times = numeric::number(count, false)) {
            out.push_back({count == "1" ? std::string("en gang") : *times + " gange", 1.1, CARDINAL});
        }
    }
    if (!common::all_ascii_digits(text)) {
        for (std::string & words : lexical::whitelist(text)) {
            const double weight = words.find(" til ") != std::string::npos ? 1.11 : 1.01;
            out.push_back({std::move(words), weight, WHITELIST});
        }
    }
    const Marks marks = marks_of(text);
    // A ruler's numeral in Roman letters or as an ordinal in digits: Christian IV, Frederik 10.
    if (marks.roman || (marks.digit && marks.blank && common::ends_with(text, "."))) {
        for (std::string & words : lexical::roman(text)) {
            out.push_back({std::move(words), 1.04, ROMAN});
        }
    }
    const bool digit = marks.digit;
    const bool letter = digit && marks.letter;
    if (digit) {
        if (marks.clock || common::starts_with(text, "kl") || common::starts_with(text, "Kl")) {
            for (std::string & words : clock_category(text)) {
                out.push_back({std::move(words), 1.05, CLOCK});
            }
        }
        if (letter || marks.date) {
            add_all(datetime::date(text), 1.08, DATE);
        }
    }
    // A vulgar fraction is a number too: ½ dl is en halv deciliter.
    if ((digit || marks.fraction) && !common::is_ascii_digit(static_cast<unsigned char>(text.back()))) {
        add_one(measure_category(text), 1.05, MEASURE);
    }
    if (digit) {
        // A price's ",-" is its own and no mark before the sentence's point: kr. 250,-.
        const bool whole_price = common::ends_with(text, ",-");
        if (letter || marks.currency || whole_price) {
            add_one(money_category(text), whole_price ? 1.03 : 1.05, MONEY);
        }
    }
    if (marks.fraction) {
        add_one(fraction_category(text), 1.05, FRACTION);
        add_one(slash_pair_category(text), 1.1, CARDINAL);
    }
    if (digit) {
        if (marks.stop_comma || letter) {
            add_all(decimal_category(text), 1.1, DECIMAL);
        }
        const char last = text.back();
        if (last == '.' || common::is_alphabetic(common::last_char(text))) {
            add_all(ordinal_category(text), 1.1, ORDINAL);
        }
        if (common::starts_with(text, "+") || common::starts_with(text, "(") ||
            (text.size() >= 4 && common::starts_with(text, "0045")) || marks.blank_dash) {
            for (std::string & words : lexical::telephone(text)) {
                out.push_back({std::move(words), 1.1, TELEPHONE});
            }
        }
        add_all(numeric::cardinal(text), 1.1, CARDINAL);
    }
    if (marks.stop_at || text[0] == '#' || text.find("://") != std::string_view::npos) {
        add_one(lexical::electronic(text), 1.11, ELECTRONIC);
    }
    if (!text.empty() && !marks.blank) {
        out.push_back({std::string(text), 100.0, VERBATIM});
    }
    return out;
}

}  // namespace talvex_textnorm::lang::da
