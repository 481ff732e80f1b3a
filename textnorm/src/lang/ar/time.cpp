/*
 * Finds clock times in text, from "7:30 pm" to a bare hour next to words that mark it as one, and
 * renders them as a spoken phrase. candidates offers one entry for each ending it accepts, holding
 * just the end, a weight and an id. materialize parses the same span again up to candidate.end and
 * writes the tag, relying on the ranges checked earlier for its table lookups. verbalize joins the
 * fields in the order in which they were written. The hour, minute and second words come from
 * embedded tables that are loaded on first use and then shared.
 */
#include "time.h"

#include "../../text.h"
#include "../common.h"
#include "char_util.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ar::time {

namespace {

// The id decides the weight in offer. materialize does not read it and works from the characters
// alone.
constexpr int32_t CLOCK = 0;
constexpr int32_t WITH_PERIOD = 1;

// Tried after the hours 1 to 12. Of these, candidates tries only "م" after 13 to 23 as well.
constexpr std::array<std::string_view, 8> PERIODS = {"ص", "م", "am", "AM", "a.m.", "pm", "PM", "p.m."};
// The day parts written out; they begin with the letter of their short form, so the tag
// reads them as "ص" and "م". After 12 only the evening ones stand ("20:00 مساءً").
constexpr std::array<std::string_view, 4> MORNING_WORDS = {"صباحا", "صباحًا", "صباحاً", "صباح"};
constexpr std::array<std::string_view, 4> EVENING_WORDS = {"مساء", "مساءً", "مساءا", "مساءاً"};
// MORNING and EVENING together hold the marks of PERIODS. A mark added there needs a place in one
// of them too, or an hour from 1 to 12 gets no suffix for it.
constexpr std::array<std::string_view, 4> MORNING = {"ص", "am", "AM", "a.m."};
constexpr std::array<std::string_view, 4> EVENING = {"م", "pm", "PM", "p.m."};
// The one form that is said, whichever spelling was written.
constexpr std::string_view MORNING_WORD = "صباحًا";
constexpr std::string_view EVENING_WORD = "مساءً";
constexpr std::string_view NIGHT_WORD = "ليلًا";
// Noon, short and written out ("12:00 ظ", "1 ظهرًا").
constexpr std::array<std::string_view, 1> NOON = {"ظ"};
// Spelled without the tanwin, or with it before or after the alef.
constexpr std::array<std::string_view, 3> NOON_WORDS = {"ظهرا", "ظهرًا", "ظهراً"};
constexpr std::string_view NOON_WORD = "ظهرًا";
// The afternoon and the night, written out ("4 عصرًا", "11 ليلًا").
constexpr std::array<std::string_view, 3> AFTERNOON_WORDS = {"عصرا", "عصرًا", "عصراً"};
constexpr std::string_view AFTERNOON_WORD = "عصرًا";
constexpr std::array<std::string_view, 3> NIGHT_WORDS = {"ليلا", "ليلًا", "ليلاً"};

struct Zone {
    std::string_view abbreviation;
    std::string_view words;
};
// offer and zone_words walk the same table, so a zone accepted in a candidate also has its words.
// No abbreviation begins with AM or PM, which materialize would read as a day part.
constexpr std::array<Zone, 14> ZONES = {{
    {"UTC", "بالتوقيت العالمي المنسق"},
    {"GMT", "بتوقيت غرينتش"},
    {"EST", "بتوقيت شرق أمريكا"},
    {"EDT", "بالتوقيت الصيفي لشرق أمريكا"},
    {"CST", "بتوقيت وسط أمريكا"},
    {"CDT", "بالتوقيت الصيفي لوسط أمريكا"},
    {"MST", "بتوقيت الجبال"},
    {"MDT", "بالتوقيت الصيفي للجبال"},
    {"PST", "بتوقيت المحيط الهادئ"},
    {"PDT", "بالتوقيت الصيفي للمحيط الهادئ"},
    {"CEST", "بالتوقيت الصيفي لوسط أوروبا"},
    {"CET", "بتوقيت وسط أوروبا"},
    {"AST", "بالتوقيت العربي"},
    {"GST", "بتوقيت الخليج"},
}};

// Indexed by the hours of the offset. Entry 0 only keeps the others in place, as zone_words asks
// for 1 to 12.
constexpr std::array<std::string_view, 13> OFFSET_HOURS = {
    "", "واحد", "اثنين", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة", "عشرة", "أحد عشر", "اثني عشر",
};

// Entry i holds the words of the table's key i (written as `key`); others stay empty.
template <size_t N, class Key>
std::array<std::string, N> words_by_index(const char * table, Key key) {
    // The table is local, but the words are copied into the strings of out and so outlive it.
    const text::Table rows = common::embedded_table(table);
    std::array<std::string, N> out;
    for (size_t i = 0; i < N; ++i) {
        const text::RowRange found = rows.exact(key(i));
        if (!found.empty()) {
            out[i] = (*found.begin()).value;
        }
    }
    return out;
}

// Gives keys with a leading zero, 5 as "05". Holds for 0 to 99 only.
std::string two_digits(size_t i) {
    return std::string(1, static_cast<char>('0' + i / 10)) + static_cast<char>('0' + i % 10);
}

const std::array<std::string, 24> & hour_words() {
    // Hour keys have no leading zero ("7"), unlike those of the minutes and seconds ("07").
    static const auto WORDS = words_by_index<24>("ar-hours.tsv", [](size_t i) { return std::to_string(i); });
    return WORDS;
}
const std::array<std::string, 60> & minute_words() {
    static const auto WORDS = words_by_index<60>("ar-minutes.tsv", two_digits);
    return WORDS;
}
const std::array<std::string, 60> & second_words() {
    static const auto WORDS = words_by_index<60>("ar-seconds.tsv", two_digits);
    return WORDS;
}

// Checks neither bounds nor characters: the caller must know that ASCII digits stand at i and i +
// 1.
int two_digit_value(std::u32string_view chars, size_t i) {
    return static_cast<int>((chars[i] - '0') * 10 + (chars[i + 1] - '0'));
}

// Adds the candidates of a time that ends at e: there, or after a zone and its offset.
void offer(std::u32string_view chars, size_t e, int32_t id, std::vector<lattice::Candidate> & out) {
    const int64_t weight = id == CLOCK ? 1100000 : 1000000;
    if (char_util::right_edge(chars, e)) {
        out.push_back({std::string(), e, weight, id});
    }
    // A zone needs exactly one blank before it, so "10:00UTC" is not read with its zone.
    if (char_util::char_at(chars, e) != ' ') {
        return;
    }
    for (const Zone & zone : ZONES) {
        if (!char_util::spells(chars, e + 1, zone.abbreviation)) {
            continue;
        }
        // The abbreviations are ASCII, so their size in bytes is also their length in characters.
        const size_t z = e + 1 + zone.abbreviation.size();
        if (char_util::right_edge(chars, z)) {
            out.push_back({std::string(), z, weight, id});
        }
        const char32_t sign = char_util::char_at(chars, z);
        const char32_t d = char_util::char_at(chars, z + 1);
        // Offsets go from 1 to 12 without a leading zero. For "GMT+12" the end after the 1 is
        // tried first, then the end after the 2, and the right edge decides.
        if ((sign == '+' || sign == '-') && d >= '1' && d <= '9') {
            if (char_util::right_edge(chars, z + 2)) {
                out.push_back({std::string(), z + 2, weight, id});
            }
            const char32_t d2 = char_util::char_at(chars, z + 2);
            if (d == '1' && d2 >= '0' && d2 <= '2' && char_util::right_edge(chars, z + 3)) {
                out.push_back({std::string(), z + 3, weight, id});
            }
        }
    }
}

template <size_t N>
bool starts_any(std::u32string_view rest, const std::array<std::string_view, N> & words) {
    for (const std::string_view w : words) {
        if (char_util::spells(rest, 0, w)) {
            return true;
        }
    }
    return false;
}

bool is_letter_at(std::u32string_view rest, size_t i) {
    return i < rest.size() && common::is_alphabetic(rest[i]);
}

// The zone words of the first zone standing as a whole word in `rest`, with its offset.
std::string zone_words(std::u32string_view rest) {
    // The order of the table decides, not the place in `rest`.
    for (const Zone & zone : ZONES) {
        const size_t n = zone.abbreviation.size();
        for (size_t i = 0; i + n <= rest.size(); ++i) {
            if (!char_util::spells(rest, i, zone.abbreviation) || (i > 0 && is_letter_at(rest, i - 1)) ||
                is_letter_at(rest, i + n)) {
                continue;
            }
            std::string out(zone.words);
            const size_t z = i + n;
            const char32_t sign = char_util::char_at(rest, z);
            if (sign == '+' || sign == '-') {
                size_t j = z + 1;
                unsigned hours = 0;
                // Stops as soon as the value passes 12, so a long row of digits cannot overflow:
                // "123" gives 1, 12, 123 and is then refused.
                while (char_util::ascii_digit_at(rest, j) && hours <= 12) {
                    hours = hours * 10 + static_cast<unsigned>(rest[j] - '0');
                    ++j;
                }
                // Keeps the index inside OFFSET_HOURS. When this fails, the zone is said without
                // an offset.
                if (j > z + 1 && hours >= 1 && hours <= 12) {
                    out += sign == '+' ? " زائد " : " ناقص ";
                    out += OFFSET_HOURS[hours];
                }
            }
            return out;
        }
    }
    return std::string();
}

}  // namespace

void TimeClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!char_util::left_edge(chars, pos) || !char_util::ascii_digit_at(chars, pos)) {
        return;
    }
    int hour = static_cast<int>(chars[pos] - '0');
    size_t i = pos + 1;
    // Two digits at most. A third is no ':' for h:mm, and the digit check at m turns down a bare
    // hour.
    if (char_util::ascii_digit_at(chars, i)) {
        hour = hour * 10 + static_cast<int>(chars[i] - '0');
        ++i;
    }
    // A bare hour after the word for the hour ("الساعة 7 مساء") or before a day part written out
    // ("حتى 5 مساء") is the hour's ordinal, no count.
    static constexpr std::u32string_view CLOCK_WORD = U"الساعة ";
    const char32_t after = char_util::char_at(chars, i);
    // The size is tested first, because the subtraction would wrap around near the start of the
    // text.
    const bool clock_word =
        pos >= CLOCK_WORD.size() && chars.substr(pos - CLOCK_WORD.size(), CLOCK_WORD.size()) == CLOCK_WORD;
    const auto day_part_at = [&](size_t at) {
        const auto spelled = [&](std::string_view word) {
            // The right edge makes it a whole word, which matters as "صباح" also begins "صباحا".
            return char_util::spells(chars, at, word) && char_util::right_edge(chars, at + char_util::char_count(word));
        };
        return std::any_of(MORNING_WORDS.begin(), MORNING_WORDS.end(), spelled) ||
               std::any_of(EVENING_WORDS.begin(), EVENING_WORDS.end(), spelled) ||
               std::any_of(NOON_WORDS.begin(), NOON_WORDS.end(), spelled) ||
               std::any_of(AFTERNOON_WORDS.begin(), AFTERNOON_WORDS.end(), spelled) ||
               std::any_of(NIGHT_WORDS.begin(), NIGHT_WORDS.end(), spelled);
    };
    const bool day_part = after == ' ' && day_part_at(i + 1);
    // The first hour of a range whose second has its day part ("من 9 إلى 5 مساءً").
    const auto range_start = [&] {
        static constexpr std::u32string_view FROM = U"من ";
        if (pos < FROM.size() || chars.substr(pos - FROM.size(), FROM.size()) != FROM || after != ' ') {
            return false;
        }
        for (std::u32string_view to : {U"إلى ", U"حتى "}) {
            if (chars.substr(i + 1, to.size()) != to) {
                continue;
            }
            size_t j = i + 1 + to.size();
            const size_t digits = j;
            while (char_util::ascii_digit_at(chars, j) && j - digits < 2) {
                ++j;
            }
            // In "من 9 إلى 5 مساءً" j moves past the 5, then the blank and the day part must
            // follow. A third digit fails the test for the blank.
            return j > digits && char_util::char_at(chars, j) == ' ' && day_part_at(j + 1);
        }
        return false;
    };
    // A separator with a digit behind it means more than an hour: "7.5" is no bare 7, and "7:30"
    // has to pass as h:mm.
    const bool bare = hour >= 1 && hour <= 12 && (clock_word || day_part || range_start()) &&
                      !((after == '.' || after == ',' || after == ':') && char_util::digit_at(chars, i + 1));
    // 24:00 ends the day, midnight as 0:00.
    if (!bare && (after != ':' || !char_util::ascii_digit_at(chars, i + 1) ||
                  !char_util::ascii_digit_at(chars, i + 2) || two_digit_value(chars, i + 1) > 59)) {
        return;
    }
    // The minutes are read only when the hour is not bare, after the check above has found both
    // digits.
    const bool day_end = !bare && hour == 24 && two_digit_value(chars, i + 1) == 0;
    if (!bare && hour > 23 && !day_end) {
        return;
    }
    // The place after the hour or after its minutes. The endings below are all measured from here.
    const size_t m = bare ? i : i + 3;
    if (char_util::ascii_digit_at(chars, m)) {
        return;
    }
    // A bare hour weighs as one with its period, lighter than the count of the same digits;
    // without the word for the hour it stands only with its day part, or alone as the first hour
    // of a range.
    if (!bare || clock_word || !day_part) {
        // For "5 مساء" without the clock word this is skipped, and only with_period supplies an
        // ending. For "الساعة 7 مساء" the 7 alone is tried as well as the longer span.
        offer(chars, m, bare ? WITH_PERIOD : CLOCK, out);
    }
    const auto with_period = [&](std::string_view period) {
        const size_t n = char_util::char_count(period);
        // The mark may touch the time or follow one blank. offer then checks its right edge and
        // looks for a zone after it.
        if (char_util::spells(chars, m, period)) {
            offer(chars, m + n, WITH_PERIOD, out);
        } else if (char_util::char_at(chars, m) == ' ' && char_util::spells(chars, m + 1, period)) {
            offer(chars, m + 1 + n, WITH_PERIOD, out);
        }
    };
    // Hours on the 12-hour clock take every kind of day part. Hour 0 passes none of these three
    // tests and is offered without one.
    if (hour >= 1 && hour <= 12) {
        for (const std::string_view period : PERIODS) {
            with_period(period);
        }
        for (const std::string_view period : MORNING_WORDS) {
            with_period(period);
        }
        for (const std::string_view period : NOON) {
            with_period(period);
        }
        for (const std::string_view period : NOON_WORDS) {
            with_period(period);
        }
        for (const std::string_view period : AFTERNOON_WORDS) {
            with_period(period);
        }
        for (const std::string_view period : NIGHT_WORDS) {
            with_period(period);
        }
    }
    if (hour > 12 && !day_end) {
        with_period("م");
    }
    if (hour >= 1) {
        for (const std::string_view period : EVENING_WORDS) {
            with_period(period);
        }
    }
    // A bare hour cannot get here, as it has no ':' before a digit. No day part is tried after
    // seconds, but offer still takes a zone: "12:30:45 UTC".
    if (!day_end && char_util::char_at(chars, m) == ':' && char_util::ascii_digit_at(chars, m + 1) &&
        char_util::ascii_digit_at(chars, m + 2) && two_digit_value(chars, m + 1) <= 59) {
        offer(chars, m + 3, CLOCK, out);
    }
}

void TimeClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const size_t e = candidate.end;
    size_t i = start;
    int hour = 0;
    while (i < e && char_util::ascii_digit_at(chars, i)) {
        hour = hour * 10 + static_cast<int>(chars[i++] - '0');
    }
    // The ':' alone tells h:mm from a bare hour, which counts as minute 0.
    const bool bare = i == e || chars[i] != ':';
    const int minute = bare ? 0 : two_digit_value(chars, i + 1);
    i += bare ? 0 : 3;
    // Stays -1 when no seconds are written, which differs from 0: "7:15:00" takes its minutes from
    // the table, not the quarter phrase, and its zero seconds are left unsaid.
    int seconds = -1;
    if (i + 2 < e && chars[i] == ':' && char_util::ascii_digit_at(chars, i + 1) &&
        char_util::ascii_digit_at(chars, i + 2)) {
        seconds = two_digit_value(chars, i + 1);
        i += 3;
    }
    if (i < e && chars[i] == ' ') {
        ++i;
    }
    // Holds a day part, a zone, or a day part followed by a zone. It is empty for a time alone.
    const std::u32string_view rest = i < e ? chars.substr(i, e - i) : std::u32string_view();
    std::string_view suffix;
    // A written day part goes before what the hour implies. Without one, 0:30 gets the night word
    // and 20:00 the evening word, while the hours 1 to 12 get no suffix.
    if (starts_any(rest, MORNING)) {
        suffix = MORNING_WORD;
    } else if (starts_any(rest, EVENING)) {
        suffix = EVENING_WORD;
    } else if (starts_any(rest, NOON)) {
        suffix = NOON_WORD;
    } else if (starts_any(rest, AFTERNOON_WORDS)) {
        suffix = AFTERNOON_WORD;
    } else if (hour == 0 || hour == 24 || starts_any(rest, NIGHT_WORDS)) {
        suffix = NIGHT_WORD;
    } else if (hour > 12) {
        suffix = EVENING_WORD;
    }
    // 0, 12 and 24 leave 0 and are said as 12; 20 leaves 8.
    const int h12 = hour % 12;
    int hour_index = h12 == 0 ? 12 : h12;
    std::string_view minutes;
    if (minute == 45 && seconds < 0) {
        // A quarter to the next hour. Adding to h12 and not to hour_index turns 12:45 into 1
        // instead of 13, and 11:45 into 12, so the index stays within 1 to 12.
        hour_index = h12 + 1;
        minutes = "إلا ربعًا";
    } else if (minute == 15 && seconds < 0) {
        minutes = "والربع";
    } else if (minute == 30 && seconds < 0) {
        minutes = "والنصف";
    } else if (minute > 0) {
        // The view points into a static table, so it is still valid when the tag is written.
        // Minute 0 leaves it empty, and the field is dropped.
        minutes = minute_words()[static_cast<size_t>(minute)];
    }
    const std::string zone = rest.empty() ? std::string() : zone_words(rest);
    candidate.text.clear();
    common::TagWriter tag(candidate.text, "time");
    tag.field("hours", hour_words()[static_cast<size_t>(hour_index)]);
    // Fields with nothing to say are left out. Those written must keep this order, as verbalize
    // looks for them in it.
    if (!minutes.empty()) {
        tag.field("minutes", minutes);
    }
    if (seconds > 0) {
        tag.field("seconds", second_words()[static_cast<size_t>(seconds)]);
    }
    if (!suffix.empty()) {
        tag.field("suffix", suffix);
    }
    if (!zone.empty()) {
        tag.field("zone", zone);
    }
    tag.preserve_order();
    tag.close();
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> hours = f.take("hours");
    if (!hours) {
        return std::nullopt;
    }
    std::string out = "الساعة ";
    out += *hours;
    for (const std::string_view name : {"minutes", "seconds", "suffix", "zone"}) {
        // An absent field is passed over without moving on. With the suffix ahead of the minutes,
        // the minutes would stay unread and the at_end check below would refuse the tag.
        if (f.at_end() || fields[f.position()].key != name) {
            continue;
        }
        const std::optional<std::string_view> value = f.take(name);
        if (!value) {
            return std::nullopt;
        }
        out.append(" ").append(*value);
    }
    // The call in the condition does the work and takes repeated order marks too.
    while (f.preserve_order()) {
    }
    if (!f.at_end()) {
        return std::nullopt;
    }
    // Done last, on the joined phrase, so that it covers the words of all fields.
    return common::nbsp_as_space(out);
}

}  // namespace talvex_textnorm::lang::ar::time
