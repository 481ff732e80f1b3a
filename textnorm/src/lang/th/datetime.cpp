// Days, months, years with their era, and clock times.

#include "../../text.h"
#include "../common.h"
#include "number.h"
#include "readings.h"

#include <array>

namespace talvex_textnorm::lang::th {

namespace {

using common::ends_with;
using common::starts_with;

// One or two digits (ASCII or Thai) as ASCII digits.
std::optional<std::string> short_digits(std::string_view text) {
    // Two code points take at most 8 bytes: longer text is not decoded.
    if (text.size() > 8) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    if (chars.empty() || chars.size() > 2) {
        return std::nullopt;
    }
    std::string out;
    for (const char32_t c : chars) {
        const int d = number::digit_value(c);
        if (d < 0) {
            return std::nullopt;
        }
        out += static_cast<char>('0' + d);
    }
    // One or two ASCII digits at this point, so callers can give the result to std::stoi without
    // another check.
    return out;
}

// Two digits, where a pair of zeros counts only as the ASCII "00".
bool clock_pair(std::string_view text) {
    const std::optional<std::string> digits = short_digits(text);
    if (!digits || digits->size() != 2) {
        return false;
    }
    return *digits != "00" || text == "00";
}

// Both halves begin with a blank. parse_clock strips the code with its blank and clock appends the
// reading with its blank, while zone_offset cuts both off with substr(1).
const std::array<std::pair<std::string_view, std::string_view>, 5> ZONES = {{
    {" UTC", " ยูทีซี"}, {" GMT", " จีเอ็มที"}, {" EST", " อีเอสที"}, {" PST", " พีเอสที"}, {" ICT", " ไอซีที"},
}};
// Forms with a blank stand before the bare ones because strip_suffix stops at the first match. If
// "AM" came before " AM", "10:30 AM" would leave the minutes as "30 ", which clock_pair refuses.
// THAI_MARK keeps the same order.
const std::array<std::string_view, 6> MORNING = {" AM", " am", " A.M.", " a.m.", "AM", "am"};
const std::array<std::string_view, 6> AFTERNOON = {" PM", " pm", " P.M.", " p.m.", "PM", "pm"};

template <size_t N>
bool strip_suffix(std::string_view & text, const std::array<std::string_view, N> & forms) {
    for (const std::string_view form : forms) {
        if (ends_with(text, form)) {
            text.remove_suffix(form.size());
            return true;
        }
    }
    return false;
}

// A clock text taken apart: the fields as written, its zone reading and its cost.
struct Clock {
    std::string_view hours;
    std::string_view minutes;
    std::optional<std::string_view> seconds;
    std::string_view zone;
    bool afternoon = false;
    int64_t cost = 0;
};

// The Thai hour mark "น." (นาฬิกา) after a clock time, with or without a blank before it.
constexpr std::array<std::string_view, 2> THAI_MARK = {" น.", "น."};

// A clock text with a Thai hour mark may take a full stop between hours and minutes (10.30 น.).
std::optional<Clock> parse_clock(std::string_view text) {
    // Suffixes come off the end first, then the rest is split at its colons or, after a Thai mark,
    // at a full stop. A Thai mark excludes a zone, and either of them excludes AM and PM. The
    // fields stay views into the caller's text, so that text must outlive the Clock.
    Clock clock;
    bool marker = false;
    const bool thai_mark = strip_suffix(text, THAI_MARK);
    if (thai_mark && text.find(':') == std::string_view::npos) {
        const size_t dot = text.find('.');
        // An hour of the day alone before the mark: "9 น." เก้านาฬิกา.
        if (dot == std::string_view::npos) {
            const std::optional<std::string> hour = short_digits(text);
            if (!hour || std::stoi(*hour) > 24) {
                return std::nullopt;
            }
            clock.hours = text;
            // The supplied "00" becomes empty words in padded, so "9 น." is spoken as the hour
            // alone.
            clock.minutes = "00";
            clock.cost = 1040000;
            return clock;
        }
        clock.hours = text.substr(0, dot);
        clock.minutes = text.substr(dot + 1);
        if (!short_digits(clock.hours) || !clock_pair(clock.minutes)) {
            return std::nullopt;
        }
        clock.cost = 1040000;
        return clock;
    }
    for (const auto & zone : ZONES) {
        if (!thai_mark && ends_with(text, zone.first)) {
            text.remove_suffix(zone.first.size());
            clock.zone = zone.second;
            break;
        }
    }
    if (clock.zone.empty() && !thai_mark) {
        marker = strip_suffix(text, MORNING);
        clock.afternoon = strip_suffix(text, AFTERNOON);
        marker = marker || clock.afternoon;
    }
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    clock.hours = text.substr(0, colon);
    clock.minutes = text.substr(colon + 1);
    const size_t second = clock.minutes.find(':');
    if (second != std::string_view::npos) {
        if (marker) {
            return std::nullopt;
        }
        // Any further colon stays inside the seconds, so "10:30:15:20" fails in clock_pair.
        clock.seconds = clock.minutes.substr(second + 1);
        clock.minutes = clock.minutes.substr(0, second);
        if (!clock_pair(*clock.seconds)) {
            return std::nullopt;
        }
    }
    if (!short_digits(clock.hours) || !clock_pair(clock.minutes)) {
        return std::nullopt;
    }
    if (clock.afternoon) {
        // std::stoi reads ASCII digits only, so Thai digits are refused before the conversion
        // here. An hour outside 1 to 12 makes no afternoon time: "15:30 PM" is refused.
        if (!common::all_ascii_digits(clock.hours)) {
            return std::nullopt;
        }
        const int hour = std::stoi(std::string(clock.hours));
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
    }
    // Shares of a hundred are a ratio ("50:50"); past the hours of a day, sixty or more after the
    // colon makes no race time either ("98:85", a score).
    const bool past_day = common::all_ascii_digits(clock.hours) && std::stoi(std::string(clock.hours)) > 24;
    // Both sides of the string comparison have two ASCII digits, so it orders them as numbers.
    // "98:85" is refused here, while "25:30" goes on and is later read as minutes and seconds.
    // With seconds present neither test applies.
    if (!clock.seconds && (common::is_hundred_split(clock.hours, clock.minutes) ||
                           (past_day && common::all_ascii_digits(clock.minutes) && clock.minutes >= "60"))) {
        return std::nullopt;
    }
    // The cost also records the kind of text: a zone gives 1030000; seconds, AM, PM or a Thai mark
    // give 1040000; a bare pair gives 1050000. clock tests for 1050000 and render compares costs
    // for equality, so these values must change together.
    clock.cost = !clock.zone.empty() ? 1030000 : (clock.seconds || marker || thai_mark) ? 1040000 : 1050000;
    return clock;
}

// A one- or two-digit clock field; "00" is empty when `zero_empty`.
std::optional<std::string> padded(std::string_view text, bool zero_empty) {
    // An empty string means a valid zero that is not spoken, and nullopt means the field cannot be
    // read. Callers must keep the two apart.
    const std::optional<std::string> digits = short_digits(text);
    if (!digits) {
        return std::nullopt;
    }
    if (*digits == "00" && zero_empty) {
        return text == "00" ? std::optional<std::string>("") : std::nullopt;
    }
    if (digits->size() == 2 && (*digits)[0] == '0') {
        // "05" is read as "5". When `zero_empty` is false, "00" comes down to "0" and is refused
        // as zero, which is why clock handles the hour "00" before calling this.
        std::optional<std::string> words = number::cardinal(digits->substr(1));
        if (words && *words == "ศูนย์") {
            return std::nullopt;
        }
        return words;
    }
    return number::cardinal(*digits);
}

}  // namespace

namespace date {

// Rows stay in table order and month_num indexes them by position, so the table must list the
// months from the first to the twelfth. A row with fewer than two columns is dropped and would
// shift those after it.
const std::vector<std::pair<std::string, std::string>> & months() {
    static const std::vector<std::pair<std::string, std::string>> MONTHS = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const std::vector<std::string> & line : common::tab_rows("th-months.tsv")) {
            if (line.size() >= 2) {
                rows.emplace_back(line[0], line[1]);
            }
        }
        return rows;
    }();
    return MONTHS;
}

std::optional<std::string> day(std::string_view text) {
    const std::optional<std::string> digits = short_digits(text);
    if (!digits) {
        return std::nullopt;
    }
    std::optional<std::string> words = number::cardinal(*digits);
    // A leading zero is dropped only if the number reader refuses the text as written: "05" is
    // then tried as "5".
    if (!words && (*digits)[0] == '0') {
        words = number::cardinal(digits->substr(1));
    }
    // No month has more than 31 days.
    if (!words || *words == "ศูนย์" || std::stoi(*digits) > 31) {
        return std::nullopt;
    }
    return words;
}

std::optional<std::string> month_num(std::string_view text) {
    const std::optional<std::string> digits = short_digits(text);
    if (!digits) {
        return std::nullopt;
    }
    const int value = std::stoi(*digits);
    if (value < 1 || value > 12) {
        return std::nullopt;
    }
    // Month 3 is row 2. The index is not checked against the table, which must hold at least
    // twelve rows.
    return months()[static_cast<size_t>(value - 1)].first;
}

std::optional<std::string> four(std::string_view text) {
    // Four code points take at most 16 bytes, so longer text is turned away before decoding.
    if (text.size() > 16 || text::decode_utf8(text).size() != 4) {
        return std::nullopt;
    }
    std::optional<std::string> words = number::cardinal(text);
    if (!words || *words == "ศูนย์" || text.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    return words;
}

std::optional<std::string> era(std::string_view text) {
    const std::array<std::pair<std::string_view, std::string_view>, 4> eras = {{
        {"พ.ศ.", "พุทธศักราช"}, {"พุทธศักราช", "พุทธศักราช"}, {"ค.ศ.", "คริสต์ศักราช"}, {"คริสต์ศักราช", "คริสต์ศักราช"},
    }};
    // The short and the full form of an era give the same spoken word. Up to two blanks may follow
    // it. A range of years is tried first, and if no dash has a readable four-character year on
    // both sides, the whole remainder is tried as one number, which may have any length but must
    // not be zero.
    for (const auto & row : eras) {
        if (!starts_with(text, row.first)) {
            continue;
        }
        std::string_view year = text.substr(row.first.size());
        for (int i = 0; i < 2 && starts_with(year, " "); ++i) {
            year.remove_prefix(1);
        }
        // A range of years after one era word: พ.ศ. 2500–2510.
        for (const std::string_view dash : {"-", "–", "—"}) {
            // For "2500–2510" the dash is found at byte 4 and its own byte length is skipped,
            // leaving "2500" and "2510" to be joined with "ถึง".
            const size_t at = year.find(dash);
            if (at == std::string_view::npos) {
                continue;
            }
            const std::optional<std::string> from = four(drop_trailing_blank(year.substr(0, at)));
            const std::optional<std::string> to =
                from ? four(drop_leading_blank(year.substr(at + dash.size()))) : std::nullopt;
            if (to) {
                return std::string(row.second) + *from + "ถึง" + *to;
            }
        }
        const std::optional<std::string> words = number::cardinal(year);
        if (words && *words != "ศูนย์") {
            return std::string(row.second) + *words;
        }
    }
    return std::nullopt;
}

}  // namespace date

namespace time {

// Reads a zone code followed directly by a signed offset. "UTC+5:30" gives the code's reading,
// "บวก", five, "ชั่วโมง", thirty, "นาที"; "UTC+07:00" stops after seven, with no unit. Hours go up
// to 14 and minutes, if there is a colon, need two digits up to 59.
std::optional<std::string> zone_offset(std::string_view text) {
    for (const auto & [zone, words] : ZONES) {
        const std::string_view code = zone.substr(1);
        if (!starts_with(text, code) || text.size() < code.size() + 2) {
            continue;
        }
        const char sign = text[code.size()];
        const std::string_view offset = text.substr(code.size() + 1);
        const size_t colon = offset.find(':');
        const std::string_view hours = offset.substr(0, colon);
        const std::string_view minutes = colon == std::string_view::npos ? "" : offset.substr(colon + 1);
        const bool minutes_valid = minutes.size() == 2 && common::all_ascii_digits(minutes) && minutes[0] <= '5';
        if ((sign != '+' && sign != '-') || hours.empty() || hours.size() > 2 || !common::all_ascii_digits(hours) ||
            std::stoi(std::string(hours)) > 14 || (colon != std::string_view::npos && !minutes_valid)) {
            return std::nullopt;
        }
        // Going through an integer drops leading zeros, so "07" is read as "7". The reader's
        // result is used unchecked, so it must accept every number from 0 to 59.
        std::string out = std::string(words.substr(1)) + (sign == '+' ? "บวก" : "ลบ") +
                          *number::cardinal(std::to_string(std::stoi(std::string(hours))));
        if (!minutes.empty() && minutes != "00") {
            out += "ชั่วโมง" + *number::cardinal(std::to_string(std::stoi(std::string(minutes)))) + "นาที";
        }
        return out;
    }
    return std::nullopt;
}

std::optional<int64_t> clock_cost(std::string_view text) {
    const std::optional<Clock> clock = parse_clock(text);
    if (!clock) {
        return std::nullopt;
    }
    return clock->cost;
}

std::optional<Reading> clock(std::string_view text) {
    const std::optional<Clock> parts = parse_clock(text);
    if (!parts) {
        return std::nullopt;
    }
    std::optional<std::string> hours;
    if (parts->afternoon) {
        const int hour = std::stoi(std::string(parts->hours));
        // 12 PM stays 12 and the other afternoon hours move up by twelve: 3 PM is read as 15.
        // parse_clock has already limited the hour to 1 to 12.
        hours = number::cardinal(std::to_string(hour == 12 ? 12 : hour + 12));
    } else if (short_digits(parts->hours) == std::optional<std::string>("00")) {
        hours = "ศูนย์";
    } else {
        hours = padded(parts->hours, false);
    }
    const std::optional<std::string> minutes = padded(parts->minutes, true);
    std::optional<std::string> seconds;
    if (parts->seconds) {
        seconds = padded(*parts->seconds, true);
        if (!seconds) {
            return std::nullopt;
        }
    }
    if (!hours || !minutes) {
        return std::nullopt;
    }
    // Past the hours of a day a bare pair is minutes and seconds, a race time (25:30).
    if (parts->cost == 1050000 && std::stoi(*short_digits(parts->hours)) > 24) {
        return Reading{*hours + "นาที" + (minutes->empty() ? "" : *minutes + "วินาที"), parts->cost};
    }
    std::string words = *hours + "นาฬิกา";
    if (!minutes->empty()) {
        words += *minutes + "นาที";
    }
    if (seconds && !seconds->empty()) {
        words += *seconds + "วินาที";
    }
    words += parts->zone;
    return Reading{std::move(words), parts->cost};
}

// In "10.00-11.30 น." the mark after the second time holds for both. The left side gets its own
// copy, without which parse_clock would refuse its full stop.
std::string range_left(std::string_view left, std::string_view right) {
    const bool marked = ends_with(right, THAI_MARK[1]);
    if (marked && !ends_with(left, THAI_MARK[1])) {
        return std::string(left) + std::string(THAI_MARK[0]);
    }
    return std::string(left);
}

std::optional<std::string> render(std::string_view text, int64_t cost) {
    // A single time is parsed again and must come out at the very cost it was given, otherwise
    // nothing is returned.
    if (cost != RANGE_COST) {
        std::optional<Reading> reading = clock(text);
        if (!reading || reading->weight != cost) {
            return std::nullopt;
        }
        return std::move(reading->words);
    }
    // Each dash is tried in turn until both sides read as clock times. Stepping by bytes is sound
    // because neither an ASCII hyphen nor the first byte of a long dash occurs inside another
    // UTF-8 character. The long dashes take three bytes, and one blank on each side is dropped.
    for (size_t at = 0; at < text.size(); ++at) {
        size_t width = 0;
        if (text[at] == '-') {
            width = 1;
        } else if (starts_with(text.substr(at), "\u2013") || starts_with(text.substr(at), "\u2014")) {
            width = 3;
        } else {
            continue;
        }
        std::string_view left = text.substr(0, at);
        std::string_view right = text.substr(at + width);
        if (ends_with(left, " ")) {
            left.remove_suffix(1);
        }
        if (starts_with(right, " ")) {
            right.remove_prefix(1);
        }
        const std::optional<Reading> a = clock(range_left(left, right));
        const std::optional<Reading> b = clock(right);
        if (a && b) {
            return a->words + "ถึง" + b->words;
        }
    }
    return std::nullopt;
}

}  // namespace time

}  // namespace talvex_textnorm::lang::th
