#include "cardinal.h"

#include "chars.h"
#include "date.h"
#include "number.h"

#include "../common.h"

#include "../../fatal.h"

#include <algorithm>

namespace talvex_textnorm::lang::sv::cardinal {

namespace {

constexpr int64_t WEIGHT = 1100000;
constexpr int32_t CARDINAL_ID = 750;
constexpr int32_t RANGE_ID = 700;
constexpr int64_t SERIAL_WEIGHT = 2000000;
constexpr int32_t SERIAL_ID = 1500;
// A digit string after a leading zero is spelled at any length; past this many digits the
// run is left to other readings, so that one start never proposes more than a bounded
// number of spans.
constexpr size_t MAX_SPELLED = 64;
// The longest serial span, and the longest base of a power: a longer run of letters and
// digits is no code a reader spells out, and the bound keeps each start's scan short.
constexpr size_t MAX_SERIAL = 64;

bool is_digit(char32_t c) {
    return common::is_ascii_digit(c);
}

bool is_alphanumeric(char32_t c) {
    return is_digit(c) || is_any_letter(c);
}

bool is_serial_separator(char32_t c) {
    return c == '-' || c == '.' || c == '/' || c == ':' || c == '_' || c == 0x2013;
}

bool is_range_dash(char32_t c) {
    return c == 0x2013 || c == 0x2014 || c == '-';
}

void close_cardinal(std::string & out) {
    out += "\" }";
}

std::string cardinal_tag(bool negative, const std::string & words) {
    std::string out = "cardinal { ";
    if (negative) {
        out += "negative: \"true\" ";
    }
    out += "integer: \"";
    out += words;
    close_cardinal(out);
    return out;
}

// The side of a range: the optional minus sign at `pos` and the digit runs after it.
struct Side {
    bool      negative = false;
    DigitRuns runs;
};

Side range_side(std::u32string_view chars, size_t pos) {
    Side side;
    side.negative = common::char_at(chars, pos) == '-';
    side.runs = digit_runs(chars, pos + (side.negative ? 1 : 0), false, true);
    return side;
}

void append_side(std::string & out, bool negative, const CardinalRecipe & recipe) {
    if (negative) {
        out += "minus ";
    }
    recipe.append(out);
}

// The power form at `pos`: the end of the base, and of the exponent digits with the
// position of their sign (or none); nothing when the form does not stand there.
struct Power {
    size_t base_end = 0;
    bool   negative = false;
    size_t digits = 0;
    size_t end = 0;
};

std::optional<Power> power_at(std::u32string_view chars, size_t pos) {
    Power power;
    size_t j = pos;
    while (j < chars.size() && j - pos < MAX_SERIAL && is_alphanumeric(chars[j])) {
        ++j;
    }
    if (j == pos || common::char_at(chars, j) != '^') {
        return std::nullopt;
    }
    power.base_end = j;
    size_t k = j + 1;
    const char32_t sign = common::char_at(chars, k);
    if (sign == 0x2212 || sign == '-') {
        power.negative = true;
        ++k;
    }
    power.digits = k;
    // The exponent is read only while it can still be a number of at most 24 digits
    // after its leading zeros.
    size_t significant = 0;
    while (k < chars.size() && is_digit(chars[k]) && significant <= number::MAX_DIGITS) {
        if (significant > 0 || chars[k] != '0') {
            ++significant;
        }
        ++k;
    }
    if (k == power.digits) {
        return std::nullopt;
    }
    power.end = k;
    return power;
}

// The end of the general serial span at `pos`, or `pos` when it holds no digit, or no
// letter and no separator, or runs past the bound.
// Whether the comma at `i` is a decimal comma after letters and digits from `pos`: PM2,5.
bool decimal_comma_at(std::u32string_view chars, size_t pos, size_t i) {
    return chars[i] == ',' && i > pos + 1 && is_any_letter(chars[pos]) && is_digit(chars[i - 1]) &&
           is_digit(common::char_at(chars, i + 1));
}

size_t serial_end(std::u32string_view chars, size_t pos) {
    bool digit = false, other = false;
    size_t i = pos;
    while (i < chars.size()) {
        const char32_t c = chars[i];
        if (is_digit(c)) {
            digit = true;
        } else if (is_any_letter(c)) {
            other = true;
        } else if (is_serial_separator(c) && i + 1 < chars.size() && is_alphanumeric(chars[i + 1])) {
            other = true;
        } else if (!decimal_comma_at(chars, pos, i)) {
            break;
        }
        if (++i - pos > MAX_SERIAL) {
            return pos;
        }
    }
    return digit && other ? i : pos;
}

std::string digits_as_written(std::u32string_view chars) {
    std::string out;
    common::append_chars(out, chars);
    return out;
}

// The words of one run of digits inside a serial code.
void append_serial_digits(std::string & out, std::u32string_view run) {
    const std::string digits = digits_as_written(run);
    if (digits.size() >= 2 && digits[0] == '0') {
        out += number::spell_digits(digits);
    } else if (!number::cardinal_into(out, digits, false, false)) {
        out += digits;
    }
}

// The end of a number grouped by points at `pos` (3.500.000), or 0: a first group of one to
// three digits without a leading zero, then whole groups of three, and no point or digit after.
size_t point_grouped_end(std::u32string_view chars, size_t pos) {
    size_t i = pos;
    while (i < chars.size() && i - pos < 3 && is_digit(chars[i])) {
        ++i;
    }
    if (i == pos || chars[pos] == '0') {
        return 0;
    }
    size_t digits = i - pos;
    while (common::char_at(chars, i) == '.' && i + 3 < chars.size() && is_digit(chars[i + 1]) &&
           is_digit(chars[i + 2]) && is_digit(chars[i + 3]) && digits + 3 <= number::MAX_DIGITS) {
        i += 4;
        digits += 3;
    }
    const char32_t next = common::char_at(chars, i);
    const bool grouped = digits > 3;
    const bool stops = !is_digit(next) && !(next == '.' && is_digit(common::char_at(chars, i + 1)));
    return grouped && stops ? i : 0;
}

}  // namespace

size_t range_dash_end(std::u32string_view chars, size_t pos) {
    if (is_range_dash(common::char_at(chars, pos))) {
        return pos + 1;
    }
    if (common::char_at(chars, pos) == ' ' && is_range_dash(common::char_at(chars, pos + 1)) &&
        common::char_at(chars, pos + 2) == ' ') {
        return pos + 3;
    }
    return 0;
}

void CardinalRecipe::append(std::string & out) const {
    if (!number::cardinal_into(out, ascii_digits(characters), common, en_million)) {
        fatal("Swedish digit run without a cardinal");
    }
}

std::string ascii_digits(std::u32string_view characters) {
    std::string out;
    for (char32_t c : characters) {
        if (is_digit(c)) {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int64_t million_adjustment(std::string_view digits) {
    int64_t adjustment = 0;
    size_t stop = digits.size();
    for (size_t group = 1; stop > 0; ++group) {
        const size_t start = stop >= 3 ? stop - 3 : 0;
        if (group >= 3) {
            unsigned value = 0;
            for (size_t i = start; i < stop; ++i) {
                value = value * 10 + static_cast<unsigned>(digits[i] - '0');
            }
            if (value == 1) {
                adjustment -= 1000;
            }
        }
        stop = start;
    }
    return adjustment;
}

DigitRuns digit_runs(std::u32string_view chars, size_t pos, bool common, bool en_million) {
    DigitRuns runs;
    const auto add = [&](size_t end) {
        const std::u32string_view characters = chars.substr(pos, end - pos);
        runs.items[runs.size++] = {characters, end, million_adjustment(ascii_digits(characters)), common, en_million};
    };
    if (pos >= chars.size() || !is_digit(chars[pos])) {
        return runs;
    }
    if (chars[pos] == '0') {
        add(pos + 1);
        return runs;
    }
    size_t digits = 0, group = 0;
    bool grouped = false;
    for (size_t i = pos; i < chars.size();) {
        const char32_t c = chars[i];
        if (is_digit(c)) {
            if (digits == number::MAX_DIGITS || (grouped && group == 3)) {
                break;
            }
            ++digits;
            ++group;
            ++i;
            if (!grouped || group == 3) {
                add(i);
            }
        } else if (c == ' ' && i + 1 < chars.size() && is_digit(chars[i + 1]) &&
                   (grouped ? group == 3 : group <= 3)) {
            grouped = true;
            group = 0;
            ++i;
        } else {
            break;
        }
    }
    return runs;
}

DigitRuns runs_with_points(std::u32string_view chars, size_t pos, bool common, bool en_million) {
    DigitRuns runs = digit_runs(chars, pos, common, en_million);
    const size_t end = point_grouped_end(chars, pos);
    if (end != 0 && runs.size < runs.items.size()) {
        const std::u32string_view characters = chars.substr(pos, end - pos);
        runs.items[runs.size++] = {characters, end, million_adjustment(ascii_digits(characters)), common, en_million};
    }
    return runs;
}

void classify(std::u32string_view chars, size_t pos, Sink & sink) {
    const bool negative = chars[pos] == '-';
    const size_t a = pos + (negative ? 1 : 0);
    if (a >= chars.size() || !is_digit(chars[a])) {
        return;
    }
    // A number of times before a word: 2 x dagligen is två gånger dagligen, 1 x en gång.
    size_t d = a;
    while (d < chars.size() && d - a < 3 && is_digit(chars[d])) {
        ++d;
    }
    if (!negative && chars[a] != '0' && d + 3 < chars.size() && chars.substr(d, 3) == U" x " &&
        is_any_letter(chars[d + 3])) {
        const std::string digits = ascii_digits(chars.substr(a, d - a));
        sink.push(d + 2, WEIGHT, CARDINAL_ID, [&digits] {
            const std::string times = digits == "1" ? std::string("en gång") : *number::cardinal(digits) + " gånger";
            return cardinal_tag(false, times);
        });
    }
    // A one before a noun of common gender is "en": 1 tablett is en tablett.
    static constexpr std::u32string_view COMMON_NOUNS[] = {
        U"tablett", U"kapsel", U"dos",    U"gång",   U"timme",  U"dag",      U"vecka", U"månad", U"person",  U"stjärna",
        U"portion", U"flaska", U"kopp",   U"minut",  U"sekund", U"bil",      U"bok",   U"man",   U"kvinna",  U"flicka",
        U"pojke",   U"son",    U"dotter", U"bror",   U"syster", U"vän",      U"hund",  U"katt",  U"stad",    U"sida",
        U"fråga",   U"match",  U"seger",  U"plats",  U"vinst",  U"lägenhet", U"natt",  U"säng",  U"biljett", U"väska",
        U"sjömil",  U"sked",   U"gäst",   U"droppe", U"påse",   U"tand",     U"nypa",  U"burk",  U"klyfta",  U"trappa"};
    // So is one before an adjective in -isk, whose neuter ends in -iskt: 1 nautisk mil.
    const std::u32string_view next = common::word_after(chars, d);
    const bool common_adjective = next.size() > 4 && next.substr(next.size() - 3) == U"isk";
    if (!negative && d == a + 1 && chars[a] == '1' &&
        (common_adjective ||
         std::find(std::begin(COMMON_NOUNS), std::end(COMMON_NOUNS), next) != std::end(COMMON_NOUNS))) {
        sink.push(d, WEIGHT - 10000, CARDINAL_ID, [] { return cardinal_tag(false, "en"); });
    }
    // An emergency number after its call is read digit by digit: Ring 112 is Ring ett ett två, Ringa
    // 112 Ringa ett ett två.
    const size_t call = a - std::min(a, common::word_before_blank(chars, a).size() + 1);
    if (!negative && call < a && !is_digit(common::char_at(chars, d)) &&
        common::called_emergency_number(text::encode_utf8(chars.substr(call, d - call)),
                                        {"Ring", "ring", "Ringa", "ringa", "Larma", "larma", "nödnumret"}, {"112"})) {
        const std::string digits = ascii_digits(chars.substr(a, d - a));
        sink.push(d, WEIGHT - 10000, CARDINAL_ID,
                  [&digits] { return cardinal_tag(false, number::spell_digits(digits)); });
    }
    // So is a customer's, an order's or a policy's number after its word: kundnummer 123456789.
    if (const std::optional<common::DigitWords> id = common::identifier_digits(
            chars, a, {U"kundnummer",        U"Kundnummer",        U"kundnummer:",        U"Kundnummer:",
                       U"ordernummer",       U"Ordernummer",       U"ordernummer:",       U"Ordernummer:",
                       U"försäkringsnummer", U"Försäkringsnummer", U"försäkringsnummer:", U"Försäkringsnummer:",
                       U"fakturanummer",     U"Fakturanummer",     U"fakturanummer:",     U"Fakturanummer:",
                       U"ärendenummer",      U"Ärendenummer",      U"ärendenummer:",      U"Ärendenummer:",
                       U"referensnummer",    U"Referensnummer",    U"referensnummer:",    U"Referensnummer:"},
            {"noll", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"});
        id && !negative) {
        sink.push(id->end, WEIGHT - 10000, CARDINAL_ID, [&id] { return cardinal_tag(false, id->words); });
    }
    // A bar code after EAN or GTIN is read digit by digit: EAN 4006381333931.
    const bool after_code_word = !negative && a >= 4 && chars[a - 1] == ' ' &&
                                 (chars.substr(a - 4, 3) == U"EAN" || (a >= 5 && chars.substr(a - 5, 4) == U"GTIN"));
    const size_t code_end = after_code_word ? common::digit_run_end(chars, a) : a;
    if (code_end - a >= 8 && code_end - a <= 14 && !is_alphanumeric(common::char_at(chars, code_end))) {
        const std::string digits = ascii_digits(chars.substr(a, code_end - a));
        sink.push(code_end, WEIGHT - 10000, CARDINAL_ID,
                  [&digits] { return cardinal_tag(false, number::spell_digits(digits)); });
    }
    const bool leading_zero = chars[a] == '0';
    int32_t k = 0;
    size_t m = 0, h = 0;
    char32_t separator = 0;
    for (size_t i = a; i < chars.size();) {
        const char32_t c = chars[i];
        if (is_digit(c)) {
            ++m;
            ++h;
            ++i;
            if (separator != 0 && h > 3) {
                return;  // a group of more than three digits after a separator
            }
            if (separator != 0 && h < 3) {
                continue;
            }
            const std::u32string_view written = chars.substr(a, i - a);
            if (!negative && separator == 0 && m >= 2 && leading_zero) {
                sink.push(i, WEIGHT, CARDINAL_ID + k++, [written] {
                    return cardinal_tag(false, number::spell_digits(digits_as_written(written)));
                });
            } else if (m <= number::MAX_DIGITS && !(m >= 2 && leading_zero)) {
                const int64_t adjustment = m <= 6 ? 0 : million_adjustment(ascii_digits(written));
                sink.push(i, WEIGHT + adjustment, CARDINAL_ID + k++, [negative, written] {
                    // A million-level group of one is "en miljon": "miljon" alone is no
                    // Swedish number.
                    std::string words;
                    number::cardinal_into(words, ascii_digits(written), false, true);
                    return cardinal_tag(negative, words);
                });
            }
            // Nothing further can be read: a grouped or signed number after a leading
            // zero, more than 24 digits, or a spelled run past its bound.
            if ((leading_zero && (negative || separator != 0 || m >= MAX_SPELLED)) ||
                (!leading_zero && m > number::MAX_DIGITS)) {
                return;
            }
        } else if ((c == ' ' || c == '.') && i + 1 < chars.size() && is_digit(chars[i + 1]) && h >= 1 &&
                   (separator == 0 ? h <= 3 : (h == 3 && c == separator))) {
            separator = c;
            h = 0;
            ++i;
        } else {
            return;
        }
    }
}

namespace {

// The years of a span written as two four-digit numbers, the second later ("1914-1918"),
// or none: such a span is said as years, never as two thousands.
std::optional<std::string> year_span(bool negative, const CardinalRecipe & l, const CardinalRecipe & r) {
    const auto year = [](std::u32string_view digits) {
        std::string text;
        for (const char32_t c : digits) {
            if (!is_digit(c)) {
                return std::string();
            }
            text.push_back(static_cast<char>(c));
        }
        return text.size() == 4 && text >= "1100" && text < "2100" ? text : std::string();
    };
    const std::string first = year(l.characters), second = year(r.characters);
    if (negative || first.empty() || second.empty() || second <= first) {
        return std::nullopt;
    }
    return *date::format_year(first) + " till " + *date::format_year(second);
}

// Whether a verb of a match's result stands before the pair at chars[start, end).
bool result_score(std::u32string_view chars, size_t start, size_t end) {
    return common::result_score(chars, start, end,
                                {U"vann", U"vinner", U"vunnit", U"förlorade", U"förlorar", U"förlorat", U"föll",
                                 U"slog", U"besegrade", U"slutade", U"slutar", U"spelade"},
                                {U"med", U"mot", U"borta", U"hemma"},
                                {U"mot", U"över", U"borta", U"hemma", U"i", U"efter"});
}

// Plurals of nouns of common gender often counted in a range: 1–2 tabletter is en till två tabletter.
bool common_plural_at(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view COMMON_PLURALS[] = {
        U"tabletter", U"kapslar", U"doser",    U"gånger",   U"timmar",    U"dagar",  U"veckor",
        U"månader",   U"minuter", U"sekunder", U"personer", U"portioner", U"koppar", U"matskedar"};
    return std::find(std::begin(COMMON_PLURALS), std::end(COMMON_PLURALS), common::word_after(chars, pos)) !=
           std::end(COMMON_PLURALS);
}

}  // namespace

void classify_range(std::u32string_view chars, size_t pos, Sink & sink) {
    const Side first = range_side(chars, pos);
    int32_t k = 0;
    for (const CardinalRecipe & left : first.runs) {
        // Years may take a dash between blanks too: 1990 – 2000.
        const bool spaced = common::char_at(chars, left.end) == ' ' &&
                            is_range_dash(common::char_at(chars, left.end + 1)) &&
                            common::char_at(chars, left.end + 2) == ' ';
        if (!spaced && !is_range_dash(common::char_at(chars, left.end))) {
            continue;
        }
        const Side second = range_side(chars, left.end + (spaced ? 3 : 1));
        for (const CardinalRecipe & right : second.runs) {
            const bool left_negative = first.negative, right_negative = second.negative;
            if (spaced && !year_span(left_negative || right_negative, left, right)) {
                continue;
            }
            CardinalRecipe l = left;
            const CardinalRecipe r = right;
            l.common = l.common || common_plural_at(chars, right.end);
            // No range runs down: 3-0 is a score, tre noll; after a verb of a match's result a rising
            // pair is one too (förlorade med 0–2 mot AIK).
            const bool score = !left_negative && !right_negative && !is_digit(common::char_at(chars, right.end)) &&
                               (common::is_score(l.characters, r.characters) ||
                                (common::is_score(r.characters, l.characters) && result_score(chars, pos, right.end)));
            sink.push(right.end, WEIGHT + left.weight_adjustment + right.weight_adjustment, RANGE_ID + k++,
                      [left_negative, right_negative, l, r, score] {
                          std::string out = "cardinal { integer: \"";
                          if (const std::optional<std::string> years =
                                  year_span(left_negative || right_negative, l, r)) {
                              out += *years;
                          } else {
                              append_side(out, left_negative, l);
                              out += score ? " " : " till ";
                              append_side(out, right_negative, r);
                          }
                          close_cardinal(out);
                          return out;
                      });
        }
    }
}

void classify_serial(std::u32string_view chars, size_t pos, Sink & sink) {
    size_t end = pos;
    if (const std::optional<Power> power = power_at(chars, pos)) {
        size_t significant = 0;
        for (size_t i = power->digits; i < power->end; ++i) {
            if (significant > 0 || chars[i] != '0') {
                ++significant;
            }
        }
        if (significant > number::MAX_DIGITS) {
            return;
        }
        end = power->end;
    } else {
        end = serial_end(chars, pos);
    }
    if (end == pos) {
        return;
    }
    sink.push(end, SERIAL_WEIGHT, SERIAL_ID, [chars, pos] {
        const std::optional<std::pair<size_t, std::string>> serial = render_serial(chars, pos);
        if (!serial) {
            fatal("Swedish serial reading without a text");
        }
        return serial->second;
    });
}

std::optional<std::pair<size_t, std::string>> render_serial(std::u32string_view chars, size_t pos) {
    if (pos >= chars.size()) {
        return std::nullopt;
    }
    std::string out = "cardinal { integer: \"";
    if (const std::optional<Power> power = power_at(chars, pos)) {
        const std::string base = digits_as_written(chars.substr(pos, power->base_end - pos));
        if (!number::cardinal_into(out, base, false, false)) {
            out += base;
        }
        out += " upphöjt till ";
        if (power->negative) {
            out += "minus ";
        }
        if (!number::cardinal_into(out, digits_as_written(chars.substr(power->digits, power->end - power->digits)),
                                   false, false)) {
            return std::nullopt;
        }
        close_cardinal(out);
        return std::make_pair(power->end, out);
    }
    const size_t end = serial_end(chars, pos);
    if (end == pos) {
        return std::nullopt;
    }
    bool first = true;
    const auto part = [&out, &first] {
        if (!first) {
            out += ' ';
        }
        first = false;
    };
    for (size_t i = pos; i < end;) {
        size_t j = i;
        if (is_any_letter(chars[i])) {
            while (j < end && is_any_letter(chars[j])) {
                ++j;
            }
            part();
            out += digits_as_written(chars.substr(i, j - i));
        } else if (is_digit(chars[i])) {
            while (j < end && is_digit(chars[j])) {
                ++j;
            }
            part();
            append_serial_digits(out, chars.substr(i, j - i));
        } else {
            j = i + 1;
            const bool between_digits = i > pos && j < end && is_digit(chars[i - 1]) && is_digit(chars[j]);
            if (chars[i] == '.' && between_digits) {
                part();
                out += "punkt";
            } else if (chars[i] == '/' && between_digits) {
                // (2021/1234: a case's number and year, no one number.)
                part();
                out += "snedstreck";
            } else if (chars[i] == ',') {
                part();
                out += "komma";
            }
        }
        i = j;
    }
    close_cardinal(out);
    return std::make_pair(end, out);
}

}  // namespace talvex_textnorm::lang::sv::cardinal

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_cardinal(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const bool negative = fields.size() == 2;
    if (negative && cursor.take("negative") != std::optional<std::string_view>("true")) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = cursor.take("integer");
    if ((fields.size() != 1 && !negative) || !integer || integer->empty() || !cursor.at_end()) {
        return std::nullopt;
    }
    return (negative ? "minus " : "") + std::string(*integer);
}

}  // namespace talvex_textnorm::lang::sv
