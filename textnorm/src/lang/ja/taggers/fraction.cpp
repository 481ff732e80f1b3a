#include "fraction.h"

#include "cardinal.h"
#include "date.h"
#include "decimal.h"
#include "sink.h"

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ja::taggers::fraction {

namespace {

using cardinal::char_at;
using cardinal::is_ascii_digit;

constexpr char32_t ROOT = U'√';

bool is_joiner(char32_t c) {
    return c == ' ' || c == U'と';
}

bool is_marker(char32_t c) {
    return is_joiner(c) || c == '/' || c == U'分';
}

// One number of a fraction: whole digits [start, whole_end), and after a point the
// fraction digits [whole_end + 1, fraction_end) when `decimal` is set.
struct Num {
    size_t start = 0;
    size_t whole_end = 0;
    size_t fraction_end = 0;
    bool   root = false;
    bool   decimal = false;
    bool   grouped = false;  // whole digits in groups of three ("13,983,816")
    char32_t magnitude = 0;  // 万 or 億 after the whole digits ("1/600万")

    size_t end() const { return decimal ? fraction_end : whole_end + (magnitude != 0 ? 1 : 0); }

    void write(std::u32string_view chars, std::string & out) const {
        if (root) {
            out += "√";
        }
        const std::u32string_view whole = chars.substr(start, whole_end - start);
        cardinal::spell_into(grouped ? *common::grouped_digits(whole, ',') : std::u32string(whole), out);
        if (magnitude != 0) {
            text::append_utf8(out, magnitude);
        }
        if (decimal) {
            out += "点";
            decimal::digit_words(chars.substr(whole_end + 1, fraction_end - whole_end - 1), out);
        }
    }
};

// The whole part of a mixed fraction.
struct Whole {
    Num      num;
    char32_t joiner = ' ';
};

// Every number at s, each handed to `next`.
template <class Next> void num(std::u32string_view chars, size_t s, Next && next) {
    Num n;
    if (char_at(chars, s) == ROOT) {
        n.root = true;
        ++s;
    }
    if (!is_ascii_digit(char_at(chars, s))) {
        return;
    }
    n.start = s;
    // The whole digits: "0" alone, else every prefix of 1 to 12 digits.
    for (size_t i = s + 1; i <= cardinal::number_end(chars, s); ++i) {
        n.whole_end = i;
        n.decimal = false;
        next(n);
        if (char_at(chars, i) != '.') {
            continue;
        }
        // A point reads only before a digit ("24/7." 二十四時間週七日.).
        n.decimal = true;
        for (size_t j = i + 1; is_ascii_digit(char_at(chars, j)); ++j) {
            n.fraction_end = j + 1;
            next(n);
        }
    }
    const size_t run = cardinal::number_end(chars, s);
    if (char_at(chars, run) == U'万' || char_at(chars, run) == U'億') {
        Num m = n;
        m.whole_end = run;
        m.decimal = false;
        m.magnitude = chars[run];
        next(m);
    }
    const size_t grouped = common::grouped_number_end(chars, s, ',');
    if (grouped > cardinal::number_end(chars, s) &&
        common::grouped_digits(chars.substr(s, grouped - s), ',')->size() <= cardinal::MAX_DIGITS) {
        n.whole_end = grouped;
        n.decimal = false;
        n.grouped = true;
        next(n);
    }
}

template <class S> class Reader {
public:
    Reader(const Fraction & f, std::u32string_view chars, bool negative, S & sink)
        : fraction_(f), chars_(chars), negative_(negative), sink_(sink) {}

    // The step after the first number: "/" or "分の", then the second number.
    void body(const std::optional<Whole> & whole, const Num & first) {
        const size_t e = first.end();
        // No denominator starts with a zero: "2024/0153" is an invoice's number.
        const bool zero_led = char_at(chars_, e + 1) == '0' && is_ascii_digit(char_at(chars_, e + 2));
        if (char_at(chars_, e) == '/' && !zero_led) {
            num(chars_, e + 1, [&](const Num & second) { emit(whole, true, first, second); });
        }
        if (cardinal::starts_with(chars_, e, U"分の")) {
            num(chars_, e + 2, [&](const Num & second) { emit(whole, false, first, second); });
        }
    }

private:
  // Whether mmHg follows at e, after at most one space: a blood pressure over a slash; or
  // R or ZR and a rim size, a tyre's ("205/55 R16", "225/45ZR17").
  bool pressure_at(size_t e) const {
      const size_t at = char_at(chars_, e) == ' ' ? e + 1 : e;
      const size_t rim = at + (cardinal::starts_with(chars_, at, U"ZR") ? 2 : 1);
      return cardinal::starts_with(chars_, at, U"mmHg") ||
             (char_at(chars_, rim - 1) == 'R' && is_ascii_digit(char_at(chars_, rim)));
    }

    // Whether a unit of frequency follows at e, after at most one space: two mains
    // frequencies over a slash ("50/60Hz").
    bool frequency_at(size_t e) const {
        const size_t at = char_at(chars_, e) == ' ' ? e + 1 : e;
        return cardinal::starts_with(chars_, at, U"Hz") || cardinal::starts_with(chars_, at, U"ヘルツ");
    }

    // "24/7", round the clock: 二十四時間週七日.
    bool round_the_clock(const Num & first, const Num & second) const {
        return !first.decimal && !second.decimal && !first.root && !second.root &&
               second.end() == first.start + 4 && chars_.substr(first.start, 4) == U"24/7";
    }

    // Whether 血圧 and at most a particle stand before the first number of a blood pressure
    // ("血圧は120/80").
    bool pressure_after_word(const Num & first, const Num & second) const {
        return common::word_shortly_before(chars_, first.start, U"血圧", 2) &&
               common::pressure_slash(text::encode_utf8(chars_.substr(first.start, second.end() - first.start))) > 0;
    }

    // A blood pressure or a tyre reads its two numbers in order with の ("120/80mmHg" 百二十の八十),
    // two frequencies with a pause ("50/60Hz" 五十・六十ヘルツ).
    void emit(const std::optional<Whole> & whole, bool slash, const Num & first, const Num & second) {
        const bool frequencies = slash && !whole && !negative_ && frequency_at(second.end());
        const bool pressure = frequencies || (slash && !whole && !negative_ &&
                                              (pressure_at(second.end()) || pressure_after_word(first, second)));
        const bool over = slash && !pressure;
        if (over && !whole && !negative_ && round_the_clock(first, second)) {
            sink_.push(second.end(), fraction_.weight, 0,
                       [](std::string & out) { out += "cardinal { integer: \"二十四時間週七日\" }"; });
            return;
        }
        sink_.push(second.end(), fraction_.weight, negative_ ? 1 : 0, [&](std::string & out) {
            out += "fraction { ";
            if (negative_) {
                common::field(out, "negative", "マイナス");
                out += ' ';
            }
            if (whole) {
                out += "integer_part: \"";
                whole->num.write(chars_, out);
                if (whole->joiner != ' ') {
                    text::append_utf8(out, whole->joiner);
                }
                out += "\" ";
            }
            out += over ? "numerator: \"" : "denominator: \"";
            first.write(chars_, out);
            out += over          ? "\" denominator: \""
                   : frequencies ? "\" morphosyntactic_features: \"・\" numerator: \""
                   : pressure    ? "\" morphosyntactic_features: \"の\" numerator: \""
                                 : "\" morphosyntactic_features: \"分の\" numerator: \"";
            second.write(chars_, out);
            out += "\" }";
        });
    }

    const Fraction &    fraction_;
    std::u32string_view chars_;
    bool                negative_;
    S &                 sink_;
};

}  // namespace

bool marker_follows(std::u32string_view chars, size_t s) {
    if (char_at(chars, s) == ROOT) {
        ++s;
    }
    if (!is_ascii_digit(char_at(chars, s))) {
        return false;
    }
    const size_t run = cardinal::digit_run_end(chars, s);
    if (run >= chars.size()) {
        return false;
    }
    if (is_marker(chars[run])) {
        return true;
    }
    return chars[run] == '.' && is_marker(char_at(chars, cardinal::digit_run_end(chars, run + 1)));
}

template <class S>
void Fraction::unsigned_spans(std::u32string_view chars, size_t s, bool negative, S & sink) const {
    if (!marker_follows(chars, s) || date::season_at(chars, s)) {
        return;
    }
    Reader<S> reader(*this, chars, negative, sink);
    num(chars, s, [&](const Num & first) { reader.body(std::nullopt, first); });

    Whole whole;
    size_t t = s;
    if (char_at(chars, t) == ROOT) {
        whole.num.root = true;
        ++t;
    }
    if (!is_ascii_digit(char_at(chars, t))) {
        return;
    }
    whole.num.start = t;
    auto after_whole = [&](size_t at) {
        num(chars, at, [&](const Num & first) { reader.body(whole, first); });
    };
    for (size_t i = t + 1; i <= cardinal::number_end(chars, t); ++i) {
        whole.num.whole_end = i;
        whole.num.decimal = false;
        const char32_t c = char_at(chars, i);
        if (is_joiner(c)) {
            whole.joiner = c;
            after_whole(i + 1);
        } else if (c == '.') {
            whole.num.decimal = true;
            for (size_t j = i + 1; j <= chars.size(); ++j) {
                const char32_t d = char_at(chars, j);
                if (j > i + 1 && j < chars.size() && is_joiner(d)) {
                    whole.num.fraction_end = j;
                    whole.joiner = d;
                    after_whole(j + 1);
                }
                if (!is_ascii_digit(d)) {
                    break;
                }
            }
        }
    }
}

template void Fraction::unsigned_spans<Spans>(std::u32string_view, size_t, bool, Spans &) const;
template void Fraction::unsigned_spans<Nth>(std::u32string_view, size_t, bool, Nth &) const;

}  // namespace talvex_textnorm::lang::ja::taggers::fraction
