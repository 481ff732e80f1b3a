#include "time.h"

#include "cardinal.h"
#include "fraction.h"
#include "range.h"

#include "../verbalizers/ordinal.h"

#include "../../common.h"

#include <optional>

namespace talvex_textnorm::lang::fr::taggers::time {

namespace {

bool digit_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && cardinal::is_ascii_digit(chars[i]);
}

unsigned two_digits(std::u32string_view chars, size_t i) {
    return static_cast<unsigned>(chars[i] - '0') * 10 + static_cast<unsigned>(chars[i + 1] - '0');
}

// The feminine cardinal of hours and minutes: une heure, vingt et une heures.
std::string feminine(std::u32string_view digits) {
    std::string words;
    lazy::Text writer(words);
    cardinal::reading_into(digits, writer);
    if (words == "un" || (words.size() > 3 && words.compare(words.size() - 3, 3, " un") == 0)) {
        words.push_back('e');
    }
    return words;
}

// A time's words, ending at `end`, as a candidate.
void push_reading(const std::string & reading, size_t end, std::vector<lattice::Candidate> & out) {
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(reading));
    out.push_back({std::move(tag), end, 1010000, 0});
}

// Whether `word` stands at `at` as a word of its own.
bool word_at(std::u32string_view chars, size_t at, std::u32string_view word) {
    const size_t end = at + word.size();
    return chars.substr(at, word.size()) == word && (end == chars.size() || !common::is_alphanumeric(chars[end]));
}

// The end of one or two digits after a blank at `at`, or `at`.
size_t spaced_number_end(std::u32string_view chars, size_t at) {
    if (at >= chars.size() || chars[at] != ' ' || !digit_at(chars, at + 1)) {
        return at;
    }
    return digit_at(chars, at + 2) ? at + 3 : at + 2;
}

// "N h", "N min" and "N h M min", and seconds after the minutes, with the units apart: deux
// heures quinze minutes.
void with_units(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    size_t e = pos;
    while (e < chars.size() && e - pos < 3 && cardinal::is_ascii_digit(chars[e])) {
        ++e;
    }
    // A clock's hour may lead with zero: 03 h 15, trois heures quinze.
    const bool zero_hour = e == pos + 2 && e + 1 < chars.size() && chars[pos] == '0' && word_at(chars, e + 1, U"h");
    if (digit_at(chars, e) || e >= chars.size() || chars[e] != ' ' ||
        (chars[pos] == '0' && e > pos + 1 && !zero_hour)) {
        return;
    }
    const std::u32string_view number = chars.substr(zero_hour ? pos + 1 : pos, zero_hour ? 1 : e - pos);
    const bool many = number.size() > 1 || number[0] > '1';
    std::string reading = feminine(number);
    size_t end = e + 1;
    if (word_at(chars, end, U"h")) {
        reading += many ? " heures" : " heure";
        end += 1;
        // The minutes after it, with "min" or alone (10 h 30).
        const size_t m_end = spaced_number_end(chars, end);
        std::u32string_view m = m_end != end ? chars.substr(end + 1, m_end - end - 1) : std::u32string_view();
        if (m.size() == 2 && m[0] == '0') {
            m.remove_prefix(1);
        }
        if (m_end != end && (m.size() == 1 || m[0] < '6')) {
            if (m_end < chars.size() && chars[m_end] == ' ' && word_at(chars, m_end + 1, U"min")) {
                reading += " " + feminine(m) + (m.size() > 1 || m[0] > '1' ? " minutes" : " minute");
                end = m_end + 4;
            } else if (m_end == chars.size() || !common::is_alphanumeric(chars[m_end])) {
                // The hour on the dot says no minutes: 13 h 00, treize heures.
                reading += m == U"0" ? "" : " " + feminine(m);
                end = m_end;
            }
        }
    } else if (word_at(chars, end, U"min")) {
        reading += many ? " minutes" : " minute";
        end += 3;
    } else {
        return;
    }
    // The seconds after the minutes, "2 h 01 min 09 s": neuf secondes; none at zero.
    const size_t s_end = chars.substr(end - 3, 3) == U"min" ? spaced_number_end(chars, end) : end;
    std::u32string_view seconds = s_end != end ? chars.substr(end + 1, s_end - end - 1) : std::u32string_view();
    if (seconds.size() == 2 && seconds[0] == '0') {
        seconds.remove_prefix(1);
    }
    if (s_end != end && (seconds.size() == 1 || seconds[0] < '6') && common::char_at(chars, s_end) == ' ' &&
        word_at(chars, s_end + 1, U"s")) {
        const bool many_seconds = seconds.size() > 1 || seconds[0] > '1';
        reading += seconds == U"0" ? "" : " " + feminine(seconds) + (many_seconds ? " secondes" : " seconde");
        end = s_end + 2;
    }
    push_reading(reading, end, out);
}

// Hours, minutes and seconds, 1:23:45 or 2:01:09: une heure vingt-trois minutes et
// quarante-cinq secondes, the parts at zero left out.
void with_seconds(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const size_t h_end = digit_at(chars, pos + 1) ? pos + 2 : pos + 1;
    const size_t end = h_end + 6;
    if (h_end >= chars.size() || chars[h_end] != ':' || !digit_at(chars, h_end + 1) || !digit_at(chars, h_end + 2) ||
        h_end + 3 >= chars.size() || chars[h_end + 3] != ':' || !digit_at(chars, h_end + 4) ||
        !digit_at(chars, h_end + 5) || two_digits(chars, h_end + 1) > 59 || two_digits(chars, h_end + 4) > 59 ||
        (end < chars.size() &&
         (common::is_alphanumeric(chars[end]) || (text::among(U".,:", chars[end]) && digit_at(chars, end + 1))))) {
        return;
    }
    std::vector<std::string> parts;
    const auto add = [&](size_t start, size_t stop, const char * one, const char * many) {
        if (chars[start] == '0' && stop == start + 2) {
            ++start;
        }
        const std::u32string_view digits = chars.substr(start, stop - start);
        if (digits != U"0") {
            parts.push_back(feminine(digits) + (digits.size() > 1 || digits[0] > '1' ? many : one));
        }
    };
    add(pos, h_end, " heure", " heures");
    add(h_end + 1, h_end + 3, " minute", " minutes");
    add(h_end + 4, end, " seconde", " secondes");
    if (parts.empty()) {
        return;
    }
    std::string reading = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        reading += (i + 1 == parts.size() ? " et " : " ") + parts[i];
    }
    push_reading(reading, end, out);
}

// Minutes and seconds with marks, 3'45": trois minutes quarante-cinq secondes. Seconds of
// twelve or more or with a leading zero are no inches.
void minutes_seconds(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const size_t mark = digit_at(chars, pos + 1) ? pos + 2 : pos + 1;
    const size_t end = mark + 4;
    if (mark >= chars.size() || !text::among(U"'\u2032", chars[mark]) || !digit_at(chars, mark + 1) ||
        !digit_at(chars, mark + 2) || end > chars.size() || !text::among(U"\"\u2033", chars[mark + 3]) ||
        (chars[mark + 1] != '0' && two_digits(chars, mark + 1) < 12) || two_digits(chars, mark + 1) > 59 ||
        (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    const std::u32string_view m = chars.substr(pos, mark - pos);
    std::string reading = feminine(m) + (m.size() > 1 || m[0] > '1' ? " minutes" : " minute");
    if (two_digits(chars, mark + 1) != 0) {
        const size_t s_start = chars[mark + 1] == '0' ? mark + 2 : mark + 1;
        const std::u32string_view s = chars.substr(s_start, mark + 3 - s_start);
        reading += " " + feminine(s) + (s.size() > 1 || s[0] > '1' ? " secondes" : " seconde");
    }
    push_reading(reading, end, out);
}

// The minute of a match after "la", à la 45': à la quarante-cinquième minute.
void match_minute(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    size_t e = pos;
    while (e < chars.size() && e - pos < 3 && cardinal::is_ascii_digit(chars[e])) {
        ++e;
    }
    if (chars[pos] == '0' || e >= chars.size() || (chars[e] != '\'' && chars[e] != 0x2032) ||
        (e + 1 < chars.size() && (common::is_alphanumeric(chars[e + 1]) || chars[e + 1] == '\'')) ||
        (!common::word_before(chars, pos, U"la") && !common::word_before(chars, pos, U"La"))) {
        return;
    }
    std::string number;
    lazy::Text writer(number);
    cardinal::reading_into(chars.substr(pos, e - pos), writer);
    const std::optional<std::string> nth =
        verbalizers::ordinal::best(verbalizers::ordinal::outputs(number, number == "un" ? "ière" : "ième"));
    if (!nth) {
        return;
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(*nth + " minute"));
    out.push_back({std::move(tag), e + 1, 1010000, 0});
}

// A race time, 45:30, 1:23,45: quarante-cinq minutes trente secondes, une minute vingt-trois
// secondes et quarante-cinq centièmes; a pace, 5:30 min/km: cinq minutes trente secondes au
// kilomètre.
void race(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    std::optional<common::TimedRace> race = common::timed_race(chars, pos);
    const std::optional<common::RaceTime> pace = race ? std::nullopt : common::pace_per_km(chars, pos);
    if (pace) {
        race = common::TimedRace{pace->minutes, pace->seconds, "", pace->end};
    }
    if (!race) {
        return;
    }
    const auto counted = [](const std::string & digits, std::string_view one, std::string_view many) {
        return feminine(text::decode_utf8(digits)) + std::string(digits == "1" ? one : many);
    };
    std::string reading = race->minutes == "0" ? "" : counted(race->minutes, " minute", " minutes");
    if (race->seconds != "0" || reading.empty()) {
        reading += (reading.empty() ? "" : " ") + counted(race->seconds, " seconde", " secondes");
    }
    const size_t first = race->fraction.find_first_not_of('0');
    if (first != std::string::npos) {
        std::string parts;
        lazy::Text writer(parts);
        const std::string digits = race->fraction.substr(first);
        cardinal::reading_into(text::decode_utf8(digits), writer);
        const bool one = digits == "1";
        reading += " et " + parts +
                   (race->fraction.size() == 1 ? (one ? " dixième" : " dixièmes") : (one ? " centième" : " centièmes"));
    }
    push_reading(pace ? reading + " au kilomètre" : reading, race->end, out);
}

// A clock time at `pos`, 8h, 14h30, 14:30 or 8.30: its end and its hours, nothing without
// one. A point needs minutes, and no letter, digit or point and digit follows.
struct Clock {
    size_t start;
    size_t end;
    unsigned hours;
    bool dotted;
};
std::optional<Clock> clock_at(std::u32string_view chars, size_t pos) {
    if (!digit_at(chars, pos)) {
        return std::nullopt;
    }
    const size_t h_end = digit_at(chars, pos + 1) ? pos + 2 : pos + 1;
    const unsigned hours = h_end == pos + 2 ? two_digits(chars, pos) : static_cast<unsigned>(chars[pos] - '0');
    if (hours > 23 || h_end >= chars.size() || !text::among(U"h:.", chars[h_end])) {
        return std::nullopt;
    }
    const bool minutes = digit_at(chars, h_end + 1) && digit_at(chars, h_end + 2);
    const size_t end = minutes ? h_end + 3 : h_end + 1;
    // 14.07 is a day and a month.
    const bool month =
        chars[h_end] == '.' && minutes && two_digits(chars, h_end + 1) >= 1 && two_digits(chars, h_end + 1) <= 12;
    if ((!minutes && chars[h_end] != 'h') || (minutes && two_digits(chars, h_end + 1) > 59) || month ||
        (end < chars.size() &&
         (common::is_alphanumeric(chars[end]) || (text::among(U".,:", chars[end]) && digit_at(chars, end + 1))))) {
        return std::nullopt;
    }
    return Clock{pos, end, hours, chars[h_end] == '.'};
}

// The clock time that ends right before the dash at `dash`, led by no letter, digit or mark of a number.
std::optional<Clock> clock_before(std::u32string_view chars, size_t dash) {
    for (size_t back = 2; back <= 5 && back <= dash; ++back) {
        const size_t start = dash - back;
        const std::optional<Clock> clock = clock_at(chars, start);
        if (clock && clock->end == dash &&
            (start == 0 || (!common::is_alphanumeric(chars[start - 1]) && !text::among(U".,:", chars[start - 1])))) {
            return clock;
        }
    }
    return std::nullopt;
}

// Whether the number at `pos` is a clock time written with a point at one end of a span of
// them, 8.30–16.30 (the later one after the dash; 3.10-3.12 is no span of hours).
bool dotted_in_span(std::u32string_view chars, size_t pos) {
    const std::optional<Clock> clock = clock_at(chars, pos);
    if (!clock) {
        return false;
    }
    return (pos > 0 && clock_span_dash(chars, pos - 1)) ||
           (clock->end < chars.size() && clock_span_dash(chars, clock->end));
}

}  // namespace

std::optional<size_t> clock_span_dash(std::u32string_view chars, size_t pos) {
    if (chars[pos] != '-' && chars[pos] != 0x2013) {
        return std::nullopt;
    }
    const std::optional<Clock> first = clock_before(chars, pos);
    const std::optional<Clock> last = first ? clock_at(chars, pos + 1) : std::nullopt;
    if (!last || ((first->dotted || last->dotted) && last->hours <= first->hours)) {
        return std::nullopt;
    }
    return first->start;
}

bool dotted_clock(std::u32string_view chars, size_t pos) {
    return (pos == 0 || !common::is_alphanumeric(chars[pos - 1])) && dotted_in_span(chars, pos);
}

void Time::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // Half an hour: ½ h, une demi-heure.
    if (chars[pos] == U'½' && (pos == 0 || !common::is_alphanumeric(chars[pos - 1])) &&
        chars.substr(pos + 1, 1) == U" " && word_at(chars, pos + 2, U"h")) {
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks("une demi-heure"));
        out.push_back({std::move(tag), pos + 3, 1010000, 0});
        return;
    }
    if (!digit_at(chars, pos) || (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == ':'))) {
        return;
    }
    // No decimal's last digits: 2,5 h.
    if (pos > 1 && text::among(U",.", chars[pos - 1]) && digit_at(chars, pos - 2)) {
        return;
    }
    with_units(chars, pos, out);
    with_seconds(chars, pos, out);
    match_minute(chars, pos, out);
    minutes_seconds(chars, pos, out);
    race(chars, pos, out);
    if (range::ratio_join(chars, pos) || fraction::named_scale(chars, pos)) {
        return;
    }
    const size_t h_end = digit_at(chars, pos + 1) ? pos + 2 : pos + 1;
    const unsigned hours = h_end == pos + 2 ? two_digits(chars, pos) : static_cast<unsigned>(chars[pos] - '0');
    if (hours > 24 || h_end >= chars.size() ||
        (chars[h_end] != 'h' && chars[h_end] != ':' && (chars[h_end] != '.' || !dotted_in_span(chars, pos)))) {
        return;
    }
    const bool colon = chars[h_end] != 'h';
    const bool minutes = digit_at(chars, h_end + 1) && digit_at(chars, h_end + 2);
    size_t end = minutes ? h_end + 3 : h_end + 1;
    // 8h and 14h30 end a word; 14:30 and 9:05 need two digits after the colon and no seconds.
    // Midnight at the end of a day or a whole day: 24:00, 24h, vingt-quatre heures.
    if ((colon && !minutes) || (minutes && two_digits(chars, h_end + 1) > 59) ||
        (hours == 24 && minutes && two_digits(chars, h_end + 1) != 0) ||
        (end < chars.size() &&
         (common::is_alphanumeric(chars[end]) || (chars[end] == ':' && digit_at(chars, end + 1))))) {
        return;
    }
    const size_t h_start = h_end == pos + 2 && chars[pos] == '0' ? pos + 1 : pos;
    std::string reading = feminine(chars.substr(h_start, h_end - h_start));
    reading += hours > 1 ? " heures" : " heure";
    if (minutes && two_digits(chars, h_end + 1) != 0) {
        reading += " ";
        const size_t m_start = chars[h_end + 1] == '0' ? h_end + 2 : h_end + 1;
        reading += feminine(chars.substr(m_start, end - m_start));
    }
    // An "h" after a clock time with a colon repeats its unit: 1:30 h.
    if (colon && end + 1 < chars.size() && chars[end] == ' ' && word_at(chars, end + 1, U"h")) {
        end += 2;
    }
    // A duration with its minutes apart: 2h 15m, 2h 15min.
    const size_t m_end = colon || minutes ? end : spaced_number_end(chars, end);
    const std::u32string_view m = m_end != end ? chars.substr(end + 1, m_end - end - 1) : std::u32string_view();
    const size_t unit = word_at(chars, m_end, U"min") ? 3 : word_at(chars, m_end, U"m") ? 1 : 0;
    if (!m.empty() && unit != 0 && (m.size() == 1 || m[0] < '6') && m != U"0" && m != U"00") {
        const size_t m_start = m[0] == '0' ? end + 2 : end + 1;
        reading += " " + feminine(chars.substr(m_start, m_end - m_start));
        reading += m.size() > 1 || m[0] > '1' ? " minutes" : " minute";
        end = m_end + unit;
    }
    push_reading(reading, end, out);
}

}  // namespace talvex_textnorm::lang::fr::taggers::time
