/*
 * Turns a written number into a decimal tag, working inward from tag through body_wo_negative to
 * core. The outer step strips a minus and wraps the fields. The middle one offers the whole text
 * to core, then splits off a trailing quantity word and tries core again on the number before it,
 * and last reads that number as a plain cardinal. The adjustment of the cardinal reading travels
 * back beside the text.
 */
#include "decimal.h"

#include "cardinal.h"

#include "../../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::pt::taggers::decimal {

namespace {

constexpr size_t MAX_INTEGER_CHARS = 12;
constexpr size_t MAX_FRACTION_DIGITS = 15;
constexpr size_t MAX_NUMBER_FRACTION = 3;

const text::Table & quantity() {
    static const text::Table QUANTITY = common::embedded_table("pt-decimal-quantity.tsv");
    return QUANTITY;
}

}  // namespace

std::string fraction_words(std::u32string_view fraction) {
    std::string digits;
    size_t lead = 0;
    // Runs to the end when all digits are zeros, so «00» gets no number part and is read «zero
    // zero».
    while (lead < fraction.size() && fraction[lead] == '0') {
        ++lead;
    }
    // Up to three decimals are read as a number after their leading zeros ("setenta e
    // cinco", "zero cinco"); longer ones digit by digit.
    const std::optional<cardinal::Words> number = fraction.size() <= MAX_NUMBER_FRACTION && lead < fraction.size()
                                                      ? cardinal::graph_digits(fraction.substr(lead))
                                                      : std::nullopt;
    // Without a number every digit is said singly; with one, only the leading zeros are. «05»
    // gives 1 here and then «cinco», while «1415» gives 4.
    const size_t by_digit = number ? lead : fraction.size();
    for (size_t i = 0; i < by_digit; ++i) {
        if (!digits.empty()) {
            digits.push_back(' ');
        }
        // The digit's value is the index, so the caller must have ruled out all but ASCII digits,
        // as core does.
        digits.append(cardinal::digit_words()[static_cast<size_t>(fraction[i] - '0')]);
    }
    if (number) {
        if (!digits.empty()) {
            digits.push_back(' ');
        }
        digits.append(number->words);
    }
    return digits;
}

std::optional<int64_t> core(std::u32string_view chars, std::string & out) {
    size_t c = chars.find(U',');
    // A point before one or two digits, as a frequency or a version is written: 98.5, 2.5
    // (three digits group thousands).
    const bool point = c == std::u32string_view::npos;
    if (point) {
        c = chars.find(U'.');
        // The count includes the point: 98.5 leaves 2 characters and passes, 1.234 leaves 4 and is
        // refused.
        if (c == std::u32string_view::npos || chars.size() - c > 3 ||
            !std::all_of(chars.begin(), chars.begin() + c, graph_utils::is_ascii_digit)) {
            return std::nullopt;
        }
    }
    const std::u32string_view integer = chars.substr(0, c);
    const std::u32string_view fraction = chars.substr(c + 1);
    if (fraction.empty() || fraction.size() > MAX_FRACTION_DIGITS) {
        return std::nullopt;
    }
    for (char32_t d : fraction) {
        if (!graph_utils::is_ascii_digit(d)) {
            return std::nullopt;
        }
    }
    if (integer.empty()) {
        return std::nullopt;
    }
    cardinal::Words words{cardinal::num().zero, 0};
    if (integer != U"0") {
        // Only digits count towards the limit, so points between groups do not use it up: 1.234,5
        // has four. A leading zero is refused, but a lone 0 skips this branch, so 0,5 is read.
        const size_t digit_count = static_cast<size_t>(
            std::count_if(integer.begin(), integer.end(), [](char32_t d) { return graph_utils::is_ascii_digit(d); }));
        if (digit_count > MAX_INTEGER_CHARS || integer[0] == '0') {
            return std::nullopt;
        }
        const std::optional<cardinal::Words> w = cardinal::graph(integer);
        if (!w) {
            return std::nullopt;
        }
        words = *w;
    }
    const std::string digits = fraction_words(fraction);
    // The first write to `out` comes after the last refusal. body_wo_negative depends on this, as
    // it passes the same string again after a failed call.
    common::field(out, "integer_part", words.words);
    out.push_back(' ');
    common::field(out, "fractional_part", digits);
    if (point) {
        out.push_back(' ');
        common::field(out, "separator", "ponto");
    }
    return words.adjust;
}

std::optional<graph_utils::Tagged> body_wo_negative(std::u32string_view chars) {
    graph_utils::Tagged body;
    if (const std::optional<int64_t> adjust = core(chars, body.text)) {
        body.adjust = *adjust;
        return body;
    }
    size_t e = chars.size();
    // Leaves `e` just past the last digit: 3 in «1,5 milhões», where the quantity word starts
    // after the blanks.
    while (e > 0 && !graph_utils::is_ascii_digit(chars[e - 1])) {
        --e;
    }
    if (e == 0) {
        return std::nullopt;
    }
    const std::string word = graph_utils::utf8(chars.substr(graph_utils::skip_blanks(chars, e)));
    const text::RowRange rows = quantity().exact(word);
    // A text that ends in a digit leaves no word, so a plain 25 is no decimal.
    if (word.empty() || rows.empty()) {
        return std::nullopt;
    }
    // Two rows: the first is said after a lone 1 (1 mi, um milhão), the last after any other.
    const bool one = e == 1 && chars[0] == '1';
    std::string value;
    for (const auto & row : rows) {
        value = row.value;
        if (one) {
            break;
        }
    }
    if (const std::optional<int64_t> adjust = core(chars.substr(0, e), body.text)) {
        body.text.push_back(' ');
        common::field(body.text, "quantity", value);
        body.adjust = *adjust;
        return body;
    }
    if (e > MAX_INTEGER_CHARS) {
        return std::nullopt;
    }
    // Reached when core finds no fraction in the number, as with the 2 of «2 mil»; the tag then
    // has no fractional part.
    const std::optional<cardinal::Words> w = cardinal::graph_digits(chars.substr(0, e));
    if (!w) {
        return std::nullopt;
    }
    common::field(body.text, "integer_part", w->words);
    body.text.push_back(' ');
    common::field(body.text, "quantity", value);
    body.adjust = w->adjust;
    return body;
}

std::optional<graph_utils::Tagged> tag(std::u32string_view chars) {
    const bool negative = !chars.empty() && graph_utils::is_minus(chars[0]);
    // A lone minus leaves an empty text, which body_wo_negative refuses.
    std::optional<graph_utils::Tagged> body = body_wo_negative(negative ? chars.substr(1) : chars);
    if (!body) {
        return std::nullopt;
    }
    std::string text = "decimal { ";
    if (negative) {
        common::field(text, "negative", "true");
        text.push_back(' ');
    }
    text.append(body->text).append(" }");
    // Only the text is replaced, so the adjustment from the body is kept.
    body->text = std::move(text);
    return body;
}

}  // namespace talvex_textnorm::lang::pt::taggers::decimal
