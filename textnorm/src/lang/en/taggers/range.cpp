/*
 * Builds spoken readings for numbers, dates and times that are joined or marked: ranges, sums,
 * dotted versions, prefixed years and approximate values. Range::candidates first rules out
 * positions without a fitting mark nearby, then lets each pattern add its words, end and relative
 * weight to one shared list, which the last loop turns into lattice candidates. The helpers read
 * one side of a pattern at a time and return words already verbalized, so a range is mostly two
 * such readings with "to" between them. They switch lazy mode off while they read, because the
 * words are joined at once. Range::materialize gets a text by running the classifier again.
 */
#include "range.h"

#include "../../../tag.h"
#include "../../common.h"
#include "../graph_utils.h"
#include "../lazy.h"
#include "../scan.h"
#include "../nbsp.h"
#include "../tables.h"
#include "../verbalizers/date.h"
#include "../verbalizers/ordinal.h"
#include "../verbalizers/time.h"
#include "cardinal.h"
#include "date.h"
#include "time.h"

namespace talvex_textnorm::lang::en::taggers::range {

namespace {

constexpr int64_t WEIGHT = 1100000;
// Added to the two-group version reading only; it takes the total from 1100000 to 1099000 before
// the weights of the numbers are added.
constexpr int64_t VERSION_WEIGHT = -1000;
// Dashes, plus signs and dots are looked for only within this many characters from the start,
// which keeps the entry test cheap on long text.
constexpr size_t ENTRY_STRETCH = 48;

// The position is clamped because substr throws when it starts past the end; a tail shorter than
// `what` simply compares unequal.
bool follows(std::u32string_view chars, size_t p, std::u32string_view what) {
    return chars.substr(std::min(p, chars.size()), what.size()) == what;
}

// The positions where the second end of a range may start: after a "-" or "–" that follows
// `end` (after one optional space), and one further when a space follows the dash.
std::vector<size_t> second_starts(std::u32string_view chars, size_t end) {
    // In "5 - 8" the first number ends at 1, the dash is at 2 and the starts are 3 and 4. An empty
    // result also serves callers as the test that no dash follows.
    const size_t dash = char_at(chars, end, U' ') ? end + 1 : end;
    if (!char_at(chars, dash, U'-') && !char_at(chars, dash, U'\u2013')) {
        return {};
    }
    std::vector<size_t> starts = {dash + 1};
    if (char_at(chars, dash + 1, U' ')) {
        starts.push_back(dash + 2);
    }
    return starts;
}

// Whether the word version or a program whose versions follow its name stands before
// `start` ("version 2.10", "ver. 2.10", "Python 3.12").
bool after_version_word(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view WORDS[] = {
        U"version ", U"Version ", U"ver. ",   U"Ver. ",  U"Python ", U"Windows ", U"Android ",
        U"iOS ",     U"macOS ",   U"Ubuntu ", U"Linux ", U"Java ",   U"PHP ",
    };
    for (std::u32string_view word : WORDS) {
        // Without this test the subtraction below would wrap around for a word longer than the
        // text before `start`.
        if (start < word.size()) {
            continue;
        }
        const size_t from = start - word.size();
        // The letter test keeps a word's tail from counting: "inversion 2.10" contains "version "
        // but has an "n" before it.
        if (chars.substr(from, word.size()) == word && (from == 0 || !is_ascii_letter(chars[from - 1]))) {
            return true;
        }
    }
    return false;
}

// The lengths of three groups of one to three digits joined by single points at `start`,
// or two after the word version, none when they do not stand there. Four groups are an
// IP address, and a last group of four digits makes a date; one of five or six digits is a
// build's number ("10.0.19045").
std::vector<size_t> dotted_groups(std::u32string_view chars, size_t start) {
    std::vector<size_t> groups;
    size_t p = start;
    while (true) {
        const size_t end = common::digit_run_end(chars, p);
        // The longer group is allowed only in third place: "10.0.19045" gives 2, 1 and 5, while
        // "10.19045" is refused at its second group.
        const bool build = groups.size() == 2 && end - p >= 5 && end - p <= 6;
        if (end == p || (end - p > 3 && !build) || groups.size() == 4) {
            return {};
        }
        groups.push_back(end - p);
        // A point with no digit after it ends the number, so the full stop in "4.2.1." is left out
        // and the groups are still 1, 1 and 1.
        if (!char_at(chars, end, U'.') || !digit_at(chars, end + 1)) {
            break;
        }
        p = end + 1;
    }
    const bool version = groups.size() == 2 && after_version_word(chars, start);
    return groups.size() == 3 || version ? groups : std::vector<size_t>{};
}

}  // namespace

// Turns the fields of one time or date into words by writing them as a tag, parsing it and calling
// the verbalizer for its class. Gives nothing when the text does not parse to exactly one token
// with one nested field, or when the class is neither time nor date.
std::optional<std::string> verbalize_fields(std::string_view cls, std::string_view body) {
    const std::string text = std::string(cls) + " { " + std::string(body) + " } ";
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(text);
    if (!tokens || tokens->size() != 1 || (*tokens)[0].size() != 1 ||
        (*tokens)[0][0].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const tag::Field & field = (*tokens)[0][0];
    if (field.key == "time") {
        return verbalizers::time::time(field.value.dict);
    }
    if (field.key == "date") {
        return verbalizers::date::date(field.value.dict);
    }
    return std::nullopt;
}

// Every clock time at `start` in words, with its end. All get weight 0, so a range built from them
// adds nothing of its own to the base weight. A reading that cannot be verbalized is dropped.
std::vector<Words> time_final(std::u32string_view chars, size_t start) {
    std::vector<Words> out;
    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
    time::time_spans(
        chars, start, [](size_t) { return true; },
        [&](size_t end, const time::TimeR & reading) {
            if (std::optional<std::string> words = verbalize_fields("time", time::fields(chars, reading))) {
                out.push_back({std::move(*words), end, 0});
            }
        });
    return out;
}

// Readings of a year written with exactly `digits` digits, with or without a plural "s". For
// "1990s" at 0 the accepted ends are 4 and 5; without the "s" both ends are 4. Fewer digits than
// asked for give an empty list.
std::vector<Words> date_years(std::u32string_view chars, size_t start, size_t digits) {
    std::vector<Words> out;
    for (size_t i = 0; i < digits; ++i) {
        if (!digit_at(chars, start + i)) {
            return out;
        }
    }
    const size_t plain = start + digits;
    const size_t plural = char_at(chars, plain, U's') ? plain + 1 : plain;
    graph_utils::Outs<date::DateR> dates;
    {
        // The guard covers only the scan: the field text of the entries must be filled in here,
        // because it is verbalized below.
        const lazy::Restore guard(false, lazy::NO_TARGET, 0);
        date::date_spans(chars, start, [&](size_t e) { return e == plain || e == plural; }, dates);
    }
    for (const auto & entry : dates.entries) {
        // The ends are checked again here, so a reading that stops elsewhere never reaches the
        // callers, which rely on one of these two ends.
        if (entry.end != plain && entry.end != plural) {
            continue;
        }
        if (std::optional<std::string> words = verbalize_fields("date", entry.text)) {
            out.push_back({std::move(*words), entry.end, entry.weight});
        }
    }
    return out;
}

// Reads the whole run of digits and commas at `start` as one cardinal and returns its name, the
// end of the run and its weight. The run is never shortened to find a reading: if the cardinal
// grammar refuses it, the result is empty.
std::optional<Words> with_and(std::u32string_view chars, size_t start) {
    if (!digit_at(chars, start)) {
        return std::nullopt;
    }
    size_t i = start;
    while (i < chars.size() && (is_ascii_digit(chars[i]) || chars[i] == U',')) {
        ++i;
    }
    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
    std::optional<std::pair<std::string, int64_t>> reading = cardinal::graph_with_and_best(slice(chars, start, i));
    if (!reading) {
        return std::nullopt;
    }
    return Words{std::move(reading->first), i, reading->second};
}

// A release's stage written onto its version's last number at p ("beta" of "1.0.2beta", "rc1" of
// "2.3.1rc1"), with up to three digits of its count, and no letter or digit after it.
std::optional<Words> release_stage(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view STAGES[] = {U"alpha", U"beta", U"rc"};
    for (const std::u32string_view stage : STAGES) {
        if (!follows(chars, p, stage)) {
            continue;
        }
        const size_t count = p + stage.size();
        const size_t end = common::digit_run_end(chars, count);
        // For "rc1" the count starts two characters in and is one digit long. "rc1234" has too
        // many digits and "betas" goes on with a letter, so both are refused outright.
        if (end - count > 3 || (end < chars.size() && is_ascii_letter(chars[end]))) {
            return std::nullopt;
        }
        std::string words = text::encode_utf8(stage);
        if (end > count) {
            words += " " + cardinal::graph_with_and_best(slice(chars, count, end))->first;
        }
        return Words{std::move(words), end, 0};
    }
    return std::nullopt;
}

// A whole hour of the clock at p, 1 to 24, that no minutes follow ("5" of "9:30-5").
std::optional<Words> bare_hour(std::u32string_view chars, size_t p) {
    const size_t end = common::digit_run_end(chars, p);
    // Minutes or decimals after the digits rule the hour out, as in "9:30" or "9.5", but "9." at
    // the end of a sentence passes. A leading zero is refused too, which leaves 1 as the lowest
    // hour.
    if (end == p || end - p > 2 || chars[p] == U'0' || char_at(chars, end, U':') ||
        ((char_at(chars, end, U'.') || char_at(chars, end, U',')) && digit_at(chars, end + 1))) {
        return std::nullopt;
    }
    const int hour = std::stoi(std::string(slice(chars, p, end)));
    // The length test above keeps the number to two digits, so "24" passes and "25" to "99" are
    // dropped here.
    return hour <= 24 ? with_and(chars, p) : std::nullopt;
}

void Range::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const char32_t c = chars[start];
    const std::u32string_view stretch = chars.substr(start, ENTRY_STRETCH);
    const bool digit = is_ascii_digit(c);
    const bool dash = digit && stretch.find(U'-') != std::u32string_view::npos;
    const bool en_dash = digit && stretch.find(U'\u2013') != std::u32string_view::npos;
    const std::vector<size_t> groups = digit ? dotted_groups(chars, start) : std::vector<size_t>{};
    // A digit goes on only if a dash, a plus sign, three dots or version groups are in view; plain
    // numbers leave here before any costly scan.
    if (digit && !dash && !en_dash && groups.empty() && stretch.find(U'+') == std::u32string_view::npos &&
        stretch.find(U"...") == std::u32string_view::npos) {
        return;
    }
    // Letters need a dash in view, since they can only begin a month or a prefix such as "pre-".
    // The exceptions are "m", which passes the next test without one, and "~", which is no letter.
    const bool month_dash = is_ascii_letter(c) && stretch.find_first_of(U"-\u2013") != std::u32string_view::npos;
    if (!digit && c != U'm' && c != U'~' && !month_dash) {
        return;
    }
    graph_utils::Outs<> readings;
    // Weights given here are relative; WEIGHT is added to all of them in the last loop.
    const auto add = [&](std::string words, size_t end, int64_t weight) {
        readings.add(end, weight, std::move(words));
    };

    if (dash || en_dash) {
        // A hyphen or an en dash after the first clock time: "18:00 – 24:00".
        bool hyphen = false;
        // This first pass looks only at where the clock times end. Their words are built, for both
        // sides, only if a dash follows at least one of them.
        time::time_spans(
            chars, start, [](size_t) { return true; },
            [&](size_t end, const time::TimeR &) {
                const size_t e = char_at(chars, end, U' ') ? end + 1 : end;
                hyphen = hyphen || char_at(chars, e, U'-') || char_at(chars, e, U'\u2013');
            });
        if (hyphen) {
            for (const Words & t1 : time_final(chars, start)) {
                // Each reading of the first time is paired with each reading after the dash, so an
                // ambiguous time yields several candidates, possibly with different ends.
                for (size_t s : second_starts(chars, t1.end)) {
                    for (const Words & t2 : time_final(chars, s)) {
                        add(t1.words + " to " + t2.words, t2.end, 0);
                    }
                    // "9:30-5": a clock time to a whole hour.
                    if (const std::optional<Words> h2 = bare_hour(chars, s)) {
                        add(t1.words + " to " + h2->words, h2->end, 0);
                    }
                }
            }
        }
        // "9-5:30": a whole hour to a clock time.
        if (const std::optional<Words> h1 = bare_hour(chars, start)) {
            for (size_t s : second_starts(chars, h1->end)) {
                for (const Words & t2 : time_final(chars, s)) {
                    add(h1->words + " to " + t2.words, t2.end, 0);
                }
            }
        }
    }

    if (digit) {
        const auto dash_after = [&](size_t p) { return !second_starts(chars, p).empty(); };
        // Looks for the dash straight after four characters, or after five when the fifth is a
        // plural "s" as in "1990s-2000s", before paying for a date scan.
        if (dash_after(start + 4) || (char_at(chars, start + 4, U's') && dash_after(start + 5))) {
            for (const Words & y1 : date_years(chars, start, 4)) {
                for (size_t s : second_starts(chars, y1.end)) {
                    for (size_t digits : {size_t{4}, size_t{2}}) {
                        for (const Words & y2 : date_years(chars, s, digits)) {
                            add(y1.words + " to " + y2.words, y2.end, y1.weight + y2.weight);
                        }
                    }
                    // A two-digit second end is also read as a plain number, next to any year
                    // reading found above: "2010-12" ends in the name of 12.
                    if (digit_at(chars, s) && digit_at(chars, s + 1)) {
                        const lazy::Restore guard(false, lazy::NO_TARGET, 0);
                        // "2008-09": the zero of the second year is oh; "1999-00" ends in two thousand.
                        const bool new_century = follows(chars, s, U"00") && follows(chars, start + 2, U"99") &&
                                                 follows(chars, start, U"19");
                        // For "1999-00" all three tests of new_century hold. In "2008-09" the
                        // second part starts with 0, so ties2 gets 0 and 9. When neither way gives
                        // words, the cardinal below is tried.
                        const std::optional<std::string> oh =
                            new_century        ? std::optional<std::string>("two thousand")
                            : chars[s] == U'0' ? date::ties2(0, static_cast<int>(chars[s + 1] - U'0'))
                                               : std::nullopt;
                        if (oh) {
                            add(y1.words + " to " + *oh, s + 2, y1.weight);
                        } else if (const auto n = cardinal::graph_with_and_best(slice(chars, s, s + 2))) {
                            add(y1.words + " to " + n->first, s + 2, n->second + y1.weight);
                        }
                    }
                }
            }
        }
    }

    // "800–1050 AD", "753–509 BC": two years of three or four digits before their era.
    if (digit) {
        // Only three or four digits count as a year here, and of several readings of a four-digit
        // year the first is taken.
        const auto era_year = [&](size_t at, size_t end) -> std::optional<std::string> {
            if (end == at + 3) {
                return date::three_digit_year(chars, at);
            }
            const std::vector<Words> years = end == at + 4 ? date_years(chars, at, 4) : std::vector<Words>();
            return years.empty() ? std::nullopt : std::optional<std::string>(years.front().words);
        };
        size_t first_end = start;
        // Stops after five digits, one more than a year can have: a longer number then has length
        // five and era_year refuses it.
        while (digit_at(chars, first_end) && first_end < start + 5) {
            ++first_end;
        }
        for (size_t s : second_starts(chars, first_end)) {
            size_t second_end = s;
            while (digit_at(chars, second_end) && second_end < s + 5) {
                ++second_end;
            }
            const std::optional<std::string> from = era_year(start, first_end);
            const std::optional<std::string> to = from ? era_year(s, second_end) : std::nullopt;
            // (Before the plain range of the two counts, which they are not.)
            constexpr int64_t YEARS_BEFORE_COUNTS = -1000;
            // In "753–509 BC" the second year ends at 7, the space is at 7 and the era starts at
            // 8. The reading ends at 7, so the era itself stays outside it and is left for another
            // token.
            if (to && char_at(chars, second_end, U' ') && date::era_at(chars, second_end + 1)) {
                add(*from + " to " + *to, second_end, YEARS_BEFORE_COUNTS);
            }
        }
    }

    // A day range before a month name: 12-15 June, 1 - 3 March 2024 ("the 1st-3rd June" has its "the").
    if (dash) {
        const bool the_before =
            start >= 4 && (chars.substr(start - 4, 4) == U"the " || chars.substr(start - 4, 4) == U"The ");
        const std::string the = the_before ? "" : "the ";
        const auto dash_follows = [&](size_t e) { return !second_starts(chars, e).empty(); };
        // The filter lets through only day readings with a dash after them. For "12-15 June" the
        // callback gets day 12, and the scan for a full date then starts at "15".
        date::days_if(chars, start, dash_follows, [&](size_t e, const std::string &, uint8_t day) {
            for (size_t s : second_starts(chars, e)) {
                if (!digit_at(chars, s)) {
                    continue;
                }
                graph_utils::Outs<date::DateR> dates;
                {
                    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
                    date::date_spans(chars, s, [](size_t) { return true; }, dates);
                }
                for (const auto & entry : dates.entries) {
                    // The second end must be a date of kind 1 whose words begin with "the ", so
                    // that both sides match: "the twelfth to the ...". The range takes that date's
                    // weight alone, as the first day has none of its own.
                    if (entry.record.kind != 1) {
                        continue;
                    }
                    const std::optional<std::string> words = verbalize_fields("date", entry.text);
                    if (words && common::starts_with(*words, "the ")) {
                        add(the + verbalizers::ordinal::suffix(date::day_name(day)) + " to " + *words, entry.end,
                            entry.weight);
                    }
                }
            }
        });
    }

    // A day range after a month name: May 3-5, Oct. 3 - 5.
    if (month_dash) {
        graph_utils::Outs<date::DateR> dates;
        {
            const lazy::Restore guard(false, lazy::NO_TARGET, 0);
            date::date_spans(chars, start, [](size_t) { return true; }, dates);
        }
        for (const auto & entry : dates.entries) {
            // The first date needs a day and must not have a year, because a year between the two
            // days would break the pattern.
            if (entry.record.kind != 0 || entry.record.day == 0 || entry.record.year) {
                continue;
            }
            const std::optional<std::string> words = verbalize_fields("date", entry.text);
            if (!words) {
                continue;
            }
            for (size_t s : second_starts(chars, entry.end)) {
                // For "May 3-5" the words of "May 3" are kept and "to fifth" is added; the month
                // is not said again, and the weight stays that of the first date.
                date::days_if(chars, s, [](size_t) { return true; }, [&](size_t e, const std::string &, uint8_t day) {
                    add(*words + " to " + verbalizers::ordinal::suffix(date::day_name(day)), e, entry.weight);
                });
            }
            // "July 26–Aug. 11": a range into the next month.
            const size_t dash = char_at(chars, entry.end, U' ') ? entry.end + 1 : entry.end;
            // Unlike second_starts, this picks one start only, past the space if there is one. In
            // "July 26–Aug. 11" the first date ends at 7, the dash is at 7 and the second date
            // starts at 8.
            const size_t next = char_at(chars, dash + 1, U' ') ? dash + 2 : dash + 1;
            if (!char_at(chars, dash, U'-') && !char_at(chars, dash, U'\u2013')) {
                continue;
            }
            graph_utils::Outs<date::DateR> seconds;
            {
                const lazy::Restore guard(false, lazy::NO_TARGET, 0);
                date::date_spans(
                    chars, next, [](size_t) { return true; }, seconds);
            }
            for (const auto & second : seconds.entries) {
                // The second date needs a day too, but it may have a year, which then closes the
                // whole range.
                if (second.record.kind != 0 || second.record.day == 0) {
                    continue;
                }
                if (const std::optional<std::string> to = verbalize_fields("date", second.text)) {
                    add(*words + " to " + *to, second.end, entry.weight + second.weight);
                }
            }
        }
    }

    // The end of the digits and commas at `start`, used by the number ranges and by the sums
    // below. For a letter or "~" it equals `start`, and the digit tests keep those blocks from
    // running.
    size_t run = start;
    while (run < chars.size() && (is_ascii_digit(chars[run]) || chars[run] == U',')) {
        ++run;
    }
    // Two numbers joined by a hyphen or an en dash, with a blank on both sides or none: 25-30
    // minutes, pages 45 – 67, won 21-14. Not a longer chain of numbers ("978-3-16"), a decimal,
    // two years or a local telephone number ("555-1234").
    const size_t joint = char_at(chars, run, U' ') && char_at(chars, run + 2, U' ') ? run + 1 : run;
    const size_t second_start = joint == run ? run + 1 : run + 3;
    if (digit && (char_at(chars, joint, U'-') || char_at(chars, joint, U'\u2013')) && digit_at(chars, second_start)) {
        const std::optional<Words> a = with_and(chars, start);
        const std::optional<Words> b = with_and(chars, second_start);
        // Looks at what follows the second number. In "978-3-16" the "3" is followed by another
        // hyphen and in "1-2.5" the point has a digit after it, so both are refused; the full stop
        // in "won 21-14." is not.
        const auto joined_on = [&](size_t e) {
            return e < chars.size() &&
                   (chars[e] == U'-' || chars[e] == U'\u2013' ||
                    ((chars[e] == U'.' || chars[e] == U'/' || chars[e] == U':') && digit_at(chars, e + 1)));
        };
        const size_t first = run - start, second = b ? b->end - second_start : 0;
        // Two years read as years above. Four digits and four that are no years make a range where
        // they rise by less than a hundred or in hundreds ("6543–6550", "4500-5200"), and else stay,
        // as a telephone's eight digits do ("8123-4567").
        const auto value = [&](size_t from) { return std::stoul(std::string(slice(chars, from, from + 4))); };
        const bool four_and_four = first == 4 && second == 4;
        const unsigned long low = four_and_four ? value(start) : 0, high = four_and_four ? value(second_start) : 0;
        // "6543–6550" rises by 7 and "4500-5200" goes from one full hundred to another, so both
        // count. "1234-1400" rises by 166 from no full hundred, and "8123-4567" falls, so neither
        // does.
        const bool rising_count = low < high && (high - low < 100 || (low % 100 == 0 && high % 100 == 0));
        // Despite its name this also holds for two four-digit numbers that are no rising count, so
        // they get no range either. Four digits and two are always left to the year readings
        // above.
        const bool years =
            (first == 4 && second == 2) || (four_and_four && (!date_years(chars, start, 4).empty() || !rising_count));
        const bool local_number =
            common::local_telephone_shape(chars.substr(start, first), chars.substr(second_start, second));
        // "60601-1234": a ZIP code and its four more digits, digit by digit.
        const bool zip = first == 5 && second == 4;
        // This shape is tested before the plain range and never falls through to it: if the digits
        // have no reading one by one, nothing is added.
        if (a && b && a->end == run && !joined_on(b->end) && zip) {
            const auto code = cardinal::single_digits(slice(chars, start, run));
            const auto more = cardinal::single_digits(slice(chars, second_start, b->end));
            if (code && more) {
                add(*code + ", " + *more, b->end, a->weight + b->weight);
            }
        } else if (a && b && a->end == run && !joined_on(b->end) && !years && !local_number) {
            add(a->words + " to " + b->words, b->end, a->weight + b->weight);
        }
    }

    const bool sum = digit && (follows(chars, run, U"+") || follows(chars, run, U"...") ||
                               follows(chars, run, U" + ") || follows(chars, run, U" ... "));
    if (sum) {
        if (const std::optional<Words> a = with_and(chars, start)) {
            for (std::u32string_view sep : {std::u32string_view(U"+"), std::u32string_view(U" + ")}) {
                // A chain grows one term at a time, and every stage is a candidate: "1+2+3" gives
                // "one plus two" and then "one plus two plus three". A chain keeps to one spacing
                // of the sign, so "1+2 + 3" stops after the 2.
                std::vector<Words> work = {*a};
                while (!work.empty()) {
                    const Words item = std::move(work.back());
                    work.pop_back();
                    if (!follows(chars, item.end, sep)) {
                        continue;
                    }
                    if (const std::optional<Words> b = with_and(chars, item.end + sep.size())) {
                        Words chain{item.words + " plus " + b->words, b->end, item.weight + b->weight};
                        add(chain.words, chain.end, chain.weight);
                        work.push_back(std::move(chain));
                    }
                }
            }
            // Dots join just two numbers; there is no chain as there is for the plus sign.
            for (std::u32string_view sep : {std::u32string_view(U"..."), std::u32string_view(U" ... ")}) {
                if (!follows(chars, a->end, sep)) {
                    continue;
                }
                if (const std::optional<Words> b = with_and(chars, a->end + sep.size())) {
                    add(a->words + " ... " + b->words, b->end, a->weight + b->weight);
                }
            }
        }
    }

    // A section or version number: 4.2.1, 3.11.4; version 2.10 before its decimal reading.
    if (!groups.empty()) {
        std::string words;
        int64_t weight = groups.size() == 2 ? VERSION_WEIGHT : 0;
        size_t p = start;
        for (size_t length : groups) {
            const lazy::Restore guard(false, lazy::NO_TARGET, 0);
            const std::string digits(slice(chars, p, p + length));
            std::optional<std::pair<std::string, int64_t>> n;
            // A group of zeros alone is not zero-led and is read as an ordinary number. All
            // leading zeros together give a single "oh", so "007" becomes "oh seven".
            const bool zero_led = length >= 2 && digits[0] == '0' && digits.find_first_not_of('0') != std::string::npos;
            if (zero_led && length < 4) {
                // "22.04.3": a group led by a zero, twenty two oh four.
                if (auto rest = cardinal::graph_with_and_best(digits.substr(digits.find_first_not_of('0')))) {
                    n.emplace("oh " + rest->first, rest->second);
                }
            } else if (length < 5) {
                n = cardinal::graph_with_and_best(digits);
            } else if (std::optional<std::string> one_by_one = cardinal::single_digits(digits)) {
                n.emplace(std::move(*one_by_one), 0);  // a build's number digit by digit
            }
            if (!n) {
                // One unreadable group discards the whole version: both calls of add below need
                // words that are not empty.
                words.clear();
                break;
            }
            words += (words.empty() ? "" : " point ") + n->first;
            weight += n->second;
            p += length + 1;
        }
        // "1.0.2b": a release's letter after its last number; "1.0.2beta", "2.3.1rc1": its stage.
        const size_t last = p - 1;
        const bool letter = groups.size() == 3 && last < chars.size() && chars[last] >= U'a' && chars[last] <= U'z' &&
                            (last + 1 == chars.size() || !is_ascii_letter(chars[last + 1]));
        // A stage wins over a single letter and is also allowed on two groups after a version
        // word, where a letter is not.
        const std::optional<Words> stage = groups.size() >= 2 ? release_stage(chars, last) : std::nullopt;
        if (!words.empty() && stage) {
            add(words + " " + stage->words, stage->end, weight);
        } else if (!words.empty()) {
            add(letter ? words + " " + static_cast<char>(chars[last]) : words, letter ? last + 1 : last, weight);
        }
    }

    // "mid-2024", "pre-2020", "the early-2000s": a year joined to the word before it.
    static constexpr std::u32string_view YEAR_PREFIXES[] = {U"mid-",  U"Mid-",   U"pre-",   U"Pre-",  U"post-",
                                                            U"Post-", U"early-", U"Early-", U"late-", U"Late-"};
    for (std::u32string_view prefix : YEAR_PREFIXES) {
        if (!follows(chars, start, prefix)) {
            continue;
        }
        // The hyphen is left out of the word and its case is kept: "Mid-2024" gives "Mid", and the
        // year is read from the fifth character on.
        const std::string word = slice(chars, start, start + prefix.size() - 1);
        for (size_t digits : {size_t{4}, size_t{2}}) {
            for (const Words & y : date_years(chars, start + prefix.size(), digits)) {
                add(word + " " + y.words, y.end, y.weight);
            }
        }
    }

    // A clock time and a plain number are tried independently, so both can be offered for the same
    // sign, with different ends.
    if (c == U'~') {
        for (const Words & t : time_final(chars, start + 1)) {
            add("approximately " + t.words, t.end, 0);
        }
        if (const std::optional<Words> n = with_and(chars, start + 1)) {
            add("approximately " + n->words, n->end, n->weight);
        }
    }

    // keep_end may still turn down an end here. In lazy mode the words have been built but are
    // left out of the candidate; only its end and weight go into the lattice.
    for (const auto & r : readings.entries) {
        if (lazy::keep_end(chars, r.end)) {
            out.push_back({lazy::LAZY ? std::string() : name_field(r.text), r.end, r.weight + WEIGHT, 0});
        }
    }
}

// Nothing is recorded for each reading, so the text comes from running candidates again. For the
// same text and start it must therefore give the same ends and weights as before.
void Range::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    lazy::rerun(*this, 0, chars, start, candidate);
}

}  // namespace talvex_textnorm::lang::en::taggers::range
