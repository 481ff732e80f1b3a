#include "measure.h"

#include "cardinal.h"
#include "decimal.h"
#include "mod.h"

#include "../../common.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace talvex_textnorm::lang::zh::taggers::measure {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 31> FURTHER_UNITS = {{
    {"ms", "毫秒"},
    {"m²", "平方米"},
    {"m2", "平方米"},
    {"m³", "立方米"},
    {"mbps", "兆比特每秒"},
    {"mg", "毫克"},
    {"mhz", "兆赫兹"},
    {"mi2", "平方英里"},
    {"mi²", "平方英里"},
    {"mi", "英里"},
    {"min", "分钟"},
    {"ml", "毫升"},
    {"mm2", "平方毫米"},
    {"mm²", "平方毫米"},
    {"mol", "摩尔"},
    {"mpa", "兆帕"},
    {"mph", "英里每小时"},
    {"mpg", "英里每加仑"},
    {"mm", "毫米"},
    {"mv", "毫伏"},
    {"mw", "毫瓦"},
    // A battery's charge and clock and refresh rates as they are written ("4500mAh", "3.2GHz",
    // "120Hz").
    {"mAh", "毫安时"},
    {"GHz", "吉赫兹"},
    {"MHz", "兆赫兹"},
    {"kHz", "千赫兹"},
    {"Hz", "赫兹"},
    // The second squared of an acceleration ("9.8m/s²").
    {"s²", "二次方秒"},
    // Litres ("1.5L", "500mL", "5mg/L").
    {"L", "升"},
    {"l", "升"},
    {"mL", "毫升"},
    {"dL", "分升"},
}};

// Counted words after which two rising numbers joined by "-" or "~" are a range ("3-5个",
// "30-40岁", "1-5月", "第17–24小节"), read with 到; a score ("3-1") has none after it.
// The range takes the word in, as a time or a measure would otherwise take the second number
// with it ("25-30分钟").
constexpr std::array<std::u32string_view, 69> COUNTED = {
    U"个",     U"人", U"名", U"天",   U"岁",   U"周",   U"次",   U"件",   U"种",   U"家",   U"位",   U"只",
    U"条",     U"本", U"倍", U"小时", U"分钟", U"秒",   U"米",   U"公里", U"公斤", U"千克", U"克",   U"吨",
    U"度",     U"层", U"辆", U"台",   U"所",   U"项",   U"场",   U"篇",   U"部",   U"座",   U"张",   U"成",
    U"届",     U"级", U"元", U"块",   U"美元", U"欧元", U"点",   U"月",   U"时",   U"页",   U"章",   U"勺",
    U"杯",     U"碗", U"片", U"颗",   U"粒",   U"根",   U"瓶",   U"毫米", U"厘米", U"千米", U"毫升", U"升",
    U"平方米", U"区", U"站", U"号线", U"汤匙", U"茶匙", U"小节", U"节",   U"集",
};

// The counted word at `at`, or an empty one.
std::u32string_view counted_at(Chars chars, size_t at) {
    for (std::u32string_view w : COUNTED) {
        if (starts_with(chars, at, w)) {
            return w;
        }
    }
    return {};
}

// The value of at most 12 digits.
uint64_t value_of(Chars digits) {
    uint64_t v = 0;
    for (char32_t c : digits) {
        v = v * 10 + static_cast<uint64_t>(c - U'0');
    }
    return v;
}

// Two integers at `p` joined by one of `marks`: the spans of the first and the second.
struct NumberPair {
    size_t first_end, second, second_end;
};
std::optional<NumberPair> number_pair(Chars chars, size_t p, std::u32string_view marks) {
    const size_t first_end = digit_run_end(chars, p);
    if (first_end >= chars.size() || !text::among(marks, chars[first_end])) {
        return std::nullopt;
    }
    const size_t second_end = digit_run_end(chars, first_end + 1);
    if (!is_integer_part(chars.substr(p, first_end - p)) ||
        !is_integer_part(chars.substr(first_end + 1, second_end - first_end - 1))) {
        return std::nullopt;
    }
    return NumberPair{first_end, first_end + 1, second_end};
}

// The two numbers of a pair as cardinal tokens, `joiner` between them.
void write_pair(Chars chars, size_t p, const NumberPair & n, std::string_view joiner, std::string & t) {
    cardinal::write_tag(chars, p, n.first_end, t);
    t.append(common::TOKEN_BREAK);
    field(t, "name", joiner);
    t.append(common::TOKEN_BREAK);
    cardinal::write_tag(chars, n.second, n.second_end, t);
}

// The first number's digits start at d, after its sign when it has one ("-3~5℃"); none
// starts inside a number ("第12-15个").
void count_range(Chars chars, size_t p, size_t d, Sink & sink) {
    const std::optional<NumberPair> n = number_pair(chars, d, RANGE_MARKS);
    if (!n || (p > 0 && is_ascii_digit(chars[p - 1]))) {
        return;
    }
    // Numbers of at most two digits before 年 count years ("5–10年" 五到十年).
    const bool years =
        n->first_end - d <= 2 && n->second_end - n->second <= 2 && common::char_at(chars, n->second_end) == U'年';
    const std::u32string_view counted = years ? U"年" : counted_at(chars, n->second_end);
    if (d == p &&
        value_of(chars.substr(p, n->first_end - p)) >= value_of(chars.substr(n->second, n->second_end - n->second))) {
        return;
    }
    if (counted.empty()) {
        // Before a unit, the first number and 到; the second is read on with its unit ("3-5kg").
        if (!all_units().prefix_matches(chars, unit_start(chars, n->second_end)).empty()) {
            sink.offer(n->second, 0, [&](std::string & t) {
                cardinal::write_tag(chars, p, n->first_end, t);
                t.append(common::TOKEN_BREAK);
                field(t, "name", "到");
            });
        }
        return;
    }
    // Before a word of money the range weighs as the amount it holds would ("280-880元").
    const bool money = counted == U"元" || counted == U"美元" || counted == U"欧元";
    sink.offer(n->second_end + counted.size(), money ? -1000000 : 0, [&](std::string & t) {
        write_pair(chars, p, *n, "到", t);
        t.append(common::TOKEN_BREAK);
        field(t, "name", counted);
    });
}

// Two counts of one counted word, read with 到 and the word at both ends ("9时-17时"
// 九时到十七时).
void counted_pair(Chars chars, size_t p, Sink & sink) {
    const size_t end = counted_pair_end(chars, p);
    if (end == p) {
        return;
    }
    const size_t first_end = digit_run_end(chars, p);
    const std::u32string_view counted = counted_at(chars, first_end);
    const size_t second = first_end + counted.size() + 1;
    // Before a word of money the range weighs as the two amounts it holds would ("10元-20元").
    const bool money = counted == U"元" || counted == U"美元" || counted == U"欧元";
    sink.offer(end, money ? -6000000 : 0, [&](std::string & t) {
        cardinal::write_tag(chars, p, first_end, t);
        t.append(common::TOKEN_BREAK);
        field(t, "name", counted);
        t.append(common::TOKEN_BREAK);
        field(t, "name", "到");
        t.append(common::TOKEN_BREAK);
        cardinal::write_tag(chars, second, end - counted.size(), t);
        t.append(common::TOKEN_BREAK);
        field(t, "name", counted);
    });
}

// Two numbers joined by a dash, the second not above the first and no counted word or
// equals sign after them, are a score ("比分是3-1"): read with 比. After a Latin letter they are a
// model's code ("B777-300ER").
void dash_score(Chars chars, size_t p, Sink & sink) {
    const std::optional<NumberPair> n = number_pair(chars, p, U"-–");
    if (!n ||
        (p > 0 && (is_ascii_digit(chars[p - 1]) || common::is_ascii_letter(chars[p - 1]) || chars[p - 1] == U'-' ||
                   chars[p - 1] == U'.')) ||
        (n->second_end < chars.size() && text::among(U"-.:/", chars[n->second_end])) ||
        common::sign_in_equation(chars, n->first_end, U"-–") || !counted_at(chars, n->second_end).empty() ||
        !common::is_score(chars.substr(p, n->first_end - p), chars.substr(n->second, n->second_end - n->second))) {
        return;
    }
    sink.offer(n->second_end, 0, [&](std::string & t) { write_pair(chars, p, *n, "比", t); });
}

// Whether 比分 ends before `at`, after an optional colon, blank, 是 or 为 ("比分21:19").
bool after_score_word(Chars chars, size_t at) {
    size_t e = at;
    while (e > 0 && text::among(U":： 是为", chars[e - 1]) && at - e < 3) {
        --e;
    }
    return e >= 2 && chars.substr(e - 2, 2) == U"比分";
}

}  // namespace

bool score_word_near(Chars chars, size_t start, size_t end) {
    static constexpr std::u32string_view AFTER[] = {U"获胜", U"取胜", U"战胜", U"击败", U"胜",   U"负",    U"落败",
                                                    U"告负", U"赢",   U"输",   U"险胜", U"力克", U"的比分"};
    const size_t at = common::char_at(chars, end) == U' ' ? end + 1 : end;
    return after_score_word(chars, start) ||
           std::any_of(std::begin(AFTER), std::end(AFTER),
                       [&](std::u32string_view w) { return starts_with(chars, at, w); });
}

namespace {

// Two numbers joined by a colon that make no clock time, or any two after 比分, a score
// ("3:1", "2:0", "10:8", "比分21:19"): read with 比.
void score(Chars chars, size_t p, Sink & sink) {
    const std::optional<NumberPair> n = number_pair(chars, p, SCORE_MARKS);
    if (!n) {
        return;
    }
    // A scale's grouped thousands ("1:25,000" 一比两万五千).
    if (const size_t grouped = cardinal::grouped_end(chars, n->second); grouped > n->second_end) {
        const NumberPair scale{n->first_end, n->second, grouped};
        sink.offer(grouped, 0, [&](std::string & t) { write_pair(chars, p, scale, "比", t); });
        return;
    }
    // A rate with one digit and a decimal point after the colon ("1:7.25" 一比七点二五); two
    // digits there are a race time's seconds.
    if (n->second_end == n->second + 1 && common::char_at(chars, n->second_end) == '.' &&
        is_ascii_digit(common::char_at(chars, n->second_end + 1))) {
        decimal::Dec rate;
        rate.integer_start = n->second;
        rate.dot = n->second_end;
        rate.fraction_end = digit_run_end(chars, n->second_end + 1);
        sink.offer(rate.fraction_end, 0, [&](std::string & t) {
            cardinal::write_tag(chars, p, n->first_end, t);
            t.append(common::TOKEN_BREAK);
            field(t, "name", "比");
            t.append(common::TOKEN_BREAK);
            t.append("decimal { ");
            rate.write(chars, t);
            t.append(" }");
        });
        return;
    }
    const Chars a = chars.substr(p, n->first_end - p), b = chars.substr(n->second, n->second_end - n->second);
    const bool clock = b.size() == 2 && a.size() <= 2 && value_of(a) <= 24 && value_of(b) <= 59 &&
                       !after_score_word(chars, p) && !mix_follows(chars, n->second_end);
    const bool ratio_goes_on = n->second_end < chars.size() && text::among(SCORE_MARKS, chars[n->second_end]);
    if (clock || ratio_goes_on) {
        return;
    }
    sink.offer(n->second_end, 0, [&](std::string & t) { write_pair(chars, p, *n, "比", t); });
}

// The books of the Bible, simplified and traditional, before a chapter and verse.
constexpr std::array<std::u32string_view, 36> BIBLE_BOOKS = {
    U"创世记",     U"創世記",     U"出埃及记",   U"出埃及記",   U"诗篇",     U"詩篇",     U"箴言",     U"以赛亚书",
    U"以賽亞書",   U"马太福音",   U"馬太福音",   U"马可福音",   U"馬可福音", U"路加福音", U"约翰福音", U"約翰福音",
    U"使徒行传",   U"使徒行傳",   U"罗马书",     U"羅馬書",     U"希伯来书", U"希伯來書", U"启示录",   U"啟示錄",
    U"哥林多前书", U"哥林多前書", U"哥林多后书", U"哥林多後書", U"加拉太书", U"加拉太書", U"以弗所书", U"以弗所書",
    U"腓立比书",   U"腓立比書",   U"雅各书",     U"雅各書",
};

// Chapter and verse after a book of the Bible and at most one blank ("约翰福音3:16",
// "马太福音 5:3-12"): 章 (篇 for a psalm) and 节, a range of verses with 到.
void bible_verse(Chars chars, size_t p, Sink & sink) {
    const size_t b = p > 0 && chars[p - 1] == U' ' ? p - 1 : p;
    const auto book = std::find_if(BIBLE_BOOKS.begin(), BIBLE_BOOKS.end(), [&](std::u32string_view w) {
        return b >= w.size() && chars.substr(b - w.size(), w.size()) == w;
    });
    const std::optional<NumberPair> n = number_pair(chars, p, SCORE_MARKS);
    if (book == BIBLE_BOOKS.end() || !n) {
        return;
    }
    const std::string_view chapter = book->front() == U'诗' || book->front() == U'詩' ? "篇" : "章";
    const auto offer = [&](size_t end, std::optional<NumberPair> verses) {
        sink.offer(end, 0, [&](std::string & t) {
            cardinal::write_tag(chars, p, n->first_end, t);
            t.append(common::TOKEN_BREAK);
            field(t, "name", chapter);
            t.append(common::TOKEN_BREAK);
            if (verses) {
                write_pair(chars, n->second, *verses, "到", t);
            } else {
                cardinal::write_tag(chars, n->second, n->second_end, t);
            }
            t.append(common::TOKEN_BREAK);
            field(t, "name", "节");
        });
    };
    offer(n->second_end, std::nullopt);
    if (const std::optional<NumberPair> verses = number_pair(chars, n->second, U"-–")) {
        offer(verses->second_end, verses);
    }
}

// The ASCII digits of chars[from, to) read one by one, as a cardinal token.
void write_digits(Chars chars, size_t from, size_t to, std::string & t) {
    t.append("cardinal { integer: \"");
    digit_names(chars.substr(from, to - from), t);
    t.append("\" }");
}

// Two numbers joined by x or × without blanks, the sides of a size ("30x40厘米",
// "1920x1080"): the first and 乘; the second is read on, with its unit. None starts inside
// a decimal ("6.022×10²³").
void dimensions(Chars chars, size_t p, Sink & sink) {
    const std::optional<NumberPair> n = number_pair(chars, p, TIMES_MARKS);
    if (!n || (p > 0 && (is_ascii_digit(chars[p - 1]) || chars[p - 1] == U'.'))) {
        return;
    }
    sink.offer(n->second, 0, [&](std::string & t) {
        cardinal::write_tag(chars, p, n->first_end, t);
        t.append(common::TOKEN_BREAK);
        field(t, "name", "乘");
    });
}

// A sum and its result ("2+2=4", "3×4=12", "10÷2=5"), each number an integer.
void arithmetic(Chars chars, size_t p, Sink & sink) {
    // The words of OPERATOR_MARKS, in its order.
    static constexpr std::string_view WORDS[] = {"加", "减", "乘", "乘", "乘", "除以", "除以"};
    static_assert(std::size(WORDS) == OPERATOR_MARKS.size());
    const std::optional<NumberPair> sides = number_pair(chars, p, OPERATOR_MARKS);
    if (!sides || sides->second_end >= chars.size() || chars[sides->second_end] != U'=') {
        return;
    }
    const size_t result = sides->second_end + 1;
    const size_t result_end = digit_run_end(chars, result);
    if (!is_integer_part(chars.substr(result, result_end - result)) ||
        (result_end < chars.size() && chars[result_end] == U'.')) {
        return;
    }
    const std::string_view word = WORDS[OPERATOR_MARKS.find(chars[sides->first_end])];
    sink.offer(result_end, 0, [&](std::string & t) {
        write_pair(chars, p, *sides, word, t);
        t.append(common::TOKEN_BREAK);
        field(t, "name", "等于");
        t.append(common::TOKEN_BREAK);
        cardinal::write_tag(chars, result, result_end, t);
    });
}

// A race time with a fraction of a second ("1:23.45"): minutes 分, seconds 秒 and the
// fraction's digits one by one (一分二十三秒四五).
void race_time(Chars chars, size_t p, Sink & sink) {
    const size_t minutes_end = digit_run_end(chars, p);
    const size_t seconds = minutes_end + 1;
    if (minutes_end - p > 2 || minutes_end + 4 >= chars.size() || chars[minutes_end] != U':' ||
        digit_run_end(chars, seconds) != seconds + 2 || chars[seconds] > U'5' || chars[seconds + 2] != U'.') {
        return;
    }
    const size_t fraction = seconds + 3;
    const size_t fraction_end = digit_run_end(chars, fraction);
    if (fraction_end == fraction || fraction_end - fraction > 3) {
        return;
    }
    sink.offer(fraction_end, 0, [&](std::string & t) {
        cardinal::write_tag(chars, p, minutes_end, t);
        t.append(common::TOKEN_BREAK);
        field(t, "name", "分");
        t.append(common::TOKEN_BREAK);
        cardinal::write_tag(chars, seconds, seconds + 2, t);
        t.append(common::TOKEN_BREAK);
        field(t, "name", "秒");
        t.append(common::TOKEN_BREAK);
        write_digits(chars, fraction, fraction_end, t);
    });
}

// An angle and its side, a latitude or a longitude ("45° N" 北纬四十五度, "35°41′22″N"
// 北纬三十五度四十一分二十二秒); a side written before it already is said once ("北纬45° N", "北纬 45°N").
void sided_angle(Chars chars, size_t p, Sink & sink) {
    static constexpr std::u32string_view SIDES[] = {U"北纬", U"南纬", U"东经", U"西经"};
    // In decimal degrees too: "37.5°N" 北纬三十七点五度.
    if (const std::optional<common::DecimalSidedAngle> decimal = common::decimal_sided_angle_at(chars, p)) {
        const bool said = common::word_shortly_before(chars, p, SIDES[decimal->side], 1);
        sink.offer(decimal->end, 0, [&](std::string & t) {
            std::string words = said ? std::string() : text::encode_utf8(SIDES[decimal->side]);
            cardinal::just_cardinal(decimal->whole, words);
            words += "点";
            digit_names(decimal->fraction, words);
            field(t, "name", words + "度");
        });
        return;
    }
    // Its side written before a decimal comma ("东经127,03°" 东经一百二十七点零三度).
    const size_t run = digit_run_end(chars, p);
    const size_t f = run < chars.size() && chars[run] == U',' ? digit_run_end(chars, run + 1) : run;
    if (p >= 2 && run - p <= 3 && f > run + 1 && f - run <= 7 && common::char_at(chars, f) == U'°' &&
        std::find(std::begin(SIDES), std::end(SIDES), chars.substr(p - 2, 2)) != std::end(SIDES)) {
        sink.offer(f + 1, 0, [&](std::string & t) {
            std::string words;
            cardinal::just_cardinal(chars.substr(p, run - p), words);
            words += "点";
            digit_names(chars.substr(run + 1, f - run - 1), words);
            field(t, "name", words + "度");
        });
    }
    // Its side letter written first ("N 37°33′ E 126°58′"); the angle after it is not read again.
    const bool letter = common::is_ascii_letter(chars[p]);
    const std::optional<common::SidedAngle> angle =
        letter ? common::sided_angle_at(chars, p) : common::sided_angle_at(chars.substr(p), 0);
    static constexpr std::string_view PARTS[] = {"度", "分", "秒"};
    const bool named = angle && common::word_shortly_before(chars, p, SIDES[angle->side], 1);
    if (!angle || (p > 0 && (is_ascii_digit(chars[p - 1]) || common::is_ascii_letter(chars[p - 1]))) ||
        (p > 1 && text::among(U".,", chars[p - 1]) && is_ascii_digit(chars[p - 2])) ||
        (!letter && p >= 2 && common::sided_angle_at(chars, p - 2))) {
        return;
    }
    sink.offer(letter ? angle->end : p + angle->end, 0, [&](std::string & t) {
        std::string words = named ? std::string() : text::encode_utf8(SIDES[angle->side]);
        for (size_t k = 0; k < 3; ++k) {
            if (const std::optional<std::string> & digits = angle->parts[k]) {
                cardinal::just_cardinal(text::decode_utf8(std::to_string(std::stoul(*digits))), words);
                words += PARTS[k];
            }
        }
        field(t, "name", words);
    });
}

// Three or more numbers parted by points, a version or an address ("3.2.1", "192.168.0.1"),
// each with 点; a part of three or more digits is read digit by digit, and one after the first
// may have five (a build's number, "10.0.19045"). A year, a month and a day ("2024.01.15") stay
// the date's.
void dotted_numbers(Chars chars, size_t p, Sink & sink) {
    if (p > 0 && (is_ascii_digit(chars[p - 1]) || chars[p - 1] == U'.')) {
        return;
    }
    std::vector<std::pair<size_t, size_t>> parts;
    for (size_t at = p;;) {
        const size_t end = digit_run_end(chars, at);
        if (end == at || end - at > (parts.empty() ? 4 : 5)) {
            return;
        }
        parts.emplace_back(at, end);
        if (end + 1 >= chars.size() || chars[end] != U'.' || !is_ascii_digit(chars[end + 1])) {
            break;
        }
        at = end + 1;
    }
    const bool date = parts.size() == 3 && parts[0].second - parts[0].first == 4;
    if (parts.size() < 3 || date) {
        return;
    }
    sink.offer(parts.back().second, 0, [&](std::string & t) {
        for (size_t k = 0; k < parts.size(); ++k) {
            if (k > 0) {
                t.append(common::TOKEN_BREAK);
                field(t, "name", "点");
                t.append(common::TOKEN_BREAK);
            }
            const auto [from, to] = parts[k];
            if (to - from > 2) {
                write_digits(chars, from, to, t);
            } else {
                cardinal::write_tag(chars, from, to, t);
            }
        }
    });
}

}  // namespace

size_t counted_pair_end(Chars chars, size_t p) {
    if (p > 0 && is_ascii_digit(chars[p - 1])) {
        return p;
    }
    const size_t first_end = digit_run_end(chars, p);
    const std::u32string_view counted = counted_at(chars, first_end);
    const size_t mark = first_end + counted.size();
    if (counted.empty() || first_end - p > 12 || mark >= chars.size() || !text::among(RANGE_MARKS, chars[mark])) {
        return p;
    }
    const size_t second_end = digit_run_end(chars, mark + 1);
    if (second_end == mark + 1 || second_end - mark - 1 > 12 || !starts_with(chars, second_end, counted) ||
        value_of(chars.substr(p, first_end - p)) >= value_of(chars.substr(mark + 1, second_end - mark - 1))) {
        return p;
    }
    return second_end + counted.size();
}

bool joins_counted_pair(Chars chars, size_t pos) {
    for (size_t length = 1; length <= 2 && length < pos; ++length) {
        size_t start = pos - length;
        if (!is_ascii_digit(chars[start - 1]) || counted_at(chars, start).size() != length) {
            continue;
        }
        while (start > 0 && pos - start < 14 && is_ascii_digit(chars[start - 1])) {
            --start;
        }
        if (counted_pair_end(chars, start) > pos) {
            return true;
        }
    }
    return false;
}

bool mix_follows(Chars chars, size_t at) {
    static constexpr std::u32string_view WORDS[] = {U"稀释", U"的比例", U"比例", U"兑", U"混合"};
    return std::any_of(std::begin(WORDS), std::end(WORDS),
                       [&](std::u32string_view w) { return starts_with(chars, at, w); });
}

const text::Table & units_en() {
    static const text::Table t = common::embedded_table("zh-measure-units.tsv");
    return t;
}

const text::Table & all_units() {
    static const text::Table t = [] {
        std::vector<text::Row> rows = units_en().rows;
        for (const auto & unit : FURTHER_UNITS) {
            const std::string_view key = unit.first;
            const std::string_view value = unit.second;
            const bool present = std::any_of(rows.begin(), rows.end(),
                                             [&](const text::Row & r) { return r.key == key && r.value == value; });
            if (!present) {
                rows.push_back({std::string(key), std::string(value), 0});
            }
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return t;
}

const std::vector<char32_t> & unit_first() {
    static const std::vector<char32_t> f = first_chars(all_units().rows);
    return f;
}

bool is_unit_first(char32_t c) {
    return std::binary_search(unit_first().begin(), unit_first().end(), c);
}

size_t unit_start(Chars chars, size_t x) {
    return x + 1 < chars.size() && chars[x] == U' ' && chars[x + 1] < 0x2E80 && is_unit_first(chars[x + 1]) ? x + 1 : x;
}

bool unit_after_magnitude(Chars chars, size_t at) {
    bool found = false;
    magnitudes(chars, at, MAGNITUDES, [&](std::u32string_view, size_t end) {
        found |= end < chars.size() && (unit_start(chars, end) > end || is_unit_first(chars[end]));
    });
    return found;
}

void write(Chars chars, const std::vector<Node> & nodes, int index, std::string & out) {
    const Node & node = nodes[static_cast<size_t>(index)];
    if (node.parent >= 0) {
        write(chars, nodes, node.parent, out);
        // Fields of one dict cannot repeat a key, so the next node is a token of its own.
        out.append(" }").append(common::TOKEN_BREAK).append("measure { ");
    }
    if (node.is_decimal) {
        out.append("decimal { ");
        node.dec.write(chars, out);
        out.append(" } ");
    } else {
        out.append("cardinal { ");
        if (node.negative) {
            field(out, "negative", "-");
            out.push_back(' ');
        }
        out.append("integer: \"");
        // Two of a unit of time is 两 ("2h" 两小时, "2min" 两分钟).
        const Chars digits = chars.substr(node.start, node.end - node.start);
        const bool time_unit = node.per.empty() && (node.unit == "小时" || node.unit == "分钟" || node.unit == "秒");
        // So is two before a magnitude other than 十 ("2万km" 两万千米).
        const bool two_before_magnitude = !node.magnitude.empty() && node.magnitude[0] != U'十';
        if (digits == U"2" && (time_unit || two_before_magnitude)) {
            out.append("两");
        } else {
            const std::optional<std::u32string> grouped = common::grouped_digits(digits, ',');
            cardinal::just_cardinal(grouped ? Chars(*grouped) : digits, out);
        }
        append_chars(out, node.magnitude);
        out.append("\" }  ");
    }
    if (node.per.empty()) {
        field(out, "units", node.unit);
    } else {
        field(out, "units", std::string(node.unit) + "每" + std::string(node.per));
    }
}

namespace {

// Calls `found(unit, end)` for each unit after "/" at `at` ("km/h", "m/s").
template <class Found>
void per_units(Chars chars, size_t at, Found && found) {
    if (at + 1 >= chars.size() || chars[at] != U'/') {
        return;
    }
    if (chars[at + 1] == U'h' && (at + 2 == chars.size() || !common::is_ascii_letter(chars[at + 2]))) {
        found("小时", at + 2);
    }
    // A dose per day or per time ("5mg/日", "5mg/次"), also after a unit ("5mg/kg/日" 五毫克每千克每日,
    // "5mg/kg/d").
    const auto day_at = [&](size_t p) -> std::string {
        const char32_t c = common::char_at(chars, p);
        if (text::among(U"日天次", c)) {
            return text::encode_utf8(chars.substr(p, 1));
        }
        return c == U'd' && !common::is_ascii_letter(common::char_at(chars, p + 1)) ? "日" : "";
    };
    if (const std::string day = day_at(at + 1); !day.empty() && chars[at + 1] != U'd') {
        found(day, at + 2);
    }
    for (const text::PrefixMatch & m : all_units().prefix_matches(chars, at + 1)) {
        if (m.end > at + 1 && (m.end == chars.size() || !common::is_ascii_letter(chars[m.end]))) {
            found(m.row->value, m.end);
            if (const std::string day = common::char_at(chars, m.end) == U'/' ? day_at(m.end + 1) : ""; !day.empty()) {
                found(m.row->value + "每" + day, m.end + 2);
            }
        }
    }
}

// The readings of one pass at `q`: integers, or decimals with and without a magnitude word.
template <class Reading>
void readings(Chars chars, size_t q, bool decimals, Reading && reading) {
    const size_t n = chars.size();
    if (!decimals) {
        Node node;
        size_t s = q;
        if (s < n && (is_minus(chars[s]) || chars[s] == U'负')) {
            node.negative = true;
            ++s;
        }
        const size_t e = digit_run_end(chars, s);
        if (is_integer_part(chars.substr(s, e - s))) {
            node.start = s;
            node.end = e;
            reading(node, e);
            magnitudes(chars, e, MAGNITUDES, [&](std::u32string_view magnitude, size_t end) {
                Node scaled = node;
                scaled.magnitude = magnitude;
                reading(scaled, end);
            });
        }
        // Grouped thousands ("8,849 m").
        if (const size_t g = cardinal::grouped_end(chars, s); g > e) {
            node.start = s;
            node.end = g;
            reading(node, g);
        }
        return;
    }
    decimal::Dec dec;
    size_t s = q;
    if (s < n && (chars[s] == U'负' || chars[s] == U'負')) {
        dec.sign = decimal::Dec::Sign::Fu;
        ++s;
    } else {
        while (s < n && is_minus(chars[s])) {
            ++s;
        }
        if (s > q) {
            dec.sign = decimal::Dec::Sign::Minus;
            dec.minus_count = s - q;
        }
    }
    // The integer part may be grouped thousands ("1,234.5kWh").
    const size_t grouped = cardinal::grouped_end(chars, s);
    const size_t t = grouped > s ? grouped : digit_run_end(chars, s);
    if (t >= n || chars[t] != U'.' || (grouped == s && !is_integer_part(chars.substr(s, t - s)))) {
        return;
    }
    dec.integer_start = s;
    dec.dot = t;
    const size_t f = digit_run_end(chars, t + 1);
    for (size_t e = t + 2; e <= f; ++e) {
        dec.fraction_end = e;
        auto read = [&](std::u32string_view quantity, size_t end) {
            Node node;
            node.is_decimal = true;
            node.dec = dec;
            node.dec.quantity = quantity;
            node.dec.end = end;
            reading(node, end);
        };
        magnitudes(chars, e, MAGNITUDES, read);
        read(std::u32string_view(), e);
    }
}

// The ASCII digit of a superscript digit, or 0.
char32_t superscript_digit(char32_t c) {
    switch (c) {
        case U'\u2070':
            return U'0';
        case U'\u00B9':
            return U'1';
        case U'\u00B2':
            return U'2';
        case U'\u00B3':
            return U'3';
        default:
            return c >= U'\u2074' && c <= U'\u2079' ? U'4' + (c - U'\u2074') : 0;
    }
}

// A power of a whole number ("10^6", "10⁶", "10^-3"): the base, 的, the exponent of up to
// three digits and 次方 (十的六次方, 十的负三次方).
void power(Chars chars, size_t p, Sink & sink) {
    const size_t n = chars.size();
    const size_t base_end = digit_run_end(chars, p);
    if (!is_integer_part(chars.substr(p, base_end - p))) {
        return;
    }
    const bool caret = chars[base_end] == U'^';
    size_t e = caret ? base_end + 1 : base_end;
    const bool negative = e < n && (caret ? is_minus(chars[e]) : chars[e] == U'\u207B');
    if (negative) {
        ++e;
    }
    std::u32string exponent;
    for (; e < n && exponent.size() < 3; ++e) {
        const char32_t d = caret ? (is_ascii_digit(chars[e]) ? chars[e] : 0) : superscript_digit(chars[e]);
        if (d == 0) {
            break;
        }
        exponent.push_back(d);
    }
    if (exponent.empty() || (e < n && (is_ascii_digit(chars[e]) || superscript_digit(chars[e]) != 0))) {
        return;
    }
    // The power alone, or with the unit after it read on ("3×10^8m/s").
    const auto offer = [&](size_t end, std::string_view unit, std::string_view per) {
        sink.offer(end, 0, [&](std::string & t) {
            cardinal::write_tag(chars, p, base_end, t);
            t.append(common::TOKEN_BREAK);
            field(t, "name", negative ? "的负" : "的");
            t.append(common::TOKEN_BREAK).append("cardinal { integer: \"");
            cardinal::just_cardinal(exponent, t);
            t.append("\" }").append(common::TOKEN_BREAK);
            field(t, "name", "次方" + std::string(unit) + (per.empty() ? "" : "每") + std::string(per));
        });
    };
    offer(e, {}, {});
    for (const text::PrefixMatch & m : all_units().prefix_matches(chars, unit_start(chars, e))) {
        offer(m.end, m.row->value, {});
        per_units(chars, m.end, [&](std::string_view per, size_t end) { offer(end, m.row->value, per); });
    }
}

// A number in e-notation with a point or none: its mantissa, 乘以 and the power of ten
// ("6.02e23" 六点零二乘以十的二十三次方, "1e-3" 一乘以十的负三次方).
void e_number(Chars chars, size_t p, Sink & sink) {
    const std::optional<common::ENotationParts> e = common::e_notation_parts(chars, p);
    if (!e) {
        return;
    }
    sink.offer(e->end, 0, [&](std::string & t) {
        t.append("name: \"");
        cardinal::just_cardinal(chars.substr(p, e->whole_end - p), t);
        if (e->fraction_end > e->whole_end) {
            t.append("点");
            digit_names(chars.substr(e->whole_end + 1, e->fraction_end - e->whole_end - 1), t);
        }
        t.append(e->minus ? "乘以十的负" : "乘以十的");
        cardinal::just_cardinal(chars.substr(e->exponent, e->end - e->exponent), t);
        t.append("次方\"");
    });
}

// Whether the number at `q` follows hours, where "m" is minutes ("2h15m", "2h 15m").
bool after_hours(Chars chars, size_t q) {
    const size_t b = q > 0 && chars[q - 1] == U' ' ? q - 1 : q;
    return b >= 2 && chars[b - 1] == U'h' && is_ascii_digit(chars[b - 2]);
}

// Whether the number at `q`, or a number of two digits that holds it, follows `word`, a colon
// and a blank if any: after 跑道 "L" is a runway's left ("跑道27L"), after 座位 a capital is a
// seat's letter ("座位 32A" has no ampere).
bool number_after(Chars chars, size_t q, std::u32string_view word) {
    size_t b = q > 0 && is_ascii_digit(chars[q - 1]) ? q - 1 : q;
    if (b > 0 && chars[b - 1] == U' ') {
        --b;
    }
    if (b > 0 && text::among(U":：", chars[b - 1])) {
        --b;
    }
    return b >= word.size() && chars.substr(b - word.size(), word.size()) == word;
}

// Whether chars[u, end) is a "v" between two numbers, a match-up ("1v1", "5v5"), no volt.
bool match_up(Chars chars, size_t u, size_t end) {
    return end == u + 1 && (chars[u] == U'v' || chars[u] == U'V') && end < chars.size() && is_ascii_digit(chars[end]);
}

}  // namespace

void spans(Chars chars, size_t p, Sink & sink) {
    const size_t n = chars.size();
    // A unit alone after 每 ("每m²" 每平方米, "每kg").
    if (p > 0 && chars[p - 1] == U'每' && !is_ascii_digit(chars[p])) {
        for (const text::PrefixMatch & m : all_units().prefix_matches(chars, p)) {
            if (m.end - p >= 1 && (m.end == n || !common::is_ascii_letter(chars[m.end])) &&
                common::is_ascii_letter(chars[p])) {
                sink.offer(m.end, 0, [&](std::string & t) { field(t, "name", m.row->value); });
            }
        }
    }
    // No measure starts in a tyre's load index of two or three digits, hanzi may follow its speed's
    // letter: "R16 91V轮胎" has no volt.
    size_t number_start = p;
    while (number_start > 0 && p - number_start < 3 && is_ascii_digit(chars[number_start - 1])) {
        --number_start;
    }
    size_t letter = p;
    while (letter < n && letter - number_start < 4 && is_ascii_digit(chars[letter])) {
        ++letter;
    }
    const char32_t next = common::char_at(chars, letter + 1);
    if (letter < n && common::tyre_load_index_end(chars.substr(0, letter + 1), number_start) == letter + 1 &&
        !common::is_ascii_letter(next) && !is_ascii_digit(next)) {
        return;
    }
    size_t d = p;
    if (chars[d] == U'负' || chars[d] == U'負') {
        ++d;
    } else {
        while (d < n && is_minus(chars[d])) {
            ++d;
        }
    }
    const size_t run = digit_run_end(chars, d);
    if (d <= p + 1 && run < n && text::among(RANGE_MARKS, chars[run])) {
        count_range(chars, p, d, sink);
        if (d == p) {
            dash_score(chars, p, sink);
        }
    }
    if (d == p) {
        counted_pair(chars, p, sink);
    }
    if (d == p && run < n && text::among(SCORE_MARKS, chars[run])) {
        bible_verse(chars, p, sink);
        score(chars, p, sink);
        race_time(chars, p, sink);
    }
    if (d == p && run < n && text::among(TIMES_MARKS, chars[run])) {
        dimensions(chars, p, sink);
    }
    if (d == p && run < n && text::among(OPERATOR_MARKS, chars[run])) {
        arithmetic(chars, p, sink);
    }
    // A plus after no sum: 多 before a counted word ("1000+人" 一千多人), else 加 ("18+" 十八加,
    // "10,000+" 一万加).
    const size_t count = std::max(run, cardinal::grouped_end(chars, p));
    if (d == p && count < n && chars[count] == U'+' && (count > run || is_integer_part(chars.substr(p, run - p))) &&
        (count + 1 == n || !is_ascii_digit(chars[count + 1]))) {
        sink.offer(count + 1, 0, [&](std::string & t) {
            cardinal::write_tag(chars, p, count, t);
            t.append(common::TOKEN_BREAK);
            field(t, "name", counted_at(chars, count + 1).empty() ? "加" : "多");
        });
    }
    // A factorial in a sum: "5! = 120" 五的阶乘, "3! + 4!", "120 = 5!".
    if (d == p && run - p <= 3 && (p == 0 || !is_ascii_digit(chars[p - 1])) && common::factorial_at(chars, run)) {
        sink.offer(run + 1, 0, [&](std::string & t) {
            cardinal::write_tag(chars, p, run, t);
            t.append(common::TOKEN_BREAK);
            field(t, "name", "的阶乘");
        });
    }
    if (d == p && run < n && text::among(POWER_MARKS, chars[run])) {
        power(chars, p, sink);
    }
    if (d == p) {
        e_number(chars, p, sink);
    }
    if (d == p && run < n && chars[run] == U'.') {
        dotted_numbers(chars, p, sink);
    }
    if ((d == p && run < n && text::among(U"°.,", chars[run])) || text::among(U"NSEW", chars[p])) {
        sided_angle(chars, p, sink);
    }
    const auto unit_after = [&](size_t x) {
        return x < n && (chars[x] == U'.' || unit_start(chars, x) > x || is_unit_first(chars[x]));
    };
    // A fraction before a unit: "1/2 kg" 二分之一千克; its denominator starts no measure.
    const bool denominator = p >= 2 && chars[p - 1] == U'/' && is_ascii_digit(chars[p - 2]);
    if (d == p && !denominator && run < n && chars[run] == U'/' && run - p <= 3) {
        const size_t e = digit_run_end(chars, run + 1);
        const size_t u = e > run + 1 && e - run <= 4 ? unit_start(chars, e) : e;
        for (const text::PrefixMatch & m :
             e > run + 1 ? all_units().prefix_matches(chars, u) : std::vector<text::PrefixMatch>{}) {
            if (m.end == e || (m.end < n && common::is_ascii_letter(chars[m.end]))) {
                continue;
            }
            sink.offer(m.end, 0, [&](std::string & t) {
                t.append("fraction { numerator: \"");
                cardinal::just_cardinal(chars.substr(p, run - p), t);
                t.append("\" denominator: \"");
                cardinal::just_cardinal(chars.substr(run + 1, e - run - 1), t);
                t.append("\" }").append(common::TOKEN_BREAK);
                field(t, "name", m.row->value);
            });
        }
    }
    if (run == d || denominator ||
        !(unit_after(run) || unit_after_magnitude(chars, run) || unit_after(cardinal::grouped_end(chars, d)))) {
        return;
    }
    for (const bool decimals : {false, true}) {
        std::vector<Node> nodes;
        std::vector<std::pair<size_t, int>> stack = {{p, -1}};
        while (!stack.empty()) {
            const size_t q = stack.back().first;
            const int    parent = stack.back().second;
            stack.pop_back();
            readings(chars, q, decimals, [&](Node node, size_t x) {
                const size_t u = unit_start(chars, x);
                for (const text::PrefixMatch & m : all_units().prefix_matches(chars, u)) {
                    // A unit after a blank is a word of its own: "3 LG" holds no litre.
                    // A capital alone before a room's, a building's or a bus line's counter is a letter:
                    // "12A室", "12A路" have no ampere.
                    const bool lettered = m.end == u + 1 && chars[u] >= U'A' && chars[u] <= U'Z' &&
                                          text::among(U"号室栋座楼层排路", common::char_at(chars, m.end));
                    // Nor has a word that runs on past a unit's letters: "VO2max" holds no metre.
                    // nor an ordinal's letters after a unit of one letter: "11th" holds no tonne.
                    const bool word = common::is_ascii_letter(common::char_at(chars, m.end)) &&
                                      (common::is_ascii_letter(common::char_at(chars, m.end + 1)) || m.end == u + 1);
                    if (lettered || word || m.end == x ||
                        (u > x && m.end < chars.size() && common::is_ascii_letter(chars[m.end])) ||
                        match_up(chars, u, m.end) ||
                        (m.end == u + 1 && chars[u] == U'L' && number_after(chars, q, U"跑道")) ||
                        (m.end == u + 1 && chars[u] >= U'A' && chars[u] <= U'Z' && number_after(chars, q, U"座位"))) {
                        continue;
                    }
                    node.unit = m.end == u + 1 && chars[u] == U'm' && after_hours(chars, q) ? std::string_view("分钟")
                                                                                       : std::string_view(m.row->value);
                    node.per = {};
                    node.parent = parent;
                    nodes.push_back(node);
                    const int index = static_cast<int>(nodes.size() - 1);
                    sink.offer(m.end, 0, [&](std::string & t) {
                        t.append("measure { ");
                        write(chars, nodes, index, t);
                        t.append(" }");
                    });
                    // A sign after a unit starts no further measure of the chain: "20℃-25℃" is a range.
                    if (!is_minus(common::char_at(chars, m.end))) {
                        stack.push_back({m.end, index});
                    }
                    per_units(chars, m.end, [&](std::string_view per, size_t end) {
                        node.per = per;
                        nodes.push_back(node);
                        const int per_index = static_cast<int>(nodes.size() - 1);
                        sink.offer(end, 0, [&](std::string & t) {
                            t.append("measure { ");
                            write(chars, nodes, per_index, t);
                            t.append(" }");
                        });
                    });
                }
            });
        }
    }
}

}  // namespace talvex_textnorm::lang::zh::taggers::measure
