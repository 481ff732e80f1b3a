// The tag text of a chosen candidate: the name fallback in place, the commonest readings
// (plain cardinals, decimals, clock times, integer money amounts, simple measures) rendered
// directly, and every
// other reading by running the scanner again over the span for the chosen id and taking
// the reading of the chosen weight.

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "calendar.h"
#include "lazy.h"
#include "mod.h"
#include "number.h"
#include "numeric.h"
#include "quantity.h"

#include <algorithm>

namespace talvex_textnorm::lang::id {

namespace {

// For a time, a measure or a cardinal, render_directly() takes its short way only at exactly these
// weights. A reading of another weight goes through rebuild() instead, so they must agree with
// what classify() gives the plain forms.
constexpr int64_t CLOCK_WEIGHT = 1090000;
constexpr int64_t MEASURE_WEIGHT = 1110000;
constexpr int64_t CARDINAL_WEIGHT = 1100000;

void write_sign(common::TagWriter & tag, const numeric::Signed & sign) {
    if (sign.negative) {
        tag.field("negative", *sign.negative);
    }
}

// `cardinal { [negative] integer }` of a plain or dot-grouped integer after a sign; a code is
// read by the full classification.
std::optional<std::string> cardinal_tag(std::string_view text) {
    const numeric::Signed sign = numeric::strip_sign(text);
    // The code test sees the text with its sign, grouped() only the rest.
    const std::optional<std::string> words = numeric::is_code(text) ? std::nullopt : number::grouped(sign.rest);
    if (!words) {
        return std::nullopt;
    }
    std::string out;
    common::TagWriter tag(out, "cardinal");
    write_sign(tag, sign);
    tag.field("integer", *words);
    tag.close();
    return out;
}

// A comma makes a fractional_part after an integer that may have dotted groups: "1.234,5" splits
// into "1.234" and "5". When that fails, a dot makes a point_part, with its integer read by
// cardinal() rather than grouped().
std::optional<std::string> decimal_tag(std::string_view text) {
    const numeric::Signed sign = numeric::strip_sign(text);
    const std::string_view rest = sign.rest;
    const auto tag = [&](std::string_view integer, std::string_view field, std::string_view fraction) {
        std::string out;
        common::TagWriter w(out, "decimal");
        write_sign(w, sign);
        w.field("integer_part", integer);
        w.field(field, fraction);
        w.preserve_order();
        w.close();
        return out;
    };
    const size_t comma = rest.find(',');
    if (comma != std::string_view::npos) {
        const std::optional<std::string> integer = number::grouped(rest.substr(0, comma));
        const std::optional<std::string> fraction = integer ? number::digits(rest.substr(comma + 1)) : std::nullopt;
        if (fraction) {
            return tag(*integer, "fractional_part", *fraction);
        }
    }
    const size_t dot = rest.find('.');
    // Three characters after the dot are left to the thousands groups: "1.234" has 5 - 1 - 1 = 3
    // and is passed over, "1.25" has 2 and goes on.
    if (dot != std::string_view::npos && rest.size() - dot - 1 != 3) {
        const std::optional<std::string> integer = number::cardinal(rest.substr(0, dot));
        const std::optional<std::string> fraction = integer ? number::digits(rest.substr(dot + 1)) : std::nullopt;
        if (fraction) {
            return tag(*integer, "point_part", *fraction);
        }
    }
    return std::nullopt;
}

// The first split with a denominator or a spaced unit, or an unspaced unit that needs no
// blank, read when its number is an integer.
std::optional<std::string> measure_tag(std::string_view text) {
    std::vector<quantity::UnitSplit> splits;
    quantity::measure_splits(text, splits);
    const auto taken = std::find_if(splits.begin(), splits.end(),
                                    [](const quantity::UnitSplit & s) { return !quantity::passed_over(s); });
    if (taken == splits.end()) {
        return std::nullopt;
    }
    // This yields a whole cardinal tag, sign included, which is nested in the measure tag below.
    const std::optional<std::string> number = cardinal_tag(text.substr(0, taken->number_end));
    if (!number) {
        return std::nullopt;
    }
    std::string units = common::nbsp_for_blanks(quantity::UNITS().entry(taken->unit).value);
    if (taken->denominator) {
        units += std::string(common::NBSP) + "per" + std::string(common::NBSP) +
                 common::nbsp_for_blanks(*taken->denominator);
    }
    std::string out = "measure { " + *number + " ";
    common::field(out, "units", units);
    out += " preserve_order: true }";
    return out;
}

std::optional<std::string> clock_tag(std::string_view text) {
    const std::vector<calendar::TimePath> paths = calendar::clock_paths(text);
    if (paths.empty()) {
        return std::nullopt;
    }
    // The forms are tried in a fixed order, and the first path that fits stands for the reading.
    return paths.front().render();
}

// A nullopt means that the short way does not apply and rebuild() must find the text. DECIMAL is
// tried whatever its weight, and MONEY hands the weight on to money_integer().
std::optional<std::string> render_directly(std::string_view text, const lattice::Candidate & candidate) {
    switch (candidate.id) {
    case TIME:
        return candidate.weight == CLOCK_WEIGHT ? clock_tag(text) : std::nullopt;
    case MEASURE:
        return candidate.weight == MEASURE_WEIGHT ? measure_tag(text) : std::nullopt;
    case CARDINAL:
        return candidate.weight == CARDINAL_WEIGHT ? cardinal_tag(text) : std::nullopt;
    case DECIMAL:
        return decimal_tag(text);
    case MONEY:
        return quantity::money_integer(text, candidate.weight);
    default:
        return std::nullopt;
    }
}

}  // namespace

// Classifies the span once more for the one id. lazy::RECOGNIZING must be false by then, which
// materialize() sees to, or the readings would carry no words.
std::optional<std::string> rebuild(std::u32string_view chars, size_t start, const lattice::Candidate & candidate) {
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    const std::string text = text::encode_utf8(span);
    Scan scan;
    // These flags depend on the text around the span, which push() cannot see, so they are worked
    // out again as in Union::candidates().
    if (quantity::money_start_at(chars, start)) {
        scan.flags |= Scan::MONEY_START;
    }
    if (after_ratio_word(chars, start)) {
        scan.flags |= Scan::AFTER_RATIO;
    }
    if (after_weekday(chars, start)) {
        scan.flags |= Scan::AFTER_WEEKDAY;
    }
    if (after_result_verb(chars, start, candidate.end)) {
        scan.flags |= Scan::AFTER_RESULT;
    }
    if (closing_stop(chars, start, candidate.end)) {
        scan.flags |= Scan::CLOSING_STOP;
    }
    for (char32_t c : span) {
        scan.push(c);
    }
    std::vector<lattice::Candidate> fresh;
    classify(text, candidate.end, fresh, candidate.id, scan);
    for (lattice::Candidate & c : fresh) {
        // Several readings may come back; the weight picks the chosen one, and the first wins a
        // tie.
        if (c.weight == candidate.weight && c.id == candidate.id) {
            return std::move(c.text);
        }
    }
    return std::nullopt;
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // Some candidates come with their text, such as the listed minutes, which also carry the id
    // NAME. This test must stay ahead of the NAME branch, or their words would be replaced by the
    // raw span.
    if (!candidate.text.empty()) {
        return;
    }
    const std::string text = text::encode_utf8(chars.substr(start, candidate.end - start));
    if (candidate.id == NAME) {
        candidate.text = "name: \"" + text + "\"";
        return;
    }
    // Turns first-pass mode off for the steps below, which need real words; the old value returns
    // on every way out.
    const lazy::Restore building(false);
    if (std::optional<std::string> direct = render_directly(text, candidate)) {
        candidate.text = std::move(*direct);
        return;
    }
    std::optional<std::string> again = rebuild(chars, start, candidate);
    if (!again) {
        // The first pass already found this reading, so not finding it again means that the two
        // passes disagree.
        fatal("selected Indonesian graph path");
    }
    candidate.text = std::move(*again);
}

}  // namespace talvex_textnorm::lang::id
