/*
 * Finds the ways a text can be spoken in Russian as a clock time, a time range, a score or a map
 * scale, and writes the chosen one. readings lists the time readings in a fixed order and numbers
 * them; span turns each into a candidate without words, and materialize runs readings again to
 * pick the one whose id and weight match. Both calls therefore need the same text, and the order
 * of the emits is part of what an id means. Scores and scales stand beside that list under
 * SCORE_ID. render_reading chooses the grammatical case by kind and preposition.
 */
#include "time.h"

#include "../common.h"
#include "chars.h"
#include "number.h"

#include <functional>
#include <optional>

namespace talvex_textnorm::lang::ru::time {

namespace {

// The values go into candidate ids as tens, so renumbering them changes the ids.
enum Kind { CLOCK = 0, COLLOQUIAL = 1, TWELVE_HOUR = 2, RANGE = 3, APPROXIMATE = 4 };

// One parsed way to read a text. `word` may be a view into that text, so a Reading must not
// outlive it. The end fields are read for RANGE alone, and `afternoon` for TWELVE_HOUR alone.
struct Reading {
    Kind                    kind = CLOCK;
    // The word before an approximate time: "около" for "~", else the preposition as written.
    std::string_view        word = "около";
    uint64_t                hour = 0, minute = 0, end_hour = 0, end_minute = 0;
    // Empty when no seconds were written, which differs from zero: "10:00:00" has its zero minutes
    // and seconds spoken, "10:00" does not.
    std::optional<uint64_t> second;
    bool                    afternoon = false;
};

// Whether a clock whose hours run up to `max_hour` shows `hour` and `minute`; a day's clock
// ends at 24:00.
bool on_clock(uint64_t hour, uint64_t minute, uint64_t max_hour) {
    return minute <= 59 && (hour <= max_hour || (max_hour == 23 && hour == 24 && minute == 0));
}

// Splits at the first colon and writes `hour` and `minute` only when the whole pair is valid. With
// `max_hour` 12 the hour 0 passes too, but 24:00 does not.
bool hour_minute(std::string_view text, uint64_t max_hour, uint64_t & hour, uint64_t & minute) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::optional<uint64_t> h = number_field(text.substr(0, colon)), m = number_field(text.substr(colon + 1));
    if (!h || !m || !on_clock(*h, *m, max_hour)) {
        return false;
    }
    hour = *h;
    minute = *m;
    return true;
}

// Prepositions before a clock time; "к" governs the dative, "в" is read with a clock, the
// others govern the genitive.
const std::string_view PREPOSITIONS[] = {"с",     "С",     "до", "До", "от", "От", "после",
                                         "После", "около", "Около", "к", "К", "в", "В"};

// Whether the minute field after the first colon has two digits, as a clock writes it.
bool two_digit_minute(std::string_view text) {
    const size_t colon = text.find(':');
    return colon != std::string_view::npos && text.size() - colon - 1 == 2;
}

// "в 18.30": after a preposition a point before two minute digits parts a clock time;
// "до 10.12" may be a day and a month.
bool dotted_clock(std::string_view text, uint64_t & hour, uint64_t & minute) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || point > 2 || text.size() != point + 3) {
        return false;
    }
    const std::optional<uint64_t> h = number_field(text.substr(0, point)), m = number_field(text.substr(point + 1));
    // Only minutes that could be a month are refused, so "18.00" still passes. Hour 24 is not
    // taken here, unlike in on_clock.
    if (!h || !m || *h > 23 || *m > 59 || (*m >= 1 && *m <= 12)) {
        return false;
    }
    hour = *h;
    minute = *m;
    return true;
}

// Folds the ASCII capitals of `text` but not those of `marker`, which has to be given in lower
// case.
bool ends_with_folded(std::string_view text, std::string_view marker) {
    if (text.size() < marker.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - marker.size());
    for (size_t i = 0; i < marker.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != marker[i]) {
            return false;
        }
    }
    return true;
}

// Calls `found(reading, weight, id)` for every reading of `text`, in the candidates' order.
void readings(std::string_view text, const std::function<void(const Reading &, int64_t, int32_t)> & found) {
    // Counts the emitted readings across all kinds, not per kind. "2:15" emits the colloquial
    // reading first, with id 10, and then the clock, with id 1; a new emit placed earlier would
    // shift the ids after it.
    int32_t n = 0;
    auto emit = [&](const Reading & reading, int64_t weight) {
        found(reading, weight, reading.kind == APPROXIMATE ? 40 : static_cast<int32_t>(reading.kind) * 10 + n);
        ++n;
    };
    if (common::starts_with(text, "~")) {
        std::string_view rest = text.substr(1);
        while (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        Reading r;
        r.kind = APPROXIMATE;
        if (hour_minute(rest, 23, r.hour, r.minute)) {
            emit(r, 1100000);
        }
    } else if (const size_t lead = preposition_lead(text)) {
        Reading r;
        r.kind = APPROXIMATE;
        // `lead` includes the blank after the preposition, so the word is one byte shorter.
        r.word = text.substr(0, lead - 1);
        const std::string_view rest = text.substr(lead);
        if (two_digit_minute(rest) && hour_minute(rest, 23, r.hour, r.minute)) {
            emit(r, 1100000);
        } else if (dotted_clock(rest, r.hour, r.minute)) {
            emit(r, 1100000);
        }
    }
    {
        // The spoken range brings its own "с", so a written one is dropped before the ends are
        // parsed.
        std::string_view rest = text;
        if (rest.size() >= 3 && common::starts_with(rest, "с ")) {
            rest.remove_prefix(std::string_view("с ").size());
        }
        for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
            const size_t at = rest.find(dash);
            if (at == std::string_view::npos) {
                continue;
            }
            Reading r;
            r.kind = RANGE;
            // Both ends have to use the same mark, colon or point: "8:30-16.30" gives no range.
            const std::string_view low = trim_white_space(rest.substr(0, at));
            const std::string_view high = trim_white_space(rest.substr(at + dash.size()));
            // "8.30–16.30": both ends parted by a point, as a timetable writes them.
            if ((hour_minute(low, 23, r.hour, r.minute) && hour_minute(high, 23, r.end_hour, r.end_minute)) ||
                (dotted_clock(low, r.hour, r.minute) && dotted_clock(high, r.end_hour, r.end_minute))) {
                emit(r, 1100000);
            }
        }
    }
    // No marker here is the tail of another, so a text matches at most one of them.
    for (const auto & marker : {std::pair<std::string_view, bool>{"am", false}, {"a.m.", false}, {"pm", true}, {"p.m.", true}}) {
        if (!ends_with_folded(text, marker.first)) {
            continue;
        }
        const std::string_view rest = trim_white_space(text.substr(0, text.size() - marker.first.size()));
        Reading r;
        r.kind = TWELVE_HOUR;
        r.afternoon = marker.second;
        bool ok = false;
        // A bare hour such as "5 pm" leaves the minute at 0, and no minutes are spoken then.
        if (rest.find(':') != std::string_view::npos) {
            ok = hour_minute(rest, 12, r.hour, r.minute);
        } else if (const std::optional<uint64_t> h = number_field(rest)) {
            r.hour = *h;
            ok = *h <= 12;
        }
        if (ok) {
            emit(r, 1100000);
        }
    }
    {
        // The hour stops at 11 so that the next hour, which this reading names, stays within 12. A
        // full hour is left to the clock reading.
        Reading r;
        r.kind = COLLOQUIAL;
        // "2:1" is a score, not one minute past two; an hour led by zero is a timetable's ("07:55").
        if (two_digit_minute(text) && text[0] != '0' && hour_minute(text, 23, r.hour, r.minute) && r.hour >= 1 &&
            r.hour <= 11 && r.minute >= 1) {
            emit(r, 1000000);
        }
    }
    const size_t first = text.find(':');
    if (first != std::string_view::npos) {
        const std::string_view after = text.substr(first + 1);
        const size_t second = after.find(':');
        Reading r;
        std::string_view minute = after, sec;
        bool ok = true;
        if (second != std::string_view::npos) {
            minute = after.substr(0, second);
            sec = after.substr(second + 1);
            // `sec` runs to the end of the text, so another colon in it means more than three
            // fields.
            ok = sec.find(':') == std::string_view::npos && sec.size() == 2;
        }
        const std::optional<uint64_t> h = number_field(text.substr(0, first)), m = number_field(minute);
        ok = ok && minute.size() == 2 && h && m && on_clock(*h, *m, 23);
        if (ok && second != std::string_view::npos) {
            const std::optional<uint64_t> s = number_field(sec);
            // Nothing follows the end of the day: "24:00:00" passes, "24:00:01" does not.
            ok = s && *s <= 59 && (*h < 24 || *s == 0);
            r.second = s;
        }
        if (ok) {
            r.hour = *h;
            r.minute = *m;
            emit(r, 1100000);
        }
    }
}

// One end of a range, or the time after a preposition that governs the genitive. A full hour is
// spoken without minutes.
std::string endpoint(uint64_t hour, uint64_t minute) {
    std::string out = render_plain_hours(hour, true);
    if (minute != 0) {
        out += " " + render_plain_minutes(minute, true);
    }
    return out;
}

// The dative of a cardinal: its genitive words, each of those that differ in the dative
// replaced ("двадцати пяти тысяч" двадцати пяти тысячам).
std::string dative_words(uint64_t x, bool feminine) {
    static constexpr std::pair<std::string_view, std::string_view> DATIVES[] = {
        {"одного", "одному"},       {"двух", "двум"},         {"трех", "трем"},           {"четырех", "четырем"},
        {"нуля", "нулю"},           {"двухсот", "двумстам"},  {"трехсот", "тремстам"},    {"четырехсот", "четыремстам"},
        {"пятисот", "пятистам"},    {"шестисот", "шестистам"}, {"семисот", "семистам"},   {"восьмисот", "восьмистам"},
        {"девятисот", "девятистам"}, {"тысячи", "тысяче"},     {"тысяч", "тысячам"},       {"миллиона", "миллиону"},
        {"миллионов", "миллионам"},
    };
    // `word` is a view into `genitives`, which must stay alive through the loop, or into the
    // static table once replaced. A word that the table lacks is kept, its genitive serving as the
    // dative too.
    const std::string genitives = number::cardinal(x, feminine, true);
    std::string out;
    for (std::string_view word : common::split(genitives, ' ')) {
        for (const auto & [genitive, dat] : DATIVES) {
            if (word == genitive) {
                word = dat;
                break;
            }
        }
        out.append(out.empty() ? "" : " ").append(word);
    }
    return out;
}

// A count in the dative, "к десяти часам тридцати минутам".
std::string dative(uint64_t x, bool feminine, const char * one, const char * other) {
    // 1 and 21 take `one`; 5 and 11 take `other`.
    return dative_words(x, feminine) + " " + (x % 10 == 1 && x % 100 != 11 ? one : other);
}

std::string render_reading(const Reading & r) {
    switch (r.kind) {
    case APPROXIMATE:
        // The copy differs in its kind alone, so the call recurses once and ends in the clock
        // branch.
        if (r.word == "в" || r.word == "В") {
            Reading clock = r;
            clock.kind = CLOCK;
            return std::string(r.word) + " " + render_reading(clock);
        }
        if (r.word == "к" || r.word == "К") {
            std::string out = std::string(r.word) + " " + dative(r.hour, false, "часу", "часам");
            if (r.minute != 0) {
                out += " " + dative(r.minute, true, "минуте", "минутам");
            }
            return out;
        }
        return std::string(r.word) + " " + endpoint(r.hour, r.minute);
    case RANGE:
        return "с " + endpoint(r.hour, r.minute) + " до " + endpoint(r.end_hour, r.end_minute);
    case TWELVE_HOUR: {
        // Goes by the hour as written, without turning it into 24 hours: 12 am and 3 am are ночи,
        // 5 am is утра, 12 pm and 4 pm are дня, 5 pm is вечера.
        const bool day = (r.hour >= 1 && r.hour <= 4) || r.hour == 12;
        const char * period = day ? (r.afternoon ? "дня" : "ночи") : (r.afternoon ? "вечера" : "утра");
        std::string out = render_plain_hours(r.hour, false);
        if (r.minute != 0) {
            out += " " + render_plain_minutes(r.minute, false);
        }
        return out + " " + period;
    }
    case COLLOQUIAL: {
        // The time is told by the hour it leads to: 2:15 is 15 minutes of the third, 2:30 half of
        // the third, and 2:45 is без 15 минут and then 3.
        const uint64_t next = r.hour + 1;
        const std::string hour = number::ordinal(next, 4);
        if (r.minute < 30) {
            return render_plain_minutes(r.minute, false) + " " + hour;
        }
        if (r.minute == 30) {
            return "половина " + hour;
        }
        // k runs from 1 to 29 here, so 1 and 21 take минуты, and 11 takes минут like the rest.
        const uint64_t k = 60 - r.minute;
        return "без " + number::cardinal(k, true, true) + (k % 10 == 1 && k % 100 != 11 ? " минуты " : " минут ") +
               number::cardinal(next);
    }
    case CLOCK:
        break;
    }
    std::string out = render_plain_hours(r.hour, false);
    // With seconds the minutes are spoken even at zero, so "10:00:05" keeps its middle field.
    if (r.second) {
        const uint64_t s = *r.second;
        const char * noun = s % 100 >= 11 && s % 100 <= 14 ? "секунд"
                            : s % 10 == 1                  ? "секунда"
                            : s % 10 >= 2 && s % 10 <= 4   ? "секунды"
                                                           : "секунд";
        return out + " " + render_plain_minutes(r.minute, false) + " " + number::cardinal(s, true) + " " + noun;
    }
    if (r.minute != 0) {
        out += " " + render_plain_minutes(r.minute, false);
    }
    return out;
}

// The noun of a count: one, few and many forms, or in the genitive one and many.
const char * noun_of(uint64_t x, bool genitive, const char * one, const char * few, const char * many) {
    // 11 to 14 take `many` whatever their last digit, and the remainder by 100 covers 112 as well.
    // In the genitive 21 takes `few`, because часа serves both after 2 and as the genitive
    // singular.
    const bool teen = x % 100 >= 11 && x % 100 <= 14;
    if (genitive) {
        return x % 10 == 1 && !teen ? few : many;
    }
    return teen ? many : x % 10 == 1 ? one : x % 10 >= 2 && x % 10 <= 4 ? few : many;
}

// A score, no clock time: one or two digits, a colon and one digit ("3:1" три один), or
// counts of up to three digits that no clock has before the colon ("50:50", "102:98").
std::optional<std::string> score(std::string_view text) {
    const size_t colon = text.find(':');
    // Without a colon, npos + 1 wraps to 0, so both substr calls stay in range until the test
    // below refuses the text.
    const std::string_view left = text.substr(0, colon), right = text.substr(colon + 1);
    if (colon == std::string_view::npos || left.empty() || left.size() > 3 || right.empty() || right.size() > 3 ||
        !common::all_ascii_digits(left) || !common::all_ascii_digits(right) || (left.size() > 1 && left[0] == '0') ||
        (right.size() > 1 && right[0] == '0')) {
        return std::nullopt;
    }
    const uint64_t high = std::stoull(std::string(left));
    // Two or three digits on the right need at least 25 on the left, past the last hour of a
    // clock, so neither "2:10" nor "24:10" is a score. A single digit on the right sets no such
    // limit.
    if (right.size() > 1 && high < 25) {
        return std::nullopt;
    }
    return number::cardinal(high) + " " + number::cardinal(std::stoull(std::string(right)));
}

// A map scale, one to a number of three digits or more, grouped by blanks or not
// ("1:25 000" один к двадцати пяти тысячам).
std::optional<std::string> scale(std::string_view text) {
    if (!common::starts_with(text, "1:") || text.size() < 5) {
        return std::nullopt;
    }
    uint64_t value = 0;
    size_t digits = 0;
    for (size_t i = 2; i < text.size(); ++i) {
        // A blank may stand where full groups of three follow: 3 characters left, or 7 with
        // another blank among them, both leave 3 modulo 4. In "1:25 000" the blank is at 4, and 8
        // - 4 - 1 is 3. A blank elsewhere falls through to the digit test and is refused.
        if (text[i] == ' ' && digits > 0 && (text.size() - i - 1) % 4 == 3 && i + 1 < text.size()) {
            continue;
        }
        // At most nine digits are taken, so `value` stays below a billion.
        if (!common::is_ascii_digit(static_cast<unsigned char>(text[i])) || ++digits > 9) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    if (digits < 3 || text[2] == '0') {
        return std::nullopt;
    }
    return "один к " + dative_words(value, false);
}

}  // namespace

size_t preposition_lead(std::string_view text) {
    for (std::string_view word : PREPOSITIONS) {
        // The blank keeps a preposition from matching the start of a longer word, and at least one
        // byte must follow it. Lengths are in bytes, so "до " gives 5.
        if (text.size() > word.size() + 1 && common::starts_with(text, word) && text[word.size()] == ' ') {
            return word.size() + 1;
        }
    }
    return 0;
}

std::string render_plain_hours(uint64_t hours, bool genitive) {
    return number::cardinal(hours, false, genitive) + " " + noun_of(hours, genitive, "час", "часа", "часов");
}

// минута is feminine and час is not, hence the different flag before `genitive`; it decides the
// form of the number, as in одна and один.
std::string render_plain_minutes(uint64_t minutes, bool genitive) {
    return number::cardinal(minutes, true, genitive) + " " + noun_of(minutes, genitive, "минута", "минуты", "минут");
}

std::optional<std::string> named_ratio(std::u32string_view chars, size_t start, size_t end) {
    const std::optional<common::ColonRatio> ratio = common::named_ratio(
        chars, start,
        {U"развед", U"разбавл", U"соотношени", U"отношени", U"пропорци", U"масштаб", U"смес", U"раствор"});
    // A ratio that ends before or after `end` is no reading of this span.
    if (!ratio || ratio->end != end) {
        return std::nullopt;
    }
    const auto value = [](std::u32string_view digits) { return std::stoull(text::encode_utf8(digits)); };
    // Only the right side goes into the dative, which "к" governs.
    return number::cardinal(value(ratio->left)) + " к " + dative_words(value(ratio->right), false);
}

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    readings(text, [&](const Reading &, int64_t weight, int32_t id) { out.push_back({"", end, weight, id}); });
    // score and scale never accept the same text: after "1:" a scale needs three digits or more,
    // while a score takes just one. One id can therefore serve both.
    if (score(text) || scale(text)) {
        out.push_back({"", end, 1100000, SCORE_ID});
    }
}

void materialize(std::string_view text, lattice::Candidate & candidate) {
    if (const std::optional<std::string> words =
            candidate.id == SCORE_ID ? (score(text) ? score(text) : scale(text)) : std::nullopt) {
        // Scores and scales are written as a name, not as a time tag, with nbsp_for_blanks applied
        // to the words.
        candidate.text = "name: \"" + common::nbsp_for_blanks(*words) + "\"";
        return;
    }
    bool done = false;
    readings(text, [&](const Reading & reading, int64_t weight, int32_t id) {
        // The callback cannot stop readings, so `done` makes it pass over what comes after the
        // match. Without a match the candidate keeps its text.
        if (done || weight != candidate.weight || id != candidate.id) {
            return;
        }
        done = true;
        std::string tag;
        common::TagWriter writer(tag, "time");
        writer.field("hours", render_reading(reading));
        writer.close();
        candidate.text = std::move(tag);
    });
}

// Writes the plain clock reading whatever the candidate's id and weight are, and tells whether the
// text has one. For "3:1", whose minute has a single digit, it returns false and leaves the
// candidate alone.
bool materialize_clock(std::string_view text, lattice::Candidate & candidate) {
    bool done = false;
    readings(text, [&](const Reading & reading, int64_t, int32_t) {
        if (done || reading.kind != CLOCK) {
            return;
        }
        done = true;
        std::string tag;
        common::TagWriter writer(tag, "time");
        writer.field("hours", render_reading(reading));
        writer.close();
        candidate.text = std::move(tag);
    });
    return done;
}

}  // namespace talvex_textnorm::lang::ru::time
