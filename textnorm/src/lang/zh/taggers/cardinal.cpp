#include "cardinal.h"

#include "mod.h"

#include "../../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::zh::taggers::cardinal {

namespace {

constexpr std::string_view LING = "零";

// Ten slots filled from the rows' keys: by their first character, or by their second
// when `second` is set (keys shorter than two characters are skipped then).
std::array<std::string_view, 10> by_digit(const text::Table & table, bool second) {
    std::array<std::string_view, 10> slots{};
    for (const text::Row & row : table.rows) {
        const size_t at = second ? 1 : 0;
        if (row.key.size() <= at) {
            continue;
        }
        const char c = row.key[at];
        if (c >= '0' && c <= '9') {
            slots[c - '0'] = row.value;
        }
    }
    return slots;
}

// Appends `word`, or fails on the empty word.
bool word(std::string_view w, std::string & out) {
    if (w.empty()) {
        return false;
    }
    out.append(w);
    return true;
}

size_t digit(char32_t c) {
    return static_cast<size_t>(c - U'0');
}

// Runs `step` and undoes what was appended since `mark` when it fails.
template <class Step>
bool undo_on_failure(std::string & out, size_t mark, Step && step) {
    if (step()) {
        return true;
    }
    out.resize(mark);
    return false;
}

}  // namespace

const Words & words() {
    static const Words w = [] {
        static const text::Table digit_t = common::embedded_table("zh-digit.tsv");
        static const text::Table digit_alt_t = common::embedded_table("zh-digit-alt.tsv");
        static const text::Table ties_t = common::embedded_table("zh-ties.tsv");
        static const text::Table teen_t = common::embedded_table("zh-teen.tsv");
        static const text::Table teen_alt_t = common::embedded_table("zh-teen-alt.tsv");
        static const text::Table zero_t = common::embedded_table("zh-zero.tsv");
        Words built;
        built.digit = by_digit(digit_t, false);
        built.digit_alt = by_digit(digit_alt_t, false);
        built.ties = by_digit(ties_t, false);
        built.teen = by_digit(teen_t, true);
        built.teen_alt = by_digit(teen_alt_t, true);
        const text::RowRange zero = zero_t.exact("0");
        built.zero = zero.empty() ? std::string_view() : std::string_view((*zero.begin()).value);
        return built;
    }();
    return w;
}

bool all(const Words & w, Chars digits, bool leading, std::string & out) {
    if (digits.size() == 1) {
        return word(w.digit[digit(digits[0])], out);
    }
    if (digits.size() != 2) {
        return false;
    }
    if (digits[0] == U'1') {
        return word((leading ? w.teen : w.teen_alt)[digit(digits[1])], out);
    }
    const size_t mark = out.size();
    return undo_on_failure(out, mark, [&] {
        return word(w.ties[digit(digits[0])], out) && (digits[1] == U'0' || word(w.digit[digit(digits[1])], out));
    });
}

bool hundred(const Words & w, Chars digits, std::string & out) {
    const size_t mark = out.size();
    return undo_on_failure(out, mark, [&] {
        if (!word(w.digit[digit(digits[0])], out)) {
            return false;
        }
        out.append("百");
        if (digits[1] == U'0' && digits[2] == U'0') {
            return true;
        }
        size_t rest = 1;
        while (rest < 3 && digits[rest] == U'0') {
            out.append(LING);
            ++rest;
        }
        return all(w, digits.substr(rest), false, out);
    });
}

bool zeros_then_all(const Words & w, Chars digits, std::string & out) {
    const size_t mark = out.size();
    size_t rest = 0;
    while (rest < digits.size() && digits[rest] == U'0') {
        ++rest;
    }
    out.append(LING);
    return undo_on_failure(out, mark, [&] {
        const size_t left = digits.size() - rest;
        return (left == 1 || left == 2) && all(w, digits.substr(rest), false, out);
    });
}

bool thousand(const Words & w, Chars digits, std::string & out) {
    const size_t mark = out.size();
    return undo_on_failure(out, mark, [&] {
        if (!word(w.digit_alt[digit(digits[0])], out)) {
            return false;
        }
        out.append("千");
        const Chars rest = digits.substr(1, 3);
        if (rest == U"000") {
            return true;
        }
        return hundred(w, rest, out) || zeros_then_all(w, rest, out);
    });
}

bool after_wan(const Words & w, Chars digits, std::string & out) {
    if (digits == U"0000") {
        return true;
    }
    if (thousand(w, digits, out)) {
        return true;
    }
    if (digits[0] == U'0') {
        const size_t mark = out.size();
        out.append(LING);
        if (hundred(w, digits.substr(1), out)) {
            return true;
        }
        out.resize(mark);
    }
    return zeros_then_all(w, digits, out);
}

namespace {

// `head` of the first digits, then `unit`, then `tail` of the remaining digits.
template <class Head, class Tail>
bool grouped(const Words & w, Chars digits, size_t head_count, Head && head, std::string_view unit, Tail && tail,
             std::string & out) {
    const size_t mark = out.size();
    return undo_on_failure(out, mark, [&] {
        if (!head(w, digits.substr(0, head_count), out)) {
            return false;
        }
        out.append(unit);
        return tail(w, digits.substr(head_count), out);
    });
}

bool digit_alt_word(const Words & w, Chars digits, std::string & out) {
    return word(w.digit_alt[digit(digits[0])], out);
}

bool leading_all(const Words & w, Chars digits, std::string & out) {
    return all(w, digits, true, out);
}

// 零 followed by `step` of `digits` from `from` on, when digits[0, from) are all zeros.
template <class Step>
bool zero_led(const Words & w, Chars digits, size_t from, Step && step, std::string & out) {
    for (size_t i = 0; i < from; ++i) {
        if (digits[i] != U'0') {
            return false;
        }
    }
    const size_t mark = out.size();
    out.append(LING);
    return undo_on_failure(out, mark, [&] { return step(w, digits.substr(from), out); });
}

// The digits before the 亿 of a number of 万亿, read as a number of 万 ("1234" of 一千二百三十四万亿).
bool wan_head(const Words &, Chars digits, std::string & out) {
    return just_cardinal(digits, out);
}

}  // namespace

bool ten_thousand(const Words & w, Chars digits, std::string & out) {
    return grouped(w, digits, 1, digit_alt_word, "万", after_wan, out);
}

bool hundred_thousand(const Words & w, Chars digits, std::string & out) {
    return grouped(w, digits, 2, leading_all, "万", after_wan, out);
}

bool million(const Words & w, Chars digits, std::string & out) {
    return grouped(w, digits, 3, hundred, "万", after_wan, out);
}

bool after_yi(const Words & w, Chars digits, std::string & out) {
    if (digits == U"00000000") {
        return true;
    }
    if (grouped(w, digits, 4, thousand, "万", after_wan, out)) {
        return true;
    }
    if (digits[0] == U'0') {
        if (zero_led(w, digits, 1, million, out) || zero_led(w, digits, 2, hundred_thousand, out) ||
            zero_led(w, digits, 3, ten_thousand, out) || zero_led(w, digits, 4, thousand, out) ||
            zero_led(w, digits, 5, hundred, out)) {
            return true;
        }
    }
    return zeros_then_all(w, digits, out);
}

bool just_cardinal(Chars digits, std::string & out) {
    const Words & w = words();
    switch (digits.size()) {
        case 1:
            return digits[0] == U'0' ? word(w.zero, out) : all(w, digits, true, out);
        case 2:
            return all(w, digits, true, out);
        case 3:
            return hundred(w, digits, out);
        case 4:
            return thousand(w, digits, out);
        case 5:
            return ten_thousand(w, digits, out);
        case 6:
            return hundred_thousand(w, digits, out);
        case 7:
            return million(w, digits, out);
        case 8:
            return grouped(w, digits, 4, thousand, "万", after_wan, out);
        case 9:
            return grouped(w, digits, 1, digit_alt_word, "亿", after_yi, out);
        case 10:
            return grouped(w, digits, 2, leading_all, "亿", after_yi, out);
        case 11:
            return grouped(w, digits, 3, hundred, "亿", after_yi, out);
        case 12:
            return grouped(w, digits, 4, thousand, "亿", after_yi, out);
        case 13:
        case 14:
        case 15:
        case 16:
            return grouped(w, digits, digits.size() - 8, wan_head, "亿", after_yi, out);
        default:
            return false;
    }
}

size_t grouped_end(Chars chars, size_t at) {
    const size_t end = common::grouped_number_end(chars, at, ',');
    const size_t marks = (end - at) / 4;
    return end - at - marks <= 16 ? end : at;
}

namespace {

bool separator_at(Chars chars, size_t at, char32_t separator) {
    return at < chars.size() && chars[at] == separator;
}

// The end of the groups of `lengths` digits from `at`, split by `separator`; `at` when
// they do not stand there or a digit follows.
size_t groups_end(Chars chars, size_t at, std::initializer_list<size_t> lengths, char32_t separator) {
    size_t p = at;
    for (size_t length : lengths) {
        if (p > at && !separator_at(chars, p++, separator)) {
            return at;
        }
        if (digit_run_end(chars, p) != p + length) {
            return at;
        }
        p += length;
    }
    return p;
}

// Whether a word that names a number read digit by digit ends before `at`, after an
// optional colon, blank, 是 or 为 ("邮编100080", "热线：95588", "房间号是1208"), and an
// aircraft's maker ("波音747").
bool after_code_word(Chars chars, size_t at) {
    static constexpr std::u32string_view WORDS[] = {
        U"电话",   U"热线",   U"手机",   U"邮编",     U"传真",   U"编号",  U"号码",   U"房间号", U"单号",   U"账号",
        U"尾号",   U"工号",   U"学号",   U"邮政编码", U"验证码", U"密码",  U"航班号", U"车次",   U"批号",   U"波音",
        U"Boeing", U"卡号",   U"证号",   U"考号",     U"序列号", U"户号",  U"合同号", U"会员号", U"QQ",     U"微信",
        U"预订号", U"预约号", U"确认号", U"房号",     U"取件码", U"QQ号",  U"芯片号", U"发票号", U"运单号", U"提单号",
        U"箱号",   U"应答机", U"应答码", U"Squawk",   U"squawk", U"保单号"};
    // A flight's number after its airline's letters ("航班 CA 1234").
    static constexpr std::u32string_view FLIGHTS[] = {U"航班"};
    const auto word_before = [&](size_t end, const auto & words) {
        size_t e = end;
        while (e > 0 && text::among(U":： 是为", chars[e - 1]) && end - e < 3) {
            --e;
        }
        return std::any_of(std::begin(words), std::end(words), [&](std::u32string_view w) {
            return e >= w.size() && chars.substr(e - w.size(), w.size()) == w;
        });
    };
    // An account's letters may stand before its digits ("微信：abc123"), a flight's with a blank.
    const size_t glued = at >= 2 && chars[at - 1] == ' ' && common::is_ascii_letter(chars[at - 2]) ? at - 1 : at;
    size_t letters = glued;
    while (letters > 0 && glued - letters < 16 && common::is_ascii_letter(chars[letters - 1])) {
        --letters;
    }
    return word_before(at, WORDS) ||
           (letters < glued && (word_before(letters, WORDS) || word_before(letters, FLIGHTS)));
}

// Whether a measure word that counts or a magnitude follows the digit before `at`, before
// which 2 is 两 ("2件", "2个", "2万", "2秒", "下针2针"); so do years, but not a grade nor a year of an
// era ("2年" 两年; "2年级" 二年级, "公元2年" 公元二年).
bool before_counter(Chars chars, size_t at) {
    const auto era_before = [&] {
        return at >= 2 && (chars[at - 2] == U'元' || (at >= 3 && chars[at - 3] == U'元' && chars[at - 2] == U'前'));
    };
    static constexpr std::u32string_view COUNTERS =
        U"个件人只条本次天位名张家种辆台座斤岁周杯块倍遍套份双对瓶碗把首部项勺片包袋盒颗粒室厅卫晚集头千万亿秒克吨升米"
        U"针团圈";
    return at < chars.size() &&
           (text::among(COUNTERS, chars[at]) || starts_with(chars, at, U"小时") || starts_with(chars, at, U"分钟") ||
            starts_with(chars, at, U"公斤") || starts_with(chars, at, U"公里") || starts_with(chars, at, U"汤匙") ||
            starts_with(chars, at, U"茶匙") ||
            (chars[at] == U'年' && !starts_with(chars, at, U"年级") && !era_before()));
}

// Whether a list of ordinals after 第 goes on at `at` ("第1、2名" 第一、二名).
bool in_ordinal_list(Chars chars, size_t at) {
    if (at < 3 || chars[at - 1] != U'、') {
        return false;
    }
    size_t k = at - 1;
    while (k > 0 && is_ascii_digit(chars[k - 1]) && at - k < 6) {
        --k;
    }
    return k < at - 1 && k > 0 && chars[k - 1] == U'第';
}

// The end of an account's number in groups of three or four digits split by single blanks from
// `at`, the last of one to four, eight digits or more in all ("6222 0212 3456 7890 123"); `at`
// when none stands there.
size_t blank_grouped_end(Chars chars, size_t at) {
    const size_t first = digit_run_end(chars, at);
    if (first - at < 3 || first - at > 4) {
        return at;
    }
    size_t end = first;
    size_t digits = first - at;
    for (bool last = false;
         !last && separator_at(chars, end, U' ') && is_ascii_digit(common::char_at(chars, end + 1));) {
        const size_t group = digit_run_end(chars, end + 1);
        const size_t size = group - end - 1;
        if (size > 4) {
            break;
        }
        last = size < 3;
        digits += size;
        end = group;
    }
    return digits >= 8 && !common::is_alphanumeric(common::char_at(chars, end)) ? end : at;
}

bool mobile_prefix_at(Chars chars, size_t at) {
    return chars[at] == U'1' && at + 1 < chars.size() && chars[at + 1] >= U'3' && chars[at + 1] <= U'9';
}

}  // namespace

size_t digit_string_end(Chars chars, size_t at) {
    const size_t run = digit_run_end(chars, at);
    if (run == at) {
        return at;
    }
    // A generation by the decade of its birth: 90后, 00后, 85后.
    if (run - at == 2 && run < chars.size() && chars[run] == U'后' && (chars[at + 1] == U'0' || chars[at + 1] == U'5') &&
        (at == 0 || !is_ascii_digit(chars[at - 1]))) {
        return run;
    }
    // The last digits of a masked card's number: "****1234", "尾号 **** 1234".
    const size_t mask_end = at > 0 && text::among(U" -", chars[at - 1]) ? at - 1 : at;
    if (run - at >= 2 && run - at <= 6 && mask_end >= 2 && text::among(U"*•", chars[mask_end - 1]) &&
        text::among(U"*•", chars[mask_end - 2])) {
        return run;
    }
    // A code after capital letters: a flight or a model ("CA1234").
    if (run - at >= 3 && at > 0 && chars[at - 1] >= U'A' && chars[at - 1] <= U'Z') {
        return run;
    }
    const bool decimal = run + 1 < chars.size() && (chars[run] == U'.' || chars[run] == U',') &&
                         is_ascii_digit(chars[run + 1]);
    if (chars[at] == U'0' && run - at >= 2 && !decimal) {
        for (size_t area : {3, 4}) {
            for (size_t local : {7, 8}) {
                if (const size_t end = groups_end(chars, at, {area, local}, U'-'); end > at) {
                    return end;
                }
            }
        }
        return run;
    }
    // Service numbers: 400-123-4567, 800 123 4567.
    if (chars.substr(at, 3) == U"400" || chars.substr(at, 3) == U"800") {
        for (char32_t separator : {U' ', U'-'}) {
            if (const size_t end = groups_end(chars, at, {3, 3, 4}, separator); end > at) {
                return end;
            }
        }
    }
    if (mobile_prefix_at(chars, at)) {
        if (run - at == 11) {
            return run;
        }
        for (char32_t separator : {U' ', U'-'}) {
            if (const size_t end = groups_end(chars, at, {3, 4, 4}, separator); end > at) {
                return end;
            }
        }
    }
    // A landline number after its area code in parentheses or after a word that names a code,
    // also split by a hyphen: "(010)8765-4321", "（010）87654321", "电话：8765-4321".
    const size_t close = at > 0 && chars[at - 1] == U' ' ? at - 1 : at;
    size_t area = close > 0 && text::among(U")）", chars[close - 1]) ? close - 1 : 0;
    while (area > 0 && close - area < 6 && is_ascii_digit(chars[area - 1])) {
        --area;
    }
    const bool after_area = area > 0 && close - area >= 4 && close - area <= 5 && chars[area] == U'0' &&
                            text::among(U"(（", chars[area - 1]);
    if (!decimal && (after_area || after_code_word(chars, at))) {
        for (size_t head : {3, 4}) {
            if (const size_t end = groups_end(chars, at, {head, 4}, U'-'); end > at) {
                return end;
            }
        }
        if (after_area && (run - at == 7 || run - at == 8)) {
            return run;
        }
    }
    if (const size_t end = after_code_word(chars, at) ? blank_grouped_end(chars, at) : at; end > run) {
        return end;
    }
    if (run - at >= 2 && !decimal && after_code_word(chars, at)) {
        // An order's, a waybill's or a policy's groups of seven digits or more: "订单号 123-4567890",
        // "保单号12-3456789-0", also over a slash before a zero, which no denominator starts with
        // ("发票号 2024/0153").
        const char32_t mark = common::char_at(chars, run);
        const bool parted = mark == U'-' || (mark == U'/' && common::char_at(chars, run + 1) == U'0');
        size_t end = run;
        size_t digits = run - at;
        while (parted && separator_at(chars, end, mark) && digit_run_end(chars, end + 1) > end + 1) {
            const size_t next = digit_run_end(chars, end + 1);
            digits += next - end - 1;
            end = next;
        }
        if (end > run && digits >= 7) {
            return end;
        }
        if (run - at >= 3) {
            return run;
        }
    }
    // A room's number of three or four digits: "1203室", "502房".
    if (run - at >= 3 && run - at <= 4 && !decimal && run < chars.size() && text::among(U"室房", chars[run])) {
        return run;
    }
    // A financial year of four digits: "2025财年" 二零二五财年.
    if (run - at == 4 && !decimal && starts_with(chars, run, U"财年")) {
        return run;
    }
    // A year in the brackets of a document's or a case's number: "国发〔2023〕12号",
    // "（2023）京01民初123号".
    const bool year = run - at == 4 && !decimal && at > 0 && run < chars.size() &&
                      (chars.substr(at, 2) == U"19" || chars.substr(at, 2) == U"20");
    if (year && ((chars[at - 1] == U'〔' && chars[run] == U'〕') ||
                 (text::among(U"（(", chars[at - 1]) && text::among(U"）)", chars[run]) &&
                  is_ideograph(common::char_at(chars, run + 1))))) {
        return run;
    }
    return run - at > 16 ? run : at;
}

void write_tag(Chars chars, size_t start, size_t end, std::string & out) {
    out.append("cardinal { ");
    if (digit_string_end(chars, start) == end) {
        out.append("integer: \"");
        for (size_t p = start; p < end; ++p) {
            if (is_ascii_digit(chars[p])) {
                digit_names(chars.substr(p, 1), out);
            }
        }
        out.append("\" }");
        return;
    }
    size_t d = start;
    if (is_minus(chars[d]) || chars[d] == U'负') {
        common::field(out, "negative", "-");
        out.push_back(' ');
        ++d;
    }
    out.append("integer: \"");
    if (end == d + 1 && chars[d] == U'2' && before_counter(chars, end) && !in_ordinal_list(chars, d)) {
        out.append(words().digit_alt[2]).append("\" }");
        return;
    }
    const std::optional<std::u32string> grouped = common::grouped_digits(chars.substr(d, end - d), ',');
    just_cardinal(grouped ? std::u32string_view(*grouped) : chars.substr(d, end - d), out);
    out.append("\" }");
}

}  // namespace talvex_textnorm::lang::zh::taggers::cardinal
