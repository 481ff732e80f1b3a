/*
 * Finds amounts of money at a text position and turns them into spoken Arabic in two stages.
 * MoneyClassifier::candidates runs search, which pairs rows of the currency tables, or the cent
 * sign, with an amount on either side, and keeps the end, weight and running number of each
 * proposal. MoneyClassifier::materialize runs the same search again and writes the tag of the
 * proposal with that number. Both runs must therefore give the same proposals in the same order,
 * so search and its helpers depend on nothing but the characters and the fixed tables. verbalize
 * later joins the tag's fields, already spelled as words, into the phrase.
 */
#include "money.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "char_util.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace talvex_textnorm::lang::ar::money {

namespace {

// The longest amount read (twelve digits, three group marks, cents and a scale letter),
// so that a long digit run is walked a bounded number of times.
constexpr size_t MAX_AMOUNT = 24;
// Longest digit run read beside ¢; it also bounds the two loops in cents.
constexpr size_t MAX_CENT_DIGITS = 6;
// Added to the cost of a reading whose currency follows the amount, so the currency-first reading
// of equal cost ranks ahead of it.
constexpr double AFTER_EXTRA = 0.01;
// Taken off the weight of the second proposal that emit makes for an amount with valid thousands
// groups.
constexpr double GROUPED_BONUS = 0.01;
constexpr std::string_view CENT = "سنت";

// The kind fixes which Reading fields are filled and which tag write_tag builds. WholeOne is a
// leading major currency with exactly "1"; FractionPlain is a decimal whose currency has no minor
// unit in the tables; FractionNoMinor is the same decimal as WithMinor with the minor unit left
// unnamed.
enum class Kind { Scaled, ScaledFraction, Whole, WholeOne, WithMinor, MinorOnly, FractionPlain, FractionNoMinor, Cents };

// One way to read the text, filled in by amount_readings or cents. The string views point at table
// values or constants; the tables are function-local statics, so the views stay valid while a
// reading is passed around.
struct Reading {
    Kind                            kind = Kind::Whole;
    uint64_t                        scaled_fraction = 0;
    // Tells .5 from .05, since scaled_fraction is 5 for both: one digit is worded as tenths, two
    // as hundredths.
    uint64_t                        scaled_fraction_digits = 0;
    char32_t                        magnitude = 0;
    std::string_view                currency_name;
    // Index just past the last character read, including a currency or per-unit suffix that
    // follows the amount.
    size_t                          end = 0;
    std::optional<std::string_view> minor_name;
    std::optional<std::string_view> quantity;
    // The number as written, before any scale letter: "5K" keeps 5 here and K in magnitude.
    uint64_t                        integer_value = 0;
    // In hundredths, as fraction() returns it: both .5 and .50 are 50.
    uint64_t                        fraction_value = 0;
    // Sum of the penalties alone; emit adds the base of 1.0 before converting it to a weight.
    double                          cost = 0.0;
    bool                            currency_first = false;
    bool                            negative = false;
    bool                            grouped = false;
};

// Every proposal of one search in order, with its weight.
using Sink = std::function<void(const Reading &, int64_t weight)>;

// Units after "/" and the per-unit phrases, in table order.
const text::Table & per_unit() {
    static const text::Table TABLE = common::embedded_table("ar-per-unit.tsv");
    return TABLE;
}

bool is_magnitude(char32_t c) {
    return std::u32string_view(U"BKMTbkmt").find(c) != std::u32string_view::npos;
}

// A space is not among these characters, so an amount ends at the first blank.
bool is_amount_char(char32_t c) {
    return common::is_ascii_digit(c) || c == ',' || c == '.' || is_magnitude(c);
}

// Value of the integer part [start, end), or nothing if it is malformed. Without a comma the
// cardinal parser decides. With commas the first digit must be 1 to 9, the first group holds one
// to three digits and later groups exactly three: "12,345" closes its first group at two digits,
// counts three more and gives 12345, while "1,23" ends on a group of two and is refused.
std::optional<cardinal::Number> integer(std::u32string_view chars, size_t start, size_t end) {
    if (start >= end) {
        return std::nullopt;
    }
    if (std::find(chars.begin() + start, chars.begin() + end, ',') == chars.begin() + end) {
        return cardinal::parse_cardinal_span(chars, start, end, true);
    }
    if (chars[start] < '1' || chars[start] > '9') {
        return std::nullopt;
    }
    uint64_t value = 0;
    size_t group = 0;
    size_t commas = 0;
    for (size_t i = start; i < end; ++i) {
        if (chars[i] == ',') {
            if ((commas == 0 ? group > 3 : group != 3) || group == 0) {
                return std::nullopt;
            }
            ++commas;
            group = 0;
        } else if (common::is_ascii_digit(chars[i])) {
            value = value * 10 + static_cast<uint64_t>(chars[i] - '0');
            ++group;
            // Checked after each digit, so the value stays below 10^12 and the multiplication
            // cannot overflow, however long the run is.
            if (value >= 1000000000000ULL) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (group != 3 || commas > 3) {
        return std::nullopt;
    }
    return cardinal::Number{value, cardinal::zero_suffix_cost(value)};
}

// Hundredths from the digits after the point. Trailing zeros are dropped first and at most two
// digits may remain: "50" shrinks to "5" and gives 10 * 5 = 50, "05" gives 5, "500" gives 50, and
// "125" is refused. An empty or all-zero run gives nothing, so "5.00" yields no fraction reading
// and is left to the whole one.
std::optional<uint64_t> fraction(std::u32string_view chars, size_t start, size_t end) {
    for (size_t i = start; i < end; ++i) {
        if (!common::is_ascii_digit(chars[i])) {
            return std::nullopt;
        }
    }
    while (end > start && chars[end - 1] == '0') {
        --end;
    }
    if (end == start || end - start > 2) {
        return std::nullopt;
    }
    const uint64_t a = static_cast<uint64_t>(chars[start] - '0');
    return end - start == 1 ? 10 * a : 10 * a + static_cast<uint64_t>(chars[start + 1] - '0');
}

// Limits which integer parts may carry a fraction: with commas, at most two of them; without, up
// to seven digits, or leading zeros followed by a single digit. "005" passes, "012" does not.
bool minor_integer_domain(std::u32string_view chars, size_t start, size_t end) {
    const size_t commas = static_cast<size_t>(std::count(chars.begin() + start, chars.begin() + end, ','));
    if (commas > 0) {
        return commas < 3;
    }
    if (std::all_of(chars.begin() + start, chars.begin() + end, [](char32_t c) { return c == '0'; })) {
        return true;
    }
    if (chars[start] != '0') {
        return end - start <= 7;
    }
    size_t i = start;
    while (i < end && chars[i] == '0') {
        ++i;
    }
    return i + 1 == end;
}

// Value of the first row with exactly this key; later rows with the same key are ignored, so table
// order decides between duplicates.
std::optional<std::string_view> first_value(const text::Table & table, std::string_view key) {
    const text::RowRange rows = table.exact(key);
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::string_view((*rows.begin()).value);
}

// True for a key such as "USD", false for "$", which has no letter, and for a key with any
// non-ASCII byte. search uses it to demand a space between an amount and a Latin code after it.
bool is_latin(std::string_view key) {
    return std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }) &&
           std::any_of(key.begin(), key.end(), [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)); });
}

// money::emit: a reading at its end, and again with each per-unit suffix after it.
void emit(std::u32string_view chars, Reading r, const Sink & sink) {
    // A grouped amount such as "$1,500" goes to the sink twice, the second time with a weight 0.01
    // lower. Both calls take a running number, so the pair must stay in this order in both runs of
    // search.
    const int64_t weight = common::to_weight(1.0 + r.cost);
    const int64_t grouped_weight = common::to_weight(1.0 + r.cost - GROUPED_BONUS);
    const auto propose = [&](const Reading & reading) {
        sink(reading, weight);
        if (reading.grouped) {
            sink(reading, grouped_weight);
        }
    };
    if (char_util::right_edge(chars, r.end)) {
        propose(r);
    }
    // The suffix is tried even where the bare reading has no right edge. One blank is allowed on
    // each side of the slash, and each table row that fits and ends at an edge gives its own
    // proposal, in table order.
    size_t q = r.end;
    if (char_util::char_at(chars, q) == ' ') {
        ++q;
    }
    if (char_util::char_at(chars, q) != '/') {
        return;
    }
    const size_t u = char_util::char_at(chars, q + 1) == ' ' ? q + 2 : q + 1;
    for (const text::Row & entry : per_unit().rows) {
        // Counted in characters, not bytes, because the key is UTF-8 while positions index UTF-32
        // text.
        const size_t v = u + char_util::char_count(entry.key);
        if (char_util::spells(chars, u, entry.key) && char_util::right_edge(chars, v)) {
            Reading with_unit = r;
            with_unit.end = v;
            with_unit.quantity = entry.value;
            propose(with_unit);
        }
    }
}

// The readings of one amount end e, steps of the amount after the currency row.
void amount_readings(std::u32string_view chars, size_t a0, size_t e, Reading base, std::string_view key, bool major,
                     bool first_pass, double extra, const Sink & sink) {
    // Group marks count only left of the point. base is a copy, so setting grouped here does not
    // leak into the next amount end tried by search.
    size_t p0 = a0;
    while (p0 < e && chars[p0] != '.') {
        ++p0;
    }
    if (std::find(chars.begin() + a0, chars.begin() + p0, ',') != chars.begin() + p0) {
        base.grouped = cardinal::parse_cardinal_span(chars, a0, p0, true).has_value();
    }
    const char32_t last = chars[e - 1];
    // Scale letters: one to three digits, then optionally a mark and one or two more digits.
    // Either ',' or '.' serves as that mark, so "1,5M" reads as one and five tenths, while
    // "1,234K" has three digits after the mark and is refused. A leading zero is allowed only
    // alone, as in "0.5M".
    if (is_magnitude(last)) {
        const size_t l = e - 1;
        size_t s = a0;
        while (s < l && chars[s] != ',' && chars[s] != '.') {
            ++s;
        }
        const size_t digits = s - a0;
        if (digits < 1 || digits > 3 || !std::all_of(chars.begin() + a0, chars.begin() + s, common::is_ascii_digit) ||
            (chars[a0] == '0' && digits > 1)) {
            return;
        }
        const std::optional<cardinal::Number> v = cardinal::parse_cardinal_span(chars, a0, s, false);
        if (!v) {
            return;
        }
        Reading r = base;
        r.magnitude = last;
        r.integer_value = v->value;
        if (s < l) {
            const size_t n = l - s - 1;
            const std::optional<cardinal::Number> f =
                n >= 1 && n <= 2 && std::all_of(chars.begin() + s + 1, chars.begin() + l, common::is_ascii_digit)
                    ? cardinal::parse_cardinal_span(chars, s + 1, l, true)
                    : std::nullopt;
            if (!f) {
                return;
            }
            r.kind = Kind::ScaledFraction;
            r.scaled_fraction = f->value;
            r.scaled_fraction_digits = n;
            r.cost = v->cost + extra + f->cost;
            // A zero before the mark is fine here, but the branch below needs a nonzero number, so
            // "0M" has no reading.
            emit(chars, r, sink);
        } else if (v->value != 0) {
            r.kind = Kind::Scaled;
            // Setting bit 0x20 lowercases an ASCII letter, so 'B' and 'b' share one scale. For b,
            // k and m the cost comes from the full scaled value, 5K as 5000; for t it stays that
            // of the written number.
            const char32_t m = last | 0x20;
            const uint64_t scale = m == 'b' ? 1000000000ULL : m == 'k' ? 1000ULL : 1000000ULL;
            r.cost = extra + (m == 't' ? v->cost : cardinal::zero_suffix_cost(v->value * scale));
            emit(chars, r, sink);
        }
        return;
    }
    size_t p = a0;
    while (p < e && chars[p] != '.') {
        ++p;
    }
    const std::optional<cardinal::Number> v = integer(chars, a0, p);
    if (!v) {
        return;
    }
    const bool one = chars[a0] == '1' && p == a0 + 1;
    // "0" has no whole reading; with a fraction it can still become MinorOnly further down.
    const bool nonzero = std::any_of(chars.begin() + a0, chars.begin() + p, [](char32_t c) { return c >= '1' && c <= '9'; });
    base.integer_value = v->value;
    // "5.00" is proposed as a whole 5. "5." is not: the point has no digits after it, so
    // zeros_after is false and fraction() then refuses the empty run.
    const bool zeros_after = p + 1 < e && std::all_of(chars.begin() + p + 1, chars.begin() + e, [](char32_t c) { return c == '0'; });
    if ((p == e || zeros_after) && nonzero) {
        Reading r = base;
        if (one && major && first_pass) {
            r.kind = Kind::WholeOne;
            r.cost = v->cost;
        } else {
            r.kind = Kind::Whole;
            r.cost = v->cost + extra;
        }
        emit(chars, r, sink);
    }
    // ("COP 4.1", a heat pump's coefficient: a code's amount has no single digit of cents.)
    const bool code =
        key.size() == 3 && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    // The whole reading is already out by now, so "COP 4.0" still reads as 4 while "COP 4.1" gets
    // nothing.
    if (p == e || (code && e == p + 2)) {
        return;
    }
    const std::optional<uint64_t> f = fraction(chars, p + 1, e);
    if (!f) {
        return;
    }
    // Decimals get no grouped bonus, even when the integer part has valid commas.
    base.grouped = false;
    base.fraction_value = *f;
    const std::optional<std::string_view> singular = first_value(currency_min_singular(), key);
    const std::optional<std::string_view> plural = first_value(currency_min_plural(), key);
    // A minor unit needs both forms in the tables. Counts from 2 to 10 start from the plural,
    // others from the singular: 5 takes the plural, 50 the singular. minor_words adjusts the form
    // later.
    const std::optional<std::string_view> minor =
        singular && plural ? std::optional<std::string_view>(*f >= 2 && *f <= 10 ? *plural : *singular) : std::nullopt;
    const double z = cardinal::zero_suffix_cost(*f);
    if (nonzero && minor_integer_domain(chars, a0, p)) {
        if (minor) {
            Reading r = base;
            r.kind = Kind::WithMinor;
            r.minor_name = minor;
            r.cost = v->cost + extra + z;
            emit(chars, r, sink);
            r.kind = Kind::FractionNoMinor;
            r.minor_name.reset();
            // The extra 0.0001 ranks the unnamed fraction just behind the same amount with its
            // minor unit named.
            r.cost = v->cost + extra + z + 0.0001;
            emit(chars, r, sink);
        } else if (first_pass) {
            Reading r = base;
            r.kind = Kind::FractionPlain;
            r.cost = v->cost + z;
            emit(chars, r, sink);
        }
    }
    // Exactly "0" before the point drops the major currency: "$0.50" is read as fifty of the minor
    // unit. A currency without a minor unit has no such reading.
    if (chars[a0] == '0' && p == a0 + 1 && minor) {
        Reading r = base;
        r.kind = Kind::MinorOnly;
        r.minor_name = minor;
        r.cost = z + extra;
        emit(chars, r, sink);
    }
}

// Row indexes of `table` whose key the text spells from `at`, added to `rows`.
void collect(const text::Table & table, std::u32string_view chars, size_t at, std::vector<size_t> & rows) {
    for (const text::PrefixMatch & m : table.prefix_matches(chars, at)) {
        // Skips matches of no length. The stored index relies on the matched row lying inside this
        // table's own row array.
        if (m.end > at) {
            rows.push_back(static_cast<size_t>(m.row - table.rows.data()));
        }
    }
}

// Readings with the cent sign: first "¢50", then "50¢", with one blank allowed between sign and
// number. A number starting with 0 is refused on both sides. Each digit prefix is tried, and emit
// drops those that do not stop at a right edge.
void cents(std::u32string_view chars, size_t s, bool negative, const Sink & sink) {
    Reading base;
    base.kind = Kind::Cents;
    base.currency_name = CENT;
    base.negative = negative;
    if (chars[s] == 0xA2) {
        const size_t d = char_util::char_at(chars, s + 1) == ' ' ? s + 2 : s + 1;
        if (d < chars.size() && chars[d] != '0') {
            // The size check comes before chars[e - 1] is read, which keeps the access in bounds
            // at the end of the text.
            for (size_t e = d + 1;
                 e <= chars.size() && e <= d + MAX_CENT_DIGITS && common::is_ascii_digit(chars[e - 1]); ++e) {
                if (const std::optional<cardinal::Number> v = cardinal::parse_cardinal_span(chars, d, e, false)) {
                    Reading r = base;
                    r.integer_value = v->value;
                    r.cost = v->cost;
                    r.currency_first = true;
                    r.end = e;
                    emit(chars, r, sink);
                }
            }
        }
    }
    if (chars[s] == '0') {
        return;
    }
    for (size_t e = s + 1; e <= chars.size() && e <= s + MAX_CENT_DIGITS && common::is_ascii_digit(chars[e - 1]); ++e) {
        const size_t g = char_util::char_at(chars, e) == ' ' ? e + 1 : e;
        if (char_util::char_at(chars, g) != 0xA2) {
            continue;
        }
        if (const std::optional<cardinal::Number> v = cardinal::parse_cardinal_span(chars, s, e, false)) {
            Reading r = base;
            r.integer_value = v->value;
            r.cost = v->cost;
            // The end moves past the ¢, so the sign belongs to the reading.
            r.end = g + 1;
            emit(chars, r, sink);
        }
    }
}

// Steps 1 to 9 of the search from `p`, every proposal handed to `sink` in order.
void search(std::u32string_view chars, size_t p, const Sink & sink) {
    if (!char_util::left_edge(chars, p)) {
        return;
    }
    bool negative = false;
    const size_t s = char_util::after_sign(chars, p, negative);
    if (s >= chars.size()) {
        return;
    }
    const char32_t c = chars[s];
    // An early way out: text that starts with neither a digit nor ¢ nor a known currency cannot
    // begin an amount here.
    std::vector<size_t> gate;
    collect(currency_major(), chars, s, gate);
    collect(local_currency(), chars, s, gate);
    if (c != 0xA2 && !common::is_ascii_digit(c) && gate.empty()) {
        return;
    }
    cents(chars, s, negative, sink);
    // The first pass takes the currency before the amount ("$5"), the second after it ("5 $"). In
    // each pass the major table comes before the local one. This nesting fixes the numbers that
    // candidates and materialize share.
    for (int pass = 0; pass < 2; ++pass) {
        const bool first_pass = pass == 0;
        const double extra = first_pass ? 0.0 : AFTER_EXTRA;
        for (int t = 0; t < 2; ++t) {
            const bool major = t == 0;
            const text::Table & table = major ? currency_major() : local_currency();
            std::vector<size_t> rows;
            if (first_pass) {
                collect(table, chars, s, rows);
            } else if (common::is_ascii_digit(c)) {
                // Gathers the rows that could follow some end of the amount, directly or after one
                // blank, so that the loop below need not test the whole table. Which end a row
                // really fits is checked again there.
                for (size_t i = s; i < chars.size() && i - s < MAX_AMOUNT && is_amount_char(chars[i]); ++i) {
                    collect(table, chars, i + 1, rows);
                    if (char_util::char_at(chars, i + 1) == ' ') {
                        collect(table, chars, i + 2, rows);
                    }
                }
            }
            // The same row can be found at several ends. Sorting restores table order, and
            // removing duplicates keeps a row from making its proposals twice.
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
            for (const size_t index : rows) {
                const text::Row & row = table.rows[index];
                const std::u32string key = text::decode_utf8(row.key);
                const bool latin = major && is_latin(row.key);
                size_t a0 = s;
                if (first_pass) {
                    // key.size() counts UTF-32 characters, matching the positions in chars.
                    a0 = s + key.size();
                    if (char_util::char_at(chars, a0) == ' ') {
                        ++a0;
                    }
                }
                // The amount must open with a digit, so "$.50" gives no reading.
                if (!common::is_ascii_digit(char_util::char_at(chars, a0))) {
                    continue;
                }
                Reading base;
                base.currency_name = row.value;
                base.currency_first = first_pass;
                base.negative = negative;
                // Each prefix of the amount is offered as an end, and amount_readings refuses
                // incomplete ones: for "$1,500" the prefixes "1," and "1,50" fail on their last
                // group, and "1,500" passes.
                for (size_t e = a0 + 1; e <= chars.size() && e - a0 <= MAX_AMOUNT && is_amount_char(chars[e - 1]); ++e) {
                    size_t end = e;
                    if (!first_pass) {
                        const bool spaced = char_util::char_at(chars, e) == ' ';
                        // A Latin code after the amount needs a blank: "50 USD" is read, "50USD"
                        // is not.
                        if (latin && !spaced) {
                            continue;
                        }
                        // The blank is stepped over unless the key itself begins with it.
                        const size_t k = spaced && !common::starts_with(chars, e, key) ? e + 1 : e;
                        if (!common::starts_with(chars, k, key)) {
                            continue;
                        }
                        end = k + key.size();
                    }
                    base.end = end;
                    amount_readings(chars, a0, e, base, row.key, major, first_pass, extra, sink);
                }
            }
        }
    }
}

// The minor unit of a reading in the form its count takes: تسعة وتسعون سنتا, خمسة سنتات.
std::string minor_words(const Reading & r) {
    // Needs minor_name to be set, which holds for MinorOnly and WithMinor, the kinds that reach it
    // with a named unit. If counted_form has no answer, the name stands unchanged.
    return cardinal::counted_form(r.fraction_value, *r.minor_name).value_or(std::string(*r.minor_name));
}

// The dual of a currency's name of one word, or of a noun and an adjective of origin in ي;
// nothing for a name in و or of other words.
std::optional<std::string> dual_name(std::u32string_view chars, size_t start, std::string_view name) {
    // With no blank, find gives npos and substr takes the whole name as the noun. A second word
    // must be the last one and end in ي: "ريال سعودي" has both words put in the dual, while a name
    // of three words gives nothing.
    const size_t blank = name.find(' ');
    const std::string_view noun = name.substr(0, blank);
    if (common::ends_with(noun, "و")) {
        return std::nullopt;
    }
    std::string out = cardinal::dual(chars, start, text::decode_utf8(noun));
    if (blank != std::string_view::npos) {
        const std::string_view adjective = name.substr(blank + 1);
        if (adjective.find(' ') != std::string_view::npos || !common::ends_with(adjective, "ي")) {
            return std::nullopt;
        }
        out += " " + cardinal::dual(chars, start, text::decode_utf8(adjective));
    }
    return out;
}

// The tag of a reading at `start`: its amount in the genitive after a preposition ("من 50 $").
void write_tag(const Reading & r, std::u32string_view chars, size_t start, std::string & out) {
    const bool genitive = cardinal::after_genitive_word(chars, start);
    const auto spell = [genitive](uint64_t n) {
        return genitive ? cardinal::in_genitive(cardinal::spell_cardinal(n)) : cardinal::spell_cardinal(n);
    };
    out = "money {";
    bool preserve = false;
    if (r.negative) {
        append_field(out, "negative", "true");
    }
    // A currency after a whole amount is counted by it: خمسة دولارات, خمسة وعشرون دولارا.
    const auto counted = [&r](std::string_view name) {
        return cardinal::counted_form(r.integer_value, name).value_or(std::string(name));
    };
    // whole is true when the amount directly counts the currency, which then takes its counted
    // form. Scaled amounts and plain decimals pass false and keep the name as the table has it.
    // With the currency last, the order of the fields is marked as fixed.
    const auto amount_fields = [&](const std::string & amount, bool whole) {
        const std::string name = whole ? counted(r.currency_name) : std::string(r.currency_name);
        const std::string counting = whole ? cardinal::before_noun(amount) : amount;
        if (r.currency_first) {
            append_field(out, "currency_maj", name);
            append_field(out, "integer_part", counting);
        } else {
            append_field(out, "integer_part", counting);
            append_field(out, "currency_maj", name);
            preserve = true;
        }
    };
    switch (r.kind) {
    case Kind::MinorOnly:
        append_field(out, "fractional_part", spell(r.fraction_value));
        append_field(out, "currency_min", minor_words(r));
        preserve = true;
        break;
    case Kind::Cents:
        // One and two use the major fields. From three on, the amount goes out as fractional_part
        // and currency_min, the shape that the last branch of verbalize joins: 5 takes سنتات, 50
        // takes سنتا.
        if (r.integer_value == 1) {
            append_field(out, "currency_maj", CENT);
            append_field(out, "integer_part", "واحد");
            append_field(out, "morphosyntactic_features", "currency_first");
        } else if (r.integer_value == 2) {
            append_field(out, "integer_part", "اثنان");
            append_field(out, "currency_maj", CENT);
            preserve = true;
        } else {
            append_field(out, "fractional_part", spell(r.integer_value));
            append_field(out, "currency_min", r.integer_value < 11 ? "سنتات" : "سنتا");
            preserve = true;
        }
        break;
    case Kind::Scaled:
    case Kind::ScaledFraction: {
        const char32_t m = r.magnitude | 0x20;
        std::string amount;
        if (r.kind == Kind::ScaledFraction) {
            // "2.5M" becomes the words for 2, و, the words for 5, then من عشرة and مليون; "2.05M"
            // differs only in من مئة.
            amount = spell(r.integer_value) + " و" + spell(r.scaled_fraction) + " " +
                     (r.scaled_fraction_digits == 1 ? "من عشرة" : "من مئة") + " ";
            amount += m == 'b' ? "مليار" : m == 'k' ? "ألف" : m == 'm' ? "مليون" : "تريليون";
        } else if (m == 't') {
            // Trillions are worded here rather than multiplied out: 1 and 2 have forms of their
            // own, 3 to 10 take the plural, larger numbers the singular. For the other letters the
            // product is spelled in full, at most 999B = 999,000,000,000.
            const uint64_t v = r.integer_value;
            amount = v == 1 ? "تريليون" : v == 2 ? "تريليونان" : spell(v) + (v <= 10 ? " تريليونات" : " تريليون");
        } else {
            const uint64_t scale = m == 'b' ? 1000000000ULL : m == 'k' ? 1000ULL : 1000000ULL;
            amount = spell(r.integer_value * scale);
        }
        amount_fields(common::nbsp_for_blanks(amount), false);
        break;
    }
    // The checks run from special to general: dual, one, feminine noun, then the plain count. Two
    // of a name without a dual falls through to the plain count. The feminine test looks at the
    // last two digits, so 105 ليرة is counted in the feminine and 102 is not.
    case Kind::Whole:
        // Two of a currency is its dual, and so is an adjective of origin after it: "$2" is
        // دولاران, "2 ر.س" ريالان سعوديان; يورو keeps its count.
        if (const std::optional<std::string> dual =
                r.integer_value == 2 ? dual_name(chars, start, r.currency_name) : std::nullopt) {
            append_field(out, "currency_maj", *dual);
            append_field(out, "morphosyntactic_features", "currency_first");
            break;
        }
        // One stands after its currency, as after its sign: "1 دولار" دولار واحد, "1 ليرة" ليرة واحدة.
        if (r.integer_value == 1) {
            append_field(out, "currency_maj", r.currency_name);
            append_field(
                out, "integer_part",
                common::ends_with(r.currency_name.substr(0, r.currency_name.find(' ')), "ة") ? "واحدة" : "واحد");
            append_field(out, "morphosyntactic_features", "currency_first");
            break;
        }
        // A currency that is a feminine noun is counted with the feminine numbers from three
        // on: خمس ليرات.
        if (r.integer_value % 100 >= 3 &&
            common::ends_with(r.currency_name.substr(0, r.currency_name.find(' ')), "ة")) {
            const std::string words = cardinal::spell_feminine(r.integer_value);
            amount_fields(cardinal::after_genitive_word(chars, start) ? cardinal::in_genitive(words) : words, true);
            break;
        }
        amount_fields(spell(r.integer_value), true);
        break;
    case Kind::WholeOne:
        append_field(out, "currency_maj", r.currency_name);
        append_field(out, "integer_part", spell(r.integer_value));
        append_field(out, "morphosyntactic_features", "currency_first");
        break;
    case Kind::FractionPlain:
        amount_fields(spell(r.integer_value), false);
        append_field(out, "fractional_part", spell(r.fraction_value));
        break;
    case Kind::WithMinor:
    case Kind::FractionNoMinor: {
        // One and two of the currency stand as after its sign alone: "1.50 دولار" دولار واحد
        // وخمسون سنتا, "2.50 دولار" دولاران وخمسون سنتا.
        const std::optional<std::string> dual =
            r.integer_value == 2 ? dual_name(chars, start, r.currency_name) : std::nullopt;
        // The currency-first form is kept for a named minor unit. FractionNoMinor with 1 or 2, and
        // 2 of a currency that has no dual, go to the branch below with the number first.
        if (r.kind == Kind::WithMinor && (r.integer_value == 1 || dual)) {
            append_field(out, "currency_maj", dual ? *dual : std::string(r.currency_name));
            if (!dual) {
                append_field(
                    out, "integer_part",
                    common::ends_with(r.currency_name.substr(0, r.currency_name.find(' ')), "ة") ? "واحدة" : "واحد");
            }
            append_field(out, "morphosyntactic_features", "currency_first");
        } else {
            append_field(out, "integer_part", cardinal::before_noun(spell(r.integer_value)));
            append_field(out, "currency_maj", counted(r.currency_name));
        }
        append_field(out, "fractional_part", spell(r.fraction_value));
        if (r.minor_name) {
            append_field(out, "currency_min", minor_words(r));
        }
        preserve = true;
        break;
    }
    }
    if (r.quantity) {
        append_field(out, "quantity", *r.quantity);
    }
    // Marks tags whose fields must stay as written; verbalize accepts the mark in its trailing
    // check.
    if (preserve) {
        out += " preserve_order: true";
    }
    out += " }";
}

}  // namespace

// Built once, on the first call, and kept for the life of the program, as are the other tables
// here. Row indexes and views taken from it therefore stay valid.
const text::Table & currency_major() {
    static const text::Table TABLE = common::embedded_table("ar-currency-major.tsv");
    return TABLE;
}
const text::Table & local_currency() {
    static const text::Table TABLE = common::embedded_table("ar-currency-local.tsv");
    return TABLE;
}
const text::Table & currency_min_singular() {
    static const text::Table TABLE = common::embedded_table("ar-currency-minor-singular.tsv");
    return TABLE;
}
const text::Table & currency_min_plural() {
    static const text::Table TABLE = common::embedded_table("ar-currency-minor-plural.tsv");
    return TABLE;
}

// The major table wins when a key is in both; a key in neither gives nothing.
std::optional<std::string_view> get_range_currency_name(std::string_view key) {
    const std::optional<std::string_view> major = first_value(currency_major(), key);
    return major ? major : first_value(local_currency(), key);
}

// Writes name: "value" after one separating blank, unless the tag was just opened with its blank
// in place. Quotes in the value are not escaped, so it must hold none. In the three name-like
// fields blanks become no-break spaces, which verbalize turns back.
void append_field(std::string & out, std::string_view name, std::string_view value) {
    if (!common::ends_with(out, "{ ")) {
        out.push_back(' ');
    }
    out.append(name).append(": \"");
    const bool spaced = name == "quantity" || name == "currency_maj" || name == "currency_min";
    for (const char c : value) {
        if (c == ' ' && spaced) {
            out += "\u00A0";
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// Stores no text, only end, weight and running number; the number is the link by which materialize
// finds the reading again.
void MoneyClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    int32_t count = 0;
    search(chars, pos, [&](const Reading & r, int64_t weight) { out.push_back({std::string(), r.end, weight, count++}); });
}

// Needs the same characters and start position that candidates had, or the numbers no longer
// match. The words are spelled only for the proposal that was picked.
void MoneyClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    int32_t count = 0;
    search(chars, start, [&](const Reading & r, int64_t) {
        if (count++ == candidate.id) {
            write_tag(r, chars, start, candidate.text);
        }
    });
}

// Accepts three shapes, told apart by the first field after the sign: currency_maj, integer_part
// or fractional_part. Fields are taken in order, and an unexpected or missing one gives nothing.
std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::string out;
    if (!cardinal::take_sign(fields, f, out)) {
        return std::nullopt;
    }
    // Consumes what may close a tag: preserve_order marks and field_order values of one character.
    // Each round uses up a field or fails, so the loop ends.
    const auto trailing = [&f]() {
        while (!f.at_end()) {
            if (f.preserve_order()) {
                continue;
            }
            const std::optional<std::string_view> order = f.take("field_order");
            if (!order || char_util::char_count(*order) != 1) {
                return false;
            }
        }
        return true;
    };
    // A missing quantity is fine and adds nothing; a malformed one fails the whole tag.
    const auto quantity = [&f, &out]() {
        const common::Fields::Optional q = f.opt("quantity");
        if (q.error) {
            return false;
        }
        if (q.value) {
            out.append(" ").append(*q.value);
        }
        return true;
    };
    if (const std::optional<std::string_view> currency = f.take("currency_maj")) {
        // A dual stands alone: currency_maj "دولاران" and no integer_part.
        const common::Fields::Optional amount = f.opt("integer_part");
        // Currency first is spoken only with the currency_first feature; without it, the number
        // has to come first.
        const std::optional<std::string_view> features = f.take("morphosyntactic_features");
        if (amount.error || !features || *features != "currency_first") {
            return std::nullopt;
        }
        out.append(*currency);
        if (amount.value) {
            out.append(" ").append(*amount.value);
        }
        // Its minor part after it: دولار واحد وخمسون سنتا.
        if (const std::optional<std::string_view> cents = f.take("fractional_part")) {
            const std::optional<std::string_view> minor = f.take("currency_min");
            if (!minor) {
                return std::nullopt;
            }
            out.append(" و").append(*cents).append(" ").append(*minor);
            if (!quantity() || !trailing()) {
                return std::nullopt;
            }
        } else if (!quantity() || !f.at_end()) {
            // Nothing may be left over here, not even preserve_order, which write_tag leaves off
            // tags of this shape, such as that of "$1".
            return std::nullopt;
        }
    } else if (const std::optional<std::string_view> amount = f.take("integer_part")) {
        const std::optional<std::string_view> name = f.take("currency_maj");
        if (!name) {
            return std::nullopt;
        }
        out.append(*amount).append(" ").append(*name);
        if (const std::optional<std::string_view> cents = f.take("fractional_part")) {
            out.append(" و").append(*cents);
            // Looks at the next key before taking it, because the minor unit is optional here:
            // FractionNoMinor writes a fraction without one.
            if (!f.at_end() && fields[f.position()].key == "currency_min") {
                const std::optional<std::string_view> minor = f.take("currency_min");
                if (!minor) {
                    return std::nullopt;
                }
                out.append(" ").append(*minor);
            }
        }
        if (!quantity() || !trailing()) {
            return std::nullopt;
        }
    } else {
        const std::optional<std::string_view> cents = f.take("fractional_part");
        const std::optional<std::string_view> minor = cents ? f.take("currency_min") : std::nullopt;
        if (!minor) {
            return std::nullopt;
        }
        out.append(*cents).append(" ").append(*minor);
        if (!quantity() || !trailing()) {
            return std::nullopt;
        }
    }
    // Undoes the no-break spaces that append_field and nbsp_for_blanks put into the values.
    return common::nbsp_as_space(out);
}

}  // namespace talvex_textnorm::lang::ar::money
