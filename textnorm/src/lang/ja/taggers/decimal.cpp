/*
 * Reads a number with a decimal point from one position and reports its possible readings to a
 * sink. Every report needs a whole part, a point and a digit after it. The ends within the first
 * run of decimals come first, then an amount in 円 and 銭, then a longer chain of points read as a
 * version. The caller deals with the sign and passes it in as a flag.
 */
#include "decimal.h"

#include "cardinal.h"
#include "sink.h"

#include "../../common.h"

#include <array>

namespace talvex_textnorm::lang::ja::taggers::decimal {

// The characters must be ASCII digits, since each is turned into an index of WORDS.
void digit_words(std::u32string_view digits, std::string & out) {
    static constexpr std::array<std::string_view, 10> WORDS = {"零", "一", "二", "三", "四",
                                                               "五", "六", "七", "八", "九"};
    for (char32_t c : digits) {
        out += WORDS[c - '0'];
    }
}

template <class S>
void Decimal::unsigned_spans(std::u32string_view chars, size_t s, bool negative, S & sink) const {
    using cardinal::char_at;
    if (!cardinal::is_ascii_digit(char_at(chars, s))) {
        return;
    }
    // The whole part may be grouped by commas: "38,123.56".
    const size_t grouped = common::grouped_number_end(chars, s, ',');
    // A leading "0" is the whole part by itself. Otherwise a grouped number wins over the plain
    // run, which would stop at the first comma: "38,123.56" gives the whole part "38123".
    const size_t w = chars[s] == '0' ? s + 1 : grouped > s ? grouped : cardinal::digit_run_end(chars, s);
    const std::u32string whole = grouped > s && w == grouped ? *common::grouped_digits(chars.substr(s, w - s), ',')
                                                             : std::u32string(chars.substr(s, w - s));
    if (whole.size() > cardinal::MAX_DIGITS || char_at(chars, w) != '.' ||
        !cardinal::is_ascii_digit(char_at(chars, w + 1))) {
        return;
    }
    const size_t last = cardinal::digit_run_end(chars, w + 1);
    const auto push = [&](size_t end, auto && fractional) {
        // The writer captures by reference, so it may run only before this push returns.
        sink.push(end, weight, negative ? 1 : 0, [&](std::string & out) {
            out += "decimal { ";
            if (negative) {
                common::field(out, "negative", "マイナス");
                out += ' ';
            }
            out += "integer_part: \"";
            cardinal::spell_into(whole, out);
            out += "\" fractional_part: \"";
            fractional(out);
            out += "\" }";
        });
    };
    // Each length of the decimals is offered: "3.14" gives 3.1 and then 3.14.
    for (size_t end = w + 2; end <= last && !sink.done(); ++end) {
        push(end, [&](std::string & out) { digit_words(chars.substr(w + 1, end - w - 1), out); });
    }
    // Two digits after the point before 円 are sen: "38,500.12円" 三万八千五百円十二銭, "0.50円"
    // 五十銭.
    if (last == w + 3 && char_at(chars, last) == U'円' && char_at(chars, last + 1) != '/' && !sink.done()) {
        sink.push(last + 1, weight, negative ? 1 : 0, [&](std::string & out) {
            std::string name = negative ? "マイナス" : "";
            // A leading zero is skipped, as spell_into writes nothing for "05": "0.05円" is 五銭.
            const size_t sen = chars[w + 1] == '0' ? w + 2 : w + 1;
            // The 円 part is dropped only for a zero amount with some 銭; "0.00円" keeps it and reads
            // 零円.
            if (whole != U"0" || chars[sen] == '0') {
                cardinal::spell_into(whole, name);
                name += "円";
            }
            if (chars[sen] != '0') {
                cardinal::spell_into(chars.substr(sen, last - sen), name);
                name += "銭";
            }
            common::field(out, "name", name);
        });
    }
    // A version of up to four parts ("2.3.1", "17.2.1", "10.12.3"): each part read whole after a
    // point (十点十二点三).
    size_t end = last;
    // Counting starts at two, for the whole part and the decimals already read.
    for (int parts = 2; parts < 4 && char_at(chars, end) == '.' && cardinal::is_ascii_digit(char_at(chars, end + 1));
         ++parts) {
        end = cardinal::digit_run_end(chars, end + 1);
    }
    if (end > last && !sink.done()) {
        push(end, [&](std::string & out) {
            for (size_t i = w + 1; i < end;) {
                const size_t part = cardinal::digit_run_end(chars, i);
                // A padded part is read digit by digit, "05" as 零五, because spell_into refuses it.
                if (chars[i] == '0' && part > i + 1) {
                    digit_words(chars.substr(i, part - i), out);
                } else {
                    cardinal::spell_into(chars.substr(i, part - i), out);
                }
                if (part < end) {
                    out += "点";
                }
                i = part + 1;
            }
        });
    }
}

// Only these two sinks can link, as the template's body is in this file.
template void Decimal::unsigned_spans<Spans>(std::u32string_view, size_t, bool, Spans &) const;
template void Decimal::unsigned_spans<Nth>(std::u32string_view, size_t, bool, Nth &) const;

}  // namespace talvex_textnorm::lang::ja::taggers::decimal
