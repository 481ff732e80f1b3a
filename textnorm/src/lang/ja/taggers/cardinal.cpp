/*
 * Recognises number forms in Japanese text at one position and writes each as a token body, either
 * a cardinal integer or a name, holding the spoken words. Each rule template takes the whole text,
 * a position, a weight and a sink; it returns without pushing when the form does not match,
 * otherwise it pushes the end of the span, the weight, a flag that is 1 only for a span with a
 * minus, and a writer that appends the token. Most writers get their words from spell_into, which
 * splits a number into groups of four digits for group to read. The rules share no mutable state,
 * so each call depends only on its arguments.
 */
#include "cardinal.h"

#include "decimal.h"
#include "sink.h"

#include "../../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ja::taggers::cardinal {

namespace {

// The empty word for zero lets a units place of 0 stay silent inside a larger number; a number
// that is just 0 gets its word in spell_into.
constexpr std::array<std::string_view, 10> DIGIT_WORDS = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

constexpr std::u32string_view MINUS = U"マイナス";

}  // namespace

// Returns at itself when no number starts there, which callers test for as "nothing found". An
// index past the end is accepted too, so callers may pass the position after a mark without
// checking it.
size_t number_end(std::u32string_view chars, size_t at) {
    if (at >= chars.size() || !is_ascii_digit(chars[at])) {
        return at;
    }
    // A leading zero is a number of its own: for "05" the end falls after the 0. Callers that want
    // the whole run must check that no digit follows the returned end.
    if (chars[at] == '0') {
        return at + 1;
    }
    // A run longer than MAX_DIGITS is cut rather than refused, so here too a digit may follow the
    // returned end.
    return std::min(digit_run_end(chars, at), at + MAX_DIGITS);
}

// Reads one group of up to four digits. It needs n below 10000, since n / 1000 indexes
// DIGIT_WORDS, and n of 0 writes nothing. With lead_one a thousand is 一千, as before 万 in 一千万;
// without it, it is plain 千.
void group(uint64_t n, bool lead_one, std::string & out) {
    if (n >= 1000) {
        if (lead_one || n >= 2000) {
            out += DIGIT_WORDS[n / 1000];
        }
        out += "千";
    }
    const uint64_t h = n / 100 % 10;
    if (h >= 1) {
        // A single hundred or ten takes no digit word before it: 110 is 百十, while 230 is 二百三十.
        if (h >= 2) {
            out += DIGIT_WORDS[h];
        }
        out += "百";
    }
    const uint64_t t = n / 10 % 10;
    if (t >= 1) {
        if (t >= 2) {
            out += DIGIT_WORDS[t];
        }
        out += "十";
    }
    out += DIGIT_WORDS[n % 10];
}

// Appends the reading of plain ASCII digits. Empty input, a run longer than MAX_GROUPED_DIGITS,
// another character, or a zero leading further digits appends nothing, so callers must rule these
// out or read such digits one by one. Example: 12345 gives m = 1 and a rest of 2345, hence
// 一万二千三百四十五.
void spell_into(std::u32string_view digits, std::string & out) {
    if (digits.empty() || digits.size() > MAX_GROUPED_DIGITS ||
        !std::all_of(digits.begin(), digits.end(), is_ascii_digit)) {
        return;
    }
    if (digits[0] == '0') {
        if (digits.size() == 1) {
            out += "零";
        }
        return;
    }
    uint64_t v = 0;
    for (char32_t c : digits) {
        v = v * 10 + (c - '0');
    }
    // This group is not reduced modulo 10000 like those below, so MAX_GROUPED_DIGITS must not
    // exceed sixteen, or group would index past DIGIT_WORDS.
    if (v >= 1000000000000) {
        group(v / 1000000000000, true, out);
        out += "兆";
    }
    // A group of zero is skipped together with its unit, so 1000000000001 is 一兆一 with no 億 or 万
    // between.
    if (const uint64_t h = v / 100000000 % 10000; h != 0) {
        group(h, true, out);
        out += "億";
    }
    const uint64_t m = v / 10000 % 10000;
    if (m != 0) {
        group(m, true, out);
        out += "万";
    }
    // The last group has no unit after it, so 1000 is read 千, whereas 10000000 takes the line
    // above with m = 1000 and becomes 一千万.
    group(v % 10000, false, out);
}

// Maps the decimal strings "1" to count to their readings, both ends included. A count below 1
// leaves the list of pairs empty.
text::Table numbers_table(int count) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int k = 1; k <= count; ++k) {
        const std::string key = std::to_string(k);
        std::string reading;
        spell_into(text::decode_utf8(key), reading);
        pairs.emplace_back(key, reading);
    }
    return text::Table::from_pairs(pairs);
}

// Tells whether a digit and one kanji stand right before p, as in "5人" followed by a mark. A mark
// there more likely joins a range than opens a signed number. p must not be past the end of chars.
bool after_counted_number(std::u32string_view chars, size_t p) {
    return p >= 2 && is_kanji(chars[p - 1]) && is_ascii_digit(chars[p - 2]);
}

// Decides whether the hyphen, minus sign or full-width hyphen at p makes the next number negative.
// It looks only backwards and at unit ranges; callers must check for themselves that a digit
// follows.
bool is_sign_dash(std::u32string_view chars, size_t p) {
    const char32_t c = char_at(chars, p);
    if (c != '-' && c != U'\u2212' && c != U'\uFF0D') {
        return false;
    }
    const char32_t before = p > 0 ? chars[p - 1] : 0;
    // A Latin letter before the dash normally makes it a hyphen, so the offset in "UTC-5" or
    // "GMT-5" needs this exception. It overrides the other checks as well.
    const bool zone = p >= 3 && (chars.substr(p - 3, 3) == U"UTC" || chars.substr(p - 3, 3) == U"GMT");
    return zone || (!is_ascii_digit(before) && !common::is_ascii_letter(before) && !after_counted_number(chars, p) &&
                    !common::unit_range_mark(chars, p, UNIT_MARKS));
}

// Leaves the integer string and the token open: the caller appends the words and then the closing
// quote and brace.
void open_cardinal(std::string & out, bool negative) {
    out += "cardinal { ";
    if (negative) {
        common::field(out, "negative", "マイナス");
        out += ' ';
    }
    out += "integer: \"";
}

// Offers a separate span for each length of the number after a minus: for "-123" the ends after 1,
// 12 and 123. Both a dash and the written word マイナス count, but only the dash is checked for what
// stands before it.
template <class S> void negative(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    size_t d = 0;
    if (is_sign_dash(chars, p)) {
        d = p + 1;
    } else if (starts_with(chars, p, MINUS)) {
        d = p + MINUS.size();
    } else {
        return;
    }
    if (!is_ascii_digit(char_at(chars, d))) {
        return;
    }
    // The limit from number_end keeps "-05" to the one span "-0". The loop also stops as soon as
    // the sink reports that it is done.
    for (size_t end = d + 1; end <= number_end(chars, d) && !sink.done(); ++end) {
        // The writer holds references to locals, here even to the loop variable, so a sink must
        // run it before push returns and must not store it. The same holds for the other rules
        // that capture by reference.
        sink.push(end, weight, 1, [&](std::string & out) {
            open_cardinal(out, true);
            spell_into(chars.substr(d, end - d), out);
            out += "\" }";
        });
    }
}

// Takes a number with commas between its groups, with or without a minus: "1,234" is read 千二百三十四.
template <class S> void grouped(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const bool negative = is_sign_dash(chars, p);
    const size_t d = negative ? p + 1 : p;
    const size_t end = common::grouped_number_end(chars, d, ',');
    if (end == d) {
        return;
    }
    // spell_into refuses commas, so the digits are taken out first. The dereference relies on
    // grouped_digits accepting whatever grouped_number_end has just delimited.
    const std::u32string digits = *common::grouped_digits(chars.substr(d, end - d), ',');
    // spell_into would write nothing for so many digits, and the token would have an empty
    // integer.
    if (digits.size() > MAX_GROUPED_DIGITS) {
        return;
    }
    sink.push(end, weight, negative ? 1 : 0, [&](std::string & out) {
        open_cardinal(out, negative);
        spell_into(digits, out);
        out += "\" }";
    });
}

// Covers the runs that number_end would cut, those longer than MAX_DIGITS, and hands them to
// digit_words instead of reading them by place value.
template <class S> void long_run(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    // Only the first digit of a run may start the span; otherwise the tail of a long run would
    // match again from its second digit on.
    if (p > 0 && is_ascii_digit(chars[p - 1])) {
        return;
    }
    const size_t end = digit_run_end(chars, p);
    if (end - p <= MAX_DIGITS) {
        return;
    }
    sink.push(end, weight, 0, [&](std::string & out) {
        out += "cardinal { integer: \"";
        decimal::digit_words(chars.substr(p, end - p), out);
        out += "\" }";
    });
}

// Reads a base with a raised exponent: 10² becomes 十の二乗, and a minus in the exponent gives のマイナス.
template <class S> void power(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const bool negative = is_sign_dash(chars, p);
    const size_t d = negative ? p + 1 : p;
    if (!is_ascii_digit(char_at(chars, d)) || (!negative && p > 0 && is_ascii_digit(chars[p - 1]))) {
        return;
    }
    const size_t base_end = number_end(chars, d);
    // A digit still following means that the base led with a zero or was cut at MAX_DIGITS, so the
    // exponent would belong to only part of the number.
    if (is_ascii_digit(char_at(chars, base_end))) {
        return;
    }
    const std::optional<common::RaisedExponent> exponent = common::raised_exponent(chars, base_end);
    if (!exponent) {
        return;
    }
    sink.push(exponent->end, weight, negative ? 1 : 0, [&](std::string & out) {
        open_cardinal(out, negative);
        spell_into(chars.substr(d, base_end - d), out);
        out += exponent->minus ? "のマイナス" : "の";
        spell_into(exponent->digits, out);
        out += "乗\" }";
    });
}

// Reads a number in E notation as a product with a power of ten: "1.5e-3" is 一点五かける十のマイナス三乗.
template <class S> void e_number(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const std::optional<common::ENotationParts> e = common::e_notation_parts(chars, p);
    if (!e) {
        return;
    }
    sink.push(e->end, weight, 0, [&](std::string & out) {
        out += "cardinal { integer: \"";
        spell_into(chars.substr(p, e->whole_end - p), out);
        // The two ends are equal when there is no fraction. Otherwise the fraction begins one past
        // whole_end, which skips the point.
        if (e->fraction_end > e->whole_end) {
            out += "点";
            decimal::digit_words(chars.substr(e->whole_end + 1, e->fraction_end - e->whole_end - 1), out);
        }
        out += e->minus ? "かける十のマイナス" : "かける十の";
        spell_into(chars.substr(e->exponent, e->end - e->exponent), out);
        out += "乗\" }";
    });
}

namespace {

// The books of the Bible, short and full, before a chapter and verse.
constexpr std::u32string_view BIBLE_BOOKS[] = {
    U"創世記",
    U"出エジプト記",
    U"詩篇",
    U"詩編",
    U"箴言",
    U"イザヤ書",
    U"マタイ",
    U"マタイによる福音書",
    U"マルコ",
    U"マルコによる福音書",
    U"ルカ",
    U"ルカによる福音書",
    U"ヨハネ",
    U"ヨハネによる福音書",
    U"使徒言行録",
    U"使徒行伝",
    U"ローマ",
    U"ローマ人への手紙",
    U"ヘブル",
    U"ヘブライ人への手紙",
    U"黙示録",
    U"コリントの信徒への手紙一",
    U"コリントの信徒への手紙二",
    U"一コリント",
    U"二コリント",
    U"ガラテヤ",
    U"エフェソ",
    U"フィリピ",
    U"ヤコブ",
    U"申命記",
    U"ヨブ記",
};

}  // namespace

// Reads a chapter and verse only when a listed book ends right at at: after ヨハネ, "3:16" is 三章十六節.
// The book is checked but not written, as it lies before the span.
template <class S> void verse(std::u32string_view chars, size_t at, int64_t weight, S & sink) {
    // A blank before the chapter is the verse's own, so that the book and it join.
    const size_t b = at;
    const size_t p = char_at(chars, at) == ' ' ? at + 1 : at;
    const auto book = std::find_if(std::begin(BIBLE_BOOKS), std::end(BIBLE_BOOKS), [&](std::u32string_view w) {
        return b >= w.size() && chars.substr(b - w.size(), w.size()) == w;
    });
    // Both ends are worked out before anything is checked. That holds up because number_end
    // returns its start unchanged when no digit is there, and the tests below compare against just
    // that.
    const size_t colon = number_end(chars, p);
    const size_t verse_end = number_end(chars, colon + 1);
    // Chapter and verse may have one to three digits each; the 4 counts the colon too. A digit
    // after the verse means a leading zero or a longer run, and refuses the whole form.
    if (book == std::end(BIBLE_BOOKS) || colon == p || colon - p > 3 || char_at(chars, colon) != ':' ||
        verse_end == colon + 1 || verse_end - colon > 4 || is_ascii_digit(char_at(chars, verse_end))) {
        return;
    }
    // The books beginning with 詩 count their chapters in 篇, so "23:1" after 詩篇 is 二十三篇一節. book may
    // be dereferenced only after the check above.
    const std::string_view chapter = book->front() == U'詩' ? "篇" : "章";
    // Stops short of the closing quote so that the single verse and the verse range can share it.
    const auto write = [&](std::string & out) {
        out += "cardinal { integer: \"";
        spell_into(chars.substr(p, colon - p), out);
        out += chapter;
        spell_into(chars.substr(colon + 1, verse_end - colon - 1), out);
        out += "節";
    };
    sink.push(verse_end, weight, 0, [&](std::string & out) {
        write(out);
        out += "\" }";
    });
    // With a hyphen and up to three more digits a longer span is pushed besides the single verse:
    // "3:16-18" also gives 三章十六節から十八節. Without a hyphen last equals verse_end and the test below
    // fails.
    const size_t last = char_at(chars, verse_end) == '-' ? number_end(chars, verse_end + 1) : verse_end;
    if (last > verse_end + 1 && last - verse_end <= 4 && !is_ascii_digit(char_at(chars, last))) {
        sink.push(last, weight, 0, [&](std::string & out) {
            write(out);
            out += "から";
            spell_into(chars.substr(verse_end + 1, last - verse_end - 1), out);
            out += "節\" }";
        });
    }
}

template <class S>
void code_after_word(std::u32string_view chars, size_t at, int64_t weight, S & sink) {
    // A maker before a type of three digits, a transponder's squawk before a code of four.
    static constexpr std::pair<std::u32string_view, size_t> WORDS[] = {
        {U"ボーイング", 3}, {U"Boeing", 3}, {U"スコーク", 4}, {U"Squawk", 4}, {U"squawk", 4}};
    const size_t p = char_at(chars, at) == ' ' ? at + 1 : at;
    const auto word = std::find_if(std::begin(WORDS), std::end(WORDS), [&](const auto & w) {
        return at >= w.first.size() && chars.substr(at - w.first.size(), w.first.size()) == w.first;
    });
    // The run must have exactly the length tied to the word, so "747" after ボーイング matches but
    // "7478" does not.
    if (word == std::end(WORDS) || digit_run_end(chars, p) != p + word->second) {
        return;
    }
    sink.push(p + word->second, weight, 0, [&](std::string & out) {
        out += "cardinal { integer: \"";
        // Spelling one digit at a time avoids place values and keeps zeros: "7700" is 七七零零. Passed
        // whole, a code led by a zero would get no words at all.
        for (size_t k = p; k < p + word->second; ++k) {
            spell_into(chars.substr(k, 1), out);
        }
        out += "\" }";
    });
}

// Joins the two numbers of the grade with ダブリュー, so a cold part of 5 and a hot part of 30 give
// 五ダブリュー三十. The words go into a name, not a cardinal.
template <class S>
void oil_grade(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const std::optional<common::OilGrade> grade = common::oil_grade_at(chars, p);
    if (!grade) {
        return;
    }
    sink.push(grade->end, weight, 0, [&](std::string & out) {
        std::string words;
        spell_into(text::decode_utf8(grade->cold), words);
        words += "ダブリュー";
        spell_into(text::decode_utf8(grade->hot), words);
        common::field(out, "name", words);
    });
}

// Reads a few letter and number names with English number words: "G7" is ジーセブン, and "B12" after
// ビタミン is ビートゥエルブ.
template <class S> void english_name(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    static constexpr std::u32string_view VITAMIN = U"ビタミン";
    static constexpr std::string_view LETTERS[] = {"エー", "ビー",   "シー", "ディー", "イー", "エフ",
                                                   "ジー", "エイチ", "アイ", "ジェイ", "ケー"};
    static constexpr std::string_view NUMBERS[] = {"ワン",   "ツー",   "スリー", "フォー", "ファイブ", "シックス",
                                                   "セブン", "エイト", "ナイン", "テン",   "イレブン", "トゥエルブ"};
    const char32_t letter = char_at(chars, p);
    const size_t end = digit_run_end(chars, p + 1);
    const char32_t before = p > 0 ? chars[p - 1] : U' ';
    // Letters A to K match the eleven entries of LETTERS. One or two digits without a leading zero
    // must follow, and no Latin letter or digit may touch the name, so it is never cut out of a
    // longer code.
    if (letter < 'A' || letter > 'K' || end == p + 1 || end > p + 3 || char_at(chars, p + 1) == '0' ||
        common::is_ascii_letter(char_at(chars, end)) || common::is_ascii_letter(before) || is_ascii_digit(before)) {
        return;
    }
    const size_t number = end == p + 3 ? 10 * (chars[p + 1] - '0') + (chars[p + 2] - '0') : chars[p + 1] - '0';
    // The limit of 12 is also the length of NUMBERS, which the writer indexes with number - 1.
    const bool vitamin = p >= VITAMIN.size() && chars.substr(p - VITAMIN.size(), VITAMIN.size()) == VITAMIN &&
                         text::among(U"ABCDEK", letter) && number <= 12;
    // Outside vitamins only F1, G7, G20 and J1 to J3 pass. 20 lies beyond NUMBERS and therefore
    // has its own word in the writer.
    const bool named = (letter == 'F' && number == 1) || (letter == 'G' && (number == 7 || number == 20)) ||
                       (letter == 'J' && number <= 3);
    if (!vitamin && !named) {
        return;
    }
    sink.push(end, weight, 0, [&](std::string & out) {
        out += "name: \"";
        out += LETTERS[letter - 'A'];
        out += number == 20 ? "トゥエンティ" : NUMBERS[number - 1];
        out += '"';
    });
}

// Turns the order round, year first: "Q1/2024" becomes 二千二十四年第一四半期. The year must be a run of
// exactly four digits.
template <class S> void quarter(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    if (char_at(chars, p) != 'Q' || (p > 0 && common::is_ascii_letter(chars[p - 1])) ||
        !text::among(U"1234", char_at(chars, p + 1)) || char_at(chars, p + 2) != '/' ||
        digit_run_end(chars, p + 3) != p + 7) {
        return;
    }
    sink.push(p + 7, weight, 0, [&](std::string & out) {
        out += "cardinal { integer: \"";
        spell_into(chars.substr(p + 3, 4), out);
        out += "年第";
        spell_into(chars.substr(p + 1, 1), out);
        out += "四半期\" }";
    });
}

template <class S>
void hex(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    // The lists are positional: words for the digits 0 to 9, then for the letters A to F, after
    // the reading of the prefix.
    const std::optional<common::DigitWords> number = common::hex_number(
        chars, p, "ゼロエックス", {"ゼロ", "イチ", "ニ", "サン", "ヨン", "ゴ", "ロク", "ナナ", "ハチ", "キュウ"},
        {"エー", "ビー", "シー", "ディー", "イー", "エフ"});
    if (!number) {
        return;
    }
    sink.push(number->end, weight, 0, [&](std::string & out) { common::field(out, "name", number->words); });
}

template <class S>
void dotted(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const std::optional<common::DottedNumbers> numbers =
        is_ascii_digit(char_at(chars, p)) ? common::dotted_numbers(chars, p) : std::nullopt;
    if (!numbers) {
        return;
    }
    sink.push(numbers->end, weight, 0, [&](std::string & out) {
        std::string words;
        // A part led by a zero is read digit by digit ("1.05.3" 一点零五点三).
        const auto part = [&](size_t from, size_t to) {
            // spell_into writes nothing for several digits led by a zero, hence the separate path;
            // a lone 0 still goes through whole.
            const bool apart = chars[from] == '0' && to > from + 1;
            for (size_t k = from; apart && k < to; ++k) {
                spell_into(chars.substr(k, 1), words);
            }
            if (!apart) {
                spell_into(chars.substr(from, to - from), words);
            }
        };
        size_t from = p;
        // starts holds the beginning of each part after the first, so next - 1 is the point before
        // it. In "1.05.3" from position 0 the starts are 2 and 5, which gives the parts 0 to 1 and
        // 2 to 4, and the last part is written after the loop.
        for (const size_t next : numbers->starts) {
            part(from, next - 1);
            words += "点";
            from = next;
        }
        part(from, numbers->end);
        common::field(out, "name", words);
    });
}

// Reads one to three digits and an exclamation mark as a factorial: "5!" is 五の階乗.
template <class S> void factorial(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const size_t e = digit_run_end(chars, p);
    if (e == p || e - p > 3 || (p > 0 && is_ascii_digit(chars[p - 1])) || char_at(chars, e) != '!') {
        return;
    }
    // The mark may just end a sentence, so it counts only if factorial_at accepts it or は follows.
    // That は stays outside the span.
    if (!common::factorial_at(chars, e) && char_at(chars, e + 1) != U'は') {
        return;
    }
    sink.push(e + 1, weight, 0, [&](std::string & out) {
        out += "cardinal { integer: \"";
        spell_into(chars.substr(p, e - p), out);
        out += "の階乗\" }";
    });
}

template <class S>
void roman(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const std::optional<common::NumberingRoman> numeral =
        common::numbering_roman(chars, p, {U"世", U"章", U"巻", U"部", U"型", U"期", U"編"});
    if (!numeral) {
        return;
    }
    sink.push(numeral->end, weight, 0, [&](std::string & out) {
        out += "cardinal { integer: \"";
        // The value goes through its decimal digits because spell_into takes characters: 14
        // becomes "14" and is read 十四.
        spell_into(text::decode_utf8(std::to_string(numeral->value)), out);
        out += "\" }";
    });
}

// Reads one Latin letter or up to three digits between bars: "|5|" is 五の絶対値. A sign inside the
// bars does not match.
template <class S> void absolute(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    if (char_at(chars, p) != '|') {
        return;
    }
    const char32_t c = char_at(chars, p + 1);
    const size_t digits = digit_run_end(chars, p + 1);
    const size_t end = common::is_ascii_letter(c) ? p + 2 : digits;
    if (end == p + 1 || end - p > 4 || char_at(chars, end) != '|') {
        return;
    }
    sink.push(end + 1, weight, 0, [&](std::string & out) {
        out += "cardinal { integer: \"";
        // For a letter, digits stays at p + 1 while end is p + 2, so equality marks the numeric
        // case. A letter is copied as it stands.
        if (end == digits) {
            spell_into(chars.substr(p + 1, end - p - 1), out);
        } else {
            text::append_utf8(out, c);
        }
        out += "の絶対値\" }";
    });
}

namespace {

// Whether c goes on with the word before it: a kanji, katakana or an ASCII letter or digit.
bool word_goes_on(char32_t c) {
    return is_kanji(c) || (c >= U'ァ' && c <= U'ヺ') || is_ascii_digit(c) || common::is_ascii_letter(c);
}

}  // namespace

template <class S>
void after_sign(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    // Between two numbers with their units a tilde joins a range ("20℃〜25℃"), no bound.
    if (common::unit_range_mark(chars, p, UNIT_MARKS)) {
        return;
    }
    // A wave dash before a count and its counter, no number before and no kanji, katakana or
    // Latin letter or digit after, bounds it: "〜5名" 五名まで, "〜5名です" 五名までです.
    const char32_t before = p > 0 ? chars[p - 1] : 0;
    if (text::among(U"~〜～", char_at(chars, p)) && !is_ascii_digit(before) && !common::is_ascii_letter(before) &&
        !after_counted_number(chars, p)) {
        // The count has one to four digits, as end - p includes the mark, and no leading zero. The
        // counter is part of the span, so まで comes after it.
        const size_t end = digit_run_end(chars, p + 1);
        const char32_t counter = char_at(chars, end);
        if (end > p + 1 && end - p <= 5 && chars[p + 1] != '0' &&
            text::among(U"人名件個本台回日週年歳円杯枚冊匹頭泊階", counter) && !word_goes_on(char_at(chars, end + 1))) {
            sink.push(end + 1, weight, 0, [&](std::string & out) {
                out += "cardinal { integer: \"";
                spell_into(chars.substr(p + 1, end - p - 1), out);
                text::append_utf8(out, counter);
                out += "まで\" }";
            });
        }
    }
    // This also runs after a count was pushed above, so "〜5名" may offer a shorter span without the
    // counter as well.
    const std::optional<common::SignedNumber> n = common::signed_number_at(chars, p, U"#№§~〜～");
    if (!n) {
        return;
    }
    const char32_t sign = chars[p];
    sink.push(n->end, weight, 0, [&](std::string & out) {
        out += "cardinal { integer: \"";
        // The sign decides the words on both sides: "§5" is 第五節, "#3" is ナンバー三, and a tilde writes
        // only まで after the number.
        out += sign == U'§' ? "第" : text::among(U"#№", sign) ? "ナンバー" : "";
        spell_into(chars.substr(n->digits, n->end - n->digits), out);
        out += sign == U'§' ? "節" : text::among(U"#№", sign) ? "" : "まで";
        out += "\" }";
    });
}

template <class S>
void sided_angle(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    static constexpr std::string_view SIDES[] = {"北緯", "南緯", "東経", "西経"};
    // In decimal degrees too: "37.5°N" 北緯三十七点五度.
    if (const std::optional<common::DecimalSidedAngle> degrees = common::decimal_sided_angle_at(chars, p)) {
        sink.push(degrees->end, weight, 0, [&](std::string & out) {
            out += "cardinal { integer: \"";
            out += SIDES[degrees->side];
            spell_into(degrees->whole, out);
            out += "点";
            decimal::digit_words(degrees->fraction, out);
            out += "度\" }";
        });
        return;
    }
    // Glued after a kana or a kanji too ("座標35°41′N"), not inside a number nor after a Latin letter.
    const std::optional<common::SidedAngle> angle = common::sided_angle_at(chars.substr(p), 0);
    if (!angle || (p > 0 && (is_ascii_digit(chars[p - 1]) || common::is_ascii_letter(chars[p - 1]))) ||
        (p > 1 && text::among(U".,", chars[p - 1]) && is_ascii_digit(chars[p - 2]))) {
        return;
    }
    static constexpr std::string_view PARTS[] = {"度", "分", "秒"};
    // A side written before it already is said once ("北緯 35°41′N").
    const std::u32string side = text::decode_utf8(SIDES[angle->side]);
    const bool named = common::word_shortly_before(chars, p, side, 1);
    sink.push(p + angle->end, weight, 0, [&](std::string & out) {
        out += "cardinal { integer: \"";
        out += named ? "" : SIDES[angle->side];
        // Parts that are absent are skipped along with their unit, so "35°41′N" is 北緯三十五度四十一分 with
        // no seconds.
        for (size_t k = 0; k < 3; ++k) {
            if (const std::optional<std::string> & digits = angle->parts[k]) {
                spell_into(text::decode_utf8(*digits), out);
                out += PARTS[k];
            }
        }
        out += "\" }";
    });
}

// The templates are defined in this source file, so other sources can link only to the
// instantiations listed here. A new rule needs one line for Spans and one for Nth.
template void grouped<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void grouped<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void negative<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void negative<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void long_run<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void long_run<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void power<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void power<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void e_number<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void e_number<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void verse<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void verse<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void code_after_word<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void code_after_word<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void oil_grade<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void oil_grade<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void english_name<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void english_name<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void quarter<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void quarter<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void dotted<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void dotted<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void hex<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void hex<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void roman<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void roman<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void factorial<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void factorial<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void absolute<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void absolute<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void sided_angle<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void sided_angle<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void after_sign<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void after_sign<Nth>(std::u32string_view, size_t, int64_t, Nth &);

}  // namespace talvex_textnorm::lang::ja::taggers::cardinal
