/*
 * Finds the clock times and the minute-and-second durations that start at one position, and
 * reports the end of each reading to a callback. Scan does the work: run() turns away starts
 * inside a number, settles a length that follows its word, and otherwise tries clock() and then
 * duration(). candidates() keeps ends without text; materialize() scans the same start again with
 * the chosen end as target and takes the fields of the first reading ending there. So the order of
 * the emit() calls decides what a shared end means, and both scans need the same text and start.
 */
#include "time.h"

#include "../common.h"
#include "chars.h"
#include "numbers.h"

#include <initializer_list>

namespace talvex_textnorm::lang::vi {

namespace verbalizers::time {

// The array size must equal the number of rows: a row too few would leave an entry with an empty
// `written`, whose first character zones() and day_half() read unchecked. Two rows may match at
// one place, as "a.m." and "a.m" do, and each gives its own end. The verbalizer accepts a zone
// when it equals one of the spoken forms here.
const std::array<Zone, 32> TIME_ZONES = {{
    {U"GMT", "GMT"},   {U"UTC", "UTC"},   {U"CST", "CST"},   {U"PST", "PST"},   {U"EST", "EST"},
    {U"JST", "JST"},   {U"PT", "PT"},     {U"ET", "ET"},     {U"CET", "CET"},   {U"gmt", "GMT"},
    {U"utc", "UTC"},   {U"cst", "CST"},   {U"pst", "PST"},   {U"est", "EST"},   {U"jst", "JST"},
    {U"pt", "PT"},     {U"et", "ET"},     {U"cet", "CET"},   {U"AM", "sáng"},   {U"am", "sáng"},
    {U"a.m.", "sáng"}, {U"A.M.", "sáng"}, {U"a.m", "sáng"},  {U"A.M", "sáng"},  {U"PM", "chiều"},
    {U"pm", "chiều"},  {U"p.m.", "chiều"}, {U"P.M.", "chiều"}, {U"p.m", "chiều"}, {U"P.M", "chiều"},
    {U"SA", "sáng"},   {U"CH", "chiều"},
}};

}  // namespace verbalizers::time

namespace taggers::time {

namespace {

constexpr int64_t WEIGHT = 1100000;

// A number read from the text: `end` is the position after its last digit.
struct Reading {
    size_t   end;
    unsigned value;
};

// One digit, then two when the value stays within `limit` (inclusive).
size_t readings(std::u32string_view chars, size_t p, unsigned limit, std::array<Reading, 2> & out) {
    if (!digit_at(chars, p)) {
        return 0;
    }
    const unsigned d = chars[p] - U'0';
    size_t n = 0;
    out[n++] = {p + 1, d};
    // The shorter reading comes first and the longer is added to it. With limit 24, "24" gives 2
    // and 24 but "25" gives just 2; "07" gives 0 and 7. Callers check what follows `end` to tell
    // which of the two is meant. Entries past the returned count may be left from an earlier call.
    if (digit_at(chars, p + 1) && d * 10 + (chars[p + 1] - U'0') <= limit) {
        out[n++] = {p + 2, d * 10 + (chars[p + 1] - U'0')};
    }
    return n;
}

std::string spoken(unsigned value) {
    // Two places are enough because the value must be below 100; from 100 on the tens character
    // would no longer be a digit. A leading zero of the written number is gone by now, so "05" is
    // spoken as 5.
    char digits[2] = {};
    size_t length = 0;
    if (value >= 10) {
        digits[length++] = static_cast<char>('0' + value / 10);
    }
    digits[length++] = static_cast<char>('0' + value % 10);
    std::string words;
    graph_utils::spoken_number(digits, length, false, words);
    return words;
}

// The scan of one start position. It holds `step` by reference, so it must not outlive the call
// that made it.
class Scan {
public:
    Scan(std::u32string_view chars, std::optional<size_t> target, bool all, const Time::Step & step)
        : chars_(chars), target_(target), all_(all), step_(step) {}

    void run(size_t start);

private:
    struct Field {
        std::string_view name;
        std::string      value;
    };

    void emit(size_t end, std::initializer_list<Field> fields, bool preserve = false) {
        std::string text;
        // Three modes meet here: with all_ each reading gets its fields, with a target just the
        // first reading ending there, and with neither the text stays empty and the callback
        // learns the end alone. Without built_ a later reading with the same end would be written
        // out too.
        if (all_ || (target_ && !built_ && end == *target_)) {
            for (const Field & field : fields) {
                if (!text.empty()) {
                    text += ' ';
                }
                common::field(text, field.name, field.value);
            }
            if (preserve) {
                // The mark goes last, where the time verbalizer looks for it and takes it off.
                // With the mark that verbalizer refuses lists without hours, so durations are
                // emitted without it.
                text += " preserve_order: true";
            }
            built_ = true;
        }
        step_(end, std::move(text));
    }

    // Each zone at p, after at most one blank: `with(end, spoken)`.
    template <typename With>
    void zones(size_t p, With && with) const {
        if (char_at(chars_, p, U' ')) {
            ++p;
        }
        // The blank may have been the last character, and the loop reads chars_[p] directly.
        if (p >= chars_.size()) {
            return;
        }
        for (const verbalizers::time::Zone & zone : verbalizers::time::TIME_ZONES) {
            if (zone.written[0] == chars_[p] && common::starts_with(chars_, p, zone.written)) {
                with(p + zone.written.size(), zone.spoken);
            }
        }
    }

    void with_minutes(const std::string & h, size_t m, const std::string & minutes) {
        // The reading without a zone is reported even when a zone follows; the two differ in their
        // ends, and the choice between them is not made here.
        emit(m, {{"hours", h}, {"minutes", minutes}});
        zones(m, [&](size_t z, std::string_view zone) {
            emit(z, {{"hours", h}, {"minutes", minutes}, {"zone", std::string(zone)}});
        });
    }

    void with_seconds(const std::string & h, const std::string & minutes, size_t s, const std::string & seconds) {
        emit(s, {{"hours", h}, {"minutes", minutes}, {"seconds", seconds}}, true);
        zones(s, [&](size_t z, std::string_view zone) {
            emit(z, {{"hours", h}, {"minutes", minutes}, {"seconds", seconds}, {"zone", std::string(zone)}}, true);
        });
    }

    void hours_only(const std::string & h, size_t end) {
        emit(end, {{"hours", h}});
        zones(end, [&](size_t z, std::string_view zone) { emit(z, {{"hours", h}, {"zone", std::string(zone)}}); });
    }

    // "am" or "pm" in its written forms at p, after at most one blank, ending its word.
    void day_half(const std::string & h, size_t p) {
        if (char_at(chars_, p, U' ')) {
            ++p;
        }
        for (const verbalizers::time::Zone & zone : verbalizers::time::TIME_ZONES) {
            const char32_t first = zone.written[0];
            const bool half = zone.spoken == "sáng" || zone.spoken == "chiều";
            // The test of the first letter keeps out "SA" and "CH", which have the same spoken
            // forms but are not accepted right after a bare hour.
            if (!half || (first != U'a' && first != U'A' && first != U'p' && first != U'P') ||
                !common::starts_with(chars_, p, zone.written)) {
                continue;
            }
            const size_t z = p + zone.written.size();
            // The form must end its word, so "7 am" is read but "7 amp" is not. "7 a.m." gives two
            // readings, one with the last point and one without.
            if (z >= chars_.size() || !common::is_alphanumeric(chars_[z])) {
                emit(z, {{"hours", h}, {"zone", std::string(zone.spoken)}});
            }
        }
    }

    void clock(size_t start);
    void duration(size_t start);

    std::u32string_view   chars_;
    std::optional<size_t> target_;
    bool                  all_;
    const Time::Step &    step_;
    bool                  built_ = false;
};

void Scan::clock(size_t start) {
    std::array<Reading, 2> hours{};
    // "10:30" gives the hours 1 and 10. The 1 comes to nothing because a 0 follows it instead of a
    // colon, a letter or " giờ"; the checks below sort out the wrong length in this way.
    const size_t hour_count = readings(chars_, start, 24, hours);
    for (size_t i = 0; i < hour_count; ++i) {
        const size_t h = hours[i].end;
        const std::string hw = spoken(hours[i].value);
        // A bare hour and the half of the day: "7pm" is bảy giờ chiều.
        if (hours[i].value >= 1 && hours[i].value <= 12 && !digit_at(chars_, h) &&
            (start == 0 || !digit_at(chars_, start - 1))) {
            // Hours outside 1 to 12 do not get here, so "13 pm" has no reading of this kind.
            day_half(hw, h);
        }
        std::array<Reading, 2> minutes{};
        std::array<Reading, 2> seconds{};
        // After a colon minutes and seconds have two digits: 3:1 is a ratio, not a time; so is
        // any pair after a word of a ratio.
        if (char_at(chars_, h, U':') && !after_ratio_word(chars_, start)) {
            const size_t minute_count = readings(chars_, h + 1, 59, minutes);
            for (size_t j = 0; j < minute_count; ++j) {
                const size_t m = minutes[j].end;
                // Drops the one-digit reading, the 3 of "10:30". In "10:60" the 60 is over the
                // limit, which leaves just the 6, so nothing is reported after the colon.
                if (m != h + 3) {
                    continue;
                }
                const std::string mw = spoken(minutes[j].value);
                if (char_at(chars_, m, U':')) {
                    const size_t second_count = readings(chars_, m + 1, 59, seconds);
                    for (size_t k = 0; k < second_count; ++k) {
                        // The same two-digit rule, counted from the second colon. "10:30:15" is
                        // reported with its seconds here and as "10:30" below.
                        if (seconds[k].end == m + 3) {
                            with_seconds(hw, mw, seconds[k].end, spoken(seconds[k].value));
                        }
                    }
                }
                with_minutes(hw, m, mw);
            }
        }
        if (char_at(chars_, h, U'g') || char_at(chars_, h, U'h')) {
            hours_only(hw, h + 1);
            // After a letter one digit of minutes is enough: "10h5" is ten hours and five minutes,
            // and "10h30" gives readings ending after the 3 and after the 30.
            const size_t minute_count = readings(chars_, h + 1, 59, minutes);
            for (size_t j = 0; j < minute_count; ++j) {
                const size_t m = minutes[j].end;
                const std::string mw = spoken(minutes[j].value);
                with_minutes(hw, m, mw);
                if (char_at(chars_, m, U'p')) {
                    with_minutes(hw, m + 1, mw);
                }
            }
            // Minutes with an 'm', after a blank too: '2h15m', '2h 15m'.
            const size_t b = char_at(chars_, h + 1, U' ') ? h + 2 : h + 1;
            // Fills the same array again, which is fine because the loop above has finished with
            // it. The 'm' must end its word, so "2h15mm" gives no reading with the 'm'.
            const size_t spaced_count = readings(chars_, b, 59, minutes);
            for (size_t j = 0; j < spaced_count; ++j) {
                const size_t m = minutes[j].end;
                if (char_at(chars_, m, U'm') && (m + 1 == chars_.size() || !common::is_alphanumeric(chars_[m + 1]))) {
                    with_minutes(hw, m + 1, spoken(minutes[j].value));
                }
            }
        }
        // (The minutes of "03:17 giờ địa phương" are no hour of their own.)
        const bool minutes_of_clock = start >= 2 && chars_[start - 1] == U':' && digit_at(chars_, start - 2);
        if (common::starts_with(chars_, h, U" giờ") && !minutes_of_clock) {
            // Positions count code points, so " giờ" is four long with its blank, and " phút" and
            // " giây" are five. The offsets below rest on these lengths.
            hours_only(hw, h + 4);
            if (!char_at(chars_, h + 4, U' ')) {
                continue;
            }
            const size_t minute_count = readings(chars_, h + 5, 59, minutes);
            for (size_t j = 0; j < minute_count; ++j) {
                const size_t m = minutes[j].end;
                // In "10 giờ 30 phút" the reading 3 is followed by 0 and is skipped, while 30 goes
                // on to the word.
                if (!common::starts_with(chars_, m, U" phút")) {
                    continue;
                }
                const std::string mw = spoken(minutes[j].value);
                with_minutes(hw, m + 5, mw);
                if (!char_at(chars_, m + 5, U' ')) {
                    continue;
                }
                const size_t second_count = readings(chars_, m + 6, 59, seconds);
                for (size_t k = 0; k < second_count; ++k) {
                    if (common::starts_with(chars_, seconds[k].end, U" giây")) {
                        with_seconds(hw, mw, seconds[k].end + 5, spoken(seconds[k].value));
                    }
                }
            }
        }
    }
}

void Scan::duration(size_t start) {
    // A race time past the hours of a day: "52:14" năm mươi hai phút mười bốn giây.
    if (const std::optional<common::RaceTime> race = common::race_time(chars_, start);
        race && !race->pace && !after_ratio_word(chars_, start)) {
        // std::stoi throws on text with no leading number, so both parts must be digits, and below
        // 100 for spoken().
        const std::string mw = spoken(std::stoi(race->minutes));
        if (race->seconds == "0") {
            emit(race->end, {{"minutes", mw}});
        } else {
            emit(race->end, {{"minutes", mw}, {"seconds", spoken(std::stoi(race->seconds))}});
        }
    }
    std::array<Reading, 2> sixty{};
    // One number serves as minutes or as seconds, depending on the mark after it. "75 phút" gives
    // nothing, since just the 7 is within the limit and a 5 follows it.
    const size_t count = readings(chars_, start, 59, sixty);
    for (size_t i = 0; i < count; ++i) {
        const size_t n = sixty[i].end;
        const std::string nw = spoken(sixty[i].value);
        std::array<Reading, 2> seconds{};
        if (char_at(chars_, n, U'p')) {
            emit(n + 1, {{"minutes", nw}});
            const size_t second_count = readings(chars_, n + 1, 59, seconds);
            for (size_t k = 0; k < second_count; ++k) {
                // Seconds after 'p' need their 's': "30p15s" is reported as "30p" and as the
                // whole, but "30p15" as "30p" alone.
                if (char_at(chars_, seconds[k].end, U's')) {
                    emit(seconds[k].end + 1, {{"minutes", nw}, {"seconds", spoken(seconds[k].value)}});
                }
            }
        } else if (char_at(chars_, n, U's')) {
            emit(n + 1, {{"seconds", nw}});
        }
        if (common::starts_with(chars_, n, U" phút")) {
            emit(n + 5, {{"minutes", nw}});
            if (char_at(chars_, n + 5, U' ')) {
                const size_t second_count = readings(chars_, n + 6, 59, seconds);
                for (size_t k = 0; k < second_count; ++k) {
                    if (common::starts_with(chars_, seconds[k].end, U" giây")) {
                        emit(seconds[k].end + 5, {{"minutes", nw}, {"seconds", spoken(seconds[k].value)}});
                    }
                }
            }
        }
        if (common::starts_with(chars_, n, U" giây")) {
            emit(n + 5, {{"seconds", nw}});
        }
        // Minutes and seconds in primes, as a race time is written ("3'45"", "4′05″"); after a
        // degree sign they are an angle's.
        const bool angle = start > 0 && chars_[start - 1] == U'°';
        if (!angle && (char_at(chars_, n, U'\'') || char_at(chars_, n, U'′')) && digit_at(chars_, n + 2) &&
            (char_at(chars_, n + 3, U'"') || char_at(chars_, n + 3, U'″'))) {
            // Two readings mean two digits of seconds, at most 59.
            if (readings(chars_, n + 1, 59, seconds) == 2) {
                if (seconds[1].value == 0) {
                    // Zero seconds are left unsaid: "3'00"" is three minutes.
                    emit(n + 4, {{"minutes", nw}});
                } else {
                    emit(n + 4, {{"minutes", nw}, {"seconds", spoken(seconds[1].value)}});
                }
            }
        }
    }
}

void Scan::run(size_t start) {
    // No time starts inside a number: "720p" is no 7 and 20 minutes, "7,5 giây" no 5 seconds.
    const bool after_point = start >= 2 && (chars_[start - 1] == ',' || chars_[start - 1] == '.') &&
                             digit_at(chars_, start - 2);
    // A comma or point bars the start just when a digit stands before it, so the 7 of "a,7" may
    // still begin a time.
    if (!digit_at(chars_, start) || (start > 0 && digit_at(chars_, start - 1)) || after_point) {
        return;
    }
    // After the word of a length any minutes and seconds, no clock: "dài 4:32".
    if (const std::optional<common::TimedRace> length =
            common::race_time_after(chars_, start, std::array<std::u32string_view, 2>{U"dài", U"thời lượng"});
        length && (length->minutes != "0" || length->seconds != "0")) {
        // At least one part is not "0" here, so leaving out a zero part still leaves something to
        // say.
        if (length->seconds == "0") {
            emit(length->end, {{"minutes", spoken(std::stoi(length->minutes))}});
        } else if (length->minutes == "0") {
            emit(length->end, {{"seconds", spoken(std::stoi(length->seconds))}});
        } else {
            emit(length->end,
                 {{"minutes", spoken(std::stoi(length->minutes))}, {"seconds", spoken(std::stoi(length->seconds))}});
        }
        // Returning keeps clock() from reading the same digits as hours and minutes. A length of
        // zero in both parts does not get here and goes on to the usual readings.
        return;
    }
    // When a clock time and a duration share an end, the clock's fields are the ones built,
    // because it runs first.
    clock(start);
    duration(start);
}

}  // namespace

void Time::scan(std::u32string_view chars, size_t start, std::optional<size_t> target, const Step & step) {
    Scan(chars, target, false, step).run(start);
}

void Time::scan_all(std::u32string_view chars, size_t start, const Step & step) {
    Scan(chars, std::nullopt, true, step).run(start);
}

void Time::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    scan(chars, position, std::nullopt, [&out](size_t end, std::string) {
        // Readings with the same end give equal candidates, and materialize() later gives them the
        // same text.
        out.push_back({std::string(), end, WEIGHT, 0});
    });
}

void Time::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // A candidate that has its text is left as it is, so a second call does no scan.
    if (!candidate.text.empty()) {
        return;
    }
    scan(chars, start, candidate.end, [&candidate](size_t end, std::string fields) {
        // The fields are empty for readings other than the first at the target. If no reading ends
        // there, the candidate's text stays empty.
        if (candidate.text.empty() && end == candidate.end && !fields.empty()) {
            candidate.text = "time { " + fields + " }";
        }
    });
}

}  // namespace taggers::time

}  // namespace talvex_textnorm::lang::vi
