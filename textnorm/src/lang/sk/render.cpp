/*
 * Maps a kind to the function that reads it, runs that function on the span text again and wraps
 * the reading at the requested index in a tag. The index counts readings within one kind, so it
 * stays meaningful only while the reading functions return their lists in the order they had when
 * the candidate was proposed. Kinds with one optional reading ignore the index. name_tag gives an
 * empty string while building() is off, so callers must tell "nothing" from "empty".
 */
#include "render.h"

#include "../common.h"
#include "branches.h"
#include "date.h"
#include "electronic.h"
#include "measure.h"
#include "money.h"
#include "numeric.h"
#include "ordfrac.h"
#include "readings.h"
#include "roman.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::sk {

namespace {

std::optional<std::string> pick(const std::vector<std::string> & readings, size_t index) {
    if (index >= readings.size()) {
        return std::nullopt;
    }
    return name_tag(readings[index]);
}

std::optional<std::string> pick(const std::vector<Costed> & readings, size_t index) {
    if (index >= readings.size()) {
        return std::nullopt;
    }
    return name_tag(readings[index].text);
}

std::optional<std::string> single(const Text & reading) {
    // Tests presence, not content: an empty string returned while words are unbuilt still counts
    // as a reading.
    return reading ? std::optional<std::string>(name_tag(*reading)) : std::nullopt;
}

// An amount of digits right before or after a marker of the one currency of the span,
// said with the agreeing noun; nothing when the span is anything else.
std::optional<std::string> whole_amount(std::string_view text) {
    std::string_view prefix;
    std::string_view rest = text;
    if (common::starts_with(text, "-")) {
        prefix = "mínus ";
        rest = text.substr(1);
    } else if (common::starts_with(text, "−")) {
        prefix = "mínus ";
        // The sign U+2212 takes three bytes in UTF-8, where the hyphen above takes one.
        rest = text.substr(3);
    }
    const uint64_t mask = money::matching_currencies(rest);
    // Clearing the lowest set bit leaves zero only when one currency matched: 0b0110 & 0b0101 is
    // 0b0100, so two currencies give nothing.
    if (mask == 0 || (mask & (mask - 1)) != 0) {
        return std::nullopt;
    }
    size_t row = 0;
    // Finds the position of the single set bit, 3 for a mask of 8. The loop ends because the mask
    // is known to be nonzero.
    while ((mask >> row & 1) == 0) {
        ++row;
    }
    const money::Noun & noun = money::currencies()[row].major;
    std::optional<std::string> found;
    for (const std::string & marker : money::symbols()[row]) {
        std::string_view candidates[2];
        if (common::starts_with(rest, marker)) {
            std::string_view after = rest.substr(marker.size());
            while (!after.empty() && after.front() == ' ') {
                after.remove_prefix(1);
            }
            candidates[0] = after;
        }
        if (common::ends_with(rest, marker)) {
            std::string_view before = rest.substr(0, rest.size() - marker.size());
            while (!before.empty() && before.back() == ' ') {
                before.remove_suffix(1);
            }
            candidates[1] = before;
        }
        for (std::string_view count : candidates) {
            if (!common::only_ascii_digits(count)) {
                continue;
            }
            if (const Text words = measure::agree(count, noun)) {
                // A second marker or side that also yields words makes the amount ambiguous, so
                // the whole result is dropped, even if both wordings agree.
                if (found) {
                    return std::nullopt;
                }
                found = std::string(prefix) + *words;
            }
        }
    }
    return found;
}

std::optional<std::string> money_reading(std::string_view text, size_t index) {
    // The whole amount replaces reading 0 only; without one, index 0 falls through to the list
    // like the other indexes.
    if (index == 0) {
        if (const std::optional<std::string> words = whole_amount(text)) {
            return name_tag(*words);
        }
    }
    const std::vector<money::MoneyReading> readings = money::money_with_mask(text, money::matching_currencies(text));
    if (index >= readings.size()) {
        return std::nullopt;
    }
    return name_tag(readings[index].text);
}

}  // namespace

std::string name_tag(std::string_view reading) {
    if (!building()) {
        return std::string();
    }
    const size_t spaces = static_cast<size_t>(std::count(reading.begin(), reading.end(), ' '));
    std::string out;
    // Eight bytes cover the opening `name: "` and the closing quote; each blank needs one more, as
    // a no-break space is two bytes in UTF-8.
    out.reserve(reading.size() + 8 + spaces);
    out += "name: \"";
    for (char c : reading) {
        if (c == ' ') {
            out += common::NBSP;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::optional<std::string> render_branch(std::string_view text, uint32_t kind, size_t index) {
    switch (kind) {
    case WORDS:
        return pick(word_readings(text), index);
    case DATE:
        return pick(date_readings(text), index);
    case ISO_DATE:
        return date::iso(text);
    case ELECTRONIC:
        return pick(electronic::electronic(text), index);
    case ROMAN:
        return single(roman::roman(text));
    case TELEPHONE:
        return single(electronic::telephone(text));
    case TIME:
        return pick(time_readings(text), index);
    case MONEY:
        return money_reading(text, index);
    case MEASURE:
        return pick(measure_readings(text), index);
    case FRACTION:
        return single(ordfrac::fraction(text));
    case DECIMAL:
        return single(numeric::decimal(text));
    case ORDINAL:
        return single(ordfrac::ordinal(text));
    case CARDINAL:
        return pick(numeric::cardinal(text), index);
    case TIMES:
        return single(numeric::times(text));
    case PLAIN_WORD:
        // Bypasses name_tag, so the word is copied as written and is given even while building()
        // is off.
        return "name: \"" + std::string(text) + "\"";
    default:
        return std::nullopt;
    }
}

}  // namespace talvex_textnorm::lang::sk
