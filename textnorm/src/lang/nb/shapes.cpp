/*
 * Decides whether a span has a simple numeric shape and how many candidates it gives, without
 * writing any words. The search passes in what it already knows of the span, and most of the tests
 * here use those flags to turn a span away before any number is parsed. For money, money_test
 * comes first; money then finds the first run of digits, tries whole_amount, and falls back on
 * decimal_amount only when that returns nothing. No state is kept between calls.
 */
#include "shapes.h"

#include "basic.h"
#include "measure.h"
#include "money.h"

#include "../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::nb::shapes {

namespace {

// A currency token written after a whole amount, with the number of candidates that amount then
// gives.
struct Token {
    std::string_view text;
    int count;
};

// «5 GBP» gives two candidates, every other token here one. The size in the type must follow the
// entries.
constexpr std::array<Token, 42> TOKENS_AFTER = {{
    {"$", 1},   {"kr", 1},  {"£", 1},   {"¥", 1},    {"֏", 1},      {"¢", 1},      {"kr.", 1}, {"NOK", 1}, {"USD", 1},
    {"€", 1},   {"EUR", 1}, {"JPY", 1}, {"yen", 1},  {"CAD", 1},    {"AUD", 1},    {"SEK", 1}, {"DKK", 1}, {"CHF", 1},
    {"INR", 1}, {"₽", 1}, {"RUB", 1}, {"₩", 1},    {"KRW", 1},    {"₺", 1},      {"TRY", 1}, {"₪", 1},   {"ILS", 1},
    {"₴", 1},   {"UAH", 1}, {"₫", 1},   {"VND", 1},  {"৳", 1},      {"BDT", 1},    {"₱", 1},   {"PHP", 1}, {"฿", 1},
    {"THB", 1}, {"AMD", 1}, {"GBP", 2}, {"euro", 1}, {"kroner", 1}, {"dollar", 1},
}};

// Not a mirror of TOKENS_AFTER: "Rs" and "R$" stand only before an amount, "yen" and "kroner" only
// after it. A token listed here gives one candidate.
constexpr std::array<std::string_view, 28> TOKENS_BEFORE = {
    "$",   "kr",  "£",   "¥",   "A$", "Rs",  "R$",  "kr.", "NOK", "USD", "US$", "€",   "EUR", "GBP",
    "JPY", "CA$", "CAD", "AUD", "₹",  "INR", "Rs.", "₽", "RUB", "BRL", "MX$", "MXN", "₦",   "NGN"};

// Tokens of a zero amount that give no money candidate at all.
constexpr std::array<std::string_view, 11> ZERO_TOKENS = {"$", "kr",  "kr.",  "NOK",    "USD",   "US$",
                                                          "€", "EUR", "euro", "kroner", "dollar"};

// Amounts with decimals take fewer tokens than whole ones, and the side matters: "US$" is taken
// before the amount but not after it.
constexpr std::array<std::string_view, 8> DECIMAL_TOKENS_BEFORE = {"$", "kr", "kr.", "NOK", "US$", "USD", "€", "EUR"};
constexpr std::array<std::string_view, 10> DECIMAL_TOKENS_AFTER = {"$", "kr",  "kr.",  "NOK",    "USD",
                                                                   "€", "EUR", "euro", "kroner", "dollar"};

bool is_digit(char c) {
    return common::is_ascii_digit(static_cast<unsigned char>(c));
}

std::string_view unsigned_part(std::string_view span) {
    return span.substr(sign_length(span));
}

bool has_zero_cents_end(std::string_view text) {
    return common::ends_with(text, ",-") || common::ends_with(text, ",00") || common::ends_with(text, ".00");
}

// A whole amount of digits with a currency token before or after it; nothing when the
// token's form rules it out.
std::optional<Money> whole_amount(std::string_view text, size_t first, size_t end) {
    const std::string_view digits = text.substr(first, end - first);
    const std::optional<uint64_t> value = number::parse_cardinal(digits);
    // Nothing returned here, or from the two tests below, sends the span on to decimal_amount.
    // Money{false, 0} would end the search for a simple shape at once.
    if (!value) {
        return std::nullopt;
    }
    const bool before = first > 0;
    // Text on both sides of the digits: in «$5,50» the first run is only "5", and ",50" still
    // follows it.
    if (before && end != text.size()) {
        return std::nullopt;
    }
    const std::string_view token =
        before ? less_trailing_blank(text.substr(0, first)) : less_leading_blank(text.substr(end));
    // In «5,50 kr» the token would be ",50 kr", so the comma hands the span to decimal_amount. The
    // multi-byte dashes are searched for as whole strings: find_first_of compares single bytes and
    // would also hit "€", which shares its first byte with them.
    if (token.find_first_of("-/ ,") != std::string_view::npos || token.find("\xE2\x80\x93") != std::string_view::npos ||
        token.find("\xE2\x80\x94") != std::string_view::npos ||
        (token.find('.') != std::string_view::npos && token != "kr." && token != "Rs.")) {
        return std::nullopt;
    }
    const bool listed_before = common::contains(TOKENS_BEFORE, token);
    const auto after =
        std::find_if(TOKENS_AFTER.begin(), TOKENS_AFTER.end(), [&](const Token & t) { return t.text == token; });
    const bool listed_after = after != TOKENS_AFTER.end();
    // (No zero amount of a listed currency reads as money: "0 £" is no "null pund".)
    if (*value == 0 && (common::contains(ZERO_TOKENS, token) || listed_before || listed_after)) {
        // Simple with no candidates: the shape is settled, unlike Money{false, 0}.
        return Money{true, 0};
    }
    if (before ? listed_before : listed_after) {
        return Money{true, before ? 1 : after->count};
    }
    // A token in no table («1 500 kr» seen as 1 and «500 kr») goes to the full reader.
    return Money{false, 0};
}

// `first` is the index of the first digit. The amount runs on over digits, commas, full stops and
// hyphens; what is left on one side must be a listed token. Without a token only an ending such as
// ",-" or ",00" passes.
Money decimal_amount(std::string_view text, size_t first) {
    size_t end = first;
    while (end < text.size() && (is_digit(text[end]) || text[end] == ',' || text[end] == '-' || text[end] == '.')) {
        ++end;
    }
    const std::string_view amount = text.substr(first, end - first);
    std::string_view token;
    if (first > 0) {
        token = less_trailing_blank(text.substr(0, first));
        if (!common::contains(DECIMAL_TOKENS_BEFORE, token) || end != text.size()) {
            return {};
        }
    } else {
        token = less_leading_blank(text.substr(end));
        if (!token.empty() && !common::contains(DECIMAL_TOKENS_AFTER, token)) {
            return {};
        }
    }
    // This has to come before the test for an empty token, since «100,-» is money with no currency
    // named. It gives one candidate, «0,00» none.
    if (has_zero_cents_end(amount)) {
        const size_t cut = common::ends_with(amount, ",-") ? 2 : 3;
        const std::optional<uint64_t> value = number::parse_cardinal(amount.substr(0, amount.size() - cut));
        if (!value) {
            return {};
        }
        return {true, *value != 0 ? 1 : 0};
    }
    if (token.empty()) {
        return {};
    }
    // The first mark must be the decimal one: «5,50 kr» has the minor part "50" and passes, while
    // «1.500,50 kr» gives "500,50", which is not two digits, and is not simple.
    const size_t mark = amount.find_first_of(",.");
    if (mark == std::string_view::npos) {
        return {};
    }
    const std::string_view minor = amount.substr(mark + 1);
    if (minor.size() != 2 || !is_digit(minor[0]) || !is_digit(minor[1]) || minor == "00" ||
        !number::parse_cardinal(amount.substr(0, mark))) {
        return {};
    }
    return {true, 1};
}

}  // namespace

Decimal decimal(std::string_view span, const SpanFacts & facts) {
    if (!facts.numeric_start) {
        return {};
    }
    const std::string_view text = unsigned_part(span);
    const size_t mark = text.find_first_of(",.");
    // The whole part needs 1 to 15 characters before the mark.
    if (mark == std::string_view::npos || mark == 0 || mark > 15) {
        return {};
    }
    const std::string_view whole = text.substr(0, mark);
    const std::string_view fraction = text.substr(mark + 1);
    // A lone zero may lead, as in «0,5», but «05,5» is no decimal.
    if (!common::all_ascii_digits(whole) || (whole.size() > 1 && whole[0] == '0') ||
        !common::only_ascii_digits(fraction)) {
        return {};
    }
    // Full stops that group thousands («1.500») make a cardinal, not a decimal.
    if (text[mark] == '.' && number::parse_cardinal(text)) {
        return {};
    }
    // One candidate for a fraction of several digits, and one for a fraction of at most 15 digits
    // that is a single digit or does not open with zero. So «3,14» gives 2, «3,5» gives 1 and
    // «3,05» gives 1.
    const int count =
        (fraction.size() > 1 ? 1 : 0) + (fraction.size() <= 15 && (fraction.size() == 1 || fraction[0] != '0') ? 1 : 0);
    return {true, count};
}

std::optional<uint64_t> cardinal(std::string_view span, const SpanFacts & facts) {
    if (!facts.numeric_start || span.empty() || !is_digit(span.back())) {
        return std::nullopt;
    }
    return number::parse_cardinal(unsigned_part(span));
}

size_t measure(std::string_view span, const SpanFacts & facts) {
    if (!facts.starts_with_digit || span.empty() || is_digit(span.back())) {
        return 0;
    }
    // Blanks belong to the run so that grouped numbers stay whole: «5 000 km» splits into "5 000 "
    // and "km". No sign is removed first, since the span must start with a digit.
    const size_t run = span.find_first_not_of("0123456789 ");
    if (run == std::string_view::npos || !number::parse_cardinal(less_trailing_blank(span.substr(0, run)))) {
        return 0;
    }
    const std::string_view unit = span.substr(run);
    // Any of these marks in the unit means that the number did not end at the run: «5-10 km»
    // leaves "-10 km" and «5,5 km» leaves ",5 km", and neither is a whole number with a plain
    // unit.
    for (const std::string_view bad : {",", ".", "-", "/", "~", "½", "\xE2\x80\x93", "\xE2\x80\x94", "\xE2\x88\x92"}) {
        if (unit.find(bad) != std::string_view::npos) {
            return 0;
        }
    }
    return measure::unit_count(unit);
}

bool money_test(std::string_view span, const SpanFacts & facts) {
    // An ending of zero cents stands in for a currency, which lets «100,-» through.
    return facts.money_chars_only && facts.digit_seen && (facts.currency_seen || has_zero_cents_end(span)) &&
           money::possible_end(span);
}

Money money(std::string_view span) {
    const std::string_view text = unsigned_part(span);
    size_t first = 0;
    while (first < text.size() && !is_digit(text[first])) {
        ++first;
    }
    if (first == text.size()) {
        return {};
    }
    size_t end = first;
    while (end < text.size() && is_digit(text[end])) {
        ++end;
    }
    if (const std::optional<Money> whole = whole_amount(text, first, end)) {
        return *whole;
    }
    return decimal_amount(text, first);
}

}  // namespace talvex_textnorm::lang::nb::shapes
