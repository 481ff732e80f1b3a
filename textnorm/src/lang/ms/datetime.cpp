// The clock-time and date steps of the Malay scanner.

#include "../common.h"
#include "calendar.h"
#include "classify.h"
#include "lazy.h"
#include "lookup.h"
#include "number.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::ms {

namespace {

using common::ends_with;
using common::starts_with;

// The spoken words of one clock reading. An absent minutes or seconds means that part is not said.
// While candidates are only being collected the strings may be empty, so test presence, not
// content.
struct Clock {
    std::string                hours;
    std::optional<std::string> minutes;
    std::optional<std::string> seconds;
};

// One era mark. `written` must equal the whole text after the number, case included.
// `after_prefix_only` holds back the one-letter marks, which could stand for other things after a
// bare number; the same flag picks the marks that may follow "abad ke-".
struct Era {
    std::string_view written;
    std::string_view words;
    bool             after_prefix_only;
};

// The written forms are all different, so a text matches at most one row and gives at most one era
// tag.
constexpr std::array<Era, 14> ERAS = {{
    {"SM", "sebelum Masehi", false},   {"BC", "sebelum Masehi", false},     {"BCE", "sebelum Masehi", false},
    {"S.M.", "sebelum Masehi", false}, {"B.C.", "sebelum Masehi", false},   {"B.C.E.", "sebelum Masehi", false},
    {"AD", "Masehi", false},           {"CE", "Masehi", false},             {"A.D.", "Masehi", false},
    {"C.E.", "Masehi", false},         {"EU", "Era Umum", false},           {"SEU", "sebelum Era Umum", false},
    {"M", "Masehi", true},             {"H", "Hijrah", true},
}};

// The periods of the day as written after a time, in full or short ("ptg"), and as said.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> DAY_PERIODS = {{
    {"pagi", "pagi"},
    {"tengahari", "tengahari"},
    {"petang", "petang"},
    {"malam", "malam"},
    {"pg", "pagi"},
    {"ptg", "petang"},
    {"mlm", "malam"},
    {"tengah hari", "tengah hari"},
    {"tengah malam", "tengah malam"},
    {"tgh hari", "tengah hari"},
    {"tgh mlm", "tengah malam"},
    {"tgh", "tengah hari"},
}};

// The day period written as `word`, as said; empty when it names none.
std::string_view day_period(std::string_view word) {
    // The match is exact, case included. The returned view points into the constant table, so it
    // stays valid after the caller cuts its own text.
    for (const auto & [written, said] : DAY_PERIODS) {
        if (word == written) {
            return said;
        }
    }
    return {};
}

// A year of four digits from 1000 to 2999, read as a cardinal.
std::optional<std::string> four_digit_year(std::string_view text) {
    // Only the length and first digit are checked here; the other three characters are left to
    // number::cardinal, whose absent result is passed on.
    if (text.size() != 4 || (text[0] != '1' && text[0] != '2')) {
        return std::nullopt;
    }
    return number::cardinal(text);
}

// A month name, or an abbreviation with or without one full stop after it.
std::optional<std::string_view> month_word(std::string_view word) {
    // Full names go first with the word untouched; only the abbreviation lookup drops a stop. Just
    // one is dropped, so "Jan.." is looked up as "Jan.", and a lone "." becomes an empty key,
    // which lookup refuses.
    if (std::optional<std::string_view> name = lookup(Table::MONTHS, word)) {
        return name;
    }
    if (ends_with(word, ".")) {
        word.remove_suffix(1);
    }
    return lookup(Table::MONTH_ABBREVIATIONS, word);
}

// Drops at most one blank, on the side that faces a range's dash: `front` is true for the right
// side and false for the left. "9.00 - 5.00" thus gives "9.00" and "5.00", while a second blank
// would stay and reach the clock reader.
std::string_view drop_one(std::string_view text, bool front) {
    if (front && starts_with(text, " ")) {
        text.remove_prefix(1);
    } else if (!front && ends_with(text, " ")) {
        text.remove_suffix(1);
    }
    return text;
}

// A whole range goes into the single hours field, so the word "minit" has to be written here
// instead of coming from a minutes field.
std::string range_side(const calendar::HourMinutes & side) {
    std::string out = side.hours;
    if (side.minutes) {
        out.append(" ").append(*side.minutes).append(" minit");
    }
    return out;
}

// Splits at every `separator` into exactly three parts.
std::optional<std::array<std::string_view, 3>> three_parts(std::string_view text, char separator) {
    const size_t a = text.find(separator);
    const size_t b = a == std::string_view::npos ? a : text.find(separator, a + 1);
    // The first test must come before the second: with no second separator, b + 1 would wrap round
    // to 0 and search from the start. A third separator refuses the text.
    if (b == std::string_view::npos || text.find(separator, b + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    // For "10:30:00" the separators are at 2 and 5, giving "10", "30" and "00". Parts may be
    // empty, as in "//", and are left for the readers of each part to judge.
    return std::array<std::string_view, 3>{text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1)};
}

// The blank-separated words of a text, up to one more than a date has.
std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    size_t from = 0;
    for (;;) {
        const size_t blank = text.find(' ', from);
        // Without a further blank the count is huge and substr stops at the end of the text. Two
        // blanks in a row give an empty word.
        words.push_back(text.substr(from, blank - from));
        // The fourth word is kept only so that the size shows the text is too long: callers accept
        // two or three words, so four match nothing.
        if (blank == std::string_view::npos || words.size() > 3) {
            return words;
        }
        from = blank + 1;
    }
}

// Collects date tags in the order they are found. During recognition each tag is an empty string,
// so the number and order of readings are the same as when the words are built.
class DateTags {
public:
    // The fields are views, needed only until this call returns. The tag is added before the
    // recognition check, because the caller counts entries even when they are blank.
    void add(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
        tags_.emplace_back();
        if (lazy::recognizing()) {
            return;
        }
        common::TagWriter tag(tags_.back(), "date");
        for (const auto & field : fields) {
            tag.field(field.first, field.second);
        }
        tag.close();
    }
    // Moves the tags out, so it must be the last call on the object.
    std::vector<std::string> done() { return std::move(tags_); }

private:
    std::vector<std::string> tags_;
};

}  // namespace

// Peels the text from both ends before reading digits: first a zone, then a prefix, then a day
// period. "pukul 10.30 pagi" is left as "10.30". Each reader then tries the same remainder, and
// clocks are tagged before ranges. The recognition flag changes only the contents of the tags, not
// their count or order, which must hold because a chosen reading is produced by running the step
// again.
std::vector<std::string> time_tags(std::string_view t) {
    std::optional<std::string_view> zone;
    const size_t last_blank = t.rfind(' ');
    if (last_blank != std::string_view::npos) {
        zone = lookup(Table::ZONES, t.substr(last_blank + 1));
        if (zone) {
            t = t.substr(0, last_blank);
        }
    }
    std::optional<std::string_view> prefix_field;
    bool prefixed = false;
    for (std::string_view prefix : {"pukul ", "Pukul ", "pkl. ", "pkl ", "jam ", "Jam "}) {
        if (starts_with(t, prefix)) {
            t.remove_prefix(prefix.size());
            prefixed = true;
            // These three spellings are kept as a field, without their closing blank. The other
            // three only set `prefixed`, so the tag holds no trace of them.
            if (prefix == "jam " || prefix == "Jam " || prefix == "Pukul ") {
                prefix_field = prefix.substr(0, prefix.size() - 1);
            }
            break;
        }
    }
    // A day period after the time ("10.30 pagi") marks a full stop as the clock's, as a
    // prefix does; the period is said after the time.
    std::optional<std::string_view> period;
    bool short_period = false;
    size_t period_blank = t.rfind(' ');
    // Two words of the middle of the day or the night: "12.30 tengah malam".
    const size_t middle = period_blank == std::string_view::npos || period_blank == 0 ? std::string_view::npos
                                                                                      : t.rfind(' ', period_blank - 1);
    // The two-word form must win over its last word. In "12.30 tengah malam" the word "malam" is a
    // period too, and taking it alone would leave "12.30 tengah", which is no clock.
    if (middle != std::string_view::npos && !day_period(t.substr(middle + 1)).empty()) {
        period_blank = middle;
    }
    // A period is looked for only when no zone was taken, so after a zone the period word stays in
    // the text.
    if (!zone && period_blank != std::string_view::npos && !day_period(t.substr(period_blank + 1)).empty()) {
        period = day_period(t.substr(period_blank + 1));
        // True when the written form differs from the said one: "pg" against "pagi" is short,
        // "malam" against "malam" is not.
        short_period = *period != t.substr(period_blank + 1);
        t = t.substr(0, period_blank);
    }
    std::vector<Clock> clocks;
    // An hour alone is a clock's after its prefix or before its short day period ("10 pg"), not
    // before a word ("5 malam berturut-turut").
    if (prefixed || short_period) {
        if (std::optional<std::string> hours = calendar::hour(t)) {
            clocks.push_back({std::move(*hours), std::nullopt, std::nullopt});
        }
    }
    if (const std::optional<std::array<std::string_view, 3>> parts = three_parts(t, ':')) {
        // Each part is read only if the one before it was valid, so a present `seconds` proves all
        // three. The colons are enough here; no prefix or period is needed.
        std::optional<std::string> hours = calendar::hour((*parts)[0]);
        std::optional<std::string> minutes = hours ? calendar::sixty((*parts)[1]) : std::nullopt;
        std::optional<std::string> seconds = minutes ? calendar::sixty((*parts)[2]) : std::nullopt;
        // Seconds of "00" are not said, as minutes of "00" are not: 10:30:00 reads as 10:30.
        if (seconds) {
            clocks.push_back({std::move(*hours), (*parts)[1] == "00" ? std::nullopt : std::move(minutes),
                              (*parts)[2] == "00" ? std::nullopt : std::move(seconds)});
        }
    }
    // Four digits after a clock's prefix or before a zone are a time of day: "0600 UTC" pukul
    // enam U T C.
    if ((zone || prefixed) && t.size() == 4 && common::all_ascii_digits(t)) {
        // The first digit may not exceed 2. "0600" splits into "06" and "00"; when the minutes
        // come back as empty words they are left out, so only the hour is said.
        std::optional<std::string> hours = t[0] <= '2' ? calendar::hour(t.substr(0, 2)) : std::nullopt;
        std::optional<std::string> minutes = hours ? calendar::sixty(t.substr(2)) : std::nullopt;
        if (minutes) {
            clocks.push_back({std::move(*hours), minutes->empty() ? std::nullopt : std::move(minutes), std::nullopt});
        }
    }
    // The second argument is true when something besides the digits marks a clock, or when the
    // text ends in ".00": a bare "10.30" passes false, "10.00" passes true.
    if (std::optional<calendar::HourMinutes> hm = calendar::hm(t, prefixed || period || ends_with(t, ".00"))) {
        clocks.push_back({std::move(hm->hours), std::move(hm->minutes), std::nullopt});
    }
    std::vector<std::string> ranges;
    // The en dash takes three bytes in UTF-8, so the right side starts at dash.size() past the
    // match, not one byte on.
    for (std::string_view dash : {"-", "\u2013"}) {
        const size_t at = t.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        // The first side may carry its own day period: "9.00 pagi-5.00 petang".
        std::string_view left = drop_one(t.substr(0, at), false);
        // The left side's period is looked for only when the whole text ended in one. In "9.00
        // pagi-5.00 petang" "petang" is already cut off, the left side is "9.00 pagi", and "pagi"
        // is taken from it here.
        const size_t left_blank = period ? left.rfind(' ') : std::string_view::npos;
        const std::string_view left_period =
            left_blank != std::string_view::npos ? day_period(left.substr(left_blank + 1)) : std::string_view();
        if (!left_period.empty()) {
            left = left.substr(0, left_blank);
        }
        // With a day period on both sides an hour alone is a clock's: "9 pagi-6 petang".
        const auto side = [&](std::string_view text) -> std::optional<calendar::HourMinutes> {
            // The flag is always true here, as the dash already makes a range of clocks. The
            // fallback to an hour alone serves both sides but depends on the left period: in "9
            // pagi-6 petang" it reads both "9" and "6".
            if (std::optional<calendar::HourMinutes> hm = calendar::hm(text, true)) {
                return hm;
            }
            std::optional<std::string> hours = left_period.empty() ? std::nullopt : calendar::hour(text);
            return hours ? std::optional<calendar::HourMinutes>({std::move(*hours), std::nullopt}) : std::nullopt;
        };
        const std::optional<calendar::HourMinutes> a = side(left);
        const std::optional<calendar::HourMinutes> b =
            a ? side(drop_one(t.substr(at + dash.size()), true)) : std::nullopt;
        if (b) {
            // The left period is written into the range's words, while the right one follows as
            // its own token in tag_of. An empty string still stands for the range during
            // recognition.
            ranges.push_back(lazy::recognizing() ? std::string()
                                                 : range_side(*a) + (left_period.empty() ? "" : " ") +
                                                       std::string(left_period) + " hingga pukul " + range_side(*b));
        }
    }
    std::vector<std::string> tags;
    // Exactly one of the two pointers is set: a clock fills up to three fields, a range only the
    // hours.
    const auto tag_of = [&](const Clock * clock, const std::string * range) {
        tags.emplace_back();
        if (lazy::recognizing()) {
            return;
        }
        common::TagWriter tag(tags.back(), "time");
        if (prefix_field) {
            tag.field("prefix", *prefix_field);
        }
        tag.field("hours", clock ? clock->hours : *range);
        if (clock && clock->minutes) {
            tag.field("minutes", *clock->minutes);
        }
        if (clock && clock->seconds) {
            tag.field("seconds", *clock->seconds);
        }
        if (zone) {
            tag.field("zone", common::nbsp_for_blanks(*zone));
        }
        tag.preserve_order();
        tag.close();
        // The period is a second token in the same string, so time and period remain one reading.
        // It is appended after close() because the writer fills that same string.
        if (period) {
            tags.back().append(common::TOKEN_BREAK);
            common::field(tags.back(), "name", common::nbsp_for_blanks(*period));
        }
    };
    for (const Clock & clock : clocks) {
        tag_of(&clock, nullptr);
    }
    for (const std::string & range : ranges) {
        tag_of(nullptr, &range);
    }
    return tags;
}

// Tries each shape of date in turn: slash pairs, three numbers, month names, decades and eras. A
// match does not stop the later steps, so one text may give several tags, and their order is part
// of the result.
std::vector<std::string> date_tags(std::string_view t, bool after_day_word) {
    DateTags tags;
    // A day past 12 and a month over a slash, as no fraction in daily use reads:
    // "29/12" is dua puluh sembilan Disember; so is any day after a day of the week or "pada"
    // ("Rabu (12/6)", "pada 12/3").
    if (const size_t slash = t.find('/'); slash != std::string_view::npos && t.find('/', slash + 1) == t.npos) {
        const std::string_view a = t.substr(0, slash);
        const std::optional<std::string> day = calendar::day(a);
        const std::optional<std::string_view> month = day ? calendar::month(t.substr(slash + 1)) : std::nullopt;
        // Comparing as text equals comparing as numbers only because both sides have two digits.
        // "29/12" passes, while "9/6" and "12/6" need the day word before them.
        if (month && ((a.size() == 2 && a > "12") || after_day_word)) {
            tags.add({{"day", *day}, {"month", *month}});
        }
        // A month and a year from 1900 to 2099, as a label or a card writes them: "12/2027"
        // Disember dua ribu dua puluh tujuh.
        const std::string_view y = t.substr(slash + 1);
        // The month may take at most two characters, and the year must start with 19 or 20,
        // narrower than four_digit_year allows, so "3/1500" gives no date here.
        const std::optional<std::string_view> alone = slash <= 2 ? calendar::month(a) : std::nullopt;
        const std::optional<std::string> year =
            alone && (starts_with(y, "19") || starts_with(y, "20")) ? four_digit_year(y) : std::nullopt;
        if (year) {
            tags.add({{"month", *alone}, {"year", *year}});
        }
    }
    for (char separator : {'/', '-', '.'}) {
        // Both separators must be the same character, so "12/6-2024" is not split.
        const std::optional<std::array<std::string_view, 3>> parts = three_parts(t, separator);
        if (!parts) {
            continue;
        }
        const auto [a, b, c] = *parts;
        const std::optional<std::string> day = calendar::day(a);
        const std::optional<std::string_view> month = day ? calendar::month(b) : std::nullopt;
        // A year has two digits, or four starting with 1 or 2; three are refused. A two-digit year
        // is read as it stands, with no century added: "24" is just twenty-four.
        const std::optional<std::string> year =
            month && (c.size() == 2 || (c.size() == 4 && (c[0] == '1' || c[0] == '2'))) ? number::cardinal(c)
                                                                                          : std::nullopt;
        if (year) {
            tags.add({{"day", *day}, {"month", *month}, {"year", *year}});
        }
        // Only the hyphen also allows the year first: "2024-06-12" gives year, month and day, with
        // the fields in that written order.
        if (separator == '-') {
            const std::optional<std::string> y = four_digit_year(a);
            const std::optional<std::string_view> m = y ? calendar::month(b) : std::nullopt;
            const std::optional<std::string> d = m ? calendar::day(c) : std::nullopt;
            if (d) {
                tags.add({{"year", *y}, {"month", *m}, {"day", *d}});
            }
        }
    }
    const std::vector<std::string_view> words = words_of(t);
    if (words.size() == 2 || words.size() == 3) {
        // "1hb Januari": the day with "hb", haribulan.
        const bool haribulan = ends_with(words[0], "hb");
        // The two bytes of "hb" are cut before the day is read, and the word "haribulan" is added
        // only if what remains is a valid day.
        std::optional<std::string> day = calendar::day(haribulan ? words[0].substr(0, words[0].size() - 2) : words[0]);
        if (day && haribulan) {
            *day += " haribulan";
        }
        const std::optional<std::string_view> month = day ? month_word(words[1]) : std::nullopt;
        if (month && words.size() == 2) {
            tags.add({{"day", *day}, {"month", *month}});
        } else if (month) {
            // With three words the last must be a year; otherwise nothing is added, not even the
            // day and month.
            if (const std::optional<std::string> year = four_digit_year(words[2])) {
                tags.add({{"day", *day}, {"month", *month}, {"year", *year}});
            }
        }
    }
    if (words.size() == 2) {
        const std::optional<std::string> year = four_digit_year(words[1]);
        const std::optional<std::string_view> month = year ? month_word(words[0]) : std::nullopt;
        if (month) {
            tags.add({{"month", *month}, {"year", *year}});
        }
    }
    std::string_view rest = t;
    std::string_view prefix;
    for (std::string_view p : {"tahun ", "Tahun ", "era ", "Era "}) {
        if (starts_with(rest, p)) {
            prefix = p;
            rest.remove_prefix(p.size());
            break;
        }
    }
    // All suffixes are tried, though "-an" also ends in "an" and "'s" in "s". This gives no double
    // reading: for "1990-an" the suffix "an" leaves "1990-", which does not end in 0.
    for (std::string_view suffix : {"-an", "an", "'s", "s"}) {
        if (!ends_with(rest, suffix)) {
            continue;
        }
        std::string_view n = rest.substr(0, rest.size() - suffix.size());
        bool apostrophe = false;
        for (std::string_view mark : {"'", "\u2019"}) {
            if (starts_with(n, mark)) {
                n.remove_prefix(mark.size());
                apostrophe = true;
                break;
            }
        }
        // A decade is a four-digit year ending in 0, or two digits such as "90". An apostrophe
        // stands for the dropped century, so "'90an" passes and "'1990an" does not; "00" is
        // refused.
        const bool shaped = ends_with(n, "0") && ((n.size() == 4 && !apostrophe && (n[0] == '1' || n[0] == '2')) ||
                                                  (n.size() == 2 && n[0] != '0'));
        if (const std::optional<std::string> words_of_number = shaped ? number::cardinal(n) : std::nullopt) {
            // Whichever suffix was written, "an" is said. The prefix still has its blank, so
            // nothing is needed between it and the number.
            const std::string year = lazy::recognizing() ? std::string() : std::string(prefix) + *words_of_number + "an";
            tags.add({{"year", year}});
        }
    }
    // Starts again from the full text, as the decade step removed its own prefix and this step
    // knows a different set.
    rest = t;
    prefix = {};
    for (std::string_view p : {"tahun ", "Tahun ", "abad ke-"}) {
        if (starts_with(rest, p)) {
            prefix = p;
            rest.remove_prefix(p.size());
            break;
        }
    }
    const size_t blank = rest.find(' ');
    // One to four characters before the first blank, with no leading zero. Everything after that
    // blank must be the era mark.
    if (blank != std::string_view::npos && blank >= 1 && blank <= 4 && rest[0] != '0') {
        const std::string_view era_word = rest.substr(blank + 1);
        const std::optional<std::string> y = number::cardinal(rest.substr(0, blank));
        for (const Era & era : ERAS) {
            if (!y || era.written != era_word) {
                continue;
            }
            const bool century = prefix == "abad ke-";
            // A year of the Hijra of four digits needs no "tahun" ("1 Ramadan 1446 H").
            const bool bare_hijra = era.written == "H" && blank == 4;
            // "500 SM" passes without a prefix; "500 M" needs "tahun", as does "622 H" with its
            // three digits, but "1446 H" does not. After "abad ke-" only "M" and "H" are taken.
            if ((era.after_prefix_only && prefix.empty() && !bare_hijra) || (century && !era.after_prefix_only)) {
                continue;
            }
            // "abad ke-" is said with the ordinal joined to its number: "abad kelima".
            const std::string_view said = century ? std::string_view("abad ke") : prefix;
            const std::string year =
                lazy::recognizing() ? std::string() : std::string(said) + *y + " " + std::string(era.words);
            tags.add({{"year", year}});
        }
    }
    return tags.done();
}

}  // namespace talvex_textnorm::lang::ms
