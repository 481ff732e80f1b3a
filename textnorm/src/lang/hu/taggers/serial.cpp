/*
 * Reads compact mixes of digits, letters and signs: powers, e-notation, time zone offsets,
 * formulas, episodes, versions and product codes. The entry point tries powers, zone offsets and
 * e-notation first and stops at the first success, because the looser readers would break such
 * text into meaningless pieces. The remaining four are then all tried, and each may push its own
 * candidates with an end, a weight and the words. Numbers that act as labels go through one shared
 * speller, which reads short ones as numbers and long or zero-led ones digit by digit. The helpers
 * index the text at the start position without checking it, so the entry point's range check must
 * come first.
 */
#include "serial.h"

#include "cardinal.h"
#include "decimal.h"
#include "ordinal.h"

#include "../../common.h"

#include <array>

namespace talvex_textnorm::lang::hu::taggers::serial {

namespace {

// Used where the notation or a neighbouring word identifies the reading, including versions with a
// 'v' or a named context. Bare versions and codes, recognised by shape alone, take the weight
// below.
constexpr int64_t POWER_OR_V_VERSION = 1070000;
constexpr int64_t CODE_OR_VERSION = 1120000;
// Counted in letters or digits. It also keeps a numeric base at five digits or fewer, well within
// what `std::stoull` can convert.
constexpr size_t  LONGEST_BASE = 5;
// The most letters of an ending after a version's hyphen.
constexpr size_t  LONGEST_ENDING = 6;
// A code is read over at most this many characters; a longer run of letters, digits and
// separators is no code (so a run of '-'-joined pieces is not rescanned from every piece).
constexpr size_t LONGEST_CODE = 64;

// Lets a power begin with a Greek letter. Only the first character may be Greek, because the rest
// of a base is matched as Hungarian letters.
bool is_base_greek(char32_t c) {
    return std::u32string_view(U"αβγδθλμπσω").find(c) != std::u32string_view::npos;
}

bool is_capital(char32_t c) {
    return (c >= 'A' && c <= 'Z') || std::u32string_view(U"ÁÉÍÓÖÚÜŐŰ").find(c) != std::u32string_view::npos;
}

bool is_code_separator(char32_t c) {
    return c == '-' || c == '/';
}

// Up to three capitals are spelled out and anything else is left as a word: 'ABC' becomes "A B C",
// while 'Ab' and 'ABCD' stay as they are.
std::string spell_alpha_part(std::u32string_view run) {
    if (run.size() > 3 || !std::all_of(run.begin(), run.end(), is_capital)) {
        return text::encode_utf8(run);
    }
    std::string out;
    for (size_t i = 0; i < run.size(); ++i) {
        if (i > 0) {
            out.push_back(' ');
        }
        text::append_utf8(out, run[i]);
    }
    return out;
}

// The definite article as it sounds before `word`: 'az ötödik', 'a negyedik'.
std::string_view article_before(std::string_view word) {
    // Only the first sound matters, and only lower-case vowels are listed, which suits the number
    // words passed in. With "mínusz" in front the answer is therefore "a", whatever the number.
    const char32_t first = common::first_char(word);
    return std::u32string_view(U"aáeéiíoóöőuúüű").find(first) != std::u32string_view::npos ? "az" : "a";
}

// 'x^2', 'π^3', 'ab^10', '10^-3', and raised: '2³', '10⁻³', 'x²'; true when a power was read.
bool power(std::u32string_view chars, size_t start, Sink & sink) {
    // The first character decides whether the base is all digits or all letters; the two never
    // mix.
    const bool number = common::is_ascii_digit(chars[start]);
    size_t base_end = start + 1;
    // The loop may step one past the limit, so that a sixth character shows the base is too long
    // instead of being cut off.
    while (base_end < chars.size() && base_end - start <= LONGEST_BASE &&
           (number ? common::is_ascii_digit(chars[base_end]) : is_hungarian_letter(chars[base_end]))) {
        ++base_end;
    }
    if (base_end - start > LONGEST_BASE || base_end == chars.size()) {
        return false;
    }
    bool minus = false;
    size_t digits_end = 0;
    std::string e;
    if (chars[base_end] == '^') {
        // In '10^-3' the caret is at 2, the digits start at 4 and end at 5. With no digits after
        // the sign, `e` stays empty and the power is refused below.
        minus = common::char_at(chars, base_end + 1) == '-';
        const size_t digits_start = base_end + (minus ? 2 : 1);
        digits_end = common::digit_run_end(chars, digits_start);
        e = text::encode_utf8(chars.substr(digits_start, digits_end - digits_start));
    } else {
        // A raised exponent after letters is read on a variable alone, not on a unit (m², cm³).
        constexpr std::u32string_view VARIABLES = U"abcnxyz";
        const bool variable =
            number || (base_end == start + 1 && VARIABLES.find(chars[start]) != std::u32string_view::npos) ||
            (base_end == start + 2 && common::power_variable(text::encode_utf8(chars.substr(start, 2))));
        const std::optional<common::RaisedExponent> raised =
            variable ? common::raised_exponent(chars, base_end) : std::nullopt;
        if (!raised) {
            return false;
        }
        minus = raised->minus;
        digits_end = raised->end;
        e = text::encode_utf8(raised->digits);
    }
    if (e.empty()) {
        return false;
    }
    // The test comes before the multiplication, so the value cannot wrap around:
    // 18446744073709551615 is still accepted, the same number ending in 6 is refused. Refusal
    // leaves the text to the other readers.
    uint64_t exponent = 0;
    for (const char c : e) {
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (exponent > (UINT64_MAX - digit) / 10) {
            return false;
        }
        exponent = exponent * 10 + digit;
    }
    const std::string written = text::encode_utf8(chars.substr(start, base_end - start));
    const std::string base = number ? cardinal::spell_number(std::stoull(written), false) : written;
    push_name(sink, digits_end, POWER_OR_V_VERSION, [&] {
        // The exponent is compared as written, so '10^2' is "tíz a négyzeten", but '10^02' goes on
        // to the general ordinal form, as does every negative exponent.
        if (!minus && e == "2") {
            return base + " a négyzeten";
        }
        if (!minus && e == "3") {
            return base + " a köbön";
        }
        // The article is chosen after the sign has been added: '2^5' takes "az ötödik", '2^-5'
        // takes "a mínusz ötödik".
        const std::string ordinal =
            (minus ? "mínusz " : "") + ordinal::cardinal_to_ordinal(cardinal::spell_number(exponent, false));
        return base + " " + std::string(article_before(ordinal)) + " " + ordinal + " hatványon";
    });
    return true;
}

// A number in e-notation: '1e-3' is "egyszer tíz a mínusz harmadik hatványon", '6,02e23' "hat
// egész két századszor tíz a huszonharmadik hatványon"; the fraction of '3.2e5' is none.
bool e_notation(std::u32string_view chars, size_t start, Sink & sink) {
    // Looks back so that a number is not entered in the middle: in '3.2e5' the '2' follows a stop
    // with a digit before it, and reading '2e5' from there would give a wrong value.
    if (start >= 2 && (chars[start - 1] == '.' || chars[start - 1] == ',') &&
        common::is_ascii_digit(chars[start - 2])) {
        return false;
    }
    size_t whole_end = start;
    // Runs to a fourth digit at most, which is enough for the check below to refuse whole parts
    // longer than three.
    while (whole_end < chars.size() && whole_end - start <= 3 && common::is_ascii_digit(chars[whole_end])) {
        ++whole_end;
    }
    const bool comma = common::char_at(chars, whole_end) == ',';
    // `mark` is where the 'e' has to stand. In '6,02e23' the whole part ends at 1, the fraction at
    // 4, and the exponent digits run from 5 to 7.
    const size_t mark = comma ? common::digit_run_end(chars, whole_end + 1) : whole_end;
    const char32_t c = common::char_at(chars, mark);
    const char32_t sign = common::char_at(chars, mark + 1);
    const size_t end = common::digit_run_end(chars, mark + (sign == '-' || sign == '+' ? 2 : 1));
    // The notation must be followed by a separator or the end of the text, so '1e3x' is not read
    // as a number with a letter left over.
    if (whole_end - start > 3 || (c != 'e' && c != 'E') || (end < chars.size() && !is_separator(chars[end]))) {
        return false;
    }
    const std::string written = text::encode_utf8(chars.substr(start, end - start));
    const std::optional<common::ENotation> e = common::e_notation(written, '0', ',');
    // A whole part may be a single zero, as in '0,5e3', but not zero-led, as in '01e5'.
    if (!e || (e->whole.size() > 1 && e->whole[0] == '0')) {
        return false;
    }
    const std::string mantissa = comma ? decimal::comma_decimal_words(chars.substr(start, mark - start))
                                       : cardinal::spell_number(std::stoull(std::string(e->whole)), false);
    if (mantissa.empty()) {
        return false;
    }
    push_name(sink, end, POWER_OR_V_VERSION, [&] {
        const std::string exponent = cardinal::spell_number(std::stoull(std::string(e->exponent)), false);
        const std::string ordinal = (e->minus ? "mínusz " : "") + ordinal::cardinal_to_ordinal(exponent);
        return cardinal::times_word(mantissa) + " tíz " + std::string(article_before(ordinal)) + " " + ordinal +
               " hatványon";
    });
    return true;
}

// A chemical formula or an ion: 'H₂O' is "H kettő O", 'H2SO4' "H kettő S O négy", 'Fe³⁺' "Fe
// három plusz".
void formula(std::u32string_view chars, size_t start, Sink & sink) {
    // Returns nothing to the caller, so a formula does not stop the later readers: 'H2SO4' is also
    // offered as a code, with the other weight.
    const std::optional<common::Formula> formula = common::chemical_formula(chars, start);
    if (!formula) {
        return;
    }
    push_name(sink, formula->end, POWER_OR_V_VERSION, [&] {
        return common::formula_words(
                   *formula,
                   [](const std::string & count) { return cardinal::spell_number(std::stoull(count), false); }) +
               (formula->sign == '+'   ? " plusz"
                : formula->sign == '-' ? " mínusz"
                                       : "");
    });
}

// A half-open range of positions in the text: `end` is one past the last character.
struct Span {
    size_t start = 0;
    size_t end = 0;
};

// Version part `index` at `position`, after the parts in `spans`; `prefix` is the 'v' or
// 'V' before the first part, or 0; `named` when a product's name comes before it.
void versions(std::u32string_view chars, size_t position, char32_t prefix, bool named, std::array<Span, 4> & spans,
              size_t index, Sink & sink) {
    // Each part must begin with a digit, so a double stop or a stop at the end of a sentence opens
    // no further part.
    if (position >= chars.size() || !common::is_ascii_digit(chars[position])) {
        return;
    }
    const bool   zero_led = chars[position] == '0';
    const size_t run_end = common::digit_run_end(chars, position);
    // The third part after a 'v' or a product's name may be a build number: 'v10.0.19045'.
    const size_t longest = (prefix != 0 || named) && index == 2 ? 5 : 3;
    // Tries each length of the part, not just the full run, so shorter candidates are offered too:
    // 'v10.0.19045' gives readings ending at 5 and then at every position from 7 to 11. A zero-led
    // part has no length limit because it is spoken digit by digit.
    for (size_t e = position + 1; e <= run_end && (zero_led || e - position <= longest); ++e) {
        // The entries up to `index` always describe the current path. The next pass overwrites
        // this one, so `reading` must be run before the loop moves on.
        spans[index] = {position, e};
        const int64_t weight = prefix != 0 || named ? POWER_OR_V_VERSION : CODE_OR_VERSION;
        const auto reading = [&](std::string_view ending) {
            std::string words;
            // The prefix is spoken as it was typed, and every joint, including blanks inside
            // number words, becomes a no-break space, so the version stays in one piece.
            if (prefix != 0) {
                text::append_utf8(words, prefix);
                words.append(common::NBSP);
            }
            for (size_t k = 0; k <= index; ++k) {
                if (k > 0) {
                    words.append(common::NBSP).append("pont").append(common::NBSP);
                }
                const std::string part = spell_serial_digits(
                    text::encode_utf8(chars.substr(spans[k].start, spans[k].end - spans[k].start)));
                words.append(common::nbsp_for_blanks(k == index ? cardinal::with_ending(part, ending) : part));
            }
            return words;
        };
        // With a 'v' or a named context two parts are enough. A bare version needs three, since
        // '2.1' alone could just as well be a decimal or a date.
        if (prefix != 0 || named ? index >= 1 : index == 2) {
            push_name(sink, e, weight, [&] { return reading({}); });
        }
        // A version of two parts or more with an ending on its last: '2.1-es' is "kettő pont egyes".
        if (index >= 1 && e == run_end && common::char_at(chars, e) == '-') {
            std::string ending;
            // Grows the ending letter by letter and pushes at every length that is a case ending.
            // For '2.1-es' the hyphen is at 3, "es" is complete at 5 and the reading ends at 6.
            for (size_t k = e + 1; k < chars.size() && k <= e + LONGEST_ENDING && is_hungarian_letter(chars[k]); ++k) {
                common::append_chars(ending, chars.substr(k, 1));
                if (cardinal::is_case_ending(ending)) {
                    push_name(sink, k + 1, weight, [&] { return reading(ending); });
                }
            }
        }
        // Four parts at most, or three for a bare version. The larger limit matches the size of
        // `spans`, so the two must change together.
        if (index + 1 < (prefix != 0 || named ? 4u : 3u) && common::char_at(chars, e) == '.') {
            versions(chars, e + 1, prefix, named, spans, index + 1, sink);
        }
    }
}

// Decides whether the text deserves a version reading and leaves the splitting into parts to
// versions().
void version(std::u32string_view chars, size_t start, Sink & sink) {
    const char32_t c = chars[start];
    const bool     prefixed = c == 'v' || c == 'V';
    const size_t   first = prefixed ? start + 1 : start;
    const bool named = !prefixed && (after_version_or_room_word(chars, start) || before_room_word(chars, start));
    const unsigned needed = prefixed || named ? 1 : 2;
    // A version ending in ".0" ("2.0", "3.0") has two parts only; no decimal reads it.
    const size_t major_end = common::digit_run_end(chars, first);
    const auto   digit_at = [&](size_t at) { return common::is_ascii_digit(common::char_at(chars, at)); };
    // '2.0' is read and ends at 3, and so is '2.0.' at the end of a sentence. '2.05' and '2.0.1'
    // are kept out because more digits belong to them. The search below still runs afterwards.
    if (!prefixed && major_end > first && major_end - first <= 2 && chars[first] != '0' &&
        common::char_at(chars, major_end) == '.' && common::char_at(chars, major_end + 1) == '0' &&
        !digit_at(major_end + 2) && !(common::char_at(chars, major_end + 2) == '.' && digit_at(major_end + 3))) {
        push_name(sink, major_end + 2, CODE_OR_VERSION, [&] {
            std::string words = common::nbsp_for_blanks(
                spell_serial_digits(text::encode_utf8(chars.substr(first, major_end - first))));
            return words.append(common::NBSP).append("pont").append(common::NBSP).append("nulla");
        });
    }
    // This scan only counts stops as a gate; versions() starts again from `first`. In '2.1-es' it
    // succeeds at the '1', where one stop has been seen and a hyphen comes next.
    unsigned       stops = 0;
    for (size_t p = first; p < chars.size() && (common::is_ascii_digit(chars[p]) || chars[p] == '.'); ++p) {
        stops += chars[p] == '.' ? 1 : 0;
        // Two parts suffice before an ending ('2.1-es').
        if (stops == needed || (stops == 1 && common::char_at(chars, p + 1) == '-')) {
            std::array<Span, 4> spans;
            versions(chars, first, prefixed ? c : 0, named, spans, 0, sink);
            return;
        }
    }
}

// A time zone and its offset of one or two digits: 'UTC+2' is "UTC plusz kettő", 'GMT-5'
// "GMT mínusz öt"; true when one was read.
bool zone_offset(std::u32string_view chars, size_t start, Sink & sink) {
    for (const std::u32string_view zone : {std::u32string_view(U"UTC"), std::u32string_view(U"GMT")}) {
        const size_t sign = start + zone.size();
        // The order matters: the sign is looked at only once the zone has matched and at least one
        // character is known to follow the sign.
        if (chars.substr(start, zone.size()) != zone || sign + 1 >= chars.size() ||
            !(chars[sign] == '+' || is_minus(chars[sign]))) {
            continue;
        }
        // `end - sign` counts the sign too, so 3 means two digits. A colon shows that minutes
        // follow, as in 'UTC+5:30', and reading only the hours would be wrong.
        const size_t end = common::digit_run_end(chars, sign + 1);
        if (end == sign + 1 || end - sign > 3 || common::char_at(chars, end) == ':') {
            continue;
        }
        push_name(sink, end, POWER_OR_V_VERSION, [&] {
            cardinal::Value hours = 0;
            for (size_t p = sign + 1; p < end; ++p) {
                hours = hours * 10 + (chars[p] - '0');
            }
            return text::encode_utf8(zone) + (chars[sign] == '+' ? " plusz " : " mínusz ") +
                   cardinal::spell_number(hours, false);
        });
        return true;
    }
    return false;
}

// Alternating runs of letters and digits, optionally joined by '-' or '/'.
void code(std::u32string_view chars, size_t start, Sink & sink) {
    // Tells which kind of run is expected next; it flips after each run, so letters and digits
    // must alternate even across a separator.
    bool letters = is_hungarian_letter(chars[start]);
    if (!letters && !common::is_ascii_digit(chars[start])) {
        return;
    }
    std::vector<Span> runs;
    size_t            p = start;
    for (;;) {
        const size_t run_start = p;
        while (p < chars.size() && (letters ? is_hungarian_letter(chars[p]) : common::is_ascii_digit(chars[p]))) {
            ++p;
        }
        if (p - start > LONGEST_CODE) {
            return;
        }
        // An empty run means that the alternation has ended, for example at a blank after 'B12'.
        if (p == run_start) {
            break;
        }
        runs.push_back({run_start, p});
        const char32_t next = common::char_at(chars, p);
        const char32_t after = common::char_at(chars, p + 1);
        // A separator is consumed only when a letter or digit follows it, so in 'B12-' the code
        // ends at 3, before the hyphen.
        if (p < chars.size() && is_code_separator(next) && p + 1 < chars.size() &&
            (is_hungarian_letter(after) || common::is_ascii_digit(after))) {
            ++p;
        } else if (p >= chars.size() || is_code_separator(next)) {
            break;
        }
        letters = !letters;
    }
    // A single run is an ordinary word or number, not a code.
    if (runs.size() < 2) {
        return;
    }
    // A case ending hyphened to the last number joins its words: 'B12-es' is "B tizenkettes".
    const Span        last = runs.back();
    const std::string ending = text::encode_utf8(chars.substr(last.start, last.end - last.start));
    // The count of three comes first because it guarantees that the two characters before the last
    // run exist. In 'B12-es' the runs are 'B', '12' and 'es', with the hyphen at 3 and a digit at
    // 2.
    const bool        joined = runs.size() >= 3 && chars[last.start - 1] == '-' &&
                        common::is_ascii_digit(chars[last.start - 2]) && cardinal::is_case_ending(ending);
    // Two sides joined by an x, a screen's '1920x1080', are numbers: "ezerkilencszázhúszszor ezernyolcvan".
    // So are a screw's thread and length after its M: 'M6x40-es' is "M hatszor negyvenes".
    const auto is_side = [&](Span run) { return run.end - run.start <= 5 && chars[run.start] != '0'; };
    // Serves both as a flag and as the offset of the first side: 1 when a lone 'M' touches the
    // number after it, otherwise 0.
    const size_t screw =
        chars[start] == 'M' && runs[0].end == start + 1 && runs.size() >= 2 && runs[1].start == runs[0].end ? 1 : 0;
    // The size test must stay first, since the later ones index up to `screw + 2`. 'M6x40-es' has
    // five runs: 'M', '6', 'x', '40' and 'es', which is 4 for the joined form plus 1 for the 'M'.
    // Each start is compared with the previous end so that no separator stands around the 'x'.
    if (runs.size() == (joined ? 4 : 3) + screw && common::is_ascii_digit(chars[runs[screw].start]) &&
        runs[screw + 1].start == runs[screw].end && runs[screw + 1].end == runs[screw + 1].start + 1 &&
        (chars[runs[screw + 1].start] == 'x' || chars[runs[screw + 1].start] == 'X') &&
        runs[screw + 2].start == runs[screw + 1].end && is_side(runs[screw]) && is_side(runs[screw + 2])) {
        push_name(sink, p, CODE_OR_VERSION, [&] {
            const auto side = [&](Span run) {
                return cardinal::spell_number(common::number_at(chars, run.start, 5)->first, false);
            };
            const std::string second = side(runs[screw + 2]);
            return std::string(screw == 1 ? "M " : "") + cardinal::times_word(side(runs[screw])) + " " +
                   (joined ? cardinal::with_ending(second, ending) : second);
        });
        return;
    }
    push_name(sink, p, CODE_OR_VERSION, [&] {
        std::string words;
        // When the ending is joined, the last run is left out here and given to the number before
        // it. Separators are not spoken: 'AB-12' becomes "A B tizenkettő".
        for (size_t k = 0; k + (joined ? 1 : 0) < runs.size(); ++k) {
            if (!words.empty()) {
                words.push_back(' ');
            }
            const std::u32string_view piece = chars.substr(runs[k].start, runs[k].end - runs[k].start);
            if (!common::is_ascii_digit(piece[0])) {
                words.append(spell_alpha_part(piece));
            } else if (joined && k + 2 == runs.size()) {
                words.append(cardinal::with_ending(spell_serial_digits(text::encode_utf8(piece)), ending));
            } else {
                words.append(spell_serial_digits(text::encode_utf8(piece)));
            }
        }
        return words;
    });
}

// A season and an episode: 'S01E05' is "első évad, ötödik rész"; with an ending it stays a code.
void episode(std::u32string_view chars, size_t start, Sink & sink) {
    if (chars[start] != 'S' && chars[start] != 's') {
        return;
    }
    const size_t e = common::digit_run_end(chars, start + 1);
    // Without an 'E' after the season, `end` equals `e`, which the next test refuses. For
    // 'S01E05', `e` is 3 and `end` is 6.
    const size_t end =
        e < chars.size() && (chars[e] == 'E' || chars[e] == 'e') ? common::digit_run_end(chars, e + 1) : e;
    // Allows one or two season digits and one to three episode digits; the differences count the
    // 'S' and the 'E' as well. A following hyphen is refused so that an ending is not cut off.
    if (e == start + 1 || e - start > 3 || end == e + 1 || end == e || end - e > 4 ||
        !(end == chars.size() || (is_separator(chars[end]) && chars[end] != '-'))) {
        return;
    }
    push_name(sink, end, POWER_OR_V_VERSION, [&] {
        const auto ordinal = [&](size_t from, size_t to) {
            // Adding up the digits drops leading zeros, so '05' becomes 5 and then "ötödik".
            cardinal::Value v = 0;
            for (size_t k = from; k < to; ++k) {
                v = v * 10 + (chars[k] - '0');
            }
            return ordinal::cardinal_to_ordinal(cardinal::spell_number(v, false));
        };
        return ordinal(start + 1, e) + " évad, " + ordinal(e + 1, end) + " rész";
    });
}

}  // namespace

// Shared by versions and codes. Empty input gives empty output, and a lone zero is handled first
// because the zero-led branch is meant for longer labels.
std::string spell_serial_digits(std::string_view digits) {
    if (digits.empty()) {
        return {};
    }
    if (digits == "0") {
        return "nulla";
    }
    // '123' is spoken as a number, '007' and '1234' digit by digit. A leading '+' counts towards
    // the three characters and is not spoken, so '+12' reads as 12.
    const bool short_number = digits.size() <= 3 && digits[0] != '0' &&
                              (common::all_ascii_digits(digits) ||
                               (digits[0] == '+' && digits.size() >= 2 && common::all_ascii_digits(digits.substr(1))));
    if (short_number) {
        unsigned value = 0;
        for (char d : digits) {
            value = d == '+' ? value : value * 10 + static_cast<unsigned>(d - '0');
        }
        return cardinal::spell_number(value, false);
    }
    // Characters other than digits are passed over here, so only the digits of a long label are
    // heard.
    if (digits.size() >= 4 || digits[0] == '0') {
        std::string out;
        for (char d : digits) {
            if (d >= '0' && d <= '9') {
                out.append(out.empty() ? "" : " ").append(cardinal::unit_word(static_cast<unsigned>(d - '0')));
            }
        }
        return out;
    }
    // Short text that is neither a number nor zero-led comes back as it was.
    return std::string(digits);
}

void Serial::run(std::u32string_view chars, size_t start, Sink & sink) const {
    if (start >= chars.size()) {
        return;
    }
    const char32_t c = chars[start];
    // The test of the first character keeps power() away from positions that cannot begin a base.
    // A power that was read ends the work, so no competing code or version is offered for it.
    if ((is_hungarian_letter(c) || is_base_greek(c) || common::is_ascii_digit(c)) && power(chars, start, sink)) {
        return;
    }
    // Stopping here matters: as codes, 'UTC-5' would lose its minus and '1e-3' would become three
    // separate pieces.
    if (zone_offset(chars, start, sink) || (common::is_ascii_digit(c) && e_notation(chars, start, sink))) {
        return;
    }
    // None of these four stops the others, so 'S01E05' is offered both as an episode and as a
    // code.
    formula(chars, start, sink);
    episode(chars, start, sink);
    version(chars, start, sink);
    code(chars, start, sink);
}

}  // namespace talvex_textnorm::lang::hu::taggers::serial
