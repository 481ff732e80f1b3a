/*
 * Gives the Norwegian readings of whole numbers, decimals, percentages, ranges, scores and
 * fractions. The functions that return a list gather the readings they find, and an empty list
 * means that the text does not fit. decimal_number is the shared core of decimal, the percentages
 * and scientific, while base_fraction serves fraction both for a bare fraction and for the tail of
 * a mixed number. Ranges pair each reading of the left end with each of the right. The tables are
 * constant, so nothing is kept between calls.
 */
#include "basic.h"

#include "../common.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::nb {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// These signs are two and three bytes long, so code that strips one must remove its size(), not a
// single char.
constexpr std::string_view PLUS_MINUS = "\xC2\xB1";
constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";

constexpr std::array<Pair, 2> PERCENT_SIGNS = {{{"%", "prosent"}, {"\xE2\x80\xB0", "promille"}}};

constexpr std::array<Pair, 17> GLYPHS = {{
    {"½", "en halv"},
    {"⅓", "en tredjedel"},
    {"⅔", "to tredjedeler"},
    {"¼", "en fjerdedel"},
    {"¾", "tre fjerdedeler"},
    {"⅕", "en femtedel"},
    {"⅖", "to femtedeler"},
    {"⅗", "tre femtedeler"},
    {"⅘", "fire femtedeler"},
    {"⅙", "en sjettedel"},
    {"⅚", "fem sjettedeler"},
    {"⅛", "en åttendedel"},
    {"⅜", "tre åttendedeler"},
    {"⅝", "fem åttendedeler"},
    {"⅞", "sju åttendedeler"},
    {"⅑", "en niendedel"},
    {"⅒", "en tiendedel"},
}};

constexpr std::array<Pair, 17> WRITTEN_FRACTIONS = {{
    {"1/2", "en halv"},
    {"1/3", "en tredjedel"},
    {"2/3", "to tredjedeler"},
    {"1/4", "en fjerdedel"},
    {"3/4", "tre fjerdedeler"},
    {"1/5", "en femtedel"},
    {"2/5", "to femtedeler"},
    {"3/5", "tre femtedeler"},
    {"4/5", "fire femtedeler"},
    {"1/6", "en sjettedel"},
    {"5/6", "fem sjettedeler"},
    {"1/8", "en åttendedel"},
    {"3/8", "tre åttendedeler"},
    {"5/8", "fem åttendedeler"},
    {"7/8", "sju åttendedeler"},
    {"1/10", "en tiendedel"},
    {"24/12", "tjuefire tolvtedeler"},
}};

constexpr std::array<Pair, 12> DENOMINATORS = {{
    {"2", "halvdel"},
    {"3", "tredjedel"},
    {"4", "fjerdedel"},
    {"5", "femtedel"},
    {"6", "sjettedel"},
    {"7", "sjuendedel"},
    {"8", "åttendedel"},
    {"9", "niendedel"},
    {"10", "tiendedel"},
    {"12", "tolvtedel"},
    {"100", "hundredel"},
    {"1000", "tusendel"},
}};

// Takes tables of exactly 17 entries, the length that GLYPHS and WRITTEN_FRACTIONS share. If one
// of them grows, this parameter type no longer fits it. PERCENT_SIGNS and DENOMINATORS have other
// lengths and are walked by their own loops.
std::optional<std::string_view> lookup(const std::array<Pair, 17> & table, std::string_view key) {
    for (const Pair & p : table) {
        if (p.first == key) {
            return p.second;
        }
    }
    return std::nullopt;
}

// U+00BC to U+00BE or U+2151 to U+215E anywhere in the text.
bool has_fraction_glyph(std::string_view text) {
    // Works on UTF-8 bytes: the first group takes two, the second three. A glyph added to GLYPHS
    // outside these ranges would be turned away by fraction before the table is searched.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(text[i]);
        const unsigned char b = static_cast<unsigned char>(text[i + 1]);
        if (a == 0xC2 && b >= 0xBC && b <= 0xBE) {
            return true;
        }
        if (a == 0xE2 && b == 0x85 && i + 2 < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[i + 2]);
            if (c >= 0x91 && c <= 0x9E) {
                return true;
            }
        }
    }
    return false;
}

// The decimal readings, then the cardinal reading, of a percentage's number part.
std::vector<std::string> percent_numbers(std::string_view number) {
    std::vector<std::string> out = basic::decimal_number(number);
    if (std::optional<std::string> c = number::cardinal(number, false)) {
        out.push_back(std::move(*c));
    }
    return out;
}

// Every (left, right) pair of the variants of both sides, "til" between them, or with
// `dash` a blank where they are a score (3-0 is tre null: no range runs down), after a verb of
// a match's result with `result` rising too (tapte 0–2 is null to).
void add_range(Readings & out, std::string_view prefix, std::string_view left, std::string_view right, bool dash,
               bool result = false) {
    const Readings lv = number::cardinal_variants(left);
    if (lv.empty()) {
        return;
    }
    const Readings rv = number::cardinal_variants(right);
    const bool score = common::is_score(left, right) || (result && common::is_score(right, left));
    // A score needs a dash and no minus on the left; otherwise the ends are joined with «til».
    const std::string_view joiner = dash && prefix.empty() && score ? " " : " til ";
    for (const Reading & l : lv) {
        for (const Reading & r : rv) {
            // The weights of both ends add up, so a range of two less usual readings carries both
            // weights.
            out.push_back({std::string(prefix) + l.text + std::string(joiner) + r.text, l.weight + r.weight});
        }
    }
}

}  // namespace

namespace basic {

// Empty text gives an empty string, not nothing; decimal_number and cardinal test the length
// before they call.
std::optional<std::string> digits(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (!common::is_ascii_digit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += DIGIT_WORDS[static_cast<size_t>(c - '0')];
    }
    return out;
}

std::vector<std::string> decimal_number(std::string_view text) {
    const auto [prefix, rest] = without_sign(text);
    std::vector<std::string> out;
    // Full stops that group thousands («1.500») mark no decimals.
    if (rest.find('.') != std::string_view::npos && number::parse_cardinal(rest)) {
        return out;
    }
    // Each comma or full stop is tried as the decimal mark, and a cut whose left side is no
    // cardinal is passed over.
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != ',' && rest[i] != '.') {
            continue;
        }
        const std::optional<std::string> whole = number::cardinal(rest.substr(0, i), false);
        if (!whole) {
            continue;
        }
        const std::string_view fraction = rest.substr(i + 1);
        const std::string head = prefix + *whole + " komma ";
        // Two decimals or more are read digit by digit first and then as a cardinal: «3,25» gives
        // «tre komma to fem», then «tre komma tjuefem». A single decimal would sound the same both
        // ways, so it gets only the second. scientific relies on this order, as it takes the first
        // reading.
        if (fraction.size() >= 2) {
            if (std::optional<std::string> d = digits(fraction)) {
                out.push_back(head + *d);
            }
        }
        if (std::optional<std::string> c = number::cardinal(fraction, false)) {
            out.push_back(head + *c);
        }
    }
    return out;
}

std::vector<std::string> decimal(std::string_view text) {
    std::vector<std::string> out = decimal_number(text);
    // A range with a decimal comma at an end: «1,2–3,4» is «en komma to til tre komma fire»; with a
    // point it is a version («1.2-3»).
    const auto end_words = [](std::string_view side) {
        std::vector<std::string> words = decimal_number(side);
        // An end made up of digits alone has no decimal reading, so its cardinal stands in.
        if (std::optional<std::string> n =
                common::all_ascii_digits(side) ? number::cardinal(side, false) : std::nullopt) {
            words.push_back(std::move(*n));
        }
        return words;
    };
    const bool point = text.find('.') != std::string_view::npos;
    for (const DashSplit & sides : point ? std::vector<DashSplit>{} : dash_splits(text, 1)) {
        // A comma at one end is enough: «1,5–3» is «en komma fem til tre». A range of two whole
        // numbers is left to cardinal.
        if (sides.left.find(',') == std::string_view::npos && sides.right.find(',') == std::string_view::npos) {
            continue;
        }
        const std::vector<std::string> right = end_words(sides.right);
        for (const std::string & l : end_words(sides.left)) {
            for (const std::string & r : right) {
                out.push_back(l + " til " + r);
            }
        }
    }
    for (const Pair & percent : PERCENT_SIGNS) {
        if (!common::ends_with(text, percent.first)) {
            continue;
        }
        // The blank of «20 %» goes before the number is parsed.
        std::string_view number = less_trailing_blank(text.substr(0, text.size() - percent.first.size()));
        std::string_view prefix;
        if (number.size() >= 2 && common::starts_with(number, PLUS_MINUS)) {
            number.remove_prefix(PLUS_MINUS.size());
            prefix = "pluss minus ";
        } else if (number.size() >= 2 && (number[0] == '-' || common::starts_with(number, MINUS_SIGN))) {
            // A discount or a fall: «-20%» is «minus tjue prosent».
            number.remove_prefix(number[0] == '-' ? 1 : MINUS_SIGN.size());
            prefix = "minus ";
        }
        for (const std::string & n : percent_numbers(number)) {
            out.push_back(std::string(prefix) + n + " " + std::string(percent.second));
        }
        // A signed percentage is not tried as a range. Without a sign, «10–20 %» is split at the
        // dash and the percent word is said once, after the right end: «ti til tjue prosent».
        if (!prefix.empty()) {
            continue;
        }
        for (const DashSplit & sides : dash_splits(number)) {
            const std::vector<std::string> left = percent_numbers(sides.left);
            if (left.empty()) {
                continue;
            }
            const std::vector<std::string> right = percent_numbers(sides.right);
            for (const std::string & l : left) {
                for (const std::string & r : right) {
                    out.push_back(l + " til " + r + " " + std::string(percent.second));
                }
            }
        }
    }
    return out;
}

Readings cardinal(std::string_view text, bool result) {
    Readings out = number::cardinal_variants(text);
    const size_t sign = sign_length(text);
    // The sign is cut off by its own length and the rest read anew, so «-5» adds «minus fem» with
    // the weight of «fem».
    if (sign > 0) {
        for (const Reading & v : number::cardinal_variants(text.substr(sign))) {
            out.push_back({"minus " + v.text, v.weight});
        }
    }
    // A lone 0 is left to cardinal_variants. «02» adds «null to»; text with anything but digits
    // after the zero gets nothing from digits.
    if (text.size() >= 2 && text[0] == '0') {
        if (std::optional<std::string> d = digits(text)) {
            out.push_back({std::move(*d), 0.0});
        }
    }
    for (const DashSplit & sides : dash_splits(text)) {
        // Only the left end has its sign taken off here: -5 and 10 give «minus fem til ti». The
        // right end goes on as written.
        const Unsigned left = without_sign(sides.left);
        add_range(out, left.minus, left.rest, sides.right, true, result);
    }
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        // The text is cut at the first colon. Passing false for dash keeps «til» even where the
        // numbers are a score: «3:1» is «tre til en».
        add_range(out, "", text.substr(0, colon), text.substr(colon + 1), false);
    }
    return out;
}

Readings base_fraction(std::string_view text) {
    Readings out;
    // The glyph has to be the whole text; a number in front of it is handled by fraction.
    if (std::optional<std::string_view> glyph = lookup(GLYPHS, text)) {
        out.push_back({std::string(*glyph), 0.0});
    }
    if (std::optional<std::string_view> written = lookup(WRITTEN_FRACTIONS, text)) {
        // «1/2» is in this table and also fits DENOMINATORS, so it gives «en halv» at -0.1 and «en
        // halvdel» at 0.0; the weight sets the two apart.
        out.push_back({std::string(*written), -0.1});
    }
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return out;
    }
    const std::string_view denominator = text.substr(slash + 1);
    for (const Pair & d : DENOMINATORS) {
        if (d.first != denominator) {
            continue;
        }
        const std::string_view numerator = text.substr(0, slash);
        if (std::optional<std::string> n = number::cardinal(numerator, false)) {
            // The plural depends on the written numerator, and only "1" goes without the ending:
            // «1/7» is «en sjuendedel», «3/7» is «tre sjuendedeler».
            out.push_back({*n + " " + std::string(d.second) + (numerator == "1" ? "" : "er"), 0.0});
        }
        break;
    }
    return out;
}

Readings fraction(std::string_view text) {
    Readings out;
    // Every reading below needs a slash or a fraction glyph, so other text leaves before any cut
    // is tried.
    if (text.find('/') == std::string_view::npos && !has_fraction_glyph(text)) {
        return out;
    }
    const auto [prefix, body] = without_sign(text);
    for (const Reading & r : base_fraction(body)) {
        out.push_back({prefix + r.text, r.weight});
    }
    // The whole part before a fraction is a cardinal: digits, blanks and dots, a digit
    // first. No cut past another character has one.
    const auto in_whole = [](char32_t c) { return common::is_ascii_digit(c) || c == ' ' || c == '.'; };
    size_t at = 0;
    // This call also moves at past the first digit, so body[at - 1] in the loop is always a valid
    // byte.
    if (body.empty() || !common::is_ascii_digit(text::next_char(body, at))) {
        return out;
    }
    // Tries each cut between a whole part and a fraction. «2 1/2» cut before the 1 has the tail
    // «1/2» and the whole part «2», less its blank, which gives «to og en halv» among the
    // readings.
    while (at < body.size()) {
        // (A cut inside a run of digits leaves no whole part: 12/5 is no 1 2/5.)
        const bool inside_digits = common::is_ascii_digit(body[at - 1]) && common::is_ascii_digit(body[at]);
        const Readings tail = inside_digits ? Readings{} : base_fraction(body.substr(at));
        if (!tail.empty()) {
            if (std::optional<std::string> whole = number::cardinal(less_trailing_blank(body.substr(0, at)), false)) {
                for (const Reading & r : tail) {
                    out.push_back({prefix + *whole + " og " + r.text, r.weight});
                }
            }
        }
        // Tested after the cut has been tried, so a glyph right behind the digits is still found:
        // «2½» is cut after the 2 and read, and then the glyph ends the loop.
        if (!in_whole(text::next_char(body, at))) {
            break;
        }
    }
    return out;
}

std::optional<std::string> scientific(std::string_view text) {
    return common::e_notation_words(
        text, ',', "ganger",
        [](std::string_view mantissa) {
            // Only one reading can be returned, so the first decimal one is taken: «1,25» is «en
            // komma to fem». A mantissa without decimals falls back to its cardinal.
            const std::vector<std::string> decimals = decimal_number(mantissa);
            return decimals.empty() ? number::cardinal(mantissa, false) : std::optional(decimals.front());
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            // The exponent must be a cardinal, and its sign arrives apart from it: minus with "3"
            // gives «ti opphøyd i minus tre».
            const std::optional<std::string> n = number::cardinal(exponent, false);
            return n ? std::optional("ti opphøyd i " + std::string(minus ? "minus " : "") + *n) : std::nullopt;
        });
}

}  // namespace basic
}  // namespace talvex_textnorm::lang::nb
