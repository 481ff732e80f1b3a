#pragma once

// Japanese number words: digit strings written as kanji numerals grouped by 万 and 億, the
// reading of one- and two-digit numbers from a number table, the digit-run rules the
// taggers share, and the negative-cardinal tagger.

#include "../../common.h"
#include "../../../text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::cardinal {

// The longest digit run a tagger reads as one number.
constexpr size_t MAX_DIGITS = 12;
// The longest number grouped by commas, up to 兆 ("1,000,000,000,000").
constexpr size_t MAX_GROUPED_DIGITS = 16;

using common::char_at;
using common::digit_run_end;
using common::is_ascii_digit;
using common::starts_with;

// The end of the number that starts at `at`: "0" alone, else the digit run cut to
// MAX_DIGITS; `at` itself when no digit stands there.
size_t number_end(std::u32string_view chars, size_t at);

// Appends the number words of 1 to 16 ASCII digits ("零" for "0"); nothing for an empty or
// longer run, a non-digit, or two or more digits that begin with "0".
void spell_into(std::u32string_view digits, std::string & out);

// The start of a cardinal tag up to its integer's words: `cardinal { integer: "`, with the
// negative field first for a number below zero.
void open_cardinal(std::string & out, bool negative);

// One group of four digits (n < 10000); lead_one writes "一" before "千".
void group(uint64_t n, bool lead_one, std::string & out);

// The number of one or two digits at `index` (never a leading "0"), read from a table whose
// row k - 1 holds the reading of k: calls f(end, reading) for the one-digit number, then for
// the two-digit one, each when the table has it.
template <class F> void small_number(std::u32string_view chars, size_t index, const text::Table & table, F && f) {
    if (index >= chars.size() || chars[index] < '1' || chars[index] > '9') {
        return;
    }
    const uint64_t a = chars[index] - '0';
    const size_t   rows = table.rows.size();
    if (a <= rows) {
        f(index + 1, std::string_view(table.rows[a - 1].value));
    }
    if (index + 1 < chars.size() && is_ascii_digit(chars[index + 1])) {
        const uint64_t b = 10 * a + (chars[index + 1] - '0');
        if (b <= rows) {
            f(index + 2, std::string_view(table.rows[b - 1].value));
        }
    }
}

// The table of the numbers 1 .. count as spell_into writes them.
text::Table numbers_table(int count);

inline bool is_kanji(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}

// Whether a counter written onto its number stands right before p ("10人-20人", "3月-5月").
bool after_counted_number(std::u32string_view chars, size_t p);

// The unit marks after which a dash or a tilde before a number joins a range ("20℃-25℃").
constexpr std::u32string_view UNIT_MARKS = U"℃%％";

// Whether a "-" (or a minus sign "−", "－") at p is a sign: not after a letter or digit,
// where it joins a range, a score or a code ("10-20", "3-1", "COVID-19"), nor after a
// counted number or a unit mark, where it joins a range ("10人-20人", "20℃-25℃"), save a
// time zone's offset ("UTC−5").
bool is_sign_dash(std::u32string_view chars, size_t p);

// The negative cardinal: "-" or "マイナス" and 1 to 12 digits ("0" alone), shortest first,
// read "マイナス".
template <class S> void negative(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// Grouped thousands ("1,872"): the cardinal of their value, up to 12 digits.
template <class S> void grouped(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A run of more digits than a cardinal holds, a barcode or a tracking number, digit by digit:
// "4901234567894" 四九零一二三四五六七八九四.
template <class S> void long_run(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A whole number raised to an exponent of up to three digits after "^" or in superscripts:
// "10^6" and "10⁶" 十の六乗, "10⁻³" 十のマイナス三乗.
template <class S> void power(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A number in e-notation with a point or none, its mantissa, かける and the power of ten:
// "6.02e23" 六点零二かける十の二十三乗, "1e-3" 一かける十のマイナス三乗.
template <class S> void e_number(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// Chapter and verse after a book of the Bible and at most one blank ("ヨハネ3:16"
// 三章十六節, a psalm 篇), and a range of verses ("マタイ5:3-12" 五章三節から十二節).
template <class S> void verse(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A code after its word and at most one blank, digit by digit: an aircraft's type of three digits
// after its maker ("ボーイング747" 七四七), a squawk of four ("スコーク7700" 七七零零).
template <class S>
void code_after_word(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A motor oil's grade ("5W-30"): 五ダブリュー三十, not watts and a dash.
template <class S>
void oil_grade(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A letter and a number said as a name in English: a vitamin's after ビタミン ("ビタミンB12"
// ビートゥエルブ), a race's, a summit's and a league's ("F1" エフワン, "G7" ジーセブン, "J1" ジェイワン).
template <class S> void english_name(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A quarter and its year over a slash ("Q1/2026" 二千二十六年第一四半期).
template <class S> void quarter(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A version or an address of three numbers or more, each read whole ("10.12.3" 十点十二点三).
template <class S>
void dotted(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A hexadecimal number by its symbols' names ("0x1F" ゼロエックスイチエフ).
template <class S>
void hex(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A factorial in a sum or before は ("5! = 120" 五の階乗, "3! + 4!", "120 = 5!").
template <class S> void factorial(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// The absolute value of a letter or a number of up to three digits between bars ("|x|" xの絶対値).
template <class S> void absolute(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A number after a sign said with it: "#1" and "№ 7" ナンバー一, "§ 5" 第五節, and an open
// tilde before it, an upper bound ("~5", "〜5" 五まで).
template <class S>
void after_sign(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// A Roman numeral after 第 or before a word it numbers ("第II章" 第二章, "エリザベスII世",
// "Ⅱ型" 二型).
template <class S>
void roman(std::u32string_view chars, size_t p, int64_t weight, S & sink);
// An angle before its side, said first as a latitude or a longitude ("45° N" 北緯四十五度,
// "139°41′E" 東経百三十九度四十一分).
template <class S>
void sided_angle(std::u32string_view chars, size_t p, int64_t weight, S & sink);

}  // namespace talvex_textnorm::lang::ja::taggers::cardinal
