// The number part of an amount of money: integers (also '5,00'), ranges, magnitude letters
// ('5k', '2,5M'), decimals with or without a quantity word, and major-and-minor amounts.

#include "money.h"

#include "../../common.h"

namespace talvex_textnorm::lang::hu::taggers::money {

namespace {

// Longest integer part that decimal_magnitudes and minor_amounts hand to digits_value, which does
// not check for overflow itself.
constexpr unsigned MAX_DIGITS = 24;
// The same kind of bound for fraction digits, counted up to the last non-zero one.
constexpr unsigned MAX_FRACTION_VALUE_DIGITS = 23;

// Doubles as the test for a magnitude letter: nullopt means the character is none. Lower-case 'm'
// and 'b' are left out, so '5m' is not read as millions.
std::optional<std::string_view> magnitude_word(char32_t letter) {
    switch (letter) {
        case 'K':
        case 'k':
            return "ezer";
        case 'M':
            return "millió";
        case 'B':
            return "milliárd";
        default:
            return std::nullopt;
    }
}

// Expects ASCII digits only, in a run the caller has already bounded; an empty run gives 0.
cardinal::Value digits_value(std::u32string_view digits) {
    cardinal::Value v = 0;
    for (char32_t c : digits) {
        v = v * 10 + (c - '0');
    }
    return v;
}

// Whether the digit reader reads a number from `start` that ends at `end`.
bool read_as_number(std::u32string_view chars, size_t start, size_t end) {
    // The reader yields several readings from one start, so they are tried until one ends exactly
    // at `end`.
    cardinal::Numbers       numbers(chars, start);
    cardinal::NumberReading n;
    while (numbers.next(n)) {
        if (n.end == end) {
            return true;
        }
    }
    return false;
}

// Calls `each(end)` after every '0' that follows a ',' or '.' at `e` ('5,00' is 5), and
// after a dash that follows a comma ('990,-' is 990). Three zeros after a point that
// continue the number from `number_start` are a thousands group ('1.000' is a thousand),
// not an extension.
template <class Each> void zero_extensions(std::u32string_view chars, size_t number_start, size_t e, Each && each) {
    const char32_t separator = common::char_at(chars, e);
    if (separator != ',' && separator != '.') {
        return;
    }
    // Only a comma takes the dash form. No zero can follow the separator here, so there is nothing
    // more to report.
    if (separator == ',' && is_dash(common::char_at(chars, e + 1))) {
        each(e + 2);
        return;
    }
    // Each zero is a possible end: '5,00' reports '5,0' and then '5,00'. For '1.000' the third
    // zero has i - e == 3 and the reader accepts the whole as a number, so that end is left to the
    // integer reading.
    for (size_t i = e + 1; i < chars.size() && chars[i] == '0'; ++i) {
        if (!(separator == '.' && i - e == 3 && read_as_number(chars, number_start, i + 1))) {
            each(i + 1);
        }
    }
}

// The ranges that continue a first number ending at `e` after a dash.
void ranges(std::u32string_view chars, size_t e, cardinal::Value from, bool from_negative,
            const AmountCallback & callback) {
    // A result of 0 means no range dash follows at `e`.
    const size_t dash_end = range_dash_end(chars, e);
    if (dash_end == 0) {
        return;
    }
    // The sign of the second number stands after the dash. The digit reader has to start behind
    // it, so `q` skips it and the sign is kept apart in `to_negative`.
    const bool              to_negative = is_minus(common::char_at(chars, dash_end));
    const size_t            q = dash_end + (to_negative ? 1 : 0);
    cardinal::Numbers       seconds(chars, q);
    cardinal::NumberReading b;
    while (seconds.next(b)) {
        Amount range;
        range.kind = Amount::Kind::Range;
        range.value = from;
        range.to = b.value;
        range.from_negative = from_negative;
        range.to_negative = to_negative;
        // Both numbers add to the weight, so a range with two large numbers carries both bonuses.
        const int64_t offset = cardinal::large_number_bonus(from) + cardinal::large_number_bonus(b.value);
        callback(b.end, range, offset, RANGE_AMOUNT);
        // Extends the second number only, as in '5-10,00'. Passing `q` and not the start of the
        // range makes the thousands check look at the second number alone.
        zero_extensions(chars, q, b.end, [&](size_t end) { callback(end, range, offset, RANGE_AMOUNT); });
    }
}

// Reports amounts such as '2,5M' or '2,5 M'. A letter can follow only the last fraction digit,
// since after an earlier one comes another digit, so one start gives at most one amount.
void decimal_magnitudes(std::u32string_view chars, size_t start, const AmountCallback & callback) {
    const size_t i = common::digit_run_end(chars, start);
    if (i == start || i + 1 >= chars.size() || (chars[i] != ',' && chars[i] != '.')) {
        return;
    }
    const size_t integer_digits = i - start;
    // A leading zero is allowed only when it is the whole integer part: '0,5M' passes, '05,5M'
    // does not.
    const bool   integer_ok = integer_digits <= MAX_DIGITS && !(integer_digits > 1 && chars[start] == '0');
    // One-based place of the last non-zero fraction digit, 0 while all have been zeros. Trailing
    // zeros therefore do not count: '2,50M' keeps z at 1.
    unsigned     z = 0;
    for (size_t j = i + 1; j < chars.size() && common::is_ascii_digit(chars[j]); ++j) {
        const unsigned k = static_cast<unsigned>(j - i);
        z = chars[j] != '0' ? k : z;
        const size_t                          at = j + 1 + (common::char_at(chars, j + 1) == ' ' ? 1 : 0);
        const std::optional<std::string_view> word = magnitude_word(common::char_at(chars, at));
        if (!word || !integer_ok) {
            continue;
        }
        // An all-zero fraction is read to two places, so '2,00M' is accepted, while '2,0M' is
        // turned down by the k == 1 test. A fraction of three or more significant digits may not
        // open with two zeros: '2,005M' is skipped, '2,05M' and '2,015M' pass.
        const unsigned significant = z == 0 ? 2 : z;
        if ((z == 0 && k == 1) || significant > MAX_FRACTION_VALUE_DIGITS ||
            (significant > 2 && chars[i + 1] == '0' && chars[i + 2] == '0')) {
            continue;
        }
        Amount a;
        a.kind = Amount::Kind::DecimalMagnitude;
        a.value = digits_value(chars.substr(start, integer_digits));
        // A view into the input, so the Amount must not outlive `chars`.
        a.fraction_digits = chars.substr(i + 1, k);
        a.letter = chars[at];
        const cardinal::Value fraction = digits_value(chars.substr(i + 1, std::min(significant, k)));
        callback(at + 1, a, cardinal::large_number_bonus(a.value) + cardinal::large_number_bonus(fraction),
                 DECIMAL_AMOUNT);
    }
}

}  // namespace

std::string Amount::render() const {
    std::string out;
    switch (kind) {
        case Kind::Integer:
            common::field(out, "integer_part", cardinal::amount_words(value, true));
            break;
        case Kind::Range: {
            // The minus words are put in front separately, so the range suffixes are applied to
            // the spelled numbers alone.
            std::string words = from_negative ? "mínusz " : "";
            words.append(cardinal::from_suffix(cardinal::spell_number(value, true))).append(" ");
            words.append(to_negative ? "mínusz " : "").append(cardinal::to_suffix(cardinal::spell_number(to, true)));
            common::field(out, "integer_part", words);
            break;
        }
        case Kind::Magnitude: {
            // Dereferenced without a test: a Magnitude amount must carry a letter that
            // magnitude_word accepts, which amounts() checks before it sets one.
            const std::string_view word = *magnitude_word(letter);
            // '1k' is just "ezer"; with 'M' or 'B' the one is still spelled.
            const bool             bare = value == 1 && (letter == 'K' || letter == 'k');
            common::field(out, "integer_part",
                          bare ? std::string(word) : cardinal::spell_number(value, false).append(word));
            break;
        }
        case Kind::Decimal:
            out = decimal.render();
            break;
        case Kind::DecimalMagnitude: {
            // Finds the significant length again by the rule of decimal_magnitudes, as the Amount
            // carries only the digits. '2,50' gives place 1 and fraction 5; '2,00' gives place 2
            // and fraction 0. The two computations must agree, or the weight would belong to
            // another reading than the text.
            unsigned z = 0;
            for (size_t k = 0; k < fraction_digits.size(); ++k) {
                z = fraction_digits[k] != '0' ? static_cast<unsigned>(k + 1) : z;
            }
            z = z == 0 ? 2 : z;
            decimal::RawDecimal r;
            r.integer = value;
            r.fraction_digits = fraction_digits;
            r.fraction = digits_value(fraction_digits.substr(0, z));
            r.place = z;
            r.quantity = magnitude_word(letter);
            out = r.render();
            break;
        }
    }
    return out;
}

void amounts(std::u32string_view chars, size_t start, const AmountCallback & callback, bool point_groups) {
    // After a minus sign only ranges are reported, such as '-5 - 10'; a single negative number
    // gives no amount here.
    if (is_minus(common::char_at(chars, start))) {
        cardinal::Numbers       firsts(chars, start + 1);
        cardinal::NumberReading a;
        while (firsts.next(a)) {
            ranges(chars, a.end, a.value, true, callback);
        }
        return;
    }
    const size_t            digits_end = common::digit_run_end(chars, start);
    cardinal::Numbers       numbers(chars, start);
    cardinal::NumberReading n;
    // Each reading is reported on its own, together with its zero extensions, its ranges and its
    // magnitude form; the callback sees all of them and nothing is chosen here.
    while (numbers.next(n)) {
        Amount integer;
        integer.value = n.value;
        const int64_t offset = cardinal::large_number_bonus(n.value);
        callback(n.end, integer, offset, INTEGER_AMOUNT);
        zero_extensions(chars, start, n.end, [&](size_t end) { callback(end, integer, offset, INTEGER_AMOUNT); });
        ranges(chars, n.end, n.value, false, callback);
        // The number must lie within the first unbroken run of digits, so a grouped '1 234k' is
        // not taken as a whole, and zero takes no magnitude. One blank may stand before the
        // letter, as in '5 k'.
        if (n.end <= digits_end && n.value != 0) {
            const size_t at = n.end + (common::char_at(chars, n.end) == ' ' ? 1 : 0);
            if (magnitude_word(common::char_at(chars, at))) {
                Amount m = integer;
                m.kind = Amount::Kind::Magnitude;
                m.letter = chars[at];
                callback(at + 1, m, offset, MAGNITUDE_AMOUNT);
            }
        }
    }
    decimal::DecimalRules rules;
    rules.clock_times = false;
    // Reaches the decimal parser only; the integer readings above are reported whatever its value.
    rules.point_groups = point_groups;
    rules.point_quantities = true;
    decimal::parse_decimal(
        chars, start,
        [&](const decimal::RawDecimal & r) {
            Amount d;
            d.kind = Amount::Kind::Decimal;
            d.decimal = r;
            callback(r.end, d, r.weight_offset, DECIMAL_AMOUNT);
        },
        rules);
    decimal_magnitudes(chars, start, callback);
}

void minor_amounts(std::u32string_view chars, size_t start, const MinorCallback & callback) {
    const size_t e = common::digit_run_end(chars, start);
    // Grouped thousands before a decimal comma: '1 234,56 €', '1.234,5 €'.
    cardinal::Numbers       numbers(chars, start);
    cardinal::NumberReading n;
    while (numbers.next(n)) {
        // Only readings that run past the first digit run count here, as plain numbers are handled
        // below. For '1 234,56' e is 1, n.end is 5 and cents_end is 8. The 0 used when no comma
        // follows can never equal n.end + 2 or n.end + 3.
        const size_t cents_end = n.end > e && common::char_at(chars, n.end) == ',' ? common::digit_run_end(chars, n.end + 1) : 0;
        if (cents_end == n.end + 2 || cents_end == n.end + 3) {
            // A single digit counts as tens: '1.234,5' has a minor part of 50. A minor part of
            // zero is not reported.
            const unsigned minor = (chars[n.end + 1] - '0') * 10 + (cents_end == n.end + 3 ? chars[n.end + 2] - '0' : 0);
            if (minor != 0) {
                callback(n.value, minor, cents_end);
            }
        }
    }
    const size_t digits = e - start;
    if (digits == 0 || digits > MAX_DIGITS || (digits > 1 && chars[start] == '0') || e + 1 >= chars.size() ||
        (chars[e] != ',' && chars[e] != '.')) {
        return;
    }
    const cardinal::Value major = digits_value(chars.substr(start, digits));
    unsigned              significant = 0;
    for (size_t j = e + 1; j < chars.size() && common::is_ascii_digit(chars[j]); ++j) {
        const unsigned t = static_cast<unsigned>(j - e);
        // Place of the last non-zero digit. From the third place on it makes the digits too fine
        // for a minor unit, so the search ends, but shorter ends already reported stand.
        significant = chars[j] != '0' ? t : significant;
        if (significant >= 3) {
            return;
        }
        // Three digits after a point are a thousands group ('1.500 Ft').
        if (significant == 0 || (chars[e] == '.' && t == 3)) {
            continue;
        }
        const unsigned first = chars[e + 1] - '0';
        // Later zeros only move the end: '5,5' and '5,50' both give 50. '5,05' gives 5, since its
        // first digit is 0 and its second is 5.
        callback(major, significant == 1 ? first * 10 : first * 10 + (chars[e + 2] - '0'), j + 1);
    }
}

void zero_minor_amounts(std::u32string_view chars, size_t start,
                        const std::function<void(cardinal::Value major, size_t end)> & callback) {
    cardinal::Numbers numbers(chars, start);
    cardinal::NumberReading n;
    while (numbers.next(n)) {
        // The digit test keeps '45,000' from ending after two of its zeros.
        if (common::starts_with(chars, n.end, U",00") && !common::is_ascii_digit(common::char_at(chars, n.end + 3))) {
            callback(n.value, n.end + 3);
        }
    }
}

}  // namespace talvex_textnorm::lang::hu::taggers::money
