/*
 * Reads decimal numbers, and whole numbers of one to three digits before a quantity word, as
 * weighted candidates for a lattice. The scan finds the integer run, point, fraction and quantity,
 * and keeps each reading as a record of text positions plus a table row rather than as finished
 * words. Words are written from that record either at once or, while lazy mode is on, later when
 * one candidate is materialized. That second step finds its record by start, end and weight, so
 * both steps must agree on these three values.
 */
#include "decimal.h"

#include "../../common.h"
#include "../lazy.h"
#include "../tables.h"
#include "cardinal.h"

namespace talvex_textnorm::lang::en::taggers::decimal {

namespace {

constexpr int64_t BASE_WEIGHT = 1100000;

const text::Table & QUANTITIES() {
    static const text::Table & t = table("en-quantities.tsv");
    return t;
}

const text::Table & QUANTITIES_ABBR() {
    static const text::Table & t = table("en-quantities-abbr.tsv");
    return t;
}

// The row must be an element of this same table, since the index is a pointer difference. It is
// stored in 16 bits, so a table may hold at most 65536 rows before indexes wrap. The kind stored
// beside it tells which table to index when the words are written.
uint16_t row_index(const text::Table & t, const text::Row * row) {
    return static_cast<uint16_t>(row - t.rows.data());
}

// A quantity word may follow at p, directly or after one space.
bool quantity_near(std::u32string_view chars, size_t p, bool abbreviations) {
    return quantity_at(chars, p, abbreviations) ||
           (p < chars.size() && chars[p] == U' ' && quantity_at(chars, p + 1, abbreviations));
}

// The quantity words at p and, after a space, at p + 1.
void quantities_near(std::u32string_view chars, size_t p, bool abbreviations, bool whole,
                     const std::function<void(size_t end, uint8_t kind, uint16_t row)> & step) {
    quantities(chars, p, abbreviations, whole, step);
    if (p < chars.size() && chars[p] == U' ') {
        quantities(chars, p + 1, abbreviations, whole, step);
    }
}

}  // namespace

// Calls step once for each table key that matches, so one position can give several ends, full
// words before abbreviations. With whole set, the keys for thousand are left out: "5 thousand"
// gives nothing here, while "5.5 thousand" does.
void quantities(std::u32string_view chars, size_t position, bool abbreviations, bool whole,
                const std::function<void(size_t end, uint8_t kind, uint16_t row)> & step) {
    for (const text::PrefixMatch & m : QUANTITIES().prefix_matches(chars, position)) {
        // An empty match would report a quantity that consumes no text, so the end must lie past
        // the position.
        if (m.end > position && !(whole && m.row->key == "thousand")) {
            step(m.end, QUANTITY_WORD, row_index(QUANTITIES(), m.row));
        }
    }
    if (!abbreviations) {
        return;
    }
    for (const text::PrefixMatch & m : QUANTITIES_ABBR().prefix_matches(chars, position)) {
        if (m.end > position && !(whole && (m.row->key == "K" || m.row->key == "k"))) {
            step(m.end, QUANTITY_ABBR, row_index(QUANTITIES_ABBR(), m.row));
        }
    }
}

bool quantity_at(std::u32string_view chars, size_t position, bool abbreviations) {
    bool found = false;
    quantities(chars, position, abbreviations, false, [&](size_t, uint8_t, uint16_t) { found = true; });
    return found;
}

void wo_negative(std::u32string_view chars, size_t start, bool abbreviations, EndTest end_test,
                 graph_utils::Outs<DecR> & out) {
    const size_t n = chars.size();
    // A fraction may also stop where the caller refuses an end, provided a quantity follows. In
    // "2.5 million" the end after "2.5" is kept so that the longer reading can be built on it.
    const auto may_end = [&](size_t e) { return end_test(chars, e) || quantity_near(chars, e, abbreviations); };
    const auto u32 = [](size_t p) { return static_cast<uint32_t>(p); };

    // Decimal numbers.
    graph_utils::Outs<DecR> own;
    // An integer part longer than a cardinal reading takes gives nothing.
    const size_t r = digit_comma_run(chars, start, MAX_CARDINAL_RUN);
    size_t k = r + 1;
    while (k < n && is_ascii_digit(chars[k])) {
        ++k;
    }
    // k >= r + 2 demands at least one digit after the point, so "3." gives no decimal.
    if (r - start <= MAX_CARDINAL_RUN && r < n && chars[r] == U'.' && k >= r + 2) {
        // Looks for one usable end first, so the cardinal reading below is not computed for text
        // that can yield nothing.
        bool any_end = false;
        for (size_t e = r + 2; e <= k && !any_end; ++e) {
            any_end = may_end(e);
        }
        // ("04567.8 m³": a meter's reading, its zeros read.)
        const bool zero_led = r > start + 1 && chars[start] == U'0' &&
                              std::all_of(chars.begin() + start, chars.begin() + r, is_ascii_digit);
        std::optional<int64_t> weight;
        // Without an integer part (".5"), or with a zero-led one, there is no cardinal to take a
        // weight from, so it is 0. "0.5" is not zero-led, as its integer is a single digit, and
        // goes through the cardinal. If the cardinal has no reading, weight stays empty and the
        // loop below adds nothing.
        if (any_end && (r == start || zero_led)) {
            weight = 0;
        } else if (any_end) {
            if (const auto reading = cardinal::graph_with_and_best(slice(chars, start, r))) {
                weight = reading->second;
            }
        }
        // Tries every fraction length. For "3.14" at start 0, r is 1 and k is 4, so ends 3 and 4
        // are tested; the full reading records integer 0 to 1 and fraction 2 to 4.
        for (size_t e = r + 2; weight && e <= k; ++e) {
            if (may_end(e)) {
                const DecR record{NO_QUANTITY, 0, u32(start), u32(r), u32(r + 1), u32(e)};
                own.add_r(e, *weight, text_of(chars, record), record);
            }
        }
    }

    // Their outputs, plain and with a quantity word.
    for (const auto & reading : own.entries) {
        // Tested again because some entries were admitted only for the quantity after them.
        if (end_test(chars, reading.end)) {
            out.add_r(reading.end, reading.weight, reading.text, reading.record);
        }
        quantities_near(chars, reading.end, abbreviations, false, [&](size_t end, uint8_t kind, uint16_t row) {
            if (end_test(chars, end)) {
                DecR record = reading.record;
                record.quantity = kind;
                record.quantity_row = row;
                out.add_r(end, reading.weight, text_of(chars, record), record);
            }
        });
    }

    // Whole numbers of one to three digits with a quantity word.
    for (size_t q = start + 1; q <= start + 3 && q <= n && is_ascii_digit(chars[q - 1]); ++q) {
        if (!quantity_near(chars, q, abbreviations) || !cardinal::hundred_component(slice(chars, start, q))) {
            continue;
        }
        quantities_near(chars, q, abbreviations, true, [&](size_t end, uint8_t kind, uint16_t row) {
            if (end_test(chars, end)) {
                // Equal fraction bounds mark a whole number; write_into branches on this.
                const DecR record{kind, row, u32(start), u32(q), 0, 0};
                out.add_r(end, 0, text_of(chars, record), record);
            }
        });
    }
}

void write_into(std::string & out, std::u32string_view chars, const DecR & record) {
    const std::string integer = slice(chars, record.integer_start, record.integer_end);
    if (record.fraction_end > record.fraction_start) {
        // Digits are read one by one here, as the zeros of "04567" would be lost in a cardinal.
        if (integer.size() > 1 && integer[0] == '0') {
            const auto digits = cardinal::single_digits(integer);
            common::field(out, "integer_part", digits ? *digits : std::string());
            out.push_back(' ');
        } else if (!integer.empty()) {
            const auto reading = cardinal::graph_with_and_best(integer);
            common::field(out, "integer_part", reading ? reading->first : std::string());
            out.push_back(' ');
        }
        out.push_back(' ');
        const auto digits = cardinal::single_digits(slice(chars, record.fraction_start, record.fraction_end));
        common::field(out, "fractional_part", digits ? *digits : std::string());
    } else {
        const auto reading = cardinal::graph_with_and_best(integer);
        common::field(out, "integer_part", reading ? reading->first : std::string());
        out.push_back(' ');
    }
    if (record.quantity == QUANTITY_WORD) {
        common::field(out, "quantity", QUANTITIES().rows[record.quantity_row].value);
    } else if (record.quantity == QUANTITY_ABBR) {
        common::field(out, "quantity", QUANTITIES_ABBR().rows[record.quantity_row].value);
    }
}

// The sign is not in the record, whose positions begin after it; it is read from the text at
// start, so start must be the candidate's own start, minus included.
std::string tag(std::u32string_view chars, size_t start, const DecR & record) {
    std::string text = "decimal { ";
    if (start < chars.size() && chars[start] == U'-') {
        common::field(text, "negative", "true");
        text.push_back(' ');
    }
    write_into(text, chars, record);
    text.append(" }");
    return text;
}

// Stays empty in lazy mode, where the record alone carries the reading.
std::string text_of(std::u32string_view chars, const DecR & record) {
    std::string text;
    if (!lazy::LAZY) {
        write_into(text, chars, record);
    }
    return text;
}

// Requires start to be inside the text, since chars[start] is read unchecked. Abbreviated
// quantities are switched off for this classifier.
void Decimal::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const size_t number = chars[start] == U'-' ? start + 1 : start;
    if (number >= chars.size() || !(is_ascii_digit(chars[number]) || chars[number] == U'.')) {
        return;
    }
    // ("so...5": no point of a decimal ends an ellipsis.)
    if (chars[number] == U'.' && number > 0 && chars[number - 1] == U'.') {
        return;
    }
    graph_utils::Outs<DecR> readings;
    wo_negative(chars, number, false, lazy::keep_end, readings);
    for (const auto & reading : readings.entries) {
        if (!lazy::keep_end(chars, reading.end)) {
            continue;
        }
        // The stored weight includes the base, because materialize looks the record up by the
        // candidate's final weight. A whole number with a quantity, such as "5 million", gets
        // exactly 1100000.
        const int64_t weight = reading.weight + BASE_WEIGHT;
        lazy::record(lazy::DECIMAL, start, reading.end, weight, 0, reading.record);
        out.push_back({lazy::LAZY ? std::string() : tag(chars, start, reading.record), reading.end, weight, 0});
    }
}

void Decimal::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // If no decimal record is found, the candidate is handed to a rerun of this classifier, with
    // the stashed branch or 0.
    const std::optional<lazy::Stashed> entry = lazy::stashed(lazy::DECIMAL, start, candidate.end, candidate.weight);
    if (entry && std::holds_alternative<DecR>(entry->payload)) {
        // The guard needs its name: an unnamed temporary would end before tag runs.
        const lazy::Restore guard(false, lazy::NO_TARGET, 0);
        candidate.text = tag(chars, start, std::get<DecR>(entry->payload));
        return;
    }
    lazy::rerun(*this, entry ? entry->branch : 0, chars, start, candidate);
}

}  // namespace talvex_textnorm::lang::en::taggers::decimal
