#include "cardinal.h"
#include "decimal.h"
#include "punctuation.h"

#include "../number.h"

#include "../../common.h"

#include "../../../text.h"

#include <algorithm>
#include <iterator>
#include <mutex>

namespace talvex_textnorm::lang::ko::taggers::cardinal {

namespace {

const std::pair<const char *, const char *> UNITS[] = {{"1", "한"},   {"2", "두"},   {"3", "세"},
                                                       {"4", "네"},   {"5", "다섯"}, {"6", "여섯"},
                                                       {"7", "일곱"}, {"8", "여덟"}, {"9", "아홉"}};
const std::pair<const char *, const char *> TENS[] = {{"1", "열"}, {"2", "스물"}, {"3", "서른"}};

const text::Table & native_1_39() {
    static const text::Table table = text::Table::from_rows(native_rows());
    return table;
}

const text::Table & counter() {
    static const text::Table table = text::Table::parse(
        "개\n명\n병\n마리\n송이\n포기\n사람\n자루\n채\n켤레\n그루\n벌\n잔\n장\n권\n살\n시간\n"
        "가지\n곳\n달\n차례\n배\n군데\n바퀴\n그릇\n번\n큰술\n작은술\n컵\n대\n골\n코\n");
    return table;
}

// Particles and endings written onto a counter ("5명이", "3개를", "2시간씩"); a counter
// followed by any other syllable is part of a longer word read in Sino-Korean ("3개월",
// "3개국").
const text::Table & particles() {
    static const text::Table table = text::Table::parse(
        "이\n가\n을\n를\n은\n는\n의\n에\n에서\n에게\n한테\n께\n도\n만\n씩\n과\n와\n로\n으로\n부터\n까지\n"
        "이나\n나\n이다\n이며\n이고\n입니다\n였다\n이었다\n째\n마다\n뿐\n밖에\n보다\n만큼\n짜리\n"
        "이에요\n예요\n이야\n쯤\n이랑\n랑\n하고\n다\n간\n동안\n여\n가량\n");
    return table;
}

bool is_syllable(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}

}  // namespace

std::optional<size_t> particles_end(Chars chars, size_t p) {
    size_t run = p;
    while (run < chars.size() && is_syllable(chars[run])) {
        ++run;
    }
    // reached[k - p]: whether particles fill chars[p, k)
    std::vector<bool> reached(run - p + 1, false);
    reached[0] = true;
    for (size_t k = p; k < run; ++k) {
        if (!reached[k - p]) {
            continue;
        }
        for (const text::PrefixMatch & m : particles().prefix_matches(chars, k)) {
            if (m.end <= run) {
                reached[m.end - p] = true;
            }
        }
    }
    return reached[run - p] ? std::optional<size_t>(run) : std::nullopt;
}

namespace {

// A span of time and one space before `p` ("하루 3번", "일주일에 2번"), after which 번
// counts times; elsewhere it numbers ("3번 출구" 삼 번).
bool after_span_of_time(Chars chars, size_t p) {
    if (p < 2 || chars[p - 1] != ' ') {
        return false;
    }
    const bool haru = p >= 3 && chars[p - 3] == U'하' && chars[p - 2] == U'루' && (p == 3 || !is_syllable(chars[p - 4]));
    return haru || chars[p - 2] == U'에';
}

// A vehicle or a machine, maybe with a subject or topic particle, and one blank right before
// `p`, after which 대 counts them ("주차 2대" 두 대); elsewhere 대 ranks or counts
// generations ("세계 3대 요리" 삼 대, "20대" 이십 대).
bool after_vehicle(Chars chars, size_t p) {
    static constexpr std::u32string_view WORDS[] = {
        U"차",     U"자동차", U"차량",   U"주차",   U"버스",   U"택시",   U"트럭",   U"오토바이",   U"자전거",
        U"비행기", U"컴퓨터", U"노트북", U"에어컨", U"냉장고", U"세탁기", U"카메라", U"엘리베이터", U"승용차"};
    if (p < 2 || chars[p - 1] != ' ') {
        return false;
    }
    const auto word_ends_at = [&](size_t e) {
        return std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
            return e >= w.size() && chars.substr(e - w.size(), w.size()) == w &&
                   (e == w.size() || !is_syllable(chars[e - 1 - w.size()]));
        });
    };
    return word_ends_at(p - 1) || (text::among(U"가는도를", chars[p - 2]) && word_ends_at(p - 2));
}

// "제" as a word of its own right before `p`.
bool after_je(Chars chars, size_t p) {
    return p >= 1 && chars[p - 1] == U'제' && (p == 1 || !is_syllable(chars[p - 2]));
}

// The second number of a range after 제 starts at `p` ("제1-3장").
bool after_je_range(Chars chars, size_t p) {
    if (p < 2 || (chars[p - 1] != '-' && chars[p - 1] != '~')) {
        return false;
    }
    size_t first = p - 1;
    while (first > 0 && is_ascii_digit(chars[first - 1])) {
        --first;
    }
    return first < p - 1 && after_je(chars, first);
}

// Whether one of `words`, and at most one blank, stands right before `p`.
bool after_one_of(Chars chars, size_t p, std::initializer_list<std::u32string_view> words) {
    const size_t b = p > 0 && chars[p - 1] == ' ' ? p - 1 : p;
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
        return b >= w.size() && chars.substr(b - w.size(), w.size()) == w;
    });
}

// Whether 번호, then 는, a colon or a blank, or two of them, or none, stand right before `p`
// ("운송장 번호 ", "주문번호: ").
bool after_number_word(Chars chars, size_t p) {
    size_t b = p;
    while (b > 0 && p - b < 2 && text::among(U":： 는", chars[b - 1])) {
        --b;
    }
    return b >= 2 && chars.substr(b - 2, 2) == U"번호";
}

// Whether a card's mask of two stars or bullets or more, then a blank, a hyphen or none, stands
// right before `p` ("****1234", "•••• 1234", "****-1234").
bool after_card_mask(Chars chars, size_t p) {
    const size_t mask_end = p > 0 && text::among(U" -", chars[p - 1]) ? p - 1 : p;
    return mask_end >= 2 && text::among(U"*•", chars[mask_end - 1]) && text::among(U"*•", chars[mask_end - 2]);
}

// The end of two or more groups of ASCII digits joined by single hyphens or slashes at `p`, six
// digits or more ("1234-5678-90", "2024/0153"; "3-5" may be a range), no ASCII letter or digit
// nor a hyphen after them; `p` when none stand there.
size_t hyphened_groups_end(Chars chars, size_t p) {
    size_t end = digit_run_end(chars, p);
    size_t digits = end - p;
    size_t groups = 1;
    while (end > p && text::among(U"-/", char_at(chars, end)) && is_ascii_digit(char_at(chars, end + 1))) {
        const size_t group = end + 1;
        end = digit_run_end(chars, group);
        digits += end - group;
        ++groups;
    }
    const char32_t next = char_at(chars, end);
    return groups >= 2 && digits >= 6 && !common::is_ascii_letter(next) && !is_ascii_digit(next) && next != '-' ? end
                                                                                                                : p;
}

}  // namespace

std::vector<text::Row> native_rows() {
    std::vector<text::Row> rows;
    for (const auto & [key, word] : UNITS) {
        rows.push_back({key, word, 0});
    }
    rows.push_back({"10", "열", 0});
    rows.push_back({"20", "스무", 0});
    rows.push_back({"30", "서른", 0});
    for (const auto & [tens_key, tens_word] : TENS) {
        for (const auto & [key, word] : UNITS) {
            rows.push_back({std::string(tens_key) + key, std::string(tens_word) + word, 0});
        }
    }
    return rows;
}

void push_reading(Chars chars, size_t start, size_t end, std::string & out) {
    if (end <= start || end > chars.size()) {
        return;
    }
    const std::optional<std::u32string> grouped = common::grouped_digits(chars.substr(start, end - start), ',');
    const Chars number = grouped ? Chars(*grouped) : chars.substr(start, end - start);
    if (number.size() > 17) {
        return;
    }
    char digits[17];
    for (size_t i = 0; i < number.size(); ++i) {
        if (!is_ascii_digit(number[i])) {
            return;
        }
        digits[i] = static_cast<char>(number[i]);
    }
    const std::string_view d(digits, number.size());
    if (d == "0") {
        out += "영";
    } else if (d[0] != '0') {
        number::component(d, out);
    }
}

std::string read(Chars chars, size_t start, size_t end) {
    std::string out;
    push_reading(chars, start, end, out);
    return out;
}

void reading_field(std::string & out, std::string_view name, Chars chars, size_t start, size_t end,
                   std::string_view suffix) {
    out.append(name).append(": \"");
    push_reading(chars, start, end, out);
    out.append(suffix).push_back('"');
}

Spans graph_if(Chars chars, size_t start, FnRef<bool(size_t)> keep) {
    Spans list;
    each_number_end(chars, start, [&](size_t e) {
        if (keep(e)) {
            list.push_back({read(chars, start, e), e, 0});
        }
    });
    const size_t grouped = common::grouped_number_end(chars, start, ',');
    if (grouped > start && keep(grouped)) {
        std::string reading = read(chars, start, grouped);
        if (!reading.empty()) {
            list.push_back({std::move(reading), grouped, 0});
        }
    }
    // A power of ten and more before its unit ("3×10⁸m/s").
    const size_t base_end = digit_run_end(chars, start);
    const std::optional<common::RaisedExponent> exponent = common::raised_exponent(chars, base_end);
    if (base_end > start && exponent && keep(exponent->end)) {
        list.push_back({read(chars, start, base_end) + (exponent->minus ? "의 마이너스 " : "의 ") +
                            read(exponent->digits, 0, exponent->digits.size()) + "제곱",
                        exponent->end, 0});
    }
    return list;
}

namespace {

// A whole number at n raised to an exponent of up to three digits after '^' or in
// superscripts: "10^6" and "10⁶" 십의 육제곱, "10^-3" 십의 마이너스 삼제곱.
void power(Chars chars, size_t n, bool negative, SpanCallback report) {
    const size_t base_end = digit_run_end(chars, n);
    if (base_end == n || base_end - n > 17 || (chars[n] == '0' && base_end > n + 1)) {
        return;
    }
    const std::optional<common::RaisedExponent> exponent = common::raised_exponent(chars, base_end);
    if (!exponent) {
        return;
    }
    report(exponent->end, 0, false, [&](std::string & out) {
        out += negative ? "cardinal { negative: \"true\" integer: \"" : "cardinal { integer: \"";
        push_reading(chars, n, base_end, out);
        out += exponent->minus ? "의 마이너스 " : "의 ";
        push_reading(exponent->digits, 0, exponent->digits.size(), out);
        out += "제곱\" }";
    });
}

// A number in e-notation at n with a point or none, its mantissa, 곱하기 and the power of ten:
// "6.02e23" 육점영이 곱하기 십의 이십삼제곱, "1e-3" 일 곱하기 십의 마이너스 삼제곱.
void e_number(Chars chars, size_t n, SpanCallback report) {
    const std::optional<common::ENotationParts> e = common::e_notation_parts(chars, n);
    if (!e) {
        return;
    }
    report(e->end, 0, false, [&](std::string & out) {
        out += "cardinal { integer: \"";
        push_reading(chars, n, e->whole_end, out);
        if (e->fraction_end > e->whole_end) {
            out += "점";
            decimal::push_digit_syllables(chars, e->whole_end + 1, e->fraction_end, out);
        }
        out += e->minus ? " 곱하기 십의 마이너스 " : " 곱하기 십의 ";
        push_reading(chars, e->exponent, e->end, out);
        out += "제곱\" }";
    });
}

}  // namespace

// Where the second number of a range starts after a first ending at `r`: past a tilde or a
// dash glued, or a tilde with a blank on each side or before it ("3~5", "3-5", "3 ~ 5", "3 ~5").
std::optional<size_t> range_second(Chars chars, size_t r) {
    if (punctuation::spaced_tilde_at(chars, r)) {
        return r + 3;
    }
    if (punctuation::half_spaced_tilde_at(chars, r)) {
        return r + 2;
    }
    if (punctuation::range_mark(char_at(chars, r))) {
        return r + 1;
    }
    return std::nullopt;
}

// A range of native numbers of one or two digits with its counter after the second, the
// counter said at both ends: "4~6시간" 네시간에서 여섯시간, "3–5명", "3 ~ 5명" and "3 ~5명" 세명에서
// 다섯명.
void range_with_counter(Chars chars, size_t start, size_t r, SpanCallback report) {
    const std::optional<size_t> second = range_second(chars, r);
    if (r - start > 2 || !second) {
        return;
    }
    const size_t second_end = digit_run_end(chars, *second);
    if (second_end == *second || second_end - *second > 2) {
        return;
    }
    for (const text::PrefixMatch & low : native_1_39().prefix_matches(chars, start)) {
        for (const text::PrefixMatch & high : native_1_39().prefix_matches(chars, *second)) {
            if (low.end != r || high.end != second_end) {
                continue;
            }
            for (const text::PrefixMatch & unit : counter().prefix_matches(chars, second_end)) {
                const std::optional<size_t> end = particles_end(chars, unit.end);
                if (unit.row->key == "번" || (unit.row->key == "대" && !after_vehicle(chars, start)) || !end) {
                    continue;
                }
                report(*end, low.row->weight + high.row->weight + unit.row->weight, true, [&](std::string & out) {
                    out += "cardinal { integer: \"";
                    out += low.row->value;
                    out += "\" counter: \"";
                    out += unit.row->key;
                    out += "에서 ";
                    out += high.row->value;
                    out += unit.row->key;
                    out += text::encode_utf8(chars.substr(unit.end, *end - unit.end));
                    out += "\" }";
                });
            }
        }
    }
}

namespace {

// A range of a few days, weeks, months or years, or of ages by decades, the Sino-Korean
// counter said at both ends: "2~3일" 이일에서 삼일, "1~2개월", "10~20대" 십대에서 이십대.
void sino_range_with_counter(Chars chars, size_t start, size_t r, SpanCallback report) {
    static const std::u32string COUNTERS[] = {U"일", U"주", U"개월", U"년", U"대"};
    const std::optional<size_t> second = range_second(chars, r);
    if (r - start > 3 || chars[start] == '0' || !second) {
        return;
    }
    const size_t second_end = digit_run_end(chars, *second);
    if (second_end == *second || second_end - *second > 3 || chars[*second] == '0') {
        return;
    }
    for (const std::u32string & unit : COUNTERS) {
        // 대 counts ages only by tens; "2~3대" counts cars.
        const bool tens = chars[r - 1] == '0' && chars[second_end - 1] == '0';
        if (!starts_with(chars, second_end, unit) || (unit == U"대" && !tens)) {
            continue;
        }
        // Before 까지 the numbers are days of a month ("3~5일까지" 삼부터 오일까지).
        const std::optional<size_t> end = particles_end(chars, second_end + unit.size());
        if (!end || starts_with(chars, second_end + unit.size(), U"까지")) {
            continue;
        }
        report(*end, 0, true, [&](std::string & out) {
            out += "cardinal { integer: \"";
            number::component(text::encode_utf8(chars.substr(start, r - start)), out);
            out += "\" counter: \"";
            const std::string written = text::encode_utf8(unit);
            out.append(written).append("에서 ");
            number::component(text::encode_utf8(chars.substr(*second, second_end - *second)), out);
            out.append(written);
            out += text::encode_utf8(chars.substr(second_end + unit.size(), *end - second_end - unit.size()));
            out += "\" }";
        });
    }
}

}  // namespace

void tag(Chars chars, size_t start, SpanCallback report) {
    if (start >= chars.size()) {
        return;
    }
    const char32_t c = chars[start];
    const bool negative = is_minus_sign(c);
    // A plus sign is said on its own (플러스, 더하기), before the number.
    if (negative && !minus_at(chars, start)) {
        return;
    }
    const size_t n = negative ? start + 1 : start;
    if (n == start && !is_ascii_digit(c)) {
        return;
    }
    // 여 written onto a number before a word stays on it ("20여개국" 이십여 개국), and so does
    // 박 before a count of days ("3박4일" 삼박 사일).
    const auto stays_on = [&](size_t e) {
        const char32_t c = char_at(chars, e);
        if (c == U'여') {
            return is_syllable(char_at(chars, e + 1)) && !after_je(chars, n);
        }
        const size_t days = char_at(chars, e + 1) == ' ' ? e + 2 : e + 1;
        return c == U'박' && is_ascii_digit(char_at(chars, days)) &&
               char_at(chars, digit_run_end(chars, days)) == U'일';
    };
    auto number = [&](size_t e) {
        report(e, 0, false, [&](std::string & out) {
            out += negative ? "cardinal { negative: \"true\" integer: \"" : "cardinal { integer: \"";
            push_reading(chars, n, e, out);
            out += "\" }";
        });
        if (!negative && stays_on(e)) {
            report(e + 1, -1, false, [&](std::string & out) {
                out += "cardinal { integer: \"";
                push_reading(chars, n, e, out);
                text::append_utf8(out, chars[e]);
                out += "\" }";
            });
        }
    };
    // Past the start of a digit run ("0123" after its 0) the digits are read one by one.
    if (n == start && start > 0 && is_ascii_digit(chars[start - 1])) {
        number(start + 1);
        return;
    }
    each_number_end(chars, n, number);
    // 만, 천 or 백 alone is ten thousand, a thousand or a hundred ("1만 명" 만 명, "1천 원" 천 원).
    if (const char32_t m = char_at(chars, n + 1); !negative && char_at(chars, n) == '1' && text::among(U"만천백", m)) {
        report(n + 2, -1, false, [&](std::string & out) {
            out += "cardinal { integer: \"";
            text::append_utf8(out, m);
            out += "\" }";
        });
    }
    const size_t grouped = common::grouped_number_end(chars, n, ',');
    if (grouped > n && !read(chars, n, grouped).empty()) {  // up to 17 digits
        number(grouped);
    }
    power(chars, n, negative, report);
    if (!negative) {
        e_number(chars, n, report);
    }
    // An aircraft's type after its maker, digit by digit, a little cheaper than the
    // cardinal: "보잉 747" 보잉 칠사칠.
    if (n == start && after_one_of(chars, start, {U"보잉", U"Boeing"}) && digit_run_end(chars, start) == start + 3) {
        report(start + 3, -1, false, [&](std::string & out) {
            out += "cardinal { integer: \"";
            decimal::push_digit_syllables(chars, start, start + 3, out);
            out += "\" }";
        });
    }
    // A transponder's squawk code, digit by digit: "스쿼크 7700" 스쿼크 칠칠영영.
    if (n == start && after_one_of(chars, start, {U"스쿼크", U"Squawk", U"squawk"}) &&
        digit_run_end(chars, start) == start + 4) {
        report(start + 4, -1, false, [&](std::string & out) {
            out += "cardinal { integer: \"";
            decimal::push_digit_syllables(chars, start, start + 4, out);
            out += "\" }";
        });
    }
    // A run of more than twelve digits, a barcode or a tracking number, of eight or more
    // after 번호, or of five or more glued to a code's capitals ("AB12345"), digit by digit, a
    // little cheaper than the cardinal: "8801234567893" 팔팔영일이삼사오육칠팔구삼.
    if (const size_t run = digit_run_end(chars, start);
        n == start && (run - start > 12 || (run - start >= 8 && after_number_word(chars, start)) ||
                       (run - start >= 5 && start > 0 && chars[start - 1] >= 'A' && chars[start - 1] <= 'Z' &&
                        !text::among(U".,", char_at(chars, run))))) {
        report(run, -1, false, [&](std::string & out) {
            out += "cardinal { integer: \"";
            decimal::push_digit_syllables(chars, start, run, out);
            out += "\" }";
        });
    }
    // The last digits of a masked card's number, digit by digit, a particle may follow: "****1234",
    // "**** 1234로" 일이삼사.
    if (const size_t run = digit_run_end(chars, start);
        n == start && run - start >= 2 && run - start <= 6 && after_card_mask(chars, start) &&
        !common::is_ascii_letter(char_at(chars, run)) && !is_ascii_digit(char_at(chars, run))) {
        report(run, -1, false, [&](std::string & out) {
            out += "cardinal { integer: \"";
            decimal::push_digit_syllables(chars, start, run, out);
            out += "\" }";
        });
    }
    // Groups of digits joined by hyphens or slashes after 번호 are a code, each group digit by
    // digit: "고객번호 1234-5678-90" 일이삼사 오육칠팔 구영.
    if (const size_t end = n == start && after_number_word(chars, start) ? hyphened_groups_end(chars, start) : start;
        end > start) {
        report(end, -1, false, [&](std::string & out) {
            out += "cardinal { integer: \"";
            for (size_t group = start; group < end; group = digit_run_end(chars, group) + 1) {
                if (group > start) {
                    out += " ";
                }
                decimal::push_digit_syllables(chars, group, digit_run_end(chars, group), out);
            }
            out += "\" }";
        });
    }
    // A counter reading begins its number: not inside "1.25개", nor after the ordinal
    // prefix 제, which takes Sino-Korean numbers also at the end of a range ("제4장" 제 사 장,
    // "제1-3장" 제 일 부터 삼 장).
    if (n != start || (start > 0 && is_ascii_digit(chars[start - 1])) ||
        (start >= 2 && chars[start - 1] == '.' && is_ascii_digit(chars[start - 2])) || after_je(chars, start) ||
        after_je_range(chars, start)) {
        return;
    }
    const size_t r = digit_run_end(chars, start);
    // A flat's rooms are counted in English ("3룸" 쓰리룸, "2룸" 투룸).
    if (static constexpr std::string_view ROOMS[] = {"원", "투", "쓰리", "포"};
        r == start + 1 && chars[start] >= '1' && chars[start] <= '4' && char_at(chars, r) == U'룸') {
        if (const std::optional<size_t> end = particles_end(chars, r + 1)) {
            report(*end, 0, true, [&](std::string & out) {
                out += "cardinal { integer: \"";
                out += ROOMS[chars[start] - '1'];
                out += "\" counter: \"룸";
                out += text::encode_utf8(chars.substr(r + 1, *end - r - 1));
                out += "\" }";
            });
        }
    }
    range_with_counter(chars, start, r, report);
    sino_range_with_counter(chars, start, r, report);
    if (r - start > 2 || counter().prefix_matches(chars, r).empty()) {
        return;
    }
    for (const text::PrefixMatch & native : native_1_39().prefix_matches(chars, start)) {
        for (const text::PrefixMatch & unit : counter().prefix_matches(chars, native.end)) {
            if ((unit.row->key == "번" && !after_span_of_time(chars, start)) ||
                (unit.row->key == "대" && !after_vehicle(chars, start))) {
                continue;
            }
            const std::optional<size_t> end = particles_end(chars, unit.end);
            if (!end) {
                continue;
            }
            report(*end, native.row->weight + unit.row->weight, true, [&](std::string & out) {
                out += "cardinal { integer: \"";
                out += native.row->value;
                out += "\" counter: \"";
                out += unit.row->key;
                out += text::encode_utf8(chars.substr(unit.end, *end - unit.end));
                out += "\" }";
            });
        }
    }
}

}  // namespace talvex_textnorm::lang::ko::taggers::cardinal
