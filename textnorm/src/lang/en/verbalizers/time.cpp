/*
 * Speaks a clock time from its hours and whatever follows them. The second field selects the form:
 * minutes, a suffix, or a whole hour; minutes followed by seconds are spoken as a duration
 * instead. Each form builds its main text and then hands the cursor to one shared ending, which
 * adds the optional suffix and zone and refuses leftovers.
 */
#include "time.h"

#include "non_empty.h"

#include <algorithm>

namespace talvex_textnorm::lang::en::verbalizers::time {

namespace {

void replace_all(std::string & text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not itself replaced. The
    // pattern must not be empty, as it would match at every position and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Appends a blank and an optional field's text; false when the field is there but unusable.
bool optional_field(common::Fields & f, std::string_view name, std::string & text) {
    const common::Fields::Optional field = f.opt(name);
    if (field.value) {
        text.append(" ").append(*field.value);
    }
    return !field.error;
}

// A whole hour: "five o'clock", but an hour of the 24-hour clock that the 12-hour clock
// does not have is said in hundreds ("seventeen hundred").
std::string whole_hour(std::string_view hours) {
    static constexpr std::string_view TWENTY_FOUR_HOUR[] = {
        "zero",     "thirteen",   "fourteen",   "fifteen",      "sixteen",     "seventeen",
        "eighteen", "nineteen",   "twenty",     "twenty one",   "twenty two",  "twenty three",
        "twenty four",
    };
    const bool hundreds = std::find(std::begin(TWENTY_FOUR_HOUR), std::end(TWENTY_FOUR_HOUR), hours) !=
                          std::end(TWENTY_FOUR_HOUR);
    return std::string(hours) + (hundreds ? " hundred" : " o'clock");
}

}  // namespace

std::string fix_o(std::string text) {
    // The two longer patterns must run before the general one. Were " o " removed first, " o one
    // minutes" would become " one minutes" and keep its plural.
    replace_all(text, " o one minutes", " one minute");
    replace_all(text, " o one seconds", " one second");
    replace_all(text, " o ", " ");
    return text;
}

// "1:00:15" one hour and fifteen seconds, "00:10:00" ten minutes: the parts that are not zero, the
// seconds after "and".
std::string duration_words(const std::string & hours, const std::string & minutes, const std::string & seconds) {
    const auto counted = [](const std::string & words, const char * unit) {
        return words + " " + unit + (words == "one" ? "" : "s");
    };
    std::string out = hours == "zero" ? "" : counted(hours, "hour");
    if (minutes != "zero") {
        out += (out.empty() ? "" : " ") + counted(minutes, "minute");
    }
    // Seconds are also spoken when nothing else was, so three zero parts give "zero seconds" and
    // not an empty text. "and" appears only after an hour or minute.
    if (seconds != "zero" || out.empty()) {
        out += (out.empty() ? "" : " and ") + counted(seconds, "second");
    }
    return out;
}

std::optional<std::string> tail(common::Fields & f, std::string text, bool suffix_allowed) {
    // The suffix is tried before the zone, so the fields must come in that order.
    if ((suffix_allowed && !optional_field(f, "suffix", text)) || !optional_field(f, "zone", text) || !f.at_end()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> time(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> hours = non_empty(f.take("hours"));
    if (!hours) {
        return std::nullopt;
    }
    std::string text(*hours);
    if (f.at_end()) {
        // Without a suffix_allowed flag a suffix field counts as a leftover. Here there is none to
        // read, as the list is used up.
        return tail(f, whole_hour(text), false);
    }
    const std::string_view second = fields[1].key;
    if (second == "minutes") {
        const std::optional<std::string_view> minutes = non_empty(f.take("minutes"));
        if (!minutes) {
            return std::nullopt;
        }
        if (!f.at_end() && fields[2].key == "seconds") {
            const std::optional<std::string_view> seconds = non_empty(f.take("seconds"));
            if (!seconds) {
                return std::nullopt;
            }
            // The added leading blank lets fix_o find an "o" at the very start, and substr(1)
            // takes it off again: "o five" turns into " o five", " five" and "five".
            return tail(f,
                        duration_words(text, fix_o(" " + std::string(*minutes)).substr(1),
                                       fix_o(" " + std::string(*seconds)).substr(1)),
                        true);
        }
        // The minutes are not passed through fix_o here, so "five" and "o five" stay "five o
        // five".
        return tail(f, text + " " + std::string(*minutes), true);
    }
    if (second == "suffix") {
        const std::optional<std::string_view> suffix = non_empty(f.take("suffix"));
        if (!suffix) {
            return std::nullopt;
        }
        // The suffix is already taken, so a second one is refused. With it the hour is said bare,
        // without "o'clock" or "hundred".
        return tail(f, text + " " + std::string(*suffix), false);
    }
    // Any other second field is left to the ending, which accepts only a zone after a whole hour.
    return tail(f, whole_hour(text), false);
}

}  // namespace talvex_textnorm::lang::en::verbalizers::time
