/*
 * Recognizes Swedish clock times, durations and time ranges at one position of a text, and later
 * turns the tagged fields back into spoken words. The parsers fill a TimeRecipe with numbers,
 * borrowed table words and the end of the match; classify offers the sink each reading that fits,
 * with a callback that renders it. The render method writes hours, minutes, seconds, suffix and
 * zone, in that order, as words inside quoted fields. At the other end, verbalize_time takes the
 * same field names in the same order and joins their words, so a change to the fields on one side
 * needs the same change on the other.
 */
#include "time.h"

#include "chars.h"
#include "number.h"

#include "../common.h"
#include "../../text.h"

namespace talvex_textnorm::lang::sv::time {

namespace {

// A range is pushed with a weight 10000 below that of a single time and under its own id. Clock
// times and times taken share one weight and id.
constexpr int64_t RANGE_WEIGHT = 1090000;
constexpr int32_t RANGE_ID = 300;
constexpr int64_t WEIGHT = 1100000;
constexpr int32_t ID = 400;

// Read on the first call and kept for the rest of the program, as is the zone table.
const text::Table & suffixes() {
    static const text::Table TABLE = common::embedded_table("sv-time-suffixes.tsv");
    return TABLE;
}

const text::Table & zones() {
    static const text::Table TABLE = common::embedded_table("sv-time-zones.tsv");
    return TABLE;
}

// The longest key of the table at `pos` that ends before a non-letter; its value and end.
std::optional<std::pair<std::string_view, size_t>> longest_word(const text::Table & table, std::u32string_view chars,
                                                                size_t pos) {
    std::optional<std::pair<std::string_view, size_t>> best;
    for (const text::PrefixMatch & match : table.prefix_matches(chars, pos)) {
        // The letter test keeps a short key from matching the start of a longer word. Among the
        // keys that pass, the one reaching furthest wins, whatever order the table yields them in.
        // The result is a view of the row's value, not a copy.
        if ((match.end == chars.size() || !common::is_alphabetic(chars[match.end])) && (!best || match.end > best->second)) {
            best = std::make_pair(std::string_view(match.row->value), match.end);
        }
    }
    return best;
}

// The two digits at `pos` and their value, or none.
std::optional<unsigned> two_digits(std::u32string_view chars, size_t pos) {
    // The scan is cut off after three characters, enough to tell exactly two digits from one or
    // from more: 30 passes, 5 and 305 do not.
    if (common::digit_run_end(chars.substr(0, std::min(chars.size(), pos + 3)), pos) != pos + 2 ||
        common::is_ascii_digit(common::char_at(chars, pos + 2))) {
        return std::nullopt;
    }
    return static_cast<unsigned>((chars[pos] - '0') * 10 + (chars[pos + 1] - '0'));
}

// The one or two digits after a comma at `pos`, no digit after them, or nothing.
std::u32string_view tenths_at(std::u32string_view chars, size_t pos) {
    if (common::char_at(chars, pos) != ',') {
        return {};
    }
    const size_t end = common::digit_run_end(chars, pos + 1);
    // With the comma at pos, two digits end at pos + 3, so ",5" and ",05" pass while ",125" yields
    // nothing.
    if (end == pos + 1 || end > pos + 3) {
        return {};
    }
    return chars.substr(pos + 1, end - pos - 1);
}

// The suffix and zone after a time part that ends at `p`; `recipe.end` moves past them.
void suffix_and_zone(std::u32string_view chars, size_t p, bool prefixed, TimeRecipe & recipe) {
    recipe.end = p;
    const size_t q = skip_blanks(chars, p);
    std::optional<size_t> zone_at;
    if (const auto suffix = longest_word(suffixes(), chars, q)) {
        recipe.suffix = suffix->first;
        recipe.end = suffix->second;
        // After a suffix, a zone is looked up only behind a blank directly following it, as in "3
        // pm CET".
        if (common::char_at(chars, suffix->second) == ' ') {
            zone_at = suffix->second + 1;
        }
    } else if (prefixed) {
        // With a prefix and no suffix, the zone must come right after one blank.
        if (common::char_at(chars, p) == ' ') {
            zone_at = p + 1;
        }
    } else {
        // Without a prefix, the zone may follow the digits directly or after a run of blanks.
        zone_at = q;
    }
    if (zone_at) {
        if (const auto zone = longest_word(zones(), chars, *zone_at)) {
            recipe.zone = zone->first;
            recipe.end = zone->second;
        }
    }
}

void append_number(std::string & out, unsigned n) {
    number::under_hundred(out, n, false);
}

// Minutes and seconds are read as their two digits: 14:05 is fjorton noll fem.
void append_two_digits(std::string & out, unsigned n) {
    if (n > 0 && n < 10) {
        out += "noll ";
    }
    append_number(out, n);
}

// Hours and minutes taken, marked with h: 1:30 h and 2h30 are hours and thirty minutes.
std::optional<TimeRecipe> hours_taken(std::u32string_view chars, size_t pos) {
    // The hour may have one or two digits and has no upper limit of 23, since it counts hours:
    // 48:30 h is accepted. A letter or digit just before it rules the match out.
    const size_t hour_end = common::digit_run_end(chars.substr(0, std::min(chars.size(), pos + 3)), pos);
    if (hour_end == pos || hour_end - pos > 2 || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return std::nullopt;
    }
    TimeRecipe recipe;
    recipe.taken = true;
    recipe.hour = static_cast<unsigned>(hour_end - pos == 1 ? chars[pos] - '0'
                                                            : (chars[pos] - '0') * 10 + (chars[pos + 1] - '0'));
    const char32_t mark = common::char_at(chars, hour_end);
    const std::optional<unsigned> minute =
        mark == ':' || mark == 'h' ? two_digits(chars, hour_end + 1) : std::optional<unsigned>();
    if (!minute || *minute >= 60) {
        return std::nullopt;
    }
    recipe.minute = *minute;
    recipe.end = hour_end + 3;
    if (mark == ':') {
        // With a colon the h is required after the minutes, otherwise 1:30 would be taken for a
        // duration. In 2h30 the h has already served as the separator.
        recipe.end = skip_blanks(chars, recipe.end);
        if (common::char_at(chars, recipe.end) != 'h') {
            return std::nullopt;
        }
        ++recipe.end;
    }
    if (common::is_alphanumeric(common::char_at(chars, recipe.end))) {
        return std::nullopt;
    }
    return recipe;
}

}  // namespace

// Only 1 takes the singular; 0 takes the plural like the larger counts.
void append_counted(std::string & out, unsigned n, std::string_view one, std::string_view many) {
    number::under_hundred(out, n, true);
    out += ' ';
    out += n == 1 ? one : many;
}

// Parses an optional clock word, the hour, then as much of minutes, seconds, suffix and zone as
// fits. A part that does not fit usually ends the match before it instead of failing: "kl 14:75"
// gives hour 14 and ends before the colon.
std::optional<TimeRecipe> single_time(std::u32string_view chars, size_t pos) {
    TimeRecipe recipe;
    size_t p = pos;
    // Longer spellings are tested first, because "klockan är" also starts with "klockan", and
    // "klockan" with "kl". The offsets 10, 7, 3 and 2 are the lengths of the matched words.
    if (common::starts_with(chars, pos, U"klockan är")) {
        recipe.prefix = "klockan är ";
        p = pos + 10;
    } else if (common::starts_with(chars, pos, U"klockan")) {
        recipe.prefix = "klockan ";
        p = pos + 7;
    } else if (common::starts_with(chars, pos, U"kl.")) {
        recipe.prefix = "klockan ";
        p = pos + 3;
    } else if (common::starts_with(chars, pos, U"kl")) {
        recipe.prefix = "klockan ";
        p = pos + 2;
    }
    const bool prefixed = !recipe.prefix.empty();
    if (prefixed) {
        p = skip_blanks(chars, p);
    }
    const size_t hour_end = common::digit_run_end(chars.substr(0, std::min(chars.size(), p + 3)), p);
    // After klockan four digits are hours and minutes, as the military writes them: klockan 0600
    // is klockan sex.
    const bool after_clock_word = pos >= 8 && chars.substr(pos - 8, 8) == U"Klockan ";
    const size_t run_end = prefixed || after_clock_word
                               ? common::digit_run_end(chars.substr(0, std::min(chars.size(), p + 5)), p)
                               : p;
    // Five digits give a run end of p + 5 and miss this branch. The character tests admit 2430,
    // which the hour check below then rejects; 3015 fails them and is rejected further down as a
    // run of more than two digits.
    if (run_end == p + 4 && !common::is_ascii_digit(common::char_at(chars, run_end)) && chars[p] <= '2' &&
        chars[p + 2] <= '5') {
        recipe.hour = static_cast<unsigned>((chars[p] - '0') * 10 + (chars[p + 1] - '0'));
        recipe.minute = static_cast<unsigned>((chars[p + 2] - '0') * 10 + (chars[p + 3] - '0'));
        if (recipe.hour > 23) {
            return std::nullopt;
        }
        suffix_and_zone(chars, run_end, true, recipe);
        return recipe;
    }
    if (hour_end == p || hour_end - p > 2 || common::is_ascii_digit(common::char_at(chars, hour_end))) {
        return std::nullopt;
    }
    recipe.hour = static_cast<unsigned>(hour_end - p == 1 ? chars[p] - '0' : (chars[p] - '0') * 10 + (chars[p + 1] - '0'));
    if (recipe.hour > 23) {
        return std::nullopt;
    }
    const char32_t first = common::char_at(chars, hour_end);
    const std::optional<unsigned> minute =
        first == ':' || first == '.' ? two_digits(chars, hour_end + 1) : std::optional<unsigned>();
    // Without valid minutes an hour is accepted only if a prefix, suffix or zone marks it as a
    // time: "3 pm" and "kl 8" pass, a lone 3 does not.
    if (!minute || *minute >= 60) {
        suffix_and_zone(chars, hour_end, prefixed, recipe);
        if (!prefixed && !recipe.suffix && !recipe.zone) {
            return std::nullopt;
        }
        return recipe;
    }
    recipe.minute = *minute;
    const size_t minute_end = hour_end + 3;
    const char32_t second = common::char_at(chars, minute_end);
    // After a prefix both separators must be the same; without one they may differ here, but the
    // test further down decides whether the seconds are kept.
    const std::optional<unsigned> seconds = (second == ':' || second == '.') && (second == first || !prefixed)
                                                ? two_digits(chars, minute_end + 1)
                                                : std::optional<unsigned>();
    if (seconds && *seconds < 60) {
        TimeRecipe with_seconds = recipe;
        with_seconds.seconds = *seconds;
        // After a clock word the seconds may take tenths or hundredths: kl. 12:30:15,5.
        with_seconds.tenths = prefixed || after_clock_word ? tenths_at(chars, minute_end + 3) : std::u32string_view();
        // The seconds end three characters past minute_end, and tenths add their digits plus the
        // comma. In "kl. 12:30:15,5" minute_end is 9, the comma stands at 12 and the suffix search
        // starts at 14.
        suffix_and_zone(chars, minute_end + 3 + (with_seconds.tenths.empty() ? 0 : with_seconds.tenths.size() + 1),
                        prefixed, with_seconds);
        // Seconds need support from a prefix, a suffix, a zone or two colons. Otherwise 12.30.15
        // could as well be another dotted number, and only 12.30 is matched.
        if (prefixed || with_seconds.suffix || with_seconds.zone || (first == ':' && second == ':')) {
            // A one-digit hour with nothing marking a clock time is a duration: 2:01:09 is time
            // taken, 12:01:09 a time of day.
            with_seconds.taken =
                hour_end == p + 1 && !prefixed && !after_clock_word && !with_seconds.suffix && !with_seconds.zone;
            return with_seconds;
        }
        with_seconds.seconds.reset();
        with_seconds.end = minute_end;
        return with_seconds;
    }
    suffix_and_zone(chars, minute_end, prefixed, recipe);
    return recipe;
}

// Writes minutes for a clock time even when they are 0, and for a duration whenever there are
// seconds, because verbalize_time rejects seconds without minutes. In a duration "och" goes before
// the last part: 1:30 h gives "och trettio minuter" as its minutes.
std::string TimeRecipe::render() const {
    if (taken) {
        std::string out = "time { hours: \"";
        append_counted(out, hour, "timme", "timmar");
        if (seconds) {
            out += "\" minutes: \"";
            append_counted(out, minute, "minut", "minuter");
            out += "\" seconds: \"och ";
            append_counted(out, *seconds, "sekund", "sekunder");
        } else if (minute > 0) {
            out += "\" minutes: \"och ";
            append_counted(out, minute, "minut", "minuter");
        }
        return out + "\" }";
    }
    std::string out = "time { hours: \"";
    out += prefix;
    append_number(out, hour);
    out += "\" minutes: \"";
    append_two_digits(out, minute);
    out += '"';
    if (seconds) {
        out += " seconds: \"";
        append_two_digits(out, *seconds);
        if (!tenths.empty()) {
            out += " komma ";
            const unsigned value = tenths.size() == 1
                                       ? static_cast<unsigned>(tenths[0] - '0')
                                       : static_cast<unsigned>((tenths[0] - '0') * 10 + (tenths[1] - '0'));
            // The leading zero counts with two digits: ",5" is read "komma fem" and ",05" "komma
            // noll fem".
            tenths.size() == 1 ? append_number(out, value) : append_two_digits(out, value);
        }
        out += '"';
    }
    if (suffix) {
        out += " suffix: \"" + std::string(*suffix) + "\"";
    }
    if (zone) {
        out += " zone: \"" + std::string(*zone) + "\"";
    }
    return out + " }";
}

namespace {

// A whole hour of a range written without minutes, whose other end has them: the 9 of 9–17.30.
std::optional<TimeRecipe> bare_hour(std::u32string_view chars, size_t pos) {
    const size_t end = common::digit_run_end(chars.substr(0, std::min(chars.size(), pos + 3)), pos);
    // The character before must not be a digit, point or comma, so the 9 of "5,9–17.30" does not
    // start a range.
    if (end == pos || end - pos > 2 || common::is_ascii_digit(common::char_at(chars, end)) ||
        (pos > 0 && (common::is_ascii_digit(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == ','))) {
        return std::nullopt;
    }
    TimeRecipe recipe;
    recipe.hour =
        static_cast<unsigned>(end - pos == 1 ? chars[pos] - '0' : (chars[pos] - '0') * 10 + (chars[pos + 1] - '0'));
    recipe.end = end;
    return recipe.hour <= 23 ? std::optional(recipe) : std::nullopt;
}

// Whether minutes follow the hour at `pos`.
bool has_minutes(std::u32string_view chars, size_t pos) {
    const char32_t mark = common::char_at(chars, common::digit_run_end(chars, pos));
    return mark == '.' || mark == ':';
}

}  // namespace

// Offers up to three readings from one position: a time taken, a range and a single time. None of
// them excludes the others. A bare hour serves only as the start of a range and is not pushed
// alone.
void classify(std::u32string_view chars, size_t pos, Sink & sink) {
    if (const std::optional<TimeRecipe> taken = hours_taken(chars, pos)) {
        sink.push(taken->end, WEIGHT, ID, [&] { return taken->render(); });
    }
    const std::optional<TimeRecipe> single = single_time(chars, pos);
    const std::optional<TimeRecipe> first = single ? single : bare_hour(chars, pos);
    if (!first) {
        return;
    }
    size_t e = first->end;
    if (common::char_at(chars, e) == ' ') {
        ++e;
    }
    const char32_t dash = common::char_at(chars, e);
    if (dash == '-' || dash == 0x2013 || dash == 0x2014) {
        const size_t s = common::char_at(chars, e + 1) == ' ' ? e + 2 : e + 1;
        // One end may be a whole hour when the other has its minutes: 9–17.30, 9.30–17.
        std::optional<TimeRecipe> second = single_time(chars, s);
        // A bare first hour needs a second end with a separator after its hour and no clock word.
        // So 9–17.30 is a range, but 9–17 and "9–5 pm" are not.
        if (!single && !(second && second->prefix.empty() && has_minutes(chars, s))) {
            second.reset();
        }
        // After kl the other end may be a whole hour too: kl 8-13.
        if (!second && single && (!single->prefix.empty() || has_minutes(chars, pos))) {
            second = bare_hour(chars, s);
        }
        if (second) {
            sink.push(second->end, RANGE_WEIGHT, RANGE_ID, [&] {
                // The text closes the first token and opens the last one without closing it, so
                // the outer braces have to come from whatever surrounds the rendered string.
                return first->render() + " } tokens { name: \"till\" } tokens { " + second->render();
            });
        }
    }
    if (single) {
        sink.push(first->end, WEIGHT, ID, [&] { return first->render(); });
    }
}

}  // namespace talvex_textnorm::lang::sv::time

namespace talvex_textnorm::lang::sv {

// Joins the field words with single blanks. It gives nothing if hours are absent or empty, if an
// optional field is present but empty, if seconds lack minutes, or if fields are left over.
std::optional<std::string> verbalize_time(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const auto part = [&cursor](std::string_view name, bool & error) -> std::optional<std::string_view> {
        const common::Fields::Optional value = cursor.opt(name);
        // The flag only accumulates, so one check after the last field covers all four calls.
        error = error || value.error || (value.value && value.value->empty());
        return value.value;
    };
    bool error = false;
    const std::optional<std::string_view> hours = cursor.take("hours");
    const std::optional<std::string_view> minutes = part("minutes", error);
    const std::optional<std::string_view> seconds = part("seconds", error);
    const std::optional<std::string_view> suffix = part("suffix", error);
    const std::optional<std::string_view> zone = part("zone", error);
    if (!hours || hours->empty() || error || !cursor.at_end() || (seconds && !minutes)) {
        return std::nullopt;
    }
    std::string out(*hours);
    // Only the exact word is dropped, so a full hour such as 14:00 is read "fjorton", while the
    // "noll fem" of 14:05 stays.
    if (minutes && *minutes != "noll") {
        out += ' ';
        out += *minutes;
    }
    for (const std::optional<std::string_view> & rest : {seconds, suffix, zone}) {
        if (rest) {
            out += ' ';
            out += *rest;
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::sv
