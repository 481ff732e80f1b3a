/*
 * Turns the fields of a date into a phrase, choosing the word order by the key of the first field.
 * One cursor moves through the list, so the fields must come in the order in which the chosen
 * branch reads them. Required fields that are missing or empty, and fields left over at the end,
 * make the whole date fail with nullopt instead of giving a partial phrase.
 */
#include "date.h"

#include "non_empty.h"
#include "ordinal.h"

namespace talvex_textnorm::lang::en::verbalizers::date {

namespace {

// Appends a blank and the year of a `year` field at the position, when one is there.
bool optional_year(common::Fields & f, std::string & text) {
    // An absent year is a success that leaves the text as it is; a read error or a year of blanks
    // only is a failure. The text changes only when a year is really added.
    const common::Fields::Optional year = f.opt("year");
    if (year.error) {
        return false;
    }
    if (!year.value) {
        return true;
    }
    const std::optional<std::string> value = year_value(*year.value);
    if (!value) {
        return false;
    }
    text.append(" ").append(*value);
    return true;
}

}  // namespace

std::optional<std::string> year_value(std::string_view text) {
    for (;;) {
        if (!text.empty() && std::string_view(" \t\n\r").find(text.back()) != std::string_view::npos) {
            // Looping over both cases strips mixed tails of ASCII blanks and U+00A0. The latter is
            // matched as its two bytes, since the byte A0 alone also ends other characters, such
            // as "à" (C3 A0).
            text.remove_suffix(1);
        } else if (text.size() >= 2 && text.substr(text.size() - 2) == "\xC2\xA0") {
            text.remove_suffix(2);
        } else {
            break;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    return std::string(text);
}

std::optional<std::string> finish(common::Fields & f, std::string text) {
    // The preserve_order field has to be passed before the end test, or a date carrying it would
    // be refused.
    f.preserve_order();
    if (!f.at_end()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> date(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    common::Fields f(fields);
    const std::string_view key = fields[0].key;
    // Taking the first field by its own key moves the cursor past it whatever its kind; a key that
    // no branch knows ends in the nullopt at the bottom.
    const std::optional<std::string_view> first = non_empty(f.take(key));
    if (!first) {
        return std::nullopt;
    }
    if (key == "year") {
        std::optional<std::string> year = year_value(*first);
        if (!year) {
            return std::nullopt;
        }
        return finish(f, std::move(*year));
    }
    if (key == "month") {
        std::string text(*first);
        // A month alone is complete. Past this test a second field exists, which the access to
        // fields[1] relies on.
        if (f.at_end()) {
            return text;
        }
        // Looking at the key first keeps the day optional, yet a day that is present but empty
        // still fails. With "january", "five" and "twenty twenty" the text grows to "january
        // fifth" and then "january fifth twenty twenty".
        if (fields[1].key == "day") {
            const std::optional<std::string_view> day = non_empty(f.take("day"));
            if (!day) {
                return std::nullopt;
            }
            text.append(" ").append(ordinal::suffix(*day));
        }
        if (!optional_year(f, text)) {
            return std::nullopt;
        }
        return finish(f, std::move(text));
    }
    if (key == "day") {
        // Unlike the day after a month, the month after a day is required, because the phrase "the
        // fifth of" needs it.
        const std::optional<std::string_view> month = non_empty(f.take("month"));
        if (!month) {
            return std::nullopt;
        }
        std::string text = "the " + ordinal::suffix(*first) + " of " + std::string(*month);
        if (!optional_year(f, text)) {
            return std::nullopt;
        }
        return finish(f, std::move(text));
    }
    if (key == "text") {
        std::string text = "the " + std::string(*first) + " of ";
        if (!optional_year(f, text)) {
            return std::nullopt;
        }
        return finish(f, std::move(text));
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::en::verbalizers::date
