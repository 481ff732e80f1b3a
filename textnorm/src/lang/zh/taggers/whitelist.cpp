#include "whitelist.h"

#include "cardinal.h"
#include "measure.h"

#include "mod.h"

#include "../../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::zh::taggers::whitelist {

const std::vector<std::vector<std::string>> & whitelist_rows() {
    // The file holds its block of rows twice; the table keeps each row once.
    static const std::vector<std::vector<std::string>> rows = common::embedded_rows("zh-whitelist.tsv");
    return rows;
}

const text::Table & table() {
    static const text::Table t = [] {
        std::vector<std::pair<std::string, std::string>> taken;
        for (const std::vector<std::string> & row : whitelist_rows()) {
            if (row.size() < 2) {
                continue;
            }
            const std::pair<std::string, std::string> pair = {row[0], row[1]};
            if (std::find(taken.begin(), taken.end(), pair) == taken.end()) {
                taken.push_back(pair);
            }
        }
        std::vector<text::Row> rows;
        for (const auto & [key, value] : taken) {
            rows.push_back({key, common::nbsp_for_blanks(value), 0});
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return t;
}

const std::bitset<128> & first() {
    static const std::bitset<128> flags = [] {
        std::bitset<128> f;
        for (const text::Row & row : table().rows) {
            f.set(static_cast<unsigned char>(row.key[0]) & 0x7F);
        }
        return f;
    }();
    return flags;
}

namespace {

// A dash between two numbers of a range that no score or date holds: a decimal on either
// side ("1.2–3.4") or 万 or 亿 around it ("15万–20万元", "15-20万元").
bool decimal_range_dash(Chars chars, size_t p) {
    const size_t n = chars.size();
    if ((chars[p] != U'-' && chars[p] != U'–') || p == 0 || p + 1 >= n || !is_ascii_digit(chars[p + 1])) {
        return false;
    }
    const bool magnitude_before = (chars[p - 1] == U'万' || chars[p - 1] == U'亿') && p >= 2 && is_ascii_digit(chars[p - 2]);
    bool decimal_before = false;
    for (size_t b = p; b > 0 && (is_ascii_digit(chars[b - 1]) || chars[b - 1] == U'.'); --b) {
        decimal_before = decimal_before || chars[b - 1] == U'.';
    }
    const size_t after = digit_run_end(chars, p + 1);
    const bool decimal_after = after + 1 < n && chars[after] == U'.' && is_ascii_digit(chars[after + 1]);
    const bool magnitude_after = after < n && (chars[after] == U'万' || chars[after] == U'亿');
    return magnitude_before || (is_ascii_digit(chars[p - 1]) && (decimal_before || decimal_after || magnitude_after));
}

// An en dash between two rising whole numbers that fill brackets, no years: a reference range
// ("（115–150）").
bool bracketed_range_dash(Chars chars, size_t p) {
    if (chars[p] != U'–') {
        return false;
    }
    const size_t first = common::digit_run_start(chars, p, 6);
    const size_t end = digit_run_end(chars, p + 1);
    if (first == p || end == p + 1 || first == 0 || !text::among(U"(（", chars[first - 1]) ||
        !text::among(U")）", common::char_at(chars, end)) || (p - first == 4 && end - p - 1 == 4)) {
        return false;
    }
    const auto value = [&](size_t from, size_t to) {
        return std::stoul(text::encode_utf8(chars.substr(from, to - from)));
    };
    return value(first, p) < value(p + 1, end);
}

// A dash between two days of a month: "3月1日-3日", "5月3-5日".
bool day_range_dash(Chars chars, size_t p) {
    if ((chars[p] != U'-' && chars[p] != U'–') || p == 0 || p + 1 >= chars.size() || !is_ascii_digit(chars[p + 1])) {
        return false;
    }
    size_t first = p;
    while (first > 0 && p - first < 2 && is_ascii_digit(chars[first - 1])) {
        --first;
    }
    const bool after_month = first < p && first > 0 && chars[first - 1] == U'月';
    const size_t after = digit_run_end(chars, p + 1);
    return (chars[p - 1] == U'日' || after_month) && after < chars.size() && chars[after] == U'日';
}

// Whether a day of the week ends at `end` or starts at `start`: 周, 星期 or 礼拜 and its
// number ("周一", "星期五", "礼拜天").
constexpr std::u32string_view WEEK_DAYS = U"一二三四五六日天";
bool week_word_at(Chars chars, size_t p) {
    return starts_with(chars, p, U"星期") || starts_with(chars, p, U"礼拜");
}
bool weekday_ends_at(Chars chars, size_t end) {
    return end >= 2 && text::among(WEEK_DAYS, chars[end - 1]) &&
           (chars[end - 2] == U'周' || (end >= 3 && week_word_at(chars, end - 3)));
}
bool weekday_starts_at(Chars chars, size_t start) {
    const size_t day = common::char_at(chars, start) == U'周' ? start + 1
                       : week_word_at(chars, start)           ? start + 2
                                                              : start;
    return day > start && text::among(WEEK_DAYS, common::char_at(chars, day));
}

// A dash or a tilde between two days of the week: "周一-周五", "星期一~星期五".
bool weekday_range_dash(Chars chars, size_t p) {
    return text::among(U"-–~～〜", chars[p]) && weekday_ends_at(chars, p) && weekday_starts_at(chars, p + 1);
}

// A slash between a word of length and one of time, a speed: "120公里/小时" 公里每小时; or
// between one of mass and one of volume, a concentration: "35微克/立方米" 微克每立方米.
bool per_slash(Chars chars, size_t p) {
    const bool length = p > 0 && (chars[p - 1] == U'米' || (p >= 2 && chars.substr(p - 2, 2) == U"公里"));
    const bool mass = p > 0 && chars[p - 1] == U'克';
    const auto after = [&](std::u32string_view w) { return starts_with(chars, p + 1, w); };
    return chars[p] == U'/' && ((length && (after(U"小时") || after(U"秒"))) ||
                                (mass && (after(U"立方米") || after(U"升") || after(U"毫升"))));
}

// The first characters of the keys beyond ASCII ("±", "≥").
const std::u32string & wide_first() {
    static const std::u32string chars = [] {
        std::u32string f;
        for (const text::Row & row : table().rows) {
            size_t i = 0;
            const char32_t c = text::next_char(row.key, i);
            if (c >= 0x80 && f.find(c) == std::u32string::npos) {
                f.push_back(c);
            }
        }
        return f;
    }();
    return chars;
}

}  // namespace

bool discount_at(Chars chars, size_t p) {
    const char32_t tenth = common::char_at(chars, p + 2);
    return chars[p] >= U'1' && chars[p] <= U'9' && common::char_at(chars, p + 1) == U'.' && tenth >= U'1' &&
           tenth <= U'9' && common::char_at(chars, p + 3) == U'折' && (p == 0 || !is_ascii_digit(chars[p - 1]));
}

bool loss_sign_at(Chars chars, size_t p) {
    if (!is_minus(chars[p]) || p + 1 >= chars.size() ||
        (p > 0 && (is_ascii_digit(chars[p - 1]) || common::is_ascii_letter(chars[p - 1]))) ||
        measure::joins_counted_pair(chars, p)) {
        return false;
    }
    if (text::among(U"¥￥$€£", chars[p + 1])) {
        return true;
    }
    // A number and a word of money: 元, 块 or 圆, after 万 or 亿 or with 美, 欧, 日 or 港.
    size_t e = p + 1;
    while (e < chars.size() && (is_ascii_digit(chars[e]) || chars[e] == U',' || chars[e] == U'.')) {
        ++e;
    }
    if (e == p + 1 || !is_ascii_digit(chars[p + 1])) {
        return false;
    }
    if (e < chars.size() && text::among(U"万亿美欧日港", chars[e])) {
        ++e;
    }
    return e < chars.size() && text::among(U"元块圆", chars[e]);
}

// A plus sign before a percentage, a temperature or a decimal, not after a digit or a letter: a rise,
// a warmth above zero or a lens's power ("营收+5%", "+5 %", "+5℃", "下加光+1.50").
bool rise_sign_at(Chars chars, size_t p) {
    if (chars[p] != U'+' || (p > 0 && (is_ascii_digit(chars[p - 1]) || common::is_ascii_letter(chars[p - 1])))) {
        return false;
    }
    size_t e = p + 1;
    while (e < chars.size() && (is_ascii_digit(chars[e]) || chars[e] == U'.')) {
        ++e;
    }
    const size_t sign = common::char_at(chars, e) == U' ' ? e + 1 : e;
    const std::u32string_view number = chars.substr(p + 1, e - p - 1);
    const size_t point = number.find(U'.');
    const bool decimal = point != std::u32string_view::npos && point > 0 && point + 1 < number.size() &&
                         number.find(U'.', point + 1) == std::u32string_view::npos;
    // A goal difference's or a points' gain after its word too ("净胜球+12").
    static constexpr std::u32string_view DIFFERENCES[] = {U"净胜球", U"净胜", U"得失球", U"淨勝球", U"淨勝"};
    const bool difference = std::any_of(std::begin(DIFFERENCES), std::end(DIFFERENCES), [&](std::u32string_view w) {
        return p >= w.size() && chars.substr(p - w.size(), w.size()) == w;
    });
    return e > p + 1 && is_ascii_digit(chars[p + 1]) &&
           (decimal || difference || text::among(U"%％℃°度", common::char_at(chars, sign)));
}

namespace {

// Whether a distance's unit, a blank if any, ends before `p`: a split's time follows it ("10公里29:58").
bool after_distance(Chars chars, size_t p) {
    const size_t e = p > 0 && chars[p - 1] == U' ' ? p - 1 : p;
    return e >= 2 &&
           (chars.substr(e - 2, 2) == U"公里" || chars.substr(e - 2, 2) == U"千米" || chars.substr(e - 2, 2) == U"km");
}

}  // namespace

bool after_race_word(Chars chars, size_t p) {
    static constexpr std::u32string_view WORDS[] = {U"用时", U"耗时", U"成绩", U"落后", U"领先",
                                                    U"时长", U"差距", U"跑出", U"游出"};
    // A blank may stand between ("成绩 2:03:45").
    const size_t e = p > 0 && chars[p - 1] == U' ' ? p - 1 : p;
    return (e >= 2 && std::find(std::begin(WORDS), std::end(WORDS), chars.substr(e - 2, 2)) != std::end(WORDS)) ||
           after_distance(chars, p);
}

namespace {

// Whether 马拉松, a blank perhaps after it, ends before `p`: its time is a race's ("马拉松 2:05:37").
bool after_marathon(Chars chars, size_t p) {
    static constexpr std::u32string_view MARATHON = U"马拉松";
    const size_t e = p > 0 && chars[p - 1] == U' ' ? p - 1 : p;
    return e >= MARATHON.size() && chars.substr(e - MARATHON.size(), MARATHON.size()) == MARATHON;
}

// A time taken of one digit of hours, minutes and seconds: with tenths, after a race's word, 马拉松, 以
// or a split's 公里处, or before a word of finishing, "以2:08:35完赛" 以两小时八分三十五秒完赛, "1:02:03.4"
// 一小时两分三秒四; else a clock time.
std::optional<std::pair<size_t, std::string>> time_taken(Chars chars, size_t p) {
    static constexpr std::u32string_view FINISHES[] = {U"完赛", U"完成", U"夺冠", U"冲线", U"撞线"};
    static constexpr std::string_view DIGITS[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    const std::optional<common::TimeTaken> taken = common::time_taken(chars, p, true);
    if (!taken || !(!taken->fraction.empty() || after_race_word(chars, p) || (p > 0 && chars[p - 1] == U'以') ||
                    after_marathon(chars, p) || (p >= 3 && chars.substr(p - 3, 3) == U"公里处") ||
                    std::any_of(std::begin(FINISHES), std::end(FINISHES),
                                [&](std::u32string_view w) { return common::starts_with(chars, taken->end, w); }))) {
        return std::nullopt;
    }
    const common::RaceDuration & race = taken->race;
    const auto count = [](uint64_t value, std::string_view unit, std::string & out) {
        if (value == 2 && unit != "秒") {
            out += "两";
        } else {
            cardinal::just_cardinal(text::decode_utf8(std::to_string(value)), out);
        }
        out += unit;
    };
    std::string words;
    if (race.hours > 0) {
        count(race.hours, "小时", words);
    }
    if (race.minutes > 0) {
        count(race.minutes, "分", words);
    }
    if (race.seconds > 0 || !taken->fraction.empty()) {
        count(race.seconds, "秒", words);
        for (const char32_t d : taken->fraction) {
            words += DIGITS[d - U'0'];
        }
    }
    if (words.empty()) {
        return std::nullopt;
    }
    return std::make_pair(taken->end, words);
}

}  // namespace

bool time_taken_at(Chars chars, size_t p) {
    return time_taken(chars, p).has_value();
}

namespace {

// A race's time or gap or a track's length after its word or a distance, no clock time: "用时4:32:15"
// 四小时三十二分十五秒, "用时5:30" 五分三十秒, "落后+0:42" 四十二秒 (the plus unsaid). Its end and its words, or none.
std::optional<std::pair<size_t, std::string>> race_after_word(Chars chars, size_t p) {
    if (!after_race_word(chars, p)) {
        return std::nullopt;
    }
    const size_t q = chars[p] == U'+' ? p + 1 : p;
    const auto two = [&](size_t at) {
        return is_ascii_digit(common::char_at(chars, at)) && chars[at] <= U'5' &&
               is_ascii_digit(common::char_at(chars, at + 1));
    };
    const size_t run = common::digit_run_end(chars, q);
    if (run == q || run - q > 2 || common::char_at(chars, run) != U':' || !two(run + 1)) {
        return std::nullopt;
    }
    const bool hours = common::char_at(chars, run + 3) == U':' && two(run + 4);
    // (After 成绩 or 领先 two numbers may be a score, "比分领先2:10": only a gap's plus or a time's
    // hours make a race's.)
    const size_t e = chars[p - 1] == U' ' ? p - 1 : p;
    const std::u32string_view word = chars.substr(e - 2, 2);
    if ((word == U"成绩" || word == U"领先" || word == U"差距") && q == p && !hours) {
        return std::nullopt;
    }
    const size_t end = hours ? run + 6 : run + 3;
    if (is_ascii_digit(common::char_at(chars, end)) || common::char_at(chars, end) == U':' || (q > p && hours)) {
        return std::nullopt;
    }
    std::vector<std::pair<Chars, std::string_view>> parts;
    if (hours) {
        parts = {
            {chars.substr(q, run - q), "小时"}, {chars.substr(run + 1, 2), "分"}, {chars.substr(run + 4, 2), "秒"}};
    } else {
        parts = {{chars.substr(q, run - q), "分"}, {chars.substr(run + 1, 2), "秒"}};
    }
    std::string words;
    for (auto & [digits, unit] : parts) {
        while (digits.size() > 1 && digits[0] == U'0') {
            digits.remove_prefix(1);
        }
        if (digits != U"0") {
            if (digits == U"2" && unit != "秒") {
                words += "两";
            } else {
                cardinal::just_cardinal(digits, words);
            }
            words += unit;
        }
    }
    if (words.empty()) {
        return std::nullopt;
    }
    return std::make_pair(end, words);
}

}  // namespace

void spans(Chars chars, size_t p, Sink & sink) {
    if (const std::optional<std::pair<size_t, std::string>> race = race_after_word(chars, p)) {
        sink.offer(race->first, -300000, [&](std::string & t) { field(t, "name", race->second); });
    }
    if (const std::optional<std::pair<size_t, std::string>> taken = time_taken(chars, p)) {
        sink.offer(taken->first, -300000, [&](std::string & t) { field(t, "name", taken->second); });
    }
    // A hexadecimal number, its digits by name and its letters as written: "0x1F" 零x一F.
    if (const std::optional<common::DigitWords> hex =
            common::hex_number(chars, p, "零x", {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"},
                               {"A", "B", "C", "D", "E", "F"})) {
        sink.offer(hex->end, -300000, [&](std::string & t) { field(t, "name", hex->words); });
    }
    // A chemical's CAS number digit by digit: "CAS号7647-14-5" 七六四七, 一四, 五.
    if (const std::optional<common::DigitWords> cas =
            common::cas_number(chars, p, {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"})) {
        std::string words;
        for (const char b : cas->words) {
            if (b != ' ') {
                words.push_back(b);
            }
            if (b == ',') {
                words.push_back(' ');
            }
        }
        sink.offer(cas->end, -300000, [&](std::string & t) { field(t, "name", words); });
    }
    const char32_t c = chars[p];
    // A sharp or flat note before a key: "C#小调" 升C小调, "B♭大调" 降B大调.
    if (c >= U'A' && c <= U'G' && p + 2 < chars.size() && text::among(U"#♯♭", chars[p + 1]) &&
        (starts_with(chars, p + 2, U"大调") || starts_with(chars, p + 2, U"小调"))) {
        sink.offer(p + 2, 0, [&](std::string & t) {
            field(t, "name", (chars[p + 1] == U'♭' ? U"降" : U"升") + std::u32string(1, c));
        });
    }
    // Cheaper than the dash as a mark; an en dash with a blank on each side joins rising numbers
    // ("5 – 10 km").
    // A tilde between two numbers joins them ("3.9~6.1", "20～25").
    const bool tilde = p > 0 && text::among(U"~～〜", c) && is_ascii_digit(chars[p - 1]) &&
                       is_ascii_digit(common::char_at(chars, p + 1));
    const bool dates = text::among(U"-–—", c) && common::mark_between_full_dates(chars, p);
    if (tilde || dates || decimal_range_dash(chars, p) || bracketed_range_dash(chars, p) || day_range_dash(chars, p) ||
        weekday_range_dash(chars, p) || common::spaced_range(chars, p, common::RISING_POINT_RANGE)) {
        sink.offer(p + 1, -200000, [](std::string & t) { field(t, "name", "到"); });
    }
    // The arrow of a route: "北京→上海" 北京到上海.
    if (common::route_arrow(chars, p, is_ideograph)) {
        sink.offer(p + 1, -200000, [](std::string & t) { field(t, "name", "到"); });
    }
    // A rate's slash after a percent sign and before a span of time: "0.05%/天" 百分之零点零五每天.
    const bool rate = c == '/' && p > 0 && text::among(U"%％", chars[p - 1]) &&
                      text::among(U"天日月年周", common::char_at(chars, p + 1));
    if (per_slash(chars, p) || rate) {
        sink.offer(p + 1, -200000, [](std::string & t) { field(t, "name", "每"); });
    }
    // A loss's minus sign is 负, cheaper than the sign as a mark.
    if (loss_sign_at(chars, p)) {
        sink.offer(p + 1, -200000, [](std::string & t) { field(t, "name", "负"); });
    }
    if (rise_sign_at(chars, p)) {
        sink.offer(p + 1, -200000, [](std::string & t) { field(t, "name", "正"); });
    }
    // A plus between blanks or digits, in a formula ("3/4 + 1/8", "2+3"), or after a unit's letters
    // glued to a number and before a number ("8GB+256GB"); before a number alone it is a sign.
    const auto around = [&](auto is) { return p > 0 && p + 1 < chars.size() && is(chars[p - 1]) && is(chars[p + 1]); };
    size_t letters = p;
    while (letters > 0 && p - letters < 4 && common::is_ascii_letter(chars[letters - 1])) {
        --letters;
    }
    const bool after_unit = letters < p && letters > 0 && is_ascii_digit(chars[letters - 1]) &&
                            is_ascii_digit(common::char_at(chars, p + 1));
    if (c == U'+' && (around([](char32_t x) { return x == U' '; }) || around(is_ascii_digit) || after_unit)) {
        sink.offer(p + 1, 0, [](std::string & t) { field(t, "name", "加"); });
    }
    // A pace per kilometre: "5:30/km" 每公里五分三十秒.
    if (const std::optional<common::RaceTime> pace = common::pace_per_km(chars, p)) {
        sink.offer(pace->end, -300000, [&](std::string & t) {
            std::string words = "每公里";
            cardinal::just_cardinal(text::decode_utf8(std::to_string(std::stoul(pace->minutes))), words);
            words += "分";
            if (std::stoul(pace->seconds) > 0) {
                cardinal::just_cardinal(text::decode_utf8(std::to_string(std::stoul(pace->seconds))), words);
                words += "秒";
            }
            field(t, "name", words);
        });
    }
    // An engine oil's grade, its W as written and no watt: "5W-30" 五W三十.
    if (const std::optional<common::OilGrade> grade = common::oil_grade_at(chars, p)) {
        sink.offer(grade->end, -300000, [&](std::string & t) {
            std::string words;
            cardinal::just_cardinal(text::decode_utf8(grade->cold), words);
            words += "W";
            cardinal::just_cardinal(text::decode_utf8(grade->hot), words);
            field(t, "name", words);
        });
    }
    // A number after a sign said with it: "#1" and "№ 7" 一号, "§ 5" 第五节, and "~5" 约五.
    if (const std::optional<common::SignedNumber> n = common::signed_number_at(chars, p, U"#№§~"); n) {
        sink.offer(n->end, -200000, [&](std::string & t) {
            std::string words = c == U'§' ? "第" : c == U'~' ? "约" : "";
            cardinal::just_cardinal(chars.substr(n->digits, n->end - n->digits), words);
            words += c == U'§' ? "节" : c == U'~' ? "" : "号";
            field(t, "name", words);
        });
    }
    // A range mark between two temperatures or shares, each with its unit, joins them: "-3℃~5℃"
    // 负三摄氏度到五摄氏度, "20℃-25℃" (the dash is no minus sign, the tilde no 约).
    if (common::unit_range_mark(chars, p, U"℃%％")) {
        sink.offer(p + 1, -300000, [](std::string & t) { field(t, "name", "到"); });
    }
    // A minus sign between numbers or before the last number of an equation subtracts ("5 − 3",
    // "10 - 3 = 7", "10 – 3 = 7").
    if (common::minus_between_numbers(chars, p) || common::minus_in_equation(chars, p) ||
        common::sign_in_equation(chars, p, U"–")) {
        sink.offer(p + 1, -200000, [](std::string & t) { field(t, "name", "减"); });
    }
    // A spaced en dash between a falling pair parts a score beside a word of a match ("比分10 – 3"
    // 比分十比三), else two numbers that a pause parts, its blanks with it ("10 – 3" 十，三).
    if (const std::optional<common::SpacedPair> pair = common::spaced_falling_pair(chars, p + 1); c == U' ' && pair) {
        const bool score = measure::score_word_near(chars, pair->start, pair->end);
        sink.offer(p + 3, -200000, [score](std::string & t) { field(t, "name", score ? "比" : "，"); });
    }
    if (common::division_slash(chars, p)) {
        sink.offer(p + 1, -200000, [](std::string & t) { field(t, "name", "除以"); });
    }
    // A number's sign after it before a word is 号: "92#汽油" 九十二号汽油, "3#楼" 三号楼.
    if (c == U'#' && p > 0 && is_ascii_digit(chars[p - 1]) && is_ideograph(common::char_at(chars, p + 1))) {
        sink.offer(p + 1, -200000, [](std::string & t) { field(t, "name", "号"); });
    }
    // The sign of a hashtag or a mention: "#TTS" 井号TTS, "@user" 艾特user.
    if (common::tag_sign_at(chars, p)) {
        sink.offer(p + 1, -200000, [c](std::string & t) { field(t, "name", c == U'#' ? "井号" : "艾特"); });
    }
    // A comparison between terms: "x < 3", "温度<5度", "n >= 2" ("->" is an arrow).
    // At the start of the text only before a digit (">50人"), not as a quote's mark.
    if ((c == U'<' || c == U'>') && (p == 0 || !text::among(U"-=<>", chars[p - 1]))) {
        const bool or_equal = p + 1 < chars.size() && chars[p + 1] == U'=';
        const size_t end = or_equal ? p + 2 : p + 1;
        const char32_t next = end < chars.size() ? chars[end] : 0;
        if (is_ascii_digit(next) || (p > 0 && (next == U' ' || common::is_ascii_letter(next)))) {
            const std::string_view word = c == U'<' ? (or_equal ? "小于等于" : "小于") : (or_equal ? "大于等于" : "大于");
            sink.offer(end, -200000, [word](std::string & t) { field(t, "name", word); });  // cheaper than a mark
        }
    }
    // A term squared or cubed, of a formula: "x²" x的平方, "c³" c的立方, "mc²" mc的平方; "m²"
    // and a letter after a letter or a slash are units'.
    if (const size_t term_end = common::squared_term_end(chars, p); term_end > p) {
        sink.offer(term_end + 1, 0, [&](std::string & t) {
            field(t, "name",
                  std::u32string(chars.substr(p, term_end - p)) + (chars[term_end] == U'²' ? U"的平方" : U"的立方"));
        });
    }
    // A vulgar fraction, after a whole number with 又: "½" 二分之一, "1½" 一又二分之一.
    static constexpr std::pair<char32_t, std::u32string_view> VULGAR[] = {
        {U'½', U"二分之一"}, {U'¼', U"四分之一"}, {U'¾', U"四分之三"}, {U'⅓', U"三分之一"}, {U'⅔', U"三分之二"}};
    for (const auto & vulgar : VULGAR) {
        if (c == vulgar.first) {
            sink.offer(p + 1, 0, [&](std::string & t) {
                const std::u32string_view whole = p > 0 && is_ascii_digit(chars[p - 1]) ? U"又" : U"";
                field(t, "name", std::u32string(whole) + std::u32string(vulgar.second));
            });
        }
    }
    // A rating in stars, the filled ones first, says how many are filled: "★★★★☆" 四星,
    // "★★☆☆☆" 两星.
    if (c == U'★' && (p == 0 || chars[p - 1] != U'★')) {
        size_t filled = p;
        while (filled < chars.size() && chars[filled] == U'★') {
            ++filled;
        }
        size_t end = filled;
        while (end < chars.size() && chars[end] == U'☆') {
            ++end;
        }
        const size_t count = filled - p;
        // One star before a number names the rating ("★4.5" 星四点五).
        const bool label = end == p + 1 && end < chars.size() && is_ascii_digit(chars[end]);
        if (end - p <= 9) {
            sink.offer(end, 0, [&](std::string & t) {
                t.append("name: \"");
                if (count == 2) {
                    t.append("两");
                } else if (!label) {
                    cardinal::just_cardinal(std::u32string(1, static_cast<char32_t>(U'0' + count)), t);
                }
                t.append("星\"");
            });
        }
    }
    // A letter's absolute value between bars: "|x|" x的绝对值.
    if (c == U'|' && p + 2 < chars.size() && common::is_ascii_letter(chars[p + 1]) && chars[p + 2] == U'|' &&
        (p == 0 || !common::is_ascii_letter(chars[p - 1]))) {
        sink.offer(p + 3, 0, [&](std::string & t) { field(t, "name", chars[p + 1] + std::u32string(U"的绝对值")); });
    }
    // A Roman numeral after 第 or before a word it numbers: "第II章" 第二章, "Ⅱ型" 二型.
    if (const std::optional<common::NumberingRoman> numeral =
            common::numbering_roman(chars, p, {U"世", U"章", U"卷", U"部", U"型", U"期", U"级", U"类"})) {
        sink.offer(numeral->end, 0, [&](std::string & t) {
            t.append("name: \"");
            cardinal::just_cardinal(text::decode_utf8(std::to_string(numeral->value)), t);
            t.push_back('"');
        });
    }
    if (discount_at(chars, p)) {
        sink.offer(p + 4, 0, [&](std::string & t) {
            std::string words;
            digit_names(chars.substr(p, 1), words);
            digit_names(chars.substr(p + 2, 1), words);
            field(t, "name", words + "折");
        });
    }
    // A basement floor, B and one or two digits before F: "B1F" 地下一层.
    const auto ascii = [](char32_t x) { return common::is_ascii_letter(x) || is_ascii_digit(x); };
    if (const size_t floor = digit_run_end(chars, p + 1);
        c == U'B' && floor > p + 1 && floor - p <= 3 && common::char_at(chars, floor) == U'F' &&
        (p == 0 || !ascii(chars[p - 1])) && !ascii(common::char_at(chars, floor + 1))) {
        sink.offer(floor + 1, 0, [&](std::string & t) {
            std::string words = "地下";
            cardinal::just_cardinal(chars.substr(p + 1, floor - p - 1), words);
            field(t, "name", words + "层");
        });
    }
    if (c < 0x80 ? !first().test(c) : wide_first().find(c) == std::u32string::npos) {
        return;
    }
    for (const text::PrefixMatch & m : table().prefix_matches(chars, p)) {
        if (m.end == p) {
            continue;
        }
        sink.offer(m.end, m.row->weight, [&](std::string & t) { field(t, "name", std::string_view(m.row->value)); });
    }
}

}  // namespace talvex_textnorm::lang::zh::taggers::whitelist
