/*
 * Finds Swedish decimals and scaled numbers, such as "2,5" or "5 miljoner", and turns their tag
 * fields into words. `classify` steps over a minus sign, gets the digit runs once and sends them
 * three times through one generator, which hands candidate readings to a callback. Each pass keeps
 * its own kind of reading and pushes it to the sink with a rising id and a function that builds
 * the tag text. `verbalize_decimal` works from the fields alone and joins their texts with "minus"
 * and "komma".
 */
#include "decimal.h"

#include "number.h"

#include "../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::sv::decimal {

namespace {

constexpr int64_t WEIGHT = 1100000;
constexpr int32_t ID = 500;
constexpr std::u32string_view THOUSAND = U"tusen";

// Passes one blank at most and needs none, so "5 tkr" and "5tkr" both go on at the t.
size_t after_blank(std::u32string_view chars, size_t pos) {
    return common::char_at(chars, pos) == ' ' ? pos + 1 : pos;
}

// Works on its own copy, so the caller's recipe keeps its flags for the next reading. An empty
// recipe stays empty, as for a fraction with no integer before it.
std::optional<cardinal::CardinalRecipe> with_flags(std::optional<cardinal::CardinalRecipe> recipe, bool common,
                                                   bool clear_en_million) {
    if (recipe) {
        recipe->common = common;
        if (clear_en_million) {
            recipe->en_million = false;
        }
    }
    return recipe;
}

// The scaled readings after a number that ends at `q` (its blank passed): "tusen", then the
// scale words, then their abbreviations. `one` keeps the word singular and drops "er".
void scaled(std::u32string_view chars, size_t q, DecimalRecipe reading, const std::optional<cardinal::CardinalRecipe> & c,
            bool one, bool clear_en_million, const Callback & callback) {
    // `reading` is a copy that each branch overwrites and hands on, so a callback that wants to
    // keep one must copy it. The `common` flag is false for "tusen" and true for the scale words,
    // as in "ett tusen" but "en miljon".
    if (common::starts_with(chars, q, THOUSAND)) {
        reading.end = q + THOUSAND.size();
        reading.quantity = Quantity{"tusen", false};
        reading.cardinal = with_flags(c, false, clear_en_million);
        callback(reading);
    }
    // The t of tkr counts thousands: 5 tkr is fem tusen kronor.
    if (common::starts_with(chars, q, U"tkr")) {
        // The end stops after the t, which leaves "kr" in the text to be read as the currency.
        reading.end = q + 1;
        reading.quantity = Quantity{"tusen", false};
        reading.cardinal = with_flags(c, false, clear_en_million);
        callback(reading);
    }
    reading.cardinal = with_flags(c, true, clear_en_million);
    for (const text::PrefixMatch & match : millions().prefix_matches(chars, q)) {
        reading.end = match.end;
        reading.quantity = Quantity{match.row->value, !one};
        callback(reading);
        // The plural "er" is spoken whether or not it was written, so "5 miljon" and "5 miljoner"
        // give the same words and differ only in where they end.
        if (!one && common::starts_with(chars, match.end, U"er")) {
            reading.end = match.end + 2;
            callback(reading);
        }
    }
    for (const text::PrefixMatch & match : millions_abbr().prefix_matches(chars, q)) {
        reading.end = match.end;
        reading.quantity = Quantity{match.row->value, !one};
        callback(reading);
    }
    // The m of mkr counts millions, as md of mdkr counts billions: 2,5 mkr.
    if (common::starts_with(chars, q, U"mkr")) {
        reading.end = q + 1;
        reading.quantity = Quantity{"miljon", !one};
        callback(reading);
    }
}

bool has_blank(std::u32string_view chars) {
    return chars.find(U' ') != std::u32string_view::npos;
}

// The passes of the tagger over the number at `pos`, each pushing the readings it keeps.
struct Passes {
    std::u32string_view chars;
    bool                negative;
    Sink *              sink;
    // Runs on through all passes over one number, so no two of its readings share an id and the
    // ids follow the order of the pushes.
    int32_t             k = 0;

    void push(const DecimalRecipe & reading) {
        const bool sign = negative;
        // The function borrows `reading` by reference, so the sink has to be done with it before
        // `push` returns.
        sink->push(reading.end, WEIGHT + reading.weight, ID + k++, [&reading, sign] {
            std::string out = "decimal { ";
            if (sign) {
                out += "negative: \"true\" ";
            }
            if (reading.cardinal) {
                out += "integer_part: \"";
                reading.cardinal->append(out);
                out += "\" ";
            }
            if (reading.fractional) {
                out += "fractional_part: \"" + FractionalRecipe::render(reading.fractional->digits) + "\"";
                if (reading.quantity) {
                    out += ' ';
                }
            }
            if (reading.quantity) {
                out += "quantity: \"";
                out += reading.quantity->word;
                out += reading.quantity->plural ? "er\"" : "\"";
            }
            if (out.back() == ' ') {
                out.pop_back();
            }
            out += " }";
            return out;
        });
    }

    // The period is a decimal mark only before one, two or four digits that do not read as
    // a clock time, after an integer without group blanks.
    bool period_decimal(const DecimalRecipe & reading) const {
        // Readings without a fraction stop here, which keeps the period pass from pushing again
        // the scaled integers of the first pass.
        if (!reading.cardinal || !reading.fractional || has_blank(reading.cardinal->characters)) {
            return false;
        }
        const size_t start = reading.cardinal->end + 1;
        size_t run = start;
        // Counting stops at five digits, enough to tell that the run is too long.
        while (run < chars.size() && common::is_ascii_digit(chars[run]) && run - start < 5) {
            ++run;
        }
        const size_t length = run - start;
        // The fraction must take in the whole run: "3.75" is kept with both digits but not cut to
        // "3.7". Three digits are refused, so "1.234" is no decimal.
        if ((length != 1 && length != 2 && length != 4) || reading.fractional->end != run) {
            return false;
        }
        // With "3.14", 3 is below 24 and 14 below 60, so it counts as a clock time and is dropped.
        // "3.75" and "25.30" each fail one test and stay decimals.
        if (reading.cardinal->characters.size() <= 2 && length == 2) {
            const std::string hours = cardinal::ascii_digits(reading.cardinal->characters);
            const std::string minutes = cardinal::ascii_digits(reading.fractional->digits);
            if (std::stoi(hours) < 24 && std::stoi(minutes) < 60) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

const text::Table & millions() {
    // Built on the first call; later calls return the same table.
    static const text::Table TABLE = common::embedded_table("sv-millions.tsv");
    return TABLE;
}

const text::Table & millions_abbr() {
    static const text::Table TABLE = common::embedded_table("sv-millions-abbr.tsv");
    return TABLE;
}

// Needs at least one digit, since `std::stoul` throws on an empty string. "05" is spelled digit by
// digit to keep its zero, "14" and "125" are read as whole numbers, and four digits or more are
// spelled out again. At most three digits reach the conversion, so it can't overflow.
std::string FractionalRecipe::render(std::u32string_view digits) {
    const std::string ascii = cardinal::ascii_digits(digits);
    if (ascii.size() >= 4 || (ascii.size() >= 2 && ascii[0] == '0')) {
        return number::spell_digits(ascii);
    }
    const unsigned value = static_cast<unsigned>(std::stoul(ascii));
    std::string out;
    if (ascii.size() == 1) {
        out = number::spell_digits(ascii);
    } else if (ascii.size() == 2) {
        number::under_hundred(out, value, false);
    } else {
        number::under_thousand(out, value, false);
    }
    return out;
}

// Gives the bare fields, without the "decimal { }" wrapper or the sign that `push` writes.
std::string DecimalRecipe::render() const {
    std::string out;
    if (cardinal) {
        out += "integer_part: \"";
        cardinal->append(out);
        out += '"';
    }
    if (fractional) {
        if (cardinal) {
            out += ' ';
        }
        out += " fractional_part: \"" + FractionalRecipe::render(fractional->digits) + "\"";
    }
    if (quantity) {
        if (!out.empty()) {
            out += ' ';
        }
        out += "quantity: \"";
        out += quantity->word;
        out += quantity->plural ? "er\"" : "\"";
    }
    return out;
}

void fractional_recipes(std::u32string_view chars, size_t frac, const std::optional<cardinal::CardinalRecipe> & integer,
                        const Callback & callback) {
    // A longer fractional part is read digit by digit as one reading: "3,14159" cut after
    // four digits would leave the rest to be read as a number of its own.
    const size_t limit = std::min(chars.size(), frac + number::MAX_DIGITS + 1);
    const size_t run = common::digit_run_end(chars.substr(0, limit), frac) - frac;
    const auto read = [&](size_t n) {
        const std::u32string_view digits = chars.substr(frac, n);
        DecimalRecipe reading;
        reading.fractional = FractionalRecipe{digits, frac + n};
        reading.end = frac + n;
        reading.weight = integer ? integer->weight_adjustment : 0;
        reading.cardinal = integer;
        callback(reading);
        // `one` is false even after the integer 1, because a fraction takes the plural: "1,5
        // miljoner".
        scaled(chars, after_blank(chars, frac + n), reading, integer, false, false, callback);
    };
    // Every shorter cut is offered too: "3,14" gives fractions "1" and "14", each followed by its
    // scaled readings. With no digit after the mark nothing is offered.
    for (size_t n = 1; n <= std::min<size_t>(run, 4); ++n) {
        read(n);
    }
    if (run > 4 && run <= number::MAX_DIGITS) {
        read(run);
    }
}

void recipes_with_cardinals(std::u32string_view chars, size_t pos, const cardinal::DigitRuns & runs, char32_t mark,
                            const Callback & callback) {
    // A mark right at `pos` gives a fraction with no integer, as in ",5".
    if (pos < chars.size() && chars[pos] == mark) {
        fractional_recipes(chars, pos + 1, std::nullopt, callback);
    }
    for (const cardinal::CardinalRecipe & c : runs) {
        if (common::char_at(chars, c.end) == mark) {
            fractional_recipes(chars, c.end + 1, c, callback);
        }
    }
    for (const cardinal::CardinalRecipe & c : runs) {
        // A number in groups counts its scale as a whole: 5 234 tkr is femtusen tvåhundratrettiofyra tusen.
        if ((c.characters.size() > 3 && !has_blank(c.characters)) || c.characters == U"0") {
            continue;
        }
        DecimalRecipe reading;
        reading.weight = c.weight_adjustment;
        // Only the exact text "1" keeps the scale word singular: "1 miljon", but "2 miljoner".
        scaled(chars, after_blank(chars, c.end), reading, c, c.characters == U"1", true, callback);
    }
}

// `start` must lie inside `chars`, as it is read before any check. A minus sign that ends the text
// gives no reading.
void classify(std::u32string_view chars, size_t start, Sink & sink) {
    const bool negative = chars[start] == '-';
    const size_t p = start + (negative ? 1 : 0);
    if (p >= chars.size()) {
        return;
    }
    const cardinal::DigitRuns runs = cardinal::digit_runs(chars, p, false, false);
    Passes passes{chars, negative, &sink};
    // Scaled integers go first, then comma fractions, then period fractions; changing the order of
    // the passes would change the ids.
    recipes_with_cardinals(chars, p, runs, ',', [&passes](const DecimalRecipe & reading) {
        if (!reading.fractional) {
            passes.push(reading);
        }
    });
    recipes_with_cardinals(chars, p, runs, ',', [&passes](const DecimalRecipe & reading) {
        if (reading.fractional) {
            passes.push(reading);
        }
    });
    recipes_with_cardinals(chars, p, runs, '.', [&passes](const DecimalRecipe & reading) {
        if (passes.period_decimal(reading)) {
            passes.push(reading);
        }
    });
}

}  // namespace talvex_textnorm::lang::sv::decimal

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_decimal(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const common::Fields::Optional negative = cursor.opt("negative");
    const common::Fields::Optional integer = cursor.opt("integer_part");
    const common::Fields::Optional fractional = cursor.opt("fractional_part");
    const common::Fields::Optional quantity = cursor.opt("quantity");
    cursor.preserve_order();
    // An unknown or left-over field, a sign other than "true" or an empty text rejects the whole
    // tag.
    if (negative.error || integer.error || fractional.error || quantity.error || !cursor.at_end() ||
        (negative.value && *negative.value != "true") || (integer.value && integer.value->empty()) ||
        (fractional.value && fractional.value->empty()) || (quantity.value && quantity.value->empty())) {
        return std::nullopt;
    }
    // An integer alone is not a decimal: it needs a fraction, a quantity or both. With all fields
    // set the result is, for example, "minus två komma fem miljoner".
    if (!integer.value || (!fractional.value && !quantity.value)) {
        return std::nullopt;
    }
    std::string out = negative.value ? "minus " : "";
    out += *integer.value;
    if (fractional.value) {
        out += " komma ";
        out += *fractional.value;
    }
    if (quantity.value) {
        out += ' ';
        out += *quantity.value;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::sv
