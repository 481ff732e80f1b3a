/*
 * Turns written Gujarati clock times into tagged text by two routes. classify takes a byte span,
 * strips a closing o'clock word, has clock list the readings of the text and of the two sides of a
 * dash, and appends weighted candidates. before_clock_word and after_day_part instead look at
 * characters from a given position and return one finished tag with the index just past it, or
 * nothing. Both routes take their spoken words from the hour and minute tables, which are loaded
 * on first use and then shared.
 */
#include "time.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"

#include <algorithm>

namespace talvex_textnorm::lang::gu::time {

namespace {

// A candidate's weight is a sum of these: 9:30 weighs 1100000 + 300000 = 1400000, 9:30 pm 1300000
// and 9:30:15 only 1100000. The range 9:30-10:30 weighs 300000 + 1090000 + 300000 = 1690000.
constexpr int64_t TIME_WEIGHT = 1100000;
constexpr int64_t RANGE_WEIGHT = 1090000;
constexpr int64_t MINUTES_WEIGHT = 300000;
constexpr int64_t PERIOD_BONUS = -100000;

enum class Meridiem { NONE, MORNING, AFTERNOON };

constexpr std::pair<std::string_view, std::string_view> ZONES[] = {
    {"UTC", "યુ ટી સી"},   {"GMT", "જી એમ ટી"},     {"IST", "આઇ એસ ટી"}, {"EST", "ઈ એસ ટી"},
    {"EDT", "ઈ ડી ટી"},    {"CST", "સી એસ ટી"},     {"CDT", "સી ડી ટી"},  {"MST", "એમ એસ ટી"},
    {"MDT", "એમ ડી ટી"},   {"PST", "પી એસ ટી"},     {"PDT", "પી ડી ટી"},  {"CET", "સી ઈ ટી"},
    {"CEST", "સી ઈ એસ ટી"}, {"BST", "બી એસ ટી"},     {"JST", "જે એસ ટી"},  {"KST", "કે એસ ટી"},
    {"AEST", "એ ઈ એસ ટી"},
};

// Compared as exact endings, so a mixed form such as "Pm" finds nothing. No marker is an ending of
// another, so one text matches at most one row.
constexpr std::pair<std::string_view, Meridiem> MERIDIEMS[] = {
    {"am", Meridiem::MORNING},    {"AM", Meridiem::MORNING},    {"a.m.", Meridiem::MORNING},
    {"A.M.", Meridiem::MORNING},  {"a.m", Meridiem::MORNING},   {"A.M", Meridiem::MORNING},
    {"pm", Meridiem::AFTERNOON},  {"PM", Meridiem::AFTERNOON},  {"p.m.", Meridiem::AFTERNOON},
    {"P.M.", Meridiem::AFTERNOON}, {"p.m", Meridiem::AFTERNOON}, {"P.M", Meridiem::AFTERNOON},
};

// One way to split a text: what is left to parse as a clock, and what was peeled off its end.
// `text` is a view into the caller's string and must not outlive it.
struct Variant {
    std::string_view                text;
    Meridiem                        meridiem = Meridiem::NONE;
    std::optional<std::string_view> zone;
};

// `fields` ends in a blank, which trimmed removes, and stays empty while lazy::BUILD is off.
// `hours_only` marks a reading without minutes, the kind classify requires next to the o'clock
// word.
struct Reading {
    std::string fields;
    int64_t     weight;
    bool        hours_only = false;
};

// The word after a time in hours alone; its reading says it ("દસ વાગ્યે").
constexpr std::string_view CLOCK_WORD = " વાગ્યે";

// Expects an hour from 1 to 12, and 12 goes with 1 to 3: 12 am is રાત્રે and 12 pm is બપોરે. From
// 4 on, a morning hour is સવારે, while an afternoon hour is સાંજે up to 7 and રાત્રે from 8.
std::string_view period_word(Meridiem m, int hour) {
    const bool night = hour <= 3 || hour == 12;
    if (m == Meridiem::MORNING) {
        return night ? "રાત્રે" : "સવારે";
    }
    return night ? "બપોરે" : hour <= 7 ? "સાંજે" : "રાત્રે";
}

// Callers add period, hours, minutes, seconds and zone in that order, the order in which the
// verbalizer asks for them.
void add_field(std::string & out, std::string_view name, std::string_view value) {
    if (lazy::BUILD) {
        common::field(out, name, value);
        out.push_back(' ');
    }
}

// The value of a text of one or two digits, or -1.
int small_value(std::string_view text) {
    int value = 0;
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        // next_char moves `i`, so the loop header only counts digits. A third digit is refused
        // before it is added, which keeps the value at 99 or below.
        const int d = digit_value(text::next_char(text, i));
        if (d < 0 || count == 2) {
            return -1;
        }
        value = value * 10 + d;
    }
    return count == 0 ? -1 : value;
}

// Peels a zone and then a meridiem off the end, keeping each stage as a variant, and parses every
// variant on its own. "7:30 pm IST" gives the whole text, "7:30 pm" with the zone, and "7:30" with
// both; the first two fail the table lookups and the last becomes the reading. An empty result
// means the text is no clock time.
std::vector<Reading> clock(std::string_view text) {
    std::vector<Variant> variants{{text, Meridiem::NONE, std::nullopt}};
    if (!text.empty() && text.back() >= 'A' && text.back() <= 'Z') {
        for (const auto & [abbreviation, spoken] : ZONES) {
            // The blank before the abbreviation is required, so "10:30 CEST" matches CEST but not
            // the EST inside it.
            if (text.size() > abbreviation.size() && common::ends_with(text, abbreviation) &&
                text[text.size() - abbreviation.size() - 1] == ' ') {
                variants.push_back({text.substr(0, text.size() - abbreviation.size() - 1), Meridiem::NONE, spoken});
            }
        }
    }
    // The count is fixed before the loop appends to the list, so a variant that has lost its
    // meridiem is not searched for a second one.
    const size_t zoned = variants.size();
    for (size_t v = 0; v < zoned; ++v) {
        // A copy, because push_back below may reallocate the vector and would leave a reference
        // dangling.
        const Variant base = variants[v];
        if (base.text.empty() || (base.text.back() != '.' && base.text.back() != 'M' && base.text.back() != 'm')) {
            continue;
        }
        for (const auto & [marker, meridiem] : MERIDIEMS) {
            if (common::ends_with(base.text, marker)) {
                variants.push_back(
                    {drop_space_back(base.text.substr(0, base.text.size() - marker.size())), meridiem, base.zone});
            }
        }
    }
    std::vector<Reading> readings;
    for (const Variant & v : variants) {
        std::string_view parts[3];
        size_t count = 0;
        for (size_t at = 0;;) {
            const size_t colon = v.text.find(':', at);
            // Three parts are stored already and a colon followed the last one, so 4 marks the
            // text as too long without writing past the array.
            if (count == 3) {
                count = 4;
                break;
            }
            parts[count++] = v.text.substr(at, colon == std::string_view::npos ? colon : colon - at);
            if (colon == std::string_view::npos) {
                break;
            }
            at = colon + 1;
        }
        // "7 pm": with a meridiem the hour may stand alone.
        const bool hour_only = count == 1 && v.meridiem != Meridiem::NONE;
        if ((count < 2 && !hour_only) || count > 3) {
            continue;
        }
        const std::optional<std::string_view> hour = find(hour_index(), parts[0]);
        if (!hour) {
            continue;
        }
        int64_t base = 0;
        std::string prefix;
        if (v.meridiem != Meridiem::NONE) {
            // The hour table alone does not limit the hour to the twelve-hour clock, so "13 pm"
            // and "0 am" are refused here.
            const int h = small_value(parts[0]);
            if (h < 1 || h > 12) {
                continue;
            }
            base = PERIOD_BONUS;
            add_field(prefix, "period", period_word(v.meridiem, h));
        }
        add_field(prefix, "hours", *hour);
        const auto with_zone = [&v](std::string fields) {
            if (v.zone) {
                add_field(fields, "zone", *v.zone);
            }
            return fields;
        };
        // A zero-minute time gets a reading in hours alone, then goes on to the minutes lookup
        // below and can get a second one of the same weight.
        if (hour_only || (count == 2 && (parts[1] == "00" || parts[1] == "૦૦"))) {
            readings.push_back({with_zone(prefix), base + MINUTES_WEIGHT, true});
        }
        if (hour_only) {
            continue;
        }
        // Minutes and seconds are written with two digits: "2:1" is a score.
        const auto two_digits = [](std::string_view part) {
            // Counts the bytes that start a UTF-8 character, so a Gujarati digit of three bytes
            // counts once, like an ASCII digit.
            return std::count_if(part.begin(), part.end(), [](char b) { return (b & 0xC0) != 0x80; }) == 2;
        };
        const std::optional<std::string_view> minute = find(minute_index(), parts[1]);
        if (!minute || !two_digits(parts[1]) || (count == 3 && !two_digits(parts[2]))) {
            continue;
        }
        std::string fields = prefix;
        add_field(fields, "minutes", *minute);
        int64_t weight = base + MINUTES_WEIGHT;
        if (count == 3) {
            const std::optional<std::string_view> second = find(minute_index(), parts[2]);
            if (!second) {
                continue;
            }
            add_field(fields, "seconds", *second);
            // A time with seconds drops MINUTES_WEIGHT, so it weighs 300000 less than the same
            // time without them.
            weight = base;
        }
        readings.push_back({with_zone(fields), weight});
    }
    return readings;
}

bool time_char(char32_t c) {
    return is_digit(c) || common::is_ascii_letter(c) || c == ':' || c == '-' || c == '.' || c == ' ' || c == 0x2013;
}

std::string trimmed(const std::string & fields) {
    return fields.empty() ? fields : fields.substr(0, fields.size() - 1);
}

}  // namespace

std::string_view hours_text() {
    static const std::string_view TEXT = data("gu-hours.tsv");
    return TEXT;
}
std::string_view minutes_text() {
    static const std::string_view TEXT = data("gu-minutes.tsv");
    return TEXT;
}

// Built on the first call and kept for the life of the program, so the reference and the views
// found through it stay valid.
const RowIndex & hour_index() {
    static const RowIndex INDEX = row_index(hours_text());
    return INDEX;
}
const RowIndex & minute_index() {
    static const RowIndex INDEX = row_index(minutes_text());
    return INDEX;
}

// Reads one or two digits, a point or colon and two more digits, then tries the endings in turn.
// The blanks of the spoken words become no-break spaces because the verbalizer refuses a `name`
// value with a plain blank. The returned index counts characters, not bytes.
std::optional<std::pair<size_t, std::string>> before_clock_word(std::u32string_view chars, size_t start) {
    constexpr std::u32string_view WORD = U" \u0AB5\u0ABE\u0A97\u0ACD\u0AAF\u0AC7";
    size_t mark = start;
    // Scanning up to three digits lets the test below see and refuse a longer number: "123:45"
    // stops at 3, not at 2.
    while (mark < chars.size() && mark - start < 3 && is_digit(chars[mark])) {
        ++mark;
    }
    const size_t minutes_end = mark + 3;
    // The length test must come before the reads of chars[mark] and beyond. It also keeps
    // minutes_end within the text, as the later substr calls need.
    if (mark == start || mark - start > 2 || minutes_end > chars.size() || (chars[mark] != '.' && chars[mark] != ':') ||
        !is_digit(chars[mark + 1]) || !is_digit(chars[mark + 2])) {
        return std::nullopt;
    }
    std::string h;
    std::string m;
    common::append_chars(h, chars.substr(start, mark - start));
    common::append_chars(m, chars.substr(mark + 1, 2));
    const std::optional<std::string_view> hour = find(hour_index(), h);
    const std::optional<std::string_view> minute = find(minute_index(), m);
    const bool whole = m == "00" || m == "\u0AE6\u0AE6";
    const auto word_ends = [&](size_t at) {
        return at == chars.size() || text::is_lattice_space(chars[at]) ||
               std::u32string_view(U".,;:!?)").find(chars[at]) != std::u32string_view::npos;
    };
    // "2:00 વાગ્યાથી": the word's other forms follow the hours alone, બે વાગ્યાથી.
    constexpr std::u32string_view FORMS = U" \u0AB5\u0ABE\u0A97\u0ACD\u0AAF\u0ABE";
    // FORMS is only the stem of the word, so the loop runs on to the next blank, punctuation mark
    // or end of text and keeps the suffix as written.
    if (hour && whole && chars.substr(minutes_end, FORMS.size()) == FORMS) {
        size_t form_end = minutes_end + FORMS.size();
        while (!word_ends(form_end)) {
            ++form_end;
        }
        std::string words(*hour);
        common::append_chars(words, chars.substr(minutes_end, form_end - minutes_end));
        return std::make_pair(form_end, "name: \"" + common::nbsp_for_blanks(words) + "\"");
    }
    // "18:00 થી", "18:00થી", "18:00 સુધી": from or until a whole hour, અઢાર વાગ્યાથી.
    for (const auto & [after, said] :
         {std::pair{std::u32string_view(U" થી"), " વાગ્યાથી"}, {U"થી", " વાગ્યાથી"}, {U" સુધી", " વાગ્યા સુધી"}}) {
        if (hour && whole && chars.substr(minutes_end, after.size()) == after &&
            word_ends(minutes_end + after.size())) {
            return std::make_pair(minutes_end + after.size(),
                                  "name: \"" + common::nbsp_for_blanks(std::string(*hour) + said) + "\"");
        }
    }
    // "9:30થી": from a time with minutes, નવ વાગીને ત્રીસ મિનિટથી.
    constexpr std::u32string_view FROM = U"થી";
    // Only the attached suffix is matched here; with a blank before it, a time with minutes falls
    // through and gives nothing.
    if (hour && minute && !whole && chars.substr(minutes_end, FROM.size()) == FROM &&
        word_ends(minutes_end + FROM.size())) {
        const std::string words = std::string(*hour) + " વાગીને " + std::string(*minute) + " મિનિટથી";
        return std::make_pair(minutes_end + FROM.size(), "name: \"" + common::nbsp_for_blanks(words) + "\"");
    }
    const size_t end = minutes_end + WORD.size();
    if (chars.substr(minutes_end, WORD.size()) != WORD || !word_ends(end)) {
        return std::nullopt;
    }
    if (!hour || !minute) {
        return std::nullopt;
    }
    std::string words(*hour);
    words += whole ? " વાગ્યે" : " વાગીને " + std::string(*minute) + " મિનિટે";
    return std::make_pair(end, "name: \"" + common::nbsp_for_blanks(words) + "\"");
}

// The shared day_part_clock finds the shape; the lookups and ranges here decide whether the digits
// are a time.
std::optional<std::pair<size_t, std::string>> after_day_part(std::u32string_view chars, size_t start) {
    const std::optional<common::DayPartClock> shape =
        common::day_part_clock(chars, start,
                               {U"સવારે", U"બપોરે", U"સાંજે", U"રાત્રે"},
                               U'\u0AE6');
    if (!shape) {
        return std::nullopt;
    }
    const size_t mark = shape->point;
    const size_t end = shape->end;
    std::string h;
    std::string m;
    common::append_chars(h, chars.substr(start, mark - start));
    common::append_chars(m, chars.substr(mark + 1, 2));
    const int hours = small_value(h);
    const std::optional<std::string_view> hour = find(hour_index(), h);
    const std::optional<std::string_view> minute = find(minute_index(), m);
    // A part of the day is already named, so only hours 1 to 12 fit: "સવારે 13.30" gives nothing.
    if (!hour || !minute || hours < 1 || hours > 12 || small_value(m) > 59) {
        return std::nullopt;
    }
    // Written at once: a later pass over the digits alone would not see the word before.
    std::string tag = "time { ";
    common::field(tag, "hours", *hour);
    // Zero minutes are left out, since the verbalizer says વાગ્યે only when the minutes field is
    // missing.
    if (m != "00" && m != "૦૦") {
        tag += ' ';
        common::field(tag, "minutes", *minute);
    }
    return std::make_pair(end, tag + " }");
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // "10:00 વાગ્યે" says the word once: a time that ends in hours alone reads it; one with
    // minutes keeps it apart.
    const bool worded = text.size() > CLOCK_WORD.size() && common::ends_with(text, CLOCK_WORD);
    if (worded) {
        text.remove_suffix(CLOCK_WORD.size());
    }
    // One character outside the set ends the work before any parsing. This runs after the o'clock
    // word is removed, as its letters would fail the test.
    for (size_t i = 0; i < text.size();) {
        if (!time_char(text::next_char(text, i))) {
            return;
        }
    }
    for (const Reading & r : clock(text)) {
        if (!worded || r.hours_only) {
            out.push_back({lazy::BUILD ? "time { " + trimmed(r.fields) + " }" : std::string(), end,
                           r.weight + TIME_WEIGHT, TIME});
        }
    }
    // Every hyphen or en dash is tried as the split, and both sides must parse as times by
    // themselves. "9-10 pm" therefore gives no range, as a bare "9" has neither minutes nor a
    // meridiem, while "9 am-10 pm" does.
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (c != '-' && c != 0x2013) {
            continue;
        }
        const std::string_view left = drop_space_back(text.substr(0, at));
        const std::string_view right = drop_space_front(text.substr(i));
        const std::vector<Reading> lefts = clock(left);
        if (lefts.empty()) {
            continue;
        }
        const std::vector<Reading> rights = clock(right);
        for (const Reading & l : lefts) {
            for (const Reading & r : rights) {
                // The o'clock word stood at the end of the text, so it limits the right side only;
                // the left may have minutes.
                if (worded && !r.hours_only) {
                    continue;
                }
                out.push_back({lazy::BUILD ? "time { start { " + trimmed(l.fields) + " } end { " + trimmed(r.fields) +
                                                 " } preserve_order: true }"
                                           : std::string(),
                               end, l.weight + RANGE_WEIGHT + r.weight, TIME});
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::gu::time
