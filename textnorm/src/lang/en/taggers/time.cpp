/*
 * Finds clock times such as 5 pm, 10:30 and 12:00:05 at a position and writes them as `time { ...
 * }` tags. time_spans first looks for a separator or suffix near the opening digits, then tries
 * the one-digit and two-digit hour, with Finder adding suffix and zone. What it reports is an end
 * and a record of positions and table rows, which fields turns into words from the same
 * characters. candidates stashes that record for materialize under a key that includes the weight,
 * which keeps_full_stop may lower by one.
 */
#include "time.h"

#include "../../common.h"
#include "../labels.h"
#include "../nbsp.h"
#include "../lazy.h"
#include "../scan.h"
#include "../tables.h"
#include "cardinal.h"

namespace talvex_textnorm::lang::en::taggers::time {

namespace {

constexpr int64_t WEIGHT = 1100000;

bool suffix_at(std::u32string_view chars, size_t p) {
    return p < chars.size() && !SUFFIX().prefix_matches(chars, p).empty();
}

// A suffix counts as a separator too, also after blanks, or "5 pm" would be turned away before its
// hour is read.
bool separator_at(std::u32string_view chars, size_t p) {
    if (p < chars.size() && (chars[p] == U':' || chars[p] == U'.')) {
        return true;
    }
    return suffix_at(chars, skip_blanks(chars, p));
}

// `p` may be at most the size of chars, as substr throws beyond it; callers have found a character
// at p - 1 first.
bool zeros_at(std::u32string_view chars, size_t p) {
    return chars.substr(p, 2) == U"00";
}

// Two minute or second digits other than "00": 10 to 59, or 0 and 1 to 9.
bool valid_pair(std::u32string_view chars, size_t p) {
    if (!digit_at(chars, p) || !digit_at(chars, p + 1)) {
        return false;
    }
    return (chars[p] >= U'1' && chars[p] <= U'5') || (chars[p] == U'0' && chars[p + 1] != U'0');
}

// An index and not a pointer goes into the record, cut to 16 bits; it is valid for this table
// alone.
uint16_t row_index(const text::Table & table, const text::Row * row) {
    return static_cast<uint16_t>(row - table.rows.data());
}

// Holds references to the caller's two functions, so it must not outlive the call that made it.
struct Finder {
    std::u32string_view chars;
    const EndTest &     keep_end;
    const Report &      report;

    // Reports the reading without a zone as well as one for each zone that matches, as the text
    // after a time may only look like a zone.
    void with_zone(size_t position, const TimeR & reading) const {
        if (keep_end(position)) {
            report(position, reading);
        }
        const size_t p = skip_blanks(chars, position);
        if (p >= chars.size()) {
            return;
        }
        for (const text::PrefixMatch & m : ZONE().prefix_matches(chars, p)) {
            if (keep_end(m.end)) {
                TimeR zoned = reading;
                zoned.has_zone = 1;
                zoned.zone_row = row_index(ZONE(), m.row);
                report(m.end, zoned);
            }
        }
    }

    // `bare` says whether the time can stand without a suffix: yes for 5:30, no for "5" or "5.30",
    // which could be plain numbers. Each matching suffix then goes on to with_zone by itself.
    void with_suffix(size_t position, const TimeR & reading, bool bare) const {
        if (bare) {
            with_zone(position, reading);
        }
        const size_t p = skip_blanks(chars, position);
        if (p >= chars.size()) {
            return;
        }
        for (const text::PrefixMatch & m : SUFFIX().prefix_matches(chars, p)) {
            TimeR suffixed = reading;
            suffixed.has_suffix = 1;
            suffixed.suffix_row = row_index(SUFFIX(), m.row);
            with_zone(m.end, suffixed);
        }
    }
};

// The words of two minute or second digits at p.
std::string pair_words(std::u32string_view chars, size_t p) {
    if (!digit_at(chars, p) || !digit_at(chars, p + 1)) {
        return {};
    }
    std::optional<std::string> w;
    if (chars[p] >= U'1' && chars[p] <= U'5') {
        w = cardinal::graph(slice(chars, p, p + 2));
    } else if (chars[p] == U'0' && chars[p + 1] != U'0') {
        w = cardinal::graph(slice(chars, p + 1, p + 2));
        if (w) {
            *w = "o " + *w;
        }
    }
    return w ? *w : std::string();
}

std::string part_words(std::u32string_view chars, uint8_t kind, size_t p) {
    return kind == ZERO_PART ? std::string("zero") : pair_words(chars, p);
}

void field(std::string & out, std::string_view name, std::string_view value) {
    if (!out.empty()) {
        out.push_back(' ');
    }
    out.append(name).append(": \"").append(value).append("\"");
}

// "10:30 a.m. The plant", "arrives at 10 p.m.": the period of the suffix also ends the
// sentence, so the reading that keeps it ("PM.") wins before a capital letter and at
// the end of the text, but not before a time zone.
bool keeps_full_stop(std::u32string_view chars, size_t end, const TimeR & reading) {
    // The table's value decides, not the text, so a suffix whose row has no final period gets no
    // preference.
    if (!reading.has_suffix || !common::ends_with(SUFFIX().rows[reading.suffix_row].value, ".")) {
        return false;
    }
    const size_t next = skip_blanks(chars, end);
    if (next == chars.size()) {
        return true;
    }
    // A time zone in capitals goes on with the time ("10 a.m. EST").
    size_t capitals = next;
    while (capitals < chars.size() && chars[capitals] >= U'A' && chars[capitals] <= U'Z') {
        ++capitals;
    }
    // Goes by shape, not by the zone table: two to four capitals with no letter after them. "EST"
    // has three and blocks the preference; "The" has one and doesn't.
    const bool zone = capitals - next >= 2 && capitals - next <= 4 &&
                      (capitals == chars.size() || !common::is_alphabetic(chars[capitals]));
    return next > end && !zone && common::is_alphabetic(chars[next]) && !text::is_lowercase(chars[next]);
}

}  // namespace

// Built on the first call and kept, so that the row numbers stored in records stay valid.
const text::Table & SUFFIX() {
    static const text::Table t = dotted_labels("en-time-suffix-labels.tsv");
    return t;
}

const text::Table & ZONE() {
    return table("en-time-zone.tsv");
}

void time_spans(std::u32string_view chars, size_t start, const EndTest & keep_end, const Report & report) {
    const size_t count = chars.size();
    if (!digit_at(chars, start)) {
        return;
    }
    // The separator may follow the first digit or, if there are two, the second; a run such as
    // 1234 has none in either place and is left at once.
    const size_t last = digit_at(chars, start + 1) ? start + 2 : start + 1;
    bool separated = false;
    for (size_t p = start + 1; p <= last && !separated; ++p) {
        separated = separator_at(chars, p);
    }
    if (!separated) {
        return;
    }
    struct Hour {
        size_t  position;
        uint8_t hour;
    };
    // The one-digit hour is listed even when a second digit follows; it then finds no separator or
    // suffix at that digit and reports nothing.
    std::vector<Hour> hours = {{start + 1, static_cast<uint8_t>(chars[start] - U'0')}};
    if (digit_at(chars, start + 1)) {
        const int first = static_cast<int>(chars[start] - U'0'), second = static_cast<int>(chars[start + 1] - U'0');
        const int value = first == 0 ? second : 10 * first + second;
        // The end of the day, "24:00" or "24:00:00", has no minutes or seconds past it.
        const size_t day_end = chars.substr(start + 2, 6) == U":00:00" ? start + 8 : start + 5;
        // For 24:00:30 the six characters aren't ":00:00", so day_end falls on the second colon
        // and the time is refused.
        const bool end_of_day = value == 24 && chars.substr(start + 2, 3) == U":00" && !digit_at(chars, day_end) &&
                                !char_at(chars, day_end, U':');
        if (value < 24 || end_of_day) {
            // At start 0, start - 1 wraps to the largest size_t, so this relies on digit_at and
            // char_at being false past the end of chars.
            hours.push_back({start + 2, static_cast<uint8_t>(value)});
        } else if (value < 60 && !digit_at(chars, start - 1) && !char_at(chars, start - 1, U':') &&
                   char_at(chars, start + 2, U':') && valid_pair(chars, start + 3) && !digit_at(chars, start + 5) &&
                   !char_at(chars, start + 5, U':') && keep_end(start + 5)) {
            // Minutes and seconds past a day's hours, "finished in 25:30": read as a clock's are.
            TimeR reading;
            reading.position = static_cast<uint32_t>(start + 2);
            // The hour field holds the minutes here: 25:30 is stored as hour 25 with minutes 30.
            // It is reported directly, so no suffix or zone is tried.
            reading.hour = static_cast<uint8_t>(value);
            reading.minutes = DIGIT_PART;
            report(start + 5, reading);
        }
    }
    const Finder finder{chars, keep_end, report};
    for (const Hour & h : hours) {
        const size_t q = h.position;
        TimeR reading;
        reading.position = static_cast<uint32_t>(q);
        reading.hour = h.hour;
        // The hour alone, which needs a suffix ("5 pm").
        finder.with_suffix(q, reading, false);
        // The hour may be the last thing in the text, and chars[q] is read below.
        if (q >= count) {
            continue;
        }
        const bool zeros = zeros_at(chars, q + 1);
        const bool valid = !zeros && q + 2 < count && valid_pair(chars, q + 1);
        if ((chars[q] == U'.' || chars[q] == U':') && (zeros || valid)) {
            // "5:00" and "5.00 pm" have no minutes field; a "." time needs its suffix.
            TimeR r = reading;
            r.minutes = zeros ? NO_PART : DIGIT_PART;
            finder.with_suffix(q + 3, r, chars[q] == U':');
        }
        // With seconds, zero minutes must be spoken, hence ZERO_PART where the shorter form has
        // NO_PART: 12:00:05 has q at 2, ends at 8 and reads "zero" and "o five".
        if (chars[q] == U':' && (zeros || valid) && q + 3 < count && chars[q + 3] == U':') {
            const bool zero_seconds = zeros_at(chars, q + 4);
            if (zero_seconds || (q + 5 < count && valid_pair(chars, q + 4))) {
                TimeR r = reading;
                r.minutes = zeros ? ZERO_PART : DIGIT_PART;
                r.seconds = zero_seconds ? ZERO_PART : DIGIT_PART;
                finder.with_suffix(q + 6, r, true);
            }
        }
    }
}

std::string fields(std::u32string_view chars, const TimeR & reading) {
    std::string out;
    // "until 00:30", "at 00:00": past midnight, twelve thirty AM ("finished in 00:45" is a span).
    static constexpr std::u32string_view CLOCK_WORDS[] = {U"at",     U"until", U"till",  U"from",   U"to", U"by",
                                                          U"before", U"after", U"since", U"around", U"and"};
    // Assumes a two-digit hour. The test for "00" below then leaves out 0:30, and "until 00:30"
    // becomes hours twelve, minutes thirty, suffix AM.
    const size_t hour_start = reading.position >= 2 ? reading.position - 2 : 0;
    const bool after_midnight = reading.hour == 0 && !reading.has_suffix && reading.seconds == NO_PART &&
                                reading.position >= 2 && chars.substr(hour_start, 2) == U"00" &&
                                common::any_word_before(chars, hour_start, CLOCK_WORDS);
    const std::optional<std::string> hours = cardinal::graph(std::to_string(after_midnight ? 12 : reading.hour));
    field(out, "hours", hours ? *hours : std::string());
    if (reading.minutes != NO_PART) {
        field(out, "minutes", part_words(chars, reading.minutes, reading.position + 1));
    }
    if (reading.seconds != NO_PART) {
        // Four past the hour's end: a colon, two minute digits and another colon.
        field(out, "seconds", part_words(chars, reading.seconds, reading.position + 4));
    }
    if (reading.has_suffix) {
        field(out, "suffix", nbsp_for_blanks(SUFFIX().rows[reading.suffix_row].value));
    } else if (after_midnight) {
        field(out, "suffix", "AM");
    }
    if (reading.has_zone) {
        field(out, "zone", nbsp_for_blanks(ZONE().rows[reading.zone_row].value));
    }
    return out;
}

void Time::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    time_spans(
        chars, start, [chars](size_t end) { return lazy::keep_end(chars, end); },
        [&](size_t end, const TimeR & reading) {
            // One less is enough to win against the same time without the period. The lowered
            // weight goes into both the stash and the candidate, or materialize wouldn't find the
            // record.
            const int64_t weight = keeps_full_stop(chars, end, reading) ? WEIGHT - 1 : WEIGHT;
            lazy::record(lazy::TIME, start, end, weight, 0, reading);
            out.push_back({lazy::LAZY ? std::string() : "time { " + fields(chars, reading) + " }", end, weight, 0});
        });
}

void Time::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::optional<lazy::Stashed> entry = lazy::stashed(lazy::TIME, start, candidate.end, candidate.weight);
    if (entry && std::holds_alternative<TimeR>(entry->payload)) {
        // Has to be a named object so that it lives until the return; an unnamed one would be gone
        // before fields runs.
        const lazy::Restore guard(false, lazy::NO_TARGET, 0);
        candidate.text = "time { " + fields(chars, std::get<TimeR>(entry->payload)) + " }";
        return;
    }
    lazy::rerun(*this, entry ? entry->branch : 0, chars, start, candidate);
}

}  // namespace talvex_textnorm::lang::en::taggers::time
