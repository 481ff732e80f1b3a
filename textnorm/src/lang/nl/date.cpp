/*
 * Turns the fields of Dutch dates into words and rewrites hyphenated day and month pairs inside
 * running text. The field readers take one already isolated field and return an empty result when
 * it does not fit. The rewriting pass works on UTF-32 text, finds its own candidates around each
 * hyphen, and converts the digits to UTF-8 so that the same month lookup serves both uses.
 */
#include "date.h"

#include "numeric.h"

#include "../common.h"

#include "../../text.h"

#include <array>

namespace talvex_textnorm::lang::nl::date {

namespace {

// Position is the month number minus one, which the lookups below rely on. The month lookup hands
// out views of these literals, so its result stays valid after the caller's text is gone.
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"januari",   "februari", "maart",    "april",
                                                          "mei",       "juni",     "juli",     "augustus",
                                                          "september", "oktober",  "november", "december"};
// Indexed like MONTH_NAMES; "mei" has none.
constexpr std::array<std::string_view, 12> MONTH_ABBREVIATIONS = {"jan", "feb", "mrt", "apr", "",    "jun",
                                                                  "jul", "aug", "sep", "okt", "nov", "dec"};

}  // namespace

std::optional<std::string> day(std::string_view text) {
    if (text.size() != 2 || text == "00") {
        return std::nullopt;
    }
    return cardinal::raw(text[0] == '0' ? text.substr(1) : text);
}

std::optional<std::string_view> month(std::string_view text) {
    if (!text.empty() && text.size() <= 2 && common::only_ascii_digits(text)) {
        const uint64_t v = digits_value(text);
        // An all-digit field is settled here: "0", "00" and "13" give nothing and never reach the
        // name comparisons.
        if (v < 1 || v > 12) {
            return std::nullopt;
        }
        return MONTH_NAMES[v - 1];
    }
    for (const std::string_view name : MONTH_NAMES) {
        if (text == name) {
            return name;
        }
    }
    // Dropped only after the full names were compared, so a dot is accepted after an abbreviation:
    // "jan." becomes "jan" and finds "januari".
    if (!text.empty() && text.back() == '.') {
        text.remove_suffix(1);
    }
    if (text == "sept") {
        return MONTH_NAMES[8];
    }
    for (size_t m = 0; m < MONTH_ABBREVIATIONS.size(); ++m) {
        // The length test keeps an empty text, or a lone "." stripped above, from matching the
        // empty slot of "mei".
        if (text.size() == 3 && text == MONTH_ABBREVIATIONS[m]) {
            return MONTH_NAMES[m];
        }
    }
    return std::nullopt;
}

std::optional<std::u32string> day_months_after_words_named(std::u32string_view chars) {
    static constexpr std::u32string_view DATE_WORDS[] = {U"op", U"Op", U"vóór", U"uiterlijk", U"vanaf", U"Vanaf"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t hyphen = chars.find('-'); hyphen != std::u32string_view::npos; hyphen = chars.find('-', hyphen + 1)) {
        size_t start = hyphen;
        // Steps back over up to three digits, one more than a day may have, so that "123-4" is
        // seen as too long instead of being read as day 23.
        while (start > 0 && hyphen - start < 3 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const size_t end = common::digit_run_end(chars, hyphen + 1);
        const char32_t after = common::char_at(chars, end);
        if (start == hyphen || hyphen - start > 2 || start < copied || end == hyphen + 1 || end - hyphen > 3 ||
            (start > 0 && common::is_alphanumeric(chars[start - 1])) || common::is_alphanumeric(after) ||
            after == '-' || after == '/') {
            continue;
        }
        const bool weekday =
            common::weekday_before(chars, start,
                                   {U"ma", U"di", U"wo", U"do", U"vr", U"za", U"zo", U"maandag", U"dinsdag",
                                    U"woensdag", U"donderdag", U"vrijdag", U"zaterdag", U"zondag"});
        const uint64_t day = digits_value(text::encode_utf8(chars.substr(start, hyphen - start)));
        const std::string month_digits = text::encode_utf8(chars.substr(hyphen + 1, end - hyphen - 1));
        const std::optional<std::string_view> name = month(month_digits);
        // After op or vóór only a day past its month, which no range writes: op 24-12, op 1-6 stays.
        const bool dated =
            weekday || (day > digits_value(month_digits) && common::any_word_before(chars, start, DATE_WORDS));
        // A rejected pair leaves `copied` alone, so its characters go out unchanged with the next
        // piece copied.
        if (day < 1 || day > 31 || !name || !dated) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // Copies up to the hyphen, day digits included, then puts the month name in place of the
        // hyphen and month digits. In "do 9-1" the hyphen is at 4 and the end at 6: "do 9" is
        // copied, " januari" added, and copying resumes at 6.
        out->append(chars.substr(copied, hyphen - copied)).append(U" ").append(text::decode_utf8(*name));
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

Readings years(std::string_view text) {
    if (text.size() < 4 || text.size() > 6 || !common::only_ascii_digits(text) || text[0] == '0') {
        return {};
    }
    return numeric::integer(text);
}

}  // namespace talvex_textnorm::lang::nl::date
