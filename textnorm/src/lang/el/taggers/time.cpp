/*
 * Reads clock times into Greek words, with clock as the core that validates hours, minutes and
 * optional seconds. time_words peels off what surrounds a time (a range, a day-half mark or a
 * zone) and hands the bare part to clock, while the dotted forms are rewritten with a colon and
 * sent through time. No value means the text is no time, whereas an empty string from clock means
 * a valid time outside the writing phase, so callers must test the optional and not its text.
 */
#include "time.h"

#include "../../common.h"
#include "../signs.h"
#include "../write_tags.h"

#include <array>

namespace talvex_textnorm::lang::el::taggers::time {

namespace {

constexpr std::array<std::string_view, 6> RANGE_SEPARATORS = {" - ", " – ", " — ", "-", "–", "—"};

struct DayHalf {
    std::string_view suffix;
    std::string_view written;
};
// Maps each accepted spelling, Latin ones included, to one of two Greek marks, which is appended
// to the words as it stands. Matching is case-sensitive.
constexpr std::array<DayHalf, 10> DAY_HALVES = {{{"π.μ.", "π.μ."},
                                                 {"π.μ", "π.μ."},
                                                 {"πμ", "π.μ."},
                                                 {"μ.μ.", "μ.μ."},
                                                 {"μ.μ", "μ.μ."},
                                                 {"μμ", "μ.μ."},
                                                 {"AM", "π.μ."},
                                                 {"PM", "μ.μ."},
                                                 {"am", "π.μ."},
                                                 {"pm", "μ.μ."}}};

constexpr std::array<std::string_view, 6> ZONES = {"UTC", "GMT", "EET", "EEST", "CET", "CEST"};

// The value of one or two ASCII digits up to `most`, or -1.
int bounded(std::string_view text, size_t min_size, int most) {
    // Minutes and seconds pass a min_size of 2 and hours 1, so "8:05" is a time and "8:5" is not.
    // The digit test must come before the arithmetic below.
    if (text.size() < min_size || text.size() > 2 || !common::only_ascii_digits(text)) {
        return -1;
    }
    const int value = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    return value <= most ? value : -1;
}

// Keeps the last digit, so "05" becomes "5" and "00" becomes "0", never an empty text.
std::string_view without_zeros(std::string_view digits) {
    while (digits.size() > 1 && digits[0] == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

number::Words time_words(std::string_view text) {
    // Must come first, as clock would accept the same text as an hour of zero. Only the bare time
    // matches; "00:00 UTC" goes on to the zones.
    if (text == "0:00" || text == "00:00") {
        return std::string("μεσάνυχτα");
    }
    // The sides of a range are read without seconds: "9:00-17:30" is a range, "9:00:10-17:30" is
    // none.
    if (number::Words range =
            range_reading(text, RANGE_SEPARATORS, [](std::string_view side) { return clock(side, false); })) {
        return range;
    }
    for (const DayHalf & half : DAY_HALVES) {
        if (!common::ends_with(text, half.suffix)) {
            continue;
        }
        const std::string_view part = less_trailing_blank(text.substr(0, text.size() - half.suffix.size()));
        if (const number::Words words = clock(part, true)) {
            return *words + " " + std::string(half.written);
        }
    }
    for (const std::string_view zone : ZONES) {
        // The length test keeps the index before the zone in range, and the blank is required:
        // "14:00 UTC" leaves "14:00" for clock.
        if (text.size() > zone.size() && common::ends_with(text, zone) && text[text.size() - zone.size() - 1] == ' ') {
            if (const number::Words words = clock(text.substr(0, text.size() - zone.size() - 1), true)) {
                return *words + " " + std::string(zone);
            }
        }
    }
    return clock(text, true);
}

}  // namespace

number::Words clock(std::string_view text, bool allow_seconds) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view hours = text.substr(0, colon);
    // For "2:05:37" the colons are at 1 and 4, giving minutes "05" and seconds "37". A third colon
    // would fall into the seconds and fail their digit test.
    const size_t second_colon = text.find(':', colon + 1);
    const std::string_view minutes = text.substr(
        colon + 1, second_colon == std::string_view::npos ? std::string_view::npos : second_colon - colon - 1);
    // 24:00 ends the day.
    const int hour = bounded(hours, 1, 24);
    // Hour 24 is accepted with zero minutes and, below, zero seconds only: "24:00" passes, "24:01"
    // does not.
    if (hour < 0 || bounded(minutes, 2, 59) < 0 || (hour == 24 && bounded(minutes, 2, 59) != 0)) {
        return std::nullopt;
    }
    std::string_view seconds;
    if (second_colon != std::string_view::npos) {
        seconds = text.substr(second_colon + 1);
        if (!allow_seconds || bounded(seconds, 2, 59) < 0 || (hour == 24 && bounded(seconds, 2, 59) != 0)) {
            return std::nullopt;
        }
    }
    const number::Words hour_words = number::cardinal(without_zeros(hours));
    if (!writing_tags()) {
        return std::string();
    }
    // The hour agrees with the feminine ώρες, so 3 is τρεις, while the minutes keep the plain
    // cardinal.
    std::string out = number::agree(*hour_words, false);
    // Zero minutes are left unsaid: "8:00" gives the hour alone, "8:05" adds και and five.
    if (bounded(minutes, 2, 59) != 0) {
        out.append(" και ").append(*number::cardinal(without_zeros(minutes)));
    }
    // Seconds name their unit, so "8:00:30", whose zero minutes are dropped, cannot be heard as
    // half past eight.
    if (!seconds.empty() && bounded(seconds, 2, 59) != 0) {
        out.append(" και ").append(*number::cardinal(without_zeros(seconds))).append(" δευτερόλεπτα");
    }
    return out;
}

number::Words time(std::string_view text) {
    return in_phase(time_words(text));
}

number::Words dotted_time(std::string_view text) {
    const size_t dot = text.find('.');
    // One or two characters before the stop and exactly two after it: "8.30" has its stop at 1 and
    // a size of 4. A missing stop fails the first test, and the values are left for clock to
    // check.
    if ((dot != 1 && dot != 2) || text.size() != dot + 3) {
        return std::nullopt;
    }
    std::string written(text);
    written[dot] = ':';
    return time(written);
}

number::Words dotted_range(std::string_view text) {
    // Each side goes through dotted_time and so through time, which means that a side "00.00" is
    // read as μεσάνυχτα; the sides of a colon range go straight to clock.
    if (const number::Words range = range_reading(text, RANGE_SEPARATORS, dotted_time)) {
        return in_phase(*range);
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::el::taggers::time
