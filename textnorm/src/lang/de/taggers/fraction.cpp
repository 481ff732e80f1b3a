#include "fraction.h"

#include "cardinal.h"

#include "../../../fatal.h"

#include <algorithm>

namespace talvex_textnorm::lang::de::taggers::fraction {

namespace {

std::optional<int64_t> cost_of(std::u32string_view chars, size_t start, size_t end) {
    return cardinal::graph_cost(chars.substr(start, end - start));
}

// Every denominator prefix from `first` up to `last_end` (capped by the digit run).
void denominators(std::u32string_view chars, size_t first, size_t last_end, const Frac & partial, int64_t cost,
                  const MayEnd & may_end, const EmitFrac & emit) {
    const size_t run = cardinal::digit_end(chars, first);
    // (No denominator starts with a zero: 12/05 is no twelve noughths and a five.)
    if (chars[first] == '0') {
        return;
    }
    for (size_t b = first + 1; b <= std::min(run, last_end); ++b) {
        if (!may_end(b)) {
            continue;
        }
        if (const std::optional<int64_t> e = cost_of(chars, first, b)) {
            Frac reading = partial;
            reading.denominator = {first, b};
            emit(b, cost + *e, reading);
        }
    }
}

// A whole number glued to a fraction sign before a blank or a sign: 1½ Stunden is eineinhalb
// stunden, 2¼ Tassen zweieinviertel tassen.
void glued_sign(std::u32string_view chars, size_t pos, Sink & sink) {
    const size_t v = cardinal::digit_end(chars, pos);
    const auto parts = sign_parts(common::char_at(chars, v));
    if (!parts || v - pos > 3 || chars[pos] == '0' || (pos > 0 && common::is_alphanumeric(chars[pos - 1])) ||
        common::is_alphanumeric(common::char_at(chars, v + 1))) {
        return;
    }
    std::string whole;
    if (!cardinal::write_graph(chars.substr(pos, v - pos), whole)) {
        return;
    }
    sink.push(v + 1, 1100000, [&](std::string & out) {
        common::TagWriter tag(out, "fraction");
        tag.field("integer_part", whole);
        tag.field("numerator", parts->first);
        tag.field("denominator", parts->second);
        tag.preserve_order();
        tag.close();
    });
}

}  // namespace

std::optional<std::pair<std::string_view, std::string_view>> sign_parts(char32_t sign) {
    static constexpr std::pair<char32_t, std::pair<std::string_view, std::string_view>> SIGNS[] = {
        {U'½', {"eins", "zwei"}},
        {U'¼', {"eins", "vier"}},
        {U'¾', {"drei", "vier"}},
        {U'⅓', {"eins", "drei"}},
        {U'⅔', {"zwei", "drei"}}};
    const auto found =
        std::find_if(std::begin(SIGNS), std::end(SIGNS), [sign](const auto & row) { return row.first == sign; });
    return found == std::end(SIGNS) ? std::nullopt : std::optional(found->second);
}

void Frac::fields(std::u32string_view chars, common::TagWriter & tag) const {
    auto words = [&](const Extent & x) {
        std::string out;
        if (!cardinal::write_graph(chars.substr(x.first, x.second - x.first), out)) {
            fatal("fraction number");
        }
        return out;
    };
    if (negative) {
        tag.field("negative", "true");
    }
    if (integer) {
        tag.field("integer_part", words(*integer));
    }
    tag.field("numerator", words(numerator));
    tag.field("denominator", words(denominator));
    tag.preserve_order();
}

void rest(std::u32string_view chars, size_t p, const Frac & partial, int64_t cost, const MayEnd & may_end,
          const EmitFrac & emit) {
    if (p + 1 < chars.size() && chars[p] == '/' && cardinal::is_digit(chars[p + 1])) {
        denominators(chars, p + 1, p + 1 + cardinal::MAX_DIGITS, partial, cost, may_end, emit);
    }
    if (p + 3 < chars.size() && chars[p] == ' ' && chars[p + 1] == '/' && chars[p + 2] == ' ' &&
        cardinal::is_digit(chars[p + 3])) {
        denominators(chars, p + 3, p + 3 + cardinal::MAX_DIGITS, partial, cost, may_end, emit);
    }
}

// The labels of an official paper's number: Drucksache 20/1234, Tgb.-Nr. 56/26.
constexpr std::u32string_view FILE_LABELS[] = {U"Drucksache ", U"Drs. ", U"Tgb.-Nr. ", U"Gz. "};

bool after_file_label(std::u32string_view chars, size_t s) {
    return std::any_of(std::begin(FILE_LABELS), std::end(FILE_LABELS), [&](std::u32string_view label) {
        return s >= label.size() && chars.substr(s - label.size(), label.size()) == label &&
               (s == label.size() || !common::is_alphanumeric(chars[s - label.size() - 1]));
    });
}

// Whether the digits at chars[s, i) before a slash number a file or a law rather than count
// parts: three digits or more (Aktenzeichen 123/26), a number after a paper's label (Drucksache
// 20/1234), or a number above 12 before a year (Gesetz 15/2020; 12/2020 is a month).
bool numbers_a_file(std::u32string_view chars, size_t s, size_t i) {
    if (i - s >= 3 || after_file_label(chars, s)) {
        return true;
    }
    if (i - s != 2 || chars[s] == '0' || common::char_at(chars, i) != '/' ||
        (chars[s] - '0') * 10 + (chars[s + 1] - '0') <= 12) {
        return false;
    }
    const std::u32string_view century = chars.substr(i + 1, 2);
    return cardinal::digit_end(chars, i + 1) == i + 5 && (century == U"19" || century == U"20");
}

void fst(std::u32string_view chars, size_t pos, const MayEnd & may_end, const EmitFrac & emit) {
    const bool negative = chars[pos] == '-';
    const size_t s = negative ? pos + 1 : pos;
    if (s > 0 && cardinal::is_digit(chars[s - 1])) {
        return;
    }
    const size_t i = cardinal::digit_end(chars, s);
    if (i == s || i >= chars.size() || (chars[i] != '/' && chars[i] != ' ')) {
        return;
    }
    const std::optional<int64_t> c = cost_of(chars, s, i);
    if (!c) {
        return;
    }
    Frac partial;
    partial.negative = negative;
    if (chars[i] == ' ') {
        const size_t j = cardinal::digit_end(chars, i + 1);
        if (j > i + 1) {
            if (const std::optional<int64_t> d = cost_of(chars, i + 1, j)) {
                Frac mixed = partial;
                mixed.integer = Extent{s, i};
                mixed.numerator = {i + 1, j};
                rest(chars, j, mixed, *c + *d, may_end, emit);
            }
        }
    }
    if (!numbers_a_file(chars, s, i)) {
        partial.numerator = {s, i};
        rest(chars, i, partial, *c, may_end, emit);
    }
}

// The end of a court's chamber and register before a file number, 3 K or 1 BvR and a blank, or
// `pos`.
size_t register_end(std::u32string_view chars, size_t pos) {
    const size_t d = cardinal::digit_end(chars, pos);
    if (d == pos || d - pos > 2 || common::char_at(chars, d) != ' ' || common::char_at(chars, d + 1) < 'A' ||
        common::char_at(chars, d + 1) > 'Z') {
        return pos;
    }
    size_t r = d + 2;
    while (r < chars.size() && r - d <= 4 &&
           ((chars[r] >= 'a' && chars[r] <= 'z') || (chars[r] >= 'A' && chars[r] <= 'Z'))) {
        ++r;
    }
    return common::char_at(chars, r) == ' ' && cardinal::is_digit(common::char_at(chars, r + 1)) ? r + 1 : pos;
}

// A number of a file, a case or a law before a slash: Aktenzeichen 123/26 is ein hundert drei
// und zwanzig strich sechs und zwanzig, Gesetz 15/2020 fünfzehn strich zwei tausend zwanzig; a
// chamber and a register may come first, 3 K 12/24 is drei K zwölf strich vier und zwanzig.
void file_number(std::u32string_view chars, size_t pos, Sink & sink) {
    if (pos > 0 && cardinal::is_digit(chars[pos - 1])) {
        return;
    }
    const size_t f = register_end(chars, pos);
    const size_t i = cardinal::digit_end(chars, f);
    const size_t j = cardinal::digit_end(chars, i + 1);
    // A running number led by its zeros is read digit by digit: Rechnung 2024/0153 is zwei tausend
    // vier und zwanzig strich null eins fünf drei.
    const bool zero_led = common::char_at(chars, i + 1) == '0' && j - i >= 4 && j - i <= 7;
    if ((f == pos && !numbers_a_file(chars, pos, i) && !(zero_led && i - pos >= 2)) ||
        (f > pos && j - i != 3 && j - i != 5) || i - f > cardinal::MAX_DIGITS || common::char_at(chars, i) != '/' ||
        !cardinal::is_digit(common::char_at(chars, i + 1))) {
        return;
    }
    const std::optional<int64_t> left = cost_of(chars, f, i);
    const std::optional<int64_t> right = zero_led ? std::optional<int64_t>(0) : cost_of(chars, i + 1, j);
    std::string words;
    if (f > pos) {
        const size_t d = cardinal::digit_end(chars, pos);
        if (!cardinal::write_graph(chars.substr(pos, d - pos), words)) {
            return;
        }
        words += " " + text::encode_utf8(chars.substr(d + 1, f - d - 1));
    }
    if (!left || !right || common::is_alphanumeric(common::char_at(chars, j)) ||
        !cardinal::write_graph(chars.substr(f, i - f), words)) {
        return;
    }
    const std::u32string_view after = chars.substr(i + 1, j - i - 1);
    words += " strich ";
    if (zero_led) {
        words += cardinal::spell_digits(after);
    } else if (!cardinal::write_graph(after, words)) {
        return;
    }
    sink.push(j, 1100000 + *left + *right,
              [&](std::string & out) { common::field(out, "name", common::nbsp_for_blanks(words)); });
}

bool Fraction::may_start(char32_t c) const {
    return cardinal::is_digit(c) || c == '-';
}

void Fraction::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!may_start(chars[pos])) {
        return;
    }
    fst(chars, pos, [](size_t) { return true; }, [&](size_t end, int64_t cost, const Frac & reading) {
        sink.push(end, 1100000 + cost, [&](std::string & out) {
            common::TagWriter tag(out, "fraction");
            reading.fields(chars, tag);
            tag.close();
        });
    });
    file_number(chars, pos, sink);
    glued_sign(chars, pos, sink);
}

}  // namespace talvex_textnorm::lang::de::taggers::fraction
