/*
 * Turns a span holding a clock time, a range of two clock times, a race time or a pace into tagged
 * text with the numbers in words. word_limit sets how many words a span may take, and tag then
 * reads it, trying race time, pace and clock in that order and giving nothing unless the whole
 * span fits. Clock readings share one table of number words and day periods, built on first use by
 * data(). race_words also serves the pace reading.
 */
#include "time.h"

#include "cardinal.h"
#include "date.h"
#include "whitelist.h"

#include "../../common.h"

#include "../../../fatal.h"

#include <array>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::time {

namespace {

// One row of the period table: key is what follows «da» in the text, phrase is what is spoken, and
// first to last is an inclusive range of hours on the 24-hour clock.
struct Period {
    std::u32string key;
    std::string phrase;
    uint32_t first = 0;
    uint32_t last = 0;
};

struct Data {
    // Indexed by value from 0 to 59, which covers minutes, seconds and hours up to 24.
    std::array<std::string, 60> number_words;
    std::vector<Period> periods;
};

// An hour from a table cell, with outer blanks and one leading '+' allowed. An empty cell gives 0,
// and a character that is no digit is reported through fatal.
uint32_t hour_of(std::string_view s) {
    s = text::py_strip(s);
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
    }
    uint32_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            fatal("pt-time-periods.tsv: an hour is not a number");
        }
        n = n * 10 + static_cast<uint32_t>(c - '0');
    }
    return n;
}

const Data & data() {
    static const Data DATA = [] {
        Data d;
        for (size_t n = 0; n < d.number_words.size(); ++n) {
            const std::optional<cardinal::Words> w = cardinal::graph_digits(text::decode_utf8(std::to_string(n)));
            d.number_words[n] = w ? w->words : std::string();
        }
        // Rows with fewer than four columns or a blank key are skipped. The file's order is kept,
        // and tag takes the first row whose key matches.
        for (const std::vector<std::string> & row : common::embedded_rows("pt-time-periods.tsv")) {
            if (row.size() >= 4 && !text::py_strip(row[0]).empty()) {
                d.periods.push_back({text::decode_utf8(text::py_strip(row[0])), std::string(text::py_strip(row[1])),
                                     hour_of(row[2]), hour_of(row[3])});
            }
        }
        return d;
    }();
    return DATA;
}

bool two_digits(std::u32string_view s, size_t at) {
    return at + 1 < s.size() && graph_utils::is_ascii_digit(s[at]) && graph_utils::is_ascii_digit(s[at + 1]);
}

// Reads two characters without checking them, so callers must first know that both are digits: '4'
// and '5' give 45.
size_t value2(std::u32string_view s, size_t at) {
    return static_cast<size_t>(s[at] - '0') * 10 + static_cast<size_t>(s[at + 1] - '0');
}

// A minute or second field: absent, zero, or words.
struct Part {
    // Whether the field is written at all: push_field ignores the words while this is false.
    bool present = false;
    std::string words;
};

// Two digits at `at`: "00" is `zero`, 1 to 59 words, anything else nothing.
std::optional<Part> clock_part(std::u32string_view s, size_t at, bool zero_present) {
    // The caller's `zero_present` decides whether "00" is spoken: the result then still counts as
    // a valid reading, while 60 to 99 give nothing and make tag refuse the span.
    if (!two_digits(s, at)) {
        return std::nullopt;
    }
    const size_t v = value2(s, at);
    if (v == 0) {
        return Part{zero_present, data().number_words[0]};
    }
    if (v > 59) {
        return std::nullopt;
    }
    return Part{true, data().number_words[v]};
}

void push_field(std::string & out, std::string_view name, const Part & value) {
    if (value.present) {
        out.push_back(' ');
        common::field(out, name, value.words);
    }
}

// A race time to a fraction of a second, «1:23,45»: um minuto vinte e três segundos e quarenta
// e cinco centésimos; one past the hours of a day, «52:14», in minutes and seconds.
std::optional<std::string> race_time(std::u32string_view w) {
    const std::optional<common::TimedRace> race = common::timed_race(w, 0);
    if (!race || race->end != w.size()) {
        return std::nullopt;
    }
    return race_words(*race);
}

}  // namespace

// Joins the parts that are not zero, with " e " before the last and a blank before the others.
// Minutes 1, seconds 23 and fraction 45 give «um minuto vinte e três segundos e quarenta e cinco
// centésimos». When all the parts are zero there is nothing to say.
std::optional<std::string> race_words(const common::TimedRace & race) {
    const auto counted = [](const std::string & n, std::string_view unit) {
        const std::optional<cardinal::Words> number = cardinal::graph_digits(text::decode_utf8(n));
        return number->words + " " + std::string(unit) + (n == "1" ? "" : "s");
    };
    static constexpr std::string_view PARTS[] = {"décimo", "centésimo", "milésimo"};
    std::vector<std::string> parts;
    if (race.minutes != "0") {
        parts.push_back(counted(race.minutes, "minuto"));
    }
    if (race.seconds != "0") {
        parts.push_back(counted(race.seconds, "segundo"));
    }
    // The conversion drops leading zeros, so "05" is counted as 5, but the unit comes from the
    // length as written: two digits mean centésimos. PARTS has three entries, so a fraction may
    // have at most three digits.
    if (const std::string fraction = race.fraction.empty() ? "0" : std::to_string(std::stoull(race.fraction));
        fraction != "0") {
        parts.push_back(counted(fraction, PARTS[race.fraction.size() - 1]));
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    std::string words = parts[0];
    for (size_t k = 1; k < parts.size(); ++k) {
        words += (k + 1 == parts.size() ? " e " : " ") + parts[k];
    }
    return words;
}

// Unlike clock_part, this refuses "00". Just the first two characters are looked at.
std::optional<std::string> minute(std::u32string_view two) {
    if (!two_digits(two, 0)) {
        return std::nullopt;
    }
    const size_t v = value2(two, 0);
    if (v < 1 || v > 59) {
        return std::nullopt;
    }
    return data().number_words[v];
}

namespace {

// Whether a lone capital and a blank stand before `start`, a building's letter: «sala H 1.05».
bool lone_capital_before(std::u32string_view chars, size_t start) {
    // The character before the capital must not be alphanumeric, so the last letter of a longer
    // word, as in «ABC 1.05», does not count.
    return start >= 2 && chars[start - 1] == ' ' && chars[start - 2] >= 'A' && chars[start - 2] <= 'Z' &&
           (start == 2 || !common::is_alphanumeric(chars[start - 3]));
}

}  // namespace

size_t Time::word_limit(std::u32string_view chars, size_t start) const {
    // A version with a point is no clock time: «versão 3.12», «Python 3.12»; nor is a room after its
    // building's letter: «sala H 1.05».
    static constexpr std::u32string_view VERSIONED[] = {U"versão", U"Versão", U"Python", U"Windows", U"Android",
                                                        U"iOS",    U"macOS",  U"Ubuntu", U"Java",    U"PHP"};
    // Just the first word is searched for a point, so «versão 3:12» is still open to a clock
    // reading.
    const size_t number_end = graph_utils::word_end(chars, start);
    const bool point = chars.substr(start, number_end - start).find(U'.') != std::u32string_view::npos;
    if (point && (common::any_word_before(chars, start, VERSIONED) || lone_capital_before(chars, start))) {
        return 0;
    }
    if (common::pace_per_km(chars, start)) {
        return 2;
    }
    const size_t next = graph_utils::skip_blanks(chars, graph_utils::word_end(chars, start));
    // «2h 15m»: the minutes are a second word; so is the «h» of «1:30 h».
    if (next < chars.size() && (graph_utils::is_ascii_digit(chars[next]) ||
                                (chars[next] == 'h' && graph_utils::word_end(chars, next) == next + 1))) {
        return 2;
    }
    return date::limit_after_first_word(chars, start, U"da", 3);
}

// Reads the span from the left, with `consumed` marking the end of what has been understood.
// Anything left over must be a range or a period of the day, or the result is nothing.
std::optional<graph_utils::Tagged> Time::tag(std::u32string_view w) const {
    if (const std::optional<std::string> race = race_time(w)) {
        return graph_utils::Tagged{whitelist::name_tag(*race), 0};
    }
    // A pace, «5:30 min/km»: cinco minutos e trinta segundos por quilômetro.
    if (const std::optional<common::RaceTime> pace = common::pace_per_km(w, 0); pace && pace->end == w.size()) {
        const std::optional<std::string> words = race_words({pace->minutes, pace->seconds, "", pace->end});
        return words ? std::optional(graph_utils::Tagged{whitelist::name_tag(*words + " por quilômetro"), 0})
                     : std::nullopt;
    }
    size_t digits = 0;
    while (digits < w.size() && graph_utils::is_ascii_digit(w[digits])) {
        ++digits;
    }
    // The hour has one or two digits and something must follow it: a bare «10» is no time, nor is
    // «123:45».
    if (digits < 1 || digits > 2 || digits >= w.size()) {
        return std::nullopt;
    }
    size_t h = digits == 1 ? static_cast<size_t>(w[0] - '0') : value2(w, 0);
    const char32_t c = w[digits];
    // The end of a day is «24:00» alone: vinte e quatro horas.
    const bool day_end = h == 24 && w.substr(digits) == U":00";
    if (h > 23 && !day_end) {
        return std::nullopt;
    }
    const size_t r = digits + 1;  // R starts here
    Part minutes;
    Part seconds;
    // Each branch below moves this past what it reads.
    size_t consumed = digits;
    if (c == ':' || c == '.') {
        if (w.size() < r + 2) {
            return std::nullopt;
        }
        // Minutes and seconds take five characters after the first separator: in «10:30:15» r is 3
        // and consumed becomes 8. With a single seconds digit, «10:30:5», just the minutes are
        // read and the leftover «:5» fails the test for «da» below.
        if (w.size() >= r + 5 && two_digits(w, r) && (w[r + 2] == ':' || w[r + 2] == '.') && two_digits(w, r + 3)) {
            // Zeros are kept here, because without them «10:00:15» would lose its minutes and the
            // seconds would directly follow the hour.
            const std::optional<Part> m = clock_part(w, r, true);
            const std::optional<Part> s = clock_part(w, r + 3, true);
            if (!m || !s) {
                return std::nullopt;
            }
            minutes = *m;
            seconds = *s;
            consumed = digits + 6;
        } else {
            // Without seconds a zero minute is left out, so «10:00» gives the hour alone.
            const std::optional<Part> m = clock_part(w, r, false);
            if (!m) {
                return std::nullopt;
            }
            minutes = *m;
            consumed = digits + 3;
            // «18:30h», as many write it, or «1:30 h».
            if (consumed < w.size() && w[consumed] == 'h') {
                ++consumed;
            } else if (w.substr(consumed) == U" h") {
                consumed = w.size();
            }
        }
    } else if (c == 'h' || c == 'H') {
        // Two digits directly after the «h» are minutes. Otherwise the «h» ends the hour, and a
        // blank must come before any minutes of a duration.
        if (two_digits(w, r)) {
            const std::optional<Part> m = clock_part(w, r, false);
            if (!m) {
                return std::nullopt;
            }
            minutes = *m;
            consumed = digits + 3;
            // «15h30min».
            if (w.compare(consumed, 3, U"min") == 0) {
                consumed += 3;
            }
        } else {
            consumed = digits + 1;
            // A duration, «2h 15m» or «2h 5min»: the minutes end the span.
            const size_t m = graph_utils::skip_blanks(w, consumed);
            size_t e = m;
            while (e < w.size() && e - m < 3 && graph_utils::is_ascii_digit(w[e])) {
                ++e;
            }
            const std::u32string_view unit = w.substr(e);
            // In «2h 15m» consumed is 2, m is 3 and e is 5, which leaves «m» as the unit. If the
            // shape differs, consumed stays after the «h», so «10h da manhã» can still go on to
            // the period.
            if (m > consumed && e > m && e - m <= 2 && (unit == U"m" || unit == U"min")) {
                const size_t v = e - m == 1 ? static_cast<size_t>(w[m] - '0') : value2(w, m);
                if (v < 1 || v > 59) {
                    return std::nullopt;
                }
                // The unit is part of the words here, singular for one minute, since the span is a
                // duration and not a clock time.
                minutes = Part{true, data().number_words[v] + (v == 1 ? " minuto" : " minutos")};
                consumed = w.size();
            }
        }
    } else {
        return std::nullopt;
    }
    // «10:00–11:30»: a range of two clock times, dez horas às onze horas e trinta.
    std::optional<graph_utils::Tagged> until;
    if (consumed < w.size() && (w[consumed] == '-' || w[consumed] == 0x2013)) {
        const std::u32string_view rest = w.substr(consumed + 1);
        // The right side is read by tag itself and may carry its own period. Refusing a second
        // dash in it keeps the recursion to one level.
        until = rest.find_first_of(U"-\u2013") == std::u32string_view::npos ? tag(rest) : std::nullopt;
        if (!until) {
            return std::nullopt;
        }
        consumed = w.size();
    }
    const Period * period = nullptr;
    if (consumed < w.size()) {
        size_t pos = graph_utils::skip_blanks(w, consumed);
        if (w.compare(pos, 2, U"da") != 0) {
            return std::nullopt;
        }
        pos = graph_utils::skip_blanks(w, pos + 2);
        for (const Period & p : data().periods) {
            // The key must equal the whole rest of the span, so text after the period makes the
            // reading fail.
            if (w.substr(pos) == p.key) {
                period = &p;
                break;
            }
        }
        if (period == nullptr) {
            return std::nullopt;
        }
        // An hour already on the 24-hour clock is brought down to twelve: if the row for «tarde»
        // covers 15, «15:00 da tarde» is said with three, while noon stays twelve. h is unsigned,
        // so the ranges for these two keys must not start below 12.
        const bool within = period->first <= h && h <= period->last;
        if (within && ((period->key == U"tarde" && h != 12) || period->key == U"noite")) {
            h -= 12;
        }
    }
    graph_utils::Tagged out;
    out.text = "time { ";
    common::field(out.text, "hours", data().number_words[h]);
    push_field(out.text, "minutes", minutes);
    push_field(out.text, "seconds", seconds);
    if (period != nullptr) {
        out.text.push_back(' ');
        common::field(out.text, "suffix", period->phrase);
    }
    out.text.append(" preserve_order: true }");
    // A range becomes three tokens: the first time, the word «às» and the second time as tag
    // returned it.
    if (until) {
        out.text.append(common::TOKEN_BREAK).append("name: \"às\"").append(common::TOKEN_BREAK).append(until->text);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::pt::taggers::time
