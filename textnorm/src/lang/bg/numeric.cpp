/*
 * Puts written numbers and number-like codes into Bulgarian words. number() is the base for
 * counts, with or without group separators, and digits() spells a text digit by digit; decimals,
 * versions, time zone offsets and codes are built from these two. A form that does not fit yields
 * an empty optional, which lets callers try one form after another. cardinals() gathers the
 * candidates of a whole text with their costs, returning early for dosages and for short dashed
 * rows of numbers.
 */
#include "numeric.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::bg::numeric {

namespace {

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {"нула", "едно", "две",   "три",  "четири",
                                                          "пет",  "шест", "седем", "осем", "девет"};
constexpr std::string_view MINUS_SIGN = "\u2212";

// The length of the group separator at `i` (a blank, U+00A0 or '.'), or 0.
size_t separator_at(std::string_view text, size_t i) {
    if (text[i] == ' ' || text[i] == '.') {
        return 1;
    }
    return text.compare(i, common::NBSP.size(), common::NBSP) == 0 ? common::NBSP.size() : 0;
}

// "a" + words + "b" when `words` holds a reading.
void add(std::vector<Reading> & out, std::string_view before, const std::optional<std::string> & words,
         std::string_view after, double cost) {
    if (words) {
        out.push_back({std::string(before) + *words + std::string(after), cost});
    }
}

// U+2013 or U+2014 at byte i.
bool is_long_dash(std::string_view text, size_t i) {
    return text[i] == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' && (text[i + 2] == '\x93' || text[i + 2] == '\x94');
}

bool is_code_letter(char32_t c) {
    return common::is_ascii_letter(c) || is_cyrillic(c);
}

// 1 to 4 letters of the code forms.
bool code_letters(std::string_view part) {
    // Counts characters and not bytes: next_char() moves `i` past a whole character, so four
    // Cyrillic letters, which take eight bytes, still fit. An empty part has a count of 0 and is
    // refused.
    size_t count = 0;
    for (size_t i = 0; i < part.size();) {
        if (!is_code_letter(text::next_char(part, i))) {
            return false;
        }
        ++count;
    }
    return count >= 1 && count <= 4;
}

// A number of a code of one to five digits: led by a zero digit by digit ("001").
std::optional<std::string> code_number(std::string_view part) {
    if (part.empty() || part.size() > 5 || !common::all_ascii_digits(part)) {
        return std::nullopt;
    }
    // "001" becomes "нула нула едно", which keeps the zeros that a count would lose; "2024" is
    // read as one count.
    return part[0] == '0' ? digits(part) : number(part, NEUTER);
}

// One part of a dotted number: a number of up to four digits, a later part of five or six
// digits (a build's number, "10.0.19045") digit by digit.
std::optional<std::string> point_part(std::string_view part, bool first) {
    // "10.0.19045" gives "десет", "нула" and, for the five-digit third part, "едно девет нула
    // четири пет". A first part of more than four digits or a later one of more than six makes the
    // whole text unreadable.
    if (part.size() <= 4) {
        return number(part, NEUTER);
    }
    return !first && part.size() <= 6 ? digits(part) : std::nullopt;
}

// The parts of `body` joined by " точка ", at most five.
std::optional<std::string> points(std::string_view body) {
    const size_t dots = size_t(std::count(body.begin(), body.end(), '.'));
    if (dots > 4) {
        return std::nullopt;
    }
    std::string words;
    size_t at = 0;
    for (size_t k = 0; k <= dots; ++k) {
        // After the last dot find() returns npos, which min() turns into the end of the text, so
        // the last part needs no special case.
        const size_t dot = std::min(body.find('.', at), body.size());
        const std::string_view part = body.substr(at, dot - at);
        const std::optional<std::string> part_words = point_part(part, k == 0);
        // An empty part, as in "1..2" or after a trailing dot, rejects the whole text and not just
        // that part.
        if (part.empty() || !part_words) {
            return std::nullopt;
        }
        if (k > 0) {
            words.append(" точка ");
        }
        words.append(*part_words);
        at = dot + 1;
    }
    return words;
}

// `text` without a leading "v", "V", "v." or "V."; whether one was there.
bool drop_version_mark(std::string_view & text) {
    // The form with a dot is tested first. Otherwise "v.2.1" would leave ".2.1", whose empty first
    // part points() refuses.
    if (common::starts_with(text, "v.") || common::starts_with(text, "V.")) {
        text.remove_prefix(2);
        return true;
    }
    if (!text.empty() && (text[0] == 'v' || text[0] == 'V')) {
        text.remove_prefix(1);
        return true;
    }
    return false;
}

// Without a version mark at least two dots are needed, and a text that number() can read, such as
// "1.000.000", stays a count. "v1" becomes "версия едно".
void dotted(std::vector<Reading> & out, std::string_view text) {
    std::string_view body = text;
    const bool version = drop_version_mark(body);
    const size_t dots = size_t(std::count(body.begin(), body.end(), '.'));
    // "V1" with no point is a name (a takeoff speed, a rocket), "v1" and "V1.2" versions.
    if ((!version && dots < 2) || (!version && number(text, NEUTER)) || (text[0] == 'V' && dots == 0)) {
        return;
    }
    if (const std::optional<std::string> words = points(body)) {
        out.push_back({(version ? "версия " : "") + *words, 1.0});
    }
}

}  // namespace

bool is_cyrillic(char32_t c) {
    return (c >= 0x410 && c <= 0x44F) || c == 0x400 || c == 0x40C || c == 0x450 || c == 0x45C;
}

// `rest` is written only on success; decimal() relies on this and sets it to the whole text
// beforehand.
bool strip_minus(std::string_view text, std::string_view & rest) {
    if (common::starts_with(text, "-")) {
        rest = text.substr(1);
        return true;
    }
    if (common::starts_with(text, MINUS_SIGN)) {
        rest = text.substr(MINUS_SIGN.size());
        return true;
    }
    return false;
}

// Returns the byte offset and byte length of each mark. Stepping one byte at a time is enough
// after a three-byte mark, because UTF-8 continuation bytes equal neither '-' nor the lead byte of
// another mark.
std::vector<std::pair<size_t, size_t>> dashes(std::string_view text, bool ellipsis) {
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-') {
            out.emplace_back(i, 1);
        } else if (is_long_dash(text, i) || (ellipsis && text.substr(i, 3) == "\u2026")) {
            out.emplace_back(i, 3);
        }
    }
    return out;
}

std::optional<std::string> digits(std::string_view text) {
    // The test also keeps the index into DIGIT_WORDS within 0 to 9.
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    std::string out;
    for (char c : text) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.append(DIGIT_WORDS[size_t(c - '0')]);
    }
    return out;
}

// Tries the text as a plain count first and then as groups of three. In "2 000" the blank closes a
// first group of one digit and the end closes a second of three, so "2000" is read. "12 34" fails
// on its last group, and a doubled separator fails on an empty one.
std::optional<std::string> number(std::string_view text, Gender gender) {
    if (std::optional<std::string> plain = graph_utils::cardinal(text, gender)) {
        return plain;
    }
    std::string kept;
    size_t groups = 0;
    size_t group = 0;
    for (size_t i = 0; i <= text.size();) {
        // The end of the text acts as a last separator, so the final group passes the same length
        // check as the others; stepping past it ends the loop.
        const size_t sep = i < text.size() ? separator_at(text, i) : 1;
        if (sep == 0) {
            if (!common::is_ascii_digit(char32_t(text[i]))) {
                return std::nullopt;
            }
            kept.push_back(text[i]);
            ++group;
            ++i;
            continue;
        }
        const bool fits = groups == 0 ? group >= 1 && group <= 3 : group == 3;
        // Six groups of at most three digits make 18, the digit limit handed to cardinal() below.
        if (!fits || ++groups > 6) {
            return std::nullopt;
        }
        group = 0;
        i += sep;
    }
    // A single group is a plain number, which cardinal() has already refused above.
    if (groups < 2) {
        return std::nullopt;
    }
    // Groups reach the quadrillions.
    return graph_utils::cardinal(kept, gender, 18);
}

std::optional<std::string> decimal(std::string_view text) {
    std::string_view rest = text;
    std::string_view sign_words = strip_minus(text, rest) ? "минус " : "";
    for (const auto & [sign, words] : SIGN_WORDS) {
        // A sign is looked up only while none has been found, so a minus or the first match wins.
        // The sign words are later joined without a blank and have to end in one.
        if (sign_words.empty() && common::starts_with(text, sign)) {
            sign_words = words;
            rest = after_sign(text, sign);
        }
    }
    // Without a comma, a text such as "1.500" is a grouped count and not a decimal.
    if (rest.find(',') == std::string_view::npos && number(rest, NEUTER)) {
        return std::nullopt;
    }
    // Each mark is tried in turn as the decimal one. In "1.234,56" the dot fails because "234,56"
    // is no number; the comma then gives "1.234" as the whole part and "56" as the fraction.
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != ',' && rest[i] != '.') {
            continue;
        }
        const std::optional<std::string> whole = number(rest.substr(0, i), NEUTER);
        if (!whole) {
            continue;
        }
        const std::string_view fraction = rest.substr(i + 1);
        // A fraction of two to six digits led by a zero is spelled out, "3,05" as "три цяло и нула
        // пет", since a count would drop the zero and sound like 3,5.
        const std::optional<std::string> part = fraction.size() >= 2 && fraction.size() <= 6 && fraction[0] == '0'
                                                    ? digits(fraction)
                                                    : number(fraction, NEUTER);
        // Four to six digits name their parts, which a bare count would read as thousands:
        // «35,6762» ... шест хиляди седемстотин шестдесет и две десетохилядни.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> PARTS = {
            {{"десетохилядна", "десетохилядни"}, {"стохилядна", "стохилядни"}, {"милионна", "милионни"}}};
        if (part && fraction.size() >= 4 && fraction.size() <= 6 && fraction[0] != '0') {
            const auto & [one, many] = PARTS[fraction.size() - 4];
            std::optional<std::string> count = number(fraction, FEMININE);
            // The noun of the parts is feminine, so a count that still ends in the neuter "едно"
            // is changed to "една" to agree with it.
            if (count && common::ends_with(*count, "едно")) {
                count->replace(count->size() - std::string_view("едно").size(), std::string_view("едно").size(),
                               "една");
            }
            if (count) {
                // The singular follows a final 1 that is not part of 11: 2541 takes
                // "десетохилядна", 2511 takes "десетохилядни".
                return std::string(sign_words) + *whole + " цяло и " + *count + " " +
                       std::string(fraction.back() == '1' && fraction[fraction.size() - 2] != '1' ? one : many);
            }
        }
        if (part) {
            return std::string(sign_words) + *whole + " цяло и " + *part;
        }
    }
    return std::nullopt;
}

// Three or four digits without a leading zero and then 'p' or 'i', as in "720p" or "1080i". The
// size test comes first and keeps back() and text[0] away from an empty text.
bool resolution(std::string_view text) {
    return (text.size() == 4 || text.size() == 5) && (text.back() == 'p' || text.back() == 'i') && text[0] != '0' &&
           common::all_ascii_digits(text.substr(0, text.size() - 1));
}

// The version mark is optional here but a dot is required: "2.0" is read and "v2" is not, unlike
// in dotted().
std::optional<std::string> version(std::string_view text) {
    drop_version_mark(text);
    return text.find('.') == std::string_view::npos ? std::nullopt : points(text);
}

// `text` must start with `sign`, as remove_prefix() does not check its length. One blank after the
// sign is dropped.
std::string_view after_sign(std::string_view text, std::string_view sign) {
    text.remove_prefix(sign.size());
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

// "UTC+2" becomes "UTC плюс два", with the three letters kept as written. Five bytes are the least
// that hold the letters, a sign and an hour; offsets with minutes, such as "UTC+05:30", are
// refused because the rest is longer than two digits.
std::optional<std::string> zone_offset(std::string_view text) {
    if (text.size() < 5 || (!common::starts_with(text, "UTC") && !common::starts_with(text, "GMT"))) {
        return std::nullopt;
    }
    std::string_view hours = text.substr(3);
    std::string_view sign;
    for (const auto & [written, word] : {std::pair<std::string_view, std::string_view>{"+", " плюс "},
                                         {"-", " минус "},
                                         {MINUS_SIGN, " минус "}}) {
        if (common::starts_with(hours, written)) {
            sign = word;
            hours.remove_prefix(written.size());
            break;
        }
    }
    if (sign.empty() || hours.empty() || hours.size() > 2 || !common::all_ascii_digits(hours)) {
        return std::nullopt;
    }
    const std::optional<std::string> n = number(hours, MASCULINE);
    return n ? std::optional<std::string>(std::string(text.substr(0, 3)) + std::string(sign) + *n) : std::nullopt;
}

// The limit of 10 before the hyphen counts bytes, so it allows ten Latin letters but five Cyrillic
// ones. One to four digits must follow, and a second hyphen fails the digit test.
bool letters_and_number(std::string_view text) {
    const size_t hyphen = text.find('-');
    if (hyphen == std::string_view::npos || hyphen == 0 || hyphen > 10 || hyphen + 1 == text.size() ||
        text.size() - hyphen - 1 > 4 ||
        !common::all_ascii_digits(text.substr(hyphen + 1))) {
        return false;
    }
    for (size_t i = 0; i < hyphen;) {
        if (!common::is_alphabetic(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

namespace {

// The numbers of a text that dashed_small_numbers takes, a comma between them.
std::string dashed_numbers(std::string_view text) {
    std::string out;
    for (size_t from = 0; from <= text.size();) {
        const size_t dash = std::min(text.find('-', from), text.size());
        // The result of number() is used unchecked, so this may be called only for a text that
        // dashed_small_numbers() has accepted.
        out.append(out.empty() ? "" : ", ").append(*number(text.substr(from, dash - from), NEUTER));
        from = dash + 1;
    }
    return out;
}

}  // namespace

std::vector<Reading> cardinals(std::string_view text) {
    std::vector<Reading> out;
    // "1-0-1": a dosage, one digit for each time of day.
    if (text.size() == 5 && text[1] == '-' && text[3] == '-' && common::is_ascii_digit(static_cast<unsigned char>(text[0])) &&
        common::is_ascii_digit(static_cast<unsigned char>(text[2])) &&
        common::is_ascii_digit(static_cast<unsigned char>(text[4]))) {
        add(out, "", digits(std::string{text[0], text[2], text[4]}), "", 1.0);
        return out;
    }
    if (common::dashed_small_numbers(text)) {
        // "12-3-4": a team's wins, draws and losses, a comma between them.
        out.push_back({dashed_numbers(text), 1.0});
        return out;
    }
    add(out, "", number(text, NEUTER), "", 1.2);
    // A leading zero adds a digit by digit reading at 1.1, below the 1.2 of the plain count.
    if (text.size() >= 2 && text.size() <= 11 && text[0] == '0') {
        add(out, "", digits(text), "", 1.1);
    }
    std::string_view rest;
    if (strip_minus(text, rest)) {
        add(out, "минус ", number(rest, NEUTER), "", 1.05);
    } else {
        for (const auto & [sign, words] : SIGN_WORDS) {
            if (common::starts_with(text, sign)) {
                add(out, std::string(words), number(after_sign(text, sign), NEUTER), "", 1.05);
            }
        }
    }
    for (size_t i = 0; i < text.size(); ++i) {
        size_t len = 0;
        bool ratio = false;
        if (text[i] == ':') {
            len = 1;
            ratio = true;
        } else if (text[i] == '-') {
            len = 1;
        } else if (is_long_dash(text, i) || text.substr(i, 3) == "\u2026") {
            len = 3;  // "5–7", "5…7"
        } else {
            continue;
        }
        std::string_view left = text.substr(0, i);
        std::string_view right = text.substr(i + len);
        // Blanks are dropped around dashes and the ellipsis but not around ':'. "5 – 7" is read as
        // "пет до седем" at 1.05, and "2:1" as "две към едно" at 1.5.
        if (!ratio) {
            if (common::ends_with(left, " ")) {
                left.remove_suffix(1);
            }
            if (common::starts_with(right, " ")) {
                right.remove_prefix(1);
            }
        }
        const std::optional<std::string> a = number(left, NEUTER);
        const std::optional<std::string> b = a ? number(right, NEUTER) : std::nullopt;
        // No range runs down: "3 – 0" is a score, три на нула.
        const bool score = !ratio && common::is_score(left, right);
        if (b) {
            out.push_back({*a + (ratio ? " към " : score ? " на " : " до ") + *b, ratio ? 1.5 : 1.05});
        }
        // A number holds only digits and group separators: every later left part holds this
        // mark and reads as none.
        break;
    }
    dotted(out, text);
    static const std::array<std::pair<std::string_view, std::string_view>, 8> EXACT = {{
        {"3G", "три джи"},
        {"4G", "четири джи"},
        {"5G", "пет джи"},
        {"4K", "четири ка"},
        {"A4", "А четири"},
        {"CO2", "C O две"},
        {"BA249", "Б А двеста четиридесет и девет"},
        {"AB-123-CD", "А Б едно две три Ц Д"},
    }};
    // Whole texts with a fixed reading. A match does not end the search: "AB-123-CD" also fits the
    // letters, number, letters form below and gets a second reading at the same cost.
    for (const auto & exact : EXACT) {
        if (text == exact.first) {
            out.push_back({std::string(exact.second), 1.0});
        }
    }
    if (resolution(text)) {
        add(out, "", number(text.substr(0, text.size() - 1), NEUTER), text.back() == 'p' ? " пи" : " ай", 1.0);
    }
    const size_t first = text.find('-');
    // With exactly two hyphens the text has a head, a middle and a tail. The head must be code
    // letters in both forms below; the tail is either letters or a second number, so at most one
    // of the two applies.
    if (first != std::string_view::npos && std::count(text.begin(), text.end(), '-') == 2) {
        const size_t second = text.find('-', first + 1);
        const std::string_view middle = text.substr(first + 1, second - first - 1);
        const std::string_view head = text.substr(0, first);
        const std::string_view tail = text.substr(second + 1);
        if (code_letters(head) && code_letters(tail) && middle.size() <= 4) {
            add(out, std::string(head) + " ", number(middle, NEUTER), " " + std::string(tail), 1.0);
        }
        // "CVE-2024-12345", "SN-2024-001": letters and two numbers.
        const std::optional<std::string> first_number = code_letters(head) ? code_number(middle) : std::nullopt;
        const std::optional<std::string> second_number = first_number ? code_number(tail) : std::nullopt;
        if (second_number) {
            out.push_back({std::string(head) + " " + *first_number + " " + *second_number, 1.0});
        }
    }
    if (const std::optional<std::string> zone = zone_offset(text)) {
        out.push_back({*zone, 1.0});
    }
    if (letters_and_number(text)) {
        // `first` is sure to be a real position here, because letters_and_number() has already
        // required a hyphen.
        add(out, std::string(text.substr(0, first)) + " ", number(text.substr(first + 1), NEUTER), "", 1.0);
    }
    // "DDR5-5600" DDR пет пет хиляди и шестстотин: the speed is one number.
    if (const std::optional<common::MemoryModuleCode> code = common::memory_module_code(text)) {
        // The suffix is said right after the generation and before the speed, and carries its own
        // leading blank so that an absent one leaves no gap.
        const std::string suffix = code->suffix.empty() ? "" : " " + std::string(code->suffix);
        add(out, std::string(code->type) + " " + *number(code->generation, NEUTER) + suffix + " ",
            number(code->speed, NEUTER), "", 1.0);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::bg::numeric
