/*
 * Tags German decimals such as 3,14, and integers of up to three digits followed by a scale word,
 * as in 5 Millionen. Decimal::spans strips a leading minus and calls fst, which runs wo_negative
 * and adds the sign to its readings. Readings travel outward through emit callbacks, and one
 * stretch of text can yield several with different ends. A Dec holds positions in chars rather
 * than words, so sign and body need the same chars the reading was found in.
 */
#include "decimal.h"

#include "cardinal.h"

#include "../../../fatal.h"

namespace talvex_textnorm::lang::de::taggers::decimal {

namespace {

// Extends a number ending at e by a scale word after exactly one space. Every accepted table match
// is emitted, each on a fresh copy so that partial stays unchanged.
void scale_words(std::u32string_view chars, size_t e, int64_t cost, const Dec & partial, const MayEnd & may_end,
                 const EmitDec & emit) {
    if (e >= chars.size() || chars[e] != ' ') {
        return;
    }
    for (const text::PrefixMatch & m : quantities().prefix_matches(chars, e + 1)) {
        if (m.end > e + 1 && may_end(m.end)) {
            Dec reading = partial;
            reading.quantity = Extent{e + 1, m.end};
            emit(m.end, cost, reading);
        }
    }
}

}  // namespace

const text::Table & quantities() {
    static const text::Table QUANTITIES = common::embedded_table("de_quantities.tsv");
    return QUANTITIES;
}

void Dec::sign(std::u32string_view chars, common::TagWriter & tag) const {
    if (negative) {
        // The minus sits just before the integer, so the character two back decides: in 3-5,2 it
        // is a digit and the minus marks a range. The >= 2 test keeps the unsigned subtraction
        // from wrapping.
        const bool range = integer.first >= 2 && cardinal::is_digit(chars[integer.first - 2]);
        tag.field(range ? "range" : "negative", "true");
    }
}

void Dec::body(std::u32string_view chars, common::TagWriter & tag) const {
    const std::u32string digits = cardinal::plain_digits(chars, integer.first, integer.second);
    std::string words;
    // The writer must match the check made in wo_negative: fractions were admitted through
    // graph_cost, plain integers by their length of at most three.
    const bool ok = fraction ? cardinal::write_graph(digits, words) : cardinal::write_h3(digits, words).has_value();
    if (!ok) {
        fatal("decimal integer");
    }
    // Million and Milliarde are feminine: eine million, not eins million.
    tag.field("integer_part", quantity && !fraction && digits == U"1" ? std::string("eine") : words);
    if (fraction) {
        tag.field("fractional_part",
                  cardinal::spell_digits(chars.substr(fraction->first, fraction->second - fraction->first)));
    }
    if (quantity) {
        // A capitalised or shortened scale word (Millionen, Mio.) as the word it stands for.
        const std::string written =
            text::encode_utf8(chars.substr(quantity->first, quantity->second - quantity->first));
        const text::RowRange rows = quantities().exact(written);
        const bool spelled = !rows.empty() && !(*rows.begin()).value.empty();
        std::string quantity_words = spelled ? (*rows.begin()).value : written;
        // One of them is singular: 1 Mio. is eine million, 1 Mrd. eine milliarde.
        if (spelled && !fraction && digits == U"1" && common::ends_with(quantity_words, "n") &&
            !quantities().exact(quantity_words.substr(0, quantity_words.size() - 1)).empty()) {
            // This must be tried before the en rule: milliarden loses only its n because milliarde
            // is itself a key, where the other branch would leave milliard.
            quantity_words.pop_back();
        } else if (spelled && !fraction && digits == U"1" && common::ends_with(quantity_words, "en")) {
            quantity_words.resize(quantity_words.size() - 2);
        }
        tag.field("quantity", quantity_words);
    }
}

void wo_negative(std::u32string_view chars, size_t start, const MayEnd & may_end, const EmitDec & emit) {
    const std::optional<cardinal::Grouped> grouped = cardinal::grouped(chars, start);
    const size_t b = grouped ? grouped->end : cardinal::digit_end(chars, start);
    if (b == start) {
        return;
    }
    const std::u32string_view integer = grouped ? std::u32string_view(grouped->digits) : chars.substr(start, b - start);
    if (b + 1 < chars.size() && chars[b] == ',' && cardinal::is_digit(chars[b + 1])) {
        const size_t j = cardinal::digit_end(chars, b + 1);
        if (const std::optional<int64_t> c = cardinal::graph_cost(integer)) {
            Dec reading;
            reading.integer = {start, b};
            // Shorter fractions are offered too: 3,145 gives 3,1 and 3,14 here, and the full run
            // below.
            for (size_t k = b + 2; k < j; ++k) {
                if (may_end(k)) {
                    reading.fraction = Extent{b + 1, k};
                    emit(k, *c, reading);
                }
            }
            reading.fraction = Extent{b + 1, j};
            // Only the full digit run can take a scale word, whose own end is what may_end checks,
            // so this runs even if j is refused.
            scale_words(chars, j, *c, reading, may_end, emit);
            if (may_end(j)) {
                emit(j, *c, reading);
            }
        }
    }
    // Without a fraction a scale word is required, so a bare 5 emits nothing.
    if (integer.size() <= 3 && integer[0] != '0') {
        // True for 101 or 201, but not for 1, 21 or 111.
        const bool ends_in_one = integer.size() == 3 && integer[1] == '0' && integer[2] == '1';
        Dec reading;
        reading.integer = {start, b};
        scale_words(chars, b, ends_in_one ? cardinal::words().one_weight : 0, reading, may_end, emit);
    }
}

void fst(std::u32string_view chars, size_t start, bool negative, const MayEnd & may_end, const EmitDec & emit) {
    wo_negative(chars, start, may_end, [&](size_t end, int64_t cost, const Dec & reading) {
        Dec signed_reading = reading;
        signed_reading.negative = negative;
        emit(end, cost, signed_reading);
    });
}

bool Decimal::may_start(char32_t c) const {
    return cardinal::is_digit(c) || c == '-';
}

void Decimal::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!may_start(chars[pos])) {
        return;
    }
    const bool negative = chars[pos] == '-';
    fst(chars, negative ? pos + 1 : pos, negative, [](size_t) { return true; },
        [&](size_t end, int64_t cost, const Dec & reading) {
            // The writer captures reading by reference, so it is valid only while this callback
            // runs.
            sink.push(end, 1100000 + cost, [&](std::string & out) {
                common::TagWriter tag(out, "decimal");
                reading.sign(chars, tag);
                reading.body(chars, tag);
                tag.preserve_order();
                tag.close();
            });
        });
}

}  // namespace talvex_textnorm::lang::de::taggers::decimal
