/*
 * Reads fractions written as two numbers around a slash or as a single glyph, each with an
 * optional whole number in front. num_den is the shared parser: it reports spans to a callback and
 * serves both the text itself and the written-out value of a glyph. fraction_spans does cheap
 * look-ahead first and calls the cardinal grammar only where a fraction is possible. A FracR holds
 * offsets rather than text, so materialize() can build the tag later from the same characters.
 * tag() then decides between a fraction token and a plain name read with "over".
 */
#include "fraction.h"

#include "../../common.h"
#include "../lazy.h"
#include "../scan.h"
#include "../tables.h"
#include "cardinal.h"
#include "../nbsp.h"

#include <numeric>

namespace talvex_textnorm::lang::en::taggers::fraction {

namespace {

// Pairs and glyphs both add 0 to this, so plain and mixed fractions weigh the same.
constexpr int64_t WEIGHT = 1100000;
// Longest run of digits and commas, in characters, that is taken as a number; a longer one is
// refused whole, not cut.
constexpr size_t  MAX_RUN = 32;

// Compared exactly, so "th" and "TH" match but "Th" does not.
constexpr std::u32string_view DENOMINATOR_SUFFIXES[] = {U"rd", U"th", U"st", U"nd", U"RD", U"TH", U"ST", U"ND"};

const text::Table & FRACTION() {
    static const text::Table & t = table("en-fraction.tsv");
    return t;
}

// The value texts of FRACTION as code points, by row.
const std::vector<std::u32string> & glyph_values() {
    // Decoded once and kept in table order, so a glyph_row indexes both lists. Being static, the
    // strings outlive the views write_into takes of them.
    static const std::vector<std::u32string> values = [] {
        std::vector<std::u32string> v;
        for (const text::Row & row : FRACTION().rows) {
            v.push_back(text::decode_utf8(row.value));
        }
        return v;
    }();
    return values;
}

bool glyph_at(std::u32string_view chars, size_t position) {
    for (const text::PrefixMatch & m : FRACTION().prefix_matches(chars, position)) {
        // A match of zero length does not count as a glyph.
        if (m.end > position) {
            return true;
        }
    }
    return false;
}

// A record of the whole-number, numerator and denominator spans, without a glyph.
FracR spans_record(size_t integer_start, size_t integer_end, size_t ns, size_t ne, size_t ds, size_t de) {
    return FracR{0,
                 0,
                 static_cast<uint32_t>(integer_start),
                 static_cast<uint32_t>(integer_end),
                 static_cast<uint32_t>(ns),
                 static_cast<uint32_t>(ne),
                 static_cast<uint32_t>(ds),
                 static_cast<uint32_t>(de)};
}

void glyphs(std::u32string_view chars, size_t position, size_t integer_start, size_t integer_end,
            graph_utils::Outs<FracR> & out) {
    for (const text::PrefixMatch & m : FRACTION().prefix_matches(chars, position)) {
        if (m.end == position) {
            continue;
        }
        const uint16_t row = static_cast<uint16_t>(m.row - FRACTION().rows.data());
        const std::u32string & value = glyph_values()[row];
        // Parses the glyph's value as if it were written text. The numerator and denominator
        // offsets therefore point into that value, while the whole-number offsets point into
        // `chars`.
        num_den(value, 0, [&](size_t end, size_t ns, size_t ne, size_t ds, size_t de) {
            // The pair must use up the whole value; a reading that stops early is dropped.
            if (end != value.size()) {
                return;
            }
            FracR record = spans_record(integer_start, integer_end, ns, ne, ds, de);
            record.glyph = 1;
            record.glyph_row = row;
            out.add_r(m.end, 0, text_of(chars, record), record);
        });
    }
}

// The value of the digits [from, to), or 0 past two digits.
unsigned small_value(std::u32string_view chars, size_t from, size_t to) {
    unsigned value = 0;
    for (size_t i = from; i < to; ++i) {
        value = value * 10 + static_cast<unsigned>(chars[i] - U'0');
    }
    // On a long span the unsigned sum may wrap, but the result is then replaced by 0, which
    // mixed_fraction refuses.
    return to - from <= 2 ? value : 0;
}

// Whether a slash pair may be the fraction of a mixed number ("1 15/16", "2 3/4"): proper, in
// lowest terms, its denominator at most 64. "Paper 1 54/60", "Q2 67/80" are a label and a score.
bool mixed_fraction(std::u32string_view chars, size_t ns, size_t ne, size_t ds, size_t de) {
    const unsigned numerator = small_value(chars, ns, ne);
    const unsigned denominator = small_value(chars, ds, de);
    // 15/16 passes; 6/8 fails with a common divisor of 2; 3/100 fails because the three-digit
    // denominator counts as 0 and 3 is not below it.
    return numerator > 0 && numerator < denominator && denominator <= 64 && std::gcd(numerator, denominator) == 1;
}

// The slash fractions from `position`, with the whole-number part given.
void pairs(std::u32string_view chars, size_t position, size_t integer_start, size_t integer_end,
           graph_utils::Outs<FracR> & out) {
    num_den(chars, position, [&](size_t end, size_t ns, size_t ne, size_t ds, size_t de) {
        // The test applies only behind a whole number, so "6/8" alone is kept while "1 6/8" is not
        // read as mixed.
        if (integer_end > integer_start && !mixed_fraction(chars, ns, ne, ds, de)) {
            return;
        }
        const FracR record = spans_record(integer_start, integer_end, ns, ne, ds, de);
        out.add_r(end, 0, text_of(chars, record), record);
    });
}

std::string named(std::u32string_view chars, size_t from, size_t to) {
    const auto reading = cardinal::graph_with_and_best(slice(chars, from, to));
    // Empty when the cardinal grammar has no reading for the span.
    return reading ? reading->first : std::string();
}

// The digits of [from, to) without their grouping commas.
std::string digits_of(std::u32string_view chars, size_t from, size_t to) {
    std::string digits;
    for (size_t i = from; i < to; ++i) {
        if (chars[i] != U',') {
            digits.push_back(static_cast<char>(chars[i]));
        }
    }
    return digits;
}

// A pair above one with a denominator of ten or more reads "over" (blood pressure
// "120/80"); its ordinal plural would be no reading at all. So do two numbers of ten
// or more ("32/40 mpg", "120/150" seats) unless the denominator is a power of ten or
// of two, as in hundredths and in inches ("15/32"). Numbers grouped in thousands are counts
// ("8,432 / 10,000" steps; "1/1,000" stays a thousandth, "2,000/3" thirds).
bool reads_over(std::u32string_view chars, const FracR & record) {
    // Comes first because the offsets of a glyph record point into the glyph's value, not into
    // `chars`, and would select the wrong characters below.
    if (record.glyph || record.integer_end > record.integer_start) {
        return false;
    }
    const std::string numerator = digits_of(chars, record.numerator_start, record.numerator_end);
    const std::string denominator = digits_of(chars, record.denominator_start, record.denominator_end);
    // Fewer digits than characters means that a comma was dropped.
    const bool grouped_numerator = numerator.size() < record.numerator_end - record.numerator_start;
    const bool grouped_denominator = denominator.size() < record.denominator_end - record.denominator_start;
    // "8,432 / 10,000" has four and five digits and returns here. "1/1,000" and "2,000/3" each
    // have a one-digit side and go on to end as fractions.
    if ((grouped_numerator || grouped_denominator) && numerator.size() >= 2 && denominator.size() >= 2) {
        return true;
    }
    // Compares by length and then by digits, which is numeric order for numbers without leading
    // zeros and needs no conversion that a 32-digit run would overflow.
    const auto value_order = [](const std::string & a, const std::string & b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    };
    // "120/80" returns here, as 80 has two digits and is below 120; "5/3" has a one-digit
    // denominator and stays a fraction.
    if (denominator.size() >= 2 && value_order(denominator, numerator)) {
        return true;
    }
    // Nine digits at most reach stoul, and 999,999,999 fits even a 32-bit unsigned long.
    if (numerator.size() < 2 || denominator.size() < 2 || denominator.size() > 9) {
        return false;
    }
    const unsigned long value = std::stoul(denominator);
    const bool power_of_ten = denominator[0] == '1' && denominator.find_first_not_of('0', 1) == std::string::npos;
    // A power of two shares no bit with the number below it: 32 & 31 is 0, so "15/32" stays a
    // fraction, while 40 & 39 is 32, so "32/40" reads "over".
    return !power_of_ten && (value & (value - 1)) != 0;
}

}  // namespace

// A look-ahead over characters only. True means a fraction may begin here; the numbers still have
// to pass the cardinal grammar.
bool pair_or_glyph_at(std::u32string_view chars, size_t position) {
    const size_t n = chars.size();
    if (digit_at(chars, position)) {
        // A longer run has no cardinal reading, so no fraction begins with it.
        const size_t r = digit_comma_run(chars, position, MAX_RUN);
        if (r >= n || r - position > MAX_RUN) {
            return false;
        }
        return (chars[r] == U'/' && digit_at(chars, r + 1)) ||
               (chars[r] == U' ' && r + 2 < n && chars[r + 1] == U'/' && chars[r + 2] == U' ' && digit_at(chars, r + 3));
    }
    // The range test spares ASCII characters the table lookup.
    return position < n && chars[position] > 0x7F && glyph_at(chars, position);
}

Number cardinal(std::u32string_view chars, size_t position) {
    if (!digit_at(chars, position)) {
        return {};
    }
    const size_t r = digit_comma_run(chars, position, MAX_RUN);
    // The length is tested first, so an overlong run never reaches the grammar. The run is
    // accepted as a whole or not at all; no shorter part of it is tried.
    return {r - position <= MAX_RUN && cardinal::graph_digits(slice(chars, position, r)).has_value(), r};
}

void num_den(std::u32string_view chars, size_t position, const PairStep & step) {
    const Number numerator = cardinal(chars, position);
    if (!numerator.accepted) {
        return;
    }
    const size_t n = numerator.run_end;
    size_t den = 0;
    if (n < chars.size() && chars[n] == U'/') {
        den = n + 1;
    } else if (chars.substr(n, 3) == U" / ") {
        den = n + 3;
    } else {
        return;
    }
    const Number denominator = cardinal(chars, den);
    if (!denominator.accepted) {
        return;
    }
    const size_t d = denominator.run_end;
    // The plain end is reported even when a suffix follows. "3/4th" gives ends 3 and 5, both with
    // the denominator span 2 to 3, so the suffix never enters the spoken number.
    step(d, position, n, den, d);
    for (std::u32string_view suffix : DENOMINATOR_SUFFIXES) {
        if (chars.substr(d, suffix.size()) == suffix) {
            step(d + suffix.size(), position, n, den, d);
        }
    }
}

void fraction_spans(std::u32string_view chars, size_t start, graph_utils::Outs<FracR> & out) {
    const size_t n = chars.size();
    size_t r = start;
    if (digit_at(chars, start)) {
        r = digit_comma_run(chars, start, MAX_RUN);
        if (r - start > MAX_RUN) {
            return;  // neither a numerator nor a whole number
        }
    }
    const bool space_after = r < n && chars[r] == U' ';
    // Most numbers in running text stand near no slash or glyph and stop here, before any cardinal
    // reading is attempted.
    if (!pair_or_glyph_at(chars, start) && !pair_or_glyph_at(chars, r) &&
        !(space_after && pair_or_glyph_at(chars, r + 1))) {
        return;
    }
    if (pair_or_glyph_at(chars, start)) {
        pairs(chars, start, 0, 0, out);
    }
    glyphs(chars, start, 0, 0, out);
    // A whole number needs digits, so a start on a glyph is finished at this point.
    if (!digit_at(chars, start)) {
        return;
    }
    if (!glyph_at(chars, r) && !(space_after && pair_or_glyph_at(chars, r + 1))) {
        return;
    }
    // The whole-number part must itself have a cardinal reading, or no mixed form is offered.
    if (!cardinal(chars, start).accepted) {
        return;
    }
    // The fraction begins right after the digits ("2½") or after one blank ("2 ½", "2 3/4"). A
    // pair needs the blank, as its digits would otherwise belong to the first run.
    size_t p = r;
    if (space_after) {
        p = r + 1;
        if (pair_or_glyph_at(chars, p) && cardinal(chars, p).accepted) {
            pairs(chars, p, start, r, out);
        }
    }
    glyphs(chars, p, start, r, out);
}

void write_into(std::string & out, std::u32string_view chars, const FracR & record) {
    if (record.integer_end > record.integer_start) {
        common::field(out, "integer_part", named(chars, record.integer_start, record.integer_end));
        out.push_back(' ');
    }
    // Numerator and denominator come from the glyph's value when there is a glyph; the whole
    // number above always comes from the text.
    const std::u32string_view parts = record.glyph ? std::u32string_view(glyph_values()[record.glyph_row]) : chars;
    common::field(out, "numerator", named(parts, record.numerator_start, record.numerator_end));
    out.push_back(' ');
    common::field(out, "denominator", named(parts, record.denominator_start, record.denominator_end));
}

std::string over_words(std::u32string_view chars, const FracR & record) {
    // An empty result tells tag() that the record is an ordinary fraction.
    if (!reads_over(chars, record)) {
        return {};
    }
    return nbsp_for_blanks(named(chars, record.numerator_start, record.numerator_end) + " over " +
                           named(chars, record.denominator_start, record.denominator_end));
}

std::string tag(std::u32string_view chars, const FracR & record) {
    if (const std::string over = over_words(chars, record); !over.empty()) {
        std::string text;
        common::field(text, "name", over);
        // An "over" reading is a name field without the fraction wrapper.
        return text;
    }
    std::string text = "fraction { ";
    write_into(text, chars, record);
    text.append(" }");
    return text;
}

// Gives the fraction fields even for a pair that tag() would read with "over"; candidates() takes
// its final text from tag().
std::string text_of(std::u32string_view chars, const FracR & record) {
    std::string text;
    if (!lazy::LAZY) {
        write_into(text, chars, record);
    }
    return text;
}

void Fraction::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    // Needs `start` inside the text. A reading can begin only with a digit or a glyph, so other
    // characters leave before any parsing.
    if (!is_ascii_digit(chars[start]) && !glyph_at(chars, start)) {
        return;
    }
    graph_utils::Outs<FracR> readings;
    fraction_spans(chars, start, readings);
    for (const auto & reading : readings.entries) {
        if (!lazy::keep_end(chars, reading.end)) {
            continue;
        }
        // The end and weight must equal those of the candidate pushed next, since materialize()
        // looks the record up by them. The branch is 0 because this classifier has no branches.
        lazy::record(lazy::FRACTION, start, reading.end, WEIGHT + reading.weight, 0, reading.record);
        out.push_back({lazy::LAZY ? std::string() : tag(chars, reading.record), reading.end, WEIGHT + reading.weight, 0});
    }
}

void Fraction::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::optional<lazy::Stashed> entry = lazy::stashed(lazy::FRACTION, start, candidate.end, candidate.weight);
    if (entry && std::holds_alternative<FracR>(entry->payload)) {
        const lazy::Restore guard(false, lazy::NO_TARGET, 0);
        candidate.text = tag(chars, std::get<FracR>(entry->payload));
        return;
    }
    // Without a fraction record the spans are searched again for this candidate.
    lazy::rerun(*this, entry ? entry->branch : 0, chars, start, candidate);
}

}  // namespace talvex_textnorm::lang::en::taggers::fraction
