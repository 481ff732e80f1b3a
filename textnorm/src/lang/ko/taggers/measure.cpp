#include "measure.h"
#include "punctuation.h"

#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"
#include "money.h"

#include "../mod.h"

#include "../../common.h"

namespace talvex_textnorm::lang::ko::taggers::measure {

const text::Table & unit_table() {
    static const text::Table t = common::embedded_table("ko-units.tsv");
    return t;
}

bool unit_at(Chars chars, size_t q) {
    if (q >= chars.size()) {
        return false;
    }
    return chars[q] == '/' || unit_table().prefix_matches(chars, q).size() > 0;
}

bool unit_follows(Chars chars, size_t position) {
    return unit_at(chars, skip_space(chars, position));
}

Spans per(Chars chars, size_t q) {
    Spans result;
    if (char_at(chars, q) != '/') {
        return result;
    }
    const size_t b = skip_space(chars, q + 1);
    for (size_t r = q + 1; r <= b; ++r) {
        for (const text::PrefixMatch & m : unit_table().prefix_matches(chars, r)) {
            graph_utils::add(result, m.end, "퍼 " + m.row->value, m.row->weight);
        }
    }
    return result;
}

namespace {

// Whether one or two digits and "m" for minutes stand at `at`, with no letter after ("15m").
bool minutes_at(Chars chars, size_t at) {
    const size_t r = digit_run_end(chars, at);
    return r > at && r - at <= 2 && char_at(chars, r) == 'm' && !common::is_ascii_letter(char_at(chars, r + 1));
}

// A unit symbol that ends in a letter and runs on into a digit is part of a code ("H1N1"
// has no newton, "5W1H" no watt); hours run on into minutes ("2h15m").
bool runs_on(Chars chars, const text::PrefixMatch & m) {
    // A capital before a building's, a flat's or a seat's counter is a letter: "12A동" has no ampere.
    if (m.row->key.size() == 1 && chars[m.end - 1] >= 'A' && chars[m.end - 1] <= 'Z' &&
        text::among(U"동호번열층석관", char_at(chars, m.end))) {
        return true;
    }
    return common::is_ascii_letter(chars[m.end - 1]) && is_ascii_digit(char_at(chars, m.end)) &&
           !(m.row->key == "h" && minutes_at(chars, m.end));
}

// Whether the number of at most `digits` digits that ends at `end` follows `word`, a colon and a
// blank if any: after 활주로 "L" is a runway's left ("활주로 27L"), after 좌석 a capital is a seat's
// letter ("좌석 32A" has no ampere).
bool number_after(Chars chars, size_t end, size_t digits, std::u32string_view word) {
    size_t b = end;
    while (b > 0 && end - b < digits && is_ascii_digit(chars[b - 1])) {
        --b;
    }
    if (b > 0 && chars[b - 1] == ' ') {
        --b;
    }
    if (b > 0 && chars[b - 1] == ':') {
        --b;
    }
    return b >= word.size() && chars.substr(b - word.size(), word.size()) == word;
}

}  // namespace

Spans with_unit(Chars chars, const Spans & numbers, std::string_view open, std::string_view close, PerHour per_hour) {
    Spans result;
    for (const TaggedSpan & number : numbers) {
        const size_t b = skip_space(chars, number.end);
        for (size_t p = number.end; p <= b; ++p) {
            Spans units;
            for (const text::PrefixMatch & m : unit_table().prefix_matches(chars, p)) {
                if (runs_on(chars, m) || (m.row->key == "L" && number_after(chars, number.end, 2, U"활주로")) ||
                    (m.row->key.size() == 1 && chars[m.end - 1] >= 'A' && chars[m.end - 1] <= 'Z' &&
                     number_after(chars, number.end, 3, U"좌석"))) {
                    continue;
                }
                graph_utils::add(units, m.end, m.row->value, m.row->weight);
                const size_t c = skip_space(chars, m.end);
                for (size_t q = m.end; q <= c; ++q) {
                    for (const TaggedSpan & pu : per(chars, q)) {
                        graph_utils::add(units, pu.end, m.row->value + " " + pu.text, pu.weight + m.row->weight);
                    }
                }
            }
            for (TaggedSpan & pu : per(chars, p)) {
                graph_utils::add(units, pu.end, std::move(pu.text), pu.weight);
            }
            for (const TaggedSpan & u : units) {
                std::string amount = std::string(open) + number.text + std::string(close);
                // A distance per hour is a speed said after 시속 ("120km/h" 시속 백이십 킬로미터).
                static constexpr std::string_view PER_HOUR = " 퍼 시간";
                const std::string_view head = std::string_view(u.text).substr(0, u.text.size() - PER_HOUR.size());
                const bool distance =
                    common::ends_with(u.text, PER_HOUR) && (head == "킬로미터" || head == "미터" || head == "마일");
                if (distance && per_hour == PerHour::Speed) {
                    amount = "speed: \"시속\" " + amount + "units: \"" + std::string(head) + "\"";
                } else {
                    amount +=
                        "units: \"" + (distance && per_hour == PerHour::Dropped ? std::string(head) : u.text) + "\"";
                }
                graph_utils::add(result, u.end, amount, u.weight + number.weight);
            }
        }
    }
    return result;
}

namespace {

// A particle written onto the unit ("10%이다", "5km를", "4.5%가"), a mark after it
// ("3.5%.", "1.85m,") or a slash before another measure ("2.4GHz/5GHz") follows the whole
// measure: it costs one unit less than the bare number of branch `rival`, which the
// particle would follow with the unit as one word.
void before_particle(Chars chars, Spans & spans, Member rival) {
    const int64_t gap = static_cast<int64_t>(BRANCHES[MEASURE].weight) - static_cast<int64_t>(BRANCHES[rival].weight);
    for (TaggedSpan & s : spans) {
        const char32_t next = char_at(chars, s.end);
        if ((next >= 0xAC00 && next <= 0xD7A3) || (s.end < chars.size() && marks_only(chars, s.end, s.end + 1)) ||
            (next == '/' && is_ascii_digit(char_at(chars, s.end + 1)))) {
            s.weight -= gap + 1;
        }
    }
}

// A count of hours of one or two digits takes the native numbers, as before 시간 ("2h" 두
// 시간, "24h" 스물네 시간); it costs one less than the Sino-Korean reading of the same span.
void native_hours(Chars chars, size_t start, Spans & result) {
    static const text::Table native = text::Table::from_rows(cardinal::native_rows());
    const size_t r = digit_run_end(chars, start);
    if (r - start > 2 || (start > 0 && is_ascii_digit(chars[start - 1]))) {
        return;
    }
    for (const text::PrefixMatch & n : native.prefix_matches(chars, start)) {
        if (n.end != r) {
            continue;
        }
        for (size_t p = r; p <= skip_space(chars, r); ++p) {
            for (const text::PrefixMatch & m : unit_table().prefix_matches(chars, p)) {
                if (m.row->key == "h" && !runs_on(chars, m)) {
                    graph_utils::add(result, m.end,
                                     "cardinal { integer: \"" + n.row->value + "\" } units: \"" + m.row->value + "\"",
                                     -1);
                }
            }
        }
    }
}

// Minutes after hours, glued or after a blank ("2h15m", "2h 15m"): "m" is 분, no metre; it
// costs one less than the metre reading.
void minutes_after_hours(Chars chars, size_t start, Spans & result) {
    const size_t b = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    if (b < 2 || chars[b - 1] != 'h' || !is_ascii_digit(chars[b - 2]) || !minutes_at(chars, start)) {
        return;
    }
    const size_t r = digit_run_end(chars, start);
    graph_utils::add(result, r + 1, "cardinal { integer: \"" + cardinal::read(chars, start, r) + "\" } units: \"분\"",
                     -1);
}

// The whole numbers before a unit, and those before 만, 억 or 조 and a unit ("2만 km" 이만
// 킬로미터, "1만 km" 만 킬로미터).
Spans numbers_before_unit(Chars chars, size_t start) {
    const auto magnitude_at = [&](size_t e) { return text::among(U"만억조", char_at(chars, e)); };
    Spans numbers = cardinal::graph_if(chars, start, [&](size_t e) {
        return unit_follows(chars, e) || (magnitude_at(e) && unit_follows(chars, e + 1));
    });
    for (TaggedSpan & number : numbers) {
        if (magnitude_at(number.end) && !unit_follows(chars, number.end)) {
            if (number.text == "일" && chars[number.end] == U'만') {
                number.text.clear();
            }
            text::append_utf8(number.text, chars[number.end]);
            ++number.end;
        }
    }
    return numbers;
}

// Whether a currency sign or code ends right before `start` ("€15/h").
bool after_currency(Chars chars, size_t start) {
    for (size_t from = start > 4 ? start - 4 : 0; from < start; ++from) {
        for (const text::PrefixMatch & m : money::pre().prefix_matches(chars, from)) {
            if (m.end == start) {
                return true;
            }
        }
    }
    return false;
}

// A range of speeds says 시속 once, before its first number ("0–100 km/h" 시속 영에서 백
// 킬로미터); the whole range is one measure.
void speed_range(Chars chars, size_t start, PerHour speed, Spans & result) {
    const size_t r = digit_run_end(chars, start);
    const size_t m = skip_space(chars, r);
    if (speed == PerHour::Written || r == start || (r > start + 1 && chars[start] == '0') ||
        !punctuation::range_mark(char_at(chars, m))) {
        return;
    }
    const size_t q = skip_space(chars, m + 1);
    if (!is_ascii_digit(char_at(chars, q))) {
        return;
    }
    const std::string first = cardinal::read(chars, start, r);
    for (const TaggedSpan & s :
         with_unit(chars, numbers_before_unit(chars, q), "cardinal { integer: \"", "\" } ", speed)) {
        static constexpr std::string_view OPEN = "cardinal { integer: \"";
        const size_t at = s.text.find(OPEN);
        if (at == std::string::npos || (speed == PerHour::Speed && s.text.rfind("speed: ", 0) != 0)) {
            continue;
        }
        std::string text = s.text;
        text.insert(at + OPEN.size(), first + "에서 ");
        graph_utils::add(result, s.end, text, s.weight);
    }
}

}  // namespace

Spans tag(Chars chars, size_t start) {
    // No measure starts inside a number or an amount ("€15/h" holds no "5/h" and no "15/h"), nor at a
    // tyre's load index ("R16 91V", whose V is its speed letter).
    if (start >= chars.size() || (start > 0 && is_ascii_digit(chars[start - 1])) || after_currency(chars, start) ||
        common::tyre_load_index_end(chars, start) != start) {
        return {};
    }
    const char32_t c = chars[start];
    if (!is_ascii_digit(c) && !is_minus_sign(c) && c != U'마' && c != U'\u221A') {
        return {};
    }
    const auto follows = [&](size_t e) { return unit_follows(chars, e); };
    // 시속 is said once, and not at the end of a range ("시속 100km/h", "30~40km/h").
    const size_t before = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    const bool range_end = before >= 2 && punctuation::range_mark(chars[before - 1]) &&
                           (is_ascii_digit(chars[before - 2]) || chars[before - 2] == ' ');
    const PerHour speed = before >= 2 && chars.substr(before - 2, 2) == U"시속" ? PerHour::Dropped
                          : range_end                                           ? PerHour::Written
                                                                                : PerHour::Speed;
    Spans result = with_unit(chars, numbers_before_unit(chars, start), "cardinal { integer: \"", "\" } ", speed);
    speed_range(chars, start, speed, result);
    native_hours(chars, start, result);
    minutes_after_hours(chars, start, result);
    before_particle(chars, result, CARDINAL);
    Spans decimals = decimal::just_decimal_if(chars, start, follows);
    // A decimal before 만, 억 or 조 and a unit, the magnitude said after its last digit ("3.2만km"
    // 삼점이만 킬로미터).
    const auto magnitude_at = [&](size_t e) { return text::among(U"만억조", char_at(chars, e)); };
    for (TaggedSpan d :
         decimal::just_decimal_if(chars, start, [&](size_t e) { return magnitude_at(e) && follows(e + 1); })) {
        const size_t quote = d.text.rfind('"');
        if (quote != std::string::npos && magnitude_at(d.end)) {
            std::string magnitude;
            text::append_utf8(magnitude, chars[d.end]);
            d.text.insert(quote, magnitude);
            ++d.end;
            graph_utils::add(decimals, d.end, d.text, d.weight);
        }
    }
    size_t v = 0;
    if (minus_at(chars, start)) {
        v = start + 1;
    } else if (starts_with(chars, start, U"마이너스")) {
        v = start + 4;
    }
    if (v != 0) {
        const size_t b = skip_space(chars, v);
        for (size_t w = v; w <= b; ++w) {
            for (const TaggedSpan & d : decimal::just_decimal_if(chars, w, follows)) {
                graph_utils::add(decimals, d.end, "negative: \"마이너스\" " + d.text, d.weight);
            }
        }
        // A negative whole number, so that a particle after the unit follows it too ("-5℃입니다").
        if (is_minus_sign(chars[start])) {
            Spans negatives = with_unit(chars, cardinal::graph_if(chars, v, follows),
                                        "cardinal { negative: \"true\" integer: \"", "\" } ", speed);
            before_particle(chars, negatives, CARDINAL);
            for (const TaggedSpan & s : negatives) {
                graph_utils::add(result, s.end, s.text, s.weight);
            }
        }
    }
    Spans lists[] = {with_unit(chars, decimals, "decimal { ", " } ", speed),
                     with_unit(chars, fraction::graph(chars, start), "fraction { ", " } ", speed)};
    before_particle(chars, lists[0], DECIMAL);
    before_particle(chars, lists[1], FRACTION);
    for (const Spans & list : lists) {
        for (const TaggedSpan & s : list) {
            graph_utils::add(result, s.end, s.text, s.weight);
        }
    }
    return result;
}

}  // namespace talvex_textnorm::lang::ko::taggers::measure
