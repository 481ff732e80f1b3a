#include "fraction.h"

#include "cardinal.h"
#include "measure.h"
#include "mod.h"

#include "../../common.h"

#include <array>

namespace talvex_textnorm::lang::zh::taggers::fraction {

namespace {

constexpr std::array<std::u32string_view, 29> FRACTION_MAGNITUDES = {
    U"百",   U"千",   U"万",   U"十万", U"百万", U"千万", U"亿",   U"十亿", U"百亿", U"千亿",
    U"萬",   U"十萬", U"百萬", U"千萬", U"億",   U"十億", U"百億", U"千億", U"拾萬", U"佰萬",
    U"仟萬", U"拾億", U"佰億", U"仟億", U"拾万", U"佰万", U"仟万", U"仟亿", U"佰亿",
};

constexpr std::u32string_view STARTS = U"%-\u2212\uFF0D万亿仟佰億分十千拾百萬負负";

// A field value: a digit range written as a number, or a literal word.
struct Value {
    size_t start = 0;
    size_t end = 0;
    std::u32string_view literal;
};

struct Field {
    std::string_view key;
    Value value;
};

Value digits(size_t start, size_t end) {
    return {start, end, {}};
}

Value word(std::u32string_view w) {
    return {0, 0, w};
}

// The end of the integer part at `s` (the whole digit run), or `s` when there is none.
size_t integer_part(Chars chars, size_t s) {
    const size_t e = digit_run_end(chars, s);
    return is_integer_part(chars.substr(s, e - s)) ? e : s;
}

// The opening of a fraction tag with one `negative` field per sign; the fields are
// separated by blanks so that the text parses.
void open(std::string & t, size_t signs) {
    t.append("fraction { ");
    for (size_t i = 0; i < signs; ++i) {
        field(t, "negative", "负");
        t.push_back(' ');
    }
    if (signs == 0) {
        t.push_back(' ');
    }
}

// Whether the four digits [s, slash) and the two after the slash are a year of 19xx or
// 20xx and the last two digits of the next one.
bool season_years(Chars chars, size_t s, size_t slash) {
    if (slash != s + 4 || digit_run_end(chars, slash + 1) != slash + 3) {
        return false;
    }
    const auto two = [&](size_t at) { return (chars[at] - U'0') * 10 + (chars[at + 1] - U'0'); };
    return (two(s) == 19 || two(s) == 20) && two(slash + 1) == two(s + 2) + 1;
}

// The denominator that a percent or per mille sign reads: 百 for "%" and "％", 千 for "‰";
// empty for any other character.
std::u32string_view per_sign(char32_t c) {
    return c == U'%' || c == U'％' ? U"百" : c == U'‰' ? U"千" : U"";
}

// Where the percent or per mille sign after a number that ends at `at` stands: at `at` or
// after one blank ("100 %"); the text's end when none does.
size_t sign_after(Chars chars, size_t at) {
    if (at < chars.size() && !per_sign(chars[at]).empty()) {
        return at;
    }
    return at + 1 < chars.size() && chars[at] == U' ' && !per_sign(chars[at + 1]).empty() ? at + 1 : chars.size();
}

// The tag of a whole percentage or per mille, its sign at `sign`.
void percent(Chars chars, Value number, size_t sign, std::string & t) {
    open(t, 0);
    t.append("numerator: \"");
    cardinal::just_cardinal(chars.substr(number.start, number.end - number.start), t);
    t.append("\" denominator: \"");
    append_chars(t, per_sign(chars[sign]));
    t.append("\" }");
}

// Whether the four digits [s, slash) are a year of 19xx or 20xx and one or two digits after
// the slash its month, no day after them ("2027/08", not "2027/08/15").
bool year_month(Chars chars, size_t s, size_t slash) {
    const size_t e = digit_run_end(chars, slash + 1);
    if (slash != s + 4 || e == slash + 1 || e > slash + 3 || (e < chars.size() && text::among(U"/.", chars[e]))) {
        return false;
    }
    const auto value = [&](size_t from, size_t to) {
        int v = 0;
        for (size_t i = from; i < to; ++i) {
            v = v * 10 + static_cast<int>(chars[i] - U'0');
        }
        return v;
    };
    const int month = value(slash + 1, e);
    const int century = value(s, s + 2);
    return month >= 1 && month <= 12 && (century == 19 || century == 20);
}

// Whether a tyre's width of three digits stands at [s, slash), its profile of two after the
// slash, and R or ZR and a rim size after them and at most one blank ("205/55 R16", "225/45ZR17").
bool tyre_size(Chars chars, size_t s, size_t slash) {
    const size_t profile_end = slash + 3;
    const size_t letters = profile_end < chars.size() && chars[profile_end] == U' ' ? profile_end + 1 : profile_end;
    const size_t r = common::starts_with(chars, letters, U"ZR") ? letters + 1 : letters;
    return slash == s + 3 && digit_run_end(chars, slash + 1) == profile_end && r + 1 < chars.size() &&
           chars[r] == U'R' && is_ascii_digit(chars[r + 1]);
}

// A blood pressure at [s, slash) and after the slash, with mmHg after it and at most one
// blank, or after 血压 ("血压120/80", "140/90mmHg"): the end of its second number, and of
// the unit when mmHg follows.
struct Pressure {
    size_t end = 0;
    size_t unit_end = 0;
};

std::optional<Pressure> pressure(Chars chars, size_t s, size_t slash) {
    const size_t end = digit_run_end(chars, slash + 1);
    if (common::pressure_slash(text::encode_utf8(chars.substr(s, end - s))) == 0) {
        return std::nullopt;
    }
    const size_t unit = common::char_at(chars, end) == U' ' ? end + 1 : end;
    if (starts_with(chars, unit, U"mmHg")) {
        return Pressure{end, unit + 4};
    }
    if (common::word_shortly_before(chars, s, U"血压", 2)) {
        return Pressure{end, end};
    }
    return std::nullopt;
}

// The end of "Hz" after at most one blank at `at` past two mains frequencies over a slash
// ("50/60Hz"), or `at` when none follows.
size_t hertz_end(Chars chars, size_t at) {
    const size_t unit = common::char_at(chars, at) == U' ' ? at + 1 : at;
    return starts_with(chars, unit, U"Hz") && !common::is_alphanumeric(common::char_at(chars, unit + 2)) ? unit + 2
                                                                                                         : at;
}

// A quarter over its year ("Q1/2026" 二零二六年第一季度).
void quarter(Chars chars, size_t p, Sink & sink) {
    if (p + 7 > chars.size() || chars[p] != U'Q' || (p > 0 && common::is_ascii_letter(chars[p - 1])) ||
        !text::among(U"1234", chars[p + 1]) || chars[p + 2] != U'/' || digit_run_end(chars, p + 3) != p + 7) {
        return;
    }
    sink.offer(p + 7, 0, [&](std::string & t) {
        t.append("cardinal { integer: \"");
        digit_names(chars.substr(p + 3, 4), t);
        t.append("年第");
        cardinal::just_cardinal(chars.substr(p + 1, 1), t);
        t.append("季度\" }");
    });
}

}  // namespace

void write_piece(Chars chars, const std::vector<State> & states, int index, std::string & out) {
    const State & state = states[static_cast<size_t>(index)];
    if (state.parent < 0) {
        return;
    }
    write_piece(chars, states, state.parent, out);
    cardinal::just_cardinal(chars.substr(state.integer_start, state.dot - state.integer_start), out);
    out.append("点");
    digit_names(chars.substr(state.dot + 1, state.end - state.dot - 1), out);
}

void spans(Chars chars, size_t p, Sink & sink) {
    const size_t n = chars.size();
    const char32_t c = chars[p];
    quarter(chars, p, sink);
    if (is_ascii_digit(c)) {
        const size_t run = digit_run_end(chars, p);
        // A code's digits are no numerator ("发票号2024/117").
        if (run >= n || !text::among(DIGIT_FOLLOWERS, chars[run]) || cardinal::digit_string_end(chars, p) == run ||
            (p > 0 && is_ascii_digit(chars[p - 1]))) {
            return;
        }
    } else if (!text::among(STARTS, c)) {
        return;
    }
    size_t signs = 0;
    if (is_minus(c)) {
        while (p + signs < n && is_minus(chars[p + signs])) {
            ++signs;
        }
    } else if (c == U'負' || c == U'负') {
        signs = 1;
    }
    const size_t s = p + signs;

    auto piece = [&](size_t end, std::initializer_list<Field> fields) {
        sink.offer(end, -3000000, [&](std::string & t) {
            open(t, signs);
            bool first = true;
            for (const Field & f : fields) {
                if (!first) {
                    t.push_back(' ');
                }
                first = false;
                t.append(f.key).append(": \"");
                if (f.value.literal.empty()) {
                    const Chars number = chars.substr(f.value.start, f.value.end - f.value.start);
                    const std::optional<std::u32string> grouped = common::grouped_digits(number, ',');
                    cardinal::just_cardinal(grouped ? Chars(*grouped) : number, t);
                } else {
                    append_chars(t, f.value.literal);
                }
                t.push_back('"');
            }
            t.append(" }");
        });
    };
    auto fen_zhi = [&](size_t at) { return starts_with(chars, at, U"分之"); };

    // "10-20%" and "10%-20%": a range of percentages whose second number starts at `second`;
    // the second form outweighs its two percentages read apart.
    auto percent_range = [&](const Value & first, size_t second, int64_t delta) {
        const size_t j = integer_part(chars, second);
        const size_t sign = sign_after(chars, j);
        if (signs == 0 && (s == 0 || !text::among(U"-.0123456789", chars[s - 1])) && j > second && sign < n) {
            sink.offer(sign + 1, delta, [&](std::string & t) {
                percent(chars, first, sign, t);
                t.append(common::TOKEN_BREAK);
                field(t, "name", "到");
                t.append(common::TOKEN_BREAK);
                percent(chars, digits(second, j), sign, t);
            });
        }
    };

    const size_t r = integer_part(chars, s);
    if (r > s && r < n) {
        const Value whole = digits(s, r);
        if (const size_t sign = sign_after(chars, r); sign < n) {
            piece(sign + 1, {{"numerator", whole}, {"denominator", word(per_sign(chars[sign]))}});
            if (sign + 1 < n && text::among(measure::RANGE_MARKS, chars[sign + 1])) {
                percent_range(whole, sign + 2, -6000000);
            }
        } else if (text::among(measure::RANGE_MARKS, chars[r])) {
            percent_range(whole, r + 1, -3000000);
        } else if (chars[r] == U'/' && season_years(chars, s, r)) {
            // "2023/24财年": a season's or a financial year's two years, read as years.
            sink.offer(r + 3, -3000000, [&](std::string & t) {
                t.append("cardinal { integer: \"");
                digit_names(chars.substr(s, 4), t);
                t.append("\" }").append(common::TOKEN_BREAK);
                field(t, "name", "到");
                t.append(common::TOKEN_BREAK).append("cardinal { integer: \"");
                digit_names(chars.substr(r + 1, 2), t);
                t.append("\" }");
            });
        } else if (chars[r] == U'/' && signs == 0 && chars.substr(s, 4) == U"24/7" &&
                   (s + 4 == n || !is_ascii_digit(chars[s + 4]))) {
            // "24/7" is round the clock: 二十四七.
            sink.offer(s + 4, -3000000, [&](std::string & t) {
                cardinal::write_tag(chars, s, r, t);
                t.append(common::TOKEN_BREAK);
                cardinal::write_tag(chars, r + 1, r + 2, t);
            });
        } else if (chars[r] == U'/' && signs == 0 && tyre_size(chars, s, r)) {
            // A tyre's width and profile, digit by digit ("205/55" 二零五五五).
            sink.offer(r + 3, -3000000, [&](std::string & t) {
                t.append("cardinal { integer: \"");
                digit_names(chars.substr(s, 3), t);
                digit_names(chars.substr(r + 1, 2), t);
                t.append("\" }");
            });
        } else if (const std::optional<Pressure> blood =
                       chars[r] == U'/' && signs == 0 ? pressure(chars, s, r) : std::nullopt) {
            // A blood pressure reads its numbers in order ("120/80" 一百二十比八十).
            sink.offer(blood->unit_end, -3000000, [&](std::string & t) {
                cardinal::write_tag(chars, s, r, t);
                t.append(common::TOKEN_BREAK);
                field(t, "name", "比");
                t.append(common::TOKEN_BREAK);
                cardinal::write_tag(chars, r + 1, blood->end, t);
                if (blood->unit_end > blood->end) {
                    t.append(common::TOKEN_BREAK);
                    field(t, "name", "毫米汞柱");
                }
            });
        } else if (const size_t second = chars[r] == U'/' && signs == 0 ? digit_run_end(chars, r + 1) : r;
                   second > r + 1 && hertz_end(chars, second) > second) {
            // Two mains frequencies read in order ("50/60Hz" 五十、六十赫兹).
            sink.offer(hertz_end(chars, second), -3000000, [&](std::string & t) {
                cardinal::write_tag(chars, s, r, t);
                t.append(common::TOKEN_BREAK);
                field(t, "name", "、");
                t.append(common::TOKEN_BREAK);
                cardinal::write_tag(chars, r + 1, second, t);
                t.append(common::TOKEN_BREAK);
                field(t, "name", "赫兹");
            });
        } else if (chars[r] == U'/' && signs == 0 && year_month(chars, s, r)) {
            // "2027/08" on a label: a year and its month (二零二七年八月).
            const size_t m = chars[r + 1] == U'0' ? r + 2 : r + 1;
            sink.offer(digit_run_end(chars, r + 1), -3000000, [&](std::string & t) {
                t.append("cardinal { integer: \"");
                digit_names(chars.substr(s, 4), t);
                t.append("年");
                cardinal::just_cardinal(chars.substr(m, digit_run_end(chars, m) - m), t);
                t.append("月\" }");
            });
        } else if (chars[r] == U'/') {
            // The denominator is the whole digit run: "2026/12/29" holds no "2026/1"; or
            // grouped thousands ("1/13,983,816").
            // Three numbers or more parted by slashes are a list, no fraction ("280/380/580元").
            size_t b = s;
            while (b > 0 && s - b < 12 && is_ascii_digit(chars[b - 1])) {
                --b;
            }
            const auto listed = [&](size_t e) {
                return (e + 1 < n && chars[e] == U'/' && is_ascii_digit(chars[e + 1])) ||
                       (b >= 2 && chars[b - 1] == U'/' && is_ascii_digit(chars[b - 2]));
            };
            number_ends(chars, r + 1, 12, [&](size_t e) {
                if ((e == n || !is_ascii_digit(chars[e])) && !listed(e)) {
                    piece(e, {{"numerator", whole}, {"denominator", digits(r + 1, e)}});
                }
            });
            if (const size_t g = cardinal::grouped_end(chars, r + 1); g > digit_run_end(chars, r + 1)) {
                piece(g, {{"numerator", whole}, {"denominator", digits(r + 1, g)}});
            }
        } else if (chars[r] == U'.' && signs == 0) {
            // A decimal over a whole number or a decimal, a rating ("4.5/5"): 五分之四点五;
            // a grade ("3.7/4.0"): 四点零分之三点七.
            const size_t f = digit_run_end(chars, r + 1);
            const size_t w = f < n && chars[f] == U'/' ? integer_part(chars, f + 1) : f;
            const size_t e = w > f + 1 && w + 1 < n && chars[w] == U'.' && is_ascii_digit(chars[w + 1])
                                 ? digit_run_end(chars, w + 1)
                                 : w;
            if (f > r + 1 && w > f + 1 && (e == n || !text::among(U"./0123456789", chars[e]))) {
                sink.offer(e, -3000000, [&](std::string & t) {
                    open(t, 0);
                    t.append("numerator: \"");
                    cardinal::just_cardinal(chars.substr(s, r - s), t);
                    t.append("点");
                    digit_names(chars.substr(r + 1, f - r - 1), t);
                    t.append("\" denominator: \"");
                    cardinal::just_cardinal(chars.substr(f + 1, w - f - 1), t);
                    if (e > w) {
                        t.append("点");
                        digit_names(chars.substr(w + 1, e - w - 1), t);
                    }
                    t.append("\" }");
                });
            }
        } else if (fen_zhi(r)) {
            number_ends(chars, r + 2, 12, [&](size_t e) {
                piece(e, {{"denominator", whole}, {"numerator", digits(r + 2, e)}});
            });
        } else if (chars[r] == U'又' || common::blank_of_mixed_number(chars, s, r)) {
            const size_t j = integer_part(chars, r + 1);
            if (j > r + 1 && j < n) {
                const Value first = digits(r + 1, j);
                if (chars[j] == U'/') {
                    number_ends(chars, j + 1, 12, [&](size_t e) {
                        piece(e, {{"integer_part", whole}, {"numerator", first}, {"denominator", digits(j + 1, e)}});
                    });
                } else if (fen_zhi(j)) {
                    number_ends(chars, j + 2, 12, [&](size_t e) {
                        piece(e, {{"integer_part", whole}, {"denominator", first}, {"numerator", digits(j + 2, e)}});
                    });
                }
            }
        }
    }

    auto slot = [&](std::u32string_view magnitude, size_t t) {
        if (!fen_zhi(t)) {
            return;
        }
        number_ends(chars, t + 2, 12, [&](size_t e) {
            if (magnitude.empty()) {
                piece(e, {{"numerator", digits(t + 2, e)}});
            } else {
                piece(e, {{"denominator", word(magnitude)}, {"numerator", digits(t + 2, e)}});
            }
        });
    };
    slot(std::u32string_view(), s);
    magnitudes(chars, s, FRACTION_MAGNITUDES, slot);

    // Percentages of decimals.
    size_t x = s;
    while (x < n && (is_ascii_digit(chars[x]) || chars[x] == U'.')) {
        ++x;
    }
    if (sign_after(chars, x) >= n) {
        return;
    }
    std::vector<State> states = {{s, s, s, -1}};
    std::vector<bool> ended(x - s + 1, false);  // whether a state ends at s + i; none ends after x
    ended[0] = true;
    for (size_t v = 0; v < states.size(); ++v) {
        const size_t at = states[v].end;
        if (at >= n) {
            continue;
        }
        if (const size_t sign = sign_after(chars, at); sign < n) {
            if (v == 0) {
                continue;  // a lone "%" has no number to read
            }
            sink.offer(sign + 1, -3000000, [&](std::string & t) {
                open(t, signs);
                t.append("integer_part: \"");
                write_piece(chars, states, static_cast<int>(v), t);
                t.append("\" denominator: \"");
                append_chars(t, per_sign(chars[sign]));
                t.append("\" }");
            });
            continue;
        }
        if (!is_ascii_digit(chars[at])) {
            continue;
        }
        const size_t y = chars[at] == U'0' ? at + 1 : digit_run_end(chars, at);
        if (y - at > 12 || y >= n || chars[y] != U'.') {
            continue;
        }
        const size_t z = digit_run_end(chars, y + 1);
        for (size_t e = z; e >= y + 2; --e) {
            if (!ended[e - s]) {
                ended[e - s] = true;
                states.push_back({at, y, e, static_cast<int>(v)});
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::zh::taggers::fraction
