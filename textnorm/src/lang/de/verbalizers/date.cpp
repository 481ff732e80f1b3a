/*
 * Builds the spoken form of a date from its tagged fields, read in a fixed order. The fields take
 * one of three shapes: day and month with an optional year, month and year, or a year alone. Text
 * is built up as fields are read, but a Reading is returned only if at_tail accepts what follows
 * them.
 */
#include "date.h"

#include "ordinal.h"
#include "tail.h"

#include "../taggers/date.h"

namespace talvex_textnorm::lang::de::verbalizers::date {

std::optional<std::string> month(std::string_view m) {
    // Known names are tried first and kept unchanged; anything else must have an ordinal stem, so
    // "drit" as a stem gives "dritter".
    if (!taggers::date::names().exact(m).empty()) {
        return std::string(m);
    }
    const std::optional<std::string> stem = ordinal::stem(m);
    if (!stem) {
        return std::nullopt;
    }
    return *stem + "ter";
}

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    // The second year of a range.
    const common::Fields::Optional range = f.opt("range");
    if (range.error || (range.value && *range.value != "true")) {
        return std::nullopt;
    }
    std::string text = range.value ? "bis " : "";
    // The first day of a range of days.
    const common::Fields::Optional from = f.opt("from");
    if (from.error) {
        return std::nullopt;
    }
    if (const std::optional<std::string_view> day = f.take("day")) {
        const std::optional<std::string_view> m = f.take("month");
        // A day without a usable month rejects the whole date instead of falling through to the
        // next shape.
        const std::optional<std::string> spoken = m ? month(*m) : std::nullopt;
        if (!spoken) {
            return std::nullopt;
        }
        const common::Fields::Optional year = f.opt("year");
        const common::Fields::Optional ending = f.opt("ending");
        if (year.error || ending.error) {
            return std::nullopt;
        }
        // Both days of a range share this suffix, which is "ter" when no ending is given.
        const std::string suffix(ending.value.value_or("ter"));
        if (from.value) {
            text += ordinal::stem(*from.value).value_or(std::string(*from.value)) + suffix + " bis ";
        }
        // A day with no ordinal stem is used as written, still followed by the suffix.
        text += ordinal::stem(*day).value_or(std::string(*day)) + suffix + " " + *spoken;
        if (year.value) {
            text.append(" ").append(*year.value);
        }
    } else if (const std::optional<std::string_view> m = f.take("month")) {
        const std::optional<std::string> spoken = month(*m);
        const std::optional<std::string_view> year = f.take("year");
        // Without a day, the year is mandatory.
        if (!spoken || !year) {
            return std::nullopt;
        }
        text += *spoken + " " + std::string(*year);
    } else if (const std::optional<std::string_view> year = f.take("year")) {
        text += *year;
    } else {
        return std::nullopt;
    }
    if (!at_tail(f)) {
        return std::nullopt;
    }
    return Reading{text, 0};
}

}  // namespace talvex_textnorm::lang::de::verbalizers::date
