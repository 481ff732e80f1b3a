/*
 * Reads short arithmetic statements of two shapes, "a op b = c" and "a = b op c". math_shape() is
 * a quick scan that turns down text with unfitting characters before the equals sign; math() does
 * the reading and does not call math_shape() itself. It tries the operands, operators and optional
 * blanks in nested loops and adds a reading for each combination that reaches the end of its
 * shape.
 */
#include "measure.h"

#include "../lazy.h"
#include "../scan.h"
#include "../tables.h"
#include "cardinal.h"

namespace talvex_textnorm::lang::en::taggers::measure {

namespace {

struct Operand {
    std::string text;
    size_t end;
    int64_t weight;
};

const text::Table & MATH_OPS() {
    static const text::Table & t = table("en-math-ops.tsv");
    return t;
}

bool is_letter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// Lets card_spans() end a number anywhere, since an operator may touch it, as in "2+3=5".
bool any_end(std::u32string_view, size_t) {
    return true;
}

bool op_at(std::u32string_view chars, size_t p) {
    for (const text::PrefixMatch & m : MATH_OPS().prefix_matches(chars, p)) {
        if (m.end > p) {
            return true;
        }
    }
    return false;
}

// The places where the next part may start: p itself and, when a blank is there, p + 1. No more
// than one blank is skipped.
std::vector<size_t> delims(std::u32string_view chars, size_t p) {
    if (char_at(chars, p, U' ')) {
        return {p, p + 1};
    }
    return {p};
}

// The end of the digits after a decimal point at p ("3.5"), or p; six digits at most.
size_t decimal_digits_end(std::u32string_view chars, size_t p) {
    // The loop can take a seventh digit, so that one too many is noticed: e is then p + 8 and the
    // result falls back to p. For "3.5" p is 1, e stops at 3 and the result is 3.
    size_t e = p + 1;
    while (e < chars.size() && e < p + 8 && is_ascii_digit(chars[e])) {
        ++e;
    }
    return char_at(chars, p, U'.') && e > p + 1 && e < p + 8 ? e : p;
}

// Whole numbers, and a number with a decimal point ("3.5") whole.
std::vector<Operand> numbers(std::u32string_view chars, size_t start) {
    graph_utils::Outs<CardR> cards;
    card_spans(cards, chars, start, any_end);
    std::vector<Operand> out;
    for (auto & c : cards.entries) {
        // The decimal digits extend the entry instead of adding a second one, so the entry for "3"
        // in "3.5" becomes the one for "3.5".
        const size_t end = decimal_digits_end(chars, c.end);
        if (end > c.end && !lazy::LAZY) {
            c.text += " point " + *cardinal::single_digits(slice(chars, c.end + 1, end));
        }
        out.push_back({std::move(c.text), end, c.weight});
    }
    return out;
}

// Numbers, and also a single letter as a variable, which has weight 0.
std::vector<Operand> card_or_alpha(std::u32string_view chars, size_t start) {
    std::vector<Operand> out = numbers(chars, start);
    if (start < chars.size() && is_letter(chars[start])) {
        out.push_back({lazy::LAZY ? std::string() : slice(chars, start, start + 1), start + 1, 0});
    }
    return out;
}

std::vector<std::pair<size_t, std::string_view>> operators(std::u32string_view chars, size_t p) {
    std::vector<std::pair<size_t, std::string_view>> out;
    for (const text::PrefixMatch & m : MATH_OPS().prefix_matches(chars, p)) {
        if (m.end > p) {
            out.emplace_back(m.end, m.row->value);
        }
    }
    return out;
}

std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    if (!lazy::LAZY) {
        for (std::string_view p : parts) {
            out += p;
        }
    }
    return out;
}

}  // namespace

// Needs start < chars.size(), as chars[start] is read at once. Each character before the first
// equals sign must fit; without an equals sign the answer is false.
bool math_shape(std::u32string_view chars, size_t start) {
    const size_t n = chars.size();
    const char32_t c0 = chars[start];
    // A letter opens a statement only before a blank, an equals sign or an operator, which keeps
    // ordinary words out.
    const bool letter_start = is_letter(c0) && start + 1 < n &&
                              (chars[start + 1] == U' ' || chars[start + 1] == U'=' || op_at(chars, start + 1));
    static constexpr std::u32string_view SIGNS = U" *+,-/:x÷×·";
    const auto between_digits = [&](size_t i) {
        return i > start && is_ascii_digit(chars[i - 1]) && i + 1 < n && is_ascii_digit(chars[i + 1]);
    };
    // ("3 × 1/2 = 1.5": a fraction glued by its slash beside a decimal is the fraction reader's.)
    bool fraction = false;
    bool decimal = false;
    for (size_t i = start; i < n; ++i) {
        const char32_t c = chars[i];
        if (c == U'=') {
            // The result after the sign, to its blank.
            for (size_t k = i + 1 < n && chars[i + 1] == U' ' ? i + 2 : i + 1; k < n && k < i + 24 && chars[k] != U' ';
                 ++k) {
                // In "3 × 1/2 = 1.5" the slash has already set `fraction` and this point sets
                // `decimal`, so the answer is false. The look ahead stops at a blank or 24
                // characters from the sign.
                decimal = decimal || (chars[k] == U'.' && between_digits(k));
            }
            return (letter_start || is_ascii_digit(c0)) && !(fraction && decimal);
        }
        // A letter fits only with no other letter beside it: the "x" of "2 + x" passes, the "a" of
        // "ab" ends the scan.
        const bool alone =
            is_letter(c) && !(i > 0 && is_letter(chars[i - 1])) && !(i + 1 < n && is_letter(chars[i + 1]));
        const bool point = c == U'.' && between_digits(i);
        fraction = fraction || (c == U'/' && between_digits(i));
        decimal = decimal || point;
        if (!(is_ascii_digit(c) || alone || point || text::among(SIGNS, c)) || i + 1 == n) {
            return false;
        }
    }
    return false;
}

// In "2 + 3 = 5" a ends at 1, d is 2, the operator ends at 3, b runs from 4 to 5, the equals sign
// is at 6 and c is the digit at 8. In this first shape a and c may be letters, but b is read by
// numbers().
void math(std::u32string_view chars, size_t start, graph_utils::Outs<> & out) {
    for (const Operand & a : card_or_alpha(chars, start)) {
        for (size_t d : delims(chars, a.end)) {
            // a op b = c
            for (const auto & [o, word] : operators(chars, d)) {
                std::vector<std::pair<size_t, std::string>> seconds;
                for (size_t q : delims(chars, o)) {
                    seconds.emplace_back(q, " ");
                }
                if (o < chars.size() && is_letter(chars[o])) {
                    seconds.emplace_back(o + 1, slice(chars, o, o + 1));
                }
                for (const auto & [q, joiner] : seconds) {
                    for (const Operand & b : numbers(chars, q)) {
                        for (size_t g : delims(chars, b.end)) {
                            if (!char_at(chars, g, U'=')) {
                                continue;
                            }
                            for (size_t r : delims(chars, g + 1)) {
                                for (const Operand & c : card_or_alpha(chars, r)) {
                                    // The weight is the sum of the three operands; the operator
                                    // adds none.
                                    out.add(c.end, a.weight + b.weight + c.weight,
                                            join({a.text, " ", word, joiner, b.text, " equals ", c.text}));
                                }
                            }
                        }
                    }
                }
            }
            // a = b op c
            if (!char_at(chars, d, U'=')) {
                continue;
            }
            // In the second shape b may be a letter and c must be a number, as in "y = x + 3".
            for (size_t q : delims(chars, d + 1)) {
                for (const Operand & b : card_or_alpha(chars, q)) {
                    for (size_t g : delims(chars, b.end)) {
                        for (const auto & [o, word] : operators(chars, g)) {
                            for (size_t r : delims(chars, o)) {
                                for (const Operand & c : numbers(chars, r)) {
                                    out.add(c.end, a.weight + b.weight + c.weight,
                                            join({a.text, " equals ", b.text, " ", word, " ", c.text}));
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::en::taggers::measure
