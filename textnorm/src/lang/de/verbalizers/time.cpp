/*
 * Speaks clock times, durations and the ends of ranges. The leading flags range, duration and
 * dative choose the wording, then hours, minutes and seconds go through number, and counted adds
 * the unit with the right form of one. Up to two zone names may close the token. The fields are
 * read in just this order, and a value that can't be read gives none.
 */
#include "time.h"

#include "tail.h"

#include "../nbsp.h"
#include "../taggers/cardinal.h"

#include "../../common.h"

#include "../../../embedded.h"
#include "../../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::de::verbalizers::time {

namespace {

// The spelled zone names, their spaces written as no-break spaces.
const std::vector<std::string> & zones() {
    static const std::vector<std::string> ZONES = [] {
        std::vector<std::string> out;
        for (const std::vector<std::string> & row : text::csv_rows(talvex_textnorm_data("de_time_zone.tsv"))) {
            if (row.size() >= 2) {
                // Stored with no-break spaces, so a zone field must carry them too to be found;
                // verbalize turns them into blanks only when speaking.
                out.push_back(common::nbsp_for_blanks(row[1]));
            }
        }
        return out;
    }();
    return ZONES;
}

// "eine minute" for one, "einer minute" in the dative, else the words and the plural.
std::string counted(const std::string & words, const char * one, const char * many, bool dative) {
    // zwei gives "zwei stunden", eins gives "eine stunde" or, in the dative, "einer stunde".
    return words == "eins" ? std::string(dative ? "einer " : "eine ") + one : words + " " + many;
}

}  // namespace

std::optional<std::string> number(std::string_view s) {
    // The digit test also lets the text be widened to char32_t below, one byte for one character.
    if (s.empty() || s.size() > 2 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // A lone zero is answered here, before write_h3 is asked.
    if (s == "0") {
        return taggers::cardinal::words().zero;
    }
    std::string out;
    if (!taggers::cardinal::write_h3(std::u32string(s.begin(), s.end()), out)) {
        return std::nullopt;
    }
    return out;
}

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    // The end of a range.
    const common::Fields::Optional range = f.opt("range");
    if (range.error || (range.value && *range.value != "true")) {
        return std::nullopt;
    }
    const common::Fields::Optional duration = f.opt("duration");
    if (duration.error || (duration.value && *duration.value != "true")) {
        return std::nullopt;
    }
    const common::Fields::Optional dative = f.opt("dative");
    // The dative flag is accepted only together with a duration; without one the token has no
    // reading.
    if (dative.error || (dative.value && (*dative.value != "true" || !duration.value))) {
        return std::nullopt;
    }
    // A duration may begin with its minutes: 2:30 Minuten.
    const std::optional<std::string_view> hours = f.take("hours");
    const std::optional<std::string> h = hours ? number(*hours) : std::nullopt;
    // Hours that are present must be readable; absent ones are allowed for a duration only.
    if (hours ? !h : !duration.value) {
        return std::nullopt;
    }
    std::string text = range.value ? "bis " : "";
    if (duration.value && h) {
        text += counted(*h, "stunde", "stunden", dative.value.has_value());
    } else if (h) {
        // Before uhr, one loses its s: ein uhr, but zwei uhr.
        text += *h == "eins" ? std::string("ein uhr") : *h + " uhr";
    }
    if (const std::optional<std::string_view> minutes = f.take("minutes")) {
        const std::optional<std::string> m = number(*minutes);
        if (!m) {
            return std::nullopt;
        }
        const std::optional<std::string_view> seconds = f.take("seconds");
        const std::string sep = h ? " " : "";
        // Seconds bring the unit names even into a clock time: 14, 5 and 10 give vierzehn uhr fünf
        // minuten zehn sekunden.
        if (seconds) {
            // Seconds with decimals: 3,45 is drei komma vier fünf sekunden.
            const size_t comma = seconds->find(',');
            // Without a comma, find gives npos and substr takes the whole field.
            const std::optional<std::string> s = number(seconds->substr(0, comma));
            if (!s) {
                return std::nullopt;
            }
            std::string second_words = counted(*s, "sekunde", "sekunden", dative.value.has_value());
            if (comma != std::string_view::npos) {
                const std::string_view decimals = seconds->substr(comma + 1);
                if (decimals.empty() ||
                    !std::all_of(decimals.begin(), decimals.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                    return std::nullopt;
                }
                // Built from s again in place of the counted words: 1,5 is eins komma fünf
                // sekunden, plural and without eine.
                second_words = *s + " komma " +
                               taggers::cardinal::spell_digits(std::u32string(decimals.begin(), decimals.end())) +
                               " sekunden";
            }
            // No minutes before seconds alone: 0:42 is zwei und vierzig sekunden.
            text += !h && *minutes == "0"
                        ? second_words
                        : sep + counted(*m, "minute", "minuten", dative.value.has_value()) + " " + second_words;
        } else if (duration.value) {
            text += sep + counted(*m, "minute", "minuten", dative.value.has_value());
        } else {
            // Hours are certain here, since only a duration may lack them, so 14 and 5 give
            // vierzehn uhr fünf.
            text += " " + *m;
        }
    } else if (!h) {
        return std::nullopt;
    }
    // A third zone would be left unread, and at_tail would then refuse the token.
    for (int k = 0; k < 2; ++k) {
        const common::Fields::Optional zone = f.opt("zone");
        if (zone.error) {
            return std::nullopt;
        }
        if (!zone.value) {
            break;
        }
        if (std::find(zones().begin(), zones().end(), *zone.value) == zones().end()) {
            return std::nullopt;
        }
        text += " " + nbsp_as_space(*zone.value);
    }
    if (!at_tail(f)) {
        return std::nullopt;
    }
    return Reading{text, 0};
}

}  // namespace talvex_textnorm::lang::de::verbalizers::time
