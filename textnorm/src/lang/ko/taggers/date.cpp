#include "date.h"

#include "cardinal.h"
#include "punctuation.h"
#include "weekday.h"

namespace talvex_textnorm::lang::ko::taggers::date {

namespace {

using cardinal::each_digit_span;

struct Span {
    size_t start;
    size_t end;
};

// Added to the branch weight of a month and a day over a slash: below a fraction's.
constexpr int64_t SLASH_MONTH_DAY_WEIGHT = -150000;

bool is_separator(char32_t c) {
    return c == '-' || c == '.' || c == '/';
}

// The era word at p (기원전 or 기원후), or empty.
std::string_view era(Chars chars, size_t p) {
    if (starts_with(chars, p, U"기원전")) {
        return "기원전";
    }
    if (starts_with(chars, p, U"기원후")) {
        return "기원후";
    }
    return {};
}

void push_month(Chars chars, Span s, std::string & out) {
    const Chars digits = chars.substr(s.start, s.end - s.start);
    if (digits == U"6") {
        out += "유";
    } else if (digits == U"10") {
        out += "시";
    } else {
        cardinal::push_reading(chars, s.start, s.end, out);
    }
}

void era_head(std::string_view era_word, std::string & out) {
    if (!era_word.empty()) {
        out.append("era: \"").append(era_word).append("\" ");
    }
}

void day_field(Chars chars, Span s, std::string & out) {
    cardinal::reading_field(out, "day", chars, s.start, s.end, "일");
}

void month_field(Chars chars, Span s, std::string & out) {
    out += "month: \"";
    push_month(chars, s, out);
    out += "월\"";
}

void year_field(Chars chars, Span s, std::string & out) {
    cardinal::reading_field(out, "year", chars, s.start, s.end, "년");
}

// A unit form: the digits right before the unit character.
void individual(Chars chars, size_t a, char32_t unit, void (*field)(Chars, Span, std::string &), Next next) {
    each_digit_span(chars, a, [&](size_t s, size_t e) {
        if (char_at(chars, e) == unit) {
            next(e + 1, 0, [&](std::string & out) { field(chars, {s, e}, out); });
        }
    });
}

void individual_day(Chars chars, size_t a, Next next) {
    individual(chars, a, U'일', day_field, next);
}

void individual_month(Chars chars, size_t a, Next next) {
    individual(chars, a, U'월', month_field, next);
}

void month_josa(Chars chars, size_t e, int64_t w, TagWriter writer, Next next) {
    const auto with = [&](size_t end, std::string_view particle) {
        next(end, w, [&](std::string & out) {
            writer(out);
            out.pop_back();
            out.append(particle).push_back('"');
        });
    };
    const char32_t c = char_at(chars, e);
    if (c == U'에') {
        with(e + 1, "에");
    } else if (c == U'은') {
        with(e + 1, "은");
    } else if (c == U'는') {
        with(e + 1, "는");
    }
    if (starts_with(chars, e, U"에는")) {
        with(e + 2, "에는");
    }
}

// Particles written onto a day ("9일에" 구일에, "31일까지" 삼십일일까지).
void day_josa(Chars chars, size_t e, int64_t w, TagWriter writer, Next next) {
    const std::optional<size_t> end = cardinal::particles_end(chars, e);
    if (!end || *end == e) {
        return;
    }
    next(*end, w, [&](std::string & out) {
        writer(out);
        out.pop_back();
        out.append(text::encode_utf8(chars.substr(e, *end - e))).push_back('"');
    });
}

// Years of one to four digits before 년, at most three leading zeros skipped.
void year_1to4(Chars chars, size_t p, std::string_view era_word, Next next) {
    size_t z = p;
    while (z < chars.size() && chars[z] == '0') {
        ++z;
    }
    for (size_t s = p; s <= std::min(z, p + 3); ++s) {
        if (!is_ascii_digit(char_at(chars, s)) || chars[s] == '0') {
            continue;
        }
        const size_t last = std::min(digit_run_end(chars, s), s + 4);
        for (size_t e = s + 1; e <= last; ++e) {
            if (char_at(chars, e) == U'년') {
                next(e + 1, 0, [&](std::string & out) {
                    era_head(era_word, out);
                    year_field(chars, {s, e}, out);
                });
            }
        }
    }
}

// The year at start, behind the era word first when one stands there, then without.
void individual_year(Chars chars, size_t start, Next next) {
    const std::string_view word = era(chars, start);
    if (!word.empty()) {
        year_1to4(chars, start + 3, word, next);
    }
    year_1to4(chars, start, {}, next);
}

// The second part right where the first ends; weights add, texts joined with a space.
template <class First, class Second>
void join(Chars chars, size_t a, First first, Second second, Next next) {
    first(chars, a, [&](size_t e, int64_t w, TagWriter w1) {
        second(chars, e, [&](size_t e2, int64_t w2, TagWriter w2_writer) {
            next(e2, w + w2, graph_utils::joined(w1, w2_writer));
        });
    });
}

void basic(Chars chars, size_t p, std::string_view era_word, Next next) {
    const char32_t c = char_at(chars, p);
    if ((c != '1' && c != '2') || !is_ascii_digit(char_at(chars, p + 1)) || !is_ascii_digit(char_at(chars, p + 2)) ||
        !is_ascii_digit(char_at(chars, p + 3)) || !is_separator(char_at(chars, p + 4))) {
        return;
    }
    // A month past 12 or a day past 31 is no date's: "1234-5678-9012" is a tracking number.
    const auto up_to = [&](size_t s, size_t e, int most) {
        const int value = e - s == 1 ? chars[s] - '0' : (chars[s] - '0') * 10 + (chars[s + 1] - '0');
        return e - s <= 2 && value >= 1 && value <= most;
    };
    each_digit_span(chars, p + 5, [&](size_t ms, size_t me) {
        if (!is_separator(char_at(chars, me)) || !up_to(ms, me, 12)) {
            return;
        }
        each_digit_span(chars, me + 1, [&](size_t ds, size_t de) {
            if (!up_to(ds, de, 31)) {
                return;
            }
            next(de, 0, [&](std::string & out) {
                era_head(era_word, out);
                year_field(chars, {p, p + 4}, out);
                out += ' ';
                month_field(chars, {ms, me}, out);
                out += ' ';
                day_field(chars, {ds, de}, out);
            });
        });
    });
}

// A date with a blank after each point, as official letters print it ("2024. 3. 15."
// 이천이십사년 삼월 십오일), also with one before it; the last point stays a mark. Without
// its year it takes a weekday in brackets ("3. 15.(금)" 삼월 십오일 금요일).
void spaced_points(Chars chars, size_t p, Next next) {
    // Where the point at `at` or after a blank there stands, or 0.
    const auto point_at = [&](size_t at) {
        const size_t q = char_at(chars, at) == ' ' ? at + 1 : at;
        return char_at(chars, q) == '.' ? q : 0;
    };
    // Notices also print a date with no blank ("2024.9.1.(월)", "9.1.(월)"); `glued` allows that.
    const auto after_point = [&](size_t at, bool glued = false) {
        const size_t q = char_at(chars, at) == ' ' ? at + 1 : at;
        if (glued && q == at && char_at(chars, q) == '.' && is_ascii_digit(char_at(chars, q + 1))) {
            return q + 1;
        }
        return starts_with(chars, q, U". ") ? q + 2 : 0;
    };
    const auto value = [&](size_t s, size_t e) {
        return e == s + 1 ? chars[s] - '0' : (chars[s] - '0') * 10 + (chars[s + 1] - '0');
    };
    const char32_t c = char_at(chars, p);
    if (!is_ascii_digit(c) || (p > 0 && is_ascii_digit(chars[p - 1]))) {
        return;
    }
    const bool year = (c == '1' || c == '2') && digit_run_end(chars, p) == p + 4;
    const size_t ms = year ? after_point(p + 4, true) : p;
    // A glued year's date reads here only with its last point (basic reads the rest).
    const bool glued_year = year && ms == p + 5;
    const size_t me = digit_run_end(chars, ms);
    const size_t ds = me == ms ? 0 : after_point(me, true);
    const size_t de = digit_run_end(chars, ds);
    if ((year && ms == 0) || me == ms || me > ms + 2 || value(ms, me) < 1 || value(ms, me) > 12) {
        return;
    }
    const auto year_month = [&](std::string & out) {
        if (year) {
            year_field(chars, {p, p + 4}, out);
            out += ' ';
        }
        month_field(chars, {chars[ms] == '0' ? ms + 1 : ms, me}, out);
    };
    // A year and a month alone ("2024. 3." 이천이십사년 삼월), glued only with a blank or the
    // end after its point ("2024.3. 발행").
    const size_t month_point = point_at(me);
    const bool glued_month =
        month_point != 0 && (month_point + 1 == chars.size() || text::is_lattice_space(chars[month_point + 1]));
    if (year && (!glued_year || glued_month) && point_at(me) != 0 &&
        !is_ascii_digit(char_at(chars, skip_space(chars, point_at(me) + 1)))) {
        next(me, glued_year ? SLASH_MONTH_DAY_WEIGHT : 0, year_month);
    }
    if (ds == 0 || de == ds || de > ds + 2 || value(ds, de) < 1 || value(ds, de) > 31) {
        return;
    }
    const auto date = [&](std::string & out) {
        year_month(out);
        out += ' ';
        day_field(chars, {chars[ds] == '0' ? ds + 1 : ds, de}, out);
    };
    // Without its year it may end a range after a date's last point ("2024. 5. 1.~5. 31.").
    const size_t before = p > 0 && chars[p - 1] == ' ' ? p - 1 : p;
    const bool range_end = before > 0 && punctuation::tilde_after_date_point(chars, before - 1);
    if ((year && !glued_year) || range_end) {
        // Lighter than a decimal after the tilde ("2024.3.4.~3.15.").
        next(de, year ? 0 : SLASH_MONTH_DAY_WEIGHT, date);
    }
    // So does the last point before a range's tilde, which reads 부터.
    const size_t point = point_at(de);
    if ((year || range_end) && point != 0 && char_at(chars, skip_space(chars, point + 1)) == '~') {
        next(point + 1, 0, date);
    }
    // A weekday in brackets after the last point goes with the date ("2024. 3. 15.(금)").
    if (point != 0 && text::among(U"(\uFF08", char_at(chars, skip_space(chars, point + 1)))) {
        bool weekday = false;
        week_component(chars, point + 1, [&](size_t, int64_t, TagWriter) { weekday = true; });
        if (weekday) {
            next(point + 1, 0, date);
        }
    }
}

// A year and a month alone over a slash ("2027/08" 이천이십칠년 팔월), lighter than a
// fraction; no season's two years ("2011/12").
void year_month(Chars chars, size_t p, Next next) {
    const size_t m = p + 5;
    const size_t e = digit_run_end(chars, m);
    const char32_t c = char_at(chars, p);
    if ((c != '1' && c != '2') || (p > 0 && is_ascii_digit(chars[p - 1])) || digit_run_end(chars, p) != p + 4 ||
        char_at(chars, p + 4) != '/' || e == m || e > m + 2 || is_separator(char_at(chars, e))) {
        return;
    }
    const int month = e == m + 1 ? chars[m] - '0' : (chars[m] - '0') * 10 + (chars[m + 1] - '0');
    const int next_year = ((chars[p + 2] - '0') * 10 + (chars[p + 3] - '0') + 1) % 100;
    if (month < 1 || month > 12 || (e == m + 2 && month == next_year)) {
        return;
    }
    next(e, SLASH_MONTH_DAY_WEIGHT, [&](std::string & out) {
        year_field(chars, {p, p + 4}, out);
        out += ' ';
        month_field(chars, {chars[m] == '0' ? m + 1 : m, e}, out);
    });
}

bool two_digit_month(char32_t a, char32_t b) {
    return (a == '0' && b >= '1' && b <= '9') || (a == '1' && b >= '0' && b <= '2');
}

bool two_digit_day(char32_t a, char32_t b) {
    return (a == '0' && b >= '1' && b <= '9') || ((a == '1' || a == '2') && is_ascii_digit(b)) ||
           (a == '3' && (b == '0' || b == '1'));
}

Span two_digit_span(Chars chars, size_t p) {
    return {chars[p] == '0' ? p + 1 : p, p + 2};
}

void md_date(Chars chars, size_t p, bool month_first, Next next) {
    const auto first_ok = month_first ? two_digit_month : two_digit_day;
    const auto second_ok = month_first ? two_digit_day : two_digit_month;
    if (!is_ascii_digit(char_at(chars, p)) || !first_ok(chars[p], char_at(chars, p + 1)) || !is_separator(char_at(chars, p + 2)) ||
        !is_ascii_digit(char_at(chars, p + 3)) || !second_ok(chars[p + 3], char_at(chars, p + 4)) || !is_separator(char_at(chars, p + 5))) {
        return;
    }
    const Span first = two_digit_span(chars, p);
    const Span second = two_digit_span(chars, p + 3);
    const auto with_year = [&](Span year, int64_t weight) {
        next(year.end, weight, [&](std::string & out) {
            if (month_first) {
                month_field(chars, first, out);
                out += ' ';
                day_field(chars, second, out);
            } else {
                day_field(chars, first, out);
                out += ' ';
                month_field(chars, second, out);
            }
            out += ' ';
            year_field(chars, year, out);
        });
    };
    const size_t y = p + 6;
    const char32_t c = char_at(chars, y);
    if ((c == '1' || c == '2') && is_ascii_digit(char_at(chars, y + 1)) && is_ascii_digit(char_at(chars, y + 2)) &&
        is_ascii_digit(char_at(chars, y + 3))) {
        with_year({y, y + 4}, 0);
    }
    if (c >= '1' && c <= '9' && is_ascii_digit(char_at(chars, y + 1))) {
        with_year({y, y + 2}, 1000000);
    }
}

// A month and a day over a slash ("12/25" 십이월 이십오일) in a shape no fraction in daily
// use takes: the first number not the smaller ("4/1", "5/5"), or a day past 12 over a month
// past 1;
// or with a weekday after it ("3/4(월)"). Lighter than a fraction.
void slash_month_day(Chars chars, size_t p, Next next) {
    if (p > 0 && (is_ascii_digit(chars[p - 1]) || chars[p - 1] == '/' || chars[p - 1] == '.')) {
        return;
    }
    const size_t m = digit_run_end(chars, p);
    if (m == p || m > p + 2 || char_at(chars, m) != '/') {
        return;
    }
    const size_t d = digit_run_end(chars, m + 1);
    const char32_t after = char_at(chars, d);
    if (d == m + 1 || d > m + 3 || after == '/' || (after == '.' && is_ascii_digit(char_at(chars, d + 1)))) {
        return;
    }
    const auto value = [&](size_t from, size_t to) {
        int v = 0;
        for (size_t i = from; i < to; ++i) {
            v = v * 10 + static_cast<int>(chars[i] - '0');
        }
        return v;
    };
    const int month = value(p, m);
    const int day = value(m + 1, d);
    // A time signature is no date ("4/4박자").
    if (month < 1 || month > 12 || day < 1 || day > 31 || (chars[p] == '0' && m == p + 1) ||
        (chars[m + 1] == '0' && d == m + 2) || starts_with(chars, skip_space(chars, d), U"박자")) {
        return;
    }
    // A weekday in parentheses, not the bare key ("3/4월" is no date).
    const char32_t open = char_at(chars, skip_space(chars, d));
    bool weekday = false;
    if (open == '(' || open == U'\uFF08') {
        week_component(chars, d, [&](size_t, int64_t, TagWriter) { weekday = true; });
    }
    if (!(month >= day || (month > 1 && day > 12) || weekday)) {
        return;
    }
    const Span month_span = {chars[p] == '0' ? p + 1 : p, m};
    const Span day_span = {chars[m + 1] == '0' ? m + 2 : m + 1, d};
    const auto report = [&](size_t end, std::string_view particle) {
        next(end, SLASH_MONTH_DAY_WEIGHT, [&](std::string & out) {
            month_field(chars, month_span, out);
            out += ' ';
            cardinal::reading_field(out, "day", chars, day_span.start, day_span.end, "일" + std::string(particle));
        });
    };
    report(d, {});
    // A particle written onto the date, in the form that follows 일 ("12/25는" 이십오일은).
    static constexpr std::pair<std::u32string_view, std::string_view> PARTICLES[] = {
        {U"에는", "에는"}, {U"에서", "에서"}, {U"부터", "부터"}, {U"까지", "까지"}, {U"에", "에"},
        {U"은", "은"},     {U"는", "은"},     {U"이", "이"},     {U"가", "이"},     {U"을", "을"},
        {U"를", "을"},     {U"의", "의"},     {U"도", "도"},
    };
    for (const auto & [written, spoken] : PARTICLES) {
        if (starts_with(chars, d, written)) {
            report(d + written.size(), spoken);
        }
    }
}

void era_nendai(Chars chars, size_t start, Next next) {
    const std::string_view word = era(chars, start);
    for (const auto & form : {std::pair<size_t, std::string_view>{start, {}}, {start + 3, word}}) {
        const size_t           p = form.first;
        const std::string_view era_word = form.second;
        if (p != start && era_word.empty()) {
            continue;
        }
        const auto decade = [&](size_t e) {
            if (char_at(chars, e) == U'년' && char_at(chars, e + 1) == U'대') {
                next(e + 2, 0, [&](std::string & out) {
                    era_head(era_word, out);
                    cardinal::reading_field(out, "year", chars, p, e, "년대");
                });
            }
        };
        if (char_at(chars, p) == '0') {
            decade(p + 1);
        } else if (is_ascii_digit(char_at(chars, p))) {
            const size_t last = std::min(digit_run_end(chars, p), p + 17);
            for (size_t e = p + 1; e <= last; ++e) {
                decade(e);
            }
        }
    }
}

// The year alone: its weekday forms first, then the year.
void year_alone(Chars chars, size_t p, std::string_view era_word, Next next) {
    year_1to4(chars, p, era_word, [&](size_t f, int64_t, TagWriter writer) {
        if (week_key(chars, f) || char_at(chars, skip_space(chars, f)) == '(' ||
            char_at(chars, skip_space(chars, f)) == U'\uFF08') {
            week_component(chars, f,
                           [&](size_t e2, int64_t, TagWriter v) { next(e2, 0, graph_utils::joined(writer, v)); });
        }
        next(f, 0, writer);
    });
}

}  // namespace

void tag(Chars chars, size_t start, SpanCallback report) {
    if (start >= chars.size()) {
        return;
    }
    const char32_t c = chars[start];
    const size_t run = digit_run_end(chars, start);
    const bool digit = is_ascii_digit(c);
    const char32_t d = digit ? char_at(chars, run) : c;
    const bool spaced = starts_with(chars, run, U" . ");
    const bool gate = digit
                          ? run < chars.size() && (is_separator(d) || spaced || d == U'년' || d == U'월' || d == U'일')
                          : text::is_lattice_space(c) || c == '(' || c == U'기' || c == U'\uFF08' ||
                                week_key(chars, start).has_value();
    if (!gate) {
        return;
    }
    const auto out = [&](size_t end, int64_t w, TagWriter writer) { report(end, w, false, writer); };
    if (!digit && c != U'기') {
        // A weekday's letter written onto a number is a counter: "5화" is an episode, "½일"
        // half a day.
        if (start == 0 || !(is_ascii_digit(chars[start - 1]) || text::among(U"½¼¾⅓⅔", chars[start - 1]))) {
            weekdays_alone(chars, start, out);
        }
        return;
    }
    const auto tail = [&](size_t e, int64_t w, TagWriter writer) { with_tail_week(chars, e, w, writer, out); };
    const auto full_then_tail = [&](size_t e, int64_t w, TagWriter writer) {
        with_full_week(chars, e, w, writer, tail);
    };
    const auto numeric = [&](size_t e, int64_t w, TagWriter writer) { numeric_tail(chars, e, w, writer, out); };
    const std::string_view era_word = era(chars, start);
    if (c == U'기' || is_separator(d)) {
        basic(chars, start, {}, numeric);
        if (!era_word.empty()) {
            basic(chars, start + 3, era_word, numeric);
        }
    }
    if (is_separator(d) || spaced) {
        spaced_points(chars, start, numeric);
    }
    if (is_separator(d)) {
        year_month(chars, start, out);
        md_date(chars, start, true, numeric);
        md_date(chars, start, false, numeric);
        slash_month_day(chars, start, numeric);
    }
    const bool y = d == U'년' || c == U'기';
    const bool m = d == U'월';
    const bool dd = d == U'일';
    if (!y && !m && !dd) {
        return;
    }
    if (dd) {
        individual_day(chars, start, full_then_tail);
        // The second day of a range of days in a month, nothing written onto it, reads 까지.
        const size_t tilde = start >= 2 && chars[start - 1] == ' ' ? start - 2 : start - 1;
        if (start >= 1 && punctuation::tilde_in_day_range(chars, tilde)) {
            individual_day(chars, start, [&](size_t e, int64_t w, TagWriter writer) {
                if (!is_hangul_syllable(char_at(chars, e))) {
                    out(e, w - 1, [&](std::string & o) {
                        writer(o);
                        o.pop_back();
                        o += "까지\"";
                    });
                }
            });
        }
    }
    if (m) {
        individual_month(chars, start, full_then_tail);
    }
    if (y) {
        if (!era_word.empty()) {
            year_alone(chars, start + 3, era_word, out);
        }
        year_alone(chars, start, {}, out);
    }
    if (m) {
        individual_month(chars, start,
                         [&](size_t e, int64_t w, TagWriter writer) { month_josa(chars, e, w, writer, tail); });
        individual_month(chars, start, tail);
    }
    if (dd) {
        individual_day(chars, start,
                       [&](size_t e, int64_t w, TagWriter writer) { day_josa(chars, e, w, writer, out); });
        individual_day(chars, start, tail);
    }
    if (y) {
        join(chars, start, individual_year, individual_month, tail);
    }
    if (m) {
        join(chars, start, individual_month, individual_day, tail);
    }
    if (y) {
        join(
            chars, start,
            [](Chars text, size_t a, Next next) { join(text, a, individual_year, individual_month, next); },
            individual_day, tail);
        era_nendai(chars, start, out);
    }
}

}  // namespace talvex_textnorm::lang::ko::taggers::date
