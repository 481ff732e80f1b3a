#include "punctuation.h"

#include "cardinal.h"
#include "sink.h"
#include "unit.h"

#include "../../common.h"

#include <algorithm>
#include <iterator>

namespace talvex_textnorm::lang::ja::taggers::punctuation {

namespace {

constexpr std::string_view EXTRA_MARKS =
    "!#$%&'()*+,-./:;<=>?@^_`{|}。，；：《》“”·~【】！？、‘’.<>-——_、。.「」『』‘`／・；’”“”‷･〔〕々〃ゝゞヽ〲〱〳〴〵ヾ〆，~";

bool ends_markup_scan(char32_t c) {
    return text::is_lattice_space(c) || c == '<' || c == '>';
}

bool digit_at(std::u32string_view chars, size_t i) {
    return cardinal::is_ascii_digit(cardinal::char_at(chars, i));
}

// "9:00-17:00": a clock time ends before p and another starts after it.
bool between_clock_times(std::u32string_view chars, size_t p) {
    if (p < 4 || !digit_at(chars, p - 1) || !digit_at(chars, p - 2) || chars[p - 3] != ':' || !digit_at(chars, p - 4)) {
        return false;
    }
    size_t colon = p + 2;
    if (digit_at(chars, colon)) {
        ++colon;
    }
    return digit_at(chars, p + 1) && cardinal::char_at(chars, colon) == ':' && digit_at(chars, colon + 1) &&
           digit_at(chars, colon + 2);
}

// Whether an en dash at p joins two rising whole numbers of up to 12 digits, each perhaps
// grouped by commas, a range ("1564–1616", "10–20人", "€45–€89", "1,000-2,000円"); a falling
// pair is a score ("3–1").
bool between_rising_numbers(std::u32string_view chars, size_t p) {
    size_t start = p;
    while (start > 0 && p - start < cardinal::MAX_DIGITS && digit_at(chars, start - 1)) {
        --start;
    }
    size_t groups = start;
    while (groups >= 2 && p - groups < 16 && chars[groups - 1] == ',' && digit_at(chars, groups - 2)) {
        --groups;
        while (groups > 0 && digit_at(chars, groups - 1)) {
            --groups;
        }
    }
    if (groups < start && common::grouped_number_end(chars, groups, ',') == p) {
        start = groups;
    }
    const size_t from = text::among(U"$€£¥￥", cardinal::char_at(chars, p + 1)) ? p + 2 : p + 1;
    const size_t end = std::max(cardinal::digit_run_end(chars, from), common::grouped_number_end(chars, from, ','));
    const auto digits = [&](size_t from, size_t to) {
        return static_cast<size_t>(std::count_if(chars.begin() + from, chars.begin() + to, cardinal::is_ascii_digit));
    };
    if (start == p || end == from || digits(from, end) > cardinal::MAX_DIGITS ||
        (start > 0 && digit_at(chars, start - 1))) {
        return false;
    }
    const auto value = [&](size_t from, size_t to) {
        uint64_t v = 0;
        for (size_t k = from; k < to; ++k) {
            v = chars[k] == ',' ? v : 10 * v + (chars[k] - '0');
        }
        return v;
    };
    return value(start, p) < value(from, end);
}

// Whether a counted word or a unit stands at `at`, or after one blank there ("2-3日",
// "10-20%", "3-5営業日", "17-19時", "20-25 分", "12-15ページ", "3-4cm", "180-200℃").
bool counted_at(std::u32string_view chars, size_t at) {
    const size_t word = cardinal::char_at(chars, at) == ' ' ? at + 1 : at;
    return text::among(U"日年人歳%回件個本台週月ヶ倍名円営時分秒杯枚粒代頁冊匹頭泊階割切",
                       cardinal::char_at(chars, word)) ||
           cardinal::starts_with(chars, word, U"ページ") || unit::symbol_at(chars, word);
}

// Whether a counted word follows the number after p, so that the pair is no address.
bool counted_after(std::u32string_view chars, size_t p) {
    return counted_at(chars,
                      std::max(cardinal::digit_run_end(chars, p + 1), common::grouped_number_end(chars, p + 1, ',')));
}

// Whether a dash or an en dash at p joins two rising numbers of which one has a point, before
// a counted word ("2.5-3.5倍", "1.5-2%"); an en dash or both with a point need none
// ("0.58–0.89", "1.5-2.5").
bool between_rising_decimals(std::u32string_view chars, size_t p) {
    const auto digits_before = [&](size_t end) {
        size_t start = end;
        while (start > 0 && end - start < cardinal::MAX_DIGITS && digit_at(chars, start - 1)) {
            --start;
        }
        return start;
    };
    size_t left = digits_before(p);
    if (left == p) {
        return false;
    }
    if (left >= 2 && chars[left - 1] == '.' && digit_at(chars, left - 2)) {
        left = digits_before(left - 1);
    }
    size_t right = cardinal::digit_run_end(chars, p + 1);
    if (right == p + 1 || right - p - 1 > cardinal::MAX_DIGITS) {
        return false;
    }
    if (cardinal::char_at(chars, right) == '.' && digit_at(chars, right + 1)) {
        right = cardinal::digit_run_end(chars, right + 1);
    }
    // The value of the digits and point of chars[from, to).
    const auto value = [&](size_t from, size_t to) {
        double v = 0;
        double scale = 1;
        bool fraction = false;
        for (size_t k = from; k < to; ++k) {
            if (chars[k] == '.') {
                fraction = true;
            } else if (fraction) {
                scale /= 10;
                v += scale * (chars[k] - '0');
            } else {
                v = 10 * v + (chars[k] - '0');
            }
        }
        return v;
    };
    const bool point = chars.substr(left, right - left).find('.') != std::u32string_view::npos;
    const bool both = chars.substr(left, p - left).find('.') != std::u32string_view::npos &&
                      chars.substr(p + 1, right - p - 1).find('.') != std::u32string_view::npos;
    return point && (left == 0 || !text::among(U".0123456789", chars[left - 1])) &&
           !(text::among(U".-–", cardinal::char_at(chars, right)) && digit_at(chars, right + 1)) &&
           (chars[p] == U'–' || both || counted_at(chars, right)) && value(left, p) < value(p + 1, right);
}

// Whether a dash at p joins two years from 1000 to 2999 and no more numbers, a span of a life
// or of time ("(1770-1827)"), not a telephone number's groups ("03-1234-5678").
bool between_years(std::u32string_view chars, size_t p) {
    const auto year_at = [&](size_t at) {
        return text::among(U"12", cardinal::char_at(chars, at)) && cardinal::digit_run_end(chars, at) == at + 4;
    };
    return p >= 4 && year_at(p - 4) && (p == 4 || !text::among(U"-0123456789", chars[p - 5])) && year_at(p + 1) &&
           cardinal::char_at(chars, p + 5) != '-';
}

// The wave dashes, an en dash between rising numbers, glued or with a blank on each side, a
// dash between rising numbers before a counted word, between two prices or between two years,
// a dash between rising decimals before a counted word, and a dash or tilde between two clock
// times, read "から".
// A dash between two days of the week, each alone or before 曜 or 曜日 ("月-金", "月曜-金曜");
// a month's 月 after its number or a word's kanji is no day ("3月-5月", "今月").
bool between_weekdays(std::u32string_view chars, size_t p) {
    constexpr std::u32string_view DAYS = U"月火水木金土日";
    size_t first = p;
    if (first >= 2 && chars.substr(first - 2, 2) == U"曜日") {
        first -= 2;
    } else if (first >= 1 && chars[first - 1] == U'曜') {
        first -= 1;
    }
    if (first == 0 || !text::among(DAYS, chars[first - 1]) ||
        (first >= 2 && (digit_at(chars, first - 2) || cardinal::is_kanji(chars[first - 2])))) {
        return false;
    }
    size_t last = p + 2;
    if (cardinal::starts_with(chars, last, U"曜日")) {
        last += 2;
    } else if (cardinal::char_at(chars, last) == U'曜') {
        last += 1;
    }
    return text::among(DAYS, cardinal::char_at(chars, p + 1)) && !cardinal::is_kanji(cardinal::char_at(chars, last));
}

// Whether a dash or a tilde at p joins two pairs of one or two digits over a slash, days or
// fractions ("5/3-5/5", "1/2~3/4").
bool between_slash_pairs(std::u32string_view chars, size_t p) {
    const auto short_run = [&](size_t from, size_t to) { return to > from && to - from <= 2; };
    size_t day = p;
    while (day > 0 && p - day < 3 && digit_at(chars, day - 1)) {
        --day;
    }
    size_t month = day >= 2 && chars[day - 1] == '/' ? day - 1 : day;
    const size_t slash = month;
    while (month > 0 && slash - month < 3 && digit_at(chars, month - 1)) {
        --month;
    }
    const bool left =
        short_run(day, p) && short_run(month, slash) && (month == 0 || !text::among(U"0123456789/.", chars[month - 1]));
    const size_t right_slash = cardinal::digit_run_end(chars, p + 1);
    const size_t right_end = cardinal::digit_run_end(chars, right_slash + 1);
    const bool right = short_run(p + 1, right_slash) && cardinal::char_at(chars, right_slash) == '/' &&
                       short_run(right_slash + 1, right_end) &&
                       !text::among(U"0123456789/.", cardinal::char_at(chars, right_end));
    return left && right;
}

// The end of two numbers of one or two digits joined by an en dash at `first` ("6–4"), with
// no digit, point or dash after them; `first` when none stand there.
size_t set_end(std::u32string_view chars, size_t first) {
    const size_t dash = cardinal::digit_run_end(chars, first);
    const size_t end = cardinal::digit_run_end(chars, dash + 1);
    const bool pair = dash > first && dash - first <= 2 && cardinal::char_at(chars, dash) == U'–' && end > dash + 1 &&
                      end - dash <= 3 && !text::among(U".-–", cardinal::char_at(chars, end));
    return pair ? end : first;
}

// Whether such a pair ends at `end`.
bool set_ends_at(std::u32string_view chars, size_t end) {
    size_t first = end;
    while (first > 0 && end - first < 5 && (digit_at(chars, first - 1) || chars[first - 1] == U'–')) {
        --first;
    }
    return first < end && set_end(chars, first) == end;
}

// Whether the en dash at p joins the games of a set in a list of sets parted by blanks or
// commas ("6–4 6–3", "6–4, 3–6, 7–5"): a score, whichever side is more.
bool in_set_list(std::u32string_view chars, size_t p) {
    size_t start = p;
    while (start > 0 && p - start < 2 && digit_at(chars, start - 1)) {
        --start;
    }
    const size_t end = set_end(chars, start);
    if (end == start || cardinal::digit_run_end(chars, start) != p || (start > 0 && digit_at(chars, start - 1))) {
        return false;
    }
    size_t next = text::among(U",、", cardinal::char_at(chars, end)) ? end + 1 : end;
    next += cardinal::char_at(chars, next) == ' ' ? 1 : 0;
    if (next > end && set_end(chars, next) > next) {
        return true;
    }
    size_t before = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    before -= before > 0 && text::among(U",、", chars[before - 1]) ? 1 : 0;
    return before < start && set_ends_at(chars, before);
}

bool is_range_dash(std::u32string_view chars, size_t p) {
    const char32_t c = cardinal::char_at(chars, p);
    const bool price = text::among(U"$€£¥￥", cardinal::char_at(chars, p + 1));
    // An ASCII tilde between rising numbers joins a range as the wave dash does ("1~2錠", "1.5~2 m").
    return c == U'〜' || c == U'～' ||
           ((c == U'–' || c == '~') && between_rising_numbers(chars, p) && !in_set_list(chars, p)) ||
           common::spaced_range(chars, p, common::RISING_POINT_RANGE) ||
           ((c == '-' || c == U'–' || c == '~') && between_rising_decimals(chars, p)) ||
           (c == '-' && (counted_after(chars, p) || price || between_years(chars, p)) &&
            between_rising_numbers(chars, p)) ||
           ((c == '-' || c == U'–' || c == '~') && (between_clock_times(chars, p) || between_slash_pairs(chars, p))) ||
           (text::among(U"-–—~", c) && common::mark_between_full_dates(chars, p)) ||
           ((c == '-' || c == U'–') &&
            (between_weekdays(chars, p) || (cardinal::after_counted_number(chars, p) && digit_at(chars, p + 1))));
}

}  // namespace

bool mix_follows(std::u32string_view chars, size_t at) {
    const size_t word = text::among(U"にで", cardinal::char_at(chars, at)) ? at + 1 : at;
    return cardinal::starts_with(chars, word, U"希釈") || cardinal::starts_with(chars, word, U"薄め") ||
           cardinal::starts_with(chars, word, U"の割合") || cardinal::starts_with(chars, word, U"の比");
}

namespace {

// A colon after one or two digits and before one digit, before three digits or more as a
// scale has them ("1:25,000", "1:500"), before a word of a mix, or between shares of a
// hundred ("50:50") is no clock time: a score or a ratio ("2:1"), read "対".
bool is_score_colon(std::u32string_view chars, size_t p) {
    if (cardinal::char_at(chars, p) != ':' || p == 0 || !digit_at(chars, p - 1)) {
        return false;
    }
    const size_t left = p >= 2 && digit_at(chars, p - 2) ? p - 2 : p - 1;
    if (left > 0 && (digit_at(chars, left - 1) || chars[left - 1] == ':')) {
        return false;
    }
    const size_t run = cardinal::digit_run_end(chars, p + 1);
    const bool scale = cardinal::char_at(chars, p + 1) != '0' &&
                       (run >= p + 4 || common::grouped_number_end(chars, p + 1, ',') > run);
    const bool split = common::is_hundred_split(chars.substr(left, p - left), chars.substr(p + 1, run - p - 1));
    return digit_at(chars, p + 1) &&
           (scale || split || mix_follows(chars, run) || (run == p + 2 && cardinal::char_at(chars, run) != '.'));
}

// Whether a word of a result follows the numbers at `end`, or a verb of one after で and a
// team's name, within a few characters ("2-1でドイツに勝った").
bool result_after(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view WORDS[] = {U"で勝",   U"で負",   U"で敗",   U"で引",   U"の勝",      U"の引",
                                                    U"で快勝", U"で完勝", U"で圧勝", U"で大勝", U"で完封",    U"で惜敗",
                                                    U"で逆転", U"で下し", U"で破っ", U"で破り", U"でサヨナラ"};
    static constexpr std::u32string_view VERBS[] = {U"に勝", U"に敗", U"に負", U"に逆転", U"に惜敗", U"を破", U"を下"};
    const auto at = [&](size_t k, const auto & list) {
        return std::any_of(std::begin(list), std::end(list),
                           [&](std::u32string_view w) { return cardinal::starts_with(chars, k, w); });
    };
    if (at(end, WORDS)) {
        return true;
    }
    if (cardinal::char_at(chars, end) == U'で') {
        for (size_t k = end + 1; k < chars.size() && k <= end + 12; ++k) {
            if (text::among(U"、。，．！？", chars[k]) || text::is_lattice_space(chars[k])) {
                break;
            }
            if (at(k, VERBS)) {
                return true;
            }
        }
    }
    return false;
}

bool name_char(char32_t c) {
    return cardinal::is_kanji(c) || (c >= U'ァ' && c <= U'ヺ') || c == U'ー';
}

// Whether a word of a result follows the numbers at `end`, right after them or after a
// team's name of two to ten kanji or katakana ("21-19で勝利", "3-0で快勝", "2-1ドイツで勝利").
bool result_follows(std::u32string_view chars, size_t end) {
    size_t name = end;
    while (name < chars.size() && name - end < 10 && name_char(chars[name])) {
        ++name;
    }
    return result_after(chars, end) || (name >= end + 2 && result_after(chars, name));
}

// Whether a score word stands before the numbers from `start` or after them at `end`
// ("スコアは2-0", "試合は2-1で", "結果は3-0", "21-19で勝利", "3-0で快勝").
bool score_word_near(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::u32string_view BEFORE[] = {U"スコア", U"スコアは", U"試合は",
                                                     U"比分は", U"得点は",   U"結果は"};
    const bool before = std::any_of(std::begin(BEFORE), std::end(BEFORE), [&](std::u32string_view w) {
        return start >= w.size() && chars.substr(start - w.size(), w.size()) == w;
    });
    return before || result_follows(chars, end);
}

// Whether a team's name of two kanji or katakana or more stands on each side of the numbers
// from `start` to `end`, as a result is printed ("巨人3-2阪神", "ソフトバンク5-4日本ハム", "東京 2-3 名古屋"), and no
// counter, chapter or lot follows them ("1-3月", "第1-3章", "1-2号").
bool between_team_names(std::u32string_view chars, size_t start, size_t end) {
    const auto name_at = [&](size_t k) { return name_char(cardinal::char_at(chars, k)); };
    // The names may stand a blank away on both sides ("浦和 2-1 鹿島").
    if (start >= 3 && chars[start - 1] == ' ' && cardinal::char_at(chars, end) == ' ') {
        --start;
        ++end;
    }
    return start >= 2 && name_at(start - 1) && name_at(start - 2) && chars[start - 1] != U'第' && name_at(end) &&
           name_at(end + 1) &&
           (!counted_at(chars, end) || cardinal::starts_with(chars, end, U"日本") ||
            cardinal::starts_with(chars, end, U"名古屋")) &&
           !text::among(U"章号条番巻話区組部期節位点戦勝敗丁棟列線", chars[end]);
}

// Whether a word of sets stands before `start`, a blank between or none, perhaps after up to four
// scores of sets parted by "、" ("セットカウント 6-3、4-6").
bool after_set_word(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view SETS[] = {U"セットカウント", U"セット"};
    for (size_t sets = 0; sets <= 4; ++sets) {
        const size_t at = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
        if (std::any_of(std::begin(SETS), std::end(SETS), [&](std::u32string_view w) {
                return at >= w.size() && chars.substr(at - w.size(), w.size()) == w;
            })) {
            return true;
        }
        if (start == 0 || chars[start - 1] != U'、') {
            return false;
        }
        size_t before = start - 1;
        while (before > 0 && start - 1 - before < 5 && (digit_at(chars, before - 1) || chars[before - 1] == '-')) {
            --before;
        }
        if (before == start - 1 || chars.substr(before, start - 1 - before).find('-') == std::u32string_view::npos) {
            return false;
        }
        start = before;
    }
    return false;
}

// A dash or an en dash between a falling or level pair of numbers with a score word around
// them ("スコアは2-0", "21-19で勝利"), a rising one before a word of a result ("1-3で勝った",
// "1-3で敗れた"), or either between two teams' names, read "対"; without one the pair may be
// an address.
bool is_score_dash(std::u32string_view chars, size_t p) {
    const char32_t c = cardinal::char_at(chars, p);
    if ((c != '-' && c != U'–') || p == 0 || !digit_at(chars, p - 1)) {
        return false;
    }
    size_t start = p - 1;
    while (start > 0 && p - start < 4 && digit_at(chars, start - 1)) {
        --start;
    }
    const size_t end = cardinal::digit_run_end(chars, p + 1);
    if ((start > 0 && (digit_at(chars, start - 1) || text::among(U"-:", chars[start - 1]))) ||
        text::among(U"-:.", cardinal::char_at(chars, end))) {
        return false;
    }
    const std::u32string_view left = chars.substr(start, p - start), right = chars.substr(p + 1, end - p - 1);
    const bool falling = common::is_score(left, right), rising = common::is_score(right, left);
    return (falling && score_word_near(chars, start, end)) || (rising && result_follows(chars, end)) ||
           ((falling || rising) && (between_team_names(chars, start, end) || after_set_word(chars, start)));
}

// A times sign before a number: "x" between two numbers ("3x10回", "1920x1080"), "×" also
// after a unit or a word ("1.5L×6本", "3セット×10回"), before a price ("12×€250") or with a
// blank on each side between numbers ("3 × 4"), read "かける".
bool is_times_sign(std::u32string_view chars, size_t p) {
    const char32_t c = cardinal::char_at(chars, p);
    const bool price = c == U'×' && text::among(U"$¥￥€£₩", cardinal::char_at(chars, p + 1)) && digit_at(chars, p + 2);
    if (c == U'×' && common::sign_between_numbers(chars, p)) {
        return true;
    }
    // Between blanks before a number, after a unit or a number ("2.4 m × 1.2 m", "120 x 60 cm").
    const bool spaced =
        p >= 2 && chars[p - 1] == ' ' && cardinal::char_at(chars, p + 1) == ' ' && digit_at(chars, p + 2);
    if (spaced && (c == U'×' || (c == 'x' && digit_at(chars, p - 2)))) {
        return true;
    }
    if ((c != 'x' && c != U'×') || p == 0 || !(digit_at(chars, p + 1) || price)) {
        return false;
    }
    return digit_at(chars, p - 1) || (c == U'×' && !text::is_lattice_space(chars[p - 1]));
}

// Whether the dash at p is one of the two that join an address's block, lot and house, three
// numbers of up to three digits with no digit, dash, point or letter around them
// ("丸の内1-2-3" 一の二の三), or the one that joins a block and a lot right after a place's
// name in kanji, with no counted word, kanji or score word after them ("千代田1-1" 一の一,
// "3丁目2-1" 二の一).
bool in_address(std::u32string_view chars, size_t p) {
    if (cardinal::char_at(chars, p) != '-') {
        return false;
    }
    const auto group_start = [&](size_t end) {
        size_t s = end;
        while (s > 0 && end - s < 4 && digit_at(chars, s - 1)) {
            --s;
        }
        return s;
    };
    const auto group_end = [&](size_t start) {
        const size_t e = cardinal::digit_run_end(chars, start);
        return e - start <= 3 ? e : start;
    };
    const auto outside = [&](char32_t c) {
        return !cardinal::is_ascii_digit(c) && !common::is_ascii_letter(c) && c != '-' && c != '.';
    };
    const auto address_at = [&](size_t first) {
        const size_t a = group_end(first);
        const size_t b = a < chars.size() && chars[a] == '-' ? group_end(a + 1) : a + 1;
        const size_t c = b < chars.size() && chars[b] == '-' ? group_end(b + 1) : b + 1;
        return a > first && chars[first] != '0' && b > a + 1 && c > b + 1 && (p == a || p == b) &&
               (first == 0 || outside(chars[first - 1])) && outside(cardinal::char_at(chars, c));
    };
    const auto lot_at = [&](size_t first) {
        const size_t a = group_end(first);
        const size_t b = a == p ? group_end(a + 1) : a + 1;
        return a > first && chars[first] != '0' && b > a + 1 && first > 0 && cardinal::is_kanji(chars[first - 1]) &&
               chars[first - 1] != U'第' && outside(cardinal::char_at(chars, b)) &&
               !cardinal::is_kanji(cardinal::char_at(chars, b)) && !counted_at(chars, b) &&
               !score_word_near(chars, first, b);
    };
    const size_t second = group_start(p);
    return address_at(second) || lot_at(second) ||
           (second >= 2 && chars[second - 1] == '-' && address_at(group_start(second - 1)));
}

// Whether an average after 打率, 勝率 or 出塁率, perhaps with は, starts with the point at p: three
// digits not all zero and no digit after them ("打率.310").
bool average_at(std::u32string_view chars, size_t p) {
    if (cardinal::char_at(chars, p) != '.' || cardinal::digit_run_end(chars, p + 1) != p + 4 ||
        chars.substr(p + 1, 3) == U"000") {
        return false;
    }
    const size_t word = p > 0 && chars[p - 1] == U'は' ? p - 1 : p;
    return word >= 2 && (chars.substr(word - 2, 2) == U"打率" || chars.substr(word - 2, 2) == U"勝率" ||
                         (word >= 3 && chars.substr(word - 3, 3) == U"出塁率"));
}

// The end past the equals sign when a currency after a number starts at p and the sign after it
// joins a second amount of money, an exchange rate, which is said without the sign ("1ドル=150円台"
// 一ドル百五十円台); else p. An amount after a sign of arithmetic is a sum's ("160時間×1,200円=192,000円"
// keeps its イコール).
size_t exchange_rate_end(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view CURRENCIES[] = {U"ドル", U"ユーロ", U"円", U"ポンド", U"元", U"ウォン"};
    const auto currency_at = [&](size_t k) {
        for (const std::u32string_view w : CURRENCIES) {
            if (cardinal::starts_with(chars, k, w)) {
                return k + w.size();
            }
        }
        return k;
    };
    const size_t sign = currency_at(p);
    if (sign == p || p == 0 || !digit_at(chars, p - 1) || !text::among(U"=＝", cardinal::char_at(chars, sign))) {
        return p;
    }
    size_t first = p;
    while (first > 0 && (digit_at(chars, first - 1) || text::among(U",.", chars[first - 1]))) {
        --first;
    }
    first -= first > 0 && chars[first - 1] == ' ' ? 1 : 0;
    if (first > 0 && text::among(U"×＋+*÷", chars[first - 1])) {
        return p;
    }
    size_t end = std::max(cardinal::digit_run_end(chars, sign + 1), common::grouped_number_end(chars, sign + 1, ','));
    if (cardinal::char_at(chars, end) == '.' && digit_at(chars, end + 1)) {
        end = cardinal::digit_run_end(chars, end + 1);
    }
    return end > sign + 1 && currency_at(end) > end ? sign + 1 : p;
}

void write_name(std::u32string_view chars, size_t from, size_t to, std::string & out) {
    out += "name: \"";
    for (size_t k = from; k < to; ++k) {
        text::append_utf8(out, chars[k]);
    }
    out += '"';
}

}  // namespace

common::Punctuation build_marks(int64_t weight) {
    // Primes are minutes and seconds of arc, and ‰ a per mille, read as units.
    std::vector<std::string> excluded = {"[", "]", "′", "″", "‰"};
    for (const std::vector<std::string> & row : common::EN_WHITELIST_SYMBOLS.rows()) {
        excluded.push_back(row.at(0));
    }
    return common::Punctuation(EXTRA_MARKS, excluded, weight);
}

template <class S>
void run(const common::Punctuation & marks, std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const char32_t c = cardinal::char_at(chars, p);
    const bool range_dash = is_range_dash(chars, p) || common::unit_range_mark(chars, p, cardinal::UNIT_MARKS);
    const bool times = is_times_sign(chars, p);
    const bool minus = common::minus_in_equation(chars, p) || common::minus_between_numbers(chars, p) ||
                       common::sign_in_equation(chars, p, U"–");
    const bool division = common::division_slash(chars, p);
    const bool tag = common::tag_sign_at(chars, p);
    // A blank between two sets is a pause ("6–4 6–3" 六対四、六対三).
    const bool set_gap = c == ' ' && set_ends_at(chars, p) && set_end(chars, p + 1) > p + 1;
    // A spaced en dash between a falling pair, its blanks with it, parts a score beside a
    // score word ("スコアは10 – 3" 十対三), else two numbers that a pause parts ("10 – 3" 十、三).
    const std::optional<common::SpacedPair> pair = c == ' ' ? common::spaced_falling_pair(chars, p + 1) : std::nullopt;
    // The arrow of a route ("東京→新大阪" 東京から新大阪).
    const bool route = common::route_arrow(chars, p, name_char);
    const size_t rate = exchange_rate_end(chars, p);
    if (!marks.is_mark(c) && c != '<' && !range_dash && !times && !minus && !division && !tag && !set_gap && !pair &&
        !route && rate == p && c != U'か') {
        return;
    }
    // A run of marks ends before the sign of a number ("、-5", "、-$5", "：〜6").
    const auto sign_at = [&](size_t k) {
        return (cardinal::is_sign_dash(chars, k) &&
                (digit_at(chars, k + 1) || text::among(U"$¥￥€£₩", cardinal::char_at(chars, k + 1)))) ||
               common::signed_number_at(chars, k, U"#№§~〜～");
    };
    size_t run_end = p;
    while (run_end < chars.size() && marks.is_mark(chars[run_end]) && !(run_end > p && sign_at(run_end))) {
        ++run_end;
    }
    // A long run of marks is covered by several tokens; with nothing between the spoken
    // tokens the reading is the same, and the matches stay linear in the text.
    for (size_t q = p + 1; q <= std::min(run_end, p + common::MAX_MARK_RUN); ++q) {
        sink.push(q, weight, 0, [&](std::string & out) { write_name(chars, p, q, out); });
    }
    // A comparison sign glued between a letter and a number ("p<0.05" p小なり零点零五).
    if ((c == '<' || c == '>') && p > 0 && common::is_ascii_letter(chars[p - 1]) && digit_at(chars, p + 1)) {
        sink.push(p + 1, 0, 0, [c](std::string & out) { common::field(out, "name", c == '<' ? "小なり" : "大なり"); });
    }
    if (c == '<') {
        size_t j = p + 1;
        while (j < chars.size() && !ends_markup_scan(chars[j])) {
            ++j;
        }
        if (j < chars.size() && chars[j] == '>' && j > p + 1 && j + 1 > run_end) {
            sink.push(j + 1, weight, 0, [&](std::string & out) { write_name(chars, p, j + 1, out); });
        }
    }
    if (times) {
        sink.push(p + 1, 0, 0, [](std::string & out) { common::field(out, "name", "かける"); });
    }
    if (minus) {
        sink.push(p + 1, 0, 0, [](std::string & out) { common::field(out, "name", "マイナス"); });
    }
    if (division) {
        sink.push(p + 1, 0, 0, [](std::string & out) { common::field(out, "name", "わる"); });
    }
    if (rate > p) {
        sink.push(rate, 0, 0, [&](std::string & out) { write_name(chars, p, rate - 1, out); });
    }
    if (set_gap) {
        sink.push(p + 1, 0, 0, [](std::string & out) { common::field(out, "name", "、"); });
    }
    if (pair) {
        const bool score = score_word_near(chars, pair->start, pair->end);
        sink.push(p + 3, 0, 0, [score](std::string & out) { common::field(out, "name", score ? "対" : "、"); });
    }
    // The sign of a hashtag or a mention ("#TTS", "@user").
    if (tag) {
        sink.push(p + 1, 0, 0,
                  [c](std::string & out) { common::field(out, "name", c == '#' ? "ハッシュタグ" : "アットマーク"); });
    }
    // An average in 割, 分 and 厘 ("打率.310" 三割一分, "勝率.505" 五割五厘).
    if (average_at(chars, p)) {
        sink.push(p + 4, 0, 0, [&](std::string & out) {
            std::string words;
            for (size_t k = 0; k < 3; ++k) {
                if (chars[p + 1 + k] != '0') {
                    cardinal::spell_into(chars.substr(p + 1 + k, 1), words);
                    words += k == 0 ? "割" : k == 1 ? "分" : "厘";
                }
            }
            common::field(out, "name", words);
        });
    }
    if (in_address(chars, p)) {
        sink.push(p + 1, 0, 0, [](std::string & out) { common::field(out, "name", "の"); });
    }
    if (is_score_colon(chars, p) || is_score_dash(chars, p) || (c == U'–' && in_set_list(chars, p))) {
        sink.push(p + 1, 0, 0, [](std::string & out) { common::field(out, "name", "対"); });
    }
    if (range_dash || route || cardinal::starts_with(chars, p, U"から")) {
        sink.push(range_dash || route ? p + 1 : p + 2, 0, 0,
                  [](std::string & out) { common::field(out, "name", "から"); });
    }
}

template void run<Spans>(const common::Punctuation &, std::u32string_view, size_t, int64_t, Spans &);
template void run<Nth>(const common::Punctuation &, std::u32string_view, size_t, int64_t, Nth &);

}  // namespace talvex_textnorm::lang::ja::taggers::punctuation
