/*
 * Joins a number and its unit words in the order they were tagged, leaving the number to the
 * decimal, cardinal or fraction verbalizer. Only the text of that reading is extended, so its cost
 * carries through.
 */
#include "measure.h"

#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"
#include "tail.h"

#include "../nbsp.h"

namespace talvex_textnorm::lang::de::verbalizers::measure {

namespace {

// The number token at the cursor.
std::optional<Reading> number(common::Fields & f, bool fraction_allowed) {
    if (const tag::FieldList * dec = f.dict("decimal")) {
        return decimal::verbalize(*dec);
    }
    if (const tag::FieldList * integer = f.dict("cardinal")) {
        return cardinal::verbalize(*integer);
    }
    if (const tag::FieldList * frac = fraction_allowed ? f.dict("fraction") : nullptr) {
        return fraction::verbalize(*frac);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<Reading> reading;
    if (const std::optional<std::string_view> units = f.take("units")) {
        // A unit before its number takes decimals and cardinals but no fraction; a fraction needs
        // its unit behind it.
        reading = number(f, false);
        if (reading) {
            reading->text = nbsp_as_space(*units) + " " + reading->text;
        }
    } else if ((reading = number(f, true))) {
        const std::optional<std::string_view> after = f.take("units");
        // Once the number came first, the unit is required: a number alone is no measure.
        if (!after) {
            return std::nullopt;
        }
        reading->text += " " + nbsp_as_space(*after);
    }
    if (!reading || !at_tail(f)) {
        return std::nullopt;
    }
    return reading;
}

}  // namespace talvex_textnorm::lang::de::verbalizers::measure
