#include "whitelist.h"

#include "../mod.h"
#include "../number.h"
#include "cardinal.h"
#include "measure.h"
#include "punctuation.h"

#include "../../common.h"

namespace talvex_textnorm::lang::ko::taggers::whitelist {

const text::Table & table() {
    static const text::Table t = common::embedded_table("ko-whitelist.tsv");
    return t;
}

namespace {

// A rating in stars, the filled ones first, counted with the native numbers: "★★★★☆" 별 네 개.
void stars(Chars chars, size_t start, Spans & result) {
    static constexpr std::string_view COUNTS[] = {"한", "두", "세", "네", "다섯", "여섯", "일곱", "여덟", "아홉"};
    if (chars[start] != U'★' || (start > 0 && chars[start - 1] == U'★')) {
        return;
    }
    size_t filled = start;
    while (char_at(chars, filled) == U'★') {
        ++filled;
    }
    size_t end = filled;
    while (char_at(chars, end) == U'☆') {
        ++end;
    }
    if (end - start <= std::size(COUNTS)) {
        // One star before a number names the rating ("★4.5" 별 사점오).
        const bool label = end == start + 1 && is_ascii_digit(char_at(chars, end));
        std::string text;
        graph_utils::name_field(text, label ? std::string("별")
                                            : "별\u00A0" + std::string(COUNTS[filled - start - 1]) + "\u00A0개");
        graph_utils::add(result, end, std::move(text), 0);
    }
}

// A shop's offer of one free with one or two bought, before a word ("1+1 행사", "2+1상품"):
// 원 플러스 원, 투 플러스 원. A sum stands alone or before a sign or a particle ("1+1=2",
// "1+1은").
void bundle(Chars chars, size_t start, Spans & result) {
    const char32_t c = chars[start];
    if ((c != '1' && c != '2') || char_at(chars, start + 1) != '+' || char_at(chars, start + 2) != '1' ||
        (start > 0 && !text::is_lattice_space(chars[start - 1]))) {
        return;
    }
    const size_t end = start + 3;
    const bool noun = starts_with(chars, end, U"행사") || starts_with(chars, end, U"상품") ||
                      starts_with(chars, end, U"이벤트");
    const bool word_after = text::is_lattice_space(char_at(chars, end)) &&
                            is_hangul_syllable(char_at(chars, skip_space(chars, end)));
    if (!noun && !word_after) {
        return;
    }
    std::string text;
    graph_utils::name_field(text, c == '1' ? "원\u00A0플러스\u00A0원" : "투\u00A0플러스\u00A0원");
    graph_utils::add(result, end, std::move(text), 0);
}

// A term squared or cubed, of a formula: "x²" x 제곱, "c³" c 세제곱, "mc²" mc 제곱; "m²" and a
// letter after a letter or a slash are units'.
void letter_power(Chars chars, size_t start, Spans & result) {
    const size_t term_end = common::squared_term_end(chars, start);
    if (term_end == start) {
        return;
    }
    std::string text;
    graph_utils::name_field(text, text::encode_utf8(chars.substr(start, term_end - start)) +
                                      (chars[term_end] == U'²' ? "\u00A0제곱" : "\u00A0세제곱"));
    graph_utils::add(result, term_end + 1, std::move(text), 0);
}

// A factorial in a sum ("5! = 120" 오 팩토리얼, "3! + 4!", "120 = 5!").
void factorial(Chars chars, size_t start, Spans & result) {
    const size_t run = digit_run_end(chars, start);
    if (run == start || run - start > 3 || (start > 0 && is_ascii_digit(chars[start - 1])) ||
        !common::factorial_at(chars, run)) {
        return;
    }
    std::string reading;
    number::component(text::encode_utf8(chars.substr(start, run - start)), reading);
    std::string text;
    graph_utils::name_field(text, reading + "\u00A0팩토리얼");
    graph_utils::add(result, run + 1, std::move(text), 0);
}

// A unit symbol with no number before it, before 당: a price per unit ("kg당 5,000원"
// 킬로그램당, "L당" 리터당).
void per_unit(Chars chars, size_t start, Spans & result) {
    if (start > 0 && is_ascii_alnum(chars[start - 1])) {
        return;
    }
    for (const text::PrefixMatch & m : measure::unit_table().prefix_matches(chars, start)) {
        if (m.end > start && char_at(chars, m.end) == U'당') {
            std::string text;
            graph_utils::name_field(text, m.row->value + "당");
            graph_utils::add(result, m.end + 1, std::move(text), 0);
        }
    }
}

// A vulgar fraction ("½" 이분의 일), after a whole number with 과 or 와 as its last digit
// takes ("1½" 일 과 이분의 일, "2½" 이 와 이분의 일).
void vulgar(Chars chars, size_t start, Spans & result) {
    static constexpr std::pair<char32_t, std::string_view> FRACTIONS[] = {{U'½', "이분의\u00A0일"},
                                                                          {U'¼', "사분의\u00A0일"},
                                                                          {U'¾', "사분의\u00A0삼"},
                                                                          {U'⅓', "삼분의\u00A0일"},
                                                                          {U'⅔', "삼분의\u00A0이"}};
    for (const auto & fraction : FRACTIONS) {
        if (chars[start] != fraction.first) {
            continue;
        }
        std::string reading;
        if (start > 0 && is_ascii_digit(chars[start - 1])) {
            reading = text::among(U"2459", chars[start - 1]) ? "와\u00A0" : "과\u00A0";
        }
        std::string text;
        graph_utils::name_field(text, reading + std::string(fraction.second));
        graph_utils::add(result, start + 1, std::move(text), 0);
    }
}

// A bound before a whole number, said after it as Korean does ("x ≤ 5" x 오 이하, "≥ 18"
// 십팔 이상, "≥18세" 십팔 세 이상); a number with another unit or a decimal after it is left
// to the sign's own reading. After a letter of one character, a strict bound and a decimal
// too ("p < 0.05" p 영점영오 미만, "n > 30" n 삼십 초과).
void bound(Chars chars, size_t start, Spans & result) {
    const char32_t c = chars[start];
    const size_t from = start + 1 + (char_at(chars, start + 1) == ' ' ? 1 : 0);
    const size_t run = digit_run_end(chars, from);
    const bool age = char_at(chars, run) == U'세' && !is_hangul_syllable(char_at(chars, run + 1));
    const size_t letter = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    const bool variable =
        letter > 0 && common::is_ascii_letter(chars[letter - 1]) && (letter == 1 || !is_ascii_alnum(chars[letter - 2]));
    const size_t point = variable && !age && char_at(chars, run) == '.' ? digit_run_end(chars, run + 1) : run;
    const size_t end = age ? run + 1 : point > run + 1 ? point : run;
    const char32_t next = char_at(chars, end);
    const bool strict = c == '<' || c == '>';
    if ((c != U'≤' && c != U'≥' && !(strict && variable)) || run == from || run - from > 17 || is_ascii_alnum(next) ||
        ((next == '.' || next == ',') && is_ascii_digit(char_at(chars, end + 1)))) {
        return;
    }
    if (is_hangul_syllable(next) && !(end > run && !age)) {
        return;
    }
    std::string words = cardinal::read(chars, from, run);
    if (end > run && !age) {
        words += "점";
        for (size_t k = run + 1; k < end; ++k) {
            words += number::SINO_DIGITS[chars[k] - '0'];
        }
    }
    static constexpr std::string_view WORDS[] = {"\u00A0이하", "\u00A0이상", "\u00A0미만", "\u00A0초과"};
    const size_t which = c == U'≤' ? 0 : c == U'≥' ? 1 : c == '<' ? 2 : 3;
    std::string text;
    graph_utils::name_field(text, words + (age ? "\u00A0세" : "") + std::string(WORDS[which]));
    // A decimal glued to the sign is cheaper than the decimal alone ("p<0.05").
    graph_utils::add(result, end, std::move(text), end > run && !age && from == start + 1 ? -100000 : 0);
}

// A number after a sign said with it: "#1" and "№ 7" 번호 일, "§ 5" 제오절, and an open tilde
// before it, an upper bound ("~5" 오 까지).
void after_sign(Chars chars, size_t start, Spans & result) {
    const std::optional<common::SignedNumber> n = common::signed_number_at(chars, start, U"#№§~\u301C\uFF5E");
    if (!n || punctuation::tilde_after_date_point(chars, start) ||
        (start > 0 &&
         (punctuation::spaced_tilde_at(chars, start - 1) || punctuation::half_spaced_tilde_at(chars, start - 1)))) {
        return;
    }
    const char32_t sign = chars[start];
    const std::string number = cardinal::read(chars, n->digits, n->end);
    std::string text;
    graph_utils::name_field(text, sign == U'§'               ? "제" + number + "절"
                                  : text::among(U"#№", sign) ? "번호\u00A0" + number
                                                             : number + "\u00A0까지");
    graph_utils::add(result, n->end, std::move(text), 0);
}

// An engine oil's grade, its W said 더블유 ("5W-30" 오 더블유 삼십), cheaper than its numbers and
// a watt.
void oil_grade(Chars chars, size_t start, Spans & result) {
    const std::optional<common::OilGrade> grade = common::oil_grade_at(chars, start);
    if (!grade) {
        return;
    }
    const std::u32string cold = text::decode_utf8(grade->cold);
    const std::u32string hot = text::decode_utf8(grade->hot);
    std::string text;
    graph_utils::name_field(
        text, cardinal::read(cold, 0, cold.size()) + "\u00A0더블유\u00A0" + cardinal::read(hot, 0, hot.size()));
    graph_utils::add(result, grade->end, std::move(text), -100000);
}

// A temperature in degrees Fahrenheit, said with 화씨 before it unless the text has it there
// ("72 °F" 화씨 칠십이 도, "화씨 100°F는" 화씨 백 도는).
void fahrenheit(Chars chars, size_t start, Spans & result) {
    const std::optional<common::Fahrenheit> f = common::fahrenheit_at(chars, start, false, true);
    if (!f) {
        return;
    }
    const size_t word_end = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    const bool named = word_end >= 2 && chars.substr(word_end - 2, 2) == U"화씨";
    const size_t whole = static_cast<size_t>(f->whole.data() - chars.data());
    std::string words = std::string(named ? "" : "화씨\u00A0") + (f->minus ? "마이너스\u00A0" : "");
    words += cardinal::read(chars, whole, whole + f->whole.size());
    if (!f->fraction.empty()) {
        words += "점";
        for (const char32_t d : f->fraction) {
            words += number::SINO_DIGITS[d - '0'];
        }
    }
    std::string text;
    graph_utils::name_field(text, words + "\u00A0도");
    // Cheaper than the number or the decimal of its digits and the signs as a word ("100°F는", "98.6°F,").
    graph_utils::add(result, f->end, std::move(text), -100000);
}

// An angle before its side, said first as a latitude or a longitude ("45° N" 북위 사십오 도,
// "139°41′E" 동경 백삼십구 도 사십일 분).
void sided_angle(Chars chars, size_t start, Spans & result) {
    static constexpr std::string_view SIDES[] = {"북위", "남위", "동경", "서경"};
    // In decimal degrees too: "37.5°N" 북위 삼십칠점오 도.
    if (const std::optional<common::DecimalSidedAngle> decimal = common::decimal_sided_angle_at(chars, start)) {
        std::string words = std::string(SIDES[decimal->side]) + "\u00A0";
        const std::string whole = text::encode_utf8(decimal->whole);
        if (whole == "0") {
            words += number::SINO_DIGITS[0];
        } else {
            number::component(whole, words);
        }
        words += "점";
        for (const char32_t d : decimal->fraction) {
            words += number::SINO_DIGITS[d - '0'];
        }
        std::string text;
        graph_utils::name_field(text, words + "\u00A0도");
        // Cheaper than the decimal of its digits and the sign and side as a word ("37.5°N,").
        graph_utils::add(result, decimal->end, std::move(text), -100000);
        return;
    }
    const std::optional<common::SidedAngle> angle = common::sided_angle_at(chars, start);
    if (!angle) {
        return;
    }
    static constexpr std::string_view PARTS[] = {"도", "분", "초"};
    // A side written before it already is said once ("북위 37°33′N").
    const bool named = common::word_shortly_before(chars, start, text::decode_utf8(SIDES[angle->side]), 1);
    std::string words(named ? "" : SIDES[angle->side]);
    for (size_t k = 0; k < 3; ++k) {
        if (const std::optional<std::string> & digits = angle->parts[k]) {
            words += words.empty() ? "" : "\u00A0";
            if (*digits == "0") {
                words += number::SINO_DIGITS[0];
            } else {
                number::component(*digits, words);
            }
            words += "\u00A0" + std::string(PARTS[k]);
        }
    }
    std::string text;
    graph_utils::name_field(text, words);
    graph_utils::add(result, angle->end, std::move(text), 0);
}

// A hashtag or a mention with its sign read, one word as it is without the sign ("#TTS" 해시태그
// TTS, "@user" 골뱅이 user).
void tag_word(Chars chars, size_t start, Spans & result) {
    if (!common::tag_sign_at(chars, start)) {
        return;
    }
    size_t end = start + 1;
    while (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '_')) {
        ++end;
    }
    std::string text;
    graph_utils::name_field(text, (chars[start] == '#' ? "해시태그\u00A0" : "골뱅이\u00A0") +
                                      text::encode_utf8(chars.substr(start + 1, end - start - 1)));
    graph_utils::add(result, end, std::move(text), 0);
}

// The absolute value of a letter between bars ("|x|" x의 절댓값).
void absolute(Chars chars, size_t start, Spans & result) {
    const char32_t c = char_at(chars, start + 1);
    if (chars[start] != '|' || !common::is_ascii_letter(c) || char_at(chars, start + 2) != '|' ||
        (start > 0 && common::is_ascii_letter(chars[start - 1]))) {
        return;
    }
    std::string text;
    graph_utils::name_field(text, std::string(1, static_cast<char>(c)) + "의\u00A0절댓값");
    graph_utils::add(result, start + 3, std::move(text), 0);
}

// A quarter over its year ("Q1/2026"): 이천이십육년 일 분기.
void quarter(Chars chars, size_t start, Spans & result) {
    if (chars[start] != 'Q' || (start > 0 && is_ascii_alnum(chars[start - 1])) ||
        !text::among(U"1234", char_at(chars, start + 1)) || char_at(chars, start + 2) != '/' ||
        digit_run_end(chars, start + 3) != start + 7) {
        return;
    }
    std::string year;
    for (size_t i = start + 3; i < start + 7; ++i) {
        year.push_back(static_cast<char>(chars[i]));
    }
    std::string reading;
    number::component(year, reading);
    reading += "년\u00A0";
    reading += number::SINO_DIGITS[chars[start + 1] - '0'];
    reading += "\u00A0분기";
    std::string text;
    graph_utils::name_field(text, reading);
    graph_utils::add(result, start + 7, std::move(text), 0);
}

// A quarter as a fourth of the year, read as its two digits before 분기 ("4/4분기" 사사분기).
void quarter_of_four(Chars chars, size_t start, Spans & result) {
    if (quarter_of_four_end(chars, start) == start) {
        return;
    }
    std::string text;
    graph_utils::name_field(text, std::string(number::SINO_DIGITS[chars[start] - '0']) + "사분기");
    // Cheaper than a fraction and a word with a particle after it ("3/4분기에").
    graph_utils::add(result, start + 5, std::move(text), -200000);
}

// The end of the day of the week at `at` and of 요일 after it; `at` when no day stands there.
size_t day_end(Chars chars, size_t at) {
    if (!text::among(U"월화수목금토일", char_at(chars, at))) {
        return at;
    }
    return starts_with(chars, at + 1, U"요일") ? at + 3 : at + 1;
}

// A range of days of the week, and the marks written onto it ("월~금,", "월-금"): 월요일부터 금요일.
void weekday_range(Chars chars, size_t start, Spans & result) {
    const size_t last = weekday_range_end(chars, start);
    if (last == start) {
        return;
    }
    std::string reading;
    text::append_utf8(reading, chars[start]);
    reading += "요일부터\u00A0";
    text::append_utf8(reading, chars[day_end(chars, start) + 1]);
    reading += "요일";
    for (size_t end = last;; ++end) {
        std::string out;
        graph_utils::name_field(out, reading);
        graph_utils::add(result, end, std::move(out), 0);
        if (end == chars.size() || !marks_only(chars, end, end + 1)) {
            break;
        }
        text::append_utf8(reading, chars[end]);
    }
}

bool names_unit(Chars chars, size_t start, size_t end) {
    for (const text::PrefixMatch & m : measure::unit_table().prefix_matches(chars, start)) {
        if (m.end == end) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<HistoricDay> historic_day(Chars chars, size_t start) {
    // The days named after their month and day, as they are said.
    static constexpr std::pair<std::u32string_view, std::string_view> DAYS[] = {
        {U"3.1", "삼일"},    {U"4.19", "사일구"}, {U"5.18", "오일팔"},  {U"6.10", "육십"},
        {U"6.25", "육이오"}, {U"8.15", "팔일오"}, {U"10.26", "십이육"}, {U"12.12", "십이십이"},
    };
    static constexpr std::u32string_view EVENTS[] = {U"절",   U"전쟁", U"운동", U"혁명", U"민주",
                                                     U"광복", U"사태", U"항쟁", U"사변", U"기념"};
    if (start > 0 && (is_ascii_digit(chars[start - 1]) || chars[start - 1] == '.')) {
        return std::nullopt;
    }
    for (const auto & [key, reading] : DAYS) {
        const size_t dot = key.find(U'.');
        const size_t end = start + key.size();
        const bool written = end <= chars.size() && chars.substr(start, dot) == key.substr(0, dot) &&
                             text::among(U".·\u30FB", chars[start + dot]) &&
                             chars.substr(start + dot + 1, key.size() - dot - 1) == key.substr(dot + 1);
        if (!written || is_ascii_digit(char_at(chars, end))) {
            continue;
        }
        const size_t word = skip_space(chars, end);
        if (std::any_of(std::begin(EVENTS), std::end(EVENTS),
                        [&](std::u32string_view e) { return starts_with(chars, word, e); })) {
            return HistoricDay{end, reading};
        }
    }
    return std::nullopt;
}

size_t weekday_range_end(Chars chars, size_t start) {
    if (start > 0 && (is_hangul_syllable(chars[start - 1]) || is_ascii_digit(chars[start - 1]))) {
        return start;
    }
    const size_t first = day_end(chars, start);
    if (first == start || !punctuation::range_mark(char_at(chars, first))) {
        return start;
    }
    const size_t last = day_end(chars, first + 1);
    return last == first + 1 ? start : last;
}

size_t quarter_of_four_end(Chars chars, size_t start) {
    const bool quarter = text::among(U"1234", chars[start]) &&
                         (start == 0 || !text::among(U"0123456789/.", chars[start - 1])) &&
                         starts_with(chars, start + 1, U"/4분기");
    return quarter ? start + 5 : start;
}

std::optional<common::DottedNumbers> dotted_before_particle(Chars chars, size_t start) {
    const auto numeric = [](char32_t c) { return is_ascii_digit(c) || c == '.'; };
    if (!is_ascii_digit(chars[start]) || (start > 0 && numeric(chars[start - 1]))) {
        return std::nullopt;
    }
    size_t run = start;
    while (run < chars.size() && numeric(chars[run])) {
        ++run;
    }
    const bool particle = char_at(chars, run) >= 0xAC00 && char_at(chars, run) <= 0xD7A3;
    return common::dotted_numbers(particle ? chars.substr(0, run) : chars, start);
}

// A DOI, its number and marks said one by one ("doi:10.1000/182" 디오아이 일영 점 일영영영
// 슬래시 일팔이); a mark of the sentence after it stays.
void doi(Chars chars, size_t start, Spans & result) {
    if (!(starts_with(chars, start, U"doi:") || starts_with(chars, start, U"DOI:") ||
          starts_with(chars, start, U"DOI ")) ||
        (start > 0 && is_ascii_alnum(chars[start - 1]))) {
        return;
    }
    const size_t from = start + 4 + (char_at(chars, start + 4) == ' ' ? 1 : 0);
    if (!starts_with(chars, from, U"10.")) {
        return;
    }
    size_t end = from;
    while (end < chars.size() && (is_ascii_alnum(chars[end]) || text::among(U"./-", chars[end]))) {
        ++end;
    }
    while (end > from && chars[end - 1] == '.') {
        --end;
    }
    std::string words = "디오아이";
    int run = 0;  // 1 after a letter, 2 after a digit
    for (size_t k = from; k < end; ++k) {
        const char32_t c = chars[k];
        const bool letter = common::is_ascii_letter(c);
        const int kind = letter ? 1 : is_ascii_digit(c) ? 2 : 0;
        if (kind == 0 || kind != run) {
            words += "\u00A0";
        }
        if (is_ascii_digit(c)) {
            words += number::SINO_DIGITS[c - '0'];
        } else if (letter) {
            text::append_utf8(words, c);
        } else if (c == '.') {
            words += "점";
        } else if (c == '/') {
            words += "슬래시";
        } else {
            words += "하이픈";
        }
        run = kind;
    }
    std::string text;
    graph_utils::name_field(text, words);
    graph_utils::add(result, end, std::move(text), -100000);
}

Spans tag(Chars chars, size_t start) {
    Spans result;
    doi(chars, start, result);
    stars(chars, start, result);
    letter_power(chars, start, result);
    bundle(chars, start, result);
    quarter(chars, start, result);
    quarter_of_four(chars, start, result);
    factorial(chars, start, result);
    absolute(chars, start, result);
    bound(chars, start, result);
    after_sign(chars, start, result);
    fahrenheit(chars, start, result);
    oil_grade(chars, start, result);
    sided_angle(chars, start, result);
    tag_word(chars, start, result);
    vulgar(chars, start, result);
    per_unit(chars, start, result);
    weekday_range(chars, start, result);
    if (const std::optional<HistoricDay> day = historic_day(chars, start)) {
        std::string text;
        graph_utils::name_field(text, day->reading);
        // Cheaper than the decimal of its digits.
        graph_utils::add(result, day->end, std::move(text), -100000);
    }
    // A keycap stays as written ("1️⃣"), cheaper than its digit's reading.
    if (is_ascii_digit(chars[start]) && char_at(chars, start + 1) == 0xFE0F && char_at(chars, start + 2) == 0x20E3) {
        std::string text;
        graph_utils::name_field(text, text::encode_utf8(chars.substr(start, 3)));
        graph_utils::add(result, start + 3, std::move(text), -200000);
    }
    // A plus sign before a number, with no number before it, is 플러스 ("+2.5%"), not 더하기;
    // so is one after a number with none after it ("18+").
    const bool before = start > 0 && is_ascii_digit(chars[start - 1]);
    const bool after = is_ascii_digit(char_at(chars, start + 1));
    // So is the plus of a match's added time after its 45th or 90th minute ("45+2분").
    const size_t added_end = after ? digit_run_end(chars, start + 1) : start;
    const bool added_time = before && start >= 2 &&
                            (chars.substr(start - 2, 2) == U"45" || chars.substr(start - 2, 2) == U"90") &&
                            (start == 2 || !is_ascii_digit(chars[start - 3])) && added_end - start <= 2 &&
                            text::among(U"분'\u2019", char_at(chars, added_end));
    // So is the plus of a gap to another racer ("(+1:05)").
    const bool sign =
        chars[start] == '+' && ((after && (start == 0 || text::is_lattice_space(chars[start - 1]))) ||
                                (before && !after) || added_time || (after && common::plus_race_gap(chars, start)));
    // The minus sign before a number with none before it, a loss ("−200원"); after a digit it
    // joins a score ("3−1").
    if (chars[start] == U'\u2212' && after && !before) {
        std::string text;
        graph_utils::name_field(text, "마이너스");
        graph_utils::add(result, start + 1, std::move(text), 0);
    }
    // A market's rise or fall before its points ("▲12.57" 상승 십이점오칠, "▼3.45" 하락).
    if ((chars[start] == U'\u25B2' || chars[start] == U'\u25BC') && is_ascii_digit(char_at(chars, start + 1))) {
        std::string text;
        graph_utils::name_field(text, chars[start] == U'\u25B2' ? "상승" : "하락");
        graph_utils::add(result, start + 1, std::move(text), 0);
    }
    // A version or an address of three numbers or more, each read whole: "10.12.3" 십점십이점삼, a
    // particle glued after it ("192.168.0.1입니다").
    if (const std::optional<common::DottedNumbers> dotted = dotted_before_particle(chars, start)) {
        std::string words;
        // A part led by a zero is read digit by digit ("1.05.3" 일점영오점삼).
        const auto part = [&](size_t from, size_t to) {
            const bool apart = chars[from] == '0' && to > from + 1;
            for (size_t k = from; apart && k < to; ++k) {
                cardinal::push_reading(chars, k, k + 1, words);
            }
            if (!apart) {
                cardinal::push_reading(chars, from, to, words);
            }
        };
        size_t from = start;
        for (const size_t next : dotted->starts) {
            part(from, next - 1);
            words += "점";
            from = next;
        }
        part(from, dotted->end);
        std::string text;
        graph_utils::name_field(text, words);
        graph_utils::add(result, dotted->end, std::move(text), -100000);
    }
    // A hexadecimal number by its symbols' names: "0x1F" 영엑스일에프.
    if (const std::optional<common::DigitWords> hex =
            common::hex_number(chars, start, "영엑스", {"영", "일", "이", "삼", "사", "오", "육", "칠", "팔", "구"},
                               {"에이", "비", "씨", "디", "이", "에프"})) {
        std::string text;
        graph_utils::name_field(text, hex->words);
        graph_utils::add(result, hex->end, std::move(text), -100000);
    }
    // A chemical's CAS number digit by digit: "CAS 7647-14-5" 칠 육 사 칠, 일 사, 오.
    if (const std::optional<common::DigitWords> cas =
            common::cas_number(chars, start, {"영", "일", "이", "삼", "사", "오", "육", "칠", "팔", "구"})) {
        std::string text;
        graph_utils::name_field(text, common::nbsp_for_blanks(cas->words));
        graph_utils::add(result, cas->end, std::move(text), -100000);
    }
    // An x between two numbers, glued or between blanks, is the times sign of a size ("30x40cm"
    // 삼십 곱하기 사십 센티미터).
    if (chars[start] == 'x' && start > 0) {
        const bool spaced = chars[start - 1] == ' ' && char_at(chars, start + 1) == ' ';
        const size_t before = spaced ? start - 1 : start;
        // A lone 0 before a glued x opens a hexadecimal number ("0x1F").
        const bool hex = !spaced && chars[before - 1] == '0' && (before == 1 || !is_ascii_digit(chars[before - 2]));
        if (before > 0 && is_ascii_digit(chars[before - 1]) && !hex &&
            is_ascii_digit(char_at(chars, start + (spaced ? 2 : 1)))) {
            std::string text;
            graph_utils::name_field(text, "곱하기");
            graph_utils::add(result, start + 1, std::move(text), 0);
        }
    }
    // After a number a title's letters before a full stop are a unit's ("1 ms." 일 밀리초).
    const bool after_number = start >= 2 && chars[start - 1] == ' ' && is_ascii_digit(chars[start - 2]);
    for (const text::PrefixMatch & m : table().prefix_matches(chars, start)) {
        if (after_number && chars[m.end - 1] == '.' && names_unit(chars, start, m.end - 1)) {
            continue;
        }
        std::string text;
        graph_utils::name_field(text, sign && m.end == start + 1 ? std::string_view("플러스") : m.row->value);
        graph_utils::add(result, m.end, std::move(text), m.row->weight);
    }
    return result;
}

}  // namespace talvex_textnorm::lang::ko::taggers::whitelist
