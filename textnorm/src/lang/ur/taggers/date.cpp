/*
 * Finds dates, years, decades and number ranges that start at a given offset and pushes each as a
 * date tag with an end and a weight. classify runs one reader per shape; the readers do not depend
 * on each other, so one text may get several overlapping candidates. Year digits go through
 * enumerate_year, whose cardinal weight is added to a base weight for the shape. Readers that take
 * `rest` and `pos` work with offsets into `rest` and add `pos` on pushing. The word lists are
 * built once, on first use, and the start keys and character sets are derived from them.
 */
#include "date.h"

#include "../../common.h"
#include "../lazy.h"
#include "cardinal.h"
#include "rows.h"

#include <functional>

namespace talvex_textnorm::lang::ur::taggers::date {

namespace {

using cardinal::Reading;

// Wherever these are matched a space must follow, so سن does not match the start of سنہ.
const std::u32string_view PREFIXES[] = {U"سن", U"سنہ", U"سال", U"پیدائش", U"وفات"};
// Each entry begins with its space, so one comparison right after the date checks the blank and
// the word together, and the entry can be appended to the year words unchanged.
const std::u32string_view SUFFIX_WORDS[] = {U" میں", U" کا", U" کی", U" کے", U" سے",
                                            U" تک",  U" عیسوی", U" صدی", U" دہائی"};

// The number words 1 to 9 and 10 to 99, as characters.
struct NumberWord {
    // `chars` is compared with the input; `text` is the same word in UTF-8 for output and only
    // views what number_word returned.
    std::u32string   chars;
    std::string_view text;
};
const std::vector<NumberWord> & number_words(bool units) {
    // Slot 0 holds 1 to 9 and slot 1 holds 10 to 99. The number table needs a word for each of
    // them, since DATE_ENDS() takes the last character of every entry.
    static const auto WORDS = [] {
        std::array<std::vector<NumberWord>, 2> words;
        for (int n = 1; n <= 99; ++n) {
            const std::string_view word = cardinal::number_word(n);
            words[n < 10 ? 0 : 1].push_back({text::decode_utf8(word), word});
        }
        return words;
    }();
    return WORDS[units ? 0 : 1];
}

bool is_number_word(std::string_view word, bool units) {
    // `units` picks one list, so a caller that allows 1 to 99 has to ask twice.
    for (const NumberWord & w : number_words(units)) {
        if (w.text == word) {
            return true;
        }
    }
    return false;
}

// The readings of year digits: from 1100 to 1999 in hundreds (انیس سو نوے), as Urdu
// speakers read years, with the weight of the cardinal reading.
template <class OnReading>
void enumerate_year(std::u32string_view digits, OnReading && on_reading) {
    cardinal::enumerate_without_leading_zeros(digits, [&](Reading r) {
        // 1990 becomes the word of 19, سو and the word of 90; 1905 ends with the word of 5, and
        // 1900 ends at سو. 1050 and 2027 keep their cardinal words. Only the words are replaced,
        // not the weight: 1990 keeps 0 and 2027 keeps -100000. Digits with a leading zero get no
        // call at all, apart from a lone 0.
        if (digits.size() == 4 && digits[0] == '1' && digits[1] != '0') {
            r.words = lazy::tag([&] {
                std::string words = std::string(cardinal::number_word(10 + (digits[1] - '0'))) + " سو";
                const int rest = (digits[2] - '0') * 10 + (digits[3] - '0');
                if (rest > 0) {
                    words += " " + std::string(cardinal::number_word(rest));
                }
                return words;
            });
        }
        on_reading(r);
    });
}

size_t digit_count(std::u32string_view rest) {
    return common::digit_run_end(rest, 0);
}

// Field name and value pairs of one date tag, in order.
std::string date_tag(std::initializer_list<std::pair<std::string_view, std::string_view>> fields,
                     bool preserve_order = false) {
    // Field values are views, and callers pass temporaries that live only until this call returns,
    // so the tag has to be finished here.
    std::string out;
    common::TagWriter tag(out, "date");
    for (const auto & f : fields) {
        tag.field(f.first, f.second);
    }
    if (preserve_order) {
        tag.preserve_order();
    }
    tag.close();
    return out;
}

// The length of the year separator at `at` after a month name: ", " or "، ", else one
// of " ", "،", ","; 0 when none stands there.
size_t year_separator(std::u32string_view rest, size_t at) {
    // The two-character forms come first: for ", 2027" a result of 1 would put the year at the
    // blank, where no digit run starts.
    if (at + 2 <= rest.size() && (rest.substr(at, 2) == U", " || rest.substr(at, 2) == U"، ")) {
        return 2;
    }
    if (at < rest.size() && (rest[at] == ' ' || rest[at] == U'،' || rest[at] == ',')) {
        return 1;
    }
    return 0;
}

// Every number reading at `pos`: one to four digits (not from "0", but a lone "0" as in
// "0–60"), then the unit words. A single digit counts too, so that "5-7" is a range and no day
// and month.
void range_numbers(std::u32string_view chars, size_t pos,
                   const std::function<void(size_t, const std::string &, int64_t)> & on_number) {
    if (pos >= chars.size()) {
        return;
    }
    // A run from 0 is refused unless it is that one digit, so "12-03" is no range and is left to
    // the day and month reading in numeric.
    if (common::is_ascii_digit(chars[pos]) && (chars[pos] != '0' || common::digit_run_end(chars, pos) == pos + 1)) {
        // Each prefix of the run is offered, up to four digits, and the caller decides by what
        // follows. In "10-15" the first number counts only as 10, since a dash must come after it,
        // while the second is offered as 1 and as 15.
        const size_t run = std::min<size_t>(common::digit_run_end(chars, pos) - pos, 4);
        for (size_t length = 1; length <= run; ++length) {
            enumerate_year(chars.substr(pos, length), [&](const Reading & r) {
                on_number(pos + length, r.words, r.weight);
            });
        }
    }
    for (const NumberWord & w : number_words(true)) {
        if (w.chars[0] == chars[pos] && common::starts_with(chars, pos, w.chars)) {
            on_number(pos + w.chars.size(), lazy::tag([&] { return w.text; }), 0);
        }
    }
}

// The longest numeric date: a day and a month of two digits each and a year of four, with
// two separators.
constexpr size_t MAX_NUMERIC_DATE = 10;

void numeric(std::u32string_view rest, size_t pos, Sink & sink) {
    size_t run = 0;
    // '-', '.', '/' and the digits are neighbours in ASCII, so one range test covers them. The
    // scan may go one past the limit, to 11 characters, which lets the next check tell a stretch
    // that is too long from one of exactly 10.
    while (run < rest.size() && run <= MAX_NUMERIC_DATE && rest[run] >= '-' && rest[run] <= '9') {
        ++run;
    }
    const std::u32string_view stretch = rest.substr(0, run);
    // The whole stretch has to be the date. It is not shortened to fit, so 12/03/20275 gives
    // nothing here.
    if (run <= 2 || run > MAX_NUMERIC_DATE || stretch.find_first_of(U"-./") == std::u32string_view::npos) {
        return;
    }
    const auto day_of = [](std::u32string_view p) {
        return p.size() <= 2 && cardinal::only_digits(p) ? parse_day(p) : std::nullopt;
    };
    const auto month_of = [](std::u32string_view p) {
        return p.size() <= 2 && cardinal::only_digits(p) ? parse_month_num(p) : std::nullopt;
    };
    // A postposition after a date with a year stays with it (12/03/2027 تک), as after a year
    // alone: else the year takes it and leaves the day and month apart.
    const auto offer = [&](int64_t weight, const std::function<std::string(std::string_view)> & tag) {
        // The bare date and the forms with a postposition get the same weight; only the end and
        // the last words differ.
        sink.push(pos + run, weight, 0, [&] { return tag({}); });
        for (const std::u32string & suffix : SUFFIXES()) {
            if (common::starts_with(rest, run, suffix)) {
                sink.push(pos + run + suffix.size(), weight, 0, [&] { return tag(text::encode_utf8(suffix)); });
            }
        }
    };
    // Each separator is tried alone. In a stretch that mixes them, such as 12/03-2027, a piece
    // keeps the other separator and fails a length or digit check.
    for (char32_t s : {U'-', U'/', U'.'}) {
        const size_t k = stretch.find(s);
        if (k == std::u32string_view::npos) {
            continue;
        }
        const size_t second = stretch.find(s, k + 1);
        if (second == std::u32string_view::npos) {
            const std::u32string_view after = stretch.substr(k + 1);
            // A month and a year of this era or the last, a label's best-before date: 12/2027,
            // 03.2027. With a dot the month has two digits: 3.2027 is a decimal.
            const auto labelled = s == '/' || (s == '.' && k == 2) ? month_of(stretch.substr(0, k)) : std::nullopt;
            if (labelled && after.size() == 4 && cardinal::only_digits(after) &&
                (after.substr(0, 2) == U"19" || after.substr(0, 2) == U"20")) {
                enumerate_year(after, [&](const Reading & r) {
                    offer(900000 + r.weight, [&](std::string_view suffix) {
                        return date_tag({{"month", text::encode_utf8(*labelled)}, {"year", r.words + std::string(suffix)}});
                    });
                });
            }
            // Day and month without a year need a dash and equal widths: 12-03 and 5-7 pass, 5-03
            // does not. For 5-7 ranges offers 1095000, below the 1099000 used here.
            if (s != '-' || after.size() != k || k > 2) {
                continue;
            }
            const auto day = day_of(stretch.substr(0, k));
            const auto month = month_of(after);
            if (day && month) {
                sink.push(pos + run, 1099000, 0, [&] {
                    return date_tag({{"day", *day}, {"month", text::encode_utf8(*month)}});
                });
            }
            continue;
        }
        // A third separator of the same kind rules the stretch out, so 1-2-3-4 is no date.
        if (stretch.find(s, second + 1) != std::u32string_view::npos) {
            continue;
        }
        const size_t l = second - k - 1;
        const std::u32string_view p1 = stretch.substr(0, k);
        const std::u32string_view p2 = stretch.substr(k + 1, l);
        const std::u32string_view p3 = stretch.substr(second + 1);
        const auto day = day_of(p1);
        const auto month = month_of(p2);
        // A receipt's slashed short year ("14/03/26") is said as its number.
        const bool short_year = s == '/' && k == 2 && l == 2 && p3.size() == 2 && p3[0] != '0';
        // With dashes the day and month need equal widths: 05-03-2027 and 5-3-2027 pass, 5-03-2027
        // does not. Slashes and dots also allow 5/03/2027.
        if (day && month && !(s == '-' && l != k) && (p3.size() == 4 || short_year) && cardinal::only_digits(p3)) {
            enumerate_year(p3, [&](const Reading & r) {
                offer(1099000 + r.weight, [&](std::string_view suffix) {
                    return date_tag({{"day", *day}, {"month", text::encode_utf8(*month)}, {"year", r.words + std::string(suffix)}});
                });
            });
        }
        // Year first, with dashes or slashes only. The day-first branch takes at most two leading
        // digits and this one exactly four, so a stretch cannot match both. The fields go out in
        // the order of the text: year, month, day.
        if (s != '.' && k == 4 && cardinal::only_digits(p1)) {
            const auto ymd_month = (l == 1 || l == 2) ? month_of(p2) : std::nullopt;
            const auto ymd_day = day_of(p3);
            if (ymd_month && ymd_day) {
                enumerate_year(p1, [&](const Reading & r) {
                    offer(1099000 + r.weight, [&](std::string_view suffix) {
                        return date_tag({{"year", r.words + std::string(suffix)},
                                         {"month", text::encode_utf8(*ymd_month)},
                                         {"day", *ymd_day}});
                    });
                });
            }
        }
    }
}

// A year of four digits after a month name at `name_end`: calls `on_year(digits, y)` with
// y the offset after the digits.
template <class OnYear>
void year_after_month(std::u32string_view rest, size_t name_end, OnYear && on_year) {
    const size_t e = year_separator(rest, name_end);
    if (e == 0 || name_end + e >= rest.size()) {
        return;
    }
    const size_t at = name_end + e;
    // A longer run of digits is refused, not cut to four. The offset handed to the callback is
    // relative to `rest`, so the callers still add `pos`.
    if (common::digit_run_end(rest, at) - at != 4) {
        return;
    }
    on_year(rest.substr(at, 4), at + 4);
}

// The era rows that match at `y` (after one optional space).
template <class OnEra>
void eras_at(std::u32string_view rest, size_t y, OnEra && on_era) {
    const size_t sp = common::char_at(rest, y) == ' ' ? 1 : 0;
    // The search does not stop at the first match, so two keys of which one begins the other give
    // two ends.
    for (const Suffix & suffix : YEAR_SUFFIXES()) {
        if (common::starts_with(rest, y + sp, suffix.key)) {
            on_era(suffix, y + sp + suffix.key.size());
        }
    }
}

void with_month_name(std::u32string_view rest, size_t pos, Sink & sink) {
    // `j` is the end of the day part throughout: it starts behind the first number and moves
    // behind the second when a range of days is read.
    size_t j = digit_count(rest);
    const auto first_day = j >= 1 && j <= 2 ? parse_day(rest.substr(0, j)) : std::nullopt;
    std::optional<std::string> day(first_day);
    // Two days with a dash, the second later, before a month name: 12-15 مارچ, 12–15 مارچ.
    if (day && (common::char_at(rest, j) == '-' || common::char_at(rest, j) == U'–')) {
        const size_t k = digit_count(rest.substr(j + 1));
        const auto last_day = k >= 1 && k <= 2 ? parse_day(rest.substr(j + 1, k)) : std::nullopt;
        const auto value = [](std::u32string_view digits) {
            int v = 0;
            for (char32_t c : digits) {
                v = 10 * v + static_cast<int>(c - '0');
            }
            return v;
        };
        // The comparison is on numbers, not text, so 9-12 counts as rising. For 12-15 the day
        // becomes بارہ سے پندرہ and `j` goes from 2 to 5. A range that does not rise clears `day`,
        // which ends the day-first reading.
        if (last_day && value(rest.substr(0, j)) < value(rest.substr(j + 1, k))) {
            day = lazy::tag([&] { return std::string(*first_day) + " سے " + std::string(*last_day); });
            j += 1 + k;
        } else {
            day.reset();
        }
    }
    if (day && common::char_at(rest, j) == ' ') {
        for (std::u32string_view name : MONTHS) {
            if (!common::starts_with(rest, j + 1, name)) {
                continue;
            }
            const size_t name_end = j + 1 + name.size();
            const std::string month = text::encode_utf8(name);
            // One text can give several candidates: day and month, the same with a year, and that
            // with an era. For 12 مارچ 2027 the first weighs 1099000 and the second 999000, so the
            // longer one is also the lower.
            sink.push(pos + name_end, 1099000, 0, [&] { return date_tag({{"day", *day}, {"month", month}}); });
            year_after_month(rest, name_end, [&](std::u32string_view year, size_t y) {
                enumerate_year(year, [&](const Reading & r) {
                    sink.push(pos + y, 1099000 + r.weight, 0, [&] {
                        return date_tag({{"day", *day}, {"month", month}, {"year", r.words}});
                    });
                });
                eras_at(rest, y, [&](const Suffix & suffix, size_t end) {
                    // The era form starts 2000 below the plain year form, so a year with its era
                    // weighs less than the same year without it.
                    enumerate_year(year, [&](const Reading & r) {
                        sink.push(pos + end, 1097000 + r.weight, 0, [&] {
                            return date_tag({{"day", *day}, {"month", month}, {"year", r.words}, {"era", suffix.era}});
                        });
                    });
                });
            });
        }
    }
    for (std::u32string_view name : MONTHS) {
        // A month that ends the text has no year to read, and a month name alone gives no
        // candidate.
        if (!common::starts_with(rest, 0, name) || rest.size() == name.size()) {
            continue;
        }
        const std::string month = text::encode_utf8(name);
        year_after_month(rest, name.size(), [&](std::u32string_view year, size_t y) {
            enumerate_year(year, [&](const Reading & r) {
                // Month and year start from 900000, so مارچ 2027 comes to 800000. With an era the
                // base is 1097000, as in the form with a day.
                sink.push(pos + y, 900000 + r.weight, 0,
                          [&] { return date_tag({{"month", month}, {"year", r.words}}); });
            });
            eras_at(rest, y, [&](const Suffix & suffix, size_t end) {
                enumerate_year(year, [&](const Reading & r) {
                    sink.push(pos + end, 1097000 + r.weight, 0, [&] {
                        return date_tag({{"month", month}, {"year", r.words}, {"era", suffix.era}});
                    });
                });
            });
        });
    }
}

void years(std::u32string_view rest, size_t pos, Sink & sink) {
    const size_t d = digit_count(rest);
    const std::u32string_view digits = rest.substr(0, d);
    // The shapes below all go out as a single era field; `words` turns the year words into the
    // final text, and `end` is relative to `rest`.
    const auto era = [&](size_t end, int64_t base, const auto & words) {
        enumerate_year(digits, [&](const Reading & r) {
            sink.push(pos + end, base + r.weight, 0, [&] { return date_tag({{"era", words(r.words)}}); });
        });
    };
    if (d == 3 || d == 4) {
        eras_at(rest, d, [&](const Suffix & suffix, size_t end) {
            era(end, 1095000, [&](const std::string & year) { return year + " " + std::string(suffix.era); });
        });
    }
    // The last digit must be 0, so 1995s is no decade. The end covers the s and an apostrophe
    // before it: 1990s ends at 5 and 1990's at 6, and both are said انیس سو نوے کی دہائی.
    if (d == 4 && (rest[0] == '1' || rest[0] == '2') && rest[3] == '0') {
        size_t end = 0;
        if (common::char_at(rest, 4) == 's') {
            end = 5;
        } else if ((common::char_at(rest, 4) == '\'' || common::char_at(rest, 4) == U'’') &&
                   common::char_at(rest, 5) == 's') {
            end = 6;
        }
        if (end != 0) {
            era(end, 1080000, [](const std::string & year) { return year + " کی دہائی"; });
        }
    }
    // ویں is three characters long, so 19ویں ends at 5. The words are those of the number with the
    // same ending attached, without a blank.
    if (d >= 1 && d <= 4 && rest[0] != '0' && common::starts_with(rest, d, U"ویں")) {
        era(d + 3, 1099000, [](const std::string & year) { return year + "ویں"; });
    }
}

void ranges(std::u32string_view chars, size_t pos, Sink & sink) {
    range_numbers(chars, pos, [&](size_t e1, const std::string & t1, int64_t c1) {
        // The dash must stand right behind the first number, which drops the shorter prefixes that
        // range_numbers offers. Ends are offsets into the whole text here, so nothing is added to
        // them on pushing.
        if (e1 >= chars.size() || (chars[e1] != '-' && chars[e1] != U'–')) {
            return;
        }
        range_numbers(chars, e1 + 1, [&](size_t e2, const std::string & t2, int64_t c2) {
            // The check gets the digits or words as written, not their readings. A pair it accepts
            // is joined by a blank instead of سے.
            const bool score = common::is_score(chars.substr(pos, e1 - pos), chars.substr(e1 + 1, e2 - e1 - 1));
            const std::string_view joiner = score ? " " : " سے ";
            // Both numbers add their weight: 2010 and 2015 bring -100000 each, so 2010-2015 comes
            // to 895000.
            sink.push(e2, c1 + c2 + 1095000, 0, [&] {
                return date_tag({{"era", t1 + std::string(joiner) + t2}}, true);
            });
            // A postposition after the range stays with it, as after a year (2010-2015 کے دوران).
            for (const std::u32string & suffix : SUFFIXES()) {
                if (common::starts_with(chars, e2, suffix)) {
                    sink.push(e2 + suffix.size(), c1 + c2 + 1095000, 0, [&] {
                        return date_tag({{"era", t1 + std::string(joiner) + t2 + text::encode_utf8(suffix)}}, true);
                    });
                }
            }
        });
    });
}

void after_year_word(std::u32string_view rest, size_t pos, Sink & sink) {
    for (std::u32string_view prefix : PREFIXES) {
        const size_t p = prefix.size();
        // The order of these tests matters: starts_with shows that `rest` is at least `p` long
        // before the unsigned subtraction is made. Five stands for the blank and four digits.
        if (!common::starts_with(rest, 0, prefix) || common::char_at(rest, p) != ' ' || rest.size() - p < 5) {
            continue;
        }
        const std::u32string_view year = rest.substr(p + 1, 4);
        if (!cardinal::only_digits(year)) {
            continue;
        }
        const size_t y = p + 5;
        const std::string word = text::encode_utf8(prefix);
        for (const std::u32string & suffix : SUFFIXES()) {
            if (common::starts_with(rest, y, suffix)) {
                enumerate_year(year, [&](const Reading & r) {
                    // The form with a postposition starts 1000 below the one without: سن 2027 میں
                    // comes to 990000, سن 2027 to 991000.
                    sink.push(pos + y + suffix.size(), 1090000 + r.weight, 0, [&] {
                        return date_tag({{"era", word + " " + r.words + text::encode_utf8(suffix)}});
                    });
                });
            }
        }
        enumerate_year(year, [&](const Reading & r) {
            sink.push(pos + y, 1091000 + r.weight, 0, [&] { return date_tag({{"era", word + " " + r.words}}); });
        });
        // A range of years after the word is said with it ("سال 2025-2026"); after سال the next
        // year's last two digits name one fiscal year: "سال 2025-26" is سال دو ہزار پچیس-چھبیس.
        if (common::char_at(rest, y) == '-' || common::char_at(rest, y) == U'–') {
            range_numbers(rest, y + 1, [&](size_t e2, const std::string & t2, int64_t c2) {
                // `fiscal` is decided anew for each end that range_numbers offers, because
                // "2025-26" is offered with 2 and with 26 as its second number. It compares the
                // digits as written, not their words.
                const bool fiscal = prefix == U"سال" &&
                                    common::short_next_year(text::encode_utf8(year),
                                                            text::encode_utf8(rest.substr(y + 1, e2 - y - 1)), 0x06F0);
                const std::string_view joiner = fiscal ? "-" : " سے ";
                enumerate_year(year, [&](const Reading & r) {
                    sink.push(pos + e2, 1090000 + r.weight + c2, 0, [&] {
                        return date_tag({{"era", word + " " + r.words + std::string(joiner) + t2}}, true);
                    });
                    // A postposition after the range stays with it (سال 2010-2015 کے دوران).
                    for (const std::u32string & suffix : SUFFIXES()) {
                        if (common::starts_with(rest, e2, suffix)) {
                            sink.push(pos + e2 + suffix.size(), 1090000 + r.weight + c2, 0, [&] {
                                return date_tag({{"era", word + " " + r.words + std::string(joiner) + t2 +
                                                             text::encode_utf8(suffix)}},
                                                true);
                            });
                        }
                    }
                });
            });
        }
    }
    // Without a year word before it the digit run must be exactly four long and a postposition
    // must follow; a bare 2027 gets no candidate here. 2027 میں weighs 999000.
    if (digit_count(rest) == 4) {
        for (const std::u32string & suffix : SUFFIXES()) {
            if (common::starts_with(rest, 4, suffix)) {
                enumerate_year(rest.substr(0, 4), [&](const Reading & r) {
                    sink.push(pos + 4 + suffix.size(), 1099000 + r.weight, 0, [&] {
                        return date_tag({{"era", r.words + text::encode_utf8(suffix)}});
                    });
                });
            }
        }
    }
}

// A year already in words, "انیس سو نوے", up to the end of what the tagger may read.
void verbalized_year(std::u32string_view rest, size_t len, Sink & sink) {
    // A candidate from here can end only at `len`, so nothing is worked out when the sink does not
    // want that end.
    if (rest.size() < 3 || rest.find(U" سو") == std::u32string_view::npos || !sink.wants(len)) {
        return;
    }
    const std::string whole = text::encode_utf8(rest);
    // PREFIXES and SUFFIXES in UTF-8, each list after an empty first entry (none).
    static const std::vector<std::string> PREFIX_TEXTS = [] {
        std::vector<std::string> out = {""};
        for (std::u32string_view prefix : PREFIXES) {
            out.push_back(text::encode_utf8(prefix));
        }
        return out;
    }();
    static const std::vector<std::string> SUFFIX_TEXTS = [] {
        std::vector<std::string> out = {""};
        for (const std::u32string & suffix : SUFFIXES()) {
            out.push_back(text::encode_utf8(suffix));
        }
        return out;
    }();
    // Index 0 stands for no prefix and no postposition, so the two loops try each combination.
    // Sizes from here on count UTF-8 bytes, not characters.
    for (size_t pi = 0; pi < PREFIX_TEXTS.size(); ++pi) {
        std::string_view body = whole;
        if (pi > 0) {
            const std::string & prefix = PREFIX_TEXTS[pi];
            // The size test comes first because the blank after the prefix is read by index.
            if (body.size() <= prefix.size() || !common::starts_with(body, prefix) || body[prefix.size()] != ' ') {
                continue;
            }
            body.remove_prefix(prefix.size() + 1);
        }
        for (size_t si = 0; si < SUFFIX_TEXTS.size(); ++si) {
            std::string_view core = body;
            if (si > 0) {
                if (!common::ends_with(core, SUFFIX_TEXTS[si])) {
                    continue;
                }
                core.remove_suffix(SUFFIX_TEXTS[si].size());
            }
            // What is left must be a word of 10 to 99, then سو, then at most one more number word.
            // The first word is looked up only in the list from 10 up, so ایک سو is refused.
            const size_t hundred = core.find(" سو");
            if (hundred == std::string_view::npos || !is_number_word(core.substr(0, hundred), false)) {
                continue;
            }
            const std::string_view after = core.substr(hundred + std::string_view(" سو").size());
            if (!after.empty()) {
                // The first byte is cut off here and checked to be a blank on the next line. Both
                // lists are asked, so the word of 5 may follow سو as well as the word of 90.
                const std::string_view w2 = after.substr(1);
                if (after[0] != ' ' || !(is_number_word(w2, false) || is_number_word(w2, true))) {
                    continue;
                }
            }
            // A postposition takes off 1000 and a year word 2000, so سن انیس سو نوے میں comes to
            // 1088000. The tag holds the text as it was written, prefix and postposition included.
            const int64_t weight = 1091000 - (si > 0 ? 1000 : 0) - (pi > 0 ? 2000 : 0);
            sink.push(len, weight, 0, [&] { return date_tag({{"era", whole}}); });
        }
    }
}

// Calls `add` on the words a date is made of: the month names, the era keys, the year
// words (with `prefixes`), the postpositions (with `suffixes`) and the number words.
template <class Add>
void for_each_date_word(bool prefixes, bool suffixes, Add && add) {
    for (std::u32string_view month : MONTHS) {
        add(month);
    }
    for (const Suffix & suffix : YEAR_SUFFIXES()) {
        add(suffix.key);
    }
    if (prefixes) {
        for (std::u32string_view prefix : PREFIXES) {
            add(prefix);
        }
    }
    if (suffixes) {
        for (const std::u32string & suffix : SUFFIXES()) {
            add(suffix);
        }
    }
    // Both lists are needed: the words of 1 to 9 can open a range, and those of 10 to 99 a year in
    // words.
    for (bool units : {true, false}) {
        for (const NumberWord & w : number_words(units)) {
            add(w.chars);
        }
    }
}

}  // namespace

const std::vector<Suffix> & YEAR_SUFFIXES() {
    static const std::vector<Suffix> TABLE = [] {
        std::vector<Suffix> table;
        for (const TableRow & row : embedded_rows("ur-year-suffixes.tsv")) {
            // The key is decoded for comparison with the UTF-32 text, while the era stays in UTF-8
            // for the tag.
            table.push_back({text::decode_utf8(row.first), row.second});
        }
        return table;
    }();
    return TABLE;
}

const std::vector<std::u32string> & SUFFIXES() {
    static const std::vector<std::u32string> TABLE(std::begin(SUFFIX_WORDS), std::end(SUFFIX_WORDS));
    return TABLE;
}

const std::unordered_map<char32_t, std::vector<std::u32string>> & START_KEYS() {
    static const auto KEYS = [] {
        std::unordered_map<char32_t, std::vector<std::u32string>> keys;
        // Postpositions are left out, since they follow a date and do not open one. Empty keys are
        // skipped because the map goes by the first character.
        for_each_date_word(true, false, [&](std::u32string_view key) {
            if (!key.empty()) {
                keys[key[0]].emplace_back(key);
            }
        });
        return keys;
    }();
    return KEYS;
}

const std::unordered_set<char32_t> & INPUT_CHARS() {
    static const auto SET = [] {
        std::unordered_set<char32_t> set;
        const auto add = [&](std::u32string_view chars) { set.insert(chars.begin(), chars.end()); };
        // The literal covers what is matched outside the word lists: the separators, the
        // apostrophes and s of decades, and the letters of سو and ویں. It lists no digits.
        add(U"-–/.,، '’sسویں");
        for_each_date_word(true, true, add);
        return set;
    }();
    return SET;
}

const std::unordered_set<char32_t> & DATE_ENDS() {
    static const auto SET = [] {
        // s ends a decade such as 1990s, ں ends ویں, and و ends a round hundred such as انیس سو.
        // The year words are left out below, as a year must follow them. Each word that is added
        // must be non-empty for back().
        std::unordered_set<char32_t> set = {U's', U'ں', U'و'};
        for_each_date_word(false, true, [&](std::u32string_view word) { set.insert(word.back()); });
        return set;
    }();
    return SET;
}

std::optional<std::string_view> parse_day(std::u32string_view digits) {
    if (digits.empty() || digits.size() > 2 || !cardinal::only_digits(digits)) {
        return std::nullopt;
    }
    // One and two digits are read alike, so 05 and 5 both give the word of 5, unlike
    // cardinal::small(), which refuses 05. 00 falls out at the range check.
    const int n = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
    if (n < 1 || n > 31 || (digits.size() == 1 && n == 0)) {
        return std::nullopt;
    }
    return cardinal::number_word(n);
}

std::optional<std::u32string_view> parse_month_num(std::u32string_view digits) {
    if (digits.empty() || digits.size() > 2 || !cardinal::only_digits(digits)) {
        return std::nullopt;
    }
    const int n = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
    if (n < 1 || n > 12) {
        return std::nullopt;
    }
    // MONTHS has to be in calendar order, as the number is its index plus one: 03 gives index 2.
    return MONTHS[n - 1];
}

void classify(std::u32string_view chars, size_t start, Sink & sink) {
    if (start >= chars.size()) {
        return;
    }
    const std::u32string_view rest = chars.substr(start);
    // ranges gets the whole text with an absolute start, the other readers the text from `start`.
    // verbalized_year is also given the length of the whole text, the one end it may push.
    numeric(rest, start, sink);
    with_month_name(rest, start, sink);
    years(rest, start, sink);
    ranges(chars, start, sink);
    after_year_word(rest, start, sink);
    verbalized_year(rest, chars.size(), sink);
    for (const Suffix & suffix : YEAR_SUFFIXES()) {
        // An era key at `start` is a candidate by itself, with no digits before it.
        if (common::starts_with(rest, 0, suffix.key)) {
            sink.push(start + suffix.key.size(), 1099000, 0, [&] { return date_tag({{"era", suffix.era}}); });
        }
    }
}

}  // namespace talvex_textnorm::lang::ur::taggers::date
