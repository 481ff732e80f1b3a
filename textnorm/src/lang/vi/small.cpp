#include "small.h"

#include "../common.h"
#include "chars.h"
#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"
#include "measure.h"
#include "money.h"
#include "numbers.h"
#include "units.h"
#include "../../text.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

namespace talvex_textnorm::lang::vi::taggers {

namespace {

using graph_utils::Cost;

constexpr int64_t BASE_WEIGHT = 1100000;
constexpr size_t  MAX_DIGITS = MAX_NUMBER_DIGITS;

// With `capital` the word before the number started the sentence: "Thứ 4" reads "Thứ tư".
std::string ordinal_tag(std::string_view words, bool capital) {
    std::string text = "ordinal { ";
    common::field(text, "integer", words);
    if (capital) {
        text += ' ';
        common::field(text, "capital", "true");
    }
    text += " }";
    return text;
}

std::string name_tag(std::string_view value) {
    std::string text;
    common::field(text, "name", value);
    return text;
}

// The amount taggers that may follow '~', in the order they are asked.
const std::array<const lattice::Classifier *, 5> & approx_inner() {
    static const money::Money       MONEY;
    static const measure::Measure   MEASURE;
    static const decimal::Decimal   DECIMAL;
    static const fraction::Fraction FRACTION;
    static const cardinal::Cardinal CARDINAL;
    static const std::array<const lattice::Classifier *, 5> INNER = {&MONEY, &MEASURE, &DECIMAL, &FRACTION, &CARDINAL};
    return INNER;
}

// The amount after '~' and its blanks, or none.
std::optional<size_t> amount_start(std::u32string_view chars, size_t position) {
    if (position + 1 >= chars.size() || chars[position] != U'~') {
        return std::nullopt;
    }
    size_t q = position + 1;
    while (q < chars.size() && text::is_lattice_space(chars[q])) {
        ++q;
    }
    return q < chars.size() ? std::optional<size_t>(q) : std::nullopt;
}

constexpr int64_t APPROX_BONUS = 1050000 - BASE_WEIGHT;

}  // namespace

namespace ordinal {

namespace {

// The day of the week that "T2" to "T7", "thứ 2" to "thứ 7", "CN" or a full name ("Thứ Sáu",
// "chủ nhật") at `at` names, and where it ends; none when a letter or digit runs on.
std::optional<std::pair<std::string_view, size_t>> short_day(std::u32string_view chars, size_t at) {
    static constexpr std::string_view DAYS[] = {"thứ hai", "thứ ba",  "thứ tư",  "thứ năm",
                                                "thứ sáu", "thứ bảy", "chủ nhật"};
    static constexpr std::u32string_view NAMES[] = {U"thứ hai", U"thứ ba",  U"thứ tư",  U"thứ năm",
                                                    U"thứ sáu", U"thứ bảy", U"chủ nhật"};
    const auto lower = [](char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; };
    const auto name_at = [&](std::u32string_view name) {
        if (at + name.size() > chars.size()) {
            return false;
        }
        for (size_t i = 0; i < name.size(); ++i) {
            if (lower(chars[at + i]) != name[i]) {
                return false;
            }
        }
        return true;
    };
    std::optional<std::pair<std::string_view, size_t>> day;
    if (char_at(chars, at, U'T') && at + 1 < chars.size() && chars[at + 1] >= U'2' && chars[at + 1] <= U'7') {
        day = {{DAYS[chars[at + 1] - U'2'], at + 2}};
    } else if (common::starts_with(chars, at, U"CN")) {
        day = {{DAYS[6], at + 2}};
    } else if (name_at(U"thứ ") && at + 4 < chars.size() && chars[at + 4] >= U'2' && chars[at + 4] <= U'7') {
        day = {{DAYS[chars[at + 4] - U'2'], at + 5}};
    } else if (const auto * name = std::find_if(std::begin(NAMES), std::end(NAMES), name_at); name != std::end(NAMES)) {
        day = {{DAYS[name - std::begin(NAMES)], at + name->size()}};
    }
    if (day && day->second < chars.size() && common::is_alphanumeric(chars[day->second])) {
        return std::nullopt;
    }
    return day;
}

// A range of days of the week: "T2-T6" thứ hai đến thứ sáu, "T2 - CN", "Thứ Sáu–Chủ Nhật".
void day_range(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const auto first = short_day(chars, position);
    if (!first || (position > 0 && common::is_alphanumeric(chars[position - 1]))) {
        return;
    }
    size_t at = first->second;
    const bool spaced = char_at(chars, at, U' ');
    at += spaced ? 1 : 0;
    if (!char_at(chars, at, U'-') && !char_at(chars, at, 0x2013)) {
        return;
    }
    at += 1;
    if (spaced != char_at(chars, at, U' ')) {
        return;
    }
    if (const auto last = short_day(chars, spaced ? at + 1 : at)) {
        out.push_back({name_tag(std::string(first->first) + " đến " + std::string(last->first)), last->second,
                       BASE_WEIGHT, 0});
    }
}

// The day after a slash of a list of days at `at`: a day as short_day reads one, or a lone
// digit of 2 to 7 ("Thứ 2/4/6" thứ hai, thứ tư, thứ sáu); and where it ends.
std::optional<std::pair<std::string_view, size_t>> listed_day(std::u32string_view chars, size_t at) {
    if (chars[at] >= U'2' && chars[at] <= U'7' && !common::is_alphanumeric(common::char_at(chars, at + 1))) {
        static constexpr std::string_view DAYS[] = {"thứ hai", "thứ ba", "thứ tư", "thứ năm", "thứ sáu", "thứ bảy"};
        return std::make_pair(DAYS[chars[at] - U'2'], at + 1);
    }
    return short_day(chars, at);
}

// A list of days of the week parted by slashes, a class's or a gym's days: "Thứ 2/4/6" and
// "T2/T4/T6" thứ hai, thứ tư, thứ sáu, "T7/CN"; at most the seven of a week.
void day_list(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    auto day = short_day(chars, position);
    if (!day || (position > 0 && common::is_alphanumeric(chars[position - 1]))) {
        return;
    }
    std::string words(day->first);
    const size_t first_end = day->second;
    size_t end = first_end;
    for (size_t days = 1;
         days < 7 && char_at(chars, end, U'/') && end + 1 < chars.size() && (day = listed_day(chars, end + 1));
         ++days) {
        words.append(", ").append(day->first);
        end = day->second;
    }
    // A slash and a digit after it make a date of the last ones ("thứ 2/4/2024").
    if (end > first_end && !(char_at(chars, end, U'/') && digit_at(chars, end + 1))) {
        out.push_back({name_tag(words), end, BASE_WEIGHT, 0});
    }
}

}  // namespace

void Ordinal::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    day_range(chars, position, out);
    day_list(chars, position, out);
    // "Thứ" too, as a sentence or a day of the week begins ("Thứ 4 tuần sau").
    const bool word = common::starts_with(chars, position, U"thứ ") || common::starts_with(chars, position, U"Thứ ");
    if (position + 4 >= chars.size() || !word || !digit_at(chars, position + 4)) {
        return;
    }
    const size_t first = position + 4;
    const bool capital = chars[position] == U'T';
    if (chars[first] == U'1') {
        out.push_back({ordinal_tag("nhất", capital), first + 1, BASE_WEIGHT, 0});
    } else if (chars[first] == U'4') {
        out.push_back({ordinal_tag("tư", capital), first + 1, BASE_WEIGHT, 0});
    }
    char digits[MAX_DIGITS] = {};
    for (size_t n = 0; n < MAX_DIGITS && digit_at(chars, first + n); ++n) {
        digits[n] = static_cast<char>(chars[first + n]);
        std::string words;
        if (const Cost cost = graph_utils::spell_cardinal_digits(digits, n + 1, words)) {
            out.push_back({ordinal_tag(words, capital), first + n + 1, BASE_WEIGHT + *cost, 0});
        }
    }
}

}  // namespace ordinal

namespace approx {

void Approx::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    const std::optional<size_t> q = amount_start(chars, position);
    if (!q) {
        return;
    }
    std::vector<lattice::Candidate> inner;
    for (const lattice::Classifier * tagger : approx_inner()) {
        inner.clear();
        tagger->candidates(chars, *q, inner);
        for (const lattice::Candidate & c : inner) {
            out.push_back({std::string(), c.end, c.weight + APPROX_BONUS, 0});
        }
    }
}

void Approx::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::optional<size_t> q = amount_start(chars, start);
    if (!q) {
        return;
    }
    std::vector<lattice::Candidate> inner;
    for (const lattice::Classifier * tagger : approx_inner()) {
        inner.clear();
        tagger->candidates(chars, *q, inner);
        for (lattice::Candidate & c : inner) {
            if (c.end == candidate.end && c.weight + APPROX_BONUS == candidate.weight) {
                tagger->materialize(chars, *q, c);
                candidate.text = "name: \"khoảng\" } tokens { " + c.text;
                return;
            }
        }
    }
}

}  // namespace approx

namespace power {

namespace {

constexpr int64_t NAMED_WEIGHT = 1050000;
constexpr int64_t EXPONENT_WEIGHT = 1060000;

// The words inside a cardinal tag text written by the cardinal writers.
std::string_view integer_words(std::string_view tag) {
    const size_t open = tag.find("integer: \"");
    if (open == std::string_view::npos || tag.size() < open + 10 + 3) {
        return {};
    }
    return tag.substr(open + 10, tag.size() - 3 - (open + 10));
}

// One exponent reading from `a` to `end`, priced by `cost`.
void exponent(std::u32string_view chars, size_t a, size_t end, const std::string & base, bool negative,
              const char * digits, size_t length, Cost cost, std::vector<lattice::Candidate> & out) {
    if (!cost) {
        return;
    }
    const bool grouped = chars.substr(a, end - a).find(U'.') != std::u32string_view::npos;
    std::string tag;
    const Cost spelled = grouped ? cardinal::Cardinal::spell_grouped(digits, length, false, tag)
                                 : cardinal::Cardinal::spell(digits, length, false, tag);
    if (!spelled) {
        return;
    }
    std::string value = base + " mũ " + (negative ? "âm " : "");
    value += integer_words(tag);
    out.push_back({name_tag(value), end, *cost + EXPONENT_WEIGHT, 0});
    // The unit after the power, at most one blank apart ("3 × 10⁸ m/s").
    const size_t u = end < chars.size() && chars[end] == U' ' ? end + 1 : end;
    measure::scan_unit(chars, u, [&](size_t unit_end, const measure::Unit & unit, int64_t) {
        if (unit_end < chars.size() && common::is_ascii_letter(chars[unit_end])) {
            return;
        }
        std::string spoken = value + " ";
        unit.write(spoken);
        out.push_back({name_tag(spoken), unit_end, *cost + EXPONENT_WEIGHT, 0});
    });
}

// The reading of an exponent written in superscripts at `s` after `base`: "x²" x bình
// phương, "10⁶" mười mũ sáu, "10⁻³" mười mũ âm ba.
void superscripts(std::u32string_view chars, size_t s, const std::string & base,
                  std::vector<lattice::Candidate> & out) {
    const bool negative = chars[s] == U'\u207B';
    const size_t a = negative ? s + 1 : s;
    char digits[MAX_DIGITS] = {};
    size_t length = 0;
    size_t m = a;
    for (; length < MAX_DIGITS && superscript_digit_at(chars, m) != 0; ++m) {
        digits[length++] = superscript_digit_at(chars, m);
    }
    if (superscript_digit_at(chars, m) != 0) {
        return;
    }
    if (!negative && length == 1 && (digits[0] == '2' || digits[0] == '3')) {
        out.push_back({name_tag(base + (digits[0] == '2' ? " bình phương" : " lập phương")), m, NAMED_WEIGHT, 0});
        return;
    }
    exponent(chars, a, m, base, negative, digits, length, graph_utils::cardinal_cost(digits, length), out);
}

}  // namespace

void Power::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    // A number in e-notation: "1,5e-3" một phẩy năm nhân mười mũ âm ba.
    if (const size_t end = common::e_notation_end(chars, position); end > position) {
        const std::optional<std::string> words = common::e_notation_words(
            text::encode_utf8(chars.substr(position, end - position)), ',', "nhân",
            [](std::string_view mantissa) -> std::optional<std::string> {
                const size_t comma = std::min(mantissa.find(','), mantissa.size());
                std::string spoken;
                if (!graph_utils::spell_cardinal_digits(mantissa.data(), comma, spoken)) {
                    return std::nullopt;
                }
                if (comma < mantissa.size()) {
                    spoken += " phẩy ";
                    graph_utils::spoken_fraction(text::decode_utf8(mantissa.substr(comma + 1)), spoken);
                }
                return spoken;
            },
            [](bool minus, std::string_view exponent) -> std::optional<std::string> {
                std::string spoken = minus ? "mười mũ âm " : "mười mũ ";
                return graph_utils::spell_cardinal_digits(exponent.data(), exponent.size(), spoken)
                           ? std::optional(spoken)
                           : std::nullopt;
            });
        if (words) {
            out.push_back({name_tag(*words), end, NAMED_WEIGHT, 0});
        }
    }
    // A whole number before superscripts: "10⁶".
    if (digit_at(chars, position) && (position == 0 || !digit_at(chars, position - 1))) {
        char digits[MAX_DIGITS] = {};
        size_t length = 0;
        size_t r = position;
        for (; length < MAX_DIGITS && digit_at(chars, r); ++r) {
            digits[length++] = static_cast<char>(chars[r]);
        }
        std::string tag;
        const bool spelled = static_cast<bool>(cardinal::Cardinal::spell(digits, length, false, tag));
        if (spelled && superscript_at(chars, r)) {
            superscripts(chars, r, std::string(integer_words(tag)), out);
        }
        // A negative whole power after a caret: "10^-3" mười mũ âm ba.
        const size_t a = r + 2;
        size_t power_end = a;
        while (digit_at(chars, power_end)) {
            ++power_end;
        }
        // (The caret's place may lie past the text's end: "10¹" closing it.)
        const bool whole =
            power_end >= chars.size() || !(text::among(U".,", chars[power_end]) && digit_at(chars, power_end + 1));
        if (spelled && whole && a < chars.size() && chars[r] == U'^' &&
            (chars[r + 1] == U'-' || chars[r + 1] == 0x2212)) {
            char power[MAX_DIGITS] = {};
            size_t n = 0;
            for (size_t m = a; n < MAX_DIGITS && digit_at(chars, m); ++m) {
                power[n++] = static_cast<char>(chars[m]);
                exponent(chars, a, m + 1, std::string(integer_words(tag)), true, power, n,
                         graph_utils::cardinal_cost(power, n), out);
            }
        }
    }
    for (size_t i = 0; i < 4 && position + i < chars.size() && common::is_ascii_letter(chars[position + i]); ++i) {
        const size_t caret = position + i + 1;
        std::string base;
        common::append_chars(base, chars.substr(position, i + 1));
        // A variable with superscripts is one letter that no unit ends: "x²", not "m/s²".
        if (superscript_at(chars, caret)) {
            const char32_t before = position > 0 ? chars[position - 1] : U' ';
            if (i == 0 && !common::is_ascii_letter(before) && before != U'/') {
                superscripts(chars, caret, base, out);
            }
            continue;
        }
        if (caret + 1 >= chars.size() || chars[caret] != U'^') {
            continue;
        }
        const size_t e = caret + 1;
        const bool negative = chars[e] == U'-' || chars[e] == 0x2212;
        const size_t a = negative ? e + 1 : e;
        if (chars[e] == U'2') {
            out.push_back({name_tag(base + " bình phương"), e + 1, NAMED_WEIGHT, 0});
        } else if (chars[e] == U'3') {
            out.push_back({name_tag(base + " lập phương"), e + 1, NAMED_WEIGHT, 0});
        }
        if (!digit_at(chars, a)) {
            continue;
        }
        if (chars[a] != U'0') {
            Digits grouped;
            read_dot_groups(chars, a, grouped, [&](size_t m) {
                exponent(chars, a, m, base, negative, grouped.bytes, grouped.length,
                         graph_utils::dot_cost(grouped.bytes, grouped.length), out);
                return false;
            });
        }
        char digits[MAX_DIGITS] = {};
        size_t length = 0;
        for (size_t m = a; length < MAX_DIGITS && digit_at(chars, m); ++m) {
            digits[length++] = static_cast<char>(chars[m]);
            exponent(chars, a, m + 1, base, negative, digits, length, graph_utils::cardinal_cost(digits, length),
                     out);
        }
    }
}

}  // namespace power

namespace {

// Below a clock time's and a fraction's weight.
constexpr int64_t READ_OVER_WEIGHT = 1000000;

// The cardinal words of a digit run.
std::string run_words(std::u32string_view digits) {
    std::string bytes;
    common::append_chars(bytes, digits);
    std::string words;
    graph_utils::spoken_number(bytes.data(), bytes.size(), false, words);
    return words;
}

// A part of a house's or a document's number: one of three digits or more led by zero digit by
// digit ("0153" không một năm ba), another as a number ("05" năm).
std::string part_words(std::u32string_view digits) {
    if (digits.size() > 2 && digits[0] == U'0') {
        std::string words;
        graph_utils::spoken_fraction(digits, words);
        return words;
    }
    return run_words(digits);
}

// The words of a lane or a house before its number: "ngõ 34/5", "số nhà 12/3".
constexpr std::u32string_view ADDRESS_WORDS[] = {U"ngõ",     U"ngách",   U"hẻm",      U"kiệt",    U"số nhà", U"nhà số",
                                                 U"Ngõ",     U"Ngách",   U"Hẻm",      U"Kiệt",    U"Số nhà", U"Nhà số",
                                                 U"địa chỉ", U"Địa chỉ", U"địa chỉ:", U"Địa chỉ:"};

// The words of a room before its number: "phòng B2.05".
constexpr std::u32string_view ROOM_WORDS[] = {U"phòng", U"Phòng", U"P."};

}  // namespace

namespace verse {

// The books as the Vietnamese Bibles name them, with and without hyphens.
constexpr std::initializer_list<std::u32string_view> BOOKS = {
    U"Sáng thế ký", U"Sáng-thế Ký", U"Xuất Ê-díp-tô Ký", U"Thi thiên", U"Thi-thiên", U"Thánh vịnh", U"Châm ngôn",
    U"Châm-ngôn",   U"Ê-sai",       U"Ma-thi-ơ",         U"Mác",       U"Lu-ca",     U"Giăng",      U"Gioan",
    U"Công vụ",     U"Công-vụ",     U"Rô-ma",            U"Hê-bơ-rơ",  U"Khải huyền", U"Khải-huyền",
};

void Verse::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    const std::optional<common::ChapterVerse> reference = common::chapter_verse(chars, position, BOOKS, U'0');
    if (!reference) {
        return;
    }
    const size_t colon = common::digit_run_end(chars, position);
    const std::string words = "chương " + run_words(chars.substr(position, colon - position)) + " câu " +
                              run_words(chars.substr(colon + 1, reference->end - colon - 1));
    out.push_back({name_tag(words), reference->end, READ_OVER_WEIGHT, 0});
    // A range of verses: "Ma-thi-ơ 5:3-12".
    const size_t last = char_at(chars, reference->end, U'-') ? common::digit_run_end(chars, reference->end + 1)
                                                             : reference->end;
    if (last > reference->end + 1 && last - reference->end <= 4 && !digit_at(chars, last)) {
        const std::string to = run_words(chars.substr(reference->end + 1, last - reference->end - 1));
        out.push_back({name_tag(words + " đến " + to), last, READ_OVER_WEIGHT, 0});
    }
}

}  // namespace verse

namespace over {

void Over::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    // A rating in stars, the filled ones first: "★★★★☆" bốn trên năm sao.
    if (char_at(chars, position, U'★') && (position == 0 || chars[position - 1] != U'★')) {
        size_t filled = position;
        while (char_at(chars, filled, U'★')) {
            ++filled;
        }
        size_t end = filled;
        while (char_at(chars, end, U'☆')) {
            ++end;
        }
        // One star before a number names the rating ("★4,5" sao bốn phẩy năm).
        if (end == position + 1 && digit_at(chars, end)) {
            out.push_back({name_tag("sao"), end, READ_OVER_WEIGHT, 0});
        } else if (end - position <= 9) {
            const auto words = [](size_t n) { return run_words(std::u32string(1, static_cast<char32_t>(U'0' + n))); };
            const std::string total = end > filled ? " trên " + words(end - position) : std::string();
            out.push_back({name_tag(words(filled - position) + total + " sao"), end, READ_OVER_WEIGHT, 0});
        }
        return;
    }
    if (position > 0 && (digit_at(chars, position - 1) || char_at(chars, position - 1, U'/'))) {
        return;
    }
    const size_t whole = common::digit_run_end(chars, position);
    // A pace, minutes and seconds per kilometre: "5:20/km" năm phút hai mươi giây một ki lô mét.
    if (whole > position && whole - position <= 2 && char_at(chars, whole, U':') && digit_at(chars, whole + 1) &&
        chars[whole + 1] <= U'5' && digit_at(chars, whole + 2) && common::starts_with(chars, whole + 3, U"/km") &&
        !common::is_ascii_letter(common::char_at(chars, whole + 6))) {
        std::string words = run_words(chars.substr(position, whole - position)) + " phút";
        if (chars[whole + 1] != U'0' || chars[whole + 2] != U'0') {
            const size_t tens = chars[whole + 1] == U'0' ? 1 : 0;
            words += " " + run_words(chars.substr(whole + 1 + tens, 2 - tens)) + " giây";
        }
        out.push_back({name_tag(words + " một ki lô mét"), whole + 6, READ_OVER_WEIGHT, 0});
        return;
    }
    // A race time with its hundredths: "1:23,45" một phút hai mươi ba giây bốn mươi lăm, the
    // fraction said as a number, or digit by digit after a zero ("0:58,05" năm mươi tám giây không năm).
    if (const std::optional<common::TimedRace> race = common::timed_race(chars, position);
        race && !race->fraction.empty()) {
        const std::u32string fraction = text::decode_utf8(race->fraction);
        std::string words = race->minutes == "0" ? "" : run_words(text::decode_utf8(race->minutes)) + " phút ";
        words += run_words(text::decode_utf8(race->seconds)) + " giây";
        if (fraction[0] == U'0') {
            for (const char32_t digit : fraction) {
                words += " " + run_words(std::u32string(1, digit));
            }
        } else {
            words += " " + run_words(fraction);
        }
        out.push_back({name_tag(words), race->end, READ_OVER_WEIGHT, 0});
        return;
    }
    // A scale, one over a number of three digits or more, grouped or not ("1:25.000" một phần
    // hai mươi lăm nghìn), or 1 over one of two after a word of a ratio ("tỉ lệ 1:10"); a clock
    // time has two digits after its colon, and another ratio is said as its pair ("tỉ lệ 70:30"
    // bảy mươi ba mươi).
    if (whole > position && whole - position <= 2 && char_at(chars, whole, U':') && digit_at(chars, whole + 1) &&
        chars[whole + 1] != U'0') {
        const size_t run = common::digit_run_end(chars, whole + 1);
        const size_t grouped = common::grouped_number_end(chars, whole + 1, U'.');
        const size_t end = grouped > run ? grouped : run;
        if ((grouped > run || run - whole > 3 ||
             (run - whole == 3 && whole == position + 1 && chars[position] == U'1' &&
              after_ratio_word(chars, position))) &&
            !digit_at(chars, end) && !(char_at(chars, end, U',') && digit_at(chars, end + 1))) {
            const std::u32string digits = grouped > run
                                              ? *common::grouped_digits(chars.substr(whole + 1, end - whole - 1), U'.')
                                              : std::u32string(chars.substr(whole + 1, end - whole - 1));
            const std::string left = run_words(chars.substr(position, whole - position));
            out.push_back({name_tag(left + " phần " + run_words(digits)), end, READ_OVER_WEIGHT, 0});
            return;
        }
    }
    // A tyre's width over its profile, before R and its rim: "205/55 R16" hai trăm linh năm
    // trên năm mươi lăm.
    const size_t rim = char_at(chars, position + 6, U' ') ? position + 7 : position + 6;
    if (whole == position + 3 && char_at(chars, whole, U'/') && common::digit_run_end(chars, whole + 1) == whole + 3 &&
        char_at(chars, rim, U'R') && digit_at(chars, rim + 1)) {
        const std::string words =
            run_words(chars.substr(position, 3)) + " trên " + run_words(chars.substr(whole + 1, 2));
        out.push_back({name_tag(words), whole + 3, READ_OVER_WEIGHT, 0});
        return;
    }
    // A document's number, perhaps its year, and after a slash its issuer's capitals:
    // "15/2024/QĐ-UBND" mười lăm trên hai nghìn hai mươi tư trên QĐ-UBND, the capitals as written.
    if (whole > position && whole - position <= 5 && char_at(chars, whole, U'/')) {
        std::string words = part_words(chars.substr(position, whole - position));
        size_t end = whole;
        if (common::digit_run_end(chars, whole + 1) == whole + 5 && char_at(chars, whole + 5, U'/')) {
            words += " trên " + run_words(chars.substr(whole + 1, 4));
            end = whole + 5;
        }
        const auto capital = [&](size_t at) {
            const char32_t c = common::char_at(chars, at);
            return (c >= U'A' && c <= U'Z') || c == U'Đ';
        };
        if (capital(end + 1) && capital(end + 2)) {
            out.push_back({name_tag(words + " trên"), end + 1, READ_OVER_WEIGHT, 0});
            return;
        }
    }
    // A house number after the word of its lane or house, its parts over slashes: "ngõ 34/5"
    // ba mươi tư trên năm, "số nhà 45/2/1".
    // So is a document's number after số with a part of three digits or more, "hóa đơn số 2024/117",
    // though a ratio's or a fraction's số keeps its reading (tỷ số 2/1, phân số 3/4, số 3/4 cốc).
    const bool numbered = (whole - position >= 3 || common::digit_run_end(chars, whole + 1) >= whole + 4) &&
                          common::any_word_before(chars, position, std::array<std::u32string_view, 2>{U"số", U"Số"}) &&
                          !common::any_word_before(chars, position - 3,
                                                   std::array<std::u32string_view, 4>{U"tỷ", U"Tỷ", U"phân", U"Phân"});
    if (whole > position && whole - position <= 4 && char_at(chars, whole, U'/') &&
        (numbered || common::any_word_before(chars, position, ADDRESS_WORDS))) {
        constexpr size_t MOST_PARTS = 4;
        constexpr size_t MOST_DIGITS = 4;
        std::string words = part_words(chars.substr(position, whole - position));
        size_t end = whole;
        bool short_parts = true;
        for (size_t parts = 1; parts < MOST_PARTS && char_at(chars, end, U'/') && digit_at(chars, end + 1); ++parts) {
            const size_t part_end = common::digit_run_end(chars, end + 1);
            short_parts = short_parts && part_end - end - 1 <= MOST_DIGITS;
            words += " trên " + part_words(chars.substr(end + 1, std::min(part_end - end - 1, MOST_DIGITS)));
            end = part_end;
        }
        // A capital may close the last part: "ngõ 34/5A".
        const char32_t after = common::char_at(chars, end);
        if (after >= U'A' && after <= U'Z' && !common::is_alphanumeric(common::char_at(chars, end + 1))) {
            words += ' ';
            text::append_utf8(words, after);
            ++end;
        }
        if (end > whole && short_parts && !char_at(chars, end, U'/') &&
            !common::is_alphanumeric(common::char_at(chars, end))) {
            out.push_back({name_tag(words), end, READ_OVER_WEIGHT, 0});
            return;
        }
    }
    // A room's floor and number after phòng, perhaps after its block's capital: "phòng B2.05"
    // B hai chấm không năm.
    const bool capital_before = position > 0 && chars[position - 1] >= U'A' && chars[position - 1] <= U'Z';
    const size_t room_word_end = capital_before ? position - 1 : position;
    const size_t room = common::digit_run_end(chars, whole + 1);
    if (whole > position && whole - position <= 2 && char_at(chars, whole, U'.') && room > whole + 1 &&
        room - whole - 1 <= 2 && !char_at(chars, room, U'.') && !char_at(chars, room, U',') &&
        !char_at(chars, room, U'/') && !common::is_alphanumeric(common::char_at(chars, room)) &&
        !(room_word_end > 0 && common::is_alphanumeric(chars[room_word_end - 1])) &&
        common::any_word_before(chars, room_word_end, ROOM_WORDS)) {
        std::string words = run_words(chars.substr(position, whole - position)) + " chấm";
        if (chars[whole + 1] == U'0') {
            for (size_t i = whole + 1; i < room; ++i) {
                words += " " + run_words(chars.substr(i, 1));
            }
        } else {
            words += " " + run_words(chars.substr(whole + 1, room - whole - 1));
        }
        out.push_back({name_tag(words), room, READ_OVER_WEIGHT, 0});
        return;
    }
    // Round the clock: "24/7".
    if (chars.substr(position, 4) == U"24/7" && !digit_at(chars, position + 4) &&
        !char_at(chars, position + 4, U'/')) {
        out.push_back({name_tag("hai mươi tư trên bảy"), position + 4, READ_OVER_WEIGHT, 0});
        return;
    }
    // A school year or a season, a year and the next: "2023/2024" as "2023-2024".
    if (whole == position + 4 && char_at(chars, whole, U'/') && common::digit_run_end(chars, whole + 1) == whole + 5 &&
        !char_at(chars, whole + 5, U'/')) {
        const auto year = [&](size_t at) {
            int value = 0;
            for (size_t i = at; i < at + 4; ++i) {
                value = value * 10 + static_cast<int>(chars[i] - U'0');
            }
            return value;
        };
        const int from = year(position);
        const int to = year(whole + 1);
        if (from >= 1900 && to == from + 1) {
            const std::string words =
                run_words(chars.substr(position, 4)) + " đến " + run_words(chars.substr(whole + 1, 4));
            out.push_back({name_tag(words), whole + 5, READ_OVER_WEIGHT, 0});
            return;
        }
    }
    // A decimal over a whole number, a rating: "4.5/5", "4,5/5".
    if (whole == position || whole - position > 3 || !(char_at(chars, whole, U'.') || char_at(chars, whole, U','))) {
        return;
    }
    const size_t fraction = common::digit_run_end(chars, whole + 1);
    const size_t below = common::digit_run_end(chars, fraction + 1);
    if (fraction == whole + 1 || fraction - whole > 3 || !char_at(chars, fraction, U'/') || below == fraction + 1 ||
        below - fraction > 4 || char_at(chars, below, U'/') || char_at(chars, below, U'.') ||
        char_at(chars, below, U',') || digit_at(chars, below)) {
        return;
    }
    std::string words = run_words(chars.substr(position, whole - position)) + " phẩy ";
    graph_utils::spoken_fraction(chars.substr(whole + 1, fraction - whole - 1), words);
    words += " trên " + run_words(chars.substr(fraction + 1, below - fraction - 1));
    out.push_back({name_tag(words), below, READ_OVER_WEIGHT, 0});
}

}  // namespace over

}  // namespace talvex_textnorm::lang::vi::taggers
