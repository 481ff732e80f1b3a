#include "phone.h"

#include "cardinal.h"
#include "decimal.h"
#include "sink.h"

#include "../../common.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::ja::taggers::phone {

namespace {

using cardinal::char_at;
using cardinal::digit_run_end;
using cardinal::is_ascii_digit;

// Whether N digit runs joined by single hyphens (or one of `marks`) stand from `at`, with no
// digit or further group after them; `ends` takes the runs' ends.
template <size_t N>
bool groups(std::u32string_view chars, size_t at, std::array<size_t, N> & ends, std::u32string_view marks = U"-") {
    for (size_t g = 0; g < N; ++g) {
        if (g > 0) {
            if (!text::among(marks, char_at(chars, at))) {
                return false;
            }
            ++at;
        }
        const size_t end = digit_run_end(chars, at);
        if (end == at) {
            return false;
        }
        ends[g] = end;
        at = end;
    }
    return !is_ascii_digit(char_at(chars, at)) &&
           !(text::among(marks, char_at(chars, at)) && is_ascii_digit(char_at(chars, at + 1)));
}

// The groups from `start`, digit by digit, with の between them.
template <size_t N>
void write(std::u32string_view chars, size_t start, const std::array<size_t, N> & ends, std::string & out) {
    for (size_t g = 0; g < N; ++g) {
        if (g > 0) {
            out += "の";
        }
        const size_t from = g == 0 ? start : ends[g - 1] + 1;
        decimal::digit_words(chars.substr(from, ends[g] - from), out);
    }
}

// Whether 番号, then は, a colon or a blank or none, stand right before p ("追跡番号は").
bool after_number_word(std::u32string_view chars, size_t p) {
    const size_t word_end = p > 0 && text::among(U"は：: ", chars[p - 1]) ? p - 1 : p;
    return word_end >= 2 && chars.substr(word_end - 2, 2) == U"番号";
}

// A landline number at `at`, its area code in parentheses or joined by hyphens, digit by digit
// ("(03)1234-5678" 零三の一二三四の五六七八): where it ends, or 0.
size_t landline(std::u32string_view chars, size_t at, std::string & out) {
    const size_t area_end = digit_run_end(chars, at + 1);
    if (text::among(U"(（", char_at(chars, at)) && char_at(chars, at + 1) == '0' && area_end - at <= 6 &&
        text::among(U")）", char_at(chars, area_end))) {
        const size_t start = area_end + (char_at(chars, area_end + 1) == ' ' ? 2 : 1);
        std::array<size_t, 2> local{};
        if (groups(chars, start, local) && area_end - at - 1 + local[1] - start - 1 == 10) {
            decimal::digit_words(chars.substr(at + 1, area_end - at - 1), out);
            out += "の";
            write(chars, start, local, out);
            return local[1];
        }
    }
    std::array<size_t, 3> ends{};
    if (char_at(chars, at) != '0' || !groups(chars, at, ends)) {
        return 0;
    }
    const size_t digits = ends[2] - at - 2;
    const size_t last = ends[2] - ends[1] - 1;
    if ((digits == 10 || digits == 11) && (last == 3 || last == 4) && ends[0] - at <= 5) {
        write(chars, at, ends, out);
        return ends[2];
    }
    return 0;
}

}  // namespace

template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    if (p > 0 && is_ascii_digit(chars[p - 1])) {
        return;
    }
    if (char_at(chars, p) == U'〒') {
        const size_t start = char_at(chars, p + 1) == ' ' ? p + 2 : p + 1;
        std::array<size_t, 2> ends{};
        if (groups(chars, start, ends) && ends[0] == start + 3 && ends[1] == ends[0] + 5) {
            sink.push(ends[1], weight, 0, [&](std::string & out) {
                out += "name: \"郵便番号";
                write(chars, start, ends, out);
                out += '"';
            });
        }
        return;
    }
    // A tracking or member number of eight digits or more after 番号, digit by digit, below a
    // cardinal's weight: "追跡番号は123456789012" 一二三四五六七八九零一二; a bank account's
    // has seven ("口座番号：1234567").
    const size_t run_end = digit_run_end(chars, p);
    const size_t word_end = p > 0 && text::among(U"は：: ", chars[p - 1]) ? p - 1 : p;
    const bool account = word_end >= 4 && chars.substr(word_end - 4, 4) == U"口座番号";
    // So are a card's last four digits after 末尾 or 下4桁: "カード末尾1234" カード末尾一二三四.
    const bool last_four = run_end - p == 4 && ((word_end >= 2 && chars.substr(word_end - 2, 2) == U"末尾") ||
                                                (word_end >= 3 && chars.substr(word_end - 3, 3) == U"下4桁"));
    // And the digits after a card's mask: "****1234", "**** 1234" 一二三四.
    const size_t mask_end = p > 0 && text::among(U" -", chars[p - 1]) ? p - 1 : p;
    const bool masked = run_end - p >= 2 && run_end - p <= 6 && mask_end >= 2 &&
                        text::among(U"*•", chars[mask_end - 1]) && text::among(U"*•", chars[mask_end - 2]);
    if ((run_end - p >= (account ? 7 : 8) && after_number_word(chars, p)) || last_four || masked) {
        sink.push(run_end, weight - 1, 0, [&](std::string & out) {
            out += "name: \"";
            decimal::digit_words(chars.substr(p, run_end - p), out);
            out += '"';
        });
    }
    // Five digits or more glued to a code's capitals, digit by digit: "AB12345" AB一二三四五.
    const bool priced = p >= 3 && common::amount_or_standard_code(text::encode_utf8(chars.substr(p - 3, 4)));
    if (run_end - p >= 5 && p > 0 && chars[p - 1] >= 'A' && chars[p - 1] <= 'Z' && !priced &&
        !text::among(U".,", char_at(chars, run_end))) {
        sink.push(run_end, weight - 1, 0, [&](std::string & out) {
            out += "name: \"";
            decimal::digit_words(chars.substr(p, run_end - p), out);
            out += '"';
        });
    }
    // Three groups joined by hyphens or slashes after 番号, digit by digit with の between them:
    // "お問い合わせ番号 1234-5678-9012" 一二三四の五六七八の九零一二.
    if (std::array<size_t, 3> ends{}; run_end > p && after_number_word(chars, p) && groups(chars, p, ends, U"-/")) {
        sink.push(ends[2], weight - 1, 0, [&](std::string & out) {
            out += "name: \"";
            write(chars, p, ends, out);
            out += '"';
        });
    }
    // So are two such groups of seven digits or more: "注文番号 123-4567890" 一二三の四五六七八九零,
    // "請求書番号 2024/0153" 二零二四の零一五三.
    if (std::array<size_t, 2> ends{};
        run_end > p && after_number_word(chars, p) && groups(chars, p, ends, U"-/") && ends[1] - p - 1 >= 7) {
        sink.push(ends[1], weight - 1, 0, [&](std::string & out) {
            out += "name: \"";
            write(chars, p, ends, out);
            out += '"';
        });
    }
    std::string words;
    if (const size_t end = landline(chars, p, words)) {
        sink.push(end, weight, 0, [&](std::string & out) { out += "name: \"" + words + '"'; });
    }
    // TEL and FAX before a telephone number are 電話 and ファックス: "TEL（06）6123-4567"
    // 電話零六の六一二三の四五六七.
    constexpr std::pair<std::u32string_view, std::string_view> WORDS[] = {
        {U"TEL", "電話"},  {U"TEL.", "電話"},      {U"Tel", "電話"},
        {U"Tel.", "電話"}, {U"FAX", "ファックス"}, {U"Fax", "ファックス"}};
    if (p > 0 && common::is_ascii_letter(chars[p - 1])) {
        return;
    }
    for (const auto & [word, reading_words] : WORDS) {
        const std::string_view reading = reading_words;
        if (chars.substr(p, word.size()) != word) {
            continue;
        }
        size_t at = p + word.size() + (text::among(U"：:", char_at(chars, p + word.size())) ? 1 : 0);
        at += char_at(chars, at) == ' ' ? 1 : 0;
        std::string digits;
        if (const size_t end = landline(chars, at, digits)) {
            sink.push(end, weight, 0,
                      [&](std::string & out) { out += "name: \"" + std::string(reading) + digits + '"'; });
        }
    }
}

template void run<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void run<Nth>(std::u32string_view, size_t, int64_t, Nth &);

}  // namespace talvex_textnorm::lang::ja::taggers::phone
