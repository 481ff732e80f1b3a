/*
 * Offers decimal readings of the number at `start`, which may carry a minus, comma groups, digits
 * after a point and a quantity word joined on. The scan goes left to right: sign, integer,
 * fraction. Without a cardinal reading of the integer nothing is offered. Each end that fits gets
 * its own push, so 2.5لاکھ is offered both as 2.5 and with its quantity word, while a plain
 * integer with neither gets none.
 */
#include "decimal.h"

#include "../../common.h"
#include "../lazy.h"
#include "cardinal.h"

namespace talvex_textnorm::lang::ur::taggers::decimal {

void classify(std::u32string_view chars, size_t start, Sink & sink) {
    const bool negative = common::char_at(chars, start) == '-';
    const size_t first = negative ? start + 1 : start;
    if (!common::is_ascii_digit(common::char_at(chars, first))) {
        return;
    }
    // The integer part may be grouped with commas (12,345.67); a comma after its last digit
    // belongs to the text.
    size_t integer_end = common::digit_run_end(chars, first);
    // A comma is taken only with a digit right after it: "12,345, " ends the integer after the 5.
    for (size_t p = integer_end; common::char_at(chars, p) == ',' && common::is_ascii_digit(common::char_at(chars, p + 1));) {
        p = common::digit_run_end(chars, p + 1);
        integer_end = p;
    }
    const std::u32string_view written = chars.substr(first, integer_end - first);
    std::optional<cardinal::Reading> integer;
    if (written.find(U',') == std::u32string_view::npos) {
        integer = cardinal::without_leading_zeros(written);
    } else {
        integer = cardinal::cardinal_reading(written);
    }
    if (!integer) {
        return;
    }
    // Fraction and quantity do not change the weight; the offers differ in their end and fields.
    const int64_t weight = 1100000 + integer->weight;
    const auto offer = [&](size_t end, const std::string * fraction, std::u32string_view quantity) {
        // The callback refers to offer's own parameters, so it can be called only while push is
        // running.
        sink.push(end, weight, 0, [&] {
            std::string out;
            common::TagWriter tag(out, "decimal");
            if (negative) {
                tag.field("negative", "true");
            }
            tag.field("integer_part", integer->words);
            if (fraction != nullptr) {
                tag.field("fractional_part", *fraction);
            }
            if (!quantity.empty()) {
                std::string words;
                common::append_chars(words, quantity);
                tag.field("quantity", words);
            }
            tag.close();
            return out;
        });
    };
    for (std::u32string_view quantity : QUANTITIES) {
        if (common::starts_with(chars, integer_end, quantity)) {
            offer(integer_end + quantity.size(), nullptr, quantity);
        }
    }
    // The point needs a digit after it, so the full stop in "5." is left to the text.
    if (common::char_at(chars, integer_end) != '.' || !common::is_ascii_digit(common::char_at(chars, integer_end + 1))) {
        return;
    }
    const size_t fraction_end = common::digit_run_end(chars, integer_end + 1);
    // The slice holds at least one digit, as checked above; it is read digit by digit, so the zero
    // in "12.05" counts.
    const std::string fraction = lazy::tag([&] {
        return *cardinal::digitwise(chars.substr(integer_end + 1, fraction_end - integer_end - 1));
    });
    offer(fraction_end, &fraction, {});
    for (std::u32string_view quantity : QUANTITIES) {
        if (common::starts_with(chars, fraction_end, quantity)) {
            offer(fraction_end + quantity.size(), &fraction, quantity);
        }
    }
}

}  // namespace talvex_textnorm::lang::ur::taggers::decimal
