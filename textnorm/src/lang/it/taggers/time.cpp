#include "time.h"

#include "cardinal.h"
#include "range.h"

#include "../../common.h"

namespace talvex_textnorm::lang::it::taggers::time {

std::string tag(size_t end, unsigned hours, bool has_minutes, unsigned minutes, bool has_seconds, unsigned seconds) {
    std::string out;
    if (!targeted(end)) {
        return out;
    }
    common::TagWriter writer(out, "time");
    writer.field("hours", std::to_string(hours));
    if (has_minutes) {
        writer.field("minutes", std::to_string(minutes));
    }
    if (has_seconds) {
        writer.field("seconds", std::to_string(seconds));
        writer.preserve_order();
    }
    writer.close();
    return out;
}

std::optional<unsigned> minute(std::u32string_view text, size_t i) {
    if (i + 1 >= text.size() || !is_ascii_digit(text[i]) || !is_ascii_digit(text[i + 1])) {
        return std::nullopt;
    }
    const unsigned a = static_cast<unsigned>(text[i] - '0'), b = static_cast<unsigned>(text[i + 1] - '0');
    if (a >= 1 && a <= 5) {
        return 10 * a + b;
    }
    if (a == 0 && b != 0) {
        return b;
    }
    return std::nullopt;
}

namespace {

// Whether the word before the hour at p introduces a clock time ("alle 14.30", "ore 9.05"):
// only there is a full stop between hour and minutes a time, not a version or a section.
bool after_hour_word(std::u32string_view chars, size_t p) {
    static const std::u32string_view WORDS[] = {U"alle", U"dalle", U"delle", U"sulle", U"le", U"ore"};
    if (p < 2 || chars[p - 1] != ' ') {
        return false;
    }
    for (std::u32string_view word : WORDS) {
        const size_t length = word.size();
        if (p - 1 < length) {
            continue;
        }
        const size_t start = p - 1 - length;
        std::u32string written(chars.substr(start, length));
        if (written[0] >= 'A' && written[0] <= 'Z') {
            written[0] = written[0] - 'A' + 'a';
        }
        if (written == word && (start == 0 || !common::is_alphabetic(chars[start - 1]))) {
            return true;
        }
    }
    return false;
}

// The end of an hour of one or two digits, a full stop and two digits at `p` that no digit
// follows, or none.
std::optional<size_t> dotted_clock_end(std::u32string_view chars, size_t p) {
    const size_t stop = p + 1 < chars.size() && is_ascii_digit(chars[p + 1]) ? p + 2 : p + 1;
    const size_t end = stop + 3;
    if (p >= chars.size() || !is_ascii_digit(chars[p]) || end > chars.size() || chars[stop] != '.' ||
        !is_ascii_digit(chars[stop + 1]) || !is_ascii_digit(chars[stop + 2]) ||
        (end < chars.size() && is_ascii_digit(chars[end]))) {
        return std::nullopt;
    }
    return end;
}

// Whether the dotted hour at `p` is one end of a range of two, "8.30-12.30": a clock time
// without a word before it.
bool in_dotted_range(std::u32string_view chars, size_t p) {
    const auto dash = [&](size_t i) { return i < chars.size() && (chars[i] == '-' || chars[i] == 0x2013); };
    const std::optional<size_t> end = dotted_clock_end(chars, p);
    if (end && dash(*end) && dotted_clock_end(chars, *end + 1)) {
        return true;
    }
    for (const size_t back : {size_t{5}, size_t{6}}) {
        if (p >= back && dash(p - 1) && dotted_clock_end(chars, p - back) == p - 1 &&
            (p == back || !is_ascii_digit(chars[p - back - 1]))) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Whether a book of the Bible stands before `p` and one space: "Giovanni 3:16" is a chapter
// and a verse, no clock time.
bool after_bible_book(std::u32string_view chars, size_t p) {
    static const text::Table BOOKS = common::embedded_table("it-bible-books.tsv");
    if (p < 2 || chars[p - 1] != ' ') {
        return false;
    }
    size_t b = p - 1;
    while (b > 0 && common::is_alphabetic(chars[b - 1])) {
        --b;
    }
    return !BOOKS.exact(text::encode_utf8(chars.substr(b, p - 1 - b))).empty();
}

bool named_ratio(std::u32string_view chars, size_t p) {
    return common::named_ratio(chars, p, {U"dilui", U"rapport", U"proporzion", U"scala", U"miscel", U"ratio", U"swr"},
                               {U"di", U"in", U"a", U"al"})
        .has_value();
}

namespace {

// A count of 1 to 59 and its noun: un minuto, tre minuti.
std::string counted(const std::string & digits, const char * one, const char * many) {
    std::string words;
    if (digits == "1") {
        return one;
    }
    cardinal::words_into(digits, words);
    return words + many;
}

// Hours and minutes as a duration: un'ora e mezza, due ore e cinque minuti, quaranta minuti.
std::string duration(unsigned hours, unsigned minutes) {
    const std::string m = minutes == 30 ? "mezza" : counted(std::to_string(minutes), "un minuto", " minuti");
    if (hours == 0) {
        return m;
    }
    const std::string h = counted(std::to_string(hours), "un'ora", " ore");
    return minutes == 0 ? h : h + " e " + m;
}

void push_words(std::vector<lattice::Candidate> & out, size_t end, int64_t base, const std::string & words) {
    lattice::Candidate c{std::string(), end, base, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

// Parts of a duration with commas and a last "e": due ore, cinque minuti e trenta secondi.
std::string joined(const std::vector<std::string> & parts) {
    std::string words = parts[0];
    for (size_t k = 1; k < parts.size(); ++k) {
        words += (k + 1 == parts.size() ? " e " : ", ") + parts[k];
    }
    return words;
}

// Minutes and seconds with marks, 3'45": tre minuti e quarantacinque secondi. Seconds of
// twelve or more or with a leading zero are no inches.
void minutes_seconds(std::u32string_view chars, size_t p, int64_t base, std::vector<lattice::Candidate> & out) {
    const size_t mark = p + 1 < chars.size() && is_ascii_digit(chars[p + 1]) ? p + 2 : p + 1;
    const size_t end = mark + 4;
    const std::optional<unsigned> seconds = minute(chars, mark + 1);
    if ((p > 0 && common::is_alphanumeric(chars[p - 1])) || end > chars.size() ||
        !text::among(U"'\u2032", chars[mark]) || !text::among(U"\"\u2033", chars[mark + 3]) ||
        (!seconds && (chars[mark + 1] != '0' || chars[mark + 2] != '0')) || (chars[mark + 1] != '0' && *seconds < 12) ||
        common::is_alphanumeric(common::char_at(chars, end))) {
        return;
    }
    const std::string m = text::encode_utf8(chars.substr(p, mark - p));
    std::string words = counted(m[0] == '0' && m.size() > 1 ? m.substr(1) : m, "un minuto", " minuti");
    if (seconds) {
        words += " e " + counted(std::to_string(*seconds), "un secondo", " secondi");
    }
    push_words(out, end, base, words);
}

// Minutes with their mark after a word of a duration, "in ritardo di 20'", "cuocere per 10'":
// venti minuti, dieci minuti. The minute of a match, al 45', is an ordinal.
void plain_minutes(std::u32string_view chars, size_t p, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view WORDS[] = {U"ritardo di", U"per",  U"dopo",   U"Dopo", U"entro",
                                                    U"ogni",       U"Ogni", U"tra",    U"fra",  U"circa",
                                                    U"in",         U"In",   U"ultimi", U"primi"};
    const size_t mark = common::digit_run_end(chars, p);
    if (chars[p] == '0' || mark - p > 3 || !text::among(U"'\u2032", common::char_at(chars, mark)) ||
        common::is_alphanumeric(common::char_at(chars, mark + 1)) ||
        text::among(U"'\"\u2032\u2033", common::char_at(chars, mark + 1)) ||
        !common::any_word_before(chars, p, WORDS)) {
        return;
    }
    // Cheaper than the number and a closing quote: dopo 20'.
    push_words(out, mark + 1, base - 100000,
               counted(text::encode_utf8(chars.substr(p, mark - p)), "un minuto", " minuti"));
}

// A race time, 45:30, 1:23,45: quarantacinque minuti e trenta secondi, un minuto, ventitré
// secondi e quarantacinque centesimi; a pace, 5:30 min/km: cinque minuti e trenta secondi al
// chilometro.
void race(std::u32string_view chars, size_t p, int64_t base, std::vector<lattice::Candidate> & out) {
    std::optional<common::TimedRace> race = common::timed_race(chars, p);
    const std::optional<common::RaceTime> pace = race ? std::nullopt : common::pace_per_km(chars, p);
    if (pace) {
        race = common::TimedRace{pace->minutes, pace->seconds, "", pace->end};
    }
    if (!race) {
        return;
    }
    std::vector<std::string> parts;
    if (race->minutes != "0") {
        parts.push_back(counted(race->minutes, "un minuto", " minuti"));
    }
    if (race->seconds != "0") {
        parts.push_back(counted(race->seconds, "un secondo", " secondi"));
    }
    const size_t first = race->fraction.find_first_not_of('0');
    if (first != std::string::npos) {
        const std::string digits = race->fraction.substr(first);
        parts.push_back(race->fraction.size() == 1 ? counted(digits, "un decimo", " decimi")
                                                   : counted(digits, "un centesimo", " centesimi"));
    }
    if (parts.empty()) {
        return;
    }
    const std::string words = joined(parts) + (pace ? " al chilometro" : "");
    push_words(out, race->end, base, words);
    // The blank before a mark is the race's, as a decimal's is: "in 1:58,3 ." stays one time.
    if (common::char_at(chars, race->end) == ' ' && text::among(U".,;:!?", common::char_at(chars, race->end + 1))) {
        push_words(out, race->end + 1, base, words);
    }
}

// A duration with its marks, 2h05'37": due ore, cinque minuti e trentasette secondi.
void propose_marked_duration(std::u32string_view chars, size_t p, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<common::RaceDuration> d =
        common::marked_duration(chars, p, {U"'", U"\u2032", U"\u2019"}, {U"\"", U"\u2033"});
    if (!d) {
        return;
    }
    std::vector<std::string> parts;
    if (d->hours != 0) {
        parts.push_back(counted(std::to_string(d->hours), "un'ora", " ore"));
    }
    if (d->minutes != 0) {
        parts.push_back(counted(std::to_string(d->minutes), "un minuto", " minuti"));
    }
    if (d->seconds != 0) {
        parts.push_back(counted(std::to_string(d->seconds), "un secondo", " secondi"));
    }
    if (parts.empty()) {
        return;
    }
    const std::string words = joined(parts);
    push_words(out, d->end, base, words);
}

// A clock time "H:MM" at `p`, its hours below 24: hours, minutes and where it ends.
struct Clock {
    unsigned hours;
    unsigned minutes;
    size_t end;
};
std::optional<Clock> colon_clock(std::u32string_view chars, size_t p, char32_t mark = ':') {
    const bool two = p + 1 < chars.size() && is_ascii_digit(chars[p + 1]);
    const size_t colon = two ? p + 2 : p + 1;
    if (p >= chars.size() || !is_ascii_digit(chars[p]) || common::char_at(chars, colon) != mark) {
        return std::nullopt;
    }
    const unsigned hours = two ? 10 * (chars[p] - '0') + (chars[p + 1] - '0') : chars[p] - '0';
    const bool zeros = common::char_at(chars, colon + 1) == '0' && common::char_at(chars, colon + 2) == '0';
    const std::optional<unsigned> minutes = zeros ? std::optional(0u) : minute(chars, colon + 1);
    if (hours > 23 || !minutes) {
        return std::nullopt;
    }
    return Clock{hours, *minutes, colon + 3};
}

// A range of two clock times after "dalle", or where a sentence, a bracket or a colon opens
// it, or after a word of opening hours, a lesson or a day, or after "e" and a range before it: «Orario:
// 9:00–17:30» dalle nove alle diciassette e mezza, «lun-ven 8:30-12:30 e 15:00-19:00»; after a
// word of opening hours or there also with a full stop, «lun-sab 9.00-13.00», «Orario: 9.00-13.00»,
// «Ore 9.00-13.00».
void clock_range(std::u32string_view chars, size_t p, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view HOURS_WORDS[] = {
        U"orario",  U"Orario",  U"aperto",  U"Aperto",   U"aperti",  U"Aperti",  U"lun",     U"mar",
        U"mer",     U"gio",     U"ven",     U"sab",      U"dom",     U"lunedì",  U"martedì", U"mercoledì",
        U"giovedì", U"venerdì", U"sabato",  U"domenica", U"feriali", U"festivi", U"ore",     U"Ore",
        U"lezione", U"Lezione", U"lezioni", U"Lezioni",  U"turno",   U"Turno"};
    const bool from_word = common::word_before(chars, p, U"dalle") || common::word_before(chars, p, U"Dalle");
    // The word also before a colon: «Orario: 9.00-13.00».
    const bool hours_word = common::any_word_before(chars, p, HOURS_WORDS) ||
                            (p >= 2 && chars.substr(p - 2, 2) == U": " &&
                             std::any_of(std::begin(HOURS_WORDS), std::end(HOURS_WORDS), [&](std::u32string_view word) {
                                 const size_t start = p - 2 - std::min(p - 2, word.size());
                                 return chars.substr(start, p - 2 - start) == word &&
                                        (start == 0 || !common::is_alphanumeric(chars[start - 1]));
                             }));
    // "8:30-12:30 e ": the dash of a range before the hour before "e".
    const size_t hour = p >= 8 && is_ascii_digit(chars[p - 8]) ? p - 8 : p - 7;
    const bool second = p >= 9 && chars.substr(p - 3, 3) == U" e " && is_ascii_digit(chars[p - 4]) &&
                        is_ascii_digit(chars[p - 5]) && text::among(U":.", chars[p - 6]) &&
                        is_ascii_digit(chars[p - 7]) && text::among(U"-\u2013", chars[hour - 1]);
    // Elsewhere a range of colon times with an hour of two digits: «Sessione 09:30–10:15».
    static constexpr std::u32string_view AT_WORDS[] = {U"alle", U"le", U"delle", U"sulle", U"tra", U"fra",
                                                       U"il",   U"lo", U"la",    U"i",     U"gli", U"un"};
    const bool two_digit_hour = is_ascii_digit(common::char_at(chars, p + 1)) ||
                                is_ascii_digit(common::char_at(chars, std::min(chars.size(), p + 6)));
    const bool free_range = two_digit_hour && !common::any_word_before(chars, p, AT_WORDS);
    const bool opening = p == 0 || chars[p - 1] == '(' || (p >= 2 && chars[p - 2] == ':' && chars[p - 1] == ' ') ||
                         hours_word || second || free_range;
    std::optional<Clock> from = from_word || opening ? colon_clock(chars, p) : std::nullopt;
    const char32_t mark = !from && (hours_word || second) ? '.' : ':';
    if (mark == '.') {
        from = colon_clock(chars, p, mark);
    }
    const char32_t dash = from ? common::char_at(chars, from->end) : 0;
    const std::optional<Clock> to =
        dash == '-' || dash == 0x2013 ? colon_clock(chars, from->end + 1, mark) : std::nullopt;
    if (!to || common::is_alphanumeric(common::char_at(chars, to->end)) || common::char_at(chars, to->end) == ':') {
        return;
    }
    std::string text;
    if (targeted(to->end)) {
        const std::string breaks(common::TOKEN_BREAK);
        text = (from_word ? "" : "name: \"dalle\"" + breaks) +
               tag(to->end, from->hours, from->minutes != 0, from->minutes, false, 0) + breaks + "name: \"alle\"" +
               breaks + tag(to->end, to->hours, to->minutes != 0, to->minutes, false, 0);
    }
    out.push_back({std::move(text), to->end, base, 0});
}

}  // namespace

void Time::candidates(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    const auto push = [&](size_t end, unsigned h, bool has_m, unsigned m, bool has_s, unsigned s) {
        out.push_back({tag(end, h, has_m, m, has_s, s), end, base_, 0});
    };
    if (!is_ascii_digit(chars[p])) {
        return;
    }
    const unsigned d1 = static_cast<unsigned>(chars[p] - '0');
    push(p + 1, d1, false, 0, false, 0);
    minutes_seconds(chars, p, base_, out);
    plain_minutes(chars, p, base_, out);
    race(chars, p, base_, out);
    propose_marked_duration(chars, p, base_, out);
    // Minutes (and seconds) after the hour h that ends at q: "14:30", "7:30", and with a
    // full stop, as Italian also writes the time, "alle 14.30" (two digits and no third).
    // No clock after a book of the Bible, nor inside a longer number ("45:30" is no 5:30).
    const bool no_clock = after_bible_book(chars, p) || (p > 0 && is_ascii_digit(chars[p - 1])) ||
                          named_ratio(chars, p) || range::map_scale(chars, p);
    if (!no_clock) {
        clock_range(chars, p, base_, out);
    }
    const auto clock = [&](size_t q, unsigned h) {
        // After "alle" an "h" ends the hour or parts it from the minutes: alle 9h, alle 9h30.
        if (!no_clock && q < n && chars[q] == 'h' && after_hour_word(chars, p)) {
            const bool zeros = q + 2 < n && chars[q + 1] == '0' && chars[q + 2] == '0';
            const std::optional<unsigned> read = zeros ? std::optional(0u) : minute(chars, q + 1);
            if (!common::is_alphanumeric(common::char_at(chars, q + 1))) {
                push(q + 1, h, false, 0, false, 0);
            } else if (read && !common::is_alphanumeric(common::char_at(chars, q + 3))) {
                push(q + 3, h, !zeros, *read, false, 0);
            }
            return;
        }
        if (no_clock || q + 1 >= n || (chars[q] != ':' && chars[q] != '.')) {
            return;
        }
        const bool stop = chars[q] == '.';
        // A listing's line opens with its start time and a capital: "20.30 Tg1".
        const bool listing = (p == 0 || chars[p - 1] == '\n') && q + 4 < n && chars[q + 3] == ' ' &&
                             chars[q + 4] >= 'A' && chars[q + 4] <= 'Z';
        if (stop && ((q + 3 < n && is_ascii_digit(chars[q + 3])) ||
                     (!after_hour_word(chars, p) && !in_dotted_range(chars, p) && !listing))) {
            return;
        }
        unsigned m = 0;
        if (q + 2 < n && chars[q + 1] == '0' && chars[q + 2] == '0') {
            push(q + 3, h, false, 0, false, 0);
        } else if (const std::optional<unsigned> read = minute(chars, q + 1)) {
            m = *read;
            push(q + 3, h, true, m, false, 0);
        } else {
            return;
        }
        // An "h" after the minutes repeats the unit: 14:30 h; after "in" or a word of the time
        // left they are a duration, in 1:30 h, in un'ora e mezza; tempo rimanente 1:25 h.
        static constexpr std::u32string_view DURATION_WORDS[] = {U"in",         U"In",      U"rimanente",
                                                                 U"rimanente:", U"residuo", U"residuo:"};
        if (!stop && q + 4 < n && chars[q + 3] == ' ' && chars[q + 4] == 'h' &&
            !common::is_alphanumeric(common::char_at(chars, q + 5))) {
            if (common::any_word_before(chars, p, DURATION_WORDS) && h + m > 0) {
                push_words(out, q + 5, base_, duration(h, m));
            } else {
                push(q + 5, h, m != 0, m, false, 0);
            }
        }
        if (stop || q + 3 >= n || chars[q + 3] != ':') {
            return;
        }
        std::optional<unsigned> s;
        if (q + 5 < n && chars[q + 4] == '0' && chars[q + 5] == '0') {
            s = 0;
        } else {
            s = minute(chars, q + 4);
        }
        if (!s) {
            return;
        }
        // After "in" or a word of a length or a race a time with seconds is a duration: in 2:01:09,
        // in due ore, un minuto e nove secondi; durata 1:02:30, un'ora, due minuti e trenta secondi;
        // maratona: 2:03:45.
        static constexpr std::u32string_view LENGTH_WORDS[] = {
            U"dura", U"durata", U"Durata", U"durata di", U"Durata di", U"tempo", U"Tempo", U"maratona", U"record"};
        if ((common::word_before(chars, p, U"in") || common::label_word_before(chars, p, LENGTH_WORDS)) && h > 0) {
            std::string words = counted(std::to_string(h), "un'ora", " ore");
            if (m != 0) {
                words += (*s != 0 ? ", " : " e ") + counted(std::to_string(m), "un minuto", " minuti");
            }
            if (*s != 0) {
                words += " e " + counted(std::to_string(*s), "un secondo", " secondi");
            }
            push_words(out, q + 6, base_, words);
            return;
        }
        push(q + 6, h, true, m, true, *s);
    };
    if (p + 1 >= n) {
        return;
    }
    if (!is_ascii_digit(chars[p + 1])) {
        clock(p + 1, d1);
        return;
    }
    const unsigned h = 10 * d1 + static_cast<unsigned>(chars[p + 1] - '0');
    if (d1 != 0 && h <= 24) {
        push(p + 2, h, false, 0, false, 0);
    }
    if (h <= 24) {
        clock(p + 2, h);
    }
}

}  // namespace talvex_textnorm::lang::it::taggers::time
