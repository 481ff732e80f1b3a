/*
 * Reads unit symbols after a number, and a few compact notations that carry their own number:
 * prices, Fahrenheit degrees, basement floors, star ratings, running paces and speeds in km/h.
 * Each template looks at the text from p, returns without a match if the notation is not complete
 * there, and otherwise pushes an end, a weight, a variant and a callback that writes the tag text.
 * The callbacks repeat no checks, so whatever they index must have been tested before the push.
 * The helpers in front settle cases where a letter after a number is no unit, or where "m" means
 * minutes.
 */
#include "unit.h"

#include "cardinal.h"
#include "decimal.h"
#include "sink.h"

#include "../../common.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace talvex_textnorm::lang::ja::taggers::unit {

// The table is built on the first call and lives until the program ends, so the rows that matches
// point to stay valid.
const text::Table & UNITS() {
    static const text::Table table = common::embedded_table("ja-units.tsv");
    return table;
}

namespace {

// Whether the number of one or two digits that ends at p follows hours, where "m" is
// minutes ("2h15m", "2h 15m", "1 h 30 m").
bool after_hours(std::u32string_view chars, size_t p) {
    using cardinal::is_ascii_digit;
    // p must be at least 1, or p - 1 wraps around. In "1 h 30 m" the number ends at p = 6: b goes
    // to 4, over the blank to 3, finds h at 2, skips the next blank and ends on the digit 1. In
    // "105m" b stops after the first 1, which is no h, so m stays metres.
    size_t b = p >= 2 && is_ascii_digit(chars[p - 2]) ? p - 2 : p - 1;
    if (b > 0 && chars[b - 1] == ' ') {
        --b;
    }
    if (b == 0 || chars[b - 1] != 'h') {
        return false;
    }
    --b;
    if (b > 0 && chars[b - 1] == ' ') {
        --b;
    }
    return b > 0 && is_ascii_digit(chars[b - 1]);
}

// Whether minutes of one or two digits and "m" or "min" follow hours ending at e, with or
// without blanks ("2h15m", "2h 15m", "1 h 30 min").
bool minutes_follow(std::u32string_view chars, size_t e) {
    using cardinal::is_ascii_digit;
    // e is the position after the h. In "2h 15m" e is 2, d is 3 and m is 5.
    const size_t d = cardinal::char_at(chars, e) == ' ' ? e + 1 : e;
    size_t m = is_ascii_digit(cardinal::char_at(chars, d + 1)) ? d + 2 : d + 1;
    if (cardinal::char_at(chars, m) == ' ') {
        ++m;
    }
    // Only the first letter is compared, which covers both "m" and "min".
    return is_ascii_digit(cardinal::char_at(chars, d)) && cardinal::char_at(chars, m) == 'm';
}

// Whether the number of one or two digits that ends at p follows 滑走路, where "L" is a
// runway's left ("滑走路34L").
bool after_runway(std::u32string_view chars, size_t p) {
    // p must be at least 1. For "滑走路34L" p is 5 and b comes down to 3, where the three characters
    // before it are compared. With three digits b stops inside the number and the comparison
    // fails.
    size_t b = p - 1;
    if (b > 0 && cardinal::is_ascii_digit(chars[b - 1])) {
        --b;
    }
    return b >= 3 && chars.substr(b - 3, 3) == U"滑走路";
}

// Whether the number that ends at p is a tyre's load index of two or three digits, the letter
// after it its speed's, kana or kanji may follow ("R16 91Vのタイヤ" has no volt).
bool after_load_index(std::u32string_view chars, size_t p) {
    size_t b = p;
    while (b > 0 && p - b < 4 && cardinal::is_ascii_digit(chars[b - 1])) {
        --b;
    }
    const char32_t next = cardinal::char_at(chars, p + 1);
    // The text is cut right after the letter, so kana or kanji behind it cannot influence the tyre
    // check; a letter or digit there is ruled out separately. In "R16 91V" b is 4 and p is 6, and
    // the index has to end at 7.
    return p < chars.size() && common::tyre_load_index_end(chars.substr(0, p + 1), b) == p + 1 &&
           !common::is_ascii_letter(next) && !cardinal::is_ascii_digit(next);
}

// Whether c is a superscript digit, the end of a power before its unit ("3×10⁸m/s").
bool is_superscript_digit(char32_t c) {
    return c == U'¹' || c == U'²' || c == U'³' || c == U'⁰' || (c >= U'⁴' && c <= U'⁹');
}

// Whether a number ends at p: a digit, a power's superscript, or 万, 億 or 兆 after a digit
// ("2万km").
bool after_number(std::u32string_view chars, size_t p) {
    using cardinal::is_ascii_digit;
    if (p == 0) {
        return false;
    }
    const char32_t c = chars[p - 1];
    // 万, 億 and 兆 count only with an ASCII digit right before them, so a unit after "数万" is not
    // taken as following a number.
    return is_ascii_digit(c) || is_superscript_digit(c) ||
           (text::among(U"万億兆", c) && p >= 2 && is_ascii_digit(chars[p - 2]));
}

// Whether an ASCII letter or digit goes on a symbol that ends in a letter ("5W1H", "4th"), or
// a capital alone stands before a room's, a building's or a seat's counter ("12A号室" has no ampere).
bool runs_on(std::u32string_view chars, const text::PrefixMatch & m) {
    // m must not be an empty match at position 0, since the character before m.end is read.
    const char32_t next = cardinal::char_at(chars, m.end);
    const char32_t last = chars[m.end - 1];
    // The key's size is in bytes, so 1 means a single ASCII character.
    if (m.row->key.size() == 1 && last >= 'A' && last <= 'Z' && text::among(U"号棟番列席室階", next)) {
        return true;
    }
    // A symbol that ends in something other than an ASCII letter, such as a superscript, may be
    // followed by anything.
    return common::is_ascii_letter(last) && (common::is_ascii_letter(next) || cardinal::is_ascii_digit(next));
}

}  // namespace

// Judges the symbol alone: the number before it and the exceptions for hours, runways and tyres
// that run applies play no part here.
bool symbol_at(std::u32string_view chars, size_t p) {
    const std::vector<text::PrefixMatch> matches = UNITS().prefix_matches(chars, p);
    return std::any_of(matches.begin(), matches.end(),
                       [&](const text::PrefixMatch & m) { return m.end > p && !runs_on(chars, m); });
}

// A unit with no number before it, before あたり or 当たり: a price per unit ("kgあたり500円").
template <class S> void per(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    // Keeps the tail of a word or code from being read as a unit, as the g in "kgあたり" would be at
    // its own position.
    if (p > 0 && (common::is_ascii_letter(chars[p - 1]) || cardinal::is_ascii_digit(chars[p - 1]))) {
        return;
    }
    for (const text::PrefixMatch & m : UNITS().prefix_matches(chars, p)) {
        const bool each = cardinal::starts_with(chars, m.end, U"あたり") || cardinal::starts_with(chars, m.end, U"当たり");
        // The match ends before あたり, which is left to the tokens that follow.
        if (m.end > p && each) {
            sink.push(m.end, weight + m.row->weight, 0,
                      [&](std::string & out) { common::field(out, "name", m.row->value); });
        }
    }
}

template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    if (!after_number(chars, p)) {
        per(chars, p, weight, sink);
        return;
    }
    // A single blank between number and unit belongs to the unit's token, which still starts at p.
    const size_t at = cardinal::char_at(chars, p) == ' ' ? p + 1 : p;
    // Each table symbol that fits is offered, and the path search chooses among them by weight.
    for (const text::PrefixMatch & m : UNITS().prefix_matches(chars, at)) {
        // In "2h15m" the 1 after h would count as running on; minutes_follow lifts that for hours
        // only.
        const bool letter_runs_on = runs_on(chars, m) && !(m.row->key == "h" && minutes_follow(chars, m.end));
        // Before サイズ the letter names a size, as in "2Lサイズ", and not litres.
        if (m.end > at && !letter_runs_on && !cardinal::starts_with(chars, m.end, U"サイズ") &&
            !(m.row->key == "L" && after_runway(chars, p)) && !after_load_index(chars, p)) {
            const std::string_view name = m.row->key == "m" && after_hours(chars, p) ? std::string_view("分")
                                                                                  : std::string_view(m.row->value);
            // Hours take the blank before their minutes: the minutes are read as their own token.
            const bool blank_to_minutes =
                m.row->key == "h" && cardinal::char_at(chars, m.end) == ' ' && minutes_follow(chars, m.end);
            // In "1 h 30 min" h ends at 3 and the token at 4, so the next token starts on the 3 of
            // 30.
            sink.push(m.end + (blank_to_minutes ? 1 : 0), weight + m.row->weight, 0,
                      [&](std::string & out) { common::field(out, "name", name); });
        }
    }
}

template <class S> void currency(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    // No key is a prefix of another, so at most one row fits and the order of rows does not
    // matter. A new key that breaks this would have to stand after the longer one. The codes
    // include their blank, so "USD99" does not match.
    static constexpr std::pair<std::u32string_view, std::string_view> CURRENCIES[] = {
        {U"¥", "円"},
        {U"￥", "円"},
        {U"$", "ドル"},
        {U"€", "ユーロ"},
        {U"£", "ポンド"},
        {U"₩", "ウォン"},
        {U"US$", "米ドル"},
        {U"HK$", "香港ドル"},
        {U"₹", "ルピー"},
        {U"₽", "ルーブル"},
        {U"₺", "リラ"},
        {U"₫", "ドン"},
        {U"฿", "バーツ"},
        {U"₱", "ペソ"},
        // A currency's code before its amount on an invoice or a statement ("USD 99.90").
        {U"USD ", "米ドル"},
        {U"EUR ", "ユーロ"},
        {U"JPY ", "円"},
        {U"GBP ", "ポンド"},
        {U"CNY ", "人民元"},
        {U"KRW ", "ウォン"},
        {U"CHF ", "スイスフラン"},
    };
    // A loss puts its sign before the currency ("-¥1,200" マイナス千二百円).
    const bool negative = cardinal::is_sign_dash(chars, p);
    const size_t sign_end = negative ? p + 1 : p;
    const auto row = std::find_if(std::begin(CURRENCIES), std::end(CURRENCIES),
                                  [&](const std::pair<std::u32string_view, std::string_view> & r) {
                                      return cardinal::starts_with(chars, sign_end, r.first);
                                  });
    const size_t d = row == std::end(CURRENCIES) ? p : sign_end + row->first.size();
    // Stops the "$" of "US$5" from matching by itself at its own position, where it would be read
    // as plain ドル.
    const bool in_word = sign_end > 0 && common::is_ascii_letter(chars[sign_end - 1]);
    if (row == std::end(CURRENCIES) || !cardinal::is_ascii_digit(cardinal::char_at(chars, d)) || in_word) {
        return;
    }
    const size_t grouped = common::grouped_number_end(chars, d, ',');
    // For "-¥1,200" d is 2 and whole is 7, and digits becomes "1200". grouped_digits is
    // dereferenced unchecked, so it has to accept whatever grouped_number_end measures.
    const size_t whole = grouped > d ? grouped : cardinal::number_end(chars, d);
    const std::u32string_view written = chars.substr(d, whole - d);
    const std::u32string digits = grouped > d ? *common::grouped_digits(written, ',') : std::u32string(written);
    const size_t fraction = cardinal::char_at(chars, whole) == '.' ? cardinal::digit_run_end(chars, whole + 1) : whole;
    // A further digit, or a point and a digit as in "$1.2.3", means that this is no price.
    const bool runs_on = cardinal::is_ascii_digit(cardinal::char_at(chars, fraction)) ||
                         (fraction > whole && cardinal::char_at(chars, fraction) == '.' &&
                          cardinal::is_ascii_digit(cardinal::char_at(chars, fraction + 1)));
    if (digits.size() > cardinal::MAX_DIGITS || runs_on) {
        return;
    }
    // A point with no digits after it gives fraction == whole + 1 and is left out of the price, as
    // at the end of a sentence. For "USD 99.90" whole is 6 and price_end is 9.
    const size_t price_end = fraction > whole + 1 ? fraction : whole;
    // A dash after a price closes it and is not said ("¥3,000-" 三千円).
    const char32_t after_dash = cardinal::char_at(chars, price_end + 1);
    // A digit, letter or currency sign after the dash makes it a range or a compound, as in
    // "$5-$10", and the dash is then left for later tokens.
    const bool closing_dash = cardinal::char_at(chars, price_end) == '-' && !cardinal::is_ascii_digit(after_dash) &&
                              !common::is_ascii_letter(after_dash) && !text::among(U"$¥￥€£₩", after_dash);
    const size_t end = closing_dash ? price_end + 1 : price_end;
    // The variant tells a loss from a gain and enters the classifier's id sum.
    sink.push(end, weight, negative ? 1 : 0, [&](std::string & out) {
        cardinal::open_cardinal(out, negative);
        cardinal::spell_into(digits, out);
        if (price_end > whole) {
            out += "点";
            decimal::digit_words(chars.substr(whole + 1, price_end - whole - 1), out);
        }
        // The currency is written before the amount but said after it, inside the same quoted
        // text: "$5" gives 五ドル.
        out += row->second;
        out += "\" }";
    });
}

template <class S>
void fahrenheit(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    // After 気温 a bare F is the sign of degrees, no floor ("気温は75F").
    const std::optional<common::Fahrenheit> f =
        common::fahrenheit_at(chars, p, common::word_shortly_before(chars, p, U"気温", 2));
    if (!f) {
        return;
    }
    // The sign is spoken inside the name, so the variant stays 0 for minus degrees too. "75F"
    // after 気温 becomes 華氏七十五度.
    sink.push(f->end, weight, 0, [&](std::string & out) {
        std::string name = f->minus ? "華氏マイナス" : "華氏";
        cardinal::spell_into(f->whole, name);
        if (!f->fraction.empty()) {
            name += "点";
            decimal::digit_words(f->fraction, name);
        }
        common::field(out, "name", name + "度");
    });
}

template <class S>
void basement(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const size_t floor = cardinal::digit_run_end(chars, p + 1);
    const auto ascii = [](char32_t c) { return common::is_ascii_letter(c) || cardinal::is_ascii_digit(c); };
    // floor == p + 1 means no digit after B, and floor - p > 3 means more than two. "B12F" has
    // floor 3 and passes as 地下十二階. A letter or digit on either side marks a longer code and is
    // refused.
    if (cardinal::char_at(chars, p) != 'B' || (p > 0 && ascii(chars[p - 1])) || floor == p + 1 || floor - p > 3 ||
        cardinal::char_at(chars, floor) != 'F' || ascii(cardinal::char_at(chars, floor + 1))) {
        return;
    }
    sink.push(floor + 1, weight, 0, [&](std::string & out) {
        std::string name = "地下";
        cardinal::spell_into(chars.substr(p + 1, floor - p - 1), name);
        common::field(out, "name", name + "階");
    });
}

template <class S> void stars(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    static constexpr std::string_view COUNTS[] = {"一つ", "二つ", "三つ", "四つ", "五つ",
                                                  "六つ", "七つ", "八つ", "九つ"};
    // Only the first star of a row starts a match; otherwise the later stars would each offer a
    // smaller rating.
    if (cardinal::char_at(chars, p) != U'★' || (p > 0 && chars[p - 1] == U'★')) {
        return;
    }
    size_t filled = p;
    while (cardinal::char_at(chars, filled) == U'★') {
        ++filled;
    }
    size_t end = filled;
    while (cardinal::char_at(chars, end) == U'☆') {
        ++end;
    }
    // Filled and empty stars together may number at most nine. Since at least one is filled,
    // filled - p - 1 lies between 0 and 8 and fits COUNTS. "★★★☆☆" is one token, 星三つ: the empty
    // stars are covered but not said.
    if (end - p <= std::size(COUNTS)) {
        // One star before a number names the rating ("★4.5" 星四点五).
        const bool label = end == p + 1 && cardinal::is_ascii_digit(cardinal::char_at(chars, end));
        sink.push(end, weight, 0, [&](std::string & out) {
            common::field(out, "name", label ? "星" : "星" + std::string(COUNTS[filled - p - 1]));
        });
    }
}

template <class S> void pace(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    using cardinal::is_ascii_digit;
    const size_t colon = cardinal::digit_run_end(chars, p);
    // The minutes have one or two digits and the seconds exactly two, with a first digit up to 5.
    // The direct reads of chars are in range because char_at has already found a digit at the same
    // place.
    if (colon == p || colon - p > 2 || (p > 0 && is_ascii_digit(chars[p - 1])) || cardinal::char_at(chars, colon) != ':' ||
        !is_ascii_digit(cardinal::char_at(chars, colon + 1)) || chars[colon + 1] > '5' ||
        !is_ascii_digit(cardinal::char_at(chars, colon + 2)) || !cardinal::starts_with(chars, colon + 3, U"/km") ||
        common::is_ascii_letter(cardinal::char_at(chars, colon + 6))) {
        return;
    }
    sink.push(colon + 6, weight, 0, [&](std::string & out) {
        std::string name = "キロ";
        cardinal::spell_into(chars.substr(p, colon - p), name);
        name += "分";
        // "5:00/km" says no seconds and becomes キロ五分.
        if (chars[colon + 1] != '0' || chars[colon + 2] != '0') {
            // Drops a leading zero: "4:05/km" spells only the 5, while "4:30/km" spells 30 and
            // gives キロ四分三十秒.
            const size_t tens = chars[colon + 1] == '0' ? 1 : 0;
            cardinal::spell_into(chars.substr(colon + 1 + tens, 2 - tens), name);
            name += "秒";
        }
        common::field(out, "name", name);
    });
}

template <class S>
void speed(std::u32string_view chars, size_t p, int64_t weight, S & sink) {
    const size_t whole = cardinal::digit_run_end(chars, p);
    // A decimal speed after 時速: "時速42.5km/h" 時速四十二点五キロ.
    const size_t number =
        cardinal::char_at(chars, whole) == '.' && cardinal::is_ascii_digit(cardinal::char_at(chars, whole + 1))
            ? cardinal::digit_run_end(chars, whole + 1)
            : whole;
    // A range of speeds says 時速 once: "0–100km/h" 時速零から百キロ.
    const size_t mark = cardinal::char_at(chars, whole) == ' ' ? whole + 1 : whole;
    // Without a dash second stays at p, second_end does too, and the range test below fails.
    const size_t second = text::among(U"-–~〜～", cardinal::char_at(chars, mark))
                              ? (cardinal::char_at(chars, mark + 1) == ' ' ? mark + 2 : mark + 1)
                              : p;
    const size_t second_end = second > p ? cardinal::digit_run_end(chars, second) : p;
    const size_t range_unit = cardinal::char_at(chars, second_end) == ' ' ? second_end + 1 : second_end;
    // For "0–100km/h" whole is 1, second is 2, second_end is 5 and the match ends at 9. There is
    // no return after the push, yet the single form cannot match as well: where it looks for km/h,
    // a range has its dash.
    if (whole > p && whole - p <= 3 && second_end > second && second_end - second <= 3 &&
        (p == 0 || !cardinal::is_ascii_digit(chars[p - 1])) && cardinal::starts_with(chars, range_unit, U"km/h") &&
        !common::is_ascii_letter(cardinal::char_at(chars, range_unit + 4))) {
        // If 時速 is already in the text it is left out here, or it would be said twice.
        const bool said = common::word_shortly_before(chars, p, U"時速", 1);
        sink.push(range_unit + 4, weight, 0, [&](std::string & out) {
            std::string name = said ? "" : "時速";
            cardinal::spell_into(chars.substr(p, whole - p), name);
            name += "から";
            cardinal::spell_into(chars.substr(second, second_end - second), name);
            common::field(out, "name", name + "キロ");
        });
    }
    const size_t unit = cardinal::char_at(chars, number) == ' ' ? number + 1 : number;
    // A point or comma before p means that p is inside a longer number: in "42.5km/h" the 5 must
    // not become a speed of its own.
    if (whole == p || whole - p > 3 || (p > 0 && cardinal::is_ascii_digit(chars[p - 1])) ||
        (p > 0 && (chars[p - 1] == '.' || chars[p - 1] == ',')) || !cardinal::starts_with(chars, unit, U"km/h") ||
        common::is_ascii_letter(cardinal::char_at(chars, unit + 4))) {
        return;
    }
    const bool named = common::word_shortly_before(chars, p, U"時速", 1);
    // A decimal speed is taken only after 時速; without it nothing is matched here.
    if (number > whole && !named) {
        return;
    }
    sink.push(unit + 4, weight, 0, [&](std::string & out) {
        std::string name = named ? "" : "時速";
        cardinal::spell_into(chars.substr(p, whole - p), name);
        if (number > whole) {
            name += "点";
            decimal::digit_words(chars.substr(whole + 1, number - whole - 1), name);
        }
        common::field(out, "name", name + "キロ");
    });
}

// The template bodies are in this source file, so other sources can link only to the sinks
// instantiated here. A new sink type needs its own line for each function; per needs none, as it
// is called only from run.
template void run<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void run<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void currency<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void currency<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void fahrenheit<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void fahrenheit<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void basement<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void basement<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void stars<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void stars<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void pace<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void pace<Nth>(std::u32string_view, size_t, int64_t, Nth &);
template void speed<Spans>(std::u32string_view, size_t, int64_t, Spans &);
template void speed<Nth>(std::u32string_view, size_t, int64_t, Nth &);

}  // namespace talvex_textnorm::lang::ja::taggers::unit
