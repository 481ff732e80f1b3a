/*
 * Reads a slash fraction, a fraction character or a decimal rating in two steps that share nothing
 * but the candidate. The span step checks whether the text parses and pushes a candidate with
 * empty words and an id, 0 for a fraction and 1 for a rating. The materialize step parses the same
 * text again, follows the id and fills in the tag, so it must get the text the span saw. Text that
 * no longer parses leaves the candidate as it was.
 */
#include "fraction.h"

#include "../common.h"
#include "decimal.h"
#include "money.h"
#include "number.h"

#include <optional>

namespace talvex_textnorm::lang::ru::fraction {

namespace {

// `whole` has a meaning just when `mixed` is set; the sign belongs to the whole value, not to the
// numerator.
struct Parsed {
    bool     mixed = false;
    uint64_t whole = 0, numerator = 0, denominator = 0;
    bool     negative = false;
};

struct Vulgar {
    char32_t c;
    uint64_t numerator, denominator;
};

const Vulgar VULGARS[] = {
    {0xBC, 1, 4},   {0xBD, 1, 2},   {0xBE, 3, 4},   {0x2150, 1, 7}, {0x2151, 1, 9}, {0x2152, 1, 10},
    {0x2153, 1, 3}, {0x2154, 2, 3}, {0x2155, 1, 5}, {0x2156, 2, 5}, {0x2157, 3, 5}, {0x2158, 4, 5},
    {0x2159, 1, 6}, {0x215A, 5, 6}, {0x215B, 1, 8}, {0x215C, 3, 8}, {0x215D, 5, 8}, {0x215E, 7, 8},
};

// One to `most` digits, not starting with "0" (unless `zero` and a single digit).
bool digits_of(std::string_view text, size_t most, bool zero, uint64_t & value) {
    // The length limit keeps std::stoull from overflowing and the digit check keeps it from
    // throwing, so both must come before the conversion. "05" fails even with `zero`, which admits
    // the single "0".
    if (text.empty() || text.size() > most || !common::all_ascii_digits(text) ||
        (text[0] == '0' && !(zero && text.size() == 1))) {
        return false;
    }
    value = std::stoull(std::string(text));
    return true;
}

// The sign comes off first, then a fraction character at the end is tried, then a slash. "-1 1/2"
// gives negative, whole 1, numerator 1, denominator 2.
std::optional<Parsed> parse_fraction(std::string_view text) {
    Parsed parsed;
    if (common::starts_with(text, "-")) {
        parsed.negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const char32_t last = common::last_char(text);
    for (const Vulgar & vulgar : VULGARS) {
        if (vulgar.c != last) {
            continue;
        }
        // The character is encoded again to learn how many bytes to cut: "½" takes two in UTF-8,
        // "⅓" three.
        std::string mark;
        text::append_utf8(mark, last);
        std::string_view before = text.substr(0, text.size() - mark.size());
        parsed.numerator = vulgar.numerator;
        parsed.denominator = vulgar.denominator;
        if (before.empty()) {
            return parsed;
        }
        // One blank may stand before the character, so "2 ½" equals "2½"; a second blank fails the
        // digit check below.
        if (common::ends_with(before, " ")) {
            before.remove_suffix(1);
        }
        if (!digits_of(before, 6, false, parsed.whole)) {
            return std::nullopt;
        }
        parsed.mixed = true;
        return parsed;
    }
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view denominator = text.substr(slash + 1);
    // Seven digits are enough for 1000000, the largest denominator accepted below.
    if (denominator.empty() || denominator.size() > 7 || denominator[0] == '0' || !common::all_ascii_digits(denominator)) {
        return std::nullopt;
    }
    parsed.denominator = std::stoull(std::string(denominator));
    const uint64_t d = parsed.denominator;
    // 3/1000 is accepted, 3/1001 and 3/1 are not.
    if (!((d >= 2 && d <= 999) || d == 1000 || d == 10000 || d == 100000 || d == 1000000)) {
        return std::nullopt;
    }
    std::string_view head = text.substr(0, slash);
    const size_t space = head.find(' ');
    if (space != std::string_view::npos) {
        if (!digits_of(head.substr(0, space), 6, false, parsed.whole)) {
            return std::nullopt;
        }
        parsed.mixed = true;
        head = head.substr(space + 1);
    }
    // A numerator of "0" is allowed, and it may exceed the denominator, as in "7/2".
    if (!digits_of(head, 3, true, parsed.numerator)) {
        return std::nullopt;
    }
    return parsed;
}

// A rating with a decimal out of 5, 10 or 100: "4.5/5" четыре целых пять десятых из пяти.
std::optional<std::string> rating(std::string_view text) {
    const size_t slash = text.find('/');
    // Without a slash the scale is empty and fails the next test, so the cut at `slash` below is
    // always a real one.
    const std::string_view scale = slash == std::string_view::npos ? "" : text.substr(slash + 1);
    if (scale != "5" && scale != "10" && scale != "100") {
        return std::nullopt;
    }
    const std::optional<money::Decimal> value = money::decimal(text.substr(0, slash), true);
    if (!value) {
        return std::nullopt;
    }
    return money::render_decimal(*value) + " из " + number::cardinal(std::stoull(std::string(scale)), false, true);
}

// The fraction's tag, in the genitive after a word that governs it: «около 2/3» около двух третьих.
void write_fraction(std::string_view text, lattice::Candidate & candidate, bool genitive) {
    if (candidate.id == 1) {
        if (const std::optional<std::string> words = rating(text)) {
            candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
        }
        return;
    }
    const std::optional<Parsed> parsed = parse_fraction(text);
    if (!parsed) {
        return;
    }
    const uint64_t n = parsed->numerator;
    // 1, 21 and 101 count as one, 11 and 111 do not: 111 % 100 is 11.
    const bool one = n % 10 == 1 && !(n % 100 >= 11 && n % 100 <= 14);
    std::string tag;
    common::TagWriter writer(tag, "fraction");
    if (parsed->negative) {
        writer.field("negative", "true");
    }
    if (parsed->mixed) {
        writer.field("integer_part", decimal::render_integer_part(parsed->whole, genitive));
    }
    writer.field("numerator", number::cardinal(n, true, genitive));
    // "вторая" and "второй" after one, "третьих" after others.
    writer.field("denominator", number::ordinal(parsed->denominator, one ? (genitive ? 5 : 1) : 9));
    // The tag has to be closed before it is moved into the candidate.
    writer.close();
    candidate.text = std::move(tag);
}

}  // namespace

// These two ranges cover exactly the characters of VULGARS; an entry added outside them needs a
// change here too.
bool is_vulgar(char32_t c) {
    return (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215E);
}

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // The fraction goes first, so "4/5" is four fifths and the rating gets what the fraction
    // refuses, such as "4.5/5".
    if (parse_fraction(text)) {
        out.push_back({"", end, 1100000, 0});
    } else if (rating(text)) {
        out.push_back({"", end, 1100000, 1});
    }
}

// The parts are compared as written, without reducing: "2 2/4" gives none. A bare "½" gives none
// as well, since it has no whole number.
std::optional<std::string> and_a_half(std::string_view text, bool feminine) {
    const std::optional<Parsed> parsed = parse_fraction(text);
    if (!parsed || !parsed->mixed || parsed->negative || parsed->numerator != 1 || parsed->denominator != 2) {
        return std::nullopt;
    }
    if (parsed->whole == 1) {
        return std::string(feminine ? "полторы" : "полтора");
    }
    return number::cardinal(parsed->whole, feminine) + " с половиной";
}

void materialize(std::string_view text, lattice::Candidate & candidate) {
    write_fraction(text, candidate, false);
}

void materialize_genitive(std::string_view text, lattice::Candidate & candidate) {
    write_fraction(text, candidate, true);
}

}  // namespace talvex_textnorm::lang::ru::fraction
