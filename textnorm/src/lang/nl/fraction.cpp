/*
 * Turns written Dutch fractions into words, from single characters such as ½ up to mixed numbers
 * and ratings. The slash parser tries the character table first, and the widest entry, positive,
 * builds on both, joining a whole number to its fraction with "en" and returning candidates with a
 * cost. The narrower lookups return nothing when a text does not fit. file_number stands apart: it
 * reads the two sides of a slash as separate numbers with "schuine streep" between them.
 */
#include "fraction.h"

#include "numeric.h"
#include "ordinal.h"

#include "../common.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::nl::fraction {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> VULGAR_FRACTIONS = {{
    {"\xC2\xBD", "een half"},
    {"\xC2\xBC", "een kwart"},
    {"\xC2\xBE", "drie kwart"},
    {"\xE2\x85\x93", "een derde"},
    {"\xE2\x85\x94", "twee derde"},
    {"\xE2\x85\x95", "een vijfde"},
    {"\xE2\x85\x96", "twee vijfde"},
    {"\xE2\x85\x97", "drie vijfde"},
    {"\xE2\x85\x98", "vier vijfde"},
    {"\xE2\x85\x99", "een zesde"},
    {"\xE2\x85\x9A", "vijf zesde"},
    {"\xE2\x85\x9B", "een achtste"},
    {"\xE2\x85\x9C", "drie achtste"},
    {"\xE2\x85\x9D", "vijf achtste"},
    {"\xE2\x85\x9E", "zeven achtste"},
    {"\xE2\x85\x91", "een negende"},
    {"\xE2\x85\x92", "een tiende"},
}};

// Most rows are plain ordinals, but 2 and 4 have words of their own. A denominator missing here
// can still be read by simple when the numerator is 1.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> DENOMINATOR_WORDS = {{
    {"2", "half"},
    {"3", "derde"},
    {"4", "kwart"},
    {"5", "vijfde"},
    {"6", "zesde"},
    {"7", "zevende"},
    {"8", "achtste"},
    {"9", "negende"},
    {"10", "tiende"},
    {"12", "twaalfde"},
    {"16", "zestiende"},
    {"20", "twintigste"},
    {"100", "honderdste"},
}};

// The byte index where the last character of non-empty well-formed UTF-8 begins.
size_t last_char_start(std::string_view text) {
    // An empty text would wrap size() - 1 round to the largest size_t, so positive checks for one
    // before calling.
    size_t i = text.size() - 1;
    // Continuation bytes have the bits 10xxxxxx. For 1½ (31 C2 BD) the walk starts at BD, steps
    // back once and stops at C2, index 1.
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
        --i;
    }
    return i;
}

}  // namespace

// The view points at a string literal in the table, so it stays valid after `text` is gone.
std::optional<std::string_view> vulgar(std::string_view text) {
    for (const auto & [character, reading] : VULGAR_FRACTIONS) {
        if (text == character) {
            return reading;
        }
    }
    return std::nullopt;
}

std::optional<std::string> simple(std::string_view text) {
    if (const std::optional<std::string_view> v = vulgar(text)) {
        return std::string(*v);
    }
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view numerator = text.substr(0, slash);
    // Leaves numerators 1 to 99 without a leading zero. It also stops a mixed number: in "1 1/2"
    // the part before the slash is three bytes long.
    if (numerator.empty() || numerator.size() > 2 || numerator[0] == '0') {
        return std::nullopt;
    }
    const std::optional<std::string> words = cardinal::raw(numerator);
    if (!words) {
        return std::nullopt;
    }
    const std::string_view denominator = text.substr(slash + 1);
    for (const auto & [digits, word] : DENOMINATOR_WORDS) {
        if (denominator == digits) {
            return *words + " " + std::string(word);
        }
    }
    // One part of a larger whole, as a shutter speed: 1/250 is een tweehonderdvijftigste.
    if (numerator == "1" && denominator.size() >= 2 && denominator.size() <= 5 && denominator[0] != '0' &&
        common::only_ascii_digits(denominator) && (denominator.size() > 2 || denominator >= "30")) {
        // Strings of two digits compare in number order, so 1/25 gets no reading here while 1/30
        // does; the upper end is 99999.
        if (const std::optional<std::string> part = ordinal::raw(denominator)) {
            return "een " + *part;
        }
    }
    return std::nullopt;
}

Readings positive(std::string_view text) {
    Readings out;
    // Round the clock, no fraction.
    if (text == "24/7") {
        // Returned alone, since simple would also read this text as 24 sevenths.
        out.push_back({"vierentwintig zeven", 0.0});
        return out;
    }
    // A rating, a decimal out of a whole number: 4,5/5 is vier komma vijf uit vijf.
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos && text.find(',') < slash && slash + 4 >= text.size() &&
        common::only_ascii_digits(text.substr(slash + 1))) {
        // The scale has at most three digits. Without a comma the find gives npos, which is not
        // below the slash, so 4/5 stays a fraction.
        if (const std::optional<std::string> scale = cardinal::raw(text.substr(slash + 1))) {
            for (const Reading & score : numeric::decimal(text.substr(0, slash))) {
                out.push_back({score.text + " uit " + *scale, score.cost - 1.0});
            }
        }
    }
    // One and a half is anderhalf: 1 1/2, 1½.
    if (text == "1 1/2" || text == "1\xC2\xBD" || text == "1 \xC2\xBD") {
        // Returning here keeps out "een en een half", which the steps below could add.
        out.push_back({"anderhalf", 0.0});
        return out;
    }
    const size_t space = text.rfind(' ');
    if (space != std::string_view::npos) {
        // The last space parts whole from fraction: "2 3/4" gives "twee en drie kwart".
        if (const std::optional<std::string> f = simple(text.substr(space + 1))) {
            for (const Reading & i : numeric::integer(text.substr(0, space))) {
                out.push_back({i.text + " en " + *f, i.cost});
            }
        }
    }
    if (!text.empty()) {
        const size_t last = last_char_start(text);
        if (const std::optional<std::string_view> v = vulgar(text.substr(last))) {
            for (const Reading & i : numeric::integer(text.substr(0, last))) {
                out.push_back({i.text + " en " + std::string(*v), i.cost});
            }
        }
    }
    if (const std::optional<std::string> f = simple(text)) {
        out.push_back({*f, 0.01});
    }
    return out;
}

std::optional<std::string> file_number(std::string_view text) {
    // A running number led by its zero is read digit by digit: factuur 2024/0153 is tweeduizend
    // vierentwintig schuine streep nul een vijf drie.
    if (const std::optional<common::SlashPair> zero_led = common::zero_led_slash_pair(text)) {
        const std::optional<std::string> first = cardinal::raw(zero_led->first);
        return first ? std::optional<std::string>(*first + " schuine streep " + digit_words(zero_led->second))
                     : std::nullopt;
    }
    const std::optional<common::SlashPair> pair = common::slash_pair(text);
    // A two-digit first part up to 12 counts as a month, so 12/2027 is refused and 13/2027 goes
    // on. The zero-led form above returns before this test.
    if (!pair || pair->season || (pair->first.size() == 2 && digits_value(pair->first) <= 12)) {
        return std::nullopt;
    }
    const std::optional<std::string> first = cardinal::raw(pair->first);
    const std::optional<std::string> second = cardinal::raw(pair->second);
    if (!first || !second) {
        return std::nullopt;
    }
    return *first + " schuine streep " + *second;
}

}  // namespace talvex_textnorm::lang::nl::fraction
