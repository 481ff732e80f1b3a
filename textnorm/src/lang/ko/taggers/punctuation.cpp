#include "punctuation.h"

#include "measure.h"

#include "../mod.h"

#include <algorithm>
#include <iterator>

namespace talvex_textnorm::lang::ko::taggers::punctuation {

namespace {

// Whether the digits [a, b) are a smaller number than the digits [c, d).
bool less(Chars chars, size_t a, size_t b, size_t c, size_t d) {
    while (a + 1 < b && chars[a] == '0') {
        ++a;
    }
    while (c + 1 < d && chars[c] == '0') {
        ++c;
    }
    if (b - a != d - c) {
        return b - a < d - c;
    }
    return Chars(chars.data() + a, b - a) < Chars(chars.data() + c, d - c);
}

// The digits right before p, counted up to three.
size_t digits_before(Chars chars, size_t p) {
    size_t n = 0;
    while (n < 3 && n < p && is_ascii_digit(chars[p - n - 1])) {
        ++n;
    }
    return n;
}

// Whether a word of a match stands before the numbers from `start` or after them at `end`,
// past a particle ("스코어는 10 – 3", "10 – 3으로 이겼다", "10 – 3 승리").
bool score_word_near(Chars chars, size_t start, size_t end) {
    static constexpr std::u32string_view AFTER[] = {U"승리", U"이겼", U"이기", U"꺾",   U"패배", U"패했",
                                                    U"졌",   U"역전", U"완승", U"대승", U"신승"};
    size_t at = end;
    for (const std::u32string_view particle : {U"으로", U"로"}) {
        if (starts_with(chars, at, particle)) {
            at += particle.size();
            break;
        }
    }
    at = skip_space(chars, at);
    return common::word_shortly_before(chars, start, U"스코어", 3) ||
           common::word_shortly_before(chars, start, U"점수", 3) ||
           std::any_of(std::begin(AFTER), std::end(AFTER),
                       [&](std::u32string_view w) { return starts_with(chars, at, w); });
}

// The end of the number at p, its digits with commas and points, or p when none ends there.
size_t number_end(Chars chars, size_t p) {
    size_t q = p;
    while (q < chars.size() && (is_ascii_digit(chars[q]) || (q > p && text::among(U",.", chars[q])))) {
        ++q;
    }
    return q > p && is_ascii_digit(chars[q - 1]) ? q : p;
}

// Whether a number and a unit follow at p ("3℃", "20 mm"): a range before them reads 에서.
bool measure_at(Chars chars, size_t p) {
    const size_t q = number_end(chars, p);
    return q > p && !measure::unit_table().prefix_matches(chars, skip_space(chars, q)).empty();
}

// Whether a number with a counter written onto it follows at p ("25도", "2015년에"), no clock
// hour and no 까지 after it ("5일까지" keeps 부터): a range before it reads 에서.
bool counted_at(Chars chars, size_t p) {
    const size_t q = number_end(chars, p);
    if (q == p || !is_hangul_syllable(char_at(chars, q)) || (chars[q] == U'시' && char_at(chars, q + 1) != U'간')) {
        return false;
    }
    size_t r = q;
    while (r < chars.size() && is_hangul_syllable(chars[r])) {
        if (starts_with(chars, r, U"까지")) {
            return false;
        }
        ++r;
    }
    return true;
}

}  // namespace

bool exchange_rate_at(Chars chars, size_t p) {
    static constexpr std::u32string_view CURRENCIES[] = {U"달러", U"원", U"유로", U"엔", U"위안", U"파운드"};
    if (char_at(chars, p) != '=') {
        return false;
    }
    // The first amount names its currency after it ("1달러") or by a sign before it ("€1").
    size_t digits = p;
    while (digits > 0 && p - digits < 17 && is_ascii_digit(chars[digits - 1])) {
        --digits;
    }
    const bool sign = digits < p && digits > 0 && text::among(U"$€¥£", chars[digits - 1]);
    const bool before =
        sign || std::any_of(std::begin(CURRENCIES), std::end(CURRENCIES), [&](std::u32string_view w) {
            return p > w.size() && chars.substr(p - w.size(), w.size()) == w && is_ascii_digit(chars[p - w.size() - 1]);
        });
    const size_t end = number_end(chars, p + 1);
    return before && end > p + 1 &&
           std::any_of(std::begin(CURRENCIES), std::end(CURRENCIES),
                       [&](std::u32string_view w) { return starts_with(chars, end, w); });
}

bool day_period_at(Chars chars, size_t p) {
    return starts_with(chars, p, U"오전") || starts_with(chars, p, U"오후");
}

bool mix_follows(Chars chars, size_t p) {
    size_t at = skip_space(chars, p);
    for (const std::u32string_view particle : {U"으로", U"로", U"의"}) {
        if (starts_with(chars, at, particle)) {
            at = skip_space(chars, at + particle.size());
            break;
        }
    }
    return starts_with(chars, at, U"희석") || starts_with(chars, at, U"비율") || starts_with(chars, at, U"축척");
}

bool price_at(Chars chars, size_t p) {
    return text::among(U"$€£¥₩", char_at(chars, p)) && is_ascii_digit(char_at(chars, p + 1));
}

namespace {

// Whether a number, a counter written onto one or a closing bracket ends right before p.
bool counted_before(Chars chars, size_t p) {
    if (p == 0) {
        return false;
    }
    const char32_t before = chars[p - 1];
    return is_ascii_digit(before) || text::among(U")\uFF09", before) ||
           (p >= 2 && is_hangul_syllable(before) && is_ascii_digit(chars[p - 2]));
}

}  // namespace

bool spaced_tilde_at(Chars chars, size_t p) {
    if (p == 0 || chars[p] != ' ' || char_at(chars, p + 1) != '~' || char_at(chars, p + 2) != ' ') {
        return false;
    }
    return counted_before(chars, p) &&
           (is_ascii_digit(char_at(chars, p + 3)) || day_period_at(chars, p + 3) || price_at(chars, p + 3));
}

bool word_tilde_at(Chars chars, size_t p) {
    if (char_at(chars, p) != '~' || !is_hangul_syllable(char_at(chars, p + 1)) ||
        !is_hangul_syllable(char_at(chars, p + 2))) {
        return false;
    }
    // The first place may end in a time or a number in brackets ("서울(09:00)~부산").
    size_t e = p;
    if (p > 0 && chars[p - 1] == ')') {
        size_t open = p - 1;
        while (open > 0 && p - open < 12 && chars[open - 1] != '(' && chars[open - 1] != ')') {
            --open;
        }
        if (open == 0 || chars[open - 1] != '(' || !is_ascii_digit(char_at(chars, open))) {
            return false;
        }
        e = open - 1;
    }
    // Two syllables on each side, the first word no verb's ending ("고마워~요", "좋아요~굿").
    return e >= 2 && is_hangul_syllable(chars[e - 2]) && is_hangul_syllable(chars[e - 1]) &&
           !text::among(U"요다죠네해워야지", chars[e - 1]);
}

bool currency_pair_slash_at(Chars chars, size_t p) {
    static constexpr std::u32string_view NAMES[] = {U"원", U"달러", U"엔", U"유로", U"위안", U"파운드"};
    if (char_at(chars, p) != '/') {
        return false;
    }
    const auto name_before = [&](std::u32string_view name) {
        return p >= name.size() && chars.substr(p - name.size(), name.size()) == name &&
               (p == name.size() || !is_hangul_syllable(chars[p - name.size() - 1]));
    };
    const auto name_after = [&](std::u32string_view name) {
        return starts_with(chars, p + 1, name) && !is_hangul_syllable(char_at(chars, p + 1 + name.size()));
    };
    return std::any_of(std::begin(NAMES), std::end(NAMES), name_before) &&
           std::any_of(std::begin(NAMES), std::end(NAMES), name_after);
}

bool half_spaced_tilde_at(Chars chars, size_t p) {
    return char_at(chars, p) == ' ' && char_at(chars, p + 1) == '~' && is_ascii_digit(char_at(chars, p + 2)) &&
           counted_before(chars, p);
}

bool open_range_at(Chars chars, size_t p) {
    if (char_at(chars, p) != '~' || p == 0) {
        return false;
    }
    const char32_t next = char_at(chars, p + 1);
    const bool counted =
        is_ascii_digit(chars[p - 1]) || (p >= 2 && is_hangul_syllable(chars[p - 1]) && is_ascii_digit(chars[p - 2]));
    return counted && !is_ascii_digit(next) && !is_hangul_syllable(next) && !common::is_ascii_letter(next);
}

bool tilde_after_date_point(Chars chars, size_t p) {
    const auto blank_before = [&](size_t k) { return k > 0 && chars[k - 1] == ' ' ? k - 1 : k; };
    const size_t point = blank_before(p);
    const size_t day = point > 0 && chars[point - 1] == '.' ? blank_before(point - 1) : point;
    if (day == point || day == 0 || char_at(chars, p) != '~' || !is_ascii_digit(chars[day - 1]) ||
        !is_ascii_digit(char_at(chars, skip_space(chars, p + 1)))) {
        return false;
    }
    // With blanks the day needs the month's point before it too ("5. 1. ~ 5. 31.", no "1. ~5").
    size_t digits = day;
    while (digits > 0 && is_ascii_digit(chars[digits - 1])) {
        --digits;
    }
    const size_t month = blank_before(digits);
    return (point == p && day == point - 1) || (month > 0 && chars[month - 1] == '.');
}

bool tilde_in_day_range(Chars chars, size_t p) {
    if (char_at(chars, p) != '~' || p < 5) {
        return false;
    }
    const bool spaced = chars[p - 1] == ' ' && char_at(chars, p + 1) == ' ';
    const auto digits_before = [&](size_t e) {
        size_t s = e;
        while (s > 0 && e - s < 2 && is_ascii_digit(chars[s - 1])) {
            --s;
        }
        return s;
    };
    // Back over "일", the day's digits, a blank, "월" and the month's digits.
    const size_t il = spaced ? p - 1 : p;
    if (il < 1 || chars[il - 1] != U'일') {
        return false;
    }
    const size_t day = digits_before(il - 1);
    if (day == il - 1 || day < 3 || chars[day - 1] != ' ' || chars[day - 2] != U'월' ||
        digits_before(day - 2) == day - 2) {
        return false;
    }
    const size_t next = spaced ? p + 2 : p + 1;
    const size_t end = number_end(chars, next);
    return end > next && end - next <= 2 && char_at(chars, end) == U'일';
}

void tag(Chars chars, size_t start, SpanCallback report) {
    // A closing bracket before the tilde ends a weekday ("4일(월)~15일(금)"), and a point before
    // it a date ("2024. 5. 1.~5. 31.").
    const bool onto = written_onto(chars, start) || tilde_after_date_point(chars, start) ||
                      (start > 0 && text::among(U")\uFF09", chars[start - 1]));
    const char32_t c = char_at(chars, start);
    const auto writer = [onto, chars, start, c](std::string & out) {
        const size_t next = skip_space(chars, start + (c == ' ' ? 2 : 1));
        // A day with its weekday before the tilde starts a span of days ("4일(월)~15일(금)" 부터).
        const bool weekday = start > 0 && text::among(U")\uFF09", chars[start - 1]);
        const bool measured = (measure_at(chars, next) || counted_at(chars, next)) && !weekday &&
                              !tilde_in_day_range(chars, skip_space(chars, start));
        graph_utils::name_field(out, std::string(onto ? WRITTEN_ONTO : "").append(measured ? "에서" : "부터"));
    };
    // The wave dashes, and a tilde before a number, a time of day or a price ("20~25",
    // "10:00~19:00", "1일~5일", "오전 9시~오후 6시", "€45~€89"), also after a weekday in
    // parentheses ("4일(월)~15일(금)") or a date's last point.
    if (c == U'\u301C' || c == U'\uFF5E' ||
        (c == '~' && start > 0 &&
         (is_ascii_digit(chars[start - 1]) || is_hangul_syllable(chars[start - 1]) ||
          text::among(U")\uFF09", chars[start - 1])) &&
         (is_ascii_digit(char_at(chars, start + 1)) || day_period_at(chars, start + 1) ||
          price_at(chars, start + 1))) ||
        open_range_at(chars, start) || tilde_after_date_point(chars, start)) {
        report(start + 1, 0, false, writer);
    }
    // A spaced tilde, its blanks with it ("09:00 ~ 18:00").
    if (spaced_tilde_at(chars, start)) {
        report(start + 3, 0, false, writer);
    }
    // A tilde after a blank alone ("3일 ~5일").
    if (half_spaced_tilde_at(chars, start)) {
        report(start + 2, 0, false, writer);
    }
    // A dash before the last number of an equation subtracts ("10-3=7" 십 빼기 삼, "10 – 3 = 7"),
    // and so does a minus sign between numbers ("5 − 3").
    if (common::minus_in_equation(chars, start) || common::minus_between_numbers(chars, start) ||
        common::sign_in_equation(chars, start, U"–")) {
        report(start + 1, 0, false, graph_utils::cross("name: \"빼기\""));
        return;
    }
    // The equals sign of an exchange rate ("1달러=1,350원" 일 달러에 천삼백오십원).
    if (exchange_rate_at(chars, start)) {
        report(start + 1, 0, false,
               [](std::string & out) { graph_utils::name_field(out, std::string(WRITTEN_ONTO).append("에")); });
    }
    if (common::division_slash(chars, start)) {
        report(start + 1, 0, false, graph_utils::cross("name: \"나누기\""));
    }
    // A spaced en dash between a falling pair, its blanks with it, parts a score beside a word
    // of a match ("10 – 3으로 이겼다" 십 대 삼), else two numbers that a pause parts ("10 – 3" 십, 삼).
    if (const std::optional<common::SpacedPair> pair = common::spaced_falling_pair(chars, start + 1);
        c == ' ' && pair) {
        const bool score = score_word_near(chars, pair->start, pair->end);
        report(start + 3, 0, false, graph_utils::cross(score ? "name: \"대\"" : "name: \",\""));
    }
    // An en dash with a blank on each side between rising numbers ("5 – 10 km").
    if (common::spaced_range(chars, start, common::RISING_POINT_RANGE)) {
        report(start + 1, 0, false, writer);
    }
    const bool dash = c == '-' || c == U'\u2013';
    // A dash after a counter written onto its number is a range too ("9시-10시", "1일-3일").
    if (dash && start >= 2 && is_hangul_syllable(chars[start - 1]) && is_ascii_digit(chars[start - 2]) &&
        is_ascii_digit(char_at(chars, start + 1))) {
        report(start + 1, 0, false, writer);
    }
    // A dash or an en dash between two numbers: a range when the second is larger ("10-20",
    // "1939–1945") or is the next year's last two digits ("2023-24"), a score when both have
    // at most two digits ("3-1", "1-1").
    if (dash && start > 0 && is_ascii_digit(chars[start - 1]) &&
        is_ascii_digit(char_at(chars, start + 1))) {
        size_t a = start - 1;
        while (a > 0 && is_ascii_digit(chars[a - 1])) {
            --a;
        }
        const size_t d = digit_run_end(chars, start + 1);
        const auto two = [&](size_t at) { return (chars[at] - '0') * 10 + (chars[at + 1] - '0'); };
        const bool season = start - a == 4 && d - start - 1 == 2 && (two(a) == 19 || two(a) == 20) &&
                            two(start + 1) == two(a + 2) + 1;
        // Three single digits, a dose for the morning, noon and evening ("1-0-1" 일, 영, 일),
        // with no digit or dash around them.
        const auto dose_at = [&](size_t i) {
            const auto digit = [&](size_t k) { return is_ascii_digit(char_at(chars, k)); };
            return (i == 0 || !(is_ascii_digit(chars[i - 1]) || chars[i - 1] == '-')) && digit(i) &&
                   char_at(chars, i + 1) == '-' && digit(i + 2) && char_at(chars, i + 3) == '-' && digit(i + 4) &&
                   !digit(i + 5) && char_at(chars, i + 5) != '-';
        };
        const bool dose = dose_at(start - 1) || (start >= 3 && dose_at(start - 3));
        // After a quarter's or a street's name a house number's dash reads 다시 ("우동 1408-5",
        // "세종대로 209-1").
        const bool house =
            a >= 3 && chars[a - 1] == ' ' && text::among(U"동리로길", chars[a - 2]) && is_hangul_syllable(chars[a - 3]);
        // Between two clock times the dash is a range too ("8:30-16:30").
        const bool times = a > 0 && chars[a - 1] == ':' && char_at(chars, d) == ':';
        // A rising pair of a match's result is a score too ("1-4로 패했다" 일 대 사로).
        const bool result = start - a <= 2 && d - start - 1 <= 2 && score_word_near(chars, a, d);
        // Beside a decimal the dash is a range, rising or falling ("0.58–0.89", "0.89–0.58"), no score.
        const auto point_at = [&](size_t at) {
            return char_at(chars, at) == '.' && is_ascii_digit(char_at(chars, at + 1));
        };
        const bool left_decimal = a >= 2 && point_at(a - 1) && is_ascii_digit(chars[a - 2]);
        const bool right_decimal = point_at(d);
        const bool decimals = left_decimal || right_decimal;
        // In a model's code after a letter the dash is unsaid ("i7-1360P" i 칠 천삼백육십 P).
        const bool code = a > 0 && common::is_ascii_letter(chars[a - 1]);
        // Between the numbers of an identifier after its letters and a dash it reads 다시, no range
        // ("CVE-2024-12345" CVE-이천이십사 다시 만이천삼백사십오).
        const bool identifier = a >= 2 && chars[a - 1] == '-' && common::is_ascii_letter(chars[a - 2]);
        if (code) {
            report(start + 1, 0, false, [](std::string & out) { graph_utils::name_field(out, WRITTEN_ONTO); });
        } else if (identifier) {
            report(start + 1, 0, false, graph_utils::cross("name: \"다시\""));
        } else if (dose) {
            report(start + 1, 0, false, graph_utils::cross("name: \",\""));
        } else if (decimals) {
            report(start + 1, 0, false, writer);
        } else if (result) {
            report(start + 1, 0, false, graph_utils::cross("name: \"대\""));
        } else if (house) {
            report(start + 1, 0, false, graph_utils::cross("name: \"다시\""));
        } else if (season) {
            // A season's two years are said one after the other ("2023-24 시즌" 이천이십삼 이십사 시즌).
            report(start + 1, 0, false, graph_utils::cross("name: \" \""));
        } else if (less(chars, a, start, start + 1, d) || times) {
            report(start + 1, 0, false, writer);
        } else if (start - a <= 2 && d - start - 1 <= 2) {
            report(start + 1, 0, false, graph_utils::cross("name: \"대\""));
        }
    }
    // A colon before one digit is no clock time: a score or a ratio ("2:1"); nor is one
    // before three digits or more, a scale ("1:25,000", "1:500"), nor one between shares of
    // a hundred ("50:50").
    const size_t left = digits_before(chars, start);
    if (c == ':' && left >= 1 && left <= 2 && (start == left || chars[start - left - 1] != ':')) {
        const size_t right = digit_run_end(chars, start + 1);
        const bool scale = right > start + 1 && chars[start + 1] != '0' &&
                           (right >= start + 4 || common::grouped_number_end(chars, start + 1, ',') > right);
        const bool split =
            common::is_hundred_split(chars.substr(start - left, left), chars.substr(start + 1, right - start - 1));
        if (scale || split || mix_follows(chars, right) || (right == start + 2 && char_at(chars, right) != '.')) {
            report(start + 1, 0, false, graph_utils::cross("name: \"대\""));
        }
    }
    // The arrow of a route, written onto the place it leaves ("서울 → 부산" 서울에서 부산), and
    // a tilde between two words ("서울~부산").
    // After 출발 the place left is named already ("07:30 출발 → 부산역"): the arrow is a blank.
    if (common::route_arrow(chars, start, is_hangul_syllable) || word_tilde_at(chars, start)) {
        const size_t word_end = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
        const bool departure = word_end >= 2 && chars.substr(word_end - 2, 2) == U"출발";
        report(start + 1, 0, false, [departure](std::string & out) {
            graph_utils::name_field(out, std::string(WRITTEN_ONTO).append(departure ? "" : "에서"));
        });
    }
    // The slash of a pair of currencies is a blank ("원/달러 환율" 원 달러 환율).
    if (currency_pair_slash_at(chars, start)) {
        report(start + 1, 0, false, [](std::string & out) { graph_utils::name_field(out, WRITTEN_ONTO); });
    }
    if (starts_with(chars, start, U"부터")) {
        report(start + 2, 0, false, writer);
    }
}

}  // namespace talvex_textnorm::lang::ko::taggers::punctuation
